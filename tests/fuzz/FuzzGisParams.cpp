// The parameter list of a GIS layer: the input as its text. Read and written back it must be the same text; every
// key read is set again to the value read and must give that value back, and the list must stay readable.
#include "FuzzInit.h"

#include "map/kernel/TGIS_ParamsList.h"

#include <cstdio>
#include <cstdlib>

using namespace quarvo;

namespace {

void Fail(const char* What, const QString& Detail) {
    fprintf(stderr, "%s: %s\n", What, qPrintable(Detail.left(300)));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(fuzz::Bytes(Data, Size));
    TGIS_ParamsList List;
    List.SetText(Text);
    if (List.Text() != Text) Fail("text not kept", Text);
    const char* Keys[] = {TGIS_ParamsList::MarkerSize, TGIS_ParamsList::AreaColor, TGIS_ParamsList::LabelField};
    const QString Sections[] = {QString(), QStringLiteral("Layer Style"), QStringLiteral("x")};
    for (const QString& Section : Sections)
        for (const char* Key : Keys) {
            const QString Value = List.Value(QLatin1String(Key), {}, Section);
            List.ColorValue(QLatin1String(Key), Qt::black, Section);
            List.IntValue(QLatin1String(Key), 0, Section);
            // a value with a line break or blanks around it cannot stand on one line as it is
            if (Value.contains(QLatin1Char('\n')) || Value.contains(QLatin1Char('\r')) || Value != Value.trimmed())
                continue;
            List.SetValue(QLatin1String(Key), Value, Section);
            if (List.Value(QLatin1String(Key), QStringLiteral("\x01"), Section) != Value) Fail("value not kept", Value);
        }
    TGIS_ParamsList Again;
    Again.SetText(List.Text());
    if (Again.Text() != List.Text()) Fail("written text not kept", List.Text());
    return 0;
}
