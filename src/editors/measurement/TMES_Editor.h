// The measurement editor (commands 109 and 145): the docked command window in which users view and correct the
// measurement records of measuring points, one page per data type of the chosen investigation type. It works on the
// selected object, measuring-point, measuring-point query or selection node of the database tree, or, started by
// another program (main-window code 43), on the measuring points of its start parameters.
//
// Every change of state (node, investigation type, page, parameter-group tab, measurement program, page option,
// leaving edit mode) passes CheckAndPostEdits first: a pending validation message of the grid blocks it, and the
// control the user changed is put back.
//
// Failure behaviour: a node the window cannot work on leaves it cleared with LabMessage telling why
// ("<No data to display>", 5160, 7533). Start parameters without objects raise 7880, an unknown database 2354, one
// that cannot be opened 2729; unknown investigation or data types make PrepareNode answer false without message.
// The start parameters' password is kept in memory only and cleared once the database is open.
#pragma once

#include "base/Q3_TC.h"
#include "editors/measurement/TDataLoader.h"
#include "shell/IQuarvoMeasurementEditor.h"
#include "shell/Q3BForm.h"
#include "ui/grid/QuarvoCxGridTypes.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QStatusBar;

namespace quarvo {

class TMES_EditorPage;
class TMES_PreviewPages;
class TQClass_CalcFormulas;
class TQClass_Database;
class TQClass_DataEditNodeInfo;
class TQClass_DBData_DataType;
class TQClass_DBData_Measurements;
class TQClass_DBData_Object;
class TQClass_MacroParser;
class TQClass_CompList;
class TQClass_CompListGroup;
class TQClass_QuarvoObject;
class TQ_Quarvo;
class TQuarvoCxTableView;
class TTQ_ValidInfo;
class TQClass_MESEditInvType;
class TQClass_MeasurementDataType;
class TQClass_MesEdit_Options;
class TQClass_MesEdit_DatTypOptions;
class TQClass_FieldDef;
class TQClass_Record;
class TQClass_MesProgram;
class TQClass_Selectors;
class TQClass_ShortCut;
class TQClass_Table;
class TQOM_Elementar;
class TQuarvoCaptionPanel;
class TQuarvoCBDropDownList;
class TQuarvoClassEditPanel;
class TQuarvoCxGrid;
class TQuarvoCxGridLevel;
class TQuarvoFrameHandler;
class TQuarvoLabel;
class TQuarvoPageControl;
class TQuarvoScrollBox;
class TQuarvoToolbar;
class TQuarvoToolButton;
class TStringList;

// The data type whose page offers the description commands, and the user right of laboratory sample configuration.
inline const QString DescriptionDataType = QStringLiteral("L21");
inline constexpr int LabSampleConfigRight = 34;

// The grain-size configuration file that grain-size pages need; empty without configuration.
QString MesEditGrainConfFile();
// The class number of the grain-size analysis that a grain-size page edits (registered by the charts).
inline constexpr quint16 GrainMainClassNumber = 698;

// Whether a load of that many measuring points asks first: QueryMesEditCount above 0 and reached, or the
// NetworkKolven switch with six points or more.
bool MesLoadNeedsConfirmation(int AKeyCount, int AQueryMesEditCount, bool ANetworkKolven);
// The lines of the measuring-point dictionary: key TAB name TAB name; tabs and line breaks of a name become blanks.
QString MeasuringPointLine(const QString& AKey, const QString& AName);
// The name of the in-memory dictionary of the measuring points.
inline const QString MeasuringPointDictionary = QStringLiteral("%IMDIID");

// What LoadPageData found for a page.
enum class TMesPageLoadResult : quint8 { mplr_NotLoaded, mplr_NoMeasuringPoints, mplr_Loaded };

// What decides the visibility and enabling of the tool buttons.
struct TMesEditorToolState {
    bool Editor = false;          // HasEditor
    bool ReadOnly = false;        // IsPageReadOnly
    bool Editing = false;         // the edit button is down and there is an editor
    bool GridPage = false;        // no class panel
    bool PointGrid = false;       // a grid page, not laboratory mode, on a measuring-point node
    bool ParameterMode = false;   // started with start parameters
    bool Laboratory = false;      // FVozivOzeviror
    bool PagesExist = false;
    bool FocusedType = false;     // a focused data type exists
    bool MesPointNode = false;    // the node is a measuring point
    bool CodeScan = false;        // the system type supports code scanning and the focused type has its field
    bool SubDataTypes = false;    // the focused type has sub data types or is one
    bool DescriptionType = false; // the focused type's descriptor is "L21"
    bool LabCondition = false;    // the focused type has the option LabCondition
};
struct TMesToolVisibility {
    bool Visible = true;
    bool Enabled = false;
};
// The visibility and enabling of the tool of that tag; unknown tags are hidden.
TMesToolVisibility MesEditorToolVisibility(int ATag, const TMesEditorToolState& AState);
// Whether the toolbar handler runs something for the tag yet; a tool without a command stays disabled.
bool MesEditorToolCommandBuilt(int ATag);

// The name of the measurement program that holds the fields of the start parameters.
inline const QString AdHocProgramName = QStringLiteral("ad hoc");
// The settings name under which the export of the grid's view remembers its file.
inline const QString ExportMeasurementViewKey = QStringLiteral("ExportMeasurementView");

// The data-type descriptors of one DatTypesOrder entry, in page order: split at commas, trimmed, empties dropped.
QStringList SplitDatTypesOrder(const QString& AEntry);
// The page order: the ordered descriptors first (each that AAccepted passes, once), then the possible ones not
// named there, in their own order. Descriptors compare without regard to case.
QStringList MergeDatTypesOrder(const QStringList& AOrdered, const QStringList& APossible,
                               const std::function<bool(const QString&)>& AAccepted);

// The work-status dialog: the status code as text and the scope (0 all, 1 row, 2 column, 3 cell); true when a
// status was chosen.
bool ExecuteWorkStatusDialog(QString& AStatusCode, int& AScope);

class TMES_Editor : public TQuarvoMethodForm, public IQuarvoMeasurementEditor {
    Q_OBJECT
public:
    explicit TMES_Editor(QWidget* AOwner = nullptr);
    ~TMES_Editor() override;

    // ---- the command-window protocol
    void CreateHintsAndTags() override;
    void SetControlText() override;
    void BeforeLanguageChanged() override;
    void AfterLanguageChanged() override;
    void LanguageChanged() override;
    void UnitSystemChanged() override;
    void SetControlStatus() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    // BuildEditorPages for the prepared node.
    void DisplayNode() override;
    bool CanChangeNode(bool ShowMessage) override;
    // Frees the pages, the loaded data and the grid; LabMessage stays.
    void ClearMethod() override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    bool IsInEditMode() override;
    void Action_EditEnd(bool ButtonUpEvent) override;
    // The window forgets its node and the measuring points of its start parameters; the pages go.
    void QOMEvent_RemoveObject() override;
    void QOMEvent_PostDataEdit() override;
    // Only for the object data editor (41): the pages are built again from the changed object.
    void HandleObjDataChange(quint8 SenderType) override;
    // The class editor's topic while one is shown, else 3791.
    int GetHelpID() override;
    // F4, F5, F8 and Ctrl/Alt + letter, while the editor shows a grid or class editor.
    bool FormKeyDown(QKeyEvent* Event) override;

    // ---- what the main window asks
    TMES_EditMode GetMesEditMode() const override { return MesEditMode; }
    void SetMesEditMode(TMES_EditMode AMode) override { MesEditMode = AMode; }
    void SetStartParamsText(const QString& AText) override { StartParams.SetText(AText); }

    // ---- operations of the editor
    bool HasEditor() const;
    bool IsPageReadOnly() const;
    TQClass_MeasurementDataType* ActiveDataType() const;
    TQClass_DBData_DataType* ActiveDBDataType() const;
    TMES_EditorPage* ActivePage() const;
    TMES_EditorPage* Page(int AIndex) const;
    int PageCount() const;
    // The page whose data type's descriptor equals the text without regard to case; -1 for none.
    int FindPageIndex(const QString& ADescriptor) const;
    // The page whose system data type has the same short cut, property by property; -1 for none.
    int FindPageIndexByShortCut(TQClass_ShortCut& AShortCut) const;
    TQClass_MESEditInvType* SelectedInvType() const;
    TMesPointRegType SelectedInvTypeRegType() const;
    // ShowMessage shows a blocking validation message or error; OnlyWhenEditing answers true outside edit mode.
    bool CheckAndPostEdits(bool ShowMessage, bool OnlyWhenEditing);
    void BeginEditing();
    void SwitchEditMode(bool On);
    void SetEditModeButton(bool Down);
    void ApplyEditMode(bool On);
    void ReapplyEditMode();
    void PublishDataChange();
    QString EditUserName() const;
    void ShowRecordStatus(TQClass_Record* ARecord, int AFieldIndex);
    TMesEditorToolState ToolState() const;

    // ---- tool-bar commands (TMES_EditorCommands.cpp)
    // Runs the command of the sender's tag; nothing for an unknown tag, a sender that is no widget, or while a
    // progress window runs.
    void ExecuteToolButtonClick(QObject* Sender);
    // Releases and loads the active page again; with ACheckEdits only when pending edits could be posted.
    void ReloadPage(bool ACheckEdits);
    // The question, the cancelled edits of the grid and the value-extension frame, and the end of edit mode.
    void UndoEdits();
    void ImportIntoDataType();
    void CreateDescription();
    void DeleteDescription();
    void ShowOptions();
    void InsertBarCodeRecord();
    void ExecutePlugin();
    // The plug-in command bound to the editor; -1 for none (then the plug-in button stays hidden).
    int PluginMethod() const { return FPluginMethod; }

    // ---- batch commands (TMES_EditorBatch.cpp)
    void CalculateRecords();
    void CombineRecords();
    // The combine step for the groups of the combine dialog ("|"-separated sample ids), each group written in one
    // transaction, then the page loaded again and the counts reported.
    void CombineRecordGroups(const TStringList& AGroups);
    // Called inside a group's transaction before each absorbed record is deleted (tests force failures here).
    std::function<void(TQClass_Record&)> OnCombineRecordDeleting;
    void AssignToMeasuringPoint();
    void AddSeveralRecords();
    void SetWorkStatusOfRecords();

    // ---- pages (TMES_EditorPages.cpp)
    // The descriptors and root data types of the pages, in page order (tree-node mode).
    void OfferedDataTypes(TStringList& AList) const;
    // The run-time program "ad hoc" of the start parameters' data type; it never enters a description's lists,
    // so no save of the description writes it.
    void PrepareAdHocProgram();
    void RemoveAdHocProgram();
    TQClass_MesProgram* AdHocProgram() const { return FAdHocProgram.get(); }
    // One page per data type of the selected investigation type, in description order; the remembered data type's
    // page (LastDataType) is activated, else the first.
    void BuildEditorPages();
    void ActivatePage(int AIndex);
    void DeactivatePage(int AIndex);
    // Loads the page's data type for the node's measuring points (or those of the start parameters).
    TMesPageLoadResult LoadPageData(TMES_EditorPage& APage, TQClass_DBData_DataType*& ALoaded);
    void BuildPageGrid(TMES_EditorPage& APage, TQClass_DBData_DataType& ALoaded);
    void BuildParameterGroupTabs(const TStringList& AFieldList);
    // A detail level under ALevel for every loaded sub data type of the data type, in tree order, keyed by the
    // master's SMPID and the detail's PARSMPID; the first one without loaded details ends its level.
    void AddSubDataTypeLevels(TQuarvoCxGridLevel& ALevel, const TQClass_MeasurementDataType& ADataType);
    // The class editor of the analysis in GRZRESULT fills the page; 5811 without the configuration file, 1919
    // without the field, 3208 when no analysis class is registered; after an error the page keeps no class editor.
    void BuildGrainSizePage(TMES_EditorPage& APage, TQClass_DBData_DataType& ALoaded);
    // Disconnects and frees the class editor and both analyses; nothing without them.
    void ReleaseClassEditor();
    // Selects the remembered program (MesProg) in the list; a program that no longer exists selects the first
    // entry and writes MesProg back as "NULL".
    void SelectRememberedMesProgram(TQuarvoCBDropDownList& AProgramList, const TQClass_MeasurementDataType& ADataType);
    bool ReduceToLabParameters(const TQClass_MeasurementDataType& ADataType, TStringList& AFieldList) const;
    bool ShowsSeveralMeasuringPoints() const;
    // The event handlers of the page controls.
    void EditorPagesChange(int ANewIndex);
    void StfGroupsChange(int ANewIndex);
    void MesProgChange();
    void ShowStfGroupsClick();
    void ShowExtParamsClick();
    void ShowGraphicsClick();

    // ---- measuring points (TMES_EditorLoading.cpp)
    // Builds "%IMDIID" from the keys and the node's lines (key TAB name); nothing for no keys.
    void BuildMeasuringPointDictionary(const TStringList& AKeys, TStringList& ANames);
    void RefreshMeasuringPointItems();
    // The long text of the key in "%IMDIID"; empty without dictionary or key.
    QString MeasuringPointText(const QString& AKey) const;
    void PresetMesProgramFromObject(const TQClass_MeasurementDataType& ADataType, const QString& AKey);

    // ---- record editing in the grid (TMES_EditorRecords.cpp); the grid passes the table of the view
    TQClass_MeasurementDataType* DataTypeOfTable(const TQClass_Table* ATable) const;
    TQClass_MeasurementDataType* DataTypeOfView(const TQuarvoCxTableView* AView) const;
    TQClass_MeasurementDataType* FocusedDataType() const;
    TQClass_MeasurementDataType* FocusedSystemDataType() const;
    TQClass_MesEdit_DatTypOptions* FocusedViewOptions() const;
    TQClass_DBData_DataType* FocusedLoadedDataType() const;
    // Binds the record events to the page's grid.
    void BindGridEvents();
    void RArid_OnBeforeInsertRecord(TQClass_Table* ATable, TQClass_Record* ARecord, bool& Allow);
    void RArid_OnAfterInsertRecord(TQClass_Table* ATable, TQClass_Record* ARecord, bool ADuplicated);
    void RArid_OnAfterDuplicateRecord(TQuarvoCxTableView* AView, TQClass_Record* ADuplicate,
                                      TQClass_Record* ASource, bool ADuplicateDetails);
    void RArid_OnRecordPost(TQClass_Table* ATable, TQClass_Record* ARecord, TQuarvoRecord_PostType APostType);
    void RArid_OnRecordCancel(TQuarvoCxTableView* AView, TQClass_Record* ARecord);
    bool RArid_OnDeleteRecords(TQClass_Table* ATable);
    void RArid_OnBeforeDeleteRecord(TQClass_Table* ATable, TQClass_Record* ARecord, bool& Allow);
    void RArid_OnAfterDeleteRecord(TQClass_Table* ATable);
    // The status bar, the stored state of the record, the value-extension frame and the record's preview pages.
    void RArid_OnFocusedRecordChanged(TQClass_Record* ARecord, int AFieldIndex);
    // The status bar and the value-extension frame.
    void RArid_OnFocusedItemChanged(TQClass_Record* ARecord, int AFieldIndex);
    void RArid_OnCanEditCell(TQClass_Table* ATable, TQClass_Record* ARecord, int AFieldIndex, bool& Allow);
    void RArid_OnFieldContentChanged(TQClass_Table* ATable, TQClass_Record* ARecord, int AFieldIndex);
    void RArid_OnRecordValidate(TQClass_Table* ATable, TQClass_Record* ARecord, TTQ_ValidInfo& AValidInfo);
    void RArid_OnCellDrawOptions(TQuarvoCxTableView* AView, TQClass_Record* ARecord, TQClass_FieldDef* AField,
                                 int AFieldIndex, bool AAlternateRow, TColor& ABackground, TColor& ATextColor,
                                 TQuarvoCxFontStyles& AFontStyle);
    // Fills a new record from a scanned code; nothing without data type or code-scan configuration.
    void RArid_OnAddBarCodeRecord(TQClass_Table* ATable, TQClass_Record* ARecord, const QString& ABarCode,
                                  int& ASelectFieldIndex, bool& ARecordComplete);
    // Asks for a field and focuses its column (its parameter-group tab first); nothing when edits cannot be posted.
    void RArid_OnSearchColumnEvent(TQuarvoCxTableView* AView);
    // The cell's value lies above the limit of the chosen comparison list; false without list or list field.
    bool ListCompareCellResult(TQClass_Record* ARecord, TQClass_FieldDef* AField, int AFieldIndex) const;
    // Writes the edited grain-size analysis into the page's record; nothing when it is unchanged.
    void SaveGrainAnalysis();
    // Deletes the page's grain-size record from the database and shows the page again with a new analysis;
    // nothing when the page holds no record.
    void DeleteGrainAnalysis();
    bool RArid_OnCellXColor(TQClass_Record* ARecord, int AFieldIndex, TColor& AColor) const;
    bool RArid_OnCellFrameColor(TQClass_Record* ARecord, TQClass_FieldDef* AField, int AFieldIndex,
                                TColor& AColor) const;
    bool IsFormulaDestination(const TQClass_MeasurementDataType& ADataType, const QString& AFieldName) const;
    // Each calculation starts the formula page afresh: its rows are those of this calculation only, shown with
    // AShowResults while the formula page is active.
    void CalcComplexRecord(const TQClass_MeasurementDataType& ADataType, TQClass_Record& ARecord, int AFieldIndex,
                           bool AShowResults);
    void CalcSingleRecord(const TQClass_MeasurementDataType& ADataType, TQClass_Record& ARecord, int AFieldIndex,
                          bool AShowResults, bool AOnDuplicate);
    // The master records above the key of a sub data type; the formula page shows the parent's results.
    void CalcMasterRecords(const TQClass_MeasurementDataType& ADataType, const QString& AMasterKey, bool AClearResults);
    // The record and its detail and master records calculated for the focused data type, with results; the grid
    // is marked as edited in any case.
    void RecalcFocusedRecord(TQClass_Record* ARecord);
    int CalcDetailRecords(const TQClass_MeasurementDataType& ADataType, TQClass_Record& AMasterRecord);
    void InvalidateCalculatedViews(const TStringList& ADataTypes);
    void ExecuteFormulaActions(const TQClass_MeasurementDataType& ADataType, const TQClass_Record& ARecord);
    void UpdateSampleWorkStatus(const TQClass_MeasurementDataType& ADataType, const TQClass_Record& ARecord);
    // The sample of the key (its site object read again) takes the status when it has another; nothing for a key
    // without sample or a sample table without work status.
    void SetSampleWorkStatus(const QString& AKey, int AStatus);
    // Moves or copies the record with its sub records to the key; false when write protection refused it.
    bool TransferRecord(TQClass_Record& ARecord, bool ACopy, const QString& ADestinationKey, quint16 ACaption);
    // Called inside the write unit of a transfer after each record written (tests force failures here).
    std::function<void()> OnTransferRecordWritten;
    // The comparison list chosen on the list-comparison page and its box "Highlight in the data entry grid".
    TQClass_CompListGroup* CompListGroup = nullptr;
    TQClass_CompList* CompList = nullptr;
    bool CompListGrid = false;

    // ---- formula hooks (TMES_EditorFormulaHooks.cpp)
    void PrepareMacroParser(TQClass_MacroParser& AParser, const TQClass_MeasurementDataType& ADataType);
    QString MacroParser_OnGetQuarvoObjectDescriptor(TObject* Sender, const QString& AKey);
    TQClass_QuarvoObject* MacroParser_OnGetQuarvoObject(TObject* Sender, const QString& AKey);
    TQClass_Record* MacroParser_OnGetOriginalRecord(TObject* Sender, const TQClass_Record* ACurrentRecord);
    TQClass_DBData_DataType* MacroParser_OnGetDataTypeData(TObject* Sender, const QString& AParserDataType,
                                                           const QString& ARelatedDataType);
    TQClass_QuarvoObject* FormulaObject() const { return FQuarvoObject.get(); }
    TQClass_Record* OriginalRecord() const { return FOriginalRecord.get(); }
    // Loads a site object for the hooks; tests count the loads.
    std::function<void(TQClass_Database&, TQClass_QuarvoObject&, const QString&, int)> OnLoadFormulaObject;

    // ---- the preview below the grid (TMES_EditorPreview.cpp)
    // Builds the preview once, hidden, GraphicHeight high.
    void CreatePreviewPages();
    void LocalizePreviewPages();
    // Fills the active preview page for the grid's focused record or column; nothing without grid or record.
    void RefreshPreview();
    // Empties every page; the charts stop following the grid.
    void ClearPreview();
    // The record's pages (plausibility results, list comparison, ion balance), the one shown filled for it.
    void RefreshRecordPreview(TQClass_Record* ARecord);
    void ShowPlausibilityResults(TQClass_Record* ARecord);
    void ShowIonBalance(TQClass_Record* ARecord);
    void FillFormulaResults(const TQClass_MeasurementDataType& ADataType, const TQClass_CalcFormulas& AResults);
    // The preview moves into the page's data panel below the grid, its pages offered by the data type's options.
    void AttachPreviewPages(TMES_EditorPage& APage);
    // The preview goes back to the editor, cleared and hidden.
    void DetachPreviewPages();
    void GraphicSplitterMoved();
    void PreviewPagesChange(int AIndex);
    TMES_PreviewPages* PreviewPages() const { return FPreviewPages; }
    // ---- the list-comparison page
    // Group and list from the entry "group: list" of the list box; none when the text names no group.
    void SelectCompareList();
    // The parameters of the record above the chosen list's limits; empty on a detail level of the grid.
    void ShowListComparison(TQClass_Record* ARecord);
    void ListCompareChange();
    void ListValueSelectionChanged();
    void CompListGridClick();

    // ---- the time-line ruler (TMES_EditorLoading.cpp)
    // Allowed when pending edits could be posted.
    void TimeLineRuler_OnRangeChangeAllowed(QObject* Sender, bool& Allow);
    void TimeLineRuler_OnRangeChanged(QObject* Sender);
    // Loads the page's records again for the ruler's range; nothing without loaded data or statistics.
    void ReloadRulerRange(TMES_EditorPage& APage);
    // Shows and connects the page's ruler when its loaded data carry statistics; else hides it.
    void ConnectTimeLineRuler(TMES_EditorPage& APage, TQClass_DBData_DataType& ALoaded);
    void DisconnectTimeLineRuler(TMES_EditorPage& APage);

    // ---- what tests and the shell read
    TQuarvoLabel* LabMessage() const { return FLabMessage; }
    TQuarvoFrameHandler* FrameHandler() const { return FFrameHandler.get(); }
    // The active page's value-extension frame shows the focused record and field of the grid.
    void SetupExtensionFrame();
    // The active page's value-extension frame shows the record and field (none: emptied), with the definitions
    // of the grid's focused data type; nothing without grid or focused data type.
    void SetupExtensionFrame(TQClass_Record* ARecord, int AFieldIndex);
    TQuarvoCaptionPanel* CaptionPanel() const { return FCaptionPanel; }
    TQuarvoCBDropDownList* CmBInvTypes() const { return FCmBInvTypes; }
    TQuarvoToolbar* ToolBar_INVType() const { return FToolBar_INVType; }
    TQuarvoPageControl* EditorPages() const { return FEditorPages; }
    TQuarvoCxGrid* EditGrid() const { return FEditGrid; }
    TQuarvoClassEditPanel* EditClass() const { return FEditClass; }
    TQ_Quarvo* GrainMain() const { return FGrainMain.get(); }
    TQuarvoToolButton* ToolButton(int ATag) const { return FToolButtons.value(ATag); }
    QString StatusPanelText(int AIndex) const;
    TQClass_Database* Database() const { return FDatabase; }
    TQClass_DataEditNodeInfo* DataEditNodeInfo() const { return FDataEditNodeInfo.get(); }
    TQClass_MesEdit_Options* MesEditOptions() const { return FMesEdit_Options.get(); }
    TQClass_DBData_Measurements* DBData_Measurements() const { return FDBData_Measurements.get(); }
    int LastInvTypeIndex() const { return FLastInvTypeIndex; }
    bool InSettingsChange() const { return FInSettingsChange; }
    // The flag itself, for the pages that change their own controls.
    bool& InSettingsChangeFlag() { return FInSettingsChange; }

    TMES_EditMode MesEditMode = TMES_EditMode::tmemQOMInvid;
    TDataLoader StartParams;

protected:
    // The property changes 302 and 303 of the active page's value-extension frame.
    bool event(QEvent* Event) override;

private:
    void BuildForm();
    TQuarvoToolButton* AddToolButton(TQuarvoToolbar* ABar, const QString& AName, int ATag, bool ACheckable);
    void Event_ToolButtonClick(TQuarvoToolButton* AButton);
    void CmBInvTypesChange(int AIndex);
    void ShowMessageText(const QString& AText);
    bool PrepareTreeNode(TQOM_Elementar& ANode);
    bool PrepareStartParams();
    // The measuring points the pages load: the node's of the selected investigation type, or the start
    // parameters' objects.
    void GetMeasuringPoints(TStringList& AInvIDs, TStringList& ANames, TQClass_Selectors*& ASelectors) const;
    void WriteDataTypeOption(const TQClass_MeasurementDataType& ADataType, const QString& AIdent,
                             const QString& AValue) const;
    void WriteDataTypeOption(const TQClass_MeasurementDataType& ADataType, const QString& AIdent, bool AValue) const;
    // The active page released and built again, in the edit mode it had.
    void ReloadActivePage();
    bool FormulaObjectNeeded(const QString& AKey);
    void SaveFormulaObject();
    void BindMeasurementHooks();
    // The formula page of the preview emptied.
    void ClearFormulaResults();
    // Deletes one record with its collected sub records in one write unit (sub records first).
    void DeleteRecordWithDetails(const TQClass_MeasurementDataType& ADataType, TQClass_Record& ARecord);

    std::unique_ptr<TQClass_DBData_Measurements> FDBData_Measurements;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;
    std::unique_ptr<TQClass_DataEditNodeInfo> FDataEditNodeInfo;
    std::unique_ptr<TQuarvoFrameHandler> FFrameHandler;
    std::unique_ptr<TQClass_MesEdit_Options> FMesEdit_Options;
    std::unique_ptr<TStringList> FObjectDetailsINVIDs;
    std::unique_ptr<TQClass_QuarvoObject> FQuarvoObject;
    std::unique_ptr<TQClass_Record> FOriginalRecord;
    // The grain-size analysis of the class editor and its copy as loaded.
    std::unique_ptr<TQ_Quarvo> FGrainMain;
    std::unique_ptr<TQ_Quarvo> FGrainMainBackup;
    std::unique_ptr<TQClass_MesProgram> FAdHocProgram;
    // Parented to the editor, or to the active page while that page shows it.
    TMES_PreviewPages* FPreviewPages = nullptr;
    bool FMeasuringPointDictionary = false;
    TQuarvoPageControl* FEditorPages = nullptr;
    TQuarvoCxGrid* FEditGrid = nullptr;
    TQuarvoClassEditPanel* FEditClass = nullptr;
    TQOM_Elementar* FCurrentKnoten = nullptr;
    TQClass_Database* FDatabase = nullptr;
    bool FInSettingsChange = false;
    bool FVozivOzeviror = false;
    bool FLaborSampleConfig = false;
    int FLongestSmpName = 0;
    int FStfGroupsRecord = -1;
    int FLastInvTypeIndex = 0;
    int FLastPageIndex = -1;
    int FPluginMethod = -1;

    TQuarvoCaptionPanel* FCaptionPanel = nullptr;
    QWidget* FControlBar_Top = nullptr;
    TQuarvoToolbar* FToolBar_EditTools = nullptr;
    TQuarvoToolbar* FToolBar_INVType = nullptr;
    TQuarvoCBDropDownList* FCmBInvTypes = nullptr;
    QWidget* FControlBar_Right = nullptr;
    TQuarvoToolbar* FToolbar_Right = nullptr;
    QWidget* FBody = nullptr;
    TQuarvoScrollBox* FScrollWin = nullptr;
    TQuarvoLabel* FLabMessage = nullptr;
    QStatusBar* FStatusBar = nullptr;
    QLabel* FStatusPanels[2] = {nullptr, nullptr};
    QHash<int, TQuarvoToolButton*> FToolButtons;
};

} // namespace quarvo
