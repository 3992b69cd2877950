// The rows of one site object in a database table outside its object type (the external tables of the XML
// templates): the statement is assembled here, the table name must be a plain name (QDO_SQLName) and the project id
// and location number are bound.
#pragma once

#include <QString>

namespace quarvo {

class TQDOBASDatabase;
class TQClass_Table;

// "SELECT * FROM " the table (in the connection's schema) " WHERE PRJ_ID=" the bound project id " AND LOCID=" the bound location number, read
// into ADestTable, which takes the result's structure (rtcoo_ExpandStructure). A name that is not plain raises
// before the statement is sent; the database's own errors (a missing table or column) are raised by the layer.
// Returns the record count.
int QDO_ReadExternalObjectRows(TQDOBASDatabase& ADatabase, const QString& ATableName, const QString& AProjectID,
                               int ALocationID, TQClass_Table& ADestTable);

} // namespace quarvo
