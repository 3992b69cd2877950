// Command sets, blobs and transactions of TQDODatabase (the members are declared in TQDODatabase.h and built in
// QDO_CommandSets.cpp): read command sets fill in-memory tables from SELECT statements, execute command sets send
// INSERT, UPDATE and DELETE statements with rows of parameter values in batches, DDL command sets check, create,
// extend, change and drop tables.
//
// Parameters. A statement names its parameters ":P" + a field number (":P12" is field 12 of the command's table
// definition, or of the table's field definitions in a read command); they are bound, never pasted into the SQL.
// A value binds by the class of the field's physical data type (set by a table check or a structure read): an
// empty value as a typed NULL; a text as it is (a text longer than its field raises, full memos aside); an integer
// or floating-point number read from its value text (a text that is no number raises); a date as QDate; a date and
// time as its ISO text "yyyy-mm-ddThh:nn:ss.zzz", so that no time zone or daylight-saving shift of the local clock
// touches it (measured on Qt 6.4.2: QPSQL sends a QDateTime converted to UTC but reads a time stamp as local wall
// clock). A non-empty value of a field of any other physical type raises the marker error IQDO16.
//
// Array execution: QSQLITE and QPSQL have no batch feature, so QSqlQuery::execBatch runs the rows of a batch one
// by one with the same outcome; the batches of 5000 rows keep the log and the memory bounded.
#pragma once

#include <QString>
#include <QStringList>

namespace quarvo {

// The most rows of one array execution.
constexpr int QDO_MaxBatchRows = 5000;

// Called after each array execution of an execute command with its row count (tests watch the batches); none
// normally.
inline void (*QDOExecuteBatchHook)(int ARowCount) = nullptr;

// The distinct parameter names of a statement in order of first appearance, without ":" ("P0", "P12"): a ":"
// followed by letters, digits or "_", outside quoted texts and names; "::" (a PostgreSQL cast) is no parameter.
QStringList QDO_SQLParameterNames(const QString& ASQL);

} // namespace quarvo
