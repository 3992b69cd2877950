/*
 * Holds what map layers have in common: the link between the stored settings in LayerBasic and the
 * kernel layer that is drawn, and, for vector layers, field queries and selection. BuildLayer
 * calls the derived class's DoBuildLayer, which hands its kernel layer to SetTatukLayer and
 * finishes with LayerLoaded. AssignLayerParams carries settings from storage to the kernel layer
 * and GetLayerParamsFromGIS carries them back. The kernel layer belongs either to the viewer or to
 * this object, and FTatukLayer points to it in both cases. Selection lives twice, as flags on the
 * shapes and as object ids in FSelectedObjectIDs.
 */
#include "map/layers/TQClass_VYRA_LayerElementar.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/StringList.h"

#include <QFile>

namespace quarvo {

// Publishes getters by name. GetJSONExportPropertyNames uses the same spellings, so a renamed
// entry must be changed there too; StyleLayerConfigString is registered by the vector class below.
QUARVO_CLASS_IMPL_EX(
    TQClass_VYRA_LayerElementar, {},
    {{"Active", TTypeKind::tkEnumeration, "Boolean",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_VYRA_LayerElementar*>(o)->Active()); }},
     {"ObjectsSelectable", TTypeKind::tkEnumeration, "Boolean",
      [](const TObject* o) {
          return QVariant(static_cast<const TQClass_VYRA_LayerElementar*>(o)->ObjectsSelectable());
      }},
     {"DisplayName", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_VYRA_LayerElementar*>(o)->DisplayName()); }},
     {"GUID", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_VYRA_LayerElementar*>(o)->GUID()); }},
     {"Transparency", TTypeKind::tkInteger, "Byte", [](const TObject* o) {
          return QVariant(int(static_cast<const TQClass_VYRA_LayerElementar*>(o)->Transparency()));
      }}})
QUARVO_CLASS_IMPL_EX(TQClass_VYRA_LayerElementarVector, {},
                     {{"StyleLayerConfigString", TTypeKind::tkUString, "string", [](const TObject* o) {
                           return QVariant(
                               static_cast<const TQClass_VYRA_LayerElementarVector*>(o)->StyleLayerConfigString());
                       }}})

namespace {

// Click tolerance in screen pixels.
constexpr double ClickTolerance = 5;

// The bounds stay at half the range of a double so that the width is still finite: 8.5e307 +
// 8.5e307 = 1.7e308, below the limit of about 1.8e308.
const TGIS_Extent WholeWorld{-8.5e307, -8.5e307, 8.5e307, 8.5e307};

} // namespace

// ---- layer

TQClass_VYRA_LayerElementar::~TQClass_VYRA_LayerElementar() {
    // Does nothing more if DoneRuntime has already released the layer, since TakeTatukLayer leaves
    // both pointers null.
    FreeTatukLayer();
}

void TQClass_VYRA_LayerElementar::InitProperties() {
    inherited::InitProperties();
    // InitQuarvoClass reports whether it had to make the object. If LayerBasic was already there,
    // the layer came from storage, and LayerLoaded then keeps a placeholder for it after a failed
    // build.
    FLoadedFromStream = !InitQuarvoClass(TQClass_VYRA_LayerBasic::Class(), 1);
}

void TQClass_VYRA_LayerElementar::InitRuntime() {
    inherited::InitRuntime();
    FBuildStart = FBuildEnd = QDateTime::currentDateTime();
}

void TQClass_VYRA_LayerElementar::DoneRuntime() {
    FreeTatukLayer();
    inherited::DoneRuntime();
}

void TQClass_VYRA_LayerElementar::GetJSONExportPropertyNames(TStringList& AList) const {
    // The list is cleared here, so an override must call this method before it adds names of its
    // own.
    AList.Clear();
    for (const char* name :
         {"Active", "ObjectsSelectable", "StyleLayerConfigString", "DisplayName", "GUID", "Transparency"})
        AList.Add(QLatin1String(name));
}

TQClass_VYRA_LayerBasic* TQClass_VYRA_LayerElementar::LayerBasic() const {
    return GetObjectAs<TQClass_VYRA_LayerBasic>(1);
}

TQClass_VYRA_Map* TQClass_VYRA_LayerElementar::OwnerMap() const {
    // Null for a layer that stands outside a map; GetGISView and MapDatabase then return null too,
    // and callers have to test for it.
    return GetParentClass<TQClass_VYRA_Map>();
}

IGIS_Viewer* TQClass_VYRA_LayerElementar::GetGISView() const {
    const TQClass_VYRA_Map* map = OwnerMap();
    return map ? map->GISView() : nullptr;
}

TQClass_Database* TQClass_VYRA_LayerElementar::MapDatabase() const {
    const TQClass_VYRA_Map* map = OwnerMap();
    return map ? map->Database() : nullptr;
}

QString TQClass_VYRA_LayerElementar::DisplayName() const {
    const TQClass_VYRA_LayerBasic* basic = LayerBasic();
    return basic ? basic->DisplayName() : QString();
}

void TQClass_VYRA_LayerElementar::SetDisplayName(const QString& AValue) {
    LayerBasic()->SetDisplayName(AValue);
    // The caption has to follow, because GetLayerParamsFromGIS copies it back into LayerBasic and
    // would otherwise restore the old name.
    if (FTatukLayer) FTatukLayer->SetCaption(AValue);
}

void TQClass_VYRA_LayerElementar::SetActive(bool AValue) {
    LayerBasic()->SetActive(AValue);
}

QString TQClass_VYRA_LayerElementar::MsgLoadError() const {
    return GetTextFmt(4876, {DisplayName()});
}

bool TQClass_VYRA_LayerElementar::HasLoadErrors() const {
    // An active layer without a kernel layer counts as failed even when no message was listed. An
    // inactive one does not, as BuildLayer may have skipped it on purpose.
    return !FErrorStack.isEmpty() || (Active() && !FTatukLayer);
}

bool TQClass_VYRA_LayerElementar::CanSelect() const {
    // Asks the kernel layer for its active state, not LayerBasic, so what counts is the state on
    // the map at this moment.
    return FTatukLayer && FTatukLayer->Active() && ObjectsSelectable();
}

TGIS_LayerVector* TQClass_VYRA_LayerElementar::AsVectorLayer() const {
    return dynamic_cast<TGIS_LayerVector*>(FTatukLayer);
}

TGIS_LayerPixel* TQClass_VYRA_LayerElementar::AsPixelLayer() const {
    return dynamic_cast<TGIS_LayerPixel*>(FTatukLayer);
}

// Hands the kernel layer to the caller, from this object or out of the viewer that holds it, and
// forgets both pointers. Returns null if there was none.
std::unique_ptr<TGIS_Layer> TQClass_VYRA_LayerElementar::TakeTatukLayer() {
    std::unique_ptr<TGIS_Layer> layer;
    if (FOwnedLayer) {
        layer = std::move(FOwnedLayer);
    } else if (FTatukLayer && FLayerViewer) {
        layer = FLayerViewer->Remove(FTatukLayer);
    }
    FTatukLayer = nullptr;
    FLayerViewer = nullptr;
    return layer;
}

void TQClass_VYRA_LayerElementar::FreeTatukLayer() {
    // A viewer that was cleared meanwhile no longer holds the layer: nothing is left to free then.
    if (FLayerViewer && FTatukLayer && FLayerViewer->IndexOf(FTatukLayer) < 0) {
        // The pointer may be stale here, so it is only compared and dropped. FLayerViewer itself
        // must still be alive, as it is called for the test.
        FTatukLayer = nullptr;
        FLayerViewer = nullptr;
    }
    // The returned owner is discarded at once, which destroys the layer.
    TakeTatukLayer();
}

// Takes ownership and releases the former layer first. With a viewer the layer moves into it, and
// without one this object keeps it. A null argument just leaves the object without a kernel layer.
TGIS_Layer* TQClass_VYRA_LayerElementar::SetTatukLayer(std::unique_ptr<TGIS_Layer> ALayer) {
    FreeTatukLayer();
    if (!ALayer) return nullptr;
    if (IGIS_Viewer* viewer = GetGISView()) {
        FTatukLayer = viewer->Add(std::move(ALayer));
        // Remembered because the layer must later be removed from the viewer that took it, even if
        // the map has another one by then.
        FLayerViewer = viewer;
    } else {
        FOwnedLayer = std::move(ALayer);
        FTatukLayer = FOwnedLayer.get();
    }
    return FTatukLayer;
}

void TQClass_VYRA_LayerElementar::AddLoadError(const std::exception& AError) {
    TStringList lines;
    ErrorLinesToStrings(AError, lines);
    // Each error gets its own heading with the layer's name, followed by the lines of the
    // exception.
    FErrorStack << MsgLoadError();
    for (int i = 0; i < lines.Count(); ++i) FErrorStack << lines.Strings(i);
}

void TQClass_VYRA_LayerElementar::BuildLayer(TVYRA_LoadMode ALoadMode) {
    FBuildStart = QDateTime::currentDateTime();
    if (TQClass_VYRA_Map* map = OwnerMap()) {
        if (TQClass_VYRA_Layers* layers = map->VYRA_Layers()) layers->NeedUniqueCollectionItemNames();
        // An inactive layer is left unbuilt in layout mode: LayerLoaded does not run, no handler
        // is called and FBuildEnd keeps its earlier value.
        if (map->MapMode == TVYRAMapMode::vmm_Layout && !Active()) return;
    }
    DoBuildLayer(ALoadMode);
}

void TQClass_VYRA_LayerElementar::LayerLoaded(TQ_Quarvo* ASender) {
    FBuildEnd = QDateTime::currentDateTime();
    if (HasLoadErrors() && FLoadedFromStream && !FTatukLayer) {
        // A stored layer that failed keeps an empty entry, so the map can be saved without losing its settings.
        auto placeholder = std::make_unique<TGIS_LayerVector>();
        placeholder->SetCaption(DisplayName());
        placeholder->SetActive(false);
        SetTatukLayer(std::move(placeholder));
        if (TQClass_VYRA_Map* map = OwnerMap()) map->InvalidateWholeMap();
    }
    // Must follow the placeholder step, so that an empty entry also receives the stored settings
    // and GetLayerParamsFromGIS later reads those back instead of blanks.
    AssignLayerParams();
    // The handler may free this layer (a map drops an added layer that failed): it runs from a copy, last.
    if (const auto handler = OnLayerLoaded) handler(this);
}

void TQClass_VYRA_LayerElementar::AssignLayerParams() {
    if (!FTatukLayer) return;
    const TQClass_VYRA_LayerBasic& basic = *LayerBasic();
    FTatukLayer->Params().SetText(basic.LayerConfigString());
    FTatukLayer->SetActive(basic.Active());
    FTatukLayer->SetCollapsed(!basic.LegendExpanded());
    FTatukLayer->SetTransparency(basic.Transparency());
    FTatukLayer->SetCodePage(basic.CodePage());
    FTatukLayer->SetCaption(basic.DisplayName());
    // The kernel name carries the GUID and is not read back by GetLayerParamsFromGIS, so
    // LayerBasic remains the source of the layer's identity.
    FTatukLayer->SetName(basic.GUID());
}

void TQClass_VYRA_LayerElementar::GetLayerParamsFromGIS() {
    if (!FTatukLayer) return;
    TQClass_VYRA_LayerBasic& basic = *LayerBasic();
    basic.SetLayerConfigString(FTatukLayer->Params().Text());
    // The two flags are opposites: a collapsed legend is stored as not expanded, and
    // AssignLayerParams turns it round again.
    basic.SetLegendExpanded(!FTatukLayer->Collapsed());
    basic.SetActive(FTatukLayer->Active());
    // The stored value is one byte, so the kernel's value has to lie within 0 to 255; 256 would
    // become 0.
    basic.SetTransparency(quint8(FTatukLayer->Transparency()));
    basic.SetCodePage(FTatukLayer->CodePage());
    basic.SetDisplayName(FTatukLayer->Caption());
}

void TQClass_VYRA_LayerElementar::ReloadLayerParams() {
    if (!FTatukLayer) return;
    // Only a changed configuration text leads to a new assignment, and a difference in letter case
    // alone does not count.
    if (FTatukLayer->Params().Text().compare(LayerBasic()->LayerConfigString(), Qt::CaseInsensitive) != 0)
        AssignLayerParams();
}

// ---- vector layer

TQClass_VYRA_LayerElementarVector::~TQClass_VYRA_LayerElementarVector() = default;

void TQClass_VYRA_LayerElementarVector::InitRuntime() {
    inherited::InitRuntime();
    FSelectedObjectIDs = std::make_unique<TStringList>();
    FSelectedObjectIDs->SetSorted(true);
    // With duplicates ignored, SelectShape and InvertSelection can add an id without looking for
    // it first, also when several shapes share one id.
    FSelectedObjectIDs->SetDuplicates(TDuplicates::dupIgnore);
}

void TQClass_VYRA_LayerElementarVector::DoneRuntime() {
    FSelectedObjectIDs.reset();
    FFieldNames.reset();
    FFieldInfos.reset();
    inherited::DoneRuntime();
}

void TQClass_VYRA_LayerElementarVector::GetJSONExportPropertyNames(TStringList& AList) const {
    inherited::GetJSONExportPropertyNames(AList);
    AList.Add(QStringLiteral("ObjectsSelectable"));
}

void TQClass_VYRA_LayerElementarVector::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(LayerBasic()->QuickSearchParams());
}

// The text travels through the file: the derived class writes it, then it is read back as UTF-8.
// An empty result can mean that the file could not be opened. The file is not removed here.
QString TQClass_VYRA_LayerElementarVector::WEBMAP_ExportToJSON(const QString& ATempFileName) {
    WEBMAP_LayerToJSON(ATempFileName);
    QFile file(ATempFileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

void TQClass_VYRA_LayerElementarVector::ClearFieldInfos() const {
    // Made on first use. GetFieldNames relies on this call, since it writes to FFieldInfos without
    // a null test.
    if (!FFieldInfos) FFieldInfos = std::make_unique<TStringList>(true);
    FFieldInfos->Clear();
}

void TQClass_VYRA_LayerElementarVector::GetFieldNames(TStringList& AList, TConnectedObject AConnected) const {
    AList.Clear();
    const TGIS_LayerVector* vector = TatukVectorLayer();
    if (!vector) return;
    // The records of the previous call are dropped here, so objects taken from an earlier list
    // must no longer be used.
    if (AConnected == TConnectedObject::lo_TatukField) ClearFieldInfos();
    for (int i = 0; i < vector->FieldCount(); ++i) {
        const TGIS_FieldInfo info = vector->FieldInfo(i);
        TObject* object = nullptr;
        switch (AConnected) {
        case TConnectedObject::lo_TatukLayer:
            object = nullptr; // the kernel layer is no object of the name list
            break;
        case TConnectedObject::lo_ElementarLayer:
            object = const_cast<TQClass_VYRA_LayerElementarVector*>(this);
            break;
        case TConnectedObject::lo_TatukField: {
            auto* record = new TVYRA_FieldInfoObject(info);
            // The record goes into both lists: FFieldInfos keeps it beyond this call, while AList
            // refers to it for the caller.
            FFieldInfos->AddObject(info.Name, record);
            object = record;
            break;
        }
        case TConnectedObject::lo_None:
            break;
        }
        AList.AddObject(info.Name, object);
    }
}

void TQClass_VYRA_LayerElementarVector::GetNumericFieldNames(TStringList& AList, TConnectedObject AConnected) const {
    GetFieldNames(AList, AConnected);
    const TGIS_LayerVector* vector = TatukVectorLayer();
    // Goes backwards because entries are deleted on the way. Without a kernel layer the list is
    // empty, so the loop does not touch the null pointer. The field is found by name, as the order
    // in AList need not be that of the layer.
    for (int i = AList.Count() - 1; i >= 0; --i) {
        const TGIS_FieldInfo info = vector->FieldInfo(vector->FindField(AList.Strings(i)));
        if (info.FieldType != TGIS_FieldType::Number && info.FieldType != TGIS_FieldType::Float) AList.Delete(i);
    }
}

// The names are read on the first call and kept, so that call belongs after the build; made
// without a kernel layer, it would store an empty list.
const TStringList& TQClass_VYRA_LayerElementarVector::FieldNames() const {
    if (!FFieldNames) {
        FFieldNames = std::make_unique<TStringList>();
        GetFieldNames(*FFieldNames, TConnectedObject::lo_None);
    }
    return *FFieldNames;
}

// AInfo is written only when the field exists, so a caller must check the result before reading
// it.
bool TQClass_VYRA_LayerElementarVector::GetFieldInfo(const QString& AName, TGIS_FieldInfo& AInfo) const {
    const TGIS_LayerVector* vector = TatukVectorLayer();
    const int index = vector ? vector->FindField(AName) : -1;
    if (index < 0) return false;
    AInfo = vector->FieldInfo(index);
    return true;
}

bool TQClass_VYRA_LayerElementarVector::HasField(const QString& AName) const {
    TGIS_FieldInfo info;
    return GetFieldInfo(AName, info);
}

// Lists the non-empty values of a field. A negative AMaximum means no limit and 0 gives an empty
// list. With a maximum of 2 and no duplicates, the values A, A, B, C give A and B: the second A is
// passed over and the loop stops at B.
void TQClass_VYRA_LayerElementarVector::GetFieldValues(const QString& AFieldName, const QString& ACondition,
                                                       TStringList& AList, bool ANoDuplicates, int AMaximum,
                                                       bool AWithObjects) const {
    AList.Clear();
    const TGIS_LayerVector* vector = TatukVectorLayer();
    if (!vector || AMaximum == 0) return;
    AList.BeginUpdate();
    // Ends the update on each way out, including an exception from the loop.
    struct TEndUpdate {
        TStringList& List;
        ~TEndUpdate() { List.EndUpdate(); }
    } endUpdate{AList};
    vector->Loop(&WholeWorld, ACondition, [&](TGIS_Shape& shape) {
        const QString value = shape.GetField(AFieldName).toString();
        const bool listed = !value.isEmpty() && !(ANoDuplicates && AList.IndexOf(value) >= 0);
        if (listed && AWithObjects)
            AddListedShape(AList, value, shape.Uid());
        else if (listed)
            AList.Add(value);
        return AMaximum < 0 || AList.Count() < AMaximum;
    });
    // Runs after the loop, when the list is final, and before the destructor above ends the
    // update.
    if (AWithObjects) FetchListedShapes(*vector, AList);
}

QString TQClass_VYRA_LayerElementarVector::GetFieldValuesAtPoint(const QPointF& APoint,
                                                                 const QString& AFieldName) const {
    const TGIS_LayerVector* vector = TatukVectorLayer();
    const IGIS_Viewer* viewer = GetGISView();
    if (!vector || !viewer || !OwnerMap() || !HasField(AFieldName)) return {};
    // The tolerance is divided by the zoom to get from pixels to map units: at zoom 0.5, 5 pixels
    // become 10 units, so the reach on screen stays the same.
    const std::unique_ptr<TGIS_Shape> shape = vector->LocateShape(APoint, ClickTolerance / viewer->Zoom());
    return shape ? shape->GetField(AFieldName).toString() : QString();
}

QString TQClass_VYRA_LayerElementarVector::GetFieldValuesByMatchingShape(const TGIS_Shape& AShape,
                                                                         const QString& AFieldName) const {
    const TGIS_LayerVector* vector = TatukVectorLayer();
    if (!vector || !IsVectorLayer()) return {};
    const TGIS_Extent extent = AShape.Extent();
    QString result;
    bool first = true;
    vector->Loop(&extent, {}, [&](TGIS_Shape& shape) {
        // The pattern is the one for disjoint geometries, so shapes that share nothing with AShape
        // are passed over and shapes that merely touch it count. The test is needed because the
        // extent search also finds shapes whose boxes overlap but whose outlines do not.
        if (GisGeometryRelate(shape.Geometry(), AShape.Geometry(), QStringLiteral("FF*FF****"))) return true;
        const QString value = shape.GetField(AFieldName).toString();
        // A separate flag marks the first value, since an empty text would not tell: the values ""
        // and "B" give ";B", keeping one place for each shape.
        result = first ? value : result + QLatin1Char(';') + value;
        first = false;
        return true;
    });
    return result;
}

void TQClass_VYRA_LayerElementarVector::DeselectAll() {
    // The ids are cleared even without a kernel layer, and the null test allows a call when the
    // list does not exist.
    if (FSelectedObjectIDs) FSelectedObjectIDs->Clear();
    TGIS_LayerVector* vector = TatukVectorLayer();
    if (!vector) return;
    for (qint64 id : vector->FindShapes(QStringLiteral("GIS_Selected = True")))
        if (auto shape = vector->GetShape(id)) shape->SetIsSelected(false);
}

void TQClass_VYRA_LayerElementarVector::DeselectIfNessesary() {
    const TQClass_VYRA_Map* map = OwnerMap();
    if (!map) return;
    // A new selection replaces the old one unless Shift is held, and a hot-link click always
    // starts afresh. In the other selection modes the present selection stays.
    if (map->CurrentMethod == TVYRA_CurrentMethod::methHotlink ||
        (map->SelectionMode == TVYRA_SelectionMode::selModeNew && !map->ShiftHeld))
        DeselectAll();
}

void TQClass_VYRA_LayerElementarVector::InvertSelection() {
    // The list is rebuilt from nothing: of shapes 1, 2 and 3 with 2 selected, 1 and 3 end up
    // selected and their ids are added below.
    FSelectedObjectIDs->Clear();
    TQClass_VYRA_Map* map = OwnerMap();
    TGIS_LayerVector* vector = TatukVectorLayer();
    if (!map || !vector) return;
    const TGIS_ViewerLock lock(map->GISView());
    const QString idField = GetObjIDFieldname();
    for (qint64 id : vector->FindShapes({})) {
        const auto shape = vector->GetShape(id);
        if (!shape) continue;
        shape->SetIsSelected(!shape->IsSelected());
        if (!shape->IsSelected() || idField.isEmpty()) continue;
        const QString objectID = shape->GetField(idField).toString();
        if (!objectID.isEmpty()) FSelectedObjectIDs->Add(objectID);
    }
}

void TQClass_VYRA_LayerElementarVector::OnDoSelect() {
    if (!CanSelect()) return;
    TQClass_VYRA_Map* map = OwnerMap();
    IGIS_Viewer* viewer = GetGISView();
    TGIS_LayerVector* vector = TatukVectorLayer();
    if (!map || !viewer || !vector) return;
    const TGIS_ViewerLock lock(viewer);
    const std::unique_ptr<TGIS_Shape> shape =
        vector->LocateShape(map->MouseDownMapPoint, ClickTolerance / viewer->Zoom());
    // Comes before the null test, so a click beside the shapes also clears the old selection where
    // the mode asks for it.
    DeselectIfNessesary();
    if (!shape) return;
    SelectShape(*shape, map->GetSelectionFlag(*shape));
    ShapeSelectionChanged(shape.get());
}

void TQClass_VYRA_LayerElementarVector::OnDoSelectRect() {
    TQClass_VYRA_Map* map = OwnerMap();
    TGIS_LayerVector* vector = TatukVectorLayer();
    if (!CanSelect() || !map || !vector) return;
    // Dragging to the left or upwards gives negative sizes. After normalizing, a drag from x 50 to
    // x 20 has left 20 and right 50, and top is the smaller y, as the extent's minimum requires.
    const QRectF rect = map->MouseSelMapRect.normalized();
    TGIS_Extent extent{rect.left(), rect.top(), rect.right(), rect.bottom()};
    // The rectangle is in the viewer's system; a layer of its own system is searched in that one.
    if (map->GISView() && map->GISView()->SpatialReference() && vector->SpatialReference()) {
        extent = GisTransformExtent(extent, map->GISView()->SpatialReference(), vector->SpatialReference());
    }
    const TGIS_ViewerLock lock(map->GISView());
    DeselectIfNessesary();
    for (qint64 id : vector->FindShapes({}, &extent)) {
        const auto shape = vector->GetShape(id);
        if (!shape) continue;
        shape->SetIsSelected(map->GetSelectionFlag(*shape));
        // The shape's flag is set directly here, without SelectShape, so keeping the id list is up
        // to ShapeSelectionChanged.
        ShapeSelectionChanged(shape.get());
    }
}

// A layer without an id field selects just the shape, and a shape with an empty id is selected
// without being listed.
void TQClass_VYRA_LayerElementarVector::SelectShape(TGIS_Shape& AShape, bool AFlag) {
    if (!AShape.IsEditable()) AShape.SetIsEditable(true);
    AShape.SetIsSelected(AFlag);
    const QString idField = GetObjIDFieldname();
    if (idField.isEmpty()) return;
    const QString objectID = AShape.GetField(idField).toString();
    if (!objectID.isEmpty()) FSelectedObjectIDs->Add(objectID);
}

void TQClass_VYRA_LayerElementarVector::SelectShapeByID(qint64 AShapeID, bool AFlag) {
    TGIS_LayerVector* vector = TatukVectorLayer();
    if (!vector) return;
    if (const auto shape = vector->GetShape(AShapeID)) SelectShape(*shape, AFlag);
}

void TQClass_VYRA_LayerElementarVector::SetSelectCondition(const QString& ACondition) {
    TQClass_VYRA_Map* map = OwnerMap();
    TGIS_LayerVector* vector = TatukVectorLayer();
    if (!map || !vector) return;
    {
        const TGIS_ViewerLock lock(map->GISView());
        // The condition is kept for later use, then replaces the whole selection: the old one is
        // cleared before the matching shapes are selected.
        FSelectCondition = ACondition;
        DeselectAll();
        for (qint64 id : vector->FindShapes(ACondition, &WholeWorld))
            if (const auto shape = vector->GetShape(id)) SelectShape(*shape, true);
    }
    // Raised once, after the block above has released the viewer lock, not for each shape.
    map->RaiseSelectionChanged();
}

void TQClass_VYRA_LayerElementarVector::ZoomToShape(qint64 AShapeID) {
    TGIS_LayerVector* vector = TatukVectorLayer();
    IGIS_Viewer* viewer = GetGISView();
    if (!vector || !viewer) return;
    const auto shape = vector->GetShape(AShapeID);
    if (!shape) return;
    // the shape is in the layer's system, the view in the viewer's
    if (shape->ShapeType() == TGIS_ShapeType::Point) {
        // A point has no size that could set a zoom, so the view is only centred on it.
        viewer->SetCenter(GisTransformPoint(shape->Centroid(), vector->SpatialReference(), viewer->SpatialReference()));
        return;
    }
    viewer->SetVisibleExtent(
        GisTransformExtent(shape->Extent(), vector->SpatialReference(), viewer->SpatialReference()));
    // Leaves a margin around the shape: zoom 10 becomes 8, and a shape 100 pixels wide then takes
    // 80.
    viewer->SetZoom(viewer->Zoom() * 0.8);
}

std::unique_ptr<TGIS_Shape> TQClass_VYRA_LayerElementarVector::CreateShapeFromExtent(const TGIS_Extent& AExtent,
                                                                                     TGIS_LayerVector& AParent) {
    // The first corner is repeated to close the ring: the extent 0, 0, 10, 5 gives POLYGON((0 0,
    // 10 0, 10 5, 0 5, 0 0)). Seventeen digits keep the coordinates exact.
    const QString text = QStringLiteral("POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))")
                             .arg(AExtent.XMin, 0, 'g', 17)
                             .arg(AExtent.YMin, 0, 'g', 17)
                             .arg(AExtent.XMax, 0, 'g', 17)
                             .arg(AExtent.YMax, 0, 'g', 17);
    AParent.Lock();
    std::unique_ptr<TGIS_Shape> shape = AParent.AddShapeFromText(text);
    AParent.Unlock();
    return shape;
}

QString TQClass_VYRA_LayerElementarVector::ScopeCondition() const {
    const TGIS_LayerVector* vector = TatukVectorLayer();
    return vector ? vector->Scope() : QString();
}

void TQClass_VYRA_LayerElementarVector::SetScopeCondition(const QString& AValue) {
    // The condition is held by the kernel layer, so setting it before a layer exists has no
    // effect.
    if (TGIS_LayerVector* vector = TatukVectorLayer()) vector->SetScope(AValue);
}

namespace {

bool HoldsShapeKind(const TGIS_LayerVector* AVector, std::initializer_list<TGIS_ShapeType> AKinds) {
    if (!AVector) return false;
    bool found = false;
    AVector->Loop(nullptr, {}, [&](TGIS_Shape& shape) {
        for (TGIS_ShapeType kind : AKinds)
            if (shape.ShapeType() == kind) found = true;
        // Stops the loop at the first match, so a full pass is needed only when no shape is of the
        // wanted kinds.
        return !found;
    });
    return found;
}

} // namespace

bool TQClass_VYRA_LayerElementarVector::HasPoints() const {
    // Multipoints count as points here.
    return HoldsShapeKind(TatukVectorLayer(), {TGIS_ShapeType::Point, TGIS_ShapeType::MultiPoint});
}

bool TQClass_VYRA_LayerElementarVector::HasLines() const {
    return HoldsShapeKind(TatukVectorLayer(), {TGIS_ShapeType::Arc});
}

bool TQClass_VYRA_LayerElementarVector::HasPolygons() const {
    return HoldsShapeKind(TatukVectorLayer(), {TGIS_ShapeType::Polygon});
}

QString TQClass_VYRA_LayerElementarVector::StyleLayerConfigString() const {
    const TGIS_Layer* layer = TatukLayer();
    // The kernel layer's text comes first, because it can hold changes not yet read back into
    // LayerBasic; the stored text serves while no kernel layer exists.
    return StyleLayerConfigText(layer ? layer->Params().Text() : LayerBasic()->LayerConfigString());
}

} // namespace quarvo
