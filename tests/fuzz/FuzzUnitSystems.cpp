// The files of user unit systems. The first byte chooses the reader that gets the rest of the input as its file:
// 0 the start-up load of QUARVOUNITSSYSTEMS.SYS from the system-library folder; 1 the import of a unit-system file
// into a holder; 2 the export into an existing file, which is read first. The program's own errors are the answer
// to damage; anything else is a finding. Afterwards the holder still starts with the three predefined unit systems.
#include "FuzzInit.h"

#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_UnitSystems.h"
#include "platform/Exceptions.h"

#include <QFile>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const int choice = Data[0] % 3;
    const QByteArray bytes = fuzz::Bytes(Data + 1, Size - 1);
    const QString folder = fuzz::HomeFolder() + QStringLiteral("/");
    QFile::remove(folder + QStringLiteral("TARGET.SYS"));
    auto holder = CreateRoot<TQClass_UnitSystemsHolder>();
    try {
        if (choice == 0) {
            fuzz::WriteInputFile(QString(UnitSystemsFileName), bytes);
            holder->LoadStandard(folder);
        } else {
            holder->InitPreDefinedUnitSystems();
            auto* user = holder->UnitSystems()->AddClassToCollection<TQClass_UnitSystem>();
            user->SetCreatedBy(QStringLiteral("fuzz"));
            const QString input = fuzz::WriteInputFile(QStringLiteral("INPUT.SYS"), bytes);
            if (choice == 1) {
                holder->ImportUnitSystems(input, folder + QStringLiteral("TARGET.SYS"));
            } else {
                auto description = CreateRoot<TQClass_MeasurementDescription>();
                holder->ExportUsedUnitSystems(*description, input);
            }
        }
    } catch (const Exception&) {
        return 0;
    }
    const TQClass_UnitSystems& systems = *holder->UnitSystems();
    if (systems.Count() < PredefinedUnitSystemCount || !systems.GetUnitGUID(0).isEmpty() ||
        systems.GetUnitGUID(1) != QString(UnitSystemGUID_Metric))
        std::abort();
    return 0;
}
