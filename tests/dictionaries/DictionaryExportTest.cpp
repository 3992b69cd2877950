// The export of a code dictionary into database tables, read back with the sqlite3 shell outside the program.
#include "dictionaries/DictionaryTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/TQClass_DictionaryExport.h"
#include "dictionaries/ui/TMeth_DictionaryCommands.h"
#include "runtime/ui/TQAction.h"
#include "support/QuarvoTest.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Tests export into a fresh temporary folder and then read the result through a separate process,
// so they check what really reached the file.
class DictionaryExportTest : public QuarvoTest {
protected:
    // The sqlite3 shell's answer, one line per row, columns separated by "|".
    QStringList Shell(const QString& ASelect) const {
        QProcess Process;
        // The statement is passed as one argument of its own, so its blanks and quotes need no
        // escaping.
        Process.start(QStringLiteral("sqlite3"), {File, ASelect});
        // A missing or hanging sqlite3 returns a row of its own, so it cannot be mistaken for an
        // empty result.
        if (!Process.waitForFinished(10000)) return {QStringLiteral("<no answer>")};
        // Skipping empty parts removes the piece after the last line break. It also drops a row
        // whose only column is empty, so select a second column where that matters.
        return QString::fromUtf8(Process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The names come in table order, which the tests compare too. A table that does not exist
    // gives an empty list.
    QStringList Columns(const QString& ATable) const {
        QStringList Names;
        for (const QString& Line : Shell(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(ATable)))
            Names << Line;
        return Names;
    }

    // Folder must stay declared before File: members are initialised in this order, and File takes
    // its path from Folder.
    QTemporaryDir Folder;
    QString File = Folder.filePath(QStringLiteral("dictionaries.sqlite"));
};

// "SOIL" of standard 1: "A" with intensity 20, options, grammar and graphic; "B" of another group with a definition
// of standard 5 as well; a parameter whose norm ends with a blank.
std::unique_ptr<TQClass_Dictionary> MakeSoilDictionary() {
    auto Dictionary = MakeDictionary({{"A", "Sand"}, {"B", "Gravel"}}, 1);
    Dictionary->Description()->SetDescriptor(QStringLiteral("SOIL"));
    TQClass_DictionaryCode& A = *Dictionary->Codes()->Code(0);
    A.SetSyntaxOptionMeasurementPoint(true);
    A.SetTranslateOptionTopDepthOnly(true);
    // The highest bit is set on purpose: the column is signed, so 0x80000001 is read back as
    // -2147483647.
    A.SetCodeGroupOptions(0x80000001u);
    TQClass_DictionaryCodeDef& Def = *A.CodeDefs()->DefaultCodeDef();
    Def.SetNorm(QStringLiteral("S"));
    Def.Sign()->SetIntensity(20);
    Def.Sign()->SetSign1(12);
    Def.Sign()->SetSign2(3);
    Def.Sign()->SetSignColor(0xFF0000);
    Def.Sign()->SetBarWide(60);
    Def.Sign()->SetPercentFormula(QStringLiteral("a%"));
    Def.Graphic()->SetGraphicType(4);
    Def.Graphic()->SetDrawOrder(2);
    Def.Graphic()->SetTextAlign(5);
    Def.Graphic()->SetLineStyle(3);
    Def.Graphic()->SetSymbolNumber(27);
    Def.Grammar()->SetUseGrammar(true);
    Def.Grammar()->SetGrammarType(TCWB_GrammatikType::gcgrat_frau);
    TQClass_DictionaryCode& B = *Dictionary->Codes()->Code(1);
    // Asking for standard 5 creates its definition, and this alone gives the export its second
    // block of columns.
    B.CodeDefs()->LanguageCodeDefNeeded(5)->SetNorm(QStringLiteral("G"));
    auto* Param = Dictionary->Params()->AddClassToCollection<TQClass_DictionaryParam>();
    Param->SetParamName(QStringLiteral("$PRE"));
    Param->ParamDefs()->LanguageParamDefNeeded(1)->SetNorm(QStringLiteral("mit "));
    Dictionary->REFRESH_CodesRuntimes();
    return Dictionary;
}

TEST(DictionaryExportWords, OptionWordsFollowThePackedLayout) {
    auto Dictionary = MakeSoilDictionary();
    TQClass_DictionaryCode& A = *Dictionary->Codes()->Code(0);
    const TQClass_DictionaryCodeDef& Def = *A.CodeDefs()->DefaultCodeDef();
    // layout A: intensity 20 is no intensity (0), flags 8 and 11, grammar type 2 at 16, use grammar at 20
    const qint32 LayoutA = 0x00120900;
    EXPECT_EQ(TQClass_DictionaryExport::SignOption1(A, Def, true), LayoutA);
    // Without the code flags 0x900 drops out, and only the grammar part 0x00120000 remains.
    EXPECT_EQ(TQClass_DictionaryExport::SignOption1(A, Def, false), 0x00120000) << "no code flags for other standards";
    A.SetSymbolLogGroup(5);
    // layout B: the same bytes reversed, the lowest one the group + 15
    EXPECT_EQ(TQClass_DictionaryExport::SignOption1(A, Def, true), 0x00091214);
    EXPECT_EQ(TQClass_DictionaryExport::SignOption1(A, Def, false), 0x00120000) << "layout B is the own standard's";
    Def.Sign()->SetIntensity(7);
    // In layout B the intensity moves to the highest byte. The cast to unsigned keeps the shift
    // free of sign bits.
    EXPECT_EQ(quint32(TQClass_DictionaryExport::SignOption1(A, Def, true)) >> 24, 7u);
    // graphic 4, order 2 at 8, align 5 at 11, line 3 at 16, symbol 27 at 24
    EXPECT_EQ(TQClass_DictionaryExport::SignOption2(Def), (27 << 24) | (3 << 16) | (5 << 11) | (2 << 8) | 4);
    Def.Graphic()->SetDrawOrder(8);
    Def.Graphic()->SetTextAlign(9);
    Def.Graphic()->SetSymbolNumber(0x1FF);
    // The symbol number is cut to its low byte, 0x1FF to 0xFF, which makes the word negative.
    // Order and align are not cut but dropped: masking 9 to three bits would leave 1, not 0.
    EXPECT_EQ(TQClass_DictionaryExport::SignOption2(Def), qint32(0xFF030004u)) << "order and align above 7 give 0";
}

TEST_F(DictionaryExportTest, BothTablesAreWrittenAndAReExportReplacesTheirRows) {
    auto Dictionary = MakeSoilDictionary();
    ASSERT_FALSE(QFileInfo::exists(File));
    ExportDictionaryToFile(*Dictionary, File);
    // The second run must replace the rows of the first. If it appended, the row lists below would
    // show each code twice.
    ExportDictionaryToFile(*Dictionary, File);

    // The key column is followed by nine columns for each standard, with standard 1 before
    // standard 5, so 19 in all.
    QStringList Expected = {QStringLiteral("SIGNCODE")};
    for (const char* Standard : {"1", "5"})
        for (const char* Ending : {"_OPT1", "_OPT2", "_OPT3", "_REPL", "_SNO", "_FCOL", "_BCOL", "_PROZ", "_FORMEL"})
            Expected << QStringLiteral("L") + QLatin1String(Standard) + QLatin1String(Ending);
    EXPECT_EQ(Columns(QStringLiteral("SOIL_SIGN")), Expected);
    EXPECT_EQ(Columns(QStringLiteral("SOIL")).mid(0, 5),
              QStringList({"CODE_INP", "CODE_DB", "CODE_OPT", "CODE_L1", "CODE_L5"}));
    EXPECT_EQ(Shell(QStringLiteral("SELECT CODE_INP, CODE_L1 FROM SOIL ORDER BY CODE_INP")),
              QStringList({"$PRE|", "A|Sand", "B|Gravel"}));
    // For "A", 1181952 is the option word 0x00120900, 196620 is sign 12 plus sign 3 shifted by 16,
    // and 16711680 is 0xFF0000. "B" shows the defaults, among them a bar width of 100. The
    // parameter fills only the norm, where an apostrophe follows the trailing blank.
    EXPECT_EQ(
        Shell(QStringLiteral("SELECT SIGNCODE, L1_OPT1, L1_OPT3, L1_REPL, L1_SNO, L1_FCOL, L1_PROZ, L1_FORMEL, "
                             "L5_REPL IS NULL FROM SOIL_SIGN ORDER BY SIGNCODE")),
        QStringList({"$PRE|||mit '|||||1", "A|1181952|-2147483647|S|196620|16711680|60|a%|1", "B|0|0||0|0|100||0"}));
    EXPECT_EQ(Shell(QStringLiteral("SELECT L5_REPL FROM SOIL_SIGN WHERE SIGNCODE = 'B'")), QStringList({"G"}));
}

TEST_F(DictionaryExportTest, AnOlderTableGainsTheColumnsItLacks) {
    auto Dictionary = MakeDictionary({{"A", "Sand"}}, 1);
    Dictionary->Description()->SetDescriptor(QStringLiteral("SOIL"));
    ExportDictionaryToFile(*Dictionary, File);
    EXPECT_EQ(Columns(QStringLiteral("SOIL_SIGN")).size(), 10) << "one standard, one block";
    auto Later = MakeSoilDictionary();
    ExportDictionaryToFile(*Later, File);
    // The second standard adds nine columns to the existing ten.
    EXPECT_EQ(Columns(QStringLiteral("SOIL_SIGN")).size(), 19);
    // The three rows are "A", "B" and "$PRE". The "A" of the first export was replaced, otherwise
    // there would be four.
    EXPECT_EQ(Shell(QStringLiteral("SELECT count(*) FROM SOIL_SIGN")), QStringList({"3"}));
}

TEST_F(DictionaryExportTest, RefusalsWriteNothing) {
    auto Dictionary = MakeSoilDictionary();
    Dictionary->Description()->SetDescriptor(QStringLiteral("SO%IL"));
    EXPECT_THROW(ExportDictionaryToFile(*Dictionary, File), Exception);
    // The descriptor becomes part of the table names and is refused before the file is created.
    EXPECT_FALSE(QFileInfo::exists(File));

    Dictionary->Description()->SetDescriptor(QStringLiteral("SOIL"));
    // The mixed spelling shows that the ending is checked without regard to case. The third name
    // is refused for its semicolon, not for its ending.
    for (const char* Name : {"soil.mdb", "soil.ACCDB", "a;DriverID=PG"}) {
        const QString Target = Folder.filePath(QLatin1String(Name));
        // EXPECT_THROW would not give access to the message, so the exception is caught here, and
        // ADD_FAILURE reports a call that returns normally.
        try {
            ExportDictionaryToFile(*Dictionary, Target);
            ADD_FAILURE() << Name << " was accepted";
        } catch (const EQuarvoError& E) {
            const QString Expected = QString::fromLatin1(Name).contains(QLatin1Char(';'))
                                         ? GetTextFmt(1686, {Target})
                                         : GetTextFmt(2060, {QStringLiteral("MSAcc")});
            EXPECT_TRUE(QString::fromUtf8(E.what()).contains(Expected)) << E.what();
        }
        EXPECT_FALSE(QFileInfo::exists(Target)) << Name;
    }
}

TEST_F(DictionaryExportTest, ACancelledRunKeepsTheSignTableUntouched) {
    auto Dictionary = MakeSoilDictionary();
    ProgressCancelled = true;
    // A cancelled run returns without an exception. It stops after SOIL was created and before
    // SOIL_SIGN, so the file exists with just one table.
    ExportDictionaryToFile(*Dictionary, File);
    // The flag is not a member of this class, so it is set back as soon as the export returns.
    ProgressCancelled = false;
    EXPECT_EQ(Shell(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")), QStringList({"SOIL"}));
}

} // namespace
