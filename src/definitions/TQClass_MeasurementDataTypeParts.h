// The small stored parts of a measurement data type: its comparison-list groups, its measurement programs, its
// keyboard short-cut and its load options, and the run-time join record through which a root data type and its
// sub data types are read as one flat table.
//
// These classes hold their stored items and defaults; the editors, comparisons and joins that work on them live
// with their callers.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_CompListGroup;
class TQClass_StringList;
class TQClass_TableStructure;

// The comparison-list groups of a data type (class 838), an owning list of TQClass_CompListGroup.
class TQClass_CompListGroups : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CompListGroups, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 5663 "Comparison lists".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 131; }
    void InitHelp() override;
    TQClass_CompListGroup* Group(int AIndex) const;
};

// A measurement program (class 843): 1 Name, 2 FieldList (the parameters' field names in order), 3 Options,
// 4 Standard (byte, the data type's standard program).
class TQClass_MesProgram : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesProgram, TQ_Quarvo)
public:
    void InitProperties() override;
    // Name, or text 6124 "Measurement program" when that is empty.
    QString GetUserClassName() const override;
    // 17 for the standard program, 390 otherwise.
    int GetImageIndex() const override { return Standard() ? 17 : 390; }
    void InitHelp() override;
    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    TQClass_StringList* FieldList() const;
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
    bool Standard() const { return GetPVBoolean(4); }
    void SetStandard(bool Value) { SetPVBoolean(4, Value); }
};

// The measurement programs of a data type (class 844), an owning list of TQClass_MesProgram.
class TQClass_MesPrograms : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesPrograms, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 6569 "Measurement programs".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 389; }
    void InitHelp() override;
    TQClass_MesProgram* Program(int AIndex) const;
};

// The keyboard short-cut of a data type (class 845): 1 Shift, 2 Ctrl, 3 Alt (bytes), 4 Letter.
class TQClass_ShortCut : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ShortCut, TQ_Quarvo)
public:
    void InitProperties() override;
    bool Shift() const { return GetPVBoolean(1); }
    void SetShift(bool Value) { SetPVBoolean(1, Value); }
    bool Ctrl() const { return GetPVBoolean(2); }
    void SetCtrl(bool Value) { SetPVBoolean(2, Value); }
    bool Alt() const { return GetPVBoolean(3); }
    void SetAlt(bool Value) { SetPVBoolean(3, Value); }
    QString Letter() const { return GetPVString(4); }
    void SetLetter(const QString& Value) { SetPVString(4, Value); }
    // A letter together with at least one of Shift, Ctrl and Alt, or nothing set at all.
    bool IsValidCombination() const;
};

// The load options of a data type (class 1319): 1 UseTimeLineRuler (byte, true), 2 InitiallyRecordCount (16-bit,
// 5000), 3 BuildMesFrequency (byte, true); the defaults only where nothing was loaded.
class TQClass_MeasurementDataTypeLoadOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataTypeLoadOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 3452 "Editor options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 107; }
    void InitHelp() override;
    bool UseTimeLineRuler() const { return GetPVBoolean(1); }
    void SetUseTimeLineRuler(bool Value) { SetPVBoolean(1, Value); }
    qint16 InitiallyRecordCount() const { return GetPVInt16(2); }
    void SetInitiallyRecordCount(qint16 Value) { SetPVInt16(2, Value); }
    bool BuildMesFrequency() const { return GetPVBoolean(3); }
    void SetBuildMesFrequency(bool Value) { SetPVBoolean(3, Value); }
};

// The join bookkeeping of one data type, made with it and freed with it. On a root, ComplexStructure holds the
// joined structure of the root and its selected sub data types; the positions are -1 until a join is prepared.
struct TComplexDataTypeJoin {
    TComplexDataTypeJoin();
    ~TComplexDataTypeJoin();
    bool Selected = false;
    bool HasSelectedSubs = false;
    std::unique_ptr<TQClass_TableStructure> ComplexStructure;
    int DataTypeStart = -1;
    int DataTypeEnd = -1;
    int DataTypeSMPID = -1;
    int DataTypeParentSMPID = -1;
};

} // namespace quarvo
