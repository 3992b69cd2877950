// The settings of a time-line regression's statistical tests, and the time slots whose values a regression source
// leaves out. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "tables/TQClass_Table.h"

#include <memory>

namespace quarvo {


enum class TCuttingType : quint8 { Calc_OneSided = 0, Calc_TwoSided = 1 };

// The three test settings share text 1545 "Preferences" and image 33.
class TQClass_RegressionTestSettingsBase : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RegressionTestSettingsBase, TQ_Quarvo)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
};

// Class 1202: 1 Signifikanz (real, 0.05), 2 CuttingType (byte, two-sided).
class TQClass_RegressionTTestSettings : public TQClass_RegressionTestSettingsBase {
    QUARVO_CLASS(TQClass_RegressionTTestSettings, TQClass_RegressionTestSettingsBase)
public:
    static constexpr quint16 ClassNumber = 1202;
    void InitProperties() override;
    double Signifikanz() const { return GetPVReal(1); }
    void SetSignifikanz(double Value) { SetPVReal(1, Value); }
    TCuttingType CuttingType() const { return static_cast<TCuttingType>(GetPVByte(2)); }
    void SetCuttingType(TCuttingType Value) { SetPVByte(2, static_cast<quint8>(Value)); }
};

// Class 1203: 1 BinCount (signed 16 bits, 5).
class TQClass_RegressionChiTestSettings : public TQClass_RegressionTestSettingsBase {
    QUARVO_CLASS(TQClass_RegressionChiTestSettings, TQClass_RegressionTestSettingsBase)
public:
    static constexpr quint16 ClassNumber = 1203;
    void InitProperties() override;
    qint16 BinCount() const { return GetPVInt16(1); }
    void SetBinCount(qint16 Value) { SetPVInt16(1, Value); }
};

// Class 1241: 1 Probability (real, 0.95).
class TQClass_RegressionFTestSettings : public TQClass_RegressionTestSettingsBase {
    QUARVO_CLASS(TQClass_RegressionFTestSettings, TQClass_RegressionTestSettingsBase)
public:
    static constexpr quint16 ClassNumber = 1241;
    void InitProperties() override;
    double Probability() const { return GetPVReal(1); }
    void SetProbability(double Value) { SetPVReal(1, Value); }
};

// Class 1351: 1 StartDateTime, 2 EndDateTime (date-times). Shown as "start - end"; image 139.
class TQClass_Regression_ExcludeTimeSlot : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Regression_ExcludeTimeSlot, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1351;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 139; }
    TDateTime StartDateTime() const { return GetPVTDateTime(1); }
    void SetStartDateTime(TDateTime Value) { SetPVTDateTime(1, Value); }
    TDateTime EndDateTime() const { return GetPVTDateTime(2); }
    void SetEndDateTime(TDateTime Value) { SetPVTDateTime(2, Value); }
};

// Class 1352: the excluded slots. Image 511; move and delete buttons only, change 203. TimeSlotTable is the edit
// table of the slots (time stamps "from" and "to"), built once after the properties are initialised; its edits
// reach the slots only through TableToClass.
class TQClass_Regression_ExcludeTimeSlots : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Regression_ExcludeTimeSlots, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1352;
    ~TQClass_Regression_ExcludeTimeSlots() override;
    void InitProperties() override;
    void AfterInitProperties() override;
    int GetImageIndex() const override { return 511; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_Regression_ExcludeTimeSlot* Slot(int AIndex) const;

    // The slots from the edit table: start and end swapped when entered backwards, slots of no length dropped.
    void TableToClass();
    // Whether a slot holds the time stamp, both ends included.
    bool IsExcluded(TDateTime ATimeStamp) const;
    TQClass_Table* TimeSlotTable() const { return FTimeSlotTable.get(); }

private:
    std::unique_ptr<TQClass_Table> FTimeSlotTable;
};

// Class 1356: 1 Regression_ExcludeTimeSlots. Text 10155 "Exclude values", image 505.
class TQClass_Regression_ExcludeSettings : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Regression_ExcludeSettings, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1356;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 505; }
    TQClass_Regression_ExcludeTimeSlots* Regression_ExcludeTimeSlots() const;
    // Takes the edits of the slot table into the slots.
    void SaveSettings();
};

} // namespace quarvo
