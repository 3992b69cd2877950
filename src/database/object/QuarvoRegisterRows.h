// The register rows of many objects at once: what OBJECT_ReadREGTable gives for one object, for a list of objects
// in few statements.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_Table;

// The distinct rows of the register table (the physical name of REGTableName, e.g. "LOC_LOCREG") of each object
// (project id, object number) of the list, one object after the other in the order of the list (an object listed
// twice brings its rows twice), read in statements of up to 200 objects each with every id bound. DestinationTable
// takes the structure of the first rows read; nothing is read for an empty list. ARowsPerObject (when given)
// receives the count of rows of each object of the list. Errors of the reads pass on.
void OBJECT_ReadREGTableRows(TQClass_Database& ADatabase, const QString& REGTableName, TQClass_Table& DestinationTable,
                             const QList<QPair<QString, int>>& AObjects, QList<int>* ARowsPerObject = nullptr);

} // namespace quarvo
