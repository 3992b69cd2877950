// Topological queries over a map of small polygon layers: a layer kind that holds its shapes as WKT texts given at
// run time (field NAME: "<layer> <n>"), a map of such layers (with fill colours when given), a process list bound to it
// with one process, and the picture of an intersection result over its two source layers (shot "topology-result").
#pragma once

#include "core/TQ_ClassRegistry.h"
#include "map/analysis/TQClass_VYRA_TSQSource.h"
#include "map/analysis/TQClass_VYRA_TopoOperation.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace quarvo::test {

class TTestShapeLayer : public TQClass_VYRA_LayerElementarVector {
    QUARVO_CLASS(TTestShapeLayer, TQClass_VYRA_LayerElementarVector)
public:
    static constexpr quint16 ClassNumber = 60984;
    QStringList Shapes;

protected:
    void DoBuildLayer(TVYRA_LoadMode) override {
        auto layer = std::make_unique<TGIS_LayerVector>();
        layer->SetName(DisplayName());
        layer->AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 40);
        for (int i = 0; i < Shapes.size(); ++i)
            layer->AddShapeFilled(GisGeometryFromWKT(Shapes[i]), [&](TGIS_Shape& AShape) {
                AShape.SetField(QStringLiteral("NAME"), DisplayName() + QLatin1Char(' ') + QString::number(i + 1));
            });
        SetTatukLayer(std::move(layer));
        LayerLoaded(this);
    }
};

inline QUARVO_CLASS_IMPL(TTestShapeLayer)

    inline void RegisterTestShapeLayer() {
    if (!QuarvoClassRegistry().GetQuarvoClass(TTestShapeLayer::ClassNumber))
        RegisterQuarvoClass(TTestShapeLayer::Class(), TTestShapeLayer::ClassNumber);
}

// The square from (X, Y) with the side length.
inline QString Square(double AX, double AY, double ASide) {
    return QStringLiteral("POLYGON ((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))")
        .arg(AX)
        .arg(AY)
        .arg(AX + ASide)
        .arg(AY + ASide);
}

// A map of shape layers, each (display name, shapes), built without a viewer or, when one is given, into it.
inline std::unique_ptr<TQClass_VYRA_Map> ShapeLayerMap(const std::vector<std::pair<QString, QStringList>>& ALayers,
                                                       const std::shared_ptr<IGIS_Viewer>& AViewer = nullptr,
                                                       const std::vector<QColor>& AFills = {}) {
    RegisterTestShapeLayer();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    for (size_t i = 0; i < ALayers.size(); ++i) {
        auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestShapeLayer>();
        layer->LayerBasic()->SetDisplayName(ALayers[i].first);
        layer->Shapes = ALayers[i].second;
        if (i < AFills.size())
            layer->LayerBasic()->SetLayerConfigString(
                QStringLiteral("Area.Color=0xFF%1\r\n").arg(AFills[i].rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    }
    if (AViewer) {
        map->RenderMap(AViewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    } else {
        for (int i = 0; i < map->LayerCount(); ++i) map->GetLayer(i)->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    }
    return map;
}

// A process list bound to the map, with one process.
struct TTopologySetup {
    std::unique_ptr<TQClass_VYRA_TopoProcesses> Processes;
    TQClass_VYRA_TopoOperations* Operations = nullptr;
};

inline TTopologySetup TopologyOn(TQClass_VYRA_Map& AMap) {
    TTopologySetup setup{CreateRoot<TQClass_VYRA_TopoProcesses>()};
    setup.Processes->ConnectMap(&AMap);
    auto* process = setup.Processes->AddClassToCollection<TQClass_VYRA_TopoProcess>();
    setup.Operations = process->VYRA_TopoOperations();
    return setup;
}

// A new operation of the type whose sources A and B are all objects of the two layers (no layer for an empty name).
inline TQClass_VYRA_TopoOperation* AddOperation(TTopologySetup& ASetup, TTopoOpType AType, const QString& ALayerA,
                                                const QString& ALayerB) {
    auto* operation = ASetup.Operations->AddClassToCollection<TQClass_VYRA_TopoOperation>();
    operation->SetOperationType(AType);
    const QString names[2] = {ALayerA, ALayerB};
    for (int i = 0; i < 2; ++i) {
        TQClass_VYRA_TSQLayerSource* source = operation->VYRA_TSQSources()->Source(i)->VYRA_TSQLayerSource();
        source->SetLayerName(names[i]);
        source->SetSourceType(TTSQLayerSourceType::lst_allObjects);
    }
    return operation;
}

inline const QColor TopologyResultColor(220, 30, 30);

// Squares A (0…2) and B (1…3) in blue and yellow, their intersection in red on top, in a viewer of 400 × 400 over
// (-0.5…3.5).
inline QImage TopologyResultPicture() {
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    viewer->SetSize(QSize(400, 400));
    const auto map = ShapeLayerMap({{QStringLiteral("A"), {Square(0, 0, 2)}}, {QStringLiteral("B"), {Square(1, 1, 2)}}},
                                   viewer, {QColor(120, 160, 230), QColor(240, 220, 110)});
    TTopologySetup setup = TopologyOn(*map);
    TQClass_VYRA_TopoOperation* operation =
        AddOperation(setup, TTopoOpType::tot_Intersect, QStringLiteral("A"), QStringLiteral("B"));
    operation->Execute();
    std::unique_ptr<TGIS_LayerVector> result = operation->ResultLayer()->CreateCopy();
    result->SetName(QStringLiteral("Result"));
    result->Params().SetColorValue(QLatin1String(TGIS_ParamsList::AreaColor), TopologyResultColor);
    viewer->Add(std::move(result));
    viewer->SetVisibleExtent({-0.5, -0.5, 3.5, 3.5});
    return viewer->Bitmap();
}

} // namespace quarvo::test
