// A JSON text of a web layout entry from the web application: the entry and the website properties of its layout
// change only for a complete, valid text; any other text leaves the layout file unchanged.
#include "FuzzInit.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_QuarvoConfigWebLayout.h"
#include "document/TQ_GraphicDocumentParts.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdlib>

using namespace quarvo;

namespace {

QByteArray ReadAll(const QString& AName) {
    QFile file(AName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("web.qlo"));
    CreateRoot<TQClass_Graphic>()->SaveQuarvoClassToFile(name);
    const QByteArray before = ReadAll(name);

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    auto entry = CreateRoot<TQClass_QuarvoConfigWebLayout>();
    entry->SetFileName(name);
    entry->LoadLayout();
    entry->AssignPropertiesFromJSON(text);
    // an invalid text changes nothing on disk
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject() && ReadAll(name) != before) std::abort();
    // the JSON form is always valid JSON
    const QByteArray json = QJsonDocument(entry->JSON_QuarvoConfigWebLayout()->ToJSON()).toJson();
    if (!QJsonDocument::fromJson(json).isObject()) std::abort();
    return 0;
}
