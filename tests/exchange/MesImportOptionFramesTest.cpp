// The frames of the measurement-import options: which frame the registry gives each option class, what each
// control writes, the search entry of a stored sample id, and the enabling by UpdateRecords.
#include "exchange/import/TQFRM_MesImportOptions.h"

#include "exchange/import/TQClass_MesImportOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QSet>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MesImportOptionFramesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterProgramPropertyFrames();
        Options = CreateRoot<TQClass_QMesImportOptionsRecords>();
    }
    std::unique_ptr<TQFRM_QMesImportOptionsrecords> Frame() {
        auto F = std::make_unique<TQFRM_QMesImportOptionsrecords>(nullptr);
        F->SetPropertyClassObject(Options.get(), nullptr);
        F->SetupEdits();
        return F;
    }
    std::unique_ptr<TQClass_QMesImportOptionsRecords> Options;
};

TEST_F(MesImportOptionFramesTest, TheRegistryGivesEachOptionClassItsFrame) {
    auto Params = CreateRoot<TQClass_MesImportParams>();
    auto* Param = Params->AddClassToCollection<TQClass_MesImportParam>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Options.get(), nullptr), TQFRM_QMesImportOptionsrecords::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Param, nullptr), TQFRM_MesImportParam::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Params.get(), nullptr), FindPropertyFrameClass(QStringLiteral("TQFRM_Collection")));
    const QSet<QString> Names{QStringLiteral("TQClass_QMesImportOptionsRecords"), QStringLiteral("TQClass_MesImportParam"),
                              QStringLiteral("TQClass_MesImportParams"), QStringLiteral("TQFRM_QMesImportOptionsrecords"),
                              QStringLiteral("TQFRM_MesImportParam")};
    for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
        for (const QString& Missing : Pair.MissingNames) EXPECT_FALSE(Names.contains(Missing)) << Missing.toStdString();
}

TEST_F(MesImportOptionFramesTest, EachControlWritesItsOption) {
    auto F = Frame();
    struct Case {
        const char* Name;
        std::function<void()> Edit;
        std::function<bool()> Stored;
    };
    const std::vector<Case> Cases = {
        {"add", [&] { F->CBAddRecords->click(); }, [&] { return !Options->AddRecords(); }},
        {"update", [&] { F->CBUpdateRecords->click(); }, [&] { return Options->UpdateRecords(); }},
        {"search name", [&] { F->CBSearchField->setCurrentIndex(1); },
         [&] { return Options->SearchBy() == TQMesImportRecordSearchBy::qmirsb_SmpName; }},
        {"search date", [&] { F->CBSearchField->setCurrentIndex(0); },
         [&] { return Options->SearchBy() == TQMesImportRecordSearchBy::qmirsb_SmpDate; }},
        {"extend", [&] { F->RBUpdatePart->click(); },
         [&] { return Options->UpdateType() == TQMesImportRecordUpdateType::qmirup_Extend; }},
        {"ignore", [&] { F->RBIgnore->click(); },
         [&] { return Options->UpdateType() == TQMesImportRecordUpdateType::qmirup_Ignore; }},
        {"replace", [&] { F->RBUpdateFull->click(); },
         [&] { return Options->UpdateType() == TQMesImportRecordUpdateType::qmirup_Replace; }},
    };
    for (const Case& Each : Cases) {
        Each.Edit();
        EXPECT_TRUE(Each.Stored()) << Each.Name;
    }
}

TEST_F(MesImportOptionFramesTest, TheSearchAndUpdateControlsFollowUpdateRecords) {
    auto F = Frame();
    const std::vector<QWidget*> Dependent = {F->LBSearchField, F->CBSearchField, F->RBUpdateFull, F->RBUpdatePart,
                                             F->RBIgnore};
    for (QWidget* W : Dependent) EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
    F->CBUpdateRecords->click();
    for (QWidget* W : Dependent) EXPECT_TRUE(W->isEnabled()) << W->objectName().toStdString();
    EXPECT_TRUE(F->CBAddRecords->isEnabled());
}

TEST_F(MesImportOptionFramesTest, AStoredSampleIdShowsAsSampleNameAndStaysWhileTheListIsUntouched) {
    Options->SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpID);
    Options->SetUpdateType(TQMesImportRecordUpdateType::qmirup_Extend);
    auto F = Frame();
    EXPECT_EQ(F->CBSearchField->currentIndex(), 1);
    EXPECT_TRUE(F->RBUpdatePart->isChecked());
    F->CBUpdateRecords->click();
    EXPECT_EQ(Options->SearchBy(), TQMesImportRecordSearchBy::qmirsb_SmpID);
}

TEST_F(MesImportOptionFramesTest, TheParameterFrameShowsTheSourceFieldAndStoresNothing) {
    auto Param = CreateRoot<TQClass_MesImportParam>();
    Param->SetSourceField(QStringLiteral("NO3"));
    TQFRM_MesImportParam F(nullptr);
    F.SetPropertyClassObject(Param.get(), nullptr);
    F.SetupEdits();
    EXPECT_EQ(F.Edit_DisplayName->text(), QStringLiteral("NO3"));
    F.Edit_DisplayName->setText(QStringLiteral("other"));
    EXPECT_EQ(Param->SourceField(), QStringLiteral("NO3"));
    EXPECT_DOUBLE_EQ(Param->Factor(), 1.0);
}

} // namespace
