/*
 * Lets the user set how a time-line series is drawn (curve, bars, symbols, legend entry) and how
 * an aggregation's stack is drawn. On both pages SetupEdits loads the stored object into the
 * controls under FInSetup and finishes with EnableControls, which works mainly from the check
 * marks just set. The handlers store one value, update enabling or tree nodes where needed, and
 * post 201 or 203 through PropertyChange. Lengths are shown with a decimal and stored in tenths.
 * The stack page numbers its five kinds 0 to 4, and its tables, layout rows and buttons all rely
 * on that numbering.
 */
#include "pages/charts/TQFRM_QDTimeLineGraphic.h"

#include "base/QuarvoTexts.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;
using namespace chartpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineGraphic)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineStackGraphic)

namespace {

// Position equals stored unit number: the handler casts the item straight to TTimeRange and
// SetupEdits uses the number as the item. The order must therefore match the enumeration's first
// five values, and the literal 4 in both places is the last index of this table.
constexpr quint16 BreakUnitTexts[] = {3401, 3389, 3390, 3391, 3392};

QString MillimetreCaption(quint16 AText) {
    return GetText(AText) + QLatin1Char(' ') + GetText(5303);
}

// A check box whose caption is a label of its own beside it.
QHBoxLayout* BoxWithLabel(TQuarvoCheckBox* ABox, TQuarvoLabel* ALabel, int AIndent = 0) {
    // Keeping the caption in a separate label allows it to wrap over several lines, which the text
    // of a Qt check box does not do.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(AIndent, 0, 0, 0);
    row->addWidget(ABox);
    row->addWidget(ALabel, 1);
    return row;
}

// A length in tenths of a millimetre for a 32-bit property (StoredTenths holds a 16-bit one).
qint32 StoredLength(const TQuarvoSpinEdit* AEdit) {
    // An entry of 1.5 becomes 15 and -2.5 becomes -25. The sign is kept, so callers with an
    // unsigned property have to cut off negative values themselves.
    return ScaledRound(AEdit->CheckedValue(), 10);
}

// The stack kinds of the percent group and of the value group.
bool IsPercentKind(int AKind) {
    // The numbers are those of KindButton: 0 and 1 are RdB_Percent and RdB_PercentTrend, 2 to 4
    // are RdB_Stack, RdB_StackTrend and rdb_Bar. A number outside 0 to 4 belongs to neither group,
    // so ChooseKind then leaves the axis setting alone.
    return AKind == 0 || AKind == 1;
}
bool IsValueKind(int AKind) {
    return AKind >= 2 && AKind <= 4;
}

} // namespace

// ---- the graphic of a series

TQFRM_QDTimeLineGraphic::TQFRM_QDTimeLineGraphic(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBCurve(NamedWidget<TQuarvoGroupBox>(this, "GBCurve")),
      CBDrawCurve(NamedWidget<TQuarvoCheckBox>(GBCurve, "CBDrawCurve")),
      CBDrawStair(NamedWidget<TQuarvoCheckBox>(GBCurve, "CBDrawStair")),
      CBDrawToEndOfChart(NamedWidget<TQuarvoCheckBox>(GBCurve, "CBDrawToEndOfChart")),
      CBBreakNull(NamedWidget<TQuarvoCheckBox>(GBCurve, "CBBreakNull")),
      CBBreakC(NamedWidget<TQuarvoCheckBox>(GBCurve, "CBBreakC")),
      LBBreak(NamedWidget<TQuarvoLabel>(GBCurve, "LBBreak")),
      EDBreakValue(NamedWidget<TQuarvoSpinEdit>(GBCurve, "EDBreakValue")),
      DRBreakTime(NamedWidget<TQuarvoCBDropDownList>(GBCurve, "DRBreakTime")),
      GBBar(NamedWidget<TQuarvoGroupBox>(this, "GBBar")), CBDrawBar(NamedWidget<TQuarvoCheckBox>(GBBar, "CBDrawBar")),
      CBBarComplete(NamedWidget<TQuarvoCheckBox>(GBBar, "CBBarComplete")),
      LBBarWide(NamedWidget<TQuarvoLabel>(GBBar, "LBBarWide")),
      EDBarWide(NamedWidget<TQuarvoSpinEdit>(GBBar, "EDBarWide")),
      lbl_BarXOffset(NamedWidget<TQuarvoLabel>(GBBar, "lbl_BarXOffset")),
      tbx_BarXOffset(NamedWidget<TQuarvoSpinEdit>(GBBar, "tbx_BarXOffset")),
      CBBarBreak(NamedWidget<TQuarvoCheckBox>(GBBar, "CBBarBreak")),
      LBBarBreak(NamedWidget<TQuarvoLabel>(GBBar, "LBBarBreak")),
      GBSymbols(NamedWidget<TQuarvoGroupBox>(this, "GBSymbols")),
      CBDrawSymbols(NamedWidget<TQuarvoCheckBox>(GBSymbols, "CBDrawSymbols")),
      CBSymbolsBreak(NamedWidget<TQuarvoCheckBox>(GBSymbols, "CBSymbolsBreak")),
      LBSymbolsBreak(NamedWidget<TQuarvoLabel>(GBSymbols, "LBSymbolsBreak")),
      GBLegend(NamedWidget<TQuarvoGroupBox>(this, "GBLegend")),
      CBLegend(NamedWidget<TQuarvoCheckBox>(GBLegend, "CBLegend")) {
    GBCurve->setTitle(GetText(1289));
    CBDrawCurve->setText(GetText(1179));
    CBDrawStair->setText(GetText(8983));
    CBDrawToEndOfChart->setText(GetText(8990));
    CBBreakNull->setText(GetText(1998));
    LBBreak->setText(GetText(3435));
    LBBreak->setWordWrap(true);
    // SetupEdits cuts the stored value to the same upper limit of 65000, so the two numbers have
    // to be changed together.
    SetupIntSpin(EDBreakValue, 1, 65000);
    EDBreakValue->setMaxLength(5);
    // Runs before the handler is connected, so the selection of item 0 that Qt makes on the first
    // addItem stores nothing.
    for (quint16 text : BreakUnitTexts) DRBreakTime->addItem(GetText(text));
    GBBar->setTitle(GetText(1290));
    CBDrawBar->setText(GetText(1179));
    CBBarComplete->setText(GetText(5751));
    LBBarWide->setText(MillimetreCaption(3431));
    SetupTenthsSpin(EDBarWide, 0, 100);
    lbl_BarXOffset->setText(MillimetreCaption(10517));
    // no limits: negative offsets too
    SetupTenthsSpin(tbx_BarXOffset, 0, 0);
    LBBarBreak->setText(GetText(3436));
    LBBarBreak->setWordWrap(true);
    GBSymbols->setTitle(GetText(2557));
    CBDrawSymbols->setText(GetText(1179));
    LBSymbolsBreak->setText(GetText(3436));
    LBSymbolsBreak->setWordWrap(true);
    GBLegend->setTitle(GetText(1335));
    CBLegend->setText(GetText(1811));

    auto* curve = new QVBoxLayout(GBCurve);
    for (QWidget* box : std::initializer_list<QWidget*>{CBDrawCurve, CBDrawStair, CBDrawToEndOfChart, CBBreakNull})
        curve->addWidget(box);
    curve->addLayout(BoxWithLabel(CBBreakC, LBBreak));
    auto* breakRow = new QHBoxLayout;
    breakRow->addWidget(EDBreakValue);
    breakRow->addWidget(DRBreakTime, 1);
    curve->addLayout(breakRow);
    auto* bar = new QGridLayout(GBBar);
    bar->addWidget(CBDrawBar, 0, 0, 1, 2);
    bar->addWidget(CBBarComplete, 1, 0, 1, 2, Qt::AlignLeft);
    CBBarComplete->setContentsMargins(16, 0, 0, 0);
    bar->addWidget(LBBarWide, 2, 0);
    bar->addWidget(EDBarWide, 2, 1);
    bar->addWidget(lbl_BarXOffset, 3, 0);
    bar->addWidget(tbx_BarXOffset, 3, 1);
    bar->addLayout(BoxWithLabel(CBBarBreak, LBBarBreak), 4, 0, 1, 2);
    bar->setColumnStretch(1, 1);
    auto* symbols = new QVBoxLayout(GBSymbols);
    symbols->addWidget(CBDrawSymbols);
    symbols->addLayout(BoxWithLabel(CBSymbolsBreak, LBSymbolsBreak));
    auto* legend = new QVBoxLayout(GBLegend);
    legend->addWidget(CBLegend);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* group : std::initializer_list<QWidget*>{GBCurve, GBBar, GBSymbols, GBLegend}) outer->addWidget(group);
    outer->addStretch(1);
    // the spin buttons need their full height
    for (TQuarvoSpinEdit* spin : findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
    FitHeight(this);

    // a switch: stored, then the enabling when it takes part in it, the child nodes when it shows or hides one
    struct TSwitch {
        TQuarvoCheckBox* Box;
        // Pointer to the setter, which lets one handler serve all rows. A property fits into the
        // table only if its setter takes a single bool.
        void (TQClass_QDTimeLineGraphic::*Store)(bool);
        // Must be true for each box whose state EnableControls reads: CBDrawCurve, CBBreakC,
        // CBDrawBar and CBDrawSymbols.
        bool Enables;
        bool Nodes;
        // Number posted through PropertyChange once the value is stored; it differs from row to
        // row.
        quint16 Code;
    };
    // A new switch needs a row here for storing and a line in SetupEdits for showing. If other
    // controls depend on it, it also needs a part in EnableControls.
    const TSwitch switches[] = {
        {CBDrawCurve, &TQClass_QDTimeLineGraphic::SetDrawCurve, true, true, 201},
        {CBDrawStair, &TQClass_QDTimeLineGraphic::SetDrawStair, false, false, 201},
        {CBDrawToEndOfChart, &TQClass_QDTimeLineGraphic::SetDrawToEndOfChart, false, false, 201},
        {CBBreakNull, &TQClass_QDTimeLineGraphic::SetBreakCurveNULLValues, false, false, 203},
        {CBBreakC, &TQClass_QDTimeLineGraphic::SetBreakCurve, true, false, 203},
        {CBDrawBar, &TQClass_QDTimeLineGraphic::SetDrawBar, true, true, 201},
        {CBBarComplete, &TQClass_QDTimeLineGraphic::SetBarComplete, false, false, 201},
        {CBBarBreak, &TQClass_QDTimeLineGraphic::SetBarBreakOnly, false, false, 201},
        {CBDrawSymbols, &TQClass_QDTimeLineGraphic::SetDrawSymbols, true, true, 201},
        {CBSymbolsBreak, &TQClass_QDTimeLineGraphic::SetSymbolsBreakOnly, false, false, 201},
        {CBLegend, &TQClass_QDTimeLineGraphic::SetShowInLegend, false, false, 203},
    };
    // The handler copies the row, because the array is local to the constructor while the
    // connections live on after it.
    for (const TSwitch& s : switches)
        OnClick(this, s.Box, FInSetup, [this, s] {
            TQClass_QDTimeLineGraphic* graphic = Graphic();
            if (!graphic) return;
            (graphic->*s.Store)(s.Box->isChecked());
            // Storing comes first, since EnableControls asks the graphic whether it is visible
            // when it sets CBLegend. A click on CBBreakC, for example, calls SetBreakCurve,
            // updates the enabling, skips the nodes and posts 203.
            if (s.Enables) EnableControls();
            if (s.Nodes) graphic->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(s.Code);
        });
    OnText(this, EDBreakValue, FInSetup, [this] {
        if (!Graphic()) return;
        // The lower limit is applied before the cast; -1 would otherwise turn into 4294967295.
        Graphic()->SetBreakCurveValue(quint32(std::max(0, EDBreakValue->CheckedIntValue())));
        PropertyChange(203);
    });
    connect(DRBreakTime, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        // Setting the index from code fires this signal too, so the flag is tested by hand. A
        // cleared selection, item -1, stores tiaxrt_months.
        if (FInSetup || !Graphic()) return;
        Graphic()->SetBreakCurveTime(AItem >= 0 && AItem <= 4 ? static_cast<TTimeRange>(AItem)
                                                              : TTimeRange::tiaxrt_months);
        PropertyChange(203);
    });
    OnText(this, EDBarWide, FInSetup, [this] {
        if (!Graphic()) return;
        // Negative lengths are cut to 0 because the property has 16 unsigned bits: -3 would wrap
        // to 65533.
        Graphic()->SetBarWide(quint16(std::max<qint32>(0, StoredLength(EDBarWide))));
        PropertyChange(201);
    });
    OnText(this, tbx_BarXOffset, FInSetup, [this] {
        if (!Graphic()) return;
        // Stored without a lower limit, as an offset may point either way.
        Graphic()->SetBarXOffset(StoredLength(tbx_BarXOffset));
        PropertyChange(201);
    });
}

// Null when no object is set or it is not a series graphic. The handlers look it up anew on each
// call instead of keeping a pointer.
TQClass_QDTimeLineGraphic* TQFRM_QDTimeLineGraphic::Graphic() const {
    return dynamic_cast<TQClass_QDTimeLineGraphic*>(FPropQuarvo);
}

// Works from the check marks, so it gives the right result only after the boxes have been set. The
// exception is CBLegend, which depends on the stored graphic.
void TQFRM_QDTimeLineGraphic::EnableControls() {
    const bool curve = CBDrawCurve->isChecked();
    const bool breaks = CBBreakC->isChecked();
    const bool bar = CBDrawBar->isChecked();
    const bool symbols = CBDrawSymbols->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{CBDrawStair, CBBreakC, LBBreak}) control->setEnabled(curve);
    // Needs both marks: with the curve off, the break length is locked even though CBBreakC keeps
    // its check mark.
    EDBreakValue->setEnabled(curve && breaks);
    DRBreakTime->setEnabled(curve && breaks);
    for (QWidget* control : std::initializer_list<QWidget*>{LBBarWide, EDBarWide, CBBarComplete, CBBarBreak, LBBarBreak,
                                                            lbl_BarXOffset, tbx_BarXOffset})
        control->setEnabled(bar);
    // Depends on the break mark but not on the curve. With symbols and breaks checked and the
    // curve off, this box stays usable.
    CBSymbolsBreak->setEnabled(symbols && breaks);
    LBSymbolsBreak->setEnabled(symbols && breaks);
    // The null test makes the method usable without a graphic; the legend box is then disabled.
    CBLegend->setEnabled(Graphic() && Graphic()->IsVisible());
    // These two sit in the curve group but do not follow CBDrawCurve.
    CBDrawToEndOfChart->setEnabled(true);
    CBBreakNull->setEnabled(true);
}

void TQFRM_QDTimeLineGraphic::SetupEdits() {
    const TQClass_QDTimeLineGraphic* graphic = Graphic();
    if (!graphic) return;
    InSetup(FInSetup, [&] {
        CBDrawCurve->setChecked(graphic->DrawCurve());
        CBDrawStair->setChecked(graphic->DrawStair());
        CBBreakNull->setChecked(graphic->BreakCurveNULLValues());
        CBBreakC->setChecked(graphic->BreakCurve());
        // The stored value has 32 bits while the control ends at 65000: 100000 is shown as 65000.
        // Since this runs in setup, the stored number stays as it is until the user edits the
        // field.
        EDBreakValue->SetIntValue(int(std::min<quint32>(graphic->BreakCurveValue(), 65000)));
        const int unit = int(graphic->BreakCurveTime());
        // A unit number above 4 has no item, so the list shows no selection rather than a wrong
        // unit.
        DRBreakTime->setCurrentIndex(unit <= 4 ? unit : -1);
        CBDrawToEndOfChart->setChecked(graphic->DrawToEndOfChart());
        CBDrawBar->setChecked(graphic->DrawBar());
        CBBarComplete->setChecked(graphic->BarComplete());
        // Reverse of StoredLength: a stored 15 appears as 1.5.
        ShowTenths(EDBarWide, graphic->BarWide());
        CBBarBreak->setChecked(graphic->BarBreakOnly());
        ShowTenths(tbx_BarXOffset, graphic->BarXOffset());
        CBDrawSymbols->setChecked(graphic->DrawSymbols());
        CBSymbolsBreak->setChecked(graphic->SymbolsBreakOnly());
        CBLegend->setChecked(graphic->ShowInLegend());
        // Has to come last, because it reads the check marks set above.
        EnableControls();
    });
}

void TQFRM_QDTimeLineGraphic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Fills in a sample without storing it. EnableControls is not called, so the listed controls
    // are disabled directly, whatever the check marks would allow.
    InSetup(FInSetup, [&] {
        CBDrawCurve->setChecked(true);
        CBLegend->setChecked(true);
        EDBreakValue->SetIntValue(2);
        DRBreakTime->setCurrentIndex(2);
        // SetValue takes the number as displayed, whereas ShowTenths expects stored tenths; 5 here
        // corresponds to a stored 50.
        EDBarWide->SetValue(5);
        for (QWidget* control : std::initializer_list<QWidget*>{EDBreakValue, DRBreakTime, EDBarWide, LBBarWide,
                                                                CBBarBreak, LBBarBreak, CBSymbolsBreak, LBSymbolsBreak})
            control->setEnabled(false);
    });
}

// ---- the stack of an aggregation

TQFRM_QDTimeLineStackGraphic::TQFRM_QDTimeLineStackGraphic(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBStack(NamedWidget<TQuarvoGroupBox>(this, "GBStack")),
      CBDrawStack(NamedWidget<TQuarvoCheckBox>(GBStack, "CBDrawStack")),
      CBStackComplete(NamedWidget<TQuarvoCheckBox>(GBStack, "CBStackComplete")),
      GBStackTypes(NamedWidget<TQuarvoGroupBox>(this, "GBStackTypes")),
      lbl_Stack(NamedWidget<TQuarvoLabel>(GBStackTypes, "lbl_Stack")),
      RdB_Percent(NamedWidget<TQuarvoRadioButton>(GBStackTypes, "RdB_Percent")),
      RdB_Stack(NamedWidget<TQuarvoRadioButton>(GBStackTypes, "RdB_Stack")),
      LBStackWide(NamedWidget<TQuarvoLabel>(GBStackTypes, "LBStackWide")),
      EDStackWide(NamedWidget<TQuarvoSpinEdit>(GBStackTypes, "EDStackWide")),
      lbl_StackTrend(NamedWidget<TQuarvoLabel>(GBStackTypes, "lbl_StackTrend")),
      RdB_PercentTrend(NamedWidget<TQuarvoRadioButton>(GBStackTypes, "RdB_PercentTrend")),
      RdB_StackTrend(NamedWidget<TQuarvoRadioButton>(GBStackTypes, "RdB_StackTrend")),
      GBBar(NamedWidget<TQuarvoGroupBox>(this, "GBBar")), lbl_Bar(NamedWidget<TQuarvoLabel>(GBBar, "lbl_Bar")),
      rdb_Bar(NamedWidget<TQuarvoRadioButton>(GBBar, "rdb_Bar")),
      lbl_BarWidth(NamedWidget<TQuarvoLabel>(GBBar, "lbl_BarWidth")),
      EDBarWidth(NamedWidget<TQuarvoSpinEdit>(GBBar, "EDBarWidth")),
      lbl_BarSpacing(NamedWidget<TQuarvoLabel>(GBBar, "lbl_BarSpacing")),
      EDBarSpacing(NamedWidget<TQuarvoSpinEdit>(GBBar, "EDBarSpacing")) {
    const QString draw = GetTextCapitalized(1179);
    GBStack->setTitle(draw);
    CBDrawStack->setText(draw);
    CBStackComplete->setText(GetText(5751));
    CBStackComplete->setContentsMargins(16, 0, 0, 0);
    GBStackTypes->setTitle(GetText(5746));
    lbl_Stack->setText(GetText(5749));
    lbl_StackTrend->setText(GetText(3457));
    LBStackWide->setText(GetText(3431) + QLatin1Char(' ') + GetTextColon(5303));
    GBBar->setTitle(GetText(8721));
    lbl_Bar->setText(GetText(8721));
    lbl_BarWidth->setText(GetText(8722) + QStringLiteral(" (mm):"));
    lbl_BarSpacing->setText(GetText(8723) + QStringLiteral(" (mm):"));
    for (TQuarvoSpinEdit* edit : {EDStackWide, EDBarWidth, EDBarSpacing}) SetupTenthsSpin(edit, 0, 100);
    // Indexed by kind, like kindPictures and the array in KindButton. Kinds 0 and 1 share a text,
    // as do 2 and 3, so the picture and the heading above tell them apart.
    constexpr quint16 kindTexts[5] = {5747, 5747, 5750, 5750, 8721};
    constexpr CPR_PropertiesImages kindPictures[5] = {
        CPR_PropertiesImages::PR_StackPercent, CPR_PropertiesImages::PR_GraphPercent, CPR_PropertiesImages::PR_Stack,
        CPR_PropertiesImages::PR_Graph, CPR_PropertiesImages::PR_Bar};
    // The loop below fills all five entries, and the grids further down place them. A row that is
    // not added to a grid would have no owner.
    QHBoxLayout* rows[5];
    for (int kind = 0; kind < 5; ++kind) {
        // Kinds 0 to 3 sit in GBStackTypes and kind 4 in GBBar, and Qt's automatic exclusivity
        // works only among siblings. It also refuses to uncheck the checked button of a set, so
        // going from kind 0 to kind 4 would leave two buttons checked.
        TQuarvoRadioButton* button = KindButton(kind);
        // the page checks exactly the stored kind's button across both groups
        button->setAutoExclusive(false);
        button->setText(GetText(kindTexts[kind]));
        auto* picture = new TQuarvoImage(button->parentWidget());
        picture->setFixedSize(16, 16);
        // Without the image list the picture stays empty but keeps its 16 by 16 space, so the
        // captions remain aligned.
        if (PropertyImages) picture->SetImageFromImageList(*PropertyImages, int(kindPictures[kind]));
        rows[kind] = new QHBoxLayout;
        rows[kind]->addWidget(picture);
        rows[kind]->addWidget(button, 1);
    }
    auto* stack = new QVBoxLayout(GBStack);
    stack->addWidget(CBDrawStack);
    stack->addWidget(CBStackComplete);
    auto* types = new QGridLayout(GBStackTypes);
    types->addWidget(lbl_Stack, 0, 0, 1, 2);
    // Rows are placed by meaning and not by number: kinds 0 and 2 go under lbl_Stack, kinds 1 and
    // 3 under lbl_StackTrend.
    types->addLayout(rows[0], 1, 0, 1, 2);
    types->addLayout(rows[2], 2, 0, 1, 2);
    types->addWidget(LBStackWide, 3, 0);
    types->addWidget(EDStackWide, 3, 1);
    types->addWidget(lbl_StackTrend, 4, 0, 1, 2);
    types->addLayout(rows[1], 5, 0, 1, 2);
    types->addLayout(rows[3], 6, 0, 1, 2);
    types->setColumnStretch(1, 1);
    auto* bar = new QGridLayout(GBBar);
    bar->addWidget(lbl_Bar, 0, 0, 1, 2);
    bar->addLayout(rows[4], 1, 0, 1, 2);
    bar->addWidget(lbl_BarWidth, 2, 0);
    bar->addWidget(EDBarWidth, 2, 1);
    bar->addWidget(lbl_BarSpacing, 3, 0);
    bar->addWidget(EDBarSpacing, 3, 1);
    bar->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* group : std::initializer_list<QWidget*>{GBStack, GBStackTypes, GBBar}) outer->addWidget(group);
    outer->addStretch(1);
    // the spin buttons need their full height
    for (TQuarvoSpinEdit* spin : findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
    FitHeight(this);

    OnClick(this, CBDrawStack, FInSetup, [this] {
        if (!Stack()) return;
        Stack()->SetDrawStack(CBDrawStack->isChecked());
        // Reloads the page from the stored object, which also updates the enabling of both lower
        // groups. It follows the setter, or the old state would be shown again.
        SetupEdits();
        Stack()->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(201);
    });
    OnClick(this, CBStackComplete, FInSetup, [this] {
        if (!Stack()) return;
        Stack()->SetStackComplete(CBStackComplete->isChecked());
        PropertyChange(201);
    });
    // The kind is captured by value, so each button keeps its own number after the loop has ended.
    for (int kind = 0; kind < 5; ++kind) OnClick(this, KindButton(kind), FInSetup, [this, kind] { ChooseKind(kind); });
    OnText(this, EDStackWide, FInSetup, [this] {
        if (!Stack()) return;
        // Cut at 0 before the cast to 16 unsigned bits, as for the bar width of the series page.
        Stack()->SetStackWide(quint16(std::max<qint32>(0, StoredLength(EDStackWide))));
        PropertyChange(201);
    });
    OnText(this, EDBarWidth, FInSetup, [this] {
        if (!Stack()) return;
        Stack()->SetBarWidth(StoredLength(EDBarWidth));
        PropertyChange(201);
    });
    OnText(this, EDBarSpacing, FInSetup, [this] {
        if (!Stack()) return;
        Stack()->SetBarSpacing(StoredLength(EDBarSpacing));
        PropertyChange(201);
    });
}

TQClass_QDTimeLineStackGraphic* TQFRM_QDTimeLineStackGraphic::Stack() const {
    return dynamic_cast<TQClass_QDTimeLineStackGraphic*>(FPropQuarvo);
}

// The single place that ties a kind number to its button; the constructor and SetupEdits go
// through it. Out-of-range numbers are clamped, so -1 gives RdB_Percent and 7 gives rdb_Bar
// instead of reading past the array.
TQuarvoRadioButton* TQFRM_QDTimeLineStackGraphic::KindButton(int AKind) const {
    TQuarvoRadioButton* const buttons[5] = {RdB_Percent, RdB_PercentTrend, RdB_Stack, RdB_StackTrend, rdb_Bar};
    return buttons[std::clamp(AKind, 0, 4)];
}

void TQFRM_QDTimeLineStackGraphic::ChooseKind(int AKind) {
    TQClass_QDTimeLineStackGraphic* stack = Stack();
    if (!stack) return;
    // Must be read before the new kind is stored, since the axis decision below compares the old
    // group with the new one.
    const int old = int(stack->StackGraphicType());
    auto* params = EnclosingOf<TQClass_QDChartParams>(stack);
    // The axis setting changes only when the choice crosses from one group to the other: kind 3 to
    // 1 passes false, kind 0 to 2 passes true, and kind 0 to 1 touches nothing. Without enclosing
    // chart parameters this step is skipped.
    if (params && IsPercentKind(AKind) && IsValueKind(old)) params->SetTimeLineYAxisScaleForStackPercent(false);
    if (params && IsValueKind(AKind) && IsPercentKind(old)) params->SetTimeLineYAxisScaleForStackPercent(true);
    // The cast is unchecked; callers must pass 0 to 4, as the loop in the constructor does.
    stack->SetStackGraphicType(static_cast<TQDTimeLineStackGraphicType>(AKind));
    // Needed to settle the buttons, which are not exclusive: after a click the former button is
    // still checked, and a click on the current kind unchecks it. Reloading leaves exactly the
    // stored kind checked.
    SetupEdits();
    PropertyChange(203);
}

void TQFRM_QDTimeLineStackGraphic::EnableControls() {
    const bool drawn = CBDrawStack->isChecked();
    GBStackTypes->setEnabled(drawn);
    GBBar->setEnabled(drawn);
    // The width applies to kinds 0 and 2, and the two fields below to kind 4. With a trend kind, 1
    // or 3, all three are disabled.
    EDStackWide->setEnabled(drawn && (RdB_Percent->isChecked() || RdB_Stack->isChecked()));
    EDBarWidth->setEnabled(drawn && rdb_Bar->isChecked());
    EDBarSpacing->setEnabled(drawn && rdb_Bar->isChecked());
}

void TQFRM_QDTimeLineStackGraphic::SetupEdits() {
    const TQClass_QDTimeLineStackGraphic* stack = Stack();
    if (!stack) return;
    InSetup(FInSetup, [&] {
        CBDrawStack->setChecked(stack->DrawStack());
        ShowTenths(EDStackWide, stack->StackWide());
        ShowTenths(EDBarWidth, stack->BarWidth());
        ShowTenths(EDBarSpacing, stack->BarSpacing());
        CBStackComplete->setChecked(stack->StackComplete());
        // Compares the stored number itself, so a number outside 0 to 4 leaves all five buttons
        // unchecked. Each button is set explicitly because checking one does not clear the others.
        for (int kind = 0; kind < 5; ++kind) KindButton(kind)->setChecked(int(stack->StackGraphicType()) == kind);
        EnableControls();
    });
}

void TQFRM_QDTimeLineStackGraphic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample touches these three controls and stores nothing; the check marks of the kind
    // buttons stay as they were.
    InSetup(FInSetup, [&] {
        CBDrawStack->setChecked(true);
        EDStackWide->SetValue(5);
        RdB_Percent->setEnabled(true);
    });
}

} // namespace quarvo
