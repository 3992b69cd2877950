// The pictures a mini layout makes for three boreholes of the demo project: a label layout of 4 by 1.2 cm (a yellow
// field with the object's name in a frame) rendered for each object at 96 DPI, white made transparent, with a
// blue outline, one below the other on a grey ground.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawVarText.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_TextOut.h"
#include "shell/TQuarvoOM.h"

#include <QPainter>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

// Builds the label layout in memory, saves it to a temporary file and hands that file's name to
// the mini layout, which renders one overlay per requested object. The overlays are then painted
// onto grey pictures and stacked. The saving has to come before ProcessOverlays, because the mini
// layout knows the label only by its file name.
QImage MiniLayoutPicturesScene(TShotSession& Session) {
    Session.MainWindow();
    // Both palettes are created only where none exists yet, so those made earlier in the session
    // stay in use.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    // The page counts in tenths of a millimetre: 400 by 120 is 4 by 1.2 cm. The object frame
    // further down starts at 150 and, with its width of 250, ends at the page's right edge.
    layout->SetNewPage(400, 120);
    layout->GraphicLayers()->Layers()->CreateVisTab();
    auto* field = test::AddTestChild<TQClass_DrawRectangle>(layout->GraphicObjects());
    field->SetElementPosition(TRect{10, 10, 140, 110});
    field->GetBasic()->SetLayer(1);
    test::SetFillAndOutline(*field->GetSignOutLine(), 0x00FFFF, 0x000000);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    frame->SetElementPosition(150, 0, 250, 120);
    auto* name = test::AddTestChild<TQClass_DrawVarText>(frame->GroupObjects());
    name->SetElementPosition(160, 35, 0, 0);
    name->GetBasic()->SetLayer(1);
    name->GetTextParams()->SetText(QStringLiteral("$LONGNAME$"));
    name->GetFont()->SetFontColor(0);
    name->GetFont()->SetFontSize(20);
    // The folder is deleted with this variable, so it has to live until the overlays are made.
    QTemporaryDir folder;
    if (!folder.isValid()) throw std::runtime_error("no temporary folder");
    const QString file = folder.filePath(QStringLiteral("Label.QLO"));
    layout->SaveToFile(file);

    auto mini = CreateRoot<TQClass_VYRA_MiniLayout>();
    mini->SetFileName(file);
    mini->SetDPI(96);
    mini->SetDrawOutLine(true);
    // Colour values carry blue in the high byte: 0xFF0000 is blue here, and 0x00FFFF for the field
    // above is yellow.
    mini->OutLine()->SetColor(0xFF0000);
    mini->OutLine()->SetWidth(1);
    std::vector<TVYRAOverlayRequest> objects;
    // The number is padded to four digits, so i = 1 gives DEMO010001BRG000.
    for (int i = 1; i <= 3; ++i) objects.push_back({QStringLiteral("DEMO01%1BRG000").arg(i, 4, 10, QLatin1Char('0'))});
    mini->ProcessOverlays(QStringLiteral("Demo"), objects, {}, {});
    if (mini->OverlayCount() != 3) throw std::runtime_error("the mini layout made no picture of a demo borehole");
    QList<QImage> pictures;
    for (int i = 0; i < mini->OverlayCount(); ++i) {
        // The 20 extra columns and 10 extra rows, with the drawing offset of 10 and 5, leave an
        // equal grey border left and right, and above and below. The grey also shows through
        // wherever the overlay is transparent.
        QImage picture(mini->ImageSizeX() + 20, mini->ImageSizeY() + 10, QImage::Format_RGB32);
        picture.fill(QColor(200, 200, 200));
        QPainter painter(&picture);
        painter.drawImage(10, 5, *mini->OverlayObject(i)->Image);
        pictures << picture;
    }
    return StackedPictures(pictures);
}

} // namespace quarvo::shots
