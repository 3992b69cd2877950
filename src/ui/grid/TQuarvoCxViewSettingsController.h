// The small bar above a data grid through which the user picks a saved view, saves the current layout under a
// name, deletes the current view or goes back to the default layout: a panel with a label, the views drop-down and
// three speed buttons (TQuarvoCxViewSettingsController), or a tool bar with the drop-down and three tool buttons
// (TQuarvoCxViewSettingsController2). The buttons carry the tags 182 (reset, image 581), 183 (save, 582) and 184
// (delete, 583). Without a grid a click does nothing; dialogs appear at the clicked button's lower-right corner.
#pragma once

#include "runtime/ui/QuarvoControls.h"

#include <QPointer>

namespace quarvo {

class TQuarvoCBDropDownList;
class TQuarvoCxGrid;

// The reaction of both variants to a click on the button with the tag, at the screen point P.
void QuarvoCxViewSettingsButtonClick(TQuarvoCxGrid* AGrid, qintptr ATag, const QPoint& P);

class TQuarvoCxViewSettingsController : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoCxViewSettingsController(QWidget* AOwner = nullptr);

    TQuarvoCxGrid* QuarvoCxGrid() const { return FQuarvoCxGrid; }
    // Hands the drop-down to the grid, which fills it and reacts to its changes from then on.
    void SetQuarvoCxGrid(TQuarvoCxGrid* Value);
    // The label's text again; the drop-down and the buttons keep their gap to it.
    void LanguageChanged();

    TQuarvoLabel* LabelViews = nullptr;
    TQuarvoCBDropDownList* Views = nullptr;
    TQuarvoSpeedButton* TB_VSDefault = nullptr;
    TQuarvoSpeedButton* TB_VSSave = nullptr;
    TQuarvoSpeedButton* TB_VSDelete = nullptr;

private:
    void UpdateWidth();
    QPointer<TQuarvoCxGrid> FQuarvoCxGrid;
};

class TQuarvoCxViewSettingsController2 : public TQuarvoToolbar {
    Q_OBJECT
public:
    explicit TQuarvoCxViewSettingsController2(QWidget* AOwner);

    TQuarvoCxGrid* QuarvoCxGrid() const { return FQuarvoCxGrid; }
    void SetQuarvoCxGrid(TQuarvoCxGrid* Value);
    // The hints of the drop-down and the buttons again.
    void LanguageChanged();

    TQuarvoCBDropDownList* Dropdown_Views() const { return FDropdown_Views; }

private:
    TQuarvoCBDropDownList* FDropdown_Views = nullptr;
    TQuarvoToolButton* FTBtn_VSDefault = nullptr;
    TQuarvoToolButton* FTBtn_VSSave = nullptr;
    TQuarvoToolButton* FTBtn_VSDelete = nullptr;
    QPointer<TQuarvoCxGrid> FQuarvoCxGrid;
};

} // namespace quarvo
