// The location select of the object-group import: the register columns PRJ_ID, LOCID and LONGNAME and the linked
// fields of a location table for every object, optionally of one project. The statement is assembled here; the
// table and field names are plain names (QDO_SQLName) and the project id is bound.
#pragma once

#include <QString>
#include <QStringList>

namespace quarvo {

class TQDOBASDatabase;
class TQClass_Table;

// "SELECT " register.PRJ_ID, register.LOCID, register.LONGNAME and table.<field> for each of AFields (in order,
// joined by ",") " FROM " the location table "LOC_" + ATableDesc " INNER JOIN " the register "LOC_LOCREG" " ON "
// LOCID and PRJ_ID equal (or the register alone when ATableDesc is "LOCREG" without regard to case), with
// " WHERE " register.PRJ_ID = the bound project id when AProjectID is not empty. ARows takes the result's structure
// (rtcoo_ExpandStructure). A name that is not plain raises before the statement is sent; the database's own errors
// (a missing table or field) are raised by the layer. Returns the record count.
int QDO_ReadGroupImportLocations(TQDOBASDatabase& ADatabase, const QString& ATableDesc, const QStringList& AFields,
                                 const QString& AProjectID, TQClass_Table& ARows);

} // namespace quarvo
