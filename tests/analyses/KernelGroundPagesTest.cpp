// The ground-mass and ground-unit pages bound without a frame handler: what a generator and a result object show,
// the trimmed names, the depths of the units, and the parameter page built again for a new behaviour.
#include "analyses/KernelPagesTestSupport.h"
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/ui/TQFRM_OstrelO_GroundPages.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Binds ground-mass and ground-unit pages directly to a mass built in memory and checks them in
// the two modes that the mass's Generator flag selects: editable input or read-only result. SetUp
// fills the dictionaries, parameters and unit system that the lists draw on. A unit test then
// calls GroundAnalysis, adds its units with AddUnit and has the mass prepare their properties
// before it binds a page, because the behaviour decides which parameters a unit carries.
const QString CohGUID = QStringLiteral("{COH}");
const QString PhiGUID = QStringLiteral("{PHI}");

class KernelGroundPagesTest : public OstrelCatalogueTest {
protected:
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        RegisterProgramPropertyFrames();
        AddParameter(OstrelBottomDepthGUID, QStringLiteral("GMM_ZBOT"));
        AddParameter(CohGUID, QStringLiteral("COH"));
        AddParameter(PhiGUID, QStringLiteral("PHI"));
        AddCode(Config->DictionaryGroundBehaviour(), QStringLiteral("c"), QStringLiteral("Cohesive"));
        AddCode(Config->DictionaryGroundBehaviour(), QStringLiteral("f"), QStringLiteral("Frictional"));
        AddCode(Config->DictionaryGroundType(), QStringLiteral("S"), QStringLiteral("Sand"));
        AddCode(Config->DictionaryGroundType(), QStringLiteral("C"), QStringLiteral("Clay"));
        // as after loading: the search by long text goes through the sorted references
        Config->DictionaryGroundBehaviour()->Codes()->PrepareLongReferences();
        auto* System =
            Config->Ostrel_UnitConfig()->OstrelUnitSystems()->AddClassToCollection<TQClass_Ostrel_UnitSystem>();
        System->SetPVString(1, QStringLiteral("{GMU}"));
        System->SetPVString(2, QStringLiteral("Ground metric"));
        System->SetPVBoolean(4, true);
    }
    // An analysis whose ground model knows the cohesive behaviour with COH and the frictional one with PHI.
    void GroundAnalysis() {
        // The two behaviours carry different parameters, so a change of behaviour can be seen in a
        // unit's values. The analysis is handed to the mass last, once its ground model is
        // complete.
        TQClass_Ostrel_Analyse_Norm* Norm =
            AddNorm(AddModel(AddAnalysis(QStringLiteral("{G}"), QStringLiteral("Ground")), QStringLiteral("{GM}"),
                             QStringLiteral("Model")),
                    QStringLiteral("{GN}"), QStringLiteral("Norm"), true);
        const std::pair<const char*, QString> Behaviours[] = {{"c", CohGUID}, {"f", PhiGUID}};
        int Order = 0;
        for (const auto& [Code, Parameter] : Behaviours) {
            auto* Behaviour =
                Norm->GroundModel()->GroundBehaviours()->AddClassToCollection<TQClass_Ostrel_Analyse_GM_GBehaviour>();
            Behaviour->SetPVString(1, QLatin1String(Code));
            // Order counts up before it is stored, so "c" gets 1 and "f" gets 2.
            Behaviour->SetPVInt16(3, qint16(++Order));
            Refer(Behaviour->InputPropertyRefs(), Parameter);
        }
        UserAdds(Mass->Analyses(), QStringLiteral("{G}"));
    }
    TQClass_OstrelO_GroundUnit* AddUnit(double ABottom, const char* ABehaviour) const {
        auto* Unit = Mass->OstrelO_GroundUnits()->AddClassToCollection<TQClass_OstrelO_GroundUnit>();
        // Recalculation is off while the bottom depth of the half-built unit is set, and on again
        // before the behaviour is assigned. Units must be added from the top down, because a
        // unit's top is the bottom of the one before it.
        Unit->FDoRecalc = false;
        Unit->SetBottom(ABottom);
        Unit->FDoRecalc = true;
        Unit->SetGroundBehaviour(QLatin1String(ABehaviour));
        return Unit;
    }
    // The macro names of the unit's values.
    static QStringList Parameters(const TQClass_OstrelO_GroundUnit& AUnit) {
        QStringList Names;
        const TQClass_InputPropertiesValues* Values = AUnit.InputPropertiesValues();
        for (int i = 0; i < Values->Count(); ++i) Names << Values->Value(i)->PropertyDefinitions()->MacroName();
        return Names;
    }

    // Acts as a generator unless a test switches Generator off, which has to happen before the
    // page in question is bound.
    std::unique_ptr<TestGroundMass> Mass = CreateRoot<TestGroundMass>();
};

TEST_F(KernelGroundPagesTest, TheGroundMassNameIsTrimmedAtOnceAndAStoredUntrimmedNameAtValidation) {
    Mass->SetName(QStringLiteral("GM 1"));
    Mass->SetUnitSystemGUID(QStringLiteral("{GMU}"));
    auto Page = KernelPageOn<TQFRM_OstrelO_GroundMass>(Mass.get());
    EXPECT_EQ(Page->EDName()->objectName(), QStringLiteral("EDName"));
    EXPECT_EQ(Page->EDName()->text(), QStringLiteral("GM 1"));
    EXPECT_EQ(ListTexts(*Page->CBUnitSystem), QStringList{"Ground metric"});
    EXPECT_EQ(Page->CBUnitSystem->currentText(), QStringLiteral("Ground metric"));
    EXPECT_FALSE(Page->LBVarCount->isHidden());
    EXPECT_EQ(Page->LBVarCount->text(), GetTextColon(4242) + QStringLiteral(" 1"));
    // The tab counts as a blank here and goes together with the spaces, while the comment below is
    // stored exactly as typed.
    Page->EDName()->setText(QStringLiteral("  GM 2\t "));
    EXPECT_EQ(Mass->Name(), QStringLiteral("GM 2"));
    Page->Memo_Comment->setPlainText(QStringLiteral(" as typed "));
    EXPECT_EQ(Mass->GetPVString(3), QStringLiteral(" as typed "));

    // Goes past the edit straight into the object, so the blanks are really stored. Validation
    // must trim this stored name: the result is "GM 3" and not the "GM 2" typed into the edit
    // before.
    Mass->SetName(QStringLiteral("  GM 3  "));
    EXPECT_TRUE(Page->FrameIsValid(false));
    EXPECT_EQ(Mass->Name(), QStringLiteral("GM 3"));
}

TEST_F(KernelGroundPagesTest, AResultGroundMassShowsItsTreeNameReadOnlyAndNoUnitSystem) {
    Mass->Generator = false;
    Mass->SetName(QStringLiteral("GM 1"));
    Mass->SetTreeName(QStringLiteral("Site / GM 1"));
    auto Page = KernelPageOn<TQFRM_OstrelO_GroundMass>(Mass.get());
    EXPECT_EQ(Page->EDName()->text(), QStringLiteral("Site / GM 1"));
    EXPECT_TRUE(Page->EDName()->isReadOnly());
    EXPECT_TRUE(Page->CBUnitSystem->isHidden());
    EXPECT_TRUE(Page->LBUnitSystem->isHidden());
    // The comment label moves up into the row of the hidden unit system, so no gap is left.
    EXPECT_EQ(Page->LBComment->y(), Page->LBUnitSystem->y());
    EXPECT_TRUE(Page->LBVarCount->isHidden());
}

TEST_F(KernelGroundPagesTest, UnitsShowTheirTopAsThePreviousBottomAndAResultUnitOnlyTheReadOnlyPanel) {
    GroundAnalysis();
    AddUnit(2.5, "c");
    AddUnit(7.25, "f");
    // Has to follow the adding of the units, since it works on those already in the mass.
    Mass->PrepareGroundUnitProperties();
    auto First = KernelPageOn<TQFRM_OstrelO_GroundUnit>(Mass->OstrelO_GroundUnits()->Unit(0));
    EXPECT_EQ(First->Edit_DepthTop->text(), QStringLiteral("0.0"));
    EXPECT_FALSE(First->Edit_DepthTop->isEnabled());
    auto Second = KernelPageOn<TQFRM_OstrelO_GroundUnit>(Mass->OstrelO_GroundUnits()->Unit(1));
    // The first unit starts at 0.0 and ends at 2.5, so the second one's top reads 2.5; it is
    // derived and not entered.
    EXPECT_EQ(Second->Edit_DepthTop->text(), QStringLiteral("2.5"));
    // Depths are shown with one decimal. 7.25 is exact in binary and thus a true tie: it goes up
    // to 7.3, where rounding half to even would give 7.2.
    EXPECT_EQ(Second->Edit_DepthBottom2->text(), QStringLiteral("7.3"));
    // Just the start and end of the label are fixed; the text between them is left open.
    EXPECT_TRUE(Second->LB_Depth_top->text().startsWith(GetText(4824) + QLatin1Char(' ')));
    EXPECT_TRUE(Second->LB_Depth_top->text().endsWith(QLatin1Char(':')));
    EXPECT_EQ(ListTexts(*Second->CB_GroundBehaviour), QStringList({"Cohesive", "Frictional"}));
    EXPECT_EQ(Second->CB_GroundBehaviour->currentText(), QStringLiteral("Frictional"));
    // Sand was added before Clay, so this order shows that the list is sorted by name.
    EXPECT_EQ(ListTexts(*Second->CB_GroundTypeName), QStringList({"Clay", "Sand"}));
    EXPECT_FALSE(Second->PNEdit->isHidden());
    EXPECT_TRUE(Second->PNReadOnly->isHidden());
    // This text is in no dictionary entry; the ground type accepts free text and stores it as it
    // stands.
    Second->CB_GroundTypeName->setCurrentText(QStringLiteral("Silty sand"));
    EXPECT_EQ(Mass->OstrelO_GroundUnits()->Unit(1)->GroundType(), QStringLiteral("Silty sand"));

    // The same unit is bound to a new page after the switch, so the differences below come from
    // the mode and not from the data.
    Mass->Generator = false;
    auto Result = KernelPageOn<TQFRM_OstrelO_GroundUnit>(Mass->OstrelO_GroundUnits()->Unit(1));
    EXPECT_TRUE(Result->PNEdit->isHidden());
    EXPECT_FALSE(Result->PNReadOnly->isHidden());
    EXPECT_EQ(Result->Edit_DepthTop2->text(), QStringLiteral("2.5"));
    EXPECT_EQ(Result->Edit_GroundBehaviour2->text(), QStringLiteral("Frictional"));
}

// The keyboard runs from the top depth to the bottom's input and only then to the ground type and behaviour.
TEST_F(KernelGroundPagesTest, TheBottomInputComesSecondInTheKeyboardOrder) {
    GroundAnalysis();
    AddUnit(2.5, "c");
    Mass->PrepareGroundUnitProperties();
    auto Page = KernelPageOn<TQFRM_OstrelO_GroundUnit>(Mass->OstrelO_GroundUnits()->Unit(0));
    ASSERT_NE(Page->SubFrameBottom, nullptr);
    QStringList Order;
    // The focus chain is a ring, so the walk ends when it is back at the top depth; the null check
    // guards against a broken chain.
    for (QWidget* W = Page->Edit_DepthTop->nextInFocusChain(); W && W != Page->Edit_DepthTop; W = W->nextInFocusChain()) {
        QString Name;
        // Widgets of the bottom's sub page count if they can take the focus, which leaves out
        // labels and plain containers. For the ground type the inner widgets count too, as an
        // editable list has its own line edit.
        if (Page->SubFrameBottom->isAncestorOf(W) && W->focusPolicy() != Qt::NoFocus)
            Name = QStringLiteral("bottom");
        else if (W == Page->CB_GroundTypeName || Page->CB_GroundTypeName->isAncestorOf(W))
            Name = QStringLiteral("type");
        else if (W == Page->CB_GroundBehaviour)
            Name = QStringLiteral("behaviour");
        // Records a name at its first appearance, so several widgets of one control give a single
        // entry.
        if (!Name.isEmpty() && !Order.contains(Name)) Order << Name;
    }
    EXPECT_EQ(Order, QStringList({"bottom", "type", "behaviour"}));
}

TEST_F(KernelGroundPagesTest, ANewBehaviourRebuildsTheParameterPageAndNoAnalysisOffersUnknown) {
    GroundAnalysis();
    TQClass_OstrelO_GroundUnit* Unit = AddUnit(3.0, "c");
    Mass->PrepareGroundUnitProperties();
    ASSERT_EQ(Parameters(*Unit), QStringList{"COH"});
    auto Page = KernelPageOn<TQFRM_OstrelO_GroundUnit>(Unit);
    // A QPointer turns null when its object is deleted, which lets the test prove the deletion
    // without touching freed memory. No events are processed between the click and that check, so
    // a deletion put off to the event loop would not pass.
    const QPointer<TQ3PropertyFrame> Before = Page->SubFrameProps;
    ASSERT_FALSE(Before.isNull());
    Page->CB_GroundBehaviour->setCurrentIndex(1);
    EXPECT_EQ(Unit->GroundBehaviour(), QStringLiteral("f"));
    EXPECT_EQ(Parameters(*Unit), QStringList{"PHI"});
    EXPECT_TRUE(Before.isNull()) << "the page of the old parameters is gone";
    ASSERT_NE(Page->SubFrameProps, nullptr);
    // The new page must show the unit's present values, not the set that belonged to "c".
    EXPECT_EQ(Page->SubFrameProps->GetPropertyClassObject(), Unit->InputPropertiesValues());
    EXPECT_FALSE(Page->PNProps->isHidden());

    // without analyses nothing is possible: the list offers "-unknown-", which names no code
    auto Bare = CreateRoot<TestGroundMass>();
    auto* Lone = Bare->OstrelO_GroundUnits()->AddClassToCollection<TQClass_OstrelO_GroundUnit>();
    auto LonePage = KernelPageOn<TQFRM_OstrelO_GroundUnit>(Lone);
    EXPECT_EQ(ListTexts(*LonePage->CB_GroundBehaviour), QStringList{"-unknown-"});
}

} // namespace
} // namespace quarvo::test
