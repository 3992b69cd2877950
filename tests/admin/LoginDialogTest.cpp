// The database login dialog: what it shows, what it gives back, and the database layer asking it through the
// user-interface handler.
#include "admin/dialogs/TQDOLoginDialog.h"
#include "base/QuarvoTexts.h"
#include "database/DatabaseTestSupport.h"
#include "database/TQDODatabase.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoUIHandler.h"
#include "support/RegisteredHooks.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace quarvo::test {
namespace {

// Drives the login dialog without a user: the tests put a lambda in ExecModalHandler, which
// receives the dialog, inspects or fills it and returns the button result. Three tests go through
// Run, which calls ExecuteDatabaseLoginDialog directly and passes on its result. The last test
// sets handlers of its own and lets a TQDODatabase raise the dialog while it opens. User name and
// password travel by reference, so the caller's variables show what the dialog gave back.
class LoginDialogTest : public DatabaseTestBase {
protected:
    // Runs the dialog; AOnShow sees it as the user would and answers.
    bool Run(const QString& ADatabase, QString& AUser, QString& APassword, bool AEnabled,
             std::function<int(TQDOLoginDialog&)> AOnShow) {
        // Set anew on each call, because the lambda refers to the AOnShow of this call.
        ExecModalHandler = [&](QDialog& ADialog) {
            // A cast to a reference throws std::bad_cast when another dialog arrives, so a wrong
            // dialog cannot pass unnoticed.
            auto& Dialog = dynamic_cast<TQDOLoginDialog&>(ADialog);
            Dialog.show();
            return AOnShow(Dialog);
        };
        return ExecuteDatabaseLoginDialog(ADatabase, AUser, APassword, AEnabled);
    }
};

TEST_F(LoginDialogTest, ShowsTheProposalButNeverTheIncomingPasswordAndFocusesByTheRule) {
    struct Case {
        const char* User;
        bool Enabled;
        const char* Focused;
    };
    // The cursor goes to the first field still to be filled: an empty, editable user name takes
    // it, a proposed "anna" sends it to the password. A locked user name cannot take the focus, so
    // the password gets it even when the name is empty.
    for (const Case c : {Case{"", true, "UserName"}, Case{"anna", true, "Password"}, Case{"fixed", false, "Password"},
                         Case{"", false, "Password"}}) {
        QString User = QString::fromLatin1(c.User);
        QString Password = QStringLiteral("incoming");
        Run(QStringLiteral("SITE"), User, Password, c.Enabled, [&](TQDOLoginDialog& D) {
            EXPECT_EQ(D.windowTitle(), GetText(11200));
            EXPECT_EQ(D.size(), QSize(290, 147));
            EXPECT_EQ(D.DatabaseName->text(), QStringLiteral("SITE"));
            EXPECT_EQ(D.Label3->text(), GetTextColon(2324));
            EXPECT_EQ(D.UserName->text(), User);
            EXPECT_EQ(D.UserName->isEnabled(), c.Enabled) << c.User;
            EXPECT_EQ(D.Password->text(), QString()) << "the incoming password is not shown";
            EXPECT_EQ(D.Password->echoMode(), QLineEdit::Password);
            EXPECT_EQ(D.UserName->maxLength(), 31);
            EXPECT_EQ(D.Password->maxLength(), 31);
            // Without a focused widget the comparison runs against an empty string and fails,
            // instead of dereferencing null.
            EXPECT_EQ(D.focusWidget() ? D.focusWidget()->objectName() : QString(), QString::fromLatin1(c.Focused))
                << c.User;
            return mrCancel;
        });
    }
}

TEST_F(LoginDialogTest, OkTrimsTrailingBlanksOnlyAndCancelKeepsBoth) {
    QString User = QStringLiteral("anna");
    QString Password = QStringLiteral("old");
    // Cancel comes first and with typed values that differ from the incoming ones, so any
    // write-back would show in the checks below.
    EXPECT_FALSE(Run(QStringLiteral("SITE"), User, Password, true, [](TQDOLoginDialog& D) {
        D.UserName->setText(QStringLiteral("ben"));
        D.Password->setText(QStringLiteral("typed"));
        return mrCancel;
    }));
    EXPECT_EQ(User, QStringLiteral("anna"));
    EXPECT_EQ(Password, QStringLiteral("old"));
    EXPECT_TRUE(Run(QStringLiteral("SITE"), User, Password, true, [](TQDOLoginDialog& D) {
        // One blank before and two after: " ben  " must come back as " ben". The password also has
        // a blank inside, which has to survive.
        D.UserName->setText(QStringLiteral(" ben  "));
        D.Password->setText(QStringLiteral(" se cret   "));
        return mrOk;
    }));
    EXPECT_EQ(User, QStringLiteral(" ben"));
    EXPECT_EQ(Password, QStringLiteral(" se cret"));
}

TEST_F(LoginDialogTest, ALongDatabaseNameIsCutAtThePanelsEdge) {
    QString User, Password;
    Run(QStringLiteral("short"), User, Password, true, [](TQDOLoginDialog& D) {
        EXPECT_LT(D.DatabaseName->x() + D.DatabaseName->width(), D.Panel->contentsRect().width());
        return mrCancel;
    });
    // 200 wide letters need more room than the panel has. The label is then cut to what is left
    // from its x position, less 5 pixels: with an inner width of 280 and x at 100 that makes 175.
    Run(QString(200, QLatin1Char('W')), User, Password, true, [](TQDOLoginDialog& D) {
        EXPECT_EQ(D.DatabaseName->width(), D.Panel->contentsRect().width() - D.DatabaseName->x() - 5);
        return mrCancel;
    });
}

// The PostgreSQL server of the tests takes its user without a password.
TEST_F(LoginDialogTest, APostgresConnectionWithoutPasswordAsksTheDialogAndUsesTheTrimmedValues) {
    QUARVO_REQUIRE_POSTGRES();
    RestoreRegisteredHooks();
    BindUIHandler(QuarvoUIBridge());
    QString ServerUser;
    const QString Server = PostgresConnectionString(&ServerUser);
    int Asked = 0;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto& D = dynamic_cast<TQDOLoginDialog&>(ADialog);
        ++Asked;
        // The added blanks must not reach the server: the connection's user name is compared with
        // the plain ServerUser below.
        D.UserName->setText(ServerUser + QStringLiteral("   "));
        D.Password->setText(QStringLiteral("any  "));
        return int(mrOk);
    };
    TQDODatabase Db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("PGSITE"));
    Db.QDO_Open(Server, false);
    ASSERT_TRUE(Db.IsOpen());
    // One accepted answer is enough; the dialog must not come up a second time.
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Db.NativeFDConnection()->UserName(), ServerUser);

    // Starts as the opposite of what is expected, so the check below fails if the handler never
    // runs.
    bool UserEnabled = true;
    QString Focused;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto& D = dynamic_cast<TQDOLoginDialog&>(ADialog);
        UserEnabled = D.UserName->isEnabled();
        Focused = D.focusWidget() ? D.focusWidget()->objectName() : QString();
        return int(mrCancel);
    };
    TQDODatabase Cancelled(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("PGC"));
    const auto Error =
        QuarvoErrorOf([&] { Cancelled.QDO_Open(Server + QStringLiteral(";USER_NAME=") + ServerUser, false); });
    ASSERT_TRUE(Error);
    // Cancelling comes out of QDO_Open as an error that carries the database's name, here PGC.
    EXPECT_EQ(Error->Errors()[0], GetTextFmt(3000, {QStringLiteral("PGC")}));
    EXPECT_FALSE(UserEnabled);
    EXPECT_EQ(Focused, QStringLiteral("Password"));
    EXPECT_FALSE(Cancelled.IsOpen());
}

} // namespace
} // namespace quarvo::test
