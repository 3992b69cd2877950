/*
 * Builds four property pages for the component layers of a log: the switch with its configuration
 * list, the component areas, the component symbols and the limits of the restriction. SetupEdits
 * copies the connected object's values into the controls under the FInSetup flag, and the edit
 * handlers write changes back, mostly followed by a post of 203 (components and restriction) or
 * 201 (areas and symbols). Two pages accept a single object class, while the area and symbol pages
 * accept a fixed list of classes and then work through a common base. In help mode the pages show
 * example values that are not stored.
 */
#include "pages/logs/TQFRM_LogSubLayers.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_LogLayers.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LogSubLayers)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogSubLayersArea)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogSubLayersSymbol)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogSubLayersPADRUNParams)

namespace {

// The caption of a millimetre field: the text and " (mm):".
QString MillimetreCaption(quint16 AText) {
    return GetText(AText) + QStringLiteral(" (mm):");
}

// A whole-number field of at most ADigits digits.
void SetupCount(TQuarvoSpinEdit* ASpin, int AMin, int AMax, int ADigits) {
    // The digit limit has to fit the largest value: a maximum of 20 needs 2 digits, one of 100
    // needs 3. A smaller limit would make the top of the range impossible to type.
    chartpages::SetupIntSpin(ASpin, AMin, AMax);
    ASpin->setMaxLength(ADigits);
}

// A label of a unit beside a field.
TQuarvoLabel* UnitLabel(const QString& AText, QWidget* AParent) {
    auto* label = new TQuarvoLabel(AParent);
    label->setText(AText);
    return label;
}

// The field's value limited to its range, rounded (halves to even).
int WholeValue(const TQuarvoSpinEdit* ASpin) {
    // The factor 1 keeps the unit, so only the rounding acts: 12.5 gives 12 and 13.5 gives 14.
    return ScaledRound(ASpin->CheckedValue(), 1);
}

} // namespace

// ---- components ----

TQFRM_LogSubLayers::TQFRM_LogSubLayers(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawSubLayers(NamedWidget<TQuarvoCheckBox>(this, "CBDrawSubLayers")),
      LBConfig(NamedWidget<TQuarvoLabel>(this, "LBConfig")),
      CBLocTypes(NamedWidget<TQuarvoCBDropDownList>(this, "CBLocTypes")) {
    CBDrawSubLayers->setText(GetText(3192));
    LBConfig->setText(GetText(3203));
    LBConfig->setWordWrap(true);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawSubLayers);
    outer->addWidget(LBConfig);
    outer->addWidget(CBLocTypes);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    OnClick(this, CBDrawSubLayers, FInSetup, [this] {
        TQClass_SubLayers* sub = SubLayers();
        if (!sub) return;
        sub->SetDrawSubLayers(CBDrawSubLayers->isChecked());
        // Comes after the setter, so the refresh of the child nodes already works with the new
        // switch value.
        sub->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(203);
    });
    // This signal is connected directly, so the handler tests FInSetup itself and wraps its work
    // in GuardedCall. The chosen entry is identified by the text in its square brackets and not by
    // its list index, so the order of the list may change, but each entry must keep its bracketed
    // part.
    connect(CBLocTypes, &QComboBox::currentIndexChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            TQClass_SubLayers* sub = SubLayers();
            if (!sub) return;
            // the drawn object's type sets the configuration when the log is drawn: nothing to post
            sub->SetConfigTypeByDesc(LastBracketContent(CBLocTypes->currentText(), QLatin1Char('['), QLatin1Char(']')));
            sub->TreeViewUI_RefreshChildNodes(true);
        });
    });
}

TQClass_SubLayers* TQFRM_LogSubLayers::SubLayers() const {
    return dynamic_cast<TQClass_SubLayers*>(FPropQuarvo);
}

void TQFRM_LogSubLayers::SetupEdits() {
    const TQClass_SubLayers* sub = SubLayers();
    if (!sub) return;
    // The flag has to cover the whole refill: clear, addItems and setCurrentIndex can each emit
    // currentIndexChanged, and without it the handler would store an empty or first entry over the
    // object's configuration.
    InSetup(FInSetup, [&] {
        CBDrawSubLayers->setChecked(sub->DrawSubLayers());
        TStringList types;
        // One call fills the list and returns the index of the entry to select, so the index fits
        // only this list in this order.
        const int selected = sub->GetConfigTypeList(types);
        CBLocTypes->clear();
        CBLocTypes->addItems(types.ToQStringList());
        // Has to follow addItems, since an index cannot be selected in an empty list. An index of
        // -1 leaves no entry selected.
        CBLocTypes->setCurrentIndex(selected);
    });
}

void TQFRM_LogSubLayers::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Shows the box ticked for the help display; the setup flag keeps DrawSubLayers of a connected
    // object unchanged.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CBDrawSubLayers->setChecked(true); });
}

// ---- component areas ----

TQFRM_LogSubLayersArea::TQFRM_LogSubLayersArea(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawSubLayersAreas(NamedWidget<TQuarvoCheckBox>(this, "CBDrawSubLayersAreas")),
      LBOffset(NamedWidget<TQuarvoLabel>(this, "LBOffset")), EDOffset(NamedWidget<TQuarvoSpinEdit>(this, "EDOffset")) {
    CBDrawSubLayersAreas->setText(GetText(3201));
    LBOffset->setText(MillimetreCaption(3200));
    chartpages::SetupTenthsSpin(EDOffset, -100, 100);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawSubLayersAreas);
    outer->addWidget(LBOffset);
    outer->addWidget(EDOffset);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    OnClick(this, CBDrawSubLayersAreas, FInSetup, [this] {
        if (TQClass_SubLayersAreas* areas = Areas()) areas->SetDrawLayers(CBDrawSubLayersAreas->isChecked());
        PropertyChange(201);
    });
    OnText(this, EDOffset, FInSetup, [this] {
        // StoredTenths here and ShowTenths in SetupEdits are the two directions of one conversion;
        // a change of unit has to be made in both.
        if (TQClass_SubLayersAreas* areas = Areas()) areas->SetXOffset(chartpages::StoredTenths(EDOffset));
        PropertyChange(201);
    });
}

// Accepts only the five listed classes and returns null for anything else, including no object. A
// new area class has to be added here, or the page will neither show nor store its values. The
// static_cast relies on each listed class deriving from TQClass_SubLayersAreas, which the
// dynamic_casts do not check.
TQClass_SubLayersAreas* TQFRM_LogSubLayersArea::Areas() const {
    TQ_Quarvo* object = FPropQuarvo;
    const bool known = dynamic_cast<TQClass_SubLayersTARVLayers*>(object) ||
                       dynamic_cast<TQClass_SubLayersQ1Layers*>(object) ||
                       dynamic_cast<TQClass_SubLayersQ3Layers*>(object) ||
                       dynamic_cast<TQClass_SubLayersR1Layers*>(object) ||
                       dynamic_cast<TQClass_SubLayersZ1Layers*>(object);
    return known ? static_cast<TQClass_SubLayersAreas*>(object) : nullptr;
}

void TQFRM_LogSubLayersArea::SetupEdits() {
    // an object of another class keeps the controls as they are, and the handlers still post
    const TQClass_SubLayersAreas* areas = Areas();
    InSetup(FInSetup, [&] {
        if (!areas) return;
        CBDrawSubLayersAreas->setChecked(areas->DrawLayers());
        chartpages::ShowTenths(EDOffset, areas->XOffset());
    });
}

void TQFRM_LogSubLayersArea::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Only the box is set for the help display; the offset field keeps what it shows.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CBDrawSubLayersAreas->setChecked(true); });
}

// ---- component symbols ----

TQFRM_LogSubLayersSymbol::TQFRM_LogSubLayersSymbol(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawSymbols(NamedWidget<TQuarvoCheckBox>(this, "CBDrawSymbols")),
      LBS(NamedWidget<TQuarvoLabel>(this, "LBS")), LBX(NamedWidget<TQuarvoLabel>(this, "LBX")),
      EDX(NamedWidget<TQuarvoSpinEdit>(this, "EDX")), LBY(NamedWidget<TQuarvoLabel>(this, "LBY")),
      EDY(NamedWidget<TQuarvoSpinEdit>(this, "EDY")), LBOffset(NamedWidget<TQuarvoLabel>(this, "LBOffset")),
      EDOffset(NamedWidget<TQuarvoSpinEdit>(this, "EDOffset")) {
    CBDrawSymbols->setText(GetText(3199));
    LBS->setText(MillimetreCaption(2599));
    LBX->setText(GetTextColon(1050));
    LBY->setText(GetTextColon(1051));
    LBOffset->setText(MillimetreCaption(3200));
    chartpages::SetupTenthsSpin(EDX, 0, 50);
    chartpages::SetupTenthsSpin(EDY, 0, 50);
    chartpages::SetupTenthsSpin(EDOffset, -100, 100);
    auto* grid = new QGridLayout(this);
    grid->addWidget(CBDrawSymbols, 0, 0, 1, 2);
    grid->addWidget(LBS, 1, 0, 1, 2);
    grid->addWidget(LBX, 2, 0);
    grid->addWidget(EDX, 2, 1);
    grid->addWidget(LBY, 3, 0);
    grid->addWidget(EDY, 3, 1);
    grid->addWidget(LBOffset, 4, 0, 1, 2);
    grid->addWidget(EDOffset, 5, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    OnClick(this, CBDrawSymbols, FInSetup, [this] {
        if (TQClass_SubLayersSymbols* symbols = Symbols()) symbols->SetDrawSymbols(CBDrawSymbols->isChecked());
        PropertyChange(201);
    });
    // Pairs each field with the property number it is stored under. The numbers must match the
    // getters used in SetupEdits: 3 is read back as XWide, 4 as YWide and 5 as XOffset. A swapped
    // pair would still compile but would store a width in the wrong place.
    const std::pair<TQuarvoSpinEdit*, int> lengths[] = {{EDX, 3}, {EDY, 4}, {EDOffset, 5}};
    // The handlers run long after this constructor has ended, so each lambda copies its field
    // pointer and number instead of referring to the local array.
    for (const auto& [field, property] : lengths)
        OnText(this, field, FInSetup, [this, field = field, property = property] {
            if (TQClass_SubLayersSymbols* symbols = Symbols())
                symbols->SetPVInt16(property, chartpages::StoredTenths(field));
            PropertyChange(201);
        });
}

// Works like Areas() above, with two accepted classes: any other object gives null, and a further
// symbol class has to be listed here before the page can edit it.
TQClass_SubLayersSymbols* TQFRM_LogSubLayersSymbol::Symbols() const {
    TQ_Quarvo* object = FPropQuarvo;
    const bool known =
        dynamic_cast<TQClass_SubLayersTARVSymbols*>(object) || dynamic_cast<TQClass_SubLayersZ1Symbols*>(object);
    return known ? static_cast<TQClass_SubLayersSymbols*>(object) : nullptr;
}

void TQFRM_LogSubLayersSymbol::SetupEdits() {
    // an object of another class keeps the controls as they are, and the handlers still post
    const TQClass_SubLayersSymbols* symbols = Symbols();
    // All four controls are filled under one flag; otherwise the first field set would run its
    // handler and post 201 while the others still show old values.
    InSetup(FInSetup, [&] {
        if (!symbols) return;
        CBDrawSymbols->setChecked(symbols->DrawSymbols());
        chartpages::ShowTenths(EDX, symbols->XWide());
        chartpages::ShowTenths(EDY, symbols->YWide());
        chartpages::ShowTenths(EDOffset, symbols->XOffset());
    });
}

void TQFRM_LogSubLayersSymbol::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Example values for the help display, written straight into the fields. The flag keeps them
    // out of a connected symbols object.
    InSetup(FInSetup, [&] {
        CBDrawSymbols->setChecked(true);
        EDX->SetValue(4);
        EDY->SetValue(4);
        EDOffset->SetValue(16);
    });
}

// ---- restriction ----

TQFRM_LogSubLayersPADRUNParams::TQFRM_LogSubLayersPADRUNParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB0(NamedWidget<TQuarvoLabel>(this, "LB0")),
      LB1(NamedWidget<TQuarvoLabel>(this, "LB1")), EDAnzahl(NamedWidget<TQuarvoSpinEdit>(this, "EDAnzahl")),
      LB2(NamedWidget<TQuarvoLabel>(this, "LB2")), EDMenge(NamedWidget<TQuarvoSpinEdit>(this, "EDMenge")),
      LB3(NamedWidget<TQuarvoLabel>(this, "LB3")), EDHeight(NamedWidget<TQuarvoSpinEdit>(this, "EDHeight")) {
    LB0->setText(GetText(3215) + QLatin1Char(':'));
    LB1->setText(GetText(3212) + QLatin1Char(':'));
    LB2->setText(GetText(3213) + QLatin1Char(':'));
    LB3->setText(GetText(3214) + QLatin1Char(':'));
    // These limits also protect the narrowing casts in the handlers below. Count and percentage
    // stay at or below 100 and fit a byte; the height reaches 100 x 10 = 1000 when stored and
    // therefore needs the 16-bit property.
    SetupCount(EDAnzahl, 2, 20, 2);
    SetupCount(EDMenge, 1, 100, 3);
    SetupCount(EDHeight, 5, 100, 3);
    auto* grid = new QGridLayout(this);
    grid->addWidget(LB0, 0, 0, 1, 3);
    grid->addWidget(LB1, 1, 0);
    grid->addWidget(EDAnzahl, 1, 1);
    grid->addWidget(LB2, 2, 0);
    grid->addWidget(EDMenge, 2, 1);
    grid->addWidget(UnitLabel(QStringLiteral("%"), this), 2, 2);
    grid->addWidget(LB3, 3, 0);
    grid->addWidget(EDHeight, 3, 1);
    grid->addWidget(UnitLabel(QStringLiteral("mm"), this), 3, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(4, 1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    // The three handlers of this page post only when an object of the right class took the value.
    // The property numbers 1, 2 and 3 correspond to MaxAnzahl, MinProzent and MinBlockHeight,
    // which SetupEdits reads.
    OnText(this, EDAnzahl, FInSetup, [this] {
        if (TQClass_SubLayersVELTANParams* params = Params()) {
            params->SetPVByte(1, quint8(WholeValue(EDAnzahl)));
            PropertyChange(203);
        }
    });
    OnText(this, EDMenge, FInSetup, [this] {
        if (TQClass_SubLayersVELTANParams* params = Params()) {
            params->SetPVByte(2, quint8(WholeValue(EDMenge)));
            PropertyChange(203);
        }
    });
    OnText(this, EDHeight, FInSetup, [this] {
        if (TQClass_SubLayersVELTANParams* params = Params()) {
            // The height is entered in millimetres and stored in tenths: 20 mm becomes 200. The
            // largest entry of 100 mm becomes 1000, well inside 16 bits.
            params->SetPVWord16(3, quint16(ScaledRound(EDHeight->CheckedValue(), 10)));
            PropertyChange(203);
        }
    });
}

TQClass_SubLayersVELTANParams* TQFRM_LogSubLayersPADRUNParams::Params() const {
    // The page edits a TQClass_SubLayersVELTANParams, although its own name says PADRUN; null for
    // any other object or none.
    return dynamic_cast<TQClass_SubLayersVELTANParams*>(FPropQuarvo);
}

void TQFRM_LogSubLayersPADRUNParams::SetupEdits() {
    const TQClass_SubLayersVELTANParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        EDAnzahl->SetIntValue(params->MaxAnzahl());
        EDMenge->SetIntValue(params->MinProzent());
        // Reverses the factor 10 of the height handler, so a stored 200 is shown as 20. Both
        // places have to use the same factor.
        EDHeight->SetIntValue(params->MinBlockHeight() / 10);
    });
}

void TQFRM_LogSubLayersPADRUNParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The examples lie inside the ranges set in the constructor (2 to 20, 1 to 100, 5 to 100) and
    // have to stay there if those limits change. The height is given in the field's millimetres,
    // not in stored tenths.
    InSetup(FInSetup, [&] {
        EDAnzahl->SetIntValue(3);
        EDMenge->SetIntValue(10);
        EDHeight->SetIntValue(20);
    });
}

} // namespace quarvo
