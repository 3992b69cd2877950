// The connection string of a user's own connection as the registry holds it (written by the program, an older one or
// by hand): its items read, its password taken out for the secret store and put back. The input is the string as
// UTF-8; a password put back, whatever it holds, must read back unchanged, a string without password items must
// hold none, and the shown string shows the password masked.
#include "FuzzInit.h"

#include "config/QDO_ConnectionKinds.h"
#include "database/TQDODatabase.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Connection = QString::fromUtf8(fuzz::Bytes(Data, Size));
    const QString Password = TQDODatabase::QDO_ConnectionStringParam(Connection, QStringLiteral("Password"));
    const QString Without =
        TQDODatabase::QDO_ConnectionStringSetParam(Connection, QStringLiteral("Password"), QString());
    if (!TQDODatabase::QDO_ConnectionStringParam(Without, QStringLiteral("Password")).isEmpty()) std::abort();
    const QString Back = TQDODatabase::QDO_ConnectionStringSetParam(Without, QStringLiteral("Password"), Password);
    if (TQDODatabase::QDO_ConnectionStringParam(Back, QStringLiteral("Password")) != Password) std::abort();
    if (!Password.isEmpty() &&
        TQDODatabase::QDO_ConnectionStringParam(QDO_MaskPassword(Back), QStringLiteral("Password")) !=
            QLatin1String("*****"))
        std::abort();
    return 0;
}
