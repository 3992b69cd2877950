// The data-sequence column beside the log of B1: loading the object's data sequences, the layout of the columns and
// its errors, the depth-axis ticks and their limit, the points of curves and bars clipped to a page, value texts, the
// draw order, and the drawn curve at the position of its value.
#include "logs/DataSeqColumnFixture.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectType.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/site/QuarvoDataSequenceFields.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoGrfExport.h"
#include "support/RecordingPaintDevice.h"
#include "tables/TQClass_QUnitSystem.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>

namespace quarvo::test {
namespace {

// A log of B1 whose heading is taller than that of the master log.
class TTallHeadingLog : public TFixedPictureLog {
    QUARVO_CLASS(TTallHeadingLog, TFixedPictureLog)
public:
    static constexpr int HeadingHigh = 600;
    int CalculateBasePY(TWO_System*) override { return HeadingHigh; }
};

QUARVO_CLASS_IMPL(TTallHeadingLog)

class DataSeqColumn : public ::testing::Test {
protected:
    TB1Fixture Fixture;
    bool Prepared = (AddDataSequenceStructures(Fixture.Definitions()), true);
    TB1DataSeqLayout Layout{Fixture};
    TQClass_DrawDataSequence& Column() const { return *Layout.Column; }

    void AddCone(int ACount = 200) {
        ASSERT_NE(AddDataSequence(Layout.Object(), QStringLiteral("Cone"), ConeValues(ACount)), nullptr);
    }
    QImage Draw(int APage) { return Layout.Base.DrawElement(Column(), APage); }
    // The lines that drawing page APage of the column records, with an export model as parent when one is given.
    QStringList RecordPage(int APage, TQ_Quarvo* AExport = nullptr) {
        Layout.Base.SetPage(APage);
        TRecordingPaintDevice device(2100, 2970);
        {
            QPainter painter(&device);
            TQuarvoDC dc(&painter);
            TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
            Column().IntDrawToDevice(&dc, AExport, &world, TB1Layout<TFixedPictureLog>::DefaultOptions());
        }
        return device.Lines();
    }
    // The texts of the recorded lines.
    static QStringList Texts(const QStringList& ALines) {
        QStringList texts;
        for (const QString& line : ALines) {
            if (!line.startsWith(QLatin1String("text "))) continue;
            const qsizetype open = line.indexOf(QLatin1Char('"'));
            texts << line.mid(open + 1, line.indexOf(QLatin1Char('"'), open + 1) - open - 1);
        }
        return texts;
    }
};

TEST_F(DataSeqColumn, LoadsTheObjectsDataSequenceAndBecomesCalculated) {
    AddCone();
    Layout.Base.Calculate();
    EXPECT_TRUE(Column().HasPict());
    EXPECT_EQ(Column().PictCount(), 200);
    EXPECT_DOUBLE_EQ(Column().GetMaxTiefe(), 10.0);
    EXPECT_TRUE(Column().CalcOK) << int(Column().CalcError);
    EXPECT_EQ(Column().INFO_GetDepthUnitSymbol(), QStringLiteral("m"));
    double from = 0;
    double to = 0;
    Column().GetDataSeqValueRange(from, to);
    EXPECT_NEAR(from, 1.0, 0.01);
    EXPECT_NEAR(to, 9.0, 0.01);
    ASSERT_NE(Column().LEGEND_GetItems(), nullptr);
    EXPECT_EQ(Column().LEGEND_GetItems()->Count(), 1);
}

TEST_F(DataSeqColumn, AValueAtDepthZeroIsLoadedJustBelowIt) {
    AddDataSequence(Layout.Object(), QStringLiteral("Cone"), {{0, QStringLiteral("3")}, {1, QStringLiteral("4")}});
    Layout.Base.Calculate();
    ASSERT_EQ(Column().PictCount(), 2);
    EXPECT_DOUBLE_EQ(Column().PictLG(0), 0.0001);
}

TEST_F(DataSeqColumn, StartOnDataSequenceFollowsTheLoadedDepthsOnlyWhenThereAreAny) {
    TQClass_ScaleParams& scale = Layout.Base.Scale();
    scale.SetStartOnDataSequence(true);
    scale.SetRangeFrom(0);
    scale.SetRangeTo(10);
    Column().CreateElementPictures();
    EXPECT_EQ(scale.RangeFrom(), 0);
    EXPECT_EQ(scale.RangeTo(), 10);
    AddDataSequence(Layout.Object(), QStringLiteral("Cone"), {{2, QStringLiteral("3")}, {6, QStringLiteral("4")}});
    Column().CreateElementPictures();
    EXPECT_EQ(scale.RangeFrom(), 2);
    EXPECT_EQ(scale.RangeTo(), 6);
    EXPECT_FALSE(scale.AutoRange());
}

// The second parameter of a full link is loaded with the settings of the link's parameter (here its formula), not
// with those of the series' own parameter.
TEST_F(DataSeqColumn, TheLinkedParameterIsLoadedWithTheLinksOwnSettings) {
    AddCone(20);
    AddDataSequence(Layout.Object(), QStringLiteral("Friction"), {{1, QStringLiteral("2")}, {2, QStringLiteral("3")}});
    TQClass_DataSeqLink& link = *Layout.First().Graphic()->Link();
    link.SetUseLink(true);
    link.ParamDef()->SetParamName(QStringLiteral("Friction"));
    link.ParamDef()->SetFormel(QStringLiteral("$PARAM$ * 2"));
    Layout.First().ParamDef()->SetFormel(QStringLiteral("$PARAM$ + 100"));
    Layout.Base.Calculate();
    ASSERT_FALSE(Layout.First().SeriesData()->ObjectData.empty());
    const TQClass_Table& linked = *Layout.First().SeriesData()->ObjectData.front()->LinkedData;
    ASSERT_EQ(linked.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(linked.GetRecord(0)->GetValue(1).toDouble(), 4);
    EXPECT_DOUBLE_EQ(linked.GetRecord(1)->GetValue(1).toDouble(), 6);
}

// A series with its own colour legend takes the colour of each picture from the legend sequence of its object.
TEST_F(DataSeqColumn, ASeriesLegendColoursThePicturesFromItsSequence) {
    AddCone(20);
    std::vector<std::pair<double, QString>> colours;
    for (const auto& [depth, value] : ConeValues(20)) colours.emplace_back(depth, QStringLiteral("255"));
    AddDataSequence(Layout.Object(), QStringLiteral("Colours"), colours);
    TQClass_DataSeqCurveLegend& legend = *Layout.First().Graphic()->Curve()->CurveLegend();
    legend.SetUseLegend(true);
    legend.SetColorLegendType(TColorLegendType::tclt_serie);
    legend.SetDataSequenceParam(QStringLiteral("Colours"));
    ASSERT_TRUE(Layout.First().UseSeriesLegend());
    Layout.Base.Calculate();
    const TSVO_DataSeqPics* pictures = Layout.First().SeriesData()->GetMasterSONPics();
    ASSERT_NE(pictures, nullptr);
    int coloured = 0;
    for (const TSVO_DataSeqPic* pic : *pictures) coloured += pic->PicColor == 255 ? 1 : 0;
    EXPECT_GE(coloured, 18) << pictures->Count();
}

TEST_F(DataSeqColumn, WithoutDataTheColumnReportsNoDataSequence) {
    Layout.Base.Calculate();
    EXPECT_FALSE(Column().CalcOK);
    TQL_ProblemInfo info;
    Column().GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1306);
}

TEST_F(DataSeqColumn, SeriesSideBySideGetTheirShareOfTheWidthOrErrorNine) {
    AddCone();
    AddDataSequence(Layout.Object(), QStringLiteral("Friction"), {{1, QStringLiteral("2")}, {2, QStringLiteral("3")}});
    Layout.AddBars(QStringLiteral("Friction"));
    Layout.AddBars(QStringLiteral("Missing"));
    TQClass_DataSeqSeriesOptions* options = Layout.Settings().DrawSeries()->SeriesOptions();
    Layout.Base.Calculate();
    const int sharedWide = Column().GetBasic()->XWide();
    options->SetArangeHorizontal(true);
    options->SetDrawEmptySeries(false);
    Layout.Base.Calculate();
    EXPECT_TRUE(Column().CalcOK) << int(Column().CalcError);
    EXPECT_EQ(Column().UsedArangedSeriesCount, 2);
    // two columns of XWide / 2 in the element's own width
    EXPECT_EQ(Column().GetBasic()->XWide(), sharedWide);

    options->SetAutoHorizontalWide(false);
    options->SetUserHorizontalWide(6000);
    Layout.Base.Calculate();
    EXPECT_FALSE(Column().CalcOK);
    EXPECT_EQ(Column().CalcError, TQClass_DrawDataSequence::CalcErrorWidth);
    TQL_ProblemInfo info;
    Column().GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1310);
    EXPECT_EQ(info.TheLoesung, 1311);
}

TEST_F(DataSeqColumn, DepthTicksFollowTheStepAndATinyStoredStepDrawsNone) {
    AddCone();
    TQClass_DepthAxisParams* axis = Layout.Settings().TiefenAchse()->Skala();
    struct TCase {
        double Step;
        bool UseAnzahlHaupt;
        int MinTicks;
        int MaxTicks;
    };
    for (const TCase& c :
         {TCase{1, false, 5, 7}, TCase{0, false, 0, 0}, TCase{0, true, 0, 0}, TCase{1e-12, false, 0, 0}}) {
        axis->SetStep(c.Step);
        axis->SetUseAnzahlHaupt(c.UseAnzahlHaupt);
        Layout.Base.Calculate();
        ASSERT_TRUE(Column().CalcOK);
        QElapsedTimer timer;
        timer.start();
        Draw(1);
        EXPECT_LT(timer.elapsed(), 5000) << c.Step;
        EXPECT_GE(Column().LastDepthTickCount, c.MinTicks) << c.Step;
        EXPECT_LE(Column().LastDepthTickCount, c.MaxTicks) << c.Step;
    }
}

TEST_F(DataSeqColumn, PeakValuesCloserThanTheirFontKeepTheFontHeightApart) {
    const double s = Layout.Base.Scale().GetGraphicOutScaleUCS(QStringLiteral("m"));
    // two values far right of the axis 0..1 whose points lie 3 device units apart
    AddDataSequence(Layout.Object(), QStringLiteral("Cone"),
                    {{1, QStringLiteral("0.5")},
                     {2, QStringLiteral("50")},
                     {2 + 3 * s, QStringLiteral("60")},
                     {4, QStringLiteral("0.5")}});
    TQClass_ValueAxisParams& axis = *Layout.Settings().ParameterAchse()->Skala();
    axis.SetUserRange(true);
    axis.SetUserVon(0);
    axis.SetUserBis(1);
    Layout.First().Graphic()->Ausreisser()->SetDrawValues(true);
    Layout.Base.Calculate();
    ASSERT_TRUE(Column().CalcOK) << int(Column().CalcError);
    Draw(1);
    const std::vector<int> markers = Column().LastPeakMarkers;
    ASSERT_EQ(markers.size(), 2u);
    // the second marker stands one peak-font height below the first
    TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
    int w = 0;
    int h = 0;
    GetTextExtend(*Layout.First().Graphic()->Ausreisser()->Schriftart(), &world, QStringLiteral("8"), w, h);
    EXPECT_GT(h, 3);
    EXPECT_NEAR(markers[1] - markers[0], h, 1);
}

// A peak label shows the point's own text; the mini table shows the formatted value only for points with a text, so
// the end point that a curve gets at the page end (it has none) shows nothing.
TEST_F(DataSeqColumn, PeakLabelsShowThePointsTextAndTheCurveEndAtThePageShowsNoValue) {
    AddDataSequence(Layout.Object(), QStringLiteral("Cone"),
                    {{1, QStringLiteral("2.26")},
                     {2, QStringLiteral("50.26")},
                     {4, QStringLiteral("3.26")},
                     {6, QStringLiteral("4.26")}});
    TQClass_ValueAxisParams& axis = *Layout.Settings().ParameterAchse()->Skala();
    axis.SetUserRange(true);
    axis.SetUserVon(0);
    axis.SetUserBis(10);
    TQClass_DataSeqGraphic& graphic = *Layout.First().Graphic();
    graphic.Ausreisser()->SetDrawValues(true);
    graphic.Tabelle()->SetDrawValues(true);
    graphic.Tabelle()->SetUseDecimals(true);
    graphic.Tabelle()->SetDecimals(1);
    Layout.Base.Calculate();
    ASSERT_TRUE(Column().CalcOK) << int(Column().CalcError);
    const QStringList texts = Texts(RecordPage(1));
    auto fixed = [](double AValue) { return FloatToStrFixedLocal(AValue, 1); };
    EXPECT_TRUE(texts.contains(QStringLiteral("50.26"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts.count(fixed(50.26)), 1) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(fixed(3.26)));
    // 3.76 at the page end (5 m), between 3.26 at 4 m and 4.26 at 6 m
    EXPECT_FALSE(texts.contains(fixed(3.76))) << texts.join(QLatin1Char('|')).toStdString();
}

// Each series drawn gets one export block named after it, also in the order that draws curves and bars in one pass
// and tables and symbols in another.
TEST_F(DataSeqColumn, EachDrawnSeriesGetsOneExportBlock) {
    AddCone();
    Layout.Base.Calculate();
    ASSERT_TRUE(Column().CalcOK) << int(Column().CalcError);
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    RecordPage(1, model.get());
    const QString name = Layout.First().GetUserClassName();
    std::function<int(const TQClass_GrfExpGroup&)> count = [&](const TQClass_GrfExpGroup& AGroup) {
        int found = 0;
        for (int i = 0; i < AGroup.Elements()->Count(); ++i)
            if (auto* block = dynamic_cast<TQClass_GrfExpGroup*>(AGroup.Elements()->At(i)))
                found += (block->GrfExpBaseInfo()->Name() == name ? 1 : 0) + count(*block);
        return found;
    };
    EXPECT_EQ(count(*model), 1);
}

// A turned caption font makes the caption band as high as the longest turned caption; in that band a caption aligned
// to the top starts at the band's top, one aligned to the bottom ends at its bottom.
TEST_F(DataSeqColumn, TurnedCaptionsGetABandAsHighAsTheTextAndKeepTheirAlignmentInIt) {
    AddCone();
    AddDataSequence(Layout.Object(), QStringLiteral("Friction"), {{1, QStringLiteral("2")}, {2, QStringLiteral("3")}});
    Layout.AddBars(QStringLiteral("Friction")).SetUserCaption(QStringLiteral("Sleeve friction fs [kPa]"));
    TQClass_DataSeqCaption* caption = Layout.Settings().Layout()->SeqCaption();
    caption->SetDrawCaption(true);
    TQClass_Font& font = *caption->Schriftart();
    font.SetFontAngle(900);
    TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
    int w = 0;
    int lineHigh = 0;
    GetTextExtend(font, &world, QStringLiteral("Wq"), w, lineHigh);
    int turnedWide = 0;
    int turnedHigh = 0;
    GetTextExtendAngle(font, &world, QStringLiteral("Sleeve friction fs [kPa]"), turnedWide, turnedHigh);
    ASSERT_GT(turnedHigh, 3 * lineHigh);
    Layout.Base.Calculate();
    ASSERT_TRUE(Column().CalcOK) << int(Column().CalcError);
    EXPECT_GE(Column().CaptionPlaceHigh, turnedHigh - 2);
    // the shared column writes the caption of its first series, "Cone", far shorter than the band
    auto coneLine = [&](quint16 AAlign) {
        font.SetTextAlign(AAlign);
        for (const QString& line : RecordPage(1))
            if (line.startsWith(QLatin1String("text ")) && line.contains(QLatin1String("\"Cone\""))) return line;
        return QString();
    };
    const QString top = coneLine(6);
    const QString bottom = coneLine(14);
    ASSERT_FALSE(top.isEmpty());
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_NE(top, bottom);
}

// The position point of the column is the begin point of its drawing area.
TEST_F(DataSeqColumn, ThePositionPointIsTheBeginOfTheDrawingArea) {
    AddCone();
    Layout.Base.Calculate();
    TQClass_GraphicPage* page = Column().GetGraphicPage();
    ASSERT_NE(page, nullptr);
    TQClass_GraphicBasic& basic = *Column().GetBasic();
    basic.SetBasePX(0);
    basic.SetBasePY(0);
    Column().SetPosPoint(0, 0, 0, 0);
    const int x = page->ObjPosPoint.ObjPointX1;
    const int y = page->ObjPosPoint.ObjPointY1;
    basic.SetBasePX(150);
    basic.SetBasePY(80);
    Column().SetPosPoint(0, 0, 0, 0);
    EXPECT_EQ(page->ObjPosPoint.ObjPointX1, x + 150);
    EXPECT_EQ(page->ObjPosPoint.ObjPointY1, y + 80);
    EXPECT_DOUBLE_EQ(page->ObjPosPoint.ObjPointWX1, page->GetWX(x + 150));
}

// A scale that moves its null base moves the column top by the largest base offset of the frame's logs and wells,
// not only by that of its master.
TEST_F(DataSeqColumn, AMovedNullBaseFollowsTheLargestBaseOffsetOfTheFrame) {
    AddCone();
    auto tall = CreateRuntime<TTallHeadingLog>(Layout.Base.Frame->GroupObjects());
    tall->SetElementPosition(100, TB1Fixture::LogYPos, 50, TB1Fixture::LogYWide);
    Layout.Base.Frame->GroupObjects()->Insert(std::move(tall));
    Layout.Base.Scale().SetMoveNullBase(true);
    TQClass_DataSeq& settings = Layout.Settings();
    settings.ParameterAchse()->Darstellung()->TopLeft()->AxisLine()->SetColor(0x00FE00);
    Layout.Base.Calculate();
    ASSERT_TRUE(Column().CalcOK) << int(Column().CalcError);
    ASSERT_LT(Layout.Base.Log->GetBasic()->BasePY(), TTallHeadingLog::HeadingHigh);
    const TQClass_GraphicBasic& basic = *Column().GetBasic();
    const int expected = basic.YPos() + basic.BasePY() + TTallHeadingLog::HeadingHigh;
    QStringList tops;
    for (const QString& line : RecordPage(1))
        if (line.startsWith(QLatin1String("line ")) && line.contains(QLatin1String("#00fe00"))) tops << line;
    ASSERT_FALSE(tops.isEmpty());
    // the top axis line at the moved top: "line x1,y x2,y ..."
    const QStringList parts = tops.back().split(QLatin1Char(' '));
    ASSERT_GE(parts.size(), 3);
    EXPECT_EQ(parts[1].section(QLatin1Char(','), 1).toInt(), expected) << tops.join(QLatin1Char('|')).toStdString();
}

// ---- points of one record ----

class DataSeqPoints : public DataSeqColumn {
protected:
    static constexpr TRect Rect{1000, 200, 1500, 2200};
    // A record of the first series with the values, its pictures built for the whole depth.
    TDataSequenceObjectData& Record(std::initializer_list<std::pair<double, const char*>> AValues) {
        TDataSequenceObjectData* data = Layout.First().SeriesData()->AddObjectData(QStringLiteral("B1"), 0);
        for (const auto& [depth, value] : AValues) {
            TQClass_Record* record = data->LoadedData->AppendRecord();
            record->SetValueReal(dslf_Depth, depth, 4);
            record->SetValue(dslf_Value, QLatin1String(value));
        }
        Layout.First().CalcSONPic(*data, 0, 0, true);
        Layout.First().SeriesData()->MinValue = 0;
        Layout.Settings().ParameterAchse()->SetUseMasterSkala(false);
        return *data;
    }
    // Points of page 5..10 m at 0.01 m and 0.1 value units per device unit.
    std::vector<TDataSeqPoint> Points(const TDataSequenceObjectData& ARecord, int AMode) {
        return Column().CollectPoints(Layout.First(), ARecord, AMode, Rect, 5, 10, 0.0025, 0.1, 1, 2);
    }
};

TEST_F(DataSeqPoints, ACurveStartsAndEndsAtThePageWithInterpolatedValues) {
    const auto points = Points(Record({{4, "2"}, {6, "4"}, {7, "5"}, {9, "3"}, {12, "6"}}), 0);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_TRUE(points.front().Start);
    EXPECT_EQ(points.front().Y, Rect.Top);
    EXPECT_EQ(points.front().X, Rect.Left + 30); // 3 at 5 m, between 2 at 4 m and 4 at 6 m
    EXPECT_EQ(points[1].Y, Rect.Top + 400);
    EXPECT_EQ(points[1].X, Rect.Left + 40);
    EXPECT_EQ(points.back().Y, Rect.Top + 2000);
    EXPECT_EQ(points.back().X, Rect.Left + 40); // 4 at 10 m, between 3 at 9 m and 6 at 12 m
}

// Every point carries the colour of its picture, which colours the legend bands of the curve.
TEST_F(DataSeqPoints, PointsCarryTheColourOfTheirPicture) {
    TDataSequenceObjectData& record = Record({{6, "2"}, {7, "3"}, {8, "5"}});
    for (int i = 0; i < record.SONPics.Count(); ++i) record.SONPics.At(i)->PicColor = 0x10 + i;
    std::vector<qint32> colors;
    for (const TDataSeqPoint& p : Points(record, 0)) colors.push_back(p.Color);
    EXPECT_EQ(colors, (std::vector<qint32>{0x10, 0x11, 0x12}));
}

TEST_F(DataSeqPoints, BarsDrawStepsAndAnInvalidValueBreaksTheLine) {
    const auto& record = Record({{6, "2"}, {7, ""}, {8, "5"}});
    const auto bars = Points(record, 1);
    std::vector<std::pair<int, int>> xy;
    for (const TDataSeqPoint& p : bars) xy.emplace_back(p.X - Rect.Left, p.Y - Rect.Top);
    // the start at the page top with the first value, then each value from the previous depth down to its own
    const std::vector<std::pair<int, int>> expected{{20, 0},  {20, 0},   {20, 400}, {0, 400},
                                                    {0, 800}, {50, 800}, {50, 1200}};
    EXPECT_EQ(xy, expected);
    EXPECT_TRUE(bars[4].Gap);
    const auto curve = Points(record, 0);
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_FALSE(curve[0].Gap);
    EXPECT_TRUE(curve[1].Gap);
}

TEST_F(DataSeqPoints, ValueTextsAreInterpretedAndZeroLiesLeftOfTheAxis) {
    TQClass_DataSeqTable* table = Layout.First().Graphic()->Tabelle();
    table->SetDrawValues(true);
    table->SetInterpretValues(true);
    table->SetUseNullValues(true);
    struct TCase {
        double Value;
        const char* Text;
        QString Expected;
    };
    for (const TCase& c :
         {TCase{-99, "-99", GetText(1303)}, TCase{-88, "-88", GetText(1302)}, TCase{0, "0", GetText(1301)},
          TCase{-0.5, "-0.5", QStringLiteral("<0.5")}, TCase{2, "", QString()}})
        EXPECT_EQ(TQClass_DrawDataSequence::FormatValueText(Layout.First(), c.Value, true, QLatin1String(c.Text)),
                  c.Expected)
            << c.Value;
    EXPECT_EQ(GetText(1303), QStringLiteral("n.f."));
    table->SetUseNullValues(false);
    EXPECT_EQ(TQClass_DrawDataSequence::FormatValueText(Layout.First(), 0, true, QStringLiteral("0")), QString());
    const TQClass_ValueAxisParams& axis = *Layout.First().ParamAxisSerie();
    EXPECT_EQ(TQClass_DrawDataSequence::ValueToX(Layout.First(), axis, 0, true, 1000, 0, 0.1, 1), 999);
    EXPECT_EQ(TQClass_DrawDataSequence::ValueToX(Layout.First(), axis, 1e300, true, 1000, 0, 1e-300, 1),
              TQClass_DrawDataSequence::MaxPointX);
}

TEST_F(DataSeqPoints, AValueBelowALogarithmicAxisLiesAtMinusOne) {
    TQClass_ValueAxisParams& axis = *Layout.First().ParamAxisSerie();
    axis.SetLogScale(true);
    EXPECT_EQ(TQClass_DrawDataSequence::ValueToX(Layout.First(), axis, 0.5, true, 1000, 1, 0.01, 1), -1);
    EXPECT_EQ(TQClass_DrawDataSequence::ValueToX(Layout.First(), axis, 10, true, 1000, 1, 0.01, 1), 1100);
}

// ---- the drawn page ----

TEST_F(DataSeqColumn, TheCurveIsDrawnAtTheXOfItsValue) {
    AddCone(2000);
    Layout.Base.Calculate();
    ASSERT_TRUE(Column().CalcOK) << int(Column().CalcError);
    const QImage page = Draw(1);
    // 2.5 m lies on page 1 (0 to 5 m); its value 5 + 4 sin 2.5
    TQClass_ScaleParams& scale = Layout.Base.Scale();
    const double s = scale.GetGraphicOutScaleUCS(QStringLiteral("m"));
    const TQClass_GraphicBasic& basic = *Column().GetBasic();
    const int top = basic.YPos() + basic.BasePY();
    const int y = top + int(std::lround(2.5 / s));
    const int left = basic.XPos() + basic.BasePX() + Column().WertWide;
    const int right = basic.XPos() + Column().InnerRight;
    TQClass_ValueAxisParams& axis = *Layout.Settings().ParameterAchse()->Skala();
    axis.CalcGraphicParams(Layout.Series().MinSonValue, Layout.Series().MaxSonValue);
    const double value = 5 + 4 * std::sin(2.5);
    const double fraction = axis.NormiereWert(Layout.Series().MaxSonValue - Layout.Series().MinSonValue,
                                              value - Layout.Series().MinSonValue);
    const int expectedX = left + int(std::lround(fraction * (right - left)));
    int found = -1;
    for (int x = left; x <= right; ++x)
        if (page.pixelColor(x, y) == QColor(0xFF, 0, 0)) {
            found = x;
            break;
        }
    ASSERT_GE(found, 0);
    EXPECT_NEAR(found, expectedX, 6);
}

// The legend of a series names its parameter: the data sequence by its name with the display name and unit of its
// data-sequence type, a layer field by its definition's long
// name, short name and unit; the measurement-parameter macros are found in any case, and a query series keeps its
// texts.
TEST_F(DataSeqColumn, LegendMacrosNameTheParameterOfTheFrameObject) {
    TQClass_DataSequenceTypesHolder* holder = Layout.Object().DATASEQ_TypesHolder();
    ASSERT_NE(holder, nullptr);
    auto* type = holder->DataSequenceTypesCPT()->AddClassToCollection<TQClass_DataSequenceType>();
    type->SetName(QStringLiteral("CPT"));
    type->SetDSTypeGUID(QStringLiteral("{G-CPT}"));
    type->FieldDef()->SetField_Unit(QStringLiteral("MPa"));
    auto* name = type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>();
    name->SetSNDName(QStringLiteral("Cone"));
    name->SetDisplayName(QStringLiteral("Cone resistance"));
    AddCone();
    // the register record names the type of the sequence
    TQClass_Table* reg = Layout.Object().TABLES_FindTableByType(dataseq::RegisterType);
    ASSERT_NE(reg, nullptr);
    DefinitionsBuilder::Field(reg->OwnTableStructure(), QStringLiteral("TYPEGUID"), "C", 40, 0);
    reg->GetRecord(0)->SetValue(QStringLiteral("TYPEGUID"), QStringLiteral("{G-CPT}"));
    ASSERT_EQ(Layout.Object().DATASEQ_GetTypeGUID(QStringLiteral("Cone")), QStringLiteral("{G-CPT}"));
    auto addMacro = [](TQClass_DataSeqSerie& ASerie, const QString& AText) {
        auto* macro = ASerie.LegendMacros()->AddClassToCollection<TQClass_LegendMacro>();
        macro->SetMacro(AText);
        return macro;
    };
    addMacro(Layout.First(), QStringLiteral("$%mesparamlong$: $%MesParamShort$ [$%MESPARAMUNIT$]"));
    Layout.Base.Calculate();
    ASSERT_EQ(Column().LEGEND_GetItems()->Count(), 1);
    EXPECT_EQ(Layout.First().LegendMacros()->GetMasterLegendText(), QStringLiteral("Cone: Cone resistance [MPa]"));
    EXPECT_EQ(Column().LEGEND_GetItems()->Item(0)->Text(), QStringLiteral("Cone: Cone resistance [MPa]"));
    EXPECT_EQ(Layout.First().ParamDef()->ParamUnit(), QStringLiteral("MPa"));
    EXPECT_EQ(Layout.First().LegendMacros()->GetLegendText(1), QStringLiteral("?"));
    // the name of a design profile is looked up without its prefix; a macro name is left alone
    Layout.First().ParamDef()->SetParamName(QStringLiteral("_DPLE:Cone"));
    Layout.First().ParamDef()->SetParamUnit(QString());
    Layout.First().PrepareParamDefUnit(QString(), &Layout.Object());
    EXPECT_EQ(Layout.First().ParamDef()->ParamUnit(), QStringLiteral("MPa"));
    Layout.First().ParamDef()->SetParamName(QStringLiteral("$SHORTNAME$"));
    Layout.First().ParamDef()->SetParamUnit(QStringLiteral("kept"));
    Layout.First().PrepareParamDefUnit(QString(), &Layout.Object());
    EXPECT_EQ(Layout.First().ParamDef()->ParamUnit(), QStringLiteral("kept"));

    Layout.Object().TakeOwnObjectTypeDefinitions();
    TQClass_FieldDef* petro = Layout.Object()
                                  .TABLES_FindDataStructure(QStringLiteral("LAYERS"))
                                  ->GetFieldDefs()
                                  ->FindFieldDef(QStringLiteral("PETRO"));
    petro->SetField_Long(QStringLiteral("Petrography"));
    petro->SetField_Unit(QStringLiteral("-"));
    TQClass_DataSeqSerie& layers = Layout.AddBars(DataSeqTagLayers + QStringLiteral("LAYERS:PETRO"));
    TQClass_LegendMacro* layerMacro =
        addMacro(layers, QStringLiteral("$%MESPARAMSHORT$: $%MESPARAMLONG$ [$%MESPARAMUNIT$]"));
    Column().ExpandLegendMacros(layers);
    EXPECT_EQ(layerMacro->LegendText, QStringLiteral("PETRO: Petrography [-]"));

    layers.ParamDef()->SetQueryName(QStringLiteral("Q1"));
    layerMacro->LegendText = QStringLiteral("kept");
    Column().ExpandLegendMacros(layers);
    EXPECT_EQ(layerMacro->LegendText, QStringLiteral("kept"));
}

// A legend macro without a translation of its own is translated in the interface language, not in the object's;
// the macro's own translation wins over both.
TEST_F(DataSeqColumn, LegendMacrosWithoutATranslationUseTheInterfaceLanguage) {
    if (!GlobalTranslationTypes) GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    if (!QuarvoUnitSystem) QuarvoUnitSystem = CreateRoot<TQClass_QUnitSystem>().release();
    auto* metre = QuarvoUnitSystem->UnitGroups()
                      ->AddClassToCollection<TQClass_QUnitSystem_UnitsGroup>()
                      ->Units()
                      ->AddClassToCollection<TQClass_QUnitSystem_Unit>();
    metre->SymbolLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("m"));
    metre->NameLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Meter"));
    metre->NameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("metre"));
    QuarvoUnitSystem->BuildSymbolDictionary();
    Layout.Object().TakeOwnObjectTypeDefinitions();
    TQClass_TableStructure* general = Layout.Object().TABLES_FindGenDataStructure();
    ASSERT_NE(general, nullptr);
    general->GetDescription()->SetTab_Language(5); // the object's data are entered by an English standard
    DefinitionsBuilder::Field(general, QStringLiteral("DIAMETER"), "C", 10, 0)->SetField_Unit(QStringLiteral("m"));
    CurrentUILanguage = TResourceLanguage::gstr_german;
    auto* macro = Layout.First().LegendMacros()->AddClassToCollection<TQClass_LegendMacro>();
    macro->SetMacro(QStringLiteral("$DIAMETER@~UL$"));
    Column().ExpandLegendMacros(Layout.First());
    EXPECT_EQ(macro->LegendText, QStringLiteral("Meter"));
    macro->SetTranslation(5);
    Column().ExpandLegendMacros(Layout.First());
    EXPECT_EQ(macro->LegendText, QStringLiteral("metre"));
    // an English interface reads by the translation type of English, not by the language's own number (2 is the
    // Dutch standard's type)
    metre->NameLocalizeStrings()->SetString(TResourceLanguage::gstr_dutch, QStringLiteral("meter (nl)"));
    general->GetDescription()->SetTab_Language(1);
    CurrentUILanguage = TResourceLanguage::gstr_english;
    macro->SetTranslation(0);
    Column().ExpandLegendMacros(Layout.First());
    EXPECT_EQ(macro->LegendText, QStringLiteral("metre"));
}

// The three orders of a column: by default the grid lies under the axis lines and the curve between the right and
// the top axis line; a grid in the foreground comes after the curve; the original order draws the whole frame first.
TEST_F(DataSeqColumn, TheColumnIsDrawnInTheOrderOfItsGridSetting) {
    AddCone();
    TQClass_DataSeq& settings = Layout.Settings();
    settings.Layout()->Gitter()->GridHor()->MainLine()->SetColor(0x01FF00);               // #00ff01
    settings.TiefenAchse()->Darstellung()->BottomRight()->AxisLine()->SetColor(0xFE0000); // #0000fe
    settings.ParameterAchse()->Darstellung()->TopLeft()->AxisLine()->SetColor(0x00FE00);  // #00fe00
    auto order = [&] {
        Layout.Base.Calculate();
        Layout.Base.SetPage(1);
        TRecordingPaintDevice device(2100, 2970);
        {
            QPainter painter(&device);
            TQuarvoDC dc(&painter);
            TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
            Column().DrawToDevice(&dc, nullptr, &world, TB1Layout<TFixedPictureLog>::DefaultOptions());
        }
        // the first line drawn in each colour, in drawing order
        QStringList firsts;
        for (const QString& line : device.Lines())
            for (const char* colour : {"#00ff01", "#0000fe", "#ff0000", "#00fe00"})
                if (line.contains(QLatin1String(colour)) && !firsts.contains(QLatin1String(colour)))
                    firsts << QLatin1String(colour);
        return firsts.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(order(), "#00ff01 #0000fe #ff0000 #00fe00");
    settings.Layout()->Gitter()->SetVordergrund(true);
    EXPECT_EQ(order(), "#ff0000 #0000fe #00ff01 #00fe00");
    settings.Layout()->Gitter()->SetVordergrund(false);
    settings.DrawSeries()->SeriesExtOptions()->SetOriginalDrawOrder(true);
    EXPECT_EQ(order(), "#0000fe #00ff01 #00fe00 #ff0000");
}

} // namespace
} // namespace quarvo::test
