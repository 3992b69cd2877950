// TQFRM_InputPropertyValue: the frame of one input value of an analysis (TQClass_InputPropertyValue) against its
// definition. The user chooses the variation kind (split button btn_Variation), the unit of a numeric value
// (btn_Unit), enters the value in the control its input type asks for (one of the seven input panels, which are
// rows of FramePanel's layout and shown by ShowInputControls), and switches "GID" (UseInAnalysisName) and "Auto"
// (AutomaticValue). A value with a profile input shows a depth grid below its input row, the leader of a parameter
// group a grid of all members; both are created on the first need.
//
// Every edit is written into the value at once and then announced (NotifyValueChange): change codes 203 and 296 to
// the frame handler, the value's own event, and the owner's FValueChangeNotify with this frame as sender.
//
// Without HorAlignInputPropertyValue the frame keeps two rows (label above, input below, 64 pixels); the
// alignment turns it into one row at the given label width. Destroying the frame frees its own objects only, never
// the value. Nothing raises for a frame without value: the operations then do nothing.
#pragma once

#include "base/Q3_TC.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <functional>
#include <memory>

class QMenu;
class QAction;
class QToolButton;
class QVBoxLayout;

namespace quarvo {

class TQClass_InputPropertyValue;
class TQClass_Ostrel_Unit;
class TQClass_Record;
class TQClass_Table;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// The owner's change hook of an input-value frame or page; the sender is the input-value frame that changed.
using TInputValueChangeNotify = std::function<void(TQ3PropertyFrame* Sender)>;

class TQFRM_InputPropertyValue : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputPropertyValue, TQ3PropertyFrame)
public:
    // Captions, widths of the split buttons, menus; automatic class validation on.
    explicit TQFRM_InputPropertyValue(QWidget* AOwner);
    // The grids (their views released first), then their tables.
    ~TQFRM_InputPropertyValue() override;

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Grids first (a failing grid check makes the frame invalid), then the value's own check.
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetFrameEditMode(bool EditMode) override;
    // One row at label width MaxLength; the frame's width.
    int HorAlignInputPropertyValue(int MaxLength) override;

    TQClass_InputPropertyValue* InputPropertyValue() const;

    // ---- operations of the frame
    void RefreshLabel();
    void BuildVariationAndUnitMenus();
    void RefreshVariationCaption();
    void RefreshUnitCaption();
    void ShowInputControls();
    // The menu items of the variation kinds; nothing in setup or for the current kind.
    void ChooseVariation(TInputPropertyVariationType AType);
    void VariationChanged();
    void UnitMenuItemClick(const TQClass_Ostrel_Unit* AUnit);
    void NotifyValueChange();
    // The file button: the save dialog for an output file, else the open dialog; "*.*" for an empty filter.
    void FilenameButtonClick();
    // The enumeration dialog below the pick-up list with the value's possible and current items.
    void PickupListButtonClick();

    // ---- the profile grid
    void ShowProfileGrid(bool AReadOnly);
    void CreateProfileGrid(bool AReadOnly);
    void FillProfileGrid();
    void ProfileGrid_OnFieldContentChanged();
    void RefreshProfileHeaders();
    // ---- the parameter-group grid
    void CreateParameterGroupGrid();
    void FillParameterGroupGrid();
    void StoreParameterGroupTable();
    void ParameterGroup_OnFieldContentChanged(const TQClass_Record* ARecord);
    void ParamGroupValuesChange();
    void RefreshParameterGroupHeaders();

    TInputValueChangeNotify FValueChangeNotify;
    bool FInParamGroupChange = false;
    std::unique_ptr<TQ_Quarvo> PossibleItems;
    std::unique_ptr<TQClass_Table> ProfileInputTable;
    TQuarvoCxGrid* ProfileInputGrid = nullptr;
    std::unique_ptr<TQClass_Table> ParameterGroupInputTable;
    TQuarvoCxGrid* ParameterGroupInputGrid = nullptr;

    TQuarvoPanel* FramePanel = nullptr;
    TQuarvoPanel* PNIPVLabel = nullptr;
    TQuarvoLabel* IPVLabel = nullptr;
    TQuarvoPanel* PNIPVNumericValue = nullptr;
    TQuarvoSpinEdit* IPVInputNumericValue = nullptr;
    TQuarvoPanel* PNIPVPickupValue = nullptr;
    TQuarvoCBDropDownList* IPVPickupValue = nullptr;
    TQuarvoPanel* PNIPVEditNumericList = nullptr;
    TQuarvoEdit* IPVInputNumericList = nullptr;
    TQuarvoPanel* PNIPVEditText = nullptr;
    TQuarvoEdit* IPVInputEditText = nullptr;
    TQuarvoPanel* PNIPVPickupList = nullptr;
    TQuarvoButtonEdit* IPVInputPickupList = nullptr;
    TQuarvoPanel* PNIPVFilename = nullptr;
    TQuarvoButtonEdit* IPVFilename = nullptr;
    TQuarvoPanel* PNIPVParameterGroup = nullptr;
    TQuarvoSpinEdit* ParamGroupValues = nullptr;
    TQuarvoPanel* PNIPVIncrement = nullptr;
    TQuarvoSpinEdit* IPVIncFrom = nullptr;
    TQuarvoSpinEdit* IPVIncTo = nullptr;
    TQuarvoSpinEdit* IPVInc = nullptr;
    TQuarvoPanel* PNVariation = nullptr;
    QToolButton* btn_Variation = nullptr;
    QMenu* PopupVariation = nullptr;
    ::QAction* PU_Value = nullptr;
    ::QAction* PU_Increment = nullptr;
    ::QAction* PU_List = nullptr;
    ::QAction* PU_Statistic = nullptr;
    ::QAction* PU_NoValue = nullptr;
    ::QAction* PU_Auto = nullptr;
    TQuarvoPanel* PNUnit = nullptr;
    QToolButton* btn_Unit = nullptr;
    QMenu* PopupUnit = nullptr;
    TQuarvoPanel* PNGID = nullptr;
    TQuarvoCheckBox* CBGID = nullptr;
    TQuarvoPanel* PNAuto = nullptr;
    TQuarvoCheckBox* CBAuto = nullptr;
    TQuarvoPanel* PNProfileGrid = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // The seven input panels, in the order ShowInputControls hides them.
    std::vector<TQuarvoPanel*> InputPanels() const;
    // The frame and FramePanel take that height.
    void SetFrameHeight(int AHeight);
    // The value's value set lays its values out in rows (true also for a value outside a set).
    bool Horizontal() const;
    // The numeric spin's type, decimals, step and limits from the value's unit.
    void SetupNumericSpin(TQuarvoSpinEdit* ASpin, double AStep, bool AWithLimits) const;
    // Grid options shared by both grids.
    TQuarvoCxGrid* NewGrid(const char* AName, TQClass_Table* ATable);

    QVBoxLayout* FRows = nullptr;
    bool FRowLayout = false;
};

} // namespace quarvo
