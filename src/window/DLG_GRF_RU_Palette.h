// The palette tool of the graphics window: a small floating window that shows one category (fill signs, colours,
// line types, fonts, symbols) of the active user palette, switches the active palette, opens it for editing and
// applies the chosen entry to the selected elements of the graphics window's active page.
//
// The tool never changes a document itself: applying stores the choice in UserPaletteSelection and posts main-window
// code 22 with argument 2; closing stores the position ("PalLeft", "PalTop" of "UserPalOpt") and posts code 22 with
// argument 1. Without a palette registry the label is empty, the menu holds only the edit item, and editing does
// nothing. A cancelled editor leaves palette, label and menu unchanged.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

#include <QList>

class QAction;
class QButtonGroup;
class QMenu;
class QToolButton;

namespace quarvo {

class TQuarvoButton;
class TQuarvoLabel;
class TSignBox;

class TTool_Palette : public TQuarvoToolDlg {
    Q_OBJECT
public:
    explicit TTool_Palette(QWidget* AOwner = nullptr);

    void CreateHintsAndTags() override;

    // A category button (0 fill signs, 1 colours, 2 line types, 3 fonts, 4 symbols): the sign box's style, columns
    // and rows.
    void SelectCategory(int ACategory);
    // Stores the sign box's style and index as the user-palette selection and asks the main window to apply it.
    void BtnAssignClick();
    void btnMenuClick();
    // Palette item i of the menu: palette i of the registry becomes the active one, stored as "Active".
    void PopupHandler(::QAction* AItem);
    // Edits the active palette in the properties dialog; on OK saves the palettes.
    void PopupEdit();
    // Rebuilds the palette menu from the registry.
    void BuildPalMenu();
    // Visible, or hidden only with the graphics window (HideMe).
    bool PaletteShown() const { return isVisible() || !FParentFormVisible; }

    TQuarvoLabel* LBPalName = nullptr;
    QToolButton* btnMenu = nullptr;
    QToolButton* BtPalFill = nullptr;
    QToolButton* BtPalColor = nullptr;
    QToolButton* BtPalLine = nullptr;
    QToolButton* BtPalFont = nullptr;
    QToolButton* BtPalSymbol = nullptr;
    TSignBox* SignBox = nullptr;
    TQuarvoButton* BtnAssign = nullptr;
    QMenu* PalMenu = nullptr;
    ::QAction* ActMenuItem = nullptr;
    ::QAction* WorkMenuItem = nullptr;

protected:
    // FormClose: the position goes to the registry before the graphics window is told.
    void closeEvent(QCloseEvent* Event) override;

private:
    void ShowPaletteName();
    QList<QToolButton*> FCategoryButtons;
    QButtonGroup* FCategories = nullptr;
    QList<::QAction*> FPaletteItems;
};

} // namespace quarvo
