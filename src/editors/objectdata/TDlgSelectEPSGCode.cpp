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

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

// Lets the user choose a coordinate system and keeps the choice, the mode and the show flag in the
// user registry. SelectEPSGCode either returns the stored code at once or sets up the dialog and
// calls Fill, which loads the systems, builds the searchable list and the three drop-downs, and
// preselects the current one. Each change of a button, a selection or the search text ends in
// RefreshControls, which decides whether OK is enabled. ButtonOKClick turns the selection into
// FEPSGCode, and done writes the registry values. Each drop-down shares its order with a list of
// codes, and the two must be filled together.
const QString RegKey = QStringLiteral("ChildWindows");
const QString RegSection = QStringLiteral("GoogleMaps");

// Down in the search edit moves to the list.
class TSearchKeys : public QObject {
public:
    // Only borrows the list; the parent owns the filter object.
    TSearchKeys(QObject* AParent, QWidget* AList) : QObject(AParent), FList(AList) {}
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Down) {
            FList->setFocus();
            // Returning true consumes the key press, so the search edit does not handle it as
            // well.
            return true;
        }
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    QWidget* FList;
};

// Replaces the entries of the drop-down by the names and selects the first.
void FillKindList(TQuarvoCBDropDownList& AList, const QStringList& ANames) {
    AList.clear();
    AList.addItems(ANames);
    // With no names the index stays at -1, which RefreshControls reads as nothing to choose.
    if (!ANames.isEmpty()) AList.setCurrentIndex(0);
}

} // namespace

// The two panels are declared before the controls placed on them, and members are initialized in
// declaration order, so the panels exist when they are passed as parents. The panels' visibility
// is not set here: Fill does that through ModeChanged, so it has to run before the dialog is
// shown.
TDlgSelectEPSGCode::TDlgSelectEPSGCode(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LBInfo(new TQuarvoLabel(this)), RBtn_EasyMode(new TQuarvoRadioButton(this)),
      RBtn_DetailMode(new TQuarvoRadioButton(this)), Panel_EasyMode(new TQuarvoPanel(this)),
      LBSearch(new TQuarvoLabel(Panel_EasyMode)), Edit_Search(new TQuarvoEdit(Panel_EasyMode)),
      ListView_AllSystems(new TQuarvoListView(Panel_EasyMode)), Panel_DetailMode(new TQuarvoPanel(this)),
      RBtn_ProjCS(new TQuarvoRadioButton(Panel_DetailMode)), RBtn_GeoCS(new TQuarvoRadioButton(Panel_DetailMode)),
      RBtn_UserCS(new TQuarvoRadioButton(Panel_DetailMode)), RBtn_UnknownCS(new TQuarvoRadioButton(Panel_DetailMode)),
      Cbx_ProjCS(new TQuarvoCBDropDownList(Panel_DetailMode)), Cbx_GeoCS(new TQuarvoCBDropDownList(Panel_DetailMode)),
      Cbx_UserCS(new TQuarvoCBDropDownList(Panel_DetailMode)), CBx_DontShow(new TQuarvoCheckBox(this)),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelectEPSGCode"));
    LBInfo->setWordWrap(true);
    RBtn_EasyMode->setObjectName(QStringLiteral("RBtn_EasyMode"));
    RBtn_DetailMode->setObjectName(QStringLiteral("RBtn_DetailMode"));
    Edit_Search->setObjectName(QStringLiteral("Edit_Search"));
    ListView_AllSystems->setObjectName(QStringLiteral("ListView_AllSystems"));
    // the name shows; the second column keeps the code
    ListView_AllSystems->SetColumnCount(2);
    // Hidden from the user only: ButtonOKClick still reads the code of the selected row from it.
    ListView_AllSystems->setColumnHidden(1, true);
    ListView_AllSystems->setHeaderHidden(true);
    ListView_AllSystems->setRootIsDecorated(false);
    ListView_AllSystems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The dialog is the filter's parent and deletes it.
    Edit_Search->installEventFilter(new TSearchKeys(this, ListView_AllSystems));
    RBtn_ProjCS->setObjectName(QStringLiteral("RBtn_ProjCS"));
    RBtn_GeoCS->setObjectName(QStringLiteral("RBtn_GeoCS"));
    RBtn_UserCS->setObjectName(QStringLiteral("RBtn_UserCS"));
    RBtn_UnknownCS->setObjectName(QStringLiteral("RBtn_UnknownCS"));
    Cbx_ProjCS->setObjectName(QStringLiteral("Cbx_ProjCS"));
    Cbx_GeoCS->setObjectName(QStringLiteral("Cbx_GeoCS"));
    Cbx_UserCS->setObjectName(QStringLiteral("Cbx_UserCS"));
    ButtonOK->setDefault(true);

    auto* modes = new QHBoxLayout;
    modes->addWidget(RBtn_EasyMode);
    modes->addWidget(RBtn_DetailMode);
    modes->addStretch();
    auto* search = new QHBoxLayout;
    search->addWidget(LBSearch);
    search->addWidget(Edit_Search, 1);
    auto* easy = new QVBoxLayout(Panel_EasyMode);
    easy->setContentsMargins(0, 0, 0, 0);
    easy->addLayout(search);
    easy->addWidget(ListView_AllSystems, 1);
    auto* detail = new QGridLayout(Panel_DetailMode);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->addWidget(RBtn_ProjCS, 0, 0);
    detail->addWidget(Cbx_ProjCS, 0, 1);
    detail->addWidget(RBtn_GeoCS, 1, 0);
    detail->addWidget(Cbx_GeoCS, 1, 1);
    detail->addWidget(RBtn_UserCS, 2, 0);
    detail->addWidget(Cbx_UserCS, 2, 1);
    detail->addWidget(RBtn_UnknownCS, 3, 0);
    detail->setColumnStretch(1, 1);
    detail->setRowStretch(4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CBx_DontShow);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBInfo);
    layout->addLayout(modes);
    layout->addWidget(Panel_EasyMode, 1);
    layout->addWidget(Panel_DetailMode, 1);
    layout->addLayout(buttons);
    resize(520, 440);
    // OK starts enabled: with "No co-ordinate system" checked its state is kept
    RBtn_EasyMode->setChecked(true);
    // Qt makes radio buttons exclusive among those with the same parent. The mode buttons belong
    // to the dialog and the kind buttons to Panel_DetailMode, so one of each group can be checked
    // at once. Both are checked before the signals are connected, so ModeChanged does not run yet.
    RBtn_UnknownCS->setChecked(true);

    connect(Edit_Search, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { ApplySearch(); }); });
    connect(ListView_AllSystems, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { RefreshControls(); }); });
    connect(ListView_AllSystems, &TQuarvoNodeView::NodeDoubleClicked, this,
            [this] { GuardedCall([&] { ButtonOKClick(); }); });
    for (TQuarvoRadioButton* radio :
         {RBtn_EasyMode, RBtn_DetailMode, RBtn_ProjCS, RBtn_GeoCS, RBtn_UserCS, RBtn_UnknownCS})
        connect(radio, &QRadioButton::toggled, this, [this](bool AChecked) {
            // A switch emits toggled twice, once for the button going off and once for the one
            // going on. Reacting to the second alone runs ModeChanged once per switch.
            if (AChecked) GuardedCall([&] { ModeChanged(); });
        });
    for (TQuarvoCBDropDownList* list : {Cbx_ProjCS, Cbx_GeoCS, Cbx_UserCS})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { RefreshControls(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    SetControlText();
}

void TDlgSelectEPSGCode::SetControlText() {
    setWindowTitle(GetText(8183) + QStringLiteral("..."));
    // Resets the information line to text 8184, so a text from SetInfoTextResID has to be set
    // after this method has run.
    LBInfo->setText(GetText(8184));
    RBtn_EasyMode->setText(GetText(8450));
    RBtn_DetailMode->setText(GetText(8451));
    LBSearch->setText(GetTextColon(5002));
    RBtn_ProjCS->setText(GetText(8447));
    RBtn_GeoCS->setText(GetText(8448));
    RBtn_UserCS->setText(GetText(8444));
    RBtn_UnknownCS->setText(GetText(8449));
    CBx_DontShow->setText(GetText(8185));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
}

void TDlgSelectEPSGCode::SetInfoTextResID(int AText) {
    LBInfo->setText(GetText(quint16(AText)));
}

// Works in a fixed order: read the systems, fill the names with their codes, sort, show the list,
// and only then look for the current system, which must already be in the controls to be selected.
void TDlgSelectEPSGCode::Fill() {
    RBtn_EasyMode->setChecked(FEasyMode);
    RBtn_DetailMode->setChecked(!FEasyMode);
    QList<TEPSGSystemName> systems;
    ListEPSGSystems(systems);
    QList<TCoordinateSystem> userSystems;
    ListPRJCoordinateSystems(userSystems);

    FAllSystems.clear();
    FAllSystems.reserve(systems.size() + userSystems.size());
    QSet<QString> names;
    names.reserve(systems.size() + userSystems.size());
    const auto offer = [&](const QString& AName, int ACode) {
        // The first system with a name wins, so the order of the offers matters. A user system
        // named like an EPSG one keeps its own code in the user drop-down, while the list shows
        // the name once, with the EPSG code.
        if (names.contains(AName)) return;
        names.insert(AName);
        FAllSystems.append({AName, ACode});
    };
    QStringList geoNames;
    QStringList projNames;
    FGeoCodes.clear();
    FProjCodes.clear();
    // the geographic systems first, then the projected ones, each in PROJ's order
    for (const TEPSGSystemKind kind : {TEPSGSystemKind::Geographic, TEPSGSystemKind::Projected})
        for (const TEPSGSystemName& system : systems) {
            // Two passes over the same systems, one per kind. Name and code are appended in the
            // same pass, so entry i of a drop-down belongs to code i.
            if (system.Kind != kind) continue;
            (kind == TEPSGSystemKind::Geographic ? geoNames : projNames).append(system.Name);
            (kind == TEPSGSystemKind::Geographic ? FGeoCodes : FProjCodes).append(system.EPSGCode);
            offer(system.Name, system.EPSGCode);
        }
    QStringList userNames;
    FUserCodes.clear();
    for (const TCoordinateSystem& system : userSystems) {
        userNames.append(system.Name);
        FUserCodes.append(system.EPSGCode);
        offer(system.Name, system.EPSGCode);
    }
    // Filling a drop-down can emit currentIndexChanged and so call RefreshControls; the code lists
    // are complete by then.
    FillKindList(*Cbx_GeoCS, geoNames);
    FillKindList(*Cbx_ProjCS, projNames);
    FillKindList(*Cbx_UserCS, userNames);
    // The duplicate check above is case-sensitive but this comparison is not, so names that differ
    // only in case compare equal. The stable sort keeps them in the order geographic, projected,
    // user-defined.
    std::stable_sort(FAllSystems.begin(), FAllSystems.end(), [](const TSystem& A, const TSystem& B) {
        return QString::compare(A.Name, B.Name, Qt::CaseInsensitive) < 0;
    });
    ApplySearch();

    // the current code: in the list (simple mode), and its kind
    QString current;
    // The code is turned into a name, and the name is what gets searched below. A code without a
    // known system leaves it empty, so nothing is preselected and the last branch checks
    // RBtn_UnknownCS.
    if (const auto system = GetCoordinateSystemByEPSG(FEPSGCode); system && !system->Unknown) current = system->Name;
    if (FEasyMode && !current.isEmpty())
        if (TQuarvoTreeNode* item = ListView_AllSystems->FindItemByCaption(current, false)) {
            ListView_AllSystems->SetCurrentNode(item);
            ListView_AllSystems->ScrollToNode(item);
            ListView_AllSystems->setFocus();
        }
    // At most one of the three indexes is 0 or more, with geographic before projected before
    // user-defined. A name at 3 among the geographic and 0 among the user systems gives geo = 3,
    // proj = -1 and user = -1.
    const int geo = current.isEmpty() ? -1 : geoNames.indexOf(current);
    const int proj = current.isEmpty() || geo >= 0 ? -1 : projNames.indexOf(current);
    const int user = current.isEmpty() || geo >= 0 || proj >= 0 ? -1 : userNames.indexOf(current);
    if (geo >= 0) {
        Cbx_GeoCS->setCurrentIndex(geo);
        RBtn_GeoCS->setChecked(true);
    } else if (proj >= 0) {
        Cbx_ProjCS->setCurrentIndex(proj);
        RBtn_ProjCS->setChecked(true);
    } else if (user >= 0) {
        Cbx_UserCS->setCurrentIndex(user);
        RBtn_UserCS->setChecked(true);
    } else {
        RBtn_UnknownCS->setChecked(true);
    }
    // Needed although the buttons are connected: setChecked on a button that is already checked
    // emits nothing. With the simple mode and RBtn_UnknownCS still checked from the constructor,
    // no signal would hide the detail panel or disable the drop-downs.
    ModeChanged();
    RefreshControls();
}

void TDlgSelectEPSGCode::ApplySearch() {
    // Both sides are put in upper case, so "utm" finds "WGS 84 / UTM zone 32N". Only the name is
    // searched, not the code.
    const QString search = Edit_Search->text().toUpper();
    // Painting is held back while the list is refilled, as it can be long and is rebuilt on each
    // change of the search text.
    ListView_AllSystems->setUpdatesEnabled(false);
    ListView_AllSystems->Clear();
    for (const TSystem& system : FAllSystems)
        if (search.isEmpty() || system.Name.toUpper().contains(search))
            ListView_AllSystems->AddDescItem(system.Name, QString::number(system.Code), nullptr);
    ListView_AllSystems->setUpdatesEnabled(true);
    // The rows were replaced, so the earlier selection is gone and the state of OK has to be
    // worked out again.
    RefreshControls();
}

// Returns the drop-down and, through ACodes, the code list that runs parallel to it. The pointer
// refers to a member, not a copy, so its contents change with the next Fill. With RBtn_UnknownCS
// checked both are null, so callers test the result before they use the codes.
TQuarvoCBDropDownList* TDlgSelectEPSGCode::CheckedKindList(const QList<int>** ACodes) const {
    if (RBtn_ProjCS->isChecked()) {
        *ACodes = &FProjCodes;
        return Cbx_ProjCS;
    }
    if (RBtn_GeoCS->isChecked()) {
        *ACodes = &FGeoCodes;
        return Cbx_GeoCS;
    }
    if (RBtn_UserCS->isChecked()) {
        *ACodes = &FUserCodes;
        return Cbx_UserCS;
    }
    *ACodes = nullptr;
    return nullptr;
}

void TDlgSelectEPSGCode::RefreshControls() {
    if (RBtn_EasyMode->isChecked()) {
        ButtonOK->setEnabled(ListView_AllSystems->Selected() != nullptr);
        return;
    }
    const QList<int>* codes = nullptr;
    // The codes are not needed here; the call just requires a place for them.
    if (const TQuarvoCBDropDownList* list = CheckedKindList(&codes)) ButtonOK->setEnabled(list->currentIndex() >= 0);
}

void TDlgSelectEPSGCode::ModeChanged() {
    Panel_EasyMode->setVisible(RBtn_EasyMode->isChecked());
    Panel_DetailMode->setVisible(!RBtn_EasyMode->isChecked());
    Cbx_ProjCS->setEnabled(RBtn_ProjCS->isChecked());
    Cbx_GeoCS->setEnabled(RBtn_GeoCS->isChecked());
    Cbx_UserCS->setEnabled(RBtn_UserCS->isChecked());
    // The selection that counts for OK depends on the mode and the kind, so a change of either
    // needs a new check.
    RefreshControls();
}

void TDlgSelectEPSGCode::ButtonOKClick() {
    // Stays 0 on each path that finds no selection, and 0 is then stored as the chosen code.
    int code = 0;
    if (RBtn_DetailMode->isChecked()) {
        const QList<int>* codes = nullptr;
        // An empty drop-down has index -1, so the index is checked at both ends before the code is
        // read.
        if (const TQuarvoCBDropDownList* list = CheckedKindList(&codes))
            if (const int index = list->currentIndex(); index >= 0 && index < codes->size()) code = codes->at(index);
    } else if (QString desc; ListView_AllSystems->Selected() && ListView_AllSystems->SelectedDesc(desc)) {
        // The row holds the code as text, written by ApplySearch with QString::number; "25832"
        // becomes 25832 again.
        code = desc.toInt();
    }
    // Must come before done, which writes FEPSGCode to the registry.
    FEPSGCode = code;
    done(mrOk);
}

void TDlgSelectEPSGCode::done(int AResult) {
    // The check box says "don't show", the stored value says "show", hence the negation. It is
    // written on Cancel too, so a box ticked before Cancel still counts for the next unforced
    // call.
    UserRegWriteBool(RegKey, RegSection, QStringLiteral("ShowCSDialog"), !CBx_DontShow->isChecked());
    // On Cancel this is still the code given to SetEPSGCode, so the stored value does not change.
    UserRegWriteInteger(RegKey, RegSection, QStringLiteral("EPSGCode"), FEPSGCode);
    // Takes the button as the user left it, not FEasyMode, which Fill only reads and a click does
    // not update.
    UserRegWriteBool(RegKey, RegSection, QStringLiteral("EasyMode"), RBtn_EasyMode->isChecked());
    TQuarvoDlgForm::done(AResult);
}

bool SelectEPSGCode(int AInfoTextResID, bool AForce, int& AEPSGCode) {
    const int stored = UserRegReadInteger(RegKey, RegSection, QStringLiteral("EPSGCode"), 31467);
    // AForce is tested first, so a forced call shows the dialog whatever the stored flag says.
    if (!AForce && !UserRegReadBool(RegKey, RegSection, QStringLiteral("ShowCSDialog"), true)) {
        AEPSGCode = stored;
        return true;
    }
    TDlgSelectEPSGCode dialog(nullptr);
    // Code and mode have to be set before Fill, which reads both to preselect the system and check
    // the mode button.
    dialog.SetEPSGCode(stored);
    dialog.SetEasyMode(UserRegReadBool(RegKey, RegSection, QStringLiteral("EasyMode"), true));
    dialog.MoveToParentCenter();
    dialog.LanguageChanged();
    // Comes after LanguageChanged so that the caller's text is the last one put into the
    // information line.
    dialog.SetInfoTextResID(AInfoTextResID);
    dialog.CBx_DontShow->setVisible(!AForce);
    dialog.Fill();
    if (ExecModal(dialog) != mrOk) return false;
    // May be 0 although the result is true: OK with "No co-ordinate system" is a valid choice,
    // which the caller has to handle.
    AEPSGCode = dialog.EPSGCode();
    return true;
}

} // namespace quarvo
