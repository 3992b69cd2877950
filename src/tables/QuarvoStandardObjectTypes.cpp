#include "tables/QuarvoStandardObjectTypes.h"

#include "base/QuarvoStrings.h"
#include "platform/SysUtils.h"

namespace quarvo {

bool IsLayerDescriptionObjectType(const QString& ADescriptor) {
    return IsOneOfText(ADescriptor,
                       {"ABDBSEP3", "KA5LOKAT", "SNUISAG", "ABDBTARV", "AWEKRLP", "Q1BORLOG", "KEVNHA", "PUSNSTV2"});
}

bool IsLayerQueryObjectType(const QString& ADescriptor, const QString& AStructureDescriptor) {
    if (IsOneOfText(ADescriptor, {"ABDBSEP3", "KA5LOKAT", "SNUISAG", "ABDBTARV", "AWEKRLP", "PUSNSTV2"})) return true;
    return SameText(ADescriptor, QStringLiteral("KEVNHA")) && SameText(AStructureDescriptor, QStringLiteral("KEVSCHS3"));
}

bool IsVukeObjectType(const QString& ADescriptor) {
    return IsOneOfText(ADescriptor, {"VUKESCHV", "VUKEHYDI", "VUKEINGI"});
}

bool IsSEP3LayerTable(const QString& ADescriptor) {
    return IsOneOfText(ADescriptor, {"KEVSCHS3", "S3SCHDAT"});
}

bool IsClassificationLayerTable(const QString& ADescriptor) {
    return IsOneOfText(ADescriptor, {"Q1SRCLAS", "Q3SRCLAS", "MESRCLAS", "R1SRCLAS"});
}

bool IsCoordinateLayerTable(const QString& ADescriptor) {
    return IsOneOfText(ADescriptor, {"ROTEXGEO", "KEVNHA"});
}

bool IsCoreTable(const QString& ADescriptor) {
    return SameText(ADescriptor, QStringLiteral("ASFKERN"));
}

} // namespace quarvo
