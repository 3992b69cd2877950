// The global configuration over a copy of the fixture QUARVO.INI in a temporary program-data folder.
#include "base/QuarvoRootPath.h"
#include "base/QuarvoSystemHelpers.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DataseqCalculations.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_ClassRegistry.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "support/QuarvoTest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace quarvo;

namespace {

QByteArray FileBytes(const QString& FileName) {
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Bool(bool B) {
    return B ? QStringLiteral("true") : QStringLiteral("false");
}

TQClass_QuarvoConfigSystem* System() {
    return QuarvoConfig->GetConfigSystem();
}

} // namespace

class QuarvoConfigTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QFile::copy(test::FixturePath(QStringLiteral("QUARVO.INI")), IniFile()));
    }
    // The program-data folder, with its trailing "/".
    QString Root() const { return Dir.path() + QLatin1Char('/'); }
    QString IniFile() const { return Root() + QStringLiteral("QUARVO.INI"); }
    void Init() { InitQuarvoConfig({QStringLiteral("-af") + Dir.path()}); }

    QTemporaryDir Dir;
};

TEST_F(QuarvoConfigTest, ClassNumbersAreRegistered) {
    const struct {
        quint16 number;
        TQ_QuarvoClass cls;
    } cases[] = {{731, TQClass_QuarvoConfig::Class()},
                 {732, TQClass_QuarvoConfigSystem::Class()},
                 {733, TQClass_QuarvoConfigSpecialFunctions::Class()},
                 {734, TQClass_QuarvoConfigDatabase::Class()},
                 {881, TQClass_DataseqCalculation::Class()},
                 {882, TQClass_DataseqCalculations::Class()},
                 {889, TQClass_QuarvoConfigDictionaryEdit::Class()},
                 {1318, TQClass_QuarvoConfigInputCategories::Class()}};
    for (const auto& c : cases) EXPECT_EQ(GetQuarvoClass(c.number), c.cls) << c.number;
}

TEST_F(QuarvoConfigTest, ReadsEverySectionOfTheFixture) {
    Init();
    ASSERT_NE(QuarvoConfig, nullptr);
    EXPECT_EQ(QuarvoConfig->QuarvoIniFileName(), IniFile());

    const TQClass_QuarvoConfigSystem* sys = System();
    EXPECT_EQ(sys->ProgramDataFolder(), Root());
    EXPECT_EQ(sys->SyslibFolder, Root() + QStringLiteral("SYSLIB/"));
    EXPECT_TRUE(sys->SystemEdit);                                 // lenient: "no" is not "false" or "0"
    EXPECT_EQ(sys->SystemPassword, QStringLiteral("8F3A21C0D4")); // as stored
    EXPECT_FALSE(sys->SystemPasswordOK);
    EXPECT_EQ(sys->ExecuteFolder, QStringLiteral("/srv/quarvo/work"));
    EXPECT_FALSE(sys->ComServerPlugins);
    EXPECT_EQ(sys->InstallSource, QStringLiteral("/srv/install/"));
    EXPECT_EQ(sys->LongHelpShortCut, 116);
    EXPECT_FALSE(sys->UseOnlineUpdate);
    EXPECT_TRUE(sys->UserInterfaceEffects); // "off" is not "false" or "0"
    EXPECT_EQ(sys->GoogleAPIKey, QStringLiteral("AIzaFixtureKey"));
    EXPECT_EQ(sys->ConfigFolder(), Root() + QStringLiteral("CONFIG/"));
    EXPECT_EQ(QuarvoConfig->SystemConfigFile(), Root() + QStringLiteral("CONFIG/SystemConfig.sys"));

    const TQClass_QuarvoConfigDatabase* db = QuarvoConfig->GetConfigDatabase();
    EXPECT_EQ(db->DefaultDatabase, QStringLiteral("Demo"));
    EXPECT_TRUE(db->AutoSave); // empty counts as missing
    EXPECT_FALSE(db->AutoCalcTK25);
    EXPECT_TRUE(db->AutoCalcTK25SetFalse);
    EXPECT_FALSE(db->UserDatabases);
    EXPECT_EQ(db->QueryMesEditCount, 0); // "12x"
    EXPECT_TRUE(db->UseG78);

    const TQClass_QuarvoConfigSpecialFunctions* sf = QuarvoConfig->GetConfigSpecialFunctions();
    EXPECT_TRUE(sf->NetworkKolven);
    EXPECT_TRUE(sf->NetworkDOLK);
    EXPECT_FALSE(sf->NetworkMIRT); // strict: "yes" is false
    EXPECT_TRUE(sf->ShowMethod_MIRTDOLKImportExtData());
    EXPECT_TRUE(sf->SF_FormulaExceptions);
    EXPECT_EQ(sf->ROTEXGetHoehe, QStringLiteral("http://rotex/hoehe?x=%s"));
    EXPECT_EQ(sf->MERAX_WFM_FireDACConnection, QStringLiteral("DriverID=PG;Server=db;User_Name=wfm;Password=secret"));
    EXPECT_EQ(sf->MERAX_WFM_Procedure, QStringLiteral("WFM_PROJECTINFO"));
    EXPECT_EQ(sf->KolvenSettings.URL_MAPKioskStreetList, QStringLiteral("http://kiosk/streets"));
    EXPECT_EQ(sf->KolvenSettings.XTR_XML2DS_Streets, Root() + QStringLiteral("XTR/streets.xtr"));
    EXPECT_TRUE(sf->KolvenSettings.XTR_DS2XML_Adress.isEmpty());

    EXPECT_EQ(QuarvoConfig->GetConfigInputCategories()->ObjectTypeInputCategory(QStringLiteral("q2sond")),
              QStringLiteral("Probing"));
    EXPECT_TRUE(QuarvoConfig->GetConfigInputCategories()->ObjectTypeInputCategory(QStringLiteral("X")).isEmpty());

    EXPECT_EQ(QuarvoConfig->SystemDatabasesGroups.ToQStringList(), QStringList({"Alpha", "Zeta", "Zeta"}));
    EXPECT_EQ(QuarvoConfig->DBHiddenList.ToQStringList(), QStringList({"Archive"}));
    EXPECT_EQ(QuarvoConfig->DatTypesOrder.Values(QStringLiteral("BOR")), QStringLiteral("SPT,CPT"));
    EXPECT_EQ(QuarvoConfig->TextMacros.Values(QStringLiteral("BOR_MainLayerDescription")),
              QStringLiteral("$GEOL$ $COLOUR$"));
    EXPECT_EQ(QuarvoConfig->PelloxCommands.Values(QStringLiteral("PelloxShowLocation")),
              QStringLiteral("pellox.exe /show %s"));
    EXPECT_EQ(QuarvoConfig->LocalRTFFolder, Root() + QStringLiteral("HELP/"));
    EXPECT_EQ(QuarvoConfig->OstrelDefaultUnitSystem, QStringLiteral("SI"));
    EXPECT_EQ(QuarvoConfig->SystemLayoutLists.ToQStringList(), QStringList({Root() + "LAYOUTS/system.qll"}));
    EXPECT_EQ(QuarvoConfig->SystemLayoutFolders.ToQStringList(), QStringList({Root() + "LAYOUTS/SHARED"}));
    EXPECT_EQ(sys->SystemLayoutList, QStringLiteral("/srv/layouts/System.QLL"));
    EXPECT_TRUE(sys->FileIsSystemLayoutList(QStringLiteral("/SRV/layouts/system.qll")));
    EXPECT_FALSE(sys->FileIsSystemLayoutList(Root() + QStringLiteral("LAYOUTS/system.qll")));
    EXPECT_FALSE(sys->FileIsSystemLayoutList(QString()));

    // The data-sequence calculations: a layout and a formula.
    const TQClass_DataseqCalculations* calcs = QuarvoConfig->DataseqCalculations.get();
    ASSERT_EQ(calcs->Count(), 2);
    auto* layout = dynamic_cast<TQClass_DataseqCalculation*>(calcs->At(0));
    auto* formula = dynamic_cast<TQClass_DataseqCalculation*>(calcs->At(1));
    ASSERT_TRUE(layout && formula);
    EXPECT_EQ(layout->CalculationType(), TDataseqCalculationType::tdsct_layout);
    EXPECT_EQ(layout->Name(), Root() + QStringLiteral("LAYOUTS/calc.qlo"));
    EXPECT_EQ(layout->UserClassName(), QStringLiteral("calc"));
    EXPECT_EQ(layout->ClassImageIndex(), 123);
    EXPECT_EQ(layout->SortID, 1);
    EXPECT_EQ(formula->CalculationType(), TDataseqCalculationType::tdsct_formula);
    EXPECT_EQ(formula->Name(), QStringLiteral("$>DS:SPT$ * 2"));
    EXPECT_EQ(formula->UserClassName(), QStringLiteral("SPT * 2"));
    EXPECT_EQ(formula->ClassImageIndex(), 46);
    EXPECT_EQ(formula->SortID, 2);
}

// Values of the fixture changed, and what the configuration makes of them.
TEST_F(QuarvoConfigTest, KeysByTheirReadingRules) {
    const QString user = GetWindowsUserName();
    ASSERT_FALSE(user.isEmpty());
    const QString userInOtherCase = user == user.toLower() ? user.toUpper() : user.toLower();
    auto canEdit = [](const char* Desc) { return Bool(QuarvoConfig->CanEditDictionary(QString::fromLatin1(Desc))); };
    auto shortCut = [] { return QString::number(System()->LongHelpShortCut); };
    auto dictionaries = [] {
        return QuarvoConfig->GetConfigDictionaryEdit()->Dictionaries.ToQStringList().join(QLatin1Char(','));
    };
    struct Write {
        const char* section;
        const char* key;
        QString value; // "<root>" stands for the program-data folder
    };
    const struct {
        std::vector<Write> writes;
        std::function<QString()> actual;
        QString expected;
    } cases[] = {
        {{{"System", "SysObjChange", "no"}}, [] { return Bool(System()->SystemEdit); }, "true"},
        {{{"System", "SysObjChange", "0"}}, [] { return Bool(System()->SystemEdit); }, "false"},
        {{{"System", "SysObjChange", "FALSE"}}, [] { return Bool(System()->SystemEdit); }, "false"},
        {{{"System", "ComServerPlugins", "yes"}}, [] { return Bool(System()->ComServerPlugins); }, "false"},
        {{{"System", "ComServerPlugins", "True"}}, [] { return Bool(System()->ComServerPlugins); }, "true"},
        {{{"System", "LongHelpShortCut", "F5"}}, shortCut, "116"},
        {{{"System", "LongHelpShortCut", "F12"}}, shortCut, "123"},
        {{{"System", "LongHelpShortCut", "F125"}}, shortCut, "123"},
        {{{"System", "LongHelpShortCut", "f5"}}, shortCut, "112"},
        {{{"System", "LongHelpShortCut", "F13"}}, shortCut, "112"},
        {{{"System", "LongHelpShortCut", "F0"}}, shortCut, "112"},
        {{{"System", "LongHelpShortCut", "Fx"}}, shortCut, "112"},
        {{{"System", "SysPath", "$%QUARVOROOT$SYSLIB\\\\"}}, [] { return System()->SyslibFolder; }, "<root>SYSLIB/"},
        {{{"System", "SysPath", "$%quarvoroot$lib\\\\\\"}}, [] { return System()->SyslibFolder; }, "<root>lib/"},
        {{{"System", "SysPath", ""}}, [] { return System()->SyslibFolder; }, "<root>SYSLIB/"},
        {{{"System", "InstallSource", ""}}, [] { return System()->InstallSource; }, ""},
        {{{"System", "ProgramData", "<root>data"}},
         [] { return System()->ProgramDataFolder() + QLatin1Char('|') + System()->SyslibFolder; },
         "<root>data/|<root>data/SYSLIB/"},
        {{{"Database", "QueryMesEditCount", "12"}},
         [] { return QString::number(QuarvoConfig->GetConfigDatabase()->QueryMesEditCount); },
         "12"},
        {{{"Database", "AutoCalcTK25", "True"}},
         [] {
             const auto* db = QuarvoConfig->GetConfigDatabase();
             return Bool(db->AutoCalcTK25) + Bool(db->AutoCalcTK25SetFalse);
         },
         "truefalse"},
        {{{"SpecialFunctions", "NetworkKolven", "0"}},
         [] { return QuarvoConfig->GetConfigSpecialFunctions()->KolvenSettings.XTR_XML2DS_Streets; },
         ""},
        // dictionary-edit rights: SystemEdit opens every dictionary, else the lines that name the current user
        {{{"System", "SysObjChange", "1"}}, [canEdit] { return canEdit("geology") + canEdit("COLOURS"); }, "truetrue"},
        {{{"System", "SysObjChange", "0"}},
         [canEdit] { return canEdit("geology") + canEdit("COLOURS"); },
         "falsefalse"},
        {{{"System", "SysObjChange", "0"}, {"DictionaryEdit", "GEOLOGY", "anna," + userInOtherCase}},
         [canEdit] { return canEdit("geology") + canEdit("COLOURS"); },
         "truefalse"},
        {{{"System", "SysObjChange", "0"}, {"DictionaryEdit", "GEOLOGY", "anna," + user + "x"}},
         [canEdit] { return canEdit("geology"); },
         "false"},
        {{{"DictionaryEdit", "GEOLOGY", "anna , " + user + " ,bert"}}, dictionaries, "GEOLOGY"},
        {{{"DataSequenceCalculation", "3", "$>DS:A$ + size(x.QLO)"}},
         [] {
             auto* item = static_cast<TQClass_DataseqCalculation*>(QuarvoConfig->DataseqCalculations->At(2));
             return QString::number(int(item->CalculationType()));
         },
         "0"},
        {{{"Help", "LocalRTF", ""}}, [] { return QuarvoConfig->LocalRTFFolder; }, ""},
        // the update server: only an HTTPS address with a host and without user, query or fragment
        {{{"System", "UpdateServer", "https://updates.example.test"}}, [] { return System()->UpdateServer; },
         "https://updates.example.test"},
        {{{"System", "UpdateServer", "https://127.0.0.1:8443/base/"}}, [] { return System()->UpdateServer; },
         "https://127.0.0.1:8443/base"},
        {{{"System", "UpdateServer", "http://updates.example.test"}}, [] { return System()->UpdateServer; }, ""},
        {{{"System", "UpdateServer", "file:///tmp"}}, [] { return System()->UpdateServer; }, ""},
        {{{"System", "UpdateServer", "https://user:pw@updates.example.test"}}, [] { return System()->UpdateServer; },
         ""},
        {{{"System", "UpdateServer", "https://updates.example.test/?a=1"}}, [] { return System()->UpdateServer; }, ""},
        {{{"System", "UpdateServer", "https://updates.example.test/#top"}}, [] { return System()->UpdateServer; }, ""},
        {{{"System", "UpdateServer", "https:///path"}}, [] { return System()->UpdateServer; }, ""},
    };
    for (const auto& c : cases) {
        QFile::remove(IniFile());
        ASSERT_TRUE(QFile::copy(test::FixturePath(QStringLiteral("QUARVO.INI")), IniFile()));
        QString label;
        for (const Write& w : c.writes) {
            QString value = w.value;
            value.replace(QStringLiteral("<root>"), Root());
            TIniFile(IniFile()).WriteString(QString::fromLatin1(w.section), QString::fromLatin1(w.key), value);
            label += QStringLiteral("%1/%2=%3 ").arg(QLatin1String(w.section), QLatin1String(w.key), w.value);
        }
        Init();
        QString expected = c.expected;
        EXPECT_EQ(c.actual(), expected.replace(QStringLiteral("<root>"), Root())) << label.toStdString();
    }
}

TEST_F(QuarvoConfigTest, TheRootMacroExpandsToTheProgramDataFolder) {
    Init();
    EXPECT_EQ(ToLocalPath(ExpandQuarvoRootPath(QStringLiteral("$%quarvoroot$\\x.db"))),
              Root() + QStringLiteral("x.db"));
    EXPECT_EQ(ToLocalPath(ExpandQuarvoRootPath(QStringLiteral("$%QUARVOROOT$x.db"))), Root() + QStringLiteral("x.db"));
    EXPECT_EQ(InsertQuarvoRootPath(Root() + QStringLiteral("a/b.qlo")), QStringLiteral("$%QUARVOROOT$/a/b.qlo"));
    DoneQuarvoConfig();
    CurrentProgramDataFolder = QStringLiteral("/srv/other/");
    EXPECT_EQ(ExpandQuarvoRootPath(QStringLiteral("$%QUARVOROOT$x.db")), QStringLiteral("/srv/other/x.db"));
}

TEST_F(QuarvoConfigTest, ReadingLeavesTheFileAsItIsAndAWriteChangesOnlyItsLine) {
    const QByteArray before = FileBytes(IniFile());
    Init();
    QuarvoConfig->RefreshSystemDatabases();
    (void)QuarvoConfig->SystemDataBases();
    EXPECT_EQ(QCryptographicHash::hash(FileBytes(IniFile()), QCryptographicHash::Sha256),
              QCryptographicHash::hash(before, QCryptographicHash::Sha256));

    QuarvoConfig->WriteString(QStringLiteral("System"), QStringLiteral("SysPassword"), QStringLiteral("00FF11EE"));
    QuarvoConfig->SaveQuarvoIniFile(QString());
    const QList<QByteArray> oldLines = before.split('\n');
    const QList<QByteArray> newLines = FileBytes(IniFile()).split('\n');
    ASSERT_EQ(oldLines.size(), newLines.size());
    for (int i = 0; i < oldLines.size(); ++i)
        if (oldLines[i].startsWith("SysPassword="))
            EXPECT_EQ(newLines[i], QByteArray("SysPassword=00FF11EE\r"));
        else
            EXPECT_EQ(newLines[i], oldLines[i]) << i;
}

TEST_F(QuarvoConfigTest, AMissingIniFileLeavesEveryDefault) {
    QFile::remove(IniFile());
    Init();
    EXPECT_EQ(QuarvoConfig->QuarvoIniFileName(), IniFile());
    const TQClass_QuarvoConfigSystem* sys = System();
    EXPECT_TRUE(sys->SystemEdit);
    EXPECT_EQ(sys->LongHelpShortCut, 112);
    EXPECT_EQ(sys->SyslibFolder, Root() + QStringLiteral("SYSLIB/"));
    EXPECT_TRUE(sys->UserInterfaceEffects);
    EXPECT_TRUE(sys->SystemPassword.isEmpty());
    const TQClass_QuarvoConfigDatabase* db = QuarvoConfig->GetConfigDatabase();
    EXPECT_TRUE(db->AutoSave && db->UserDatabases && db->UseG78);
    EXPECT_FALSE(db->AutoCalcTK25 || db->AutoCalcTK25SetFalse || db->IgnoreDefaultDatabase);
    EXPECT_FALSE(QuarvoConfig->GetConfigSpecialFunctions()->NetworkKolven);
    EXPECT_EQ(QuarvoConfig->GetConfigDictionaryEdit()->Dictionaries.Count(), 0);
    EXPECT_TRUE(QuarvoConfig->LocalRTFFolder.isEmpty());
    EXPECT_EQ(QuarvoConfig->DataseqCalculations->Count(), 0);
    EXPECT_FALSE(QFile::exists(IniFile()));
}

TEST_F(QuarvoConfigTest, WithoutAFolderArgumentTheFolderAboveTheProgramIsUsed) {
    InitQuarvoConfig(QStringList({QStringLiteral("-af/no/such/folder")}));
    QDir programFolder(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(programFolder.cdUp());
    const QString expected = IncludeTrailingPathDelimiter(programFolder.path());
    EXPECT_EQ(System()->ApplicationFolder(), expected);
    EXPECT_EQ(System()->ProgramDataFolder(), expected);
    EXPECT_EQ(QuarvoConfig->QuarvoIniFileName(), expected + QStringLiteral("QUARVO.INI"));
    EXPECT_EQ(System()->ConfigFolder(), expected + QStringLiteral("CONFIG/"));
    EXPECT_EQ(QuarvoConfig->ExecuteFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TEST_F(QuarvoConfigTest, SystemDatabasesAreTheConnectionFilesOfTheConfigurationFolder) {
    ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("Config/sub")));
    for (const char* name : {"Config/B.old.CON", "Config/A.CON", "Config/c.con", "Config/x.txt", "Config/sub/D.CON"}) {
        QFile file(Root() + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Init();
    EXPECT_EQ(QuarvoConfig->SystemDataBases().ToQStringList(), QStringList({"A", "B", "c"}));
}

TEST_F(QuarvoConfigTest, RefreshRereadsTheGroupsWithoutSorting) {
    Init();
    QuarvoConfig->RefreshSystemDatabases();
    EXPECT_EQ(QuarvoConfig->SystemDatabasesGroups.ToQStringList(), QStringList({"Zeta", "Alpha", "Zeta"}));
}

TEST_F(QuarvoConfigTest, FreeLookAndTheShortDateFormat) {
    FormatSettings.ShortDateFormat = QStringLiteral("M/d/yyyy");
    Init();
    EXPECT_EQ(FormatSettings.ShortDateFormat, QStringLiteral("MM/DD/YYYY"));
    EXPECT_FALSE(System()->SystemPasswordOK);
    System()->SystemEdit = false;
    System()->FreeLookSysObjects();
    EXPECT_TRUE(System()->SystemEdit && System()->SystemPasswordOK);
}
