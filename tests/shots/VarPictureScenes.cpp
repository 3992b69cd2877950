// Variable pictures on a layout page: one resolves its macro to a bar code, the other to a picture file.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "graphics/TWO_System.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace quarvo::shots {

namespace {

// Builds a layout page with two variable pictures and draws it to an image. Each element gets its
// position, layer, source kind and macro before its pictures are created, because that last step
// works from the data source. The second element's macro is the path of a small picture painted
// and saved here first.
TQClass_DrawVarPicture* AddVarPicture(TQClass_GraphicObjects* AList, const TRect& ABounds,
                                      TGraphVarPictureSource ASource, const QString& AMacro) {
    auto* element = test::AddTestChild<TQClass_DrawVarPicture>(AList);
    element->SetElementPosition(ABounds);
    element->GetBasic()->SetLayer(1);
    TQClass_PictureDataSource* source = element->GetDataSource();
    source->SetVarPictureSource(ASource);
    source->SetPictureSourceMacro(AMacro);
    element->CreateElementPictures();
    return element;
}

} // namespace

QImage VarPictureScene(TShotSession&) {
    auto layout = CreateLayoutWithHiddenLayer();
    TQClass_GraphicObjects* list = layout->GraphicObjects();
    AddVarPicture(list, {150, 150, 1950, 900}, TGraphVarPictureSource::gvps_BarCode, QStringLiteral("4006381333931"));
    QImage core(120, 160, QImage::Format_RGB32);
    core.fill(QColor(150, 110, 70));
    {
        // The inner scope ends the painter before the image is saved.
        QPainter p(&core);
        p.fillRect(0, 60, 120, 40, QColor(90, 90, 95));
        p.fillRect(0, 120, 120, 40, QColor(210, 190, 140));
    }
    // The name is fixed, so a later run overwrites the same file.
    const QString file = QDir::temp().filePath(QStringLiteral("varpicture-core.png"));
    core.save(file, "PNG");
    AddVarPicture(list, {150, 1100, 1950, 2800}, TGraphVarPictureSource::gvps_file, file);
    // Both axes scale by 0.2 with a 10 pixel margin: x 150 to 1950 lands on pixels 40 to 400.
    return DrawLayoutPage(*list, {440, 614}, TWO_SystemEx(0, 2970, 2100, 0, 10, 604, 430, 10));
}

} // namespace quarvo::shots
