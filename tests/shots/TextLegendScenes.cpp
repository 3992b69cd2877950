// A layout page with an opaque text at 45 degrees and a legend element that shows a test element's entries: two
// signs, a line, a data-sequence symbol and a symbol text.
#include "ShotScenes.h"

#include "elements/TextLegendLayout.h"

namespace quarvo::shots {

QImage TextLegendElementsScene(TShotSession&) {
    test::TTextLegendLayout layout = test::BuildTextLegendLayout();
    return test::DrawTextLegendLayout(layout);
}

} // namespace quarvo::shots
