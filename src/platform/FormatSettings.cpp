#include "platform/FormatSettings.h"

namespace quarvo {

TFormatSettings InvariantFormatSettings() {
    TFormatSettings fs;
    fs.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    fs.LongDateFormat = QStringLiteral("dd.mm.yyyy");
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    return fs;
}

TFormatSettings FormatSettingsFromLocale(const QLocale&) {
    return InvariantFormatSettings();
}

void InitFormatSettings() {
    FormatSettings = FormatSettingsFromLocale(QLocale::system());
}

} // namespace quarvo
