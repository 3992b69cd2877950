// The property frames of a map layout's decorations: the north arrow with its rotation in the properties dialog,
// then the legend, the scale bar and the legend's headline and item options, one below the other; beside them the
// frames of a map's search marker, sensitive sub-maps, scale options, click method, object link, thumbnail and
// overlays.
#include "ShotScenes.h"

#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorScaleOptions.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSearchMarker.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSenSubMap.h"
#include "map/ui/frames/TQFRM_VYRA_MapLegend.h"
#include "map/ui/frames/TQFRM_VYRA_MapLegend_ItemOptions.h"
#include "map/ui/frames/TQFRM_VYRA_MapLegend_LayerOptions.h"
#include "map/ui/frames/TQFRM_VYRA_MapObjectLink.h"
#include "map/ui/frames/TQFRM_VYRA_MapScaleBar.h"
#include "map/ui/frames/TQFRM_VYRA_MapThumb.h"
#include "map/ui/frames/TQFRM_VYRA_ObjectMethod.h"
#include "map/ui/frames/TQFRM_VYRA_OverlayManager.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QPainter>

#include <memory>

namespace quarvo::shots {

namespace {

// The frame bound to the object and filled, at the width of the properties dialog's frame area.
template <class F> QImage FramePicture(TQ_Quarvo* AObject) {
    // The frame has no parent and is never shown, since grab can render a hidden widget. It is
    // destroyed on return, so AObject only has to live for the length of the call.
    F frame(nullptr);
    frame.SetPropertyClassObject(AObject, nullptr);
    frame.SetupEdits();
    // The height is asked for after SetupEdits, so that the hint belongs to the filled frame; the
    // width stays at 600 whatever the hint says.
    frame.resize(600, frame.sizeHint().height());
    return frame.grab().toImage();
}

} // namespace

QImage MapDecorationFramesScene(TShotSession& Session) {
    Session.MainWindow();
    // FramePicture is told its frame class as a template argument, but FrameDialogPicture gets the
    // object alone, so the program's frames are registered before the first picture is taken.
    RegisterProgramPropertyFrames();
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    layout->NorthArrow()->SetDrawNorthArrow(true);
    layout->NorthArrow()->SetAngle(30);
    // The arrow is turned about a point given by its own coordinates, so the rotation type is set
    // together with the X and Y values that follow.
    layout->NorthArrow()->SetRotationType(TRotationPointType::rpt_UserPoint);
    layout->NorthArrow()->SetUserRotationPointX(500250);
    layout->NorthArrow()->SetUserRotationPointY(5540250);
    layout->Legend()->SetDrawLegend(true);
    layout->ScaleBar()->SetDrawScaleBar(true);
    layout->ScaleBar()->SetY1(1290);
    // The pictures appear from top to bottom in the order in which they are added. This list
    // becomes the left column and the settings list below the right one.
    QList<QImage> pictures;
    pictures << FrameDialogPicture(layout->NorthArrow()) << FramePicture<TQFRM_VYRA_MapLegend>(layout->Legend())
             << FramePicture<TQFRM_VYRA_MapScaleBar>(layout->ScaleBar())
             << FramePicture<TQFRM_VYRA_MapLegend_LayerOptions>(layout->Legend()->LayerOptions())
             << FramePicture<TQFRM_VYRA_MapLegend_ItemOptions>(layout->Legend()->ItemOptions());
    // These roots belong to no layout; the local pointers keep them, and the sub-objects handed to
    // the frames, alive until the pictures are taken.
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    behavior->VYRA_BehaviorSenSubMap()->SetSourceFolder(QStringLiteral("/srv/maps/objects"));
    auto method = CreateRoot<TQClass_VYRA_ObjectMethod>();
    method->SetMethodID(8);
    // The collection is given the class to create and returns a more general type, so the cast is
    // needed to reach the link's own members. It yields null if the object is of another class.
    auto* link = dynamic_cast<TQClass_VYRA_MapObjectLink*>(
        layout->MapObjectLinks()->AddClassToCollection(TQClass_VYRA_MapObjectLink::Class()));
    // No map is loaded in this scene, so the layer name is entered in the runtime list by hand.
    // The link then names the same layer, and the two strings have to match.
    layout->MapRuntimeInformation()->PossiblePortalLinkLayers()->Add(QStringLiteral("Boreholes"));
    if (link) link->SetConnectionLayer(QStringLiteral("Boreholes"));
    auto thumb = CreateRoot<TQClass_VYRA_MapThumb>();
    QList<QImage> settings;
    settings << FramePicture<TQFRM_VYRA_BehaviorSearchMarker>(behavior->VYRA_BehaviorSeachMarker())
             << FramePicture<TQFRM_VYRA_BehaviorSenSubMap>(behavior->VYRA_BehaviorSenSubMap())
             << FramePicture<TQFRM_VYRA_BehaviorScaleOptions>(behavior->VYRA_BehaviorScaleOptions())
             << FramePicture<TQFRM_VYRA_ObjectMethod>(method.get()) << FramePicture<TQFRM_VYRA_MapObjectLink>(link)
             << FramePicture<TQFRM_VYRA_MapThumb>(thumb.get())
             << FramePicture<TQFRM_VYRA_OverlayManager>(layout->OverlayManager());
    // The widest picture decides the width while the heights add up from picture to picture.
    // Widths of 600 and 640, for example, give a column 640 wide.
    const auto columnSize = [](const QList<QImage>& AColumn) {
        QSize size;
        for (const QImage& picture : AColumn)
            size = QSize(qMax(size.width(), picture.width()), size.height() + picture.height());
        return size;
    };
    const QSize left = columnSize(pictures);
    const QSize right = columnSize(settings);
    // The two columns stand 8 pixels apart and the taller one decides the height. A new QImage has
    // undefined pixels, so the white fill is needed for the gap, for the area below the shorter
    // column and beside narrower pictures.
    QImage image(left.width() + 8 + right.width(), qMax(left.height(), right.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int x = 0;
    // Each column starts again at the top. With a left column 640 wide, the second pass draws at x
    // = 648; the value that x gets after that pass is not used.
    for (const QList<QImage>* column : {&pictures, &settings}) {
        int top = 0;
        for (const QImage& picture : *column) {
            painter.drawImage(x, top, picture);
            top += picture.height();
        }
        x += left.width() + 8;
    }
    return image;
}

} // namespace quarvo::shots
