/*
 * Lets the user edit the drawing settings of a well-construction column, one settings object per
 * page. A page connects to its object in SetPropertyClassObject, copies the stored values into its
 * controls in SetupEdits, and from then on its handlers write a changed value back and report it
 * with PropertyChange. FInSetup links the two directions: it is set while a page fills its own
 * controls, so that filling them does not count as an edit. The typed accessors cast FPropQuarvo
 * anew on every call and give null for an absent or differently typed object, in which case
 * handlers and SetupEdits do nothing. The wellpages helpers keep the list of standards, whose
 * first line stands for the automatic choice.
 */
#include "pages/wells/TQFRM_WellPages.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_WellParams.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/ComboChoiceList.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "pages/logs/LogPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_WellDataSource)
QUARVO_FRAME_CLASS_IMPL(TQFRM_WellGraphic)
QUARVO_FRAME_CLASS_IMPL(TQFRM_BasicLineWide)
QUARVO_FRAME_CLASS_IMPL(TQFRM_WellGraphicLines)
QUARVO_FRAME_CLASS_IMPL(TQFRM_WellHorScale)

namespace wellpages {

// Without GlobalTranslationTypes the list still gets its automatic line, so index 0 exists after
// every call.
void FillStandards(TQuarvoCBDropDownList* AList) {
    AList->clear();
    TStringList entries;
    if (GlobalTranslationTypes) GlobalTranslationTypes->GetTypeNamesAuto(entries);
    QStringList lines = entries.ToQStringList();
    // the automatic entry stays first
    const QString automatic = QLatin1Char('(') + GetText(1038) + QLatin1Char(')');
    // GetTypeNamesAuto may deliver the automatic entry among the names. It is taken out before
    // sorting and put back on top, because SelectStandard and SelectedStandard rely on index 0
    // being the automatic line.
    lines.removeAll(automatic);
    std::sort(lines.begin(), lines.end(),
              [](const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) < 0; });
    AList->addItem(automatic);
    AList->addItems(lines);
}

void SelectStandard(TQuarvoCBDropDownList* AList, int AStandard) {
    int index = 0;
    for (int i = 1; AStandard != 0 && i < AList->count(); ++i)
        if (logpages::BracketNumber(AList->itemText(i), -1) == AStandard) {
            index = i;
            break;
        }
    AList->setCurrentIndex(index);
}

int SelectedStandard(const TQuarvoCBDropDownList* AList) {
    // An index of -1, when nothing is selected, counts as automatic just like index 0.
    return AList->currentIndex() <= 0 ? 0 : logpages::BracketNumber(AList->currentText(), 0);
}

// The name is looked up in the lines of the list, so FillStandards has to run first. An object
// whose standard has no line there gives an empty text as well.
QString CurrentStandardText(const TQuarvoCBDropDownList* AList, int AStored, const TQClass_QuarvoObject* AObject) {
    if (AStored != 0 || !AObject) return {};
    const int standard = AObject->GetLanguageID();
    for (int i = 1; i < AList->count(); ++i)
        if (logpages::BracketNumber(AList->itemText(i), -1) == standard)
            return GetText(3134) + QStringLiteral(":  ") + AList->itemText(i);
    return {};
}

// AInSetup is the page's own FInSetup, handed in by reference so that the failure branch can hold
// back the list's handler. A table name that is empty skips its library without an error.
void LoadStandardLibraries(int AStandard, TQuarvoCBDropDownList* AList, bool& AInSetup) {
    if (AStandard == 0) return;
    try {
        QString signs, symbols;
        if (GlobalTranslationTypes) {
            signs = GlobalTranslationTypes->GetSignTable(quint16(AStandard));
            symbols = GlobalTranslationTypes->GetSymbTable(quint16(AStandard));
        }
        if (!signs.isEmpty()) LoadSignLib(signs, false);
        if (!symbols.isEmpty()) LoadSymbolLib(symbols, false);
    } catch (...) {
        // the standard cannot be drawn: back to the automatic line, nothing stored
        const ScopedValue<bool> guard(AInSetup, true);
        // Changing the index would otherwise run the page's change handler again from within
        // itself. The guard puts the flag back when the exception leaves this block.
        AList->setCurrentIndex(0);
        // The exception has to go on to the caller: StandardChange stores the number after this
        // call, and swallowing the error here would let it store a standard whose libraries did
        // not load.
        throw;
    }
}

TQClass_QuarvoObject* LoadedObject(const TQ_Quarvo* AObject) {
    return logpages::CurrentObject(AObject);
}

} // namespace wellpages

namespace {

// Gives null without an object and also when the parent is of another type, so callers test the
// result before use.
TQClass_GraphicElementar* OwningElement(const TQ_Quarvo* AObject) {
    return AObject ? dynamic_cast<TQClass_GraphicElementar*>(AObject->GetParentGraphicElementar()) : nullptr;
}

TQuarvoCheckBox* Check(QWidget* AParent, const char* AName, quint16 AText) {
    auto* box = NamedWidget<TQuarvoCheckBox>(AParent, AName);
    box->setText(GetText(AText));
    return box;
}

TQuarvoLabel* Caption(QWidget* AParent, const char* AName, const QString& AText) {
    auto* label = NamedWidget<TQuarvoLabel>(AParent, AName);
    label->setText(AText);
    return label;
}

// AMin and AMax are in the unit shown to the user. The handlers convert to the stored unit, so a
// change of limits or decimals here has to be checked against the integer type they cast to.
TQuarvoSpinEdit* FloatSpin(QWidget* AParent, const char* AName, int ADecimals, double AMin, double AMax,
                           double AIncrement) {
    auto* spin = NamedWidget<TQuarvoSpinEdit>(AParent, AName);
    spin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    spin->SetFloatDecimals(quint8(ADecimals));
    spin->SetMinValue(AMin);
    spin->SetMaxValue(AMax);
    spin->SetIncrement(AIncrement);
    return spin;
}

} // namespace

// ---- data source ----

TQFRM_WellDataSource::TQFRM_WellDataSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBSources(Caption(this, "LBSources", GetTextColon(2806))),
      CBSources(NamedWidget<TQuarvoCBDropDown>(this, "CBSources")),
      GBMultiFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMultiFrame")),
      LBIndex(Caption(GBMultiFrame, "LBIndex", GetTextColon(3374))),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")) {
    // The list accepts typed text too, which is why SourceChange has to cope with entries that
    // carry no bracketed number. GBMultiFrame must stay declared before LBIndex and EDIndex in the
    // class: members are initialised in declaration order, and both take it as their parent.
    CBSources->setEditable(true);
    GBMultiFrame->setTitle(GetText(2998));
    // The upper limit of 65000 fits the quint16 in which the index is stored.
    chartpages::SetupIntSpin(EDIndex, 1, 65000);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBSources);
    outer->addWidget(CBSources);
    auto* frame = new QHBoxLayout(GBMultiFrame);
    frame->addWidget(LBIndex);
    frame->addWidget(EDIndex);
    frame->addStretch(1);
    outer->addWidget(GBMultiFrame);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    reportpages::OnListText(this, CBSources, FInSetup, [this] { SourceChange(); });
    OnText(this, EDIndex, FInSetup, [this] {
        TQClass_WellSourceOptions* source = Source();
        if (!source) return;
        source->SetMFrameObjIndex(quint16(EDIndex->CheckedIntValue()));
        // The hint is looked up by the stored index, not by the number in the edit, so this has to
        // follow the store.
        SetHints();
        PropertyChange(203);
    });
}

TQClass_WellSourceOptions* TQFRM_WellDataSource::Source() const {
    return dynamic_cast<TQClass_WellSourceOptions*>(FPropQuarvo);
}

void TQFRM_WellDataSource::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The element is fetched on connection because SetupEdits needs it for the version list, the
    // hints and the enabled state. It has to be fetched again for every new object, or the page
    // would go on using the element of the previous one.
    GraphicElementar = OwningElement(AProperty);
}

void TQFRM_WellDataSource::SetHints() {
    const TQClass_WellSourceOptions* source = Source();
    // Without an element or settings the hint is empty, which also clears a hint left from an
    // earlier object.
    const QString hint =
        GraphicElementar && source ? GraphicElementar->DATA_GetFrameObjectNameHint(source->MFrameObjIndex()) : QString();
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
}

void TQFRM_WellDataSource::SetupEdits() {
    const TQClass_WellSourceOptions* source = Source();
    if (!source) return;
    InSetup(FInSetup, [&] {
        CBSources->clear();
        // The element fills the list itself through the adapter, which lives just for this block.
        // It receives the stored version number as text. Without an element the list stays empty.
        if (GraphicElementar) {
            TComboChoiceList box(CBSources);
            GraphicElementar->SetWellDataTabName(box, QString::number(source->WellSource_Intv()));
        }
        EDIndex->SetIntValue(source->MFrameObjIndex());
        SetHints();
        // The object number has a meaning inside a multi-object frame, so the whole group is
        // disabled elsewhere. The stored index is still shown.
        const bool inFrame = GraphicElementar && GraphicElementar->INFO_IsPartOfMFrame();
        for (QWidget* control : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
            control->setEnabled(inFrame);
    });
}

// Splits a line into name and number. For "Plan A [12]" the brackets stand at 7 and 10, so the two
// characters from 8 give 12, and the name is "Plan A" without its trailing blank. "Plan A [x]"
// keeps the name but stores AutomaticVersion, since the bracket content is not a number.
void TQFRM_WellDataSource::SourceChange() {
    TQClass_WellSourceOptions* source = Source();
    if (!source) return;
    const QString text = CBSources->currentText();
    const qsizetype open = text.lastIndexOf(QLatin1Char('['));
    const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
    if (open >= 0 && close > open) {
        bool ok = false;
        const int number = text.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
        source->SetWellSource_VersionName(TrimRight(text.left(text.indexOf(QLatin1Char('[')))));
        source->SetWellSource_Intv(ok ? number : TQClass_WellSourceOptions::AutomaticVersion);
    } else {
        // Text without a closed pair of brackets means the automatic version. The name is emptied
        // with it, so that no name of an earlier choice stays beside the automatic number.
        source->SetWellSource_VersionName(QString());
        source->SetWellSource_Intv(TQClass_WellSourceOptions::AutomaticVersion);
    }
    PropertyChange(203);
}

// Acts on switching the mode on. Switching it off restores nothing here; the list shows the stored
// version again after the next SetupEdits.
void TQFRM_WellDataSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] { CBSources->SetQuarvoHelpText(GetText(1038)); });
}

// ---- drawing options ----

TQFRM_WellGraphic::TQFRM_WellGraphic(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBNorm(Caption(this, "LBNorm", GetTextColon(1127))),
      CBL_TRC(NamedWidget<TQuarvoCBDropDownList>(this, "CBL_TRC")), LBSelNorm(Caption(this, "LBSelNorm", {})),
      CBDrawColors(Check(this, "CBDrawColors", 1125)), cbx_DrawCasing(Check(this, "cbx_DrawCasing", 10498)),
      CBDrawSpecialCasing(Check(this, "CBDrawSpecialCasing", 3022)),
      CBDrawBorehole(Check(this, "CBDrawBorehole", 3021)), cbx_UseBLCODE(Check(this, "cbx_UseBLCODE", 10500)),
      cbx_DrawBackfill(Check(this, "cbx_DrawBackfill", 10499)),
      WithLabel(Caption(this, "WithLabel", GetTextColon(1512))), EdWidth(NamedWidget<TQuarvoSpinEdit>(this, "EdWidth")),
      LBDruck(Caption(this, "LBDruck", GetText(3092))), CBDrawCasingWall(Check(this, "CBDrawCasingWall", 1126)) {
    // The edit shows the pen width counted from 1, while the settings hold it less one: 1 is
    // stored as 0 and 50 as 49. SetupEdits adds the one again, so both places have to change
    // together.
    chartpages::SetupIntSpin(EdWidth, 1, 50);
    EdWidth->setMaxLength(2);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{LBNorm, CBL_TRC, LBSelNorm, new TQuarvoBevel(this), CBDrawColors,
                                         cbx_DrawCasing, CBDrawSpecialCasing, CBDrawBorehole})
        outer->addWidget(control);
    // The indent marks cbx_UseBLCODE as dependent on CBDrawBorehole above it, which also decides
    // whether it is enabled.
    auto* indented = new QHBoxLayout;
    indented->addSpacing(16);
    indented->addWidget(cbx_UseBLCODE);
    outer->addLayout(indented);
    outer->addWidget(cbx_DrawBackfill);
    auto* width = new QHBoxLayout;
    width->addWidget(WithLabel);
    width->addWidget(EdWidth);
    width->addStretch(1);
    outer->addLayout(width);
    outer->addWidget(LBDruck);
    outer->addWidget(CBDrawCasingWall);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    reportpages::OnIndex(this, CBL_TRC, FInSetup, [this] { StandardChange(); });
    // One handler body for all check boxes, with the setter given as a member pointer. Box, setter
    // and code are captured by value because the handler runs long after bind has returned.
    const auto bind = [this](TQuarvoCheckBox* ABox, void (TQClass_WellGraphicOptions::*ASet)(bool), int ACode) {
        OnClick(this, ABox, FInSetup, [this, ABox, ASet, ACode] {
            TQClass_WellGraphicOptions* options = Options();
            if (!options) return;
            (options->*ASet)(ABox->isChecked());
            // Recomputed after a click on any of the boxes, though it can change just with
            // CBDrawBorehole. The stored UseBLCODE value is left as it is when its box is
            // disabled.
            cbx_UseBLCODE->setEnabled(CBDrawBorehole->isChecked());
            PropertyChange(quint16(ACode));
        });
    };
    bind(CBDrawColors, &TQClass_WellGraphicOptions::SetDrawColors, 201);
    bind(cbx_DrawCasing, &TQClass_WellGraphicOptions::SetDrawCasing, 203);
    bind(CBDrawSpecialCasing, &TQClass_WellGraphicOptions::SetDrawSpecialCasing, 203);
    bind(CBDrawBorehole, &TQClass_WellGraphicOptions::SetDrawBorehole, 203);
    bind(cbx_UseBLCODE, &TQClass_WellGraphicOptions::SetUseBLCODE, 203);
    bind(cbx_DrawBackfill, &TQClass_WellGraphicOptions::SetDrawBackfill, 203);
    bind(CBDrawCasingWall, &TQClass_WellGraphicOptions::SetDrawWallThickness, 201);
    OnText(this, EdWidth, FInSetup, [this] {
        TQClass_WellGraphicOptions* options = Options();
        if (!options) return;
        options->SetSignPenWidth(quint8(EdWidth->CheckedIntValue() - 1));
        PropertyChange(293);
    });
}

TQClass_WellGraphicOptions* TQFRM_WellGraphic::Options() const {
    return dynamic_cast<TQClass_WellGraphicOptions*>(FPropQuarvo);
}

void TQFRM_WellGraphic::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // CurrentObject is read here and not on each use, so SetCurrentLabel describes the object that
    // was loaded when the page was connected.
    CurrentObject = wellpages::LoadedObject(AProperty);
}

// Needs a filled list, since the label repeats one of its lines. It is empty as soon as a
// particular standard is stored, because the list then shows that standard itself.
void TQFRM_WellGraphic::SetCurrentLabel() {
    const TQClass_WellGraphicOptions* options = Options();
    LBSelNorm->setText(options ? wellpages::CurrentStandardText(CBL_TRC, options->WellTRC(), CurrentObject) : QString());
}

void TQFRM_WellGraphic::SetupEdits() {
    const TQClass_WellGraphicOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        // The order matters: the lines must exist before one can be selected, and the label
        // searches the same lines.
        wellpages::FillStandards(CBL_TRC);
        wellpages::SelectStandard(CBL_TRC, options->WellTRC());
        SetCurrentLabel();
        CBDrawColors->setChecked(options->DrawColors());
        cbx_DrawCasing->setChecked(options->DrawCasing());
        CBDrawSpecialCasing->setChecked(options->DrawSpecialCasing());
        CBDrawBorehole->setChecked(options->DrawBorehole());
        cbx_UseBLCODE->setChecked(options->UseBLCODE());
        cbx_DrawBackfill->setChecked(options->DrawBackfill());
        EdWidth->SetIntValue(options->SignPenWidth() + 1);
        CBDrawCasingWall->setChecked(options->DrawWallThickness());
        // The handlers are held back during the fill, so the dependent box has to be enabled or
        // disabled here by hand, after CBDrawBorehole has received its value.
        cbx_UseBLCODE->setEnabled(CBDrawBorehole->isChecked());
    });
}

void TQFRM_WellGraphic::StandardChange() {
    TQClass_WellGraphicOptions* options = Options();
    if (!options) return;
    // Read before loading, because a failed load puts the list back to its first line.
    const int standard = wellpages::SelectedStandard(CBL_TRC);
    // Loading comes before storing: when it throws, the rest of this method is skipped, so the old
    // standard stays in the settings and no change is reported.
    wellpages::LoadStandardLibraries(standard, CBL_TRC, FInSetup);
    options->SetWellTRC(quint8(standard));
    // Follows the store because the label depends on the stored number: it appears on a change to
    // the automatic line and vanishes on a change to a particular standard.
    SetCurrentLabel();
    PropertyChange(203);
}

void TQFRM_WellGraphic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // These are sample states for the help display. They are set under FInSetup so that they do
    // not reach the settings object.
    InSetup(FInSetup, [&] {
        CBL_TRC->SetQuarvoHelpText(GetText(1038));
        LBSelNorm->clear();
        for (TQuarvoCheckBox* box : {CBDrawColors, CBDrawBorehole, CBDrawSpecialCasing}) box->setChecked(true);
    });
}

// ---- the width of a line ----

TQFRM_BasicLineWide::TQFRM_BasicLineWide(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBMM(NamedWidget<TQuarvoRadioButton>(this, "RBMM")),
      EdWidthHMM(FloatSpin(this, "EdWidthHMM", 2, 0.01, 50, 0.1)),
      RBPixel(NamedWidget<TQuarvoRadioButton>(this, "RBPixel")),
      EdWidthPixel(NamedWidget<TQuarvoSpinEdit>(this, "EdWidthPixel")) {
    RBMM->setText(QStringLiteral("mm"));
    RBPixel->setText(GetText(2639));
    // As with the pen width of the drawing options, the pixel width is shown counted from 1 and
    // stored less one, so 3 pixels are stored as 2.
    chartpages::SetupIntSpin(EdWidthPixel, 1, 50);
    EdWidthPixel->setMaxLength(2);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    for (QWidget* control : std::initializer_list<QWidget*>{RBMM, EdWidthHMM, RBPixel, EdWidthPixel})
        row->addWidget(control);
    row->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // Both buttons share one handler that looks at RBMM alone: checked means millimetres,
    // unchecked means pixels. Changing the unit leaves both stored widths untouched, so changing
    // back brings the former width into use again.
    for (TQuarvoRadioButton* button : {RBMM, RBPixel})
        OnClick(this, button, FInSetup, [this] {
            TQClass_Line* line = Line();
            if (!line) return;
            line->SetExtendedPen(RBMM->isChecked());
            EnableWidths(line->ExtendedPen());
            PropertyChange(201);
        });
    OnText(this, EdWidthHMM, FInSetup, [this] {
        TQClass_Line* line = Line();
        if (!line) return;
        // Stored in hundredths of a millimetre: 0.35 becomes 35. The limits 0.01 and 50 give 1 to
        // 5000, which fits the quint16.
        line->SetWidthHMM(quint16(ScaledRound(EdWidthHMM->CheckedValue(), 100)));
        PropertyChange(201);
    });
    OnText(this, EdWidthPixel, FInSetup, [this] {
        TQClass_Line* line = Line();
        if (!line) return;
        line->SetWidth(quint8(EdWidthPixel->CheckedIntValue() - 1));
        PropertyChange(201);
    });
}

TQClass_Line* TQFRM_BasicLineWide::Line() const {
    return dynamic_cast<TQClass_Line*>(FPropQuarvo);
}

// Exactly one of the two edits is open at a time; the other still shows its stored width.
void TQFRM_BasicLineWide::EnableWidths(bool AMillimetres) {
    EdWidthHMM->setEnabled(AMillimetres);
    EdWidthPixel->setEnabled(!AMillimetres);
}

void TQFRM_BasicLineWide::SetupEdits() {
    const TQClass_Line* line = Line();
    if (!line) return;
    InSetup(FInSetup, [&] {
        (line->ExtendedPen() ? RBMM : RBPixel)->setChecked(true);
        // The divisor is a floating-point number on purpose: 35 has to come back as 0.35, and an
        // integer division would give 0.
        EdWidthHMM->SetValue(line->WidthHMM() / 100.0);
        EdWidthPixel->SetIntValue(line->Width() + 1);
        EnableWidths(line->ExtendedPen());
    });
}

// ---- lines ----

TQFRM_WellGraphicLines::TQFRM_WellGraphicLines(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBBoreholeLine(Caption(this, "LBBoreholeLine", GetTextColon(3244))),
      SubFrameBLine(static_cast<TQFRM_BasicLineHorz*>(
          CreateSubFrame(TQFRM_BasicLineHorz::Class(), this, QStringLiteral("SubFrameBLine"), 0, 0))),
      LBCasingLine(Caption(this, "LBCasingLine", GetTextColon(1196))),
      SubFrameRLine(static_cast<TQFRM_BasicLineWide*>(
          CreateSubFrame(TQFRM_BasicLineWide::Class(), this, QStringLiteral("SubFrameRLine"), 0, 0))),
      LBCenterLine(Caption(this, "LBCenterLine", GetTextColon(10405))),
      cbx_DrawCenterLine(NamedWidget<TQuarvoCheckBox>(this, "cbx_DrawCenterLine")),
      SubFrameCenterLine(static_cast<TQFRM_BasicLineHorz*>(
          CreateSubFrame(TQFRM_BasicLineHorz::Class(), this, QStringLiteral("SubFrameCenterLine"), 0, 0))) {
    // The initializers cast the result of CreateSubFrame statically, without a check at run time.
    // The class passed there and the type of the member therefore have to be changed together.
    cbx_DrawCenterLine->setText(GetTextColon(5752));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBBoreholeLine);
    outer->addWidget(SubFrameBLine);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addSpacing(10);
    outer->addWidget(LBCasingLine);
    outer->addWidget(SubFrameRLine);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addSpacing(10);
    outer->addWidget(LBCenterLine);
    outer->addSpacing(10);
    outer->addWidget(cbx_DrawCenterLine);
    outer->addWidget(SubFrameCenterLine);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, cbx_DrawCenterLine, FInSetup, [this] {
        TQClass_WellGraphicLines* lines = Lines();
        if (!lines) return;
        lines->SetDrawCenterLine(cbx_DrawCenterLine->isChecked());
        PropertyChange(201);
    });
}

TQClass_WellGraphicLines* TQFRM_WellGraphicLines::Lines() const {
    return dynamic_cast<TQClass_WellGraphicLines*>(FPropQuarvo);
}

// Hands the three line objects inside the settings to the sub-pages, which then edit them
// directly. When the object is not of the expected type they get null, so they do not stay
// connected to the lines of the previous object.
void TQFRM_WellGraphicLines::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_WellGraphicLines* lines = Lines();
    SubFrameBLine->SetPropertyClassObject(lines ? lines->BoreholeLineOptions() : nullptr, AParentFrameHandler);
    SubFrameRLine->SetPropertyClassObject(lines ? lines->CasingLineOptions() : nullptr, AParentFrameHandler);
    SubFrameCenterLine->SetPropertyClassObject(lines ? lines->CenterLineOptions() : nullptr, AParentFrameHandler);
}

void TQFRM_WellGraphicLines::SetupEdits() {
    const TQClass_WellGraphicLines* lines = Lines();
    if (!lines) return;
    InSetup(FInSetup, [&] {
        // The sub-pages read the line objects they received in SetPropertyClassObject, so that
        // call has to come before this one.
        SubFrameBLine->SetupEdits();
        SubFrameRLine->SetupEdits();
        SubFrameCenterLine->SetupEdits();
        cbx_DrawCenterLine->setChecked(lines->DrawCenterLine());
    });
}

// ---- horizontal scale ----

TQFRM_WellHorScale::TQFRM_WellHorScale(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBScale(Caption(this, "LBScale", GetText(1120))),
      LBScalePrefix(Caption(this, "LBScalePrefix", QStringLiteral("1:"))),
      REScale(NamedWidget<TQuarvoSpinEdit>(this, "REScale")), CBConst(NamedWidget<TQuarvoCheckBox>(this, "CBConst")),
      REConstWide(FloatSpin(this, "REConstWide", 1, 1, 250, 1)), LBConstMM(reportpages::MillimetreLabel(this)),
      CBCenter(Check(this, "CBCenter", 3168)), LBPer(Caption(this, "LBPer", GetTextColon(3245))),
      EdPerc(NamedWidget<TQuarvoSpinEdit>(this, "EdPerc")), LBPercent(Caption(this, "LBPercent", QStringLiteral("%"))) {
    chartpages::SetupIntSpin(REScale, 1, 1000);
    REScale->setMaxLength(5);
    CBConst->setText(GetTextColon(1426));
    LBPer->setWordWrap(true);
    // The percentage may be negative. Four characters leave room for the sign, as in "-500".
    chartpages::SetupIntSpin(EdPerc, -500, 500);
    EdPerc->setMaxLength(4);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(LBScale, 0, 0);
    grid->addWidget(LBScalePrefix, 0, 1);
    grid->addWidget(REScale, 0, 2);
    grid->addWidget(CBConst, 1, 0, 1, 2);
    grid->addWidget(REConstWide, 1, 2);
    grid->addWidget(LBConstMM, 1, 3);
    grid->setColumnStretch(4, 1);
    outer->addLayout(grid);
    outer->addWidget(CBCenter);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(LBPer);
    auto* percent = new QHBoxLayout;
    percent->addWidget(EdPerc);
    percent->addWidget(LBPercent);
    percent->addStretch(1);
    outer->addLayout(percent);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    OnText(this, REScale, FInSetup, [this] {
        // The comma joins both calls under the one condition: the value is stored first, then the
        // change is reported.
        if (TQClass_WellHorScale* scale = Scale()) scale->SetScale(quint16(REScale->CheckedIntValue())), PropertyChange(212);
    });
    // Entering the edit opens the number dialog at once, so the scale is normally set in
    // REScaleEnter.
    OnFocusEnter(this, REScale, FInSetup, [this] { REScaleEnter(); });
    OnClick(this, CBConst, FInSetup, [this] {
        TQClass_WellHorScale* scale = Scale();
        if (!scale) return;
        scale->SetUseConstantWide(CBConst->isChecked());
        // The scale has no use while a constant width is set, so its edit is closed. SetupEdits
        // repeats this after a load, when this handler does not run.
        REScale->setEnabled(!scale->UseConstantWide());
        PropertyChange(212);
    });
    // The edit takes one decimal, but the stored value is a whole number of millimetres times ten:
    // 12.5 is rounded to 12 and stored as 120, 13.5 becomes 14 and is stored as 140. The upper
    // limit of 250 gives 2500.
    OnText(this, REConstWide, FInSetup, [this] {
        TQClass_WellHorScale* scale = Scale();
        if (!scale) return;
        // whole millimetres, halves to even
        scale->SetConstantWide(quint16(ScaledRound(REConstWide->CheckedValue(), 1) * 10));
        PropertyChange(212);
    });
    OnClick(this, CBCenter, FInSetup, [this] {
        if (TQClass_WellHorScale* scale = Scale()) scale->SetUseCenterAxis(CBCenter->isChecked()), PropertyChange(293);
    });
    OnText(this, EdPerc, FInSetup, [this] {
        if (TQClass_WellHorScale* scale = Scale())
            scale->SetBoreHolePercent(qint16(EdPerc->CheckedIntValue())), PropertyChange(212);
    });
}

TQClass_WellHorScale* TQFRM_WellHorScale::Scale() const {
    return dynamic_cast<TQClass_WellHorScale*>(FPropQuarvo);
}

void TQFRM_WellHorScale::SetupEdits() {
    TQClass_WellHorScale* scale = Scale();
    if (!scale) return;
    InSetup(FInSetup, [&] {
        REScale->SetIntValue(scale->Scale());
        CBConst->setChecked(scale->UseConstantWide());
        // Tenths back to millimetres: a stored 120 shows as 12.
        REConstWide->SetIntValue(scale->ConstantWide() / 10);
        CBCenter->setChecked(scale->UseCenterAxis());
        EdPerc->SetIntValue(scale->BoreHolePercent());
        // This changes the settings object, which is why the pointer here is not const as in the
        // other pages. REScaleEnter reaches this call too, after it has stored the new scale.
        scale->SaveParams();
        REScale->setEnabled(!scale->UseConstantWide());
    });
}

// Runs when REScale receives the focus. The dialog starts with the shown scale and returns its
// result in the same variable. An entry of 2500 is stored as 1000, and 0.3 is rounded to 0 and
// then raised to 1. On cancel nothing is stored, reloaded or reported.
void TQFRM_WellHorScale::REScaleEnter() {
    TQClass_WellHorScale* scale = Scale();
    if (!scale) return;
    double value = std::round(REScale->Value());
    if (ExecuteNumberDialogAtControl(value, GetText(1120), REScale)) {
        // the dialog is not bound to the edit's limits: the scale stays within what the edit shows
        scale->SetScale(quint16(std::clamp(ScaledRound(value, 1), 1, 1000)));
        // Brings the limited value into the edit, which may differ from what was typed into the
        // dialog.
        SetupEdits();
        PropertyChange(212);
    }
    // The focus leaves the edit after OK and cancel alike. If it stayed there, a further click on
    // the edit would not count as entering it, and the dialog would not open again.
    SetFocusToTreeView();
}

void TQFRM_WellHorScale::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample numbers for the help display, set under FInSetup so that scale, width and percentage
    // in the settings keep their values.
    InSetup(FInSetup, [&] {
        REScale->SetIntValue(10);
        REConstWide->SetIntValue(20);
        EdPerc->SetIntValue(0);
    });
}

} // namespace quarvo
