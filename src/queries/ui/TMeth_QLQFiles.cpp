/*
 * Holds three modal forms that work on layer-query files through the tree node they were opened
 * for. Each PrepareNode casts QOMClass() to the node type its form needs and returns false for any
 * other, so the later steps can build on the stored node. The delete and new forms finish their
 * work in ExecuteModalOK, while the path form does everything in its OK click. Files or search
 * folders are changed first and the layer-queries node is refreshed afterwards, so that the tree
 * is built from the new state. The registry may be null and is tested before each use.
 */
#include "queries/ui/TMeth_QLQFiles.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TSGN_SgnReg.h"
#include "platform/DateTime.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The layer-query registry; none outside a started program.
TSVQ_LayerQueries* Registry() {
    return QuarvoLayerQueries;
}

// The list entry whose text equals AText without regard to case (under the user's locale); -1 when none.
int FindEntry(const QListWidget& AList, const QString& AText) {
    // Rows are tried from the top, so of several equal entries the first one is returned.
    for (int i = 0; i < AList.count(); ++i)
        if (QString::localeAwareCompare(AList.item(i)->text().toLower(), AText.toLower()) == 0) return i;
    return -1;
}

} // namespace

// ---- TQLQDeleteDlg

TQLQDeleteDlg::TQLQDeleteDlg(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("QLQDeleteDlg"));
    resize(380, 240);
    setWindowTitle(GetText(4426));
    TracingCaption->setText(GetText(4426));
    SetMethodPicture(86);
    LBText1 = AddLabel(QStringLiteral("LBText1"), GetText(4427));
    QLQName = AddNameLabel(QStringLiteral("QLQName"), true);
    LBText2 = AddLabel(QStringLiteral("LBText2"), GetText(2334));
    Body->addStretch(1);
    AddButtonPair(ButtonYes, QStringLiteral("ButtonYes"), 1729, ButtonNo, QStringLiteral("ButtonNo"), 1730, true);
}

// Needs no node: the label gets a sample name made of text 2099 and " 1", and QLQObj is left as it
// is.
void TQLQDeleteDlg::SetHelpCtrlClassMode() {
    QLQName->setText(GetText(2099) + QStringLiteral(" 1"));
}

bool TQLQDeleteDlg::PrepareNode() {
    // The cast gives null for a null node as well as for a node of another type. The pointer is
    // kept for ExecuteModalOK and not owned, so the node has to outlive the form's run.
    QLQObj = dynamic_cast<TQOMSY_LayerQuery*>(QOMClass());
    if (!QLQObj) return false;
    QLQName->setText(QLQObj->PhysFileName);
    return true;
}

void TQLQDeleteDlg::ExecuteModalOK(bool& TreeFocus) {
    // Set ahead of the early return and the throw, so the caller's variable has its value on every
    // way out.
    TreeFocus = true;
    if (!QLQObj) return;
    // One copy of the name serves the deletion, the error text and the registry lookup, so all
    // three speak of the same file.
    const QString File = QLQObj->PhysFileName;
    if (!TryDeleteFile(File)) throw EQuarvoError::CreateResFmt(2030, {File});
    // A query left loaded would still count as present and be served to every caller.
    if (TSVQ_LayerQueries* Queries = Registry()) Queries->UnLoadLayerQuery(Queries->GetLayerQuery(File));
    // The parent can be looked up only while QLQObj is still set. QLQObj is then dropped before
    // Refresh, so the form keeps no pointer to a node whose file is gone.
    TQOMSY_LayerQueries* Parent = QLQObj->GetParentClass<TQOMSY_LayerQueries>();
    QLQObj = nullptr;
    if (Parent) Parent->Refresh(true, false);
}

// ---- TQLQNewDlg

TQLQNewDlg::TQLQNewDlg(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("QLQNewDlg"));
    resize(440, 520);
    setWindowTitle(GetText(4423));
    TracingCaption->setText(GetText(4423));
    SetMethodPicture(85);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(4425));

    auto* GBTypes = new QGroupBox(GetText(2329), this);
    GBTypes->setObjectName(QStringLiteral("GBTypes"));
    ListTypes = new TQuarvoListView(GBTypes);
    ListTypes->setObjectName(QStringLiteral("ListTypes"));
    ListTypes->SetColumnCount(2);
    ListTypes->setRootIsDecorated(false);
    ListTypes->setHeaderHidden(true);
    ListTypes->setColumnWidth(0, 260);
    ListTypes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListTypes->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list sorts itself by its first column, so a type's row says nothing about the order of
    // filling. The code therefore reaches the chosen type through the selection and its Desc, not
    // by a row number.
    ListTypes->setSortingEnabled(true);
    ListTypes->sortByColumn(0, Qt::AscendingOrder);
    (new QVBoxLayout(GBTypes))->addWidget(ListTypes);
    Body->addWidget(GBTypes, 2);

    auto* GBSigns = new QGroupBox(GetTextColon(2556), this);
    GBSigns->setObjectName(QStringLiteral("GBSigns"));
    ListSigns = new QListWidget(GBSigns);
    ListSigns->setObjectName(QStringLiteral("ListSigns"));
    ListSigns->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(GBSigns))->addWidget(ListSigns);
    Body->addWidget(GBSigns, 1);

    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652, false,
                  [this] { ButtonOKClick(); });
    // Nothing is chosen yet. From here on ListSignsClick alone decides whether OK can be pressed.
    ButtonOK->setEnabled(false);
    // Selecting a type changes the selection in ListSigns too, so this handler can set off the
    // second connection while it is still running.
    connect(ListTypes, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { ListTypesSelectItem(); }); });
    connect(ListSigns, &QListWidget::itemSelectionChanged, this, [this] { GuardedCall([&] { ListSignsClick(); }); });
}

void TQLQNewDlg::SetHelpCtrlClassMode() {
    ListTypes->AddDescItem(QStringLiteral("SEP 3"), QStringLiteral("SEP3"), nullptr);
    TStringList Signs;
    if (QuarvoSignRegistry) QuarvoSignRegistry->SGN_List(Signs);
    for (int i = 0; i < Signs.Count(); ++i) ListSigns->addItem(Signs.Strings(i));
}

bool TQLQNewDlg::PrepareNode() {
    SVQNode = dynamic_cast<TQOMSY_LayerQueries*>(QOMClass());
    if (!SVQNode) return false;
    // Both lists are emptied before they are filled, so preparing the form again adds no second
    // set of entries.
    ListTypes->Clear();
    if (QuarvoObjectTypeDefinitions)
        QuarvoObjectTypeDefinitions->ListViewUI_GetObjectTypeNames(*ListTypes->ListViewHandler(),
                                                                   QStringLiteral("$QLQTYPES"));
    ListSigns->clear();
    TStringList Signs;
    if (QuarvoSignRegistry) QuarvoSignRegistry->SGN_List(Signs);
    for (int i = 0; i < Signs.Count(); ++i) ListSigns->addItem(Signs.Strings(i));
    // No sign library is selected after the refill, so this call puts OK back to disabled.
    ListSignsClick();
    return true;
}

// Takes over the chosen type's Desc and looks up the sign library that goes with it: Desc to
// translation ID, ID to sign table name, name to a row of ListSigns. When a link of this chain is
// missing, no library is selected and the user has to pick one.
void TQLQNewDlg::ListTypesSelectItem() {
    ResLTPDesc.clear();
    if (ListTypes->GetFirstSelected() && ListTypes->SelectedDesc(ResLTPDesc)) {
        QString SignTable;
        const int ID = QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindObjectTypeTranslationID(ResLTPDesc)
                                                   : -1;
        // Only the low byte of the ID selects the sign table: 261 (0x105) gives 5. The test for ID
        // >= 0 has to come first, because -1 & 0xFF would be 255 and look like a real number.
        if (ID >= 0 && GlobalTranslationTypes) SignTable = GlobalTranslationTypes->GetSignTable(quint16(ID & 0xFF));
        const int Index = SignTable.isEmpty() ? -1 : FindEntry(*ListSigns, SignTable);
        // Cleared even when no row was found; otherwise the library of the type selected before
        // would stay chosen for the new one.
        ListSigns->clearSelection();
        if (Index >= 0) ListSigns->setCurrentRow(Index);
    } else {
        // SelectedDesc is handed the member itself and may have written to it before it returned
        // false, so it is emptied once more.
        ResLTPDesc.clear();
        ListSigns->clearSelection();
    }
    // Called directly as well, because itemSelectionChanged is emitted only when the sign
    // selection really changes, while ResLTPDesc may have changed without that.
    ListSignsClick();
}

// Keeps ResSignDesc in step with the selection. With nothing selected the old text remains, but OK
// is then disabled, and ButtonOKClick is the one place that reads it.
void TQLQNewDlg::ListSignsClick() {
    const QList<QListWidgetItem*> Selected = ListSigns->selectedItems();
    if (Selected.isEmpty()) {
        ButtonOK->setEnabled(false);
        return;
    }
    ResSignDesc = Selected.front()->text();
    ButtonOK->setEnabled(ListTypes->GetFirstSelected() != nullptr && !ResLTPDesc.isEmpty());
}

void TQLQNewDlg::ButtonOKClick() {
    // An empty FileName tells ExecuteModalOK that no file was written, so a name left from an
    // earlier click must not survive a cancelled dialog.
    FileName.clear();
    QString Chosen;
    if (ExecuteSaveDialogFilter(GetText(4424), Chosen, QString(), false)) {
        auto Query = CreateRoot<TQClass_SVQ_LayerQuery>();
        Query->SetObjectTypeDesc(ResLTPDesc);
        Query->SetSignDesc(ResSignDesc);
        Query->SetModifyTimeStamp(Now());
        Query->SaveQuarvoClassToFile(Chosen);
        // The object used for writing is destroyed before the registry and the tree turn to the
        // new file.
        Query.reset();
        // Assigned after the save, so an exception while writing leaves FileName empty.
        FileName = Chosen;
        // The file may lie in a folder that was not searched so far. The folder has to be on the
        // path before the refresh, which is to bring up the node that ExecuteModalOK looks for.
        if (TSVQ_LayerQueries* Queries = Registry()) Queries->AddSearchPath(ExtractFilePath(Chosen));
        if (SVQNode) SVQNode->Refresh(true, false);
    }
    done(mrOk);
}

void TQLQNewDlg::ExecuteModalOK(bool& TreeFocus) {
    TQOM_Elementar* Node = SVQNode && !FileName.isEmpty() ? SVQNode->GetSVQueryByFileName(FileName) : nullptr;
    if (!Node) {
        TreeFocus = true;
        return;
    }
    // The node is selected before the edit command is posted. A posted message is handled later,
    // when the message loop gets to it, and not inside this call, so the selection is already in
    // place by then.
    Node->TreeViewUI_SelectNode();
    if (ApplicationMainForm)
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), 2, int(TMethodIdent::CWT_QLQEdit));
    TreeFocus = false;
}

// ---- TMeth_QLQ_Path

TMeth_QLQ_Path::TMeth_QLQ_Path(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_QLQ_Path"));
    resize(460, 400);
    setWindowTitle(GetText(2494));
    TracingCaption->setText(GetText(2494));
    SetMethodPicture(84);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(4422));
    auto* GBFolders = new QGroupBox(GetText(2785), this);
    GBFolders->setObjectName(QStringLiteral("GBFolders"));
    auto* Row = new QHBoxLayout(GBFolders);
    ListFolders = new QListWidget(GBFolders);
    ListFolders->setObjectName(QStringLiteral("ListFolders"));
    ListFolders->setSelectionMode(QAbstractItemView::SingleSelection);
    Row->addWidget(ListFolders, 1);
    auto* Side = new QVBoxLayout;
    ButtonAdd = new QPushButton(GetText(1436), GBFolders);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    ButtonRemove = new QPushButton(GetText(1324), GBFolders);
    ButtonRemove->setObjectName(QStringLiteral("ButtonRemove"));
    Side->addWidget(ButtonAdd);
    Side->addWidget(ButtonRemove);
    Side->addStretch(1);
    Row->addLayout(Side);
    Body->addWidget(GBFolders, 1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652, false,
                  [this] { ButtonOKClick(); });
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonAddClick(); }); });
    connect(ButtonRemove, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonRemoveClick(); }); });
    connect(ListFolders, &QListWidget::itemSelectionChanged, this, [this] { GuardedCall([&] { SetControlStatus(); }); });
    // Nothing is selected at this point, so Remove starts out disabled.
    SetControlStatus();
}

void TMeth_QLQ_Path::SetHelpCtrlClassMode() {
    ListFolders->addItem(TSVQ_LayerQueries::GetSystemFolder());
}

bool TMeth_QLQ_Path::PrepareNode() {
    SVQNode = dynamic_cast<TQOMSY_LayerQueries*>(QOMClass());
    if (!SVQNode) return false;
    ListFolders->clear();
    if (TSVQ_LayerQueries* Queries = Registry()) {
        TStringList Folders;
        // The registry keeps its folders in one text with semicolons between them: "C:\A;C:\B"
        // becomes two rows.
        SplitTextByChar(Queries->SearchFolders(), QLatin1Char(';'), Folders, true, false);
        for (int i = 0; i < Folders.Count(); ++i) ListFolders->addItem(Folders.Strings(i));
    }
    // Has to be set before SetControlStatus, which compares the selected row with it.
    m_SystemPath = TSVQ_LayerQueries::GetSystemFolder();
    SetControlStatus();
    return true;
}

void TMeth_QLQ_Path::SetControlStatus() {
    const QList<QListWidgetItem*> Selected = ListFolders->selectedItems();
    // The test for an empty selection must stand first, since front() may not be called on an
    // empty list. The comparison ignores case in the same way as FindEntry, so "C:\Data" and
    // "c:\data" count as one folder.
    ButtonRemove->setEnabled(!Selected.isEmpty() &&
                             QString::localeAwareCompare(Selected.front()->text().toLower(), m_SystemPath.toLower()) != 0);
}

void TMeth_QLQ_Path::ButtonAddClick() {
    QString Folder;
    if (SelectFolder(GetTextColon(1658), Folder, QString())) {
        // A folder already listed is not added again; its existing row is selected instead.
        int Index = FindEntry(*ListFolders, Folder);
        if (Index < 0) {
            ListFolders->addItem(Folder);
            // The list is not sorted, so a new entry is always the last row.
            Index = ListFolders->count() - 1;
        }
        ListFolders->setCurrentRow(Index);
    }
    SetControlStatus();
}

void TMeth_QLQ_Path::ButtonRemoveClick() {
    const QList<QListWidgetItem*> Selected = ListFolders->selectedItems();
    // Deleting an item also takes it out of its QListWidget. The system folder is not tested here:
    // keeping it relies on SetControlStatus having disabled the button for that row.
    if (!Selected.isEmpty()) delete Selected.front();
    SetControlStatus();
}

// Until this click the changes exist in the list alone, so Cancel simply drops them. The rows are
// handed over in list order, and the search path is set before the refresh so that the node is
// rebuilt from the new folders.
void TMeth_QLQ_Path::ButtonOKClick() {
    if (auto* Node = dynamic_cast<TQOMSY_LayerQueries*>(QOMClass())) {
        TStringList Folders;
        for (int i = 0; i < ListFolders->count(); ++i) Folders.Add(ListFolders->item(i)->text());
        if (TSVQ_LayerQueries* Queries = Registry()) Queries->SetSearchPath(Folders);
        Node->Refresh(true, false);
    }
    done(mrOk);
}

} // namespace quarvo
