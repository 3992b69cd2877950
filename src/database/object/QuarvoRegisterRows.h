// The register rows of many objects at once: what OBJECT_ReadREGTable gives for one object, for a list of objects
// in few statements.
#pragma once

#include <QList>

#include <QPair>
#include <QString>
#include <functional>

namespace quarvo {

class TQClass_Database;
class TQClass_Record;
class TQClass_Table;

// Whether the row (the ARowOfObject-th of the object at AObject in the list) joins the destination table.
using TRegisterRowFilter = std::function<bool(int AObject, int ARowOfObject, const TQClass_Record& ARow)>;

// The distinct rows of the register table (the physical name of REGTableName, e.g. "LOC_LOCREG") of each object
// (project id, object number) of the list, one object after the other in the order of the list (an object listed
// twice brings its rows twice), read in statements of up to 200 objects each with every id bound. DestinationTable
// takes the structure of the first rows read; nothing is read for an empty list. ARowsPerObject (when given)
// receives the count of rows read of each object of the list; AAccept (when given) decides which of them join the
// table. Errors of the reads pass on.
void OBJECT_ReadREGTableRows(TQClass_Database& ADatabase, const QString& REGTableName, TQClass_Table& DestinationTable,
                             const QList<QPair<QString, int>>& AObjects, QList<int>* ARowsPerObject = nullptr,
                             const TRegisterRowFilter& AAccept = {});

} // namespace quarvo
