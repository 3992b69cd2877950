// The SEP3 dictionary comparison (command 120, system tree, dictionaries node): rebuilds the SEP3 code dictionaries
// of the system library from the views of a master database that the network's data office keeps. One view per
// dictionary, named like its descriptor, gives codes, texts, categories, types and the class tree; the view "Typen"
// names the SEP3 types.
//
// The master is an Access file, read without SQL through the read-only Access source; any other file is opened as
// an SQLite database, read only, through the same calls. A master that cannot be opened raises text 1044 with the
// file name over the cause. Every error while comparing ends the handler, and the dictionary being compared is not
// written; dictionaries written before in an "all" run stay written.
#pragma once

#include "editors/management/ManagementForm.h"
#include "platform/StringList.h"

#include <memory>

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Dictionary;
class TQClass_FieldDefs;
class TQClass_Table;
class TQDOBASDatabase;
class TQuarvoListBox;

class TSEP3DictDlg : public TManagementMethodForm {
public:
    explicit TSEP3DictDlg(QWidget* AOwner);
    // FormDestroy: the master connection closed and freed.
    ~TSEP3DictDlg() override;

    // The texts; the expected structures (InitCheckStruktures).
    void CreateHintsAndTags() override;
    // BtnDoItAll with lines in TabList, ButtonOK with a selected line.
    void SetControlStatus() override;
    // No connection, empty lists and tables.
    void InitMethodForm() override;
    // AcceptNode: the dictionaries node only.
    bool PrepareNode() override;

    // The open-file dialog for the master; a confirmed file is opened (OpenMasterDatabase).
    void Btn_DBSelectClick();
    // Closes the previous connection and opens the file: its tables and views, "Typen" read whole, TabList filled
    // with the comparable dictionaries. Raises 1044 over the cause for a file that cannot be opened, and the two
    // fixed messages for a master without "Typen" and without any usable view.
    void OpenMasterDatabase(const QString& AFileName);
    void TabListClick() { SetControlStatus(); }
    // Compares the selected line, reports the problems and says so (text 7728).
    void ButtonOKClick();
    // Compares every line from the first, reports the problems once and says so (text 7729).
    void BtnDoItAllClick();
    // Compares the dictionary of the TabList line (its descriptor in the last square brackets) and writes its file.
    void CompareDictionary(const QString& ALine);
    // The structure check of one view against the field list: the database layer's mismatch error when the view's
    // leading columns are not those of the list, in name, order and type.
    void CheckStr(const QString& AViewName, const TQClass_FieldDefs& AFields);
    // FWBStr and FWBStrSep3, every field of type "C" and length 50.
    void InitCheckStruktures();

    QLabel* LBHelp = nullptr;
    QPushButton* Btn_DBSelect = nullptr;
    QLabel* Lab_DBSelect = nullptr;
    QLabel* LBTB = nullptr;
    TQuarvoListBox* TabList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* BtnDoItAll = nullptr;
    QPushButton* ButtonCancel = nullptr;

    std::unique_ptr<TQDOBASDatabase> FDatabase;
    // The tables and views of the master (look-ups ignore case).
    TStringList FTableNames;
    std::unique_ptr<TQClass_Table> FTypTab;
    std::unique_ptr<TQClass_Table> FDicTab;
    // The group keys of FDicTab, sorted, without duplicates.
    TStringList FZSList;
    std::unique_ptr<TQClass_FieldDefs> FWBStr;
    std::unique_ptr<TQClass_FieldDefs> FWBStrSep3;
    // The descriptors of compared views without a column "Bundesland".
    TStringList WBOhneBundesland;
    // The error lines of the code refresh.
    TStringList WBErrors;

private:
    void CloseMasterDatabase();
    // The master's own spelling of the table or view; empty when it has none.
    QString MasterTableName(const QString& AName) const;
    void LoadDictionaryView(const QString& ADescriptor, bool ASEP3);
    void BuildTypeParams(TQClass_Dictionary& ADictionary) const;
    void ApplyCodeTypes(TQClass_Dictionary& ADictionary) const;
    void BuildDictionaryTree(TQClass_Dictionary& ADictionary) const;
    void ReportProblems() const;
};

void RegisterSEP3DictionaryComparisonClass();

} // namespace quarvo
