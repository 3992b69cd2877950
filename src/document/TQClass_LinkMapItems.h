// The image map of a graphic document: the clickable rectangles of the current page, each with the link an element
// produced for it. The graphics window finds the area under a click; the web portal gets the map as an HTML MAP
// element named "LinkMap", and an export of the portal to static files keeps a second list of the static pages.
#pragma once

#include "core/TQ_Quarvo.h"
#include "document/TQClass_PortalConfig.h"
#include "platform/Types.h"

namespace quarvo {

class TQClass_PolyPoints;

enum class TLinkMapItemType : quint8 { lmitype_rectangle };
enum class TLinkMapItemStaticCall : quint8 { lmisc_unknown, lmisc_html, lmisc_image, lmisc_report };

// Class 885: one area. 1 ItemType, 2 PolyPoints (point 1 left/top, point 2 right/bottom, device units),
// 3 QuarvoServiceAction, 4 URLParams, 5 HintText, 6 HREFMacro, 7 ClientJumpPageNumber, 8 DynamicREF, 9 StaticCall,
// 10 StaticREF, 11 StaticREFProduced.
class TQClass_LinkMapItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LinkMapItem, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 885;
    void InitProperties() override;

    TLinkMapItemType ItemType() const { return static_cast<TLinkMapItemType>(GetPVByte(1)); }
    void SetItemType(TLinkMapItemType Value) { SetPVByte(1, quint8(Value)); }
    TQClass_PolyPoints* PolyPoints() const;
    QString QuarvoServiceAction() const { return GetPVString(3); }
    void SetQuarvoServiceAction(const QString& Value) { SetPVString(3, Value); }
    QString URLParams() const { return GetPVString(4); }
    void SetURLParams(const QString& Value) { SetPVString(4, Value); }
    QString HintText() const { return GetPVString(5); }
    void SetHintText(const QString& Value) { SetPVString(5, Value); }
    QString HREFMacro() const { return GetPVString(6); }
    void SetHREFMacro(const QString& Value) { SetPVString(6, Value); }
    quint16 ClientJumpPageNumber() const { return GetPVWord16(7); }
    void SetClientJumpPageNumber(quint16 Value) { SetPVWord16(7, Value); }
    QString DynamicREF() const { return GetPVString(8); }
    void SetDynamicREF(const QString& Value) { SetPVString(8, Value); }
    TLinkMapItemStaticCall StaticCall() const { return static_cast<TLinkMapItemStaticCall>(GetPVByte(9)); }
    void SetStaticCall(TLinkMapItemStaticCall Value) { SetPVByte(9, quint8(Value)); }
    QString StaticREF() const { return GetPVString(10); }
    void SetStaticREF(const QString& Value) { SetPVString(10, Value); }
    bool StaticREFProduced() const { return GetPVBoolean(11); }
    void SetStaticREFProduced(bool Value) { SetPVBoolean(11, Value); }
    // StaticREF with the extension of its kind; empty outside an image map.
    QString StaticRefWithExtension() const;

    // A rectangle with the two corner points.
    void SetRectangle(int Left, int Top, int Right, int Bottom);
    void GetRectangle(TRect& Rect) const;
    // QuarvoServiceAction followed by URLParams.
    QString FullURL() const;
    // FullURL with a line break before every "&" and "|" as a blank.
    QString HintURL() const;
};

// Class 886: the areas in order, with the run-time settings of the portal page they belong to.
class TQClass_LinkMapItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LinkMapItems, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 886;
    void InitProperties() override;
    TQClass_LinkMapItem* Item(int Index) const;
    TQClass_LinkMapItem* AddItem();
    // The first rectangle holding the point (left and top inclusive, right and bottom exclusive); none.
    TQClass_LinkMapItem* FindItem(const TPoint& APoint);
    // The HTML MAP "LinkMap" of the areas (CR LF line ends); each item's DynamicREF is built on the way. With
    // StaticPages the references become static page names. Empty for no area unless CreateNULLMap.
    QString GetHTML(TQClass_LinkMapItems* StaticPages, bool CreateNULLMap);
    // On a static-page list: the static page name for the item's reference, added once. The page is named after
    // the reference's LAYOUT or REPORTNAME value reduced to a plain file name, else "PageNNNN".
    QString CheckAddStaticRef(TQClass_LinkMapItem* Item);
    // The first item whose static page is not produced yet; none.
    TQClass_LinkMapItem* GetNotExecuted() const;
    // PageNumber becomes 1 when it lies outside 1..AGraphicPageCount.
    void CheckPageNumber(int AGraphicPageCount);

    int Portal = 0;
    TQClass_LinkMapItem* FoundedItem = nullptr;
    int PageNumber = 1;
    int Resolution = 800;
    QString Service;
    QString ServiceQuery;
    QString ImageURL;
    QString TmpImageFileName;
    TQuarvoPortalImageType ImageType = TQuarvoPortalImageType::qpimt_png;
};

} // namespace quarvo
