// The property frames of a code dictionary's objects in the dictionary editor: the description of the dictionary
// (TQFRM_DictionaryDescription, bound to the dictionary), a code, one definition of a code, the fill sign of a
// definition and a node of the class tree. Every change handler does nothing while the set-up flag is raised, and
// none reports a change to the owner; the code and tree-node frames let the object's own validity check decide
// whether the frame is valid.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include "platform/Types.h"

namespace quarvo {

class TQClass_Dictionary;
class TQClass_DictionaryCode;
class TQClass_DictionaryCodeDef;
class TQClass_DictionaryCodeSign;
class TQClass_DictionaryDescription;
class TQClass_DictionaryTree;
class TQClass_DictionaryTreeNode;
class TQFRM_Collection;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TSignBox;

class TQFRM_DictionaryTreeNode : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictionaryTreeNode, TQ3PropertyFrame)
public:
    explicit TQFRM_DictionaryTreeNode(QWidget* AOwner);

    // Binds the node, its child nodes to the collection frame, and finds the tree it belongs to.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_DictionaryTreeNode* Node() const;

    TQuarvoLabel* LBType;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoLabel* LBCap;
    TQuarvoButtonEdit* EDCode;
    TQuarvoEdit* EDClassNode;
    TQuarvoLabel* LBCData;
    TQuarvoEdit* EDClassData;
    TQuarvoLabel* LBSubNodes;
    TQFRM_Collection* CollectionFrame;
    TQClass_DictionaryTree* DictionaryTree = nullptr;

    void ShowNodeType();
    void RBTypeClick();
    // The code name trimmed on both sides.
    void EDCodeChange();
    // The class name and the class data without trailing blanks.
    void EDClassNodeChange();
    void EDClassDataChange();
    // The code search of the dictionary above the node; on OK the edit takes the chosen code.
    void EDCodeButtonClick();
};

class TQFRM_DictionaryDescription : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictionaryDescription, TQ3PropertyFrame)
public:
    explicit TQFRM_DictionaryDescription(QWidget* AOwner);
    void SetupEdits() override;
    // "BRSTPSTY", "Principal Soil Type" and ",-()".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The description of the bound dictionary.
    TQClass_DictionaryDescription* Description() const;

    TQuarvoLabel* LBDesc;
    TQuarvoEdit* EDDesc;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBDelis;
    TQuarvoEdit* EDDelis;

    void EDDescChange();
    void EDNameChange();
    void EDDelisChange();
};

class TQFRM_DictionaryCode : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictionaryCode, TQ3PropertyFrame)
public:
    explicit TQFRM_DictionaryCode(QWidget* AOwner);
    void SetupEdits() override;
    // "fS" and "Sand".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DictionaryCode* Code() const;

    TQuarvoLabel* LBCode;
    TQuarvoEdit* EDCode;
    TQuarvoLabel* LBCodeDB;
    TQuarvoEdit* EDCodeDB;
    TQuarvoLabel* LBLong;
    TQuarvoEdit* EDLong;

    void EDCodeChange();
    // The long text of the default standard's definition; nothing without one.
    void EDLongChange();
    void EDCodeDBChange();
};

class TQFRM_DictionaryCodeDef : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictionaryCodeDef, TQ3PropertyFrame)
public:
    explicit TQFRM_DictionaryCodeDef(QWidget* AOwner);
    void SetupEdits() override;
    // "Sand".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DictionaryCodeDef* CodeDef() const;

    TQuarvoLabel* LBLong;
    TQuarvoEdit* EDLong;

    void EDLongChange();
};

class TQFRM_DictionaryCodeSign : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictionaryCodeSign, TQ3PropertyFrame)
public:
    explicit TQFRM_DictionaryCodeSign(QWidget* AOwner);
    // Determines the sign table from the description standard of the definition above the sign (loading its
    // library), then fills the controls.
    void SetupEdits() override;
    // The sign table "QUARDEF", RBUser, background 8701183 and foreground 0.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DictionaryCodeSign* Sign() const;
    // The definition the sign belongs to; none when it lies elsewhere.
    TQClass_DictionaryCodeDef* CodeDef() const;

    TQuarvoPanel* PNHauptart;
    TQuarvoRadioButton* RBS1;
    TQuarvoRadioButton* RBS2;
    TQuarvoPanel* PN4;
    TQuarvoLabel* LBColors;
    TSignBox* TheSignBox;
    TQuarvoRadioButton* RBDefault;
    TQuarvoRadioButton* RBUser;
    TQuarvoLabel* LBBack;
    TQuarvoGDIComboBox* BackColBox;
    TQuarvoLabel* LBC;
    TQuarvoGDIComboBox* SignColBox;
    TQuarvoPanel* PNMon;
    TQuarvoLabel* LBV;
    QWidget* MonBox;
    TQuarvoPanel* PNOptions;
    TQuarvoLabel* LbInt;
    TQuarvoSpinEdit* EdInt;
    TQuarvoLabel* LbNorm;
    TQuarvoEdit* EdNormText;
    QString SignTab;

    // An additional sign (draw types 10 and 11) as first sign clears Sign2 and disables RBS2; the colour boxes
    // follow RBUser. Nothing while the frame is shown disabled.
    void UpdateSignControls();
    void ApplyDefaultColors();
    void RBS1Click();
    void RBS2Click();
    void TheSignBoxSgnChange();
    // The sign at the index of the chooser becomes the first or the second sign.
    void SignChosen(int AIndex);
    void RBUserClick();
    void BackColBoxChange();
    void SignColBoxChange();
    void EdIntChange();
    void EdNormTextChange();
    void MonBoxPaint(QPainter& APainter) const;
};

} // namespace quarvo
