// A report element whose frame services the test answers: the frame's objects, its measurement-data list and its
// scale; an object index below 0 is the first object, and every object is a location.
#pragma once

#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "reports/TQClass_DrawReport.h"

#include <functional>
#include <map>
#include <vector>

namespace quarvo::test {

// The element with the frame's services answered by the test: its objects, measurement-data list and scale.
class TFrameReportElement : public TQClass_DrawReport {
    QUARVO_CLASS(TFrameReportElement, TQClass_DrawReport)
public:
    std::vector<TQClass_LoadedQuarvoObject*> Objects;
    TQClass_MesdataInvidList* MesData = nullptr;
    TQClass_ScaleParams* Scale = nullptr;
    // The frame's queries by data-source name, its database and the locations it loads by project and number.
    std::map<QString, TQ_Quarvo*> Queries;
    TQClass_Database* Database = nullptr;
    std::map<QString, TQClass_LoadedQuarvoObject*> Locations;
    TQClass_QuarvoObjectGraphics* Graphics = nullptr;
    // Called with the index whenever an object of the frame is asked for by index.
    std::function<void(int)> OnObject;

    TQClass_MesdataInvidList* GetDATA_MesData() override { return MesData; }
    TQClass_ScaleParams* INFO_GetScaleParams() override { return Scale; }
    int GetDATA_ObjectCount() override { return int(Objects.size()); }
    TQClass_LoadedQuarvoObject* DATA_GetObject(int AIndex) override {
        if (OnObject && AIndex >= 0) OnObject(AIndex);
        if (Objects.empty()) return nullptr;
        if (AIndex < 0) return Objects.front();
        return AIndex < int(Objects.size()) ? Objects[size_t(AIndex)] : nullptr;
    }
    TQClass_LoadedQuarvoObject* GetDATA_FirstObject() override { return DATA_GetObject(0); }
    TQ_Quarvo* DATA_GetSourceQuery(const QString& AName) override {
        const auto found = Queries.find(AName);
        return found == Queries.end() ? nullptr : found->second;
    }
    TQClass_Database* GetDATA_Database() override { return Database; }
    TQClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() override { return Graphics; }
    TQClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& APrjID, const QString& ALocID) override {
        const auto found = Locations.find(APrjID + ALocID);
        return found == Locations.end() ? nullptr : found->second;
    }
    void DATA_GetObjectINVIDs(int AIndex, QString& AType, QString& AID, QString& AMesPoint) override {
        TQClass_LoadedQuarvoObject* object = DATA_GetObject(AIndex);
        AType = QStringLiteral("0");
        AID = object && object->LoadedObject ? object->LoadedObject->INVID_GetLocationINVID() : QString();
        AMesPoint.clear();
    }
};

// The query's kept result for the object id (empty: the whole frame): one field ID with these values. The frame
// query reads a kept result instead of asking the database.
inline void KeepQueryResult(TQClass_QQSingleQuery& AQuery, const QString& AObjectID, const QStringList& AValues) {
    if (!AQuery.LoadedResults) AQuery.LoadedResults = std::make_unique<TLoadedSingleQueryResults>();
    auto result = std::make_unique<TLoadedSingleQueryResult>();
    result->ResultINVID = AObjectID;
    result->ResultTable = CreateRoot<TQClass_Table>();
    result->ResultTable->TableStructure()->FieldDefs()->AddField(QStringLiteral("ID"), QStringLiteral("C"), 20, 0);
    for (const QString& value : AValues) result->ResultTable->AppendRecord()->SetValue(0, value);
    AQuery.LoadedResults->Add(std::move(result));
}

} // namespace quarvo::test
