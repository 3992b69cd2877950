// The classification of a layer query over one layer table of every object of its object type in a project, set
// based: the layer rows of all the objects read with one statement per project id and 500 objects, and the clauses
// evaluated in one batch run (TSVQ_LayerQueryBatch), each clause testing each distinct field text once however many
// layers hold it. Each object gets the entries and the code that CalcClassification gives for its loaded layer table
// with its SVQ_GetLayerQueryInfo, as the run over one object at a time does. A classification that needs more of an
// object than its layer rows (a groundwater rule of a layer, or a token other than a clause's, which the object
// translates) loads each object with the table types of the layer-query method instead, still in one batch.
//
// The objects are the register rows of the project (under each of its ids) of the query's object type, in the order
// of their ids and numbers; an object without layer rows comes with an empty table (no entries, code 0). The
// progress window 4084 shows the objects (at most every 100 ms) and offers its cancel, which ends the run before the
// next object.
//
// Failures: a layer table that is not a plain layer table of the object type (table type 2, no class data) raises
// "IERR" before anything is read; database errors and the errors of AVisit pass on and end the run.
#pragma once

#include "queries/layerqueries/SV_QLQResults.h"

#include <QString>

#include <functional>

namespace quarvo {

class TQClass_Database;
class TQClass_SVQ_LayerQuery;
class TQClass_Table;

// One object's classification: its project id and number, its layer table (the entries point into its records;
// both are valid during the call only), the code and the entries.
using TProjectLayerClassificationVisit =
    std::function<void(const QString& AProjectID, int AObjectID, const TQClass_Table& ALayers, TSVQ_ClassError AError,
                       TSVO_QSchichten& AEntries)>;

// Classification AOperationID of the query over the layer table ALayerTableDesc of the objects of the project.
void ClassifyProjectLayers(TQClass_Database& ADatabase, const QString& AProjectID, TQClass_SVQ_LayerQuery& AQuery,
                           int AOperationID, const QString& ALayerTableDesc,
                           const TProjectLayerClassificationVisit& AVisit);

// Whether classification AOperationID needs the objects themselves beside their layer rows: a token other than a
// clause's in a definition or result expression of its layers, or a layer with a groundwater rule.
bool LayerClassificationNeedsObjects(TQClass_SVQ_LayerQuery& AQuery, int AOperationID);

} // namespace quarvo
