// The code transformers of table and layer-description conversions: their stored form, display names and the CSV
// text form of their code lists.
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Builds the string list that the CSV methods take. An empty QString becomes a line of its own and
// is not dropped.
TStringList Lines(std::initializer_list<QString> AText) {
    TStringList Result;
    for (const QString& Line : AText) Result.Add(Line);
    return Result;
}

// Turns the list into a QStringList, so that one comparison covers count, order and text and a
// failure can show both sides.
QStringList Texts(const TStringList& AList) {
    QStringList Result;
    for (int i = 0; i < AList.Count(); ++i) Result << AList.Strings(i);
    return Result;
}

// Adds nothing to the base fixture; it gives the tests a common name.
class CodeTransformTest : public QuarvoTest {};

} // namespace

TEST_F(CodeTransformTest, ACodeListReadsEveryLineAndWritesFourParts) {
    auto Items = CreateRoot<TQClass_DictCodeTransformItems>();
    // A line is split at semicolons into input code, output code, alternative field and flag. In
    // the third line the blanks and the tab around "fS" go away, while "fs " keeps its trailing
    // blank. Just "1" sets the flag, so "yes" in the fourth line leaves it off.
    Items->AddFromCsv(Lines({QStringLiteral("A;B"), QStringLiteral("C;D;;1"), QStringLiteral(" \tfS ;fs ;ALT;1"),
                             QStringLiteral("x;y;ALT;yes"), QString()}));
    const struct {
        const char* Input;
        const char* Output;
        const char* Alternative;
        bool Tag;
    } Expected[] = {{"A", "B", "", false},
                    {"C", "D", "", false},      // no alternative field: the flag stays off
                    {"fS", "fs ", "ALT", true}, // the input trimmed, the output as it is
                    {"x", "y", "ALT", false},
                    {"", "", "", false}}; // an empty line is an item too
    // Five lines must give five items; the loop below reads that many without a null check.
    ASSERT_EQ(Items->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        const TQClass_DictCodeTransformItem& Item = *Items->Item(i);
        EXPECT_EQ(Item.InputCode(), QLatin1String(Expected[i].Input)) << i;
        EXPECT_EQ(Item.OutputCode(), QLatin1String(Expected[i].Output)) << i;
        EXPECT_EQ(Item.AlternativField(), QLatin1String(Expected[i].Alternative)) << i;
        EXPECT_EQ(Item.UseDescriptionTag(), Expected[i].Tag) << i;
    }
    // The list starts with an old line to show that SetToCsv replaces the content instead of
    // appending to it. Each item is written with all four parts, so "A;B" comes back as "A;B;;0".
    TStringList Written = Lines({QStringLiteral("old")});
    Items->SetToCsv(Written);
    EXPECT_EQ(Texts(Written),
              QStringList({QStringLiteral("A;B;;0"), QStringLiteral("C;D;;0"), QStringLiteral("fS;fs ;ALT;1"),
                           QStringLiteral("x;y;ALT;0"), QStringLiteral(";;;0")}));
    // a flag without alternative field does not survive the way out and back
    Items->Item(0)->SetUseDescriptionTag(true);
    Items->SetToCsv(Written);
    auto Back = CreateRoot<TQClass_DictCodeTransformItems>();
    Back->AddFromCsv(Written);
    EXPECT_FALSE(Back->Item(0)->UseDescriptionTag());
}

TEST_F(CodeTransformTest, ALayerDescriptionRuleListSkipsWhatIsNoRuleAndQuotesOnRequest) {
    // The separator comes from the constant, so the test lines follow it if it changes.
    const QString S = QString(SvzCsvSeparator);
    // Of these five lines two become rules. The first has the same input and output and would
    // change nothing, the third has no separator and the fourth has an empty output. "fS " with
    // "fs" counts as a rule because the two differ in case.
    const TStringList Csv = Lines({QStringLiteral("fS") + S + QStringLiteral("fS") + S + QStringLiteral("same"),
                                   QStringLiteral("fS ") + S + QStringLiteral("fs"), QStringLiteral("no separator"),
                                   QStringLiteral("G") + S + S + QStringLiteral("no output"),
                                   QStringLiteral("'Kies'") + S + QStringLiteral("G ") + S + QStringLiteral("r")});
    // The same lines are read without and with quoting, and the number of rules must not depend on
    // it.
    for (const bool Quota : {false, true}) {
        auto Items = CreateRoot<TQClass_SvzCodeTransformItems>();
        Items->AddFromCsv(Csv, Quota);
        ASSERT_EQ(Items->Count(), 2) << Quota;
        // The trailing blank of "fS " is cut off before the quotes are added: the result is 'fS'
        // and not 'fS '.
        EXPECT_EQ(Items->Item(0)->InputCode(), Quota ? QStringLiteral("'fS'") : QStringLiteral("fS"));
        EXPECT_EQ(Items->Item(0)->OutputCode(), QStringLiteral("fs"));
        EXPECT_EQ(Items->Item(0)->Remarks(), QString());
        EXPECT_EQ(Items->Item(1)->InputCode(), QStringLiteral("'Kies'")); // never quoted twice
        // The output keeps its trailing blank, unlike the input.
        EXPECT_EQ(Items->Item(1)->OutputCode(), QStringLiteral("G "));
        EXPECT_EQ(Items->Item(1)->Remarks(), QStringLiteral("r"));
        // Rules are written as three parts with the remark last. The skipped lines leave no gap,
        // so the rule from the fifth line is at position 1.
        TStringList Written;
        Items->SetToCsv(Written);
        EXPECT_EQ(Written.Strings(1), QStringLiteral("'Kies'") + S + QStringLiteral("G ") + S + QStringLiteral("r"));
    }
}

TEST_F(CodeTransformTest, TransformersKeepTheirContentThroughTheClassStreamUnderTheirNumbers) {
    auto Transformers = CreateRoot<TQClass_DictCodeTransformers>();
    auto* Transformer = Transformers->AddClassToCollection<TQClass_DictCodeTransformer>();
    // Asked before a name is set, so the text for the class is shown. After SetName the display
    // name is the name itself, as the check on the reloaded object shows.
    EXPECT_EQ(Transformer->GetUserClassName(), GetText(3997));
    Transformer->SetName(QStringLiteral("Layers"));
    Transformer->SetDstTabName(QStringLiteral("LAYERS"));
    auto* Dictionary =
        Transformer->DictCodeTransformDictionaries()->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    EXPECT_EQ(Dictionary->GetUserClassName(), GetText(5832));
    Dictionary->SetInputFieldName(QStringLiteral("PETRO"));
    Dictionary->SetNeedDestEmpty(true);
    Dictionary->SetLinkedAction(QStringLiteral("act"));
    Dictionary->DictCodeTransformItems()->AddFromCsv(Lines({QStringLiteral("fS;fs;ALT;1")}));
    // True here because the dictionary sits in a transformer that belongs to a
    // TQClass_DictCodeTransformers.
    EXPECT_TRUE(Dictionary->BelowTransformers());
    // An item is displayed as its input and output code, joined by an arrow.
    EXPECT_EQ(Dictionary->DictCodeTransformItems()->Item(0)->GetUserClassName(), QStringLiteral("fS --> fs"));

    // Reloaded returns a separate object, so the checks below see what went through the stream and
    // not the values set above.
    const auto Back = Reloaded(*Transformers);
    ASSERT_EQ(Back->Count(), 1);
    const TQClass_DictCodeTransformDictionary* Read =
        Back->Transformer(0)->DictCodeTransformDictionaries()->Dictionary(0);
    // The dictionary is read through this pointer in the checks that follow.
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Back->Transformer(0)->GetUserClassName(), QStringLiteral("Layers"));
    EXPECT_TRUE(Read->NeedDestEmpty());
    EXPECT_EQ(Read->LinkedAction(), QStringLiteral("act"));
    EXPECT_TRUE(Read->DictCodeTransformItems()->Item(0)->UseDescriptionTag());

    auto Svz = CreateRoot<TQClass_SvzCodeTransformer>();
    auto* Rules = Svz->SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
    Rules->SetInputFieldName(QStringLiteral("KLAR"));
    Rules->SetDictionaryName(QStringLiteral("S3PETRO"));
    // The display name joins the dictionary name and the input field name with " : ".
    EXPECT_EQ(Rules->GetUserClassName(), QStringLiteral("S3PETRO : KLAR"));
    const auto SvzBack = Reloaded(*Svz);
    EXPECT_EQ(SvzBack->SvzCodeTransformDictionaries()->Dictionary(0)->DictionaryName(), QStringLiteral("S3PETRO"));

    // Creating an object by number must give the class listed here. The numbers can't be derived
    // from the order of the classes: 568 for the single transformer is followed by 841 for its
    // collection.
    const std::pair<TQ_QuarvoClass, quint16> Numbers[] = {
        {TQClass_DictCodeTransformItem::Class(), 564},       {TQClass_DictCodeTransformItems::Class(), 565},
        {TQClass_DictCodeTransformDictionary::Class(), 566}, {TQClass_DictCodeTransformDictionaries::Class(), 567},
        {TQClass_DictCodeTransformer::Class(), 568},         {TQClass_DictCodeTransformers::Class(), 841},
        {TQClass_SvzCodeTransformItem::Class(), 824},        {TQClass_SvzCodeTransformItems::Class(), 825},
        {TQClass_SvzCodeTransformDictionary::Class(), 826},  {TQClass_SvzCodeTransformDictionaries::Class(), 827},
        {TQClass_SvzCodeTransformer::Class(), 828}};
    // Compares the class of the created object, so two swapped numbers would be noticed as well.
    for (const auto& [Class, Number] : Numbers)
        EXPECT_EQ(CreateQuarvoClassByGUID(Number)->ClassType(), Class) << Number;
}

namespace {

// A transformer with two dictionaries of the name "PETRO" (the second one knows "G") and one of "petro".
std::unique_ptr<TQClass_DictCodeTransformer> MakeTransformer() {
    // The caller owns the transformer, which in turn holds the three dictionaries. The raw
    // pointers below are just for filling them.
    auto Transformer = CreateRoot<TQClass_DictCodeTransformer>();
    auto* Dicts = Transformer->DictCodeTransformDictionaries();
    auto* First = Dicts->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    First->SetInputFieldName(QStringLiteral("PETRO"));
    // "fS" occurs twice with different outputs. This lets the tests show that the first item wins
    // and that the later one still appears in the lists.
    First->DictCodeTransformItems()->AddFromCsv(
        Lines({QStringLiteral("fS;Fine sand;REMARK;1"), QStringLiteral("mS;Medium sand"), QStringLiteral("fS;late")}));
    auto* Second = Dicts->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    // The name is repeated on purpose: a search that stopped at the first dictionary of the name
    // would miss "G".
    Second->SetInputFieldName(QStringLiteral("PETRO"));
    Second->AddSimpleTransformItem(QStringLiteral("G"), QStringLiteral("Gravel"));
    // This dictionary differs from the others in case alone. It lacks "fS", so a lookup that
    // ignored case would be caught by finding "Fine sand".
    auto* Lower = Dicts->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    Lower->SetInputFieldName(QStringLiteral("petro"));
    Lower->AddSimpleTransformItem(QStringLiteral("U"), QStringLiteral("Silt"));
    return Transformer;
}

} // namespace

TEST_F(CodeTransformTest, TranformCodeSearchesEveryDictionaryOfTheNameWithCase) {
    const auto Transformer = MakeTransformer();
    const struct {
        const char* Dictionary;
        const char* Code;
        const char* Output;
        const char* Alternative;
        bool Tag;
    } Cases[] = {
        {"PETRO", "fS", "Fine sand", "REMARK", true}, // the first item wins, with its alternative field
        {"PETRO", "mS", "Medium sand", "", false},
        {"PETRO", "G", "Gravel", "", false}, // found in the second dictionary of the name
        {"PETRO", "fs", "fs", "", false},    // codes compare with case: unchanged
        {"petro", "fS", "fS", "", false},    // so do dictionary names
        {"PETRO", "X", "X", "", false},      // unknown: the input code, the outputs cleared
        {"OTHER", "fS", "fS", "", false},
    };
    for (const auto& Case : Cases) {
        // The output variables start with values that must disappear. Had Alternative and Tag
        // started empty and false, a call that left them alone would pass unnoticed.
        QString Output;
        QString Alternative = QStringLiteral("stale");
        bool Tag = true;
        Transformer->TranformCode(QLatin1String(Case.Dictionary), QLatin1String(Case.Code), Output, Alternative, Tag);
        EXPECT_EQ(Output, QLatin1String(Case.Output)) << Case.Dictionary << " " << Case.Code;
        EXPECT_EQ(Alternative, QLatin1String(Case.Alternative)) << Case.Dictionary << " " << Case.Code;
        EXPECT_EQ(Tag, Case.Tag) << Case.Dictionary << " " << Case.Code;
        // The short form must agree with the long one, including the input code it returns when
        // nothing matches.
        EXPECT_EQ(Transformer->TranformCode(QLatin1String(Case.Dictionary), QLatin1String(Case.Code)), Output);
    }
    // an empty code leaves what the caller set
    QString Output = QStringLiteral("x");
    QString Alternative = QStringLiteral("kept");
    bool Tag = true;
    Transformer->TranformCode(QStringLiteral("PETRO"), QString(), Output, Alternative, Tag);
    EXPECT_EQ(Output, QString());
    EXPECT_EQ(Alternative, QStringLiteral("kept"));
    EXPECT_TRUE(Tag);
}

TEST_F(CodeTransformTest, ADictionaryConvertsWholeCodesAndCodeParts) {
    const auto Transformer = MakeTransformer();
    // This is the first dictionary named "PETRO". Unlike TranformCode, the calls on it don't go on
    // to the second one.
    const TQClass_DictCodeTransformDictionary& Dict = *Transformer->DictCodeTransformDictionaries()->Dictionary(0);
    EXPECT_EQ(Dict.ConvertCode(QStringLiteral("mS")), QStringLiteral("Medium sand"));
    EXPECT_EQ(Dict.ConvertCode(QStringLiteral("X")), QString()) << "unlike TranformCode: empty";
    EXPECT_EQ(Dict.ConvertCode(QStringLiteral("ms")), QString());
    // Items are tried in list order. "fS" occurs, so both of its occurrences are replaced and the
    // search ends, which leaves "mS" as it is.
    EXPECT_EQ(Dict.ConvertCodeParts(QStringLiteral("fS,fS/mS")), QStringLiteral("Fine sand,Fine sand/mS"))
        << "only the first item that occurs replaces";
    // "fS" doesn't occur here, so the second item gets its turn. It matches inside the text,
    // without any separator around the code.
    EXPECT_EQ(Dict.ConvertCodeParts(QStringLiteral("xmSx")), QStringLiteral("xMedium sandx"));
    EXPECT_EQ(Dict.ConvertCodeParts(QStringLiteral("FS")), QStringLiteral("FS"));
    // GetLists discards the old line and fills two parallel lists, in which the entries at the
    // same position belong together. The repeated "fS" is kept in both.
    TStringList Sources = Lines({QStringLiteral("old")});
    TStringList Outputs;
    Dict.GetLists(Sources, Outputs);
    EXPECT_EQ(Texts(Sources), QStringList({"fS", "mS", "fS"}));
    EXPECT_EQ(Texts(Outputs), QStringList({"Fine sand", "Medium sand", "late"}));
}

TEST_F(CodeTransformTest, TableAndFieldLookUpsIgnoreCaseExceptHasDestination) {
    auto Transformers = CreateRoot<TQClass_DictCodeTransformers>();
    auto* Layers = Transformers->AddClassToCollection<TQClass_DictCodeTransformer>();
    Layers->SetDstTabName(QStringLiteral("LAYERS"));
    auto* Dicts = Layers->DictCodeTransformDictionaries();
    // One transformer may hold rules for several destination tables; the last rule names another
    // table than the transformer does.
    const struct {
        const char* Input;
        const char* Output;
        const char* Table;
    } Rules[] = {{"SRC.PETRO", "PETRO", "LAYERS"},
                 {"src.COLOR", "COLOR", "layers"}, // the same source table in other case: one entry
                 {"KLAR", "KLAR", "LAYERS"},       // no point: no source table
                 {"OTHER.X.Y", "X", "SAMPLES"}};   // up to the first point
    for (const auto& Rule : Rules) {
        auto* Dict = Dicts->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
        Dict->SetInputFieldName(QLatin1String(Rule.Input));
        Dict->SetOutputFieldName(QLatin1String(Rule.Output));
        Dict->SetInputTableName(QLatin1String(Rule.Table));
    }
    // The match comes from the second rule, which spells the table "layers". No rule spells it
    // "Layers", so that spelling fails.
    EXPECT_TRUE(Dicts->HasDestination(QStringLiteral("layers")));
    EXPECT_FALSE(Dicts->HasDestination(QStringLiteral("Layers"))) << "exact comparison";
    TStringList Fields = Lines({QStringLiteral("old")});
    // Here case is ignored, and "Layers" collects the input fields of the first three rules in
    // full, including the table part.
    Dicts->DestinationSrcFieldList(QStringLiteral("Layers"), Fields);
    EXPECT_EQ(Texts(Fields), QStringList({"SRC.PETRO", "src.COLOR", "KLAR"}));
    TStringList Sources = Lines({QStringLiteral("old")});
    // An entry is the source table, a bar and the destination table. "SRC.PETRO" and "src.COLOR"
    // give the same pair apart from case, and the first spelling stays. "OTHER.X.Y" gives "OTHER".
    Dicts->GetSourceTabList(Sources);
    EXPECT_EQ(Texts(Sources), QStringList({"SRC|LAYERS", "OTHER|SAMPLES"}));

    // Input field, output field and table must all match within one dictionary. "SRC.PETRO" with
    // "COLOR" mixes the first two rules and finds nothing.
    EXPECT_EQ(Layers->GetDictionary(QStringLiteral("src.petro"), QStringLiteral("petro"), QStringLiteral("Layers")),
              Dicts->Dictionary(0));
    EXPECT_EQ(Layers->GetDictionary(QStringLiteral("SRC.PETRO"), QStringLiteral("COLOR"), QStringLiteral("LAYERS")),
              nullptr);
    // A transformer is found by its own destination table. "SAMPLES" is named by one of its
    // dictionaries, but that doesn't count.
    EXPECT_EQ(Transformers->GetDictTransformer(QStringLiteral("layers")), Layers);
    EXPECT_EQ(Transformers->GetDictTransformer(QStringLiteral("SAMPLES")), nullptr);
}
