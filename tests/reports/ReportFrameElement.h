// A report element whose frame services the test answers: the frame's objects, its measurement-data list and its
// scale; an object index below 0 is the first object, and every object is a location.
#pragma once

#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "reports/TQClass_DrawReport.h"

#include <vector>

namespace quarvo::test {

// The element with the frame's services answered by the test: its objects, measurement-data list and scale.
class TFrameReportElement : public TQClass_DrawReport {
    QUARVO_CLASS(TFrameReportElement, TQClass_DrawReport)
public:
    std::vector<TQClass_LoadedQuarvoObject*> Objects;
    TQClass_MesdataInvidList* MesData = nullptr;
    TQClass_ScaleParams* Scale = nullptr;

    TQClass_MesdataInvidList* GetDATA_MesData() override { return MesData; }
    TQClass_ScaleParams* INFO_GetScaleParams() override { return Scale; }
    int GetDATA_ObjectCount() override { return int(Objects.size()); }
    TQClass_LoadedQuarvoObject* DATA_GetObject(int AIndex) override {
        if (Objects.empty()) return nullptr;
        if (AIndex < 0) return Objects.front();
        return AIndex < int(Objects.size()) ? Objects[size_t(AIndex)] : nullptr;
    }
    TQClass_LoadedQuarvoObject* GetDATA_FirstObject() override { return DATA_GetObject(0); }
    void DATA_GetObjectINVIDs(int AIndex, QString& AType, QString& AID, QString& AMesPoint) override {
        TQClass_LoadedQuarvoObject* object = DATA_GetObject(AIndex);
        AType = QStringLiteral("0");
        AID = object && object->LoadedObject ? object->LoadedObject->INVID_GetLocationINVID() : QString();
        AMesPoint.clear();
    }
};

} // namespace quarvo::test
