// The print preview with the two pages of the B1 log layout as the drawing surface delivers them, after its first
// idle pass, and the PNG export of its first page; the question before a print run of several paper formats; the
// editor of the user's PDF settings.
#include "ShotScenes.h"

#include "logs/DrawLogFixture.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "window/Dlg_PrintPreview.h"
#include "window/TQGPaintForm.h"

#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QWidget>

namespace quarvo::shots {

namespace {

// The two pages of the B1 log layout as the drawing surface delivers them to the dialog.
void ProducePages(TDlgPrintPreview& ADialog) {
    test::TB1Fixture fixture;
    test::TB1Layout<> layout(fixture);
    layout.Layout->SetDescription(QStringLiteral("Borehole log B1"));
    layout.Calculate();
    QWidget holder;
    holder.resize(800, 1000);
    auto* surface = new TQGPaintForm(&holder);
    surface->AssignGraphicInstance(std::move(layout.Layout), QString());
    surface->Graphic()->SetGRLPagesC();
    ADialog.PageManager().FInQVLayoutMode = false;
    surface->PrintEvent_OnPageRendered =
        [&ADialog](std::unique_ptr<QPicture> AMetafile, std::unique_ptr<TQ_Quarvo> ACopy, int AX, int AY,
                   const QString& ALayout, int APage, int ACount, const QString& AObject, int AIndex) {
            ADialog.HandlePageRendered(std::move(AMetafile), std::move(ACopy), AX, AY, ALayout, APage, ACount,
                                       AObject.isEmpty() ? QStringLiteral("B1") : AObject, AIndex);
        };
    surface->ExecutePrintPreview();
    surface->PrintEvent_OnPageRendered = nullptr;
}

} // namespace

QImage PrintPreviewScene(TShotSession&) {
    TDlgPrintPreview dialog(nullptr);
    ProducePages(dialog);
    dialog.show();
    dialog.ApplicationEvents1Idle();
    return Picture(dialog);
}

// The PNG export of page 1 (254 pixels per inch, white transparent), shown on white.
QImage PrintPreviewPngPageScene(TShotSession&) {
    TDlgPrintPreview dialog(nullptr);
    ProducePages(dialog);
    QTemporaryDir folder;
    dialog.ExportPNGPerPageTo(folder.path());
    const QImage page(folder.filePath(QStringLiteral("B1 - Page 1.PNG")));
    QImage shown(page.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(0, 0, page);
    return shown;
}

QImage SplitPrintJobScene(TShotSession&) {
    TDlgSplitPrintJobs dialog(nullptr);
    dialog.resize(460, 220);
    dialog.show();
    return Picture(dialog);
}

QImage PdfSettingsDialogScene(TShotSession&) {
    // the frames are registered with the main window; this scene may run without it
    RegisterProgramPropertyFrames();
    TDlgPrintPreview preview(nullptr);
    return PictureOfModal([&preview] { preview.EditPDFSettings(); });
}

} // namespace quarvo::shots
