/*
 * Lets the user pick an EPSG code from a searchable two-column list. Prepare loads the systems
 * into FSystems, and ApplySearch rebuilds the visible rows from that copy whenever the search text
 * changes. The first column of a row carries the code, and both SelectCode and OKClick go through
 * that text. EPSGCode keeps the opening code until OKClick replaces it, so a later search can
 * select that row again.
 */
#include "map/ui/TQuarvoCRSDialog.h"

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Empty text is ruled out first, because all_of is true for an empty range and a blank search
// would count as a code.
bool AllDigits(const QString& AText) {
    return !AText.isEmpty() && std::all_of(AText.begin(), AText.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

TQuarvoCRSDialog::TQuarvoCRSDialog(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LBSearch(new TQuarvoLabel(this)), Edit_Search(new TQuarvoEdit(this)),
      ListView_Systems(new TQuarvoListView(this)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("QuarvoCRSDialog"));
    setWindowTitle(GetText(8563));
    Edit_Search->setObjectName(QStringLiteral("Edit_Search"));
    ListView_Systems->setObjectName(QStringLiteral("ListView_Systems"));
    ListView_Systems->SetColumnCount(2);
    ListView_Systems->SetHeaderTexts({GetText(5084), GetText(1087)});
    ListView_Systems->setRootIsDecorated(false);
    ListView_Systems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LBSearch->setText(GetTextColon(5002));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonOK->setDefault(true);
    auto* search = new QHBoxLayout;
    search->addWidget(LBSearch);
    search->addWidget(Edit_Search, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(ListView_Systems, 1);
    layout->addLayout(buttons);
    resize(520, 440);
    connect(Edit_Search, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { ApplySearch(); }); });
    connect(ListView_Systems, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { ButtonOK->setEnabled(ListView_Systems->GetFirstSelected() != nullptr); });
    connect(ListView_Systems, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { OKClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { OKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // The list is empty until Prepare runs, so there is nothing to confirm yet.
    ButtonOK->setEnabled(false);
}

void TQuarvoCRSDialog::Prepare(int AEPSGCode) {
    // Stored before ApplySearch runs, which selects the row of this code.
    EPSGCode = AEPSGCode;
    QList<TEPSGSystemName> systems;
    ListEPSGSystems(systems);
    FSystems.clear();
    FSystems.reserve(systems.size());
    for (const TEPSGSystemName& system : systems) FSystems.append({system.EPSGCode, system.Name});
    ApplySearch();
}

void TQuarvoCRSDialog::ApplySearch() {
    const QString search = Edit_Search->text().trimmed();
    const bool byCode = AllDigits(search);
    ListView_Systems->setUpdatesEnabled(false);
    ListView_Systems->Clear();
    for (const TSystem& system : FSystems) {
        // Digits alone are compared with codes, not with names: 32 lists 32632 but not 4326, which
        // merely contains it, nor 25832, even if its name mentions zone 32. A text such as zone 32
        // is looked for in the names instead.
        const bool shown = search.isEmpty() || (byCode ? QString::number(system.Code).startsWith(search)
                                                       : system.Name.contains(search, Qt::CaseInsensitive));
        if (!shown) continue;
        TQuarvoTreeNode* item = ListView_Systems->AddSimpleItem(QString::number(system.Code));
        item->SetTexts(1, system.Name);
    }
    ListView_Systems->setUpdatesEnabled(true);
    SelectCode(EPSGCode);
    // Set here as well as through the selection signal: when the search hides the current code,
    // SelectCode finds no row and the button has to be off.
    ButtonOK->setEnabled(ListView_Systems->GetFirstSelected() != nullptr);
}

QList<int> TQuarvoCRSDialog::ListedCodes() const {
    QList<int> codes;
    for (int i = 0; i < ListView_Systems->ItemCount(); ++i) codes.append(ListView_Systems->Item(i)->Texts(0).toInt());
    return codes;
}

bool TQuarvoCRSDialog::SelectCode(int AEPSGCode) {
    // Zero and negative codes are not looked up; they count as no selection.
    TQuarvoTreeNode* item =
        AEPSGCode > 0 ? ListView_Systems->FindItemByCaption(QString::number(AEPSGCode), false) : nullptr;
    if (!item) return false;
    ListView_Systems->SetCurrentNode(item);
    item->SetSelected(true);
    ListView_Systems->ScrollToNode(item);
    return true;
}

void TQuarvoCRSDialog::OKClick() {
    // A double click arrives here too, so the selection is checked again; without a row the dialog
    // stays open.
    const TQuarvoTreeNode* item = ListView_Systems->GetFirstSelected();
    if (!item) return;
    EPSGCode = item->Texts(0).toInt();
    done(mrOk);
}

bool ExecuteCRSDialog(QWidget* AOwner, int& AEPSGCode) {
    TQuarvoCRSDialog dialog(AOwner);
    dialog.Prepare(AEPSGCode);
    if (ExecModal(dialog) != mrOk) return false;
    AEPSGCode = dialog.EPSGCode;
    return true;
}

} // namespace quarvo
