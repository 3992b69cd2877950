/*
 * Edits a topological operation and redraws its preview when a setting that affects the picture
 * changes. The handlers write to the operation first and then call UpdateTopoPreview, which picks
 * the schematic or the real-data path by the checked radio button. Both paths start with
 * ClearPreviewLayer, which puts two fresh layers into the viewer, fill these layers and end with
 * UpdatePreviewLayer, which fits the view to them. FInSetup keeps the filling of the controls from
 * being taken for user input.
 */
#include "map/ui/frames/TQFRM_VYRA_TopoOperation.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_TopoOperation.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

namespace {

const QString LabelField = QStringLiteral("LABEL");
const QColor OperandColor = QColor::fromRgba(0xFFFF0000);
const QColor ResultColor = QColor::fromRgba(0xFF008000);

// The kernel's screen-unit sizes (given negative) in the renderer's units: outline widths in pixels, marker sizes
// in twips at 96 pixels per inch.
constexpr int OperandOutlineWidth = 2;
constexpr int ResultOutlineWidth = 4;
// 6 pixels * 1440 twips per inch / 96 pixels per inch = 90 twips. Multiplying first keeps the
// integer division exact (8640 / 96).
constexpr int ResultMarkerTwips = 6 * 1440 / 96;

// Builds the geometry by way of WKT, whose polygon rings have to end on their first point; the
// first vertex is therefore repeated. SampleShapeA becomes "POLYGON ((0 3, 3 6, 6 3, 3 0, 0 3))".
// The vertex list must not be empty, since its first point is read unconditionally.
TGIS_Geometry SamplePolygon(const std::vector<QPointF>& AVertices) {
    QStringList points;
    for (const QPointF& p : AVertices) points << QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
    points << points.first();
    return GisGeometryFromWKT(QStringLiteral("POLYGON ((%1))").arg(points.join(QStringLiteral(", "))));
}

// Creates a half-transparent layer that the caller owns until it is handed to the viewer. The
// label parameter names the same field that is added here, so the text AddLabelled writes into
// that field becomes the label of the shape.
std::unique_ptr<TGIS_LayerVector> NewPreviewLayer(const QString& AName) {
    auto Layer = std::make_unique<TGIS_LayerVector>();
    Layer->SetName(AName);
    Layer->SetTransparency(50);
    Layer->AddField(LabelField, TGIS_FieldType::String, 8);
    Layer->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), LabelField);
    return Layer;
}

void AddLabelled(TGIS_LayerVector& ALayer, TGIS_Geometry AGeometry, const QString& ALabel) {
    ALayer.AddShapeFilled(std::move(AGeometry), [&](TGIS_Shape& AShape) { AShape.SetField(LabelField, ALabel); });
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_TopoOperation)

TQFRM_VYRA_TopoOperation::TQFRM_VYRA_TopoOperation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Panel_TopoType(NamedWidget<TQuarvoPanel>(this, "Panel_TopoType")),
      LB1(NamedWidget<TQuarvoLabel>(Panel_TopoType, "LB1")),
      Edit_Name(NamedWidget<TQuarvoEdit>(Panel_TopoType, "Edit_Name")),
      LB2(NamedWidget<TQuarvoLabel>(Panel_TopoType, "LB2")),
      CBx_OpType(NamedWidget<TQuarvoCBDropDownList>(Panel_TopoType, "CBx_OpType")),
      Panel_TopoParams(NamedWidget<TQuarvoPanel>(this, "Panel_TopoParams")),
      LB3(NamedWidget<TQuarvoLabel>(Panel_TopoParams, "LB3")),
      SpinEdit_Buffer(NamedWidget<TQuarvoSpinEdit>(Panel_TopoParams, "SpinEdit_Buffer")),
      Panel_Preview(NamedWidget<TQuarvoPanel>(this, "Panel_Preview")),
      Panel_PreviewButtons(NamedWidget<TQuarvoPanel>(Panel_Preview, "Panel_PreviewButtons")),
      RB_SymbolPreview(NamedWidget<TQuarvoRadioButton>(Panel_PreviewButtons, "RB_SymbolPreview")),
      RB_DataPreview(NamedWidget<TQuarvoRadioButton>(Panel_PreviewButtons, "RB_DataPreview")),
      Panel_PreviewGIS(NamedWidget<TQuarvoPanel>(Panel_Preview, "Panel_PreviewGIS")),
      FGISDemo(new TQuarvo_GisViewerWnd(Panel_PreviewGIS)) {
    SetAlignClient(true);
    FGISDemo->setObjectName(QStringLiteral("FGISDemo"));
    LB1->setText(GetText(2051));
    LB2->setText(GetTextColon(8204));
    LB3->setText(GetTextColon(3045));
    RB_SymbolPreview->setText(GetText(8222));
    RB_DataPreview->setText(GetText(8223));
    TStringList names;
    TQClass_VYRA_TopoOperation::GetOperationNames(names);
    for (int i = 0; i < names.Count(); ++i) CBx_OpType->addItem(names.Strings(i));
    SpinEdit_Buffer->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    SpinEdit_Buffer->SetFloatDecimals(4);
    SpinEdit_Buffer->SetIncrement(1);
    SpinEdit_Buffer->setMinimumHeight(SpinEdit_Buffer->GetMinHeight());

    auto* type = new QGridLayout(Panel_TopoType);
    type->addWidget(LB1, 0, 0);
    type->addWidget(Edit_Name, 0, 1);
    type->addWidget(LB2, 1, 0);
    type->addWidget(CBx_OpType, 1, 1);
    type->setColumnStretch(1, 1);
    auto* params = new QHBoxLayout(Panel_TopoParams);
    params->addWidget(LB3);
    params->addWidget(SpinEdit_Buffer, 1);
    auto* buttons = new QHBoxLayout(Panel_PreviewButtons);
    buttons->addWidget(RB_SymbolPreview);
    buttons->addWidget(RB_DataPreview);
    buttons->addStretch(1);
    auto* gis = new QVBoxLayout(Panel_PreviewGIS);
    gis->setContentsMargins(0, 0, 0, 0);
    gis->addWidget(FGISDemo);
    auto* preview = new QVBoxLayout(Panel_Preview);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->addWidget(Panel_PreviewButtons);
    preview->addWidget(Panel_PreviewGIS, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(Panel_TopoType);
    outer->addWidget(Panel_TopoParams);
    outer->addWidget(Panel_Preview, 1);
    // Starts collapsed; AdjustTopoParams opens the panel once a buffer operation is shown.
    Panel_TopoParams->setFixedHeight(0);
    Panel_TopoParams->hide();
    // Checked before the click handlers are connected, so that this default starts no preview
    // while the frame has no operation yet.
    RB_SymbolPreview->setChecked(true);

    OnText(this, Edit_Name, FInSetup, [this] { Edit_NameChange(); });
    connect(CBx_OpType, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CBx_OpTypeChange(); });
    });
    OnClick(this, RB_SymbolPreview, FInSetup, [this] { RB_PreviewModeClick(); });
    OnClick(this, RB_DataPreview, FInSetup, [this] { RB_PreviewModeClick(); });
    OnText(this, SpinEdit_Buffer, FInSetup, [this] { SpinEdit_BufferChange(); });
    // the viewer keeps showing the preview when its size changes
    FGISDemo->installEventFilter(this);
}

TQFRM_VYRA_TopoOperation::~TQFRM_VYRA_TopoOperation() = default;

bool TQFRM_VYRA_TopoOperation::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == FGISDemo && AEvent->type() == QEvent::Resize)
        GuardedPaintCall([&] {
            // the viewer takes the size itself only after this filter
            FGISDemo->Viewer()->SetSize(static_cast<QResizeEvent*>(AEvent)->size());
            // Only the view is fitted again. The layers keep their shapes, so resizing the frame
            // does not run a real-data operation once more.
            UpdatePreviewLayer();
        });
    // The event is passed on, so the viewer still handles its own resize.
    return inherited::eventFilter(AWatched, AEvent);
}

// Null without an object or with one of another class. The previews rely on this too: they clear
// the layers first and then stop.
TQClass_VYRA_TopoOperation* TQFRM_VYRA_TopoOperation::Operation() const {
    return dynamic_cast<TQClass_VYRA_TopoOperation*>(FPropQuarvo);
}

// Every type other than the two named here counts as taking two operands. A new one-operand type
// has to be added, or the schematic preview would draw A and B for it.
bool TQFRM_VYRA_TopoOperation::TakesTwoOperands(TTopoOpType AType) {
    return AType != TTopoOpType::tot_ConvexHull && AType != TTopoOpType::tot_Buffer;
}

// A reaches from x = 0 to 6 and B from x = 4 to 10. They overlap in the small diamond (4,3),
// (5,4), (6,3), (5,2), so that combining them gives visibly different results for different
// operations.
const std::vector<QPointF>& TQFRM_VYRA_TopoOperation::SampleShapeA() {
    static const std::vector<QPointF> Vertices{{0, 3}, {3, 6}, {6, 3}, {3, 0}};
    return Vertices;
}

const std::vector<QPointF>& TQFRM_VYRA_TopoOperation::SampleShapeB() {
    static const std::vector<QPointF> Vertices{{4, 3}, {7, 6}, {10, 3}, {7, 0}};
    return Vertices;
}

// The vertex (5,4) is a notch between (6,5) and (6,2). The convex hull bridges it with a straight
// edge, which makes its result differ from the shape itself.
const std::vector<QPointF>& TQFRM_VYRA_TopoOperation::SampleShapeSingleA() {
    static const std::vector<QPointF> Vertices{{0, 3}, {3, 6}, {6, 5}, {5, 4}, {6, 2}, {3, 0}};
    return Vertices;
}

void TQFRM_VYRA_TopoOperation::SetupEdits() {
    TQClass_VYRA_TopoOperation* operation = Operation();
    if (!operation) return;
    InSetup(FInSetup, [&] {
        CBx_OpType->SetTextExt(TQClass_VYRA_TopoOperation::OpNameByType(operation->OperationType()), false);
        Edit_Name->setText(operation->DisplayName());
        const bool realData = operation->RealDataPreview();
        RB_DataPreview->setChecked(realData);
        RB_SymbolPreview->setChecked(!realData);
        SpinEdit_Buffer->SetValue(operation->VYRA_TopoOperationParams()->BufferOptions()->Distance());
        // The handlers are silent during setup, so the panel and the preview are brought up to
        // date here by hand. Both come after the controls are set, since UpdateTopoPreview reads
        // the radio button. With real data chosen, filling the frame therefore runs the operation.
        AdjustTopoParams();
        UpdateTopoPreview();
    });
}

// Reads the type from the operation and not from the list, so it has to be called after the type
// is stored. Without an operation the panel stays closed.
void TQFRM_VYRA_TopoOperation::AdjustTopoParams() {
    const TQClass_VYRA_TopoOperation* operation = Operation();
    const bool buffer = operation && operation->OperationType() == TTopoOpType::tot_Buffer;
    Panel_TopoParams->setFixedHeight(buffer ? 40 : 0);
    Panel_TopoParams->setVisible(buffer);
}

void TQFRM_VYRA_TopoOperation::Edit_NameChange() {
    if (FInSetup || !Operation()) return;
    Operation()->SetDisplayName(Edit_Name->text());
    RefreshClassName();
}

void TQFRM_VYRA_TopoOperation::CBx_OpTypeChange() {
    TQClass_VYRA_TopoOperation* operation = Operation();
    if (FInSetup || !operation) return;
    // Stored before anything else is refreshed: the tree nodes, the buffer panel and the preview
    // below all take the type from the operation.
    operation->SetOperationType(TQClass_VYRA_TopoOperation::OpTypeByName(CBx_OpType->currentText()));
    RefreshClassName();
    // a one-operand operation shows only source A below it
    operation->TreeViewUI_RefreshChildNodes(false);
    AdjustTopoParams();
    UpdateTopoPreview();
}

void TQFRM_VYRA_TopoOperation::RB_PreviewModeClick() {
    if (FInSetup || !Operation()) return;
    Operation()->SetRealDataPreview(RB_DataPreview->isChecked());
    UpdateTopoPreview();
}

void TQFRM_VYRA_TopoOperation::SpinEdit_BufferChange() {
    TQClass_VYRA_TopoOperation* operation = Operation();
    if (FInSetup || !operation) return;
    // Stored even while the schematic preview is shown, so a later switch to real data uses the
    // new distance.
    operation->VYRA_TopoOperationParams()->BufferOptions()->SetDistance(SpinEdit_Buffer->Value());
    // the schematic preview always buffers by 1
    if (RB_DataPreview->isChecked()) UpdateTopoPreview();
}

// The viewer owns the layers and removes them by name, so the names are read while the layers
// still exist. After this call both pointers refer to new, empty layers; a layer pointer kept from
// before the call must not be used.
void TQFRM_VYRA_TopoOperation::ClearPreviewLayer() {
    IGIS_Viewer& viewer = *FGISDemo->Viewer();
    if (FPreviewLayer) viewer.Delete(FPreviewLayer->Name());
    if (FResultLayer) viewer.Delete(FResultLayer->Name());
    FPreviewLayer = FResultLayer = nullptr;

    auto operands = NewPreviewLayer(QLatin1String(PreviewLayerName));
    TGIS_ParamsList& p = operands->Params();
    using L = TGIS_ParamsList;
    p.SetColorValue(QLatin1String(L::AreaOutlineColor), OperandColor);
    p.SetIntValue(QLatin1String(L::AreaOutlineWidth), OperandOutlineWidth);
    p.SetColorValue(QLatin1String(L::AreaColor), OperandColor);
    p.SetValue(QLatin1String(L::AreaPattern), QStringLiteral("FDiagonal"));
    // Ownership moves to the viewer here; the member merely points to the layer. The cast holds
    // because the added object was created as a TGIS_LayerVector.
    FPreviewLayer = static_cast<TGIS_LayerVector*>(viewer.Add(std::move(operands)));

    auto results = NewPreviewLayer(QLatin1String(ResultLayerName));
    TGIS_ParamsList& r = results->Params();
    r.SetColorValue(QLatin1String(L::AreaOutlineColor), ResultColor);
    r.SetIntValue(QLatin1String(L::AreaOutlineWidth), ResultOutlineWidth);
    r.SetColorValue(QLatin1String(L::AreaColor), ResultColor);
    r.SetValue(QLatin1String(L::AreaPattern), QStringLiteral("Clear"));
    // Besides areas, lines and markers are styled as well, because an operation on real data can
    // yield lines or points, for instance where areas merely touch. The operand layer receives
    // sample polygons and needs area settings alone.
    r.SetColorValue(QLatin1String(L::LineColor), ResultColor);
    r.SetIntValue(QLatin1String(L::LineWidth), ResultOutlineWidth);
    r.SetColorValue(QLatin1String(L::MarkerColor), ResultColor);
    r.SetColorValue(QLatin1String(L::MarkerOutlineColor), ResultColor);
    r.SetIntValue(QLatin1String(L::MarkerSize), ResultMarkerTwips);
    FResultLayer = static_cast<TGIS_LayerVector*>(viewer.Add(std::move(results)));
}

// Fits the view to the shapes of both layers. An empty layer is left out of the extent. For the
// samples A (0..6 by 0..6) and B (4..10 by 0..6) the operands give 0..10 by 0..6; a result
// reaching beyond that, as a buffer does with its shape, widens the extent.
void TQFRM_VYRA_TopoOperation::UpdatePreviewLayer() {
    if (!FPreviewLayer || !FResultLayer) return;
    IGIS_Viewer& viewer = *FGISDemo->Viewer();
    const bool hasOperands = FPreviewLayer->ShapeCount() > 0, hasResults = FResultLayer->ShapeCount() > 0;
    if (hasOperands || hasResults) {
        TGIS_Extent extent = hasOperands ? FPreviewLayer->Extent() : FResultLayer->Extent();
        if (hasOperands && hasResults) {
            const TGIS_Extent more = FResultLayer->Extent();
            extent = {std::min(extent.XMin, more.XMin), std::min(extent.YMin, more.YMin),
                      std::max(extent.XMax, more.XMax), std::max(extent.YMax, more.YMax)};
        }
        // The extent has to be set before the zoom is reduced, because the factor 0.8 applies to
        // the zoom that this fit produces.
        viewer.SetVisibleExtent(extent);
        // a margin around the shapes
        viewer.SetZoom(viewer.Zoom() * 0.8);
    }
    // Repaints with empty layers too, so that a former preview does not stay on the screen.
    FGISDemo->update();
}

void TQFRM_VYRA_TopoOperation::UpdateTopoDemoPreview() {
    ClearPreviewLayer();
    const TQClass_VYRA_TopoOperation* operation = Operation();
    if (!operation) return;
    if (TakesTwoOperands(operation->OperationType())) {
        AddLabelled(*FPreviewLayer, SamplePolygon(SampleShapeA()), QStringLiteral("A"));
        AddLabelled(*FPreviewLayer, SamplePolygon(SampleShapeB()), QStringLiteral("B"));
    } else {
        AddLabelled(*FPreviewLayer, SamplePolygon(SampleShapeSingleA()), QStringLiteral("A"));
    }
    // The geometries are built a second time because those drawn above were moved into the layer.
    // All three are passed whatever the type is; the model picks the operands it needs.
    const TGIS_Geometry a = SamplePolygon(SampleShapeA()), b = SamplePolygon(SampleShapeB()),
                        single = SamplePolygon(SampleShapeSingleA());
    // A null result leaves the result layer empty, and the operands are still shown.
    if (TGIS_Geometry result = operation->CalculatePreview(a.get(), b.get(), single.get()))
        AddLabelled(*FResultLayer, std::move(result), QStringLiteral("C"));
    UpdatePreviewLayer();
}

void TQFRM_VYRA_TopoOperation::UpdateTopoRealDataPreview() {
    ClearPreviewLayer();
    TQClass_VYRA_TopoOperation* operation = Operation();
    if (!operation) return;
    // the preview stays empty when the operation raises; the error goes on to the event boundary
    operation->Execute();
    // Null results are skipped. Each shape is released at the end of its pass, so the layer
    // receives a clone of the geometry. The operand layer stays empty here, and the view is fitted
    // to the results alone.
    for (int i = 0; i < operation->ResultCount(); ++i)
        if (const std::unique_ptr<TGIS_Shape> shape = operation->GetResult(i))
            FResultLayer->AddShape(GisCloneGeometry(shape->Geometry()));
    UpdatePreviewLayer();
}

void TQFRM_VYRA_TopoOperation::UpdateTopoPreview() {
    if (RB_SymbolPreview->isChecked())
        UpdateTopoDemoPreview();
    else
        UpdateTopoRealDataPreview();
}

void TQFRM_VYRA_TopoOperation::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample name is set under the setup flag, so Edit_NameChange does not store it in an
    // operation.
    InSetup(FInSetup, [&] {
        CBx_OpType->SetQuarvoHelpText(GetText(8202));
        Edit_Name->setText(QStringLiteral("Operation A"));
    });
}

} // namespace quarvo
