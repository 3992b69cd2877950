/*
 * Runs one classification over a project's objects in two stages: the register rows are first
 * gathered into a map ordered by project id and object number, then the objects are classified
 * inside one progress run. LayerClassificationNeedsObjects picks the path for the whole run,
 * either loading each object or reading only the layer rows of a project id together. Both paths
 * share one batch, one loader, one progress counter and one empty table, and both end in the same
 * lambda, which classifies a layer table and hands the result to the visitor. The ascending order
 * of the map carries the second path, which fills in objects without rows by their numbers.
 */
#include "queries/methods/ProjectLayerClassification.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/methods/QueryMethodRun.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QElapsedTimer>

#include <climits>
#include <map>
#include <vector>

namespace quarvo {

namespace {

constexpr quint16 LayerQueriesCaption = 4084;
// The table types a layer-query run loads an object with.
const std::initializer_list<int> LayerQueryTableTypes{1, 2, 16, 18, 19};

struct TProjectObject {
    int ObjectID = 0;
    QString Name;
};

// The progress over the objects, told at most every 100 ms; false once the user cancelled.
class TObjectProgress {
public:
    // The timer is invalid until its first start, so the first object is shown at once. The cancel
    // flag is read on every call, also when the display is skipped, so a cancel takes effect at
    // the next object and not only at the next refresh.
    bool Next(int AIndex, const QString& AName) {
        if (QAction && (!FTimer.isValid() || FTimer.elapsed() >= 100)) {
            FTimer.start();
            QAction->SetPosition(AIndex);
            QAction->SetActionTxt(AName);
        }
        return !ProgressCancelled;
    }

private:
    QElapsedTimer FTimer;
};

} // namespace

// Tests the tokens first, since a single token that is no clause id settles the answer. Only then
// are the class layers prepared and searched for a groundwater rule other than qlw_egal; layer ids
// that FindLayer does not resolve are passed over.
bool LayerClassificationNeedsObjects(TQClass_SVQ_LayerQuery& AQuery, int AOperationID) {
    TStringList tokens;
    AQuery.BuildLayerParamList(AOperationID, tokens, false);
    for (int i = 0; i < tokens.Count(); ++i)
        if (!TQClass_SVQ_LayerQuery::IsClauselID(tokens.Strings(i))) return true;
    // ClassLayers is read right after this call for the same operation, so the two belong together
    // in this order.
    AQuery.PrepareClassLayers(AOperationID);
    for (const int id : AQuery.ClassLayers())
        if (const TQClass_SVQ_Layer* layer = AQuery.FindLayer(id))
            if (const TQClass_SVQ_GroundWater* water = layer->LayerGroundWater();
                water && water->GroundWater() != TSVQ_GrundWasser::qlw_egal)
                return true;
    return false;
}

void ClassifyProjectLayers(TQClass_Database& ADatabase, const QString& AProjectID, TQClass_SVQ_LayerQuery& AQuery,
                           int AOperationID, const QString& ALayerTableDesc,
                           const TProjectLayerClassificationVisit& AVisit) {
    const QString type = AQuery.ObjectTypeDesc();
    ADatabase.OBJECT_PrepareLinkedObjectTypes(type, nullptr, AProjectID,
                                              {TObjectTypeRegisterOption::otrop_MustExist}, nullptr, nullptr);
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions();
    const TQClass_TableStructure* structure =
        definitions ? definitions->FindObjectTypeCoreStructure(type, ALayerTableDesc) : nullptr;
    // The checks run before the register is read and before the progress window opens, so a wrong
    // table name costs no work and leaves no window behind.
    if (!structure || structure->GetDescription()->Tab_Type() != 2 || structure->GetDescription()->HasClassData())
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:no layer table %1 of %2").arg(ALayerTableDesc, type));

    // the objects of the type by project id and number
    std::map<QString, std::map<int, TProjectObject>> objects;
    // Counts distinct objects, which is also the number of steps the progress can take.
    int count = 0;
    {
        auto list = CreateRoot<TQClass_Table>();
        ADatabase.PROJECT_GetLocationList(AProjectID, *list);
        const int objectField = list->FindFieldIndex(QStringLiteral("LOCID"));
        const int typeField = list->FindFieldIndex(QStringLiteral("LOCTYPE"));
        const int nameField = list->FindFieldIndex(QStringLiteral("LONGNAME"));
        const int projectField = list->FindFieldIndex(QStringLiteral("PRJ_ID"));
        for (int i = 0; i < list->RecordCount(); ++i) {
            const TQClass_Record* row = list->GetRecord(i);
            // The register's type text is compared trimmed and without regard to case, so " abc"
            // matches "ABC".
            if (row->GetValue(typeField).trimmed().compare(type, Qt::CaseInsensitive) != 0) continue;
            const QString projectID = row->GetValue(projectField).trimmed();
            const int objectID = row->GetValueInt(objectField);
            // A repeated object number under the same project id is not inserted again: the name
            // of the first row stays and the count does not grow, so each object is classified
            // once.
            if (objects[projectID].emplace(objectID, TProjectObject{objectID, row->GetValue(nameField)}).second)
                ++count;
        }
    }

    const bool loadObjects = LayerClassificationNeedsObjects(AQuery, AOperationID);
    auto loader = CreateRoot<TQClass_DBData_Object>();
    // Stands in for the layer table of objects that have none. It carries the structure of the
    // layer table, so its fields are the expected ones although it has no records.
    auto empty = CreateRoot<TQClass_Table>();
    empty->TableStructure()->AssignClass(structure);
    RunWithQueryProgress(LayerQueriesCaption, count, [&] {
        TSVQ_LayerQueryBatch batch(AQuery, AOperationID);
        TObjectProgress progress;
        int done = 0;
        // The entries are new for each object and point into the records of ALayers, so the
        // visitor is called here, while that table is still alive.
        const auto classify = [&](const QString& AObjectProjectID, const TProjectObject& AObject,
                                  const TQClass_Table& ALayers, const TQuarvoObjectLayerQueryInfo& AInfo) {
            TSVO_QSchichten entries;
            const TSVQ_ClassError error = batch.Classify(ALayers, AInfo, entries);
            AVisit(AObjectProjectID, AObject.ObjectID, ALayers, error, entries);
        };
        for (const auto& projectObjects : objects) {
            // named references, not a structured binding: the lambdas below capture them
            const auto& projectID = projectObjects.first;
            const auto& members = projectObjects.second;
            if (loadObjects) {
                for (const auto& [objectID, object] : members) {
                    // Returning from the body ends the run without an error, and
                    // RunWithQueryProgress then stops the window as usual.
                    if (!progress.Next(done++, object.Name)) return;
                    auto site = TQClass_QuarvoObject::Database_Create(&ADatabase);
                    loader->OBJECT_LoadData(ADatabase, *site, projectID, objectID,
                                            QueryMethodTabSet(LayerQueryTableTypes), {}, TObjectLoadOptions(),
                                            QString());
                    const TQClass_Table* layers = site->TABLES_FindTable(ALayerTableDesc);
                    classify(projectID, object, layers ? *layers : *empty, site->SVQ_GetLayerQueryInfo(ALayerTableDesc));
                }
                continue;
            }
            // the rows of every object of the project id at once; objects without rows in between
            TQuarvoObjectLayerQueryInfo info;
            info.ObjectDescriptor = type;
            // This position outlives the single calls of upTo: each call goes on where the one
            // before stopped.
            auto next = members.begin();
            bool cancelled = false;
            // Classifies the objects up to and including AObjectID. With members 3, 5 and 9 and
            // rows only for 5, the call for 5 gives 3 the empty table and 5 its rows, and the
            // closing call gives 9 the empty table. It relies on rows arriving in ascending object
            // number, because an object already passed is not visited again.
            const auto upTo = [&](int AObjectID, const TQClass_Table* ARows) {
                for (; next != members.end() && next->first <= AObjectID && !cancelled; ++next) {
                    if (!progress.Next(done++, next->second.Name)) {
                        // The callback returns nothing to the reader, so the flag turns the
                        // remaining calls into no-ops and is tested again after the read.
                        cancelled = true;
                        break;
                    }
                    info.ObjectID = next->first;
                    classify(projectID, next->second, next->first == AObjectID && ARows ? *ARows : *empty, info);
                }
            };
            // in parts of a few hundred objects: the rows of a part stay small whatever the project's size
            QList<int> ids;
            ids.reserve(qsizetype(members.size()));
            for (const auto& member : members) ids << member.first;
            loader->OBJECT_ReadTableOfObjects(ADatabase, projectID, ids, type, *structure,
                                              [&](int AObjectID, TQClass_Table& ARows) { upTo(AObjectID, &ARows); });
            // Reaches the objects after the last one with rows, or all of them when no rows came.
            // The null table matters even for an object numbered INT_MAX, which then gets the
            // empty table.
            upTo(INT_MAX, nullptr);
            if (cancelled) return;
        }
    });
}

} // namespace quarvo
