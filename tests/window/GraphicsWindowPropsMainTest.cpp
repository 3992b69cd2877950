// The property panel and the palette tool of the graphics window started from the real main window: a double click
// on a rectangle shows the panel with the rectangle's settings, the palette's Apply gives the selected rectangle the
// palette's fill through the main window's code 22, and the palette comes back at the next start outside the quick
// view.
#include "editors/EditorTestSupport.h"

#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "primitives/TQClass_SignOutLine.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/DLG_GRF_RU_Palette.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class GraphicsWindowPropsMainTest : public EditorTest {
protected:
    TGRF_MAIN* Graphic() const {
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
    // The graphics button: the window in the editing layout, with a layout holding one rectangle.
    TGRF_MAIN* OpenWithRectangle() {
        Borehole(1).TreeViewUI_SelectNode();
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        TGRF_MAIN* W = Graphic();
        if (!W) return nullptr;
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 500, 500, 1000, 1000, 1, nullptr);
        const QString Path = FTempFolder.path() + QStringLiteral("/Rect.QLO");
        Layout->SaveToFile(Path);
        W->LoadFile(Path, true, false, true);
        QCoreApplication::processEvents();
        return W;
    }
    static TQClass_GraphicElementar* Rectangle(TGRF_MAIN* W) {
        return W->GetActGRFPage()->Graphic()->GraphicObjects()->ElementAt(0);
    }
    // The centre of the rectangle on the surface.
    static QPoint Centre(TGRF_MAIN* W) {
        TQGPaintForm* S = W->GetActGRFPage()->GRFWin;
        S->viewport()->repaint();
        return ToQRect(Rectangle(W)->GetScreenRect(*S->Graphic()->UIScreenWorld)).center();
    }
    void CloseGraphic() {
        QuarvoMethods->TryCloseQuarvoMethod(TMethodIdent::CWT_GrfMain, true);
        QCoreApplication::processEvents();
    }
};

TEST_F(GraphicsWindowPropsMainTest, ADoubleClickOnTheRectangleShowsThePanelWithItsSettings) {
    TGRF_MAIN* W = OpenWithRectangle();
    ASSERT_NE(W, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(W->Props_PageActive());
    QWidget* Port = W->GetActGRFPage()->GRFWin->viewport();
    const QPoint At = Centre(W);
    QTest::mouseClick(Port, Qt::LeftButton, Qt::NoModifier, At);
    QTest::mouseDClick(Port, Qt::LeftButton, Qt::NoModifier, At);
    QCoreApplication::processEvents();
    EXPECT_TRUE(W->Props_PageActive());
    EXPECT_EQ(W->GraphicFrameHandler()->PropertyObject(), static_cast<TQ_Quarvo*>(Rectangle(W)));
    // a second double click never hides the shown panel
    QTest::mouseDClick(Port, Qt::LeftButton, Qt::NoModifier, Centre(W));
    QCoreApplication::processEvents();
    EXPECT_TRUE(W->Props_PageActive());
}

TEST_F(GraphicsWindowPropsMainTest, ApplyGivesTheSelectedRectangleThePalettesFill) {
    TGRF_MAIN* W = OpenWithRectangle();
    ASSERT_NE(W, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQClass_UserPalette* Palette = ActiveUserPalette();
    ASSERT_NE(Palette, nullptr);
    auto* Entry = static_cast<TQClass_NamedGraphicSign*>(Palette->SignPalette()->AddEntry(QStringLiteral("Sand")));
    Entry->GraphicSign()->Colors()->SetBackColor(0x40C0F0);
    const int EntryIndex = Palette->SignPalette()->Count() - 1;

    // View > Palettes
    W->CommandAction(230)->trigger();
    TTool_Palette* Tool = W->ToolPalette();
    ASSERT_NE(Tool, nullptr);
    EXPECT_TRUE(Tool->isVisible());
    QTest::mouseClick(W->GetActGRFPage()->GRFWin->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(W));
    QCoreApplication::processEvents();
    ASSERT_EQ(W->GetActGRFPage()->Graphic()->Q4_SelectedElement, Rectangle(W));
    Tool->SignBox->SetSgnIndex(EntryIndex);
    ASSERT_EQ(Tool->SignBox->SgnIndex(), EntryIndex);
    Tool->BtnAssign->click();
    QCoreApplication::processEvents();

    const TQClass_GraphicSign* Fill = Rectangle(W)->GetSignOutLine()->Sign();
    EXPECT_EQ(Fill->Colors()->BackColor(), 0x40C0F0u);
    EXPECT_TRUE(Fill->Colors()->UserDefined());
    EXPECT_FALSE(W->PropConnectionStopped);
    EXPECT_TRUE(W->GetActGRFPage()->Graphic()->GetBackStepCount() > 0) << "an undo step";
}

TEST_F(GraphicsWindowPropsMainTest, ThePaletteShownAtTheCloseOpensAgainOutsideTheQuickView) {
    TGRF_MAIN* W = OpenWithRectangle();
    ASSERT_NE(W, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    W->ExecuteCommand(230);
    ASSERT_NE(W->ToolPalette(), nullptr);
    CloseGraphic();
    ASSERT_EQ(Graphic(), nullptr);
    EXPECT_TRUE(UserRegReadBool(GRFMainRegKey, QStringLiteral("UserPalOpt"), QStringLiteral("PalVisible"), false));

    W = OpenWithRectangle();
    ASSERT_NE(W, nullptr);
    ASSERT_NE(W->ToolPalette(), nullptr) << "the graphics button starts outside the quick view";
    EXPECT_TRUE(W->ToolPalette()->isVisible());
    EXPECT_TRUE(W->CommandAction(230)->isChecked());
    CloseGraphic();

    // the quick-view button starts in the quick view: no palette
    Borehole(1).TreeViewUI_SelectNode();
    Window->TB_QVClick();
    QCoreApplication::processEvents();
    ASSERT_NE(Graphic(), nullptr);
    EXPECT_EQ(Graphic()->ToolPalette(), nullptr);
}

} // namespace
} // namespace quarvo::test
