// The frame dialog end to end: a small object with a child, its name frame in the dialog, the dialog answered
// through ExecModalHandler with keys and clicks.
#include "shell/TFRM_DLG_Frame.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/frames/FrameTestClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "FrameDialogTestSupport.h"

#include <QLabel>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Answer installs the handler that Run's dialog ends up in, so a test calls Answer first and Run
// afterwards. Nothing blocks: the handler drives the dialog and returns a result at once.
class FrameDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterFrameTestClasses();
        Root = CreateRoot<FrameNode>();
        Root->SetPVString(1, QStringLiteral("root"));
        Child = AddFrameNode<FrameLeaf>(Root.get(), QStringLiteral("child"), 1);
    }
    // Shows the dialog, lets Drive act on it and returns its result; the messages shown meanwhile are recorded
    // and answered with OK.
    void Answer(const std::function<void(TFRM_DLG_Frame&, NameFrame&)>& Drive) {
        // Drive is captured by value because the handler is called after Answer has returned. The
        // locals that a Drive lambda captures by reference belong to the test body and are still
        // alive during Run.
        ExecModalHandler = [this, Drive](QDialog& D) {
            auto* Form = qobject_cast<TFRM_DLG_Frame*>(&D);
            // A dialog that is no frame dialog counts as a message. It is noted as "title|text"
            // with the label texts joined, and is not counted in Shown.
            if (!Form) {
                QString Text;
                for (const QLabel* L : D.findChildren<QLabel*>()) Text += L->text();
                Messages << D.windowTitle() + QLatin1Char('|') + Text.simplified();
                return mrOk;
            }
            ++Shown;
            Form->show();
            Drive(*Form, *static_cast<NameFrame*>(Form->DlgFrame));
            // The result is what the keys and clicks of Drive have left; it is still 0 as long as
            // nothing has closed the form.
            const int Result = Form->result();
            Form->hide();
            return Result;
        };
    }
    bool Run(TPropertyDlgEditOptions Options = {}) {
        return ExecuteFrameDialog(Root.get(), QPoint(10, 20), 320, Options, QStringLiteral("Caption"));
    }

    // Gives the dialog a frame for FrameNode. FrameList has no entry here, which the test without
    // a frame relies on.
    ScopedProgramFrames Frames{{FrameNode::Class(), NameFrame::Class()}};
    std::unique_ptr<FrameNode> Root;
    // Not owned: the leaf lives in Root's items. After a confirmed dialog over Root the child is
    // fetched again through Items() instead.
    FrameLeaf* Child = nullptr;
    int Shown = 0;
    QStringList Messages;
};

} // namespace

TEST_F(FrameDialogTest, CancelAndEscapeLeaveTheObjectByteIdentical) {
    const QByteArray Before = ClassStreamBytes(*Root);
    for (const bool WithEscape : {false, true}) {
        Answer([&](TFRM_DLG_Frame& Form, NameFrame& Frame) {
            EXPECT_EQ(Frame.Edit->text(), QStringLiteral("root"));
            // Inside the dialog the frame announces no changes; the caller learns the outcome from
            // the return value alone.
            EXPECT_FALSE(Frame.PostPropertyChange());
            EXPECT_TRUE(Frame.InDialog());
            // Two kinds of edit are made, one typed into the frame and one set directly on the
            // copy's child, so that neither way may reach Root.
            QTest::keyClicks(Frame.Edit, QStringLiteral("xyz"));
            static_cast<FrameLeaf*>(Form.EditClass->Items().back())->SetPVString(1, QStringLiteral("changed"));
            if (WithEscape)
                QTest::keyClick(Frame.Edit, Qt::Key_Escape);
            else
                QTest::mouseClick(Form.QuarvoOkCancelPanel1->CancelButton(), Qt::LeftButton);
        });
        EXPECT_FALSE(Run()) << WithEscape;
        EXPECT_EQ(ClassStreamBytes(*Root), Before) << WithEscape;
    }
    // The expectations inside Drive would pass unnoticed if no dialog came up; the count proves
    // that both passes ran.
    EXPECT_EQ(Shown, 2);
}

TEST_F(FrameDialogTest, EnterInsideTheFrameConfirmsAndTheObjectTakesOverTheCopyWithItsChildren) {
    std::unique_ptr<TQ_Quarvo> Edited;
    Answer([&](TFRM_DLG_Frame& Form, NameFrame& Frame) {
        EXPECT_EQ(Form.windowTitle(), QStringLiteral("Caption"));
        EXPECT_EQ(Form.pos(), QPoint(10, 20));
        EXPECT_NE(Form.EditClass, Root.get());
        EXPECT_EQ(Frame.GetPropertyClassObject(), Form.EditClass);
        Frame.Edit->selectAll();
        QTest::keyClicks(Frame.Edit, QStringLiteral("renamed"));
        static_cast<FrameLeaf*>(Form.EditClass->Items().back())->SetPVString(1, QStringLiteral("child2"));
        // The snapshot is taken while the form still holds its copy. It must already contain
        // "renamed" for the last comparison to hold, so typing reaches the copy before Return is
        // pressed.
        Edited = Form.EditClass->CreateCopy();
        QTest::keyClick(Frame.Edit, Qt::Key_Return);
    });
    EXPECT_TRUE(Run());
    EXPECT_EQ(Root->GetPVString(1), QStringLiteral("renamed"));
    EXPECT_EQ(static_cast<FrameLeaf*>(Root->Items().back())->GetPVString(1), QStringLiteral("child2"));
    ASSERT_TRUE(Edited);
    EXPECT_TRUE(Root->Compare_ClassIdenticalWith(Edited.get()));
}

TEST_F(FrameDialogTest, AnObjectWithoutFrameGivesFalseAndBuildsNoDialog) {
    Answer([](TFRM_DLG_Frame&, NameFrame&) {});
    auto Other = CreateRoot<FrameList>();
    EXPECT_FALSE(ExecuteFrameDialog(Other.get(), QPoint(0, 0), 300, {}, QString()));
    EXPECT_EQ(Shown, 0);
}

// With the width of 320 passed by Run, the frame is 320 - 2 * 5 = 310 wide and starts at (5, 5).
// The height is the frame's plus 35 for the buttons plus 10, so 45 more than the frame, or 80 more
// with the hint.
TEST_F(FrameDialogTest, ClientHeightIsFrameAndButtonPanelAndTenPlusTheHintWhenAsked) {
    for (const bool WithHint : {false, true}) {
        Answer([&](TFRM_DLG_Frame& Form, NameFrame& Frame) {
            EXPECT_EQ(Form.width(), 320);
            EXPECT_EQ(Frame.width(), 310);
            EXPECT_EQ(Frame.pos(), QPoint(5, 5));
            EXPECT_EQ(Form.PNButtons->height(), 35);
            EXPECT_EQ(Form.height(), Frame.height() + 35 + 10 + (WithHint ? 35 : 0)) << WithHint;
            EXPECT_EQ(Form.PNHint->isVisible(), WithHint);
            EXPECT_EQ(Form.PNHint->Caption(), GetText(3059));
            Form.BtCancelClick();
        });
        Run(WithHint ? TPropertyDlgEditOptions{TPropertyDlgEditOption::pdeop_ShowHint} : TPropertyDlgEditOptions{});
    }
}

TEST_F(FrameDialogTest, WithCheckValidAnInvalidCopyKeepsTheDialogOpenWithItsMessage) {
    int OkResultWhileInvalid = -1;
    Answer([&](TFRM_DLG_Frame& Form, NameFrame& Frame) {
        static_cast<FrameNode*>(Form.EditClass)->Invalid = true;
        // The message is a dialog too, so the handler is entered a second time from within Drive
        // and takes the branch that records it. The first Return thus leaves one message and the
        // result 0; the second, with the copy valid again, confirms.
        QTest::keyClick(Frame.Edit, Qt::Key_Return);
        OkResultWhileInvalid = Form.result();
        static_cast<FrameNode*>(Form.EditClass)->Invalid = false;
        QTest::keyClick(Frame.Edit, Qt::Key_Return);
    });
    EXPECT_TRUE(Run({TPropertyDlgEditOption::pdeop_CheckValid}));
    EXPECT_EQ(OkResultWhileInvalid, 0);
    EXPECT_EQ(Messages, QStringList{GetText(2787) + QStringLiteral("|bad root")});
}

TEST_F(FrameDialogTest, AFrameRunAsDialogReportsItsChangeOnlyWhenConfirmed) {
    TQuarvoFrameClasses Classes;
    // The frame handler chooses its frame from Classes, while the dialog takes one from the
    // program's frames, so FrameLeaf is entered in both.
    Classes.RegisterClass(FrameLeaf::Class(), NameFrame::Class());
    ScopedProgramFrames LeafFrames{{FrameLeaf::Class(), NameFrame::Class()}};
    CodeRecorder Owner;
    FrameHandlerHost Host(Classes, Owner);
    Host.ShowAndSelect(Root.get(), Child);
    // Hides the fixture's counter of the same name: in this test Shown is the frame outside the
    // dialog.
    auto* Shown = static_cast<NameFrame*>(Host.FirstFrame());
    ASSERT_EQ(Shown->GetPropertyClassObject(), Child);
    // Cancelling comes first, so the name is still "child" when the confirmed pass types "2" and
    // makes it "child2".
    for (const bool Confirm : {false, true}) {
        Owner.Codes.clear();
        Answer([&](TFRM_DLG_Frame& Form, NameFrame& Frame) {
            EXPECT_TRUE(Form.PNHint->isVisible());
            EXPECT_EQ(Form.width(), Shown->width() - 8);
            QTest::keyClicks(Frame.Edit, QStringLiteral("2"));
            QTest::keyClick(Frame.Edit, Confirm ? Qt::Key_Enter : Qt::Key_Escape);
        });
        EXPECT_EQ(Shown->ExecuteAsDialog(77), Confirm);
        // The notification is posted, not sent directly, so the owner has it only after the events
        // have run. The 77 given to ExecuteAsDialog comes back as its second value.
        QCoreApplication::processEvents();
        EXPECT_EQ(Child->GetPVString(1), QString(Confirm ? "child2" : "child"));
        EXPECT_EQ(Shown->Edit->text(), Child->GetPVString(1));
        EXPECT_EQ(Owner.Codes, (Confirm ? std::vector<std::pair<WPARAM, LPARAM>>{{QFH_PropertyChanged, 77}}
                                        : std::vector<std::pair<WPARAM, LPARAM>>{}));
    }
}
