// A symbol library file (".SYM"): the class stream of the current form or an older-generation library (major
// version 0 or 1) that is converted, read with the header check, then every lookup over the symbols read and each
// symbol drawn upright and rotated. A damaged file raises the program's error; nothing else happens.
#include "FuzzInit.h"

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"

#include <QImage>
#include <QPainter>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("FUZZ.SYM"), fuzz::Bytes(Data, Size));
    auto lib = CreateRoot<TQClass_SymbolLib>();
    try {
        lib->LoadQuarvoClassFromFile(file, true);
    } catch (const std::exception&) {
        return 0;
    }
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TSGN_SymReg symbols;
    TSGN_SgnReg signs;
    IQuarvoSymbolRegistry* previous = QuarvoSymbolRegistry;
    QuarvoSymbolRegistry = &symbols;
    symbols.RefreshSymbolLib(QStringLiteral("FUZZ"), std::move(lib));
    const TQClass_SymbolLib* loaded = symbols.FindSymbolLib(QStringLiteral("FUZZ"));
    QImage image(32, 32, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        const TWO_System world(0, 100, 100, 0, 0, 32, 32, 0, false, FitType::UnFit);
        auto symbol = CreateRoot<TQClass_GraphicSymbol>();
        symbol->SymbolDefs()->SetSymbTab(QStringLiteral("FUZZ"));
        for (int i = 0; loaded && i < loaded->SymbolCount() && i < 64; ++i) {
            const int number = loaded->GetSymbolNumberByIndex(i);
            (void)loaded->GetSymbolByNumber(qint16(number));
            (void)loaded->GetSymbolIndexByName(loaded->GetSymbolNameByIndex(i));
            symbol->SymbolDefs()->SetIndex(quint16(number));
            for (quint16 angle : {quint16(0), quint16(450)}) {
                symbol->SymbolDefs()->SetSymbolAngle(angle);
                signs.DrawSymbolToWorld(dc, nullptr, *symbol, world, 0, 0, 0, 100, 100);
            }
        }
    }
    QuarvoSymbolRegistry = previous;
    return 0;
}
