// The extraction of foreign entries into the errata of a layer, and the passes over a field's tree: foreign
// entries by field, quoted clear texts, stratigraphic qualifiers. Whatever leaves a tree is found in the errata,
// the clear-text list or the action list.
#include "exchange/conversion/SEP3ConverterFixture.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Prefix = QStringLiteral("Petrografie => ");

QString Extracted(const char* AText, const char* AField) {
    return QStringLiteral("Der Eintrag '%1' wird extrahiert und nach '%2' übernommen.")
        .arg(QString::fromUtf8(AText), QString::fromUtf8(AField));
}

} // namespace

TEST_F(SEP3ConverterTest, EntriesOfOtherDictionariesAndKeysLeaveForTheErrata) {
    const struct {
        const char* Field;
        const char* Input;
        void (*Step)(TSEP3TreeConverter&, TSchicht&);
        const char* Output;
        QStringList Errata;
        QStringList Messages;
    } Cases[] = {
        // lime codes also where the petrography knows them, alone or as attribute
        {"S3PETRO",
         "fS,k,u",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractTypedEntries("S3KALK", L); },
         "fS,u",
         {"K:k"},
         {Prefix + Extracted("k", "Kalkgehalt")}},
        {"S3PETRO",
         "fS(kk),G",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractTypedEntries("S3KALK", L); },
         "fS,G",
         {"K:kk"},
         {Prefix + Extracted("kk", "Kalkgehalt")}},
        // an enumeration and a transition of foreign codes as one entry each
        {"S3FARBE",
         "T,u",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractTypedEntries("S3PETRO", L); },
         "",
         {"P:T,u"},
         {QStringLiteral("Farbe => ") + Extracted("T,u", "Petrografie")}},
        {"S3FARBE",
         "gr,T-u",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractTypedEntries("S3PETRO", L); },
         "gr",
         {"P:T-u"},
         {QStringLiteral("Farbe => ") + Extracted("T-u", "Petrografie")}},
        // the genesis keeps what it knows itself
        {"S3GENES",
         "bo,H,T",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractTypedEntries("S3PETRO", L); },
         "bo,H",
         {"P:T"},
         {QStringLiteral("Genese => ") + Extracted("T", "Petrografie")}},
        {"S3PETRO",
         "fS,u",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractTypedEntries("S3NONE", L); },
         "fS,u",
         {},
         {}},
        // "G:" with a petrography code loses only its key; "G:>" leaves
        {"S3PETRO",
         "fS,G:H",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractKeyedEntries("G:", L, true); },
         "fS,H",
         {},
         {}},
        {"S3PETRO",
         "fS,G:>H",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractKeyedEntries("G:", L, true); },
         "fS",
         {"G:H"},
         {Prefix + Extracted("H", "Genese")}},
        {"S3PETRO",
         "G:bo,fS,G:g",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractKeyedEntries("G:", L, true); },
         "fS",
         {"G:bo,g"},
         {Prefix + Extracted("bo", "Genese"), Prefix + Extracted("g", "Genese")}},
        // a keyed code in the second place of a transition takes the transition with it
        {"S3PETRO",
         "fS-E:x",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractKeyedEntries("E:", L, false); },
         "",
         {"E:fS-x"},
         {Prefix + Extracted("fS-x", "Ergänzungen")}},
        // an inner enumeration left with one element takes its text
        {"S3PETRO",
         "fS(u,B:wch)",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractKeyedEntries("B:", L, false); },
         "fS(u)",
         {"B:wch"},
         {Prefix + Extracted("wch", "Bohrgut")}},
        // its attributes stay with it
        {"S3PETRO",
         "fS(u(t),B:wch)",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractKeyedEntries("B:", L, false); },
         "fS(u(t))",
         {"B:wch"},
         {Prefix + Extracted("wch", "Bohrgut")}},
        // only top-level codes when asked so
        {"S3PETRO",
         "fS(Z:enl)",
         [](TSEP3TreeConverter& C, TSchicht& L) { C.ExtractKeyedEntries("Z:", L, true); },
         "fS(Z:enl)",
         {},
         {}},
    };
    for (const auto& Case : Cases) {
        Build(Case.Field, Case.Input);
        Converter->ActList().Clear();
        TSchicht Layer(TLayerType::ltMainLayer);
        Case.Step(*Converter, Layer);
        EXPECT_EQ(Text(), QString::fromUtf8(Case.Output)) << Case.Input;
        EXPECT_EQ(Lines(Layer.Errata()), Case.Errata) << Case.Input;
        EXPECT_EQ(Actions(), Case.Messages) << Case.Input;
    }
}

TEST_F(SEP3ConverterTest, AKeyedFirstAttributeLeavesTheOtherElementsOfItsAttribute) {
    Build("S3PETRO", "fS(E:x)");
    Tree->Items()->AddChild(Find("E:x")->ParentNode(), QStringLiteral("u"));
    TSchicht Layer(TLayerType::ltMainLayer);
    Converter->ExtractKeyedEntries(QStringLiteral("E:"), Layer, false);
    EXPECT_EQ(Lines(Layer.Errata()), QStringList({"E:x"}));
    EXPECT_EQ(Text(), QStringLiteral("fS(u)"));
}

TEST_F(SEP3ConverterTest, AnEmptiedAttributeOfAPreviousCodeOwnsNothing) {
    // the attribute node of "gr" lost its code in an earlier step; the transition after it is no attribute
    Build("S3FARBE", "gr(x),T-u");
    Find("x")->Delete();
    TSchicht Layer(TLayerType::ltMainLayer);
    Converter->ExtractTypedEntries(QStringLiteral("S3PETRO"), Layer);
    EXPECT_EQ(Lines(Layer.Errata()), QStringList({"P:T-u"}));
    ASSERT_NE(Tree->RootNode(), nullptr);
    EXPECT_EQ(Text(), QStringLiteral("gr"));
}

TEST_F(SEP3ConverterTest, DepthRangesAndDepthNodesBecomeDepthLines) {
    Build("S3PETRO", "fS(2!-3?,u)");
    TSubSchicht Layer;
    TQClass_QuarvoTreeNode* Range = Find("2!")->ParentNode();
    EXPECT_EQ(Converter->ExtractDepthRange(Layer, Range), Find("u"));
    EXPECT_EQ(Lines(Layer.Errata()), QStringList({"DF:2", "DT:3"}));
    EXPECT_EQ(Converter->ExtractDepthRange(Layer, Find("u")), Find("u"));

    Build("S3PETRO", "fS(4%,u)");
    TSubSchicht Node;
    EXPECT_EQ(Converter->ExtractDepthNode(Node, Find("4%")), Find("u"));
    EXPECT_EQ(Lines(Node.Errata()), QStringList({"DF:4%", "DT:4%"}));
    EXPECT_EQ(Text(), QStringLiteral("fS(u)"));
    EXPECT_EQ(TSEP3TreeConverter::StripTrailingMark(QStringLiteral("5!!")), QStringLiteral("5!"));
}

TEST_F(SEP3ConverterTest, ForeignEntriesLeaveAFieldByItsTableAndTheOption) {
    const char* Petrography = "fS,k,G:bo,F:gr,E:xy,I:y,Z:enl,B:wch,KB";
    Build("S3PETRO", Petrography);
    Converter->ExtractForeignEntries(Converter->Hauptschicht());
    // a colour code of the petrography stays there without its key
    EXPECT_EQ(Text(), QStringLiteral("fS,gr"));
    EXPECT_EQ(Lines(Converter->Hauptschicht().Errata()),
              QStringList({"K:k", "G:bo", "E:xy", "I:y", "Z:enl", "B:wch", "V:KB"}));
    EXPECT_EQ(Converter->ActList().Count(), 7);

    // without the option the keyed genesis stays for the check; supplements and the others still leave
    Options->SetExtractErrata(false);
    Build("S3PETRO", Petrography);
    TSchicht Layer(TLayerType::ltMainLayer);
    Converter->ExtractForeignEntries(Layer);
    EXPECT_EQ(Text(), QStringLiteral("fS,G:bo,F:gr"));
    EXPECT_EQ(Lines(Layer.Errata()), QStringList({"K:k", "E:xy", "I:y", "Z:enl", "B:wch", "V:KB"}));

    // a petrography sub-layer with nothing left keeps "KA"
    Build("S3PETRO", "k");
    TSubSchicht Sub;
    Sub.SetTreeAndNode(Tree->RootNode());
    Converter->ExtractForeignEntries(Sub);
    EXPECT_EQ(Text(), QStringLiteral("KA"));
    EXPECT_EQ(Lines(Sub.Errata()), QStringList({"K:k"}));

    Build("S3ZUSAT", "enl,et,T,SE");
    TSchicht Additions(TLayerType::ltMainLayer);
    Converter->ExtractForeignEntries(Additions);
    EXPECT_EQ(Text(), QStringLiteral("enl"));
    EXPECT_EQ(Lines(Additions.Errata()), QStringList({"R:SE", "P:T"}));
}

TEST_F(SEP3ConverterTest, QuotedClearTextsBecomeCodesOrSupplements) {
    AddRules("KLAR", "CODE", "S3PETRO",
             {{"'kiesig'", "G,u", ""},
              {"'Ton'", "E:", ""},
              {"'Deutung'", "I:x", ""},
              {"'mitKies'", "G&E:", ""},
              {"'wellig'", "[TYP=T]wl|t", ""}});
    const struct {
        const char* Input;
        const char* Output;
        QStringList Klar;
    } Cases[] = {
        {"fS,'xyz'", "fS,E:xyz", {Prefix + QStringLiteral("'xyz'")}},
        {"fS,E:'xyz'", "fS,E:xyz", {Prefix + QStringLiteral("'xyz'")}},
        {"fS,'kiesig'", "fS,u,G", {}},
        {"fS,'Ton'", "fS,E:'Ton'", {}},
        {"fS,'Deutung'", "fS,E:Deutung", {Prefix + QStringLiteral("'Deutung'")}},
        {"fS,'mitKies'", "fS,E:mitKies,G", {}},
        {"fS('wellig'),'wellig'", "fS(wl),t", {}},
    };
    for (const auto& Case : Cases) {
        Build("S3PETRO", Case.Input);
        Converter->KlarList().Clear();
        Converter->ReplaceClearTexts();
        EXPECT_EQ(Text(), QString::fromUtf8(Case.Output)) << Case.Input << " " << Shape().toStdString();
        EXPECT_EQ(Lines(Converter->KlarList()), Case.Klar) << Case.Input;
    }

    // with interpretation a clear text of an interpretation stays as its code
    TSEP3TreeConverter Interpreting(Tree.get(), &Statistic, Options.get(), Transformer.get(), true);
    Build("S3PETRO", "fS,'Deutung'");
    Interpreting.SetDictionary(sep3::LoadedDictionary(QStringLiteral("S3PETRO")));
    Interpreting.ReplaceClearTexts();
    EXPECT_EQ(Interpreting.CurrentTreeText(), QStringLiteral("fS,I:x"));
    EXPECT_EQ(Interpreting.KlarList().Count(), 0);
}

TEST_F(SEP3ConverterTest, ShortStratigraphicQualifiersMergeIntoTheirCode) {
    Build("S3PETRO", "fS,S:q(2a),S:j(VH2),S:q(2d),S:qh(abc),S:j(u),S:q(F)");
    Converter->MergeStratAttribute();
    EXPECT_EQ(Text(), QStringLiteral("fS,S:q(2a),S:j(VH2),S:q(2d),S:qh(abc),S:j(u),S:q(F)"));
    EXPECT_EQ(Shape(), QStringLiteral("R[E[fS,S:q(2a),S:j(VH2),S:q[A[2d]],S:qh[A[abc]],S:j(u),S:q(F)]]"));
    EXPECT_TRUE(Converter->TreeHasCode(QStringLiteral("qh")));
    EXPECT_FALSE(Converter->TreeHasCode(QStringLiteral("S:qh")));
}
