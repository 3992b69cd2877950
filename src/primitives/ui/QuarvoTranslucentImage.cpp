/*
 * Paints a label-sized picture in one colour with alpha and hands it to the label as its pixmap; a
 * later resize of the label needs a new call.
 */
#include "primitives/ui/QuarvoTranslucentImage.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace quarvo {

void FillImageTranslucent(QLabel* Image, int Red, int Green, int Blue, int Alpha) {
    if (!Image) return;
    const QSize size = Image->size();
    if (size.isEmpty()) {
        Image->setPixmap(QPixmap());
        return;
    }
    // 300 becomes 255 and -5 becomes 0, as QColor accepts only 0 to 255.
    const auto channel = [](int V) { return std::clamp(V, 0, 255); };
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(picture.rect(), QColor(channel(Red), channel(Green), channel(Blue), channel(Alpha)));
    }
    // kept 32-bit with alpha also when the colour is opaque
    Image->setPixmap(QPixmap::fromImage(picture, Qt::NoOpaqueDetection));
}

} // namespace quarvo
