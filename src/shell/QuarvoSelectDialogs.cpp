// The list dialogs of QuarvoSelectDialogs.h.
#include "shell/QuarvoSelectDialogs.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QHeaderView>

namespace quarvo {

namespace {

void SetUpButtons(QDialog* ADialog, TQuarvoButton* AOk, TQuarvoButton* ACancel, int ATop) {
    AOk->setObjectName(QStringLiteral("BtOK"));
    ACancel->setObjectName(QStringLiteral("BtCancel"));
    AOk->setText(GetText(1651));
    ACancel->setText(GetText(1652));
    AOk->setDefault(true);
    AOk->setGeometry(ADialog->width() - 176, ATop, 80, 24);
    ACancel->setGeometry(ADialog->width() - 88, ATop, 80, 24);
    QObject::connect(ACancel, &QPushButton::clicked, ADialog, [ADialog] { ADialog->done(mrCancel); });
}

void SetUpReportView(TQuarvoListView* AView, int AColumns) {
    AView->SetColumnCount(AColumns);
    AView->setHeaderHidden(true);
    AView->setRootIsDecorated(false);
    AView->setSelectionMode(QAbstractItemView::SingleSelection);
    AView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AView->header()->setStretchLastSection(true);
}

} // namespace

// ---- table selection

TQFRM_DLG_SelectTable::TQFRM_DLG_SelectTable(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LBTables(new TQuarvoLabel(this)), LBInfo(new TQuarvoLabel(this)),
      TableView(new TQuarvoListView(this)), BtOK(new TQuarvoButton(this)), BtCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("QFRM_DLG_SelectTable"));
    setFixedSize(383, 221);
    LBTables->setObjectName(QStringLiteral("LBTables"));
    LBTables->move(8, 8);
    LBTables->SetCaption(GetText(1137) + QLatin1Char(':'));
    LBInfo->setObjectName(QStringLiteral("LBInfo"));
    LBInfo->move(8, 160);
    TableView->setObjectName(QStringLiteral("TableView"));
    TableView->setGeometry(8, 26, width() - 16, 130);
    SetUpReportView(TableView, 1);
    TableView->SetImages(PropertyImages);
    SetUpButtons(this, BtOK, BtCancel, 189);
    connect(BtOK, &QPushButton::clicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
    connect(TableView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
}

void TQFRM_DLG_SelectTable::showEvent(QShowEvent* Event) {
    GuardedCall([&] {
        TQuarvoDlgForm::showEvent(Event);
        if (!FFilled) FillList();
    });
}

void TQFRM_DLG_SelectTable::FillList() {
    FFilled = true;
    TableView->Clear();
    auto* handler = FPropQuarvo ? dynamic_cast<TQ_Quarvo*>(FPropQuarvo->GetFrameInfoHandler()) : nullptr;
    if (!handler) return;
    LBInfo->SetCaption(handler->TabList_GetInfoHint(FPropID));
    TStringList lines;
    QString fullName;
    const int index = handler->TabList_BuildList(FPropQuarvo, FPropID, FDefaultImg, FOptions, &lines, FTableDesc, fullName);
    for (int i = 0; i < lines.Count(); ++i) {
        const QString line = lines[i];
        const int tab = line.indexOf(QLatin1Char('\t'));
        TQuarvoTreeNode* item = TableView->AddSimpleItem(tab < 0 ? line : line.mid(tab + 1));
        SetItemImageIndex(item, tab < 0 ? -1 : line.left(tab).toInt());
    }
    if (TQuarvoTreeNode* item = TableView->Item(index)) {
        TableView->SetCurrentNode(item);
        item->SetSelected(true);
        TableView->ScrollToNode(item);
    }
}

void TQFRM_DLG_SelectTable::BtOKClick() {
    TQuarvoTreeNode* item = TableView->GetFirstSelected();
    if (!item) return;
    FTableDesc = QString::number(ItemImageIndex(item)) + QLatin1Char('\t') + item->Texts(0);
    done(mrOk);
}

bool ExecuteSelectTableDialog(TQ_Quarvo* APropQuarvo, int APropID, quint16 ADefaultImg, TSelectTableOptions AOptions,
                              const QString& ACaption, const QString& AListLabel, QString& ATableDesc,
                              const QPoint& APoint) {
    TQFRM_DLG_SelectTable form;
    form.setWindowTitle(ACaption);
    form.LBTables->SetCaption(AListLabel + QLatin1Char(':'));
    form.FPropQuarvo = APropQuarvo;
    form.FPropID = APropID;
    form.FDefaultImg = ADefaultImg;
    form.FOptions = AOptions;
    form.FTableDesc = ATableDesc;
    form.MoveToPosition(APoint, TEW_PosType::ewpt_Center);
    if (ExecModal(form) != mrOk) return false;
    ATableDesc = form.FTableDesc;
    return true;
}

// ---- entries of an object's list

TQFRM_DLG_SelectListViewEntries::TQFRM_DLG_SelectListViewEntries(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LBEntries(new TQuarvoLabel(this)), EntriesView(new TQuarvoListView(this)),
      BtOK(new TQuarvoButton(this)), BtCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("QFRM_DLG_SelectListViewEntries"));
    resize(383, 300);
    LBEntries->setObjectName(QStringLiteral("LBEntries"));
    LBEntries->move(8, 8);
    EntriesView->setObjectName(QStringLiteral("EntriesView"));
    EntriesView->setGeometry(8, 26, width() - 16, height() - 66);
    SetUpReportView(EntriesView, 1);
    EntriesView->SetImages(PropertyImages);
    SetUpButtons(this, BtOK, BtCancel, height() - 32);
    connect(BtOK, &QPushButton::clicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
    connect(EntriesView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
}

void TQFRM_DLG_SelectListViewEntries::SetMultiSelect(bool Value) {
    EntriesView->setSelectionMode(Value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TQFRM_DLG_SelectListViewEntries::showEvent(QShowEvent* Event) {
    GuardedCall([&] {
        TQuarvoDlgForm::showEvent(Event);
        if (!FBuilt) BuildList();
    });
}

void TQFRM_DLG_SelectListViewEntries::BuildList() {
    FBuilt = true;
    if (FPropQuarvo) FPropQuarvo->ListViewUI_Build(EntriesView->ListViewHandler());
}

void TQFRM_DLG_SelectListViewEntries::BtOKClick() {
    Selection.clear();
    for (int i = 0; i < EntriesView->ItemCount(); ++i) {
        TQuarvoTreeNode* item = EntriesView->Item(i);
        if (!item->Selected()) continue;
        if (auto* object = dynamic_cast<TQ_Quarvo*>(ItemData(item))) Selection.push_back(object);
    }
    done(mrOk);
}

bool ExecuteSelectListViewEntriesDialog(TQ_Quarvo* APropQuarvo, const QString& ACaption, const QString& ALabel,
                                        bool AMultiSelect, std::vector<TQ_Quarvo*>& AResult, const QPoint& APoint) {
    TQFRM_DLG_SelectListViewEntries form;
    form.setWindowTitle(ACaption);
    form.LBEntries->SetCaption(ALabel);
    form.FPropQuarvo = APropQuarvo;
    form.SetMultiSelect(AMultiSelect);
    form.MoveToPosition(APoint, TEW_PosType::ewpt_Center);
    if (ExecModal(form) != mrOk) return false;
    AResult = form.Selection;
    return true;
}

// ---- descriptor selection

TDlgSelDesc::TDlgSelDesc(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), DescView(new TQuarvoListView(this)), BtOK(new TQuarvoButton(this)),
      BtCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelDesc"));
    resize(300, 320);
    DescView->setObjectName(QStringLiteral("DescView"));
    DescView->setGeometry(8, 8, width() - 16, height() - 48);
    SetUpReportView(DescView, 2);
    SetUpButtons(this, BtOK, BtCancel, height() - 32);
    connect(BtOK, &QPushButton::clicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
    connect(DescView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
}

void TDlgSelDesc::BtOKClick() {
    QString desc;
    if (!DescView->GetFirstSelected()) return;
    DescView->SelectedDesc(desc);
    SelDesc = desc;
    done(mrOk);
}

bool ExecuteSelectDescDialog(const TStringList& AList, quint16 ACaptionID, QString& ADesc, bool& Changed) {
    TDlgSelDesc form;
    form.setWindowTitle(GetText(ACaptionID));
    form.DescView->AddDescItems(AList);
    form.SelDesc = ADesc;
    if (TQuarvoTreeNode* item = form.DescView->FindItemByDesc(ADesc)) {
        form.DescView->SetCurrentNode(item);
        item->SetSelected(true);
    }
    form.MoveToParentCenter();
    if (ExecModal(form) != mrOk) return false;
    Changed = form.SelDesc.compare(ADesc, Qt::CaseInsensitive) != 0;
    if (Changed) ADesc = form.SelDesc;
    return true;
}

bool ExecuteSelectDescDialog(const TStringList& AList, quint16 ACaptionID, QString& ADesc) {
    bool changed = false;
    return ExecuteSelectDescDialog(AList, ACaptionID, ADesc, changed);
}

} // namespace quarvo
