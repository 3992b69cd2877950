// The lines of the grain-size reports: sieve and presieve analysis, hydrometer analysis, grain-size parameters.
#include "reports/TQClass_GraphicDrawReport.h"

#include "base/QuarvoLanguages.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_SignOutLine.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_ReportGrainConfig.h"

#include <QStringList>
#include <cmath>

namespace quarvo {

namespace {

// General format: 15 significant digits with the locale's decimal separator.
QString General(double AValue) {
    return FloatToStr(AValue);
}

// Pads with zeros to the given decimals, so 7.5 with 2 decimals shows two digits after the
// locale's separator, where General would show one.
QString Fixed(double AValue, int ADecimals) {
    return FloatToStrF(AValue, TFloatFormat::ffFixed, 15, ADecimals);
}

// A copy of the font with the cell centred, whatever alignment the settings carry.
void CopyCentredFont(TQClass_GraphicCellDesign& ADesign, const TQClass_Font* AFont) {
    // The alignment must be set after AssignClass, which would otherwise bring in that of the
    // settings' font. Without a settings font the cell keeps its own font and is still centred.
    TQClass_Font* font = ADesign.Font();
    if (!font) return;
    if (AFont) font->AssignClass(AFont);
    font->SetSpecialHorAlign(1);
}

// Appends one line with a cell of equal width per caption. The background is copied into the
// cell's own sign, and only where both the settings and the cell have one.
void AddCaptionLine(TQClass_QReportLines& ALines, const QStringList& ACaptions, int AWidth,
                    const TQClass_GraphicSign* ABackGround, const TQClass_Font* AFontHeader) {
    TQClass_QReportCells* cells = ALines.AddLine()->Cells();
    for (const QString& caption : ACaptions) {
        TQClass_GraphicCellDesign* design = cells->AddDesignCell(AWidth, caption)->CellDesignNeeded();
        if (ABackGround && design->BackGround() && design->BackGround()->Sign())
            design->BackGround()->Sign()->AssignClass(ABackGround);
        CopyCentredFont(*design, AFontHeader);
    }
}

// Cells are matched to the captions by position alone, so a caller must pass the values in the
// order and number of its captions.
void AddValueLine(TQClass_QReportLines& ALines, const QStringList& AValues, int AWidth, const TQClass_Font* AFont) {
    TQClass_QReportCells* cells = ALines.AddLine()->Cells();
    for (const QString& value : AValues)
        CopyCentredFont(*cells->AddDesignCell(AWidth, value)->CellDesignNeeded(), AFont);
}

} // namespace

// Shared by the sieve and presieve reports, which differ only in the analysis they pass in. A null
// analysis, or a kind that is neither sieve nor combined, gives no table, yet the page command
// still follows.
void TQClass_GraphicDrawReport::AddGrainSieveLines(const TQClass_GrainFilterAnalysis* AAnalysis, TTrialType AKind,
                                                   const TQClass_ReportGrainConfigF& AConfig) {
    GetHeader()->SetDrawHeader(false);
    TQClass_QReportLines& lines = *GetLines();
    const int width = AConfig.BasicCellWide();
    if (AAnalysis && (AKind == TTrialType::an_Filter || AKind == TTrialType::an_Combined)) {
        if (AConfig.DrawHeader() == 1)
            AddCaptionLine(lines, {AConfig.Row(1), AConfig.Row(2), AConfig.Row(3), AConfig.Row(4), AConfig.Row(5)},
                           width, AConfig.GetBackGround(), AConfig.GetFontHeader());
        const TQClass_GrainFilters* filters = AAnalysis->Filters();
        const int count = filters ? filters->Count() : 0;
        for (int i = 0; i < count; ++i) {
            const TQClass_GrainFilter* filter = filters->Filter(i);
            if (!filter) continue;
            // The last of three or more sieves is shown as everything below the one before it:
            // diameters 2, 1 and 0 print as 2, 1 and "< 1". With one or two sieves, or if the
            // previous entry is null, the sieve's own diameter is printed.
            const TQClass_GrainFilter* previous = i > 1 && i == count - 1 ? filters->Filter(i - 1) : nullptr;
            const QString size =
                previous ? QStringLiteral("< ") + General(previous->Diameter()) : General(filter->Diameter());
            // Five values for the five captions: size, remainder, its percentage, the passing
            // percentage and the overall passing percentage.
            AddValueLine(lines,
                         {size, General(filter->Remainder()), Fixed(filter->RemainderPercent(), 2),
                          Fixed(filter->PassPercent(), 2), Fixed(filter->PassPercentAll(), 2)},
                         width, AConfig.GetFont());
        }
    }
    // Stands outside the condition, so each call ends its page even if it added no lines.
    lines.AddNewPageCommand();
}

void TQClass_GraphicDrawReport::AddToGrainFReport(TQClass_GrainMain& AGrainMain,
                                                  const TQClass_ReportGrainConfigF& AConfig) {
    AddGrainSieveLines(AGrainMain.GetFilterAnalysis(), AGrainMain.GetAnalysisType(), AConfig);
}

// Uses the same analysis type as the sieve report, so a combined analysis fills both.
void TQClass_GraphicDrawReport::AddToGrainFPreReport(TQClass_GrainMain& AGrainMain,
                                                     const TQClass_ReportGrainConfigF& AConfig) {
    AddGrainSieveLines(AGrainMain.GetPreFilterAnalysis(), AGrainMain.GetAnalysisType(), AConfig);
}

// Writes one line per hydrometer reading, for the areometer and combined kinds only; as with the
// sieves, the page command comes in any case.
void TQClass_GraphicDrawReport::AddToGrainAReport(TQClass_GrainMain& AGrainMain,
                                                  const TQClass_ReportGrainConfigA& AConfig) {
    GetHeader()->SetDrawHeader(false);
    TQClass_QReportLines& lines = *GetLines();
    const int width = AConfig.BasicCellWide();
    const TTrialType kind = AGrainMain.GetAnalysisType();
    const TQClass_GrainAlluviumAnalysis* analysis = AGrainMain.GetAlluviumAnalysis();
    if (analysis && (kind == TTrialType::an_Areometer || kind == TTrialType::an_Combined)) {
        if (AConfig.DrawHeader() == 1) {
            QStringList captions;
            // Eight captions, numbered from 1, for the eight values of each reading below; the two
            // lists must change together.
            for (int k = 1; k <= 8; ++k) captions << AConfig.Row(k);
            AddCaptionLine(lines, captions, width, AConfig.GetBackGround(), AConfig.GetFontHeader());
        }
        const TQClass_GrainConfAreometer* areometer = analysis->Areometer();
        // Without an areometer the correction is 0 and the third column repeats the plain reading.
        const double fullKorr = areometer ? areometer->FullKorr() : 0;
        const TQClass_GrainAreometers* readings = analysis->Readings();
        // A missing list of readings ends the loop at once, leaving just the captions.
        for (int i = 0; readings && i < readings->Count(); ++i) {
            const TQClass_GrainAreometer* reading = readings->Reading(i);
            if (!reading) continue;
            // Times are in days. Rounding to whole milliseconds before the integer division
            // matters: 90 seconds may come out as 89999.9999 ms, which would be cut to 89 without
            // it. Part seconds are dropped, so 1.9 s gives 1, and fabs makes a reading before the
            // start time count as positive.
            const qint64 seconds = std::llround(std::fabs(reading->Time() - analysis->StartTime()) * 86400000.0) / 1000;
            // Depends on the reading's temperature alone. It is shown by itself and added to the
            // plain reading in the seventh column, whereas the third column adds the areometer's
            // correction instead.
            const double ct = TQClass_GrainAlluviumAnalysis::Ct(reading->T());
            AddValueLine(lines,
                         {QString::number(seconds), General(reading->R()), General(reading->R() + fullKorr),
                          Fixed(reading->Diameter(), AConfig.Decimals()), Fixed(reading->T(), 2), Fixed(ct, 2),
                          Fixed(reading->R() + ct, 2), Fixed(reading->PassPercentAll(), 2)},
                         width, AConfig.GetFont());
        }
    }
    lines.AddNewPageCommand();
}

// Puts all parameters into a single cell on one line. Unlike the other grain reports it adds no
// page command.
void TQClass_GraphicDrawReport::AddToGrainMainReport(TQClass_GrainMain& AGrainMain,
                                                     const TQClass_ReportGrainConfigMain& AConfig,
                                                     TQClass_QuarvoObject& AEmptyObject) {
    GetHeader()->SetDrawHeader(false);
    // The calculated values come back as one text, which is then translated with the current
    // language and unit system; the cell receives only the translated text.
    const QString values = AGrainMain.CalculateReportValues(AConfig.Params());
    const QString text = AEmptyObject.TRANSLATE_GeneralData(values, GlobalTranslationLanguage, CurrentUnitSystem, {});
    TQClass_QReportCells* cells = GetLines()->AddLine()->Cells();
    TQClass_GraphicCellDesign* design = cells->AddDesignCell(int(AConfig.Wide()), text)->CellDesignNeeded();
    if (TQClass_Font* font = design->Font()) {
        if (AConfig.GetFont()) font->AssignClass(AConfig.GetFont());
        // Comes after the copy so that the settings' font can't bring in another alignment.
        font->SetTextAlign(0);
    }
}

} // namespace quarvo
