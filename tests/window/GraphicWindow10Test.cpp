// The test window of the drawing primitives (command 177) started from the real main window: no node lists it, so
// it is started as the command message and "-em" start a command, at the selected node. It opens at a project node
// only; its area has the proportion of an upright A4 page with a world system of 2100 by 2970 units; its buttons draw
// a rectangle and a circle with the spin edit's line width, a chosen layout into the area, and an empty A4 page into
// a chosen EMF file that an independent reader converts.
#include "editors/EditorTestSupport.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "support/PdfTools.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TMethGraphicWindow10.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace quarvo::test {
namespace {

class GraphicWindow10Test : public EditorTest {
protected:
    // Starts command 177 at the node; AWork runs on the window while it is shown, and the window is then closed.
    // False when no window of the command was shown.
    bool RunAt(TQOM_Elementar& ANode, const std::function<void(TMethGraphicWindow10&)>& AWork) {
        bool Opened = false;
        ExecModalHandler = [&](QDialog& ADialog) {
            if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
                Files->selectFile(ChosenFile);
                return int(QDialog::Accepted);
            }
            auto* Form = dynamic_cast<TMethGraphicWindow10*>(&ADialog);
            if (!Form) {
                Shown << DialogText(ADialog);
                return int(mrCancel);
            }
            Opened = true;
            Form->show();
            QCoreApplication::processEvents();
            AWork(*Form);
            Form->hide();
            return int(mrCancel);
        };
        StartAt(ANode, TMethodIdent::CWT_GraphicWindow10);
        return Opened;
    }
    // The number of dark pixels of the canvas's row y from x0 to x1.
    static int DarkInRow(const QImage& ACanvas, int AY, int AX0, int AX1) {
        int Count = 0;
        for (int x = AX0; x <= AX1; ++x) Count += qGray(ACanvas.pixel(x, AY)) < 100 ? 1 : 0;
        return Count;
    }

    QString ChosenFile;
};

TEST_F(GraphicWindow10Test, AtAProjectItDrawsInTheProportionOfAnA4PageAndWritesAnEmptyMetafile) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    const QString Folder = FTempFolder.path();
    // a layout whose red rectangle covers the middle of its A4 page
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->SetIsLayout(true);
    Layout->SetNewPage(2100, 2970);
    Layout->GraphicLayers()->Layers()->CreateVisTab();
    auto* Rectangle = AddTestChild<TQClass_DrawRectangle>(Layout->GraphicObjects());
    Rectangle->SetElementPosition(TRect{700, 1000, 1400, 2000});
    Rectangle->GetBasic()->SetLayer(1);
    SetFillAndOutline(*Rectangle->GetSignOutLine(), 0x0000FF, 0x0000FF);
    const QString LayoutFile = Folder + QStringLiteral("/Red.QLO");
    Layout->SaveToFile(LayoutFile);

    const bool Opened = RunAt(Project(), [&](TMethGraphicWindow10& AForm) {
        EXPECT_EQ(AForm.windowTitle(), QStringLiteral("TestMethod Graphic"));
        EXPECT_EQ(AForm.LBRenderer->text(), QStringLiteral("GDI / GDI+ / Skia"));
        EXPECT_EQ(AForm.GetHelpID(), 2997);
        // the area and its world: 2100 by 2970 units, the origin at the lower left
        const QSize Area = AForm.PaintArea->size();
        ASSERT_GT(Area.width(), 100);
        EXPECT_EQ(Area.height(), std::lround(Area.width() * 2970.0 / 2100.0));
        ASSERT_EQ(AForm.Canvas().size(), Area);
        const TWO_System* World = AForm.World();
        ASSERT_NE(World, nullptr);
        EXPECT_EQ(World->ConWX(0), 0);
        EXPECT_EQ(World->ConWX(2100), Area.width());
        EXPECT_EQ(World->ConWY(0), Area.height());
        EXPECT_EQ(World->ConWY(2970), 0);

        // the rectangle's left side at x 200 and the circle's right side at x 1850, on the page's middle row
        const int Row = World->ConWY(1485);
        const int Left = World->ConWX(200);
        const int Right = World->ConWX(1850);
        const QImage Empty = AForm.Canvas();
        EXPECT_EQ(DarkInRow(Empty, Row, 0, Area.width() - 1), 0);
        AForm.EdLineWidth->SetValue(10);
        AForm.BtnRectangle->click();
        const int Thin = DarkInRow(AForm.Canvas(), Row, Left - 20, Left + 20);
        EXPECT_GE(Thin, 1);
        EXPECT_EQ(DarkInRow(AForm.Canvas(), Row, Left + 30, Right - 30), 0) << "the inside stays empty";
        AForm.EdLineWidth->SetValue(60);
        AForm.BtnCircle->click();
        const int Thick = DarkInRow(AForm.Canvas(), Row, Right - 20, Right + 20);
        // 6 mm of the page's 210 across the area
        EXPECT_NEAR(Thick, Area.width() * 60.0 / 2100.0, 2.0);
        EXPECT_GT(Thick, Thin);

        // a layout chosen in the open dialog replaces the drawing, its page fitted into the area
        ChosenFile = LayoutFile;
        AForm.BtnGraphic->click();
        const QColor Middle = AForm.Canvas().pixelColor(World->ConWX(1050), World->ConWY(1485));
        EXPECT_GT(Middle.red(), 200);
        EXPECT_LT(Middle.green(), 60);
        EXPECT_EQ(AForm.Canvas().pixelColor(World->ConWX(300), World->ConWY(2700)), QColor(Qt::white));
        EXPECT_EQ(DarkInRow(AForm.Canvas(), Row, Left - 20, Left + 20), 0) << "the rectangle went";

        // an empty A4 page into the EMF file chosen in the save dialog
        ChosenFile = Folder + QStringLiteral("/Empty.emf");
        AForm.BtnMetafile->click();
    });
    ASSERT_TRUE(Opened) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();

    QFile Emf(Folder + QStringLiteral("/Empty.emf"));
    ASSERT_TRUE(Emf.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Emf.readAll();
    ASSERT_GE(Bytes.size(), 108);
    const auto U32 = [&](int AOffset) { return qFromLittleEndian<quint32>(Bytes.constData() + AOffset); };
    EXPECT_EQ(U32(0), 1u) << "the header record";
    EXPECT_EQ(Bytes.mid(40, 4), QByteArray(" EMF"));
    // the frame in hundredths of a millimetre: the A4 page
    EXPECT_NEAR(double(qint32(U32(32))), 21000, 100);
    EXPECT_NEAR(double(qint32(U32(36))), 29700, 100);
    EXPECT_EQ(U32(Bytes.size() - 20), 14u) << "the end-of-file record closes the file";
    // an independent reader converts it
    const QString Svg = Folder + QStringLiteral("/Empty.svg");
    const TToolRun Convert = RunPdfTool(QStringLiteral("emf2svg-conv"), {"-i", Emf.fileName(), "-o", Svg});
    EXPECT_EQ(Convert.ExitCode, 0) << Convert.Output.toStdString();
}

TEST_F(GraphicWindow10Test, AnyOtherNodeOpensNoWindow) {
    EXPECT_FALSE(RunAt(Borehole(1), [](TMethGraphicWindow10&) {}));
    EXPECT_FALSE(RunAt(Site(), [](TMethGraphicWindow10&) {}));
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace quarvo::test
