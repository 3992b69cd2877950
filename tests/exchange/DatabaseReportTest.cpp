// "Create report" on a template made here (mimetype, content.xml, styles.xml): the parameters it asks for, the run
// with its protocol, the saved document read back with python3's zipfile and xmllint, and the next run starting
// from the template again.
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "exchange/BoundFrame.h"
#include "exchange/ODTTemplateFixture.h"
#include "exchange/publications/TQCLASS_QuarvoOpenDocumentText.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "exchange/publications/TQClass_PublicationMethodCreateDatabaseReport.h"
#include "exchange/publications/TQFRM_PublicationMethodCreateDatabaseReport.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"

#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Runs a program to its end, waiting up to 60 seconds, and returns its standard output followed by
// its error output. The error text is included so that a failing script shows its reason in the
// message of the expectation that reads the result.
QString RunProgram(const QString& AProgram, const QStringList& AArguments, int* AExitCode = nullptr) {
    QProcess process;
    process.start(AProgram, AArguments);
    process.waitForFinished(60000);
    if (AExitCode) *AExitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// The first entry's name and compression, and content.xml, as python3's zipfile reads them.
QString ZipHeadAndContent(const QString& AFile) {
    // The script prints one line for the entry and then the raw content.xml. Callers split at the
    // first line break: the head is "mimetype 0" when the entry is stored uncompressed, and the
    // rest is the document.
    return RunProgram(QStringLiteral("python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\ni = z.infolist()[0]\n"
                               "print(i.filename, i.compress_type)\nsys.stdout.write(z.read('content.xml').decode())"),
                AFile});
}

// Fixture that drives the report method through its page without a user. Two hooks replace the
// windows: message boxes are recorded in Messages, and the change protocol is flattened into
// Protocol and answered with Confirm. The files lie in a temporary folder of each test.
class DatabaseReportTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The clock is fixed so that the date written during a run equals the date a test works
        // out afterwards.
        UseFixedClock();
        Template = Folder.filePath(QStringLiteral("report.odt"));
        Target = Folder.filePath(QStringLiteral("done.odt"));
        // The argument true gives a template that has a style element; one test overwrites the
        // file with the variant without it.
        WriteODTTemplate(Template, ODTTemplateContent(true));
        Method = CreateRoot<TQClass_PublicationMethodCreateDatabaseReport>();
        Page = BoundFrame<TQFRM_PublicationMethodCreateDatabaseReport>(Method.get());
        // Answers a dialog at once with mrOk, as a real modal dialog would wait for input and
        // block the test.
        ExecModalHandler = [this](QDialog& D) {
            Messages << MessageRecord(D);
            return int(mrOk);
        };
        ShowODTChangeProtocol = [this](TQClass_ODTChangeProtocols& AProtocols) {
            for (int i = 0; i < AProtocols.Count(); ++i) {
                const TQClass_ODTChangeProtocol* entry = AProtocols.Entry(i);
                // An entry becomes "macro type, message type, macro text|protocol text", such as
                // "3 2 #Quarvo:getmakro?$NOSUCHMACRO$#|" and its message. The two texts go into
                // one arg call, which fills both places in a single pass, so a percent sign in the
                // macro text cannot be taken for a place marker.
                Protocol << QStringLiteral("%1 %2 %3|%4")
                                .arg(int(entry->MakroType()))
                                .arg(int(entry->MessageType()))
                                .arg(entry->MakroText(), entry->ProtocolText());
            }
            return Confirm;
        };
    }
    // Fetches the list through the method on each call, so a test sees the values of the template
    // opened last.
    TQClass_InputPropertiesValues& Values() const { return *Method->QuarvoODT()->InputPropertiesValues(); }
    QString ValueNames() const {
        QStringList names;
        for (int i = 0; i < Values().Count(); ++i) {
            const TQClass_InputProperty* property = Values().Value(i)->PropertyDefinitions();
            names << QStringLiteral("%1 %2 %3").arg(int(property->PropertyType())).arg(property->Description(),
                                                                                       property->MacroName());
        }
        return names.join(QLatin1Char('\n'));
    }
    // Relies on the order in which the template yields its parameters: number, date, text. A
    // template with three values must be open before this is called.
    void FillValues(const QString& AText) const {
        Values().Value(0)->SetInputValue(QStringLiteral("12.5"));
        Values().Value(1)->SetInputValue(QStringLiteral("02.01.2027"));
        Values().Value(2)->SetInputValue(AText);
    }
    // Opens the template on the page, fills the values and runs the method as the window's Execute does.
    void RunReport(bool AReplace, const QString& AText = QStringLiteral("a < b & c")) {
        // Opening comes first because it creates the input values that FillValues writes to. Run
        // comes last, since it refuses empty values and needs the target and the replace mode.
        Page->OpenTemplate(Template);
        Page->SetTargetFile(Target);
        Method->FDoReplace = AReplace;
        FillValues(AText);
        Method->Run();
    }
    // The text of the document's paragraphs, one per line, as python3's XML reader reads them; xmllint must accept
    // the file.
    QString Paragraphs(const QString& AContentFile) const {
        int code = -1;
        const QString lint = RunProgram(QStringLiteral("xmllint"), {QStringLiteral("--noout"), AContentFile}, &code);
        EXPECT_EQ(code, 0) << lint.toStdString();
        // itertext joins the text of nested spans, so a line reads whole even where a marked
        // placeholder splits it. The reader also resolves entities, so the tests compare plain
        // characters.
        return RunProgram(QStringLiteral("python3"),
                          {QStringLiteral("-c"),
                           QStringLiteral("import sys, xml.etree.ElementTree as E\n"
                                          "for p in E.parse(sys.argv[1]).iter('{urn:oasis:names:tc:opendocument:xmlns:text:1.0}p'):"
                                          " print(''.join(p.itertext()))"),
                           AContentFile});
    }
    QTemporaryDir Folder;
    QString Template;
    QString Target;
    // Declared before Page, so it is destroyed after it: the page is bound to this method and must
    // go first. Folder stands above both and is removed later still.
    std::unique_ptr<TQClass_PublicationMethodCreateDatabaseReport> Method;
    std::unique_ptr<TQFRM_PublicationMethodCreateDatabaseReport> Page;
    QStringList Messages;
    QStringList Protocol;
    bool Confirm = true;
};

TEST_F(DatabaseReportTest, TheTemplateAsksForOneValuePerDistinctParameter) {
    EXPECT_EQ(Page->PNParams->height(), 0);
    EXPECT_EQ(Page->height(), TQFRM_PublicationMethodCreateDatabaseReport::BaseHeight);
    Page->OpenTemplate(Template);
    // The leading numbers are the property types: 0 for the number, 2 for the date, 1 for the
    // text. Depth is listed once although the report prints it in two paragraphs.
    EXPECT_EQ(ValueNames(), QStringLiteral("0 Depth NumParam?Depth|\n2 Day DateParam?Day|\n1 Author TextParam?Author|"));
    ASSERT_NE(Page->ParamsPanel, nullptr);
    EXPECT_EQ(Page->height(), Page->PNParams->height() + TQFRM_PublicationMethodCreateDatabaseReport::BaseHeight);
    EXPECT_FALSE(Method->GetExecuteEnabled()) << "no target yet";
    Page->SetTargetFile(Target);
    EXPECT_TRUE(Method->GetExecuteEnabled());

    // another template without parameters: no parameter panel
    const QString plain = Folder.filePath(QStringLiteral("plain.odt"));
    WriteODTTemplate(plain, ODTContentHead + QStringLiteral("<office:body/></office:document-content>"));
    // Opening a second template on the same page must undo the first one: its values and its panel
    // go, and the page shrinks back to its base height.
    Page->OpenTemplate(plain);
    EXPECT_EQ(Values().Count(), 0);
    EXPECT_EQ(Page->ParamsPanel, nullptr);
    EXPECT_EQ(Page->height(), TQFRM_PublicationMethodCreateDatabaseReport::BaseHeight);
}

TEST_F(DatabaseReportTest, ARunWithAnEmptyValueIsRefused) {
    Page->OpenTemplate(Template);
    Page->SetTargetFile(Target);
    // Just the first of three values is filled. The run has to stop with a message before the
    // protocol is shown and before a file is written.
    Values().Value(0)->SetInputValue(QStringLiteral("1"));
    Method->Run();
    EXPECT_EQ(Messages, QStringList() << GetText(8386) + QLatin1Char('|') + GetText(8603));
    EXPECT_TRUE(Protocol.isEmpty());
    EXPECT_FALSE(QFile::exists(Target));
}

TEST_F(DatabaseReportTest, TheSavedReportOpensItsValuesReadBackWholeAndTheNextRunStartsFromTheTemplate) {
    // The template is opened once ahead of RunReport to keep its text, which the end of the test
    // compares with the document after the run.
    Page->OpenTemplate(Template);
    const QString original = Method->QuarvoODT()->Document();
    RunReport(false);
    const QString date = TQClass_QuarvoObject::TranslateSysVars_Create()->RUNTIME_CalcSimpleMacros(QStringLiteral("$%DATUM$"));
    // The picture entry comes first, then the macros. The resolved macro has message type 0 and
    // the unknown one message type 2, and neither problem keeps the report from being saved.
    EXPECT_EQ(Protocol, QStringList() << QStringLiteral("0 1 Pictures\\plan.gif|") + GetTextFmt(8391, {QStringLiteral(".gif")})
                                      << QStringLiteral("3 0 #Quarvo:getmakro?$%DATUM$#|") + GetText(1043)
                                      << QStringLiteral("3 2 #Quarvo:getmakro?$NOSUCHMACRO$#|") +
                                             GetTextFmt(8601, {QStringLiteral("$NOSUCHMACRO$")}));
    // the message label wraps the long name: compared without white space
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(QString(Messages[0]).remove(QLatin1Char(' ')),
              QString(GetText(8386) + QLatin1Char('|') + GetTextFmt(1736, {Target})).remove(QLatin1Char(' ')));
    ASSERT_TRUE(QFile::exists(Target));

    const QString read = ZipHeadAndContent(Target);
    // The OpenDocument format wants the mimetype entry first and uncompressed, so that the file
    // type can be read from the start of the archive.
    EXPECT_TRUE(read.startsWith(QStringLiteral("mimetype 0\n"))) << read.toStdString();
    const QString content = Folder.filePath(QStringLiteral("content.xml"));
    {
        QFile file(content);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(read.section(QLatin1Char('\n'), 1).toUtf8());
    }
    const QString text = Paragraphs(content);
    // The author value tests the escaping: "a < b & c" must be stored with entities, or the XML
    // check fails, and must read back unchanged.
    for (const QString& line : {QStringLiteral("Depth 12.5 m"), QStringLiteral("Again 12.5 m"),
                                QStringLiteral("By a < b & c"), QStringLiteral("Printed #Quarvo:getmakro?$%DATUM$#") + date})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    // without replace the resolved macro stays marked green, the unknown one red, the styles are there once
    EXPECT_TRUE(read.contains(QStringLiteral("<text:span text:style-name=\"QuarvoReplaceSuccess\">#Quarvo:getmakro?$%DATUM$#</text:span>") + date));
    EXPECT_TRUE(read.contains(QStringLiteral("<text:span text:style-name=\"QuarvoErrorMessage\">#Quarvo:getmakro?$NOSUCHMACRO$#</text:span>")));
    EXPECT_EQ(read.count(QStringLiteral("style:name=\"QuarvoErrorMessage\"")), 1);
    EXPECT_EQ(read.count(QStringLiteral("style:name=\"QuarvoReplaceSuccess\"")), 1);

    EXPECT_EQ(Method->QuarvoODT()->Document(), original) << "reset after the run";
    EXPECT_EQ(Method->QuarvoODT()->ODTChangeProtocols()->Count(), 0);
}

// With replace on, the resolved placeholder and its span vanish, leaving "Printed " and the date
// as the whole paragraph. The unknown macro has no value to put in its place, so its placeholder
// stays visible.
TEST_F(DatabaseReportTest, WithReplaceOnlyTheMacroValueRemainsAndAnUnknownMacroStaysRed) {
    RunReport(true, QStringLiteral("Ann"));
    const QString read = ZipHeadAndContent(Target);
    const QString date = TQClass_QuarvoObject::TranslateSysVars_Create()->RUNTIME_CalcSimpleMacros(QStringLiteral("$%DATUM$"));
    EXPECT_TRUE(read.contains(QStringLiteral("<text:p>Printed ") + date + QStringLiteral("</text:p>"))) << read.toStdString();
    EXPECT_FALSE(read.contains(QStringLiteral("$%DATUM$")));
    EXPECT_TRUE(read.contains(QStringLiteral("<text:span text:style-name=\"QuarvoErrorMessage\">#Quarvo:getmakro?$NOSUCHMACRO$#</text:span>")));
}

TEST_F(DatabaseReportTest, ACancelledProtocolSavesNothingAndTheNextRunStartsAgainFromTheTemplate) {
    Confirm = false;
    RunReport(false);
    EXPECT_FALSE(QFile::exists(Target));
    EXPECT_TRUE(Messages.isEmpty());
    Confirm = true;
    // The hook appends to the list, so it is emptied to let the count of 3 below stand for the
    // second run alone.
    Protocol.clear();
    // The template is neither opened nor filled in again. As a run with an empty value is refused,
    // this also shows that the entered values outlast the reset of the document.
    Method->Run();
    EXPECT_EQ(Protocol.size(), 3) << "the placeholders are found again";
    EXPECT_TRUE(QFile::exists(Target));
}

TEST_F(DatabaseReportTest, PlaceholderPartsAndEscaping) {
    EXPECT_EQ(ODTParameterName(QStringLiteral("NumParam?Depth|")), QStringLiteral("Depth"));
    // The macro is the part between the last two dollar signs, so "$A$B$" gives "$B$". Without
    // dollar signs nothing lies between them and the result is the bare pair "$$".
    EXPECT_EQ(ODTMakroOfPlaceholder(QStringLiteral("#Quarvo:getmakro?$A$B$#")), QStringLiteral("$B$"));
    EXPECT_EQ(ODTMakroOfPlaceholder(QStringLiteral("#Quarvo:getmakro?DATE#")), QStringLiteral("$$"));
    // The ampersand must not be escaped a second time: "<" has to end as "&lt;" and not as
    // "&amp;lt;".
    EXPECT_EQ(ODTEscapeXML(QStringLiteral("<a href=\"x\">'&'</a>")),
              QStringLiteral("&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;"));
}

TEST_F(DatabaseReportTest, WithoutAStyleElementNoStylesAreAdded) {
    // Replaces the fixture's template before RunReport opens it. Without a style element the
    // definitions have no place to go, but the spans still name the style; the searches differ in
    // "style:name" for a definition and "style-name" for a use.
    WriteODTTemplate(Template, ODTTemplateContent(false));
    RunReport(false);
    const QString read = ZipHeadAndContent(Target);
    EXPECT_FALSE(read.contains(QStringLiteral("style:name=\"QuarvoErrorMessage\"")));
    EXPECT_TRUE(read.contains(QStringLiteral("text:style-name=\"QuarvoErrorMessage\"")));
}

TEST_F(DatabaseReportTest, ATemplateThatIsNoArchiveOpensNothing) {
    QFile file(Template);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no zip");
    // Closed before opening as a document, so that the text is on disk.
    file.close();
    // Calls the document directly instead of going through the page, so the exception reaches the
    // test. The checks after it require that a failed open leaves no half-open document and no
    // values.
    EXPECT_ANY_THROW(Method->QuarvoODT()->OpenDocument(Template));
    EXPECT_FALSE(Method->QuarvoODT()->IsOpen());
    EXPECT_EQ(Values().Count(), 0);
}

} // namespace
} // namespace quarvo::test
