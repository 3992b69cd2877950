// The SQL frames of publications: one statement with its database system, the parameter values a user enters
// before a run (one frame per parameter, stacked in a group) and one allowed value of a parameter.
//
// The frames fill their controls with the filling flag set and write each change into the object at once. The
// statement frame checks itself automatically: a second statement for the same system is reported (2654) and the
// editor does not leave it. The value frames check nothing; the run checks the entered values.
#pragma once

#include "core/TQ_Quarvo.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

namespace quarvo {

class TQClass_SQLCommand;
class TQClass_SQLParam;
class TQClass_SQLParamEnumerationValue;
class TQClass_SQLParamsDef;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoDateEdit;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;

// The change kind that the SQL element and statement frames report to the editor.
inline constexpr quint16 SQLElementChangeKind = 306;

// The key class of the frame of one parameter value (no properties, no class number).
class TQFrame_SQLParamValue : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_SQLParamValue, TQ_Quarvo)
};

class TQFRM_SQLCommand : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SQLCommand, TQ3PropertyFrame)
public:
    explicit TQFRM_SQLCommand(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_SQLCommand* Command() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBProvider;
    TQuarvoCBDropDownList* CBProvider;
    TQuarvoLabel* LBSQL;
    TQuarvoMemo* MemoSQL;
};

// The values of one parameter definition, bound to the definition or to an SQL element (its own definition).
class TQFRM_SQLParamsDefValues : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SQLParamsDefValues, TQ3PropertyFrame)
public:
    explicit TQFRM_SQLParamsDefValues(QWidget* AOwner);
    // One parameter frame "SubFrame" + i per parameter, in list order; the frame grows with them.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_SQLParamsDef* ParamsDef() const { return FParamsDef; }
    const std::vector<TQ3PropertyFrame*>& ParamFrames() const { return FParamFrames; }

    TQuarvoPanel* FramePanel;
    TQuarvoGroupBox* GBParams;

private:
    TQClass_SQLParamsDef* FParamsDef = nullptr;
    std::vector<TQ3PropertyFrame*> FParamFrames;
};

// One parameter value: a date box for date kinds, a drop-down list for the list kinds of dictionaries, a dictionary
// box with its query for the other dictionary kinds, else a text box.
class TQFRM_SQLParamValue : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SQLParamValue, TQ3PropertyFrame)
public:
    explicit TQFRM_SQLParamValue(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_SQLParam* Param() const;
    // The control that is shown.
    QWidget* InputControl() const { return FInput; }
    // The dictionary query of the dictionary box; nothing when its dictionary is not loaded.
    void DictEditButtonClick();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBHint;
    TQuarvoEdit* ED_TextEdit;
    TQuarvoDateEdit* ED_DateEdit;
    TQuarvoCBDropDownList* ED_DropDown;
    TQuarvoButtonEdit* ED_DictEdit;

private:
    void WriteValue();
    QWidget* FInput = nullptr;
};

class TQFRM_SQLParamEnumerationValue : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SQLParamEnumerationValue, TQ3PropertyFrame)
public:
    explicit TQFRM_SQLParamEnumerationValue(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_SQLParamEnumerationValue* Value() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBValue;
    TQuarvoEdit* EDValue;
    TQuarvoLabel* LBText;
    TQuarvoButtonEdit* EDText;
};

} // namespace quarvo
