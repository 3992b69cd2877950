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

TStringList Lines(std::initializer_list<QString> AText) {
    TStringList Result;
    for (const QString& Line : AText) Result.Add(Line);
    return Result;
}

QStringList Texts(const TStringList& AList) {
    QStringList Result;
    for (int i = 0; i < AList.Count(); ++i) Result << AList.Strings(i);
    return Result;
}

class CodeTransformTest : public QuarvoTest {};

} // namespace

TEST_F(CodeTransformTest, ACodeListReadsEveryLineAndWritesFourParts) {
    auto Items = CreateRoot<TQClass_DictCodeTransformItems>();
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
    ASSERT_EQ(Items->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        const TQClass_DictCodeTransformItem& Item = *Items->Item(i);
        EXPECT_EQ(Item.InputCode(), QLatin1String(Expected[i].Input)) << i;
        EXPECT_EQ(Item.OutputCode(), QLatin1String(Expected[i].Output)) << i;
        EXPECT_EQ(Item.AlternativField(), QLatin1String(Expected[i].Alternative)) << i;
        EXPECT_EQ(Item.UseDescriptionTag(), Expected[i].Tag) << i;
    }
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
    const QString S = QString(SvzCsvSeparator);
    const TStringList Csv = Lines({QStringLiteral("fS") + S + QStringLiteral("fS") + S + QStringLiteral("same"),
                                   QStringLiteral("fS ") + S + QStringLiteral("fs"), QStringLiteral("no separator"),
                                   QStringLiteral("G") + S + S + QStringLiteral("no output"),
                                   QStringLiteral("'Kies'") + S + QStringLiteral("G ") + S + QStringLiteral("r")});
    for (const bool Quota : {false, true}) {
        auto Items = CreateRoot<TQClass_SvzCodeTransformItems>();
        Items->AddFromCsv(Csv, Quota);
        ASSERT_EQ(Items->Count(), 2) << Quota;
        EXPECT_EQ(Items->Item(0)->InputCode(), Quota ? QStringLiteral("'fS'") : QStringLiteral("fS"));
        EXPECT_EQ(Items->Item(0)->OutputCode(), QStringLiteral("fs"));
        EXPECT_EQ(Items->Item(0)->Remarks(), QString());
        EXPECT_EQ(Items->Item(1)->InputCode(), QStringLiteral("'Kies'")); // never quoted twice
        EXPECT_EQ(Items->Item(1)->OutputCode(), QStringLiteral("G "));
        EXPECT_EQ(Items->Item(1)->Remarks(), QStringLiteral("r"));
        TStringList Written;
        Items->SetToCsv(Written);
        EXPECT_EQ(Written.Strings(1), QStringLiteral("'Kies'") + S + QStringLiteral("G ") + S + QStringLiteral("r"));
    }
}

TEST_F(CodeTransformTest, TransformersKeepTheirContentThroughTheClassStreamUnderTheirNumbers) {
    auto Transformers = CreateRoot<TQClass_DictCodeTransformers>();
    auto* Transformer = Transformers->AddClassToCollection<TQClass_DictCodeTransformer>();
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
    EXPECT_TRUE(Dictionary->BelowTransformers());
    EXPECT_EQ(Dictionary->DictCodeTransformItems()->Item(0)->GetUserClassName(), QStringLiteral("fS --> fs"));

    const auto Back = Reloaded(*Transformers);
    ASSERT_EQ(Back->Count(), 1);
    const TQClass_DictCodeTransformDictionary* Read =
        Back->Transformer(0)->DictCodeTransformDictionaries()->Dictionary(0);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Back->Transformer(0)->GetUserClassName(), QStringLiteral("Layers"));
    EXPECT_TRUE(Read->NeedDestEmpty());
    EXPECT_EQ(Read->LinkedAction(), QStringLiteral("act"));
    EXPECT_TRUE(Read->DictCodeTransformItems()->Item(0)->UseDescriptionTag());

    auto Svz = CreateRoot<TQClass_SvzCodeTransformer>();
    auto* Rules = Svz->SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
    Rules->SetInputFieldName(QStringLiteral("KLAR"));
    Rules->SetDictionaryName(QStringLiteral("S3PETRO"));
    EXPECT_EQ(Rules->GetUserClassName(), QStringLiteral("S3PETRO : KLAR"));
    const auto SvzBack = Reloaded(*Svz);
    EXPECT_EQ(SvzBack->SvzCodeTransformDictionaries()->Dictionary(0)->DictionaryName(), QStringLiteral("S3PETRO"));

    const std::pair<TQ_QuarvoClass, quint16> Numbers[] = {
        {TQClass_DictCodeTransformItem::Class(), 564},       {TQClass_DictCodeTransformItems::Class(), 565},
        {TQClass_DictCodeTransformDictionary::Class(), 566}, {TQClass_DictCodeTransformDictionaries::Class(), 567},
        {TQClass_DictCodeTransformer::Class(), 568},         {TQClass_DictCodeTransformers::Class(), 841},
        {TQClass_SvzCodeTransformItem::Class(), 824},        {TQClass_SvzCodeTransformItems::Class(), 825},
        {TQClass_SvzCodeTransformDictionary::Class(), 826},  {TQClass_SvzCodeTransformDictionaries::Class(), 827},
        {TQClass_SvzCodeTransformer::Class(), 828}};
    for (const auto& [Class, Number] : Numbers)
        EXPECT_EQ(CreateQuarvoClassByGUID(Number)->ClassType(), Class) << Number;
}
