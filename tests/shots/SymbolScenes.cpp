// The symbols of the default symbol library QUARDEF drawn by the sign registry, upright and rotated, and the sheet of
// the 22 sample kinds and the consistency codes.
#include "ShotScenes.h"

#include "definitions/QuarvoSystemLibrarySources.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/QuarvoSignLibrarySources.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"
#include "support/SampleSheet.h"

#include <QPainter>

namespace quarvo::shots {

namespace {

// The program's symbol registry for the scene, holding QUARDEF from its embedded source; the one before comes back.
class TSceneSymbolRegistry {
public:
    // The initializer saves the current registry before the body replaces it, and the library is
    // loaded before the registry becomes visible to the program.
    TSceneSymbolRegistry() : FPrevious(QuarvoSymbolRegistry) {
        FRegistry.RefreshSymbolLib(
            QStringLiteral("QUARDEF"),
            SymbolLibFromSource(ReadJsonSource(QStringLiteral(":/syslib/symbols/QUARDEF.json"))));
        QuarvoSymbolRegistry = &FRegistry;
    }
    // The body of a destructor runs before the members are destroyed, so the global pointer has
    // left FRegistry by the time that goes.
    ~TSceneSymbolRegistry() { QuarvoSymbolRegistry = FPrevious; }
    // A copy would hold a second registry while the global pointer still names the first, and
    // would put the previous one back a second time.
    TSceneSymbolRegistry(const TSceneSymbolRegistry&) = delete;
    TSceneSymbolRegistry& operator=(const TSceneSymbolRegistry&) = delete;
    // The lookup result is dereferenced without a test and relies on the constructor having loaded
    // QUARDEF. The reference is valid only as long as this object lives.
    const TQClass_SymbolLib& Defaults() const { return *FRegistry.FindSymbolLib(QStringLiteral("QUARDEF")); }

private:
    // Only remembered, not owned; it may be null when the program had no registry.
    IQuarvoSymbolRegistry* FPrevious;
    TSGN_SymReg FRegistry;
};

} // namespace

// Each QUARDEF symbol in a row: upright in black, filled in blue at 30 degrees, and at 45 degrees not reduced;
// named at the left.
QImage SymbolLibraryScene(TShotSession&) {
    // The palettes are created only when absent and stay in place after the scene, so a later
    // scene finds them.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    const TSceneSymbolRegistry symbols;
    const TSGN_SgnReg signs;
    const TQClass_SymbolLib& lib = symbols.Defaults();
    constexpr int box = 60, gap = 14, nameWidth = 230, columns = 2;
    // Symbols run down the first column, then down the next. Five symbols give (5 + 1) / 2 = 3
    // rows, so indexes 0 to 2 stand at the left, and 3 and 4 at the right.
    const int rows = (lib.SymbolCount() + columns - 1) / columns;
    const int columnWidth = nameWidth + 3 * (box + gap) + 20;
    QImage image(columns * columnWidth + 16, rows * (box + gap) + 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TWO_System page = TWO_System::CreatePage(image.width(), image.height());
    // One symbol object serves all pictures. Its number is set for each symbol, and angle, scaling
    // and colour for each variant, so none of these carries over from the picture before.
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
    for (int i = 0; i < lib.SymbolCount(); ++i) {
        const int left = 8 + (i / rows) * columnWidth;
        const int top = 8 + (i % rows) * (box + gap);
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, top, nameWidth - 8, box), Qt::AlignVCenter | Qt::AlignLeft,
                         QStringLiteral("%1 %2").arg(lib.GetSymbolNumberByIndex(i)).arg(lib.GetSymbolNameByIndex(i)));
        // The symbol is chosen by its number in the library, which need not equal the loop index.
        symbol->SymbolDefs()->SetIndex(quint16(lib.GetSymbolNumberByIndex(i)));
        struct Variant {
            quint16 Angle;
            bool Scale;
            TColor Color;
        };
        int x = left + nameWidth;
        // Angles are in tenths of a degree, so 300 is 30 degrees. Colours have blue in the high
        // byte: 0xC06000 is blue C0, green 60, red 00.
        for (const Variant& v : {Variant{0, true, 0}, Variant{300, true, 0xC06000}, Variant{450, false, 0x2060A0}}) {
            painter.setPen(QColor(210, 210, 210));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(x, top, box, box);
            symbol->SymbolDefs()->SetSymbolAngle(v.Angle);
            symbol->SymbolDefs()->SetScaleRotatedSymbol(v.Scale);
            symbol->SignOutLine()->SetSolidSingleColor(v.Color);
            symbol->SignOutLine()->OutLine()->SetWidth(2);
            TQuarvoDC dc(&painter);
            signs.DrawSymbolToWorld(dc, nullptr, *symbol, page, 0, x, top, box, box);
            x += box + gap;
        }
    }
    return image;
}

QImage SamplesAndConsistencyScene(TShotSession&) {
    // Not passed on below, but needed: while it lives, the program's symbol registry is the one
    // with QUARDEF. The sign registry, in contrast, is handed over as an argument.
    const TSceneSymbolRegistry symbols;
    TSGN_SgnReg signs;
    signs.RefreshSignLib(QStringLiteral("QUARDEF"),
                         SignLibFromSource(ReadJsonSource(QStringLiteral(":/syslib/signs/QUARDEF.json"))));
    return test::PaintSampleSheet(signs, QStringLiteral("QUARDEF"), QStringLiteral("QUARDEF"));
}

} // namespace quarvo::shots
