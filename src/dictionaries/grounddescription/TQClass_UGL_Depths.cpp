// The depth side of the ground description (TQClass_UGL_ObjectGroundDescription.h): the depths that are not stored,
// look-ups by depth, the conversion of depths between the stored basic unit and the unit system a borehole is shown
// in, the display texts that carry depths, and the validity rules of boreholes, layers, sub-layers and ground types.
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/Format.h"
#include "tables/QuarvoUnitAlgebra.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo {

namespace {

// Every unit symbol, decimal count and conversion below that asks a field definition passes this
// same unit type. Showing a depth and reading it back have to agree on it, otherwise
// DepthValueFromView would no longer undo DepthValueToView.
constexpr auto SystemUnit = TFieldUnitType::FieldUnitSystemUnit;

// The pair is replaced before the single carriage return. In the other order "a\r\nb" would lose
// its \r first and keep the line feed, whereas now it becomes "a b" with one space.
QString WithoutLineBreaks(QString AText) {
    AText.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    AText.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return AText;
}

// The two-part message of a user-written description whose layer data changed since.
QString UserDescriptionMessage() {
    return Format(GetText(5889), {GetText(5844)}) + QStringLiteral("\r\n\r\n") + Format(GetText(5894), {GetText(5893)});
}

// Stores the message and returns false, so a failed check can end in one return statement. The
// callers stop at the first failure, so ErrorMessage names that one; a successful check leaves it
// untouched.
bool Fail(TTQ_ValidInfo& ValidInfo, const QString& AMessage) {
    ValidInfo.ErrorMessage = AMessage;
    return false;
}

// Falls back to the unchanged value when there is no unit catalogue, a unit name is empty, both
// names are equal or the catalogue cannot convert the pair. Callers get no sign of this, so an
// unknown unit shows up as an unconverted number.
double ConvertBetweenUnits(const QString& ASource, const QString& ATarget, double AValue) {
    double result = AValue;
    if (QuarvoUnitSystem && !ASource.isEmpty() && !ATarget.isEmpty() && ASource != ATarget &&
        QuarvoUnitSystem->Convert(ASource, ATarget, AValue, result))
        return result;
    return AValue;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Derived depths

double TQClass_UGL_Layer::Top() const {
    // A layer stores only its bottom. Its top is the bottom of the layer before it, so with
    // bottoms 2.0 and 5.0 the second layer runs from 2.0 to 5.0. Changing one bottom therefore
    // moves the top of the next layer too.
    const TQClass_UGL_Layer* previous = GetPreviousLayer();
    return previous ? previous->Bottom() : 0.0;
}

// Layers of a sample count their depths from the top of the sample. Adding SampleTop gives the
// depth in the borehole: a layer top of 0.2 in a sample starting at 3.0 lies at 3.2. Outside a
// sample the plain depth is returned.
double TQClass_UGL_Layer::TopSampleLayer() const {
    const TQClass_UGL_Sample* sample = ParentSample();
    return sample ? sample->SampleTop + Top() : Top();
}

double TQClass_UGL_Layer::BottomSampleLayer() const {
    const TQClass_UGL_Sample* sample = ParentSample();
    return sample ? sample->SampleTop + Bottom() : Bottom();
}

// A sub-layer may leave its top or bottom open. An open end takes the border of the parent layer,
// and 0.0 if there is no parent layer.
double TQClass_UGL_SubLayer::TopCalculated() const {
    if (TopDefined()) return Top();
    const TQClass_UGL_Layer* layer = ParentLayer();
    return layer ? layer->Top() : 0.0;
}

double TQClass_UGL_SubLayer::BottomCalculated() const {
    if (BottomDefined() || AtDefined()) return Bottom();
    const TQClass_UGL_Layer* layer = ParentLayer();
    return layer ? layer->Bottom() : 0.0;
}

double TQClass_UGL_SubLayer::RemarkDepth() const {
    if (TopDefined() && BottomDefined()) return TopCalculated() + (BottomCalculated() - TopCalculated()) / 2;
    if (!TopDefined() && !BottomDefined()) return TopCalculated();
    const double value = TopDefined() ? Top() : Bottom();
    const TQClass_UGL_Layer* layer = ParentLayer();
    // A depth exactly on the layer's bottom is also the top of the next layer. Moving it up by
    // 0.001, for example from 4.0 to 3.999, keeps the remark inside its own layer.
    return layer && CompareFloatNaN(value, layer->Bottom(), 0) == 0 ? value - 0.001 : value;
}

// Takes the bottom of the last layer and does not search for the largest, so it relies on the
// layers being kept in order of depth. Without layers the result is 0.0.
double TQClass_UGL_LayerData::MaxDepth() const {
    const int count = LayerCount();
    return count > 0 && Layer(count - 1) ? Layer(count - 1)->Bottom() : 0.0;
}

// The top border is excluded and the bottom border included, so a depth on a border belongs to the
// upper layer. With layers 0 to 2 and 2 to 5, depth 2 finds the first and 2.1 the second. Below
// the last bottom the result is null.
TQClass_UGL_Layer* TQClass_UGL_LayerData::FindMainLayerByDepth(double ADepth) const {
    for (int i = 0; i < LayerCount(); ++i) {
        TQClass_UGL_Layer* layer = Layer(i);
        if (!layer) continue;
        const double top = layer->Top();
        // Because the top is excluded, depth 0 would match no layer. This case assigns it to the
        // layer that starts at 0.
        if (CompareFloatNaN(ADepth, 0, 0) == 0 && CompareFloatNaN(top, 0, 0) == 0) return layer;
        if (CompareFloatNaN(top, ADepth, 0) < 0 && CompareFloatNaN(ADepth, layer->Bottom(), 0) <= 0) return layer;
    }
    return nullptr;
}

// Appends one record per matching layer and keeps the records already in the table, so a caller
// can collect several ground units in one table. The table needs its first three columns for top,
// bottom and ground unit; the depths go in as stored, without conversion to the shown unit system.
bool TQClass_UGL_LayerData::FindAllLayerByGroundUnitName(const QString& AGroundUnit, TQClass_Table& ADepthTab) const {
    bool found = false;
    for (int i = 0; i < LayerCount(); ++i) {
        const TQClass_UGL_Layer* layer = Layer(i);
        if (!layer || layer->GroundUnit() != AGroundUnit) continue;
        TQClass_Record* record = ADepthTab.TableData()->AppendRecord();
        record->SetValue(0, FloatToStrPoint(layer->Top()));
        record->SetValue(1, FloatToStrPoint(layer->Bottom()));
        record->SetValue(2, AGroundUnit);
        found = true;
    }
    return found;
}

bool TQClass_UGL_Layer::CheckInsertToGraphic(bool AutoRange, double RangeTop, double RangeBottom, double& NewTop,
                                            double& NewBottom) const {
    // With AutoRange the whole layer is taken and RangeTop and RangeBottom are ignored. Otherwise
    // the result tells whether the layer meets the range, and NewTop and NewBottom are filled by
    // the intersection.
    if (AutoRange) {
        NewTop = Top();
        NewBottom = Bottom();
        return true;
    }
    return IntersectRanges(Top(), Bottom(), RangeTop, RangeBottom, NewTop, NewBottom);
}

// ---------------------------------------------------------------------------------------------------------------
// Units

const TQClass_FieldDef* TQClass_UGL_Borehole::DepthFieldDef(bool IsSampleDescription) const {
    // The field definition supplies unit, symbol and decimals for the methods below. A borehole
    // that does not belong to a table has none, and each caller then has its own fallback: metres,
    // two decimals or the value as it is.
    const auto* table = GetParentClass<TQClass_Table>();
    if (!table) return nullptr;
    const QString name = IsSampleDescription ? QStringLiteral("SMPLENGTH") : QStringLiteral("DEPTHTO");
    // The structure from the core definitions is preferred; the structure of the table itself is
    // used only when no core structure is found.
    const TQClass_TableStructure* structure =
        QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(table->TableDescriptor())
                                    : nullptr;
    if (!structure) structure = table->TableStructure();
    return structure && structure->GetFieldDefs() ? structure->GetFieldDefs()->FindFieldDef(name) : nullptr;
}

QString TQClass_UGL_Borehole::UnitSystemSymbol(bool IsSampleDescription, int TranslateTRC) const {
    // The depth field is looked up even for a sample, because without it the answer is "m" in both
    // cases. If only the sample length field is missing, the symbol of the depth field is used.
    const TQClass_FieldDef* depth = DepthFieldDef(false);
    if (!depth) return QStringLiteral("m");
    const TQClass_FieldDef* field = depth;
    if (IsSampleDescription)
        if (const TQClass_FieldDef* length = DepthFieldDef(true)) field = length;
    // A TranslateTRC of -1 means no particular translation and keeps the automatic language. The
    // display texts pass -1, while the XML document passes the language of its style sheet.
    TResourceLanguage language = TResourceLanguage::gstr_automatic;
    if (TranslateTRC != -1 && GlobalTranslationTypes)
        language = GlobalTranslationTypes->GetTranslationTypeResourceLanguage(quint16(TranslateTRC));
    return field->GetFieldUnitSymbol(SystemUnit, FCurrentUnitSystem, TBuildLocalizeStringType::BuildLocalizeLanguageString,
                                     language);
}

// Value is expected in the basic unit of the depth field, also for a sample, whose length field
// may have a different basic unit. If depths are kept in m and lengths in cm, 0.5 first becomes 50
// and is then converted from the length field's basic unit to the shown one.
double TQClass_UGL_Borehole::DepthValueToView(double Value, bool IsSampleDescription) const {
    const TQClass_FieldDef* depth = DepthFieldDef(false);
    if (!depth) return Value;
    if (!IsSampleDescription) return depth->UnitConvertFromBasic(Value, SystemUnit, FCurrentUnitSystem);
    const TQClass_FieldDef* length = DepthFieldDef(true);
    if (!length) return Value;
    const double inLengthUnit = ConvertBetweenUnits(depth->Field_Unit(), length->Field_Unit(), Value);
    return length->UnitConvertFromBasic(inLengthUnit, SystemUnit, FCurrentUnitSystem);
}

// The way back from DepthValueToView. The result is in the basic unit of the depth field in both
// cases, so a sample length goes straight from its shown unit to that unit without a stop at the
// length field's own basic unit.
double TQClass_UGL_Borehole::DepthValueFromView(double Value, bool IsSampleDescription) const {
    const TQClass_FieldDef* depth = DepthFieldDef(false);
    if (!depth) return Value;
    if (!IsSampleDescription) return depth->UnitConvertToBasic(Value, SystemUnit, FCurrentUnitSystem);
    const TQClass_FieldDef* length = DepthFieldDef(true);
    if (!length) return Value;
    // the shown unit of the length field, as the unit catalogue knows it
    return ConvertBetweenUnits(length->GetUnitSymbol(SystemUnit, FCurrentUnitSystem), depth->Field_Unit(), Value);
}

int TQClass_UGL_Borehole::DepthValueDisplayDecimals(bool IsSampleDescription) const {
    const TQClass_FieldDef* field = DepthFieldDef(IsSampleDescription);
    return field ? field->GetNumericDisplayDecimals(SystemUnit, FCurrentUnitSystem) : 2;
}

QString TQClass_UGL_Borehole::DepthValueToViewString(double Value, bool IsSampleDescription) const {
    return FloatToStrFixedLocal(DepthValueToView(Value, IsSampleDescription),
                                DepthValueDisplayDecimals(IsSampleDescription));
}

// Texts for the XML document use a decimal point whatever the locale, unlike
// DepthValueToViewString, but the same number of decimals. NaN is written without fixed decimals.
QString TQClass_UGL_Borehole::DepthValueToXML(double Value, bool IsSampleDescription) const {
    const double value = DepthValueToView(Value, IsSampleDescription);
    if (std::isnan(value)) return FloatToStrPoint(value);
    return FloatToStrFixedPoint(value, DepthValueDisplayDecimals(IsSampleDescription));
}

// Compares the symbol for CurrentUnitSystem, not for the borehole's own FCurrentUnitSystem. The
// language is fixed to German so that the comparison with "m" does not depend on the language of
// the user interface.
bool TQClass_UGL_Borehole::UIUnitSystemSI() const {
    const TQClass_FieldDef* depth = DepthFieldDef(false);
    if (!depth) return true;
    return depth->GetFieldUnitSymbol(SystemUnit, CurrentUnitSystem, TBuildLocalizeStringType::BuildLocalizeLanguageString,
                                     TResourceLanguage::gstr_german) == QLatin1String("m");
}

// Converts the depths held in the objects themselves, not just their display. FCurrentUnitSystem
// is the system to show, FDepthsUnitSystem the one the held depths were last converted to; empty
// stands for the basic unit.
void TQClass_UGL_Borehole::UNITS_UnitSystemConvert(const QString& AUnitSystem) {
    FCurrentUnitSystem = AUnitSystem;
    // The stored depths are converted once: a second conversion into the same unit system finds them there.
    if (FDepthsUnitSystem == AUnitSystem) return;
    const TQClass_FieldDef* depth = DepthFieldDef(false);
    if (!depth) return;
    // The two conversions are prepared on a private copy of the field definition. The pointer
    // below refers into that copy, so the copy has to stay alive as long as the pointer is used.
    const std::unique_ptr<TQ_Quarvo> copy = depth->CreateRootClassCopy();
    const auto* definition = static_cast<const TQClass_FieldDef*>(copy.get());
    std::unique_ptr<TAffineConstant> back;
    std::unique_ptr<TAffineConstant> forward;
    // A change between two systems goes through the basic unit. With metres as basic unit, a depth
    // of 10 held in feet first becomes 3.048; a target in metres needs no second step, any other
    // target starts from 3.048.
    const bool fromConverted =
        !FDepthsUnitSystem.isEmpty() && definition->NeedToBasicUnitConvert(SystemUnit, FDepthsUnitSystem, back);
    const bool toTarget =
        !AUnitSystem.isEmpty() && definition->NeedFromBasicUnitConvert(SystemUnit, AUnitSystem, forward);
    // The new system is recorded even when no number has to change, so the next call compares
    // against the right starting point.
    FDepthsUnitSystem = AUnitSystem;
    if (!fromConverted && !toTarget) return;
    auto convert = [&](double AValue) {
        if (fromConverted) AValue = back->Transform(AValue);
        return toTarget ? forward->Transform(AValue) : AValue;
    };
    auto convertLayer = [&](TQClass_UGL_Layer& ALayer, bool AWithSubLayers) {
        // Only the bottom is converted, because a layer's top is derived from the bottom of the
        // previous layer and follows by itself.
        ALayer.SetBottom(convert(ALayer.Bottom()));
        const TQClass_UGL_SubLayers* subLayers = AWithSubLayers ? ALayer.UGL_SubLayers() : nullptr;
        for (int s = 0; subLayers && s < subLayers->Count(); ++s)
            if (TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(s)) {
                subLayer->SetTop(convert(subLayer->Top()));
                subLayer->SetBottom(convert(subLayer->Bottom()));
            }
    };
    const TQClass_UGL_LayerData* layerData = LayerData();
    for (int i = 0; layerData && i < layerData->LayerCount(); ++i)
        if (TQClass_UGL_Layer* layer = layerData->Layer(i)) convertLayer(*layer, true);
    const TQClass_UGL_Samples* samples = Samples();
    for (int i = 0; samples && i < samples->Count(); ++i) {
        TQClass_UGL_Sample* sample = samples->Sample(i);
        if (!sample) continue;
        // Both ends of the sample and the bottoms of its layers go through the same conversion, so
        // the layers keep fitting the sample length that ClassIsValid checks them against.
        sample->SampleTop = convert(sample->SampleTop);
        sample->SampleBottom = convert(sample->SampleBottom);
        const TQClass_UGL_LayerData* sampleLayers = sample->LayerData();
        for (int l = 0; sampleLayers && l < sampleLayers->LayerCount(); ++l)
            if (TQClass_UGL_Layer* layer = sampleLayers->Layer(l)) convertLayer(*layer, false);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Display texts

QString TQClass_UGL_Layer::BottomDisplayText() const {
    const TQClass_UGL_Borehole* borehole = ParentBorehole();
    if (!borehole) return QString();
    const bool sample = IsSampleLayer();
    return borehole->DepthValueToViewString(Bottom(), sample) + borehole->UnitSystemSymbol(sample, -1);
}

QString TQClass_UGL_Layer::TopDisplayText() const {
    const TQClass_UGL_Borehole* borehole = ParentBorehole();
    if (!borehole) return QString();
    const bool sample = IsSampleLayer();
    return borehole->DepthValueToViewString(sample ? TopSampleLayer() : Top(), sample) +
           borehole->UnitSystemSymbol(sample, -1);
}

QString TQClass_UGL_Layer::DescriptionWithoutLF() const {
    return WithoutLineBreaks(Description());
}

QString TQClass_UGL_Layer::FullLayerDescription() const {
    // The layer and its sub-layers each lose their own line breaks first, so that the breaks added
    // here separate one entry from the next.
    QString text = DescriptionWithoutLF();
    const TQClass_UGL_SubLayers* subLayers = UGL_SubLayers();
    for (int i = 0; subLayers && i < subLayers->Count(); ++i)
        if (const TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(i))
            text += QStringLiteral("\r\n") + subLayer->DescriptionWithoutLF();
    return text;
}

QString TQClass_UGL_Layer::LayerPreviewText() const {
    QString text = GetText(1150) + QLatin1Char(' ') + BottomDisplayText() + QLatin1Char(' ') + DescriptionWithoutLF();
    const TQClass_UGL_SubLayers* subLayers = UGL_SubLayers();
    for (int i = 0; subLayers && i < subLayers->Count(); ++i)
        if (const TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(i))
            text += QStringLiteral("\r\n") + subLayer->LayerPreviewText();
    return text;
}

QString TQClass_UGL_SubLayer::DescriptionWithoutLF() const {
    return WithoutLineBreaks(Description());
}

QString TQClass_UGL_SubLayer::DepthText() const {
    const TQClass_UGL_Borehole* borehole = ParentBorehole();
    if (!borehole) return QString();
    QString text;
    // A single depth takes precedence over a range and is read from Top. Otherwise the defined
    // ends are written, with a space between them only if both exist.
    if (AtDefined()) {
        text = GetText(1584).toLower() + QLatin1Char(' ') + borehole->DepthValueToViewString(Top(), false);
    } else {
        if (TopDefined()) text = GetText(1149) + QLatin1Char(' ') + borehole->DepthValueToViewString(Top(), false);
        if (BottomDefined()) {
            if (TopDefined()) text += QLatin1Char(' ');
            text += GetText(1150) + QLatin1Char(' ') + borehole->DepthValueToViewString(Bottom(), false);
        }
    }
    // The unit is added once at the end, for a range too, and not at all if no depth is defined,
    // so the text is then empty rather than a lone unit.
    if (!text.isEmpty()) text += borehole->UnitSystemSymbol(false, -1);
    return text;
}

QString TQClass_UGL_SubLayer::LayerPreviewText() const {
    return DepthText() + QLatin1Char(' ') + DescriptionWithoutLF();
}

QString TQClass_UGL_Sample::GetUserClassName() const {
    const TQClass_UGL_Borehole* borehole = ParentBorehole();
    if (!borehole) return QString();
    // The second number is the length of the sample, not its bottom depth, and uses the unit and
    // decimals of the length field. A sample from 3 to 4 m thus reads 3 and 1 if both fields show
    // metres.
    return SampleType + QLatin1Char('-') + SampleName + QStringLiteral(" (") +
           borehole->DepthValueToViewString(SampleTop, false) + QLatin1Char(' ') + borehole->UnitSystemSymbol(false, -1) +
           QStringLiteral(" - ") + borehole->DepthValueToViewString(SampleBottom - SampleTop, true) + QLatin1Char(' ') +
           borehole->UnitSystemSymbol(true, -1) + QLatin1Char(')');
}

// ---------------------------------------------------------------------------------------------------------------
// Validity

bool TQClass_UGL_Layer::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    // The checks run from the depth itself to its relations, and the first failure decides the
    // message. A bottom of exactly 0 gets its own message ahead of the general rule that the
    // bottom must lie below the top.
    const double bottom = Bottom();
    if (bottom == 0) return Fail(ValidInfo, GetText(5983));
    if (bottom <= Top()) return Fail(ValidInfo, GetText(1845));
    // Bottom counts from the top of the sample, so it is compared with the sample's length. In a
    // sample from 3.0 to 4.0 a bottom of 1.0 is accepted and 1.2 is refused.
    if (const TQClass_UGL_Sample* sample = ParentSample();
        sample && CompareFloatNaN(bottom, sample->SampleBottom - sample->SampleTop, 0) > 0)
        return Fail(ValidInfo, GetText(5982));
    if (const TQClass_UGL_Description* description = UGL_Description();
        description && !description->HasValidInterbeddedCode())
        return Fail(ValidInfo, GetText(5864));
    // An empty unit symbol is allowed. A filled one must occur in its dictionary, but without a
    // dictionary the check is passed over.
    if (!UnitSymbol().isEmpty())
        if (const TQClass_Dictionary* dictionary = GetUnitSymbolDictionary();
            dictionary && !dictionary->SEARCH_CODEExists(UnitSymbol()))
            return Fail(ValidInfo, GetText(2073) + QStringLiteral(": \r\n") + GetText(1857));
    // CheckAutoCalcDescription sets MustCalcDescription when data changes under a user-written
    // text. The layer then stays invalid until GenerateDescription clears the mark.
    if (UserDefinedDescription() && MustCalcDescription) return Fail(ValidInfo, UserDescriptionMessage());
    return true;
}

bool TQClass_UGL_SubLayer::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    // A single depth is held in Top, so it cannot stand without a defined top.
    if (AtDefined() && !TopDefined()) return Fail(ValidInfo, GetText(5890));
    if (TopDefined() && BottomDefined() && Bottom() <= Top()) return Fail(ValidInfo, GetText(1862));
    if (const TQClass_UGL_Layer* layer = ParentLayer()) {
        const double top = layer->Top();
        const double bottom = layer->Bottom();
        // An end may lie exactly on the border of the layer. Ends that are not defined are not
        // compared, since they take the layer's border anyway.
        if ((TopDefined() && (Top() < top || Top() > bottom)) ||
            (BottomDefined() && (Bottom() < top || Bottom() > bottom)))
            return Fail(ValidInfo, GetText(1876));
    }
    if (const TQClass_UGL_Description* description = UGL_Description();
        description && !description->HasValidInterbeddedCode())
        return Fail(ValidInfo, GetText(5864));
    if (UserDefinedDescription() && MustCalcDescription) return Fail(ValidInfo, UserDescriptionMessage());
    return true;
}

bool TQClass_UGL_GroundType::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    // A ground type without its configured counterpart cannot be checked further, so this comes
    // before the check of the properties.
    if (!UGL_Conf_GroundType()) return Fail(ValidInfo, GetText(5865));
    return CheckProperties(ValidInfo);
}

} // namespace quarvo
