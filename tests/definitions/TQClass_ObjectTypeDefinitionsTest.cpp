// The object-type definitions: the stored file, the structure lookups, the views and the table families.
#include "base/EQuarvoError.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

using namespace quarvo;

using test::DefinitionsBuilder;

namespace {

// Bit 12, value 0x1000, of the 32-bit property 6 of a stored field node. LtpdefRoundTrip expects
// it clear in the file while MesParamNegativeAllowed() is true in memory.
constexpr quint32 NegativeAllowedBit = 1u << 12;

// A null structure becomes "<nil>", so a lookup that finds nothing can be compared as text. It
// stays distinct from an existing structure without a name, which gives an empty string.
QString Desc(const TQClass_TableStructure* AStructure) {
    return AStructure ? AStructure->GetStructureDescriptor() : QStringLiteral("<nil>");
}

// A file that cannot be opened gives the same empty array as an empty file, which is why
// LtpdefRoundTrip asserts the size before it cuts pieces out of the bytes.
QByteArray FileBytes(const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stored node tree of a class file, as the reader sees it before any declaration runs.
std::unique_ptr<TQ_QuarvoLoaded> StoredTree(const QString& AFileName) {
    // The header has to be stepped over by hand before the tree can be read: 2 bytes of class
    // number, a length word with that many characters, then 2 version bytes. For LTPDEF.SYS that
    // is 2 + 2 + 15 + 2 = 21 bytes, so the byte checked below stands at offset 21.
    TQuarvoStream stream(FileBytes(AFileName));
    TSReader reader(stream);
    reader.Skip(2);
    reader.Skip(reader.ReadWord());
    reader.Skip(2);
    // EXPECT rather than ASSERT, because the fatal GoogleTest checks return without a value and do
    // not compile in a function that returns one.
    EXPECT_EQ(reader.ReadByte(), 1);
    auto node = Create<TQ_QuarvoLoaded>();
    node->TQLoad(reader);
    return node;
}

// Every stored field definition (class 327) below the node.
void StoredFields(const TQ_Quarvo* ANode, std::vector<const TQ_Quarvo*>& AFields) {
    // Walks depth first and appends a field before its descendants. The collected pointers belong
    // to the tree, so the caller has to keep the tree alive as long as it uses the list.
    for (int i = 0; i < ANode->Count(); ++i)
        if (const auto* child = dynamic_cast<const TQ_QuarvoLoaded*>(ANode->At(i))) {
            if (child->LoadedQuarvoClassID == 327) AFields.push_back(child);
            StoredFields(child, AFields);
        }
}

// Every numeric field definition of the core structures.
std::vector<TQClass_FieldDef*> NumericFields(const TQClass_ObjectTypeDefinitions& ADefinitions) {
    // Goes through the core structures of the definitions and not through the object types, so a
    // structure named by two object types contributes its fields once. The pointers stay owned by
    // the definitions.
    std::vector<TQClass_FieldDef*> fields;
    for (TQClass_TableStructure* structure : ADefinitions.DefinitionsCoreStructures())
        for (int i = 0; i < structure->GetFieldDefs()->Count(); ++i)
            if (TQClass_FieldDef* field = test::FieldAt(structure->GetFieldDefs(), i); field->FieldTypeNumeric())
                fields.push_back(field);
    return fields;
}

} // namespace

// GoogleTest builds a new fixture for each test, so every test starts with its own definitions and
// its own empty folder.
class ObjectTypeDefinitionsTest : public QuarvoTest {
protected:
    // Two object types sharing one core structure, with option bits 0 to 8, a version set and an input category.
    void BuildTwoObjectTypes() {
        TQClass_ObjectType* first = B.ObjectType(QStringLiteral("FIRSTOT"), 0x1FFu);
        TQClass_ObjectType* second = B.ObjectType(QStringLiteral("SECONDOT"));
        first->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("First"));
        // The object type gets its version through this set: LtpdefRoundTrip reads "2.0.0" back
        // from VersionStr() of the object type itself.
        auto* version =
            first->ObjectTypeVersionOptionSets()->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
        version->SetVersionStr(QStringLiteral("2.0.0"));
        auto* category = first->InputCategories()->AddClassToCollection<TQClass_ObjectTypeInputCategory>();
        category->SetCategoryCode(QStringLiteral("FIELD"));

        // The structure is created once, for the first object type; the second gets just the name.
        // Both tables together have four fields, three of them numeric (LOCID, DEPTHM, DEPTH), and
        // the counts in LtpdefRoundTrip rest on these numbers.
        TQClass_TableStructure* shared = B.Table(first, QStringLiteral("SHARED"), 1, 1);
        second->AddCoreTableDescriptor(QStringLiteral("SHARED"));
        B.Field(shared, QStringLiteral("LOCID"), "N", 4, 0);
        B.Field(shared, QStringLiteral("NAME1"), "C", 40, 0);
        B.Field(shared, QStringLiteral("DEPTHM"), "N", 8, 2);
        TQClass_TableStructure* layers = B.Table(first, QStringLiteral("LAYERS"), 2);
        B.Field(layers, QStringLiteral("DEPTH"), "N", 20, 4);
        // as a loaded instance has them
        B.Definitions->AddRuntimeObjectTypeVars();
    }

    DefinitionsBuilder B;
    // QTemporaryDir deletes the folder with its contents when the fixture is destroyed, so the
    // tests need not remove what they save.
    QTemporaryDir Temp;
};

// Saves the definitions, checks the header byte by byte, loads the file into a second instance and
// compares the two, then saves that instance again. The last part looks at the negative-value flag
// on both sides: set in memory, clear in the file.
TEST_F(ObjectTypeDefinitionsTest, LtpdefRoundTrip) {
    BuildTwoObjectTypes();
    // The slash is needed because SaveUpdates puts the file name directly behind the text it is
    // given.
    const QString folder = Temp.path() + QLatin1Char('/');
    B.Definitions->SaveUpdates(folder);
    const QString fileName = folder + QStringLiteral("LTPDEF.SYS");

    // header: old class number 2081, "Quarvo20-LTPDEF", version 2.0
    const QByteArray bytes = FileBytes(fileName);
    // The header takes 21 bytes, so a longer file has at least some content behind it. A fatal
    // check, since the cuts below would compare nonsense on a short file.
    ASSERT_GT(bytes.size(), 21);
    // Words are stored low byte first: 21 08 is 0x0821 = 2081, and 0f 00 is 15, the length of the
    // text that follows.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("21080f00"));
    EXPECT_EQ(bytes.mid(4, 15), QByteArray("Quarvo20-LTPDEF"));
    EXPECT_EQ(bytes.mid(19, 2), QByteArray::fromHex("0200"));

    auto loaded = CreateRoot<TQClass_ObjectTypeDefinitions>();
    loaded->LoadQuarvoClassFromFile(fileName, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(B.Definitions.get()));
    ASSERT_EQ(loaded->ObjectTypes()->Count(), 2);
    EXPECT_EQ(loaded->ObjectTypes()->ObjectType(0)->Descriptor(), QStringLiteral("FIRSTOT"));
    EXPECT_EQ(loaded->ObjectTypes()->ObjectType(0)->Options(), 0x1FFu);
    EXPECT_EQ(loaded->ObjectTypes()->ObjectType(0)->VersionStr(), QStringLiteral("2.0.0"));
    // Positions count from 0, so this is the second structure made by BuildTwoObjectTypes; loading
    // has to keep the order.
    EXPECT_EQ(Desc(loaded->JSONExportCoreStructures()->Structure(1)), QStringLiteral("LAYERS"));
    EXPECT_EQ(
        test::FieldAt(loaded->FindDefinitionsCoreStructure(QStringLiteral("SHARED"))->GetFieldDefs(), 2)->Field_Name(),
        QStringLiteral("DEPTHM"));

    // saving the loaded definitions gives the same bytes
    QDir(Temp.path()).mkdir(QStringLiteral("again"));
    // Equal bytes show that loading keeps everything that saving writes, including the order, and
    // that the runtime variables of the loaded instance do not leak into the file.
    loaded->SaveUpdates(Temp.path() + QStringLiteral("/again/"));
    EXPECT_EQ(FileBytes(Temp.path() + QStringLiteral("/again/LTPDEF.SYS")), bytes);

    // numeric fields allow negative values in memory, and the file holds the flag cleared
    for (const auto* definitions : {B.Definitions.get(), loaded.get()}) {
        // The first instance has been through a save and the second through a load, so this covers
        // the flag being set again after writing as well as after reading.
        const auto numeric = NumericFields(*definitions);
        // LOCID, DEPTHM and DEPTH. Fatal, because the loop below would pass without checking
        // anything if the list were empty.
        ASSERT_EQ(numeric.size(), 3u);
        for (const TQClass_FieldDef* field : numeric)
            EXPECT_TRUE(field->MesParamNegativeAllowed()) << field->Field_Name();
    }
    std::vector<const TQ_Quarvo*> stored;
    // Held in a variable because the list filled in the next line points into this tree.
    const auto tree = StoredTree(fileName);
    StoredFields(tree.get(), stored);
    // The three numeric fields and the text field NAME1. SHARED is named by two object types but
    // stored once; otherwise there would be seven.
    ASSERT_EQ(stored.size(), 4u);
    for (const TQ_Quarvo* field : stored) EXPECT_EQ(field->GetPVWord32(6) & NegativeAllowedBit, 0u);
}

// Looks for the variables in the raw node tree and not in a loaded instance, because loading may
// add runtime variables again and would hide what the file really holds.
TEST_F(ObjectTypeDefinitionsTest, StoredFileHoldsOnlyThePageAndDateVariablesOfTheRuntimeOnes) {
    BuildTwoObjectTypes();
    const QString folder = Temp.path() + QLatin1Char('/');
    B.Definitions->SaveUpdates(folder);
    const TQClass_ObjectTypeVars* vars = B.Definitions->ObjectTypes()->ObjectType(0)->ObjectTypeVars();
    const int inMemory = vars->Count();

    // the stored descriptors of the variables (class 816) below the node
    QStringList stored;
    // A std::function and not a plain lambda, because the body calls itself by name through the
    // captured reference.
    const std::function<void(const TQ_Quarvo*)> collect = [&](const TQ_Quarvo* ANode) {
        for (int i = 0; i < ANode->Count(); ++i)
            if (const auto* child = dynamic_cast<const TQ_QuarvoLoaded*>(ANode->At(i))) {
                if (child->LoadedQuarvoClassID == 816) stored << child->GetPVString(1);
                collect(child);
            }
    };
    // The tree is a temporary that lives until the end of this statement. That is long enough,
    // since the list keeps strings and no pointers into the tree.
    collect(StoredTree(folder + QStringLiteral("LTPDEF.SYS")).get());
    for (const char* descriptor : {"CLIST", "LBEGA", "INVID", "QS_TIMELINE_START"})
        EXPECT_FALSE(stored.contains(QLatin1String(descriptor))) << descriptor;
    for (const char* descriptor : {"AKTBLATT", "CURRENTPAGE", "SYSDATE", "UHRZEIT"})
        EXPECT_EQ(stored.count(QLatin1String(descriptor)), 2) << descriptor; // one per object type
    // memory has all of them back after the write
    EXPECT_EQ(vars->Count(), inMemory);
    EXPECT_GT(inMemory, 40);
}

// Saving leaves most of the runtime variables out of the file, so the lists in memory must be
// complete again on every way out. This test takes two of them: an exception during the write, and
// a comparison that ends in a difference.
TEST_F(ObjectTypeDefinitionsTest, RuntimeVariablesComeBackAfterAFailedWriteOrAComparison) {
    BuildTwoObjectTypes();
    const TQClass_ObjectTypeVars* vars = B.Definitions->ObjectTypes()->ObjectType(0)->ObjectTypeVars();
    // Counted before anything is saved, so it is the full number that both checks below have to
    // find again.
    const int inMemory = vars->Count();
    auto rogue = CreateRoot<TQFrame_ObjectTypeSystem>(); // a class without class number cannot be stored
    rogue->ParentQuarvo = B.Definitions->ObjectTypes();
    // Insert takes over the ownership and leaves the unique_ptr empty, so the plain pointer is
    // kept for FreeI.
    TQ_Quarvo* raw = rogue.get();
    B.Definitions->ObjectTypes()->Insert(std::move(rogue));
    EXPECT_THROW(B.Definitions->SaveUpdates(Temp.path() + QLatin1Char('/')), EQuarvoError);
    EXPECT_EQ(vars->Count(), inMemory);
    // The object that cannot be stored has to go before the comparison, so that this second part
    // works on ordinary definitions.
    B.Definitions->ObjectTypes()->FreeI(raw);

    auto other = CreateRoot<TQClass_ObjectTypeDefinitions>();
    EXPECT_FALSE(B.Definitions->Compare_ClassIdenticalWith(other.get()));
    EXPECT_EQ(vars->Count(), inMemory);
}

// The argument is a prefix and not a folder: "/pre_" and "LTPDEF.SYS" join to "/pre_LTPDEF.SYS". A
// caller that means a folder has to end it with a separator.
TEST_F(ObjectTypeDefinitionsTest, SaveUpdatesAppendsTheFileNameWithoutDelimiter) {
    B.ObjectType(QStringLiteral("ONE"));
    B.Definitions->SaveUpdates(Temp.path() + QStringLiteral("/pre_"));
    EXPECT_TRUE(QFile::exists(Temp.path() + QStringLiteral("/pre_LTPDEF.SYS")));
}

// Fails a save in two ways, part-way through the writing and at a folder that refuses the file.
// Afterwards the earlier file must be unchanged and the definitions in memory must be as before
// the call.
TEST_F(ObjectTypeDefinitionsTest, FailedSaveKeepsTheOldFileAndTheDefinitions) {
    BuildTwoObjectTypes();
    const QString folder = Temp.path() + QLatin1Char('/');
    B.Definitions->SaveUpdates(folder);
    const QByteArray before = FileBytes(folder + QStringLiteral("LTPDEF.SYS"));

    // a write that fails part-way: an object of a class without class number cannot be stored
    auto rogue = CreateRoot<TQFrame_ObjectTypeSystem>();
    rogue->ParentQuarvo = B.Definitions->ObjectTypes();
    TQ_Quarvo* raw = rogue.get();
    B.Definitions->ObjectTypes()->Insert(std::move(rogue));
    EXPECT_THROW(B.Definitions->SaveUpdates(folder), EQuarvoError);
    // The whole content is compared, so a file that was cut short or partly overwritten by the
    // failed write would show here.
    EXPECT_EQ(FileBytes(folder + QStringLiteral("LTPDEF.SYS")), before);
    // The flag is cleared for the file, so a write that ends in an exception has to set it again
    // in memory too.
    for (const TQClass_FieldDef* field : NumericFields(*B.Definitions)) EXPECT_TRUE(field->MesParamNegativeAllowed());
    // Taken out before the second case, so that the next exception comes from the folder and not
    // from this object.
    B.Definitions->ObjectTypes()->FreeI(raw);

    // a folder that cannot be written to (root writes into any folder but none below /proc)
    QString readOnly = Temp.path() + QStringLiteral("/readonly/");
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (geteuid() == 0) readOnly = QStringLiteral("/proc/");
    // The kind of exception is left open here; what counts is that the failure reaches the caller
    // and no file is left behind.
    EXPECT_ANY_THROW(B.Definitions->SaveUpdates(readOnly));
    EXPECT_FALSE(QFile::exists(readOnly + QStringLiteral("LTPDEF.SYS")));
    for (const TQClass_FieldDef* field : NumericFields(*B.Definitions)) EXPECT_TRUE(field->MesParamNegativeAllowed());
    EXPECT_EQ(B.Definitions->ObjectTypes()->Count(), 2);
    // Spells the path out again because readOnly has become "/proc/" when the test runs as root.
    QFile::setPermissions(Temp.path() + QStringLiteral("/readonly/"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(ObjectTypeDefinitionsTest, ObjectTypesAreFoundByDescriptor) {
    // Options of 0 leave CanCreate clear. The second argument of FindObjectType limits the search
    // to object types that can be created, so the same descriptor is found with false and not with
    // true until the flag is set.
    TQClass_ObjectType* sep = B.ObjectType(QStringLiteral("ABDBSEP3"), 0);
    EXPECT_EQ(B.Definitions->FindObjectType(QStringLiteral("abdbsep3"), false), sep);
    EXPECT_EQ(B.Definitions->FindObjectType(QStringLiteral("abdbsep3"), true), nullptr); // CanCreate clear
    sep->SetCanCreate(true);
    EXPECT_EQ(B.Definitions->FindObjectType(QStringLiteral("ABDBSEP3"), true), sep);
    EXPECT_TRUE(B.Definitions->HasObjectType(QStringLiteral("AbDbSep3"), true));
    EXPECT_FALSE(B.Definitions->HasObjectType(QStringLiteral("NONE"), false));
}

// The first structure of the wanted type is kept as a fallback, and a later one with the main bit
// takes its place. An invisible structure under IgnoreInvisible, or one whose options differ from
// Option, ends the walk with what has been found so far. An Option of -1 switches that comparison
// off.
TEST_F(ObjectTypeDefinitionsTest, ChoiceOfTheStructureOfATableType) {
    struct Case {
        const char* Name;
        quint32 FirstOptions;
        quint32 SecondOptions;
        bool IgnoreInvisible;
        int Option;
        const char* Expected;
    };
    // These two bits steer the choice: bit 0 marks the main table, bit 5 (value 32) an invisible
    // one.
    constexpr quint32 Main = 1u << 0;
    constexpr quint32 Hidden = 1u << 5;
    // FirstOptions go to HEAD1 and SecondOptions to HEAD2. In "first invisible ends the walk"
    // HEAD1 has options 32, so nothing is found although HEAD2 is a main table. In the last case
    // an Option of 0 does not accept options of 4, so whole values are compared and not single
    // bits.
    const Case cases[] = {
        {"second is main", 0, Main, false, -1, "HEAD2"},
        {"no main table", 0, 0, false, -1, "HEAD1"},
        {"first main", Main, 0, false, -1, "HEAD1"},
        {"first invisible ends the walk", Hidden, Main, true, -1, "<nil>"},
        {"invisible counted without the flag", Hidden, Main, false, -1, "HEAD2"},
        {"second invisible ends after the first", 0, Main | Hidden, true, -1, "HEAD1"},
        {"option matches both", 0, 0, false, 0, "HEAD1"},
        {"option mismatch at the second", Main, Main | 4, false, int(Main), "HEAD1"},
        {"option mismatch at the first", 4, Main, false, 0, "<nil>"},
    };
    for (const Case& c : cases) {
        // New definitions for each case, so no table of an earlier case can answer. The fixture's
        // own B stays empty for the checks after the loop.
        DefinitionsBuilder b;
        TQClass_ObjectType* objectType = b.ObjectType(QStringLiteral("OT"));
        b.Table(objectType, QStringLiteral("HEAD1"), 1, c.FirstOptions);
        // A table of another type between the two: it must neither be chosen nor end the walk
        // before HEAD2 is reached.
        b.Table(objectType, QStringLiteral("LAYER"), 2);
        b.Table(objectType, QStringLiteral("HEAD2"), 1, c.SecondOptions);
        const QString expected = QLatin1String(c.Expected);
        EXPECT_EQ(
            Desc(b.Definitions->FindObjectTypeCoreStructure(QStringLiteral("ot"), 1, c.IgnoreInvisible, c.Option)),
            expected)
            << c.Name;
        // The object type has no derivative structures here, so the search over all data
        // structures has to give the same answer as the one over core structures.
        EXPECT_EQ(
            Desc(b.Definitions->FindObjectTypeDataStructure(QStringLiteral("OT"), 1, c.IgnoreInvisible, c.Option)),
            expected)
            << c.Name;
    }
    TQClass_ObjectType* objectType = B.ObjectType(QStringLiteral("OT"));
    B.Table(objectType, QStringLiteral("HEAD"), 1);
    EXPECT_EQ(B.Definitions->FindObjectTypeCoreStructureDescriptor(QStringLiteral("OT"), 1), QStringLiteral("HEAD"));
    // The descriptor functions answer with an empty string when the type or the object type does
    // not exist, so callers need no null check.
    EXPECT_EQ(B.Definitions->FindObjectTypeCoreStructureDescriptor(QStringLiteral("OT"), 9), QString());
    EXPECT_EQ(B.Definitions->FindObjectTypeDataStructureDesc(QStringLiteral("NONE"), 1, false, -1), QString());
}

// A descriptor made of a known prefix and a number, or one of the "->" names, stands for a kind of
// table and is answered by table type. Any other descriptor is looked up by name.
TEST_F(ObjectTypeDefinitionsTest, TableKindDescriptors) {
    TQClass_ObjectType* objectType = B.ObjectType(QStringLiteral("CPT"));
    B.Table(objectType, QStringLiteral("CPTHEAD"), 1);
    B.Table(objectType, QStringLiteral("CASING"), 6);
    // Bears the name of a prefixed descriptor on purpose. "ABRT0001" goes by type and gives CASING
    // (type 6), while "abrt0001" misses the prefix and finds this table by its name.
    B.Table(objectType, QStringLiteral("ABRT0001"), 16);
    B.Table(objectType, QStringLiteral("SOND"), 16);
    B.Table(objectType, QStringLiteral("CPTDATA"), 11);
    B.Table(objectType, QStringLiteral("SUBID"), 23);

    // Example: "SOND12" has the prefix SOND and a number, so it gives CPTDATA, the table of type
    // 11; the number need not have four digits. "SOND" alone has no number and gives the table of
    // that name.
    const std::pair<const char*, const char*> cases[] = {
        {"SOND0001", "CPTDATA"}, {"->SMPSND", "CPTDATA"}, {"->MESSND", "CPTDATA"},  {"SOND12", "CPTDATA"},
        {"ABRT0001", "CASING"},  {"HNMT0003", "SUBID"},   {"abrt0001", "ABRT0001"}, // the prefixes compare with regard
                                                                                    // to case: looked up by name
        {"SOND", "SOND"},                                                           // no number: looked up by name
        {"->smpsnd", "<nil>"},   {"SV_V0001", "<nil>"}, // no table of type 19 and none of that name
        {"cpthead", "CPTHEAD"},
    };
    for (const auto& [descriptor, expected] : cases)
        EXPECT_EQ(Desc(B.Definitions->FindObjectTypeDataStructure(QStringLiteral("CPT"), QLatin1String(descriptor))),
                  QLatin1String(expected))
            << descriptor;
    EXPECT_EQ(Desc(B.Definitions->FindObjectTypeCoreStructure(QStringLiteral("cpt"), QStringLiteral("casing"))),
              QStringLiteral("CASING"));
    // The search by name among the core structures does not translate prefixes, so the descriptor
    // that gave CPTDATA above finds nothing here.
    EXPECT_EQ(B.Definitions->FindObjectTypeCoreStructure(QStringLiteral("cpt"), QStringLiteral("SOND0001")), nullptr);
}

// Removes the structures of the type from all object types together with their entries in the name
// lists. BLINK1 and BLINK2 stand next to each other, so a loop that moved on after each deletion
// would skip the second.
TEST_F(ObjectTypeDefinitionsTest, RemovingTheCoreStructuresOfATableType) {
    TQClass_ObjectType* a = B.ObjectType(QStringLiteral("A"));
    TQClass_ObjectType* b = B.ObjectType(QStringLiteral("B"));
    B.Table(a, QStringLiteral("AHEAD"), 1);
    B.Table(a, QStringLiteral("ALINK"), 12);
    B.Table(b, QStringLiteral("BLINK1"), 12);
    B.Table(b, QStringLiteral("BLINK2"), 12);
    B.Table(b, QStringLiteral("BFIL"), 13);
    B.Definitions->RemoveObjectTypeCoreStructures(12);

    QStringList left;
    for (TQClass_TableStructure* s : B.Definitions->DefinitionsCoreStructures()) left << Desc(s);
    EXPECT_EQ(left, (QStringList{"AHEAD", "BFIL"}));
    // The text of a name list ends every line, the last one included, with CR LF.
    EXPECT_EQ(a->CoreTableNames()->Text(), QStringLiteral("AHEAD\r\n"));
    EXPECT_EQ(b->CoreTableNames()->Text(), QStringLiteral("BFIL\r\n"));
}

TEST_F(ObjectTypeDefinitionsTest, ViewsWalkCoreAndDerivativeStructures) {
    TQClass_ObjectType* a = B.ObjectType(QStringLiteral("A"));
    TQClass_ObjectType* b = B.ObjectType(QStringLiteral("B"));
    B.Table(a, QStringLiteral("AHEAD"), 1);
    a->AddCoreTableDescriptor(QStringLiteral("MISSING")); // a name without a structure is skipped
    B.Table(a, QStringLiteral("APIPES"), 6);
    B.Table(b, QStringLiteral("BHEAD"), 1);
    // A derivative structure belongs to its object type and is not in the core list. It gets the
    // same type as APIPES, so a walk by type has to bring both.
    auto* derived = a->DerivativeTablesStructures()->AddClassToCollection<TQClass_TableStructure>();
    derived->GetDescription()->SetTab_Desc(QStringLiteral("APIPESV"));
    derived->GetDescription()->SetTab_Type(6);

    // The parameter is a non-const reference, so the view functions must return a view that
    // outlives the call. The nested walk further down checks that asking for a second view leaves
    // a running loop alone.
    auto walk = [](TTableStructureView& AView) {
        QStringList names;
        for (TQClass_TableStructure* s : AView) names << Desc(s);
        return names;
    };
    // A type of -1 takes all types, and the descriptor of the object type is compared without
    // regard to case.
    EXPECT_EQ(walk(B.Definitions->ObjectTypeCoreStructures(QStringLiteral("a"), -1)), (QStringList{"AHEAD", "APIPES"}));
    EXPECT_EQ(walk(B.Definitions->ObjectTypeDataStructures(QStringLiteral("A"), -1)),
              (QStringList{"AHEAD", "APIPES", "APIPESV"}));
    EXPECT_EQ(walk(B.Definitions->ObjectTypeDataStructures(QStringLiteral("A"), 6)),
              (QStringList{"APIPES", "APIPESV"}));
    EXPECT_EQ(walk(B.Definitions->ObjectTypeDataStructures(QStringLiteral("B"), 6)), QStringList());
    EXPECT_EQ(walk(B.Definitions->ObjectTypeCoreStructures(QStringLiteral("NONE"), -1)), QStringList());
    // All core structures come first and the derivative ones after them, so BHEAD of the second
    // object type stands before APIPESV of the first.
    EXPECT_EQ(walk(B.Definitions->DefinitionsDataStructures()), (QStringList{"AHEAD", "APIPES", "BHEAD", "APIPESV"}));
    EXPECT_EQ(Desc(B.Definitions->FindDefinitionsDataStructure(QStringLiteral("apipesv"))), QStringLiteral("APIPESV"));
    EXPECT_EQ(B.Definitions->FindDefinitionsCoreStructure(QStringLiteral("APIPESV")), nullptr);

    // a nested walk for another object type does not disturb the outer one
    QStringList outer, inner;
    for (TQClass_TableStructure* s : B.Definitions->ObjectTypeCoreStructures(QStringLiteral("A"), -1)) {
        outer << Desc(s);
        for (TQClass_TableStructure* t : B.Definitions->ObjectTypeCoreStructures(QStringLiteral("B"), -1))
            inner << Desc(t);
    }
    EXPECT_EQ(outer, (QStringList{"AHEAD", "APIPES"}));
    // BHEAD appears twice because the inner walk runs once for each of the two structures of the
    // outer one.
    EXPECT_EQ(inner, (QStringList{"BHEAD", "BHEAD"}));

    // the enumerator protocol
    auto enumerator = B.Definitions->ObjectTypeCoreStructures(QStringLiteral("A"), 6).GetEnumerator();
    // MoveNext has to be called before the first Current, and its false marks the end.
    ASSERT_TRUE(enumerator->MoveNext());
    EXPECT_EQ(Desc(enumerator->Current()), QStringLiteral("APIPES"));
    EXPECT_FALSE(enumerator->MoveNext());

    // copies of an object type's core structures, optionally without duplicates
    auto copies = CreateRoot<TQClass_TableStructures>();
    B.Definitions->FindObjectTypeCoreStructures(QStringLiteral("A"), copies.get(), true);
    B.Definitions->FindObjectTypeCoreStructures(QStringLiteral("A"), copies.get(), true);
    // The second call with true found both descriptors already there and added nothing; the call
    // with false below appends them again, which makes four.
    EXPECT_EQ(copies->Count(), 2);
    B.Definitions->FindObjectTypeCoreStructures(QStringLiteral("A"), copies.get(), false);
    EXPECT_EQ(copies->Count(), 4);
    EXPECT_NE(copies->Structure(0), B.Definitions->FindDefinitionsCoreStructure(QStringLiteral("AHEAD")));
}

// A walk takes the object type's core structures as resolved at an earlier walk only while its names and the core
// structures are as they were: every change below comes through in the next walk, and a walk whose body changes
// the lists goes on with the lists as they are.
TEST_F(ObjectTypeDefinitionsTest, AWalkFollowsEveryChangeOfTheNamesAndTheCoreStructures) {
    TQClass_ObjectType* a = B.ObjectType(QStringLiteral("A"));
    B.Table(a, QStringLiteral("AHEAD"), 1);
    B.Table(a, QStringLiteral("ALAYERS"), 2);
    const auto walk = [&](const TQClass_ObjectTypeDefinitions& ADefinitions) {
        QStringList names;
        for (TQClass_TableStructure* s : ADefinitions.ObjectTypeCoreStructures(QStringLiteral("A"), -1)) names << Desc(s);
        return names;
    };
    // This first walk matters beyond its result: it gives the later ones an earlier resolution
    // that could be out of date.
    EXPECT_EQ(walk(*B.Definitions), (QStringList{"AHEAD", "ALAYERS"}));

    // a table added, a name without structure, then its structure
    B.Table(a, QStringLiteral("ASAMPLES"), 9);
    a->AddCoreTableDescriptor(QStringLiteral("LATER"));
    EXPECT_EQ(walk(*B.Definitions), (QStringList{"AHEAD", "ALAYERS", "ASAMPLES"}));
    // Without an object type the table is added to the core structures alone. The name LATER,
    // already in the list, now finds its structure.
    B.Table(nullptr, QStringLiteral("LATER"), 5);
    EXPECT_EQ(walk(*B.Definitions), (QStringList{"AHEAD", "ALAYERS", "ASAMPLES", "LATER"}));
    // a name replaced in its item (the string list moves no counter for it)
    a->ReplaceCoreTableDescriptor(QStringLiteral("later"), QStringLiteral("ALAYERS"));
    // The list is followed name by name, so a structure named twice is walked twice, at both
    // places.
    EXPECT_EQ(walk(*B.Definitions), (QStringList{"AHEAD", "ALAYERS", "ASAMPLES", "ALAYERS"}));
    // a structure renamed: its old name finds nothing, and again once it has its name back
    TQClass_TableStructure* samples = B.Definitions->FindDefinitionsCoreStructure(QStringLiteral("ASAMPLES"));
    // Changes neither the name list nor the number of structures, so a check of counts alone would
    // miss it.
    samples->GetDescription()->SetTab_Desc(QStringLiteral("AOLD"));
    EXPECT_EQ(walk(*B.Definitions), (QStringList{"AHEAD", "ALAYERS", "ALAYERS"}));
    samples->GetDescription()->SetTab_Desc(QStringLiteral("ASAMPLES"));
    EXPECT_EQ(walk(*B.Definitions), (QStringList{"AHEAD", "ALAYERS", "ASAMPLES", "ALAYERS"}));
    // a structure removed (its names go with it)
    B.Definitions->JSONExportCoreStructures()->DeleteTableStructure(QStringLiteral("ALAYERS"));
    EXPECT_EQ(walk(*B.Definitions), (QStringList{"AHEAD", "ASAMPLES"}));
    // the table type is read at each walk
    B.Definitions->FindDefinitionsCoreStructure(QStringLiteral("AHEAD"))->GetDescription()->SetTab_Type(7);
    QStringList typeSeven;
    for (TQClass_TableStructure* s : B.Definitions->ObjectTypeCoreStructures(QStringLiteral("A"), 7)) typeSeven << Desc(s);
    EXPECT_EQ(typeSeven, QStringList{"AHEAD"});

    // other definitions (another database) with an object type of the same descriptor walk their own structures
    DefinitionsBuilder other;
    // The same descriptor in two definitions must not share a resolved list, so the descriptor
    // alone cannot identify one.
    other.Table(other.ObjectType(QStringLiteral("A")), QStringLiteral("OTHERHEAD"), 1);
    EXPECT_EQ(walk(*other.Definitions), QStringList{"OTHERHEAD"});
    EXPECT_EQ(walk(*B.Definitions), (QStringList{"AHEAD", "ASAMPLES"}));
    // an object type freed and another of other names made
    B.Definitions->ObjectTypes()->FreeI(a);
    // The new object may be placed at the address of the freed one, so an equal pointer does not
    // prove that it is the same object type.
    TQClass_ObjectType* again = B.ObjectType(QStringLiteral("A"));
    B.Table(again, QStringLiteral("NEWHEAD"), 1);
    EXPECT_EQ(walk(*B.Definitions), QStringList{"NEWHEAD"});

    // structures freed and names added by the walk's own body: it goes on with the lists as they are then
    B.Table(again, QStringLiteral("NEWLAYERS"), 2);
    B.Table(again, QStringLiteral("NEWSAMPLES"), 9);
    QStringList walked;
    for (TQClass_TableStructure* s : B.Definitions->ObjectTypeCoreStructures(QStringLiteral("A"), -1)) {
        walked << Desc(s);
        // Changes the lists once, during the first step. The names NEWHEAD, NEWLAYERS, NEWSAMPLES
        // become NEWHEAD, NEWSAMPLES, NEWTAIL, so the second step gives NEWSAMPLES and the third
        // the table just added.
        if (walked.size() == 1) {
            B.Definitions->JSONExportCoreStructures()->DeleteTableStructure(QStringLiteral("NEWLAYERS"));
            B.Table(again, QStringLiteral("NEWTAIL"), 3);
        }
    }
    EXPECT_EQ(walked, (QStringList{"NEWHEAD", "NEWSAMPLES", "NEWTAIL"}));
}

TEST_F(ObjectTypeDefinitionsTest, AddCoreTableStructureDoesNotCheckForDuplicates) {
    TQClass_TableStructure* first = B.Definitions->AddCoreTableStructure(QStringLiteral("TWICE"));
    B.Definitions->AddCoreTableStructure(QStringLiteral("TWICE"));
    EXPECT_EQ(B.Definitions->JSONExportCoreStructures()->Count(), 2);
    // With two structures of the same name the search returns the one added first.
    EXPECT_EQ(B.Definitions->FindDefinitionsCoreStructure(QStringLiteral("twice")), first);
    EXPECT_TRUE(B.Definitions->HasDefinitionsCoreStructure(QStringLiteral("Twice")));
}

TEST_F(ObjectTypeDefinitionsTest, TableFamilies) {
    TQClass_ObjectType* objectType = B.ObjectType(QStringLiteral("OT"));
    TQClass_TableStructure* locreg = B.Table(objectType, QStringLiteral("LOCREG"), 1);
    B.Field(locreg, QStringLiteral("LOCID"), "N", 4, 0);
    locreg->GetDescription()->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english,
                                                                       QStringLiteral("Register"));

    // the built-in names compare with regard to case: "locreg" is a core structure of that name
    auto target = CreateRoot<TQClass_TableStructure>();
    // In this spelling the name counts as a built-in table, and no built-in schema is present
    // here. The core structure of that name is not tried, and the target stays empty.
    EXPECT_FALSE(B.Definitions->FindQuarvoLOCTab(QStringLiteral("LOCREG"), target.get()));
    EXPECT_EQ(target->GetFieldDefs()->Count(), 0);
    ASSERT_TRUE(B.Definitions->FindQuarvoLOCTab(QStringLiteral("locreg"), target.get()));
    // PRJ_ID is put in front of the LOCID field of the core structure. It goes into the copy in
    // target; the definition itself keeps its one field, as checked below.
    ASSERT_EQ(target->GetFieldDefs()->Count(), 2);
    EXPECT_EQ(test::FieldAt(target->GetFieldDefs(), 0)->Field_Name(), QStringLiteral("PRJ_ID"));
    EXPECT_EQ(locreg->GetFieldDefs()->Count(), 1);

    // history tables need history field definitions
    auto history = CreateRoot<TQClass_TableStructure>();
    EXPECT_FALSE(B.Definitions->FindQuarvoHISTab(QStringLiteral("locreg"), history.get()));
    EXPECT_FALSE(B.Definitions->HasCheckedHistoryTable(QStringLiteral("locreg")));
    EXPECT_EQ(Desc(history.get()), QString());
    locreg->HistoryTableFieldDefs = CreateRoot<TQClass_FieldDefs>();
    auto* hisid = locreg->HistoryTableFieldDefs->AddClassToCollection<TQClass_FieldDef>();
    hisid->SetField_Name(QStringLiteral("HISID"));
    // The history search accepts the upper-case name as a core structure, unlike FindQuarvoLOCTab
    // above.
    ASSERT_TRUE(B.Definitions->FindQuarvoHISTab(QStringLiteral("LOCREG"), history.get()));
    EXPECT_TRUE(B.Definitions->HasCheckedHistoryTable(QStringLiteral("LOCREG")));
    EXPECT_EQ(Desc(history.get()), QStringLiteral("LOCREG"));
    // The result holds the history fields alone: LOCID of the table itself does not come along,
    // and the descriptor stays that of the table.
    ASSERT_EQ(history->GetFieldDefs()->Count(), 1);
    EXPECT_EQ(test::FieldAt(history->GetFieldDefs(), 0)->Field_Name(), QStringLiteral("HISID"));
    EXPECT_EQ(history->GetDescription()->DisplayNameCLDefault(), QStringLiteral("History: Register"));

    // without the built-in schema only core structures answer
    auto other = CreateRoot<TQClass_TableStructure>();
    EXPECT_FALSE(B.Definitions->FindQuarvoQLQTab(QStringLiteral("LAYER"), other.get()));
    EXPECT_TRUE(B.Definitions->FindQuarvoADCTab(QStringLiteral("locreg"), other.get()));
    // One field, LOCID: this family adds no PRJ_ID, unlike the LOC table above.
    EXPECT_EQ(other->GetFieldDefs()->Count(), 1);
    // Taken as a built-in name again, so the display name "Register" of the core structure is not
    // used.
    EXPECT_EQ(B.Definitions->GetTableDisplayName(QStringLiteral("LOCREG")), QString());
    TQClass_TableStructure* head = B.Table(objectType, QStringLiteral("HEAD"), 1);
    // Property 2 holds the plain display name. HEAD has no localized strings, so this text is what
    // GetTableDisplayName returns.
    head->GetDescription()->SetPVString(2, QStringLiteral("Plain head"));
    EXPECT_EQ(B.Definitions->GetTableDisplayName(QStringLiteral("head")), QStringLiteral("Plain head"));
    EXPECT_EQ(B.Definitions->GetTableDisplayName(QStringLiteral("none")), QString());
}

TEST_F(ObjectTypeDefinitionsTest, ClassProtocol) {
    EXPECT_EQ(B.Definitions->ObjectTypes()->SortID, 1);
    EXPECT_EQ(B.Definitions->JSONExportCoreStructures()->SortID, 2);
    TStringList names;
    B.Definitions->GetJSONExportPropertyNames(names);
    EXPECT_EQ(names.CommaText(), QStringLiteral("ObjectTypes,JSONExportCoreStructures"));
    quint16 oldClass = 0;
    // Returns the identification and sets the old class number through the argument. These values
    // are the header that LtpdefRoundTrip finds as bytes, so changing them changes the file
    // format.
    const TSTMIdf idf = B.Definitions->GetStmIdf(oldClass);
    EXPECT_EQ(idf.STM_ID, QStringLiteral("Quarvo20-LTPDEF"));
    EXPECT_EQ(idf.STM_SVHi, 2);
    EXPECT_EQ(idf.STM_SVLo, 0);
    EXPECT_EQ(oldClass, 2081);

    QStringList messages;
    // Without a handler the message is lost and not kept for later: the handler set in the next
    // line receives "kept" alone.
    B.Definitions->LogMsg(QStringLiteral("dropped"));
    B.Definitions->OnLogMsg = [&messages](const QString& AMessage) { messages << AMessage; };
    B.Definitions->LogMsg(QStringLiteral("kept"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("kept")});
}
