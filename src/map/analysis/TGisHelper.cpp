/*
 * Converts screen points, finds layers, builds the texts that describe web map layers, and cuts
 * contained polygons out of their containers. The functions share no state and do not call each
 * other. Only the overlap removal changes anything: it works in passes, adding cut shapes while it
 * walks a fixed list of ids and deleting the replaced ones at the end of the pass.
 */
#include "map/analysis/TGisHelper.h"

#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Layer.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <ogr_api.h>

#include <set>
#include <vector>

namespace quarvo {

namespace {

// DE-9IM of "the first contains the second".
const QString ContainsPattern = QStringLiteral("T*****FF*");

} // namespace

QPointF TGisHelper::GetScreenToMapGisPoint(const IGIS_Viewer* AViewer, int AX, int AY) {
    return AViewer ? AViewer->ScreenToMap(QPointF(AX, AY)) : QPointF();
}

TGIS_Layer* TGisHelper::getLayerByName(const IGIS_Viewer* AViewer, const QString& AName) {
    return AViewer ? AViewer->Get(AName) : nullptr;
}

QString TGisHelper::GetTMSParamsString(const QString& ADisplayName, const QString& AUrl) {
    const QString lines[] = {QStringLiteral("[Map Layer]"),
                             QStringLiteral("Storage=WEBTILES"),
                             QStringLiteral("Type=TMS"),
                             QStringLiteral("Name=") + ADisplayName,
                             QStringLiteral("Caption=") + ADisplayName,
                             QStringLiteral("Url1=") + AUrl,
                             QStringLiteral("Format=png")};
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

// AUrl must end before the query, since the question mark is added here. The code is the bare
// number: 25832 gives SRS=EPSG:25832.
QString TGisHelper::GetWmsLayerPath(const QString& AUrl, const QString& ALayerName, const QString& AFormat,
                                    const QString& AEPSGCode) {
    return AUrl + QStringLiteral("?SERVICE=WMS&VERSION=1.1.0&STYLES=default&FORMAT=") + AFormat +
           QStringLiteral("&SRS=EPSG:") + AEPSGCode + QStringLiteral("&LAYERS=") + ALayerName;
}

void TGisHelper::RemoveOverlappings(TGIS_LayerVector& ALayer) {
    const qint64 maxPasses = ALayer.ShapeCount() + 1;
    for (qint64 pass = 0; pass < maxPasses; ++pass) {
        // The ids are a snapshot: shapes added during this pass are first looked at in the next
        // one.
        const QList<qint64> ids = ALayer.FindShapes({});
        std::set<qint64> noted;
        bool changed = false;
        for (const qint64 sid : ids) {
            if (noted.count(sid)) continue;
            const std::unique_ptr<TGIS_Shape> s = ALayer.GetShape(sid);
            if (!s || !s->Geometry()) continue;
            for (const qint64 tid : ids) {
                if (tid == sid || noted.count(tid)) continue;
                const std::unique_ptr<TGIS_Shape> t = ALayer.GetShape(tid);
                if (!t || !t->Geometry() || !GisGeometryRelate(s->Geometry(), t->Geometry(), ContainsPattern)) continue;
                // A square of area 100 around one of area 16 becomes a shape of area 84 with a
                // hole, and the small square stays. The new shape no longer contains it, so the
                // pair is not cut again.
                TGIS_Geometry difference(OGR_G_Difference(s->Geometry(), t->Geometry()));
                if (!difference || OGR_G_IsEmpty(difference.get())) {
                    // The two are the same area: the contained one goes, the container stays as it is.
                    noted.insert(tid);
                } else {
                    ALayer.AddShapeFilled(std::move(difference), [&](TGIS_Shape& ANew) {
                        for (int f = 0; f < ALayer.FieldCount(); ++f) {
                            const QString name = ALayer.FieldInfo(f).Name;
                            ANew.SetField(name, s->GetField(name));
                        }
                    });
                    noted.insert(sid);
                }
                changed = true;
                // One change per container and pass. Further polygons inside it are cut from its
                // replacement in the next pass.
                break;
            }
        }
        // Deleting waits until here because noted shapes are still listed in ids; the set keeps
        // them from being used again.
        for (const qint64 id : noted) ALayer.DeleteShape(id);
        if (!changed) return;
    }
}

} // namespace quarvo
