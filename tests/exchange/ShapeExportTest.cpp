// The shape-file export over the editor fixture's boreholes: an automation run writing the query layer without a
// dialog, read back by ogrinfo, with the projection of the objects' system, and the line mode without cross-section
// graphics.
#include "exchange/publications/TQClass_PublicationMethodExportSHP.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "exchange/AGSSiteFixture.h"
#include "map/GisKernelFixture.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ShapeExportTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        PlaceFixtureBoreholes(Database());
    }
    // The shape method of the node's method list, started with the automation text.
    TQClass_PublicationMethodExportSHP* Method(TQOM_Elementar& ANode, const QString& AAutomation) {
        Methods = CreateRoot<TQClass_PublicationMethods>();
        Methods->FAutomationParams = AAutomation;
        Methods->SetupMethods(&Database(), &ANode);
        for (int i = 0; i < Methods->Count(); ++i)
            if (auto* method = dynamic_cast<TQClass_PublicationMethodExportSHP*>(Methods->Method(i))) return method;
        return nullptr;
    }
    std::unique_ptr<TQClass_PublicationMethods> Methods;
    QTemporaryDir Out;
};

TEST_F(ShapeExportTest, AnAutomationRunWritesTheQueryLayerWithPlainFieldNames) {
    const QString file = Out.filePath(QStringLiteral("bh.shp"));
    TQClass_PublicationMethodExportSHP* method = Method(Query(), QStringLiteral("FileName=") + file);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->ProduceMode(), TProduceMode::prod_Points);
    EXPECT_TRUE(method->CloseMethodAfterExecute());
    method->Execute();
    EXPECT_FALSE(method->ExportOK()) << "without a layer nothing is written";
    method->CreateLayer(nullptr);
    ASSERT_NE(method->ResultLayer(), nullptr);
    method->Run();
    EXPECT_TRUE(method->ExportOK());
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    const QString info = gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), file});
    EXPECT_EQ(info.count(QStringLiteral("OGRFeature(")), 3) << info.toStdString();
    EXPECT_EQ(info.count(QStringLiteral("POINT (")), 3) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("LONGNAME (String) = BH 2"))) << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral(".LONGNAME"))) << info.toStdString();
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".fld")));
}

// The layer of the query is in the system of its objects when all have the same one: the shape file gets its
// projection file, which ogrinfo reads as that system; objects of two systems leave the system unknown.
TEST_F(ShapeExportTest, TheFileGetsTheProjectionOfItsObjectsSystem) {
    const struct {
        const char* SecondEPSG;
        const char* System;   // none: no projection file
    } cases[] = {{"31467", "DHDN / 3-degree Gauss-Kruger zone 3"}, {"25832", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SecondEPSG);
        auto writer = CreateRoot<TQClass_DBData_Object>();
        auto object = TQClass_QuarvoObject::Database_Create(&Database());
        writer->OBJECT_LoadData(Database(), *object, EditorProjectID, 2);
        object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QLatin1String(c.SecondEPSG), true);
        writer->OBJECT_SaveData(Database(), *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        Query().ExecutedObjectQuery(*Query().ObjectQueryNeeded());
        const QString file = Out.filePath(QStringLiteral("bh-%1.shp").arg(QLatin1String(c.SecondEPSG)));
        TQClass_PublicationMethodExportSHP* method = Method(Query(), QStringLiteral("FileName=") + file);
        ASSERT_NE(method, nullptr);
        method->CreateLayer(nullptr);
        method->Run();
        ASSERT_TRUE(method->ExportOK());
        const QString prj = file.chopped(4) + QStringLiteral(".prj");
        const QString info =
            gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), file});
        if (!c.System) {
            EXPECT_FALSE(QFile::exists(prj));
            EXPECT_FALSE(info.contains(QStringLiteral("PROJCRS"))) << info.toStdString();
            continue;
        }
        EXPECT_TRUE(QFile::exists(prj));
        EXPECT_TRUE(info.contains(QStringLiteral("PROJCRS[\"") + QLatin1String(c.System) + QLatin1Char('"'))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("ID[\"EPSG\",%1]]").arg(QLatin1String(c.SecondEPSG)))) << info.toStdString();
    }
}

TEST_F(ShapeExportTest, AQueryWhoseLayerFailsIsReportedAndLeavesNothingToExport) {
    // a template without the object id: the map drops the layer it could not build
    TQClass_QQSingleQuery& single = *Query().ObjectQueryNeeded()->FirstSingleQuery();
    single.SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    single.TemplateDef()->TemplateDestFields()->SetDestOIDField(QString());
    const QString file = Out.filePath(QStringLiteral("none.shp"));
    TQClass_PublicationMethodExportSHP* method = Method(Query(), QStringLiteral("FileName=") + file);
    ASSERT_NE(method, nullptr);
    QString protocol;
    const ScopedValue<TUIOnShowProtokoll> show(
        QuarvoUIBridge().UIOnShowProtokoll,
        [&](const TStringList& ALines, const QString&, const QString&) { protocol += ALines.Text(); });
    method->CreateLayer(nullptr);
    EXPECT_EQ(method->ResultLayer(), nullptr);
    EXPECT_TRUE(protocol.contains(GetTextFmt(4876, {Query().GetUserClassName()}))) << protocol.toStdString();
    method->Run();
    EXPECT_FALSE(method->ExportOK());
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ShapeExportTest, LinesWithoutCrossSectionGraphicsRaise8559AndLeaveNoLayer) {
    TQClass_PublicationMethodExportSHP* method = Method(Query(), QString());
    ASSERT_NE(method, nullptr);
    method->SetProduceMode(TProduceMode::prod_Lines);
    // ids that are no number are passed over; an id without a document gives none
    method->ADCIds()->Add(QStringLiteral("first"));
    method->ADCIds()->Add(QStringLiteral("4711"));
    try {
        method->CreateLayer(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetText(8559));
    }
    EXPECT_EQ(method->ResultLayer(), nullptr);
    method->Execute();
    EXPECT_FALSE(method->ExportOK());
}

} // namespace
} // namespace quarvo::test
