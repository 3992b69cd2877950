// The request texts of in-process plug-ins, as a plug-in sends them (UTF-8): split into lines and answered by a
// system helper without a bound node. No line keeps a separator, and every answer is empty or one JSON object with
// a single key.
#include "FuzzInit.h"

#include "plugins/THTTP_SystemHelper.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(fuzz::Bytes(Data, Size));
    const QStringList Lines = PLUGIN_SplitRequestText(Text);
    for (const QString& Line : Lines)
        if (Line.isEmpty() || Line.contains(QLatin1Char('&')) || Line.contains(QLatin1Char('\r')) ||
            Line.contains(QLatin1Char('\n')))
            std::abort();
    THTTP_SystemHelper Helper;
    try {
        const QString Answer = Helper.PLUGIN_ProduceSystemDataResult(Lines);
        if (!Answer.isEmpty()) {
            QJsonParseError Error;
            const QJsonDocument Document = QJsonDocument::fromJson(Answer.toUtf8(), &Error);
            if (Error.error != QJsonParseError::NoError || !Document.isObject() || Document.object().size() != 1)
                std::abort();
        }
    } catch (const std::exception&) {
        // an error that is no refusal goes to the plug-in window, which reports it
    }
    return 0;
}
