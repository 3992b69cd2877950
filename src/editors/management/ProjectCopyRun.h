// The copy of one project with its objects into a database, as the copy windows run it: everything that changes
// tables (the measurement data types, the object types' tables, the document tables) first, then the project's
// registration, its objects, their data, queries and documents in one transaction of the destination. A failure or a
// cancelled progress window rolls the transaction back, so that nothing of the project stays in the destination; the
// destination's project list forgets it again. The source is only read.
#pragma once

#include "base/Q3_TC.h"
#include "platform/StringList.h"

#include <QString>

#include <functional>

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_ProjectParams;

// The copy options word of the copy windows (4 documents, 448 measurement values with missing data types and
// parameters, 512 empty data types skipped) as the options of the object writer.
TAddObjectOptions ProjectCopyOptions(quint16 AOptionsWord);

struct TProjectCopyRun {
    TQClass_Database* Source = nullptr;
    TQClass_Database* Destination = nullptr;
    QString SourceProjectID;
    // The object types of the source that the copy takes, and the layer-description versions left out.
    TStringList ObjectTypes;
    TStringList RemoveLayerVersions;
    quint16 OptionsWord = 0;
    // The destination's measurement data types extended for the object types (before the transaction).
    bool ExtendMeasurements = false;
    // Runs inside the transaction after the objects were copied (the project details written into the objects).
    std::function<void(TQClass_DatabaseProject&)> AfterCopy;
};

// Registers the project of AParams in the destination and copies the source project into it. True when the copy
// was committed; false when the progress window was cancelled (nothing written). A failure is rolled back and passes
// on. AParams must hold the new id, name and GUID.
bool CopyProjectInOneTransaction(const TProjectCopyRun& ARun, const TQClass_ProjectParams& AParams);

} // namespace quarvo
