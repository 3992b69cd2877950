/*
 * Lists the restrictable commands as rows that each point at their restriction object, lets one
 * restriction be edited and saves them all. PrepareNode first completes the collection, then has
 * FillList build the rows; typing in the search edit runs FillList again. The current row is kept
 * in FSelectedItem, on which a double click starts EditSelectedRestriction, and GroupsText
 * supplies the third column both when a row is built and after an edit. The window holds no copy
 * of the data: rows, dialog and save all work on the shared QuarvoMethodRestrictions.
 */
#include "admin/commands/TMeth_QuarvoMethodRestrictionConfig.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quarvo {

namespace {

constexpr int SearchImage = 322;
constexpr int WindowImage = 169;

} // namespace

// Compares each table row with the whole collection by its ident and appends what is not found. A
// second call adds nothing, because the entries of the first call are then found, so it can run at
// every opening of the window.
void AddRestrictableMethodEntries() {
    if (!QuarvoMethodRestrictions) return;
    TQClass_MethodRestrictions* List = QuarvoMethodRestrictions->GetMethodRestrictions();
    for (const TRestrictableMethod& Row : RestrictableMethods()) {
        bool Present = false;
        // The scan ends at the first match. Count() is read anew for each table row, so an entry
        // just appended already counts for the rows after it.
        for (int i = 0; !Present && i < List->Count(); ++i)
            Present = List->Item(i)->GetMethodIdent() == quint32(Row.MethodIdent);
        if (!Present) List->AddClassToCollection<TQClass_MethodRestriction>()->SetMethodIdent(quint32(Row.MethodIdent));
    }
}

TMeth_QuarvoMethodRestrictionConfig::TMeth_QuarvoMethodRestrictionConfig(QWidget* AOwner)
    : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_QuarvoMethodRestrictionConfig"));
    setWindowTitle(GetText(11080));
    TracingCaption->setText(GetText(11080));
    SetMethodPicture(WindowImage);
    // Image 169 exists only in a list of at least 170 images; with a shorter list or none the
    // window keeps the icon it had.
    if (MethodImages48 && WindowImage < MethodImages48->size()) setWindowIcon(MethodImages48->at(WindowImage));
    lbl_Explanation = AddLabel(QStringLiteral("lbl_Explanation"), GetText(11079));

    auto* SearchRow = new QHBoxLayout;
    img_Search = new TQuarvoImage(this);
    img_Search->setObjectName(QStringLiteral("img_Search"));
    if (PropertyImages) img_Search->SetImageFromImageList(*PropertyImages, SearchImage);
    SearchRow->addWidget(img_Search);
    SearchRow->addWidget(new QLabel(GetTextColon(5002), this));
    Edit_Search = new QLineEdit(this);
    Edit_Search->setObjectName(QStringLiteral("Edit_Search"));
    SearchRow->addWidget(Edit_Search, 1);
    Body->addLayout(SearchRow);

    ListView1 = new TQuarvoListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->SetColumnCount(3);
    ListView1->SetHeaderTexts({QString(), QStringLiteral("Name"), QString()});
    ListView1->SetImages(MethodImages48);
    ListView1->setIconSize(QSize(20, 20));
    // The icon column stays at 36 pixels, enough for the 20 pixel icons, the name column follows
    // its longest name, and the groups column takes the rest of the width.
    ListView1->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    ListView1->header()->resizeSection(0, 36);
    ListView1->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ListView1->header()->setStretchLastSection(true);
    Body->addWidget(ListView1, 1);

    ButtonOK = AddButton(QStringLiteral("ButtonOK"), 1651);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { SaveAndClose(); }); });
    connect(Edit_Search, &QLineEdit::textChanged, this,
            [this](const QString& AText) { GuardedCall([&] { FillList(AText.toUpper()); }); });
    // A change to no current row is ignored, so FSelectedItem keeps the last real row. FillList
    // therefore has to reset it itself when the rows go.
    connect(ListView1, &TQuarvoNodeView::CurrentNodeChanged, this, [this](TQuarvoTreeNode* ACurrent, TQuarvoTreeNode*) {
        if (ACurrent) FSelectedItem = ACurrent;
    });
    // The node passed by the signal is not used; the edit works on FSelectedItem.
    connect(ListView1, &TQuarvoNodeView::NodeDoubleClicked, this,
            [this](TQuarvoTreeNode*) { GuardedCall([&] { EditSelectedRestriction(); }); });
    resize(620, 520);
}

// The missing entries must be added before the list is filled, or they would have no row until the
// next rebuild. The empty filter lets every name through.
bool TMeth_QuarvoMethodRestrictionConfig::PrepareNode() {
    if (!dynamic_cast<TQOMSY_System*>(QOMClass()) || !QuarvoMethodRestrictions) return false;
    AddRestrictableMethodEntries();
    FillList(QString());
    return true;
}

// A restriction without a user restrictions object reads the same as one that is switched off.
// Text 4629 appears only when the switch is on and no group name comes back.
QString TMeth_QuarvoMethodRestrictionConfig::GroupsText(const TQClass_MethodRestriction& ARestriction) {
    const TQClass_UserRestrictions* Restrictions = ARestriction.GetUserRestrictions();
    if (!Restrictions || !Restrictions->RestrictionsEnabled()) return GetText(11077);
    const QString Names = Restrictions->GetUserGroupNamesCommaSeparated();
    return Names.isEmpty() ? GetText(4629) : Names;
}

// The filter matches anywhere in the name and ignores case: "port" becomes "PORT" and keeps both
// "Export" and "Import". An empty filter skips the name test.
void TMeth_QuarvoMethodRestrictionConfig::FillList(const QString& AFilter) {
    const QString Filter = AFilter.toUpper();
    ListView1->setUpdatesEnabled(false);
    // The pointer refers to a row that Clear() is about to remove. It has to be dropped first, or
    // a later edit would use a row that is gone.
    FSelectedItem = nullptr;
    ListView1->Clear();
    const TQClass_MethodRestrictions* List =
        QuarvoMethodRestrictions ? QuarvoMethodRestrictions->GetMethodRestrictions() : nullptr;
    for (int i = 0; List && i < List->Count(); ++i) {
        TQClass_MethodRestriction* Restriction = List->Item(i);
        const QString Name = Restriction->GetUserClassName();
        if (!Filter.isEmpty() && !Name.toUpper().contains(Filter)) continue;
        const int Image = Restriction->GetMethodImageIndex();
        if (Name.isEmpty() || Image == 0) continue;
        // The row keeps the restriction's address as its data; EditSelectedRestriction gets the
        // object back from there.
        TQuarvoTreeNode* Item = ListView1->AddObject(QString(), Restriction);
        Item->SetImageIndex(Image);
        Item->SetTexts(1, Name);
        Item->SetTexts(2, GroupsText(*Restriction));
    }
    ListView1->setUpdatesEnabled(true);
}

// Does nothing without a selected row, or when the row's restriction has no user restrictions
// object to edit.
void TMeth_QuarvoMethodRestrictionConfig::EditSelectedRestriction() {
    if (!FSelectedItem) return;
    auto* Restriction = dynamic_cast<TQClass_MethodRestriction*>(FSelectedItem->Data());
    if (!Restriction || !Restriction->GetUserRestrictions()) return;
    // the configuration's own object: Cancel restores it, OK keeps the change in memory
    if (!ExecutePropertiesDialog(Restriction->GetUserRestrictions(), GetTextColon(11053), nullptr, GetCenterPos(),
                                 TEW_PosType::ewpt_Center, {}, 800, 500, 200, nullptr, QEvent::None))
        return;
    // Only the groups column can have changed, so the one cell is written again and the list, its
    // filter and the selection stay as they are.
    FSelectedItem->SetTexts(2, GroupsText(*Restriction));
}

// The file is written first: if that raises, done() is not reached and the window stays open.
void TMeth_QuarvoMethodRestrictionConfig::SaveAndClose() {
    TQClass_MethodRestrictionConfig::SaveConfigFile();
    done(mrOk);
}

void RegisterMethodRestrictionConfigClass() {
    RegisterMethodWindowClass(
        QStringLiteral("TMeth_QuarvoMethodRestrictionConfig"),
        [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_QuarvoMethodRestrictionConfig(AOwner); });
}

} // namespace quarvo
