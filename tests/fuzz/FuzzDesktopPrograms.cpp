// The desktop's registry of programs: one input read as a desktop entry and as an association list of a private
// set of desktop folders. The key file keeps no empty key, and the programs found for a type are distinct ids of
// the one entry the folders hold.
#include "FuzzInit.h"

#include "runtime/ui/DesktopPrograms.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

using namespace quarvo;

namespace {

void Write(const QString& APath, const QByteArray& ABytes) {
    QDir().mkpath(APath.section(QLatin1Char('/'), 0, -2));
    QFile file(APath);
    if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    const TDesktopKeyFile parsed = ParseDesktopKeyFile(bytes);
    for (const auto& group : parsed)
        for (auto it = group.cbegin(); it != group.cend(); ++it)
            if (it.key().isEmpty()) std::abort();

    const QString folder = fuzz::HomeFolder() + QStringLiteral("/desktop");
    for (const char* variable : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        qputenv(variable, QFile::encodeName(folder));
    Write(folder + QStringLiteral("/applications/input.desktop"), bytes);
    Write(folder + QStringLiteral("/mimeapps.list"), bytes);
    const QStringList programs = DesktopProgramsForMimeTypes(
        {QStringLiteral("text/plain"), QStringLiteral("application/pdf"), QStringLiteral("x")});
    if (programs.size() > 1 || (programs.size() == 1 && programs.first() != QLatin1String("input.desktop")))
        std::abort();
    return 0;
}
