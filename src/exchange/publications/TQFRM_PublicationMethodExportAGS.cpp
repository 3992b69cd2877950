/*
 * Ties the controls of the AGS export page to its method object, so that user input lands in the
 * method's fields and a run reads it from there. SetPropertyClassObject has to run first: it
 * builds the description-type list, hands the TRAN table to the grid and hooks the run events;
 * SetupEdits then copies the method's values into the controls. Both raise FInSetup meanwhile,
 * which keeps the guarded handlers from writing half-filled controls back. The group tree has a
 * flag of its own, FInFillBlockTree, because it is also refilled in answer to user input.
 * BeforeExecute is the last gate, collecting target and description type before the export starts.
 */
#include "exchange/publications/TQFRM_PublicationMethodExportAGS.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethodExportAGS)

using namespace publicationframes;

namespace {

// Handed to PropertyChange by UpdateVisibility, which also runs when the configuration name or the
// description type changes, not just when the group tree appears.
constexpr quint16 VisibilityChangeKind = 340;

} // namespace

// The lambdas are stored in the method itself, so the plain pointer one of them holds refers to
// its own owner. QAction is tested in each of them, so a run without a busy window passes through
// quietly.
void BindExportProgressEvents(TQClass_PublicationMethod& AMethod, quint16 ACaption) {
    TQClass_PublicationMethod* method = &AMethod;
    method->FExportProgressBegin = [ACaption](int AMaxCount) {
        if (QAction) QAction->Start(GetText(ACaption), AMaxCount, {TQDActionOption::qdaOpt_AllowCancel});
    };
    // Both numbers of the event are ignored; the window only gets the text of the step. The cancel
    // flag is copied after that, so a cancel reaches the method with the next progress step and
    // not at the moment of the click.
    method->FExportProgressEvent = [method](int, int, const QString& AText) {
        if (QAction) QAction->SetActionTxtInc(AText);
        method->SetCancel(ProgressCancelled);
    };
    method->FExportProgressEnd = [](TObject*) {
        if (QAction) QAction->Stop();
    };
}

// Members are initialised in the order the class declares them, not in the order written here.
// FramePanel, pan_Grid and pan_Tree must therefore stay declared ahead of the controls that take
// them as parent.
TQFRM_PublicationMethodExportAGS::TQFRM_PublicationMethodExportAGS(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      LBHelp(Named(new TQuarvoLabel(FramePanel), "LBHelp")),
      LB_AGSExportConfig(Named(new TQuarvoLabel(FramePanel), "LB_AGSExportConfig")),
      Edit_AGSConfigFile(Named(new TQuarvoButtonEdit(FramePanel), "Edit_AGSConfigFile")),
      CBSingleFiles(Named(new TQuarvoCheckBox(FramePanel), "CBSingleFiles")),
      lbl_DescriptionType(Named(new TQuarvoLabel(FramePanel), "lbl_DescriptionType")),
      ddl_DescriptionTypes(Named(new TQuarvoCBDropDownList(FramePanel), "ddl_DescriptionTypes")),
      pan_Grid(Named(new TQuarvoPanel(FramePanel), "pan_Grid")),
      lbl_GroupTran(Named(new TQuarvoLabel(pan_Grid), "lbl_GroupTran")),
      cbx_UseBlockList(Named(new TQuarvoCheckBox(FramePanel), "cbx_UseBlockList")),
      pan_Tree(Named(new TQuarvoPanel(FramePanel), "pan_Tree")),
      FQuarvoCxGrid(Named(new TQuarvoCxGrid(pan_Grid), "FQuarvoCxGrid")),
      FQuarvoCxTreeList(Named(new TQuarvoCxTreeList(pan_Tree), "FQuarvoCxTreeList")) {
    setWindowTitle(GetText(5417));
    LBHelp->SetCaption(GetText(5419));
    LBHelp->setWordWrap(true);
    LB_AGSExportConfig->SetCaption(WithColon(8406));
    Edit_AGSConfigFile->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    CBSingleFiles->setText(GetText(4736));
    lbl_DescriptionType->SetCaption(WithColon(3946));
    lbl_GroupTran->SetCaption(GetText(10515));
    cbx_UseBlockList->setText(GetText(10512));
    for (TQuarvoPanel* panel : {pan_Grid, pan_Tree}) panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);

    auto* grid = new QVBoxLayout(pan_Grid);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(lbl_GroupTran);
    grid->addWidget(FQuarvoCxGrid, 1);
    pan_Grid->setMinimumHeight(110);
    auto* tree = new QVBoxLayout(pan_Tree);
    tree->setContentsMargins(4, 0, 4, 4);
    tree->addWidget(FQuarvoCxTreeList);
    FQuarvoCxTreeList->PrepareAsCheckListBox(11025, TQuarvoColumnSortOrder::cso_Ascending);

    auto* layout = new QGridLayout(FramePanel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(LBHelp, 0, 0, 1, 2);
    layout->addWidget(LB_AGSExportConfig, 1, 0, 1, 2);
    layout->addWidget(Edit_AGSConfigFile, 2, 0, 1, 2);
    layout->addWidget(CBSingleFiles, 3, 0, 1, 2);
    layout->addWidget(lbl_DescriptionType, 4, 0);
    layout->addWidget(ddl_DescriptionTypes, 4, 1);
    layout->addWidget(pan_Grid, 5, 0, 1, 2);
    layout->addWidget(cbx_UseBlockList, 6, 0, 1, 2);
    layout->addWidget(pan_Tree, 7, 0, 1, 2);
    // Spare height goes to the group tree's row and spare width to the second column, so the
    // description-type list widens while its label keeps its size.
    layout->setRowStretch(7, 1);
    layout->setColumnStretch(1, 1);

    // a TRAN table has its one row: none is added in the grid
    FQuarvoCxGrid->QGrid_OnBeforeInsertRecord = [](TObject*, TQClass_Table*, TQClass_Record*, bool& Allow) {
        Allow = false;
    };
    // Not bound to FInSetup like the handlers below: the tree is also refilled after a user's
    // click or typing, when FInSetup is down. OnNodeCheckChangedTreeList tests FInFillBlockTree
    // itself.
    connect(FQuarvoCxTreeList, &TQuarvoCxTreeList::NodeCheckChanged, this, [this](TQuarvoCxTreeListNode* ANode) {
        GuardedCall([&] { OnNodeCheckChangedTreeList(ANode); });
    });
    connect(Edit_AGSConfigFile, &TQuarvoButtonEdit::ButtonClick, this, Guarded(FInSetup, [this] {
                Edit_AGSConfigFileButtonClick();
            }));
    // Fires for typed text and for setText alike, so a file picked in the dialog takes the same
    // path as a typed name.
    connect(Edit_AGSConfigFile, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { Edit_AGSConfigFileChange(); }));
    connect(CBSingleFiles, &QCheckBox::clicked, this, Guarded(FInSetup, [this] { CBSingleFilesClick(); }));
    // currentIndexChanged also fires when code fills or sets the list, for instance when the first
    // entry is added to an empty one; without the guard the filling would overwrite the method's
    // index.
    connect(ddl_DescriptionTypes, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            Guarded(FInSetup, [this] { ddl_DescriptionTypesClick(); }));
    connect(cbx_UseBlockList, &QCheckBox::clicked, this, Guarded(FInSetup, [this] { cbx_UseBlockListClick(); }));
    FramePanel->resize(400, 420);
}

// Left to Qt, the grid would go only with the other child widgets, after this destructor. Deleting
// it here takes it off its parent's child list, so it is not deleted a second time.
TQFRM_PublicationMethodExportAGS::~TQFRM_PublicationMethodExportAGS() {
    // the grid's views point into the method's table
    delete FQuarvoCxGrid;
    FQuarvoCxGrid = nullptr;
}

// Null when no object is set or when it is of another class; the callers here test for that before
// they touch the method.
TQClass_PublicationMethodExportAGS* TQFRM_PublicationMethodExportAGS::Method() const {
    return dynamic_cast<TQClass_PublicationMethodExportAGS*>(FPropQuarvo);
}

// The inherited call comes first because Method() reads the property it is given. Without a
// database, a descriptor or a matching configuration the list ends up with its first entry alone.
void TQFRM_PublicationMethodExportAGS::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_PublicationMethodExportAGS* method = Method();
    if (!method) return;
    FInSetup = true;
    const TQClass_ObjectTypeDefinitions* definitions =
        method->Database ? method->Database->ObjectTypeDefinitions() : nullptr;
    FGDDesc = definitions ? definitions->GroundDescription_GetObjectStructureDescriptor() : QString();
    ddl_DescriptionTypes->clear();
    // FDescriptionTypes runs parallel to the list: entry i of one belongs to entry i of the other.
    // With two configured types the list has three entries and index 2 is the second type, so both
    // must be cleared and extended together.
    FDescriptionTypes.clear();
    ddl_DescriptionTypes->addItem(GetText(2665));
    FDescriptionTypes.push_back(nullptr);
    // The condition covers both tests, so the lookup happens only with the configurations loaded
    // and a descriptor at hand. The objects taken from names are kept beyond that local list and
    // must stay alive while the page uses them.
    if (const TQClass_UGL_Conf* conf = QuarvoUGLConfigs && !FGDDesc.isEmpty() ? QuarvoUGLConfigs->FindUGL(FGDDesc) : nullptr) {
        TStringList names;
        conf->AddDescriptionTypesNames(names, false);
        for (int i = 0; i < names.Count(); ++i) {
            ddl_DescriptionTypes->addItem(names.Strings(i));
            FDescriptionTypes.push_back(dynamic_cast<TQ_Quarvo*>(names.Objects(i)));
        }
    }
    // The list has just been rebuilt, so an index from an earlier list could point to another
    // type; the method starts again at the first entry.
    method->FDescriptionItemIndex = 0;

    TQuarvoCxTableView* view = FQuarvoCxGrid->QuarvoRootLevelView();
    view->Initialize(method->TRANTable(), true);
    if (view->GroupByBox()) view->GroupByBox()->hide();
    FQuarvoCxGrid->SetUseBuiltInPopupMenus(false);
    const TQClass_FieldDefs* fields = method->TRANTable()->TableStructure()->GetFieldDefs();
    for (int i = 0; i < fields->Count(); ++i) view->MainView()->setColumnWidth(i, 70);
    // Columns are picked by field position and hidden by field name. Inserting or moving a TRAN
    // field shifts these positions and would hide different columns.
    for (int hidden : {1, 7, 8}) view->SetColumnVisible(fields->FieldDef(hidden)->Field_Name(), false);
    // Opens the edit that BeforeExecute closes with PostDataEdit before a run.
    FQuarvoCxGrid->BeginDataEdit();

    BindExportProgressEvents(*method, 5417);
    method->FBeforeExecute = [this](TObject*, bool& AllowExecute) { BeforeExecute(AllowExecute); };
    FInSetup = false;
}

void TQFRM_PublicationMethodExportAGS::SetupEdits() {
    TQClass_PublicationMethodExportAGS* method = Method();
    if (!method) return;
    FInSetup = true;
    Edit_AGSConfigFile->setText(method->FUsedConfigFile);
    // Single files can be switched only in query mode; in another mode the box still shows the
    // method's value but is greyed out.
    CBSingleFiles->setEnabled(method->FExportMode == TExportMode::em_Query);
    CBSingleFiles->setChecked(method->FUseSingleFiles);
    ddl_DescriptionTypes->setCurrentIndex(method->FDescriptionItemIndex);
    cbx_UseBlockList->setChecked(method->FUseBlockList);
    // Passing true matters here: the method already holds the user's groups, and a plain refill
    // would check them all again.
    if (method->FUseBlockList) FillBlockTree(true);
    FInSetup = false;
    UpdateVisibility();
}

void TQFRM_PublicationMethodExportAGS::Edit_AGSConfigFileButtonClick() {
    QString name = Edit_AGSConfigFile->text();
    if (ExecuteOpenDialog(GetText(8407), name, QString())) Edit_AGSConfigFile->setText(name);
    // Written in any case, since setText raises no change signal when the chosen name equals the
    // one shown.
    if (TQClass_PublicationMethodExportAGS* method = Method()) method->FUsedConfigFile = Edit_AGSConfigFile->text();
}

// Runs for each typed character. The 4-1 marker is tried first and the loop stops at a hit, so a
// name containing both markers selects 4-1. The method receives the marker itself, not the file
// name.
void TQFRM_PublicationMethodExportAGS::Edit_AGSConfigFileChange() {
    TQClass_PublicationMethodExportAGS* method = Method();
    if (!method) return;
    const QString name = Edit_AGSConfigFile->text();
    method->FUsedConfigFile = name;
    // a name without an edition marker keeps the edition shown
    for (const QString& marker : {QStringLiteral("AGSExport_4-1"), QStringLiteral("AGSExport_4-0")})
        if (name.contains(marker)) {
            method->SetAGSVersion(marker);
            FQuarvoCxGrid->QuarvoRootLevelView()->DataChanged();
            break;
        }
    // Another configuration may bring other groups, so the earlier choice is dropped and each
    // group starts checked.
    if (method->FUseBlockList) FillBlockTree(false);
    UpdateVisibility();
}

void TQFRM_PublicationMethodExportAGS::CBSingleFilesClick() {
    if (TQClass_PublicationMethodExportAGS* method = Method()) method->FUseSingleFiles = CBSingleFiles->isChecked();
}

void TQFRM_PublicationMethodExportAGS::ddl_DescriptionTypesClick() {
    if (TQClass_PublicationMethodExportAGS* method = Method())
        method->FDescriptionItemIndex = ddl_DescriptionTypes->currentIndex();
    UpdateVisibility();
}

// Switching the list on starts with each group checked. Switching it off hides the tree but leaves
// the method's block list as it was.
void TQFRM_PublicationMethodExportAGS::cbx_UseBlockListClick() {
    TQClass_PublicationMethodExportAGS* method = Method();
    if (!method) return;
    method->FUseBlockList = cbx_UseBlockList->isChecked();
    if (method->FUseBlockList) FillBlockTree(false);
    UpdateVisibility();
}

// Keeps the method's block list in step with the check marks, by group name. A name that is not on
// the list is simply not removed.
void TQFRM_PublicationMethodExportAGS::OnNodeCheckChangedTreeList(TQuarvoCxTreeListNode* ANode) {
    TQClass_PublicationMethodExportAGS* method = Method();
    if (FInFillBlockTree || !method || !ANode) return;
    const QString name = ANode->Texts(0);
    if (ANode->Checked()) {
        method->BlockList()->Add(name);
    } else if (const int index = method->BlockList()->IndexOf(name); index >= 0) {
        method->BlockList()->Delete(index);
    }
}

// PrepareBlockList overwrites the method's list, so the choice is saved first. Say the
// configuration has groups A, B and C and the method holds only B: with AKeepChoice the tree shows
// three rows with B checked and the list is B again; without it all three are checked and stay on
// the list.
void TQFRM_PublicationMethodExportAGS::FillBlockTree(bool AKeepChoice) {
    TQClass_PublicationMethodExportAGS* method = Method();
    if (!method) return;
    // SetChecked below can report a check change; unless the handler is held off, it would add
    // names to the list a second time.
    FInFillBlockTree = true;
    TStringList chosen;
    chosen.Assign(*method->BlockList());
    TStringList groups;
    try {
        method->PrepareBlockList();
        groups.Assign(*method->BlockList());
        // reading the method in again shows the groups the user chose; filling anew checks every group
        if (AKeepChoice) method->BlockList()->Assign(chosen);
    } catch (...) {
        // On failure the saved choice goes back and the flag comes down, or later clicks in the
        // tree would be ignored. The tree keeps its old rows, because it is cleared only after
        // this block.
        if (AKeepChoice) method->BlockList()->Assign(chosen);
        FInFillBlockTree = false;
        throw;
    }
    FQuarvoCxTreeList->Clear();
    for (int i = 0; i < groups.Count(); ++i) {
        TQuarvoCxTreeListNode* node = FQuarvoCxTreeList->AddListBoxText(groups.Strings(i));
        if (node) node->SetChecked(!AKeepChoice || chosen.IndexOf(groups.Strings(i)) >= 0);
    }
    FInFillBlockTree = false;
}

void TQFRM_PublicationMethodExportAGS::UpdateVisibility() {
    const TQClass_PublicationMethodExportAGS* method = Method();
    pan_Tree->setVisible(method && method->FUseBlockList);
    PropertyChange(VisibilityChangeKind);
}

// AllowExecute starts as false, so each early return blocks the run unless it says otherwise.
// FCancel is cleared because a cancel from an earlier attempt would still be set.
void TQFRM_PublicationMethodExportAGS::BeforeExecute(bool& AllowExecute) {
    TQClass_PublicationMethodExportAGS* method = Method();
    AllowExecute = false;
    if (!method) return;
    method->FCancel = false;
    // In automation nobody can answer a dialog: the row check, the registry entry and the target
    // choice are skipped, and the file name and description type already in the method stay
    // untouched.
    if (method->InAutomationMode()) {
        AllowExecute = true;
        return;
    }
    // Checked before PostDataEdit, so an invalid row is reported and not posted.
    if (FQuarvoCxGrid->HasValidMessage({})) {
        method->FCancel = true;
        FQuarvoCxGrid->ShowValidMessage();
        return;
    }
    FQuarvoCxGrid->PostDataEdit();
    UserRegWriteString(QStringLiteral("ChildWindows"), QStringLiteral("AGSExport"), QStringLiteral("LastUsedConfig"),
                       method->FUsedConfigFile);
    QString target;
    // Single files need a folder to go into, a combined export needs one file name.
    const bool chosen = method->FUseSingleFiles
                            ? SelectFolderDlg(WithColon(5417), target, QStringLiteral("ExportAGSFiles"), 0)
                            : ExecuteSaveDialogFilter(GetText(5415), target, QStringLiteral("ExportAGSFiles"), false);
    if (!chosen) {
        method->FCancel = true;
        return;
    }
    method->FExportFileName = target;
    // Built anew for each run. With descriptor D and a type whose value 3 is T the result is
    // "D:T"; the first entry has no object and leaves plain "D". The range test also covers index
    // -1, when nothing is selected.
    method->FDescriptionTypeDesc = FGDDesc;
    const int index = ddl_DescriptionTypes->currentIndex();
    if (index >= 0 && index < int(FDescriptionTypes.size()) && FDescriptionTypes[size_t(index)])
        method->FDescriptionTypeDesc += QLatin1Char(':') + FDescriptionTypes[size_t(index)]->GetPVString(3);
    AllowExecute = true;
}

} // namespace quarvo
