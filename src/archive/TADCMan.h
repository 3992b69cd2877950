// The document manager (command 98, modal): the documents of one database, project, object or measuring point as
// a folder tree, with the information panel and folder list of the selected entry, its preview (pictures with a
// pixel readout for JPEG pictures, RTF texts read-only) and its description record; on request the document sets
// of the enclosed levels below the primary set. On closing the changed folder trees are written and the selected
// entry is handed back to the object manager (start-up queue entry 62).
//
// Every tree node carries a document set (the level nodes) or a folder-tree node; the window owns the sets
// (ADCColl, element 0 the primary set). Errors of the preparation of a selected document are raised to the caller
// of the selection event; the rest of the selection change still runs.
#pragma once

#include "base/Q3_TC.h"
#include "editors/objectdata/IQuarvoDocumentManagerCall.h"
#include "shell/Q3BForm.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTextBrowser;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_DocumentItem;
class TQClass_DocumentLinks;
class TQClass_DocumentStructureNode;
class TQClass_DocumentsOfObject;
class TQOMDB_Database;
class TQuarvoListView;
class TQuarvoMaskEditor;
class TQuarvoObjectCollection;
class TQuarvoTreeNode;
class TQuarvoTreeView;
class TWO_System;

// How the document manager hands a file to its program for external editing: the desktop's opener (ShellOpenFile)
// when none is set; tests set their own.
inline std::function<void(const QString&)> ADCOpenFileHandler;

// The finder id of the entry the next document manager selects at its first activation; set by the
// start-document-manager command, read (and kept) by the window. Empty: the first folder-tree node.
inline QString ADCManagerStartFinderID;
class TADCMan : public TQuarvoMethodForm, public IQuarvoDocumentManagerCall {
    Q_OBJECT
public:
    explicit TADCMan(QWidget* AOwner = nullptr);
    ~TADCMan() override;

    // ---- the command-window protocol
    void CreateHintsAndTags() override;
    // 1984 nothing or a root folder selected, 2015 another folder; a document 2020 on the preview page, 2021 on
    // the description page, else 2019.
    int GetHelpID() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    // True at once when the object data editor set the primary level; else the node's document owner
    // (GetADCLinkInfo) becomes the primary set. False without node, when the tree may not change or when the node
    // owns no documents.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = false; }
    // False while the leave check refuses or the changed folder trees could not be written (the error shown, the
    // sets still marked); else the selected folder-tree entry is queued for the object manager.
    bool CanDestroyMethod() override;
    bool FormKeyDown(QKeyEvent* Event) override;

    // ---- what the object data editor calls
    void SetCallFromBaseEdit() override { CallFromBaseEdit = true; }
    void SetPrimaryParams(const TDocumentManagerParams& AParams) override;

    void SetPrimaryParams(const QString& APrjID, const QString& AInvID, bool AReadOnly, TADC_TreeEntryType ALinkObjType,
                          const QString& ALinkObjName, TQOMDB_Database* ATheDBNode, TQClass_Database* ATheDB);
    // A new set appended to ADCColl, with the folder settings of the database's document settings.
    TQClass_DocumentsOfObject* AddDocumentSet(const QString& APrjID, const QString& AInvID, bool AReadOnly,
                                              bool AFolderStructureReadOnly, bool AAllowEditAutoDocuments,
                                              TADC_TreeEntryType ALinkType);
    void MarkStructureChanged(TQClass_DocumentsOfObject& ASet);
    // Writes every set whose folder tree is marked changed (one transaction a set) and clears its marks; a failing
    // write raises and leaves that set and the sets after it marked. With AWriteFirst its writes and every marked
    // tree go as one transaction: a failure leaves none of them written and every set marked.
    void SaveDocumentChanges(const std::function<void()>& AWriteFirst = {});

    // ---- what the window shows
    // The set at that position of ADCColl; none outside.
    TQClass_DocumentsOfObject* DocumentSet(int AIndex) const;
    int DocumentSetCount() const;
    // The set a tree node belongs to: the data of the nearest node (the node itself or an ancestor) holding a set.
    TQClass_DocumentsOfObject* OwningSet(const TQuarvoTreeNode* ANode) const;
    // The folder-tree node the tree node carries; none for a level node.
    static TQClass_DocumentStructureNode* StructureNode(const TQuarvoTreeNode* ANode);
    // The document of the selected node; none when no document is selected.
    TQClass_DocumentItem* SelectedDocument() const;
    // The leave check: false keeps the selection, the page and the window where they are.
    bool CheckLeave();
    // The preview of the selected document (RTF viewer or paint box).
    void ShowPreview();
    // The position readout for a point of the paint box.
    void PreviewMouseMove(const QPoint& APoint);

    // ---- the work-panel actions
    // The folder-tree node that holds the node in its child nodes; none for a root folder.
    static TQClass_DocumentStructureNode* ParentStructureNode(const TQClass_DocumentStructureNode& ANode);
    // An open command window uses the document.
    bool DocumentInUse(const TQClass_DocumentItem& AItem) const;
    // A folder that may be modified, or a document that may be modified and is not in use; label editing is
    // allowed exactly for these.
    bool NodeMayBeChanged(const TQClass_DocumentStructureNode& ANode) const;
    // A new folder (text 2897) as the last child of the selected folder, selected, with its label in edit.
    void BTNewFolderClick();
    // The add-document dialog for the selected folder; the added documents become its last children, the last
    // of them selected.
    void BTNewDocClick();
    // After the leave check: the selected document's data written to a file chosen in the save dialog (not for
    // graphic documents), then 1736.
    void BTSaveAsClick();
    // Label editing of the node (F2 on the tree, and after a new folder); nothing for a node that may not change.
    void EditNodeLabel(TQuarvoTreeNode* ANode);
    // The edited label S (right-trimmed; blanks become "[untitled]") renames the folder (structure marked) or the
    // document (its row written at once; a failed write is shown and the label keeps S).
    void DocTreeViewEdited(TQuarvoTreeNode* ANode, QString& S);
    // Deletes the selected document or folder (with every document below it) after asking; a document in use
    // anywhere below refuses with a message and nothing changes.
    void BTDelClick();
    // After the leave check: the add-document dialog replaces the selected document's data; the node shows the new
    // document.
    void BTExchangeClick();
    // After the leave check: a graphic, rich text or map opens in the program's own window (the manager closes),
    // every other document in its program through a file (ADCOpenFileHandler) that the leave check writes back.
    void BTOLEClick();
    // The description page: the editor of the selected document's description record in EditPanel.
    void ShowDescriptionPage();
    // Writes the description record as the leave check does, without asking; false when the write failed.
    bool BTUebClick();

    // ---- drag and drop; the dragged node is the folder list's selected row (AFromFolderList) or the selected
    // tree node
    // The dragged node may be dropped on the tree node.
    bool DocTreeDragAccept(const TQuarvoTreeNode* ATarget, bool AFromFolderList) const;
    // Moves the dragged node onto the tree node (a document before it, into a folder as its last child or, within
    // its own folder, to the first place); into another set after asking, the documents' links changed.
    void DocTreeDragDrop(TQuarvoTreeNode* ATarget, bool AFromFolderList);

    bool FirstActivate = true;
    bool InSubDoksClick = false;
    bool Sub1 = false;
    bool Sub2 = false;
    bool Sub3 = false;
    bool AllObj = false;
    TQOMDB_Database* TheDataBaseNode = nullptr;
    TQClass_Database* TheDatabase = nullptr;
    std::unique_ptr<TQuarvoObjectCollection> ADCColl;
    TADC_TreeEntryType PrimaryLinkObjType = TADC_TreeEntryType::AdcTet_Unknown;
    QString PrimaryNodeName;
    TQuarvoMaskEditor* EditNote = nullptr;
    TQClass_DocumentItem* OLEADCObject = nullptr;
    // The file of the external edit and its last-modified time when it was handed over.
    QString OLEFileName;
    QDateTime OLEFileAge;
    // An external edit is open (the file handed to its program and not yet taken back).
    bool OLEContainerActive = false;
    // OLEFileName is a temporary file written from data stored in the database.
    bool OLETemporaryFile = false;
    int LVColumnToSort = 0;
    std::array<bool, 4> LVCS{true, true, true, true};
    QTextBrowser* FPreviewRichEdit = nullptr;
    TQClass_DocumentItem* LastRTFADCObj = nullptr;
    std::unique_ptr<TWO_System> PreviewWorld;
    bool CallFromBaseEdit = false;

    // The controls.
    QLabel* WindowImage = nullptr;
    QLabel* HintLabel = nullptr;
    QWidget* HintPanel = nullptr;
    QLabel* NoLocTypesLabel = nullptr;
    QPushButton* BTLocType1 = nullptr;
    QWidget* WorkPanel = nullptr;
    TQuarvoTreeView* DocTreeView = nullptr;
    QCheckBox* CBSubDoks = nullptr;
    QTabWidget* PreviewPage = nullptr;
    QWidget* TabInfo = nullptr;
    QWidget* TabPreview = nullptr;
    QWidget* TabData = nullptr;
    QWidget* InfoPanel = nullptr;
    QLabel* IconImage = nullptr;
    QLabel* LBInfoType = nullptr;
    QLabel* LBStore = nullptr;
    QLabel* LBAlias = nullptr;
    QLabel* LBSize = nullptr;
    QLabel* LBDate = nullptr;
    QLabel* LBGuid = nullptr;
    QLabel* LBReadOnly1 = nullptr;
    QPushButton* BTExplorer = nullptr;
    QPushButton* BTOLE = nullptr;
    QPushButton* BTSaveAs = nullptr;
    QPushButton* BTExchange = nullptr;
    QWidget* FolderPanel = nullptr;
    TQuarvoListView* LV = nullptr;
    QLabel* LBReadOnly2 = nullptr;
    QCheckBox* CBPreview = nullptr;
    QWidget* PreviewPanel = nullptr;
    QWidget* PreviewMonitor = nullptr;
    QPushButton* BTExplorerPreview = nullptr;
    QLabel* LBMaskName = nullptr;
    QWidget* EditPanel = nullptr;
    QPushButton* BTUeb = nullptr;
    QLabel* LBPosition = nullptr;
    QPushButton* BTNewFolder = nullptr;
    QPushButton* BTNewDoc = nullptr;
    QPushButton* BTDel = nullptr;
    QPushButton* BTLocType2 = nullptr;
    QPushButton* BTAlias = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonEnd = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void BuildControls();
    // The first activation: the hint or the work panel, the primary set read and its tree built.
    void FirstActivation();
    // The registration dialog; the work panel once the database has description types.
    void BTLocTypeClick();
    void ShowWorkPanel();
    void BuildTree();
    // Selects and expands the first folder-tree node, or the one whose finder id is ADCManagerStartFinderID.
    void SelectStartEntry();
    void DocTreeViewChange(TQuarvoTreeNode* ANode);
    // The information panel of the selected node; AFull also sets the icon and type name.
    void ShowInfoPanel(bool AFull);
    void FillFolderList(TQuarvoTreeNode* AFolderNode);
    void SortFolderList(int AColumn);
    int CompareFolderRows(const TQuarvoTreeNode* A, const TQuarvoTreeNode* B) const;
    void ShowReadOnlyLabels(const TQClass_DocumentStructureNode* ANode);
    void SetButtonStates();
    void PageChange(int AIndex);
    void CBPreviewClick();
    void PaintPreview(QWidget& AMonitor);

    // ---- enclosed levels
    void CBSubDoksClick();
    void LoadEnclosedSets();
    // The sets of the links as children of the node (level ALevel); false when the user cancelled.
    bool AddEnclosedSets(TQuarvoTreeNode& AParentNode, const TQClass_DocumentLinks& ALinks, TADC_TreeEntryType ALevel);
    // The links below the set at its level; their number is added to ACounter. False when the user cancelled.
    bool LoadEnclosedLevel(TQuarvoTreeNode& ASetNode, TQClass_DocumentsOfObject& ASet, int& ACounter, bool AShowSteps);
    void RemoveEnclosedSets();

    // The selection moves to the parent and the node goes.
    void RemoveTreeNode(TQuarvoTreeNode* ANode);
    // The dragged folder-tree node's tree node and its set; false when there is none.
    bool DraggedNode(bool AFromFolderList, TQuarvoTreeNode*& ATreeNode, TQClass_DocumentsOfObject*& ASet) const;
    // The leave check of an open external edit; false keeps the user where he is.
    bool CheckLeaveExternalEdit();
    // The description record written (update); a failure is shown and answers false.
    bool WriteDescription(TQClass_DocumentItem& AItem);
    // The document prepared again and the preview and information panel shown anew.
    void RePrepareDocument(TQClass_DocumentItem& AItem);
    // Ends the external edit; a temporary file made from data stored in the database goes (never a linked file).
    void CloseExternalEdit();
    // After an open in the program's own window: the start-up entry queued and the manager closed with OK.
    void CloseForStartup(TMethodIdent AMethod);

    QLineEdit* FLabelEditor = nullptr;
    bool FShowingWorkPanel = false;
    bool FInPageChange = false;
    int FLastPage = 0;
};

// A folder may be changed: not read-only, the set's folders not read-only, and made by the user.
bool FolderCanBeModified(const TQClass_DocumentStructureNode& ANode);
// A document may be changed: not read-only and not in an automatically linked folder.
bool DocumentCanBeModified(const TQClass_DocumentStructureNode& ANode);

void RegisterDocumentManagerClass();

} // namespace quarvo
