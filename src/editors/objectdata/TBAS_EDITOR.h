// The object data editor (command 41): the docked command window in which users look at the data of one site object
// (an object or measuring-point node of the database tree) in the pages of its input mask, or at the general data
// of every object of an executed object query in one grid. It stays open while the user moves through the tree:
// every selected node is handed to it, and it takes the node or refuses it with a message in the window.
//
// The kinds (TBAS_EDITOR_Views.cpp): the general-data mask or its property-frame panel, grids for samples, 1:n
// tables, links and the single groundwater table, the property-frame panel of result tables and the query's
// general-data grid, the layer and well views (TBAS_EDITOR_Layers.cpp) and the data sequences beside their values
// (TBAS_EDITOR_DataSeq.cpp); the pumping tests show their general data in a mask or their steps in a grid. The tool
// commands that show the object elsewhere are in
// TBAS_EDITOR_Tools.cpp.
//
// Failure behaviour: a refused node leaves the window empty with the centred LabMessage; an error while a node is
// shown sets text 2576 and is raised again. A failed load frees the new object and raises again; a failing query
// object ends the query load with its error and an empty cache.
#pragma once

#include "base/Q3_TC.h"
#include "editors/objectdata/IQuarvoGeometrieEditorPanel.h"
#include "shell/IQuarvoObjectDataEditor.h"
#include "shell/Q3BForm.h"

#include <QFrame>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractItemDelegate;
class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTabBar;
class QAction;
class QMenu;
class QTimer;

namespace quarvo {

enum class TResourceLanguage : quint8;
class TQClass_Database;
class TQClass_DataSeqImportFilter;
class TQClass_DatabaseProject;
class TQClass_DataEditNodeInfo;
class TQClass_DBData_Object;
class TQClass_IDList;
class TQClass_Mask;
class TQClass_Record;
class TQClass_QuarvoEditObject;
class TQClass_QuarvoObject;
class TQClass_Table;
class TStringList;
class TLayerPreviewCxGrid;
class TQOM_Elementar;
class TQuarvoCaptionPanel;
class TQuarvoClassEditPanel;
class TQClass_TableStructure;
class TQuarvoCxGrid;
class TQuarvoCxTreeList;
class TQuarvoCxViewSettingsController2;
class TQuarvoSpinEdit;
class TQuarvoLabel;
class TQuarvoMaskEditor;
class TQuarvoPanel;
class TQuarvoPreviewSplitter;
class TQuarvoToolbar;
class TQuarvoToolButton;
class TQClass_UGL_Conf_Standard;
class TQClass_UGL_Borehole;
class TUGLConfigs;

enum class TValidQOMClass : quint8 { validgc_NoValidClass, validgc_SingleObject, validgc_ObjectQuery };

// The version of the program's configuration of the external calculation kernel (string property 7 of the global
// kernel configuration), through OstrelConfigVersionHook, which the geotechnical analyses bind; empty without it.
QString OstrelConfigVersion();
inline std::function<QString()> OstrelConfigVersionHook;

// The editor options of the user registry: section EditOptions under this key.
inline const char* const EditorRegistryKey = "ChildWindows\\LOCEDIT";
inline const char* const EditorRegistrySection = "EditOptions";

// The lenient reads of the stored options: a FontName other than "FixedSys" and "Courier New" reads "Courier New";
// a FontSize from -13 to -9 reads 10; a preview height is at most the form height less 80.
QString EditorFontNameFromRegistry(const QString& AStored);
int EditorFontSizeFromRegistry(int AStored);
int EditorPreviewHeight(int AStored, int AFormHeight);

// A layout calculation template: the graphic document loads the layout file, calculates its data-sequence series
// for the database name and the object, and is freed. Bound by the graphic document; without it a layout template
// is refused (text 1686 with the file) and nothing changes.
inline std::function<void(const QString& ALayoutFile, const QString& ADatabaseName, TQClass_QuarvoObject& AObject)>
    DataSeqLayoutCalculationHook;

// The cells of the data-sequence list: a selected cell on RGB 216, 220, 237, others on white; the text black, or
// grey for a row whose sequence AReadOnly calls read-only.
QAbstractItemDelegate* NewDataSeqNamesDelegate(QObject* AParent, std::function<bool(int)> AReadOnly);

// The automatic depth of a new data-sequence record: the depth-to of the record before it plus the interval, in
// general notation with a point.
QString DataSeqAutoDepth(double ADepthTo, double AInterval);
// The key text, a colon and a tab, one more tab below 8 characters and one more up to 16, the description and CR LF.
QString ShortCutLine(const QString& AKey, const QString& ADescription);
// The layer-description styles of the standard offered (caption 4672) with the style stored for the standard in the
// configuration's user styles preselected, "$GEOLDESC$" without one. Another choice is stored there and the user
// settings saved; true then. False for an unknown configuration, on Cancel or for the same style.
bool SelectGroundDescriptionStyle(TUGLConfigs& AConfigs, const QString& AUGLDescriptor,
                                  const TQClass_UGL_Conf_Standard& AStandard);

// The memory test of the query load: after every this many objects added, at most this percentage.
inline constexpr int QueryLoadMemoryTestInterval = 201;
inline constexpr int QueryLoadMemoryLimit = 75;

class TQClass_QQResultObjects;

// What decides whether a tool of the object data editor is enabled: the ready kind and the state of the editor, its
// view and its object.
struct TEditorToolState {
    bool HasDatabase = false;
    TObjectEditorType Ready = TObjectEditorType::NoEditor;
    // The project defaults are being edited.
    bool EditDefaults = false;
    bool EditMode = false;
    // The focused row of the general-data grid carries an object.
    bool FocusedObject = false;
    // The current view's table does not have option 4.
    bool Writable = true;
    // The data-sequence register table (type 10) does not have option 4, 6, 7.
    bool DSFree4 = true;
    bool DSFree6 = true;
    bool DSFree7 = true;
    int SelectedDS = 0;
    int WritableSelectedDS = 0;
    bool DSListEmpty = true;
    // The one selected name is a data-sequence type of the object type (and the list type is not sndlt_pcpt).
    bool DSSelectedIsType = false;
    // The data-sequence type choice is sndlt_dp or sndlt_pcpt.
    bool DSTypeDPOrPCPT = false;
    // The graphics window command is hidden at the node.
    bool GraphicsHidden = false;
    // Read-only, or an invalid analysis or ground-description configuration.
    bool ObjectReadOnly = false;
    // The general data are a persisted class.
    bool GenDataClass = false;
    int WellDetail = 0;
    bool HNMTitleDown = true;
    bool SVZTitleDown = true;
    bool HasCurrentGrid = false;
    // What the mask editor, else the current grid, can do with records.
    bool CanPrev = false;
    bool CanNext = false;
    bool CanFirst = false;
    bool CanLast = false;
    bool CanAdd = false;
    bool CanDuplicate = false;
    bool CanDelete = false;
    // A result object of the external calculation kernel.
    bool ResultObject = false;
    // Project, command restriction, project rights, installed object type and the main table allow a new object.
    bool CanCreateObject = false;
    // The database uses documents, has document tables and allows them at the view's level.
    bool Documents = false;
    bool LayerVersions = false;
    bool LayerComponents = false;
    // Without a mask editor true, else its current layer may have sub-layers (SubLayerEnabled).
    bool SubLayersEnabled = true;
    // The current table structure allows a geometry panel and a map preview can be made.
    bool GeometryPanel = false;
    bool QueryNode = false;
    // The object's EPSG code names a coordinate system that PROJ knows.
    bool KnownEPSG = false;
    // The class editor shows a ground description whose borehole's configuration offers no description types, so
    // its layer-description style can be chosen.
    bool StyleSheetChoice = false;
};

// The enabling of the tool of the tag in that state; every unknown tag (TBtn_ASBFi among them) is disabled.
bool EditorToolEnabled(int ATag, const TEditorToolState& AState);
// Whether the editor runs a command for the tool yet; a tool without one is never enabled.
bool EditorToolCommandBuilt(int ATag);
// PROJ knows the system of the EPSG code (0 and unknown codes do not count).
bool KnownCoordinateSystem(int AEPSGCode);

// The external GIS call of a mask button: the configured line is split into program and arguments first, then
// "$%QUARVOROOT$", "*PRJ_ID*" and "*LOC_ID*" (without case) are replaced in each part. False, with nothing set,
// for an empty line, a project id other than six of 0-9 and A-Z, or a negative object id.
bool PelloxCommand(const QString& ACommandLine, const QString& AProgramRoot, const QString& AProjectID, int AObjectID,
                   QString& AProgram, QStringList& AArguments);
// Starts a program without waiting and tells whether it started; unset: QProcess::startDetached.
inline std::function<bool(const QString&, const QStringList&)> PelloxStartHook;

// The well detail types are 3, 4, 5, 6, 7, 8 and 15; any other becomes 3 with well versions, else 4.
int WellDetailEditorType(int AType, bool AHasVersions);
// The versioned table type of a well detail type (3/26, 4/27, 15/32, 5/28, 6/29, 8/31, 7/30); 0 for others.
int WellVersionTableType(int AType);
// The icon of a piezometer tab: 98 when its table has more than one record or one with a value, else 0.
int PiezometerTabImageIndex(const TQClass_Table* ATable);

// What the load of a query's objects met: objects of another type passed over, a cancel, a memory stop.
struct TQueryGeneralDataLoad {
    int Skipped = 0;
    bool Cancelled = false;
    bool MemoryStop = false;
};

// Loads the general data of every result object into the objects cache of AObjects (which must have one), in
// result order, behind the progress window (text 2110); objects whose type is not AObjectType (without case) are
// freed and counted. The memory gauge is read after every 201 objects added; above 75 percent the load stops. Then
// ASummary gets one general-data record per cached object, its QuarvoTag the object. A failing object ends the load
// with its error, the cache and ASummary's records emptied.
TQueryGeneralDataLoad LoadQueryGeneralData(TQClass_Database& ADatabase, TQClass_DBData_Object& AObjects,
                                           const TQClass_QQResultObjects& AResults, const QString& AObjectType,
                                           TQClass_Table& ASummary);

// A bar 3 pixels high above a panel at the bottom of a column: dragging it up makes the panel higher, down lower, the
// panel at least MinSize high.
class TQuarvoPreviewSplitter : public QFrame {
public:
    explicit TQuarvoPreviewSplitter(QWidget* AParent);
    // The panel it resizes; none: dragging does nothing.
    QWidget* Target = nullptr;
    int MinSize = 100;
    // As a drag by ADelta pixels (negative: up) from where the panel stands now.
    void DragBy(int ADelta);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    int FPressY = 0;
    int FPressHeight = 0;
};

class TBAS_EDITOR : public TQuarvoMethodForm, public IQuarvoObjectDataEditor {
    Q_OBJECT
public:
    explicit TBAS_EDITOR(QWidget* AOwner = nullptr);
    ~TBAS_EDITOR() override;

    // ---- the command-window protocol
    void CreateHintsAndTags() override;
    void SetControlText() override;
    int GetHelpID() override;
    void CallHelp() override;
    void BeforeLanguageChanged() override;
    void AfterLanguageChanged() override;
    void LanguageChanged() override;
    void UnitSystemChanged() override;
    // A changed spell-check option reaches every view: the mask editor and both grids take the switches, the class
    // editor's frames are localised again in the data-input language.
    void SpellCheckChanged();
    // The options popup of the syntax check, opened by a right mouse button on TBtn_CheckSyntax at the button's lower
    // left corner. Its two items show the switches SpellChecker and SpellCheckerWord; choosing one toggles it,
    // writes it to the editor options and passes it to the views.
    QMenu* SyntaxPopup() const { return FPUM_Syntax; }
    void Event_CheckSyntaxMouseDown();
    void Event_SyntaxPopup();
    void CmdErrorUnderlineClick();
    void CmdErrorCharClick();
    void SetControlStatus() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    // The closed window is kept for the next opening of the editor (the command manager's keep).
    bool CanKeepWhenClosed() const override { return true; }
    // The node check: object, measuring-point and object-query nodes are taken; others are refused with a message.
    bool PrepareNode() override;
    // Shows the taken node; an error sets text 2576 and is raised again.
    void DisplayNode() override;
    bool CanChangeNode(bool ShowMessage) override;
    void QOMEvent_PostDataEdit() override;
    void QOMEvent_SaveObjectData() override;
    void ClearMethod() override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    bool IsInEditMode() override;
    void Action_EditEnd(bool ButtonUpEvent) override;
    void HandleObjDataChange(quint8 SenderType) override;
    // A string object "BaseEditQuery" (TQClass_String) while the editor is not ready: the query grid loads at once.
    void AssignStartParams(TQ_Quarvo* Params) override;
    void QOMEvent_RemoveObject() override;
    // The node of the shown object is freed (the tree rebuilt below it): the editor keeps no pointer to it; its
    // loaded object, database and project stay until the next change of node releases them.
    void ForgetQOMClass(const TQOM_Elementar* ANode) override;
    int GetControlStatus(int ATag) override;
    TEditorToolState ToolState() const;
    void SetFocusToEditElement() override;
    void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    // The wheel (up +8, down -8; the mouse on the screen) scrolls the property frames or the layer preview under it.
    void HandleMouseWheel(int ADelta, const QPoint& AMousePos, bool& Handled);
    // The inherited key handling, then the editor's key table. True when the key was consumed.
    bool FormKeyDown(QKeyEvent* Event) override;
    bool KeyDown(int AKey, Qt::KeyboardModifiers AShift);

    // ---- the main window's entry points
    void Editor_SetExternal(TObjectEditorType AEditor) override;
    void Editor_SetExternalCOMEditor(int AEditor) override;
    void Action_EditStart() override;
    void Action_EditSave() override;

    // ---- editing and saving (TBAS_EDITOR_Edit.cpp)
    // The save step that every command runs before it leaves the object or rebuilds the views. Save options: bit 0
    // (1) asks first (text 2120 unless AutoSave) and a refusal tells the caller not to go on; bit 1 (2) re-reads the
    // general data after the write. False while the progress window runs, while views hold validation messages, or
    // when bit 0 is set and the save was refused. A failing write passes its error on (text 2017 added) and leaves
    // the object with its changes in edit mode.
    bool Action_EditPostSave(int ASaveOptions);
    // Discards the edits after asking (2137; 2295 deletes an object just created through the editor; 7839 in the
    // general-data grid), caption 2136, No the default.
    void Action_EditUndo();
    // Starts or stops editing the project's default general data in the general-data mask. A failing load adds 2087,
    // a failing write 2209; the mask shows the object again in every case.
    void Action_EditDefaults();
    // Drops the object and loads it again from the database, then builds the views of the current kind.
    void Edit_ReloadObject();
    // Sets the mode (TBtn_Edit down or up, status and texts), then gives it to the views.
    void SetEditMode(bool AEditMode);
    bool InEditMode() const { return FInEditMode; }
    // The project defaults are being edited (then DefaultQuarvoObject holds them).
    bool EditGeneralDefaults() const { return FDefaultQuarvoObject != nullptr; }
    TQClass_QuarvoEditObject* DefaultQuarvoObject() const { return FDefaultQuarvoObject.get(); }

    // ---- record commands (TBAS_EDITOR_Records.cpp); each ends with a refresh of status and texts
    void Action_Navigate(TEditorNavigation ANavigation);
    void Action_InsertRecord();
    void Action_DeleteRecord();
    // Asks for a scanned code (only when the node may be left) and appends a bar-code record for it.
    void Action_NewBarCodeRecord();
    void Action_DuplicateRecord();
    void Action_CheckSyntax();
    // An object group of the general-data grid's rows: for group index -1 the filtered rows, named after the active
    // filter, else the rows of that grid group, named by its caption.
    void Action_CreateObjectGroup(int AGroupIndex = -1, const QString& AGroupCaption = QString());
    // Copies the well design of another object into the shown one (tag 167).
    void Action_GetWellDesign();

    // ---- loading (TBAS_EDITOR_Loading.cpp)
    void LoadQuarvoObject(const QString& AProjectID, int AObjectID);
    void OpenQuarvoObject(const QString& AProjectID, int AObjectID, bool AKeepEditorType);
    void LoadGeneralDataGrid();

    // The mask the user takes from the offered entries ("name [descriptor]"); none for an empty list, with the
    // message of no mask.
    static TQClass_Mask* SelectInputMask(TStringList& AMasks, TQuarvoMaskType AMaskType, const QString& ACategoryName);

    // ---- kinds and views (TBAS_EDITOR_Views.cpp)
    // Nothing for the current kind, while the progress window runs or during a change. A refused change (pending
    // validation messages, no focused object in the grid, an error while opening, raised again) puts the kind
    // buttons back and leaves the kind as it was.
    void ChangeEditorType(TObjectEditorType AEditor);
    void ShowEditorView(bool AAfterMaskChoice);
    void ReleaseViews();
    // The object grid lets go of its table and is freed; the other views stay.
    void ReleaseObjectGrid();
    // The mask editors kept for the next object (ReleaseViews) are freed.
    void FreeKeptMaskEditors();
    void ReleaseGeneralDataGrid();
    // Shows or hides the general-data grid, its panel and its selector; in edit mode a shown grid edits.
    void ShowGeneralDataGrid(bool AShow);
    void RebuildViews(bool AAfterMaskChoice);
    // The general-data grid in GenDataGrid_Editor, else the object grid.
    TQuarvoCxGrid* CurrentGrid() const;
    // The edit object of the general-data grid's focused row; none without one.
    TQClass_QuarvoEditObject* FocusedGridObject() const;
    TQClass_TableStructure* CurrentTableStructure() const;
    QString CurrentTableDescriptor() const;
    // The descriptor of the structure of the current grid's table, else of the mask editor's; a version or temporary
    // table ("SOND0003") answers its structure's.
    QString CurrentStructureDescriptor() const;
    bool EditorKindAllowed(TObjectEditorType AKind) const;
    bool ObjectTypeHasTableType(int ATableType) const;
    // The kind of a kind button's tag; NoEditor for other tags.
    static TObjectEditorType KindOfEditorTag(int ATag);
    // The layer view: 2 class data, 1 "ASFKERN" (without case), 0 the layer mask.
    int LayerViewKind() const;
    // The ground-description borehole that the class editor's selected object is or lies in; none without one.
    TQClass_UGL_Borehole* ClassEditorBorehole() const;
    // Kind Layer_Editor on a ground description whose borehole's configuration has no description types.
    bool StyleSheetChoiceOffered() const;
    // The view settings name of an object grid on the table: saved views follow the table type for 6, 19, 23 and 11.
    QString GridViewSettingsName(const TQClass_Table& ATable) const;
    void ReloadNode();
    // The kind when ready, NoEditor otherwise.
    TObjectEditorType ReadyEditorType() const;
    TObjectEditorType CurrentEditorType() const { return FCurrentEditorType; }
    // The object's object-type descriptor, else the node information's.
    QString CurrentObjectType() const;
    void Event_ToolButtonClick(QObject* Sender);
    void Event_StartObjectQueryClick();
    void Event_SingleObjectEditAreaResize();

    // ---- record events (TBAS_EDITOR_Events.cpp)
    // The mask editor's and the grids' record events go to the record's object.
    void ConnectMaskEditorEvents(TQuarvoMaskEditor& AEditor);
    void ConnectGridEvents(TQuarvoCxGrid& AGrid, bool AGenData);
    // The object of a record: the row's object in the general-data grid (none without one), else the edited one.
    TQClass_QuarvoEditObject* RecordObject(bool AFromGenDataGrid, const TQClass_Record* ARecord) const;
    // Project, command restriction, project rights and object type allow creating objects here (with
    // AShowMessage the refusals 1459, 2011 and 2130 are shown).
    bool CanCreateObjects(bool AShowMessage) const;
    void Event_PelloxShowLocation();
    void Event_ParserMessage(const QString& AMessage);
    void Event_FocusChange(bool AFromMask, bool AFromGenDataGrid, TQClass_Table* ATable, TQClass_Record* ARecord);
    void Event_FieldChange(bool AFromGenDataGrid, TQClass_Table* ATable, TQClass_Record* ARecord, int AFieldIndex,
                           TQClass_IDList& ACalculated, TQClass_IDList& ARefresh, QString& AMessage);
    bool Event_CanEditCell(bool AFromGenDataGrid, TQClass_Record* ARecord, int AFieldIndex);
    // False (after text 2549) for a record whose read-only condition holds.
    bool Event_BeforeDeleteRecord(TQClass_Table* ATable, TQClass_Record* ARecord);
    // A record went: in the general-data grid the object of a new row that was never posted goes with it; under a
    // layer table the preview shows the table again without a focused layer.
    void Event_AfterDeleteRecord(TQClass_Table* ATable);
    void Event_AfterInsertRecord(bool AFromGenDataGrid, TQClass_Table* ATable, TQClass_Record* ARecord,
                                 bool ADuplicated);
    // A new general-data row: creates its object in the database and the cache (NewQuarvoObject); an error frees
    // and deletes it again and is raised.
    bool Event_GenDataBeforeInsert();
    // A new row that was never posted goes: its object is deleted from the database and the cache.
    void Event_GenDataAfterDelete();
    void Event_RecordPost(bool AFromGenDataGrid, TQClass_Table* ATable, TQClass_Record* ARecord, bool ANewRow);
    // Deletes the focused row's object after the delete dialog; true when it was deleted.
    bool Event_DeleteObjects(TQClass_Table* ATable);
    TQClass_QuarvoEditObject* NewQuarvoObject() const { return FNewQuarvoObject; }
    // The mask editor shows another layer or changed its values: the layer preview shows the editor's table with
    // that record focused (not while the preview itself moves the mask editor).
    void Event_LayerPreview(TQClass_Table* ATable, TQClass_Record* ARecord);
    // The preview asks before its focus moves: refused when the mask editor's post removed its empty last layer
    // (the mask shows its data again) or while the views hold validation messages.
    void Event_PreviewCanFocusRecord(bool& AAllow);
    // The preview's focus moved to a layer: the mask editor follows to its main layer; from the sub-layers, or from
    // an empty mask in edit mode, the main layers are shown again first.
    void Event_PreviewFocusedRecordChanged(TObject* AObject);
    // The class editor's property-change message: a ground-description value changed (100 with change type 296)
    // marks the general-data class table or the current layer table updated, and in the layer kind refreshes the
    // preview; changed map display settings (100 with 360) reach the map preview; another selected object (101)
    // refreshes the preview in the layer kind.
    void HandleClassPropertyChange(int AWParam, int ALParam);
    // With a class editor: the layer preview shows the ground description that the class editor's selected object
    // lies in, for the current layer table, drawn under that table's descriptor followed, for a selected borehole,
    // by ":" and its description-type macro.
    void Layers_RefreshClassPreview();

    // ---- data sequences (TBAS_EDITOR_DataSeq.cpp)
    // sndlt_all for every object type but Q1BORLOG, else the type of the checked radio button.
    TSVO_SndListType DataSeq_ListType() const;
    void DataSeq_SetButtonTexts();
    // The panels of the data-sequence panel for the object type, stacked from the top: for Q1BORLOG the choice of
    // the list type, the list, the main buttons and the automatic depth interval; for every other type the caption,
    // the list, the automatic depth interval, the main buttons and the extended buttons. The others are hidden, and
    // the buttons take the texts of the list type.
    void DataSeq_ArrangePanels();
    void BuildDataSeqEditorView();
    void DataSeq_SetupNames();
    // ABy Desc: the text is a descriptor, else a name. With an empty list the last descriptor is cleared.
    void DataSeq_SelectByText(const QString& AText, bool AByDesc);
    void DataSeq_OnNamesSelectionChanged();
    void DataSeq_PostCurrent(bool AUpdateSummary);
    void DataSeq_ShowSelected();
    void DataSeq_ShowTable();
    void DataSeq_Refresh();
    void DataSeq_OnChooseType();
    void DataSeq_OnNamesDblClick();
    void DataSeq_CBAutoTiefeClick();
    // The grid's before-insert in this kind: the depth default of the new record.
    void DataSeq_BeforeInsert(TQClass_Table* ATable, const TQClass_Record* ACurrent);
    // The selected entry is editable / the entry's sequence is read-only.
    bool DataSeq_SelectedEditable() const;
    bool DataSeq_EntryReadOnly(int AIndex) const;
    int DataSeq_SelectedCount() const;
    int DataSeq_WritableSelectedCount() const;
    void DataSeq_New();
    void DataSeq_Rename();
    void DataSeq_Remove();
    void DataSeq_RemoveEntry(int AIndex);
    // True when the sequences were removed (the question answered Yes).
    bool DataSeq_RemoveSelected();
    bool DataSeq_RemoveAll();
    void DataSeq_ImportWithFilter(TQClass_DataSeqImportFilter& AFilter);
    void DataSeq_PCPTImport();
    // The PCPT import of a file already chosen.
    void DataSeq_PCPTImportFile(const QString& AFileName);
    void DataSeq_Import();
    void DataSeq_Export();
    void DataSeq_RegisterRecord();
    void DataSeq_Calculate();
    void DataSeq_ToolClick(int ATag);
    TQuarvoCxTreeList* DataSequenceTreeList() const { return FDataSequenceTreeList; }
    QString DataSeqLastDescriptor() const { return FDataSeq_LastDescriptor; }
    QCheckBox* CBAutoTiefe() const { return FCBAutoTiefe; }
    TQuarvoSpinEdit* RETiefe() const { return FRETiefe; }

    // ---- tool commands (TBAS_EDITOR_Tools.cpp)
    void Action_ShowGraphics();
    void Action_NewObject();
    void Action_Documents();
    void Action_JumpToObject();
    void Action_ExportGrid();
    void Action_Previews(int ATag);
    void Action_PrevSEP3();
    void Action_LayerQueryPreview();
    // Another input mask for the current kind's table: a changed general-data mask builds the kind again, a changed
    // layer mask rebuilds the views on the same record, the well and pumping-test views are rebuilt in any case.
    void Action_SelectInputMask();
    // The input language and category: a change of either builds the kind again, otherwise the views relocalise.
    void Action_InputLanguage();
    // The layer-description style of the ground description of the borehole shown in the class editor.
    void Action_SelectStyleSheet();
    void Action_ShortCuts();
    // The text that Action_ShortCuts shows.
    QString ShortCutText() const;
    void Action_CoordCalculator();
    // A coordinate set on the map or taken from the calculator: a mask editor of general data takes XCOORD and
    // YCOORD (with a point) and EPSG into its fields, as values set from code.
    void Event_MapCoordinateChanged(double AX, double AY, int AEPSG);
    // The link button of an object-link grid: a linked object of the database (the link dialog) or one of the
    // object's own measuring points (its samples for objects linked by sample). True with the chosen id and name.
    bool Event_DefineLink(TLinkDialogType ADialogType, QString& AInv, QString& AInvT);

    // ---- layer, well and pumping-test views (TBAS_EDITOR_Layers.cpp)
    void BuildSubViewButtons();
    void SetSubViewHints();
    // The detail buttons: the shown type down, each visible when the object type has its table or the versioned one.
    void SetWellDetailButtons();
    void BuildWellEditorView();
    // Shows the well detail of the table type (nothing while the progress window runs, for the shown type or a type
    // the object type lacks; pending validation messages put the buttons back).
    void Action_WellDetail(int AType);
    // False, with the tab put back, while validation messages are pending.
    bool Well_PiezometerTabSetChange(int AIndex);
    int Well_PiezometerTabSetGetImageIndex(int AIndex) const;
    // TBtn_ASBFi follows whether the record's ELCODE is a measuring-point code of its dictionary.
    void Well_CheckPiezometer(TQClass_Table* ATable, TQClass_Record* ARecord);
    void UpdatePiezometerTabImages();
    void BuildLayerEditorView();
    // The switch buttons of the layer and pumping-test bars follow the shown positions.
    void SetLayerButtons();
    // Title data or layer data; refused (buttons put back) when the node may not be left.
    void Action_LayerTitleData(bool ATitle);
    // Main layers or the sub-layers of the current layer: 2302 for a layer without sub-layers outside edit mode or in
    // a read-only table, 2301 for an empty main layer in edit mode; pending validation messages refuse.
    // ASubIndex is the sub-layer shown first (the syntax check goes to a faulty one).
    void Action_SubLayers(bool ASub, int ASubIndex = 0);
    // To the main layer of the index: the main layers shown first when sub-layers are; an index out of range is
    // the last layer; nothing without layers.
    void Layers_GotoMainLayer(int AIndex);
    // The layer table (layer kind: types 2 and 19, caption 2139) or the 1:n table (type 16, caption 2300), chosen
    // in the sorted list of the object type's tables; another choice builds the views on it.
    void Action_SelectTable();
    // The field layers (IBBOFLD) copied into the laboratory layers (IBBOLAB) by field name after question 4149.
    void Action_CopyFieldLayers();
    // The pumping tests: the general data of the shown version in their mask, or the version's steps and values in
    // a grid.
    void BuildPumpingTestEditorView();
    // General data or steps and values; refused (buttons put back) when the node may not be left.
    void Action_PumpingTitleData(bool ATitle);
    bool PumpingTitleDataShown() const { return FHNMTitleDown; }
    int LayersCurrentLayerID() const { return FLayers_CurrentLayerID; }
    int WellDetailType() const { return FWell_DetailEditorType; }
    int WellCurrentVersion() const { return FWell_CurrentVersion; }
    QString WellPiezometerINVID() const { return FWell_PiezometerINVID; }
    QTabBar* PiezometerTabSet() const { return FPiezometerTabSet; }


    TValidQOMClass ValidQOMClass() const { return FValidQOMClass; }
    TQClass_QuarvoEditObject* QuarvoObject() const { return FQuarvoObject.get(); }
    TQClass_Table* SummaryGenDataTable() const { return FSummaryGenDataTable.get(); }
    TQClass_DBData_Object* DBData_Object() const { return FDBData_Object.get(); }
    TQClass_DataEditNodeInfo* DataEditNodeInfo() const { return FDataEditNodeInfo.get(); }
    TQuarvoMaskEditor* MaskEditor() const { return FMaskEditor; }
    TQuarvoCxGrid* GenDataGrid() const { return FGenDataGrid; }
    TQuarvoCxGrid* ObjectGrid() const { return FObjectGrid; }
    TQuarvoClassEditPanel* ClassEditor() const { return FClassEditor; }
    TQuarvoLabel* LabMessage() const { return FLabMessage; }
    TQuarvoLabel* LBStartQuery() const { return FLBStartQuery; }
    TQuarvoCaptionPanel* CaptionPanel() const { return FCaptionPanel; }
    TQuarvoPanel* PNMapPreview() const { return FPNMapPreview; }
    TQuarvoPanel* PNLayerPreview() const { return FPNLayerPreview; }
    // The layer-description preview under the layer mask; made with the window.
    TLayerPreviewCxGrid* LayerPreviewGrid() const { return FLayerPreviewGrid; }
    TQuarvoPreviewSplitter* BottomPreviewSplitter() const { return FBottomPreviewSplitter; }
    // The note of skipped objects while it is shown; none otherwise.
    QFrame* BalloonHint() const { return FBalloonHint; }
    QString BalloonHintText() const;
    QStatusBar* MethodStatusBar() const { return FStatusBar; }
    QString StatusPanelText(int AIndex) const;
    quint32 QueryCount() const { return FQueryCount; }
    quint32 QueryCountLoaded() const { return FQueryCountLoaded; }
    bool StartFromQuery() const { return FStartFromQuery; }
    // The tool button of the tag; none for an unknown tag.
    TQuarvoToolButton* ToolButton(int ATag) const { return FToolButtons.value(ATag); }

    QString EditFontName() const { return FFontName; }
    int EditFontSize() const { return FFontSize; }
    bool EditFontBold() const { return FFontBold; }

protected:
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // Closed into the keep: what the destruction does (the options written, the registration's events unbound, the
    // object, the node information and the object-data service freed), but the mask editors of site-object tables
    // stay, emptied, for the next opening (CreateMaskEditor); the map preview goes.
    void CloseKeptMethodForm() override;
    // Opened from the keep as a new window: every field and control at its start value, the form at its designed
    // size, then the creation's steps (InitMethodForm and the texts). When the interface or data-input language
    // changed while it was closed, the kept mask editors are freed and the window's controls localised; when the
    // unit system changed, the kept mask editors are freed.
    void ReopenKeptMethodForm() override;

private:
    // ---- editing (TBAS_EDITOR_Edit.cpp)
    // The views hold validation messages (the grids', the mask editor's, invalid frames); with AShow they show
    // them. A read-only view holds none.
    bool ViewsHaveValidationMessages(bool AShow);
    // Posts the views, tears them down, saves and builds them again on the same record. False when the save was
    // refused. An error of the write passes on after the views are back.
    bool Edit_SaveKeepPosition(int ASaveOptions);
    // The save routine on the edited object: formulas, the end-depth check, then only with changed tables the
    // questions, the write, code 4. False when the save was refused.
    bool Edit_SaveObject(int ASaveOptions);
    bool Edit_SaveObject(TQClass_QuarvoEditObject& AObject, int ASaveOptions);
    void AddObjectToQueryNode(TQClass_QuarvoEditObject& AObject);
    // The views take the current edit mode.
    void ApplyEditMode();
    // Ends the defaults editing when it runs (with its question 2680).
    void EndEditDefaults();
    // The mask editor's own record operations (insert, duplicate, delete) are at hand.

    void BuildForm();
    // The steps of the destruction that the user and the other windows see, after the views are down.
    void ReleaseForClose();
    // The fields and controls that a kept window set while it was open back at their start values.
    void ResetForOpening();
    TQuarvoToolButton* AddToolButton(TQuarvoToolbar* ABar, const QString& AName, int ATag, bool ACheckable = false);
    void ShowNodeMessage(const QString& AText);
    void ShowBalloonHint(const QString& AText);
    // The class editor's frames localised in the data-input language.
    void LocalizeClassEditorFrames();
    void SetEditorTypeButtons();
    void SetToolHints();
    void ShowToolButtons();
    void ShowPreviewPanels();
    void BuildEditorView(bool AAfterMaskChoice);
    // Tools, hints, previews, status and texts after building a view, also when building raised.
    void FinishEditorView();
    void CreateMaskEditor(TTITEdType AEdType, const QString& ATableDescriptor, TQClass_Mask* AMask);
    // FGenDataGrid for the parent PNGenDataGrid, else FObjectGrid in the edit area.
    void CreateObjectGrid(TQClass_Table* ATable, QWidget* AParent);
    // The property-frame panel on the table's class data; only when the object has that table.
    void CreateClassEditor(const QString& ATableDescriptor);
    void CreateMapPreview();
    bool LayerTitleDataShown() const;
    // In the mask of the well's general data the shown version is the INTV of the mask's current record; called
    // after the mask moved, inserted, deleted or duplicated a record.
    void FollowWellVersion();
    // The data structure the current kind uses, whose option 4 makes the view read-only.
    TQClass_TableStructure* ViewTableStructure() const;
    bool ViewWritable() const;
    // The data-sequence register table (type 10) does not have the option.
    bool DataSequenceRegisterFree(int AOption) const;
    TQClass_TableStructure* ObjectTypeStructure(int ATableType) const;
    TQClass_TableStructure* ObjectTypeStructure(const QString& ADescriptor) const;
    // Two blanks and the long name, the read-only note, and the project's name and id when there is a project.
    QString ObjectDescription(TQClass_QuarvoObject& AObject) const;
    void WatchChildren(QObject* AObject);

    // node, database, project
    TQOM_Elementar* FCurrentQOMClass = nullptr;
    TQClass_Database* FDatabase = nullptr;
    TQClass_DatabaseProject* FDatabaseProject = nullptr;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;
    std::unique_ptr<TQClass_QuarvoEditObject> FQuarvoObject;
    std::unique_ptr<TQClass_QuarvoEditObject> FDefaultQuarvoObject;
    std::unique_ptr<TQClass_DataEditNodeInfo> FDataEditNodeInfo;
    std::unique_ptr<TQClass_Table> FSummaryGenDataTable;
    TQClass_Mask* FSummaryGenDataMask = nullptr;
    quint32 FQueryCount = 0;
    quint32 FQueryCountLoaded = 0;
    bool FStartFromQuery = false;
    TValidQOMClass FValidQOMClass = TValidQOMClass::validgc_NoValidClass;
    // The object made for a general-data row being inserted (owned by the objects cache).
    TQClass_QuarvoEditObject* FNewQuarvoObject = nullptr;
    bool FInSetPreviewRecord = false;
    bool FInSetEditRecord = false;
    bool FInSetupDataSeqNames = false;
    bool FInChangeEditorType = false;
    bool FInEditMode = false;
    // The sub-view buttons of layers (title data, main layers) and pumping tests (title data).
    bool FSVZTitleDown = true;
    bool FSVZMainDown = true;
    bool FHNMTitleDown = true;
    // The data-sequence type choice is sndlt_dp / sndlt_pcpt.
    bool FDataSeqTypeDP = false;
    bool FDataSeqTypePCPT = false;
    bool FInvalidOstrelConfigFile = false;
    bool FInvalidUGLConfigFile = false;
    TObjectEditorType FCurrentEditorType = TObjectEditorType::GenData_Editor;
    int FWell_DetailEditorType = 0;
    QString FWell_PiezometerINVID;
    int FWell_LastPiezometer = 0;
    int FWell_CurrentVersion = -1;
    QString FDataSeq_LastDescriptor;
    // The data-sequence panel.
    TQuarvoCxTreeList* FDataSequenceTreeList = nullptr;
    QWidget* FSNDPanelChoose = nullptr;
    QWidget* FSNDPanelCaption = nullptr;
    QWidget* FSNDPanelExtendedButtons = nullptr;
    QWidget* FSNDPanelSndNames = nullptr;
    QWidget* FSNDPanelMainButtons = nullptr;
    QWidget* FSNDPanelAutoDepth = nullptr;
    QRadioButton* FSNDRB_PCPT = nullptr;
    QRadioButton* FSNDRB_DP = nullptr;
    QRadioButton* FSNDRB_USER = nullptr;
    QCheckBox* FCBAutoTiefe = nullptr;
    TQuarvoSpinEdit* FRETiefe = nullptr;
    void BuildDataSeqPanel();
    int FLayers_CurrentLayerID = -1;
    int FLayers_CurrentVersion = -1;
    int FLayers_LastMainLayer = -1;
    int FPumping_CurrentVersion = -1;

    // The interface and data-input languages when the window went into the keep.
    std::pair<TResourceLanguage, TResourceLanguage> FKeptLanguages{};
    // The unit system then.
    QString FKeptUnitSystem;

    // options
    QString FFontName;
    int FFontSize = 10;
    bool FFontBold = true;
    int FEditDimension = 0;

    // views (children of the form)
    TQuarvoMaskEditor* FMaskEditor = nullptr;
    // Mask editors of site-object tables that ReleaseViews took down, hidden and emptied: the next object's view
    // of the same kind, table and mask refills one instead of building its controls again (CreateMaskEditor).
    std::vector<TQuarvoMaskEditor*> FKeptMaskEditors;
    TQuarvoCxGrid* FGenDataGrid = nullptr;
    TQuarvoCxGrid* FObjectGrid = nullptr;
    TQuarvoClassEditPanel* FClassEditor = nullptr;
    QString FClassEditTable;
    std::unique_ptr<IQuarvoGeometrieEditorPanel> FMapPreview;
    TQuarvoCxViewSettingsController2* FObjectGridViewSettings = nullptr;
    TQuarvoCxViewSettingsController2* FGenDataGridViewSettings = nullptr;

    // form
    TQuarvoCaptionPanel* FCaptionPanel = nullptr;
    QWidget* FControlBar1 = nullptr;
    QWidget* FControlBar2 = nullptr;
    TQuarvoToolbar* FToolBar_Main = nullptr;
    TQuarvoToolbar* FToolBar_WellDesign = nullptr;
    TQuarvoToolbar* FToolbar_Layers = nullptr;
    TQuarvoToolbar* FToolbar_PumpingTest = nullptr;
    TQuarvoToolbar* FToolbar_Tools = nullptr;
    QWidget* FSNDPanel = nullptr;
    // The depth-step label of the data-sequence panel.
    QLabel* FLBAutoTiefe = nullptr;
    QWidget* FScrollWinComponentBorder = nullptr;
    QScrollArea* FEditScroll = nullptr;
    QWidget* FSingleObjectEditArea = nullptr;
    TQuarvoLabel* FLabMessage = nullptr;
    TQuarvoLabel* FLBStartQuery = nullptr;
    TQuarvoPanel* FPNGenDataGrid = nullptr;
    TQuarvoPanel* FPNLayerPreview = nullptr;
    TLayerPreviewCxGrid* FLayerPreviewGrid = nullptr;
    TQuarvoPanel* FPNMapPreview = nullptr;
    // The bar above the shown preview panel, by which the user makes it higher or lower.
    TQuarvoPreviewSplitter* FBottomPreviewSplitter = nullptr;
    QStatusBar* FStatusBar = nullptr;
    QLabel* FStatusPanels[2] = {nullptr, nullptr};
    QFrame* FBalloonHint = nullptr;
    QTimer* FBalloonTimer = nullptr;
    QMenu* FPUM_Syntax = nullptr;
    ::QAction* FCmdErrorUnderline = nullptr;
    ::QAction* FCmdErrorChar = nullptr;
    QHash<int, TQuarvoToolButton*> FToolButtons;
    QHash<int, TQuarvoToolButton*> FEditorButtons;
    // the well view's piezometer tabs and the state of TBtn_ASBFi
    QTabBar* FPiezometerTabSet = nullptr;
    // The tab whose piezometer the grid shows; set from code, the tab asks no change.
    int FWell_PiezometerShown = 0;
    bool FInSetPiezometerTab = false;
    void SetPiezometerTab(int AIndex);
    bool FWell_FilterEnabled = false;
};

} // namespace quarvo
