// The choice of the map layer field that fills a general-data field of the new-object wizard: a tree of the map's
// vector layers with their fields whose kind suits the general-data field (a text field takes String fields, an
// integer field Number fields, a floating field Number and Float fields; other kinds none), and a search box that
// selects the first field whose name contains the search text (case ignored). OK gives "layer.field" in ResultStr;
// Cancel and a closed dialog give an empty text.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_FieldDef;
class TQClass_VYRA_Map;
class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoTreeNode;
class TQuarvoTreeView;

class TDlgShowFieldsMatching : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowFieldsMatching(QWidget* AOwner = nullptr);

    // On show: empties ResultStr and fills the tree from QuarvoMap for FieldDef.
    void FormShow();
    // Selects the first field node whose text contains the search box's text (both upper case); none when no node
    // matches.
    void SearchFieldNode();
    // The selected field node; none when no node or a layer node is selected.
    TQuarvoTreeNode* SelectedFieldNode() const;

    TQClass_VYRA_Map* QuarvoMap = nullptr;
    const TQClass_FieldDef* FieldDef = nullptr;
    QString ResultStr;

    TQuarvoEdit* SearchBox1;
    TQuarvoTreeView* TreeView1;
    TQuarvoButton* btnOK;
    TQuarvoButton* btnCancel;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FillTree();
    void UpdateOK();
    // ResultStr from the selection (empty without a field node), then the dialog closes with OK.
    void OKClick();
};

// Shows the dialog modally for the map and the field; the chosen "layer.field", empty when cancelled.
QString ShowFieldsMatching(QWidget* AOwner, TQClass_VYRA_Map* AMap, const TQClass_FieldDef* AFieldDef);

} // namespace quarvo
