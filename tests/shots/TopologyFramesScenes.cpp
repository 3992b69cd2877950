// The frame of a topological union on its schematic preview: the two red diamonds and their union's green outline.
#include "ShotScenes.h"

#include "map/TopologyFramesSupport.h"

namespace quarvo::shots {

QImage TopologyFramesScene(TShotSession& Session) {
    Session.MainWindow();
    const test::TTopologyFrameScene scene = test::TopologyFrameScene(TTopoOpType::tot_Union);
    Settle();
    return scene.Picture();
}

} // namespace quarvo::shots
