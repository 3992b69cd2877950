// The measurement-data loader of a group or an object frame (its TQClass_MesdataInvidList): what the elements need
// of it. The loader lives in a higher folder, which binds MesDataLoaderOf once at start-up, like a registry; while
// the slot is empty no element has a loader, and the operations built on it answer none or load nothing.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

class TQClass_MeasurementDescription;
class TQClass_MesdataInvidList;
class TStringList;

class IQuarvoMesDataLoader {
public:
    QUARVO_INTERFACE(IQuarvoMesDataLoader, "{7E39E634-F5CB-4A34-BB20-72803D42836F}")
    // The measurement description the loader reads with; none without one.
    virtual TQClass_MeasurementDescription* GetMeasurementDescription() = 0;
    // Loads the graphic measurement data of the object ids and data types from the named database.
    virtual void LoadDataGraphic(const TStringList& AInvidList, const TStringList& ADatTypList,
                                 const QString& ADatabaseName, int ALoadMode, const QString& AUnitSystem) = 0;

protected:
    ~IQuarvoMesDataLoader() = default;
};

// The loader interface of a frame's measurement data; none for none.
using TMesDataLoaderOf = IQuarvoMesDataLoader* (*)(TQClass_MesdataInvidList* AMesData);
inline TMesDataLoaderOf MesDataLoaderOf = nullptr;

} // namespace quarvo
