// Older code dictionaries and the older dictionary registration, read from byte strings built after their stored
// layouts.
#include "../StreamTestClasses.h"

#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyDictionaries.h"
#include "platform/ScopedValue.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"

#include "ReadOlder.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QByteArray Cyrillic("\xC0\xC1\xC2"); // АБВ in code page 1251, ÀÁÂ in the system code page
const QString InCp1251 = QStringLiteral("АБВ");
const QString InSystemCp = QStringLiteral("ÀÁÂ");

// A sorted list of that class: [u32 n], the entries, [byte duplicates].
QByteArray Sorted(quint16 Number, const std::vector<QByteArray>& Entries, bool Duplicates = false) {
    return OlderBytes().Obj(Number, OlderBytes().Raw(OlderBytes::CollBody(Entries)).Bool(Duplicates));
}

QByteArray CodeItem(const QByteArray& Input, const QByteArray& Db) {
    return OlderBytes().Obj(2040, OlderBytes().Ansi(Input).Ansi(Db).I32(1).I16(2));
}

QByteArray LongItem(const QByteArray& Text, qint16 Index) {
    return OlderBytes().Obj(2041, OlderBytes().Ansi(Text).I16(Index));
}

QByteArray SignDef(int Minor, quint8 Language, const QByteArray& Text) {
    OlderBytes body;
    body.U8(Language).I32(1).I32(2).I32(3).Ansi(Text).I16(4).I16(5).U32(6).U32(7);
    if (Minor > 1) body.U32(8).U8(50).Ansi("f");
    return OlderBytes().Obj(2046, body);
}

// A norm code; Tail follows the sign list from minor 1 on (the tag and its lists).
QByteArray CodeDin(int Minor, const QByteArray& Code, const std::vector<QByteArray>& Signs,
                   const QByteArray& Tail = OlderBytes().U16(0)) {
    OlderBytes body;
    body.Ansi(Code).Coll(Signs);
    if (Minor != 0) body.Raw(Tail);
    return OlderBytes().Obj(2047, body);
}

QByteArray Param(int Minor, const QByteArray& Name, quint8 Language, const QByteArray& Text) {
    OlderBytes body;
    body.Ansi(Name).U8(Language).Ansi(Text);
    if (Minor != 0) body.Raw(CodeDin(Minor, Name, {}));
    return OlderBytes().Obj(2045, body);
}

QByteArray TreeEntry(quint32 Id, quint32 Parent, quint32 Sort) {
    return OlderBytes().Obj(2055, OlderBytes().U32(Id).U32(Parent).U32(Sort).U8(2).U16(3).U32(4));
}

// A dictionary of that minor version and default language: two codes, language tables 1 and 22, two system
// parameters, one norm code and two norm parameters, and from minor 2 a tree of three entries and one tree class.
QByteArray Dictionary(int Minor, qint16 DefaultLanguage, const QByteArray& NormTail = OlderBytes().U16(0)) {
    OlderBytes body;
    body.RootHeader("Quarvo20-DICSTM", 1, quint8(Minor)).Desc9("GEOL").Ansi(Cyrillic).I32(3).I16(DefaultLanguage);
    body.Short("ANSI_CHARSET", 16);
    body.Raw(Sorted(2042, {CodeItem("G", "G1"), CodeItem(Cyrillic, Cyrillic)}));
    body.Raw(Sorted(2043, {LongItem("Gravel", 1)}));
    for (int n = 1; n <= 32; ++n)
        n == 1 || n == 22 ? body.Raw(Sorted(2043, {LongItem(Cyrillic, qint16(n))})) : body.None();
    body.Coll({Param(Minor, Cyrillic, 1, Cyrillic), Param(Minor, "$TXT", 22, Cyrillic)});
    body.Raw(Sorted(2048, {CodeDin(Minor, "G", {SignDef(Minor, 22, Cyrillic), SignDef(Minor, 1, Cyrillic)}, NormTail),
                           CodeDin(Minor, "G2", {})}));
    body.Coll({Param(Minor, "$TYPG", 0, "7"), Param(Minor, "$typG", DefaultLanguage & 0xFF, "12")});
    body.StrList({"EXT"});
    if (Minor > 1) {
        body.Obj(2057, Sorted(2056, {TreeEntry(1, 0, 0), TreeEntry(2, 1, 9), TreeEntry(3, 1, 9)}));
        body.Obj(2054, OlderBytes().Coll({OlderBytes().Obj(2053, OlderBytes().Ansi("Class").U16(1).Ansi("d"))}));
    }
    return OlderBytes().Obj(2049, body);
}

QByteArray Registration(int Minor, const QByteArray& Count = OlderBytes().U32(2)) {
    const auto type = [Minor](const QByteArray& Descriptor, quint8 Language) {
        OlderBytes body;
        body.Desc9(Descriptor).Ansi(Cyrillic).I32(5).U8(Language).Short("ANSI", 16);
        if (Minor > 0) body.Bool(true).Ansi("EXTTAB").Ansi("CODE").Ansi("LONG");
        if (Minor > 1) body.Ansi("NORM");
        return OlderBytes().Obj(2050, body);
    };
    return OlderBytes().Obj(2051, OlderBytes()
                                      .RootHeader("Quarvo20-DICREG", 1, quint8(Minor))
                                      .Obj(50, OlderBytes().Raw(Count).Raw(type("GEOL", 22)).Raw(type("PETRO", 1))));
}

QString FirstLongText(const TSObject* Table) {
    const auto* list = dynamic_cast<const TColl*>(Table);
    const auto* item = list ? list->AtAs<TWBO_LItem>(0) : nullptr;
    return item ? item->Code_Txt : QStringLiteral("<none>");
}

class LegacyDictionariesTest : public QuarvoTest {};

} // namespace

TEST_F(LegacyDictionariesTest, TextsOfLanguage22AreCyrillic) {
    struct Case {
        qint16 DefaultLanguage;
        QString Dictionary; // display name, codes, parameter names
    };
    for (const Case& c : {Case{22, InCp1251}, Case{1, InSystemCp}}) {
        SCOPED_TRACE(c.DefaultLanguage);
        auto dictionary = ReadOlder<TWBO_DIC>(Dictionary(2, c.DefaultLanguage));
        ASSERT_NE(dictionary, nullptr);
        EXPECT_EQ(dictionary->Descriptor, QStringLiteral("GEOL"));
        EXPECT_EQ(dictionary->DisplayName, c.Dictionary);
        EXPECT_EQ(dictionary->Dic_Char, QStringLiteral("ANSI_CHARSET"));
        EXPECT_EQ(dictionary->CodeTab->AtAs<TWBO_CItem>(1)->Code_Inp, c.Dictionary);
        EXPECT_EQ(dictionary->CodeTab->AtAs<TWBO_CItem>(1)->Code_Db, c.Dictionary);
        // language table 22 is Cyrillic whatever the default language, table 1 never
        EXPECT_EQ(FirstLongText(dictionary->LngTab(22)), InCp1251);
        EXPECT_EQ(FirstLongText(dictionary->LngTab(1)), InSystemCp);
        EXPECT_EQ(dictionary->LngTab(2), nullptr);
        // a parameter's name in the dictionary's mode, its text by its own language
        const auto* first = dictionary->Dic_Params->AtAs<TWBO_DicPar>(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->ParamName, c.Dictionary);
        EXPECT_EQ(first->ParamTxt, InSystemCp);
        EXPECT_EQ(dictionary->Dic_Params->AtAs<TWBO_DicPar>(1)->ParamTxt, InCp1251);
        // a sign definition's norm text by its own language
        const TWBO_CodeDIN* gravel = dictionary->CODE_GetSignDefs(QStringLiteral("G"));
        ASSERT_NE(gravel, nullptr);
        EXPECT_EQ(gravel->ReturnSignDef(22)->TheSignDef.DinKurz, InCp1251);
        EXPECT_EQ(gravel->ReturnSignDef(1)->TheSignDef.DinKurz, InSystemCp);
        EXPECT_EQ(gravel->ReturnSignDef(3), nullptr);
    }
}

TEST_F(LegacyDictionariesTest, MinorVersions) {
    for (const int minor : {0, 1, 2}) {
        SCOPED_TRACE(minor);
        auto dictionary = ReadOlder<TWBO_DIC>(Dictionary(minor, 1));
        ASSERT_NE(dictionary, nullptr);
        const auto* param = dictionary->Dic_Params->AtAs<TWBO_DicPar>(1);
        ASSERT_NE(param, nullptr);
        ASSERT_NE(param->ParamDIN, nullptr);
        EXPECT_EQ(param->ParamDIN->SignCode, QStringLiteral("$TXT"));
        EXPECT_EQ(param->ParamDIN->SignDefs->Count(), 0);
        const TWBO_SignDefR& sign = dictionary->CODE_GetSignDefs(QStringLiteral("G"))->ReturnSignDef(22)->TheSignDef;
        EXPECT_EQ(sign.RelWide, minor > 1 ? 50 : 100);
        EXPECT_EQ(sign.LineC, minor > 1 ? 8u : 0u);
        EXPECT_EQ(sign.RelFormel, minor > 1 ? QStringLiteral("f") : QString());
        EXPECT_EQ(sign.BackC, 7u);
        ASSERT_TRUE(dictionary->Dic_Tree && dictionary->Dic_TCE);
        EXPECT_EQ(dictionary->Dic_Tree->TreeEntries->Count(), minor > 1 ? 3 : 0);
        EXPECT_FALSE(dictionary->Dic_Tree->TreeEntries->AllowDups());
        EXPECT_EQ(dictionary->Dic_TCE->TreeClassEntries->Count(), minor > 1 ? 1 : 0);
        EXPECT_EQ(dictionary->ExtIntCode->ToQStringList(), QStringList{QStringLiteral("EXT")});
    }
}

TEST_F(LegacyDictionariesTest, NormCodeTags) {
    // tag 50 with four lists: three are kept, the fourth is read and dropped
    const QByteArray lists =
        OlderBytes().U16(50).U32(4).UsList({"T1", "T2"}).UsList({"U1"}).UsList({"A1", "A2", "A3"}).UsList({"dropped"});
    auto dictionary = ReadOlder<TWBO_DIC>(Dictionary(1, 1, lists));
    ASSERT_NE(dictionary, nullptr);
    const TWBO_CodeDIN* gravel = dictionary->CODE_GetSignDefs(QStringLiteral("G"));
    ASSERT_NE(gravel, nullptr);
    EXPECT_EQ(gravel->S3Types->ToQStringList(), (QStringList{QStringLiteral("T1"), QStringLiteral("T2")}));
    EXPECT_EQ(gravel->S3Transitions->ToQStringList(), QStringList{QStringLiteral("U1")});
    EXPECT_EQ(gravel->S3Attributes->Count(), 3);
    // minor 0 stores no tag: no lists
    auto old = ReadOlder<TWBO_DIC>(Dictionary(0, 1));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->CODE_GetSignDefs(QStringLiteral("G"))->S3Types->Count(), 0);

    ScopedValue mode(StreamStringMode, quint8(0));
    // another tag fails and the dictionary's string mode is given back
    QStringList lines = ErrorLines([] { TQuarvoStream(Dictionary(1, 22, OlderBytes().U16(7))).Get(); });
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Class 7 not found."));
    EXPECT_EQ(lines[1], QStringLiteral("The file has an internal error (bad block)."));
    EXPECT_EQ(StreamStringMode, 0);
    // a count of lists that the bytes cannot hold is refused before anything is read
    lines = ErrorLines([] { TQuarvoStream(Dictionary(1, 1, OlderBytes().U16(50).U32(0x7FFFFFFF))).Get(); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("Stream read error."));
}

TEST_F(LegacyDictionariesTest, ParametersAndCodeSearch) {
    auto dictionary = ReadOlder<TWBO_DIC>(Dictionary(1, 3));
    ASSERT_NE(dictionary, nullptr);
    // language 0 prefers the default language (3) over language 0
    EXPECT_EQ(dictionary->FindSysVarText(TWBO_VarTab::DinVarTab, QStringLiteral("$TYPG"), 0), QStringLiteral("12"));
    EXPECT_EQ(dictionary->FindSysVarText(TWBO_VarTab::DinVarTab, QStringLiteral("$TYPg"), 5), QString());
    EXPECT_EQ(dictionary->FindSysVar(TWBO_VarTab::DicVarTab, QStringLiteral("$TYPG"), 0), nullptr);
    EXPECT_EQ(dictionary->GetNormTypeOfType(QStringLiteral("G")), 12);
    EXPECT_EQ(dictionary->GetNormTypeOfType(QString()), 0);
    EXPECT_EQ(dictionary->GetNormTypeOfType(QStringLiteral("X")), 0);
    auto fallback = ReadOlder<TWBO_DIC>(Dictionary(1, 0));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->FindSysVarText(TWBO_VarTab::DinVarTab, QStringLiteral("$TYPG"), 0), QStringLiteral("7"));

    for (const auto& [name, number] : std::vector<std::pair<QString, int>>{{QStringLiteral("$typ12"), 12},
                                                                           {QStringLiteral("$TYPx"), 0},
                                                                           {QStringLiteral("ABC"), 0},
                                                                           {QStringLiteral("$TY"), 0}}) {
        auto param = NewOlderObject<TWBO_DicPar>();
        param->ParamName = name;
        EXPECT_EQ(param->GetTypeNumber(), number) << name.toStdString();
    }

    // the code with its number first, then the code alone
    int index = -1;
    EXPECT_TRUE(dictionary->Dic_DinTab->SearchCode(QStringLiteral("G"), index, 2));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(dictionary->Dic_DinTab->SearchCode(QStringLiteral("G"), index, 3));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(dictionary->Dic_DinTab->SearchCode(QStringLiteral("G"), index, 0));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(dictionary->Dic_DinTab->SearchCode(QString(), index, 2));
    EXPECT_EQ(dictionary->CODE_GetSignDefs(QString()), nullptr);
    EXPECT_EQ(dictionary->CODE_GetSignDefs(QStringLiteral("g")), nullptr); // codes are case-sensitive
}

TEST_F(LegacyDictionariesTest, EmptySignDefinitions) {
    EXPECT_TRUE(TWBO_SignDef::Create(5, 0, 0, 0, QString(), 0, 0, 0, 16777215, 100, 3)->IsEmpty());
    EXPECT_TRUE(TWBO_SignDef::Create(0, 0, 0, 0, QString(), 0, 0, 0, 16777215, 0, 0)->IsEmpty());
    EXPECT_FALSE(TWBO_SignDef::Create(0, 0, 0, 0, QString(), 0, 0, 0, 16777215, 50, 0)->IsEmpty());
    EXPECT_FALSE(TWBO_SignDef::Create(0, 0, 0, 0, QString(), 0, 0, 0, 0, 100, 0)->IsEmpty());
    EXPECT_FALSE(TWBO_SignDef::Create(0, 0, 0, 1, QString(), 0, 0, 0, 16777215, 100, 0)->IsEmpty());
    EXPECT_FALSE(TWBO_SignDef::Create(0, 0, 0, 0, QStringLiteral("G"), 0, 0, 0, 16777215, 100, 0)->IsEmpty());
}

TEST_F(LegacyDictionariesTest, TreeChildrenWithoutDuplicatesStayWithTheTree) {
    auto dictionary = ReadOlder<TWBO_DIC>(Dictionary(2, 1));
    ASSERT_NE(dictionary, nullptr);
    const TWBO_TreeEntries& tree = *dictionary->Dic_Tree;
    ASSERT_NE(tree.GetByEntryID(3), nullptr);
    EXPECT_EQ(tree.GetByEntryID(3)->EntryType, TWBO_TreeEntryType::DicTet_Code);
    EXPECT_EQ(tree.GetByEntryID(4), nullptr);
    auto children = TWBO_SortIDTreeEntries::Create(false);
    tree.GetSortedChildEntries(1, *children);
    ASSERT_EQ(children->Count(), 1);
    EXPECT_EQ(children->AtAs<TWBO_TreeEntry>(0)->EntryID, 2u);
    children.reset(); // frees no entry: the tree frees all three with the dictionary (checked under ASan)
    EXPECT_EQ(tree.TreeEntries->Count(), 3);
}

TEST_F(LegacyDictionariesTest, RegistrationVersions) {
    for (const int minor : {0, 1, 2}) {
        SCOPED_TRACE(minor);
        auto registration = ReadOlder<TWBO_DicReg>(Registration(minor));
        ASSERT_NE(registration, nullptr);
        const auto* geol = registration->WBO_DicTypes->AtAs<TWBO_DicType>(0);
        const auto* petro = registration->WBO_DicTypes->AtAs<TWBO_DicType>(1);
        ASSERT_TRUE(geol && petro);
        EXPECT_EQ(geol->DisplayName, InCp1251);
        EXPECT_EQ(petro->DisplayName, InSystemCp);
        EXPECT_EQ(geol->DicOptions, 5);
        EXPECT_EQ(geol->Dic_Char, QStringLiteral("ANSI"));
        EXPECT_EQ(geol->Dic_ExtWB, minor > 0);
        EXPECT_EQ(geol->Dic_ExtTabLong, minor > 0 ? QStringLiteral("LONG") : QString());
        EXPECT_EQ(geol->Dic_ExtTabNorm, minor > 1 ? QStringLiteral("NORM") : QString());
    }
}

TEST_F(LegacyDictionariesTest, FilesOfVersion11) {
    QTemporaryDir folder;
    const auto write = [&folder](const QString& Name, const QByteArray& Bytes) {
        const QString path = folder.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return path;
    };
    const auto load = [](TStreamIdentifier Row, const QString& Path) {
        ScopedValue mode(StreamStringMode, quint8(0));
        return LoadStreamObjectFromFile(StreamIdentifier(Row).Idf, Path, 1630);
    };
    const QString registrationPath = write(QStringLiteral("DICREG.SYS"), Registration(1));
    const QString dictionaryPath = write(QStringLiteral("GEOL.DIC"), Dictionary(1, 22));

    auto registrationRoot = load(TStreamIdentifier::stmid_DICREG, registrationPath);
    auto* registration = dynamic_cast<TWBO_DicReg*>(registrationRoot.get());
    ASSERT_NE(registration, nullptr);
    ASSERT_EQ(registration->WBO_DicTypes->Count(), 2);
    EXPECT_EQ(registration->WBO_DicTypes->AtAs<TWBO_DicType>(0)->DisplayName, InCp1251);
    auto dictionaryRoot = load(TStreamIdentifier::stmid_DICSTM, dictionaryPath);
    auto* dictionary = dynamic_cast<TWBO_DIC*>(dictionaryRoot.get());
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->DisplayName, InCp1251);
    EXPECT_EQ(dictionary->CodeTab->Count(), 2);
    EXPECT_EQ(dictionary->LongTab->AtAs<TWBO_LItem>(0)->Code_Txt, QStringLiteral("Gravel"));
    for (const TStreamIdentifier row : {TStreamIdentifier::stmid_DICREG, TStreamIdentifier::stmid_DICSTM}) {
        EXPECT_EQ(LoadedMajor(row), 1);
        EXPECT_EQ(LoadedMinor(row), 1);
    }

    // a list count raised to 0x7FFFFFFF: the read error, one bad-block line for each enclosing object, the loader's
    // lines, and no allocation for the count
    const QString damaged = write(QStringLiteral("DAMAGED.SYS"), Registration(1, OlderBytes().U32(0x7FFFFFFF)));
    const QStringList lines = ErrorLines([&] { load(TStreamIdentifier::stmid_DICREG, damaged); });
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Stream read error."), badBlock, badBlock,
                                  QStringLiteral("The file has an internal error (bad block). Please replace it with "
                                                 "a copy of the original file from the CD."),
                                  QStringLiteral("Unable to open file %1.").arg(damaged)}));
}
