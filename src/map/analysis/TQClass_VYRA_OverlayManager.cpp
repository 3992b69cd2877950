/*
 * Keeps a stored list of overlays, one for each mini layout with one entry per map object, in step
 * with the pictures that a helper produces and with picture elements in a graphic document. The
 * helper's callbacks add and remove entries; HandleOverlays takes over the drawing context and the
 * map transformation, and DoProcessOverlays then drops stale entries, relinks existing elements
 * and creates missing ones. Entries and elements refer to each other, so either side can be
 * deleted first and the link must be cut before freeing. ConnectCurrentOverlayManager has to come
 * first, since processing does nothing without a helper.
 */
#include "map/analysis/TQClass_VYRA_OverlayManager.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPicture.h"
#include "graphics/TWO_System.h"
#include "map/analysis/TQuarvoVYRAOverlayHelper.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QBuffer>
#include <QImage>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_OverlayObject)
QUARVO_CLASS_IMPL(TQClass_VYRA_OverlayObjects)
QUARVO_CLASS_IMPL(TQClass_VYRA_Overlay)
QUARVO_CLASS_IMPL(TQClass_VYRA_Overlays)
QUARVO_CLASS_IMPL(TQClass_VYRA_OverlayManager)

// ---- one object's entry ----

void TQClass_VYRA_OverlayObject::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyInt32>(2)) SetLayoutX(0);
    if (InitProperty<TQ_PropertyInt32>(3)) SetLayoutY(0);
    if (InitProperty<TQ_PropertyByte>(4)) SetPositionMode(TOVLPostitionMode::ovlpm_LockedToMap);
}

void TQClass_VYRA_OverlayObject::InitRuntime() {
    inherited::InitRuntime();
    // NaN stands for a map position not yet known, because 0 is a valid coordinate.
    // CalcPositionFromMap tests for it with std::isnan, as NaN compares unequal even to itself.
    MapX = std::numeric_limits<double>::quiet_NaN();
    MapY = std::numeric_limits<double>::quiet_NaN();
    DrawPicture = nullptr;
}

QString TQClass_VYRA_OverlayObject::NameID() const {
    // The name joins overlay and object, for example "Pump: 17" for object 17 of the overlay Pump.
    // It is also the element name by which FindDrawPicture recognises the picture in the document,
    // so changing the format cuts stored pictures off from their entries.
    const auto* overlay = GetParentClass<TQClass_VYRA_Overlay>();
    return overlay ? overlay->DisplayName() + QLatin1String(": ") + ObjectID() : QString();
}

void TQClass_VYRA_OverlayObjects::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_OverlayObject::Class());
}

void TQClass_VYRA_OverlayObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_VYRA_OverlayObject::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_VYRA_OverlayObject* TQClass_VYRA_OverlayObjects::Entry(int Index) const {
    return dynamic_cast<TQClass_VYRA_OverlayObject*>(CollectionItemClass(Index));
}

TQClass_VYRA_OverlayObject* TQClass_VYRA_OverlayObjects::EntryByID(const QString& AObjectID) const {
    // Ids are compared without regard to letter case, and the first match wins; null when there is
    // none.
    for (TQ_Object* item : Items())
        if (auto* entry = dynamic_cast<TQClass_VYRA_OverlayObject*>(item);
            entry && AnsiSameText(entry->ObjectID(), AObjectID))
            return entry;
    return nullptr;
}

// ---- one mini layout's overlay ----

void TQClass_VYRA_Overlay::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyInt16>(2)) SetGraphicLayerID(0);
    if (InitProperty<TQ_PropertyByte>(3)) SetPlacementCorner(TPlacementCorner::pc_TopLeft);
    InitQuarvoClass(TQClass_VYRA_OverlayObjects::Class(), 4);
}

TQClass_VYRA_OverlayObjects* TQClass_VYRA_Overlay::VYRA_OverlayObjects() const {
    return GetObjectAs<TQClass_VYRA_OverlayObjects>(4);
}

void TQClass_VYRA_Overlays::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_Overlay::Class());
}

void TQClass_VYRA_Overlays::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_VYRA_Overlay::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_VYRA_Overlay* TQClass_VYRA_Overlays::Overlay(int Index) const {
    return dynamic_cast<TQClass_VYRA_Overlay*>(CollectionItemClass(Index));
}

TQClass_VYRA_Overlay* TQClass_VYRA_Overlays::OverlayByName(const QString& AName) const {
    // Compared exactly, letter case included, unlike the object ids above. "Pump" and "pump" are
    // two overlays.
    for (TQ_Object* item : Items())
        if (auto* overlay = dynamic_cast<TQClass_VYRA_Overlay*>(item); overlay && overlay->DisplayName() == AName)
            return overlay;
    return nullptr;
}

// ---- the manager ----

TQClass_VYRA_OverlayManager::~TQClass_VYRA_OverlayManager() = default;

void TQClass_VYRA_OverlayManager::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_VYRA_Overlays::Class(), 1);
}

void TQClass_VYRA_OverlayManager::InitRuntime() {
    inherited::InitRuntime();
    WasLoaded = false;
}

void TQClass_VYRA_OverlayManager::DoneRuntime() {
    if (FHelper) {
        // The callbacks capture this manager, so they must be cleared before it ends; the helper
        // would otherwise call into an object that is gone. The helper itself is not freed here.
        FHelper->OnOverlayImageCreate = nullptr;
        FHelper->OnOverlayImageRemove = nullptr;
    }
    FHelper = nullptr;
    FMapWorld.reset();
    inherited::DoneRuntime();
}

void TQClass_VYRA_OverlayManager::AfterLoad() {
    inherited::AfterLoad();
    // Set after the inherited loading, while InitRuntime clears it, so the flag tells a loaded
    // manager from a newly created one.
    WasLoaded = true;
}

QString TQClass_VYRA_OverlayManager::GetUserClassName() const {
    return GetText(10212);
}

TQClass_VYRA_Overlays* TQClass_VYRA_OverlayManager::VYRA_Overlays() const {
    return GetObjectAs<TQClass_VYRA_Overlays>(1);
}

void TQClass_VYRA_OverlayManager::ConnectCurrentOverlayManager(TQuarvoVYRAOverlayHelper* AHelper) {
    FHelper = AHelper;
    // Passing null simply disconnects this manager; the methods below test for a missing helper.
    if (!FHelper) return;
    FHelper->OnOverlayImageCreate = [this](const QString& AName, TVYRAOverlayObject* AOverlay) {
        OnOverlayImageCreate(AName, AOverlay);
    };
    FHelper->OnOverlayImageRemove = [this](const QString& AName, TVYRAOverlayObject* AOverlay) {
        OnOverlayImageRemove(AName, AOverlay);
    };
}

void TQClass_VYRA_OverlayManager::OnOverlayImageCreate(const QString& AMiniLayoutName, TVYRAOverlayObject* AOverlay) {
    TQClass_VYRA_Overlays* overlays = VYRA_Overlays();
    if (!overlays || !AOverlay) return;
    TQClass_VYRA_Overlay* overlay = overlays->OverlayByName(AMiniLayoutName);
    if (!overlay) {
        overlay = overlays->AddClassToCollection<TQClass_VYRA_Overlay>();
        if (!overlay) return;
        overlay->SetDisplayName(AMiniLayoutName);
        // The corner is asked for only when the overlay is created, so one already in the list
        // keeps its stored corner.
        overlay->SetPlacementCorner(FHelper ? FHelper->OverlayPlacementByName(AMiniLayoutName)
                                            : TPlacementCorner::pc_TopLeft);
    }
    TQClass_VYRA_OverlayObjects* entries = overlay->VYRA_OverlayObjects();
    // An object already listed is left as it is, so repeated creation of the same image adds no
    // second entry.
    if (!entries || entries->EntryByID(AOverlay->INVID)) return;
    auto* entry = entries->AddClassToCollection<TQClass_VYRA_OverlayObject>();
    if (!entry) return;
    entry->SetObjectID(AOverlay->INVID);
    // Only the map position is noted here. The layout position needs the transformation built by
    // HandleOverlays and is worked out during processing.
    const QPointF centroid = TQuarvoVYRAOverlayHelper::ShapeCentroid(*AOverlay);
    entry->MapX = centroid.x();
    entry->MapY = centroid.y();
}

void TQClass_VYRA_OverlayManager::RemoveEntry(TQClass_VYRA_OverlayObject& AEntry) {
    if (TQClass_DrawPicture* picture = AEntry.DrawPicture) {
        // The pointer is cleared and the picture disconnected before it is freed.
        // OVLManager_DeleteDrawPicture finds an entry by this pointer, so it can no longer match
        // this one and free it a second time.
        AEntry.DrawPicture = nullptr;
        picture->DisconnectOvlManager();
        picture->FreeMySelf();
    }
    AEntry.FreeMySelf();
}

void TQClass_VYRA_OverlayManager::OnOverlayImageRemove(const QString& AMiniLayoutName, TVYRAOverlayObject* AOverlay) {
    TQClass_VYRA_Overlays* overlays = VYRA_Overlays();
    // A null overlay object makes every later lookup null as well, so its INVID is read only when
    // there is one.
    TQClass_VYRA_Overlay* overlay = overlays && AOverlay ? overlays->OverlayByName(AMiniLayoutName) : nullptr;
    TQClass_VYRA_OverlayObjects* entries = overlay ? overlay->VYRA_OverlayObjects() : nullptr;
    if (TQClass_VYRA_OverlayObject* entry = entries ? entries->EntryByID(AOverlay->INVID) : nullptr)
        RemoveEntry(*entry);
}

void TQClass_VYRA_OverlayManager::OVLManager_DeleteDrawPicture(TQClass_GraphicElementar* Element) {
    const TQClass_VYRA_Overlays* overlays = VYRA_Overlays();
    if (!overlays || !Element) return;
    for (int i = 0; i < overlays->Count(); ++i) {
        const TQClass_VYRA_Overlay* overlay = overlays->Overlay(i);
        TQClass_VYRA_OverlayObjects* entries = overlay ? overlay->VYRA_OverlayObjects() : nullptr;
        if (!entries) continue;
        for (TQ_Object* item : entries->Items()) {
            auto* entry = dynamic_cast<TQClass_VYRA_OverlayObject*>(item);
            if (!entry || entry->DrawPicture != Element) continue;
            // The element is being deleted by its document: only the entry goes here.
            entry->DrawPicture = nullptr;
            entry->FreeMySelf();
            // Leaving at once is required: the freed entry belongs to the list that the loop is
            // walking through.
            return;
        }
    }
}

void TQClass_VYRA_OverlayManager::GetRequestedINVIDs(TStringList& AList) const {
    const TQClass_VYRA_Overlays* overlays = VYRA_Overlays();
    if (!overlays) return;
    for (int i = 0; i < overlays->Count(); ++i) {
        const TQClass_VYRA_Overlay* overlay = overlays->Overlay(i);
        const TQClass_VYRA_OverlayObjects* entries = overlay ? overlay->VYRA_OverlayObjects() : nullptr;
        if (!entries) continue;
        for (int e = 0; e < entries->Count(); ++e) {
            const TQClass_VYRA_OverlayObject* entry = entries->Entry(e);
            if (!entry) continue;
            bool known = false;
            // The list is not emptied first, so ids already in it count as known. An object shown
            // in two overlays is listed once, and "A1" and "a1" are the same id.
            for (int k = 0; k < AList.Count() && !known; ++k) known = AnsiSameText(AList.Strings(k), entry->ObjectID());
            if (!known) AList.Add(entry->ObjectID());
        }
    }
}

void TQClass_VYRA_OverlayManager::HandleOverlays(TQ_Quarvo* AParentGraphic, const TRect& ARect, TQuarvoDC* ADC,
                                                 TQ_Quarvo* ADrawParent, TWO_System* AWorld,
                                                 const TQL_DrawOptions& ADrawOptions) {
    // The parent must offer the graphic interface; for any other object the cast gives null and
    // nothing is drawn.
    FGraphic = dynamic_cast<IQuarvoGraphic*>(AParentGraphic);
    if (!FGraphic || !FHelper) return;
    const TGIS_Extent& extent = FHelper->DisplayExtent;
    // YMax is passed before YMin so that it pairs with the top of the rectangle: map coordinates
    // grow upwards, layout coordinates downwards. Swapping them would turn the positions upside
    // down.
    FMapWorld = std::make_unique<TWO_System>(extent.XMin, extent.YMax, extent.XMax, extent.YMin, ARect.Left, ARect.Top,
                                             ARect.Right, ARect.Bottom, true, FitType::Center);
    // Kept in members because DoProcessOverlays takes no drawing arguments and is also reached
    // from SyncToCurrentView.
    FRect = ARect;
    FDC = ADC;
    FDrawParent = ADrawParent;
    FWorld = AWorld;
    FDrawOptions = ADrawOptions;
    DoProcessOverlays(false, false);
}

void TQClass_VYRA_OverlayManager::SyncToCurrentView() {
    if (!FHelper) return;
    // The rebuild comes first, because processing removes entries for which the helper has no
    // active object. The graphic and the map transformation are those of the last HandleOverlays.
    FHelper->RebuildOverlays();
    DoProcessOverlays(false, false);
}

void TQClass_VYRA_OverlayManager::CalcPositionFromMap(TQClass_VYRA_OverlayObject& AEntry, TPlacementCorner ACorner,
                                                      int AWidth, int AHeight) const {
    // Without a transformation or a known map position the entry keeps the layout position it has.
    if (!FMapWorld || std::isnan(AEntry.MapX) || std::isnan(AEntry.MapY)) return;
    const QPoint corner =
        PlaceAtCorner(QPoint(FMapWorld->ConWX(AEntry.MapX), FMapWorld->ConWY(AEntry.MapY)), ACorner, AWidth, AHeight);
    AEntry.SetLayoutX(corner.x());
    AEntry.SetLayoutY(corner.y());
}

TQClass_DrawPicture* TQClass_VYRA_OverlayManager::FindDrawPicture(const QString& ANameID) const {
    TQClass_GraphicObjects* objects = FGraphic ? FGraphic->GetGraphicObjects() : nullptr;
    if (!objects) return nullptr;
    for (TQ_Object* item : objects->Items()) {
        auto* picture = dynamic_cast<TQClass_DrawPicture*>(item);
        // Elements are matched by name, ignoring letter case. This is how an entry gets back to
        // its picture when it holds no pointer; an element that has been renamed is not found and
        // a new one is created for the entry.
        const TQClass_GraphicBasic* basic = picture ? picture->GetBasic() : nullptr;
        if (basic && AnsiSameText(basic->ElementName(), ANameID)) return picture;
    }
    return nullptr;
}

void TQClass_VYRA_OverlayManager::DoProcessOverlays(bool ARePosition, bool AResize) {
    const TQClass_VYRA_Overlays* overlays = VYRA_Overlays();
    if (!overlays || !FGraphic || !FHelper) return;
    for (int i = 0; i < overlays->Count(); ++i) {
        TQClass_VYRA_Overlay* overlay = overlays->Overlay(i);
        TQClass_VYRA_OverlayObjects* entries = overlay ? overlay->VYRA_OverlayObjects() : nullptr;
        if (!entries) continue;
        const QString name = overlay->DisplayName();
        // The layer carries the overlay's name. A negative number means that the document has none
        // of that name yet.
        int layer = FGraphic->LAYER_GetNumber(name);
        if (layer < 0) {
            // A stored number that now belongs to another layer is not renamed: the document gives a new one.
            const int asked =
                FGraphic->LAYER_GetName(overlay->GraphicLayerID()).isEmpty() ? overlay->GraphicLayerID() : 0;
            layer = FGraphic->LAYER_SetName(asked, name, 7);
        }
        // Written back on each pass, since the document may have assigned a number other than the
        // stored one. New images below are placed on this layer.
        overlay->SetGraphicLayerID(qint16(layer));
        int width = 0;
        int height = 0;
        FHelper->OverlayDimensionByName(name, width, height);
        // The index is not advanced in the loop head because RemoveEntry shortens the list: after
        // entry 2 is removed, the next one stands at 2 and must be visited too.
        for (int e = 0; e < entries->Count();) {
            TQClass_VYRA_OverlayObject* entry = entries->Entry(e);
            if (!entry) {
                ++e;
                continue;
            }
            TVYRAOverlayObject* picture = FHelper->FindActiveOverlayObject(name, entry->ObjectID());
            if (!picture) {
                // The helper no longer shows this object, so its entry goes together with the
                // picture linked to it.
                RemoveEntry(*entry);
                continue;
            }
            ++e;
            const QPointF centroid = TQuarvoVYRAOverlayHelper::ShapeCentroid(*picture);
            // Refreshed on each pass, as the shape may have changed and InitRuntime leaves the
            // position unknown.
            entry->MapX = centroid.x();
            entry->MapY = centroid.y();
            // The link is looked up anew each time instead of trusting the old pointer, and the
            // element is told its manager again.
            if (TQClass_DrawPicture* found = FindDrawPicture(entry->NameID())) {
                found->ConnectOvlManager(this);
                entry->DrawPicture = found;
            } else {
                entry->DrawPicture = nullptr;
            }
            if (TQClass_DrawPicture* element = entry->DrawPicture) {
                const TQClass_GraphicBasic* basic = element->GetBasic();
                // The helper's size applies only when resizing is asked for or the element has no
                // basic data. An element 80 wide in an overlay of width 100 stays at 80 otherwise,
                // and its corner is computed from 80.
                const int w = AResize || !basic ? width : basic->XWide();
                const int h = AResize || !basic ? height : basic->YWide();
                int x = basic ? basic->XPos() : 0;
                int y = basic ? basic->YPos() : 0;
                if (ARePosition) {
                    CalcPositionFromMap(*entry, overlay->PlacementCorner(), w, h);
                    x = entry->LayoutX();
                    y = entry->LayoutY();
                }
                // With both flags off, as in the calls above, an existing element is not touched
                // and keeps its place and size.
                if (ARePosition || AResize) element->SetElementPosition(x, y, w, h);
            } else if (picture->Png && !picture->Png->isNull()) {
                // A new element has no earlier place to keep, so its position is computed whatever
                // ARePosition says. An entry whose picture is missing or empty gets no element in
                // this pass, but it stays in the list.
                CalcPositionFromMap(*entry, overlay->PlacementCorner(), width, height);
                QBuffer stream;
                stream.open(QIODevice::ReadWrite);
                picture->Png->save(&stream, "BMP");
                // Saving leaves the stream at its end; without going back to 0, a reader starting
                // at the current position would find no image data.
                stream.seek(0);
                auto* element = dynamic_cast<TQClass_DrawPicture*>(
                    FGraphic->OBJECTS_AddImage(FGraphic->GetGraphicObjects(), quint8(overlay->GraphicLayerID()),
                                               entry->LayoutX(), entry->LayoutY(), width, height, stream));
                // The entry stays without an element when the document returns no picture, and the
                // next pass tries again.
                if (!element) continue;
                if (TQClass_GraphicBasic* basic = element->GetBasic()) {
                    // This name is what FindDrawPicture looks for in the next pass; without it a
                    // second picture would be added for the same object.
                    basic->SetElementName(entry->NameID());
                    basic->SetStyle(31);
                }
                if (TQClass_Picture* pictureData = element->GetPicture())
                    if (TQClass_PictureDrawOptions* options = pictureData->PictureDrawOptions()) {
                        // Colour 0 is black, so black pixels of the image let the map show
                        // through, including black parts of the drawing itself.
                        options->SetTransparentByColor(true);
                        options->SetTransparentColor(TColor(0));
                    }
                // Links both ways: the element knows its manager, and the entry knows its element
                // for RemoveEntry and OVLManager_DeleteDrawPicture.
                element->ConnectOvlManager(this);
                entry->DrawPicture = element;
                // Only a newly created element is drawn here, and only when a device and a world
                // were handed over; elements that already existed are not drawn by this method.
                if (FDC && FWorld) element->DrawToDevice(FDC, FDrawParent, FWorld, FDrawOptions);
            }
        }
    }
}

} // namespace quarvo
