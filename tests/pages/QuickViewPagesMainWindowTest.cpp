// The quick-view interval of B1's data-sequence column in the graphics window of the real main window: the layout
// offers the data-sequence interval item; selecting its node lists the column, choosing it copies the column's
// current range into the item, and the range dialog's OK reaches the column through the window as change 213 with
// the new user range, while its cancel posts 213 and changes nothing.
#include "logs/DataSeqColumnFixture.h"
#include "logs/TestBoreholeColumnsFixture.h"
#include "pages/MainWindowPages.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/TQ_QVC_DataSeqRangeSelElement.h"
#include "pages/quickview/TQFRM_QVC_ElementPages.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"

#include <QComboBox>
#include <QDialog>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class QuickViewPagesMainWindowTest : public TConeColumnWindowTest {
protected:
    ~QuickViewPagesMainWindowTest() override { ExecModalHandler = nullptr; }
};

TEST_F(QuickViewPagesMainWindowTest, TheIntervalItemTakesTheColumnAndItsRangeReachesTheColumnsAxis) {
    ASSERT_NO_FATAL_FAILURE(OpenConeColumn([](TQClass_SObjectFrame& AFrame) {
        auto* layout = AFrame.GetParentClass<TQClass_Graphic>();
        ASSERT_NE(layout, nullptr);
        layout->QVConfig()->GraphicQVClasses()->AddQVClass(TQClass_QVC_DataSeqRangeSelElement::ClassNumber);
    }));
    TQClass_Graphic* layout = Column->GetParentClass<TQClass_Graphic>();
    ASSERT_NE(layout, nullptr);
    TQClass_QVConfigs* configs = layout->QView_Configs();
    ASSERT_NE(configs, nullptr);
    TQClass_QVC_DataSeqRangeSelElement* item = nullptr;
    for (int i = 0; configs && i < configs->Count() && !item; ++i)
        item = dynamic_cast<TQClass_QVC_DataSeqRangeSelElement*>(configs->At(i));
    ASSERT_NE(item, nullptr);
    TQClass_ValueAxisParams& axis = *Column->SOParams()->ParameterAchse()->Skala();
    axis.SetUserVon(2);
    axis.SetUserBis(12);
    TChangeCodes codes;
    Graphic->installEventFilter(&codes);

    // the property tree on the layout's quick-view classes, whose nodes are the live configuration items (as the
    // window's quick-view configuration shows them)
    Handler->SetPropertyObject(layout->QVConfig()->GraphicQVClasses());
    QCoreApplication::processEvents();
    ASSERT_NE(item->TreeViewUI_TreeNode(), nullptr);
    Handler->DoTVSelectNodeByObject(item);
    QCoreApplication::processEvents();
    auto* page = ShownPage<TQFRM_QVC_DataSeqRangeSelElement>(*Graphic, item);
    ASSERT_NE(page, nullptr);
    // the live item lies below the layout
    EXPECT_EQ(item->GetParentClass<TQClass_Graphic>(), layout);
    QStringList entries;
    for (int i = 0; i < page->CBLinkTo->count(); ++i) entries << page->CBLinkTo->itemText(i);
    EXPECT_EQ(entries, QStringList{Column->GetUserClassName()});
    page->CBLinkTo->setCurrentIndex(0);
    EXPECT_EQ(item->UserFrom(), 2.0);
    EXPECT_EQ(item->UserTo(), 12.0);

    // "from" entered: the range dialog; OK with 0 to 30
    int dialogs = 0;
    ExecModalHandler = [&](QDialog& ADialog) {
        ++dialogs;
        auto* form = dynamic_cast<TFRM_DLG_Range*>(&ADialog);
        EXPECT_NE(form, nullptr);
        if (!form || dialogs > 1) return int(mrCancel);
        form->REVon->setText(QStringLiteral("0"));
        form->REBis->setText(QStringLiteral("30"));
        form->BtOKClick();
        return form->result();
    };
    codes.Codes.clear();
    page->REUserXV->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(codes.Codes, QList<int>{213});
    EXPECT_TRUE(axis.UserRange());
    EXPECT_EQ(axis.UserVon(), 0.0);
    EXPECT_EQ(axis.UserBis(), 30.0);

    // cancelled: 213 all the same, the range stays
    codes.Codes.clear();
    page->EditRange(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(codes.Codes, QList<int>{213});
    EXPECT_EQ(axis.UserBis(), 30.0);
    Graphic->removeEventFilter(&codes);
}

} // namespace
} // namespace quarvo::test
