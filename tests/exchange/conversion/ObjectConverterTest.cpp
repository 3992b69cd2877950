// The object converter's field transfer through a code transformer and its configurable conversion of whole objects.
#include "support/ObjectConverterFixture.h"

#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "tables/RecordTableFixture.h"

#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// One code translation of a dictionary. With Alternative set, the translated code goes to that
// field instead of the dictionary's output field; Tag then puts the input field's name in front,
// so that "a" from CODE arrives as "CODE: B".
struct TItem {
    const char* In;
    const char* Out;
    const char* Alternative = "";
    bool Tag = false;
};

// One dictionary of the transformer.
struct TDict {
    // The one member without a default. It may be qualified by a source table, as in
    // "KEVNHA.CODE", and then applies to that table alone.
    const char* InputField;
    const char* OutputField = "OUT";
    std::vector<TItem> Items = {};
    // Despite the name, the transfer compares this with the table written to, as the cases with
    // "S3OTHER" show.
    const char* InputTable = "S3STAMM";
    // A destination that already has a value is then left alone, and the linked action is not run
    // either.
    bool NeedDestEmpty = false;
    // Written when the source field is missing, and also into the empty output field when the
    // translation itself goes to an alternative field.
    const char* Default = "";
    bool Append = false;
    // An assignment "FIELD=value", run after a value was written. It is split at the first equals
    // sign: "FLAG=yes=no" puts "yes=no" into FLAG.
    const char* Linked = "";
};

// Copies a TDict into a new dictionary at the end of the transformer's collection, which keeps it.
// The texts are read as Latin-1, so the test data must not hold UTF-8 characters.
void AddDictionary(TQClass_DictCodeTransformer& ATransformer, const TDict& ADict) {
    auto* D = ATransformer.DictCodeTransformDictionaries()->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    D->SetInputFieldName(QLatin1String(ADict.InputField));
    D->SetOutputFieldName(QLatin1String(ADict.OutputField));
    D->SetInputTableName(QLatin1String(ADict.InputTable));
    D->SetNeedDestEmpty(ADict.NeedDestEmpty);
    D->SetDefaultValue(QLatin1String(ADict.Default));
    D->SetAppendContent(ADict.Append);
    D->SetLinkedAction(QLatin1String(ADict.Linked));
    for (const TItem& I : ADict.Items) {
        auto* Item = D->DictCodeTransformItems()->AddClassToCollection<TQClass_DictCodeTransformItem>();
        Item->SetInputCode(QLatin1String(I.In));
        Item->SetOutputCode(QLatin1String(I.Out));
        Item->SetAlternativField(QLatin1String(I.Alternative));
        Item->SetUseDescriptionTag(I.Tag);
    }
}

// The descriptor is what the transfer knows a table by; MakeTable gets only the fields, so it is
// set afterwards.
std::unique_ptr<TQClass_Table> Table(const char* ADescriptor, std::initializer_list<TTestField> AFields) {
    auto T = MakeTable(AFields);
    T->TableStructure()->GetDescription()->SetTab_Desc(QLatin1String(ADescriptor));
    return T;
}

// Every test gets an empty converter of type "KEVNHA" from the fixture. The first tests use it
// only to carry a transformer and hand it tables of their own; the whole-object test converts into
// its own tables.
class ObjectConverterTest : public ObjectConverterFixtureTest {};

TEST_F(ObjectConverterTest, TheFieldTransferAppliesEachDictionaryByItsRules) {
    // A case lists only what differs from the defaults, so an expected text left out means that
    // the field must be empty after the transfer.
    const struct {
        const char* Name;
        std::vector<TDict> Dicts;
        // The descriptor of the source table, compared with the qualifier of an input field
        // without regard to case: "kevnha" still matches "KEVNHA.CODE".
        const char* Source = "KEVNHA";
        // When true, only qualified input fields are applied: "CODE" is skipped and "KEVNHA.NAME"
        // still fills ALT with "n1".
        bool Qualified = false;
        // Out and Alt are the contents before the transfer. They separate keeping, replacing and
        // appending: "A" with an appended "B" gives "A, B", while "x" is emptied by an empty
        // source value that has no default.
        const char* Out = "";
        const char* Alt = "";
        const char* ExpOut = "";
        const char* ExpAlt = "";
        const char* ExpFlag = "";
        // With "S3SNDREG" as destination the transfer writes "1" and "Messung" into the first two
        // fields behind the numbers, even without a dictionary.
        const char* Dest = "S3STAMM";
        // Naming the destination table in the transformer admits a dictionary made for another
        // table; without it the "S3OTHER" dictionary writes nothing.
        const char* DstTabName = "";
    } Cases[] = {
        {"a qualified field of another source table", {{"KEVNHA.CODE"}}, "OTHER"},
        {"a qualified field of the table written in other case", {{"KEVNHA.CODE"}}, "kevnha", false, "", "", "a"},
        {"qualified only: an unqualified field is skipped, a qualified one applied",
         {{"CODE"}, {"KEVNHA.NAME", "ALT"}}, "KEVNHA", true, "", "", "", "n1"},
        {"a present value is kept and its linked action not run",
         {{"CODE", "OUT", {}, "S3STAMM", true, "", false, "FLAG=1"}}, "KEVNHA", false, "x", "", "x"},
        {"an untranslated code is written unchanged", {{"CODE", "OUT", {{"b", "B"}}}}, "KEVNHA", false, "", "", "a"},
        {"a translated code appended", {{"CODE", "OUT", {{"a", "B"}}, "S3STAMM", false, "", true}}, "KEVNHA", false,
         "A", "", "A, B"},
        {"an alternative field with the description tag, appended to what is there",
         {{"CODE", "OUT", {{"a", "B", "ALT", true}}}}, "KEVNHA", false, "", "old", "", "old, CODE: B"},
        {"an alternative field fills the empty destination with the default first",
         {{"CODE", "OUT", {{"a", "B", "ALT", false}}, "S3STAMM", false, "D"}}, "KEVNHA", false, "", "", "D", "B"},
        {"a linked action after a written value", {{"CODE", "OUT", {}, "S3STAMM", false, "", false, "FLAG=yes=no"}},
         "KEVNHA", false, "", "", "a", "", "yes=no"},
        {"a missing source field gives the default", {{"NOSUCH", "OUT", {}, "S3STAMM", false, "dflt"}}, "KEVNHA",
         false, "", "", "dflt"},
        {"an empty source value without default empties the destination", {{"EMPTY"}}, "KEVNHA", false, "x", "", ""},
        {"a dictionary of another destination table", {{"CODE", "OUT", {}, "S3OTHER"}}, "KEVNHA", false, "", "", ""},
        {"the transformer's destination table admits it", {{"CODE", "OUT", {}, "S3OTHER"}}, "KEVNHA", false, "", "",
         "a", "", "", "S3STAMM", "S3STAMM"},
        {"the sounding register gets its kind", {}, "KEVNHA", false, "", "", "1", "Messung", "", "S3SNDREG"},
    };
    for (const auto& C : Cases) {
        auto Transformer = CreateRoot<TQClass_DictCodeTransformer>();
        Transformer->SetDstTabName(QLatin1String(C.DstTabName));
        for (const TDict& D : C.Dicts) AddDictionary(*Transformer, D);
        // The converter is shared by the cases, so this call also replaces the transformer of the
        // case before. The original is destroyed right afterwards, and the transfer has to work
        // without it.
        Converter->CONVERT_InitTransformer(Transformer.get());
        Transformer.reset();

        auto S = Table(C.Source, {{"LOCID", "N", 4, 0}, {"RECID", "N", 4, 0}, {"CODE", "C", 10, 0},
                                  {"NAME", "C", 10, 0}, {"EMPTY", "C", 10, 0}});
        auto D = Table(C.Dest, {{"LOCID", "N", 4, 0}, {"RECID", "N", 4, 0}, {"OUT", "C", 20, 0},
                                {"ALT", "C", 20, 0}, {"FLAG", "C", 10, 0}});
        // Two equal source records face a single destination record. The transfer must neither add
        // a second one nor apply the dictionaries twice, which in the appending case would give
        // "A, B, B".
        for (int i = 0; i < 2; ++i) {
            TQClass_Record* R = S->AppendRecord();
            R->SetValue(2, QStringLiteral("a"));
            R->SetValue(3, QStringLiteral("n1"));
        }
        TQClass_Record* Dest = D->AppendRecord();
        Dest->SetValue(2, QLatin1String(C.Out));
        Dest->SetValue(3, QLatin1String(C.Alt));
        Converter->TransferWithTransformer(S.get(), D.get(), C.Qualified);
        ASSERT_EQ(D->RecordCount(), 1) << C.Name;
        EXPECT_EQ(Dest->GetValue(2), QLatin1String(C.ExpOut)) << C.Name;
        EXPECT_EQ(Dest->GetValue(3), QLatin1String(C.ExpAlt)) << C.Name;
        EXPECT_EQ(Dest->GetValue(4), QLatin1String(C.ExpFlag)) << C.Name;
    }

    // without a transformer nothing changes
    Converter->CONVERT_InitTransformer(nullptr);
    EXPECT_EQ(Converter->DictTransformer(), nullptr);
    auto S = Table("KEVNHA", {{"LOCID", "N", 4, 0}, {"RECID", "N", 4, 0}, {"OUT", "C", 10, 0}});
    auto D = Table("S3STAMM", {{"LOCID", "N", 4, 0}, {"RECID", "N", 4, 0}, {"OUT", "C", 10, 0}});
    S->AppendRecord()->SetValue(2, QStringLiteral("a"));
    D->AppendRecord()->SetValue(2, QStringLiteral("kept"));
    Converter->TransferWithTransformer(S.get(), D.get(), false);
    EXPECT_EQ(D->GetRecord(0)->GetValue(2), QStringLiteral("kept"));
}

TEST_F(ObjectConverterTest, TheTransformerIsTheConvertersOwnCopy) {
    auto Transformer = CreateRoot<TQClass_DictCodeTransformer>();
    Transformer->SetDstTabName(QStringLiteral("S3STAMM"));
    AddDictionary(*Transformer, {"CODE"});
    Converter->CONVERT_InitTransformer(Transformer.get());
    ASSERT_NE(Converter->DictTransformer(), nullptr);
    EXPECT_NE(Converter->DictTransformer(), Transformer.get());
    // Destroying the original before reading on shows that the dictionaries were copied too and
    // not just the transformer around them.
    Transformer.reset();
    EXPECT_EQ(Converter->DictTransformer()->DstTabName(), QStringLiteral("S3STAMM"));
    EXPECT_EQ(Converter->DictTransformer()->DictCodeTransformDictionaries()->Dictionary(0)->InputFieldName(),
              QStringLiteral("CODE"));
}

TEST_F(ObjectConverterTest, AWholeObjectConvertsTablesOfEqualDescriptorOnceAndVersionedLayersIntoKEVSCHS3) {
    auto Source = NewObject<TQClass_QuarvoObject>(QStringLiteral("ABDBSEP3"));
    Source->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("BH 1"), true);
    // The values go in by position here: field 2 of ASBSTAMM is read back as AUSBAU and field 5 of
    // ASBBOHRL as BLVERF.
    Source->TABLES_TableNeeded(QStringLiteral("ASBSTAMM"))->AppendObjectRecord()->SetValue(2, QStringLiteral("Pegel"));
    Source->TABLES_TableNeeded(QStringLiteral("ASBBOHRL"))->AppendObjectRecord()->SetValue(5, QStringLiteral("dry"));
    TQClass_Table* Layers = Source->TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
    for (const char* Petro : {"S", "G"}) {
        TQClass_Record* R = Layers->AppendObjectRecord();
        R->SetValue(QStringLiteral("STRAT"), QStringLiteral("q"));
        R->SetValue(QStringLiteral("PETRO"), QLatin1String(Petro));
    }

    auto Conversion = CreateRoot<TQClass_ObjectConversion>();
    TQClass_DictCodeTransformer& General = *Conversion->GenCodeTransformer();
    General.SetDstTabName(QStringLiteral("KEVSTAMM"));
    // LONGNAME is to arrive twice: under its own name, without any dictionary for it, and in
    // PROJEKT through this one.
    AddDictionary(General, {"LONGNAME", "PROJEKT", {}, "KEVSTAMM"});
    // a table transformer is found by its destination table without regard to case
    const auto AddTableTransformer = [&](const char* ATransformerTable, TDict ADict) {
        auto* T = Conversion->DictTransformers()->AddClassToCollection<TQClass_DictCodeTransformer>();
        T->SetDstTabName(QLatin1String(ATransformerTable));
        AddDictionary(*T, ADict);
    };
    // This translation must not take effect. ASBBOHRL exists under the same descriptor on both
    // sides and is copied as it is, so "dry" does not become "wet". The transformer for "kevschs3"
    // is used, since the layers change from S3SCHDAT to KEVSCHS3.
    AddTableTransformer("ASBBOHRL", {"BLVERF", "BLVERF", {{"dry", "wet"}}, "ASBBOHRL"});
    AddTableTransformer("kevschs3", {"PETRO", "PETRO", {{"S", "Sand"}}, "KEVSCHS3"});

    Converter->CONVERT_ObjectConvert(*Source, *Conversion);
    EXPECT_EQ(Converter->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("BH 1"));
    EXPECT_EQ(Converter->GENDATA_GetFieldContent(QStringLiteral("PROJEKT")), QStringLiteral("BH 1"));
    EXPECT_EQ(ConvertedColumn(Converter->TABLES_FindTable(QStringLiteral("ASBSTAMM")), "AUSBAU"), QStringList{"Pegel"});
    EXPECT_EQ(ConvertedColumn(Converter->TABLES_FindTable(QStringLiteral("ASBBOHRL")), "BLVERF"), QStringList{"dry"})
        << "a table of equal descriptor is not transformed by the pass by type";
    // STRAT has no dictionary and is taken over by its equal name. PETRO is translated where the
    // code is listed: "S" becomes "Sand", "G" stays.
    EXPECT_EQ(ConvertedColumn(Converter->TABLES_FindTable(QStringLiteral("KEVSCHS3")), "STRAT"), QStringList({"q", "q"}));
    EXPECT_EQ(ConvertedColumn(Converter->TABLES_FindTable(QStringLiteral("KEVSCHS3")), "PETRO"), QStringList({"Sand", "G"}));
    // The converter holds one transformer at a time, so what it still has after the conversion
    // tells which one was set last.
    ASSERT_NE(Converter->DictTransformer(), nullptr);
    EXPECT_EQ(Converter->DictTransformer()->DstTabName(), QStringLiteral("kevschs3"))
        << "the table transformer replaces the general one";

    // a destination type without "KEVSCHS3" takes no versioned layers into its own layer table
    auto Other = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("SSGSTDV1"));
    Other->CONVERT_ObjectConvert(*Source, *Conversion);
    const TQClass_Table* OwnLayers = Other->TABLES_FindTable(QStringLiteral("SSGSVGEO"));
    // The type has a layer table of its own, yet the versioned layers must not land in it. The
    // table may be absent or present without records; both count as untouched.
    EXPECT_TRUE(!OwnLayers || OwnLayers->RecordCount() == 0);
    EXPECT_EQ(ConvertedColumn(Other->TABLES_FindTable(QStringLiteral("ASBSTAMM")), "AUSBAU"), QStringList{"Pegel"});
    // No transformer for KEVSCHS3 was fetched for this type, so the general one is still in place,
    // although its table KEVSTAMM is not one of this type.
    EXPECT_EQ(Other->DictTransformer()->DstTabName(), QStringLiteral("KEVSTAMM"));
}

TEST(ConversionTypeNameTest, EachKindHasItsNameAndTheRestShowTheFirst) {
    EXPECT_EQ(ConversionTypeName(TConversionType::tcvSep1_Sep3), QStringLiteral("SEP1 -> SEP3"));
    EXPECT_EQ(ConversionTypeName(TConversionType::tcvMvp_Sep3), QStringLiteral("WUSK MP -> SEP3"));
    EXPECT_EQ(ConversionTypeName(TConversionType::tcvPeko_Sep3), QStringLiteral("SH -> SEP3"));
    EXPECT_EQ(ConversionTypeName(TConversionType::tcvSah_Sep3), QStringLiteral("SEP1/ROTEX -> SEP3"));
    EXPECT_EQ(ConversionTypeName(TConversionType::tcvSep1_Vuke), QStringLiteral("SEP1 -> VUKE"));
    // No conversion has no name of its own and falls back to that of the first kind, so the text
    // alone does not tell the two apart.
    EXPECT_EQ(ConversionTypeName(TConversionType::tcvNoConversion), QStringLiteral("SEP1 -> SEP3"));
    // Fixes the number of the last kind checked here; a kind inserted before it would shift the
    // value and fail this line.
    EXPECT_EQ(int(TConversionType::tcvSep1_Vuke), 5);
}

} // namespace
