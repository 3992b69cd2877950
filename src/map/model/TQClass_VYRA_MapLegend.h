// The legend of a map layout (class 783) with the look of its layer headlines (1361) and its items (1362). For one
// drawing the map connects a legend snapshot and the legend's rectangle on the page; the legend then adds its
// drawing elements (box, headlines, separators, pictures and texts) to an element list through the graphic
// document found on its parent chain. Without that document or without a connected snapshot it adds nothing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

namespace quarvo {

class TQClass_Font;
class TQClass_GraphicObjects;
class TQClass_Line;
class TQClass_SignOutLine;
class TQuarvoVYRALegend;

// 1 DrawSeparatorLine, 2 Font (new: size 10), 3 Line (new: colour 0xEE0000), 4 XShift, 5 ShowLayerNames.
class TQClass_VYRA_MapLegend_LayerOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapLegend_LayerOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1361;
    void InitProperties() override;
    // Text 10185 "Layer headlines".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }

    bool DrawSeparatorLine() const { return GetPVBoolean(1); }
    void SetDrawSeparatorLine(bool AValue) { SetPVBoolean(1, AValue); }
    TQClass_Font* Font() const;
    TQClass_Line* Line() const;
    qint16 XShift() const { return GetPVInt16(4); }
    void SetXShift(qint16 AValue) { SetPVInt16(4, AValue); }
    bool ShowLayerNames() const { return GetPVBoolean(5); }
    void SetShowLayerNames(bool AValue) { SetPVBoolean(5, AValue); }
};

// 1 Font (new: size 8), 2 XShift, 3 ImageSize.
class TQClass_VYRA_MapLegend_ItemOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapLegend_ItemOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1362;
    void InitProperties() override;
    // Text 10186 "Layer items".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 187; }

    TQClass_Font* Font() const;
    qint16 XShift() const { return GetPVInt16(2); }
    void SetXShift(qint16 AValue) { SetPVInt16(2, AValue); }
    qint16 ImageSize() const { return GetPVInt16(3); }
    void SetImageSize(qint16 AValue) { SetPVInt16(3, AValue); }
};

// 1 DrawLegend, 2 XOffset, 3 YOffset, 4 XWide, 5 LayerOptions, 6 ItemOptions, 8 Background.
class TQClass_VYRA_MapLegend : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapLegend, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 783;
    void InitProperties() override;
    // Text 1335 "Legend".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 186; }

    bool DrawLegend() const { return GetPVBoolean(1); }
    void SetDrawLegend(bool AValue) { SetPVBoolean(1, AValue); }
    qint16 XOffset() const { return GetPVInt16(2); }
    void SetXOffset(qint16 AValue) { SetPVInt16(2, AValue); }
    qint16 YOffset() const { return GetPVInt16(3); }
    void SetYOffset(qint16 AValue) { SetPVInt16(3, AValue); }
    qint16 XWide() const { return GetPVInt16(4); }
    void SetXWide(qint16 AValue) { SetPVInt16(4, AValue); }
    TQClass_VYRA_MapLegend_LayerOptions* LayerOptions() const;
    TQClass_VYRA_MapLegend_ItemOptions* ItemOptions() const;
    TQClass_SignOutLine* Background() const;

    // The snapshot (not owned) and the rectangle of the next drawing; the snapshot's pictures take ImageSize
    // (tenths of a millimetre) at its resolution.
    void ConnectCurrentLegend(TQuarvoVYRALegend* ADynamicLegend, const TRect& ALegendRect);
    TQuarvoVYRALegend* CurrentLegend() const { return FCurrentLegend; }
    TRect LegendRect() const { return FLegendRect; }
    // The picture size in pixels of ImageSize tenths of a millimetre at ADPI.
    static int PictureSize(int ADPI, int AImageSize);
    // The box, then the snapshot's layers from the last to the first: headline, separator and items; the box's
    // bottom edge then encloses all entries.
    void GetElementList(TQClass_GraphicObjects* AElementList, int ALayer);

private:
    TQuarvoVYRALegend* FCurrentLegend = nullptr;
    TRect FLegendRect;
};

} // namespace quarvo
