// The definitions holder, the online version list, the pending updates, the comparison records and the removal of
// object types from the system library.
#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Compare_ObjectType.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "definitions/TQClass_OnlineObjectTypeVersions.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_TableDescription.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

// Each call appends another option set instead of changing an existing one, so a type that already
// has one set gets the new one at index 1. The error type is a warning, which lets HasError stay
// false until a test lowers it to an error.
void SetVersion(TQClass_ObjectType* AObjectType, const QString& AVersion) {
    auto* set = AObjectType->ObjectTypeVersionOptionSets()->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    set->SetVersionStr(AVersion);
    set->SetErrorType(TErrorType::et_Warning);
}

// Sums the variables over the object types, so a drop between two counts shows that variables were
// removed, whichever type they belonged to.
int VarCount(const TQClass_ObjectTypeDefinitions& ADefinitions) {
    int count = 0;
    for (int i = 0; i < ADefinitions.ObjectTypes()->Count(); ++i)
        count += ADefinitions.ObjectTypes()->ObjectType(i)->ObjectTypeVars()->Count();
    return count;
}

// A file that cannot be opened gives an empty array, the same result as an empty file. The round
// trip test therefore checks that the first saved files exist before it compares bytes.
QByteArray FileBytes(const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using ObjectTypeHolderTest = test::SystemLibraryTest;

// Checks the round trip twice: by comparing the loaded objects, and by saving the reloaded
// structures again and comparing the bytes of the four files.
TEST_F(ObjectTypeHolderTest, SavedStructuresLoadBackIdenticalAndLeaveNoRunTimeVariables) {
    auto holder = CreateRoot<TQClass_ObjectTypeDefinitionsHolder>();
    // Cuts the last character, the delimiter, from the folder name. Together with the save calls
    // below, this covers paths with and without it.
    holder->LoadStructures(SyslibFolder.chopped(1));
    // the holder is named by the first type of the library
    ASSERT_EQ(holder->GetObjectTypeDescriptor(), QStringLiteral("KA5LOKAT"));
    // Has to be counted before the save, because SaveStructures removes the run-time variables
    // from the holder itself and not just from the written files.
    const int withRuntime = VarCount(*holder->ObjectTypeDefinitions());

    QTemporaryDir target;
    holder->SaveStructures(target.path()); // no trailing delimiter
    for (const char* name : {"LTPDEF.SYS", "MSKREG.SYS", "DICREG.SYS", "INVDEF.SYS"})
        EXPECT_TRUE(QFileInfo::exists(target.path() + QLatin1Char('/') + QLatin1String(name))) << name;
    const int afterSave = VarCount(*holder->ObjectTypeDefinitions());
    EXPECT_LT(afterSave, withRuntime);
    // A second removal must find nothing left, so the unchanged count proves that the save had
    // already taken out the full set of run-time variables.
    holder->ObjectTypeDefinitions()->DeleteRuntimeObjectTypeVars();
    EXPECT_EQ(VarCount(*holder->ObjectTypeDefinitions()), afterSave);

    auto reloaded = CreateRoot<TQClass_ObjectTypeDefinitionsHolder>();
    reloaded->LoadStructures(target.path());
    // Loading adds run-time variables and saving removes them, so at this point the reloaded
    // holder has them and the saved one does not. Without putting them back, the comparison would
    // differ for that reason alone.
    holder->ObjectTypeDefinitions()->AddRuntimeObjectTypeVars();
    EXPECT_TRUE(reloaded->ObjectTypeDefinitions()->Compare_ClassIdenticalWith(holder->ObjectTypeDefinitions()));
    // written again, every part has the same bytes
    QTemporaryDir again;
    reloaded->SaveStructures(again.path() + QLatin1Char('/'));
    for (const char* name : {"LTPDEF.SYS", "MSKREG.SYS", "DICREG.SYS", "INVDEF.SYS"})
        EXPECT_EQ(FileBytes(again.path() + QLatin1Char('/') + QLatin1String(name)),
                  FileBytes(target.path() + QLatin1Char('/') + QLatin1String(name)))
            << name;
}

TEST_F(ObjectTypeHolderTest, ReaderErrorsPassOnAndTheHolderIsFoundThroughItsInterface) {
    auto holder = CreateRoot<TQClass_ObjectTypeDefinitionsHolder>();
    QTemporaryDir empty;
    // A folder without the library files makes the load throw instead of leaving an empty result.
    // The same holder is used on below, so it must stay usable after the failed load.
    EXPECT_THROW(holder->LoadStructures(empty.path()), EQuarvoError);
    EXPECT_EQ(holder->GetUserClassName(), QStringLiteral("Object type definitions"));
    EXPECT_EQ(holder->GetImageIndex(), 462);

    auto* objectType = holder->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("BORE"));
    objectType->SystemDataTypes()->AddString(QStringLiteral("SIX"));
    objectType->SystemDataTypes()->AddString(QStringLiteral("GWL"));
    objectType->SystemDataTypes()->AddString(QStringLiteral("six"));
    IQuarvoObjectTypeDefinitionsHolder* found = nullptr;
    // Starts from a child, the measurement description, and reaches the holder through its
    // parents. Code that has just a part of the definitions can call the holder this way without
    // knowing its class.
    ASSERT_TRUE(holder->MeasurementDescription()->ParentSupports(found));
    // The spelling matches neither entry exactly, yet SIX and six both go, so the comparison
    // ignores case. What remains is GWL, and Text ends that line with a carriage return and line
    // feed.
    found->RemoveSysDTFromObjectTypes(QStringLiteral("Six"));
    EXPECT_EQ(objectType->SystemDataTypes()->Text(), QStringLiteral("GWL\r\n"));
}

// ---- online versions

std::unique_ptr<TQClass_OnlineObjectTypeVersionsHolder> OnlineList() {
    auto holder = CreateRoot<TQClass_OnlineObjectTypeVersionsHolder>();
    const auto add = [&](const char* ADescriptor, const char* AVersion, const char* AFile) {
        auto* version = holder->OnlineObjectTypeVersions()->AddClassToCollection<TQClass_OnlineObjectTypeVersion>();
        version->SetURLFile(QLatin1String(AFile));
        version->ObjectType()->SetDescriptor(QLatin1String(ADescriptor));
        SetVersion(version->ObjectType(), QLatin1String(AVersion));
    };
    add("QVBORE", "2.0.0", "QVBORE.zip");
    add("QVWELL", "1.1.0", "QVWELL.zip");
    // Repeats the first descriptor with another version and file on purpose: lookups must keep
    // returning the earlier entry, and the descriptor list must report the repetition.
    add("QVBORE", "3.0.0", "QVBORE3.zip");
    return holder;
}

TEST(OnlineObjectTypeVersionsTest, LookupsAndDescriptorListsAfterAStreamRoundTrip) {
    TQuarvoStream stream;
    OnlineList()->SaveQuarvoClassToStream(stream);
    // The length has to be given because the expected bytes contain zeros; without it the array
    // would end at the first one and an empty prefix would match any stream. Four bytes, the 23
    // characters of the name and four more bytes make 31.
    EXPECT_TRUE(stream.Bytes().startsWith(QByteArray("\x00\x00\x17\x00QUARVO-ONLINEOTVERSIONS\x01\x00\x01\x00", 31)));
    // Loading reads from the current position, so the stream must go back to the start after the
    // write.
    stream.SetPosition(0);
    auto holder = CreateRoot<TQClass_OnlineObjectTypeVersionsHolder>();
    holder->LoadQuarvoClassFromStream(stream);
    const TQClass_OnlineObjectTypeVersions& versions = *holder->OnlineObjectTypeVersions();
    ASSERT_EQ(versions.Count(), 3);

    // Descriptors are found without regard to case, and the first match wins: the result is
    // QVBORE.zip and not QVBORE3.zip from the third entry.
    EXPECT_EQ(versions.GetURLFile(QStringLiteral("qvbore")), QStringLiteral("QVBORE.zip"));
    EXPECT_EQ(versions.GetVersionStr(QStringLiteral("QVWELL")), QStringLiteral("1.1.0"));
    EXPECT_EQ(versions.GetByDescriptor(QStringLiteral("NONE")), nullptr);
    // An unknown descriptor gives an empty string here and a null pointer from GetByDescriptor, so
    // callers of the string lookups need no check of their own.
    EXPECT_EQ(versions.GetURLFile(QStringLiteral("NONE")), QString());
    EXPECT_EQ(versions.GetVersionStr(QStringLiteral("NONE")), QString());

    TStringList list, duplicates;
    list.Add(QStringLiteral("KEEP"));
    // The names are appended, which is why KEEP survives. The first QVBORE goes to the list and
    // the second one to the duplicates, so the list itself names it once.
    versions.GetDescriptors(list, duplicates);
    EXPECT_EQ(list.CommaText(), QStringLiteral("KEEP,QVBORE,QVWELL"));
    EXPECT_EQ(duplicates.CommaText(), QStringLiteral("QVBORE"));
}

// ---- pending updates

class ObjectTypeUpdatesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        test::DefinitionsBuilder builder;
        SetVersion(builder.ObjectType(QStringLiteral("OLDTYPE")), QStringLiteral("1.5.0"));
        SetVersion(builder.ObjectType(QStringLiteral("NEWTYPE")), QStringLiteral("2.0.0"));
        // Ownership leaves the builder here. The builder is local to SetUp and would otherwise
        // destroy the definitions at its end, leaving the global pointer dangling for the tests.
        QuarvoObjectTypeDefinitions = builder.Definitions.release();
        Updates = CreateRoot<TQClass_ObjectTypeUpdates>();
    }
    std::unique_ptr<TQClass_ObjectTypeUpdates> Updates;
};

TEST_F(ObjectTypeUpdatesTest, CriticalObjectTypesAppendAnUpdateForEachOutdatedInstalledType) {
    // Neither row asks for an update: MISSING is not installed, and NEWTYPE is installed with
    // exactly the required 2.0.0, so an equal version does not count as outdated.
    const std::vector<TCriticalObjectType> none = {{"MISSING", "3.0.0", "MISSING.zip"}, {"NEWTYPE", "2.0.0", "N.zip"}};
    // A leftover name shows that the check empties UpdateList first, even when it finds nothing to
    // update.
    Updates->UpdateList.Add(QStringLiteral("stale"));
    EXPECT_FALSE(Updates->CheckCriticalObjectTypes(none));
    EXPECT_EQ(Updates->UpdateList.Count(), 0);
    EXPECT_EQ(Updates->Count(), 0);

    const std::vector<TCriticalObjectType> rows = {{"oldtype", "2.0.0", "OLD.zip"}, {"NEWTYPE", "2.0.0", "N.zip"}};
    EXPECT_TRUE(Updates->CheckCriticalObjectTypes(rows));
    // The repeated call shows the difference between the two results: UpdateList is rebuilt and
    // still holds one name, while the update items accumulate, giving a count of 2.
    EXPECT_TRUE(Updates->CheckCriticalObjectTypes(rows));
    // The name is written as the row spells it, although the installed type is OLDTYPE; the match
    // between them ignores case.
    EXPECT_EQ(Updates->UpdateList.CommaText(), QStringLiteral("oldtype"));
    ASSERT_EQ(Updates->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Updates->Update(i)->URLFile(), QStringLiteral("OLD.zip"));
        // The source describes what is installed, 1.5.0, and not the 2.0.0 that the row demands.
        EXPECT_EQ(Updates->Update(i)->SourceObjectType()->VersionStr(), QStringLiteral("1.5.0"));
        // the destination is there, empty, until the update check fills it
        ASSERT_NE(Updates->Update(i)->DestObjectType(), nullptr);
        EXPECT_TRUE(Updates->Update(i)->DestObjectType()->Descriptor().isEmpty());
    }
    // a new update holds two empty object types as its children, which a copy copies
    TQClass_ObjectTypeUpdate* fresh = Updates->AddEmptyUpdate();
    ASSERT_NE(fresh->SourceObjectType(), nullptr);
    ASSERT_NE(fresh->DestObjectType(), nullptr);
    EXPECT_EQ(fresh->DestObjectType()->ParentQuarvo, fresh);
    auto copy = CreateRoot<TQClass_ObjectTypeUpdate>();
    // The cast selects the pointer form of AssignClass through the base class; the next test
    // copies with a reference to the class itself.
    copy->AssignClass(static_cast<const TQ_Quarvo*>(Updates->Update(0)));
    ASSERT_NE(copy->SourceObjectType(), nullptr);
    EXPECT_EQ(copy->SourceObjectType()->Descriptor(), QStringLiteral("OLDTYPE"));
    // the installation publishes no critical object types yet
    EXPECT_TRUE(CriticalObjectTypes().empty());
}

TEST_F(ObjectTypeUpdatesTest, CopiesKeepFlagsAndTheNotificationNamesTheList) {
    // The first argument becomes the source and the second the destination, as the descriptor
    // check on the copy confirms. FindObjectType is dereferenced at once, so both types must exist
    // in the fixture.
    TQClass_ObjectTypeUpdate* update =
        Updates->AddUpdate(*QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("OLDTYPE"), false),
                           *QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("NEWTYPE"), false));
    update->SetURLFile(QStringLiteral("NEW.zip"));
    update->WasUpdated = true;
    update->NeedSndConvert = true;
    auto copy = CreateRoot<TQClass_ObjectTypeUpdate>();
    copy->AssignClass(*update);
    EXPECT_EQ(copy->URLFile(), QStringLiteral("NEW.zip"));
    EXPECT_TRUE(copy->WasUpdated);
    EXPECT_TRUE(copy->NeedSndConvert);
    EXPECT_EQ(copy->DestObjectType()->Descriptor(), QStringLiteral("NEWTYPE"));
    // The version sets added so far carry warnings, and a warning alone does not make an update or
    // its list report an error.
    EXPECT_FALSE(Updates->HasError());
    EXPECT_FALSE(update->HasError());
    SetVersion(update->DestObjectType(), QStringLiteral("3.0.0"));
    // Index 1 is the set that the call above has just appended behind the 2.0.0 one. Turning this
    // one set into an error is enough for the whole list to report it.
    update->DestObjectType()->ObjectTypeVersionOptionSets()->CollectionItemClass(1)->SetPVByte(2, 0); // et_Error
    EXPECT_TRUE(Updates->HasError());

    TObject* sender = nullptr;
    // Fired once with no handler assigned, which must do nothing; the second time the handler
    // receives the list as its sender.
    Updates->FireAddDownloadUpdate();
    Updates->AddDownloadUpdate = [&](TObject* ASender) { sender = ASender; };
    Updates->FireAddDownloadUpdate();
    EXPECT_EQ(sender, Updates.get());
}

// ---- comparison records

TEST(CompareObjectTypeTest, TableImagesByTypeAndDescriptor) {
    struct Case {
        int Type;
        const char* Descriptor;
        int Image;
    };
    // For type 20 the descriptor decides: ADCDATA gives 157, qlqexec in lower case gives 23 and
    // another name gives 132. The same ADCDATA under type 1 gives 34, so the name counts only
    // together with the type.
    const Case cases[] = {{31, "X", 41},     {20, "ADCDATA", 157}, {20, "qlqexec", 23}, {20, "OTHER", 132},
                          {1, "ADCDATA", 34}, {27, "X", 83},        {36, "X", 111},     {0, "PRBREG", 34}};
    auto compare = CreateRoot<TQClass_Compare_ObjectType>();
    compare->SetDescriptor(QStringLiteral("BORE"));
    for (const Case& c : cases) {
        auto* table = compare->Compare_TableStructures()->AddClassToCollection<TQClass_Compare_TableStructure>();
        table->TableDescription()->SetTab_Type(quint16(c.Type));
        table->TableDescription()->SetTab_Desc(QLatin1String(c.Descriptor));
        EXPECT_EQ(table->GetImageIndex(), c.Image) << c.Type << " " << c.Descriptor;
        QString id;
        EXPECT_TRUE(table->CollectionCompareItemID(id));
        // The ID that pairs tables in a comparison is the descriptor exactly as it was set, with
        // its case kept.
        EXPECT_EQ(id, QLatin1String(c.Descriptor));
    }
    EXPECT_EQ(compare->GetUserClassName(), QStringLiteral("BORE"));
    EXPECT_FALSE(compare->Compare_TableStructures()->CollectionOrderImportant());
}

// ---- removal from the system library

using RemoveObsoleteObjectTypesTest = test::SystemLibraryTest;

TEST_F(RemoveObsoleteObjectTypesTest, TheFirstGenerationTypesGoWithTheirDataTypes) {
    LoadSystemLibrary(false);
    for (const char* descriptor : {"Q1BORLOG", "Q1HVANE"}) {
        auto* objectType = QuarvoObjectTypeDefinitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        objectType->SetDescriptor(QLatin1String(descriptor));
    }
    // Links the data type to one of the obsolete types, which is what lets the removal take SIX
    // along with it.
    QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("Q1HVANE"), false)->SystemDataTypes()->AddString(
        QStringLiteral("SIX"));
    // Precondition for the null check after the removal: if SIX were absent from the start, that
    // check would pass without proving anything.
    ASSERT_NE(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("SIX")), nullptr);

    RemoveObsoleteObjectTypes();

    EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("Q1BORLOG"), false), nullptr);
    EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("Q1HVANE"), false), nullptr);
    // A current type must survive, which shows that the removal picks its types and does not empty
    // the list.
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVBORE"), false), nullptr);
    EXPECT_EQ(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("SIX")), nullptr);
    // the deletion lasts: a fresh load of the folder agrees
    auto holder = CreateRoot<TQClass_ObjectTypeDefinitionsHolder>();
    // Reads the files anew into a separate holder, so the result does not depend on the globals
    // that were changed in memory. GWL still being found shows that the load worked and that other
    // data types were kept.
    holder->LoadStructures(SyslibFolder);
    EXPECT_EQ(holder->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("SIX")), nullptr);
    EXPECT_NE(holder->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL")), nullptr);
}

TEST_F(RemoveObsoleteObjectTypesTest, TheUnitConversionIsFetchedFromTheUpdateServerOnly) {
    QStringList asked;
    // Stands in for the network: it records the requested address and returns false, so nothing is
    // delivered. The capture is by reference, so asked must live as long as the loads below.
    UnitConversionDownloadHandler = [&](const QString& AURL, QIODevice&) {
        asked << AURL;
        return false;
    };
    for (const char* server : {"https://updates.example.test", "http://updates.example.test"}) {
        QuarvoConfig->GetConfigSystem()->UpdateServer =
            TQClass_QuarvoConfigSystem::CheckedUpdateServer(QLatin1String(server));
        LoadSystemLibrary(false);
        // Frees the library within the loop, so that the second server is tried by a complete new
        // load and not against data that is already present.
        FreeSystemLibrary();
    }
    // Two loads lead to a single request, the one for the https server; the http address never
    // reaches the handler.
    EXPECT_EQ(asked, QStringList{"https://updates.example.test/quarvo/ZOVURODAVADORADODEVU.ZUD"});
    EXPECT_EQ(UnitConversionFileURL, QString());
}

TEST_F(RemoveObsoleteObjectTypesTest, TheLoaderCreatesThePendingUpdateListEmpty) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoObjectTypeUpdates, nullptr);
    EXPECT_EQ(QuarvoObjectTypeUpdates->Count(), 0);
    FreeSystemLibrary();
    // Freeing also resets the global pointer to null, so code can test the pointer to see whether
    // a library is loaded.
    EXPECT_EQ(QuarvoObjectTypeUpdates, nullptr);
}

} // namespace
