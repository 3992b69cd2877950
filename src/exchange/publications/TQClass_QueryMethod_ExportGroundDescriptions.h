// The work on every object of an executed object query that the ground-description export and the unpacking of
// data sequences do (the query methods, made for one run), and the two built-in publication methods that hand the
// node's executed query to them.
//
// Failure behaviour: errors of loading, deleting, inserting and saving pass on to the caller; the objects handled
// before stay done. Each object's delete and write run in one transaction (inside the caller's, when one is open,
// under a savepoint): a failure takes back that object's delete, so that it keeps its earlier rows. Only a failing
// structure check of the export table is handled here: the table is dropped and created again. A missing system
// structure ends the export without a message. A cancel of the busy window (ProgressCancelled) ends the loop after
// the current object.
#pragma once

#include "core/TQ_Quarvo.h"
#include "exchange/publications/TQClass_PublicationMethod.h"

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;

// The export table's logical name for a description-type text: "EXP_" + the part before the first ":".
QString GroundDescriptionExportTableName(const QString& ADescriptionTypeDesc);

// Copies one row per layer of each result object's ground description into the export table "EXP_" + descriptor
// of the database (structure "EXPQ1GD"): PRJ_ID, LOCID, RECID from 1, DEPTHFROM, DEPTHTO, GROUNDUNIT, UNITSYMBOL
// (the ground unit when empty), GEOLDESC without line breaks. An object of another ground-description structure is
// skipped and keeps its rows; every other object's rows are replaced.
class TQClass_QueryMethod_ExportGroundDescriptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QueryMethod_ExportGroundDescriptions, TQ_Quarvo)
public:
    void Execute(TQClass_Database& ADatabase, TQClass_QQQuery& AQuery, const QString& ADescriptionTypeDesc);
};

// Writes the data sequences of each result object whose object type keeps them in blobs as rows of the object
// type's data-sequence data table. The tables are looked up once, for the first object's type; without them, or
// when that type keeps its sequences as rows, nothing is done.
class TQClass_QueryMethod_ExtractDataSequences : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QueryMethod_ExtractDataSequences, TQ_Quarvo)
public:
    void Execute(TQClass_Database& ADatabase, TQClass_QQQuery& AQuery);
};

// "Export ground descriptions" (class 1275). FDescriptionTypeDesc is set by the method's page before the run.
class TQClass_PublicationMethodExportGroundDescriptions : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodExportGroundDescriptions, TQClass_PublicationMethod)
public:
    // Text 4294.
    QString GetUserClassName() const override;
    // The node's executed object query handed to the query method; nothing without one. Without a description type
    // chosen, the database's ground-description descriptor (its first borehole log); nothing without either.
    void Execute() override;

    QString FDescriptionTypeDesc;
    int FDescriptionItemIndex = 0;
};

// "Unpack data sequences" (class 1312).
class TQClass_PublicationMethodUnzipDataSequences : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodUnzipDataSequences, TQClass_PublicationMethod)
public:
    // Text 2796.
    QString GetUserClassName() const override;
    // The node's executed object query handed to the query method; then, outside automation, text 2410 under
    // caption 2135.
    void Execute() override;
};

} // namespace quarvo
