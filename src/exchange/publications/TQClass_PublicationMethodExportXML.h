// The XML export of "Publish and export": the objects of an object query (or one object) written by a template of
// the template configuration "XMLTemplates.qxc", one file per object into the export folder or one ZIP archive
// there, reformatted with two blanks of indentation (optionally through the template's XSLT style sheet), with a log
// of the objects that had problems.
//
// Failure behaviour: configuration errors of the template (key lists, dictionaries) and a query without results
// (8297) are raised before any file is written. A file that may not be overwritten is skipped and reported. Problems
// inside one object's run, its formatting and XSLT failures (eet_XMLTransform, node "Root") and any failure while
// one object of a query is exported are export errors of that object: reported per object, written to the log, and
// the run does not end with 8441. In single-object mode a failure passes to the caller.
#pragma once

#include "exchange/publications/TQClass_PublicationMethod.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "runtime/io/QuarvoZip.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace quarvo {

class TQClass_QQResultObject;
class TQClass_QQQuery;
class TStringList;

enum class TExportTarget : quint8 { xmlET_File = 0, xmlET_ZipFile = 1 };

// Class 1205: 1 OverrideExisting (true).
class TQClass_XML_ExportOptionsFile : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_ExportOptionsFile, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1205;
    void InitProperties() override;
    bool OverrideExisting() const { return GetPVBoolean(1); }
    void SetOverrideExisting(bool Value) { SetPVBoolean(1, Value); }
};

// Class 1207: 1 XML_ExportOptionsFile.
class TQClass_XML_ExportTargetOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_ExportTargetOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1207;
    void InitProperties() override;
    TQClass_XML_ExportOptionsFile* XML_ExportOptionsFile() const;
};

// Class 1208: 1 WriteLog (true).
class TQClass_XML_ExportLogOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_ExportLogOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1208;
    void InitProperties() override;
    bool WriteLog() const { return GetPVBoolean(1); }
    void SetWriteLog(bool Value) { SetPVBoolean(1, Value); }
};

// Class 1209: 1 TemplateName, 2 ExportFolder (the folder "Export" of the program-data folder when it exists),
// 3 ExportTarget (xmlET_File), 4 XML_ExportTargetOptions, 5 XML_ExportLogOptions.
class TQClass_XML_ExportOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_ExportOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1209;
    void InitProperties() override;
    void InitRuntime() override;

    QString TemplateName() const { return GetPVString(1); }
    void SetTemplateName(const QString& Value) { SetPVString(1, Value); }
    QString ExportFolder() const { return GetPVString(2); }
    void SetExportFolder(const QString& Value) { SetPVString(2, Value); }
    TExportTarget ExportTarget() const { return TExportTarget(GetPVByte(3)); }
    void SetExportTarget(TExportTarget Value) { SetPVByte(3, quint8(Value)); }
    TQClass_XML_ExportTargetOptions* XML_ExportTargetOptions() const;
    TQClass_XML_ExportLogOptions* XML_ExportLogOptions() const;

    // The export folder is given and exists.
    bool ExportFolderOK() const;
    // The folder, 5830, "_", "dd.mm.yyyy", " (", "hh.mm.ss", ")": made at the first use, then kept.
    QString DateTimeBaseName();
    QString ExportLogFileName() { return DateTimeBaseName() + QStringLiteral(".log"); }
    QString ExportZipFileName() { return DateTimeBaseName() + QStringLiteral(".zip"); }
    // False only for a file target, an existing file and OverrideExisting off.
    bool CanWriteFile(const QString& AFileName) const;

private:
    QString FBaseName;
};

using TProgressEventWithName = std::function<void(const QString& AName)>;
using TProgressTextMessage = std::function<void(int AIndex, const QString& AText)>;
using TProgressEventFinishedDoc = std::function<void(int ARow, int ASizeKiB, int AImageIndex)>;
// The receiver owns the report.
using TProgressEventErrorDoc = std::function<void(int ARow, std::unique_ptr<TStringList> AReport)>;

// Class 1248 (help 7079, view 43): 6 ExportOptions.
class TQClass_PublicationMethodExportXML : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodExportXML, TQClass_PublicationMethod)
public:
    static constexpr quint16 ClassNumber = 1248;
    ~TQClass_PublicationMethodExportXML() override;
    void InitProperties() override;
    // Loads "XMLTemplates.qxc" when it exists; counters and state cleared.
    void InitRuntime() override;
    void InitHelp() override { SetHelpClassID(7079); }
    // Text 5703 "XML export".
    QString GetUserClassName() const override;
    // em_singleObject at an object node, else em_Query.
    void InitMethod() override;
    bool GetExecuteEnabled() const override;
    // The export of the node's objects: its executed object query, or its one object.
    void Execute() override;
    // The export of the query's result objects (in query mode; the node's object in single-object mode).
    void ExecuteOn(TQClass_QQQuery* AQuery);
    int MethodVUID() const override { return 43; }

    TQClass_XML_ExportOptions* ExportOptions() const;
    TQClass_XML_TemplateConfig* TemplateColl() const { return FTemplateColl.get(); }
    // Takes the configuration in place of the one loaded from the file.
    void SetTemplateColl(std::unique_ptr<TQClass_XML_TemplateConfig> AConfig) { FTemplateColl = std::move(AConfig); }
    // The template of the configuration named by TemplateName; none.
    TQClass_XML_Document* CurrentTemplate() const;
    void SaveTemplateCollection();
    // The XML of the document, reformatted (through the style sheet of PostProcXSLT when there is one) and written
    // as UTF-8 lines with CR LF (and the byte-order mark with WriteBOM); a failure becomes an eet_XMLTransform
    // error of the document and the bytes stay as they were.
    void PostProcessXML(TQClass_XML_Document& ADocument, QByteArray& ABytes);

    bool ExportRunning = false;
    TExportMode ExportMode = TExportMode::em_Query;
    int CurrentExportCount() const { return FCurrentExportCount; }
    // The seconds since the export started; 0 before.
    double ElapsedSeconds() const;
    bool HadErrors() const { return FHadErrors; }

    TProgressEventWithName OnCanNotWriteFile;
    TProgressEventWithName OnSingleItemStart;
    TProgressTextMessage OnProgressTextMessage;
    TProgressEventFinishedDoc OnSingleItemFinish;
    TProgressEventErrorDoc OnProgressEventErrorDoc;

private:
    void ExportQueryObjects(TQClass_XML_Document& ATemplate, TQClass_QQQuery* AQuery);
    void ExportSingleObject(TQClass_XML_Document& ATemplate);
    void ExportObject(TQClass_XML_Document& ATemplate, const QString& AFileName,
                      const TQClass_QQResultObject& AObject, int ARowNumber);
    void WriteDocument(TQClass_XML_Document& ADocument);
    // The object's block in the log: "[" + name + "]", then the report.
    void AppendLogBlock(const QString& AFileName, const TStringList& AReport);
    void ReportTimeLeft();

    std::unique_ptr<TQClass_XML_TemplateConfig> FTemplateColl;
    std::unique_ptr<TZipEntryWriter> FZip;
    QByteArray FStyleSheet;
    bool FStyleSheetLoaded = false;
    double FStartTime = 0;
    qint64 FLastReportedSecond = -1;
    int FToDoCount = 0;
    int FCurrentExportCount = 0;
    bool FHadErrors = false;
};

// The XML text reformatted with one element per line and two blanks per level, the declaration's version, encoding
// and standalone kept, element and attribute names (prefixes and namespace declarations included) and the order of
// the attributes as the text has them; false (and AResult untouched) for a text that does not read as XML with its
// namespaces.
bool ReformatXMLText(const QString& AText, QString& AResult);

} // namespace quarvo
