// The conversion configuration: its stored file, the loads that fail without touching it, the older single-byte
// files, a new configuration's initial content and the choice of a conversion by object type.
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_ClassRegistry.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/ClassStreamDump.h"
#include "support/NodeViewSupport.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/StreamRoundTrip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs the conversion configuration against a folder of its own. SetUp makes a temporary folder
// the place of the configuration files and keeps its path in Folder; the tests then save, damage,
// hand-build or remove the file there and load it into a second configuration. Expected contents
// are checked in three ways: as a text dump of the file, as raw bytes at fixed offsets, and
// through the loaded objects. The last two tests leave the files aside and work on a configuration
// in memory. Googletest builds a new fixture for each test, so no test sees the files of another.
class ObjectConvertConfigTest : public QuarvoTest {
protected:
    // The base class is set up first, then the configuration is pointed at the temporary folder,
    // and only then can ConfigFolder() be asked. mkpath creates the folder in case it is not there
    // yet, since WriteFile does not create directories. A failed ASSERT here makes googletest skip
    // the test body.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        InitQuarvoConfig({QStringLiteral("-af") + FTemp.path()});
        Folder = QuarvoConfig->GetConfigSystem()->ConfigFolder();
        ASSERT_TRUE(QDir().mkpath(Folder));
    }

    // The collection in AConfig holds the new conversion, so the reference must not be used after
    // AConfig is gone. ATypes is one text with an object type per line.
    static TQClass_ObjectConversion& AddConversion(TQClass_ObjectConvertConfig& AConfig, const QString& AName,
                                                   const QString& ATypes) {
        auto* Conversion = AConfig.ObjectConversions()->AddClassToCollection<TQClass_ObjectConversion>();
        Conversion->SetName(AName);
        Conversion->SetObjectTypes(ATypes);
        return *Conversion;
    }

    // AName is appended directly to Folder, which therefore has to end with a separator. Truncate
    // keeps no tail of a longer earlier file, which matters where one name is written several
    // times. The ASSERT leaves only this helper, not the calling test.
    void WriteFile(const QString& AName, const QByteArray& ABytes) const {
        QFile File(Folder + AName);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(ABytes);
    }

    // A file that cannot be opened gives an empty array, the same as an empty file; the exact
    // spelling of the name counts on a file system that distinguishes case.
    QByteArray ReadFile(const QString& AName) const {
        QFile File(Folder + AName);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    QTemporaryDir FTemp;
    QString Folder;
};

// The number of bytes follows from the type of the argument, so the caller's types fix the file
// layout: a quint16 gives 2 bytes, a qint32 gives 4.
template <class T> QByteArray LittleEndian(T AValue) {
    QByteArray Bytes(sizeof(T), '\0');
    qToLittleEndian(AValue, Bytes.data());
    return Bytes;
}

// Eight bytes open a node: the code 1, the number within the parent, the class number and the
// count of the items that follow. Node(0, 832, 1) gives 01 00 40 03 01 00 00 00, as 832 is 0x0340.
// ACount must match the items appended after it.
QByteArray Node(quint8 AIdent, quint16 AClass, qint32 ACount) {
    return QByteArray(1, '\1') + char(AIdent) + LittleEndian(AClass) + LittleEndian(ACount);
}

// A string item in the older single-byte form: code 2, number, u16 length, the bytes.
QByteArray SingleByteString(quint8 AIdent, const QByteArray& AText) {
    // The cast is needed, as size() is wider than the two bytes of the length field. "SEP1 nach
    // SEP3" as item 1 becomes 02 01 0E 00 and its 14 characters.
    return QByteArray(1, '\2') + char(AIdent) + LittleEndian(quint16(AText.size())) + AText;
}

} // namespace

TEST_F(ObjectConvertConfigTest, TheStandardFileIsWrittenWithItsHeaderAndReadBackEqual) {
    auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
    EXPECT_EQ(Config->GetUserClassName(), QStringLiteral("Conversion settings"));
    EXPECT_EQ(Config->HelpClassID(), 7178);
    TQClass_ObjectConversion& Conversion = AddConversion(*Config, QStringLiteral("SEP1"), QStringLiteral("ABDBSEP1"));
    // These two options are set against their defaults, so that properties 2 and 7 of the options
    // node read 1 and 0 in the dump below. With defaults alone a value that was never stored would
    // look the same after loading.
    Conversion.ObjectConvertOptions()->SetMainRockCorrection(true);
    Conversion.ObjectConvertOptions()->SetSampling(false);
    Conversion.AddGeneralDataRules();
    // This dictionary and the empty transformer added after it give both collections an entry, so
    // the later comparison does not merely compare empty collections.
    auto* Rules = Conversion.SvzCodeTransformer()
                      ->SvzCodeTransformDictionaries()
                      ->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
    Rules->SetInputFieldName(QStringLiteral("CODE"));
    Conversion.DictTransformers()->AddClassToCollection<TQClass_DictCodeTransformer>();
    Config->SaveStandard();
    EXPECT_EQ(TQClass_ObjectConvertConfig::StandardFile(), Folder + QStringLiteral("ABDBSEP3.CNV"));

    QString Error;
    const QStringList Dump =
        ClassStreamDump(Folder + QStringLiteral("ABDBSEP3.CNV"), Error, QStringLiteral("--header"));
    ASSERT_FALSE(Dump.isEmpty()) << Error;
    // Two blanks of indentation stand for one level: configuration, collection, conversion, then
    // its six items, of which two are texts and four are child nodes. The list stops at the head
    // of the class 568 node; its contents are covered by the comparison after loading.
    const QStringList Head = {
        QStringLiteral("header old-id=0 id=\"Quarvo20-ObjectConversion\" version=2.2"),
        QStringLiteral("node ident=0 class=832 items=1"),
        QStringLiteral("  node ident=1 class=831 items=1"),
        QStringLiteral("    node ident=0 class=830 items=6"),
        QStringLiteral("      prop ident=1 code=2 value=\"SEP1\""),
        QStringLiteral("      prop ident=2 code=2 value=\"ABDBSEP1\""),
        QStringLiteral("      node ident=3 class=829 items=8"),
        QStringLiteral("        prop ident=1 code=3 value=0"),
        QStringLiteral("        prop ident=2 code=3 value=1"),
        QStringLiteral("        prop ident=3 code=3 value=1"),
        QStringLiteral("        prop ident=4 code=3 value=1"),
        QStringLiteral("        prop ident=5 code=2 value=\"\""),
        QStringLiteral("        prop ident=6 code=3 value=1"),
        QStringLiteral("        prop ident=7 code=3 value=0"),
        QStringLiteral("        prop ident=8 code=3 value=1"),
        QStringLiteral("      node ident=4 class=568 items=4"),
    };
    // Only as many lines as Head has are compared, so a difference further down in the file does
    // not show here.
    EXPECT_EQ(Dump.mid(0, Head.size()), Head);
    // The item counts are left open by ending the pattern after the class number; the blank there
    // keeps a longer number from matching.
    for (const char* Child : {"      node ident=5 class=828 ", "      node ident=6 class=841 "})
        EXPECT_EQ(Dump.filter(QLatin1String(Child)).size(), 1) << Child;

    auto Loaded = CreateRoot<TQClass_ObjectConvertConfig>();
    Loaded->LoadStandard();
    EXPECT_TRUE(Loaded->Compare_ClassIdenticalWith(Config.get()));
    // The 22 dictionaries come from AddGeneralDataRules and must have survived the way through the
    // file.
    EXPECT_EQ(Loaded->GetObjectConversion(QStringLiteral("ABDBSEP1"))
                  ->GenCodeTransformer()
                  ->DictCodeTransformDictionaries()
                  ->Count(),
              22);

    // An object created by its class number has to report the same number. The files store these
    // numbers, so renumbering one of the four classes would make existing files unreadable.
    for (quint16 Number = 829; Number <= 832; ++Number)
        EXPECT_EQ(CreateQuarvoClassByGUID(Number)->QuarvoClassRegGUID(), Number);
}

// One configuration goes through every failing load in turn. Its stored bytes and the global
// string mode are compared after each one, so a load that replaces part of the content before it
// fails is noticed.
TEST_F(ObjectConvertConfigTest, AFailedLoadKeepsTheConfigurationAndTheStringMode) {
    auto Saved = CreateRoot<TQClass_ObjectConvertConfig>();
    AddConversion(*Saved, QStringLiteral("saved"), QStringLiteral("A"));
    Saved->SaveStandard();
    const QByteArray Good = ReadFile(QStringLiteral("ABDBSEP3.CNV"));

    auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
    AddConversion(*Config, QStringLiteral("current"), QStringLiteral("B"));
    // The names "saved" and "current" differ, so anything taken over from the file would change
    // these bytes.
    const QByteArray Before = StoredBytes(*Config);
    QByteArray Newer = Good;
    // The version follows 2 + 2 bytes and the 25 characters of the identifier: offset 29 holds the
    // major number and offset 30 the minor one. Setting offset 30 to 3 turns 2.2 into 2.3. Writing
    // to the copy leaves Good as it is.
    Newer[2 + 2 + 25 + 1] = 3; // 2.3
    QByteArray Other = Good;
    // Offset 4 is the first character of the identifier; its length stays the same, so only the
    // name is wrong.
    Other[4] = 'X';
    // Expected is a part of the message. The case "older and cut" combines version 1.0 with a
    // broken end: an older file is read with single-byte texts, so the string mode has to return
    // to 3 even when reading breaks off. The explicit length 2 is needed there because the second
    // byte is zero and would otherwise end the literal.
    const struct {
        const char* What;
        QByteArray Bytes;
        const char* Expected;
    } Cases[] = {
        {"newer", Newer, "higher than 2.2"},
        {"other identifier", Other, "The object type is not Quarvo20-ObjectConversion."},
        {"cut", Good.left(Good.size() - 3), "internal error"},
        {"older and cut", Good.left(Good.size() - 3).replace(2 + 2 + 25, 2, QByteArray("\1\0", 2)), "internal error"},
    };
    for (const auto& Case : Cases) {
        WriteFile(QStringLiteral("ABDBSEP3.CNV"), Case.Bytes);
        const QString Text = ErrorText([&] { Config->LoadStandard(); });
        EXPECT_TRUE(Text.contains(QLatin1String(Case.Expected))) << Case.What << ": " << Text;
        EXPECT_EQ(StoredBytes(*Config), Before) << Case.What;
        EXPECT_EQ(StreamStringMode, 3) << Case.What;
    }
    // The last case left its damaged file in place; it has to go before the error for a missing
    // file can appear.
    QFile::remove(Folder + QStringLiteral("ABDBSEP3.CNV"));
    const QString Missing = ErrorText([&] { Config->LoadStandard(); });
    EXPECT_TRUE(Missing.contains(
        QStringLiteral("The file %1 could not be opened.").arg(Folder + QStringLiteral("ABDBSEP3.CNV"))))
        << Missing;
    EXPECT_EQ(StoredBytes(*Config), Before);
}

TEST_F(ObjectConvertConfigTest, AnOlderFileHoldsSingleByteTextsAndIsFoundWithoutRegardToCase) {
    // The counts nest: the configuration holds one collection, that holds one conversion, and the
    // conversion holds two items, its name and its object types. The four children of the current
    // form are absent on purpose.
    const QByteArray Bytes = ClassFileHeader("Quarvo20-ObjectConversion", 1, 0) + Node(0, 832, 1) + Node(1, 831, 1) +
                             Node(0, 830, 2) + SingleByteString(1, "SEP1 nach SEP3") +
                             SingleByteString(2, "ABDBSEP1\r\nABDBSEP2");
    // The lower-case name differs from the "ABDBSEP3.CNV" that StandardFile() gives in an empty
    // folder.
    WriteFile(QStringLiteral("abdbsep3.cnv"), Bytes);
    auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
    Config->LoadStandard();
    EXPECT_EQ(StreamStringMode, 3);
    ASSERT_EQ(Config->ObjectConversions()->Count(), 1);
    const TQClass_ObjectConversion& Conversion = *Config->ObjectConversions()->Conversion(0);
    EXPECT_EQ(Conversion.GetUserClassName(), QStringLiteral("SEP1 nach SEP3"));
    // The second type stands behind a CR LF, so this also shows that the stored line break
    // separates the types.
    EXPECT_EQ(Config->GetObjectConversion(QStringLiteral("ABDBSEP2")), &Conversion);
    EXPECT_TRUE(Conversion.ObjectConvertOptions()->ExtractErrata()) << "missing children take their defaults";

    // saved again, it is a file of the current version with UTF-16 texts, under the spelling found
    Config->SaveStandard();
    // Offsets 29 and 30 again hold the version, now 2.2 instead of the 1.0 written above.
    EXPECT_EQ(ReadFile(QStringLiteral("abdbsep3.cnv")).mid(2 + 2 + 25, 2), QByteArray("\2\2", 2));
    // Where the file system distinguishes case, this shows that saving did not put a second file
    // beside the one found.
    EXPECT_FALSE(QFile::exists(Folder + QStringLiteral("ABDBSEP3.CNV")));
    auto Again = CreateRoot<TQClass_ObjectConvertConfig>();
    Again->LoadStandard();
    EXPECT_EQ(Again->ObjectConversions()->Conversion(0)->Name(), QStringLiteral("SEP1 nach SEP3"));
}

// The three parts build on each other through the folder: it starts empty, then gains the
// field-transformer file, then the standard file as well. Their order must stay, since each
// earlier part relies on the later files not being there.
TEST_F(ObjectConvertConfigTest, InitializeLoadsTheStandardFileOrStartsOneConversion) {
    // neither file: one empty conversion with the default options
    auto Empty = CreateRoot<TQClass_ObjectConvertConfig>();
    Empty->Initialize();
    ASSERT_EQ(Empty->ObjectConversions()->Count(), 1);
    const TQClass_ObjectConversion& First = *Empty->ObjectConversions()->Conversion(0);
    EXPECT_EQ(First.Name(), QString());
    EXPECT_EQ(First.ObjectTypes(), QString());
    const TQClass_ObjectConvertOptions& Options = *First.ObjectConvertOptions();
    // The values are compared as one list; its order is that of the getters, so the first two,
    // incomplete texts and main rock correction, are the ones that start switched off.
    EXPECT_EQ(QList<bool>({Options.HandleIncompleteTexts(), Options.MainRockCorrection(), Options.ExtractErrata(),
                           Options.ExtractSublayers(), Options.Casing(), Options.Sampling(), Options.DataSequences()}),
              QList<bool>({false, false, true, true, true, true, true}));
    EXPECT_EQ(Options.ReportPath(), QString());
    // No general-data rules are added without the field-transformer file; compare the 22 below.
    EXPECT_EQ(First.GenCodeTransformer()->DictCodeTransformDictionaries()->Count(), 0);
    EXPECT_EQ(First.SvzCodeTransformer()->SvzCodeTransformDictionaries()->Count(), 0);
    EXPECT_EQ(First.DictTransformers()->Count(), 0);

    // with the field-transformer file: its dictionaries, then the general-data rules
    auto Source = CreateRoot<TQClass_DictCodeTransformer>();
    auto* Dict = Source->DictCodeTransformDictionaries()->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    Dict->SetInputFieldName(QStringLiteral("UPPER"));
    Dict->SetOutputFieldName(QStringLiteral("LOWER"));
    Dict->SetInputTableName(QStringLiteral("S3PETRO"));
    Dict->AddSimpleTransformItem(QStringLiteral("MS"), QStringLiteral("ms"));
    Source->SaveQuarvoClassToFile(Folder + QStringLiteral("svz-sep1-sep3.TRL"));
    auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
    Config->Initialize();
    ASSERT_EQ(Config->ObjectConversions()->Count(), 1);
    const TQClass_ObjectConversion& Filled = *Config->ObjectConversions()->Conversion(0);
    // The file was saved from a plain code transformer, yet its dictionary has to turn up in the
    // SVZ transformer, found by input field, output field and table.
    EXPECT_NE(Filled.SvzCodeTransformer()->GetDictionary(QStringLiteral("UPPER"), QStringLiteral("LOWER"),
                                                         QStringLiteral("S3PETRO")),
              nullptr);
    const TQClass_DictCodeTransformDictionaries& General =
        *Filled.GenCodeTransformer()->DictCodeTransformDictionaries();
    ASSERT_EQ(General.Count(), 22);
    QStringList Fields;
    for (int i = 0; i < General.Count(); ++i) {
        EXPECT_EQ(General.Dictionary(i)->InputTableName(), QStringLiteral("S3STAMM"));
        Fields << General.Dictionary(i)->InputFieldName() + QLatin1Char('>') + General.Dictionary(i)->OutputFieldName();
    }
    // The order of the rules is part of the expectation: the first, the tenth and the last entry
    // are checked by position, and the checks further down use positions 9, 18, 19 and 20.
    EXPECT_EQ(Fields.first(), QStringLiteral("BRGTYP>ARFACH"));
    EXPECT_EQ(Fields.at(9), QStringLiteral("BOHRVERF>BVER"));
    EXPECT_EQ(Fields.last(), QStringLiteral("TK25>TK25"));
    // "U" and "un" are listed as input codes, "UN" is not. Codes are matched with regard to case,
    // and ConvertCode gives an empty text for an unlisted one rather than the default "UN".
    const TQClass_DictCodeTransformDictionary& Method = *General.Dictionary(9);
    EXPECT_EQ(Method.DefaultValue(), QStringLiteral("UN"));
    EXPECT_EQ(Method.ConvertCode(QStringLiteral("U")), QStringLiteral("UN"));
    EXPECT_EQ(Method.ConvertCode(QStringLiteral("un")), QStringLiteral("UN"));
    EXPECT_EQ(Method.ConvertCode(QStringLiteral("UN")), QString()) << "codes as they stand";
    EXPECT_EQ(General.Dictionary(18)->DictCodeTransformItems()->Count(), 13);
    EXPECT_EQ(General.Dictionary(19)->DefaultValue(), QStringLiteral("AA"));
    EXPECT_EQ(General.Dictionary(20)->ConvertCode(QStringLiteral("3")), QStringLiteral("N"));

    // with the standard file: its content
    Config->ObjectConversions()->Conversion(0)->SetName(QStringLiteral("stored"));
    Config->SaveStandard();
    // The field-transformer file still lies in the folder, so finding the name "stored" also shows
    // that the standard file takes precedence over it.
    auto Stored = CreateRoot<TQClass_ObjectConvertConfig>();
    Stored->Initialize();
    ASSERT_EQ(Stored->ObjectConversions()->Count(), 1);
    EXPECT_EQ(Stored->ObjectConversions()->Conversion(0)->Name(), QStringLiteral("stored"));
}

// Both conversions list ABDBSEP3, so the order in the collection decides. The lists use LF in one
// and CR LF in the other; both must separate types.
TEST_F(ObjectConvertConfigTest, TheFirstConversionThatListsATypeServesIt) {
    auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
    TQClass_ObjectConversion& First = AddConversion(*Config, QStringLiteral("first"), QStringLiteral("X\nABDBSEP3"));
    TQClass_ObjectConversion& Second =
        AddConversion(*Config, QStringLiteral("second"), QStringLiteral("ABDBSEP3\r\nABDBSEP4"));
    // A type is matched as a whole line without regard to case: "abdbsep3" finds the first
    // conversion, while "ABDBSEP3 " with its trailing blank and the mere beginning "ABDB" find
    // none. An empty type finds none either.
    const struct {
        const char* Type;
        TQClass_ObjectConversion* Expected;
    } Cases[] = {{"ABDBSEP3", &First},   {"abdbsep3", &First}, {"ABDBSEP4", &Second},
                 {"ABDBSEP3 ", nullptr}, {"ABDB", nullptr},    {"", nullptr}};
    for (const auto& Case : Cases)
        EXPECT_EQ(Config->GetObjectConversion(QLatin1String(Case.Type)), Case.Expected) << Case.Type;
}

TEST_F(ObjectConvertConfigTest, TheTreeShowsTheChildrenOfAConversionByTheConversionType) {
    auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
    AddConversion(*Config, QStringLiteral("SEP1"), QString());
    EXPECT_EQ(Config->ConversionType(), TObjConvType::cotSep3);
    // Two of the captions, 3997 and 6094, appear for both types. Text 6611 belongs to cotSep3 only
    // and 6111 to cotOther only, so a type that is ignored would show in either case.
    const struct {
        TObjConvType Type;
        QStringList Children;
    } Cases[] = {{TObjConvType::cotSep3, {GetText(6611), GetText(3997), GetText(6094)}},
                 {TObjConvType::cotOther, {GetText(3997), GetText(6094), GetText(6111)}}};
    for (const auto& Case : Cases) {
        Config->SetConversionType(Case.Type);
        // A new tree per case keeps the nodes of the previous type out of the count of top-level
        // nodes.
        TQuarvoTreeView Tree;
        Config->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
        ASSERT_EQ(Tree.TopLevelCount(), 1);
        const TQuarvoTreeNode& Root = *Tree.TopLevelNode(0);
        EXPECT_EQ(Root.Texts(0), GetText(6093));
        // The levels are checked from the top down with ASSERT, because each following line
        // reaches into Items(0) of the level before.
        ASSERT_EQ(ChildCaptions(Root), QStringList({GetText(6087)}));
        ASSERT_EQ(ChildCaptions(*Root.Items(0)), QStringList({QStringLiteral("SEP1")}));
        EXPECT_EQ(ChildCaptions(*Root.Items(0)->Items(0)), Case.Children);
    }
    // a conversion outside a configuration shows none
    auto Alone = CreateRoot<TQClass_ObjectConversion>();
    // The conversion type is a setting of the configuration, which this conversion does not have.
    // It still gets its own top-level node, just without children.
    TQuarvoTreeView Tree;
    Alone->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
    ASSERT_EQ(Tree.TopLevelCount(), 1);
    EXPECT_EQ(ChildCaptions(*Tree.TopLevelNode(0)), QStringList());
}
