// The pages of a plug-in configuration: the catalogue's configurations locked, the controls by kind, the version
// keys, the node states, and the class JSON on the clipboard.
#include "admin/TQFRM_PluginPages.h"

#include "base/QuarvoTexts.h"
#include "pages/PageHost.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The configuration belongs to the container's collection, and Config only points to it. A test
// opens one or more pages over it, works the controls and then reads the object, or changes the
// object and fills the page again.
class PluginPagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        HostPtr = std::make_unique<TPageHost>();
        Config = Container->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
    }
    // Pages are children of the host window but are held by a unique_ptr in the test body, so they
    // are gone before this runs. A page kept in the fixture beyond this point would be deleted by
    // the window and then once more by its pointer.
    void TearDown() override { HostPtr.reset(); }
    // The object has to be set before SetupEdits, which fills the controls from it. Window and
    // page are both shown because isVisible() is true only when all parents are visible too, and
    // the tests rely on it.
    template <class F>
    std::unique_ptr<F> Open(TQ_Quarvo* AObject) {
        auto Page = std::make_unique<F>(&HostPtr->Window);
        Page->SetPropertyClassObject(AObject, &HostPtr->Handler);
        Page->SetupEdits();
        HostPtr->Window.show();
        Page->show();
        return Page;
    }
    // These are the controls that a catalogue configuration locks. A control missing from this
    // list is not checked by the lock test.
    static std::vector<QWidget*> Edits(const TQFRM_PluginConfiguration& APage) {
        return {APage.Edit_PluginGUID, APage.CB_PluginType, APage.BtnEdit_DLLFile, APage.Edit_DLLVersion,
                APage.Edit_RequiredQuarvoVersion, APage.Edit_ASM_ID, APage.Edit_ProgID};
    }

    std::unique_ptr<TPageHost> HostPtr;
    std::unique_ptr<TQClass_PluginContainer> Container = CreateRoot<TQClass_PluginContainer>();
    TQClass_PluginConfiguration* Config = nullptr;
};

} // namespace

TEST_F(PluginPagesTest, AConfigurationFromTheCatalogueIsLockedAndItsCopyIsNot) {
    Config->SetInstalledFromCatalog(true);
    auto Page = Open<TQFRM_PluginConfiguration>(Config);
    for (QWidget* Edit : Edits(*Page)) EXPECT_FALSE(Edit->isEnabled()) << Edit->objectName().toStdString();
    auto* Copy =
        static_cast<TQClass_PluginConfiguration*>(Container->PluginConfigurations()->AddClassCopyToCollection(Config));
    // Copying the item and then calling this method is how a duplicate is made here. Afterwards
    // the copy counts as the user's own: its controls are enabled and it has a GUID different from
    // the source.
    Copy->AfterUserDuplicateCollectionItem(Config);
    auto CopyPage = Open<TQFRM_PluginConfiguration>(Copy);
    for (QWidget* Edit : Edits(*CopyPage)) EXPECT_TRUE(Edit->isEnabled()) << Edit->objectName().toStdString();
    EXPECT_NE(CopyPage->Edit_PluginGUID->text(), Page->Edit_PluginGUID->text());
}

TEST_F(PluginPagesTest, TheKindDecidesTheIdentifiersTheFileLabelAndTheLockOfTheUI) {
    auto Page = Open<TQFRM_PluginConfiguration>(Config);
    EXPECT_TRUE(Page->AlignClient());
    ASSERT_EQ(Page->CB_PluginType->count(), 3);
    // A configuration just added shows the text that pt_QuarvoMonitored shows further down, so
    // that is the kind it starts with.
    EXPECT_EQ(Page->CB_PluginType->currentText(), GetText(11095));
    // the server kind is not offered: a configuration of that kind shows no kind, and keeps its own
    Config->SetPluginType(TPluginType::pt_ServerPlugin);
    // A change made directly on the object reaches the page only when the page is filled again.
    Page->SetupEdits();
    // Filling the page must not write back. If the missing kind were replaced by the first entry
    // and stored, merely opening the page would change the plug-in.
    EXPECT_EQ(Page->CB_PluginType->currentIndex(), -1);
    EXPECT_EQ(Config->PluginType(), TPluginType::pt_ServerPlugin);
    Config->SetPluginType(TPluginType::pt_QuarvoMonitored);
    Page->SetupEdits();
    EXPECT_EQ(Page->CB_PluginType->currentText(), GetText(11095));
    EXPECT_TRUE(Page->Edit_ASM_ID->isVisible());
    EXPECT_EQ(Page->LB_DLLFile->text(), GetTextColon(11173));
    auto Node = Open<TQFRM_PluginNode>(Config->PluginNode());
    EXPECT_FALSE(Node->Check_WaitForFinish->isVisible());

    // Here the change goes the other way: choosing the third entry stores the kind at once and
    // rearranges the page without another SetupEdits.
    Page->CB_PluginType->setCurrentIndex(2);
    EXPECT_EQ(Config->PluginType(), TPluginType::pt_ExePlugin);
    EXPECT_FALSE(Page->Edit_ASM_ID->isVisible());
    EXPECT_FALSE(Page->LB_ProgID->isVisible());
    EXPECT_EQ(Page->LB_DLLFile->text(), GetTextColon(11174));
    // The node page reads the kind from the configuration it belongs to, so a new page is opened
    // after the change.
    Node = Open<TQFRM_PluginNode>(Config->PluginNode());
    EXPECT_TRUE(Node->Check_WaitForFinish->isVisible());
    EXPECT_EQ(Node->Check_WaitForFinish->text(), QStringLiteral("Lock Quarvo UI"));

}

TEST_F(PluginPagesTest, VersionEditsTakeOnlyDigitsAndPoints) {
    auto Page = Open<TQFRM_PluginConfiguration>(Config);
    Page->Edit_DLLVersion->clear();
    // The letter and the blank are dropped while the characters around them are kept, so "1.1a0.2
    // " ends as 1.10.2.
    QTest::keyClicks(Page->Edit_DLLVersion, QStringLiteral("1.1a0.2 "));
    EXPECT_EQ(Page->Edit_DLLVersion->text(), QStringLiteral("1.10.2"));
    EXPECT_EQ(Config->PluginVersion(), QStringLiteral("1.10.2"));
    QTest::keyClick(Page->Edit_DLLVersion, Qt::Key_Backspace);
    // Each key stores the text as it stands, so an unfinished version with a trailing point
    // reaches the object as well.
    EXPECT_EQ(Config->PluginVersion(), QStringLiteral("1.10."));
    QTest::keyClicks(Page->Edit_RequiredQuarvoVersion, QStringLiteral("x"));
    // The refused key leaves the value that a new configuration starts with.
    EXPECT_EQ(Config->RequiredQuarvoVersion(), QStringLiteral("9.0"));
    // digits of other scripts are no version digits
    for (const char16_t Digit : {u'\u0663', u'\uFF11'}) {
        // QChar::isDigit() is true for both characters, so a filter built on it would let them in.
        // The event is made by hand to carry the character as its text.
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(Digit)));
        QApplication::sendEvent(Page->Edit_DLLVersion, &Press);
    }
    EXPECT_EQ(Config->PluginVersion(), QStringLiteral("1.10."));
    // Tab still moves on: only the keys that type a character are filtered
    QWidget* Window = Page->window();
    // Focus moves within the active window, so the window is shown, activated and waited for
    // before Tab is pressed.
    Window->show();
    QApplication::setActiveWindow(Window);
    (void)QTest::qWaitForWindowActive(Window);
    Page->Edit_DLLVersion->setFocus();
    QTest::keyClick(Page->Edit_DLLVersion, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Page->Edit_DLLVersion);
}

TEST_F(PluginPagesTest, CtrlCInTheTypeListCopiesTheConfigurationAsClassJSON) {
    // A version set by the test shows that the copied text carries this object's values and not
    // the defaults of a new one.
    Config->SetPVString(2, QStringLiteral("2.4"));
    auto Page = Open<TQFRM_PluginConfiguration>(Config);
    // Clearing first makes sure that the text read afterwards comes from the key press.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Page->CB_PluginType, Qt::Key_C, Qt::ControlModifier);
    const QString Copied = QGuiApplication::clipboard()->text();
    // Loading the text into a separate object checks that it can be read back, without tying the
    // test to the layout of the JSON.
    auto Read = CreateRoot<TQClass_PluginConfiguration>();
    Read->LoadFromClassJSONString(Copied);
    EXPECT_EQ(Read->PluginGUID(), Config->PluginGUID());
    EXPECT_EQ(Read->PluginVersion(), QStringLiteral("2.4"));
}

TEST_F(PluginPagesTest, TheNodePageStoresTypesAndStatesAndDisablesAStateWithoutItsType) {
    TQClass_PluginNode* N = Config->PluginNode();
    // Property 10 holds the state for database nodes. A value outside the three states must still
    // show one choice, and that is Always.
    N->SetPVByte(10, 7); // no state of the three
    auto Page = Open<TQFRM_PluginNode>(N);
    EXPECT_TRUE(Page->RB_DBAlways->isChecked());
    // The project type is off, so its group is disabled and shows no choice, not even a default
    // one.
    EXPECT_FALSE(Page->RB_ProjectOpenNodes->isChecked() || Page->RB_ProjectClosedNodes->isChecked() ||
                 Page->RB_ProjectAlways->isChecked());
    EXPECT_TRUE(Page->Group_NodeState_DB->isEnabled());
    EXPECT_FALSE(Page->Group_NodeState_Project->isEnabled());

    Page->Check_AvailOnDatabase->click();
    EXPECT_FALSE(N->AvailableOnDatabase());
    EXPECT_FALSE(Page->Group_NodeState_DB->isEnabled());
    // Switching a type off disables its state group but keeps a valid state, so the value 7 from
    // the start is not what is read here.
    EXPECT_EQ(N->DBNodeState(), TPluginNodeState::pns_both);
    Page->Check_AvailOnProject->click();
    Page->Check_AvailOnMESPoint->click();
    EXPECT_TRUE(N->AvailableOnProject());
    EXPECT_TRUE(N->AvailableOnMESPoint());
    EXPECT_TRUE(Page->Group_NodeState_Project->isEnabled());
    Page->RB_ProjectClosedNodes->click();
    // The two groups of radio buttons are independent: closing the choice for project nodes leaves
    // the database state at both.
    EXPECT_EQ(N->ProjectNodeState(), TPluginNodeState::pns_closed);
    EXPECT_EQ(N->DBNodeState(), TPluginNodeState::pns_both);
    Page->Check_NoOtherMethods->click();
    EXPECT_TRUE(N->NoOtherMethods());
}
