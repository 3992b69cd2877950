// How an object draws its preview (DrawClassEditPreview): for the class editor's preview box or into a graphic.
#pragma once

#include "platform/EnumSet.h"

namespace quarvo {

enum class TTG_ClassPreviewOption : quint8 { tgcpro_EditPreview, tgcpro_Graphic };
QUARVO_ENUM_RANGE(TTG_ClassPreviewOption, tgcpro_EditPreview, tgcpro_Graphic)

// A set of TTG_ClassPreviewOption; a struct, so that TQ_Quarvo.h can name it before it is complete.
struct TTG_ClassPreviewOptions : EnumSet<TTG_ClassPreviewOption> {
    using EnumSet<TTG_ClassPreviewOption>::EnumSet;
};

} // namespace quarvo
