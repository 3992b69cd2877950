// The geometry-type controls that the new-object wizard's geometry step and the object data editor's map preview
// share: the pop-up menu of the four geometry types, the images and tags of the modes, the confirmation before a
// geometry is deleted and the hint of the display-options button.
//
// Menu tags 0 to 3 of the menu built here: 0 point, 1 line, 2 multipoint, 3 polygon; the wizard's own menu uses the
// tags 2007 to 2010 (GetGeometryModeByTagID). Unknown tags and modes never raise: they give the point mode or -1.
#pragma once

#include "base/Q3_TC.h"
#include "runtime/ui/QuarvoControls.h"

#include <QString>

#include <array>

class QMenu;

namespace quarvo {

class ICreateMenuItems {
public:
    virtual ~ICreateMenuItems() = default;
    // Fills the menu with the four geometry types (see TCreateMenuItems).
    virtual void CreateShapePatternMenuItem(TQuarvoPopupMenu* APopupMenu, const TQuarvoMenuClickEvent& AOnClick,
                                            TSupportedGeometries AGeometryTypes) = 0;
};

class TCreateMenuItems : public ICreateMenuItems {
public:
    TCreateMenuItems();
    // Nothing without a menu. Otherwise the menu's items are replaced by four checkable, unchecked items in the
    // order point, line, multipoint, polygon, tagged 0 to 3, each with the click event and, when the menu has an
    // image list, its image; an item is enabled when the set holds its mode.
    void CreateShapePatternMenuItem(TQuarvoPopupMenu* APopupMenu, const TQuarvoMenuClickEvent& AOnClick,
                                    TSupportedGeometries AGeometryTypes) override;

    // Texts 3460, 1027, 1447 and 3459, read at construction.
    std::array<QString, 4> FShapePatternMenuItemsTextArr;
    // 621, 622, 624, 623 once a menu with an image list was filled; -1 before.
    std::array<int, 4> FShapePatternMenuItemsImages{-1, -1, -1, -1};
};

class THandleGeometryMode {
public:
    THandleGeometryMode() = delete;
    // point 621, multipoint 624, line 622, polygon 623.
    static int GetImageIndex(TGeometryMode AMode);
    // The wizard menu's tags: 2008 line, 2009 polygon, 2010 multipoint, every other tag point.
    static TGeometryMode GetGeometryModeByTagID(qintptr ATag);
    // The shared menu's tags: 1 line, 2 multipoint, 3 polygon, every other tag point; the mode's image index is
    // returned and the mode written.
    static int GetGeometryMode(qintptr ATag, TGeometryMode& AMode);
    // The confirmation with the text, caption 1519, Yes and No with No the default; true on Yes.
    static bool QueryDeleteYes(quint16 AMessageId);
    // Unchecks every item of the menu; nothing without a menu.
    static void SetMenuItemsUnchecked(QMenu* APopupMenu);
};

class THandleHints {
public:
    THandleHints() = delete;
    // Text 2416.
    static QString GetHintBtnShapeProperties();
};

} // namespace quarvo
