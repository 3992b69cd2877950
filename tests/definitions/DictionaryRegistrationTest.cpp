// The dictionary registration, its cache of loaded dictionaries and the default library's dictionaries.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QFileInfo>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The last line of an error (the newest context).
QString LastLine(const EQuarvoError& E) {
    // The index is Count() - 1, so the error must carry at least one line; an empty list would be
    // asked for index -1.
    return E.Errors().Strings(E.Errors().Count() - 1);
}

// An empty system library folder with a global registration.
class DictionaryRegistrationTest : public EmptyDictionaryLibraryTest {
protected:
    // A dictionary file of the descriptor with the codes (code, long text), written in binary or as class XML.
    void WriteDictionary(const QString& AFileDescriptor, const QList<std::pair<QString, QString>>& ACodes,
                         bool AClassXML = false) {
        // The dictionary is a root of its own that dies with this method and never enters the
        // registration, so a test that loads the descriptor afterwards has to read the file.
        auto dictionary = CreateRoot<TQClass_Dictionary>();
        dictionary->Description()->SetDescriptor(AFileDescriptor);
        dictionary->Description()->SetDefaultStandard(5);
        for (const auto& [code, longText] : ACodes) dictionary->Codes()->CODE_Add(code, longText, QString());
        // This runs after the last CODE_Add and before the save, so it sees the complete set of
        // codes.
        dictionary->REFRESH_CodesRuntimes();
        // The file name is the descriptor in the given spelling plus .QSD. Folder is joined
        // without a separator, so it has to end with one.
        const QString file = Folder + AFileDescriptor + QStringLiteral(".QSD");
        if (AClassXML)
            dictionary->SaveToClassXMLFile(file);
        else
            dictionary->SaveQuarvoClassToFile(file);
    }
};

// The test asks for one descriptor in several spellings. It removes the file after the first load,
// so any later answer has to come from the cache.
TEST_F(DictionaryRegistrationTest, AFileIsReadOnceWhateverTheCaseOfItsDescriptor) {
    WriteDictionary(QStringLiteral("ABC"), {{QStringLiteral("b"), QStringLiteral("Beta")}, {QStringLiteral("a"), QStringLiteral("Alpha")}});
    // Bits 4 and 9 give the options 16 + 512 = 528. The loaded dictionary is expected to show 16,
    // so bit 9 stays with the registration item.
    Registration->AddRegistrationItem(QStringLiteral("ABC"), QStringLiteral("Letters"), QStringLiteral(","),
                                      (1u << 4) | (1u << 9), 5, QString());
    // The file is called ABC.QSD and the item ABC, while the request is in lower case; the load
    // has to bridge that difference on a case-sensitive file system too.
    TQClass_Dictionary* first = Registration->LoadStreamDictionary(QStringLiteral("abc"));
    ASSERT_NE(first, nullptr);
    // With the file gone, a second read would raise an error instead of returning the same
    // pointer.
    QFile::remove(Folder + QStringLiteral("ABC.QSD"));
    EXPECT_EQ(Registration->LoadStreamDictionary(QStringLiteral("ABC")), first);
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("Abc")), first);
    // the asked descriptor, the item's name and its system options (bit 4, not bit 9); the codes sorted
    EXPECT_EQ(first->Description()->Descriptor(), QStringLiteral("abc"));
    // WriteDictionary sets no display name, so this text can only come from the registration item.
    EXPECT_EQ(first->Description()->DisplayName(), QStringLiteral("Letters"));
    EXPECT_EQ(first->Description()->Options(), 1u << 4);
    EXPECT_EQ(first->Codes()->Code(0)->Code(), QStringLiteral("a"));
    EXPECT_EQ(first->Codes()->Code(0)->DefaultLong(), QStringLiteral("Alpha"));
    EXPECT_TRUE(Registration->CanUseDictionary(QStringLiteral("ABC")));
    // GetDictionaryByDescriptor looks in the cache and does not load: after the unload it gives
    // nullptr, where LoadStreamDictionary would raise for the missing file. The pointer in first
    // is not used from here on.
    Registration->UnLoadDictionary(QStringLiteral("aBc"));
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("ABC")), nullptr);
}

// These descriptors give nullptr quietly. That differs from a well-formed descriptor whose file is
// missing, which raises an error (see the next test).
TEST_F(DictionaryRegistrationTest, DescriptorsThatNameNoFileGiveNone) {
    TQClass_DictionaryRegistrationItem* database = Registration->AddRegistrationItem(
        QStringLiteral("DBDIC"), QStringLiteral("Table"), QString(), 0, 5, QString());
    // The flag is what makes DBDIC give nullptr. As an ordinary item it would be looked up as
    // DBDIC.QSD, and the missing file would raise.
    database->SetIsDatabaseDictionary(true);
    // The cases are a leading dollar sign, an empty and a blank descriptor, a database dictionary,
    // and three names with path separators, which could otherwise reach outside the folder or into
    // a subfolder.
    for (const char* descriptor : {"$X", "", "   ", "DBDIC", "../ABC", "A/B", "A\\B"})
        EXPECT_EQ(Registration->LoadStreamDictionary(QLatin1String(descriptor)), nullptr) << descriptor;
    // A refused descriptor must not leave a new file behind either.
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files).size(), 0);
}

TEST_F(DictionaryRegistrationTest, AMissingOrBrokenFileRaisesAndLeavesTheCacheEmpty) {
    // The first pass uses a null QByteArray and writes no file, so it tests the missing file. The
    // second pass writes text that is no dictionary. Both must end in the same error.
    for (const QByteArray& content : {QByteArray(), QByteArray("not a dictionary")}) {
        // The test is isNull and not isEmpty, because null stands here for "no file at all", while
        // an empty array with content set would still create one.
        if (!content.isNull()) {
            QFile file(Folder + QStringLiteral("ABC.QSD"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The QFile goes out of scope at the end of this block, which flushes and closes it
            // before the load reads the file.
            file.write(content);
        }
        try {
            Registration->LoadStreamDictionary(QStringLiteral("ABC"));
            // This line is reached only when the load returns normally; without it a load that
            // raises nothing would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& E) {
            // Only the newest context line is compared, so the lines below it may differ between
            // the missing and the broken file.
            EXPECT_EQ(LastLine(E), GetTextFmt(1745, {QStringLiteral("ABC")}));
        }
        // The failed load must not leave a half-read dictionary in the cache, or the next request
        // would return it as if it were complete.
        EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("ABC")), nullptr);
    }
}

// Option bit 11 on the item goes with class XML, but the file on disk is binary. The load has to
// fall back to the binary reader, and the next save brings the file into the registered format.
TEST_F(DictionaryRegistrationTest, AClassXMLDictionaryThatDoesNotParseIsReadAsBinaryFile) {
    Registration->AddRegistrationItem(QStringLiteral("XD"), QStringLiteral("XML"), QString(), 1u << 11, 5, QString());
    // The last argument is left at its default of false, so this writes the binary form that
    // contradicts the item's option.
    WriteDictionary(QStringLiteral("XD"), {{QStringLiteral("x"), QStringLiteral("Ex")}});
    TQClass_Dictionary* binary = Registration->LoadStreamDictionary(QStringLiteral("XD"));
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(binary->Codes()->Count(), 1);
    // The format flag follows the registration and not the file just read. That is why the
    // SaveDictionary call below writes XML.
    EXPECT_TRUE(binary->Description()->ClassXMLFormat());

    // saved in its format, class XML, and read back
    Registration->SaveDictionary(QStringLiteral("XD"), Folder);
    // Without the unload, the next LoadStreamDictionary would return the cached object and the XML
    // file would never be read.
    Registration->UnLoadDictionary(QStringLiteral("XD"));
    QFile file(Folder + QStringLiteral("XD.QSD"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("<?xml"));
    // The fatal assertion stops the test here on nullptr, since the next statement dereferences
    // the cached dictionary.
    ASSERT_NE(Registration->LoadStreamDictionary(QStringLiteral("XD")), nullptr);
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("XD"))->Codes()->Code(0)->DefaultLong(),
              QStringLiteral("Ex"));
}

// Each line holds a code, a long text and an optional norm text, separated by tabs. Lines that
// give no usable new code are dropped without an error.
TEST_F(DictionaryRegistrationTest, InMemoryDictionariesMarkRepeatedLongTexts) {
    TStringList items;
    // Of the five lines two survive. "a" keeps Sand, and the later "a" with Clay is a duplicate
    // code. "c" has no long text, and the last line has no code.
    items.Add(QStringLiteral("a\tSand"));
    items.Add(QStringLiteral("b\tSand\tS"));
    items.Add(QStringLiteral("a\tClay"));
    items.Add(QStringLiteral("c"));
    items.Add(QStringLiteral("\tGravel"));
    TQClass_Dictionary* dictionary =
        Registration->CreateInMemDic(QStringLiteral("%IMDTEST"), QStringLiteral("Test"), 5, items);
    ASSERT_EQ(dictionary->Codes()->Count(), 2);
    EXPECT_EQ(dictionary->Codes()->FindCode(QStringLiteral("a"), false)->DefaultLong(), QStringLiteral("Sand"));
    // Sand is already the long text of "a", so the second one gets its code in brackets. This
    // keeps the long texts distinct within the dictionary.
    EXPECT_EQ(dictionary->Codes()->FindCode(QStringLiteral("b"), false)->DefaultLong(), QStringLiteral("Sand [b]"));
    // The norm text is the third column of the line for "b". The descriptor is asked in lower case
    // and still finds the dictionary.
    EXPECT_EQ(Registration->GetDefaultNormText(QStringLiteral("b"), QStringLiteral("%imdtest")), QStringLiteral("S"));
    // unregistered, and usable because it lives in memory only
    EXPECT_TRUE(Registration->CanUseDictionary(QStringLiteral("%IMDTEST")));
    TStringList longs;
    Registration->GetDefaultLongs(QStringLiteral("%IMDTEST"), longs, true);
    // Two codes give three lines here, so with true as last argument the list holds one entry more
    // than the dictionary has codes.
    EXPECT_EQ(longs.Count(), 3);
}

// The two failures have different causes: a descriptor that would lead out of the folder, and a
// valid descriptor with a folder that does not exist. CreateInMemDic accepts both names, so the
// refusal has to come from SaveDictionary.
TEST_F(DictionaryRegistrationTest, AFailedSaveRaisesAndKeepsTheDictionary) {
    TStringList items;
    items.Add(QStringLiteral("a\tSand"));
    Registration->CreateInMemDic(QStringLiteral("../OUT"), QStringLiteral("Outside"), 5, items);
    // The same list serves both dictionaries; creating the first one leaves its lines in place, as
    // the count of 1 for each one below shows.
    Registration->CreateInMemDic(QStringLiteral("GOOD"), QStringLiteral("Good"), 5, items);
    for (const auto& [descriptor, folder] : {std::pair{QStringLiteral("../OUT"), Folder},
                                             std::pair{QStringLiteral("GOOD"), Folder + QStringLiteral("missing/")}}) {
        try {
            Registration->SaveDictionary(descriptor, folder);
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& E) {
            // The message names the display name and not the descriptor. It is read from the
            // cached dictionary, which must therefore still exist after the failed save.
            EXPECT_EQ(LastLine(E), GetTextFmt(1868, {Registration->GetDictionaryByDescriptor(descriptor)
                                                         ->Description()
                                                         ->DisplayName()}));
        }
        // The unsaved content has to survive, so that the save can be tried again with another
        // folder.
        EXPECT_EQ(Registration->GetDictionaryByDescriptor(descriptor)->Codes()->Count(), 1);
    }
    // This is where "../OUT" would end up if it were simply appended to Folder, one level above
    // it.
    EXPECT_FALSE(QFileInfo::exists(FTemp.path() + QStringLiteral("/OUT.QSD")));
}

// The test writes a registration with one file item and one database item, reads it into a second
// root and compares the two as a whole before it looks at single values.
TEST_F(DictionaryRegistrationTest, TheRegistrationFileLoadsIdentical) {
    Registration->AddRegistrationItem(QStringLiteral("ZZ"), QStringLiteral("Last"), QStringLiteral("/,"), 5, 5,
                                      QString());
    // ZZ was added before AA, so the items are out of order and the later SortRegistrationItems
    // has something to do.
    TQClass_DictionaryRegistrationItem* db =
        Registration->AddRegistrationItem(QStringLiteral("AA"), QStringLiteral("First"), QString(), 1u << 10, 2, QString());
    db->SetIsDatabaseDictionary(true);
    db->SetDatabaseSource(QStringLiteral("CODES"));
    db->SetDatabaseFieldCode(QStringLiteral("CODE"));
    db->DRI_DBOption()->SetReloadTableStructureName(QStringLiteral("CODETAB"));
    Registration->SaveDictionaryRegistration(Folder);

    auto loaded = CreateRoot<TQClass_DictionaryRegistration>();
    // SaveDictionaryRegistration receives a folder only and chooses the name DICREG.SYS itself;
    // the load here has to use the same name.
    loaded->LoadQuarvoClassFromFile(Folder + QStringLiteral("DICREG.SYS"), true);
    // The whole-object comparison also covers fields that the lines below do not name, so a new
    // field that is not written to the file can show up here.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Registration));
    EXPECT_EQ(loaded->GetDictionary_ReloadTableStructureName(QStringLiteral("aa")), QStringLiteral("CODETAB"));
    EXPECT_TRUE(loaded->IsKA4Dictionary(QStringLiteral("AA")));
    EXPECT_EQ(loaded->RegistrationItems()->Item(0)->DRI_DictionaryType(), 5);
    loaded->SortRegistrationItems();
    EXPECT_EQ(loaded->RegistrationItems()->Item(0)->Descriptor(), QStringLiteral("AA"));

    // the sources of each registered descriptor; unregistered ones stay
    TStringList list;
    for (const char* descriptor : {"ZZ", "AA", "NONE"}) list.Add(QLatin1String(descriptor));
    TStringList detected;
    // Called with 2, this moves AA from the list into detected. ZZ is registered as well but
    // stays, and so does the unregistered NONE; the order of the remaining lines does not change.
    loaded->DetectDictionaries(list, 2, &detected);
    // Text() ends each line, including the last one, with a carriage return and a line feed.
    EXPECT_EQ(list.Text(), QStringLiteral("ZZ\r\nNONE\r\n"));
    EXPECT_EQ(detected.Text(), QStringLiteral("AA\r\n"));
}

// The older file is put together byte by byte, because the current code saves another layout. The
// order of the writes is the file format: one value left out or of another width would shift
// everything behind it.
TEST_F(DictionaryRegistrationTest, AnOlderRegistrationFileGivesItemsWithItsTenValues) {
    TQuarvoStream stream;
    TSWriter w(stream);
    // A text is stored as a 16-bit length followed by its bytes, without a terminator. An empty
    // text is thus just the length 0.
    const auto ansi = [&](const QByteArray& AText) {
        w.WriteWord(quint16(AText.size()));
        w.WriteBytes(AText);
    };
    w.WriteWord(2051);
    ansi("Quarvo20-DICREG");
    w.WriteByte(1);
    w.WriteByte(2);
    w.WriteWord(50); // the list of registered dictionaries
    // The count must match the number of entry calls below, since the reader takes it as the
    // number of items that follow.
    w.WriteUInt32(2);
    // Each entry mixes fixed and variable fields. The descriptor fills 9 bytes, so OLDSOIL is
    // followed by two zero bytes. The delimiters have a length byte and then 16 bytes, so ",/"
    // gives 2, the two characters and 14 zeros. leftJustified does not cut longer input, so a
    // descriptor must fit into its 9 bytes.
    const auto entry = [&](const QByteArray& ADescriptor, const QByteArray& AName, qint32 AOptions, quint8 ALanguage,
                           const QByteArray& ADelimiters, bool ADatabase, const QList<QByteArray>& ATable) {
        w.WriteWord(2050);
        w.WriteBytes(ADescriptor.leftJustified(9, '\0'));
        ansi(AName);
        w.WriteInt32(AOptions);
        w.WriteByte(ALanguage);
        w.WriteByte(quint8(ADelimiters.size()));
        w.WriteBytes(ADelimiters.leftJustified(16, '\0'));
        w.WriteByte(ADatabase ? 1 : 0);
        // The reader expects four texts here in a fixed order: source, code field, long text field
        // and norm text field. Entries that use no table still have to supply four empty ones.
        for (const QByteArray& text : ATable) ansi(text);
    };
    entry("OLDSOIL", "Old soils", 16, 1, ",/", false, {"", "", "", ""});
    entry("OLDDB", "From a table", 0, 2, "", true, {"CODES", "CODE", "LONGTEXT", "NORMTEXT"});
    QFile file(Folder + QStringLiteral("DICREG.SYS"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(stream.Bytes());
    // The file stays in scope until the end of the test, so it is closed by hand to get the bytes
    // to disk before the load.
    file.close();

    // The load fills the existing registration in place, and the reader recognises the older
    // layout from the file itself.
    Registration->LoadQuarvoClassFromFile(Folder + QStringLiteral("DICREG.SYS"), true);
    EXPECT_EQ(StreamStringMode, 3);
    const TQClass_DictionaryRegistrationItems& items = *Registration->RegistrationItems();
    ASSERT_EQ(items.Count(), 2);
    // Collecting the ten values as texts lets one comparison show all of them at once. The
    // database flag appears as "0" or "1", and the language byte of the old entry comes back as
    // the default standard.
    const auto values = [](const TQClass_DictionaryRegistrationItem& AItem) {
        return QStringList{AItem.Descriptor(), AItem.DisplayNameCLDefault(), QString::number(AItem.Options()),
                           QString::number(AItem.DefaultStandard()), AItem.Delimiters(),
                           QString::number(AItem.IsDatabaseDictionary()), AItem.DatabaseSource(),
                           AItem.DatabaseFieldCode(), AItem.DatabaseFieldLong(), AItem.DatabaseFieldNorm()};
    };
    EXPECT_EQ(values(*items.Item(0)), QStringList({"OLDSOIL", "Old soils", "16", "1", ",/", "0", "", "", "", ""}));
    EXPECT_EQ(values(*items.Item(1)),
              QStringList({"OLDDB", "From a table", "0", "2", "", "1", "CODES", "CODE", "LONGTEXT", "NORMTEXT"}));
    // The item came from the old file with options 16, and the descriptor is found in another
    // case.
    EXPECT_TRUE(Registration->IsSEP3Dictionary(QStringLiteral("oldsoil")));
}

// When both sides know a database dictionary, the copy takes over the description but leaves the
// local table binding alone, because the tables belong to each installation. File dictionaries are
// copied together with their file.
TEST_F(DictionaryRegistrationTest, CopiedDatabaseItemsKeepTheirOwnTable) {
    const QString source = FTemp.path() + QStringLiteral("/SOURCE/");
    QDir().mkpath(source);
    auto installation = CreateRoot<TQClass_DictionaryRegistration>();
    TQClass_DictionaryRegistrationItem* incoming =
        installation->AddRegistrationItem(QStringLiteral("DB"), QStringLiteral("New name"), QString(), 0, 5, QString());
    incoming->SetIsDatabaseDictionary(true);
    incoming->SetDatabaseSource(QStringLiteral("THEIRS"));
    installation->AddRegistrationItem(QStringLiteral("FILE"), QStringLiteral("File"), QString(), 0, 5, QString());
    // The second argument limits the call to this descriptor. DB needs no file, because it reads
    // from a table.
    installation->CreateEmptyFiles(source, QStringLiteral("FILE"));
    TQClass_DictionaryRegistrationItem* own =
        Registration->AddRegistrationItem(QStringLiteral("DB"), QStringLiteral("Old name"), QString(), 0, 5, QString());
    own->SetIsDatabaseDictionary(true);
    own->SetDatabaseSource(QStringLiteral("OURS"));
    own->SetDatabaseFieldCode(QStringLiteral("OURCODE"));

    TStringList descriptors;
    // The four cases are an item known on both sides, one known only to the source, one known to
    // neither, and a path that leads out of the folder. The last two are skipped and do not stop
    // the others.
    for (const char* descriptor : {"DB", "FILE", "NONE", "../FILE"}) descriptors.Add(QLatin1String(descriptor));
    Registration->CopyDictionariesByList(descriptors, installation.get(), source, Folder);
    // The pointer taken before the copy is still used here, so the copy has to update the existing
    // item and not replace it by a new one.
    EXPECT_EQ(own->DisplayNameCLDefault(), QStringLiteral("New name"));
    EXPECT_EQ(own->DatabaseSource(), QStringLiteral("OURS"));
    // The incoming item has no code field set. The local value must not be overwritten by that
    // blank one.
    EXPECT_EQ(own->DatabaseFieldCode(), QStringLiteral("OURCODE"));
    EXPECT_TRUE(Registration->HasRegistrationItem(QStringLiteral("FILE")));
    EXPECT_FALSE(Registration->HasRegistrationItem(QStringLiteral("NONE")));
    EXPECT_TRUE(QFileInfo::exists(Folder + QStringLiteral("FILE.QSD")));
    // "../FILE" would have put its copy here, beside the target folder.
    EXPECT_FALSE(QFileInfo::exists(FTemp.path() + QStringLiteral("/FILE.QSD")));
}

// Three parts share this test: the files written for ground descriptions, the preparation of two
// soil dictionaries, and the calculation of a single drawing sign from the prepared codes.
TEST_F(DictionaryRegistrationTest, GroundDescriptionDictionariesAndTheGroundwaterCodes) {
    // Both types are called with "," as delimiter. Type 1 drops it and has no options; type 2
    // keeps it and gets 560 = 512 + 32 + 16, which are bits 9, 5 and 4.
    for (const auto& [type, options, delimiters] :
         {std::tuple{1, 0u, QString()}, std::tuple{2, 560u, QStringLiteral(",")}}) {
        const QString file = Folder + QStringLiteral("UGL%1.QSD").arg(type);
        Registration->UGL_CreateDictionary(type, file, QStringLiteral("UGL"), QStringLiteral("Layers"),
                                           QStringLiteral(","), 5);
        // The result is read back from the file into a separate root, so the values are those that
        // were saved and not those left in memory.
        auto written = CreateRoot<TQClass_Dictionary>();
        written->LoadQuarvoClassFromFile(file, true);
        EXPECT_EQ(written->Description()->Options(), options) << type;
        EXPECT_EQ(written->Description()->Delimiters(), delimiters) << type;
        EXPECT_EQ(written->Description()->DefaultStandard(), 5) << type;
    }

    TStringList items;
    for (const char* line : {"gw\tWater", "gwa\tArtesian", "x\tOther"}) items.Add(QLatin1String(line));
    Registration->CreateInMemDic(QStringLiteral("KEVZUSA"), QStringLiteral("Additions"), 5, items);
    // Without this, the soil dictionary would also receive the three groundwater lines.
    items.Clear();
    for (const char* line : {"c\tClay", "s\tSand"}) items.Add(QLatin1String(line));
    Registration->CreateInMemDic(QStringLiteral("S3SART"), QStringLiteral("Soils"), 5, items);
    // The call takes no arguments and finds its dictionaries in the registration by descriptor, so
    // both have to be created before it.
    Registration->SEP3_PrepareDicsForConv();
    const TQClass_DictionaryCodes& codes = *Registration->GetDictionaryByDescriptor(QStringLiteral("KEVZUSA"))->Codes();
    // The groundwater code gets a group and a graphic, while "x" in the same dictionary keeps
    // group 0. The preparation picks codes and does not treat the dictionary as a whole.
    EXPECT_EQ(codes.FindCode(QStringLiteral("gwa"), false)->SymbolLogGroup(), 2);
    EXPECT_EQ(codes.FindCode(QStringLiteral("gwa"), false)->CodeDefs()->DefaultCodeDef()->Graphic()->GraphicType(), 11);
    EXPECT_EQ(codes.FindCode(QStringLiteral("x"), false)->SymbolLogGroup(), 0);
    // Two soil codes went in and one is left, so the preparation also removes codes from this
    // dictionary.
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("S3SART"))->Codes()->Count(), 1);

    // one code drawn: its default definition's fill, or none
    TQClass_DictionaryCode& water = *Registration->GetDictionaryByDescriptor(QStringLiteral("KEVZUSA"))
                                         ->Codes()
                                         ->FindCode(QStringLiteral("gw"), false);
    // The reference points into the cached dictionary, so these changes are what the sign
    // calculation below works with.
    water.SetTranslateOptionTopDepthOnly(true);
    water.CodeDefs()->DefaultCodeDef()->Sign()->SetSign1(7);
    // The sign and the flag are reused by the three calls that follow. A call that finds nothing
    // therefore has to reset them, or the values of the first call would remain.
    TDrawSign sign;
    bool topDepthOnly = false;
    EXPECT_EQ(Registration->SIGN_CalculateSingleSign(QStringLiteral("gw"), QStringLiteral("kevzusa"), 0, sign,
                                                     topDepthOnly),
              water.CodeDefs()->DefaultCodeDef());
    EXPECT_TRUE(topDepthOnly);
    EXPECT_EQ(sign.MainSign[0].Index, 7);
    EXPECT_EQ(Registration->SIGN_CalculateSingleSign(QStringLiteral("gw"), QStringLiteral("KEVZUSA"), 3, sign,
                                                     topDepthOnly),
              nullptr);
    // The first call had put a sign with index 7 into this structure; the count of 0 shows that
    // the failed call cleared it.
    EXPECT_EQ(sign.MainSignC, 0);
    // The descriptor is matched without regard to case, as the first call shows, but the code is
    // not: GW is not gw.
    EXPECT_EQ(Registration->SIGN_CalculateSingleSign(QStringLiteral("GW"), QStringLiteral("KEVZUSA"), 0, sign,
                                                     topDepthOnly),
              nullptr);
    EXPECT_FALSE(topDepthOnly);
}

// Deleting runs in two steps. CanDeleteCollectionItem only answers and may give a reason;
// BeforeDeleteCollectionItem then removes the item, its file and its entry in the saved
// registration.
TEST_F(DictionaryRegistrationTest, DeletingAnItemIsRefusedWhileTheMeasurementDescriptionUsesIt) {
    Registration->AddRegistrationItem(QStringLiteral("USED"), QStringLiteral("Used"), QString(), 0, 5, QString());
    Registration->AddRegistrationItem(QStringLiteral("FREE"), QStringLiteral("Free"), QString(), 0, 5, QString());
    Registration->CreateEmptyFiles(Folder, QString());
    EXPECT_TRUE(QFileInfo::exists(Folder + QStringLiteral("FREE.QSD")));
    // The registration does not know the measurement description itself and asks through this
    // callback. True means that the item is in use and must stay.
    Registration->OnGLOBAL_MeasurementDescription_DictionaryUsed = [](const TQClass_DictionaryRegistrationItem& AItem) {
        return AItem.Descriptor() == QLatin1String("USED");
    };
    QString message;
    TQ_Quarvo* used = Registration->GetRegistrationItemByDescriptor(QStringLiteral("USED"));
    EXPECT_FALSE(Registration->RegistrationItems()->CanDeleteCollectionItem(used, message));
    EXPECT_EQ(message, GetText(2059));

    TQ_Quarvo* free = Registration->GetRegistrationItemByDescriptor(QStringLiteral("FREE"));
    EXPECT_TRUE(Registration->RegistrationItems()->CanDeleteCollectionItem(free, message));
    // The method sets this to true to tell the collection that the item is already gone, so the
    // pointer in free must not be used after the call.
    bool removed = false;
    Registration->RegistrationItems()->BeforeDeleteCollectionItem(free, removed);
    EXPECT_TRUE(removed);
    // Only the file of the deleted item disappears; that of USED has to remain.
    EXPECT_FALSE(QFileInfo::exists(Folder + QStringLiteral("FREE.QSD")));
    EXPECT_TRUE(QFileInfo::exists(Folder + QStringLiteral("USED.QSD")));
    auto saved = CreateRoot<TQClass_DictionaryRegistration>();
    // The test never saves the registration itself, so DICREG.SYS exists here only because the
    // deletion wrote it.
    saved->LoadQuarvoClassFromFile(Folder + QStringLiteral("DICREG.SYS"), true);
    EXPECT_EQ(saved->RegistrationItems()->Count(), 1);
    EXPECT_TRUE(saved->HasRegistrationItem(QStringLiteral("used")));
}

// Of the three codes, 4326 is known, "abc" is no number and 99999999 is a number that is not in
// the known set. The last two have to go, with a single question for both.
TEST_F(DictionaryRegistrationTest, TheEPSGCheckKeepsKnownCodesAndAsksOnceToSave) {
    WriteDictionary(QStringLiteral("EPSG"), {{QStringLiteral("4326"), QStringLiteral("WGS 84")},
                                            {QStringLiteral("abc"), QStringLiteral("Wrong")},
                                            {QStringLiteral("99999999"), QStringLiteral("Unknown")}});
    // the definitions name it: an "EPSG" field of a general-data table, not of a table of another type
    DefinitionsBuilder builder;
    // Both tables have a field called EPSG, so the name alone does not decide. The field in the
    // table of type 2 does not make its dictionary an EPSG one; the field in the table of type 1
    // does.
    TQClass_ObjectType* type = builder.ObjectType(QStringLiteral("OT"));
    DefinitionsBuilder::Field(builder.Table(type, QStringLiteral("LAYERS"), 2), QStringLiteral("EPSG"), "C", 10, 0)
        ->SetField_Dic(QStringLiteral("OTHER"));
    EXPECT_FALSE(builder.Definitions->DICT_DictionaryIsEPSG(QStringLiteral("OTHER")));
    DefinitionsBuilder::Field(builder.Table(type, QStringLiteral("HEAD"), 1), QStringLiteral("EPSG"), "C", 10, 0)
        ->SetField_Dic(QStringLiteral("EPSG"));
    EXPECT_TRUE(builder.Definitions->DICT_DictionaryIsEPSG(QStringLiteral("epsg")));

    // without the known codes nothing is removed (loaded while no global definitions name it: no check on the load)
    ASSERT_NE(Registration->LoadStreamDictionary(QStringLiteral("EPSG")), nullptr);
    // release() hands the definitions over to the global pointer. The builder no longer owns them
    // and its pointer is null from here on.
    QuarvoObjectTypeDefinitions = builder.Definitions.release();
    // With an empty set every code would count as unknown, so the check has to leave the
    // dictionary alone instead of emptying it.
    Registration->EPSG_CheckDictionary(QStringLiteral("EPSG"), Folder, {});
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("EPSG"))->Codes()->Count(), 3);

    QStringList questions;
    // The handler answers in place of the user. It holds a reference to questions, so it must be
    // reset before that list goes out of scope.
    ExecModalHandler = [&](QDialog& ADialog) {
        for (const QLabel* label : ADialog.findChildren<QLabel*>())
            if (label->text().contains(QLatin1String("EPSG"))) questions << label->text();
        // 6 is the answer yes, which lets the check save the shortened dictionary.
        return 6;
    };
    // 3857 is known but not in the dictionary. It is not added: the check only removes codes, and
    // one remains.
    Registration->EPSG_CheckDictionary(QStringLiteral("EPSG"), Folder, {4326, 3857});
    ExecModalHandler = nullptr;
    ASSERT_EQ(questions.size(), 1);
    // the removed codes in code order (the label wraps the text)
    EXPECT_TRUE(questions[0].simplified().contains(QLatin1String("(99999999, abc)"))) << questions[0].toStdString();
    const TQClass_DictionaryCodes& codes = *Registration->GetDictionaryByDescriptor(QStringLiteral("EPSG"))->Codes();
    ASSERT_EQ(codes.Count(), 1);
    EXPECT_EQ(codes.Code(0)->Code(), QStringLiteral("4326"));
    // saved: the file holds the one code
    auto saved = CreateRoot<TQClass_Dictionary>();
    saved->LoadQuarvoClassFromFile(Folder + QStringLiteral("EPSG.QSD"), true);
    EXPECT_EQ(saved->Codes()->Count(), 1);
}

// Here the definitions are global before the load, so LoadStreamDictionary runs the check by
// itself. The answer is no, which separates the cached dictionary from the file: the first is
// shortened, the second is not.
TEST_F(DictionaryRegistrationTest, LoadingTheEPSGDictionaryChecksItAgainstTheCoordinateSystemsOfTheDefinitions) {
    const QList<std::pair<QString, QString>> written{{QStringLiteral("4326"), QStringLiteral("WGS 84")},
                                                     {QStringLiteral("25832"), QStringLiteral("UTM 32N")},
                                                     {QStringLiteral("99999999"), QStringLiteral("Unknown")}};
    WriteDictionary(QStringLiteral("EPSG"), written);
    // The lambda closes the file again before the load starts. These bytes are compared with the
    // file at the end of the test.
    const QByteArray before = [&] {
        QFile file(Folder + QStringLiteral("EPSG.QSD"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    DefinitionsBuilder builder;
    DefinitionsBuilder::Field(builder.Table(builder.ObjectType(QStringLiteral("OT")), QStringLiteral("HEAD"), 1),
                              QStringLiteral("EPSG"), "C", 10, 0)
        ->SetField_Dic(QStringLiteral("EPSG"));
    QuarvoObjectTypeDefinitions = builder.Definitions.release();

    QStringList questions;
    ExecModalHandler = [&](QDialog& ADialog) {
        for (const QLabel* label : ADialog.findChildren<QLabel*>())
            if (label->text().contains(QLatin1String("EPSG"))) questions << label->text();
        return 7; // no: the file stays as it is
    };
    const TQClass_Dictionary* loaded = Registration->LoadStreamDictionary(QStringLiteral("EPSG"));
    ExecModalHandler = nullptr;
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].simplified().contains(QLatin1String("(99999999)"))) << questions[0].toStdString();
    // The unknown code is gone from memory even though saving was refused.
    ASSERT_EQ(loaded->Codes()->Count(), 2);
    // The codes are sorted as text, so 25832 comes before 4326 although it is the larger number.
    EXPECT_EQ(loaded->Codes()->Code(0)->Code(), QStringLiteral("25832"));
    EXPECT_EQ(loaded->Codes()->Code(1)->Code(), QStringLiteral("4326"));
    QFile file(Folder + QStringLiteral("EPSG.QSD"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The default library: the loader's steps 5 and 6 give the registration; each of its dictionaries loads and every
// borehole field with a dictionary finds it.
class DefaultLibraryDictionariesTest : public SystemLibraryTest {};

// The first loop loads each registered dictionary and thereby fills the cache; the second one
// relies on this when it compares the dictionaries of the fields with GetDictionaryByDescriptor.
TEST_F(DefaultLibraryDictionariesTest, EveryRegisteredDictionaryLoadsAndTheBoreholeFieldsFindThem) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoDictionaryRegistration, nullptr);
    TQClass_DictionaryRegistration& registration = *QuarvoDictionaryRegistration;
    const TQClass_DictionaryRegistrationItems& items = *registration.RegistrationItems();
    ASSERT_GE(items.Count(), 9);
    for (int i = 0; i < items.Count(); ++i) {
        const QString descriptor = items.Item(i)->Descriptor();
        if (i > 0) {
            // Strictly less means that the items are sorted and that no descriptor occurs twice.
            EXPECT_LT(items.Item(i - 1)->Descriptor(), descriptor);
        }
        const TQClass_Dictionary* dictionary = registration.LoadStreamDictionary(descriptor);
        ASSERT_NE(dictionary, nullptr) << descriptor.toStdString();
        EXPECT_GT(dictionary->Codes()->Count(), 0) << descriptor.toStdString();
        EXPECT_EQ(dictionary->Description()->DefaultStandard(), 5) << descriptor.toStdString();
        EXPECT_FALSE(items.Item(i)->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_german).isEmpty());
    }
    int withDictionary = 0;
    for (TQClass_TableStructure* structure :
         QuarvoObjectTypeDefinitions->ObjectTypeCoreStructures(QStringLiteral("QVBORE"), -1)) {
        const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
        for (int f = 0; f < fields.Count(); ++f) {
            const TQClass_FieldDef& field = *fields.FieldDef(f);
            if (field.Field_Dic().isEmpty()) continue;
            ++withDictionary;
            EXPECT_TRUE(registration.HasRegistrationItem(field.Field_Dic())) << field.Field_Name().toStdString();
            // For a registered descriptor the right side is the object cached by the first loop,
            // so the field has to share it and not load a copy.
            EXPECT_EQ(field.DICT_GetDictionary(), registration.GetDictionaryByDescriptor(field.Field_Dic()));
            // a choice list for a single value, several codes for the layer name
            EXPECT_EQ(field.DictionaryDropDown(), field.Field_Name() != QLatin1String("SOILNAME"));
        }
    }
    // The exact count keeps the loop from passing without having checked anything, for instance if
    // no structures were found.
    EXPECT_EQ(withDictionary, 12);
    // the German long texts travel with the codes
    const TQClass_Dictionary& soils = *registration.GetDictionaryByDescriptor(QStringLiteral("QSOIL"));
    const TQClass_DictionaryCodeDef& sand = *soils.Codes()->FindCode(QStringLiteral("SA"), false)->CodeDefs()->DefaultCodeDef();
    EXPECT_EQ(sand.Long_LocalizeStrings()->GetString(TResourceLanguage::gstr_german), QStringLiteral("Sand"));
}

// Generating must depend on nothing that changes between two runs, such as the time or an unstable
// order, because the files are compared byte by byte.
TEST_F(DefaultLibraryDictionariesTest, GeneratedTwiceGivesTheSameDictionaryFiles) {
    const QString again = FTempFolder.path() + QStringLiteral("/AGAIN/");
    GenerateDefaultSystemLibrary(again);
    const QStringList files = QDir(SyslibFolder).entryList({QStringLiteral("*.QSD"), QStringLiteral("DICREG.SYS")},
                                                           QDir::Files, QDir::Name);
    // the borehole's twelve, the main soils of the borehole log's ground description, and the registration
    EXPECT_EQ(files.size(), 14);
    // The registration file is in this list too, so its items also have to come out in the same
    // order and with the same values.
    for (const QString& name : files) {
        QFile first(SyslibFolder + name), second(again + name);
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(first.readAll(), second.readAll()) << name.toStdString();
    }
}

// A dictionary belongs to the removed object type only if no other type refers to it. QSOIL is
// made a shared one here, while QCOLOUR is used by QVBORE alone.
TEST_F(DefaultLibraryDictionariesTest, RemovingAnObjectTypeListsOnlyTheFilesOfItsOwnDictionaries) {
    LoadSystemLibrary(false);
    TQClass_ObjectTypeDefinitions& definitions = *QuarvoObjectTypeDefinitions;
    // a second object type shares the soil dictionary
    auto* other = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    other->SetDescriptor(QStringLiteral("QVOTHER"));
    TQClass_TableStructure* table = definitions.AddCoreTableStructure(QStringLiteral("QVOTAB"));
    table->GetDescription()->SetTab_Type(17);
    DefinitionsBuilder::Field(table, QStringLiteral("SOIL"), "C", 40, 0)->SetField_Dic(QStringLiteral("QSOIL"));
    // The table counts as part of QVOTHER only through this descriptor. Without it, the reference
    // to QSOIL would not belong to any remaining object type.
    other->AddCoreTableDescriptor(QStringLiteral("QVOTAB"));
    TStringList files;
    // The call reports file names through the list and takes the unshared dictionaries out of the
    // registration passed to it.
    definitions.DeleteObjectTypeFromDefinitions(QStringLiteral("QVBORE"), &files, QuarvoDictionaryRegistration);
    // IndexOf gives -1 for a text that is not in the list, so the shared soil file must not be
    // reported.
    EXPECT_EQ(files.IndexOf(QStringLiteral("QSOIL.QSD")), -1);
    EXPECT_TRUE(QuarvoDictionaryRegistration->HasRegistrationItem(QStringLiteral("QSOIL")));
    EXPECT_GE(files.IndexOf(QStringLiteral("QCOLOUR.QSD")), 0);
    EXPECT_FALSE(QuarvoDictionaryRegistration->HasRegistrationItem(QStringLiteral("QCOLOUR")));
}

} // namespace
