/*
 * Supplies the default settings of the regression tests and keeps the list of time slots whose
 * values are left out. Slots exist twice: as objects in the collection, which IsExcluded reads,
 * and as rows of an edit table. AfterInitProperties fills the table from the objects; TableToClass
 * rebuilds the objects from the table and is reached through SaveSettings. Until that call an edit
 * in the table has no effect on which values are excluded.
 */
#include "charts/timelines/TQClass_RegressionSettings.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_RegressionTestSettingsBase)
QUARVO_CLASS_IMPL(TQClass_RegressionTTestSettings)
QUARVO_CLASS_IMPL(TQClass_RegressionChiTestSettings)
QUARVO_CLASS_IMPL(TQClass_RegressionFTestSettings)
QUARVO_CLASS_IMPL(TQClass_Regression_ExcludeTimeSlot)
QUARVO_CLASS_IMPL(TQClass_Regression_ExcludeTimeSlots)
QUARVO_CLASS_IMPL(TQClass_Regression_ExcludeSettings)

QString TQClass_RegressionTestSettingsBase::GetUserClassName() const {
    return GetText(1545);
}

void TQClass_RegressionTTestSettings::InitProperties() {
    inherited::InitProperties();
    // The default is written only when InitProperty returns true; otherwise the value already held
    // is left alone. The other settings classes follow the same pattern.
    if (InitProperty<TQ_PropertyReal>(1)) SetSignifikanz(0.05);
    if (InitProperty<TQ_PropertyByte>(2)) SetCuttingType(TCuttingType::Calc_TwoSided);
}

void TQClass_RegressionChiTestSettings::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt16>(1)) SetBinCount(5);
}

void TQClass_RegressionFTestSettings::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetProbability(0.95);
}

// ---------------------------------------------------------------------------------------------------------------
// Excluded time slots

void TQClass_Regression_ExcludeTimeSlot::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyDateTime>(1);
    InitProperty<TQ_PropertyDateTime>(2);
}

QString TQClass_Regression_ExcludeTimeSlot::GetUserClassName() const {
    return DateTimeToStr(StartDateTime()) + QStringLiteral(" - ") + DateTimeToStr(EndDateTime());
}

TQClass_Regression_ExcludeTimeSlots::~TQClass_Regression_ExcludeTimeSlots() = default;

void TQClass_Regression_ExcludeTimeSlots::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Regression_ExcludeTimeSlot::Class());
}

void TQClass_Regression_ExcludeTimeSlots::AfterInitProperties() {
    inherited::AfterInitProperties();
    // A repeated call returns here, so a table that may already hold edits is not replaced by the
    // state of the slot objects.
    if (FTimeSlotTable) return;
    FTimeSlotTable = CreateRoot<TQClass_Table>();
    if (TQClass_FieldDefs* fields =
            FTimeSlotTable->TableStructure() ? FTimeSlotTable->TableStructure()->GetFieldDefs() : nullptr) {
        // The order of these two calls fixes the field positions: 0 is the start and 1 the end.
        // The copy below and TableToClass address the fields by these numbers, not by name.
        fields->AddField(GetText(1149), QStringLiteral("S"), 20, 10);
        fields->AddField(GetText(1150), QStringLiteral("S"), 20, 10);
    }
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Regression_ExcludeTimeSlot* slot = Slot(i))
            if (TQClass_Record* record = FTimeSlotTable->AppendRecord()) {
                record->SetValueTimeStamp(0, slot->StartDateTime());
                record->SetValueTimeStamp(1, slot->EndDateTime());
            }
}

void TQClass_Regression_ExcludeTimeSlots::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_onlymovedeletebuttons};
    CollectionOptions.CollectionClass = TQClass_Regression_ExcludeTimeSlot::Class();
    CollectionOptions.PropsMsg = 203;
}

TQClass_Regression_ExcludeTimeSlot* TQClass_Regression_ExcludeTimeSlots::Slot(int AIndex) const {
    // An index out of range and an item of another class both give nullptr, so callers test the
    // result instead of the index.
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Regression_ExcludeTimeSlot*>(Items()[size_t(AIndex)])
                                           : nullptr;
}

void TQClass_Regression_ExcludeTimeSlots::TableToClass() {
    // This test has to come before Clear: without a table there is nothing to rebuild from, and
    // the existing slots would be lost.
    if (!FTimeSlotTable) return;
    Clear();
    for (int i = 0; i < FTimeSlotTable->RecordCount(); ++i) {
        const TQClass_Record* record = FTimeSlotTable->GetRecord(i);
        if (!record) continue;
        TDateTime start = record->GetValueTimeStamp(0);
        TDateTime end = record->GetValueTimeStamp(1);
        // Ordering the ends keeps start <= end, which IsExcluded needs: a row from day 10 to day 3
        // would otherwise match no time at all, while swapped it covers days 3 to 10.
        if (start > end) std::swap(start, end);
        if (start == end) continue;
        auto* slot = AddClassToCollection<TQClass_Regression_ExcludeTimeSlot>();
        slot->SetStartDateTime(start);
        slot->SetEndDateTime(end);
    }
}

bool TQClass_Regression_ExcludeTimeSlots::IsExcluded(TDateTime ATimeStamp) const {
    // Slots may overlap or stand in any order, since the first match decides. A slot from 8:00 to
    // 9:00 excludes a value stamped exactly 9:00.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Regression_ExcludeTimeSlot* slot = Slot(i))
            if (slot->StartDateTime() <= ATimeStamp && ATimeStamp <= slot->EndDateTime()) return true;
    return false;
}

void TQClass_Regression_ExcludeSettings::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Regression_ExcludeTimeSlots::Class(), 1);
}

QString TQClass_Regression_ExcludeSettings::GetUserClassName() const {
    return GetText(10155);
}

TQClass_Regression_ExcludeTimeSlots* TQClass_Regression_ExcludeSettings::Regression_ExcludeTimeSlots() const {
    return GetObjectAs<TQClass_Regression_ExcludeTimeSlots>(1);
}

void TQClass_Regression_ExcludeSettings::SaveSettings() {
    // Without a slot collection there is nothing to save, and the call does nothing.
    if (TQClass_Regression_ExcludeTimeSlots* timeSlots = Regression_ExcludeTimeSlots()) timeSlots->TableToClass();
}

} // namespace quarvo
