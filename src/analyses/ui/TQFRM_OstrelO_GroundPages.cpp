/*
 * Connects the ground mass, the ground unit and the coordinates node to their edit pages. The
 * ground mass page only hands object access to its base page, which runs the whole flow there,
 * while the other two pages fill and check their controls themselves. An object is bound through
 * SetPropertyClassObject first; SetupEdits then copies its values into the controls, and the
 * change handlers write user input back. FInSetup is set while controls are filled, so that the
 * signals this raises are not taken for input. The unit page replaces its parameter sub-page
 * whenever the behaviour changes, and the coordinates page builds its mask editor anew on each
 * SetupEdits.
 */
#include "analyses/ui/TQFRM_OstrelO_GroundPages.h"

#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/KernelPageSupport.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QScopeGuard>

namespace quarvo {

using namespace dictionaryframes;
using namespace kernelpages;

namespace {

// Pixels. Row n has its label at y = 8 + n * 27 and its edit at 5 + n * 27, so the 22 high edits
// leave 5 pixels between rows.
constexpr int LabelLeft = 6;
constexpr int RowHeight = 27;
constexpr int EditWidth = 220;

// A depth with one decimal and the locale's separator.
QString DepthText(double ADepth) {
    return FormatFloat(QStringLiteral("0.0"), ADepth);
}

// The keyboard runs through the edit panel row by row: the top depth, the bottom's input, then the later rows.
// The bottom's sub-page builds its input when it fills its edits, after the later rows' controls were made, so
// those controls are moved behind the sub-page's last one in the focus chain.
void OrderTabsAfterSubFrame(QWidget* AFirst, QWidget* ASubFrame, std::initializer_list<QWidget*> ALater) {
    // The focus chain is a ring, so the walk ends when it is back at AFirst. Last is overwritten
    // on each hit and ends as the sub-page's final focusable control in chain order.
    QWidget* Last = nullptr;
    for (QWidget* W = AFirst->nextInFocusChain(); W && W != AFirst; W = W->nextInFocusChain())
        if (ASubFrame->isAncestorOf(W) && W->focusPolicy() != Qt::NoFocus) Last = W;
    // A sub-page without a focusable control gives no anchor, and the order of creation stays.
    if (!Last) return;
    // Each moved control becomes the anchor of the next, which keeps the order of the list: with
    // Last = X and the list {A, B} the chain becomes X, A, B.
    for (QWidget* Control : ALater) {
        QWidget::setTabOrder(Last, Control);
        Last = Control;
    }
}

} // namespace

// ---- ground mass

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_GroundMass)

TQFRM_OstrelO_GroundMass::TQFRM_OstrelO_GroundMass(QWidget* AOwner)
    : TQFRM_OstrelO_NamedObject(AOwner, "LBName", "EDName", 1) {}

// Null while nothing is bound or the bound object is of another class. IsGenerator and Values
// allow for that; the other accessors use the result directly and may only be called while a
// ground mass is bound.
TQClass_OstrelO_GroundMass* TQFRM_OstrelO_GroundMass::GroundMass() const {
    return dynamic_cast<TQClass_OstrelO_GroundMass*>(FPropQuarvo);
}
bool TQFRM_OstrelO_GroundMass::IsGenerator() const {
    return GroundMass() && GroundMass()->IsGenerator();
}
QString TQFRM_OstrelO_GroundMass::ObjectName() const {
    return GroundMass()->Name();
}
void TQFRM_OstrelO_GroundMass::SetObjectName(const QString& AName) {
    GroundMass()->SetName(AName);
}
QString TQFRM_OstrelO_GroundMass::ObjectTreeName() const {
    return GroundMass()->TreeName();
}
QString TQFRM_OstrelO_GroundMass::UnitSystemGUID() const {
    return GroundMass()->UnitSystemGUID();
}
// The GUID is stored before SetupUnitSystem runs, so the set-up already finds the new choice in
// the object.
void TQFRM_OstrelO_GroundMass::SetUnitSystem(const QString& AGUID) {
    GroundMass()->SetUnitSystemGUID(AGUID);
    GroundMass()->SetupUnitSystem();
}
int TQFRM_OstrelO_GroundMass::VariationCount() const {
    return GroundMass()->VariationCount();
}
void TQFRM_OstrelO_GroundMass::RefreshSiteObject() {
    GroundMass()->RefreshFieldContentOnSVObject();
}
// Null tells the base page to leave its values sub-page unbound.
TQClass_InputPropertiesValues* TQFRM_OstrelO_GroundMass::Values() const {
    return GroundMass() ? GroundMass()->GroundModelPropertiesValues() : nullptr;
}

// ---- ground unit

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_GroundUnit)

TQFRM_OstrelO_GroundUnit::TQFRM_OstrelO_GroundUnit(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNEdit(NamedPanel(this, "PNEdit")),
      LB_Depth_top(NamedWidget<TQuarvoLabel>(PNEdit, "LB_Depth_top")),
      Edit_DepthTop(NamedWidget<TQuarvoEdit>(PNEdit, "Edit_DepthTop")),
      LB_Depth_Bottom(NamedWidget<TQuarvoLabel>(PNEdit, "LB_Depth_Bottom")),
      LB_GroundType(NamedWidget<TQuarvoLabel>(PNEdit, "LB_GroundType")),
      CB_GroundTypeName(NamedWidget<TQuarvoCBDropDown>(PNEdit, "CB_GroundTypeName")),
      LB_Behaviour(NamedWidget<TQuarvoLabel>(PNEdit, "LB_Behaviour")),
      CB_GroundBehaviour(NamedWidget<TQuarvoCBDropDownList>(PNEdit, "CB_GroundBehaviour")),
      PNReadOnly(NamedPanel(this, "PNReadOnly")),
      LB_Depth_top2(NamedWidget<TQuarvoLabel>(PNReadOnly, "LB_Depth_top2")),
      Edit_DepthTop2(NamedWidget<TQuarvoEdit>(PNReadOnly, "Edit_DepthTop2")),
      LB_Depth_Bottom2(NamedWidget<TQuarvoLabel>(PNReadOnly, "LB_Depth_Bottom2")),
      Edit_DepthBottom2(NamedWidget<TQuarvoEdit>(PNReadOnly, "Edit_DepthBottom2")),
      LB_GroundType2(NamedWidget<TQuarvoLabel>(PNReadOnly, "LB_GroundType2")),
      Edit_GroundType2(NamedWidget<TQuarvoEdit>(PNReadOnly, "Edit_GroundType2")),
      LB_Behaviour2(NamedWidget<TQuarvoLabel>(PNReadOnly, "LB_Behaviour2")),
      Edit_GroundBehaviour2(NamedWidget<TQuarvoEdit>(PNReadOnly, "Edit_GroundBehaviour2")),
      PNProps(NamedPanel(this, "PNProps")) {
    SetAutoClassValid(true);
    // A starting caption only: RefreshDepthTopLabel replaces the metre with the unit of the bottom
    // value as soon as there is one. The read-only panel's label carries no unit.
    LB_Depth_top->setText(GetText(4824) + QStringLiteral(" [m]:"));
    LB_Depth_top2->setText(GetTextColon(4824));
    LB_Depth_Bottom->setText(GetTextColon(4901));
    LB_Depth_Bottom2->setText(GetTextColon(4901));
    LB_GroundType->setText(GetTextColon(4713));
    LB_GroundType2->setText(GetTextColon(4713));
    LB_Behaviour->setText(GetTextColon(4985));
    LB_Behaviour2->setText(GetTextColon(4985));
    // The top depth is shown but never entered on this page.
    Edit_DepthTop->setEnabled(false);
    // Hidden because the bottom sub-page brings its own label. The widget still serves as the
    // position mark from which the sub-page's y is taken below.
    LB_Depth_Bottom->hide();
    // The labels get their final size here because the column positions are computed from their
    // widths, below and in SetPropertyClassObject.
    for (TQuarvoLabel* Label : {LB_Depth_top, LB_Depth_top2, LB_Depth_Bottom, LB_Depth_Bottom2, LB_GroundType,
                                LB_GroundType2, LB_Behaviour, LB_Behaviour2})
        Label->adjustSize();

    // edit panel: top depth, the bottom sub-page in the bottom row, ground type, behaviour
    LB_Depth_top->move(LabelLeft, 8);
    // The x of 160 is provisional; binding a unit moves these controls to the start of the
    // bottom's input.
    Edit_DepthTop->setGeometry(160, 5, 100, 22);
    LB_Depth_Bottom->move(LabelLeft, 8 + RowHeight);
    // From here on the rows sit 10 pixels lower, which leaves extra room under the bottom
    // sub-page. The panel height includes them: 5 + 4 * 27 + 10 = 123.
    LB_GroundType->move(LabelLeft, 8 + 2 * RowHeight + 10);
    CB_GroundTypeName->setGeometry(160, 5 + 2 * RowHeight + 10, EditWidth, 22);
    LB_Behaviour->move(LabelLeft, 8 + 3 * RowHeight + 10);
    CB_GroundBehaviour->setGeometry(160, 5 + 3 * RowHeight + 10, EditWidth, 22);
    PNEdit->setGeometry(0, 0, width(), 5 + 4 * RowHeight + 10);
    // The label's y of 8 + 27 = 35 less 3 gives 32, the y an edit in row 1 would have.
    SubFrameBottom = CreateNamedSubFrame("TQFRM_InputPropertyValue", PNEdit, QStringLiteral("SubFrameBottom"), 0,
                                         LB_Depth_Bottom->y() - 3, this);

    const std::pair<TQuarvoLabel*, TQuarvoEdit*> ReadOnlyRows[] = {{LB_Depth_top2, Edit_DepthTop2},
                                                                     {LB_Depth_Bottom2, Edit_DepthBottom2},
                                                                     {LB_GroundType2, Edit_GroundType2},
                                                                     {LB_Behaviour2, Edit_GroundBehaviour2}};
    int Row = 0;
    int ReadOnlyLeft = 160;
    // The widest label decides the common edit column, with 160 as the least value: a label 180
    // wide gives 6 + 180 + 12 = 198, one 100 wide leaves 160.
    for (const auto& [Label, Edit] : ReadOnlyRows) ReadOnlyLeft = std::max(ReadOnlyLeft, LabelLeft + Label->width() + 12);
    for (const auto& [Label, Edit] : ReadOnlyRows) {
        Label->move(LabelLeft, 8 + Row * RowHeight);
        Edit->setGeometry(ReadOnlyLeft, 5 + Row * RowHeight, EditWidth, 22);
        Edit->setReadOnly(true);
        ++Row;
    }
    PNReadOnly->setGeometry(0, 0, width(), 5 + 4 * RowHeight);
    // Only one of the two panels is shown at a time; SetupEdits chooses it once the object is
    // known.
    PNReadOnly->hide();
    PNProps->move(0, PNEdit->height());

    // Clearing and filling the list also changes the index, so the handler is called only outside
    // the set-up. The same holds for the ground type below.
    connect(CB_GroundBehaviour, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CB_GroundBehaviourChange(); });
    });
    connect(CB_GroundTypeName, &QComboBox::currentTextChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CB_GroundTypeNameChange(); });
    });
}

TQClass_OstrelO_GroundUnit* TQFRM_OstrelO_GroundUnit::GroundUnit() const {
    return dynamic_cast<TQClass_OstrelO_GroundUnit*>(FPropQuarvo);
}

// PrepareInputBottomDepth comes before the first use of BottomVariant, which the sub-page is bound
// to and the watcher is set on. Without a unit the method stops after the base binding, because
// BindProps uses GroundUnit() unchecked.
void TQFRM_OstrelO_GroundUnit::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FHandler = AParentFrameHandler;
    TQClass_OstrelO_GroundUnit* Unit = GroundUnit();
    if (!Unit) return;
    Unit->PrepareInputBottomDepth();
    if (SubFrameBottom) {
        SubFrameBottom->SetPropertyClassObject(Unit->BottomVariant(), AParentFrameHandler);
        // the labels of the edit panel share the column of the bottom's label
        int LabelWidth = SubFrameBottom->IPVLabelLength();
        // Compares right edges, not widths: a label at x 6 that is 120 wide counts as 126. The
        // bottom's input is then aligned behind the longest label of the panel.
        for (const QWidget* Label : {LB_Depth_top, LB_GroundType, LB_Behaviour})
            LabelWidth = std::max(LabelWidth, Label->x() + Label->width());
        SubFrameBottom->HorAlignInputPropertyValue(LabelWidth);
        WatchValue(Unit->BottomVariant(), this, [this] { SubFrameBottomValueChange(); });
        // Read only after the alignment, which settles where the input starts. The controls move
        // sideways and keep their row.
        const int Left = SubFrameBottom->IPVInputStartLeft() + 6;
        for (QWidget* Control : std::initializer_list<QWidget*>{Edit_DepthTop, CB_GroundBehaviour, CB_GroundTypeName})
            Control->move(Left, Control->y());
    }
    BindProps();
}

// Binds the new sub-page but does not fill it; that is left to SetupEdits or, after a change of
// behaviour, to the handler. The old sub-page may already be gone, since deleting null does
// nothing.
void TQFRM_OstrelO_GroundUnit::BindProps() {
    delete SubFrameProps;
    SubFrameProps =
        CreateNamedSubFrame("TQFRM_InputPropertiesValues", PNProps, QStringLiteral("SubFrameProps"), 0, 0, this);
    if (SubFrameProps) {
        SubFrameProps->resize(width(), SubFrameProps->height());
        SubFrameProps->SetPropertyClassObject(GroundUnit()->InputPropertiesValues(), FHandler);
    }
    AdjustFrameHandlerHeight();
}

// Only widths change here. Heights belong to AdjustFrameHandlerHeight, whose own resize calls can
// lead back to this method without disturbing them.
void TQFRM_OstrelO_GroundUnit::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    for (QWidget* Panel : std::initializer_list<QWidget*>{PNEdit, PNReadOnly, PNProps})
        Panel->resize(width(), Panel->height());
    for (QWidget* Sub : std::initializer_list<QWidget*>{SubFrameBottom, SubFrameProps})
        if (Sub) Sub->resize(width(), Sub->height());
}

// The page ends where the parameter sub-page ends: with PNProps at y 123 and a sub-page 200 high
// it becomes 323 high. PNProps must therefore be at its final y before the call. The surrounding
// frame panel follows, and the inherited method runs last, when the new height is in place.
void TQFRM_OstrelO_GroundUnit::AdjustFrameHandlerHeight() {
    const int PropsHeight = SubFrameProps ? SubFrameProps->height() : 0;
    PNProps->resize(width(), PropsHeight);
    resize(width(), PNProps->y() + PropsHeight);
    if (TQuarvoPanel* Panel = FindFramePanel()) Panel->resize(Panel->width(), height());
    inherited::AdjustFrameHandlerHeight();
}

// Without a bottom value the caption stays as it was. The label is resized because unit
// abbreviations differ in length.
void TQFRM_OstrelO_GroundUnit::RefreshDepthTopLabel() {
    const TQClass_OstrelO_GroundUnit* Unit = GroundUnit();
    const TQClass_InputPropertyValue* Bottom = Unit ? Unit->BottomVariant() : nullptr;
    if (!Bottom) return;
    LB_Depth_top->setText(GetText(4824) + QLatin1Char(' ') + Bottom->GetCurrentUnitAbbreviationInBrackets() +
                          QLatin1Char(':'));
    LB_Depth_top->adjustSize();
}

void TQFRM_OstrelO_GroundUnit::SetupEdits() {
    TQClass_OstrelO_GroundUnit* Unit = GroundUnit();
    if (!Unit) return;
    InSetup(FInSetup, [&] {
        CB_GroundTypeName->clear();
        // Without a kernel configuration the list offers no ground types.
        if (const TQClass_Ostrel_Config* Config = KernelConfig()) {
            TStringList Types;
            Config->DictionaryGroundType()->GetDefaultLongs(
                Types, {TDictionaryBuildListOption::dicblo_DefineListLanguage}, nullptr,
                TResourceLanguage::gstr_automatic);
            for (int i = 0; i < Types.Count(); ++i) CB_GroundTypeName->addItem(Types[i]);
        }
        CB_GroundBehaviour->clear();
        TStringList Behaviours;
        Unit->GetPossibleBehaviours(Behaviours);
        for (int i = 0; i < Behaviours.Count(); ++i) CB_GroundBehaviour->addItem(Behaviours[i]);
        // Keeps the list from being empty when the unit offers no behaviours.
        if (CB_GroundBehaviour->count() == 0) CB_GroundBehaviour->addItem(QStringLiteral("-unknown-"));

        CB_GroundTypeName->setCurrentText(Unit->GroundType());
        const QString Behaviour = Unit->GroundBehaviourName();
        CB_GroundBehaviour->SetTextExt(Behaviour, false);
        RefreshDepthTopLabel();
        // Both panels are filled whichever is shown, so the read-only edits always match the
        // object after a set-up.
        Edit_DepthTop->setText(DepthText(Unit->Top()));
        Edit_DepthTop2->setText(DepthText(Unit->Top()));
        Edit_DepthBottom2->setText(DepthText(Unit->Bottom()));
        Edit_GroundType2->setText(Unit->GroundType());
        Edit_GroundBehaviour2->setText(Behaviour);
        const bool Generator = Unit->IsGenerator();
        // The parameters move up under the visible panel, to y 123 below the edit panel or 113
        // below the read-only one.
        PNEdit->setVisible(Generator);
        PNReadOnly->setVisible(!Generator);
        PNProps->move(0, Generator ? PNEdit->height() : PNReadOnly->height());
        if (SubFrameBottom) {
            SubFrameBottom->SetupEdits();
            // Has to follow the sub-page's SetupEdits, as its input does not exist before that.
            OrderTabsAfterSubFrame(Edit_DepthTop, SubFrameBottom, {CB_GroundTypeName, CB_GroundBehaviour});
        }
        if (SubFrameProps) SubFrameProps->SetupEdits();
    });
    // Done last, because PNProps has moved and the sub-pages have just been filled, which can
    // alter the height needed.
    AdjustFrameHandlerHeight();
}

// Runs on each watched change of the bottom value. The caption is refreshed too, since the change
// may be one of unit.
void TQFRM_OstrelO_GroundUnit::SubFrameBottomValueChange() {
    if (FInSetup) return;
    RefreshClassName();
    RefreshDepthTopLabel();
}

// The list shows long texts while the unit stores a code, so the chosen text is looked up in the
// dictionary first. Without a configuration an empty code is stored.
void TQFRM_OstrelO_GroundUnit::CB_GroundBehaviourChange() {
    TQClass_OstrelO_GroundUnit* Unit = GroundUnit();
    if (FInSetup || !Unit) return;
    const TQClass_Ostrel_Config* Config = KernelConfig();
    Unit->SetGroundBehaviour(Config ? Config->DictionaryGroundBehaviour()->SEARCH_CodeStringByDefaultLong(
                                          CB_GroundBehaviour->currentText())
                                    : QString());
    PropertyChange(296);
    // the behaviour decides which parameters the unit has: the page of the old ones must not show meanwhile
    PNProps->hide();
    // The guard shows the panel again however the method is left, also by an exception.
    const auto Show = qScopeGuard([this] { PNProps->show(); });
    // The old sub-page goes before the mass prepares the properties, so no page is bound to the
    // old values while they are being replaced. The pointer is cleared because BindProps deletes
    // it again.
    delete SubFrameProps;
    SubFrameProps = nullptr;
    if (TQClass_OstrelO_GroundMass* Mass = Unit->GroundMass()) Mass->PrepareGroundUnitProperties();
    BindProps();
    // BindProps leaves the new sub-page unfilled. Filling it under FInSetup keeps its values from
    // counting as user input.
    if (SubFrameProps) InSetup(FInSetup, [this] { SubFrameProps->SetupEdits(); });
    RefreshClassName();
}

// Unlike the behaviour, the ground type is stored as the text shown, without a dictionary lookup.
void TQFRM_OstrelO_GroundUnit::CB_GroundTypeNameChange() {
    TQClass_OstrelO_GroundUnit* Unit = GroundUnit();
    if (FInSetup || !Unit) return;
    Unit->SetGroundType(CB_GroundTypeName->currentText());
    PropertyChange(296);
    RefreshClassName();
}

// Stops at the first part that fails, so later parts are neither checked nor able to show a
// message of their own.
bool TQFRM_OstrelO_GroundUnit::FrameIsValid(bool ShowErrorMessage) {
    if (SubFrameProps && !SubFrameProps->FrameIsValid(ShowErrorMessage)) return false;
    if (SubFrameBottom && !SubFrameBottom->FrameIsValid(ShowErrorMessage)) return false;
    return CheckClassValid(ShowErrorMessage);
}

void TQFRM_OstrelO_GroundUnit::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    // Set after the inherited call, so the top depth stays locked whatever that call did to the
    // controls.
    Edit_DepthTop->setEnabled(false);
}

// ---- coordinates

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_Coordinates)

TQFRM_OstrelO_Coordinates::TQFRM_OstrelO_Coordinates(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), MaskPanel(NamedPanel(this, "MaskPanel")) {
    SetAlignClient(true);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(MaskPanel);
}

// The editor is freed here, before the base destructor takes down the page's child widgets.
TQFRM_OstrelO_Coordinates::~TQFRM_OstrelO_Coordinates() {
    FreeMaskEditor();
}

void TQFRM_OstrelO_Coordinates::FreeMaskEditor() {
    delete MaskEditor;
    // The other methods take a null pointer as "no editor", so it must not keep the old address.
    MaskEditor = nullptr;
}

void TQFRM_OstrelO_Coordinates::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The bound object is the coordinates node, so the ground mass is looked up among its parents.
    // It is null without an object, and SetupEdits then builds no editor.
    FGroundMass = AProperty ? AProperty->GetParentClass<TQClass_OstrelO_GroundMass>() : nullptr;
}

void TQFRM_OstrelO_Coordinates::SetupEdits() {
    InSetup(FInSetup, [&] {
        // The old editor goes first, so that the early returns below leave the page without one
        // instead of with one on an earlier record.
        FreeMaskEditor();
        TQClass_Table* Options = FGroundMass ? FGroundMass->Q1GROOPTTable() : nullptr;
        // Only the first record is edited; an empty table counts as no record.
        TQClass_Record* Record = Options && Options->RecordCount() > 0 ? Options->GetRecord(0) : nullptr;
        // Leaves the lambda only; InSetup still finishes normally.
        if (!Record || !QuarvoInputMaskRegistration) return;
        TQClass_Mask* Mask = QuarvoInputMaskRegistration->LoadQuarvoMask(QStringLiteral("Q1GRCOOR"));
        MaskEditor = TQuarvoMaskEditor::CreateQuarvoPanelDS(MaskPanel, Options->TableStructure(), Record,
                                                            QStringLiteral("Q1GROOPT"), Mask, !ShowDisabled(), false);
        if (!MaskEditor) return;
        // The callback keeps the plain Site pointer, so the site object has to outlive the editor.
        // Without a site the editor works with no callback for changed fields.
        if (auto* Site = FGroundMass->GetParentClass<TQClass_QuarvoEditObject>()) {
            MaskEditor->QuarvoObject = Site;
            MaskEditor->OnFieldContentChanged = [Site](TQClass_Table* ATable, TQClass_Record* ARecord, int AField,
                                                       TQClass_IDList& ACalculated, TQClass_IDList& ARefresh,
                                                       QString& AMessage) {
                Site->Edit_FieldContentChanged(ATable, ARecord, AField, &ACalculated, &ARefresh, AMessage);
            };
        }
        MaskEditor->move(6, 10);
    });
}

void TQFRM_OstrelO_Coordinates::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    if (MaskEditor) MaskEditor->SetEditMode(EditMode);
}

// Has an effect beyond checking: a successful call writes the pending input to the record. Input
// with a syntax message is never posted.
bool TQFRM_OstrelO_Coordinates::FrameIsValid(bool ShowErrorMessage) {
    if (!MaskEditor) return true;
    if (MaskEditor->HasSyntaxMsg()) {
        if (ShowErrorMessage) MaskEditor->ShowErrorFieldAndMsg();
        return false;
    }
    MaskEditor->PostDataEdit();
    // Follows the posting, so that the refresh works with the values just entered.
    if (FGroundMass) FGroundMass->RefreshFieldContentOnSVObject();
    return true;
}

} // namespace quarvo
