// The object search of a layer source of the topological queries: a thread that finds the shapes of a layer that
// are selected, satisfy a condition or are all there, and with merging unites them into one shape.
//
// The thread works on a snapshot of the layer (its shapes and fields, copied on the user-interface thread before the
// start), so the map may draw, edit or rebuild the layer meanwhile, and it writes only into its own result. It
// checks its stop request after every shape; a stopped search has no result. Its end is reported through the
// queued signal SearchEnded with its generation number, so that the receiver on the user-interface thread can tell
// the end of its newest search from the end of one it abandoned. It frees itself when it has ended.
//
// Failures in the thread (a condition the kernel refuses) give no result and the error's text in ErrorText.
#pragma once

#include "map/kernel/TGIS_Geometry.h"

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

namespace quarvo {

class TGIS_LayerVector;

enum class TTSQLayerSourceType : quint8 { lst_activeSelection, lst_Condition, lst_allObjects };

// The result of a layer source: the unique ids of the shapes found, in order. With HasGeneratedResult they refer
// to the source's temporary result layer (the merged shape), else to the source layer.
class TThreadResultObj {
public:
    QList<qint64> ResultUIDs;
    bool HasGeneratedResult = false;
    int ResultCounter() const { return int(ResultUIDs.size()); }
    void Clear() {
        ResultUIDs.clear();
        HasGeneratedResult = false;
    }
};

class TVYRAObjectSearch : public QThread {
    Q_OBJECT
public:
    // Takes the snapshot of the source layer.
    TVYRAObjectSearch(std::unique_ptr<TGIS_LayerVector> ASourceLayer, TTSQLayerSourceType ASourceType,
                      const QString& ACondition, bool AMerge, quint64 AGeneration);
    ~TVYRAObjectSearch() override;

    quint64 Generation() const { return FGeneration; }
    void RequestStop() { FStopRequested = true; }
    bool StopRequested() const { return FStopRequested; }

    // After the end: the ids found (without merging, or a single one with merging), and with merging of several
    // shapes their union instead (the ids then stay empty). Nothing after a stop.
    const QList<qint64>& FoundUIDs() const { return FFoundUIDs; }
    TGIS_Geometry TakeMergedGeometry() { return std::move(FMerged); }
    bool HasMergedGeometry() const { return bool(FMerged); }
    QString ErrorText() const { return FErrorText; }

signals:
    // From the search's thread, at its end (also after a stop).
    void SearchEnded(quint64 AGeneration);

protected:
    void run() override;

private:
    void Search();

    std::unique_ptr<TGIS_LayerVector> FSourceLayer;
    TTSQLayerSourceType FSourceType;
    QString FCondition;
    bool FMerge;
    quint64 FGeneration;
    std::atomic<bool> FStopRequested{false};
    QList<qint64> FFoundUIDs;
    TGIS_Geometry FMerged;
    QString FErrorText;
};

} // namespace quarvo
