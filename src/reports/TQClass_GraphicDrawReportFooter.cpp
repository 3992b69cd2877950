// The footer and header lines of the cell layout: the groups of data lines, the statistics of their footer
// columns and the lines inserted after or before every group.
#include "reports/TQClass_GraphicDrawReport.h"

#include "base/Q3_TC.h"
#include "base/QuarvoNumberTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_ReportCols.h"
#include "reports/TQClass_ReportFooter.h"
#include "runtime/QuarvoStatistics.h"
#include "runtime/text/QuarvoNumberFormat.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quarvo {

namespace {

using enum TRepFooterLineType;
using enum TQReportCellType;

// The probabilities of the alpha statistics, in the order of TAlphaTypes.
constexpr std::array<double, 6> AlphaProbabilities{0.85, 0.90, 0.95, 0.975, 0.98, 0.99};

// Equal within the resolution the run-time library allows for doubles (1E-12, relative above 1).
bool SameProbability(double A, double B) {
    // For two probabilities below 1 the floor of 1E-12 decides: at 0.95 the relative part is only
    // 9.5E-13. The table and the setting need not be bit-identical, as a plain == would demand.
    const double epsilon = std::max(std::min(std::abs(A), std::abs(B)) * 1E-12, 1E-12);
    return std::abs(A - B) <= epsilon;
}

// The element of the probability, 0 for any other probability.
double AlphaValue(const TAlphaResults& AValues, double AProbability) {
    // AValues runs parallel to AlphaProbabilities, so the position found in one indexes the other:
    // 0.95 matches at i = 2 and gives AValues[2]. A new probability must be added at the same
    // position in both.
    for (size_t i = 0; i < AlphaProbabilities.size(); ++i)
        if (SameProbability(AlphaProbabilities[i], AProbability)) return AValues[i];
    // The caller formats this 0 like any other result, so an unlisted probability prints as a zero
    // and not as an empty cell.
    return 0;
}

// The value of a statistic line of types 2 to 12, plain or after the confidence test.
double StatisticValue(const TSummaryStatisticResults& R, TRepFooterLineType AType, bool AConfidence,
                      double AProbability) {
    switch (AType) {
    case trfoolt_min:
        return AConfidence ? R.ResConf_Min : R.Res_Min;
    case trfoolt_max:
        return AConfidence ? R.ResConf_Max : R.Res_Max;
    case trfoolt_sum:
        return AConfidence ? R.ResConf_Sum : R.Res_Sum;
    case trfoolt_mean:
        return AConfidence ? R.ResConf_Mean : R.Res_Mean;
    case trfoolt_median:
        return AConfidence ? R.ResConf_Median : R.Res_Median;
    case trfoolt_stddev:
        return AConfidence ? R.ResConf_StdDev : R.Res_StdDev;
    case trfoolt_variance:
        return AConfidence ? R.ResConf_Variance : R.Res_Variance;
    case trfoolt_varianceCoefficient:
        return AConfidence ? R.ResConf_VarianceCoefficient : R.Res_VarianceCoefficient;
    case trfoolt_PAlpha:
        return AlphaValue(AConfidence ? R.ResConf_PAlpha : R.Res_PAlpha, AProbability);
    case trfoolt_CoefficientYg:
        return AlphaValue(AConfidence ? R.ResConf_Yg : R.Res_Yg, AProbability);
    case trfoolt_NumberX:
        return AlphaValue(AConfidence ? R.ResConf_GroundX : R.Res_GroundX, AProbability);
    // The count line doesn't get its number here: FillFooterLine handles it, and text lines too,
    // before it asks for a value.
    default:
        return 0;
    }
}

// Fixed with the decimals, or through the number-text formatter's general notation for 0 decimals.
QString FooterValueText(double AValue, int ADecimals) {
    // Zero and negative decimals both take the general path below, so a setting of 0 doesn't mean
    // rounding to an integer.
    if (ADecimals > 0) return FloatToStrFixedLocal(AValue, ADecimals);
    return FormatNumberTextFlags(FloatToStrLocal(AValue), 0, {TFormatNumberOption::fnop_cutdecimals});
}

// A cell of the width with a copy of the font.
TQClass_QReportCell* AddFooterCell(TQClass_QReportCells& ACells, int AWidth, const QString& AText,
                                   const TQClass_Font* AFont) {
    // With a null AFont the cell keeps the font its design already has. AWidth is narrowed to 16
    // bits unsigned, so it must lie between 0 and 65535.
    TQClass_QReportCell* cell = ACells.AddCell();
    cell->SetCellText(AText);
    TQClass_GraphicCellDesign* design = cell->CellDesignNeeded();
    design->SetCellWide(quint16(AWidth));
    if (AFont && design->Font()) design->Font()->AssignClass(AFont);
    return cell;
}

} // namespace

// Splits the lines into groups and hands each one to InsertFooterGroup, which puts the footer's
// lines below it (AFooterLines true) or above it (false).
void TQClass_GraphicDrawReport::AddFooter(const TQClass_ReportFooter& AFooter, TQClass_ReportCols& ACols,
                                          bool AFooterLines) {
    const TQClass_QReportLines* lines = GetLines();
    const int groupColumn = AFooter.GroupColumn();
    // Without grouping, or with a group column outside the columns, all lines form one group. On
    // an empty report the range is 0 to -1, which InsertFooterGroup accepts: nothing is evaluated
    // and the lines go in from index 0.
    if (!AFooter.GroupRecords() || groupColumn < 0 || groupColumn >= ACols.ColumnCount()) {
        InsertFooterGroup(AFooter, ACols, AFooterLines, 0, lines->Count() - 1);
        return;
    }
    int start = 0;
    int end = 0;
    // Count() is read afresh on each pass because InsertFooterGroup makes the list longer.
    while (end <= lines->Count() - 1) {
        while (start < lines->Count() && !lines->Line(start)->IsDataLine()) ++start;
        // Only non-data lines were left, so there is no further group to close.
        if (start >= lines->Count()) return;
        const QString groupText = GetCellText(groupColumn, start);
        end = start;
        while (end < lines->Count() - 1) {
            if (!lines->Line(end + 1)->IsDataLine()) break;
            const QString text = GetCellText(groupColumn, end + 1);
            // An empty cell continues the group, and the comparison is with the group's first
            // line, not the previous one. The texts A, empty, A, B give one group of three lines,
            // then a new one at B. If the first text is itself empty, the next non-empty text
            // starts a new group.
            if (!text.isEmpty() && text != groupText) break;
            ++end;
        }
        // Both indexes move behind the group and its inserted lines, so the next pass neither
        // evaluates this group again nor takes the new lines into it.
        start = end = InsertFooterGroup(AFooter, ACols, AFooterLines, start, end);
    }
}

// Evaluates the lines AStart to AEnd, both inclusive, inserts the footer's lines and returns the
// index of the first line behind the group. Values must be collected before any insertion, since
// inserting shifts the row numbers.
int TQClass_GraphicDrawReport::InsertFooterGroup(const TQClass_ReportFooter& AFooter, TQClass_ReportCols& ACols,
                                                 bool AFooterLines, int AStart, int AEnd) {
    const TQClass_ReportFooterLines* footerLines = AFooter.GetFooterLines();
    const int count = footerLines ? footerLines->Count() : 0;
    TQClass_QReportLines* lines = GetLines();
    ACols.PrepareFootersCalculation();
    // The columns' values and results are needed until the confidence designs at the end are done,
    // so they are released on leaving the method, whichever way that happens.
    const auto release = qScopeGuard([&] { ACols.ReleaseFootersCalculation(); });
    // the data cells behind the values of every column, in value order
    std::vector<std::vector<TQClass_QReportCell*>> valueCells(size_t(ACols.ColumnCount()));
    if (footerLines && footerLines->HasStatisticLines()) {
        for (int row = std::max(AStart, 0); row <= AEnd && row < lines->Count(); ++row) {
            const TQClass_QReportLine* line = lines->Line(row);
            // footer and header lines inserted before are no data of further footers
            if (line->IsFooterLine) continue;
            const TQClass_QReportCells* cells = line->Cells();
            // Cell i is taken to belong to column i, so data lines must hold their cells in column
            // order. Surplus cells are ignored.
            for (int i = 0; i < cells->Count() && i < ACols.ColumnCount(); ++i) {
                const TQClass_ReportCol* column = ACols.Column(i);
                if (!column || !column->ColParams()->UseInFooter()) continue;
                double value = 0;
                // Empty or non-numeric text is left out altogether; it counts neither as 0 nor
                // towards the number of values.
                if (!TryTextToFloatValue(cells->Cell(i)->CellText(), value)) continue;
                column->FooterValues()->push_back(value);
                // Must stay paired with the push_back above: the statistics name removed values by
                // their position in FooterValues. If rows 3, 5 and 6 hold numbers and row 4 holds
                // text, position 1 is the cell of row 5. Keeping pointers rather than row numbers
                // lets the entries outlast the insertions below.
                valueCells[size_t(i)].push_back(cells->Cell(i));
            }
        }
        // Runs once per column after all rows are read; FillFooterLine later only picks from these
        // results.
        for (int i = 0; i < ACols.ColumnCount(); ++i)
            if (const TQClass_ReportCol* column = ACols.Column(i); column && column->ColParams()->UseInFooter())
                CalcSummaryStatistics(*column->FooterValues(), *column->FooterResults());
    }
    const int width = ACols.GetSumColWidthDynamic(0);
    if (AFooterLines) {
        for (int k = 0; k < count; ++k) {
            // The group's last line changes its cell types once, before the first footer line goes
            // below it. A footer without lines, or an empty range, leaves the cells alone.
            if (k == 0 && AEnd >= 0 && AEnd < lines->Count()) {
                const TQClass_QReportCells* cells = lines->Line(AEnd)->Cells();
                for (int j = 0; j < cells->Count(); ++j) {
                    TQClass_QReportCell* cell = cells->Cell(j);
                    if (cell->CellType() == rpct_SimpleLeft)
                        cell->SetCellType(rpct_Simple);
                    else if (cell->CellType() == rpct_Line)
                        cell->SetCellType(rpct_SimpleBottom);
                }
            }
            // AEnd still names the last data line, so the offset k keeps the order: with AEnd = 4,
            // two footer lines land at 5 and 6.
            TQClass_QReportLine* line = lines->InsertLine(AEnd + k + 1);
            line->IsFooterLine = true;
            FillFooterLine(*line, *footerLines->Line(k), ACols, width);
        }
    } else {
        for (int k = count - 1; k >= 0; --k) {
            TQClass_QReportLine* line = lines->InsertLine(AStart);
            line->IsFooterLine = true;
            FillFooterLine(*line, *footerLines->Line(k), ACols, width);
        }
    }
    // confidence designs of the values that the confidence test left out: in the columns that a statistic line
    // with the test fills (not those under its joined caption, not empty ones)
    for (int k = 0; k < count; ++k) {
        const TQClass_ReportFooterLine* footerLine = footerLines->Line(k);
        if (!footerLine->UseConfidenceInterval() || footerLine->GetFooterLineType() == trfoolt_text) continue;
        for (int i = footerLine->CellJoin(); i < ACols.ColumnCount(); ++i) {
            const TQClass_ReportCol* column = ACols.Column(i);
            if (!column || column->ColParams()->IsEmptyColumn || !column->ColParams()->UseInFooter() ||
                !column->FooterResults())
                continue;
            // The position is checked against the collected cells, as the list stays empty when no
            // statistics were gathered.
            for (int removed : column->FooterResults()->RemovedConfidenceValues)
                if (removed >= 0 && removed < int(valueCells[size_t(i)].size()))
                    column->CalculateCellConfidence(*valueCells[size_t(i)][size_t(removed)]);
        }
    }
    return AEnd + count + 1;
}

// Builds the cells of one inserted line: a text line gets a single cell of AWidth, a statistic
// line an optional joined caption and then one cell per non-empty column. It reads the column
// results, so they must have been calculated before.
void TQClass_GraphicDrawReport::FillFooterLine(TQClass_QReportLine& ALine, const TQClass_ReportFooterLine& AFooterLine,
                                               TQClass_ReportCols& ACols, int AWidth) {
    TQClass_QReportCells& cells = *ALine.Cells();
    const TRepFooterLineType type = AFooterLine.GetFooterLineType();
    const TQClass_Font* font = AFooterLine.GetFont();
    if (type == trfoolt_text) {
        QString name = AFooterLine.GetFooterLineName();
        IQuarvoGraphic* document = nullptr;
        // Selectors in the text are resolved only if the parent offers the document interface;
        // otherwise the name is printed as it stands.
        if (ParentSupports(document)) {
            bool found = false;
            name = document->QView_ParseQVSelectors(name, false, found);
        }
        AddFooterCell(cells, AWidth, name, font);
        return;
    }
    const int join = AFooterLine.CellJoin();
    // The caption replaces the first join columns and takes their summed width, so the value cells
    // after it start under column join. It gets no footer font.
    if (join > 0) AddFooterCell(cells, ACols.GetSumColWidthDynamic(join), AFooterLine.GetFooterLineName(), nullptr);
    for (int i = join; i < ACols.ColumnCount(); ++i) {
        const TQClass_ReportCol* column = ACols.Column(i);
        const TQClass_ReportColParams* params = column ? column->ColParams() : nullptr;
        if (!params || params->IsEmptyColumn) continue;
        // The cell is added before the checks on the results: a column without a statistic must
        // still take up its width, or the cells after it would slide left.
        TQClass_QReportCell* cell = AddFooterCell(cells, params->ColumnWidthDynamic, QString(), font);
        const TSummaryStatisticResults* results = column->FooterResults();
        if (!params->UseInFooter() || !results || results->HasException) continue;
        const bool confidence = AFooterLine.UseConfidenceInterval();
        // The count is a whole number and ignores the line's decimals.
        if (type == trfoolt_count) {
            cell->SetCellText(QString::number(confidence ? results->ResConf_Count : results->Res_Count));
        } else {
            const double value = StatisticValue(*results, type, confidence, AFooterLine.Probability_Alpha());
            cell->SetCellText(FooterValueText(value, AFooterLine.Decimals()));
        }
    }
}

} // namespace quarvo
