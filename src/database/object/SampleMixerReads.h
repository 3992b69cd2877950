// The reads of the mixed-sample command: the objects of a project with or without a given object type, and the
// samples of the project's sample table "SSGPROBE". Project id and object type are bound, never pasted into the
// statement. Errors of the connection pass on as the database layer raises them.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_Table;

// LOCID, LONGNAME, SHORTNAME of the project's registry rows whose LOCTYPE is AObjectType (AOfType) or is not;
// the table is filled from scratch.
void ReadProjectObjectsByType(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AObjectType,
                              bool AOfType, TQClass_Table& ADestination);
// INVID, INVNAME, PART, STATUS, LOCID, INVZBEG, INVZEND of the project's rows of "LOC_SSGPROBE".
void ReadProjectSampleRows(TQClass_Database& ADatabase, const QString& AProjectID, TQClass_Table& ADestination);

} // namespace quarvo
