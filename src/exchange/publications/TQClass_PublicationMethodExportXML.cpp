/*
 * Exports objects through an XML template, one document per object, as separate files or as
 * entries of one ZIP archive. Execute fetches the query when one is needed and hands it to
 * ExecuteOn, which prepares the template and then runs either the query loop or the single-object
 * path. Both lead to ExportObject, which fills a copy of the template from the database, and on to
 * WriteDocument, which formats the bytes, stores them and reports the outcome. The archive writer,
 * style sheet, counters and error flag are kept in the method object and shared by these steps.
 * InitRuntime has to come first, since it loads the templates and resets that state.
 */
#include "exchange/publications/TQClass_PublicationMethodExportXML.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoXslt.h"
#include "runtime/io/QuarvoZip.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Object.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_XML_ExportOptionsFile)
QUARVO_CLASS_IMPL(TQClass_XML_ExportTargetOptions)
QUARVO_CLASS_IMPL(TQClass_XML_ExportLogOptions)
QUARVO_CLASS_IMPL(TQClass_XML_ExportOptions)
QUARVO_CLASS_IMPL(TQClass_PublicationMethodExportXML)

namespace {

// The program-data folder's "Export" when it exists; empty otherwise.
QString DefaultExportFolder() {
    const QString Folder = IncludeTrailingPathDelimiter(QuarvoProgramDataFolder()) + QStringLiteral("Export");
    return QFileInfo(Folder).isDir() ? Folder : QString();
}

// The bytes as lines of UTF-8 text, each ending with CR LF.
QByteArray CRLFLines(const QString& AText, bool AWithBOM) {
    // Splitting at LF leaves empty strings for the line ends at the close of the text, and these
    // are dropped: "a\r\nb\n\n" gives "a\r" and "b", then "a\r\nb\r\n". An empty text gives no
    // lines, so the result is empty or just the byte-order mark.
    QStringList Lines = AText.split(QLatin1Char('\n'));
    while (!Lines.isEmpty() && Lines.last().isEmpty()) Lines.removeLast();
    QByteArray Result;
    if (AWithBOM) Result = QByteArrayLiteral("\xEF\xBB\xBF");
    for (QString Line : Lines) {
        // A line that came with CR LF still carries its CR; left in place it would be written as
        // CR CR LF.
        if (Line.endsWith(QLatin1Char('\r'))) Line.chop(1);
        Result += Line.toUtf8() + QByteArrayLiteral("\r\n");
    }
    return Result;
}

} // namespace

bool ReformatXMLText(const QString& AText, QString& AResult) {
    // A text that is not well-formed with its namespaces is refused, as a namespace-aware reader refuses it.
    QXmlStreamReader Check(AText);
    while (!Check.atEnd()) Check.readNext();
    if (Check.hasError()) return false;
    // The copy reads the names as the text writes them: with namespaces resolved, the writer would give an element
    // a prefix of its own, declare its namespace once more and drop a default namespace. So every element keeps its
    // name with its prefix, and namespace declarations stay attributes in their place among the others.
    QXmlStreamReader Reader(AText);
    Reader.setNamespaceProcessing(false);
    QString Declaration;
    QString Out;
    QXmlStreamWriter Writer(&Out);
    Writer.setAutoFormatting(true);
    Writer.setAutoFormattingIndent(2);
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.hasError()) return false;
        switch (Reader.tokenType()) {
        case QXmlStreamReader::StartDocument: {
            // the declaration keeps its own values; a text without one gets none
            if (Reader.documentVersion().isEmpty()) break;
            Declaration = QStringLiteral("<?xml version=\"") + Reader.documentVersion().toString() +
                                  QLatin1Char('"');
            if (!Reader.documentEncoding().isEmpty())
                Declaration += QStringLiteral(" encoding=\"") + Reader.documentEncoding().toString() + QLatin1Char('"');
            if (Reader.isStandaloneDocument()) Declaration += QStringLiteral(" standalone=\"yes\"");
            Declaration += QStringLiteral("?>\n");
            break;
        }
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            break;
        case QXmlStreamReader::StartElement:
            Writer.writeStartElement(Reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& Attribute : Reader.attributes())
                Writer.writeAttribute(Attribute.qualifiedName().toString(), Attribute.value().toString());
            break;
        case QXmlStreamReader::Characters:
            // Whitespace between elements is the old indentation. Copied as text it would mix with
            // the line breaks and blanks the writer adds itself. An element that holds nothing but
            // blanks loses them too.
            if (!Reader.isWhitespace()) Writer.writeCurrentToken(Reader);
            break;
        default:
            // End tags, comments and processing instructions need no special care. An end tag
            // closes the element the writer opened last, so the names written by hand above still
            // match.
            Writer.writeCurrentToken(Reader);
            break;
        }
    }
    if (Reader.hasError()) return false;
    // the writer starts a line before the first element when it did not write the declaration itself
    while (Out.startsWith(QLatin1Char('\n'))) Out.remove(0, 1);
    AResult = Declaration + Out;
    if (!AResult.endsWith(QLatin1Char('\n'))) AResult += QLatin1Char('\n');
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Options

void TQClass_XML_ExportOptionsFile::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetOverrideExisting(true);
}

void TQClass_XML_ExportTargetOptions::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_XML_ExportOptionsFile::Class(), 1, 1);
}

TQClass_XML_ExportOptionsFile* TQClass_XML_ExportTargetOptions::XML_ExportOptionsFile() const {
    return GetObjectAs<TQClass_XML_ExportOptionsFile>(1);
}

void TQClass_XML_ExportLogOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetWriteLog(true);
}

void TQClass_XML_ExportOptions::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // DefaultExportFolder can return an empty text. ExportFolderOK is then false until a folder is
    // set, and GetExecuteEnabled stays false with it.
    if (InitProperty<TQ_PropertyString>(2)) SetExportFolder(DefaultExportFolder());
    if (InitProperty<TQ_PropertyByte>(3)) SetExportTarget(TExportTarget::xmlET_File);
    // The slot numbers 4 and 5 are the ones XML_ExportTargetOptions and XML_ExportLogOptions read
    // back through GetObjectAs, so a change here has to be made there as well.
    InitQuarvoClass(TQClass_XML_ExportTargetOptions::Class(), 4, 1);
    InitQuarvoClass(TQClass_XML_ExportLogOptions::Class(), 5, 2);
}

void TQClass_XML_ExportOptions::InitRuntime() {
    inherited::InitRuntime();
    FBaseName.clear();
}

TQClass_XML_ExportTargetOptions* TQClass_XML_ExportOptions::XML_ExportTargetOptions() const {
    return GetObjectAs<TQClass_XML_ExportTargetOptions>(4);
}

TQClass_XML_ExportLogOptions* TQClass_XML_ExportOptions::XML_ExportLogOptions() const {
    return GetObjectAs<TQClass_XML_ExportLogOptions>(5);
}

bool TQClass_XML_ExportOptions::ExportFolderOK() const {
    return !ExportFolder().isEmpty() && QFileInfo(ToLocalPath(ExportFolder())).isDir();
}

QString TQClass_XML_ExportOptions::DateTimeBaseName() {
    if (FBaseName.isEmpty()) {
        // The log and the archive both build their names on this one, so the clock is read a
        // single time. Read at each call, a log begun at 14.07.59 and an archive begun at 14.08.00
        // would get different names. A folder changed after the first use does not reach the name
        // until InitRuntime clears it. In the format "nn" stands for the minutes, as "mm" is the
        // month.
        const TDateTime Moment = Now();
        FBaseName = IncludeTrailingPathDelimiter(ExportFolder()) + GetText(5830) + QLatin1Char('_') +
                    FormatDateTime(QStringLiteral("dd.mm.yyyy"), Moment) + QStringLiteral(" (") +
                    FormatDateTime(QStringLiteral("hh.nn.ss"), Moment) + QLatin1Char(')');
    }
    return FBaseName;
}

bool TQClass_XML_ExportOptions::CanWriteFile(const QString& AFileName) const {
    // With the ZIP target the documents become archive entries, so files lying in the folder are
    // not in the way.
    if (ExportTarget() != TExportTarget::xmlET_File) return true;
    if (!QFileInfo::exists(ToLocalPath(AFileName))) return true;
    return XML_ExportTargetOptions()->XML_ExportOptionsFile()->OverrideExisting();
}

// ---------------------------------------------------------------------------------------------------------------
// The method

TQClass_PublicationMethodExportXML::~TQClass_PublicationMethodExportXML() = default;

void TQClass_PublicationMethodExportXML::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_XML_ExportOptions::Class(), 6, 1);
}

void TQClass_PublicationMethodExportXML::InitRuntime() {
    inherited::InitRuntime();
    // Without a configuration or its template file the collection stays null. CurrentTemplate then
    // finds nothing, GetExecuteEnabled is false and ExecuteOn returns at once, until
    // SetTemplateColl supplies a collection.
    FTemplateColl.reset();
    if (QuarvoConfig) {
        const QString File = QuarvoConfig->GetConfigSystem()->XMLTemplateFile();
        if (QFileInfo::exists(File)) {
            auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
            Config->LoadQuarvoClassFromFile(File, true);
            FTemplateColl = std::move(Config);
        }
    }
    FZip.reset();
    FStyleSheet.clear();
    FStyleSheetLoaded = false;
    ExportRunning = false;
    ExportMode = TExportMode::em_Query;
    FStartTime = 0;
    // No elapsed time equals -1, so the very first report, at second 0, is not taken for a
    // repetition.
    FLastReportedSecond = -1;
    FToDoCount = 0;
    FCurrentExportCount = 0;
    FHadErrors = false;
}

QString TQClass_PublicationMethodExportXML::GetUserClassName() const {
    return GetText(5703);
}

void TQClass_PublicationMethodExportXML::InitMethod() {
    // The cast also yields null when there is no node, so a missing node counts as query mode.
    ExportMode = dynamic_cast<TQOMDB_Object*>(QOMClass) ? TExportMode::em_singleObject : TExportMode::em_Query;
}

bool TQClass_PublicationMethodExportXML::GetExecuteEnabled() const {
    return !ExportRunning && FTemplateColl && CurrentTemplate() && ExportOptions()->ExportFolderOK();
}

TQClass_XML_ExportOptions* TQClass_PublicationMethodExportXML::ExportOptions() const {
    return GetObjectAs<TQClass_XML_ExportOptions>(6);
}

TQClass_XML_Document* TQClass_PublicationMethodExportXML::CurrentTemplate() const {
    // The template is looked up by its name at each call, so a new TemplateName or an exchanged
    // collection takes effect at the next call without further steps.
    return FTemplateColl ? FTemplateColl->XML_Documents()->FindDocument(ExportOptions()->TemplateName()) : nullptr;
}

void TQClass_PublicationMethodExportXML::SaveTemplateCollection() {
    if (FTemplateColl && QuarvoConfig) FTemplateColl->SaveQuarvoClassToFile(QuarvoConfig->GetConfigSystem()->XMLTemplateFile());
}

void TQClass_PublicationMethodExportXML::Execute() {
    TQClass_QQQuery* Query = nullptr;
    // The query is fetched only if ExecuteOn will go on to use it: a cancelled run or a missing
    // template does not cost a query. In single-object mode the null passed on is never read.
    if (ExportMode == TExportMode::em_Query && QOMClass && CurrentTemplate() && !Cancel())
        Query = QOMClass->ExecutedObjectQueryNeeded();
    ExecuteOn(Query);
}

void TQClass_PublicationMethodExportXML::ExecuteOn(TQClass_QQQuery* AQuery) {
    TQClass_XML_Document* Template = CurrentTemplate();
    if (Cancel() || !Template) return;
    ExportRunning = true;
    TQClass_XML_ExportOptions& Options = *ExportOptions();
    const bool WriteLog = Options.XML_ExportLogOptions()->WriteLog();
    if (WriteLog) {
        FHadErrors = false;
        // The log is emptied before anything is appended, as AppendLogBlock and the closing line
        // only add to the file.
        CreateEmptyFile(Options.ExportLogFileName());
    }
    // The template is prepared once, before ExportObject takes its copies of it.
    Template->PrepareDocument(true, Database);
    Template->RootNode()->OptimizeMemory();
    // The clock starts after the preparation, so the time spent on the template does not enter the
    // estimate of the time left.
    FStartTime = Now();
    FLastReportedSecond = -1;
    try {
        if (ExportMode == TExportMode::em_singleObject)
            ExportSingleObject(*Template);
        else
            ExportQueryObjects(*Template, AQuery);
    } catch (...) {
        // The archive writer is dropped on failure. Left in FZip, it would be taken up by the next
        // run, because WriteDocument opens a new archive only when FZip is null.
        FZip.reset();
        throw;
    }
    if (Options.ExportTarget() == TExportTarget::xmlET_ZipFile && FZip) {
        // The writer leaves FZip before it is closed, so FZip is null even if Close throws. FZip
        // is also null when no document was written, and then there is no archive to close.
        std::unique_ptr<TZipEntryWriter> Zip = std::move(FZip);
        Zip->Close();
    }
    // The closing text marks a run free of errors, so a log without it belongs to a run that had
    // errors, was broken off or is still going on.
    if (WriteLog && !FHadErrors) AppendLineToUTF8File(Options.ExportLogFileName(), GetText(8441));
}

void TQClass_PublicationMethodExportXML::ExportQueryObjects(TQClass_XML_Document& ATemplate,
                                                            TQClass_QQQuery* AQuery) {
    TQClass_QQQuery* Query = AQuery;
    const TQClass_QQResultObjects* Objects =
        Query && Query->QueryResult() ? Query->QueryResult()->Objects() : nullptr;
    // A missing query, a query without a result and an empty result all end here; the name in the
    // message is empty when there is no query.
    if (!Objects || Objects->Count() == 0)
        throw EQuarvoError::CreateResFmt(8297, {Query ? Query->QueryName() : QString()},
                                         TQuarvoErrorCategorie::EC_Unknown);
    if (Cancel()) return;
    FToDoCount = Objects->Count();
    if (FExportProgressBegin) FExportProgressBegin(FToDoCount);
    TQClass_XML_ExportOptions& Options = *ExportOptions();
    const QString Folder = IncludeTrailingPathDelimiter(Options.ExportFolder());
    for (int i = 0; i < Objects->Count() && !Cancel(); ++i) {
        const TQClass_QQResultObject* Object = Objects->ResultObject(i);
        if (!Object) continue;
        const QString Name = Object->VisName();
        // The row number keeps objects of the same name apart: two objects named "House" in rows 0
        // and 3 become "House (1)" and "House (4)". It follows the position in the result, so
        // skipped rows leave gaps and do not shift the later names.
        const QString FileName = Folder + ValidFileName(Name + QStringLiteral(" (") + QString::number(i + 1) +
                                                        QLatin1Char(')')) +
                                 QLatin1Char('.') + ATemplate.DefaultFileExtension();
        if (!Options.CanWriteFile(FileName)) {
            // A skipped object takes no export time, so it leaves the total on which
            // ReportTimeLeft bases its estimate.
            FToDoCount = std::max(FToDoCount - 1, 0);
            if (OnCanNotWriteFile) OnCanNotWriteFile(Name);
            continue;
        }
        if (FExportProgressEvent) FExportProgressEvent(i, FToDoCount, Name);
        try {
            ExportObject(ATemplate, FileName, *Object, i);
        } catch (const std::exception& E) {
            // the object's failure is its export error: reported on its row and in the log, and the run does not
            // count as free of errors
            qDebug().noquote() << QString::number(i) + QStringLiteral(": ") + Name;
            // Set even when no log is written, so that HadErrors tells the caller about the
            // failure.
            FHadErrors = true;
            auto Report = std::make_unique<TStringList>();
            Report->Add(QStringLiteral("PRJ_ID=") + Object->PRJID());
            Report->Add(QStringLiteral("LOCID=") + QString::number(Object->LocationID()));
            for (const QString& Line : Trim(ExceptionMessage(E)).split(QStringLiteral("\r\n"))) Report->Add(Line);
            // The log comes before the event, because the event takes over the report and leaves
            // the pointer null.
            if (Options.XML_ExportLogOptions()->WriteLog()) AppendLogBlock(FileName, *Report);
            if (OnProgressEventErrorDoc) OnProgressEventErrorDoc(i, std::move(Report));
        }
    }
    if (FExportProgressEnd) FExportProgressEnd(this);
}

void TQClass_PublicationMethodExportXML::ExportSingleObject(TQClass_XML_Document& ATemplate) {
    const TQClass_QQResultObject* Object = QOMClass ? QOMClass->GetQueryResultObject() : nullptr;
    if (!Object) return;
    FToDoCount = 1;
    // There is a single file, so the name carries no row number as it does in the query loop.
    const QString FileName = IncludeTrailingPathDelimiter(ExportOptions()->ExportFolder()) +
                             ValidFileName(Object->VisName()) + QLatin1Char('.') + ATemplate.DefaultFileExtension();
    if (!ExportOptions()->CanWriteFile(FileName)) return;
    if (OnProgressTextMessage) OnProgressTextMessage(1, Object->VisName());
    // There is no catch around this call: a failure goes through ExecuteOn, which drops the
    // archive writer, and on to the caller.
    ExportObject(ATemplate, FileName, *Object, 0);
}

void TQClass_PublicationMethodExportXML::ExportObject(TQClass_XML_Document& ATemplate, const QString& AFileName,
                                                      const TQClass_QQResultObject& AObject, int ARowNumber) {
    // Each object gets its own copy, so its loaded data, row number and export errors do not carry
    // over to the next object through the shared template. The cast relies on the copy having the
    // class of the template.
    std::unique_ptr<TQ_Quarvo> Copied = ATemplate.CreateRootClassCopy();
    auto& Copy = static_cast<TQClass_XML_Document&>(*Copied);
    Copy.OutFileName = AFileName;
    Copy.QueryResultSource = const_cast<TQClass_QQResultObject*>(&AObject);
    // The result object has to belong to a query; for one that does not, nothing is loaded or
    // written.
    if (!AObject.GetParentClass<TQClass_QQQuery>()) return;
    auto Object = TQClass_QuarvoObject::Database_Create(Database);
    DBData_Object()->OBJECT_LoadData(*Database, *Object, AObject.PRJID(), AObject.LocationID(), Copy.TabsetToLoad, {});
    // The copy takes ownership of the loaded object, so the loading has to be finished before this
    // line; the local pointer is null afterwards.
    Copy.SetLocObj(std::move(Object));
    if (OnSingleItemStart) OnSingleItemStart(AObject.VisName());
    // The row number travels with the document, and WriteDocument uses it to tell the receiver of
    // an event which row is meant.
    Copy.RowNumber = ARowNumber;
    Copy.RunTransformation();
    WriteDocument(Copy);
}

double TQClass_PublicationMethodExportXML::ElapsedSeconds() const {
    // Time values count in days, hence the factor 86400: a difference of 0.0005 is 43.2 seconds. A
    // start of 0 means that no run has begun.
    return FStartTime == 0 ? 0 : (Now() - FStartTime) * 86400.0;
}

void TQClass_PublicationMethodExportXML::ReportTimeLeft() {
    // The difference of two day values can come out a hair below a whole second, and rounding down
    // would then lose that second; the small addition prevents this. Several documents finished
    // within the same second lead to one message only.
    const qint64 Elapsed = qint64(std::floor((Now() - FStartTime) * 86400.0 + 1e-6));
    if (Elapsed == FLastReportedSecond) return;
    const qint64 Total = DelphiRound(double(Elapsed) * FToDoCount / double(FCurrentExportCount + 1));
    if (OnProgressTextMessage)
        OnProgressTextMessage(2, GetText(8282) + QLatin1Char(':') + SecondsToDurationText(int(Total - Elapsed)));
    FLastReportedSecond = Elapsed;
}

void TQClass_PublicationMethodExportXML::WriteDocument(TQClass_XML_Document& ADocument) {
    ++FCurrentExportCount;
    ReportTimeLeft();
    QByteArray Bytes;
    {
        // The inner block ends the buffer's life before PostProcessXML replaces the array it
        // writes to.
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        ADocument.SaveToXMLStream(Buffer);
    }
    // Has to run before HasError is asked, since a formatting failure is entered as an error of
    // the document.
    PostProcessXML(ADocument, Bytes);
    TQClass_XML_ExportOptions& Options = *ExportOptions();
    if (Options.ExportTarget() == TExportTarget::xmlET_ZipFile) {
        // The archive is opened with the first document, so a run that writes none leaves no empty
        // archive behind.
        if (!FZip) FZip = std::make_unique<TZipEntryWriter>(Options.ExportZipFileName());
        FZip->AddEntry(ExtractFileName(ADocument.OutFileName), Bytes);
    } else {
        SaveFileReplacing(ToLocalPath(ADocument.OutFileName), [&](QIODevice& Out) { Out.write(Bytes); });
    }
    // Whole KiB of the formatted bytes, rounded down: 1023 bytes give 0 and 1535 give 1.
    const int SizeKiB = int(Bytes.size() / 1024);
    std::unique_ptr<TStringList> Report;
    // A document with errors has been stored all the same by now. It is reported through the error
    // event in place of the finish event, so a row gets one or the other.
    if (ADocument.HasError()) {
        Report = ADocument.CreateSummaryErrorReport();
        if (Options.XML_ExportLogOptions()->WriteLog()) {
            FHadErrors = true;
            AppendLogBlock(ADocument.OutFileName, *Report);
        }
        if (OnProgressEventErrorDoc) OnProgressEventErrorDoc(ADocument.RowNumber, std::move(Report));
    } else if (OnSingleItemFinish) {
        OnSingleItemFinish(ADocument.RowNumber, SizeKiB, 364);
    }
}

void TQClass_PublicationMethodExportXML::AppendLogBlock(const QString& AFileName, const TStringList& AReport) {
    const QString Log = ExportOptions()->ExportLogFileName();
    // Only the last extension is cut off, so a dot within the name survives: "A.1 (2).xml" is
    // headed "[A.1 (2)]".
    AppendLineToUTF8File(Log, QLatin1Char('[') + QFileInfo(AFileName).completeBaseName() + QLatin1Char(']'));
    for (int i = 0; i < AReport.Count(); ++i) AppendLineToUTF8File(Log, AReport.Strings(i));
}

void TQClass_PublicationMethodExportXML::PostProcessXML(TQClass_XML_Document& ADocument, QByteArray& ABytes) {
    const QString SheetFile = ToLocalPath(
        ReplaceAllTextIgnoreCase(ADocument.PostProcXSLT(), QStringLiteral("$%QUARVOROOT$"),
                                 IncludeTrailingPathDelimiter(QuarvoProgramDataFolder())));
    try {
        // The sheet is read with the first document that needs it and then kept until InitRuntime,
        // which spares a file access per object. A sheet that is named but does not exist counts
        // as no sheet and raises no error.
        if (!FStyleSheetLoaded && !ADocument.PostProcXSLT().isEmpty() && QFileInfo(SheetFile).isFile()) {
            QFile File(SheetFile);
            if (!File.open(QIODevice::ReadOnly))
                throw EQuarvoError::CreateStr(File.errorString(), TQuarvoErrorCategorie::EC_IOError);
            FStyleSheet = File.readAll();
            FStyleSheetLoaded = true;
        }
        QString Text;
        if (FStyleSheetLoaded) {
            Text = QuarvoXsltTransform(ABytes, FStyleSheet);
        } else {
            // With no transformation to read the bytes, this pass makes sure that malformed XML is
            // reported as an error of the document.
            QXmlStreamReader Check(ABytes);
            while (!Check.atEnd()) Check.readNext();
            if (Check.hasError())
                throw EQuarvoError::CreateStr(Check.errorString(), TQuarvoErrorCategorie::EC_IOError);
            Text = QString::fromUtf8(ABytes);
        }
        QString Formatted;
        // A transformation may produce something other than XML, such as plain text. It cannot be
        // reformatted then and goes on as it is.
        if (ReformatXMLText(Text, Formatted)) Text = Formatted;
        ABytes = CRLFLines(Text, ADocument.WriteBOM());
    } catch (const std::exception& E) {
        // The failure is recorded and not passed on, so WriteDocument still stores the unformatted
        // bytes and the remaining objects are exported.
        ADocument.AddExportError(TExportErrorType::eet_XMLTransform, QStringLiteral("Root"), ExceptionMessage(E));
    }
}

} // namespace quarvo
