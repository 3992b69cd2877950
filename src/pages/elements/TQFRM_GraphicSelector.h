// The page of a selector inside a graphic element (frame key TQFrame_GraphicSelector): its name, the data type or
// table it selects from, the condition edited in the macro editor, the default value of the condition's parameter
// chosen in the dialog of the parameter's type, the dictionary that offers the values and the quick-setting flag.
// Below a report data source that is no measurement report the table row is hidden and the condition memo takes
// its place. The page shows no message of its own.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QPoint>

class QPlainTextEdit;

namespace quarvo {

class TQClass_Selector;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMemo;

// The value dialog that fits the selector's parameter, opened with its top-left corner at APoint and its input
// labelled ALabel: a text parameter in the dictionary text dialog when the selector's dictionary is registered,
// else in the text dialog (both store the right-trimmed text and answer true only when it changed); a number in
// the number dialog preset with the stored number (0 for a text that is no number); a date in the date dialog.
// A selector without parameter has its condition edited in the text dialog instead. False on cancel, and then
// nothing changes.
bool EditSelectorParameter(TQClass_Selector& ASelector, const QString& ALabel, const QPoint& APoint);

// The memo of a condition holds one line: Enter and Return start none.
void KeepOnOneLine(QPlainTextEdit* AMemo);

class TQFRM_GraphicSelector : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GraphicSelector, TQ3PropertyFrame)
public:
    explicit TQFRM_GraphicSelector(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_Selector* Selector() const;
    // The table dialog; on OK the entry goes into EDObject, whose change stores it (203).
    void EDObjectButtonClick();
    // The macro editor on the condition; on OK the memo takes the trimmed result, whose change stores it (204).
    void TextMemoEnter();
    // EditSelectorParameter at the edit's top-left corner; on OK the edit shows the new value and 204 is posted.
    void EDDefaultEnter();
    // Checking asks for the dictionary (205 when another one was chosen; cancel unchecks the box again),
    // unchecking empties it (205).
    void CBUseDictClick();
    // The default value enabled exactly with a parameter; the dictionary name beside the switch, "---" without.
    void EnableParameter();

    // The memo's designed height; 50 pixels more where the table row is hidden.
    static constexpr int MemoHeight = 60;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBSelObject;
    TQuarvoImage* Leg1;
    TQuarvoButtonEdit* EDObject;
    TQuarvoLabel* LBExpression;
    TQuarvoMemo* TextMemo;
    TQuarvoLabel* LBDefault;
    TQuarvoEdit* EDDefault;
    TQuarvoCheckBox* CBUseDict;
    TQuarvoLabel* LBDict;
    TQuarvoCheckBox* CBAllowQV;

private:
    // The table row shown (selectors outside report data sources and those of measurement reports) or hidden.
    void ShowTableRow(bool AShown);
};

} // namespace quarvo
