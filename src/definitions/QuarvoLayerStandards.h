// The object types of the layer-description standards: their layers carry the results of layer queries.
#pragma once

#include <QString>

namespace quarvo {

// "ABDBSEP3", "KA5LOKAT", "SNUISAG", "ABDBTARV", "AWEKRLP", "Q1BORLOG", "KEVNHA", "PUSNSTV2" (without case).
bool IsLayerDescriptionObjectType(const QString& AObjectTypeDesc);
// The same list without "Q1BORLOG" and "KEVNHA"; or "KEVNHA" with the table "KEVSCHS3" (all without case).
bool IsLayerQueryObjectType(const QString& AObjectTypeDesc, const QString& ATableDesc);

} // namespace quarvo
