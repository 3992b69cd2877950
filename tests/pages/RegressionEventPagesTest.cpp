// The event pages of a regression, opened through the frame registry on an event inside an object frame: the data
// types of the frame's database, the triggers a checked fixed line offers, the confirmed change of the data type,
// and the target field's value as a dictionary code or as free text (always free text while Lindquell is on).
#include "pages/PageHost.h"

#include "analyses/grain/TQFRM_RegressionEvents.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/DocumentTestClasses.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace quarvo::test {
namespace {

// Stands in for a real object frame: the pages under test get whatever database the fixture puts
// in FrameDatabase. The pointer is borrowed, so the database has to outlive the frame.
class TEventFrame : public TTestObjectFrame {
    QUARVO_CLASS(TEventFrame, TTestObjectFrame)
public:
    TQClass_Database* FrameDatabase = nullptr;
    TQClass_Database* GetDATA_Database() override { return FrameDatabase; }
};

} // namespace
} // namespace quarvo::test

// Stands at global scope with the qualified name, which is why both namespaces are closed above
// and reopened below. The name still resolves because members of an unnamed namespace can be found
// through the namespace around it.
QUARVO_CLASS_IMPL(quarvo::test::TEventFrame)

namespace quarvo::test {
namespace {

// Members are destroyed in reverse order, so Graphic goes before Database, which the frame inside
// it points to, and Host goes last. Pages are locals of each test and are gone before TearDown
// runs.
class RegressionEventPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GWLEVEL (fields LEVEL and STATE, STATE coded by QSTATE) and WQ (field PH)
        const auto AddType = [&](const char* ADescriptor, std::initializer_list<const char*> AFields) {
            auto* Type =
                Database->MeasurementDescription()->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
            Type->SetDescriptor(QLatin1String(ADescriptor));
            auto* Group = Type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
            Group->SetDescriptor(QStringLiteral("MAIN"));
            for (const char* Name : AFields) {
                auto* Field = Group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
                Field->SetField_Name(QLatin1String(Name));
                Field->SetField_Type(QStringLiteral("C"));
                Field->SetField_Grp(QStringLiteral("MAIN"));
                // STATE alone gets a dictionary. LEVEL and PH stay without one, which gives the
                // field page its free-text case.
                if (QLatin1String(Name) == QLatin1String("STATE")) Field->SetField_Dic(QStringLiteral("QSTATE"));
            }
        };
        AddType("GWLEVEL", {"LEVEL", "STATE"});
        AddType("WQ", {"PH"});
        // The registration is a process-wide global, so the old pointer is kept and put back in
        // TearDown. The replacement is released from its smart pointer and must be deleted by
        // hand.
        SavedRegistration = QuarvoDictionaryRegistration;
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        TStringList Codes;
        // Each entry is the code, a tab and the text shown for it: "sus" is what an action stores,
        // "Suspicious" is what the box displays.
        Codes.Add(QStringLiteral("ok\tChecked"));
        Codes.Add(QStringLiteral("sus\tSuspicious"));
        QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("QSTATE"), QStringLiteral("QSTATE"), 5, Codes);

        Frame = AddTestChild<TEventFrame>(Graphic.get());
        Frame->FrameDatabase = Database.get();
        auto* Events = AddTestChild<TQClass_RegressionMesValueEvents>(Frame);
        Event = Events->AddClassToCollection<TQClass_RegressionMesValueEvent>();
        // Lower case on purpose, while the type is registered as GWLEVEL. It also shows later that
        // a refused change leaves the stored text exactly as it was.
        Event->SetEventDestDataType(QStringLiteral("gwlevel"));
    }
    // Googletest runs this even after a failed ASSERT in the test body, so the global registration
    // is restored in that case too.
    void TearDown() override {
        delete QuarvoDictionaryRegistration;
        QuarvoDictionaryRegistration = SavedRegistration;
    }
    // Adds the action straight to the event without a page. The event's collection keeps it, so
    // the pointer is no longer usable once the actions are dropped.
    TQClass_EventFieldAction* AddAction(const QString& AField, const QString& AValue) {
        auto* Action = Event->EventFieldActions()->AddClassToCollection<TQClass_EventFieldAction>();
        Action->SetEventDestField(AField);
        Action->SetEventValue(AValue);
        return Action;
    }
    // Box items end with the descriptor in brackets, as in "[WQ]". Matching the opening bracket
    // too keeps a longer descriptor with the same ending from being taken. Case matters here, and
    // -1 means not found.
    static int IndexOfDescriptor(const TQuarvoComboBox* ABox, const QString& ADescriptor) {
        for (int i = 0; i < ABox->count(); ++i)
            if (ABox->itemText(i).endsWith(QLatin1Char('[') + ADescriptor + QLatin1Char(']'))) return i;
        return -1;
    }

    TPageHost Host;
    std::unique_ptr<TQClass_Database> Database = CreateRoot<TQClass_Database>();
    std::unique_ptr<TTestGroupElement> Graphic = CreateRoot<TTestGroupElement>();
    TQClass_DictionaryRegistration* SavedRegistration = nullptr;
    TEventFrame* Frame = nullptr;
    TQClass_RegressionMesValueEvent* Event = nullptr;
};

TEST_F(RegressionEventPagesTest, TheEventListsTheDataTypesAndStoresTheTrigger) {
    std::unique_ptr<TQFRM_RegressionMesValueEvent> Page(Host.Open<TQFRM_RegressionMesValueEvent>(Event));
    ASSERT_TRUE(Page);
    const int GwLevel = IndexOfDescriptor(Page->DropDown_Datatypes, QStringLiteral("GWLEVEL"));
    ASSERT_GE(GwLevel, 0);
    ASSERT_GE(IndexOfDescriptor(Page->DropDown_Datatypes, QStringLiteral("WQ")), 0);
    EXPECT_EQ(Page->DropDown_Datatypes->currentIndex(), GwLevel); // "gwlevel" stored, without regard to case
    EXPECT_TRUE(Page->RB_Exceed->isChecked());
    // isHidden tells whether the button itself was hidden; isVisible would also be false merely
    // because the window around it is not shown.
    EXPECT_FALSE(Page->RB_InRange->isHidden());

    Page->RB_InRange->click();
    EXPECT_EQ(Event->EventTrigger(), TEventTrigger::mvet_OnGoodValue);
    Page->RB_Below->click();
    EXPECT_EQ(Event->EventTrigger(), TEventTrigger::mvet_OnBelow);
    // without field actions a new data type is stored at once
    Page->DropDown_Datatypes->setCurrentIndex(IndexOfDescriptor(Page->DropDown_Datatypes, QStringLiteral("WQ")));
    // The handler takes no argument and works from the box's current selection, so the index has
    // to be set first.
    Page->DataTypeChange();
    EXPECT_EQ(Event->EventDestDataType(), QStringLiteral("WQ"));
    EXPECT_TRUE(Host.Posted().isEmpty());
}

TEST_F(RegressionEventPagesTest, ACheckedFixedLineOffersOnlyExceedingAndFallingBelow) {
    // This line is a root of its own without an event frame above it, so the page also has to open
    // where the fixture's database is out of reach.
    auto Line = CreateRoot<TQClass_QDTimeLineCheckedFixedLine>();
    TQClass_RegressionMesValueEvent* LineEvent =
        Line->MesValueEvents()->AddClassToCollection<TQClass_RegressionMesValueEvent>();
    std::unique_ptr<TQFRM_RegressionMesValueEvent> Page(Host.Open<TQFRM_RegressionMesValueEvent>(LineEvent));
    ASSERT_TRUE(Page);
    EXPECT_TRUE(Page->RB_Exceed->isChecked());
    EXPECT_FALSE(Page->RB_Below->isHidden());
    EXPECT_TRUE(Page->RB_BelowOrExceed->isHidden());
    EXPECT_TRUE(Page->RB_InRange->isHidden());
}

// With field actions the change is asked first: No keeps type and actions, Yes stores the type and drops them.
TEST_F(RegressionEventPagesTest, ChangingTheDataTypeWithFieldActionsIsConfirmed) {
    // Two actions, so that the count tells kept (2) from dropped (0).
    AddAction(QStringLiteral("STATE"), QStringLiteral("ok"));
    AddAction(QStringLiteral("LEVEL"), QStringLiteral("1"));
    std::unique_ptr<TQFRM_RegressionMesValueEvent> Page(Host.Open<TQFRM_RegressionMesValueEvent>(Event));
    ASSERT_TRUE(Page);
    const int GwLevel = Page->DropDown_Datatypes->currentIndex();
    const int Wq = IndexOfDescriptor(Page->DropDown_Datatypes, QStringLiteral("WQ"));
    QString Asked;
    const auto Answer = [&](int AResult) {
        // AResult is captured by value because it is a parameter of the outer call, which has
        // returned by the time the dialog opens. Asked outlives both calls and is filled through
        // the reference.
        return [&Asked, AResult](QDialog& D) {
            Asked = TPageHost::DialogText(D) + QLatin1Char('|') + D.windowTitle();
            return AResult;
        };
    };
    // The answer must be queued before DataTypeChange, which does not return until the dialog it
    // opens is closed.
    Host.AnswerNextDialog(Answer(mrNo));
    Page->DropDown_Datatypes->setCurrentIndex(Wq);
    Page->DataTypeChange();
    EXPECT_TRUE(Asked.contains(QStringLiteral("A different target data type has been selected.")));
    EXPECT_TRUE(Asked.contains(QStringLiteral("Confirmation")));
    EXPECT_EQ(Page->DropDown_Datatypes->currentIndex(), GwLevel);
    EXPECT_EQ(Event->EventDestDataType(), QStringLiteral("gwlevel"));
    EXPECT_EQ(Event->EventFieldActions()->Count(), 2);

    Host.AnswerNextDialog(Answer(mrYes));
    // The No answer put the box back to GWLEVEL, so WQ has to be selected again before the second
    // question.
    Page->DropDown_Datatypes->setCurrentIndex(Wq);
    Page->DataTypeChange();
    EXPECT_EQ(Event->EventDestDataType(), QStringLiteral("WQ"));
    EXPECT_EQ(Event->EventFieldActions()->Count(), 0);
    // Nothing left in the queue proves that the second question was really asked; Asked alone
    // could still hold the first text.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_TRUE(Host.Posted().isEmpty());
}

// A coded field lists its codes with the stored one selected and stores the chosen code; a field without
// dictionary, and any field while Lindquell is on, takes free text.
TEST_F(RegressionEventPagesTest, TheFieldValueIsACodeOfTheFieldsDictionaryOrFreeText) {
    Event->SetEventDestDataType(QStringLiteral("GWLEVEL"));
    // The dictionary has "sus" and the action stores "SUS", yet "Suspicious" is expected below:
    // the stored code is matched without regard to case.
    TQClass_EventFieldAction* Action = AddAction(QStringLiteral("STATE"), QStringLiteral("SUS"));
    std::unique_ptr<TQFRM_EventFieldAction> Page(Host.Open<TQFRM_EventFieldAction>(Action));
    ASSERT_TRUE(Page);
    EXPECT_GE(Page->CBX_DestFieldNames->findText(QStringLiteral("LEVEL")), 0);
    EXPECT_EQ(Page->CBX_DestFieldNames->currentText(), QStringLiteral("STATE"));
    EXPECT_FALSE(Page->CBX_AlarmValues->isHidden());
    EXPECT_TRUE(Page->Edit_DestFieldValue->isHidden());
    // Stops the test here if the codes are missing, since index 0 is selected next and must be
    // "Checked" with the code "ok".
    ASSERT_EQ(Page->CBX_AlarmValues->count(), 2);
    EXPECT_EQ(Page->CBX_AlarmValues->currentText(), QStringLiteral("Suspicious"));
    Page->CBX_AlarmValues->setCurrentIndex(0);
    Page->AlarmValueChange();
    EXPECT_EQ(Action->EventValue(), QStringLiteral("ok"));
    // The caption is built from the field name and the stored code, not from the text "Checked".
    EXPECT_EQ(Action->GetUserClassName(), QStringLiteral("STATE --> ok"));

    Page->CBX_DestFieldNames->setCurrentIndex(Page->CBX_DestFieldNames->findText(QStringLiteral("LEVEL")));
    Page->DestFieldChange();
    EXPECT_EQ(Action->EventDestField(), QStringLiteral("LEVEL"));
    EXPECT_TRUE(Page->CBX_AlarmValues->isHidden());
    EXPECT_FALSE(Page->Edit_DestFieldValue->isHidden());
    // Changing the field keeps the value: the "ok" chosen for STATE is now plain text for LEVEL.
    EXPECT_EQ(Page->Edit_DestFieldValue->text(), QStringLiteral("ok"));
    // Unlike the two boxes, the edit needs no handler call from the test; setting its text already
    // stores the value.
    Page->Edit_DestFieldValue->setText(QStringLiteral("12.5"));
    EXPECT_EQ(Action->EventValue(), QStringLiteral("12.5"));
    EXPECT_TRUE(Host.Posted().isEmpty());

    // The configuration may not exist yet. One created here is handed to the global and stays
    // there after the test.
    if (!QuarvoConfig) QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    bool& Lindquell = QuarvoConfig->GetConfigSpecialFunctions()->Lindquell;
    const bool Saved = std::exchange(Lindquell, true);
    Action->SetEventDestField(QStringLiteral("STATE"));
    Action->SetEventValue(QStringLiteral("free"));
    std::unique_ptr<TQFRM_EventFieldAction> Free(Host.Open<TQFRM_EventFieldAction>(Action));
    // Restored before the ASSERT, because a failing ASSERT leaves the test at once and would keep
    // the switch on for later tests. The page has made its choice while opening, so the checks
    // below do not need the switch.
    Lindquell = Saved;
    ASSERT_TRUE(Free);
    EXPECT_EQ(Free->Edit_DestFieldValue->text(), QStringLiteral("free"));
    // STATE still has its dictionary, so an empty code box shows that the switch overrides it.
    EXPECT_EQ(Free->CBX_AlarmValues->count(), 0);
    Free->Edit_DestFieldValue->setText(QStringLiteral("typed"));
    EXPECT_EQ(Action->EventValue(), QStringLiteral("typed"));
}

} // namespace
} // namespace quarvo::test
