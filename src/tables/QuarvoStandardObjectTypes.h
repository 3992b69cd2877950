// The object types and table structures of the standard configuration that several places of the program treat
// specially. Every descriptor is compared without regard to ASCII letter case.
#pragma once

#include <QString>

namespace quarvo {

// The layer-description object types: "ABDBSEP3", "KA5LOKAT", "SNUISAG", "ABDBTARV", "AWEKRLP", "Q1BORLOG", "KEVNHA",
// "PUSNSTV2".
bool IsLayerDescriptionObjectType(const QString& ADescriptor);
// The object types whose layers answer layer queries: "ABDBSEP3", "KA5LOKAT", "SNUISAG", "ABDBTARV", "AWEKRLP",
// "PUSNSTV2"; and "KEVNHA" only with the structure "KEVSCHS3".
bool IsLayerQueryObjectType(const QString& ADescriptor, const QString& AStructureDescriptor);
// The layer tables of the borehole database: "VUKESCHV", "VUKEHYDI", "VUKEINGI".
bool IsVukeObjectType(const QString& ADescriptor);
// The layer tables in SEP3 form: "KEVSCHS3", "S3SCHDAT".
bool IsSEP3LayerTable(const QString& ADescriptor);
// The classification tables of the borehole logs: "Q1SRCLAS", "Q3SRCLAS", "MESRCLAS", "R1SRCLAS".
bool IsClassificationLayerTable(const QString& ADescriptor);
// The tables whose coordinates come from the object: "ROTEXGEO", "KEVNHA".
bool IsCoordinateLayerTable(const QString& ADescriptor);
// The core-description table "ASFKERN".
bool IsCoreTable(const QString& ADescriptor);

} // namespace quarvo
