/*
 * Shows chart options on property pages and writes a user's change back to the object at once,
 * followed by PropertyChange. One-box pages share TQFRM_ChartOptionCheck, which runs the check box
 * and leaves reading and writing to Stored and Store; axis pages share TQfrm_ChartAxisTitle and
 * supply ChartAxis. The legend, segment and value-parameter pages stand alone but follow the same
 * path: SetupEdits fills the controls under FInSetup, and the handlers look up the object again
 * through a cast that may give null. The segment page also paints a preview, which must follow the
 * segment count and the width of its label.
 */
#include "pages/charts/TQFRM_ChartOptionPages.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartRose.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_AngleParam.h"
#include "pages/charts/ChartOptionPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "primitives/QuarvoPalettes.h"
#include "queries/ui/QueryPageSupport.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartXY)
QUARVO_FRAME_CLASS_IMPL(TQfrm_QDChartDurovExt)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartPiper)
QUARVO_FRAME_CLASS_IMPL(TQfrm_QDChartTriangleDurov)
QUARVO_FRAME_CLASS_IMPL(TQfrm_YAxisHistogram)
QUARVO_FRAME_CLASS_IMPL(TQfrm_XAxisBoxplot)
QUARVO_FRAME_CLASS_IMPL(TQfrm_YAxisBoxplot)
QUARVO_FRAME_CLASS_IMPL(TQFRM_Chart_ValueLegend)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ColoredSegmentDef)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ValueParam)

namespace {

// A page gets its object only at run time, so the cast can give null: no object is set, or it has
// another class. Stored, Store and ChartAxis test for that.
template <class T> T* PageObject(const TQ3PropertyFrame* APage) {
    return dynamic_cast<T*>(APage->GetPropertyClassObject());
}

// The 16-bit tenths of a millimetre, in millimetres.
constexpr double MinTenthsMM = std::numeric_limits<qint16>::min() / 10.0;
// The limits come to -3276.8 and 3276.7, so that a typed length still fits a qint16 once it is
// turned into tenths.
constexpr double MaxTenthsMM = std::numeric_limits<qint16>::max() / 10.0;

// Stored tenths shown as whole millimetres, the remainder dropped.
void ShowWholeMM(TQuarvoSpinEdit* ASpin, qint16 ATenths) {
    // Integer division cuts toward zero: 127 shows as 12 and -127 as -12. Showing does not alter
    // the object, which keeps its 127 until the edit is changed.
    ASpin->SetValue(ATenths / 10);
}

} // namespace

// ---- one check box ----

TQFRM_ChartOptionCheck::TQFRM_ChartOptionCheck(QWidget* AOwner, const char* ABoxName, quint16 ACaption)
    : TQ3PropertyFrame(AOwner), CheckBox(NamedWidget<TQuarvoCheckBox>(this, ABoxName)) {
    CheckBox->setText(GetText(ACaption));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CheckBox);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);
    // Store is resolved when the box is clicked, after construction has ended, so the handler
    // reaches the subclass's version although it is connected in the base class.
    OnClick(this, CheckBox, FInSetup, [this] { Store(CheckBox->isChecked()); });
}

void TQFRM_ChartOptionCheck::SetupEdits() {
    if (!FPropQuarvo) return;
    // Under InSetup the box takes the stored state without that counting as a click to be stored
    // again.
    InSetup(FInSetup, [&] { CheckBox->setChecked(Stored()); });
}

TQFRM_QDChartXY::TQFRM_QDChartXY(QWidget* AOwner) : TQFRM_ChartOptionCheck(AOwner, "cbx_FixedGrid", 8739) {}

bool TQFRM_QDChartXY::Stored() const {
    const auto* chart = PageObject<TQClass_QDChartXY>(this);
    // A missing object, or one of another class, counts as false and leaves the box unchecked.
    return chart && chart->FixedGrid();
}

void TQFRM_QDChartXY::Store(bool AValue) {
    auto* chart = PageObject<TQClass_QDChartXY>(this);
    if (!chart) return;
    chart->SetFixedGrid(AValue);
    // This option posts 202, while the other one-box pages post 203.
    PropertyChange(202);
}

void TQFRM_QDChartXY::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample state is set under InSetup, so the chart does not receive it.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CheckBox->setChecked(true); });
}

TQfrm_QDChartDurovExt::TQfrm_QDChartDurovExt(QWidget* AOwner) : TQFRM_ChartOptionCheck(AOwner, "cbx_UseExt", 10481) {}

bool TQfrm_QDChartDurovExt::Stored() const {
    const auto* chart = PageObject<TQClass_QDChartDurovExt>(this);
    return chart && chart->UseExt();
}

void TQfrm_QDChartDurovExt::Store(bool AValue) {
    auto* chart = PageObject<TQClass_QDChartDurovExt>(this);
    if (!chart) return;
    // The flag is stored before the child nodes are refreshed, because which nodes exist depends
    // on it.
    chart->SetUseExt(AValue);
    PropertyChange(203);
    // the side diagrams are child nodes only while the extended diagram is used
    chart->TreeViewUI_RefreshChildNodes(true);
}

TQFRM_QDChartPiper::TQFRM_QDChartPiper(QWidget* AOwner) : TQFRM_ChartOptionCheck(AOwner, "cbx_UseIonBalance", 10524) {}

bool TQFRM_QDChartPiper::Stored() const {
    const auto* chart = PageObject<TQClass_QDChartPiper>(this);
    return chart && chart->UseIonBalance();
}

void TQFRM_QDChartPiper::Store(bool AValue) {
    auto* chart = PageObject<TQClass_QDChartPiper>(this);
    if (!chart) return;
    chart->SetUseIonBalance(AValue);
    PropertyChange(203);
}

TQfrm_QDChartTriangleDurov::TQfrm_QDChartTriangleDurov(QWidget* AOwner)
    : TQFRM_ChartOptionCheck(AOwner, "cbx_RevertAxis", 10492),
      img_RevertAxis(NamedWidget<TQuarvoImage>(this, "img_RevertAxis")) {
    img_RevertAxis->setPixmap(PropertyImage(191).pixmap(PropertyImageSize, PropertyImageSize));
    // The cast relies on the base constructor, which has already installed a QVBoxLayout holding
    // the box and a stretch.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    // The box has to leave the outer layout before it joins the row. removeWidget only takes it
    // out of the layout; the widget itself lives on.
    outer->removeWidget(CheckBox);
    auto* row = new QHBoxLayout;
    row->addWidget(CheckBox);
    row->addWidget(img_RevertAxis);
    row->addStretch(1);
    // Index 0 puts the row above the stretch, where the box stood before.
    outer->insertLayout(0, row);
    // Heights are fitted a second time because the base constructor did so before the image was
    // added.
    chartpages::FitSpinHeights(this);
    FitHeight(this);
}

bool TQfrm_QDChartTriangleDurov::Stored() const {
    const auto* triangle = PageObject<TQClass_QDChartTriangleDurov>(this);
    return triangle && triangle->RevertAxis();
}

void TQfrm_QDChartTriangleDurov::Store(bool AValue) {
    auto* triangle = PageObject<TQClass_QDChartTriangleDurov>(this);
    if (!triangle) return;
    triangle->SetRevertAxis(AValue);
    PropertyChange(203);
}

// ---- axis titles ----

TQfrm_ChartAxisTitle::TQfrm_ChartAxisTitle(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_Label(NamedWidget<TQuarvoLabel>(this, "lbl_Label")),
      tbx_Label(NamedWidget<TQuarvoEdit>(this, "tbx_Label")) {
    lbl_Label->setText(GetText(1118));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(lbl_Label);
    outer->addWidget(tbx_Label);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);
    OnText(this, tbx_Label, FInSetup, [this] {
        TQClass_QDChartAxis* axis = ChartAxis();
        // The title is kept by the axis's chart parameter and not by the axis, so an axis without
        // a parameter ignores the input.
        if (!axis || !axis->ChartParameter()) return;
        axis->ChartParameter()->SetTitle(tbx_Label->text());
        PropertyChange(201);
    });
}

void TQfrm_ChartAxisTitle::SetupEdits() {
    const TQClass_QDChartAxis* axis = ChartAxis();
    // Without an axis or a chart parameter there is no title to show, and the edit is left as it
    // is.
    if (!axis || !axis->ChartParameter()) return;
    InSetup(FInSetup, [&] { tbx_Label->setText(axis->ChartParameter()->Title()); });
}

// The page's object is not the chart axis itself but one that refers to it, and the same holds for
// the two box plot pages below. The base class reads and writes the title through the axis
// returned here; null makes it do nothing.
TQClass_QDChartAxis* TQfrm_YAxisHistogram::ChartAxis() const {
    const auto* axis = PageObject<TQClass_YAxisHistogram>(this);
    return axis ? axis->QDChartAxis() : nullptr;
}

TQClass_QDChartAxis* TQfrm_XAxisBoxplot::ChartAxis() const {
    const auto* axis = PageObject<TQClass_XAxisBoxplot>(this);
    return axis ? axis->QDChartAxis() : nullptr;
}

TQClass_QDChartAxis* TQfrm_YAxisBoxplot::ChartAxis() const {
    const auto* axis = PageObject<TQClass_YAxisBoxplot>(this);
    return axis ? axis->QDChartAxis() : nullptr;
}

// ---- value legend ----

TQFRM_Chart_ValueLegend::TQFRM_Chart_ValueLegend(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawLegend(NamedWidget<TQuarvoCheckBox>(this, "CBDrawLegend")),
      LBS(NamedWidget<TQuarvoLabel>(this, "LBS")), LBX(NamedWidget<TQuarvoLabel>(this, "LBX")),
      ED_X(NamedWidget<TQuarvoSpinEdit>(this, "ED_X")), LBY(NamedWidget<TQuarvoLabel>(this, "LBY")),
      ED_Y(NamedWidget<TQuarvoSpinEdit>(this, "ED_Y")), LB_Width(NamedWidget<TQuarvoLabel>(this, "LB_Width")),
      ED_Width(NamedWidget<TQuarvoSpinEdit>(this, "ED_Width")), LB_Height(NamedWidget<TQuarvoLabel>(this, "LB_Height")),
      ED_Height(NamedWidget<TQuarvoSpinEdit>(this, "ED_Height")),
      LB_Decimals(NamedWidget<TQuarvoLabel>(this, "LB_Decimals")),
      ED_Decimals(NamedWidget<TQuarvoSpinEdit>(this, "ED_Decimals")),
      LB_Align(NamedWidget<TQuarvoLabel>(this, "LB_Align")),
      RBtn_Left(NamedWidget<TQuarvoRadioButton>(this, "RBtn_Left")),
      RBtn_Right(NamedWidget<TQuarvoRadioButton>(this, "RBtn_Right")) {
    CBDrawLegend->setText(GetText(1179));
    LBS->setText(GetText(2471) + QStringLiteral(" (mm):"));
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    LB_Width->setText(GetTextColon(1050));
    LB_Height->setText(QStringLiteral("Height"));
    LB_Decimals->setText(GetTextColon(7086));
    LB_Align->setText(GetTextColon(1168));
    RBtn_Left->setText(GetText(1017));
    RBtn_Right->setText(GetText(1019));
    // Offsets may be negative and use the whole 16-bit range. Width and height start at 1 mm, and
    // their upper limit of 1000 mm is 10000 tenths, well within that range.
    chartpages::SetupTenthsSpin(ED_X, MinTenthsMM, MaxTenthsMM);
    chartpages::SetupTenthsSpin(ED_Y, MinTenthsMM, MaxTenthsMM);
    chartpages::SetupTenthsSpin(ED_Width, 1, 1000);
    chartpages::SetupTenthsSpin(ED_Height, 1, 1000);
    // The handler casts the value to a quint8, hence the limit of 255.
    chartpages::SetupIntSpin(ED_Decimals, 0, 255);
    LB_Height->hide();
    ED_Height->hide();
    // The group makes the two buttons exclusive and lets SetupEdits lift that for a moment. The
    // page is its parent and deletes it.
    auto* group = new QButtonGroup(this);
    group->addButton(RBtn_Left);
    group->addButton(RBtn_Right);

    auto* grid = new QGridLayout;
    grid->addWidget(LBX, 0, 0);
    grid->addWidget(ED_X, 0, 1);
    grid->addWidget(LBY, 0, 2);
    grid->addWidget(ED_Y, 0, 3);
    grid->addWidget(LB_Width, 1, 0, 1, 2);
    grid->addWidget(ED_Width, 1, 2, 1, 2);
    grid->addWidget(LB_Height, 2, 0, 1, 2);
    grid->addWidget(ED_Height, 2, 2, 1, 2);
    grid->addWidget(LB_Decimals, 3, 0, 1, 2);
    grid->addWidget(ED_Decimals, 3, 2, 1, 2);
    auto* align = new QHBoxLayout;
    align->addWidget(LB_Align);
    align->addWidget(RBtn_Left);
    align->addWidget(RBtn_Right);
    align->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawLegend);
    outer->addWidget(LBS);
    outer->addLayout(grid);
    outer->addLayout(align);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);

    // Runs a write on the legend, if there is one, and posts 201 afterwards. The handlers must
    // hold a copy of this local, as their [=] capture does, because it is gone once the
    // constructor returns.
    const auto store = [this](auto AWrite) {
        if (TQClass_Chart_ValueLegend* legend = Legend()) {
            AWrite(*legend);
            PropertyChange(201);
        }
    };
    OnClick(this, CBDrawLegend, FInSetup,
            [=, this] { store([this](TQClass_Chart_ValueLegend& L) { L.SetDrawLegend(CBDrawLegend->isChecked()); }); });
    // Each length edit is paired with the number of the property it writes, so one handler body
    // serves all four.
    const std::pair<TQuarvoSpinEdit*, int> lengths[] = {{ED_X, 2}, {ED_Y, 3}, {ED_Width, 4}, {ED_Height, 5}};
    // The named captures give each handler its own edit and number, since the loop's variables end
    // with each pass.
    for (auto [spin, property] : lengths)
        OnText(this, spin, FInSetup, [=, Spin = spin, Property = property] {
            store([=](TQClass_Chart_ValueLegend& L) { L.SetPVInt16(Property, chartpages::StoredTenths(Spin)); });
        });
    OnText(this, ED_Decimals, FInSetup, [=, this] {
        store([this](TQClass_Chart_ValueLegend& L) { L.SetPVByte(6, quint8(ED_Decimals->CheckedIntValue())); });
    });
    // Property 7 holds the alignment: 0 for left and 2 for right, the same values that SetupEdits
    // compares with Align().
    OnClick(this, RBtn_Left, FInSetup, [=] { store([](TQClass_Chart_ValueLegend& L) { L.SetPVByte(7, 0); }); });
    OnClick(this, RBtn_Right, FInSetup, [=] { store([](TQClass_Chart_ValueLegend& L) { L.SetPVByte(7, 2); }); });
}

TQClass_Chart_ValueLegend* TQFRM_Chart_ValueLegend::Legend() const {
    return dynamic_cast<TQClass_Chart_ValueLegend*>(FPropQuarvo);
}

void TQFRM_Chart_ValueLegend::SetupEdits() {
    const TQClass_Chart_ValueLegend* legend = Legend();
    if (!legend) return;
    InSetup(FInSetup, [&] {
        CBDrawLegend->setChecked(legend->DrawLegend());
        ShowWholeMM(ED_X, legend->XOffset());
        ShowWholeMM(ED_Y, legend->YOffset());
        ShowWholeMM(ED_Width, legend->XWidth());
        ShowWholeMM(ED_Height, legend->YHeight());
        ED_Decimals->SetIntValue(legend->Decimals());
        // a button group keeps one button checked unless it lets both go
        RBtn_Left->group()->setExclusive(false);
        // For another value, such as 1, both buttons end up unchecked. If the group stayed
        // exclusive, the button checked for the previous object would remain checked.
        RBtn_Left->setChecked(legend->Align() == 0);
        RBtn_Right->setChecked(legend->Align() == 2);
        RBtn_Left->group()->setExclusive(true);
    });
}

void TQFRM_Chart_ValueLegend::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    // Only switching the mode off goes to the base class; switching it on just fills in the
    // samples below.
    if (!HelpCtrlClassMode) return inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetup(FInSetup, [&] {
        CBDrawLegend->setChecked(true);
        ED_X->SetValue(0);
        ED_Y->SetValue(0);
    });
}

// ---- coloured segments ----

void PaintColoredSegments(QImage& APicture, int ACount, const std::function<QColor(int)>& AColour) {
    // A count of 0 would lead to a division by zero below, and a painter cannot be opened on a
    // null image.
    if (ACount < 1 || APicture.isNull()) return;
    // The width is rounded to whole pixels, so the segments need not end exactly at the edge. For
    // 100 pixels, 3 segments get 33 each and leave the last column as it was; 6 segments get 17
    // each, and the last one, from 85 to 102, is clipped by the image.
    const int width = int(std::lround(double(APicture.width()) / ACount));
    QPainter painter(&APicture);
    for (int i = 0; i < ACount; ++i) painter.fillRect(QRect(i * width, 0, width, APicture.height()), AColour(i));
}

TQFRM_ColoredSegmentDef::TQFRM_ColoredSegmentDef(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Top(NamedPanel(this, "pan_Top")),
      Image_Preview(NamedWidget<TQuarvoImage>(pan_Top, "Image_Preview")),
      LB_DividerCount(NamedWidget<TQuarvoLabel>(pan_Top, "LB_DividerCount")),
      ED_DividerCount(NamedWidget<TQuarvoSpinEdit>(pan_Top, "ED_DividerCount")) {
    LB_DividerCount->setText(GetTextColon(3191));
    // The count is handed on as an int here, without a cast to a byte, so the limit may exceed
    // 255.
    chartpages::SetupIntSpin(ED_DividerCount, 4, 1000);
    Image_Preview->setFixedHeight(24);
    // The picture is shown pixel for pixel and not stretched, which is why DrawPreview has to
    // paint it at the label's own size.
    Image_Preview->setScaledContents(false);
    auto* top = new QGridLayout(pan_Top);
    top->addWidget(Image_Preview, 0, 0, 1, 2);
    top->addWidget(LB_DividerCount, 1, 0);
    top->addWidget(ED_DividerCount, 1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(pan_Top);
    // The cast relies on the class passed to CreateSubFrame. The frame edits the source colours
    // and, added with stretch 1, takes the height that the top panel leaves over.
    CollectionFrame = static_cast<TQFRM_Collection*>(
        CreateSubFrame(TQFRM_Collection::Class(), this, QStringLiteral("CollectionFrame"), 0, 0));
    CollectionFrame->ClientAlignFramePanel();
    outer->addWidget(CollectionFrame, 1);
    SetAlignClient(true);
    chartpages::FitSpinHeights(this);
    // the preview is painted for its width: again whenever the layout gives it another one
    Image_Preview->installEventFilter(this);
    OnText(this, ED_DividerCount, FInSetup, [this] {
        if (!Segments()) return;
        // The count is stored first, because DrawPreview reads it from the object and not from the
        // edit.
        Segments()->SetSegmentCount(ED_DividerCount->CheckedIntValue());
        DrawPreview();
        PropertyChange(203);
    });
}

TQClass_ColoredSegmentDef* TQFRM_ColoredSegmentDef::Segments() const {
    return dynamic_cast<TQClass_ColoredSegmentDef*>(FPropQuarvo);
}

bool TQFRM_ColoredSegmentDef::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Resizes during setup are skipped; SetupEdits draws the preview itself at its end. The event
    // is passed on in both cases, so the label still handles its own resize.
    if (AWatched == Image_Preview && AEvent->type() == QEvent::Resize && !FInSetup)
        GuardedCall([this] { DrawPreview(); });
    return inherited::eventFilter(AWatched, AEvent);
}

void TQFRM_ColoredSegmentDef::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_ColoredSegmentDef* segments = Segments();
    // The collection frame works on the source colours, not on the segment definition. Null is
    // passed on as well, so that the frame does not stay tied to the colours of the former object.
    CollectionFrame->SetPropertyClassObject(segments ? segments->SourceColors() : nullptr, AParentFrameHandler);
}

void TQFRM_ColoredSegmentDef::SetupEdits() {
    const TQClass_ColoredSegmentDef* segments = Segments();
    if (!segments) return;
    InSetup(FInSetup, [&] { ED_DividerCount->SetIntValue(segments->SegmentCount()); });
    CollectionFrame->SetupEdits();
    // Drawn last and from the object, so it shows the count and colours that the controls have
    // just been given.
    DrawPreview();
}

void TQFRM_ColoredSegmentDef::DrawPreview() {
    TQClass_ColoredSegmentDef* segments = Segments();
    // A gradient needs at least two source colours. With fewer, the method returns before it
    // touches the picture.
    if (!segments || !segments->SourceColors() || segments->SourceColors()->Count() < 2) return;
    // Must run before the gradient colours are read, so that they match the present source colours
    // and segment count.
    segments->CalculateGradient();
    const TQClass_ColorPalette* gradient = segments->GradienColors();
    // The present picture is painted over while its size still matches the label. On the first
    // call there is none, so its size differs and a white one is made.
    QImage picture = Image_Preview->pixmap().toImage();
    if (picture.size() != Image_Preview->size()) {
        QImage sized(Image_Preview->size(), QImage::Format_RGB32);
        sized.fill(Qt::white);
        picture = sized;
    }
    // The painter asks for SegmentCount() colours. Where the gradient holds fewer, the remaining
    // segments turn white and nothing is read past its end: with 8 segments and 6 colours, the
    // segments 6 and 7 are white.
    PaintColoredSegments(picture, segments->SegmentCount(), [gradient](int I) {
        return I < gradient->Count() ? TColorToQColor(gradient->GetColor(I)) : QColor(Qt::white);
    });
    Image_Preview->setPixmap(QPixmap::fromImage(picture));
}

void TQFRM_ColoredSegmentDef::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    if (!HelpCtrlClassMode) return inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // 4 is the lowest count that the edit is set up for; the guard keeps it from being stored.
    InSetup(FInSetup, [&] { ED_DividerCount->SetIntValue(4); });
}

// ---- angle parameter of a segment chart ----

TQFRM_ValueParam::TQFRM_ValueParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")),
      Lab_ShowName(NamedWidget<TQuarvoLabel>(this, "Lab_ShowName")),
      Edt_ShowName(NamedWidget<TQuarvoEdit>(this, "Edt_ShowName")),
      Lab_Formula(NamedWidget<TQuarvoLabel>(this, "Lab_Formula")),
      Edt_Formula(NamedWidget<TQuarvoButtonEdit>(this, "Edt_Formula")) {
    LBHint->setText(GetText(8207));
    LBHint->SetWordWrap(true);
    Lab_ShowName->setText(GetTextColon(6380));
    Lab_Formula->setText(GetTextColon(3050));
    Edt_Formula->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // The formula is changed only in the macro dialog, which opens when the field gets the focus
    // or its button is pressed.
    Edt_Formula->setReadOnly(true);
    auto* outer = new QVBoxLayout(this);
    // The element type is spelled out because labels and edits have different pointer types, from
    // which none could be deduced.
    for (QWidget* control :
         std::initializer_list<QWidget*>{LBHint, Lab_ShowName, Edt_ShowName, Lab_Formula, Edt_Formula})
        outer->addWidget(control);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);
    OnText(this, Edt_ShowName, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetTitle(Edt_ShowName->text());
        RefreshClassName();
        PropertyChange(202);
    });
    OnFocusEnter(this, Edt_Formula, FInSetup, [this] { EditFormula(); });
    // The handler tests FInSetup by hand, as a plain connect knows nothing of the flag.
    connect(Edt_Formula, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditFormula(); });
    });
}

TQClass_ValueParam* TQFRM_ValueParam::Param() const {
    // Gives null without an object or with one of another class; the handlers and SetupEdits then
    // do nothing.
    return dynamic_cast<TQClass_ValueParam*>(FPropQuarvo);
}

void TQFRM_ValueParam::SetupEdits() {
    const TQClass_ValueParam* param = Param();
    if (!param) return;
    InSetup(FInSetup, [&] {
        Edt_ShowName->setText(param->Title());
        Edt_Formula->setText(param->Formula());
    });
}

void TQFRM_ValueParam::EditFormula() {
    TQClass_ValueParam* param = Param();
    if (!param) return;
    // The dialog edits this copy, so on Cancel neither the field nor the parameter changes.
    QString formula = param->Formula();
    if (ExecuteMacroDialog(param, 1, GetTextColonSpace(3050) + param->GetUserClassName(), TEditMacroType::tedmt_formel,
                           formula, GetCenterPos())) {
        {
            // The guard ends with the inner block, so PropertyChange runs with FInSetup back at
            // its former value.
            const ScopedValue<bool> guard(FInSetup, true);
            Edt_Formula->setText(formula);
            param->SetFormula(formula);
        }
        PropertyChange(203);
    }
    // Done after OK and Cancel alike. The field opens the dialog on gaining the focus, so it has
    // to lose the focus before another click can open the dialog that way.
    SetFocusToTreeView();
}

} // namespace quarvo
