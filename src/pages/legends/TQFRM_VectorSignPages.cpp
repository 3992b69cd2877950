/*
 * Edits the sign of a legend: one page for a sign taken from a library with its colours, and one
 * for a range item that embeds the first page for the item's sign. Data goes both ways: SetupEdits
 * copies the edited object into the controls, and the control handlers write each change back to
 * the object. FInSetup keeps the two directions apart; it is raised while code fills the controls,
 * so that filling them is not taken for user input. The edited object is looked up anew through
 * FPropQuarvo by each handler, and without a fitting object the handlers return without effect.
 */
#include "pages/legends/TQFRM_VectorSignPages.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "graphics/TQuarvoDC.h"
#include "pages/legends/LegendPageSupport.h"
#include "platform/ScopedValue.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace legendpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_SimpleVectorSign)
QUARVO_FRAME_CLASS_IMPL(TQFRM_RangeLegendItem)

namespace {

// The class numbers of a single layer query of a log and of a layer query.
constexpr quint16 LogLayerSingleQueryClass = 189;
constexpr quint16 LayerQueryClass = 857;
// Background colour of the sample shown in help mode; it goes into the colour box and is not
// written to a sign.
constexpr TColor HelpBackColor = 8701183;

} // namespace

// ---- vector sign ----

TQFRM_SimpleVectorSign::TQFRM_SimpleVectorSign(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNHauptart(Named<TQuarvoPanel>(this, "PNHauptart")),
      LBTab(Named<TQuarvoLabel>(PNHauptart, "LBTab")), CBSignTabs(Named<TQuarvoCBDropDownList>(PNHauptart, "CBSignTabs")),
      TheSignBox(Named<TSignBox>(this, "TheSignBox")), LBColors(Named<TQuarvoLabel>(this, "LBColors")),
      RBDefault(Named<TQuarvoRadioButton>(this, "RBDefault")), RBUser(Named<TQuarvoRadioButton>(this, "RBUser")),
      LBBack(Named<TQuarvoLabel>(this, "LBBack")), BackColBox(Named<TQuarvoGDIComboBox>(this, "BackColBox")),
      LBC(Named<TQuarvoLabel>(this, "LBC")), SignColBox(Named<TQuarvoGDIComboBox>(this, "SignColBox")),
      LBV(Named<TQuarvoLabel>(this, "LBV")),
      MonBox(new TPaintBox(this, "MonBox", [this](QPainter& P, const QRect& R) { MonBoxPaint(P, R); })) {
    LBTab->setText(GetTextColon(1173));
    // Without a sign registry the list stays empty and the page still opens.
    if (const TSGN_SgnReg* registry = SignRegistry()) CBSignTabs->addItems(registry->SignLibList().ToQStringList());
    auto* library = new QHBoxLayout(PNHauptart);
    library->setContentsMargins(0, 0, 0, 0);
    library->addWidget(LBTab);
    library->addWidget(CBSignTabs, 1);
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetShowNames(true);
    // the picker lays its grid out in the height it is given
    TheSignBox->setMinimumHeight(120);
    TheSignBox->SetSgnStyle(TSignStyle::sbsVector);
    LBColors->setText(GetTextColon(1233));
    RBDefault->setText(GetText(3088));
    RBUser->setText(GetText(1219));
    LBBack->setText(GetTextColon(3089));
    BackColBox->SetGDIStyle(TSignStyle::sbsUniqueColor);
    LBC->setText(GetTextColon(3090));
    SignColBox->SetGDIStyle(TSignStyle::sbsColor);
    LBV->setText(GetTextColon(1203));
    MonBox->setFixedSize(111, 87);
    auto* grid = new QGridLayout;
    grid->addWidget(LBColors, 0, 0);
    grid->addWidget(RBDefault, 0, 1);
    grid->addWidget(RBUser, 1, 1);
    grid->addWidget(LBBack, 2, 0);
    grid->addWidget(BackColBox, 2, 1);
    grid->addWidget(LBC, 3, 0);
    grid->addWidget(SignColBox, 3, 1);
    grid->addWidget(LBV, 4, 0, Qt::AlignTop);
    grid->addWidget(MonBox, 4, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(PNHauptart);
    column->addWidget(TheSignBox);
    column->addLayout(grid);
    column->addStretch(1);
    // Called once the layouts are complete, since the height depends on what they contain.
    FitHeight(this);

    // The handlers are connected after the controls have got their first contents, so filling the
    // library list above cannot reach SignTabsChange.
    OnIndex(this, CBSignTabs, FInSetup, [this] { SignTabsChange(); });
    connect(TheSignBox, &TSignBox::SgnChange, this, [this] {
        if (!FInSetup) GuardedCall([this] { SignPicked(); });
    });
    // The flag has to be cleared before ApplyStandardColors, which replaces the colours just when
    // UserDefined is false. The user's own colours are overwritten in the sign at this point;
    // switching back to RBUser does not bring them back.
    OnClick(this, RBDefault, FInSetup, [this] {
        if (!GraphicSign()) return;
        GraphicSign()->Colors()->SetUserDefined(false);
        ApplyStandardColors();
    });
    // The colours in the sign stay as they are, so after standard colours the user starts from the
    // library's fill colour and sign colour 0.
    OnClick(this, RBUser, FInSetup, [this] {
        if (!GraphicSign()) return;
        GraphicSign()->Colors()->SetUserDefined(true);
        RefreshEnabled();
        MonBox->update();
    });
    // Both boxes share one handler. The box is captured by value because the loop variable is gone
    // when the signal arrives, and comparing it with BackColBox decides which colour is written.
    for (TQuarvoGDIComboBox* box : {BackColBox, SignColBox})
        connect(box, &TQuarvoGDIComboBox::Change, this, [this, box] {
            // Tested again here because this is a plain connect, without the FInSetup argument
            // that OnClick and OnIndex take.
            if (FInSetup || !GraphicSign()) return;
            GuardedCall([this, box] {
                TQClass_SignColors* colors = GraphicSign()->Colors();
                if (box == BackColBox) colors->SetBackColor(quint32(box->GDIColor()));
                else colors->SetSignColor(quint32(box->GDIColor()));
                PropertyChange(ChangeCode());
                MonBox->update();
            });
        });
}

// Gives the sign only when it has both its definitions and its colours, so callers need one null
// test and may then use SignDefs() and Colors() directly. An object of another class gives null as
// well.
TQClass_GraphicSign* TQFRM_SimpleVectorSign::GraphicSign() const {
    auto* sign = dynamic_cast<TQClass_GraphicSign*>(FPropQuarvo);
    return sign && sign->SignDefs() && sign->Colors() ? sign : nullptr;
}

// The whole parent chain decides, through HasAsParent, and not the class of the sign itself. With
// no sign the result is 201.
quint16 TQFRM_SimpleVectorSign::ChangeCode() const {
    return GraphicSign() && GraphicSign()->HasAsParent(LogLayerSingleQueryClass) ? 203 : 201;
}

// Copies the sign into the controls and changes nothing in the sign. Without a sign the controls
// keep what they showed before.
void TQFRM_SimpleVectorSign::SetupEdits() {
    const TQClass_GraphicSign* sign = GraphicSign();
    if (!sign) return;
    InSetup(FInSetup, [&] {
        // The library comes first: the picker's table must be set before its index, because the
        // index counts within that table.
        const QString table = sign->SignDefs()->SignTab();
        SelectLibrary(CBSignTabs, table);
        TheSignBox->SetSgnStyle(TSignStyle::sbsVector);
        TheSignBox->SetSignTable(table);
        // The sign stores a sign number while the picker works with a position in the library, so
        // the number is translated here. SignPicked does the reverse with GetSignNumberByIndex.
        TheSignBox->SetSgnIndex(GetSignIndexByNumber(table, sign->MainSignIndex()));
        (sign->Colors()->UserDefined() ? RBUser : RBDefault)->setChecked(true);
        SignColBox->SetColTab(QString());
        BackColBox->SetGDIStyle(TSignStyle::sbsUniqueColor);
        BackColBox->SetColTab(table);
        BackColBox->SetGDIColor(TColor(sign->Colors()->BackColor()));
        SignColBox->SetGDIColor(TColor(sign->Colors()->SignColor()));
        RefreshEnabled();
    });
    // MonBoxPaint draws nothing while FInSetup is set, so the repaint is requested after the setup
    // block.
    MonBox->update();
}

// Fills the controls with a sample: the default library, user colours, HelpBackColor as background
// and 0 as sign colour. The block runs under FInSetup, so the sample does not get into a sign that
// the page may hold. Switching the mode off does no more here than the base class call; SetupEdits
// is what shows the sign's real values again.
void TQFRM_SimpleVectorSign::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        SelectLibrary(CBSignTabs, DefaultSignLibDescriptor);
        TheSignBox->SetSgnStyle(TSignStyle::sbsVector);
        TheSignBox->SetSignTable(DefaultSignLibDescriptor);
        RBUser->setChecked(true);
        BackColBox->SetGDIColor(HelpBackColor);
        SignColBox->SetGDIColor(0);
    });
}

// A sign below a layer query may not change its library, so the list is locked there; without a
// sign it stays open. The colour controls need a sign with user-defined colours and are disabled
// in all other cases.
void TQFRM_SimpleVectorSign::RefreshEnabled() {
    const TQClass_GraphicSign* sign = GraphicSign();
    CBSignTabs->setEnabled(!sign || !sign->HasAsParent(LayerQueryClass));
    const bool user = sign && sign->Colors()->UserDefined();
    for (QWidget* control : std::initializer_list<QWidget*>{LBBack, BackColBox, LBC, SignColBox})
        control->setEnabled(user);
}

// Common last step after a new library, a new sign or the return to standard colours. The sign's
// table and main sign number must already be stored, since the background colour is looked up from
// them: number to position in the library, then position to colour.
void TQFRM_SimpleVectorSign::ApplyStandardColors() {
    TQClass_GraphicSign* sign = GraphicSign();
    if (!sign) return;
    if (!sign->Colors()->UserDefined()) {
        const QString table = sign->SignDefs()->SignTab();
        const TColor back = GetColorByIndex(table, GetSignIndexByNumber(table, sign->MainSignIndex()));
        sign->Colors()->SetBackColor(quint32(back));
        sign->Colors()->SetSignColor(0);
        // The boxes are set under the guard; otherwise their Change signal could run the colour
        // handler, which would write the same colours again and post a second change.
        const ScopedValue<bool> guard(FInSetup, true);
        BackColBox->SetGDIColor(back);
        SignColBox->SetGDIColor(0);
    }
    // Stands outside the condition because the callers have altered the sign beforehand: with user
    // colours the colours stay, but the new library or sign must still be announced and drawn.
    PropertyChange(ChangeCode());
    MonBox->update();
}

// Moves the sign to the library chosen in the list. The steps depend on each other: load the
// library, store its name, reset the sign number, refill the picker, and then derive the colours
// from the new table.
void TQFRM_SimpleVectorSign::SignTabsChange() {
    TQClass_GraphicSign* sign = GraphicSign();
    if (!sign) return;
    TQClass_MergedSign* defs = sign->SignDefs();
    try {
        LoadChosenLibrary(CBSignTabs, defs->SignTab(), FInSetup, [defs](const QString& ATable) {
            // Loading comes before storing the name. If it throws, SetSignTab is not reached and
            // the sign still refers to its former library.
            LoadSignLib(ATable, false);
            defs->SetSignTab(ATable);
        });
    } catch (...) {
        // The enabled states are brought in line with the sign even on failure, and the exception
        // then goes on to the caller.
        RefreshEnabled();
        throw;
    }
    // The old number belongs to the former library and may mean another sign or none in the new
    // one, so the choice starts again at 0.
    defs->MainSign(1)->SetIndex(0);
    {
        // Covers both controls that depend on the library. The block ends before
        // ApplyStandardColors, which sets its own guard for the colour boxes.
        const ScopedValue<bool> guard(FInSetup, true);
        TheSignBox->SetSignTable(defs->SignTab());
        BackColBox->SetColTab(defs->SignTab());
    }
    ApplyStandardColors();
    RefreshEnabled();
}

// Stores the library's number of the picked sign, not its position in the picker, since SetupEdits
// reads the stored value as a number. ApplyStandardColors then fetches the fill colour of this
// sign, or leaves the user's colours, and posts the change.
void TQFRM_SimpleVectorSign::SignPicked() {
    TQClass_GraphicSign* sign = GraphicSign();
    if (!sign) return;
    const QString table = sign->SignDefs()->SignTab();
    sign->SignDefs()->MainSign(1)->SetIndex(quint16(GetSignNumberByIndex(table, TheSignBox->SgnIndex())));
    ApplyStandardColors();
}

void TQFRM_SimpleVectorSign::MonBoxPaint(QPainter& APainter, const QRect& ARect) const {
    const TQClass_GraphicSign* sign = GraphicSign();
    const TSGN_SgnReg* registry = SignRegistry();
    // During setup the controls and the sign may not agree yet, so nothing is drawn; SetupEdits
    // asks for a repaint when it is done.
    if (FInSetup || !sign || !registry) return;
    TQuarvoDC dc(&APainter);
    registry->DrawVectorSignPreview(*sign, dc, FromQRect(ARect), 200);
}

// ---- range legend item ----

TQFRM_RangeLegendItem::TQFRM_RangeLegendItem(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNMin(Named<TQuarvoPanel>(this, "PNMin")), LB1(Named<TQuarvoLabel>(PNMin, "LB1")),
      RBMinNe(Named<TQuarvoRadioButton>(PNMin, "RBMinNe")), RBMinE(Named<TQuarvoRadioButton>(PNMin, "RBMinE")),
      RBMinNo(Named<TQuarvoRadioButton>(PNMin, "RBMinNo")), EDMinValue(Named<TQuarvoSpinEdit>(PNMin, "EDMinValue")),
      LBAnd(Named<TQuarvoLabel>(PNMin, "LBAnd")), PNMax(Named<TQuarvoPanel>(this, "PNMax")),
      RBMaxNe(Named<TQuarvoRadioButton>(PNMax, "RBMaxNe")), RBMaxE(Named<TQuarvoRadioButton>(PNMax, "RBMaxE")),
      RBMaxNo(Named<TQuarvoRadioButton>(PNMax, "RBMaxNo")), EDMaxValue(Named<TQuarvoSpinEdit>(PNMax, "EDMaxValue")),
      SubFrameSign(nullptr) {
    SetAutoClassValid(true);
    LB1->setText(GetTextColon(2266));
    LBAnd->setText(GetText(2402));
    // The bar stands for an open side: with it the bound does not apply and its value edit is
    // disabled.
    for (auto [button, caption] : {std::pair{RBMinNe, ">"}, std::pair{RBMinE, ">="}, std::pair{RBMinNo, "|"},
                                   std::pair{RBMaxNe, "<"}, std::pair{RBMaxE, "<="}, std::pair{RBMaxNo, "|"}})
        button->setText(QLatin1String(caption));
    for (TQuarvoSpinEdit* edit : {EDMinValue, EDMaxValue}) {
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetFloatDecimals(2);
        edit->SetIncrement(1);
        edit->setFixedWidth(100);
    }
    // Lays out one bound: an optional label above, the controls in a line pushed to the left, and
    // an optional label below. A null label is left out.
    const auto row = [](TQuarvoPanel* APanel, QLabel* AFirst, std::initializer_list<QWidget*> AControls,
                        QLabel* ALast) {
        auto* column = new QVBoxLayout(APanel);
        column->setContentsMargins(6, 2, 6, 2);
        if (AFirst) column->addWidget(AFirst);
        auto* line = new QHBoxLayout;
        for (QWidget* control : AControls) line->addWidget(control);
        line->addStretch(1);
        column->addLayout(line);
        if (ALast) column->addWidget(ALast);
    };
    // Each bound has its three buttons in a panel of its own. Qt makes radio buttons exclusive
    // among those with the same parent, so choosing a lower condition leaves the upper one alone.
    row(PNMin, LB1, {RBMinNe, RBMinE, RBMinNo, EDMinValue}, LBAnd);
    row(PNMax, nullptr, {RBMaxNe, RBMaxE, RBMaxNo, EDMaxValue}, nullptr);
    // Must be created before the page layout below takes it in; SetPropertyClassObject and
    // SetupEdits use it without a null test.
    SubFrameSign = CreateSubFrame(TQFRM_SimpleVectorSign::Class(), this, QStringLiteral("SubFrameSign"), 0, 0);
    // the sign page 2 pixels below the upper bound
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(PNMin);
    column->addWidget(PNMax);
    column->addSpacing(2);
    column->addWidget(SubFrameSign);
    column->addStretch(1);
    // Raises the spin edits before FitHeight measures the page, so that their final heights are
    // counted.
    for (auto* spin : findChildren<TQuarvoSpinEdit*>()) KeepSpinHeight(spin);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBMinNe, RBMinE, RBMinNo})
        OnClick(this, button, FInSetup, [this] { StartCondClick(); });
    for (TQuarvoRadioButton* button : {RBMaxNe, RBMaxE, RBMaxNo})
        OnClick(this, button, FInSetup, [this] { StopCondClick(); });
    OnText(this, EDMinValue, FInSetup, [this] {
        if (!Item()) return;
        Item()->SetMinValue(EDMinValue->Value());
        RefreshClassName();
    });
    OnText(this, EDMaxValue, FInSetup, [this] {
        if (!Item()) return;
        Item()->SetMaxValue(EDMaxValue->Value());
        RefreshClassName();
    });
}

TQClass_RangeLegendItem* TQFRM_RangeLegendItem::Item() const {
    return dynamic_cast<TQClass_RangeLegendItem*>(FPropQuarvo);
}

// Without a range item the sub-page gets null. Its GraphicSign() is then null too, which turns its
// handlers into no-ops instead of leaving them on the previous item's sign.
void TQFRM_RangeLegendItem::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameSign->SetPropertyClassObject(Item() ? Item()->Sign() : nullptr, AParentFrameHandler);
}

void TQFRM_RangeLegendItem::SetupEdits() {
    const TQClass_RangeLegendItem* item = Item();
    if (!item) return;
    InSetup(FInSetup, [&] {
        using enum TRangeLegendItemComp;
        // A state that is neither strict nor inclusive selects the bar. For example, a lower bound
        // in state trltc_Equal with the value 10 shows ">=" and 10.
        const auto check = [](TRangeLegendItemComp AState, QAbstractButton* AStrict, QAbstractButton* AEqual,
                              QAbstractButton* ANone) {
            (AState == trltc_notEqual ? AStrict : AState == trltc_Equal ? AEqual : ANone)->setChecked(true);
        };
        check(item->MinState(), RBMinNe, RBMinE, RBMinNo);
        check(item->MaxState(), RBMaxNe, RBMaxE, RBMaxNo);
        EDMinValue->SetValue(item->MinValue());
        EDMaxValue->SetValue(item->MaxValue());
        RefreshEnabled();
    });
    // The sub-page fills its own controls from the sign it got in SetPropertyClassObject, so that
    // call has to come first.
    SubFrameSign->SetupEdits();
}

// Shows the sample range "> 10" and "<= 50" in the controls, under FInSetup so that the item is
// not changed.
void TQFRM_RangeLegendItem::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    // the sign page keeps its own values
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        RBMinNe->setChecked(true);
        EDMinValue->SetValue(10);
        RBMaxE->setChecked(true);
        EDMaxValue->SetValue(50);
    });
}

// Follows the buttons and not the item, so they must be set before the call. A disabled edit keeps
// its number, which is there again when the bound is switched back on.
void TQFRM_RangeLegendItem::RefreshEnabled() {
    EDMinValue->setEnabled(!RBMinNo->isChecked());
    EDMaxValue->setEnabled(!RBMaxNo->isChecked());
}

// Reads the state from the buttons in the order strict, inclusive, open, so one handler serves all
// three. A click on ">=" stores trltc_Equal and enables the value edit; a click on the bar stores
// trltc_no and disables it.
void TQFRM_RangeLegendItem::StartCondClick() {
    if (!Item()) return;
    using enum TRangeLegendItemComp;
    Item()->SetMinState(RBMinNe->isChecked() ? trltc_notEqual : RBMinE->isChecked() ? trltc_Equal : trltc_no);
    RefreshEnabled();
    RefreshClassName();
}

// The upper bound's counterpart of StartCondClick; the two bounds are stored separately and are
// not compared with each other.
void TQFRM_RangeLegendItem::StopCondClick() {
    if (!Item()) return;
    using enum TRangeLegendItemComp;
    Item()->SetMaxState(RBMaxNe->isChecked() ? trltc_notEqual : RBMaxE->isChecked() ? trltc_Equal : trltc_no);
    RefreshEnabled();
    RefreshClassName();
}

// The sign page is registered in its own right as well, besides its use as sub-page of the range
// item.
void RegisterVectorSignPages() {
    RegisterPropertyFrameClass(TQFRM_SimpleVectorSign::Class());
    RegisterPropertyFrameClass(TQFRM_RangeLegendItem::Class());
}

} // namespace quarvo
