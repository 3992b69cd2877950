// The list comparison and the statistics runs of reports over measurement data and object tables.
#include "reports/TQ_MesdataInvidList.h"

#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_ReportStatParams.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "reports/TQClass_ReportStat.h"
#include "tables/QuarvoUnitAlgebra.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

using enum TSVO_InterpretationType;

// Appends copies of a structure's fields behind those already in the target. A null structure, or
// one without field definitions, adds nothing, so callers pass the result of a lookup on without a
// check.
void AppendFieldCopies(TQClass_FieldDefs& ATarget, const TQClass_TableStructure* AStructure) {
    const TQClass_FieldDefs* fields = AStructure ? AStructure->FieldDefs() : nullptr;
    for (int i = 0; fields && i < fields->Count(); ++i) ATarget.AddClassCopyToCollection(fields->FieldDef(i));
}

// Copies the values of the source record into the fields of the same name of the target.
void CopyByFieldName(const TQClass_Table& ASource, const TQClass_Record& ARecord, const TQClass_FieldDefs& ATarget,
                     TQClass_Record& ADestination) {
    const TQClass_FieldDefs* source = ASource.TableStructure()->FieldDefs();
    // The position in ATarget is also the position in the destination record, so both must belong
    // to the same table. Target fields without a counterpart in the source are not touched.
    for (int i = 0; i < ATarget.Count(); ++i) {
        const int from = source->FindFieldIndex(ATarget.FieldDef(i)->Field_Name());
        if (from >= 0) ADestination.SetValue(i, ARecord.GetValue(from));
    }
}

QString Fixed(double AValue, int ADecimals) {
    return QString::number(CheckFinite(AValue), 'f', qBound(0, ADecimals, 15));
}

} // namespace

// Packs the option set into the int that GetActFrameResult takes, one bit per option at its enum
// position: the options at positions 0 and 3 give 1 + 8 = 9.
int InterpretationOptionBits(TSVO_InterpretationTypes AOptions) {
    int bits = 0;
    // The loop ends with tsvo_BuildSMPDATTIM included. An option placed behind it in the enum
    // would be dropped here without notice.
    for (int i = 0; i <= int(tsvo_BuildSMPDATTIM); ++i)
        if (AOptions.Contains(TSVO_InterpretationType(i))) bits |= 1 << i;
    return bits;
}

// Adds field definitions and no rows. Types 8, 9 and 31 get the one structure of their table; type
// 0 gets the structures 0 and 9 followed by those of the object type; other types get those of the
// object type alone.
void TQClass_MesdataInvidList::AppendObjectDataStructure(TQClass_QuarvoObject* QuarvoObject, int INVIDType,
                                                         TQClass_Table& ATable) {
    if (!QuarvoObject) return;
    TQClass_FieldDefs& target = *ATable.TableStructure()->FieldDefs();
    // Filters of an object whose wells have versions are described by structure 31, so 8 is
    // replaced before the cases are told apart.
    const int type = INVIDType == 8 && QuarvoObject->WELL_HasVersions() ? 31 : INVIDType;
    if (type == 8 || type == 9 || type == 31) {
        AppendFieldCopies(target, QuarvoObject->TABLES_FindDataStructure(type));
        return;
    }
    // Has no return on purpose of the order: the object type's structures are appended behind
    // these two.
    if (type == 0) {
        AppendFieldCopies(target, QuarvoObject->TABLES_FindDataStructure(0));
        AppendFieldCopies(target, QuarvoObject->TABLES_FindDataStructure(9));
    }
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObject->ObjectTypeDefinitions();
    if (!definitions) return;
    for (TQClass_TableStructure* structure :
         definitions->ObjectTypeDataStructures(QuarvoObject->ObjectDescriptor(), -1))
        AppendFieldCopies(target, structure);
}

// Compares each source row with the limits of a comparison list and appends one record per row and
// parameter that is to be shown. It first builds the columns, then loads the limits into the
// parameters, then converts, compares and writes. Three parameters on ten rows can thus give up to
// thirty records.
void TQClass_MesdataInvidList::CalcLV(TQClass_QuarvoObject* QuarvoObject, TQClass_QQSingleQuery* SourceSingleQuery,
                                      TQQResultObjectType ActFrameObjectType, const QString& ActFrameObjectID,
                                      quint8 INVIDType, const TStringList& INVIDList,
                                      const TStringList& DATTYPESList, TQClass_PreSelection* PreSelection,
                                      const QString& TableSelectionString, TQClass_ListComparison& LV,
                                      TQClass_Table& ResultTable) {
    const TQClass_ListComparisonBase* base = LV.GetBase();
    TQClass_ListComparisonManualParams* params = LV.Params();
    // Checked before anything is changed: without a source, a named list or parameters the result
    // table gets neither fields nor records.
    if ((INVIDList.Count() == 0 && !SourceSingleQuery) || !base || base->ListGroup().isEmpty() ||
        base->Listname().isEmpty() || !params || params->Count() == 0)
        return;
    auto source = CreateRoot<TQClass_Table>();
    if (SourceSingleQuery) {
        SourceSingleQuery->GetActFrameResult(ActFrameObjectType, ActFrameObjectID, PreSelection,
                                             TableSelectionString, InterpretationOptionBits({tsvo_DoInterpret}), *source);
        // Gives the result the fields of the same frame, so that CopyByFieldName finds the row's
        // values by name later.
        SourceSingleQuery->AddActResultStructure(ActFrameObjectType, ActFrameObjectID, ResultTable);
    } else {
        MakeSummaryTable(QuarvoObject, INVIDType, INVIDList, DATTYPESList, PreSelection, TableSelectionString,
                         {tsvo_DoInterpret, tsvo_MakeLayerSelection}, *source);
        AppendObjectDataStructure(QuarvoObject, INVIDType, ResultTable);
    }
    // With an empty source the result already has the fields added above, but not the sample and
    // comparison fields below.
    if (source->RecordCount() == 0) return;

    TQClass_FieldDefs& fields = *ResultTable.TableStructure()->FieldDefs();
    const QString type = base->DataType();
    // The date column follows the source: a time stamp field there gives type S here, anything
    // else, or no such field, type D.
    const TQClass_FieldDef* sourceDate = source->TableStructure()->FieldDefs()->FindFieldDef(type + QStringLiteral(":SMPDATE"));
    fields.AddField(type + QStringLiteral(":SMPNAME"), QStringLiteral("C"), 40, 0);
    fields.AddField(type + QStringLiteral(":SMPDATE"),
                    sourceDate && sourceDate->IsTimeStampField() ? QStringLiteral("S") : QStringLiteral("D"), 10, 0);
    fields.AddField(type + QStringLiteral(":SMPTIME"), QStringLiteral("C"), 5, 0);
    // Index of the first comparison field. The writes below use fixed offsets from it, so they
    // depend on the order in ListComparisonCalcFields: 0 and 1 names, 2 list unit, 3 limit, 4
    // converted value, 5 percentage, 6 factor, 7 limit scaled by sensitivity, 8 sensitivity, 9
    // value before conversion, 10 its unit.
    const int first = fields.Count();
    for (const TLVCalcField& field : ListComparisonCalcFields()) {
        TQClass_FieldDef* added = fields.AddField(field.MacroVarName, QString(field.VarType), field.VarUnit1,
                                                  field.VarUnit2);
        if (added && !field.FldFormat.isEmpty()) added->SetField_Fmt(field.FldFormat);
    }

    TQClass_MeasurementDescription* description = FMesDescription.get();
    // Writes the limits into the parameters of LV itself, so they remain there after the call. If
    // the list is not found, the parameters keep the limits they came with.
    if (const TQClass_CompList* list =
            description ? description->COMPLIST_FindList(type, base->ListGroup(), base->Listname()) : nullptr) {
        const TQClass_CompListFields* entries = list->CompListFields();
        for (int e = 0; entries && e < entries->Count(); ++e) {
            const TQClass_CompListField* entry = entries->Field(e);
            if (!entry) continue;
            for (int p = 0; p < params->Count(); ++p) {
                TQClass_ListComparisonParam* param = params->Param(p);
                // Parameters carry the data type in front of the field name, list entries do not.
                // The first parameter that matches takes the entry and ends the search.
                if (!param || param->ParameterName() != type + QLatin1Char(':') + entry->FieldName()) continue;
                param->ListValue = entry->Value();
                param->ListValueUnit = entry->FieldUnitSymbol();
                param->ListDecimals = entry->Decimals();
                break;
            }
        }
    }

    const TQClass_FieldDefs* sourceFields = source->TableStructure()->FieldDefs();
    for (int r = 0; r < source->RecordCount(); ++r) {
        const TQClass_Record& row = *source->GetRecord(r);
        for (int p = 0; p < params->Count(); ++p) {
            TQClass_ListComparisonParam* param = params->Param(p);
            if (!param) continue;
            // With lcmpAll a value is shown whether or not it exceeds the limit; otherwise it has
            // to exceed it.
            bool shown = param->ViewOptListParam() == TLCmP_ViewOptListParam::lcmpAll;
            const int at = sourceFields->FindFieldIndex(param->ParameterName());
            // A parameter that the source lacks, or that is empty in this row, gives no record,
            // even with lcmpAll.
            if (at < 0) continue;
            const QString stored = row.GetValue(at);
            if (stored.isEmpty()) continue;
            bool number = false;
            const double raw = row.GetValueReal(at, number);
            double converted = raw;
            // Without a definition the unit of the value is unknown, so it is compared with the
            // limit unconverted.
            const TQClass_FieldDef* definition =
                description ? description->COMPLEX_FindGraphicParam(param->ParameterName()) : nullptr;
            // units of the same text (also none at all) need no conversion
            if (definition && definition->Field_Unit() != param->ListValueUnit &&
                !(QuarvoUnitSystem && QuarvoUnitSystem->SameUnit(definition->Field_Unit(), param->ListValueUnit))) {
                bool found = false;
                TUnitConversionProtocol protocol;
                std::unique_ptr<TAffineConstant> factor =
                    QuarvoUnitSystem ? QuarvoUnitSystem->GetConversionFactor(definition->Field_Unit(),
                                                                             param->ListValueUnit, found, protocol)
                                     : nullptr;
                // If the units cannot be converted, value and limit are not comparable. The limit
                // is then set to -1, which stands for no limit below, and the value is shown
                // unconverted, if at all. The setting stays in the parameter for the rows that
                // follow.
                if (found && factor)
                    converted = factor->Transform(raw);
                else
                    param->ListValue = -1;
            }
            const bool hasLimit = param->ListValue != -1;
            if (hasLimit && param->ExceedsListValue(converted)) shown = true;
            // Comes last so that it overrules both reasons for showing: a value that is not a
            // number stays hidden even with lcmpAll.
            if (!number && param->ViewOptNILParam() == TLCmp_ViewOptNILParam::lcmpNoDisplayNILParam) shown = false;
            if (!shown) continue;

            TQClass_Record& out = *ResultTable.AppendRecord();
            CopyByFieldName(*source, row, fields, out);
            int decimals = 4;
            if (definition) {
                out.SetValue(first + 0, definition->Field_Long());
                out.SetValue(first + 1, definition->Field_Name());
                out.SetValue(first + 2, param->ListValueUnit);
                decimals = param->ListDecimals;
            } else {
                out.SetValue(first + 0, param->ParameterName());
                out.SetValue(first + 1, param->ParameterName());
            }
            if (hasLimit) out.SetValue(first + 3, Fixed(param->ListValue, decimals));
            // A result of 0 is written as the stored text: a stored 0 appears as 0 and not as
            // 0.0000.
            if (converted != 0) {
                out.SetValue(first + 4, Fixed(converted, decimals));
                out.SetValue(first + 9, Fixed(raw, decimals));
            } else {
                out.SetValue(first + 4, stored);
                out.SetValue(first + 9, stored);
            }
            out.SetValue(first + 10, definition ? definition->Field_Unit() : QString());
            // Without a limit the percentage, factor, scaled limit and sensitivity stay unset.
            if (!hasLimit) continue;
            // a limit of 0 has no percentage and no factor
            if (converted > 0 && param->ListValue != 0) {
                // A value of 15 against a limit of 10 gives 150.00 percent and a factor of 1.50.
                out.SetValue(first + 5, Fixed(converted * 100.0 / param->ListValue, 2));
                out.SetValue(first + 6, Fixed(converted / param->ListValue, 2));
            }
            // The sensitivity is a percentage of the limit: 80 with a limit of 10 gives 8.00.
            out.SetValue(first + 7, Fixed(param->ListValue * param->Sensitivity() / 100.0, 2));
            out.SetValue(first + 8, Fixed(param->Sensitivity(), 0));
        }
    }
}

// Gathers the values of the ids in ARepStat and writes them out, once for all ids together when
// they are merged, otherwise once per id. Three ids thus lead to one call of WriteResults or to
// three.
void TQClass_MesdataInvidList::CalcStatistic(TQClass_QuarvoObject* QuarvoObject, quint8 INVIDType,
                                             const TStringList& INVIDList, const TStringList& DATTYPESList,
                                             TQClass_PreSelection* APreSelection,
                                             const QString& ATableSelectionString, TQClass_ReportStat& ARepStat,
                                             TQClass_Table& AResultTable) {
    const TQClass_ReportStatParams* params = ARepStat.Params();
    if (INVIDList.Count() == 0 || !params || params->Count() == 0) return;
    AppendObjectDataStructure(QuarvoObject, INVIDType, AResultTable);
    // Called after the object's fields are in place; the index it returns tells WriteResults where
    // the statistic fields are.
    const int first = ARepStat.PrepareStatisticFields(AResultTable);
    // Adds the rows of one id to the running values and hands the table back, because WriteResults
    // still needs it and its first record.
    auto collect = [&](const QString& AINVID) {
        auto work = CreateRoot<TQClass_Table>();
        MakeInvidSummaryTable(QuarvoObject, INVIDType, AINVID, DATTYPESList, APreSelection, ATableSelectionString,
                              {tsvo_MakeLayerSelection}, *work);
        if (work->RecordCount() > 0) {
            // Repeated for each table, ahead of its values, since the parameters are set up from
            // that table's fields. An empty table adds no values but is returned all the same.
            ARepStat.PrepareStatParams(*work->TableStructure()->FieldDefs());
            ARepStat.AppendValuesFromTable(*work);
        }
        return work;
    };
    // Points into the table and owns nothing, so the table has to live until WriteResults is done.
    // It is null for a table without records.
    auto master = [](const TQClass_Table& AWork) { return AWork.RecordCount() > 0 ? AWork.GetRecord(0) : nullptr; };
    if (ARepStat.MergeMethod() == TMESMergeMethod::repStat_MergeINVsOfLocation) {
        // Cleared once ahead of the loop, so that the values of all ids add up.
        ARepStat.ClearParameterRunTimeValues();
        std::unique_ptr<TQClass_Table> last;
        for (int i = 0; i < INVIDList.Count(); ++i) last = collect(INVIDList.Strings(i));
        // Only the table of the last id is still alive here, and its first record is the one
        // passed on. The check for an empty id list at the top ensures that there is such a table.
        ARepStat.WriteResults(AResultTable, last.get(), master(*last), first);
        return;
    }
    for (int i = 0; i < INVIDList.Count(); ++i) {
        // Cleared for each id, otherwise the values of the ids before would run into its result.
        ARepStat.ClearParameterRunTimeValues();
        std::unique_ptr<TQClass_Table> work = collect(INVIDList.Strings(i));
        ARepStat.WriteResults(AResultTable, work.get(), master(*work), first);
    }
}

// Runs one statistic over a whole table, taken from the query's frame or from DataTable, and makes
// a single call of WriteResults. If both sources are given, the query is used and INVIDList has no
// effect.
void TQClass_MesdataInvidList::CalcStammdatenStatistic(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* DataTable,
                                                       TQClass_QQSingleQuery* SourceSingleQuery,
                                                       TQQResultObjectType ActFrameObjectType,
                                                       const QString& ActFrameObjectID, const TStringList& INVIDList,
                                                       TQClass_PreSelection* APreSelection,
                                                       const QString& ATableSelectionString,
                                                       TQClass_ReportStat& ARepStat, TQClass_Table& AResultTable) {
    const TQClass_ReportStatParams* params = ARepStat.Params();
    if (!params || params->Count() == 0 || (!SourceSingleQuery && !DataTable)) return;
    auto work = CreateRoot<TQClass_Table>();
    if (SourceSingleQuery) {
        SourceSingleQuery->GetActFrameResult(ActFrameObjectType, ActFrameObjectID, APreSelection,
                                             ATableSelectionString, InterpretationOptionBits({tsvo_DoInterpret, tsvo_AddEmptyMesDS}),
                                             *work);
    } else {
        // The selection text and the selectors of the preselection go into one list here, while
        // the query takes them as separate arguments.
        TStringList selectors;
        if (!ATableSelectionString.isEmpty()) selectors.Add(ATableSelectionString);
        if (APreSelection) APreSelection->AddSelectorsToList(selectors);
        work->PrepareDataForCalulation(DataTable, &INVIDList,
                                       QuarvoObject ? QuarvoObject->INVID_GetLocationINVID() : QString(), selectors);
    }
    // The order counts: old values are removed first, then the parameters are set up from the
    // fields of this table, and then its rows are added.
    ARepStat.ClearParameterRunTimeValues();
    ARepStat.PrepareStatParams(*work->TableStructure()->FieldDefs());
    ARepStat.AppendValuesFromTable(*work);
    // Points into work, which therefore has to stay until the results are written. Without rows it
    // is null, and WriteResults is called nonetheless.
    const TQClass_Record* master = work->RecordCount() > 0 ? work->GetRecord(0) : nullptr;
    TQClass_FieldDefs& fields = *AResultTable.TableStructure()->FieldDefs();
    if (SourceSingleQuery)
        SourceSingleQuery->AddActResultStructure(ActFrameObjectType, ActFrameObjectID, AResultTable);
    else
        AppendFieldCopies(fields, work->TableStructure());
    // Has to be taken between the two additions: behind the fields of the source row and before
    // the calculated ones. With 12 fields in place the first calculated field gets index 12.
    const int first = fields.Count();
    ARepStat.AppendCalculatedFields(fields);
    ARepStat.WriteResults(AResultTable, work.get(), master, first);
}

} // namespace quarvo
