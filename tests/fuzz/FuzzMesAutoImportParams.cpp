// The parameter text of the automatic measurement import. Without a database and without the program's database
// list, whatever the text, the reading answers with exactly one error line (the database cannot be opened), raises
// nothing and keeps the password out of that line, even where the database name quotes it.
#include "FuzzInit.h"

#include "exchange/import/TQClass_QMesImport.h"
#include "config/QuarvoIniFiles.h"
#include "platform/StringList.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    auto Import = CreateRoot<TQClass_QMesImport>();
    TQClass_Database* Database = nullptr;
    TStringList Errors;
    Import->InitializeFromParams(Database, Text, Errors);
    if (Database || Errors.Count() != 1) std::abort();
    TExtMemIniFile Ini;
    Ini.SetStringsFromString(Text);
    const QString Password = Ini.ReadString(QStringLiteral("Params"), QStringLiteral("Password"), QString());
    if (Password.size() > 3 && !Password.contains(QLatin1Char('*')) && Errors.Strings(0).contains(Password))
        std::abort();
    return 0;
}
