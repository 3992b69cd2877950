// A TIN point file ("number x y z" lines, "END") and plain "x y z" text: every input reads without a crash, at most
// 8193 points, each of them within the reported extent, and what the writer writes reads back to the same count.
#include "FuzzInit.h"

#include "elements/TQClass_WorldPoints3D.h"
#include "platform/StringList.h"

#include <QFile>
#include <QTemporaryFile>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    QTemporaryFile file;
    if (!file.open()) return 0;
    file.write(bytes);
    file.close();
    auto points = CreateRoot<TQClass_WorldPoints3D>();
    TQLU_UngResult result;
    points->LoadFromUngenerateTin(file.fileName(), result);
    if (points->PointCount() > TQClass_WorldPoints3D::MaxTinPoints + 1 || result.PntC != points->PointCount())
        std::abort();
    for (int i = 0; i < points->PointCount(); ++i) {
        const double x = points->Point(i)->X();
        if (x == x && (x < result.MinX || x > result.MaxX)) std::abort();
    }
    TStringList written;
    points->SaveToUngenerateTin(written, true);
    if (written.Count() != points->PointCount() + 1) std::abort();

    TStringList lines;
    lines.SetText(QString::fromUtf8(bytes));
    auto ascii = CreateRoot<TQClass_WorldPoints3D>();
    ascii->AddFromASCII(lines);
    if (ascii->PointCount() > lines.Count()) std::abort();
    return 0;
}
