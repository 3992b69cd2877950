// The operations a measurement data type applies to its whole complex: counts, selections, unit systems,
// dictionaries and formulas, the rows of the relation table, the comparison with a source data type and the update
// of a database copy from the system library. Each walks a non-owning list of the complex made for that call.
#include "definitions/TQClass_MeasurementDataType.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQDO_CommandSetRecords.h"

namespace quarvo {

namespace {

using TComplex = std::vector<TQClass_MeasurementDataType*>;

// Gathers the pointers into a vector so that the callers below can use a plain range loop. The
// list is made once per call: a data type that joins or leaves the complex while a loop runs does
// not show up in it, and the pointers are good only as long as the data types themselves.
TComplex ComplexOf(TQClass_MeasurementDataType& ARoot) {
    TComplex complex;
    ARoot.COMPLEX_GetPointer(complex);
    return complex;
}

// The long name before its last "[", trimmed at the right.
QString CutLongName(const QString& ALong) {
    // The last bracket is searched, so an earlier one stays part of the name: "Depth [top] [m]"
    // becomes "Depth [top]". Without a bracket the whole text is kept and only trimmed.
    const qsizetype bracket = ALong.lastIndexOf(QLatin1Char('['));
    return TrimRight(bracket >= 0 ? ALong.left(bracket) : ALong);
}

// The unit before its first "_", then before its first "@", with 2 and 3 as superscripts.
QString NormalizedUnit(QString AUnit) {
    // The second cut works on what the first one left, so the order of the two marks in the text
    // does not matter: "m2@lab_1" becomes "m2@lab", then "m2", and at the end "m²".
    for (QChar stop : {QLatin1Char('_'), QLatin1Char('@')})
        if (const qsizetype at = AUnit.indexOf(stop); at >= 0) AUnit.truncate(at);
    // Plain and superscript digits have to compare equal, so both sides of a unit comparison must
    // go through this function; "g/cm3" and "g/cm³" then give the same text.
    AUnit.replace(QLatin1Char('2'), QChar(0x00B2));
    AUnit.replace(QLatin1Char('3'), QChar(0x00B3));
    return AUnit;
}

// The rows of a data type and of its groups below the parent row; ANextID is the identity of the next row.
void AppendRelationRows(TQDO_DF_ExecuteCommand& ACommand, const TQClass_MeasurementDataType& AType, int AParentID,
                        int ASortID, int AKind, const QString& ARootDescriptor, int& ANextID) {
    // Writes one record, with the column numbers fixed by the order of the relation table, and
    // returns the identity it used so that the rows below can name it as their parent.
    const auto row = [&](int AParent, int ASort, int AType_, const QString& AName, const QString& AGUID) {
        TQDO_DF_DataRecord& record = *ACommand.AppendRecord();
        // The counter is a reference shared by the whole recursion, which keeps the identities
        // unique across all levels and without gaps.
        const int id = ANextID++;
        record.SetIntValue(0, id);
        record.SetIntValue(1, AParent);
        record.SetIntValue(2, ASort);
        record.SetIntValue(3, AType_);
        record.SetStringValue(4, AName);
        record.SetStringValue(5, ARootDescriptor);
        record.SetStringValue(6, AGUID);
        return id;
    };
    // The data type's own row must come before its groups, because they need its identity as
    // parent. Starting at 100, a data type with one group of two plain data types gives 100 for
    // itself, 101 for the group, and 102 and 103 for the two members.
    const int typeID = row(AParentID, ASortID, AKind, AType.Descriptor(), AType.GUID());
    const TQClass_MeasurementDataTypeGroups& groups = *AType.MeasurementDataTypeGroups();
    for (int g = 0; g < groups.Count(); ++g) {
        const TQClass_MeasurementDataTypeGroup& group = *groups.Group(g);
        // Groups are rows of kind 2. Their sort number counts from 1 and starts again under each
        // parent.
        const int groupID = row(typeID, g + 1, 2, group.Name(), group.GUID());
        const TQClass_MeasurementDataTypes& types = *group.MeasurementDataTypes();
        // Nested data types are rows of kind 3 below their group. The root's descriptor is passed
        // on unchanged, so each row of the tree carries it, however deep it lies.
        for (int i = 0; i < types.Count(); ++i)
            AppendRelationRows(ACommand, *types.DataType(i), groupID, i + 1, 3, ARootDescriptor, ANextID);
    }
}

} // namespace

// Adds to whatever AList already holds; nothing is cleared first. The const_cast is needed because
// ComplexOf takes a non-const root.
void TQClass_MeasurementDataType::COMPLEX_GetCopy(TQClass_MeasurementDataTypes& AList) const {
    for (TQClass_MeasurementDataType* type : ComplexOf(*const_cast<TQClass_MeasurementDataType*>(this)))
        AList.AddClassCopyToCollection(type);
}

// Looks one level down only, into the members of this data type's own groups, and not into their
// sub data types. The comparison is case-sensitive, the first match wins, and the result still
// belongs to its group.
TQClass_MeasurementDataType* TQClass_MeasurementDataType::INFO_FindDirectChildDataType(const QString& ADescriptor) const {
    const TQClass_MeasurementDataTypeGroups& groups = *MeasurementDataTypeGroups();
    for (int g = 0; g < groups.Count(); ++g) {
        const TQClass_MeasurementDataTypes& types = *groups.Group(g)->MeasurementDataTypes();
        for (int i = 0; i < types.Count(); ++i)
            if (types.DataType(i)->Descriptor() == ADescriptor) return types.DataType(i);
    }
    return nullptr;
}

// Without sub data types the answer is 1, so no list is built for it.
int TQClass_MeasurementDataType::INFO_COMPLEX_DataTypeCount() {
    return INFO_HasSubDataTypes() ? int(ComplexOf(*this).size()) : 1;
}

// Adds up MESPARAM_DATATYPE_Count, which relies on the groups' own parameter count and not on the
// number of field definitions that INFO_FieldCount gives.
int TQClass_MeasurementDataType::MESPARAM_COMPLEX_Count() {
    int count = 0;
    for (const TQClass_MeasurementDataType* type : ComplexOf(*this)) count += type->MESPARAM_DATATYPE_Count();
    return count;
}

void TQClass_MeasurementDataType::MESPARAM_COMPLEX_ResetValueCount() {
    for (TQClass_MeasurementDataType* type : ComplexOf(*this)) type->MeasurementParameterGroups()->MESPARAM_ResetValueCount();
}

void TQClass_MeasurementDataType::MESPARAM_COMPLEX_SetStateIndexes(int AValue) {
    for (TQClass_MeasurementDataType* type : ComplexOf(*this))
        type->MeasurementParameterGroups()->MESPARAM_SetStateIndexes(AValue);
}

int TQClass_MeasurementDataType::MESPARAM_COMPLEX_CountStateIndexes(int AValue) {
    int count = 0;
    for (const TQClass_MeasurementDataType* type : ComplexOf(*this))
        count += type->MeasurementParameterGroups()->MESPARAM_CountStateIndexes(AValue);
    return count;
}

void TQClass_MeasurementDataType::MESPARAM_RemoveUnselected() {
    MeasurementParameterGroups()->MES_RemoveUnselected();
}

// Only parameters are removed here, not data types. One that is left with none can be found
// afterwards with MESPARAM_COMPLEX_WithoutParameters.
void TQClass_MeasurementDataType::MESPARAM_COMPLEX_RemoveUnselected() {
    for (TQClass_MeasurementDataType* type : ComplexOf(*this)) type->MESPARAM_RemoveUnselected();
}

// Serves as a check as well: it stops at the first data type whose parameter count is 0 and
// returns its display name, while an empty result means that none was found.
QString TQClass_MeasurementDataType::MESPARAM_COMPLEX_WithoutParameters() {
    for (const TQClass_MeasurementDataType* type : ComplexOf(*this))
        if (type->MESPARAM_DATATYPE_Count() == 0) return type->DisplayNameCLDefault();
    return QString();
}

// The same target goes through each data type without being cleared in between, so it collects the
// parameters of the whole complex.
void TQClass_MeasurementDataType::MESPARAM_COMPLEX_GetDataTypeFieldDefs(TQClass_FieldDefs& AFieldDefs) {
    for (const TQClass_MeasurementDataType* type : ComplexOf(*this))
        type->MeasurementParameterGroups()->MESPARAM_GetParameters(AFieldDefs);
}

void TQClass_MeasurementDataType::MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(const QString& AOldDesc,
                                                                                  const QString& ANewDesc) {
    for (TQClass_MeasurementDataType* type : ComplexOf(*this))
        type->MeasurementParameterGroups()->MESPARAM_ChangeDictionaryItemDescriptor(AOldDesc, ANewDesc);
}

void TQClass_MeasurementDataType::DICT_COMPLEX_GetList(TStringList& AList) {
    for (const TQClass_MeasurementDataType* type : ComplexOf(*this)) type->MeasurementParameterGroups()->DICT_GetList(AList);
}

void TQClass_MeasurementDataType::CALCFORMULAS_COMPLEX_GetListInstall(TStringList& AList) {
    for (const TQClass_MeasurementDataType* type : ComplexOf(*this)) type->CalcFormulas()->GetRequiredFileNamesInstall(AList);
}

void TQClass_MeasurementDataType::COMPLEX_CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) {
    for (TQClass_MeasurementDataType* type : ComplexOf(*this))
        type->MeasurementParameterGroups()->CopyUnitSystem(ASourceGUID, ADestGUID);
}

void TQClass_MeasurementDataType::COMPLEX_RemoveUnitSystem(const QString& AGUID) {
    for (TQClass_MeasurementDataType* type : ComplexOf(*this)) type->MeasurementParameterGroups()->RemoveUnitSystem(AGUID);
}

// One data type with the unit system is enough for true; the others are then not asked.
bool TQClass_MeasurementDataType::COMPLEX_HasUnitSystem(const QString& AGUID) {
    for (const TQClass_MeasurementDataType* type : ComplexOf(*this))
        if (type->MeasurementParameterGroups()->HasUnitSystem(AGUID)) return true;
    return false;
}

void TQClass_MeasurementDataType::COMPLEX_ConvertDynamicUnitToUCSSystem() {
    for (TQClass_MeasurementDataType* type : ComplexOf(*this)) {
        type->MeasurementParameterGroups()->ConvertDynamicUnitToUCSSystem();
        type->CalcFormulas()->RemoveFPSFormulas();
    }
}

void TQClass_MeasurementDataType::COMPLEX_DetectUnknownUnitSymbols(TStringList& AProtokoll) {
    const QString crlf = QStringLiteral("\r\n");
    for (const TQClass_MeasurementDataType* type : ComplexOf(*this)) {
        // Whether a heading is needed is known only after the detection has run, so the old end of
        // the log is kept. With 5 entries before the call, the heading goes in at index 5, and a
        // data type without findings gets none.
        const int start = AProtokoll.Count();
        if (type->MeasurementParameterGroups()->DetectUnknownUnitSymbols(AProtokoll) > 0)
            AProtokoll.Insert(start, crlf + QString(80, QLatin1Char('_')) + crlf + GetTextColon(6420) + crlf +
                                         type->Descriptor() + crlf);
    }
}

// The root row gets parent 0, sort number 1 and kind 1. Since 0 stands for "no parent" there,
// AStartID should be above 0. The counter is a local copy, so the caller does not learn the last
// identity used.
void TQClass_MeasurementDataType::COMPLEX_BuildRelations(TQDO_DF_ExecuteCommand& ACommand, int AStartID) {
    int next = AStartID;
    AppendRelationRows(ACommand, *this, 0, 1, 1, Descriptor(), next);
}

// Takes over the display texts of this data type and its parameter groups, not of its sub data
// types. Groups are matched by descriptor; one without a counterpart keeps its texts, and a null
// source changes nothing.
void TQClass_MeasurementDataType::PrepareLocalizeStrings(const TQClass_MeasurementDataType* ASource) {
    if (!ASource) return;
    DisplayName_LocalizeStrings()->AssignClass(ASource->DisplayName_LocalizeStrings());
    const TQClass_MeasurementParameterGroups& groups = *MeasurementParameterGroups();
    for (int g = 0; g < groups.Count(); ++g)
        if (const TQClass_MeasurementParameterGroup* source =
                ASource->MeasurementParameterGroups()->GROUPS_FindGroup(groups.Group(g)->Descriptor()))
            groups.Group(g)->DisplayName_LocalizeStrings()->AssignClass(source->DisplayName_LocalizeStrings());
}

// The walk runs over the source's parameters, so one that exists only in this data type is not
// reported. New entries are added to those already in ADiffs.
void TQClass_MeasurementDataType::CalculateDataTypeDiffs(const TQClass_MeasurementDataType& ASource,
                                                         TQClass_MeasurementDataTypeDiffs& ADiffs) const {
    ASource.ForEachParam([&](const TQClass_FieldDef& ASourceDef) {
        const QString sourceLong = CutLongName(ASourceDef.Field_Long());
        const QString sourceUnit = NormalizedUnit(ASourceDef.Field_Unit());
        // Built from the cut name, so the unit is not shown twice: long name "Density [g/cm3]",
        // field name "RHO" and unit "g/cm3" give "Density [RHO] [g/cm³]". An empty unit leaves out
        // the last bracket.
        QString parameterName = sourceLong + QStringLiteral(" [") + ASourceDef.Field_Name() + QLatin1Char(']');
        if (!sourceUnit.isEmpty()) parameterName += QStringLiteral(" [") + sourceUnit + QLatin1Char(']');
        const auto add = [&](TMeasurementDataTypeDiffType AKind, const QString& ADescription) {
            auto* diff = ADiffs.AddClassToCollection<TQClass_MeasurementDataTypeDiff>();
            diff->SetDataTypeDiffType(AKind);
            diff->SetDataTypeName(DisplayNameUIWithDescriptor());
            diff->SetSourceParameterName(parameterName);
            diff->SetDiffDescription(ADescription);
        };
        const TQClass_FieldDef* own = MESPARAM_DATTYPE_FindFieldDef(ASourceDef.Field_Name());
        if (!own) {
            // The checks below need the own field, so a missing parameter gets this one entry. The
            // return leaves only the lambda, and the walk goes on with the next source parameter.
            add(TMeasurementDataTypeDiffType::measdtdt_ParameterMissing, GetText(4677));
            return;
        }
        const QString ownUnit = NormalizedUnit(own->Field_Unit());
        // Different units count only if they cannot be converted into each other. When no unit
        // system is loaded, convertibility cannot be asked, and each difference is reported.
        if (ownUnit != sourceUnit && !(QuarvoUnitSystem && QuarvoUnitSystem->IsConvertable(sourceUnit, ownUnit)))
            add(TMeasurementDataTypeDiffType::measdtdt_ParameterUnitDiff, Format(GetText(4678), {ownUnit}));
        if (!own->CanAssignData(ASourceDef))
            add(TMeasurementDataTypeDiffType::measdtdt_ParameterUnitDiff,
                Format(GetText(5175), {own->FieldTypeName(), ASourceDef.FieldTypeName()}));
        // Both names are compared without their bracket part, so a change of the unit text alone
        // is no long name difference. Upper and lower case do count.
        if (const QString ownLong = CutLongName(own->Field_Long()); ownLong != sourceLong)
            add(TMeasurementDataTypeDiffType::measdtdt_ParameterLongNameDiff, Format(GetText(4679), {ownLong}));
    });
    ADiffs.SortUp(false);
}

void TQClass_MeasurementDataType::SYSTEM_UpdateParameterViews(TQClass_MeasurementDataType& ASource) {
    // The own list is the same for each source data type, so it is made once, ahead of the nested
    // loops.
    const TComplex own = ComplexOf(*this);
    for (const TQClass_MeasurementDataType* source : ComplexOf(ASource))
        for (const TQClass_MeasurementDataType* type : own) {
            // Data types are paired by exact descriptor, whatever their place in the two trees;
            // one without a partner is left as it is.
            if (type->Descriptor() != source->Descriptor()) continue;
            source->ForEachParam([&](const TQClass_FieldDef& ASourceDef) {
                // Only parameters known on both sides are updated. A source parameter missing here
                // is not added, and an extra one here is not removed.
                if (TQClass_FieldDef* ownDef = type->MESPARAM_DATTYPE_FindFieldDef(ASourceDef.Field_Name()))
                    ownDef->SYSTEM_Update(ASourceDef);
            });
        }
}

} // namespace quarvo
