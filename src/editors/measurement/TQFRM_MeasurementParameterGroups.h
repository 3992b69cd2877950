// The parameter groups of a measurement data type of the system description: TQFRM_MeasurementParameterGroupsSYS
// shows the data type, its groups and their parameters as one tree (searchable over name, field name and, when the
// data type uses it, the "CAS" property) and adds, copies, edits, deletes and moves groups and parameters by
// buttons, context menu, double click and drag and drop. The frame edits the groups in place (the opening command
// works on a copy of the description); the group dialog and the properties dialog work on copies that are taken
// over only on OK. Every move or drop changes the collections and then builds the tree again.
//
// TAddParameterGroup creates or edits one group: its localised name and its three-character short name
// ([A-Z0-9], unique within the data type).
#pragma once

#include "shell/Q3BForm.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

class QAction;
class QMenu;

namespace quarvo {

class TQClass_FieldDef;
class TQClass_LocalizeStrings;
class TQClass_MeasurementDataType;
class TQClass_MeasurementParameterGroup;
class TQClass_MeasurementParameterGroups;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;

// The parameter identity of a parameter made in the system configuration: the highest identity of the
// description + 1, raised to 50001 when that is below 50000 (a highest identity of 49999 gives 50000).
quint32 NextSystemParamID(quint32 AHighest);

// The kind of a parameter-tree row by the class of its object: 1 data type, 2 group, 3 parameter, 0 otherwise.
int ParameterTreeNodeKind(const TQuarvoCxTreeListNode* ANode);

class TAddParameterGroup : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TAddParameterGroup(QWidget* AOwner = nullptr);

    TQuarvoLabel* Label1;
    TQuarvoButtonEdit* tbx_NameBtn;
    TQuarvoLabel* Label2;
    TQuarvoEdit* tbx_ShortName;
    TQuarvoButton* OKButton;
    TQuarvoButton* CancelButton;

    // The working copy (not owned: the entry functions own it).
    TQClass_MeasurementParameterGroup* FMeasurementParameterGroup = nullptr;
    bool FIsEdit = false;

    // The edits from the working copy, then the OK state.
    void FillEdits();
    // Empty when the short name is acceptable (always in edit mode), else the message: 1899 for a length other
    // than 3, 8709 for a character outside [A-Z0-9], 8612 for a short name another group of the parent has.
    QString ShortNameMessage(const QString& AShortName) const;
    void tbx_NameBtnChange();
    void tbx_NameBtnButtonClick();
    void tbx_ShortnameChange();
    // Closes with OK unless the descriptor has other characters than [A-Z0-9] (8709) or, while the short name can
    // be edited, another group has it (8612); both as error boxes.
    void OKButtonClick();
    void UpdateOKState();

private:
    bool FInSetup = false;
};

// A new group: the short name editable while the group has none. On OK the copy is assigned back into the group.
bool ExecuteAddParameterGroupDialog(TQClass_MeasurementParameterGroup* AGroup, const QPoint& APoint);
// An existing group: the short name is never editable. On OK the copy is assigned back.
bool ExecuteEditParameterGroupDialog(TQClass_MeasurementParameterGroup* AGroup, const QPoint& APoint);

class TQFRM_MeasurementParameterGroupsSYS : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MeasurementParameterGroupsSYS, TQ3PropertyFrame)
public:
    explicit TQFRM_MeasurementParameterGroupsSYS(QWidget* AOwner);
    ~TQFRM_MeasurementParameterGroupsSYS() override;

    // The groups' data type; column 4 becomes "CAS" when the system data type of that descriptor uses it.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Renumbers the parameters of every group 1 .. n; always true.
    bool FrameIsValid(bool ShowErrorMessage) override;
    // A sample tree: data type, group, parameter.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_MeasurementParameterGroups* Groups() const;
    TQClass_MeasurementDataType* DataType() const { return FDataType; }
    bool IsCAS() const { return FIsCAS; }

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_NoSystemRights;
    TQuarvoImage* img_NoSystemRights;
    TQuarvoLabel* lbl_NoSystemRights;
    TQuarvoPanel* pan_Top;
    TQuarvoLabel* LBSearch;
    TQuarvoEdit* EDSearch;
    TQuarvoPanel* pan_Bottom;
    TQuarvoCxTreeList* TreeParameters;
    TQuarvoSpeedButton* btn_Add;
    TQuarvoSpeedButton* btn_Del;
    TQuarvoSpeedButton* btn_Edit;
    TQuarvoSpeedButton* btn_Up;
    TQuarvoSpeedButton* btn_Down;
    TQuarvoSpeedButton* btn_Copy;
    QMenu* PopUpTree;
    QAction* ParamAdd;
    QAction* ParamEdit;
    QAction* ParamDel;
    QAction* GroupAdd;
    QAction* GroupEdit;
    QAction* GroupDel;

    // The whole tree anew from the data type; with a search text only matching parameters and their groups.
    void BuildParameterTree();
    // With AKeepState the expanded rows and the focused row come back (without a search text).
    void RefreshTree(bool AKeepState);
    void SetState();

    void EDSearchChange();
    void btn_AddClick();
    void btn_CopyClick();
    void btn_DelClick();
    void btn_EditClick();
    void btn_UpClick();
    void btn_DownClick();
    // The context menu's items for the row under the point (viewport coordinates).
    void PopUpTreePopup(const QPoint& APos);
    void OnDblClick(TQuarvoCxTreeListNode* ANode);
    // A drag needs an empty search text, editable groups and a selection of only groups or only parameters.
    bool OnBeginDragNode() const;
    // A group onto a group, a parameter onto a parameter.
    bool OnDragOver(const TQuarvoCxTreeListNode* ATarget) const;
    // Moves the dragged groups or parameters directly behind the target, then builds the tree again. A target that
    // can no longer be found stops the drop; what was moved stays moved.
    void OnMoveTo(TQuarvoCxTreeListNode* ATarget, const std::vector<TQuarvoCxTreeListNode*>& ADragged);

private:
    // The tree's drag filter; it goes before the tree, which still sends events while it is taken down.
    QObject* FDragFilter = nullptr;
    // False with the rights message when the configuration does not allow system editing.
    bool CheckSystemRights() const;
    TQuarvoCxTreeListNode* AddGroupRow(TQuarvoCxTreeListNode* ARoot, TQClass_MeasurementParameterGroup* AGroup);
    TQuarvoCxTreeListNode* AddParameterRow(TQuarvoCxTreeListNode* AGroupRow, TQClass_FieldDef* AField);
    void SetParameterTexts(TQuarvoCxTreeListNode* ARow, const TQClass_FieldDef& AField) const;
    bool ParameterMatches(const TQuarvoCxTreeListNode* ARow) const;
    // The properties dialog for a new parameter (added or copied) of the group; on OK appended with a row.
    void AddParameterByDialog(TQClass_FieldDef& ANew, TQClass_MeasurementParameterGroup& AGroup,
                              TQuarvoCxTreeListNode* AGroupRow);
    void MoveSelected(int ADelta);
    bool CanEditGroups() const;

    TQClass_MeasurementDataType* FDataType = nullptr;
    QString SearchCondition;
    bool FIsCAS = false;
    bool FIsHelp = false;
};

} // namespace quarvo
