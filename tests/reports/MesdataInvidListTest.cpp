// The measurement-data list on each of the four systems: loading by project groups with the command log counted,
// additive loading, cancelling, unloading and database errors; the summary tables over the fixture; the statistic
// and unit macros of texts, plain and rich.
#include "MesDataFixture.h"

#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "runtime/io/QuarvoRTF.h"
#include "tables/TQClass_TableStructure.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the list against the shared fixture and judges it in two ways: by the records Loaded
// finds for an id and a data type, and by the number of register reads in the command log. The
// count is taken before a step and only the difference is compared, so reads made earlier do not
// matter. Summary tables and legend texts are asked for after the records they need were loaded,
// while the statistic macros start from an unloaded list and make it read by itself. Text macros
// are rewritten in place in the string handed over, so the tests compare that same string
// afterwards.
class MesdataInvidListTest : public MesDataFixture {};

TEST_P(MesdataInvidListTest, LoadsEachProjectInOneRequestAndNothingTwice) {
    const QString secondA = QStringLiteral("P000010008BRG000");
    const qsizetype before = RegisterReads();
    Load({LocInvid, OtherInvid, secondA}, {QStringLiteral("LOC")});
    // Three ids make two requests because LocInvid and secondA belong to one project. secondA
    // stands last in the list, behind the id of the other project, and still has to join the first
    // request.
    EXPECT_EQ(RegisterReads() - before, 2);
    ASSERT_NE(Loaded(LocInvid, "LOC"), nullptr);
    EXPECT_EQ(Loaded(LocInvid, "LOC")->RecordCount(), 2);
    EXPECT_EQ(Loaded(OtherInvid, "LOC")->RecordCount(), 1);
    // the moved records are the entries' own: they find their table and read by field name
    EXPECT_EQ(Loaded(LocInvid, "LOC")->GetRecord(1)->ParentTable(), Loaded(LocInvid, "LOC"));
    EXPECT_EQ(Loaded(LocInvid, "LOC")->GetRecord(1)->GetValue(QStringLiteral("SMPNAME")), QStringLiteral("L2"));
    // an id without records is loaded all the same, with an empty table
    ASSERT_NE(Loaded(secondA, "LOC"), nullptr);
    // Loaded gives null for something that was not loaded and an empty table for something loaded
    // without records. The list needs this difference to know that it must not ask again.
    EXPECT_EQ(Loaded(secondA, "LOC")->RecordCount(), 0);
    // project A's two ids went in the first request
    const QStringList reads = RegisterReadLines().mid(before);
    ASSERT_EQ(reads.size(), 2);
    // The parameter name tells the requests apart: :W2 occurs where at least two ids are bound and
    // is missing where there is one. Other parameter names in the request would break both checks.
    EXPECT_TRUE(reads[0].contains(QLatin1String("INVID = :W2")));
    EXPECT_FALSE(reads[1].contains(QLatin1String("INVID = :W2")));

    // The repeated load includes secondA, whose table is empty, so a check for already loaded data
    // that looked at the record count would read it again and fail here.
    Load({LocInvid, OtherInvid, secondA}, {QStringLiteral("LOC")});
    EXPECT_EQ(RegisterReads() - before, 2);
    // A count of 4 here would mean that the second load had appended the same records again.
    EXPECT_EQ(Loaded(LocInvid, "LOC")->RecordCount(), 2);

    // a data type without records and an id in other letters are new requests and entries of their own
    Load({LocInvid}, {QStringLiteral("EMP")});
    ASSERT_NE(Loaded(LocInvid, "EMP"), nullptr);
    EXPECT_EQ(Loaded(LocInvid, "EMP")->RecordCount(), 0);
    Load({LocInvid.toLower()}, {QStringLiteral("LOC")});
    // The entries are LocInvid, OtherInvid, secondA and the lower-case id. The EMP load added
    // none, since its table belongs to the entry of LocInvid.
    EXPECT_EQ(List->Invids.size(), 4u);
    EXPECT_NE(List->GetInvidMesdataData(LocInvid.toLower()), List->GetInvidMesdataData(LocInvid));
}

TEST_P(MesdataInvidListTest, LoadsNothingForNothingToLoad) {
    // Taken ahead of the loop, so the single read expected at the end of the test also proves that
    // none of the four cases sent a request.
    const qsizetype before = RegisterReads();
    struct Case {
        const char* Name;
        QString Database;
        QStringList Invids;
        QStringList Types;
        bool Cancelled;
    };
    for (const Case& c : {Case{"cancelled", "MYDB", {LocInvid}, {"LOC"}, true},
                          Case{"database not open", "OTHERDB", {LocInvid}, {"LOC"}, false},
                          Case{"no ids", "MYDB", {}, {"LOC"}, false},
                          Case{"no data types", "MYDB", {LocInvid}, {}, false}}) {
        SCOPED_TRACE(c.Name);
        // The flag belongs to the fixture and outlives the pass, so it is set back after the call;
        // otherwise the later cases would pass merely because they were cancelled too.
        ProgressCancelled = c.Cancelled;
        TStringList ids, types;
        for (const QString& id : c.Invids) ids.Add(id);
        for (const QString& type : c.Types) types.Add(type);
        List->LoadDataGraphic(c.Database, ids, types, {}, QString());
        ProgressCancelled = false;
        EXPECT_TRUE(List->Invids.empty());
    }
    // an unknown descriptor is skipped, the known one loads
    Load({LocInvid}, {QStringLiteral("XXX"), QStringLiteral("CHM")});
    EXPECT_EQ(RegisterReads() - before, 1);
    EXPECT_EQ(Loaded(LocInvid, "CHM")->RecordCount(), 1);
}

TEST_P(MesdataInvidListTest, UnloadFreesEverythingAndTheNextLoadReadsAgain) {
    Load({LocInvid}, {QStringLiteral("LOC")});
    // Counted after the first load, so the difference below holds the reload alone.
    const qsizetype before = RegisterReads();
    List->UnloadData();
    EXPECT_TRUE(List->Invids.empty());
    Load({LocInvid}, {QStringLiteral("LOC")});
    EXPECT_EQ(RegisterReads() - before, 1);
    EXPECT_EQ(Loaded(LocInvid, "LOC")->RecordCount(), 2);
}

TEST_P(MesdataInvidListTest, ADatabaseErrorKeepsWhatWasLoadedAndLoadsAgainLater) {
    Db->QDO_ExecDirect(QStringLiteral("DROP TABLE ") + Physical(QStringLiteral("CHMTAB01")));
    // LOC stands before CHM in the list of types, so its records are already in place when the
    // dropped table raises the error.
    EXPECT_THROW(Load({LocInvid}, {QStringLiteral("LOC"), QStringLiteral("CHM")}), EQuarvoError);
    ASSERT_NE(Loaded(LocInvid, "LOC"), nullptr);
    EXPECT_EQ(Loaded(LocInvid, "LOC")->RecordCount(), 2);
    // The failed type leaves no table at all, not an empty one. An empty one would count as loaded
    // and the next call would not try again.
    EXPECT_EQ(Loaded(LocInvid, "CHM"), nullptr);
    const qsizetype before = RegisterReads();
    EXPECT_THROW(Load({LocInvid}, {QStringLiteral("CHM")}), EQuarvoError);
    // The call throws and the count still rises by one: the failing request is in the log, which
    // shows a new attempt and not a remembered error.
    EXPECT_EQ(RegisterReads() - before, 1);
}

TEST_P(MesdataInvidListTest, AParameterNamedOffsetIsStoredAndLoaded) {
    // OFFSET is a reserved word on some systems: the fixture's value table of OFS has the column all the same
    Load({Sample(2)}, {QStringLiteral("OFS")});
    const TQClass_Table* loaded = Loaded(Sample(2), "OFS");
    ASSERT_NE(loaded, nullptr);
    const int offset = loaded->FindFieldIndex(QStringLiteral("OFFSET"));
    ASSERT_GE(offset, 0);
    // Each value goes through a double before it becomes text, so "10.00" and "10" compare equal.
    // Sorting then removes any dependence on the order of the rows; it sorts as text, which is
    // enough for 10 and 30.
    QStringList offsets;
    for (int r = 0; r < loaded->RecordCount(); ++r)
        offsets << QString::number(loaded->GetRecord(r)->GetValue(offset).toDouble());
    offsets.sort();
    EXPECT_EQ(offsets, QStringList({"10", "30"}));
}

// ---- summary tables

struct SummaryCase {
    const char* Name;
    // The cases pair 1 with LocInvid and 9 with the samples. The value is narrowed to quint8 at
    // the call, so it has to stay within 0 to 255.
    int INVIDType;
    QStringList Invids;
    QStringList Types;
    QString Selection;
    TSVO_InterpretationTypes Options;
    // the fields shown per row, joined by "|"
    QStringList Fields;
    // One text per expected row, in order. Empty parts are empty fields: "|||7.00|" is five fields
    // with only the fourth filled.
    QStringList Rows;
};

TEST_P(MesdataInvidListTest, SummaryTablesJoinTheLoadedRecords) {
    using enum TSVO_InterpretationType;
    const QStringList joined = {"LOC:SMPNAME", "LOC:READING", "CHM:READING", "GAS:READING", "___:%BEG+OFF"};
    const QStringList withState = {"LOC:SMPNAME", "STA:SMPNAME"};
    // In the offset case O2 at 2.10 comes before O1 at 2.30 and both lie between S2A at 1.50 and
    // S2B at 3.00, so the order follows the depth and not the name or the data type. The empty SMP
    // name in the O rows shows that no part was joined to them.
    const SummaryCase cases[] = {
        {"two data types of one date join, a third leads its own row",
         1,
         {LocInvid},
         {"LOC", "CHM", "GAS"},
         QString(),
         {},
         joined,
         {"L1|1.00|10.00||", "L2|2.00|||", "|||7.00|"}},
        {"a state serves every later row with its last record on or before the date",
         1,
         {LocInvid},
         {"LOC", "STA"},
         QString(),
         {},
         withState,
         {"L1|T1", "L2|T2"}},
        {"a selection with a syntax error keeps the rows",
         1,
         {LocInvid},
         {"LOC"},
         QStringLiteral("(("),
         {},
         {"LOC:SMPNAME"},
         {"L1", "L2"}},
        {"rows of offsets sort by their depth, and parts without offsets join none of them",
         9,
         {Sample(2)},
         {"SMP", "OFS"},
         QString(),
         {},
         {"SMP:SMPNAME", "OFS:SMPNAME", "___:%BEG+OFF"},
         {"S2A||1.50", "|O2|2.10", "|O1|2.30", "S2B||3.00"}},
        {"the complex data type gives one row per path",
         9,
         {Sample(1)},
         {"CPX", "CPS"},
         QString(),
         {},
         {"CPX:SMPNAME", "CPS:SMPNAME"},
         {"R50|D51", "R50|D52"}},
        {"a sample without records gives its object row only when asked",
         9,
         {Sample(3)},
         {"SMP"},
         QString(),
         {tsvo_AddEmptyMesDS},
         {"SMP:SMPNAME", "INVID"},
         {"|" + Sample(3)}},
    };
    // One load serves all cases and holds more ids and types than any single case asks for, so a
    // summary that took in records beyond its own ids and types would show up as extra rows.
    Load({LocInvid, Sample(1), Sample(2), Sample(3)}, {"LOC", "CHM", "GAS", "STA", "SMP", "OFS", "CPX"});
    // CPS is loaded in a call of its own, with the option for complex sub data types and only for
    // Sample(1), the id of the case that lists CPX and CPS together.
    List->LoadDataGraphic(QStringLiteral("MYDB"), List_({Sample(1)}), List_({QStringLiteral("CPS")}),
                          {TInvIDList_LoadOption::ivllo_LoadComplexSubDatTypes}, QString());
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList ids, types;
        for (const QString& id : c.Invids) ids.Add(id);
        for (const QString& type : c.Types) types.Add(type);
        // A new table for each case, so that fields of an earlier summary cannot satisfy the
        // search by name below.
        auto result = CreateRoot<TQClass_Table>();
        List->MakeSummaryTable(Object.get(), quint8(c.INVIDType), ids, types, nullptr, c.Selection, c.Options,
                               *result);
        QStringList rows;
        for (int r = 0; r < result->RecordCount(); ++r) {
            QStringList values;
            for (const QString& field : c.Fields) {
                const int index = result->FindFieldIndex(field);
                EXPECT_GE(index, 0) << field.toStdString();
                QString value = result->GetRecord(r)->GetValue(index);
                bool number = false;
                const double d = value.toDouble(&number);
                // Only readings and the computed depth are brought to two decimals, so "10" and
                // "10.0" both become "10.00". An empty text does not convert, number stays false
                // and the field remains empty.
                if (number && (field.endsWith(QLatin1String("READING")) || field.startsWith(QLatin1String("___"))))
                    value = QString::number(d, 'f', 2);
                values << value;
            }
            rows << values.join(QLatin1Char('|'));
        }
        // Comparing the whole list checks the number of rows and their order together with the
        // values.
        EXPECT_EQ(rows, c.Rows);
    }
}

TEST_P(MesdataInvidListTest, SummaryTablesWithoutFieldsForWhatTheyCannotBuild) {
    Load({LocInvid}, {"LOC"});
    auto result = CreateRoot<TQClass_Table>();
    // The first pair has a loaded id and fails on type 2 alone; the second has the working type 1
    // and fails on the empty id list alone.
    for (const auto& [type, ids] : {std::pair{2, List_({LocInvid})}, std::pair{1, TStringList()}}) {
        List->MakeSummaryTable(Object.get(), quint8(type), ids, List_({QStringLiteral("LOC")}), nullptr, QString(), {},
                               *result);
        EXPECT_EQ(result->TableStructure()->GetFieldDefs()->Count(), 0);
        EXPECT_EQ(result->RecordCount(), 0);
    }
}

TEST_P(MesdataInvidListTest, LegendMacrosTakeTheAxisFieldAndTheFirstRow) {
    Load({LocInvid}, {"LOC"});
    const TStringList types = List_({QStringLiteral("LOC")});
    // an empty table is filled with the summary table first
    auto legend = CreateRoot<TQClass_LegendMacros>();
    legend->AddClassToCollection<TQClass_LegendMacro>()->SetMacro(QStringLiteral("first $SHORTNAME$"));
    auto table = CreateRoot<TQClass_Table>();
    List->FillLegendMacros(Object.get(), QString(), nullptr, 1, LocInvid, &types, nullptr, QString(), QString(),
                           legend.get(), nullptr, *table);
    // The two rows are L1 and L2 of LocInvid, written into the caller's table, which the next call
    // then uses as it is.
    EXPECT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(legend->GetMasterLegendText(), QStringLiteral("first B7"));
    // the axis field's names and unit
    legend->LegendMacro(0)->SetMacro(QStringLiteral("$%mesparamshort$ [$%XAXISPARAMUNIT$] of $SHORTNAME$"));
    List->FillLegendMacros(Object.get(), QString(), nullptr, 1, LocInvid, &types, nullptr,
                           QStringLiteral("$LOC:READING$"), QString(), legend.get(), nullptr, *table);
    // The macro in small letters is resolved like the one in capitals. The reading has no unit
    // here, so its macro is replaced by nothing and the brackets stay.
    EXPECT_EQ(legend->GetMasterLegendText(), QStringLiteral("READING [] of B7"));
    // an axis field whose name starts with "%" is named by its whole name
    auto summary = CreateRoot<TQClass_Table>();
    summary->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("%MESVALUE"), QStringLiteral("C"), 10, 0,
                                                        QStringLiteral("Value"));
    summary->AppendRecord()->SetValue(0, QStringLiteral("3"));
    legend->LegendMacro(0)->SetMacro(QStringLiteral("$%YAXISPARAMLONG$ $%MESVALUE$"));
    // The table already has a row, so it is not filled from the list: "Value" comes from the
    // field's description and "3" from its first record. The field is now passed as the Y axis,
    // matching the macro.
    List->FillLegendMacros(Object.get(), QString(), nullptr, 1, LocInvid, &types, nullptr, QString(),
                           QStringLiteral("$%MESVALUE$"), legend.get(), nullptr, *summary);
    EXPECT_EQ(legend->GetMasterLegendText(), QStringLiteral("Value 3"));
    // without an object nothing is set
    legend->ResetLegendTexts();
    List->FillLegendMacros(nullptr, QString(), nullptr, 1, LocInvid, &types, nullptr, QString(), QString(),
                           legend.get(), nullptr, *table);
    EXPECT_EQ(legend->GetMasterLegendText(), QString());
}

// ---- macros

TEST_P(MesdataInvidListTest, StatisticMacrosLoadOnceAndUnknownMacrosStay) {
    struct Case {
        const char* Name;
        QString Text;
        QString Expected;
    };
    // What cannot be resolved stays in the text with its dollars, whereas a known macro with an
    // empty value disappears together with its bracketed prefix and suffix. In the $FOO$ case the
    // search has to go on behind the closing dollar; taken as an opening one, it would swallow the
    // start of the known macro.
    const Case cases[] = {
        {"a single dollar", "costs $5", "costs $5"},
        {"the mean of the second sample", "NO3 $SMP(2).SMP:READING@MEAN$ mg", "NO3 5.00 mg"},
        {"a second macro on it", "$[max ]SMP(2).SMP:READING@MAX[!]$", "max 6.00!"},
        {"an empty value takes its prefix and suffix along", "a$[(]SMP(1).SMP:READING@MEAN[)]$b", "ab"},
        {"an unknown macro before a known one", "$FOO$ $SMP(2).SMP:READING@MIN$", "$FOO$ 4.00"},
        {"an unknown statistic", "$SMP(2).SMP:READING@MEDIAN$", "$SMP(2).SMP:READING@MEDIAN$"},
        {"an unknown parameter", "$SMP(2).SMP:NOPE@MEAN$", "$SMP(2).SMP:NOPE@MEAN$"},
        {"a source without position", "$SMP.SMP:READING@MEAN$", "$SMP.SMP:READING@MEAN$"},
    };
    const qsizetype before = RegisterReads();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QString text = c.Text;
        List->MakeGrfText(Object.get(), nullptr, QStringLiteral("MYDB"), QString(), false, 2, text);
        EXPECT_EQ(text, c.Expected);
    }
    // sample 2 and sample 1 were read once each
    EXPECT_EQ(RegisterReads() - before, 2);
}

TEST_P(MesdataInvidListTest, MacrosOverATableAndUnits) {
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("A:X"), QStringLiteral("N"), 10, 1);
    // a field whose name starts with "%", named by the whole name
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("%MESVALUE"), QStringLiteral("N"), 10, 1);
    for (const char* value : {"1", "2", "6"}) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QLatin1String(value));
        record->SetValue(1, QLatin1String(value));
    }
    QString text = QStringLiteral("$A:X@SUM$ $A:Y@SUM$ $SMP.SMP:READING~US$ $%MESVALUE@MAX$");
    List->MakeGrfText(Object.get(), table.get(), QStringLiteral("MYDB"), QString(), false, 2, text);
    // The sum is 1 + 2 + 6 = 9 and the largest value 6, both with the one decimal of their field
    // definitions. The unknown field and the unit macro with a source in front stay as written.
    EXPECT_EQ(text, QStringLiteral("9.0 $A:Y@SUM$ $SMP.SMP:READING~US$ 6.0"));

    Smp->MeasurementParameterGroups()->Group(0)->ParamDefs()->FindFieldDef(QStringLiteral("READING"))->SetField_Unit(
        QStringLiteral("mg/l"));
    List->InitalizeMeasurementDescription(*Database->MeasurementDescription(), QString());
    // An unknown unit kind of a known parameter gives an empty text, but an unknown parameter
    // leaves the whole macro standing.
    text = QStringLiteral("[$SMP:READING~US$] [$SMP:READING~XX$] [$SMP:NOPE~US$]");
    List->MakeGrfText(Object.get(), nullptr, QStringLiteral("MYDB"), QString(), false, 2, text);
    EXPECT_EQ(text, QStringLiteral("[mg/l] [] [$SMP:NOPE~US$]"));
}

TEST_P(MesdataInvidListTest, ABoldMacroBecomesABoldResult) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Mean "), plain);
    cursor.insertText(QStringLiteral("$SMP(2).SMP:READING@MEAN$"), bold);
    cursor.insertText(QStringLiteral(" end"), plain);
    QString rtf = WriteRTF(document);
    List->MakeGrfText(Object.get(), nullptr, QStringLiteral("MYDB"), QString(), true, 2, rtf);

    QTextDocument back;
    ReadRTF(rtf, back);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Mean 5.00 end"));
    QStringList runs;
    // Walks the runs of the first block, which holds the whole text, and marks bold ones with a
    // star. Qt joins neighbouring text of equal format into one fragment, so a result that lost
    // its bold would come back as the single run "Mean 5.00 end".
    for (QTextBlock::iterator it = back.begin().begin(); !it.atEnd(); ++it)
        runs << it.fragment().text() + (it.fragment().charFormat().fontWeight() == QFont::Bold ? "*" : "");
    EXPECT_EQ(runs, QStringList({"Mean ", "5.00*", " end"}));
}

QUARVO_INSTANTIATE_DATABASES(MesdataInvidListTest);

} // namespace
