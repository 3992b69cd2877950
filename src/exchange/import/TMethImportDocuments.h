// The document import window (command CWT_DocumentImport): the files of one folder stored as documents of the
// objects, or measuring points, that an object query or measuring-point query returns. A file belongs to an object
// by its name (key + "." + extension, one document per object) or by a file-name rule of "CoreRegEx.cfg" (several
// documents per object, with a depth range for core photos or a name suffix).
//
// Nothing is written before OK. Each document is stored by the archive as it goes, so a cancelled or failed run
// keeps the documents stored so far; a database error ends the run, the protocol so far is shown and the error
// reaches the error dialog with the window left open. A file above the type's size limit is refused before an
// existing document of that name is removed.
#pragma once

#include "editors/management/ManagementForm.h"
#include "exchange/import/TQClass_DocumentImportRegExStandards.h"
#include "platform/StringList.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_DocImportDepths;
class TQClass_QQQuery;
class TQOMDB_ObjectQuery;
class TQuarvoButtonEdit;
class TQuarvoListView;
struct TADCAddObjectInfo;

// The option bits handed from OK to the run.
inline constexpr quint8 DocImportOption_Zip = 1;
inline constexpr quint8 DocImportOption_Overwrite = 2;
inline constexpr quint8 DocImportOption_StoreInDB = 4;
inline constexpr quint8 DocImportOption_Depth = 8;
inline constexpr quint8 DocImportOption_MultipleFiles = 16;

// What one import run works with.
struct TDocumentImportJob {
    QString DocumentName;     // the given name; empty: the file's own name
    QString Extension;        // without a dot
    QString MappingField;     // the field whose content is the key; empty: the result object's display name
    QString FolderPath;       // the folder path in the document tree, backslash-separated
    QString Description;      // the document description (object type)
    TStringList Files;        // the found files
    qint64 MaxSize = 0;       // bytes; 0: no limit
    quint8 Options = 0;       // DocImportOption_ bits
    const TQClass_DocumentImportRegExStandard* Rule = nullptr; // with several documents per object
};

// The import run over the executed query: the protocol lines (summary first when any counter is above 0) are
// appended to AProtocol, also when the run ends by an error, which then passes on. AIsTargetObject: the query
// returns objects (else measuring points).
void ImportDocumentsOfQuery(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery, bool AIsTargetObject,
                            const TDocumentImportJob& AJob, TStringList& AProtocol);

class TMethImportDocuments : public TManagementMethodForm {
public:
    explicit TMethImportDocuments(QWidget* AOwner = nullptr);
    ~TMethImportDocuments() override;

    // An object query whose types have fields (else 8327, caption 2330) or a measuring-point query.
    bool PrepareNode() override;
    void SetControlStatus() override;
    int GetHelpID() override { return 8832; }
    void SetHelpCtrlClassMode() override;

    // The extension taken as typed or chosen: the type evaluated, the files searched, the extension remembered.
    void SetFileType(const QString& AExtension);
    // The extension box's button, and entering the box by mouse or keyboard: the one-line dialog (4400) at the
    // box, with the box's maximum length; OK with another text takes it as SetFileType does.
    void FileTypeButtonClick();
    // The folder taken: shown and searched.
    void SetSourceFolder(const QString& AFolder);
    // The folder dialog (1658, "ImportDocuments").
    void BTFolderClick();
    // The several-documents and core-photo switches: the rule kinds set and the rules loaded; switching several
    // documents on with "CoreRegEx.cfg" missing asks 5560 whether to download it.
    void MultipleFilesClick();
    void DepthClick();
    // Registering document types of the database, then the type evaluated again.
    void RegisterDocDescrClick();
    // The matches of the selected rule shown in the properties dialog (5582 without files).
    void BtnInfoClick();
    // All rules of "CoreRegEx.cfg" edited in the properties dialog and written back.
    void BtnSetDefaultRegExClick();
    // 2849 for an unregistered description; else the run, the protocol window, and the window closes with OK.
    void ButtonOKClick();

    // The full name of "CoreRegEx.cfg" in the configuration folder.
    static QString RegExConfigFileName();

    TQClass_Database* FCurrentDatabase = nullptr;
    TQOMDB_ObjectQuery* FCurrentQuery = nullptr;
    bool FIsTargetObject = true;
    QString FSourceDir;
    TStringList FFileList;
    std::unique_ptr<TADCAddObjectInfo> FAddInfo;
    std::unique_ptr<TQClass_DocumentImportRegExStandards> FRegExStandards;
    TDIRSTypes FRegExStandardTypes;
    bool FInCreate = false;

    QButtonGroup* PageButtons = nullptr;
    QStackedWidget* Pages = nullptr;
    QLabel* LBStep = nullptr;
    QLabel* LBStepHelp = nullptr;
    // Files
    QPushButton* btn_Folder = nullptr;
    QLabel* lbl_Chose = nullptr;
    QLabel* lbl_FileCount = nullptr;
    QCheckBox* cbx_SubFolders = nullptr;
    TQuarvoButtonEdit* tbx_FileType = nullptr;
    QLabel* lbl_FileTypeError = nullptr;
    // Mapping
    QCheckBox* cbx_MultipleFiles = nullptr;
    QCheckBox* cbx_depth = nullptr;
    QComboBox* ddl_RegExStandards = nullptr;
    QPushButton* Btn_Info = nullptr;
    QPushButton* Btn_SetDefaultRegEx = nullptr;
    QLabel* lbl_MappingHelp = nullptr;
    QCheckBox* cbx_UserDefinedFields = nullptr;
    QGroupBox* DestFieldsGroup = nullptr;
    TQuarvoListView* DestFields = nullptr;
    // Documents
    TQuarvoListView* DescView = nullptr;
    QWidget* RegisterPanel = nullptr;
    QLabel* lbl_RegisterDocDescr = nullptr;
    QPushButton* btn_RegisterDocDescr = nullptr;
    QRadioButton* rbt_SaveAsFile = nullptr;
    QRadioButton* rbt_SaveAsLink = nullptr;
    QCheckBox* cbx_Zip = nullptr;
    QCheckBox* cbx_Overwrite = nullptr;
    QLineEdit* tbx_DocName = nullptr;
    QLineEdit* tbx_Path = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void ShowPage(int APage);
    void EvaluateFileType();
    void FindFiles();
    // The rules of the current kinds loaded from the file (AOfferDownload: a missing file may be downloaded).
    void LoadRules(bool AOfferDownload);
    void FillRuleList();
    const TQClass_DocumentImportRegExStandard* SelectedRule() const;
};

// Registers document descriptions of the system library in the database: the descriptions that the database
// does not hold yet (only those of ADescriptors when it is given, comma-separated) are listed with check boxes;
// OK registers the checked ones. True when any was registered.
bool ShowRegisterDocumentTypesDialog(TQClass_Database& ADatabase, const QString* ADescriptors);

void RegisterImportDocumentsWindow();

} // namespace quarvo
