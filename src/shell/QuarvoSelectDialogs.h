// The list dialogs that ask for entries: a table of an object (TQFRM_DLG_SelectTable, its lines come from the
// object's frame information handler), a descriptor out of a list of named descriptors (TDlgSelDesc) and entries of
// an object's list (TQFRM_DLG_SelectListViewEntries). OK and a double click take the selection; without one, OK of
// the table and descriptor dialogs does nothing. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "shell/Q3BForm.h"

#include <vector>

namespace quarvo {

class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoListView;
class TStringList;

class TQFRM_DLG_SelectTable : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TQFRM_DLG_SelectTable(QWidget* AOwner = nullptr);

    TQuarvoLabel* LBTables;
    TQuarvoLabel* LBInfo;
    TQuarvoListView* TableView;
    TQuarvoButton* BtOK;
    TQuarvoButton* BtCancel;

    TQ_Quarvo* FPropQuarvo = nullptr;
    int FPropID = 0;
    quint16 FDefaultImg = 0;
    TSelectTableOptions FOptions;
    // The descriptor shown at start; after OK image number, TAB, caption of the selected entry.
    QString FTableDesc;

    // Asks the object's frame information handler for the hint and the lines (image number, TAB, caption; a line
    // without TAB is all caption with image -1) and selects the entry at the position it answers. Without a
    // handler the list stays empty.
    void FillList();
    void BtOKClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool FFilled = false;
};

class TDlgSelDesc : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelDesc(QWidget* AOwner = nullptr);

    TQuarvoListView* DescView;
    TQuarvoButton* BtOK;
    TQuarvoButton* BtCancel;
    // The descriptor shown at start; after OK the selected one.
    QString SelDesc;

    // Takes the selected entry's descriptor and closes with OK; without a selection the dialog stays open.
    void BtOKClick();
};

// The entries of an object's list view binding (ListViewUI_Build), one or several to pick. The result only refers
// to the objects, which stay owned by the edited object.
class TQFRM_DLG_SelectListViewEntries : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TQFRM_DLG_SelectListViewEntries(QWidget* AOwner = nullptr);

    TQuarvoLabel* LBEntries;
    TQuarvoListView* EntriesView;
    TQuarvoButton* BtOK;
    TQuarvoButton* BtCancel;
    TQ_Quarvo* FPropQuarvo = nullptr;
    // Filled after OK with the selected entries' objects in list order.
    std::vector<TQ_Quarvo*> Selection;

    void SetMultiSelect(bool Value);
    // Builds the list from the object on the first show.
    void BuildList();
    void BtOKClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool FBuilt = false;
};

// True on OK: AResult is emptied and takes the selected entries' objects in list order. Centred at the point.
bool ExecuteSelectListViewEntriesDialog(TQ_Quarvo* APropQuarvo, const QString& ACaption, const QString& ALabel,
                                        bool AMultiSelect, std::vector<TQ_Quarvo*>& AResult, const QPoint& APoint);
// True on OK: ATableDesc is then the selected entry as image number, TAB, caption. Centred at the point; the
// caption and the list label (followed by ":") replace the dialog's own.
bool ExecuteSelectTableDialog(TQ_Quarvo* APropQuarvo, int APropID, quint16 ADefaultImg, TSelectTableOptions AOptions,
                              const QString& ACaption, const QString& AListLabel, QString& ATableDesc,
                              const QPoint& APoint);
// AList holds lines "name [descriptor]". True on OK; Changed tells whether the selected descriptor differs from the
// in-descriptor ignoring case, and ADesc is replaced only then. Cancel writes nothing.
bool ExecuteSelectDescDialog(const TStringList& AList, quint16 ACaptionID, QString& ADesc, bool& Changed);
bool ExecuteSelectDescDialog(const TStringList& AList, quint16 ACaptionID, QString& ADesc);

} // namespace quarvo
