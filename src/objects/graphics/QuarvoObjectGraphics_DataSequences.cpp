// The DATASEQ_ operations of the graphics adapter: the series a data-sequence column draws from the samples, layers
// or general data of a site object, and the stored data sequences kept as blobs, read the first time they are
// needed.
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/QuarvoDataSequenceFields.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QSet>
#include <cmath>

namespace quarvo {

namespace {

using namespace dataseq;

constexpr int SampleType = 9;
// The sample fields: inventory id, top and bottom.
constexpr int SampleINVIDField = 2;
constexpr int SampleTopField = 3;
constexpr int SampleBottomField = 4;

// The trailing blanks belong to the markers: three characters for samples, four for layers and
// general data. A name with fewer blanks does not match its marker and is then looked up whole.
const QString SampleMarker = QStringLiteral("-> ");
const QString LayerMarker = QStringLiteral("-|  ");
const QString GeneralDataMarker = QStringLiteral("-+  ");

// The name after its marker (found without regard to case); the whole name without the marker.
QString AfterMarker(const QString& AName, const QString& AMarker) {
    // The marker may stand anywhere in the name, and what precedes it is dropped with it: "-> Fe"
    // gives "Fe". The result is not trimmed here; NamedTableField trims its two parts itself.
    const qsizetype at = AName.indexOf(AMarker, 0, Qt::CaseInsensitive);
    return at < 0 ? AName : AName.mid(at + AMarker.size());
}

// The object's table of "table:field" after the marker (both parts trimmed) and the field's index in it; none
// without ":", table or field.
const TQClass_Table* NamedTableField(const TQClass_QuarvoObject& AObject, const QString& AName,
                                     const QString& AMarker, int& AField) {
    // For "-|  Layers:Width" the rest is "Layers:Width", so the table looked up is "Layers" and
    // the field "Width". The first colon splits the text, so a further colon stays in the field
    // name.
    const QString rest = AfterMarker(AName, AMarker);
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const TQClass_Table* table = colon < 0 ? nullptr : AObject.TABLES_FindTable(rest.left(colon).trimmed());
    // AField is written on every path and is -1 whenever null is returned, so callers need to test
    // just the returned table.
    AField = table ? table->FindFieldIndex(rest.mid(colon + 1).trimmed()) : -1;
    return AField < 0 ? nullptr : table;
}

// Gives a fixed notation with a decimal point and four places, whatever the locale: 2.5 becomes
// "2.5000". NaN becomes an empty text, so that the point has no value rather than the word "nan".
QString Number(double AValue) {
    return std::isnan(AValue) ? QString() : QString::number(AValue, 'f', 4);
}

// Expects a destination table whose field 0 takes the depth and field 1 the value; the three
// series builders below rely on this layout.
void AppendPoint(TQClass_Table& ATable, const QString& ADepth, const QString& AValue) {
    TQClass_Record* point = ATable.TableData()->AppendRecord();
    point->SetValue(0, ADepth);
    point->SetValue(1, AValue);
}

// The mean bar width of the codes in the text, split at "," and "-"; a part that is no code counts 0.
double MeanBarWidth(const QString& AText, const QString& ADictionary) {
    // Splitting an empty text still gives one empty part, so the list has at least one entry and
    // the division at the end cannot be by zero. "A,B-C" gives the three parts A, B and C.
    QStringList parts;
    for (const QString& part : AText.split(QLatin1Char(','))) parts << part.split(QLatin1Char('-'));
    double sum = 0;
    for (const QString& part : parts) {
        // The call needs both variables, but just the returned definition is used. With bar widths
        // 4 and 2 and a third part that is no code, the mean is (4 + 2 + 0) / 3 = 2.
        TDrawSign sign;
        bool topOnly = false;
        if (const TQClass_DictionaryCodeDef* definition =
                QuarvoDictionaryRegistration->SIGN_CalculateSingleSign(part.trimmed(), ADictionary, 0, sign, topOnly))
            if (const TQClass_DictionaryCodeSign* codeSign = definition->Sign()) sum += codeSign->BarWide();
    }
    return sum / parts.size();
}

} // namespace

// Draws one point for each selected sample, in table order, and sorts at the end. Without a sample
// table, without records or with an unknown field the destination table stays as it was.
void TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromSamples(const TQClass_QuarvoObject& AQuarvoObject,
                                                             const QString& AGraphicParamName,
                                                             const TStringList& AINVIDList, quint8 APunktDarstellung,
                                                             TQClass_Table& ADestTable) {
    const TQClass_Table* samples = AQuarvoObject.TABLES_FindTableByType(SampleType);
    if (!samples || samples->RecordCount() == 0) return;
    const int field = samples->FindFieldIndex(AfterMarker(AGraphicParamName, SampleMarker));
    if (field < 0) return;
    // The inventory ids go into a set so that each sample is tested with one look-up instead of a
    // walk through the list. The comparison is exact, including case.
    QSet<QString> selected;
    for (int i = 0; i < AINVIDList.Count(); ++i) selected.insert(AINVIDList[i]);
    for (int i = 0; i < samples->RecordCount(); ++i) {
        const TQClass_Record* record = samples->GetRecord(i);
        if (!selected.contains(record->GetValue(SampleINVIDField))) continue;
        const double from = record->GetValueReal(SampleTopField);
        const double to = record->GetValueReal(SampleBottomField);
        // A sample without thickness has one possible depth, so APunktDarstellung does not matter.
        // Its depth is taken over as the stored text and is not brought to four decimals.
        if (from == to) {
            AppendPoint(ADestTable, record->GetValue(SampleTopField), record->GetValue(field));
            continue;
        }
        if (i == 0) AppendPoint(ADestTable, Number(from), QString());
        // For a sample from 2 to 4, setting 1 places the point in the middle at 3, setting 2 at
        // the top at 2, and any other setting at the bottom at 4.
        const double depth = APunktDarstellung == 1 ? from + (to - from) / 2 : APunktDarstellung == 2 ? from : to;
        AppendPoint(ADestTable, Number(depth), record->GetValue(field));
    }
    // Samples may overlap or be stored in any order, so the points are put in depth order once all
    // of them are there.
    ADestTable.SortBySingleField(0, QLatin1Char('N'));
}

// Draws one point per layer record at its lower depth, in the order of the records and without
// sorting. The value is either the number in the field or, for a field with a known dictionary,
// the mean bar width of its codes.
void TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromLayers(const TQClass_QuarvoObject& AQuarvoObject,
                                                            const QString& GraphicParamName,
                                                            TQClass_Table& FinalParamValues) {
    int field = -1;
    const TQClass_Table* table = NamedTableField(AQuarvoObject, GraphicParamName, LayerMarker, field);
    if (!table) return;
    const TQClass_TableStructure* structure = table->TableStructure();
    const QString dictionary = structure->GetFieldDefs()->FieldDef(field)->Field_Dic();
    // MeanBarWidth uses the dictionary registration without testing it, so this test has to come
    // first. If the registration or the dictionary is missing, the text is read as a number
    // instead.
    const bool coded = !dictionary.isEmpty() && QuarvoDictionaryRegistration &&
                       QuarvoDictionaryRegistration->GetDictionaryByDescriptor(dictionary);
    const int depthTo = structure->GetDepthToFldNr();
    const int count = table->GetTypeDependedRecordCount(-1);
    for (int i = 0; i < count; ++i) {
        const TQClass_Record* record = table->FindTypeDependedRecord(i);
        if (!record) continue;
        const QString text = record->GetValue(field);
        // An empty text is settled before the other two cases and gives a value of 0, written as
        // "0.0000", so the layer still gets its point.
        const double value = text.isEmpty() ? 0
                             : coded        ? MeanBarWidth(text, dictionary)
                                            : record->GetValueReal(field);
        AppendPoint(FinalParamValues, record->GetValue(depthTo), Number(value));
    }
}

// General data have no depth of their own, so the series is a single point at depth 0, taken from
// the first record. Without that record nothing is added.
void TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromGenData(const TQClass_QuarvoObject& AQuarvoObject,
                                                             const QString& GraphicParamName,
                                                             TQClass_Table& FinalParamValues) {
    int field = -1;
    const TQClass_Table* table = NamedTableField(AQuarvoObject, GraphicParamName, GeneralDataMarker, field);
    const TQClass_Record* first = table ? table->FindRecord(0) : nullptr;
    if (!first) return;
    AppendPoint(FinalParamValues, QStringLiteral("0"), Number(first->GetValueReal(field)));
}

void TQClass_QuarvoObjectGraphics::DATASEQ_CheckLoadData(TQClass_QuarvoObject& AQuarvoObject,
                                                         TQClass_Database& ADatabase, bool AddToDataTable,
                                                         const QString& AUnitSystem,
                                                         const QString& ADateSequenceName) const {
    // As long as the object has no blobs, the work is handed to the persistence object and this
    // call does not go through the register itself.
    if (!AQuarvoObject.DATASEQ_HasBlobs()) {
        CreateRoot<TQClass_DBData_Object>()->OBJECT_CheckLoadDataSeqData(ADatabase, AQuarvoObject);
        return;
    }
    TQClass_Table* registry = AQuarvoObject.TABLES_FindTableByType(RegisterType);
    for (int i = 0; registry && i < registry->RecordCount(); ++i) {
        TQClass_Record* record = registry->GetRecord(i);
        // RecordSelected serves as the mark for "already loaded". Skipping such a record saves a
        // second read and keeps its values from being appended to the values table twice.
        if (record->RecordSelected) continue;
        // An empty name selects all sequences in the register that are not loaded yet.
        if (!ADateSequenceName.isEmpty() && !SameText(record->GetValue(FieldSNDNAME), ADateSequenceName)) continue;
        TQClass_Table* values = AQuarvoObject.TABLES_TableNeeded(ValuesType);
        if (!values) return;
        const int id = record->GetValueInt(FieldSNDID);
        // There is one temporary table per sequence id. One that exists already is emptied before
        // it is filled, so that an attempt that broke off halfway leaves no doubled values.
        TQClass_Table* sequence = AQuarvoObject.TTABS_FindTempTable(DataSequences, id);
        if (sequence)
            sequence->ClearRecords();
        else
            sequence = AQuarvoObject.TTABS_AddTempTable(DataSequences, id, record->GetValue(FieldSNDNAME));
        if (!sequence) return;
        const QString blob = ADatabase.OBJECT_ReadDataSequenceBlob(AQuarvoObject.ProjectID(),
                                                                   int(AQuarvoObject.ObjectID()), id,
                                                                   registry->TableDescriptor());
        // The blob is unpacked into a table of its own with the structure of the values table.
        // Units are converted there, so unconverted values reach neither the sequence nor the
        // shared values table.
        auto scratch = CreateRoot<TQClass_Table>();
        scratch->TableStructure()->AssignClass(values->TableStructure());
        scratch->AddDataSequenceBlobString(id, blob);
        // The structure has to be prepared for the sequence's type before the conversion, which
        // works on the fields of this same scratch table.
        AQuarvoObject.DATASEQ_PrepareUnitSystemStructure(*scratch, record->GetValue(QStringLiteral("TYPEGUID")));
        scratch->UNITSYSTEM_ConvertValues(AUnitSystem, {TConvertValuesOption::usccvop_FormatValues,
                                                        TConvertValuesOption::usccvop_LocalizeDecimalSeparator});
        for (int r = 0; r < scratch->RecordCount(); ++r) sequence->AddRecord(scratch->GetRecord(r));
        // Appended from the sequence table, and so after the conversion: both tables hold the
        // values in the requested unit system.
        if (AddToDataTable) values->AppendTable(sequence, false);
        // loaded: only now that its values are in its table
        record->RecordSelected = true;
    }
}

// Handles the names one after the other through the overload above. An empty list loads nothing,
// whereas an empty name within the list stands for all sequences.
void TQClass_QuarvoObjectGraphics::DATASEQ_CheckLoadData(TQClass_QuarvoObject& AQuarvoObject,
                                                         TQClass_Database& ADatabase, bool AddToDataTable,
                                                         const QString& AUnitSystem,
                                                         const TStringList& ADateSequenceNames) const {
    for (int i = 0; i < ADateSequenceNames.Count(); ++i)
        DATASEQ_CheckLoadData(AQuarvoObject, ADatabase, AddToDataTable, AUnitSystem, ADateSequenceNames[i]);
}

} // namespace quarvo
