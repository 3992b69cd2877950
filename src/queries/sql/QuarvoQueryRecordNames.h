// The display name of a result row by the single query's text macro (VisualMacro). A site object of the database
// translates the row (its TRANSLATE_RecordData); the site objects lie above the queries and bind the slot when
// their classes are registered. Unbound, or when the translation fails or gives an empty text, a result object is
// named by its display columns.
#pragma once

#include <QString>
#include <functional>

namespace quarvo {

class IQuarvoQueryDatabase;
class TQClass_Record;
class TQClass_TableStructure;

// Macro, unit system of the run, the result row and the structure of the result table (fields named
// "table.field"); the row's project id and object number name the site object that translates it.
using TQuarvoQueryTranslateRecordData =
    std::function<QString(IQuarvoQueryDatabase& ADatabase, const QString& AMacro, const QString& AUnitSystem,
                          TQClass_Record& ARecord, TQClass_TableStructure& AStructure, const QString& APrjID,
                          int AObjectID)>;

TQuarvoQueryTranslateRecordData& QuarvoQueryTranslateRecordData();

} // namespace quarvo
