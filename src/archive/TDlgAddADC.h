// The add-document dialog: one document (or, for files, several at once) added to a folder of a document set, or
// the data of an existing document replaced. Step 1 chooses the kind, the file or text, the name and the storage
// (in the database, compressed or not, or as a link); step 2 the description type. Nothing is written before OK
// in step 2.
#pragma once

#include "base/Q3_TC.h"
#include "database/object/TQClass_Database.h"
#include "shell/Q3BForm.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TQClass_DocumentItem;
class TQClass_DocumentStructureNode;
class TQClass_DocumentsOfObject;
class TQ_Quarvo;
class TQuarvoListView;
class TQuarvoMaskEditor;

enum class TADCAddType : quint8 { ad_file, ad_grafik, ad_layout, ad_url, ad_adcl, ad_null, ad_new };
QUARVO_ENUM_RANGE(TADCAddType, ad_file, ad_new)

class TDlgAddADC : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgAddADC(TQClass_Database& ADatabase, TQClass_DocumentsOfObject& ASet, TQClass_DocumentStructureNode* AFolder,
               TQClass_DocumentItem& ADocumentItem, TQClass_DocumentItem* AOldDocumentItem, QWidget* AOwner = nullptr);
    ~TDlgAddADC() override;
    int GetHelpID() override { return 2016; }
    // In step 2 the description editor also gets the keys while it does not have the focus.
    bool FormKeyDown(QKeyEvent* Event) override;

    // The kind buttons by the database's settings, the replace mode and the folder (before showing).
    void PrepareDialog();
    void SetActType(TADCAddType AType);
    // The files chosen in the file dialog (appended to AddedFiles); the last becomes the main document.
    void AddFiles(const QStringList& AFileNames);
    // Checks a document type: empty, longer than 8 characters (2855) or not allowed (2908 + 2909) refuse.
    bool CheckDocumentType(const QString& AType, const QString& ACaption);
    // The main document prepared from the file; false when its type is refused (the document stays unset).
    bool PrepareNewADCObj(const QString& AFileName);
    // The main document prepared from a new-document object (its type, stored form and the database storage);
    // false when its type is refused.
    bool PrepareNewDocument(TQ_Quarvo& AObject);
    void ButtonOKClick();
    // Step 2: the description type chosen (another than ActDesc, ignoring case): a new description record, in
    // replace mode with the old document's values when it has the same type, in the editor.
    void ChooseDescription(const QString& ADesc);
    // A link outside the folder of a file database's file is only taken when the user confirms (4062).
    bool CheckLinkLocation();
    void BTInstallClick();
    void BTPfadeClick();

    QString ActDesc;
    TQuarvoMaskEditor* EditNote = nullptr;
    QString FFileTypeName;
    // The effective settings of the document type.
    TADCAddObjectInfo FTypeInfo;
    QStringList AddedFiles;
    QString AddedFileName;
    TQClass_Database* Database = nullptr;
    TQClass_DocumentsOfObject* DocumentsOfObject = nullptr;
    TQClass_DocumentStructureNode* Folder = nullptr;
    TQClass_DocumentItem* DocumentItem = nullptr;
    TQClass_DocumentItem* OldDocumentItem = nullptr;
    QStringList AddedDocs;
    bool DoExchange = false;
    TADCAddType ActType = TADCAddType::ad_file;
    bool Step2 = false;

    QGroupBox* GBStep1 = nullptr;
    QRadioButton* RBFile = nullptr;
    QRadioButton* RBGrafik = nullptr;
    QRadioButton* RBLayout = nullptr;
    QRadioButton* RBURL = nullptr;
    QRadioButton* RBADCL = nullptr;
    QRadioButton* RBNULL = nullptr;
    QRadioButton* RBNew = nullptr;
    QPushButton* Btn_File = nullptr;
    QLabel* LBSelected = nullptr;
    QLabel* LBName = nullptr;
    QLineEdit* EdName = nullptr;
    QLabel* LBADCL = nullptr;
    QLineEdit* EDADCL = nullptr;
    QLabel* LBTyp = nullptr;
    QLabel* LBTypeName = nullptr;
    QLabel* LBSave = nullptr;
    QRadioButton* RBDataBase = nullptr;
    QCheckBox* CBZip = nullptr;
    QRadioButton* RBLink = nullptr;
    QLabel* LBLink = nullptr;
    QLabel* LBLinkName = nullptr;
    QLabel* LBSaveHint = nullptr;
    QPushButton* BTPfade = nullptr;
    QGroupBox* GBStep2 = nullptr;
    TQuarvoListView* DescView = nullptr;
    QPushButton* BTInstall = nullptr;
    QGroupBox* GBStep3 = nullptr;
    QWidget* EditPanel = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void LookUpTypeSettings(const QString& AType);
    void SetDocumentFileParams(TQClass_DocumentItem& AItem, const QString& AFileName) const;
    void SetDocumentLinkInfo(TQClass_DocumentItem& AItem) const;
    void ShowStep1();
    void RBSaveClick();
    void BtnFileClick();
    void NameChanged();
    // The data of the file or new kind loaded and packed for database storage; false keeps step 1.
    bool PrepareData();
    void GoToStep2();
    // The description types the type's settings allow, in DescView.
    void FillDescView();
    void StoreDocuments();
};

// Runs the dialog for the folder of the set (AOldDocumentItem: the document whose data is replaced, or none). The
// main document's id, or -1 on cancel; AAddedDocs receives the ids of every written document, the other chosen
// files first and the main document last.
int ExecuteAddDocumentDialog(TQClass_Database& ADatabase, TQClass_DocumentsOfObject& ASet,
                             TQClass_DocumentStructureNode* AFolder, TQClass_DocumentItem* AOldDocumentItem,
                             QStringList* AAddedDocs);

} // namespace quarvo
