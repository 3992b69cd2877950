// The ticks of a time axis on calendar boundaries: the unit is chosen from the span of one main step (years down to
// minutes), the ticks counted from the axis start, labelled as dates or as the time elapsed since the start, and
// drawn as marks below the chart with grid lines across it.
#include "charts/timelines/TQClass_QDTimeLineChart.h"

#include "base/QuarvoNumberTexts.h"
#include "charts/drawing/TChartPainter.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace quarvo {

namespace {

using TRounder = TQClass_QDTimeLineAxis::TTimeAxisRounder;

// One row for a tick unit. Days is a nominal length, used to choose the unit and to count and
// subdivide the ticks; the dates themselves come from the calendar in GetBetterTickDate, so a
// month taken as 30 days here still gives ticks on the first of the month.
struct TUnitRow {
    TRounder Rounder;
    double Days;
    // Whether one main step may span several units, such as 3 months. Where false, Stepper stays
    // 1; the half units rely on that, since their dates are laid out from ATick alone.
    bool Multiples;
    int Years; // the years of one unit for the multi-year units, else 0
};

// Ordered from the longest unit to the shortest: CalculateDrawing takes the first row whose Days
// lie below the main step, so a short unit placed too early would also be taken for long steps.
// The last row doubles as the fallback of RowOf.
constexpr TUnitRow UnitRows[] = {
    {TRounder::tar_Years100, 36500, false, 100},  {TRounder::tar_Years50, 18250, false, 50},
    {TRounder::tar_Years20, 7300, false, 20},     {TRounder::tar_Years10, 3650, false, 10},
    {TRounder::tar_Years5, 1780, false, 5},       {TRounder::tar_Years2, 730, false, 2},
    {TRounder::tar_Year, 365, true, 0},           {TRounder::tar_Month, 30, true, 0},
    {TRounder::tar_HalfMonth, 15, false, 0},      {TRounder::tar_Day, 1, true, 0},
    {TRounder::tar_HalfDay, 0.5, false, 0},       {TRounder::tar_Hour, 1.0 / 24, true, 0},
    {TRounder::tar_HalfHour, 1.0 / 48, false, 0}, {TRounder::tar_Minute, 1.0 / 1440, true, 0},
};

const TUnitRow& RowOf(TRounder ARounder) {
    for (const TUnitRow& R : UnitRows)
        if (R.Rounder == ARounder) return R;
    return UnitRows[std::size(UnitRows) - 1];
}

// Halves to even; 0 for a value that is no usable number.
int RoundEven(double AValue) {
    // The limit keeps the value within int, where converting a larger double would be undefined.
    // For a step, CalculateDrawing raises the 0 to 1.
    if (!std::isfinite(AValue) || std::abs(AValue) > 1e9) return 0;
    return int(DelphiRound(AValue));
}

// Marks a tick that has no date. NaN is unequal even to itself, so it has to be tested with
// std::isnan and not with ==.
constexpr double NoDate = std::numeric_limits<double>::quiet_NaN();

TDateTime DateOrNone(int AYear, int AMonth, int ADay) {
    TDateTime Result = 0;
    return TryEncodeDate(AYear, AMonth, ADay, Result) ? Result : NoDate;
}

// The first day of the month that lies AMonths after the month of ADate.
TDateTime FirstOfMonth(TDateTime ADate, int AMonths) {
    quint16 Y = 0, M = 0, D = 0;
    DecodeDate(ADate, Y, M, D);
    // Months are counted through from year 0, so the sum carries over year ends in both
    // directions: November 2023 plus 3 is 2023 * 12 + 10 + 3 = 24289, which splits into year 2024
    // and month 1 + 1, February.
    const int Index = int(Y) * 12 + (int(M) - 1) + AMonths;
    return DateOrNone(Index / 12, Index % 12 + 1, 1);
}

} // namespace

// Sets the state that GetBetterTickDate and the drawing loops read. 365 days with 10 main
// intervals give S = 365 / 9 = 40.6, so the unit is the month (30 < 40.6), Stepper 1, HelpStep 15
// with one sub-interval and EndCounter 12 + 1 = 13. Without a usable range, or with a part
// missing, the previous values stay.
void TQClass_QDTimeLineAxis::CalculateDrawing(TDateTime AFirst, TDateTime ALast) {
    TQClass_QDTimeAxisRange* Range = AxisRange();
    const TQClass_QDTimeAxisScale* Scale = AxisScale();
    const TQClass_QDTimeAxisText* Text = AxisText();
    TDateTime Start = 0;
    TDateTime End = 0;
    if (!Range || !Scale || !Text || !Range->FinalStartEnd(AFirst, ALast, Start, End)) return;
    StartValue = Start;
    EndValue = End;
    const double R = End - Start;
    // One main interval or none: the whole range is the step (there is no span to divide by).
    const double S = Scale->AnzahlHaupt() > 1 ? R / (Scale->AnzahlHaupt() - 1) : R;
    TRounder Rounder = TRounder::tar_Minute;
    // Relative texts take their unit from the chosen mode whatever the span is; Stepper then thins
    // the ticks. Days over the same 365-day range give a tick every 41 days.
    if (Text->TextMode() == TtatMode::tatm_relative) {
        switch (Text->RelativeMode()) {
        case TTimeRange::tiaxrt_minutes:
            Rounder = TRounder::tar_Minute;
            break;
        case TTimeRange::tiaxrt_hours:
            Rounder = TRounder::tar_Hour;
            break;
        case TTimeRange::tiaxrt_months:
            Rounder = TRounder::tar_Month;
            break;
        case TTimeRange::tiaxrt_years:
            Rounder = TRounder::tar_Year;
            break;
        default:
            Rounder = TRounder::tar_Day;
            break;
        }
    } else {
        // A step of one minute or less matches no row and keeps the minute set above.
        for (const TUnitRow& Row : UnitRows)
            if (Row.Days < S) {
                Rounder = Row.Rounder;
                break;
            }
    }
    const TUnitRow& Row = RowOf(Rounder);
    AxisRounder = Rounder;
    // At least 1, because a unit much longer than the step rounds to 0 (years over a range of one
    // month), and EndCounter divides by Stepper.
    Stepper = Row.Multiples ? std::max(1, RoundEven(S / Row.Days)) : 1;
    // AnzahlTeil sub-ticks cut a main step into one part more than their number. The length is in
    // nominal days.
    HelpStep = Stepper * Row.Days / (Scale->AnzahlTeil() + 1);
    // One tick more than the steps in the range, since the first one is usually moved back to the
    // beginning of its unit, before the axis start. Ticks past the end are dropped by the range
    // test in MainTick.
    EndCounter = RoundEven(R / (Stepper * Row.Days)) + 1;
}

// Works from StartValue, AxisRounder and Stepper, so CalculateDrawing has to run first. ATick may
// be -1. A tick without a date returns NaN and an empty label.
TDateTime TQClass_QDTimeLineAxis::GetBetterTickDate(int ATick, QString& ALabel) const {
    const TQClass_QDTimeAxisText* Text = AxisText();
    const bool Relative = Text && Text->TextMode() == TtatMode::tatm_relative;
    const int Decimals = Text ? Text->Decimals() : 0;
    // Division truncates toward zero: for tick -1 Half is 0 and the remainder is -1, so in the
    // half units it gets the same date as tick 1.
    const int Half = ATick / 2;
    quint16 Y = 0, M = 0, D = 0, H = 0, Mi = 0, Sec = 0, MSec = 0;
    DecodeDateTime(StartValue, Y, M, D, H, Mi, Sec, MSec);
    const double Day = std::floor(StartValue);
    TDateTime Tick = NoDate;
    double Elapsed = 0; // in the label's unit
    bool HalfLabel = false;
    switch (AxisRounder) {
    case TRounder::tar_Years100:
    case TRounder::tar_Years50:
    case TRounder::tar_Years20:
    case TRounder::tar_Years10:
    case TRounder::tar_Years5:
    case TRounder::tar_Years2: {
        const int N = RowOf(AxisRounder).Years;
        const int Year = int(Y) + N * Stepper * ATick;
        // Rounds down to a multiple of N: from 2023 with N = 5, tick 0 gives 2020 and tick 1 gives
        // 2025.
        Tick = DateOrNone(int(std::floor(double(Year) / N)) * N, 1, 1);
        Elapsed = (Tick - StartValue) / 365.25;
        break;
    }
    case TRounder::tar_Year:
        Tick = DateOrNone(int(Y) + ATick * Stepper, 1, 1);
        Elapsed = (Tick - StartValue) / 365.25;
        break;
    case TRounder::tar_Month:
        Tick = FirstOfMonth(StartValue, ATick * Stepper);
        // 30.4375 is 365.25 / 12, so elapsed months and elapsed years agree.
        Elapsed = (Tick - StartValue) / 30.4375;
        break;
    case TRounder::tar_HalfMonth: {
        const TDateTime First = FirstOfMonth(StartValue, Half);
        // Even ticks are the first of a month, odd ones the 15th of the same month.
        Tick = std::isnan(First) ? NoDate : First + (ATick % 2 != 0 ? 14 : 0);
        HalfLabel = true;
        break;
    }
    case TRounder::tar_Day:
        Tick = Day + double(ATick) * Stepper;
        Elapsed = Tick - StartValue;
        break;
    case TRounder::tar_HalfDay:
        // Even ticks are noon and odd ones the midnight before it, so the dates do not rise with
        // ATick: ticks 0 to 3 are noon and midnight of the start day, then noon and midnight of
        // the next.
        Tick = Day + Half + (ATick % 2 != 0 ? 0 : 0.5);
        HalfLabel = true;
        break;
    case TRounder::tar_Hour:
        // Counted from the full hour of the start. From 8:20 with Stepper 6, tick 1 is 14:00 and
        // its elapsed time 5.67 hours.
        Tick = Day + (H + double(ATick) * Stepper) / 24;
        Elapsed = (Tick - StartValue) * 24;
        break;
    case TRounder::tar_HalfHour:
        // The same pattern as the half days: from 8 o'clock, ticks 0 to 3 are 8:30, 8:00, 9:30 and
        // 9:00.
        Tick = Day + (H + double(Half)) / 24 + (ATick % 2 != 0 ? 0 : 30.0 / 1440);
        HalfLabel = true;
        break;
    case TRounder::tar_Minute:
        Tick = Day + (H * 60.0 + Mi + double(ATick) * Stepper) / 1440;
        Elapsed = (Tick - StartValue) * 1440;
        break;
    }
    if (std::isnan(Tick)) {
        ALabel.clear();
        return Tick;
    }
    if (!Relative)
        ALabel = FormatDateTime(Text ? Text->DateTimeFormat() : QString(), Tick);
    else if (HalfLabel)
        ALabel = QString::number(Half);
    else
        ALabel = FloatToStrF(Elapsed, TFloatFormat::ffFixed, 15, Decimals);
    return Tick;
}

// Without ALinkMapItems this paints the axis; with it, it paints nothing and adds link areas
// instead. Both passes place the labels through the same MainTick, so the areas follow the labels
// that painting shows.
void TQClass_QDTimeLineAxis::HandleCalcAndDraw(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                               TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                               TQ_Quarvo* ALinkMapItems, const TStringList* AObjectIDs) {
    // The image-map pass uses the first condition link for every label.
    const bool ImageMap = ALinkMapItems != nullptr;
    auto* Items = dynamic_cast<TQClass_LinkMapItems*>(ALinkMapItems);
    TQClass_QLLink* Link = nullptr;
    if (ImageMap) {
        const TQClass_QLConditionLinks* Links = ConditionLinks();
        const TQClass_QLConditionLink* First = Links && Links->Count() > 0 ? Links->ConditionLink(0) : nullptr;
        Link = First ? First->QLLink() : nullptr;
        if (!Link || !Items) return;
    }
    auto* Chart = GetParentClass<TQClass_DrawQDChart>();
    const TQClass_QDChartParams* Params = Chart ? Chart->QDChartParams() : nullptr;
    const TQClass_QDTimeLineDrawSeries* Draw = Params ? Params->TimeLineDrawSeries() : nullptr;
    const TQClass_QDTimeLineSeries* Series = Draw ? Draw->Series() : nullptr;
    TQClass_QDTimeAxisRange* Range = AxisRange();
    const TQClass_QDTimeAxisScale* Scale = AxisScale();
    const TQClass_QDTimeAxisText* Text = AxisText();
    if (!Series || !Range || !Scale || !Text || !AWorld || !AChartWorld) return;
    const TChartPainter P(*Chart, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    if (!P.Template) return;
    const double W = Range->GetOutHorScale(Series->MinTimeStamp, Series->MaxTimeStamp);
    // W divides the tick positions below; the negated test also stops on NaN.
    if (!(W > 0)) return;
    CalculateDrawing(Series->MinTimeStamp, Series->MaxTimeStamp);
    std::unique_ptr<TQClass_DrawText> Label = P.NewText(Text->Font());
    // The link parameters of a label: its tick date as the one field of one record.
    std::unique_ptr<TQClass_Table> LinkTable;
    TQClass_Record* LinkRecord = nullptr;
    if (ImageMap) {
        LinkTable = CreateRoot<TQClass_Table>();
        if (TQClass_FieldDefs* Fields =
                LinkTable->TableStructure() ? LinkTable->TableStructure()->GetFieldDefs() : nullptr)
            Fields->AddField(QStringLiteral("%PORTAL_TIMEAXIS_TICKDATETIME"), QStringLiteral("S"), 20, 10);
        LinkRecord = LinkTable->AppendRecord();
    }
    auto AddLinkMapItem = [&](int AX, int AY, const QString& ALabel, TDateTime ATick) {
        if (!LinkRecord || ALabel.isEmpty()) return;
        LinkRecord->SetValueTimeStamp(0, ATick);
        TQClass_QLGetPortalPage* Page = Link->LinkGetPortalPage();
        const TStringList NoIDs;
        auto LinkParams = CreateRuntime<TQClass_QLLinkParams>(this);
        bool Built = false;
        // the object ids belong to this call only: they must not stay in the stored link
        if (Page && AObjectIDs) Page->SetObjectIDsFromList(*AObjectIDs);
        try {
            Built = Link->GetLinkParams(*LinkParams, QString(), nullptr, LinkRecord, LinkTable->TableStructure());
        } catch (...) {
            // The list is emptied on this way out as well, before the exception travels on.
            if (Page && AObjectIDs) Page->SetObjectIDsFromList(NoIDs);
            throw;
        }
        if (Page && AObjectIDs) Page->SetObjectIDsFromList(NoIDs);
        // The item is added only once the link is built, so a label without link parameters leaves
        // no empty area behind.
        if (!Built) return;
        const TRect Box = AWorld->ConWRect(Label->PointTextRect(ADrawDC, AWorld, ADrawOpt, AX, AY, ALabel));
        TQClass_LinkMapItem* Item = Items->AddItem();
        // The converted corners may come in either order; the item gets them sorted.
        Item->SetRectangle(std::min(Box.Left, Box.Right), std::min(Box.Top, Box.Bottom), std::max(Box.Left, Box.Right),
                           std::max(Box.Top, Box.Bottom));
        Item->SetQuarvoServiceAction(LinkParams->QuarvoServiceAction());
        Item->SetURLParams(LinkParams->URLParams());
        Item->SetHREFMacro(LinkParams->HREFMacro());
        Item->SetHintText(QString());
    };
    const bool StartEnd = Text->FinalDrawStartEnd();
    const int Axis = P.WY(0);
    const int Right = P.WX(1);
    // The area a label fills at (AX, AY): the turned box of its text for an oblique font, else its rectangle.
    auto LabelBox = [&](int AX, int AY, const QString& ALabel) {
        // Has to run before AnglePoly is read below, as it measures the text that polygon belongs
        // to.
        const TRect R = Label->PointTextRect(ADrawDC, AWorld, ADrawOpt, AX, AY, ALabel);
        QPolygonF Box;
        // Angles are in tenths of a degree, so multiples of 900 are quarter turns, for which the
        // plain rectangle fits. The default 3150 leaves 450 and takes the polygon.
        if (Text->Font()->FontAngle() % 900 == 0) {
            Box = QPolygonF(QRectF(QPointF(R.Left, R.Top), QPointF(R.Right, R.Bottom)).normalized());
        } else {
            // the turned box about the origin, measured by PointTextRect, about the rectangle's centre
            const QPointF Centre((R.Left + R.Right) / 2.0, (R.Top + R.Bottom) / 2.0);
            for (const TPoint& Corner : Label->AnglePoly) Box << Centre + QPointF(Corner.X, Corner.Y);
        }
        return Box;
    };
    // The labels drawn so far: an inner label that would overlap one of them is left out (the start and end labels
    // come first).
    std::vector<QPolygonF> Drawn;
    auto MainTick = [&](double AP, const QString& ALabel, TDateTime ATick, bool AInner) {
        // Written so that NaN fails too, and with it the infinite positions the logarithmic scale
        // can give.
        if (!(AP >= 0 && AP <= 1)) return;
        const int X = P.WX(AP);
        if (!ImageMap) P.WorldLine(P.Template->Contour(), X, Axis, X, Axis + 20);
        // With start and end texts drawn, inner labels keep 40 units clear of the right edge for
        // the end text. Mark and grid line are drawn even where the label is left out.
        if (Text->DoDraw() && !ALabel.isEmpty() && (!AInner || !StartEnd || X < Right - 40)) {
            // a label that would reach above the tick marks (a turned one reaches up to the values' labels at the
            // origin) hangs below them
            int Y = Axis + 30;
            QPolygonF Box = LabelBox(X, Y, ALabel);
            // A larger Y lies lower. A box whose top is at Axis - 50 gives Below = 70, which moves
            // the top to Axis + 20, the lower end of the mark.
            if (const int Below = Axis + 20 - int(std::floor(Box.boundingRect().top())); Below > 0) {
                Y += Below;
                Box.translate(0, Below);
            }
            const bool Free = !AInner || std::none_of(Drawn.begin(), Drawn.end(),
                                                      [&](const QPolygonF& AOther) { return AOther.intersects(Box); });
            if (Free) {
                // Recorded in the image-map pass too, otherwise that pass would accept labels that
                // painting leaves out.
                Drawn.push_back(Box);
                if (ImageMap)
                    AddLinkMapItem(X, Y, ALabel, ATick);
                else
                    Label->PointTextOut(P.DC(), P.Block(), P.World(), ADrawOpt, X, Y, ALabel);
            }
        }
        if (!ImageMap) P.Line(P.Template->MainDivisions(), AP, 0, AP, 1);
    };
    auto SubTick = [&](double AP) {
        if (ImageMap || !(AP >= 0 && AP <= 1)) return;
        const int X = P.WX(AP);
        P.WorldLine(P.Template->Contour(), X, Axis, X, Axis + 10);
        P.Line(P.Template->HelpDivisions(), AP, 0, AP, 1);
    };
    if (StartEnd) {
        MainTick(0, FormatDateTime(Text->DateTimeFormat(), StartValue), StartValue, false);
        MainTick(1, FormatDateTime(Text->DateTimeFormat(), EndValue), EndValue, false);
    }
    const int Subs = Scale->AnzahlTeil();
    if (!Scale->LogScale()) {
        // Ticks before the start are dropped by MainTick, yet their sub-ticks can be visible: for
        // a start on 15 January with monthly ticks and HelpStep 15, tick 0 is 1 January and its
        // sub-tick 16 January.
        for (int n = -1; n <= EndCounter; ++n) {
            QString Caption;
            const TDateTime D = GetBetterTickDate(n, Caption);
            if (std::isnan(D)) continue;
            const double Pos = (D - StartValue) / W;
            // The start and end marks are already drawn, so a tick exactly there is skipped, but
            // its sub-ticks still follow.
            if (!(StartEnd && (Pos == 0 || Pos == 1))) MainTick(Pos, Caption, D, true);
            for (int k = 1; k <= Subs; ++k) SubTick(Pos + k * HelpStep / W);
        }
        return;
    }
    // The logarithmic axis begins 1 / F days after the start, since zero has no logarithm. With 4
    // main intervals F is 100; for W = 100 Span is 4, and the labels 0.1, 1, 10 and 100 stand at
    // 0.25, 0.5, 0.75 and 1.
    const double F = Scale->AnzahlHaupt() < 3 ? 1 : std::pow(10.0, Scale->AnzahlHaupt() - 2);
    // Sub-ticks divide a decade evenly by value, not by distance: 4 of them give Step 2 and stand
    // at 2, 4, 6 and 8 times its beginning.
    const double Step = 10.0 / (Subs + 1);
    const double Span = std::log10(W * F);
    if (!(Span > 0) || !std::isfinite(Span)) return;
    auto Place = [&](double AP) { return Scale->Spiegel() ? 1 - AP : AP; };
    // The first decade lies before the first main tick, so its sub-ticks are drawn separately.
    for (int k = 1; k <= Subs; ++k) SubTick(Place(std::log10(k * Step) / Span));
    for (int i = 1; i <= EndCounter + 1; ++i) {
        const double V = std::pow(10.0, i) / F;
        const double Pos = std::log10(V * F) / Span;
        const double Shown = Place(Pos);
        // the label is the elapsed number of days; its link receives the date that lies that far after the start
        if (!(StartEnd && (Shown == 0 || Shown == 1))) MainTick(Shown, FloatToStrGeneralPoint(V), StartValue + V, true);
        for (int k = 1; k <= Subs; ++k) SubTick(Place(Pos + std::log10(k * Step) / Span));
    }
}

} // namespace quarvo
