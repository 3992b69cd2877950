// The measurement-data loader of a group or an object frame (its TQClass_MesdataInvidList): what the frames and the
// elements need of it. The loader lives in a higher folder, which binds CreateMesDataList and MesDataLoaderOf once
// at start-up, like a registry; while the slots are empty no frame has a list, and the operations built on it answer
// none or load nothing.
#pragma once

#include "base/Q3_TC.h"
#include "platform/ClassInfo.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_LegendMacros;
class TQClass_MeasurementDescription;
class TQClass_MesdataInvidList;
class TQClass_PreSelection;
class TQClass_QQSingleQuery;
class TQClass_QuarvoObject;
class TQClass_Table;
class TStringList;

class IQuarvoMesDataLoader {
public:
    QUARVO_INTERFACE(IQuarvoMesDataLoader, "{7E39E634-F5CB-4A34-BB20-72803D42836F}")
    // The measurement description the loader reads with; none without one.
    virtual TQClass_MeasurementDescription* GetMeasurementDescription() = 0;
    // Loads the graphic measurement data of the object ids and data types from the named database.
    virtual void LoadDataGraphic(const TStringList& AInvidList, const TStringList& ADatTypList,
                                 const QString& ADatabaseName, int ALoadMode, const QString& AUnitSystem) = 0;
    // The loader's description becomes a copy of the given one, prepared for the unit system.
    virtual void InitalizeMeasurementDescription(const TQClass_MeasurementDescription& AMeasurementDescription,
                                                 const QString& AUnitSystem) = 0;
    // Frees everything loaded; the next load reads again.
    virtual void UnloadData() = 0;
    // Replaces the measurement-data macros (between "$") of AMacro for the object, or over the optional table;
    // macros it does not recognise stay.
    virtual void MakeGrfText(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* OptionalDataTable,
                             const QString& DatabaseName, const QString& AINVID, bool AsRTF, int TranslateLanguage,
                             QString& AMacro) = 0;
    // The depth profile of one measurement parameter of the object's samples, filters or own data into ADestTable
    // (field 0 depth, 1 value, 2 label, 3 angle), from the loaded data; nothing for missing fields or ids.
    virtual void MakeMesSondi(TQClass_QuarvoObject* AQuarvoObject, const QString& AMesParamName,
                              const QString& AOptionalZEndFieldName, const QString& AOptionalZBegFieldName,
                              const QString& AAngleParam, const QString& AOptionalLabelMacro,
                              TSV_DataSequenceSource ADataSequenceSource, const TStringList& AINVIDList,
                              const TStringList& ADATTYPESList, TQClass_PreSelection* APreSelection,
                              quint8 APunktDarstellung, TQClass_Table& ADestTable, TDataSeqDrawType ADrawType) = 0;
    // The same kind of profile from the frame query's loaded result for the frame object.
    virtual void MakeQuerySondi(TQClass_QuarvoObject* AQuarvoObject, TQClass_QQSingleQuery* ASourceSingleQuery,
                                TQQResultObjectType AActFrameObjectType, const QString& AActFrameObjectID,
                                const QString& AMesParamName, const QString& ADepthFieldName,
                                const QString& AOptionalZBegFieldName, const QString& AOptionalLabelMacro,
                                TQClass_PreSelection* APreSelection, TQClass_LegendMacros* ALegendMacros,
                                TQClass_Table& ADestTable) = 0;

protected:
    ~IQuarvoMesDataLoader() = default;
};

// The loader interface of a frame's measurement data; none for none.
using TMesDataLoaderOf = IQuarvoMesDataLoader* (*)(TQClass_MesdataInvidList* AMesData);
inline TMesDataLoaderOf MesDataLoaderOf = nullptr;

// A new measurement-data list for a frame, freed by the deleter of the folder that made it; none while unbound.
using TMesDataListOwner = std::unique_ptr<TQClass_MesdataInvidList, void (*)(TQClass_MesdataInvidList*)>;
using TCreateMesDataList = TMesDataListOwner (*)();
inline TCreateMesDataList CreateMesDataList = nullptr;

} // namespace quarvo
