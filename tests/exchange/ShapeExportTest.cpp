// The shape-file export over the editor fixture's boreholes: an automation run writing the query layer without a
// dialog, read back by ogrinfo, and the line mode without cross-section graphics.
#include "exchange/publications/TQClass_PublicationMethodExportSHP.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "exchange/AGSSiteFixture.h"
#include "map/GisKernelFixture.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"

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
