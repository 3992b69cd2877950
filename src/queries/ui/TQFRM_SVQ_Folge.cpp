/*
 * Builds four property pages that edit parts of a layer query: a packet sequence, its depth
 * interval, a calculation and a geothermal class. Each page reaches its object through a
 * dynamic_cast accessor that may return null, and loading and storing stop early then. SetupEdits
 * copies the object into the controls under a TSetupScope on FInSetup; the change handlers,
 * wrapped by a TQueryPageGuard on the same flag, copy the controls back and report with
 * PropertyChange. Three pages also look up ParentQuery, which supplies the lists to choose from.
 * The help mode methods show sample values and leave the object alone.
 */
#include "queries/ui/TQFRM_SVQ_Folge.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/ui/TQFRM_SVQ_LayerSearch.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSize>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_Folge)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_FolgeDepth)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_Calculation)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_Geothermic)

namespace {

// The rows on the page run in the order of the captions given to the group, and that position is
// the number which Select and Selected work with.
void AddOptions(QVBoxLayout* ALayout, const TSVQOptionGroup& AGroup) {
    for (TQuarvoRadioButton* button : AGroup.Buttons()) ALayout->addWidget(button);
}

// "Name:" and its edit in one row.
void AddNameRow(QVBoxLayout* ALayout, TQuarvoLabel* ALabel, TQuarvoEdit* AEdit) {
    ALabel->SetCaption(GetTextColon(1087));
    AEdit->setObjectName(QStringLiteral("EDName"));
    auto* row = new QHBoxLayout;
    row->addWidget(ALabel);
    row->addWidget(AEdit, 1);
    ALayout->addLayout(row);
}

} // namespace

// ---- TQFRM_SVQ_Folge

TQFRM_SVQ_Folge::TQFRM_SVQ_Folge(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBName(new TQuarvoLabel(FramePanel)),
      EDName(new TQuarvoEdit(FramePanel)), LBCaption(NewCaption(FramePanel, GetText(4502))),
      LVSequence(new TQuarvoListView(FramePanel)), BTAdd(new TQuarvoButton(FramePanel)),
      BTIndirect(new TQuarvoButton(FramePanel)), BTRemove(new TQuarvoButton(FramePanel)),
      LBPakete(NewCaption(FramePanel, GetText(4472))), LVPakete(new TQuarvoListView(FramePanel)) {
    // The initialiser list relies on the order of the members in the header: C++ initialises them
    // in declaration order, and FramePanel stands before the controls that take it as their
    // parent. Moving it below one of them would hand that control an unset pointer.
    SetAlignClient(true);
    SetAutoClassValid(true);
    const std::pair<QWidget*, const char*> names[] = {{LVSequence, "LVSequence"},
                                                      {BTAdd, "BTAdd"},
                                                      {BTIndirect, "BTIndirect"},
                                                      {BTRemove, "BTRemove"},
                                                      {LVPakete, "LVPakete"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
    LVSequence->SetColumnCount(2);
    // Column 0 shows the caption and column 1 the id as text. WriteList takes the ids from the
    // second column; SubItem with index 0 reads it, since sub items count from the column after
    // the caption.
    LVSequence->SetHeaderTexts({GetText(4458), QStringLiteral("ID")});
    LVSequence->setRootIsDecorated(false);
    SetupIDListView(LVPakete, GetText(4458));
    // add above, an indirect entry, remove
    BTAdd->setText(QStringLiteral("\u25B2"));
    BTIndirect->setText(QStringLiteral("\u2026"));
    BTRemove->setText(QStringLiteral("\u2715"));
    for (TQuarvoButton* button : {BTAdd, BTIndirect, BTRemove}) button->setFixedSize(32, 24);

    auto* layout = new QVBoxLayout(FramePanel);
    AddNameRow(layout, LBName, EDName);
    layout->addWidget(LBCaption);
    layout->addWidget(LVSequence, 1);
    auto* buttons = new QHBoxLayout;
    for (TQuarvoButton* button : {BTAdd, BTIndirect, BTRemove}) buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(LBPakete);
    layout->addWidget(LVPakete, 1);

    // The flag is shared with the scope in SetupEdits. QLineEdit sends textChanged for setText as
    // well as for typing, so an unguarded handler would write values back while the page is still
    // being loaded.
    const TQueryPageGuard guarded(FInSetup);
    connect(EDName, &QLineEdit::textChanged, this, guarded([this] { EDNameChange(); }));
    connect(BTAdd, &QPushButton::clicked, this, guarded([this] { BTAddClick(); }));
    connect(BTIndirect, &QPushButton::clicked, this, guarded([this] { BTIndirectClick(); }));
    connect(BTRemove, &QPushButton::clicked, this, guarded([this] { BTRemoveClick(); }));
    // Selection changes go to EnableButtons without the guard, because it sets button states and
    // writes nothing into the object.
    for (TQuarvoListView* view : {LVSequence, LVPakete})
        connect(view, &TQuarvoNodeView::NodeSelectionChanged, this, [this] { EnableButtons(); });
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

// Null when no object is set or when it is of another class, because dynamic_cast on a pointer
// fails with null. Callers test the result before they use it.
TQClass_SVQ_Folge* TQFRM_SVQ_Folge::Folge() const {
    return dynamic_cast<TQClass_SVQ_Folge*>(GetPropertyClassObject());
}

void TQFRM_SVQ_Folge::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up again for each object, so a page reused for another query doesn't offer the
    // packets of the previous one. A null property clears it.
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
}

// The indirect id 0 is answered before the lookup, so it keeps its own caption even without a
// query. Another id, say 7, gets text 4500 both when the query is null and when the query has no
// such packet.
QString TQFRM_SVQ_Folge::EntryCaption(int AID) const {
    if (AID == 0) return GetText(4501);
    const TQClass_SVQ_Paket* paket = ParentQuery ? ParentQuery->FindPaket(AID) : nullptr;
    return paket ? paket->GetUserClassName() : GetText(4500);
}

void TQFRM_SVQ_Folge::AppendEntry(const QString& ACaption, const QString& AID) {
    LVSequence->AddSimpleItem(ACaption)->SetTexts(1, AID);
}

void TQFRM_SVQ_Folge::SetupEdits() {
    TQClass_SVQ_Folge* folge = Folge();
    if (!folge) return;
    // Has to stand before the first setText: EDNameChange would otherwise run from here and report
    // a change that nobody made.
    const TSetupScope scope(FInSetup);
    EDName->setText(folge->FolgeName());
    LVSequence->Clear();
    // The stored ids are shown in order, so the list 3, 0, 5 gives three rows, the middle one with
    // text 4501. The number goes into the id column even if no packet has it, which lets WriteList
    // hand it back unchanged.
    if (const TQClass_IDList* list = folge->PaketList())
        for (int i = 0; i < list->Count(); ++i)
            AppendEntry(EntryCaption(int(list->GetID(i))), QString::number(list->GetID(i)));
    FillIDListView(LVPakete, QueryPakete(ParentQuery));
    LVPakete->ExecuteCompareID(0);
    EnableButtons();
}

// Adding needs a packet selected in the lower list, and removing needs a row selected in the
// sequence. The indirect entry depends on neither and stays available.
void TQFRM_SVQ_Folge::EnableButtons() {
    BTAdd->setEnabled(LVPakete->GetFirstSelected() != nullptr);
    BTRemove->setEnabled(LVSequence->GetFirstSelected() != nullptr);
    BTIndirect->setEnabled(true);
}

void TQFRM_SVQ_Folge::EDNameChange() {
    if (TQClass_SVQ_Folge* folge = Folge()) {
        // The object gets the result of TrimmedName while the field keeps the typed text, so a
        // blank typed between two words isn't taken away under the cursor.
        folge->SetFolgeName(TrimmedName(EDName->text()));
        RefreshClassName();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// The packet list gives the id, the last sequence row decides whether it is accepted, and
// WriteList stores the result. Earlier rows don't count: after 3, 5 another 5 is refused, while 3
// is accepted and gives 3, 5, 3.
void TQFRM_SVQ_Folge::BTAddClick() {
    const TQuarvoTreeNode* packet = LVPakete->GetFirstSelected();
    if (!packet || !Folge()) return;
    const QString id = TQuarvoListView::SubItem(packet, 0);
    const int count = LVSequence->ItemCount();
    // The count is tested first because an empty sequence has no row at count - 1. The ids are
    // compared as texts.
    if (count > 0 && TQuarvoListView::SubItem(LVSequence->Item(count - 1), 0) == id) {
        MsgDlgRes(4506, 1635, TMsgDlgType::mtWarning);
        return;
    }
    AppendEntry(packet->Texts(0), id);
    WriteList();
}

void TQFRM_SVQ_Folge::BTIndirectClick() {
    if (!Folge()) return;
    const int count = LVSequence->ItemCount();
    if (count > 0 && TQuarvoListView::SubItem(LVSequence->Item(count - 1), 0) == QLatin1String("0")) {
        MsgDlgRes(4506, 1635, TMsgDlgType::mtWarning);
        return;
    }
    AppendEntry(GetText(4501), QStringLiteral("0"));
    WriteList();
}

void TQFRM_SVQ_Folge::BTRemoveClick() {
    TQuarvoTreeNode* row = LVSequence->GetFirstSelected();
    if (!row || !Folge()) return;
    // The row leaves the view's model first and the list is then rebuilt from what remains: rows
    // 3, 0, 5 without the middle one are stored as 3, 5.
    LVSequence->NodeModel()->Remove(row);
    WriteList();
}

// Rebuilds the whole stored list instead of patching one entry, so the view has to show the new
// state before the call. The ids are handed over as one comma separated text; rows 3, 0, 5 become
// "3,0,5".
void TQFRM_SVQ_Folge::WriteList() {
    TQClass_SVQ_Folge* folge = Folge();
    if (!folge || !folge->PaketList()) return;
    QStringList ids;
    for (int i = 0; i < LVSequence->ItemCount(); ++i) ids << TQuarvoListView::SubItem(LVSequence->Item(i), 0);
    SetIDsFromText(*folge->PaketList(), ids.join(QLatin1Char(',')));
    EnableButtons();
    PropertyChange(LayerQueryPageChangeCode);
}

void TQFRM_SVQ_Folge::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    // Leaves 80 pixels for the id column. A page of 300 pixels gives a first column of 220; below
    // 120 pixels the floor of 40 applies, so the width never turns zero or negative.
    for (TQuarvoListView* view : {LVSequence, LVPakete}) view->setColumnWidth(0, std::max(40, width() - 80));
}

// ---- TQFRM_SVQ_FolgeDepth

TQFRM_SVQ_FolgeDepth::TQFRM_SVQ_FolgeDepth(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBCaption(NewCaption(FramePanel, GetTextColon(4526))),
      CheckOptions(FramePanel, {GetText(4527), GetTextColon(4528)}), LBDepth(new TQuarvoLabel(FramePanel)),
      EDMin(NewSpinEdit(FramePanel, 2, 50000)), LBAnd(new TQuarvoLabel(FramePanel)),
      EDMax(NewSpinEdit(FramePanel, 2, 50000)), LBUnit(new TQuarvoLabel(FramePanel)),
      RangeOptions(FramePanel, {GetText(4529), GetText(4530), GetText(4531)}) {
    SetAutoClassValid(true);
    EDMin->setObjectName(QStringLiteral("EDMin"));
    EDMax->setObjectName(QStringLiteral("EDMax"));
    LBDepth->SetCaption(GetText(4532) + QStringLiteral("  >="));
    LBAnd->SetCaption(QStringLiteral("m  ") + GetText(3013) + QStringLiteral("  <="));
    LBUnit->SetCaption(QStringLiteral("m"));
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBCaption);
    AddOptions(layout, CheckOptions);
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    // The casts give the braced list one element type; labels and spin edits are different
    // classes, so the loop couldn't deduce one from them.
    for (QWidget* w : {static_cast<QWidget*>(LBDepth), static_cast<QWidget*>(EDMin), static_cast<QWidget*>(LBAnd),
                       static_cast<QWidget*>(EDMax), static_cast<QWidget*>(LBUnit)})
        row->addWidget(w);
    row->addStretch(1);
    layout->addLayout(row);
    AddOptions(layout, RangeOptions);
    layout->addStretch(1);
    const TQueryPageGuard guarded(FInSetup);
    // clicked comes from a user action and not from marking a button in code; toggled would also
    // fire for the button that loses its mark.
    for (TQuarvoRadioButton* button : CheckOptions.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { CheckClick(); }));
    for (TQuarvoRadioButton* button : RangeOptions.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { RangeClick(); }));
    connect(EDMin, &QLineEdit::textChanged, this, guarded([this] { EDMinChange(); }));
    connect(EDMax, &QLineEdit::textChanged, this, guarded([this] { EDMaxChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SVQ_FolgeDepth* TQFRM_SVQ_FolgeDepth::Depth() const {
    return dynamic_cast<TQClass_SVQ_FolgeDepth*>(GetPropertyClassObject());
}

void TQFRM_SVQ_FolgeDepth::SetupEdits() {
    TQClass_SVQ_FolgeDepth* depth = Depth();
    if (!depth) return;
    const TSetupScope scope(FInSetup);
    CheckOptions.Select(depth->TiefenCheck() ? 1 : 0);
    EDMin->SetValue(depth->TiefeMin());
    EDMax->SetValue(depth->TiefeMax());
    // The enumerator's value serves as the button index and RangeClick casts it back, so the three
    // captions must stay in the order of the enumerators.
    RangeOptions.Select(int(depth->TiefenBereich()));
    // Comes after the selection because the enabled state is read from CheckOptions.
    EnableEdits();
}

void TQFRM_SVQ_FolgeDepth::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    CheckOptions.Select(0);
    RangeOptions.Select(0);
    EnableEdits();
}

// Button 1 switches the interval and its range options on. Switching off greys them out but leaves
// the stored bounds alone, so they are back with the next click on button 1.
void TQFRM_SVQ_FolgeDepth::EnableEdits() {
    const bool checked = CheckOptions.Selected() == 1;
    for (QWidget* w : {static_cast<QWidget*>(LBDepth), static_cast<QWidget*>(EDMin), static_cast<QWidget*>(LBAnd),
                       static_cast<QWidget*>(EDMax), static_cast<QWidget*>(LBUnit)})
        w->setEnabled(checked);
    RangeOptions.SetEnabled(checked);
}

void TQFRM_SVQ_FolgeDepth::CheckClick() {
    if (TQClass_SVQ_FolgeDepth* depth = Depth()) {
        depth->SetTiefenCheck(CheckOptions.Selected() == 1);
        EnableEdits();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_FolgeDepth::RangeClick() {
    if (TQClass_SVQ_FolgeDepth* depth = Depth()) {
        depth->SetTiefenBereich(TSVQ_FolgenTiefe(RangeOptions.Selected()));
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// Runs on each text change, so 12 typed digit by digit reaches the object first as 1 and then as
// 12.
void TQFRM_SVQ_FolgeDepth::EDMinChange() {
    if (TQClass_SVQ_FolgeDepth* depth = Depth()) {
        depth->SetTiefeMin(EDMin->Value());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_FolgeDepth::EDMaxChange() {
    if (TQClass_SVQ_FolgeDepth* depth = Depth()) {
        depth->SetTiefeMax(EDMax->Value());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// ---- TQFRM_SVQ_Calculation

TQFRM_SVQ_Calculation::TQFRM_SVQ_Calculation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBName(new TQuarvoLabel(FramePanel)),
      EDName(new TQuarvoEdit(FramePanel)),
      LBBasis(NewCaption(FramePanel, GetText(4544) + QStringLiteral("\n Make a selection.:"))),
      BasisOptions(FramePanel, {GetText(4545), GetText(4546), GetText(2153), GetText(4739)}),
      PNOperation(new QWidget(FramePanel)), LBGeneral(NewCaption(PNOperation, GetTextColon(4563))),
      CBGeneral(new TQuarvoCBDropDownList(PNOperation)), LBBasisList(NewCaption(PNOperation, QString())),
      CBBasis(new TQuarvoCBDropDownList(PNOperation)), LBExpression(NewCaption(PNOperation, GetTextColon(4539))),
      EDExpression(new TQuarvoEdit(PNOperation)), LBFormulaHelp(NewCaption(FramePanel, GetText(4558) + GetText(4559))),
      PNMulti(new QWidget(FramePanel)), LBMulti(NewCaption(PNMulti, GetTextColon(4392))),
      EDMulti(new TQuarvoEdit(PNMulti)), LVMulti(new TQuarvoListView(PNMulti)) {
    // PNOperation and PNMulti are declared in the header ahead of the controls they parent, and
    // that order has to stay because members are initialised by it. The two panels let ShowBasis
    // switch a whole group at once.
    SetAlignClient(true);
    SetAutoClassValid(true);
    const std::pair<QWidget*, const char*> names[] = {
        {PNOperation, "PNOperation"}, {CBGeneral, "CBGeneral"},       {LBBasisList, "LBBasisList"},
        {CBBasis, "CBBasis"},         {EDExpression, "EDExpression"}, {LBFormulaHelp, "LBFormulaHelp"},
        {PNMulti, "PNMulti"},         {EDMulti, "EDMulti"},           {LVMulti, "LVMulti"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
    SetupIDListView(LVMulti, GetText(4392));
    auto* layout = new QVBoxLayout(FramePanel);
    AddNameRow(layout, LBName, EDName);
    layout->addWidget(LBBasis);
    AddOptions(layout, BasisOptions);
    auto* operation = new QVBoxLayout(PNOperation);
    operation->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w :
         {static_cast<QWidget*>(LBGeneral), static_cast<QWidget*>(CBGeneral), static_cast<QWidget*>(LBBasisList),
          static_cast<QWidget*>(CBBasis), static_cast<QWidget*>(LBExpression), static_cast<QWidget*>(EDExpression)})
        operation->addWidget(w);
    layout->addWidget(PNOperation);
    layout->addWidget(LBFormulaHelp);
    auto* multi = new QVBoxLayout(PNMulti);
    multi->setContentsMargins(0, 0, 0, 0);
    multi->addWidget(LBMulti);
    multi->addWidget(EDMulti);
    multi->addWidget(LVMulti, 1);
    layout->addWidget(PNMulti, 1);
    layout->addStretch(0);
    // Hidden before sizeHint is read below: a layout leaves hidden widgets out, so the page is
    // measured by the operation controls.
    PNMulti->hide();

    const TQueryPageGuard guarded(FInSetup);
    connect(EDName, &QLineEdit::textChanged, this, guarded([this] { EDNameChange(); }));
    for (TQuarvoRadioButton* button : BasisOptions.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { BasisClick(); }));
    // activated is sent when the user picks a line, not when clear or a selection in code changes
    // the box. It also comes when the same line is picked again.
    connect(CBGeneral, &QComboBox::activated, this, guarded([this] { CBGeneralChange(); }));
    connect(CBBasis, &QComboBox::activated, this, guarded([this] { CBBasisChange(); }));
    connect(EDExpression, &QLineEdit::textChanged, this, guarded([this] { EDExpressionChange(); }));
    connect(EDMulti, &QLineEdit::textChanged, this, guarded([this] { EDMultiChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(480, 0)));
}

TQClass_SVQ_Calculation* TQFRM_SVQ_Calculation::Calculation() const {
    return dynamic_cast<TQClass_SVQ_Calculation*>(GetPropertyClassObject());
}

void TQFRM_SVQ_Calculation::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
}

// Both boxes are emptied first, so a basis that uses one of them leaves the other blank. For
// packets the second box depends on the generalisation stored in the object, not on the line shown
// in the first box, so it can be filled before anything is selected.
void TQFRM_SVQ_Calculation::FillLists(TSVQ_CalcBasis ABasis) {
    CBGeneral->clear();
    CBBasis->clear();
    if (!ParentQuery) return;
    switch (ABasis) {
    case TSVQ_CalcBasis::qlc_layer:
        FillItemList(CBBasis, QueryLayers(ParentQuery));
        break;
    case TSVQ_CalcBasis::qlc_paket:
        FillItemList(CBGeneral, QueryGeneralisations(ParentQuery));
        FillPaketLines();
        break;
    case TSVQ_CalcBasis::qlc_geothermic:
        FillItemList(CBBasis, QueryGeothermics(ParentQuery));
        break;
    case TSVQ_CalcBasis::qlc_MultiClassification:
        break;
    }
}

// general is null without a query, without a calculation or for an unknown id; the loop then adds
// nothing and the box is given an empty list. An id without a packet is skipped: of 2, 9, 4 with
// no packet 9, the entries for 2 and 4 remain.
void TQFRM_SVQ_Calculation::FillPaketLines() {
    const TQClass_SVQ_Calculation* calculation = Calculation();
    const TQClass_SVQ_Operation* general =
        ParentQuery && calculation ? ParentQuery->FindGeneralisation(calculation->GeneralID()) : nullptr;
    TSVQItems pakete;
    for (int i = 0; general && general->IDs() && i < general->IDs()->Count(); ++i)
        if (const TQClass_SVQ_Paket* paket = ParentQuery->FindPaket(int(general->IDs()->GetID(i))))
            pakete.push_back({paket->PaketName(), int(paket->PaketID())});
    FillItemList(CBBasis, pakete);
}

// The multi classification has a panel of its own. The other bases share one panel and differ in
// the caption of the second box and in whether the generalisation box is active. For the multi
// basis the caption also becomes 4547, but it is hidden with its panel.
void TQFRM_SVQ_Calculation::ShowBasis(TSVQ_CalcBasis ABasis) {
    const bool multi = ABasis == TSVQ_CalcBasis::qlc_MultiClassification;
    PNOperation->setVisible(!multi);
    LBFormulaHelp->setVisible(!multi);
    PNMulti->setVisible(multi);
    const int label = ABasis == TSVQ_CalcBasis::qlc_paket        ? 4538
                      : ABasis == TSVQ_CalcBasis::qlc_geothermic ? 2153
                                                                 : 4547;
    LBBasisList->SetCaption(GetTextColon(label));
    const bool paket = ABasis == TSVQ_CalcBasis::qlc_paket;
    LBGeneral->setEnabled(paket);
    CBGeneral->setEnabled(paket);
}

void TQFRM_SVQ_Calculation::SetupEdits() {
    TQClass_SVQ_Calculation* calculation = Calculation();
    if (!calculation) return;
    const TSetupScope scope(FInSetup);
    const TSVQ_CalcBasis basis = calculation->CalculationBasis();
    EDName->setText(calculation->CalculationName());
    FillLists(basis);
    BasisOptions.Select(int(basis));
    if (basis == TSVQ_CalcBasis::qlc_paket) SelectItemID(CBGeneral, calculation->GeneralID());
    // The lines must be in the box by now. BasisID is read by way of the basis: the same 4 means a
    // layer entry, a packet or a geothermal class.
    if (basis != TSVQ_CalcBasis::qlc_MultiClassification) SelectItemID(CBBasis, calculation->BasisID());
    EDExpression->setText(calculation->Expression());
    EDMulti->setText(calculation->MultiClassification() ? IDsText(*calculation->MultiClassification()) : QString());
    // Filled whatever the basis is, because BasisClick can bring this panel into view and doesn't
    // fill the list itself.
    FillIDListView(LVMulti, QueryClassifications(ParentQuery));
    ShowBasis(basis);
}

void TQFRM_SVQ_Calculation::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    EDName->setText(GetText(4537) + QStringLiteral(" 1"));
    BasisOptions.Select(int(TSVQ_CalcBasis::qlc_layer));
    EDExpression->setText(QStringLiteral("$%MAECHT@SUM$"));
    ShowBasis(TSVQ_CalcBasis::qlc_layer);
}

void TQFRM_SVQ_Calculation::EDNameChange() {
    if (TQClass_SVQ_Calculation* calculation = Calculation()) {
        calculation->SetCalculationName(TrimmedName(EDName->text()));
        RefreshClassName();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// Stores the new basis, then swaps the lists under the setup flag. The BasisID that was kept is
// looked up among the lines of the new basis.
void TQFRM_SVQ_Calculation::BasisClick() {
    TQClass_SVQ_Calculation* calculation = Calculation();
    if (!calculation) return;
    const auto basis = TSVQ_CalcBasis(BasisOptions.Selected());
    calculation->SetCalculationBasis(basis);
    {
        const TSetupScope scope(FInSetup);
        FillLists(basis);
        if (basis == TSVQ_CalcBasis::qlc_paket) SelectItemID(CBGeneral, calculation->GeneralID());
        if (basis != TSVQ_CalcBasis::qlc_MultiClassification) SelectItemID(CBBasis, calculation->BasisID());
    }
    ShowBasis(basis);
    PropertyChange(LayerQueryPageChangeCode);
}

void TQFRM_SVQ_Calculation::CBGeneralChange() {
    TQClass_SVQ_Calculation* calculation = Calculation();
    const int id = SelectedItemID(CBGeneral);
    // A negative id means that no line is chosen. It has to be stopped here, since the cast to
    // quint16 would turn -1 into 65535.
    if (!calculation || id < 0) return;
    calculation->SetGeneralID(quint16(id));
    // The old packet need not belong to the new generalisation, so the choice is dropped.
    calculation->SetBasisID(0);
    // Must follow SetGeneralID, because the method reads the id from the object.
    FillPaketLines();
    PropertyChange(LayerQueryPageChangeCode);
}

void TQFRM_SVQ_Calculation::CBBasisChange() {
    TQClass_SVQ_Calculation* calculation = Calculation();
    const int id = SelectedItemID(CBBasis);
    if (!calculation || id < 0) return;
    calculation->SetBasisID(quint16(id));
    PropertyChange(LayerQueryPageChangeCode);
}

void TQFRM_SVQ_Calculation::EDExpressionChange() {
    if (TQClass_SVQ_Calculation* calculation = Calculation()) {
        calculation->SetExpression(EDExpression->text().trimmed());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_Calculation::EDMultiChange() {
    TQClass_SVQ_Calculation* calculation = Calculation();
    if (!calculation || !calculation->MultiClassification()) return;
    SetIDsFromText(*calculation->MultiClassification(), EDMulti->text());
    PropertyChange(LayerQueryPageChangeCode);
}

// ---- TQFRM_SVQ_Geothermic

TQFRM_SVQ_Geothermic::TQFRM_SVQ_Geothermic(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBName(new TQuarvoLabel(FramePanel)),
      EDName(new TQuarvoEdit(FramePanel)), LBBasis(NewCaption(FramePanel, GetText(2150))),
      CBBasis(new TQuarvoCBDropDownList(FramePanel)), LBWithout(NewCaption(FramePanel, GetTextColon(2151))),
      MEWithout(new TQuarvoMemo(FramePanel)), LBWith(NewCaption(FramePanel, GetTextColon(2152))),
      MEWith(new TQuarvoMemo(FramePanel)), LBUnknown(NewCaption(FramePanel, GetTextColon(2377))),
      MEUnknown(new TQuarvoMemo(FramePanel)), LBNote(NewCaption(FramePanel, GetTextFmt(2252, {GetText(2235)}))) {
    SetAlignClient(true);
    SetAutoClassValid(true);
    const std::pair<QWidget*, const char*> names[] = {
        {CBBasis, "CBBasis"}, {MEWithout, "MEWithout"}, {MEWith, "MEWith"}, {MEUnknown, "MEUnknown"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(FramePanel);
    AddNameRow(layout, LBName, EDName);
    layout->addWidget(LBBasis);
    layout->addWidget(CBBasis);
    for (const auto& [label, memo] :
         {std::pair{LBWithout, MEWithout}, std::pair{LBWith, MEWith}, std::pair{LBUnknown, MEUnknown}}) {
        // The fixed height keeps the three memos equal and leaves spare space to the stretch at
        // the bottom.
        memo->setFixedHeight(54);
        layout->addWidget(label);
        layout->addWidget(memo);
    }
    layout->addWidget(LBNote);
    layout->addStretch(1);
    const TQueryPageGuard guarded(FInSetup);
    connect(EDName, &QLineEdit::textChanged, this, guarded([this] { EDNameChange(); }));
    connect(CBBasis, &QComboBox::activated, this, guarded([this] { CBBasisChange(); }));
    for (TQuarvoMemo* memo : {MEWithout, MEWith, MEUnknown})
        connect(memo, &QPlainTextEdit::textChanged, this, guarded([this] { MemoChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SVQ_Geothermic* TQFRM_SVQ_Geothermic::Geothermic() const {
    return dynamic_cast<TQClass_SVQ_Geothermic*>(GetPropertyClassObject());
}

void TQFRM_SVQ_Geothermic::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
}

void TQFRM_SVQ_Geothermic::SetupEdits() {
    TQClass_SVQ_Geothermic* geothermic = Geothermic();
    if (!geothermic) return;
    // Matters most for the memos: MemoChange stores all three texts, so the signal of the first
    // setPlainText would write the old contents of the other two into the object before they are
    // read below.
    const TSetupScope scope(FInSetup);
    EDName->setText(geothermic->GeothermicName());
    // The basis qlc_layer offers the classifications, another basis the generalisations. The box
    // is filled before SelectItemID, which needs the line to be there.
    FillItemList(CBBasis, geothermic->GeothermicBasis() == TSVQ_CalcBasis::qlc_layer
                              ? QueryClassifications(ParentQuery)
                              : QueryGeneralisations(ParentQuery));
    SelectItemID(CBBasis, geothermic->BasisID());
    MEWithout->setPlainText(geothermic->ExpressionWithoutWater());
    MEWith->setPlainText(geothermic->ExpressionWithWater());
    MEUnknown->setPlainText(geothermic->ExpressionUnknownWater());
}

void TQFRM_SVQ_Geothermic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    EDName->setText(GetText(2153) + QStringLiteral(" 1"));
    MEWithout->setPlainText(QStringLiteral("...$Lf$ * 0.1 + $Par1$ + ..."));
    MEWith->setPlainText(QStringLiteral("...$Lf$ * 0.2 + $Par1$ + ..."));
    MEUnknown->setPlainText(QStringLiteral("...$Lf$ * 0.15 + $Par1$ + ..."));
}

void TQFRM_SVQ_Geothermic::EDNameChange() {
    if (TQClass_SVQ_Geothermic* geothermic = Geothermic()) {
        geothermic->SetGeothermicName(TrimmedName(EDName->text()));
        RefreshClassName();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_Geothermic::CBBasisChange() {
    TQClass_SVQ_Geothermic* geothermic = Geothermic();
    const int id = SelectedItemID(CBBasis);
    if (!geothermic || id < 0) return;
    geothermic->SetBasisID(quint16(id));
    PropertyChange(LayerQueryPageChangeCode);
}

// One handler serves the three memos and stores all of them, so it needn't know which one changed.
// The untouched texts are written again as the page shows them, trimmed at both ends.
void TQFRM_SVQ_Geothermic::MemoChange() {
    if (TQClass_SVQ_Geothermic* geothermic = Geothermic()) {
        geothermic->SetExpressionWithoutWater(MEWithout->toPlainText().trimmed());
        geothermic->SetExpressionWithWater(MEWith->toPlainText().trimmed());
        geothermic->SetExpressionUnknownWater(MEUnknown->toPlainText().trimmed());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

} // namespace quarvo
