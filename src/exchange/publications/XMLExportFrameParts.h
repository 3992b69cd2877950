// What the XML export frame and its configuration tester share while they build their controls.
#pragma once

#include "exchange/publications/PublicationFrameParts.h"

namespace quarvo::publicationframes {

// A named label with its caption.
inline TQuarvoLabel* CaptionLabel(QWidget* AParent, const char* AName, const QString& AText) {
    auto* label = Named(new TQuarvoLabel(AParent), AName);
    label->SetCaption(AText);
    return label;
}

} // namespace quarvo::publicationframes
