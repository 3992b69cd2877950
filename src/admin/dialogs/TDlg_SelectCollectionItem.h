// The picker of one item of a collection of persisted objects: the items in collection order with their class
// images, OK enabled by a click on an entry, a double click acting as OK. The collection is neither owned nor
// changed.
#pragma once

#include "pages/reports/TDlg_SelectReportCol.h" // TDisplayNameType
#include "shell/Q3BForm.h"

namespace quarvo {

class TQ_Quarvo;
class TQuarvoButton;
class TQuarvoListView;

class TDlg_SelectCollectionItem : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_SelectCollectionItem(QWidget* AOwner = nullptr);

    TQuarvoListView* ItemView;
    TQuarvoButton* ButtonOk;
    TQuarvoButton* ButtonCancel;

    TQ_Quarvo* FCollection = nullptr;
    TQ_Quarvo* FSelectedItem = nullptr;
    TDisplayNameType FDisplayNameType = TDisplayNameType::dnt_UserClassName;
    int FDisplayNamePropIdent = 1;

    // The entries of FCollection, made when the dialog is shown.
    void FillItems();
    // OK enabled exactly when an entry is selected.
    void ItemViewClick();
    void ItemViewDblClick();
    void ButtonOkClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool FFilled = false;
};

// The picker with the caption text ACaption on ACollection. True when it was closed with OK; ASelected is then the
// chosen item (none when no entry was selected). Cancel leaves ASelected as it was.
bool ExecuteSelectCollectionItemDialog(quint16 ACaption, TQ_Quarvo* ACollection, TQ_Quarvo*& ASelected);

} // namespace quarvo
