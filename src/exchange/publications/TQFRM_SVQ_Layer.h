// The property frames of a layer classification (TQFRM_SVQ_Layer: name, condition over single conditions and data
// fields with its syntax check, the query's single conditions and the fields the condition may use) and of a
// classification, generalisation or profile type (TQFRM_SVQ_Operation: name and the ids it combines). Every edit is
// written into the object at once; nothing is written while a frame is filled.
//
// The condition check raises nothing: its outcome is one of the codes below with its message.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

class QResizeEvent;

namespace quarvo {

class TQClass_SVQ_Layer;
class TQClass_SVQ_LayerQuery;
class TQClass_SVQ_Operation;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoMemo;
class TQuarvoPanel;

// The outcome of checking a layer condition: 0 no error, 1 a single-condition reference with a wrong id, 2 an id no
// single condition has, 3 a data field that does not resolve, 4 an expression that does not parse, 5 one that
// cannot be calculated.
struct TLayerConditionCheck {
    int Error = 0;
    // The reference or macro that failed (errors 1 to 3).
    QString Instruction;
    // Text 4378 to 4382 with the instruction; empty without error.
    QString Message() const;
};

// Checks the condition against a sample record of the query's object type: each single-condition reference and
// data-field macro resolved in turn (a sample layer of depth 1.0), then the expression with their values parsed and
// calculated. An object type without layer-query table, or a table without record, passes.
TLayerConditionCheck CheckLayerCondition(const TQClass_SVQ_LayerQuery& AQuery, const QString& ACondition);

class TQFRM_SVQ_Layer : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_Layer, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_Layer(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // The object's own validity, then the condition check (its message under 1635 only when asked to show errors).
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_SVQ_Layer* Layer() const;

    // The check outside a query passes.
    TLayerConditionCheck CheckCondition() const;
    // The check's message as a warning, or 1642 as information, under 1635.
    void BTCheckClick();
    void EDNameChange();
    void MEConditionChange();
    // "$" + the selected field's macro name + "$" at the cursor of the condition.
    void TVFieldsDblClick();

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBCondition;
    TQuarvoMemo* MECondition;
    TQuarvoButton* BTCheck;
    TQuarvoListView* LVClausels;
    TQuarvoLabel* LBField;
    TQuarvoCxTreeList* TVFields;

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

class TQFRM_SVQ_Operation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_Operation, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_Operation(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // Captions by the operation's kind, name, ids and the items they may name.
    void SetupEdits() override;
    TQClass_SVQ_Operation* Operation() const;
    void EDNameChange();
    // The ids of the text; an entry that is no whole number raises the conversion error, the ids before it kept.
    void EDIDsChange();

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoPanel* PNExplanation;
    TQuarvoLabel* LBExplanation;
    TQuarvoEdit* EDIDs;
    TQuarvoLabel* LBList;
    TQuarvoListView* LVItems;

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

void RegisterLayerQueryFrames();

} // namespace quarvo
