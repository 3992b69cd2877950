/*
 * Gives symbols and charts their angle and cuts a circle into segments, either of equal size or
 * coloured along a gradient. The values live in numbered properties, and a default is set just
 * where a property was newly created, so stored values survive loading. An angle is the zero
 * position plus the value, with the sign of both decided by the stored direction and by whether a
 * circle chart is among the parents. The gradient is not stored: CalculateGradient has to run
 * after the stops or the segment count change.
 */
#include "logs/TQClass_AngleParam.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "primitives/QuarvoPalettes.h"

#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SimpleSegmentDef)
QUARVO_CLASS_IMPL(TQClass_ColoredSegmentDef)
QUARVO_CLASS_IMPL(TQClass_SegmentDef)
QUARVO_CLASS_IMPL(TQClass_AngleParam)
QUARVO_CLASS_IMPL(TQFrame_DataSeqAngleParam)

namespace {
constexpr quint16 DataSeqSerieClassID = 131;
} // namespace

void TQClass_SimpleSegmentDef::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetSegmentCount(8);
}

QString TQClass_SimpleSegmentDef::GetUserClassName() const {
    return GetText(8206);
}

void TQClass_ColoredSegmentDef::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetSegmentCount(15);
    if (InitQuarvoClass(TQClass_ColorPalette::Class(), 2, 1))
        if (TQClass_ColorPalette* colors = SourceColors()) {
            while (colors->Count() > 0) colors->FreeCollectionItem(colors->At(0));
            // the names spell the colour values with blue first
            colors->AddColor(QStringLiteral("0xFF0000"), TColor(0xFF0000));
            colors->AddColor(QStringLiteral("0x008000"), TColor(0x008000));
            colors->AddColor(QStringLiteral("0x00FFFF"), TColor(0x00FFFF));
            colors->AddColor(QStringLiteral("0x0000FF"), TColor(0x0000FF));
        }
}

TQClass_ColoredSegmentDef::~TQClass_ColoredSegmentDef() = default;

void TQClass_ColoredSegmentDef::InitRuntime() {
    inherited::InitRuntime();
    FNamedGradienColors = CreateRoot<TQClass_ColorPalette>();
    // Leaves the palette empty, so that GradienColors shows no colours until a gradient has been
    // calculated.
    FNamedGradienColors->FreeAll();
}

void TQClass_ColoredSegmentDef::CalculateGradient() {
    std::vector<TColor> stops;
    if (const TQClass_ColorPalette* colors = SourceColors())
        for (int i = 0; i < colors->Count(); ++i) stops.push_back(colors->GetColor(i));
    if (!FNamedGradienColors) FNamedGradienColors = CreateRoot<TQClass_ColorPalette>();
    // With the four default stops and 15 segments, each step is a fifth of the way between two
    // stops: colour 5 is pure green, colour 10 pure yellow, and colour 14 lies four fifths of the
    // way from yellow to red.
    FNamedGradienColors->AddGradientColors(stops, SegmentCount());
}

QString TQClass_ColoredSegmentDef::GetUserClassName() const {
    return GetText(8205);
}

TQClass_ColorPalette* TQClass_ColoredSegmentDef::SourceColors() const {
    return GetObjectAs<TQClass_ColorPalette>(2);
}

void TQClass_SegmentDef::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SimpleSegmentDef::Class(), 1);
    InitQuarvoClass(TQClass_ColoredSegmentDef::Class(), 2);
}

TQClass_SimpleSegmentDef* TQClass_SegmentDef::SimpleSegmentDef() const {
    return GetObjectAs<TQClass_SimpleSegmentDef>(1);
}

TQClass_ColoredSegmentDef* TQClass_SegmentDef::ColoredSegmentDef() const {
    return GetObjectAs<TQClass_ColoredSegmentDef>(2);
}

void TQClass_AngleParam::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetFormula(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetTitle(QString());
    InitQuarvoClass(TQClass_SegmentDef::Class(), 3, 0);
    // the class defaults, also for a stored parameter that lacks them; new drawing settings of a data sequence
    // set their own start (0 degrees, positive) when they create the parameter
    if (InitProperty<TQ_PropertyWord16>(4)) SetZeroPosition(270);
    if (InitProperty<TQ_PropertyByte>(5)) SetDirection(TRotationDir::rot_negativ);
}

void TQClass_AngleParam::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8647);
}

QString TQClass_AngleParam::GetUserClassName() const {
    return GetText(1202);
}

TQClass_SegmentDef* TQClass_AngleParam::SegmentDef() const {
    return GetObjectAs<TQClass_SegmentDef>(3);
}

TQ_QuarvoClass TQClass_AngleParam::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    return HasAsParent(DataSeqSerieClassID) ? TQFrame_DataSeqAngleParam::Class() : inherited::GetFrameClass(ReferenzType);
}

bool TQClass_AngleParam::IsCircleChart() const {
    return HasAsParent(CircleChartClassID);
}

namespace {
// A circle chart turns against the sense that symbols and rose charts turn in.
bool TurnsNegative(const TQClass_AngleParam& AParam) {
    // True in two of four cases: a circle chart that turns positively, and anything else that
    // turns negatively.
    return AParam.IsCircleChart() == (AParam.Direction() == TRotationDir::rot_positiv);
}
} // namespace

double TQClass_AngleParam::ZeroAngle() const {
    return TurnsNegative(*this) ? -double(ZeroPosition()) : double(ZeroPosition());
}

double TQClass_AngleParam::Angle(double AValue) const {
    // With the defaults (270, rot_negativ) a symbol shows the value 30 at -270 - 30 = -300
    // degrees, and a circle chart at 270 + 30 = 300. For the value 0 this equals ZeroAngle, so the
    // two have to change together.
    return TurnsNegative(*this) ? -double(ZeroPosition()) - AValue : double(ZeroPosition()) + AValue;
}

} // namespace quarvo
