// The unit selection dialog: the units of the unit conversion system by units group (or of one group), filtered by
// a search text over display name and symbol; OK on a unit row gives its symbol. A group row or no selection still
// closes with OK and gives an empty symbol, which the callers ignore.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;

class TDlgSelectUnit : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectUnit(QWidget* AOwner = nullptr);

    TQuarvoLabel* lbl_Info;
    TQuarvoLabel* lbl_Search;
    TQuarvoEdit* tbx_Search;
    TQuarvoPanel* pan_Client;
    TQuarvoCxTreeList* FQuarvoCxTree;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    QString FSearchCondition;
    QString TheUnitSymbol;
    // The group the list is restricted to (compared without regard to case); empty for every visible group.
    QString TheUnitGroup;

    // Every group whose flag is clear (or the named group) with its units, in the order of the conversion system.
    void FillTree();
    void tbx_SearchChange();
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* Event) override;
};

// The symbol of the unit the user chose; empty after Cancel or OK without a unit row.
QString ExecuteSelectUnitDialog(const QString& AUnitGroup);

} // namespace quarvo
