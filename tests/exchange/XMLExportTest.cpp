// The XML export method at the editor fixture's borehole query, with a template configuration written by the test:
// one file per object (read by xmllint), with and without byte-order mark, the log, the XSLT step (against
// xsltproc), the ZIP target (listed by 7zz), a file that may not be overwritten, and an object whose export fails.
#include "exchange/publications/TQClass_PublicationMethodExportXML.h"

#include "config/TQClass_QuarvoConfig.h"
#include "editors/EditorTestSupport.h"
#include "exchange/XMLTemplateBuild.h"
#include "platform/StringList.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TTransformItemType;

QByteArray ReadBytes(const QString& AFileName) {
    QFile File(AFileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

struct TProcessResult {
    int Code = -1;
    QByteArray Output;
};

TProcessResult RunTool(const QString& AProgram, const QStringList& AArguments) {
    QProcess Process;
    Process.start(AProgram, AArguments);
    Process.waitForFinished(60000);
    return {Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1,
            Process.readAllStandardOutput() + Process.readAllStandardError()};
}

class XMLExportTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Folder.isValid());
        WriteTemplates();
    }

    // "Boreholes": the long name and one element per layer. "Faulty": the same with a layer element whose name XML
    // cannot carry, so that only an object with layers fails. "Styled": "Boreholes" through a style sheet.
    void WriteTemplates() {
        auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
        for (const char* Name : {"Boreholes", "Faulty", "Styled"}) {
            auto* Template = Config->XML_Documents()->AddClassToCollection<TQClass_XML_Document>();
            Template->SetDisplayName(QLatin1String(Name));
            TQClass_XML_Node& Root = *Template->RootNode();
            Root.SetTagName(QStringLiteral("borehole"));
            AddNode(Root, "name", Transform_Macro, "$LONGNAME$");
            TQClass_XML_Node* Layer = Root.XML_Nodes()->AddNode(
                QLatin1String(Name) == QLatin1String("Faulty") ? QStringLiteral("bad layer") : QStringLiteral("layer"));
            Layer->XML_TransformItem()->SetTransformType(Transform_Table);
            TQClass_XML_TransformItem_Table* Table = Layer->XML_TransformItem()->XML_TransformItem_Table();
            Table->SetSourceTable(QStringLiteral("QVBLAYER"));
            Table->SetGeneratorType(TGeneratorType::gt_multiplyMyself);
            Table->SetCheckRecordCount(true);
            Layer->AfterInitProperties();
            AddNode(*Layer, "soil", Transform_Macro, "$SOILNAME$");
            if (QLatin1String(Name) == QLatin1String("Styled")) Template->SetPostProcXSLT(SheetFile());
        }
        Config->SaveQuarvoClassToFile(QuarvoConfig->GetConfigSystem()->XMLTemplateFile());
        QFile Sheet(SheetFile());
        ASSERT_TRUE(Sheet.open(QIODevice::WriteOnly));
        Sheet.write("<?xml version=\"1.0\"?>\n"
                    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
                    "<xsl:output method=\"xml\" encoding=\"UTF-8\"/>\n"
                    "<xsl:template match=\"/borehole\"><site><id><xsl:value-of select=\"name\"/></id>"
                    "<layers><xsl:value-of select=\"count(layer)\"/></layers></site></xsl:template>\n"
                    "</xsl:stylesheet>\n");
    }

    QString SheetFile() const { return FSheets.path() + QStringLiteral("/site.xsl"); }
    QString Out(const QString& AName) const { return Folder.path() + QLatin1Char('/') + AName; }

    // A layer of soil "S" down to 2.5 m for the object, saved through the site object.
    void AddLayer(int AObjectID) {
        auto Writer = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        Writer->OBJECT_LoadData(Database(), *Object, EditorProjectID, AObjectID);
        TQClass_Table* Layers = Object->TABLES_TableNeeded(QStringLiteral("QVBLAYER"));
        ASSERT_NE(Layers, nullptr);
        TQClass_Record* Record = Layers->AppendObjectRecord();
        Record->SetValue(Layers->FindFieldIndex(QStringLiteral("DEPTH")), QStringLiteral("2.5"));
        Record->SetValue(Layers->FindFieldIndex(QStringLiteral("SOILNAME")), QStringLiteral("S"));
        Layers->TableData()->WasUpdateC = true;
        Writer->OBJECT_SaveData(Database(), *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }

    // The method at the borehole query with the template, the folder and the target; its events recorded.
    std::unique_ptr<TQClass_PublicationMethodExportXML> Method(const char* ATemplate,
                                                               TExportTarget ATarget = TExportTarget::xmlET_File) {
        auto Result = CreateRoot<TQClass_PublicationMethodExportXML>();
        Result->QOMClass = &ObjectQueryNode(Objects(), QStringLiteral("QVBORE"));
        Result->Database = &Database();
        Result->InitMethod();
        Result->ExportOptions()->SetTemplateName(QLatin1String(ATemplate));
        Result->ExportOptions()->SetExportFolder(Folder.path());
        Result->ExportOptions()->SetExportTarget(ATarget);
        Result->OnCanNotWriteFile = [this](const QString& AName) { Skipped << AName; };
        Result->OnSingleItemFinish = [this](int ARow, int, int AImage) { Finished << QPair<int, int>(ARow, AImage); };
        Result->OnProgressEventErrorDoc = [this](int ARow, std::unique_ptr<TStringList> AReport) {
            QStringList Lines;
            for (int i = 0; i < AReport->Count(); ++i) Lines << AReport->Strings(i);
            Faulty << QPair<int, QString>(ARow, Lines.join(QLatin1Char('|')));
        };
        return Result;
    }

    // The log file of the run: its name follows the pattern.
    QString LogFile() const {
        const QStringList Logs = QDir(Folder.path()).entryList({QStringLiteral("*.log")}, QDir::Files);
        if (Logs.size() != 1) return QString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Export_\\d\\d\\.\\d\\d\\.\\d{4} \\(\\d\\d\\.\\d\\d\\.\\d\\d\\)\\.log$"))
                        .match(Logs.first())
                        .hasMatch())
            << Logs.first().toStdString();
        return Out(Logs.first());
    }

    QTemporaryDir Folder;
    QTemporaryDir FSheets;
    QStringList Skipped;
    QList<QPair<int, int>> Finished;
    QList<QPair<int, QString>> Faulty;
};

} // namespace

TEST_F(XMLExportTest, EachObjectIsWrittenAsAFileThatXmllintReadsAndTheLogEndsWithSuccess) {
    AddLayer(2);
    for (const bool WithBOM : {true, false}) {
        Finished.clear();
        for (const QString& Name : QDir(Folder.path()).entryList(QDir::Files)) QFile::remove(Out(Name));
        auto Export = Method("Boreholes");
        ASSERT_TRUE(Export->GetExecuteEnabled());
        Export->CurrentTemplate()->SetWriteBOM(WithBOM);
        Export->Run();
        EXPECT_FALSE(Export->GetExecuteEnabled()) << "an export runs once";
        for (int i = 1; i <= 3; ++i) {
            const QString File = Out(QStringLiteral("BH %1 (%1).xml").arg(i));
            const QByteArray Bytes = ReadBytes(File);
            ASSERT_FALSE(Bytes.isEmpty()) << File.toStdString();
            EXPECT_EQ(Bytes.startsWith("\xEF\xBB\xBF<?xml"), WithBOM) << i;
            EXPECT_EQ(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"), !WithBOM) << i;
            EXPECT_TRUE(Bytes.endsWith("</borehole>\r\n"));
            EXPECT_FALSE(Bytes.contains("\n\n") || QByteArray(Bytes).replace("\r\n", "").contains('\n'))
                << "every line ends with CR LF";
            const TProcessResult Lint = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), File});
            EXPECT_EQ(Lint.Code, 0) << Lint.Output.toStdString();
        }
        EXPECT_TRUE(ReadBytes(Out(QStringLiteral("BH 2 (2).xml")))
                        .contains("  <name>BH 2</name>\r\n  <layer>\r\n    <soil>S</soil>\r\n  </layer>\r\n"));
        EXPECT_FALSE(ReadBytes(Out(QStringLiteral("BH 1 (1).xml"))).contains("layer"))
            << "the layer node goes where there are no layers";
        EXPECT_EQ(Finished, (QList<QPair<int, int>>{{0, 364}, {1, 364}, {2, 364}}));
        EXPECT_EQ(QString::fromUtf8(ReadBytes(LogFile())), QStringLiteral("All objects successfully exported\r\n"));
    }
}

TEST_F(XMLExportTest, AStyleSheetGivesWhatXsltprocGivesAfterTheSameReformatting) {
    auto Plain = Method("Boreholes");
    Plain->CurrentTemplate()->SetWriteBOM(false);
    Plain->Run();
    const QString Unstyled = Out(QStringLiteral("BH 1 (1).xml"));
    const TProcessResult Reference = RunTool(QStringLiteral("xsltproc"), {SheetFile(), Unstyled});
    ASSERT_EQ(Reference.Code, 0) << Reference.Output.toStdString();
    QString Formatted;
    ASSERT_TRUE(ReformatXMLText(QString::fromUtf8(Reference.Output), Formatted));
    QByteArray Expected;
    for (const QString& Line : Formatted.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        Expected += Line.toUtf8() + "\r\n";

    QFile::remove(Unstyled);
    auto Styled = Method("Styled");
    Styled->CurrentTemplate()->SetWriteBOM(false);
    Styled->Run();
    EXPECT_EQ(ReadBytes(Unstyled).toStdString(), Expected.toStdString());
    EXPECT_TRUE(Expected.contains("<id>BH 1</id>")) << Expected.toStdString();
}

TEST_F(XMLExportTest, TheZipTargetWritesOneArchiveWithAnEntryPerObject) {
    Method("Boreholes", TExportTarget::xmlET_ZipFile)->Run();
    const QStringList Archives = QDir(Folder.path()).entryList({QStringLiteral("*.zip")}, QDir::Files);
    ASSERT_EQ(Archives.size(), 1);
    EXPECT_TRUE(Archives.first().startsWith(QStringLiteral("Export_")));
    EXPECT_EQ(QDir(Folder.path()).entryList({QStringLiteral("*.xml")}, QDir::Files), QStringList());
    const TProcessResult List = RunTool(QStringLiteral("7zz"), {QStringLiteral("l"), Out(Archives.first())});
    ASSERT_EQ(List.Code, 0) << List.Output.toStdString();
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(List.Output.contains(QStringLiteral("BH %1 (%1).xml").arg(i).toUtf8())) << List.Output.toStdString();
    EXPECT_TRUE(List.Output.contains("3 files")) << List.Output.toStdString();
}

TEST_F(XMLExportTest, AFileThatMayNotBeReplacedIsSkippedAndAFailingObjectIsReported) {
    // an existing file with overwriting off: skipped, reported, left as it was
    QFile Existing(Out(QStringLiteral("BH 2 (2).xml")));
    ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
    Existing.write("old");
    Existing.close();
    auto Keep = Method("Boreholes");
    Keep->ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsFile()->SetOverrideExisting(false);
    Keep->Run();
    EXPECT_EQ(Skipped, QStringList{QStringLiteral("BH 2")});
    EXPECT_EQ(ReadBytes(Existing.fileName()), QByteArray("old"));
    EXPECT_EQ(Keep->CurrentExportCount(), 2);

    // an object whose file cannot be written is an error of its row and of the log; the others are written
    for (const QString& Name : QDir(Folder.path()).entryList(QDir::Files)) QFile::remove(Out(Name));
    AddLayer(2);
    auto Failing = Method("Faulty");
    Failing->Run();
    ASSERT_EQ(Faulty.size(), 1);
    EXPECT_EQ(Faulty.first().first, 1);
    EXPECT_TRUE(Faulty.first().second.startsWith(QStringLiteral("PRJ_ID=TST001|LOCID=2|")))
        << Faulty.first().second.toStdString();
    EXPECT_TRUE(Faulty.first().second.contains(QStringLiteral("bad layer")));
    EXPECT_TRUE(Failing->HadErrors());
    const QString Log = QString::fromUtf8(ReadBytes(LogFile()));
    EXPECT_TRUE(Log.startsWith(QStringLiteral("[BH 2 (2)]\r\nPRJ_ID=TST001\r\nLOCID=2\r\n"))) << Log.toStdString();
    EXPECT_FALSE(Log.contains(QStringLiteral("All objects successfully exported")));
    EXPECT_TRUE(QFile::exists(Out(QStringLiteral("BH 1 (1).xml"))));
    EXPECT_TRUE(QFile::exists(Out(QStringLiteral("BH 3 (3).xml"))));
}
