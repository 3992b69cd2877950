// The quick-view layout tree of a test configuration, two layout lists, one layout-reference list and one folder,
// expanded, beside the thumbnail cells of the folder's layouts.
#include "ShotScenes.h"

#include "document/QuickViewTreeFixture.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QPainter>
#include <QTemporaryDir>

namespace quarvo::shots {

QImage QuickViewTreeScene(TShotSession&) {
    QTemporaryDir dir;
    if (!dir.isValid()) throw std::runtime_error("no temporary folder for the layout files");
    CreateQuickViewLayouts();
    test::TQuickViewTestTree tree{QDir(dir.path())};
    const std::vector<TQClass_QVLayout*> layouts = tree.FolderLayouts();
    for (TQClass_QVLayout* layout : layouts) layout->GraphicNeeded();

    TQuarvoTreeView view;
    view.resize(300, 460);
    tree.Tree->TreeViewUI_AddRootClassTree(view.TreeViewHandler());
    view.FullExpand();
    view.show();
    const QImage treePicture = Picture(view);
    tree.Tree->TreeViewUI_RemoveClass();

    std::vector<QRect> cells;
    const QImage thumbnails = test::DrawThumbnailCells(layouts, 2, cells);
    QImage image(treePicture.width() + thumbnails.width(), std::max(treePicture.height(), thumbnails.height()),
                 QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    painter.drawImage(0, 0, treePicture);
    painter.drawImage(treePicture.width(), 0, thumbnails);
    return image;
}

} // namespace quarvo::shots
