// The lines of the year statistics: four lines per year of the year table (month captions, monthly means, the
// captions of the half years, the year and the extremes, and their values).
#include "reports/TQClass_GraphicDrawReport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_ReportStat.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QLocale>

namespace quarvo {

namespace {

enum class TYearCellAlign : quint8 { Left = 0, Centred = 1 };

class TYearLineWriter {
public:
    TYearLineWriter(TQClass_QReportLines& ALines, const TQClass_ReportYearStatConfig& AConfig, int AWidth)
        : FLines(ALines), FConfig(AConfig), FWidth(AWidth) {}

    void NewLine() { FCells = FLines.AddLine()->Cells(); }
    // A cell of AUnits widths with the settings' font and the alignment; its text follows.
    TQClass_QReportCell* Add(int AUnits, TYearCellAlign AAlign, const QString& AText = QString()) {
        TQClass_QReportCell* cell = FCells->AddDesignCell(FWidth * AUnits);
        if (TQClass_Font* font = cell->CellDesignNeeded()->Font()) {
            if (FConfig.Font()) font->AssignClass(FConfig.Font());
            font->SetSpecialHorAlign(quint8(AAlign));
        }
        cell->SetCellText(AText);
        return cell;
    }
    // Fixed notation with the settings' decimals and a point, whatever the locale; empty for an empty field.
    void AddNumber(const TQClass_Record& ARecord, int AField, int AUnits, TYearCellAlign AAlign) {
        const QString text = ARecord.GetValue(AField);
        Add(AUnits, AAlign,
            text.isEmpty() ? QString() : QString::number(ARecord.GetValueReal(AField), 'f', FConfig.Decimals()));
    }
    // The locale's short date; a text holding "x" as it stands; empty for an empty field.
    void AddDate(const TQClass_Record& ARecord, int AField, int AUnits, TYearCellAlign AAlign) {
        const QString text = ARecord.GetValue(AField);
        QString shown;
        if (text.contains(QLatin1Char('x')))
            shown = text;
        else if (!text.isEmpty())
            shown = DateToStr(ARecord.GetValueReal(AField));
        Add(AUnits, AAlign, shown);
    }

private:
    TQClass_QReportLines& FLines;
    const TQClass_ReportYearStatConfig& FConfig;
    int FWidth;
    TQClass_QReportCells* FCells = nullptr;
};

// The short month name of the format settings; the locale's when the settings have none (the text table may lack
// the localised names).
QString ShortMonthName(int AMonth) {
    const QString name = FormatSettings.ShortMonthNames[size_t(AMonth - 1)];
    return name.isEmpty() ? QLocale().standaloneMonthName(AMonth, QLocale::ShortFormat) : name;
}

} // namespace

void TQClass_GraphicDrawReport::GenerateFromReportYearStat(const TQClass_Table& ATable,
                                                           const TQClass_ReportYearStat& AYearStat) {
    GetHeader()->SetDrawHeader(false);
    const TQClass_ReportYearStatConfig* config = AYearStat.Config();
    if (!config) return;
    constexpr auto Left = TYearCellAlign::Left;
    constexpr auto Centred = TYearCellAlign::Centred;
    TYearLineWriter writer(*GetLines(), *config, config->BasicCellWide());
    const int startMonth = AYearStat.StartMonth();
    const bool swap = config->SwitchMinMax();
    for (int r = 0; r < ATable.RecordCount(); ++r) {
        const TQClass_Record* record = ATable.GetRecord(r);
        if (!record) continue;
        writer.NewLine();
        writer.Add(1, Left, GetText(3496));
        for (int i = 1; i <= 12; ++i) {
            int month = startMonth + i - 1;
            if (month > 12) month -= 12;
            writer.Add(1, Left, ShortMonthName(month));
        }
        writer.NewLine();
        writer.Add(1, Left, record->GetValue(0))->SetCellType(TQReportCellType::rpct_SimpleLeft);
        for (int i = 1; i <= 12; ++i) writer.AddNumber(*record, i, 1, Left);

        const QString first = swap ? config->MaxCaption() : config->MinCaption();
        const QString second = swap ? config->MinCaption() : config->MaxCaption();
        writer.NewLine();
        writer.Add(1, Left)->SetCellType(TQReportCellType::rpct_SimpleLeft);
        writer.Add(2, Centred, config->Half1Caption());
        writer.Add(2, Centred, config->Half2Caption());
        writer.Add(2, Centred, GetText(3496));
        writer.Add(1, Centred, first);
        writer.Add(2, Centred, GetText(1944));
        writer.Add(1, Centred, second);
        writer.Add(2, Centred, GetText(1944));

        const int firstValue = swap ? 18 : 16;
        const int secondValue = swap ? 16 : 18;
        writer.NewLine();
        writer.Add(1, Left);
        for (int field : {13, 14, 15}) writer.AddNumber(*record, field, 2, Centred);
        writer.AddNumber(*record, firstValue, 1, Left);
        writer.AddDate(*record, firstValue + 1, 2, Centred);
        writer.AddNumber(*record, secondValue, 1, Left);
        writer.AddDate(*record, secondValue + 1, 2, Centred);
    }
}

} // namespace quarvo
