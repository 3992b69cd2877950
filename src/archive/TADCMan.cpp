/*
 * Shows and edits the documents of an object, project or database in a folder tree with
 * information, preview and description pages. PrepareNode or SetPrimaryParams adds the primary
 * document set; the first show event then checks the tables, reads the set and builds the tree.
 * From there the tree selection drives the pages, and handlers look the current document up again
 * from the selected node. The sets in ADCColl own what tree nodes and list rows point at. Folder
 * changes are marked in their set and written by SaveDocumentChanges, which also runs before the
 * window closes.
 */
#include "archive/TADCMan.h"

#include "archive/TDLG_ADC_EditAliasNames.h"
#include "archive/TDlgAddADCReg.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "graphics/TWO_System.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Documents.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_Project.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The button belongs to AParent by Qt's ownership, so the caller must not delete it. It has no
// caption yet; CreateHintsAndTags sets the captions in the user's language.
QPushButton* NewButton(QWidget* AParent, const char* AName) {
    auto* button = new QPushButton(AParent);
    button->setObjectName(QLatin1String(AName));
    return button;
}

QLabel* NewLabel(QWidget* AParent, const char* AName) {
    auto* label = new QLabel(AParent);
    label->setObjectName(QLatin1String(AName));
    return label;
}

// The paint box of the preview: it hands its paint and mouse-move events to the window.
class TADCPreviewMonitor : public QWidget {
public:
    TADCPreviewMonitor(QWidget* AParent, std::function<void(QWidget&)> APaint,
                       std::function<void(const QPoint&)> AMouseMove)
        : QWidget(AParent), FPaint(std::move(APaint)), FMouseMove(std::move(AMouseMove)) {
        setObjectName(QStringLiteral("PreviewMonitor"));
        setCursor(Qt::CrossCursor);
        // Without mouse tracking Qt sends move events only while a button is held down, and the
        // position line under the preview would not follow the pointer.
        setMouseTracking(true);
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        GuardedPaintCall([&] { FPaint(*this); });
    }
    void mouseMoveEvent(QMouseEvent* Event) override {
        const QPoint point = Event->position().toPoint();
        GuardedCall([&] { FMouseMove(point); });
    }

private:
    std::function<void(QWidget&)> FPaint;
    std::function<void(const QPoint&)> FMouseMove;
};

// Decides whether the preview offers picture coordinates: PaintPreview builds its coordinate
// system for these two types only.
bool IsJPEGPicture(const TQClass_DocumentItem& AItem) {
    return AItem.IsFileType(QStringLiteral("JPG")) || AItem.IsFileType(QStringLiteral("JPEG"));
}

// After documents of the set changed: the nodes of the object manager that show them refresh their documents (an
// object or measuring point of its key, a project of its id at the project level, the database at the database
// level); documents nodes are not walked into.
void RefreshDocumentNodes(TQOM_Elementar& ANode, const TQClass_DocumentsOfObject& ASet) {
    if (dynamic_cast<TQOMDB_Database*>(&ANode) && ASet.INVID == QLatin1String("DATABASE")) ANode.RefreshDocuments();
    // Walks a copy of the child list, so that a change to the list during a refresh does not
    // invalidate the loop.
    for (TQ_Object* item : std::vector<TQ_Object*>(ANode.Items())) {
        auto* child = dynamic_cast<TQOM_Elementar*>(item);
        if (!child || dynamic_cast<TQOMDB_Documents*>(child)) continue;
        if (const auto* object = dynamic_cast<TQOMDB_Object*>(child)) {
            if (object->IsADCINVID(ASet.INVID)) {
                child->RefreshDocuments();
                // A matching object or measuring point ends its branch here. A matching project
                // does not: it is refreshed and its children are searched as well.
                continue;
            }
        } else if (dynamic_cast<TQOMDB_MesPoint*>(child)) {
            if (child->INV_ID() == ASet.INVID) {
                child->RefreshDocuments();
                continue;
            }
        } else if (dynamic_cast<TQOMDB_Project*>(child) && ASet.INVID == QLatin1String("PROJECT") &&
                   child->PRJ_ID() == ASet.PRJID) {
            child->RefreshDocuments();
        }
        RefreshDocumentNodes(*child, ASet);
    }
}

// The writes as one transaction of the connection: committed when they return, rolled back when one fails. Inside
// a transaction that is open already they run under a savepoint of it. Free ids written inside (a new folder-tree
// row) take their savepoints within it, which Firebird can only do once its lock table exists.
void WriteAsOneTransaction(TQDOBASDatabase& AConnection, const std::function<void()>& AWrites) {
    if (AConnection.QDO_InTransaction()) {
        AConnection.QDO_RunUnderSavepoint(AWrites);
        return;
    }
    // Comes before the transaction begins, because the lock table must exist by the time the
    // writes inside take their savepoints.
    AConnection.QDO_FreeIDWriteReady();
    AConnection.QDO_BeginTransaction();
    try {
        AWrites();
    } catch (...) {
        try {
            AConnection.QDO_RollbackTransaction();
        } catch (...) {
            // the failure of the writes is the one to report
        }
        // The inner handler has ended here, so this rethrows the failure of the writes even when
        // the rollback failed too.
        throw;
    }
    AConnection.QDO_CommitTransaction();
}

} // namespace

// Needs three things at once: the node is not read-only, its set does not lock the folder
// structure, and the user made the folder. A node without a set has no lock from that side, so the
// other two conditions decide.
bool FolderCanBeModified(const TQClass_DocumentStructureNode& ANode) {
    const TQClass_DocumentsOfObject* set = ANode.DocumentsOfObject();
    return !ANode.GetIsReadOnly() && !(set && set->FolderStructureReadOnly) &&
           ANode.NodeSourceType == TADC_StructureNodeSourceType::AdcNode_User;
}

// Wider than the rule for folders: the set's lock on the folder structure does not count, and only
// automatic links are shut out by their source. A document in a locked folder structure can
// therefore still be changed if its node is not read-only.
bool DocumentCanBeModified(const TQClass_DocumentStructureNode& ANode) {
    return !ANode.GetIsReadOnly() && ANode.NodeSourceType != TADC_StructureNodeSourceType::AdcNode_AutoLink;
}


// The order of the calls matters. InitMethodForm uses the tree, the list and the layout of
// PreviewPanel, and CreateHintsAndTags writes to the tabs and list columns, so BuildControls has
// to come first.
TADCMan::TADCMan(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("ADCMan"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(860, 600);
    BuildControls();
    InitMethodForm();
    CreateHintsAndTags();
    setMinimumSize(width() + 10, height() + 10);
}

TADCMan::~TADCMan() {
    // Runs while the child widgets still exist; Qt deletes them in the base class destructor,
    // after this body.
    DoneMethodForm();
}

// Builds a stack of two panels between the top panel and the bottom buttons. The hint panel is
// shown until ShowWorkPanel switches over, because the work panel is of use only once the database
// has description types. Captions stay empty here. The signals are connected at the end, when the
// controls their handlers touch exist.
void TADCMan::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    // the top panel: the window image and the hint
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    auto* topLayout = new QHBoxLayout(top);
    WindowImage = NewLabel(top, "WindowImage");
    WindowImage->setFixedSize(MethodImageSize, MethodImageSize);
    HintLabel = NewLabel(top, "HintLabel");
    HintLabel->setWordWrap(true);
    topLayout->addWidget(WindowImage);
    topLayout->addWidget(HintLabel, 1);
    layout->addWidget(top);

    auto* stack = new QStackedWidget(this);
    // the hint panel while no description types are there
    HintPanel = new QWidget(stack);
    HintPanel->setObjectName(QStringLiteral("HintPanel"));
    auto* hintLayout = new QVBoxLayout(HintPanel);
    NoLocTypesLabel = NewLabel(HintPanel, "NoLocTypesLabel");
    NoLocTypesLabel->setWordWrap(true);
    BTLocType1 = NewButton(HintPanel, "BTLocType1");
    BTLocType1->hide();
    hintLayout->addWidget(NoLocTypesLabel);
    hintLayout->addWidget(BTLocType1, 0, Qt::AlignLeft);
    hintLayout->addStretch(1);
    stack->addWidget(HintPanel);

    // the work panel
    WorkPanel = new QWidget(stack);
    WorkPanel->setObjectName(QStringLiteral("WorkPanel"));
    auto* workLayout = new QVBoxLayout(WorkPanel);
    auto* split = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    DocTreeView = new TQuarvoTreeView(WorkPanel);
    DocTreeView->setObjectName(QStringLiteral("DocTreeView"));
    DocTreeView->setDragEnabled(true);
    DocTreeView->setAcceptDrops(true);
    DocTreeView->viewport()->setAcceptDrops(true);
    // Mouse and drag events of a Qt item view arrive at its viewport, not at the view, so the
    // filter and the acceptance of drops are set there.
    DocTreeView->viewport()->installEventFilter(this);
    DocTreeView->setMinimumWidth(260);
    CBSubDoks = new QCheckBox(WorkPanel);
    CBSubDoks->setObjectName(QStringLiteral("CBSubDoks"));
    left->addWidget(DocTreeView, 1);
    left->addWidget(CBSubDoks);
    split->addLayout(left, 2);

    auto* right = new QVBoxLayout;
    PreviewPage = new QTabWidget(WorkPanel);
    PreviewPage->setObjectName(QStringLiteral("PreviewPage"));
    // the information page: the panel of a document, the folder list of a folder
    TabInfo = new QWidget(PreviewPage);
    TabInfo->setObjectName(QStringLiteral("TabInfo"));
    auto* infoLayout = new QVBoxLayout(TabInfo);
    InfoPanel = new QWidget(TabInfo);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    auto* panelLayout = new QGridLayout(InfoPanel);
    IconImage = NewLabel(InfoPanel, "IconImage");
    IconImage->setFixedSize(32, 32);
    LBInfoType = NewLabel(InfoPanel, "LBInfoType");
    LBStore = NewLabel(InfoPanel, "LBStore");
    LBAlias = NewLabel(InfoPanel, "LBAlias");
    LBSize = NewLabel(InfoPanel, "LBSize");
    LBDate = NewLabel(InfoPanel, "LBDate");
    LBGuid = NewLabel(InfoPanel, "LBGuid");
    LBReadOnly1 = NewLabel(InfoPanel, "LBReadOnly1");
    for (QLabel* label : {LBStore, LBAlias}) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panelLayout->addWidget(IconImage, 0, 0);
    panelLayout->addWidget(LBInfoType, 0, 1);
    // Row 0 holds the icon and the type. The six labels take rows 1 to 6, the buttons row 7, and
    // row 8 stays empty and takes the spare height.
    int row = 1;
    for (QLabel* label : {LBStore, LBAlias, LBSize, LBDate, LBGuid, LBReadOnly1})
        panelLayout->addWidget(label, row++, 0, 1, 2);
    auto* infoButtons = new QHBoxLayout;
    BTExplorer = NewButton(InfoPanel, "BTExplorer");
    BTOLE = NewButton(InfoPanel, "BTOLE");
    BTSaveAs = NewButton(InfoPanel, "BTSaveAs");
    BTExchange = NewButton(InfoPanel, "BTExchange");
    for (QPushButton* button : {BTExplorer, BTOLE, BTSaveAs, BTExchange}) infoButtons->addWidget(button);
    infoButtons->addStretch(1);
    panelLayout->addLayout(infoButtons, row++, 0, 1, 2);
    panelLayout->setRowStretch(row, 1);
    InfoPanel->hide();
    FolderPanel = new QWidget(TabInfo);
    FolderPanel->setObjectName(QStringLiteral("FolderPanel"));
    auto* folderLayout = new QVBoxLayout(FolderPanel);
    LV = new TQuarvoListView(FolderPanel);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setDragEnabled(true);
    // The columns are name, type, size and date. FillFolderList, CompareFolderRows and the flags
    // in LVCS use the same indexes 0 to 3, so a change of the order has to be made in all of them.
    LV->SetColumnCount(4);
    LV->setColumnWidth(0, 180);
    LV->setColumnWidth(1, 100);
    LV->setColumnWidth(2, 70);
    LV->setColumnWidth(3, 110);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LBReadOnly2 = NewLabel(FolderPanel, "LBReadOnly2");
    folderLayout->addWidget(LV, 1);
    folderLayout->addWidget(LBReadOnly2);
    FolderPanel->hide();
    // Both panels lie in the same layout and start hidden. ShowInfoPanel shows at most one of
    // them, which then fills the page.
    infoLayout->addWidget(InfoPanel, 1);
    infoLayout->addWidget(FolderPanel, 1);
    PreviewPage->addTab(TabInfo, QString());

    // the preview page
    TabPreview = new QWidget(PreviewPage);
    TabPreview->setObjectName(QStringLiteral("TabPreview"));
    auto* previewLayout = new QVBoxLayout(TabPreview);
    CBPreview = new QCheckBox(TabPreview);
    CBPreview->setObjectName(QStringLiteral("CBPreview"));
    CBPreview->setChecked(true);
    PreviewPanel = new QWidget(TabPreview);
    PreviewPanel->setObjectName(QStringLiteral("PreviewPanel"));
    auto* monitorLayout = new QVBoxLayout(PreviewPanel);
    monitorLayout->setContentsMargins(0, 0, 0, 0);
    PreviewMonitor = new TADCPreviewMonitor(
        PreviewPanel, [this](QWidget& AMonitor) { PaintPreview(AMonitor); },
        [this](const QPoint& APoint) { PreviewMouseMove(APoint); });
    monitorLayout->addWidget(PreviewMonitor, 1);
    BTExplorerPreview = NewButton(TabPreview, "BTExplorerPreview");
    previewLayout->addWidget(CBPreview);
    previewLayout->addWidget(PreviewPanel, 1);
    previewLayout->addWidget(BTExplorerPreview, 0, Qt::AlignLeft);
    PreviewPage->addTab(TabPreview, QString());

    // the description page
    TabData = new QWidget(PreviewPage);
    TabData->setObjectName(QStringLiteral("TabData"));
    auto* dataLayout = new QVBoxLayout(TabData);
    LBMaskName = NewLabel(TabData, "LBMaskName");
    EditPanel = new QWidget(TabData);
    EditPanel->setObjectName(QStringLiteral("EditPanel"));
    // Passing the panel to the constructor installs the layout on it, so no pointer is kept; it is
    // there for the description editor that is created later.
    new QVBoxLayout(EditPanel);
    BTUeb = NewButton(TabData, "BTUeb");
    BTUeb->hide();
    dataLayout->addWidget(LBMaskName);
    dataLayout->addWidget(EditPanel, 1);
    dataLayout->addWidget(BTUeb, 0, Qt::AlignRight);
    PreviewPage->addTab(TabData, QString());

    LBPosition = NewLabel(WorkPanel, "LBPosition");
    right->addWidget(PreviewPage, 1);
    right->addWidget(LBPosition);
    split->addLayout(right, 3);
    workLayout->addLayout(split, 1);
    auto* workButtons = new QHBoxLayout;
    BTNewFolder = NewButton(WorkPanel, "BTNewFolder");
    BTNewDoc = NewButton(WorkPanel, "BTNewDoc");
    BTDel = NewButton(WorkPanel, "BTDel");
    for (QPushButton* button : {BTNewFolder, BTNewDoc, BTDel}) workButtons->addWidget(button);
    workButtons->addStretch(1);
    workLayout->addLayout(workButtons);
    stack->addWidget(WorkPanel);
    stack->setCurrentWidget(HintPanel);
    layout->addWidget(stack, 1);

    // the bottom panel
    auto* bottom = new QHBoxLayout;
    BTLocType2 = NewButton(this, "BTLocType2");
    BTAlias = NewButton(this, "BTAlias");
    BTLocType2->hide();
    BTAlias->hide();
    ButtonHelp = NewButton(this, "ButtonHelp");
    ButtonEnd = NewButton(this, "ButtonEnd");
    bottom->addWidget(BTLocType2);
    bottom->addWidget(BTAlias);
    bottom->addStretch(1);
    bottom->addWidget(ButtonHelp);
    bottom->addWidget(ButtonEnd);
    layout->addLayout(bottom);

    // SetButtonStates enables them for the selected node.
    for (QPushButton* button : {BTNewFolder, BTNewDoc, BTDel, BTOLE, BTSaveAs, BTExchange, BTUeb})
        button->setEnabled(false);
    connect(BTNewFolder, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTNewFolderClick(); }); });
    connect(BTSaveAs, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTSaveAsClick(); }); });
    connect(BTNewDoc, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTNewDocClick(); }); });
    connect(BTDel, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTDelClick(); }); });
    connect(BTOLE, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTOLEClick(); }); });
    connect(BTExchange, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTExchangeClick(); }); });
    connect(BTUeb, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTUebClick(); }); });

    // Asked before the selection moves. When CheckLeave answers false the old node stays selected,
    // so SelectedDocument still gives the document to which the open edit belongs.
    DocTreeView->OnChanging = [this](TQuarvoTreeNode*, bool& AllowChange) { AllowChange = CheckLeave(); };
    // A mouse press makes its row current before it selects it: the selection is what the pane and buttons show.
    connect(DocTreeView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { DocTreeViewChange(DocTreeView->Selected()); }); });
    connect(DocTreeView, &TQuarvoNodeView::NodeClicked, this, [this](TQuarvoTreeNode* ANode) {
        GuardedCall([&] { ShowReadOnlyLabels(StructureNode(ANode)); });
    });
    connect(LV, &TQuarvoNodeView::NodeClicked, this, [this](TQuarvoTreeNode* ANode) {
        GuardedCall([&] { ShowReadOnlyLabels(StructureNode(ANode)); });
    });
    connect(LV->header(), &QHeaderView::sectionClicked, this,
            [this](int ASection) { GuardedCall([&] { SortFolderList(ASection); }); });
    // Must stay after the addTab calls: adding the first tab already changes the current index,
    // and PageChange would run before CBPreview and LBPosition were created.
    connect(PreviewPage, &QTabWidget::currentChanged, this, [this](int AIndex) { GuardedCall([&] { PageChange(AIndex); }); });
    // Qt emits clicked for the user's click but not for setChecked, so setting the box from code
    // does not load the document again.
    connect(CBPreview, &QCheckBox::clicked, this, [this] { GuardedCall([&] { CBPreviewClick(); }); });
    connect(CBSubDoks, &QCheckBox::clicked, this, [this] { GuardedCall([&] { CBSubDoksClick(); }); });
    connect(BTLocType1, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTLocTypeClick(); }); });
    connect(BTLocType2, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTLocTypeClick(); }); });
    connect(BTAlias, &QPushButton::clicked, this, [this] {
        GuardedCall([&] {
            if (!TheDatabase || !CheckLeave()) return;
            ExecuteAliasNamesDialog(*TheDatabase);
            // a linked file whose alias changed is prepared anew for the preview
            TQClass_DocumentItem* item = SelectedDocument();
            if (!item || !item->IsLinkToFile()) return;
            const QString stored = item->GetStoredFileName();
            if (stored == TheDatabase->DOCUMENTS_GetDocumentFileName(stored)) return;
            // Reached only for a stored name that resolves to a different path. The old data is
            // dropped first, so that the selection change below prepares the document from the new
            // path if the preview is switched on.
            item->UnPrepareData();
            DocTreeViewChange(DocTreeView->Selected());
        });
    });
    for (QPushButton* button : {BTExplorer, BTExplorerPreview})
        connect(button, &QPushButton::clicked, this, [this] {
            GuardedCall([&] {
                TQClass_DocumentItem* item = SelectedDocument();
                if (!item || !TheDatabase || !CheckLeave()) return;
                TheDatabase->DOCUMENTS_DisplayDocument(item);
            });
        });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    connect(ButtonEnd, &QPushButton::clicked, this, [this] { close(); });
}

// Runs in the constructor, when PrimaryNodeName is still empty, so the title has no name part at
// first. SetPrimaryParams sets the title again once the name is known.
void TADCMan::CreateHintsAndTags() {
    setWindowTitle(PrimaryNodeName.isEmpty() ? GetText(2843) : GetText(2843) + QStringLiteral(" : ") + PrimaryNodeName);
    HintLabel->setText(GetText(2901) + QLatin1Char(' ') + GetText(2902));
    BTNewFolder->setText(GetText(2897));
    BTNewDoc->setText(GetText(2898));
    BTDel->setText(GetText(1086));
    BTLocType1->setText(GetText(2850));
    BTLocType2->setText(GetText(2850));
    BTAlias->setText(GetText(2871));
    LBReadOnly1->setText(GetText(2612));
    LBReadOnly2->setText(GetText(2612));
    ButtonEnd->setText(GetText(1659));
    ButtonHelp->setText(GetText(2684));
    CBPreview->setText(GetText(1417));
    // The indexes follow the order of the addTab calls: 0 is TabInfo, 1 TabPreview and 2 TabData.
    PreviewPage->setTabText(0, GetText(2930) + QStringLiteral(" / ") + GetText(2891));
    PreviewPage->setTabText(1, GetText(2280));
    PreviewPage->setTabText(2, GetText(2877));
    BTUeb->setText(GetText(1750));
    BTOLE->setText(GetText(2879));
    BTExplorer->setText(GetText(2890));
    BTExplorerPreview->setText(GetText(2890));
    BTSaveAs->setText(GetText(2923));
    BTExchange->setText(GetText(2924));
    CBSubDoks->setText(GetText(2925));
    LV->SetHeaderTexts({GetText(2051), GetText(2854), GetText(2892) + QStringLiteral(" (KB)"), GetText(2053)});
}

// The help page follows the selection, and for a document also the visible tab: 2019 on the
// information page, 2020 on the preview, 2021 on the description. A folder deeper in the tree
// gives 2015, while a root folder gives 1984, the same as no structure node at all.
int TADCMan::GetHelpID() {
    const TQClass_DocumentStructureNode* node = StructureNode(DocTreeView->Selected());
    if (!node) return 1984;
    if (node->GetNodeType() == TADC_TreeEntryType::AdcTet_Document) {
        if (PreviewPage->currentWidget() == TabPreview) return 2020;
        if (PreviewPage->currentWidget() == TabData) return 2021;
        return 2019;
    }
    // a root folder: its parent is the folder tree itself
    if (dynamic_cast<const TQClass_DocumentStructure*>(node->ParentQuarvo)) return 1984;
    return 2015;
}

// Puts the window into the state before its first showing: no database, no sets, and FirstActivate
// set so that showEvent does the loading. The controls must exist already.
void TADCMan::InitMethodForm() {
    if (MethodImages48 && MethodImages48->size() > 88)
        WindowImage->setPixmap(MethodImages48->at(88).pixmap(MethodImageSize, MethodImageSize));
    TheDataBaseNode = nullptr;
    TheDatabase = nullptr;
    EditNote = nullptr;
    OLEADCObject = nullptr;
    LastRTFADCObj = nullptr;
    PreviewWorld.reset();
    CallFromBaseEdit = false;
    InSubDoksClick = false;
    FirstActivate = true;
    // Owns the document sets. DocumentSet, the tree nodes and the list rows hand out or hold plain
    // pointers into it, which end with the reset in DoneMethodForm.
    ADCColl = std::make_unique<TQuarvoObjectCollection>();
    DocTreeView->SetImages(PropertyImages);
    LV->SetImages(PropertyImages);
    // One flag for each list column; true means that the next sort of the column is ascending.
    LVCS = {true, true, true, true};
    PreviewPage->setCurrentIndex(0);
    FPreviewRichEdit = new QTextBrowser(PreviewPanel);
    FPreviewRichEdit->setObjectName(QStringLiteral("FPreviewRichEdit"));
    FPreviewRichEdit->setReadOnly(true);
    FPreviewRichEdit->setFrameShape(QFrame::NoFrame);
    FPreviewRichEdit->document()->setDocumentMargin(15);
    FPreviewRichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FPreviewRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The text view shares the layout with PreviewMonitor. ShowPreview shows one and hides the
    // other, so the visible one gets the whole panel.
    PreviewPanel->layout()->addWidget(FPreviewRichEdit);
    FPreviewRichEdit->hide();
}

void TADCMan::DoneMethodForm() {
    OLEADCObject = nullptr;
    OLEContainerActive = false;
    // The editor goes before the sets, because its edits are posted to a description record held
    // by a document in one of them. Deleting a null pointer does nothing, so no check is needed.
    delete EditNote;
    EditNote = nullptr;
    // The tree nodes point at the sets: they go first.
    if (DocTreeView) DocTreeView->Clear();
    // The list rows point at structure nodes of the sets too, so they are cleared before ADCColl
    // is released.
    LV->Clear();
    LastRTFADCObj = nullptr;
    ADCColl.reset();
    PreviewWorld.reset();
}

bool TADCMan::PrepareNode() {
    // With this flag the tree node is not consulted, so the database and the primary set have to
    // come from a call of SetPrimaryParams.
    if (CallFromBaseEdit) return true;
    TQOM_Elementar* node = QOMClass();
    if (!node) return false;
    if (QuarvoMethods && !QuarvoMethods->CheckAllowChange(false, true)) return false;
    QString projectID;
    QString key;
    bool readOnly = false;
    TADC_TreeEntryType level = TADC_TreeEntryType::AdcTet_Unknown;
    // Nothing has been set up to here: a node that gives no link information leaves ADCColl
    // without a set and the database null.
    if (!node->GetADCLinkInfo(projectID, key, readOnly, level)) return false;
    SetPrimaryParams(projectID, key, readOnly, level, node->GetUserClassName(), node->GetDataBaseKnoten(),
                     node->GetDatabase());
    return true;
}

// Only LinkKind 6 becomes AdcTet_InvId. Other values, 5 for example, become AdcTet_Location, for
// which CBSubDoks stays enabled.
void TADCMan::SetPrimaryParams(const TDocumentManagerParams& AParams) {
    SetPrimaryParams(AParams.ProjectID, AParams.INVID, AParams.ReadOnly,
                     AParams.LinkKind == 6 ? TADC_TreeEntryType::AdcTet_InvId : TADC_TreeEntryType::AdcTet_Location,
                     AParams.LinkName, AParams.DatabaseNode ? AParams.DatabaseNode->GetDataBaseKnoten() : nullptr,
                     AParams.Database);
}

// Has to run before the window is first shown. It sets TheDatabase and adds the first set in the
// same call, which is why FirstActivation may dereference DocumentSet(0) as soon as TheDatabase is
// not null. The set added first keeps index 0 and is the primary one, on which BuildTree works.
void TADCMan::SetPrimaryParams(const QString& APrjID, const QString& AInvID, bool AReadOnly,
                               TADC_TreeEntryType ALinkObjType, const QString& ALinkObjName,
                               TQOMDB_Database* ATheDBNode, TQClass_Database* ATheDB) {
    PrimaryLinkObjType = ALinkObjType;
    PrimaryNodeName = ALinkObjName;
    TheDataBaseNode = ATheDBNode;
    TheDatabase = ATheDB;
    // Without a database or settings the pointer is null, and both flags derived from it below
    // become false.
    const TQClass_DatabaseSettingsDocuments* settings = TheDatabase ? TheDatabase->DOCUMENTS_GetObjectTypeDefs() : nullptr;
    AddDocumentSet(APrjID, AInvID, AReadOnly, settings && settings->FolderStructureReadOnly(),
                   settings && settings->AllowEditAutoDocuments, ALinkObjType);
    setWindowTitle(GetText(2843) + QStringLiteral(" : ") + PrimaryNodeName);
    CBSubDoks->setEnabled(ALinkObjType != TADC_TreeEntryType::AdcTet_InvId);
}

// Creates a set with its keys and flags only; its documents are read later by
// DOCUMENTS_ReadDocumentsOfObject. ADCColl becomes the owner, and the returned pointer is for use,
// not for deletion.
TQClass_DocumentsOfObject* TADCMan::AddDocumentSet(const QString& APrjID, const QString& AInvID, bool AReadOnly,
                                                   bool AFolderStructureReadOnly, bool AAllowEditAutoDocuments,
                                                   TADC_TreeEntryType ALinkType) {
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = APrjID;
    set->INVID = AInvID;
    set->DocumentsReadOnly = AReadOnly;
    set->FolderStructureReadOnly = AFolderStructureReadOnly;
    set->AllowEditAutoDocuments = AAllowEditAutoDocuments;
    set->LinkType = ALinkType;
    // Taken before the move, after which the unique pointer is empty.
    TQClass_DocumentsOfObject* result = set.get();
    ADCColl->Add(std::move(set));
    return result;
}

// Changes nothing in the database. The mark makes the next SaveDocumentChanges write the folder
// tree of this set, and it is cleared there after the write.
void TADCMan::MarkStructureChanged(TQClass_DocumentsOfObject& ASet) {
    ASet.GetDocumentStructure()->DocTreeChanged = true;
    ASet.SetRootImageIndex();
}

// Gives null for an index out of range and also after DoneMethodForm has released the collection,
// so callers in a loop test the result.
TQClass_DocumentsOfObject* TADCMan::DocumentSet(int AIndex) const {
    if (!ADCColl || AIndex < 0 || AIndex >= ADCColl->Count()) return nullptr;
    return dynamic_cast<TQClass_DocumentsOfObject*>(ADCColl->At(AIndex));
}

int TADCMan::DocumentSetCount() const {
    return ADCColl ? ADCColl->Count() : 0;
}

// With AWriteFirst its writes and the marked trees form one transaction: if one fails, none stays
// and the marks are kept. Without it the sets are written one by one, and each loses its marks
// right after its own write. If the third set fails, the first two are stored and unmarked, and
// the next call begins with the third.
void TADCMan::SaveDocumentChanges(const std::function<void()>& AWriteFirst) {
    if (!TheDatabase) return;
    const int count = DocumentSetCount();
    const bool progress = QAction != nullptr;
    if (progress) QAction->Start(2843, count + 1);
    bool treeWritten = false;
    bool changed = false;
    // The set's folder tree when it is marked changed; its marks stay until the write is final.
    const auto writeTree = [&](TQClass_DocumentsOfObject& ASet) {
        // DOCUMENTS_HandleStructure writes the row and its tree as one unit.
        if (ASet.GetDocumentStructure()->DocTreeChanged)
            TheDatabase->DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, ASet);
    };
    // Reads both marks before it clears them. A change of names alone refreshes the tree nodes and
    // the graphics pages but leaves treeWritten false, so ObjDataChanged is not called for it.
    const auto written = [&](TQClass_DocumentsOfObject& ASet) {
        TQClass_DocumentStructure& tree = *ASet.GetDocumentStructure();
        const bool treeChanged = tree.DocTreeChanged;
        const bool namesChanged = tree.DocNameChanged;
        tree.DocTreeChanged = false;
        tree.DocNameChanged = false;
        if (treeChanged) treeWritten = true;
        if (treeChanged || namesChanged) changed = true;
        if ((treeChanged || namesChanged) && TheDataBaseNode) RefreshDocumentNodes(*TheDataBaseNode, ASet);
    };
    try {
        if (AWriteFirst) {
            WriteAsOneTransaction(TheDatabase->Connection(), [&] {
                AWriteFirst();
                for (int i = 0; i < count; ++i) {
                    if (progress) QAction->SetActionResInc(2274);
                    if (TQClass_DocumentsOfObject* set = DocumentSet(i)) writeTree(*set);
                }
            });
            // The marks are cleared only after the transaction call has returned. Cleared inside
            // it, they would be lost in a rollback and the changes would not be written by a later
            // call.
            for (int i = 0; i < count; ++i)
                if (TQClass_DocumentsOfObject* set = DocumentSet(i)) written(*set);
        } else {
            for (int i = 0; i < count; ++i) {
                TQClass_DocumentsOfObject* set = DocumentSet(i);
                if (progress) QAction->SetActionResInc(2274);
                if (!set) continue;
                writeTree(*set);
                written(*set);
            }
        }
    } catch (...) {
        if (progress) QAction->Stop();
        // Sets written one by one before the failure are already stored, so their change is
        // reported although the call ends with an exception.
        if (treeWritten) ObjDataChanged();
        throw;
    }
    if (progress) QAction->Stop();
    if (treeWritten) ObjDataChanged();
    // the graphics window's pages draw the archive's documents anew
    auto* graphics =
        changed && QuarvoMethods ? dynamic_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain))
                                 : nullptr;
    // graphics is null when nothing changed or no graphics window is open; the loop then ends at
    // once.
    for (int i = 0; graphics && i < graphics->GRFPages().Count(); ++i)
        if (TGRF_Page* page = graphics->GRFPages().Page(i); page && page->GRFWin) page->GRFWin->ADCDataChanged(TheDatabase);
}

bool TADCMan::CanDestroyMethod() {
    // Comes before the save, since it can still refuse the closing while a description edit is
    // open.
    if (!CheckLeave()) return false;
    try {
        SaveDocumentChanges();
    } catch (const std::exception& E) {
        // The window stays open with the set still marked, so that nothing the user changed is lost.
        ShowApplicationException(E);
        return false;
    }
    const TQClass_DocumentStructureNode* node = StructureNode(DocTreeView->Selected());
    const auto* tree = node ? node->GetParentClass<TQClass_DocumentStructure>() : nullptr;
    if (tree && QuarvoStartupMethods) {
        // Taken now because the id is computed from the structure node, which goes with its set in
        // DoneMethodForm. The start-up method put at the front of the list goes with this id.
        QOMPendingDocumentEntry = tree->GetADCFinderID(*node);
        QuarvoStartupMethods->AtInsert(0, std::make_unique<TQ3_StartupMethod>(MQ3_SelectDocumentEntry, 0));
    }
    return true;
}

bool TADCMan::FormKeyDown(QKeyEvent* Event) {
    if (TQuarvoMethodForm::FormKeyDown(Event)) return true;
    // F2 renames the tree's selected node wherever the focus is in the window
    if (Event->key() == Qt::Key_F2 && !(Event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        // Shift with F2 renames as well; Alt and Ctrl are left out. The key counts as handled even
        // when no node is selected.
        EditNodeLabel(DocTreeView->Selected());
        return true;
    }
    if (PreviewPage->currentWidget() == TabData && EditNote && !EditNote->hasFocus()) {
        // sendEvent delivers at once, so the accepted flag read next is the editor's answer. An
        // editor that has the focus is left out, because keys come to it directly.
        QCoreApplication::sendEvent(EditNote, Event);
        return Event->isAccepted();
    }
    return false;
}

// ---- first activation

void TADCMan::showEvent(QShowEvent* Event) {
    TQuarvoMethodForm::showEvent(Event);
    if (!FirstActivate) return;
    // Cleared before the work starts, so that a show event arriving during it, or after it has
    // failed, does not read the set and build the tree a second time.
    FirstActivate = false;
    GuardedCall([&] { FirstActivation(); });
}

// Chooses between three states. Without description types in the database and in the system
// definitions only a hint is shown. With types in the system definitions alone, BTLocType1 offers
// to register them. Only a database with types of its own gets the work panel, its tables and the
// tree.
void TADCMan::FirstActivation() {
    if (!TheDatabase) return;
    const TQClass_ObjectTypeDefinitions* database = TheDatabase->ObjectTypeDefinitions();
    const bool databaseTypes = database && database->HasADCTypes();
    const bool systemTypes = QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->HasADCTypes();
    if (!databaseTypes && !systemTypes) {
        HintLabel->setText(GetText(2844));
        return;
    }
    if (!databaseTypes) {
        HintLabel->setText(GetText(2849));
        BTLocType1->show();
        return;
    }
    ShowWorkPanel();
    const bool readOnly = TheDatabase->INFO_StateIsReadOnly();
    BTAlias->show();
    BTAlias->setEnabled(!readOnly);
    {
        const bool progress = QAction != nullptr;
        if (progress) QAction->Start(2860, 2);
        try {
            // The tables are checked or created before the set is read from them. A failure in
            // either step stops the progress display and leaves the tree empty.
            TheDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
            if (progress) QAction->SetActionResInc(2860);
            TheDatabase->DOCUMENTS_ReadDocumentsOfObject(*DocumentSet(0));
        } catch (...) {
            if (progress) QAction->Stop();
            throw;
        }
        if (progress) QAction->Stop();
    }
    BuildTree();
    DocTreeView->setFocus();
    SelectStartEntry();
}

void TADCMan::ShowWorkPanel() {
    // A page of a QStackedWidget has the stack as its parent, so the stack is found here without a
    // field of its own.
    auto* stack = qobject_cast<QStackedWidget*>(WorkPanel->parentWidget());
    if (stack) stack->setCurrentWidget(WorkPanel);
    FShowingWorkPanel = true;
    BTLocType2->show();
    BTLocType2->setEnabled(TheDatabase && !TheDatabase->INFO_StateIsReadOnly());
}

// Serves the button on the hint panel and the one at the bottom. If the work panel is already
// showing, the dialog is the whole job. Otherwise, once the database has types, the steps that
// FirstActivation left out are made up for in the same order: panel, tables, reading, tree,
// selection.
void TADCMan::BTLocTypeClick() {
    if (!TheDatabase) return;
    ExecuteRegisterDescriptionsDialog(*TheDatabase, QString());
    const TQClass_ObjectTypeDefinitions* database = TheDatabase->ObjectTypeDefinitions();
    if (FShowingWorkPanel || !database || !database->HasADCTypes()) return;
    HintLabel->setText(GetText(2901) + QLatin1Char(' ') + GetText(2902));
    ShowWorkPanel();
    BTAlias->show();
    BTAlias->setEnabled(!TheDatabase->INFO_StateIsReadOnly());
    TheDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    TheDatabase->DOCUMENTS_ReadDocumentsOfObject(*DocumentSet(0));
    BuildTree();
    SelectStartEntry();
    if (QOMClass()) QOMClass()->RefreshDocuments();
}

void TADCMan::BuildTree() {
    TQClass_DocumentsOfObject* primary = DocumentSet(0);
    if (!primary) return;
    TQuarvoNodeTreeModel& model = *DocTreeView->NodeModel();
    auto rootNode = std::make_unique<TQuarvoTreeNode>(PrimaryNodeName);
    // The root node carries the set itself. OwningSet relies on this: it climbs from any node
    // below until it meets the set.
    rootNode->SetData(primary);
    // The model takes the node over; the pointer it returns is what the set keeps as its tree
    // node.
    TQuarvoTreeNode* root = model.Insert(nullptr, -1, std::move(rootNode));
    primary->TreeNode = root;
    primary->SetRootImageIndex();
    primary->GenTree(model, root);
    root->SetExpanded(true);
    DocTreeView->SetCurrentNode(root);
    if (root->Count() > 0) root->Items(0)->SetExpanded(true);
}

// With an empty ADCManagerStartFinderID the first node that has a structure node is taken,
// otherwise the one whose finder id is equal. If none matches, the root stays selected, as
// BuildTree left it.
void TADCMan::SelectStartEntry() {
    TQuarvoTreeNode* found = nullptr;
    DocTreeView->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
        // The walk goes on after a match, so the later nodes are passed over here and the first
        // match stays.
        if (found) return;
        const TQClass_DocumentStructureNode* node = StructureNode(ANode);
        if (!node) return;
        if (ADCManagerStartFinderID.isEmpty()) {
            found = ANode;
            return;
        }
        const auto* tree = node->GetParentClass<TQClass_DocumentStructure>();
        if (tree && tree->GetADCFinderID(*node) == ADCManagerStartFinderID) found = ANode;
    });
    if (!found) return;
    for (TQuarvoTreeNode* parent = found->Parent(); parent; parent = parent->Parent()) parent->SetExpanded(true);
    DocTreeView->SetCurrentNode(found);
    found->SetExpanded(true);
}

// ---- what is selected

TQClass_DocumentsOfObject* TADCMan::OwningSet(const TQuarvoTreeNode* ANode) const {
    for (const TQuarvoTreeNode* node = ANode; node; node = node->Parent())
        if (auto* set = dynamic_cast<TQClass_DocumentsOfObject*>(node->Data())) return set;
    return nullptr;
}

TQClass_DocumentStructureNode* TADCMan::StructureNode(const TQuarvoTreeNode* ANode) {
    return ANode ? dynamic_cast<TQClass_DocumentStructureNode*>(ANode->Data()) : nullptr;
}

// Looks the document up by its id at each call and caches nothing. Null means that the selection
// is a folder, the root or empty, or that the set holds no document of this id; callers use it as
// their test for a selected document.
TQClass_DocumentItem* TADCMan::SelectedDocument() const {
    const TQuarvoTreeNode* selected = DocTreeView->Selected();
    const TQClass_DocumentStructureNode* node = StructureNode(selected);
    if (!node || node->GetNodeType() != TADC_TreeEntryType::AdcTet_Document) return nullptr;
    const TQClass_DocumentsOfObject* set = OwningSet(selected);
    return set ? set->FindADCObjectByID(node->DocumentID()) : nullptr;
}

// Asked before the selection, the alias names or the window are left; false means stay. The steps
// build on each other: an entry that fails the syntax check is not posted, and a changed record is
// written only after the user says yes.
bool TADCMan::CheckLeave() {
    // a pending description edit
    if (EditNote && PreviewPage->currentWidget() == TabData) {
        if (!EditNote->CheckSyntax(false)) return false;
        TQClass_DocumentItem* item = SelectedDocument();
        if (item && item->ADC_DESCRecord && TheDatabase) {
            // Posted before the record's state is read, so that input still held by the editor
            // counts as a change.
            EditNote->PostDataEdit();
            if (item->ADC_DESCRecord->RecordState() == TRecordState::trst_update &&
                MsgDlgButtonsPosHelp(GetText(1685), GetText(2877), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                     TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation, -1, -1, 0) == mrYes &&
                !WriteDescription(*item))
                return false;
        }
    }
    if (!CheckLeaveExternalEdit()) return false;
    // Dropped only after the external edit has agreed to be left; a refusal keeps both fields as
    // they are.
    OLEADCObject = nullptr;
    OLEContainerActive = false;
    return true;
}

// ---- the selection change

void TADCMan::DocTreeViewChange(TQuarvoTreeNode* ANode) {
    // An error while loading or preparing is kept until the end of the method. Thrown at once, it
    // would leave the information and buttons of the previous document beside the new selection.
    std::exception_ptr prepareError;
    const TQClass_DocumentStructureNode* node = StructureNode(ANode);
    if (node && node->GetNodeType() == TADC_TreeEntryType::AdcTet_Document && TheDatabase) {
        TQClass_DocumentsOfObject* set = OwningSet(ANode);
        if (TQClass_DocumentItem* item = set ? set->FindADCObjectByID(node->DocumentID()) : nullptr) {
            try {
                TheDatabase->DOCUMENTS_LoadDocumentDescription(*item);
                if (CBPreview->isChecked()) {
                    // Prepared data of the type TADCInfo is thrown away before the document is
                    // prepared; data of another type stays.
                    if (dynamic_cast<TADCInfo*>(item->PreparedData())) item->UnPrepareData();
                    TheDatabase->DOCUMENTS_ADCPrepare(*item, {TADC_PrepareOption::AdcPo_RaiseException});
                }
            } catch (...) {
                prepareError = std::current_exception();
            }
        }
    }
    ShowPreview();
    SetButtonStates();
    // The editor belongs to the document selected before. It must be null afterwards, because
    // CheckLeave and FormKeyDown take a non-null pointer as an open editor.
    delete EditNote;
    EditNote = nullptr;
    LBMaskName->clear();
    ShowInfoPanel(true);
    if (PreviewPage->currentWidget() == TabData) ShowDescriptionPage();
    if (prepareError) std::rethrow_exception(prepareError);
}

// Shows the document panel, the folder list or neither, by the selected node. Without AFull the
// icon, the type name and the caption of BTOLE keep their values, as they depend on the type of
// the document, while name, size and date are read again.
void TADCMan::ShowInfoPanel(bool AFull) {
    TQClass_DocumentItem* item = SelectedDocument();
    if (!item) {
        InfoPanel->hide();
        BTExplorerPreview->hide();
        const TQClass_DocumentStructureNode* node = StructureNode(DocTreeView->Selected());
        if (node && node->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder) {
            FillFolderList(DocTreeView->Selected());
            FolderPanel->show();
        } else {
            FolderPanel->hide();
        }
        return;
    }
    FolderPanel->hide();
    // The stored name is the one kept with the document, the physical one is what the database
    // resolves it to. Size and date are asked for with the physical name. Without a database both
    // are the same.
    const QString stored = item->GetStoredFileName();
    const QString physical = TheDatabase ? TheDatabase->DOCUMENTS_GetDocumentFileName(stored) : stored;
    if (AFull) {
        // Only the extension of the made-up name counts: type PDF gives x.PDF, so the document
        // need not exist as a file. If neither the icon of the type nor its generic one is in the
        // theme, the picture is hidden.
        const QMimeType type =
            QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + item->ADC_TYPE(), QMimeDatabase::MatchExtension);
        const QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
        IconImage->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(32, 32));
        IconImage->setVisible(!icon.isNull());
        LBInfoType->setText(item->GetDocumentTypeName());
        const bool graphic = item->IsFileType(QStringLiteral("QLO")) || item->IsFileType(QStringLiteral("QGF")) ||
                             item->IsFileType(QStringLiteral("QLL"));
        BTOLE->setText(GetText(item->IsRTF()        ? 3302
                               : item->IsVYRAMap() ? 4846
                               : graphic           ? 2315
                                                   : 2879));
    }
    LBStore->setText(GetText(2894) + QStringLiteral(":  ") + item->GetFileNameString(physical));
    if (item->IsURL() || item->IsADCL() || item->IsNULL())
        LBAlias->setText(GetText(2052) + QStringLiteral(":  -"));
    else
        LBAlias->setText(GetText(2052) + QStringLiteral(":  ") + stored);
    QString size;
    // A negative size stands for one that could not be found out, and text 2893 is shown. The KB
    // value is a whole division plus one: 1500 bytes give 1 + 1 = 2 KB, and 0 bytes give 1 KB.
    const qint64 bytes = item->GetSize(physical);
    if (item->IsNULL() || item->IsADCL())
        size = GetText(2892) + QStringLiteral(":  -");
    else if (bytes >= 0)
        size = GetText(2892) + QStringLiteral(":  ") + QString::number(bytes) + QStringLiteral(" Byte  (") +
               QString::number(bytes / 1024 + 1) + QStringLiteral(" KB)");
    else
        size = GetText(2892) + QStringLiteral(":  ") + GetText(2893);
    if (item->DataCompressed()) size += QStringLiteral(" (") + GetText(2917) + QLatin1Char(')');
    LBSize->setText(size);
    LBDate->setText(GetText(2777) + QStringLiteral(":  ") + item->GetLastDateString(physical));
    LBGuid->setText(item->ADC_GUID().isEmpty() ? QString() : GetTextColon(9320) + QLatin1Char(' ') + item->ADC_GUID());
    BTExplorer->setEnabled(item->DoShowWithExplorer());
    BTExplorerPreview->setVisible(BTExplorer->isEnabled());
    InfoPanel->show();
}

void TADCMan::FillFolderList(TQuarvoTreeNode* AFolderNode) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Painting is held back while the rows are replaced, and the new rows go in with one call, so
    // the user does not see a half-filled list.
    LV->setUpdatesEnabled(false);
    LV->Clear();
    const TQClass_DocumentsOfObject* set = OwningSet(AFolderNode);
    std::vector<std::unique_ptr<TQuarvoTreeNode>> rows;
    for (int i = 0; AFolderNode && i < AFolderNode->Count(); ++i) {
        const TQuarvoTreeNode* child = AFolderNode->Items(i);
        TQClass_DocumentStructureNode* node = StructureNode(child);
        if (!node) break;
        auto row = std::make_unique<TQuarvoTreeNode>(child->Texts(0));
        // The row points at the same structure node as the tree, so a click in the list can show
        // the read-only labels by the same method.
        row->SetData(node);
        if (node->GetNodeType() == TADC_TreeEntryType::AdcTet_Document) {
            // Null when the set has no document of this id. The row then still appears, with the
            // name and picture of the tree node and with type, size and date empty.
            const TQClass_DocumentItem* item = set ? set->FindADCObjectByID(node->DocumentID()) : nullptr;
            const QString physical =
                item && TheDatabase ? TheDatabase->DOCUMENTS_GetDocumentFileName(item->GetStoredFileName()) : QString();
            row->SetTexts(1, item ? item->GetDocumentTypeName() : QString());
            row->SetTexts(2, item ? item->GetSizeString(physical) : QString());
            row->SetTexts(3, item ? item->GetLastDateString(physical) : QString());
            row->SetImageIndex(item ? item->GetTreeViewImageIndex() : child->ImageIndex());
        } else {
            row->SetTexts(1, GetText(2930));
            row->SetImageIndex(child->ImageIndex());
        }
        rows.push_back(std::move(row));
    }
    LV->NodeModel()->Insert(nullptr, -1, std::move(rows));
    LVCS[0] = !LVCS[0];
    LV->setUpdatesEnabled(true);
    QGuiApplication::restoreOverrideCursor();
}

// Negative when A comes first in the column's present direction. The column is clamped to 0 to 3,
// so the text and flag lookups stay within the four columns.
int TADCMan::CompareFolderRows(const TQuarvoTreeNode* A, const TQuarvoTreeNode* B) const {
    const int column = std::clamp(LVColumnToSort, 0, 3);
    const QString a = A->Texts(column);
    const QString b = B->Texts(column);
    int result = 0;
    switch (column) {
    case 0:
    case 1: result = AnsiCompareText(a, b); break;
    case 2: {
        // A text that is no number counts as 0. Folder rows have an empty size, so against a
        // document of size 12 the comparison is 0 < 12, and the folder comes first in ascending
        // order.
        const int x = StrToIntDef(a, 0);
        const int y = StrToIntDef(b, 0);
        result = x < y ? -1 : (x > y ? 1 : 0);
        break;
    }
    default: {
        // A text that is no date counts as 0 as well, which puts folder rows before later dates in
        // ascending order.
        TDateTime x = 0;
        TDateTime y = 0;
        if (!TryStrToDateTime(a, x)) x = 0;
        if (!TryStrToDateTime(b, y)) y = 0;
        result = x < y ? -1 : (x > y ? 1 : 0);
        break;
    }
    }
    // Turns the result round for a descending column: -1 becomes 1, and equal rows stay at 0.
    if (!LVCS[size_t(column)]) result = -result;
    return result;
}

void TADCMan::SortFolderList(int AColumn) {
    if (AColumn < 0 || AColumn > 3) return;
    LVColumnToSort = AColumn;
    LV->NodeModel()->SortChildren(nullptr, [this](const TQuarvoTreeNode* A, const TQuarvoTreeNode* B) {
        // Strictly less, as a sort requires: equal rows must not both claim to come first.
        return CompareFolderRows(A, B) < 0;
    });
    // Turned round after the sort, so a second click on the same header reverses it. The type
    // column starts with true: the first click sorts ascending, the second descending.
    LVCS[size_t(AColumn)] = !LVCS[size_t(AColumn)];
}

void TADCMan::ShowReadOnlyLabels(const TQClass_DocumentStructureNode* ANode) {
    // Hidden first, so that each early return below leaves them hidden: no node, a node that may
    // be changed, or one that is neither document nor folder.
    LBReadOnly1->hide();
    LBReadOnly2->hide();
    if (!ANode) return;
    bool inUse = false;
    if (ANode->GetNodeType() == TADC_TreeEntryType::AdcTet_Document) {
        const TQClass_DocumentItem* item = ANode->GetDocumentItem();
        // A document open in a method counts as locked even when its node may be changed. The
        // labels then give text 2964 as the reason, otherwise 2963.
        inUse = item && TheDatabase && QuarvoMethods &&
                QuarvoMethods->ADCUsedInMethod(TheDatabase->DatabaseName(), QString::number(item->ADC_ID()));
        if (DocumentCanBeModified(*ANode) && !inUse) return;
    } else if (ANode->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder) {
        if (FolderCanBeModified(*ANode)) return;
    } else {
        return;
    }
    const QString text = GetText(2612) + QStringLiteral(" (") + GetText(inUse ? 2964 : 2963) + QLatin1Char(')');
    LBReadOnly1->setText(text);
    // A folder that stands for a physical one shows its path here in place of the read-only text.
    LBReadOnly2->setText(ANode->PhysicalFolder.isEmpty()
                             ? text
                             : GetTextColon(2894) + QLatin1Char(' ') + ANode->PhysicalFolder);
    LBReadOnly1->show();
    LBReadOnly2->show();
}

void TADCMan::PageChange(int AIndex) {
    if (FInPageChange) return;
    if (!CheckLeave()) {
        // The tab has already changed when the signal arrives, so a refusal has to switch back.
        // That emits the signal again; the flag ends the nested call at once and is reset even if
        // an exception leaves the block.
        const QScopedValueRollback<bool> guard(FInPageChange, true);
        PreviewPage->setCurrentIndex(FLastPage);
        return;
    }
    // Set only after the leaving was accepted, so it names the page to go back to.
    FLastPage = AIndex;
    LBPosition->setVisible(PreviewPage->currentWidget() == TabPreview && CBPreview->isChecked());
    if (PreviewPage->currentWidget() == TabPreview) ShowPreview();
    if (PreviewPage->currentWidget() == TabData) ShowDescriptionPage();
}

// ---- the preview

void TADCMan::ShowPreview() {
    LBPosition->clear();
    LBPosition->setVisible(PreviewPage->currentWidget() == TabPreview && CBPreview->isChecked());
    TQClass_DocumentItem* item = SelectedDocument();
    // RTF text goes to the text view; other selections, and a switched-off preview, go to
    // PreviewMonitor, which is painted by PaintPreview.
    if (item && PreviewPage->currentWidget() == TabPreview && item->IsRTF() && item->ADC_DATA && CBPreview->isChecked()) {
        PreviewMonitor->hide();
        FPreviewRichEdit->show();
        // The text is converted only when the document differs from the last one shown, so coming
        // back to the page does not convert it again.
        if (item != LastRTFADCObj) {
            LastRTFADCObj = item;
            FPreviewRichEdit->document()->clear();
            // Latin-1 turns each byte into exactly one character, so the RTF source reaches the
            // reader byte for byte.
            ReadRTF(QString::fromLatin1(item->ADC_DATA->Bytes()), *FPreviewRichEdit->document());
        }
        return;
    }
    FPreviewRichEdit->hide();
    PreviewMonitor->show();
    PreviewMonitor->update();
}

void TADCMan::PaintPreview(QWidget& AMonitor) {
    // Dropped at each paint and built again only for a JPEG picture of known size, so mouse moves
    // are not measured with the scale of a picture shown before.
    PreviewWorld.reset();
    {
        // The block ends this painter before DrawPreview gets the widget, because Qt allows only
        // one active painter on a paint device.
        QPainter painter(&AMonitor);
        painter.fillRect(AMonitor.rect(), Qt::white);
    }
    TQClass_DocumentItem* item = CBPreview->isChecked() ? SelectedDocument() : nullptr;
    if (!item) return;
    item->DrawPreview(AMonitor);
    int width = -1;
    int height = -1;
    // A picture of 800 by 600 pixels gives a world with its upper left corner at 0, 600 and its
    // lower right corner at 800, 0. Other documents end here, and the position line stays empty.
    if (!IsJPEGPicture(*item) || !item->GetImageSize(width, height)) return;
    // The picture fitted and centred: x from 0 at its left edge, y from 0 at its bottom edge.
    PreviewWorld = std::make_unique<TWO_System>(0, height, width, 0, 0, 0, AMonitor.width(), AMonitor.height(), true,
                                                FitType::Center);
    // Fills the position line at once for the corner of the widget, without waiting for the mouse
    // to move.
    PreviewMouseMove(QPoint(0, 0));
}

void TADCMan::PreviewMouseMove(const QPoint& APoint) {
    if (!PreviewWorld) {
        LBPosition->clear();
        return;
    }
    TQClass_DocumentItem* item = SelectedDocument();
    int width = 0;
    int height = 0;
    if (!item || !item->GetImageSize(width, height)) {
        LBPosition->clear();
        return;
    }
    // A pointer beside the picture is counted at its nearest edge. With a width of 800, -12.4
    // rounds to -12 and becomes 0, and 803.6 rounds to 804 and becomes 800.
    const int x = std::clamp(int(std::lround(PreviewWorld->ConXW(APoint.x()))), 0, width);
    const int y = std::clamp(int(std::lround(PreviewWorld->ConYW(APoint.y()))), 0, height);
    LBPosition->setText(GetText(1050) + QStringLiteral(": ") + QString::number(width) + QStringLiteral("  ") +
                        GetText(1051) + QStringLiteral(": ") + QString::number(height) + QStringLiteral("    ") +
                        GetText(1256) + QStringLiteral("  X: ") + QString::number(x) + QStringLiteral("  Y: ") +
                        QString::number(y));
}

void TADCMan::CBPreviewClick() {
    LBPosition->setVisible(PreviewPage->currentWidget() == TabPreview && CBPreview->isChecked());
    // Forgetting the document makes ShowPreview convert its text anew when the preview is switched
    // on again.
    if (!CBPreview->isChecked()) LastRTFADCObj = nullptr;
    // Treated like a new selection, because documents are not prepared while the preview is off;
    // switching it on has to make up for that.
    DocTreeViewChange(DocTreeView->Selected());
}

void RegisterDocumentManagerClass() {
    RegisterMethodWindowClass(QStringLiteral("TADCMan"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TADCMan(AOwner); });
}

} // namespace quarvo
