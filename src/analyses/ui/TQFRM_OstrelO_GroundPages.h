// The pages of the ground model of a site object: the ground mass (name, unit system, comment, variation count and
// the model's values), a ground unit (its depths, ground type, behaviour and the behaviour's parameters) and the
// coordinates node, which edits the ground mass's location record through the "Q1GRCOOR" input mask.
//
// A ground mass and its units are edited in the generator object only; in a result object the ground-mass page shows
// the tree name read-only and the unit page only its read-only panel.
#pragma once

#include "analyses/ui/TQFRM_OstrelO_NamedObject.h"

namespace quarvo {

class TQClass_OstrelO_GroundMass;
class TQClass_OstrelO_GroundUnit;
class TQuarvoCBDropDown;
class TQuarvoMaskEditor;

class TQFRM_OstrelO_GroundMass : public TQFRM_OstrelO_NamedObject {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_GroundMass, TQFRM_OstrelO_NamedObject)
public:
    explicit TQFRM_OstrelO_GroundMass(QWidget* AOwner);
    TQClass_OstrelO_GroundMass* GroundMass() const;

    TQuarvoLabel* LBName() const { return NameLabel; }
    TQuarvoEdit* EDName() const { return NameEdit; }

protected:
    bool IsGenerator() const override;
    QString ObjectName() const override;
    void SetObjectName(const QString& AName) override;
    QString ObjectTreeName() const override;
    int CommentProperty() const override { return 3; }
    QString UnitSystemGUID() const override;
    void SetUnitSystem(const QString& AGUID) override;
    int VariationCount() const override;
    void RefreshSiteObject() override;
    TQClass_InputPropertiesValues* Values() const override;
};

class TQFRM_OstrelO_GroundUnit : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_GroundUnit, TQ3PropertyFrame)
public:
    explicit TQFRM_OstrelO_GroundUnit(QWidget* AOwner);

    // The bottom input prepared and bound, the controls placed after its input start, the parameters bound.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // The parameters, then the bottom depth, then the unit's own check.
    bool FrameIsValid(bool ShowErrorMessage) override;
    // Edit_DepthTop stays disabled.
    void SetFrameEditMode(bool EditMode) override;
    void AdjustFrameHandlerHeight() override;

    TQClass_OstrelO_GroundUnit* GroundUnit() const;
    // 4824 with the bottom value's unit in brackets and a colon.
    void RefreshDepthTopLabel();
    // The code of the chosen long text; the parameter page is built again for the behaviour.
    void CB_GroundBehaviourChange();
    void CB_GroundTypeNameChange();
    void SubFrameBottomValueChange();

    TQuarvoPanel* PNEdit;
    TQuarvoLabel* LB_Depth_top;
    TQuarvoEdit* Edit_DepthTop;
    TQuarvoLabel* LB_Depth_Bottom;
    TQuarvoLabel* LB_GroundType;
    TQuarvoCBDropDown* CB_GroundTypeName;
    TQuarvoLabel* LB_Behaviour;
    TQuarvoCBDropDownList* CB_GroundBehaviour;
    TQuarvoPanel* PNReadOnly;
    TQuarvoLabel* LB_Depth_top2;
    TQuarvoEdit* Edit_DepthTop2;
    TQuarvoLabel* LB_Depth_Bottom2;
    TQuarvoEdit* Edit_DepthBottom2;
    TQuarvoLabel* LB_GroundType2;
    TQuarvoEdit* Edit_GroundType2;
    TQuarvoLabel* LB_Behaviour2;
    TQuarvoEdit* Edit_GroundBehaviour2;
    TQuarvoPanel* PNProps;
    TQ3PropertyFrame* SubFrameBottom = nullptr;
    TQ3PropertyFrame* SubFrameProps = nullptr;

protected:
    // The panels and sub-pages take the page's width.
    void resizeEvent(QResizeEvent* Event) override;

private:
    // A new parameter page bound to the unit's values (the old one freed).
    void BindProps();
    TObject* FHandler = nullptr;
};

class TQFRM_OstrelO_Coordinates : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_Coordinates, TQ3PropertyFrame)
public:
    explicit TQFRM_OstrelO_Coordinates(QWidget* AOwner);
    ~TQFRM_OstrelO_Coordinates() override;

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // The mask editor on the first record of the ground mass's option table; nothing without one.
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    // Valid without editor; invalid while the editor reports a syntax message; else the input is posted and the
    // site object's names refreshed.
    bool FrameIsValid(bool ShowErrorMessage) override;

    TQuarvoPanel* MaskPanel;
    TQuarvoMaskEditor* MaskEditor = nullptr;
    TQClass_OstrelO_GroundMass* FGroundMass = nullptr;

private:
    void FreeMaskEditor();
};

} // namespace quarvo
