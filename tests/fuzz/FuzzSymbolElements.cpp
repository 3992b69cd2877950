// A stored symbol element (class 145 in the binary class stream, as a graphic document holds it): its box, its
// symbol table and number, its outline and fill. It is read into a new element, then drawn on a small image and
// into an export model. The consistency, sample-kind and groundwater tables draw their marks over the stored box, so
// the box decides how often a pattern repeats: a box of more repeats than a page holds, or one past the coordinate
// range, draws nothing, and of a tall box only the marks about the page are made. A damaged stream raises the
// program's error; nothing else happens.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "elements/TQClass_DrawSymbol.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/Exceptions.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"

#include <QImage>
#include <QPainter>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto element = CreateRoot<TQClass_DrawSymbol>();
    try {
        TQuarvoStream s(fuzz::Bytes(Data, Size));
        element->LoadQuarvoClassFromStream(s);
    } catch (const Exception&) {
        return 0;
    }
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TSGN_SymReg symbols;
    TSGN_SgnReg signs;
    IQuarvoSymbolRegistry* previousSymbols = QuarvoSymbolRegistry;
    IQuarvoSignRegistry* previousSigns = QuarvoSignRegistry;
    QuarvoSymbolRegistry = &symbols;
    QuarvoSignRegistry = &signs;
    TWO_System page = TWO_System::CreatePage(1000, 1000);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    QImage image(32, 32, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_System world(0, 1000, 1000, 0, 0, 32, 32, 0, false, FitType::UnFit);
        element->DrawToDevice(&dc, nullptr, &world, options);
    }
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    element->DrawToDevice(nullptr, model.get(), &page, options);
    QuarvoSymbolRegistry = previousSymbols;
    QuarvoSignRegistry = previousSigns;
    return 0;
}
