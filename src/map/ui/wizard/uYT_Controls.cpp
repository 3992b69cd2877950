/*
 * Builds the pop-up menu of geometry types and turns its tags back into modes and images. The loop
 * index becomes an item's tag, and GetGeometryMode maps the same numbers to modes both while the
 * menu is filled and when a tag is read later. Texts and images follow that numbering by position,
 * so a change of order has to be made in all three places.
 */
#include "map/ui/wizard/uYT_Controls.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QAction>
#include <QMenu>

namespace quarvo {

TCreateMenuItems::TCreateMenuItems()
    : FShapePatternMenuItemsTextArr{GetText(3460), GetText(1027), GetText(1447), GetText(3459)} {}

void TCreateMenuItems::CreateShapePatternMenuItem(TQuarvoPopupMenu* APopupMenu, const TQuarvoMenuClickEvent& AOnClick,
                                                  TSupportedGeometries AGeometryTypes) {
    if (!APopupMenu) return;
    const bool withImages = APopupMenu->Images() != nullptr;
    // Index 2 is multipoint and index 3 polygon, so 624 stands before 623; swapped, the pictures
    // would sit beside the wrong texts.
    if (withImages) FShapePatternMenuItemsImages = {621, 622, 624, 623};
    APopupMenu->clear();
    for (int i = 0; i < 4; ++i) {
        TGeometryMode mode = TGeometryMode::gmPoint;
        // The returned image index is not needed here. For i = 2 the mode becomes gmMultipoint, so
        // the third item is enabled when the set contains multipoint.
        THandleGeometryMode::GetGeometryMode(i, mode);
        ::QAction* item =
            APopupMenu->AddPopupItem(FShapePatternMenuItemsTextArr[i], false, AGeometryTypes.Contains(mode), AOnClick,
                                     i, withImages ? FShapePatternMenuItemsImages[i] : -1);
        item->setCheckable(true);
    }
}

int THandleGeometryMode::GetImageIndex(TGeometryMode AMode) {
    switch (AMode) {
    case TGeometryMode::gmPoint:
        return 621;
    case TGeometryMode::gmMultipoint:
        return 624;
    case TGeometryMode::gmLine:
        return 622;
    case TGeometryMode::gmPolygon:
        return 623;
    }
    // -1 is also the image index that CreateShapePatternMenuItem passes for an item without an
    // image.
    return -1;
}

TGeometryMode THandleGeometryMode::GetGeometryModeByTagID(qintptr ATag) {
    switch (ATag) {
    case 2008:
        return TGeometryMode::gmLine;
    case 2009:
        return TGeometryMode::gmPolygon;
    case 2010:
        return TGeometryMode::gmMultipoint;
    default:
        return TGeometryMode::gmPoint;
    }
}

int THandleGeometryMode::GetGeometryMode(qintptr ATag, TGeometryMode& AMode) {
    switch (ATag) {
    case 1:
        AMode = TGeometryMode::gmLine;
        break;
    case 2:
        AMode = TGeometryMode::gmMultipoint;
        break;
    case 3:
        AMode = TGeometryMode::gmPolygon;
        break;
    default:
        AMode = TGeometryMode::gmPoint;
        break;
    }
    return GetImageIndex(AMode);
}

bool THandleGeometryMode::QueryDeleteYes(quint16 AMessageId) {
    // Comparing with mrYes makes every other dialog result count as a refusal.
    return MsgDlgButtons(GetText(AMessageId), GetText(1519), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) == mrYes;
}

void THandleGeometryMode::SetMenuItemsUnchecked(QMenu* APopupMenu) {
    if (!APopupMenu) return;
    for (::QAction* item : APopupMenu->actions()) item->setChecked(false);
}

QString THandleHints::GetHintBtnShapeProperties() {
    return GetText(2416);
}

} // namespace quarvo
