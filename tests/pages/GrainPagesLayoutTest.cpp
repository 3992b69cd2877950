// The pages of a grain-size analysis as the measurement editor shows them: a class edit panel over the analysis, each
// node selected in its tree. The frame handler keeps a page's frame panel at the height it has when the page is
// placed, so a panel the layout had not sized yet would squeeze the page's controls into a strip.
#include "charts/grain/TQ_GrainAddon.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainMain.h"
#include "pages/grain/TQFRM_GrainAddon.h"
#include "pages/grain/TQFRM_GrainChartSetup.h"
#include "pages/grain/TQFRM_GrainMain.h"
#include "pages/grain/TQFRM_PolyCurve.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "tables/TQClass_SystemStructures.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QLayout>

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

class GrainPagesLayoutTest : public ::testing::Test {
protected:
    GrainPagesLayoutTest() {
        CreateSystemStructures();
        RegisterProgramPropertyFrames();
        delete QuarvoGrainConfiguration;
        QuarvoGrainConfiguration = CreateRoot<TQClass_GrainConfiguration>().release();
    }
    ~GrainPagesLayoutTest() override {
        Editor.ClearClassConnection();
        delete QuarvoGrainConfiguration;
        QuarvoGrainConfiguration = nullptr;
        FreeSystemStructures();
    }
    // The class editor over the sample of that kind, placed as the measurement editor places it.
    void Open(TTrialType AKind) {
        Sample->SetAnalysisType(AKind);
        Editor.resize(900, 700);
        Editor.SetPropertyPanelWidth(250);
        Editor.show();
        Editor.InitLink(nullptr, QEvent::None, true);
        Editor.PrepareEditOptions({});
        Editor.InitClassConnection(Sample.get());
        QCoreApplication::processEvents();
    }
    // The shown page of that type after the object's node is selected.
    template <class F> F* Select(TQ_Quarvo* AObject) {
        Editor.FrameHandler()->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        // the pages declare no meta-object of their own: findChildren would match any page
        for (QWidget* W : Editor.findChildren<QWidget*>())
            if (auto* Page = dynamic_cast<F*>(W); Page && Page->isVisible()) return Page;
        return nullptr;
    }

    std::unique_ptr<TQClass_GrainMain> Sample = CreateRoot<TQClass_GrainMain>();
    TQuarvoClassEditPanel Editor;
};

// The page's frame panel is as high as its layout needs, and every control shown on it lies inside it.
void ExpectNotSqueezed(const TQ3PropertyFrame& APage, const char* AName) {
    SCOPED_TRACE(AName);
    const TQuarvoPanel* Panel = APage.FindFramePanel();
    ASSERT_NE(Panel, nullptr);
    ASSERT_NE(Panel->layout(), nullptr);
    EXPECT_GE(Panel->height(), Panel->layout()->minimumSize().height());
    EXPECT_GE(APage.height(), Panel->y() + Panel->height());
    for (const QWidget* Control : Panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!Control->isVisible()) continue;
        EXPECT_TRUE(Panel->rect().contains(Control->geometry()))
            << Control->metaObject()->className() << " " << Control->objectName().toStdString();
    }
}

TEST_F(GrainPagesLayoutTest, EachPageOfTheAnalysisTreeShowsAllItsControls) {
    Open(TTrialType::an_Filter);
    struct Case {
        const char* Name;
        std::function<TQ3PropertyFrame*()> Open;
    };
    const Case Cases[] = {
        {"TQFRM_GrainMain", [&]() -> TQ3PropertyFrame* { return Select<TQFRM_GrainMain>(Sample.get()); }},
        {"TQFRM_GrainAddon", [&]() -> TQ3PropertyFrame* { return Select<TQFRM_GrainAddon>(Sample->GetGrainAddon()); }},
        {"TQFRM_GrainChartSetup",
         [&]() -> TQ3PropertyFrame* { return Select<TQFRM_GrainChartSetup>(Sample->GetGrainChartSetup()); }},
        // the curve-type page inside the evaluation settings
        {"TQFRM_PolyCurve",
         [&]() -> TQ3PropertyFrame* {
             auto* Setup = Select<TQFRM_GrainChartSetup>(Sample->GetGrainChartSetup());
             return Setup ? Setup->PolyCurve : nullptr;
         }},
    };
    for (const Case& C : Cases) {
        TQ3PropertyFrame* Page = C.Open();
        ASSERT_NE(Page, nullptr) << C.Name;
        ExpectNotSqueezed(*Page, C.Name);
    }
}

// A combined analysis shows the Koehn check box on the analysis page, a row that the page had hidden when it was made.
TEST_F(GrainPagesLayoutTest, TheKoehnRowOfACombinedAnalysisFitsOnTheAnalysisPage) {
    Open(TTrialType::an_Combined);
    TQFRM_GrainMain* Page = Select<TQFRM_GrainMain>(Sample.get());
    ASSERT_NE(Page, nullptr);
    ASSERT_TRUE(Page->cbx_FilterPortion->isVisible());
    ExpectNotSqueezed(*Page, "TQFRM_GrainMain");
}

// Switching a shown analysis page to a combined analysis gives the page the Koehn row's height as well.
TEST_F(GrainPagesLayoutTest, SwitchingToACombinedAnalysisMakesRoomForTheKoehnRow) {
    Open(TTrialType::an_Filter);
    TQFRM_GrainMain* Page = Select<TQFRM_GrainMain>(Sample.get());
    ASSERT_NE(Page, nullptr);
    Page->ddl_AnalysisType->setCurrentIndex(2);
    QCoreApplication::processEvents();
    Page = Select<TQFRM_GrainMain>(Sample.get());
    ASSERT_NE(Page, nullptr);
    ASSERT_TRUE(Page->cbx_FilterPortion->isVisible());
    ExpectNotSqueezed(*Page, "TQFRM_GrainMain");
    // the box around the page grew with it
    EXPECT_GE(Page->parentWidget()->height(), Page->y() + Page->height());
}

} // namespace
} // namespace quarvo::test
