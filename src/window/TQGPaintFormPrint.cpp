// Printing the surface's document and producing the pages of the print preview.
#include "window/TQGPaintForm.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQuarvoPrinter.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "runtime/ui/TQAction.h"

#include <QPicture>

namespace quarvo {

namespace {

// The document's state that printing and page production change, put back on every way out.
class TPrintStateGuard {
public:
    TPrintStateGuard(TQGPaintForm& ASurface, int AActivePage) : FSurface(ASurface), FActivePage(AActivePage) {}
    ~TPrintStateGuard() {
        TQClass_Graphic* graphic = FSurface.Graphic();
        if (!graphic) return;
        FSurface.GotoPage(FActivePage);
        graphic->SetGRLPagesC();
        graphic->Q4_ActPrnPage = 1;
    }
    TPrintStateGuard(const TPrintStateGuard&) = delete;
    TPrintStateGuard& operator=(const TPrintStateGuard&) = delete;

private:
    TQGPaintForm& FSurface;
    int FActivePage;
};

// The long name of the object that the document's first single-object frame shows; empty without one.
QString FirstFrameObjectName(TQClass_Graphic& AGraphic) {
    TQClass_GraphicGroup* frame = AGraphic.Q4_GetFirstGroupByType(TQL_OType::QLOT_SObjectFrame);
    TQClass_LoadedQuarvoObject* loaded = frame ? frame->GetDATA_FirstObject() : nullptr;
    if (!loaded || !loaded->LoadedObject) return QString();
    return loaded->LoadedObject->GENDATA_GetLongName();
}

} // namespace

void TQGPaintForm::ExecutePrint() {
    TQClass_Graphic* graphic = ShownGraphic;
    if (!graphic) return;
    const TPrintStateGuard restore(*this, ActivePage());
    TQuarvoPrinter& printer = QuarvoPrinter();
    printer.SetTitle(QStringLiteral("Quarvo-System"));
    const int pageCount = PageCount();
    if (!printer.GetPrinterDialogParams(pageCount, pageCount)) return;
    printer.SetPageParams(graphic->GetPageSizeX(), graphic->GetPageSizeY());
    printer.BeginDoc();
    graphic->Q4_ActPrnPage = 1;
    ProgressCancelled = false;
    if (QAction) QAction->Start(1682, 2, {TQDActionOption::qdaOpt_AllowCancel});
    // the job ends after the busy window has stopped, aborted when its cancel button was pressed
    const auto finishJob = [&printer] {
        if (QAction) QAction->Stop();
        if (ProgressCancelled)
            printer.AbortDOC();
        else
            printer.EndDoc();
    };
    try {
        graphic->PrintGraph(printer);
    } catch (...) {
        finishJob();
        throw;
    }
    finishJob();
}

void TQGPaintForm::ExecutePrintPreview() {
    TQClass_Graphic* graphic = ShownGraphic;
    if (!graphic) return;
    const TPrintStateGuard restore(*this, ActivePage());
    graphic->Q4_ActPrnPage = 1;
    graphic->FInternalPrintEvent_OnPageRendered =
        [this](std::unique_ptr<QPicture> AMetafile, std::unique_ptr<TQ_Quarvo> ACopy, int APageSizeX,
               int APageSizeY, const QString& AGeneratorName, int APageOfLayout, int AMaxPageOfLayout,
               const QString& AObjectName, int AObjectIndex) {
            HandleInternalPrintEvent_OnPageRendered(std::move(AMetafile), std::move(ACopy), APageSizeX, APageSizeY,
                                                    AGeneratorName, APageOfLayout, AMaxPageOfLayout, AObjectName,
                                                    AObjectIndex);
        };
    const auto unbind = [graphic] { graphic->FInternalPrintEvent_OnPageRendered = nullptr; };
    try {
        graphic->PrintPreviewGraph(QuarvoPrinter(), FirstFrameObjectName(*graphic), 0);
    } catch (...) {
        unbind();
        throw;
    }
    unbind();
}

void TQGPaintForm::HandleInternalPrintEvent_OnPageRendered(std::unique_ptr<QPicture> AMetafile,
                                                           std::unique_ptr<TQ_Quarvo> AQuarvoGraphic,
                                                           int APageSizeX, int APageSizeY,
                                                           const QString& AGeneratorName, int APageOfLayout,
                                                           int AMaxPageOfLayout, const QString& AObjectName,
                                                           int AObjectIndex) {
    // without a receiver the picture and the copy are freed here
    if (PrintEvent_OnPageRendered)
        PrintEvent_OnPageRendered(std::move(AMetafile), std::move(AQuarvoGraphic), APageSizeX, APageSizeY,
                                  AGeneratorName, APageOfLayout, AMaxPageOfLayout, AObjectName, AObjectIndex);
}

} // namespace quarvo
