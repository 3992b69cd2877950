/*
 * Exercises the catalogue of measurement methods from single entries up to its files on disk.
 * Methods are created in a collection that numbers, validates and lists them, then sent through a
 * spreadsheet and back, with failed imports expected to change nothing. The last tests save and
 * initialize whole catalogues in a temporary folder, including the takeover of an older methods
 * file. Initialize reads from a folder and SaveStandard writes to it, so those tests prepare the
 * files first and then look at both the objects and the folder.
 */
#include "definitions/TQClass_MesValueExtensions.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TExcelAdapter.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MesValueExtensionsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The confirmations and messages of export and import show nothing in the tests.
        SilentAutomation = true;
    }
    // SilentAutomation is a global flag, so leaving it set would silence the tests that run
    // afterwards in the same process.
    void TearDown() override { SilentAutomation = false; }

    // The collection creates and owns the method; the pointer is returned for further settings.
    // SetIdent replaces the number that the collection assigned on adding.
    TQClass_MesValueMethod* AddMethod(TQClass_MesValueMethods& AMethods, int AIdent, const QString& AName,
                                      const QString& ADIN = {}) {
        auto* method = AMethods.AddClassToCollection<TQClass_MesValueMethod>();
        method->SetIdent(AIdent);
        method->SetName(AName);
        method->SetDIN(ADIN);
        return method;
    }

    QString Path(const QString& AName) const { return Dir.filePath(AName); }

    // Each test gets its own fixture object and so its own empty folder, which is deleted together
    // with it.
    QTemporaryDir Dir;
};

// Takes one added method through the invalid states one after the other; each step changes just
// enough to reach the next rule, so the order of the setters matters.
TEST_F(MesValueExtensionsTest, MethodsAreNumberedNamedAndChecked) {
    auto methods = CreateRoot<TQClass_MesValueMethods>();
    AddMethod(*methods, 3, QStringLiteral("Sieve"), QStringLiteral("18123"));
    AddMethod(*methods, 12, QStringLiteral("DIN 18196 plasticity"), QStringLiteral("18196"));
    auto* added = methods->AddClassToCollection<TQClass_MesValueMethod>();
    // The numbers 3 and 12 are in use, so the new method gets 12 + 1 = 13 and not the first gap,
    // 4.
    EXPECT_EQ(added->Ident(), 13);
    // The DIN number is appended in brackets, except where the name contains it already, as "DIN
    // 18196 plasticity" does.
    EXPECT_EQ(methods->Method(0)->GetNameWithDIN(), QStringLiteral("Sieve[18123]"));
    EXPECT_EQ(methods->Method(1)->GetNameWithDIN(), QStringLiteral("DIN 18196 plasticity"));

    TTQ_ValidInfo info;
    EXPECT_FALSE(added->ClassIsValid(added, info));
    EXPECT_EQ(info.ErrorMessage, GetText(8008));
    // The missing name is filled in first, so that the next refusal comes from the number 3, which
    // Sieve holds. The message names that holder.
    added->SetName(QStringLiteral("Proctor"));
    added->SetIdent(3);
    info.Clear();
    EXPECT_FALSE(added->ClassIsValid(added, info));
    EXPECT_EQ(info.ErrorMessage, GetTextFmt(8007, {3, QStringLiteral("Sieve")}));
    // Now number and name both equal those of the first method. This case is refused as well, but
    // with an empty message.
    added->SetName(QStringLiteral("Sieve"));
    info.Clear();
    EXPECT_FALSE(added->ClassIsValid(added, info));
    EXPECT_TRUE(info.ErrorMessage.isEmpty());
    // With its own number the method is valid although the name Sieve occurs twice, so an equal
    // name alone is no obstacle.
    added->SetIdent(13);
    info.Clear();
    EXPECT_TRUE(added->ClassIsValid(added, info));
    // A method outside any collection is refused even with a name set.
    auto alone = CreateRoot<TQClass_MesValueMethod>();
    alone->SetName(QStringLiteral("Alone"));
    EXPECT_FALSE(alone->ClassIsValid(alone.get(), info));

    TStringList list;
    methods->GetNameList(list, true);
    // The flag puts a blank entry in front: 1 + 3 methods = 4. Positions are therefore shifted by
    // one, and method 12, at index 1 in the collection, is found at 2. The numbers 0 and 99 match
    // no method and fall back to the blank entry at 0.
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0], QString());
    EXPECT_EQ(list[1], QStringLiteral("Sieve[18123]"));
    EXPECT_EQ(methods->GetListIndex(list, 12), 2);
    EXPECT_EQ(methods->GetListIndex(list, 0), 0);
    EXPECT_EQ(methods->GetListIndex(list, 99), 0);
    EXPECT_EQ(methods->GetMethodName(12), QStringLiteral("DIN 18196 plasticity"));
    EXPECT_EQ(methods->GetMethodName(99), QString());
}

TEST_F(MesValueExtensionsTest, MethodsGoToASpreadsheetAndComeBackWhole) {
    auto methods = CreateRoot<TQClass_MesValueMethods>();
    AddMethod(*methods, 3, QStringLiteral("Sieve"), QStringLiteral("DIN 18123"))->SetComment(QStringLiteral("Höhe ±"));
    AddMethod(*methods, 12, QStringLiteral("Proctor"));
    const QString file = Path(QStringLiteral("methods.xlsx"));
    methods->ExportMethods(file);

    // An independent reader (the system's Python with openpyxl, which ./dev installs) sees the rows.
    QProcess python;
    // openpyxl counts rows from 1, so ws[2] is the first row below the header. Cells without
    // content print as None, which is what the two unset fields between DIN and comment give.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]; "
                                 "print('|'.join(str(c.value) for c in ws[2]))"),
                  file});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("Sieve|3|DIN 18123|None|None|Höhe ±"));

    auto imported = CreateRoot<TQClass_MesValueMethods>();
    // The import must replace the list and not extend it: this entry has to be gone, leaving the 2
    // methods of the file.
    AddMethod(*imported, 99, QStringLiteral("Old"));
    imported->ImportMethods(file);
    ASSERT_EQ(imported->Count(), 2);
    EXPECT_EQ(imported->Method(0)->Name(), QStringLiteral("Sieve"));
    EXPECT_EQ(imported->Method(0)->Comment(), QStringLiteral("Höhe ±"));
    EXPECT_EQ(imported->Method(1)->Ident(), 12);

    // A header row alone gives no methods.
    TExcelAdapter header;
    // SetCellText counts rows and columns from 0, so this fills the header row and leaves no data
    // row. The import succeeds and empties the list.
    header.SetCellText(0, 0, GetText(7457));
    header.SaveToFile(Path(QStringLiteral("header.xlsx")));
    imported->ImportMethods(Path(QStringLiteral("header.xlsx")));
    EXPECT_EQ(imported->Count(), 0);
}

TEST_F(MesValueExtensionsTest, AFailedImportLeavesTheMethods) {
    auto methods = CreateRoot<TQClass_MesValueMethods>();
    AddMethod(*methods, 3, QStringLiteral("Sieve"));
    // Each case breaks one cell of an otherwise good row: a number that is not numeric gives 8777,
    // an empty name 8776.
    const struct {
        const char* Name;
        const char* Number;
        quint16 Error;
    } cases[] = {{"Proctor", "twelve", 8777}, {"", "12", 8776}};
    for (const auto& c : cases) {
        TExcelAdapter sheet;
        sheet.SetCellText(0, 0, GetText(7457));
        sheet.SetCellText(1, 0, QString::fromLatin1(c.Name));
        sheet.SetCellText(1, 1, QString::fromLatin1(c.Number));
        sheet.SaveToFile(Path(QStringLiteral("bad.xlsx")));
        try {
            methods->ImportMethods(Path(QStringLiteral("bad.xlsx")));
            FAIL() << "the row must be refused";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.QDError(), c.Error);
        }
        // Checked after every refusal: the rows have to be accepted before the existing methods
        // are given up.
        ASSERT_EQ(methods->Count(), 1);
        EXPECT_EQ(methods->Method(0)->Name(), QStringLiteral("Sieve"));
    }
    // Older binary workbooks are not read.
    QFile old(Path(QStringLiteral("old.xls")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Four bytes with no workbook behind them are enough, as the refusal is all that is tested.
    old.write("\xD0\xCF\x11\xE0");
    old.close();
    EXPECT_THROW(methods->ImportMethods(old.fileName()), EExcelAdapterError);
    EXPECT_EQ(methods->Count(), 1);
}

// The catalogue's file name is found without regard to case, and saving writes that same file.
TEST_F(MesValueExtensionsTest, TheCatalogueIsFoundAndSavedWhateverTheCaseOfItsFileName) {
    const QString folder = Dir.path() + QLatin1Char('/');
    {
        auto catalogue = CreateRoot<TQClass_MesValueExtensions>();
        AddMethod(*catalogue->Methods(), 3, QStringLiteral("Sieve"));
        catalogue->SaveStandard(folder);
    }
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("MESVALEXT.SYS"), folder + QStringLiteral("mesvalext.sys")));
    auto catalogue = CreateRoot<TQClass_MesValueExtensions>();
    catalogue->Initialize(folder);
    EXPECT_EQ(catalogue->Methods()->Count(), 1);
    catalogue->SaveStandard(folder);
    // Exactly one file may remain. On a file system that distinguishes case, saving under the
    // upper-case name would leave a second one beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("mesvalext.sys")});
}

// The catalogue holds the numbers 12 and 4, the older file 12 and 7. The occupied 12 is skipped, 7
// is taken over, and the older file disappears, so a second Initialize finds nothing to repeat.
TEST_F(MesValueExtensionsTest, TheCatalogueTakesOverTheOlderMethodsFileOnce) {
    const QString folder = Dir.path() + QLatin1Char('/');
    {
        auto catalogue = CreateRoot<TQClass_MesValueExtensions>();
        AddMethod(*catalogue->Methods(), 12, QStringLiteral("Zeta"));
        AddMethod(*catalogue->Methods(), 4, QStringLiteral("Alpha"));
        catalogue->Matrixes()->AddClassToCollection<TQClass_MesValueMatrix>()->SetName(QStringLiteral("Soil"));
        catalogue->SaveStandard(folder);
    }
    const QByteArray older = OlderBytes().Obj(
        2129, OlderBytes()
                  .RootHeader("Quarvo20-Methoden", 1, 0)
                  .Coll({OlderBytes().Obj(
                      2128, OlderBytes().Short("DT01", 7).Coll(
                                {OlderBytes().Obj(2127, OlderBytes().I32(12).Ansi("Taken").Ansi("").Ansi("").Ansi("").Ansi("")),
                                 OlderBytes().Obj(2127, OlderBytes()
                                                            .I32(7)
                                                            .Ansi("Sieve")
                                                            .Ansi("c")
                                                            .Ansi("DIN 18123")
                                                            .Ansi("EN")
                                                            .Ansi("ISO 17892"))}))}));
    QFile file(folder + QStringLiteral("METHODEN.SYS"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(older);
    file.close();

    auto catalogue = CreateRoot<TQClass_MesValueExtensions>();
    catalogue->Initialize(folder);
    QStringList names;
    for (int i = 0; i < catalogue->Methods()->Count(); ++i) names << catalogue->Methods()->Method(i)->Name();
    // Alpha and Zeta come sorted from the saved catalogue although Zeta was added first; Sieve is
    // appended behind them and moves into its sorted place on the next load. "Taken" is absent
    // because Zeta keeps number 12.
    EXPECT_EQ(names, QStringList({QStringLiteral("Alpha"), QStringLiteral("Zeta"), QStringLiteral("Sieve")}));
    EXPECT_EQ(catalogue->Methods()->FindMethod(7)->DIN(), QStringLiteral("DIN 18123"));
    // The takeover concerns the methods; the matrix saved before must survive it.
    EXPECT_EQ(catalogue->Matrixes()->Count(), 1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("METHODEN.SYS")));

    // Saved with the taken-over methods, and read back sorted by name.
    auto reloaded = CreateRoot<TQClass_MesValueExtensions>();
    reloaded->Initialize(folder);
    names.clear();
    for (int i = 0; i < reloaded->Methods()->Count(); ++i) names << reloaded->Methods()->Method(i)->Name();
    EXPECT_EQ(names, QStringList({QStringLiteral("Alpha"), QStringLiteral("Sieve"), QStringLiteral("Zeta")}));

    // The static lookup takes no catalogue and works on this global, so ownership passes from the
    // smart pointer to it. The number arrives as text: "7" finds Sieve, while "x" and "0" give an
    // empty name.
    QuarvoMesValueExtensions = reloaded.release();
    EXPECT_EQ(TQClass_MesValueExtensions::GetMethodNameByID(QStringLiteral("7")), QStringLiteral("Sieve"));
    EXPECT_EQ(TQClass_MesValueExtensions::GetMethodNameByID(QStringLiteral("x")), QString());
    EXPECT_EQ(TQClass_MesValueExtensions::GetMethodNameByID(QStringLiteral("0")), QString());
}

} // namespace
