// A read that must not change the database: the statements of ARead run in a transaction that the server itself
// keeps read-only, so that a condition a layout or a user supplies as SQL cannot write, whatever it holds.
//
//   PostgreSQL          BEGIN, then SET TRANSACTION READ ONLY
//   MySQL / MariaDB     SET TRANSACTION READ ONLY (for the next transaction), then START TRANSACTION
//   SQLite              PRAGMA query_only = ON for the time of the read (no transaction), its earlier state
//                       restored afterwards
//   Firebird, others    QtSql cannot start a read-only transaction here: the read runs in a transaction of its own
//
// On the server systems the transaction ends with a rollback, so that nothing a statement did stays, also when the
// server would have allowed it. The error of a statement passes on after the rollback. Inside a transaction that
// the caller opened (QDO_InTransaction) it raises "IERR:QDOTRANSACTION" and reads nothing.
#pragma once

#include <functional>

namespace quarvo {

class TQDODatabase;

void QDO_ReadOnlyRead(TQDODatabase& ADatabase, const std::function<void()>& ARead);

} // namespace quarvo
