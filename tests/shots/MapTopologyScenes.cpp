// The result of a topological query: the intersection of two squares in red over the squares of its source layers
// (tests/map/MapTopologySupport.h).
#include "ShotScenes.h"

#include "map/MapTopologySupport.h"

namespace quarvo::shots {

QImage TopologyResultScene(TShotSession&) {
    return test::TopologyResultPicture();
}

} // namespace quarvo::shots
