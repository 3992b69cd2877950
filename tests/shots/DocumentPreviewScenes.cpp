// The preview of an archived picture: one site photograph drawn by its document into two paint boxes of other
// shapes, fitted and centred on white, each box outlined.
#include "ShotScenes.h"

#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TSJPGImage.h"

#include <QLinearGradient>
#include <QPainter>

namespace quarvo::shots {

namespace {

// A site photograph stand-in: sky, ground and a drilling rig, 160 by 110 pixels.
QImage SitePhoto() {
    QImage image(160, 110, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 70);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(200, 225, 250));
    p.fillRect(0, 0, 160, 70, sky);
    p.fillRect(0, 70, 160, 40, QColor(130, 100, 60));
    p.fillRect(0, 70, 160, 6, QColor(70, 140, 60));
    p.setPen(QPen(QColor(200, 60, 30), 4));
    p.drawLine(70, 90, 90, 20);
    p.drawLine(110, 90, 90, 20);
    p.drawLine(78, 60, 102, 60);
    p.fillRect(60, 86, 60, 10, QColor(60, 60, 60));
    return image;
}

} // namespace

QImage DocumentPreviewPictureScene(TShotSession&) {
    auto document = CreateRoot<TQClass_DocumentItem>();
    document->SetADC_NAME(QStringLiteral("Site photograph"));
    document->SetADC_TYPE(QStringLiteral("JPG"));
    auto picture = std::make_unique<TSJPGImage>();
    picture->BitmapToImage(SitePhoto());
    document->ADC_PRDATA = std::move(picture);

    QImage scene(520, 260, QImage::Format_RGB32);
    scene.fill(QColor(236, 236, 236));
    QPainter painter(&scene);
    int left = 20;
    for (const QSize box : {QSize(220, 220), QSize(240, 120)}) {
        QImage paintBox(box, QImage::Format_RGB32);
        document->DrawPreview(paintBox);
        painter.drawImage(left, 20, paintBox);
        painter.setPen(QColor(120, 120, 120));
        painter.drawRect(left - 1, 19, box.width() + 1, box.height() + 1);
        left += box.width() + 20;
    }
    return scene;
}

} // namespace quarvo::shots
