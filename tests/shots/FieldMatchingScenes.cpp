// The dialog of the new-object wizard that picks the map field for a general-data field.
#include "ShotScenes.h"

#include "core/TQ_ClassRegistry.h"
#include "map/MapTestFixture.h"
#include "map/editor/ui/TDlgShowFieldsMatching.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::shots {

// A floating-point field over a map of two area layers; the search "de" selects the first depth field.
QImage FieldMatchingDialogScene(TShotSession&) {
    // Registered before the loop below adds layers of this class to the map.
    test::RegisterTestFileLayer();
    // Declared before the map, so it is destroyed after it: the layer files exist for as long as
    // the map's layers refer to them.
    QTemporaryDir folder;
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->MapSettings()->SetEPSGCode(4326);
    // Each pair holds a layer name, used both as file name and as display name, and the attributes
    // of its single feature as a JSON object.
    const char* layers[][2] = {
        {"Clay pits", R"({"PRJ_ID":"TST001","NOTE":"Clay pit","DEPTH":12,"RATIO":0.5})"},
        {"Gravel areas", R"({"NAME":"North","BASEDEPTH":4.5,"AREA":1200})"},
    };
    for (const auto& [name, properties] : layers) {
        const QString file = folder.filePath(QLatin1String(name) + QStringLiteral(".geojson"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("no layer file"));
        // The attributes are pasted in as the value of "properties", so they must be a complete
        // JSON object. The ring ends on its first point (9,50), as GeoJSON requires.
        out.write(QByteArray(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":)") +
                  properties + R"(,"geometry":{"type":"Polygon","coordinates":[[[9,50],[10,50],[10,51],[9,50]]]}}]})");
        // QFile buffers its writes; closing puts the text on disk before the layer is given the
        // file name.
        out.close();
        auto* layer = map->VYRA_Layers()->AddClassToCollection<test::TTestFileLayer>();
        layer->SetFileName(file);
        layer->LayerBasic()->SetDisplayName(QLatin1String(name));
    }
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    viewer->SetSize(QSize(400, 300));
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    auto field = CreateRoot<TQClass_FieldDef>();
    field->SetField_Name(QStringLiteral("GWDEPTH"));
    field->SetField_Type(QStringLiteral("N"));
    field->SetField_Len(20);
    field->SetField_Dec(4);
    return PictureOfModal([&] { ShowFieldsMatching(nullptr, map.get(), field.get()); },
                          [](QDialog& ADialog) {
                              // A dialog of another class is left as it is and no search runs in
                              // it.
                              if (auto* dialog = qobject_cast<TDlgShowFieldsMatching*>(&ADialog)) {
                                  dialog->SearchBox1->setText(QStringLiteral("de"));
                                  dialog->SearchFieldNode();
                              }
                          });
}

} // namespace quarvo::shots
