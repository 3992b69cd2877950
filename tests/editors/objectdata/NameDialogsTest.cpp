// The naming dialogs of the data sequences: the new design profile, the data-sequence name and the data-sequence
// type and name.
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "editors/objectdata/TDlg_BaseEdit_SndDSType.h"
#include "editors/objectdata/TDlg_DesignProfile.h"
#include "editors/objectdata/TDlg_SndProfileName.h"
#include "platform/ScopedValue.h"
#include "tables/TQClass_FieldDef.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Tests the naming dialogs by calling the same Execute functions the program uses and answering
// each dialog from code. A test first passes Answer a function that fills in the dialog, clicks OK
// and returns the modal result. It then calls the Execute function and checks the return value and
// the output arguments. Messages raised meanwhile run through the same handler, which collects
// their text in Messages, so a test can tell a refused name from an accepted one.
class NameDialogsTest : public QuarvoTest {
protected:
    // Answers the naming dialog with AAct, and every message with OK, keeping its text.
    template <class TDialog> void Answer(std::function<int(TDialog&)> AAct) {
        // Without this reset the new ScopedValue would be built first, and destroying the old one
        // in the assignment would then put back the earlier handler over the new answer.
        FHandler.reset(); // the previous answer gives the handler back before the next takes it
        FHandler = std::make_unique<ScopedValue<TExecModalHandler>>(ExecModalHandler, [this, AAct](QDialog& ADialog) {
            // ButtonOKClick inside AAct can open a message, which enters this handler again. The
            // message is no TDialog, so it falls through to the lines below instead of calling
            // AAct a second time.
            if (auto* dialog = dynamic_cast<TDialog*>(&ADialog)) return AAct(*dialog);
            Messages << DialogText(ADialog);
            return int(mrOk);
        });
    }
    TStringList InUse() const {
        TStringList names;
        names.Add(QStringLiteral("Profile A"));
        return names;
    }
    // Answer does not clear this list. Texts add up over all dialogs of a test until the test
    // clears them itself.
    QStringList Messages;

private:
    // Lives as long as the fixture, so the last answer stays in force until the test ends or
    // Answer is called again.
    std::unique_ptr<ScopedValue<TExecModalHandler>> FHandler;
};

} // namespace

TEST_F(NameDialogsTest, DesignProfileRefusesBlankAndUsedNamesAndReturnsTheNameAndDepthKind) {
    Answer<TDlg_DesignProfile>([&](TDlg_DesignProfile& dialog) {
        EXPECT_TRUE(dialog.RBUser->isChecked());
        EXPECT_FALSE(dialog.GBDepthB->isEnabled()) << "depth choice disabled by the caller";
        // Blanks around a name do not count: "   " is refused as empty and " Profile A " as used.
        // Case does count, so "profile a" is free beside "Profile A". The accepted name stands
        // last because its mrOk is the result the dialog ends with.
        const struct {
            const char* Name;
            int Text; // 0: accepted
        } cases[] = {{"", 1643}, {"   ", 1643}, {"Profile A", 1644}, {" Profile A ", 1644}, {"profile a", 0}};
        for (const auto& c : cases) {
            // Each case must see only its own message, as the check below asks for exactly one.
            Messages.clear();
            dialog.Names.EDName->setText(QLatin1String(c.Name));
            dialog.ButtonOKClick();
            if (c.Text) {
                EXPECT_EQ(dialog.result(), mrNone) << c.Name;
                EXPECT_TRUE(Messages.size() == 1 && Messages[0].contains(GetText(quint16(c.Text)))) << c.Name;
            } else {
                EXPECT_EQ(dialog.result(), mrOk) << c.Name;
                EXPECT_TRUE(Messages.isEmpty());
            }
        }
        // Checked after the last OK click, yet the call is expected to return 2, so the depth kind
        // has to be read once the dialog has ended. setChecked works on a disabled button too,
        // where a click would do nothing.
        dialog.RBDoubleLayer->setChecked(true);
        return dialog.result();
    });
    QString name;
    // No depth kind the test expects, so the 2 below must have been written by the call.
    int depth = -1;
    ASSERT_TRUE(ExecuteDesignProfileDlg(InUse(), true, name, depth));
    EXPECT_EQ(name, QStringLiteral("profile a"));
    EXPECT_EQ(depth, 2);
}

TEST_F(NameDialogsTest, ANameFieldTakesThirtyFourCharacters) {
    TDlg_DesignProfile dialog;
    dialog.Names.EDName->setFocus();
    // Typed key by key as a user would, one character more than fits: of 35 the last is dropped.
    QTest::keyClicks(dialog.Names.EDName, QString(35, QLatin1Char('x')));
    EXPECT_EQ(dialog.Names.EDName->text().size(), 34);
}

TEST_F(NameDialogsTest, DataSequenceNameIsTakenOnlyWhenItChanged) {
    const struct {
        const char* Typed;
        bool Changed;
        const char* Result;
    } cases[] = {
        {"Sequence 1", false, "Sequence 1"}, // its own name ends as cancelled
        {"  Sequence 2 ", true, "Sequence 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Answer<TDlg_SndProfileName>([&](TDlg_SndProfileName& dialog) {
            EXPECT_EQ(dialog.windowTitle(), GetText(2203));
            EXPECT_EQ(dialog.Names.EDName->text(), QStringLiteral("Sequence 1"));
            // The refusal leaves the dialog open, so the same run can go on to type the name of
            // the case.
            dialog.Names.EDName->setText(QStringLiteral("Profile A"));
            dialog.ButtonOKClick();
            EXPECT_EQ(dialog.result(), mrNone) << "a name in use";
            dialog.Names.EDName->setText(QLatin1String(c.Typed));
            dialog.ButtonOKClick();
            return dialog.result();
        });
        // Goes in as the name shown at the start and comes out as the result. It is set anew for
        // each case, since the second one overwrites it with "Sequence 2".
        QString name = QStringLiteral("Sequence 1");
        EXPECT_EQ(ExecuteSndProfileNameDlg(InUse(), 2203, QString(), name), c.Changed);
        EXPECT_EQ(name, QLatin1String(c.Result));
    }
}

TEST_F(NameDialogsTest, DataSequenceTypeOffersTheTypesNamesOrAUserDefinedName) {
    auto holder = CreateRoot<TQClass_DataSequenceTypesHolder>();
    auto* type = holder->DataSequenceTypesDP()->AddClassToCollection<TQClass_DataSequenceType>();
    type->SetName(QStringLiteral("Shear strength"));
    // The stored name and the displayed one differ on purpose ("Su" and "Shown Su"), so the checks
    // can tell which of them the list shows and which the dialog returns.
    for (const char* name : {"Su", "Su_r"}) {
        auto* entry = type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>();
        entry->SetSNDName(QLatin1String(name));
        entry->SetDisplayName(QStringLiteral("Shown ") + QLatin1String(name));
    }
    type->FieldDef()->SetField_Unit(QStringLiteral("kPa"));

    // a new design profile: the first type and its first name, the depth group shown
    Answer<TDlg_BaseEdit_SndDSType>([&](TDlg_BaseEdit_SndDSType& dialog) {
        EXPECT_EQ(dialog.Names.EDF_Names->itemText(0), QStringLiteral("Shear strength [kPa]"));
        EXPECT_EQ(dialog.dd_Names->itemText(1), QStringLiteral("Shown Su_r"));
        EXPECT_EQ(dialog.Names.EDName->text(), QStringLiteral("Su"));
        // While a type supplies the name, the field only mirrors the choice in dd_Names and cannot
        // be edited.
        EXPECT_FALSE(dialog.Names.EDName->isEnabled());
        // isHidden reports only an explicit hide, so it does not depend on the dialog being on the
        // screen.
        EXPECT_FALSE(dialog.GBDepthB->isHidden());
        dialog.dd_Names->setCurrentIndex(1);
        EXPECT_EQ(dialog.Names.EDName->text(), QStringLiteral("Su_r"));
        dialog.RBSingleLayer->setChecked(true);
        dialog.ButtonOKClick();
        return dialog.result();
    });
    QString name;
    // Starts on a kind other than the one chosen in the dialog, so dpt_singleLayer below proves
    // that it was written.
    TSVO_DesignProfilType kind = TSVO_DesignProfilType::dpt_user;
    ASSERT_TRUE(ExecuteSndDSTypeDlg(InUse(), 8705, holder.get(), name, 2, kind));
    EXPECT_EQ(name, QStringLiteral("Su_r"));
    EXPECT_EQ(kind, TSVO_DesignProfilType::dpt_singleLayer);

    // general data without types: user-defined and fixed, no depth group; a user-defined name in use is refused
    Answer<TDlg_BaseEdit_SndDSType>([&](TDlg_BaseEdit_SndDSType& dialog) {
        EXPECT_TRUE(dialog.cbx_User->isChecked());
        EXPECT_FALSE(dialog.cbx_User->isEnabled());
        EXPECT_TRUE(dialog.GBDepthB->isHidden());
        EXPECT_TRUE(dialog.Names.EDName->isEnabled());
        dialog.Names.EDName->setText(QStringLiteral("Profile A"));
        dialog.ButtonOKClick();
        EXPECT_EQ(dialog.result(), mrNone);
        dialog.Names.EDName->setText(QStringLiteral("Water content"));
        dialog.ButtonOKClick();
        return dialog.result();
    });
    // Drops "Su_r" from the first call, so the second starts without a name.
    name.clear();
    ASSERT_TRUE(ExecuteSndDSTypeDlg(InUse(), 8707, holder.get(), name, 3, kind));
    EXPECT_EQ(name, QStringLiteral("Water content"));
    // Counts over both dialogs of the test: the one message is the refusal of "Profile A", and the
    // first dialog raised none.
    EXPECT_EQ(Messages.size(), 1);
}
