// Object types copied between definitions, removed with what only they needed, and the object types of
// investigation types and input categories.
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_Plausibilities.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace quarvo;

using test::DefinitionsBuilder;

namespace {

// Exercises object type definitions as a whole: copying a type, removing it together with what it
// alone used, comparing it with the system library and answering questions by type, table or
// investigation type. The tests build small definitions in memory with DefinitionsBuilder, call
// one operation and check both what changed and what had to stay. Tests that need a system library
// either point a global at a second builder's definitions or name a folder below Temp in the
// configuration. Such globals refer to objects owned by the test, so they are set back to null
// before those objects go.
class ObjectTypeAddingTest : public QuarvoTest {
protected:
    // A null structure gives an empty list, because the loop condition tests the pointer before it
    // asks for the count.
    static QStringList FieldNames(const TQClass_TableStructure* AStructure) {
        QStringList names;
        for (int i = 0; AStructure && i < AStructure->GetFieldDefs()->Count(); ++i)
            names << AStructure->GetFieldDefs()->FieldDef(i)->Field_Name();
        return names;
    }
    // Counts the structures with exactly this descriptor, in the same case. A lookup by descriptor
    // returns a single structure and so cannot reveal a duplicate; this count can.
    static int CoreCount(const TQClass_ObjectTypeDefinitions& ADefinitions, const QString& ADescriptor) {
        int count = 0;
        const TQClass_TableStructures& core = *ADefinitions.JSONExportCoreStructures();
        for (int i = 0; i < core.Count(); ++i)
            if (core.Structure(i)->GetStructureDescriptor() == ADescriptor) ++count;
        return count;
    }
    static void SetName(TQClass_ObjectType* AObjectType, const QString& AName) {
        AObjectType->DisplayName_LocalizeStrings()->SetUIString(AName);
    }
    // An empty system library folder below Temp that the configuration names; ends with "/".
    QString UseEmptySystemLibraryFolder() {
        const QString folder = Temp.path() + QStringLiteral("/SYSLIB/");
        // The folder has to exist before it is used, since the tests create files in it and expect
        // the definitions to be saved there.
        QDir().mkpath(folder);
        test::UseSystemLibraryFolder(folder);
        return folder;
    }

    // A new folder for each test, deleted with its contents when the fixture is destroyed.
    QTemporaryDir Temp;
};

// The source: BORE with a general table (two fields, a formula and a rule) and a sounding register that is no
// main table. The target already has both tables: one field, and the register as its main table.
struct AddingCase {
    const char* Name;
    // When set, the target already has the type, under the lower-case name "bore".
    bool TargetHasType;
    bool Update;
    bool RemoveSystemData;
    // 1 means that the target kept its own BOREGEN with field A; 2 means that it took over the
    // source's with A and B.
    int GeneralFields; // fields of BOREGEN in the target afterwards
    // The same number is expected for the plausibility rules, since the source has one of each and
    // the target none.
    int Formulas;      // formulas of BOREGEN in the target afterwards
};

TEST_F(ObjectTypeAddingTest, AddObjectTypeKeepsOrReplacesStructuresByItsFlags) {
    // Without updating, the target keeps its single field and has no formula. Updating brings two
    // fields and one formula, and removing system data takes that formula away again. In the last
    // case updating is on as well, but the type is found first, so the outcome equals the first
    // case.
    for (const AddingCase& c : {AddingCase{"keep", false, false, false, 1, 0},
                                AddingCase{"update", false, true, false, 2, 1},
                                AddingCase{"update without system data", false, true, true, 2, 0},
                                AddingCase{"type already there", true, true, false, 1, 0}}) {
        SCOPED_TRACE(c.Name);
        DefinitionsBuilder source;
        TQClass_ObjectType* bore = source.ObjectType(QStringLiteral("BORE"));
        TQClass_TableStructure* general = source.Table(bore, QStringLiteral("BOREGEN"), 17);
        DefinitionsBuilder::Field(general, QStringLiteral("A"), "C", 10, 0);
        DefinitionsBuilder::Field(general, QStringLiteral("B"), "N", 10, 0);
        general->GetCalcFormulas()->AddClassToCollection<TQClass_CalcFormula>();
        general->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        DefinitionsBuilder::Field(source.Table(bore, QStringLiteral("BORESND"), 10), QStringLiteral("S"), "C", 5, 0);

        DefinitionsBuilder target;
        TQClass_ObjectType* other = target.ObjectType(QStringLiteral("OTHER"));
        DefinitionsBuilder::Field(target.Table(other, QStringLiteral("BOREGEN"), 17), QStringLiteral("A"), "C", 10, 0);
        // The extra argument 1 is the option that makes this register the main table. The source's
        // BORESND is built without it, and the pointer is kept to prove later that this very
        // object survived.
        TQClass_TableStructure* mainRegister = target.Table(other, QStringLiteral("BORESND"), 10, 1);
        DefinitionsBuilder::Field(mainRegister, QStringLiteral("S"), "C", 5, 0);
        // The different case must still count as the same object type, otherwise the last case
        // would replace BOREGEN.
        if (c.TargetHasType) target.ObjectType(QStringLiteral("bore"));

        target.Definitions->AddObjectType(*source.Definitions, QStringLiteral("BORE"), c.Update, c.RemoveSystemData);

        ASSERT_TRUE(target.Definitions->HasObjectType(QStringLiteral("BORE"), false));
        const TQClass_TableStructure* added = target.Definitions->FindDefinitionsCoreStructure(QStringLiteral("BOREGEN"));
        EXPECT_EQ(FieldNames(added).size(), c.GeneralFields);
        EXPECT_EQ(added->GetCalcFormulas()->Count(), c.Formulas);
        EXPECT_EQ(added->GetPlausibilities()->Count(), c.Formulas);
        // The main sounding register stays, whatever the flags.
        EXPECT_EQ(target.Definitions->FindDefinitionsCoreStructure(QStringLiteral("BORESND")), mainRegister);
        // The lookup above would also succeed with two structures of this name, so the count
        // confirms that replacing took the old one out.
        EXPECT_EQ(CoreCount(*target.Definitions, QStringLiteral("BOREGEN")), 1);
        // The source keeps its rules.
        EXPECT_EQ(general->GetCalcFormulas()->Count(), 1);
        EXPECT_EQ(general->GetPlausibilities()->Count(), 1);
    }
}

TEST_F(ObjectTypeAddingTest, AddObjectTypeDefLeavesDuplicateStructures) {
    DefinitionsBuilder source;
    DefinitionsBuilder::Field(source.Table(source.ObjectType(QStringLiteral("BORE")), QStringLiteral("BOREGEN"), 17),
                              QStringLiteral("A"), "C", 10, 0);
    DefinitionsBuilder target;
    target.Table(target.ObjectType(QStringLiteral("OTHER")), QStringLiteral("BOREGEN"), 17);

    // This call has no flags and does not look for an equal descriptor. The target's own BOREGEN,
    // which has no field, and the copied one then stand side by side, which gives the count of 2.
    target.Definitions->AddObjectTypeDef(*source.Definitions, QStringLiteral("BORE"));
    EXPECT_TRUE(target.Definitions->HasObjectType(QStringLiteral("BORE"), false));
    EXPECT_EQ(CoreCount(*target.Definitions, QStringLiteral("BOREGEN")), 2);
}

// Removing keeps what another object type names; deleting lists only the dictionary files that nothing else needs.
TEST_F(ObjectTypeAddingTest, RemovingFreesOnlyWhatNoRemainingObjectTypeNeeds) {
    DefinitionsBuilder b;
    TQClass_ObjectType* first = b.ObjectType(QStringLiteral("FIRST"));
    TQClass_ObjectType* second = b.ObjectType(QStringLiteral("SECOND"));
    TQClass_TableStructure* own = b.Table(first, QStringLiteral("OWN"), 17);
    DefinitionsBuilder::Field(own, QStringLiteral("SOIL"), "C", 10, 0)->SetField_Dic(QStringLiteral("DICOWN"));
    TQClass_TableStructure* shared = b.Table(first, QStringLiteral("SHARED"), 17);
    // This adds just the table's name to SECOND. There is still one SHARED structure, now named by
    // two object types.
    second->AddCoreTableDescriptor(QStringLiteral("SHARED"));
    DefinitionsBuilder::Field(shared, QStringLiteral("ROCK"), "C", 10, 0)->SetField_Dic(QStringLiteral("DICSHARED"));
    first->ObjectTypeDictionaries()->AddString(QStringLiteral("DICTYPE"));
    second->ObjectTypeDictionaries()->AddString(QStringLiteral("DICBOTH"));
    // DICBOTH is entered for both types, so it must not be listed when FIRST goes.
    first->ObjectTypeDictionaries()->AddString(QStringLiteral("DICBOTH"));

    TStringList files;
    // The files are only listed here, not deleted. The name is given in lower case and still finds
    // FIRST.
    b.Definitions->DeleteObjectTypeFromDefinitions(QStringLiteral("first"), &files);

    EXPECT_FALSE(b.Definitions->HasObjectType(QStringLiteral("FIRST"), false));
    EXPECT_EQ(b.Definitions->FindDefinitionsCoreStructure(QStringLiteral("OWN")), nullptr);
    EXPECT_EQ(b.Definitions->FindDefinitionsCoreStructure(QStringLiteral("SHARED")), shared);
    // DICOWN comes from a field of OWN, which was removed, and DICTYPE from the type's own list;
    // both get the ending ".QSD". DICSHARED is still needed by the table that SECOND keeps, and
    // DICBOTH by SECOND itself.
    EXPECT_EQ(files.ToQStringList(), QStringList({QStringLiteral("DICOWN.QSD"), QStringLiteral("DICTYPE.QSD")}));
    // A missing object type changes nothing.
    b.Definitions->RemoveObjectType(QStringLiteral("FIRST"));
    EXPECT_TRUE(b.Definitions->HasObjectType(QStringLiteral("SECOND"), false));
}

TEST_F(ObjectTypeAddingTest, AnObjectTypeLinkedFromOthersCannotBeDeleted) {
    DefinitionsBuilder b;
    TQClass_ObjectType* target = b.ObjectType(QStringLiteral("TARGET"));
    // Without leaving out self-links, a type that refers to itself could not be deleted at all.
    target->LinkedObjectTypes()->AddString(QStringLiteral("TARGET")); // a self-link does not count
    TQClass_ObjectType* first = b.ObjectType(QStringLiteral("FIRST"));
    SetName(first, QStringLiteral("First one"));
    first->LinkedObjectTypes()->AddString(QStringLiteral("TARGET"));
    TQClass_ObjectType* second = b.ObjectType(QStringLiteral("SECOND"));
    SetName(second, QStringLiteral("Second one"));
    second->LinkedObjectTypes()->AddString(QStringLiteral("TARGET"));
    // This link is written in lower case, and the expected message has no line for CASE.
    b.ObjectType(QStringLiteral("CASE"))->LinkedObjectTypes()->AddString(QStringLiteral("target"));

    EXPECT_EQ(b.Definitions->CanDeleteObjectType(QStringLiteral("TARGET")),
              GetTextFmt(8727, {QStringLiteral("First one\r\nSecond one")}));
    // An empty text means that nothing stands in the way. FIRST links to another type but is not
    // linked from one, and NONE does not exist; both give an empty text.
    EXPECT_TRUE(b.Definitions->CanDeleteObjectType(QStringLiteral("FIRST")).isEmpty());
    EXPECT_TRUE(b.Definitions->CanDeleteObjectType(QStringLiteral("NONE")).isEmpty());

    QString message;
    // The check for a collection item turns the text into a yes or no. On refusal it puts text
    // 8728 and a space before the reason from CanDeleteObjectType.
    EXPECT_FALSE(b.Definitions->CanDeleteCollectionItem(target, message));
    EXPECT_EQ(message, GetText(8728) + QLatin1Char(' ') + b.Definitions->CanDeleteObjectType(QStringLiteral("TARGET")));
}

TEST_F(ObjectTypeAddingTest, TheRegisterOfAnInvestigationTypeFollowsItsFirstSampleOrFilterTable) {
    DefinitionsBuilder b;
    TQClass_ObjectType* bore = b.ObjectType(QStringLiteral("BORE"));
    struct Table {
        const char* Descriptor;
        int Kind;
        const char* InvType;
    };
    // PRB stands at two tables on purpose: OTHER of kind 17 comes first, SAMPLE2 of kind 9 second.
    // The search has to pass over the first match and go on to a sample or filter table.
    for (const Table& t : {Table{"GENERAL", 1, "GEN"}, Table{"SAMPLES", 9, "SMP"}, Table{"FILTER8", 8, "FLA"},
                           Table{"FILTER31", 31, "FLB"}, Table{"OTHER", 17, "PRB"}, Table{"SAMPLE2", 9, "PRB"}})
        b.Table(bore, QLatin1String(t.Descriptor), t.Kind)->GetDescription()->SetTab_InvestigationType(
            QLatin1String(t.InvType));
    struct Case {
        const char* InvType;
        LTPRegType Register;
    };
    // Kind 9 leads to the sample register, kinds 8 and 31 to the filter register. GEN has just a
    // table of kind 1 and XYZ has no table, so both fall back to the location register. The
    // lower-case "smp" is found as SMP.
    for (const Case& c : {Case{"GEN", LTPRegType::rt_LOCREG}, Case{"smp", LTPRegType::rt_PRBREG},
                          Case{"FLA", LTPRegType::rt_FILREG}, Case{"FLB", LTPRegType::rt_FILREG},
                          Case{"PRB", LTPRegType::rt_PRBREG}, Case{"XYZ", LTPRegType::rt_LOCREG}}) {
        SCOPED_TRACE(c.InvType);
        EXPECT_EQ(b.Definitions->GetRegisterType(QLatin1String(c.InvType)), c.Register);
    }
    EXPECT_TRUE(b.Definitions->ObjectTypeHasInvType(QStringLiteral("BORE"), QStringLiteral("smp")));
    // The investigation type has to match in full; "SM" is merely the beginning of SMP.
    EXPECT_FALSE(b.Definitions->ObjectTypeHasInvType(QStringLiteral("BORE"), QStringLiteral("SM")));
}

// The configured category wins when the object type has it; else the user's choice; else none.
TEST_F(ObjectTypeAddingTest, TheStartingInputCategoryIsTheConfiguredOneThenTheUsersChoice) {
    // The global configuration must exist before the loop, which stores the configured category in
    // it on each pass. Ownership goes from the smart pointer to the global.
    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    struct Case {
        const char* Configured;
        const char* Registry;
        const char* Current;
        // True when the current category came from the configuration and not from the user's
        // choice.
        bool System;
    };
    // The configured B beats the user's A. X is not a category of BORE, so the user's A is taken,
    // and with Y there as well nothing is left. The last case shows that categories are compared
    // with case: "b" is not B.
    for (const Case& c : {Case{"B", "A", "B", true}, Case{"X", "A", "A", false}, Case{"X", "Y", "", false},
                          Case{"", "", "", false}, Case{"b", "", "", false}}) {
        SCOPED_TRACE(std::string(c.Configured) + "/" + c.Registry);
        // The configuration outlives a single pass, so the entry of the pass before has to go
        // first.
        QuarvoConfig->GetConfigInputCategories()->Categories.Clear();
        if (*c.Configured)
            QuarvoConfig->GetConfigInputCategories()->Categories.Add(QStringLiteral("BORE=") +
                                                                      QLatin1String(c.Configured));
        // Written on each pass, even when empty, because a value from an earlier pass would
        // otherwise still count as the user's choice.
        UserRegWriteString(QString(), QStringLiteral("InputCategories"), QStringLiteral("BORE"),
                           QLatin1String(c.Registry));
        DefinitionsBuilder b;
        TQClass_ObjectType* bore = b.ObjectType(QStringLiteral("BORE"));
        for (const char* code : {"A", "B"})
            bore->InputCategories()->AddClassToCollection<TQClass_ObjectTypeInputCategory>()->SetCategoryCode(
                QLatin1String(code));
        // A type without categories goes through the same initialization, which has to get along
        // with an empty collection.
        b.ObjectType(QStringLiteral("NOCATS"));

        b.Definitions->InitalizeInputCategories();
        EXPECT_EQ(bore->CurrentInputCategory, QLatin1String(c.Current));
        EXPECT_EQ(bore->SystemInputCategory, c.System);
    }
}

TEST_F(ObjectTypeAddingTest, InstallingIsOfferedOnlyWhenTheSystemLibraryLacksTheTypeAndTheUserCanBeAsked) {
    DefinitionsBuilder system;
    system.ObjectType(QStringLiteral("KNOWN"));
    // The global now points at definitions that this test's builder owns, which is why it is
    // cleared at the end.
    QuarvoObjectTypeDefinitions = system.Definitions.get();
    DefinitionsBuilder database;
    SetName(database.ObjectType(QStringLiteral("NEW")), QStringLiteral("New type"));
    QStringList asked;
    // A type that the system library has gives true without a question; no handler is set yet at
    // this point.
    EXPECT_TRUE(database.Definitions->CheckInstallObjectType(QStringLiteral("KNOWN")));
    EXPECT_FALSE(database.Definitions->CheckInstallObjectType(QStringLiteral("NEW"))); // no handler
    // The handler records what it is asked and agrees, so a true result for NEW or GONE can be
    // told from one without a question by looking at the list.
    QuarvoUIBridge().UIOnInstallObjectType = [&](const QString& ADesc, const QString& AName) {
        asked << ADesc + QLatin1Char('/') + AName;
        return true;
    };
    EXPECT_TRUE(database.Definitions->CheckInstallObjectType(QStringLiteral("NEW")));
    EXPECT_TRUE(database.Definitions->CheckInstallObjectType(QStringLiteral("GONE")));
    // In silent mode the handler is still set but must not be called: the answer is false and the
    // list stays at two entries.
    SilentAutomation = true;
    EXPECT_FALSE(database.Definitions->CheckInstallObjectType(QStringLiteral("NEW")));
    EXPECT_EQ(asked, QStringList({QStringLiteral("NEW/New type"), QStringLiteral("GONE/???")}));
    QuarvoObjectTypeDefinitions = nullptr;
}

// Deleting from the system library saves the definitions there and deletes the freed files of that folder only.
TEST_F(ObjectTypeAddingTest, DeletingFromTheSystemLibraryDeletesOnlyPlainFilesOfItsFolder) {
    ASSERT_TRUE(Temp.isValid());
    const QString folder = UseEmptySystemLibraryFolder();
    // ASSERT_TRUE leaves the function with a plain return, so it may be used in a lambda that
    // returns nothing. It ends the lambda, not the test.
    const auto touch = [](const QString& AFile) {
        QFile file(AFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch(folder + QStringLiteral("DICOWN.QSD"));
    // This file lies beside the library folder, exactly where the dictionary name "../X" with the
    // ending ".QSD" would lead. It has to exist, or its survival would prove nothing.
    touch(Temp.path() + QStringLiteral("/X.QSD"));

    DefinitionsBuilder b;
    TQClass_ObjectType* bore = b.ObjectType(QStringLiteral("BORE"));
    bore->ObjectTypeDictionaries()->AddString(QStringLiteral("DICOWN"));
    bore->ObjectTypeDictionaries()->AddString(QStringLiteral("../X"));
    QStringList logged;
    // The messages are collected to count them. Two dictionaries are freed, but a single message
    // is expected.
    b.Definitions->OnLogMsg = [&](const QString& AMessage) { logged << AMessage; };

    // The flag true also deletes the freed files. Saving the definitions does not depend on it;
    // another test passes false and still finds LTPDEF.SYS.
    b.Definitions->DeleteObjectTypeFromConfiguration(QStringLiteral("BORE"), true);

    EXPECT_FALSE(b.Definitions->HasObjectType(QStringLiteral("BORE"), false));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("LTPDEF.SYS")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("DICOWN.QSD")));
    EXPECT_TRUE(QFile::exists(Temp.path() + QStringLiteral("/X.QSD")));
    EXPECT_EQ(logged.size(), 1);
}

// A ground-description configuration (the configuration of a class-data table) goes with the last object type
// that needs it: listed as its ".UGL" file, deleted from the loaded configurations and from the folder; one that
// another object type still uses stays loaded and on disk.
TEST_F(ObjectTypeAddingTest, DeletingFreesOnlyTheGroundDescriptionConfigurationsNoOtherObjectTypeUses) {
    ASSERT_TRUE(Temp.isValid());
    const QString folder = UseEmptySystemLibraryFolder();
    for (const char* name : {"OWNDESC.UGL", "SHAREDDESC.UGL"}) {
        QFile file(folder + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const TGroundDescriptionHooks saved = GroundDescriptionHooks();
    // The hooks are shared by the whole program. The guard puts the saved copy back however the
    // test ends; otherwise the hook set below would go on writing to a list that no longer exists.
    const auto restore = qScopeGuard([&] { GroundDescriptionHooks() = saved; });
    QStringList deleted;
    GroundDescriptionHooks().DeleteUGL = [&](const QString& ADescriptor) { deleted << ADescriptor; };

    // Both blocks need the same starting state, and the first one removes FIRST, so each fills a
    // new builder.
    const auto build = [](DefinitionsBuilder& b) {
        TQClass_ObjectType* first = b.ObjectType(QStringLiteral("FIRST"));
        TQClass_ObjectType* second = b.ObjectType(QStringLiteral("SECOND"));
        // Bit 10 of the options is what sets these tables apart from PLAIN, which has the same
        // kind 2. PLAIN is removed with FIRST as well, yet yields no ".UGL" file.
        b.Table(first, QStringLiteral("OWNDESC"), 2, 1u << 10);
        b.Table(first, QStringLiteral("SHAREDDESC"), 2, 1u << 10);
        second->AddCoreTableDescriptor(QStringLiteral("SHAREDDESC"));
        b.Table(first, QStringLiteral("PLAIN"), 2);
    };
    {
        SCOPED_TRACE("from the definitions, without configurations");
        DefinitionsBuilder b;
        build(b);
        TStringList files;
        b.Definitions->DeleteObjectTypeFromDefinitions(QStringLiteral("FIRST"), &files);
        EXPECT_EQ(files.ToQStringList(), QStringList({QStringLiteral("OWNDESC.UGL")}));
        // Listing alone must not call the hook. The second block relies on this too, since it
        // expects exactly one entry in the same list.
        EXPECT_TRUE(deleted.isEmpty());
    }
    {
        SCOPED_TRACE("from the system library");
        DefinitionsBuilder b;
        build(b);
        b.Definitions->DeleteObjectTypeFromConfiguration(QStringLiteral("FIRST"), true);
        // The hook gets the bare descriptor, while the list of files in the block above has it
        // with ".UGL". SHAREDDESC does not appear because SECOND still names it.
        EXPECT_EQ(deleted, QStringList({QStringLiteral("OWNDESC")}));
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("OWNDESC.UGL")));
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("SHAREDDESC.UGL")));
    }
}

// The dictionary registration is written before the input-mask registration: when the second cannot be written,
// the first is already saved.
TEST_F(ObjectTypeAddingTest, DeletingFromTheSystemLibrarySavesTheDictionariesBeforeTheMasks) {
    ASSERT_TRUE(Temp.isValid());
    const QString folder = UseEmptySystemLibraryFolder();
    // a folder in the place of the mask registration's file cannot be written over
    QDir().mkpath(folder + QStringLiteral("MSKREG.SYS"));
    const auto dictionaries = CreateRoot<TQClass_DictionaryRegistration>();
    const auto masks = CreateRoot<TQClass_InputMaskRegistration>();
    // The globals borrow the registrations from the two local pointers.
    QuarvoDictionaryRegistration = dictionaries.get();
    QuarvoInputMaskRegistration = masks.get();
    // Locals are destroyed in reverse order, so this guard clears the globals before the
    // registrations go, including when the deletion throws something unexpected.
    const auto release = qScopeGuard([] {
        QuarvoDictionaryRegistration = nullptr;
        QuarvoInputMaskRegistration = nullptr;
    });
    DefinitionsBuilder b;
    b.ObjectType(QStringLiteral("BORE"));

    // Even with false, where no files are to be deleted, the definitions and both registrations
    // are saved. The failure at MSKREG.SYS comes last, so the two files checked next are already
    // there.
    EXPECT_ANY_THROW(b.Definitions->DeleteObjectTypeFromConfiguration(QStringLiteral("BORE"), false));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("LTPDEF.SYS")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("DICREG.SYS")));
}

// The structure needs an update only when the database's object type is older and a system structure differs.
TEST_F(ObjectTypeAddingTest, AStructureUpdateIsNeededOnlyForAnOlderVersionWithDifferentStructures) {
    DefinitionsBuilder system;
    TQClass_ObjectType* systemType = system.ObjectType(QStringLiteral("BORE"));
    // The system's version lies in the middle, so the cases can place the database below, at and
    // above it.
    systemType->ObjectTypeVersionOptionSets()->PrepareVersionStrFromDB(QStringLiteral("2.0.0"));
    TQClass_TableStructure* systemTable = system.Table(systemType, QStringLiteral("BOREGEN"), 17);
    DefinitionsBuilder::Field(systemTable, QStringLiteral("A"), "C", 10, 0);
    QuarvoObjectTypeDefinitions = system.Definitions.get();

    struct Case {
        const char* Version;
        int Length; // of A in the database
        bool Needed;
    };
    // A is 10 long in the system library. An older version with length 10 needs nothing, with
    // length 20 it does. At 2.0.0 and 3.0.0 the difference is ignored, because the database is not
    // older.
    for (const Case& c : {Case{"1.0.0", 10, false}, Case{"1.0.0", 20, true}, Case{"2.0.0", 20, false},
                          Case{"3.0.0", 20, false}}) {
        SCOPED_TRACE(std::string(c.Version) + " " + std::to_string(c.Length));
        DefinitionsBuilder database;
        TQClass_ObjectType* bore = database.ObjectType(QStringLiteral("BORE"));
        bore->ObjectTypeVersionOptionSets()->PrepareVersionStrFromDB(QLatin1String(c.Version));
        DefinitionsBuilder::Field(database.Table(bore, QStringLiteral("BOREGEN"), 17), QStringLiteral("A"), "C",
                                  c.Length, 0);
        EXPECT_EQ(database.Definitions->ObjectType_StructureNeedsUpdate(QStringLiteral("BORE")), c.Needed);
    }
    // The type is older and lacks BOREGEN altogether, which counts as a difference just as a
    // changed field does. A type that is in neither definitions needs no update.
    DefinitionsBuilder older;
    older.ObjectType(QStringLiteral("BORE"))->ObjectTypeVersionOptionSets()->PrepareVersionStrFromDB("1.0.0");
    EXPECT_TRUE(older.Definitions->ObjectType_StructureNeedsUpdate(QStringLiteral("BORE"))); // table missing
    EXPECT_FALSE(older.Definitions->ObjectType_StructureNeedsUpdate(QStringLiteral("NONE")));
    QuarvoObjectTypeDefinitions = nullptr;
}

// A database's definitions show the system library's names and views of units.
TEST_F(ObjectTypeAddingTest, SystemParametersRefreshNamesAndParameterViews) {
    DefinitionsBuilder system;
    TQClass_ObjectType* systemType = system.ObjectType(QStringLiteral("BORE"));
    SetName(systemType, QStringLiteral("Borehole"));
    TQClass_TableStructure* systemTable = system.Table(systemType, QStringLiteral("BOREGEN"), 17);
    systemTable->GetDescription()->DisplayName_LocalizeStrings()->SetUIString(QStringLiteral("General"));
    // Both system fields get the unit and one view, so that a different outcome in the database
    // can only come from the database's own fields.
    for (const char* name : {"DEPTH", "OTHER"}) {
        TQClass_FieldDef* field = DefinitionsBuilder::Field(systemTable, QLatin1String(name), "N", 10, 2);
        field->SetField_Unit(QStringLiteral("m"));
        field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>()->SetUnitSymbol(
            QStringLiteral("ft"));
    }
    QuarvoObjectTypeDefinitions = system.Definitions.get();

    DefinitionsBuilder database;
    TQClass_ObjectType* bore = database.ObjectType(QStringLiteral("BORE"));
    TQClass_TableStructure* table = database.Table(bore, QStringLiteral("BOREGEN"), 17);
    DefinitionsBuilder::Field(table, QStringLiteral("DEPTH"), "N", 10, 2)->SetField_Unit(QStringLiteral("m"));
    DefinitionsBuilder::Field(table, QStringLiteral("OTHER"), "N", 10, 2); // no unit: no views
    // The system's definitions are reached through the global pointer, which therefore has to be
    // set before this call.
    database.Definitions->AddSystemObjectTypeParameters();

    EXPECT_EQ(bore->DisplayNameCLDefault(), QStringLiteral("Borehole"));
    EXPECT_EQ(table->GetDescription()->DisplayNameCLDefault(), QStringLiteral("General"));
    // DEPTH takes over the view because it has the unit m on both sides. OTHER stays without
    // views, although its system field has one.
    EXPECT_EQ(table->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_ParameterViews()->Count(), 1);
    EXPECT_EQ(table->GetFieldDefs()->FindFieldDef(QStringLiteral("OTHER"))->Field_ParameterViews()->Count(), 0);
    QuarvoObjectTypeDefinitions = nullptr;
}

TEST_F(ObjectTypeAddingTest, ObjectTypesByTablesNeedAllOrAnyOfTheTables) {
    DefinitionsBuilder b;
    TQClass_ObjectType* first = b.ObjectType(QStringLiteral("FIRST"));
    SetName(first, QStringLiteral("First"));
    b.Table(first, QStringLiteral("T1"), 17);
    b.Table(first, QStringLiteral("T2"), 17);
    TQClass_ObjectType* second = b.ObjectType(QStringLiteral("SECOND"));
    SetName(second, QStringLiteral("Second"));
    // SECOND shares the structure T2 by name and does not have T1, so it meets "any of the tables"
    // but not "all of them".
    second->AddCoreTableDescriptor(QStringLiteral("T2"));
    TStringList tables;
    tables.Add(QStringLiteral("T1"));
    tables.Add(QStringLiteral("T2"));
    TStringList found;
    // The old entry must disappear: the list is filled anew and not added to.
    found.Add(QStringLiteral("stale"));
    // The number is the index of the first table that counts, and the flag asks for all tables
    // instead of any. From index 0 just FIRST has both T1 and T2; from index 1 only T2 is left,
    // which both types have.
    EXPECT_EQ(b.Definitions->GetObjectTypesByTabList(tables, &found, 0, true), QStringLiteral("First"));
    EXPECT_EQ(found.ToQStringList(), QStringList({QStringLiteral("FIRST")}));
    EXPECT_EQ(b.Definitions->GetObjectTypesByTabList(tables, &found, 0, false), QStringLiteral("First, Second"));
    EXPECT_EQ(b.Definitions->GetObjectTypesByTabList(tables, &found, 1, true), QStringLiteral("First, Second"));
    // Index 5 lies behind the two tables, so none is left to look for. "Any of none" fits no type,
    // "all of none" fits each of them. The call with nullptr shows that the list of descriptors is
    // optional.
    EXPECT_TRUE(b.Definitions->GetObjectTypesByTabList(tables, &found, 5, false).isEmpty());
    EXPECT_EQ(found.Count(), 0);
    EXPECT_EQ(b.Definitions->GetObjectTypesByTabList(tables, nullptr, 5, true), QStringLiteral("First, Second"));
    // Both types have T2, and the first one in order is returned. The table name is compared
    // without regard to case.
    EXPECT_EQ(b.Definitions->FindObjectTypeDescByTable(QStringLiteral("t2")), QStringLiteral("FIRST"));
    EXPECT_TRUE(b.Definitions->FindObjectTypeDescByTable(QStringLiteral("T9")).isEmpty());
}

TEST_F(ObjectTypeAddingTest, QuestionsAboutOneObjectTypeAnswerNothingForAMissingOne) {
    DefinitionsBuilder b;
    TQClass_ObjectType* bore = b.ObjectType(QStringLiteral("BORE"), (1u << 2) | (1u << 3));
    TQClass_TableStructure* links = b.Table(bore, QStringLiteral("BORELINK"), 12);
    links->GetDescription()->SetTab_InvestigationType(QStringLiteral("LNKX"));
    // One table that forbids deleting records is enough for the whole type to report it; BORELINK
    // is left as it was created.
    b.Table(bore, QStringLiteral("BOREGEN"), 17)->GetDescription()->SetAllowDeleteRecord(false);

    TQClass_TableStructure* found = nullptr;
    QString invType;
    EXPECT_TRUE(b.Definitions->ObjectTypeNeedLink(QStringLiteral("bore"), found, invType));
    EXPECT_EQ(found, links);
    // The link's investigation type comes back cut to three characters, LNK from LNKX, whereas the
    // search below works with the full LNKX.
    EXPECT_EQ(invType, QStringLiteral("LNK"));
    EXPECT_EQ(b.Definitions->FindObjectTypeDescriptorForInvType(QStringLiteral("LNKX")), QStringLiteral("BORE"));
    EXPECT_TRUE(b.Definitions->ObjectTypeHasNoDeleteRecordFlags(QStringLiteral("BORE")));
    // Neither table is marked as checked yet. The answer turns true after both have been marked.
    EXPECT_FALSE(b.Definitions->ObjectTypeStructuresPhysicalChecked(QStringLiteral("BORE")));
    links->StructurePhysicalChecked = true;
    b.Definitions->FindDefinitionsCoreStructure(QStringLiteral("BOREGEN"))->StructurePhysicalChecked = true;
    EXPECT_TRUE(b.Definitions->ObjectTypeStructuresPhysicalChecked(QStringLiteral("BORE")));

    found = nullptr;
    // The values set here show that a failed question leaves the caller's variables alone.
    invType = QStringLiteral("unchanged");
    EXPECT_FALSE(b.Definitions->ObjectTypeNeedLink(QStringLiteral("NONE"), found, invType));
    EXPECT_EQ(invType, QStringLiteral("unchanged"));
    EXPECT_TRUE(b.Definitions->FindObjectTypeDescriptorForInvType(QStringLiteral("NONE")).isEmpty());
    EXPECT_FALSE(b.Definitions->ObjectTypeHasNoDeleteRecordFlags(QStringLiteral("NONE")));
    EXPECT_FALSE(b.Definitions->ObjectTypeStructuresPhysicalChecked(QStringLiteral("NONE")));
    // Unlike the link question, this one empties its outputs for an absent type, so the starting
    // values must not be empty.
    QString code = QStringLiteral("x");
    QString name = QStringLiteral("y");
    b.Definitions->ObjectTypeInputCategoryInfo(QStringLiteral("NONE"), code, name);
    EXPECT_TRUE(code.isEmpty() && name.isEmpty());
}

} // namespace
