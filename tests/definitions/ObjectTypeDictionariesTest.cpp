// The dictionaries, masks and sign libraries of object types: the lists they need, loading them once, who uses a
// dictionary, the dependency tree and carrying the files into another system library.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;

using test::DefinitionsBuilder;
using test::UseSystemLibraryFolder;

namespace {

// Bit 10, that is 1024, passed as the options of a table. SetUp gives it to BOREUGL alone, and the
// tests then expect that table to appear as a configuration and its dictionary D3 as one of class
// data.
constexpr quint32 ClassDataOption = 1u << 10;

// Keeps order and duplicates, so that one EXPECT_EQ checks the whole list and prints it when it
// differs.
QStringList Lines(const TStringList& AList) {
    QStringList lines;
    for (int i = 0; i < AList.Count(); ++i) lines << AList[i];
    return lines;
}

// The texts of the node and its subtree, depth first, indented by two blanks a level.
void TreeTexts(const TQClass_QuarvoTreeNode* ANode, int ALevel, QStringList& ATexts) {
    ATexts << QString(ALevel * 2, QLatin1Char(' ')) + ANode->Text();
    // Only nodes whose direct parent is ANode are followed. A deeper node would be skipped here
    // and reached through its own parent, so each text appears once and with the right indent.
    for (TQClass_QuarvoTreeNode* child : ANode->SubTreeNodes())
        if (child->ParentNode() == ANode) TreeTexts(child, ALevel + 1, ATexts);
}

// Starts the recursion at the nodes without a parent, in the order of Items(); nested nodes come
// in through their parents, never as a second root.
QStringList TreeTexts(const TQClass_QuarvoTree& ATree) {
    QStringList texts;
    const TQClass_QuarvoTreeNodes& nodes = *ATree.Items();
    for (int i = 0; i < nodes.Count(); ++i)
        if (!nodes.Node(i)->ParentNode()) TreeTexts(nodes.Node(i), 0, texts);
    return texts;
}

// Loads nothing and notes the sign tables asked for, so a test can tell a load that was made from
// one that was left out.
class RecordingSignRegistry : public IQuarvoSignRegistry {
public:
    void LoadSignLib(const QString& ASignTable, bool) override { Loaded << ASignTable; }
    QStringList Loaded;
};

// The counterpart for symbol tables; an empty list after a call means that no symbol library was
// requested.
class RecordingSymbolRegistry : public IQuarvoSymbolRegistry {
public:
    void LoadSymbolLib(const QString& ASymbolTable) override { Loaded << ASymbolTable; }
    QStringList Loaded;
};

// BORE: BOREGEN (type 1: D1 twice, EPSG with EPSGDIC), BORELAY (type 2: D2), BOREUGL (type 3, class data: D3), its
// own list D1. WELL: its own list D1 and X.
class ObjectTypeDictionariesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        // The closing slash matters: file names are appended to Folder directly, as in Folder +
        // "D2.QSD".
        Folder = FTemp.path() + QStringLiteral("/SYSLIB/");
        QDir().mkpath(Folder);
        UseSystemLibraryFolder(Folder);
        Bore = Builder.ObjectType(QStringLiteral("BORE"));
        Bore->DisplayName_LocalizeStrings()->SetUIString(QStringLiteral("Borehole"));
        // The last argument is the table type, which the Load and Skip sets of the list test
        // select by.
        General = Builder.Table(Bore, QStringLiteral("BOREGEN"), 1);
        // Two fields of one table name D1. The dictionary list is expected to hold it once for the
        // table, however many fields use it.
        Dic(DefinitionsBuilder::Field(General, QStringLiteral("A"), "C", 10, 0), "D1");
        Dic(DefinitionsBuilder::Field(General, QStringLiteral("B"), "C", 10, 0), "D1");
        // The field name EPSG, in a table of type 1, is what makes EPSGDIC count as an EPSG
        // dictionary later on.
        Dic(DefinitionsBuilder::Field(General, QStringLiteral("EPSG"), "C", 10, 0), "EPSGDIC");
        Layers = Builder.Table(Bore, QStringLiteral("BORELAY"), 2);
        Dic(DefinitionsBuilder::Field(Layers, QStringLiteral("C"), "C", 10, 0), "D2");
        Dic(DefinitionsBuilder::Field(Builder.Table(Bore, QStringLiteral("BOREUGL"), 3, ClassDataOption),
                                      QStringLiteral("E"), "C", 10, 0),
            "D3");
        // D1 is already used by BOREGEN. Naming it here as well lets the tests see that the own
        // list is appended without being merged with the dictionaries of the tables.
        Bore->ObjectTypeDictionaries()->AddString(QStringLiteral("D1"));
        Well = Builder.ObjectType(QStringLiteral("WELL"));
        Well->ObjectTypeDictionaries()->AddString(QStringLiteral("D1"));
        Well->ObjectTypeDictionaries()->AddString(QStringLiteral("X"));
    }
    static void Dic(TQClass_FieldDef* AField, const char* ADictionary) { AField->SetField_Dic(QLatin1String(ADictionary)); }

    TQClass_ObjectTypeDefinitions& Definitions() const { return *Builder.Definitions; }

    // A dictionary file of the descriptor with one code.
    void WriteDictionary(const QString& AFolder, const QString& ADescriptor) {
        // Saves over a file of the same name, which the loading test relies on to repair its
        // damaged D2.QSD. No registration item is made here; a test that needs one adds it itself.
        auto dictionary = CreateRoot<TQClass_Dictionary>();
        dictionary->Description()->SetDescriptor(ADescriptor);
        dictionary->Codes()->CODE_Add(QStringLiteral("c"), QStringLiteral("Code"), QString());
        dictionary->REFRESH_CodesRuntimes();
        dictionary->SaveQuarvoClassToFile(AFolder + ADescriptor + QStringLiteral(".QSD"));
    }
    // Puts a new, empty registration into the global holder. After release() the unique pointer no
    // longer owns it, so the returned pointer stays valid when this method ends and is the same
    // object that the definitions find through the global.
    TQClass_DictionaryRegistration* NewRegistration() {
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        return QuarvoDictionaryRegistration;
    }

    // Deletes the folder with all its files when the test object is destroyed, so each test starts
    // with empty folders.
    QTemporaryDir FTemp;
    QString Folder;
    DefinitionsBuilder Builder;
    // These four pointers refer to objects that Builder made; the class does not delete them. They
    // are null until SetUp has run.
    TQClass_ObjectType* Bore = nullptr;
    TQClass_ObjectType* Well = nullptr;
    TQClass_TableStructure* General = nullptr;
    TQClass_TableStructure* Layers = nullptr;
};

TEST_F(ObjectTypeDictionariesTest, TheDictionaryListFollowsTheTableFilterAndEndsWithTheOwnList) {
    // LoadTables switches the filter on: in the first row it is false, so Skip {2} has no effect
    // and D2 stays. In the last row type 2 is in both sets and is left out, which leaves BOREGEN
    // with D1 and EPSGDIC. Each row ends with the D1 of the own list, which no filter removes.
    const struct {
        const char* Name;
        bool LoadTables;
        TLTO_TabSet Load, Skip;
        QStringList Expected;
    } cases[] = {
        {"no filter", false, {}, {2}, {"D1", "EPSGDIC", "D2", "D3", "D1"}},
        {"skip type 2", true, {}, {2}, {"D1", "EPSGDIC", "D3", "D1"}},
        {"load type 3", true, {3}, {}, {"D3", "D1"}},
        {"skip wins", true, {1, 2}, {2}, {"D1", "EPSGDIC", "D1"}},
    };
    for (const auto& c : cases) {
        // Fresh lists for each row, since the comparison is exact and entries of an earlier row
        // would spoil it.
        TStringList list;
        TStringList ugl;
        Definitions().BuildDictionaryList(QStringLiteral("BORE"), c.LoadTables, c.Load, c.Skip, list, &ugl, nullptr);
        EXPECT_EQ(Lines(list), c.Expected) << c.Name;
        // BOREUGL is the table that uses D3, so the configuration is expected exactly in the rows
        // where D3 passed the filter.
        EXPECT_EQ(Lines(ugl), c.Expected.contains(QStringLiteral("D3")) ? QStringList{"BOREUGL"} : QStringList{}) << c.Name;
    }
    TStringList none;
    // An unknown object type adds nothing and raises nothing.
    Definitions().BuildDictionaryList(QStringLiteral("NONE"), none);
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(ObjectTypeDictionariesTest, NeededDictionariesAndConfigurationsAreRemovedFromEachGivenList) {
    TStringList dictionaries;
    // Names match without regard to case: d2 is used by BORELAY, x stands in the own list of WELL
    // and D3 comes from BOREUGL. UNUSED is named nowhere and is the one left, so the needs of all
    // object types count, not those of one.
    for (const char* d : {"d2", "UNUSED", "x", "D3"}) dictionaries.Add(QLatin1String(d));
    // Either list may be null; the call then works on the other alone.
    Definitions().RemoveNeededDictionariesFromList(&dictionaries, nullptr);
    EXPECT_EQ(Lines(dictionaries), QStringList{"UNUSED"});
    TStringList ugl;
    // BOREUGL is needed because a class-data table has that name. No table is called OLDUGL, so it
    // remains.
    ugl.Add(QStringLiteral("BOREUGL"));
    ugl.Add(QStringLiteral("OLDUGL"));
    Definitions().RemoveNeededDictionariesFromList(nullptr, &ugl);
    EXPECT_EQ(Lines(ugl), QStringList{"OLDUGL"});
}

TEST_F(ObjectTypeDictionariesTest, OwnDictionaryListsAreChangedOnTheGlobalDefinitions) {
    // WELL already holds D1 and X. Adding two more spellings of D1 checks that removal does not
    // stop at the first match.
    Well->ObjectTypeDictionaries()->AddString(QStringLiteral("d1"));
    Well->ObjectTypeDictionaries()->AddString(QStringLiteral("D1"));
    // A second, empty definitions object makes the calls. It has no WELL of its own, so a result
    // of true can only come from the global definitions.
    auto other = CreateRoot<TQClass_ObjectTypeDefinitions>();
    EXPECT_FALSE(other->DoObjectTypeDictionary(QStringLiteral("WELL"), QStringLiteral("X"), 2)) << "no global definitions";
    // The global only borrows the object that Builder owns. The guard clears it on every way out
    // of the test, a failed assertion included, so that it never points to destroyed definitions.
    QuarvoObjectTypeDefinitions = Builder.Definitions.get();
    const auto reset = qScopeGuard([] { QuarvoObjectTypeDefinitions = nullptr; });
    // Operation 1 removes: only X is left in the list afterwards, and the result is false although
    // there was something to remove.
    EXPECT_FALSE(other->DoObjectTypeDictionary(QStringLiteral("WELL"), QStringLiteral("d1"), 1));
    EXPECT_EQ(Well->ObjectTypeDictionaries()->Count(), 1);
    // Operation 2 asks whether the entry is there, again ignoring case.
    EXPECT_TRUE(other->DoObjectTypeDictionary(QStringLiteral("WELL"), QStringLiteral("x"), 2));
    // Operation 0 adds. The result is false here too, so it does not tell whether the entry was
    // added; the lookup of "new" on the next line does.
    EXPECT_FALSE(other->DoObjectTypeDictionary(QStringLiteral("WELL"), QStringLiteral("NEW"), 0));
    EXPECT_TRUE(Definitions().DICT_IsObjectTypeDictionary(QStringLiteral("new")));
    EXPECT_FALSE(other->DoObjectTypeDictionary(QStringLiteral("NONE"), QStringLiteral("X"), 2));

    EXPECT_TRUE(Definitions().DICT_DictionaryIsEPSG(QStringLiteral("epsgdic")));
    // A field called EPSG is not enough by itself: BORELAY has type 2, and its D2 is still not
    // taken for an EPSG dictionary.
    Dic(DefinitionsBuilder::Field(Layers, QStringLiteral("EPSG"), "C", 10, 0), "D2");
    EXPECT_FALSE(Definitions().DICT_DictionaryIsEPSG(QStringLiteral("D2"))) << "a table of type 2";
}

TEST_F(ObjectTypeDictionariesTest, DictionariesAndLibrariesLoadOnceAndAFailureIsRetried) {
    TQClass_DictionaryRegistration* registration = NewRegistration();
    // All four files are written intact first; D2 is then overwritten, so it is the only one that
    // can make the load fail.
    for (const char* d : {"D1", "D2", "D3", "EPSGDIC"}) WriteDictionary(Folder, QLatin1String(d));
    QFile broken(Folder + QStringLiteral("D2.QSD"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("broken");
    broken.close();
    // DBDIC gets no file. Being marked as a database dictionary, it is handed back in the list of
    // the caller instead of being read from the folder.
    registration->AddRegistrationItem(QStringLiteral("DBDIC"), QStringLiteral("Database"), QString(), 0, 0, QString())
        ->SetIsDatabaseDictionary(true);
    Bore->ObjectTypeDictionaries()->AddString(QStringLiteral("DBDIC"));
    General->GetDescription()->SetTab_Language(1);
    // The test keeps its own pointers to both recorders, because it reads and clears their lists
    // between the loads.
    auto* signs = new RecordingSignRegistry;
    QuarvoSignRegistry = signs;
    auto* symbols = new RecordingSymbolRegistry;
    QuarvoSymbolRegistry = symbols;

    TStringList database;
    try {
        Definitions().LoadObjectTypeDictionaries(QStringLiteral("BORE"), {}, {}, {}, database);
        // FAIL leaves the test at once; the steps below start from a load that has failed.
        FAIL() << "the broken file raises";
    } catch (const EQuarvoError& E) {
        // The message begins with text 2678 filled with the display name Borehole, not with the
        // descriptor BORE.
        EXPECT_TRUE(E.Message.startsWith(GetTextFmt(2678, {QStringLiteral("Borehole")}))) << E.Message.toStdString();
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
    }
    // The flag stays false after a failure. If it were set before everything was loaded, the next
    // call would return early and D2 would stay missing.
    EXPECT_FALSE(Bore->DICSIGNLoaded);

    WriteDictionary(Folder, QStringLiteral("D2"));
    // The failed attempt may already have noted DBDIC, and the list is compared exactly below.
    database.Clear();
    Definitions().LoadObjectTypeDictionaries(QStringLiteral("BORE"), {}, {}, {}, database);
    EXPECT_TRUE(Bore->DICSIGNLoaded);
    EXPECT_EQ(Lines(database), QStringList{"DBDIC"});
    for (const char* d : {"D1", "D2", "D3"}) EXPECT_NE(registration->GetDictionaryByDescriptor(QLatin1String(d)), nullptr) << d;
    EXPECT_TRUE(symbols->Loaded.contains(QStringLiteral("SLAYSYMB")));

    symbols->Loaded.clear();
    signs->Loaded.clear();
    // Unloading D1 makes a second load visible: if the call went through the dictionaries again,
    // D1 would be back. It is expected to stay away because DICSIGNLoaded is true.
    registration->UnLoadDictionary(QStringLiteral("D1"));
    Definitions().LoadObjectTypeDictionaries(QStringLiteral("BORE"), {}, {}, {}, database);
    EXPECT_EQ(registration->GetDictionaryByDescriptor(QStringLiteral("D1")), nullptr) << "loaded once";
    EXPECT_TRUE(symbols->Loaded.isEmpty());

    // Clearing the flag by hand makes the call do its work again. Otherwise the empty lists below
    // would only show that it returned early, not that the option holds back signs and symbols.
    Bore->DICSIGNLoaded = false;
    Definitions().LoadObjectTypeDictionaries(QStringLiteral("BORE"), {TDictionaryLoadOption::dilopt_IgnoreSGNSYM}, {}, {},
                                             database);
    EXPECT_TRUE(symbols->Loaded.isEmpty());
    EXPECT_TRUE(signs->Loaded.isEmpty());
}

TEST_F(ObjectTypeDictionariesTest, TheUsageTreeNamesTheObjectTypesAndTablesThatUseADictionary) {
    TQClass_DictionaryRegistration* registration = NewRegistration();
    TQClass_DictionaryRegistrationItem* d1 =
        registration->AddRegistrationItem(QStringLiteral("D1"), QStringLiteral("First"), QString(), 0, 0, QString());
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    Definitions().DICT_DictionaryUsageTree(*d1, tree.get());
    const QStringList texts = TreeTexts(*tree);
    // An assertion, because the lines below index the list. The three texts are BORE, its table
    // BOREGEN and WELL: two fields with D1 give one table line, and the own list of BORE adds
    // none.
    ASSERT_EQ(texts.size(), 3) << texts.join('|').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Borehole")));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("  ")) && texts[1].contains(QStringLiteral("[BOREGEN]")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("[WELL]")));

    // The last argument names the configuration NOUGL. Neither a field nor an own list uses U1,
    // and no table is called NOUGL, so the tree stays empty.
    TQClass_DictionaryRegistrationItem* ugl =
        registration->AddRegistrationItem(QStringLiteral("U1"), QStringLiteral("Ground"), QString(), 0, 0, QStringLiteral("NOUGL"));
    auto empty = CreateRoot<TQClass_QuarvoTree>();
    Definitions().DICT_DictionaryUsageTree(*ugl, empty.get());
    EXPECT_EQ(empty->Items()->Count(), 0) << "a configuration of no object type";
}

TEST_F(ObjectTypeDictionariesTest, DependenciesListTheRegisteredDictionariesByDisplayName) {
    TQClass_DictionaryRegistration* registration = NewRegistration();
    // Registered in the order Zeta, Alpha and expected as Alpha, Zeta, so neither the registration
    // order nor the descriptor order D1, D3 would pass.
    registration->AddRegistrationItem(QStringLiteral("D1"), QStringLiteral("Zeta"), QString(), 0, 0, QString());
    registration->AddRegistrationItem(QStringLiteral("D3"), QStringLiteral("Alpha"), QString(), 0, 0, QString());
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    Definitions().DisplayDependencies(QStringLiteral("BORE"), tree.get());
    // D2 and EPSGDIC are used by BORE but not registered, so they are left out. D1 is used several
    // times and listed once. The other two headings appear even with nothing below them.
    EXPECT_EQ(TreeTexts(*tree), (QStringList{"Borehole", "  " + GetText(1781), "    Alpha   [D3]", "    Zeta   [D1]",
                                             "  " + GetText(4130),
                                             "  " + GetText(2556) + QLatin1Char('/') + GetText(2557)}));
}

TEST_F(ObjectTypeDictionariesTest, CopyingCarriesDictionariesAndMasksAndRefusesNamesOutsideTheFolder) {
    TQClass_DictionaryRegistration* source = NewRegistration();
    // EPSGDIC gets neither a file nor an item, and the copy is still expected to go through.
    for (const char* d : {"D1", "D2", "D3"}) {
        WriteDictionary(Folder, QLatin1String(d));
        source->AddRegistrationItem(QLatin1String(d), QStringLiteral("Name ") + QLatin1String(d), QString(), 0, 0, QString());
    }
    const QString target = FTemp.path() + QStringLiteral("/TARGET/");
    QDir().mkpath(target);
    auto destination = CreateRoot<TQClass_DictionaryRegistration>();
    Definitions().CopyObjectTypeDictionaries(QStringLiteral("BORE"), *source, *destination, Folder, target);
    for (const char* d : {"D1", "D2", "D3"})
        EXPECT_TRUE(QFile::exists(target + QLatin1String(d) + QStringLiteral(".QSD"))) << d;
    // Reads the registration back from the target folder, which shows that it was saved there and
    // not only changed in memory.
    auto reread = CreateRoot<TQClass_DictionaryRegistration>();
    reread->LoadQuarvoClassFromFile(target + QStringLiteral("DICREG.SYS"), true);
    EXPECT_TRUE(reread->HasRegistrationItem(QStringLiteral("D2")));

    auto masks = CreateRoot<TQClass_InputMaskRegistration>();
    // Mask lists are kept by name, here one for the table and one for the object type, and both
    // hold MASKA. The check further down is on the list of the table.
    masks->AddToMaskLists(QStringLiteral("BOREGEN"), QStringLiteral("MASKA"));
    masks->AddToMaskLists(QStringLiteral("BORE"), QStringLiteral("MASKA"));
    masks->RegistrationItems()->AddClassToCollection<TQClass_InputMaskRegistrationItem>()->SetDescriptor(QStringLiteral("MASKA"));
    QFile mask(Folder + QStringLiteral("MASKA.QBM"));
    ASSERT_TRUE(mask.open(QIODevice::WriteOnly));
    // Not a real mask: the copy is expected to carry the file without reading its content.
    mask.write("mask");
    mask.close();
    auto maskTarget = CreateRoot<TQClass_InputMaskRegistration>();
    Definitions().CopyObjectTypeMasks(QStringLiteral("BORE"), *masks, *maskTarget, Folder, target);
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("MASKA.QBM")));
    EXPECT_NE(maskTarget->GetRegistrationItemByDescriptor(QStringLiteral("MASKA")), nullptr);
    EXPECT_TRUE(maskTarget->InputMaskListHasItem(QStringLiteral("BOREGEN"), QStringLiteral("MASKA")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("MSKREG.SYS")));

    // names that leave the folder are refused before anything is copied
    auto* formula = General->GetCalcFormulas()->AddClassToCollection<TQClass_CalcFormula>();
    formula->SetFormula(QStringLiteral("$VYRA(Layer=1)"));
    // Seen from Folder, this destination leads to x.geojson one level up. That file is created
    // below, so the refusal cannot come from a missing source.
    formula->SetDestination(QStringLiteral("../x"));
    QFile outside(Folder + QStringLiteral("../x.geojson"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("outside");
    outside.close();
    // One level deeper than the first target. From TARGET/ the path ../x.geojson would be the
    // source file itself, which exists anyway; from OUT/TARGET/ it would be OUT/x.geojson, whose
    // absence proves something.
    const QString nested = FTemp.path() + QStringLiteral("/OUT/TARGET/");
    QDir().mkpath(nested);
    EXPECT_THROW(Definitions().CopyObjectTypeFormulas(QStringLiteral("BORE"), Folder, nested), EQuarvoError);
    EXPECT_FALSE(QFile::exists(FTemp.path() + QStringLiteral("/OUT/x.geojson")));
    // MASKA is still in the lists beside the refused name. Its absence from the target shows that
    // all names are checked before the first file is copied.
    masks->AddToMaskLists(QStringLiteral("BORE"), QStringLiteral("../EVIL"));
    auto refused = CreateRoot<TQClass_InputMaskRegistration>();
    EXPECT_THROW(Definitions().CopyObjectTypeMasks(QStringLiteral("BORE"), *masks, *refused, Folder, nested),
                 EQuarvoError);
    EXPECT_FALSE(QFile::exists(nested + QStringLiteral("MASKA.QBM"))) << "nothing is copied";
}

// A ground-description dictionary is one that the configuration of a class-data structure lists, whatever the
// registration says of it.
TEST_F(ObjectTypeDictionariesTest, AGroundDescriptionDictionaryBelongsToTheConfigurationOfAClassDataStructure) {
    // The hooks are shared by the whole process, so they are copied here and put back on every way
    // out of the test.
    const TGroundDescriptionHooks saved = GroundDescriptionHooks();
    const auto restore = qScopeGuard([&] { GroundDescriptionHooks() = saved; });
    // the configurations and their dictionaries: BOREUGL holds class data, BORELAY does not, NOTABLE is the
    // configuration of no structure
    GroundDescriptionHooks().GetDictionaryList = [](const QString& ADescriptor, TStringList& AList, QList<int>*) {
        if (ADescriptor == QLatin1String("BOREUGL")) AList.Add(QStringLiteral("D3"));
        if (ADescriptor == QLatin1String("BORELAY")) AList.Add(QStringLiteral("D2"));
        if (ADescriptor == QLatin1String("NOTABLE")) AList.Add(QStringLiteral("D4"));
    };
    // Asked before this test creates a registration: the configuration alone decides.
    EXPECT_TRUE(Definitions().IsUGLDictionary(QStringLiteral("D3"))) << "without a registration item";
    TQClass_DictionaryRegistration& registration = *NewRegistration();
    // registration items that name other configurations or none do not decide it
    registration.AddRegistrationItem(QStringLiteral("D3"), QStringLiteral("D3"), QStringLiteral(","), 0, 5, QString());
    // The item of D1 names BOREUGL, but the list of that configuration holds only D3, so D1 is
    // expected to be refused below.
    registration.AddRegistrationItem(QStringLiteral("D1"), QStringLiteral("D1"), QStringLiteral(","), 0, 5,
                                     QStringLiteral("BOREUGL"));
    // D2 fails because BORELAY carries no class data, D4 because no table is called NOTABLE. The
    // lower-case d3 shows that case is ignored.
    const struct {
        const char* Dictionary;
        bool Expected;
    } cases[] = {{"d3", true}, {"D2", false}, {"D1", false}, {"D4", false}, {"MISSING", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Definitions().IsUGLDictionary(QLatin1String(c.Dictionary)), c.Expected) << c.Dictionary;
}

TEST_F(ObjectTypeDictionariesTest, TheEPSGCodesListGeographicBeforeProjectedSystems) {
    // The -1 is there to show that the call appends to the list and does not clear it.
    QList<int> codes{-1};
    Definitions().VYRAGetAllEPGSCodes(codes);
    EXPECT_EQ(codes.first(), -1) << "appended";
    // Has to come before the order checks: indexOf gives -1 for a missing code, which would let a
    // "less than" pass.
    for (int code : {4326, 4979, 25832, 25833, 3857}) EXPECT_TRUE(codes.contains(code)) << code;
    EXPECT_LT(codes.indexOf(4326), codes.indexOf(4979)) << "2D before 3D";
    // Sorting by number alone would put 3857 before 4326 and 4979. The expected order is by group
    // first and by number within the group: 4326, 4979, 3857, 25832.
    EXPECT_LT(codes.indexOf(4979), codes.indexOf(3857)) << "geographic before projected";
    EXPECT_LT(codes.indexOf(3857), codes.indexOf(25832)) << "ascending within a group";
}

} // namespace
