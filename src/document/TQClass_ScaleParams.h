// The vertical scale of an object frame: the drawing scale 1:n with its paper and depth units, the depth range, the
// page break, the automatic scale, the datum-line options and the handling of an inclined borehole. Every depth
// element of the frame turns depths into page positions with the output scales below (depth units per tenth of a
// millimetre of paper).
//
// Nothing here raises. A depth unit that the program's unit system cannot convert (or no unit system at all) leaves
// the range and break values unconverted and gives 1 metre per unit. A scale of 0 gives an output scale of 0: a
// caller that divides by an output scale checks it first (IsUsableOutScale).
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <array>

namespace quarvo {

// The legacy unit pair of older layouts, converted once on load (TQClass_ScaleParams::AfterInitProperties).
enum class TScaleUnitFactor : quint8 { scuf_cmcm, scuf_cmft, scuf_inft, scuf_mft, scuf_ignore };
QUARVO_ENUM_RANGE(TScaleUnitFactor, scuf_cmcm, scuf_ignore)

// "cm/cm", "cm/ft", "in/ft", "m/ft" and the empty name of scuf_ignore, indexed by TScaleUnitFactor.
const std::array<QString, 5>& ScaleUnitFactorNames();
// Centimetres per unit, indexed by TScaleUnit: 1, 100, 2.54, 30.48.
const std::array<double, 4>& ScaleUnitCentimetres();

// An output scale by which a depth may be divided: above 0 and finite. Any other value means "no scale".
bool IsUsableOutScale(double AOutScale);

// Class 999: the tree node of the inclination page (properties 11 to 13 of its parent scale). It has no
// properties and offers no clipboard.
class TQClass_ScaleParamsAngle : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ScaleParamsAngle, TQ_Quarvo)
public:
    // Text 5821 "Inclination".
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 207; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
};

// Class 108. 1 Scale (32-bit, 100), 2 AutoScale (true), 3 FitToPage, 4 ScaleField (text), 5 RangeFrom, 6 RangeTo
// (reals, 0), 7 AutoRange (true), 8 UserBreak, 9 UserBreakBy (real, 0), 10 AutoBreak, 11 AngleField (text),
// 12 UseAngleInGraphic, 13 AngleNullHorizontal, 14 StartOnDataSequence, 15 MoveNullBase, 16 ScaleFactor (real, 1),
// 17 ScaleUnitFactor (scuf_ignore), 18 ScaleBaseFactor (su_cm), 19 ScalePaperUnitSymbol ("cm"),
// 20 ScaleUnitSymbol ("m"). Booleans (false unless given) and enumerations are byte properties.
class TQClass_ScaleParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ScaleParams, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Converts the legacy unit pair of an older layout (see ConvertLegacyUnitFactor).
    void AfterInitProperties() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Text 1120 "Scale".
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 206; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // AngleOptions as the only child node, except while the object carries comparison information.
    void TreeViewUI_CreateChildNodes() override;

    quint32 Scale() const { return GetPVWord32(1); }
    void SetScale(quint32 Value) { SetPVWord32(1, Value); }
    bool AutoScale() const { return GetPVBoolean(2); }
    void SetAutoScale(bool Value) { SetPVBoolean(2, Value); }
    bool FitToPage() const { return GetPVBoolean(3); }
    void SetFitToPage(bool Value) { SetPVBoolean(3, Value); }
    QString ScaleField() const { return GetPVString(4); }
    void SetScaleField(const QString& Value) { SetPVString(4, Value); }
    double RangeFrom() const { return GetPVReal(5); }
    void SetRangeFrom(double Value) { SetPVReal(5, Value); }
    double RangeTo() const { return GetPVReal(6); }
    void SetRangeTo(double Value) { SetPVReal(6, Value); }
    bool AutoRange() const { return GetPVBoolean(7); }
    void SetAutoRange(bool Value) { SetPVBoolean(7, Value); }
    bool UserBreak() const { return GetPVBoolean(8); }
    void SetUserBreak(bool Value) { SetPVBoolean(8, Value); }
    double UserBreakBy() const { return GetPVReal(9); }
    void SetUserBreakBy(double Value) { SetPVReal(9, Value); }
    bool AutoBreak() const { return GetPVBoolean(10); }
    void SetAutoBreak(bool Value) { SetPVBoolean(10, Value); }
    QString AngleField() const { return GetPVString(11); }
    void SetAngleField(const QString& Value) { SetPVString(11, Value); }
    bool UseAngleInGraphic() const { return GetPVBoolean(12); }
    void SetUseAngleInGraphic(bool Value) { SetPVBoolean(12, Value); }
    bool AngleNullHorizontal() const { return GetPVBoolean(13); }
    void SetAngleNullHorizontal(bool Value) { SetPVBoolean(13, Value); }
    bool StartOnDataSequence() const { return GetPVBoolean(14); }
    void SetStartOnDataSequence(bool Value) { SetPVBoolean(14, Value); }
    bool MoveNullBase() const { return GetPVBoolean(15); }
    void SetMoveNullBase(bool Value) { SetPVBoolean(15, Value); }
    double ScaleFactor() const { return GetPVReal(16); }
    void SetScaleFactor(double Value) { SetPVReal(16, Value); }
    TScaleUnitFactor ScaleUnitFactor() const { return static_cast<TScaleUnitFactor>(GetPVByte(17)); }
    void SetScaleUnitFactor(TScaleUnitFactor Value) { SetPVByte(17, static_cast<quint8>(Value)); }
    TScaleUnit ScaleBaseFactor() const { return static_cast<TScaleUnit>(GetPVByte(18)); }
    void SetScaleBaseFactor(TScaleUnit Value) { SetPVByte(18, static_cast<quint8>(Value)); }
    QString ScalePaperUnitSymbol() const { return GetPVString(19); }
    void SetScalePaperUnitSymbol(const QString& Value) { SetPVString(19, Value); }
    QString ScaleUnitSymbol() const { return GetPVString(20); }
    void SetScaleUnitSymbol(const QString& Value) { SetPVString(20, Value); }

    // ScaleFactor ≠ 1 and ScaleFactor > 0, by exact comparisons (NaN gives false).
    bool UseFactor() const;
    // The name of ScaleUnitFactor; empty for an ordinal past the table.
    QString ScaleUnitFactorName() const;
    // The unit symbol of ScaleBaseFactor; empty for an ordinal past the table.
    QString ScaleBaseFactorName() const;
    // Scale (× ScaleFactor when UseFactor) / centimetres per ScaleBaseFactor / 10000 (1 cm for an unknown ordinal).
    double GraphicOutScale() const;
    // Depth units of the symbol per tenth of a millimetre: Scale / MetresPerUnit / 10000, × 0.393701 when the paper
    // symbol is exactly "in". ScaleFactor and ScaleBaseFactor are not used.
    double GetGraphicOutScaleUCS(const QString& ADepthUnitSymbol) const;
    // Metres per unit of the symbol: 1 for "m", else 1 converted to "m" by the unit system; 1 when it cannot.
    double MetresPerUnit(const QString& AUnitSymbol) const;
    // RangeFrom and RangeTo from ScaleUnitSymbol in metres (unconverted when the unit system cannot convert).
    double RangeFromInMetres() const;
    double RangeToInMetres() const;
    double RangeFinalFrom() const { return RangeFromInMetres(); }
    // RangeToInMetres, divided by ScaleFactor when UseFactor.
    double RangeFinalTo() const;
    // UserBreakBy from ScaleUnitSymbol in metres; the argument does not change the result.
    double GetUCSUserBreakBy(const QString& ADepthUnitSymbol) const;

    // The inclination page's node (run-time, not stored).
    TQClass_ScaleParamsAngle* AngleOptions() const { return FAngleOptions.get(); }
    // The factor by which the inclination shortens vertical depth, set by the enclosing frame.
    double AngleFactor = 0;
    // The depth the frame's data reaches.
    double MaxFrameDepth = 0;

private:
    // The stored value converted from ScaleUnitSymbol to metres, unconverted when that is not possible.
    double ValueInMetres(double AValue) const;
    // The legacy pair in its order: the factor × 30.48 for the feet pairs, the paper unit of "in/ft" and "m/ft",
    // then scuf_ignore and the paper symbol of ScaleBaseFactor.
    void ConvertLegacyUnitFactor();

    std::unique_ptr<TQClass_ScaleParamsAngle> FAngleOptions;
};

} // namespace quarvo
