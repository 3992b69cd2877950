// The measurement-data import window (commands 150 "MESIMPORT" and 51 "OBJECTIMPORT"): a modal command window that
// edits one import job (TQClass_QMesImport) in four steps, data source, measuring-point link, parameter link and
// execution, and runs it. The window never writes to the database itself: the job builds the preview and executes
// it. The node decides the import mode; a node the window cannot serve is refused with its message and the window
// does not open. Closing the window never imports.
//
// Configurations are written to and read from "*.icf" files (the whole job in the class stream); a file with the
// extension ".INI" in any case is a parameter file handed to the job's InitializeFromParams.
#pragma once

#include "exchange/import/TQClass_QMesImport.h"
#include "shell/Q3BForm.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QColor;
class QGroupBox;
class QLabel;
class QPoint;
class QStackedWidget;

namespace quarvo {

class TQClass_DataEditNodeInfo;
class TQClass_Database;
class TQClass_MeasurementDataType;
class TQClass_StringList;
class TQClass_Table;
class TQuarvoButton;
class TQFRM_QMesImportOptionsValidation;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoCxTableView;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoImportFilePreview;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;

class TMeth_Import_MeasurementData : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_Import_MeasurementData(QWidget* AOwner = nullptr);
    ~TMeth_Import_MeasurementData() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    // The node decides the mode; false (after the refusal's message) keeps the window closed.
    bool PrepareNode() override;
    // A TQClass_StringList from the measurement-data editor: "DATATYPE", "PARSMPID" and "Name".
    void AssignStartParams(TQ_Quarvo* Params) override;
    void CreateHintsAndTags() override;
    int GetHelpID() override;
    // Help-capture mode 1 to 8: the window fills itself with sample content and reads or writes no data, so that the
    // help can picture its steps: modes 1 to 4 the data source, link, parameter and execution steps of measurement
    // data, modes 5 to 8 the same steps of general data. Any other number changes nothing; without a number mode 1.
    void SetHelpCtrlClassMode(int AMode);
    void SetHelpCtrlClassMode() override { SetHelpCtrlClassMode(1); }
    // The table the preview grid shows: the job's preview data, or the sample rows of the help-capture mode.
    TQClass_Table* PreviewTable() const;

    TQClass_QMesImport& MesImport() const { return *FMesImport; }
    bool IsMesDataImport() const;
    bool IsSampleImport() const;
    bool IsGenDataImport() const;

    // ---- steps: the job object the step edits, DataSource() .. Options()
    void ShowStep(TQ_Quarvo* AStepObject);
    void TB_ClassClick(TQuarvoSpeedButton* AButton);
    void BTLoadConfigClick();
    void BTSaveConfigClick();
    // A configuration file read into a new job and the chosen parts copied; ".INI" files go to PrepareFromParams.
    void LoadConfiguration(const QString& AFileName);
    void SaveConfiguration(const QString& AFileName);
    void PrepareFromParams(const QString& AFileName);

    // ---- data source
    void DataSource_OnDataSourceChange();
    void DataSource_OnDateFormatChange();
    void DataSource_OnAfterDeleteRecords();

    // ---- measuring-point link
    void RefreshMesPointLinkStep(bool AKeepGrid);
    void MesPointLink_FieldChange();
    void MesPointLink_OnDblClick();
    void MesPointLink_Auto();
    void MesPointLink_Delete();
    void MesPointLink_DeleteAll();
    void MesPointLink_DeleteInvalid();
    // Replaces the links by the section "Import measure links" of an INI link file chosen by the user.
    void MesPointLink_ImportClick();

    // ---- parameter link
    bool FillDataTypeList();
    void RefreshParameterLinkStep(bool AKeepGrid);
    void ParameterLink_DataObjectTypeChange();
    void ParameterLink_OnDblClick();
    void ParameterLink_Auto();
    void ParameterLink_Delete();
    void ParameterLink_DeleteAll();
    void ParameterLink_DeleteInvalid();
    // Replaces the links by the section "Import parameter links" ("Import columns" for general data) of an INI link
    // file chosen by the user.
    void ParameterLink_ImportClick();
    // A click on the factor cell of a link whose field is numeric and whose units do not convert by themselves edits
    // the factor in the real-number dialog at ACellTopLeft (global); any other cell does nothing.
    void ParameterLink_OnCellClick(TQClass_Record* ARecord, int AFieldIndex, const QPoint& ACellTopLeft);

    // ---- execution
    void SetupExecuteOptions();
    void BuildPreview();
    void UpdateExecuteControls();
    void Execute_CBPreviewFilterChange();
    void Execute_ExecuteNowClick();
    void Execute_ProtocolClick();
    void Execute_SaveProtocolClick();
    // The record options in the properties dialog at their group; a confirmed change sets the step up again.
    void SB_Work_RecordOptionsClick();
    // The preview cell's colours: white and grey text by default, the record info's colours for importing rows.
    void Execute_OnCellDrawOptions(TQClass_Record* ARecord, int AFieldIndex, TColor& ABackground, TColor& AText) const;
    QString Execute_CellHint(TQClass_Record* ARecord, int AFieldIndex) const;

    // ---- controls (named as in the other import windows)
    QLabel* ImageMethod = nullptr;
    TQuarvoPanel* PNTop = nullptr;
    TQuarvoSpeedButton* Btn_DataSource = nullptr;
    TQuarvoSpeedButton* TB_MesPointLink = nullptr;
    TQuarvoSpeedButton* TB_ParameterLink = nullptr;
    TQuarvoSpeedButton* TB_Execute = nullptr;
    TQuarvoLabel* LBHelp = nullptr;
    QStackedWidget* SplittPanel = nullptr;
    TQuarvoPanel* PNDataSource = nullptr;
    TQuarvoPanel* PNMesPointLink = nullptr;
    TQuarvoPanel* PNParameterLink = nullptr;
    TQuarvoPanel* PNExecute = nullptr;
    TQuarvoPanel* PNBottom = nullptr;
    TQuarvoButton* BTLoadConfig = nullptr;
    TQuarvoButton* BTSaveConfig = nullptr;
    TQuarvoButton* ButtonHelp = nullptr;
    TQuarvoButton* ButtonCancel = nullptr;

    TQuarvoImportFilePreview* FImportFilePreview = nullptr;

    TQuarvoLabel* LBMesPointListDB = nullptr;
    TQuarvoButton* BTMesPointAuto = nullptr;
    TQuarvoCxTreeList* FMesPointListDB = nullptr;
    TQuarvoLabel* LBMesPointListData = nullptr;
    TQuarvoCBDropDownList* CBMesPointLinkField = nullptr;
    TQuarvoCBDropDownList* CBMesPointLinkDBField = nullptr;
    TQuarvoLabel* LBLinkPrevHint = nullptr;
    TQuarvoCxTreeList* FMesPointListData = nullptr;
    TQuarvoLabel* LBMesPointLinks = nullptr;
    TQuarvoButton* BTMesPointDelete = nullptr;
    TQuarvoButton* BTMesPointDeleteAll = nullptr;
    TQuarvoButton* BTMesPointImport = nullptr;
    TQuarvoPanel* PNMesPointsLinks = nullptr;
    TQuarvoCxGrid* FMesPointLinks = nullptr;
    TQuarvoEdit* EDMesPointDBSearch = nullptr;
    TQuarvoEdit* EDMesPointDataSearch = nullptr;
    TQuarvoSpeedButton* BTMesPointDeleteInvalid = nullptr;

    TQuarvoLabel* LBParameterDB = nullptr;
    TQuarvoCBDropDownList* CBDataObjectType = nullptr;
    TQuarvoLabel* LBMesEditDataType = nullptr;
    TQuarvoCxTreeList* FParameterListDB = nullptr;
    TQuarvoLabel* LBParameterDataSource = nullptr;
    TQuarvoButton* BTParameterAuto = nullptr;
    TQuarvoCxTreeList* FParameterListData = nullptr;
    TQuarvoLabel* LBParameterLinks = nullptr;
    TQuarvoButton* BTParameterDelete = nullptr;
    TQuarvoButton* BTParameterDeleteAll = nullptr;
    TQuarvoButton* BTParameterImport = nullptr;
    TQuarvoPanel* PNParameterLinks = nullptr;
    TQuarvoCxGrid* FParameterLinks = nullptr;
    TQuarvoEdit* EDParameterSearch = nullptr;
    TQuarvoEdit* EDParameterDataSearch = nullptr;
    TQuarvoSpeedButton* BTParameterDeleteInvalid = nullptr;

    TQuarvoCheckBox* CBAddRecords = nullptr;
    TQuarvoCheckBox* CBUpdateRecords = nullptr;
    TQuarvoLabel* LBSearchField = nullptr;
    TQuarvoCBDropDownList* CBSearchField = nullptr;
    TQuarvoRadioButton* RBUpdateFull = nullptr;
    TQuarvoRadioButton* RBUpdatePart = nullptr;
    TQuarvoRadioButton* RBIgnore = nullptr;
    TQuarvoSpeedButton* SB_Work_RecordOptions = nullptr;
    TQuarvoCheckBox* CBOptionsDetailProtocol = nullptr;
    TQuarvoButton* BTSaveProtocol = nullptr;
    TQuarvoCheckBox* CBShowAllParams = nullptr;
    TQuarvoPanel* pan_OptionsValidation = nullptr;
    TQFRM_QMesImportOptionsValidation* FOptionsValidationFrame = nullptr;
    TQuarvoCheckBox* CBShowLegend = nullptr;
    TQuarvoPanel* PNLegend = nullptr;
    // The text of the violet swatch, which follows the update type.
    QLabel* LBEL_Override = nullptr;
    TQuarvoCBDropDownList* CBPreviewFilter = nullptr;
    TQuarvoLabel* LBCountNew = nullptr;
    TQuarvoLabel* LBCountUpdate = nullptr;
    TQuarvoLabel* LBCountKeep = nullptr;
    TQuarvoLabel* LBCountNoImport = nullptr;
    TQuarvoLabel* LBBuildPreview = nullptr;
    TQuarvoButton* BTCancelPreview = nullptr;
    TQuarvoButton* BTProtokoll = nullptr;
    TQuarvoButton* BTExecuteNow = nullptr;
    // The step's frame "Import" around its two pages, and the three option groups below it.
    QGroupBox* GBExecute = nullptr;
    QGroupBox* GBRecordOptions = nullptr;
    QGroupBox* GBFieldOptions = nullptr;
    QGroupBox* GBExecuteNow = nullptr;
    // The pages: the preview (title row, preview area, legend) and the protocol (label, memo, save button).
    QStackedWidget* PCExecute = nullptr;
    TQuarvoPanel* PNExecuteGrid = nullptr;
    TQuarvoPanel* PNExecutePreview = nullptr;
    TQuarvoPanel* PNExecuteProtocol = nullptr;
    TQuarvoLabel* LBProtocol = nullptr;
    TQuarvoMemo* MemoProtocol = nullptr;
    TQuarvoCxGrid* FExecutePreview = nullptr;

private:
    void BuildLayout();
    QWidget* BuildMesPointStep();
    QWidget* BuildParameterStep();
    QWidget* BuildExecuteStep();
    void SetStepButtons();
    void SetModeCaptions();
    QString JobCaption() const;
    bool PrepareMesPoints(TQOM_Elementar& ANode);
    // The measurement-data modes and the general-data modes of accepting a node; false after the refusal's message.
    bool PrepareMesDataNode(TQOM_Elementar& ANode);
    bool PrepareGenDataNode(TQOM_Elementar& ANode);
    // Updates: the fields of the object type's general-data table from the third on, the one of GenDataField chosen.
    void FillGenDataFieldList();
    void MesPointLink_GenDataFieldChange();
    // Updates: the general data of the node's objects, built once from its executed query.
    void CheckBuildQueryContent();
    // Updates: the objects' values of GenDataField, the link column's values and the assignment of the first rows.
    void RefreshObjectLinkStep(bool AKeepGrid);
    // New objects: the object types of the system library, selected by DataObjectTypeDesc or else the first.
    void FillObjectTypeList();
    // The entries (display name, descriptor) sorted into the type list, the one of DataObjectTypeDesc selected or
    // else the first, whose descriptor DataObjectTypeDesc then takes; false when there is none.
    bool SetDataObjectTypeEntries(std::vector<std::pair<QString, QString>>& AEntries);
    // The run of the general-data modes; new objects join a new group below the node. False when cancelled.
    bool ExecuteGenDataImport();
    // Sample mode: the sample table of the first object's type becomes the job's sample structure and the
    // investigation type of its samples gets the temporary data type "$SI"; false when the type has no sample
    // table or the table names no investigation type.
    bool PrepareSampleImport();
    // Sample mode: "key TAB name" of every object of the executed query whose type has the sample table.
    void AddSampleMesPoints(TQOM_Elementar& ANode, TStringList& ALines);
    const TQClass_MeasurementDataType* ChosenDataType() const;
    // Help-capture mode: seven new rows on the measurement-table structure with three linked parameter columns, one
    // value calculated, one row without its sample date and one text where a number belongs.
    void BuildHelpPreview();
    // The parameter lists' colours and hints while drawn: a database entry that the chosen data type lacks is blue;
    // a source column moved into the table's class data is blue, one hidden in the preview's grid grey, and its hint
    // holds the column's first values.
    void ParameterListDB_CellStyle(const QString& AFieldName, QColor& ATextColor) const;
    void ParameterListData_CellStyle(const QString& AColumn, QColor& ATextColor, QString& AHint) const;
    void FreeGrids();
    void FreeExecutePreview();
    TQuarvoCxGrid* NewLinkGrid(TQuarvoPanel* AParent, TQClass_Table* ATable, const QString& ASortField);
    void UpdateMesPointButtons();
    void UpdateParameterButtons();
    void ShowPreviewPage(bool AProtocol);
    // After the question that replaces existing links (when ARows > 0) and the open dialog: the lines of the section
    // of the chosen INI link file. False when the user stops.
    bool ReadLinkFile(int ARows, const QString& ASection, TStringList& ALines);

    TQClass_Database* FDatabase = nullptr;
    bool FInSetup = false;
    bool FInHelpGenDataImport = false;
    // Help-capture mode: sample content, no data read or written.
    bool FHelpCapture = false;
    std::unique_ptr<TQClass_Table> FHelpPreview;
    bool FUsesLinkStep = true;
    std::unique_ptr<TQClass_QMesImport> FMesImport;
    std::unique_ptr<TQClass_DataEditNodeInfo> FDataEditNodeInfo;
    TQClass_StringList* FMesEditParameters = nullptr;
    // Sample mode: the investigation type of the samples and the descriptor of the sample table.
    QString FSampleINVTypeDesc;
    QString FSampleTableDesc;
    // "$SI" was added to the database's measurement description and is removed at clean-up.
    bool FSampleDataTypeAdded = false;
    // The codes behind the rows of the measuring-point list.
    std::vector<std::pair<TQuarvoCxTreeListNode*, QString>> FMesPointCodes;
    // The names of the node's measuring points by code.
    QHash<QString, QString> FMesPointNames;
    // The pairing by hand of the link step's two lists (owned by the lists); taken away in the general-data modes.
    std::vector<QObject*> FMesPointPairing;
};

void RegisterMeasurementImportWindowClass();

} // namespace quarvo
