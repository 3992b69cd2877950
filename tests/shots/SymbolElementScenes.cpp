// A layout page with symbol elements of a small test library: a filled dot, an open ring and a bar.
#include "ShotScenes.h"

#include "elements/SymbolElementLayout.h"

namespace quarvo::shots {

QImage SymbolElementScene(TShotSession&) {
    const test::TTestSymbolRegistries registries;
    test::TSymbolLayout layout = test::BuildSymbolLayout();
    return test::DrawSymbolLayout(layout);
}

} // namespace quarvo::shots
