// Runs one operation of a layer query (classification, generalisation, packet sequence, calculation, geothermal
// classification) over the layer tables of every result object and stores the results of the run in the database's
// layer-query tables: one row of QLQ_EXECUTE (the run), the result descriptions in QLQ_RESDESC, one project
// definition "QLQEXEC" named by the run id, and the result rows of each evaluated table in QLQ_LAYER. The run row,
// descriptions and definition are written before any object is evaluated and stay when the run is cancelled.
//
// The run id is the next free QLQ_ID, taken and written in one unit of the free-id writer on QLQ_EXECUTE, so that
// two programs never draw the same id. Run ids are 16 bits wide: a next id above 65535 is refused with 2346 before
// anything is written, and a stored run's id is never taken again.
//
// Objects of another object type than the layer query's ("LOCTYPE: "), tables that cannot be evaluated
// ("PREPERR: ") and tables with layer ids that are not unique ("DUPLIDS: ") send the object to the error group,
// whose copy of it carries the prefix before its name; the run goes on. A failure to store the definition removes
// it from the list and raises again with 2346; load errors end the run.
#pragma once

#include "queries/layerqueries/TQ_SVQ_Execute.h"

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_PrjDefItems;
class TQClass_QQQuery;
class TQClass_SVQ_LayerQuery;

class TQClass_QueryMethod_LayerQuery {
public:
    // The number of objects put into the error group (an object counts once per failing table). AErrorGroup may be
    // none: failing objects are then only counted. ARunID receives the run id (0 when the run was not stored).
    static int Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery, const QString& APrjDefsPool,
                       TQClass_PrjDefItems& APrjDefItems, TQClass_SVQ_LayerQuery& ALayerQuery,
                       TSVQ_Operation AOperation, int AOperationID, TQClass_QQQuery* AErrorGroup,
                       const QString& AComment, int AOption, quint16& ARunID);
};

} // namespace quarvo
