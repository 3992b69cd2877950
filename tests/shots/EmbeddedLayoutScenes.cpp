// A layout with an embedded layout snippet on a layer of its own in front of the layout's own elements: the red
// rectangle of the host and, over its lower right corner, the blue rectangle of the snippet.
#include "ShotScenes.h"

#include "document/EmbeddedLayoutPicture.h"
#include "graphics/TWO_System.h"

#include <QTemporaryDir>

namespace quarvo::shots {

QImage EmbeddedLayoutScene(TShotSession&) {
    QTemporaryDir folder;
    if (!folder.isValid()) throw std::runtime_error("no temporary folder for the layout files");
    auto host = test::CreateEmbeddingLayout(QDir(folder.path()), true);
    return DrawLayoutPage(*host->GraphicObjects(), {440, 614}, TWO_SystemEx(0, 2970, 2100, 0, 10, 604, 430, 10));
}

} // namespace quarvo::shots
