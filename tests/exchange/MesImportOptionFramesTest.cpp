// The frames of the measurement-import options: which frame the registry gives each option class, what each
// control writes, the search entry of a stored sample id, the enabling by UpdateRecords, and the frame of the value
// checks.
#include "exchange/import/TQFRM_MesImportOptions.h"

#include "exchange/import/FRM_QMesImportOptionsValidation.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QSet>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the option frames through their widgets and then reads the option object behind them, so
// both directions are covered: stored values showing in controls, and clicks reaching the options.
// SetUp registers the property frames and makes a fresh record-options object for each test.
// Frame() binds a new frame to that object and loads its controls, so a test that needs a stored
// value to show must set it before calling Frame(). The validation test at the end stands outside
// this fixture and makes its own registration, options and frame.
class MesImportOptionFramesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The registry lookups in the tests depend on this registration having run.
        RegisterProgramPropertyFrames();
        Options = CreateRoot<TQClass_QMesImportOptionsRecords>();
    }
    // The frame gets a bare pointer to Options. Tests hold the returned frame in a local, so it is
    // gone before the fixture member it points to. SetupEdits comes after the binding because it
    // fills the controls from the bound object.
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
    // The parameter collection has no frame class of its own here: it is expected to get the
    // general collection frame, looked up by name.
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Params.get(), nullptr), FindPropertyFrameClass(QStringLiteral("TQFRM_Collection")));
    const QSet<QString> Names{QStringLiteral("TQClass_QMesImportOptionsRecords"), QStringLiteral("TQClass_MesImportParam"),
                              QStringLiteral("TQClass_MesImportParams"), QStringLiteral("TQFRM_QMesImportOptionsrecords"),
                              QStringLiteral("TQFRM_MesImportParam")};
    // Only these five names must be resolved. Other registrations may still list missing names
    // without failing this test.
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
    // The cases share one frame and one options object, so their order matters. "update" has to
    // come before the radio buttons, which are disabled until UpdateRecords is on, and Qt's
    // click() does nothing on a disabled button. Entry 1 is chosen before entry 0 because setting
    // a combo box to its current index signals no change. The "add" case expects false, as that
    // box starts checked.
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

// UpdateRecords starts off, so a single click on its box is enough to turn the five dependent
// controls from disabled to enabled.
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
    // Both values are stored before Frame() so that loading has to map them to controls.
    Options->SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpID);
    Options->SetUpdateType(TQMesImportRecordUpdateType::qmirup_Extend);
    auto F = Frame();
    EXPECT_EQ(F->CBSearchField->currentIndex(), 1);
    EXPECT_TRUE(F->RBUpdatePart->isChecked());
    // This click makes the frame write while the list still shows entry 1. Were the list written
    // back as well, entry 1 would turn the stored qmirsb_SmpID into qmirsb_SmpName.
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
    // The changed text must not reach the parameter: SourceField stays "NO3" and Factor stays at
    // 1.0.
    F.Edit_DisplayName->setText(QStringLiteral("other"));
    EXPECT_EQ(Param->SourceField(), QStringLiteral("NO3"));
    EXPECT_DOUBLE_EQ(Param->Factor(), 1.0);
}

} // namespace

// The frame of the value checks: every box writes its option and tells the options once; loading writes nothing;
// while the import protocol shows only the record-changes box may be enabled, and only when the options allow it.
TEST(MesImportValidationFrameTest, EachBoxWritesAndTellsAndLoadingWritesNothing) {
    // A plain TEST has no fixture SetUp, so the frame class is registered here, before the lookup
    // below.
    RegisterMesImportValidationFrameClass();
    auto Options = CreateRoot<TQClass_QMesImportOptionsValidation>();
    int Told = 0;
    // The handler is attached before any value is set. Told still being 0 after SetupEdits
    // therefore shows that neither the two setters nor the loading raised the event.
    Options->OnOptionsValidationChanged = [&](TObject*) { ++Told; };
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Options.get(), nullptr), TQFRM_QMesImportOptionsValidation::Class());
    TQFRM_QMesImportOptionsValidation F(nullptr);
    F.SetPropertyClassObject(Options.get(), nullptr);
    Options->SetUseAutoName(true);
    Options->SetAutoName(QStringLiteral("Spring"));
    F.SetupEdits();
    EXPECT_EQ(Told, 0);
    EXPECT_TRUE(F.CBOptionsAutoName->isChecked());
    EXPECT_EQ(F.EDAutoName->text(), QStringLiteral("Spring"));

    struct Case {
        TQuarvoCheckBox* Box;
        std::function<bool()> Stored;
    };
    // The record-changes box follows this option only once SetState runs again. Without both calls
    // the box could stay disabled and its click below would have no effect.
    Options->SetCalcRecordChangesEnabled(true);
    F.SetState();
    // UseAutoName was set to true above, so its click is expected to turn it off, while the other
    // four options go from off to on.
    const std::vector<Case> Cases = {{F.CBOptionsCutText, [&] { return Options->CutText(); }},
                                     {F.CBOptionsIgnorePlausi, [&] { return Options->IgnorePlausibilityErrors(); }},
                                     {F.CBOptionsAutoDate, [&] { return Options->UseAutoDate(); }},
                                     {F.CBOptionsAutoName, [&] { return !Options->UseAutoName(); }},
                                     {F.CBOptionsCalcRecordChanges, [&] { return Options->CalcRecordChanges(); }}};
    for (const Case& C : Cases) {
        // The count is taken anew before each click, so a box that notifies twice, or not at all,
        // fails under its own name.
        const int Before = Told;
        C.Box->click();
        EXPECT_TRUE(C.Stored()) << C.Box->objectName().toStdString();
        EXPECT_EQ(Told, Before + 1) << C.Box->objectName().toStdString();
    }

    F.SetState(true, true, true, true);
    for (QWidget* W : std::initializer_list<QWidget*>{F.CBOptionsCutText, F.CBOptionsIgnorePlausi, F.CBOptionsAutoDate,
                                                      F.EdAutoDate, F.CBOptionsAutoName, F.EDAutoName})
        EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
    EXPECT_TRUE(F.CBOptionsCalcRecordChanges->isEnabled());
    // With the option withdrawn, the record-changes box is disabled whatever the clicks above
    // stored. UseAutoDate is still on from its click, so the disabled date box below is due to the
    // state passed in, not to an unchecked option.
    Options->SetCalcRecordChangesEnabled(false);
    F.SetState(false, false, true, true);
    EXPECT_FALSE(F.CBOptionsCalcRecordChanges->isEnabled());
    EXPECT_FALSE(F.CBOptionsAutoDate->isEnabled());
    EXPECT_TRUE(F.CBOptionsAutoName->isEnabled());
}
