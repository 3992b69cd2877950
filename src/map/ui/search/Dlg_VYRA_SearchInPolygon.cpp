/*
 * Finds the objects of one map layer that lie inside polygons of another, shows area and hits in a
 * small preview, and on request selects the hits in the map. Changes of the controls and of the
 * map selection end in RunPolygonSearch, which clears the preview, resolves the two chosen layers,
 * lets SearchObjects do the work and zooms to the result. SetupEdits must hand over the map before
 * a search can find layers. FInSetup keeps control signals quiet while values are filled in,
 * FInSearch stops a search inside a search, and FPreviewShapes remembers what the last search
 * drew.
 */
#include "map/ui/search/Dlg_VYRA_SearchInPolygon.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "map/kernel/TGIS_Topology.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <vector>

namespace quarvo {

namespace {

// The hourglass for a scope, restored on every path.
class TWaitCursor {
public:
    // Qt keeps override cursors on a stack, so each push here needs exactly one pop in the
    // destructor.
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would pop the cursor a second time.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Returns 0 without a map or without map settings; SetupEdits takes 0 as no coordinate system and
// leaves the unit label blank.
quint32 MapEPSG(const TQClass_VYRA_Map* AMap) {
    return AMap && AMap->MapSettings() ? AMap->MapSettings()->EPSGCode() : 0;
}

} // namespace

TDlgVYRASearchInPolygon::TDlgVYRASearchInPolygon(QWidget* AOwner) : TQuarvoToolDlg(AOwner) {
    setObjectName(QStringLiteral("DlgVYRASearchInPolygon"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);

    Panel_Top = NamedWidget<TQuarvoPanel>(this, "Panel_Top");
    Panel_Top->SetColor(Qt::white);
    LB_QuarvoHelpText = NamedWidget<TQuarvoLabel>(Panel_Top, "LB_QuarvoHelpText");
    LB_QuarvoHelpText->SetAutoSize(false);
    LB_QuarvoHelpText->SetWordWrap(true);
    auto* top = new QVBoxLayout(Panel_Top);
    top->setContentsMargins(8, 6, 8, 6);
    top->addWidget(LB_QuarvoHelpText);

    LB_QuarvoLayer = NamedWidget<TQuarvoLabel>(this, "LB_QuarvoLayer");
    Cbx_QuarvoLayer = NamedWidget<TQuarvoCBDropDownList>(this, "Cbx_QuarvoLayer");
    LB_PolygonLayer = NamedWidget<TQuarvoLabel>(this, "LB_PolygonLayer");
    Cbx_BaseLayer = NamedWidget<TQuarvoCBDropDownList>(this, "Cbx_BaseLayer");
    RB_PolygonSelected = NamedWidget<TQuarvoRadioButton>(this, "RB_PolygonSelected");
    // The starting values are set before the signals are connected further down, so building the
    // dialog starts no search.
    RB_PolygonSelected->setChecked(true);
    RB_PolygonCondition = NamedWidget<TQuarvoRadioButton>(this, "RB_PolygonCondition");
    Memo_PolygonCondition = NamedWidget<TQuarvoMemo>(this, "Memo_PolygonCondition");
    Memo_PolygonCondition->setFixedHeight(48);
    Btn_RefreshCondition = NamedWidget<TQuarvoButton>(this, "Btn_RefreshCondition");
    Btn_RefreshCondition->SetQuarvoImage(191);
    Btn_RefreshCondition->setFixedSize(26, 26);
    Check_UseBuffer = NamedWidget<TQuarvoCheckBox>(this, "Check_UseBuffer");
    SpinEdit_Buffer = NamedWidget<TQuarvoSpinEdit>(this, "SpinEdit_Buffer");
    SpinEdit_Buffer->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    SpinEdit_Buffer->SetIncrement(1);
    SpinEdit_Buffer->SetIntValue(0);
    LB_MapUnit = NamedWidget<TQuarvoLabel>(this, "LB_MapUnit");
    Check_AutoRefresh = NamedWidget<TQuarvoCheckBox>(this, "Check_AutoRefresh");

    Panel_PreviewGIS = NamedWidget<TQuarvoPanel>(this, "Panel_PreviewGIS");
    auto* preview = new QVBoxLayout(Panel_PreviewGIS);
    preview->setContentsMargins(0, 0, 0, 0);
    FGISDemo = new TQuarvo_GisViewerWnd(Panel_PreviewGIS);
    FGISDemo->setObjectName(QStringLiteral("FGISDemo"));
    preview->addWidget(FGISDemo);

    Btn_Execute = NamedWidget<TQuarvoButton>(this, "Btn_Execute");
    Btn_Help = NamedWidget<TQuarvoButton>(this, "Btn_Help");
    Panel_Status = NamedWidget<TQuarvoPanel>(this, "Panel_Status");
    Img_State = NamedWidget<TQuarvoImage>(Panel_Status, "Img_State");
    Img_State->setFixedSize(18, 18);
    LB_ProcessInfo = NamedWidget<TQuarvoLabel>(Panel_Status, "LB_ProcessInfo");
    auto* status = new QHBoxLayout(Panel_Status);
    status->setContentsMargins(4, 2, 4, 2);
    status->addWidget(Img_State);
    status->addWidget(LB_ProcessInfo, 1);

    // the choices on the left, the preview on the right
    auto* choices = new QGridLayout;
    choices->addWidget(LB_QuarvoLayer, 0, 0, 1, 3);
    choices->addWidget(Cbx_QuarvoLayer, 1, 0, 1, 3);
    choices->addWidget(LB_PolygonLayer, 2, 0, 1, 3);
    choices->addWidget(Cbx_BaseLayer, 3, 0, 1, 3);
    choices->addWidget(RB_PolygonSelected, 4, 0, 1, 3);
    choices->addWidget(RB_PolygonCondition, 5, 0, 1, 3);
    auto* condition = new QHBoxLayout;
    condition->addWidget(Memo_PolygonCondition, 1);
    condition->addWidget(Btn_RefreshCondition, 0, Qt::AlignTop);
    choices->addLayout(condition, 6, 0, 1, 3);
    choices->addWidget(Check_UseBuffer, 7, 0);
    choices->addWidget(SpinEdit_Buffer, 7, 1);
    choices->addWidget(LB_MapUnit, 7, 2);
    SpinEdit_Buffer->setFixedWidth(80);
    choices->addWidget(Check_AutoRefresh, 8, 0, 1, 3);
    choices->setRowStretch(9, 1);
    choices->setColumnStretch(2, 1);
    auto* choicesPanel = new QWidget(this);
    choicesPanel->setFixedWidth(210);
    choicesPanel->setLayout(choices);
    choices->setContentsMargins(0, 0, 0, 0);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(8, 6, 8, 0);
    middle->addWidget(choicesPanel);
    middle->addWidget(Panel_PreviewGIS, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 4, 8, 4);
    buttons->addStretch(1);
    buttons->addWidget(Btn_Execute);
    buttons->addWidget(Btn_Help);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(Panel_Top);
    outer->addLayout(middle, 1);
    outer->addLayout(buttons);
    outer->addWidget(Panel_Status);
    resize(494, 409);

    // Needs Btn_Execute to exist, because the method returns without setting a text as long as it
    // is null.
    CreateHintsAndTags();

    // The slot for the controls whose change calls for a new search. It captures only the dialog,
    // so it can be copied into each connection.
    const auto rebuild = [this] { GuardedCall([&] { OnRebuild(); }); };
    connect(Cbx_QuarvoLayer, &QComboBox::currentIndexChanged, this, rebuild);
    connect(Cbx_BaseLayer, &QComboBox::currentIndexChanged, this, rebuild);
    for (TQuarvoRadioButton* button : {RB_PolygonSelected, RB_PolygonCondition})
        connect(button, &QAbstractButton::toggled, this, [this, rebuild](bool AChecked) {
            // Switching between the two buttons toggles both, one off and one on. Reacting only to
            // the one switched on gives one search instead of two.
            if (AChecked) rebuild();
        });
    for (TQuarvoCheckBox* box : {Check_UseBuffer, Check_AutoRefresh})
        connect(box, &QAbstractButton::toggled, this, rebuild);
    connect(Btn_RefreshCondition, &QAbstractButton::clicked, this, rebuild);
    connect(SpinEdit_Buffer, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { SpinEdit_BufferChange(); }); });
    connect(Btn_Execute, &QAbstractButton::clicked, this, [this] { GuardedCall([&] { Btn_ExecuteClick(); }); });
    connect(Btn_Help, &QAbstractButton::clicked, this, [this] { GuardedCall([&] { Btn_HelpClick(); }); });
    // No map is set yet, so ChosenLayer yields null and Execute starts disabled.
    UpdateSearchControls();
}

TDlgVYRASearchInPolygon::~TDlgVYRASearchInPolygon() {
    // From here on code that tests FQuarvoMap, such as hideEvent, leaves the map alone.
    FQuarvoMap = nullptr;
    // The viewer window is a child widget and still exists here; the base destructor deletes the
    // children later.
    if (FGISDemo && FGISDemo->Viewer()->Get(PreviewLayerName)) FGISDemo->Viewer()->Delete(PreviewLayerName);
}

void TDlgVYRASearchInPolygon::CreateHintsAndTags() {
    // the constructor of the base runs before the controls exist
    if (!Btn_Execute) return;
    setWindowTitle(QString());
    LB_QuarvoHelpText->setText(GetText(10172));
    LB_QuarvoLayer->setText(GetTextColon(3835));
    LB_PolygonLayer->setText(GetTextColon(10174));
    RB_PolygonSelected->setText(GetText(4891));
    RB_PolygonCondition->setText(GetText(1948));
    Check_UseBuffer->setText(GetText(10173));
    Check_AutoRefresh->setText(GetText(10153));
    Btn_Execute->setText(GetText(10175));
    Btn_Help->setText(GetText(2684));
}

bool TDlgVYRASearchInPolygon::FormKeyDown(QKeyEvent* Event) {
    // Escape and Ctrl+F4 only hide the dialog, so its choices and its preview stay for the next
    // time. Returning true reports the key as handled.
    if (Event->key() == Qt::Key_Escape || (Event->key() == Qt::Key_F4 && (Event->modifiers() & Qt::ControlModifier))) {
        hide();
        return true;
    }
    return TQuarvoToolDlg::FormKeyDown(Event);
}

void TDlgVYRASearchInPolygon::SetHelpCtrlClassMode() {
    // The sample values below change several connected controls; with FInSetup set, their slots
    // return before a search starts.
    const ScopedValue inSetup(FInSetup, true);
    Cbx_BaseLayer->SetQuarvoHelpText(QStringLiteral("Zones"));
    Cbx_QuarvoLayer->SetQuarvoHelpText(GetText(3802));
    Check_AutoRefresh->setChecked(false);
    RB_PolygonCondition->setChecked(true);
    Memo_PolygonCondition->setPlainText(QStringLiteral("AreaID = 51"));
    Check_UseBuffer->setChecked(true);
    SpinEdit_Buffer->SetIntValue(25);
}

void TDlgVYRASearchInPolygon::hideEvent(QHideEvent* AEvent) {
    TQuarvoToolDlg::hideEvent(AEvent);
    // The map is redrawn once the dialog is hidden. The dialog may be hidden before SetupEdits
    // gave it a map, hence the test.
    if (FQuarvoMap) GuardedCall([&] { FQuarvoMap->InvalidateWholeMap(); });
}

// ---- set-up

void TDlgVYRASearchInPolygon::SetupEdits(TQClass_VYRA_Map* AMap, const QPoint& APoint) {
    {
        // Filling the lists and loading the settings fires the change signals many times.
        // OnRebuild and SpinEdit_BufferChange return at once while this is set, and the single
        // update and search after the block replace them all.
        const ScopedValue inSetup(FInSetup, true);
        MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
        // the preview fits the search area at its real size, also before the dialog is first shown
        layout()->activate();
        Panel_PreviewGIS->layout()->activate();
        // Has to precede the calls below: EnsureDemoLayer reads the map's EPSG code, and both
        // lists are filled from its layers.
        FQuarvoMap = AMap;
        EnsureDemoLayer();
        const quint32 epsg = MapEPSG(FQuarvoMap);
        // Code 0, or a code that gives no system, leaves the pointer null and the unit label
        // empty.
        const std::shared_ptr<const TGisCoordinateSystem> system =
            epsg != 0 ? TGisCoordinateSystem::FromEPSG(int(epsg)) : nullptr;
        LB_MapUnit->setText(system ? system->UnitSymbol() : QString());
        FillObjectLayers();
        FillPolygonLayers();
        // Comes after both lists are filled, since the stored layers are looked up by name among
        // their entries.
        LoadSearchSettings();
        IGIS_Viewer& viewer = *FGISDemo->Viewer();
        if (viewer.EPSG() != int(epsg)) viewer.SetEPSG(int(epsg));
        // The preview layer takes the system of this map too: its shapes are this map's.
        if (TGIS_LayerVector* layer = PreviewLayer(); layer && layer->EPSG() != int(epsg)) {
            // Shapes left from an earlier map have coordinates of the old system, so they go
            // before the layer gets the new one.
            ClearPreview();
            layer->SetEPSG(int(epsg));
        }
    }
    // Runs after FInSetup is restored, because the signals that would have updated the controls
    // were ignored.
    UpdateSearchControls();
    // a map without polygon layer has no polygon to search in: execute stays disabled, and the status says why
    if (Cbx_BaseLayer->count() == 0) ShowSearchStatus(GetText(10150), 420);
    // Passing false makes this a search only when automatic refresh is ticked; nothing in the map
    // is selected.
    RunPolygonSearch(false);
}

void TDlgVYRASearchInPolygon::EnsureDemoLayer() {
    IGIS_Viewer& viewer = *FGISDemo->Viewer();
    // SetupEdits and each search call this method; once the layer is in the viewer the call ends
    // here.
    if (!viewer.IsEmpty()) return;
    auto layer = std::make_unique<TGIS_LayerVector>();
    layer->SetName(PreviewLayerName);
    layer->SetTransparency(80);
    layer->SetEPSG(int(MapEPSG(FQuarvoMap)));
    // The hits are the preview's only points: each is drawn with the hit marker, a circle of 8 pixels with an
    // opaque black outline of 2 pixels.
    using L = TGIS_ParamsList;
    TGIS_ParamsList& params = layer->Params();
    params.SetValue(QLatin1String(L::MarkerStyle), QStringLiteral("Circle"));
    params.SetIntValue(QLatin1String(L::MarkerSize), -8);
    params.SetColorValue(QLatin1String(L::MarkerOutlineColor), QColor::fromRgba(0xFF000000));
    params.SetIntValue(QLatin1String(L::MarkerOutlineWidth), 2);
    // The viewer takes over ownership and the local pointer is empty afterwards. Later code finds
    // the layer by its name through PreviewLayer.
    viewer.Add(std::move(layer));
}

TGIS_LayerVector* TDlgVYRASearchInPolygon::PreviewLayer() const {
    // Null when the viewer has no layer of this name or when it is not a vector layer.
    return dynamic_cast<TGIS_LayerVector*>(FGISDemo->Viewer()->Get(PreviewLayerName));
}

void TDlgVYRASearchInPolygon::FillObjectLayers() {
    Cbx_QuarvoLayer->clear();
    if (!FQuarvoMap) return;
    for (TQClass_VYRA_LayerElementar* layer : FQuarvoMap->VYRA_Layers()->QuarvoQueryLayers())
        Cbx_QuarvoLayer->addItem(layer->DisplayName(), QVariant::fromValue(static_cast<void*>(layer)));
    // A combo box selects the first item added to an empty list by itself; this takes the choice
    // back, so the user or the stored settings make it.
    Cbx_QuarvoLayer->setCurrentIndex(-1);
}

void TDlgVYRASearchInPolygon::FillPolygonLayers() {
    Cbx_BaseLayer->clear();
    if (!FQuarvoMap) return;
    for (TQClass_VYRA_LayerElementarVector* layer : FQuarvoMap->VYRA_Layers()->VectorLayers()) {
        // Line layers are offered too, as a buffer around lines gives an area to search in. Layers
        // with neither polygons nor lines, such as pure point layers, are left out.
        if (!layer->HasPolygons() && !layer->HasLines()) continue;
        const auto* query = dynamic_cast<const TQClass_VYRA_LayerQuery*>(layer);
        // A query layer is listed only if it delivers WKT geometry.
        if (query && !query->ContainsWKTGeometry) continue;
        // The inner cast matters: ChosenLayer compares bare addresses, and a pointer turned into
        // void* from the derived type may differ from one taken through the base. Both lists
        // therefore store the TQClass_VYRA_LayerElementar address.
        Cbx_BaseLayer->addItem(layer->DisplayName(), QVariant::fromValue(static_cast<void*>(
                                                         static_cast<TQClass_VYRA_LayerElementar*>(layer))));
    }
    Cbx_BaseLayer->setCurrentIndex(-1);
}

TQClass_VYRA_LayerElementarVector* TDlgVYRASearchInPolygon::ChosenLayer(const TQuarvoCBDropDownList* AList) const {
    if (!FQuarvoMap || AList->currentIndex() < 0) return nullptr;
    // The stored address may belong to a layer deleted since. It is only compared, never
    // dereferenced; the pointer returned comes from the map itself. A match that is no vector
    // layer gives null.
    const void* chosen = AList->currentData().value<void*>();
    // a layer that left the map since the lists were filled is no choice
    for (int i = 0; i < FQuarvoMap->LayerCount(); ++i)
        if (static_cast<const void*>(FQuarvoMap->GetLayer(i)) == chosen)
            return dynamic_cast<TQClass_VYRA_LayerElementarVector*>(FQuarvoMap->GetLayer(i));
    return nullptr;
}

// ---- settings

void TDlgVYRASearchInPolygon::LoadSearchSettings() {
    const auto choose = [](TQuarvoCBDropDownList* AList, const QString& AName) {
        // the list's exact search, which ignores case; a name not in the list leaves no choice
        AList->setCurrentIndex(AName.isEmpty() ? -1 : AList->findText(AName, Qt::MatchFixedString));
    };
    // Layer1 is the layer with the polygons and Layer2 the one with the objects;
    // SaveSearchSettings uses the same assignment.
    choose(Cbx_BaseLayer, UserRegReadString(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchLayer1"), {}));
    choose(Cbx_QuarvoLayer, UserRegReadString(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchLayer2"), {}));
    // Only a stored 1 ticks the box; a missing entry reads as 0 and clears it.
    Check_UseBuffer->setChecked(
        UserRegReadInteger(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchUseBuffer"), 0) == 1);
    Check_AutoRefresh->setChecked(
        UserRegReadInteger(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchAutoRefresh"), 0) == 1);
    SpinEdit_Buffer->SetIntValue(
        UserRegReadInteger(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchBuffer"), 0));
    // 0 stands for the selected polygons and 1 for the condition. Another number matches neither
    // branch and leaves the buttons as they are.
    const int input = UserRegReadInteger(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchInput"), 0);
    if (input == 1)
        RB_PolygonCondition->setChecked(true);
    else if (input == 0)
        RB_PolygonSelected->setChecked(true);
}

// Called only for an explicit execute, so automatic searches do not write settings. The text of
// the condition is not among the stored values.
void TDlgVYRASearchInPolygon::SaveSearchSettings() {
    // Without a choice the text is empty, which LoadSearchSettings turns back into no choice.
    UserRegWriteString(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchLayer1"),
                       Cbx_BaseLayer->currentText());
    UserRegWriteString(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchLayer2"),
                       Cbx_QuarvoLayer->currentText());
    UserRegWriteInteger(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchUseBuffer"),
                        Check_UseBuffer->isChecked() ? 1 : 0);
    UserRegWriteInteger(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchAutoRefresh"),
                        Check_AutoRefresh->isChecked() ? 1 : 0);
    UserRegWriteInteger(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchBuffer"),
                        SpinEdit_Buffer->IntValue());
    UserRegWriteInteger(SettingsSubKey, SettingsSection, QStringLiteral("TopoSearchInput"),
                        RB_PolygonSelected->isChecked() ? 0 : 1);
}

// ---- events

void TDlgVYRASearchInPolygon::MapSelectionChanged() {
    // A hidden dialog does no work on a changed selection. If the notice arrives during a running
    // search, FInSearch ends the call in RunPolygonSearch.
    if (isVisible()) RunPolygonSearch(false);
}

void TDlgVYRASearchInPolygon::OnRebuild() {
    // Signals raised while SetupEdits or SetHelpCtrlClassMode fills the controls stop here.
    if (FInSetup) return;
    UpdateSearchControls();
    // a map without polygon layer has no polygon to search in: execute stays disabled, and the status says why
    if (Cbx_BaseLayer->count() == 0) ShowSearchStatus(GetText(10150), 420);
    RunPolygonSearch(false);
}

void TDlgVYRASearchInPolygon::SpinEdit_BufferChange() {
    if (FInSetup) return;
    // Needed before the search decision, since for a line layer the step from 0 to 1 enables
    // Execute.
    UpdateSearchControls();
    // Without the buffer ticked the number has no influence on the result, so a new search would
    // find the same.
    if (Check_UseBuffer->isChecked()) RunPolygonSearch(false);
}

void TDlgVYRASearchInPolygon::Btn_ExecuteClick() {
    if (!FInSetup) RunPolygonSearch(true);
}

void TDlgVYRASearchInPolygon::Btn_HelpClick() {
    CallHelp();
}

void TDlgVYRASearchInPolygon::UpdateSearchControls() {
    const bool condition = RB_PolygonCondition->isChecked();
    Memo_PolygonCondition->setEnabled(condition);
    Btn_RefreshCondition->setEnabled(condition);
    // The refresh button starts a search with ASelect false, which does nothing without automatic
    // refresh; it is therefore shown only with it.
    Btn_RefreshCondition->setVisible(Check_AutoRefresh->isChecked());
    const TQClass_VYRA_LayerElementarVector* polygons = ChosenLayer(Cbx_BaseLayer);
    // Polygons have an area of their own and suffice with any buffer setting. Lines need a ticked
    // buffer above zero: a line layer with 25 enables the button, with 0 or an unticked box it
    // stays disabled.
    Btn_Execute->setEnabled(
        polygons && (polygons->HasPolygons() ||
                     (polygons->HasLines() && Check_UseBuffer->isChecked() && SpinEdit_Buffer->IntValue() > 0)));
}

void TDlgVYRASearchInPolygon::ShowSearchStatus(const QString& AText, int AImageIndex) {
    // The index is kept even when no image list is available to show it.
    FStatusImageIndex = AImageIndex;
    if (GLOBAL_Images) Img_State->SetImageFromImageList(GLOBAL_Images->VIL_PropertyImages_Classic, AImageIndex);
    LB_ProcessInfo->setText(AText);
}

// ---- the search

void TDlgVYRASearchInPolygon::ClearPreview() {
    if (TGIS_LayerVector* layer = PreviewLayer()) {
        // the ids of the shapes the search added, without a loop over the layer; all of them otherwise
        const QList<qint64> ids = layer->ShapeCount() == FPreviewShapes.size() ? FPreviewShapes : layer->FindShapes({});
        for (qint64 id : ids) layer->DeleteShape(id);
    }
    // Emptied even without a layer, so that ids of one search never mix with those of the next.
    FPreviewShapes.clear();
    FGISDemo->update();
}

void TDlgVYRASearchInPolygon::ZoomPreview() {
    TGIS_LayerVector* layer = PreviewLayer();
    // an empty preview keeps its view: an extent without size gives no zoom
    if (layer && layer->ShapeCount() > 0) {
        IGIS_Viewer& viewer = *FGISDemo->Viewer();
        // a hidden viewer window gets its resize event only when shown: the viewer takes the window's laid-out size
        if (!FGISDemo->size().isEmpty()) viewer.SetSize(FGISDemo->size());
        // The size must be set before this, as the zoom that fits the extent depends on it.
        viewer.SetVisibleExtent(layer->Extent());
        // Zoom() now holds the value that fits the extent exactly; 80 percent of it leaves a
        // margin around the shapes.
        viewer.SetZoom(viewer.Zoom() * 0.8);
    }
    FGISDemo->update();
}

void TDlgVYRASearchInPolygon::RunPolygonSearch(bool ASelect) {
    // Selecting shapes and reporting the new selection can trigger handlers that ask for another
    // search; it would clear the preview while this one still fills it.
    if (FInSearch) return;
    // An explicit execute passes with or without automatic refresh; the other callers pass only
    // with it.
    if (!Check_AutoRefresh->isChecked() && !ASelect) return;
    // Saved before the search, so the choices are kept even if it fails or finds nothing.
    if (ASelect) SaveSearchSettings();
    // cleared on every path, also when the search fails
    const ScopedValue inSearch(FInSearch, true);
    EnsureDemoLayer();
    // Happens before the layers are checked: with a choice missing, the old result disappears
    // instead of standing beside the new settings.
    ClearPreview();
    TQClass_VYRA_LayerElementarVector* polygons = ChosenLayer(Cbx_BaseLayer);
    TQClass_VYRA_LayerElementarVector* objects = ChosenLayer(Cbx_QuarvoLayer);
    // Either layer may be unchosen or have no vector layer behind it; then no search takes place
    // and only the emptied preview is redrawn.
    TGIS_LayerVector* polygonShapes = polygons ? polygons->AsVectorLayer() : nullptr;
    if (polygonShapes && objects && objects->AsVectorLayer()) SearchObjects(*polygonShapes, *objects, ASelect);
    ZoomPreview();
}

void TDlgVYRASearchInPolygon::SearchObjects(TGIS_LayerVector& APolygons, TQClass_VYRA_LayerElementarVector& AObjects,
                                            bool ASelect) {
    // Dereferenced without a test, which relies on RunPolygonSearch having called EnsureDemoLayer
    // first.
    TGIS_LayerVector& preview = *PreviewLayer();
    TGIS_LayerVector& objectShapes = *AObjects.AsVectorLayer();
    QString scope =
        RB_PolygonSelected->isChecked() ? QStringLiteral("GIS_SELECTED = True") : Memo_PolygonCondition->toPlainText();
    // an empty scope matches nothing
    if (scope.trimmed().isEmpty()) scope = QStringLiteral("False");

    // The polygons merged in one union: the same area as merging them one by one, without its quadratic cost.
    std::vector<TGIS_Geometry> taken;
    APolygons.Loop(nullptr, scope, [&](TGIS_Shape& AShape) {
        // Clones are collected because the geometries are needed after the loop has moved on. A
        // shape whose geometry gives no clone is skipped, and returning true continues the loop.
        if (TGIS_Geometry copy = GisCloneGeometry(AShape.Geometry())) taken.push_back(std::move(copy));
        return true;
    });
    // These are plain handles without ownership, so the clones in taken must live until the union
    // is made. Only then may they be cleared.
    std::vector<OGRGeometryH> parts;
    parts.reserve(taken.size());
    for (const TGIS_Geometry& part : taken) parts.push_back(static_cast<OGRGeometryH>(part.get()));
    TGIS_Geometry merged = GisUnaryUnion(parts);
    taken.clear();
    // No union means there is no area to search in; the preview stays empty and the status says
    // so.
    if (!merged) {
        ShowSearchStatus(GetText(10150), 420);
        return;
    }
    std::unique_ptr<TGIS_Shape> area = preview.AddShape(std::move(merged));
    FPreviewShapes << area->Uid();
    if (Check_UseBuffer->isChecked()) {
        // The buffer becomes the search area in place of the merged polygons, while both remain
        // visible in the preview. With 25 entered, objects up to that distance outside the
        // polygons lie within the area too.
        TGIS_Geometry buffer = GisBuffer(area->Geometry(), SpinEdit_Buffer->IntValue());
        // a buffer that leaves no area (a negative distance larger than the polygons) contains nothing
        area = preview.AddShape(std::move(buffer));
        FPreviewShapes << area->Uid();
    }
    if (!area->IsEditable()) area->SetIsEditable(true);
    if (area->IsSelected()) area->SetIsSelected(false);

    int count = 0;
    {
        // The block ends before the selection is reported, so by then both viewers are unlocked
        // and the cursor is back to normal.
        const TWaitCursor wait;
        // unlocked in reverse order, also when the loop fails
        const TGIS_ViewerLock mapLock(FQuarvoMap ? FQuarvoMap->GISView() : nullptr);
        const TGIS_ViewerLock previewLock(FGISDemo->Viewer().get());
        // Prepared once before the loop, because the same area is tested against many shapes.
        const TGIS_PreparedGeometry searchArea(area->Geometry());
        if (!searchArea.IsEmpty()) {
            // The bounding box narrows the loop to nearby shapes and Contains makes the decision.
            // An object in a corner of the box but outside the polygon is visited and then
            // dropped.
            const TGIS_Extent extent = area->Extent();
            QList<qint64> hits;
            objectShapes.Loop(&extent, {}, [&](TGIS_Shape& AShape) {
                // Containment is asked for, not contact: an object that crosses the edge of the
                // area is no hit.
                if (!searchArea.Contains(AShape.Geometry())) return true;
                // Counted apart from hits, which stays empty in a search that does not select.
                ++count;
                // the marker copy: new shapes are not selected
                FPreviewShapes << preview.AddShape(GisCloneGeometry(AShape.Geometry()))->Uid();
                if (ASelect) hits << AShape.Uid();
                return true;
            });
            // the found shapes themselves, selected once the loop over their layer has ended
            for (qint64 id : hits)
                if (const std::unique_ptr<TGIS_Shape> shape = objectShapes.GetShape(id))
                    AObjects.SelectShape(*shape, true);
        }
    }
    // One notice for the whole search, after all hits are selected, and none when nothing was
    // found.
    if (ASelect && count > 0 && FQuarvoMap) FQuarvoMap->FireMapSelectionChanged();
    // Reached with zero hits as well, so an area without objects is reported as 0 and not as the
    // error shown for a missing area.
    ShowSearchStatus(QString::number(count) + QLatin1Char(' ') + GetText(5009), 364);
}

} // namespace quarvo
