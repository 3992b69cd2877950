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
class TStringList;

// The comparison-list groups of a data type (class 838), an owning list of TQClass_CompListGroup.
class TQClass_CompListGroups : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CompListGroups, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 5663 "Comparison lists".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 131; }
    void InitHelp() override;
    // Item class TQClass_CompListGroup, at least one item, order not important; the editor's frame option by the
    // system editing of the configuration.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_CompListGroup* Group(int AIndex) const;
    // The first group whose name equals the text exactly; none otherwise.
    TQClass_CompListGroup* GROUP_Get(const QString& AGroupName) const;
    // Clears the list and fills it with group name + ": " + list name, group by group and list by list.
    void LISTS_GetAll(TStringList& AList) const;
    // Clears the list and fills it with the group names, each with its group as object.
    void GROUPS_GetList(TStringList& AList) const;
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
    // The name as stored: programs of two descriptions are paired by it exactly.
    bool CollectionCompareItemID(QString& ID) const override;
    // Its own class, when a comparison found its field lists different; none otherwise.
    const ClassInfo* GetDisplayCompareFrame() const override;
    // In order: 1643 no name, 5670 another program of the list has the name (without regard to case), 7632 the
    // standard program has no parameters.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // Clears the list and fills it with the field list.
    void GetFields(TStringList& AList) const;
    // The field list follows the list: fields the list lacks (the list's own search) are removed, the others keep
    // their order, and the list's entries the field list lacks (exact) are appended in the list's order.
    void AddList(const TStringList& AList);
    // True: this becomes the only standard program of its list; false: only this one is cleared. Nothing outside a
    // program list.
    void SetStandardProgram(bool AStandard);
    // System editing is on and the owning data type allows editing.
    bool FRAME_CanEdit() const;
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
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // True for an empty list; else the first standard program, if any, must have parameters (7632).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    TQClass_MesProgram* Program(int AIndex) const;
    // The number of programs whose name begins with the text (exact).
    int CountMesProgram(const QString& AName) const;
    // Appends the programs' user class names with the programs as objects, sorted without regard to case.
    void GetNames(TStringList& List) const;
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
    // The same class with identical properties.
    bool IsSameShortCut(TQ_Quarvo* AShortCut);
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

// The kind of a difference between a data type and its source.
enum class TMeasurementDataTypeDiffType : quint8 {
    measdtdt_DataTypeMissing = 0,
    measdtdt_ParameterMissing = 1,
    measdtdt_ParameterUnitDiff = 2,
    measdtdt_ParameterLongNameDiff = 3
};

// One difference between two descriptions (class 1007): 1 DataTypeDiffType (byte), 2 DataTypeName (display name
// with descriptor), 3 SourceParameterName ("(All)" for a missing data type; the sort value), 4 DiffDescription.
class TQClass_MeasurementDataTypeDiff : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataTypeDiff, TQ_Quarvo)
public:
    void InitProperties() override;
    QVariant GetSortValue() const override { return SourceParameterName(); }
    TMeasurementDataTypeDiffType DataTypeDiffType() const {
        return static_cast<TMeasurementDataTypeDiffType>(GetPVByte(1));
    }
    void SetDataTypeDiffType(TMeasurementDataTypeDiffType Value) { SetPVByte(1, quint8(Value)); }
    QString DataTypeName() const { return GetPVString(2); }
    void SetDataTypeName(const QString& Value) { SetPVString(2, Value); }
    QString SourceParameterName() const { return GetPVString(3); }
    void SetSourceParameterName(const QString& Value) { SetPVString(3, Value); }
    QString DiffDescription() const { return GetPVString(4); }
    void SetDiffDescription(const QString& Value) { SetPVString(4, Value); }
};

// The differences of a comparison (class 1008), an owning list of TQClass_MeasurementDataTypeDiff.
class TQClass_MeasurementDataTypeDiffs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataTypeDiffs, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MeasurementDataTypeDiff* Diff(int AIndex) const;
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
