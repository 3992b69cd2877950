// The resolution steps of the macro parser: which kind each placeholder is and where its value comes from.
#include "queries/macros/TQClass_MacroParser.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoSystemHelpers.h"
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/QuarvoQueryHooks.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/macros/IQuarvoMacroObject.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>
#include <optional>

namespace quarvo {

namespace {

using enum TMacroParameterType;
using enum TMacroParameterState;

// Compares without regard to case, so placeholders may be written in either.
bool StartsText(const QString& AName, const char* APrefix) {
    return AName.startsWith(QLatin1String(APrefix), Qt::CaseInsensitive);
}

// ParseObjectParameters claims the names recognised here and CalculateSystemParameters leaves them
// alone. A new table function needs its prefix here, in the marker list there and a branch in
// CalculateTableFunctionParameters, where an unknown name ends as a layer query or missing.
bool IsTableFunctionName(const QString& AName) {
    for (const char* prefix : {"%MAXDEPTH", "%CHECKTABLECOUNT", "%QLQ", "%OBJECTID", "%PRJ_ID", "%PRJIDTK25"})
        if (StartsText(AName, prefix)) return true;
    return false;
}

// The value of "%QLQ=NAME" for the record: the geothermal evaluation of a layer query on it, named by the
// configuration parameters of the object's database: NAME the query file (the program path expanded), NAME +
// "OPERATION" the kind of operation and NAME + "OPERATIONID" the evaluation. None when the object has no layer table
// loaded (table types 2 and 19) or lies in no database, the record lies in no table, the name, the file or either
// number is missing, or the evaluation raises.
std::optional<QString> LayerQueryValue(IQuarvoMacroObject& AObject, const QString& AName, TQClass_Record* ARecord) {
    TQClass_Table* table = ARecord ? ARecord->ParentTable() : nullptr;
    const qsizetype equals = AName.indexOf(QLatin1Char('='));
    if (!table || !QuarvoLayerQueries || equals < 0 || !AObject.MacroInDatabase() ||
        !(AObject.MacroTableTypeLoaded(2) || AObject.MacroTableTypeLoaded(19)))
        return std::nullopt;
    const QString name = Trim(AName.mid(equals + 1));
    if (name.isEmpty()) return std::nullopt;
    const QString file = ExpandQuarvoRootPath(AObject.MacroConfigParam(name));
    int operation = 0;
    int operationID = 0;
    // For "%QLQ=GEO" the file comes from the entry GEO, the two numbers from GEOOPERATION and
    // GEOOPERATIONID. A text that is no integer counts as a missing entry.
    if (file.isEmpty() || !TryStrToInt(Trim(AObject.MacroConfigParam(name + QStringLiteral("OPERATION"))), operation) ||
        !TryStrToInt(Trim(AObject.MacroConfigParam(name + QStringLiteral("OPERATIONID"))), operationID))
        return std::nullopt;
    try {
        // Collecting the object's data stands inside the try as well, so an error there gives no
        // value, just as one in the evaluation does.
        const TQuarvoObjectLayerQueryInfo info = AObject.MacroLayerQueryInfo(table->StructureDescriptor());
        return QuarvoLayerQueries->SVQMain_LOCVAR_Macro(file, operation, operationID, info, *table, *ARecord);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The id %AUTOCHARID gave last: the next one differs from it.
QString& LastAutoCharId() {
    // A function-local static, so there is one value for the whole program and not one per parser:
    // ids given by different parsers also follow on from each other.
    static QString last;
    return last;
}

// -1 stands for an unknown type. It matches none of the type numbers compared in this code and
// fails the checks for a valid type.
int TableTypeOf(const TQClass_TableStructure* AStructure) {
    const TQClass_TableDescription* description = AStructure ? AStructure->Description() : nullptr;
    return description ? description->Tab_Type() : -1;
}

} // namespace

// The data type this parser works for, looked up anew on each call; null without a measurement
// description or for an unknown descriptor.
TQClass_MeasurementDataType* TQClass_MacroParser::ParserDataType() const {
    return MeasurementDescription ? MeasurementDescription->DATATYPE_COMPLEX_FindDataType(DataTypeDescriptor())
                                  : nullptr;
}

// ---- data types

void TQClass_MacroParser::ParseDataTypeParameters(bool AWithStatistic) {
    // Claims placeholders such as "ABC:FIELD" or, in the statistic pass, "MAX>ABC:FIELD" and ties
    // them to the field definition of the data type ABC. The value itself comes later from
    // CalculateDataTypeParameters.
    if (!MeasurementDescription) return;
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        // Only placeholders no earlier step has claimed are looked at, so the order in which the
        // parse steps are called decides which kind an ambiguous name becomes.
        if (ref->ParameterType() != mpaty_undefined) continue;
        QString name = ref->Parameter();
        if (AWithStatistic) {
            const int pos = int(name.indexOf(QLatin1Char('>')));
            if (pos < 0) continue;
            const TMacroStatisticType statistic = MacroStatisticTypeOf(name.left(pos));
            // A text before ">" that names no statistic leaves the placeholder undefined, so
            // another step can still take it.
            if (statistic == TMacroStatisticType::mpstat_None) continue;
            name = name.mid(pos + 1);
            const int colon = int(name.indexOf(QLatin1Char(':')));
            if (colon != 3) continue;
            ref->SetStatisticType(statistic);
        }
        const int colon = int(name.indexOf(QLatin1Char(':')));
        // Descriptors have three characters, so the colon must be at index 3. This also keeps
        // "MAX>ABC:FIELD" out of the pass without statistics, since its first colon is at index 7.
        if (colon != 3) continue;
        const QString descriptor = name.left(3);
        // Claimed before the field is looked up: a name of this form with an unknown field ends as
        // missing and is not offered to later steps.
        ref->SetParameterType(mpaty_DataType);
        ref->SetDataTypeDescriptor(descriptor);
        const TQClass_MeasurementDataType* dataType = MeasurementDescription->DATATYPE_COMPLEX_FindDataType(descriptor);
        int position = -1;
        const TQClass_FieldDef* field =
            dataType ? dataType->FIELDDEFS_DATTYPE_FindFieldDef(name.mid(colon + 1), position) : nullptr;
        if (field) {
            ref->ParameterDef()->AssignClass(field);
            ref->SetParameterIndex(qint16(position));
        } else {
            ref->SetParameterState(mpast_ParameterMissing);
        }
        // Another data type's field is read from that type's own table, so it becomes a different
        // kind. An unknown descriptor stays a plain data type, already marked missing.
        if (dataType && !SameText(descriptor, DataTypeDescriptor())) ref->SetParameterType(mpaty_RelatedDataType);
        HandOnParsing(ref);
    }
}

void TQClass_MacroParser::CalculateDataTypeParameters(TQClass_Record* ARecord, bool AStatisticPass) {
    if (!MeasurementDescription) return;
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        const TMacroParameterType type = ref->ParameterType();
        if (type != mpaty_DataType && type != mpaty_RelatedDataType) continue;
        // The statistic pass handles only the placeholders with a statistic; the normal pass
        // handles both sorts.
        if (AStatisticPass && ref->StatisticType() == TMacroStatisticType::mpstat_None) continue;
        if (ref->ParameterState() != mpast_ParameterMissing) {
            if (type == mpaty_DataType) {
                // Without a statistic the value is the record's own field. With one it is computed
                // over the records of the same object, which the final true asks for.
                if (ref->StatisticType() == TMacroStatisticType::mpstat_None)
                    SetParameterValueFromRecord(ref, ARecord);
                else
                    CalculateTableStatistic(ref, ARecord, true);
            } else {
                // Emptied first, because CalculateRelatedDataTypeParameter sets a value only when
                // it finds a matching record. Otherwise the previous record's value would remain.
                ref->SetRecordValueFromString(QString());
                if (OnGetDataTypeData)
                    if (auto* data = dynamic_cast<IQuarvoMacroDataTypeData*>(
                            OnGetDataTypeData(this, DataTypeDescriptor(), ref->DataTypeDescriptor())))
                        CalculateRelatedDataTypeParameter(ref, *data, ARecord);
            }
        }
        // Also reached for a missing placeholder, so that state is handed on too.
        HandOnValue(ref);
    }
    // Runs last, so for placeholders in the original-value format the original record's value
    // replaces the one set in the loop.
    CalculateOriginalValueParameters(ARecord);
}

void TQClass_MacroParser::CalculateOriginalValueParameters(TQClass_Record* ARecord) {
    TQClass_Macros* macros = Macros();
    // Spares the event call, and whatever the receiver does to find the record, when no
    // placeholder asks for an original value.
    if (!macros->HasMacroParametersFormat(TMacroParameterFormat::mpfmt_OriginalValue)) return;
    // Asked for once and then used for every such placeholder, so they all read the same record.
    TQClass_Record* original = OnGetOriginalRecord ? OnGetOriginalRecord(this, ARecord) : nullptr;
    for (int m = 0; m < macros->Count(); ++m) {
        TQClass_MacroParameters* parameters = macros->MacroAt(m)->MacroParameters();
        for (int i = 0; i < parameters->Count(); ++i) {
            TQClass_MacroParameter* p = parameters->Parameter(i);
            if (p->ParameterFormat() != TMacroParameterFormat::mpfmt_OriginalValue ||
                p->ParameterState() == mpast_ParameterMissing)
                continue;
            // Without an original record the value is emptied, so the current value is not
            // mistaken for the original one.
            if (original)
                SetParameterValueFromRecord(p, original);
            else
                p->SetRecordValueFromString(QString());
        }
    }
}

void TQClass_MacroParser::CalculateRelatedDataTypeParameter(TQClass_MacroParameter* AReference,
                                                            IQuarvoMacroDataTypeData& AData, TQClass_Record* ARecord) {
    // Finds the one record of the related table that belongs to ARecord, by parent number for a
    // child data type and by object and time otherwise. When none fits, the value stays as the
    // caller left it, which is empty.
    const TQClass_MeasurementDataType* own = ParserDataType();
    const TQClass_Table* related = AData.LoadedDataTypeTable();
    if (!own || !related || !ARecord) return;
    TQClass_Record* match = nullptr;
    if (own->INFO_IsSubDatType()) {
        // a child sample reads its parent sample
        const TQClass_MeasurementDataType* parent = own->INFO_GetParentDataType();
        // A child data type can read only from its direct parent. Data of another type ends here
        // without a value.
        if (!parent || !SameText(parent->Descriptor(), AData.DataTypeDesc())) return;
        const int position = related->FindFieldIndex(QStringLiteral("PARSMPID"));
        if (position < 0) return;
        const QString sample = ARecord->GetValue(position);
        // The numbers are compared as texts, column 2 being the parent's own. The first match ends
        // the loop, and an empty number matches nothing, so a child without a parent is not tied
        // to a record whose number is empty too.
        for (int i = 0; i < related->RecordCount() && !match; ++i)
            if (TQClass_Record* r = related->GetRecord(i); !sample.isEmpty() && r->GetValue(2) == sample) match = r;
    } else {
        TQClass_Record *before = nullptr, *exact = nullptr, *after = nullptr;
        // Gives the neighbours of the record's time, from columns 4 and 5, within the same object,
        // whose id is in column 0. Each of the three may stay null.
        related->FindBoundRecords(ARecord->GetValueTimeStamp(4, 5), ARecord->GetValue(0), before, exact, after);
        // The text behind the placeholder chooses among them. "<=SMPDATE" takes the record at the
        // same time, or the one before if there is none; no text means the same time, and an
        // unknown text matches nothing.
        const QString op = AReference->TextAfter().trimmed();
        if (op.isEmpty() || SameText(op, QStringLiteral("=SMPDATE")))
            match = exact;
        else if (SameText(op, QStringLiteral("<SMPDATE")))
            match = before;
        else if (SameText(op, QStringLiteral("<=SMPDATE")))
            match = exact ? exact : before;
        else if (SameText(op, QStringLiteral(">SMPDATE")))
            match = after;
        else if (SameText(op, QStringLiteral(">=SMPDATE")))
            match = exact ? exact : after;
    }
    if (match) SetParameterValueFromRecord(AReference, match);
}

// ---- sub data types

void TQClass_MacroParser::ParseSubDataTypeParameters() {
    // With this option set, such placeholders stay undefined here instead of being marked missing.
    if (FormulaCalculationOptions.Contains(TFormulaCalculationOption::trecfcopt_WithoutChildDataTypes)) return;
    TQClass_MacroParameters* references = ParameterReferences();
    const TQClass_MeasurementDataType* own = ParserDataType();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() != mpaty_undefined) continue;
        const QString name = ref->Parameter();
        const int pos = int(name.indexOf(QLatin1Char('>')));
        if (pos < 0) continue;
        const TMacroStatisticType statistic = MacroStatisticTypeOf(name.left(pos));
        const QString rest = name.mid(pos + 1);
        // This is the form the statistic pass of ParseDataTypeParameters also accepts. Both look
        // only at undefined placeholders, so the step called first gets them.
        if (statistic == TMacroStatisticType::mpstat_None || rest.indexOf(QLatin1Char(':')) != 3) continue;
        const QString descriptor = rest.left(3);
        ref->SetParameterType(mpaty_SubDataType);
        ref->SetStatisticType(statistic);
        ref->SetDataTypeDescriptor(descriptor);
        // Only direct children are found. A deeper descendant, or a parser without a data type of
        // its own, ends as missing.
        const TQClass_MeasurementDataType* child = own ? own->INFO_FindDirectChildDataType(descriptor) : nullptr;
        int position = -1;
        // For "SUM>ABC:CONC" the rest is "ABC:CONC"; skipping the descriptor and its colon, four
        // characters, leaves the field CONC.
        const TQClass_FieldDef* field = child ? child->FIELDDEFS_DATTYPE_FindFieldDef(rest.mid(4), position) : nullptr;
        if (field) {
            ref->ParameterDef()->AssignClass(field);
            ref->SetParameterIndex(qint16(position));
        } else {
            ref->SetParameterState(mpast_ParameterMissing);
        }
        HandOnParsing(ref);
    }
}

// ---- the record's own table

void TQClass_MacroParser::ParseRecordStructureParameters(const TQClass_FieldDefs* AFieldDefs) {
    // Matches the remaining placeholders against the fields of the record's own table, where a
    // field is written without a descriptor.
    if (!AFieldDefs) return;
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() != mpaty_undefined) continue;
        QString name = ref->Parameter();
        TMacroStatisticType statistic = TMacroStatisticType::mpstat_None;
        if (const int pos = int(name.indexOf(QLatin1Char('>'))); pos >= 0) {
            statistic = MacroStatisticTypeOf(name.left(pos));
            // The part before ">" is cut off only when it names a statistic. Otherwise the whole
            // text is looked up as a field name.
            if (statistic != TMacroStatisticType::mpstat_None) name = name.mid(pos + 1);
        }
        const int index = AFieldDefs->FindFieldIndex(name);
        // An unknown name stays undefined and open to later steps. The data type steps, by
        // contrast, mark an unknown field as missing, because their name form is unmistakable.
        if (index < 0) continue;
        ref->SetParameterType(mpaty_RecordStructure);
        ref->SetStatisticType(statistic);
        ref->ParameterDef()->AssignClass(AFieldDefs->FieldDef(index));
        ref->SetParameterIndex(qint16(index));
        HandOnParsing(ref);
    }
}

void TQClass_MacroParser::CalculateRecordStructureParameters(TQClass_Record* ARecord) {
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() != mpaty_RecordStructure || ref->ParameterState() == mpast_ParameterMissing) continue;
        // Unlike for data types, a statistic here runs over the whole table and not just the
        // records of one object; the false passed below makes that difference.
        if (ref->StatisticType() == TMacroStatisticType::mpstat_None)
            SetParameterValueFromRecord(ref, ARecord);
        else
            CalculateTableStatistic(ref, ARecord, false);
        HandOnValue(ref);
    }
    CalculateOriginalValueParameters(ARecord);
}

// ---- the object

bool TQClass_MacroParser::ParseObjectParameters(const TQClass_TableStructure* AStructure, const QString& AINVID,
                                                bool ATranslate) {
    // Claims the placeholders whose value comes from the object. The first loop takes those with a
    // special name, the second the remaining "TABLE.FIELD" names or, with ATranslate, everything
    // left. The result says whether at least one can be served.
    if (!ObjectTypeDefinitions || !OnGetQuarvoObjectDescriptor) return false;
    const QString objectType = OnGetQuarvoObjectDescriptor(this, AINVID);
    if (objectType.isEmpty()) return false;
    bool found = false;
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() != mpaty_undefined) continue;
        const QString name = ref->Parameter();
        if (name.contains(QLatin1String("%DP_"))) {
            ref->SetParameterType(mpaty_DesignProfile);
            // The profile is read at the depth of the calculated record, so a structure without a
            // depth field cannot serve it and the placeholder is marked missing.
            const int depth = AStructure ? AStructure->GetFieldDefs()->FindDepthFieldIndex() : -1;
            ref->SetDepthFieldIndex(qint16(depth));
            if (depth < 0) ref->SetParameterState(mpast_ParameterMissing);
        } else if (StartsText(name, "VYRA(")) {
            ref->SetParameterType(mpaty_VYRAFunction);
        } else if (IsTableFunctionName(name)) {
            ref->SetParameterType(mpaty_TableFunction);
        } else {
            continue;
        }
        found = true;
        HandOnParsing(ref);
    }
    // Has to run after the first loop: with ATranslate it takes every placeholder that is still
    // undefined, the special names too if they were not claimed yet.
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() != mpaty_undefined) continue;
        if (ATranslate) {
            ref->SetParameterType(mpaty_QuarvoObjectTranslate);
            found = true;
            HandOnParsing(ref);
            continue;
        }
        const QString name = ref->Parameter();
        // The first dot separates table and field. A name without one stays undefined for later
        // steps.
        const int dot = int(name.indexOf(QLatin1Char('.')));
        if (dot < 0) continue;
        const QString tableName = name.left(dot);
        const QString fieldName = name.mid(dot + 1);
        ref->SetParameterType(mpaty_QuarvoObject);
        const TQClass_TableStructure* structure = nullptr;
        // LOCREG, FILREG and PRBREG are fixed names for tables found by type number. FILREG tries
        // type 8 and then 31; any other name is looked up as it is written.
        if (SameText(tableName, QStringLiteral("LOCREG"))) {
            structure = ObjectTypeDefinitions->FindObjectTypeDataStructure(objectType, 1, false, -1);
        } else if (SameText(tableName, QStringLiteral("FILREG"))) {
            structure = ObjectTypeDefinitions->FindObjectTypeDataStructure(objectType, 8, false, -1);
            if (!structure) structure = ObjectTypeDefinitions->FindObjectTypeDataStructure(objectType, 31, false, -1);
        } else if (SameText(tableName, QStringLiteral("PRBREG"))) {
            structure = ObjectTypeDefinitions->FindObjectTypeDataStructure(objectType, 9, false, -1);
        } else {
            structure = ObjectTypeDefinitions->FindObjectTypeDataStructure(objectType, tableName);
        }
        const int index = structure ? structure->GetFieldDefs()->FindFieldIndex(fieldName) : -1;
        if (index >= 0) {
            // Stores the descriptor of the structure that was found, not the name as written,
            // because MacroFindTable searches by descriptor when the value is read.
            ref->SetQuarvoObjectTableName(structure->StructureDescriptor());
            ref->SetQuarvoObjectFieldName(fieldName);
            ref->ParameterDef()->AssignClass(structure->GetFieldDefs()->FieldDef(index));
            ref->SetParameterIndex(qint16(index));
            found = true;
        } else {
            // The placeholder remains claimed but does not count as found, so a run with only such
            // names returns false.
            ref->SetParameterState(mpast_ParameterMissing);
        }
        HandOnParsing(ref);
    }
    return found;
}

void TQClass_MacroParser::CalculateObjectParameters(IQuarvoMacroObject& AObject, TQClass_Record* ARecord,
                                                    const QString& AINVID) {
    // Fills the values for what ParseObjectParameters claimed as object fields or translations.
    // The other kinds are passed over, including the design profiles and functions, which have
    // their own methods.
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() == mpaty_QuarvoObject) {
            // A field that the object's tables do not have is empty too (a default of the formula applies), as one
            // of a table the object has not loaded.
            const bool found = ref->ParameterState() != mpast_ParameterMissing;
            ref->SetRecordValueFromString(QString());
            if (const TQClass_Table* table = found ? AObject.MacroFindTable(ref->QuarvoObjectTableName()) : nullptr) {
                // Type 1 is the general data, which the object reads by field name. In other
                // tables the record is found by AINVID and read by field index; without such a
                // record the value stays empty.
                if (TableTypeOf(table->TableStructure()) == 1) {
                    ref->SetRecordValueFromString(AObject.MacroGeneralDataFieldContent(ref->QuarvoObjectFieldName()));
                } else if (const TQClass_Record* record = table->FindRecordByINVID(AINVID)) {
                    ref->SetRecordValueFromString(record->GetValue(ref->ParameterIndex()));
                }
            }
        } else if (ref->ParameterType() == mpaty_QuarvoObjectTranslate &&
                   ref->ParameterState() != mpast_ParameterMissing) {
            TQClass_TableStructure* structure = ARecord ? ARecord->TableStructure() : nullptr;
            if (!structure) {
                ref->SetParameterState(mpast_ParameterMissing);
            } else if (TableTypeOf(structure) == 1) {
                // General data needs no record, so only the template is passed. Other structures
                // are translated with the record and report the type of the result.
                ref->SetRecordValueFromString(AObject.MacroTranslateGeneralData(ref->ParameterRelation()));
            } else {
                TQuarvoFieldType type = TQuarvoFieldType::quarft_Text;
                ref->SetRecordValueFromString(
                    AObject.MacroTranslateRecordData(ref->ParameterRelation(), ARecord, structure, type));
                // A translation need not give a text, so the parameter takes over the type
                // reported by the object; text is only the starting assumption.
                ref->ParameterDef()->SetFieldTypeType(type);
            }
        } else {
            continue;
        }
        HandOnValue(ref);
    }
}

void TQClass_MacroParser::CalculateTableFunctionParameters(IQuarvoMacroObject& AObject, TQClass_Record* ARecord) {
    TQClass_MacroParameters* references = ParameterReferences();
    // Column 0 of the record holds the object's id, and the object type found for it decides which
    // structure a table name stands for below.
    const QString objectType =
        OnGetQuarvoObjectDescriptor && ARecord ? OnGetQuarvoObjectDescriptor(this, ARecord->GetValue(0)) : QString();
    // Turns a table name into the type number the object is asked with; -1 when there are no
    // definitions or the name is unknown.
    auto tableTypeOf = [&](const QString& ATable) {
        return ObjectTypeDefinitions
                   ? TableTypeOf(ObjectTypeDefinitions->FindObjectTypeDataStructure(objectType, ATable.trimmed()))
                   : -1;
    };
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() != mpaty_TableFunction) continue;
        // Set anew for each record, so a missing state left by the previous one does not last.
        ref->SetParameterState(mpast_EmptyValue);
        const QString name = ref->Parameter();
        TQClass_FieldDef* def = ref->ParameterDef();
        if (StartsText(name, "%OBJECTID")) {
            def->SetFieldTypeType(TQuarvoFieldType::quarft_Int);
            ref->SetRecordValueFromString(QString::number(AObject.MacroObjectID()));
        } else if (StartsText(name, "%PRJIDTK25")) {
            def->SetFieldTypeType(TQuarvoFieldType::quarft_Int);
            bool ok = false;
            // Reads the third to sixth character of the project id: AB1234X gives 1234 and AB0123
            // gives 123. If these characters are no number the value is 9999.
            const int value = AObject.MacroProjectID().mid(2, 4).toInt(&ok);
            ref->SetRecordValueFromString(QString::number(ok ? value : 9999));
        } else if (StartsText(name, "%PRJ_ID")) {
            def->SetFieldTypeType(TQuarvoFieldType::quarft_Text);
            ref->SetRecordValueFromString(AObject.MacroProjectID());
        } else if (StartsText(name, "%MAXDEPTH")) {
            const int type = tableTypeOf(name.mid(name.indexOf(QLatin1Char(':')) + 1));
            // Without a colon the line above passes on the whole name, so the check for the colon
            // is needed here. A table that is not loaded makes the value missing and not 0.
            if (name.contains(QLatin1Char(':')) && type >= 0 && AObject.MacroTableTypeLoaded(type)) {
                def->SetFieldTypeType(TQuarvoFieldType::quarft_Double);
                ref->SetRecordValueFromString(FloatToStrGeneralPoint(AObject.MacroMaxTableDepth(type)));
            } else {
                ref->SetParameterState(mpast_ParameterMissing);
            }
        } else if (StartsText(name, "%CHECKTABLECOUNT")) {
            TStringList pairs;
            // Written as "%CHECKTABLECOUNT:TABLES=A,B;VALUETRUE=1;VALUEFALSE=0". Semicolons
            // separate the pairs and commas the tables.
            for (const QString& part : name.mid(name.indexOf(QLatin1Char(':')) + 1).split(QLatin1Char(';')))
                pairs.Add(part.trimmed());
            QString result = pairs.Values(QStringLiteral("VALUEFALSE"));
            bool missing = false;
            for (const QString& table : pairs.Values(QStringLiteral("TABLES")).split(QLatin1Char(','))) {
                const int type = tableTypeOf(table);
                // The tables are checked in the order written and the first with records decides.
                // If A has records, B need not be loaded; if B is written first and is not loaded,
                // the value is missing.
                if (type < 0 || !AObject.MacroTableTypeLoaded(type)) {
                    missing = true;
                    break;
                }
                if (AObject.MacroTableRecordCount(type) > 0) {
                    result = pairs.Values(QStringLiteral("VALUETRUE"));
                    break;
                }
            }
            if (missing)
                ref->SetParameterState(mpast_ParameterMissing);
            else
                ref->SetRecordValueFromString(result);
        } else if (const std::optional<QString> value = LayerQueryValue(AObject, name, ARecord)) {
            // Reached by "%QLQ" and by anything else not handled above. LayerQueryValue needs an
            // "=" in the name and otherwise gives nothing, which ends as missing.
            ref->SetRecordValueFromString(*value);
        } else {
            ref->SetParameterState(mpast_ParameterMissing);
        }
        // The field types above are set only during the calculation, so the definition is handed
        // on here once more, ahead of the value.
        HandOnParsing(ref);
        HandOnValue(ref);
    }
}

// ---- system values, constants and means (formulas only)

void TQClass_MacroParser::CalculateSystemParameters(TQClass_Table* ATable, TQClass_Record* ARecord,
                                                    TQClass_CalcFormula* AFormula) {
    // Claims and computes the "%" values in a single step, since they need no field lookup.
    // Whatever begins with "%" and is neither a design profile nor a table function ends here,
    // unknown names as missing.
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        const QString name = ref->Parameter();
        if (ref->ParameterType() != mpaty_undefined || !name.startsWith(QLatin1Char('%'))) continue;
        if (name.contains(QLatin1String("%DP_"), Qt::CaseInsensitive) || IsTableFunctionName(name)) continue;
        bool excluded = false;
        // Also catches these markers in the middle of a name, which the prefix test above does not
        // see.
        for (const char* marker : {"%CHECKTABLECOUNT", "%QLQ", "%MAXDEPTH", "%OBJECTID", "%PRJ_ID", "%PRJIDTK25"})
            excluded = excluded || name.contains(QLatin1String(marker), Qt::CaseInsensitive);
        if (excluded) continue;
        ref->SetParameterType(mpaty_System);
        ref->SetParameterState(mpast_RecordValue);
        TQClass_FieldDef* def = ref->ParameterDef();
        // Text is the default type; %PI and %IONB, the two numeric values with a type of their
        // own, change it to "N".
        def->SetField_Type(QStringLiteral("C"));
        QString value;
        bool missing = false;
        if (SameText(name, QStringLiteral("%PI"))) {
            def->SetField_Type(QStringLiteral("N"));
            value = QStringLiteral("3.14159265358979");
        } else if (SameText(name, QStringLiteral("%IONB"))) {
            def->SetField_Type(QStringLiteral("N"));
            double balance = 0;
            const TQueryIonBalance& ionBalance = QuarvoQueryHooks().IonBalance;
            // Rounded to two decimals: 1.237 becomes 123.7, then 124 and 1.24. Without a table, a
            // record, the hook or a result the value is missing, so it cannot be taken for a
            // balance of 0.
            if (ATable && ARecord && ionBalance && ionBalance(*ATable, *ARecord, balance))
                value = FloatToStrPoint(std::round(balance * 100) / 100);
            else
                missing = true;
        } else if (StartsText(name, "%LCCLASS:")) {
            // 9 is the length of "%LCCLASS:"; the rest of the name is the group. An unknown group
            // gives an empty value and not a missing one.
            const TQClass_CompListGroup* group =
                MeasurementDescription ? MeasurementDescription->COMPLIST_FindGroup(DataTypeDescriptor(), name.mid(9))
                                       : nullptr;
            if (group && ATable && ARecord) value = ATable->LISTCOMPARE_ClassificateRecord(group, ARecord);
        } else if (SameText(name, QStringLiteral("%USERNAME"))) {
            // The database user comes in upper case. Only when there is none does the system's
            // user name stand in, in the case it has.
            value = Trim(UpperCase(DataBaseUserName));
            if (value.isEmpty()) value = GetWindowsUserName();
        } else if (SameText(name, QStringLiteral("%DBUSERNAME"))) {
            value = DataBaseUserName;
        } else if (SameText(name, QStringLiteral("%WSUSERNAME"))) {
            value = GetWindowsUserName();
        } else if (SameText(name, QStringLiteral("%ADSUSERNAME"))) {
            value = GetActiveDSUserName();
        } else if (SameText(name, QStringLiteral("%NOW"))) {
            value = DMYHMSText(Now());
        } else if (StartsText(name, "%FIRSTID") || StartsText(name, "%NEXTID")) {
            const QString field = name.mid(name.indexOf(QLatin1Char(':')) + 1);
            // The field stands after the colon and the id is sought within the object of column 0.
            // The last argument tells %FIRSTID from %NEXTID; without a table, record or colon the
            // value is 0.
            value = ATable && ARecord && name.contains(QLatin1Char(':'))
                        ? QString::number(ATable->GetFreeID(QStringLiteral("INVID"), ARecord->GetValue(0), field,
                                                            ARecord, StartsText(name, "%FIRSTID")))
                        : QStringLiteral("0");
        } else if (SameText(name, QStringLiteral("%AUTOCHARID"))) {
            value = NextTimeCharId(LastAutoCharId());
        } else if (StartsText(name, "%LAYOUT")) {
            TStringList params;
            // Splits the bracketed parameters as FunctionParameters does for the GIS functions,
            // which is local to its own file. Without a complete pair of brackets the list stays
            // empty and no method is found.
            const int open = int(name.indexOf(QLatin1Char('(')));
            const int close = open < 0 ? -1 : int(name.indexOf(QLatin1Char(')'), open + 1));
            if (close > open)
                for (const QString& pair : name.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    params.Add(pair);
            // Can raise when the layout hook or the record is lacking. Nothing here catches that,
            // so it ends the run over the parameters.
            value = ExecuteLayoutFunction(ARecord, params, AFormula);
        } else {
            missing = true;
        }
        if (missing)
            ref->SetParameterState(mpast_ParameterMissing);
        else
            ref->SetRecordValueFromString(value);
        HandOnParsing(ref);
        HandOnValue(ref);
    }
}

void TQClass_MacroParser::ParseConstantParameters() {
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        // A name claimed by an earlier step is not reconsidered, even if it reads as a number.
        if (ref->ParameterType() != mpaty_undefined) continue;
        bool ok = false;
        const double value = TryTextToFloat(ref->Parameter().trimmed(), ok);
        if (!ok || !std::isfinite(value)) continue;
        ref->SetParameterType(mpaty_Constant);
        // The text is kept as typed apart from the decimal comma: "1,50" becomes "1.50", and no
        // digit is lost by going through the double.
        ref->SetRecordValueFromString(QString(ref->Parameter()).replace(QLatin1Char(','), QLatin1Char('.')).trimmed());
        HandOnParsing(ref);
        HandOnValue(ref);
    }
}

// Calculates the mean of several partial formulas, each evaluated on the record by a parser of its
// own. Items without a result are left out, so 2, a failed item and 4 give 6 / 2 = 3.
void TQClass_MacroParser::CalculateMeanParameters(TQClass_Record* ARecord) {
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        // The format alone decides, whatever kind was set before, because the text is a list of
        // items and not one name.
        if (ref->ParameterFormat() != TMacroParameterFormat::mpfmt_CalcMean) continue;
        ref->SetParameterType(mpaty_Mean);
        double sum = 0;
        int count = 0;
        for (const QString& item : ref->Parameter().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString formula = item.trimmed();
            // Puts the placeholder marks around each operand: "B+C" becomes "B$+$C" and then
            // "$B$+$C$". The four operators therefore always separate operands here and cannot be
            // part of a field name.
            for (const QChar op : {QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('*'), QLatin1Char('/')})
                formula.replace(op, QStringLiteral("$") + op + QStringLiteral("$"));
            formula = QLatin1Char('$') + formula + QLatin1Char('$');
            // A new parser per item keeps one item's placeholders and errors away from the next.
            // It takes over this parser's settings before the formula is initialised.
            auto parser = CreateRoot<TQClass_MacroParser>();
            AssignParserSettings(*parser);
            TQClass_CalcFormula* single = parser->InitializeSingleFormula(formula, true);
            try {
                parser->CalculateSingleFormula(single, ARecord);
            } catch (const std::exception&) {
                // An item that raises is skipped like one without a result and does not end the
                // whole mean.
                continue;
            }
            bool ok = false;
            const double value = TryTextToFloat(single->CalculationResult(), ok);
            // All three are needed: the item must have been calculated, carry no error text and
            // read as a number. Otherwise it would enter the sum with a value that means nothing.
            if (single->CalculationState() == TFormulaCalculationState::tfcalcs_Calculated &&
                single->CalculationError().isEmpty() && ok) {
                sum += value;
                ++count;
            }
        }
        // With no usable item the mean is empty, which avoids a division by 0 and cannot be
        // confused with a real mean of 0.
        ref->SetRecordValueFromString(count > 0 ? FloatToStrPoint(sum / count) : QString());
        HandOnParsing(ref);
        HandOnValue(ref);
    }
}

} // namespace quarvo
