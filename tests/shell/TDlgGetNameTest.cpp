/*
 * Drives the name dialog through ExecModalHandler: a test fills Typed and calls Run, and the
 * handler enters the texts one by one until the dialog accepts one or is cancelled. Messages
 * raised by a refused text pass through the same handler and collect in Messages, so the tests can
 * count refusals and check their wording. Name and the change flag come back through Run's
 * references.
 */
#include "shell/TDlgGetName.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLabel>
#include <QTest>

using namespace quarvo;

namespace {

// Answers the name dialog by typing the given texts one after the other and pressing OK after each, and records
// the messages shown meanwhile; a message closes with OK.
class GetNameTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // A refused text opens its message from inside the click on OK, so this handler is entered
        // again while the outer call is still in its loop; the cast tells the two dialogs apart.
        ExecModalHandler = [this](QDialog& D) {
            if (auto* dialog = qobject_cast<TDlgGetName*>(&D)) {
                EXPECT_EQ(dialog->size(), QSize(342, 83));
                EXPECT_EQ(dialog->ButtonOK->geometry(), QRect(234, 49, 91, 24));
                EXPECT_EQ(dialog->ButtonCancel->geometry(), QRect(136, 49, 91, 24));
                EXPECT_EQ(dialog->ED_Name->geometry(), QRect(16, 18, 309, 21));
                Shown = dialog->ED_Name->text();
                for (const QString& typed : Typed) {
                    // This entry is a signal, not a name: it presses Cancel, which a test needs
                    // when its last real text is refused.
                    if (typed == QLatin1String("<cancel>")) {
                        QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
                        break;
                    }
                    dialog->ED_Name->setText(typed);
                    QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
                    // A refused text leaves the result different from mrOk, and the loop goes on
                    // to the next entry.
                    if (dialog->result() == mrOk) break;
                }
                return dialog->result();
            }
            QStringList texts;
            for (QLabel* label : D.findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
            Messages << texts.join(QLatin1Char('|'));
            return mrOk;
        };
    }
    bool Run(QString& Name, TStringList* Taken, bool Required, bool GetNew, bool& Changed) {
        return ExecuteInputNameDialog(1635, Name, Taken, Required, GetNew, 40, Changed);
    }
    QStringList Typed;
    QStringList Messages;
    QString Shown;
};

} // namespace

TEST_F(GetNameTest, AcceptsTrimmedNamesAndReportsChange) {
    struct Case {
        const char* Old;
        const char* Typed;
        bool Changed;
        const char* Result;
    };
    // Blanks at the end are cut, those in front are not: "abc " over "abc" is no change, while "
    // abc" over "abc" is one. The empty name passes because Required is false.
    const Case cases[] = {
        {"xyz", "abc ", true, "abc"},
        {"abc", "abc ", false, "abc"},
        {"abc", " abc", true, " abc"},
        {"abc", "", true, ""},
    };
    for (const Case& c : cases) {
        QString name = QString::fromUtf8(c.Old);
        // Starts as the opposite of the expected value, so the test fails if the call leaves the
        // flag unwritten.
        bool changed = !c.Changed;
        Typed = {QString::fromUtf8(c.Typed)};
        EXPECT_TRUE(Run(name, nullptr, false, false, changed)) << c.Typed;
        EXPECT_EQ(Shown, QString::fromUtf8(c.Old));
        EXPECT_EQ(changed, c.Changed) << c.Typed;
        EXPECT_EQ(name, QString::fromUtf8(c.Result));
    }
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(GetNameTest, RefusesEmptyAndTakenNames) {
    TStringList taken;  // not sorted: the look-up must still find every name
    taken.Add(QStringLiteral("zeta"));
    taken.Add(QStringLiteral("Alpha"));
    taken.Add(QStringLiteral("mid"));

    QString name = QStringLiteral("old");
    bool changed = false;
    // The empty text brings text 1643, "alpha" meets "Alpha" without regard to case and brings
    // 1644, and "new" is accepted: three entries, two messages.
    Typed = {QString(), QStringLiteral("alpha"), QStringLiteral("new")};
    EXPECT_TRUE(Run(name, &taken, true, false, changed));
    ASSERT_EQ(Messages.size(), 2);
    EXPECT_TRUE(Messages[0].contains(GetText(1643))) << Messages[0];
    EXPECT_TRUE(Messages[1].contains(GetText(1644))) << Messages[1];
    EXPECT_EQ(name, QStringLiteral("new"));
    EXPECT_TRUE(changed);

    // An unchanged name skips the list, unless a new name is demanded.
    Messages.clear();
    name = QStringLiteral("mid");
    Typed = {QStringLiteral("mid")};
    EXPECT_TRUE(Run(name, &taken, true, false, changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(Messages.isEmpty());
    Typed = {QStringLiteral("mid"), QStringLiteral("<cancel>")};
    changed = true;
    EXPECT_FALSE(Run(name, &taken, true, true, changed));
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_TRUE(changed) << "Cancel writes nothing";
    EXPECT_EQ(name, QStringLiteral("mid"));

    // A sorted list is searched by its own rule too.
    taken.SetSorted(true);
    Messages.clear();
    name = QStringLiteral("x");
    Typed = {QStringLiteral("ZETA"), QStringLiteral("y")};
    EXPECT_TRUE(Run(name, &taken, true, false, changed));
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_EQ(name, QStringLiteral("y"));
}
