/*
 * Runs one search in two phases: a loop collects the ids of the matching shapes, then, when
 * merging, the shapes are fetched again by id and united. Search stores into the result fields
 * only on completion, while run turns exceptions into text, clears the result after a stop and
 * signals last, so the fields are final when the receiver reads them.
 */
#include "map/analysis/TVYRAObjectSearch.h"

#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_Topology.h"

namespace quarvo {

TVYRAObjectSearch::TVYRAObjectSearch(std::unique_ptr<TGIS_LayerVector> ASourceLayer, TTSQLayerSourceType ASourceType,
                                     const QString& ACondition, bool AMerge, quint64 AGeneration)
    : FSourceLayer(std::move(ASourceLayer)), FSourceType(ASourceType), FCondition(ACondition), FMerge(AMerge),
      FGeneration(AGeneration) {
    // SearchEnded is emitted before finished, so a receiver on the creating thread has to take the
    // result in its slot; the deletion follows through that thread's event loop. A search that was
    // never started is not freed this way.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

TVYRAObjectSearch::~TVYRAObjectSearch() = default;

void TVYRAObjectSearch::run() {
    // An exception leaving run would end the program.
    try {
        Search();
    } catch (const std::exception& E) {
        FFoundUIDs.clear();
        FMerged.reset();
        FErrorText = QString::fromUtf8(E.what());
    }
    // A stop can arrive after Search has already stored its result, hence this second check.
    if (FStopRequested) {
        FFoundUIDs.clear();
        FMerged.reset();
    }
    emit SearchEnded(FGeneration);
}

void TVYRAObjectSearch::Search() {
    if (!FSourceLayer) return;
    QList<qint64> Found;
    // the whole world: every shape that has a geometry
    const QString Condition = FSourceType == TTSQLayerSourceType::lst_Condition ? FCondition : QString();
    FSourceLayer->Loop(nullptr, Condition, [&](TGIS_Shape& AShape) {
        if (AShape.Geometry() && (FSourceType != TTSQLayerSourceType::lst_activeSelection || AShape.IsSelected()))
            Found.append(AShape.Uid());
        return !FStopRequested;
    });
    if (FStopRequested) return;
    if (!FMerge || Found.size() <= 1) {
        FFoundUIDs = Found;
        return;
    }
    // the shapes united in order, each intermediate union freed as the next one is made
    TGIS_Geometry Merged;
    for (qint64 Uid : Found) {
        if (FStopRequested) return;
        const std::unique_ptr<TGIS_Shape> Shape = FSourceLayer->GetShape(Uid);
        if (!Shape) continue;
        if (!Merged)
            Merged = GisCloneGeometry(Shape->Geometry());
        else if (TGIS_Geometry United = GisTopologyCombine(static_cast<OGRGeometryH>(Merged.get()), Shape->Geometry(),
                                                           TGIS_TopologyCombineType::Union))
            Merged = std::move(United);
    }
    FMerged = std::move(Merged);
}

} // namespace quarvo
