// The log column's pages in the graphics window of the real main window, on the demo borehole-log layout opened
// for BH 1 after the first start: the data source's node shows its page with the stored table entry, another table
// is written and reaches the window as 203, which calculates the log anew, a source of documents rebuilds the log's
// nodes, and the layers node shows the width of the object's standard.
#include "logs/DemoFirstStart.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/LogDemoLayouts.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "logs/TQClass_LogLayers.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/logs/TQFRM_LogDataSource.h"
#include "pages/logs/TQFRM_LogLayers.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"


#include <QPointer>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The change codes that reach the graphics window.
class TChangeCodes : public QObject {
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

class LogPagesMainWindowTest : public DemoFirstStartTest {
protected:
    template <class F> F* Panel(TGRF_MAIN& AGraphic) const {
        for (TQuarvoCaptionPanel* panel : AGraphic.GraphicFrameHandler()->ActivePropertyFrames())
            if (auto* frame = dynamic_cast<F*>(TQuarvoFrameHandler::PanelFrame(panel))) return frame;
        return nullptr;
    }
    QString ShownFrames(TGRF_MAIN& AGraphic) const {
        QStringList names;
        for (TQuarvoCaptionPanel* panel : AGraphic.GraphicFrameHandler()->ActivePropertyFrames())
            if (TQ3PropertyFrame* frame = TQuarvoFrameHandler::PanelFrame(panel)) names << frame->FrameClassType()->Name;
        return names.join(QLatin1Char(' '));
    }
    static TQClass_DrawLog* FindLog(TQClass_Graphic& ADocument) {
        TAllElementsEnumerator all(ADocument.GraphicObjects());
        while (all.MoveNext())
            if (auto* log = dynamic_cast<TQClass_DrawLog*>(all.GetCurrent())) return log;
        return nullptr;
    }
};

TEST_F(LogPagesMainWindowTest, TheDataSourceAndLayersNodesShowTheirPagesAndATableChoiceRecalculatesTheLog) {
    FirstStart();
    StartWindow();
    SelectDemoBorehole(1);
    ASSERT_FALSE(HasFatalFailure());
    Window->TB_GraphClick();
    QCoreApplication::processEvents();
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Graphic = graphic;
    // the demo's borehole-log layout, from the top of the graphic history
    graphic->LoadFileFromHistory(1);
    QCoreApplication::processEvents();
    TGRF_Page* page = graphic->GetActGRFPage();
    TQClass_Graphic* document = page ? page->Graphic() : nullptr;
    ASSERT_NE(document, nullptr);
    TQClass_DrawLog* log = FindLog(*document);
    ASSERT_NE(log, nullptr);
    TQClass_LogDataSource& source = *log->LogParams()->LogDataSource();
    TQClass_LogLayers& layers = *log->LogParams()->LogGraphic()->LogBorhole()->LogLayers();
    if (!graphic->Props_PageActive()) graphic->ExecuteCommand(115);
    page->GRFWin->SetSelectionToThisElement(log);
    graphic->CheckPropsElement();
    QCoreApplication::processEvents();
    TQuarvoFrameHandler* handler = graphic->GraphicFrameHandler();
    ASSERT_EQ(handler->PropertyObject(), log);
    TChangeCodes codes;
    graphic->installEventFilter(&codes);

    handler->DoTVSelectNodeByObject(&source);
    QCoreApplication::processEvents();
    auto* sourcePage = Panel<TQFRM_LogDataSource>(*graphic);
    ASSERT_NE(sourcePage, nullptr) << ShownFrames(*graphic).toStdString();
    // the stored entry: the automatic table (the object's layers), six layers of BH 1
    EXPECT_TRUE(source.DataSource().isEmpty());
    EXPECT_EQ(sourcePage->EDTable->text(), GetAutoEntryText());
    EXPECT_EQ(log->PictCount(), 6);
    const auto logChildren = [&] {
        QList<TQ_Quarvo*> children;
        if (auto* node = static_cast<TQuarvoTreeNode*>(log->LogParams()->TreeViewUI_TreeNode()))
            for (int i = 0; i < node->Count(); ++i) children << dynamic_cast<TQ_Quarvo*>(node->Items(i)->Data());
        return children;
    };
    ASSERT_TRUE(logChildren().contains(log->LogParams()->LogGraphic()));

    // the samples table: stored, posted, and the log calculated anew from BH 1's three samples; the log's nodes
    // stay, and with them the page
    QPointer<TQFRM_LogDataSource> shown = sourcePage;
    sourcePage->EDTable->setText(QStringLiteral("Samples [QVBSMPL]"));
    QCoreApplication::processEvents();
    EXPECT_EQ(source.DataSource(), QStringLiteral("QVBSMPL"));
    EXPECT_TRUE(codes.Codes.contains(203));
    EXPECT_EQ(log->PictCount(), 3);
    EXPECT_EQ(Panel<TQFRM_LogDataSource>(*graphic), shown.data());

    // documents: the log's nodes are rebuilt for the picture log, and the data source's node is selected again
    sourcePage->EDTable->setText(QStringLiteral("Documents [>DOC]"));
    QCoreApplication::processEvents();
    EXPECT_EQ(source.DataSource(), QStringLiteral(">DOC"));
    EXPECT_TRUE(logChildren().contains(log->LogParams()->LogBoreholeDocuments()));
    EXPECT_FALSE(logChildren().contains(log->LogParams()->LogGraphic()));
    EXPECT_TRUE(shown.isNull()) << "the page went with the old node";
    sourcePage = Panel<TQFRM_LogDataSource>(*graphic);
    ASSERT_NE(sourcePage, nullptr) << ShownFrames(*graphic).toStdString();
    EXPECT_EQ(sourcePage->GetPropertyClassObject(), &source);
    EXPECT_TRUE(sourcePage->PNDoc->isVisibleTo(sourcePage));
    sourcePage->EDTable->setText(QStringLiteral("Layers [QVBSCHICHT]"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(logChildren().contains(log->LogParams()->LogGraphic()));

    handler->DoTVSelectNodeByObject(&layers);
    QCoreApplication::processEvents();
    auto* layersPage = Panel<TQFRM_LogLayers>(*graphic);
    ASSERT_NE(layersPage, nullptr) << ShownFrames(*graphic).toStdString();
    const int standard = log->DATA_GetObject(0)->LoadedObject->GetLanguageID();
    const int width = GlobalTranslationTypes->GetBoreholeLogWide(quint16(standard));
    EXPECT_EQ(layersPage->EdWidth->text(), QString::number(width / 10));
    EXPECT_EQ(layers.LogWidth(), width);
    graphic->removeEventFilter(&codes);
}

} // namespace
} // namespace quarvo::test
