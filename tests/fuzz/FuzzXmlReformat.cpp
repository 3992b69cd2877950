// The reformatting of the XML export over any text: a text that reads as XML comes out as XML that reads again and
// that a second reformatting leaves as it is; any other text is refused without a change. Nothing may raise.
#include "FuzzInit.h"

#include "exchange/publications/TQClass_PublicationMethodExportXML.h"

#include <QXmlStreamReader>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    QString formatted = QStringLiteral("unchanged");
    if (!ReformatXMLText(text, formatted)) {
        if (formatted != QLatin1String("unchanged")) std::abort();
        return 0;
    }
    QXmlStreamReader reader(formatted);
    while (!reader.atEnd()) reader.readNext();
    if (reader.hasError()) std::abort();
    QString again;
    if (!ReformatXMLText(formatted, again) || again != formatted) std::abort();
    return 0;
}
