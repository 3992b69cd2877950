// Small helpers that the document's editing operations share (geometry, groups, selection and mouse editing): the
// window's registered message, the selected flag, the elements of a list as they stand before a loop changes it, and
// the group that holds an element.
#pragma once

#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "platform/Messages.h"

#include <vector>

namespace quarvo::graphic_editing {

// The window notifications "Quarvo-MQG" and their codes.
constexpr WPARAM MsgStatusText = 1;
constexpr WPARAM MsgSelectTool = 2;
constexpr WPARAM MsgCoordinates = 3;
constexpr WPARAM MsgPageButtons = 4;
constexpr WPARAM MsgActLayer = 5;
constexpr WPARAM MsgRepaint = 16;
constexpr WPARAM MsgShowProperties = 25;
// A click hit an area of the document's image map (its FoundedItem).
constexpr WPARAM MsgFollowLink = 30;
constexpr WPARAM MsgRefreshProperties = 26;

inline QEvent::Type GraphicMessage() {
    return RegisterWindowMessage(QStringLiteral("Quarvo-MQG"));
}

inline bool IsFlagSelected(const TQClass_GraphicElementar* AElement) {
    const TQClass_GraphicBasic* basic = AElement ? AElement->GetBasic() : nullptr;
    return basic && basic->Selected();
}

// The elements of the list as they stand now: the loops that use it change the list.
inline std::vector<TQClass_GraphicElementar*> TopLevel(const TQClass_GraphicObjects* AElements) {
    std::vector<TQClass_GraphicElementar*> result;
    if (!AElements) return result;
    for (int i = 0; i < AElements->Count(); ++i)
        if (TQClass_GraphicElementar* element = AElements->ElementAt(i)) result.push_back(element);
    return result;
}

// The group element that holds the element; none at the top level.
inline TQClass_GraphicElementar* EnclosingGroup(const TQClass_GraphicElementar* AElement) {
    if (!TQClass_MultiSelectedObjects::LiesInGroup(AElement)) return nullptr;
    return AElement->GetParentClass<TQClass_GraphicElementar>();
}

} // namespace quarvo::graphic_editing
