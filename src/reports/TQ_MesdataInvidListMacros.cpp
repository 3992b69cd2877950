// The statistic, unit and parameter-extension macros of free texts (MakeGrfText).
#include "reports/TQ_MesdataInvidList.h"

#include "base/QuarvoLanguages.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "objects/site/TQuarvoTranslateCOREProducer.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <functional>

namespace quarvo {

namespace {

// "STAT" or "STAT(FORMAT)" of a known statistic, upper-cased in the user's locale; false otherwise.
bool SplitStatistic(const QString& AFormat, QString& AStatistic, QString& AArgument) {
    // Matching is done on the upper-cased copy, so the name may be written in either case.
    // AArgument is cleared at once, so a bare name such as "STAT" leaves it empty.
    QString text = AnsiUpperCase(AFormat.trimmed());
    AArgument.clear();
    if (const qsizetype open = text.indexOf(QLatin1Char('(')); open > 0 && text.endsWith(QLatin1Char(')'))) {
        // The argument is cut from the trimmed original and so keeps its own spelling. With
        // "Stat(ab)" the bracket is at 4 and the length is 8, so mid(5, 2) gives "ab". A text that
        // begins with the bracket is not split and has to match a name as a whole.
        AArgument = AFormat.trimmed().mid(open + 1, text.size() - open - 2);
        text = text.left(open).trimmed();
    }
    const auto& names = StatisticFunctionNames();
    // On failure AStatistic is left as it was, while AArgument may already be filled, so callers
    // must go by the return value.
    if (std::find(names.begin(), names.end(), text) == names.end()) return false;
    AStatistic = text;
    return true;
}

// The statistic of a table's field as text.
QString TableStatistic(const TQClass_Table& ATable, int AFieldIndex, const QString& AStatistic,
                       const QString& AArgument) {
    // AFieldIndex has to come from FindFieldIndex of this same table and be checked for a negative
    // value before, as both callers do.
    const TQClass_FieldDef* field = ATable.TableStructure()->GetFieldDefs()->FieldDef(AFieldIndex);
    return ATable.CalculateStatisticMacro(field, AFieldIndex, AStatistic, AArgument, nullptr);
}

// Scans for macros from the front and lets AEvaluate replace each recognised one; AText reads the current text
// and AReplace puts a result in the place of the macro at a position, answering false when it could not.
void ScanMacros(const std::function<QString()>& AText,
                const std::function<bool(const QString& AMacro, QString& AResult)>& AEvaluate,
                const std::function<bool(qsizetype APosition, const QString& AMacro, const QString& AResult)>& AReplace) {
    qsizetype position = 0;
    for (;;) {
        // The text is read anew in each round because a replacement changes its length and
        // content.
        const QString text = AText();
        const qsizetype start = text.indexOf(QLatin1Char('$'), position);
        if (start < 0) return;
        const qsizetype end = text.indexOf(QLatin1Char('$'), start + 1);
        // A single "$" without a partner ends the scan and stays in the text.
        if (end < 0) return;
        const QString macro = text.mid(start, end - start + 1);
        QString result;
        // A macro that could not be replaced is passed over, or the same one would be found again and again.
        if (AEvaluate(macro, result) && AReplace(start, macro, result)) {
            // The scan goes on behind the inserted result, so a "$" inside a result is not taken
            // for a new macro. A result "12.5" put in at position 3 moves the scan to position 7.
            position = start + result.size();
        } else {
            position = end + 1;
        }
    }
}

} // namespace

void TQClass_MesdataInvidList::MakeGrfText(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* OptionalDataTable,
                                           const QString& DatabaseName, const QString& AINVID, bool AsRTF,
                                           int TranslateLanguage, QString& AMacro) {
    if (AMacro.isEmpty()) return;
    // Plain and RTF texts share this evaluation; they differ in how the current text is read and
    // how a result is put back.
    const auto evaluate = [&](const QString& AOne, QString& AResult) {
        return EvaluateMacro(QuarvoObject, OptionalDataTable, DatabaseName, AINVID, TranslateLanguage, AOne, AResult);
    };
    // In plain text the scan position is a direct index into AMacro, so the result can be put in
    // place there and the replacement cannot fail.
    if (!AsRTF) {
        ScanMacros([&] { return AMacro; }, evaluate,
                   [&](qsizetype APosition, const QString& AOne, const QString& AResult) {
                       AMacro.replace(APosition, AOne.size(), AResult);
                       return true;
                   });
        return;
    }
    TQuarvoRTF rtf;
    rtf.SetRTFString(AMacro);
    bool changed = false;
    // The scan runs over the text without its RTF control words, so positions here are offsets
    // into that text and not into the RTF source in AMacro.
    ScanMacros([&] { return rtf.GetTextRange(0, -1); }, evaluate,
               [&](qsizetype APosition, const QString& AOne, const QString& AResult) {
                   // A negative answer means nothing was replaced. Passing false on makes
                   // ScanMacros step over this macro instead of counting on a result that is not
                   // there.
                   if (rtf.ReplaceText(AOne, AResult, int(APosition), int(AOne.size()), {TSearchType::stMatchCase}) < 0)
                       return false;
                   changed = true;
                   return true;
               });
    // AMacro is written back after at least one replacement; otherwise the caller keeps the RTF
    // source exactly as it was passed in.
    if (changed) AMacro = rtf.GetRTFString();
}

// Splits one "$...$" macro and wraps its value in the prefix and suffix. False means not
// recognised, and the macro then stays visible in the text; true with an empty AResult removes it.
bool TQClass_MesdataInvidList::EvaluateMacro(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* OptionalDataTable,
                                             const QString& DatabaseName, const QString& AINVID,
                                             int TranslateLanguage, const QString& AMacro, QString& AResult) {
    QString name, prefix, suffix, condition;
    QString format;
    bool percent = false;
    if (!SplitMacro(AMacro, name, prefix, suffix, format, condition, percent)) return false;
    // over a table the field is named by the whole name, its "%" included ("%MESVALUE" of the report tables)
    if (percent && OptionalDataTable && OptionalDataTable->FindFieldIndex(QLatin1Char('%') + name) >= 0)
        name.prepend(QLatin1Char('%'));
    QString value;
    if (!EvaluateMacroValue(QuarvoObject, OptionalDataTable, DatabaseName, AINVID, TranslateLanguage, name, format,
                            value))
        return false;
    // Without a value the prefix and suffix go too, so a label or unit written inside the macro
    // does not stand alone in the text.
    AResult = value.isEmpty() ? QString() : prefix + value + suffix;
    return true;
}

// Decides by the table and the format how a value is found: a statistic over the given table, a
// unit text for "~", a parameter extension for "<#", else a statistic over measurement data loaded
// here. The order matters, because the last branch accepts nothing but a known statistic name.
// AValue may be empty although the answer is true.
bool TQClass_MesdataInvidList::EvaluateMacroValue(TQClass_QuarvoObject* QuarvoObject,
                                                  TQClass_Table* OptionalDataTable, const QString& DatabaseName,
                                                  const QString& AINVID, int TranslateLanguage, const QString& AName,
                                                  const QString& AFormat, QString& AValue) {
    QString statistic, argument;
    // With a table given, AName is one field name and is not split at a colon; the unit and
    // extension formats further down are not reached.
    if (OptionalDataTable) {
        if (!SplitStatistic(AFormat, statistic, argument)) return false;
        const int field = OptionalDataTable->FindFieldIndex(AName);
        if (field < 0) return false;
        AValue = TableStatistic(*OptionalDataTable, field, statistic, argument);
        return true;
    }
    const qsizetype colon = AName.indexOf(QLatin1Char(':'));
    // Both sides of the colon are required. "Gw:Level" gives type part "GW" and parameter "LEVEL";
    // the upper-casing is what lets the source prefixes below be compared in capitals.
    if (colon <= 0) return false;
    const QString typePart = AName.left(colon).toUpper();
    const QString parameter = AName.mid(colon + 1).toUpper();
    if (parameter.isEmpty()) return false;

    if (AFormat.startsWith(QLatin1Char('~'))) {
        const TQClass_MeasurementDataType* dataType = FMesDescription->DATATYPE_COMPLEX_FindDataType(typePart);
        // The list is local and filled for this one lookup; the field found in it is used within
        // this block and must not be kept beyond it.
        auto fields = CreateRoot<TQClass_FieldDefs>();
        if (dataType)
            dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *fields);
        const TQClass_FieldDef* field = dataType ? fields->FindFieldDef(parameter) : nullptr;
        if (!field) return false;
        const QString unit = field->Field_Unit();
        // Upper-cased here, so "~us" works like "~US". Without a unit system the field's unit is
        // given as it is stored.
        const QString kind = AFormat.toUpper();
        const auto language = static_cast<TResourceLanguage>(TranslateLanguage);
        using enum TBuildLocalizeStringType;
        if (kind == QLatin1String("~US"))
            AValue = QuarvoUnitSystem ? QuarvoUnitSystem->GetUnitSymbolShortname(unit, BuildLocalizeLanguageString,
                                                                                 language)
                                      : unit;
        else if (kind == QLatin1String("~UL"))
            AValue = QuarvoUnitSystem ? QuarvoUnitSystem->GetUnitSymbolLongname(unit, BuildLocalizeLanguageString,
                                                                                language)
                                      : unit;
        else
            AValue.clear();
        // A "~" format other than the two above still counts as recognised, with an empty value,
        // so its macro disappears from the text.
        return true;
    }

    if (AFormat.startsWith(QLatin1String("<#"))) {
        if (!QuarvoObject) return false;
        // A source prefix up to the first dot is dropped here: "LOC.GW" becomes "GW". The tag
        // texts come from QuarvoObject whatever the prefix says.
        const qsizetype dot = typePart.indexOf(QLatin1Char('.'));
        const QString dataType = dot < 0 ? typePart : typePart.mid(dot + 1);
        TQClass_QuarvoObject* object = QuarvoObject;
        auto producer = TQuarvoTranslateCOREProducer::CreateCustomQTCProducer(
            dataType + QLatin1Char(':') + parameter, TProducerType::transpt_ParamExt,
            [object](TQuarvoTranslateCOREProducer& Sender, const QString& ATag, const TStringList& AParams,
                     QString& AReplaceText) { object->TRANSLATE_OnMacroText(Sender, ATag, AParams, AReplaceText); });
        // The format itself is the template: the producer runs through it and the object's
        // callback supplies the text for its tags.
        AValue = producer->ContentFromString(AFormat);
        return true;
    }

    // From here on the data's owner is settled first, then type and field are checked, and the
    // data is loaded last.
    if (!SplitStatistic(AFormat, statistic, argument)) return false;
    QString invid;
    QString dataTypeDesc = typePart;
    if (const qsizetype dot = typePart.indexOf(QLatin1Char('.')); dot >= 0) {
        const QString source = typePart.left(dot).trimmed();
        dataTypeDesc = typePart.mid(dot + 1);
        if (!QuarvoObject) return false;
        if (source == QLatin1String("LOC")) {
            invid = QuarvoObject->INVID_GetLocationINVID();
        } else {
            const bool filter = source.startsWith(QLatin1String("FIL"));
            if (!filter && !source.startsWith(QLatin1String("SMP"))) return false;
            // Both prefixes are three characters long, so mid(3) leaves the bracketed position:
            // "FIL(2)" gives "(2)" and then 2. Missing brackets or a text that is no whole number
            // leave the macro unrecognised.
            const QString rest = source.mid(3).trimmed();
            if (!rest.startsWith(QLatin1Char('(')) || !rest.endsWith(QLatin1Char(')'))) return false;
            bool ok = false;
            const int position = rest.mid(1, rest.size() - 2).trimmed().toInt(&ok);
            if (!ok) return false;
            invid = QuarvoObject->INVID_GetINVIDByDataSourcePosition(filter ? QuarvoObject->WELL_GetFILTabType() : 9,
                                                                     position);
            // No data source at that position: the macro stays in the text, unlike a source that
            // exists but has no data.
            if (invid.isEmpty()) return false;
        }
    } else if (!AINVID.isEmpty()) {
        // Without a source prefix the caller's AINVID comes first; the object's own location is
        // the fallback, and for that an object is needed.
        invid = AINVID;
    } else {
        if (!QuarvoObject) return false;
        invid = QuarvoObject->INVID_GetLocationINVID();
    }
    const TQClass_MeasurementDataType* dataType = FMesDescription->DATATYPE_ROOT_FindDataType(dataTypeDesc);
    if (!dataType) return false;
    auto fields = CreateRoot<TQClass_FieldDefs>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *fields);
    // The parameter is checked against the definitions before loading, so an unknown field name
    // costs no data access.
    if (fields->FindFieldIndex(parameter) < 0) return false;
    // This has to run before GetInvidMesdataData, which is then asked for the same invid and
    // descriptor.
    LoadDataGraphic(DatabaseName, invid, dataType->Descriptor(), {}, QString());
    AValue.clear();
    const TQClass_DBData_Measurements* entry = GetInvidMesdataData(invid);
    const TQClass_DBData_DataType* loaded =
        entry ? entry->DBData_DataTypes()->FindLoadedMesdataDataType(dataType->Descriptor()) : nullptr;
    // Type and field are known but there is no data, so the answer is true with an empty value and
    // the macro vanishes instead of being printed.
    if (!loaded) return true;
    const TQClass_Table& table = *loaded->LoadedDataTypeTable();
    // The index is looked up again in the loaded table; the one from the definitions list above
    // belongs to another field list.
    const int field = table.FindFieldIndex(parameter);
    if (field >= 0) AValue = TableStatistic(table, field, statistic, argument);
    return true;
}

} // namespace quarvo
