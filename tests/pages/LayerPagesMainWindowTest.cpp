// The drawing layers and the page parameters in the graphics window of the real main window, on a layout of three
// ordinary layers (one holding two elements) and a section-object layer: the layer set's node lists the ordinary
// layers first, refuses to delete the section layer, refuses a taken name in another case, adds a layer with the
// first free number (270) and deletes a layer with its elements (271); a portrait format chosen while "Landscape" is
// selected is stored turned (263).
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_PageParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawCircle.h"
#include "pages/MainWindowPages.h"
#include "pages/graphic/TQFRM_Layers.h"
#include "pages/graphic/TQFRM_PageParams.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace quarvo::test {
namespace {

class LayerPagesMainWindowTest : public EditorTest {
protected:
    // The layout in the graphics window with its document's node shown in the property tree.
    void OpenLayout() {
        const QString file = Folder.filePath(QStringLiteral("Layers.QLO"));
        {
            auto layout = CreateRoot<TQClass_Graphic>();
            layout->SetIsLayout(true);
            TQClass_Layers* layers = layout->GraphicLayers()->Layers();
            layers->ByNumber(1)->SetName(QStringLiteral("Base"));
            TQClass_Layer* holes = layers->AddNewLayer(QStringLiteral("Holes"));
            layers->AddNewLayer(QStringLiteral("Notes"));
            layers->AddNewLayer(QStringLiteral("Cut"))->SetOptions(TQClass_Layer::OptionVisible |
                                                                  TQClass_Layer::OptionSectionObjectLayer);
            for (int i = 0; i < 2; ++i) {
                auto* circle = layout->GraphicObjects()->AddClassToCollection<TQClass_DrawCircle>();
                circle->SetElementPosition(200 + 300 * i, 200, 400 + 300 * i, 400);
                circle->GetBasic()->SetLayer(holes->Number());
            }
            layout->SaveToFile(file);
        }
        StartGraphicsAt(Borehole(1));
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
        Graphic->LoadFile(file, true, false, false);
        QCoreApplication::processEvents();
        TGRF_Page* shown = Graphic->GetActGRFPage();
        ASSERT_TRUE(shown && shown->Graphic());
        Document = shown->Graphic();
        Graphic->Props_Show();
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        Graphic->installEventFilter(&Codes);
        // the dialogs take the queued answers; one without an answer fails and is cancelled
        ExecModalHandler = [this](QDialog& D) {
            Shown << DialogText(D).simplified();
            if (Answers.empty()) {
                ADD_FAILURE() << "unexpected dialog: " << Shown.last().toStdString();
                return mrCancel;
            }
            auto next = std::move(Answers.front());
            Answers.pop_front();
            return next(D);
        };
    }
    void TearDown() override {
        if (Graphic) Graphic->removeEventFilter(&Codes);
        EditorTest::TearDown();
    }
    template <class F> F* Show(TQ_Quarvo* AObject) {
        Graphic->GraphicFrameHandler()->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        return ShownPage<F>(*Graphic, AObject);
    }
    void Answer(int AResult) {
        Answers.push_back([AResult](QDialog&) { return AResult; });
    }
    static void Select(TQFRM_Layers& APage, const QStringList& ANames) {
        APage.TreeLayers->clearSelection();
        for (TQuarvoCxTreeListNode* node : APage.TreeLayers->AllNodes())
            if (ANames.contains(node->Texts(0))) node->SetSelected(true);
        QCoreApplication::processEvents();
    }
    static QStringList Names(const TQFRM_Layers& APage) {
        QStringList names;
        for (TQuarvoCxTreeListNode* node : APage.TreeLayers->AllNodes()) names << node->Texts(0);
        return names;
    }

    QTemporaryDir Folder;
    TGRF_MAIN* Graphic = nullptr;
    TQClass_Graphic* Document = nullptr;
    TChangeCodes Codes;
    std::deque<std::function<int(QDialog&)>> Answers;
};

TEST_F(LayerPagesMainWindowTest, TheLayerSetListsRefusesAddsAndDeletesLayersAndTheWindowFollows) {
    OpenLayout();
    ASSERT_NE(Document, nullptr);
    auto* page = Show<TQFRM_Layers>(Document->GraphicLayers());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Names(*page), (QStringList{"Base", "Holes", "Notes", "Cut"}));
    EXPECT_EQ(page->NodeOfLayer(Document->GraphicLayers()->Layers()->FindLayer(QStringLiteral("Holes")))
                  ->Texts(TQFRM_Layers::ColObjects),
              QStringLiteral("2"));

    // the section-object layer cannot be deleted
    Select(*page, {"Notes", "Cut"});
    Shown.clear();
    Answer(mrOk);
    page->SB_DeleteClick();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown.first().contains(GetText(4291))) << Shown.first().toStdString();
    EXPECT_EQ(Names(*page).size(), 4);

    // "NOTES" is taken; "Legend" gets the first free number 5
    Shown.clear();
    Answers.push_back([this](QDialog& D) {
        auto& form = static_cast<TGRF_LayerProperties&>(D);
        form.EdName->setText(QStringLiteral("NOTES"));
        QTest::mouseClick(form.OkCancelPanel->OkButton(), Qt::LeftButton);
        form.EdName->setText(QStringLiteral("Legend"));
        QTest::mouseClick(form.OkCancelPanel->OkButton(), Qt::LeftButton);
        return form.result();
    });
    Answer(mrOk);
    Codes.Codes.clear();
    page->SB_Add->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Answers.empty());
    EXPECT_TRUE(Shown.join(QLatin1Char('|')).contains(GetText(1090))) << Shown.join(QLatin1Char('|')).toStdString();
    TQClass_Layer* legend = Document->GraphicLayers()->Layers()->FindLayer(QStringLiteral("Legend"));
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->Number(), 5);
    EXPECT_TRUE(Codes.Codes.contains(270)) << Codes.Codes.size();

    // a layer with two elements: asked twice, then layer and elements are gone
    page = ShownPage<TQFRM_Layers>(*Graphic, Document->GraphicLayers());
    ASSERT_NE(page, nullptr);
    Select(*page, {"Holes"});
    Shown.clear();
    Answer(mrYes);
    Answer(mrYes);
    Codes.Codes.clear();
    page->SB_Delete->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Shown.size(), 2);
    EXPECT_TRUE(Shown[1].contains(QStringLiteral("'Holes' contains 2"))) << Shown[1].toStdString();
    EXPECT_EQ(Document->GraphicLayers()->Layers()->FindLayer(QStringLiteral("Holes")), nullptr);
    EXPECT_EQ(Document->GraphicObjects()->Count(), 0);
    EXPECT_TRUE(Codes.Codes.contains(271));
}

TEST_F(LayerPagesMainWindowTest, APortraitFormatChosenInLandscapeIsStoredTurnedAndReachesTheWindow) {
    OpenLayout();
    ASSERT_NE(Document, nullptr);
    TQClass_PageParams* params = Document->GraphicPage()->PageParams();
    auto* page = Show<TQFRM_PageParams>(params);
    ASSERT_NE(page, nullptr);
    Codes.Codes.clear();
    page->rbt_AlignLandscape->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Codes.Codes.contains(263));
    page = ShownPage<TQFRM_PageParams>(*Graphic, params);
    ASSERT_NE(page, nullptr);
    const int a3 = page->ddl_PaperSizes->findText(QStringLiteral("A3"));
    ASSERT_GE(a3, 0);
    Codes.Codes.clear();
    page->ddl_PaperSizes->setCurrentIndex(a3);
    emit page->ddl_PaperSizes->activated(a3);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(params->PaperSize()->Width(), 42.0);
    EXPECT_DOUBLE_EQ(params->PaperSize()->Height(), 29.7);
    EXPECT_TRUE(Codes.Codes.contains(263));
    // the window adapted the elements to the new page size
    EXPECT_EQ(params->OldPageSizeX, 4200);
}

} // namespace
} // namespace quarvo::test
