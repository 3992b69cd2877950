// The reader of report templates: the input as an OpenDocument text file, or, when it is no ZIP archive, as the
// content.xml of one. The template is opened, its parameters filled with a value that needs XML escaping, its
// layouts walked and its macros resolved, saved and reset. A template that cannot be read raises the program's
// error and leaves nothing open; a filled document never holds the raw value; a reset gives back the opened text.
#include "FuzzInit.h"

#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "exchange/publications/TQCLASS_QuarvoOpenDocumentText.h"
#include "platform/Exceptions.h"
#include "runtime/io/QuarvoZip.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    QString file;
    if (bytes.startsWith("PK")) {
        file = fuzz::WriteInputFile(QStringLiteral("template.odt"), bytes);
    } else {
        file = fuzz::WriteInputFile(QStringLiteral("template.odt"), QByteArray());
        TZipEntryWriter writer(file);
        writer.AddEntry(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true);
        writer.AddEntry(QStringLiteral("content.xml"), bytes);
        writer.Close();
    }
    auto document = CreateRoot<TQCLASS_QuarvoOpenDocumentText>();
    try {
        document->OpenDocument(file);
    } catch (const Exception&) {
        if (document->IsOpen() || document->InputPropertiesValues()->Count() != 0) std::abort();
        return 0;
    }
    const QString opened = document->Document();
    const QString value = QStringLiteral("<x&y>");
    for (int i = 0; i < document->InputPropertiesValues()->Count(); ++i)
        document->InputPropertiesValues()->Value(i)->SetInputValue(value);
    const bool hadValue = opened.contains(value);
    document->PrepareDocument();
    document->ProducePropertiesValues();
    document->ProduceLayouts(Size % 2 == 0);
    document->ProduceMakros(Size % 2 == 0);
    if (!hadValue && document->Document().contains(value)) std::abort();
    try {
        document->SaveToFile(file + QStringLiteral(".out.odt"));
    } catch (const Exception&) {
    }
    document->ResetDocument();
    if (document->Document() != opened || document->ODTChangeProtocols()->Count() != 0) std::abort();
    const QString folder = document->ExtractFolder();
    document->CloseDocument();
    if (QDir(folder).exists()) std::abort();
    return 0;
}
