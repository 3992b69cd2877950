// The object data editor's kinds and views: changing the kind, building and tearing down the view of each kind (the
// general-data mask, object grids, the property-frame panel and the query's general-data grid), and which tools are
// shown, enabled and hinted, with the title line and the status bar.
#include "editors/objectdata/TBAS_EDITOR.h"

#include "editors/objectdata/QuarvoLayerPreview.h"

#include "base/QuarvoTexts.h"
#include "base/TDataInputLanguageScope.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_UnitSystems.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "editors/objectdata/IQuarvoGeometrieEditorPanel.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxViewSettingsController.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace quarvo {

namespace {

// Front part of the key under which a grid's view settings are kept; GridViewSettingsName appends
// a table descriptor to it. Settings stored under the old key are no longer found when this text
// changes.
const QString ViewSettingsPrefix = QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:");

// The definitions of the database take precedence over the global ones. The global pointer is
// returned untested and may be null, which is why the callers check the result before they use it.
TQClass_ObjectTypeDefinitions* Definitions(const TQClass_Database* ADatabase) {
    if (ADatabase && ADatabase->ObjectTypeDefinitions()) return ADatabase->ObjectTypeDefinitions();
    return QuarvoObjectTypeDefinitions;
}

// Gives 0 when the table has no structure or the structure has no description, so comparisons with
// a particular type such as 6 or 19 simply fail and callers need no null check.
int TableTypeOf(const TQClass_Table& ATable) {
    const TQClass_TableStructure* Structure = ATable.TableStructure();
    return Structure && Structure->GetDescription() ? Structure->GetDescription()->Tab_Type() : 0;
}

bool SameText(const QString& A, const char* B) {
    return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- queries

TQuarvoCxGrid* TBAS_EDITOR::CurrentGrid() const {
    // The kind decides, not the pointers: the general-data grid is merely hidden while a single
    // object is edited, so FGenDataGrid can be set although another view is on screen. The result
    // is null while the grid of the current kind has not been built.
    return FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor ? FGenDataGrid : FObjectGrid;
}

// The object behind the focused row of the query grid. The row's tag is cast to
// TQClass_QuarvoObject unchecked, and only the step down to the editable class is tested, so
// whatever is put into the tag must be a TQClass_QuarvoObject. No grid, no focused row or an empty
// tag gives null.
TQClass_QuarvoEditObject* TBAS_EDITOR::FocusedGridObject() const {
    if (!FGenDataGrid) return nullptr;
    const TQClass_Record* Row = FGenDataGrid->FocusedQuarvoRecord();
    return Row ? dynamic_cast<TQClass_QuarvoEditObject*>(static_cast<TQClass_QuarvoObject*>(Row->QuarvoTag))
               : nullptr;
}

// Asks the mask editor before the grid, while the two descriptor methods below ask the grid first.
// A class editor yields null here although CurrentTableDescriptor does name its table, so a null
// result does not mean that no view is shown.
TQClass_TableStructure* TBAS_EDITOR::CurrentTableStructure() const {
    if (FMaskEditor) return FMaskEditor->EditTableStructure();
    if (TQuarvoCxGrid* Grid = CurrentGrid(); Grid && Grid->QuarvoRootLevelView()->QuarvoTable())
        return Grid->QuarvoRootLevelView()->QuarvoTable()->TableStructure();
    return nullptr;
}

QString TBAS_EDITOR::CurrentTableDescriptor() const {
    if (TQuarvoCxGrid* Grid = CurrentGrid(); Grid && Grid->QuarvoRootLevelView()->QuarvoTable())
        return Grid->QuarvoRootLevelView()->QuarvoTable()->TableDescriptor();
    if (FMaskEditor) return FMaskEditor->CurrentTableDescriptor();
    if (FClassEditor) return FClassEditTable;
    return QString();
}

QString TBAS_EDITOR::CurrentStructureDescriptor() const {
    if (TQuarvoCxGrid* Grid = CurrentGrid(); Grid && Grid->QuarvoRootLevelView()->QuarvoTable())
        return Grid->QuarvoRootLevelView()->QuarvoTable()->TableStructure()->GetStructureDescriptor();
    if (FMaskEditor) return FMaskEditor->CurrentStructureDescriptor();
    return QString();
}

// False without definitions or without an object type, which also hides the kind's button in
// ShowToolButtons.
bool TBAS_EDITOR::EditorKindAllowed(TObjectEditorType AKind) const {
    const TQClass_ObjectTypeDefinitions* Defs = Definitions(FDatabase);
    const QString ObjectType = CurrentObjectType();
    return Defs && !ObjectType.isEmpty() && Defs->ObjectType_AllowEditor(ObjectType, AKind);
}

bool TBAS_EDITOR::ObjectTypeHasTableType(int ATableType) const {
    const TQClass_ObjectTypeDefinitions* Defs = Definitions(FDatabase);
    const QString ObjectType = CurrentObjectType();
    return Defs && !ObjectType.isEmpty() &&
           Defs->FindObjectTypeDataStructure(ObjectType, ATableType, false, -1) != nullptr;
}

// Looks in the definitions of the object type, not in the loaded object, so it needs no
// FQuarvoObject. Null stands for both "no such table" and "no definitions or object type".
TQClass_TableStructure* TBAS_EDITOR::ObjectTypeStructure(int ATableType) const {
    const TQClass_ObjectTypeDefinitions* Defs = Definitions(FDatabase);
    const QString ObjectType = CurrentObjectType();
    return Defs && !ObjectType.isEmpty() ? Defs->FindObjectTypeDataStructure(ObjectType, ATableType, false, -1)
                                         : nullptr;
}

TQClass_TableStructure* TBAS_EDITOR::ObjectTypeStructure(const QString& ADescriptor) const {
    const TQClass_ObjectTypeDefinitions* Defs = Definitions(FDatabase);
    const QString ObjectType = CurrentObjectType();
    return Defs && !ObjectType.isEmpty() && !ADescriptor.isEmpty()
               ? Defs->FindObjectTypeDataStructure(ObjectType, ADescriptor)
               : nullptr;
}

// Tells which view the last used layer table gets: 2 for class data in the class editor, 1 for the
// "ASFKERN" grid, 0 for the layer mask. Class data are tested first and can only be recognised
// with an object loaded; without one, or without a mask registration, the answer falls to 1 or 0.
int TBAS_EDITOR::LayerViewKind() const {
    const QString Table = QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LastUsedLayerTable : QString();
    if (FQuarvoObject && !Table.isEmpty() && FQuarvoObject->TABLES_TableIsClassData(Table)) return 2;
    return SameText(Table, "ASFKERN") ? 1 : 0;
}

// Climbs from the class selected in the editor through its parents and returns the nearest
// borehole, the selected item included. With something inside a borehole selected this is the
// borehole around it; with nothing selected, or a selection outside a borehole, it is null.
TQClass_UGL_Borehole* TBAS_EDITOR::ClassEditorBorehole() const {
    if (!FClassEditor || !FClassEditor->FrameHandler()) return nullptr;
    for (TQ_Quarvo* Item = FClassEditor->FrameHandler()->FrameSelectedClass(); Item; Item = Item->ParentQuarvo)
        if (auto* Borehole = dynamic_cast<TQClass_UGL_Borehole*>(Item)) return Borehole;
    return nullptr;
}

// Depends on the selection in the class editor and not just on the kind, so the answer can change
// while the view stays the same. That is why SetControlStatus refreshes the visibility of tool 181
// as well as ShowToolButtons.
bool TBAS_EDITOR::StyleSheetChoiceOffered() const {
    if (ReadyEditorType() != TObjectEditorType::Layer_Editor || LayerViewKind() != 2) return false;
    const TQClass_UGL_Borehole* Borehole = ClassEditorBorehole();
    const TQClass_UGL_Conf* Conf = Borehole ? Borehole->UGL_Config() : nullptr;
    return Conf && !Conf->HasDescriptionTypes();
}

// FSVZTitleDown alone is not enough: ChangeEditorType sets it to true for object types without
// layer versions too. For those the flag is ignored here and the layers are shown directly.
bool TBAS_EDITOR::LayerTitleDataShown() const {
    const TQClass_ObjectTypeDefinitions* Defs = Definitions(FDatabase);
    return FCurrentEditorType == TObjectEditorType::Layer_Editor && Defs &&
           Defs->ObjectType_HasLayerVersions(CurrentObjectType()) && FSVZTitleDown;
}

// The structure that decides whether the current view may be written, found by fixed table type or
// by the table last used for the kind. It is taken from the definitions, so it is available before
// a mask or grid exists. Kinds not listed, such as GWSingle_Editor, give null, which ViewWritable
// takes as writable.
TQClass_TableStructure* TBAS_EDITOR::ViewTableStructure() const {
    const TQClass_InputMaskRegistration* Reg = QuarvoInputMaskRegistration;
    switch (FCurrentEditorType) {
    case TObjectEditorType::GenDataGrid_Editor:
    case TObjectEditorType::GenData_Editor:
        return ObjectTypeStructure(1);
    case TObjectEditorType::Layer_Editor:
        return LayerTitleDataShown() ? ObjectTypeStructure(18)
                                     : ObjectTypeStructure(Reg ? Reg->LastUsedLayerTable : QString());
    case TObjectEditorType::Sample_Editor:
        return ObjectTypeStructure(Reg ? Reg->LastUsedSampleTable : QString());
    case TObjectEditorType::Well_Editor:
        return ObjectTypeStructure(Reg ? Reg->LastUsedWellTable : QString());
    case TObjectEditorType::One2N_Editor:
        return ObjectTypeStructure(Reg ? Reg->LastUsed1ToManyTable : QString());
    case TObjectEditorType::ObjectLink_Editor:
        return ObjectTypeStructure(Reg ? Reg->LastUsedLinkTable : QString());
    case TObjectEditorType::DataSeq_Editor:
        return ObjectTypeStructure(11);
    case TObjectEditorType::Pumpingtest_Editor:
        return ObjectTypeStructure(22);
    case TObjectEditorType::DynMesData_Editor:
        return ObjectTypeStructure(37);
    default:
        return nullptr;
    }
}

// Table option 4 forbids writing; a view without a known structure counts as writable. Whether the
// object itself is read-only is a separate question, kept in ObjectReadOnly of the tool state.
bool TBAS_EDITOR::ViewWritable() const {
    const TQClass_TableStructure* Structure = ViewTableStructure();
    return !Structure || !Structure->HasTableOption(4);
}

// The option is a prohibition, so "free" means that it is not set on the table of type 10. With
// option 4 set, for example, DSFree4 becomes false and tools 129 and 132 are disabled. An object
// type without such a table restricts nothing.
bool TBAS_EDITOR::DataSequenceRegisterFree(int AOption) const {
    const TQClass_TableStructure* Register = ObjectTypeStructure(10);
    return !Register || !Register->HasTableOption(AOption);
}

// ---- changing the kind

void TBAS_EDITOR::ChangeEditorType(TObjectEditorType AEditor) {
    // Besides a change to the same kind, this drops calls that arrive while a change is still
    // running; saving and opening below could otherwise start a second change on half-released
    // views.
    if (AEditor == FCurrentEditorType || FInChangeEditorType || (QAction && QAction->Visible())) return;
    // The early returns and rethrows below do not reset the flag themselves; they rely on this
    // scope to put it back.
    const ScopedValue InChange(FInChangeEditorType, true);
    const auto Refresh = [this] {
        SetControlStatus();
        SetControlText();
    };
    // For a change that does not take place. FCurrentEditorType still holds the old kind whenever
    // this runs, so setting the buttons from it takes back the button of the refused kind. It must
    // therefore not be called after the kind has been assigned.
    const auto PutBack = [&] {
        SetEditorTypeButtons();
        Refresh();
    };
    if (!CanChangeNode(true)) {
        PutBack();
        return;
    }
    // Edits are saved before the view goes: back to the query grid after asking (its row shows the saved object),
    // else without asking. A refused or failing save keeps the kind.
    try {
        if (AEditor == TObjectEditorType::GenDataGrid_Editor) {
            if (FInEditMode && FQuarvoObject) {
                // Input still pending in a control is posted first, so that the save that follows
                // includes it.
                QOMEvent_PostDataEdit();
                if (!Edit_SaveObject(1)) {
                    PutBack();
                    return;
                }
            }
        } else if (FInEditMode) {
            if (!Action_EditPostSave(2)) {
                PutBack();
                return;
            }
        }
        // outside edit mode an empty last layer the mask made goes with the view
        if (!FInEditMode && FMaskEditor) FMaskEditor->ReleaseData();
    } catch (...) {
        // Nothing has been released up to here, so the old view is still complete and only the
        // buttons and texts need putting back before the error goes on to the caller.
        PutBack();
        throw;
    }
    // Leaving the query grid means opening the object of its focused row; without one there is
    // nothing to edit and the kind stays. The grid is hidden and not deleted, so it is still there
    // when the user returns to it.
    if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor) {
        TQClass_QuarvoEditObject* Focused = FocusedGridObject();
        if (!Focused) {
            PutBack();
            return;
        }
        // The object is opened while the grid is still shown and the kind unchanged. If that
        // fails, PutBack is enough to leave the editor as it was.
        try {
            OpenQuarvoObject(Focused->ProjectID(), int(Focused->ObjectID()), true);
        } catch (...) {
            PutBack();
            throw;
        }
        ShowGeneralDataGrid(false);
        // The kind has to be set before ShowEditorView, because BuildEditorView switches on it.
        FCurrentEditorType = AEditor;
        SetEditorTypeButtons();
        ShowEditorView(false);
    } else if (AEditor == TObjectEditorType::GenDataGrid_Editor) {
        // Must come before the object is reset and the kind is changed: ReleaseViews needs
        // FQuarvoObject to drop untyped records and to decide whether the mask editor is kept, and
        // it reads the old kind to remember the version shown.
        ReleaseViews();
        if (FGenDataGrid && FQuarvoObject)
            if (TQClass_Record* Row = FGenDataGrid->FocusedQuarvoRecord(); Row && Row->QuarvoTag) {
                // Rebuilds the focused row from the edited object, so the grid shows the values as
                // they were just edited. This needs the object and so has to precede the reset
                // below.
                FQuarvoObject->GENDATA_BuildRecord(FSummaryGenDataTable.get(), Row);
                FGenDataGrid->DataChanged();
            }
        FQuarvoObject.reset();
        FCurrentEditorType = AEditor;
        SetEditorTypeButtons();
        // A grid that was only hidden is shown again as it is. Since this path does not go through
        // ShowEditorView, the tools and hints have to be set here; without a grid ShowEditorView
        // builds one and does both.
        if (FGenDataGrid) {
            ShowGeneralDataGrid(true);
            ShowToolButtons();
            SetToolHints();
        } else {
            ShowEditorView(false);
        }
    } else {
        // Released under the old kind, so that the layer or pumping-test version goes into the
        // right member. Only then are the page flags and the current layer reset, which makes the
        // new kind start on its title page with no layer chosen (-1).
        ReleaseViews();
        FSVZTitleDown = true;
        FHNMTitleDown = true;
        FSVZMainDown = true;
        FLayers_CurrentLayerID = -1;
        FCurrentEditorType = AEditor;
        SetEditorTypeButtons();
        if (FQuarvoObject) ShowEditorView(false);
    }
    Refresh();
}

// ---- building the view

void TBAS_EDITOR::ShowEditorView(bool AAfterMaskChoice) {
    try {
        BuildEditorView(AAfterMaskChoice);
    } catch (...) {
        FinishEditorView();
        throw;
    }
    FinishEditorView();
}

// The order matters: ShowPreviewPanels may create the map preview, so the preview is given its
// object afterwards, and SetControlStatus comes later still because it switches the input of that
// preview on or off.
void TBAS_EDITOR::FinishEditorView() {
    ShowToolButtons();
    SetToolHints();
    ShowPreviewPanels();
    // isVisibleTo asks whether the panel would be visible if this editor were. isVisible would be
    // false while the editor itself is not on screen, and the preview would then miss its object.
    if (FMapPreview && FPNMapPreview->isVisibleTo(this) && FQuarvoObject) FMapPreview->SetupEdits(FQuarvoObject.get());
    SetControlStatus();
    SetControlText();
}

// Creates the view of the current kind and leaves the members null where the kind has nothing to
// show. It does not release an earlier view: the create methods simply overwrite FMaskEditor,
// FObjectGrid and FClassEditor, so ReleaseViews has to run first when one of them is set.
void TBAS_EDITOR::BuildEditorView(bool AAfterMaskChoice) {
    TQClass_InputMaskRegistration* Reg = QuarvoInputMaskRegistration;
    const TQClass_ObjectTypeDefinitions* Defs = Definitions(FDatabase);
    // Does nothing for an empty descriptor or when the object gives no table, so a kind without a
    // table ends up without a grid and not with an error. It uses FQuarvoObject unchecked; the
    // cases below test Single before they call it.
    const auto GridOn = [this](const QString& ADescriptor) {
        if (ADescriptor.isEmpty()) return;
        if (TQClass_Table* Table = FQuarvoObject->TABLES_TableNeeded(ADescriptor))
            CreateObjectGrid(Table, FScrollWinComponentBorder);
    };
    const bool Single = FQuarvoObject != nullptr;
    switch (FCurrentEditorType) {
    case TObjectEditorType::GenData_Editor: {
        if (!Single) break;
        TMaskSelectionOptions Options{TMaskSelectionOption::mslop_AllowDialog};
        const auto* ObjectNode = dynamic_cast<const TQOMDB_Object*>(FCurrentQOMClass);
        const bool JustCreated = ObjectNode && ObjectNode->JustCreatedLoc;
        // A newly created object gets its primary mask automatically. After a mask choice the
        // option is left out, so that the automatic selection does not compete with what the user
        // has just picked.
        if (JustCreated && !AAfterMaskChoice) Options.Include(TMaskSelectionOption::mslop_AutoSelectPrimaryMask);
        QString ClassTable;
        // The order decides the view: a table that may not be shown leaves just a message, class
        // data go to the class editor, and everything else is edited in a mask.
        if (FQuarvoObject->GENDATA_HasUnvisibleTable()) {
            FLabMessage->setText(GetText(3689));
            Event_SingleObjectEditAreaResize();
        } else if (FQuarvoObject->GENDATA_IsQuarvoClass(ClassTable)) {
            CreateClassEditor(ClassTable);
        } else {
            FSummaryGenDataMask = Reg ? Reg->LoadQuarvoEditMask(FQuarvoObject->ObjectDescriptor(),
                                                               TQuarvoMaskType::qmaskt_GeneralData, Options)
                                      : nullptr;
            // Without a registration or a loaded mask no editor is created, and the message label
            // is then not cleared at the end of this method.
            if (FSummaryGenDataMask) {
                CreateMaskEditor(TTITEdType::MSKEdGeneralData, FQuarvoObject->ObjectDescriptor(), FSummaryGenDataMask);
                FMaskEditor->SetCurrentRecordIndex(0);
                FMaskEditor->ShowData(false);
                // A newly created object opens on the first page, other objects on the
                // general-data page used last.
                FMaskEditor->SwitchToMask(JustCreated ? 0 : Reg->LastGeneralDataPage, false);
            }
        }
        break;
    }
    case TObjectEditorType::GenDataGrid_Editor:
        if (!FSummaryGenDataTable) break;
        // A mask that is already loaded is used again, so the grid keeps the same columns when it
        // is rebuilt. The mask is required because CreateObjectGrid takes the columns from it.
        if (!FSummaryGenDataMask && Reg)
            FSummaryGenDataMask =
                Reg->LoadQuarvoEditMask(CurrentObjectType(), TQuarvoMaskType::qmaskt_GeneralData,
                                        TMaskSelectionOptions{TMaskSelectionOption::mslop_AllowDialog});
        if (FSummaryGenDataMask) CreateObjectGrid(FSummaryGenDataTable.get(), FPNGenDataGrid);
        break;
    case TObjectEditorType::Sample_Editor:
        if (!Single || !Reg) break;
        // The last used table is shared by the objects and may belong to a type this object does
        // not have; then a table of type 9 of this object takes its place. The replacement is
        // stored in the registration, not just used here, because ViewTableStructure reads it
        // there to decide whether the view may be written. The 1:n and link tables follow the same
        // pattern.
        if (!FQuarvoObject->TABLES_HasDataStructure(Reg->LastUsedSampleTable))
            Reg->LastUsedSampleTable = FQuarvoObject->TABLES_FindDataStructureDesc(9);
        GridOn(Reg->LastUsedSampleTable);
        break;
    case TObjectEditorType::One2N_Editor:
        if (!Single || !Reg) break;
        if (!FQuarvoObject->TABLES_HasDataStructure(Reg->LastUsed1ToManyTable))
            Reg->LastUsed1ToManyTable = FQuarvoObject->TABLES_FindDataStructureDesc(16, true);
        GridOn(Reg->LastUsed1ToManyTable);
        break;
    case TObjectEditorType::ObjectLink_Editor:
        if (!Single || !Reg) break;
        if (!FQuarvoObject->TABLES_HasDataStructure(Reg->LastUsedLinkTable)) {
            const TObjectLinkType Link = FQuarvoObject->ObjectLinkType();
            // The kind of link selects the table type: 12 for ltLocLinked, 14 for ltPrbLinked.
            // Another kind of link gives an empty descriptor, for which GridOn builds no grid.
            Reg->LastUsedLinkTable = Link == TObjectLinkType::ltLocLinked   ? FQuarvoObject->TABLES_FindDataStructureDesc(12, true)
                                     : Link == TObjectLinkType::ltPrbLinked ? FQuarvoObject->TABLES_FindDataStructureDesc(14, true)
                                                                            : QString();
        }
        GridOn(Reg->LastUsedLinkTable);
        break;
    case TObjectEditorType::DynMesData_Editor:
        if (!Single) break;
        if (const QString Table = FQuarvoObject->TABLES_FindDataStructureDesc(37, true); !Table.isEmpty()) {
            // The table has to be requested first, because CreateClassEditor merely looks it up
            // among the object's tables and returns without a view when it is not there.
            FQuarvoObject->TABLES_TableNeeded(Table);
            CreateClassEditor(Table);
        }
        break;
    case TObjectEditorType::GWSingle_Editor:
        if (Single && Defs) GridOn(Defs->ObjectType_GetGWSingleTableDesc(FQuarvoObject->ObjectDescriptor()));
        break;
    case TObjectEditorType::Well_Editor:
        BuildWellEditorView();
        break;
    case TObjectEditorType::Layer_Editor:
        BuildLayerEditorView();
        break;
    case TObjectEditorType::DataSeq_Editor:
        BuildDataSeqEditorView();
        break;
    case TObjectEditorType::Pumpingtest_Editor:
        BuildPumpingTestEditorView();
        break;
    default:
        break;
    }
    // The message goes only when there is a view to look at; otherwise a text such as 3689 above
    // stays readable. For the general-data grid the kind is checked too, since a hidden grid must
    // not count as the view of another kind.
    if (FMaskEditor || FObjectGrid || FClassEditor || (FGenDataGrid && FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor))
        FLabMessage->clear();
    Event_SingleObjectEditAreaResize();
    // Puts a new grid straight into editing when the editor is already in edit mode. Data
    // sequences are left out, so their grid does not start editing here.
    if (TQuarvoCxGrid* Grid = CurrentGrid(); Grid && isVisible() && FInEditMode &&
                                             FCurrentEditorType != TObjectEditorType::DataSeq_Editor)
        Grid->BeginDataEdit();
    FObjectGridViewSettings->setVisible(FObjectGrid != nullptr);
    FGenDataGridViewSettings->setVisible(FGenDataGrid && FPNGenDataGrid->isVisibleTo(this));
}

// The grids of some table types share their settings between the tables of one object: the name is
// built from the first table of the type. With two tables of type 19, the second one gets the name
// of the first, so both have the same layout. Type 11 does this only while FDataSeqTypeDP is
// false. Without an object or a first table the table's own descriptor is used.
QString TBAS_EDITOR::GridViewSettingsName(const TQClass_Table& ATable) const {
    const int Type = TableTypeOf(ATable);
    QString Descriptor = ATable.TableDescriptor();
    if (FQuarvoObject && (Type == 6 || Type == 19 || Type == 23 || (Type == 11 && !FDataSeqTypeDP)))
        if (const QString First = FQuarvoObject->TABLES_FindDataStructureDesc(Type); !First.isEmpty())
            Descriptor = First;
    return ViewSettingsPrefix + Descriptor;
}

// The parent decides the role: on FPNGenDataGrid it becomes the query's grid, anywhere else the
// grid of the single object. The latter uses FQuarvoObject, the former FSummaryGenDataMask, so the
// matching one must be set before the call.
void TBAS_EDITOR::CreateObjectGrid(TQClass_Table* ATable, QWidget* AParent) {
    const bool GenData = AParent == FPNGenDataGrid;
    // Hidden while the grid is put together and shown again at the end, so the unfinished grid
    // does not appear on screen.
    FScrollWinComponentBorder->hide();
    auto* Grid = new TQuarvoCxGrid(AParent);
    Grid->setObjectName(GenData ? QStringLiteral("GenDataGrid") : QStringLiteral("ObjectGrid"));
    if (GenData) {
        FPNGenDataGrid->layout()->addWidget(Grid);
        FGenDataGrid = Grid;
    } else {
        // Position 0 with stretch 1 puts the grid above the preview panels and the splitter of the
        // same column and gives it the free height. The cast needs this layout to remain a
        // QBoxLayout.
        static_cast<QBoxLayout*>(FScrollWinComponentBorder->layout())->insertWidget(0, Grid, 1);
        FEditScroll->hide();
        FObjectGrid = Grid;
    }
    if (FEditDimension > 0) {
        QFont Font = Grid->font();
        Font.setPointSize(9);
        Grid->setFont(Font);
    }
    if (TableTypeOf(*ATable) == 6)
        Grid->AlignClientMargins(3, 3, 3, 1);
    else
        Grid->AlignClientMargins(3, 3, 3, 3);
    Grid->UseLocalizeStrings = true;
    Grid->ShowQuarvoMenus = true;
    Grid->AllowUserEditUnit = FCurrentEditorType != TObjectEditorType::DataSeq_Editor;
    if (GenData) Grid->ShowDuplicateDialog = false;
    Grid->QGrid_OnFocusedRecordChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int) {
        SetControlStatus();
        SetControlText();
    };
    // Moving between fields of one record changes just the help text, so the tools are not worked
    // out again; that happens when the focus moves to another record.
    Grid->QGrid_OnFocusedItemChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int) { SetControlText(); };
    // What a scanned code fills in a new record is the object's business.
    // In the general-data grid that is the object of the new row.
    Grid->QGrid_OnAddBarCodeRecord = [this, GenData](TObject*, TQClass_Table* ATable, TQClass_Record* ARecord,
                                                     const QString& ABarCode, int& ASelectFieldIndex,
                                                     bool& ARecordComplete) {
        if (TQClass_QuarvoEditObject* Object = RecordObject(GenData, ARecord))
            Object->Edit_NewCodeScanRecord(ATable, ARecord, ABarCode, ASelectFieldIndex, ARecordComplete);
    };
    ConnectGridEvents(*Grid, GenData);
    TQuarvoCxTableView* View = Grid->QuarvoRootLevelView();
    // The name has to be set before InitializeViewSettings below, which needs it to find the
    // settings of this table.
    View->SetViewSettingsName(GridViewSettingsName(*ATable));
    if (GenData) {
        FGenDataGridViewSettings->SetQuarvoCxGrid(Grid);
        // The mask decides the columns: its input fields, each field once, in mask order.
        TIntegerList FieldIndexes;
        FSummaryGenDataMask->PrepareGeneralDataGrid(ATable->TableStructure(), FieldIndexes);
        // The field list is filled before Initialize in both branches, since the view is set up
        // from the columns listed at that point.
        for (int i = 0; i < FieldIndexes.Count(); ++i) View->FieldList()->AddID(quint32(FieldIndexes[i]));
        View->Initialize(ATable, FDatabase && FDatabase->INFO_LocEditROTEX());
        // One row at a time, because the editor works with the single focused object:
        // FocusedGridObject supplies the object that is opened on a change of kind.
        View->SetMultiSelect(false);
        // the mask's items give the cells their short and long help
        View->SetGridMask(FSummaryGenDataMask);
    } else {
        FObjectGridViewSettings->SetQuarvoCxGrid(Grid);
        FQuarvoObject->TABLES_SetGridFldIndexes(ATable->TableStructure(), View->FieldList());
        View->Initialize(ATable, false);
        View->SetMultiSelect(true);
    }
    View->SetHeaderUnits(true);
    Grid->InitializeViewSettings();
    AParent->show();
    FScrollWinComponentBorder->show();
    if (GenData) FEditScroll->hide();
}

// Shows the class data of a table the object already has; a table that cannot be found leaves
// everything as it was, the edit area included.
void TBAS_EDITOR::CreateClassEditor(const QString& ATableDescriptor) {
    TQClass_Table* Table = FQuarvoObject ? FQuarvoObject->TABLES_FindTable(ATableDescriptor) : nullptr;
    if (!Table) return;
    FEditScroll->hide();
    FClassEditor = new TQuarvoClassEditPanel(FScrollWinComponentBorder);
    FClassEditor->setObjectName(QStringLiteral("ClassEditor"));
    static_cast<QBoxLayout*>(FScrollWinComponentBorder->layout())->insertWidget(0, FClassEditor, 1);
    FClassEditTable = ATableDescriptor;
    // An invalid configuration file makes the panel read-only even in edit mode. The messages at
    // the end of this method tell the user so once the panel is visible.
    const bool ReadOnly = !FInEditMode || FInvalidOstrelConfigFile || FInvalidUGLConfigFile;
    FClassEditor->PrepareEditOptions(ReadOnly ? TPropertyEditOptions{TPropertyEditOption::tprop_ShowDisabled}
                                              : TPropertyEditOptions{});
    TQ_Quarvo* Property = Table->TableClassData();
    // A ground description is edited through its boreholes, with their samples ready and depths in the current
    // unit system.
    auto* GroundDescription = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(Property);
    if (GroundDescription) {
        TQClass_UGL_Boreholes* Boreholes = GroundDescription->UGL_Boreholes();
        Boreholes->UGL_PrepareSamples();
        Boreholes->BaseEdit_SetUnitSystem(CurrentUnitSystem);
        Property = Boreholes;
    }
    {
        // the frames are made and localised in the language the class data are entered in
        const TDataInputLanguageScope InputLanguage;
        FClassEditor->InitLink(this, QClassPropertyChangeMessage(), true);
        // A table without class data still gets its panel, but with no class connected to it.
        if (Property) {
            FClassEditor->InitClassConnection(Property);
            Property->AfterInitEditor();
        }
    }
    FClassEditor->SetPropertyPanelWidth(340);
    FClassEditor->show();
    FScrollWinComponentBorder->show();
    // Only ground descriptions feed the layer preview; other class data leave it untouched. The
    // preview is given the object here and must let go of it before the object is freed, which
    // ReleaseViews does through DeInitialize.
    if (GroundDescription) FLayerPreviewGrid->InitializeGraphic(FQuarvoObject.get(), ATableDescriptor);
    if (FInvalidOstrelConfigFile) MsgDlg(GetText(4356), GetText(2138), TMsgDlgType::mtInformation);
    if (FInvalidUGLConfigFile) MsgDlg(GetText(5645), GetText(2138), TMsgDlgType::mtInformation);
}

void TBAS_EDITOR::CreateMaskEditor(TTITEdType AEdType, const QString& ATableDescriptor, TQClass_Mask* AMask) {
    // a kept editor of the kind, table and mask takes the object into the controls it has
    const auto Kept = std::find_if(FKeptMaskEditors.begin(), FKeptMaskEditors.end(), [&](TQuarvoMaskEditor* AKept) {
        return AKept->CanRefillFor(AEdType, ATableDescriptor, AMask);
    });
    if (Kept != FKeptMaskEditors.end()) {
        TQuarvoMaskEditor* Editor = *Kept;
        // Taken out of the list before it is refilled, so an editor is never both kept and
        // current. Otherwise it could be deleted once through the list and once through
        // FMaskEditor.
        FKeptMaskEditors.erase(Kept);
        // No handlers are connected on this path; the editor goes on with those from its creation.
        // They must therefore read FQuarvoObject when they are called and not capture an object.
        // An editor that cannot be refilled is deleted, and a new one is built below.
        if (Editor->Refill(FQuarvoObject.get(), FInEditMode)) {
            FMaskEditor = Editor;
            Event_SingleObjectEditAreaResize();
            FMaskEditor->show();
            return;
        }
        delete Editor;
    }
    FMaskEditor = new TQuarvoMaskEditor(FSingleObjectEditArea);
    FMaskEditor->Initalize(FQuarvoObject.get(), AEdType, ATableDescriptor, AMask, FInEditMode);
    FMaskEditor->OnFocusedRecordChanged = [this](TQClass_Table*, TQClass_Record*, int) {
        SetControlStatus();
        SetControlText();
    };
    FMaskEditor->OnAddBarCodeRecord = [this](TQClass_Table* ATable, TQClass_Record* ARecord, const QString& ABarCode,
                                             int& ASelectFieldIndex, bool& ARecordComplete) {
        if (FQuarvoObject)
            FQuarvoObject->Edit_NewCodeScanRecord(ATable, ARecord, ABarCode, ASelectFieldIndex, ARecordComplete);
    };
    ConnectMaskEditorEvents(*FMaskEditor);
    // Sized before it is shown, so it does not first appear with the wrong dimensions.
    Event_SingleObjectEditAreaResize();
    FMaskEditor->show();
}

// Makes the map preview on first demand and then keeps it. Without a factory, or when the factory
// returns nothing, FMapPreview stays null; the rest of the editor tests for that and works without
// a map.
void TBAS_EDITOR::CreateMapPreview() {
    if (FMapPreview || !GeometrieEditorPanelFactory) return;
    FMapPreview = GeometrieEditorPanelFactory(FPNMapPreview);
    if (!FMapPreview) return;
    // the panel keeps its layout when a window kept closed made its map preview before
    if (!FPNMapPreview->layout()) {
        FPNMapPreview->setLayout(new QVBoxLayout);
        FPNMapPreview->layout()->setContentsMargins(0, 0, 0, 0);
    }
    FPNMapPreview->layout()->addWidget(FMapPreview->Widget());
    FMapPreview->FOnCoordinateChanged = [this](double AX, double AY, int AEPSG) {
        Event_MapCoordinateChanged(AX, AY, AEPSG);
    };
    FMapPreview->FOnActivateGeometryEditor = [this] {
        if (FMaskEditor) FMaskEditor->GeometryCheckDataFromEdit();
    };
    FMapPreview->SetupControls();
}

// Decides from the kind, the loaded data and the two toggle buttons which preview stands below the
// view. It needs the finished view, because the mask editor, the class editor and the current
// table structure are all consulted.
void TBAS_EDITOR::ShowPreviewPanels() {
    const TObjectEditorType Ready = ReadyEditorType();
    // the layer preview stands under the layer mask and under the ground description, never under the title data;
    // the layers of "ASFKERN" in their grid have none
    const bool Layers = Ready == TObjectEditorType::Layer_Editor && ToolButton(126)->isChecked() &&
                        !LayerTitleDataShown() && LayerViewKind() != 1;
    FPNLayerPreview->setVisible(Layers);
    if (Layers && FQuarvoObject && FMaskEditor && FMaskEditor->EdType == TTITEdType::MSKEdLayers) {
        const ScopedValue InPreview(FInSetPreviewRecord, true);
        FLayerPreviewGrid->ShowTableData(FQuarvoObject.get(), FMaskEditor->CurrentTableDescriptor(),
                                         FMaskEditor->CurrentRecord());
    } else if (Layers && FClassEditor) {
        Layers_RefreshClassPreview();
    }
    const TQClass_TableStructure* Structure = CurrentTableStructure();
    const bool Map = Ready == TObjectEditorType::GenData_Editor && !FClassEditor && ToolButton(189)->isChecked() &&
                     FQuarvoObject && Structure && Structure->IsGeometryPanelViable() && GeometrieEditorPanelFactory;
    // Created only when it is really going to be shown. It can still be missing afterwards, hence
    // the second test in the next line.
    if (Map) CreateMapPreview();
    FPNMapPreview->setVisible(Map && FMapPreview);
    // the splitter stands right above the shown panel, the map preview before the layer preview
    QWidget* Shown = FPNMapPreview->isVisibleTo(this)     ? static_cast<QWidget*>(FPNMapPreview)
                     : FPNLayerPreview->isVisibleTo(this) ? static_cast<QWidget*>(FPNLayerPreview)
                                                          : nullptr;
    FBottomPreviewSplitter->Target = Shown;
    if (Shown) {
        auto* Column = static_cast<QBoxLayout*>(FScrollWinComponentBorder->layout());
        // Removed before the position is looked up, since removal shifts the widgets behind it. In
        // a column of grid, splitter, map the map is at 2; after the removal it is at 1, and
        // inserting there puts the splitter right above it again. With the old index 2 it would
        // end up below the map.
        Column->removeWidget(FBottomPreviewSplitter);
        Column->insertWidget(Column->indexOf(Shown), FBottomPreviewSplitter);
    }
    FBottomPreviewSplitter->setVisible(Shown != nullptr);
}

// ---- tearing down

void TBAS_EDITOR::ReleaseViews() {
    if (FMaskEditor) {
        // the version shown stays the one shown when the views come back
        const int Version = FMaskEditor->CurrentCategorieVersion();
        // The same call serves both kinds, so the current kind tells which member the version
        // belongs to. A negative value means there is no version to remember, and the earlier one
        // stays.
        if (Version >= 0 && FCurrentEditorType == TObjectEditorType::Layer_Editor) FLayers_CurrentVersion = Version;
        if (Version >= 0 && FCurrentEditorType == TObjectEditorType::Pumpingtest_Editor) FPumping_CurrentVersion = Version;
    }
    // a record the view made for showing goes with it while nobody typed into it
    if (FMaskEditor && FQuarvoObject && FMaskEditor->QuarvoObject == FQuarvoObject.get())
        FMaskEditor->DropUntypedRecords();
    if (FMaskEditor) {
        // the mask editor of a site object's table is kept, emptied, for the next object of the kind (also when
        // the object was taken from it already, QOMEvent_RemoveObject); the general data (a table of the editor's
        // own), the project defaults and single records are not, nor an editor whose mask a mask choice may have
        // replaced
        const TTITEdType Kind = FMaskEditor->EdType;
        const bool Keep = FQuarvoObject && QuarvoInputMaskRegistration && !FMaskEditor->InSelectNewMask &&
                          (!FMaskEditor->QuarvoObject || FMaskEditor->QuarvoObject == FQuarvoObject.get()) &&
                          Kind != TTITEdType::MSKEdGeneralData && Kind != TTITEdType::MSKEdSingleRecord &&
                          Kind != TTITEdType::MSKEdGroundDescription;
        if (Keep) {
            // Emptied before it goes into the list, so a kept editor does not hold on to an object
            // that may be freed next.
            FMaskEditor->ReleaseForReuse();
            FKeptMaskEditors.push_back(FMaskEditor);
            // the kinds of one object (title data, layers, sub-layers, well and pumping-test tables) each keep one
            static constexpr size_t KeptMaskEditorLimit = 6;
            // The new editor is appended first, so a seventh one brings the size to 7 and the
            // front one is deleted to get back to 6. Since CreateMaskEditor takes an editor out of
            // the list and it returns at the end, the front is the one unused for longest.
            if (FKeptMaskEditors.size() > KeptMaskEditorLimit) {
                delete FKeptMaskEditors.front();
                FKeptMaskEditors.erase(FKeptMaskEditors.begin());
            }
        } else {
            delete FMaskEditor;
        }
        FMaskEditor = nullptr;
    }
    ReleaseObjectGrid();
    if (FClassEditor) {
        // The panel lets go of the class data before it is deleted, as the data belong to the
        // object and outlive the panel.
        FClassEditor->ClearClassConnection();
        delete FClassEditor;
        FClassEditor = nullptr;
        FClassEditTable.clear();
    }
    FLayerPreviewGrid->DeInitialize();
    FPNLayerPreview->hide();
    FPNMapPreview->hide();
    FBottomPreviewSplitter->hide();
    FBottomPreviewSplitter->Target = nullptr;
    FSNDPanel->hide();
    FObjectGridViewSettings->hide();
    FToolBar_WellDesign->hide();
    FToolbar_Layers->hide();
    FToolbar_PumpingTest->hide();
    FPiezometerTabSet->hide();
    SetPiezometerTab(0);
    FWell_FilterEnabled = false;
    FScrollWinComponentBorder->show();
    // The edit area returns unless the general-data grid occupies its place.
    if (!FPNGenDataGrid->isVisibleTo(this)) FEditScroll->show();
}

// The settings controller is detached first, because it would otherwise keep a pointer to the
// deleted grid. The member is set to null so that CurrentGrid and the later visibility checks see
// that the grid is gone.
void TBAS_EDITOR::ReleaseObjectGrid() {
    if (!FObjectGrid) return;
    FObjectGridViewSettings->SetQuarvoCxGrid(nullptr);
    FObjectGrid->ReleaseViews();
    delete FObjectGrid;
    FObjectGrid = nullptr;
}

// Deletes the editors waiting for reuse. The current one is never in this list and is not
// affected.
void TBAS_EDITOR::FreeKeptMaskEditors() {
    for (TQuarvoMaskEditor* Kept : FKeptMaskEditors) delete Kept;
    FKeptMaskEditors.clear();
}

// Detaches the settings controller before the deletion, as in ReleaseObjectGrid. The panel is
// hidden and the edit area shown even when no grid exists, so the call always ends in the state
// without a grid.
void TBAS_EDITOR::ReleaseGeneralDataGrid() {
    if (FGenDataGrid) {
        FGenDataGridViewSettings->SetQuarvoCxGrid(nullptr);
        FGenDataGrid->ReleaseViews();
        delete FGenDataGrid;
        FGenDataGrid = nullptr;
    }
    FPNGenDataGrid->hide();
    FGenDataGridViewSettings->hide();
    FEditScroll->show();
}

// The grid panel and the single-object edit area exclude each other. When showing is requested
// without a grid, the edit area stays visible. A hidden grid is taken out of editing, and a shown
// one edits only if the editor is in edit mode.
void TBAS_EDITOR::ShowGeneralDataGrid(bool AShow) {
    FPNGenDataGrid->setVisible(AShow && FGenDataGrid);
    FGenDataGridViewSettings->setVisible(AShow && FGenDataGrid);
    FEditScroll->setVisible(!AShow || !FGenDataGrid);
    if (!FGenDataGrid) return;
    FGenDataGrid->setVisible(AShow);
    if (AShow && FInEditMode)
        FGenDataGrid->BeginDataEdit();
    else
        FGenDataGrid->EndDataEdit();
}

// Unlike a change of kind, this deletes the general-data grid as well and builds the view of the
// unchanged kind anew, for instance after another mask was chosen. Both releases have to come
// first because the build overwrites the pointers.
void TBAS_EDITOR::RebuildViews(bool AAfterMaskChoice) {
    ReleaseViews();
    ReleaseGeneralDataGrid();
    ShowEditorView(AAfterMaskChoice);
}

// ---- tools

void TBAS_EDITOR::ShowToolButtons() {
    const bool Single = FValidQOMClass == TValidQOMClass::validgc_SingleObject;
    const bool Query = FValidQOMClass == TValidQOMClass::validgc_ObjectQuery;
    const TObjectEditorType Ready = ReadyEditorType();
    const TQClass_ObjectTypeDefinitions* Defs = Definitions(FDatabase);
    const QString ObjectType = CurrentObjectType();
    const QString LayerTable = QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LastUsedLayerTable : QString();
    ToolButton(135)->setVisible(Single);
    for (int Tag : {188, 191, 192}) ToolButton(Tag)->setVisible(Query);
    ToolButton(145)->setVisible(FDatabase && FDatabase->HasDocumentTables());
    ToolButton(151)->setVisible(true);
    for (int Tag : {155, 156, 157, 158, 153, 152, 154, 159, 127})
        ToolButton(Tag)->setVisible(EditorKindAllowed(KindOfEditorTag(Tag)));
    const bool LayerMask = Ready == TObjectEditorType::Layer_Editor && LayerViewKind() == 0;
    FToolbar_Layers->setVisible(LayerMask && Defs &&
                                (Defs->ObjectType_HasLayerVersions(ObjectType) ||
                                 Defs->ObjectType_HasLayerComponents(ObjectType, LayerTable)));
    FToolBar_WellDesign->setVisible(Ready == TObjectEditorType::Well_Editor);
    SetWellDetailButtons();
    SetLayerButtons();
    FPiezometerTabSet->setVisible(Ready == TObjectEditorType::Well_Editor && FWell_DetailEditorType == 6);
    FToolbar_PumpingTest->setVisible(Ready == TObjectEditorType::Pumpingtest_Editor);
    FControlBar2->setVisible(Ready != TObjectEditorType::NoEditor && Ready != TObjectEditorType::DynMesData_Editor);
    // Follows the bar set in the line above, so the order of these two lines must stay.
    FToolbar_Tools->setVisible(FControlBar2->isVisibleTo(this));
    const auto Count = [&](std::initializer_list<int> ATypes) {
        TLTO_TabSet Types;
        for (int Type : ATypes) Types.Include(quint8(Type));
        return Defs && !ObjectType.isEmpty() ? Defs->CountTables(ObjectType, Types, {}) : 0;
    };
    // A choice of table is offered only where there is more than one. One table of type 2 and one
    // of type 19 make 2 and show the button; a single table of type 16 makes 1 and hides it.
    ToolButton(116)->setVisible((Ready == TObjectEditorType::Layer_Editor && Count({2, 19}) > 1) ||
                                (Ready == TObjectEditorType::One2N_Editor && Count({16}) > 1));
    QString ClassTable;
    const bool GenDataClass = FQuarvoObject && FQuarvoObject->GENDATA_IsQuarvoClass(ClassTable);
    ToolButton(117)->setVisible(Ready == TObjectEditorType::GenDataGrid_Editor ||
                                Ready == TObjectEditorType::Pumpingtest_Editor ||
                                (Ready == TObjectEditorType::GenData_Editor && !GenDataClass) || LayerMask ||
                                (Ready == TObjectEditorType::Well_Editor &&
                                 (FWell_DetailEditorType == 3 || FWell_DetailEditorType == 8)));
    ToolButton(193)->setVisible(FQuarvoObject != nullptr);
    ToolButton(119)->setVisible(FCurrentEditorType == TObjectEditorType::GenData_Editor && FQuarvoObject &&
                                !GenDataClass);
    // The ground description in the class editor is left out because it has no records to step
    // through. Its title data do have them, so they are tested before the kind of layer view.
    const bool Layers = Ready == TObjectEditorType::Layer_Editor &&
                        (LayerTitleDataShown() || LayerViewKind() == 0 || LayerViewKind() == 1);
    const bool RecordKinds =
        Ready == TObjectEditorType::Sample_Editor || Ready == TObjectEditorType::DataSeq_Editor ||
        Ready == TObjectEditorType::Pumpingtest_Editor || Ready == TObjectEditorType::One2N_Editor ||
        Ready == TObjectEditorType::ObjectLink_Editor || Ready == TObjectEditorType::GWSingle_Editor;
    const bool WellRecords = Ready == TObjectEditorType::Well_Editor &&
                             (FWell_DetailEditorType == 3 || FWell_DetailEditorType == 8);
    const bool Navigation =
        (Ready == TObjectEditorType::GenDataGrid_Editor && FGenDataGrid) || Layers || RecordKinds || WellRecords;
    for (int Tag : {120, 121, 141, 142}) ToolButton(Tag)->setVisible(Navigation);
    // Wider than Navigation for wells: a well view with an object grid gets insert and delete even
    // where the step buttons are hidden. Duplicating, further down, is not offered for data
    // sequences, pumping tests and object links.
    const bool Records = Layers || RecordKinds ||
                         (Ready == TObjectEditorType::Well_Editor && (FWell_DetailEditorType == 3 || FObjectGrid)) ||
                         Ready == TObjectEditorType::GenDataGrid_Editor;
    ToolButton(122)->setVisible(Records);
    ToolButton(124)->setVisible(Records);
    ToolButton(123)->setVisible(Layers ||
                                (Ready == TObjectEditorType::Well_Editor && (FWell_DetailEditorType == 3 || FObjectGrid)) ||
                                Ready == TObjectEditorType::GenDataGrid_Editor || Ready == TObjectEditorType::Sample_Editor ||
                                Ready == TObjectEditorType::One2N_Editor || Ready == TObjectEditorType::GWSingle_Editor);
    const QString Structure = CurrentStructureDescriptor();
    ToolButton(190)->setVisible((FMaskEditor || CurrentGrid()) && FDatabase && Defs && !Structure.isEmpty() &&
                                Defs->GetCodeScanSupport(Structure));
    ToolButton(126)->setVisible(FCurrentEditorType == TObjectEditorType::Layer_Editor && !LayerTitleDataShown());
    const TQClass_TableStructure* Current = CurrentTableStructure();
    ToolButton(128)->setVisible(Current && Current->HasDictionarySEP3());
    const QString LayerQueryTable = Defs ? Defs->GetLayerQueryTableDescriptor(ObjectType) : QString();
    // Offered only while the layer table in use is the very table the definitions name for the
    // layer query, compared without regard to case.
    ToolButton(143)->setVisible(FCurrentEditorType == TObjectEditorType::Layer_Editor && !LayerTitleDataShown() &&
                                !LayerQueryTable.isEmpty() &&
                                LayerQueryTable.compare(LayerTable, Qt::CaseInsensitive) == 0);
    ToolButton(189)->setVisible(Ready == TObjectEditorType::GenData_Editor);
    ToolButton(179)->setVisible(Ready == TObjectEditorType::Layer_Editor && SameText(LayerTable, "IBBOLAB"));
    ToolButton(181)->setVisible(StyleSheetChoiceOffered());
}

// Decides from the collected state alone and touches no editor, so the same state always gives the
// same answer. Visibility plays no part here: a tool can be enabled while its button is hidden.
bool EditorToolEnabled(int ATag, const TEditorToolState& S) {
    if (!S.HasDatabase) return false;
    using enum TObjectEditorType;
    const bool Grid = S.Ready == GenDataGrid_Editor;
    const bool Ready = S.Ready != NoEditor;
    // Editing the general defaults switches off what builds on Shown: Editing, Single and
    // SingleEditing. Tools that should still work there have to ask Ready or EditMode directly, as
    // 119 does.
    const bool Shown = Ready && !S.EditDefaults;
    const bool Editing = Shown && S.EditMode;
    const bool Single = Shown && !Grid;
    const bool SingleEditing = Single && Editing;
    // An object to work on exists either as the single object being edited or as the focused row
    // of the query grid. In the grid without a focused object, tools such as 151 to 159 are
    // therefore disabled.
    const bool AtHand = Single || S.FocusedObject;
    switch (ATag) {
    case 101:
        return Shown && !S.GraphicsHidden;
    case 102:
        return Grid || (Ready && !S.ObjectReadOnly && S.Writable);
    case 103:
    case 104:
        return Editing && S.Writable;
    case 116:
    case 146:
    case 187:
        return true;
    case 117:
        return Grid || S.Ready == GenData_Editor || S.Ready == Layer_Editor ||
               (S.Ready == Well_Editor && (S.WellDetail == 3 || S.WellDetail == 8)) ||
               (S.Ready == Pumpingtest_Editor && S.HNMTitleDown);
    case 119:
        return S.Ready == GenData_Editor && S.EditMode && !S.GenDataClass && S.Writable;
    case 120:
        return S.CanPrev;
    case 121:
        return S.CanNext;
    case 141:
        return S.CanFirst;
    case 142:
        return S.CanLast;
    case 122:
        return S.CanAdd;
    case 190:
        return S.CanAdd && !S.EditDefaults;
    case 123:
        return S.CanDuplicate;
    case 124:
        return S.CanDelete;
    case 125:
        // In the query grid edit mode is enough; a single object must in addition be writable and
        // not be a result object.
        return Grid ? S.EditMode : Ready && S.EditMode && S.Writable && !S.ResultObject;
    case 126:
    case 143:
        return Single;
    case 127:
    case 151:
    case 152:
    case 153:
    case 154:
    case 155:
    case 156:
    case 157:
    case 158:
    case 159:
        return AtHand;
    case 128:
    case 179:
        return Single && S.EditMode;
    case 129:
        return SingleEditing && S.Writable && S.DSFree4 && S.DSFree7;
    case 130:
        // Needs exactly one selected sequence, which must be editable, whereas 131 needs at least
        // one writable one among the selected. With three selected and two of them writable, 131
        // is enabled and 130, 133 and 134 are not.
        return SingleEditing && S.SelectedDS == 1 && S.WritableSelectedDS == 1 && !S.DSSelectedIsType;
    case 134:
        return SingleEditing && S.SelectedDS == 1 && S.WritableSelectedDS == 1;
    case 131:
        return SingleEditing && S.Writable && S.DSFree6 && S.WritableSelectedDS > 0;
    case 132:
        // The two list types depend on a different option of the register, and in addition their
        // list must not be empty.
        if (S.DSTypeDPOrPCPT) return SingleEditing && S.Writable && S.DSFree4 && S.DSFree6 && !S.DSListEmpty;
        return SingleEditing && S.Writable && S.DSFree4 && S.DSFree7;
    case 133:
        return Single && S.SelectedDS == 1;
    case 135:
        return Single && S.CanCreateObject;
    case 144:
        return Ready;
    case 145:
        return S.Documents && AtHand;
    case 160:
    case 161:
    case 162:
    case 163:
    case 164:
    case 166:
        return Shown;
    case 167:
        return SingleEditing;
    case 169:
    case 170:
        return Single && S.Ready == Layer_Editor && S.LayerVersions;
    case 171:
    case 172:
        // With layer versions these tools work only away from the title data; without versions the
        // title flag is ignored, since it may be true there without a title page being shown.
        return Single && S.Ready == Layer_Editor && S.LayerComponents && (!S.LayerVersions || !S.SVZTitleDown) &&
               S.SubLayersEnabled;
    case 173:
    case 174:
        return Single && S.Ready == Pumpingtest_Editor;
    case 185:
        return S.HasCurrentGrid;
    case 188:
        return Grid && S.FocusedObject;
    case 189:
        return Single && S.Ready == GenData_Editor && S.GeometryPanel;
    case 191:
        return Grid;
    case 192:
        return S.QueryNode;
    case 181:
        return SingleEditing && S.StyleSheetChoice;
    case 193:
        return SingleEditing && S.Writable && S.KnownEPSG;
    case 244:
        return Single && S.SelectedDS > 0;
    // A tag without a case is disabled, so a new tool remains grey until it is given a rule here.
    default:
        return false;
    }
}

// Both a code that finds nothing and a system marked as unknown count as not known.
bool KnownCoordinateSystem(int AEPSGCode) {
    const std::unique_ptr<TCoordinateSystem> System = GetCoordinateSystemByEPSG(AEPSGCode);
    return System && !System->Unknown;
}

// Gathers what EditorToolEnabled needs into one snapshot of the editor, without changing anything.
TEditorToolState TBAS_EDITOR::ToolState() const {
    TEditorToolState S;
    S.HasDatabase = FDatabase != nullptr;
    // The lines below use FDatabase without testing it. The remaining defaults do not matter,
    // because EditorToolEnabled answers false as soon as HasDatabase is false.
    if (!FDatabase) return S;
    S.Ready = ReadyEditorType();
    S.EditDefaults = EditGeneralDefaults();
    S.EditMode = FInEditMode;
    S.FocusedObject = FocusedGridObject() != nullptr;
    S.Writable = ViewWritable();
    S.DSFree4 = DataSequenceRegisterFree(4);
    S.DSFree6 = DataSequenceRegisterFree(6);
    S.DSFree7 = DataSequenceRegisterFree(7);
    if (S.Ready == TObjectEditorType::DataSeq_Editor) {
        S.SelectedDS = DataSeq_SelectedCount();
        // BT_SND2 and BT_DSCalc want the one selected sequence editable, the removal any writable one
        S.WritableSelectedDS = S.SelectedDS == 1 ? (DataSeq_SelectedEditable() ? 1 : 0) : DataSeq_WritableSelectedCount();
        S.DSListEmpty = FDataSequenceTreeList->Root()->Count() == 0;
        if (const TQuarvoCxTreeListNode* Selected = FDataSequenceTreeList->Selected();
            Selected && FQuarvoObject && DataSeq_ListType() != TSVO_SndListType::sndlt_pcpt)
            S.DSSelectedIsType = FQuarvoObject->DATASEQ_HasDataSequenceType(DataSeq_ListType(), Selected->Texts(1));
    }
    S.DSTypeDPOrPCPT = FDataSeqTypeDP || FDataSeqTypePCPT;
    S.GraphicsHidden = !FCurrentQOMClass || FCurrentQOMClass->IsHiddenMethod(TMethodIdent::CWT_GrfMain);
    // Having no object at all also counts as read-only, as does an invalid configuration file.
    S.ObjectReadOnly = !FQuarvoObject || FQuarvoObject->GENDATA_ObjectReadOnly() || FInvalidOstrelConfigFile ||
                       FInvalidUGLConfigFile;
    QString ClassTable;
    S.GenDataClass = FQuarvoObject && FQuarvoObject->GENDATA_IsQuarvoClass(ClassTable);
    S.WellDetail = FWell_DetailEditorType;
    S.HNMTitleDown = FHNMTitleDown;
    S.SVZTitleDown = FSVZTitleDown;
    TQuarvoCxGrid* Current = CurrentGrid();
    S.HasCurrentGrid = Current != nullptr;
    // A mask editor answers for each direction separately, so "previous" can be off on the first
    // record. A grid only reports whether it is in data editing, so there all four directions are
    // enabled or disabled together.
    const auto Navigate = [&](TEditorNavigation ANavigation) {
        if (FMaskEditor) return FMaskEditor->CanNavigate(ANavigation);
        return Current && Current->DataEditMode();
    };
    S.CanPrev = Navigate(TEditorNavigation::engd_GotoPrev);
    S.CanNext = Navigate(TEditorNavigation::engd_GotoNext);
    S.CanFirst = Navigate(TEditorNavigation::engd_GotoFirst);
    S.CanLast = Navigate(TEditorNavigation::engd_GotoLast);
    const bool GridCanAdd = Current && Current->State_CanAddRecord(false);
    S.CanAdd = FMaskEditor ? FMaskEditor->State_CanAddRecord() : GridCanAdd;
    // A grid has no separate question for duplicating, so being able to add a record decides both.
    S.CanDuplicate = FMaskEditor ? FMaskEditor->State_CanDuplicateRecord() : GridCanAdd;
    S.CanDelete = FMaskEditor ? FMaskEditor->State_CanDeleteRecord() : Current && Current->State_CanDeleteRecord();
    S.ResultObject = FQuarvoObject && FQuarvoObject->OSTREL_IsResultObject();
    const TQClass_ObjectTypeDefinitions* Defs = Definitions(FDatabase);
    const QString ObjectType = CurrentObjectType();
    // the object type installed in the system's object types, not only in this database's
    S.CanCreateObject =
        FCurrentQOMClass && FDatabaseProject && FQuarvoObject &&
        (!QuarvoMethodRestrictions || QuarvoMethodRestrictions->MethodAvailable(int(TMethodIdent::CWT_CreateLoc))) &&
        FDatabase->PROJECT_CanAddObjects(FDatabaseProject->DatabaseProject_ProjectID()) &&
        QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->FindObjectType(ObjectType, false) &&
        FQuarvoObject->GENDATA_MainTableAllowInsertRecord() && FCurrentQOMClass->GetProjektKnoten();
    // Documents hang on the measurement point for samples and for well detail 8, otherwise on the
    // location, and the permission is asked for that level.
    const bool Level4 = FCurrentEditorType == TObjectEditorType::Sample_Editor ||
                        (FCurrentEditorType == TObjectEditorType::Well_Editor && FWell_DetailEditorType == 8);
    S.Documents = FDatabase->DOCUMENTS_CanUse() && FDatabase->HasDocumentTables() &&
                  FDatabase->DOCUMENTS_AllowOnNode(Level4 ? TADCObjectNode::adcn_Measurementpoint
                                                          : TADCObjectNode::adcn_Location);
    const QString LayerTable =
        QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LastUsedLayerTable : QString();
    S.LayerVersions = Defs && Defs->ObjectType_HasLayerVersions(ObjectType);
    S.LayerComponents = Defs && Defs->ObjectType_HasLayerComponents(ObjectType, LayerTable);
    S.SubLayersEnabled = !FMaskEditor || FMaskEditor->SubLayerEnabled();
    const TQClass_TableStructure* Structure = CurrentTableStructure();
    S.GeometryPanel = Structure && Structure->IsGeometryPanelViable() && GeometrieEditorPanelFactory;
    S.QueryNode = FValidQOMClass == TValidQOMClass::validgc_ObjectQuery;
    // The coordinate system is looked up only in edit mode, as tool 193 is disabled outside it
    // anyway; this spares the lookup on each status update.
    S.KnownEPSG = FQuarvoObject && FInEditMode && KnownCoordinateSystem(FQuarvoObject->GENDATA_GetEPSG());
    S.StyleSheetChoice = StyleSheetChoiceOffered();
    return S;
}

// Applies the same rule as SetControlStatus to a single tag, as 1 or 0. The whole state is
// gathered for each call, so a loop over many tags should take one ToolState and reuse it.
int TBAS_EDITOR::GetControlStatus(int ATag) {
    return EditorToolCommandBuilt(ATag) && EditorToolEnabled(ATag, ToolState()) ? 1 : 0;
}

void TBAS_EDITOR::SetControlStatus() {
    const TEditorToolState State = ToolState();
    for (auto It = FToolButtons.begin(); It != FToolButtons.end(); ++It)
        It.value()->setEnabled(EditorToolCommandBuilt(It.key()) && EditorToolEnabled(It.key(), State));
    // the style choice follows the class editor's selection, so its visibility is refreshed with the status
    ToolButton(181)->setVisible(State.StyleSheetChoice);
    // Tool 165 has no case in EditorToolEnabled, so the loop above has just disabled it. This line
    // must stay behind the loop to have an effect.
    ToolButton(165)->setEnabled(ReadyEditorType() == TObjectEditorType::Well_Editor && FWell_DetailEditorType == 6 &&
                                FWell_FilterEnabled);
    if (TQuarvoToolButton* Jump = ToolButton(188)) {
        const TQClass_QuarvoEditObject* Focused = ReadyEditorType() == TObjectEditorType::GenDataGrid_Editor
                                                      ? FocusedGridObject()
                                                      : nullptr;
        // The const_cast is there because GENDATA_GetLongName is called through a pointer to a
        // const object. Without a focused object the old hint is cleared, so it does not name a
        // row that has lost the focus.
        Jump->setToolTip(Focused ? GetTextFmt(3333, {QLatin1Char('\'') +
                                                     const_cast<TQClass_QuarvoEditObject*>(Focused)->GENDATA_GetLongName() +
                                                     QLatin1Char('\'')})
                                 : QString());
    }
    if (FMapPreview) FMapPreview->SetInputEnabled(FInEditMode);
}

void TBAS_EDITOR::SetToolHints() {
    // Maps tool tags to text numbers. Only the numbers are kept between calls; the texts are
    // fetched each time, so they follow a change of language at the next call.
    static const QHash<int, int> Hints = {
        {101, 2234}, {102, 2138},  {103, 2274}, {104, 2136}, {116, 2300}, {117, 2279}, {119, 2210}, {125, 1635},
        {126, 2657}, {127, 1068},  {179, 4148},  {128, 4048}, {135, 2318}, {143, 2789}, {144, 2947}, {145, 2843}, {146, 3005},
        {151, 2142}, {152, 2299},  {153, 2762}, {154, 2223}, {155, 2155}, {156, 2165}, {157, 2164}, {158, 2171},
        {159, 8875}, {185, 2438},  {181, 4672}, {189, 10209}, {190, 4620}, {191, 6099}, {192, 6135}, {193, 10133}};
    for (auto It = Hints.begin(); It != Hints.end(); ++It)
        if (TQuarvoToolButton* Button = ToolButton(It.key())) Button->setToolTip(GetText(quint16(It.value())));
    if (TQuarvoToolButton* Input = ToolButton(187))
        Input->setToolTip(GetText(1988) + QLatin1Char('\n') + GetText(2995));
    // This and the hints after it overwrite entries of the table above, so they have to come after
    // the loop.
    if (SameText(CurrentObjectType(), "ABDBSEP3")) ToolButton(155)->setToolTip(GetText(2656));
    // the 1:n tables by the names the object type gives them (its definitions hold that type only)
    if (FQuarvoObject)
        if (const TQClass_ObjectTypeDefinitions* Own = FQuarvoObject->QuarvoObjectDefinitions())
            ToolButton(152)->setToolTip(Own->GetHExtHint());
    if (FCurrentEditorType == TObjectEditorType::Layer_Editor) ToolButton(116)->setToolTip(GetText(2139));
    SetSubViewHints();
    FCmdErrorUnderline->setText(GetText(2999));
    FCmdErrorChar->setText(GetText(3004));

    // previous, next, first, last, insert, duplicate (0: unchanged), delete
    int Texts[7] = {5622, 5621, 5155, 5156, 5157, 2668, 5623};
    // Replaces all seven numbers at once, so a list must have the order given above and no more
    // than seven entries. On the title page of pumping tests the sixth is 0: the loop at the end
    // skips it and tool 123 keeps the hint it had.
    const auto Set = [&](std::initializer_list<int> AList) { std::copy(AList.begin(), AList.end(), Texts); };
    const bool Title = LayerTitleDataShown();
    if (FCurrentEditorType == TObjectEditorType::Layer_Editor && Title)
        Set({2304, 2305, 2665, 2666, 2306, 2741, 2307});
    else if (FCurrentEditorType == TObjectEditorType::Layer_Editor)
        Set({2156, 2157, 2661, 2662, 2158, 2667, 2144});
    else if (FCurrentEditorType == TObjectEditorType::Pumpingtest_Editor && FHNMTitleDown)
        Set({2769, 2770, 2767, 2768, 2771, 0, 2766});
    else if (FCurrentEditorType == TObjectEditorType::Well_Editor && Definitions(FDatabase) &&
             Definitions(FDatabase)->Well_HasVersions(CurrentObjectType()))
        Texts[4] = 4737;
    const QString Prefix = Title && SameText(CurrentTableDescriptor(), "S3SCHTIT")
                               ? GetText(4456) + QStringLiteral(" - ")
                               : QString();
    const int Tags[7] = {120, 121, 141, 142, 122, 123, 124};
    for (int i = 0; i < 7; ++i) {
        if (Texts[i] == 0) continue;
        // The prefix is put only before insert and duplicate, that is positions 4 and 5, which
        // belong to tools 122 and 123.
        const bool Prefixed = i == 4 || i == 5;
        ToolButton(Tags[i])->setToolTip((Prefixed ? Prefix : QString()) + GetText(quint16(Texts[i])));
    }
}

// ---- title line and status bar

void TBAS_EDITOR::SetControlText() {
    FStatusPanels[0]->clear();
    FStatusPanels[1]->clear();
    FCaptionPanel->SetCaption(QString());
    ToolButton(102)->setToolTip(GetText(2138));
    FLBAutoTiefe->clear();
    const TObjectEditorType Ready = ReadyEditorType();
    if (Ready == TObjectEditorType::NoEditor) return;
    const TQClass_ObjectTypeDefinitions* Defs = Definitions(FDatabase);
    const auto TypeName = [&](const QString& AObjectType) {
        return Defs ? Defs->ObjectTypeDisplayNameIPLocalized(AObjectType) : AObjectType;
    };
    QString Title;
    if (Ready == TObjectEditorType::GenDataGrid_Editor) {
        Title = QStringLiteral("  ") + TypeName(CurrentObjectType()) + QStringLiteral(" (") +
                GetTextFmt(1441, {int(FQueryCountLoaded), int(FQueryCount)}) + QLatin1Char(')');
        FStatusPanels[1]->setText(FGenDataGrid->GetEditShortHelp());
        if (const TQClass_Record* Focused = FGenDataGrid->FocusedQuarvoRecord(); Focused && Focused->QuarvoTag)
            Title += QStringLiteral("  -") + ObjectDescription(*static_cast<TQClass_QuarvoObject*>(Focused->QuarvoTag));
    } else {
        const TQClass_Table* GridTable = FObjectGrid ? FObjectGrid->QuarvoRootLevelView()->QuarvoTable() : nullptr;
        // the depth step of the data sequences in the unit of their depth field
        QString DepthUnit = QStringLiteral("m");
        if (const TQClass_FieldDef* Depth = Ready == TObjectEditorType::DataSeq_Editor && GridTable
                                                ? GridTable->TableStructure()->GetFieldDefs()->FindFieldDef(
                                                      QStringLiteral("DEPTH"))
                                                : nullptr)
            DepthUnit = Depth->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, CurrentUnitSystem);
        FLBAutoTiefe->setText(GetTextFmt(2200, {DepthUnit}));
        if (FObjectGrid) {
            if (GridTable) Title = GridTable->TableStructure()->GetDescription()->DisplayNameIPLocalized();
            FStatusPanels[1]->setText(FObjectGrid->GetEditShortHelp());
            // The description of the sequence replaces the grid's short help, but only if it has
            // any text.
            if (Ready == TObjectEditorType::DataSeq_Editor)
                if (const QString Line = FQuarvoObject->DATASEQ_GetUniplotParamDescriptionStatusLine(FDataSeq_LastDescriptor);
                    !Line.isEmpty())
                    FStatusPanels[1]->setText(Line);
        }
        if (!FMaskEditor && Ready == TObjectEditorType::Well_Editor && Defs && Defs->Well_HasVersions(CurrentObjectType()))
            if (const TQClass_Table* Versions = FQuarvoObject->TABLES_FindTableByType(3)) {
                const TQClass_Record* Current =
                    Versions->FindRecordByInteger(FWell_CurrentVersion, QStringLiteral("INTV"));
                // INTCNT counts from zero: a value of 1 among three versions shows " 2 / 3". If
                // the current version is not found, 0 is used and the first position is shown. The
                // mask editor has its own numbering below, so this applies only without one.
                const int Counter = Current ? Current->GetValue(QStringLiteral("INTCNT")).toInt() : 0;
                FStatusPanels[0]->setText(QStringLiteral(" %1 / %2").arg(Counter + 1).arg(Versions->RecordCount()));
            }
        if (FMaskEditor) {
            if (Ready == TObjectEditorType::GenData_Editor)
                Title = EditGeneralDefaults() ? GetText(2210) : TypeName(FQuarvoObject->ObjectDescriptor());
            else {
                if (const TQClass_TableStructure* Structure = FMaskEditor->EditTableStructure())
                    Title = Structure->GetDescription()->DisplayNameIPLocalized();
                // The index counts from zero, hence the + 1. The total goes through the current
                // layer, so for tables that depend on a layer the second number is not simply the
                // size of the table. General data get no position.
                FStatusPanels[0]->setText(
                    QStringLiteral(" %1 / %2")
                        .arg(FMaskEditor->CurrentRecordIndex() + 1)
                        .arg(FQuarvoObject->TABLES_GetTypeDependedRecordCount(FMaskEditor->CurrentTableDescriptor(),
                                                                             FLayers_CurrentLayerID)));
            }
            FStatusPanels[1]->setText(FMaskEditor->ShortHelp());
        }
        if (FClassEditor && Ready == TObjectEditorType::Layer_Editor) {
            // the ground description under the name of its layer table
            const TQClass_TableStructure* Layers = ObjectTypeStructure(
                QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LastUsedLayerTable : QString());
            Title = Layers && Layers->GetDescription() ? Layers->GetDescription()->DisplayNameIPLocalized() : QString();
        } else if (FClassEditor) {
            const TQ_Quarvo* Property = FQuarvoObject->TABLES_FindTable(FClassEditTable)
                                            ? FQuarvoObject->TABLES_FindTable(FClassEditTable)->TableClassData()
                                            : nullptr;
            Title = Property ? Property->ClassBaseEditTitle() : QString();
            // Class data without a title of their own are shown under the name of the object type.
            if (Title.isEmpty()) Title = TypeName(FQuarvoObject->ObjectDescriptor());
        }
        ToolButton(102)->setToolTip(GetText(!FInEditMode ? 2138 : EditGeneralDefaults() ? 2446 : 2445));
        // The object comes first and the table or type after it, so this line must follow all the
        // branches that set the title.
        Title = ObjectDescription(*FQuarvoObject) + QStringLiteral("    ") + Title;
    }
    if (!CurrentUnitSystem.isEmpty()) {
        // the unit system by its name; an identifier that names none stands for itself
        const QString Name = QuarvoUnitSystemsHolder ? QuarvoUnitSystemsHolder->GetUnitSystemName(CurrentUnitSystem)
                                                     : QString();
        Title += QStringLiteral("  -  ") + GetTextColonSpace(8621) + (Name.isEmpty() ? CurrentUnitSystem : Name);
    }
    if (Ready == TObjectEditorType::GenData_Editor && FSummaryGenDataMask && FMaskEditor)
        Title += QStringLiteral("  -  ") + GetTextColonSpace(2279) + FSummaryGenDataMask->Name();
    FCaptionPanel->SetCaption(Title);
}

} // namespace quarvo
