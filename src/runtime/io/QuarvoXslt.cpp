#include "runtime/io/QuarvoXslt.h"

#include "base/EQuarvoError.h"

#include <QStringDecoder>
#include <QStringList>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/imports.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

namespace quarvo {

namespace {

// Documents and sheets: no network, no entity substitution (no XML_PARSE_NOENT), no DTD loaded or used for
// attribute defaults or validation (no XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR, XML_PARSE_DTDVALID). CDATA sections
// are read as text, as the XSLT data model sees them.
constexpr int XsltParseOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA;

// The messages of the libraries while one transformation runs on this thread. libxml2 keeps its error handler per
// thread; libxslt has one handler for the process, which hands each message to the collector of its thread.
struct TXsltMessages {
    static constexpr int MaxLines = 20;
    QStringList Lines;
    QByteArray Pending; // libxslt writes a message in pieces; a line ends with "\n"

    void AddText(const QByteArray& AText) {
        Pending += AText;
        qsizetype end;
        while ((end = Pending.indexOf('\n')) >= 0) {
            AddLine(Pending.left(end));
            Pending.remove(0, end + 1);
        }
    }
    void AddLine(const QByteArray& ALine) { AddLine(QString::fromUtf8(ALine)); }
    void AddLine(const QString& ALine) {
        const QString line = ALine.trimmed();
        if (!line.isEmpty() && Lines.size() <= MaxLines) Lines << line;
    }
    // The lines for a message dialog: a runaway recursion lists thousands of templates, of which the first lines
    // say enough.
    QString Text() {
        if (!Pending.isEmpty()) {
            AddLine(Pending);
            Pending.clear();
        }
        if (Lines.size() > MaxLines) {
            Lines.resize(MaxLines);
            Lines << QStringLiteral("...");
        }
        return Lines.join(QStringLiteral("\r\n"));
    }
};

thread_local TXsltMessages* CurrentMessages = nullptr;

// libxslt's messages, and libxml2's messages without structure (with the collector as context).
void CollectXsltMessage(void* AContext, const char* AFormat, ...) {
    TXsltMessages* messages = AContext ? static_cast<TXsltMessages*>(AContext) : CurrentMessages;
    if (!messages) return; // a message outside a transformation of ours: nobody asked for it
    va_list args;
    va_start(args, AFormat);
    char fixed[1024];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(fixed, sizeof fixed, AFormat, copy);
    va_end(copy);
    if (needed >= 0 && size_t(needed) < sizeof fixed) {
        messages->AddText(QByteArray(fixed, needed));
    } else if (needed >= 0) {
        QByteArray text(needed, '\0');
        std::vsnprintf(text.data(), size_t(needed) + 1, AFormat, args);
        messages->AddText(text);
    }
    va_end(args);
}

void CollectXmlError(void* AContext, xmlErrorPtr AError) {
    if (!AContext || !AError) return;
    const QString message = QString::fromUtf8(AError->message ? AError->message : "").trimmed();
    if (message.isEmpty()) return;
    static_cast<TXsltMessages*>(AContext)->AddLine(
        AError->line > 0 ? QStringLiteral("line %1: %2").arg(AError->line).arg(message) : message);
}

// Sets the collectors of this thread for one transformation and puts the previous handlers back on every exit.
class TXsltMessageScope {
public:
    explicit TXsltMessageScope(TXsltMessages& AMessages)
        : FPreviousMessages(CurrentMessages), FPreviousHandler(xmlStructuredError),
          FPreviousContext(xmlStructuredErrorContext), FPreviousGenericHandler(xmlGenericError),
          FPreviousGenericContext(xmlGenericErrorContext) {
        CurrentMessages = &AMessages;
        xmlSetStructuredErrorFunc(&AMessages, CollectXmlError);
        xmlSetGenericErrorFunc(&AMessages, CollectXsltMessage);
    }
    ~TXsltMessageScope() {
        xmlSetGenericErrorFunc(FPreviousGenericContext, FPreviousGenericHandler);
        xmlSetStructuredErrorFunc(FPreviousContext, FPreviousHandler);
        CurrentMessages = FPreviousMessages;
    }
    TXsltMessageScope(const TXsltMessageScope&) = delete;
    TXsltMessageScope& operator=(const TXsltMessageScope&) = delete;

private:
    TXsltMessages* FPreviousMessages;
    xmlStructuredErrorFunc FPreviousHandler;
    void* FPreviousContext;
    xmlGenericErrorFunc FPreviousGenericHandler;
    void* FPreviousGenericContext;
};

// The security settings of every transformation: made once, never changed afterwards, shared by all threads.
xsltSecurityPrefsPtr SecurityPrefs = nullptr;

void SetUpLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xsltInit();
        exsltRegisterAll();
        xsltSetGenericErrorFunc(nullptr, CollectXsltMessage);
        SecurityPrefs = xsltNewSecurityPrefs();
        if (!SecurityPrefs) throw std::bad_alloc();
        for (const xsltSecurityOption option :
             {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
              XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(SecurityPrefs, option, xsltSecurityForbid);
        // The same settings for what a sheet loads while it is compiled (xsl:include, xsl:import), which runs before
        // there is a transformation context to carry them.
        xsltSetDefaultSecurityPrefs(SecurityPrefs);
    });
}

struct TXmlDocFree {
    void operator()(xmlDoc* p) const { xmlFreeDoc(p); }
};
struct TStylesheetFree {
    void operator()(xsltStylesheet* p) const { xsltFreeStylesheet(p); }
};
struct TTransformContextFree {
    void operator()(xsltTransformContext* p) const { xsltFreeTransformContext(p); }
};
using TXmlDocPtr = std::unique_ptr<xmlDoc, TXmlDocFree>;

[[noreturn]] void RaiseXsltError(TXsltMessages& AMessages, const char* AFallback) {
    QString text = AMessages.Text();
    if (text.isEmpty()) text = QString::fromLatin1(AFallback);
    throw EQuarvoError::CreateStr(text);
}

TXmlDocPtr ParseXml(const QByteArray& AText, TXsltMessages& AMessages, const char* AWhat) {
    if (AText.size() > INT_MAX) RaiseXsltError(AMessages, AWhat);
    TXmlDocPtr doc(xmlReadMemory(AText.constData(), int(AText.size()), nullptr, "UTF-8", XsltParseOptions));
    if (!doc) RaiseXsltError(AMessages, AWhat);
    return doc;
}

struct TXsltOutput {
    QByteArray Bytes;
    QByteArray Encoding; // the sheet's output encoding; empty for UTF-8
};

TXsltOutput Transform(const QByteArray& ADocument, const QByteArray& AStyleSheet) {
    SetUpLibraries();
    TXsltMessages messages;
    TXsltMessageScope scope(messages);

    TXmlDocPtr sheetDoc = ParseXml(AStyleSheet, messages, "The style sheet is not well-formed XML.");
    // A compiled sheet owns its document; a failed compilation leaves it to the caller.
    std::unique_ptr<xsltStylesheet, TStylesheetFree> style(xsltParseStylesheetDoc(sheetDoc.get()));
    if (!style) RaiseXsltError(messages, "The style sheet could not be compiled.");
    sheetDoc.release(); // owned by the compiled sheet now
    if (style->errors != 0) RaiseXsltError(messages, "The style sheet could not be compiled.");

    TXmlDocPtr doc = ParseXml(ADocument, messages, "The document is not well-formed XML.");
    std::unique_ptr<xsltTransformContext, TTransformContextFree> ctxt(xsltNewTransformContext(style.get(), doc.get()));
    if (!ctxt) throw std::bad_alloc();
    if (xsltSetCtxtSecurityPrefs(SecurityPrefs, ctxt.get()) != 0) throw std::bad_alloc();
    // Documents that document() would load: parsed as the input itself, if the security settings let one through.
    xsltSetCtxtParseOptions(ctxt.get(), XsltParseOptions);

    TXmlDocPtr result(xsltApplyStylesheetUser(style.get(), doc.get(), nullptr, nullptr, nullptr, ctxt.get()));
    if (!result || ctxt->state != XSLT_STATE_OK) RaiseXsltError(messages, "The transformation failed.");

    TXsltOutput output;
    xmlChar* text = nullptr;
    int length = 0;
    if (xsltSaveResultToString(&text, &length, result.get(), style.get()) != 0)
        RaiseXsltError(messages, "The output of the transformation could not be written.");
    if (text) {
        output.Bytes = QByteArray(reinterpret_cast<const char*>(text), length);
        xmlFree(text);
    }
    const xmlChar* encoding = nullptr;
    XSLT_GET_IMPORT_PTR(encoding, style.get(), encoding)
    if (encoding) output.Encoding = QByteArray(reinterpret_cast<const char*>(encoding));
    return output;
}

} // namespace

QByteArray QuarvoXsltTransformToBytes(const QByteArray& ADocument, const QByteArray& AStyleSheet) {
    return Transform(ADocument, AStyleSheet).Bytes;
}

QString QuarvoXsltTransform(const QByteArray& ADocument, const QByteArray& AStyleSheet) {
    const TXsltOutput output = Transform(ADocument, AStyleSheet);
    if (output.Encoding.isEmpty() || output.Encoding.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(output.Bytes);
    QStringDecoder decoder(output.Encoding.constData());
    // An encoding that libxslt wrote but Qt does not know by that name: the bytes are read as UTF-8.
    if (!decoder.isValid()) return QString::fromUtf8(output.Bytes);
    return decoder.decode(output.Bytes);
}

} // namespace quarvo
