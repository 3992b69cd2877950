// The property pages of a layer query, each bound to an object of a small layer query and driven through its
// controls as the user would: what they write, what they enable, and what they refuse.
#include "queries/ui/TQFRM_SVQ_Clausel.h"
#include "queries/ui/TQFRM_SVQ_Folge.h"
#include "queries/ui/TQFRM_SVQ_LayerSearch.h"

#include "base/QuarvoTexts.h"
#include "definitions/DefinitionsTestSupport.h"
#include "queries/layerqueries/LayerQueryTestData.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/GlobalDefinitions.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Fixture that drives single pages without a main window. A test takes an object out of Query,
// binds a page to it with Bound, acts on the controls and then looks at the object. Dialogs end up
// in Shown and reported exceptions in Errors.
class LayerQueryPagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Each test gets a query of its own, so its changes do not reach the next one.
        Query = FullLayerQuery();
        // Each dialog is logged as its title, a bar and its text, so a test can check the whole
        // title by comparing the start up to the bar.
        ExecModalHandler = [this](QDialog& Dialog) {
            Shown << Dialog.windowTitle() + QLatin1Char('|') + DialogText(Dialog);
            return 1;
        };
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    }
    // The page has no parent, so the returned pointer is its only owner. The object has to be set
    // before SetupEdits, which fills the controls from it.
    template <class Page> std::unique_ptr<Page> Bound(TQ_Quarvo* AObject) {
        auto page = std::make_unique<Page>(nullptr);
        page->SetPropertyClassObject(AObject, nullptr);
        page->SetupEdits();
        page->resize(500, 600);
        return page;
    }
    // With the old text selected, the first typed key replaces it. Typing also raises textEdited,
    // which setText does not.
    static void Retype(QLineEdit* AEdit, const QString& AText) {
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
    }
    // The states come back in the order of the arguments, so a mismatch can be traced to its
    // control. A control also counts as disabled when its parent is.
    static QList<bool> Enabled(std::initializer_list<QWidget*> AWidgets) {
        QList<bool> states;
        for (QWidget* w : AWidgets) states << w->isEnabled();
        return states;
    }
    TQClass_SVQ_Clausel* Clause(int AIndex) const { return Query->Definitions()->Clausels()->Clausel(AIndex); }
    // The index is a position from 0 and not an id: Layer(1) is the second entry. FindPaket, used
    // further down, takes an id instead.
    TQClass_SVQ_Layer* Layer(int AIndex) const {
        return dynamic_cast<TQClass_SVQ_Layer*>(Query->Definitions()->Layers()->At(AIndex));
    }
    TQClass_SVQ_Folge* Sequence() const {
        return dynamic_cast<TQClass_SVQ_Folge*>(Query->Definitions()->Folgen()->At(0));
    }
    // A layer table with the dictionary field PETRO and the plain field DEPTH for the query's object type.
    void UseLayerTable() {
        // Two of the three fields have a dictionary, so a page that lists only those shows 2
        // entries and one that lists every field would show 3.
        DefinitionsBuilder builder;
        TQClass_TableStructure* table =
            builder.Table(builder.ObjectType(QStringLiteral("ABDBSEP3"), 0), QStringLiteral("ABDBSCH"), 2);
        DefinitionsBuilder::Field(table, QStringLiteral("DEPTH"), "N", 8, 2);
        DefinitionsBuilder::Field(table, QStringLiteral("PETRO"), "C", 80, 0)->SetField_Dic(QStringLiteral("QPETRO"));
        DefinitionsBuilder::Field(table, QStringLiteral("COLOR"), "C", 20, 0)->SetField_Dic(QStringLiteral("QCOLOR"));
        // Tests call this before Bound, because the page fills its field list from these
        // definitions.
        SetGlobalObjectTypeDefinitions(*builder.Definitions);
    }

    std::unique_ptr<TQClass_SVQ_LayerQuery> Query;
    QStringList Shown;
    QStringList Errors;
};

TEST_F(LayerQueryPagesTest, EveryModelClassFindsItsPageWithItsLayoutAndValidation) {
    // Fills the registry that FindClassType searches below, so it has to run before the loop.
    RegisterProgramPropertyFrames();
    // Each row pairs a model class with the page expected for it and the two flags of that page.
    const struct {
        TQ_QuarvoClass Model;
        TQ3PropertyFrameClass Page;
        bool AlignClient;
        bool AutoValid;
    } rows[] = {{TQClass_SVQ_Clausel::Class(), TQFRM_SVQ_Clausel::Class(), true, true},
                {TQClass_SVQ_ClauselTreePos::Class(), TQFRM_SVQ_ClauselTreePos::Class(), false, false},
                {TQClass_SVQ_ClauselTransition::Class(), TQFRM_SVQ_ClauselTransition::Class(), false, true},
                {TQClass_SVQ_ClauselAttributes::Class(), TQFRM_SVQ_ClauselAttributes::Class(), false, true},
                {TQClass_SVQ_LayerSearch::Class(), TQFRM_SVQ_LayerSearch::Class(), true, true},
                {TQClass_SVQ_GroundWater::Class(), TQFRM_SVQ_GroundWater::Class(), true, false},
                {TQClass_SVQ_ResultParams::Class(), TQFRM_SVQ_ResultParams::Class(), true, false},
                {TQClass_SVQ_Paket::Class(), TQFRM_SVQ_Paket::Class(), true, true},
                {TQClass_SVQ_PaketThickness::Class(), TQFRM_SVQ_PaketThickness::Class(), false, true},
                {TQClass_SVQ_PaketGeneral::Class(), TQFRM_SVQ_PaketGeneral::Class(), true, true},
                {TQClass_SVQ_Stockwerk::Class(), TQFRM_SVQ_Stockwerk::Class(), true, true},
                {TQClass_SVQ_Folge::Class(), TQFRM_SVQ_Folge::Class(), true, true},
                {TQClass_SVQ_FolgeDepth::Class(), TQFRM_SVQ_FolgeDepth::Class(), false, true},
                {TQClass_SVQ_Calculation::Class(), TQFRM_SVQ_Calculation::Class(), true, true},
                {TQClass_SVQ_Geothermic::Class(), TQFRM_SVQ_Geothermic::Class(), true, true}};
    for (const auto& row : rows) {
        // Puts the model class into failure messages, since every row is checked by the same
        // lines.
        SCOPED_TRACE(row.Model->Name.toStdString());
        EXPECT_EQ(QuarvoFrameClasses().FindClassType(row.Model), row.Page);
        // Create hands over a new page, which the pointer then owns. The flags are read with no
        // object bound, so they cannot depend on one.
        std::unique_ptr<TQ3PropertyFrame> page(row.Page->Create(nullptr));
        EXPECT_EQ(page->AlignClient(), row.AlignClient);
        EXPECT_EQ(page->AutoClassValid(), row.AutoValid);
    }
}

TEST_F(LayerQueryPagesTest, ClausePageListsTheDictionaryFieldsAndWritesNamesAndCodesTrimmed) {
    UseLayerTable();
    TQClass_SVQ_Clausel& clause = *Clause(0);
    // The extra blanks are a probe: the page stores names and codes trimmed, so a blank lost while
    // it is being filled would show that it wrote back.
    clause.SetClauselName(QStringLiteral("Sand  "));
    clause.ClauselDef()->SetSingleDef(QStringLiteral(" S% "));
    auto page = Bound<TQFRM_SVQ_Clausel>(&clause);
    // filling the page wrote nothing back
    EXPECT_EQ(clause.ClauselName(), QStringLiteral("Sand  "));
    EXPECT_EQ(clause.ClauselDef()->SingleDef(), QStringLiteral(" S% "));
    ASSERT_EQ(page->CBField->count(), 2) << "the dictionary fields only";
    EXPECT_EQ(page->CBField->currentText(), QStringLiteral("PETRO[PETRO]"));
    // The test asks isHidden, because isVisible would be false for each control of a page that is
    // never shown.
    EXPECT_FALSE(page->EDQuant->isHidden());

    // A name loses only the blanks at its end, so the one in front of Fine stays. The codes below
    // are trimmed at both ends, line break included.
    Retype(page->EDName, QStringLiteral(" Fine sand  "));
    EXPECT_EQ(clause.ClauselName(), QStringLiteral(" Fine sand"));
    page->MECodes->setPlainText(QStringLiteral("  fS, mS \n"));
    EXPECT_EQ(clause.ClauselDef()->SingleDef(), QStringLiteral("fS, mS"));
    Retype(page->EDQuant, QStringLiteral(" 1,2 "));
    Retype(page->EDFZ, QStringLiteral("!"));
    EXPECT_EQ(clause.ClauselDef()->SingleQuant(), QStringLiteral("1,2"));
    EXPECT_EQ(clause.ClauselDef()->SingleFZ(), QStringLiteral("!"));
    // Setting the index is enough here to write the field, with no signal sent by hand as on the
    // calculation page.
    page->CBField->setCurrentIndex(page->CBField->findText(QStringLiteral("COLOR[COLOR]")));
    EXPECT_EQ(clause.ClauselField(), QStringLiteral("COLOR"));

    // the field name is compared with case
    clause.SetClauselField(QStringLiteral("petro"));
    // No entry matches petro, so the box is left without a selection, and that must not write an
    // empty name over the stored one.
    page->SetupEdits();
    EXPECT_EQ(page->CBField->currentIndex(), -1);
    EXPECT_EQ(clause.ClauselField(), QStringLiteral("petro"));
}

TEST_F(LayerQueryPagesTest, CodeButtonsWithoutDictionaryTellSoAndChangeNothing) {
    UseLayerTable();
    // The fields name the dictionaries QPETRO and QCOLOR, but the test supplies neither, so the
    // button can only report that.
    auto page = Bound<TQFRM_SVQ_Clausel>(Clause(0));
    const QString codes = page->MECodes->toPlainText();
    page->CodeButtons->DictButton->click();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].startsWith(GetText(4084) + QLatin1Char('|'))) << Shown[0].toStdString();
    EXPECT_TRUE(Shown[0].contains(QStringLiteral("no dictionary available"))) << Shown[0].toStdString();
    EXPECT_EQ(page->MECodes->toPlainText(), codes);
    // F2 in the field is the dictionary button
    QTest::keyClick(page->MECodes, Qt::Key_F2);
    // The first message is still in the list, so the key press raises the count from 1 to 2.
    EXPECT_EQ(Shown.size(), 2);
    // without a result-list window the result-list button stays off
    EXPECT_FALSE(page->CodeButtons->WildButton->isEnabled());
}

TEST_F(LayerQueryPagesTest, TreeSyntaxObjectTypesHideQuantifiersAndMarks) {
    for (const char* type : {"abdbtarv", "AWEKRLP", "SnuiSag"}) {
        Query->SetObjectTypeDesc(QLatin1String(type));
        // A new page for each type, so that controls hidden in an earlier round cannot make a
        // later one pass.
        auto page = Bound<TQFRM_SVQ_Clausel>(Clause(0));
        // The casts give the labels and fields one common type, which the braced list needs.
        for (QWidget* w : {static_cast<QWidget*>(page->LBQuant), static_cast<QWidget*>(page->EDQuant),
                           static_cast<QWidget*>(page->LBFZ), static_cast<QWidget*>(page->EDFZ)})
            EXPECT_TRUE(w->isHidden()) << type;
    }
}

TEST_F(LayerQueryPagesTest, TreePositionShowsExactlyTheFrameOfTheChosenOption) {
    TQClass_SVQ_ClauselTreePos& pos = *Clause(0)->ClauselTreePos();
    // Set before binding, so the first check covers what filling the page does, without a click.
    pos.SetClauselTreePosition(TSVQ_CodePosTree::qcpt_main);
    auto page = Bound<TQFRM_SVQ_ClauselTreePos>(&pos);
    // Gives one flag for each frame in the order of the options, so the second option reads false,
    // true, false.
    const auto visible = [&] {
        QList<bool> shown;
        for (QFrame* frame : page->Frames) shown << !frame->isHidden();
        return shown;
    };
    EXPECT_EQ(visible(), QList<bool>({false, true, false}));
    // Index 2 is the third option. The click has to write the value and move the visible frame
    // from index 1 to index 2.
    page->Options.Button(2)->click();
    EXPECT_EQ(pos.ClauselTreePosition(), TSVQ_CodePosTree::qcpt_attr);
    EXPECT_EQ(visible(), QList<bool>({false, false, true}));
}

TEST_F(LayerQueryPagesTest, TransitionPageEnablesBoxesForMayAndMustAndCodesOnlyWithATickedBox) {
    TQClass_SVQ_ClauselTransition& transition = *Clause(0)->ClauselTransition();
    auto page = Bound<TQFRM_SVQ_ClauselTransition>(&transition);
    // The page was given only the transition object, so it has to find the clause above it by
    // itself.
    ASSERT_EQ(page->ParentClausel, Clause(0));
    // Options 2 and 3 enable the boxes. The codes need a ticked box as well: option 2 without a
    // tick expects boxes on and codes off, and with the transition ticked both are on.
    const struct {
        int Option;
        bool Transition;
        bool Sequence;
        bool Boxes;
        bool Codes;
    } cases[] = {{0, true, true, false, false}, {1, true, false, false, false}, {2, false, false, true, false},
                 {2, true, false, true, true},  {3, false, false, true, false}, {3, false, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Option << c.Transition << c.Sequence);
        page->Options.Button(c.Option)->click();
        // A click toggles the box, so it is sent only where the state differs from the case.
        if (page->CBTransition->isChecked() != c.Transition) page->CBTransition->click();
        if (page->CBSequence->isChecked() != c.Sequence) page->CBSequence->click();
        // a click on a disabled box does nothing: set what the case needs directly then
        transition.SetAllowTransition(c.Transition);
        // Writing both flags and filling the page again makes the ticks of the case count for
        // options 0 and 1 too, whose boxes are disabled.
        transition.SetAllowSequence(c.Sequence);
        page->SetupEdits();
        // The index of the button and the number of the enum value agree, which lets the table
        // hold plain numbers.
        EXPECT_EQ(int(transition.ClauselTransition()), c.Option);
        EXPECT_EQ(Enabled({page->CBTransition, page->LBAndOr, page->CBSequence}),
                  QList<bool>({c.Boxes, c.Boxes, c.Boxes}));
        // One control is taken from each part of the conditions, and they have to switch together.
        EXPECT_EQ(Enabled({page->Conditions.LBMust, page->Conditions.MustEdits->EDCodes,
                           page->Conditions.MustEdits->Buttons.DictButton, page->Conditions.OEOptions.Button(0),
                           page->Conditions.OEEdits->EDFZ}),
                  QList<bool>({c.Codes, c.Codes, c.Codes, c.Codes, c.Codes}));
    }
    // This has to follow the loop: its last case, option 3 with the sequence ticked, leaves the
    // code fields enabled, and a disabled field takes no keys.
    Retype(page->Conditions.MustEdits->EDCodes, QStringLiteral(" G, S "));
    page->Conditions.OEOptions.Button(1)->click();
    Retype(page->Conditions.OEEdits->EDQuant, QStringLiteral("2"));
    EXPECT_EQ(transition.ClauselMainMust()->SingleDef(), QStringLiteral("G, S"));
    EXPECT_EQ(transition.ClauselMainOE(), TSVQ_CodePosOnlyExcl::qcp_excl);
    EXPECT_EQ(transition.ClauselMainOEDef()->SingleQuant(), QStringLiteral("2"));
}

TEST_F(LayerQueryPagesTest, AttributePageEnablesTheCodesForMayAndMustOnly) {
    TQClass_SVQ_ClauselAttributes& attributes = *Clause(0)->ClauselAttributes();
    auto page = Bound<TQFRM_SVQ_ClauselAttributes>(&attributes);
    for (int option = 0; option < 4; ++option) {
        page->Options.Button(option)->click();
        EXPECT_EQ(int(attributes.ClauselAttributes()), option);
        // There are no tick boxes on this page, so the option alone decides: 0 and 1 turn the
        // codes off, 2 and 3 turn them on.
        const bool codes = option >= 2;
        EXPECT_EQ(Enabled({page->Conditions.LBMust, page->Conditions.MustEdits->EDCodes,
                           page->Conditions.OEOptions.Button(1), page->Conditions.OEEdits->EDCodes}),
                  QList<bool>({codes, codes, codes, codes}))
            << option;
    }
    // The loop ended with option 3, so this button is enabled and the click takes effect.
    page->Conditions.OEOptions.Button(1)->click();
    EXPECT_EQ(attributes.ClauselAttrOE(), TSVQ_CodePosOnlyExcl::qcp_excl);
}

TEST_F(LayerQueryPagesTest, LayerSearchButtonsWriteTheirKindAndEnableTheSubLayerSettings) {
    // This layer starts with qsu_must and the id 1 in its list, so the page opens with the list
    // controls enabled.
    TQClass_SVQ_LayerSearch& search = *Layer(1)->LayerSearch();
    auto page = Bound<TQFRM_SVQ_LayerSearch>(&search);
    EXPECT_EQ(page->LVLayers->ItemCount(), 2);
    EXPECT_EQ(page->EDMust->text(), QStringLiteral("1"));
    // Both helpers ask the controls anew on each call, since the clicks in between change them.
    const auto subEnabled = [&] { return page->SubOptions.Button(0)->isEnabled(); };
    const auto listsEnabled = [&] {
        return Enabled({page->LBMust, page->EDMust, page->LBOE, page->OEOptions.Button(0), page->EDOE});
    };
    const QList<bool> on({true, true, true, true, true});
    const QList<bool> off({false, false, false, false, false});
    EXPECT_EQ(listsEnabled(), on) << "qsu_must";

    // Searching sub layers only turns off the sub-layer options and, with them, the lists. Going
    // back to qls_mainonly brings the lists back with no new choice, so the sub-layer setting was
    // kept meanwhile.
    page->SearchOptions.Button(2)->click();
    EXPECT_EQ(search.LayerSearch(), TSVQ_LayerSearch::qls_subonly);
    EXPECT_FALSE(subEnabled());
    EXPECT_EQ(listsEnabled(), off);
    page->SearchOptions.Button(1)->click();
    EXPECT_EQ(search.LayerSearch(), TSVQ_LayerSearch::qls_mainonly);
    EXPECT_TRUE(subEnabled());
    EXPECT_EQ(listsEnabled(), on);

    // Among the sub-layer settings, qsu_ohne has no use for the lists and disables them, while
    // qsu_must and qsu_can enable them.
    page->SubOptions.Button(1)->click();
    EXPECT_EQ(search.LayerSub(), TSVQ_LayerSub::qsu_ohne);
    EXPECT_EQ(listsEnabled(), off);
    page->SubOptions.Button(2)->click();
    EXPECT_EQ(search.LayerSub(), TSVQ_LayerSub::qsu_can);
    EXPECT_EQ(listsEnabled(), on);

    // Exclusion is chosen first and then reversed, so the check for qsu_only cannot pass on a
    // value that was merely there from the start.
    page->OEOptions.Button(1)->click();
    EXPECT_EQ(search.LayerSubOE(), TSVQ_LayerSubOnlyExcl::qsu_excl);
    page->OEOptions.Button(0)->click();
    EXPECT_EQ(search.LayerSubOE(), TSVQ_LayerSubOnlyExcl::qsu_only);
}

TEST_F(LayerQueryPagesTest, IdListsTakeTheIdsInOrderAndStopAtAPartThatIsNoNumber) {
    TQClass_SVQ_LayerSearch& search = *Layer(1)->LayerSearch();
    auto page = Bound<TQFRM_SVQ_LayerSearch>(&search);
    // Blanks and the empty part between two commas are dropped, and the ids keep the order in
    // which they were entered instead of being sorted.
    page->EDOE->setText(QStringLiteral(" 3, 1,,2 "));
    EXPECT_EQ(IDsText(*search.LayerSubOEDef()), QStringLiteral("3,1,2"));
    EXPECT_TRUE(Errors.isEmpty());
    // The 4 is stored before x raises the error, and the 5 behind it is not taken. The former list
    // 3,1,2 is gone by then.
    page->EDOE->setText(QStringLiteral("4,x,5"));
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_EQ(IDsText(*search.LayerSubOEDef()), QStringLiteral("4"));
    // Filling the page again replaces the entered text by the ids that were really stored.
    page->SetupEdits();
    EXPECT_EQ(page->EDOE->text(), QStringLiteral("4"));
}

TEST_F(LayerQueryPagesTest, GroundWaterOfASequenceShowsTheFourthOptionWithTheSequenceWording) {
    // One page class serves layers and sequences. The bound object decides whether the fourth
    // option is shown and which wording is used.
    auto layerPage = Bound<TQFRM_SVQ_GroundWater>(Layer(1)->LayerGroundWater());
    EXPECT_TRUE(layerPage->Options.Button(2)->isChecked()) << "qlw_unten";
    EXPECT_TRUE(layerPage->Options.Button(3)->isHidden());
    EXPECT_EQ(layerPage->LBCaption->text(), GetText(4384));
    // The caption is searched for the text and not compared as a whole, since it may hold more
    // than that.
    EXPECT_TRUE(layerPage->Options.Button(1)->text().contains(GetText(4534)));

    TQClass_SVQ_GroundWater& water = *Sequence()->FolgeGroundWater();
    auto page = Bound<TQFRM_SVQ_GroundWater>(&water);
    EXPECT_FALSE(page->Options.Button(3)->isHidden());
    EXPECT_EQ(page->LBCaption->text(), GetTextColon(4533));
    EXPECT_TRUE(page->Options.Button(3)->text().contains(GetText(4466)));
    // This writes qlw_zwischen, a choice that the page of a layer keeps hidden.
    page->Options.Button(3)->click();
    EXPECT_EQ(water.GroundWater(), TSVQ_GrundWasser::qlw_zwischen);
}

TEST_F(LayerQueryPagesTest, ResultParametersKeepTheirBlanksAndTheFormulaIsTrimmed) {
    TQClass_SVQ_ResultParams& result = *Layer(0)->LayerResult();
    auto page = Bound<TQFRM_SVQ_ResultParams>(&result);
    EXPECT_EQ(page->MEParams->toPlainText(), QStringLiteral("dens=1,8"));
    // Only the blanks at the ends go; those inside the formula stay.
    Retype(page->EDExpression, QStringLiteral("  $DENS$ * 3 "));
    EXPECT_EQ(result.ResultExpression(), QStringLiteral("$DENS$ * 3"));
    // The parameter text is stored as entered, with its blanks, the empty line and the last line
    // break, unlike the codes of a clause.
    page->MEParams->setPlainText(QStringLiteral(" a=1 \n\nb=2\n"));
    EXPECT_EQ(result.ResultParams(), QStringLiteral(" a=1 \n\nb=2\n"));
}

TEST_F(LayerQueryPagesTest, PacketThicknessAndGeneralisationFieldsStoreTheirLimitedValues) {
    TQClass_SVQ_Paket& packet = *Query->FindPaket(1);
    auto thickness = Bound<TQFRM_SVQ_PaketThickness>(packet.PaketThickness());
    EXPECT_TRUE(thickness->EDMax->isEnabled());
    // A lone minus sign is what the field holds just after a user starts on a negative number.
    thickness->EDMin->setText(QStringLiteral("-"));
    EXPECT_EQ(packet.PaketThickness()->MinMaecht(), 0.0) << "no number stores the minimum";
    // Values such as 2.5, 1.25 and 12.5 have an exact binary form, so these tests can compare
    // doubles with EXPECT_EQ.
    thickness->EDMin->setText(QStringLiteral("2.5"));
    EXPECT_EQ(packet.PaketThickness()->MinMaecht(), 2.5);
    thickness->FixOptions.Button(0)->click();
    EXPECT_FALSE(packet.PaketThickness()->LegeMaechtFest());
    EXPECT_EQ(Enabled({thickness->EDMin, thickness->EDMax, thickness->IncOptions.Button(0)}),
              QList<bool>({false, false, false}));
    // Clicked before the inclusion option, which the first choice has just disabled along with
    // both limits.
    thickness->FixOptions.Button(1)->click();
    thickness->IncOptions.Button(1)->click();
    EXPECT_FALSE(packet.PaketThickness()->MaechtIncZw());

    TQClass_SVQ_PaketGeneral& general = *packet.PaketGeneral();
    auto page = Bound<TQFRM_SVQ_PaketGeneral>(&general);
    EXPECT_FALSE(page->EDAnzahl->isEnabled());
    // Each box governs its own field: ticking the one for the number enables EDAnzahl and leaves
    // EDSumme off.
    page->CBAnzahl->click();
    EXPECT_TRUE(general.UseAnzahlEinzel());
    EXPECT_TRUE(page->EDAnzahl->isEnabled());
    EXPECT_FALSE(page->EDSumme->isEnabled());
    // The field takes three characters, so 600 can be typed in full, but it is over the upper
    // limit and 500 is stored.
    Retype(page->EDAnzahl, QStringLiteral("600"));
    EXPECT_EQ(general.AnzahlEinzel(), 500);
    EXPECT_EQ(page->EDAnzahl->maxLength(), 3);
    page->CBEinzel->click();
    page->EDEinzel->setText(QStringLiteral("1.25"));
    EXPECT_EQ(general.MaechtEinzel(), 1.25);
}

TEST_F(LayerQueryPagesTest, StructuralLevelsTakeTheSeriesWordingInsideASequence) {
    // The captions are checked only at their start, where the wording for a packet and the one for
    // a sequence differ.
    auto packetPage = Bound<TQFRM_SVQ_Stockwerk>(Query->FindPaket(1)->PaketStockwerk());
    EXPECT_TRUE(packetPage->LBCaption->text().startsWith(GetTextColon(4485)));
    EXPECT_EQ(packetPage->EDList->text(), QStringLiteral("1,3"));
    auto page = Bound<TQFRM_SVQ_Stockwerk>(Sequence()->FolgeStockwerk());
    EXPECT_TRUE(page->LBCaption->text().startsWith(GetTextColon(4553)));
    // The blank after the comma is not kept: the stored ids read 2,4.
    page->EDList->setText(QStringLiteral("2, 4"));
    EXPECT_EQ(IDsText(*Sequence()->FolgeStockwerk()->StockwerkList()), QStringLiteral("2,4"));
}

TEST_F(LayerQueryPagesTest, SequenceRefusesARepeatedLastEntryAndRewritesItsList) {
    // Base gets the id 2 next to Cover with the id 1, which gives the page two packets to offer.
    AddPacket(*Query, QStringLiteral("Base"), QStringLiteral("2"));
    TQClass_SVQ_Folge& sequence = *Sequence();
    // The list holds one entry of each kind: 1 is the packet Cover, 0 is the indirect entry and 9
    // names no packet. The page has a text of its own for each of the last two.
    sequence.PaketList()->SetSeparatedIDs(QStringLiteral("1,0,9"), u',', false, false);
    auto page = Bound<TQFRM_SVQ_Folge>(&sequence);
    // Gives the shown name and the id of each row, read from the list control and not from the
    // sequence.
    const auto rows = [&] {
        QStringList lines;
        for (int i = 0; i < page->LVSequence->ItemCount(); ++i)
            lines << page->LVSequence->Item(i)->Texts(0) + QLatin1Char('=') +
                         TQuarvoListView::SubItem(page->LVSequence->Item(i), 0);
        return lines;
    };
    EXPECT_EQ(rows(), QStringList({"Cover=1", GetText(4501) + "=0", GetText(4500) + "=9"}));
    // the usable packets sorted by name
    ASSERT_EQ(page->LVPakete->ItemCount(), 2);
    EXPECT_EQ(page->LVPakete->Item(0)->Texts(0), QStringLiteral("Base"));
    EXPECT_FALSE(page->BTAdd->isEnabled());
    EXPECT_FALSE(page->BTRemove->isEnabled());
    // The indirect entry needs no chosen packet, so its button is on while Add still waits for a
    // selection.
    EXPECT_TRUE(page->BTIndirect->isEnabled());

    page->LVPakete->SetCurrentNode(page->LVPakete->Item(1));
    ASSERT_TRUE(page->BTAdd->isEnabled());
    // Adds Cover, the second packet by name, and then the indirect entry. Neither repeats the
    // entry before it, so 1,0,9 grows to 1,0,9,1,0 with no message.
    page->BTAdd->click();
    page->BTIndirect->click();
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_EQ(IDsText(*sequence.PaketList()), QStringLiteral("1,0,9,1,0"));
    // The list already ends in 0, so another 0 is refused with a message and the list stays as it
    // is.
    page->BTIndirect->click();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].startsWith(GetText(1635) + QLatin1Char('|'))) << Shown[0].toStdString();
    page->LVPakete->SetCurrentNode(page->LVPakete->Item(1));
    // The 1 is accepted although the list already has it twice, because only the last entry, here
    // 0, is compared. The next click meets a 1 at the end and is refused.
    page->BTAdd->click();
    EXPECT_EQ(IDsText(*sequence.PaketList()), QStringLiteral("1,0,9,1,0,1"));
    page->BTAdd->click();
    EXPECT_EQ(Shown.size(), 2);
    EXPECT_EQ(IDsText(*sequence.PaketList()), QStringLiteral("1,0,9,1,0,1"));

    // removing the indirect entry between two equal packets leaves them adjacent
    page->LVSequence->SetCurrentNode(page->LVSequence->Item(4));
    ASSERT_TRUE(page->BTRemove->isEnabled());
    // Row 4 is the second 0, so 1,0,9,1,0,1 becomes 1,0,9,1,1. Equal neighbours are refused when
    // adding, but not when a removal brings them together.
    page->BTRemove->click();
    EXPECT_EQ(IDsText(*sequence.PaketList()), QStringLiteral("1,0,9,1,1"));
    EXPECT_EQ(rows().last(), QStringLiteral("Cover=1"));
}

TEST_F(LayerQueryPagesTest, DepthIntervalIsEnabledOnlyWhenItIsPredetermined) {
    TQClass_SVQ_FolgeDepth& depth = *Sequence()->FolgeDepth();
    auto page = Bound<TQFRM_SVQ_FolgeDepth>(&depth);
    // The range has a stored choice even while the interval is off, and the page shows it in
    // disabled buttons.
    EXPECT_TRUE(page->RangeOptions.Button(2)->isChecked()) << "qlf_end";
    EXPECT_EQ(Enabled({page->EDMin, page->EDMax, page->RangeOptions.Button(0)}), QList<bool>({false, false, false}));
    // Turns the depth check on, which the click on a range option further down needs, since that
    // button is disabled until then.
    page->CheckOptions.Button(1)->click();
    EXPECT_TRUE(depth.TiefenCheck());
    EXPECT_EQ(Enabled({page->EDMin, page->EDMax, page->RangeOptions.Button(0)}), QList<bool>({true, true, true}));
    page->EDMax->setText(QStringLiteral("12.5"));
    page->RangeOptions.Button(1)->click();
    EXPECT_EQ(depth.TiefeMax(), 12.5);
    EXPECT_EQ(depth.TiefenBereich(), TSVQ_FolgenTiefe::qlf_full);
}

TEST_F(LayerQueryPagesTest, CalculationBasisFillsItsListsAndAnotherGeneralisationClearsThePacket) {
    AddPacket(*Query, QStringLiteral("Base"), QStringLiteral("2"));
    AddPacket(*Query, QStringLiteral("Above"), QStringLiteral("1"));
    // Base has the id 2 and Above the id 3, so the list 2,7,3 names both added packets and one id
    // that does not exist. The operation itself gets the id 2, after Packets with 1.
    AddOperation(Query->Execute()->Generalisations(), QStringLiteral("Deep"), QStringLiteral("2,7,3"));
    TQClass_SVQ_Calculation& calculation =
        *AddCalculation(*Query, QStringLiteral("Thick"), TSVQ_CalcBasis::qlc_paket, 1);
    // Set before binding, so the page opens with Cover chosen from the packets of the first
    // generalisation.
    calculation.SetGeneralID(1);
    auto page = Bound<TQFRM_SVQ_Calculation>(&calculation);
    EXPECT_TRUE(page->CBGeneral->isEnabled());
    EXPECT_EQ(page->CBGeneral->currentText(), QStringLiteral("Packets [1]"));
    EXPECT_EQ(page->CBBasis->currentText(), QStringLiteral("Cover [1]"));
    EXPECT_EQ(page->LBBasisList->text(), GetTextColon(4538));

    page->CBGeneral->setCurrentIndex(page->CBGeneral->findText(QStringLiteral("Deep [2]")));
    // Qt raises activated only when a user picks an entry, not on setCurrentIndex, so the test
    // sends it by hand.
    emit page->CBGeneral->activated(page->CBGeneral->currentIndex());
    EXPECT_EQ(calculation.GeneralID(), 2);
    // The packet chosen before, id 1, is not in the list of the new generalisation, so the basis
    // goes back to 0.
    EXPECT_EQ(calculation.BasisID(), 0);
    // the packets of the generalisation, sorted by their lines
    ASSERT_EQ(page->CBBasis->count(), 2) << "id 7 names no packet";
    // Above comes first although the generalisation names 2 before 3, because the order goes by
    // the text of the line.
    EXPECT_EQ(page->CBBasis->itemText(0), QStringLiteral("Above [3]"));
    EXPECT_EQ(page->CBBasis->itemText(1), QStringLiteral("Base [2]"));
    page->CBBasis->setCurrentIndex(1);
    emit page->CBBasis->activated(1);
    EXPECT_EQ(calculation.BasisID(), 2);

    // to a classification: the ids stay, and the classification with that id is chosen
    page->BasisOptions.Button(0)->click();
    // The stored 2 only changes its meaning: it named the packet Base and now names the
    // classification Clayey.
    EXPECT_EQ(calculation.CalculationBasis(), TSVQ_CalcBasis::qlc_layer);
    EXPECT_EQ(calculation.BasisID(), 2);
    EXPECT_EQ(calculation.GeneralID(), 2);
    EXPECT_FALSE(page->CBGeneral->isEnabled());
    EXPECT_EQ(page->CBBasis->currentText(), QStringLiteral("Clayey [2]"));

    // The fourth basis works on several classifications, so the operation panel and the formula
    // help give way to the panel with the id list.
    page->BasisOptions.Button(3)->click();
    EXPECT_TRUE(page->PNOperation->isHidden());
    EXPECT_TRUE(page->LBFormulaHelp->isHidden());
    EXPECT_FALSE(page->PNMulti->isHidden());
    // One valid id in the text gives one stored id and one row in LVMulti.
    page->EDMulti->setText(QStringLiteral("1"));
    EXPECT_EQ(IDsText(*calculation.MultiClassification()), QStringLiteral("1"));
    EXPECT_EQ(page->LVMulti->ItemCount(), 1);
}

TEST_F(LayerQueryPagesTest, GeothermalPageListsByItsBasisAndWritesTrimmedFormulas) {
    auto* geothermic = dynamic_cast<TQClass_SVQ_Geothermic*>(Query->Execute()->Geothermics()->At(0));
    ASSERT_NE(geothermic, nullptr);
    // The basis is set first because it decides what the id 1 stands for; here it names the
    // generalisation Packets.
    geothermic->SetGeothermicBasis(TSVQ_CalcBasis::qlc_paket);
    geothermic->SetBasisID(1);
    auto page = Bound<TQFRM_SVQ_Geothermic>(geothermic);
    EXPECT_EQ(page->CBBasis->currentText(), QStringLiteral("Packets [1]"));
    // Blanks and the line break at the ends go, while those between the parts of the formula stay.
    page->MEWith->setPlainText(QStringLiteral("  $Lf$ * 2 \n"));
    EXPECT_EQ(geothermic->ExpressionWithWater(), QStringLiteral("$Lf$ * 2"));
    // The id stays 1, but with this basis it names a classification. The change is made in the
    // object and not through the page, so SetupEdits has to fill the box again.
    geothermic->SetGeothermicBasis(TSVQ_CalcBasis::qlc_layer);
    page->SetupEdits();
    EXPECT_EQ(page->CBBasis->currentText(), QStringLiteral("All layers [1]"));
}

} // namespace
