// The print preview with the two pages of the B1 log layout as the drawing surface delivers them, after its first
// idle pass; the question before a print run of several paper formats; the editor of the user's PDF settings.
#include "ShotScenes.h"

#include "logs/DrawLogFixture.h"
#include "window/Dlg_PrintPreview.h"
#include "window/TQGPaintForm.h"

#include <QPicture>
#include <QWidget>

namespace quarvo::shots {

QImage PrintPreviewScene(TShotSession&) {
    test::TB1Fixture fixture;
    test::TB1Layout<> layout(fixture);
    layout.Layout->SetDescription(QStringLiteral("Borehole log B1"));
    layout.Calculate();
    QWidget holder;
    holder.resize(800, 1000);
    auto* surface = new TQGPaintForm(&holder);
    surface->AssignGraphicInstance(std::move(layout.Layout), QString());
    surface->Graphic()->SetGRLPagesC();
    TDlgPrintPreview dialog(nullptr);
    dialog.PageManager().FInQVLayoutMode = false;
    surface->PrintEvent_OnPageRendered = [&dialog](std::unique_ptr<QPicture> AMetafile,
                                                   std::unique_ptr<TQ_Quarvo> ACopy, int AX, int AY,
                                                   const QString& ALayout, int APage, int ACount,
                                                   const QString& AObject, int AIndex) {
        dialog.HandlePageRendered(std::move(AMetafile), std::move(ACopy), AX, AY, ALayout, APage, ACount,
                                  AObject.isEmpty() ? QStringLiteral("B1") : AObject, AIndex);
    };
    surface->ExecutePrintPreview();
    surface->PrintEvent_OnPageRendered = nullptr;
    dialog.show();
    dialog.ApplicationEvents1Idle();
    return Picture(dialog);
}

QImage SplitPrintJobScene(TShotSession&) {
    TDlgSplitPrintJobs dialog(nullptr);
    dialog.resize(460, 220);
    dialog.show();
    return Picture(dialog);
}

QImage PdfSettingsDialogScene(TShotSession&) {
    TDlgPrintPreview preview(nullptr);
    return PictureOfModal([&preview] { preview.EditPDFSettings(); });
}

} // namespace quarvo::shots
