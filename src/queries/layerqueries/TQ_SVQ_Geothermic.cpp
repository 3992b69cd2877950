/*
 * Holds the geothermal formulas of a layer query and maps values to fill signs through a range
 * legend. Each definition has its own legend, and a look-up runs from FindLegendSign through
 * FindLegendItem to Contains, range by range, until one accepts the value. Formulas are checked
 * for presence here, not parsed or calculated. The child with the input values depends on a class
 * taken from the registry, so a kept node may stand in its place, which InputProperties hides from
 * callers.
 */
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"

#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/objectqueries/TQClass_KeptQuarvoNode.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_GraphicSign.h"
#include "platform/StringList.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_RangeLegendItem)
QUARVO_CLASS_IMPL(TQClass_RangeLegendItems)
QUARVO_CLASS_IMPL(TQClass_SVQ_Geothermic)
QUARVO_CLASS_IMPL(TQClass_SVQ_Geothermics)

void TQClass_RangeLegendItem::InitProperties() {
    inherited::InitProperties();
    // The defaults read ">= 0" and "< 0", a range that holds no value. ClassIsValid rejects it for
    // its equal bounds until one of them is changed.
    if (InitProperty<TQ_PropertyByte>(1)) SetMinState(TRangeLegendItemComp::trltc_Equal);
    if (InitProperty<TQ_PropertyReal>(2)) SetMinValue(0);
    if (InitProperty<TQ_PropertyByte>(3)) SetMaxState(TRangeLegendItemComp::trltc_notEqual);
    if (InitProperty<TQ_PropertyReal>(4)) SetMaxValue(0);
    InitQuarvoClass(TQClass_GraphicSign::Class(), 5);
}

void TQClass_RangeLegendItem::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6717);
}

QString TQClass_RangeLegendItem::GetUserClassName() const {
    using enum TRangeLegendItemComp;
    QString lower, upper;
    if (MinState() == trltc_notEqual || MinState() == trltc_Equal)
        lower = (MinState() == trltc_Equal ? QStringLiteral(">= ") : QStringLiteral("> ")) +
                FloatToStrGeneralLocal(MinValue());
    if (MaxState() == trltc_notEqual || MaxState() == trltc_Equal)
        upper = (MaxState() == trltc_Equal ? QStringLiteral("<= ") : QStringLiteral("< ")) +
                FloatToStrGeneralLocal(MaxValue());
    // A lower bound of 2 inclusive and an upper bound of 5 strict give ">= 2", text 2402 and "<
    // 5". With one bound the joining text is dropped, and with none the caption is empty.
    if (!lower.isEmpty() && !upper.isEmpty())
        return lower + QStringLiteral("  ") + GetText(2402) + QStringLiteral("  ") + upper;
    return lower + upper;
}

bool TQClass_RangeLegendItem::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    using enum TRangeLegendItemComp;
    const bool hasMin = MinState() == trltc_notEqual || MinState() == trltc_Equal;
    const bool hasMax = MaxState() == trltc_notEqual || MaxState() == trltc_Equal;
    if (!hasMin && !hasMax) return SVQ_Invalid(ValidInfo, 2281);
    // Equal bounds are refused even when both are inclusive, so ">= 3" with "<= 3" cannot serve as
    // a range for a single value. The values are compared only if both bounds are in use, so a
    // leftover number behind an unused bound does not matter.
    if (hasMin && hasMax && CompareFloatNaN(MinValue(), MaxValue(), 0) == 0) return SVQ_Invalid(ValidInfo, 2281);
    return true;
}

TQClass_GraphicSign* TQClass_RangeLegendItem::Sign() const {
    return GetObjectAs<TQClass_GraphicSign>(5);
}

// Each test turns away values beyond one kind of bound, and an unused bound has no test. For ">=
// 2" and "< 5", the value 2 compares as 0 to the minimum and stays in, while 5 compares as 0 to
// the maximum and is turned away. With both bounds unused every value is accepted.
bool TQClass_RangeLegendItem::Contains(double AValue) const {
    using enum TRangeLegendItemComp;
    const qint8 toMin = CompareFloatNaN(AValue, MinValue(), 0);
    const qint8 toMax = CompareFloatNaN(AValue, MaxValue(), 0);
    if (MinState() == trltc_notEqual && toMin <= 0) return false;
    if (MinState() == trltc_Equal && toMin < 0) return false;
    if (MaxState() == trltc_notEqual && toMax >= 0) return false;
    if (MaxState() == trltc_Equal && toMax > 0) return false;
    return true;
}

void TQClass_RangeLegendItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_RangeLegendItem::Class());
}

void TQClass_RangeLegendItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SVQ_CollectionInfo(CollectionOptions, TQClass_RangeLegendItem::Class());
}

QString TQClass_RangeLegendItems::GetUserClassName() const {
    return GetText(1335);
}

TQClass_RangeLegendItem* TQClass_RangeLegendItems::Item(int AIndex) const {
    return dynamic_cast<TQClass_RangeLegendItem*>(CollectionItemClass(AIndex));
}

// Nothing here stops ranges from overlapping, so list order decides. With 0 to 10 before 5 to 20,
// both with a strict upper bound, 7 finds the first range and 10 finds the second.
TQClass_RangeLegendItem* TQClass_RangeLegendItems::FindLegendItem(double AValue) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_RangeLegendItem* item = Item(i); item && item->Contains(AValue)) return item;
    return nullptr;
}

// Null can mean that no range holds the value or that the matching range has no sign; callers who
// must tell them apart need FindLegendItem.
TQClass_GraphicSign* TQClass_RangeLegendItems::FindLegendSign(double AValue) const {
    const TQClass_RangeLegendItem* item = FindLegendItem(AValue);
    return item ? item->Sign() : nullptr;
}

void TQClass_SVQ_Geothermic::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetGeothermicID(0);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetGeothermicBasis(TSVQ_CalcBasis::qlc_layer);
    if (InitProperty<TQ_PropertyWord16>(4)) SetBasisID(0);
    InitProperty<TQ_PropertyString>(5);
    InitProperty<TQ_PropertyString>(6);
    // The class has to be registered before this runs for child 7 to be set up as real input
    // values. Otherwise the loaded child is handed to a kept node, so its stored data is not
    // dropped.
    if (TQ_QuarvoClass inputs = QuarvoClassRegistry().GetQuarvoClass(GeothermicInputPropertiesClassID))
        InitQuarvoClass(inputs, 7);
    else
        TQClass_KeptQuarvoNode::TakeLoadedChild(*this, 7);
    InitQuarvoClass(TQClass_RangeLegendItems::Class(), 8);
    InitProperty<TQ_PropertyString>(9);
}

// Needs the children created by InitProperties. The null test on the inputs matters because
// InputProperties returns none when their class was not registered.
void TQClass_SVQ_Geothermic::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6681);
    if (TQ_Quarvo* inputs = InputProperties()) inputs->SetHelpClassID(6713);
    if (TQ_Quarvo* legend = Legend()) legend->SetHelpClassID(6716);
}

// Unlike the captions of operations and calculations, this one includes the id: "Clay" with id 4
// reads "Clay [4]".
QString TQClass_SVQ_Geothermic::GetUserClassName() const {
    const QString name = GeothermicName();
    if (name.isEmpty()) return GetText(3469);
    return SVQ_ListLine(name, GeothermicID());
}

bool TQClass_SVQ_Geothermic::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    if (GeothermicName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
    if (BasisID() == 0) return SVQ_Invalid(ValidInfo, 2257);
    // All three formulas are required, and one text covers them, so the message does not tell
    // which is empty.
    if (ExpressionWithoutWater().isEmpty() || ExpressionWithWater().isEmpty() || ExpressionUnknownWater().isEmpty())
        return SVQ_Invalid(ValidInfo, 2260);
    return true;
}

void TQClass_SVQ_Geothermic::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, false);
}

void TQClass_SVQ_Geothermic::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, true);
}

TQ_Quarvo* TQClass_SVQ_Geothermic::InputProperties() const {
    // The first cast gives null when child 7 is absent. The second recognises the kept node and
    // returns null for it, so callers such as InitHelp never treat it as usable input values.
    auto* child = dynamic_cast<TQ_Quarvo*>(GetObject(7));
    return dynamic_cast<TQClass_KeptQuarvoNode*>(child) ? nullptr : child;
}

void TQClass_SVQ_Geothermics::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SVQ_Geothermic::Class());
}

void TQClass_SVQ_Geothermics::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SVQ_CollectionInfo(CollectionOptions, TQClass_SVQ_Geothermic::Class());
}

QString TQClass_SVQ_Geothermics::GetUserClassName() const {
    return GetText(2153);
}

TQClass_SVQ_Geothermic* TQClass_SVQ_Geothermics::Geothermic(int AIndex) const {
    return dynamic_cast<TQClass_SVQ_Geothermic*>(CollectionItemClass(AIndex));
}

// Builds the line from name and id instead of the caption, so an unnamed definition with id 4 is
// listed as " [4]" and not as text 3469.
void TQClass_SVQ_Geothermics::GetOperationList(TStringList& List) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SVQ_Geothermic* geothermic = Geothermic(i))
            List.Add(SVQ_ListLine(geothermic->GeothermicName(), geothermic->GeothermicID()));
}

} // namespace quarvo
