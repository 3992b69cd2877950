// The data-sequence column of B1 with measurement data and frame queries through a fake loader: which data types and
// parameters are loaded, the parameter a query profile is built for, the field names in the legend macros, the
// measurement parameters of the parameter lists; and the absolute depths of a column in a multi-object frame.
#include "logs/DataSeqColumnFixture.h"
#include "logs/FakeDataSeqLoader.h"

#include "base/QuarvoNumberTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_MObjectFrame.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_AngleParam.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "support/RecordingPaintDevice.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_TableDescription.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

// The texts of a tree in depth-first order.
QStringList TreeTexts(const TQClass_QuarvoTree& ATree) {
    QStringList texts;
    std::function<void(const TQClass_QuarvoTreeNode*)> walk = [&](const TQClass_QuarvoTreeNode* AFirst) {
        for (const TQClass_QuarvoTreeNode* node = AFirst; node; node = node->GetNextSibling()) {
            texts << node->Text();
            walk(node->GetFirstChild());
        }
    };
    walk(ATree.RootNode());
    return texts;
}

bool AnyContains(const QStringList& ATexts, const QString& APart) {
    return std::any_of(ATexts.begin(), ATexts.end(), [&](const QString& AText) { return AText.contains(APart); });
}

// The loader is made before the layout and freed after it: the frame's measurement list is its token.
class DataSeqMeasurement : public ::testing::Test {
protected:
    TFakeDataSeqLoader Loader;
    TB1Fixture Fixture;
    bool Prepared = (AddDataSequenceStructures(Fixture.Definitions()), true);
    TB1DataSeqLayout Layout{Fixture};

    DataSeqMeasurement() {
        // the cone data type (cone resistance and friction) and water chemistry; the samples of B1 are laboratory
        // samples, which carry the cone data
        Loader.DataType(QStringLiteral("CPT"), QStringLiteral("Cone"),
                        {{QStringLiteral("QC"), QStringLiteral("Cone resistance"), QStringLiteral("MPa")},
                         {QStringLiteral("FS"), QStringLiteral("Friction"), QStringLiteral("kPa")}});
        Loader.DataType(QStringLiteral("WAS"), QStringLiteral("Water"),
                        {{QStringLiteral("CA"), QStringLiteral("Calcium"), QStringLiteral("mg/l")}});
        Loader.InvType(QStringLiteral("LAB"), {QStringLiteral("CPT")});
        Layout.Object().TakeOwnObjectTypeDefinitions();
        const_cast<TQClass_TableStructure*>(Layout.Object().TABLES_FindDataStructure(9))
            ->GetDescription()
            ->SetTab_InvestigationType(QStringLiteral("LAB"));
    }
    TQClass_DrawDataSequence& Column() const { return *Layout.Column; }
    QStringList Tree(TQ_Quarvo* AEdited, int APropID = 1) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint;
        EXPECT_TRUE(Column().BuildParameterTree(AEdited, APropID, tree.get(), hint));
        return TreeTexts(*tree);
    }
};

// A measurement parameter is loaded by the data type and parameter its name denotes in the frame's description,
// with the data types of the table macro after its own; a name the description does not know loads nothing.
TEST_F(DataSeqMeasurement, AParameterLoadsItsDataTypeAndThoseOfTheTableMacro) {
    TQClass_DataSeqSerie& serie = Layout.First();
    serie.Graphic()->Tabelle()->SetOptionalMacro(QStringLiteral("$WAS:CA$ mg/l, $CPT:FS$"));
    serie.Graphic()->AngleParam()->SetTitle(DataSeqTagMESObject + QStringLiteral("CPT: Friction"));
    struct TCase {
        const char* Name;
        const char* Param;
    };
    for (const TCase& c : {TCase{"CPT:QC", "CPT:QC"}, TCase{"CPT: Cone resistance", "CPT:QC"}, TCase{"CPT:XX", ""},
                           TCase{"XYZ:QC", ""}}) {
        Loader.Loads.clear();
        Loader.MesSondis.clear();
        serie.ParamDef()->SetParamName(DataSeqTagMESObject + QLatin1String(c.Name));
        Column().CreateElementPictures();
        if (!*c.Param) {
            EXPECT_TRUE(Loader.Loads.empty()) << c.Name;
            EXPECT_TRUE(Loader.MesSondis.empty()) << c.Name;
            continue;
        }
        ASSERT_EQ(Loader.Loads.size(), 1u) << c.Name;
        EXPECT_EQ(Loader.Loads[0].Types, QStringList({"CPT", "WAS"})) << c.Name;
        EXPECT_EQ(Loader.Loads[0].Ids, QStringList({Layout.Object().INVID_GetLocationINVID()})) << c.Name;
        ASSERT_EQ(Loader.MesSondis.size(), 1u) << c.Name;
        EXPECT_EQ(Loader.MesSondis[0].Param, QLatin1String(c.Param)) << c.Name;
        EXPECT_EQ(Loader.MesSondis[0].Angle, QStringLiteral("CPT:FS")) << c.Name;
        EXPECT_EQ(Loader.MesSondis[0].Types, QStringList({"CPT", "WAS"})) << c.Name;
        EXPECT_EQ(Loader.MesSondis[0].Source, TSV_DataSequenceSource::dsqsource_MESObject) << c.Name;
    }
    // without a description of the frame no name is known
    Loader.WithDescription = false;
    Loader.Loads.clear();
    serie.ParamDef()->SetParamName(DataSeqTagMESObject + QStringLiteral("CPT:QC"));
    Column().CreateElementPictures();
    EXPECT_TRUE(Loader.Loads.empty());
}

// A query profile is built for the stored parameter name, not for its text translated for the object; the legend
// macros go with the series' own parameter only.
TEST_F(DataSeqMeasurement, AQueryProfileIsBuiltForTheStoredParameterName) {
    Layout.Base.Frame->GetDATA_FrameQueries()->AddSingleQuery()->SetQueryName(QStringLiteral("Q1"));
    TQClass_DataSeqSerie& serie = Layout.First();
    serie.ParamDef()->SetQueryName(QStringLiteral("-> Q1"));
    serie.ParamDef()->SetParamName(QStringLiteral("$SHORTNAME$"));
    ASSERT_EQ(serie.GetFinalFirstParamName(&Layout.Object()), QStringLiteral("B1"));
    TQClass_DataSeqLink& link = *serie.Graphic()->Link();
    link.SetUseLink(true);
    link.ParamDef()->SetQueryName(QStringLiteral("-> Q1"));
    link.ParamDef()->SetParamName(QStringLiteral("DEPTHW"));
    Column().CreateElementPictures();
    ASSERT_EQ(Loader.QuerySondis.size(), 2u);
    EXPECT_EQ(Loader.QuerySondis[0].Param, QStringLiteral("$SHORTNAME$"));
    EXPECT_TRUE(Loader.QuerySondis[0].WithLegend);
    EXPECT_EQ(Loader.QuerySondis[1].Param, QStringLiteral("DEPTHW"));
    EXPECT_FALSE(Loader.QuerySondis[1].WithLegend);
}

// The measurement-parameter macros of a legend name the measurement field: its long name, name and unit.
TEST_F(DataSeqMeasurement, LegendMacrosNameTheMeasurementField) {
    TQClass_DataSeqSerie& serie = Layout.First();
    auto* macro = serie.LegendMacros()->AddClassToCollection<TQClass_LegendMacro>();
    macro->SetMacro(QStringLiteral("$%MESPARAMLONG$ ($%MESPARAMSHORT$, $%MESPARAMUNIT$)"));
    for (const QString& tag : {DataSeqTagMESSamples, DataSeqTagMESFilters, DataSeqTagMESObject}) {
        serie.ParamDef()->SetParamName(tag + QStringLiteral("CPT: Friction"));
        macro->LegendText.clear();
        Column().ExpandLegendMacros(serie);
        EXPECT_EQ(macro->LegendText, QStringLiteral("Friction (FS, kPa)")) << tag.toStdString();
    }
}

// A series' parameter offers the measurement parameters of the object's inventory types with their tags, its angle
// those of its data type, a selector those of its data type; without a description none of them.
TEST_F(DataSeqMeasurement, TheParameterListsOfferTheMeasurementParameters) {
    TQClass_DataSeqSerie& serie = Layout.First();
    serie.ParamDef()->SetParamName(DataSeqTagMESSamples + QStringLiteral("CPT:QC"));
    const QStringList own = Tree(serie.ParamDef());
    EXPECT_TRUE(AnyContains(own, DataSeqTagMESSamples + QStringLiteral("CPT:QC"))) << own.join('|').toStdString();
    EXPECT_TRUE(AnyContains(Tree(serie.ParamDef(), 10), DataSeqTagMESSamples + QStringLiteral("CPT:FS")));
    // the filters and the location of B1 have no investigation type: no other tag, and no data type of another one
    EXPECT_FALSE(AnyContains(own, DataSeqTagMESFilters + QStringLiteral("CPT")));
    EXPECT_FALSE(AnyContains(own, QStringLiteral("WAS:CA")));

    const QStringList angle = Tree(serie.Graphic()->AngleParam());
    EXPECT_TRUE(AnyContains(angle, DataSeqTagMESSamples + QStringLiteral("CPT:FS"))) << angle.join('|').toStdString();

    auto* selector = serie.ParamDef()->PreSelection()->Selectors()->AddClassToCollection<TQClass_Selector>();
    selector->SetSelectionObject(QStringLiteral("WAS"));
    const QStringList selection = Tree(selector);
    EXPECT_TRUE(AnyContains(selection, QStringLiteral("CA"))) << selection.join('|').toStdString();

    Loader.WithDescription = false;
    EXPECT_FALSE(AnyContains(Tree(serie.ParamDef()), QStringLiteral("CPT:QC")));
    EXPECT_TRUE(Tree(serie.Graphic()->AngleParam()).isEmpty());
}

// The table macro offers the measurement parameters of the sample inventory type beside its fields; without a
// description the fields stay.
TEST_F(DataSeqMeasurement, TheTableMacroOffersTheMeasurementParametersOfTheSamples) {
    TQClass_DataSeqSerie& serie = Layout.First();
    serie.ParamDef()->SetParamName(DataSeqTagMESSamples + QStringLiteral("CPT:QC"));
    TQClass_DataSeqTable* table = serie.Graphic()->Tabelle();
    ASSERT_TRUE(table->OptionalMacroAllowed());
    const QStringList with = Tree(table);
    EXPECT_TRUE(AnyContains(with, QStringLiteral("SMPKIND"))) << with.join('|').toStdString();
    EXPECT_TRUE(AnyContains(with, QStringLiteral("CPT:QC"))) << with.join('|').toStdString();
    Loader.WithDescription = false;
    const QStringList without = Tree(table);
    EXPECT_TRUE(AnyContains(without, QStringLiteral("SMPKIND"))) << without.join('|').toStdString();
    EXPECT_FALSE(AnyContains(without, QStringLiteral("CPT:QC")));
}

// Absolute depths of a column in a multi-object frame count from the elevation of the object its series shows, not
// from that of the frame's first object.
TEST(DataSeqInAMultiObjectFrame, AbsoluteDepthsCountFromTheElevationOfTheSeriesObject) {
    TB1Fixture fixture;
    AddDataSequenceStructures(fixture.Definitions());
    if (!SignRegistry()) QuarvoSignRegistry = new TSGN_SgnReg;
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
    PlaceB1Frame(*frame);
    for (const auto& [number, elevation] : {std::pair{1, 50.0}, std::pair{2, 100.0}}) {
        std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewB1(true, number);
        object->TABLES_TableNeeded(QStringLiteral("GENMAIN"))
            ->GetRecord(0)
            ->SetValue(QStringLiteral("ZCOORDB"), QString::number(elevation, 'f', 2));
        if (number == 2) AddDataSequence(*object, QStringLiteral("Cone"), ConeValues());
        frame->FrameParams()->FrameElements()->Objects()->AddLocationObject(QStringLiteral("P00001"), number,
                                                                            QStringLiteral("B%1").arg(number));
        frame->QuarvoObjectsCache()->QuarvoObjects()->AddEntry(std::move(object));
    }
    ASSERT_EQ(frame->GetDATA_ObjectCount(), 2);
    ASSERT_NE(frame->DATA_GetObject(1), nullptr);
    ASSERT_DOUBLE_EQ(frame->DATA_GetObject(1)->Elevation(), 100);
    auto* column = frame->GroupObjects()->AddClassToCollection<TQClass_DrawDataSequence>();
    column->SetElementPosition(TB1DataSeqLayout::ColumnX, TB1Fixture::LogYPos, TB1DataSeqLayout::ColumnWide,
                               TB1Fixture::LogYWide);
    column->GetBasic()->SetLayer(1);
    TQClass_DataSeqSerie& serie = *column->Series()->Serie(0);
    serie.ParamDef()->SetParamName(QStringLiteral("Cone"));
    serie.ParamDef()->SetMFrameObjIndex(2);
    serie.Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
    column->SOParams()->TiefenAchse()->Skala()->SetStep(1);
    column->SOParams()->TiefenAchse()->Beschriftung()->SetAbsTiefe(true);
    column->SOParams()->TiefenAchse()->Beschriftung()->SetAnzKomma(1);
    {
        frame->CALC_CreateAllPictures();
        QImage canvas(8, 8, QImage::Format_RGB32);
        QPainter painter(&canvas);
        TQuarvoDC dc(&painter);
        frame->CalcDraw(&dc);
    }
    ASSERT_TRUE(column->HasPict());
    ASSERT_TRUE(column->CalcOK) << int(column->CalcError);
    layout->GraphicPage()->PageInformation.CurrentPage = 1;
    TRecordingPaintDevice device(2100, 2970);
    {
        QPainter painter(&device);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
        column->IntDrawToDevice(&dc, nullptr, &world, TB1Layout<TFixedPictureLog>::DefaultOptions());
    }
    const QString lines = device.Lines().join(QLatin1Char('\n'));
    // 1 m below the top of the page lies 1 m below the elevation 100 of B2
    EXPECT_TRUE(lines.contains(QLatin1Char('"') + FloatToStrFixedLocal(99, 1) + QLatin1Char('"')))
        << lines.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1Char('"') + FloatToStrFixedLocal(49, 1) + QLatin1Char('"')));
}

} // namespace
} // namespace quarvo::test
