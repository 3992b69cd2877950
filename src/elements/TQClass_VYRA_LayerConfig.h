// The map-layer settings of an object query: the layer's stored display parameters, the object methods a click
// on a map object can start, the mini layouts (small pictures rendered from a layout file for each object and drawn
// next to it on the map) and how the layer's coordinates are chosen for an export.
//
// Mini layouts have no class number: they live with the layer settings while the program runs and are not stored
// with them. A mini layout renders its layout file once loaded for each requested object: the object (by its
// inventory id, from the named database) goes into the layout's first object frames, and the page is drawn at the
// mini layout's DPI, white made transparent and the outline drawn when the settings say so. A layout file that
// cannot be read, an object that cannot be loaded or a DPI of 0 gives no picture; nothing raises.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPoint;

namespace quarvo {

class TQClass_Line;
class IQuarvoGraphic;

// Class 688: 1 MethodID (18, the first method of the table).
class TQClass_VYRA_ObjectMethod : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_ObjectMethod, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 688;
    void InitProperties() override;
    void InitHelp() override;
    // The method's text; empty for an identifier not in the table.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    quint8 MethodID() const { return GetPVByte(1); }
    void SetMethodID(quint8 Value) { SetPVByte(1, Value); }
    // From the method table; -1 for an identifier not in it.
    int SmallMethodIcon() const;
    int Tag() const;
    int CursorID() const;
    // The method ids of the table in table order (the order in which a user chooses among them).
    static QList<quint8> TableMethodIDs();
};

// Class 689: the click methods. Text 2472 "Methods", image 178.
class TQClass_VYRA_SingleObjectMethods : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_SingleObjectMethods, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 689;
    // The class numbers of the map layers that restrict the methods.
    static constexpr quint16 QueryLayerClassID = 686;
    static constexpr quint16 CrossSectionLayerClassID = 814;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 178; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_VYRA_ObjectMethod* Method(int Index) const;
    // Appends the methods of the table in table order that the enclosing layer kind allows: under a query layer
    // those allowed in query layers, under a cross-section layer those allowed there, elsewhere all.
    void PrepareMethodes();
};

enum class TVYRALayerExportOption : quint8 { leo_UseMapSystem, leo_AskUser, leo_UseDefault };

// Class 1375: 1 ExportType (leo_UseMapSystem), 2 DefaultEPSG (4326). Text 10223 "Export options", image 429.
class TQClass_VYRA_LayerExportOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_LayerExportOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1375;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 429; }
    TVYRALayerExportOption ExportType() const { return static_cast<TVYRALayerExportOption>(GetPVByte(1)); }
    void SetExportType(TVYRALayerExportOption Value) { SetPVByte(1, quint8(Value)); }
    qint32 DefaultEPSG() const { return GetPVInt32(2); }
    void SetDefaultEPSG(qint32 Value) { SetPVInt32(2, Value); }
};

// One object's picture of a mini layout; the shape belongs to the map.
struct TVYRAOverlayObject {
    QString INVID;
    TObject* Shape = nullptr;
    std::unique_ptr<QImage> Png;
    bool DelFlag = false;
    std::unique_ptr<QImage> Image;
    void FreeImages() {
        Png.reset();
        Image.reset();
    }
};

// An object the map asks a mini layout for.
struct TVYRAOverlayRequest {
    QString INVID;
    TObject* Shape = nullptr;
};

// Told the mini layout's name and the overlay that was created or is about to be removed.
using TVYRAOverlayEvent = std::function<void(const QString& AMiniLayoutName, TVYRAOverlayObject* AOverlay)>;

// The top left of a picture of that size whose placement corner sits on the anchor.
QPoint PlaceAtCorner(const QPoint& AAnchor, TPlacementCorner ACorner, int AWidth, int AHeight);

// One mini layout. 1 FileName, 2 PlacementCorner (pc_TopLeft), 3 OffsetX (30), 4 OffsetY (0), 5 OutLine,
// 6 DrawOutLine (false), 7 Alpha (255), 8 OverlapValue (70), 9 Active (true), 10 RemoveWhite (true).
class TQClass_VYRA_MiniLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MiniLayout, TQ_Quarvo)
public:
    ~TQClass_VYRA_MiniLayout() override;
    void InitProperties() override;
    void InitHelp() override;
    // The file name without folder, cut before its first "."; text 1042 "untitled" without a file.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 287; }

    QString FileName() const { return GetPVPathString(1); }
    void SetFileName(const QString& Value) { SetPVPathString(1, Value); }
    QString FileNameHint() const { return GetPVString(1); }
    TPlacementCorner PlacementCorner() const { return static_cast<TPlacementCorner>(GetPVByte(2)); }
    void SetPlacementCorner(TPlacementCorner Value) { SetPVByte(2, quint8(Value)); }
    qint32 OffsetX() const { return GetPVInt32(3); }
    void SetOffsetX(qint32 Value) { SetPVInt32(3, Value); }
    qint32 OffsetY() const { return GetPVInt32(4); }
    void SetOffsetY(qint32 Value) { SetPVInt32(4, Value); }
    TQClass_Line* OutLine() const;
    bool DrawOutLine() const { return GetPVBoolean(6); }
    void SetDrawOutLine(bool Value) { SetPVBoolean(6, Value); }
    quint8 Alpha() const { return GetPVByte(7); }
    void SetAlpha(quint8 Value) { SetPVByte(7, Value); }
    quint8 OverlapValue() const { return GetPVByte(8); }
    void SetOverlapValue(quint8 Value) { SetPVByte(8, Value); }
    bool Active() const { return GetPVBoolean(9); }
    void SetActive(bool Value) { SetPVBoolean(9, Value); }
    bool RemoveWhite() const { return GetPVBoolean(10); }
    void SetRemoveWhite(bool Value) { SetPVBoolean(10, Value); }

    int DPI() const { return FDPI; }
    // A new value frees the pictures of every overlay and recomputes the picture size.
    void SetDPI(int Value);
    TVYRAMapMode MapMode() const { return FMapMode; }
    void SetMapMode(TVYRAMapMode Value) { FMapMode = Value; }
    bool InPrintPreview() const { return FInPrintPreview; }
    void SetInPrintPreview(bool Value) { FInPrintPreview = Value; }
    // The loaded layout's page size (tenths of a millimetre); 0 without one.
    int LayoutSizeX_CMM() const;
    int LayoutSizeY_CMM() const;
    int ImageSizeX() const { return FImageSizeX; }
    int ImageSizeY() const { return FImageSizeY; }

    int OverlayCount() const { return int(FOverlayObjects.size()); }
    TVYRAOverlayObject* OverlayObject(int Index) const { return FOverlayObjects.at(Index).get(); }
    void AddOverlayObject(std::unique_ptr<TVYRAOverlayObject> AOverlay);
    // The first overlay whose INVID equals the identifier without regard to case; none.
    TVYRAOverlayObject* GetOverlayObjectByID(const QString& AINVID) const;
    // Brings the overlays in line with the requested objects: those no longer requested are removed (not in print
    // preview), new ones are made when their picture can be created. Only while Active, and only for a request.
    void ProcessOverlays(const QString& ADatabaseName, const std::vector<TVYRAOverlayRequest>& ARequested,
                         const TVYRAOverlayEvent& AOnCreate, const TVYRAOverlayEvent& AOnRemove);
    // Rebuilds the semi-transparent copy of every overlay picture with the current Alpha.
    void RefreshAllAlphaImages();
    // Frees the loaded layout and all overlays.
    void ClearOverlayCache();
    // Draws every overlay that has a picture at its placement corner; AShapeCentre gives the screen position of
    // the centre of an object's shape.
    void DrawToPosition(QPainter& APainter, const std::function<QPoint(TObject* AShape)>& AShapeCentre) const;

protected:
    // The picture of one overlay for the database (and its semi-transparent copy); false, with no picture, when none
    // was made.
    virtual bool CreateOverlayPicture(const QString& ADatabaseName, TVYRAOverlayObject& AOverlay);
    // The size of the pictures in pixels, for a picture made without the loaded layout.
    void SetImageSize(int AWidth, int AHeight) {
        FImageSizeX = AWidth;
        FImageSizeY = AHeight;
        FImageFlaechenInhalt = qint64(AWidth) * AHeight;
    }

private:
    void RefreshAlphaImage(TVYRAOverlayObject& AOverlay) const;
    void RecalcImageSize();
    // The layout file, loaded once; false when it cannot be read (remembered until ClearOverlayCache).
    bool LoadLayout();
    // The object of the database in the layout's first single- and multi-object frame; false for an id without
    // object number.
    bool ShowObjectInLayout(const QString& ADatabaseName, const QString& AINVID);

    int FDPI = 0;
    TVYRAMapMode FMapMode = TVYRAMapMode::vmm_Interactive;
    bool FInPrintPreview = false;
    std::unique_ptr<TQ_Quarvo> FQuarvoGraphic;
    IQuarvoGraphic* FGraphicIntf = nullptr;
    bool FLayoutFailed = false;
    int FImageSizeX = 0;
    int FImageSizeY = 0;
    qint64 FImageFlaechenInhalt = 0;
    std::vector<std::unique_ptr<TVYRAOverlayObject>> FOverlayObjects;
    TVYRAOverlayEvent FOnOverlayRemove;
};

// The mini layouts of a layer. Text 10212 "Mini graphics for the layer", image 144.
class TQClass_VYRA_MiniLayouts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MiniLayouts, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 144; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // A mini layout's overlay cache goes before the item.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    TQClass_VYRA_MiniLayout* MiniLayout(int Index) const;
    TQClass_VYRA_MiniLayout* AddMiniLayout();
};

// Class 770: 1 LayerConfigString, 2 SingleObjectMethods (filled with the allowed methods when created, not when
// loaded), 5 ExportOptions; the mini layouts are held beside them while the program runs. Text 1367 "Options",
// image 33.
class TQClass_VYRA_LayerConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_LayerConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 770;
    ~TQClass_VYRA_LayerConfig() override;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    // Methods, mini layouts, export options.
    void TreeViewUI_CreateChildNodes() override;
    QString LayerConfigString() const { return GetPVString(1); }
    void SetLayerConfigString(const QString& Value) { SetPVString(1, Value); }
    TQClass_VYRA_SingleObjectMethods* SingleObjectMethods() const;
    TQClass_VYRA_MiniLayouts* MiniLayouts() const { return FMiniLayouts.get(); }
    TQClass_VYRA_LayerExportOptions* ExportOptions() const;

private:
    bool FMethodsCreated = false;
    std::unique_ptr<TQClass_VYRA_MiniLayouts> FMiniLayouts;
};

} // namespace quarvo
