// The site plan's symbol page over the default system library: the stored table and angle shown, a typed angle
// beyond the range held at 360 degrees with the track bar following, a new table resetting the symbol to number 1,
// and a library that cannot be loaded putting the previous table back with its error shown.
#include "pages/PageHost.h"
#include "support/SystemLibraryFixture.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "pages/sections/TQFRM_SitePlanPages.h"
#include "primitives/TSGN_SymReg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QComboBox>
#include <QFile>
#include <QSlider>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Prepares a system library folder holding one unreadable table, the registry the page takes its
// tables from, and a hook that gathers error texts in place of showing them. The tests then drive
// the symbol page of a site plan and compare the symbol node, the controls, Errors and the posted
// messages.
class SitePlanSymbolPageTest : public SystemLibraryTest {
protected:
    void SetUp() override {
        SystemLibraryTest::SetUp();
        // A failed ASSERT in the base set-up only leaves that function, so it has to be asked
        // about here before its folder is used.
        if (HasFatalFailure()) return;
        // Written before the registry is created. The page later offers it as BROKEN, a table that
        // can be chosen but not loaded.
        QFile broken(SyslibFolder + QStringLiteral("BROKEN.SYM"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("no symbol library");
        broken.close();
        CreateSymbolRegistry();
        // The hook holds a pointer to this fixture while the bridge outlives it, so TearDown has
        // to clear it.
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) {
            Errors << QString::fromUtf8(E.what());
        };
        Document = CreateRoot<TQClass_Graphic>();
        auto* plan = Document->GetObjectAs<TQClass_SitePlan>(9);
        ASSERT_NE(plan, nullptr);
        TQClass_SitePlanScenes* scenes = plan->GetSitePlanScenes();
        TQClass_SitePlanScene* scene = nullptr;
        // The second condition ends the loop at the first symbol scene; if none is found, one is
        // added below.
        for (int i = 0; i < scenes->Count() && !scene; ++i)
            if (scenes->Scene(i)->SceneType() == TQL_OType::QLOT_DrawSymbol) scene = scenes->Scene(i);
        if (!scene) scene = scenes->AddScene(QStringLiteral("added"), TQL_OType::QLOT_DrawSymbol);
        Symbol = dynamic_cast<TQClass_SitePlanSymbol*>(scene->GetSceneObject())->SymbolType();
        ASSERT_NE(Symbol, nullptr);
    }
    // GoogleTest calls this even after a fatal failure in SetUp, so the hook is cleared in that
    // case too.
    void TearDown() override {
        QuarvoUIBridge().UIOnShowException = nullptr;
        SystemLibraryTest::TearDown();
    }

    TPageHost Host;
    QStringList Errors;
    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_SitePlanSymbolType* Symbol = nullptr;
};

TEST_F(SitePlanSymbolPageTest, TheAngleIsHeldAtItsRangeAndTheTrackBarFollows) {
    // The angle is stored in tenths of a degree: 455 is 45.5 and shows as 45. A typed 365 would be
    // 3650 and is held at 3600, which puts the track bar at 360.
    Symbol->SetPVWord16(5, 455);
    auto* page = Host.Open<TQFRM_SitePlanSymbolType>(Symbol);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CBSymbTabs->currentText(), Symbol->SymbTab());
    EXPECT_EQ(page->EdAngle->text(), QStringLiteral("45")) << "the remainder dropped";
    EXPECT_EQ(page->TBAngle->value(), 45);
    page->EdAngle->setText(QStringLiteral("365"));
    EXPECT_EQ(Symbol->SymbolAngle(), 3600);
    EXPECT_EQ(page->TBAngle->value(), 360);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)}) << "the track bar writes nothing back";
    page->TBAngle->setValue(90);
    EXPECT_EQ(Symbol->SymbolAngle(), 900);
    EXPECT_EQ(page->EdAngle->text(), QStringLiteral("90"));
    // The edit followed the bar to "90" without posting a second change, so neither control
    // answers the other's update.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    delete page;
}

TEST_F(SitePlanSymbolPageTest, ANewTableResetsTheSymbolAndOneThatFailsPutsThePreviousBack) {
    // Any number but 1 would do, as the reset to 1 further down has to be visible.
    Symbol->SetIndex(17);
    const QString previous = Symbol->SymbTab();
    auto* page = Host.Open<TQFRM_SitePlanSymbolType>(Symbol);
    ASSERT_TRUE(page);
    // findText gives -1 for a missing entry, and setting that index would clear the selection
    // instead of choosing a table.
    ASSERT_GE(page->CBSymbTabs->findText(QStringLiteral("BROKEN")), 0);
    page->CBSymbTabs->setCurrentIndex(page->CBSymbTabs->findText(QStringLiteral("BROKEN")));
    EXPECT_EQ(Symbol->SymbTab(), previous);
    EXPECT_EQ(Symbol->Index(), 17);
    EXPECT_EQ(page->CBSymbTabs->currentText(), previous);
    // Fatal on purpose, since front() below needs an entry in the list.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.front().contains(QStringLiteral("BROKEN"))) << Errors.front().toStdString();
    // The failed choice was undone completely, so there is no change to report.
    EXPECT_TRUE(Host.Posted().isEmpty());

    const QString other = QStringLiteral("$Consistency");
    ASSERT_GE(page->CBSymbTabs->findText(other), 0);
    page->CBSymbTabs->setCurrentIndex(page->CBSymbTabs->findText(other));
    EXPECT_EQ(Symbol->SymbTab(), other);
    // The 17 was a number within the previous table, so it is not carried over to the new one.
    EXPECT_EQ(Symbol->Index(), 1);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(209)});

    page->RBRead->click();
    EXPECT_TRUE(Symbol->ReadFromData());
    EXPECT_FALSE(page->TheSymbBox->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(209)});
    delete page;
}

} // namespace
} // namespace quarvo::test
