// The page of a file-name rule of the document import: the test on the example in the preview dialog, the default
// flag that moves from rule to rule, the kind entries and the validity report on leaving.
#include "admin/frames/TQFRM_DocumentImportRegExStandard.h"

#include "base/QuarvoTexts.h"
#include "exchange/import/TQClass_DocImportDepths.h"
#include "exchange/import/TQClass_DocumentImportRegExStandards.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TDlg_TGProp.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDialog>
#include <QLabel>

namespace quarvo::test {
namespace {

// Runs the page of one import rule against a collection of two: a depth rule, which starts as the
// default, and a general rule with a suffix. The fixture builds the rules, PageOn binds a page to
// one of them, and the tests work the controls and read the rule objects back. Dialogs do not wait
// for a user: ExecModalHandler receives each one and returns its result. TestResults gives the
// matches on the rule's example without a dialog.
const char* const SampleRule = R"(^(?<ObjectName>[^_]+)_(?<DepthFrom>\d+\.\d+)-(?<DepthTo>\d+\.*\d*)$)";

class DocumentImportRulePageTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
        First = AddRule("Depths", SampleRule, "Bohrung 1_00.00-2.00", TDIRSType::dirs_Depth);
        // The object group is written in lower case here and in mixed case in SampleRule; both
        // have to be recognised.
        Second = AddRule("General", "^(?<objectname>[^_]+)_(?<Suffix>.+)$", "B 2_Photo.jpg", TDIRSType::dirs_standard);
        First->SetIsDefault(true);
    }
    void TearDown() override {
        // The handlers set by the tests capture local variables by reference, so none may remain
        // once the test body has ended.
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    TQClass_DocumentImportRegExStandard* AddRule(const char* AName, const char* ARegEx, const char* AExample,
                                                 TDIRSType AType) {
        auto* rule = Rules->AddClassToCollection<TQClass_DocumentImportRegExStandard>();
        rule->SetName(QLatin1String(AName));
        rule->SetRegEx(QLatin1String(ARegEx));
        rule->SetExample(QLatin1String(AExample));
        rule->SetDIRSType(AType);
        return rule;
    }
    // The page keeps working on the rule it is given, so it must not outlive Rules. A page held as
    // a local of the test body is gone before the fixture is.
    std::unique_ptr<TQFRM_DocumentImportRegExStandard> PageOn(TQ_Quarvo& ARule) {
        auto page = std::make_unique<TQFRM_DocumentImportRegExStandard>(nullptr);
        page->SetPropertyClassObject(&ARule, nullptr);
        page->SetupEdits();
        return page;
    }

    // First and Second point to items added to this collection and are valid only as long as it
    // lives.
    std::unique_ptr<TQClass_DocumentImportRegExStandards> Rules;
    TQClass_DocumentImportRegExStandard* First = nullptr;
    TQClass_DocumentImportRegExStandard* Second = nullptr;
};

TEST_F(DocumentImportRulePageTest, TheTestOfTheSampleRuleShowsObjectAndDepthsInThePreview) {
    auto page = PageOn(*First);
    QString caption;
    // Answers the preview with Cancel after noting its title, so the click returns at once.
    ExecModalHandler = [&](QDialog& D) {
        caption = D.windowTitle();
        return mrCancel;
    };
    page->Btn_Info->click();
    EXPECT_EQ(caption, GetText(7976));

    const std::unique_ptr<TQClass_DocImportDepths> found = page->TestResults();
    ASSERT_EQ(found->Count(), 1);
    const auto* depth = found->Depth(0);
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->FileName(), QStringLiteral("Bohrung 1_00.00-2.00"));
    EXPECT_EQ(depth->ObjectName(), QStringLiteral("Bohrung 1"));
    EXPECT_EQ(depth->Params().value(QStringLiteral("DEPTHFROM")), QStringLiteral("00.00"));
    // The example ends in "2.00", yet "2" is expected, while FileName keeps the full text. This
    // fits a match on the name without its last dot and what follows, as with ".jpg" in the next
    // test. The pattern allows it because \.*\d* may match nothing.
    EXPECT_EQ(depth->Params().value(QStringLiteral("DEPTHTO")), QStringLiteral("2"));

    // The edit writes to the rule at once, so the next TestResults already uses the new example.
    // It has no underscore and therefore cannot match.
    page->tbx_Example->setText(QStringLiteral("no match here"));
    EXPECT_EQ(First->Example(), QStringLiteral("no match here"));
    EXPECT_EQ(page->TestResults()->Count(), 0) << "an example that does not match gives an empty list";
}

TEST_F(DocumentImportRulePageTest, AGeneralRuleFillsTheSuffixWhateverTheCaseOfItsGroupNames) {
    auto page = PageOn(*Second);
    EXPECT_EQ(page->dd_Type->currentText(), GetText(8735));
    const std::unique_ptr<TQClass_DocImportDepths> found = page->TestResults();
    ASSERT_EQ(found->Count(), 1);
    const auto* depth = found->Depth(0);
    EXPECT_EQ(depth->ObjectName(), QStringLiteral("B 2"));
    // In "B 2_Photo.jpg" the object group stops at the underscore and leaves "B 2". The suffix
    // group alone would also take ".jpg"; the expected value is without the extension. The key is
    // in upper case however the group is written.
    EXPECT_EQ(depth->Params().value(QStringLiteral("SUFFIX")), QStringLiteral("Photo"));
}

TEST_F(DocumentImportRulePageTest, MakingARuleTheDefaultClearsThePreviousOneAndUncheckingIsRefused) {
    auto page = PageOn(*Second);
    EXPECT_FALSE(page->cbx_Default->isChecked());
    // The page is bound to Second only, yet First has to lose its flag, so that one rule at most
    // is the default.
    page->cbx_Default->click();
    EXPECT_TRUE(Second->IsDefault());
    EXPECT_FALSE(First->IsDefault());
    EXPECT_TRUE(page->cbx_Default->isChecked());

    // This click would leave no default at all. The rule keeps its flag and the box is ticked
    // again to match it.
    page->cbx_Default->click();
    EXPECT_TRUE(Second->IsDefault()) << "a default is only replaced";
    EXPECT_TRUE(page->cbx_Default->isChecked());
}

TEST_F(DocumentImportRulePageTest, TheControlsStoreAndLeavingWithMissingGroupsIsReported) {
    auto page = PageOn(*First);
    ASSERT_EQ(page->dd_Type->count(), 2);
    EXPECT_EQ(page->dd_Type->itemText(0), GetText(8734));
    page->tbx_Name->setText(QStringLiteral("Depth files"));
    EXPECT_EQ(First->Name(), QStringLiteral("Depth files"));
    // Entry 1 is the general type. The expression is still SampleRule, which has depth groups but
    // no Suffix group, and so the rule becomes invalid.
    page->dd_Type->setCurrentIndex(1);
    EXPECT_EQ(First->DIRSType(), TDIRSType::dirs_standard);

    QStringList shown;
    ExecModalHandler = [&](QDialog& D) {
        QString text;
        // Joins the text of all labels, so the check does not depend on which label of the dialog
        // carries the message.
        for (const QLabel* label : D.findChildren<QLabel*>()) text += label->text();
        shown << text.simplified();
        return mrOk;
    };
    EXPECT_FALSE(page->CheckFrameValid(true)) << "a general rule needs a suffix group";
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Suffix"))) << shown[0].toStdString();
    // With both groups present the rule is valid again; the text reaches it without any further
    // step.
    page->mem_RegEx->setPlainText(QStringLiteral("(?<ObjectName>.+)_(?<Suffix>.+)"));
    EXPECT_TRUE(page->CheckFrameValid(true));
}

} // namespace
} // namespace quarvo::test
