// The overlays of a map layout. The overlay manager (class 1370) turns the overlay pictures that the map's overlay
// helper makes into picture elements of the layout's document, each at its object's position (or where the user
// moved it), and keeps which objects had overlays: per mini layout an overlay (1373, in 1374) with one entry per
// object (1371, in 1372).
#pragma once

#include "base/Q3_TCGraphics.h"
#include "core/TQ_Quarvo.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "graphics/TWO_System.h"

#include <limits>
#include <memory>

namespace quarvo {

class TQClass_DrawPicture;
class TQuarvoDC;
class TQuarvoVYRAOverlayHelper;
class TStringList;

enum class TOVLPostitionMode : quint8 { ovlpm_LockedToMap, ovlpm_UserPosition };

// Class 1371: 1 ObjectID, 2 LayoutX, 3 LayoutY (0), 4 PositionMode (ovlpm_LockedToMap). Its name is ObjectID.
class TQClass_VYRA_OverlayObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_OverlayObject, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1371;
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override { return ObjectID(); }
    QString ObjectID() const { return GetPVString(1); }
    void SetObjectID(const QString& Value) { SetPVString(1, Value); }
    qint32 LayoutX() const { return GetPVInt32(2); }
    void SetLayoutX(qint32 Value) { SetPVInt32(2, Value); }
    qint32 LayoutY() const { return GetPVInt32(3); }
    void SetLayoutY(qint32 Value) { SetPVInt32(3, Value); }
    TOVLPostitionMode PositionMode() const { return static_cast<TOVLPostitionMode>(GetPVByte(4)); }
    void SetPositionMode(TOVLPostitionMode Value) { SetPVByte(4, quint8(Value)); }
    // The overlay's name, ": " and ObjectID; empty without an overlay above.
    QString NameID() const;

    double MapX = std::numeric_limits<double>::quiet_NaN();
    double MapY = std::numeric_limits<double>::quiet_NaN();
    TQClass_DrawPicture* DrawPicture = nullptr;
};

// Class 1372: the entries of one overlay, at least none.
class TQClass_VYRA_OverlayObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_OverlayObjects, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1372;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_VYRA_OverlayObject* Entry(int Index) const;
    // The entry of that id, case ignored; none.
    TQClass_VYRA_OverlayObject* EntryByID(const QString& AObjectID) const;
};

// Class 1373: 1 DisplayName, 2 GraphicLayerID (0), 3 PlacementCorner (pc_TopLeft), 4 VYRA_OverlayObjects. Its name
// is DisplayName.
class TQClass_VYRA_Overlay : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_Overlay, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1373;
    void InitProperties() override;
    QString GetUserClassName() const override { return DisplayName(); }
    QString DisplayName() const { return GetPVString(1); }
    void SetDisplayName(const QString& Value) { SetPVString(1, Value); }
    qint16 GraphicLayerID() const { return GetPVInt16(2); }
    void SetGraphicLayerID(qint16 Value) { SetPVInt16(2, Value); }
    TPlacementCorner PlacementCorner() const { return static_cast<TPlacementCorner>(GetPVByte(3)); }
    void SetPlacementCorner(TPlacementCorner Value) { SetPVByte(3, quint8(Value)); }
    TQClass_VYRA_OverlayObjects* VYRA_OverlayObjects() const;
};

// Class 1374: the overlays of a layout, at least none.
class TQClass_VYRA_Overlays : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_Overlays, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1374;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_VYRA_Overlay* Overlay(int Index) const;
    TQClass_VYRA_Overlay* OverlayByName(const QString& AName) const;
};

// Class 1370: 1 VYRA_Overlays. Text 10212 "Mini graphics for the layer".
class TQClass_VYRA_OverlayManager : public TQ_Quarvo, public IQuarvoVYRAOverlayManager {
    QUARVO_CLASS(TQClass_VYRA_OverlayManager, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1370;
    ~TQClass_VYRA_OverlayManager() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterLoad() override;
    QString GetUserClassName() const override;
    TQClass_VYRA_Overlays* VYRA_Overlays() const;

    // The overlays came from stored data rather than being made new.
    bool WasLoaded = false;
    TQuarvoVYRAOverlayHelper* OverlayHelper() const { return FHelper; }
    // Remembers the helper and receives the pictures it makes and removes.
    void ConnectCurrentOverlayManager(TQuarvoVYRAOverlayHelper* AHelper);
    void OnOverlayImageCreate(const QString& AMiniLayoutName, TVYRAOverlayObject* AOverlay);
    void OnOverlayImageRemove(const QString& AMiniLayoutName, TVYRAOverlayObject* AOverlay);
    // Called by the element that draws the map into the layout: the map world places the helper's display extent
    // centred in the element's rectangle, then the overlays are processed.
    void HandleOverlays(TQ_Quarvo* AParentGraphic, const TRect& ARect, TQuarvoDC* ADC, TQ_Quarvo* ADrawParent,
                        TWO_System* AWorld, const TQL_DrawOptions& ADrawOptions);
    // Brings the picture elements in line with the helper's pictures; ARePosition places every picture at its
    // object again ("refresh positions"), AResize gives it the mini layout's size again ("refresh sizes").
    void DoProcessOverlays(bool ARePosition, bool AResize);
    // The helper's overlays rebuilt for the current view, then processed ("reconnect all").
    void SyncToCurrentView();
    // Every stored object id once, case ignored.
    void GetRequestedINVIDs(TStringList& AList) const;
    // The position of an entry's picture of that size at its map point: LayoutX and LayoutY; nothing while the map
    // point is not known.
    void CalcPositionFromMap(TQClass_VYRA_OverlayObject& AEntry, TPlacementCorner ACorner, int AWidth,
                             int AHeight) const;
    TWO_System* MapWorld() const { return FMapWorld.get(); }

    // ---- IQuarvoVYRAOverlayManager ----
    void OVLManager_DeleteDrawPicture(TQClass_GraphicElementar* Element) override;

private:
    void RemoveEntry(TQClass_VYRA_OverlayObject& AEntry);
    TQClass_DrawPicture* FindDrawPicture(const QString& ANameID) const;

    TQuarvoVYRAOverlayHelper* FHelper = nullptr;
    IQuarvoGraphic* FGraphic = nullptr;
    std::unique_ptr<TWO_System> FMapWorld;
    TRect FRect{};
    TQuarvoDC* FDC = nullptr;
    TQ_Quarvo* FDrawParent = nullptr;
    TWO_System* FWorld = nullptr;
    TQL_DrawOptions FDrawOptions{};
};

} // namespace quarvo
