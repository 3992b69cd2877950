// The measuring-point link of TDlgSelLInv.h.
#include "editors/objectdata/TDlgSelLInv.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// A measuring-point key has 16 characters.
constexpr int KeyLength = 16;

} // namespace

// Builds the controls and wires them, but checks none of the three kinds and reads nothing. The
// list therefore stays empty until the user clicks a kind, and ADatabase, ASVZLocID and AnInvT can
// be set after construction.
TDlgSelLInv::TDlgSelLInv(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LBText(new TQuarvoLabel(this)), RGInvType(new TQuarvoGroupBox(this)),
      DescView(new TQuarvoListView(this)), ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)),
      FKinds(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("DlgSelLInv"));
    auto* kinds = new QVBoxLayout(RGInvType);
    const quint16 texts[] = {2226, 2227, 2228};
    for (int i = 0; i < 3; ++i) {
        RBKinds[i] = new TQuarvoRadioButton(RGInvType);
        RBKinds[i]->setText(GetText(texts[i]));
        // The button id is the kind number that ChooseKind gets, so the order of the texts
        // matters: text 2226 has i = 0 and gives kind 1, text 2228 gives kind 3.
        FKinds->addButton(RBKinds[i], i + 1);
        kinds->addWidget(RBKinds[i]);
    }
    DescView->setObjectName(QStringLiteral("DescView"));
    DescView->SetColumnCount(2);
    DescView->setRootIsDecorated(false);
    DescView->setSortingEnabled(true);
    DescView->sortByColumn(0, Qt::AscendingOrder);
    DescView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonOK->setDefault(true);
    auto* buttons = NewRightAlignedRow({ButtonOK, ButtonCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBText);
    layout->addWidget(RGInvType);
    layout->addWidget(DescView, 1);
    layout->addLayout(buttons);
    resize(480, 420);
    connect(FKinds, &QButtonGroup::idClicked, this, [this](int AKind) { GuardedCall([&] { ChooseKind(AKind); }); });
    connect(DescView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
}

void TDlgSelLInv::SetLinkTexts(const QString& AF4, const QString& AF5) {
    setWindowTitle(GetTextFmt(2221, {AF4}));
    LBText->setText(GetTextFmt(2222, {AF4, AF5}));
    RGInvType->setTitle(GetTextFmt(2225, {AF5}));
    DescView->SetHeaderTexts({AF4, AF5});
}

void TDlgSelLInv::ChooseKind(int AKind) {
    DescView->Clear();
    // The member itself is cleared, not a copy, so each later change of kind also passes the empty
    // text.
    if (AnInvT == QStringLiteral("???")) AnInvT.clear();
    // Without a database the list has already been emptied and stays so.
    if (!ADatabase) return;
    TStringList rows;
    ADatabase->LINK_ReadLinkObjects(AKind, ASVZLocID, AnInvT, rows);
    for (int i = 0; i < rows.Count(); ++i) {
        const QString row = rows.Strings(i);
        const qsizetype tab = row.indexOf(QLatin1Char('\t'));
        // A row is the text, a tab, one character, the key and one closing character. For "Well
        // A", tab, "[K1]" the tab is at 6: left(6) gives "Well A", mid(8) gives "K1]", and
        // chopped(1) leaves "K1".
        DescView->AddDescItem(row.left(tab), row.mid(tab + 2).chopped(1), nullptr);
    }
    if (DescView->ItemCount() > 0) DescView->SetCurrentNode(DescView->Item(0));
}

void TDlgSelLInv::ButtonOKClick() {
    const TQuarvoTreeNode* row = DescView->Selected();
    if (!row) return;
    // Both results are set before done, since SelectLinkObjectDialog reads them as soon as the
    // modal run returns.
    SelInv = TQuarvoListView::SubItem(row, 0).left(KeyLength);
    SelInvT = row->Texts(0);
    done(mrOk);
}

bool SelectLinkObjectDialog(TQ_Quarvo* ADatabase, TQ_Quarvo* ALnkTabStr, int AObjectID, const QString& AObjectInvT,
                            QString& AInv, QString& AInvT) {
    // A null pointer also gives null from dynamic_cast, so it takes the same early return as an
    // object of another class, before a dialog is built.
    auto* database = dynamic_cast<TQClass_Database*>(ADatabase);
    const auto* structure = dynamic_cast<const TQClass_TableStructure*>(ALnkTabStr);
    if (!database || !structure) return false;
    const auto longName = [structure](int AIndex) {
        const TQClass_FieldDefs* fields = structure->GetFieldDefs();
        // An index past the last field gives an empty caption part instead of an access outside
        // the definitions. With five fields, index 4 is read and index 5 yields the empty string.
        return AIndex < fields->Count() ? fields->FieldDef(AIndex)->Field_Long() : QString();
    };
    TDlgSelLInv dialog(nullptr);
    // These three members are the input of ChooseKind and must be set before the dialog runs,
    // because the first click on a kind already uses them.
    dialog.ADatabase = database;
    dialog.ASVZLocID = AObjectID;
    dialog.AnInvT = AObjectInvT;
    dialog.SetLinkTexts(longName(4), longName(5));
    dialog.MoveToParentCenter();
    if (ExecModal(dialog) != mrOk) return false;
    AInv = dialog.SelInv;
    AInvT = dialog.SelInvT;
    return true;
}

} // namespace quarvo
