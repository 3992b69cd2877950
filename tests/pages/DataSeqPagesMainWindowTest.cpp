// The data-sequence pages in the graphics window of the real main window: the layout with B1's data-sequence column
// opened on B1 of the fixture database; selecting the "Cone" parameter's node shows its page with the stored name
// and B1's sample fields, and choosing "Table" on the drawing's page leaves the drawing only its table node and
// reaches the window as change 203.
#include "logs/DataSeqColumnFixture.h"
#include "logs/TestBoreholeColumnsFixture.h"
#include "pages/MainWindowPages.h"

#include "pages/charts/TQFRM_DataSeqGraphic.h"
#include "pages/charts/TQFRM_DataSeqParam.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class DataSeqPagesMainWindowTest : public TConeColumnWindowTest {};

TEST_F(DataSeqPagesMainWindowTest, TheConeParameterPageShowsItsSourceAndTheTableChoiceRebuildsTheDrawingsNodes) {
    // the program's pictures, which the page's source picture is taken from (the reset of global state frees them)
    if (!GLOBAL_Images) GLOBAL_Images = new TGLOBAL_Images;
    ASSERT_NO_FATAL_FAILURE(OpenConeColumn());
    TGRF_MAIN* graphic = Graphic;
    TQuarvoFrameHandler* handler = Handler;
    TQClass_DataSeqSerie& cone = *Column->Series()->Serie(0);
    TChangeCodes codes;
    graphic->installEventFilter(&codes);

    handler->DoTVSelectNodeByObject(cone.ParamDef());
    QCoreApplication::processEvents();
    TQFRM_DataSeqParam* shown = ShownPage<TQFRM_DataSeqParam>(*graphic, cone.ParamDef());
    ASSERT_NE(shown, nullptr);
    TQFRM_DataSeqParam& page = *shown;
    EXPECT_EQ(page.EDParam->text(), QStringLiteral("Cone"));
    EXPECT_EQ(cone.ParamDef()->DataSequenceSourceImage(), 9);
    ASSERT_NE(PropertyImages, nullptr);
    const QIcon& expected = PropertyImages->at(9);
    EXPECT_FALSE(expected.isNull());
    EXPECT_EQ(page.Leg1->pixmap().toImage(),
              expected.pixmap(expected.availableSizes().value(0, QSize(16, 16))).toImage())
        << "the data-sequence picture";
    // the fields of B1's samples table from field 5 (counted from 0) on
    QStringList fields;
    for (int i = 0; i < page.CBFields->count(); ++i) fields << page.CBFields->itemText(i);
    EXPECT_EQ(fields, QStringList{QStringLiteral("INVNAME")});

    handler->DoTVSelectNodeByObject(cone.Graphic());
    QCoreApplication::processEvents();
    TQFRM_DataSeqGraphic* kinds = ShownPage<TQFRM_DataSeqGraphic>(*graphic, cone.Graphic());
    ASSERT_NE(kinds, nullptr);
    codes.Codes.clear();
    kinds->RBTabelle->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(cone.Graphic()->DrawType(), TDataSeqDrawType::dsqdt_table);
    auto* node = static_cast<TQuarvoTreeNode*>(cone.Graphic()->TreeViewUI_TreeNode());
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->Count(), 1);
    EXPECT_EQ(node->Items(0)->Data(), cone.Graphic()->Tabelle());
    EXPECT_TRUE(codes.Codes.contains(203));
    graphic->removeEventFilter(&codes);
}

} // namespace
} // namespace quarvo::test
