// The measuring-point link: the user chooses the measuring point (or object) that an object is linked to, among
// the objects, the samples or the filters of the database, optionally only those of one measuring-point type.
#pragma once

#include "shell/Q3BForm.h"

class QButtonGroup;

namespace quarvo {

class TQ_Quarvo;
class TQClass_Database;
class TQuarvoButton;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoRadioButton;

class TDlgSelLInv : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgSelLInv(QWidget* AOwner = nullptr);

    // The captions from the long names of the link table's fifth and sixth fields.
    void SetLinkTexts(const QString& AF4, const QString& AF5);
    // Kind 1 objects, 2 samples, 3 filters: the list refilled, its first row selected.
    void ChooseKind(int AKind);
    // With a selected row: SelInv (its key, at most 16 characters) and SelInvT (its text), and OK. Nothing without
    // a selected row.
    void ButtonOKClick();

    TQuarvoLabel* LBText;
    TQuarvoGroupBox* RGInvType;
    TQuarvoRadioButton* RBKinds[3];
    TQuarvoListView* DescView;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    TQClass_Database* ADatabase = nullptr;
    int ASVZLocID = -1;
    QString AnInvT;
    QString SelInv;
    QString SelInvT;

private:
    QButtonGroup* FKinds;
};

// The bridge's link dialog: ALnkTabStr is the link table's structure. True on OK with the key in AInv and its text
// in AInvT; false with both unchanged on Cancel or for a database or structure of another class.
bool SelectLinkObjectDialog(TQ_Quarvo* ADatabase, TQ_Quarvo* ALnkTabStr, int AObjectID, const QString& AObjectInvT,
                            QString& AInv, QString& AInvT);

} // namespace quarvo
