// The kernel configuration file OstrelConfig.set: loading at start-up by its header version, the refused files that
// leave an empty configuration, the default unit system named in the INI, the dictionaries published to the
// registration, saving, and the program unit systems' copies and removals reaching the kernel parameters.
#include "analyses/TQClass_Ostrel_Config.h"

#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_UnitSystems.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/ClassStreamDump.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Name = QStringLiteral("Setzung \u00e4");
const QByteArray Ident = "QUARVO-OSTRELCONFIG";

class OstrelConfigFileTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        ASSERT_TRUE(
            QFile::copy(FixturePath(QStringLiteral("QUARVO.INI")), Folder.filePath(QStringLiteral("QUARVO.INI"))));
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        FileName = OstrelConfigFileName();
        ASSERT_TRUE(QDir().mkpath(QuarvoConfig->GetConfigSystem()->ConfigFolder()));
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
    }
    void TearDown() override {
        FreeOstrelConfig();
        delete QuarvoDictionaryRegistration;
        QuarvoDictionaryRegistration = nullptr;
    }

    // A configuration with one analysis named Name, version "1.2", two unit systems and a ground behaviour code;
    // its dictionaries carry descriptions of their own.
    static std::unique_ptr<TQClass_Ostrel_Config> Filled() {
        auto Config = CreateRoot<TQClass_Ostrel_Config>();
        Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>()->SetName(Name);
        Config->SetConfigFileVersion(QStringLiteral("1.2"));
        for (const char* System : {"Imperial", "Metric"}) {
            auto* Item =
                Config->Ostrel_UnitConfig()->OstrelUnitSystems()->AddClassToCollection<TQClass_Ostrel_UnitSystem>();
            Item->SetPVString(1, QStringLiteral("{%1}").arg(QLatin1String(System)));
            Item->SetPVString(2, QLatin1String(System));
        }
        for (TQClass_Dictionary* Dictionary : {Config->DictionaryGroundType(), Config->DictionaryGroundBehaviour()}) {
            Dictionary->Description()->SetDescriptor(QStringLiteral("OWN"));
            Dictionary->Description()->SetDisplayName(QStringLiteral("Own"));
        }
        auto* Code = Config->DictionaryGroundBehaviour()->Codes()->AddClassToCollection<TQClass_DictionaryCode>();
        Code->SetCode(QStringLiteral("c"));
        Code->SetDefaultLong(QStringLiteral("Cohesive"));
        return Config;
    }
    void Write(const QByteArray& ABytes) const {
        QFile File(FileName);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ABytes);
    }
    QByteArray Read() const {
        QFile File(FileName);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    static QString AnalysisName() {
        const TQClass_Ostrel_Analyse* Analyse = OstrelConfig->Ostrel_Analyses()->Analyse(0);
        return Analyse ? Analyse->Name() : QString();
    }

    QTemporaryDir Folder;
    QString FileName;
    QStringList Shown;
};

// The start-up step reads a file by its header version; what it refuses is shown once and leaves an empty
// configuration, the file untouched.
TEST_F(OstrelConfigFileTest, TheStartUpStepReadsByTheHeaderVersionAndGoesOnAfterARefusedFile) {
    const QByteArray Current = StoredBytes(*Filled());
    const int HeaderSize = ClassFileHeader(Ident, 3, 3).size();
    ASSERT_EQ(Current.left(HeaderSize), ClassFileHeader(Ident, 3, 3));
    // the older form: a node is 1, its number, u16 class, i32 item count; a text 2, its number, u16 length, bytes
    const auto Node = [](OlderBytes& B, quint8 AIdent, quint16 AClass, qint32 ACount) -> OlderBytes& {
        return B.U8(1).U8(AIdent).U16(AClass).I32(ACount);
    };
    OlderBytes Older;
    Older.Raw(ClassFileHeader(Ident, 2, 2));
    Node(Older, 0, 793, 2).U8(2).U8(7).Ansi("1.2");
    Node(Node(Older, 3, 801, 1), 0, 800, 1).U8(2).U8(2).Ansi("Setzung \xe4");
    const struct {
        const char* Case;
        QByteArray File;
        int Error; // 0: loads
    } Cases[] = {
        {"2.2, single-byte texts", Older.Bytes(), 0},
        {"3.0", ClassFileHeader(Ident, 3, 0) + Current.mid(HeaderSize), 0},
        {"3.3", Current, 0},
        {"no header", Current.mid(HeaderSize), 4356},
        {"3.4", ClassFileHeader(Ident, 3, 4) + Current.mid(HeaderSize), 1627},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Shown.clear();
        FreeOstrelConfig();
        Write(C.File);
        SystemLibraryHooks().Run(TSystemLibraryHook::slh_LoadOstrelConfig);
        ASSERT_NE(OstrelConfig, nullptr);
        EXPECT_EQ(StreamStringMode, 3);
        EXPECT_EQ(Read(), C.File);
        if (C.Error == 0) {
            EXPECT_TRUE(Shown.isEmpty()) << Shown.join('\n');
            EXPECT_EQ(AnalysisName(), Name);
            EXPECT_EQ(OstrelConfig->ConfigFileVersion(), QStringLiteral("1.2"));
            EXPECT_EQ(OstrelConfigVersion(), QStringLiteral("1.2"));
        } else {
            ASSERT_EQ(Shown.size(), 1);
            EXPECT_TRUE(Shown[0].contains(GetText(quint16(C.Error)).left(20))) << Shown[0];
            EXPECT_EQ(OstrelConfig->Ostrel_Analyses()->Count(), 0);
            EXPECT_EQ(OstrelConfigVersion(), QString());
        }
    }
}

TEST_F(OstrelConfigFileTest, TheIniNamesTheDefaultUnitSystemInAnyLetterCase) {
    Filled()->SaveQuarvoClassToFile(FileName);
    const struct {
        const char* Ini;
        const char* GUID;
    } Cases[] = {{"metric", "{Metric}"},
                 {"IMPERIAL", "{Imperial}"},
                 {"", "{023F5472-502D-4222-B303-084E59527B23}"},
                 {"Metrics", "{023F5472-502D-4222-B303-084E59527B23}"}};
    for (const auto& C : Cases) {
        QuarvoConfig->OstrelDefaultUnitSystem = QLatin1String(C.Ini);
        auto Config = CreateRoot<TQClass_Ostrel_Config>();
        Config->LoadConfigFile();
        EXPECT_EQ(Config->DefaultUnitSystemGUID, QLatin1String(C.GUID)) << C.Ini;
    }
    // without a file nothing is read, the INI name not either
    QFile::remove(FileName);
    QuarvoConfig->OstrelDefaultUnitSystem = QStringLiteral("Metric");
    auto Empty = CreateRoot<TQClass_Ostrel_Config>();
    Empty->LoadConfigFile();
    EXPECT_EQ(Empty->DefaultUnitSystemGUID, OstrelDefaultUnitSystemGUID);
    EXPECT_EQ(Empty->Ostrel_Analyses()->Count(), 0);
}

// Whatever the file held, the two dictionaries carry their fixed descriptions, and the registration answers their
// descriptors with copies of them in place of what it held before.
TEST_F(OstrelConfigFileTest, TheDictionariesAreDescribedAndPublishedAfterTheLoad) {
    Filled()->SaveQuarvoClassToFile(FileName);
    auto Earlier = CreateRoot<TQClass_Dictionary>();
    Earlier->Description()->SetDescriptor(QStringLiteral("$GEGBEHA"));
    QuarvoDictionaryRegistration->AddLoadedDictionary(std::move(Earlier));

    LoadOstrelConfig();
    const TQClass_DictionaryDescription* Types = OstrelConfig->DictionaryGroundType()->Description();
    const TQClass_DictionaryDescription* Behaviours = OstrelConfig->DictionaryGroundBehaviour()->Description();
    EXPECT_EQ(Types->Descriptor(), QStringLiteral("$GEGTYPE"));
    EXPECT_EQ(Types->DisplayName(), QStringLiteral("Ground unit name"));
    EXPECT_EQ(Types->DefaultStandard(), 9);
    EXPECT_EQ(Behaviours->Descriptor(), QStringLiteral("$GEGBEHA"));
    EXPECT_EQ(Behaviours->DisplayName(), GetText(4985));
    EXPECT_EQ(Behaviours->DefaultStandard(), 9);

    const TQClass_Dictionary* Published =
        QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("$gegbeha"));
    ASSERT_NE(Published, nullptr);
    EXPECT_NE(Published, OstrelConfig->DictionaryGroundBehaviour());
    ASSERT_EQ(Published->Codes()->Count(), 1);
    EXPECT_NE(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("$GEGTYPE")), nullptr);
}

// Saving makes the folder and writes the 3.3 header, also after a refused file without one; saving again without a
// change gives the same bytes.
TEST_F(OstrelConfigFileTest, SavingMakesTheFolderWritesTheHeaderAndIsStable) {
    Write(StoredBytes(*Filled()).mid(ClassFileHeader(Ident, 3, 3).size()));
    auto Config = CreateRoot<TQClass_Ostrel_Config>();
    EXPECT_TRUE(ErrorText([&] { Config->LoadQuarvoClassFromFile(FileName, false); }).contains(GetText(4356)));
    ASSERT_TRUE(Config->WithOutStreamVersion);
    ASSERT_TRUE(QDir(QuarvoConfig->GetConfigSystem()->ConfigFolder()).removeRecursively());

    Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>()->SetName(Name);
    Config->SaveConfigFile();
    EXPECT_FALSE(Config->WithOutStreamVersion);
    const QByteArray First = Read();
    QString Error;
    const QStringList Dump = ClassStreamDump(FileName, Error);
    ASSERT_TRUE(Error.isEmpty()) << Error;
    EXPECT_EQ(Dump.value(0), QStringLiteral("header old-id=0 id=\"QUARVO-OSTRELCONFIG\" version=3.3"));
    Config->SaveConfigFile();
    EXPECT_EQ(Read(), First);

    LoadOstrelConfig();
    EXPECT_EQ(AnalysisName(), Name);
}

// A program unit system duplicated by the user serves the kernel parameters that its source serves; a deleted one
// no longer does. The file is not written.
TEST_F(OstrelConfigFileTest, ProgramUnitSystemCopiesAndRemovalsReachTheKernelParameters) {
    LoadOstrelConfig();
    auto* Unit = OstrelConfig->Ostrel_UnitConfig()->OstrelUnits()->AddClassToCollection<TQClass_Ostrel_Unit>();
    Unit->SetPVString(1, QStringLiteral("{U}"));
    auto* Property = OstrelConfig->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
    Property->SetPropertyType(TInputPropertyType::iptp_numeric);
    Property->NumericDefinitions()->SetPVString(19, QStringLiteral("{U}"));
    auto* View = Property->FieldDef()->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    View->UnitSystems()->AddString(QStringLiteral("{A}"));

    auto Systems = CreateRoot<TQClass_UnitSystems>();
    auto* Source = Systems->AddClassToCollection<TQClass_UnitSystem>();
    Source->SetGUID(QStringLiteral("{A}"));
    auto* Copy = dynamic_cast<TQClass_UnitSystem*>(Systems->AddClassCopyToCollection(Source));
    ASSERT_NE(Copy, nullptr);
    Copy->AfterUserDuplicateCollectionItem(Source);
    ASSERT_NE(Copy->GUID(), QStringLiteral("{A}"));
    TStringList Served;
    View->UnitSystems()->GetItems(Served, false);
    EXPECT_EQ(Served.ToQStringList(), QStringList({QStringLiteral("{A}"), Copy->GUID()}));

    bool Removed = false;
    Systems->BeforeDeleteCollectionItem(Copy, Removed);
    Served.Clear();
    View->UnitSystems()->GetItems(Served, false);
    EXPECT_EQ(Served.ToQStringList(), QStringList({QStringLiteral("{A}")}));
    EXPECT_FALSE(QFile::exists(FileName));
}

// Kernel objects stamp the configuration's version when stored; the editor's version (through the bound hook) then
// tells an object made with a newer configuration, component by component.
TEST_F(OstrelConfigFileTest, ObjectsCarryTheVersionTheEditorComparesWith) {
    LoadOstrelConfig();
    OstrelConfig->SetConfigFileVersion(QStringLiteral("1.10"));
    auto Foundation = CreateRoot<TQClass_OstrelO_Foundation>();
    auto Mass = CreateRoot<TQClass_OstrelO_GroundMass>();
    for (TQ_Quarvo* Object : std::initializer_list<TQ_Quarvo*>{Foundation.get(), Mass.get()}) {
        Object->QObjectClassData_SetVersion();
        EXPECT_EQ(Object->QObjectClassData_GetVersion(), QStringLiteral("1.10"));
        EXPECT_EQ(CompareDottedNumbers(Object->QObjectClassData_GetVersion(), OstrelConfigVersion()), 0);
    }
    OstrelConfig->SetConfigFileVersion(QStringLiteral("1.9"));
    EXPECT_GT(CompareDottedNumbers(Foundation->QObjectClassData_GetVersion(), OstrelConfigVersion()), 0);
    FreeOstrelConfig();
    EXPECT_EQ(OstrelConfigVersion(), QString());
}

} // namespace
