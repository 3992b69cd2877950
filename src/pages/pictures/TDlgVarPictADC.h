// The dialog in which a picture data source chooses its archived document: the level of the archive (database,
// project, object or measuring point of the data source's graphic element) and, in the tree of that level's folders
// and documents, a document or a folder. The document's name, or the folder's full name, becomes the data source's
// macro; the checked level its document link.
//
// The context (database, object, project, measuring point) is read once, at the first activation. A database
// without document tables, or a data source outside any graphic element, shows an empty tree. An error while the
// documents are read passes to the caller of the activation or of the level click, the busy window stopped and the
// tree empty.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_DocumentsOfObject;
class TQClass_LoadedQuarvoObject;
class TQClass_PictureDataSource;
class TQuarvoPanel;
class TQuarvoTreeView;

class TDlgVarPictADC : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Caption 3166; OK disabled until a document or folder is selected.
    explicit TDlgVarPictADC(QWidget* AOwner = nullptr);
    ~TDlgVarPictADC() override;

    // The first activation: the context read from WorkDP's graphic element, the levels it cannot offer disabled
    // (its document link corrected to a level it can), the link's level checked and its documents shown. Later
    // calls do nothing.
    void FormActivate();
    // The documents of the checked level and OK by the selection; nothing during the first activation.
    void RBADCClick();
    // OK exactly when the selection gives a name.
    void ADCTreeViewChange();
    // The selection's name into NewMacro; with a name the checked level is stored as the document link and the
    // dialog closes with OK, without one nothing happens.
    void ButtonOKClick();
    void CallHelp() override;

    // The level of the checked button: Database, Project, Measurement point, any other Object.
    TGraphPictureADCLink CheckedLevel() const;
    // A document's caption, a folder's full folder name; empty for any other node and without selection.
    QString SelectionName() const;

    // The edited data source (not owned).
    TQClass_PictureDataSource* WorkDP = nullptr;
    // The chosen name; empty until OK.
    QString NewMacro;

    QGroupBox* GBADC = nullptr;
    TQuarvoPanel* PNSel = nullptr;
    QRadioButton* RBADCInv = nullptr;
    QRadioButton* RBADCLoc = nullptr;
    QRadioButton* RBADCPrj = nullptr;
    QRadioButton* RBADCDB = nullptr;
    TQuarvoTreeView* ADCTreeView = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The documents of the shown level, renewed for every level; owned.
    const TQClass_DocumentsOfObject* ADCObjects() const { return FADCObjects.get(); }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The tree emptied and the level's owner read into a new document set; the level's root node with the folders
    // and documents below it, expanded and selected.
    void ShowDocuments(TGraphPictureADCLink ALevel);

    std::unique_ptr<TQClass_DocumentsOfObject> FADCObjects;
    bool FFirstActivate = true;
    bool FInActivate = false;
    TQClass_Database* FDatabase = nullptr;
    TQClass_LoadedQuarvoObject* FObject = nullptr;
    TQClass_DatabaseProject* WorkPrj = nullptr;
    QString WorkINVID;
};

// The dialog centred over the active window on the data source, the level panel shown or hidden. On OK the chosen
// name goes into the source's macro and the answer is true. The source's document link is set by the dialog: on OK,
// and already at the activation when the context cannot offer the stored level.
bool ExecuteVarPictureDocumentDialog(TQClass_PictureDataSource& ASource, bool AShowLevelPanel);

} // namespace quarvo
