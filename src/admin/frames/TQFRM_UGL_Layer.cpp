/*
 * Edits either a layer or a sub-layer of a borehole's layer description with one set of controls,
 * and the casts in Layer() and SubLayer() decide which of the two is meant. SetPropertyClassObject
 * takes the object, finds its parents and shows the fitting panels; SetupEdits then fills the
 * controls from it. A user's change travels from the Qt signal through a guarded handler into the
 * object's setters, and for depths, mode and interbedding on to AfterDataChange, which renews the
 * description text and reports the change. FInSetup is the shared switch: while it is set, values
 * written by code do not reach the handlers.
 */
#include "admin/frames/TQFRM_UGL_Layer.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_QuarvoCompare.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlgSearchCode.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Layer)

namespace {

// The one code with which the handlers here report through PropertyChange; it does not tell which
// field was edited.
constexpr quint16 ChangeCode = 296;

// Cuts white space at the end only, line breaks and tabs included, so leading blanks survive. "
// clay \n" has 8 characters, end stops at 6, and "  clay" remains; a text of nothing but blanks
// becomes empty.
QString WithoutTrailingBlanks(QString AText) {
    int end = int(AText.size());
    while (end > 0 && AText.at(end - 1).isSpace()) --end;
    AText.truncate(end);
    return AText;
}

TQuarvoPanel* NewPanel(QWidget* AParent, const char* AName) {
    auto* panel = new TQuarvoPanel(AParent);
    panel->setObjectName(QLatin1String(AName));
    return panel;
}

// Two decimals are only the starting value, as SetPropertyClassObject takes the number from the
// borehole. The limits 0 and 15000 apply to the number as displayed, because the handlers convert
// it with DepthValueFromView before storing it.
void SetupDepthEdit(TQuarvoSpinEdit& AEdit, const char* AName) {
    AEdit.setObjectName(QLatin1String(AName));
    AEdit.SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    AEdit.SetFloatDecimals(2);
    AEdit.SetIncrement(1);
    AEdit.SetMinValue(0);
    AEdit.SetMaxValue(15000);
}

} // namespace

// Panels serve as parents for the controls that follow them. C++ initialises members in the order
// of their declaration in the class, not in the order written here, so each panel has to be
// declared before the controls placed on it; otherwise they would be given an uninitialised parent
// pointer.
TQFRM_UGL_Layer::TQFRM_UGL_Layer(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), DepthPanel(NewPanel(this, "DepthPanel")), RadioPanel(NewPanel(DepthPanel, "RadioPanel")),
      RBAt(new TQuarvoRadioButton(RadioPanel)), RBFromTo(new TQuarvoRadioButton(RadioPanel)),
      FromPanel(NewPanel(DepthPanel, "FromPanel")), LBFrom(new TQuarvoLabel(FromPanel)),
      EDOK(new TQuarvoSpinEdit(FromPanel)), LBm2(new TQuarvoLabel(FromPanel)), ToPanel(NewPanel(DepthPanel, "ToPanel")),
      LBTo(new TQuarvoLabel(ToPanel)), EDUK(new TQuarvoSpinEdit(ToPanel)), LBm1(new TQuarvoLabel(ToPanel)),
      GroundUnitPanel(NewPanel(DepthPanel, "GroundUnitPanel")), LBGUnit(new TQuarvoLabel(GroundUnitPanel)),
      EDGroundUnit(new TQuarvoEdit(GroundUnitPanel)), LBUSYM(new TQuarvoLabel(GroundUnitPanel)),
      EDUnitSymbol(new TQuarvoButtonEdit(GroundUnitPanel)), InterPanel(NewPanel(this, "InterPanel")),
      LB3(new TQuarvoLabel(InterPanel)), EDInter(new TQuarvoButtonEdit(InterPanel)),
      DescriptionPanel(NewPanel(this, "DescriptionPanel")), BTDesc(new TQuarvoButton(DescriptionPanel)),
      BTUser(new TQuarvoButton(DescriptionPanel)), LBAuto(new TQuarvoLabel(DescriptionPanel)),
      BTXML(new TQuarvoButton(DescriptionPanel)), MDescription(new TQuarvoMemo(DescriptionPanel)),
      SubLayerOptionPanel(NewPanel(this, "SubLayerOptionPanel")),
      CBPlotToGraphic(new TQuarvoCheckBox(SubLayerOptionPanel)),
      CBTransparentGraphic(new TQuarvoCheckBox(SubLayerOptionPanel)) {
    RBAt->setObjectName(QStringLiteral("RBAt"));
    RBFromTo->setObjectName(QStringLiteral("RBFromTo"));
    SetupDepthEdit(*EDOK, "EDOK");
    SetupDepthEdit(*EDUK, "EDUK");
    EDGroundUnit->setObjectName(QStringLiteral("EDGroundUnit"));
    EDUnitSymbol->setObjectName(QStringLiteral("EDUnitSymbol"));
    EDInter->setObjectName(QStringLiteral("EDInter"));
    EDInter->setMaxLength(100);
    BTDesc->setObjectName(QStringLiteral("BTDesc"));
    BTUser->setObjectName(QStringLiteral("BTUser"));
    LBAuto->setObjectName(QStringLiteral("LBAuto"));
    BTXML->setObjectName(QStringLiteral("BTXML"));
    MDescription->setObjectName(QStringLiteral("MDescription"));
    // With the bar always present the width for wrapping stays the same when the text grows beyond
    // the visible lines.
    MDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CBPlotToGraphic->setObjectName(QStringLiteral("CBPlotToGraphic"));
    CBTransparentGraphic->setObjectName(QStringLiteral("CBTransparentGraphic"));

    RBAt->setText(GetText(1584).toLower());
    RBFromTo->setText(GetText(1149) + QLatin1Char('/') + GetText(1150));
    LBFrom->SetCaption(GetText(1149) + QLatin1Char(':'));
    LBTo->SetCaption(GetText(1150) + QLatin1Char(':'));
    LBGUnit->SetCaption(GetText(5984) + QLatin1Char(':'));
    LBUSYM->SetCaption(GetText(2073) + QLatin1Char(':'));
    LB3->SetCaption(GetText(5833) + QLatin1Char(':'));
    BTDesc->setText(GetText(5844));
    BTUser->setText(GetText(5893));
    BTXML->setText(QStringLiteral("Debug XML..."));
    CBPlotToGraphic->setText(GetText(5879));
    CBTransparentGraphic->setText(GetText(5881));

    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(DepthPanel);
    frameLayout->addWidget(InterPanel);
    // The stretch factor gives the spare height of the frame to the description; the other panels
    // keep their own.
    frameLayout->addWidget(DescriptionPanel, 1);
    frameLayout->addWidget(SubLayerOptionPanel);
    auto* depthRow = new QHBoxLayout(DepthPanel);
    for (QWidget* w : {static_cast<QWidget*>(RadioPanel), static_cast<QWidget*>(FromPanel),
                       static_cast<QWidget*>(ToPanel), static_cast<QWidget*>(GroundUnitPanel)})
        depthRow->addWidget(w);
    // Takes up the spare width, so the panels stay together on the left even when some of them are
    // hidden.
    depthRow->addStretch(1);
    auto* radios = new QVBoxLayout(RadioPanel);
    radios->addWidget(RBAt);
    radios->addWidget(RBFromTo);
    auto row = [](QWidget* APanel, std::initializer_list<QWidget*> AWidgets) {
        auto* layout = new QHBoxLayout(APanel);
        for (QWidget* w : AWidgets) layout->addWidget(w);
    };
    row(FromPanel, {LBFrom, EDOK, LBm2});
    row(ToPanel, {LBTo, EDUK, LBm1});
    // the two edits start 7 pixels right of the wider label
    auto* unitGrid = new QGridLayout(GroundUnitPanel);
    unitGrid->setHorizontalSpacing(7);
    unitGrid->addWidget(LBGUnit, 0, 0);
    unitGrid->addWidget(EDGroundUnit, 0, 1);
    unitGrid->addWidget(LBUSYM, 1, 0);
    unitGrid->addWidget(EDUnitSymbol, 1, 1);
    row(InterPanel, {LB3, EDInter});
    auto* descriptionGrid = new QGridLayout(DescriptionPanel);
    descriptionGrid->addWidget(BTDesc, 0, 0);
    descriptionGrid->addWidget(BTUser, 0, 1);
    descriptionGrid->addWidget(LBAuto, 0, 2);
    descriptionGrid->addWidget(BTXML, 0, 3);
    descriptionGrid->addWidget(MDescription, 1, 0, 1, 4);
    // The status label's column takes the spare width, which moves BTXML to the right edge; the
    // memo below spans all four columns.
    descriptionGrid->setColumnStretch(2, 1);
    row(SubLayerOptionPanel, {CBPlotToGraphic, CBTransparentGraphic});

    // Wraps a handler for connect. Qt emits textChanged and toggled for setText and setChecked as
    // well, so without the FInSetup test, filling the frame would write half-loaded values back
    // into the object and mark its description as user defined. The flag is read when the signal
    // arrives, not when it is connected. The inner lambda takes no parameters, so one wrapper fits
    // signals with different arguments.
    const auto guarded = [this](void (TQFRM_UGL_Layer::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    // One connection serves both radio buttons: they share a parent and exclude each other, so
    // choosing RBFromTo unchecks RBAt and toggles it too.
    connect(RBAt, &QRadioButton::toggled, this, guarded(&TQFRM_UGL_Layer::RBAtClick));
    connect(EDOK, &QLineEdit::textChanged, this, guarded(&TQFRM_UGL_Layer::EDOKChange));
    connect(EDUK, &QLineEdit::textChanged, this, guarded(&TQFRM_UGL_Layer::EDUKChange));
    connect(EDGroundUnit, &QLineEdit::textChanged, this, guarded(&TQFRM_UGL_Layer::EDGroundUnitChange));
    // The case is corrected before FInSetup is tested, so a symbol loaded in lower case is
    // displayed in upper case without being written back. For "Qa" the inner setText emits the
    // signal again with "QA"; that nested run calls the handler and the outer one returns, so the
    // symbol is stored once.
    connect(EDUnitSymbol, &QLineEdit::textChanged, this, [this](const QString& AText) {
        // shown and stored in upper case
        if (AText != AText.toUpper()) {
            // setText moves the cursor to the end; restoring its position lets the user go on
            // typing in the middle of the symbol.
            const int cursor = EDUnitSymbol->cursorPosition();
            EDUnitSymbol->setText(AText.toUpper());
            EDUnitSymbol->setCursorPosition(cursor);
            return;
        }
        if (!FInSetup) GuardedCall([this] { EDUnitSymbolChange(); });
    });
    connect(EDInter, &QLineEdit::textChanged, this, guarded(&TQFRM_UGL_Layer::EDInterChange));
    connect(EDUnitSymbol, &TQuarvoButtonEdit::ButtonClick, this, guarded(&TQFRM_UGL_Layer::EDUnitSymbolButtonClick));
    connect(EDInter, &TQuarvoButtonEdit::ButtonClick, this, guarded(&TQFRM_UGL_Layer::EDInterButtonClick));
    connect(MDescription, &QPlainTextEdit::textChanged, this, guarded(&TQFRM_UGL_Layer::MDescriptionChange));
    connect(BTDesc, &QPushButton::clicked, this, guarded(&TQFRM_UGL_Layer::BTDescClick));
    connect(BTUser, &QPushButton::clicked, this, guarded(&TQFRM_UGL_Layer::BTUserClick));
    connect(BTXML, &QPushButton::clicked, this, guarded(&TQFRM_UGL_Layer::BTXMLClick));
    // clicked, unlike toggled, is not emitted by setChecked, so the check boxes report user
    // actions only.
    connect(CBPlotToGraphic, &QCheckBox::clicked, this, guarded(&TQFRM_UGL_Layer::CBPlotToGraphicClick));
    connect(CBTransparentGraphic, &QCheckBox::clicked, this, guarded(&TQFRM_UGL_Layer::CBTransparentGraphicClick));
    resize(sizeHint().expandedTo(QSize(500, 300)));
}

// Null when the edited object is not a layer or when there is none. Callers use this result to
// choose between the layer and the sub-layer branch.
TQClass_UGL_Layer* TQFRM_UGL_Layer::Layer() const { return dynamic_cast<TQClass_UGL_Layer*>(GetPropertyClassObject()); }

TQClass_UGL_SubLayer* TQFRM_UGL_Layer::SubLayer() const {
    return dynamic_cast<TQClass_UGL_SubLayer*>(GetPropertyClassObject());
}

TQClass_UGL_Description* TQFRM_UGL_Layer::Description() const {
    if (const TQClass_UGL_Layer* layer = Layer()) return layer->UGL_Description();
    if (const TQClass_UGL_SubLayer* subLayer = SubLayer()) return subLayer->UGL_Description();
    return nullptr;
}

// A sub-layer takes the answer from its parent layer and counts as not belonging to a sample when
// it has none. The result selects the depth conversion and the unit shown.
bool TQFRM_UGL_Layer::IsSampleDescription() const {
    if (const TQClass_UGL_Layer* layer = Layer()) return layer->IsSampleLayer();
    const TQClass_UGL_SubLayer* subLayer = SubLayer();
    return subLayer && subLayer->ParentLayer() && subLayer->ParentLayer()->IsSampleLayer();
}

bool TQFRM_UGL_Layer::UserDefined() const {
    if (const TQClass_UGL_Layer* layer = Layer()) return layer->UserDefinedDescription();
    const TQClass_UGL_SubLayer* subLayer = SubLayer();
    return subLayer && subLayer->UserDefinedDescription();
}

// While this is true BTUser is offered; typing in the memo or clicking that button resets the
// flag.
bool TQFRM_UGL_Layer::MustCalc() const {
    if (const TQClass_UGL_Layer* layer = Layer()) return layer->MustCalcDescription;
    const TQClass_UGL_SubLayer* subLayer = SubLayer();
    return subLayer && subLayer->MustCalcDescription;
}

QString TQFRM_UGL_Layer::DescriptionText() const {
    if (const TQClass_UGL_Layer* layer = Layer()) return layer->Description();
    const TQClass_UGL_SubLayer* subLayer = SubLayer();
    return subLayer ? subLayer->Description() : QString();
}

void TQFRM_UGL_Layer::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // Must come first: Layer() and IsSampleDescription() below work on the object returned by
    // GetPropertyClassObject.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    IsMainLayer = Layer() != nullptr;
    // Both parents are null without an object, and the handlers that need one of them then do
    // nothing.
    ParentLayerData = AProperty ? AProperty->GetParentClass<TQClass_UGL_LayerData>() : nullptr;
    ParentUGL_Borehole = AProperty ? AProperty->GetParentClass<TQClass_UGL_Borehole>() : nullptr;
    const bool sample = IsSampleDescription();
    if (IsMainLayer) {
        // A layer is edited by its bottom alone, so the mode choice and the upper depth are
        // sub-layer matters. With no object at all the sub-layer arrangement is shown.
        RadioPanel->setVisible(false);
        FromPanel->setVisible(false);
        GroundUnitPanel->setVisible(!sample);
        SubLayerOptionPanel->setVisible(false);
        // The symbol is offered only if the layer has a dictionary for it. For a sample layer this
        // has no visible effect, as the whole GroundUnitPanel is hidden.
        const bool unitSymbols = Layer()->GetUnitSymbolDictionary() != nullptr;
        LBUSYM->setVisible(unitSymbols);
        EDUnitSymbol->setVisible(unitSymbols);
    } else {
        RadioPanel->setVisible(true);
        FromPanel->setVisible(true);
        GroundUnitPanel->setVisible(false);
        SubLayerOptionPanel->setVisible(true);
    }
    if (ParentUGL_Borehole) {
        if (!sample) EDOK->SetFloatDecimals(quint8(ParentUGL_Borehole->DepthValueDisplayDecimals(false)));
        EDUK->SetFloatDecimals(quint8(ParentUGL_Borehole->DepthValueDisplayDecimals(sample)));
    }
}

// An undefined depth is shown as an empty edit, not as 0; the change handlers read an empty edit
// back as undefined for sub-layers. ParentUGL_Borehole must be set, which SetupEdits checks before
// calling.
void TQFRM_UGL_Layer::ShowDepth(TQuarvoSpinEdit& AEdit, double AValue, bool ADefined) {
    if (ADefined)
        AEdit.SetValue(ParentUGL_Borehole->DepthValueToView(AValue, IsSampleDescription()));
    else
        AEdit.clear();
}

void TQFRM_UGL_Layer::SetupEdits() {
    // Covers the whole method, because nearly every line below emits a change signal that would
    // otherwise be taken for user input.
    TFrameSetupScope setup(FInSetup);
    if (ParentUGL_Borehole) {
        if (const TQClass_UGL_Layer* layer = Layer()) {
            ShowDepth(*EDUK, layer->Bottom(), true);
            EDGroundUnit->setText(layer->GroundUnit());
            EDUnitSymbol->setText(layer->UnitSymbol());
            MDescription->setPlainText(layer->Description());
        } else if (const TQClass_UGL_SubLayer* subLayer = SubLayer()) {
            (subLayer->AtDefined() ? RBAt : RBFromTo)->setChecked(true);
            ShowDepth(*EDOK, subLayer->Top(), subLayer->TopDefined());
            ShowDepth(*EDUK, subLayer->Bottom(), subLayer->BottomDefined());
            MDescription->setPlainText(subLayer->Description());
            CBPlotToGraphic->setChecked(subLayer->PlotToGraphic());
            CBTransparentGraphic->setChecked(subLayer->TransparentGraphic());
            // Called directly, since the toggled handler that normally does this is held back by
            // the setup scope.
            ShowAtMode();
        }
        const QString unit = ParentUGL_Borehole->UnitSystemSymbol(IsSampleDescription(), -1);
        LBm1->SetCaption(unit);
        LBm2->SetCaption(unit);
        if (const TQClass_UGL_Description* description = Description())
            EDInter->setText(description->InterbeddedCode());
        ShowDescriptionStatus();
    }
    MarkCompareDifferences();
}

// Colours red the controls whose values differ from the compared object. Without a compared object
// each mark call gets false and so removes colours left from an earlier comparison. If the
// compared object is of the other kind, a sub-layer against a layer, neither branch runs and the
// colours stay as they are.
void TQFRM_UGL_Layer::MarkCompareDifferences() {
    TQ_Quarvo* edited = GetPropertyClassObject();
    const TQ_Quarvo* other =
        edited && ShowCompareFrame() ? edited->Compare_CompareInfo()->FCompareResultClass : nullptr;
    const auto mark = [](QWidget* AControl, bool ADiffers) {
        // a palette without set roles inherits the parent's again
        QPalette palette;
        if (ADiffers) {
            // Starts from the control's own palette so that its other colours are kept. Three
            // roles are set because widgets differ in the one they draw text with: labels use
            // WindowText, edits Text and push buttons ButtonText.
            palette = AControl->palette();
            palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
            palette.setColor(QPalette::Text, QColor(255, 0, 0));
            palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        }
        AControl->setPalette(palette);
    };
    // A missing description counts as an empty code, so two objects without one do not differ.
    const auto codeOf = [](const TQClass_UGL_Description* ADescription) {
        return ADescription ? ADescription->InterbeddedCode() : QString();
    };
    const auto* otherLayer = dynamic_cast<const TQClass_UGL_Layer*>(other);
    const auto* otherSub = dynamic_cast<const TQClass_UGL_SubLayer*>(other);
    if (const TQClass_UGL_Layer* layer = Layer(); layer && (otherLayer || !other)) {
        // Guards the reads of otherLayer below: && stops at false, so the null pointer is not
        // followed.
        const bool c = otherLayer != nullptr;
        mark(EDUK, c && otherLayer->Bottom() != layer->Bottom());
        mark(EDInter, c && codeOf(otherLayer->UGL_Description()) != codeOf(layer->UGL_Description()));
        mark(EDGroundUnit, c && otherLayer->GroundUnit() != layer->GroundUnit());
        mark(EDUnitSymbol, c && otherLayer->UnitSymbol() != layer->UnitSymbol());
        mark(LBAuto, c && otherLayer->UserDefinedDescription() != layer->UserDefinedDescription());
        mark(MDescription, c && otherLayer->Description() != layer->Description());
    } else if (const TQClass_UGL_SubLayer* subLayer = SubLayer(); subLayer && (otherSub || !other)) {
        const bool c = otherSub != nullptr;
        // The defined flags are compared apart from the depths because an undefined depth is
        // stored as 0. A top entered as 0 and a cleared top both give Top() == 0: EDOK stays
        // unmarked, and only TopDefined() shows the difference, on the two radio buttons.
        const bool modeDiffers = c && (otherSub->AtDefined() != subLayer->AtDefined() ||
                                       otherSub->TopDefined() != subLayer->TopDefined() ||
                                       otherSub->BottomDefined() != subLayer->BottomDefined());
        mark(RBAt, modeDiffers);
        mark(RBFromTo, modeDiffers);
        mark(EDOK, c && otherSub->Top() != subLayer->Top());
        mark(EDUK, c && otherSub->Bottom() != subLayer->Bottom());
        mark(EDInter, c && codeOf(otherSub->UGL_Description()) != codeOf(subLayer->UGL_Description()));
        mark(LBAuto, c && otherSub->UserDefinedDescription() != subLayer->UserDefinedDescription());
        mark(MDescription, c && otherSub->Description() != subLayer->Description());
        mark(CBPlotToGraphic, c && otherSub->PlotToGraphic() != subLayer->PlotToGraphic());
        mark(CBTransparentGraphic, c && otherSub->TransparentGraphic() != subLayer->TransparentGraphic());
    }
}

// A sub-layer at a single depth keeps that depth in EDOK, the edit otherwise used for the top;
// only its caption changes, and the lower depth is hidden.
void TQFRM_UGL_Layer::ShowAtMode() {
    const bool at = RBAt->isChecked();
    ToPanel->setVisible(!at);
    LBFrom->SetCaption(at ? GetText(1584).toLower() + QLatin1Char(':') : GetText(1149) + QLatin1Char(':'));
}

void TQFRM_UGL_Layer::ShowDescriptionStatus() {
    LBAuto->SetCaption(QLatin1Char('(') + GetText(UserDefined() ? 5888 : 5887) + QLatin1Char(')'));
    BTUser->setVisible(MustCalc());
}

// The common end of the edits that can affect the generated description. The handler must have
// stored its values first, since the description is checked against the object and not against the
// controls.
void TQFRM_UGL_Layer::AfterDataChange() {
    {
        // Without this scope setPlainText would run MDescriptionChange, which would turn an
        // automatic text into a user-defined one. The scope ends before the change is reported.
        TFrameSetupScope setup(FInSetup);
        if (TQClass_UGL_Layer* layer = Layer())
            layer->CheckAutoCalcDescription();
        else if (TQClass_UGL_SubLayer* subLayer = SubLayer())
            subLayer->CheckAutoCalcDescription();
        MDescription->setPlainText(DescriptionText());
    }
    ShowDescriptionStatus();
    RefreshClassName();
    PropertyChange(ChangeCode);
}

// Runs for both directions of the choice. Going to a single depth discards the bottom, and going
// back does not restore it: 2.00 to 3.50 becomes at 2.00, and then from 2.00 with an empty lower
// depth. The plot option is set anew each time, off for a single depth and on for a range,
// whatever it was before.
void TQFRM_UGL_Layer::RBAtClick() {
    TQClass_UGL_SubLayer* subLayer = SubLayer();
    if (!subLayer) return;
    const bool at = RBAt->isChecked();
    subLayer->SetAtDefined(at);
    {
        // Clearing EDUK would otherwise start EDUKChange and with it a second AfterDataChange;
        // this way one call at the end covers all the changes.
        TFrameSetupScope setup(FInSetup);
        if (at) {
            subLayer->SetBottom(0);
            subLayer->SetBottomDefined(false);
            subLayer->SetPlotToGraphic(false);
            EDUK->clear();
            CBPlotToGraphic->setChecked(false);
        } else {
            subLayer->SetPlotToGraphic(true);
            CBPlotToGraphic->setChecked(true);
        }
        ShowAtMode();
    }
    AfterDataChange();
}

void TQFRM_UGL_Layer::EDOKChange() {
    TQClass_UGL_SubLayer* subLayer = SubLayer();
    if (!subLayer || !ParentUGL_Borehole) return;
    // Emptiness is tested on the text, as a number alone could not tell "no top" from a top at 0.
    // The stored value is reset together with the flag, so no old depth remains behind an
    // undefined top.
    if (EDOK->text().trimmed().isEmpty()) {
        subLayer->SetTop(0);
        subLayer->SetTopDefined(false);
    } else {
        subLayer->SetTop(ParentUGL_Borehole->DepthValueFromView(EDOK->Value(), IsSampleDescription()));
        subLayer->SetTopDefined(true);
    }
    AfterDataChange();
}

void TQFRM_UGL_Layer::EDUKChange() {
    if (!ParentUGL_Borehole) return;
    if (TQClass_UGL_Layer* layer = Layer()) {
        // For a layer the edit's value is stored whatever the text, as its bottom has no undefined
        // state here. It must be stored before the next layer is checked.
        layer->SetBottom(ParentUGL_Borehole->DepthValueFromView(EDUK->Value(), IsSampleDescription()));
        // the next layer's top has moved with this bottom
        layer->CheckAutoCalcDescriptionNextLayer();
    } else if (TQClass_UGL_SubLayer* subLayer = SubLayer()) {
        // Same rule as for the top: an empty edit makes the bottom undefined and stores 0.
        if (EDUK->text().trimmed().isEmpty()) {
            subLayer->SetBottom(0);
            subLayer->SetBottomDefined(false);
        } else {
            subLayer->SetBottom(ParentUGL_Borehole->DepthValueFromView(EDUK->Value(), IsSampleDescription()));
            subLayer->SetBottomDefined(true);
        }
    } else {
        return;
    }
    AfterDataChange();
}

void TQFRM_UGL_Layer::EDGroundUnitChange() {
    TQClass_UGL_Layer* layer = Layer();
    if (!layer) return;
    // Blanks in front are kept, whereas the unit symbol is trimmed on both sides. Neither of the
    // two edits renews the description; they only report the change.
    layer->SetGroundUnit(WithoutTrailingBlanks(EDGroundUnit->text()));
    PropertyChange(ChangeCode);
}

void TQFRM_UGL_Layer::EDUnitSymbolChange() {
    TQClass_UGL_Layer* layer = Layer();
    if (!layer) return;
    layer->SetUnitSymbol(EDUnitSymbol->text().trimmed());
    PropertyChange(ChangeCode);
}

void TQFRM_UGL_Layer::EDUnitSymbolButtonClick() {
    const TQClass_UGL_Layer* layer = Layer();
    TQClass_Dictionary* dictionary = layer ? layer->GetUnitSymbolDictionary() : nullptr;
    if (!dictionary) return;
    TDictionaryQueryHelper query;
    query.EditText = EDUnitSymbol->text();
    query.InpFldType = TVAL_InpFldType::TVQC_Single;
    // Nothing is stored here: setText emits textChanged, and the connected handler puts the symbol
    // into the layer. If the search is not confirmed the edit is left alone.
    if (ExecuteSearchDicCode(dictionary, query)) EDUnitSymbol->setText(query.EditText);
}

void TQFRM_UGL_Layer::EDInterButtonClick() {
    if (!ParentLayerData) return;
    TQClass_Dictionary* dictionary = FindLoadedDictionary(ParentLayerData->InterbeddedDictionaryName());
    if (!dictionary) return;
    TDictionaryQueryHelper query;
    query.EditText = EDInter->text();
    query.InpFldType = TVAL_InpFldType::TVQC_Multi;
    // The word "no" in any case is handed over as fully selected, start 0 and length 2, so that a
    // chosen code can take its place instead of being added to it.
    if (query.EditText.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0) {
        query.EditSelStart = 0;
        query.EditSelLength = int(query.EditText.size());
    } else {
        // selectionStart() returns -1 without a selection, hence the cursor position, with length
        // 0, as the insertion point.
        query.EditSelStart = EDInter->hasSelectedText() ? EDInter->selectionStart() : EDInter->cursorPosition();
        query.EditSelLength = int(EDInter->selectedText().size());
    }
    if (!ExecuteSearchDicCode(dictionary, query)) return;
    // The text goes in first because setText drops any selection. It also triggers EDInterChange,
    // which stores the code.
    EDInter->setText(query.EditText);
    EDInter->setSelection(query.EditSelStart, query.EditSelLength);
}

void TQFRM_UGL_Layer::EDInterChange() {
    TQClass_UGL_Description* description = Description();
    if (!description || !ParentLayerData) return;
    const QString code = EDInter->text();
    // Giving up existing interbedding needs a confirmation, with No as the default button. Only
    // the exact lower-case "no" asks.
    if (code == QLatin1String("no") && description->IsInterbedded() &&
        MsgDlgButtons(GetText(5837) + QLatin1Char(' ') + GetText(5839), GetText(1732),
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes) {
        // On refusal the edit returns to the stored code, the last one accepted. The scope keeps
        // this from being handled as a new entry, and the return skips the recalculation because
        // nothing has changed.
        TFrameSetupScope setup(FInSetup);
        EDInter->setText(description->InterbeddedCode());
        return;
    }
    // The order matters: the ground-type count is checked against the code just stored, and the
    // tree's child nodes are refreshed after both, so that they do not show the previous state.
    description->SetInterbeddedCode(code);
    description->CheckGroundTypeCount();
    if (TQ_Quarvo* edited = GetPropertyClassObject()) edited->TreeViewUI_RefreshChildNodes(false);
    AfterDataChange();
}

void TQFRM_UGL_Layer::MDescriptionChange() {
    // stored with CR LF line breaks, as the texts are read
    QString text = WithoutTrailingBlanks(MDescription->toPlainText());
    // CR LF is first reduced to LF, since replacing LF directly would turn an existing CR LF into
    // CR CR LF. "a\r\nb\nc" becomes "a\r\nb\nc" with LF throughout, and then has CR LF at both
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (TQClass_UGL_Layer* layer = Layer()) {
        layer->SetDescription(text);
        // Typing makes the text the user's own, and a pending recalculation is dropped with it.
        layer->SetUserDefinedDescription(true);
        layer->MustCalcDescription = false;
    } else if (TQClass_UGL_SubLayer* subLayer = SubLayer()) {
        subLayer->SetDescription(text);
        subLayer->SetUserDefinedDescription(true);
        subLayer->MustCalcDescription = false;
    } else {
        return;
    }
    // AfterDataChange is not used here: it writes the stored text back into the memo, and as
    // trailing blanks are cut for storage, a blank just typed after "sand" would vanish and the
    // cursor would be reset.
    PropertyChange(ChangeCode);
    ShowDescriptionStatus();
}

void TQFRM_UGL_Layer::BTDescClick() {
    // An empty memo has nothing to lose, so the question is skipped and the text is generated at
    // once.
    if (!MDescription->IsEmpty() &&
        MsgDlgButtonsRes(3503, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    {
        // Keeps MDescriptionChange from marking the generated text as user defined as soon as it
        // appears in the memo.
        TFrameSetupScope setup(FInSetup);
        if (TQClass_UGL_Layer* layer = Layer())
            layer->GenerateDescription();
        else if (TQClass_UGL_SubLayer* subLayer = SubLayer())
            subLayer->GenerateDescription();
        MDescription->setPlainText(DescriptionText());
    }
    ShowDescriptionStatus();
    PropertyChange(ChangeCode);
}

// Keeps the present text by withdrawing the pending recalculation. Text and user-defined flag stay
// untouched, no change is reported, and BTUser hides itself through ShowDescriptionStatus.
void TQFRM_UGL_Layer::BTUserClick() {
    if (TQClass_UGL_Layer* layer = Layer())
        layer->MustCalcDescription = false;
    else if (TQClass_UGL_SubLayer* subLayer = SubLayer())
        subLayer->MustCalcDescription = false;
    ShowDescriptionStatus();
}

void TQFRM_UGL_Layer::CBPlotToGraphicClick() {
    if (TQClass_UGL_SubLayer* subLayer = SubLayer()) subLayer->SetPlotToGraphic(CBPlotToGraphic->isChecked());
    PropertyChange(ChangeCode);
}

void TQFRM_UGL_Layer::CBTransparentGraphicClick() {
    if (TQClass_UGL_SubLayer* subLayer = SubLayer())
        subLayer->SetTransparentGraphic(CBTransparentGraphic->isChecked());
    PropertyChange(ChangeCode);
}

void TQFRM_UGL_Layer::BTXMLClick() {
    QString fileName;
    if (ExecuteSaveDialogFilter(GetText(8408), fileName, QString(), false)) WriteDebugXMLFiles(fileName);
}

// Writes the edited object once for each listed standard. The chosen name supplies only folder and
// stem: completeBaseName() drops just the last suffix, so "/tmp/hole.v2.xml" leads to
// "/tmp/hole.v2_0.xml", "/tmp/hole.v2_8.xml" and so on, and no file gets the chosen name itself.
void TQFRM_UGL_Layer::WriteDebugXMLFiles(const QString& AFileName) const {
    TQ_Quarvo* edited = GetPropertyClassObject();
    if (!ParentUGL_Borehole || !edited) return;
    const QFileInfo info(AFileName);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (const quint8 standard : {0, 8, 9, 31, 22, 25, 6, 2, 42}) {
        const QByteArray document = ParentUGL_Borehole->UGLXMLDocument(edited, standard);
        SaveFileReplacing(stem + QLatin1Char('_') + QString::number(standard) + QStringLiteral(".xml"),
                          [&document](QIODevice& AFile) { AFile.write(document); });
    }
}

// Checks the interbedding code alone; depths and texts are not examined. An object without a
// description passes, an empty code fails before its validity is asked, and the message appears
// only on request, so the method can also serve as a silent test.
bool TQFRM_UGL_Layer::FrameIsValid(bool ShowErrorMessage) {
    const TQClass_UGL_Description* description = Description();
    if (!description) return true;
    if (!description->InterbeddedCode().isEmpty() && description->HasValidInterbeddedCode()) return true;
    if (ShowErrorMessage) MsgDlgButtonsRes(5864, 1635, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK, TMsgDlgType::mtError);
    return false;
}

} // namespace quarvo
