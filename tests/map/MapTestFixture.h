// A layer kind of the map tests: a vector layer read from a GIS file whose name it stores (item 2). Its build takes
// the file's first layer; a file that cannot be read becomes the layer's load error. With thread loading the build
// waits for Finish, so a test decides the order in which the layers finish.
//
// The fixture's file: tests/fixtures/map/boreholes.csv (two boreholes, fields ID, NAME, KIND and NOTE, in EPSG
// 25832) written by ogr2ogr as a GeoPackage.
#pragma once

#include "base/EQuarvoError.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "map/GisKernelFixture.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"

#include <QDir>

namespace quarvo::test {

class TTestFileLayer : public TQClass_VYRA_LayerElementarVector {
    QUARVO_CLASS(TTestFileLayer, TQClass_VYRA_LayerElementarVector)
public:
    static constexpr quint16 ClassNumber = 60983;
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyString>(2);
    }
    QString FileName() const { return GetPVString(2); }
    void SetFileName(const QString& AValue) { SetPVString(2, AValue); }
    QString GetObjIDFieldname() const override { return QStringLiteral("ID"); }
    // One more line of the layer's errors.
    void AddErrorLine(const QString& ALine) { AddLoadErrorLine(ALine); }

    bool Waiting() const { return FWaiting; }
    // Ends a build that waits: its layer goes into the viewer now, as a layer read on a pool thread does.
    void Finish() {
        FWaiting = false;
        if (FPending) SetTatukLayer(std::move(FPending));
        LayerLoaded(this);
    }

protected:
    void DoBuildLayer(TVYRA_LoadMode ALoadMode) override {
        ClearLoadErrors();
        std::unique_ptr<TGIS_LayerVector> layer;
        try {
            layer = TGIS_LayerVector::OpenFile(FileName());
        } catch (const std::exception& e) {
            AddLoadError(e);
        }
        FWaiting = ALoadMode == TVYRA_LoadMode::UseThreadLoading;
        if (FWaiting) {
            FPending = std::move(layer);
            return;
        }
        if (layer) SetTatukLayer(std::move(layer));
        LayerLoaded(this);
    }

private:
    bool FWaiting = false;
    std::unique_ptr<TGIS_LayerVector> FPending;
};

inline QUARVO_CLASS_IMPL(TTestFileLayer)

    inline void RegisterTestFileLayer() {
    if (!QuarvoClassRegistry().GetQuarvoClass(TTestFileLayer::ClassNumber))
        RegisterQuarvoClass(TTestFileLayer::Class(), TTestFileLayer::ClassNumber);
}

// The fixture's borehole table.
inline QString BoreholeTable() {
    return QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/map/boreholes.csv");
}

// Writes boreholes.gpkg into the folder; its path, or empty with the error in AError.
inline QString WriteBoreholePackage(const QString& AFolder, QString& AError) {
    const QString package = QDir(AFolder).filePath(QStringLiteral("boreholes.gpkg"));
    AError = gisfixture::Run(QStringLiteral("ogr2ogr"),
                             {QStringLiteral("-f"), QStringLiteral("GPKG"), QStringLiteral("-a_srs"),
                              QStringLiteral("EPSG:25832"), QStringLiteral("-oo"), QStringLiteral("X_POSSIBLE_NAMES=X"),
                              QStringLiteral("-oo"), QStringLiteral("Y_POSSIBLE_NAMES=Y"), QStringLiteral("-oo"),
                              QStringLiteral("AUTODETECT_TYPE=NO"), QStringLiteral("-oo"),
                              QStringLiteral("KEEP_GEOM_COLUMNS=NO"), QStringLiteral("-nln"),
                              QStringLiteral("boreholes"), package, BoreholeTable()});
    return AError.isEmpty() ? package : QString();
}

// The marker colour of the fixture's layer.
inline const QColor BoreholeColor(200, 20, 40);

// A map of two file layers: "Boreholes" over the package (red markers of 240 twips, and "Missing" over a file that does
// not exist (switched off, with an unknown key "FOO=bar").
inline std::unique_ptr<TQClass_VYRA_Map> TwoLayerMap(const QString& APackage) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    auto* good = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    good->SetFileName(APackage);
    good->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
    good->LayerBasic()->SetLayerConfigString(QStringLiteral("Marker.Style=Circle\r\nMarker.Size=240\r\n"
                                                            "Marker.Color=0xFFC81428\r\nMarker.OutlineWidth=0\r\n"));
    auto* missing = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    missing->SetFileName(APackage + QStringLiteral(".missing"));
    missing->LayerBasic()->SetDisplayName(QStringLiteral("Missing"));
    missing->LayerBasic()->SetActive(false);
    missing->LayerBasic()->SetLayerConfigString(QStringLiteral("FOO=bar\r\nMarker.Color=0xFF00FF00\r\n"));
    return map;
}

} // namespace quarvo::test
