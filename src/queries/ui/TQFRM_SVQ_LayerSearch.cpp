/*
 * Builds the property pages for the search, ground water, result, packet, thickness, combination
 * and Stockwerk settings of a layer query, and supplies NewSpinEdit, which the depth page of the
 * sequences uses too. SetupEdits loads the controls from the object inside a TSetupScope; guarded
 * handlers store a control's value and then call PropertyChange. Where one choice governs other
 * controls, EnableEdits derives their state from what is selected on the page, so it has to run
 * after the selection is set. The ground water and Stockwerk pages choose their wording when they
 * receive an object, by asking whether it lies in a packet sequence.
 */
#include "queries/ui/TQFRM_SVQ_LayerSearch.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "platform/Format.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QSize>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_LayerSearch)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_GroundWater)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_ResultParams)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_Paket)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_PaketThickness)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_PaketGeneral)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_Stockwerk)

TQuarvoSpinEdit* NewSpinEdit(QWidget* AParent, int ADecimals, double AMax) {
    // Zero decimals make an integer field, more make a decimal one: 2 and 50000 give a range from
    // 0 to 50000 with two decimals, 0 and 500 give whole numbers up to 500. Both kinds step by 1,
    // and the lower limit of 0 leaves negative amounts out of the range.
    auto* edit = new TQuarvoSpinEdit(AParent);
    edit->SetSpinValueType(ADecimals > 0 ? TQuarvoSpinValueType::vtFloat : TQuarvoSpinValueType::vtInteger);
    edit->SetFloatDecimals(quint8(ADecimals));
    edit->SetIncrement(1);
    edit->SetMinValue(0);
    edit->SetMaxValue(AMax);
    edit->setFixedWidth(90);
    return edit;
}

// Null counts as outside a sequence, so the two pages that ask this return to their plain wording
// when their object is taken away.
bool InsidePacketSequence(const TQ_Quarvo* AObject) {
    return AObject && AObject->HasAsParent(quint16(768));
}

namespace {

// Adds the buttons in the order of their captions, which is the order that Select, Selected and
// the enum casts below count in.
void AddOptions(QVBoxLayout* ALayout, const TSVQOptionGroup& AGroup) {
    for (TQuarvoRadioButton* button : AGroup.Buttons()) ALayout->addWidget(button);
}

// The first column of a list takes the page's width less 80 pixels.
void FitFirstColumn(TQuarvoListView* AView, int APageWidth) {
    // At 300 pixels the column gets 220; from 120 pixels down it stays at 40, so it never becomes
    // zero or negative.
    AView->setColumnWidth(0, std::max(40, APageWidth - 80));
}

} // namespace

// ---- TQFRM_SVQ_LayerSearch

TQFRM_SVQ_LayerSearch::TQFRM_SVQ_LayerSearch(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBSearch(NewCaption(FramePanel, GetText(4366))),
      SearchOptions(FramePanel, {GetText(4408), GetText(4369), GetText(4368)}),
      LBSub(NewCaption(FramePanel, GetText(4370))),
      SubOptions(FramePanel, {GetText(4371), GetText(4372), GetText(4373), GetText(4374)}),
      LBMust(NewCaption(FramePanel, GetText(4367))), EDMust(new TQuarvoEdit(FramePanel)),
      LBOE(NewCaption(FramePanel, GetText(4375))), OEOptions(FramePanel, {GetText(4376), GetText(4377)}),
      EDOE(new TQuarvoEdit(FramePanel)), LVLayers(new TQuarvoListView(FramePanel)) {
    SetAlignClient(true);
    SetAutoClassValid(true);
    EDMust->setObjectName(QStringLiteral("EDMust"));
    EDOE->setObjectName(QStringLiteral("EDOE"));
    LVLayers->setObjectName(QStringLiteral("LVLayers"));
    SetupIDListView(LVLayers, GetText(4089));
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBSearch);
    AddOptions(layout, SearchOptions);
    layout->addWidget(LBSub);
    AddOptions(layout, SubOptions);
    layout->addWidget(LBMust);
    layout->addWidget(EDMust);
    layout->addWidget(LBOE);
    AddOptions(layout, OEOptions);
    layout->addWidget(EDOE);
    layout->addWidget(LVLayers, 1);
    // The handlers are tied to the flag that SetupEdits and SetHelpCtrlClassMode hold. setText
    // sends textChanged too, and without the guard loading EDMust would write its list back while
    // the rest of the page still shows the previous object.
    const TQueryPageGuard guarded(FInSetup);
    for (TQuarvoRadioButton* button : SearchOptions.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { SearchClick(); }));
    for (TQuarvoRadioButton* button : SubOptions.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { SubClick(); }));
    for (TQuarvoRadioButton* button : OEOptions.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { OEClick(); }));
    connect(EDMust, &QLineEdit::textChanged, this, guarded([this] { EDMustChange(); }));
    connect(EDOE, &QLineEdit::textChanged, this, guarded([this] { EDOEChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(480, 0)));
}

// Null without an object or for one of another class; the handlers test this before they write.
TQClass_SVQ_LayerSearch* TQFRM_SVQ_LayerSearch::Search() const {
    return dynamic_cast<TQClass_SVQ_LayerSearch*>(GetPropertyClassObject());
}

void TQFRM_SVQ_LayerSearch::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Taken anew with each object, so that LVLayers can list the layers of the query this search
    // belongs to. A null property clears it.
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
}

namespace {
// The search kinds in the order of the buttons.
constexpr TSVQ_LayerSearch SearchKinds[] = {TSVQ_LayerSearch::qls_egal, TSVQ_LayerSearch::qls_mainonly,
                                            TSVQ_LayerSearch::qls_subonly};
// Finds the button for a stored kind, the reverse of indexing SearchKinds with the selected
// button: qls_mainonly gives 1. A kind outside the table shows as button 0. Another kind needs an
// entry in the table, a caption at the same position in the constructor and a higher loop limit
// here.
int SearchButton(TSVQ_LayerSearch AKind) {
    for (int i = 0; i < 3; ++i)
        if (SearchKinds[i] == AKind) return i;
    return 0;
}
} // namespace

void TQFRM_SVQ_LayerSearch::SetupEdits() {
    TQClass_SVQ_LayerSearch* search = Search();
    if (!search) return;
    const TSetupScope scope(FInSetup);
    SearchOptions.Select(SearchButton(search->LayerSearch()));
    SubOptions.Select(int(search->LayerSub()));
    // A null id list shows as an empty field, and EDMustChange returns early for it, so text typed
    // there isn't stored.
    EDMust->setText(search->LayerSubMust() ? IDsText(*search->LayerSubMust()) : QString());
    OEOptions.Select(int(search->LayerSubOE()));
    EDOE->setText(search->LayerSubOEDef() ? IDsText(*search->LayerSubOEDef()) : QString());
    // LVLayers shows the layers with their ids for looking up; the choice itself is made by the
    // ids typed into EDMust and EDOE.
    if (ParentQuery) FillIDListView(LVLayers, QueryLayers(ParentQuery));
    EnableEdits();
}

// Shows the first search kind with the first sub option and greys out what they don't need. The
// object isn't touched, and the two id fields keep their text.
void TQFRM_SVQ_LayerSearch::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    SearchOptions.Select(0);
    SubOptions.Select(0);
    EnableEdits();
}

// Works in two steps: the search kind decides whether the sub options apply at all, and the sub
// option decides whether the two id lists do. With qls_mainonly and qsu_must everything is active;
// with qls_subonly all of it is off, even while qsu_must is still selected. The selections aren't
// reset, so going back to the former kind brings the former state back.
void TQFRM_SVQ_LayerSearch::EnableEdits() {
    // The index isn't checked, so Selected has to lie between 0 and 2, the positions of the table.
    const TSVQ_LayerSearch kind = SearchKinds[SearchOptions.Selected()];
    const bool sub = kind == TSVQ_LayerSearch::qls_egal || kind == TSVQ_LayerSearch::qls_mainonly;
    const int subOption = SubOptions.Selected();
    const bool lists = sub && (subOption == int(TSVQ_LayerSub::qsu_can) || subOption == int(TSVQ_LayerSub::qsu_must));
    LBSub->setEnabled(sub);
    SubOptions.SetEnabled(sub);
    for (QWidget* w : {static_cast<QWidget*>(LBMust), static_cast<QWidget*>(EDMust), static_cast<QWidget*>(LBOE),
                       static_cast<QWidget*>(EDOE)})
        w->setEnabled(lists);
    OEOptions.SetEnabled(lists);
}

void TQFRM_SVQ_LayerSearch::SearchClick() {
    if (TQClass_SVQ_LayerSearch* search = Search()) {
        // This group goes through the table, while the other two groups on the page cast the
        // button index straight to their enum.
        search->SetLayerSearch(SearchKinds[SearchOptions.Selected()]);
        EnableEdits();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_LayerSearch::SubClick() {
    if (TQClass_SVQ_LayerSearch* search = Search()) {
        search->SetLayerSub(TSVQ_LayerSub(SubOptions.Selected()));
        EnableEdits();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// Needs no EnableEdits, because no other control depends on this choice.
void TQFRM_SVQ_LayerSearch::OEClick() {
    if (TQClass_SVQ_LayerSearch* search = Search()) {
        search->SetLayerSubOE(TSVQ_LayerSubOnlyExcl(OEOptions.Selected()));
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// Takes the whole text again at each change, so the list follows the field even while an id is
// half typed: on the way to 2,13 it is given 2,1 for a moment.
void TQFRM_SVQ_LayerSearch::EDMustChange() {
    TQClass_SVQ_LayerSearch* search = Search();
    if (!search || !search->LayerSubMust()) return;
    SetIDsFromText(*search->LayerSubMust(), EDMust->text());
    PropertyChange(LayerQueryPageChangeCode);
}

void TQFRM_SVQ_LayerSearch::EDOEChange() {
    TQClass_SVQ_LayerSearch* search = Search();
    if (!search || !search->LayerSubOEDef()) return;
    SetIDsFromText(*search->LayerSubOEDef(), EDOE->text());
    PropertyChange(LayerQueryPageChangeCode);
}

void TQFRM_SVQ_LayerSearch::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    FitFirstColumn(LVLayers, width());
}

// ---- TQFRM_SVQ_GroundWater

TQFRM_SVQ_GroundWater::TQFRM_SVQ_GroundWater(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBCaption(NewCaption(FramePanel, QString())),
      Options(FramePanel, {GetText(4098), QString(), QString(), QString()}),
      LBNote(NewCaption(FramePanel, GetText(4387) + QLatin1Char('\n') +
                                        QStringLiteral("The highest encountered ground water level or, if there is "
                                                       "no data, the highest static water level is used for the "
                                                       "comparison.") +
                                        QLatin1Char(' ') + GetText(4388))) {
    SetAlignClient(true);
    LBCaption->setObjectName(QStringLiteral("LBCaption"));
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBCaption);
    AddOptions(layout, Options);
    layout->addWidget(LBNote);
    layout->addStretch(1);
    const TQueryPageGuard guarded(FInSetup);
    for (TQuarvoRadioButton* button : Options.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { OptionClick(); }));
    // Fills the captions that the initialiser list leaves empty, and does so before sizeHint so
    // that the page is measured with its texts.
    SetWording(false);
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(480, 0)));
}

TQClass_SVQ_GroundWater* TQFRM_SVQ_GroundWater::GroundWater() const {
    return dynamic_cast<TQClass_SVQ_GroundWater*>(GetPropertyClassObject());
}

// One term, text 4466 for a sequence and 4534 otherwise, is put into three of the option texts.
// Button 0 keeps the fixed text it got in the constructor.
void TQFRM_SVQ_GroundWater::SetWording(bool ASequence) {
    LBCaption->SetCaption(ASequence ? GetTextColon(4533) : GetText(4384));
    const QString what = GetText(ASequence ? 4466 : 4534);
    const int texts[] = {4385, 4386, 4556};
    // Button 0 is left out, so the index is shifted by one: i = 2 puts text 4556 on button 3.
    for (int i = 0; i < 3; ++i) Options.Button(i + 1)->setText(GetTextFmt(texts[i], {what}));
    // The fourth option is offered for sequences alone. Hiding the button keeps it in the group,
    // so the indexes of the others don't move.
    Options.Button(3)->setVisible(ASequence);
}

void TQFRM_SVQ_GroundWater::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SetWording(InsidePacketSequence(AProperty));
}

void TQFRM_SVQ_GroundWater::SetupEdits() {
    TQClass_SVQ_GroundWater* water = GroundWater();
    if (!water) return;
    const TSetupScope scope(FInSetup);
    // The enum value is the button index and OptionClick casts it back, so the captions must
    // follow the order of TSVQ_GrundWasser.
    Options.Select(int(water->GroundWater()));
}

void TQFRM_SVQ_GroundWater::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    // Help mode uses the sequence wording, in which all four options are visible; leaving it
    // returns to the plain wording.
    SetWording(HelpCtrlClassMode);
    Options.Select(0);
}

void TQFRM_SVQ_GroundWater::OptionClick() {
    if (TQClass_SVQ_GroundWater* water = GroundWater()) {
        water->SetGroundWater(TSVQ_GrundWasser(Options.Selected()));
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// ---- TQFRM_SVQ_ResultParams

TQFRM_SVQ_ResultParams::TQFRM_SVQ_ResultParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBExpression(NewCaption(FramePanel, GetText(4413))),
      EDExpression(new TQuarvoEdit(FramePanel)), LBParams(NewCaption(FramePanel, GetTextColon(3050))),
      MEParams(new TQuarvoMemo(FramePanel)) {
    SetAlignClient(true);
    EDExpression->setObjectName(QStringLiteral("EDExpression"));
    MEParams->setObjectName(QStringLiteral("MEParams"));
    // A scroll bar that is always there keeps the text width of the memo constant when more lines
    // are added.
    MEParams->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBExpression);
    layout->addWidget(EDExpression);
    layout->addWidget(LBParams);
    layout->addWidget(MEParams, 1);
    const TQueryPageGuard guarded(FInSetup);
    connect(EDExpression, &QLineEdit::textChanged, this, guarded([this] { EDExpressionChange(); }));
    connect(MEParams, &QPlainTextEdit::textChanged, this, guarded([this] { MEParamsChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SVQ_ResultParams* TQFRM_SVQ_ResultParams::Result() const {
    return dynamic_cast<TQClass_SVQ_ResultParams*>(GetPropertyClassObject());
}

void TQFRM_SVQ_ResultParams::SetupEdits() {
    TQClass_SVQ_ResultParams* result = Result();
    if (!result) return;
    const TSetupScope scope(FInSetup);
    EDExpression->setText(result->ResultExpression());
    MEParams->setPlainText(result->ResultParams());
}

void TQFRM_SVQ_ResultParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    EDExpression->setText(QStringLiteral("$%MAECHT$ * 0.1234"));
    MEParams->setPlainText(QStringLiteral("Lf=1.23"));
}

void TQFRM_SVQ_ResultParams::EDExpressionChange() {
    if (TQClass_SVQ_ResultParams* result = Result()) {
        result->SetResultExpression(EDExpression->text().trimmed());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_ResultParams::MEParamsChange() {
    if (TQClass_SVQ_ResultParams* result = Result()) {
        // Stored as typed, unlike the expression, which loses the blanks at its ends. Line breaks
        // after the last parameter are therefore kept.
        result->SetResultParams(MEParams->toPlainText());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// ---- TQFRM_SVQ_Paket

TQFRM_SVQ_Paket::TQFRM_SVQ_Paket(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBName(new TQuarvoLabel(FramePanel)),
      EDName(new TQuarvoEdit(FramePanel)), LBLayers(NewCaption(FramePanel, GetText(4462))),
      EDLayers(new TQuarvoEdit(FramePanel)), LVLayers(new TQuarvoListView(FramePanel)) {
    SetAlignClient(true);
    SetAutoClassValid(true);
    EDName->setObjectName(QStringLiteral("EDName"));
    EDLayers->setObjectName(QStringLiteral("EDLayers"));
    LVLayers->setObjectName(QStringLiteral("LVLayers"));
    LBName->SetCaption(GetTextColon(1087));
    // This list is for looking up ids; no handler is connected to it, and the packet's layers are
    // set through the text in EDLayers.
    SetupIDListView(LVLayers, GetText(4089));
    auto* layout = new QVBoxLayout(FramePanel);
    auto* name = new QHBoxLayout;
    name->addWidget(LBName);
    name->addWidget(EDName, 1);
    layout->addLayout(name);
    layout->addWidget(LBLayers);
    layout->addWidget(EDLayers);
    layout->addWidget(LVLayers, 1);
    const TQueryPageGuard guarded(FInSetup);
    connect(EDName, &QLineEdit::textChanged, this, guarded([this] { EDNameChange(); }));
    connect(EDLayers, &QLineEdit::textChanged, this, guarded([this] { EDLayersChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SVQ_Paket* TQFRM_SVQ_Paket::Paket() const {
    return dynamic_cast<TQClass_SVQ_Paket*>(GetPropertyClassObject());
}

void TQFRM_SVQ_Paket::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
}

void TQFRM_SVQ_Paket::SetupEdits() {
    TQClass_SVQ_Paket* paket = Paket();
    if (!paket) return;
    const TSetupScope scope(FInSetup);
    EDName->setText(paket->PaketName());
    EDLayers->setText(paket->LayerList() ? IDsText(*paket->LayerList()) : QString());
    FillIDListView(LVLayers, QueryLayers(ParentQuery));
}

void TQFRM_SVQ_Paket::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    EDName->setText(GetText(4546) + QStringLiteral(" 1"));
    // Also an example of the comma separated form in which the field takes its ids.
    EDLayers->setText(QStringLiteral("2,3"));
}

void TQFRM_SVQ_Paket::EDNameChange() {
    if (TQClass_SVQ_Paket* paket = Paket()) {
        // The field isn't rewritten with the trimmed name, so typing isn't disturbed. The name
        // goes into the object before RefreshClassName, which would otherwise run while the old
        // name is still set.
        paket->SetPaketName(TrimmedName(EDName->text()));
        RefreshClassName();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_Paket::EDLayersChange() {
    TQClass_SVQ_Paket* paket = Paket();
    // An object without a layer list is left as it is, and no change is reported for it.
    if (!paket || !paket->LayerList()) return;
    SetIDsFromText(*paket->LayerList(), EDLayers->text());
    PropertyChange(LayerQueryPageChangeCode);
}

void TQFRM_SVQ_Paket::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    FitFirstColumn(LVLayers, width());
}

// ---- TQFRM_SVQ_PaketThickness

TQFRM_SVQ_PaketThickness::TQFRM_SVQ_PaketThickness(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBCaption(NewCaption(FramePanel, GetTextColon(4480))),
      FixOptions(FramePanel, {GetText(4481), GetText(4482)}), LBInterval(new TQuarvoLabel(FramePanel)),
      EDMin(NewSpinEdit(FramePanel, 2, 50000)), LBAnd(new TQuarvoLabel(FramePanel)),
      EDMax(NewSpinEdit(FramePanel, 2, 50000)), IncOptions(FramePanel, {GetText(4490), GetText(4491)}) {
    SetAutoClassValid(true);
    EDMin->setObjectName(QStringLiteral("EDMin"));
    EDMax->setObjectName(QStringLiteral("EDMax"));
    LBInterval->SetCaption(GetText(4483) + QStringLiteral("  >="));
    LBAnd->SetCaption(GetText(3013) + QStringLiteral("  <="));
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBCaption);
    AddOptions(layout, FixOptions);
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    row->addWidget(LBInterval);
    row->addWidget(EDMin);
    row->addWidget(LBAnd);
    row->addWidget(EDMax);
    row->addStretch(1);
    layout->addLayout(row);
    AddOptions(layout, IncOptions);
    layout->addStretch(1);
    const TQueryPageGuard guarded(FInSetup);
    for (TQuarvoRadioButton* button : FixOptions.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { FixClick(); }));
    for (TQuarvoRadioButton* button : IncOptions.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { IncClick(); }));
    connect(EDMin, &QLineEdit::textChanged, this, guarded([this] { EDMinChange(); }));
    connect(EDMax, &QLineEdit::textChanged, this, guarded([this] { EDMaxChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SVQ_PaketThickness* TQFRM_SVQ_PaketThickness::Thickness() const {
    return dynamic_cast<TQClass_SVQ_PaketThickness*>(GetPropertyClassObject());
}

void TQFRM_SVQ_PaketThickness::SetupEdits() {
    TQClass_SVQ_PaketThickness* thickness = Thickness();
    if (!thickness) return;
    const TSetupScope scope(FInSetup);
    FixOptions.Select(thickness->LegeMaechtFest() ? 1 : 0);
    EDMin->SetValue(thickness->MinMaecht());
    EDMax->SetValue(thickness->MaxMaecht());
    // The order is reversed against FixOptions: here button 0 stands for true and button 1 for
    // false. IncClick uses the same reversal, so the two have to be changed together with the
    // order of the captions.
    IncOptions.Select(thickness->MaechtIncZw() ? 0 : 1);
    EnableEdits();
}

void TQFRM_SVQ_PaketThickness::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    // Button 0 leaves the interval disabled, so the sample bounds 5 and 9999 appear greyed out.
    FixOptions.Select(0);
    EDMin->SetValue(5);
    EDMax->SetValue(9999);
    IncOptions.Select(0);
    EnableEdits();
}

// Button 1 opens the interval and the two options below it. The switch changes no bound, neither
// in the fields nor in the object.
void TQFRM_SVQ_PaketThickness::EnableEdits() {
    const bool fixed = FixOptions.Selected() == 1;
    for (QWidget* w : {static_cast<QWidget*>(LBInterval), static_cast<QWidget*>(EDMin), static_cast<QWidget*>(LBAnd),
                       static_cast<QWidget*>(EDMax)})
        w->setEnabled(fixed);
    IncOptions.SetEnabled(fixed);
}

void TQFRM_SVQ_PaketThickness::FixClick() {
    if (TQClass_SVQ_PaketThickness* thickness = Thickness()) {
        thickness->SetLegeMaechtFest(FixOptions.Selected() == 1);
        EnableEdits();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_PaketThickness::IncClick() {
    if (TQClass_SVQ_PaketThickness* thickness = Thickness()) {
        thickness->SetMaechtIncZw(IncOptions.Selected() == 0);
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_PaketThickness::EDMinChange() {
    if (TQClass_SVQ_PaketThickness* thickness = Thickness()) {
        thickness->SetMinMaecht(EDMin->Value());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_PaketThickness::EDMaxChange() {
    if (TQClass_SVQ_PaketThickness* thickness = Thickness()) {
        thickness->SetMaxMaecht(EDMax->Value());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// ---- TQFRM_SVQ_PaketGeneral

namespace {

// Two packets of one id combined over an enclosed packet of another id.
class TSVQGeneralPicture : public QWidget {
public:
    // The width follows from the drawing: the right column ends at 152 + 60 = 212, which leaves
    // the same 8 pixels that the left one starts with.
    explicit TSVQGeneralPicture(QWidget* AParent) : QWidget(AParent) { setFixedSize(220, 96); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor a(200, 170, 90);
        const QColor b(120, 160, 200);
        // Stacks the parts downwards from y = 4. A part is 28 high and the next begins 29 lower,
        // so three of them start at 4, 33 and 62. drawRect with its one pixel pen reaches one
        // pixel past the rectangle, and the extra step makes the outlines touch without
        // overlapping.
        const auto column = [&](int AX, const std::vector<std::pair<QColor, QString>>& AParts) {
            int y = 4;
            for (const auto& [colour, label] : AParts) {
                const QRect part(AX, y, 60, 28);
                // Filled first, since the fill would otherwise cover the outline and the label.
                painter.fillRect(part, colour);
                painter.drawRect(part);
                painter.drawText(part, Qt::AlignCenter, label);
                y += 29;
            }
        };
        column(8, {{a, QStringLiteral("1")}, {b, QStringLiteral("2")}, {a, QStringLiteral("1")}});
        painter.drawText(QRect(72, 0, 76, 96), Qt::AlignCenter, QStringLiteral("=>"));
        column(152, {{a, QStringLiteral("1")}});
        // Extends the single block on the right to about the height of the left column: the fill
        // begins at 33 and is 58 high, and the frame drawn after it begins at 4 and is 87 high, so
        // both end together at 91.
        painter.fillRect(QRect(152, 33, 60, 58), a);
        painter.drawRect(QRect(152, 4, 60, 87));
    }
};

} // namespace

TQFRM_SVQ_PaketGeneral::TQFRM_SVQ_PaketGeneral(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)),
      LBCaption(NewCaption(FramePanel, GetTextColon(4476) + QLatin1Char(' ') + GetTextColon(4477))),
      Picture(new TSVQGeneralPicture(FramePanel)), LBConditions(NewCaption(FramePanel, GetTextColon(4478))),
      CBEinzel(new TQuarvoCheckBox(FramePanel)), EDEinzel(NewSpinEdit(FramePanel, 2, 10000)),
      CBSumme(new TQuarvoCheckBox(FramePanel)), EDSumme(NewSpinEdit(FramePanel, 2, 10000)),
      CBAnzahl(new TQuarvoCheckBox(FramePanel)), EDAnzahl(NewSpinEdit(FramePanel, 0, 500)) {
    SetAlignClient(true);
    SetAutoClassValid(true);
    const std::pair<QWidget*, const char*> names[] = {{CBEinzel, "CBEinzel"}, {EDEinzel, "EDEinzel"},
                                                      {CBSumme, "CBSumme"},   {EDSumme, "EDSumme"},
                                                      {CBAnzahl, "CBAnzahl"}, {EDAnzahl, "EDAnzahl"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
    // Three digits are enough for the maximum of 500, so a fourth can't be typed.
    EDAnzahl->setMaxLength(3);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBCaption);
    layout->addWidget(Picture);
    layout->addWidget(LBConditions);
    auto* grid = new QGridLayout;
    // Describes one grid row per condition: check box, value, unit and text. Another condition
    // needs an entry here, its own connection below and its part in SetupEdits, EnableEdits and
    // CheckBoxClick.
    const struct {
        TQuarvoCheckBox* Box;
        TQuarvoSpinEdit* Edit;
        QString Unit;
        int Text;
    } rows[] = {{CBEinzel, EDEinzel, QStringLiteral("m"), 4479},
                {CBSumme, EDSumme, QStringLiteral("m"), 4470},
                {CBAnzahl, EDAnzahl, QString(), 4467}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(row.Box, r, 0);
        grid->addWidget(row.Edit, r, 1);
        grid->addWidget(new TQuarvoLabel(FramePanel), r, 2);
        // The unit label has no member of its own, so it is fetched back from the cell it was just
        // put into. The cast relies on the line above having placed a TQuarvoLabel there.
        static_cast<TQuarvoLabel*>(grid->itemAtPosition(r, 2)->widget())->SetCaption(row.Unit);
        grid->addWidget(NewCaption(FramePanel, GetText(row.Text)), r, 3);
        ++r;
    }
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    const TQueryPageGuard guarded(FInSetup);
    // setChecked doesn't send clicked, so loading the boxes in SetupEdits doesn't reach the
    // handler.
    for (TQuarvoCheckBox* box : {CBEinzel, CBSumme, CBAnzahl})
        connect(box, &QCheckBox::clicked, this, guarded([this] { CheckBoxClick(); }));
    connect(EDEinzel, &QLineEdit::textChanged, this, guarded([this] { EDEinzelChange(); }));
    connect(EDSumme, &QLineEdit::textChanged, this, guarded([this] { EDSummeChange(); }));
    connect(EDAnzahl, &QLineEdit::textChanged, this, guarded([this] { EDAnzahlChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SVQ_PaketGeneral* TQFRM_SVQ_PaketGeneral::General() const {
    return dynamic_cast<TQClass_SVQ_PaketGeneral*>(GetPropertyClassObject());
}

void TQFRM_SVQ_PaketGeneral::SetupEdits() {
    TQClass_SVQ_PaketGeneral* general = General();
    if (!general) return;
    const TSetupScope scope(FInSetup);
    CBEinzel->setChecked(general->UseMaechtEinzel());
    EDEinzel->SetValue(general->MaechtEinzel());
    CBSumme->setChecked(general->UseMaechtSumme());
    EDSumme->SetValue(general->MaechtSumme());
    CBAnzahl->setChecked(general->UseAnzahlEinzel());
    EDAnzahl->SetIntValue(general->AnzahlEinzel());
    EnableEdits();
}

// Each box governs just the field beside it, so the three conditions can be combined freely. A
// value stays in its field when the box is cleared.
void TQFRM_SVQ_PaketGeneral::EnableEdits() {
    EDEinzel->setEnabled(CBEinzel->isChecked());
    EDSumme->setEnabled(CBSumme->isChecked());
    EDAnzahl->setEnabled(CBAnzahl->isChecked());
}

// One handler serves the three boxes and stores all three flags at each click. The two boxes that
// weren't clicked write again what they show, which is what SetupEdits loaded or an earlier click
// stored.
void TQFRM_SVQ_PaketGeneral::CheckBoxClick() {
    if (TQClass_SVQ_PaketGeneral* general = General()) {
        general->SetUseMaechtEinzel(CBEinzel->isChecked());
        general->SetUseMaechtSumme(CBSumme->isChecked());
        general->SetUseAnzahlEinzel(CBAnzahl->isChecked());
        EnableEdits();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_PaketGeneral::EDEinzelChange() {
    if (TQClass_SVQ_PaketGeneral* general = General()) {
        general->SetMaechtEinzel(EDEinzel->Value());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_PaketGeneral::EDSummeChange() {
    if (TQClass_SVQ_PaketGeneral* general = General()) {
        general->SetMaechtSumme(EDSumme->Value());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_PaketGeneral::EDAnzahlChange() {
    if (TQClass_SVQ_PaketGeneral* general = General()) {
        // The field delivers a floating point value. Rounding turns 2.9999 into 3 where a plain
        // cast would give 2. The field's limit of 500 lies well inside qint16, which ends at
        // 32767.
        general->SetAnzahlEinzel(qint16(std::lround(EDAnzahl->CheckedValue())));
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// ---- TQFRM_SVQ_Stockwerk

TQFRM_SVQ_Stockwerk::TQFRM_SVQ_Stockwerk(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBCaption(NewCaption(FramePanel, QString())),
      EDList(new TQuarvoEdit(FramePanel)) {
    SetAlignClient(true);
    SetAutoClassValid(true);
    LBCaption->setObjectName(QStringLiteral("LBCaption"));
    EDList->setObjectName(QStringLiteral("EDList"));
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBCaption);
    layout->addWidget(EDList);
    layout->addStretch(1);
    const TQueryPageGuard guarded(FInSetup);
    connect(EDList, &QLineEdit::textChanged, this, guarded([this] { EDListChange(); }));
    // Gives the caption its plain wording before the page is measured; SetPropertyClassObject
    // chooses again once there is an object.
    SetWording(false);
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SVQ_Stockwerk* TQFRM_SVQ_Stockwerk::Stockwerk() const {
    return dynamic_cast<TQClass_SVQ_Stockwerk*>(GetPropertyClassObject());
}

void TQFRM_SVQ_Stockwerk::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SetWording(InsidePacketSequence(AProperty));
}

void TQFRM_SVQ_Stockwerk::SetWording(bool ASequence) {
    const bool sequence = ASequence;
    const QString breaks = QStringLiteral("\n\n");
    // Both wordings consist of three texts with an empty line between them, the first one ending
    // in a colon.
    LBCaption->SetCaption(sequence ? GetTextColon(4553) + breaks + GetText(4554) + breaks + GetText(4555)
                                   : GetTextColon(4485) + breaks + GetText(4519) + breaks + GetText(4486));
}

void TQFRM_SVQ_Stockwerk::SetupEdits() {
    TQClass_SVQ_Stockwerk* stockwerk = Stockwerk();
    if (!stockwerk) return;
    const TSetupScope scope(FInSetup);
    EDList->setText(stockwerk->StockwerkList() ? IDsText(*stockwerk->StockwerkList()) : QString());
}

void TQFRM_SVQ_Stockwerk::EDListChange() {
    TQClass_SVQ_Stockwerk* stockwerk = Stockwerk();
    // Without a Stockwerk list the typed text has no target, so nothing is written or reported;
    // SetupEdits shows an empty field in that case.
    if (!stockwerk || !stockwerk->StockwerkList()) return;
    SetIDsFromText(*stockwerk->StockwerkList(), EDList->text());
    PropertyChange(LayerQueryPageChangeCode);
}

} // namespace quarvo
