// The drawing of the data-sequence series inside a column: which pass draws which series, the points of each loaded
// object clipped to the page with interpolated start and end points, curves and bar steps with their fills and
// bands, table separator lines, symbols with links and difference texts, peak markers right of the graph and the
// value texts of the mini table. The object selected in a multi-object frame is drawn last, in red.
#include "logs/TQClass_DrawDataSeq.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LegendItems.h"
#include "elements/QuarvoCurveDrawing.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TQ_RenderCanvas.h"
#include "primitives/TSGN_SgnReg.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

constexpr quint16 TextNotInvestigated = 1301;
constexpr quint16 TextNotTaken = 1302;
constexpr quint16 TextNotFound = 1303;
constexpr TColor SelectedObjectColor = 255;
constexpr quint16 AlignLeftBottom = 8;
constexpr quint16 AlignRightBottom = 10;
constexpr quint16 AlignCentreBottom = 14;

// Casting a double outside the int range is undefined, so the value is first held within ±2e9, and
// NaN and infinity become 0.
int RoundInt(double AValue) {
    if (!std::isfinite(AValue)) return 0;
    return int(DelphiRound(std::clamp(AValue, -2e9, 2e9)));
}

// Linear value at depth AZ between two neighbours. With value 2 at depth 8 and value 6 at depth
// 12, depth 10 gives 2 + 4 * 2 / 4 = 4. Two neighbours at the same depth would divide by zero, so
// their mean is taken.
double Interpolate(double AZ, double AZ1, double AV1, double AZ2, double AV2) {
    if (AZ1 == AZ2) return (AV1 + AV2) / 2;
    return AV1 + (AV2 - AV1) * (AZ - AZ1) / (AZ2 - AZ1);
}

// The height of "8" in the font; 0 without font.
int FontHeight(TQClass_Font* AFont, TWO_System& AWorld) {
    int w = 0;
    int h = 0;
    if (AFont) GetTextExtend(*AFont, &AWorld, QStringLiteral("8"), w, h);
    return h;
}

} // namespace

// ---- value texts and positions ----

QString TQClass_DrawDataSequence::FormatValueText(const TQClass_DataSeqSerie& ASerie, double AValue, bool AValid,
                                                  const QString& AText) {
    const TQClass_DataSeqTable* table = ASerie.Graphic() ? ASerie.Graphic()->Tabelle() : nullptr;
    if (!table || !AValid) return AText;
    // This test stands before the interpretation, so a zero reaches the "not investigated" text
    // below only when the table uses null values.
    if (!table->UseNullValues() && AValue == 0) return QString();
    const QString formatted =
        table->UseDecimals() ? FloatToStrFixedLocal(AValue, table->Decimals()) : PointToDecimalSeparator(AText);
    if (!table->InterpretValues()) return formatted;
    if (AValue == 0) return GetText(TextNotInvestigated);
    // The codes are compared with the number and not with the text, so the decimals setting has no
    // influence on them.
    if (AValue == -88) return GetText(TextNotTaken);
    if (AValue == -99) return GetText(TextNotFound);
    QString text = formatted;
    // Any other negative value is shown as a "less than" value: -0.5 with one decimal becomes
    // "<0.5".
    text.replace(QLatin1Char('-'), QLatin1Char('<'));
    return text;
}

// Turns a value into a horizontal page position; AHorScale is the value span of one page unit.
// With ALeft 100, a start of 0 and a scale of 0.5, the value 20 lies at 100 + 20 / 0.5 = 140. The
// result is not clipped to the graph: peak markers depend on positions right of it.
int TQClass_DrawDataSequence::ValueToX(const TQClass_DataSeqSerie& ASerie, const TQClass_ValueAxisParams& AAxis,
                                       double AValue, bool AValid, int ALeft, double AMinimum, double AHorScale,
                                       double ALogMulti) {
    const TQClass_DataSeqTable* table = ASerie.Graphic() ? ASerie.Graphic()->Tabelle() : nullptr;
    const double start = AAxis.UserRange() ? AAxis.UserVon() : AMinimum;
    double v = AValue;
    // a zero that shows no text lies just left of an axis that starts at zero
    if (AValid && v == 0 && start >= 0 && table && table->DrawValues() && !table->UseNullValues()) v = -0.1;
    // A scale of 0 would divide by zero and counts as 1.
    const double hs = AHorScale != 0 ? AHorScale : 1;
    double x = 0;
    if (AAxis.LogScale()) {
        // Values below the axis start get the fixed position -1 on a logarithmic axis instead of a
        // computed one.
        if (v < start) return -1;
        // On this axis the scale counts decades per page unit. With a multiplier of 100, a start
        // of 0.1 and a value of 10, the distance is log 1000 - log 10 = 2 decades, divided by the
        // scale.
        x = ALeft + std::nearbyint((Log10OrZero(v * ALogMulti) - Log10OrZero(start * ALogMulti)) / hs);
    } else {
        x = ALeft + std::nearbyint((v - start) / hs);
    }
    // A NaN fails the comparison and goes to the left limit together with minus infinity. Finite
    // positions are limited to the same range before the cast.
    if (!std::isfinite(x)) return x > 0 ? MaxPointX : -MaxPointX;
    return int(std::clamp(x, -double(MaxPointX), double(MaxPointX)));
}

// Builds the page's points for one object, in the order in which the drawing methods join them.
// Curves get interpolated points at the page edges, bars and tables get steps, and symbols get one
// point per valid measured value. The annotation flags are set here too, so DrawAnnotations need
// not know how a point came about.
std::vector<TDataSeqPoint> TQClass_DrawDataSequence::CollectPoints(const TQClass_DataSeqSerie& ASerie,
                                                                   const TDataSequenceObjectData& ARecord, int AMode,
                                                                   const TRect& ARect, double AFrom, double ATo,
                                                                   double AScale, double AHorScale, double ALogMulti,
                                                                   int APage) const {
    std::vector<TDataSeqPoint> points;
    const TQClass_ValueAxisParams* axis = ASerie.ParamAxisSerie();
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones; the scale is a divisor below.
    if (!axis || !(AScale > 0)) return points;
    const bool master = SOParams()->ParameterAchse()->UseMasterSkala();
    // Draw picks its minimum by the same test when it computes the horizontal scale. The two
    // choices have to stay alike, or the positions would start from another value than the scale
    // was made for.
    const double minimum = master ? Series()->MinSonValue : ASerie.SeriesData()->MinValue;
    const bool curve = AMode == 0;
    const bool bar = AMode == 1;
    const bool table = AMode == 2;
    const bool symbols = AMode == 3;
    // These two variables carry state from one add call to the next: whether a step corner is due
    // and at which height it lies.
    int added = 0;
    int previousY = ARect.Top;
    // the colour of the picture read last: every point carries the colour of the picture it was made from
    qint32 color = 0;

    // Appends one value in the form the mode needs. Curves, bars and tables keep an invalid or
    // empty value as a gap so that the line is interrupted there, while the symbol mode drops an
    // invalid value altogether.
    auto add = [&](double z, double v, double w, bool valid, bool hasSecond, const QString& text, bool drawTexts,
                   bool start, double angle) {
        TDataSeqPoint p;
        p.X = ValueToX(ASerie, *axis, v, valid, ARect.Left, minimum, AHorScale, ALogMulti);
        p.Y = ARect.Top + RoundInt((z - AFrom) / AScale);
        p.X2 = hasSecond ? ValueToX(ASerie, *axis, w, true, ARect.Left, minimum, AHorScale, ALogMulti) : 0;
        p.Text = text;
        p.Color = color;
        p.Angle = angle;
        const std::size_t before = points.size();
        if (curve) {
            p.Gap = !valid;
            points.push_back(p);
        } else if (bar || table) {
            p.Gap = bar ? !valid : text.isEmpty();
            // A bar value holds for the interval that ends at its depth, so the new value starts
            // at the previous height. Value 5 down to Y 20 followed by value 3 down to Y 40 gives
            // the points (5, 20), (3, 20) and (3, 40), with the values standing for their X.
            if (added > 0) {
                TDataSeqPoint step = p;
                step.Y = previousY;
                points.push_back(step);
            }
            points.push_back(p);
        } else if (symbols && valid) {
            p.Linked = hasSecond;
            // Rounding to six decimals removes the binary residue of the subtraction, so 0.3 - 0.1
            // gives 0.2.
            p.Difference = hasSecond ? std::round((w - v) * 1e6) / 1e6 : 0;
            if (!hasSecond) p.X2 = 0;
            points.push_back(p);
        }
        ++added;
        previousY = p.Y;
        // When nothing was appended, points.back() would be the previous value's point, whose
        // flags must stay as they are, or would not exist at all.
        if (points.size() == before) return;
        TDataSeqPoint& last = points.back();
        last.Start = start;
        last.Annotate = !start;
        last.DrawTexts = drawTexts;
        last.Value = v;
        last.Valid = valid;
        // In a stepped series the point before the last one is the corner at the previous depth,
        // so PrevY is the top of the value's interval. DrawAnnotations places the text between
        // PrevY and Y.
        last.PrevY = points.size() >= 2 ? points[points.size() - 2].Y : ARect.Top;
    };
    // Besides its output arguments this call sets color, which add copies into the point. Reading
    // a picture therefore has to come directly before adding its point.
    auto picture = [&](int i, double& z, double& v, double& w, bool& valid, bool& secValid, bool& calculated,
                       QString& text) {
        return ARecord.GetSonYWert(i, z, v, w, valid, secValid, calculated, text, color);
    };
    // NaN stands for "no angle"; DrawSymbols tests for it before it turns a symbol.
    auto angleOf = [&](int i) {
        double angle = std::nan("");
        if (!ARecord.GetSonAngle(i, angle)) angle = std::nan("");
        return angle;
    };

    TSVO_DataSeqRangeInfo before;
    ARecord.GetBeforePageRangeInfo(AFrom, before);
    // The picture after the last one before the page supplies the lower neighbour for the curve's
    // start point and the value of the first bar interval.
    const int firstInside = before.BeforeBegPicture + 1;
    double z = 0, v = 0, w = 0;
    bool valid = false, secValid = false, calculated = false;
    QString text;
    if (picture(firstInside, z, v, w, valid, secValid, calculated, text)) {
        if (curve) {
            if (before.BeforeRangeFnd) {
                // The curve enters from the page above, so its start is interpolated at the page
                // top. The second value is interpolated only if both neighbours have one, since
                // otherwise the band would run toward a meaningless number.
                if (before.BeforeRangeDepth < AFrom) {
                    const double value = Interpolate(AFrom, before.BeforeRangeDepth, before.BeforeRangeValue, z, v);
                    const bool second = before.BeforeRangeSecFnd && secValid;
                    const double secValue =
                        second ? Interpolate(AFrom, before.BeforeRangeDepth, before.BeforeRangeSecValue, z, w) : 0;
                    add(AFrom, value, secValue, valid, second, QString(), false, true, angleOf(firstInside));
                } else if (before.BeforeRangeDepth < z) {
                    // Here the preceding value does not lie above the page top but still above the
                    // first picture, so the curve begins at that value's own depth without
                    // interpolation.
                    add(before.BeforeRangeDepth, before.BeforeRangeValue, before.BeforeRangeSecValue, true,
                        before.BeforeRangeSecFnd, QString(), false, true, std::nan(""));
                }
            }
        } else if (bar || table) {
            if (z <= AFrom) {
                if (before.BeforeRangeFnd && before.BeforeRangeDepth < AFrom)
                    add(AFrom, v, w, valid, secValid, text, false, true, std::nan(""));
            } else {
                // The first interval begins at the page top with the value of the picture that
                // ends it. On page 1 the start is moved by the elevation difference, so the bar
                // does not begin above its own start level.
                const double startDepth =
                    APage == 1 ? AFrom + const_cast<TQClass_DrawDataSequence*>(this)->ElevationDifference() : AFrom;
                add(startDepth, v, w, valid, secValid, text, false, true, std::nan(""));
            }
        }
    }

    double previousZ = 0, previousV = 0, previousW = 0;
    bool previousSec = false;
    bool havePrevious = false;
    for (int i = 0; picture(i, z, v, w, valid, secValid, calculated, text); ++i) {
        if (curve || symbols) {
            // Pictures on both page edges are included so that the curve reaches them. The text
            // flag needs z > AFrom, so where two pages adjoin, a picture on their common edge gets
            // its table text on the upper page. Calculated values take part in curves but get no
            // symbol.
            if (z >= AFrom && z <= ATo && !(symbols && calculated))
                add(z, v, w, valid, secValid, text, z > AFrom, false, angleOf(i));
        } else {
            if (z > AFrom && z <= ATo) {
                add(z, v, w, valid, secValid, text, true, false, std::nan(""));
            } else if (z == AFrom) {
                // A picture exactly at the page top closes an interval of the page above, so this
                // page has to begin with the value of the next picture. The look-ahead uses its
                // own variables, since z, v and w are still needed after this branch.
                double nz = 0, nv = 0, nw = 0;
                bool nValid = false, nSec = false, nCalc = false;
                QString nText;
                if (picture(i + 1, nz, nv, nw, nValid, nSec, nCalc, nText))
                    add(AFrom, nv, nw, nValid, nSec, text, false, true, std::nan(""));
            }
        }
        // A picture exactly on the bottom edge is already the last point, so no closing point is
        // added.
        if (z == ATo) break;
        if (z > ATo) {
            // The previous picture may lie above the page, so a segment that crosses the whole
            // page is closed too. On a page from 10 to 20 with value 0 at depth 5 and 20 at depth
            // 25, the end point gets 0 + 20 * 15 / 20 = 15.
            if (curve && havePrevious) {
                const bool second = previousSec && secValid;
                add(ATo, Interpolate(ATo, previousZ, previousV, z, v),
                    second ? Interpolate(ATo, previousZ, previousW, z, w) : 0, valid, second, QString(), true, false,
                    std::nan(""));
            } else if (bar) {
                // The bar is cut at the page edge with its full value, because the value is
                // constant over the interval. Table mode adds nothing here, so the separator and
                // the text appear where the interval ends.
                add(ATo, v, w, valid, secValid, text, true, false, std::nan(""));
            }
            break;
        }
        previousZ = z;
        previousV = v;
        previousW = w;
        previousSec = secValid;
        havePrevious = true;
    }
    return points;
}

// ---- drawing one series ----

class TQClass_DrawDataSequence::TSeriesPass {
public:
    // Most arguments are kept as references, so a pass must not outlive the DrawSeriesPass call
    // that creates it on the stack.
    TSeriesPass(TQClass_DrawDataSequence& AElement, TQuarvoDC& ADC, TQ_Quarvo* AGroup, TWO_System& AWorld,
                const TQL_DrawOptions& AOptions, TQClass_DataSeqSerie& ASerie, const TRect& ARect, int AMiniWidth,
                double AFrom, double ATo, double AScale, double ALogMulti, int APage)
        : El(AElement), DC(ADC), Group(AGroup), World(AWorld), Options(AOptions), Serie(ASerie), Rect(ARect),
          MiniWidth(AMiniWidth), From(AFrom), To(ATo), Scale(AScale), LogMulti(ALogMulti), Page(APage) {}

    // AMode is 0 for curves, 1 for bars, 2 for tables and 3 for symbols, as CollectPoints reads
    // it. ASymbolPartOfCurve marks the second half of a curve with symbols, whose peaks the curve
    // half has already marked.
    void Draw(int AMode, bool ASymbolPartOfCurve);

private:
    void DrawRecord(const TDataSequenceObjectData& ARecord, int AMode, bool AHighlight, bool ASymbolPart);
    void DrawCurve(const std::vector<TDataSeqPoint>& APoints, bool ABar, bool AHighlight);
    void DrawTableLines(const std::vector<TDataSeqPoint>& APoints);
    void DrawSymbols(const std::vector<TDataSeqPoint>& APoints, bool AHighlight);
    void DrawAnnotations(const std::vector<TDataSeqPoint>& APoints, int AMode, bool ASymbolPart);

    TQClass_DrawDataSequence& El;
    TQuarvoDC& DC;
    TQ_Quarvo* Group;
    TWO_System& World;
    const TQL_DrawOptions& Options;
    TQClass_DataSeqSerie& Serie;
    TRect Rect;
    int MiniWidth;
    double From;
    double To;
    double Scale;
    double LogMulti;
    int Page;
    // From here on the fields are filled by Draw and must be set before DrawRecord runs.
    quint8 Layer = 0;
    double HorScale = 1;
    int TableFontHigh = 0;
    int PeakFontHigh = 0;
    int PeakOffset = 0;
    // Height of the last peak marker. It is reset once per Draw and not per record, so markers of
    // several objects in the same column keep clear of each other.
    int LastMarkerY = 0;
};

void TQClass_DrawDataSequence::TSeriesPass::Draw(int AMode, bool ASymbolPartOfCurve) {
    TDataSequenceSeriesData* data = Serie.SeriesData();
    const TQClass_DataSeqGraphic* graphic = Serie.Graphic();
    if (!data || !graphic || data->ObjectData.empty()) return;
    Layer = El.GetBasic()->Layer();
    const bool master = El.SOParams()->ParameterAchse()->UseMasterSkala();
    TQClass_ValueAxisParams* axis = master ? El.SOParams()->ParameterAchse()->Skala() : Serie.ParamAxisSerie();
    const double minimum = master ? El.Series()->MinSonValue : data->MinValue;
    const double maximum = master ? El.Series()->MaxSonValue : data->MaxValue;
    // The scale is fixed once from the value range of the whole series or column, so all objects
    // drawn in this pass are comparable.
    HorScale = axis->GetOutHorScale(minimum, maximum, Rect.Right - Rect.Left);
    TableFontHigh = graphic->Tabelle() ? FontHeight(graphic->Tabelle()->Schriftart(), World) : 0;
    PeakFontHigh = graphic->Ausreisser() ? FontHeight(graphic->Ausreisser()->Schriftart(), World) : 0;
    const TQClass_Axis* right = El.SOParams()->TiefenAchse()->Darstellung()->BottomRight();
    const int longer = right ? std::max(right->MainTick() ? right->MainTick()->TickLength() : 0,
                                        right->HelpTick() ? right->HelpTick()->TickLength() : 0)
                             : 0;
    // The markers start 10 units beyond the longer of the two tick kinds on the right-hand depth
    // axis, so their lines do not run into the ticks.
    PeakOffset = longer + 10;
    LastMarkerY = 0;

    const TDataSequenceObjectData* highlighted = nullptr;
    const QString selected = El.SelectedMFrameObjectID.left(10);
    for (const auto& record : data->ObjectData) {
        // The first record that matches the selection is held back and drawn after the loop, so
        // the others cannot cover it. Only the first ten characters count, and case is ignored.
        // When the series does not show all objects, nothing is held back and the loop ends after
        // the first record.
        if (Serie.ShowAllMFrameObjects() && !highlighted && !selected.isEmpty() &&
            record->INVID.left(10).compare(selected, Qt::CaseInsensitive) == 0) {
            highlighted = record.get();
            continue;
        }
        DrawRecord(*record, AMode, false, ASymbolPartOfCurve);
        if (!Serie.ShowAllMFrameObjects()) break;
    }
    if (highlighted) DrawRecord(*highlighted, AMode, true, ASymbolPartOfCurve);
}

void TQClass_DrawDataSequence::TSeriesPass::DrawRecord(const TDataSequenceObjectData& ARecord, int AMode,
                                                       bool AHighlight, bool ASymbolPart) {
    const std::vector<TDataSeqPoint> points =
        El.CollectPoints(Serie, ARecord, AMode, Rect, From, To, Scale, HorScale, LogMulti, Page);
    if (AMode == 0 || AMode == 1) DrawCurve(points, AMode == 1, AHighlight);
    if (AMode == 2) DrawTableLines(points);
    if (AMode == 3) DrawSymbols(points, AHighlight);
    // Annotations follow the shapes so that texts and markers lie on top of them.
    DrawAnnotations(points, AMode, ASymbolPart);
}

void TQClass_DrawDataSequence::TSeriesPass::DrawCurve(const std::vector<TDataSeqPoint>& APoints, bool ABar,
                                                      bool AHighlight) {
    // A single point makes no line.
    if (APoints.size() < 2) return;
    const TQClass_DataSeqGraphic* graphic = Serie.Graphic();
    const TQClass_DataSeqCurve* curve = graphic->Curve();
    TQClass_SignOutLine* sign = curve ? curve->SignOutLine() : nullptr;
    if (!sign) return;
    // The shared drawing functions receive the points only through this table, so the column
    // numbers are part of the contract with them. Column 4 holds 1 for a gap.
    auto table = CreateRoot<TQClass_Table>();
    for (const TDataSeqPoint& p : APoints) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QString::number(p.X));
        record->SetValue(1, QString::number(p.Y));
        record->SetValue(2, QString::number(p.X2));
        record->SetValue(4, QString::number(p.Gap ? 1 : 0));
        record->SetValue(7, QString::number(p.Color));
    }
    const bool mirror = Serie.ParamAxisSerie() && Serie.ParamAxisSerie()->Spiegel();
    // The order is from back to front: colour bands, then the band to the second value, then the
    // curve itself.
    if (Serie.HasColorLegend())
        DrawColorBands(&World, &DC, Group, Options, mirror, false, ABar, Layer, Rect, table.get());
    TQClass_Line* outline = sign->OutLine();
    // The outline belongs to the series' settings and not to this record. The colour is therefore
    // put back after drawing, or the following records and passes would be red as well.
    const TColor saved = outline ? outline->Color() : 0;
    if (AHighlight && outline) outline->SetColor(SelectedObjectColor);
    const TQClass_DataSeqLink* link = graphic->Link();
    const bool fullLink = link && link->HasUseFullLink();
    if (fullLink)
        DrawCurveBand(&World, &DC, Group, Options, mirror, false, Serie.HasColorLegend(), Layer, Rect, table.get(),
                      sign);
    quint8 flags = 0;
    if (mirror) flags |= cdf_MirrorH;
    if (curve->CloseToAxis()) flags |= cdf_CloseToAxis;
    // Whatever was filled by the two calls above is excluded from the curve's own area fill by
    // these flags, so it is not painted twice.
    if (Serie.HasColorLegend()) flags |= cdf_NoAreaLegend;
    if (fullLink) flags |= cdf_NoAreaBand;
    DrawCurveAndArea(&World, &DC, Group, Options, Layer, Rect, table.get(), sign, flags);
    if (AHighlight && outline) outline->SetColor(saved);
}

void TQClass_DrawDataSequence::TSeriesPass::DrawTableLines(const std::vector<TDataSeqPoint>& APoints) {
    const TQClass_DataSeqTable* table = Serie.Graphic()->Tabelle();
    const TQClass_Line* line = table ? table->Zwischenlinie() : nullptr;
    if (!line || line->Style() == 0) return;
    // A gap in table mode means an empty text, so intervals without text get no separator line.
    for (const TDataSeqPoint& p : APoints)
        if (!p.Gap) line->DrawWorld(DC, Group, World, Layer, Rect.Left, p.Y, Rect.Right, p.Y);
}

void TQClass_DrawDataSequence::TSeriesPass::DrawSymbols(const std::vector<TDataSeqPoint>& APoints, bool AHighlight) {
    const TQClass_DataSeqGraphic* graphic = Serie.Graphic();
    const TQClass_DataSeqSymbol* symbolSettings = graphic->Symbol();
    auto* symbol = symbolSettings ? dynamic_cast<TQClass_GraphicSymbol*>(symbolSettings->Symbol()) : nullptr;
    const TQClass_DataSeqLink* link = graphic->Link();
    const TQClass_DataSeqTable* table = graphic->Tabelle();
    const TQClass_AngleParam* angle = graphic->AngleParam();
    const TSGN_SgnReg* registry = SignRegistry();
    std::unique_ptr<TQClass_DrawText> label;
    for (const TDataSeqPoint& p : APoints) {
        // The test uses the position before mirroring. Values outside the graph get no symbol;
        // those to the right of it are left to the peak markers.
        if (p.X < Rect.Left || p.X > Rect.Right) continue;
        const bool mirror = Serie.ParamAxisSerie() && Serie.ParamAxisSerie()->Spiegel();
        // Mirroring swaps the distances to both edges: with edges 100 and 300, position 120
        // becomes 400 - 120 = 280.
        const int x = mirror ? Rect.Left + Rect.Right - p.X : p.X;
        // Unlike the first value, the second one is clamped, so the link line of a visible symbol
        // ends at the graph's edge when its partner lies outside.
        int x2 = std::clamp(p.X2, Rect.Left, Rect.Right);
        if (mirror) x2 = Rect.Left + Rect.Right - x2;
        if (p.Linked && link && link->Line()) link->Line()->DrawWorld(DC, Group, World, Layer, x, p.Y, x2, p.Y);
        if (symbol && registry && symbolSettings) {
            if (TQClass_SingleSymbol* defs = symbol->SymbolDefs()) {
                defs->SetScaleRotatedSymbol(false);
                // The symbol takes its angle in tenths, so 45.5 becomes 455. Clamping before the
                // cast turns negative angles into 0 instead of letting them wrap in the unsigned
                // type.
                if (!std::isnan(p.Angle) && angle)
                    defs->SetSymbolAngle(quint16(std::clamp(RoundInt(angle->Angle(p.Angle) * 10), 0, 65535)));
            }
            TQClass_Line* outline = symbol->SignOutLine() ? symbol->SignOutLine()->OutLine() : nullptr;
            const TColor saved = outline ? outline->Color() : 0;
            if (AHighlight && outline) outline->SetColor(SelectedObjectColor);
            const int w = symbolSettings->XWide();
            const int h = symbolSettings->YWide();
            // Half the size is subtracted so that the symbol's centre lies on the value.
            registry->DrawSymbolToWorld(DC, Group, *symbol, World, Layer, x - w / 2, p.Y - h / 2, w, h);
            if (AHighlight && outline) outline->SetColor(saved);
        }
        if (table && table->DrawValues() && table->Schriftart()) {
            // The text object is created at the first label and reused for the remaining points,
            // since font and layer stay the same.
            if (!label) {
                label = CreateRuntime<TQClass_DrawText>(&El);
                label->PrepareSimpleText(&El, Layer, table->Schriftart());
            }
            // Symbol labels bypass FormatValueText: zeros stay visible and coded values appear as
            // numbers.
            const QString text =
                table->UseDecimals() && p.Valid ? FloatToStrFixedLocal(p.Value, table->Decimals()) : p.Text;
            label->AlignedTextOut(&DC, Group, &World, Options, AlignCentreBottom, false, x + table->TextOffsetX(),
                                  p.Y + table->TextOffsetY() + TableFontHigh / 2, text, false);
        }
        if (p.Linked && link && link->ShowDifferenzValues() && link->Schriftart()) {
            auto difference = CreateRuntime<TQClass_DrawText>(&El);
            difference->PrepareSimpleText(&El, Layer, link->Schriftart());
            // The text stands midway between the two drawn ends, so with a clamped second value it
            // still lies inside the graph. The number is the second value minus the first and can
            // be negative.
            difference->AlignedTextOut(&DC, Group, &World, Options, AlignCentreBottom, false, (x + x2) / 2, p.Y,
                                       FloatToStrFixedLocal(p.Difference, link->AnzahlKomma()), false);
        }
    }
}

void TQClass_DrawDataSequence::TSeriesPass::DrawAnnotations(const std::vector<TDataSeqPoint>& APoints, int AMode,
                                                            bool ASymbolPart) {
    const TQClass_DataSeqGraphic* graphic = Serie.Graphic();
    const TQClass_DataSeqPeakValues* peak = graphic->Ausreisser();
    const TQClass_DataSeqTable* table = graphic->Tabelle();
    const bool curveSymbols = graphic->DrawType() == TDataSeqDrawType::dsqdt_CurveSymbols;
    // In a curve with symbols the curve half marks the peaks and DrawSymbols writes the values, so
    // neither appears twice. Tables have no peaks, because their texts do not depend on the
    // horizontal position.
    const bool peaks = peak && peak->DrawValues() && AMode != 2 && !ASymbolPart;
    const bool texts = table && table->DrawValues() && AMode != 3 && !curveSymbols;
    if (!peaks && !texts) return;
    const TQClass_GraphicBasic* basic = El.GetBasic();
    const int elementBottom = basic->YPos() + basic->YWide();
    std::unique_ptr<TQClass_DrawText> peakLabel;
    std::unique_ptr<TQClass_DrawText> valueLabel;
    for (const TDataSeqPoint& p : APoints) {
        // Start points only continue a series from the page top and carry no measured value of
        // their own.
        if (!p.Annotate) continue;
        if (peaks && p.X > Rect.Right) {
            int markerY = p.Y;
            // A marker too close to the one above is pushed down by one text height. With a height
            // of 30 and the last marker at 100, a value at 110 is marked at 130.
            if (p.Y - LastMarkerY < PeakFontHigh) markerY = LastMarkerY + PeakFontHigh;
            if (markerY <= elementBottom) {
                // The leader has three parts: level at the true depth, slanting over 20 units to
                // the marker height, then level for 10 units. The slant shows the true depth when
                // the marker was pushed down.
                if (const TQClass_Line* line = peak->Anstrich()) {
                    const int r = Rect.Right;
                    line->DrawWorld(DC, Group, World, Layer, r, p.Y, r + PeakOffset, p.Y);
                    line->DrawWorld(DC, Group, World, Layer, r + PeakOffset, p.Y, r + PeakOffset + 20, markerY);
                    line->DrawWorld(DC, Group, World, Layer, r + PeakOffset + 20, markerY, r + PeakOffset + 30,
                                    markerY);
                }
                if (!p.Text.isEmpty() && peak->Schriftart()) {
                    if (!peakLabel) {
                        peakLabel = CreateRuntime<TQClass_DrawText>(&El);
                        peakLabel->PrepareSimpleText(&El, Layer, peak->Schriftart());
                    }
                    peakLabel->AlignedTextOut(&DC, Group, &World, Options, AlignLeftBottom, false,
                                              Rect.Right + PeakOffset + 40, markerY, p.Text, false);
                }
                El.LastPeakMarkers.push_back(markerY);
            }
            // The height advances even for a marker that did not fit above the element's bottom,
            // so the markers after it are left out too instead of filling in out of order.
            LastMarkerY = markerY;
        }
        if (!texts || !p.DrawTexts) continue;
        // The mini table lies left of the graph, so its separators span AMiniWidth there. In table
        // mode DrawTableLines has already drawn them across the graph.
        if (AMode != 2)
            if (const TQClass_Line* separator = table->Zwischenlinie())
                separator->DrawWorld(DC, Group, World, Layer, Rect.Left - MiniWidth, p.Y, Rect.Left, p.Y);
        if (p.Text.isEmpty() || !table->Schriftart()) continue;
        const QString text = FormatValueText(Serie, p.Value, p.Valid, p.Text);
        if (text.isEmpty()) continue;
        int y = 0;
        // y is the bottom line of the text. For an interval from 100 to 200 and a text height of
        // 20, case 1 gives 120, or 125 below a visible separator, and case 2 gives 200. The
        // default gives 200 + 10 - 50 = 160, so the text runs from 140 to 160 around the middle.
        switch (table->VerticalTextAlign()) {
        case 1:
            y = p.PrevY + TableFontHigh + (table->Zwischenlinie() && table->Zwischenlinie()->Style() != 0 ? 5 : 0);
            break;
        case 2:
            y = p.Y;
            break;
        default:
            y = p.Y + TableFontHigh / 2 - (p.Y - p.PrevY) / 2;
            break;
        }
        // The text is kept inside the graph. The bottom is tested last, so it wins when the graph
        // is lower than one line of text.
        if (y - TableFontHigh < Rect.Top) y = Rect.Top + TableFontHigh;
        if (y > Rect.Bottom) y = Rect.Bottom;
        if (!valueLabel) {
            valueLabel = CreateRuntime<TQClass_DrawText>(&El);
            valueLabel->PrepareSimpleText(&El, Layer, table->Schriftart());
        }
        // In table mode the text is centred across the whole graph; otherwise it ends 10 units
        // left of the graph, inside the mini table.
        if (AMode == 2)
            valueLabel->AlignedTextOut(&DC, Group, &World, Options, AlignCentreBottom, false,
                                       Rect.Left + (Rect.Right - Rect.Left) / 2, y, text, false);
        else
            valueLabel->AlignedTextOut(&DC, Group, &World, Options, AlignRightBottom, false, Rect.Left - 10, y, text,
                                       false);
    }
}

void TQClass_DrawDataSequence::DrawSeriesPass(TQuarvoDC& ADC, TQ_Quarvo* AGroup, TWO_System& AWorld,
                                              const TQL_DrawOptions& AOptions, TQClass_DataSeqSerie& ASerie, int APass,
                                              const TRect& ARect, int AMiniWidth, double AFrom, double ATo,
                                              double AScale, double ALogMulti, int APage) {
    if (ASerie.SerieType() == TDataSeqSerieType::dsst_statistic || !ASerie.Graphic()) return;
    const TDataSeqDrawType type = ASerie.Graphic()->DrawType();
    const bool curveSymbols = type == TDataSeqDrawType::dsqdt_CurveSymbols;
    const int mode = int(type);
    const bool drawCurve = curveSymbols && (APass & sp_Curve);
    const bool drawSymbols = curveSymbols && (APass & sp_Symbols);
    // The pass is a bit mask with one bit per draw type: type 2 is drawn when the bit of value 4
    // is set. A curve with symbols answers to sp_Curve and sp_Symbols instead, so other series can
    // be drawn between its two halves.
    const bool drawOwn = !curveSymbols && (APass & (1 << mode));
    // a pass that does not draw the series leaves no empty block in the export
    if (!drawCurve && !drawSymbols && !drawOwn) return;
    TQ_Quarvo* block = CheckExportBlock(AGroup, ASerie.GetUserClassName());
    // Without an export block the series draws straight into the caller's group.
    TQ_Quarvo* group = block ? block : AGroup;
    TSeriesPass pass(*this, ADC, group, AWorld, AOptions, ASerie, ARect, AMiniWidth, AFrom, ATo, AScale, ALogMulti,
                     APage);
    // When both halves fall into one pass, the curve comes first so that the symbols lie on it.
    if (drawCurve) pass.Draw(0, false);
    if (drawSymbols) pass.Draw(3, true);
    if (drawOwn) pass.Draw(mode, false);
}

} // namespace quarvo
