/*
 * Builds the pages for a layout list, its collection of layouts, a single layout with its preview,
 * and a named group of layout ids. The pages edit through the owning object, the list or the id
 * list, and then rebuild their own view from it, so a view is never the source of the data.
 * Rebuilding and reselecting run under InSetup, which keeps the selection handler quiet;
 * UpdateButtons therefore has to follow. Changes that rebuild the tree around the collection page
 * are put off until the button's signal has ended, because they free the page. In a group, row
 * numbers and id positions must agree, since deleting and moving address the ids by row.
 */
#include "pages/layouts/TQFRM_LayoutListPages.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/layouts/LayoutPageSupport.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoSelectDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;
using namespace layoutpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LayoutList)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LayoutCollection)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GraphicPreview)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GraphicLayout)
QUARVO_FRAME_CLASS_IMPL(TQFRM_HintGraphicReadOnly)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LayoutGroup)

namespace {

// Registry section that holds the default list and its layout index.
const QString LayoutListSection = QStringLiteral("LayoutList");
// Passed to the open dialog both when a layout is added and when one is exchanged.
const QString GraphicsKey = QStringLiteral("Graphics");

// The list view with the buttons in a column beside it, under the label.
void LayOutList(QWidget* APage, std::initializer_list<QWidget*> ATop, TQuarvoListView* AView,
                std::initializer_list<TQuarvoSpeedButton*> AButtons) {
    // The view has the only stretch in its row and takes the spare width; the stretch at the end
    // of the column keeps the buttons at the top.
    auto* Outer = new QVBoxLayout(APage);
    for (QWidget* W : ATop) Outer->addWidget(W);
    auto* Row = new QHBoxLayout;
    Row->addWidget(AView, 1);
    auto* Column = new QVBoxLayout;
    for (TQuarvoSpeedButton* B : AButtons) Column->addWidget(B);
    Column->addStretch(1);
    Row->addLayout(Column);
    Outer->addLayout(Row, 1);
}

// The file's document, named after the file when it has no description; a failure frees it and passes on.
std::unique_ptr<TQClass_Graphic> LoadLayoutFile(const QString& AFileName) {
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->LoadFromFileExt(AFileName);
    // The name loses its path and extension: a file plan.ext in some folder gives the description
    // "plan".
    if (Layout->Description().isEmpty()) Layout->SetDescription(ChangeFileExt(ExtractFileName(AFileName), QString()));
    return Layout;
}

// The view may report the selected rows in another order than the list shows. Sorting them makes
// front() the topmost and back() the lowest row, which MoveClick relies on for its edge test and
// its order of moves.
std::vector<int> SelectedIndexes(const TQuarvoListView* AView) {
    std::vector<int> Indexes;
    for (TQuarvoTreeNode* Node : AView->SelectedNodes()) Indexes.push_back(Node->Index());
    std::sort(Indexes.begin(), Indexes.end());
    return Indexes;
}

} // namespace

// ---- the list

TQFRM_LayoutList::TQFRM_LayoutList(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")),
      CBDef(NamedWidget<TQuarvoCheckBox>(this, "CBDef")) {
    LBHint->setWordWrap(true);
    LBHint->setText(GetText(3656));
    CBDef->setText(GetText(1592));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LBHint);
    Layout->addWidget(CBDef);
    Layout->addStretch(1);
    FitHeight(this);
    OnClick(this, CBDef, FInSetup, [this] { CBDefClick(); });
    FInSetup = false;
}

// The box is ticked and locked when this list is already the default. A default is replaced by
// ticking the box on another list and cannot be cleared here.
void TQFRM_LayoutList::SetupEdits() {
    const auto* List = dynamic_cast<TQClass_LayoutList*>(FPropQuarvo);
    if (!List) return;
    InSetup(FInSetup, [&] {
        // A list without a file name never counts as the default, even if no default is set and
        // both names are empty. Case is ignored in the comparison.
        const bool Standard = !List->GetClassFileName().isEmpty() &&
                              GetDefaultLayoutListName().compare(List->GetClassFileName(), Qt::CaseInsensitive) == 0;
        CBDef->setChecked(Standard);
        CBDef->setEnabled(!Standard);
    });
}

// The box is enabled only while the list is not the default, so a click can only mean setting it
// and the box state need not be read. Locking it afterwards gives the state SetupEdits would show.
void TQFRM_LayoutList::CBDefClick() {
    const auto* List = dynamic_cast<TQClass_LayoutList*>(FPropQuarvo);
    if (!List) return;
    UserRegWriteString(GRFMainRegKey, LayoutListSection, QStringLiteral("Default"), List->GetClassFileName());
    // The active layout's number is stored beside the file name, so the default covers a list and
    // a layout in it.
    UserRegWriteInteger(GRFMainRegKey, LayoutListSection, QStringLiteral("Index"), List->ActLayoutNumb);
    CBDef->setEnabled(false);
}

// ---- the layouts of a list

TQFRM_LayoutCollection::TQFRM_LayoutCollection(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBLayouts(NamedWidget<TQuarvoLabel>(this, "LBLayouts")),
      LayoutView(NamedWidget<TQuarvoListView>(this, "LayoutView")), Btn_Add(ListButton(this, "Btn_Add", 1084, 154)),
      Btn_Duplicate(ListButton(this, "Btn_Duplicate", 2259, int(CPR_PropertiesImages::PR_Copy))),
      Btn_Delete(ListButton(this, "Btn_Delete", 1086, 93)), Btn_Exchange(ListButton(this, "Btn_Exchange", 5943, 191)) {
    SetAlignClient(true);
    LBLayouts->setText(GetTextColon(2697));
    SetupItemList(LayoutView);
    LayOutList(this, {LBLayouts}, LayoutView, {Btn_Add, Btn_Duplicate, Btn_Delete, Btn_Exchange});
    resize(width(), 300);
    OnClick(this, Btn_Add, FInSetup, [this] { Btn_AddClick(); });
    OnClick(this, Btn_Duplicate, FInSetup, [this] { Btn_DuplicateClick(); });
    OnClick(this, Btn_Delete, FInSetup, [this] { Btn_DeleteClick(); });
    OnClick(this, Btn_Exchange, FInSetup, [this] { Btn_ExchangeClick(); });
    // Selection changes during a rebuild are ignored here, so the code that rebuilds calls
    // UpdateButtons itself.
    connect(LayoutView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        if (!FInSetup) UpdateButtons();
    });
    FInSetup = false;
}

TQClass_LayoutCollection* TQFRM_LayoutCollection::Collection() const {
    return dynamic_cast<TQClass_LayoutCollection*>(FPropQuarvo);
}

// Layouts are added, exchanged and deleted through the list above the collection; the collection
// only supplies the entries of the view.
TQClass_LayoutList* TQFRM_LayoutCollection::List() const {
    return FPropQuarvo ? FPropQuarvo->GetParentClass<TQClass_LayoutList>() : nullptr;
}

void TQFRM_LayoutCollection::BuildList() {
    RebuildList(FInSetup, LayoutView, Collection());
}

void TQFRM_LayoutCollection::SetupEdits() {
    BuildList();
    UpdateButtons();
}

// Duplicate and exchange work on exactly one layout, delete on one or more.
void TQFRM_LayoutCollection::UpdateButtons() {
    const int Selected = int(LayoutView->SelectedNodes().size());
    Btn_Add->setEnabled(true);
    Btn_Duplicate->setEnabled(Selected == 1);
    Btn_Delete->setEnabled(Selected >= 1);
    Btn_Exchange->setEnabled(Selected == 1);
}

// Selects the entry that carries this layout as its data. The button states do not follow by
// themselves, so the caller updates them.
void TQFRM_LayoutCollection::SelectLayout(const TQClass_Graphic* ALayout) {
    InSetup(FInSetup, [&] {
        LayoutView->UnSelectAll();
        LayoutView->FindItemByData(ALayout, true, true);
    });
}

// The page's own view is rebuilt at once, and the caller can select in it right away; the tree
// follows later.
void TQFRM_LayoutCollection::ListRefresh() {
    TQClass_LayoutList* L = List();
    if (!L) return;
    BuildList();
    // The list's rebuilt nodes replace the collection's own node and free this page with it: after the button's
    // signal.
    RunAfterSignal([L] {
        // Only the list is captured, because this page may be gone when the code runs. The refresh
        // comes first, as selecting and expanding must act on the new node of the collection.
        L->TreeViewUI_RefreshChildNodes(true);
        L->Layouts()->TreeViewUI_SelectNode();
        L->Layouts()->TreeViewUI_ExpandNode(false);
    });
}

// Refreshes only the child nodes of the collection. Its own node stays, and with it this page, so
// the tree can be updated directly instead of through ListRefresh.
void TQFRM_LayoutCollection::Btn_AddClick() {
    TQClass_LayoutList* L = List();
    if (!L) return;
    // Runs on every exit below, including a cancelled dialog and a file that fails to load, so
    // focus and buttons are restored in those cases too.
    const auto Done = qScopeGuard([this] {
        SetFocusToTreeView();
        UpdateButtons();
    });
    QString FileName;
    if (!ExecuteOpenDialog(GetText(1407), FileName, GraphicsKey)) return;
    std::unique_ptr<TQClass_Graphic> Layout = LoadLayoutFile(FileName);
    // A layout in a list must not bring layouts of its own. Its snippet layouts and embedded
    // layouts are removed, and embedding is switched off, before the list takes it over.
    Layout->LAYOUTSNIPPETS_RemoveLayouts();
    if (TQClass_GraphicExtConfig* Ext = Layout->GraphicExtConfig()) {
        if (TQClass_EmbeddedLayoutsConfig* Embedded = Ext->EmbeddedLayoutsConfig())
            if (Embedded->EmbeddedLayouts()) Embedded->EmbeddedLayouts()->FreeAll();
        Ext->SetEnableEmbeddedLayouts(false);
    }
    // Taken before the move, after which Layout is null. The pointer only serves to find the new
    // entry in the view; the list owns the document.
    const TQClass_Graphic* Added = Layout.get();
    L->AddLayout(std::move(Layout));
    if (TQClass_LayoutCollection* C = Collection()) C->TreeViewUI_RefreshChildNodes(true);
    BuildList();
    SelectLayout(Added);
}

void TQFRM_LayoutCollection::Btn_DuplicateClick() {
    TQClass_LayoutList* L = List();
    auto* Selected = LayoutView->SelectedObjectClass<TQClass_Graphic>();
    if (!L || !Selected) return;
    auto Copy = Selected->CreateRootClassCopy<TQClass_Graphic>();
    // Puts a text in front of the old description, so that the copy and its source can be told
    // apart in the list.
    Copy->SetDescription(GetText(2362) + QLatin1Char(' ') + Selected->Description());
    const TQClass_Graphic* Added = Copy.get();
    L->AddLayout(std::move(Copy));
    // The page's view already holds the copy after this call, although the tree is refreshed
    // later, so the copy can be selected on the next line.
    ListRefresh();
    SelectLayout(Added);
    UpdateButtons();
    LayoutView->setFocus();
}

void TQFRM_LayoutCollection::Btn_DeleteClick() {
    TQClass_LayoutList* L = List();
    TQClass_LayoutCollection* C = Collection();
    if (!L || !C || LayoutView->SelectedNodes().empty()) return;
    if (!AskYesNo(GetText(3655))) return;
    // The ids are collected before the first deletion, so that the deleting loop no longer reads
    // view entries whose layouts have gone.
    std::vector<int> Ids;
    for (int i = 0; i < LayoutView->ItemCount(); ++i)
        if (LayoutView->selectionModel()->isSelected(LayoutView->IndexOfNode(LayoutView->Item(i))))
            if (auto* Layout = dynamic_cast<TQClass_Graphic*>(LayoutView->Item(i)->Data()))
                Ids.push_back(Layout->LListID());
    // The count is tested before each deletion, so one layout remains: with three layouts, all
    // selected, the first two go and the third stays.
    for (int Id : Ids)
        if (L->LayoutCount() > 1) L->DeleteLayout(Id);
    ListRefresh();
    UpdateButtons();
}

void TQFRM_LayoutCollection::Btn_ExchangeClick() {
    TQClass_LayoutList* L = List();
    auto* Selected = LayoutView->SelectedObjectClass<TQClass_Graphic>();
    if (!L || !Selected) return;
    QString FileName;
    if (!ExecuteOpenDialog(GetText(1407), FileName, GraphicsKey)) return;
    // The loaded document stays owned here and is freed on return. The list gets a plain pointer
    // and must have taken over what it needs by the end of ExchangeLayout.
    const std::unique_ptr<TQClass_Graphic> Loaded = LoadLayoutFile(FileName);
    L->ExchangeLayout(Selected, Loaded.get());
    ListRefresh();
    UpdateButtons();
}

// ---- one layout

TQFRM_GraphicPreview::TQFRM_GraphicPreview(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Image(NamedWidget<TQuarvoImage>(this, "Image")) {
    SetAlignClient(true);
    Image->setAlignment(Qt::AlignCenter);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Image, 1);
    FInSetup = false;
}

// If the property is not a document, the picture shown before stays.
void TQFRM_GraphicPreview::SetupEdits() {
    if (auto* G = dynamic_cast<TQClass_Graphic*>(FPropQuarvo))
        Image->setPixmap(QPixmap::fromImage(G->QView_ThumbNeeded()));
}

TQFRM_GraphicLayout::TQFRM_GraphicLayout(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_Description(NamedWidget<TQuarvoLabel>(this, "lbl_Description")),
      tbx_Description(NamedWidget<TQuarvoEdit>(this, "tbx_Description")), CollectionFrame(nullptr) {
    SetAlignClient(true);
    lbl_Description->setText(GetTextColon(1087));
    // Made before the layout below is filled, since the preview is one of its widgets and takes
    // the spare height.
    CollectionFrame = static_cast<TQFRM_GraphicPreview*>(
        CreateLinkedSubFrame(TQFRM_GraphicPreview::Class(), this, QStringLiteral("CollectionFrame"), 0, 0, this));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lbl_Description);
    Layout->addWidget(tbx_Description);
    Layout->addWidget(CollectionFrame, 1);
    resize(width(), 300);
    // The new description goes into the document first, because the tree node takes its name from
    // there.
    OnText(this, tbx_Description, FInSetup, [this] {
        auto* G = dynamic_cast<TQClass_Graphic*>(FPropQuarvo);
        if (!G) return;
        G->SetDescription(tbx_Description->text());
        G->TreeViewUI_RefreshNodeName();
    });
    FInSetup = false;
}

// The preview shows the same document, so it must get the object before SetupEdits passes on to
// it.
void TQFRM_GraphicLayout::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

// The preview is set up in either case and tests the property for itself.
void TQFRM_GraphicLayout::SetupEdits() {
    if (const auto* G = dynamic_cast<TQClass_Graphic*>(FPropQuarvo))
        InSetup(FInSetup, [&] { tbx_Description->setText(G->Description()); });
    CollectionFrame->SetupEdits();
}

TQFRM_HintGraphicReadOnly::TQFRM_HintGraphicReadOnly(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBHint(HintPage(this, GetText(3250))) {
    // The page shows a fixed hint only and has no edits to fill.
    FInSetup = false;
}

// ---- a group or report

TQFRM_LayoutGroup::TQFRM_LayoutGroup(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), LBLayouts(NamedWidget<TQuarvoLabel>(this, "LBLayouts")),
      LayoutView(NamedWidget<TQuarvoListView>(this, "LayoutView")), SB_Add(ListButton(this, "SB_Add", 1084, 154)),
      SB_Delete(ListButton(this, "SB_Delete", 1086, 93)), SB_Up(ListButton(this, "SB_Up", 3227, 597)),
      SB_Down(ListButton(this, "SB_Down", 3228, 162)) {
    SetAlignClient(true);
    LBName->setText(GetTextColon(2051));
    LBLayouts->setText(GetTextColon(2697));
    SetupItemList(LayoutView);
    LayOutList(this, {LBName, EDName, LBLayouts}, LayoutView, {SB_Add, SB_Delete, SB_Up, SB_Down});
    resize(width(), 300);
    // Blanks at the end are dropped from the stored name while the field keeps them, so typing
    // "Plan A" works although "Plan " is stored as "Plan" on the way.
    OnText(this, EDName, FInSetup, [this] {
        if (!NamedIDs) return;
        NamedIDs->SetName(TrimRight(EDName->text()));
        if (FPropQuarvo) FPropQuarvo->TreeViewUI_RefreshNodeName();
    });
    OnClick(this, SB_Add, FInSetup, [this] { SB_AddClick(); });
    OnClick(this, SB_Delete, FInSetup, [this] { SB_DeleteClick(); });
    OnClick(this, SB_Up, FInSetup, [this] { MoveClick(-1); });
    OnClick(this, SB_Down, FInSetup, [this] { MoveClick(1); });
    connect(LayoutView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        if (!FInSetup) UpdateButtons();
    });
    // Entries can be dragged within this view only to change their order; DropAt receives the row
    // of the drop.
    AcceptDragsInside(LayoutView, [this](int ADropIndex) { DropAt(ADropIndex); });
    FInSetup = false;
}

// The id list is fetched once per object. It is null when the property is not an entry with ids,
// and the other methods test for this before they use it.
void TQFRM_LayoutGroup::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* Entry = dynamic_cast<TQClass_LayoutIDsEntry*>(AProperty);
    NamedIDs = Entry ? Entry->NamedIDs() : nullptr;
}

// The view lists the children of the property itself, one row for each id in the same order.
// Without an id list it is given no source.
void TQFRM_LayoutGroup::BuildList() {
    RebuildList(FInSetup, LayoutView, NamedIDs ? FPropQuarvo : nullptr);
}

void TQFRM_LayoutGroup::SetupEdits() {
    if (!NamedIDs) return;
    InSetup(FInSetup, [&] { EDName->setText(NamedIDs->Name()); });
    BuildList();
    UpdateButtons();
}

// In help mode the field shows its caption text instead of a name. InSetup keeps that text from
// being stored as the name of the group.
void TQFRM_LayoutGroup::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { EDName->setText(GetText(2051)); });
}

// Moving needs at least two ids. Both arrows stay enabled at the ends of the list, where MoveClick
// does nothing.
void TQFRM_LayoutGroup::UpdateButtons() {
    const bool Selected = !LayoutView->SelectedNodes().empty();
    const bool Several = NamedIDs && NamedIDs->IDs() && NamedIDs->IDs()->Count() > 1;
    SB_Add->setEnabled(true);
    SB_Delete->setEnabled(Selected);
    SB_Up->setEnabled(Selected && Several);
    SB_Down->setEnabled(Selected && Several);
}

void TQFRM_LayoutGroup::SB_AddClick() {
    if (!NamedIDs || !FPropQuarvo) return;
    const auto Done = qScopeGuard([this] {
        SetFocusToTreeView();
        UpdateButtons();
    });
    // The choice comes from the layouts of the enclosing layout list or, if there is none, from
    // the references of the enclosing reference list. Without either, no dialog opens.
    TQ_Quarvo* Source = nullptr;
    if (TQClass_LayoutList* L = FPropQuarvo->GetParentClass<TQClass_LayoutList>())
        Source = L->Layouts();
    else if (auto* R = FPropQuarvo->GetParentClass<TQClass_LayoutReferenceList>())
        Source = R->LayoutReferences();
    if (!Source) return;
    std::vector<TQ_Quarvo*> Chosen;
    if (!ExecuteSelectListViewEntriesDialog(Source, GetText(1605), GetTextColon(2697), true, Chosen, GetCenterPos()))
        return;
    // The group stores ids, not pointers. A layout gives its list id and a reference the id it
    // refers by; other entries are passed over.
    for (TQ_Quarvo* Entry : Chosen) {
        if (const auto* Layout = dynamic_cast<TQClass_Graphic*>(Entry))
            NamedIDs->IDs()->AddID(Layout->LListID());
        else if (const auto* Reference = dynamic_cast<TQClass_LayoutReference*>(Entry))
            NamedIDs->IDs()->AddID(Reference->ID());
    }
    BuildList();
}

void TQFRM_LayoutGroup::SB_DeleteClick() {
    if (!NamedIDs || LayoutView->SelectedNodes().empty()) return;
    if (!AskYesNo(GetText(1717) + QLatin1Char('?'))) return;
    // Ids are read for all selected rows before the first one is deleted, because a deletion
    // shifts the rows behind it. With ids 10, 20, 30 and rows 0 and 1 selected, 10 and 20 are
    // noted; deleting by row would remove 10 and then hit 30.
    std::vector<quint32> Ids;
    for (int Index : SelectedIndexes(LayoutView))
        if (Index < NamedIDs->IDs()->Count()) Ids.push_back(NamedIDs->IDs()->GetID(Index));
    for (quint32 Id : Ids) NamedIDs->IDs()->DeleteID(Id);
    BuildList();
    UpdateButtons();
}

void TQFRM_LayoutGroup::MoveClick(int ADirection) {
    if (!NamedIDs) return;
    TQClass_IDList* IDs = NamedIDs->IDs();
    std::vector<int> Indexes = SelectedIndexes(LayoutView);
    if (Indexes.empty()) return;
    // The selection moves as a whole or not at all: if its first row is at the top, or its last at
    // the bottom, nothing moves.
    if (ADirection < 0 ? Indexes.front() <= 0 : Indexes.back() >= IDs->Count() - 1) return;
    // Downwards the lowest row must go first. With rows 1 and 2 of a, b, c, d, moving 2 to 3 and
    // then 1 to 2 gives a, d, b, c. In list order, b would move twice and end up last.
    if (ADirection > 0) std::reverse(Indexes.begin(), Indexes.end());
    for (int Index : Indexes) IDs->MoveItem(Index, Index + ADirection);
    // The rows now name the new places, so ShowMoved selects the same entries again.
    for (int& Index : Indexes) Index += ADirection;
    ShowMoved(Indexes);
}

// The ids take the order a drop of the selected entries gives; the moved ones stay selected.
void TQFRM_LayoutGroup::DropAt(int ADropIndex) {
    if (!NamedIDs) return;
    TQClass_IDList* IDs = NamedIDs->IDs();
    const std::vector<int> Selected = SelectedIndexes(LayoutView);
    // Order holds, for each new place, the old row of the entry that goes there. An empty result
    // means there is nothing to move.
    const std::vector<int> Order = DroppedOrder(IDs->Count(), Selected, ADropIndex);
    if (Order.empty()) return;
    // A copy of the id order by old row, starting as 0, 1, 2 and so on. It tells where an entry
    // stands after the moves made so far.
    std::vector<int> Current(Order.size());
    for (size_t i = 0; i < Current.size(); ++i) Current[i] = int(i);
    std::vector<int> Moved;
    // Places before Target are final, so From is never smaller than Target. With four ids and
    // Order 1, 2, 0, 3, the first pass moves place 1 to 0, giving 1, 0, 2, 3; the second moves
    // place 2 to 1, giving 1, 2, 0, 3; the last two move nothing.
    for (int Target = 0; Target < int(Order.size()); ++Target) {
        const int From = int(std::find(Current.begin(), Current.end(), Order[size_t(Target)]) - Current.begin());
        if (From != Target) {
            // The erase and insert below must repeat exactly what this move does to the ids, or
            // later searches would find wrong places.
            IDs->MoveItem(From, Target);
            Current.erase(Current.begin() + From);
            Current.insert(Current.begin() + Target, Order[size_t(Target)]);
        }
        // Order and Selected both hold old rows and can be compared directly; Target is the new
        // place of that entry.
        if (std::find(Selected.begin(), Selected.end(), Order[size_t(Target)]) != Selected.end())
            Moved.push_back(Target);
    }
    ShowMoved(Moved);
}

// Rebuilding the view drops the selection, so it is set again by row. AIndexes must therefore hold
// the places after the move.
void TQFRM_LayoutGroup::ShowMoved(const std::vector<int>& AIndexes) {
    BuildList();
    InSetup(FInSetup, [&] {
        for (int Index : AIndexes)
            if (TQuarvoTreeNode* Node = LayoutView->Item(Index))
                LayoutView->selectionModel()->select(LayoutView->IndexOfNode(Node),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    });
    UpdateButtons();
}

// Puts the six frame classes of this file into the page registry; a class missing from this list
// would not be registered here.
void RegisterLayoutListPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_LayoutList::Class(), TQFRM_LayoutCollection::Class(), TQFRM_GraphicPreview::Class(),
          TQFRM_GraphicLayout::Class(), TQFRM_HintGraphicReadOnly::Class(), TQFRM_LayoutGroup::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
