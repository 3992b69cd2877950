// The collection frame in a frame handler over a small tree: a root with a collection of three named leaves whose
// options a test sets; the owner records the codes it handles, and dialogs are answered through ExecModalHandler.
#include "ui/frames/TQFRM_Collection.h"

#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "FrameTestClasses.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// SetUp puts this code into the collection's options, and the tests expect it back as the argument
// of QFH_PropertyChanged. A test that assigns fresh options loses it.
constexpr quint16 PropsMsg = 91;

class CollectionFrameTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterFrameTestClasses();
        // The registry matches a class by identity and not by inheritance, so the leaf needs its
        // own entry. FrameNode, the class of the root, has none.
        Classes.RegisterClass(TestCollection::Class(), TQFRM_Collection::Class());
        Classes.RegisterClass(NamedThing::Class(), TQFRM_NamedCollection::Class());
        Classes.RegisterClass(FrameLeaf::Class(), NameFrame::Class());
        Root = CreateRoot<FrameNode>();
        Root->SetPVString(1, QStringLiteral("root"));
        // InitQuarvoClass appends the new object to the root, so it is fetched as the last item
        // right afterwards.
        Root->InitQuarvoClass(TestCollection::Class(), 0, 1);
        Coll = static_cast<TestCollection*>(Root->Items().back());
        Coll->Options.CollectionClass = FrameLeaf::Class();
        Coll->Options.PropsMsg = PropsMsg;
        // The sort number is computed before the leaf is appended, so the three names get 1, 2 and
        // 3.
        for (const char* Name : {"alpha", "beta", "gamma"}) AddFrameNode<FrameLeaf>(Coll, QLatin1String(Name), Coll->Count() + 1);

        Host = std::make_unique<FrameHandlerHost>(Classes, Owner);
        Handler = Host->Handler.get();
        TV = Host->TV;
        // Each dialog is kept as "title|message", with runs of blanks and line breaks reduced to
        // one blank. Answer is read when the dialog comes up, so a test can change it between two
        // clicks.
        ExecModalHandler = [this](QDialog& D) {
            QString Text;
            for (const QLabel* L : D.findChildren<QLabel*>()) Text += L->text();
            Dialogs << D.windowTitle() + QLatin1Char('|') + Text.simplified();
            return Answer;
        };
    }
    // Shows the collection's frame with the current options.
    TQFRM_Collection& Show() {
        // The root is taken off and set again, which builds the frames anew. A frame reference
        // from an earlier Show must not be used after this call.
        Host->ShowAndSelect(Root.get(), Coll);
        // Codes reported while the frame was being shown are dropped, so a test sees just those of
        // its own actions.
        Owner.Codes.clear();
        auto* Frame = dynamic_cast<TQFRM_Collection*>(Host->FirstFrame());
        EXPECT_TRUE(Frame);
        return *Frame;
    }
    // The names come from the collection and not from the list view, so they show what was really
    // stored and in which order.
    QStringList Names() const {
        QStringList N;
        for (TQ_Object* Item : Coll->Items())
            if (auto* Q = dynamic_cast<TQ_Quarvo*>(Item)) N << Q->GetUserClassName();
        return N;
    }
    static void SelectRow(TQFRM_Collection& F, int Row) {
        // In a list with multiple selection the earlier rows would stay selected, so they are
        // cleared first and exactly one row remains.
        F.SeriesView->UnSelectAll();
        F.SeriesView->Item(Row)->SetSelected(true);
    }
    // The shown buttons with their tops, top to bottom.
    static QStringList Layout(const TQFRM_Collection& F) {
        // The top comes first in the pair, so sorting orders the buttons from top to bottom. The
        // first three characters of the object name are cut: "SB_Add" at 10 becomes "Add@10".
        std::vector<std::pair<int, QString>> Shown;
        for (TQuarvoButton* B : {F.SB_Add, F.SB_Insert, F.SB_Duplicate, F.SB_Delete, F.SB_Up, F.SB_Down, F.SB_Work,
                                 F.SB_Import, F.SB_ImportCol, F.SB_Export})
            if (!B->isHidden()) Shown.emplace_back(B->y(), B->objectName().mid(3));
        std::sort(Shown.begin(), Shown.end());
        QStringList L;
        for (const auto& [Top, Name] : Shown) L << Name + QLatin1Char('@') + QString::number(Top);
        return L;
    }

    // Members are destroyed in reverse order. The destructor of Host still takes the root off the
    // handler, so Classes, Root and Owner have to be declared before Host and outlive it.
    TQuarvoFrameClasses Classes;
    std::unique_ptr<FrameNode> Root;
    TestCollection* Coll = nullptr;
    CodeRecorder Owner;
    std::unique_ptr<FrameHandlerHost> Host;
    // Handler and TV are borrowed from Host and live no longer than it.
    TQuarvoFrameHandler* Handler = nullptr;
    TQuarvoTreeView* TV = nullptr;
    QStringList Dialogs;
    int Answer = mrOk;
};

} // namespace

TEST_F(CollectionFrameTest, TheOptionsChooseTheButtonsAndPackThem) {
    using enum TCollectionFrameOption;
    using enum TCollectionFrameButton;
    struct Case {
        const char* Name;
        TCollectionFrameOptions Options;
        TCollectionFrameButtons Buttons;
        quint16 Max;
        QStringList Expected;
    };
    // Shown buttons stand 30 pixels apart from 10 downwards, and a hidden one leaves no gap: with
    // Delete and Export alone they stand at 10 and 40. ExportCol shows the same Export button.
    // With a maximum of one item the requested Up and Work give way to Add and Delete.
    const Case Cases[] = {
        {"design", {}, {}, 0, {"Add@10", "Insert@40", "Duplicate@70", "Delete@100", "Up@130", "Down@160", "Work@190"}},
        {"special set", {tcfb_SpecialButtonSet}, {tcfbtn_Delete, tcfbtn_Export}, 0, {"Delete@10", "Export@40"}},
        {"special set, export of the collection", {tcfb_SpecialButtonSet}, {tcfbtn_Down, tcfbtn_ExportCol}, 0,
         {"Down@10", "Export@40"}},
        {"one item at most", {tcfb_SpecialButtonSet}, {tcfbtn_Up, tcfbtn_Work}, 1, {"Add@10", "Delete@40"}},
        {"only move and delete", {tcfb_onlymovedeletebuttons, tcfb_hideworkbutton}, {}, 0,
         {"Delete@10", "Up@40", "Down@70"}},
    };
    for (const Case& C : Cases) {
        Coll->Options.CollectionFrameOption = C.Options;
        Coll->Options.CollectionFrameButton = C.Buttons;
        Coll->Options.MaxItemCount = C.Max;
        TQFRM_Collection& F = Show();
        EXPECT_EQ(Layout(F), C.Expected) << C.Name;
        // The maximum does not shorten the list: in the case with Max 1 the three existing items
        // are still shown.
        EXPECT_EQ(F.SeriesView->ItemCount(), 3) << C.Name;
        EXPECT_TRUE(F.PNSearch->isHidden());
    }
    // Fresh options remove the maximum and the button set of the last case. The collection class
    // goes with them and has to be set again.
    Coll->Options = TCollectionOptions();
    Coll->Options.CollectionClass = FrameLeaf::Class();
    Coll->Options.CollectionFrameOption = {tcfb_hidebuttons};
    EXPECT_TRUE(Show().PNBt->isHidden());
    EXPECT_EQ(Show().SB_Export->toolTip(), GetText(2438) + QStringLiteral("..."));
}

TEST_F(CollectionFrameTest, AddAppendsReportsAndStopsAtTheMaximumWithItsMessage) {
    TQFRM_Collection& F = Show();
    QTest::mouseClick(F.SB_Add, Qt::LeftButton);
    // Pending events are run before the owner's codes are read, so that a posted report has
    // arrived.
    QCoreApplication::processEvents();
    EXPECT_EQ(Coll->Count(), 4);
    EXPECT_EQ(F.SeriesView->ItemCount(), 4);
    ASSERT_FALSE(Owner.Codes.empty());
    EXPECT_EQ(Owner.Codes.back(), (std::pair<WPARAM, LPARAM>(QFH_PropertyChanged, PropsMsg)));
    EXPECT_TRUE(Dialogs.isEmpty());

    // The limit now equals the count, so there is no room left: the maximum itself may be reached
    // but not passed.
    Coll->Options.MaxItemCount = 4;
    TQFRM_Collection& G = Show();
    for (TQuarvoButton* B : {G.SB_Add, G.SB_Insert, G.SB_Duplicate}) {
        // A row is selected before each click, so a missing selection cannot be the reason why
        // nothing is added.
        SelectRow(G, 0);
        QTest::mouseClick(B, Qt::LeftButton);
    }
    EXPECT_EQ(Coll->Count(), 4);
    // The expected text is simplified like the recorded one; otherwise a line break in the message
    // would make them differ.
    const QString Message = GetText(4197) + QLatin1Char('|') + Format(GetText(4244), {4}).simplified();
    EXPECT_EQ(Dialogs, QStringList({Message, Message, Message}));
}

TEST_F(CollectionFrameTest, RefusalsOfTheCollectionEndSilently) {
    TQFRM_Collection& F = Show();
    // The refusals are switched on after the frame is shown, so the frame has to ask the
    // collection at the click.
    Coll->RefuseDuplicate = true;
    SelectRow(F, 1);
    QTest::mouseClick(F.SB_Duplicate, Qt::LeftButton);
    Coll->RefuseAdd = true;
    QTest::mouseClick(F.SB_Add, Qt::LeftButton);
    // Insert is stopped by the same refusal as Add.
    QTest::mouseClick(F.SB_Insert, Qt::LeftButton);
    EXPECT_EQ(Names(), QStringList({"alpha", "beta", "gamma"}));
    EXPECT_TRUE(Dialogs.isEmpty());
    // Without running the events an empty list of codes would prove nothing, as a posted report
    // could still be waiting.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Owner.Codes.empty());
}

TEST_F(CollectionFrameTest, DeleteAsksAndTheDeleteKeyIsConsumedAlsoWithTheButtonHidden) {
    TQFRM_Collection& F = Show();
    SelectRow(F, 1);
    // The answer No leaves the item and its row selection alone, so the second key press below
    // asks about "beta" again.
    Answer = mrNo;
    QTest::keyClick(F.SeriesView, Qt::Key_Delete);
    EXPECT_EQ(Dialogs, QStringList{GetText(1732) + QLatin1Char('|') + GetText(1717) + QLatin1Char('?')});
    EXPECT_EQ(Coll->Count(), 3);
    Answer = mrYes;
    QTest::keyClick(F.SeriesView, Qt::Key_Delete);
    EXPECT_EQ(Names(), QStringList({"alpha", "gamma"}));

    // With Up as the one button of the set, Delete and the adding buttons are hidden, and their
    // keys must then do nothing.
    Coll->Options.CollectionFrameOption = {TCollectionFrameOption::tcfb_SpecialButtonSet};
    Coll->Options.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Up};
    TQFRM_Collection& G = Show();
    SelectRow(G, 0);
    Dialogs.clear();
    // The modifiers are spelled out as KeyboardModifiers because the elements of the braced list
    // must have one common type.
    for (const auto& [Key, Modifiers] : {std::pair{Qt::Key_Delete, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_Insert, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_Plus, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        QKeyEvent Press(QEvent::KeyPress, Key, Modifiers);
        // The key counts as handled although no action follows, so it does not go on to the list's
        // own key handling.
        EXPECT_TRUE(G.SeriesViewKeyDown(&Press)) << Key;
        EXPECT_TRUE(Press.isAccepted());
    }
    QKeyEvent Other(QEvent::KeyPress, Qt::Key_A, {});
    EXPECT_FALSE(G.SeriesViewKeyDown(&Other));
    // The same key sent as a real event also changes nothing and brings up no question.
    QTest::keyClick(G.SeriesView, Qt::Key_Delete);
    EXPECT_EQ(Names(), QStringList({"alpha", "gamma"}));
    EXPECT_TRUE(Dialogs.isEmpty());
}

TEST_F(CollectionFrameTest, WithoutMultiSelectUpStopsAtTheFirstAndDownAtTheLastItem) {
    Coll->Options.CollectionFrameOption = {TCollectionFrameOption::tcfb_DisableMultiSelect};
    TQFRM_Collection& F = Show();
    EXPECT_EQ(F.SeriesView->selectionMode(), QAbstractItemView::SingleSelection);
    struct Case {
        int Row;
        bool Up, Down;
    };
    // Row 0 has nothing above it and row 2 nothing below it, so Up and Down are disabled there;
    // row 1 can go both ways.
    for (const Case C : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        SelectRow(F, C.Row);
        EXPECT_EQ(F.SB_Up->isEnabled(), C.Up) << C.Row;
        EXPECT_EQ(F.SB_Down->isEnabled(), C.Down) << C.Row;
        EXPECT_EQ(F.SB_Duplicate->isEnabled(), true);
    }
    SelectRow(F, 1);
    QTest::mouseClick(F.SB_Up, Qt::LeftButton);
    EXPECT_EQ(Names(), QStringList({"beta", "alpha", "gamma"}));
}

TEST_F(CollectionFrameTest, DraggingTheThirdItemOntoTheFirstReordersAndReports) {
    TQFRM_Collection& F = Show();
    SelectRow(F, 2);
    // The drop point is taken from the row's rectangle, so the test does not depend on the row
    // height.
    const QPoint Onto = F.SeriesView->NodeRect(F.SeriesView->Item(0)).center();
    // A drag that starts at another object than the list is refused.
    EXPECT_FALSE(F.SeriesViewDragOver(&Owner, Onto.x(), Onto.y()));
    ASSERT_TRUE(F.SeriesViewDragOver(F.SeriesView, Onto.x(), Onto.y()));
    F.SeriesViewDragDrop(F.SeriesView, Onto.x(), Onto.y());
    // The dragged item is inserted before the target and the others move down. Swapping the two
    // would have given gamma, beta, alpha.
    EXPECT_EQ(Names(), QStringList({"gamma", "alpha", "beta"}));
    QCoreApplication::processEvents();
    ASSERT_FALSE(Owner.Codes.empty());
    EXPECT_EQ(Owner.Codes.back(), (std::pair<WPARAM, LPARAM>(QFH_PropertyChanged, PropsMsg)));
}

TEST_F(CollectionFrameTest, TypingInTheSearchFieldSelectsTheBestMatch) {
    Coll->Options.CollectionFrameOption = {TCollectionFrameOption::tcfb_SearchPanel};
    TQFRM_Collection& F = Show();
    EXPECT_FALSE(F.PNSearch->isHidden());
    // The keys arrive one by one, so the search runs on "g", "ga" and "gam"; the last fits only
    // "gamma".
    QTest::keyClicks(F.EdSearch, QStringLiteral("gam"));
    ASSERT_EQ(F.SeriesView->SelectedNodes().size(), 1);
    EXPECT_EQ(F.SeriesView->SelectedNodes().at(0)->Texts(0), QStringLiteral("gamma"));
}

TEST_F(CollectionFrameTest, ADoubleClickSelectsTheItemsNodeInTheTree) {
    TQFRM_Collection& F = Show();
    TQuarvoTreeNode* Row = F.SeriesView->Item(1);
    const QPoint At = F.SeriesView->NodeRect(Row).center();
    // Mouse events of a scroll area go to its viewport, and the row rectangle is in the viewport's
    // coordinates.
    QTest::mouseClick(F.SeriesView->viewport(), Qt::LeftButton, {}, At);
    QTest::mouseDClick(F.SeriesView->viewport(), Qt::LeftButton, {}, At);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Handler->FrameSelectedClass());
    EXPECT_EQ(Handler->FrameSelectedClass()->GetUserClassName(), QStringLiteral("beta"));
}

TEST_F(CollectionFrameTest, TheTreesAddNewCommandAddsThroughTheCollectionFrame) {
    Coll->Options.MaxItemCount = 3;
    Show();
    // Three items with a maximum of 3 leave no room, so the tree's command ends with the same
    // message as the Add button.
    Handler->ExecuteTreeCommand(TClipInsertOption::tclpo_AddNewElement);
    EXPECT_EQ(Coll->Count(), 3);
    EXPECT_EQ(Dialogs, QStringList{GetText(4197) + QLatin1Char('|') + Format(GetText(4244), {3}).simplified()});

    // Zero means no limit, so the same command now adds a fourth item and selects it in the tree.
    Coll->Options.MaxItemCount = 0;
    Show();
    Handler->ExecuteTreeCommand(TClipInsertOption::tclpo_AddNewElement);
    QCoreApplication::processEvents();
    EXPECT_EQ(Coll->Count(), 4);
    EXPECT_EQ(Handler->FrameSelectedClass(), Coll->Items().back());
}

TEST_F(CollectionFrameTest, TheNamedCollectionStoresTheNameWithoutTrailingBlanks) {
    Root->InitQuarvoClass(NamedThing::Class(), 0, 2);
    auto* Thing = static_cast<NamedThing*>(Root->Items().back());
    // NamedThing creates its collection itself, so the item class is set afterwards, but before
    // the frame is shown.
    static_cast<TestCollection*>(Thing->NamedCollectionItems())->Options.CollectionClass = FrameLeaf::Class();
    Host->ShowAndSelect(Root.get(), Thing);
    Owner.Codes.clear();
    auto* F = dynamic_cast<TQFRM_NamedCollection*>(Host->FirstFrame());
    ASSERT_TRUE(F);
    EXPECT_EQ(F->LBName->Caption(), GetText(2051) + QLatin1Char(':'));
    // The inner frame edits the collection held by the object and not the object itself.
    EXPECT_EQ(F->CollectionFrame->GetPropertyClassObject(), Thing->NamedCollectionItems());
    EXPECT_FALSE(F->pan_Top->isHidden());
    QTest::keyClicks(F->EDName, QStringLiteral("abc  "));
    EXPECT_EQ(Thing->GetPVString(1), QStringLiteral("abc"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(Owner.Codes.empty());
    // The name edit reports its own argument 208.
    EXPECT_EQ(Owner.Codes.back(), (std::pair<WPARAM, LPARAM>(QFH_PropertyChanged, 208)));
}

// The search line spans the frame, its edit 6 pixels short of the right edge; the button column keeps its width at
// the right, the list with its hint takes the rest. In the named collection the name edit and the bevel follow the
// width 8 pixels from the right edge.
TEST_F(CollectionFrameTest, TheFramesFollowTheirWidth) {
    Coll->Options.CollectionFrameOption = {TCollectionFrameOption::tcfb_SearchPanel};
    TQFRM_Collection& F = Show();
    // Qt holds back the resize events of hidden widgets, so the geometries below hold only for a
    // visible frame.
    ASSERT_TRUE(F.isVisible());
    F.FramePanel->resize(420, 300);
    EXPECT_EQ(F.PNSearch->geometry(), QRect(0, 0, 420, 30));
    // QRect::right() is the last pixel inside, so 1 is added to get the edge: 413 + 1 = 414.
    EXPECT_EQ(F.EdSearch->geometry().right() + 1, 420 - 6);
    // Below the search line of 30 pixels 300 - 30 = 270 remain; the column starts at 385 and
    // leaves the list that width.
    EXPECT_EQ(F.PNBt->geometry(), QRect(420 - 35, 30, 35, 270));
    EXPECT_EQ(F.PNList->geometry(), QRect(0, 30, 420 - 35, 270));
    EXPECT_EQ(F.SeriesView->width(), 420 - 35);

    Root->InitQuarvoClass(NamedThing::Class(), 0, 2);
    auto* Thing = static_cast<NamedThing*>(Root->Items().back());
    static_cast<TestCollection*>(Thing->NamedCollectionItems())->Options.CollectionClass = FrameLeaf::Class();
    Host->ShowAndSelect(Root.get(), Thing);
    auto* N = dynamic_cast<TQFRM_NamedCollection*>(Host->FirstFrame());
    ASSERT_TRUE(N);
    N->FramePanel->resize(500, 400);
    EXPECT_EQ(N->pan_Top->geometry(), QRect(0, 0, 500, 49));
    // The edit starts at 72 and is 420 wide, so it ends at 492, 8 pixels before the edge. The
    // bevel runs from 8 to the same 492.
    EXPECT_EQ(N->EDName->geometry(), QRect(72, 12, 500 - 80, 21));
    EXPECT_EQ(N->BV1->geometry(), QRect(8, 44, 500 - 16, 2));
    EXPECT_EQ(N->pan_Bottom->geometry(), QRect(0, 49, 500, 351));
}
