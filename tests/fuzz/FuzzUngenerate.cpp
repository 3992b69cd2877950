// Ungenerate line text: read line by line into polylines. Every input ends in a result; no polyline keeps more than
// the limit of points, and only vertex lines add points.
#include "FuzzInit.h"

#include "platform/StringList.h"
#include "primitives/QuarvoUngenerate.h"
#include "primitives/TQClass_PolyPoints.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const TUngenerateResult result = ReadUngenerate(fuzz::Bytes(Data, Size));
    for (const TUngeneratePolyLine& line : result.PolyLines) {
        if (!line.Points || line.Points->Count() > UngenerateMaxPolyPoints) __builtin_trap();
        // written back, the block reads again as one polyline with as many points
        TStringList list;
        line.Points->AddToUngenerate(list, line.Ident, true, false);
        const TUngenerateResult again = ReadUngenerate(list.Text().toLatin1());
        if (again.PolyLines.size() != 1 || again.PolyLines[0].Points->Count() != line.Points->Count())
            __builtin_trap();
    }
    return 0;
}
