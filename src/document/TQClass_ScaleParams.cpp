/*
 * Turns the stored scale, units and depth range into the numbers a drawing needs: depth per tenth
 * of a millimetre of paper, and range and break values in metres. AfterInitProperties folds a
 * legacy unit pair into ScaleFactor and ScaleBaseFactor, and the calculations read those two
 * without looking at the pair again. GraphicOutScale and RangeFinalTo both ask UseFactor, so they
 * agree on when the factor counts. ValueInMetres is the shared conversion for the range ends and
 * the page break.
 */
#include "document/TQClass_ScaleParams.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "runtime/Q3_TCConstants.h"
#include "tables/TQClass_QUnitSystem.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ScaleParamsAngle)
QUARVO_CLASS_IMPL(TQClass_ScaleParams)

namespace {

const QString MetreSymbol = QStringLiteral("m");
constexpr double CentimetresPerFoot = 30.48;
constexpr double InchesPerCentimetre = 0.393701;

} // namespace

const std::array<QString, 5>& ScaleUnitFactorNames() {
    static const std::array<QString, 5> names = {QStringLiteral("cm/cm"), QStringLiteral("cm/ft"),
                                                 QStringLiteral("in/ft"), QStringLiteral("m/ft"), QString()};
    return names;
}

const std::array<double, 4>& ScaleUnitCentimetres() {
    static const std::array<double, 4> centimetres = {1, 100, 2.54, CentimetresPerFoot};
    return centimetres;
}

bool IsUsableOutScale(double AOutScale) {
    return std::isfinite(AOutScale) && AOutScale > 0;
}

// ---- the inclination node ----

QString TQClass_ScaleParamsAngle::GetUserClassName() const {
    return GetText(5821);
}

void TQClass_ScaleParamsAngle::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

// ---- the scale ----

void TQClass_ScaleParams::InitProperties() {
    inherited::InitProperties();
    // A default is written where InitProperty answers true; the text properties 4 and 11 get none
    // here.
    if (InitProperty<TQ_PropertyWord32>(1)) SetScale(100);
    if (InitProperty<TQ_PropertyByte>(2)) SetAutoScale(true);
    if (InitProperty<TQ_PropertyByte>(3)) SetFitToPage(false);
    InitProperty<TQ_PropertyString>(4);
    if (InitProperty<TQ_PropertyReal>(5)) SetRangeFrom(0);
    if (InitProperty<TQ_PropertyReal>(6)) SetRangeTo(0);
    if (InitProperty<TQ_PropertyByte>(7)) SetAutoRange(true);
    if (InitProperty<TQ_PropertyByte>(8)) SetUserBreak(false);
    if (InitProperty<TQ_PropertyReal>(9)) SetUserBreakBy(0);
    if (InitProperty<TQ_PropertyByte>(10)) SetAutoBreak(false);
    InitProperty<TQ_PropertyString>(11);
    if (InitProperty<TQ_PropertyByte>(12)) SetUseAngleInGraphic(false);
    if (InitProperty<TQ_PropertyByte>(13)) SetAngleNullHorizontal(false);
    if (InitProperty<TQ_PropertyByte>(14)) SetStartOnDataSequence(false);
    if (InitProperty<TQ_PropertyByte>(15)) SetMoveNullBase(false);
    if (InitProperty<TQ_PropertyReal>(16)) SetScaleFactor(1);
    if (InitProperty<TQ_PropertyByte>(17)) SetScaleUnitFactor(TScaleUnitFactor::scuf_ignore);
    if (InitProperty<TQ_PropertyByte>(18)) SetScaleBaseFactor(TScaleUnit::su_cm);
    if (InitProperty<TQ_PropertyString>(19)) SetScalePaperUnitSymbol(QStringLiteral("cm"));
    if (InitProperty<TQ_PropertyString>(20)) SetScaleUnitSymbol(MetreSymbol);
}

void TQClass_ScaleParams::InitRuntime() {
    inherited::InitRuntime();
    AngleFactor = 0;
    MaxFrameDepth = 0;
    // The node belongs to the run-time state: it is made here and released in DoneRuntime before
    // the base class winds down.
    FAngleOptions = CreateRuntimeClass<TQClass_ScaleParamsAngle>();
}

void TQClass_ScaleParams::DoneRuntime() {
    FAngleOptions.reset();
    inherited::DoneRuntime();
}

void TQClass_ScaleParams::AfterInitProperties() {
    inherited::AfterInitProperties();
    ConvertLegacyUnitFactor();
}

// Multiplying by 30.48 restates a scale given per foot in centimetres. The pair in/ft with factor
// 1 becomes base unit inch and factor 30.48; at Scale 1, GraphicOutScale then gives 30.48 / 2.54 /
// 10000 = 0.0012, which is 1 inch of paper to 1 foot of depth.
void TQClass_ScaleParams::ConvertLegacyUnitFactor() {
    using enum TScaleUnitFactor;
    const TScaleUnitFactor pair = ScaleUnitFactor();
    if (pair == scuf_ignore) return;
    switch (pair) {
    case scuf_cmft:
        SetScaleFactor(ScaleFactor() * CentimetresPerFoot);
        break;
    case scuf_inft:
        SetScaleBaseFactor(TScaleUnit::su_in);
        SetScaleFactor(ScaleFactor() * CentimetresPerFoot);
        break;
    case scuf_mft:
        SetScaleBaseFactor(TScaleUnit::su_m);
        SetScaleFactor(ScaleFactor() * CentimetresPerFoot);
        break;
    default: // scuf_cmcm and ordinals past the table change neither
        break;
    }
    // Marking the pair as used up keeps a second call from multiplying the factor by 30.48 again.
    SetScaleUnitFactor(scuf_ignore);
    // The symbol follows the base unit settled by the first switch, so this one has to run after
    // it. A metre base gets an empty symbol, which GetGraphicOutScaleUCS treats like centimetres.
    switch (ScaleBaseFactor()) {
    case TScaleUnit::su_cm:
        SetScalePaperUnitSymbol(QStringLiteral("cm"));
        break;
    case TScaleUnit::su_in:
        SetScalePaperUnitSymbol(QStringLiteral("in"));
        break;
    default:
        SetScalePaperUnitSymbol(QString());
        break;
    }
}

void TQClass_ScaleParams::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // A source of another class, or none, leaves AngleFactor as it is. MaxFrameDepth is not
    // carried over.
    if (const auto* source = dynamic_cast<const TQClass_ScaleParams*>(Source)) AngleFactor = source->AngleFactor;
}

QString TQClass_ScaleParams::GetUserClassName() const {
    return GetText(1120);
}

void TQClass_ScaleParams::TreeViewUI_CreateChildNodes() {
    if (Compare_HasCompareInfo()) {
        inherited::TreeViewUI_CreateChildNodes();
        return;
    }
    if (FAngleOptions) TreeViewUI_AddChildClass(FAngleOptions.get());
}

bool TQClass_ScaleParams::UseFactor() const {
    // A factor of 1 would change nothing, and one of zero or below could not serve as the divisor
    // in RangeFinalTo.
    const double factor = ScaleFactor();
    return factor != 1 && factor > 0;
}

QString TQClass_ScaleParams::ScaleUnitFactorName() const {
    // The ordinal comes from a stored byte and may lie past the table, hence the check before
    // indexing.
    const auto index = static_cast<std::size_t>(ScaleUnitFactor());
    return index < ScaleUnitFactorNames().size() ? ScaleUnitFactorNames()[index] : QString();
}

QString TQClass_ScaleParams::ScaleBaseFactorName() const {
    const auto index = static_cast<std::size_t>(ScaleBaseFactor());
    return index < ScaleUnitNames().size() ? ScaleUnitNames()[index] : QString();
}

// At Scale 100 with a centimetre base and factor 1 the result is 100 / 1 / 10000 = 0.01: a tenth
// of a millimetre on paper stands for 0.01 metres of depth. With factor 2 it is 0.02.
double TQClass_ScaleParams::GraphicOutScale() const {
    const auto index = static_cast<std::size_t>(ScaleBaseFactor());
    const double centimetres = index < ScaleUnitCentimetres().size() ? ScaleUnitCentimetres()[index] : 1;
    const double scale = UseFactor() ? Scale() * ScaleFactor() : double(Scale());
    return scale / centimetres / 10000;
}

// At Scale 100, paper in cm and a depth unit of 0.3048 metres, the result is about 0.0328 units,
// the same 0.01 metres as above.
double TQClass_ScaleParams::GetGraphicOutScaleUCS(const QString& ADepthUnitSymbol) const {
    const double metres = MetresPerUnit(ADepthUnitSymbol);
    const double scale = ScalePaperUnitSymbol() == QLatin1String("in") ? Scale() * InchesPerCentimetre : Scale();
    return scale / metres / 10000;
}

double TQClass_ScaleParams::MetresPerUnit(const QString& AUnitSymbol) const {
    if (AUnitSymbol == MetreSymbol) return 1;
    double metres = 1;
    if (!QuarvoUnitSystem || !QuarvoUnitSystem->Convert(AUnitSymbol, MetreSymbol, 1, metres)) return 1;
    return metres;
}

double TQClass_ScaleParams::ValueInMetres(double AValue) const {
    const QString unit = ScaleUnitSymbol();
    if (unit == MetreSymbol || !QuarvoUnitSystem) return AValue;
    double metres = AValue;
    return QuarvoUnitSystem->Convert(unit, MetreSymbol, AValue, metres) ? metres : AValue;
}

double TQClass_ScaleParams::RangeFromInMetres() const {
    return ValueInMetres(RangeFrom());
}

double TQClass_ScaleParams::RangeToInMetres() const {
    return ValueInMetres(RangeTo());
}

double TQClass_ScaleParams::RangeFinalTo() const {
    const double to = RangeToInMetres();
    // A factor that enlarges the output scale shortens the range by the same ratio: a stored end
    // of 50 m with factor 2 becomes 25 m. The start of the range is not divided.
    return UseFactor() ? to / ScaleFactor() : to;
}

double TQClass_ScaleParams::GetUCSUserBreakBy(const QString&) const {
    return ValueInMetres(UserBreakBy());
}

} // namespace quarvo
