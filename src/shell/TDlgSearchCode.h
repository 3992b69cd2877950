// The dictionary-code search: fields whose values are codes of a code dictionary get them from this dialog. The
// user searches the codes by text, by code or by standard (norm) text in a sorted list or, for a dictionary with a
// class tree, in that tree, sees the chosen code, its standard text and the link to more information on it, and
// applies one code or collects several for a multi-code field. The field's input type
// decides whether the field takes codes or their long texts, and one or several.
//
// A cancelled dialog changes nothing. Messages: no dictionary (2737), a code added twice where the dictionary
// demands unique codes (3492), a restricted list that came out empty (2803).
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStatusBar;

namespace quarvo {

class TQuarvoListView;
class TQuarvoTreeNode;

class TDictionaryQueryHelper;
class TQClass_Dictionary;
class TQClass_DictionaryCode;
class TQClass_QuarvoTree;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;

class TDlgSearchCode : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSearchCode(QWidget* AOwner = nullptr);
    // Keeps the size for the next opening.
    ~TDlgSearchCode() override;

    // Given by the opener.
    TQClass_Dictionary* TheDic = nullptr;
    TDictionaryQueryHelper* QueryHelper = nullptr;
    QString TheCodes;
    QString TheTranslation;
    // Read by the opener: the result text and the chosen code (none).
    QString ResString;
    TQClass_DictionaryCode* FResCode = nullptr;

    QWidget* PN1;
    QLabel* LabelCode;
    QLabel* LabelKlar;
    QWidget* PN2;
    QLabel* LBSel;
    TQuarvoListView* LBMultiLong;
    TQuarvoButton* BtPlus;
    TQuarvoButton* BtMin;
    QGroupBox* GB1;
    QRadioButton* RBKlar;
    QRadioButton* RBCode;
    QRadioButton* RBNorm;
    QGroupBox* GB2;
    QRadioButton* RBListe;
    QRadioButton* RBTree;
    QCheckBox* CBAll;
    QLabel* Label1;
    TQuarvoEdit* LBEdit;
    QCheckBox* CBFull;
    TQuarvoListView* LBKlar;
    // In the place of the list: the class tree with the columns code and text.
    QWidget* TVBorder;
    TQuarvoCxTreeList* DictionaryView;
    QLabel* ResLab;
    QLabel* ResLabel;
    QLabel* DinLab;
    QLabel* DinLabel;
    QLabel* lbl_Link;
    TQuarvoButton* ButtonHelp;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    QStatusBar* StatBar;

    // The first activation fills the dialog; later ones do nothing.
    void FormActivate();
    // The dictionary has a class tree and the query does not forbid the tree search.
    bool CanShowTree() const;
    // The tree view is shown (RBTree).
    bool TreeViewActive() const;
    // Shows the tree view or the list view, keeping the chosen code.
    void SetTreeView(bool ATreeView);
    // The code a tree row stands for; none for a class, a group or a name that is no code.
    TQClass_DictionaryCode* RowCode(const TQuarvoCxTreeListNode* ANode) const;
    // The path of the code in the tree, from the top-level row down, one line per row ("code - text"), indented by
    // three blanks a level; empty when the tree does not show the code.
    QString TreePathHint(const TQClass_DictionaryCode* ACode) const;
    // Multi-code mode: sido_EditMultiLong together with sido_GetLong.
    bool MultiMode() const;
    // The code of a list line; none.
    static TQClass_DictionaryCode* ItemCode(const TQuarvoTreeNode* AItem);
    // Refills the list by the search text and the list mode, selecting the code that was selected, and filters the
    // tree by the search text.
    void BauListAuf();
    // Shows the selected code, its texts and the status line, and sets ResString and FResCode.
    void ShowRes();
    // Adds the chosen code to the multi-code list (refused with message 3492 for a repeated code of a dictionary
    // that demands unique codes).
    void BtPlusClick();
    void BtMinClick();
    // Multi-code mode: ResString := the codes of the multi-code list joined by ","; then closes with OK. List:
    // closes only with a selected line; tree: only with a selected row that stands for a code.
    void ButtonOKClick();
    // The link of the chosen code; empty while none is shown.
    QString Link() const { return FLink; }

    int GetHelpID() override { return 332; }
    // The sample contents of the help view; nothing is filled on activation then.
    void SetHelpCtrlClassMode() override;

protected:
    void showEvent(QShowEvent* Event) override;
    // The list's hints: the tree path of the code under the mouse, shown for 8000 ms.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // Fills the query's lists; true when the norm texts are unique and there is at least one.
    bool GenerateList();
    // Builds the display tree of the dictionary for the query and fills the tree view from it.
    void GenerateTree();
    // Shows the tree rows whose code or text matches the search text, with their classes.
    void FilterTree();
    void SetListMode(int AMode);
    void SelectCode(const TQClass_DictionaryCode* ACode);
    void SelectTreeCode(const TQClass_DictionaryCode* ACode);
    // The chosen code of the view that is shown.
    TQClass_DictionaryCode* ChosenCode() const;
    // Shows the registration's link to more information on the chosen code, when the registration has one.
    void ShowLink();

    bool FInActivate = true;
    bool FInSetup = false;
    bool CanShowNorm = true;
    int LastHintIndex = -1;
    QString FLink;
    std::unique_ptr<TQClass_QuarvoTree> FTree;
};

// Runs the dialog for a field and writes the result into the query (EditText, FieldData, the selection,
// SingleResult, QK_MultiChanged by the input type); true when the user applied a result. Cancel writes nothing.
// A choice list (types 6 to 8) takes the one chosen value: FieldData the code (6) or its long text (7, 8),
// EditText that long text.
bool ExecuteSearchDicCode(TQClass_Dictionary* ADictionary, TDictionaryQueryHelper& AQueryHelper);
// Runs the dialog for the codes with only these options; AResult is the dialog's result text.
bool SearchDictionaryCode(TQClass_Dictionary* ADictionary, const QString& ACodes, TSIDOptions AOptions,
                          QString& AResult);
// Without a dictionary message 2737; otherwise searches for the edit's text and appends the result to the edit,
// after a "," when the edit was not empty.
void AddSearchedDicCodeToEdit(TQClass_Dictionary* ADictionary, QLineEdit* AEdit);
// Creates, shows and frees the dialog; AResult and ACode are handed back in every case. True on OK.
bool RunDictionaryCodeSearch(TQClass_Dictionary* ADictionary, const QString& ACodes, const QString& AText,
                             TDictionaryQueryHelper* AQueryHelper, QString& AResult, TQClass_DictionaryCode*& ACode);
// A dictionary's link may be opened only when it is an http, https or file address: another scheme could start
// a program.
bool IsOpenableDictionaryLink(const QString& ALink);

} // namespace quarvo
