// The measurement-value events of regressions, generators and checked fixed lines: which value-check event fires
// when a measured value leaves (or stays inside) a band or passes a limit, with the fields it names to write, and
// the look-ups that offer data types, fields and codes to its property frames.
//
// No operation raises: a list builder whose object frame, database, data type, field or dictionary is missing
// answers an empty list (and GetPossibleEventCodes false); a missing (NaN) check value fires nothing.
#pragma once

#include "core/TQ_Quarvo.h"

#include <functional>

namespace quarvo {

class TStringList;
class TQClass_Database;
class TQClass_MeasurementDataType;

enum class TEventTrigger : quint8 {
    mvet_OnExceed = 0,
    mvet_OnBelow = 1,
    mvet_OnExceedOrBelow = 2,
    mvet_OnGoodValue = 3
};
enum class TValueCheckType : quint8 { cvt_ToLow = 0, cvt_ToHigh = 1, cvt_GoodVal = 2 };

// The value-check callback: the kind of violation, the sample id of the measurement, the event's measurement data
// type and its field=value lines.
using TValueCheckEvent = std::function<void(TValueCheckType AViolationType, int ASMPID, const QString& ADatTypDesc,
                                            const TStringList& AValueList)>;

// Class 1363: 1 EventDestField, 2 EventValue (texts, empty). "Field --> value" when both are set, else text 5896
// "Data field"; image 110.
class TQClass_EventFieldAction : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EventFieldAction, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1363;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }

    QString EventDestField() const { return GetPVString(1); }
    void SetEventDestField(const QString& Value) { SetPVString(1, Value); }
    QString EventValue() const { return GetPVString(2); }
    void SetEventValue(const QString& Value) { SetPVString(2, Value); }

    // The codes of the destination field's dictionary (default long text with the code object) and, in
    // AItemIndex, the position of the code equal to EventValue without regard to case (-1 for none).
    bool GetPossibleEventCodes(TStringList& AList, int& AItemIndex) const;
    // The field names of the event's measurement data type.
    void GetPossibleDestFieldNames(TStringList& AList) const;
};

// Class 1364: the field actions of an event. Text 1119 "Data fields", image 132; move and delete buttons only.
class TQClass_EventFieldActions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EventFieldActions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1364;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_EventFieldAction* Action(int AIndex) const;
};

// Class 1138: 1 EventTrigger (byte; new: on exceeding or falling below under a time-line regression 1127 or a
// generator 1357, on exceeding elsewhere), 2 EventDestDataType (text), 3 EventFieldActions. Text 8583 "Event",
// image 440, help 8714.
class TQClass_RegressionMesValueEvent : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RegressionMesValueEvent, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1138;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 440; }

    TEventTrigger EventTrigger() const { return static_cast<TEventTrigger>(GetPVByte(1)); }
    void SetEventTrigger(TEventTrigger Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    QString EventDestDataType() const { return GetPVString(2); }
    void SetEventDestDataType(const QString& Value) { SetPVString(2, Value); }
    TQClass_EventFieldActions* EventFieldActions() const;

    // The measurement data types of the database of the enclosing object frame.
    void GetPossibleDataTypes(TStringList& AList) const;
    // The field actions as field=value lines: a later action on a field replaces an earlier one, an empty value
    // removes the field.
    void PrepareFieldValueList(TStringList& AList) const;
    // The database of the enclosing object frame; nullptr without one.
    TQClass_Database* FrameDatabase() const;
    // The event's measurement data type in that database; nullptr when either is missing.
    TQClass_MeasurementDataType* DestDataType() const;
};

// Class 1139: the events of a band or a limit. Text 8584 "Events", image 441; move and delete buttons only.
class TQClass_RegressionMesValueEvents : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RegressionMesValueEvents, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1139;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 441; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_RegressionMesValueEvent* Event(int AIndex) const;

    // Band form: fires, per event with field values, when the value lies above the high value (with AHighBand),
    // below the low value (with ALowBand), or strictly inside with both switches (good values).
    void CheckAndFireEvents(double ACheckValue, double AHighValue, double ALowValue, int ASMPID, bool AHighBand,
                            bool ALowBand, const TValueCheckEvent& AEvent) const;
    // Limit form: exceeding and falling below the limit; the other triggers fire nothing here.
    void CheckAndFireEvents(double ACheckValue, double ALimitValue, int ASMPID, const TValueCheckEvent& AEvent) const;

private:
    // The events in collection order whose field actions give at least one field=value line, with those lines.
    void ForEachEventWithValues(
        const std::function<void(const TQClass_RegressionMesValueEvent&, const TStringList&)>& AVisit) const;
};

} // namespace quarvo
