// The persisted option classes of a measurement-data import that the import's property frames edit: the record
// options (whether imported records are added, whether existing records are searched and how they are changed)
// and the parameter links (a column of the import file and the parameter it feeds). Reading a missing property
// gives its default; nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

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

} // namespace quarvo
