#include "map/layers/TQClass_VYRA_LayerQuarvoDatapool.h"

#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "map/kernel/QuarvoGisRenderer.h"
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

void TQClass_VYRA_LayerQuarvoDatapool::AfterLoad() {
    inherited::AfterLoad();
    LayerBasic()->SetLayerType(TVYRALayerType::lt_QuarvoDatapool);
}

void TQClass_VYRA_LayerQuarvoDatapool::DoBuildLayer(TVYRA_LoadMode ALoadMode) {
    Q_UNUSED(ALoadMode);
    ClearLoadErrors();
    TQClass_VYRA_Map* map = OwnerMap();
    TQClass_Database* database = MapDatabase();
    const int epsg = map ? int(map->MapSettings()->EPSGCode()) : 0;
    auto layer = std::make_unique<TGIS_LayerVector>();
    layer->SetName(GUID());
    layer->SetCaption(database ? database->DatabaseName() : QString());
    layer->SetEPSG(epsg);
    auto* vector = static_cast<TGIS_LayerVector*>(SetTatukLayer(std::move(layer)));
    if (database) TDataHelperMaps::GetObjectForMapsModule(*database, epsg, *vector, false, 0);
    FObjIDFieldName = QStringLiteral("INVID");
    LayerLoaded(this);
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
