// The field lists of a measurement data type, the lookup of its columns by name, position and parameter identity,
// the upkeep of its parameters and the helpers of the measurement editor's grid and default record.
#include "definitions/TQClass_MeasurementDataType.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/QuarvoTableInterfaces.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"

#include <QSet>

namespace quarvo {

namespace {

// The system fields at positions 0 to 7 of the complete list, and the structure each comes from.
const QStringList& SystemFieldNames() {
    // The index in this list is the column position itself, and the literal positions 3, 4 and 5
    // used further down mean SMPNAME, SMPDATE and SMPTIME. Changing the order would shift the
    // record columns for all of them.
    static const QStringList names = {QStringLiteral("INVID"),   QStringLiteral("INVTYPE"), QStringLiteral("SMPID"),
                                      QStringLiteral("SMPNAME"), QStringLiteral("SMPDATE"), QStringLiteral("SMPTIME"),
                                      QStringLiteral("PARSMPID"), QStringLiteral("QUARVOGUID")};
    return names;
}
// Positions below 6 are looked up in DATTABS, while 6 and 7 come from MESREGEXT.
constexpr int DatTabsFieldCount = 6;
// The parameters take the positions from here on, in the order in which ForEachParam visits them.
constexpr int ParameterStart = TQClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
// Upper limit for the positions that EDIT_GetDefaultRecordText writes out.
constexpr int DefaultRecordLastPosition = 1000;

// The field of the built-in structure with that name (the original, not a copy); none when the structure or the
// field is missing.
TQClass_FieldDef* SystemField(const QString& AStructure, const QString& AFieldName) {
    const TQClass_TableStructure* structure = GetSystemStructure(AStructure);
    const TQClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    return fields ? fields->FindFieldDef(AFieldName) : nullptr;
}

// APosition must be a valid index of SystemFieldNames, that is 0 to 7. The result can still be
// null, so callers test it.
TQClass_FieldDef* SystemFieldOfPosition(int APosition) {
    return SystemField(APosition < DatTabsFieldCount ? QStringLiteral("DATTABS") : QStringLiteral("MESREGEXT"),
                       SystemFieldNames().at(APosition));
}

// Gives null both for a null object and for one that is no record, so the callers need a single
// test.
IQuarvoRecord* RecordOf(TObject* ARecord) {
    return dynamic_cast<IQuarvoRecord*>(ARecord);
}

QString TwoDigits(int AValue) {
    return QStringLiteral("%1").arg(AValue, 2, 10, QLatin1Char('0'));
}

// The number at a fixed place of the text; 0 when the text is too short or holds no number there.
int NumberAt(const QString& AText, int APosition, int ALength) {
    // Mid returns a shorter or empty text when the place lies beyond the end, so no length check
    // is needed. NumberAt("05.03.2021", 3, 2) gives 3.
    return StrToIntDef(Trim(AText.mid(APosition, ALength)), 0);
}

} // namespace

// The order of this walk, group by group and field by field, defines the parameter positions that
// the lookups below count out. It cannot be stopped early, so searches keep their first hit in a
// variable. The action must not add or remove fields, as the loops run over the live lists.
void TQClass_MeasurementDataType::ForEachParam(const std::function<void(const TQClass_FieldDef&)>& AAction) const {
    const TQClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; groups && g < groups->Count(); ++g)
        if (const TQClass_FieldDefs* params = groups->Group(g)->ParamDefs())
            for (int i = 0; i < params->Count(); ++i) AAction(*params->FieldDef(i));
}

// ---------------------------------------------------------------------------------------------------------------
// Field lists

QList<int> TQClass_MeasurementDataType::SystemFieldPositions(TDataTypeFieldListType AListType) const {
    using enum TDataTypeFieldListType;
    // Returned in ascending order, which is the order of the columns in the list. Parameters are
    // not part of it; the callers add them afterwards.
    QList<int> positions;
    switch (AListType) {
    case dtfltp_CompleteTable: positions = {0, 1, 2, 3, 4, 5, 6, 7}; break;
    // The database table leaves out positions 6 and 7, the two fields that come from MESREGEXT.
    case dtfltp_DatabaseTable: positions = {0, 1, 2, 3, 4, 5}; break;
    // Here the options of the data type decide. The time column needs both the date and the time
    // option: with time alone, neither column 4 nor column 5 appears.
    case dtfltp_UserParameters:
        if (Option_WithName()) positions << 3;
        if (Option_WithDateTime()) positions << 4;
        if (Option_WithDateTime() && Option_WithTime()) positions << 5;
        break;
    // Other list types, such as dtfltp_ParametersOnly, get no system field at all.
    default: break;
    }
    return positions;
}

void TQClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType AListType,
                                                                        TQClass_FieldDefs& AFieldDefs) const {
    // The target is emptied first, so the result holds this list alone.
    AFieldDefs.FreeAll();
    for (int position : SystemFieldPositions(AListType)) {
        const TQClass_FieldDef* source = SystemFieldOfPosition(position);
        // A field that its structure does not provide is skipped, which makes the list shorter. An
        // index in this list is therefore not always the column position; FIELDDEFS_GetParamIDMap
        // allows for that.
        if (!source) continue;
        auto* copy = static_cast<TQClass_FieldDef*>(AFieldDefs.AddClassCopyToCollection(source));
        // Changes the copy only. The built-in structure is shared by all data types, and its
        // SMPDATE must stay as it is.
        if (position == 4 && INFO_UseTimeStamp()) copy->MES_SMPDateToTimeStamp();
    }
    ForEachParam([&](const TQClass_FieldDef& ADef) { AFieldDefs.AddClassCopyToCollection(&ADef); });
}

// The names of the same list, read from the fields themselves rather than from copies of them.
void TQClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TStringList& AList,
                                                                        TDataTypeFieldListType AListType) const {
    // Unlike the overload above, this one adds to AList without clearing it.
    for (int position : SystemFieldPositions(AListType))
        if (const TQClass_FieldDef* source = SystemFieldOfPosition(position)) AList.Add(source->Field_Name());
    ForEachParam([&](const TQClass_FieldDef& ADef) { AList.Add(ADef.Field_Name()); });
}

void TQClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType ATableType,
                                                                             TQClass_FieldDefs& AFieldDefs) const {
    using enum TDataTypeTableType;
    // This table alone holds the data type's own parameters as columns. The others start from a
    // fixed system structure and grow only by the options below.
    if (ATableType == dttt_tab01) {
        FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_DatabaseTable, AFieldDefs);
        return;
    }
    AFieldDefs.FreeAll();
    // Each table type other than the value and text tables falls back to LDMDAT.
    const QString structureName = ATableType == dttt_val   ? QStringLiteral("LDMVAL")
                                  : ATableType == dttt_txt ? QStringLiteral("LDMTXT")
                                                           : QStringLiteral("LDMDAT");
    if (const TQClass_TableStructure* structure = GetSystemStructure(structureName))
        AFieldDefs.AppendFields(*structure->GetFieldDefs());
    // Only the value and text tables go on to the optional columns. Everything else ends here with
    // the plain structure.
    if (ATableType == dttt_dat || (ATableType != dttt_val && ATableType != dttt_txt)) return;
    // The extended columns belong to the value table alone, while the two option blocks after this
    // one apply to the text table too.
    if (ATableType == dttt_val && Option_ExtendedParameters()) {
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESLABORAT"), 100, QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESLABNR"), 50, QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESPREPARA"), 100, QString());
        AFieldDefs.AddDoubleFieldDef(QStringLiteral("MESCONFIDE"), QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESRESRELA"), 100, QString());
        AFieldDefs.AddDoubleFieldDef(QStringLiteral("MESEVIDENC"), QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESPLAUSI"), 100, QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESEXTRACT"), 100, QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESMATRIX"), 100, QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESINTERPR"), 100, QString());
        AFieldDefs.AddDateFieldDef(QStringLiteral("MESLABDATE"), QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESLABTIME"), 5, QString());
    }
    if (Option_LabCondition()) {
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESCOND"), 100, QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("FIELD_LAB"), 100, QString());
        AFieldDefs.AddDateFieldDef(QStringLiteral("MESMATURE"), QString());
        AFieldDefs.AddTimeStampFieldDef(QStringLiteral("MESCREADAT"), QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESCREAUSR"), 50, QString());
        AFieldDefs.AddTimeStampFieldDef(QStringLiteral("MESEDITDAT"), QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("MESEDITUSR"), 50, QString());
    }
    if (Option_QualityCheck()) {
        AFieldDefs.AddDoubleFieldDef(QStringLiteral("QUALI_FLAG"), QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("QUALI_TEXT"), 250, QString());
        AFieldDefs.AddTimeStampFieldDef(QStringLiteral("QUALI_DATE"), QString());
        AFieldDefs.AddTextFieldDef(QStringLiteral("QUALI_USER"), 50, QString());
    }
}

// Moves the named parameters into ATarget and returns how many there were. They are copies made
// for this call, so the data type itself loses nothing. The order is that of the data type, not
// that of AFieldList, and unknown names are ignored.
int TQClass_MeasurementDataType::MESPARAM_DATATYPE_FieldDefsByFieldList(TQClass_FieldDefs& ATarget,
                                                                      const TStringList& AFieldList) const {
    auto params = CreateRoot<TQClass_FieldDefs>();
    FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *params);
    TStringList names;
    // Set before the names are added and searched, so that "rho" in the list also finds RHO.
    names.SetCaseSensitive(false);
    names.AddStrings(AFieldList);
    int moved = 0;
    // The index advances only when a field stays, because a move pulls the next one into the same
    // place. With A, B and C and the list "A, C": A is moved at 0, B is now at 0 and stays, C is
    // moved at 1, and the result is 2.
    for (int i = 0; i < params->Count();) {
        if (names.IndexOf(params->FieldDef(i)->Field_Name()) < 0) {
            ++i;
            continue;
        }
        ATarget.MoveCollectionItemFrom(params.get(), i);
        ++moved;
    }
    return moved;
}

void TQClass_MeasurementDataType::FIELDDEFS_GetFieldNames(TStringList& AList, TLTO_BuildFieldListOptions AOptions) const {
    // Each BeginUpdate needs its EndUpdate, so the catch block below closes the update before it
    // passes the exception on.
    AList.BeginUpdate();
    try {
        AList.Clear();
        if (AOptions.Contains(TLTO_BuildFieldListOption::lbtvo_AddMesswerteHeader) && GetSystemStructure(QStringLiteral("DATTABS"))) {
            // Name, date and time are offered whatever the options of the data type say.
            for (int position : {3, 4, 5}) {
                TQClass_FieldDef* def = SystemFieldOfPosition(position);
                if (!def) continue;
                QString entry;
                // The plain field name takes precedence over the long name when both options are
                // set. With neither, the entry reads "Long name [NAME]".
                if (AOptions.Contains(TLTO_BuildFieldListOption::lbtvo_FieldNames)) entry = def->Field_Name();
                else if (AOptions.Contains(TLTO_BuildFieldListOption::lbtvo_FieldLongOnly)) entry = def->Field_Long();
                else entry = def->Field_Long() + QStringLiteral(" [") + def->Field_Name() + QLatin1Char(']');
                // The entry carries the field of the built-in structure itself, not a copy, so a
                // change made through it would reach that structure.
                AList.AddObject(entry, def);
            }
        }
        const TQClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
        for (int g = 0; groups && g < groups->Count(); ++g)
            if (const TQClass_FieldDefs* params = groups->Group(g)->ParamDefs()) params->GetFieldNamesExt(AList, AOptions);
    } catch (...) {
        AList.EndUpdate();
        throw;
    }
    AList.EndUpdate();
}

void TQClass_MeasurementDataType::PARAMS_GetNames(TStringList& AList) const {
    // The entries are the parameter groups, not the single parameters. Each reads "name
    // [descriptor]" and carries its group, which stays the property of this data type.
    AList.Clear();
    const TQClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; groups && g < groups->Count(); ++g) {
        TQClass_MeasurementParameterGroup* group = groups->Group(g);
        AList.AddObject(group->UserClassName() + QStringLiteral(" [") + group->Descriptor() + QLatin1Char(']'), group);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Lookup

int TQClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldIndex(const QString& AFieldName) const {
    // System names are tested first and without regard to case, so they win over a parameter of
    // the same name. The position is returned even if the structure lacks the field.
    for (int i = 0; i < SystemFieldNames().size(); ++i)
        if (SameText(SystemFieldNames().at(i), AFieldName)) return i;
    int position = ParameterStart;
    int found = -1;
    ForEachParam([&](const TQClass_FieldDef& ADef) {
        // Only the first match is kept, while the position counts on for each field. With 3
        // parameters in the first group, the second one of the next group is at 8 + 3 + 1 = 12.
        if (found < 0 && ADef.IsField(AFieldName)) found = position;
        ++position;
    });
    return found;
}

TQClass_FieldDef* TQClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldDef(const QString& AFieldName,
                                                                             int& APosition) const {
    // Here a system name counts only if its field can be had from the structure. Otherwise the
    // search goes on among the parameters, unlike in FIELDDEFS_DATTYPE_FindFieldIndex.
    for (int i = 0; i < SystemFieldNames().size(); ++i)
        if (SameText(SystemFieldNames().at(i), AFieldName))
            if (TQClass_FieldDef* def = SystemFieldOfPosition(i)) {
                APosition = i;
                return def;
            }
    int position = ParameterStart;
    TQClass_FieldDef* found = nullptr;
    ForEachParam([&](const TQClass_FieldDef& ADef) {
        if (!found && ADef.IsField(AFieldName)) {
            // The caller gets the live field of the data type, not a copy. The const_cast is
            // needed because ForEachParam hands out const references.
            found = const_cast<TQClass_FieldDef*>(&ADef);
            APosition = position;
        }
        ++position;
    });
    // A miss sets the position to -1, so a value the caller had in the variable does not survive.
    if (!found) APosition = -1;
    return found;
}

TQClass_FieldDef* TQClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldDef(const QString& AFieldName) const {
    int position = -1;
    return FIELDDEFS_DATTYPE_FindFieldDef(AFieldName, position);
}

// Searches the parameters alone; system fields such as SMPNAME are not considered. The first match
// in group order is returned, or null.
TQClass_FieldDef* TQClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDef(const QString& AFieldName) const {
    TQClass_FieldDef* found = nullptr;
    ForEachParam([&](const TQClass_FieldDef& ADef) {
        if (!found && ADef.IsField(AFieldName)) found = const_cast<TQClass_FieldDef*>(&ADef);
    });
    return found;
}

bool TQClass_MeasurementDataType::MESPARAM_DATTYPE_HasField(const QString& AFieldName) const {
    return MESPARAM_DATTYPE_FindFieldDef(AFieldName) != nullptr;
}

QString TQClass_MeasurementDataType::MESPARAM_DATTYPE_GetFieldLongDisplay(const QString& AFieldName) const {
    const TQClass_FieldDef* def = MESPARAM_DATTYPE_FindFieldDef(AFieldName);
    return def ? def->Field_Long() : QString();
}

// The way back from a position to its parameter. System positions below the start and positions
// past the last parameter both give null.
TQClass_FieldDef* TQClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDefByIndex(int AIndex) const {
    if (AIndex < ParameterStart) return nullptr;
    int position = ParameterStart;
    TQClass_FieldDef* found = nullptr;
    ForEachParam([&](const TQClass_FieldDef& ADef) {
        // The increment is part of the comparison, so the count advances with each field, whether
        // it matches or not.
        if (position++ == AIndex) found = const_cast<TQClass_FieldDef*>(&ADef);
    });
    return found;
}

TQClass_FieldDef* TQClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDefByParamID(quint32 AParamID) const {
    return MeasurementParameterGroups()->MESPARAM_FindFieldDefByParamID(AParamID);
}

int TQClass_MeasurementDataType::MESPARAM_DATTYPE_FindDEPTHFieldIndex() const {
    // DEPTH is preferred, and GDEPTH is tried only when there is no DEPTH. The result is a column
    // position, or -1 if neither exists.
    for (const QString& name : {QStringLiteral("DEPTH"), QStringLiteral("GDEPTH")})
        if (MESPARAM_DATTYPE_HasField(name)) return FIELDDEFS_DATTYPE_FindFieldIndex(name);
    return -1;
}

QString TQClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldName() const {
    const TQClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    // The first group that names an offset field decides; later groups are not asked.
    for (int g = 0; groups && g < groups->Count(); ++g)
        if (const TQClass_FieldDefs* params = groups->Group(g)->ParamDefs())
            if (const QString name = params->GetOffsetFieldName(); !name.isEmpty()) return name;
    return QString();
}

int TQClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldIndex() const {
    const QString name = MESPARAM_DATTYPE_GetOffsetFieldName();
    // Having no offset field is told apart here, so that an empty name is not searched for.
    return name.isEmpty() ? -1 : FIELDDEFS_DATTYPE_FindFieldIndex(name);
}

TQClass_FieldDef* TQClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetField(int& APosition) const {
    return FIELDDEFS_DATTYPE_FindFieldDef(MESPARAM_DATTYPE_GetOffsetFieldName(), APosition);
}

// Maps each parameter identity to its column position in the complete table. AMap is not cleared,
// so identities it already holds count as duplicates too.
void TQClass_MeasurementDataType::FIELDDEFS_GetParamIDMap(QHash<quint32, int>& AMap) const {
    auto fields = CreateRoot<TQClass_FieldDefs>();
    FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *fields);
    // The parameters follow however many system fields the structures gave; their positions count from 8.
    const int firstParam = fields->Count() - INFO_FieldCount();
    // Were the two MESREGEXT fields missing, 3 parameters would give 9 fields and firstParam 6.
    // The parameter at index 7 then has position 8 + 7 - 6 = 9, the same as if all eight system
    // fields were there.
    for (int i = 0; i < fields->Count(); ++i) {
        const TQClass_FieldDef& def = *fields->FieldDef(i);
        // Identity 0 means that none has been assigned. Such fields are left out, or several of
        // them would look like duplicates.
        if (def.Param_ID() == 0) continue;
        // A second field with the same identity would make the mapping ambiguous, so it ends the
        // call with an exception that names the field. Entries inserted before that stay in AMap.
        if (AMap.contains(def.Param_ID()))
            throw Exception(QStringLiteral("internal Error: 5A56/080222 ") + Descriptor() + QLatin1Char(':') +
                            def.Field_Name());
        // A system field is located by its name, because its index in the list is too low once an
        // earlier system field is missing.
        AMap.insert(def.Param_ID(), i < firstParam ? FIELDDEFS_DATTYPE_FindFieldIndex(def.Field_Name())
                                                   : ParameterStart + i - firstParam);
    }
}

bool TQClass_MeasurementDataType::DICT_Need(const QString& ADictionaryDesc) const {
    // An empty dictionary name is never needed, so fields without a dictionary cannot match it.
    if (ADictionaryDesc.isEmpty()) return false;
    const TQClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; groups && g < groups->Count(); ++g)
        if (const TQClass_FieldDefs* params = groups->Group(g)->ParamDefs(); params && params->HasDictionaryDesc(ADictionaryDesc))
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Counts and parameter upkeep

int TQClass_MeasurementDataType::INFO_FieldCount() const {
    // Counts each field definition with the same walk that fills the field lists. Code that works
    // out positions relies on the two agreeing.
    int count = 0;
    ForEachParam([&](const TQClass_FieldDef&) { ++count; });
    return count;
}

// Asks each group for its MES_ParamCount, so the result need not equal INFO_FieldCount and should
// not be used for positions.
int TQClass_MeasurementDataType::MESPARAM_DATATYPE_Count() const {
    int count = 0;
    const TQClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; groups && g < groups->Count(); ++g)
        if (const TQClass_FieldDefs* params = groups->Group(g)->ParamDefs()) count += params->MES_ParamCount();
    return count;
}

// Gives a new identity to each parameter that has none or repeats an earlier one; the first holder
// keeps its own. Returns true if nothing had to change. ALastParamID should be at least the
// highest identity in use, otherwise a new number can meet an existing one, which is then
// renumbered in turn.
bool TQClass_MeasurementDataType::MESPARAM_DATATYPE_CheckParamIDs(quint32 ALastParamID) {
    QSet<quint32> seen;
    quint32 next = ALastParamID;
    bool unchanged = true;
    ForEachParam([&](const TQClass_FieldDef& AConstDef) {
        auto& def = const_cast<TQClass_FieldDef&>(AConstDef);
        if (def.Param_ID() == 0 || seen.contains(def.Param_ID())) {
            // Incremented before use, so ALastParamID itself is not handed out again. With 10 as
            // the last one, the identities 3, 0, 3 become 3, 11, 12.
            def.SetParam_ID(++next);
            unchanged = false;
        }
        // Entered after a possible renumbering, so that the new identity is also known to the
        // fields that follow.
        seen.insert(def.Param_ID());
    });
    return unchanged;
}

void TQClass_MeasurementDataType::MESPARAM_DATATYPE_DropFields(const TQClass_FieldDefs& AFieldDefs) {
    TQClass_MeasurementParameterGroups& groups = *MeasurementParameterGroups();
    for (int g = 0; g < groups.Count(); ++g) {
        TQClass_FieldDefs* params = groups.Group(g)->ParamDefs();
        // Removing a field pulls the next one into its place, so the index advances only when the
        // field stays.
        for (int i = 0; params && i < params->Count();)
            if (AFieldDefs.FindFieldIndex(params->FieldDef(i)->Field_Name()) >= 0) params->AtFree(i);
            else ++i;
    }
    // Done after the loop, since removing groups inside it would shift the group indexes still to
    // be visited.
    groups.GROUPS_RemoveEmptyGroups();
}

void TQClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnFieldDefs(const TQClass_FieldDefs& AFieldDefs) {
    MeasurementParameterGroups()->MESPARAM_ReduceOnFieldDefs(AFieldDefs);
}

void TQClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnFieldList(const TStringList& AFieldList) {
    MeasurementParameterGroups()->MESPARAM_ReduceOnFieldList(AFieldList);
}

void TQClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnProperty(const QString& AProperty) {
    MeasurementParameterGroups()->MESPARAM_ReduceOnProperty(AProperty);
}

void TQClass_MeasurementDataType::MESPARAM_DATTYPE_GetByProperty(TStringList& AList, const QString& AProperty) const {
    AList.Clear();
    MeasurementParameterGroups()->MESPARAM_GetByProperty(AList, AProperty);
}

void TQClass_MeasurementDataType::MESPARAM_DATATYPE_ReduceListByLabor(TStringList& AList, const QString& ALabor) const {
    // Runs from the end, so a deletion does not shift the entries still to come. Names that are no
    // parameter of this data type are removed along with those not assigned to the laboratory.
    for (int i = AList.Count() - 1; i >= 0; --i) {
        const TQClass_FieldDef* def = MESPARAM_DATTYPE_FindFieldDef(AList.Strings(i));
        if (!def || !def->IsAssigned2Lab(ALabor)) AList.Delete(i);
    }
}

// Adds a copy to the group named in the field, so the caller keeps its own object. Nothing happens
// for a null field or when there are no groups, and an existing parameter of the same name is not
// looked for.
void TQClass_MeasurementDataType::MESPARAM_DATTYPE_AddFieldDef(const TQClass_FieldDef* AFieldDef,
                                                               bool AInsertIntoFirstGroup) {
    TQClass_MeasurementParameterGroups& groups = *MeasurementParameterGroups();
    if (!AFieldDef || groups.Count() == 0) return;
    TQClass_MeasurementParameterGroup* target = nullptr;
    for (int g = 0; g < groups.Count() && !target; ++g)
        if (groups.Group(g)->Descriptor() == AFieldDef->Field_Grp()) target = groups.Group(g);
    // Without this permission a field whose group is unknown here is dropped silently;
    // MESPARAM_DATTYPE_AddFieldDefs relies on that.
    if (!target && AInsertIntoFirstGroup) target = groups.Group(0);
    if (target) target->ParamDefs()->AddClassCopyToCollection(AFieldDef);
}

void TQClass_MeasurementDataType::MESPARAM_DATTYPE_AddFieldDefs(const TQClass_FieldDefs& AFieldDefs) {
    for (int i = 0; i < AFieldDefs.Count(); ++i) MESPARAM_DATTYPE_AddFieldDef(AFieldDefs.FieldDef(i), false);
}

// Empties the groups but leaves them in place, whereas MESPARAM_DATATYPE_DropFields also removes
// those that have become empty.
void TQClass_MeasurementDataType::MESPARAM_DATTYPE_ClearAllParameters() {
    const TQClass_MeasurementParameterGroups& groups = *MeasurementParameterGroups();
    for (int g = 0; g < groups.Count(); ++g)
        if (TQClass_FieldDefs* params = groups.Group(g)->ParamDefs()) params->FreeAll();
}

void TQClass_MeasurementDataType::MESPARAM_DATTYPE_PrepareGraphicStructure(const QString& AUnitSystem) {
    // Without a unit system there is nothing to convert to, and the fields keep their units.
    if (AUnitSystem.isEmpty()) return;
    const TQClass_MeasurementParameterGroups& groups = *MeasurementParameterGroups();
    for (int g = 0; g < groups.Count(); ++g)
        if (const TQClass_FieldDefs* params = groups.Group(g)->ParamDefs())
            for (int i = 0; i < params->Count(); ++i) params->FieldDef(i)->UnitConvertPrepareGraphic(AUnitSystem);
}

// The group that holds a field is taken as the truth, and the group name stored in the field is
// brought into line with it. Names that differ only in case are left alone.
void TQClass_MeasurementDataType::FIXInvalidFieldDefGroup() {
    const TQClass_MeasurementParameterGroups& groups = *MeasurementParameterGroups();
    for (int g = 0; g < groups.Count(); ++g) {
        const QString descriptor = groups.Group(g)->Descriptor();
        if (TQClass_FieldDefs* params = groups.Group(g)->ParamDefs())
            for (int i = 0; i < params->Count(); ++i)
                if (!SameText(params->FieldDef(i)->Field_Grp(), descriptor)) params->FieldDef(i)->SetField_Grp(descriptor);
    }
}

TQClass_FieldDef* TQClass_MeasurementDataType::ImportFromXLSGetFieldDefAndGroup(const QString& AGroupName,
                                                                                const QString& AFieldName) {
    TQClass_MeasurementParameterGroups& groups = *MeasurementParameterGroups();
    TQClass_MeasurementParameterGroup* group = groups.GROUPS_FindGroup(AGroupName);
    // The group is created before the field is searched, so it can come into being even if the
    // field is then found in another group.
    if (!group) {
        group = groups.AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(AGroupName);
        // The imported group name serves as descriptor and, in the current interface language, as
        // display name.
        group->DisplayName_LocalizeStrings()->SetString(CurrentUILanguage, AGroupName);
    }
    // Field names are searched across the whole data type. An existing field is returned from
    // where it is and is not moved to the named group.
    if (TQClass_FieldDef* existing = MESPARAM_DATTYPE_FindFieldDef(AFieldName)) return existing;
    auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
    def->SetField_Name(AFieldName);
    def->SetField_Cnt(quint16(group->ParamDefs()->Count() + 1));
    return def;
}

// ---------------------------------------------------------------------------------------------------------------
// Property checks

bool TQClass_MeasurementDataType::MESPARAM_DATTYPE_HasProperty(const QString& AProperty) const {
    // The question goes to the system library's data type with the same descriptor, not to the
    // parameters of this one. Without the library or a matching data type the answer is false.
    if (!QuarvoMeasurementDescription) return false;
    const TQClass_MeasurementDataType* system = QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(Descriptor());
    if (!system) return false;
    bool found = false;
    system->ForEachParam([&](const TQClass_FieldDef& ADef) { found = found || ADef.HasProperty(AProperty); });
    return found;
}

bool TQClass_MeasurementDataType::MESPARAM_DATTYPE_PropertyIsUnique(const QString& AProperty, const QString& AValue,
                                                                   const QString& AFieldName) const {
    // An empty value is not a clash, however many parameters have none, and without a field name
    // there is nothing to compare against.
    if (AValue.isEmpty() || AFieldName.isEmpty()) return true;
    bool unique = true;
    ForEachParam([&](const TQClass_FieldDef& ADef) {
        // The field being checked is left out by its name, otherwise its own value would count as
        // a duplicate.
        if (ADef.Field_Name() != AFieldName && ADef.GetProperty(AProperty) == AValue) unique = false;
    });
    return unique;
}

bool TQClass_MeasurementDataType::MESPARAM_DATTYPE_FieldLongIsUnique(const QString& AFieldLong,
                                                                    const QString& AFieldName) const {
    if (AFieldName.isEmpty()) return true;
    // Both sides are put in upper case, so "Density" and "DENSITY" clash. Unlike the property
    // check, an empty long name is compared as well and clashes with another empty one.
    const QString wanted = AnsiUpperCase(AFieldLong);
    bool unique = true;
    ForEachParam([&](const TQClass_FieldDef& ADef) {
        if (ADef.Field_Name() != AFieldName && AnsiUpperCase(ADef.Field_Long()) == wanted) unique = false;
    });
    return unique;
}

// ---------------------------------------------------------------------------------------------------------------
// Editor helpers

int TQClass_MeasurementDataType::EDIT_GetFixedCol() const {
    // Returns the position of the last identification column, so the tests run from the right.
    // With a time stamp, date and time share column 4, which is why that option is asked before
    // the time option. Without any such column the result is -1.
    if (Option_UseTimpStamp()) return 4;
    if (Option_WithTime()) return 5;
    if (Option_WithDateTime()) return 4;
    if (Option_WithName()) return 3;
    return -1;
}

// Each field is put in front, so the code works from right to left. With name, date and time
// switched on and the object shown, {8, 9} grows to {5, 8, 9}, {4, 5, 8, 9}, {3, 4, 5, 8, 9} and
// at last {0, 3, 4, 5, 8, 9}.
void TQClass_MeasurementDataType::EDIT_CheckAddIdentFields(QList<int>& AFields, bool AShowObjectID) const {
    if (Option_WithDateTime()) {
        if (Option_WithTime() && !Option_UseTimpStamp()) AFields.prepend(5);
        AFields.prepend(4);
    }
    // Geotechnical data types do not show the sample name, even when they have the option for it.
    if (Option_WithName() && !INFO_IsGeotechnical()) AFields.prepend(3);
    if (AShowObjectID) AFields.prepend(0);
}

void TQClass_MeasurementDataType::EDIT_PrepareSubDataTypeFields(const TQClass_TableStructure& AStructure,
                                                                QList<int>& AFields) const {
    const TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    // The collected numbers are indexes in AStructure, not positions in the complete list.
    // Internal key fields are skipped, and name, date and time are kept only if the options show
    // them.
    for (int i = 0; fields && i < fields->Count(); ++i) {
        const QString name = UpperCase(fields->FieldDef(i)->Field_Name());
        if (name == QStringLiteral("INVID") || name == QStringLiteral("INVTYPE") || name == QStringLiteral("SMPID") ||
            name == QStringLiteral("PARSMPID") || name == QStringLiteral("QUARVOGUID"))
            continue;
        if (name == QStringLiteral("SMPNAME") && !(Option_WithName() && !INFO_IsGeotechnical())) continue;
        if (name == QStringLiteral("SMPDATE") && !Option_WithDateTime()) continue;
        if (name == QStringLiteral("SMPTIME") && !(Option_WithDateTime() && Option_WithTime())) continue;
        AFields << i;
    }
}

void TQClass_MeasurementDataType::MESPARAM_DATTYPE_BuildGridFields(const TStringList& ANames, QList<int>& AFields,
                                                                   const QString& AGroupDescriptor) const {
    // The grid order follows ANames. Names that are not found are skipped without notice, and new
    // positions are added behind those already in AFields.
    for (int i = 0; i < ANames.Count(); ++i) {
        int position = -1;
        const TQClass_FieldDef* def = FIELDDEFS_DATTYPE_FindFieldDef(ANames.Strings(i), position);
        if (!def || position < 0) continue;
        // With a group given, a field must sit inside a parameter group with that descriptor; one
        // without such a parent is left out. An empty descriptor switches the filter off.
        if (!AGroupDescriptor.isEmpty()) {
            const auto* group = dynamic_cast<const TQClass_MeasurementParameterGroup*>(
                def->GetParentClass(TQClass_MeasurementParameterGroup::Class()));
            if (!group || !SameText(group->Descriptor(), AGroupDescriptor)) continue;
        }
        AFields << position;
    }
}

void TQClass_MeasurementDataType::EDIT_PrepareINVIDField(TQClass_TableStructure& AStructure,
                                                         const QString& ADictionaryDesc, bool AIdentityReadOnly) const {
    TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    TQClass_FieldDef* identity = fields ? fields->FindFieldDef(QStringLiteral("INVID")) : nullptr;
    if (!identity) return;
    identity->SetField_Dic(ADictionaryDesc);
    bool codeDictionary = false;
    QString displayName;
    int longestLongText = 0;
    // If the dictionary facts cannot be had, the long name and format stay as they are, and the
    // column is treated as one without a code dictionary.
    if (QuarvoDictionaryRegistration &&
        QuarvoDictionaryRegistration->DICT_GetIdentityColumnFacts(ADictionaryDesc, displayName, longestLongText,
                                                                  codeDictionary)) {
        identity->SetField_Long(displayName);
        // The display width is the longest text plus 3, so 20 characters give "23". A length of 0
        // keeps the existing format.
        if (longestLongText > 0) identity->SetField_Fmt(QString::number(longestLongText + 3));
    }
    identity->SetIsRequired(true);
    identity->SetDictionaryCodeToDB(true);
    if (codeDictionary) {
        identity->SetDictionaryDropDown(false);
        identity->SetDictionaryOneCodeOnly(true);
        identity->SetDictionaryRecodeDefaultText(true);
    } else {
        identity->SetDictionaryDropDown(true);
        identity->SetDictionaryEditLongText(false);
    }
    // A read-only identity is itself the end of the fixed columns, so the options that would move
    // this mark further right are no longer asked.
    if (AIdentityReadOnly) {
        identity->SetIsReadOnly(true);
        identity->SetIsLastFixedCol(true);
        return;
    }
    const int fixed = EDIT_GetFixedCol();
    // The fixed position is used as an index in AStructure, so its first fields must stand in the
    // order of the complete list. Without identification columns, the mark goes to the identity
    // itself.
    if (fixed == -1) identity->SetIsLastFixedCol(true);
    else if (TQClass_FieldDef* last = fields->FieldDef(fixed)) last->SetIsLastFixedCol(true);
}

void TQClass_MeasurementDataType::EDIT_SetRecordDefaults(TObject* ARecord) const {
    IQuarvoRecord* record = RecordOf(ARecord);
    if (!record) return;
    int position = ParameterStart;
    ForEachParam([&](const TQClass_FieldDef& ADef) {
        // A parameter that defaults to its last value is not overwritten. The position must
        // advance all the same, or the defaults after it would land one column too far left.
        if (!ADef.MesParamLastValueDefault()) record->SetValue(position, ADef.Field_Def());
        ++position;
    });
}

void TQClass_MeasurementDataType::EDIT_SetRecordTimeStamp(TObject* ARecord, TDateTime ADateTime) const {
    IQuarvoRecord* record = RecordOf(ARecord);
    if (!record) return;
    // With a time stamp, column 4 takes date and time together; otherwise they are split between
    // columns 4 and 5.
    if (INFO_UseTimeStamp()) record->SetValueTimeStamp(4, ADateTime);
    else record->SetValueTimeStamp(4, 5, ADateTime);
}

// Writes the text that EDIT_SetDefaultRecordText reads back. The lines are added to AList, which
// is not cleared here, and an object that is no record adds none.
void TQClass_MeasurementDataType::EDIT_GetDefaultRecordText(TObject* ARecord, TStringList& AList) const {
    IQuarvoRecord* record = RecordOf(ARecord);
    if (!record) return;
    AList.Add(QStringLiteral("[MESDEFAULTS]"));
    AList.Add(QLatin1Char('[') + Descriptor() + QLatin1Char(']'));
    AList.Add(QStringLiteral("SMPNAME=") + record->GetValue(3));
    const TDateTime stamp = INFO_UseTimeStamp() ? record->GetValueTimeStamp(4) : record->GetValueTimeStamp(4, 5);
    QString date;
    QString time;
    // A value of 0 stands for "no date". The two lines are still written, but with nothing after
    // the equals sign.
    if (stamp != 0) {
        quint16 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
        DecodeDate(stamp, year, month, day);
        DecodeTime(stamp, hour, minute, second, msec);
        date = TwoDigits(day) + QLatin1Char('.') + TwoDigits(month) + QLatin1Char('.') +
               QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
        // Seconds are not written, so a time comes back from the text cut to the minute.
        time = TwoDigits(hour) + QLatin1Char(':') + TwoDigits(minute);
    }
    AList.Add(QStringLiteral("SMPDATE=") + date);
    AList.Add(QStringLiteral("SMPTIME=") + time);
    // With 5 parameters the last position is 8 + 5 - 1 = 12. Without any it is 7, below the start,
    // and the loop does not run.
    const int last = std::min(DefaultRecordLastPosition, ParameterStart + INFO_FieldCount() - 1);
    for (int position = ParameterStart; position <= last; ++position) {
        const QString value = record->GetValue(position);
        const TQClass_FieldDef* def = MESPARAM_DATTYPE_FindFieldDefByIndex(position);
        // Empty values get no line, so reading the text back leaves those columns of the record
        // untouched.
        if (value.isEmpty() || !def) continue;
        QString line = def->Field_Name() + QLatin1Char('=') + value;
        // Numeric parameters carry their unit as a third part, as in "RHO=2.65=g/cm³". The reader
        // cuts it off again.
        if (def->Field_Type() == QStringLiteral("N")) line += QLatin1Char('=') + def->Field_Unit();
        AList.Add(line);
    }
}

void TQClass_MeasurementDataType::EDIT_SetDefaultRecordText(TObject* ARecord, const TStringList& AList) const {
    IQuarvoRecord* record = RecordOf(ARecord);
    if (!record) return;
    QString dateText;
    QString timeText;
    // The first pass takes the three header lines only. Date and time are collected and handled
    // after the loop, because they form one value and may come in any order.
    for (int i = 0; i < AList.Count(); ++i) {
        const QString& line = AList.Strings(i);
        if (line.startsWith(QStringLiteral("SMPNAME="))) record->SetValue(3, line.mid(8));
        else if (line.startsWith(QStringLiteral("SMPDATE="))) dateText = Trim(line.mid(8));
        else if (line.startsWith(QStringLiteral("SMPTIME="))) timeText = Trim(line.mid(8));
    }
    // dd.mm.yyyy, optionally followed by " hh:nn:ss.zzz"; a date or time that does not encode counts as 0.
    TDateTime stamp = 0;
    // A time without a date is ignored, since it is read only inside this block.
    if (!dateText.isEmpty()) {
        TDateTime date = 0;
        TDateTime clock = 0;
        // For "05.03.2021 14:30" the year is read at 6, the month at 3 and the day at 0. The text
        // is longer than 10 characters, so 14 and 30 are read at 11 and 14, while the absent
        // seconds and milliseconds count as 0.
        if (TryEncodeDate(NumberAt(dateText, 6, 4), NumberAt(dateText, 3, 2), NumberAt(dateText, 0, 2), date)) stamp = date;
        if (dateText.length() > 10 &&
            TryEncodeTime(NumberAt(dateText, 11, 2), NumberAt(dateText, 14, 2), NumberAt(dateText, 17, 2),
                          NumberAt(dateText, 20, 3), clock))
            stamp += clock;
        // The SMPTIME line is added to the date. EDIT_GetDefaultRecordText writes the clock only
        // there, not behind the date.
        TDateTime sampleTime = 0;
        if (!timeText.isEmpty() && TryEncodeTime(NumberAt(timeText, 0, 2), NumberAt(timeText, 3, 2), 0, 0, sampleTime))
            stamp += sampleTime;
    }
    // Set in any case, so a text without a usable date writes 0 into the date columns instead of
    // keeping the old value.
    EDIT_SetRecordTimeStamp(ARecord, stamp);
    for (int i = 0; i < AList.Count(); ++i) {
        const QString& line = AList.Strings(i);
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) continue;
        int position = -1;
        // System fields are kept out here, as name, date and time were dealt with above. Names
        // unknown to this data type are skipped, so a text from another one sets only the
        // parameters both share.
        if (!FIELDDEFS_DATTYPE_FindFieldDef(line.left(equals), position) || position < ParameterStart) continue;
        const QString rest = line.mid(equals + 1);
        // The value ends at the next equals sign, where the unit begins: "RHO=2.65=g/cm³" sets
        // 2.65. The unit is dropped and no conversion takes place.
        record->SetValue(position, rest.left(rest.indexOf(QLatin1Char('=')) < 0 ? rest.length() : rest.indexOf(QLatin1Char('='))));
    }
}

} // namespace quarvo
