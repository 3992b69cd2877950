// The project window (command 15): started on a database node it creates a project, started on a project node it
// edits the project's information. The input goes into an edit buffer over the project-manager table (a TQFDQuery
// whose controls are bound to its columns), which is never written back: the database is changed only through the
// database node's CreateProject and ModifyProject. A new project's id is generated, never typed.
//
// With the geotechnical project manager the page tab_Kovra is shown (report, title, contractor, client, LTP standard
// and geographical position from their dictionaries), else tab_Standard (name, alias, author). A value that the
// database refuses is shown in a warning (caption 2006 creating, 3295 editing) and the window stays open with the
// input unchanged.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_Dictionary;
class TQFDQuery;
class TQOMDB_Database;
class TQOMDB_Project;

enum class TMethProjectEditMode : quint8 { mpem_Create, mpem_Update };

class TMethProjectCreate : public TManagementMethodForm {
public:
    explicit TMethProjectCreate(QWidget* AOwner = nullptr);
    ~TMethProjectCreate() override;

    int GetHelpID() override { return 69; }
    // A database node (create) or a project node (edit); any other node is refused.
    bool PrepareNode() override;
    // The name field shows text 2313 "New project", the author a sample name.
    void SetHelpCtrlClassMode() override;
    void ButtonOKClick();

    // The dictionary of each look-up column as the project-manager schema names it (PRJ_GEOPOS, PRJ_KXCLNT,
    // PRJ_KXCONT, PRJ_KXLTP); empty for another column.
    static QString ColumnDictionary(const QString& AColumn);
    // The dictionaries of the four look-up columns of the database, loaded when they are not (none where a
    // dictionary cannot be loaded).
    struct TKovraDictionaries {
        TQClass_Dictionary* GeoPos = nullptr;
        TQClass_Dictionary* Client = nullptr;
        TQClass_Dictionary* Contractor = nullptr;
        TQClass_Dictionary* LTP = nullptr;
    };
    static TKovraDictionaries LoadKovraDictionaries(TQClass_Database& ADatabase);

    TMethProjectEditMode FMethodMode = TMethProjectEditMode::mpem_Create;
    std::unique_ptr<TQFDQuery> FQuery;
    TQOMDB_Database* FQOMDB_Database = nullptr;
    TQOMDB_Project* FQOMDB_Project = nullptr;
    TQClass_Dictionary* FKovra_GeoPosDictionary = nullptr;
    TQClass_Dictionary* FKovra_ContractorDictionary = nullptr;
    TQClass_Dictionary* FKovra_ClientDictionary = nullptr;
    TQClass_Dictionary* FKovra_LTPDictionary = nullptr;

    QTabWidget* PageControl = nullptr;
    QWidget* tab_Standard = nullptr;
    QWidget* tab_Kovra = nullptr;
    QLabel* LBHelp = nullptr;
    QLineEdit* Edit_Name = nullptr;
    QLineEdit* Edit_Alias = nullptr;
    QLineEdit* Edit_Autor = nullptr;
    QLineEdit* Edit_KovraName = nullptr;
    QLineEdit* Edit_KovraReport = nullptr;
    QLineEdit* Edit_KovraTitle = nullptr;
    QComboBox* Edit_KovraContractor = nullptr;
    QComboBox* Edit_KovraClient = nullptr;
    QComboBox* Edit_KovraLTP = nullptr;
    QComboBox* Edit_KovraGeoPos = nullptr;
    QLineEdit* Edit_KovraAutor = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    bool Kovra() const;
    void PrepareStandardPage();
    void PrepareKovraPage();
};

} // namespace quarvo
