/*
 * Checks measured values against limits and reports each matching event to a callback, together
 * with the field values to be written. An event holds a trigger, a destination data type and a
 * list of field actions; the actions are gathered into a name and value list just before the
 * callback runs. The same objects also supply choices for editing, namely data types, field names
 * and dictionary codes, which they look up through the database of the surrounding frame. Without
 * that frame or its database these lookups come back empty.
 */
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "document/TQ_Interfaces.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_EventFieldAction)
QUARVO_CLASS_IMPL(TQClass_EventFieldActions)
QUARVO_CLASS_IMPL(TQClass_RegressionMesValueEvent)
QUARVO_CLASS_IMPL(TQClass_RegressionMesValueEvents)

namespace {

// Class numbers of the parents under which a new event reacts in both directions by default.
constexpr quint16 TimeLineRegressionClass = 1127;
constexpr quint16 TimeLineGeneratorClass = 1357;

// Shared by both collections here. It overwrites fields of the options, so it has to run after the
// inherited call that fills them.
void MoveDeleteCollection(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass) {
    AOptions.CollectionClass = AItemClass;
    AOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_onlymovedeletebuttons};
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Field actions

void TQClass_EventFieldAction::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
}

QString TQClass_EventFieldAction::GetUserClassName() const {
    // Both parts are needed for the "field --> value" form; an action with only one of them shows
    // the general text.
    if (!EventDestField().isEmpty() && !EventValue().isEmpty())
        return EventDestField() + QStringLiteral(" --> ") + EventValue();
    return GetText(5896);
}

// Follows the destination field to its dictionary and lists the codes found there. False means
// that some link in this chain is absent, so there are no codes to choose from; true can still
// come with an empty list. AItemIndex stays -1 when the current value matches no code.
bool TQClass_EventFieldAction::GetPossibleEventCodes(TStringList& AList, int& AItemIndex) const {
    AList.Clear();
    AItemIndex = -1;
    if (EventDestField().isEmpty()) return false;
    const auto* event = GetParentClass<TQClass_RegressionMesValueEvent>();
    if (!event) return false;
    TQClass_Database* database = event->FrameDatabase();
    TQClass_MeasurementDataType* dataType = event->DestDataType();
    if (!database || !dataType) return false;
    const TQClass_FieldDef* field = dataType->FIELDDEFS_DATTYPE_FindFieldDef(EventDestField());
    QString descriptor;
    if (!field || !field->DICT_GetDictDesc(descriptor) || descriptor.isEmpty()) return false;
    // The load is asked to ignore exceptions, so a dictionary that cannot be had is handled by the
    // pointer test below.
    TQClass_Dictionary* dictionary =
        database->DICTIONARY_LoadDictionary(descriptor, {TDictionaryLoadOption::dilopt_IgnoreException});
    const TQClass_DictionaryCodes* codes = dictionary ? dictionary->Codes() : nullptr;
    if (!codes) return false;
    for (int i = 0; i < codes->Count(); ++i) {
        TQClass_DictionaryCode* code = codes->Code(i);
        if (!code) continue;
        // The entry shows the long text and carries the code object, which leads back from the
        // chosen text to the code. The returned position is used instead of i, because skipped
        // codes make the two differ.
        const int index = AList.AddObject(code->DefaultLong(), code);
        // Codes are compared without regard to case, and the first match is kept.
        if (AItemIndex < 0 && SameText(code->Code(), EventValue())) AItemIndex = index;
    }
    return true;
}

void TQClass_EventFieldAction::GetPossibleDestFieldNames(TStringList& AList) const {
    AList.Clear();
    if (const auto* event = GetParentClass<TQClass_RegressionMesValueEvent>())
        if (const TQClass_MeasurementDataType* dataType = event->DestDataType())
            dataType->FIELDDEFS_GetFieldNames(AList, {TLTO_BuildFieldListOption::lbtvo_FieldNames});
}

void TQClass_EventFieldActions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_EventFieldAction::Class());
}

QString TQClass_EventFieldActions::GetUserClassName() const {
    return GetText(1119);
}

void TQClass_EventFieldActions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    MoveDeleteCollection(CollectionOptions, TQClass_EventFieldAction::Class());
}

TQClass_EventFieldAction* TQClass_EventFieldActions::Action(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_EventFieldAction*>(Items()[size_t(AIndex)]) : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Events

void TQClass_RegressionMesValueEvent::InitProperties() {
    inherited::InitProperties();
    // The default depends on the parent chain, so the event must already hang below its parent
    // when this runs. Under a regression or generator it reacts to both limits, elsewhere only to
    // the upper one.
    if (InitProperty<TQ_PropertyByte>(1))
        SetEventTrigger(HasAsParent(TimeLineRegressionClass) || HasAsParent(TimeLineGeneratorClass)
                            ? TEventTrigger::mvet_OnExceedOrBelow
                            : TEventTrigger::mvet_OnExceed);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_EventFieldActions::Class(), 3);
}

void TQClass_RegressionMesValueEvent::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8714);
}

QString TQClass_RegressionMesValueEvent::GetUserClassName() const {
    return GetText(8583);
}

TQClass_EventFieldActions* TQClass_RegressionMesValueEvent::EventFieldActions() const {
    return GetObjectAs<TQClass_EventFieldActions>(3);
}

// ParentSupports fills the frame pointer from the parent chain, so the result depends on where the
// event hangs and is looked up anew on each call.
TQClass_Database* TQClass_RegressionMesValueEvent::FrameDatabase() const {
    IQuarvoObjectFrame* frame = nullptr;
    return ParentSupports(frame) && frame ? frame->GetDATA_Database() : nullptr;
}

TQClass_MeasurementDataType* TQClass_RegressionMesValueEvent::DestDataType() const {
    const TQClass_Database* database = FrameDatabase();
    const TQClass_MeasurementDescription* description = database ? database->MeasurementDescription() : nullptr;
    return description ? description->DATATYPE_COMPLEX_FindDataType(EventDestDataType()) : nullptr;
}

void TQClass_RegressionMesValueEvent::GetPossibleDataTypes(TStringList& AList) const {
    AList.Clear();
    const TQClass_Database* database = FrameDatabase();
    if (const TQClass_MeasurementDescription* description = database ? database->MeasurementDescription() : nullptr)
        description->DATATYPE_COMPLEX_GetList(AList);
}

// The list is cleared even when there are no actions, so an empty list reliably means that the
// event has nothing to write.
void TQClass_RegressionMesValueEvent::PrepareFieldValueList(TStringList& AList) const {
    AList.Clear();
    const TQClass_EventFieldActions* actions = EventFieldActions();
    if (!actions) return;
    for (int i = 0; i < actions->Count(); ++i)
        if (const TQClass_EventFieldAction* action = actions->Action(i))
            AList.SetValues(action->EventDestField(), action->EventValue());
}

void TQClass_RegressionMesValueEvents::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_RegressionMesValueEvent::Class());
}

QString TQClass_RegressionMesValueEvents::GetUserClassName() const {
    return GetText(8584);
}

void TQClass_RegressionMesValueEvents::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    MoveDeleteCollection(CollectionOptions, TQClass_RegressionMesValueEvent::Class());
}

TQClass_RegressionMesValueEvent* TQClass_RegressionMesValueEvents::Event(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_RegressionMesValueEvent*>(Items()[size_t(AIndex)])
                                           : nullptr;
}

// Events without field values are passed over, so they do not fire whatever their trigger says.
// The list lives only for the duration of one visit; a visitor that needs it longer must copy it.
void TQClass_RegressionMesValueEvents::ForEachEventWithValues(
    const std::function<void(const TQClass_RegressionMesValueEvent&, const TStringList&)>& AVisit) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_RegressionMesValueEvent* event = Event(i);
        if (!event) continue;
        TStringList values;
        event->PrepareFieldValueList(values);
        if (values.Count() > 0) AVisit(*event, values);
    }
}

// Each event fires at most once per check. With limits 10 and 20, the value 25 is too high, 5 is
// too low and 15 is good, while exactly 10 or 20 fires nothing because all comparisons are strict.
// A limit counts only if its band flag is set.
void TQClass_RegressionMesValueEvents::CheckAndFireEvents(double ACheckValue, double AHighValue, double ALowValue,
                                                          int ASMPID, bool AHighBand, bool ALowBand,
                                                          const TValueCheckEvent& AEvent) const {
    // Without a callback nobody can be told, so the value lists are not built at all.
    if (!AEvent) return;
    const bool above = ACheckValue > AHighValue; // NaN compares false everywhere
    const bool below = ACheckValue < ALowValue;
    ForEachEventWithValues([&](const TQClass_RegressionMesValueEvent& AMesEvent, const TStringList& AValues) {
        const auto fire = [&](TValueCheckType AKind) { AEvent(AKind, ASMPID, AMesEvent.EventDestDataType(), AValues); };
        switch (AMesEvent.EventTrigger()) {
        case TEventTrigger::mvet_OnExceed:
            if (AHighBand && above) fire(TValueCheckType::cvt_ToHigh);
            break;
        case TEventTrigger::mvet_OnBelow:
            if (ALowBand && below) fire(TValueCheckType::cvt_ToLow);
            break;
        case TEventTrigger::mvet_OnExceedOrBelow:
            // With the lower limit not above the upper one, a value cannot be beyond both, so
            // testing above is enough to choose the kind.
            if ((AHighBand && above) || (ALowBand && below))
                fire(above ? TValueCheckType::cvt_ToHigh : TValueCheckType::cvt_ToLow);
            break;
        case TEventTrigger::mvet_OnGoodValue:
            // A good value needs both bands; with only one limit in force this trigger stays
            // silent. NaN fails both comparisons and is not good either.
            if (AHighBand && ALowBand && ALowValue < ACheckValue && ACheckValue < AHighValue)
                fire(TValueCheckType::cvt_GoodVal);
            break;
        }
    });
}

void TQClass_RegressionMesValueEvents::CheckAndFireEvents(double ACheckValue, double ALimitValue, int ASMPID,
                                                          const TValueCheckEvent& AEvent) const {
    if (!AEvent) return;
    ForEachEventWithValues([&](const TQClass_RegressionMesValueEvent& AMesEvent, const TStringList& AValues) {
        if (AMesEvent.EventTrigger() == TEventTrigger::mvet_OnExceed && ACheckValue > ALimitValue)
            AEvent(TValueCheckType::cvt_ToHigh, ASMPID, AMesEvent.EventDestDataType(), AValues);
        else if (AMesEvent.EventTrigger() == TEventTrigger::mvet_OnBelow && ACheckValue < ALimitValue)
            AEvent(TValueCheckType::cvt_ToLow, ASMPID, AMesEvent.EventDestDataType(), AValues);
    });
}

} // namespace quarvo
