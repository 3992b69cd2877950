// A stored map drawn into a layout page through a variable picture: the boreholes of the map fixture over a site
// area, a map frame with a grid every 250 m, the scale bar under the map, the legend right of it and the north arrow
// in the element's corner, turned by 30 degrees with the map.
#include "ShotScenes.h"

#include "map/MapLayoutSupport.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The program's symbol and sign registries with a table "QUARDEF" whose symbol 129 is an arrow pointing up, while it
// lives.
class TNorthArrowSymbols {
public:
    TNorthArrowSymbols() : FSymbols(QuarvoSymbolRegistry), FSigns(QuarvoSignRegistry) {
        auto lib = CreateRoot<TQClass_SymbolLib>();
        TQClass_BasicSymbol* arrow =
            lib->AddSymbol(TQClass_DrawVarPicture::NorthArrowSymbolIndex, QStringLiteral("North arrow"));
        TQClass_BasicDrawCommand* shaft = arrow->EmptyDrawCommands()->AddCommand(TSymDrawType::SymLine);
        shaft->Points()->AddPoint(50, 100);
        shaft->Points()->AddPoint(50, 0);
        TQClass_BasicDrawCommand* head = arrow->EmptyDrawCommands()->AddCommand(TSymDrawType::SymPoly);
        for (const auto& [x, y] : {std::pair{20, 40}, std::pair{50, 0}, std::pair{80, 40}})
            head->Points()->AddPoint(x, y);
        FSymbolRegistry.RefreshSymbolLib(QStringLiteral("QUARDEF"), std::move(lib));
        QuarvoSymbolRegistry = &FSymbolRegistry;
        QuarvoSignRegistry = &FSignRegistry;
    }
    ~TNorthArrowSymbols() {
        QuarvoSymbolRegistry = FSymbols;
        QuarvoSignRegistry = FSigns;
    }
    TNorthArrowSymbols(const TNorthArrowSymbols&) = delete;
    TNorthArrowSymbols& operator=(const TNorthArrowSymbols&) = delete;

private:
    IQuarvoSymbolRegistry* FSymbols;
    IQuarvoSignRegistry* FSigns;
    TSGN_SymReg FSymbolRegistry;
    TSGN_SgnReg FSignRegistry;
};

} // namespace

QImage MapLayoutScene(TShotSession&) {
    const TNorthArrowSymbols symbols;
    QTemporaryDir folder;
    QString error;
    const QString package = test::WriteBoreholePackage(folder.path(), error);
    if (package.isEmpty()) throw std::runtime_error(error.toStdString());
    test::TMapLayoutPage page = test::MakeMapLayoutPage();
    if (!page.Layout) throw std::runtime_error("no map layout");
    test::ShowAllDecorations(*page.Layout);
    page.Layout->NorthArrow()->SetAngle(30);
    auto* frame = dynamic_cast<TQClass_SitePlanFrame*>(
        page.Layout->Frames()->AddClassToCollection(TQClass_SitePlanFrame::Class()));
    if (frame) frame->Grid()->SetGridStep(250);
    page.ShowMap(test::BoreholeMap(package, test::WriteSiteAreas(folder.path())));
    return page.Render().copy(0, 0, 2100, 1600).scaled(1050, 800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace quarvo::shots
