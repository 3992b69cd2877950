// The agency dictionary comparison (command 71, system tree, dictionaries node): rebuilds the code dictionaries of
// the agency's object type from one code table of an open database of the application. Each dictionary takes the
// rows whose MDEFID is its key (its descriptor from the third character on, an integer), ordered by RANG and FOLGE:
// BID the code, KURZ the norm text, LANG the long text, VATER the code of the parent node in the class tree.
//
// On an Access source, which runs no SQL, the table is read whole and the condition applied to the rows in memory;
// on a server the key is bound. Every error ends the handler (the busy window stops) and leaves the dictionary being
// compared unwritten; dictionaries written before stay written.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQClass_Dictionary;
class TQuarvoListBox;
class TQuarvoListView;

class TTARVDictDlg : public TManagementMethodForm {
public:
    explicit TTARVDictDlg(QWidget* AOwner);
    ~TTARVDictDlg() override;

    void CreateHintsAndTags() override;
    // No source.
    void InitMethodForm() override;
    // Closes the source (CloseSource).
    void DoneMethodForm() override;
    // AcceptNode: the dictionaries node only; DBListView lists every database of the application.
    bool PrepareNode() override;

    // The selected database becomes the source (opened when closed; the previous one closed) and TabList lists its
    // tables.
    void DBListViewClick();
    // ButtonOK enabled exactly when a table is selected.
    void TabListClick();
    // Compares every dictionary of the agency's list from the selected table, says so (text 2629) and closes with OK.
    void ButtonOKClick();
    // The dictionary's codes and class tree from the rows of its key in the table of the source.
    void RefreshDictionaryFromTable(TQClass_Dictionary& ADictionary, const QString& ATableName) const;

    QLabel* LBHelp = nullptr;
    QLabel* LBDB = nullptr;
    TQuarvoListView* DBListView = nullptr;
    QLabel* LBTB = nullptr;
    TQuarvoListBox* TabList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    // The chosen source database; not owned.
    TQClass_Database* QuellDB = nullptr;

private:
    // A source that the object manager does not show is closed; the source is forgotten.
    void CloseSource();
};

void RegisterTARVDictionaryComparisonClass();

} // namespace quarvo
