// The rules of a layer query's model: ids, validation (first failing rule wins), deletion of used items, clause
// tokens and parameter lists, operation lists, result formulas and the tree rules of special object types.
#include "LayerQueryTestData.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Exercises the model of a layer query in memory, without files or a registry. Most tests start
// from FullLayerQuery, a query whose clauses, layers, packets, sequences and operations refer to
// each other by id, then change one part and ask for a message, a list or a value. Validation and
// deletion are driven by tables of cases, and each case works on a new query, so that no change
// reaches the next one.
class LayerQueryRulesTest : public QuarvoTest {};

// The validation message of the object; empty when it is valid.
QString Invalid(TQ_Quarvo* AObject) {
    TTQ_ValidInfo info;
    return AObject->ClassIsValid(AObject, info) ? QString() : info.ErrorMessage;
}

// The preset text shows up in the result if a refusal leaves the message untouched. An allowed
// deletion gives an empty text whatever the message holds.
QString Refusal(TQ_Quarvo* AList, TQ_Quarvo* AItem) {
    QString message = QStringLiteral("stale");
    return AList->CanDeleteCollectionItem(AItem, message) ? QString() : message;
}

// Copied into a QStringList so that one comparison covers the lines, their number and their order.
QStringList Lines(const TStringList& AList) {
    QStringList lines;
    for (int i = 0; i < AList.Count(); ++i) lines << AList.Strings(i);
    return lines;
}

} // namespace

TEST_F(LayerQueryRulesTest, IdsOfNewAndPastedItems) {
    auto q = CreateRoot<TQClass_SVQ_LayerQuery>();
    TQClass_SVQ_Layers* layers = q->Definitions()->Layers();
    for (quint16 id : {1, 2, 5}) {
        auto* layer = layers->AddClassToCollection<TQClass_SVQ_Layer>();
        layer->SetLayerID(id);
    }
    // A new item takes the lowest free id and not the highest plus one: with 1, 2 and 5 in use
    // that is 3. The layer is removed again so that 3 is free for the paste below.
    EXPECT_EQ(layers->AddClassToCollection<TQClass_SVQ_Layer>()->LayerID(), 3);
    layers->Layer(3)->FreeMySelf();

    // a pasted item keeps a unique id and takes the next free one otherwise
    auto pasted = CreateRoot<TQClass_SVQ_Layer>();
    pasted->SetLayerID(2);
    auto* copy = static_cast<TQClass_SVQ_Layer*>(layers->AddClassCopyToCollection(pasted.get()));
    // The id is checked only after this step, which follows the insertion. The source keeps its 2,
    // which the list already uses, so the copy gets 3; the 9 further down is unused and stays.
    copy->AfterNewUserCollectionItem();
    EXPECT_EQ(copy->LayerID(), 3);
    pasted->SetLayerID(9);
    auto* unique = static_cast<TQClass_SVQ_Layer*>(layers->AddClassCopyToCollection(pasted.get()));
    unique->AfterNewUserCollectionItem();
    EXPECT_EQ(unique->LayerID(), 9);

    // every kind of item is numbered from 1, never 0
    EXPECT_EQ(q->Definitions()->Clausels()->AddClassToCollection<TQClass_SVQ_Clausel>()->ClauselID(), 1);
    EXPECT_EQ(q->Execute()->Calculations()->AddClassToCollection<TQClass_SVQ_Calculation>()->CalculationID(), 1);
    EXPECT_EQ(q->Execute()->Geothermics()->AddClassToCollection<TQClass_SVQ_Geothermic>()->GeothermicID(), 1);
    EXPECT_EQ(q->Execute()->ProfileTypes()->AddClassToCollection<TQClass_SVQ_Operation>()->OperationID(), 1);
}

TEST_F(LayerQueryRulesTest, ValidationFirstFailingRuleWins) {
    // These pointers are declared before the table because its lambdas capture them by reference.
    // The loop below points them at a new query for each case.
    auto q = FullLayerQuery();
    TQClass_SVQ_Clausel* clause = q->FindClausel(1);
    TQClass_SVQ_Layer* layer = q->FindLayer(1);
    TQClass_SVQ_Layer* clayey = q->FindLayer(2);
    TQClass_SVQ_Paket* packet = q->FindPaket(1);
    TQClass_SVQ_Folge* sequence = q->FindFolge(1);
    TQClass_SVQ_Calculation* calculation = q->FindCalculation(1);
    TQClass_SVQ_Operation* classification = q->FindClassification(1);
    TQClass_SVQ_Operation* generalisation = q->FindGeneralisation(1);
    TQClass_SVQ_Operation* profile = q->FindProfileType(1);
    // The untouched items must be valid first; otherwise a message in the table could come from
    // the fixture and not from the change.
    for (TQ_Quarvo* item : std::initializer_list<TQ_Quarvo*>{clause, layer, packet, sequence, calculation,
                                                             classification, generalisation, profile})
        EXPECT_EQ(Invalid(item), QString()) << item->GetUserClassName().toStdString();

    // Text is the number of the expected message. Break damages the query and returns the object
    // to validate, which can be a part of an item, such as the thickness of a packet.
    struct Case {
        int Text;
        std::function<TQ_Quarvo*()> Break;
    };
    const std::vector<Case> cases = {
        {1643,
         [&] {
             // Name and field are both missing, and the message for the name wins.
             clause->SetClauselName({});
             clause->SetClauselField({});
             return clause;
         }},
        {4090,
         [&] {
             // The definition is changed too, yet the missing field is reported, so the field is
             // checked before the definition.
             clause->SetClauselField({});
             clause->ClauselDef()->SetSingleDef(QStringLiteral("S:"));
             return clause;
         }},
        {4449,
         [&] {
             clause->ClauselDef()->SetSingleDef(QStringLiteral("P:S"));
             return clause;
         }},
        {4118,
         [&] {
             // A transition set to "can" needs to say what it allows: with neither flag set the
             // message is 4118, with both set as in the next case it is 4447.
             clause->ClauselTransition()->SetClauselTransition(TSVQ_CodePosMain::qcpm_can);
             return clause;
         }},
        {4447,
         [&] {
             auto* t = clause->ClauselTransition();
             t->SetClauselTransition(TSVQ_CodePosMain::qcpm_can);
             t->SetAllowTransition(true);
             t->SetAllowSequence(true);
             return clause;
         }},
        {4449,
         [&] {
             // The definition inside the transition gives the same message as the clause's own
             // definition above.
             clause->ClauselTransition()->ClauselMainOEDef()->SetSingleDef(QStringLiteral("S:x"));
             return clause;
         }},
        {4448,
         [&] {
             clause->ClauselAttributes()->SetClauselAttributes(TSVQ_CodePosAttr::qcpa_can);
             return clause;
         }},
        {4109,
         [&] {
             layer->SetLayerDef({});
             return layer;
         }},
        {4463,
         [&] {
             packet->LayerList()->FreeAll();
             return packet;
         }},
        {4492,
         [&] {
             // The packet's maximum is 12.5, so a minimum of 13 leaves no possible thickness.
             packet->PaketThickness()->SetMinMaecht(13);
             return packet->PaketThickness();
         }},
        {4498,
         [&] {
             packet->PaketGeneral()->SetUseAnzahlEinzel(true);
             return packet->PaketGeneral();
         }},
        {4511,
         [&] {
             sequence->FolgeDepth()->SetTiefenCheck(true);
             sequence->FolgeDepth()->SetTiefeMin(3);
             return sequence->FolgeDepth();
         }},
        {4513,
         [&] {
             // A single packet is too short for a sequence.
             sequence->PaketList()->SetSeparatedIDs(QStringLiteral("1"), QLatin1Char(','), false, false);
             return sequence;
         }},
        {4514,
         [&] {
             // 0 stands for an indirect part, which needs a packet on both sides. It is refused at
             // the start here and at the end in the next case.
             sequence->PaketList()->SetSeparatedIDs(QStringLiteral("0,1,1"), QLatin1Char(','), false, false);
             return sequence;
         }},
        {4514,
         [&] {
             sequence->PaketList()->SetSeparatedIDs(QStringLiteral("1,1,0"), QLatin1Char(','), false, false);
             return sequence;
         }},
        {4397,
         [&] {
             classification->IDs()->FreeAll();
             return classification;
         }},
        {4474,
         [&] {
             generalisation->IDs()->FreeAll();
             return generalisation;
         }},
        {4510,
         [&] {
             profile->IDs()->FreeAll();
             return profile;
         }},
        {4565,
         [&] {
             calculation->SetCalculationBasis(TSVQ_CalcBasis::qlc_paket);
             return calculation;
         }},
        {8383,
         [&] {
             // This basis reads its own list of classifications, which is empty here; the basis id
             // does not stand in for it. OperationListsAndLookups shows the valid form with one id
             // in that list.
             calculation->SetCalculationBasis(TSVQ_CalcBasis::qlc_MultiClassification);
             return calculation;
         }},
        {4541,
         [&] {
             calculation->SetExpression({});
             return calculation;
         }},
        {4564,
         [&] {
             // The message for a missing basis depends on the kind of basis: 4564 for the one the
             // fixture uses, 4540 for the geothermal one in the next case.
             calculation->SetBasisID(0);
             return calculation;
         }},
        {4540,
         [&] {
             calculation->SetBasisID(0);
             calculation->SetCalculationBasis(TSVQ_CalcBasis::qlc_geothermic);
             return calculation;
         }},
        {4395,
         [&] {
             // No layer has the id 7. The rule for unknown layers gives the same text 4395 for a
             // sub-layer list, a packet and a classification.
             clayey->LayerSearch()->LayerSubMust()->AddID(7);
             return clayey->LayerSearch();
         }},
        {4395,
         [&] {
             packet->LayerList()->AddID(7);
             return packet;
         }},
        {4515,
         [&] {
             // The 0 is accepted because it has neighbours on both sides, so the unknown packet 4
             // is what gets reported.
             sequence->PaketList()->SetSeparatedIDs(QStringLiteral("1,0,4,1"), QLatin1Char(','), false, false);
             return sequence;
         }},
        {4395,
         [&] {
             classification->IDs()->SetSeparatedIDs(QStringLiteral("1,3"), QLatin1Char(','), false, false);
             return classification;
         }},
        {4475,
         [&] {
             generalisation->IDs()->AddID(4);
             return generalisation;
         }},
        {4518,
         [&] {
             profile->IDs()->AddID(0);
             profile->IDs()->AddID(5);
             return profile;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Assigning q frees the query of the previous case together with its items, so each
        // pointer must be fetched again before Break runs. A pointer left out here would refer to
        // freed memory.
        q = FullLayerQuery();
        clause = q->FindClausel(1);
        layer = q->FindLayer(1);
        clayey = q->FindLayer(2);
        packet = q->FindPaket(1);
        sequence = q->FindFolge(1);
        calculation = q->FindCalculation(1);
        classification = q->FindClassification(1);
        generalisation = q->FindGeneralisation(1);
        profile = q->FindProfileType(1);
        TQ_Quarvo* broken = c.Break();
        QString expected = GetText(c.Text);
        // This text has a placeholder for the unknown id, here the 4 from "1,0,4,1".
        if (c.Text == 4515) expected = GetTextFmt(4515, {4});
        EXPECT_EQ(Invalid(broken), expected);
    }
}

TEST_F(LayerQueryRulesTest, ValidationRulesThatNameAnItem) {
    auto q = FullLayerQuery();
    TQClass_SVQ_Layer* sandy = q->FindLayer(1);
    TQClass_SVQ_Layer* clayey = q->FindLayer(2);
    // a layer that confines sub-layers may not name one that searches only main layers, and the other way round
    sandy->LayerSearch()->SetLayerSearch(TSVQ_LayerSearch::qls_mainonly);
    EXPECT_EQ(Invalid(clayey->LayerSearch()), GetTextFmt(4410, {QStringLiteral("ID: 1 - Sandy")}));
    EXPECT_EQ(Invalid(sandy->LayerSearch()), GetTextFmt(4409, {QStringLiteral("ID: 2 - Clayey")}));

    // one layer in two packets of a generalisation: the second packet is named
    AddPacket(*q, QStringLiteral("Base"), QStringLiteral("2"));
    TQClass_SVQ_Operation* generalisation = q->FindGeneralisation(1);
    // The new packet gets the id 2 and holds layer 2, which packet 1 holds as well.
    generalisation->IDs()->AddID(2);
    EXPECT_EQ(Invalid(generalisation), GetTextFmt(4495, {QStringLiteral("Base")}));
    generalisation->IDs()->SetSeparatedIDs(QStringLiteral("0"), QLatin1Char(','), false, false);
    EXPECT_EQ(Invalid(generalisation), QString());

    // an indirect part in the middle of a sequence is valid
    q->FindFolge(1)->PaketList()->SetSeparatedIDs(QStringLiteral("2,0,1"), QLatin1Char(','), false, false);
    EXPECT_EQ(Invalid(q->FindFolge(1)), QString());

    // a geothermal definition needs a name, a basis and all three formulas
    TQClass_SVQ_Geothermic* geothermic = q->FindGeothermic(1);
    EXPECT_EQ(Invalid(geothermic), GetText(2260));
    // The fixture already has the formula with water, so these two complete the set. After that
    // only the basis is taken away, which singles out its message.
    geothermic->SetExpressionWithoutWater(QStringLiteral("1"));
    geothermic->SetExpressionUnknownWater(QStringLiteral("1"));
    EXPECT_EQ(Invalid(geothermic), QString());
    geothermic->SetBasisID(0);
    EXPECT_EQ(Invalid(geothermic), GetText(2257));
}

TEST_F(LayerQueryRulesTest, DeletionRefusalsInTableOrder) {
    // Item may first change the query, then returns the list and the item to delete from it. Text
    // 0 stands for an allowed deletion.
    struct Case {
        int Text;
        std::function<std::pair<TQ_Quarvo*, TQ_Quarvo*>(TQClass_SVQ_LayerQuery&)> Item;
    };
    auto defs = [](TQClass_SVQ_LayerQuery& Q) { return Q.Definitions(); };
    // Only the first use found is reported, so a case for a later rule has to remove the earlier
    // uses first. The three cases for packet 1 do this step by step: generalisation, sequence,
    // calculation.
    const std::vector<Case> cases = {
        {4516,
         [&](auto& Q) {
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Folgen(), Q.FindFolge(1)};
         }},
        {4120,
         [&](auto& Q) {
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Clausels(), Q.FindClausel(3)};
         }},
        // used by a generalisation and a sequence: the generalisation is named
        {4494,
         [&](auto& Q) {
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Pakete(), Q.FindPaket(1)};
         }},
        {4512,
         [&](auto& Q) {
             // With 0 as its only id the generalisation no longer names packet 1, which leaves the
             // sequence as the reason.
             Q.FindGeneralisation(1)->IDs()->SetSeparatedIDs(QStringLiteral("0"), QLatin1Char(','), false, false);
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Pakete(), Q.FindPaket(1)};
         }},
        {4543,
         [&](auto& Q) {
             Q.FindGeneralisation(1)->IDs()->FreeAll();
             Q.FindFolge(1)->PaketList()->FreeAll();
             // The calculation keeps its basis id 1. Once the basis is a packet, that id means
             // packet 1 and no longer classification 1.
             Q.FindCalculation(1)->SetCalculationBasis(TSVQ_CalcBasis::qlc_paket);
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Pakete(), Q.FindPaket(1)};
         }},
        {4566,
         [&](auto& Q) {
             Q.FindCalculation(1)->SetCalculationBasis(TSVQ_CalcBasis::qlc_paket);
             Q.FindCalculation(1)->SetGeneralID(1);
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{Q.Execute()->Generalisations(), Q.FindGeneralisation(1)};
         }},
        {4399,
         [&](auto& Q) {
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Layers(), Q.FindLayer(1)};
         }},
        {4464,
         [&](auto& Q) {
             // Layer 2 is refused with 4465 as the fixture leaves it, see the next case; once the
             // classification holds this layer alone, the message is 4464.
             Q.FindClassification(1)->IDs()->SetSeparatedIDs(QStringLiteral("2"), QLatin1Char(','), false, false);
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Layers(), Q.FindLayer(2)};
         }},
        {4465,
         [&](auto& Q) {
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Layers(), Q.FindLayer(2)};
         }},
        {4548,
         [&](auto& Q) {
             // Layer 1 is taken out of Clayey's sub-layers and out of packet 1. It still cannot be
             // deleted, but the message is no longer 4399.
             Q.FindLayer(2)->LayerSearch()->LayerSubMust()->FreeAll();
             Q.FindPaket(1)->LayerList()->SetSeparatedIDs(QStringLiteral("2"), QLatin1Char(','), false, false);
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Layers(), Q.FindLayer(1)};
         }},
        // items nothing uses, and items of other classes
        {0,
         [&](auto& Q) {
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{defs(Q)->Clausels(), AddClause(Q, "Free", "X")};
         }},
        {0,
         [&](auto& Q) {
             return std::pair<TQ_Quarvo*, TQ_Quarvo*>{Q.Execute()->Calculations(), Q.FindCalculation(1)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        auto q = FullLayerQuery();
        const auto [list, item] = c.Item(*q);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Refusal(list, item), c.Text ? GetText(c.Text) : QString());
    }
    // without an enclosing query every deletion is allowed
    auto packets = CreateRoot<TQClass_SVQ_Pakete>();
    EXPECT_EQ(Refusal(packets.get(), packets->AddClassToCollection<TQClass_SVQ_Paket>()), QString());
}

TEST_F(LayerQueryRulesTest, ClauseTokensAndParameterLists) {
    struct IdCase {
        const char* Token;
        bool IsToken;
        int Id;
    };
    // A clause token starts with "$" and ends with ":", whatever stands between. Reading its
    // number is a separate step that gives -1 when there is none, so -1 means unreadable while 0
    // is a number like any other.
    for (const IdCase& c : {IdCase{"$12:", true, 12}, IdCase{"$x:", true, -1}, IdCase{"$:", true, -1},
                            IdCase{"$0:", true, 0}, IdCase{"$DEPTHTO$", false, -1}}) {
        SCOPED_TRACE(c.Token);
        EXPECT_EQ(TQClass_SVQ_LayerQuery::IsClauselID(QString::fromLatin1(c.Token)), c.IsToken);
        if (c.IsToken) {
            EXPECT_EQ(TQClass_SVQ_LayerQuery::GetClauselID(QString::fromLatin1(c.Token)), c.Id);
        }
    }

    struct ListCase {
        const char* Text;
        bool IDsOnly;
        QStringList Tokens;
    };
    // Tokens are listed once, ignoring letter case, in the spelling met first: "$a$" stays and
    // "$A$" is dropped. A "$" without an end is left out. IDsOnly keeps the tokens that end with
    // ":", even one that began as a field.
    const std::vector<ListCase> cases = {
        {"$1: AND $2:", true, {"$1:", "$2:"}},
        {"$DEPTHTO$-$DEPTHFROM$", false, {"$DEPTHTO$", "$DEPTHFROM$"}},
        {"$DEPTHTO$-$DEPTHFROM$", true, {}},
        // a ":" after a field token makes that token run to the ":"
        {"$1: AND $DEPTHTO$ > 2", false, {"$1:", "$DEPTHTO$"}},
        {"$DEPTHTO$ > 2 AND $1:", false, {"$DEPTHTO$ > 2 AND $1:"}},
        {"$X$ > 3 AND $1: OR $2:", true, {"$X$ > 3 AND $1:", "$2:"}},
        {"$1: OR $1: OR $a$ OR $A$", false, {"$1:", "$a$"}},
        {"$1: AND $open", false, {"$1:"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TStringList tokens;
        TQClass_SVQ_LayerQuery::AddLayerParamsToList(QString::fromLatin1(c.Text), tokens, c.IDsOnly);
        EXPECT_EQ(Lines(tokens), c.Tokens);
    }

    // a classification's list: its layers in ascending id order, with the layers its sub-layer lists name
    auto q = FullLayerQuery();
    // The classification names only layer 2, yet layer 1 is part of the result because layer 2's
    // sub-layers refer to it. Its tokens come first, as 1 is the lower id.
    q->FindClassification(1)->IDs()->SetSeparatedIDs(QStringLiteral("2"), QLatin1Char(','), false, false);
    TStringList list;
    q->BuildLayerParamList(1, list, false);
    EXPECT_EQ(Lines(list), (QStringList{"$1:", "$2:", "$DENS$", "$3:"}));
    EXPECT_EQ(q->ClassLayers().Items(), (std::vector<int>{1, 2}));
    TStringList idsOnly;
    q->BuildLayerParamList(0, idsOnly, true);
    EXPECT_EQ(Lines(idsOnly), (QStringList{"$1:", "$2:", "$3:"}));
    EXPECT_FALSE(q->FindLayer(1)->ExprHasDepthF);
    // The depth flags are set as a by-product of building the list. They change only with the next
    // call, also when field tokens are left out of the list, and the field name is recognised in
    // lower case.
    q->FindLayer(1)->LayerResult()->SetResultExpression(QStringLiteral("$depthto$*2"));
    q->BuildLayerParamList(0, idsOnly, true);
    EXPECT_FALSE(q->FindLayer(1)->ExprHasDepthF);
    EXPECT_TRUE(q->FindLayer(1)->ExprHasDepthT);
}

TEST_F(LayerQueryRulesTest, OperationListsAndLookups) {
    auto q = FullLayerQuery();
    // The id 4 differs from the position in the list, so the expected "Sand [4]" shows that the
    // brackets hold the id. File lists of the registry show a position there instead.
    AddOperation(q->Execute()->Classifications(), QStringLiteral("Sand"), QStringLiteral("1"))->SetOperationID(4);
    // The basis id stays 0 and the calculation is still valid, because its classifications come
    // from the separate list filled below.
    auto* multi = AddCalculation(*q, QStringLiteral("Multi"), TSVQ_CalcBasis::qlc_MultiClassification, 0);
    multi->MultiClassification()->AddID(1);
    EXPECT_EQ(Invalid(multi), QString());

    TStringList list;
    // This line must be gone afterwards: GetOperations replaces the content of the list and does
    // not append to it.
    list.Add(QStringLiteral("old"));
    q->GetOperations(TSVQ_Operation::qlqo_class, list, TSVQ_CalculationBasis::qlcb_all);
    EXPECT_EQ(Lines(list), (QStringList{"All layers [1]", "Sand [4]"}));
    q->GetOperations(TSVQ_Operation::qlqo_calculation, list, TSVQ_CalculationBasis::qlcb_normal);
    EXPECT_EQ(Lines(list), (QStringList{"Density [1]"}));
    q->GetOperations(TSVQ_Operation::qlqo_calculation, list, TSVQ_CalculationBasis::qlcb_MultiClassifications);
    EXPECT_EQ(Lines(list), (QStringList{"Multi [2]"}));
    q->GetOperations(TSVQ_Operation::qlqo_calculation, list, TSVQ_CalculationBasis::qlcb_all);
    EXPECT_EQ(list.Count(), 2);
    q->GetOperations(TSVQ_Operation::qlqo_geothermic, list, TSVQ_CalculationBasis::qlcb_all);
    EXPECT_EQ(Lines(list), (QStringList{"Conductivity [1]"}));

    // Names are compared without regard to letter case here, unlike in the registry's
    // GetSyntaxOperationID. No match gives -1, and an unknown id gives an empty name.
    EXPECT_EQ(q->GetOperationID(TSVQ_Operation::qlqo_class, QStringLiteral("sand")), 4);
    EXPECT_EQ(q->GetOperationID(TSVQ_Operation::qlqo_class, QStringLiteral("Gravel")), -1);
    EXPECT_EQ(q->GetOperationName(TSVQ_Operation::qlqo_general, 1), QStringLiteral("Packets"));
    EXPECT_EQ(q->GetOperationName(TSVQ_Operation::qlqo_general, 2), QString());
    EXPECT_EQ(q->FindLayer(3), nullptr);

    // an operation's kind, image and message follow the list that holds it
    auto* moved = static_cast<TQClass_SVQ_Operation*>(
        q->Execute()->Generalisations()->AddClassCopyToCollection(q->FindClassification(4)));
    EXPECT_EQ(moved->OperationType(), TSVQ_Operation::qlqo_general);
    EXPECT_EQ(moved->GetImageIndex(), 327);
    moved->IDs()->FreeAll();
    EXPECT_EQ(Invalid(moved), GetText(4474));
    moved->SetOperationName({});
    EXPECT_EQ(moved->GetUserClassName(), GetText(3321));
}

TEST_F(LayerQueryRulesTest, FormulasThicknessAndSingleClauseQuery) {
    auto q = FullLayerQuery();
    // Preset to true so that the first call has to clear it.
    bool error = true;
    // The value of DENS comes from the layer's result parameters: 1.8 * 2 = 3.6.
    EXPECT_DOUBLE_EQ(q->FindLayer(1)->CalculateFormel(QStringLiteral("$DENS$*2"), nullptr, error), 3.6);
    EXPECT_FALSE(error);
    q->FindLayer(1)->LayerResult()->SetResultParams(QStringLiteral("no equals sign"));
    // An empty parameter name adds nothing to the formula, so "2$$+1" is read as 2+1, and a
    // parameter text without an equals sign is no error either.
    EXPECT_DOUBLE_EQ(q->FindLayer(1)->CalculateFormel(QStringLiteral("2$$+1"), nullptr, error), 3);
    // A broken formula gives 0, which could also be a proper result, so callers need the error
    // flag to tell the two apart.
    EXPECT_EQ(q->FindLayer(1)->CalculateFormel(QStringLiteral("2*("), nullptr, error), 0);
    EXPECT_TRUE(error);

    TQClass_SVQ_Paket* packet = q->FindPaket(1);
    // The maximum itself is still allowed: 12.5 passes, 12.6 does not.
    EXPECT_TRUE(packet->IsPaketMaxMaechtOK(12.5));
    EXPECT_FALSE(packet->IsPaketMaxMaechtOK(12.6));
    // With this switch off neither limit is applied: 1 passes a minimum of 99, and 1000 passes the
    // maximum of 12.5.
    packet->PaketThickness()->SetLegeMaechtFest(false);
    packet->PaketThickness()->SetMinMaecht(99);
    EXPECT_TRUE(packet->IsPaketMinMaechtOK(1));
    EXPECT_TRUE(packet->IsPaketMaxMaechtOK(1000));
    // A thickness for single layers alone does not permit interbedding; it takes the switch for
    // the sum as well.
    packet->PaketGeneral()->SetMaechtEinzel(2);
    EXPECT_FALSE(packet->AllowEinSchalt());
    packet->PaketGeneral()->SetUseMaechtSumme(true);
    EXPECT_TRUE(packet->AllowEinSchalt());

    auto single = CreateRoot<TQClass_SVQ_LayerQuery>();
    // One call builds the whole chain with id 1 at each step: the clause with its definition
    // unchanged, a layer that names it as "$1:", and a classification that names the layer. The
    // result has to pass validation without further input.
    single->MakeSingleClausel(QStringLiteral("ABDBSEP3"), QStringLiteral("SIGNS"), QStringLiteral("PETRO"),
                              QStringLiteral("Sand"), QStringLiteral("S%"), 4, 0x10, 0x20);
    ASSERT_NE(single->FindClausel(1), nullptr);
    EXPECT_EQ(single->FindClausel(1)->ClauselDef()->SingleDef(), QStringLiteral("S%"));
    EXPECT_EQ(single->FindLayer(1)->LayerDef(), QStringLiteral("$1:"));
    EXPECT_EQ(single->FindLayer(1)->LayerSign()->MainSignIndex(), 4);
    EXPECT_EQ(single->FindLayer(1)->LayerSign()->Colors()->BackColor(), 0x20u);
    EXPECT_EQ(single->FindClassification(1)->IDs()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1"));
    EXPECT_EQ(Invalid(single->FindClassification(1)), QString());
}

TEST_F(LayerQueryRulesTest, TreeOffersByObjectType) {
    struct Case {
        const char* ObjectType;
        bool ClauseParts, LayerSearch;
    };
    // Three groups are covered: types that offer neither the clause parts nor the layer search,
    // types that offer only the layer search, and one that offers both. The second entry shows
    // that the type is compared without regard to letter case.
    for (const Case& c : {Case{"SNUISAG", false, false}, Case{"snuisag", false, false}, Case{"PUSNSTV2", false, false},
                          Case{"ABDBTARV", false, true}, Case{"AWEKRLP", false, true}, Case{"ABDBSEP3", true, true}}) {
        SCOPED_TRACE(c.ObjectType);
        auto q = FullLayerQuery();
        q->SetObjectTypeDesc(QString::fromLatin1(c.ObjectType));
        const TQClass_SVQ_Clausel* clause = q->FindClausel(1);
        // The part is asked about while it already exists in the query, so the answer depends on
        // the object type and not on whether the part is present.
        EXPECT_EQ(q->TreeViewUI_CanAddChildClass(clause->ClauselTreePos()), c.ClauseParts);
        EXPECT_EQ(q->TreeViewUI_CanAddChildClass(clause->ClauselAttributes()), c.ClauseParts);
        EXPECT_EQ(q->TreeViewUI_CanAddChildClass(q->FindLayer(1)->LayerSearch()), c.LayerSearch);
        // The groundwater part is offered for each of these types, so the restrictions do not
        // spread to the whole layer.
        EXPECT_TRUE(q->TreeViewUI_CanAddChildClass(q->FindLayer(1)->LayerGroundWater()));
    }
}
