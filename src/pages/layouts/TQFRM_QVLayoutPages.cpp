/*
 * The pages of the quick-view layouts show one layout with its objects, a layout that failed to
 * load, the configured lists and folders, the options for favoured layouts, a hint, and a folder.
 * The layout page carries most of the logic: binding builds quick-setting frames above the object
 * list, SetupEdits then fills the list, and user actions change the model before PropertyChange
 * reports a number. RefreshPropertyFrameData is the way back, bringing the list selection in line
 * with the objects the layout currently shows. DisabledListWork, set during binding, blocks the
 * editing of that list by buttons and by drops. The configuration page changes the runtime folders
 * and the stored configuration together and then refreshes the tree.
 */
#include "pages/layouts/TQFRM_QVLayoutPages.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "editors/management/TreeNodeDrop.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/layouts/LayoutPageSupport.h"
#include "pages/layouts/TQFRM_QuickSettingPages.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "primitives/TQL_EditorOptions.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/QuarvoFrameDialogs.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace layoutpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QVLayout)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVErrorLayout)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVLayoutsConfig)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVLayoutsFavoured)
QUARVO_FRAME_CLASS_IMPL(TQFRM_HintSelectLayout)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVLayoutFolder)

namespace {

TQuarvoCaptionPanel* HintPanel(QWidget* AParent, const char* AName, const QString& AText) {
    auto* P = NamedWidget<TQuarvoCaptionPanel>(AParent, AName);
    LeftTopCaption(P, AText);
    return P;
}

} // namespace

// ---- one layout

TQFRM_QVLayout::TQFRM_QVLayout(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PN(nullptr), FramePanel(NamedWidget<TQuarvoPanel>(this, "FramePanel")),
      LBQVHint(nullptr), ObjectsView(NamedWidget<TQuarvoListView>(this, "ObjectsView")),
      Btn_Delete(ListButton(this, "Btn_Delete", 3306, 93)), Btn_Up(ListButton(this, "Btn_Up", 3227, 597)),
      Btn_Down(ListButton(this, "Btn_Down", 3228, 162)), Btn_Work(ListButton(this, "Btn_Work", 3230, 33)),
      Btn_PrintPreview(NamedWidget<TQuarvoButton>(this, "Btn_PrintPreview")),
      spd_ReportToExcel(ListButton(this, "spd_ReportToExcel", 3363, int(CPR_PropertiesImages::PR_ExcelFile))) {
    SetAlignClient(true);
    // PN and LBQVHint are children of FramePanel, so they are created here, when the panel exists;
    // the initialiser list only sets them to null.
    PN = HintPanel(FramePanel, "PN", GetTextColon(3512));
    PN->setGeometry(0, 0, width(), 22);
    LBQVHint = NamedWidget<TQuarvoLabel>(FramePanel, "LBQVHint");
    LBQVHint->setWordWrap(true);
    LBQVHint->setText(GetText(3576));
    SetupItemList(ObjectsView);
    // Item views receive drag events through their viewport, so the viewport must accept drops
    // too, and the event filter is installed there and not on the view.
    ObjectsView->setAcceptDrops(true);
    ObjectsView->viewport()->setAcceptDrops(true);
    ObjectsView->viewport()->installEventFilter(this);
    Btn_PrintPreview->setText(GetText(10573));
    // The button stays off until a layout is bound whose document contains a report element.
    spd_ReportToExcel->setEnabled(false);

    auto* Buttons = new QVBoxLayout;
    Buttons->setSpacing(4);
    for (TQuarvoSpeedButton* B : {Btn_Delete, Btn_Up, Btn_Down, Btn_Work}) Buttons->addWidget(B);
    Buttons->addStretch(1);
    auto* List = new QHBoxLayout;
    List->addWidget(ObjectsView, 1);
    List->addLayout(Buttons);
    auto* Output = new QHBoxLayout;
    Output->addWidget(Btn_PrintPreview);
    Output->addWidget(spd_ReportToExcel);
    Output->addStretch(1);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 6);
    Outer->addWidget(FramePanel);
    Outer->addLayout(List, 1);
    Outer->addLayout(Output);
    // FramePanel has no Qt layout; its children are placed by coordinates. Its height therefore
    // has to be set by hand, here for the caption alone and again at the end of
    // SetPropertyClassObject.
    FramePanel->setFixedHeight(PN->height());
    connect(FramePanel, &TQuarvoPanel::Resized, this, [this] {
        PN->resize(FramePanel->width(), PN->height());
        // The label starts at x = 8 when it is placed, and 16 less than the panel width leaves the
        // same margin on the right: a panel of 400 gives a label of 384.
        LBQVHint->resize(FramePanel->width() - 16, LBQVHint->height());
    });
    resize(width(), 320);

    OnClick(this, Btn_Delete, FInSetup, [this] { Btn_DeleteClick(); });
    OnClick(this, Btn_Up, FInSetup, [this] { Btn_UpClick(); });
    OnClick(this, Btn_Down, FInSetup, [this] { Btn_DownClick(); });
    OnClick(this, Btn_Work, FInSetup, [this] { Btn_WorkClick(); });
    OnClick(this, Btn_PrintPreview, FInSetup, [this] { PropertyChange(288); });
    OnClick(this, spd_ReportToExcel, FInSetup, [this] { PropertyChange(372); });
    // a click and every change of the selection: the enabling rules, then the selection step
    const auto Selected = [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            UpdateButtons();
            ListSelectionChanged();
        });
    };
    // A click on a row that is already selected changes no selection, so the click signal is
    // connected as well. One click can thus arrive twice, and ListSelectionChanged has to cope
    // with the repeat.
    connect(ObjectsView, &TQuarvoNodeView::NodeSelectionChanged, this, Selected);
    connect(ObjectsView, &TQuarvoNodeView::NodeClicked, this, Selected);
    FInSetup = false;
}

// SaveFrame is also an entry of SubFrames, and it is freed through that list. The separate pointer
// is only cleared.
TQFRM_QVLayout::~TQFRM_QVLayout() {
    SaveFrame = nullptr;
    FreeQuickSettingFrames(SubFrames);
}

TQClass_QVLayout* TQFRM_QVLayout::Layout() const {
    return dynamic_cast<TQClass_QVLayout*>(FPropQuarvo);
}

// A non-null result also means that Layout() is non-null and has parent layouts. The button
// handlers and DropFrom test this result before they touch the list.
TQ_Quarvo* TQFRM_QVLayout::Objects() const {
    const TQClass_QVLayout* L = Layout();
    return L && L->ParentLayouts() ? L->QOMObjects()->Objects() : nullptr;
}

// Binding first removes the frames and separators of the previous layout and then builds new ones
// from the top down. Nothing is written into the object list here; that is left to SetupEdits.
void TQFRM_QVLayout::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SaveFrame = nullptr;
    FreeQuickSettingFrames(SubFrames);
    RemoveQuickSettingSeparators(FramePanel);
    // Reset before the build, since a layout without a document never reaches the assignment below
    // and would otherwise inherit the value of the previous one.
    DisabledListWork = false;
    TQClass_QVLayout* L = Layout();
    // The panel gets the current page width before the build, because the sub frames are sized by
    // the panel.
    FramePanel->resize(width(), FramePanel->height());
    // Top is the y position for the next child. With the caption at 0 and 22 high it starts at 22;
    // without quick settings the hint goes to 26, is 40 high, and Top ends at 70, which becomes
    // the panel height.
    int Top = PN->y() + PN->height();
    if (L && L->Graphic()) {
        DisabledListWork = BuildQuickSettingFrames(*L->Graphic(), FramePanel, AParentFrameHandler, SubFrames, Top);
        spd_ReportToExcel->setEnabled(L->Graphic()->INFO_HasReportElement());
    }
    LBQVHint->setVisible(SubFrames.empty());
    if (SubFrames.empty()) {
        LBQVHint->setGeometry(8, Top + 4, width() - 16, 40);
        Top = LBQVHint->y() + LBQVHint->height() + 4;
    } else {
        // The unchecked cast holds because the class passed to CreateSubFrame is the same one.
        // Both must be changed together.
        SaveFrame = static_cast<TFRM_QVC_SaveSettings*>(
            CreateSubFrame(TFRM_QVC_SaveSettings::Class(), FramePanel, QStringLiteral("SubFrameSaveQVC"), 0, Top));
        SaveFrame->SetPropertyClassObject(L, AParentFrameHandler);
        SaveFrame->resize(FramePanel->width(), SaveFrame->height());
        SaveFrame->setProperty("QuickSettingAnchor", true);
        // A child widget created after its parent is visible stays hidden until it is shown
        // explicitly.
        SaveFrame->show();
        // Being in SubFrames makes the save frame take part in SetupEdits, in
        // RefreshPropertyFrameData and in the clean-up.
        SubFrames.push_back(SaveFrame);
        Top = SaveFrame->BottomEnd();
    }
    FramePanel->setFixedHeight(Top);
}

void TQFRM_QVLayout::BuildList() {
    RebuildList(FInSetup, ObjectsView, Objects());
}

// The list comes first since UpdateButtons reads its count and selection.
void TQFRM_QVLayout::SetupEdits() {
    BuildList();
    UpdateButtons();
    for (TQ3PropertyFrame* Frame : SubFrames) Frame->SetupEdits();
}

// DisabledListWork switches off all five buttons, whatever is selected. Otherwise deleting needs a
// selection, the preview at least one object, moving a selection and two objects, and Btn_Work two
// objects but no selection.
void TQFRM_QVLayout::UpdateButtons() {
    const int Count = ObjectsView->ItemCount();
    const bool Selected = ObjectsView->GetFirstSelectedIndex() >= 0;
    const bool Work = !DisabledListWork;
    Btn_Delete->setEnabled(Work && Selected);
    Btn_PrintPreview->setEnabled(Work && Count > 0);
    Btn_Up->setEnabled(Work && Selected && Count > 1);
    Btn_Down->setEnabled(Work && Selected && Count > 1);
    Btn_Work->setEnabled(Work && Count > 1);
}

// Param 3 copies the shown range of objects into the list selection and Param 4 refills the save
// frame. Every value, these included, updates the buttons and is passed on to the sub frames.
void TQFRM_QVLayout::RefreshPropertyFrameData(int Param) {
    inherited::RefreshPropertyFrameData(Param);
    TQClass_QVLayout* L = Layout();
    if (Param == 3 && L) {
        // Selecting rows raises the selection signal. The flag keeps it from reaching
        // ListSelectionChanged, which would take the mirrored selection for a user choice and
        // report it back.
        InSetup(FInSetup, [&] {
            QItemSelectionModel* Selection = ObjectsView->selectionModel();
            for (int i = 0; i < ObjectsView->ItemCount(); ++i) {
                const QModelIndex Index = ObjectsView->IndexOfNode(ObjectsView->Item(i));
                // The range is half open: with ObjectStartIndex 4 and SingleFrameCount 3, rows 4,
                // 5 and 6 are selected and row 7 is not.
                const bool Shown = i >= L->ObjectStartIndex && i < L->ObjectStartIndex + L->SingleFrameCount;
                Selection->select(Index, (Shown ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                             QItemSelectionModel::Rows);
                // Qt keeps the current row apart from the selection. It is cleared when it falls
                // outside the shown range, and NoUpdate keeps the selection just made untouched.
                if (!Shown && Selection->currentIndex() == Index)
                    Selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            }
        });
    }
    if (Param == 4 && SaveFrame) SaveFrame->SetupEdits();
    UpdateButtons();
    for (TQ3PropertyFrame* Frame : SubFrames) Frame->RefreshPropertyFrameData(Param);
}

// There are three cases. A document with multi-object frames gets the id of the selected object, a
// page showing several objects ignores the choice, and a page showing one object moves to the
// selected row.
void TQFRM_QVLayout::ListSelectionChanged() {
    TQClass_QVLayout* L = Layout();
    if (!L) return;
    TQClass_Graphic* G = L->Graphic();
    if (G && G->HasMFrames()) {
        if (auto* Object = ObjectsView->SelectedObjectClass<TQClass_QQResultObject>())
            G->QView_SetSelectedObjectIDsToMFrames(Object->ObjectIdent());
        // The change is reported even when no object is selected; the ids passed to the frames
        // before are then left as they were.
        PropertyChange(282);
        return;
    }
    // With several objects on one page the selection follows the page through Param 3, so it must
    // not set the start index in return.
    if (L->SingleFrameCount > 1) return;
    const int Index = ObjectsView->GetFirstSelectedIndex();
    // This stops the second signal of a single click. When the choice goes from row 0 to row 2,
    // the first call stores 2 and reports 281, and the second finds the same index and returns.
    if (Index == LastSingleSelectedIndex) return;
    LastSingleSelectedIndex = Index;
    // An empty selection is remembered but not reported, so the page keeps its object. Because -1
    // was stored, choosing the same row again counts as a change: 2, -1, 2 reports row 2 twice.
    if (Index == -1) return;
    L->ObjectStartIndex = Index;
    PropertyChange(281);
    UpdateButtons();
}

void TQFRM_QVLayout::Btn_DeleteClick() {
    TQ_Quarvo* O = Objects();
    if (!O || ObjectsView->GetFirstSelectedIndex() < 0) return;
    if (!AskYesNo(GetText(1717) + QLatin1Char('?'))) return;
    // The answer tells whether objects were really removed, and 280 is reported only then.
    const bool Deleted = O->ListViewUI_DeleteItems();
    UpdateButtons();
    if (Deleted) PropertyChange(280);
}

void TQFRM_QVLayout::Btn_UpClick() {
    TQ_Quarvo* O = Objects();
    if (!O) return;
    // Both move handlers rely on the model to decide whether a move is possible; UpdateButtons
    // does not exclude the first or the last row.
    const bool Moved = O->ListViewUI_UpItems(ObjectsView->GetFirstSelectedIndex());
    UpdateButtons();
    if (Moved) PropertyChange(280);
}

void TQFRM_QVLayout::Btn_DownClick() {
    TQ_Quarvo* O = Objects();
    if (!O) return;
    const bool Moved = O->ListViewUI_DownItems(ObjectsView->GetItemsDownIndex());
    UpdateButtons();
    if (Moved) PropertyChange(280);
}

void TQFRM_QVLayout::Btn_WorkClick() {
    TQ_Quarvo* O = Objects();
    if (!O) return;
    // The guard also covers cancel, so the focus returns to the tree whichever way the dialog
    // ends.
    const auto Focus = qScopeGuard([this] { SetFocusToTreeView(); });
    if (!ExecuteCollectionDialog(O, mapToGlobal(QPoint(5, 5)), width() - 10, height() - 10)) return;
    // After acceptance the rows are rebuilt from the collection before the change is reported, so
    // the list already matches when others react. SetupEdits refills the sub frames as well.
    SetupEdits();
    PropertyChange(280);
}

// A drop needs the Ctrl key, a tree view as its source and a node that allows this destination.
// DisabledListWork refuses every drop, in line with the disabled buttons.
bool TQFRM_QVLayout::CanDropFrom(QObject* ASource, bool ACtrl) const {
    if (DisabledListWork || !ACtrl || !qobject_cast<TQuarvoTreeView*>(ASource)) return false;
    const TQOM_Elementar* Node = DraggedTreeNode(ASource);
    return Node && Node->CanDragDrop(TQOMDragDropDest::tqomdd_QVLayout);
}

void TQFRM_QVLayout::DropFrom(QObject* ASource) {
    TQClass_QVLayout* L = Layout();
    // The conditions are tested again, because this method does not rely on CanDropFrom having
    // been asked. Objects() being non-null also guarantees that L can be used below.
    if (!Objects() || DisabledListWork || !qobject_cast<TQuarvoTreeView*>(ASource)) return;
    if (TQOM_Elementar* Node = DraggedTreeNode(ASource)) {
        // QAction is a pointer variable here and not the Qt class, and it may be null. Stop runs
        // from the guard, so it follows Start even if adding the objects throws.
        if (QAction) QAction->Start(2393, 0);
        const auto Done = qScopeGuard([] {
            if (QAction) QAction->Stop();
        });
        Node->AddObjectsToQueryResult(*L->QOMObjects(), true);
    }
    BuildList();
    UpdateButtons();
    PropertyChange(280);
}

// Only events of the list's viewport are examined. Those that HandleTreeNodeDrop does not take go
// on to the base class, so ordinary mouse and paint handling is unaffected.
bool TQFRM_QVLayout::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != ObjectsView->viewport()) return inherited::eventFilter(Watched, Event);
    // The keyboard is queried directly, since the modifier state Qt remembers from earlier events
    // can be out of date during a drag.
    const auto Ctrl = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); };
    const auto Accept = [&](QObject* ASource) { return CanDropFrom(ASource, Ctrl()); };
    const auto Drop = [&](QObject* ASource, QEvent*) { DropFrom(ASource); };
    if (!HandleTreeNodeDrop(Event, Accept, Drop)) return inherited::eventFilter(Watched, Event);
    // The dropped nodes are only read, not moved. Reporting IgnoreAction tells the drag source
    // that there is no move to complete on its side.
    if (Event->type() == QEvent::Drop) static_cast<QDropEvent*>(Event)->setDropAction(Qt::IgnoreAction);
    return true;
}

// ---- a layout that failed to load

TQFRM_QVErrorLayout::TQFRM_QVErrorLayout(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")),
      LBPro(NamedWidget<TQuarvoLabel>(this, "LBPro")), ProMemo(NamedWidget<TQuarvoMemo>(this, "ProMemo")) {
    SetAlignClient(true);
    LBHint->setText(GetText(3505));
    LBPro->setText(GetText(1182));
    ProMemo->setReadOnly(true);
    ProMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LBHint);
    Layout->addWidget(LBPro);
    Layout->addWidget(ProMemo, 1);
    resize(width(), 200);
    FInSetup = false;
}

void TQFRM_QVErrorLayout::SetupEdits() {
    const auto* L = dynamic_cast<TQClass_QVLayout*>(FPropQuarvo);
    // Set as plain text, so characters such as < in an error message appear as they are.
    if (L) InSetup(FInSetup, [&] { ProMemo->setPlainText(L->LoadException); });
}

// ---- the registered layout lists and folders

TQFRM_QVLayoutsConfig::TQFRM_QVLayoutsConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      QLLLV(NamedWidget<TQuarvoListView>(this, "QLLLV")), Btn_Add1(ListButton(this, "Btn_Add1", 1084, 154)),
      Btn_Delete1(ListButton(this, "Btn_Delete1", 1324, 93)), Btn_Refresh1(ListButton(this, "Btn_Refresh1", 1269, 191)),
      LB2(NamedWidget<TQuarvoLabel>(this, "LB2")), FOLLV(NamedWidget<TQuarvoListView>(this, "FOLLV")),
      Btn_Add2(ListButton(this, "Btn_Add2", 1084, 154)), Btn_Delete2(ListButton(this, "Btn_Delete2", 1324, 93)),
      Btn_Refresh2(ListButton(this, "Btn_Refresh2", 1269, 191)),
      GBVisOptions(NamedWidget<TQuarvoGroupBox>(this, "GBVisOptions")),
      CBDisplayGroups(NamedWidget<TQuarvoCheckBox>(GBVisOptions, "CBDisplayGroups")),
      CBDisplayEmpty(NamedWidget<TQuarvoCheckBox>(GBVisOptions, "CBDisplayEmpty")) {
    SetAlignClient(true);
    LB1->setText(GetTextColon(3536));
    LB2->setText(GetTextColon(3537));
    GBVisOptions->setTitle(GetText(5814));
    CBDisplayGroups->setText(GetText(1782));
    CBDisplayEmpty->setText(GetText(1783));
    SetupItemList(QLLLV, true);
    SetupItemList(FOLLV, true);
    auto* Outer = new QVBoxLayout(this);
    // Builds one labelled list with its column of buttons. The lambda is used only inside the
    // constructor, so it may capture Outer by reference.
    const auto AddList = [&](TQuarvoLabel* ALabel, TQuarvoListView* AView,
                             std::initializer_list<TQuarvoSpeedButton*> AButtons) {
        Outer->addWidget(ALabel);
        auto* Row = new QHBoxLayout;
        Row->addWidget(AView, 1);
        auto* Column = new QVBoxLayout;
        for (TQuarvoSpeedButton* B : AButtons) Column->addWidget(B);
        Column->addStretch(1);
        Row->addLayout(Column);
        Outer->addLayout(Row, 1);
    };
    AddList(LB1, QLLLV, {Btn_Add1, Btn_Delete1, Btn_Refresh1});
    AddList(LB2, FOLLV, {Btn_Add2, Btn_Delete2, Btn_Refresh2});
    auto* Options = new QVBoxLayout(GBVisOptions);
    Options->addWidget(CBDisplayGroups);
    Options->addWidget(CBDisplayEmpty);
    Outer->addWidget(GBVisOptions);
    resize(width(), 400);

    OnClick(this, Btn_Add1, FInSetup, [this] { AddListClick(); });
    OnClick(this, Btn_Add2, FInSetup, [this] { AddFolderClick(); });
    // The flag selects the pair to work on in RemoveClick and RefreshClick: false means layout
    // lists, true means folders.
    OnClick(this, Btn_Delete1, FInSetup, [this] { RemoveClick(false); });
    OnClick(this, Btn_Delete2, FInSetup, [this] { RemoveClick(true); });
    OnClick(this, Btn_Refresh1, FInSetup, [this] { RefreshClick(false); });
    OnClick(this, Btn_Refresh2, FInSetup, [this] { RefreshClick(true); });
    for (TQuarvoListView* View : {QLLLV, FOLLV})
        connect(View, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
            if (!FInSetup) UpdateButtons();
        });
    OnClick(this, CBDisplayGroups, FInSetup, [this] {
        // The option is kept in a variable shared beyond this page and written out as 1 or 0 at
        // once. The tree is not refreshed here.
        QVDisplayGroups = CBDisplayGroups->isChecked();
        UserRegWriteInteger(GRFMainRegKey, QStringLiteral("Graphic"), QStringLiteral("QVDisplayGroups"),
                            QVDisplayGroups ? 1 : 0);
    });
    OnClick(this, CBDisplayEmpty, FInSetup, [this] {
        QVDisplayEmpty = CBDisplayEmpty->isChecked();
        UserRegWriteInteger(GRFMainRegKey, QStringLiteral("Graphic"), QStringLiteral("QVDisplayEmpty"),
                            QVDisplayEmpty ? 1 : 0);
    });
    FInSetup = false;
}

TQClass_QVLayouts* TQFRM_QVLayoutsConfig::Tree() const {
    return dynamic_cast<TQClass_QVLayouts*>(FPropQuarvo);
}

void TQFRM_QVLayoutsConfig::BuildLists() {
    // Clearing and filling under the flag keeps UpdateButtons from running on half-built lists, so
    // callers have to update the buttons afterwards. Both lists are emptied even when no tree is
    // bound.
    InSetup(FInSetup, [&] {
        for (TQuarvoListView* View : {QLLLV, FOLLV}) View->Clear();
        TQClass_QVLayouts* T = Tree();
        if (!T) return;
        const auto Fill = [](TQuarvoListView* AView, const TQClass_StringList* AList) {
            for (int i = 0; i < AList->Count(); ++i) AView->AddSimpleItem(AList->GetString(i));
            AView->ExecuteCompareID(0);
        };
        Fill(QLLLV, T->Config()->LayoutLists());
        Fill(FOLLV, T->Config()->LayoutFolders());
    });
}

void TQFRM_QVLayoutsConfig::SetupEdits() {
    BuildLists();
    InSetup(FInSetup, [&] {
        CBDisplayGroups->setChecked(QVDisplayGroups);
        CBDisplayEmpty->setChecked(QVDisplayEmpty);
    });
    UpdateButtons();
}

// An entry that comes from the ini file cannot be deleted here but can be refreshed. An empty
// string stands for "nothing selected" and disables both buttons of that list.
void TQFRM_QVLayoutsConfig::UpdateButtons() {
    const TQClass_QVLayouts* T = Tree();
    const QString List = QLLLV->GetFirstSelected() ? QLLLV->GetFirstSelected()->Texts(0) : QString();
    const QString Folder = FOLLV->GetFirstSelected() ? FOLLV->GetFirstSelected()->Texts(0) : QString();
    Btn_Delete1->setEnabled(T && !List.isEmpty() && !T->Config()->IsListFromIniFile(List));
    Btn_Refresh1->setEnabled(!List.isEmpty());
    Btn_Delete2->setEnabled(T && !Folder.isEmpty() && !T->Config()->IsFolderFromIniFile(Folder));
    Btn_Refresh2->setEnabled(!Folder.isEmpty());
}

// Common end of adding, removing and refreshing. The tree nodes are rebuilt before the change
// message is posted, so whoever receives it finds the new nodes.
void TQFRM_QVLayoutsConfig::RefreshTree() {
    if (TQClass_QVLayouts* T = Tree()) T->TreeViewUI_RefreshChildNodes(true);
    UpdateButtons();
    PostTVChangeMsg();
}

void TQFRM_QVLayoutsConfig::AddListClick() {
    TQClass_QVLayouts* T = Tree();
    if (!T) return;
    QString FileName;
    if (!ExecuteOpenDialog(GetText(10058) + QLatin1Char('|') + GetText(1435), FileName, QStringLiteral("Graphics")))
        return;
    // A list that is already present is announced and not added, so the same file does not appear
    // twice. The test comes before either of the two additions below.
    if (T->FindARootFolder(TQVLayoutFolderType::qvlft_LayoutList, FileName)) {
        MsgDlgPos(Format(GetText(3539), {FileName}), GetText(1084), TMsgDlgType::mtInformation, GetCenterPos());
        return;
    }
    // An entry lives in two places: the runtime folder and the configured list, from which
    // BuildLists fills the view. Both must change together, here and in RemoveClick.
    T->AddRunTimeFolder(TQVLayoutFolderType::qvlft_LayoutList, FileName);
    T->Config()->LayoutLists()->AddString(FileName);
    BuildLists();
    RefreshTree();
}

void TQFRM_QVLayoutsConfig::AddFolderClick() {
    TQClass_QVLayouts* T = Tree();
    if (!T) return;
    QString Folder;
    if (!SelectFolder(GetTextColon(3537), Folder, QStringLiteral("Graphics"))) return;
    // Same check as for lists, but the lookup takes only the path and no folder type.
    if (T->FindFolder(Folder)) {
        MsgDlgPos(Format(GetText(3580), {Folder}), GetText(1084), TMsgDlgType::mtInformation, GetCenterPos());
        return;
    }
    T->AddRunTimeFolder(TQVLayoutFolderType::qvlft_folder, Folder);
    T->Config()->LayoutFolders()->AddString(Folder);
    BuildLists();
    RefreshTree();
}

void TQFRM_QVLayoutsConfig::RemoveClick(bool AFolders) {
    TQClass_QVLayouts* T = Tree();
    TQuarvoListView* View = AFolders ? FOLLV : QLLLV;
    if (!T || !View->GetFirstSelected()) return;
    // The text is taken out before BuildLists clears the rows. It also serves as the key in both
    // places, so entries are found by name and not by row number.
    const QString Entry = View->GetFirstSelected()->Texts(0);
    if (!AskYesNo(Format(GetText(3540), {Entry}))) return;
    T->DeleteRunTimeFolder(AFolders ? TQVLayoutFolderType::qvlft_folder : TQVLayoutFolderType::qvlft_LayoutList, Entry);
    (AFolders ? T->Config()->LayoutFolders() : T->Config()->LayoutLists())->DeleteString(Entry, true);
    BuildLists();
    RefreshTree();
}

void TQFRM_QVLayoutsConfig::RefreshClick(bool AFolders) {
    TQClass_QVLayouts* T = Tree();
    TQuarvoListView* View = AFolders ? FOLLV : QLLLV;
    if (!T || !View->GetFirstSelected()) return;
    // The set of entries does not change, so the two lists are not rebuilt and the selection
    // survives a refresh.
    T->RefreshRunTimeFolder(AFolders ? TQVLayoutFolderType::qvlft_folder : TQVLayoutFolderType::qvlft_LayoutList,
                            View->GetFirstSelected()->Texts(0));
    RefreshTree();
}

// ---- the favoured layouts

TQFRM_QVLayoutsFavoured::TQFRM_QVLayoutsFavoured(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), BTShowAv(NamedWidget<TQuarvoButton>(this, "BTShowAv")),
      GBAutoFull(NamedWidget<TQuarvoGroupBox>(this, "GBAutoFull")),
      RBNo(NamedWidget<TQuarvoRadioButton>(GBAutoFull, "RBNo")),
      RBYes(NamedWidget<TQuarvoRadioButton>(GBAutoFull, "RBYes")),
      RBStart(NamedWidget<TQuarvoRadioButton>(GBAutoFull, "RBStart")),
      RBPortal(NamedWidget<TQuarvoRadioButton>(GBAutoFull, "RBPortal")) {
    BTShowAv->setText(GetText(1097));
    GBAutoFull->setTitle(GetText(1099));
    auto* Radios = new QVBoxLayout(GBAutoFull);
    const std::pair<TQuarvoRadioButton*, quint16> Captions[] = {
        {RBNo, 1101}, {RBYes, 1102}, {RBStart, 1109}, {RBPortal, 1110}};
    for (const auto& [Radio, Text] : Captions) {
        Radio->setText(GetText(Text));
        Radios->addWidget(Radio);
    }
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(BTShowAv, 0, Qt::AlignLeft);
    Layout->addWidget(GBAutoFull);
    Layout->addStretch(1);
    FitHeight(this);
    OnClick(this, BTShowAv, FInSetup, [this] { PropertyChange(285); });
    // The kinds are matched to the buttons by position in the loop below. RBStart is third and
    // gets Kinds[2], qvft_startlayout; a new button must be inserted at the same place in both
    // lists.
    const QVLConfigAutoFullScreenType Kinds[] = {
        QVLConfigAutoFullScreenType::qvft_never, QVLConfigAutoFullScreenType::qvft_ever,
        QVLConfigAutoFullScreenType::qvft_startlayout, QVLConfigAutoFullScreenType::qvft_startportallayout};
    int i = 0;
    for (TQuarvoRadioButton* Radio : {RBNo, RBYes, RBStart, RBPortal}) {
        // Copied into a local so that each handler keeps its own value; i moves on and the array
        // ends with the constructor.
        const QVLConfigAutoFullScreenType Kind = Kinds[i++];
        OnClick(this, Radio, FInSetup, [this, Kind] {
            if (TQClass_QVLayouts* T = Tree()) T->Config()->AutoFullScreenType = Kind;
        });
    }
    FInSetup = false;
}

TQClass_QVLayouts* TQFRM_QVLayoutsFavoured::Tree() const {
    return dynamic_cast<TQClass_QVLayouts*>(FPropQuarvo);
}

void TQFRM_QVLayoutsFavoured::SetupEdits() {
    const TQClass_QVLayouts* T = Tree();
    if (!T) return;
    InSetup(FInSetup, [&] {
        // The button is of no use when only favoured layouts are allowed, so it is disabled then.
        BTShowAv->setEnabled(!T->OnlyFavouredLayoutsAllowed);
        switch (T->Config()->AutoFullScreenType) {
        case QVLConfigAutoFullScreenType::qvft_ever:
            RBYes->setChecked(true);
            break;
        case QVLConfigAutoFullScreenType::qvft_startlayout:
            RBStart->setChecked(true);
            break;
        case QVLConfigAutoFullScreenType::qvft_startportallayout:
            RBPortal->setChecked(true);
            break;
        // Covers qvft_never and any value without a button of its own, so one of the four is
        // always checked.
        default:
            RBNo->setChecked(true);
            break;
        }
    });
}

// ---- the map-print choice

TQFRM_HintSelectLayout::TQFRM_HintSelectLayout(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBHint(HintPage(this, GetText(4195))) {
    FInSetup = false;
}

// ---- a folder

TQFRM_QVLayoutFolder::TQFRM_QVLayoutFolder(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), P1(HintPanel(this, "P1", QStringLiteral("1) ") + GetText(3516))),
      P2(HintPanel(this, "P2", QStringLiteral("2) ") + GetText(3517))),
      P3(HintPanel(this, "P3", QStringLiteral("3) ") + GetText(3518))),
      P4(HintPanel(this, "P4", QStringLiteral("4) ") + GetText(3519))),
      pan_PrintNew(NamedWidget<TQuarvoPanel>(this, "pan_PrintNew")),
      lbl_PrintPreview(NamedWidget<TQuarvoLabel>(pan_PrintNew, "lbl_PrintPreview")),
      spd_PrintPreview(ListButton(pan_PrintNew, "spd_PrintPreview", 10573, int(CPR_PropertiesImages::PR_Printer))),
      PNOptions(NamedWidget<TQuarvoPanel>(this, "PNOptions")),
      CBCalc(NamedWidget<TQuarvoCheckBox>(PNOptions, "CBCalc")) {
    lbl_PrintPreview->setText(GetText(10573));
    CBCalc->setText(GetText(1921));
    auto* Print = new QHBoxLayout(pan_PrintNew);
    Print->addWidget(lbl_PrintPreview);
    Print->addWidget(spd_PrintPreview);
    Print->addStretch(1);
    auto* Options = new QHBoxLayout(PNOptions);
    Options->addWidget(CBCalc);
    auto* Layout = new QVBoxLayout(this);
    for (QWidget* W : std::initializer_list<QWidget*>{P1, P2, P3, P4, pan_PrintNew, PNOptions}) Layout->addWidget(W);
    Layout->addStretch(1);
    // The caption heights are settled before FitHeight measures the page.
    for (TQuarvoCaptionPanel* P : {P1, P2, P3, P4}) P->AdjustPanelHeight();
    // Hidden until SetPropertyClassObject has found a layout in the bound folder.
    pan_PrintNew->hide();
    FitHeight(this);
    OnClick(this, spd_PrintPreview, FInSetup, [this] { PropertyChange(289); });
    OnClick(this, CBCalc, FInSetup, [this] {
        if (TQClass_QVLayoutFolder* F = Folder()) F->SetImmediateCalculate(CBCalc->isChecked());
    });
    FInSetup = false;
}

TQClass_QVLayoutFolder* TQFRM_QVLayoutFolder::Folder() const {
    return dynamic_cast<TQClass_QVLayoutFolder*>(FPropQuarvo);
}

// Decides which panels the folder gets. Without a folder the loop does not run and both panels are
// hidden.
void TQFRM_QVLayoutFolder::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_QVLayoutFolder* F = Folder();
    bool HasLayout = false;
    // Only direct entries count: a folder that holds nothing but subfolders shows no print panel.
    for (int i = 0; F && i < F->FolderObjects()->Count(); ++i)
        HasLayout = HasLayout || dynamic_cast<TQClass_QVLayout*>(F->FolderObjects()->At(i));
    pan_PrintNew->setVisible(HasLayout);
    // The calculation option is offered for a layout list or a folder of files, and not for other
    // kinds of folder.
    PNOptions->setVisible(F && (F->LayoutFolderType == TQVLayoutFolderType::qvlft_LayoutList ||
                                F->LayoutFolderType == TQVLayoutFolderType::qvlft_folder));
    // Showing or hiding a panel changes the height needed, so the page is fitted again after each
    // binding.
    FitHeight(this);
}

void TQFRM_QVLayoutFolder::SetupEdits() {
    if (const TQClass_QVLayoutFolder* F = Folder())
        InSetup(FInSetup, [&] { CBCalc->setChecked(F->ImmediateCalculate()); });
}

// The list has to name every page that is to be available; a class with only its
// QUARVO_FRAME_CLASS_IMPL line is not registered here.
void RegisterQuickViewLayoutPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_QVLayout::Class(), TQFRM_QVErrorLayout::Class(), TQFRM_QVLayoutsConfig::Class(),
          TQFRM_QVLayoutsFavoured::Class(), TQFRM_HintSelectLayout::Class(), TQFRM_QVLayoutFolder::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
