#include "definitions/QuarvoLayerStandards.h"

#include "base/QuarvoStrings.h"
#include "platform/SysUtils.h"

namespace quarvo {

bool IsLayerDescriptionObjectType(const QString& AObjectTypeDesc) {
    return IsOneOfText(AObjectTypeDesc,
                       {"ABDBSEP3", "KA5LOKAT", "SNUISAG", "ABDBTARV", "AWEKRLP", "Q1BORLOG", "KEVNHA", "PUSNSTV2"});
}

bool IsLayerQueryObjectType(const QString& AObjectTypeDesc, const QString& ATableDesc) {
    if (IsOneOfText(AObjectTypeDesc, {"ABDBSEP3", "KA5LOKAT", "SNUISAG", "ABDBTARV", "AWEKRLP", "PUSNSTV2"}))
        return true;
    return SameText(AObjectTypeDesc, QStringLiteral("KEVNHA")) && SameText(ATableDesc, QStringLiteral("KEVSCHS3"));
}

} // namespace quarvo
