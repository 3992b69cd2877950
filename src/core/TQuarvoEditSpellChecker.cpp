#include "core/TQuarvoEditSpellChecker.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace quarvo {

void TQuarvoEditSpellChecker::DrawSpellElements(QPainter& ACanvas, const TRect& TextUnderlineBounds) const {
    const QFontMetrics metrics(ACanvas.font());
    const int y = TextUnderlineBounds.Top + 1;
    for (const auto& e : FSpellElements) {
        const int x = TextUnderlineBounds.Left + metrics.horizontalAdvance(FContent.left(std::max(0, e->ErrorPosition)));
        if (x >= TextUnderlineBounds.Right) continue;
        const int w = metrics.horizontalAdvance(e->ErrorString);
        const QColor colour = e->ErrorType == TSpellErrorType::mispct_Error ? QColor(255, 0, 0) : QColor(75, 172, 198);
        const QPen old = ACanvas.pen();
        ACanvas.setPen(QPen(colour, 1, Qt::SolidLine));
        // the line runs up to, not including, its end point, as the platform's LineTo draws
        const int end = std::min(TextUnderlineBounds.Right, x + w);
        if (end > x) ACanvas.drawLine(x, y, end - 1, y);
        ACanvas.setPen(old);
    }
}

} // namespace quarvo
