// The XML export method at the editor fixture's borehole query, with a template configuration written by the test:
// one file per object (read by xmllint), with and without byte-order mark, the log, the XSLT step (against
// xsltproc), the ZIP target (listed by 7zz), a file that may not be overwritten, and an object whose export fails.
#include "exchange/publications/TQClass_PublicationMethodExportXML.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/EditorTestSupport.h"
#include "editors/ServerEditorTestSupport.h"
#include "exchange/XMLTemplateBuild.h"
#include "exchange/publications/TDlg_XML_ConfigTester.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQFRM_PublicationMethodExportXML.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "platform/StringList.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TTransformItemType;

// Gives an empty array both for an empty file and for one that cannot be opened, including the
// empty name LogFile returns. A test that compares the content with an expected text therefore
// fails on a missing file without a check of its own.
QByteArray ReadBytes(const QString& AFileName) {
    QFile File(AFileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The result of one command line tool. Code is the exit code, or -1 for a tool that crashed, so a
// check for 0 covers both cases.
struct TProcessResult {
    int Code = -1;
    QByteArray Output;
};

// Blocks for at most 60 seconds. Output holds standard output followed by standard error, so a
// failed check can print what the tool complained about; a warning on standard error also becomes
// part of the text a caller parses.
TProcessResult RunTool(const QString& AProgram, const QStringList& AArguments) {
    QProcess Process;
    Process.start(AProgram, AArguments);
    Process.waitForFinished(60000);
    return {Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1,
            Process.readAllStandardOutput() + Process.readAllStandardError()};
}

// The helpers shared by the local and the server tests; TBase supplies the database, the objects
// and StartAt. Because TBase is a template parameter, its members are found only through this-> or
// TBase::, and a plain call such as Database() in here does not compile.
template <class TBase> class XMLExportFixtureOn : public TBase {
protected:
    void SetUp() override {
        TBase::SetUp();
        // A fatal failure or a skip in the base only returns from the base's SetUp, so it has to
        // be asked for here. Without this line the templates would be written for a fixture that
        // is not set up.
        if (this->HasFatalFailure() || this->IsSkipped()) return;
        ASSERT_TRUE(Folder.isValid());
        WriteTemplates();
    }

    // "Boreholes": the long name and one element per layer. "Faulty": the same with a layer element whose name XML
    // cannot carry, so that only an object with layers fails. "Styled": "Boreholes" through a style sheet.
    void WriteTemplates() {
        // The templates go through the configuration file, not straight into a method, so Method
        // and the window both select them by display name. The tester test also compares this file
        // byte by byte before and after a change.
        auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
        for (const char* Name : {"Boreholes", "Faulty", "Styled"}) {
            auto* Template = Config->XML_Documents()->AddClassToCollection<TQClass_XML_Document>();
            Template->SetDisplayName(QLatin1String(Name));
            TQClass_XML_Node& Root = *Template->RootNode();
            Root.SetTagName(QStringLiteral("borehole"));
            AddNode(Root, "name", Transform_Macro, "$LONGNAME$");
            // The space in "bad layer" is what makes the name invalid in XML. The template itself
            // can be built and saved; the error appears when an object with at least one layer is
            // exported.
            TQClass_XML_Node* Layer = Root.XML_Nodes()->AddNode(
                QLatin1String(Name) == QLatin1String("Faulty") ? QStringLiteral("bad layer") : QStringLiteral("layer"));
            Layer->XML_TransformItem()->SetTransformType(Transform_Table);
            TQClass_XML_TransformItem_Table* Table = Layer->XML_TransformItem()->XML_TransformItem_Table();
            Table->SetSourceTable(QStringLiteral("QVBLAYER"));
            // The node is repeated once per row of its table, and together with the record count
            // check below it disappears when there are no rows. Object 2 with one layer gets one
            // layer element, objects 1 and 3 get none.
            Table->SetGeneratorType(TGeneratorType::gt_multiplyMyself);
            Table->SetCheckRecordCount(true);
            Layer->AfterInitProperties();
            AddNode(*Layer, "soil", Transform_Macro, "$SOILNAME$");
            // Only the path is stored in the template. The sheet itself is written further down,
            // which is early enough because no export runs before SetUp has ended.
            if (QLatin1String(Name) == QLatin1String("Styled")) Template->SetPostProcXSLT(SheetFile());
        }
        Config->SaveQuarvoClassToFile(QuarvoConfig->GetConfigSystem()->XMLTemplateFile());
        // The file is flushed and closed when Sheet goes out of scope at the end of the method,
        // before a test or xsltproc reads it.
        QFile Sheet(SheetFile());
        ASSERT_TRUE(Sheet.open(QIODevice::WriteOnly));
        // The sheet changes the structure, so a skipped XSLT step cannot go unnoticed: object 1
        // without layers becomes a site element with the id "BH 1" and the layers value 0.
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
        // The object is loaded with its existing data first and the new record is appended to
        // that, so the save works on the complete object and not on an empty one.
        auto Writer = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&this->Database());
        Writer->OBJECT_LoadData(this->Database(), *Object, EditorProjectID, AObjectID);
        TQClass_Table* Layers = Object->TABLES_TableNeeded(QStringLiteral("QVBLAYER"));
        // ASSERT leaves only this helper. The calling test is marked as failed but goes on without
        // the layer.
        ASSERT_NE(Layers, nullptr);
        TQClass_Record* Record = Layers->AppendObjectRecord();
        Record->SetValue(Layers->FindFieldIndex(QStringLiteral("DEPTH")), QStringLiteral("2.5"));
        Record->SetValue(Layers->FindFieldIndex(QStringLiteral("SOILNAME")), QStringLiteral("S"));
        Layers->TableData()->WasUpdateC = true;
        Writer->OBJECT_SaveData(this->Database(), *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }

    // The method at the borehole query with the template, the folder and the target; its events recorded.
    std::unique_ptr<TQClass_PublicationMethodExportXML> Method(const char* ATemplate,
                                                               TExportTarget ATarget = TExportTarget::xmlET_File) {
        // The query and the database are assigned before InitMethod, the options after it, so the
        // values of the test are the last ones written. The caller owns the method; its callbacks
        // capture the fixture, so it must not outlive the test.
        auto Result = CreateRoot<TQClass_PublicationMethodExportXML>();
        Result->QOMClass = &ObjectQueryNode(this->Objects(), QStringLiteral("QVBORE"));
        Result->Database = &this->Database();
        Result->InitMethod();
        Result->ExportOptions()->SetTemplateName(QLatin1String(ATemplate));
        Result->ExportOptions()->SetExportFolder(Folder.path());
        Result->ExportOptions()->SetExportTarget(ATarget);
        // The three lists belong to the fixture and not to the method. A test that runs several
        // methods collects the events of all of them unless it clears the lists in between.
        Result->OnCanNotWriteFile = [this](const QString& AName) { Skipped << AName; };
        Result->OnSingleItemFinish = [this](int ARow, int, int AImage) { Finished << QPair<int, int>(ARow, AImage); };
        // The report is handed over with its ownership and is gone when the callback returns, so
        // its lines are copied into one string joined by "|", for example "PRJ_ID=TST001|LOCID=2|"
        // followed by the error. The row counts from 0, so object 2 is row 1.
        Result->OnProgressEventErrorDoc = [this](int ARow, std::unique_ptr<TStringList> AReport) {
            QStringList Lines;
            for (int i = 0; i < AReport->Count(); ++i) Lines << AReport->Strings(i);
            Faulty << QPair<int, QString>(ARow, Lines.join(QLatin1Char('|')));
        };
        return Result;
    }

    // The log file of the run: its name follows the pattern.
    QString LogFile() const {
        // Needs exactly one log in the folder. With none or several the name is empty, ReadBytes
        // then gives nothing and the comparison in the test fails. A test that exports twice has
        // to delete the first log before it asks for the second.
        const QStringList Logs = QDir(Folder.path()).entryList({QStringLiteral("*.log")}, QDir::Files);
        if (Logs.size() != 1) return QString();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so work only
        // in void functions.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Export_\\d\\d\\.\\d\\d\\.\\d{4} \\(\\d\\d\\.\\d\\d\\.\\d\\d\\)\\.log$"))
                        .match(Logs.first())
                        .hasMatch())
            << Logs.first().toStdString();
        return Out(Logs.first());
    }

    // Starts "Publish and export" at the borehole query, selects the XML export and hands its method and frame to
    // ADrive; then Execute runs it and AAfter sees the frame after the run. Other dialogs go to AOther (OK without
    // one).
    void ExportThroughWindow(const std::function<void(TQClass_PublicationMethodExportXML&,
                                                      TQFRM_PublicationMethodExportXML&)>& ADrive,
                             const std::function<void(TQFRM_PublicationMethodExportXML&)>& AAfter,
                             const std::function<int(QDialog&)>& AOther = {}) {
        // The handler receives each modal dialog instead of the user, and its return value is the
        // dialog's result. It can be entered again while it is still running: a click in ADrive
        // that opens a further dialog comes back here, fails the cast to TMeth_Publication and
        // goes to AOther.
        ExecModalHandler = [&](QDialog& D) {
            auto* form = dynamic_cast<TMeth_Publication*>(&D);
            if (!form) return AOther ? AOther(D) : mrOk;
            form->show();
            QCoreApplication::processEvents();
            // The method is looked up by the caption from the text table and not by a literal, so
            // the test does not depend on the wording of the entry.
            TQuarvoTreeNode* item = form->MethodListView->FindItemByCaption(GetText(5703), false);
            EXPECT_NE(item, nullptr);
            if (!item) return mrCancel;
            // Making the node current is what selects the method. The events are processed before
            // SelectedMethod is asked and before the frame is searched among the children of the
            // form.
            form->MethodListView->SetCurrentNode(item);
            QCoreApplication::processEvents();
            auto* method = dynamic_cast<TQClass_PublicationMethodExportXML*>(form->SelectedMethod());
            TQFRM_PublicationMethodExportXML* frame = nullptr;
            // The search takes every QFrame and narrows it with dynamic_cast, which works whether
            // or not the frame class has Qt meta-object data of its own. If several frames
            // matched, the last one would be used.
            for (QFrame* child : form->findChildren<QFrame*>())
                if (auto* found = dynamic_cast<TQFRM_PublicationMethodExportXML*>(child)) frame = found;
            EXPECT_NE(method, nullptr);
            EXPECT_NE(frame, nullptr);
            // EXPECT does not leave the lambda, so the null pointers need this return before they
            // are dereferenced below.
            if (!method || !frame) return mrCancel;
            ADrive(*method, *frame);
            QCoreApplication::processEvents();
            // Without AAfter the Execute button is not pressed. Callers that pass an empty
            // function only look at the settings or at another dialog, and no export takes place.
            if (AAfter) {
                EXPECT_TRUE(form->Btn_Ok->isEnabled());
                form->Btn_Ok->click();
                QCoreApplication::processEvents();
                // The frame is inspected while the window still exists. After StartAt has
                // returned, neither the method nor the frame may be used.
                AAfter(*frame);
            }
            form->hide();
            return mrOk;
        };
        // This opens the window, so the handler above runs inside this call, and ADrive and AAfter
        // have finished when it returns.
        this->StartAt(ObjectQueryNode(this->Objects(), QStringLiteral("QVBORE")), TMethodIdent::CWT_Publication);
    }

    // An unknown name gives index -1, which clears the selection, so a misspelt template shows up
    // as no template and not as the one chosen before.
    static void ChooseTemplate(TQFRM_PublicationMethodExportXML& AFrame, const char* AName) {
        AFrame.CB_Docs->setCurrentIndex(AFrame.CB_Docs->findText(QLatin1String(AName)));
    }

    // The export folder. The tests list it, count its files and empty it, so nothing else may be
    // kept here; the style sheet has a directory of its own for that reason. Both directories are
    // removed with the fixture.
    QTemporaryDir Folder;
    QTemporaryDir FSheets;
    // Holds the name of the object, such as "BH 2", not the name of the file. This list and the
    // two below are filled only by methods made with Method, not by the one in the window.
    QStringList Skipped;
    QList<QPair<int, int>> Finished;
    QList<QPair<int, QString>> Faulty;
};

using XMLExportTest = XMLExportFixtureOn<EditorTest>;
class XMLExportServerTest : public XMLExportFixtureOn<ServerEditorTest> {};

} // namespace

TEST_F(XMLExportTest, EachObjectIsWrittenAsAFileThatXmllintReadsAndTheLogEndsWithSuccess) {
    // Only object 2 gets a layer, so one run covers an object with rows as well as objects
    // without.
    AddLayer(2);
    for (const bool WithBOM : {true, false}) {
        Finished.clear();
        // Removes the files of the first pass together with its log. Otherwise LogFile would find
        // two logs in the second pass, and an old XML file could stand in for one that was not
        // written.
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
            // With the mark, the bytes EF BB BF come directly before the declaration; without it,
            // the declaration has to start at the first byte. Each of the two checks expects the
            // opposite of the other, so a wrong setting fails both.
            EXPECT_EQ(Bytes.startsWith("\xEF\xBB\xBF<?xml"), WithBOM) << i;
            EXPECT_EQ(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"), !WithBOM) << i;
            EXPECT_TRUE(Bytes.endsWith("</borehole>\r\n"));
            // Once the CR LF pairs are taken out, any LF left over stood alone: "a\r\nb\nc"
            // becomes "ab\nc" and fails. The copy is needed because replace changes the array it
            // is called on.
            EXPECT_FALSE(Bytes.contains("\n\n") || QByteArray(Bytes).replace("\r\n", "").contains('\n'))
                << "every line ends with CR LF";
            const TProcessResult Lint = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), File});
            EXPECT_EQ(Lint.Code, 0) << Lint.Output.toStdString();
        }
        EXPECT_TRUE(ReadBytes(Out(QStringLiteral("BH 2 (2).xml")))
                        .contains("  <name>BH 2</name>\r\n  <layer>\r\n    <soil>S</soil>\r\n  </layer>\r\n"));
        EXPECT_FALSE(ReadBytes(Out(QStringLiteral("BH 1 (1).xml"))).contains("layer"))
            << "the layer node goes where there are no layers";
        // The rows count from 0 in the order of the objects, and 364 is the image of a row without
        // error; the window test shows 420 for a faulty one.
        EXPECT_EQ(Finished, (QList<QPair<int, int>>{{0, 364}, {1, 364}, {2, 364}}));
        // The comparison is for the whole file, so any further line in the log fails the test too.
        EXPECT_EQ(QString::fromUtf8(ReadBytes(LogFile())), QStringLiteral("All objects successfully exported\r\n"));
    }
}

TEST_F(XMLExportTest, AStyleSheetGivesWhatXsltprocGivesAfterTheSameReformatting) {
    auto Plain = Method("Boreholes");
    // Both runs leave out the mark: the results are compared byte by byte, and the expected bytes
    // are built without one.
    Plain->CurrentTemplate()->SetWriteBOM(false);
    Plain->Run();
    const QString Unstyled = Out(QStringLiteral("BH 1 (1).xml"));
    const TProcessResult Reference = RunTool(QStringLiteral("xsltproc"), {SheetFile(), Unstyled});
    ASSERT_EQ(Reference.Code, 0) << Reference.Output.toStdString();
    QString Formatted;
    // The output of xsltproc is indented differently from the export, so it goes through the
    // formatter before the comparison. The test therefore covers the transformation, not the
    // formatter itself.
    ASSERT_TRUE(ReformatXMLText(QString::fromUtf8(Reference.Output), Formatted));
    QByteArray Expected;
    // Empty lines are dropped and each line gets CR LF, the line ending of the exported files.
    for (const QString& Line : Formatted.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        Expected += Line.toUtf8() + "\r\n";

    // The styled export writes to the same file name. With the plain file gone, the bytes read
    // below can only come from the second run.
    QFile::remove(Unstyled);
    auto Styled = Method("Styled");
    Styled->CurrentTemplate()->SetWriteBOM(false);
    Styled->Run();
    EXPECT_EQ(ReadBytes(Unstyled).toStdString(), Expected.toStdString());
    // Checks the reference itself. If the sheet matched nothing, both sides could agree on an
    // almost empty document and the comparison alone would pass.
    EXPECT_TRUE(Expected.contains("<id>BH 1</id>")) << Expected.toStdString();
}

TEST_F(XMLExportTest, NamesAndNamespaceDeclarationsAreWrittenAsTheTemplateHoldsThem) {
    // A prefixed root with its declarations among other attributes, a default namespace below it, a prefix declared
    // again inside, and the outer prefix used after that scope.
    auto Document = CreateRoot<TQClass_XML_Document>();
    Document->SetWriteBOM(false);
    TQClass_XML_Node& Root = *Document->RootNode();
    Root.SetTagName(QStringLiteral("gml:FeatureCollection"));
    // This attribute comes before the namespace declarations on purpose: the expected text keeps
    // exactly this order, so a writer that moves declarations to the front fails.
    Root.SetAttributContent(QStringLiteral("version"), QStringLiteral("2"));
    Root.SetAttributContent(QStringLiteral("xmlns:gml"), QStringLiteral("http://www.opengis.net/gml"));
    Root.SetAttributContent(QStringLiteral("xmlns:app"), QStringLiteral("urn:app"));
    TQClass_XML_Node* Site = AddNode(Root, "site");
    Site->SetAttributContent(QStringLiteral("xmlns"), QStringLiteral("urn:site"));
    AddNode(*Site, "name", Transform_Nothing, "B1");
    TQClass_XML_Node* Layer = AddNode(*Site, "app:layer");
    // Binds app to a second namespace for this element and its children only. The app:note element
    // added to the root at the end is outside that scope and must appear without a declaration of
    // its own.
    Layer->SetAttributContent(QStringLiteral("xmlns:app"), QStringLiteral("urn:app2"));
    Layer->SetAttributContent(QStringLiteral("app:kind"), QStringLiteral("sand"));
    AddNode(*Layer, "app:depth", Transform_Nothing, "2.5");
    AddNode(*Site, "gml:pos", Transform_Nothing, "1 2")
        ->SetAttributContent(QStringLiteral("srsName"), QStringLiteral("EPSG:25832"));
    AddNode(Root, "app:note", Transform_Nothing, "x");

    QByteArray Bytes;
    {
        // The buffer lives in a block of its own so that it is closed and gone before
        // PostProcessXML changes the same byte array.
        QBuffer Buffer(&Bytes);
        ASSERT_TRUE(Buffer.open(QIODevice::WriteOnly));
        Document->SaveToXMLStream(Buffer);
    }
    Method("Boreholes")->PostProcessXML(*Document, Bytes);
    EXPECT_FALSE(Document->HasError());
    EXPECT_EQ(Bytes.toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<gml:FeatureCollection version=\"2\" xmlns:gml=\"http://www.opengis.net/gml\" xmlns:app=\"urn:app\">\r\n"
              "  <site xmlns=\"urn:site\">\r\n"
              "    <name>B1</name>\r\n"
              "    <app:layer xmlns:app=\"urn:app2\" app:kind=\"sand\">\r\n"
              "      <app:depth>2.5</app:depth>\r\n"
              "    </app:layer>\r\n"
              "    <gml:pos srsName=\"EPSG:25832\">1 2</gml:pos>\r\n"
              "  </site>\r\n"
              "  <app:note>x</app:note>\r\n"
              "</gml:FeatureCollection>\r\n");
}

TEST_F(XMLExportTest, TheZipTargetWritesOneArchiveWithAnEntryPerObject) {
    // The method is a temporary and is destroyed at the end of this statement, before the archive
    // is searched for and listed.
    Method("Boreholes", TExportTarget::xmlET_ZipFile)->Run();
    const QStringList Archives = QDir(Folder.path()).entryList({QStringLiteral("*.zip")}, QDir::Files);
    ASSERT_EQ(Archives.size(), 1);
    EXPECT_TRUE(Archives.first().startsWith(QStringLiteral("Export_")));
    EXPECT_EQ(QDir(Folder.path()).entryList({QStringLiteral("*.xml")}, QDir::Files), QStringList());
    const TProcessResult List = RunTool(QStringLiteral("7zz"), {QStringLiteral("l"), Out(Archives.first())});
    ASSERT_EQ(List.Code, 0) << List.Output.toStdString();
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(List.Output.contains(QStringLiteral("BH %1 (%1).xml").arg(i).toUtf8())) << List.Output.toStdString();
    // The total in the listing of 7zz. It shows that the archive holds nothing but the three
    // objects, so a log packed with them would fail here.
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
    // A skipped object does not count: three objects less the one kept gives 2.
    EXPECT_EQ(Keep->CurrentExportCount(), 2);

    // an object whose file cannot be written is an error of its row and of the log; the others are written
    for (const QString& Name : QDir(Folder.path()).entryList(QDir::Files)) QFile::remove(Out(Name));
    AddLayer(2);
    auto Failing = Method("Faulty");
    Failing->Run();
    // Only object 2 has a layer and so reaches the invalid element name; the other two leave that
    // node out and succeed with the same template.
    ASSERT_EQ(Faulty.size(), 1);
    EXPECT_EQ(Faulty.first().first, 1);
    EXPECT_TRUE(Faulty.first().second.startsWith(QStringLiteral("PRJ_ID=TST001|LOCID=2|")))
        << Faulty.first().second.toStdString();
    EXPECT_TRUE(Faulty.first().second.contains(QStringLiteral("bad layer")));
    EXPECT_TRUE(Failing->HadErrors());
    const QString Log = QString::fromUtf8(ReadBytes(LogFile()));
    // In the log the report has a heading with the file name without its extension, and its lines
    // end with CR LF, whereas the callback joined them with "|".
    EXPECT_TRUE(Log.startsWith(QStringLiteral("[BH 2 (2)]\r\nPRJ_ID=TST001\r\nLOCID=2\r\n"))) << Log.toStdString();
    EXPECT_FALSE(Log.contains(QStringLiteral("All objects successfully exported")));
    EXPECT_TRUE(QFile::exists(Out(QStringLiteral("BH 1 (1).xml"))));
    // Object 3 comes after the failing one, so its file shows that the run goes on after an error.
    EXPECT_TRUE(QFile::exists(Out(QStringLiteral("BH 3 (3).xml"))));
}

TEST_F(XMLExportTest, TheWindowExportsWithTheFrameAndShowsTheFaultyObject) {
    AddLayer(2);
    ExportThroughWindow(
        [&](TQClass_PublicationMethodExportXML& AMethod, TQFRM_PublicationMethodExportXML& AFrame) {
            AFrame.Edit_Destpath->setText(Folder.path());
            ChooseTemplate(AFrame, "Faulty");
            EXPECT_EQ(AMethod.ExportOptions()->TemplateName(), QStringLiteral("Faulty"));
            EXPECT_EQ(AMethod.ExportOptions()->ExportFolder(), Folder.path());
            // Switching to ZIP and back checks that the overwrite option is available for single
            // files only. The test has to end on files, because the run below is expected to write
            // "BH 1 (1).xml".
            AFrame.RB_ExportToZIP->click();
            EXPECT_FALSE(AFrame.Check_Override->isEnabled());
            EXPECT_EQ(AMethod.ExportOptions()->ExportTarget(), TExportTarget::xmlET_ZipFile);
            AFrame.RB_ExportToFiles->click();
            EXPECT_TRUE(AFrame.Check_Override->isEnabled());
            EXPECT_TRUE(AMethod.GetExecuteEnabled());
        },
        [&](TQFRM_PublicationMethodExportXML& AFrame) {
            // isVisibleTo asks whether the panel would show if the frame did, so the answer does
            // not depend on the window being on the screen.
            EXPECT_TRUE(AFrame.Panel_ProcessView->isVisibleTo(&AFrame));
            EXPECT_FALSE(AFrame.Panel_Settings->isVisibleTo(&AFrame));
            ASSERT_EQ(AFrame.ResultList->Root()->Count(), 3);
            QList<int> Images;
            for (int i = 0; i < 3; ++i) Images << AFrame.ResultList->Root()->Items(i)->ImageIndex();
            // The middle row is object 2, whose layer element cannot be written; 420 is the image
            // of a faulty row.
            EXPECT_EQ(Images, (QList<int>{364, 420, 364}));
            EXPECT_EQ(AFrame.ResultList->Root()->Items(1)->Texts(1), QStringLiteral("BH 2"));
            // The faulty object counts as done as well, so the number is 3 and not 2.
            EXPECT_EQ(AFrame.StatusFields[0]->text(), QStringLiteral("3 Objects done"));
            EXPECT_FALSE(AFrame.Button_Stop->isEnabled());
            // selecting the faulty row by the keyboard shows its report and stops the list from following new rows;
            // End selects the last row, which has no report, and lets the list follow again
            QTest::keyClick(AFrame.ResultList, Qt::Key_Home);
            EXPECT_EQ(AFrame.ResultList->currentIndex().row(), 0);
            EXPECT_TRUE(AFrame.Memo_ItemInfo->toPlainText().isEmpty());
            QTest::keyClick(AFrame.ResultList, Qt::Key_Down);
            EXPECT_TRUE(AFrame.Memo_ItemInfo->toPlainText().startsWith(QStringLiteral("PRJ_ID=TST001\nLOCID=2\n")))
                << AFrame.Memo_ItemInfo->toPlainText().toStdString();
            EXPECT_FALSE(AFrame.AutoScroll());
            QTest::keyClick(AFrame.ResultList, Qt::Key_End);
            EXPECT_EQ(AFrame.ResultList->currentIndex().row(), 2);
            EXPECT_TRUE(AFrame.Memo_ItemInfo->toPlainText().isEmpty());
            EXPECT_TRUE(AFrame.AutoScroll());
        });
    EXPECT_TRUE(QFile::exists(Out(QStringLiteral("BH 1 (1).xml"))));

    // the options the user exported with come back with the next frame
    ExportThroughWindow(
        [&](TQClass_PublicationMethodExportXML& AMethod, TQFRM_PublicationMethodExportXML& AFrame) {
            // This is a new window with a new method and frame, so the values can only come from
            // what the first export stored.
            EXPECT_EQ(AFrame.Edit_Destpath->text(), Folder.path());
            EXPECT_EQ(AFrame.CB_Docs->currentText(), QStringLiteral("Faulty"));
            // a template name that no longer exists leaves the list without selection and Execute off
            AMethod.ExportOptions()->SetTemplateName(QStringLiteral("Gone"));
            EXPECT_FALSE(AMethod.GetExecuteEnabled());
        },
        {});
}

// The template editor prepares the document when it connects its page: the generators' table types are registered,
// and a key list whose file is missing raises nothing there (the export raises it).
TEST_F(XMLExportTest, TheTemplateEditorPreparesTheDocumentWithoutRaising) {
    auto Document = CreateRoot<TQClass_XML_Document>();
    Document->SetDatabase(&Database());
    // The path lies in the temporary folder, where no such file is ever created.
    Document->KeyListConfig()->SetDBFileName(Folder.path() + QStringLiteral("/gone.sqlite"));
    TQClass_XML_Node& Root = *Document->RootNode();
    Root.SetTagName(QStringLiteral("borehole"));
    Root.XML_TransformItem()->SetTransformType(Transform_Simple);
    TQClass_XML_TransformItem_Simple& Codes = *Root.XML_TransformItem()->XML_TransformItem_Simple();
    // The linked table is what makes the node depend on the missing key list file.
    Codes.SetItemListType(TItemListType::ilt_LinkedDBTable);
    Codes.SetKeyListDescriptor(QStringLiteral("List"));
    AddNode(Root, "layer", Transform_LayerGenerator);
    // Checked beforehand, so that the entry found afterwards is known to come from
    // BeforeConnectFrame.
    ASSERT_FALSE(Document->TabsetToLoad.Contains(19));
    Document->BeforeConnectFrame();
    EXPECT_TRUE(Document->TabsetToLoad.Contains(19));
    EXPECT_TRUE(Document->TabsetToLoad.Contains(2));
    EXPECT_EQ(Document->Database(), &Database());
    // The same document with the same missing file: prepared directly it raises, which shows that
    // the quiet call above did not succeed just because the file was not needed.
    EXPECT_THROW(Document->PrepareDocument(true, &Database()), EQuarvoError);
}

// The command messages that reach a stand-in main window.
class THelpRequests : public QWidget {
public:
    QList<std::pair<qint64, qint64>> Params;
    bool event(QEvent* AEvent) override {
        // Messages are only recorded and then passed on, so the widget otherwise behaves like any
        // other.
        if (auto* Message = dynamic_cast<QuarvoMessageEvent*>(AEvent))
            Params.append({qint64(Message->WParam), qint64(Message->LParam)});
        return QWidget::event(AEvent);
    }
};

TEST_F(XMLExportTest, TheTesterPreviewsOnceAfterQuickChangesAndAChangeIsSavedEvenOnCancel) {
    const QString ConfigFile = QuarvoConfig->GetConfigSystem()->XMLTemplateFile();
    // The pass without a change comes first and must leave the file alone; the second pass then
    // starts from the same templates.
    for (const bool Change : {false, true}) {
        const QByteArray Before = ReadBytes(ConfigFile);
        // The value -1 stays if the tester never opens, so the checks after the window fail
        // instead of passing on a default of 0.
        int PreviewsAfterStart = -1;
        int PreviewsAfterChanges = -1;
        QString PreviewText;
        ExportThroughWindow(
            [&](TQClass_PublicationMethodExportXML&, TQFRM_PublicationMethodExportXML& AFrame) {
                AFrame.Edit_Destpath->setText(Folder.path());
                ChooseTemplate(AFrame, "Boreholes");
                // Opens the tester as a second modal dialog, which enters the handler again while
                // this call is waiting and ends up in the last function below.
                AFrame.Btn_OpenConfig->click();
            },
            {},
            [&](QDialog& D) {
                auto* Tester = dynamic_cast<TDlg_XML_ConfigTester*>(&D);
                EXPECT_NE(Tester, nullptr);
                if (!Tester) return mrOk;
                PreviewsAfterStart = Tester->PreviewCount();
                PreviewText = Tester->Preview->toPlainText();
                if (!Change) {
                    // Help asks the main window for the help of the page shown in the editor
                    THelpRequests Main;
                    const ScopedValue<QWidget*> Swap(ApplicationMainForm, &Main);
                    Tester->ButtonHelp->click();
                    QCoreApplication::processEvents();
                    const int Page = Tester->GetHelpID();
                    EXPECT_EQ(Main.Params, (QList<std::pair<qint64, qint64>>{{83, Page == -1 ? 56 : Page}}));
                }
                if (Change) {
                    // three quick changes on a page: one preview 500 ms after the last
                    for (int i = 0; i < 3; ++i) {
                        // Each round posts one change and processes events for 100 ms, well under
                        // the delay, so each change arrives while the preview for the one before
                        // is still pending.
                        PostMessage(Tester, QClassPropertyChangeMessage(), 100, 320);
                        QElapsedTimer Wait;
                        Wait.start();
                        while (Wait.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                    }
                    // About 300 ms have passed since the first change and 100 ms since the last,
                    // so nothing may have been previewed yet.
                    EXPECT_EQ(Tester->PreviewCount(), PreviewsAfterStart);
                    QElapsedTimer Wait;
                    Wait.start();
                    while (Wait.elapsed() < 900) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                    // The 900 ms wait covers the remaining delay with some reserve. One preview at
                    // the start and one for all three changes give 2; a preview per change would
                    // give 4.
                    PreviewsAfterChanges = Tester->PreviewCount();
                    // The cast relies on the export frame being the parent of the tester. The
                    // template reached this way is the one the method holds, not a copy read from
                    // the file.
                    auto* Template = dynamic_cast<TQClass_XML_Document*>(
                        static_cast<TQFRM_PublicationMethodExportXML*>(Tester->parentWidget())
                            ->Method()
                            ->CurrentTemplate());
                    if (Template) Template->SetDescription(QStringLiteral("changed in the tester"));
                }
                return mrCancel;
            });
        EXPECT_EQ(PreviewsAfterStart, 1) << "the first object is previewed at once";
        EXPECT_TRUE(PreviewText.contains(QStringLiteral("<name>BH 1</name>"))) << PreviewText.toStdString();
        if (Change) {
            EXPECT_EQ(PreviewsAfterChanges, 2);
            EXPECT_NE(ReadBytes(ConfigFile), Before) << "a changed template is written also after Cancel";
            auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
            // Read into a fresh configuration, so the description can only come from the file and
            // not from the objects the window worked on.
            Config->LoadQuarvoClassFromFile(ConfigFile, true);
            EXPECT_EQ(Config->XML_Documents()->FindDocument(QStringLiteral("Boreholes"))->Description(),
                      QStringLiteral("changed in the tester"));
        } else {
            EXPECT_EQ(ReadBytes(ConfigFile), Before) << "an unchanged template is not written";
        }
    }
}

TEST_P(XMLExportServerTest, AnExternalTableGivesEachObjectItsOwnRows) {
    // a table of the database outside the object type, beside the project's tables
    const QString Table = Database().Connection().QDO_GetSchemaTabName(QStringLiteral("EXTDATA"));
    Database().Connection().ExecuteSQL(QStringLiteral("CREATE TABLE ") + Table +
                                       QStringLiteral(" (PRJ_ID VARCHAR(10), LOCID INTEGER, VAL VARCHAR(20))"));
    // The row of project OTHER has the same LOCID as object 1, so selecting by LOCID alone would
    // add "foreign". Object 1 has two rows, object 2 one and object 3 none, which covers
    // repetition, a single element and the dropped node.
    for (const char* Row : {"'TST001', 1, 'one'", "'TST001', 2, 'two'", "'OTHER', 1, 'foreign'", "'TST001', 1, 'uno'"})
        Database().Connection().ExecuteSQL(QStringLiteral("INSERT INTO ") + Table + QStringLiteral(" VALUES (") +
                                           QLatin1String(Row) + QLatin1Char(')'));
    auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
    auto* Template = Config->XML_Documents()->AddClassToCollection<TQClass_XML_Document>();
    Template->SetDisplayName(QStringLiteral("External"));
    Template->SetWriteBOM(false);
    Template->RootNode()->SetTagName(QStringLiteral("borehole"));
    // The second table does not exist in the database. Its node has to vanish without an error, so
    // the expected file contains only the elements of EXTDATA.
    for (const char* Table : {"EXTDATA", "NOSUCHTABLE"}) {
        TQClass_XML_Node* Ext = AddTableNode(*Template->RootNode(), "ext", Table, TGeneratorType::gt_multiplyMyself);
        Ext->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTableType(TSourceTableType::stt_ExternalTable);
        Ext->XML_TransformItem()->XML_TransformItem_Table()->SetCheckRecordCount(true);
        AddNode(*Ext, "val", Transform_Macro, "$VAL$");
    }
    // The method is given the name of a template that is not in the configuration file; the
    // collection that contains it follows with the next call, which takes over ownership and
    // leaves Config empty.
    auto Export = Method("External");
    Export->SetTemplateColl(std::move(Config));
    Export->Run();
    EXPECT_TRUE(Faulty.isEmpty()) << (Faulty.isEmpty() ? std::string() : Faulty.first().second.toStdString());
    EXPECT_EQ(Export->CurrentTemplate()->ExternalTableNames.Count(), 1) << "a table the database lacks is not listed";
    EXPECT_EQ(QString::fromUtf8(ReadBytes(Out(QStringLiteral("BH 1 (1).xml")))),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<borehole>\r\n"
                             "  <ext>\r\n    <val>one</val>\r\n  </ext>\r\n  <ext>\r\n    <val>uno</val>\r\n  </ext>\r\n"
                             "</borehole>\r\n"));
    EXPECT_TRUE(ReadBytes(Out(QStringLiteral("BH 2 (2).xml"))).contains("<val>two</val>"));
    EXPECT_FALSE(ReadBytes(Out(QStringLiteral("BH 3 (3).xml"))).contains("<ext>"));
}

// The test runs once per database, and the name of the database becomes the last part of the test
// name. Names added here may contain only letters, digits and underscores, and each may appear
// once, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Databases, XMLExportServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });
