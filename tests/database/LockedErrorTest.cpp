/*
 * Feeds hand-built QSqlError objects of four database engines to the lock detection and the error
 * raising, without opening a database. Each case asks QDO_IsLockedError first and then lets
 * QDO_RaiseDriverError throw for the same error, so the two must agree on what a lock is.
 */
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/TQDODatabase.h"

#include <QSqlError>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

using enum TQDO_ProviderType;

TEST(LockedError, TheEnginesLockAnswersBecomeTheProgramsTableOpenedError) {
    // Code and text both matter: Firebird's -901 is listed twice, and just the row whose text
    // speaks of a lock conflict counts as locked. SQLite's 517 is 5 + 2 * 256, an extended code
    // built on the busy code 5.
    const struct {
        TQDO_ProviderType Provider;
        const char* Native;
        const char* Text;
        bool Locked;
    } cases[] = {
        {ProviderType_SQLite, "5", "database is locked", true},
        {ProviderType_SQLite, "6", "database table is locked", true},
        {ProviderType_SQLite, "517", "database is locked", true}, // SQLITE_BUSY_SNAPSHOT
        {ProviderType_SQLite, "2067", "UNIQUE constraint failed", false},
        {ProviderType_PostGre, "55P03", "could not obtain lock on relation", true},
        {ProviderType_PostGre, "23505", "duplicate key", false},
        {ProviderType_MySQL, "1205", "Lock wait timeout exceeded", true},
        {ProviderType_MySQL, "1062", "Duplicate entry", false},
        {ProviderType_Firebird, "-913", "deadlock update conflicts with concurrent update", true},
        {ProviderType_Firebird, "-901", "lock conflict on no wait transaction", true},
        {ProviderType_Firebird, "-901", "connection lost", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Native) + " " + c.Text);
        const QSqlError error(QStringLiteral("driver"), QString::fromLatin1(c.Text), QSqlError::StatementError,
                              QString::fromLatin1(c.Native));
        EXPECT_EQ(QDO_IsLockedError(error, c.Provider), c.Locked);
        try {
            QDO_RaiseDriverError(error, c.Provider);
        } catch (const EQuarvoError& E) {
            // A lock carries text number 1881 as its error number, other driver errors carry 0;
            // the category is the same for both.
            EXPECT_EQ(E.QDError(), c.Locked ? 1881 : 0);
            EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
            // The engine's own line stays, so callers that test its code still find it.
            EXPECT_TRUE(E.Message.contains(QString::fromLatin1(c.Text)));
            EXPECT_EQ(E.Message.contains(GetText(1881)), c.Locked);
        }
    }
}

} // namespace
