// The coordinate-system chooser of TDlgSelectEPSGCode.h.
#include "editors/objectdata/TDlgSelectEPSGCode.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

const QString RegKey = QStringLiteral("ChildWindows");
const QString RegSection = QStringLiteral("GoogleMaps");

// Down in the search edit moves to the list.
class TSearchKeys : public QObject {
public:
    TSearchKeys(QObject* AParent, QWidget* AList) : QObject(AParent), FList(AList) {}
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Down) {
            FList->setFocus();
            return true;
        }
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    QWidget* FList;
};

} // namespace

TDlgSelectEPSGCode::TDlgSelectEPSGCode(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LBInfo(new TQuarvoLabel(this)), LBSearch(new TQuarvoLabel(this)),
      Edit_Search(new TQuarvoEdit(this)), ListView_AllSystems(new TQuarvoListView(this)),
      CBx_DontShow(new TQuarvoCheckBox(this)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelectEPSGCode"));
    LBInfo->setWordWrap(true);
    Edit_Search->setObjectName(QStringLiteral("Edit_Search"));
    ListView_AllSystems->setObjectName(QStringLiteral("ListView_AllSystems"));
    // the name shows; the second column keeps the code
    ListView_AllSystems->SetColumnCount(2);
    ListView_AllSystems->setColumnHidden(1, true);
    ListView_AllSystems->setHeaderHidden(true);
    ListView_AllSystems->setRootIsDecorated(false);
    ListView_AllSystems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Edit_Search->installEventFilter(new TSearchKeys(this, ListView_AllSystems));
    ButtonOK->setDefault(true);
    auto* search = new QHBoxLayout;
    search->addWidget(LBSearch);
    search->addWidget(Edit_Search, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CBx_DontShow);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBInfo);
    layout->addLayout(search);
    layout->addWidget(ListView_AllSystems, 1);
    layout->addLayout(buttons);
    resize(460, 420);
    connect(Edit_Search, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { ApplySearch(); }); });
    connect(ListView_AllSystems, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { RefreshControls(); }); });
    connect(ListView_AllSystems, &TQuarvoNodeView::NodeDoubleClicked, this,
            [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    SetControlText();
    RefreshControls();
}

void TDlgSelectEPSGCode::SetControlText() {
    setWindowTitle(GetText(8183) + QStringLiteral("..."));
    LBInfo->setText(GetText(8184));
    LBSearch->setText(GetTextColon(5002));
    CBx_DontShow->setText(GetText(8185));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
}

void TDlgSelectEPSGCode::SetInfoTextResID(int AText) {
    LBInfo->setText(GetText(quint16(AText)));
}

void TDlgSelectEPSGCode::Fill() {
    QList<TEPSGSystemName> systems;
    ListEPSGSystems(systems);
    FAllSystems.clear();
    QSet<QString> names;
    for (const TEPSGSystemName& system : systems)
        if (!names.contains(system.Name)) {
            names.insert(system.Name);
            FAllSystems.append({system.Name, system.EPSGCode});
        }
    std::stable_sort(FAllSystems.begin(), FAllSystems.end(), [](const TSystem& A, const TSystem& B) {
        return QString::localeAwareCompare(A.Name, B.Name) < 0;
    });
    ApplySearch();
    if (const auto current = GetCoordinateSystemByEPSG(EPSGCode); current && !current->Unknown)
        if (TQuarvoTreeNode* item = ListView_AllSystems->FindItemByCaption(current->Name, false)) {
            ListView_AllSystems->SetCurrentNode(item);
            ListView_AllSystems->ScrollToNode(item);
            ListView_AllSystems->setFocus();
        }
    RefreshControls();
}

void TDlgSelectEPSGCode::ApplySearch() {
    const QString search = Edit_Search->text().toUpper();
    ListView_AllSystems->setUpdatesEnabled(false);
    ListView_AllSystems->Clear();
    for (const TSystem& system : FAllSystems)
        if (search.isEmpty() || system.Name.toUpper().contains(search))
            ListView_AllSystems->AddDescItem(system.Name, QString::number(system.Code), nullptr);
    ListView_AllSystems->setUpdatesEnabled(true);
    RefreshControls();
}

void TDlgSelectEPSGCode::RefreshControls() {
    ButtonOK->setEnabled(ListView_AllSystems->Selected() != nullptr);
}

void TDlgSelectEPSGCode::ButtonOKClick() {
    QString code;
    if (!ListView_AllSystems->Selected() || !ListView_AllSystems->SelectedDesc(code)) return;
    EPSGCode = code.toInt();
    done(mrOk);
}

void TDlgSelectEPSGCode::done(int AResult) {
    UserRegWriteBool(RegKey, RegSection, QStringLiteral("ShowCSDialog"), !CBx_DontShow->isChecked());
    UserRegWriteInteger(RegKey, RegSection, QStringLiteral("EPSGCode"), EPSGCode);
    UserRegWriteBool(RegKey, RegSection, QStringLiteral("EasyMode"), EasyMode);
    TQuarvoSubForm::done(AResult);
}

bool SelectEPSGCode(int AInfoTextResID, bool AForce, int& AEPSGCode) {
    const int stored = UserRegReadInteger(RegKey, RegSection, QStringLiteral("EPSGCode"), 31467);
    if (!AForce && !UserRegReadBool(RegKey, RegSection, QStringLiteral("ShowCSDialog"), true)) {
        AEPSGCode = stored;
        return true;
    }
    TDlgSelectEPSGCode dialog(nullptr);
    dialog.EPSGCode = stored;
    dialog.EasyMode = UserRegReadBool(RegKey, RegSection, QStringLiteral("EasyMode"), true);
    dialog.SetInfoTextResID(AInfoTextResID);
    dialog.CBx_DontShow->setVisible(!AForce);
    dialog.Fill();
    dialog.MoveToParentCenter();
    if (ExecModal(dialog) != mrOk) return false;
    AEPSGCode = dialog.EPSGCode;
    return true;
}

} // namespace quarvo
