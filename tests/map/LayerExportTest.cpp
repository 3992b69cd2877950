// The layer export: the preview layer that holds what is written (set, geometry type, target system), the files of
// each format read back by ogrinfo and their coordinates checked against cs2cs, the export dialog's controls, its
// preview built off the user-interface thread with stale results dropped, and a failing export that leaves the
// existing target as it was.
#include "map/GisKernelFixture.h"
#include "map/LayerExportSupport.h"

#include "base/QuarvoTexts.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/export/DLG_VYRA_ExportManager.h"
#include "map/ui/export/VYRA_LayerExport.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

namespace quarvo::test {
namespace {

// The number ogrinfo reports for the file's first layer; -1 when it reports none.
int OgrFeatureCount(const QString& AFileName) {
    const QString info =
        gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-so"), AFileName});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The easting and northing in EPSG 31467 as longitude and latitude in EPSG 4326, by cs2cs.
QPointF Cs2csToWgs84(double AEasting, double ANorthing) {
    QProcess process;
    process.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.12f"), QStringLiteral("EPSG:31467"),
                                            QStringLiteral("EPSG:4326")});
    // both systems in their own axis order: northing before easting, latitude before longitude
    process.write(QByteArray::number(ANorthing, 'f', 3) + ' ' + QByteArray::number(AEasting, 'f', 3) + '\n');
    process.closeWriteChannel();
    process.waitForFinished(30000);
    const QStringList parts = QString::fromUtf8(process.readAllStandardOutput())
                                  .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (parts.size() < 2) return {qQNaN(), qQNaN()};
    return {parts[1].toDouble(), parts[0].toDouble()};
}

TLayerExportOptions ExportOptions(int AEPSG, const QString& AScope = {},
                                  TGIS_ShapeType AShapeType = TGIS_ShapeType::Unknown,
                                  const TGIS_Extent& AExtent = GisWholeWorldExtent) {
    TLayerExportOptions options;
    options.EPSG = AEPSG;
    options.Scope = AScope;
    options.ShapeType = AShapeType;
    options.Extent = AExtent;
    return options;
}

bool WaitUntil(const std::function<bool()>& ACondition) {
    QElapsedTimer timer;
    timer.start();
    while (!ACondition()) {
        if (timer.elapsed() > 60000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

class LayerExportTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Source = ThreeShapeLayer();
        // the map shows the layer in another system than its own
        MapViewer.SetSize(QSize(400, 300));
        MapViewer.SetEPSG(4326);
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        QThreadPool::globalInstance()->waitForDone();
        QuarvoTest::TearDown();
    }
    QString Path(const QString& AName) const { return Folder.filePath(AName); }
    // The dialog on the source and the map viewer, started at the code and the file, its preview handed over.
    std::unique_ptr<TDlgVYRAExportManager> Dialog(int AEPSG, const QString& AFileName) {
        auto dialog = std::make_unique<TDlgVYRAExportManager>();
        dialog->SetVectorSource(Source.get(), &MapViewer);
        dialog->Setup(AEPSG, AFileName);
        EXPECT_TRUE(WaitUntil([&] { return dialog->PreviewLayer() != nullptr; }));
        return dialog;
    }
    // Clicks the option and waits for the new preview.
    static void Choose(TDlgVYRAExportManager& ADialog, QAbstractButton* AButton) {
        AButton->click();
        EXPECT_TRUE(WaitUntil([&] { return ADialog.PreviewLayer() != nullptr; }));
    }

    QTemporaryDir Folder;
    std::unique_ptr<TGIS_LayerVector> Source;
    IGIS_Viewer MapViewer;
};

TEST_F(LayerExportTest, AShapeFileOfArcsHoldsTheOneLineInTheTargetSystemAsCs2csGivesIt) {
    const QString file = Path(QStringLiteral("lines.shp"));
    auto dialog = Dialog(4326, file);
    EXPECT_FALSE(dialog->Group_GeometrieType->isHidden());
    EXPECT_TRUE(dialog->RB_Points->isChecked());
    Choose(*dialog, dialog->RB_Arcs);
    ASSERT_EQ(dialog->PreviewLayer()->ShapeCount(), 1);

    QStringList messages;
    ExecModalHandler = [&](QDialog& D) {
        messages << DialogText(D);
        return int(mrOk);
    };
    ASSERT_TRUE(dialog->TBtn_Save->isEnabled());
    dialog->TBtn_Save->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(GetText(1043))) << messages[0].toStdString();

    const QString info = gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), file});
    EXPECT_TRUE(info.contains(QStringLiteral("Feature Count: 1"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Geometry: Line String"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("ID[\"EPSG\",4326]"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("NAME (String) = ditch"))) << info.toStdString();
    const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("LINESTRING \\(([^)]*)\\)")).match(info);
    ASSERT_TRUE(line.hasMatch()) << info.toStdString();
    const QStringList points = line.captured(1).split(QLatin1Char(','));
    const QPointF source[] = {{3500000, 5500000}, {3501000, 5500500}, {3502000, 5500200}};
    ASSERT_EQ(points.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QStringList xy = points[i].trimmed().split(QLatin1Char(' '));
        const QPointF expected = Cs2csToWgs84(source[i].x(), source[i].y());
        EXPECT_NEAR(xy[0].toDouble(), expected.x(), 1e-8);
        EXPECT_NEAR(xy[1].toDouble(), expected.y(), 1e-8);
    }
}

TEST_F(LayerExportTest, EachFormatWritesTheThreeShapes) {
    const auto preview = BuildLayerExportPreview(*Source, ExportOptions(4326));
    ASSERT_EQ(preview->ShapeCount(), 3);
    for (const char* name : {"sites.gml", "sites.MIF", "sites.kml", "sites.json", "sites.dxf", "sites.shp"}) {
        SCOPED_TRACE(name);
        const QString file = Path(QString::fromLatin1(name));
        if (QString::fromLatin1(name).endsWith(QLatin1String(".shp"))) {
            // a shape file holds one geometry type: every other format takes all three
            EXPECT_ANY_THROW(ExportLayerToFile(*preview, file, 4326));
            continue;
        }
        ExportLayerToFile(*preview, file, 4326);
        EXPECT_EQ(OgrFeatureCount(file), 3);
    }
    // no temporary folder stays behind
    EXPECT_TRUE(
        QDir(Folder.path()).entryList({QStringLiteral(".export-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    EXPECT_ANY_THROW(ExportLayerToFile(*preview, Path(QStringLiteral("sites.xyz")), 4326));
}

TEST_F(LayerExportTest, ThePreviewTakesTheChosenSetAndGeometryType) {
    struct TCase {
        const char* Name;
        TLayerExportOptions Options;
        int Count;
    };
    const TCase cases[] = {
        {"all", ExportOptions(31467), 3},
        {"nothing selected", ExportOptions(31467, QString::fromLatin1(GisSelectedScope)), 0},
        {"points", ExportOptions(31467, {}, TGIS_ShapeType::Point), 1},
        {"arcs", ExportOptions(31467, {}, TGIS_ShapeType::Arc), 1},
        {"polygons", ExportOptions(31467, {}, TGIS_ShapeType::Polygon), 1},
        {"extent of the pit", ExportOptions(31467, {}, {}, {3502900, 5502900, 3505000, 5505000}), 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BuildLayerExportPreview(*Source, c.Options)->ShapeCount(), c.Count);
    }
    // a selected shape is taken, its values with it
    Source->GetShape(2)->SetIsSelected(true);
    const auto selected = BuildLayerExportPreview(*Source, ExportOptions(31467, QString::fromLatin1(GisSelectedScope)));
    ASSERT_EQ(selected->ShapeCount(), 1);
    EXPECT_EQ(selected->GetShape(1)->GetField(QStringLiteral("NAME")).toString(), QStringLiteral("ditch"));
}

TEST_F(LayerExportTest, SelectedWithNothingSelectedWritesAnEmptyLayer) {
    const QString file = Path(QStringLiteral("none.json"));
    auto dialog = Dialog(31467, file);
    Choose(*dialog, dialog->RB_Selected);
    EXPECT_EQ(dialog->PreviewLayer()->ShapeCount(), 0);
    ExecModalHandler = [](QDialog&) { return int(mrOk); };
    dialog->TBtn_SaveClick();
    EXPECT_EQ(OgrFeatureCount(file), 0);
}

TEST_F(LayerExportTest, TheMapViewIsConvertedIntoTheLayersSystem) {
    // the map in WGS 84 shows the surroundings of the well only (about 3 km around it)
    const QPointF well = Cs2csToWgs84(3500100, 5500100);
    MapViewer.SetVisibleExtent({well.x() - 0.02, well.y() - 0.02, well.x() + 0.02, well.y() + 0.02});
    auto dialog = Dialog(4326, Path(QStringLiteral("view.json")));
    Choose(*dialog, dialog->RB_VisibleExtent);
    // the well and the ditch that starts beside it; not the pit 4 km away
    TGIS_LayerVector* preview = dialog->PreviewLayer();
    ASSERT_EQ(preview->ShapeCount(), 2);
    EXPECT_EQ(preview->EPSG(), 4326);
    EXPECT_EQ(preview->GetShape(1)->GetField(QStringLiteral("NAME")).toString(), QStringLiteral("well"));
}

TEST_F(LayerExportTest, AFailingExportLeavesTheExistingTargetAsItWas) {
    const QString file = Path(QStringLiteral("target.json"));
    ASSERT_TRUE(gisfixture::WriteText(file, "{\"old\": true}"));
    // a layer whose second point has no place in Web Mercator: the writer fails after the first
    TGIS_LayerVector layer;
    layer.SetEPSG(4326);
    layer.AddShape(GisGeometryFromWKT(QStringLiteral("POINT (8 50)")));
    layer.AddShape(GisGeometryFromWKT(QStringLiteral("POINT (8 95)")));
    EXPECT_ANY_THROW(ExportLayerToFile(layer, file, 3857));
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("{\"old\": true}"));
    read.close();
    EXPECT_TRUE(
        QDir(Folder.path()).entryList({QStringLiteral(".export-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());

    // a sound export replaces it
    layer.DeleteShape(2);
    ExportLayerToFile(layer, file, 3857);
    EXPECT_EQ(OgrFeatureCount(file), 1);
}

TEST_F(LayerExportTest, AWriterErrorReachesTheErrorDialogWithoutTheSuccessMessage) {
    auto dialog = Dialog(31467, Path(QStringLiteral("sites.xyz")));
    QStringList messages;
    ExecModalHandler = [&](QDialog& D) {
        messages << DialogText(D);
        return int(mrOk);
    };
    dialog->TBtn_Save->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages[0].contains(GetText(1043))) << messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("sites.xyz"))));
}

TEST_F(LayerExportTest, SaveIsEnabledOnlyForANameInAnExistingFolder) {
    auto dialog = Dialog(31467, QString());
    struct TCase {
        QString Name;
        bool Enabled;
        bool Shape;
    };
    const TCase cases[] = {
        {QString(), false, false},
        {Path(QStringLiteral("missing/sites.gml")), false, false},
        {Folder.path() + QLatin1Char('/'), false, false},
        {QStringLiteral("sites.gml"), false, false},
        {Path(QStringLiteral("sites.gml")), true, false},
        {Path(QStringLiteral("SITES.SHP")), true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        dialog->BtnEdit_SaveFileName->setText(c.Name);
        EXPECT_EQ(dialog->TBtn_Save->isEnabled(), c.Enabled);
        EXPECT_EQ(!dialog->Group_GeometrieType->isHidden(), c.Shape);
    }
}

TEST_F(LayerExportTest, ThePreviewIsHandedOverQueuedAndAnOlderResultIsDropped) {
    auto dialog = std::make_unique<TDlgVYRAExportManager>();
    dialog->SetVectorSource(Source.get(), &MapViewer);
    Source->GetShape(3)->SetIsSelected(true);
    dialog->Setup(31467, Path(QStringLiteral("sites.json")));
    // the first task's result arrives through the event loop only: Save before it exists writes nothing
    EXPECT_THROW(dialog->TBtn_SaveClick(), EArgumentOutOfRangeException);
    EXPECT_EQ(dialog->PreviewLayer(), nullptr);
    // a second rebuild before the first result arrived: only its own result is shown
    dialog->RB_Selected->click();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_NE(dialog->PreviewLayer(), nullptr);
    EXPECT_EQ(dialog->RebuildNumber(), 2);
    EXPECT_EQ(dialog->PreviewLayer()->ShapeCount(), 1);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("sites.json"))));

    // a dialog that goes while its task runs receives nothing
    dialog->RB_All->click();
    dialog.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

TEST_F(LayerExportTest, ANonNumericCodeStopsThePreview) {
    auto dialog = Dialog(31467, QString());
    const int before = dialog->RebuildNumber();
    dialog->BtnEdit_EPSG->setText(QStringLiteral("EPSG"));
    EXPECT_THROW(dialog->RebuildPreview(), EConvertError);
    EXPECT_EQ(dialog->RebuildNumber(), before);
    // cancelling the coordinate-system dialog rebuilds with the code as it is
    dialog->BtnEdit_EPSG->setText(QStringLiteral("4326"));
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    dialog->BtnEdit_EPSGButtonClick();
    EXPECT_EQ(dialog->RebuildNumber(), before + 1);
    EXPECT_EQ(dialog->BtnEdit_EPSG->text(), QStringLiteral("4326"));
}

TEST_F(LayerExportTest, ThePreviewDrawsWhatIsWritten) {
    auto dialog = Dialog(31467, QString());
    dialog->show();
    QCoreApplication::processEvents();
    auto* preview = dialog->findChild<TQuarvo_GisViewerWnd*>(QStringLiteral("FGIS"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Mode(), TGIS_ViewerMode::Zoom);
    ASSERT_GT(preview->width(), 100);
    // the preview shows the whole layer: the inside of the pit and an empty corner of the view differ
    const QImage picture = preview->grab().toImage();
    const QPointF inside = preview->Viewer()->MapToScreen(QPointF(3503800, 5503200));
    const QColor background = picture.pixelColor(picture.width() - 3, 2);
    const QColor fill = picture.pixelColor(inside.toPoint());
    EXPECT_NE(fill, background) << fill.name().toStdString();
}

TEST_F(LayerExportTest, TheHelpViewShowsTheSampleInPlaceOfTheMap) {
    auto dialog = Dialog(31467, QString());
    dialog->SetHelpCtrlClassMode();
    EXPECT_TRUE(dialog->BtnEdit_SaveFileName->text().endsWith(QStringLiteral("boreholes.gml")));
    EXPECT_EQ(dialog->BtnEdit_EPSG->text(), QStringLiteral("4326"));
    EXPECT_EQ(dialog->PreviewLayer(), nullptr);
    EXPECT_NE(dialog->findChild<TQuarvoImage*>(QStringLiteral("IMG_HelpSample")), nullptr);
    // Save does nothing without a preview viewer
    dialog->TBtn_SaveClick();
    // the first circle is centred at (0.2, 0.3) of the picture with a radius of 6
    const QImage sample = LayerExportHelpPicture(QSize(200, 100));
    const QColor edge = sample.pixelColor(46, 30);
    EXPECT_GT(edge.red(), 200);
    EXPECT_LT(edge.green(), 120);
    EXPECT_EQ(sample.pixelColor(40, 30), QColor(Qt::white));
}

} // namespace
} // namespace quarvo::test
