// A package folder of object types: the first byte chooses which of its files (LTPDEF.SYS, MSKREG.SYS, DICREG.SYS,
// INVDEF.SYS) gets the rest of the input; the others are the files of empty holders. The object type QVTESTPK is
// then installed from the folder in export mode into an export folder with new holders. The program's own errors
// are the answer to damage; anything else is a finding. A failed installation leaves the export folder as it was.
#include "FuzzInit.h"

#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const QString package = fuzz::HomeFolder() + QStringLiteral("/PACKAGE/");
    const QString exportFolder = fuzz::HomeFolder() + QStringLiteral("/EXPORT/");
    QDir(package).removeRecursively();
    QDir(exportFolder).removeRecursively();
    QDir().mkpath(package);
    QDir().mkpath(exportFolder);
    CreateRoot<TQClass_ObjectTypeDefinitions>()->SaveQuarvoClassToFile(package + QStringLiteral("LTPDEF.SYS"));
    CreateRoot<TQClass_InputMaskRegistration>()->SaveQuarvoClassToFile(package + QStringLiteral("MSKREG.SYS"));
    CreateRoot<TQClass_DictionaryRegistration>()->SaveQuarvoClassToFile(package + QStringLiteral("DICREG.SYS"));
    CreateRoot<TQClass_MeasurementDescription>()->DESCRIPTION_SaveToFolder(package);
    const char* const files[] = {"LTPDEF.SYS", "MSKREG.SYS", "DICREG.SYS", "INVDEF.SYS"};
    QFile input(package + QLatin1String(files[Data[0] % 4]));
    if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        input.write(fuzz::Bytes(Data + 1, Size - 1)) != qint64(Size - 1))
        std::abort();
    input.close();

    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    auto dictionaries = CreateRoot<TQClass_DictionaryRegistration>();
    auto masks = CreateRoot<TQClass_InputMaskRegistration>();
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    try {
        InstallObjectType(package, exportFolder, QStringLiteral("QVTESTPK"), true, *definitions, *dictionaries, *masks,
                          *description, false);
    } catch (const Exception&) {
        if (!QDir(exportFolder).isEmpty()) std::abort();
        return 0;
    }
    return 0;
}
