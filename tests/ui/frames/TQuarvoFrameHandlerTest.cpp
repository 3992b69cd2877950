// The frame handler end to end: a window with a tree view, a panel and a scroll box, an owner that records the
// codes it handles (with the FrameSenderClass it reads then), over a small object tree with test frames.
#include "ui/frames/TQuarvoFrameHandler.h"

#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/frames/QuarvoFrameDialogs.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "FrameTestClasses.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs a TQuarvoFrameHandler against a real tree view, panel and scroll box and checks which
// frames it shows, what it changes in the object tree and which codes it posts. SetUp builds
// root(a, b, c, list(x, y, z)) and links the handler, ShowRoot hands it the root, and Select moves
// to a node and empties the recorded codes. Codes travel through the event queue, so a test runs
// processEvents before it compares Owner.Codes. Dialogs go to ExecModalHandler, which
// AnswerDialogs fills, so that a prompt gets its answer without a user.
struct Received {
    WPARAM Code;
    LPARAM Arg;
    TQ_Quarvo* Sender;
    bool operator==(const Received&) const = default;
};

// Records each handled code with the handler's FrameSenderClass at that moment.
class RecordingOwner : public QWidget {
public:
    // Used without a null check in event, so it must be set before the first code is delivered;
    // SetUp does this before any processEvents.
    TQuarvoFrameHandler* Handler = nullptr;
    std::vector<Received> Codes;
    bool event(QEvent* E) override {
        if (E->type() == QClassPropertyChangeMessage()) {
            auto* M = static_cast<QuarvoMessageEvent*>(E);
            // The sender is read on delivery, not when the code was posted, so an object freed in
            // between shows up here as nullptr.
            Codes.push_back({M->WParam, M->LParam, Handler->FrameSenderClass()});
            return true;
        }
        return QWidget::event(E);
    }
};

// The child objects of a collection (its other items are properties).
int ChildCount(const TQ_Quarvo* Q) {
    int Count = 0;
    // Items also holds the properties, so Items().size() would be too large; the cast counts only
    // child objects.
    for (TQ_Object* Item : Q->Items()) Count += dynamic_cast<TQ_Quarvo*>(Item) ? 1 : 0;
    return Count;
}

TQuarvoTreeNode* NodeOf(const TQ_Quarvo* Q) {
    return static_cast<TQuarvoTreeNode*>(Q->TreeViewUI_TreeNode());
}

class FrameHandlerTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterFrameTestClasses();
        // Only FrameLeaf gets a frame class here. A test that wants a frame for FrameNode
        // registers one before ShowRoot.
        Classes.RegisterClass(FrameLeaf::Class(), NameFrame::Class());
        Root = CreateRoot<FrameNode>();
        Root->SetPVString(1, QStringLiteral("root"));
        A = AddFrameNode<FrameLeaf>(Root.get(), QStringLiteral("a"), 1);
        B = AddFrameNode<FrameNode>(Root.get(), QStringLiteral("b"), 2);
        C = AddFrameNode<FrameLeaf>(Root.get(), QStringLiteral("c"), 3);
        List = AddFrameNode<FrameList>(Root.get(), QStringLiteral("list"), 4);
        X = AddFrameNode<FrameLeaf>(List, QStringLiteral("x"), 1);
        Y = AddFrameNode<FrameLeaf>(List, QStringLiteral("y"), 2);
        Z = AddFrameNode<FrameLeaf>(List, QStringLiteral("z"), 3);

        Form.resize(600, 400);
        TV = new TQuarvoTreeView(&Form);
        TV->setGeometry(0, 0, 200, 400);
        Panel = new TQuarvoPanel(&Form);
        Panel->setGeometry(200, 0, 400, 400);
        Box = new TQuarvoScrollBox(Panel);
        Box->setGeometry(0, 0, 400, 400);
        // Qt reports a child as visible only when its parents are shown, so the isVisible checks
        // need the form on screen.
        Form.show();

        Handler = std::make_unique<TQuarvoFrameHandler>();
        Handler->SetFrameClasses(&Classes);
        Handler->InitTreeViewLink(TV, TV->TreeViewHandler(), Panel, Box);
        Handler->SetMsgHandler(&Owner);
        Handler->SetMsgIdent(QClassPropertyChangeMessage());
        Owner.Handler = Handler.get();
    }
    void TearDown() override {
        // The object is dropped first and the link undone second, while the tree view, the panel
        // and the objects still exist; the members are destroyed only after TearDown.
        Handler->SetPropertyObject(nullptr);
        Handler->DoneTreeViewLink();
        // The handler set by AnswerDialogs captures this fixture, and the variable outlives it, so
        // it must not stay set for the next test.
        ExecModalHandler = nullptr;
    }
    // Sets the root and handles what it posted.
    void ShowRoot() {
        Handler->SetPropertyObject(Root.get());
        QCoreApplication::processEvents();
    }
    void Select(TQ_Quarvo* Q) {
        TV->SetCurrentNode(NodeOf(Q));
        QCoreApplication::processEvents();
        // Cleared after processEvents, because the selection's own code is delivered there;
        // cleared earlier, it would still land in the list of the test.
        Owner.Codes.clear();
    }
    // Goes through the mouse handling of the tree view, where Select sets the node in code. It
    // neither runs the event queue nor clears the codes; the caller does that.
    void ClickNode(TQ_Quarvo* Q) {
        QTest::mouseClick(TV->viewport(), Qt::LeftButton, {}, TV->NodeRect(NodeOf(Q)).center());
    }
    // Answers every dialog with Answer and keeps "title|message".
    void AnswerDialogs(int Answer) {
        // Answer becomes the result of the dialog. Dialogs is never emptied here, so a second call
        // in the same test adds to the entries of the first.
        ExecModalHandler = [this, Answer](QDialog& Dialog) {
            QString Text;
            for (const QLabel* Label : Dialog.findChildren<QLabel*>()) Text += Label->text();
            Dialogs << Dialog.windowTitle() + QLatin1Char('|') + Text.simplified();
            return Answer;
        };
    }
    // The objects of the shown frames, top to bottom.
    std::vector<TQ_Quarvo*> ShownObjects() const {
        std::vector<TQuarvoCaptionPanel*> Panels = Handler->ActivePropertyFrames();
        // Sorted by y so that the result follows the screen and not the order in which the handler
        // returns the panels.
        std::stable_sort(Panels.begin(), Panels.end(), [](auto* L, auto* R) { return L->y() < R->y(); });
        std::vector<TQ_Quarvo*> Objects;
        for (TQuarvoCaptionPanel* P : Panels) Objects.push_back(TQuarvoFrameHandler::PanelFrame(P)->GetPropertyClassObject());
        return Objects;
    }
    // Index counts in the handler's own order, not top to bottom as in ShownObjects. The cast is
    // unchecked, so the shown frame must be a NameFrame.
    NameFrame* ShownFrame(int Index = 0) const {
        return static_cast<NameFrame*>(TQuarvoFrameHandler::PanelFrame(Handler->ActivePropertyFrames().at(Index)));
    }
    QStringList VisibleMenuItems() {
        // This step sets the visibility and the captions of the items, so it has to run before
        // they are read; the menu itself is not opened.
        Handler->TreePopupMenuPopup();
        QStringList Names;
        for (QAction* Item : TV->findChild<QMenu*>(QStringLiteral("TreePopupMenu"))->actions())
            if (Item->isVisible()) Names << Item->objectName();
        return Names;
    }

    TQuarvoFrameClasses Classes;
    std::unique_ptr<FrameNode> Root;
    FrameLeaf *A, *C, *X, *Y, *Z;
    FrameNode* B;
    FrameList* List;
    QWidget Form;
    RecordingOwner Owner;
    TQuarvoTreeView* TV;
    TQuarvoPanel* Panel;
    TQuarvoScrollBox* Box;
    std::unique_ptr<TQuarvoFrameHandler> Handler;
    QStringList Dialogs;
};

TEST_F(FrameHandlerTest, ARootWithoutFrameShowsItsChildrensFramesFirstItemOnTop) {
    ShowRoot();
    EXPECT_EQ(Owner.Codes, (std::vector<Received>{{101, 0, nullptr}}));
    EXPECT_EQ(TV->CurrentNode(), NodeOf(Root.get()));
    // b and list are children too, but their classes have no registered frame, so they leave no
    // gap or empty panel.
    EXPECT_EQ(ShownObjects(), (std::vector<TQ_Quarvo*>{A, C}));
    const auto Panels = Handler->ActivePropertyFrames();
    for (TQuarvoCaptionPanel* P : Panels) {
        const TQ3PropertyFrame* Frame = TQuarvoFrameHandler::PanelFrame(P);
        EXPECT_EQ(Frame->geometry().topLeft(), QPoint(6, 26));
        // The caption panel adds 26 above the frame and 9 below it: a frame 60 high gives a panel
        // of 95, and the two panels together give the 190 checked below.
        EXPECT_EQ(P->height(), 26 + Frame->height() + 9);
        EXPECT_EQ(P->Caption(), Frame->GetPropertyClassObject()->GetUserClassName());
    }
    EXPECT_EQ(Handler->InputFramesHeight(), 2 * (26 + 60 + 9));

    // The same root again changes nothing.
    Handler->SetPropertyObject(Root.get());
    // Without this a wrongly posted second code would still be queued and the size check would
    // pass regardless.
    QCoreApplication::processEvents();
    EXPECT_EQ(Owner.Codes.size(), 1u);
}

TEST_F(FrameHandlerTest, AFrameThatRunsAsADialogGetsItsButtonOnTheCaptionPanel) {
    Classes.RegisterClass(FrameNode::Class(), DialogNameFrame::Class());
    // The frame dialog, answered here: it renames the object and confirms.
    struct TDialogBack {
        // FrameDialog is shared beyond this test, so the destructor puts the old one back even
        // when a failed ASSERT leaves the test early.
        decltype(QuarvoFrameDialogs().FrameDialog) Saved = QuarvoFrameDialogs().FrameDialog;
        ~TDialogBack() { QuarvoFrameDialogs().FrameDialog = Saved; }
    } DialogBack;
    int Runs = 0;
    // Starts as true, so the check for false fails if the dialog function never runs.
    bool ButtonShownMeanwhile = true;
    // Still empty when the lambda captures it by reference and filled once the frame is shown.
    // QPointer turns null if the button is destroyed, which the lambda checks for.
    QPointer<TQuarvoSpeedButton> Button;
    QuarvoFrameDialogs().FrameDialog = [&](TQ_Quarvo* Object, const QPoint&, int, TPropertyDlgEditOptions Options,
                                           const QString&) {
        ++Runs;
        EXPECT_EQ(Object, B);
        EXPECT_TRUE(Options.Contains(TPropertyDlgEditOption::pdeop_ShowHint));
        ButtonShownMeanwhile = Button && Button->isVisible();
        Object->SetPVString(1, QStringLiteral("b2"));
        return true;
    };
    ShowRoot();
    Select(B);
    ASSERT_EQ(ShownObjects(), std::vector<TQ_Quarvo*>{B});
    TQuarvoCaptionPanel* P = Handler->ActivePropertyFrames().at(0);
    Button = P->findChild<TQuarvoSpeedButton*>(QStringLiteral("PropExecAsDialogBt"));
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->parent(), P);
    // A square of 22 that ends 12 before the right edge: a panel 400 wide would put it at x = 366.
    EXPECT_EQ(Button->geometry(), QRect(P->width() - 22 - 12, 2, 22, 22));
    EXPECT_EQ(Button->toolTip(), GetText(3059));
    EXPECT_EQ(Button->ListImageIndex(), 2 * 33);
    EXPECT_TRUE(Button->isVisible());
    EXPECT_TRUE(Button->isEnabled());
    // It keeps its place at the right edge when the panel grows.
    Box->resize(560, 400);
    QCoreApplication::processEvents();
    // Makes sure the panel really grew; otherwise the next check would only repeat the one before
    // the resize.
    ASSERT_GT(P->width(), 400);
    EXPECT_EQ(Button->geometry(), QRect(P->width() - 22 - 12, 2, 22, 22));

    QTest::mouseClick(Button, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Runs, 1);
    EXPECT_FALSE(ButtonShownMeanwhile);
    EXPECT_TRUE(Button->isVisible());
    EXPECT_EQ(ShownFrame()->Edit->text(), QStringLiteral("b2"));
    // The change made in the dialog is reported once, as code 100 about b. No 101 comes with it,
    // since the current node stays the same.
    EXPECT_EQ(Owner.Codes, (std::vector<Received>{{100, 203, B}}));

    // Shown read-only, the button is there but disabled; frames that do not run as dialogs have none.
    Handler->SetShowDisabled(true);
    Handler->ReCreatePropertyFrame();
    QCoreApplication::processEvents();
    // Looked up again because the frame was created anew, so the earlier button can no longer be
    // relied on.
    Button = Handler->ActivePropertyFrames().at(0)->findChild<TQuarvoSpeedButton*>(QStringLiteral("PropExecAsDialogBt"));
    ASSERT_NE(Button, nullptr);
    EXPECT_FALSE(Button->isEnabled());
    Handler->SetShowDisabled(false);
    Select(A);
    EXPECT_EQ(Handler->ActivePropertyFrames().at(0)->findChild<QWidget*>(QStringLiteral("PropExecAsDialogBt")), nullptr);
}

TEST_F(FrameHandlerTest, AnEditChangesTheObjectAtOnceAndReportsAfterTheKeyEvent) {
    ShowRoot();
    Select(A);
    ASSERT_EQ(ShownObjects(), std::vector<TQ_Quarvo*>{A});
    NameFrame* Frame = ShownFrame();
    Frame->Edit->setFocus();
    // Puts the cursor behind the text without selecting it, so the key appends: "a" becomes "aq"
    // instead of "q".
    Frame->Edit->end(false);
    QTest::keyClick(Frame->Edit, Qt::Key_Q);
    EXPECT_EQ(A->GetPVString(1), QStringLiteral("aq"));
    // The object already holds the new text here, but the code is only queued; it arrives with the
    // processEvents that follows.
    EXPECT_TRUE(Owner.Codes.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Owner.Codes, (std::vector<Received>{{100, 55, A}}));
}

TEST_F(FrameHandlerTest, AnInvalidFrameKeepsTheNodeUnlessValidationIsOff) {
    ShowRoot();
    Select(A);
    ShownFrame()->SetAutoClassValid(true);
    // Set after Select, so that the move to a itself is not affected and only leaving it is
    // refused.
    A->Invalid = true;
    AnswerDialogs(1);
    ClickNode(C);
    QCoreApplication::processEvents();
    EXPECT_EQ(TV->CurrentNode(), NodeOf(A));
    EXPECT_EQ(Dialogs, QStringList{GetText(2787) + QStringLiteral("|bad a")});
    // A refused move posts no 101, so the owner never hears of a node that did not become current.
    EXPECT_TRUE(Owner.Codes.empty());
    TV->SetCurrentNode(NodeOf(B));   // a move in code asks as well
    EXPECT_EQ(TV->CurrentNode(), NodeOf(A));
    EXPECT_EQ(Dialogs.size(), 2);

    // a is still invalid, so the move now succeeds only because the check is skipped; the dialog
    // count staying at 2 shows that nobody was asked.
    Handler->SetChangingValidate(false);
    ClickNode(C);
    QCoreApplication::processEvents();
    EXPECT_EQ(TV->CurrentNode(), NodeOf(C));
    EXPECT_EQ(Dialogs.size(), 2);
    EXPECT_EQ(Owner.Codes, (std::vector<Received>{{101, 0, C}}));
}

TEST_F(FrameHandlerTest, ShowDisabledMakesFramesReadOnlyAndTheMenuOffersOnlyExpandAndCollapse) {
    ShowRoot();
    const QStringList Editable = VisibleMenuItems();
    // Shows that the copy item is there while editing is allowed, so that its absence below comes
    // from SetShowDisabled.
    EXPECT_TRUE(Editable.contains(QStringLiteral("PopCmdCopy"))) << Editable.join(',');
    Handler->SetShowDisabled(true);
    Handler->ReCreatePropertyFrame();
    EXPECT_EQ(VisibleMenuItems(), (QStringList{QStringLiteral("PopCmdExpand"), QStringLiteral("PopCmdCollapse"),
                                               QStringLiteral("PopCmdBreak1")}));
    A->Invalid = true;
    C->Invalid = true;
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(ShownFrame(i)->Edit->isEnabled());
        // Both objects are invalid and both frames are set to validate, so the true result below
        // can only come from the frames being read-only.
        ShownFrame(i)->SetAutoClassValid(true);
    }
    EXPECT_TRUE(Handler->CheckFramesValid(true));
}

TEST_F(FrameHandlerTest, MenuCaptionsNameTheObjectAndHiddenItemsHaveNone) {
    ShowRoot();
    Select(List);
    // Called for its effect on the captions; the returned list is not needed.
    VisibleMenuItems();
    const auto* Menu = TV->findChild<QMenu*>(QStringLiteral("TreePopupMenu"));
    const auto Caption = [&](const char* Name) {
        return Menu->findChild<QAction*>(QString::fromLatin1(Name))->text();
    };
    EXPECT_EQ(Caption("PopCmdCopy"), Format(GetText(5871), {QStringLiteral("list")}));
    EXPECT_EQ(Caption("PopCmdAddNew"), Format(GetText(5891), {QStringLiteral("list")}));
    EXPECT_EQ(Caption("PopCmdDelete"), QString());
    EXPECT_EQ(Caption("PopCmdBreak2"), QStringLiteral("-"));
}

TEST_F(FrameHandlerTest, RightClickSelectsAnotherNodeAndOpensTheMenuOnTheSelectedOne) {
    ShowRoot();
    Select(A);
    const QPoint OnC = TV->NodeRect(NodeOf(C)).center();
    auto* Menu = TV->findChild<QMenu*>(QStringLiteral("TreePopupMenu"));
    // The first request on another node only moves the selection. The menu opens on the second,
    // when c is already current, and its captions then name c.
    emit TV->customContextMenuRequested(OnC);
    EXPECT_EQ(TV->CurrentNode(), NodeOf(C));
    EXPECT_FALSE(Menu->isVisible());
    emit TV->customContextMenuRequested(OnC);
    EXPECT_TRUE(Menu->isVisible());
    EXPECT_EQ(Menu->findChild<QAction*>(QStringLiteral("PopCmdCopy"))->text(), Format(GetText(5871), {QStringLiteral("c")}));
    Menu->hide();
}

TEST_F(FrameHandlerTest, SelectTVNodeSelectsAfterTheCurrentEventAndReportsTheDoubleClick) {
    ShowRoot();
    Select(A);
    ShownFrame()->SelectTVNode(C, true);
    // The selection is put off until the running event is done, so a is still current right after
    // the call.
    EXPECT_EQ(TV->CurrentNode(), NodeOf(A));
    QCoreApplication::processEvents();
    EXPECT_EQ(TV->CurrentNode(), NodeOf(C));
    QCoreApplication::processEvents();   // what the selection posted
    EXPECT_EQ(Handler->GoToThisNode, nullptr);
    // The order counts: the new node is reported first, then the double click on it, both with c
    // as the sender.
    EXPECT_EQ(Owner.Codes, (std::vector<Received>{{101, 0, C}, {102, 0, C}}));
}

TEST_F(FrameHandlerTest, DeleteAsksThenFreesTheItemAndReportsAboutTheCollection) {
    ShowRoot();
    Select(Y);
    AnswerDialogs(6);
    Handler->ExecuteTreeCommand(TClipInsertOption::tclpo_DeleteElement);
    EXPECT_EQ(Dialogs, QStringList{GetText(1732) + QLatin1Char('|') + GetText(1717) + QLatin1Char('?')});
    ASSERT_EQ(ChildCount(List), 2);
    // Compares positions relative to each other, since the properties in the same collection shift
    // the absolute indexes.
    EXPECT_EQ(List->IndexOf(X) + 1, List->IndexOf(Z));
    EXPECT_EQ(TV->CurrentNode(), NodeOf(List));
    // The entry before the delete can still read the name y; the one after it carries only the
    // class number.
    EXPECT_EQ(List->Log, (QStringList{QStringLiteral("BeforeDelete:y"),
                                      QStringLiteral("AfterDelete:") + QString::number(FrameLeafNumber)}));
    QCoreApplication::processEvents();
    ASSERT_FALSE(Owner.Codes.empty());
    // Only the last code is compared, because the move of the selection to the list may post codes
    // of its own. The sender is the collection, not the deleted item.
    EXPECT_EQ(Owner.Codes.back(), (Received{100, 77, List}));
}

TEST_F(FrameHandlerTest, ADeleteTheCollectionCancelsStillReportsAndNoKeepsEverything) {
    ShowRoot();
    List->KeepOnDelete = true;
    Select(Y);
    AnswerDialogs(6);
    Handler->ExecuteTreeCommand(TClipInsertOption::tclpo_DeleteElement);
    EXPECT_EQ(ChildCount(List), 3);
    // Both notifications, before and after, are logged even though the item was kept.
    EXPECT_EQ(List->Log.size(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(Owner.Codes.back(), (Received{100, 77, List}));

    // Answered No: nothing happens; on the collection node itself delete does nothing at all.
    Select(Y);
    List->Log.clear();
    AnswerDialogs(7);
    Handler->ExecuteTreeCommand(TClipInsertOption::tclpo_DeleteElement);
    Select(List);
    Handler->ExecuteTreeCommand(TClipInsertOption::tclpo_DeleteElement);
    EXPECT_EQ(ChildCount(List), 3);
    EXPECT_TRUE(List->Log.isEmpty());
    // One question for each of the two deletes on y; the delete on the list node did not ask.
    EXPECT_EQ(Dialogs.size(), 2);
}

TEST_F(FrameHandlerTest, InsertPutsTheNewItemAtTheSelectedItemsPlace) {
    ShowRoot();
    Select(Y);
    Handler->ExecuteTreeCommand(TClipInsertOption::tclpo_InsertNewElement);
    ASSERT_EQ(ChildCount(List), 4);
    // The place right after x was y's. The new item takes it and y moves down, and the SortIDs are
    // numbered again as 1, 2, 3, 4 without a gap or a duplicate.
    auto* NewItem = dynamic_cast<FrameLeaf*>(List->At(List->IndexOf(X) + 1));
    ASSERT_NE(NewItem, nullptr);
    EXPECT_NE(NewItem, Y);
    std::vector<int> SortIDs;
    for (TQ_Object* Item : List->Items())
        if (auto* Child = dynamic_cast<TQ_Quarvo*>(Item)) SortIDs.push_back(Child->SortID);
    EXPECT_EQ(SortIDs, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(TV->CurrentNode(), NodeOf(NewItem));
}

TEST_F(FrameHandlerTest, AddOnAnInvalidItemShowsItsMessageAndStops) {
    ShowRoot();
    Select(Y);
    // Set after the selection, so the one dialog expected below stems from the add command.
    Y->Invalid = true;
    AnswerDialogs(1);
    Handler->ExecuteTreeCommand(TClipInsertOption::tclpo_AddNewElement);
    EXPECT_EQ(Dialogs, QStringList{GetText(2787) + QStringLiteral("|bad y")});
    EXPECT_EQ(ChildCount(List), 3);
}

TEST_F(FrameHandlerTest, ReplaceAnsweredNoChangesNothing) {
    ShowRoot();
    X->CopyToClipboard();
    Select(List);
    AnswerDialogs(7);
    Handler->PasteFromClipboard(TClipInsertOption::tclpo_ReplaceItems);
    EXPECT_EQ(Dialogs, QStringList{GetText(1732) + QLatin1Char('|') + GetText(5892)});
    EXPECT_EQ(ChildCount(List), 3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Owner.Codes.empty());
}

TEST_F(FrameHandlerTest, ACodeAboutAFreedTreeReadsNoSender) {
    ShowRoot();
    Select(A);
    // setText changes the text without a key event, and events are not run yet, so the code about
    // a is still waiting when its tree goes away.
    ShownFrame()->Edit->setText(QStringLiteral("changed"));   // code 100 about A is queued
    auto Other = CreateRoot<FrameNode>();
    Handler->SetPropertyObject(Other.get());
    // The handler already shows the other tree, so the old one can be freed; the queued code about
    // a must then be delivered with nullptr and not with a dangling pointer.
    Root.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(Owner.Codes, (std::vector<Received>{{100, 55, nullptr}, {101, 0, nullptr}}));
    // Other is a local and is freed when the test body ends, before TearDown, so the handler has
    // to let go of it here.
    Handler->SetPropertyObject(nullptr);
}

} // namespace
