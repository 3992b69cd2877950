/*
 * Brackets a caller's read with the provider's statements that forbid writing and those that lift
 * the ban again. RunThenEnd ties the two together, so the connection does not stay restricted when
 * the read fails. The ban belongs to the connection of ADatabase, so ARead has to send its
 * statements through that one.
 */
#include "database/QDO_ReadOnlyRead.h"

#include "base/EQuarvoError.h"
#include "database/TQDODatabase.h"

#include <QVariant>

namespace quarvo {

namespace {

// Runs ARead; AEnd runs after it on every path (a failure of ARead passes on after AEnd).
void RunThenEnd(const std::function<void()>& ARead, const std::function<void()>& AEnd) {
    try {
        ARead();
    } catch (...) {
        AEnd();
        throw;
    }
    // Stands outside the try, so an error of AEnd itself does not run it a second time.
    AEnd();
}

} // namespace

void QDO_ReadOnlyRead(TQDODatabase& ADatabase, const std::function<void()>& ARead) {
    if (ADatabase.QDO_InTransaction()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDOTRANSACTION"));
    switch (ADatabase.ProviderType()) {
    case TQDO_ProviderType::ProviderType_SQLite: {
        // Read before the switch to ON: a call nested in another one finds 1 here and leaves the
        // outer read protected.
        const bool wasQueryOnly = ADatabase.QDO_FDC_ExecuteScalar(QStringLiteral("PRAGMA query_only")).toInt() != 0;
        ADatabase.QDO_ExecDirect(QStringLiteral("PRAGMA query_only = ON"));
        RunThenEnd(ARead, [&] {
            if (!wasQueryOnly) ADatabase.QDO_ExecDirect(QStringLiteral("PRAGMA query_only = OFF"));
        });
        return;
    }
    case TQDO_ProviderType::ProviderType_PostGre:
        ADatabase.QDO_BeginTransaction();
        // The SET acts on the transaction already begun, and a failure of it is rolled back too.
        RunThenEnd([&] {
            ADatabase.QDO_ExecDirect(QStringLiteral("SET TRANSACTION READ ONLY"));
            ARead();
        }, [&] { ADatabase.QDO_RollbackTransaction(); });
        return;
    case TQDO_ProviderType::ProviderType_MySQL:
        // MySQL refuses this inside an open transaction, hence the order opposite to PostgreSQL.
        ADatabase.QDO_ExecDirect(QStringLiteral("SET TRANSACTION READ ONLY"));
        ADatabase.QDO_BeginTransaction();
        RunThenEnd(ARead, [&] { ADatabase.QDO_RollbackTransaction(); });
        return;
    default:
        ADatabase.QDO_BeginTransaction();
        RunThenEnd(ARead, [&] { ADatabase.QDO_RollbackTransaction(); });
        return;
    }
}

} // namespace quarvo
