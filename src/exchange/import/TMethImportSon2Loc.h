// The sounding import window (command 50): data sequences read from text files with a chosen data-sequence import
// filter. On an objects or database node every file becomes a new object of a chosen type, collected in a new group
// node; on an object-query node the files go into the query's objects whose link field holds the file name, and the
// links can be checked first (the protocol window lists found, missing and unlinked files).
//
// Cancelling the base-line dialog of a pile-driving filter imports nothing and keeps the choice. An error of
// reading, importing or writing ends the run at that point (what was saved before stays) and keeps the choice; the
// busy window's cancel stops before the next file or object and the completion message still shows.
#pragma once

#include "editors/management/ManagementForm.h"
#include "exchange/import/ImportFileChoice.h"
#include "platform/StringList.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_DataSeqImportFilter;
class TQClass_QQQuery;
class TQOMDB_ObjectQuery;
class TQuarvoListView;

enum class TImportDataSeqType : quint8 { ImportDataSeq_NewObjects, ImportDataSeq_UpdateObjects };

class TMethImportSon2Loc : public TManagementMethodForm {
public:
    static constexpr quint8 ChooseNothing = ImportChoiceNothing;
    static constexpr quint8 ChooseFiles = ImportChoiceFiles;
    static constexpr quint8 ChooseFolder = ImportChoiceFolder;

    explicit TMethImportSon2Loc(QWidget* AOwner = nullptr);

    // An object-query node selects the update mode, an objects or database node the new-objects mode; the node's
    // database must exist. Any other node is refused.
    bool PrepareNode() override;
    void SetControlStatus() override;
    int GetHelpID() override;
    // The help picture of the new-objects layout; SetHelpCtrlClassMode(AHelpMode) for the mode of the picture.
    void SetHelpCtrlClassMode() override { SetHelpCtrlClassMode(1); }
    // Sample contents for a help picture: the filter list, the sample folder, and the layout of the new-objects
    // mode (help mode 1, with the object-type list filled) or of the update mode (any other help mode).
    void SetHelpCtrlClassMode(int AHelpMode);

    void BTFilesClick();
    void BTFolderClick();
    // The folder's files (not those of its sub-folders) that match the current mask replace the list.
    void ChooseFolderFiles(const QString& AFolder);
    // OK: the import of new objects or into the query's objects.
    void ButtonOKClick();
    // "Check object links": the protocol of the links, shown in the protocol window; the choice stays.
    void BTCheckLinksClick();

    TQClass_Database* CurrentDatabase = nullptr;
    TQOMDB_ObjectQuery* CurrentQuery = nullptr;
    TImportDataSeqType ImportDataSeqType = TImportDataSeqType::ImportDataSeq_NewObjects;
    TStringList FList;
    quint8 Choose = ChooseNothing;
    QString AnDir;
    QString FileMask = QStringLiteral("*.*");
    QString FFilter;
    QString ImpDesc;
    QString ImpFilt;
    QString ObjectLinkFieldName;

    QLabel* LBHelp = nullptr;
    QPushButton* BTFiles = nullptr;
    QPushButton* BTFolder = nullptr;
    QLabel* LBChoice = nullptr;
    QGroupBox* GBInto = nullptr;
    TQuarvoListView* DescView = nullptr;
    TQuarvoListView* FilterView = nullptr;
    QSpinBox* SEReduction = nullptr;
    QGroupBox* GBLink = nullptr;
    TQuarvoListView* ObjectLinkVarList = nullptr;
    QPushButton* BTCheckLinks = nullptr;
    QRadioButton* RBOverwrite = nullptr;
    QRadioButton* RBKeep = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonClose = nullptr;

private:
    void SetModeLayout();
    void FillFilterList();
    // The object types that objects can be created of.
    void FillObjectTypeList();
    void FilterSelected();
    // The chosen filter made ready for a run: the base line asked for a pile-driving filter, the reduction set.
    // Null without a filter or when the base-line dialog was cancelled.
    TQClass_DataSeqImportFilter* PrepareFilter();
    void ImportNewObjects();
    // The node's query, executed first when needed; null without one, when it is not executed or while the busy
    // window's cancel flag is still set, so that nothing is prepared or read then.
    TQClass_QQQuery* ExecutedLinkQuery();
    // The links of AQuery's objects worked out (with a filter: imported).
    void UpdateObjects(TQClass_QQQuery& AQuery, TQClass_DataSeqImportFilter* AFilter, TStringList& AProtocol);
    void ResetChoice();
};

void RegisterImportSon2LocWindow();

} // namespace quarvo
