// The choice of one measuring point of the object for a field that links to one: the ids and their names in a
// list, the chosen id (at most 16 characters) and its name returned.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoListView;
class TStringList;

class TDlgSelIInv : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgSelIInv(QWidget* AOwner = nullptr);

    // The caption and the question with the linked field's long name.
    void SetFieldName(const QString& ALongName);
    // Lines "name [id]".
    void SetItems(const TStringList& AItems);
    // With a selected item: SelInv (its id cut to 16 characters), SelInvT (its name), OK. Nothing otherwise.
    void ButtonOKClick();

    QString SelInv;
    QString SelInvT;

    TQuarvoLabel* LBText;
    TQuarvoListView* DescView;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
};

// AItems lines "name [id]"; true on OK with the chosen id and name.
bool SelectMeasuringPointDialog(const TStringList& AItems, const QString& ALongName, QString& AInv, QString& AInvT);

} // namespace quarvo
