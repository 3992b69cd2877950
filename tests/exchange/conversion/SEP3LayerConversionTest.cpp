// Whole SEP1 layers converted by the tree converter in the order in which the object converter calls it, with
// the check and repair of a tree, the sub-layers, the petrography derived from the genesis, the report and the
// VUKE lines of a converted tree.
#include "exchange/conversion/SEP3ConverterFixture.h"

#include "tables/TQClass_Record.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs layer texts through preparation, repair and conversion and compares the resulting texts,
// errata, error numbers, sub-layers and report. Convert plays the part of the object converter: a
// record carries the field texts, each preparing call reads a field and writes its result back,
// and a second pass converts what is left. Between the calls the converter keeps its lists,
// sub-layers and saved original, and the shared statistic holds the error number of the latest
// main layer. The tests therefore clear or renew this state between cases, or compare what has
// gathered in it. The remaining tests call single steps directly.
const QString Crlf = QStringLiteral("\r\n");

// The record fields of the layer texts (from a layer-field base of 0).
enum : int { StratField = 3, PetroField = 4, GenesField = 5, FarbeField = 6, ZusatzField = 7, BsbgField = 9 };

// Pairs the dictionary that reads a field with the position of its text in the record; both passes
// of Convert are driven by these pairs.
struct TField {
    const char* Descriptor;
    int Index;
};
const TField Petro{"S3PETRO", PetroField};
const TField Genes{"S3GENES", GenesField};
const TField Strat{"S3STRAT", StratField};
const TField Farbe{"S3FARBE", FarbeField};
const TField Zusatz{"S3ZUSAT", ZusatzField};
const TField Bsbg{"S3BSBG", BsbgField};

// A code of the test dictionary of that descriptor.
void AddCode(std::vector<std::unique_ptr<TQClass_Dictionary>>& ADictionaries, const char* ADescriptor,
             const char* ACode, std::initializer_list<quint32> ATypes, std::initializer_list<quint32> AAttributes = {},
             std::initializer_list<quint32> ATransitions = {}) {
    // A descriptor that matches no dictionary adds nothing and reports nothing. The refresh comes
    // after the type ids, when the new code is complete.
    for (auto& Dictionary : ADictionaries) {
        if (Dictionary->Description()->Descriptor() != QLatin1String(ADescriptor)) continue;
        TQClass_DictionaryCode* Code = Dictionary->Codes()->CODE_Add(
            QLatin1String(ACode), QLatin1String(ACode), QString::fromLatin1(ACode).toUpper());
        for (quint32 Id : ATypes) Code->CodeTypes()->Types()->AddID(Id);
        for (quint32 Id : AAttributes) Code->CodeTypes()->Attributes()->AddID(Id);
        for (quint32 Id : ATransitions) Code->CodeTypes()->Transitions()->AddID(Id);
        Dictionary->REFRESH_CodesRuntimes();
    }
}

// The texts of one SEP1 layer and what its conversion gives.
struct TLayer {
    // The arguments start with the petrography, not in record order, where the stratigraphy comes
    // first. Fields left out are empty and are skipped by the conversion.
    TLayer(const char* APetro = "", const char* AGenes = "", const char* AStrat = "", const char* AFarbe = "",
           const char* AZusatz = "")
        : Petro(QString::fromUtf8(APetro)), Genes(QString::fromUtf8(AGenes)), Strat(QString::fromUtf8(AStrat)),
          Farbe(QString::fromUtf8(AFarbe)), Zusatz(QString::fromUtf8(AZusatz)) {}
    QString Petro, Genes, Strat, Farbe, Zusatz;
};
// The texts come from the second pass, the errata are gathered over the first, and the error is
// the first non-zero number of the second.
struct TConverted {
    QString Petro, Genes, Strat, Farbe, Zusatz;
    QStringList Errata;
    qint32 Error = 0;
    QString Report;
};

// The report of a layer: the headings, the unconverted layer and the sections that have lines.
QString Report(const QString& AOriginal, const QStringList& AErrors, const QStringList& AClear,
               const QStringList& AActions) {
    // The underline has the length of the heading without its colon. The error section alone ends
    // with a line break, so a section after it stands one line further down. Empty lists leave out
    // their section heading as well.
    const QString Heading = QStringLiteral("Während der Konvertierung nach SEP3 wurden die folgenden Meldungen erstellt");
    QString Result = Heading + QLatin1Char(':') + Crlf + QString(Heading.size(), QLatin1Char('=')) + Crlf +
                     QStringLiteral("Die originale Schichtbeschreibung lautete:") + Crlf + AOriginal;
    if (!AErrors.isEmpty())
        Result += Crlf + Crlf + QStringLiteral("erstellte Fehlermeldungen:") + Crlf + AErrors.join(Crlf) + Crlf;
    if (!AClear.isEmpty()) Result += Crlf + Crlf + QStringLiteral("entfernte Klartexte:") + Crlf + AClear.join(Crlf);
    if (!AActions.isEmpty())
        Result += Crlf + Crlf + QStringLiteral("ausgeführte Aktionen:") + Crlf + AActions.join(Crlf);
    return Result;
}

const QString P = QStringLiteral("Petrografie => ");

class SEP3LayerConversionTest : public SEP3ConverterTest {
protected:
    std::vector<std::unique_ptr<TQClass_Dictionary>> Dictionaries() const override {
        auto All = MakeSEP3ConversionDictionaries();
        AddCode(All, "S3ZUSAT", "en", {1});
        AddCode(All, "S3PETRO", "bsv", {4}, {2});
        AddCode(All, "S3SART", "lin", {86});
        AddCode(All, "S3SART", "c", {86});
        AddCode(All, "S3SART", "lg", {86});
        // "jo" and "jm" are both of type 1 but allow transitions only to types 2 and 3, which
        // makes "jo-jm" a known pair of codes with a forbidden transition.
        AddCode(All, "S3STRAT", "jo", {1}, {}, {2});
        // "am" of a type "Attri_M": a text "am:x" becomes "am" with the attribute "x".
        for (auto& Dictionary : All)
            if (Dictionary->Description()->Descriptor() == QLatin1String("S3PETRO")) {
                auto* Type = Dictionary->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
                Type->SetTypeID(8);
                Type->SetTypeName(QStringLiteral("Attri_M"));
                Type->TypeTypes()->Types()->AddID(8);
            }
        // Being of type 8 and accepting type 8 as attribute, "am" can follow itself, which the
        // test of the bounded repairs uses for its long chains.
        AddCode(All, "S3PETRO", "am", {8}, {8});
        AddCode(All, "S3STRAT", "jm", {1}, {}, {3});
        return All;
    }

    // One layer through the converter as the object converter runs it: the texts saved, the petrography derived
    // from the genesis, the first pass over the fields in their order (each result written back into the record),
    // the second pass, the report, the sub-layers, the texts restored.
    TConverted Convert(const TLayer& ALayer) {
        auto Record = CreateRoot<TQClass_Record>();
        Record->SetValue(PetroField, ALayer.Petro);
        Record->SetValue(GenesField, ALayer.Genes);
        Record->SetValue(StratField, ALayer.Strat);
        Record->SetValue(FarbeField, ALayer.Farbe);
        Record->SetValue(ZusatzField, ALayer.Zusatz);
        // The original must be saved before anything is derived or converted: it feeds the report,
        // the kept petrography and the final restoring of the record.
        Converter->SetOriginal(*Record, 0);
        QString PetroText = ALayer.Petro;
        QString GenesText = ALayer.Genes;
        // Only a true answer makes the two passed texts a result; otherwise the record keeps the
        // texts of the layer.
        if (Converter->ExtractPetroFromGenese(PetroText, GenesText)) {
            Record->SetValue(PetroField, PetroText);
            Record->SetValue(GenesField, GenesText);
        }
        TConverted Result;
        // Petrography, genesis, colour and additions come up twice. A later visit reads what the
        // earlier one wrote back, and a field emptied in between is skipped.
        for (const TField& Field : {Bsbg, Zusatz, Farbe, Genes, Petro, Strat, Petro, Genes, Farbe, Zusatz}) {
            const QString Text = Record->GetValue(Field.Index);
            if (Text.isEmpty()) continue;
            Converter->CreateTreeSEP1SEP3Prepare(QLatin1String(Field.Descriptor), Text, 0, 10);
            Record->SetValue(Field.Index, Converter->Hauptschicht().Schicht());
            // Errata are read after each call and only collected here, not handed on to their
            // target fields. So the layer "KA" with genesis "g" ends with an empty genesis and the
            // erratum "G:g".
            Result.Errata << Lines(Converter->Hauptschicht().Errata());
        }
        const TOriginalLayer& Original = Converter->Original();
        const std::pair<TField, QString*> Second[] = {{Petro, &Result.Petro},
                                                      {Genes, &Result.Genes},
                                                      {Strat, &Result.Strat},
                                                      {Farbe, &Result.Farbe},
                                                      {Zusatz, &Result.Zusatz}};
        for (const auto& [Field, Target] : Second) {
            // A kept petrography is delivered as the saved original, not as the record's text,
            // which the first pass may have changed already. A kept genesis or stratigraphy is not
            // converted either and leaves its result empty.
            if (Field.Index == PetroField && Original.KeepPetro) {
                *Target = Original.Petro;
                continue;
            }
            if ((Field.Index == GenesField && Original.KeepGenes) || (Field.Index == StratField && Original.KeepStrat))
                continue;
            const QString Text = Record->GetValue(Field.Index);
            if (Text.isEmpty()) continue;
            Converter->CreateTreeSEP1SEP3Modify(QLatin1String(Field.Descriptor), Text, 0, 10);
            *Target = Converter->Hauptschicht().Schicht();
            // Each conversion sets the number anew, so it has to be picked up inside the loop; a
            // later field does not replace the first error.
            if (Statistic.HSErrCode != 0 && Result.Error == 0) Result.Error = Statistic.HSErrCode;
        }
        // The report is fetched once, before the sub-layers are converted, because fetching it
        // empties the clear texts and actions. In the row "S,lag,xyz" the unknown code shows up as
        // an error of the sub-layer, while the report of the main layer lists none.
        Result.Report = Converter->GetMessageText(QString());
        if (Converter->SubLayerCount() > 0) Converter->MakeSublayers(0, 10);
        Converter->GetOriginal(*Record, 0);
        EXPECT_EQ(Record->GetValue(PetroField), ALayer.Petro);
        EXPECT_EQ(Record->GetValue(GenesField), ALayer.Genes);
        return Result;
    }
};

} // namespace

TEST_F(SEP3LayerConversionTest, WholeLayersConvertInTheOrderOfTheObjectConverter) {
    struct TSub {
        QString Key, Text;
        qint32 Error;
        QString Kind, ErrorText;
    };
    // Incomplete allows faulty codes to be removed instead of failing the layer, Sublayers allows
    // the extraction. With "S,xyz" the first option decides between an empty result with error
    // 1857 and "S" without an error number; the message is in the error list both times.
    const struct {
        TLayer In;
        bool Incomplete, Sublayers;
        TLayer Out;
        QStringList Errata;
        qint32 Error;
        QStringList Errors, Clear, Actions;
        std::vector<TSub> Subs = {};
    } Rows[] = {
        // a lone bracket pair goes; a minor component becomes the attribute of the main one
        {{"(S,u)"}, false, true, {"S(u)"}, {}, 0, {}, {}, {P + "Das Attribut 'u' wurde dem Begriff 'S' zugeordnet."}},
        // two bracket pairs stay
        {{"(S,u),(G)"}, false, true, {"(S(u)),G"}, {}, 0, {}, {},
         {P + "Das Attribut 'u' wurde dem Begriff 'S' zugeordnet."}},
        {{"S;u"}, false, true, {"S(u)"}, {}, 0, {}, {}, {P + "Das Attribut 'u' wurde dem Begriff 'S' zugeordnet."}},
        // a quoted text with a blank and a comma is one clear text
        {{"S,'grau, fest'"}, false, true, {"S"}, {"E:grau, fest"}, 0, {}, {P + "'grau, fest'"},
         {P + "Der Eintrag 'grau, fest' wird extrahiert und nach 'Ergänzungen' übernommen."}},
        // old codes renamed
        {{"S,bst", "", "", "", "enl"}, false, true, {"S(bsv)", "", "", "", "en"}, {}, 0, {}, {},
         {P + "Das Attribut 'bsv' wurde dem Begriff 'S' zugeordnet."}},
        // a sub-layer with the material behind its former, converted on its own
        {{"S,lag,xyz"}, false, true, {"S"}, {}, 0, {}, {}, {P + "Am Code 'lag' wurde eine Subschicht ausgegliedert."},
         {{"lag", "xyz", 1857, "P-Fehler (SART)", P + "xyz: The code could not be found in the dictionary."}}},
        // without extracting sub-layers the field keeps its text unconverted
        {{"S,lag,G"}, false, false, {"S,lag,G"}, {}, 0, {}, {},
         {P + "Am Code 'lag' wurde eine Subschicht ausgegliedert.",
          P + "Das Ausgliedern vom Unterschichten wurde unterdrückt. Der originale Inhalt wird ohne Konvertierung "
              "übernommen."}},
        {{"mS3"}, false, true, {"mS"}, {}, 0, {}, {},
         {P + "Der Schlüssel 'mS3' wurde durch Entfernen des Quantifikators zu 'mS' reduziert."}},
        // an unknown code: the layer stays unconverted, or the code goes
        {{"S,xyz"}, false, true, {""}, {}, 1857, {P + "xyz: The code could not be found in the dictionary."}, {}, {}},
        {{"S,xyz"}, true, true, {"S"}, {}, 0, {P + "xyz: The code could not be found in the dictionary."}, {},
         {P + "Der Begriff 'xyz' wurde als fehlerhafte Angabe entfernt"}},
        // the rock named only by the genesis
        {{"KA", "g"}, false, true, {""}, {"G:g"}, 0, {}, {},
         {P + "Das Hauptgestein 'g' wurde aus der Genese hergeleitet und eingefügt.",
          P + "Der Eintrag 'g' wird extrahiert und nach 'Genese' übernommen."}},
        {{"", "bo"}, false, true, {"", "bo"}, {"G:bo(Lc)"}, 0, {}, {},
         {P + "Das Hauptgestein 'bo' wurde aus der Genese hergeleitet und eingefügt.",
          P + "Der Eintrag 'bo(Lc)' wird extrahiert und nach 'Genese' übernommen."}},
        // all five fields
        {{"S,u", "fl", "qh", "gr", "kp"}, false, true, {"S(u)", "fl", "qh", "gr", "kp"}, {}, 0, {}, {},
         {P + "Das Attribut 'u' wurde dem Begriff 'S' zugeordnet."}},
    };
    for (const auto& Row : Rows) {
        const QString Name = Row.In.Petro + QLatin1Char('|') + Row.In.Genes;
        Options->SetHandleIncompleteTexts(Row.Incomplete);
        Options->SetExtractSublayers(Row.Sublayers);
        // A new statistic and a new converter for each row: error list, sub-layers and keep flags
        // would otherwise carry over into the next one. The options object is shared, so both of
        // its flags are set anew as well.
        Statistic = TLayerStatistic();
        Converter =
            std::make_unique<TSEP3TreeConverter>(Tree.get(), &Statistic, Options.get(), Transformer.get(), false);
        const TConverted C = Convert(Row.In);
        EXPECT_EQ(C.Petro, Row.Out.Petro) << Name;
        EXPECT_EQ(C.Genes, Row.Out.Genes) << Name;
        EXPECT_EQ(C.Strat, Row.Out.Strat) << Name;
        EXPECT_EQ(C.Farbe, Row.Out.Farbe) << Name;
        EXPECT_EQ(C.Zusatz, Row.Out.Zusatz) << Name;
        EXPECT_EQ(C.Errata, Row.Errata) << Name;
        EXPECT_EQ(C.Error, Row.Error) << Name;
        EXPECT_EQ(C.Report, Report(Converter->OrgSchichtText(), Row.Errors, Row.Clear, Row.Actions)) << Name;
        // Holds for these rows because the one row without extraction does contain a sub-layer,
        // and it is the suppressed extraction that makes the converter keep the petrography.
        EXPECT_EQ(Converter->Original().KeepPetro, !Row.Sublayers) << Name;
        // Stops here on a wrong count, since the loop below indexes the expected list and
        // dereferences each sub-layer.
        ASSERT_EQ(Converter->SubLayerCount(), int(Row.Subs.size())) << Name;
        for (int i = 0; i < int(Row.Subs.size()); ++i) {
            const TSubSchicht& Sub = *Converter->GetSubLayer(i);
            const TSub& Expected = Row.Subs[size_t(i)];
            EXPECT_EQ(Sub.SARTKey(), Expected.Key) << Name;
            EXPECT_EQ(Sub.Schicht(), Expected.Text) << Name;
            EXPECT_EQ(Sub.Fehler(), Expected.Error) << Name;
            EXPECT_EQ(Sub.FehlerTyp(), Expected.Kind) << Name;
            EXPECT_EQ(Sub.FehlerText(), Expected.ErrorText) << Name;
            // The message text of a sub-layer ends directly with its error, without the line break
            // that follows the errors of a main layer.
            EXPECT_TRUE(Sub.GetMessageText().endsWith(QStringLiteral("erstellte Fehlermeldungen:") + Crlf +
                                                      Expected.ErrorText))
                << Name;
        }
    }
}

// The text gives two sub-layers: "xyz" fails and "G" succeeds. Without interpretation this counts
// as 2 in all, 1 failed and 1 successful; with it the three counters stay 0, while the sub-layers
// are still made and the error line still reaches the statistic.
TEST_F(SEP3LayerConversionTest, SubLayersCountOnlyWithoutInterpretation) {
    for (const bool Interpretation : {false, true}) {
        Statistic = TLayerStatistic();
        Converter = std::make_unique<TSEP3TreeConverter>(Tree.get(), &Statistic, Options.get(), Transformer.get(),
                                                         Interpretation);
        Convert({"S,lag,xyz,lag,G"});
        ASSERT_EQ(Converter->SubLayerCount(), 2);
        EXPECT_EQ(Converter->GetSubLayer(1)->Schicht(), QStringLiteral("G"));
        EXPECT_EQ(Converter->GetSubLayer(1)->Fehler(), 0);
        // An index behind the last sub-layer gives a null pointer.
        EXPECT_EQ(Converter->GetSubLayer(2), nullptr);
        EXPECT_EQ(Lines(Statistic.SubSchichtError()),
                  QStringList({P + QStringLiteral("xyz: The code could not be found in the dictionary.")}));
        const int Counted = Interpretation ? 0 : 1;
        EXPECT_EQ(Statistic.SubLayerCnt, 2 * Counted) << Interpretation;
        EXPECT_EQ(Statistic.ErrSubLayerCnt, Counted) << Interpretation;
        EXPECT_EQ(Statistic.succSubLayerCnt, Counted) << Interpretation;
    }
}

TEST_F(SEP3LayerConversionTest, TextsAreCleanedAndQuotedPassagesMasked) {
    // Outer brackets go only when they are one pair around the whole text, so "(A,B),(C)" keeps
    // both of its pairs. Semicolons become commas, blanks around them vanish, and delimiters left
    // over at either end are cut off. Repeated commas are shortened by one step and not collapsed:
    // "A,,,B" gives "A,,B".
    const std::pair<const char*, const char*> Cases[] = {
        {"(A,B)", "A,B"},     {"(A,B),(C)", "(A,B),(C)"}, {"A;B", "A,B"}, {"A , B", "A,B"},
        {",-A,B-,(", "A,B"},  {"(A),B)", "A),B)"},        {"A,,,B", "A,,B"}, {"A--B", "A-B"},
    };
    for (const auto& [In, Out] : Cases) {
        QString Text = QString::fromUtf8(In);
        TSEP3TreeConverter::CleanDelimiters(Text);
        EXPECT_EQ(Text, QString::fromUtf8(Out)) << In;
    }
    // The order is mask, clean, unmask. Blank, comma, hyphen and both brackets inside the quotes
    // become the characters U+00CA to U+00CE, which the cleaning leaves alone. So it can remove
    // the blanks after "S," and before ",G" without touching those of the quoted text. Text
    // outside the quotes is not masked.
    QString Quoted = QStringLiteral("S, u,'a b,c-d(e)' ,G");
    TSEP3TreeConverter::MaskQuotedText(Quoted);
    EXPECT_EQ(Quoted, QStringLiteral("S, u,'a\u00CAb\u00CBc\u00CCd\u00CDe\u00CE' ,G"));
    TSEP3TreeConverter::CleanDelimiters(Quoted);
    EXPECT_EQ(Quoted, QStringLiteral("S,u,'a\u00CAb\u00CBc\u00CCd\u00CDe\u00CE',G"));
    TSEP3TreeConverter::UnmaskQuotedText(Quoted);
    EXPECT_EQ(Quoted, QStringLiteral("S,u,'a b,c-d(e)',G"));
}

TEST_F(SEP3LayerConversionTest, TheCheckRepairsByErrorNumberOrReports) {
    const QString Transition =
        QStringLiteral("This code cannot be a transition to the previous code 'S' of the described transition.");
    // An error that can be repaired leaves number 0 and no message. One that cannot empties the
    // text and sets the number, unless incomplete texts are allowed: then the faulty entry is
    // removed as a whole, so "S-t,G" leaves "G" and not "S,G".
    const struct {
        const char* Field;
        const char* In;
        bool Incomplete;
        const char* Out;
        qint32 Error;
        QStringList Errors, Actions;
    } Cases[] = {
        // percentages rounded half to even
        {"S3PETRO", "S(12.5%)", false, "S(12%)", 0, {}, {}},
        {"S3PETRO", "S(13.5%)", false, "S(14%)", 0, {}, {}},
        // a forbidden transition: an enumeration in a stratigraphy, reported elsewhere or removed
        {"S3STRAT", "jo-jm", false, "jo,jm", 0, {}, {}},
        {"S3PETRO", "S-t", false, "", 4018, {P + "t: " + Transition}, {}},
        {"S3PETRO", "S-t,G", true, "G", 0, {P + "t: " + Transition},
         {P + "Der Begriff 'S-t' wurde als fehlerhafte Angabe entfernt"}},
        // numbers outside attributes: a drilling material loses them, other fields report
        // (a depth inside the layer would become a group of its own)
        {"S3PETRO", "S,20", false, "", 4080, {P + "20: Number entries may only used as an attribute of another code."},
         {}},
        {"S3BSBG", "wch,2", false, "wch", 0, {}, {"Bohrgut => Die Tiefenangabe '2' wurde entfernt"}},
    };
    for (const auto& Case : Cases) {
        Options->SetHandleIncompleteTexts(Case.Incomplete);
        // Only the two lists need clearing by hand. The error number starts afresh with each
        // conversion: "wch,2" expects 0 right after the 4080 of "S,20".
        Converter->ErrList().Clear();
        Converter->ActList().Clear();
        Converter->CreateTreeSEP1SEP3(QLatin1String(Case.Field), QString::fromUtf8(Case.In), 0, 10);
        EXPECT_EQ(Converter->Hauptschicht().Schicht(), QString::fromUtf8(Case.Out)) << Case.In;
        EXPECT_EQ(Statistic.HSErrCode, Case.Error) << Case.In;
        EXPECT_EQ(Lines(Converter->ErrList()), Case.Errors) << Case.In;
        EXPECT_EQ(Actions(), Case.Actions) << Case.In;
    }
}

// The layer runs from 5 to 10. Under "ob" the 2 is measured down from the top, 5 + 2 = 7.00, and
// under "un" up from the base, 10 - 2 = 8.00. A 7 already lies between the two depths and stays,
// as does a number under any other code such as "S".
TEST_F(SEP3LayerConversionTest, AThicknessBecomesADepthInsideTheLayer) {
    const struct {
        const char* In;
        const char* Number;
        bool Changed;
        const char* Out;
    } Cases[] = {
        {"ob(2)", "2", true, "ob(tb(7.00))"},
        {"un(2)", "2", true, "un(tv(8.00))"},
        {"ob(7)", "7", false, "ob(7)"},
        {"S(2)", "2", false, "S(2)"},
    };
    for (const auto& Case : Cases) {
        Tree->Items()->Clear();
        // The tree is made directly because Build fixes the top at 0, where a thickness from the
        // top and the resulting depth would be the same number.
        Tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), QLatin1String(Case.In), 5, 10, false);
        Converter->SetDictionary(sep3::LoadedDictionary(QStringLiteral("S3PETRO")));
        TQClass_QuarvoTreeNode* Number = Find(Case.Number);
        ASSERT_NE(Number, nullptr) << Case.In;
        EXPECT_EQ(Converter->ThicknessToDepth(Number), Case.Changed) << Case.In;
        EXPECT_EQ(Text(), QLatin1String(Case.Out)) << Case.In;
    }
}

// The same text gives one sub-layer when prepared and none when built in one pass. The clearing in
// between matters, as found sub-layers stay with the converter until they are removed.
TEST_F(SEP3LayerConversionTest, BuildingInOnePassSearchesNoSubLayersInAdditionalInformation) {
    Converter->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3ZUSAT"), QStringLiteral("kp,lag,kp"), 0, 10);
    EXPECT_EQ(Converter->SubLayerCount(), 1);
    Converter->ClearSubLayers();
    Converter->CreateTreeSEP1SEP3(QStringLiteral("S3ZUSAT"), QStringLiteral("kp,lag,kp"), 0, 10);
    EXPECT_EQ(Converter->SubLayerCount(), 0);
    // an empty text gives an empty layer
    Converter->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), QStringLiteral("  "), 0, 10);
    EXPECT_EQ(Converter->Hauptschicht().Schicht(), QString());
    EXPECT_EQ(Statistic.HSErrCode, 0);
}

TEST_F(SEP3LayerConversionTest, ThePetrographyIsDerivedFromTheGenesis) {
    // The rock is derived only where the petrography names no main component itself, so "S" and
    // "S;u" are refused while "u" or "h" is accepted and kept behind the derived part. "g" and
    // "fl" move out of the genesis, which leaves "H" of "fl,H"; "bo" stays there. "Mutterboden" is
    // recognised only in quotes.
    const struct {
        const char* Petro;
        const char* Genes;
        bool Derived;
        const char* NewPetro;
        const char* NewGenes;
        const char* Rock;
    } Cases[] = {
        {"KA", "g", true, "G:g", "", "g"},
        {"", "bo", true, "G:bo", "bo", "bo"},
        {"u", "bo", true, "Lc,h;u", "bo", "Lc,h"},
        {"h", "Wbo", true, "Lc;h", "Wbo", "Lc"},
        {"u", "'Mutterboden'", true, "Lc,h;u", "'Mutterboden'", "Lc,h"},
        {"u", "Mutterboden", false, "u", "Mutterboden", ""},
        {"u", "fl,H", true, "G:fl;u", "H", "fl"},
        {"S", "g", false, "S", "g", ""},
        {"S;u", "g", false, "S;u", "g", ""},
        // a lone quote is a quoted passage too: it goes to the clear texts and leaves no petrography behind
        {"'", "g", true, "G:g", "", "g"},
    };
    for (const auto& Case : Cases) {
        QString PetroText = QString::fromUtf8(Case.Petro);
        QString GenesText = QString::fromUtf8(Case.Genes);
        Converter->ActList().Clear();
        EXPECT_EQ(Converter->ExtractPetroFromGenese(PetroText, GenesText), Case.Derived) << Case.Petro << Case.Genes;
        EXPECT_EQ(Case.Derived ? PetroText : QString::fromUtf8(Case.Petro), QString::fromUtf8(Case.NewPetro));
        if (Case.Derived) {
            EXPECT_EQ(GenesText, QString::fromUtf8(Case.NewGenes)) << Case.Petro << Case.Genes;
            // A derivation writes exactly one action, which names the rock without key: "Lc,h" is
            // reported as one entry, and "G:g" as "g".
            EXPECT_EQ(Actions(), QStringList({P + QStringLiteral("Das Hauptgestein '%1' wurde aus der Genese hergeleitet "
                                                                 "und eingefügt.")
                                                      .arg(QString::fromUtf8(Case.Rock))}));
        } else {
            EXPECT_TRUE(Actions().isEmpty()) << Case.Petro << Case.Genes;
        }
        // The derivation leaves no nodes behind in the tree it shares with the other steps,
        // whether it succeeds or not.
        EXPECT_EQ(Tree->Items()->Count(), 0);
    }
}

TEST_F(SEP3LayerConversionTest, QuotedPassagesOfAPetrographyBecomeClearTexts) {
    // The passages are taken from the plain text without a tree; the dictionary is needed for the
    // field name in front of the clear texts.
    Converter->SetDictionary(sep3::LoadedDictionary(QStringLiteral("S3PETRO")));
    // The whole element around a quote moves, not just the quoted part: "ab'x'(c)" leaves together
    // with its prefix and attribute. The comma or empty bracket pair it leaves behind goes too, so
    // "S('x')" becomes "S". A missing closing quote is added in the list.
    const struct {
        const char* In;
        bool Moved;
        const char* Out;
        QStringList Clear;
    } Cases[] = {
        {"'a b'", true, "", {P + "'a b'"}},
        {"'x',S", true, "S", {P + "'x'"}},
        {"S;'x'", true, "S", {P + "'x'"}},
        {"S('x')", true, "S", {P + "'x'"}},
        {"S,ab'x'(c),G", true, "S,G", {P + "ab'x'(c)"}},
        {"S,'x", true, "S", {P + "'x'"}},
        {"S,G", false, "S,G", {}},
    };
    for (const auto& Case : Cases) {
        Converter->KlarList().Clear();
        QString Text = QString::fromUtf8(Case.In);
        EXPECT_EQ(Converter->ExtractQuotedTexts(Text), Case.Moved) << Case.In;
        EXPECT_EQ(Text, QString::fromUtf8(Case.Out)) << Case.In;
        EXPECT_EQ(Lines(Converter->KlarList()), Case.Clear) << Case.In;
    }
}

TEST_F(SEP3LayerConversionTest, TheReportKeepsErrorsAndEmptiesClearTextsAndActions) {
    auto Record = CreateRoot<TQClass_Record>();
    // Index 14 with base 10 is offset 4, the petrography. The original text joins eleven fields
    // with ten slashes, so the one filled field stands behind the first slash.
    Record->SetValue(14, QStringLiteral("S,u"));
    Converter->SetOriginal(*Record, 10);
    EXPECT_EQ(Converter->OrgSchichtText(), QStringLiteral("/S,u/////////"));
    EXPECT_EQ(Converter->GetMessageText(QString()),
              Report(QStringLiteral("/S,u/////////"), {}, {}, {}));
    // A text passed in is appended as a last error section, even though the error list itself is
    // empty.
    EXPECT_EQ(Converter->GetMessageText(QStringLiteral("stopped")),
              Report(QStringLiteral("/S,u/////////"), {}, {}, {}) + Crlf + Crlf +
                  QStringLiteral("erstellte Fehlermeldungen:") + Crlf + QStringLiteral("stopped"));

    Converter->ErrList().Add(QStringLiteral("e1"));
    Converter->KlarList().Add(QStringLiteral("k1"));
    Converter->ActList().Add(QStringLiteral("a1"));
    Converter->ActList().Add(QStringLiteral("a2"));
    EXPECT_EQ(Converter->GetMessageText(QString()),
              Report(QStringLiteral("/S,u/////////"), {QStringLiteral("e1")}, {QStringLiteral("k1")},
                     {QStringLiteral("a1"), QStringLiteral("a2")}));
    // The second call repeats the error but no longer the clear text and the actions, so each of
    // those appears in a single report.
    EXPECT_EQ(Converter->GetMessageText(QString()),
              Report(QStringLiteral("/S,u/////////"), {QStringLiteral("e1")}, {}, {}));
    EXPECT_EQ(Converter->ErrList().Count(), 1);
}

TEST_F(SEP3LayerConversionTest, TheLayerTextsAreSavedAndRestoredByFieldOffset) {
    auto Record = CreateRoot<TQClass_Record>();
    // With base 20 the layer owns the indices 23 to 33. Index 22 lies just before them and shows
    // that restoring writes nothing outside this range.
    for (int Offset = 3; Offset <= 13; ++Offset) Record->SetValue(20 + Offset, QStringLiteral("f%1").arg(Offset));
    Record->SetValue(22, QStringLiteral("outside"));
    Converter->SetOriginal(*Record, 20);
    const TOriginalLayer& O = Converter->Original();
    EXPECT_EQ(QStringList({O.Strat, O.Petro, O.Genes, O.Farb, O.Zusatz, O.Ergbem, O.BeschBg, O.BeschBv, O.Gruppe,
                           O.Kalk, O.Bemerk}),
              QStringList({"f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13"}));
    EXPECT_EQ(Converter->OrgSchichtText(), QStringLiteral("f3/f4/f5/f6/f7/f8/f9/f10/f11/f12/f13"));
    for (int Offset = 3; Offset <= 13; ++Offset) Record->SetValue(20 + Offset, QStringLiteral("converted"));
    Converter->GetOriginal(*Record, 20);
    for (int Offset = 3; Offset <= 13; ++Offset)
        EXPECT_EQ(Record->GetValue(20 + Offset), QStringLiteral("f%1").arg(Offset));
    EXPECT_EQ(Record->GetValue(22), QStringLiteral("outside"));
}

TEST_F(SEP3LayerConversionTest, VUKELinesComeFromTheCodeList) {
    TStringList ConvertList;
    // The text before the first bar is the code that a line answers for. For "S" it is followed by
    // the name of a sub-list.
    for (const char* Line : {"S|SUB", "u|||U", "t||x|T", "G|||||||K"}) ConvertList.Add(QLatin1String(Line));
    TStringList List;
    TStringList SubLists;
    Build("S3PETRO", "S(u2,t),G,mS");
    Converter->GetVUKEText(List, SubLists, ConvertList, 0);
    // "S" does not appear itself, since its attributes go into the sub-list "SUB". "mS" has no
    // line and drops out. "G" carries no digit and gets a 3 appended, while in the sub-list "u2"
    // finds the line of "u" and gets its own digit 2.
    EXPECT_EQ(Lines(List), QStringList({"G|||||||K|3"}));
    ASSERT_EQ(SubLists.Count(), 1);
    EXPECT_EQ(SubLists.Strings(0), QStringLiteral("SUB"));
    EXPECT_EQ(Lines(*static_cast<TStringList*>(SubLists.Objects(0))), QStringList({"u|||U|2", "t||x|T"}));

    Build("S3PETRO", "u,G2");
    Converter->GetVUKEText(List, SubLists, ConvertList, 0);
    // The results replace those of the call before: the old line of "G" is gone and no sub-list
    // remains.
    EXPECT_EQ(Lines(List), QStringList({"u|||U|3", "G|||||||K|2"}));
    EXPECT_EQ(SubLists.Count(), 0);

    // without taking digits off, a code with a digit needs its own line
    Build("S3PETRO", "S(u2,t),G");
    Converter->GetVUKEText(List, SubLists, ConvertList, 1);
    // With 1 as last argument lines are copied as they stand, with nothing appended, and the
    // attributes go into the same list as their owner. "u2" finds no line here and is left out.
    EXPECT_EQ(Lines(List), QStringList({"S|SUB", "t||x|T", "G|||||||K"}));
}

TEST_F(SEP3LayerConversionTest, TheRepairsEndAfterABoundedNumberOfRounds) {
    // Each round splits one more "am" off the text: progress at a new node every time. A tree of two nodes gets
    // at most 20 rounds; a chain within them ends at the first code that is no main component.
    const auto Chain = [](int ALength) {
        QStringList Parts;
        for (int i = 0; i < ALength; ++i) Parts << QStringLiteral("am");
        return Parts.join(QLatin1Char(':'));
    };
    // Ten parts need nine splits, which fit into the 20 rounds, so the check reaches the misplaced
    // attribute code. Forty parts need 39; the rounds run out while the remaining text is still an
    // unknown code, hence the number 1857 and an empty layer.
    Converter->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), Chain(10), 0, 10);
    EXPECT_EQ(Statistic.HSErrCode, 4031);
    Converter->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), Chain(40), 0, 10);
    EXPECT_EQ(Statistic.HSErrCode, 1857);
    EXPECT_EQ(Converter->Hauptschicht().Schicht(), QString());
}

TEST_F(SEP3LayerConversionTest, SubLayersAreFoundInEachDirection) {
    // The direction tells where the material was found: 0 behind the former up to the next one, 2
    // when the former is an attribute of its material, as in "G(lin)", and 3 when the material
    // stands in the brackets of the former. "S,2-4,G" contains no former; the converter supplies
    // "lg" and puts the range and "G" below it. "20-40" lies outside the 0 to 10 of the layer.
    const struct {
        const char* In;
        const char* Main;
        QStringList Subs;   // key, text and direction of each sub-layer
    } Cases[] = {
        {"S,lag(G,u)", "S", {"lag|G,u|3"}},
        // forward up to the next former; a comma after a one-letter code stays
        {"S,lag,G,u,lag,T", "S", {"lag|G,u|0", "lag|T|0"}},
        // a former inside attributes keeps its place when its old spelling has a new one
        {"S,G(lin)", "S", {"lin|G|2"}},
        {"S,G(lag)", "S,G(lw)", {}},
        // a depth range inside the layer becomes a group of its own; outside it stays
        {"S,2-4,G", "S", {"lg|2-4,G|3"}},
        {"S,20-40,G", "S,20-40,G", {}},
        // "c" to "c5" never form a sub-layer of a petrography
        {"S,c2,G", "S,c2,G", {}},
    };
    for (const auto& Case : Cases) {
        // Sub-layers add up over successive calls, so those of the previous case have to go first.
        Converter->ClearSubLayers();
        Converter->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), QLatin1String(Case.In), 0, 10);
        EXPECT_EQ(Converter->Hauptschicht().Schicht(), QLatin1String(Case.Main)) << Case.In;
        QStringList Subs;
        for (int i = 0; i < Converter->SubLayerCount(); ++i) {
            const TSubSchicht& Sub = *Converter->GetSubLayer(i);
            Subs << Sub.SARTKey() + QLatin1Char('|') + Sub.Schicht() + QLatin1Char('|') +
                        QString::number(int(Sub.FoundBy()));
        }
        EXPECT_EQ(Subs, Case.Subs) << Case.In;
    }
}

// A depth range whose end carries an attribute of several elements: the range joins the first element in an
// enumeration that keeps that element's place, so the elements keep their order in the sub-layer.
TEST_F(SEP3LayerConversionTest, ARangeWithAnAttributeKeepsTheOrderOfTheAttributeElements) {
    Build("S3PETRO", "S,2-4,G");
    TQClass_QuarvoTreeNode* Four = Find("4");
    // The attribute is hung below the "4" by hand, so the finished tree is searched directly
    // instead of being prepared from a text.
    TQClass_QuarvoTreeNode* Attribute = Four->Items()->AddChild(Four, QString(sep3::AttribChar));
    Attribute->Items()->AddChild(Attribute, QStringLiteral("x"));
    Attribute->Items()->AddChild(Attribute, QStringLiteral("y"));
    Converter->FindSubLayers();
    // "G" stays in the main layer, although without the attribute it follows the range into the
    // sub-layer: here the range already brings "x" and "y" as its material.
    EXPECT_EQ(Shape(), QStringLiteral("R[E[S,G]]"));
    ASSERT_EQ(Converter->SubLayerCount(), 1);
    EXPECT_EQ(Converter->GetSubLayer(0)->SARTKey(), QStringLiteral("lg"));
    EXPECT_EQ(Converter->GetSubLayer(0)->Schicht(), QStringLiteral("2-4,x,y"));
}
