// A portal link of a map layout to the shapes of one map layer, as the picture element that shows the map reads it:
// the field structure of the linked layer, whose fields the element offers as "$" macros in the link's conditions
// and object ids. The map object link implements it.
#pragma once

#include "platform/ClassInfo.h"

namespace quarvo {

class TQClass_TableStructure;

class IQuarvoVYRAMapObjectLink {
public:
    QUARVO_INTERFACE(IQuarvoVYRAMapObjectLink, "{B59111ED-CBBF-4264-823A-8940B245590E}")
    // The fields of the linked layer, taken when the layout's map is prepared or the layer is chosen; none before,
    // or while the map has no vector layer of that name.
    virtual TQClass_TableStructure* MapObjectLink_SourceLayerTabStruct() = 0;

protected:
    ~IQuarvoVYRAMapObjectLink() = default;
};

} // namespace quarvo
