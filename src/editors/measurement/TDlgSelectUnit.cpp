/*
 * Shows the units of QuarvoUnitSystem in a tree of two levels, groups above units, and returns the
 * symbol of the chosen one as text. The caller sets TheUnitGroup before the dialog is shown,
 * because the tree is filled on showing and reads it then. The search changes which rows are
 * visible, and OK reads the object behind the selected row.
 */
#include "editors/measurement/TDlgSelectUnit.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int GroupImage = 509;
constexpr int UnitImage = 205;
// The class number of a unit of the conversion system.
constexpr quint16 UnitClassNumber = 1144;

// Serves the symbol column as well as the dialog's result, so the text returned is formed in the
// same way as the one shown. It follows the current UI language.
QString UnitSymbolOf(const TQClass_QUnitSystem_Unit& AUnit) {
    return AUnit.UnitShortName(TBuildLocalizeStringType::BuildLocalizeUIString, CurrentUILanguage);
}

} // namespace

TDlgSelectUnit::TDlgSelectUnit(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), lbl_Info(new TQuarvoLabel(this)), lbl_Search(new TQuarvoLabel(this)),
      tbx_Search(new TQuarvoEdit(this)), pan_Client(new TQuarvoPanel(this)),
      FQuarvoCxTree(new TQuarvoCxTreeList(pan_Client)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelectUnit"));
    resize(420, 480);
    lbl_Info->setObjectName(QStringLiteral("lbl_Info"));
    lbl_Search->setObjectName(QStringLiteral("lbl_Search"));
    tbx_Search->setObjectName(QStringLiteral("tbx_Search"));
    pan_Client->setObjectName(QStringLiteral("pan_Client"));
    FQuarvoCxTree->setObjectName(QStringLiteral("FQuarvoCxTree"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));

    ButtonOK->setText(GetText(1651));
    setWindowTitle(GetText(6317));
    lbl_Info->SetCaption(GetText(8371));
    ButtonCancel->setText(GetText(1560));
    lbl_Search->SetCaption(GetTextColon(5002));
    ButtonOK->setDefault(true);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lbl_Info);
    auto* SearchRow = new QHBoxLayout;
    SearchRow->setSpacing(10);
    SearchRow->addWidget(lbl_Search);
    SearchRow->addWidget(tbx_Search, 1);
    Layout->addLayout(SearchRow);
    Layout->addWidget(pan_Client, 1);
    auto* Buttons = NewRightAlignedRow({ButtonOK, ButtonCancel});
    Layout->addLayout(Buttons);
    auto* ClientLayout = new QVBoxLayout(pan_Client);
    ClientLayout->setContentsMargins(0, 0, 0, 0);
    ClientLayout->addWidget(FQuarvoCxTree);

    FQuarvoCxTree->AddColumn(5519, -1, TQuarvoColumnSortOrder::cso_Ascending);
    FQuarvoCxTree->AddColumn(8370, 40);
    FQuarvoCxTree->header()->setStretchLastSection(false);
    FQuarvoCxTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FQuarvoCxTree->SimpleView();

    connect(tbx_Search, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { tbx_SearchChange(); }); });
    // A double click on a group row closes the dialog too, with an empty symbol.
    connect(FQuarvoCxTree, &QTreeView::doubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// Filling waits until the dialog is shown, since TheUnitGroup is not yet set in the constructor.
// FillTree empties the tree first, so showing the dialog again does not double the rows.
void TDlgSelectUnit::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    GuardedCall([&] { FillTree(); });
}

void TDlgSelectUnit::FillTree() {
    FQuarvoCxTree->BeginUpdate();
    try {
        FQuarvoCxTree->Clear();
        // Without a unit system Groups is null, the loop does not start and the tree stays empty.
        const TQClass_QUnitSystem_UnitsGroups* Groups = QuarvoUnitSystem ? QuarvoUnitSystem->UnitGroups() : nullptr;
        for (int g = 0; Groups && g < Groups->Count(); ++g) {
            TQClass_QUnitSystem_UnitsGroup* Group = Groups->Group(g);
            if (!Group) continue;
            const QString Name = Group->GetUserClassName();
            // The invisible flag counts just when no group is named; a group asked for by name is
            // listed even if its flag is set.
            if (TheUnitGroup.isEmpty() ? Group->Invisible() : !AnsiSameText(Name, TheUnitGroup)) continue;
            TQuarvoCxTreeListNode* GroupNode = FQuarvoCxTree->AddItem();
            GroupNode->SetTexts(0, Name);
            GroupNode->SetImageIndex(GroupImage);
            GroupNode->SetData(Group);
            const TQClass_QUnitSystem_Units* Units = Group->Units();
            // A group without a unit list keeps its row but has no children.
            for (int u = 0; Units && u < Units->Count(); ++u) {
                TQClass_QUnitSystem_Unit* Unit = Units->Unit(u);
                if (!Unit) continue;
                TQuarvoCxTreeListNode* Node = GroupNode->AddChild();
                Node->SetTexts(0, Unit->GetUserClassName());
                Node->SetTexts(1, UnitSymbolOf(*Unit));
                Node->SetImageIndex(UnitImage);
                Node->SetData(Unit);
            }
        }
    } catch (...) {
        // The update has to end on the error path as well, or the tree would stay in its update
        // state. The exception then travels on to the GuardedCall in showEvent.
        FQuarvoCxTree->EndUpdate();
        throw;
    }
    FQuarvoCxTree->EndUpdate();
}

void TDlgSelectUnit::tbx_SearchChange() {
    // Blanks around the text do not count, so a search text of blanks alone acts like an empty
    // one.
    FSearchCondition = Trim(tbx_Search->text());
    FQuarvoCxTree->SetVisibleNodes(FSearchCondition, UnitClassNumber, {0, 1});
    FQuarvoCxTree->expandAll();
}

void TDlgSelectUnit::ButtonOKClick() {
    // Clearing first keeps a symbol chosen earlier from surviving an OK without a unit. The cast
    // gives null for a group row, whose data is a group and not a unit.
    TheUnitSymbol.clear();
    TQuarvoCxTreeListNode* Node = FQuarvoCxTree->Selected();
    if (const auto* Unit = Node ? dynamic_cast<const TQClass_QUnitSystem_Unit*>(Node->Data()) : nullptr)
        TheUnitSymbol = UnitSymbolOf(*Unit);
    done(mrOk);
}

QString ExecuteSelectUnitDialog(const QString& AUnitGroup) {
    TDlgSelectUnit Dialog(ApplicationMainForm);
    Dialog.MoveToParentCenter();
    Dialog.TheUnitGroup = AUnitGroup;
    // Cancel and OK without a unit both give an empty string, so the caller cannot tell them
    // apart.
    return ExecModal(Dialog) == mrOk ? Dialog.TheUnitSymbol : QString();
}

} // namespace quarvo
