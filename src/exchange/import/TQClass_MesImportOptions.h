// The persisted option classes of a measurement-data import: the options of a job (the value checks and the record
// options: whether imported records are added, whether existing records are searched and how they are changed)
// and the classes of an older import definition (its options, parameter assignments with factors and measuring-
// point assignments), which are only read and taken over into a job. Reading a missing property gives its default;
// nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

#include <QString>

namespace quarvo {

// The key by which existing records are found: INVID with the sample date (and time), the sample name or the id.
enum class TQMesImportRecordSearchBy : quint8 { qmirsb_SmpDate, qmirsb_SmpName, qmirsb_SmpID };
// How a found record is changed: differing values replaced, only empty values filled, left alone.
enum class TQMesImportRecordUpdateType : quint8 { qmirup_Replace, qmirup_Extend, qmirup_Ignore };

// The record options (class 1163): 1 AddRecords (true), 2 UpdateRecords (false), 3 SearchBy (byte,
// qmirsb_SmpDate), 4 UpdateType (byte, qmirup_Replace).
class TQClass_QMesImportOptionsRecords : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportOptionsRecords, TQ_Quarvo)
public:
    void InitProperties() override;

    bool AddRecords() const { return GetPVBoolean(1); }
    void SetAddRecords(bool Value) { SetPVBoolean(1, Value); }
    bool UpdateRecords() const { return GetPVBoolean(2); }
    void SetUpdateRecords(bool Value) { SetPVBoolean(2, Value); }
    // A stored ordinal above the last member reads as that byte cast; callers compare with the members.
    TQMesImportRecordSearchBy SearchBy() const { return static_cast<TQMesImportRecordSearchBy>(GetPVByte(3)); }
    void SetSearchBy(TQMesImportRecordSearchBy Value) { SetPVByte(3, quint8(Value)); }
    TQMesImportRecordUpdateType UpdateType() const { return static_cast<TQMesImportRecordUpdateType>(GetPVByte(4)); }
    void SetUpdateType(TQMesImportRecordUpdateType Value) { SetPVByte(4, quint8(Value)); }
};

// The value checks and completions (class 1162; there is no property 1): 2 CutText, 3 IgnorePlausibilityErrors,
// 4 UseAutoDate, 5 AutoDate (date-time, the time of creation), 6 UseAutoName, 7 AutoName, 8 DetailProtocol,
// 9 CalcRecordChanges; the Booleans are bytes and false.
class TQClass_QMesImportOptionsValidation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportOptionsValidation, TQ_Quarvo)
public:
    void InitProperties() override;

    bool CutText() const { return GetPVBoolean(2); }
    void SetCutText(bool Value) { SetPVBoolean(2, Value); }
    bool IgnorePlausibilityErrors() const { return GetPVBoolean(3); }
    void SetIgnorePlausibilityErrors(bool Value) { SetPVBoolean(3, Value); }
    bool UseAutoDate() const { return GetPVBoolean(4); }
    void SetUseAutoDate(bool Value) { SetPVBoolean(4, Value); }
    TDateTime AutoDate() const { return GetPVTDateTime(5); }
    void SetAutoDate(TDateTime Value) { SetPVTDateTime(5, Value); }
    bool UseAutoName() const { return GetPVBoolean(6); }
    void SetUseAutoName(bool Value) { SetPVBoolean(6, Value); }
    QString AutoName() const { return GetPVString(7); }
    void SetAutoName(const QString& Value) { SetPVString(7, Value); }
    bool DetailProtocol() const { return GetPVBoolean(8); }
    void SetDetailProtocol(bool Value) { SetPVBoolean(8, Value); }
    bool CalcRecordChanges() const { return GetPVBoolean(9); }
    void SetCalcRecordChanges(bool Value) { SetPVBoolean(9, Value); }

    // Run-time state of the options page: whether the change protocol can be asked for, and who hears of changes.
    bool CalcRecordChangesEnabled() const { return FCalcRecordChangesEnabled; }
    void SetCalcRecordChangesEnabled(bool Value) { FCalcRecordChangesEnabled = Value; }
    TNotifyEvent OnOptionsValidationChanged;

private:
    bool FCalcRecordChangesEnabled = false;
};

// The options of a job (class 1158): child 1 Validation, child 2 Records. Text 2303 "Import", image 374.
class TQClass_QMesImportOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 374; }

    TQClass_QMesImportOptionsValidation* Validation() const;
    TQClass_QMesImportOptionsRecords* Records() const;
};

// One parameter link (class 511): 1 SourceField (the import file's column), 2 DestField (the parameter),
// 3 Factor (real, 1), 4 Command.
class TQClass_MesImportParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesImportParam, TQ_Quarvo)
public:
    void InitProperties() override;
    // The source field.
    QString GetUserClassName() const override;

    QString SourceField() const { return GetPVString(1); }
    void SetSourceField(const QString& Value) { SetPVString(1, Value); }
    QString DestField() const { return GetPVString(2); }
    void SetDestField(const QString& Value) { SetPVString(2, Value); }
    double Factor() const { return GetPVReal(3); }
    void SetFactor(double Value) { SetPVReal(3, Value); }
    QString Command() const { return GetPVString(4); }
    void SetCommand(const QString& Value) { SetPVString(4, Value); }
};

// The parameter links of an import (class 512), a collection of TQClass_MesImportParam.
class TQClass_MesImportParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesImportParams, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_MesImportParam* Param(int Index) const;
};

// How an older definition treats found records, in stored order.
enum class IV_upMode : quint8 { IV_upExistChange, IV_upExistComplete, IV_upExistIgnore, IV_upNewIgnore, IV_upImportParams };

// The options of an older definition (class 515): 1 DoUpdate (false), 2 RecordHandlingType (byte, IV_upMode,
// IV_upExistChange), 3 RecordHandlingIgnore (false), 4 HeadLine, 5 SearchDateTime (true), 6 SearchSmpName (false).
class TQClass_MesImportOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesImportOptions, TQ_Quarvo)
public:
    void InitProperties() override;

    bool DoUpdate() const { return GetPVBoolean(1); }
    void SetDoUpdate(bool Value) { SetPVBoolean(1, Value); }
    // The stored ordinal; one above the last member reads as that byte cast.
    IV_upMode RecordHandlingType() const { return static_cast<IV_upMode>(GetPVByte(2)); }
    void SetRecordHandlingType(IV_upMode Value) { SetPVByte(2, quint8(Value)); }
    bool RecordHandlingIgnore() const { return GetPVBoolean(3); }
    void SetRecordHandlingIgnore(bool Value) { SetPVBoolean(3, Value); }
    QString HeadLine() const { return GetPVString(4); }
    void SetHeadLine(const QString& Value) { SetPVString(4, Value); }
    bool SearchDateTime() const { return GetPVBoolean(5); }
    void SetSearchDateTime(bool Value) { SetPVBoolean(5, Value); }
    bool SearchSmpName() const { return GetPVBoolean(6); }
    void SetSearchSmpName(bool Value) { SetPVBoolean(6, Value); }
};

// One measuring-point assignment (class 513): 1 InvId (the measuring point), 2 Value (the column value for it).
class TQClass_MesImportInvid : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesImportInvid, TQ_Quarvo)
public:
    void InitProperties() override;

    QString InvId() const { return GetPVString(1); }
    void SetInvId(const QString& Value) { SetPVString(1, Value); }
    QString Value() const { return GetPVString(2); }
    void SetValue(const QString& Value) { SetPVString(2, Value); }
};

// The measuring-point assignments (class 517), a collection of TQClass_MesImportInvid.
class TQClass_MesImportInvidlist : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesImportInvidlist, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_MesImportInvid* Invid(int Index) const;
};

// The measuring points of an older definition (class 514): 1 SourceField (the column of the measuring-point
// values), child 2 MesImportInvidList.
class TQClass_MesImportInvids : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesImportInvids, TQ_Quarvo)
public:
    void InitProperties() override;

    QString SourceField() const { return GetPVString(1); }
    void SetSourceField(const QString& Value) { SetPVString(1, Value); }
    TQClass_MesImportInvidlist* MesImportInvidList() const;
};

// An older measurement-import definition (class 516), kept as class XML: child 1 MesImportOptions, 2 MesImportParams,
// 3 MesImportInvids, 4 MesImportParamExt (a second parameter list that is not taken over).
class TQClass_MesImport : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesImport, TQ_Quarvo)
public:
    void InitProperties() override;

    TQClass_MesImportOptions* MesImportOptions() const;
    TQClass_MesImportParams* MesImportParams() const;
    TQClass_MesImportInvids* MesImportInvids() const;
    TQClass_MesImportParams* MesImportParamExt() const;
};

} // namespace quarvo
