// The kernel's input file, read back by independent readers: xmllint checks it, python3's xml.etree lists every
// element with its attributes in document order. In memory (without database) and on the four database systems with
// ground models and foundations saved as site objects of the project.
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/KernelConfigFixture.h"
#include "analyses/OstrelInputFile.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "base/EQuarvoError.h"
#include "platform/XmlTree.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {

// Every element of the file in document order: its path from the root, then "name=value" per attribute in the
// order the file holds them, joined by "|"; the element text follows as "=text" when there is one.
QStringList KernelFileElements(const QString& AFileName) {
    // Both tools have to be found on the PATH. If one cannot be started, waitForFinished returns
    // false and the test fails at once instead of waiting.
    QProcess Lint;
    Lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), AFileName});
    EXPECT_TRUE(Lint.waitForFinished(30000));
    // The tool's error output is added to the failure, so the position of a malformed element can
    // be read from the test log.
    EXPECT_EQ(Lint.exitCode(), 0) << Lint.readAllStandardError().toStdString();
    // Walks the tree depth first, so a parent comes before its children. An element a with x=1
    // that holds b with the text t gives "a|x=1" and then "a/b=t". Text is stripped, and an
    // element with blank text gets no "=" at its end.
    static const char* Script = R"(
import sys, xml.etree.ElementTree as ET
def walk(e, path):
    path = path + '/' + e.tag if path else e.tag
    line = [path] + ['%s=%s' % (k, v) for k, v in e.attrib.items()]
    text = (e.text or '').strip()
    print('|'.join(line) + ('=' + text if text else ''))
    for c in e: walk(c, path)
walk(ET.parse(sys.argv[1]).getroot(), '')
)";
    QProcess Reader;
    Reader.start(QStringLiteral("python3"), {QStringLiteral("-c"), QLatin1String(Script), AFileName});
    EXPECT_TRUE(Reader.waitForFinished(30000));
    EXPECT_EQ(Reader.exitCode(), 0) << Reader.readAllStandardError().toStdString();
    // When the file cannot be read, the list is empty, so callers test for that before they take
    // the first line. Text with a line break inside would be spread over several entries.
    return QString::fromUtf8(Reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Lines of the listing that start with the path.
QStringList Under(const QStringList& ALines, const QString& APath) {
    // A plain comparison of the beginning: a path ending in "ActionGenerator" finds that element,
    // those below it and any name that starts the same. Callers close the path with "|" to get
    // just the element with its attributes.
    QStringList Found;
    for (const QString& Line : ALines)
        if (Line.startsWith(APath)) Found << Line;
    return Found;
}

// The configuration of the tests: analysis A, analysis B that depends on A (its XMLName left empty), and a
// post-processing type that takes one or two results of B; A and B with one model and a default norm each, naming
// the foundation type "{T}" (a pile with sections "Section Generator"); B refers to the parameter "{P1}".
void FillKernelConfig(TQClass_Ostrel_Config& AConfig) {
    // Some values are set by their index because they are addressed that way here: index 1 holds
    // the GUID that B's reference below repeats, and index 7 gives the "name=load" expected in the
    // file.
    auto* Parameter = AConfig.InputProperties()->AddClassToCollection<TQClass_InputProperty>();
    Parameter->SetPVString(1, QStringLiteral("{P1}"));
    Parameter->SetMacroName(QStringLiteral("LOAD"));
    Parameter->SetPVString(7, QStringLiteral("load"));
    Parameter->SetPropertyType(TInputPropertyType::iptp_numeric);
    Parameter->NumericDefinitions()->SetPVString(1, QStringLiteral("kN"));
    Parameter->NumericDefinitions()->SetPVByte(2, 1);
    Parameter->NumericDefinitions()->SetPVReal(4, 1000);
    auto* Class = AConfig.Ostrel_FoundationClasses()->AddClassToCollection<TQClass_Ostrel_FoundationClass>();
    Class->SetGUID(QStringLiteral("{C}"));
    auto* Type = Class->FoundationTypes()->AddClassToCollection<TQClass_Ostrel_FoundationType>();
    // This GUID links three places: the type here, the foundation types of each norm below, and
    // the foundations the database tests save.
    Type->SetGUID(QStringLiteral("{T}"));
    Type->SetName(QStringLiteral("Pile"));
    Type->SetPVString(4, QStringLiteral("foundationType"));
    Type->SetPVString(5, QStringLiteral("pile"));
    Type->SetHasSections(true);
    Type->SetPVString(7, QStringLiteral("Section Generator"));
    // Adds one analysis and returns it for further filling; the collection of the configuration
    // keeps it. The same index can mean different things in different classes: 7 is the version
    // here and was the written name of the parameter above.
    auto Analysis = [&AConfig](const char* AGUID, const char* AName, const char* AXMLName, const char* AVersion,
                               const char* ADependOn) {
        auto* Analyse = AConfig.Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
        Analyse->SetGUID(QLatin1String(AGUID));
        Analyse->SetName(QLatin1String(AName));
        Analyse->SetPVString(13, QLatin1String(AXMLName));
        Analyse->SetPVString(7, QLatin1String(AVersion));
        Analyse->SetDependOnAnalysisGUID(QLatin1String(ADependOn));
        return Analyse;
    };
    // The order counts: A takes index 0 and B index 1, and B is fetched by that index after the
    // loop.
    for (TQClass_Ostrel_Analyse* Analyse :
         {Analysis("{A}", "Settlement", "settlement", "2.1", ""), Analysis("{B}", "Bearing", "", "3.0", "{A}")}) {
        auto* Model = Analyse->GetModels()->AddClassToCollection<TQClass_Ostrel_Analyse_Model>();
        // The GUIDs are derived from the analysis: "{A}" without its first character is "A}",
        // which gives the model {MA} and, below, the norm {NA}.
        Model->SetGUID(QStringLiteral("{M") + Analyse->GUID().mid(1));
        Model->SetModelName(Analyse->Name());
        Model->SetModelXMLTagName(Analyse->Name().toLower());
        auto* Norm = Model->Ostrel_Norms()->AddClassToCollection<TQClass_Ostrel_Analyse_Norm>();
        Norm->SetGUID(QStringLiteral("{N") + Analyse->GUID().mid(1));
        Norm->SetName(QStringLiteral("N") + Analyse->Name());
        // The norm of Bearing is named NBearing and written as "nbearing", the value the tests
        // expect in the model parameter.
        Norm->SetXMLName(Norm->Name().toLower());
        // No test chooses a norm by hand, so the value of the model parameter in the file comes
        // from this default.
        Norm->SetUseAsDefault(true);
        Norm->Foundations()->AddClassToCollection<TQClass_Ostrel_Analyse_FD_Type>()->SetFoundationTypeGUID(
            QStringLiteral("{T}"));
    }
    AConfig.Ostrel_Analyses()->Analyse(1)->GetPropertyRefs()->AddClassToCollection<TQClass_InputPropertyRef>()->SetGUID(
        QStringLiteral("{P1}"));
    // Added after the loop, so it takes index 2 and gets no model or norm.
    TQClass_Ostrel_Analyse* Post = Analysis("{PP}", "Sum", "", "", "");
    Post->SetAnalysisProcessType(oanltp_postprocessing);
    auto* Needed = Post->GetExeResultTypes()->AddClassToCollection<TQClass_Ostrel_Analyse_ExeResultType>();
    Needed->SetResultAnalysisTypeGUID(QStringLiteral("{B}"));
    // These limits decide when the OK button of the result dialog is enabled: with none ticked it
    // is off, with one or two it is on.
    Needed->SetMinSelectedResults(1);
    Needed->SetMaxSelectedResults(2);
}

// The generator's analysis B (with A added in front of it as the user adds it).
TQClass_OstrelO_Analyse* ChooseB(TQClass_OstrelO_AnalyseExecute& AExecution) {
    auto* Added = AExecution.OstrelO_Analyses()->AddClassToCollection<TQClass_OstrelO_Analyse>();
    // Set before the next call, which needs the GUID to find that B depends on A and to bring A
    // in.
    Added->SetGUID(QStringLiteral("{B}"));
    Added->AfterNewUserCollectionItem();
    AExecution.PrepareProperties();
    // Looked up by GUID and not by index, since A now stands in front and B is no longer the first
    // entry.
    return AExecution.OstrelO_Analyses()->FindAnalyse(QStringLiteral("{B}"));
}

class KernelConfigTest : public OstrelCatalogueTest {
protected:
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        // The base SetUp has to run first, as it provides the Config that is filled here.
        FillKernelConfig(*Config);
    }
    QTemporaryDir Folder;
};

namespace {

class KernelInputFileTest : public KernelConfigTest {};

TEST_F(KernelInputFileTest, TheSeriesOfADependentAnalysisWritesBothTypesAndTheEmptyGeneratorLists) {
    TestAnalysisObject Site = AnalysisObject();
    // The name holds characters that XML has to escape. The reader undoes the escaping, so the
    // listing shows them again as typed.
    Site.Execution->SetName(QStringLiteral("Run <1> & more"));
    TQClass_OstrelO_Analyse* B = ChooseB(*Site.Execution);
    ASSERT_EQ(GUIDs(Site.Execution->OstrelO_Analyses()), QStringList({"{A}", "{B}"}));
    // A ground model is named, but without a database it cannot be loaded, so its list has to come
    // out empty further down.
    Site.Execution->SetGroundMassGUIDs(QStringLiteral("{G1}"));
    const QString File = Folder.filePath(QStringLiteral("in.xml"));
    WriteInputFile(*Site.Execution, nullptr, B, File, QStringLiteral("/tmp/out put.xml"));

    QFile Raw(File);
    ASSERT_TRUE(Raw.open(QIODevice::ReadOnly));
    // Checked on the raw bytes, because the listing shows elements and not the XML declaration.
    EXPECT_TRUE(Raw.readLine().startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
    const QStringList Lines = KernelFileElements(File);
    ASSERT_FALSE(Lines.isEmpty());
    // The version is that of B, for which the file is written, and not the 2.1 of A.
    EXPECT_EQ(Lines.first(), QStringLiteral("AnalysisInputData|version=3.0|output-filename=/tmp/out put.xml"));
    EXPECT_EQ(Lines.at(1), QStringLiteral("AnalysisInputData/AnalysisGenerator|name=Run <1> & more"));
    // B leads although the execution lists A before it: the analysis asked for comes first, then
    // what it depends on.
    EXPECT_EQ(Lines.at(2), QStringLiteral("AnalysisInputData/AnalysisGenerator/parameter|name=analysisType|type=enum|"
                                          "variation=values|values=Bearing,settlement|valuesGUID={B},{A}"))
        << "B's empty XMLName gives its Name";
    EXPECT_EQ(Lines.at(3), QStringLiteral("AnalysisInputData/AnalysisGenerator/parameter|guid={MB}|name=bearing|"
                                          "value=nbearing|type=enum"));
    EXPECT_EQ(Lines.at(4), QStringLiteral("AnalysisInputData/AnalysisGenerator/parameter|guid={MA}|name=settlement|"
                                          "value=nsettlement|type=enum"));
    // Guards the access by index below; eight lines are the root, the generator, four parameters
    // and two empty lists.
    ASSERT_GE(Lines.size(), 8);
    // Just the beginning is compared here; what follows the name depends on the numeric
    // definitions and is not part of this test.
    EXPECT_TRUE(Lines.at(5).startsWith(QStringLiteral("AnalysisInputData/AnalysisGenerator/parameter|guid={P1}|"
                                                      "name=load|")))
        << Lines.at(5).toStdString();
    // nothing can be loaded without a database: both lists are written empty
    EXPECT_EQ(Lines.mid(6), QStringList({"AnalysisInputData/GroundmassModelGenerators",
                                         "AnalysisInputData/ActionGenerators"}));

    // one analysis of its own: value and valueGUID; a type the configuration lost: "unknown GUID"
    const struct {
        const char* Master;
        const char* Parameter;
    } Single[] = {{"{A}", "value=settlement|valueGUID={A}"}, {"{gone}", "value=|valueGUID=unknown GUID"}};
    // {A} is already in the list and depends on nothing, so it is written with a single value.
    // {gone} is not in the list and is added without any configuration behind it.
    for (const auto& Case : Single) {
        auto* Own = Site.Execution->OstrelO_Analyses()->FindAnalyse(QLatin1String(Case.Master));
        if (!Own) {
            Own = Site.Execution->OstrelO_Analyses()->AddClassToCollection<TQClass_OstrelO_Analyse>();
            Own->SetGUID(QLatin1String(Case.Master));
        }
        WriteInputFile(*Site.Execution, nullptr, Own, File, QString());
        const QStringList Written = KernelFileElements(File);
        // The version comes from the configured analysis, so it is left out when there is none.
        // The empty output name leaves out output-filename in both cases.
        EXPECT_EQ(Written.first(), Own->AnalyseConfig() ? QStringLiteral("AnalysisInputData|version=2.1")
                                                        : QStringLiteral("AnalysisInputData"));
        EXPECT_EQ(Written.at(2), QStringLiteral("AnalysisInputData/AnalysisGenerator/parameter|name=analysisType|"
                                                "type=enum|") +
                                     QLatin1String(Case.Parameter));
    }
}

TEST_F(KernelInputFileTest, APostProcessingFileListsItsResultsAndAFailedSaveRaises) {
    TestAnalysisObject Site = AnalysisObject(QStringLiteral("Q1GRPANL"));
    UserAdds(Site.Execution->OstrelO_Analyses(), QStringLiteral("{PP}"));
    Site.Execution->SetName(QStringLiteral("Sum"));
    // The chosen result {R1} exists nowhere, and there is no database to look it up in.
    Site.Execution->PostProcExeResults()->AddResult(QStringLiteral("{R1}"), QStringLiteral("{B}"), QStringLiteral("r"));
    const QString File = Folder.filePath(QStringLiteral("post.xml"));
    WriteInputFile(*Site.Execution, nullptr, Site.Execution->OstrelO_Analyses()->Analyse(0), File,
                   QStringLiteral("out.xml"));
    // The whole file is compared: {PP} has no version, so the root carries just the output name,
    // and its empty XMLName falls back to the name Sum.
    EXPECT_EQ(KernelFileElements(File),
              QStringList({"PostProcessingInputData|output-filename=out.xml",
                           "PostProcessingInputData/PostProcessingGenerator|name=Sum",
                           "PostProcessingInputData/PostProcessingGenerator/parameter|name=postProcessingType|"
                           "type=enum|value=Sum|valueGUID={PP}",
                           "PostProcessingInputData/AnalysisResults"}))
        << "a chosen result that cannot be loaded is passed over";

    // The folder "missing" is never created, so the file cannot be opened for writing. The error
    // has to reach the caller, who would otherwise start from a file that is not there.
    const QString Blocked = Folder.filePath(QStringLiteral("missing/in.xml"));
    EXPECT_THROW(WriteInputFile(*Site.Execution, nullptr, nullptr, Blocked, QString()), EQuarvoError);
    EXPECT_FALSE(QFile::exists(Blocked));
}

TEST_F(KernelInputFileTest, TwoDataSequencesOverTheSameDepthsShareOneDepthSeries) {
    TestAnalysisObject Site = AnalysisObject(QStringLiteral("Q1GRANLY"), 2);
    TQClass_QuarvoObject& Object = *Site.Object;
    const struct {
        const char* Name;
        // Each row is a depth and a value. The first two sequences have the same depths, 0 and
        // 0.5, and the third has the single depth 1.
        std::vector<std::pair<double, double>> Rows;
    } Sequences[] = {{"Resistance [kN]", {{0, 1.5}, {0.5, 2.25}}},
                     {"Settlement\tmm", {{0, 3}, {0.5, 4}}},
                     {"Bearing [kN/m]", {{1, 7}}}};
    for (const auto& Sequence : Sequences) {
        TQClass_Table* Table = Object.DATASEQ_CreateNew(QLatin1String(Sequence.Name));
        ASSERT_NE(Table, nullptr);
        for (const auto& [Depth, Value] : Sequence.Rows) {
            TQClass_Record* Record = Table->AppendObjectRecord();
            // Field 3 takes the depth and field 4 the value, both as text.
            Record->SetValue(3, QString::number(Depth));
            Record->SetValue(4, QString::number(Value));
        }
    }
    TXmlNode Parent(QStringLiteral("AnalysisResult"));
    DataSetXML(&Parent, Object);
    // One DataSet element holds all sequences, whatever their number.
    ASSERT_EQ(Parent.ChildCount(), 1);
    const TXmlNode* DataSet = Parent.Child(0);
    QStringList Written;
    for (const auto& Series : DataSet->Children()) {
        QStringList Line;
        for (const TXmlAttribute& A : Series->Attributes()) Line << A.Name + u'=' + A.Value;
        Written << Line.join(u'|') + u'=' + Series->Text;
    }
    // The depth series come first, one per distinct set of depths: 0 and 0.5 become depth1, 1
    // becomes depth2, each with three decimals. Values stay as stored, so 2.25 is not padded. The
    // unit is taken from the square brackets; "Settlement", followed by a tab and "mm", keeps its
    // name but gets an empty unit.
    EXPECT_EQ(Written,
              QStringList({"name=depth1|type=float|separator=,|unit=m=0.000,0.500",
                           "name=depth2|type=float|separator=,|unit=m=1.000",
                           "name=Resistance|type=float|separator=,|unit=kN|independent-parameter-series=depth1=1.5,2.25",
                           "name=Settlement|type=float|separator=,|unit=|independent-parameter-series=depth1=3,4",
                           "name=Bearing|type=float|separator=,|unit=kN/m|independent-parameter-series=depth2=7"}));
}

TEST_F(KernelInputFileTest, AResultWhoseAnalysisTypeIsMissingRaisesAndWritesNothing) {
    TestAnalysisObject Result = AnalysisObject(QStringLiteral("Q1GRANLY"), 2);
    Result.Execution->SetTreeName(QStringLiteral("Bearing 3"));
    ChooseB(*Result.Execution);
    // The configuration has no analysis {X}. The type of a result is read from this field, so the
    // B chosen in the class data does not help.
    Result.Object->GENDATA_SetFieldContent(QStringLiteral("ANTYPEGUID"), QStringLiteral("{X}"), true);
    TXmlNode Parent(QStringLiteral("AnalysisResult"));
    try {
        AnalysisInputDataXML(*Result.Execution, nullptr, nullptr, &Parent, QString(), Result.Object.get());
        // Reached when the call returns without raising; otherwise the test would pass with
        // nothing checked.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("Analysis type of considered result analysis object \"Bearing 3\" not found!"));
    }
    // The type is looked up before anything is attached, so the caller's tree is left without a
    // half-written element.
    EXPECT_EQ(Parent.ChildCount(), 0);

    // The same parent and result are used again with a known type, so the single child counted
    // below comes from this second call.
    Result.Object->GENDATA_SetFieldContent(QStringLiteral("ANTYPEGUID"), QStringLiteral("{B}"), true);
    AnalysisInputDataXML(*Result.Execution, nullptr, nullptr, &Parent, QString(), Result.Object.get());
    ASSERT_EQ(Parent.ChildCount(), 1);
    // The first child of the parent is the input data element, and its first child is the
    // description of the result.
    const TXmlNode* Analysis = Parent.Child(0)->Child(0);
    // A result gets neither a version nor an output name on this element, unlike the root of an
    // execution's own file.
    EXPECT_EQ(Parent.Child(0)->Attributes().size(), 0u);
    EXPECT_EQ(Analysis->Name, QStringLiteral("Analysis"));
    EXPECT_EQ(Analysis->Attribute(QStringLiteral("tree-name")), QStringLiteral("Bearing 3"));
    // The execution also lists A, on which B depends, but a result belongs to one type, so a
    // single value is written and not the series.
    EXPECT_EQ(Analysis->Child(0)->Attribute(QStringLiteral("value")), QStringLiteral("Bearing")) << "only its own type";
    EXPECT_EQ(Parent.Child(0)->ChildCount(), 1) << "no ground model or foundation to load";
}

} // namespace
} // namespace quarvo::test
