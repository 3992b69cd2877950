// The layer model of the SEP3 tree converter: field keys and operator nodes, errata, sub-layers and their report,
// the conversion messages, and what the converter takes from its code transformer.
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

// Copies the list into a Qt list, so one EXPECT_EQ checks number, order and content of the lines
// together.
QStringList Texts(const TStringList& AList) {
    QStringList Result;
    for (int i = 0; i < AList.Count(); ++i) Result << AList.Strings(i);
    return Result;
}

// The node texts of the tree in tree order, each indented by its level.
QStringList TreeTexts(const TQClass_QuarvoTree& ATree) {
    QStringList Result;
    // GetNext walks depth first through the levels, not just along the siblings: a node is
    // followed by its children, then by its next sibling. A top-level node has level 0 and gets no
    // blank, a grandchild gets two, so the flat list still shows the nesting.
    for (TQClass_QuarvoTreeNode* Node = ATree.Items()->GetFirstNode(); Node; Node = Node->GetNext())
        Result << QString(Node->Level(), QLatin1Char(' ')) + Node->Text();
    return Result;
}

// The node texts are given by code point because U+009C and U+009F are control characters that
// could not be told apart in the source. The first three are operators for the converter.
const QString Root = QString(QChar(0x00A5));
const QString Enumeration = QString(QChar(0x00B6));
const QString Attribute = QString(QChar(0x009C));
// Not an operator, although it is a lone control character like Attribute. It serves as the
// counter-example in the node table below.
const QString Blank = QString(QChar(0x009F));

class SEP3TreeConverterTest : public QuarvoTest {};

} // namespace

// Checks the static lookups, which need no converter instance. An unknown key gives empty strings,
// and a key in the wrong case, such as "p:", counts as unknown.
TEST_F(SEP3TreeConverterTest, FieldKeysAndOperatorNodesAreLookedUpExactly) {
    const struct {
        const char* Key;
        const char* Name;
        const char* Dictionary;
        // The prefix cannot be built from the name: "K:" and "V:" have both a name and a
        // dictionary, yet their prefix is empty. "E:" and "I:" have a name only.
        const char* Prefix;
    } Keys[] = {
        {"P:", "Petrografie", "S3PETRO", "Petrografie => "},
        {"S:", "Stratigrafie", "S3STRAT", "Stratigrafie => "},
        {"G:", "Genese", "S3GENES", "Genese => "},
        {"F:", "Farbe", "S3FARBE", "Farbe => "},
        {"K:", "Kalkgehalt", "S3KALK", ""},
        {"B:", "Bohrgut", "S3BSBG", "Bohrgut => "},
        {"V:", "Bohrverfahren", "S3BSBV", ""},
        {"R:", "Bodengruppe", "S3BOGRP", "Bodengruppe => "},
        {"Z:", "Zusatzangaben", "S3ZUSAT", "Zusatzangaben => "},
        {"E:", "Ergänzungen", "", ""},
        {"I:", "Interpretation", "", ""},
        {"p:", "", "", ""},
        {"X:", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& Key : Keys) {
        // The name is decoded as UTF-8 because of "Ergänzungen"; read as Latin-1, its "ä" would
        // become two characters. The dictionary and prefix columns are plain ASCII, so Latin-1 is
        // enough there.
        EXPECT_EQ(TSEP3TreeConverter::FieldKeyName(QString::fromUtf8(Key.Key)), QString::fromUtf8(Key.Name));
        EXPECT_EQ(TSEP3TreeConverter::FieldKeyDictionary(QString::fromUtf8(Key.Key)), QLatin1String(Key.Dictionary));
        // FieldPrefix is asked by dictionary, not by key, so rows without a dictionary have
        // nothing to look up. The empty name is checked once after the loop.
        if (*Key.Dictionary) {
            EXPECT_EQ(TSEP3TreeConverter::FieldPrefix(QLatin1String(Key.Dictionary)), QLatin1String(Key.Prefix));
        }
    }
    // The prefix lookup is case sensitive. The case lists taken from a transformer, in the last
    // test, do load from a dictionary spelled "s3petro".
    EXPECT_EQ(TSEP3TreeConverter::FieldPrefix(QStringLiteral("s3petro")), QString());
    EXPECT_EQ(TSEP3TreeConverter::FieldPrefix(QString()), QString());

    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    const struct {
        QString Text;
        bool Operator;
        bool Key;
        // An operator yields its German phrase, any other text comes back unchanged. The whole
        // text has to match, so "-" is an operator and "--" is not. "E:x" has no field key here,
        // although FieldKeyName knows "E:".
        QString Word;
    } Nodes[] = {
        {Root, true, false, QStringLiteral("Die Beschreibung besteht aus")},
        {Enumeration, true, false, QStringLiteral("Aufzählung von")},
        {QStringLiteral("-"), true, false, QStringLiteral("Übergang von")},
        {Attribute, true, false, QStringLiteral("attributiert durch")},
        {Blank, false, false, Blank},
        {QStringLiteral("G:bo"), false, true, QStringLiteral("G:bo")},
        {QStringLiteral("E:x"), false, false, QStringLiteral("E:x")},
        {QStringLiteral("--"), false, false, QStringLiteral("--")},
    };
    for (const auto& Case : Nodes) {
        const TQClass_QuarvoTreeNode* Node = Tree->Items()->AddChild(nullptr, Case.Text);
        // The node functions and their text counterparts have to agree, so both run on the same
        // case.
        EXPECT_EQ(TSEP3TreeConverter::IsOperatorNode(Node), Case.Operator) << Case.Text;
        EXPECT_EQ(TSEP3TreeConverter::IsOperatorText(Case.Text), Case.Operator) << Case.Text;
        EXPECT_EQ(TSEP3TreeConverter::HasFieldKey(Node), Case.Key) << Case.Text;
        EXPECT_EQ(TSEP3TreeConverter::NodeKindText(Node), Case.Word) << Case.Text;
        EXPECT_EQ(TSEP3TreeConverter::OperatorTextName(Case.Text), Case.Word) << Case.Text;
    }
    // A null node is allowed: it is no operator and has an empty kind text. Qt treats a null and
    // an empty QString as equal, so this does not tell the two apart.
    EXPECT_FALSE(TSEP3TreeConverter::IsOperatorNode(nullptr));
    EXPECT_EQ(TSEP3TreeConverter::NodeKindText(nullptr), QString());
}

// AddErratum takes key, separator and value. The separator is written only between values: "T"
// gives "P:T", and "u" then makes it "P:T,u". Keys keep the order of their first use, and each
// call brings its own separator, hence "G:bo-fl".
TEST_F(SEP3TreeConverterTest, ErrataCollectOneLinePerKeyAndTheLayerClearsThem) {
    TSchicht Layer(TLayerType::ltMainLayer);
    Layer.AddErratum(QStringLiteral("P:"), QStringLiteral(","), QStringLiteral("T"));
    EXPECT_EQ(Texts(Layer.Errata()), QStringList({"P:T"}));
    Layer.AddErratum(QStringLiteral("P:"), QStringLiteral(","), QStringLiteral("u"));
    Layer.AddErratum(QStringLiteral("G:"), QStringLiteral("-"), QStringLiteral("bo"));
    Layer.AddErratum(QStringLiteral("G:"), QStringLiteral("-"), QStringLiteral("fl"));
    EXPECT_EQ(Texts(Layer.Errata()), QStringList({"P:T,u", "G:bo-fl"}));
    EXPECT_EQ(Layer.GetWBLinkIndex(QStringLiteral("P:")), 0) << "found by its beginning";
    EXPECT_EQ(Layer.GetWBLinkIndex(QStringLiteral("S:")), 2);
    EXPECT_EQ(Texts(Layer.Errata()), QStringList({"P:T,u", "G:bo-fl", "S:"}));

    Layer.SetSchicht(QStringLiteral("G,fS"));
    Layer.SetFehler(2650);
    Layer.SetOriginal(QStringLiteral("G fS"));
    // Clear empties only the layer code and the errata. Error number, original text and layer type
    // survive, so whoever reuses a layer for other data has to set these anew.
    Layer.Clear();
    EXPECT_EQ(Layer.Schicht(), QString());
    EXPECT_EQ(Layer.Errata().Count(), 0);
    EXPECT_EQ(Layer.Fehler(), 2650);
    EXPECT_EQ(Layer.Original(), QStringLiteral("G fS"));
    EXPECT_EQ(Layer.LayerType(), TLayerType::ltMainLayer);
}

// The direction decides order and punctuation of the two codes. With "Sd" and "fS", forward keeps
// the order, backward swaps it, child-up puts the first code in brackets behind the second, and
// child-down joins them without a separator.
TEST_F(SEP3TreeConverterTest, ASubLayerIsWrittenByHowItWasFoundAndReportsItsMessages) {
    TSchichtList List;
    const struct {
        TDirections Direction;
        const char* Text;
    } Cases[] = {{TDirections::Direction_Forward, "Sd,fS"},
                 {TDirections::Direction_Backward, "fS,Sd"},
                 {TDirections::Direction_ChildUp, "fS(Sd)"},
                 {TDirections::Direction_ChildDown, "SdfS"}};
    for (const auto& Case : Cases) {
        TSubSchicht* Layer =
            List.AddSchicht(QStringLiteral("Sd"), QStringLiteral("fS"), Case.Direction, QStringLiteral("S3PETRO"));
        EXPECT_EQ(Layer->GetSubLayerString(), QLatin1String(Case.Text));
        EXPECT_EQ(Layer->LayerType(), TLayerType::ltSubLayer);
        EXPECT_EQ(Layer->SrcFieldDictionary(), QStringLiteral("S3PETRO"));
    }
    EXPECT_EQ(List.Count(), 4);
    EXPECT_EQ(List.Item(2)->FoundBy(), TDirections::Direction_ChildUp);

    // Refers to the list's own entry, the forward case, and is therefore used only before
    // List.Clear().
    TSubSchicht& Layer = *List.Item(0);
    Layer.SetOriginal(QStringLiteral("Sd, fS"));
    const QString Heading =
        QStringLiteral("Während der Konvertierung nach SEP3 wurden die folgenden Meldungen erstellt");
    // The underline is as long as the heading without its colon. QString counts "ä" as one
    // character, so the length fits the visible text. Lines end in CR LF.
    const QString Start = Heading + QStringLiteral(":\r\n") + QString(Heading.size(), QLatin1Char('=')) +
                          QStringLiteral("\r\nDie originale Schichtbeschreibung lautete:\r\nSd, fS");
    EXPECT_EQ(Layer.GetMessageText(), Start) << "nothing after the original text";
    // The actions are set before the errors but come after them in the report: the order of the
    // sections is fixed and does not follow the setters.
    Layer.SetActText(QStringLiteral("act"));
    Layer.SetFehlerText(QStringLiteral("err"));
    EXPECT_EQ(Layer.GetMessageText(), Start + QStringLiteral("\r\n\r\nerstellte Fehlermeldungen:\r\nerr") +
                                          QStringLiteral("\r\n\r\nausgeführte Aktionen:\r\nact"));
    // Set last, yet its section lands between errors and actions. A section whose text is empty is
    // left out together with its title.
    Layer.SetKlarText(QStringLiteral("klar"));
    EXPECT_EQ(Layer.GetMessageText(), Start + QStringLiteral("\r\n\r\nerstellte Fehlermeldungen:\r\nerr") +
                                          QStringLiteral("\r\n\r\nentfernte Klartexte:\r\nklar") +
                                          QStringLiteral("\r\n\r\nausgeführte Aktionen:\r\nact"));
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
}

// A sub-layer can keep a copy of a subtree and hand it out a single time: SetTreeAndNode stores
// it, GetTreeAndNode moves it into a tree and leaves the layer without one.
TEST_F(SEP3TreeConverterTest, AStoredSubtreeIsHandedBackOnce) {
    auto Source = CreateRoot<TQClass_QuarvoTree>();
    TQClass_QuarvoTreeNode* Enum = Source->Items()->AddChild(nullptr, Enumeration);
    Source->Items()->AddChild(Enum, QStringLiteral("fS"));
    TQClass_QuarvoTreeNode* U = Source->Items()->AddChild(Enum, QStringLiteral("u"));
    // The inner call returns the new attribute node, under which the outer one hangs "h". The
    // subtree is thus three levels deep below Enum, enough to show that the copy is not limited to
    // direct children.
    Source->Items()->AddChild(Source->Items()->AddChild(U, Attribute), QStringLiteral("h"));

    TSubSchicht Layer;
    EXPECT_FALSE(Layer.HasTree());
    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    // A marker node: it must survive a call with nothing stored and must be gone once a stored
    // subtree has been written.
    Tree->Items()->AddChild(nullptr, QStringLiteral("other"));
    TQClass_QuarvoTreeNode* Node = nullptr;
    Layer.GetTreeAndNode(*Tree, Node);
    EXPECT_EQ(Node, nullptr);
    EXPECT_EQ(TreeTexts(*Tree), QStringList({"other"})) << "nothing stored: the tree stays";

    Layer.SetTreeAndNode(Enum);
    // Enum and U point into Source and are invalid from here on, so the later checks compare with
    // the constant Enumeration.
    Source.reset(); // the copy is the layer's own
    EXPECT_TRUE(Layer.HasTree());
    // The target's former content is replaced. The returned node is the stored one, not the root
    // node put above it.
    Layer.GetTreeAndNode(*Tree, Node);
    EXPECT_FALSE(Layer.HasTree());
    ASSERT_NE(Node, nullptr);
    EXPECT_EQ(Node->Text(), Enumeration);
    // The stored node moves from level 0 to level 1, because a root node is added on top. With it
    // the five copied nodes make six.
    EXPECT_EQ(TreeTexts(*Tree),
              QStringList({Root, QStringLiteral(" ") + Enumeration, QStringLiteral("  fS"), QStringLiteral("  u"),
                           QStringLiteral("   ") + Attribute, QStringLiteral("    h")}));
    // The second call finds nothing stored: the node stays null and the six nodes of the first
    // call are left alone.
    TQClass_QuarvoTreeNode* Again = nullptr;
    Layer.GetTreeAndNode(*Tree, Again);
    EXPECT_EQ(Again, nullptr);
    EXPECT_EQ(TreeTexts(*Tree).size(), 6);
}

TEST_F(SEP3TreeConverterTest, ConversionMessagesAreFormattedByTheirArgumentBehindTheFieldPrefix) {
    auto Petro = CreateRoot<TQClass_Dictionary>();
    Petro->Description()->SetDescriptor(QStringLiteral("S3PETRO"));
    auto Kalk = CreateRoot<TQClass_Dictionary>();
    Kalk->Description()->SetDescriptor(QStringLiteral("S3KALK"));
    TLayerStatistic Statistic;
    // Messages need neither tree nor transformer, so both are null; the prefix comes from the
    // dictionary set for each case.
    TSEP3TreeConverter Converter(nullptr, &Statistic, nullptr, nullptr, false);
    const struct {
        TQClass_Dictionary* Dictionary;
        quint16 Text;
        // The number selects a message text, and the count of "%" in it decides how the argument
        // is used. The argument is split at the first "|" only: "S|5m|x" gives the subject "S" and
        // the value "5m|x".
        QString Argument;
        QString Message;
    } Cases[] = {
        // no "%": the bare text with the root, else subject ": " text
        {Petro.get(), 9274, Root, QStringLiteral("Petrografie => Aufzählung von")},
        {Petro.get(), 9274, QStringLiteral("S"), QStringLiteral("Petrografie => S: Aufzählung von")},
        // one "%": the argument, or subject ": " and the text with the value
        {Petro.get(), 9125, QStringLiteral("5m"),
         QStringLiteral("Petrografie => Die Tiefenangabe '5m' wurde entfernt")},
        {Petro.get(), 9125, QStringLiteral("S|5m|x"),
         QStringLiteral("Petrografie => S: Die Tiefenangabe '5m|x' wurde entfernt")},
        // two: the subject and the value, an operator named by its word
        {Petro.get(), 9122, QStringLiteral("fS|") + Enumeration,
         QStringLiteral("Petrografie => Der Schlüssel 'fS' wurde zum Hauptgestein 'Aufzählung von' deklariert.")},
        {Petro.get(), 9122, QStringLiteral("fS|FS"),
         QStringLiteral("Petrografie => Der Schlüssel 'fS' wurde zum Hauptgestein 'FS' deklariert.")},
        // too few arguments for the text: the text as it is
        {Petro.get(), 9122, QStringLiteral("fS"),
         QStringLiteral("Petrografie => Der Schlüssel '%s' wurde zum Hauptgestein '%s' deklariert.")},
        // a dictionary without prefix, and none
        {Kalk.get(), 9274, QStringLiteral("S"), QStringLiteral("S: Aufzählung von")},
        {nullptr, 9274, Root, QStringLiteral("Aufzählung von")},
    };
    for (const auto& Case : Cases) {
        Converter.SetDictionary(Case.Dictionary);
        TStringList Target;
        // An entry already present shows that the message is appended and the target list is not
        // cleared.
        Target.Add(QStringLiteral("first"));
        Converter.AddConversionMessage(Case.Text, Case.Argument, Target);
        EXPECT_EQ(Texts(Target), QStringList({QStringLiteral("first"), Case.Message})) << Case.Argument;
    }
}

TEST_F(SEP3TreeConverterTest, TheConverterTakesTheRockListsOfItsTransformerAndResetsALayer) {
    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    auto* Dict =
        Transformer->SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
    // The rules must be complete before the converter is built, since its constructor already
    // reads them into the splitter's lists.
    Dict->SetInputFieldName(QStringLiteral("upper"));
    Dict->SetOutputFieldName(QStringLiteral("Lower"));
    Dict->SetDictionaryName(QStringLiteral("s3petro"));
    for (const auto& [Upper, Lower] : {std::pair{"MS", "ms"}, std::pair{"FS", "fs"}}) {
        auto* Rule = Dict->SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>();
        // Input codes go to Uppers and output codes to Lowers at the same index, so "MS" and "ms"
        // are both entry 0.
        Rule->SetInputCode(QLatin1String(Upper));
        Rule->SetOutputCode(QLatin1String(Lower));
    }
    auto Tree = CreateRoot<TQuarvoTreeSEP3>();
    TLayerStatistic Statistic;
    TSEP3TreeConverter Converter(Tree.get(), &Statistic, nullptr, Transformer.get(), true);
    EXPECT_EQ(Texts(Converter.Splitter().Uppers()), QStringList({"MS", "FS"}));
    EXPECT_EQ(Texts(Converter.Splitter().Lowers()), QStringList({"ms", "fs"}));
    EXPECT_TRUE(Converter.WithInterpretation());
    EXPECT_EQ(Converter.SubLayerCount(), 0);

    // without the dictionary the lists stay as they are
    Dict->SetDictionaryName(QStringLiteral("S3STRAT"));
    // An extra entry makes a reload visible: the count of 3 holds only if LoadSplitterCaseLists,
    // finding no matching dictionary, neither clears nor refills the list.
    Converter.Splitter().Uppers().Add(QStringLiteral("G"));
    Converter.LoadSplitterCaseLists();
    EXPECT_EQ(Converter.Splitter().Uppers().Count(), 3);
    // A null transformer is allowed and leaves the lists empty.
    TSEP3TreeConverter Without(Tree.get(), &Statistic, nullptr, nullptr, false);
    EXPECT_EQ(Without.Splitter().Uppers().Count(), 0);

    Tree->Items()->AddChild(Tree->Items()->AddChild(nullptr, Root), QStringLiteral("G"));
    Converter.Hauptschicht().SetSchicht(QStringLiteral("G"));
    Converter.Hauptschicht().AddErratum(QStringLiteral("P:"), QStringLiteral(","), QStringLiteral("T"));
    Converter.Hauptschicht().SetFehler(7);
    // The statistic belongs to the caller and the converter works on it through the pointer, so
    // the effects of the reset show up in this object.
    Statistic.HSErrCode = 2650;
    Statistic.SubSchichtError().Add(QStringLiteral("error"));
    Statistic.PetCodes().Add(QStringLiteral("G"));
    // Prepares for the next layer: tree, layer code, errata, the statistic's error code and its
    // sub-layer errors are emptied. The main layer's error number stays, as with Clear, and so do
    // the collected PetCodes, which therefore carry on across layers.
    Converter.ResetLayer();
    EXPECT_EQ(Tree->Items()->Count(), 0);
    EXPECT_EQ(Converter.Hauptschicht().Schicht(), QString());
    EXPECT_EQ(Converter.Hauptschicht().Errata().Count(), 0);
    EXPECT_EQ(Converter.Hauptschicht().Fehler(), 7);
    EXPECT_EQ(Statistic.HSErrCode, 0);
    EXPECT_EQ(Statistic.SubSchichtError().Count(), 0);
    EXPECT_EQ(Statistic.PetCodes().Count(), 1);
}
