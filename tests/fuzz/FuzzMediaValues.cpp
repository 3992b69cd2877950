// A media value of the shared database as a mask button opens it (the value alone, or appended to the media
// folder): whatever the value holds, only an http or https address with a host or an existing regular file that is
// not executable reaches the opener. The input is the value as UTF-8.
#include "FuzzInit.h"

#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "platform/SysUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static TQuarvoMaskEditor* Editor = new TQuarvoMaskEditor(nullptr);
    const QString Value = QString::fromUtf8(fuzz::Bytes(Data, Size));
    QList<QUrl> Opened;
    Editor->OpenUrl = [&](const QUrl& AUrl) {
        Opened << AUrl;
        return true;
    };
    for (const QString& Root : {QString(), QDir::rootPath(), QStringLiteral("https://media.example.org/")}) {
        Editor->OpenMediaValue(Value, Root);
        for (const QUrl& Url : Opened) {
            if (Url.isLocalFile()) {
                const QFileInfo File(Url.toLocalFile());
                if (!File.isFile() || File.isExecutable()) std::abort();
            } else if (!(SameText(Url.scheme(), QStringLiteral("http")) ||
                         SameText(Url.scheme(), QStringLiteral("https"))) ||
                       Url.host().isEmpty()) {
                std::abort();
            }
        }
        if (Opened.size() > 1) std::abort();
        Opened.clear();
    }
    return 0;
}
