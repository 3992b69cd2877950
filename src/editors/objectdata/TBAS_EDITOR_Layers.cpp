// The object data editor's views of more than one table: the well construction with its detail tables and the nine
// piezometers, chosen by the buttons of the well tool bar, and the switch buttons of the layer and pumping-test
// tool bars. What a switch shows is chosen here; the view itself is built by the editor's view code.
#include "editors/objectdata/TBAS_EDITOR.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QBoxLayout>
#include <QTabBar>

namespace quarvo {

namespace {

// A database with its own definitions goes before the global ones. The global pointer is returned
// untested, so the result can be null and callers have to check it.
TQClass_ObjectTypeDefinitions* WellDefinitions(const TQClass_Database* ADatabase) {
    if (ADatabase && ADatabase->ObjectTypeDefinitions()) return ADatabase->ObjectTypeDefinitions();
    return QuarvoObjectTypeDefinitions;
}

// The detail buttons of the well tool bar: tag and the table type it shows.
constexpr std::pair<int, int> WellDetailButtons[] = {{160, 3}, {161, 4}, {162, 15}, {163, 5},
                                                     {164, 6}, {165, 8}, {166, 7}};

} // namespace

// Keeps a type that has a detail view and replaces anything else with a start view. A stored 0,
// for example, becomes 3 for a well with versions and 4 for one without.
int WellDetailEditorType(int AType, bool AHasVersions) {
    switch (AType) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 15:
        return AType;
    default:
        return AHasVersions ? 3 : 4;
    }
}

// Gives the table type that holds the same details per version, or 0 when there is none. Types 3
// to 8 lie 23 below their partner (3 gives 26, 8 gives 31), but 15 gives 32, so the pairs cannot
// be computed with a fixed offset.
int WellVersionTableType(int AType) {
    switch (AType) {
    case 3:
        return 26;
    case 4:
        return 27;
    case 15:
        return 32;
    case 5:
        return 28;
    case 6:
        return 29;
    case 8:
        return 31;
    case 7:
        return 30;
    default:
        return 0;
    }
}

// Returns 98 for a piezometer with data and 0 for one without. Two or more records count as data
// without a look at their values; a single record may be blank, so its fields are searched. A
// missing table, record or field list gives 0.
int PiezometerTabImageIndex(const TQClass_Table* ATable) {
    if (!ATable) return 0;
    const int Count = ATable->RecordCount();
    if (Count > 1) return 98;
    if (Count == 0) return 0;
    const TQClass_Record* Record = ATable->GetRecord(0);
    const TQClass_FieldDefs* Fields = ATable->TableStructure() ? ATable->TableStructure()->GetFieldDefs() : nullptr;
    if (!Record || !Fields) return 0;
    // One non-empty field is enough. A lone record whose fields are all empty falls through to 0,
    // so its tab gets no image.
    for (int i = 0; i < Fields->Count(); ++i)
        if (!Record->GetValue(i).isEmpty()) return 98;
    return 0;
}

// ---- the tool bars

void TBAS_EDITOR::BuildSubViewButtons() {
    struct TDef {
        TQuarvoToolbar* Bar;
        const char* Name;
        int Tag;
        const char* Icon;
    };
    // The tags are the link to the rest of the editor: hints, checked state and visibility are all
    // set by looking a button up by its tag, so a tag changed here must be changed there too.
    const TDef Defs[] = {
        {FToolBar_WellDesign, "TBtn_ASBStm", 160, "document-properties"},
        {FToolBar_WellDesign, "TBtn_ASBBl", 161, "quarvo-borehole"},
        {FToolBar_WellDesign, "TBtn_ASBSp", 162, "weather-showers"},
        {FToolBar_WellDesign, "TBtn_ASBVf", 163, "format-fill-color"},
        {FToolBar_WellDesign, "TBtn_ASBRo", 164, "view-list-details"},
        {FToolBar_WellDesign, "TBtn_ASBFi", 165, "view-filter"},
        {FToolBar_WellDesign, "TBtn_ASBSe", 166, "emblem-important"},
        {FToolBar_WellDesign, "TBtn_ASBGet", 167, "edit-paste"},
        {FToolbar_Layers, "TBtn_SVZTIT", 169, "document-properties"},
        {FToolbar_Layers, "TBtn_SVZDAT", 170, "format-list-unordered"},
        {FToolbar_Layers, "TBtn_SVZMain", 171, "format-list-unordered"},
        {FToolbar_Layers, "TBtn_SVZSub", 172, "format-indent-more"},
        {FToolbar_PumpingTest, "TBtn_HNMTIT", 173, "document-properties"},
        {FToolbar_PumpingTest, "TBtn_HNMSUB", 174, "view-statistics"},
    };
    // Tag 167 is the one button passed false here. It stands for a command rather than a view, and
    // SetWellDetailButtons sets its visibility but no checked state.
    for (const TDef& Def : Defs)
        AddToolButton(Def.Bar, QLatin1String(Def.Name), Def.Tag, Def.Tag != 167)
            ->setIcon(QIcon::fromTheme(QLatin1String(Def.Icon)));
    // The filter button starts disabled and is enabled by Well_CheckPiezometer once the record at
    // hand is a measuring point.
    ToolButton(165)->setEnabled(false);
    FPiezometerTabSet = new QTabBar(FScrollWinComponentBorder);
    FPiezometerTabSet->setObjectName(QStringLiteral("PiezometerTabSet"));
    FPiezometerTabSet->setShape(QTabBar::RoundedSouth);
    FPiezometerTabSet->setContentsMargins(3, 0, 3, 3);
    // The labels run from 1 to 9 but the indexes from 0 to 8, so the tab labelled 3 is index 2. Qt
    // makes the first added tab current and emits currentChanged for it, which is why the signal
    // is connected only after the tabs exist.
    for (int i = 1; i <= 9; ++i) FPiezometerTabSet->addTab(QString::number(i));
    FPiezometerTabSet->hide();
    // The cast is unchecked: the border widget must already have a box layout when this runs.
    static_cast<QBoxLayout*>(FScrollWinComponentBorder->layout())->addWidget(FPiezometerTabSet);
    // a tab chosen by the user (by mouse or keyboard) asks the change; a refused change puts the tab back
    connect(FPiezometerTabSet, &QTabBar::currentChanged, this, [this](int AIndex) {
        // currentChanged is also emitted when code moves the tab. The flag set in SetPiezometerTab
        // keeps such moves from being handled as a user's choice and rebuilding the grid again.
        if (!FInSetPiezometerTab) GuardedCall([&] { Well_PiezometerTabSetChange(AIndex); });
    });
}

// Several texts depend on the current object type and on whether its wells have versions, so the
// hints have to be set again when the type changes.
void TBAS_EDITOR::SetSubViewHints() {
    const bool Sep3 = CurrentObjectType().compare(QLatin1String("ABDBSEP3"), Qt::CaseInsensitive) == 0;
    const TQClass_ObjectTypeDefinitions* Defs = WellDefinitions(FDatabase);
    const bool Versions = Defs && Defs->Well_HasVersions(CurrentObjectType());
    // Button 160 takes text 2308 with versions and 2598 without. Buttons 171 and 172 have their
    // own wording for ABDBSEP3, which is compared without regard to case.
    const std::pair<int, int> Hints[] = {{160, Versions ? 2308 : 2598}, {161, 2166}, {162, 2261}, {163, 2167},
                                         {164, 2168},  {165, 2169}, {166, 2170}, {167, 3282},
                                         {169, 2308},  {170, 2155}, {171, Sep3 ? 2659 : 2297},
                                         {172, Sep3 ? 2660 : 2298}, {173, 2763}, {174, 2764}};
    for (const auto& [Tag, Text] : Hints)
        if (TQuarvoToolButton* Button = ToolButton(Tag)) Button->setToolTip(GetText(quint16(Text)));
}

void TBAS_EDITOR::SetWellDetailButtons() {
    for (const auto& [Tag, Type] : WellDetailButtons)
        if (TQuarvoToolButton* Button = ToolButton(Tag)) {
            Button->setChecked(Type == FWell_DetailEditorType);
            // A button is shown if the object type has either the plain table or its version
            // table. With only type 29 present, for example, button 164 still appears, because 29
            // is the partner of 6.
            Button->setVisible(ObjectTypeHasTableType(Type) || ObjectTypeHasTableType(WellVersionTableType(Type)));
        }
    const TQClass_ObjectTypeDefinitions* Defs = WellDefinitions(FDatabase);
    // Shown only for wells without versions. Missing definitions count as no versions here, so the
    // button is then visible.
    ToolButton(167)->setVisible(!(Defs && Defs->Well_HasVersions(CurrentObjectType())));
}

// ---- the well view

void TBAS_EDITOR::BuildWellEditorView() {
    // The steps build on each other: first the detail type, then its table, then the version, and
    // last the mask or grid. Each early return leaves without creating a view, though the type and
    // the last used table may already have changed.
    TQClass_InputMaskRegistration* Reg = QuarvoInputMaskRegistration;
    const TQClass_ObjectTypeDefinitions* Defs = WellDefinitions(FDatabase);
    if (!FQuarvoObject || !Reg) return;
    const bool Versions = Defs && Defs->Well_HasVersions(FQuarvoObject->ObjectDescriptor());
    // The stored type may stem from another object, so it is brought to a type with a view before
    // a table is looked up for it.
    FWell_DetailEditorType = WellDetailEditorType(FWell_DetailEditorType, Versions);
    Reg->LastUsedWellTable = FQuarvoObject->TABLES_FindDataStructureDesc(FWell_DetailEditorType);
    // If the object has no table of the wanted type, its well design table is taken instead. The
    // descriptor is kept in the shared registration, where Action_WellDetail later finds the table
    // to clear of an empty last record.
    if (Reg->LastUsedWellTable.isEmpty()) Reg->LastUsedWellTable = FQuarvoObject->WELL_FindWellDesignTableDesc();
    if (Reg->LastUsedWellTable.isEmpty()) return;
    if (FWell_DetailEditorType == 6) {
        if (!FQuarvoObject->TABLES_TableNeeded(Reg->LastUsedWellTable)) return;
        // The piezometers are shown from a set of temporary tables, one per tab, and not from the
        // type 6 table itself. That table must be available first, or the method has already
        // returned.
        FQuarvoObject->TTABS_CreateTempTableSet(TCategorieTableType::CatT_Piezometer);
        // the first piezometer, or during a save the one shown before it
        const int Tab = qBound(0, FWell_LastPiezometer, 8);
        if (TQClass_Table* Piezometer = FQuarvoObject->TTABS_TempTablesAt(TCategorieTableType::CatT_Piezometer, Tab))
            CreateObjectGrid(Piezometer, FScrollWinComponentBorder);
        // The tab is set under the guard flag, so this does not start another change. The images
        // come after the grid, because Well_PiezometerTabSetGetImageIndex answers 0 as long as
        // there is no grid.
        SetPiezometerTab(Tab);
        UpdatePiezometerTabImages();
        return;
    }
    TQClass_Table* Table = FQuarvoObject->TABLES_TableNeeded(Reg->LastUsedWellTable);
    if (!Table) return;
    // The table found decides the type from here on, since the fallback above may have given
    // another one than was asked for.
    if (const TQClass_TableStructure* Structure = Table->TableStructure(); Structure && Structure->GetDescription())
        FWell_DetailEditorType = Structure->GetDescription()->Tab_Type();
    if (Versions && FWell_DetailEditorType != 8) {
        // -1 means that no version has been chosen yet. If the first version also comes back
        // negative, the qMax below turns it into 0.
        if (FWell_CurrentVersion == -1)
            FWell_CurrentVersion = FQuarvoObject->CATTABS_GetFirstVersion(TCategorieTableType::CatT_SaveWellDesign);
        int RecordIndex = 0;
        FQuarvoObject->CATTABS_VersionNeeded(TCategorieTableType::CatT_SaveWellDesign, qMax(0, FWell_CurrentVersion),
                                             RecordIndex);
        // The table is fetched again once the version has been prepared, so that the view does not
        // rest on the pointer taken before that step.
        Table = FQuarvoObject->TABLES_TableNeeded(Reg->LastUsedWellTable);
        if (!Table) return;
    } else if (!Versions && FWell_DetailEditorType == 3 && Table->RecordCount() == 0) {
        // The general data are edited in a mask, which needs a record to show. An object without
        // one gets a blank record here; leaving the view outside edit mode calls for an empty last
        // record to be deleted.
        Table->AppendRecord();
    }
    // the filter details of a well without versions (8) or of a version (31)
    const bool Filter = FWell_DetailEditorType == 8 || FWell_DetailEditorType == 31;
    // General data and filter details show one record at a time in a mask; the remaining types are
    // listed in a grid at the end.
    if (FWell_DetailEditorType == 3 || Filter) {
        const bool General = FWell_DetailEditorType == 3;
        TQClass_Mask* Mask = Reg->LoadQuarvoEditMask(
            General ? FQuarvoObject->WELL_GetStmTabDesc() : FQuarvoObject->WELL_GetFILTabDesc(),
            General ? TQuarvoMaskType::qmaskt_GeneralDataWellDesign : TQuarvoMaskType::qmaskt_FilterData,
            TMaskSelectionOptions{TMaskSelectionOption::mslop_AllowDialog});
        if (!Mask) return;
        CreateMaskEditor(General ? TTITEdType::MSKEdWellGeneralData : TTITEdType::MSKEdPiezometer,
                         Reg->LastUsedWellTable, Mask);
        int Index = 0;
        // opened at a measuring point, the filter details start on its record
        if (!General && FWell_PiezometerINVID.isEmpty())
            if (const auto* Point = dynamic_cast<const TQOMDB_MesPoint*>(FCurrentQOMClass))
                FWell_PiezometerINVID = Point->INV_ID();
        // General data start at the record whose INTV equals the current version, filter details
        // at the piezometer remembered by its INV id. Without a remembered id the index stays 0,
        // and a negative search result is raised to 0, so the first record is shown.
        if (General)
            Table->FindRecordByInteger(FWell_CurrentVersion, QStringLiteral("INTV"), Index);
        else if (!FWell_PiezometerINVID.isEmpty())
            Table->FindRecordByINVID(FWell_PiezometerINVID, Index);
        FMaskEditor->SetCurrentRecordIndex(qMax(0, Index));
        FMaskEditor->ShowData(false);
        return;
    }
    CreateObjectGrid(Table, FScrollWinComponentBorder);
}

// Switches the well view to another detail table. Requests are dropped while an action is visible,
// when the type is already shown, or when the object type has neither the plain nor the version
// table.
void TBAS_EDITOR::Action_WellDetail(int AType) {
    if ((QAction && QAction->Visible()) || !FQuarvoObject || AType == FWell_DetailEditorType) return;
    if (!ObjectTypeHasTableType(AType) && !ObjectTypeHasTableType(WellVersionTableType(AType))) return;
    if (ViewsHaveValidationMessages(true)) {
        // The click may already have changed the button's state, so a refused switch sets the
        // buttons back to the view that is still shown.
        SetWellDetailButtons();
        return;
    }
    // Input has to be posted, or the unused blank record removed, before the views are released.
    // The new type is stored after that and read when the next view is built.
    if (FInEditMode)
        QOMEvent_PostDataEdit();
    else if (QuarvoInputMaskRegistration)
        FQuarvoObject->TABLES_DeleteLastEmptyRecord(QuarvoInputMaskRegistration->LastUsedWellTable, -1);
    ReleaseViews();
    FWell_DetailEditorType = AType;
    ShowEditorView(false);
}

void TBAS_EDITOR::UpdatePiezometerTabImages() {
    for (int i = 0; i < FPiezometerTabSet->count(); ++i) {
        const int Image = Well_PiezometerTabSetGetImageIndex(i);
        // Image 0 means no picture, and the empty icon then clears one left from an earlier state.
        FPiezometerTabSet->setTabIcon(i, Image && GLOBAL_Images ? GLOBAL_Images->VIL_PropertyImages_Classic.value(Image)
                                                                : QIcon());
    }
}

// Gives an image only while the piezometer view with its grid is shown; in other states the
// temporary tables are not consulted.
int TBAS_EDITOR::Well_PiezometerTabSetGetImageIndex(int AIndex) const {
    if (ReadyEditorType() != TObjectEditorType::Well_Editor || FWell_DetailEditorType != 6 || !FObjectGrid ||
        !FQuarvoObject)
        return 0;
    return PiezometerTabImageIndex(FQuarvoObject->TTABS_TempTablesAt(TCategorieTableType::CatT_Piezometer, AIndex));
}

// Moves the tab without triggering a change and remembers it as the one shown, which is where a
// refused change returns to.
void TBAS_EDITOR::SetPiezometerTab(int AIndex) {
    const ScopedValue Setting(FInSetPiezometerTab, true);
    FPiezometerTabSet->setCurrentIndex(AIndex);
    FWell_PiezometerShown = AIndex;
}

// Returns false when the change is refused: for an index outside 0 to 8, without an object, or
// while validation messages are open. The tab bar has already moved by then, so it is put back.
bool TBAS_EDITOR::Well_PiezometerTabSetChange(int AIndex) {
    if (AIndex < 0 || AIndex > 8 || !FQuarvoObject || ViewsHaveValidationMessages(true)) {
        SetPiezometerTab(FWell_PiezometerShown);
        return false;
    }
    // only the grid changes: the piezometer of the tab in a new grid
    if (FObjectGrid) {
        // The input belongs to the piezometer being left and must be posted while its grid still
        // exists.
        FObjectGrid->PostDataEdit();
        ReleaseObjectGrid();
        if (TQClass_Table* Piezometer = FQuarvoObject->TTABS_TempTablesAt(TCategorieTableType::CatT_Piezometer, AIndex))
            CreateObjectGrid(Piezometer, FScrollWinComponentBorder);
        // A new grid does not start in edit mode by itself, so editing is resumed if the editor is
        // visible and was in that mode.
        if (FObjectGrid && isVisible() && FInEditMode) FObjectGrid->BeginDataEdit();
    }
    // Needed even though a clicked tab is already current: it records the new tab as shown, and it
    // moves the bar when the change was asked by code.
    SetPiezometerTab(AIndex);
    UpdatePiezometerTabImages();
    SetControlStatus();
    SetControlText();
    return true;
}

// Decides from the given record whether the filter details can be opened. It acts only in the
// piezometer view and otherwise leaves button and fields as they are.
void TBAS_EDITOR::Well_CheckPiezometer(TQClass_Table* ATable, TQClass_Record* ARecord) {
    if (ReadyEditorType() != TObjectEditorType::Well_Editor || FWell_DetailEditorType != 6 || !ATable || !ARecord ||
        !FQuarvoObject)
        return;
    const QString Code = ARecord->GetValue(QStringLiteral("ELCODE"));
    bool Point = false;
    if (!Code.isEmpty() && ATable->TableStructure() && QuarvoDictionaryRegistration) {
        // Whether a code means a measuring point depends on the dictionary assigned to the ELCODE
        // field, so a field without a dictionary leaves the filter disabled.
        const QString Dictionary =
            ATable->TableStructure()->GetFieldDefs()->GetFieldDictionaryDesc(QStringLiteral("ELCODE"));
        Point = !Dictionary.isEmpty() && QuarvoDictionaryRegistration->CODEIsMeasurementPointCode(Code, Dictionary);
    }
    FWell_FilterEnabled = Point;
    // The id is looked up only for a measuring point and later selects the start record when
    // BuildWellEditorView opens the filter mask.
    if (Point) FQuarvoObject->TABLES_GetInvIdByRecId(6, ARecord->RecordID, FWell_PiezometerINVID);
    if (TQuarvoToolButton* Filter = ToolButton(165)) Filter->setEnabled(Point);
}

// ---- the layer view

void TBAS_EDITOR::BuildLayerEditorView() {
    TQClass_InputMaskRegistration* Reg = QuarvoInputMaskRegistration;
    const TQClass_ObjectTypeDefinitions* Defs = WellDefinitions(FDatabase);
    if (!FQuarvoObject || !Reg || !Defs) return;
    // The table used last may not suit this object, so the object is asked for the descriptor to
    // use, and the answer replaces the shared one.
    Reg->LastUsedLayerTable = FQuarvoObject->LAYERS_FindTableDesc(Reg->LastUsedLayerTable);
    const TQClass_TableStructure* Structure = ObjectTypeStructure(Reg->LastUsedLayerTable);
    const int Type = Structure && Structure->GetDescription() ? Structure->GetDescription()->Tab_Type() : 0;
    TQClass_Table* Table = nullptr;
    int VersionIndex = 0;
    QString Descriptor = Reg->LastUsedLayerTable;
    // Type 2 has no versions and is fetched directly, leaving the version index at 0. Type 19
    // needs its version prepared first, and that table's own descriptor is used for the mask.
    // Other types give no table and so no view.
    if (Type == 2) {
        Table = FQuarvoObject->TABLES_TableNeeded(Reg->LastUsedLayerTable);
    } else if (Type == 19) {
        Table = FQuarvoObject->EDIT_PrepareVersion(TCategorieTableType::CatT_LayerDescription, FLayers_CurrentVersion,
                                                   VersionIndex);
        if (Table) Descriptor = Table->TableDescriptor();
    }
    if (!Table) return;
    // The layer table is prepared even when only the title data are shown, because preparing the
    // version yields the index of the title record to display.
    if (LayerTitleDataShown()) {
        const QString Title = FQuarvoObject->TABLES_FindDataStructureDesc(18);
        TQClass_Mask* Mask = Title.isEmpty() ? nullptr
                                             : Reg->LoadQuarvoEditMask(Title, TQuarvoMaskType::qmaskt_GeneralDataLayerData,
                                                                       TMaskSelectionOptions{TMaskSelectionOption::mslop_AllowDialog});
        if (!Mask) return;
        FQuarvoObject->TABLES_TableNeeded(Title);
        CreateMaskEditor(TTITEdType::MSKEdLayerGeneralData, Title, Mask);
        FMaskEditor->SetCurrentRecordIndex(VersionIndex);
        FMaskEditor->ShowData(false);
        return;
    }
    switch (LayerViewKind()) {
    case 2:
        // a ground description is edited only with its configuration
        if (QuarvoUGLConfigs && QuarvoUGLConfigs->FindUGL(Reg->LastUsedLayerTable))
            CreateClassEditor(Reg->LastUsedLayerTable);
        return;
    case 1:
        CreateObjectGrid(Table, FScrollWinComponentBorder);
        return;
    default:
        break;
    }
    // A layer id of 0 or more means the sub-layers of that layer are shown; -1 means the main
    // layers. The mask type follows from this.
    const bool Sub = FLayers_CurrentLayerID >= 0;
    TQClass_Mask* Mask = Reg->LoadQuarvoEditMask(
        Reg->LastUsedLayerTable, Sub ? TQuarvoMaskType::qmaskt_SubLayerData : TQuarvoMaskType::qmaskt_LayerData,
        TMaskSelectionOptions{TMaskSelectionOption::mslop_AllowDialog});
    if (!Mask) return;
    FLayerPreviewGrid->InitializeGraphic(FQuarvoObject.get(), Reg->LastUsedLayerTable);
    CreateMaskEditor(TTITEdType::MSKEdLayers, Descriptor, Mask);
    // The layer id has to be set before SetLayerRecord is called, so that the record is sought
    // among the layers of the right level.
    FMaskEditor->ActLayerID = FLayers_CurrentLayerID;
    // the first layer of an object without layers is made as it is shown, so that what is typed has its record;
    // left untyped it goes with the view (ReleaseViews)
    FMaskEditor->SetLayerRecord(0, false);
}

// Each pair of buttons is driven by one flag, so exactly one of the two is checked. The actions
// also call this after a refusal, to undo the state a click left behind.
void TBAS_EDITOR::SetLayerButtons() {
    ToolButton(169)->setChecked(FSVZTitleDown);
    ToolButton(170)->setChecked(!FSVZTitleDown);
    ToolButton(171)->setChecked(FSVZMainDown);
    ToolButton(172)->setChecked(!FSVZMainDown);
    ToolButton(173)->setChecked(FHNMTitleDown);
    ToolButton(174)->setChecked(!FHNMTitleDown);
    ToolButton(169)->setVisible(ObjectTypeHasTableType(18));
    ToolButton(170)->setVisible(ObjectTypeHasTableType(19));
    const TQClass_ObjectTypeDefinitions* Defs = WellDefinitions(FDatabase);
    const QString Table = QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LastUsedLayerTable : QString();
    // The main and sub-layer buttons need a table with layer components and the mask view (kind
    // 0); the grid and the class editor have no such switch.
    const bool Components = Defs && Defs->ObjectType_HasLayerComponents(CurrentObjectType(), Table) &&
                            LayerViewKind() == 0 && (ObjectTypeHasTableType(2) || ObjectTypeHasTableType(19));
    ToolButton(171)->setVisible(Components);
    ToolButton(172)->setVisible(Components);
}

void TBAS_EDITOR::Action_LayerTitleData(bool ATitle) {
    if ((QAction && QAction->Visible()) || ATitle == FSVZTitleDown) {
        SetLayerButtons();
        return;
    }
    if (!CanChangeNode(true)) {
        SetLayerButtons();
        return;
    }
    if (FInEditMode) QOMEvent_PostDataEdit();
    FSVZTitleDown = ATitle;
    // Going back to the layer data starts at the main layers, whichever sub-layers were open
    // before. These fields must be set before the view is built, which reads them.
    if (!ATitle) {
        FSVZMainDown = true;
        FLayers_CurrentLayerID = -1;
    }
    ReleaseViews();
    ShowEditorView(false);
    SetLayerButtons();
}

// Switches between main layers and the sub-layers of the current one. With FSVZMainDown true, a
// call with ASub false asks for what is already shown, and only the buttons are reset.
void TBAS_EDITOR::Action_SubLayers(bool ASub, int ASubIndex) {
    const auto PutBack = [this] { SetLayerButtons(); };
    if ((QAction && QAction->Visible()) || !FMaskEditor || !FMaskEditor->EditTableStructure() || !FQuarvoObject ||
        ASub == !FSVZMainDown) {
        PutBack();
        return;
    }
    if (ViewsHaveValidationMessages(true)) {
        PutBack();
        return;
    }
    const QString Descriptor = FMaskEditor->CurrentTableDescriptor();
    int LayerID = -1;
    const TQClass_TableStructure* Structure = FMaskEditor->EditTableStructure();
    if (!Structure->GetDescription() || !Structure->GetDescription()->IsLayerDataTableWithComponents()) {
        PutBack();
        return;
    }
    const bool Writable = !Structure->HasTableOption(4);
    if (ASub) {
        TQClass_Record* Current = FMaskEditor->CurrentRecord();
        if (!Current) {
            PutBack();
            return;
        }
        LayerID = Current->GetValue(Structure->GetDepthLayerIDFld()).toInt();
        const int Subs = FQuarvoObject->TABLES_GetTypeDependedRecordCount(Descriptor, LayerID);
        // Without sub-layers there is something to show only if one can be made, which takes edit
        // mode and a table without option 4. Otherwise the user is told and the main layer stays.
        if ((!Writable || !FInEditMode) && Subs == 0) {
            MsgDlg(GetText(2302), GetText(2298), TMsgDlgType::mtInformation);
            PutBack();
            return;
        }
        // the main layer shown has no values yet, or only those it was made with
        if (FInEditMode && FMaskEditor->DataTable() &&
            (FMaskEditor->DataTable()->RecordEmpty(Current) || FMaskEditor->RecordUntyped(Current))) {
            MsgDlg(GetText(2301), GetText(1635), TMsgDlgType::mtInformation);
            PutBack();
            return;
        }
    }
    int Target = qMax(0, ASubIndex);
    // This must happen while the mask editor still exists, as ReleaseViews follows.
    if (FInEditMode)
        QOMEvent_PostDataEdit();
    else if (!ASub && Writable)
        // an empty sub-layer record the view made outside edit mode goes with it
        FMaskEditor->ReleaseData();
    if (ASub) {
        // The main layer's position is kept for the way back: leaving from index 4 returns to
        // index 4. On that way ASubIndex is not used.
        FLayers_LastMainLayer = FMaskEditor->CurrentRecordIndex();
        FLayers_CurrentLayerID = LayerID;
    } else {
        Target = qMax(0, FLayers_LastMainLayer);
        FLayers_CurrentLayerID = -1;
    }
    FSVZMainDown = !ASub;
    ReleaseViews();
    ShowEditorView(false);
    // The editor is tested again because the old one was released and building the view may have
    // ended without a mask.
    if (FMaskEditor) FMaskEditor->SetLayerRecord(Target, false);
    SetLayerButtons();
    SetControlStatus();
}

void TBAS_EDITOR::Layers_GotoMainLayer(int AIndex) {
    // If the return to the main layers is refused, the layer id stays at 0 or above and the next
    // line stops. The mask editor is read afresh there, since the switch replaces it.
    if (FLayers_CurrentLayerID >= 0) Action_SubLayers(false);
    if (!FMaskEditor || FLayers_CurrentLayerID >= 0 || AIndex == FMaskEditor->CurrentRecordIndex()) return;
    const int Count = FMaskEditor->RecordCount();
    if (Count == 0) return;
    // An index out of range selects the last layer: with 5 layers, both -1 and 7 lead to index 4.
    FMaskEditor->SetCurrentRecordIndex(AIndex < 0 || AIndex > Count - 1 ? Count - 1 : AIndex);
    FMaskEditor->ShowData(false);
}

// ---- the layer table and the copy of the field layers

void TBAS_EDITOR::Action_SelectTable() {
    TQClass_InputMaskRegistration* Reg = QuarvoInputMaskRegistration;
    const TQClass_ObjectTypeDefinitions* Defs = WellDefinitions(FDatabase);
    if ((QAction && QAction->Visible()) || !Reg || !Defs || !FQuarvoObject || !CanChangeNode(true)) return;
    // One dialog serves two editors: the layer editor offers tables of types 2 and 19, any other
    // editor those of type 16.
    const bool Layers = FCurrentEditorType == TObjectEditorType::Layer_Editor;
    TStringList Tables;
    Tables.SetSorted(true);
    TLTO_TabSet Types;
    if (Layers) {
        Types.Include(2);
        Types.Include(19);
    } else {
        Types.Include(16);
    }
    Defs->AddTableNames(CurrentObjectType(), Tables, Types, {TLTO_BuildTableListOption::lbtlo_LocalizeIPName});
    QString Chosen = Layers ? Reg->LastUsedLayerTable : Reg->LastUsed1ToManyTable;
    bool Changed = false;
    // Both a confirmed dialog and a changed choice are needed; otherwise the current view is left
    // untouched.
    if (!ExecuteSelectDescDialog(Tables, Layers ? 2139 : 2300, Chosen, Changed) || !Changed) return;
    if (FInEditMode)
        QOMEvent_PostDataEdit();
    else if (Layers)
        FQuarvoObject->TABLES_DeleteLastEmptyRecord(FMaskEditor ? FMaskEditor->CurrentTableDescriptor()
                                                                : Reg->LastUsedLayerTable,
                                                    FLayers_CurrentLayerID);
    ReleaseViews();
    if (Layers) {
        // The new table opens with its title data and at the main layers, since a layer id from
        // the old table has no meaning in it.
        FSVZMainDown = true;
        FSVZTitleDown = true;
        FLayers_CurrentLayerID = -1;
        Reg->LastUsedLayerTable = Chosen;
    } else {
        Reg->LastUsed1ToManyTable = Chosen;
    }
    ShowEditorView(false);
}

void TBAS_EDITOR::Action_CopyFieldLayers() {
    if ((QAction && QAction->Visible()) || !FQuarvoObject || !CanChangeNode(true)) return;
    if (MsgDlgButtonsRes(4149, 4148, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The views are released before the data under them are replaced, so none of them still shows
    // the old records.
    ReleaseViews();
    try {
        FQuarvoObject->TABLES_AssignDataByFieldName(*FQuarvoObject, QStringLiteral("IBBOFLD"),
                                                    QStringLiteral("IBBOLAB"), nullptr);
    } catch (...) {
        // The view is built again even if the copy fails, so the editor is not left empty; the
        // error is then passed on.
        ShowEditorView(false);
        throw;
    }
    ShowEditorView(false);
}

// ---- the pumping-test view

void TBAS_EDITOR::BuildPumpingTestEditorView() {
    TQClass_InputMaskRegistration* Reg = QuarvoInputMaskRegistration;
    if (!FQuarvoObject || !Reg) return;
    int RecordIndex = 0;
    TQClass_Table* Table =
        FQuarvoObject->EDIT_PrepareVersion(TCategorieTableType::CatT_Pumpingtest, FPumping_CurrentVersion, RecordIndex);
    if (!Table) return;
    // The version is prepared for both views, but its record index matters only for the general
    // data mask; the grid takes the whole table.
    if (!FHNMTitleDown) {
        CreateObjectGrid(Table, FScrollWinComponentBorder);
        return;
    }
    const QString General = FQuarvoObject->TABLES_FindDataStructureDesc(22);
    TQClass_Mask* Mask = General.isEmpty() ? nullptr
                                           : Reg->LoadQuarvoEditMask(General, TQuarvoMaskType::qmaskt_GeneralDataPumpTest,
                                                                     TMaskSelectionOptions{TMaskSelectionOption::mslop_AllowDialog});
    if (!Mask || !FQuarvoObject->TABLES_TableNeeded(General)) return;
    CreateMaskEditor(TTITEdType::MSKEdPumpingtest, General, Mask);
    FMaskEditor->SetCurrentRecordIndex(RecordIndex);
    FMaskEditor->ShowData(false);
}

void TBAS_EDITOR::Action_PumpingTitleData(bool ATitle) {
    // A refused or needless switch ends in SetLayerButtons, which also sets the two buttons of the
    // pumping-test bar.
    if ((QAction && QAction->Visible()) || ATitle == FHNMTitleDown || !CanChangeNode(true)) {
        SetLayerButtons();
        return;
    }
    // As with the layers, input is posted before the flag changes and the views go; the next view
    // is then built from the new flag.
    if (FInEditMode) QOMEvent_PostDataEdit();
    FHNMTitleDown = ATitle;
    ReleaseViews();
    ShowEditorView(false);
    SetLayerButtons();
    SetControlStatus();
}

} // namespace quarvo
