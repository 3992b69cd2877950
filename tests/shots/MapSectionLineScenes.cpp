// Stored cross-sections on a map: two section graphics of the archive (one line through the first three of the demo
// project's boreholes; a master section from the third to the fourth with a further section from the fourth to the
// fifth) drawn as red lines over the boreholes.
// The documents are removed from the demo archive again.
#include "ShotScenes.h"

#include "map/MapSectionSupport.h"
#include "map/MapTestSupport.h"

#include "map/kernel/TGIS_ParamsList.h"
#include "map/layers/TQClass_VYRA_LayerCrossSection.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QScopeGuard>

#include <stdexcept>

namespace quarvo::shots {

QImage MapSectionLinesScene(TShotSession& Session) {
    TQOMDB_ObjectQuery& boreholes = DemoBoreholes(Session.MainWindow());
    TQClass_Database& database = *boreholes.GetDatabase();
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    const auto map = test::NodeQueryMap(boreholes, database, 25832, viewer);
    TGIS_LayerVector* shapes = map->LayerCount() == 1 ? map->GetLayer(0)->AsVectorLayer() : nullptr;
    if (!shapes || shapes->ShapeCount() < 5) throw std::runtime_error("the borehole query gave no five boreholes");
    std::vector<QPointF> at;
    shapes->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
        at.push_back(AShape.Centroid());
        return at.size() < 5;
    });

    database.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    const QList<int> ids = {test::AddSectionDocument(database, QStringLiteral("Section A"),
                                                     test::SectionGraphic({{at[0], at[1], at[2]}}, 25832)),
                            test::AddSectionDocument(database, QStringLiteral("Section B"),
                                                     test::SectionGraphic({{at[2], at[3]}, {at[3], at[4]}}, 25832))};
    const auto removeDocuments = qScopeGuard([&] {
        for (int id : ids)
            if (const auto item = database.DOCUMENTS_ReadDocumentItem(id)) database.DOCUMENTS_DeleteDocument(*item);
    });
    const auto items = CreateRoot<TQClass_DocumentItems>();
    database.DOCUMENTS_ReadDocumentItems(ids, *items);
    TQClass_VYRA_LayerCrossSection* layer = map->PrepareCrossSectionFromMultiDoc(*items);
    if (!layer->TatukLayer() || !layer->ErrorStack().isEmpty())
        throw std::runtime_error(layer->ErrorText().toStdString());
    layer->TatukLayer()->Params().SetColorValue(QLatin1String(TGIS_ParamsList::LineColor), QColor(200, 20, 40));
    layer->TatukLayer()->Params().SetIntValue(QLatin1String(TGIS_ParamsList::LineWidth), 4);
    return viewer->Bitmap();
}

} // namespace quarvo::shots
