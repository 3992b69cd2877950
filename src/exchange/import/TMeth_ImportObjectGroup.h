// The object-group import window (command 26): the rows of an import file (workbook, Access, text or shape file,
// read by the import-file preview panel) find objects of the database through links between their columns and the
// fields of an object table; the preview shows which rows found one, several or no object, and Perform import makes
// a new object group of every object found. The job (data source, links, options) is saved to and loaded from
// "*.iog" configuration files.
//
// Nothing is written to the database before Perform import. A failing execution builds the preview again and passes
// the error on; a configuration file that cannot be read raises the class-stream error and the job stays.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TImportLinkDragDrop;
class TQClass_ImportObjectGroup;
class TQuarvoCxGrid;
class TQuarvoImportFilePreview;
class TQuarvoListView;

class TMeth_ImportObjectGroup : public TManagementMethodForm {
public:
    explicit TMeth_ImportObjectGroup(QWidget* AOwner = nullptr);
    ~TMeth_ImportObjectGroup() override;

    // An objects node with a database; the object-table list is filled.
    bool PrepareNode() override;
    int GetHelpID() override;
    // Sample contents for a help picture: the table "General data", a link of LONGNAME and a preview of six rows
    // (shown on the execute page).
    void SetHelpCtrlClassMode() override;

    // The page buttons.
    void Btn_DataSourceClick();
    void Btn_ObjectLinkClick();
    void Btn_ExecuteClick();
    // The link page's buttons; linking (double click, or a drop from the other list) joins the selected field and
    // the selected column.
    void LinkSelected();
    void BTObjectLinkAutoClick();
    void BTObjectLinkDeleteClick();
    void BTObjectLinkDeleteAllClick();
    void BTObjectLinkDeleteInvalidClick();
    // The preview of the job (the progress window around it), shown through the chosen filter.
    void BuildPreview();
    void BTExecuteNowClick();
    void BTSaveProtocolClick();
    void SaveConfiguration(const QString& AFileName);
    void LoadConfiguration(const QString& AFileName);

    TQClass_ImportObjectGroup& ImportObjectGroup() const { return *FImportObjectGroup; }
    TQuarvoImportFilePreview* ImportFilePreview() const { return FImportFilePreview; }
    // The drag and drop of the field list and of the column list (owned by their lists).
    TImportLinkDragDrop* FieldDrop() const { return FFieldDrop; }
    TImportLinkDragDrop* ColumnDrop() const { return FColumnDrop; }
    TQuarvoCxGrid* ObjectLinks() const { return FObjectLinks; }
    TQuarvoCxGrid* ExecutePreview() const { return FExecutePreview; }

    QPushButton* Btn_DataSource = nullptr;
    QPushButton* Btn_ObjectLink = nullptr;
    QPushButton* Btn_Execute = nullptr;
    QPushButton* BTLoadConfig = nullptr;
    QPushButton* BTSaveConfig = nullptr;
    QPushButton* ButtonClose = nullptr;
    QLabel* LBHelp = nullptr;
    QStackedWidget* Pages = nullptr;
    QWidget* PNDataSource = nullptr;
    QWidget* PNObjectLink = nullptr;
    QWidget* PNExecute = nullptr;
    QComboBox* CBObjectTables = nullptr;
    QLineEdit* EDSearchDB = nullptr;
    QLineEdit* EDSearchData = nullptr;
    TQuarvoListView* FParameterListDB = nullptr;
    QListWidget* FParameterListData = nullptr;
    QWidget* PNLinks = nullptr;
    QPushButton* BTObjectLinkAuto = nullptr;
    QPushButton* BTObjectLinkDelete = nullptr;
    QPushButton* BTObjectLinkDeleteAll = nullptr;
    QPushButton* BTObjectLinkDeleteInvalid = nullptr;
    QStackedWidget* ExecutePages = nullptr;
    QLabel* LBBuildPreview = nullptr;
    QComboBox* CBPreviewFilter = nullptr;
    QCheckBox* CBCase = nullptr;
    QLineEdit* EDGroupName = nullptr;
    QPushButton* BTExecuteNow = nullptr;
    QWidget* PNExecutePreview = nullptr;
    QPlainTextEdit* MemoProtocoll = nullptr;
    QPushButton* BTSaveProtocol = nullptr;

private:
    void BuildLinkPage();
    void BuildExecutePage();
    void FreeGrids();
    void ShowPage(QWidget* APage, const QString& AHelp);
    void DataSourceChanged();
    void FillObjectTables();
    void ObjectTableChanged();
    void RefreshLinkPage(bool AKeepGrid);
    void SetLinkButtons();
    void SetupExecutePage();
    // The preview grid made anew over the job's preview data.
    void ShowPreviewGrid();
    void ApplyPreviewFilter();
    void SetExecuteButtons();
    bool ProtocolShowing() const;

    TQClass_Database* FDatabase = nullptr;
    bool FInSetup = false;
    TQuarvoImportFilePreview* FImportFilePreview = nullptr;
    std::unique_ptr<TQClass_ImportObjectGroup> FImportObjectGroup;
    TQuarvoCxGrid* FObjectLinks = nullptr;
    TQuarvoCxGrid* FExecutePreview = nullptr;
    TImportLinkDragDrop* FFieldDrop = nullptr;
    TImportLinkDragDrop* FColumnDrop = nullptr;
};

void RegisterImportObjectGroupWindow();

} // namespace quarvo
