// The series of the point diagrams: a symbol per row of a result table, the connection line through the rows and
// the point labels with their tick lines. The result tables hold chart coordinates (normalised for the kinds with
// value axes); the kinds with value axes skip rows outside their chart square.
#include "charts/drawing/TChartPainter.h"

#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "graphics/TQuarvoDC.h"
#include "logs/TQClass_TickLine.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TSGN_SgnReg.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <cstdlib>

namespace quarvo {

using enum TCTO_DiagrammTyp;

namespace {

// Gives nullptr as soon as one link of the chain is missing, so the callers need a single test.
TQClass_QDChartSeries* SeriesOf(const TQClass_DrawQDChart& AChart) {
    const TQClass_QDChartParams* Params = AChart.QDChartParams();
    TQClass_QDChartDrawSeries* Draw = Params ? Params->DrawSeries() : nullptr;
    return Draw ? Draw->Series() : nullptr;
}

// The border counts as inside, and without a tolerance: 1 is kept, 1.0001 is not.
bool InUnitSquare(double X, double Y) {
    return X >= 0 && X <= 1 && Y >= 0 && Y <= 1;
}

// The chart point of a row; false when either value is no finite number.
bool ReadPoint(const TQClass_Record* ARecord, int AXIndex, int AYIndex, double& X, double& Y) {
    // X and Y may be used only after a true result. For a missing record they are left untouched,
    // and for a bad cell they may hold a value that is not valid.
    if (!ARecord) return false;
    bool XOK = false;
    bool YOK = false;
    X = ARecord->GetValueReal(AXIndex, XOK);
    Y = ARecord->GetValueReal(AYIndex, YOK);
    return XOK && YOK && TChartPainter::Finite({X, Y});
}

bool ExtensionUsed(const TQClass_QDChart* AChart) {
    const TQClass_QDChartDurovN* DurovN = AChart ? AChart->DurovN() : nullptr;
    const TQClass_QDChartDurovExt* Ext = DurovN ? DurovN->QDChartDurovExt() : nullptr;
    return Ext && Ext->UseExt();
}

} // namespace

// Points come before labels, so a label lies over the symbols of all series, not just those of its
// own. Both steps get the same block, which keeps them together in one group.
void TQClass_DrawQDChart::IntDrawChartSeries(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                             TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    TQ_Quarvo* Block = CheckExportBlock(AParentClass, QStringLiteral("ChartSeries"));
    IntDrawSeriesPoints(ADrawDC, Block, AWorld, AChartWorld, ADrawOpt);
    IntDrawSeriesLables(ADrawDC, Block, AWorld, AChartWorld, ADrawOpt);
}

// A result table holds several points per row, in the column pairs 0/1, 3/4, 5/6, 7/8 and 9/10;
// column 2 is the label text. The kind decides which pairs are drawn, each pair filling another
// field of the diagram.
void TQClass_DrawQDChart::IntDrawSeriesPoints(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                              TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChartSeries* Series = SeriesOf(*this);
    const TQClass_QDChart* Chart = QDChart();
    if (!Series || !Chart) return;
    const TCTO_DiagrammTyp Kind = Chart->GetChartType();
    for (int i = 0; i < Series->SerieCount(); ++i) {
        TQClass_QDChartSerie* Serie = Series->Serie(i);
        if (!Serie) continue;
        const TQClass_Table* Table = Serie->Pictures();
        const TQClass_DataSeqSymbol* Symbol = Serie->Symbol();
        const TQClass_QDChartLineConnection* Connection = Serie->QDChartLineConnection();
        // The line goes first so that the symbols cover it. An XY chart asks the serie's setting,
        // while a grain chart connects its rows in any case; a missing connection is caught in
        // IntDrawConnectPoints.
        if ((Kind == gdtXY && Connection && Connection->DrawConnection()) || Kind == gdtGrain)
            IntDrawConnectPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt, Table, 0, 1, Connection);
        IntDrawPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 0, 1, Symbol);
        if (Kind == gdtXY && Table && Table->RecordCount() > 0) {
            IntDrawLineSpecials(Serie->CalculatedLines(), ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt,
                                Serie->FullStatisticResults, Serie->RangeStatisticResults);
        }
        if (Kind == gdtPiper || Kind == gdtDurov) {
            IntDrawPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 3, 4, Symbol);
            IntDrawPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 5, 6, Symbol);
        } else if (Kind == gdtDurovN) {
            // Here 5/6 is drawn before 3/4, the reverse of the branch above, so a symbol from 3/4
            // covers one from 5/6 where they meet.
            IntDrawPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 5, 6, Symbol);
            IntDrawPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 3, 4, Symbol);
            // The pairs 9/10 and 7/8 belong to the squares right of and below the main one.
            // Without the extension those squares have no frame, and the symbols would stand in
            // empty space.
            if (ExtensionUsed(Chart)) {
                IntDrawPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 9, 10, Symbol);
                IntDrawPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 7, 8, Symbol);
            }
        }
    }
}

namespace {

// One symbol per row of the table into the rectangle centred on the row's point. The symbol is drawn from a copy:
// with ANoRotationScaling its rotation scaling is off for this drawing, and the serie's stored symbol stays as the
// user set it. AClip says whether a row is drawn.
template <class TClip>
void DrawSymbolRows(const TQClass_DrawQDChart& AChart, TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                    TWO_System* AChartWorld, const TQClass_Table* APictures, int AXIndex, int AYIndex,
                    const TQClass_DataSeqSymbol* ASymbol, bool ANoRotationScaling, TClip AClip) {
    // Everything that could stop the drawing is tested before the symbol is copied, so a serie
    // without a symbol or rows costs next to nothing.
    const TSGN_SgnReg* Registry = SignRegistry();
    const auto* Stored = ASymbol ? dynamic_cast<const TQClass_GraphicSymbol*>(ASymbol->Symbol()) : nullptr;
    if (!Registry || !Stored || !APictures || !AWorld || !AChartWorld || APictures->RecordCount() == 0) return;
    auto Symbol = CreateRuntime<TQClass_GraphicSymbol>();
    Symbol->AssignClass(Stored);
    if (TQClass_SingleSymbol* Defs = Symbol->SymbolDefs(); Defs && ANoRotationScaling)
        Defs->SetScaleRotatedSymbol(false);
    // With an export block the symbols go into the block and not to the device as well. The
    // stand-by object also serves when ADrawDC is null, since a reference needs something to refer
    // to.
    TQuarvoDC NoDevice(nullptr);
    TQuarvoDC& DC = ADrawDC && !AExpBlock ? *ADrawDC : NoDevice;
    const quint8 Layer = AChart.GetBasic()->Layer();
    // The size is in world units already and is not scaled with the chart, so symbols keep their
    // size when the chart square changes.
    const int XWide = ASymbol->XWide();
    const int YWide = ASymbol->YWide();
    // every row draws the same symbol: its working shapes are made once
    TSymbolShapes Shapes;
    for (int i = 0; i < APictures->RecordCount(); ++i) {
        double X = 0;
        double Y = 0;
        // Unreadable rows are dropped first, so AClip gets finite numbers to test.
        if (!ReadPoint(APictures->GetRecord(i), AXIndex, AYIndex, X, Y) || !AClip(X, Y)) continue;
        const int WX = AChartWorld->ConWX(X);
        const int WY = AChartWorld->ConWY(Y);
        // The point is the centre, the call takes the corner: WX = 300 with a width of 40 gives
        // 280 to 320. With an odd width such as 25 the halving drops the remainder, 12 units
        // before the point and 13 after it.
        Registry->DrawSymbolToWorld(DC, AExpBlock, *Symbol, *AWorld, Layer, WX - XWide / 2, WY - YWide / 2, XWide,
                                    YWide, &Shapes);
    }
}

} // namespace

// Draws one column pair with rotation scaling switched off. The clip rule depends on the kind and,
// in the extended Durov diagram, on the columns, which tell the field a point belongs to.
void TQClass_DrawQDChart::IntDrawPoints(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                        TWO_System* AChartWorld, const TQClass_Table* APictures, int AXIndex,
                                        int AYIndex, const TQClass_DataSeqSymbol* ASymbol) {
    const TCTO_DiagrammTyp Kind = ChartType();
    // These kinds keep all their points in one square. Piper and Durov kinds are missing on
    // purpose of the test: their fields lie partly outside 0 to 1, as a triangle left of the
    // square with negative X does.
    const bool UnitSquare =
        Kind == gdtXY || Kind == gdtTimeLine || Kind == gdtGrain || Kind == gdtSchoeller || Kind == gdtBoxplot;
    DrawSymbolRows(*this, ADrawDC, AExpBlock, AWorld, AChartWorld, APictures, AXIndex, AYIndex, ASymbol, true,
                   [&](double X, double Y) {
                       if (UnitSquare && !InUnitSquare(X, Y)) return false;
                       // Column 9 marks the square on the right, which spans X from 1 to 2: a
                       // point at 1.4 is drawn, one at 2.1 is skipped.
                       if (Kind == gdtDurovN && AXIndex == 9 && !(X >= 1 && X <= 2)) return false;
                       // Column 8 marks the square below, which spans Y from -1 to 0, both borders
                       // included.
                       if (Kind == gdtDurovN && AYIndex == 8 && !(Y >= -1 && Y <= 0)) return false;
                       return true;
                   });
}

// Takes columns 0 and 1, clips to the unit square whatever the kind of chart, and leaves the
// rotation scaling as the user set it, unlike IntDrawPoints.
void TQClass_DrawQDChart::IntDrawSymbols(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                         TWO_System* AChartWorld, const TQClass_Table* APictures,
                                         const TQClass_DataSeqSymbol* ASymbol) {
    DrawSymbolRows(*this, ADrawDC, AExpBlock, AWorld, AChartWorld, APictures, 0, 1, ASymbol, false, InUnitSquare);
}

// Collects the usable rows as knots in table order and draws them as one open line, with curve and
// line style taken from the connection. The rows are not sorted, so their order in the table
// decides the course of the line.
void TQClass_DrawQDChart::IntDrawConnectPoints(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                               TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                               const TQClass_Table* APictures, int AXIndex, int AYIndex,
                                               const TQClass_QDChartLineConnection* ALineConnection) {
    if (!APictures || !ALineConnection || !AWorld || !AChartWorld) return;
    const TCTO_DiagrammTyp Kind = ChartType();
    const bool UnitSquare = Kind == gdtXY || Kind == gdtTimeLine || Kind == gdtGrain || Kind == gdtSchoeller;
    auto Poly = CreateRuntime<TQClass_DrawPolyLine>();
    Poly->GetBasic()->SetLayer(GetBasic()->Layer());
    if (Poly->PolyCurve() && ALineConnection->PolyCurve()) Poly->PolyCurve()->AssignClass(ALineConnection->PolyCurve());
    TQClass_PolyPoints* Knots = Poly->PolyPoints();
    for (int i = 0; i < APictures->RecordCount(); ++i) {
        double X = 0;
        double Y = 0;
        // A skipped row leaves no gap: the line joins the neighbouring kept points.
        if (!ReadPoint(APictures->GetRecord(i), AXIndex, AYIndex, X, Y)) continue;
        if (UnitSquare && !InUnitSquare(X, Y)) continue;
        // No knot is a corner, so a smoothed connection runs through all of them without a break.
        Knots->AddSimplePoint(TPoint{AChartWorld->ConWX(X), AChartWorld->ConWY(Y)}, false);
    }
    // One point makes no line; the style is therefore set only after this test.
    if (Knots->Count() < 2) return;
    if (TQClass_Line* Outline = Poly->GetOutLine(); Outline && ALineConnection->Line())
        Outline->AssignClass(ALineConnection->Line());
    // Outline without fill, and forced open: rows that end where they began must not turn into a
    // closed shape.
    Poly->SimpleSignOutLineOut(ADrawDC, AExpBlock, AWorld, ADrawOpt,
                               {TQL_DrawFillOption::QLDT_OutLine, TQL_DrawFillOption::QLDT_ForceOpenPoly});
}

// Runs over the series a second time, after all their points are drawn. Series whose labels are
// switched off are passed over.
void TQClass_DrawQDChart::IntDrawSeriesLables(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                              TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChartSeries* Series = SeriesOf(*this);
    if (!Series) return;
    const TCTO_DiagrammTyp Kind = ChartType();
    for (int i = 0; i < Series->SerieCount(); ++i) {
        const TQClass_QDChartSerie* Serie = Series->Serie(i);
        const TQClass_QDChartPointLabel* Label = Serie ? Serie->PointLabel() : nullptr;
        if (!Label || !Label->DrawLabel()) continue;
        const TQClass_Table* Table = Serie->Pictures();
        const TQClass_DataSeqSymbol* Symbol = Serie->Symbol();
        // Column 2 is the text for every pair, so a row carries the same label in each field where
        // it has a point. The last argument makes the label leave room for the symbol.
        IntDrawPointLabels(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 0, 1, 2, Symbol, Label, ADrawOpt, true);
        if (Kind == gdtPiper || Kind == gdtDurov || Kind == gdtDurovN) {
            IntDrawPointLabels(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 3, 4, 2, Symbol, Label, ADrawOpt, true);
            IntDrawPointLabels(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 5, 6, 2, Symbol, Label, ADrawOpt, true);
        }
    }
}

// Places a label and its tick line at each usable row. The offsets DX1/DY1 are the tick's start,
// DX2/DY2 its end and TX/TY the text's place, all counted from the point in world units.
void TQClass_DrawQDChart::IntDrawPointLabels(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                             TWO_System* AChartWorld, const TQClass_Table* APictures, int AXIndex,
                                             int AYIndex, int ATextIndex, const TQClass_DataSeqSymbol* ASymbol,
                                             const TQClass_QDChartPointLabel* APointLabel,
                                             const TQL_DrawOptions& ADrawOpt, bool ADrawSymbol) {
    if (!APictures || !APointLabel || APictures->RecordCount() == 0) return;
    const TChartPainter P(*this, ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt);
    if (!AWorld || !AChartWorld) return;
    const TCTO_DiagrammTyp Kind = ChartType();
    const bool UnitSquare = Kind == gdtXY || Kind == gdtTimeLine || Kind == gdtGrain;
    std::unique_ptr<TQClass_DrawText> Text = P.NewText(APointLabel->Font());
    const TQClass_TickLine* Tick = APointLabel->TickLine();
    // Half the symbol's size lets the tick start outside the symbol. Without a symbol it is 0, and
    // the tick starts 5 units from the point.
    const int HalfX = ADrawSymbol && ASymbol ? ASymbol->XWide() / 2 : 0;
    const int HalfY = ADrawSymbol && ASymbol ? ASymbol->YWide() / 2 : 0;
    // The offsets are fixed at the first row with a text and kept for the whole call.
    bool Prepared = false;
    int DX1 = 0, DY1 = 0, DX2 = 0, DY2 = 0, TX = 0, TY = 0;
    quint16 Align = 8;
    for (int i = 0; i < APictures->RecordCount(); ++i) {
        const TQClass_Record* Record = APictures->GetRecord(i);
        double X = 0;
        double Y = 0;
        if (!ReadPoint(Record, AXIndex, AYIndex, X, Y)) continue;
        if (UnitSquare && !InUnitSquare(X, Y)) continue;
        const QString Label = Record->GetValue(ATextIndex);
        // Tested before the offsets are prepared, since an empty text has no height to take them
        // from.
        if (Label.isEmpty()) continue;
        const int WX = AChartWorld->ConWX(X);
        const int WY = AChartWorld->ConWY(Y);
        if (!Prepared) {
            Prepared = true;
            // Without a tick the length and the anchor are 0: the default case applies, start and
            // end fall together, and the text stands right there.
            const int Length = Tick ? Tick->TickLength() : 0;
            switch (Tick ? Tick->TickAnchor() : 0) {
            case 4: {
                // Level to the right. A symbol 40 wide and a tick of 30 give a line from 25 to 55
                // and the text at 60.
                DX1 = HalfX + 5, DY1 = 0;
                DX2 = DX1 + Length, DY2 = 0;
                // Half the height of the first label centres the text on the tick: a height of 24
                // gives 12. The absolute value makes this independent of the direction in which
                // the extent counts. Later labels reuse it, as they share the font.
                const TRect Extent = P.WorldText(*Text, WX, WY, Label, 8, true);
                TX = DX2 + 5, TY = std::abs(Extent.Bottom - Extent.Top) / 2;
                Align = 8;
                break;
            }
            case 8:
                // Diagonal, with X and Y both growing: a symbol of 40 by 40 and a tick of 30 give
                // a line from (25, 25) to (55, 55), where the text starts.
                DX1 = HalfX + 5, DY1 = HalfY + 5;
                DX2 = DX1 + Length, DY2 = DY1 + Length;
                TX = DX2, TY = DY2;
                Align = 0;
                break;
            default:
                // The same diagonal with Y counted the other way, from (25, -25) to (55, -55) for
                // the same sizes. It also serves for anchors without a case of their own.
                DX1 = HalfX + 5, DY1 = -(HalfY + 5);
                DX2 = DX1 + Length, DY2 = DY1 - Length;
                TX = DX2, TY = DY2;
                Align = 8;
                break;
            }
        }
        // The offsets are added to each row's own point, so all labels of a call stand in the same
        // place relative to their symbols.
        if (Tick) P.WorldLine(Tick->Line(), WX + DX1, WY + DY1, WX + DX2, WY + DY2);
        P.WorldText(*Text, WX + TX, WY + TY, Label, Align);
    }
}

} // namespace quarvo
