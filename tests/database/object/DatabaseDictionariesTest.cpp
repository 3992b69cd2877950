// Dictionaries read from the tables of a project database, on SQLite and on the PostgreSQL test server.
#include "DatabaseObjectTestSupport.h"

#include "database/QDO_SQLText.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_QQWhere.h"
#include "definitions/TQClass_ObjectType.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/GlobalDefinitions.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_TableDescription.h"

#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Each test starts from one table, QVDIC, and one registration item that describes how to read it.
// Tests bend the item or the rows and then load through Database. The item also reports the
// outcome: the name of the database read, a success flag and an error text, because a failed load
// still returns a dictionary.
class DatabaseDictionariesTest : public DatabaseObjectTestBase {
protected:
    // The base class connects first. When it has stopped the set-up, Database was not created, so
    // nothing below may run.
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        TQDO_DF_TabDef codes;
        AddEntry(codes, "CODE", TQuarvoFieldType::quarft_Text, 10);
        AddEntry(codes, "LONGTXT", TQuarvoFieldType::quarft_Text, 60);
        AddEntry(codes, "NORM", TQuarvoFieldType::quarft_Text, 20);
        CreateTable(QStringLiteral("QVDIC"), codes);
        // The insertion order S, G, C differs from the alphabetical order C, G, S, so a test can
        // tell a sorted dictionary from one that keeps the order read.
        InsertCodes({{"S", "Sand", "DIN S"}, {"G", "Gravel", "DIN G"}, {"C", "Clay", "DIN C"}});

        // release() ends the ownership of the unique_ptr, so the registration outlives SetUp and
        // is reached through the global pointer from then on.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        Item = QuarvoDictionaryRegistration->AddRegistrationItem(QStringLiteral("QVDIC"), QStringLiteral("Soils"),
                                                                 QString(), 0, 1, QString());
        // The descriptor QVDIC given above is the name callers ask for; the source is the table
        // that is read. They are equal here but independent: a test that changes the source still
        // asks for QVDIC.
        Item->SetIsDatabaseDictionary(true);
        Item->SetDatabaseSource(QStringLiteral("QVDIC"));
        Item->SetDatabaseFieldCode(QStringLiteral("CODE"));
        Item->SetDatabaseFieldLong(QStringLiteral("LONGTXT"));
        Item->SetDatabaseFieldNorm(QStringLiteral("NORM"));
        DefineBore(*Database->ObjectTypeDefinitions());
    }

    // Appends rows without clearing the table, so a test that wants other rows deletes the old
    // ones first. The values are bound, and the statement text holds just the table and column
    // names.
    void InsertCodes(std::initializer_list<std::tuple<const char*, const char*, const char*>> ARows) {
        for (const auto& [code, longText, norm] : ARows)
            Db->QDO_ExecuteBound(
                QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QVDIC")) +
                                QStringLiteral(" (CODE, LONGTXT, NORM) VALUES (:W0, :W1, :W2)"),
                            {QString::fromLatin1(code), QString::fromLatin1(longText), QString::fromLatin1(norm)}));
    }

    // The object type BORE whose layer field uses the dictionary QVDIC.
    static void DefineBore(TQClass_ObjectTypeDefinitions& ADefinitions) {
        // The chain that leads to the dictionary is BORE, then its table BORELAY, then the field
        // SOIL, then QVDIC. The function is static and takes the definitions as an argument
        // because the second database needs the same chain.
        auto* objectType = ADefinitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        objectType->SetDescriptor(QStringLiteral("BORE"));
        TQClass_TableStructure* structure = ADefinitions.AddCoreTableStructure(QStringLiteral("BORELAY"));
        structure->GetDescription()->SetTab_Type(2);
        structure->GetFieldDefs()->AddTextFieldDef(QStringLiteral("SOIL"), 10, QStringLiteral("Soil"))
            ->SetField_Dic(QStringLiteral("QVDIC"));
        // The object type refers to the structure by name, so this text must equal the name the
        // structure was added under.
        objectType->AddCoreTableDescriptor(QStringLiteral("BORELAY"));
    }

    // A second database object named B on the same physical database.
    std::unique_ptr<TQClass_Database> OpenOtherDatabase() {
        // The object is named OTHERDB while the fixture's is MYDB, yet both connections reach the
        // same tables. The recorded database name therefore tells which object read the dictionary
        // last.
        auto other = CreateRoot<TQClass_Database>();
        other->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("OTHERDB"));
        OpenSecondConnection(other->Connection(), SecondConnectionString());
        DefineBore(*other->ObjectTypeDefinitions());
        return other;
    }

    // The codes come in list order, so a comparison with the result checks the sorting as well as
    // the content.
    static QStringList CodesOf(const TQClass_Dictionary& ADictionary) {
        QStringList result;
        for (int i = 0; i < ADictionary.Codes()->Count(); ++i) result << ADictionary.Codes()->Code(i)->Code();
        return result;
    }

    // Looks the dictionary up without loading it. After an unload the result is null, which tests
    // use to prove that nothing was read again.
    TQClass_Dictionary* Loaded() const {
        return QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("QVDIC"));
    }

    // Not owned here. It stays null when SetUp stops early.
    TQClass_DictionaryRegistrationItem* Item = nullptr;
};

// The registration is shared by both database objects, so a dictionary read by one is visible to
// the other. The test follows it through a first load, a load by the other object and two
// refreshes.
TEST_P(DatabaseDictionariesTest, ObjectTypeLoadsTheTableOfItsDatabaseAndAnotherDatabaseRereadsOnRefresh) {
    Database->DICTIONARY_LoadObjectTypeDictionaries(QStringLiteral("BORE"), {}, nullptr, nullptr);
    TQClass_Dictionary* fromA = Loaded();
    ASSERT_NE(fromA, nullptr);
    // The rows were inserted as S, G, C; a registered dictionary comes out sorted by code. The
    // item's load error is printed on failure, since an empty list alone would not tell why.
    ASSERT_EQ(CodesOf(*fromA), QStringList({"C", "G", "S"})) << Item->Dic_DatabaseLoadError.toStdString();
    EXPECT_EQ(fromA->Codes()->FindCode(QStringLiteral("G"), false)->DefaultNormText(), QStringLiteral("DIN G"));
    EXPECT_EQ(fromA->Description()->DisplayName(), QStringLiteral("Soils"));
    EXPECT_EQ(Item->Dic_DatabaseName, QStringLiteral("MYDB"));
    EXPECT_TRUE(Item->Dic_DatabaseSuccLoad);

    // New rows make a reread visible: as long as C, G, S appear, the codes come from the copy in
    // memory.
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("DELETE FROM ") + Table(QStringLiteral("QVDIC")), {}));
    InsertCodes({{"X", "Rock", ""}, {"A", "Ash", ""}});
    auto other = OpenOtherDatabase();
    // Loading returns the copy of the first database unchanged.
    EXPECT_EQ(other->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("qvdic")), fromA);
    EXPECT_EQ(CodesOf(*Loaded()), QStringList({"C", "G", "S"}));

    // The item still records MYDB, so the dictionary counts as read elsewhere and is read again.
    // The test then fetches it with Loaded() instead of using fromA, which the reread may have
    // replaced.
    other->DICTIONARY_RefreshExternalDBDictionaries();
    ASSERT_NE(Loaded(), nullptr);
    EXPECT_EQ(CodesOf(*Loaded()), QStringList({"A", "X"}));
    EXPECT_EQ(Item->Dic_DatabaseName, QStringLiteral("OTHERDB"));

    // Read from this database already: a second refresh keeps the dictionary.
    TQClass_Dictionary* fromB = Loaded();
    other->DICTIONARY_RefreshExternalDBDictionaries();
    // Addresses are compared because a reread would yield the same codes and go unnoticed.
    EXPECT_EQ(Loaded(), fromB);
}

// The norm column is optional: an empty field name leaves it out of the statement and the codes
// get no norm text.
TEST_P(DatabaseDictionariesTest, WithoutANormColumnTwoColumnsAreSelected) {
    Item->SetDatabaseFieldNorm(QString());
    ASSERT_NE(Database->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("QVDIC")), nullptr);
    const QString log = LogLines().join(QLatin1Char('\n'));
    // FROM directly behind LONGTXT shows that no third column and no stray comma follow.
    EXPECT_TRUE(log.contains(QStringLiteral("SELECT CODE,LONGTXT FROM"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("NORM FROM"))) << log.toStdString();
    EXPECT_EQ(Loaded()->Codes()->Count(), 3);
    // The row of S does hold DIN S, so the empty text proves that the column was not read.
    EXPECT_TRUE(Loaded()->Codes()->FindCode(QStringLiteral("S"), false)->DefaultNormText().isEmpty());
}

// Conditions within one Or must hold together, while one fulfilled Or is enough to keep a row. The
// test covers conditions the database can answer, one that is tested on the rows read, and one
// that cannot be used at all.
TEST_P(DatabaseDictionariesTest, TheConditionTreeOfTheItemSelectsTheRows) {
    // The reference leads into the item's own option, so the later changes to the tree take effect
    // at the next load.
    TQClass_QQWhere& where = *Item->DRI_DBOption()->GetObjectAs<TQClass_QQWhere>(1);
    where.AddOr()->AddAnd(QStringLiteral("CODE"), QStringLiteral("<> 'S'"), true);
    where.Or(0)->AddAnd(QStringLiteral("NORM"), QStringLiteral("LIKE 'DIN%'"), true);
    // The database is asked with the values bound; the rows read hold the codes that satisfy the conditions.
    ASSERT_NE(Database->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("QVDIC")), nullptr);
    // S falls to the first condition. G and C pass both, as their norms DIN G and DIN C match the
    // pattern.
    EXPECT_EQ(CodesOf(*Loaded()), QStringList({"C", "G"})) << Item->Dic_DatabaseLoadError.toStdString();
    const QString log = LogLines().join(QLatin1Char('\n'));
    // The value 'S' must appear as a marker in the statement and not as text.
    EXPECT_TRUE(log.contains(QStringLiteral("WHERE ((CODE <> :W0)"))) << log.toStdString();

    // A condition of extended syntax is tested on the rows read, which then hold its field.
    QuarvoDictionaryRegistration->UnLoadDictionary(QStringLiteral("QVDIC"));
    where.Or(0)->AddAnd(QStringLiteral("LONGTXT"), QStringLiteral("INTREE ('X')"), true);
    where.AddOr()->AddAnd(QStringLiteral("LONGTXT"), QStringLiteral("LIKE 'Gr%'"), true);
    // The unload before this call is needed because a dictionary already in memory is returned as
    // it is, and the new conditions would not be applied.
    ASSERT_NE(Database->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("QVDIC")), nullptr);
    // No row meets all three conditions of the first Or, now that INTREE ('X') has joined it. The
    // second Or keeps LONGTXT beginning with Gr, which is true of Gravel alone, so G remains.
    EXPECT_EQ(CodesOf(*Loaded()), QStringList({"G"})) << Item->Dic_DatabaseLoadError.toStdString();

    // A condition that cannot be bound fails the read, which the item reports.
    QuarvoDictionaryRegistration->UnLoadDictionary(QStringLiteral("QVDIC"));
    where.FreeAll();
    where.AddOr()->AddAnd(QStringLiteral("CODE"), QStringLiteral("IN (SELECT CODE FROM QVDIC)"), true);
    // Even a failed read returns a dictionary. Callers that test for null learn nothing about the
    // failure and must look at the item.
    ASSERT_NE(Database->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("QVDIC")), nullptr);
    EXPECT_EQ(Loaded()->Codes()->Count(), 0);
    EXPECT_FALSE(Item->Dic_DatabaseSuccLoad);
    EXPECT_TRUE(Item->Dic_DatabaseLoadError.contains(QStringLiteral("IERR:QQTEMPLATE")));
}

// The source alone is changed, so the descriptor still leads to the item. An empty dictionary is
// registered in place of the missing data, and the flag and the error text of the item tell it
// from a table without rows.
TEST_P(DatabaseDictionariesTest, AMissingTableGivesAnEmptyDictionaryAndTheLoadError) {
    Item->SetDatabaseSource(QStringLiteral("NOSUCHDIC"));
    TQClass_Dictionary* dictionary = Database->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("QVDIC"));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(Loaded(), dictionary);
    EXPECT_EQ(dictionary->Codes()->Count(), 0);
    EXPECT_FALSE(Item->Dic_DatabaseSuccLoad);
    // The message names the dictionary by its display name, Soils. Comparing just its beginning
    // keeps the test independent of the text that follows.
    EXPECT_TRUE(Item->Dic_DatabaseLoadError.startsWith(QStringLiteral("The necessary dictionary \"Soils\" could not "
                                                                      "be loaded.\r\n")))
        << Item->Dic_DatabaseLoadError.toStdString();
}

// Table and column names become part of the statement text, since SQL has no markers for them. A
// name that is not a plain identifier must therefore be refused before a statement is built.
TEST_P(DatabaseDictionariesTest, NamesThatAreNotPlainFailBeforeAnyStatement) {
    // Table X with its one row 7 is the witness: the first case would drop it if its source
    // reached the database.
    TQDO_DF_TabDef victim;
    AddEntry(victim, "ID", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("X"), victim);
    Db->QDO_ExecuteBound(QDO_SQLText(
        QStringLiteral("INSERT INTO ") + Table(QStringLiteral("X")) + QStringLiteral(" (ID) VALUES (:W0)"), {7}));
    struct Case {
        const char* Source;
        const char* Code;
        const char* Norm;
    };
    // The first three cases each spoil one name and leave the others usable, so a refusal can be
    // traced to that name. The fourth has no source at all.
    for (const Case& c : {Case{"QVDIC; DROP TABLE X", "CODE", "NORM"}, Case{"QVDIC", "CODE FROM X --", "NORM"},
                          Case{"QVDIC", "CODE", "NORM FROM X --"}, Case{"", "CODE", "NORM"}}) {
        SCOPED_TRACE(c.Source + std::string(" / ") + c.Code + " / " + c.Norm);
        // The preceding round left an empty dictionary registered; without the unload it would be
        // returned and the new names would not be looked at.
        QuarvoDictionaryRegistration->UnLoadDictionary(QStringLiteral("QVDIC"));
        Item->SetDatabaseSource(QLatin1String(c.Source));
        Item->SetDatabaseFieldCode(QLatin1String(c.Code));
        Item->SetDatabaseFieldNorm(QLatin1String(c.Norm));
        // The number of log lines is taken before the load. If it is unchanged afterwards, the
        // name was refused beforehand; a statement that the database rejected would have added to
        // the log.
        const qsizetype logged = LogLines().size();
        TQClass_Dictionary* dictionary = Database->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("QVDIC"));
        ASSERT_NE(dictionary, nullptr);
        EXPECT_EQ(dictionary->Codes()->Count(), 0);
        EXPECT_FALSE(Item->Dic_DatabaseSuccLoad);
        EXPECT_TRUE(Item->Dic_DatabaseLoadError.startsWith(QStringLiteral("The necessary dictionary \"Soils\"")));
        EXPECT_EQ(LogLines().size(), logged);
    }
    EXPECT_EQ(Column(QStringLiteral("SELECT ID FROM ") + Table(QStringLiteral("X"))), QStringList({"7"}));
}

// The list is changed in place: what the database supplied is taken out, and the caller is left
// with the names that still need another source.
TEST_P(DatabaseDictionariesTest, LoadingAListMovesTheDatabaseDictionariesOutOfIt) {
    TStringList list;
    list.Add(QStringLiteral("QVDIC"));
    // This name belongs to no registered item. It must stay in the list, and the call must not
    // raise because of it.
    list.Add(QStringLiteral("$NOFILE"));
    Database->DICTIONARY_LoadDictionaries(list, {});
    EXPECT_EQ(list.ToQStringList(), QStringList({"$NOFILE"}));
    ASSERT_NE(Loaded(), nullptr);
    EXPECT_EQ(Loaded()->Codes()->Count(), 3);
}

// What a refresh does depends on where a dictionary came from: one with a table behind it is read
// again at once, while one made in memory is dropped from the registration.
TEST_P(DatabaseDictionariesTest, RefreshingRereadsDatabaseDictionariesAndUnloadsOthers) {
    Database->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("QVDIC"));
    // The row is added after the load, so A can appear in the codes only through a second read.
    InsertCodes({{"A", "Ash", ""}});
    TStringList memory;
    memory.Add(QStringLiteral("a\tA"));
    QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("MEMDIC"), QStringLiteral("Memory"), 1, memory);
    TStringList list;
    list.Add(QStringLiteral("QVDIC"));
    list.Add(QStringLiteral("MEMDIC"));
    Database->DICTIONARY_RefreshDBDictionaries(list);
    EXPECT_EQ(CodesOf(*Loaded()), QStringList({"A", "C", "G", "S"}));
    EXPECT_EQ(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("MEMDIC")), nullptr);
}

// Two codes may share a long text, but a search by long text needs one answer. The first code read
// keeps the text and a later one gets its code appended.
TEST_P(DatabaseDictionariesTest, CodesAreMadeUniqueInTheOrderReadAndThenSorted) {
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("DELETE FROM ") + Table(QStringLiteral("QVDIC")), {}));
    // SB is read before SA, so SB keeps "Sand" and SA becomes "Sand [SA]". Sorting before making
    // the texts unique would give the suffix to SB instead.
    InsertCodes({{"SB", "Sand", "N1"}, {"SA", "Sand", "N2"}, {"B", "Boulders", ""}});
    const TQClass_Dictionary* dictionary = Database->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("QVDIC"));
    ASSERT_NE(dictionary, nullptr);
    const TQClass_DictionaryCodes& codes = *dictionary->Codes();
    ASSERT_EQ(CodesOf(*dictionary), QStringList({"B", "SA", "SB"})) << Item->Dic_DatabaseLoadError.toStdString();
    EXPECT_EQ(codes.Code(1)->DefaultLong(), QStringLiteral("Sand [SA]"));
    EXPECT_EQ(codes.Code(1)->DefaultNormText(), QStringLiteral("N2"));
    EXPECT_EQ(codes.Code(2)->DefaultLong(), QStringLiteral("Sand"));
    // SortID counts from 1 in the sorted order: B has 1, SA has 2 and SB has 3.
    for (int i = 0; i < codes.Count(); ++i) EXPECT_EQ(codes.Code(i)->SortID, i + 1);
    // prepared for use after the sort
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("Sand")), codes.Code(2));
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("Sand [SA]")), codes.Code(1));
    // The codes were read in one language, the default standard of the dictionary, and the list
    // must hold exactly that.
    EXPECT_EQ(codes.Languages, QVector<quint16>({dictionary->Description()->DefaultStandard()}));
}

// Here the table and its columns are passed with the call, so no registration item has to be
// prepared. The result is registered under its descriptor all the same.
TEST_P(DatabaseDictionariesTest, AnInMemoryDictionaryKeepsTheOrderRead) {
    TQClass_Dictionary* dictionary = Database->DICTIONARY_CreateInMemDatabaseDictionary(
        QStringLiteral("TMPDIC"), QStringLiteral("Temporary"), 3, QStringLiteral("QVDIC"), QStringLiteral("CODE"),
        QStringLiteral("LONGTXT"), QString());
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("TMPDIC")), dictionary);
    EXPECT_EQ(dictionary->Description()->DisplayName(), QStringLiteral("Temporary"));
    EXPECT_EQ(dictionary->Description()->DefaultStandard(), 3);
    // This is the order of insertion. A load through the registered item would give C, G, S from
    // the same rows.
    EXPECT_EQ(CodesOf(*dictionary), QStringList({"S", "G", "C"}));
}

// Each data type carries the flag DicsLoaded, which limits loading to one run. Dictionaries that
// cannot be loaded are collected and named in one message, and they do not keep the others from
// loading.
TEST_P(DatabaseDictionariesTest, DataTypesLoadTheirDictionariesOnceAndNameTheMissingOnes) {
    auto* type = Database->MeasurementDescription()->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("QGW"));
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("FLD"));
    // One field per dictionary: QVDIC can be read, the other two are registered nowhere.
    for (const char* dictionary : {"QVDIC", "NODIC1", "NODIC2"}) {
        auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        def->SetField_Name(QLatin1String(dictionary) + QStringLiteral("F"));
        def->SetField_Type(QStringLiteral("C"));
        def->SetField_Len(10);
        def->SetField_Grp(QStringLiteral("FLD"));
        def->SetField_Dic(QLatin1String(dictionary));
    }
    QStringList shown;
    // The handler collects the messages in a local list, so it is taken out again further down
    // before that list ends.
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) {
        shown << dynamic_cast<const Exception&>(E).Message;
    };
    Database->DICTIONARY_LoadDataTypesDictionaries();
    ASSERT_NE(Loaded(), nullptr);
    EXPECT_EQ(Loaded()->Codes()->Count(), 3);
    // Both missing names stand in a single message, and QVDIC, which was loaded, is not among
    // them.
    EXPECT_EQ(shown, QStringList({"The dictionaries NODIC1,NODIC2 could not be loaded and are not available.\r\n You "
                                  "may need to reinstall the object type!"}));

    // Loaded once: the second run reads nothing and names nothing.
    QuarvoDictionaryRegistration->UnLoadDictionary(QStringLiteral("QVDIC"));
    // QVDIC was unloaded just before. That it stays away shows that the flag, and not the presence
    // of the dictionary, decides about a second run.
    Database->DICTIONARY_LoadDataTypesDictionaries();
    EXPECT_EQ(Loaded(), nullptr);
    EXPECT_EQ(shown.size(), 1);

    // Without the bridge the failure is raised.
    QuarvoUIBridge().UIOnShowException = nullptr;
    // Clearing the flag makes the type eligible again; otherwise the call would return without
    // trying and no error could arise.
    type->DicsLoaded = false;
    const auto error = QuarvoErrorOf([&] { Database->DICTIONARY_LoadDataTypesDictionaries(); });
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->Message.startsWith(QStringLiteral("The dictionaries NODIC1,NODIC2 could not")));
    // The error comes after the loading: QVDIC is available even though the call raised.
    EXPECT_NE(Loaded(), nullptr);
}

// The object type behind a data type's first investigation type is offered for installation when the system
// library lacks it: once per object type while the database is open, and not at all when the library has it.
TEST_P(DatabaseDictionariesTest, DataTypesOfferTheirMissingObjectTypeOnce) {
    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    // The way from a data type to its object type runs over the investigation type GWL to the
    // table BOREGWL, which carries that type, and from there to BORE, which owns the table.
    TQClass_TableStructure* water = definitions.AddCoreTableStructure(QStringLiteral("BOREGWL"));
    water->GetDescription()->SetTab_Type(12);
    water->GetDescription()->SetTab_InvestigationType(QStringLiteral("GWL"));
    definitions.FindObjectType(QStringLiteral("BORE"), false)->AddCoreTableDescriptor(QStringLiteral("BOREGWL"));
    TQClass_MeasurementDescription& description = *Database->MeasurementDescription();
    auto* invType = description.InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    invType->SetDescriptor(QStringLiteral("GWL"));
    // Both data types lead to BORE, so two offers would appear if the object type were not
    // remembered between them.
    for (const char* descriptor : {"QGW", "QGX"}) {
        description.DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()->SetDescriptor(
            QLatin1String(descriptor));
        invType->DataTypes()->AddString(QLatin1String(descriptor));
    }
    QStringList asked;
    // The handler notes the question and returns false. BORE is thus still absent afterwards, and
    // yet it must not be offered again.
    QuarvoUIBridge().UIOnInstallObjectType = [&](const QString& ADescriptor, const QString&) {
        asked << ADescriptor;
        return false;
    };
    // A data type with DicsLoaded set is skipped, so the flags are cleared before each run;
    // without that the later runs would prove nothing.
    const auto loadAgain = [&] {
        for (TQ_Object* object : *description.DataTypes())
            if (auto* dataType = dynamic_cast<TQClass_MeasurementDataType*>(object)) dataType->DicsLoaded = false;
        Database->DICTIONARY_LoadDataTypesDictionaries();
    };
    loadAgain();
    EXPECT_EQ(asked, QStringList({"BORE"})) << "two data types of one object type";
    loadAgain();
    EXPECT_EQ(asked.size(), 1) << "offered once while the database is open";

    // The record of earlier offers is emptied first, so that it cannot be the reason for the
    // silence of the next run.
    Database->DatDictObjectTypes()->Clear();
    // The definitions of this database now serve as the system library's, which therefore contains
    // BORE.
    SetGlobalObjectTypeDefinitions(definitions);
    loadAgain();
    EXPECT_EQ(asked.size(), 1) << "the system library has it";
}

// Covers the three cases of a fixed set of dictionaries: one with a table, one that is not
// registered and one whose file is absent. The call must get through all of them without raising.
TEST_P(DatabaseDictionariesTest, TheDataSequenceDictionariesAreLoadedWhenLastReadElsewhere) {
    TQClass_DictionaryRegistrationItem* sequences = QuarvoDictionaryRegistration->AddRegistrationItem(
        QStringLiteral("KXBBLTP"), QStringLiteral("Sequence kinds"), QString(), 0, 1, QString());
    sequences->SetIsDatabaseDictionary(true);
    // The item borrows the table QVDIC, so the three soil codes are expected under the descriptor
    // KXBBLTP.
    sequences->SetDatabaseSource(QStringLiteral("QVDIC"));
    sequences->SetDatabaseFieldCode(QStringLiteral("CODE"));
    sequences->SetDatabaseFieldLong(QStringLiteral("LONGTXT"));
    // KXBBDICL is not registered: skipped; the file dictionary KXBBDICO has no file: its failure is ignored.
    QTemporaryDir folder;
    // The temporary folder is empty, so the file of KXBBDICO cannot be found whatever is installed
    // on the machine.
    UseSystemLibraryFolder(folder.path() + QLatin1Char('/'));
    QuarvoDictionaryRegistration->AddRegistrationItem(QStringLiteral("KXBBDICO"), QStringLiteral("Objects"), QString(),
                                                      0, 1, QString());
    Database->DICTIONARY_CheckLoadFDBBDictionaries();
    const TQClass_Dictionary* loaded =
        QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("KXBBLTP"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Codes()->Count(), 3);
    EXPECT_EQ(sequences->Dic_DatabaseName, QStringLiteral("MYDB"));
    EXPECT_EQ(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("KXBBDICO")), nullptr);

    // Without the option the failure of the file dictionary leaves the loading.
    TStringList list;
    list.Add(QStringLiteral("KXBBDICO"));
    // The same dictionary is requested with an empty option set, and now the failure reaches the
    // caller. It shows that the call above succeeded by ignoring it.
    EXPECT_THROW(Database->DICTIONARY_LoadDictionaries(list, {}), std::exception);
}

// The parameter doubles as the suffix of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Databases, DatabaseDictionariesTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
