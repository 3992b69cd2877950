/*
 * Sets up the stored settings of a well column with their defaults and turns a borehole diameter
 * into a drawing width. The root creates its five child objects by property number, and its
 * getters fetch them by the same numbers. The width comes from one static function that is fed
 * either with the current properties or with the values kept by SaveParams. SaveParams therefore
 * has to run before the properties change, otherwise the previous and the current width come out
 * the same.
 */
#include "logs/TQClass_WellParams.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "logs/TQClass_SampleParams.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "tables/TQClass_QUnitSystem.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_WellHorScale)
QUARVO_CLASS_IMPL(TQClass_WellSourceOptions)
QUARVO_CLASS_IMPL(TQClass_Well)

namespace {

// Accepts a null child, so InitHelp can pass the result of a getter without testing it first.
void SetChildHelp(TQ_Quarvo* AChild, int AHelpID) {
    if (AChild) AChild->SetHelpClassID(AHelpID);
}

} // namespace

// ---- horizontal scale ----

void TQClass_WellHorScale::InitProperties() {
    inherited::InitProperties();
    // A default is assigned only when InitProperty returns true. Property 4 has no assignment
    // because its default is 0.
    if (InitProperty<TQ_PropertyWord16>(1)) SetScale(10);
    if (InitProperty<TQ_PropertyByte>(2)) SetUseConstantWide(false);
    if (InitProperty<TQ_PropertyWord16>(3)) SetConstantWide(100);
    InitProperty<TQ_PropertyInt16>(4);
    if (InitProperty<TQ_PropertyInt16>(5)) SetLastGraphicWidth(-1);
    if (InitProperty<TQ_PropertyByte>(6)) SetUseCenterAxis(false);
}

void TQClass_WellHorScale::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1335);
}

QString TQClass_WellHorScale::GetUserClassName() const {
    return GetText(3239);
}

double TQClass_WellHorScale::GetBlFactor() const {
    // A widening of 20 gives 1.2, -25 gives 0.75, and -100 or less gives 0.
    return std::max(0.0, BoreHolePercent() / 100.0 + 1);
}

double TQClass_WellHorScale::GetOutHorScaleUCS(const QString& AWidthUnit) const {
    if (Scale() == 0) throw EInvalidOp();
    // A scale of 25 gives 2.5 mm for one page unit.
    double value = Scale() / 10.0;
    if (AWidthUnit != QLatin1String("mm") && QuarvoUnitSystem)
        QuarvoUnitSystem->Convert(QStringLiteral("mm"), AWidthUnit, value, value);
    return value;
}

int TQClass_WellHorScale::DrawingWidth(int D, quint16 AScale, bool AUseConstantWide, quint16 AConstantWide,
                                       qint16 APercent) {
    // The constant width is tested first, so it holds even with a scale of 0 and ignores diameter
    // and percentage. The next test keeps a scale of 0 out of the division below.
    if (AUseConstantWide) return AConstantWide;
    if (AScale == 0) return 10;
    const double factor = std::max(0.0, APercent / 100.0 + 1);
    // A diameter of 300 at scale 10 with 20 per cent gives 300 * 1.2 / 1 = 360. In the default
    // rounding mode a half goes to the even number: 5 at scale 20 is 2.5 and gives 2.
    return int(std::nearbyint(D * factor / (AScale / 10.0)));
}

int TQClass_WellHorScale::CalculateCurrentWidth(int D) const {
    return DrawingWidth(D, Scale(), UseConstantWide(), ConstantWide(), BoreHolePercent());
}

int TQClass_WellHorScale::CalculatePreviousWidth(int D) const {
    // Before the first SaveParams the kept values are 0 and false, so the result is 10 for any
    // diameter.
    return DrawingWidth(D, FOldScale, FOldUseConstantWide, FOldConstantWide, FOldBoreHolePercent);
}

void TQClass_WellHorScale::SaveParams() {
    FOldScale = Scale();
    FOldUseConstantWide = UseConstantWide();
    FOldConstantWide = ConstantWide();
    FOldBoreHolePercent = BoreHolePercent();
}

// With the default settings this is true until SaveParams has run once, because the kept scale
// starts at 0 and not at 10.
bool TQClass_WellHorScale::ParamsChanged() const {
    return FOldScale != Scale() || FOldUseConstantWide != UseConstantWide() || FOldConstantWide != ConstantWide() ||
           FOldBoreHolePercent != BoreHolePercent();
}

// ---- data source ----

void TQClass_WellSourceOptions::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyWord16>(2)) SetMFrameObjIndex(1);
    if (InitProperty<TQ_PropertyInt32>(3)) SetWellSource_Intv(AutomaticVersion);
}

qint32 TQClass_WellSourceOptions::DrawnVersion(const TQClass_QuarvoObject& AObject) const {
    // A number of 0 or more is returned without asking the object whether it has that version;
    // only a negative one leads to the search by name.
    const qint32 version = WellSource_Intv();
    return version >= 0 ? version : AObject.WELL_GetVersionByName(WellSource_VersionName());
}

void TQClass_WellSourceOptions::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1337);
}

QString TQClass_WellSourceOptions::GetUserClassName() const {
    return GetText(3141);
}

// ---- the root ----

void TQClass_Well::InitProperties() {
    inherited::InitProperties();
    // The numbers must match those in the getters below.
    InitQuarvoClass(TQClass_WellHorScale::Class(), 2);
    InitQuarvoClass(TQClass_WellSourceOptions::Class(), 3);
    InitQuarvoClass(TQClass_WellGraphicOptions::Class(), 4);
    InitQuarvoClass(TQClass_WellText::Class(), 5);
    InitQuarvoClass(TQClass_Piezometers::Class(), 6);
}

void TQClass_Well::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1330);
    // The horizontal scale and the data source set their help numbers in their own InitHelp; the
    // numbers for the graphic options, texts and piezometers of a well are assigned from here.
    if (TQClass_WellGraphicOptions* graphic = WellGraphicOptions()) {
        graphic->SetHelpClassID(1338);
        SetChildHelp(graphic->Lines(), 1343);
    }
    if (TQClass_WellText* text = WellText()) {
        text->SetHelpClassID(1341);
        SetChildHelp(text->Schriftart(), 1341);
        SetChildHelp(text->TextBorehole(), 1345);
        SetChildHelp(text->TextBackfill(), 1351);
        SetChildHelp(text->TextWellDesign(), 1352);
        SetChildHelp(text->TextSpecial(), 1353);
        SetChildHelp(text->TextFilter(), 1354);
        SetChildHelp(text->TextTicks(), 1355);
    }
    SetChildHelp(Piezometers(), 1357);
}

QString TQClass_Well::GetUserClassName() const {
    return GetText(2494);
}

void TQClass_Well::TreeViewUI_CreateChildNodes() {
    if (TQ_Quarvo* scale = FrameScaleNode(*this, 1333)) TreeViewUI_AddChildClass(scale);
    TreeViewUI_AddChildClass(WellHorScale());
    TreeViewUI_AddChildClass(WellSourceOptions());
    TreeViewUI_AddChildClass(WellGraphicOptions());
    TreeViewUI_AddChildClass(WellText());
    TreeViewUI_AddChildClass(Piezometers());
}

TQClass_WellHorScale* TQClass_Well::WellHorScale() const {
    return GetObjectAs<TQClass_WellHorScale>(2);
}

TQClass_WellSourceOptions* TQClass_Well::WellSourceOptions() const {
    return GetObjectAs<TQClass_WellSourceOptions>(3);
}

TQClass_WellGraphicOptions* TQClass_Well::WellGraphicOptions() const {
    return GetObjectAs<TQClass_WellGraphicOptions>(4);
}

TQClass_WellText* TQClass_Well::WellText() const {
    return GetObjectAs<TQClass_WellText>(5);
}

TQClass_Piezometers* TQClass_Well::Piezometers() const {
    return GetObjectAs<TQClass_Piezometers>(6);
}

// Uses the graphic options without a null test, so InitProperties must have created property 4
// before.
void TQClass_Well::LoadSgnSymTabs() {
    LoadStandardSignAndSymbolLibs(WellGraphicOptions()->WellTRC());
}

} // namespace quarvo
