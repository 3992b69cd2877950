/*
 * Turns the object register of the map's database into one vector layer of points and keeps the
 * two in step. DoBuildLayer either reads every point at once or installs a point source, through
 * which ReadPoints fetches them later, extent by extent. Both ways and ObjectRegisterChanged share
 * FObjectShapes, which leads from an object's key to its shape id and so decides whether a point
 * is added, changed or passed over. FPointsEPSG must be set before the point source or the
 * register listener can call back, since both read for that system.
 */
#include "map/layers/TQClass_VYRA_LayerQuarvoDatapool.h"

#include "base/QuarvoNumberTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "map/layers/TDataHelperMaps.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_LayerQuarvoDatapool)

void TQClass_VYRA_LayerQuarvoDatapool::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord32>(2);
}

void TQClass_VYRA_LayerQuarvoDatapool::AfterInitProperties() {
    inherited::AfterInitProperties();
    LayerBasic()->SetLayerType(TVYRALayerType::lt_QuarvoDatapool);
}

// Sets the kind again after loading, so the layer is a datapool whatever kind the stored basics
// carry.
void TQClass_VYRA_LayerQuarvoDatapool::AfterLoad() {
    inherited::AfterLoad();
    LayerBasic()->SetLayerType(TVYRALayerType::lt_QuarvoDatapool);
}

void TQClass_VYRA_LayerQuarvoDatapool::DoBuildLayer(TVYRA_LoadMode ALoadMode) {
    Q_UNUSED(ALoadMode);
    ClearLoadErrors();
    FRegisterListener.reset();
    // Shape ids belong to one kernel layer; those of the previous build must not be used on the
    // next.
    FObjectShapes.clear();
    // the point source of a kernel layer built before reads no more
    FAlive = std::make_shared<bool>(true);
    TQClass_VYRA_Map* map = OwnerMap();
    TQClass_Database* database = MapDatabase();
    const int epsg = map ? int(map->MapSettings()->EPSGCode()) : 0;
    FPointsEPSG = epsg;
    auto layer = std::make_unique<TGIS_LayerVector>();
    layer->SetName(GUID());
    layer->SetCaption(database ? database->DatabaseName() : QString());
    layer->SetEPSG(epsg);
    auto* vector = static_cast<TGIS_LayerVector*>(SetTatukLayer(std::move(layer)));
    if (database) {
        if (ReadsPointsOfExtents(*database, epsg)) {
            TDataHelperMaps::AddPointFields(*vector, false);
            InstallPointSource(*vector);
        } else {
            QHash<QString, qint64> shapes;
            TDataHelperMaps::GetObjectForMapsModule(*database, epsg, *vector, false, 0, nullptr, &shapes);
            // The keys are cut to the form that ObjectRegisterChanged builds, project id plus
            // number padded to four digits (7 becomes 0007); with longer keys a changed object
            // would not be found.
            for (auto shape = shapes.constBegin(); shape != shapes.constEnd(); ++shape)
                FObjectShapes.insert(shape.key().left(10), shape.value());
        }
        FRegisterListener = std::make_shared<std::function<void(const QString&, int)>>(
            [this](const QString& AProjectID, int AObjectID) { ObjectRegisterChanged(AProjectID, AObjectID); });
        database->OBJECT_AddRegisterListener(FRegisterListener);
    }
    FObjIDFieldName = QStringLiteral("INVID");
    LayerLoaded(this);
}

void TQClass_VYRA_LayerQuarvoDatapool::InstallPointSource(TGIS_LayerVector& ALayer) {
    // The source holds a weak reference only: a new build replaces FAlive and the destructor drops
    // it, and in both cases the callback ends before it touches this.
    const std::weak_ptr<bool> alive = FAlive;
    ALayer.SetPointSource([this, alive](TGIS_LayerVector& AKernelLayer, const TGIS_Extent* AExtent) {
        if (!alive.expired()) ReadPoints(AKernelLayer, AExtent);
    });
}

// Also forgets the extents of an earlier build, whose points the new kernel layer does not hold.
bool TQClass_VYRA_LayerQuarvoDatapool::ReadsPointsOfExtents(TQClass_Database& ADatabase, int AEPSG) {
    FReadExtents.clear();
    if (AEPSG <= 0) return false;
    try {
        // a point of another system lies elsewhere on the map than its register coordinates
        return !ADatabase.OBJECT_RegisterHasOtherEPSG(AEPSG);
    } catch (const std::exception&) {
        // a register whose codes cannot be compared so is read whole
        return false;
    }
}

void TQClass_VYRA_LayerQuarvoDatapool::ReadPoints(TGIS_LayerVector& ALayer, const TGIS_Extent* AExtent) {
    TQClass_Database* database = MapDatabase();
    if (!database) return;
    TGIS_Extent box;
    if (AExtent) {
        if (!AExtent->IsValid()) return;
        // One earlier extent must contain the whole new one. After a read of 0 to 100 on both
        // axes, 10 to 20 needs none, while 50 to 150 is read and the objects held already are
        // passed over.
        for (const TGIS_Extent& read : FReadExtents)
            if (read.XMin <= AExtent->XMin && read.YMin <= AExtent->YMin && read.XMax >= AExtent->XMax &&
                read.YMax >= AExtent->YMax)
                return;
        box = *AExtent;
    } else {
        // every coordinate a register holds
        constexpr double all = 1e300;
        box = {-all, -all, all, all};
    }
    // the objects that the layer holds already (read with another extent, or told by the register) stay as they are
    std::vector<TGIS_PendingPoint> points;
    std::vector<QString> keys;
    try {
        TDataHelperMaps::VisitPointsInBox(*database, FPointsEPSG, box, [&](TMapsModuleRow& ARow) {
            // The key is taken before the row's values are moved away. Keys and points grow
            // together, so an index means the same object in both.
            const QString key = ARow.Values[0].left(10);
            if (FObjectShapes.contains(key)) return;
            keys.push_back(key);
            // The id 0 reserves the key while rows are visited, so a second row of the same object
            // is ignored; the real id replaces it below.
            FObjectShapes.insert(key, 0);
            points.push_back({0, ARow.MapX, ARow.MapY, std::move(ARow.Values)});
        });
    } catch (const std::exception& E) {
        // a drawing or search goes on without the points of the extent, which a later one reads again; the layer
        // names the error
        for (const QString& key : keys) FObjectShapes.remove(key);
        AddLoadError(E);
        // A failed read of all points installs the source again so that it can be repeated. A
        // failed extent needs nothing more, as it enters FReadExtents only after success.
        if (!AExtent) InstallPointSource(ALayer);
        return;
    }
    const std::vector<qint64> uids = ALayer.AddPendingPoints(std::move(points));
    for (size_t i = 0; i < uids.size(); ++i) {
        // A point without a positive id was not taken, so its key is released and a later read may
        // bring it again.
        if (uids[i] > 0)
            FObjectShapes.insert(keys[i], uids[i]);
        else
            FObjectShapes.remove(keys[i]);
    }
    if (AExtent) FReadExtents.push_back(box);
}

void TQClass_VYRA_LayerQuarvoDatapool::ObjectRegisterChanged(const QString& AProjectID, int AObjectID) {
    TGIS_LayerVector* layer = AsVectorLayer();
    TQClass_Database* database = MapDatabase();
    if (!layer || !database) return;
    TMapsModuleRow row;
    try {
        TVYRAFormatConverter converter;
        // An object whose type has a map geometry table is passed over here; row then has no
        // point, and one that the layer still holds is taken out below.
        database->OBJECT_VisitRegisterPosition(AProjectID, AObjectID, [&](const TObjectRegisterPosition& APosition) {
            if (!TDataHelperMaps::HasMapGeometryTable(*database, APosition.LOCTYPE.trimmed()))
                TDataHelperMaps::RegisterRowPoint(converter, APosition, FPointsEPSG, row);
        });
    } catch (const std::exception&) {
        return;
    }
    const QString key = AProjectID + IntToStrZeroPad(AObjectID, 4);
    const auto known = FObjectShapes.constFind(key);
    if (!row.HasPoint) {
        // The object had no point and gets none, so the viewer is not told of a change.
        if (known == FObjectShapes.constEnd()) return;
        layer->DeleteShape(*known);
        FObjectShapes.erase(known);
    } else if (known == FObjectShapes.constEnd()) {
        const std::vector<qint64> uids = layer->AddPendingPoints({{0, row.MapX, row.MapY, row.Values}});
        if (!uids.empty() && uids.front() > 0) FObjectShapes.insert(key, uids.front());
    } else if (!layer->SetPendingPoint({*known, row.MapX, row.MapY, row.Values})) {
        // When the layer does not accept the new values as those of a pending point, the shape
        // itself is changed, geometry and fields within one update.
        if (const std::unique_ptr<TGIS_Shape> shape = layer->GetShape(*known)) {
            shape->BeginUpdate();
            shape->SetGeometry(GisPointGeometry(row.MapX, row.MapY));
            for (int i = 0; i < row.Values.size() && i < layer->FieldCount(); ++i) shape->SetFieldAt(i, row.Values[i]);
            shape->EndUpdate();
        }
    }
    if (IGIS_Viewer* viewer = GetGISView()) viewer->NotifyUpdateEnded();
}

void TQClass_VYRA_LayerQuarvoDatapool::AssignLayerParams() {
    TGIS_Layer* layer = TatukLayer();
    if (!layer) return;
    if (LoadedFromStream()) {
        inherited::AssignLayerParams();
        return;
    }
    SetDefaultPointLayerStyle(*layer);
    layer->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), QStringLiteral("{SHORTNAME}"));
    layer->Params().SetIntValue(QLatin1String(TGIS_ParamsList::LabelOutlineWidth), 2);
}

void TQClass_VYRA_LayerQuarvoDatapool::GetLayerParamsFromGIS() {
    inherited::GetLayerParamsFromGIS();
    // A negative code is stored as 0; cast directly, -1 would become 4294967295.
    if (TatukLayer()) SetLayerEPSGCode(quint32(qMax(0, TatukLayer()->EPSG())));
}

void TQClass_VYRA_LayerQuarvoDatapool::ShapeSelectionChanged(TGIS_Shape* AShape) {
    if (!AShape) return;
    const QString id = AShape->GetField(QStringLiteral("INVID")).toString();
    TStringList& ids = SelectedObjectIDsList();
    const int at = ids.IndexOf(id);
    if (AShape->IsSelected()) {
        if (at < 0) ids.Add(id);
    } else if (at >= 0) {
        ids.Delete(at);
    }
}

} // namespace quarvo
