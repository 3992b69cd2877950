/*
 * Keeps the settings of a text import together with the working state of one run. The settings are
 * numbered properties, while the run-time values are plain members that the two reset methods put
 * back. A filter reaches its columns through the series collection under number 9, and the indexed
 * getters and setters pass through it with a check for null. Series names are set first, then
 * split and numbered by CheckUniplotParamDescription, and BuildSeriesName finally puts the prefix
 * in front.
 */
#include "definitions/TQClass_DataSeqImportFilter.h"

#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DataSeqImportSerie)
QUARVO_CLASS_IMPL(TQClass_DataSeqImportSeries)
QUARVO_CLASS_IMPL(TQClass_DataSeqImportFilter)

// ---------------------------------------------------------------------------------------------------------------
// One series

void TQClass_DataSeqImportSerie::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // The default is written only when InitProperty returns true; the filter below sets its
    // defaults in the same way.
    if (InitProperty<TQ_PropertyByte>(2)) SetDecimals(2);
}

// The default name needs the position in the collection, so it is set after the series has been
// added and not in InitProperties.
void TQClass_DataSeqImportSerie::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SetDefaultName();
}

void TQClass_DataSeqImportSerie::SetDefaultName() {
    // The index counts from 0 and the name from 1, so index 2 gives "Series 3"; a series without a
    // parent is number 1. The name is stored as text and does not follow when the series later
    // moves to another position.
    const int position = ParentQuarvo ? CollectionIndex() + 1 : 1;
    SetSeriesName(GetText(1746) + QLatin1Char(' ') + QString::number(position));
}

// The minimum, the maximum and the two flags of the reduction are not touched here; ResetReduction
// sets those.
void TQClass_DataSeqImportSerie::ResetRuntimeParams() {
    DepthOffset = 0;
    // Only the pointer is dropped. The table belongs to the object and must not be deleted here.
    DataTable = nullptr;
    RecordCount = 0;
    CurrentReduction = 0;
    UniplotParamDescription.clear();
    SkipImport = false;
}

// ---------------------------------------------------------------------------------------------------------------
// The series

void TQClass_DataSeqImportSeries::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DataSeqImportSerie::Class());
}

void TQClass_DataSeqImportSeries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DataSeqImportSerie::Class();
}

TQClass_DataSeqImportSerie* TQClass_DataSeqImportSeries::Serie(int Index) const {
    return dynamic_cast<TQClass_DataSeqImportSerie*>(CollectionItemClass(Index));
}

// ---------------------------------------------------------------------------------------------------------------
// The filter

void TQClass_DataSeqImportFilter::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetIsUniPlot(false);
    if (InitProperty<TQ_PropertyInt16>(5)) SetDepthColumn(1);
    if (InitProperty<TQ_PropertyInt16>(6)) SetDataStart(2);
    if (InitProperty<TQ_PropertyString>(7)) SetDecimalDelimiter(QStringLiteral("."));
    if (InitProperty<TQ_PropertyInt16>(8)) SetReduction(1);
    InitQuarvoClass(TQClass_DataSeqImportSeries::Class(), 9);
}

void TQClass_DataSeqImportFilter::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The reset walks the series under number 9, which InitProperties has to set up first.
    ResetRuntimeParams();
}

TQClass_DataSeqImportSeries* TQClass_DataSeqImportFilter::ImportSeries() const {
    return GetObjectAs<TQClass_DataSeqImportSeries>(9);
}

void TQClass_DataSeqImportFilter::ResetRuntimeParams() {
    ImportFileName.clear();
    SeriesNamePrefix.clear();
    ImportCurrentDesc.clear();
    UsedReduction = 1;
    ImportDataSeqMode = TImportDataSeqMode::idsqm_ErrorWhenExisting;
    AlternatDecChar = QLatin1Char(' ');
    // SeriesCount() is 0 without a collection, so the loop body can use ImportSeries() without
    // testing it again.
    for (int i = 0; i < SeriesCount(); ++i)
        if (TQClass_DataSeqImportSerie* serie = ImportSeries()->Serie(i)) serie->ResetRuntimeParams();
}

QChar TQClass_DataSeqImportFilter::DecimalDelimiterC() const {
    const QString delimiter = DecimalDelimiter();
    return delimiter.isEmpty() ? QChar() : delimiter.at(0);
}

int TQClass_DataSeqImportFilter::SeriesCount() const {
    const TQClass_DataSeqImportSeries* series = ImportSeries();
    return series ? series->Count() : 0;
}

// Grows and shrinks at the end only, so the remaining series keep their index and with it their
// file column. Going from 3 to 5 appends "Series 4" and "Series 5"; a value of 0 removes all
// series.
void TQClass_DataSeqImportFilter::SetSeriesCount(int Value) {
    TQClass_DataSeqImportSeries* series = ImportSeries();
    if (!series || Value < 0) return;
    while (series->Count() < Value) series->AddClassToCollection<TQClass_DataSeqImportSerie>();
    while (series->Count() > Value) series->AtFree(series->Count() - 1);
}

QString TQClass_DataSeqImportFilter::GetSeriesName(int Index) const {
    const TQClass_DataSeqImportSerie* serie = ImportSeries() ? ImportSeries()->Serie(Index) : nullptr;
    return serie ? serie->SeriesName() : QString();
}

void TQClass_DataSeqImportFilter::SetSeriesName(int Index, const QString& Value) {
    if (TQClass_DataSeqImportSerie* serie = ImportSeries() ? ImportSeries()->Serie(Index) : nullptr)
        serie->SetSeriesName(Value);
}

quint8 TQClass_DataSeqImportFilter::GetSeriesDecimals(int Index) const {
    const TQClass_DataSeqImportSerie* serie = ImportSeries() ? ImportSeries()->Serie(Index) : nullptr;
    return serie ? serie->Decimals() : 0;
}

void TQClass_DataSeqImportFilter::SetSeriesDecimals(int Index, quint8 Value) {
    if (TQClass_DataSeqImportSerie* serie = ImportSeries() ? ImportSeries()->Serie(Index) : nullptr)
        serie->SetDecimals(Value);
}

void TQClass_DataSeqImportFilter::SetAllSeriesDecimals(quint8 Value) {
    for (int i = 0; i < SeriesCount(); ++i) SetSeriesDecimals(i, Value);
}

void TQClass_DataSeqImportFilter::ResetReduction() {
    for (int i = 0; i < SeriesCount(); ++i) {
        TQClass_DataSeqImportSerie* serie = ImportSeries()->Serie(i);
        if (!serie) continue;
        // The limits start reversed, the minimum at 1.7e38 and the maximum at -1.7e38. A first
        // value of 12.5 lies below the one and above the other, so a plain comparison replaces
        // both.
        serie->MinS = DataSeqReductionUnset;
        serie->MaxS = -DataSeqReductionUnset;
        serie->CurrentReduction = 0;
        serie->FirstWert = true;
        serie->LastIstDa = false;
    }
}

void TQClass_DataSeqImportFilter::PrepareBasicUniplot() {
    SetIsUniPlot(true);
    // Series 0 then reads column 4, series 1 column 5 and so on, with the depth in column 2.
    // Descriptor, display name and series stay as they are.
    SetDataStart(4);
    SetDepthColumn(2);
    SetDecimalDelimiter(QStringLiteral("."));
    SetReduction(1);
}

// Works in two passes because equal titles show only after the descriptions are cut off: "Temp, a"
// and "Temp, b" differ before the first pass and are both "Temp" after it.
void TQClass_DataSeqImportFilter::CheckUniplotParamDescription() {
    const int count = SeriesCount();
    for (int i = 0; i < count; ++i) {
        TQClass_DataSeqImportSerie* serie = ImportSeries()->Serie(i);
        const QString name = serie ? serie->SeriesName() : QString();
        const qsizetype comma = name.indexOf(QLatin1Char(','));
        // A missing series has an empty name and so no comma, which means that it is skipped here
        // as well. The split is at the first comma: "Temp, Grad, x" gives the title "Temp" and the
        // description "Grad, x".
        if (comma < 0) continue;
        serie->UniplotParamDescription = name.mid(comma + 1).trimmed();
        serie->SetSeriesName(name.left(comma).trimmed());
    }
    for (int i = 0; i < count; ++i) {
        TQClass_DataSeqImportSerie* serie = ImportSeries()->Serie(i);
        if (!serie) continue;
        const QString name = serie->SeriesName();
        // Later equals are numbered from 2, and the first one gets its " (1)" only when a repeat
        // was found. "Temp", "temp", "Temp" become "Temp (1)", "temp (2)", "Temp (3)"; a title
        // that occurs once stays unchanged.
        int repeats = 1;
        for (int j = i + 1; j < count; ++j)
            if (TQClass_DataSeqImportSerie* later = ImportSeries()->Serie(j);
                later && AnsiSameText(later->SeriesName(), name))
                later->SetSeriesName(later->SeriesName() + QStringLiteral(" (%1)").arg(++repeats));
        if (repeats > 1) serie->SetSeriesName(name + QStringLiteral(" (1)"));
    }
}

bool TQClass_DataSeqImportFilter::IsFreeFilter() const {
    return SameText(Descriptor(), DataSeqFilterFree);
}

// A missing series gives the prefix alone. For an unnamed series the call also changes the series,
// since the default name is stored in it before the text is put together.
QString TQClass_DataSeqImportFilter::BuildSeriesName(TQClass_DataSeqImportSerie* ADataSeqImportSerie) {
    if (!ADataSeqImportSerie) return SeriesNamePrefix;
    if (ADataSeqImportSerie->SeriesName().isEmpty()) ADataSeqImportSerie->SetDefaultName();
    return SeriesNamePrefix + ADataSeqImportSerie->SeriesName();
}

} // namespace quarvo
