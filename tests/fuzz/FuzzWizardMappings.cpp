// What the new-object wizard reads back from the user: the drawn geometry text (first line) and the stored field
// mapping lines (the other lines, every second one taken as resolved). The geometry check must answer for any
// text; the replace list must hold only single non-empty values and end with "EPSG".
#include "FuzzInit.h"

#include "map/editor/TGeometryEditor.h"
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"

#include <cstdio>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QStringList lines = QString::fromUtf8(fuzz::Bytes(Data, Size)).split(QLatin1Char('\n'));
    GeometryTextCountsAsGeometry(lines.value(0));
    TGeometryEditorSessionVariables session;
    for (int i = 1; i < lines.size(); ++i) session.FieldValues.AddObjectInt(lines[i], i % 2);
    TStringList replaces;
    session.GetReplaceList(replaces);
    const int last = replaces.Count() - 1;
    if (last < 0 || replaces.Names(last) != QLatin1String("EPSG")) {
        fprintf(stderr, "the replace list does not end with EPSG\n");
        std::abort();
    }
    for (int i = 0; i < last; ++i) {
        const QString value = replaces.ValueFromIndex(i);
        if (value.isEmpty() || value.contains(QLatin1Char(';')) || replaces.Names(i).isEmpty()) {
            fprintf(stderr, "replace line %d is no single value: %s\n", i, qPrintable(replaces[i].left(200)));
            std::abort();
        }
    }
    return 0;
}
