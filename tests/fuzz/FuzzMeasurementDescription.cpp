// The files of the measurement description. The first byte chooses the file that the rest of the input becomes:
// 0 INVDEF.SYS (current or older generation) read by the description's folder load; 1 COMPLIST.SYS read by the
// comparison-list collection; 2 DTOPTION.QDO beside a valid older INVDEF.SYS, read as the older folder's companion.
// The program's own errors (EQuarvoError, read errors) are the answer to damage; anything else is a finding. After
// every load the code-page list of the older readers is gone and the string mode is back.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "core/legacy/QL3_SClasses.h"
#include "definitions/TQClass_CompListCollection.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/Exceptions.h"
#include "support/OlderMeasurementBytes.h"

#include <QFile>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const int choice = Data[0] % 3;
    const QByteArray bytes = fuzz::Bytes(Data + 1, Size - 1);
    const QString folder = fuzz::HomeFolder() + QStringLiteral("/");
    for (const QString& name : {QStringLiteral("INVDEF.SYS"), QStringLiteral("COMPLIST.SYS"), QStringLiteral("DTOPTION.QDO")})
        QFile::remove(folder + name);
    ResetStreamIdentifierLoadVersions();
    try {
        if (choice == 1) {
            CreateRoot<TQClass_CompListCollection>()->LoadQuarvoClassFromFile(
                fuzz::WriteInputFile(QStringLiteral("COMPLIST.SYS"), bytes), true);
        } else {
            if (choice == 0) {
                fuzz::WriteInputFile(QStringLiteral("INVDEF.SYS"), bytes);
            } else {
                fuzz::WriteInputFile(
                    QStringLiteral("INVDEF.SYS"),
                    test::Invdef(3, {test::InvestigationType("INV", {"DT01"})}, {test::DataType(3, "DT01", "Water")}));
                fuzz::WriteInputFile(QStringLiteral("DTOPTION.QDO"), bytes);
            }
            CreateRoot<TQClass_MeasurementDescription>()->DESCRIPTION_LoadFromFolder(folder);
        }
    } catch (const Exception&) {
    }
    if (CodePageDataTypes || StreamStringMode != 3) std::abort();
    return 0;
}
