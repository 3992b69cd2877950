// What the new-object wizard's tests share: the wizard with its four steps, and a map of one polygon layer "Areas"
// (9..10 E, 50..51 N in EPSG 4326) whose only feature carries a project id, a note, an integer depth and a floating
// ratio.
#pragma once

#include "map/MapTestFixture.h"

#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/StringList.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace quarvo::test {

inline const char* const AreasGeoJSON =
    R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":)"
    R"({"PRJ_ID":"TST001","NOTE":"Clay pit","DEPTH":12,"RATIO":0.5},"geometry":{"type":"Polygon",)"
    R"("coordinates":[[[9,50],[10,50],[10,51],[9,51],[9,50]]]}}]})";
inline const QString InsideAreas = QStringLiteral("POINT (9.5 50.5)");

// The map on the database (none for a map without one), built into the viewer at 400 x 300 pixels.
inline std::unique_ptr<TQClass_VYRA_Map> AreasMap(const QTemporaryDir& AFolder, std::shared_ptr<IGIS_Viewer> AViewer,
                                                  TQClass_Database* ADatabase) {
    RegisterTestFileLayer();
    const QString file = AFolder.filePath(QStringLiteral("areas.geojson"));
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) out.write(AreasGeoJSON);
    out.close();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->CurrentDB = ADatabase;
    map->MapSettings()->SetEPSGCode(4326);
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    layer->SetFileName(file);
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Areas"));
    AViewer->SetSize(QSize(400, 300));
    map->RenderMap(AViewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    return map;
}

// The wizard's four steps in the order of their captions.
struct TWizard {
    std::unique_ptr<TQClass_Assistent> Assistent = CreateRoot<TQClass_Assistent>();
    TQClass_VYRA_AssistentStep_SelectObjectType* Select =
        dynamic_cast<TQClass_VYRA_AssistentStep_SelectObjectType*>(Assistent->RegisterStep(1550));
    TQClass_VYRA_AssistentStep_FieldMapping* Mapping =
        dynamic_cast<TQClass_VYRA_AssistentStep_FieldMapping*>(Assistent->RegisterStep(1553));
    TQClass_VYRA_AssistentStep_Geometrie* Geometry =
        dynamic_cast<TQClass_VYRA_AssistentStep_Geometrie*>(Assistent->RegisterStep(1551));
    TQClass_VYRA_AssistentStep_MainDataMask* Mask =
        dynamic_cast<TQClass_VYRA_AssistentStep_MainDataMask*>(Assistent->RegisterStep(1552));
    TGeometryEditorSessionVariables& Session() const { return *Assistent->EditorSession(); }
};

inline QStringList Lines(const TStringList& AList) {
    QStringList lines;
    for (int i = 0; i < AList.Count(); ++i) lines << AList[i];
    return lines;
}

} // namespace quarvo::test
