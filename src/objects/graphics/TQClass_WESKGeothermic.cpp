/*
 * Declares the numbered items of a geothermal run and fills them from a list of named texts.
 * InitProperties must create an item before its accessor can use it, since both sides meet only
 * through the item number and its type. InitParameters then overwrites the items in order, and
 * GetMaxDistance reads the distance list it leaves behind.
 */
#include "objects/graphics/TQClass_WESKGeothermic.h"

#include "base/QuarvoNumberTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_WESKGeothermic)

void TQClass_WESKGeothermic::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyReal>(4);
    InitProperty<TQ_PropertyReal>(5);
    InitProperty<TQ_PropertyString>(6);
    InitQuarvoClass(TQClass_IDList::Class(), 7);
    InitProperty<TQ_PropertyString>(8);
    InitProperty<TQ_PropertyString>(9);
    InitProperty<TQ_PropertyInt32>(10);
    InitProperty<TQ_PropertyInt32>(11);
    InitProperty<TQ_PropertyByte>(12);
    InitProperty<TQ_PropertyString>(13);
    InitProperty<TQ_PropertyString>(14);
    InitProperty<TQ_PropertyString>(15);
    InitProperty<TQ_PropertyInt32>(16);
    InitProperty<TQ_PropertyInt32>(17);
    // The default is written only when InitProperty returns true, so an item for which it returns
    // false keeps its value.
    if (InitProperty<TQ_PropertyString>(18)) SetObjectTypeDescriptor(QStringLiteral("ABDBSEP3"));
    if (InitProperty<TQ_PropertyString>(19)) SetDepthField(QStringLiteral("DEPTHTO"));
}

TQClass_IDList* TQClass_WESKGeothermic::GetCalculationDistances() const {
    return GetObjectAs<TQClass_IDList>(7);
}

qint32 TQClass_WESKGeothermic::GetMaxDistance() const {
    const TQClass_IDList* distances = GetCalculationDistances();
    // Taking the last entry as the maximum relies on ascending order: 500, 1000, 2000 gives 2000.
    return distances && distances->Count() > 0 ? qint32(distances->GetID(distances->Count() - 1)) : 0;
}

void TQClass_WESKGeothermic::InitParameters(const TStringList& AParameters) {
    const auto value = [&](const char* AName) { return AParameters.Values(QLatin1String(AName)); };
    // An absent name overwrites the default from InitProperties with an empty text; the same holds
    // for DepthField.
    SetObjectTypeDescriptor(value("ObjectTypeDescriptor"));
    SetDepthField(value("DepthField"));
    SetSearchTable(value("SearchTable"));
    SetSearchXField(value("SearchXField"));
    SetSearchYField(value("SearchYField"));
    SetSearchX(TextToFloatOrNaN(value("SearchX")));
    SetSearchY(TextToFloatOrNaN(value("SearchY")));
    int source = 0;
    int dest = 0;
    // Both codes must parse; otherwise the point keeps the coordinates as given.
    if (TryStrToInt(value("SourceEPSG"), source) && TryStrToInt(value("DestEPSG"), dest)) {
        double x = SearchX();
        double y = SearchY();
        // The results go into locals and are stored only on success, so a failed conversion leaves
        // both coordinates unchanged.
        if (ConvertCoordinate2D(source, dest, SearchX(), SearchY(), x, y)) {
            SetSearchX(x);
            SetSearchY(y);
        }
    }
    SetSearchCondition(value("SearchCondition"));
    TQClass_IDList& distances = *GetCalculationDistances();
    distances.SetSeparatedIDs(value("CalculationDistances"), QLatin1Char(','), false, true);
    // After an empty value GetMaxDistance therefore returns 2000, not 0.
    if (distances.Count() == 0) distances.AddID(2000);
    SetDepthIntervals(value("DepthIntervals"));
    SetLegendFile(value("LegendFile"));
    int number = 0;
    // The variable is shared by three parses, but each setter runs only after its own parse
    // succeeds, so no earlier number carries over.
    if (TryStrToInt(value("WLFLegendID"), number)) SetWLFLegendID(number);
    if (TryStrToInt(value("DISLegendID"), number)) SetDISLegendID(number);
    SetGeolPosShape(value("GeolPosShape"));
    SetGeolPosField(value("GeolPosField"));
    SetDGMFile(value("DGMFile"));
    // 1 switches the plan on, 0 or 2 switches it off, and a non-integer leaves the present
    // setting.
    if (TryStrToInt(value("CreateSitePlan"), number)) SetCreateSitePlan(number == 1);
}

} // namespace quarvo
