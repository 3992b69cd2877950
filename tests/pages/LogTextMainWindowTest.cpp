// The nodes of the demo borehole-log layout in the graphics window of the real main window, opened for BH 1 after
// the first start: the log text's node shows the text options page, and unchecking "Depth" writes the option and
// reaches the window as 202; the groundwater column's data-source node shows its page with the table in use.
#include "logs/DemoFirstStart.h"

#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogText.h"
#include "pages/groundwater/TQFRM_GWaterDataSource.h"
#include "pages/logs/TQFRM_LogText.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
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

class LogTextMainWindowTest : public DemoFirstStartTest {
protected:
    // The demo layout in the graphics window with the property pages shown and the first element of class T
    // selected; none (and a failure) without one.
    template <class T> T* OpenLayoutAndSelect() {
        FirstStart();
        StartWindow();
        SelectDemoBorehole(1);
        if (HasFatalFailure()) return nullptr;
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        EXPECT_NE(graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
        if (!graphic) return nullptr;
        Graphic = graphic;
        graphic->LoadFileFromHistory(1);
        QCoreApplication::processEvents();
        TGRF_Page* page = graphic->GetActGRFPage();
        TQClass_Graphic* document = page ? page->Graphic() : nullptr;
        EXPECT_NE(document, nullptr);
        if (!document) return nullptr;
        T* element = nullptr;
        TAllElementsEnumerator all(document->GraphicObjects());
        while (!element && all.MoveNext()) element = dynamic_cast<T*>(all.GetCurrent());
        EXPECT_NE(element, nullptr);
        if (!element) return nullptr;
        if (!graphic->Props_PageActive()) graphic->ExecuteCommand(115);
        page->GRFWin->SetSelectionToThisElement(element);
        graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        Handler = graphic->GraphicFrameHandler();
        EXPECT_EQ(Handler->PropertyObject(), element);
        return element;
    }
    // The page of class F shown for the node of AObject.
    template <class F> F* ShowNode(TQ_Quarvo* AObject) {
        Handler->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        F* shown = nullptr;
        for (TQuarvoCaptionPanel* panel : Handler->ActivePropertyFrames())
            if (auto* frame = dynamic_cast<F*>(TQuarvoFrameHandler::PanelFrame(panel))) shown = frame;
        return shown;
    }

    TQuarvoFrameHandler* Handler = nullptr;
};

TEST_F(LogTextMainWindowTest, TheTextNodeShowsTheOptionsPageAndUncheckingDepthReachesTheWindow) {
    auto* log = OpenLayoutAndSelect<TQClass_DrawLog>();
    ASSERT_NE(log, nullptr);
    TTextChangeCodes codes;
    Graphic->installEventFilter(&codes);

    TQClass_LogText& text = *log->LogParams()->LogText();
    auto* options = ShowNode<TQFRM_LogTextOptions>(&text);
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(text.LogTextOptions()->DrawDepth());
    EXPECT_TRUE(options->CBDepth->isChecked());
    options->CBDepth->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(text.LogTextOptions()->DrawDepth());
    EXPECT_TRUE(codes.Codes.contains(202)) << codes.Codes.size();
    Graphic->removeEventFilter(&codes);
}

TEST_F(LogTextMainWindowTest, TheGroundwaterSourceNodeShowsItsPageWithTheTableInUse) {
    auto* column = OpenLayoutAndSelect<TQClass_DrawGWater>();
    ASSERT_NE(column, nullptr);
    TQClass_GWaterSource& source = *column->GWaterParams()->GWaterDataSource();
    auto* page = ShowNode<TQFRM_GWaterDataSource>(&source);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GraphicElementar, column);
    ASSERT_GT(page->CBSources->count(), 1);
    EXPECT_EQ(page->CBSources->itemText(0), QStringLiteral("(Automatic)"));
    // the demo's column reads the rest-water calculation: its entry is selected and shown as the table in use
    ASSERT_EQ(source.DataSource(), QStringLiteral("$GWREST$"));
    EXPECT_TRUE(page->CBSources->currentText().endsWith(QStringLiteral("[$GWREST$]")))
        << page->CBSources->currentText().toStdString();
    EXPECT_EQ(page->LBSelTab->text(), page->CBSources->currentText());
    EXPECT_EQ(page->LBSelTab->toolTip(), page->LBSelTab->text());
}

} // namespace
} // namespace quarvo::test
