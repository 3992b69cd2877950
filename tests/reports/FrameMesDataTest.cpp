// The measurement-data list through the object frame: a layout whose single-object frame shows the fixture borehole
// and a variable text of the object-manager query with a mean macro; the frame prepares its list's description,
// the text shows the mean, and clearing or refreshing the frame's data empties the list, so that the next
// calculation reads again. The element side's parameter names come from the same description.
#include "MesDataFixture.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/HalfScalePage.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_DrawVarText.h"
#include "elements/TQClass_ReportStatParams.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_ReportStat.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class FrameMesDataTest : public MesDataFixture {
protected:
    void SetUp() override {
        MesDataFixture::SetUp();
        if (SetUpStopped()) return;
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        Frame = AddTestChild<TQClass_SObjectFrame>(Layout->GraphicObjects());
        Frame->SetElementPosition(100, 100, 1800, 1000);
        Frame->GetBasic()->SetLayer(1);
        Text = AddTestChild<TQClass_DrawVarText>(Frame->GroupObjects());
        Text->SetElementPosition(300, 300, 0, 0);
        Text->GetBasic()->SetLayer(1);
        Text->GetTextParams()->SetText(QStringLiteral("Mean $LOC:READING@MEAN$"));
        Text->GetGraphicObjectLink()->SetQueryName(TQClass_GraphicObjectLink::ObjectManagerQuery);
    }
    void TearDown() override {
        Layout.reset();
        MesDataFixture::TearDown();
    }
    TQClass_MesdataInvidList* FrameList() const { return static_cast<TQClass_MesdataInvidList*>(Frame->GetDATA_MesData()); }
    QString Shown() {
        Text->CalcDraw();
        return Text->OutPutText;
    }

    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_SObjectFrame* Frame = nullptr;
    TQClass_DrawVarText* Text = nullptr;
};

TEST_P(FrameMesDataTest, AVariableTextShowsTheMeanOfTheFramesObject) {
    ASSERT_NE(FrameList(), nullptr);
    EXPECT_EQ(FrameList(), Frame->GetDATA_MesData());
    Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    ASSERT_NE(FrameList()->MesDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("LOC")), nullptr);
    EXPECT_EQ(Shown(), QStringLiteral("Mean 1.50"));
    const qsizetype reads = RegisterReads();
    EXPECT_EQ(Shown(), QStringLiteral("Mean 1.50"));
    EXPECT_EQ(RegisterReads(), reads);

    // a further record, seen once the frame's data are cleared (a new connection clears them first)
    Records(*Loc, {{LocInvid, 4, "L4", 3, "6"}});
    Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    EXPECT_EQ(Shown(), QStringLiteral("Mean 3.00"));
    EXPECT_EQ(RegisterReads(), reads + 1);

    // and once they are refreshed: a frame on a stored copy of its object keeps the object and reads the
    // measurement data again
    Records(*Loc, {{LocInvid, 5, "L5", 4, "7"}});
    Frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
    EXPECT_FALSE(FrameList()->Invids.empty());
    Frame->DATA_Refresh(false);
    EXPECT_EQ(Shown(), QStringLiteral("Mean 4.00"));
    EXPECT_EQ(RegisterReads(), reads + 2);
}

// The bounding box of the pixels that are not white; empty for a white picture.
QRect Inked(const QImage& AImage) {
    QRect box;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (AImage.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
}

TEST_P(FrameMesDataTest, TheTextDrawsAsTheSameTextAlone) {
    Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    ASSERT_EQ(Shown(), QStringLiteral("Mean 1.50"));
    const QImage page = DrawHalfScalePage(2100, 1485, {Layout->GraphicObjects()});

    auto alone = CreateRoot<TQClass_Graphic>();
    alone->SetIsLayout(true);
    alone->GraphicLayers()->Layers()->CreateVisTab();
    auto* text = AddTestChild<TQClass_DrawText>(alone->GraphicObjects());
    text->SetElementPosition(300, 300, 0, 0);
    text->GetBasic()->SetLayer(1);
    text->GetTextParams()->SetText(QStringLiteral("Mean 1.50"));
    text->CalcDraw();
    const QImage reference = DrawHalfScalePage(2100, 1485, {alone->GraphicObjects()});
    const QRect box = Inked(reference);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(page.copy(box), reference.copy(box));
}

TEST_P(FrameMesDataTest, ParameterNamesComeFromTheFramesDescription) {
    Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    EXPECT_EQ(Text->GetUIGraphicParamName(QStringLiteral("LOC:READING")),
              Text->DATA_GetMeasurementDescription()->COMPLEX_GetUIGraphicParamName(QStringLiteral("LOC:READING")));
    EXPECT_TRUE(Text->GetUIGraphicParamName(QStringLiteral("LOC:READING")).endsWith(QLatin1String("[LOC:READING]")));
    TStringList names;
    Text->GetDataTypeFieldNames(Loc, QString(), names, false);
    EXPECT_EQ(names.CommaText(), QStringLiteral("READING,REMARK,MEASURED"));
}

// A list comparison and a statistic below a graphic element take their automatic parameters from the element's
// measurement description and show the parameters by their display names.
TEST_P(FrameMesDataTest, ListComparisonAndStatisticBuildTheirParametersFromTheElement) {
    Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    TStringList fields;
    Text->GetDataTypeFieldNames(QStringLiteral("LOC"), QString(), fields);
    ASSERT_GT(fields.Count(), 0);
    QStringList expected;
    for (const QString& field : fields) expected << QStringLiteral("LOC:") + field;
    const TQClass_MeasurementDescription& description = *Text->DATA_GetMeasurementDescription();

    auto* comparison = AddTestChild<TQClass_ListComparison>(Text);
    comparison->GetBase()->SetDataType(QStringLiteral("LOC"));
    comparison->CheckAutoParams();
    const TQClass_ListComparisonManualParams& built = *comparison->Params();
    QStringList names;
    for (int i = 0; i < built.Count(); ++i) names << built.Param(i)->ParameterName();
    EXPECT_EQ(names, expected);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(built.Param(0)->GetUserClassName(), description.COMPLEX_GetUIGraphicParamName(names[0]));

    auto* statistic = AddTestChild<TQClass_ReportStat>(Text);
    statistic->SetDatType(QStringLiteral("LOC"));
    statistic->CheckAutoParams();
    names.clear();
    for (int i = 0; i < statistic->Params()->Count(); ++i) names << statistic->Params()->Param(i)->ParameterName();
    EXPECT_EQ(names, expected);
}

QUARVO_INSTANTIATE_DATABASES(FrameMesDataTest);

} // namespace
