// The cells of a report column: the column's text macro translated over the rows of a data table.
#include "reports/TQ_MesdataInvidList.h"

#include "definitions/TQClass_ObjectTypeVars.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoLanguages.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/QuarvoStatistics.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQClass_Report.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// Climbs the parents, starting above the column itself, to the nearest report. The result is null
// for a null column or when no report is among the parents, so the caller has to test it.
TQClass_Report* OwningReport(const TQ_Quarvo* AColumn) {
    for (TQ_Quarvo* owner = AColumn ? AColumn->ParentQuarvo : nullptr; owner; owner = owner->ParentQuarvo)
        if (auto* report = dynamic_cast<TQClass_Report*>(owner)) return report;
    return nullptr;
}

// The translation of one column over the rows of one table.
struct TColumnTranslation {
    // Object and Column are held by reference and Structure by plain pointer, so this is meant to
    // live no longer than the call that creates it.
    TColumnTranslation(TQClass_QuarvoObject& AObject, TQClass_ReportCol& AColumn, TQClass_TableStructure* AStructure,
                       const QString& AUnitSystem)
        : Object(AObject), Column(AColumn), Structure(AStructure), UnitSystem(AUnitSystem) {}
    TQClass_QuarvoObject& Object;
    TQClass_ReportCol& Column;
    TQClass_TableStructure* Structure;
    QString UnitSystem;
    quint8 Language = 0;
    TSVO_TransOpts CellOptions;
    TSVO_TransOpts TitleOptions;
    // Stays null on the graphics path. On the row path it points to a local whose depth values are
    // rewritten before a row is translated, so translations pick up the current row without being
    // passed it.
    const TLTO_CalculatedLocTypeVars* Vars = nullptr;

    // Runs one text through the object with the column's settings. A null record is handed on as
    // it is, and the kind reported back is dropped.
    QString Translate(const QString& AMacro, TQClass_Record* ARecord, TSVO_TransOpts AOptions) const {
        int kind = 0;
        return Object.TRANSLATE_RecordData(AMacro, Language, UnitSystem, ARecord, Structure, Vars, kind, QString(),
                                           AOptions);
    }
    // Completes a cell whose text is already set. It also carries the column title one step
    // further, so the title depends on the rows that have passed through here and on their order.
    void FinishCell(TQClass_QReportCell& ACell, TQClass_Record* ARecord) const {
        TQClass_ReportColParams* params = Column.ColParams();
        Column.CalculateCellDesignAndURL(ACell, &Object, ARecord, Structure, false);
        // The result is stored back as the next input, so a later record works on what the earlier
        // ones left in the title. This pass uses TitleOptions with to_KeepEmptyFieldMacro;
        // FinalTitle does the closing pass without it.
        params->TranslatedTitle = Translate(params->TranslatedTitle, ARecord, TitleOptions);
        params->TitleTranslated = true;
        if (params->ReportColumnType() == TReportColumnType::rpcolt_Picture) {
            ACell.SetCellType(TQReportCellType::rpct_Picture);
            // For gpt_adc the document name is a macro text of its own and is translated with the
            // record. For the other picture types the cell text serves as the name, which is why
            // SetCellText must come before FinishCell.
            ACell.SetCellDocumentName(params->PictureType() == TGraphPictureType::gpt_adc
                                          ? Translate(params->DocumentName(), ARecord, CellOptions)
                                          : ACell.CellText());
        }
    }
    // Last pass over the title, after the cells. It starts from CellOptions, which lack
    // to_KeepEmptyFieldMacro, and therefore has to add the RTF option again itself.
    void FinalTitle(TQClass_Record* ARecord) const {
        TQClass_ReportColParams* params = Column.ColParams();
        TSVO_TransOpts options = CellOptions;
        if (params->UseRTFColumnTitle()) options.Include(TSVO_TransOpt::to_AsRTF);
        params->TranslatedTitle = Translate(params->TranslatedTitle, ARecord, options);
        params->TitleTranslated = true;
    }
};

} // namespace

// Fills ResultColumn from the column's text macro in one of two ways: one cell per text calculated
// by AGraphics for certain table types, or one cell per accepted record. Both ways also translate
// the title, which is written into the column's own parameters and outlasts the call.
void TQClass_MesdataInvidList::CalcQReportColumn(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* DataTable,
                                                 const TStringList* INVIDList, TQClass_ReportCol& ReportCol,
                                                 quint8 DefaultTrc, const QString& AUnitSystem, double AngleFactor,
                                                 TQClass_QReportColumn& ResultColumn,
                                                 TQClass_QuarvoObjectGraphics* AGraphics) {
    TQClass_TableStructure* structure = DataTable ? DataTable->TableStructure() : nullptr;
    // Without an object, a structure or fields nothing is touched: no cells are added and the
    // title is not reset.
    if (!QuarvoObject || !structure || structure->FieldDefs()->Count() == 0) return;
    TColumnTranslation translation(*QuarvoObject, ReportCol, structure, AUnitSystem);
    // Fills Language and CellOptions, so it must come before the lines that add to them.
    ReportCol.TextParams()->PrepareTranslationParams(DefaultTrc, translation.Language, translation.CellOptions);
    // the object's own language, looked up once for all rows
    if (translation.Language == GlobalTranslationLanguage) translation.Language = quint8(QuarvoObject->GetLanguageID());
    translation.CellOptions.Include(TSVO_TransOpt::to_GKtoSymbol);
    translation.CellOptions.Include(TSVO_TransOpt::to_SymboltoGK);
    // Copied after the two symbol options were added, so the title gets them as well; an option
    // for cells and title alike belongs above this line.
    translation.TitleOptions = translation.CellOptions;
    translation.TitleOptions.Include(TSVO_TransOpt::to_KeepEmptyFieldMacro);
    TQClass_ReportColParams* params = ReportCol.ColParams();
    // The title starts again from its untranslated source on each call. Otherwise the text
    // translated for the previous table would be used as the macro.
    if (params->UseRTFColumnTitle()) {
        params->TranslatedTitle = params->ColumnTitleRTF();
        translation.TitleOptions.Include(TSVO_TransOpt::to_AsRTF);
    } else {
        params->TranslatedTitle = params->ColumnTitle();
    }
    structure->SetSEPDIN4022Report();

    const TQClass_Report* report = OwningReport(&ReportCol);
    // A structure without description counts as type 0, which matches none of the types tested
    // below, so its rows are taken without a filter.
    const int tableType = structure->Description() ? structure->Description()->Tab_Type() : 0;
    // For these three types the graphics object works out the texts over the whole table, so the
    // number of cells follows its result and not the record count. In a statistic report they go
    // through the rows like other tables.
    if ((tableType == 2 || tableType == 19 || tableType == 40) && !(report && report->IsReportStatistic())) {
        if (!AGraphics) return;
        TSVO_LayerTexts texts;
        const QString descriptor = structure->Description() ? structure->Description()->Tab_Desc() : QString();
        AGraphics->LAYERS_CalculateMacro(*QuarvoObject, DataTable, descriptor, translation.Language, AUnitSystem, 0,
                                         0, true, translation.CellOptions, ReportCol.TextParams()->Text(),
                                         AngleFactor, texts, nullptr);
        for (int i = 0; i < texts.Count(); ++i) {
            TQClass_QReportCell* cell = ResultColumn.Cells()->AddCell();
            cell->SetCellText(texts.At(i)->TheText);
            // Each text brings the record it was made from; design and title are worked out with
            // that one.
            translation.FinishCell(*cell, texts.At(i)->LayerRecord);
        }
        if (texts.Count() > 0) translation.FinalTitle(texts.At(0)->LayerRecord);
        return;
    }

    const double elevation = QuarvoObject->GENDATA_GetElevation();
    TLTO_CalculatedLocTypeVars vars;
    // The address is set once; SetPRBInfo and SetFILInfo below change the content behind it.
    translation.Vars = &vars;
    TQClass_FieldDefs* fields = structure->FieldDefs();
    const int invidField = fields->FindFieldIndex(QStringLiteral("INVID"));
    const int beginField = fields->FindFieldIndex(QStringLiteral("INVZBEG"));
    const int endField = fields->FindFieldIndex(QStringLiteral("INVZEND"));
    // Decimals follow the layout of the begin field and are 2 when the table has no such field.
    const int decimals = beginField >= 0 ? fields->FieldDef(beginField)->GetLayoutUnitSystemDisplayDecimals() : 2;
    const QString ownINVID = QuarvoObject->INVID_GetLocationINVID();
    const QString text = ReportCol.TextParams()->Text();
    for (int r = 0; r < DataTable->RecordCount(); ++r) {
        TQClass_Record* record = DataTable->GetRecord(r);
        if (!record) continue;
        // A missing depth field counts as 0, so the calls below get a usable number for both
        // depths.
        const double top = beginField >= 0 ? record->GetValueReal(beginField) : 0;
        const double bottom = endField >= 0 ? record->GetValueReal(endField) : 0;
        if (tableType == 1) {
            // For this type the object's own INVID is tested, so the list admits all rows or none.
            // Without a list there is no filter.
            if (INVIDList && INVIDList->IndexOf(ownINVID) < 0) continue;
        } else if (tableType == 8 || tableType == 31 || tableType == 9) {
            // Here the INVID in the row decides, so one table can hold both accepted and skipped
            // rows.
            if (INVIDList && INVIDList->IndexOf(invidField >= 0 ? record->GetValue(invidField) : QString()) < 0)
                continue;
            // The depth values must be set before the cell text is translated, as Translate reads
            // them through Vars. Table types other than 8, 9 and 31 leave vars as constructed.
            if (tableType == 9)
                vars.SetPRBInfo(top, bottom, elevation, AngleFactor, decimals);
            else
                vars.SetFILInfo(top, bottom, elevation, AngleFactor, decimals);
        }
        TQClass_QReportCell* cell = ResultColumn.Cells()->AddCell();
        cell->SetCellText(translation.Translate(text, record, translation.CellOptions));
        translation.FinishCell(*cell, record);
    }
    // The title is closed once, after the loop, with the first record.
    if (DataTable->RecordCount() > 0) translation.FinalTitle(DataTable->GetRecord(0));
}

namespace {

// The statistic of the points over the periods of one kind: field 0 the period's start, then mean 1, sum 2,
// minimum 3 and its date 4, maximum 5 and its date 6, median 7.
std::unique_ptr<TQClass_Table> PeriodStatistic(const TQClass_Table& APoints, TTimeRange ARange, int AStartMonth,
                                               TStatisticMethods AMethods = {TStatisticMethod::tsm_Mean}) {
    auto result = CreateRoot<TQClass_Table>();
    // The trailing numbers fix the field layout that the callers rely on, such as field 1 for the
    // mean; changing them means changing CopyYearValues and the reads of field 1 too.
    APoints.CalculateTimeStatistic(AMethods, ARange, TTimeRangePos::tiaxp_begin, AStartMonth, result.get(), 0, 1, 1, 2, 3, 4, 5, 6, 7);
    return result;
}

// The year table's row of key AKey, appended with that key when there is none.
TQClass_Record& YearRow(TQClass_Table& ATable, int AKey) {
    // The key is compared as text in field 0. The rows can therefore be found as long as that
    // field holds the plain number, which is why the captions are changed at the very end.
    for (int r = 0; r < ATable.RecordCount(); ++r)
        if (TQClass_Record* record = ATable.GetRecord(r); record && record->GetValue(0) == QString::number(AKey))
            return *record;
    TQClass_Record* record = ATable.AppendRecord();
    record->SetValue(0, QString::number(AKey));
    return *record;
}

// Field 0 of a period row is read as a date number; the day is not needed and is dropped.
void StartYearMonth(const TQClass_Record& APeriod, int& AYear, int& AMonth) {
    quint16 year = 0;
    quint16 month = 0;
    quint16 day = 0;
    DecodeDate(APeriod.GetValueReal(0), year, month, day);
    AYear = year;
    AMonth = month;
}

// Fields 15 to 20 of the row: mean, minimum and its date, maximum and its date, median of the period. A date of
// one point becomes its day number; "n x" for several points stays as it is.
void CopyYearValues(const TQClass_Record& APeriod, TQClass_Record& ARow) {
    // The order of this list is the order of the target fields: the mean goes to 15, the date of
    // the minimum to 17 and the field at index 5, source field 7, to 20.
    const int from[] = {1, 3, 4, 5, 6, 7};
    for (int i = 0; i < 6; ++i) {
        const QString value = APeriod.GetValue(from[i]);
        const bool date = from[i] == 4 || from[i] == 6;
        // The number is written with 8 decimals to keep the time of day: 0.00000001 day is less
        // than a millisecond. Empty dates are copied as they are and do not become 0.
        if (date && !value.isEmpty() && !value.contains(QLatin1Char('x')))
            ARow.SetValue(15 + i, QString::number(DMYTextToDateOrZero(value), 'f', 8));
        else
            ARow.SetValue(15 + i, value);
    }
}

} // namespace

// Pools the points of all INVIDs and adds one row per year plus one for all years to AResultTable.
// Field 0 is the year, 1 to 12 the monthly means counted from the start month, 13 and 14 the
// half-years and 15 to 20 the values of CopyYearValues. The steps share rows through YearRow, so
// the numeric keys must stay unchanged until the last one is done.
void TQClass_MesdataInvidList::CalcYearStatistic(quint8 AINVIDType, const TStringList& AINVIDList,
                                                 const TStringList& ADATTYPESList,
                                                 TQClass_PreSelection* APreSelection,
                                                 const TQClass_ReportYearStat& ARepYearStat,
                                                 TQClass_Table& AResultTable) {
    // One table collects the points of all INVIDs, so the statistics below run over them together
    // and not per INVID.
    auto points = CreateRoot<TQClass_Table>();
    for (int i = 0; i < AINVIDList.Count(); ++i)
        CalcDataTimeLine(nullptr, CurrentUnitSystem, nullptr, QString(), AINVIDType, AINVIDList.Strings(i),
                         ADATTYPESList, APreSelection, false, 0, 0, ARepYearStat.Formula(), QString(), nullptr,
                         nullptr, points.get(), 0);
    // Leaves the result table untouched when there are no points, and guards the access to the
    // first and last record below.
    if (points->RecordCount() == 0) return;
    points->SortBySingleField(0, QLatin1Char('N'));
    // Both stamps are taken after sorting and before the loop below, which turns the numbers in
    // field 0 into texts.
    const TDateTime firstStamp = points->GetRecord(0)->GetValueReal(0);
    const TDateTime lastStamp = points->GetRecord(points->RecordCount() - 1)->GetValueReal(0);
    // the time statistic reads its dates as date texts
    for (int r = 0; r < points->RecordCount(); ++r) {
        TQClass_Record* point = points->GetRecord(r);
        point->SetValue(0, FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), point->GetValueReal(0)));
    }
    const int start = ARepYearStat.StartMonth();
    int year = 0;
    int month = 0;

    auto months = PeriodStatistic(*points, TTimeRange::tiaxrt_months, 0);
    for (int r = 0; r < months->RecordCount(); ++r) {
        const TQClass_Record& period = *months->GetRecord(r);
        // Months before the start month belong to the year that began in the previous calendar
        // year. With start 11, December 2020 goes to row 2020, field 12 - 11 + 1 = 2, and March
        // 2021 also to row 2020, field 3 - 11 + 13 = 5.
        StartYearMonth(period, year, month);
        if (month >= start)
            YearRow(AResultTable, year).SetValue(month - start + 1, period.GetValue(1));
        else
            YearRow(AResultTable, year - 1).SetValue(month - start + 13, period.GetValue(1));
    }
    using enum TStatisticMethod;
    // These periods begin at the start month, so the calendar year of their first day is the same
    // key the monthly means were filed under.
    auto years = PeriodStatistic(*points, TTimeRange::tiaxrt_years, start, {tsm_Mean, tsm_Min, tsm_Max});
    for (int r = 0; r < years->RecordCount(); ++r) {
        StartYearMonth(*years->GetRecord(r), year, month);
        CopyYearValues(*years->GetRecord(r), YearRow(AResultTable, year));
    }
    auto halves = PeriodStatistic(*points, TTimeRange::tiaxrt_halfyears, start);
    for (int r = 0; r < halves->RecordCount(); ++r) {
        StartYearMonth(*halves->GetRecord(r), year, month);
        YearRow(AResultTable, year).SetValue(month >= 7 ? 14 : 13, halves->GetRecord(r)->GetValue(1));
    }
    // A key for the overall row that YearRow can find like a year; it is replaced by the span of
    // years at the end.
    constexpr int AllYears = 9999;
    // An empty statistic gives an empty text, so a month without points leaves its field blank.
    // The value is returned as a string of its own, because the table passed in is a temporary
    // that ends with the statement.
    auto firstValue = [](const TQClass_Table& ATable, int AField) {
        return ATable.RecordCount() > 0 ? ATable.GetRecord(0)->GetValue(AField) : QString();
    };
    for (int i = 0; i < 12; ++i) {
        // Wraps past December, so the fields keep the order of the year rows. With start 11, i = 3
        // gives 14 - 12 = 2, and February lands in field 4 as it does above.
        const int m = start + i > 12 ? start + i - 12 : start + i;
        YearRow(AResultTable, AllYears)
            .SetValue(i + 1, firstValue(*PeriodStatistic(*points, TTimeRange::tiaxrt_singlemonth, m), 1));
    }
    // The month half a year after the start, wrapped in the same way: start 11 gives 17 - 12 = 5.
    const int second = start + 6 > 12 ? start + 6 - 12 : start + 6;
    YearRow(AResultTable, AllYears)
        .SetValue(13, firstValue(*PeriodStatistic(*points, TTimeRange::tiaxrt_singlehalfyear, start), 1));
    YearRow(AResultTable, AllYears)
        .SetValue(14, firstValue(*PeriodStatistic(*points, TTimeRange::tiaxrt_singlehalfyear, second), 1));
    auto all = PeriodStatistic(*points, TTimeRange::tiaxrt_allyears, start, {tsm_Mean, tsm_Min, tsm_Max});
    if (all->RecordCount() > 0) CopyYearValues(*all->GetRecord(0), YearRow(AResultTable, AllYears));

    const bool janCaption = ARepYearStat.CheckYearCaptionJan();
    // Names a year by the calendar year in which its January falls: with start 11 the row 2020
    // becomes 2021. The overall row is left out so that its key can still be found. After this
    // step YearRow no longer finds a year under its old key.
    if (janCaption)
        for (int r = 0; r < AResultTable.RecordCount(); ++r)
            if (TQClass_Record* record = AResultTable.GetRecord(r); record->GetValue(0) != QString::number(AllYears))
                record->SetValue(0, QString::number(record->GetValue(0).toInt() + 1));
    quint16 y1 = 0;
    quint16 y2 = 0;
    quint16 m = 0;
    quint16 d = 0;
    DecodeDate(firstStamp, y1, m, d);
    DecodeDate(lastStamp, y2, m, d);
    // Has to be the last step for the overall row, as it overwrites the very key by which YearRow
    // finds it; a later call with AllYears would append a new row.
    YearRow(AResultTable, AllYears)
        .SetValue(0, QString::number(y1 + (janCaption ? 1 : 0)) + QStringLiteral(" - ") + QString::number(y2));
}

} // namespace quarvo
