/*
 * A picture data source gets its archived document through a modal dialog with four level buttons
 * above a tree. The first activation derives database, object, project and measuring point from
 * the source's graphic element; ShowDocuments then reads one level into a new document set and
 * builds the tree on it. A change of level repeats only that last step with the same context. The
 * tree nodes point into the document set, so the tree is always emptied before the set goes. The
 * document link is written by the dialog itself, the macro by ExecuteVarPictureDocumentDialog
 * after OK.
 */
#include "pages/pictures/TDlgVarPictADC.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicElementar.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQAction.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int HelpTopic = 1293;

// Hands the widget back, so that creating, naming and assigning fit in one expression; ownership
// stays with the parent widget given at creation.
template <class T> T* Named(T* AWidget, const char* AName) {
    AWidget->setObjectName(QLatin1String(AName));
    return AWidget;
}

TQClass_GraphicElementar* ParentElement(const TQClass_PictureDataSource* ASource) {
    // Null for a missing source as well as for a parent of another class. Callers treat both as a
    // source without context.
    return ASource ? dynamic_cast<TQClass_GraphicElementar*>(ASource->GetParentGraphicElementar()) : nullptr;
}

// The busy window's text while the documents are read; nothing without a busy window.
void ReadWithBusyWindow(TQClass_Database& ADatabase, TQClass_DocumentsOfObject& ADocuments) {
    if (!QAction) {
        ADatabase.DOCUMENTS_ReadDocumentsOfObject(ADocuments);
        return;
    }
    // Start needs its Stop on both ways out. The rethrow passes the error on unchanged once the
    // busy window has been stopped.
    QAction->Start(2860, 0);
    try {
        ADatabase.DOCUMENTS_ReadDocumentsOfObject(ADocuments);
    } catch (...) {
        QAction->Stop();
        throw;
    }
    QAction->Stop();
}

} // namespace

TDlgVarPictADC::TDlgVarPictADC(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("TDlgVarPictADC"));
    setWindowTitle(GetText(3166));
    resize(380, 460);

    GBADC = Named(new QGroupBox(GetText(2911), this), "GBADC");
    PNSel = Named(new TQuarvoPanel(GBADC), "PNSel");
    auto* levels = new QHBoxLayout(PNSel);
    levels->setContentsMargins(0, 0, 0, 0);
    RBADCInv = Named(new QRadioButton(GetText(6681), PNSel), "RBADCInv");
    RBADCLoc = Named(new QRadioButton(GetText(2385), PNSel), "RBADCLoc");
    RBADCPrj = Named(new QRadioButton(GetText(2084), PNSel), "RBADCPrj");
    RBADCDB = Named(new QRadioButton(GetText(2324), PNSel), "RBADCDB");
    for (QRadioButton* button : {RBADCInv, RBADCLoc, RBADCPrj, RBADCDB}) {
        levels->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this](bool AChecked) {
            // One change of level toggles two buttons, the old one off and the new one on.
            // Reacting only to the checked one reads the documents once.
            if (AChecked) GuardedCall([this] { RBADCClick(); });
        });
    }
    levels->addStretch(1);
    ADCTreeView = Named(new TQuarvoTreeView(GBADC), "ADCTreeView");
    ADCTreeView->setHeaderHidden(true);
    ADCTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ADCTreeView->SetImages(PropertyImages);
    auto* group = new QVBoxLayout(GBADC);
    group->addWidget(PNSel);
    group->addWidget(ADCTreeView, 1);
    connect(ADCTreeView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([this] { ADCTreeViewChange(); }); });
    // A double click takes the same path as OK; on a node without a name ButtonOKClick returns and
    // the dialog stays open.
    connect(ADCTreeView, &TQuarvoNodeView::NodeDoubleClicked, this,
            [this] { GuardedCall([this] { ButtonOKClick(); }); });

    ButtonHelp = Named(new QPushButton(GetText(2684), this), "ButtonHelp");
    ButtonOK = Named(new QPushButton(GetText(1651), this), "ButtonOK");
    ButtonCancel = Named(new QPushButton(GetText(1652), this), "ButtonCancel");
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([this] { CallHelp(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([this] { ButtonOKClick(); }); });
    // Cancel leaves the macro alone, but a document link corrected at the activation is not put
    // back.
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonHelp);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(GBADC, 1);
    column->addLayout(buttons);
}

// The order matters: FADCObjects is freed right after this body, the tree view only later with the
// child widgets of the base class. Without the clearing the nodes would outlive the data they
// point to.
TDlgVarPictADC::~TDlgVarPictADC() {
    // the nodes point into the document set
    ADCTreeView->Clear();
}

void TDlgVarPictADC::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // A dialog activated before it was shown finds its flag used up here and is not loaded twice.
    GuardedCall([this] { FormActivate(); });
}

void TDlgVarPictADC::FormActivate() {
    // The flag falls before the work starts, so an activation that ends in an error is not tried
    // again at the next show.
    if (!std::exchange(FFirstActivate, false)) return;
    // setChecked below fires the toggled handlers at once. While this flag is up RBADCClick
    // returns, and the documents are read only by the explicit call at the end.
    const ScopedValue<bool> activating(FInActivate, true);
    FDatabase = nullptr;
    FObject = nullptr;
    WorkPrj = nullptr;
    WorkINVID.clear();
    if (TQClass_GraphicElementar* element = ParentElement(WorkDP)) {
        FDatabase = element->GetDATA_Database();
        FObject = element->DATA_GetObject();
        WorkINVID = element->DATA_GetMesPointINVID();
        // The project is looked up by database name and project ID; without a database or an
        // application it stays null, which counts below as no project.
        if (FDatabase && QuarvoApplication)
            if (const TQClass_Databases* databases = QuarvoApplication->GetDatabases())
                WorkPrj = databases->FindProject(FDatabase->DatabaseName(), element->GetDATA_ProjectID());
    }
    using enum TGraphPictureADCLink;
    // Without an object only the database and project levels remain. With a known project a link
    // to the object or measuring point becomes the project link, while a database or project link
    // is kept. Without a project the link becomes the database whatever it was.
    if (!FObject && WorkDP) {
        RBADCInv->setEnabled(false);
        RBADCLoc->setEnabled(false);
        const TGraphPictureADCLink link = WorkDP->PictureADCLink();
        if (WorkPrj) {
            if (link != gpadcl_database && link != gpadcl_project) WorkDP->SetPictureADCLink(gpadcl_project);
        } else {
            RBADCPrj->setEnabled(false);
            WorkDP->SetPictureADCLink(gpadcl_database);
        }
    }
    // The link is read again because it may just have been corrected. Without a source the object
    // level is checked.
    switch (WorkDP ? WorkDP->PictureADCLink() : gpadcl_location) {
    case gpadcl_database: RBADCDB->setChecked(true); break;
    case gpadcl_project: RBADCPrj->setChecked(true); break;
    case gpadcl_invid: RBADCInv->setChecked(true); break;
    default: RBADCLoc->setChecked(true); break;
    }
    // Needed even though a button was just checked, since its handler was held back.
    ShowDocuments(CheckedLevel());
    ADCTreeViewChange();
}

void TDlgVarPictADC::RBADCClick() {
    if (FInActivate) return;
    ShowDocuments(CheckedLevel());
    ADCTreeViewChange();
}

TGraphPictureADCLink TDlgVarPictADC::CheckedLevel() const {
    using enum TGraphPictureADCLink;
    if (RBADCDB->isChecked()) return gpadcl_database;
    if (RBADCPrj->isChecked()) return gpadcl_project;
    if (RBADCInv->isChecked()) return gpadcl_invid;
    return gpadcl_location;
}

void TDlgVarPictADC::ShowDocuments(TGraphPictureADCLink ALevel) {
    // The old nodes must go before the next line frees the set they point into.
    ADCTreeView->Clear();
    FADCObjects = CreateRoot<TQClass_DocumentsOfObject>();
    TQClass_GraphicElementar* element = ParentElement(WorkDP);
    // Leaves an empty tree but a fresh, empty set, so ADCObjects() is not null after this point.
    if (!FDatabase || !FDatabase->HasDocumentTables() || !element) return;
    QString baseID;
    // The object's ID has precedence over the project's; with neither the ID stays empty.
    if (FObject) baseID = FObject->ObjectINVID();
    else if (WorkPrj) baseID = WorkPrj->DatabaseProject_ProjectID();
    // PRJID and INVID are filled in before the read, which receives nothing but the database and
    // this set and so has to find the owner in it.
    TQClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(ALevel, baseID, WorkINVID, FADCObjects->PRJID,
                                                      FADCObjects->INVID);
    QString caption;
    int image = -1;
    using enum TGraphPictureADCLink;
    using enum TADC_TreeEntryType;
    // An object can be there without its loaded part; the root node then appears with an empty
    // caption.
    TQClass_QuarvoObject* object = FObject ? FObject->LoadedObject : nullptr;
    switch (ALevel) {
    case gpadcl_database:
        caption = FDatabase->DatabaseName();
        image = 25;
        FADCObjects->LinkType = AdcTet_Database;
        break;
    case gpadcl_project:
        if (WorkPrj) caption = WorkPrj->ProjectName();
        image = 99;
        FADCObjects->LinkType = AdcTet_Project;
        break;
    case gpadcl_location:
        if (object) caption = object->GENDATA_GetLongName();
        image = 97;
        FADCObjects->LinkType = AdcTet_Location;
        break;
    default:
        if (object) caption = object->INVID_GetLongName(WorkINVID);
        image = 98;
        FADCObjects->LinkType = AdcTet_InvId;
        break;
    }
    ReadWithBusyWindow(*FDatabase, *FADCObjects);
    // The database level always has a root, the project level needs the project, and the other two
    // need the object. Otherwise the tree stays empty even though the read has run.
    const bool hasRoot = ALevel == gpadcl_database || (ALevel == gpadcl_project ? WorkPrj != nullptr : FObject != nullptr);
    if (!hasRoot) return;
    auto root = std::make_unique<TQuarvoTreeNode>(caption);
    root->SetImageIndex(image);
    // The node gets a plain pointer while FADCObjects stays the owner. The node itself passes to
    // the model, so rootNode is used from here on.
    root->SetData(FADCObjects.get());
    TQuarvoTreeNode* rootNode = ADCTreeView->NodeModel()->Insert(nullptr, -1, std::move(root));
    FADCObjects->TreeNode = rootNode;
    FADCObjects->GenTree(*ADCTreeView->NodeModel(), rootNode);
    ADCTreeView->FullExpand();
    // The root stands for the level and not for a document or folder, so OK stays disabled until
    // the user selects something below it.
    ADCTreeView->SetCurrentNode(rootNode);
}

QString TDlgVarPictADC::SelectionName() const {
    const TQuarvoTreeNode* selected = ADCTreeView->Selected();
    // No selection, a node without data and data of another class all end in the empty name.
    const auto* node = selected ? dynamic_cast<const TQClass_DocumentStructureNode*>(selected->Data()) : nullptr;
    if (!node) return {};
    switch (node->GetNodeType()) {
    case TADC_TreeEntryType::AdcTet_Document: return selected->Texts(0);
    case TADC_TreeEntryType::AdcTet_Folder: return node->FullFolderName();
    default: return {};
    }
}

void TDlgVarPictADC::ADCTreeViewChange() {
    // The same function decides here and in ButtonOKClick, so the button state and the click agree
    // on what can be chosen.
    ButtonOK->setEnabled(!SelectionName().isEmpty());
}

void TDlgVarPictADC::ButtonOKClick() {
    // NewMacro is overwritten before the test, so an attempt without a usable selection leaves it
    // empty.
    NewMacro = SelectionName();
    if (NewMacro.isEmpty() || !WorkDP) return;
    // Stored together with the closing, so browsing through the levels alone does not change the
    // link.
    WorkDP->SetPictureADCLink(CheckedLevel());
    done(mrOk);
}

void TDlgVarPictADC::CallHelp() {
    PostClassHelpRequest(HelpTopic);
}

bool ExecuteVarPictureDocumentDialog(TQClass_PictureDataSource& ASource, bool AShowLevelPanel) {
    TDlgVarPictADC dialog(QApplication::activeWindow());
    dialog.WorkDP = &ASource;
    // With the panel hidden the user cannot change the level and stays on the one checked by the
    // activation.
    dialog.PNSel->setVisible(AShowLevelPanel);
    if (QWidget* over = dialog.parentWidget())
        dialog.MoveToPosition(over->mapToGlobal(over->rect().center()), TEW_PosType::ewpt_Center);
    // Activated here, outside the guarded call of showEvent, so an error while reading leaves this
    // function before the dialog appears. The later show event then does nothing.
    dialog.FormActivate();
    if (ExecModal(dialog) != mrOk) return false;
    ASource.SetPictureSourceMacro(dialog.NewMacro);
    return true;
}

} // namespace quarvo
