// The cross-section's node pages through the real main window: the section started from the database tree, its
// objects node showing the objects page whose button brings up the objects tool and hides the line tool, and a
// distance-ruler scene whose page stores a typed offset and reaches the graphics window with 228.
#include "pages/MainWindowPages.h"
#include "sections/SectionTestSupport.h"

#include "document/TQClass_Graphic.h"
#include "pages/sections/TQFRM_SectionPages.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/tools/TTool_CrossSection_Line.h"
#include "sections/tools/TTool_CrossSection_Objects.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class SectionPagesMainWindowTest : public SectionTest {
protected:
    TGRF_MAIN* Graphic() const {
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
};

TEST_F(SectionPagesMainWindowTest, TheObjectsButtonBringsUpItsToolAndAScenePageStoresTheOffset) {
    StartAt(Query(), TMethodIdent::CWT_StartSchnitt);
    QCoreApplication::processEvents();
    TGRF_MAIN* window = Graphic();
    ASSERT_NE(window, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    auto* section = dynamic_cast<TQClass_Section*>(window->GetActGRFPage()->Graphic()->SECTION_Master());
    ASSERT_NE(section, nullptr);
    auto* objects = dynamic_cast<TTool_CrossSection_Objects*>(window->CrossSectionObjectsTool());
    auto* line = dynamic_cast<TTool_CrossSection_Line*>(window->CrossSectionLineTool());
    ASSERT_TRUE(objects && line);
    const auto select = [&](TQ_Quarvo* ANode) {
        window->GraphicFrameHandler()->DoTVSelectNodeByObject(ANode);
        QCoreApplication::processEvents();
    };

    select(section->GetSectionObjects());
    auto* page = ShownPage<TQFRM_SectionObjects>(*window, section->GetSectionObjects());
    ASSERT_NE(page, nullptr);
    // the line tool up as the points node leaves it; the button swaps the tools
    objects->hide();
    line->show();
    page->BTS->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(objects->isVisible());
    EXPECT_EQ(objects->CurrentSection(), section);
    EXPECT_FALSE(line->isVisible());

    TQClass_SectionScene* ruler = section->GetSectionScenes()->AddScene(
        QStringLiteral("Ruler"), TQL_OType::QLOT_DrawSectionObjectInfo, TSectionSceneObjectsType::ssot_user);
    ASSERT_NE(ruler, nullptr);
    section->GetSectionScenes()->TreeViewUI_RefreshChildNodes(false);
    select(ruler);
    auto* scenePage = ShownPage<TQFRM_SectionSceneObjectInfo>(*window, ruler);
    ASSERT_NE(scenePage, nullptr);
    TChangeCodes codes;
    window->installEventFilter(&codes);
    scenePage->EdOY->setText(QStringLiteral("2.5"));
    QCoreApplication::processEvents();
    window->removeEventFilter(&codes);
    EXPECT_EQ(ruler->OffsetY(), 25);
    EXPECT_EQ(codes.Codes, QList<int>{228});
}

} // namespace
} // namespace quarvo::test
