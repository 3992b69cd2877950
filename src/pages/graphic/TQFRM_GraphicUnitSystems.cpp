/*
 * Lets the user choose the default unit system of a graphic and, for a full document, the list of
 * systems it is fixed to. SetPropertyClassObject decides between two forms: a quick layout gets
 * the drop-down alone, a full document also the check boxes and the tree. SetupEdits then selects
 * the entries, so it has to run after the drop-down is filled. Rows and entries carry raw pointers
 * to the program's unit systems, while the document stores GUIDs. In a quick layout the choice
 * lasts as long as the page, whose destructor puts the saved default back.
 */
#include "pages/graphic/TQFRM_GraphicUnitSystems.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_UnitSystems.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHeaderView>

namespace quarvo {

namespace {

constexpr int Margin = 8;

// Null as long as there is no holder, so callers test the result before they loop or search.
TQClass_UnitSystems* GlobalUnitSystems() {
    return QuarvoUnitSystemsHolder ? QuarvoUnitSystemsHolder->UnitSystems() : nullptr;
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_GraphicUnitSystems)

TQFRM_GraphicUnitSystems::TQFRM_GraphicUnitSystems(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 300);
    lbl_Default = new TQuarvoLabel(this);
    lbl_Default->SetCaption(GetText(5585));
    ddl_Default = new TQuarvoCBDropDownList(this);
    ddl_Default->setObjectName(QStringLiteral("ddl_Default"));
    cbx_AllowQuickConfig = new TQuarvoCheckBox(this);
    cbx_AllowQuickConfig->setObjectName(QStringLiteral("cbx_AllowQuickConfig"));
    cbx_AllowQuickConfig->setText(GetText(3623));
    cbx_Fixed = new TQuarvoCheckBox(this);
    cbx_Fixed->setObjectName(QStringLiteral("cbx_Fixed"));
    cbx_Fixed->setText(GetText(8684));
    pan_Systems = new TQuarvoPanel(this);
    pan_Systems->setObjectName(QStringLiteral("pan_Systems"));
    FTree = new TQuarvoCxTreeList(pan_Systems);
    FTree->setObjectName(QStringLiteral("FTree"));
    FTree->PrepareAsCheckListBox(8385, TQuarvoColumnSortOrder::cso_None);
    FTree->setHeaderHidden(true);
    FTree->header()->setStretchLastSection(true);
    FTree->AlignMargins(pan_Systems, 0, 0, 0, 0);
    lbl_Default->setGeometry(Margin, 8, width() - 2 * Margin, 16);
    ddl_Default->setGeometry(Margin, 26, width() - 2 * Margin, 22);
    cbx_AllowQuickConfig->setGeometry(Margin, 56, width() - 2 * Margin, 19);
    cbx_Fixed->setGeometry(Margin, 78, width() - 2 * Margin, 19);
    // Top 102 plus the margin of 8 makes the 110: at 300 x 300 the panel is 284 wide and 190 high.
    // resizeEvent arrives at the same figures.
    pan_Systems->setGeometry(Margin, 102, width() - 2 * Margin, height() - 110);
    // BuildTree shows the panel once the list is fixed.
    pan_Systems->hide();

    // activated reports the user's picks, even of the entry already selected, and not changes made
    // by code. DefaultChosen therefore checks for an unchanged choice itself.
    connect(ddl_Default, &QComboBox::activated, this, [this](int Index) {
        if (!FInSetup) GuardedCall([&] { DefaultChosen(Index); });
    });
    connect(cbx_AllowQuickConfig, &QCheckBox::clicked, this, [this] {
        if (FInSetup || !UnitSystems()) return;
        UnitSystems()->SetAllowQuickConfig(cbx_AllowQuickConfig->isChecked());
    });
    connect(cbx_Fixed, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { FixedClick(); });
    });
    // No FInSetup test here, because NodeChecked does the filtering, including the marks that
    // BuildTree sets.
    connect(FTree, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { NodeChecked(Node); }); });
    FInSetup = false;
}

// Ends a quick layout's trial choice. The object has to be alive still, as it is both read and
// written here.
TQFRM_GraphicUnitSystems::~TQFRM_GraphicUnitSystems() {
    // the nodes point at the program's unit systems
    FTree->Clear();
    TQClass_GraphicUnitSystems* Systems = UnitSystems();
    if (!FIsQuickLayout || !Systems) return;
    // Has to be worked out before the default is put back, or both sides would be equal. With "A"
    // saved and "B" chosen the flag becomes true and the default returns to "A".
    Systems->QVCDefaultUnitSystemChanged = Systems->DefaultUnitSystem() != FSaveUnitSystem;
    Systems->SetDefaultUnitSystem(FSaveUnitSystem);
}

// The widgets are placed by hand without a layout, so their widths have to follow the page here.
// The panel takes the height left above the bottom margin, but at least 40.
void TQFRM_GraphicUnitSystems::resizeEvent(QResizeEvent* Event) {
    TQ3PropertyFrame::resizeEvent(Event);
    const int Inner = width() - 2 * Margin;
    for (QWidget* W : std::initializer_list<QWidget*>{lbl_Default, ddl_Default, cbx_AllowQuickConfig, cbx_Fixed})
        W->resize(Inner, W->height());
    pan_Systems->resize(Inner, std::max(40, height() - pan_Systems->y() - Margin));
}

TQClass_GraphicUnitSystems* TQFRM_GraphicUnitSystems::UnitSystems() const {
    return dynamic_cast<TQClass_GraphicUnitSystems*>(GetPropertyClassObject());
}

// Null has two meanings: an index out of range, such as -1 for no selection, or the placeholder
// entry, which stores a null pointer.
TQClass_UnitSystem* TQFRM_GraphicUnitSystems::EntrySystem(int AIndex) const {
    if (AIndex < 0 || AIndex >= ddl_Default->count()) return nullptr;
    return static_cast<TQClass_UnitSystem*>(ddl_Default->itemData(AIndex).value<void*>());
}

// Fills the drop-down anew for the given object. The base call comes first, since UnitSystems()
// reads the object from there. Without a suitable object the drop-down stays empty.
void TQFRM_GraphicUnitSystems::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_GraphicUnitSystems* Systems = UnitSystems();
    const TQClass_Graphic* Graphic = AProperty ? AProperty->GetParentClass<TQClass_Graphic>() : nullptr;
    FIsQuickLayout = Graphic && Graphic->IsQuickLayout();
    const TQClass_UnitSystems* All = GlobalUnitSystems();
    const ScopedValue<bool> Setup(FInSetup, true);
    ddl_Default->clear();
    if (!Systems) return;
    const auto AddEntry = [this](TQClass_UnitSystem* ASystem) {
        ddl_Default->addItem(ASystem->CurrentName(), QVariant::fromValue(static_cast<void*>(ASystem)));
    };
    if (FIsQuickLayout) {
        const TQClass_StringList* Allowed = Systems->UnitSystemGUIDs();
        // An unfixed graphic offers the program's systems without regard to the list; a fixed one
        // just those on it. With A, B and C known and only B listed, fixed gives B and unfixed
        // gives all three. A fixed graphic without a list offers nothing.
        for (int i = 0; All && i < All->Count(); ++i)
            if (TQClass_UnitSystem* S = All->UnitSystem(i);
                S && (!Systems->UnitSystemFixed() || (Allowed && Allowed->HasString(S->GUID(), true))))
                AddEntry(S);
        // Taken before the user can choose, as the destructor compares with it and restores it.
        FSaveUnitSystem = Systems->DefaultUnitSystem();
        lbl_Default->SetCaption(GetTextColon(8621));
        cbx_AllowQuickConfig->hide();
        cbx_Fixed->hide();
        pan_Systems->hide();
        // The page shrinks to just below the drop-down: 26 + 22 + 7 gives a height of 55.
        resize(width(), ddl_Default->y() + ddl_Default->height() + 7);
        return;
    }
    for (int i = 0; All && i < All->Count(); ++i)
        if (TQClass_UnitSystem* S = All->UnitSystem(i); S && S->CanSelect()) AddEntry(S);
    // A default the program does not know gets a placeholder at the top, with null as its data.
    // SetupEdits falls back to index 0 and so lands on it.
    if (!All || !All->FindUnitSystem(Systems->DefaultUnitSystem()))
        ddl_Default->insertItem(0, GetText(2893), QVariant::fromValue(static_cast<void*>(nullptr)));
    BuildTree();
}

// Builds the rows anew from the program's systems and the document's list. FInBuildTree is raised
// so that NodeChecked does not take the marks set here for clicks and change the list during the
// loops.
void TQFRM_GraphicUnitSystems::BuildTree() {
    TQClass_GraphicUnitSystems* Systems = UnitSystems();
    const TQClass_UnitSystems* All = GlobalUnitSystems();
    if (!Systems) return;
    const ScopedValue<bool> Building(FInBuildTree, true);
    const TQClass_StringList* Allowed = Systems->UnitSystemGUIDs();
    FTree->BeginUpdate();
    FTree->Clear();
    for (int i = 0; All && i < All->Count(); ++i) {
        TQClass_UnitSystem* S = All->UnitSystem(i);
        if (!S) continue;
        TQuarvoCxTreeListNode* Node = FTree->AddItem();
        Node->SetTexts(0, S->CurrentName());
        Node->SetData(S);
        // Without a list the row stays unticked.
        Node->SetChecked(Allowed && Allowed->HasString(S->GUID(), true));
        // the default cannot be taken out of a fixed list
        Node->SetEnabled(!(Systems->UnitSystemFixed() && S->GUID() == Systems->DefaultUnitSystem()));
    }
    // GUIDs in the list that the program does not know get a ticked row each, without data. Two
    // known GUIDs and one unknown thus add one such row below the systems.
    for (int i = 0; Allowed && i < Allowed->Count(); ++i)
        if (!All || !All->FindUnitSystem(Allowed->GetString(i))) {
            TQuarvoCxTreeListNode* Node = FTree->AddItem();
            Node->SetTexts(0, GetText(2893));
            Node->SetChecked(true);
        }
    FTree->EndUpdate();
    pan_Systems->setVisible(Systems->UnitSystemFixed());
}

void TQFRM_GraphicUnitSystems::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    const TQClass_GraphicUnitSystems* Systems = UnitSystems();
    if (!Systems) return;
    // Index 0 stands if no entry matches the default. Placeholder entries give null from
    // EntrySystem and are passed over.
    int Index = 0;
    for (int i = 0; i < ddl_Default->count(); ++i)
        if (const TQClass_UnitSystem* S = EntrySystem(i); S && S->GUID() == Systems->DefaultUnitSystem()) {
            Index = i;
            break;
        }
    // An empty drop-down has no entry 0, so the selection is cleared with -1.
    ddl_Default->setCurrentIndex(ddl_Default->count() > 0 ? Index : -1);
    cbx_Fixed->setChecked(Systems->UnitSystemFixed());
    cbx_AllowQuickConfig->setChecked(Systems->AllowQuickConfig());
}

// Stores the chosen system as the default and brings drop-down, list and tree into line with it.
// Picking the placeholder changes nothing, as it has no system behind it.
void TQFRM_GraphicUnitSystems::DefaultChosen(int AIndex) {
    TQClass_GraphicUnitSystems* Systems = UnitSystems();
    const TQClass_UnitSystem* Chosen = EntrySystem(AIndex);
    if (!Systems || !Chosen) return;
    // Compared before the new default is stored; afterwards the two would always match.
    const bool Same = Chosen->GUID() == Systems->DefaultUnitSystem();
    Systems->SetDefaultUnitSystem(Chosen->GUID());
    if (!FIsQuickLayout) {
        {
            const ScopedValue<bool> Setup(FInSetup, true);
            // With a real default chosen, the placeholder has had its day. The loop runs backwards
            // because removeItem moves later entries down. Chosen stays valid, since it points to
            // the system and not to the entry.
            for (int i = ddl_Default->count() - 1; i >= 0; --i)
                if (!EntrySystem(i)) ddl_Default->removeItem(i);
        }
        // A fixed list has to contain its default, so the choice is added if missing. The new tree
        // then locks the row of the new default and frees that of the old one.
        if (Systems->UnitSystemFixed()) {
            TQClass_StringList* Allowed = Systems->UnitSystemGUIDs();
            if (Allowed && !Allowed->HasString(Chosen->GUID(), false)) Allowed->AddString(Chosen->GUID());
            BuildTree();
        }
    }
    // Picking the same system again stops here and spares the recalculation and the report.
    if (Same) return;
    if (TQClass_Graphic* Graphic = Systems->GetParentClass<TQClass_Graphic>()) Graphic->FullReCalculation(false);
    PropertyChange(291);
}

void TQFRM_GraphicUnitSystems::FixedClick() {
    TQClass_GraphicUnitSystems* Systems = UnitSystems();
    if (!Systems) return;
    // Set first, since the branch below and BuildTree read the new state from the object.
    Systems->SetUnitSystemFixed(cbx_Fixed->isChecked());
    if (TQClass_StringList* Allowed = Systems->UnitSystemGUIDs()) {
        if (Systems->UnitSystemFixed()) {
            // A newly fixed list starts with the default, so it does not begin without it.
            if (!Allowed->HasString(Systems->DefaultUnitSystem(), false)) Allowed->AddString(Systems->DefaultUnitSystem());
        } else {
            // Unfixing drops the user's ticks for good: with A as default and B and C ticked,
            // switching off and on again leaves A alone.
            Allowed->FreeAll();
        }
    }
    BuildTree();
    pan_Systems->setVisible(Systems->UnitSystemFixed());
}

// Carries a click on a row into the document's list. Rows without a unit system are passed over,
// so a GUID the program does not know stays in the list.
void TQFRM_GraphicUnitSystems::NodeChecked(TQuarvoCxTreeListNode* ANode) {
    TQClass_GraphicUnitSystems* Systems = UnitSystems();
    const auto* S = ANode ? dynamic_cast<const TQClass_UnitSystem*>(ANode->Data()) : nullptr;
    TQClass_StringList* Allowed = Systems ? Systems->UnitSystemGUIDs() : nullptr;
    // an "unknown" node has no unit system whose GUID could go
    if (FInSetup || FInBuildTree || !S || !Allowed) return;
    // The GUID is added only if it is not there yet, so a repeated tick leaves no duplicate.
    if (ANode->Checked() && !Allowed->HasString(S->GUID(), true))
        Allowed->AddString(S->GUID());
    else if (!ANode->Checked())
        Allowed->DeleteString(S->GUID(), false);
}

void RegisterGraphicUnitSystemsPage() {
    RegisterPropertyFrameClass(TQFRM_GraphicUnitSystems::Class());
}

} // namespace quarvo
