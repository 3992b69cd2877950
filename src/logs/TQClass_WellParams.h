// The settings of a well-construction column (classes 263, 265, 266): the root TQClass_Well, property 2 of the well
// element, with the horizontal scale, the data source, and the graphic options, texts and piezometers of the
// objects level (classes 267, 270, 272). Depth runs at the enclosing frame's vertical scale; across, diameters are
// drawn at the horizontal scale here.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Piezometers;
class TQClass_QuarvoObject;
class TQClass_WellGraphicOptions;
class TQClass_WellText;

// Class 265, the horizontal scale. 1 Scale (word16, 10: diameters at 1:Scale), 2 UseConstantWide (false), 3
// ConstantWide (word16, 100 page units), 4 BoreHolePercent (int16, 0: widening in per cent), 5 LastGraphicWidth
// (int16, -1: none yet), 6 UseCenterAxis (false). Node text 3239 "Horizontal scale" (image 80), change 212.
class TQClass_WellHorScale : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WellHorScale, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 80; }
    quint16 GetClassChangeMsg() const override { return 212; }

    quint16 Scale() const { return GetPVWord16(1); }
    void SetScale(quint16 Value) { SetPVWord16(1, Value); }
    bool UseConstantWide() const { return GetPVBoolean(2); }
    void SetUseConstantWide(bool Value) { SetPVBoolean(2, Value); }
    quint16 ConstantWide() const { return GetPVWord16(3); }
    void SetConstantWide(quint16 Value) { SetPVWord16(3, Value); }
    qint16 BoreHolePercent() const { return GetPVInt16(4); }
    void SetBoreHolePercent(qint16 Value) { SetPVInt16(4, Value); }
    qint16 LastGraphicWidth() const { return GetPVInt16(5); }
    void SetLastGraphicWidth(qint16 Value) { SetPVInt16(5, Value); }
    bool UseCenterAxis() const { return GetPVBoolean(6); }
    void SetUseCenterAxis(bool Value) { SetPVBoolean(6, Value); }

    // BoreHolePercent / 100 + 1, never below 0 (a widening below -100 % would turn the widths over).
    double GetBlFactor() const;
    // The diameter that one page unit stands for, in AWidthUnit: Scale / 10 mm, converted by the global unit system
    // unless the unit is "mm". Raises EInvalidOp for a scale of 0, which has no such length.
    double GetOutHorScaleUCS(const QString& AWidthUnit) const;
    // The drawing width in page units for the largest diameter D (width units): ConstantWide with a constant width,
    // else 10 for Scale 0, else Round(D * GetBlFactor() / (Scale / 10)).
    int CalculateCurrentWidth(int D) const;
    // The same from the values before the last change.
    int CalculatePreviousWidth(int D) const;
    // The four values become the previous ones.
    void SaveParams();
    // Any of the four values differs from its previous one.
    bool ParamsChanged() const;

    // The values before the last change (not stored).
    quint16 FOldScale = 0;
    bool FOldUseConstantWide = false;
    quint16 FOldConstantWide = 0;
    qint16 FOldBoreHolePercent = 0;

    static int DrawingWidth(int D, quint16 AScale, bool AUseConstantWide, quint16 AConstantWide, qint16 APercent);
};

// Class 266, the data source. 1 WellSource_VersionName (descriptor of the well-design version), 2 MFrameObjIndex
// (word16, 1), 3 WellSource_Intv (int32: the version number where the object type keeps versions). A new data
// source takes the automatic choice (-1, no name): the drawing shows the version that its name gives, else the
// object's first version, as GetWellVersionName names it. A stored number, 0 included, loads and is used as stored.
// Node text 3141 "Data source" (image 25), change 203.
class TQClass_WellSourceOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WellSourceOptions, TQ_Quarvo)
public:
    // The version number of the automatic choice.
    static constexpr qint32 AutomaticVersion = -1;

    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 203; }

    QString WellSource_VersionName() const { return GetPVString(1); }
    void SetWellSource_VersionName(const QString& Value) { SetPVString(1, Value); }
    quint16 MFrameObjIndex() const { return GetPVWord16(2); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(2, Value); }
    qint32 WellSource_Intv() const { return GetPVInt32(3); }
    void SetWellSource_Intv(qint32 Value) { SetPVInt32(3, Value); }
    // The version drawn of an object with well-design versions: WellSource_Intv, or for the automatic choice (any
    // number below 0) the version named by WellSource_VersionName, else the first version; -1 when the object has
    // none.
    qint32 DrawnVersion(const TQClass_QuarvoObject& AObject) const;
};

// Class 263 (no property 1). 2 WellHorScale, 3 WellSourceOptions, 4 WellGraphicOptions (267), 5 WellText (270), 6
// Piezometers (272). Node text 2494 "Properties" (image 33), change 203.
class TQClass_Well : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Well, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Inside a graphic document first the frame's vertical scale (help 1333), then the five children.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_WellHorScale* WellHorScale() const;
    TQClass_WellSourceOptions* WellSourceOptions() const;
    TQClass_WellGraphicOptions* WellGraphicOptions() const;
    TQClass_WellText* WellText() const;
    TQClass_Piezometers* Piezometers() const;

    // The sign library and then the symbol library of the standard in WellTRC; errors are swallowed.
    void LoadSgnSymTabs();
};

} // namespace quarvo
