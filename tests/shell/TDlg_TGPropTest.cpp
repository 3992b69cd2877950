// The properties dialog end to end over a small object tree (a root with two leaves, each edited by the name
// frame), answered through ExecModalHandler: the handler picks nodes, types into the frame and clicks.
#include "shell/TDlg_TGProp.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"
#include "ui/frames/FrameTestClasses.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "FrameDialogTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Builds a fresh tree for each test: Root with the leaves A and B. A test stores what to do in the
// dialog with Answer, then calls Run, which returns once the dialog has ended; checks on the
// objects come after that.
class PropertiesDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterFrameTestClasses();
        Root = CreateRoot<FrameNode>();
        Root->SetPVString(1, QStringLiteral("root"));
        A = AddFrameNode<FrameLeaf>(Root.get(), QStringLiteral("a"), 1);
        B = AddFrameNode<FrameLeaf>(Root.get(), QStringLiteral("b"), 2);
    }
    // Drive gets the shown dialog and the name frame of the selected node; messages meanwhile are recorded as
    // "caption|text" and answered with MessageAnswer.
    void Answer(const std::function<void(TDlg_TGProp&)>& Drive) {
        // MessageAnswer can be changed while the dialog is running, and the next message gets the
        // new value; the ConfirmAbort test relies on this.
        ExecModalHandler = PropertiesDialogHandler(Drive, Messages, MessageAnswer);
    }
    // Takes the first active frame, so a node with a frame must be selected. The result is null if
    // that frame is not a NameFrame.
    static NameFrame* Frame(TDlg_TGProp& Form) {
        return dynamic_cast<NameFrame*>(
            TQuarvoFrameHandler::PanelFrame(Form.ClassEditPanel->FrameHandler()->ActivePropertyFrames().at(0)));
    }
    // The names of the root's child objects.
    QStringList ChildNames() const {
        QStringList Names;
        for (TQ_Object* Item : Root->Items())
            if (auto* Q = dynamic_cast<TQ_Quarvo*>(Item)) Names << Q->GetPVString(1);
        return Names;
    }
    // Returns true when the dialog ended with OK and false for Cancel or Close. An exception
    // thrown in the dialog passes through to the caller.
    bool Run(TPropertyEditOptions Options, TQ_Quarvo* SelectItem = nullptr) {
        return ExecutePropertiesDialog(Root.get(), QString(), SelectItem, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                                       Options, -1, 0, 0, nullptr, QEvent::None);
    }

    // Gives both node classes the name frame for the length of one test. Declared before Root, it
    // is destroyed after it.
    ScopedProgramFrames Frames{{FrameNode::Class(), NameFrame::Class()}, {FrameLeaf::Class(), NameFrame::Class()}};
    std::unique_ptr<FrameNode> Root;
    // A and B point to children of Root and do not own them. A restore rebuilds the children, so
    // after a cancelled edit these pointers must not be used; read the tree through Root, as
    // ChildNames does.
    FrameLeaf* A = nullptr;
    FrameLeaf* B = nullptr;
    QStringList Messages;
    int MessageAnswer = mrOk;
};

} // namespace

TEST_F(PropertiesDialogTest, AnEditOfTheSelectedChildIsKeptOnOk) {
    Answer([&](TDlg_TGProp& Form) {
        EXPECT_EQ(Form.size(), QSize(553, 436));
        EXPECT_EQ(Form.windowTitle(), QStringLiteral("root"));
        EXPECT_EQ(Form.LBProps->Caption(), GetText(2494) + QLatin1Char(':'));
        EXPECT_EQ(Form.ButtonOK->text(), GetText(1651));
        EXPECT_EQ(Form.ButtonCancel->text(), GetText(1652));
        EXPECT_TRUE(Form.ButtonHelp->isHidden());
        EXPECT_EQ(Form.ButtonOK->size(), QSize(90, 24));
        EXPECT_EQ(Form.ClassEditPanel->y(), Form.TopPanel->y() + 27 + 5);
        EXPECT_EQ(Form.ClassEditPanel->FrameHandler()->FrameSelectedClass(), A);
        NameFrame* F = Frame(Form);
        // Selected text is replaced by the typing. Without this the keys would be added to the old
        // name and give "aa2".
        F->Edit->selectAll();
        QTest::keyClicks(F->Edit, QStringLiteral("a2"));
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(Run({}, A));
    EXPECT_EQ(A->GetPVString(1), QStringLiteral("a2"));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(PropertiesDialogTest, InvalidContentKeepsTheDialogOpenWithTheInvalidNodeSelected) {
    int ResultWhileInvalid = -1;
    TQ_Quarvo* SelectedWhileInvalid = nullptr;
    // Both clicks happen within one run. The first is refused, so result() is still 0 and the
    // selection has moved from A to B: OK checks the whole tree, not just the selected node. The
    // values go into locals because they are compared after the dialog has ended.
    Answer([&](TDlg_TGProp& Form) {
        B->Invalid = true;
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        ResultWhileInvalid = Form.result();
        SelectedWhileInvalid = Form.ClassEditPanel->FrameHandler()->FrameSelectedClass();
        B->Invalid = false;
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(Run({}, A));
    EXPECT_EQ(ResultWhileInvalid, 0);
    EXPECT_EQ(SelectedWhileInvalid, B);
    EXPECT_EQ(Messages, QStringList{GetText(1635) + QStringLiteral("|bad b")});
}

TEST_F(PropertiesDialogTest, CancelAfterEditsRestoresTheObjectByteIdentically) {
    const QByteArray Before = ClassStreamBytes(*Root);
    Answer([&](TDlg_TGProp& Form) {
        QTest::keyClicks(Frame(Form)->Edit, QStringLiteral("xyz"));
        // Changes the root directly and not through the frame, so the restore has to undo more
        // than the typed text.
        Root->InitQuarvoClass(FrameLeaf::Class(), 0, 3);
        QTest::mouseClick(Form.ButtonCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(Run({}, B));
    // Compares the streamed content of the whole tree, since object addresses may differ after a
    // restore.
    EXPECT_EQ(ClassStreamBytes(*Root), Before);
}

// An error while the dialog runs leaves it as Cancel does: the object as it was, and the error passes on.
TEST_F(PropertiesDialogTest, AnErrorInTheDialogRestoresTheObjectAndPassesOn) {
    const QByteArray Before = ClassStreamBytes(*Root);
    Answer([&](TDlg_TGProp&) {
        A->SetPVString(1, QStringLiteral("half-made"));
        Root->InitQuarvoClass(FrameLeaf::Class(), 0, 3);
        // Thrown after both a text change and a change to the root. No button is clicked, so the
        // restore has to come from the error path alone.
        throw EQuarvoError::CreateStr(QStringLiteral("broken frame"));
    });
    EXPECT_THROW(Run({}, A), EQuarvoError);
    EXPECT_EQ(ClassStreamBytes(*Root), Before);
}

TEST_F(PropertiesDialogTest, EditingWithoutBackupKeepsTheEditsAndOffersOnlyClose) {
    Answer([&](TDlg_TGProp& Form) {
        EXPECT_TRUE(Form.ButtonOK->isHidden());
        EXPECT_FALSE(Form.ButtonCancel->isHidden());
        EXPECT_EQ(Form.ButtonCancel->text(), GetText(2730));
        // laid out with its help button (this object has no help): it takes the place of the hidden OK button
        Form.ButtonHelp->show();
        Form.show();
        // Delivers the posted layout request; before that the help button's position is not up to
        // date.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Form.ButtonHelp->x(), Form.ButtonOK->x());
        QTest::keyClicks(Frame(Form)->Edit, QStringLiteral("!"));
        QTest::mouseClick(Form.ButtonCancel, Qt::LeftButton);
    });
    // Close counts as Cancel for the return value, so false does not mean here that the edits are
    // gone. As nothing is restored, A is still valid and can be read below.
    EXPECT_FALSE(Run({TPropertyEditOption::trpop_EditWithoutBackup}, A));
    EXPECT_EQ(A->GetPVString(1), QStringLiteral("a!"));
}

TEST_F(PropertiesDialogTest, ShownDisabledTheFramesAreReadOnlyAndTheTreeMenuOnlyExpandsAndCollapses) {
    // The quick settings option brings back the OK button, but the frames stay disabled and the
    // menu stays as short as before.
    for (const bool QuickSettings : {false, true}) {
        Answer([&](TDlg_TGProp& Form) {
            EXPECT_FALSE(Frame(Form)->Edit->isEnabled());
            EXPECT_EQ(Form.ButtonOK->isHidden(), !QuickSettings);
            TQuarvoFrameHandler* Handler = Form.ClassEditPanel->FrameHandler();
            // Called directly to set which entries are visible, without opening the menu; the
            // entries are read afterwards.
            Handler->TreePopupMenuPopup();
            QStringList Shown;
            for (QAction* Item :
                 Form.ClassEditPanel->PropertyTV->findChild<QMenu*>(QStringLiteral("TreePopupMenu"))->actions())
                if (Item->isVisible() && !Item->isSeparator()) Shown << Item->objectName();
            EXPECT_EQ(Shown, QStringList({"PopCmdExpand", "PopCmdCollapse"}));
            Form.done(mrCancel);
        });
        TPropertyEditOptions Options{TPropertyEditOption::tprop_ShowDisabled};
        if (QuickSettings) Options.Include(TPropertyEditOption::trpop_QuickSettings);
        Run(Options);
    }
}

TEST_F(PropertiesDialogTest, ConfirmAbortAsksOnlyAfterAChange) {
    int ResultAfterNo = -1;
    MessageAnswer = mrNo;
    Answer([&](TDlg_TGProp& Form) {
        QTest::keyClicks(Frame(Form)->Edit, QStringLiteral("x"));
        QTest::mouseClick(Form.ButtonCancel, Qt::LeftButton);
        // No keeps the dialog open, so the result is still 0. With the answer switched to Yes,
        // Escape in the tree asks the same question again and this time ends the dialog.
        ResultAfterNo = Form.result();
        MessageAnswer = mrYes;
        QTest::keyClick(Form.ClassEditPanel->PropertyTV, Qt::Key_Escape);
    });
    EXPECT_FALSE(Run({TPropertyEditOption::trpop_ConfirmAbort}, A));
    EXPECT_EQ(ResultAfterNo, 0);
    const QString Question = GetText(1732) + QLatin1Char('|') + GetText(8318);
    EXPECT_EQ(Messages, QStringList({Question, Question}));
    // The restore rebuilt the children: the first one is read anew.
    EXPECT_EQ(ChildNames(), QStringList({"a", "b"}));

    Messages.clear();
    Answer([&](TDlg_TGProp& Form) { QTest::mouseClick(Form.ButtonCancel, Qt::LeftButton); });
    // Runs without a node to select, because the restore above replaced the object that A pointed
    // to. With nothing changed, Cancel closes without a question.
    EXPECT_FALSE(Run({TPropertyEditOption::trpop_ConfirmAbort}));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(PropertiesDialogTest, AToggledCheckStateReachesTheObjectsOnOk) {
    QList<QIcon> StateImages(5);
    // Puts the global image list back at the end of the test. It is declared after StateImages and
    // so is destroyed first, and the global never points to a list that is gone.
    const ScopedValue<QList<QIcon>*> Guard(CheckStateImages, &StateImages);
    A->StateIndex = 2;
    B->StateIndex = 1;
    Answer([&](TDlg_TGProp& Form) {
        TQuarvoTreeView* TV = Form.ClassEditPanel->PropertyTV;
        EXPECT_TRUE(Form.ClassEditPanel->ShowStateImages);
        // The two toggles go in opposite directions: A from 2 to 1, B from 1 to 2. They act on the
        // tree nodes, and the objects are checked after OK.
        TV->ToggleNodeState(static_cast<TQuarvoTreeNode*>(A->TreeViewUI_TreeNode()));
        TV->ToggleNodeState(static_cast<TQuarvoTreeNode*>(B->TreeViewUI_TreeNode()));
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(Run({TPropertyEditOption::tprop_ShowStateImages}));
    EXPECT_EQ(A->StateIndex, 1);
    EXPECT_EQ(B->StateIndex, 2);
}

TEST(PropertiesDialogStartUpTest, CalcFormulasAreEditedInTheCollectionFrame) {
    // Uses the program's own frame registration in place of the test frames, so the lookup below
    // checks the real assignment.
    RegisterProgramPropertyFrames();
    ASSERT_EQ(QuarvoFrameClasses().FindClassType(TQClass_CalcFormulas::Class()), TQFRM_Collection::Class());
    auto Formulas = CreateRoot<TQClass_CalcFormulas>();
    Formulas->AddClassToCollection(TQClass_CalcFormula::Class())->SetPVString(1, QStringLiteral("f1"));
    Formulas->AddClassToCollection(TQClass_CalcFormula::Class())->SetPVString(1, QStringLiteral("f2"));
    QStringList Listed;
    ExecModalHandler = [&](QDialog& D) {
        auto* Form = qobject_cast<TDlg_TGProp*>(&D);
        // Any other dialog, such as a message, is just confirmed; the list is read from the
        // properties dialog alone.
        if (!Form) return mrOk;
        Form->show();
        QCoreApplication::processEvents();
        auto* F = dynamic_cast<TQFRM_Collection*>(
            TQuarvoFrameHandler::PanelFrame(Form->ClassEditPanel->FrameHandler()->ActivePropertyFrames().at(0)));
        EXPECT_TRUE(F);
        if (F)
            for (int i = 0; i < F->SeriesView->ItemCount(); ++i) Listed << F->SeriesView->Item(i)->Texts(0);
        // Returned without a click on a button, and enough to make the call below return false.
        return mrCancel;
    };
    EXPECT_FALSE(ExecutePropertiesDialog(Formulas.get(), QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_Center,
                                         {}, -1, 0, 0, nullptr, QEvent::None));
    // The handler refers to the local Listed, so it must not stay installed after this test; no
    // fixture of this file clears it here.
    ExecModalHandler = nullptr;
    EXPECT_EQ(Listed, QStringList({"f1", "f2"}));
}
