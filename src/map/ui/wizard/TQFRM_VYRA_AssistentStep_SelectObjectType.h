// The page of the new-object wizard's first step (class 1550): the object type, chosen among the types whose
// objects have a place on a map (a map-geometry table, or the coordinates of a point object), and the project of the
// new object, chosen by hand from the map database's projects or read from a map field ("layer.field") at the drawn
// geometry. Changes report 316.
//
// Set-up selects the stored type; a stored type that is no longer offered is cleared, and with no stored type and
// exactly one offered type that one is chosen and stored. Without a map (or its database) the lists stay empty.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_AssistentStep_SelectObjectType;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoRadioButton;

class TQFRM_VYRA_AssistentStep_SelectObjectType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_AssistentStep_SelectObjectType, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_AssistentStep_SelectObjectType(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_AssistentStep_SelectObjectType* Step() const;

    void CB_ObjectTypesChange();
    void RB_ProjectAssignmentClick();
    void ProjectListSelectItem();
    // The fields-matching dialog for a text field; its result text goes into the edit, also when it was cancelled.
    void Edit_PrjMapSourceButtonClick();
    void Edit_PrjMapSourceChange();

    TQuarvoLabel* LB_ObjectType;
    TQuarvoCBDropDownList* CB_ObjectTypes;
    TQuarvoGroupBox* GroupProjectAssign;
    TQuarvoRadioButton* RB_Manuel;
    TQuarvoRadioButton* RB_FromMap;
    TQuarvoListView* ProjectList;
    TQuarvoButtonEdit* Edit_PrjMapSource;

private:
    // The project list only for a manual choice, the field edit only for a project from the map.
    void UpdateEnabledStates();
};

} // namespace quarvo
