// The image log beside the log of B1 on page 1 of its A4 layout (1:25, 5 m a page): three core pictures of 3 m
// each, as the archive hands them to the column (0-3, 3-6 and 6-9 m, a dark header strip above the core rows,
// broken core pieces on a tray), composed into the page image of 0-5 m with the header strip of the first core above
// the column and the frame around it.
#include "ShotScenes.h"

#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogBoreholeDocuments.h"

#include <QPainter>

namespace quarvo::shots {

namespace {

constexpr int CoreWidth = 90;
constexpr int HeaderRows = 40;
constexpr int RowsPerMetre = 120;

// A core tray picture of three metres: the header strip, then the core in pieces of varying length.
QImage CorePicture(int AIndex) {
    static const QColor colors[] = {QColor(170, 120, 70), QColor(120, 120, 110), QColor(190, 170, 120)};
    QImage image(CoreWidth, HeaderRows + 3 * RowsPerMetre, QImage::Format_RGB32);
    image.fill(QColor(60, 50, 40));
    QPainter painter(&image);
    painter.fillRect(0, 0, CoreWidth, HeaderRows, QColor(30, 30, 30));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, CoreWidth, HeaderRows), Qt::AlignCenter, QStringLiteral("Box %1").arg(AIndex + 1));
    int y = HeaderRows + 2;
    for (int piece = 0; y < image.height(); ++piece) {
        const int length = 18 + (piece * 37 + AIndex * 11) % 45;
        painter.fillRect(12, y, CoreWidth - 24, std::min(length, image.height() - y), colors[AIndex % 3]);
        y += length + 3;
    }
    return image;
}

// The image log whose pictures are handed over in place of the archive's.
class TShotImageLog : public TQClass_DrawLog {
    QUARVO_CLASS(TShotImageLog, TQClass_DrawLog)
public:
    void CreateElementPictures() override {
        ClearElementPictures();
        FGraphicADCs = std::make_unique<TADCGraphicADCs>();
        for (int i = 0; i < 3; ++i) {
            TQClass_DocumentItem* item = FGraphicADCs->Documents()->AddItem();
            auto picture = std::make_unique<TSJPGImage>();
            picture->BitmapToImage(CorePicture(i));
            item->ADC_PRDATA = std::move(picture);
            item->ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
            item->ADC_PicLogInfo->DepthTop = 3.0 * i;
            item->ADC_PicLogInfo->DepthBottom = 3.0 * (i + 1);
            item->ADC_PicLogInfo->PixHeaderBottom = HeaderRows;
            item->ADC_PicLogInfo->PixTop = HeaderRows;
        }
    }
};

QUARVO_CLASS_IMPL(TShotImageLog)

} // namespace

QImage ImageLogScene(TShotSession&) {
    test::TB1Fixture fixture;
    test::TB1Layout<test::TFixedPictureLog> layout(fixture);
    layout.Log->SetElementPosition(test::TB1Fixture::LogXPos, test::TB1Fixture::LogYPos, 700,
                                   test::TB1Fixture::LogYWide);
    auto column = CreateRuntime<TShotImageLog>(layout.Frame->GroupObjects());
    TShotImageLog* images = column.get();
    layout.Frame->GroupObjects()->Insert(std::move(column));
    images->SetElementPosition(1000, test::TB1Fixture::LogYPos, 300, test::TB1Fixture::LogYWide);
    images->GetBasic()->SetLayer(1);
    images->LogParams()->LogDataSource()->SetDataSource(QStringLiteral(">DOC"));
    TQClass_LogBoreholeDocuments* settings = images->LogParams()->LogBoreholeDocuments();
    settings->LogBoreholeDocumentsHeader()->SetDrawHeader(true);
    layout.Calculate();
    layout.SetPage(1);
    return DrawLayoutPage(*layout.Layout->GraphicObjects(), {545, 763},
                          TWO_SystemEx(0, 2970, 2100, 0, 10, 752, 535, 10));
}

} // namespace quarvo::shots
