// The dialog that shows the parse tree of a SEP3 code string: why the string fails the input check (the error,
// the codes allowed at the error), or how a string is structured (its clear-text translation). Moving the mouse
// over a code node shows the node's clear text as a hint; the structure nodes carry their captions.
#pragma once

#include "shell/Q3BForm.h"

#include <map>
#include <memory>

class QLabel;
class QListWidget;

namespace quarvo {

class TQClass_Dictionary;
class TQuarvoButton;
class TQuarvoPanel;
class TQClass_QuarvoTreeNode;
class TQuarvoTreeSEP3;
class TQuarvoTreeNode;
class TQuarvoTreeView;
class TTQ_ValidInfo;

class TDLG_Sep3Quarvo : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_Sep3Quarvo(QWidget* AOwner = nullptr);
    ~TDLG_Sep3Quarvo() override;

    QLabel* Lh;
    QWidget* SEP3V;
    TQuarvoTreeView* TV;
    QWidget* PanSyn;
    QLabel* Lf;
    QLabel* LSyn1;
    QListWidget* LBCodes;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonHelp;

    // The parse tree of the last check or translation.
    TQuarvoTreeSEP3* Tree() const { return FTree.get(); }
    // Checks the string: ErrorStart and ErrorLength 0; an empty string passes; one longer than InFieldMaxLen fails
    // with ErrorNumber 8894 and ErrorLength its length, without a tree; else the parse tree checks it and is shown.
    // True when the check stopped at a node (ANode).
    bool CheckString(const TQClass_Dictionary& ADictionary, const QString& AText, TTQ_ValidInfo& AValidInfo,
                     TQClass_QuarvoTreeNode*& ANode);
    // The view's item of a parse-tree node; none.
    TQuarvoTreeNode* ItemOfNode(const TQClass_QuarvoTreeNode* ANode) const;
    TQClass_QuarvoTreeNode* NodeOfItem(const TQuarvoTreeNode* AItem) const;
    // Shows the hint of the item under the mouse, once per item.
    void ShowNodeHint(TQuarvoTreeNode* AItem);
    // Copies the parse tree into the view, fully expanded.
    void CopyTree();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    std::unique_ptr<TQuarvoTreeSEP3> FTree;
    // The parse-tree node that each node of TV shows.
    std::map<const TQuarvoTreeNode*, TQClass_QuarvoTreeNode*> FNodes;
    bool FIsKA = false;
};

// Shows why the string InLayerFieldData of the validation information is invalid. Nothing is shown when the
// dictionary InFieldDictionary is not loaded.
void ExecuteSep3SyntaxErrorDialog(TTQ_ValidInfo& AValidInfo);
// Shows the parse tree of the string with its clear-text translation.
void ExecuteSep3TreeDialog(const TQClass_Dictionary& ADictionary, const QString& AText);

} // namespace quarvo
