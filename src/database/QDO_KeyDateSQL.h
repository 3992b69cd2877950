// The statement of the key-date measurement map: for every investigation with a measurement of one parameter within
// a window of days around a key date, one row with XCOORD, YCOORD, EPSG and LONGNAME of the object's row in the
// location register, INVID, the parameter (named like it) and SMPDATE of the measurement nearest to the key date.
//
// Each database system that has such a form keeps it as a text with placeholders: "<#LOCREG>", "<#FILREG>" and
// "<#MESTABLE>" (the full table names), "<#MESPARAM>" (the parameter's field), "<#KEYDATE>" (the key date as text
// "DD.MM.YYYY") and "<#TOLERANCE>" (the days before and after). Every occurrence is replaced: the table names
// checked as plain names, the parameter checked and quoted by the connection, the key date and the tolerance bound
// as values, never pasted into the text.
#pragma once

#include "config/QDO_ConnectionKinds.h"
#include "database/QDO_SQLClause.h"

#include <QString>

namespace quarvo {

class TQClass_Table;
class TQDOBASDatabase;
class TQDODatabase;

// The form's text of the database system with its placeholders; empty for a system without a form (every system
// but Microsoft Access, Oracle and PostgreSQL).
QString QDO_KeyDateMeasurementTemplate(TQDO_ProviderType AProviderType);

// The placeholders of the text replaced for the connection: the table names of the logical names (schema, prefix),
// the parameter field quoted where the system needs it, the key date ("DD.MM.YYYY") and the tolerance bound. A name
// that is not plain raises before any statement is sent.
TQDO_SQLClause QDO_KeyDateMeasurementStatement(const TQDODatabase& ADatabase, const QString& ATemplate,
                                               const QString& AMesTable, const QString& AParameter,
                                               const QString& AKeyDate, int ATolerance);

// The rows of the key-date statement of the connection's system read into the table (its structure taken from the
// result's columns); the number of rows. A system without a form raises text 10307; a database error raises.
int QDO_ReadKeyDateMeasurements(TQDOBASDatabase& ADatabase, const QString& AMesTable, const QString& AParameter,
                                const QString& AKeyDate, int ATolerance, TQClass_Table& ARows);

} // namespace quarvo
