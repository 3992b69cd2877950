// The scale bar of a map layout (class 957) and its look: the parameters (963) with the bar (965), its text (966)
// and the fills of the first and second segments. The bar adds its drawing elements (rectangles and a label) to an
// element list through the graphic document found on its parent chain; without that document it adds nothing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Alignment.h"

namespace quarvo {

class TQClass_Font;
class TQClass_GraphicObjects;
class TQClass_SignOutLine;

// 1 Dividers (the bar has Dividers + 1 segments), 2 MapUnits, 3 Alignment.
class TQClass_ScaleBar : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ScaleBar, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 965;
    void InitProperties() override;
    void InitHelp() override;
    // Text 1117 "View".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 55; }

    quint8 Dividers() const { return GetPVByte(1); }
    void SetDividers(quint8 AValue) { SetPVByte(1, AValue); }
    QString MapUnits() const { return GetPVString(2); }
    TAlignment Alignment() const { return TAlignment(GetPVByte(3)); }
    void SetAlignment(TAlignment AValue) { SetPVByte(3, quint8(AValue)); }
};

// 1 Font.
class TQClass_ScaleBarText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ScaleBarText, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 966;
    void InitProperties() override;
    void InitHelp() override;
    // Text 1118 "Text".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint16 GetClassChangeMsg() const override { return 202; }
    TQClass_Font* Font() const;
};

// 1 ScaleBar, 2 ScaleBarText, 3 FirstBar, 4 SecondBar. New bars are solid black and solid white, both with a black
// outline; loaded ones keep their values.
class TQClass_ScaleBarParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ScaleBarParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 963;
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // Text 2494 "Properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_ScaleBar* ScaleBar() const;
    TQClass_ScaleBarText* ScaleBarText() const;
    TQClass_SignOutLine* FirstBar() const;
    TQClass_SignOutLine* SecondBar() const;

private:
    bool FNewFirstBar = false;
    bool FNewSecondBar = false;
};

// 1 DrawScaleBar, 2 X1, 3 Y1, 4 ScaleBarHeight, 5 ScaleBarParams, 6 ScaleBarWidthPercent.
class TQClass_VYRA_MapScaleBar : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapScaleBar, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 957;
    void InitProperties() override;
    void InitHelp() override;
    // Text 8144 "Scalebar".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 6; }
    // The four children of the parameters: bar, text, first bar, second bar.
    void TreeViewUI_CreateChildNodes() override;

    bool DrawScaleBar() const { return GetPVBoolean(1); }
    void SetDrawScaleBar(bool AValue) { SetPVBoolean(1, AValue); }
    qint16 X1() const { return GetPVInt16(2); }
    void SetX1(qint16 AValue) { SetPVInt16(2, AValue); }
    qint16 Y1() const { return GetPVInt16(3); }
    void SetY1(qint16 AValue) { SetPVInt16(3, AValue); }
    qint16 ScaleBarHeight() const { return GetPVInt16(4); }
    void SetScaleBarHeight(qint16 AValue) { SetPVInt16(4, AValue); }
    TQClass_ScaleBarParams* ScaleBarParams() const;
    qint16 ScaleBarWidthPercent() const { return GetPVInt16(6); }
    void SetScaleBarWidthPercent(qint16 AValue) { SetPVInt16(6, AValue); }

    // The round length of the bar in map units for the wanted length L and n segments: L / n with every digit after
    // the first non-zero one set to 0 (up to an exponent), times n. 0 for n or L of 0.
    static double RoundBarLength(double AWantedLength, int ASegments);
    // Dividers + 1 rectangles alternating first and second bar from X1 (to the right when left-aligned, to the left
    // when right-aligned, centred on X1 when centred) and the label below the bar's middle. Map units per
    // page unit are (VEXMax - VEXMin) / AScreenMapWidth; the wanted length is AScreenScaleWidth page units. Nothing
    // for a map width of 0 or a length that rounds to no segment width.
    void GetElementList(TQClass_GraphicObjects* AElementList, int ALayer, double VEXMin, double VEXMax,
                        int AScreenMapWidth, int AScreenScaleWidth, const QString& AMapUnits);
};

} // namespace quarvo
