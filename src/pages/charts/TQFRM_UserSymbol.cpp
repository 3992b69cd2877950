/*
 * Edits symbols and texts that a user places in a chart, through a common base page and one
 * derived page for each kind. The base creates the name, position, absolute and clip controls and
 * handles all of them but the clip box, which the derived pages label and connect because its
 * property differs. The base addresses values by property number, so it needs no knowledge of the
 * concrete class. SetPropertyClassObject must run before SetupEdits, since it decides whether the
 * absolute box is enabled and SetupEdits reads that state.
 */
#include "pages/charts/TQFRM_UserSymbol.h"

#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_UserDesignItem)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UserSymbol)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UserText)

namespace {

// Property numbers that symbol and text have in common. The number of the absolute flag differs, 7
// for the symbol and 6 for the text, and is therefore passed to the base constructor.
constexpr int NameProp = 1, XProp = 2, YProp = 3;

void SetupFloatSpin(TQuarvoSpinEdit* ASpin, quint8 ADecimals, double AMin, double AMax, double AIncrement) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    ASpin->SetFloatDecimals(ADecimals);
    ASpin->SetMinValue(AMin);
    ASpin->SetMaxValue(AMax);
    ASpin->SetIncrement(AIncrement);
    // a row lower than the edit needs would leave its spin button unplaced
    ASpin->setMinimumHeight(ASpin->GetMinHeight());
}

// A text whose name holds "%LEG:" takes its text from the legend.
bool IsLegendText(const QString& AName) {
    // The marker may stand anywhere in the name and in any case: "Note %leg:1" counts, "LEG:1"
    // does not, as the percent sign is missing.
    return AName.contains(QLatin1String("%LEG:"), Qt::CaseInsensitive);
}

} // namespace

// ---- name, switch and position ----

TQFRM_UserDesignItem::TQFRM_UserDesignItem(QWidget* AOwner, int AAbsoluteProp)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), CBAbs(NamedWidget<TQuarvoCheckBox>(this, "CBAbs")),
      LBX(NamedWidget<TQuarvoLabel>(this, "LBX")), REX(NamedWidget<TQuarvoSpinEdit>(this, "REX")),
      LBY(NamedWidget<TQuarvoLabel>(this, "LBY")), REY(NamedWidget<TQuarvoSpinEdit>(this, "REY")),
      CBClip(NamedWidget<TQuarvoCheckBox>(this, "CBClip")), FAbsoluteProp(AAbsoluteProp) {
    LBName->setText(GetTextColon(2051));
    CBAbs->setText(GetText(4640));
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    for (TQuarvoSpinEdit* spin : {REX, REY}) SetupFloatSpin(spin, 4, 0, 0, 0.01);

    OnText(this, EDName, FInSetup, [this] {
        if (!FPropQuarvo) return;
        FPropQuarvo->SetPVString(NameProp, TrimRight(EDName->text()));
        // Must follow the storing of the name, because the text page reads the name back from its
        // object to decide whether the memo can be edited.
        NameChanged();
        RefreshClassName();
        PropertyChange(201);
    });
    OnText(this, REX, FInSetup, [this] {
        if (!FPropQuarvo) return;
        FPropQuarvo->SetPVReal(XProp, REX->Value());
        PropertyChange(201);
    });
    OnText(this, REY, FInSetup, [this] {
        if (!FPropQuarvo) return;
        FPropQuarvo->SetPVReal(YProp, REY->Value());
        PropertyChange(201);
    });
    OnClick(this, CBAbs, FInSetup, [this] {
        if (!FPropQuarvo) return;
        const bool absolute = CBAbs->isChecked();
        // Stored before the conversion because SetIncrements below reads this flag to choose the
        // step.
        FPropQuarvo->SetPVBoolean(AbsoluteProp(), absolute);
        if (FChartParams) {
            // ShowPosition changes both spin edits. Without the guard their handlers could write
            // the displayed value, rounded to four decimals, back over the exact converted one and
            // post further changes.
            const ScopedValue<bool> guard(FInSetup, true);
            // Reads the position in the old coordinates, then converts it: to axis values when the
            // box is ticked, to normalised ones when it is cleared. Without chart parameters this
            // block is skipped and the numbers keep their value.
            const double x = FPropQuarvo->GetPVReal(XProp), y = FPropQuarvo->GetPVReal(YProp);
            FPropQuarvo->SetPVReal(XProp, absolute ? FChartParams->GetDesignPolyPointX(x)
                                                   : FChartParams->GetDesignPolyPointNormX(x));
            FPropQuarvo->SetPVReal(YProp, absolute ? FChartParams->GetDesignPolyPointY(y)
                                                   : FChartParams->GetDesignPolyPointNormY(y));
            ShowPosition();
            SetIncrements();
        }
        PropertyChange(201);
    });
}

void TQFRM_UserDesignItem::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_DrawQDChart* chart = chartpages::EnclosingOf<TQClass_DrawQDChart>(AProperty);
    // Borrowed from the enclosing chart and replaced with each new object; null when the object
    // lies in no chart.
    FChartParams = chart ? chart->QDChartParams() : nullptr;
    CBAbs->setEnabled(FChartParams && FChartParams->AllowAbsoluteDesigns());
}

// The grid is returned without a parent, so the caller has to add it to a layout that takes
// ownership. Rows 0 to 3 are taken here; derived pages continue at row 4.
QGridLayout* TQFRM_UserDesignItem::PositionGrid() {
    auto* grid = new QGridLayout;
    grid->addWidget(LBName, 0, 0);
    grid->addWidget(EDName, 0, 1);
    grid->addWidget(CBAbs, 1, 0, 1, 2);
    grid->addWidget(LBX, 2, 0);
    grid->addWidget(REX, 2, 1);
    grid->addWidget(LBY, 3, 0);
    grid->addWidget(REY, 3, 1);
    return grid;
}

void TQFRM_UserDesignItem::ShowPosition() {
    // Does not test FPropQuarvo; callers make sure that it is set.
    REX->SetValue(FPropQuarvo->GetPVReal(XProp));
    REY->SetValue(FPropQuarvo->GetPVReal(YProp));
}

void TQFRM_UserDesignItem::SetIncrements() {
    // The step follows the stored flag, not the checkbox. Absolute positions move by whole axis
    // units, so 12 goes to 13, while normalised ones move by 0.01, so 0.5 goes to 0.51. With no
    // object the fine step applies.
    const double step = FPropQuarvo && FPropQuarvo->GetPVBoolean(AbsoluteProp()) ? 1 : 0.01;
    REX->SetIncrement(step);
    REY->SetIncrement(step);
}

// ---- the symbol ----

TQFRM_UserSymbol::TQFRM_UserSymbol(QWidget* AOwner)
    : TQFRM_UserDesignItem(AOwner, 7), LBXWide(NamedWidget<TQuarvoLabel>(this, "LBXWide")),
      REXWide(NamedWidget<TQuarvoSpinEdit>(this, "REXWide")), LBYWide(NamedWidget<TQuarvoLabel>(this, "LBYWide")),
      REYWide(NamedWidget<TQuarvoSpinEdit>(this, "REYWide")) {
    CBClip->setText(GetText(4643));
    LBXWide->setText(GetTextColon(1050));
    LBYWide->setText(GetTextColon(1051));
    for (TQuarvoSpinEdit* spin : {REXWide, REYWide}) SetupFloatSpin(spin, 3, -2, 2, 0.01);

    QGridLayout* grid = PositionGrid();
    grid->addWidget(LBXWide, 4, 0);
    grid->addWidget(REXWide, 4, 1);
    grid->addWidget(LBYWide, 5, 0);
    grid->addWidget(REYWide, 5, 1);
    grid->addWidget(CBClip, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, REXWide, FInSetup, [this] {
        if (!Symbol()) return;
        // Clamped again on the way into the object, so the stored width keeps the range of the
        // spin edit whatever Value() returns: 3.5 is stored as 2 and -7 as -2.
        Symbol()->SetPVReal(4, std::clamp(REXWide->Value(), -2.0, 2.0));
        PropertyChange(201);
    });
    OnText(this, REYWide, FInSetup, [this] {
        if (!Symbol()) return;
        Symbol()->SetPVReal(5, std::clamp(REYWide->Value(), -2.0, 2.0));
        PropertyChange(201);
    });
    OnClick(this, CBClip, FInSetup, [this] {
        if (!Symbol()) return;
        Symbol()->SetPVBoolean(8, CBClip->isChecked());
        PropertyChange(201);
    });
}

TQClass_UserSymbol* TQFRM_UserSymbol::Symbol() const {
    return dynamic_cast<TQClass_UserSymbol*>(FPropQuarvo);
}

void TQFRM_UserSymbol::SetupEdits() {
    const TQClass_UserSymbol* symbol = Symbol();
    if (!symbol) return;
    InSetup(FInSetup, [&] {
        EDName->setText(symbol->GetUserClassName());
        ShowPosition();
        REXWide->SetValue(symbol->RXWide());
        REYWide->SetValue(symbol->RYWide());
        // An absolute flag shows as ticked only where the chart allows absolute designs. The
        // stored flag itself is not altered by this.
        CBAbs->setChecked(CBAbs->isEnabled() && symbol->AbsoluteCoords());
        CBClip->setChecked(symbol->ClipSymbol());
        SetIncrements();
    });
}

void TQFRM_UserSymbol::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help display, set in the controls only; the symbol keeps its own.
    InSetup(FInSetup, [&] {
        EDName->setText(GetText(1061));
        REX->SetValue(0.2);
        REY->SetValue(0.3);
        REXWide->SetValue(0.5);
        REYWide->SetValue(0.5);
    });
}

// ---- the text ----

TQFRM_UserText::TQFRM_UserText(QWidget* AOwner)
    : TQFRM_UserDesignItem(AOwner, 6), LBText(NamedWidget<TQuarvoLabel>(this, "LBText")),
      TextMemo(NamedWidget<TQuarvoMemo>(this, "TextMemo")) {
    CBClip->setText(GetText(4642));
    LBText->setText(GetTextColon(1118));

    QGridLayout* grid = PositionGrid();
    grid->addWidget(CBClip, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addWidget(LBText);
    // The memo takes the remaining height, so this page needs no closing stretch as the symbol
    // page does.
    outer->addWidget(TextMemo, 1);
    FitHeight(this);

    OnClick(this, CBClip, FInSetup, [this] {
        if (!UserText()) return;
        UserText()->SetClipText(CBClip->isChecked());
        PropertyChange(201);
    });
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        // This signal is connected directly, so the handler tests FInSetup itself and wraps its
        // work in GuardedCall.
        if (FInSetup || !UserText()) return;
        GuardedCall([this] {
            QString text = TrimRight(TextMemo->toPlainText());
            // The object keeps its line breaks as carriage returns while the memo uses line feeds,
            // so a text of two lines "a", "b" is stored as "a\rb". SetupEdits makes the opposite
            // replacement, and the two must stay in step.
            text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
            UserText()->SetText(text);
            PropertyChange(201);
        });
    });
}

TQClass_UserText* TQFRM_UserText::UserText() const {
    return dynamic_cast<TQClass_UserText*>(FPropQuarvo);
}

void TQFRM_UserText::NameChanged() {
    // A legend text has its memo disabled, since what is typed there would not be the text shown.
    if (UserText()) TextMemo->setEnabled(!IsLegendText(UserText()->Name()));
}

void TQFRM_UserText::SetupEdits() {
    const TQClass_UserText* text = UserText();
    if (!text) return;
    InSetup(FInSetup, [&] {
        EDName->setText(text->GetUserClassName());
        ShowPosition();
        CBAbs->setChecked(CBAbs->isEnabled() && text->AbsoluteCoords());
        CBClip->setChecked(text->ClipText());
        SetIncrements();
        QString shown = text->Text();
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        TextMemo->setPlainText(shown);
        // Sets the memo's state for the newly loaded text; otherwise it would keep the state left
        // by the previous one.
        NameChanged();
    });
}

void TQFRM_UserText::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        EDName->setText(GetText(1118));
        REX->SetValue(0.5);
        REY->SetValue(1.1);
        TextMemo->setPlainText(QStringLiteral("Ca"));
    });
}

} // namespace quarvo
