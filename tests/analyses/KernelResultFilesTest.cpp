// The kernel's result files read back without a database: the summary's messages and counts, which per-result
// files are taken and what becomes of them, the data sequences of a result and its X-Y tables.
#include "analyses/KernelConfigFixture.h"
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/OstrelResultFiles.h"
#include "base/EQuarvoError.h"
#include "core/TQClass_QuarvoTree.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Drives the reading of kernel result files with site objects held in memory. ReadExecuteResults
// and ReadExecuteMessage work on a site object's Execution, while ReadResultDataSequences and
// ReadResultXYTables take an already parsed tree and a target object. ReadExecuteResults deletes
// or moves the files it takes, so it gets copies in the test's temporary folder; the tree readers
// can use literal XML or the fixture in place. Tables are compared as joined strings, which makes
// order, number format and empty fields part of each expectation.
std::unique_ptr<TQClass_QuarvoTree> TreeOf(const QByteArray& AXml) {
    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    QBuffer Buffer;
    Buffer.setData(AXml);
    Buffer.open(QIODevice::ReadOnly);
    Tree->LoadXMLStream(Buffer);
    return Tree;
}

std::unique_ptr<TQClass_QuarvoTree> FixtureTree(const char* AName) {
    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    Tree->LoadXMLFile(FixturePath(QStringLiteral("analyses/") + QLatin1String(AName)));
    return Tree;
}

// Each record as its values joined by "|", from the field index on.
QStringList Rows(const TQClass_Table& ATable, int AFrom) {
    // An empty value still adds its separator, so missing fields stay visible: a record with five
    // compared fields of which only the first and third are filled reads "warning||Deep unit||".
    QStringList Result;
    const int Fields = ATable.TableStructure()->GetFieldDefs()->Count();
    for (int r = 0; r < ATable.RecordCount(); ++r) {
        QStringList Values;
        for (int f = AFrom; f < Fields; ++f) Values << ATable.GetRecord(r)->GetValue(f);
        Result << Values.join(u'|');
    }
    return Result;
}

class KernelResultFilesTest : public OstrelCatalogueTest {
protected:
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        FillKernelConfig(*Config);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // folder that could not be created.
        ASSERT_TRUE(Folder.isValid());
    }
    // The fixture folder's files copied into the test's folder.
    QString CopyFixtures(const char* AFolder, const QStringList& ANames) {
        // QFile::copy does not overwrite, so a name that is already in the folder makes the
        // expectation fail. A test that copies twice has to empty the folder first.
        for (const QString& Name : ANames)
            EXPECT_TRUE(QFile::copy(FixturePath(QStringLiteral("analyses/") + QLatin1String(AFolder) + u'/' + Name),
                                    Folder.filePath(Name)));
        // The returned path is that of the summary whatever was copied, so ANames has to contain
        // run.xml.
        return Folder.filePath(QStringLiteral("run.xml"));
    }
    // Each test gets its own fixture object and with it an empty folder, which is removed with its
    // contents when the object goes.
    QTemporaryDir Folder;
};

TEST_F(KernelResultFilesTest, TheSummaryRecordsEveryEntryAndCountsErrorsAndWarnings) {
    TestAnalysisObject Site = AnalysisObject();
    // Only the summary is copied, without run_1.xml and its followers, so the counts and messages
    // below come from the summary alone.
    const QString Summary = CopyFixtures("results", {"run.xml"});
    Site.Execution->ReadExecuteResults(Summary, false);
    // The counts match the rows below: two begin with "error", three with "warning", and the
    // sixth, "Run finished", has no kind and counts as neither.
    EXPECT_EQ(Site.Execution->FCurrentErrors, 2);
    EXPECT_EQ(Site.Execution->FCurrentWarnings, 3);
    EXPECT_EQ(Site.Execution->ExecuteMessage(), QStringLiteral("Run finished"));
    const TQClass_Table* Messages = Site.Object->TABLES_FindTable(QStringLiteral("Q1GRWAER"));
    ASSERT_NE(Messages, nullptr);
    EXPECT_EQ(Rows(*Messages, 2),
              QStringList({"error|input|Load missing|E12|{B}", "error|model|No convergence||", "warning||Deep unit||",
                           "warning||Thin unit||", "warning||Low load||", "||Run finished||"}))
        << "a message entry is recorded too; missing children leave their fields empty";
}

TEST_F(KernelResultFilesTest, AMessageWithoutAttributesKeepsTheExecuteMessage) {
    TestAnalysisObject Site = AnalysisObject();
    // A value set beforehand tells "left alone" from "cleared". The message in the XML carries its
    // text in a child element, and that must not replace it.
    Site.Execution->SetPVString(8, QStringLiteral("before"));
    Site.Execution->ReadExecuteMessage(*TreeOf("<R><Messages><Message><text>inner</text></Message></Messages></R>"));
    EXPECT_EQ(Site.Execution->ExecuteMessage(), QStringLiteral("before"));
}

TEST_F(KernelResultFilesTest, PerResultFilesAreTakenWhileTheyFollowEachOther) {
    struct Case {
        const char* Name;
        bool Cancel, Copy;
        int Errors;
    };
    for (const Case& C :
         {Case{"read and deleted", false, false, 2}, Case{"cancelled: not read, deleted", true, false, 0},
          Case{"moved into the temporary folder", false, true, 2}}) {
        SCOPED_TRACE(C.Name);
        // The pass before leaves run.xml and run_4.xml behind, and copying onto them would fail.
        for (const QString& Name : QDir(Folder.path()).entryList(QDir::Files)) QFile::remove(Folder.filePath(Name));
        TestAnalysisObject Site = AnalysisObject();
        Site.Execution->CopyEngineResultFiles = C.Copy;
        const QString Summary = CopyFixtures("plain", {"run.xml", "run_1.xml", "run_2.xml", "run_4.xml"});
        Site.Execution->ReadExecuteResults(Summary, C.Cancel);
        // The same four files give 2 errors when read and 0 when cancelled, which shows that a
        // cancelled run does not evaluate them.
        EXPECT_EQ(Site.Execution->FCurrentErrors, C.Errors);
        // entryList sorts by name by default, so the list can be compared in a fixed order.
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({"run.xml", "run_4.xml"}));
        for (const char* Moved : {"run_1.xml", "run_2.xml"}) {
            // The target lies in the system's temporary folder, which the fixture does not clean.
            // The file is removed after the check; a leftover would make the next pass, or another
            // test using the same names, see a move that did not happen.
            const QString Target = QDir::tempPath() + u'/' + QLatin1String(Moved);
            EXPECT_EQ(QFile::exists(Target), C.Copy) << Moved;
            QFile::remove(Target);
        }
        // The flag outlives the site object of a pass, so it is reset before the next case reads
        // files.
        ProgressCancelled = false;
    }
}

// Two different failures are told apart: a path with no file, whose message is compared in full,
// and a file that exists but cannot be parsed, of which just the stable part is compared.
TEST_F(KernelResultFilesTest, AMissingOrUnreadableSummaryRaisesWithItsName) {
    TestAnalysisObject Site = AnalysisObject();
    const QString Missing = Folder.filePath(QStringLiteral("none.xml"));
    try {
        Site.Execution->ReadExecuteResults(Missing, false);
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("The file %1 does not exist.").arg(Missing));
    }
    QFile Broken(Folder.filePath(QStringLiteral("broken.xml")));
    ASSERT_TRUE(Broken.open(QIODevice::WriteOnly));
    // Neither element is closed, so the file is not well-formed XML although it can be opened.
    Broken.write("<Errors><Error>");
    // Closing writes the buffered bytes to disk before the reader opens the file by name.
    Broken.close();
    try {
        Site.Execution->ReadExecuteResults(Broken.fileName(), false);
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(QStringLiteral("Unable to open file"))) << E.Message;
    }
    // Both failures are reported by the exception and leave the error count at zero.
    EXPECT_EQ(Site.Execution->FCurrentErrors, 0);
}

TEST_F(KernelResultFilesTest, SeriesAgainstADepthSeriesBecomeDataSequencesWithTheirDepthCaption) {
    TQClass_Ostrel_Analyse* B = Config->Ostrel_Analyses()->FindAnalysis(QStringLiteral("{B}"));
    auto* Translation = B->GetParameterTranslations()->AddClassToCollection<TQClass_Ostrel_ParameterTranslation>();
    // The server test registers "depth1" for the same fixture and expects the same caption, so the
    // letter case of the XML name does not matter.
    Translation->SetXMLName(QStringLiteral("Depth1"));
    Translation->SetDisplayName(QStringLiteral("Depth below pile"));
    TestAnalysisObject Site = AnalysisObject();
    ReadResultDataSequences(*Site.Object, B, *FixtureTree("results/run_1.xml"), nullptr, nullptr);

    // the three values against two depths give two lines; "lost" names no series, "empty" has no values
    EXPECT_EQ(Site.Object->DATASEQ_FindTableByName(QStringLiteral("lost [kPa]")), nullptr);
    EXPECT_EQ(Site.Object->DATASEQ_FindTableByName(QStringLiteral("empty")), nullptr);
    // The depth series gets no sequence of its own; it supplies the depth column of the series
    // that refer to it.
    EXPECT_EQ(Site.Object->DATASEQ_FindTableByName(QStringLiteral("depth1 [m]")), nullptr);
    const TQClass_Table* Qc = Site.Object->DATASEQ_FindTableByName(QStringLiteral("qc [MPa]"));
    ASSERT_NE(Qc, nullptr);
    // From field 3 on a row holds the depth with three decimals and then the value as the file has
    // it: "0.500|1.5".
    EXPECT_EQ(Rows(*Qc, 3), QStringList({"0.500|1.5", "1.250|2.5"}));
    QString Descriptor;
    // The call fills Descriptor, which the description below is looked up with. The caption is the
    // translated display name followed by the unit of the depth series.
    ASSERT_TRUE(Site.Object->DATASEQ_IsRegistered(QStringLiteral("qc [MPa]"), Descriptor));
    EXPECT_EQ(Site.Object->DATASEQ_GetUniplotParamDescription(Descriptor),
              QStringLiteral("OstrelDepthName:Depth below pile [m]"));
}

TEST_F(KernelResultFilesTest, ProfileSequencesComeOnlyWithADataSetOfSeveralSeries) {
    auto* Depths = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
    Depths->SetPVString(1, QStringLiteral("{ZP}"));
    Depths->SetMacroName(QStringLiteral("ZP"));
    Depths->SetPropertyType(TInputPropertyType::iptp_numeric);
    Depths->NumericDefinitions()->SetPVBoolean(16, true);
    // This is the link between the two properties: the depth property holds the GUID that the
    // value property gets below.
    Depths->NumericDefinitions()->SetPVString(17, QStringLiteral("{PV}"));
    auto* Profile = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
    Profile->SetPVString(1, QStringLiteral("{PV}"));
    Profile->SetMacroName(QStringLiteral("CU"));
    Profile->SetPVString(7, QStringLiteral("cohesion"));
    Profile->SetPropertyType(TInputPropertyType::iptp_numeric);
    auto Values = CreateRoot<TQClass_InputPropertiesValues>();
    // The order matters: Value(0) is the depth list and Value(1) the value list in the lines that
    // follow.
    for (TQClass_InputProperty* Property : {Depths, Profile}) {
        auto* Value = Values->AddClassToCollection<TQClass_InputPropertyValue>();
        Value->AssignInputPropertyDefinitions(Property, QString());
    }
    Values->Value(0)->SetVariationType(TInputPropertyVariationType::ipnt_list);
    Values->Value(0)->SetInputValueList(QStringLiteral("1,2.5,4"));
    Values->Value(1)->SetVariationType(TInputPropertyVariationType::ipnt_list);
    // Two values against three depths are paired by position: 1 with 10, 2.5 with 20, and 4 is
    // left without a value.
    Values->Value(1)->SetInputValueList(QStringLiteral("10,20"));

    struct Case {
        const char* Name;
        QByteArray Xml;
        int Sequences;
    };
    // "v" refers to "z" as its depth, so the file itself yields one sequence; the profile from the
    // input values is the second.
    const QByteArray Two =
        "<R><DataSet><parameterSeries name=\"z\">1</parameterSeries>"
        "<parameterSeries name=\"v\" independent-parameter-series=\"z\">2</parameterSeries></DataSet></R>";
    for (const Case& C : {Case{"one series: nothing at all",
                               "<R><DataSet><parameterSeries name=\"z\">1</parameterSeries>"
                               "</DataSet></R>",
                               0},
                          Case{"no DataSet", "<R/>", 0}, Case{"two series: theirs and the profile", Two, 2}}) {
        SCOPED_TRACE(C.Name);
        TestAnalysisObject Site = AnalysisObject();
        // The same input values go into all three cases, so the differing counts come from the XML
        // alone. With a single series even the profile is left out, although its depths and values
        // are there.
        ReadResultDataSequences(*Site.Object, nullptr, *TreeOf(C.Xml), Values.get(), nullptr);
        int Count = 0;
        for (const QString& Name : {QStringLiteral("v"), QStringLiteral("GM ") + Values->Value(1)->GetDisplayName()})
            if (const TQClass_Table* Table = Site.Object->DATASEQ_FindTableByName(Name)) {
                ++Count;
                if (Name.startsWith(QLatin1String("GM "))) {
                    EXPECT_EQ(Rows(*Table, 3), QStringList({"1.000|10", "2.500|20", "4.000|"}))
                        << "a depth without value stays alone";
                }
            }
        EXPECT_EQ(Count, C.Sequences);
    }
}

TEST_F(KernelResultFilesTest, XYContainersBecomeTablesOfTheirHeaders) {
    auto Data = CreateRoot<TQClass_DynamicMeasurementData>();
    // A table is put in beforehand to show that reading replaces what is there: afterwards the
    // count is 2 and the first table is CURVE.
    Data->DynTables()->AddClassToCollection<TQClass_Table>();
    ReadResultXYTables(*Data, *FixtureTree("results/run_1.xml"));
    // the container without headers is passed over, the one without points is empty
    ASSERT_EQ(Data->DynTables()->Count(), 2);
    const auto* Curve = dynamic_cast<const TQClass_Table*>(Data->DynTables()->At(0));
    const auto* Unnamed = dynamic_cast<const TQClass_Table*>(Data->DynTables()->At(1));
    ASSERT_TRUE(Curve && Unnamed);
    const TQClass_TableDescription* Description = Curve->TableStructure()->GetDescription();
    EXPECT_EQ(Description->Tab_Desc(), QStringLiteral("CURVE"));
    EXPECT_EQ(Description->Tab_Type(), 38);
    EXPECT_EQ(Description->DisplayNameCLDefault(), QStringLiteral("Load curve"));
    const TQClass_FieldDefs* Fields = Curve->TableStructure()->GetFieldDefs();
    ASSERT_EQ(Fields->Count(), 2);
    struct Expected {
        const char *Name, *Type;
        int Length, Decimals;
        const char *Long, *Unit;
    };
    // The expected fields in the order of the container's headers: a number with 4 decimals and a
    // text without unit.
    const Expected Want[] = {{"S", "N", 20, 4, "Settlement", "mm"}, {"LABEL", "C", 254, 0, "Label", ""}};
    for (int f = 0; f < 2; ++f) {
        const TQClass_FieldDef* Field = Fields->FieldDef(f);
        SCOPED_TRACE(Want[f].Name);
        EXPECT_EQ(Field->Field_Name(), QLatin1String(Want[f].Name));
        EXPECT_EQ(Field->Field_Type(), QLatin1String(Want[f].Type)) << "\"Float\" is a number";
        EXPECT_EQ(Field->Field_Len(), Want[f].Length);
        EXPECT_EQ(Field->Field_Dec(), Want[f].Decimals);
        EXPECT_EQ(Field->Field_Long(), QLatin1String(Want[f].Long));
        EXPECT_EQ(Field->Field_Unit(), QLatin1String(Want[f].Unit));
    }
    EXPECT_EQ(Fields->FieldDef(1)->Field_Fmt(), QStringLiteral("30"));
    // The second point has no label, so its field stays empty and the row still has both columns.
    EXPECT_EQ(Rows(*Curve, 0), QStringList({"1.25|first", "2.5|"})) << "a value of no field is passed over";
    // A container without a name falls back to this table name and to the caption below.
    EXPECT_EQ(Unnamed->TableStructure()->GetDescription()->Tab_Desc(), QStringLiteral("OSTRELXY"));
    EXPECT_EQ(Unnamed->TableStructure()->GetDescription()->DisplayNameCLDefault(), QStringLiteral("XY Data"));
    EXPECT_EQ(Unnamed->RecordCount(), 0);
}

} // namespace
} // namespace quarvo::test
