// The colour rules of measured values that users type into the measurement editor's options and that the registry
// keeps (Color0 to Color2): the input's lines as the rules, each cell tested as the editor draws it
// (GetColorByExpr) for a few field names and values, NaN and the infinities among them. The rules never raise.
#include "FuzzInit.h"

#include "core/TQClass_StringList.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"

#include <QStringList>

#include <limits>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static TQClass_MesEdit_DatTypOptions* const options = CreateRoot<TQClass_MesEdit_DatTypOptions>().release();
    const QStringList lines = QString::fromUtf8(fuzz::Bytes(Data, Size)).split(QLatin1Char('\n'));
    TQClass_StringList* rules = options->ColorList();
    rules->FreeAll();
    for (const QString& line : lines) rules->AddString(line);

    const double values[] = {0, 7.5, -1e308, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
    const QString fields[] = {QStringLiteral("PH"), QStringLiteral("lf"), QString(), lines.value(0).left(8)};
    for (const QString& field : fields) {
        for (double value : values) {
            TColor color = 0;
            TFontStyles style;
            options->GetColorByExpr(field, value, color, style);
        }
    }
    return 0;
}
