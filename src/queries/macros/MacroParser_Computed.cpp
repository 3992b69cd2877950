// Computed placeholders of the macro parser: statistics, design profiles, GIS functions, the layout function and the
// coordinate-transform service.
#include "queries/macros/TQClass_MacroParser.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "platform/Paths.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/Variants.h"
#include "platform/SysUtils.h"
#include "queries/QuarvoQueryHooks.h"
#include "queries/macros/IQuarvoMacroObject.h"
#include "runtime/QuarvoStatistics.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace quarvo {

namespace {

using enum TMacroParameterType;
using enum TMacroParameterState;

// Stands for a coordinate that could not be obtained. It compares unequal to everything, itself
// included, so a check for it needs std::isnan and not ==.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A value read from a record as a number ("," or "."); false for an empty text or one that is no number.
bool RecordNumber(const QString& AText, double& AValue) {
    // An empty text leaves AValue as it was, while the parse below overwrites it even when the
    // result is false. A caller may use the number only after true.
    if (AText.trimmed().isEmpty()) return false;
    bool ok = false;
    AValue = TryTextToFloat(AText.trimmed(), ok);
    // An infinity or NaN is turned away even if the parse accepts it, because one such value would
    // spoil the sums, comparisons and interpolations built on this.
    return ok && std::isfinite(AValue);
}

// The records of the table that the condition selects, in table order; none for an empty condition.
std::vector<TQClass_Record*> SelectRecords(const TQClass_Table& ATable, const QString& ACondition) {
    std::vector<TQClass_Record*> result;
    if (ACondition.isEmpty()) return result;
    // The condition is prepared once against the table's own field definitions and then evaluated
    // per record, so its text is not parsed again for each row.
    TPreparedRecordCondition condition(ATable.TableStructure()->GetFieldDefs(), ACondition);
    for (int i = 0; i < ATable.RecordCount(); ++i) {
        TQClass_Record* record = ATable.GetRecord(i);
        bool missing = false;
        if (condition.Evaluate(record, missing, QLatin1Char('%'), QLatin1Char('_'))) result.push_back(record);
    }
    // The vector holds plain pointers and owns nothing. It is usable only as long as the table
    // keeps these records.
    return result;
}

// The smallest or, with AMaximum, the largest number of the field over the records but AExclude, in the field's
// display format, read as the table statistic MIN and MAX read them: a negative value of a field without negative
// values counts by its absolute value, a no-value code not at all. Empty when no record holds a number and for a
// field that holds no numbers. The records are only read: a plausibility rule asks this for every record of a
// table, and a copy of the selection each time would cost more than the statistic.
QString RecordsExtreme(const std::vector<TQClass_Record*>& ARecords, const TQClass_Record* AExclude,
                       const TQClass_FieldDef* ADef, int AIndex, bool AMaximum) {
    // Without a definition there is neither a number type nor a display format, so this ends like
    // a text field, with an empty text.
    if (!ADef || !ADef->FieldTypeNumeric()) return {};
    const bool negativeAllowed = ADef->MesParamNegativeAllowed();
    bool found = false;
    double extreme = 0;
    for (const TQClass_Record* record : ARecords) {
        // Compared by address, not by content: a second record with the same values still counts,
        // and a null AExclude leaves none out.
        if (record == AExclude) continue;
        double value = 0;
        if (!TQClass_Table::StatisticValue(*record, AIndex, negativeAllowed, value)) continue;
        // The first number is taken whatever its size. Compared with the starting 0 instead, the
        // maximum of -5 and -3 would come out as 0 and not as -3.
        if (!found || (AMaximum ? value > extreme : value < extreme)) extreme = value;
        found = true;
    }
    return found ? ADef->FormatFloatDatabaseUnitDisplay(extreme) : QString();
}

// A text value inside a selection literal: every quote doubled.
QString QuotedLiteral(const QString& AValue) {
    // The copy is needed because replace() changes the string it is called on. The value D'4
    // becomes 'D''4', so its quote cannot end the literal early.
    return QLatin1Char('\'') + QString(AValue).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Picks one figure out of a finished summary. A type without a figure there, mpstat_None included,
// gives 0.
double StatisticOf(const TSummaryStatisticResults& R, TMacroStatisticType AType) {
    switch (AType) {
    case TMacroStatisticType::mpstat_Min: return R.Res_Min;
    case TMacroStatisticType::mpstat_Max: return R.Res_Max;
    case TMacroStatisticType::mpstat_Sum: return R.Res_Sum;
    case TMacroStatisticType::mpstat_Count: return R.Res_Count;
    case TMacroStatisticType::mpstat_Mean: return R.Res_Mean;
    case TMacroStatisticType::mpstat_StdDev: return R.Res_StdDev;
    case TMacroStatisticType::mpstat_Variance: return R.Res_Variance;
    case TMacroStatisticType::mpstat_VarianceCoeff: return R.Res_VarianceCoefficient;
    default: return 0;
    }
}

// name=value pairs of the text between the first "(" and the next ")", split at blanks.
void FunctionParameters(const QString& AName, TStringList& AParams) {
    const int open = int(AName.indexOf(QLatin1Char('(')));
    const int close = open < 0 ? -1 : int(AName.indexOf(QLatin1Char(')'), open + 1));
    if (close < 0) return;
    // "VYRA(Method=GetPointValue X=XC)" gives the two pairs Method=GetPointValue and X=XC. Blanks
    // separate pairs and the first ")" ends the list, so a value can contain neither.
    for (const QString& pair : AName.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        AParams.Add(pair);
}

// The value of a name=value pair, names compared without regard to case.
QString ParamValue(const TStringList& AParams, const char* AName) {
    // The first pair of that name wins. An absent name and a name with an empty value both give an
    // empty text; HasParam tells the two apart.
    for (int i = 0; i < AParams.Count(); ++i)
        if (SameText(AParams.Names(i), QLatin1String(AName))) return AParams.ValueFromIndex(i);
    return {};
}

// Replaces a pair or adds it. The new pair goes to the end, which does no harm because the lookups
// here go by name and not by position.
void SetParamValue(TStringList& AParams, const char* AName, const QString& AValue) {
    for (int i = 0; i < AParams.Count(); ++i)
        if (SameText(AParams.Names(i), QLatin1String(AName))) {
            // Deleting shifts the entries behind it, so the loop must stop here instead of going
            // on with the old index.
            AParams.Delete(i);
            break;
        }
    AParams.Add(QLatin1String(AName) + QLatin1Char('=') + AValue);
}

// Needed where a name given with an empty value has to be handled differently from a name not
// given, as with "Source" in ExecuteVYRAFunction.
bool HasParam(const TStringList& AParams, const char* AName) {
    for (int i = 0; i < AParams.Count(); ++i)
        if (SameText(AParams.Names(i), QLatin1String(AName))) return true;
    return false;
}

// A strict integer text (a conversion error otherwise).
int StrictInteger(const QString& AText) {
    return StrToInt(AText.trimmed());
}

} // namespace

// ---- statistics

void TQClass_MacroParser::CalculateTableStatistic(TQClass_MacroParameter* AParameter, TQClass_Record* ARecord,
                                                  bool ASameObject) {
    // The statistic runs over the table the record lies in, by building a selection text and
    // evaluating it there. For a record without a table the parameter keeps the value it had.
    const TQClass_Table* table = ARecord ? ARecord->ParentTable() : nullptr;
    if (!table) return;
    QString selection;
    // Narrows the selection to records of the same object, whose id is in column 0: the id A1
    // gives ($INVID$='A1').
    if (ASameObject) selection = QStringLiteral("($INVID$=") + QuotedLiteral(ARecord->GetValue(0)) + QLatin1Char(')');
    if (!AParameter->RecordCondition().isEmpty()) {
        if (!selection.isEmpty()) selection += QStringLiteral(" AND ");
        // The brackets keep an OR inside the condition from widening the selection: ($INVID$='A1')
        // AND (P=1 OR P=2) stays within the object. If neither part is present the selection is
        // empty, so no record is selected, the count is 0 and an extreme is empty.
        selection += QLatin1Char('(') + AParameter->RecordCondition() + QLatin1Char(')');
    }
    const std::vector<TQClass_Record*> selected = SelectRecords(*table, selection);
    QString value;
    const TMacroStatisticType statistic = AParameter->StatisticType();
    if (statistic == TMacroStatisticType::mpstat_Count) {
        // Counts the selected records whatever their field holds, the record being edited
        // included. Only the extremes below leave that record out.
        value = QString::number(selected.size());
    } else if (statistic == TMacroStatisticType::mpstat_Min || statistic == TMacroStatisticType::mpstat_Max) {
        // the selected records without the record being edited
        const bool edited = ARecord->RecordState() == TRecordState::trst_update ||
                            ARecord->RecordState() == TRecordState::trst_new;
        const int index = AParameter->ParameterIndex();
        const TQClass_FieldDef* def = table->TableStructure()->GetFieldDefs()->FieldDef(index);
        // The table's own definition comes first because it belongs to the column being read. The
        // one copied into the parameter while parsing stands in when the table has none at that
        // index.
        if (!def) def = AParameter->ParameterDef();
        value = RecordsExtreme(selected, edited ? ARecord : nullptr, def, index,
                               statistic == TMacroStatisticType::mpstat_Max);
    }
    AParameter->SetRecordValueFromValue(value, false);
}

// For each statistic over child samples this fetches the loaded child table through the event,
// selects the children of ARecord, collects their numbers and sets the chosen figure as the
// parameter's value.
void TQClass_MacroParser::CalculateSubDataTypeParameters(TQClass_Record* ARecord) {
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() != mpaty_SubDataType || ref->StatisticType() == TMacroStatisticType::mpstat_None ||
            ref->ParameterState() == mpast_ParameterMissing)
            continue;
        // Cleared before anything is looked up, so a value from the previous record cannot remain
        // when there is no child table or no record.
        ref->SetRecordValueFromString(QString());
        // An object from the event that does not implement the interface becomes null in the cast
        // and is treated like data that is not loaded.
        auto* data = OnGetDataTypeData ? dynamic_cast<IQuarvoMacroDataTypeData*>(OnGetDataTypeData(
                                             this, DataTypeDescriptor(), ref->DataTypeDescriptor()))
                                       : nullptr;
        const TQClass_Table* children = data ? data->LoadedDataTypeTable() : nullptr;
        if (children && ARecord) {
            // Children point to their parent by its number, column 2 of the parent record: the
            // number 17 gives ($PARSMPID$=17). It is an integer, so it needs no quotes.
            QString selection = QStringLiteral("($PARSMPID$=") + QString::number(ARecord->GetValueInt(2)) + QLatin1Char(')');
            if (!ref->RecordCondition().isEmpty()) selection += QStringLiteral(" AND (") + ref->RecordCondition() + QLatin1Char(')');
            // The factor stays 1 unless the detection-limit format brings an argument that reads
            // as a number.
            double factor = 1;
            if (ref->ParameterFormat() == TMacroParameterFormat::mpfmt_CalcDetectionLimit)
                if (double f = 0; RecordNumber(MacroFormatArgument(ref->Format()), f)) factor = f;
            const bool negativeAllowed = ref->ParameterDef()->MesParamNegativeAllowed();
            TQD_ValueArray values;
            for (const TQClass_Record* child : SelectRecords(*children, selection)) {
                double value = 0;
                // A child without a number is left out altogether, so it does not pull a mean
                // towards 0.
                if (!RecordNumber(child->GetValue(ref->ParameterIndex()), value)) continue;
                // In a field that allows no negative values the sign is a mark and not part of the
                // number. A no-value code is dropped; another negative counts by its absolute
                // value times the factor, so -0.2 with the factor 0.5 enters as 0.1.
                if (value < 0 && !negativeAllowed) {
                    if (IsNoValueMarker(value)) continue;
                    value = -value * factor;
                }
                values.push_back(value);
            }
            TSummaryStatisticResults results;
            if (!values.empty()) CalcSummaryStatistics(values, results);
            // When children were looked for but gave no number, the result is 0 for every
            // statistic. It is empty only when there was no child table or no record, so a formula
            // can tell the two cases apart.
            ref->SetRecordValueFromString(FloatToStrGeneralPoint(values.empty() ? 0 : StatisticOf(results, ref->StatisticType())));
        }
        HandOnValue(ref);
    }
}

// ---- design profiles

QString TQClass_MacroParser::CalculateDesignProfileValue(const TQClass_Table& ATable, int ADepthField, int AValueField,
                                                         double ADepth) {
    // Walks down the profile, remembers the last record above the depth and interpolates linearly
    // between it and the first record below. The rows must be in ascending order of depth, because
    // the first deeper one ends the search. With 10 at depth 2 and 20 at depth 4, depth 3 gives 10
    // + 10 * 1 / 2 = 15.
    const TQClass_Record* above = nullptr;
    for (int i = 0; i < ATable.RecordCount(); ++i) {
        const TQClass_Record* record = ATable.GetRecord(i);
        double depth = 0;
        if (!RecordNumber(record->GetValue(ADepthField), depth)) continue;
        // An exact hit returns the stored text itself, with only the decimal comma changed, and
        // needs no number there. The first of several records at that depth wins.
        if (depth == ADepth) return QString(record->GetValue(AValueField)).replace(QLatin1Char(','), QLatin1Char('.'));
        if (depth < ADepth) {
            // Remembered even when its value is no number. The search does not go back to an
            // earlier record, so such a gap later gives an empty result.
            above = record;
            continue;
        }
        // the first record below the depth
        double d1 = 0, d2 = depth, v1 = 0, v2 = 0;
        // Nothing is extrapolated: a depth above the first record, or a missing value on either
        // side, gives an empty text.
        if (!above || !RecordNumber(above->GetValue(ADepthField), d1) ||
            !RecordNumber(above->GetValue(AValueField), v1) || !RecordNumber(record->GetValue(AValueField), v2))
            return {};
        if (v1 == v2) return FloatToStrGeneralPoint(v1);
        // The divisor cannot be 0 here, since d1 lies strictly above the wanted depth and d2
        // strictly below it.
        return FloatToStrGeneralPoint(v1 + (v2 - v1) * (ADepth - d1) / (d2 - d1));
    }
    // The profile ends before the depth is reached, so there is no second point to interpolate to.
    return {};
}

QString TQClass_MacroParser::CalculateDesignProfileArea(const TQClass_Table& ATable, int ADepthField, int AValueField,
                                                        double ADepth) {
    // Adds up trapezoids between neighbouring records down to the depth, in ascending order of
    // depth. With the values 1, 3 and 5 at depths 0, 2 and 4, depth 3 gives (1 + 3) / 2 * 2 = 4
    // plus (3 + 4) / 2 * 1 = 3.5, together 7.5.
    double sum = 0;
    // Starts at the second record because each step takes a pair; a profile of fewer than two
    // records gives an empty text.
    for (int i = 1; i < ATable.RecordCount(); ++i) {
        const TQClass_Record* previous = ATable.GetRecord(i - 1);
        const TQClass_Record* record = ATable.GetRecord(i);
        double d1 = 0, d2 = 0, v1 = 0, v2 = 0;
        const bool depths = RecordNumber(previous->GetValue(ADepthField), d1) &&
                            RecordNumber(record->GetValue(ADepthField), d2);
        const bool values = RecordNumber(previous->GetValue(AValueField), v1) &&
                            RecordNumber(record->GetValue(AValueField), v2);
        // A record without a depth drops out of both pairs it belongs to, so the stretch between
        // its neighbours adds nothing to the area.
        if (!depths) continue;
        if (d2 > ADepth) {
            // a depth above the first record gives the piece from there up to the depth, counted negative; two
            // records at one depth give no slope, so the first value holds
            if (values) {
                // vd is the value at the wanted depth on the line through both records. With 10 at
                // depth 2 and 20 at depth 4 as the first pair, depth 1 gives vd = 5 and the piece
                // (10 + 5) / 2 * -1 = -7.5.
                const double vd = d2 == d1 ? v1 : v1 + (v2 - v1) * (ADepth - d1) / (d2 - d1);
                sum += (v1 + vd) / 2 * (ADepth - d1);
            }
            return FloatToStrGeneralPoint(sum);
        }
        // A pair with a missing value adds nothing but does not end the sum, so a gap in the
        // values counts as area 0.
        if (values) sum += (v1 + v2) / 2 * (d2 - d1);
        if (d2 == ADepth) return FloatToStrGeneralPoint(sum);
    }
    // The profile ends above the depth. The partial sum is dropped, so an area that covers less
    // than asked is not passed off as the whole.
    return {};
}

void TQClass_MacroParser::CalculateDesignProfileParameters(IQuarvoMacroObject& AObject, TQClass_Record* ARecord) {
    TQClass_MacroParameters* references = ParameterReferences();
    // Leaves before the progress lock is taken, so a formula without design profiles does not
    // touch it.
    if (!references->HasParametersType(mpaty_DesignProfile)) return;
    // the object may load its data-sequence data now; the busy window stays with this run
    QString progressToken;
    TQAction::ProgressOwnerLock(true, progressToken);
    // The guard gives the lock back with the token the first call filled in, also when loading a
    // profile raises.
    const auto giveBack = qScopeGuard([&] { TQAction::ProgressOwnerLock(false, progressToken); });
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() != mpaty_DesignProfile || ref->ParameterState() == mpast_ParameterMissing) continue;
        // From here on a lacking sequence, profile, field or depth leaves the parameter empty, not
        // missing; only parsing marks it missing, when the record's structure has no depth field.
        ref->SetParameterState(mpast_EmptyValue);
        const QString name = ref->Parameter();
        const int colon = int(name.indexOf(QLatin1Char(':')));
        // In "%DP_QMAX:S1" the part after the colon, S1, names the data sequence, and the part
        // between the first underscore and the colon, QMAX, the value field.
        const QString sequence = colon < 0 ? QString() : name.mid(colon + 1).trimmed();
        if (sequence.isEmpty()) {
            HandOnValue(ref);
            continue;
        }
        const TQClass_Table* profile = AObject.MacroPrepareDesignProfileTable(sequence);
        const QString head = colon < 0 ? name : name.left(colon);
        const QString fieldName = head.mid(head.indexOf(QLatin1Char('_')) + 1);
        const int depthField = profile ? profile->TableStructure()->GetFieldDefs()->FindDepthFieldIndex() : -1;
        const int valueField = profile ? profile->FindFieldIndex(fieldName) : -1;
        if (depthField >= 0 && valueField >= 0 && ARecord) {
            double depth = 0;
            // The depth comes from the calculated record, the curve from the profile table. The
            // format AREA asks for the area down to that depth, anything else for the value at it.
            if (RecordNumber(ARecord->GetValue(ref->DepthFieldIndex()), depth))
                ref->SetRecordValueFromString(SameText(ref->Format(), QStringLiteral("AREA"))
                                                  ? CalculateDesignProfileArea(*profile, depthField, valueField, depth)
                                                  : CalculateDesignProfileValue(*profile, depthField, valueField, depth));
        }
        HandOnValue(ref);
    }
}

// ---- GIS functions

void TQClass_MacroParser::CalculateVYRAFunctionParameters(IQuarvoMacroObject& AObject, TQClass_Record* ARecord,
                                                          const TQClass_CalcFormula* AFormula) {
    TQClass_MacroParameters* references = ParameterReferences();
    for (int i = 0; i < references->Count(); ++i) {
        TQClass_MacroParameter* ref = references->Parameter(i);
        if (ref->ParameterType() != mpaty_VYRAFunction) continue;
        // Set anew for each record. A missing state is not skipped in this loop, because it may
        // only be the outcome of the previous record.
        ref->SetParameterState(mpast_EmptyValue);
        TStringList params;
        FunctionParameters(ref->Parameter(), params);
        // A formula that brings its own file passes it on together with its destination field as
        // the field name, and both replace what the placeholder says.
        if (AFormula && AFormula->HasRequiredFileName()) {
            SetParamValue(params, "RequiredFile", AFormula->GetRequiredFileName());
            SetParamValue(params, "FIELDNAME", AFormula->Destination());
        }
        const QString value = ExecuteVYRAFunction(AObject, ARecord, params);
        if (value.isEmpty())
            ref->SetParameterState(mpast_ParameterMissing);
        else
            ref->SetRecordValueFromString(value);
        HandOnValue(ref);
    }
}

QString TQClass_MacroParser::ExecuteVYRAFunction(IQuarvoMacroObject& AObject, TQClass_Record* ARecord,
                                                 TStringList& AParams) {
    // Runs the method named in the parameters. An unknown method, a lacking field or a failed
    // lookup gives an empty text, which the caller turns into a missing parameter.
    if (!ARecord) return {};
    const QString method = ParamValue(AParams, "Method");
    // X, Y and EPSG hold field names, not values: X=XC reads the coordinate from the record's
    // field XC.
    const int xField = ARecord->FindFieldIndex(ParamValue(AParams, "X"));
    const int yField = ARecord->FindFieldIndex(ParamValue(AParams, "Y"));
    const int epsgField = ARecord->FindFieldIndex(ParamValue(AParams, "EPSG"));
    const double x = ARecord->GetValueReal(xField);
    const double y = ARecord->GetValueReal(yField);
    auto sourceEPSG = [&] {
        bool ok = false;
        const int code = ARecord->GetValue(epsgField).trimmed().toInt(&ok);
        // A code that is empty or no integer goes on as 0 instead of raising.
        return ok ? code : 0;
    };
    if (SameText(method, QStringLiteral("TransformCoord")) || SameText(method, QStringLiteral("TransformCoordVUKE"))) {
        if (xField < 0 || yField < 0 || epsgField < 0) return {};
        // A target that is absent or no integer raises out of this method, while lacking fields
        // just give an empty text.
        const int target = StrictInteger(ParamValue(AParams, "DestEPSG"));
        double outX = NaN, outY = NaN;
        if (SameText(method, QStringLiteral("TransformCoord"))) {
            // Both outputs are reset on failure, so a half-written pair cannot be used.
            if (!ConvertCoordinate2D(sourceEPSG(), target, x, y, outX, outY)) outX = outY = NaN;
        } else {
            TransformCoordinateByService(sourceEPSG(), target, x, y, outX, outY);
        }
        // One call returns one coordinate. A formula that needs both runs the transformation
        // twice, and through the service that means two requests.
        const QString result = ParamValue(AParams, "Result");
        if (SameText(result, QStringLiteral("X"))) return FloatToStrGeneralPoint(outX);
        if (SameText(result, QStringLiteral("Y"))) return FloatToStrGeneralPoint(outY);
        return {};
    }
    if (SameText(method, QStringLiteral("GetPointValue"))) {
        if (!AObject.MacroInDatabase()) return {};
        // Looks the fields up again by name so that the message can say which one is lacking; only
        // the first is reported.
        for (const char* name : {"X", "Y", "EPSG"})
            if (ARecord->FindFieldIndex(ParamValue(AParams, name)) < 0) {
                AObject.MacroFireParserMessage(Format(GetText(8472), {ParamValue(AParams, name)}));
                return {};
            }
        QString file;
        const QString source = ParamValue(AParams, "Source");
        QString fieldName;
        // Tests for presence, not for content: an empty "Source" must end in the message about the
        // configuration entry and not fall through to the required file.
        if (HasParam(AParams, "Source")) {
            file = ExpandQuarvoRootPath(AObject.MacroConfigParam(source));
            if (file.isEmpty()) {
                AObject.MacroFireParserMessage(Format(GetText(11206), {source}));
                return {};
            }
            if (!QFileInfo::exists(ResolveFileCase(ToLocalPath(file)))) {
                AObject.MacroFireParserMessage(Format(GetText(11207), {file, source}));
                return {};
            }
            // The entry named Source + "FIELD" holds the field to read: Source=GEO takes the file
            // from GEO and the field from GEOFIELD.
            fieldName = AObject.MacroConfigParam(source + QStringLiteral("FIELD"));
        } else {
            file = ParamValue(AParams, "RequiredFile");
            if (!QFileInfo::exists(ResolveFileCase(ToLocalPath(file)))) {
                AObject.MacroFireParserMessage(Format(GetText(3692), {file}));
                return {};
            }
        }
        // Without a configured field the placeholder's FIELDNAME is used, which for a formula with
        // a required file is the formula's own destination.
        if (fieldName.isEmpty()) fieldName = ParamValue(AParams, "FIELDNAME");
        try {
            const TGISFieldValueAtPoint& lookUp = QuarvoQueryHooks().GISFieldValueAtPoint;
            QVariant value;
            if (!lookUp || !lookUp(x, y, ResolveFileCase(ToLocalPath(file)), fieldName, sourceEPSG(), value)) return {};
            // The variant's text may carry the local decimal separator, while values are handed to
            // formulas with a point.
            return VarAsString(value).replace(FormatSettings.DecimalSeparator, QLatin1Char('.'));
        } catch (const std::exception&) {
            return {};
        }
    }
    if (SameText(method, QStringLiteral("ValidateEPSGBounding")) || SameText(method, QStringLiteral("ValidateEPSGPolygon"))) {
        if (!AObject.MacroInDatabase() || xField < 0 || yField < 0) return {};
        try {
            const TEPSGValidatePoint& validate = SameText(method, QStringLiteral("ValidateEPSGBounding"))
                                                     ? QuarvoQueryHooks().EPSGBoundings_ValidatePoint
                                                     : QuarvoQueryHooks().EPSGBoundings_ValidatePointInPolygon;
            if (!validate) return {};
            // "0" means the point was checked and lies outside. An empty text means no check took
            // place, and the caller treats only that as missing.
            return validate(sourceEPSG(), x, y) ? QStringLiteral("1") : QStringLiteral("0");
        } catch (const std::exception&) {
            return {};
        }
    }
    return {};
}

QString TQClass_MacroParser::ExecuteLayoutFunction(TQClass_Record* ARecord, TStringList& AParams,
                                                   TQClass_CalcFormula* AFormula) {
    if (!SameText(ParamValue(AParams, "Method"), QStringLiteral("AreaClassification"))) return {};
    QString file = ParamValue(AParams, "LAYOUT");
    // 12 is the length of the prefix with its backslash, so the two must change together. The
    // folder also takes the place of that backslash.
    if (const int pos = int(file.indexOf(QLatin1String("%QuarvoRoot\\"), 0, Qt::CaseInsensitive)); pos >= 0)
        file.replace(pos, 12, QuarvoProgramDataFolder());
    const QString local = ResolveFileCase(ToLocalPath(file));
    if (!QFileInfo::exists(local)) {
        // A missing file is recorded in the formula, not raised, so a run over many formulas can
        // go on. Without a formula only the empty result shows it.
        if (AFormula) {
            AFormula->SetCalculationError(Format(GetText(3692), {file}));
            AFormula->SetCalculationState(TFormulaCalculationState::tfcalcs_CalculatedError);
        }
        return {};
    }
    const TQueryLayoutAreaClassification& classify = QuarvoQueryHooks().LayoutAreaClassification;
    // Here a lacking hook or record raises, unlike in the GIS functions, which return an empty
    // text. The file is checked first, so its error wins.
    if (!classify || !ARecord || !ARecord->ParentTable())
        throw EQuarvoError::CreateResFmt(3208, {135});
    return classify(local, *ARecord->ParentTable(), *ARecord);
}

// ---- the coordinate-transform service

QString CoordinateServiceRequestData(int ASourceEPSG, int ATargetEPSG, double AX, double AY) {
    // Writes 17 significant digits and drops the plus of an exponent, so 1e+20 is sent as 1e20.
    auto number = [](double AValue) { return QString::number(AValue, 'g', 17).replace(QStringLiteral("e+"), QStringLiteral("e")); };
    auto shortest = [&](double AValue) {
        // the shortest text that reads back as the same number
        for (int digits = 1; digits <= 17; ++digits) {
            const QString text = QString::number(AValue, 'g', digits);
            // A round coordinate gets short early on but in exponent form: 3500000 matches at two
            // digits as 3.5e+06. number() then writes it out as 3500000, while 5000.5 is sent as
            // found.
            if (text.toDouble() == AValue) return text.contains(QLatin1Char('e')) ? number(AValue) : text;
        }
        // Seventeen digits identify every finite double, so only a NaN, which never equals itself,
        // reaches this line.
        return number(AValue);
    };
    // A GeoJSON point with the source system in "crs" and the wanted one in "targetCrs". Joining
    // the text by hand is enough because only numbers are inserted and nothing needs escaping.
    return QStringLiteral("{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[") + shortest(AX) +
           QLatin1Char(',') + shortest(AY) +
           QStringLiteral("]},\"crs\":{\"type\":\"name\",\"properties\":{\"name\":\"EPSG:") +
           QString::number(ASourceEPSG) + QStringLiteral("\"}},\"properties\":{\"targetCrs\":\"EPSG:") +
           QString::number(ATargetEPSG) + QStringLiteral("\"}}");
}

void ReadCoordinateServiceAnswer(const QString& AAnswer, double& AX, double& AY) {
    // Takes the first bracketed list in the answer without parsing the JSON around it:
    // "coordinates":[3.5,7.25] gives 3.5 and 7.25. Both outputs start as NaN, so without a
    // complete pair of brackets they stay that way.
    AX = AY = NaN;
    const int open = int(AAnswer.indexOf(QLatin1Char('[')));
    const int close = open < 0 ? -1 : int(AAnswer.indexOf(QLatin1Char(']'), open + 1));
    if (close < 0) return;
    const QString inner = AAnswer.mid(open + 1, close - open - 1);
    // without a comma the whole text is the first part and there is no second
    const int comma = int(inner.indexOf(QLatin1Char(',')));
    AX = TextToFloatOrNaN((comma < 0 ? inner : inner.left(comma)).trimmed());
    if (comma >= 0) AY = TextToFloatOrNaN(inner.mid(comma + 1).trimmed());
}

void TransformCoordinateByService(int ASourceEPSG, int ATargetEPSG, double AX, double AY, double& AOutX,
                                  double& AOutY) {
    // Set before the first return, so a caller gets NaN for a lacking host, a failed request and
    // an unreadable answer alike.
    AOutX = AOutY = NaN;
    QString host;
    if (QuarvoConfig)
        host = TIniFile(QuarvoConfig->QuarvoIniFileName())
                   .ReadString(QStringLiteral("Services"), QStringLiteral("CoordinateTransformHost"), QString())
                   .trimmed();
    // an installation that names no host has no such service: nothing is sent and nothing is shown
    if (host.isEmpty()) return;
    QString answer;
    {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setAuthority(host);
        url.setPath(QStringLiteral("/grs/rest/geocoding/geometry/transform.json"));
        QUrlQuery query;
        // The JSON is percent-encoded before it goes into the query, so its quotes, braces and
        // colons arrive as part of a single value.
        query.addQueryItem(QStringLiteral("data"),
                           QString::fromLatin1(QUrl::toPercentEncoding(
                               CoordinateServiceRequestData(ASourceEPSG, ATargetEPSG, AX, AY))));
        url.setQuery(query);
        try {
            // The shared connection object is used when there is one, otherwise a temporary one
            // serves this request only.
            if (QuarvoHTTP) {
                answer = QuarvoHTTP->Get(2291, url.toString(QUrl::FullyEncoded));
            } else {
                TQuarvoHTTP http;
                answer = http.Get(2291, url.toString(QUrl::FullyEncoded));
            }
        } catch (const std::exception&) {
            // A failed request is turned into an empty answer, so both cases are reported in the
            // same place below.
            answer.clear();
        }
    }
    if (answer.isEmpty()) {
        // one message until a request succeeds again: a run over many records must not show one per record
        if (!CoordinateServiceFailureShown) {
            CoordinateServiceFailureShown = true;
            MsgDlgResFmt(10240, {host}, 8226, TMsgDlgType::mtError);
        }
        return;
    }
    // Any answer that is not empty counts as success and allows the next message, even one that
    // holds no coordinates; that one gives NaN without a message.
    CoordinateServiceFailureShown = false;
    ReadCoordinateServiceAnswer(answer, AOutX, AOutY);
}

} // namespace quarvo
