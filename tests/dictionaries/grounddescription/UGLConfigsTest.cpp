// The registry of the ground-description configurations: loading by descriptor, the registered dictionaries, the
// user settings in the registry, copying files, and the start-up slots.
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "objects/SmallObjectTypes.h"
#include "support/GlobalDefinitions.h"
#include "support/StreamRoundTrip.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Starts each test with an empty registry of configurations. Configs is a copy of the global
// pointer and does not own the object: after the free slot has run, the global pointer is null
// while the copy still holds the old address.
class UGLConfigsTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
        Configs = QuarvoUGLConfigs;
    }

    // The ASSERT returns from this helper alone, so after a failure the calling test goes on. The
    // file is closed when the helper ends, which makes the content complete for the load that
    // follows.
    void WriteFile(const QString& AName, const QByteArray& ABytes) {
        QFile file(Folder + AName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    }

    // A configuration with one standard of that name and interbedded dictionary.
    static QByteArray OneStandard(const char* AName, const char* AInterbedded) {
        auto conf = CreateRoot<TQClass_UGL_Conf>();
        // The language is fixed at 5; it comes back below as the default standard of the
        // registered dictionary.
        AddStandard(*conf, 1, AName, 5)->SetInterbeddedDictionary(QLatin1String(AInterbedded));
        return StoredBytes(*conf);
    }

    TUGLConfigs* Configs = nullptr;
};

TEST_F(UGLConfigsTest, ADescriptorIsLoadedOnceAndFoundWithoutRegardToCase) {
    WriteFile(QStringLiteral("LOCDESC.UGL"), StoredBytes(*MakeTwoStandards()));
    Configs->CheckLoadUGL(Folder, QStringLiteral("LOCDESC"));
    // The same descriptor in other letters must be recognised as loaded, so the count stays 1 and
    // the first spelling is kept.
    Configs->CheckLoadUGL(Folder, QStringLiteral("locdesc"));
    ASSERT_EQ(Configs->Count(), 1);
    TQClass_UGL_Conf* conf = Configs->FindUGL(QStringLiteral("locdesc"));
    ASSERT_NE(conf, nullptr);
    EXPECT_EQ(conf->ConfDescriptor, QStringLiteral("LOCDESC"));
    EXPECT_EQ(conf->StandardCount(), 2);
    // Deleting ignores case too. It is also needed for the next step: a descriptor that is still
    // loaded would not be read from its renamed file.
    Configs->DeleteUGL(QStringLiteral("LocDesc"));
    EXPECT_EQ(Configs->Count(), 0);
    // the file is found whatever the case of its name
    QFile::rename(Folder + QStringLiteral("LOCDESC.UGL"), Folder + QStringLiteral("locdesc.ugl"));
    Configs->CheckLoadUGL(Folder, QStringLiteral("LOCDESC"));
    EXPECT_NE(Configs->FindUGL(QStringLiteral("LOCDESC")), nullptr);
}

TEST_F(UGLConfigsTest, DescriptorsThatNameNoPlainFileAreNotLoadable) {
    WriteFile(QStringLiteral("LOCDESC.UGL"), StoredBytes(*MakeTwoStandards()));
    // Empty and blank texts, ways through other folders with either kind of slash, and the parent
    // folder itself. A descriptor has to be the bare name of a file.
    for (const char* descriptor : {"", "  ", "../SYSLIB/LOCDESC", "SYSLIB/LOCDESC", "A\\LOCDESC", ".."}) {
        // An empty file name is the sign for a descriptor that cannot be loaded; callers have to
        // test for it.
        EXPECT_EQ(TUGLConfigs::GetUGLFileName(Folder, QLatin1String(descriptor)), QString()) << descriptor;
        Configs->CheckLoadUGL(Folder + QStringLiteral("sub/"), QLatin1String(descriptor));
    }
    // The refused descriptors left no entry behind, and none of the calls raised an error.
    EXPECT_EQ(Configs->Count(), 0);
    EXPECT_EQ(TUGLConfigs::GetUGLFileName(Folder, QStringLiteral("LOCDESC")), Folder + QStringLiteral("LOCDESC.UGL"));
}

TEST_F(UGLConfigsTest, ACorruptFileAmongThreeLeavesTheOthersLoadedAndRegistered) {
    WriteFile(QStringLiteral("ONE.UGL"), OneStandard("DIN", "INTER"));
    QByteArray broken = OneStandard("BS", "BSINTER");
    // Half of the bytes are missing, so the stream ends in the middle of its data and the load of
    // this configuration fails.
    broken.truncate(broken.size() / 2);
    WriteFile(QStringLiteral("TWO.UGL"), broken);
    WriteFile(QStringLiteral("THREE.UGL"), OneStandard("EC7", "ECINTER"));
    // TWO cannot be read and MISSING has no file. Neither stops the loop and neither counts, which
    // leaves ONE and THREE. THREE comes after the broken one to show that loading goes on.
    for (const char* descriptor : {"ONE", "TWO", "THREE", "MISSING"}) Configs->CheckLoadUGL(Folder, QLatin1String(descriptor));
    ASSERT_EQ(Configs->Count(), 2);
    EXPECT_EQ(Configs->FindUGL(QStringLiteral("TWO")), nullptr);
    // Loading does not register dictionaries; this is a second step over the configurations that
    // are loaded.
    Configs->AddDictionariesToRegistration();
    const TQClass_DictionaryRegistrationItem* item = Registration->GetRegistrationItemByDescriptor(QStringLiteral("INTER"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_english),
              QStringLiteral("(DIN) - Type of interbedding"));
    // For interbedding the delimiter is a hyphen and no option is set; the dictionary of a
    // property takes the delimiters of that property instead.
    EXPECT_EQ(item->Delimiters(), QStringLiteral("-"));
    EXPECT_EQ(item->Options(), 0u);
    EXPECT_EQ(item->DefaultStandard(), 5);
    // The item remembers the configuration it came from.
    EXPECT_EQ(item->Dic_UGLConfigDescriptor, QStringLiteral("ONE"));
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("ECINTER")), nullptr);
    // The broken configuration contributes nothing, not even a dictionary it names near its
    // beginning.
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("BSINTER")), nullptr);

    // the corrupt one is reported by the looking-up that reports, and answers none
    QStringList messages;
    // Stands in for showing a modal dialog, which would wait for a user. It notes the text and
    // then the title and returns 1 as the answer. It refers to the local list, so it may be called
    // only while this test runs.
    ExecModalHandler = [&](QDialog& ADialog) {
        // Line feeds are taken out, so that breaks in the displayed text do not disturb the
        // comparison.
        messages << ADialog.findChild<QLabel*>(QStringLiteral("Message"))->text().remove(QLatin1Char('\n'));
        messages << ADialog.windowTitle();
        return 1;
    };
    // The plain lookup says nothing about a failed load; the one with the error message shows the
    // dialog. Both return null.
    EXPECT_EQ(Configs->FindUGL(QStringLiteral("TWO")), nullptr);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Configs->FindUGLErrorMessage(QStringLiteral("TWO")), nullptr);
    EXPECT_EQ(messages, QStringList({GetTextFmt(5811, {Folder + QStringLiteral("TWO.UGL")}), GetText(2787)}));
}

TEST_F(UGLConfigsTest, StandardsRegisterTheirDictionariesWithReadableNames) {
    auto conf = MakeTwoStandards();
    WriteFile(QStringLiteral("LOCDESC.UGL"), StoredBytes(*conf));
    // an item of the descriptor that was there is replaced, the others stay
    Registration->AddRegistrationItem(QStringLiteral("COLOUR"), QStringLiteral("Old colours"), QString(), 0, 1, QString());
    // Belongs to no configuration and must therefore survive both the registering and the removing
    // below.
    Registration->AddRegistrationItem(QStringLiteral("OTHER"), QStringLiteral("Other"), QString(), 0, 1, QString());
    Configs->CheckLoadUGL(Folder, QStringLiteral("LOCDESC"));
    Configs->AddDictionariesToRegistration();
    // Gives an empty text for a missing item, so its absence shows as a failed comparison and not
    // as a crash.
    const auto english = [&](const char* ADescriptor) {
        const TQClass_DictionaryRegistrationItem* item =
            Registration->GetRegistrationItemByDescriptor(QLatin1String(ADescriptor));
        return item ? item->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_english) : QString();
    };
    // The unit symbols are named with the prefix Q1 and not with the standard, unlike the
    // dictionaries of interbedding and of properties.
    EXPECT_EQ(english("UNITSYM"), QStringLiteral("(Q1) - ") + GetTextOfLanguage(2073, TResourceLanguage::gstr_english));
    EXPECT_EQ(english("COLOUR"), QStringLiteral("(DIN) - Colour"));
    // two standards name SOILMAIN: the one registered last wins
    EXPECT_EQ(english("SOILMAIN"), QStringLiteral("(BS) - Кварц"));
    const TQClass_DictionaryRegistrationItem& colour =
        *Registration->GetRegistrationItemByDescriptor(QStringLiteral("COLOUR"));
    // 560 is 512 + 32 + 16. Dictionaries of properties carry these options, while the one for
    // interbedding has 0.
    EXPECT_EQ(colour.Options(), 560u);
    EXPECT_EQ(colour.Delimiters(), QStringLiteral(",/"));
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("UNITSYM"))->Delimiters(), QString());
    // INTER, UNITSYM, COLOUR and SOILMAIN from the configuration, and OTHER. COLOUR and SOILMAIN
    // count once each, because registering a descriptor again replaces the item.
    EXPECT_EQ(Registration->RegistrationItems()->Count(), 5);
    Configs->RemoveDictionariesFromRegistration();
    // The four items of the configuration are gone. The old colours item they replaced is not
    // brought back.
    EXPECT_EQ(Registration->RegistrationItems()->Count(), 1);
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("OTHER")), nullptr);
}

TEST_F(UGLConfigsTest, UserSettingsRoundTripThroughTheRegistry) {
    WriteFile(QStringLiteral("LOCDESC.UGL"), StoredBytes(*MakeTwoStandards()));
    Configs->CheckLoadUGL(Folder, QStringLiteral("LOCDESC"));
    TQClass_UGL_Conf& conf = *Configs->FindUGL(QStringLiteral("LOCDESC"));
    // The key is the number of a standard as text, the value the macro of the style that the user
    // chose for it.
    conf.UserTranslationStyles()->SetValues(QStringLiteral("2"), QStringLiteral("SHORTDESC"));
    conf.UserTranslationStyles()->SetValues(QStringLiteral("12"), QStringLiteral("$GEOLDESC$"));
    // Saved under another spelling of the descriptor; it still has to reach the same configuration
    // and the same section.
    Configs->SaveUserSettings(QStringLiteral("locdesc"));
    // Emptied first, so that the values checked below can come from the registry alone.
    conf.UserTranslationStyles()->Clear();
    // Without an argument the settings of the loaded configurations are restored; a descriptor
    // limits it to one.
    Configs->RestoreUserSettings();
    EXPECT_EQ(conf.UserTranslationStyles()->Values(QStringLiteral("2")), QStringLiteral("SHORTDESC"));
    EXPECT_EQ(conf.UserTranslationStyles()->Values(QStringLiteral("12")), QStringLiteral("$GEOLDESC$"));
    // the section is erased before it is written
    conf.UserTranslationStyles()->Clear();
    conf.UserTranslationStyles()->SetValues(QStringLiteral("12"), QStringLiteral("SHORTDESC"));
    Configs->SaveUserSettings(QStringLiteral("LOCDESC"));
    TStringList stored;
    UserRegReadSectionValues(TUGLConfigs::UserSettingsKey(), QStringLiteral("UGL_LOCDESC"), stored);
    // The first save also stored a value for standard 2. Without the erasing it would still be
    // there and would bring back a choice that the user has since removed.
    EXPECT_EQ(stored.Text(), QStringLiteral("12=SHORTDESC\r\n"));
}

// Four cases: SAME has equal times and is kept, OLDER is replaced, NEW is missing at the
// destination and copied, and NOTES.TXT is left out because of its ending.
TEST_F(UGLConfigsTest, UpdateConfigsNeverOverwritesADestinationAsNewOrNewer) {
    const QString destination = FTemp.path() + QStringLiteral("/DEST/");
    QDir().mkpath(destination);
    WriteFile(QStringLiteral("SAME.UGL"), "source");
    WriteFile(QStringLiteral("OLDER.UGL"), "source");
    WriteFile(QStringLiteral("NEW.UGL"), "source");
    WriteFile(QStringLiteral("NOTES.TXT"), "source");
    const auto write = [&](const QString& AName, const QDateTime& ATime) {
        QFile file(destination + AName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("destination");
        // The content is closed before the time is set, since writing it out later would set a new
        // time. The file is opened again for reading and writing, which keeps the content, whereas
        // opening for writing alone would empty it.
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(ATime, QFileDevice::FileModificationTime));
    };
    // Read back from the disk instead of taken from the clock, so both sides have the same
    // precision and count as equal.
    const QDateTime sourceTime = QFileInfo(Folder + QStringLiteral("SAME.UGL")).lastModified();
    write(QStringLiteral("SAME.UGL"), sourceTime);
    // One hour is far more than the moments that lie between the writing of the source files.
    write(QStringLiteral("OLDER.UGL"), sourceTime.addSecs(-3600));
    TUGLConfigs::UpdateConfigs(Folder, destination);
    const auto content = [&](const char* AName) {
        QFile file(destination + QLatin1String(AName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(content("SAME.UGL"), QByteArray("destination"));
    EXPECT_EQ(content("OLDER.UGL"), QByteArray("source"));
    EXPECT_EQ(content("NEW.UGL"), QByteArray("source"));
    EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("NOTES.TXT")));
}

TEST_F(UGLConfigsTest, SavingWritesTheHeaderAndRefusesADescriptorThatNamesNoFile) {
    auto source = MakeTwoStandards(true);
    // An older file without header, so that a header found after saving can come from the saving
    // alone.
    const QByteArray old = OlderFileOf(*source, ClassFileHeader("QUARVO-UGLCONFIG", 1, 1).size());
    WriteFile(QStringLiteral("LOCDESC.UGL"), old);
    Configs->CheckLoadUGL(Folder, QStringLiteral("LOCDESC"));
    ASSERT_NE(Configs->FindUGL(QStringLiteral("LOCDESC")), nullptr);
    Configs->SaveUGL(Folder, QStringLiteral("LOCDESC"));
    QFile file(Folder + QStringLiteral("LOCDESC.UGL"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(ClassFileHeader("QUARVO-UGLCONFIG", 1, 1)));
    // The configuration and its entry both get the new descriptor, so something with that name is
    // present when the save is asked for and the refusal concerns the name itself.
    Configs->FindUGL(QStringLiteral("LOCDESC"))->ConfDescriptor = QStringLiteral("../LOCDESC");
    Configs->Entry(0)->UGL_Descriptor = QStringLiteral("../LOCDESC");
    EXPECT_ANY_THROW(Configs->SaveUGL(Folder, QStringLiteral("../LOCDESC")));
}

// The start-up: the definitions name a ground-description table, its file is loaded by the loader's slots, the
// user's styles come back and the standards' dictionaries are registered; the definitions then see them.
TEST_F(UGLConfigsTest, TheLoaderSlotsLoadPrepareAndFree) {
    CreateSystemStructures();
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    // The descriptor, type 2 and option bit 10 together make this a ground-description table, and
    // the definitions then name LOCDESC as the configuration to load.
    auto* table = definitions->JSONExportCoreStructures()->AddClassToCollection<TQClass_TableStructure>();
    table->GetDescription()->SetTab_Desc(QStringLiteral("LOCDESC"));
    table->GetDescription()->SetTab_Type(2);
    table->GetDescription()->SetTab_Opt(1u << 10);
    // The global pointer takes the definitions over from the smart pointer. The slots below read
    // them there, so this must come before they run.
    QuarvoObjectTypeDefinitions = definitions.release();
    ASSERT_EQ(QuarvoObjectTypeDefinitions->GroundDescription_GetObjectStructureDescriptor(), QStringLiteral("LOCDESC"));
    WriteFile(QStringLiteral("LOCDESC.UGL"), StoredBytes(*MakeTwoStandards()));
    const QString registryFile = FTemp.path() + QStringLiteral("/registry.ini");
    // Sends the registry to a file in the temporary folder. It has to be set before the first
    // value is written, or that value would go elsewhere.
    qputenv("QUARVO_REGISTRY_FILE", registryFile.toLocal8Bit());
    // Plays the choice a user made in an earlier session.
    UserRegWriteString(TUGLConfigs::UserSettingsKey(), QStringLiteral("UGL_LOCDESC"), QStringLiteral("2"),
                       QStringLiteral("SHORTDESC"));

    const TSystemLibraryHooks& loader = SystemLibraryHooks();
    // Loading has to come first, because preparing works on the configurations that are then
    // present.
    loader.Run(TSystemLibraryHook::slh_LoadUGLConfigs);
    loader.Run(TSystemLibraryHook::slh_PrepareUGLConfigs);
    TQClass_UGL_Conf* conf = QuarvoUGLConfigs->FindUGL(QStringLiteral("LOCDESC"));
    ASSERT_NE(conf, nullptr);
    EXPECT_EQ(conf->UserTranslationStyles()->Values(QStringLiteral("2")), QStringLiteral("SHORTDESC"));
    const TQClass_DictionaryRegistrationItem* item = Registration->GetRegistrationItemByDescriptor(QStringLiteral("INTER"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Delimiters(), QStringLiteral("-"));
    // The definitions recognise the dictionary in lower case as well, although the standard names
    // it INTER.
    EXPECT_TRUE(QuarvoObjectTypeDefinitions->IsUGLDictionary(QStringLiteral("inter")));
    EXPECT_TRUE(QFileInfo(registryFile).size() > 0);
    conf->UserTranslationStyles()->SetValues(QStringLiteral("12"), QStringLiteral("$GEOLDESC$"));
    QuarvoUGLConfigs->SaveUserSettings(QStringLiteral("LOCDESC"));
    conf->UserTranslationStyles()->Clear();
    QuarvoUGLConfigs->RestoreUserSettings(QStringLiteral("LOCDESC"));
    // Two values: the restored one for standard 2 was still in the list when it was saved, and the
    // one for standard 12 was added before that.
    EXPECT_EQ(conf->UserTranslationStyles()->Count(), 2);
    EXPECT_EQ(conf->UserTranslationStyles()->Values(QStringLiteral("2")), QStringLiteral("SHORTDESC"));
    EXPECT_EQ(conf->UserTranslationStyles()->Values(QStringLiteral("12")), QStringLiteral("$GEOLDESC$"));

    TStringList dictionaries;
    QList<int> languages;
    QuarvoObjectTypeDefinitions->BuildDictionaryList(QString(), false, {}, {}, dictionaries, nullptr, &languages);
    GroundDescriptionHooks().GetDictionaryList(QStringLiteral("LOCDESC"), dictionaries, &languages);
    EXPECT_TRUE(dictionaries.IndexOf(QStringLiteral("COLOUR")) >= 0);
    // The languages follow the order of the standards, 1 for DIN and then 5 for BS; where 5 is in
    // the list beforehand, the result is 5 and then 1.
    EXPECT_EQ(languages, QList<int>({1, 5}));
    TStringList variables;
    GroundDescriptionHooks().GetVUVVarNames(QStringLiteral("LOCDESC"), variables, QStringLiteral("BH"));
    EXPECT_GE(variables.Count(), 1);
    // Looks for the field name anywhere in the text, because an entry may have more around it.
    EXPECT_GE(variables.Text().indexOf(QStringLiteral("UGL_0002_0007")), 0);

    // a new load frees what was loaded before; the free slot ends the registry
    QFile::remove(Folder + QStringLiteral("LOCDESC.UGL"));
    loader.Run(TSystemLibraryHook::slh_LoadUGLConfigs);
    // The file is gone, so the new load finds nothing, and the configuration of the first load
    // must not remain. The pointer conf is no longer valid from here on.
    EXPECT_EQ(QuarvoUGLConfigs->Count(), 0);
    loader.Run(TSystemLibraryHook::slh_FreeUGLConfigs);
    EXPECT_EQ(QuarvoUGLConfigs, nullptr);
}

// The layer-query variables of a layer-description object type whose layers are a ground description come from the
// configuration of that table.
TEST_F(UGLConfigsTest, LayerQueryFieldsListTheVariablesOfTheConfiguration) {
    SmallObjectTypes types;
    // Type 2 and option bit 10 mark the table as a ground description, here on the basis of
    // LOCDEPTN and under an object type.
    types.Table(types.Type(QStringLiteral("Q1BORLOG")), QStringLiteral("LOCDESC"), 2, "LOCDEPTN", 1u << 10, {});
    SetGlobalObjectTypeDefinitions(types.Definitions());
    TStringList before;
    QuarvoObjectTypeDefinitions->GetLayerQueryFields(before);
    // Before the load there is no configuration to ask, and the list simply lacks the variables;
    // indexOf gives -1 then.
    EXPECT_LT(before.Text().indexOf(QStringLiteral("UGL_0002_0007")), 0);
    WriteFile(QStringLiteral("LOCDESC.UGL"), StoredBytes(*MakeTwoStandards()));
    // The load slot alone is enough for the variables; the preparing slot is not run here.
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_LoadUGLConfigs);
    TStringList fields;
    QuarvoObjectTypeDefinitions->GetLayerQueryFields(fields);
    EXPECT_GE(fields.Text().indexOf(QStringLiteral("UGL_0002_0007")), 0) << fields.Text().toStdString();
    // The second standard contributes its property too, so the list is not limited to the first
    // one.
    EXPECT_GE(fields.Text().indexOf(QStringLiteral("UGL_0012_0003")), 0) << fields.Text().toStdString();
}

} // namespace
