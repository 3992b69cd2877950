// The collection dialog and the new-item dialog, reached as the collection frame reaches them: the frame in a
// frame handler over a root with a collection of three leaves, each dialog answered through ExecModalHandler.
#include "shell/TGRF_ManCollection.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TFRMDLG_NewCollectionItem.h"
#include "support/QuarvoTest.h"
#include "ui/frames/FrameTestClasses.h"
#include "ui/frames/QuarvoFrameDialogs.h"
#include "ui/frames/TQFRM_Collection.h"
#include "FrameDialogTestSupport.h"

#include <QLabel>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Comes back as the second value of QFH_PropertyChanged when the collection has changed, which
// ties the notification to this collection.
constexpr quint16 PropsMsg = 93;

// The frame class is registered before the host is made from Classes. Tests that need the frame
// call Show; the others pass Coll straight to the dialog functions.
class CollectionDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterFrameTestClasses();
        Classes.RegisterClass(TestCollection::Class(), TQFRM_Collection::Class());
        Root = CreateRoot<FrameNode>();
        Root->SetPVString(1, QStringLiteral("root"));
        Root->InitQuarvoClass(TestCollection::Class(), 0, 1);
        // The collection has just been added as the last item of Root, which owns it; Coll only
        // points to it.
        Coll = static_cast<TestCollection*>(Root->Items().back());
        Coll->Options.CollectionClass = FrameLeaf::Class();
        Coll->Options.PropsMsg = PropsMsg;
        // Count() + 1 is taken before the leaf is added, so the three get the numbers 1, 2 and 3.
        for (const char* Name : {"alpha", "beta", "gamma"})
            AddFrameNode<FrameLeaf>(Coll, QLatin1String(Name), Coll->Count() + 1);
        Host = std::make_unique<FrameHandlerHost>(Classes, Owner);
    }
    TQFRM_Collection& Show() {
        Host->ShowAndSelect(Root.get(), Coll);
        // Drops whatever selecting has recorded, so that later codes stem from the test's own
        // actions.
        Owner.Codes.clear();
        return *dynamic_cast<TQFRM_Collection*>(Host->FirstFrame());
    }
    QStringList Names() const {
        QStringList N;
        for (TQ_Object* Item : Coll->Items())
            if (auto* Q = dynamic_cast<TQ_Quarvo*>(Item)) N << Q->GetUserClassName() + QLatin1Char(':') + Q->ClassName();
        return N;
    }

    TQuarvoFrameClasses Classes;
    std::unique_ptr<FrameNode> Root;
    TestCollection* Coll = nullptr;
    CodeRecorder Owner;
    // Declared last and so destroyed first, while the Classes and Owner it was made with and the
    // Root it shows still exist.
    std::unique_ptr<FrameHandlerHost> Host;
};

} // namespace

TEST_F(CollectionDialogTest, WorkEditsACopyThatPostsNothingAndOkAssignsItBack) {
    TQFRM_Collection& F = Show();
    TQ_Quarvo* Selected = Host->Handler->FrameSelectedClass();
    int DialogCodes = -1;
    ExecModalHandler = [&](QDialog& D) {
        auto* Form = qobject_cast<TGRF_ManCollection*>(&D);
        EXPECT_TRUE(Form);
        if (!Form) return mrCancel;
        // The copy holds no options of its own (they are a test member): it gets the collection's.
        static_cast<TestCollection*>(Form->TheCollection)->Options = Coll->Options;
        Form->show();
        TQFRM_Collection* C = Form->CollFrame;
        // The frame inside the dialog offers no button to open the dialog again, and no hint.
        EXPECT_TRUE(C->SB_Work->isHidden());
        EXPECT_TRUE(C->LBHint->isHidden());
        EXPECT_FALSE(C->DoRefresh);
        EXPECT_NE(C->GetPropertyClassObject(), Coll);
        EXPECT_EQ(C->SeriesView->ItemCount(), 3);
        const QPoint At = C->SeriesView->NodeRect(C->SeriesView->Item(1)).center();
        // A double click on an item in the dialog must not move the selection of the handler
        // outside, which is compared after the dialog.
        QTest::mouseDClick(C->SeriesView->viewport(), Qt::LeftButton, {}, At);
        QTest::mouseClick(C->SB_Add, Qt::LeftButton);
        // Notifications are posted, so the events have to run before the codes are counted; only
        // then does 0 mean that nothing was sent.
        QCoreApplication::processEvents();
        DialogCodes = int(Owner.Codes.size());
        // The added item is in the copy only. The collection keeps its 3 until Return confirms,
        // and has 4 afterwards.
        EXPECT_EQ(Coll->Count(), 3);
        QTest::keyClick(C->SeriesView, Qt::Key_Return);
        return Form->result();
    };
    QTest::mouseClick(F.SB_Work, Qt::LeftButton);
    EXPECT_EQ(DialogCodes, 0);
    EXPECT_EQ(Host->Handler->FrameSelectedClass(), Selected);
    EXPECT_EQ(Coll->Count(), 4);
    // The change made by the confirmed dialog is posted as well and reaches the owner only here.
    QCoreApplication::processEvents();
    ASSERT_FALSE(Owner.Codes.empty());
    EXPECT_EQ(Owner.Codes.back(), (std::pair<WPARAM, LPARAM>(QFH_PropertyChanged, PropsMsg)));
}

TEST_F(CollectionDialogTest, CancelAndEscapeLeaveTheCollectionByteIdentical) {
    const QByteArray Before = ClassStreamBytes(*Coll);
    for (const bool WithEscape : {false, true}) {
        ExecModalHandler = [&](QDialog& D) {
            auto* Form = qobject_cast<TGRF_ManCollection*>(&D);
            if (!Form) return mrYes;   // the question before the delete
            static_cast<TestCollection*>(Form->TheCollection)->Options = Coll->Options;
            Form->show();
            // Deleting opens the question dialog, so this handler is entered again and answers
            // with mrYes. The copy then shows 2 of its 3 items.
            Form->CollFrame->SeriesView->Item(0)->SetSelected(true);
            QTest::mouseClick(Form->CollFrame->SB_Delete, Qt::LeftButton);
            EXPECT_EQ(Form->CollFrame->SeriesView->ItemCount(), 2);
            if (WithEscape)
                QTest::keyClick(Form->CollFrame->SeriesView, Qt::Key_Escape);
            else
                QTest::mouseClick(Form->QuarvoOkCancelPanel1->CancelButton(), Qt::LeftButton);
            return Form->result();
        };
        EXPECT_FALSE(ExecuteCollectionDialog(Coll, QPoint(0, 0), 300, 320)) << WithEscape;
        EXPECT_EQ(ClassStreamBytes(*Coll), Before) << WithEscape;
    }
}

// Addable is left empty, so the list has no class to offer. Return in the list and a direct call
// of the OK method both have to be refused.
TEST_F(CollectionDialogTest, TheNewItemDialogWithoutAddableClassCannotBeConfirmed) {
    int Shown = 0;
    ExecModalHandler = [&](QDialog& D) {
        auto* Form = qobject_cast<TFRMDLG_NewCollectionItem*>(&D);
        EXPECT_TRUE(Form);
        if (!Form) return mrCancel;
        ++Shown;
        Form->show();
        EXPECT_EQ(Form->LVClasses->ItemCount(), 0);
        EXPECT_FALSE(Form->QuarvoOkCancelPanel1->OkButtonEnabled());
        QTest::keyClick(Form->LVClasses, Qt::Key_Return);
        // Calling the method goes past the disabled button, so the refusal must come from the
        // method itself.
        Form->BtOKClick();
        return Form->result();
    };
    TQ_QuarvoClass ItemClass = FrameLeaf::Class();
    EXPECT_FALSE(ExecuteNewCollectionItemDialog(Coll, QPoint(0, 0), ItemClass));
    // A dialog that was not confirmed leaves the class passed in untouched, and the variant for
    // instances returns null.
    EXPECT_EQ(ItemClass, FrameLeaf::Class());
    EXPECT_EQ(ExecuteNewCollectionItemInstanceDialog(Coll, QPoint(0, 0)), nullptr);
    EXPECT_EQ(Shown, 2);
}

TEST_F(CollectionDialogTest, TheChosenInstanceOutlivesTheDialogAndTheFrameAddsItsClass) {
    Coll->Addable = {{FrameLeaf::Class(), QStringLiteral("one")}, {FrameNode::Class(), QStringLiteral("two")}};
    QString Caption;
    ExecModalHandler = [&](QDialog& D) {
        auto* Form = qobject_cast<TFRMDLG_NewCollectionItem*>(&D);
        if (!Form) return mrCancel;
        Form->show();
        Caption = Form->LBCaption->Caption();
        EXPECT_EQ(Form->LVClasses->ItemCount(), 2);
        // Item 1 is the second entry of Addable, FrameNode with the name "two".
        Form->LVClasses->SetCurrentNode(Form->LVClasses->Item(1));
        QTest::keyClick(Form->LVClasses, Qt::Key_Return);
        return Form->result();
    };
    // The caller owns the instance, so it can be read after the dialog is gone. It is not added to
    // Coll.
    const std::unique_ptr<TQ_Quarvo> Instance = ExecuteNewCollectionItemInstanceDialog(Coll, QPoint(0, 0));
    ASSERT_TRUE(Instance);
    EXPECT_EQ(Caption, QStringLiteral("pick one"));
    EXPECT_EQ(Instance->ClassType(), FrameNode::Class());
    EXPECT_EQ(Instance->GetUserClassName(), QStringLiteral("two"));

    // With this option only the class is taken from the dialog, so the new item has no user name.
    // With the next one the chosen instance itself is added and keeps "two". The three leaves and
    // these two additions make the final 5.
    Coll->Options.CollectionFrameOption = {TCollectionFrameOption::tcfb_selectnewclass};
    TQFRM_Collection& F = Show();
    QTest::mouseClick(F.SB_Add, Qt::LeftButton);
    EXPECT_EQ(Names().last(), QStringLiteral(":FrameNode"));

    Coll->Options.CollectionFrameOption = {TCollectionFrameOption::tcfb_addnewclassinstance};
    TQFRM_Collection& G = Show();
    QTest::mouseClick(G.SB_Add, Qt::LeftButton);
    EXPECT_EQ(Names().last(), QStringLiteral("two:FrameNode"));
    EXPECT_EQ(Coll->Count(), 5);
}
