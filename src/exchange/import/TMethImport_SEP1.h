// The SEP 1 import window (command 49): layer descriptions of the older state exchange format read as new objects
// of a chosen object type into the project of an objects node. The user chooses single files, a whole folder or one
// catalogue file, which holds many objects one after another and is cut into one temporary file per object first.
//
// Any error ends the run: the objects added before stay (each is added in its own transaction), the error reaches
// the error dialog, the completion message is not shown and the choice stays. The busy window's cancel stops before
// the next file or after the current catalogue block, and the completion message still shows.
#pragma once

#include "editors/management/ManagementForm.h"
#include "exchange/import/ImportFileChoice.h"
#include "platform/StringList.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQOMDB_Project;
class TQuarvoListView;
class TSVO_SEPFltr;

class TMethImport_SEP1 : public TManagementMethodForm {
public:
    // What is chosen (Choose).
    static constexpr quint8 ChooseNothing = ImportChoiceNothing;
    static constexpr quint8 ChooseFiles = ImportChoiceFiles;
    static constexpr quint8 ChooseFolder = ImportChoiceFolder;
    static constexpr quint8 ChooseCatalogue = ImportChoiceCatalogue;

    explicit TMethImport_SEP1(QWidget* AOwner = nullptr);

    // An objects node whose database and project are both known; the object-type list is filled and the type
    // chosen before selected again. Any other node is refused.
    bool PrepareNode() override;
    // The choice label and the OK button: OK once something and an object type are chosen.
    void SetControlStatus() override;
    int GetHelpID() override { return 152; }
    void SetHelpCtrlClassMode() override { FillTypeList(); }

    // The three choices: the file dialogs and the folder dialog; the chosen names replace the list.
    void BTFilesClick();
    void BTFolderClick();
    void BTCatalogueClick();
    // The folder's files (not those of its sub-folders) that match the SEP masks replace the list.
    void ChooseFolderFiles(const QString& AFolder);
    // Import: every file becomes one object of the chosen type, or the catalogue is cut into its objects; the
    // completion message, then the choice is reset. An object type without an SEP import filter is refused with
    // 2246 before any file is read.
    void ButtonOKClick();

    TQClass_Database* Database = nullptr;
    TQClass_DatabaseProject* PrjObj = nullptr;
    TQOMDB_Project* PrjKnoten = nullptr;
    TStringList FList;
    quint8 Choose = ChooseNothing;
    QString AnDir;
    QString ImpDesc;

    QLabel* LBHelp = nullptr;
    QGroupBox* GBWhat = nullptr;
    QPushButton* BTFiles = nullptr;
    QPushButton* BTFolder = nullptr;
    QPushButton* BTCatalogue = nullptr;
    QLabel* LBChoice = nullptr;
    QGroupBox* GBInto = nullptr;
    TQuarvoListView* DescView = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonClose = nullptr;

private:
    void FillTypeList();
    void DescViewSelectItem();
    // One new object per file, each read with the filter and added to the project.
    void ImportFiles(const TStringList& AFiles, const TSVO_SEPFltr& AFilter);
    // The catalogue file cut into blocks, each imported through a temporary file.
    void ImportCatalogue(const TSVO_SEPFltr& AFilter);
    void ResetChoice();
};

// True when the line is a record line of an SEP catalogue: for one of the codes "HY", "GE", "SE", "IG" or "BV", the
// first occurrence of that code in the line begins at character 5.
bool IsSEPCatalogueRecordLine(const QString& ALine);

// Cuts the lines of an SEP catalogue into its objects' blocks: a block is the lines up to and including its last
// record line; the line that ends a block (the first non-record line after a record line) opens the next one, and
// lines after the last record line that open no further record lines are dropped. ABlock gets each block in order;
// it returns false to stop the cutting (the busy window's cancel). Raises nothing itself.
void CutSEPCatalogue(const TStringList& ALines, const std::function<bool(const TStringList& ABlock)>& ABlock);

// Where an SEP 1 import puts its new objects: the database, the project and the object type.
struct TSEP1ImportTarget {
    TQClass_Database* Database = nullptr;
    QString ProjectID;
    QString ProjectGUID;
    QString ObjectType;
};

// One new object of the target's type per file, read in the ANSI code page with the filter and added in its own
// transaction; a file the filter cannot read raises 2074 naming it, and the objects added before stay. The busy
// window's cancel stops before the next file.
void ImportSEP1Files(const TSEP1ImportTarget& ATarget, const TStringList& AFiles, const TSVO_SEPFltr& AFilter);
// Each catalogue cut into its objects' blocks (CutSEPCatalogue), every block imported through one temporary file
// "QUAXXXXXX.tmp", which is removed in every case. The busy window's cancel stops after the current block.
void ImportSEP1Catalogues(const TSEP1ImportTarget& ATarget, const TStringList& ACatalogues,
                          const TSVO_SEPFltr& AFilter);

void RegisterImportSEP1Window();

} // namespace quarvo
