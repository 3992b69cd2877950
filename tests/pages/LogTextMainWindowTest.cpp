// The log text's node in the graphics window of the real main window, on the demo borehole-log layout opened for
// BH 1 after the first start: it shows the text options page, and unchecking "Depth" writes the option and reaches
// the window as 202.
#include "logs/DemoFirstStart.h"

#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogText.h"
#include "pages/logs/TQFRM_LogText.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class TTextChangeCodes : public QObject {
public:
    QList<int> Codes;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QClassPropertyChangeMessage()) {
            auto* message = static_cast<QuarvoMessageEvent*>(Event);
            if (message->WParam == 100) Codes.append(int(message->LParam));
        }
        return QObject::eventFilter(Watched, Event);
    }
};

class LogTextMainWindowTest : public DemoFirstStartTest {};

TEST_F(LogTextMainWindowTest, TheTextNodeShowsTheOptionsPageAndUncheckingDepthReachesTheWindow) {
    FirstStart();
    StartWindow();
    SelectDemoBorehole(1);
    ASSERT_FALSE(HasFatalFailure());
    Window->TB_GraphClick();
    QCoreApplication::processEvents();
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Graphic = graphic;
    graphic->LoadFileFromHistory(1);
    QCoreApplication::processEvents();
    TGRF_Page* page = graphic->GetActGRFPage();
    TQClass_Graphic* document = page ? page->Graphic() : nullptr;
    ASSERT_NE(document, nullptr);
    TQClass_DrawLog* log = nullptr;
    TAllElementsEnumerator all(document->GraphicObjects());
    while (!log && all.MoveNext()) log = dynamic_cast<TQClass_DrawLog*>(all.GetCurrent());
    ASSERT_NE(log, nullptr);
    if (!graphic->Props_PageActive()) graphic->ExecuteCommand(115);
    page->GRFWin->SetSelectionToThisElement(log);
    graphic->CheckPropsElement();
    QCoreApplication::processEvents();
    TQuarvoFrameHandler* handler = graphic->GraphicFrameHandler();
    ASSERT_EQ(handler->PropertyObject(), log);
    TTextChangeCodes codes;
    graphic->installEventFilter(&codes);

    TQClass_LogText& text = *log->LogParams()->LogText();
    handler->DoTVSelectNodeByObject(&text);
    QCoreApplication::processEvents();
    TQFRM_LogTextOptions* options = nullptr;
    for (TQuarvoCaptionPanel* panel : handler->ActivePropertyFrames())
        if (auto* frame = dynamic_cast<TQFRM_LogTextOptions*>(TQuarvoFrameHandler::PanelFrame(panel))) options = frame;
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(text.LogTextOptions()->DrawDepth());
    EXPECT_TRUE(options->CBDepth->isChecked());
    options->CBDepth->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(text.LogTextOptions()->DrawDepth());
    EXPECT_TRUE(codes.Codes.contains(202)) << codes.Codes.size();
    graphic->removeEventFilter(&codes);
}

} // namespace
} // namespace quarvo::test
