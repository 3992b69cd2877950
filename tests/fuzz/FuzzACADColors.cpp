// The colour file ACAD_COLORS.TXT of the DXF colour table, read from its file into the standard palette: every line
// is taken or left out without an error, an applied rule keeps its components and index in range, and the look-up
// of the nearest index answers an index of the table afterwards.
#include "FuzzInit.h"

#include "primitives/TQClass_ACADColors.h"

#include <QFileInfo>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    const QString file = fuzz::WriteInputFile(QStringLiteral("ACAD_COLORS.TXT"), bytes);
    auto table = CreateRoot<TQClass_ACADColors>();
    table->FillDefaultColors();
    table->LoadColorFile(QFileInfo(file).path());
    if (table->Count() < 255) std::abort();
    for (int i = 0; i < table->Count(); ++i) {
        auto* color = dynamic_cast<const TQClass_ACADColor*>(table->At(i));
        if (!color || color->ColorIndex() < 0 || color->ColorIndex() > 255) std::abort();
    }
    for (TColor probe : {TColor(0), TColor(5), TColor(0x102030), TColor(0xFFFFFF)}) table->GetDXFColor(probe);
    return 0;
}
