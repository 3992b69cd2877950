// The frame registry on a private instance, and the frame base class without and with a handler.
#include "ui/frames/TQuarvoFrameClasses.h"

#include "base/QuarvoTexts.h"
#include "base/EQuarvoError.h"
#include "platform/StringList.h"
#include "platform/Variants.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "FrameTestClasses.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Settings with two properties published for writing by name.
class BoundSettings : public TQ_Quarvo {
    QUARVO_CLASS(BoundSettings, TQ_Quarvo)
public:
    QString Server;
    bool Secure = false;
};
// The table gives each property a name, a type, a getter and, where it can be written, a setter as
// the last entry. The setters convert the variant to the member's type. Port has only a getter, so
// a binding to it must fail.
QUARVO_CLASS_IMPL_EX(BoundSettings, {},
                     {{QStringLiteral("Server"), TTypeKind::tkUString, QStringLiteral("string"),
                       [](const TObject* O) -> QVariant { return static_cast<const BoundSettings*>(O)->Server; },
                       nullptr,
                       [](TObject* O, const QVariant& V) { static_cast<BoundSettings*>(O)->Server = VarAsString(V); }},
                      {QStringLiteral("Secure"), TTypeKind::tkEnumeration, QStringLiteral("Boolean"),
                       [](const TObject* O) -> QVariant { return static_cast<const BoundSettings*>(O)->Secure; },
                       nullptr,
                       [](TObject* O, const QVariant& V) { static_cast<BoundSettings*>(O)->Secure = VarAsBoolean(V); }},
                      {QStringLiteral("Port"), TTypeKind::tkInteger, QStringLiteral("Integer"),
                       [](const TObject*) -> QVariant { return 0; }}})

TEST(TQuarvoFrameClassesTest, KeysCompareByIdentityAndTheFirstRegistrationWins) {
    // Each test fills a registry of its own, so registrations do not carry over from one test to
    // the next.
    TQuarvoFrameClasses Classes;
    Classes.RegisterClass(FrameNode::Class(), NameFrame::Class());
    // A second registration of the same class is ignored and does not replace the first, so the
    // order of registration matters.
    Classes.RegisterClass(FrameNode::Class(), HintFrame::Class());
    EXPECT_EQ(Classes.FindClassType(FrameNode::Class()), NameFrame::Class());
    // FrameLeaf derives from the registered FrameNode and finds nothing.
    EXPECT_EQ(Classes.FindClassType(FrameLeaf::Class()), nullptr);
    auto Leaf = CreateRoot<FrameLeaf>();
    EXPECT_EQ(Classes.FindClass(Leaf.get(), nullptr), nullptr);
    // A missing object finds no frame and raises no error.
    EXPECT_EQ(Classes.FindClass(nullptr, nullptr), nullptr);
}

TEST(TQuarvoFrameClassesTest, TheObjectChoosesItsKeyByTheRootOfTheEditing) {
    TQuarvoFrameClasses Classes;
    Classes.RegisterClass(FrameHintUser::Class(), NameFrame::Class());
    Classes.RegisterClass(FrameHintKey::Class(), HintFrame::Class());
    auto Root = CreateRoot<FrameHintUser>();
    // Root and child have the same class, so a different frame can come only from their place in
    // the editing.
    auto* Child = AddFrameNode<FrameHintUser>(Root.get(), QStringLiteral("child"), 1);
    // Asked with itself as the root, the object answers its own class; the child answers
    // FrameHintKey, which leads to the hint frame.
    EXPECT_EQ(Classes.FindClass(Root.get(), Root.get()), NameFrame::Class());
    EXPECT_EQ(Classes.FindClass(Child, Root.get()), HintFrame::Class());
    // Without a root the object answers its key for "not the root".
    EXPECT_EQ(Classes.FindClass(Root.get(), nullptr), HintFrame::Class());
}

// The centre of the active form's focus lies in the nearest property frame: panels, labels and lists on the way
// are QFrames too, but no frames.
TEST(TQuarvoFrameClassesTest, TheParentFrameOfAControlIsTheNearestPropertyFrameNotAPanel) {
    // The nesting is window, outer, panel, and in the panel the edit, the list and the inner
    // frame; the label with its edit sits in the inner frame.
    QWidget window;
    auto* outer = new TBasicQuarvoFrame(&window);
    auto* panel = new TQuarvoPanel(outer);
    auto* edit = new QLineEdit(panel);
    auto* list = new QListWidget(panel);
    auto* inner = new TBasicQuarvoFrame(panel);
    auto* label = new QLabel(inner);
    auto* innerEdit = new QLineEdit(label);
    EXPECT_EQ(FindParentFrame(edit), outer);
    // The viewport is a child of the list, which is itself a QFrame, so the search has to pass
    // both the list and the panel.
    EXPECT_EQ(FindParentFrame(list->viewport()), outer);
    // The search stops at the first property frame on the way up and does not go on to the outer
    // one.
    EXPECT_EQ(FindParentFrame(innerEdit), inner);
    EXPECT_EQ(FindParentFrame(inner), outer); // never the control itself
    EXPECT_EQ(FindParentFrame(outer), nullptr);
    QFrame plain;
    // The chain ends at a plain QFrame without a property frame. The widgets belong to plain and
    // are deleted with it.
    EXPECT_EQ(FindParentFrame(new QLineEdit(new TQuarvoPanel(&plain))), nullptr);
}

TEST(TQuarvoFrameClassesTest, ClassReferencesCreateTheMostDerivedFrame) {
    QWidget Owner;
    // The frame is declared after its owner, so it is deleted first and leaves the owner's
    // children; the owner does not delete it again.
    std::unique_ptr<TQ3PropertyFrame> Frame(NameFrame::Class()->Create(&Owner));
    EXPECT_NE(dynamic_cast<NameFrame*>(Frame.get()), nullptr);
    EXPECT_EQ(Frame->FrameClassType(), NameFrame::Class());
    EXPECT_EQ(NameFrame::Class()->Parent, TQ3PropertyFrame::Class());
    // The design width is that of the "FramePanel" which the constructor of NameFrame makes 300
    // wide.
    EXPECT_EQ(Frame->DesignWidth(), 300);
}

// Fixture with a list of two leaves and a name frame that edits the second. The leaves belong to
// List and the frame to Owner. No frame handler is involved, so the frame works on its own.
class PropertyFrameTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterFrameTestClasses();
        Owner.resize(400, 300);
        List = CreateRoot<FrameList>();
        First = AddFrameNode<FrameLeaf>(List.get(), QStringLiteral("first"), 1);
        Second = AddFrameNode<FrameLeaf>(List.get(), QStringLiteral("second"), 2);
        Frame = static_cast<NameFrame*>(CreateSubFrame(NameFrame::Class(), &Owner, QStringLiteral("SubFrame1"), 0, 0));
        Frame->SetPropertyClassObject(Second, nullptr);
        // SetupEdits writes "second" into the edit while FInSetup is set, so the change handler
        // does not write it back.
        Frame->SetupEdits();
    }
    // The dialog handler captures the fixture, so it is removed before the fixture goes; a later
    // dialog would otherwise call into a destroyed object.
    void TearDown() override { ExecModalHandler = nullptr; }
    // Puts text into the edit without its change handler, as if the user typed it before the check.
    void SetEditText(const QString& Text) {
        // Without the blocker, textChanged would store the name at once and the check would find
        // no difference between edit and property.
        const QSignalBlocker Block(Frame->Edit);
        Frame->Edit->setText(Text);
    }
    // Answers every dialog with OK and keeps its title and message.
    void RecordDialogs() {
        ExecModalHandler = [this](QDialog& Dialog) {
            QString Text;
            for (const QLabel* Label : Dialog.findChildren<QLabel*>()) Text += Label->text();
            Dialogs << Dialog.windowTitle() + QLatin1Char('|') + Text;
            // The value 1 is QDialog::Accepted.
            return 1;
        };
    }
    QWidget Owner;
    std::unique_ptr<FrameList> List;
    FrameLeaf* First;
    FrameLeaf* Second;
    NameFrame* Frame;
    QStringList Dialogs;
};

TEST_F(PropertyFrameTest, WithoutHandlerReportsNothingAndIsNeverReadOnly) {
    EXPECT_EQ(Frame->parent(), &Owner);
    EXPECT_EQ(Frame->objectName(), QStringLiteral("SubFrame1"));
    EXPECT_EQ(Frame->ParentFrameHandler(), nullptr);
    EXPECT_FALSE(Frame->ShowDisabled());
    // The change is stored although PropertyChange has no handler to report to.
    Frame->Edit->setText(QStringLiteral("renamed"));
    EXPECT_EQ(Second->GetPVString(1), QStringLiteral("renamed"));
    // Without a handler there is no tree to select in. The call must simply return, and the events
    // are run in case something was posted.
    Frame->SelectTVNode(First, true);
    QCoreApplication::processEvents();
}

TEST_F(PropertyFrameTest, ClassValidityShowsErrorOrWarningAndFailsForBoth) {
    RecordDialogs();
    EXPECT_TRUE(Frame->FrameIsValid(true));   // AutoClassValid is off by default
    Second->Invalid = true;
    // The object is invalid now, yet the frame passes, because it asks the object only when
    // AutoClassValid is on.
    EXPECT_TRUE(Frame->FrameIsValid(true));
    Frame->SetAutoClassValid(true);
    // The argument false suppresses the dialog but not the result.
    EXPECT_FALSE(Frame->CheckFrameValid(false));
    EXPECT_TRUE(Dialogs.isEmpty());
    EXPECT_FALSE(Frame->CheckClassValid(true));
    // A warning differs from an error in the title of its dialog only: text 6291 instead of 2787.
    // The check fails in both cases.
    Second->Warn = true;
    EXPECT_FALSE(Frame->CheckClassValid(true));
    EXPECT_EQ(Dialogs, QStringList({GetText(2787) + QStringLiteral("|bad second"),
                                    GetText(6291) + QStringLiteral("|bad second")}));
}

TEST_F(PropertyFrameTest, DuplicateNameShowsMessageAndRestoresPropertyAndEdit) {
    RecordDialogs();
    // The blanks are cut before comparing, so " first " collides with the sibling "first".
    SetEditText(QStringLiteral(" first "));
    EXPECT_FALSE(Frame->CheckDuplicateName(Frame->Edit, 1, false));
    // After the refusal both the property and the edit are back at "second", so they agree again.
    EXPECT_EQ(Second->GetPVString(1), QStringLiteral("second"));
    EXPECT_EQ(Frame->Edit->text(), QStringLiteral("second"));
    ASSERT_EQ(Dialogs.size(), 1);
    // Only the title and the quoted name are compared, so the wording of the message may change.
    EXPECT_TRUE(Dialogs[0].startsWith(GetText(1635) + QLatin1Char('|'))) << Dialogs[0];
    EXPECT_TRUE(Dialogs[0].contains(QStringLiteral("'first'"))) << Dialogs[0];
}

TEST_F(PropertyFrameTest, DuplicateNameStoresTrimmedNamesAndMayAllowAnEmptyOne) {
    RecordDialogs();
    // The name is free, so it is stored without its blanks as "third".
    SetEditText(QStringLiteral(" third "));
    EXPECT_TRUE(Frame->CheckDuplicateName(Frame->Edit, 1, false));
    EXPECT_EQ(Second->GetPVString(1), QStringLiteral("third"));
    // The sibling is emptied first, so an empty name would now count as a duplicate. With the last
    // argument true it is accepted all the same.
    First->SetPVString(1, QString());
    SetEditText(QStringLiteral("  "));
    EXPECT_TRUE(Frame->CheckDuplicateName(Frame->Edit, 1, true));
    EXPECT_EQ(Second->GetPVString(1), QString());
    EXPECT_TRUE(Dialogs.isEmpty());
    // The same empty name fails once empty names are not allowed.
    EXPECT_FALSE(Frame->CheckDuplicateName(Frame->Edit, 1, false));
}

TEST_F(PropertyFrameTest, TableListEntrySplitsImageAndText) {
    auto* Edit = new TQuarvoButtonEdit(Frame);
    struct Case {
        QString Entry, Text;
    };
    // What stands before the tab is cut off, even when it is no number as in "x"; an entry without
    // a tab is taken whole. The tool tip gets the same text.
    for (const Case& C : {Case{QStringLiteral("12\tClay [CL]"), QStringLiteral("Clay [CL]")},
                          Case{QStringLiteral("Clay"), QStringLiteral("Clay")},
                          Case{QStringLiteral("x\tSand"), QStringLiteral("Sand")}}) {
        Frame->SetTableListEntry(C.Entry, Edit, nullptr);
        EXPECT_EQ(Edit->text(), C.Text) << C.Entry;
        EXPECT_EQ(Edit->toolTip(), C.Text) << C.Entry;
    }
}

TEST_F(PropertyFrameTest, EditModeWalkReachesControlsAndSubFrames) {
    // The sub frame is placed 60 pixels down, below the panel of the first, and is linked to it as
    // its parent frame.
    auto* Sub = static_cast<NameFrame*>(
        CreateLinkedSubFrame(NameFrame::Class(), Frame, QStringLiteral("SubFrame2"), 0, 60, Frame));
    EXPECT_EQ(Sub->ParentPropertyFrame(), Frame);
    EXPECT_EQ(Sub->width(), 400);   // the width of the owner's "FramePanel", which fills the owner frame
    Frame->SetFrameEditMode(false);
    EXPECT_FALSE(Frame->Edit->isEnabled());
    EXPECT_FALSE(Sub->Edit->isEnabled());
    // Qt reports a child of a disabled widget as disabled too. The panel is still enabled, so the
    // edits were switched off themselves.
    EXPECT_TRUE(Frame->FindFramePanel()->isEnabled());
    Frame->SetFrameEditMode(true);
    EXPECT_TRUE(Sub->Edit->isEnabled());
}

TEST_F(PropertyFrameTest, AGridInTheFrameTakesTheEditModeAsItsDataEditMode) {
    auto Table = MakeTable({{"CODE", "C", 10, 0}});
    Table->AppendRecord()->SetValue(0, QStringLiteral("B1"));
    auto* Grid = new TQuarvoCxGrid(Frame->FindFramePanel());
    Grid->QuarvoRootLevelView()->Initialize(Table.get(), false);
    // The grid receives the mode as its own data edit mode and passes it on to its root view.
    Frame->SetFrameEditMode(true);
    EXPECT_TRUE(Grid->DataEditMode());
    EXPECT_TRUE(Grid->QuarvoRootLevelView()->DataEditMode());
    Frame->SetFrameEditMode(false);
    EXPECT_FALSE(Grid->DataEditMode());
    EXPECT_FALSE(Grid->QuarvoRootLevelView()->DataEditMode());
    // The table is local, while the grid would live as long as the frame. The views are released
    // and the grid deleted here, before the table goes.
    Grid->ReleaseViews();
    delete Grid;
}

TEST_F(PropertyFrameTest, HighlightColoursOnlyListedControlsOutsideUntaggedContainers) {
    auto* Direct = new TQuarvoEdit(Frame);
    // The tag is the number under which a control is listed; HighlightProperties expects it as
    // text, "3" for tag 3.
    SetTag(Direct, 3);
    SetTag(Frame->Edit, 3);   // inside "FramePanel", whose Tag is 0
    // the grid kit's edits, listed or not
    QWidget* const Kit[] = {new TQuarvoCxTextEdit(Frame), new TQuarvoCxNumericEdit(Frame),
                            new TQuarvoCxDateEdit(Frame), new TQuarvoCxTimeEdit(Frame),
                            new TQuarvoCxMaskEdit(Frame), new TQuarvoCxBlobEdit(Frame),
                            new TQuarvoPxComboBox(Frame)};
    for (QWidget* Edit : Kit) SetTag(Edit, 3);
    auto* Unlisted = new TQuarvoCxTextEdit(Frame);
    SetTag(Unlisted, 4);
    const QColor Before = Direct->palette().color(QPalette::Text);
    TStringList Properties;
    Frame->HighlightProperties(Properties);
    // An empty list colours nothing, so the red below comes from the entry that is added next.
    EXPECT_EQ(Direct->palette().color(QPalette::Text), Before);
    Properties.Add(QStringLiteral("3"));
    Frame->HighlightProperties(Properties);
    EXPECT_EQ(Direct->palette().color(QPalette::Text), QColor(255, 0, 0));
    // The edit has the listed tag, but its container is untagged, so its colour stays.
    EXPECT_EQ(Frame->Edit->palette().color(QPalette::Text), Before);
    for (QWidget* Edit : Kit)
        EXPECT_EQ(Edit->palette().color(QPalette::Text), QColor(255, 0, 0)) << Edit->metaObject()->className();
    // Tag 4 is not in the list, so an edit of the same kind as a coloured one keeps its colour.
    EXPECT_EQ(Unlisted->palette().color(QPalette::Text), Before);
}

TEST_F(PropertyFrameTest, FindPanelLooksAtTheFramesOwnPanelsBeforeThoseInsideThem) {
    // Panel "A" with a "P" inside is created before the direct "P". A search that went down into
    // each panel first would find the nested one.
    auto* Outer = new TQuarvoPanel(Frame);
    Outer->setObjectName(QStringLiteral("A"));
    auto* Nested = new TQuarvoPanel(Outer);
    Nested->setObjectName(QStringLiteral("P"));
    auto* Direct = new TQuarvoPanel(Frame);
    Direct->setObjectName(QStringLiteral("P"));
    auto* Deeper = new TQuarvoPanel(Nested);
    Deeper->setObjectName(QStringLiteral("Q"));
    auto* NotAPanel = new QWidget(Frame);
    NotAPanel->setObjectName(QStringLiteral("Q"));
    EXPECT_EQ(Frame->FindPanel(QStringLiteral("P")), Direct);
    // A component of the name that is no panel is passed over.
    EXPECT_EQ(Frame->FindPanel(QStringLiteral("Q")), Deeper);
    EXPECT_EQ(Frame->FindPanel(QStringLiteral("R")), nullptr);
}

TEST_F(PropertyFrameTest, DialogsArePlacedAtTheCentreOfTheFrameOnTheScreen) {
    Frame->setGeometry(6, 26, 200, 100);
    Owner.show();
    // The centre is 6 + 200 / 2 = 106 across and 26 + 100 / 2 = 76 down, in the owner's
    // coordinates, then mapped to the screen.
    EXPECT_EQ(Frame->GetCenterPos(), Owner.mapToGlobal(QPoint(106, 76)));
}

TEST_F(PropertyFrameTest, ManagedBindingsWriteTextAndStateIntoTheNamedProperty) {
    auto Settings = CreateRoot<BoundSettings>();
    auto* Check = new TQuarvoCheckBox(Frame);
    Check->setObjectName(QStringLiteral("CBSecure"));
    auto* Label = new TQuarvoLabel(Frame);
    Frame->QuarvoManagedBinding(Frame->Edit, Settings.get(), QStringLiteral("Settings"), QStringLiteral("Server"));
    Frame->QuarvoManagedBinding(Check, Settings.get(), QStringLiteral("Settings"), QStringLiteral("Secure"));
    // A label offers no value to write, so this call adds no binding and raises no error; the list
    // below has two entries.
    Frame->QuarvoManagedBinding(Label, Settings.get(), QStringLiteral("Settings"), QStringLiteral("Server"));
    // An expression names the control, its bound value and the target. An edit is bound by Text
    // and a check box by Checked.
    EXPECT_EQ(Frame->BindingExpressions(),
              (QStringList{QStringLiteral("ED:ED.Text -> Settings:Settings.Server"),
                           QStringLiteral("CBSecure:CBSecure.Checked -> Settings:Settings.Secure")}));
    // Changing the control is enough; the bindings write into the settings without a further call.
    Frame->Edit->setText(QStringLiteral("db.example"));
    Check->setChecked(true);
    EXPECT_EQ(Settings->Server, QStringLiteral("db.example"));
    EXPECT_TRUE(Settings->Secure);
    // A property without setter, or none of that name, cannot be bound.
    EXPECT_THROW(Frame->QuarvoManagedBinding(Frame->Edit, Settings.get(), QStringLiteral("Settings"),
                                             QStringLiteral("Port")),
                 EQuarvoError);
    EXPECT_THROW(Frame->QuarvoManagedBinding(Frame->Edit, Settings.get(), QStringLiteral("Settings"),
                                             QStringLiteral("Nothing")),
                 EQuarvoError);
}

TEST_F(PropertyFrameTest, ATabThatReachesTheFrameItselfMovesNoFocus) {
    Owner.show();
    // Keyboard focus exists only in the active window, so the test waits for activation before it
    // sends keys.
    QApplication::setActiveWindow(&Owner);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Owner));
    // The frame needs a focus policy of its own here, because the case under test is the frame
    // itself holding the focus.
    Frame->setFocusPolicy(Qt::StrongFocus);
    Frame->setFocus();
    QTest::keyClick(Frame, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Frame);
    QTest::keyClick(Frame, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Frame);
    // Going back can arrive as Tab with Shift or as a key of its own, so both are sent.
    QTest::keyClick(Frame, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Frame);
    // From a control the Tab moves on as usual.
    auto* Next = new TQuarvoEdit(Frame->FindFramePanel());
    // A widget added to a parent that is already shown stays hidden until it is shown itself, and
    // Tab skips hidden widgets.
    Next->show();
    Frame->Edit->setFocus();
    QTest::keyClick(Frame->Edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Next);
}

TEST_F(PropertyFrameTest, RefreshWithZeroRefillsAndOtherValuesDoNothing) {
    {
        // The blocker keeps "typed" out of the property, so the name is still "second". It ends
        // with the block, before the refresh.
        QSignalBlocker Block(Frame->Edit);
        Frame->Edit->setText(QStringLiteral("typed"));
    }
    // With the value 1 the typed text stays; only 0 fills the edit again from the object.
    Frame->RefreshPropertyFrameData(1);
    EXPECT_EQ(Frame->Edit->text(), QStringLiteral("typed"));
    Frame->RefreshPropertyFrameData(0);
    EXPECT_EQ(Frame->Edit->text(), QStringLiteral("second"));
}

} // namespace
