// The dictionary file: "TSTDIC" written to a temporary system library, read back through the registration, written
// again; the binary header, the class-XML form read by an independent XML reader, and the refused headers.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/DictionaryTestSupport.h"
#include "platform/StringList.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A file that cannot be opened reads as an empty array, so two reads can compare equal without any
// file behind them. The tests that compare two reads therefore also check how the content begins.
QByteArray ReadAll(const QString& AFile) {
    QFile file(AFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An empty system library folder with a global registration.
class DictionaryFileTest : public EmptyDictionaryLibraryTest {
protected:
    // The dictionary written as the editor writes it, and its registration item with the same name and options.
    void WriteTestDictionary(TQClass_Dictionary& ADictionary) {
        // The registration item takes name, delimiters, options and default standard from the
        // dictionary's own description, so that the item and the file agree. LoadStreamDictionary
        // later gets only the descriptor and has to find the rest through this item.
        const TQClass_DictionaryDescription& description = *ADictionary.Description();
        Registration->AddRegistrationItem(description.Descriptor(), description.DisplayName(), description.Delimiters(),
                                          description.Options(), description.DefaultStandard(), QString());
        // This comes before either save. It sets the stored long texts back to the language of
        // their standard; without it the file would carry whatever text was written last in the
        // interface language.
        ADictionary.LocalizeToStream();
        // The description alone chooses the form of the file. The tests reach the class-XML branch
        // by building the dictionary with option bit 11; with the default options the binary form
        // is written.
        if (description.ClassXMLFormat())
            ADictionary.SaveToClassXMLFile(File());
        else
            ADictionary.SaveQuarvoClassToFile(File());
    }

    // Folder is joined without a separator, so it has to end with one. The tests here all use this
    // one file name, and a later write replaces an earlier one.
    QString File() const { return Folder + QStringLiteral("TSTDIC.QSD"); }
};

TEST_F(DictionaryFileTest, TheTestDictionaryReloadsIdenticalAndSavesTheSameBytes) {
    auto original = MakeTestDictionary();
    WriteTestDictionary(*original);
    // The expected header has 21 bytes: two for the class number (01 08 is 0x0801, or 2049, low
    // byte first), two for the length 15, the 15 characters of the identifier and two for the
    // version. The size is passed explicitly because the literal holds a zero byte, at which the
    // array would otherwise end.
    const QByteArray first = ReadAll(File());
    // old class number 2049, the identifier with its length, version 2.2
    EXPECT_TRUE(first.startsWith(QByteArray("\x01\x08\x0F\x00Quarvo20-DICSTM\x02\x02", 21))) << first.left(24).toHex().toStdString();

    TQClass_Dictionary* loaded = Registration->LoadStreamDictionary(QStringLiteral("TSTDIC"));
    ASSERT_NE(loaded, nullptr);
    // The comparison covers the stored content. The checks after it look at values that are worked
    // out from that content, which a plain comparison could leave unnoticed.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(original.get()));
    // what loading prepares
    EXPECT_EQ(loaded->Codes()->Code(0)->Code(), QStringLiteral("G"));
    EXPECT_EQ(loaded->Codes()->Languages, QVector<quint16>({1, 5}));
    EXPECT_EQ(loaded->Dic_MinZahl(), 1);
    EXPECT_EQ(loaded->Dic_MaxZahl(), 3);
    EXPECT_EQ(loaded->Description()->Dic_CutDef, QChar(u','));
    EXPECT_EQ(loaded->SEARCH_CodeStringByDefaultLong(QStringLiteral("Schluff")), QStringLiteral("U"));
    // The number 3 is the upper end of the range 1 to 3 checked above, so this also covers the
    // last number that has a translation.
    EXPECT_EQ(loaded->PARAMS_GetNumberTranslation(3, 0, TDictCodeTranslateNumberType::dctnu_Anteil1),
              QStringLiteral("stark"));
    // Standard 0 asks for the definition of the default standard. The pointer is tested with
    // ASSERT because the lines below dereference it.
    TQClass_DictionaryCodeDef* gravel = loaded->SEARCH_CodeDef(QStringLiteral("G"), 0);
    ASSERT_NE(gravel, nullptr);
    EXPECT_EQ(gravel->Sign()->DrawSign().MainSignC, 2);
    EXPECT_EQ(gravel->Sign()->BarWide(), 60);
    EXPECT_EQ(gravel->Grammar()->GrammarType(), TCWB_GrammatikType::gcgrat_man);

    // Saving into the same folder overwrites the file that was just loaded. Equal bytes then show
    // that reading and writing again neither loses nor reorders anything, which the object
    // comparison alone would not prove.
    Registration->SaveDictionary(QStringLiteral("TSTDIC"), Folder);
    EXPECT_EQ(ReadAll(File()), first);
}

TEST_F(DictionaryFileTest, AClassXMLDictionaryIsWellFormedAndReloadsIdentical) {
    // Bit 11 is the class-XML option. WriteTestDictionary reads it from the description and also
    // hands it to the registration item.
    auto original = MakeTestDictionary(1u << 11);
    WriteTestDictionary(*original);
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A missing xmllint fails the test instead of skipping it, so a machine without the tool
    // cannot pass by accident.
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils) is needed to read the file independently";
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), File()});
    // The wait also returns false when the program could not be started or needs more than 30
    // seconds. The exit code says something only after a finished run, hence ASSERT.
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    EXPECT_TRUE(ReadAll(File()).startsWith("<?xml"));

    // The call is the same as for the binary file; the caller does not say which form the file
    // has.
    TQClass_Dictionary* loaded = Registration->LoadStreamDictionary(QStringLiteral("TSTDIC"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(original.get()));
    // These bytes are read after loading and before saving, so they are still the ones that
    // SaveToClassXMLFile wrote.
    const QByteArray first = ReadAll(File());
    Registration->SaveDictionary(QStringLiteral("TSTDIC"), Folder);
    EXPECT_EQ(ReadAll(File()), first);
}

TEST_F(DictionaryFileTest, BadHeadersRaiseTheirTextsAndTheRegistrationKeepsNothing) {
    // The length 4 is needed: the fourth byte is zero, and without a length the array would stop
    // after three bytes and shift everything behind it.
    const QByteArray body = QByteArray("\x01\x08\x0F\x00", 4);
    struct Case {
        const char* Name;
        QByteArray Bytes;
        int Text;
    };
    // The accepted version is 2.2. Version 2.3 fails on the minor number and 3.0 on the major
    // number, both with text 1627. The short case announces 15 characters but only 6 follow, and
    // it gives the same text 1633 as a wrong identifier. The last case needs its length 17, 15
    // characters and two version bytes, because it ends in a zero byte.
    for (const Case& c : {Case{"other identifier", body + QByteArray("Quarvo20-DICSTX\x02\x02"), 1633},
                          Case{"too short", QByteArray("\x01\x08\x0F\x00Quarvo", 10), 1633},
                          Case{"newer minor", body + QByteArray("Quarvo20-DICSTM\x02\x03"), 1627},
                          Case{"newer major", body + QByteArray("Quarvo20-DICSTM\x03\x00", 17), 1627}}) {
        // A new dictionary for each case keeps anything a refused load may have left behind out of
        // the next one.
        auto dictionary = CreateRoot<TQClass_Dictionary>();
        TQuarvoStream stream(c.Bytes);
        try {
            dictionary->LoadQuarvoClassFromStream(stream);
            // The next line is reached only when nothing was thrown. ADD_FAILURE records that and
            // lets the remaining cases run.
            ADD_FAILURE() << c.Name;
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.QDError(), c.Text) << c.Name;
            // The two texts take different arguments: 1633 names the expected identifier, 1627 the
            // supported version 2 and 2. The message is searched and not compared, so it may say
            // more than this text.
            const QString expected = c.Text == 1633 ? GetTextFmt(1633, {QStringLiteral("Quarvo20-DICSTM")})
                                                    : GetTextFmt(1627, {2, 2});
            EXPECT_TRUE(E.Message.contains(expected)) << c.Name << ": " << E.Message.toStdString();
        }

        // The same bytes now take the second route, as a file read through the registration.
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Bytes);
        // Closing writes out the buffered bytes; without it the load could meet an empty or
        // partial file.
        file.close();
        try {
            Registration->LoadStreamDictionary(QStringLiteral("TSTDIC"));
            ADD_FAILURE() << c.Name;
        } catch (const EQuarvoError& E) {
            // On this route the text with the dictionary's name is looked for in the error list of
            // the exception, not in its message.
            EXPECT_TRUE(E.Errors().Text().contains(GetTextFmt(1745, {QStringLiteral("TSTDIC")}))) << c.Name;
        }
        // A failed load must leave no half-read dictionary that a later lookup by descriptor would
        // find.
        EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("TSTDIC")), nullptr) << c.Name;
    }
}

TEST_F(DictionaryFileTest, ATextThatClassXMLCannotCarryRefusesTheBinaryFile) {
    // XML 1.0 allows tab, line feed and carriage return but no other character below U+0020, no
    // single surrogate and no U+FFFE. U+1F600 takes two UTF-16 units that form a valid pair, so a
    // check that looks at one unit at a time would wrongly refuse the last case.
    const struct {
        const char* Name;
        QString Text;
        bool Refused;
    } cases[] = {
        {"control character", QStringLiteral("Test\u0001"), true},
        {"unpaired surrogate", QStringLiteral("Test") + QChar(0xD800), true},
        {"not a character", QStringLiteral("Test\uFFFE"), true},
        {"tab, line ends and a surrogate pair", QStringLiteral("Test\t\r\n\U0001F600"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto original = MakeTestDictionary();
        original->Description()->SetDisplayName(c.Text);
        // Writing succeeds for the refused texts too. The check happens on loading, so the file
        // exists in all four cases.
        WriteTestDictionary(*original);
        // each case with a registration item of its own name
        const auto forget = qScopeGuard(
            [this] { Registration->RemoveRegistrationItemByDescriptor(QStringLiteral("TSTDIC")); });
        // The guard above also runs on the continue below and when an ASSERT leaves the test, so
        // the next case starts without an item named TSTDIC.
        if (!c.Refused) {
            TQClass_Dictionary* loaded = Registration->LoadStreamDictionary(QStringLiteral("TSTDIC"));
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(loaded->Description()->DisplayName(), c.Text);
            // An accepted text must really be one that the class-XML writer can take; this ties
            // the check on loading to the writer.
            EXPECT_NO_THROW(loaded->SaveToClassXMLString());
            continue;
        }
        try {
            Registration->LoadStreamDictionary(QStringLiteral("TSTDIC"));
            ADD_FAILURE() << "loaded";
        } catch (const EQuarvoError& E) {
            EXPECT_TRUE(E.Errors().Text().contains(GetText(1631))) << E.Errors().Text().toStdString();
        }
        EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("TSTDIC")), nullptr);
    }
}

TEST_F(DictionaryFileTest, LoadedDictionariesAnswerTheFieldsAndTheMeasurementEditor) {
    TStringList items;
    // The columns are code, long text and norm text, separated by tabs. P3 has an empty norm text,
    // which matters for the uniqueness checks below.
    for (const char* line : {"P1\tPoint one\tN1", "P2\tThe second point\tN2", "P3\tThird\t"}) items.Add(QLatin1String(line));
    TQClass_Dictionary* points = Registration->CreateInMemDic(QStringLiteral("%IMDPOINTS"), QStringLiteral("Points"), 5, items);
    QString name;
    int longest = -1;
    bool uniqueDin = false;
    EXPECT_FALSE(Registration->DICT_GetIdentityColumnFacts(QStringLiteral("NONE"), name, longest, uniqueDin));
    // The descriptor is found without regard to case. The call before it shows that an unknown
    // name answers false.
    ASSERT_TRUE(Registration->DICT_GetIdentityColumnFacts(QStringLiteral("%imdpoints"), name, longest, uniqueDin));
    EXPECT_EQ(name, QStringLiteral("Points"));
    // The longest text is "The second point" with 16 characters; "Point one" has 9 and "Third" has
    // 5.
    EXPECT_EQ(longest, 16);
    // N1 and N2 differ, and the missing norm text of P3 does not spoil the uniqueness.
    EXPECT_TRUE(uniqueDin);
    // P3 now repeats the N1 of P1. The next call sees the change, so the answer follows the
    // current codes.
    points->Codes()->Code(2)->SetDefaultNormText(QStringLiteral("N1"));
    Registration->DICT_GetIdentityColumnFacts(QStringLiteral("%IMDPOINTS"), name, longest, uniqueDin);
    EXPECT_FALSE(uniqueDin);
    for (int i = 0; i < 3; ++i) points->Codes()->Code(i)->SetDefaultNormText(QString());
    Registration->DICT_GetIdentityColumnFacts(QStringLiteral("%IMDPOINTS"), name, longest, uniqueDin);
    EXPECT_FALSE(uniqueDin);   // no norm texts at all

    // a field whose loaded dictionary writes DB codes
    auto fields = CreateRoot<TQClass_FieldDefs>();
    fields->AddField(QStringLiteral("PLAIN"), QStringLiteral("C"), 10, 0);
    fields->AddField(QStringLiteral("CODED"), QStringLiteral("C"), 10, 0)->SetField_Dic(QStringLiteral("%IMDPOINTS"));
    EXPECT_FALSE(fields->HasRecodeDictionaries());
    // The option is changed on the loaded dictionary while the field stays as it is. The field
    // definitions look the dictionary up when asked and keep no copy of its options.
    points->Description()->SetOptions(1u << 7);
    EXPECT_TRUE(fields->HasRecodeDictionaries());
    // The field still names the dictionary, but one that is not loaded does not count. The pointer
    // points is not used after this call.
    Registration->UnLoadDictionary(QStringLiteral("%IMDPOINTS"));
    EXPECT_FALSE(fields->HasRecodeDictionaries());
}

TEST_F(DictionaryFileTest, FieldsOfALoadedDictionaryAnswerTreeConditionsCodeTypesAndSampleTypes) {
    auto original = MakeTestDictionary();
    // "fs4" below the code node "S"; "T" a sample type 3 numbered with sub-numbers
    original->TREE_GetTreeNodeByCode(QStringLiteral("S"))->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("fs4"));
    // T now has type 3 besides the type 1 that the test dictionary gives it.
    original->Codes()->FindCode(QStringLiteral("T"), false)->CodeTypes()->Types()->AddID(3);
    auto* sample = original->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
    sample->SetTypeID(3);
    sample->SetTypeName(QStringLiteral("Sample"));
    sample->TypeTypes()->Types()->AddID(99);
    WriteTestDictionary(*original);
    ASSERT_NE(Registration->LoadStreamDictionary(QStringLiteral("TSTDIC")), nullptr);

    auto table = MakeTable({{"NAME", "C", 20, 0}, {"SOIL", "C", 10, 0}});
    // The field names its dictionary in lower case, which still leads to TSTDIC.
    table->TableStructure()->GetFieldDefs()->FieldDef(1)->SetField_Dic(QStringLiteral("tstdic"));
    TQClass_Record* record = table->AppendRecord();
    // The helper reads the value the record holds at the time of the call, so the answers below
    // depend on the SetValue before them.
    const auto holds = [&](const char* ACondition) {
        return RecordMatchesCondition(QLatin1String(ACondition), record, table->TableStructure()->GetFieldDefs());
    };
    // The node named in the condition counts as part of its own tree, and so does the code below
    // it.
    for (const char* value : {"S", "fs4"}) {
        record->SetValue(1, QLatin1String(value));
        EXPECT_TRUE(holds("$SOIL$ INTREE ('S')")) << value;
        EXPECT_FALSE(holds("$SOIL$ NOT INTREE ('S')")) << value;
    }
    record->SetValue(1, QStringLiteral("G"));
    // A code that is not in the tree matches nothing and raises no error.
    EXPECT_FALSE(holds("$SOIL$ INTREE ('S', 'nocode')"));
    EXPECT_TRUE(holds("$SOIL$ NOT INTREE ('S')"));
    EXPECT_TRUE(holds("$SOIL$ INTREE ('U', 'G')"));

    EXPECT_TRUE(record->GetValueHasCodeType(QStringLiteral("SOIL"), 1));
    EXPECT_FALSE(record->GetValueHasCodeType(QStringLiteral("SOIL"), 2));   // an attribute type, not a type
    EXPECT_FALSE(record->GetValueHasCodeType(QStringLiteral("NAME"), 1));   // no dictionary
    record->SetValue(1, QStringLiteral("g"));
    EXPECT_FALSE(record->GetValueHasCodeType(QStringLiteral("SOIL"), 1));   // codes keep their case

    bool sub = false;
    EXPECT_EQ(Registration->TYPES_GetSampleTypeNumber(QStringLiteral("TSTDIC"), QStringLiteral("T"), sub), 1);
    EXPECT_FALSE(sub);   // "T" has the types 1 and 3; type 1 brings no 99
    // This is a reference into the loaded dictionary, so the changes below take effect for the
    // next query without another load.
    TQClass_IDList& types = *Registration->GetDictionaryByDescriptor(QStringLiteral("TSTDIC"))
                                 ->Codes()->FindCode(QStringLiteral("T"), false)->CodeTypes()->Types();
    types.Clear();
    types.AddID(3);
    EXPECT_EQ(Registration->TYPES_GetSampleTypeNumber(QStringLiteral("TSTDIC"), QStringLiteral("T"), sub), 3);
    // Type 3 is the only one left, and its parameter lists 99, which is what turns on the
    // sub-numbers.
    EXPECT_TRUE(sub);
    // An unknown code and an unknown dictionary both answer 0. The flag is not checked for them.
    EXPECT_EQ(Registration->TYPES_GetSampleTypeNumber(QStringLiteral("TSTDIC"), QStringLiteral("X"), sub), 0);
    EXPECT_EQ(Registration->TYPES_GetSampleTypeNumber(QStringLiteral("NONE"), QStringLiteral("T"), sub), 0);
}

} // namespace
