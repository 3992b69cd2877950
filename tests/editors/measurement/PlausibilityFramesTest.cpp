// The plausibility frames and the investigation-type frame over a copy of the default system description: which
// frame the registry gives each object, what each control writes into its object, the name check of a rule, the
// action Message of table rules only, the report rule without data source, and the investigation type's kind,
// unique descriptor and rename.
#include "editors/measurement/TQFRM_MeasurementInvType.h"
#include "editors/measurement/TQFRM_Plausibility.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QSet>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A report that owns rules and answers whether it has a selected data source.
class PlausiTestReport : public TQ_Quarvo, public IQuarvoReportDataSource {
    // The base TQ_Quarvo lets the report own a rules collection, and the interface answers the
    // data source question that TQFRM_PlausibilityReport asks before it builds an expression.
    QUARVO_CLASS(PlausiTestReport, TQ_Quarvo)
public:
    bool DataSource = false;
    bool HasSelectedDataSource() const override { return DataSource; }
};

QUARVO_CLASS_IMPL(PlausiTestReport)

template <class F> std::unique_ptr<F> Bound(TQ_Quarvo* AObject) {
    // The object is set before SetupEdits, because the edits take their contents from it. The
    // frame gets a bare pointer, so AObject has to outlive the returned frame; a frame used as a
    // temporary lives to the end of its expression.
    auto Frame = std::make_unique<F>(nullptr);
    Frame->SetPropertyClassObject(AObject, nullptr);
    Frame->SetupEdits();
    return Frame;
}

// Holds two rules of the same class under different owners: Rule below the measurement data type
// QGW, TableRule below a table structure. The tests compare the two wherever the frame behaves
// differently by owner.
class PlausibilityFramesTest : public MeasurementConfigTest {
protected:
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        Type = DataType(QStringLiteral("QGW"));
        // A fatal failure in SetUp keeps the test body from running, so the tests use Type and
        // Rule without checking them again.
        ASSERT_NE(Type, nullptr);
        Rule = Type->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        Structure = CreateRoot<TQClass_TableStructure>();
        TableRule = Structure->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        // Stands in for running a modal dialog: it notes which one would have opened and answers
        // Cancel. The macro editor is recognised by its class and noted under a fixed string, any
        // other dialog by its window title.
        ExecModalHandler = [this](QDialog& D) {
            Shown << (dynamic_cast<TQFRM_DLG_EditMakro*>(&D) ? QStringLiteral("macro editor") : D.windowTitle());
            return int(mrCancel);
        };
    }

    TQClass_MeasurementDataType* Type = nullptr;
    TQClass_Plausibility* Rule = nullptr;
    // Owns the structure whose collection TableRule was added to; TableRule, like Type and Rule,
    // is a plain pointer that the fixture does not delete.
    std::unique_ptr<TQClass_TableStructure> Structure;
    TQClass_Plausibility* TableRule = nullptr;
    QStringList Shown;
};

TEST_F(PlausibilityFramesTest, TheRegistryGivesEachObjectItsFrameAndNoPairOfTheFramesIsUnresolved) {
    const TQuarvoFrameClasses& Classes = QuarvoFrameClasses();
    EXPECT_EQ(Classes.FindClass(Rule, nullptr), TQFRM_Plausibility::Class());
    EXPECT_EQ(Classes.FindClass(Type->GetPlausibilities(), nullptr), TQFRM_Plausibilities::Class());
    // The report frame is looked up by frame type, since both frames edit the same rule class and
    // a lookup by the rule object gives TQFRM_Plausibility, as the first check shows.
    EXPECT_EQ(Classes.FindClassType(TQFrame_PlausibilityReport::Class()), TQFRM_PlausibilityReport::Class());
    EXPECT_EQ(Classes.FindClass(Description->InvTypes()->InvType(0), nullptr), TQFRM_MeasurementInvType::Class());
    EXPECT_NE(FindPropertyFrameClass(QStringLiteral("TQFRM_PlausiCalculator")), nullptr);
    const QSet<QString> Frames{QStringLiteral("TQFRM_Plausibility"), QStringLiteral("TQFRM_PlausibilityReport"),
                               QStringLiteral("TQFRM_Plausibilities"), QStringLiteral("TQFRM_PlausiCalculator"),
                               QStringLiteral("TQFRM_MeasurementInvType")};
    // Other frames may still have unresolved registrations without failing this test; only a
    // missing name out of the five above counts.
    for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
        for (const QString& Missing : Pair.MissingNames) EXPECT_FALSE(Frames.contains(Missing)) << Missing.toStdString();
}

TEST_F(PlausibilityFramesTest, EachControlWritesItsProperty) {
    // Set before the report frame is bound, so that it opens on "plausible". The cases then click
    // "unplausible" first and "plausible" second, which makes each click a real change.
    Rule->SetPlausiMode(TPlausiMode::pm_Plausible);
    Rule->SetPlausiType(TPlausiType::pt_Error);
    // The general frame is bound to the table rule because its Message button is enabled only
    // there; a click on a disabled button does nothing, and the "message" case would fail with
    // Rule.
    auto F = Bound<TQFRM_Plausibility>(TableRule);
    auto R = Bound<TQFRM_PlausibilityReport>(Rule);
    auto Calculator = CreateRoot<TQClass_PlausiCalculator>();
    auto C = Bound<TQFRM_PlausiCalculator>(Calculator.get());
    // Edit operates the control and Stored reads the object behind it, not the control. The
    // lambdas capture the frames and rules by reference, so they can only run while this test's
    // locals exist.
    struct Case {
        const char* Name;
        std::function<void()> Edit;
        std::function<bool()> Stored;
    };
    // The order matters, as the cases share three objects and a later one overwrites an earlier
    // one. The table rule ends as unplausible, error and disabled, which the newly bound frame
    // further down expects. The calculator goes through 2, 1 and 0 and ends at 0.
    const std::vector<Case> Cases = {
        {"name", [&] { F->Edit_Name->setText(QStringLiteral("Low [WASSPNN]")); },
         [&] { return TableRule->Name() == QStringLiteral("Low [WASSPNN]"); }},
        {"enabled", [&] { F->cbx_Enabled->click(); }, [&] { return !TableRule->PlausiEnabled(); }},
        {"plausible", [&] { F->RdB_Plausible->click(); },
         [&] { return TableRule->PlausiMode() == TPlausiMode::pm_Plausible; }},
        {"unplausible", [&] { F->RdB_Unplausible->click(); },
         [&] { return TableRule->PlausiMode() == TPlausiMode::pm_UnPlausible; }},
        {"message", [&] { F->rbt_Message->click(); },
         [&] { return TableRule->PlausiType() == TPlausiType::pt_Message; }},
        {"read-only", [&] { F->rbt_ReadOnly->click(); },
         [&] { return TableRule->PlausiType() == TPlausiType::pt_RecordReadOnly; }},
        {"error", [&] { F->rbt_Error->click(); }, [&] { return TableRule->PlausiType() == TPlausiType::pt_Error; }},
        {"formula", [&] { F->Memo_Formula->setPlainText(QStringLiteral("$WST:WASSPNN$<20")); },
         [&] { return TableRule->Formula() == QStringLiteral("$WST:WASSPNN$<20"); }},
        {"message text", [&] { F->Memo_Message->setPlainText(QStringLiteral("low")); },
         [&] { return TableRule->MessageMacro() == QStringLiteral("low"); }},
        {"report name", [&] { R->Edit_Name->setText(QStringLiteral("Report rule")); },
         [&] { return Rule->Name() == QStringLiteral("Report rule"); }},
        {"report unplausible", [&] { R->RdB_Unplausible->click(); },
         [&] { return Rule->PlausiMode() == TPlausiMode::pm_UnPlausible; }},
        {"report plausible", [&] { R->RdB_Plausible->click(); },
         [&] { return Rule->PlausiMode() == TPlausiMode::pm_Plausible; }},
        {"report expression", [&] { R->Memo_Formula->setPlainText(QStringLiteral("1=1")); },
         [&] { return Rule->Formula() == QStringLiteral("1=1"); }},
        {"report message", [&] { R->Memo_Message->setPlainText(QStringLiteral("m")); },
         [&] { return Rule->MessageMacro() == QStringLiteral("m"); }},
        {"only implausible", [&] { C->RB3->click(); },
         [&] { return Calculator->GetPVByte(PlausiPresentationProperty) == 2; }},
        {"only plausible", [&] { C->RB2->click(); },
         [&] { return Calculator->GetPVByte(PlausiPresentationProperty) == 1; }},
        {"all", [&] { C->RB1->click(); }, [&] { return Calculator->GetPVByte(PlausiPresentationProperty) == 0; }},
    };
    for (const Case& Each : Cases) {
        // Each property is read directly after its own edit, before the next case can change it,
        // for example the mode after "plausible" and again after "unplausible".
        Each.Edit();
        EXPECT_TRUE(Each.Stored()) << Each.Name;
    }
    // the frames show what they store
    auto Again = Bound<TQFRM_Plausibility>(TableRule);
    EXPECT_EQ(Again->Edit_Name->text(), QStringLiteral("Low [WASSPNN]"));
    // Error was the last of the three type buttons clicked, and a single click on the enabled box
    // switched the rule off.
    EXPECT_TRUE(Again->rbt_Error->isChecked());
    EXPECT_TRUE(Again->RdB_Unplausible->isChecked());
    EXPECT_FALSE(Again->cbx_Enabled->isChecked());
    // The cases left the value at 0, so 2 is written straight into the object to check the way
    // back: the stored 2 has to show as RB3.
    Calculator->SetPVByte(PlausiPresentationProperty, 2);
    EXPECT_TRUE(Bound<TQFRM_PlausiCalculator>(Calculator.get())->RB3->isChecked());
}

TEST_F(PlausibilityFramesTest, SettingUpWritesNothingAndTheHelpModeShowsTheExample) {
    // Only the name is filled and the formula stays empty, so a write in either direction would be
    // noticed at the end.
    Rule->SetName(QStringLiteral("kept"));
    auto F = Bound<TQFRM_Plausibility>(Rule);
    // Setting a text in these edits normally writes it into the rule, as
    // EachControlWritesItsProperty shows. The example texts of the help mode must appear without
    // taking that path, or they would replace the user's name and formula.
    F->SetHelpCtrlClassMode(true);
    EXPECT_EQ(F->Edit_Name->text(), GetText(5774));
    EXPECT_EQ(F->Memo_Formula->toPlainText(), QStringLiteral("$WST:WASSPNN$<20"));
    EXPECT_EQ(Rule->Name(), QStringLiteral("kept"));
    EXPECT_TRUE(Rule->Formula().isEmpty());
}

TEST_F(PlausibilityFramesTest, OnlyARuleOfATableStructureCanBecomeAMessage) {
    // Both rules have the same class and get the same frame class, so what enables the button is
    // the owner of the rule.
    EXPECT_FALSE(Bound<TQFRM_Plausibility>(Rule)->rbt_Message->isEnabled());
    auto Table = Bound<TQFRM_Plausibility>(TableRule);
    EXPECT_TRUE(Table->rbt_Message->isEnabled());
    // For a table rule the label also carries text 9323, the same text that the name check gives
    // as its hint.
    EXPECT_EQ(Table->LB1->text(), GetTextColonSpace(2051) + GetText(9323));
}

TEST_F(PlausibilityFramesTest, TheNameCheckNeedsAFieldNameInTheLastBracketsOnlyBelowATableStructure) {
    auto Table = Bound<TQFRM_Plausibility>(TableRule);
    auto Data = Bound<TQFRM_Plausibility>(Rule);
    // Expected image for the same text under each owner. In this table 364 goes with an empty
    // hint, 420 with text 9323 and 93 with text 7042.
    struct Case {
        const char* Text;
        int TableImage;
        int DataImage;
    };
    // "Low" and "Low [ ]" are refused only below the table structure, since a blank between the
    // brackets counts as no field name. "[A] low" passes, so the brackets need not end the name.
    // Empty and blank names give 93 for both owners.
    const Case Cases[] = {{"Low [WASSPNN]", 364, 364}, {"Low [A] and [B]", 364, 364}, {"Low", 420, 364},
                          {"Low []", 420, 364},         {"Low [ ]", 420, 364},         {"[A] low", 364, 364},
                          {"", 93, 93},                  {"   ", 93, 93}};
    for (const Case& Each : Cases) {
        // Starts at a value that no row expects, so a check that leaves the image unset fails.
        int Image = -1;
        QString Hint;
        Table->OnValidateName(QString::fromUtf8(Each.Text), Image, Hint);
        EXPECT_EQ(Image, Each.TableImage) << Each.Text;
        EXPECT_EQ(Hint, Image == 420 ? GetText(9323) : Image == 93 ? GetText(7042) : QString()) << Each.Text;
        Data->OnValidateName(QString::fromUtf8(Each.Text), Image, Hint);
        EXPECT_EQ(Image, Each.DataImage) << Each.Text;
    }
    // the edit shows the check of its text
    Table->Edit_Name->setText(QStringLiteral("Low"));
    EXPECT_EQ(Table->Edit_Name->Notify()->ImageIndex(), 420);
}

TEST_F(PlausibilityFramesTest, BuildingTheExpressionOfAReportWithoutDataSourceOpensNoEditor) {
    // Declared before the rules and the frame, so it is destroyed after them.
    auto Report = CreateRoot<PlausiTestReport>();
    auto Rules = CreateRuntime<TQClass_Plausibilities>(Report.get());
    auto* ReportRule = Rules->AddClassToCollection<TQClass_Plausibility>();
    auto F = Bound<TQFRM_PlausibilityReport>(ReportRule);
    // The handler would note any dialog, so an empty list means that neither the editor nor a
    // message was opened.
    F->Btn_Build1->click();
    EXPECT_TRUE(Shown.isEmpty());
    // the message has no such condition
    F->Btn_Build2->click();
    EXPECT_EQ(Shown, QStringList{QStringLiteral("macro editor")});
    // Changed while the frame is already bound: the condition is asked at each click, not once at
    // binding.
    Report->DataSource = true;
    F->Btn_Build1->click();
    // Two entries, one from the message button before and one from the expression button now.
    EXPECT_EQ(Shown, QStringList(2, QStringLiteral("macro editor")));
}

TEST_F(PlausibilityFramesTest, TheInvestigationTypeFrameStoresTheKindAndTheDescriptor) {
    TQClass_MeasurementInvType* InvType = Description->InvTypes()->InvType(0);
    ASSERT_NE(InvType, nullptr);
    // A new frame is bound for each value because the list takes its index from the object at
    // binding. The values 0, 4 and 200 all show entry 0, so a stored number beyond the list does
    // no harm to the display.
    for (const quint32 Options : {0u, 4u, 200u}) {
        InvType->SetOptions(Options);
        EXPECT_EQ(Bound<TQFRM_MeasurementInvType>(InvType)->ddl_Type->currentIndex(), 0) << Options;
    }
    // Starts at 2 so that choosing entry 3 is a change; setting a combo box to the index it
    // already has sends no signal. The index itself is stored, entry 3 as option 3.
    InvType->SetOptions(2);
    auto F = Bound<TQFRM_MeasurementInvType>(InvType);
    EXPECT_EQ(F->ddl_Type->currentText(), GetText(7759));
    F->ddl_Type->setCurrentIndex(3);
    EXPECT_EQ(InvType->Options(), 3u);
    // Lower case is typed on purpose: the descriptor arrives in upper case. The display name below
    // loses its surrounding blanks instead and keeps its case.
    F->tbx_Descriptor->setText(QStringLiteral("zq9"));
    EXPECT_EQ(InvType->Descriptor(), QStringLiteral("ZQ9"));
    F->tbx_Name->setText(QStringLiteral(" Test point "));
    EXPECT_EQ(InvType->DisplayNameCLDefault(), QStringLiteral("Test point"));
}

TEST_F(PlausibilityFramesTest, ADescriptorThatAnotherInvestigationTypeHasMakesTheFrameInvalid) {
    TQClass_MeasurementInvTypes* Types = Description->InvTypes();
    // The conflict needs a second type whose descriptor can be borrowed.
    ASSERT_GE(Types->Count(), 2);
    TQClass_MeasurementInvType* First = Types->InvType(0);
    const QString Other = Types->InvType(1)->Descriptor();
    auto F = Bound<TQFRM_MeasurementInvType>(First);
    const QString Old = F->OldDescriptor();
    F->tbx_Descriptor->setText(Other);
    // Leaves only what FrameIsValid itself shows to be counted.
    Shown.clear();
    // With true the refusal is also shown as a dialog, noted here by its window title. With false
    // the answer is the same but nothing opens, so the count stays at 1.
    EXPECT_FALSE(F->FrameIsValid(true));
    EXPECT_EQ(Shown, QStringList{GetText(2787)});
    EXPECT_FALSE(F->FrameIsValid(false));
    EXPECT_EQ(Shown.size(), 1);
    // the comparison is case-sensitive
    First->SetDescriptor(Other.toLower());
    EXPECT_TRUE(F->FrameIsValid(true));
    // the old descriptor stays the one the type had when it was bound
    EXPECT_EQ(F->OldDescriptor(), Old);
}

TEST_F(PlausibilityFramesTest, AValidRenameIsCarriedIntoTheTableStructure) {
    ASSERT_NE(QuarvoObjectTypeDefinitions, nullptr);
    TQClass_MeasurementInvTypes* Types = Description->InvTypes();
    TQClass_MeasurementInvType* Renamed = nullptr;
    TQClass_TableStructure* Structure = nullptr;
    // Stops at the first type that has a table structure; types without one are passed over.
    // Renamed is set only together with Structure, so the check after the loop covers both.
    for (int i = 0; i < Types->Count() && !Structure; ++i)
        if ((Structure = QuarvoObjectTypeDefinitions->FindInvTypeStructure(Types->InvType(i)->Descriptor())))
            Renamed = Types->InvType(i);
    ASSERT_NE(Structure, nullptr);
    auto F = Bound<TQFRM_MeasurementInvType>(Renamed);
    F->tbx_Descriptor->setText(QStringLiteral("ZQ9"));
    // Typing changes the descriptor of the type only. The structure is still not found under the
    // new name until the frame is validated.
    EXPECT_EQ(QuarvoObjectTypeDefinitions->FindInvTypeStructure(QStringLiteral("ZQ9")), nullptr);
    EXPECT_TRUE(F->FrameIsValid(false));
    EXPECT_EQ(QuarvoObjectTypeDefinitions->FindInvTypeStructure(QStringLiteral("ZQ9")), Structure);
    // A second validation after the rename has to succeed as well and leave the same structure in
    // place, so FrameIsValid can be called repeatedly.
    EXPECT_TRUE(F->FrameIsValid(false));
    EXPECT_EQ(QuarvoObjectTypeDefinitions->FindInvTypeStructure(QStringLiteral("ZQ9")), Structure);
}

} // namespace
