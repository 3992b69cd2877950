#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_Geometrie.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/ui/wizard/uYT_Controls.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TDlg_TGProp.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QAction>
#include <QButtonGroup>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_AssistentStep_Geometrie)

namespace {

// Tool-button tags.
constexpr qintptr TagDelete = 2000;
constexpr qintptr TagModify = 2001;
constexpr qintptr TagDraw = 2005;
constexpr qintptr TagGeometryType = 2006;
constexpr qintptr TagShapeProperties = 2011;
constexpr qintptr TagSnapping = 2012;
// Edit options 288 of the display-settings dialog: effect design, edit without backup.
constexpr quint64 ShapePropertiesEditOptions = 288;

// The geometry-type items in menu order.
struct TGeometryTypeItem {
    TGeometryMode Mode;
    quint16 Text;
    qintptr Tag;
};
constexpr TGeometryTypeItem GeometryTypeItems[] = {{TGeometryMode::gmPoint, 3460, 2007},
                                                   {TGeometryMode::gmLine, 1027, 2008},
                                                   {TGeometryMode::gmPolygon, 1005, 2009},
                                                   {TGeometryMode::gmMultipoint, 3459, 2010}};

// A check button of its own: not in the group of the check buttons before it.
void Ungroup(TQuarvoToolButton* AButton) {
    if (QButtonGroup* group = AButton->group()) group->removeButton(AButton);
}

} // namespace

// ---- the animation

TQuarvoAnimate::TQuarvoAnimate(QWidget* AParent) : QWidget(AParent), FTimer(new QTimer(this)) {
    for (int i = 1; i <= FrameCount; ++i)
        FFrames << QPixmap(QStringLiteral(":/rcdata/WizardGeometryAnim%1").arg(i, 2, 10, QLatin1Char('0')));
    setFixedSize(200, 150);
    FTimer->setInterval(FrameInterval);
    connect(FTimer, &QTimer::timeout, this, [this] {
        FCurrentFrame = (FCurrentFrame + 1) % FrameCount;
        update();
    });
    FTimer->start();
}

bool TQuarvoAnimate::Playing() const {
    return FTimer->isActive();
}

void TQuarvoAnimate::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FCurrentFrame < FFrames.size()) painter.drawPixmap(0, 0, FFrames[FCurrentFrame]);
}

// ---- the page

TQFRM_VYRA_AssistentStep_Geometrie::TQFRM_VYRA_AssistentStep_Geometrie(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), ControlBar(NamedPanel(this, "ControlBar")),
      FToolBarForButtons(new TQuarvoToolbar(ControlBar)), FToolBarForShapeProp(new TQuarvoToolbar(ControlBar)),
      Panel_Main(NamedPanel(this, "Panel_Main")), Animated1(new TQuarvoAnimate(Panel_Main)),
      LB_HelpText(NamedWidget<TQuarvoLabel>(Panel_Main, "LB_HelpText")),
      Group_Snap(NamedWidget<TQuarvoGroupBox>(Panel_Main, "Group_Snap")),
      LB_SnapLayer(NamedWidget<TQuarvoLabel>(Group_Snap, "LB_SnapLayer")),
      Cbx_SnapLayer(NamedWidget<TQuarvoCBDropDownList>(Group_Snap, "Cbx_SnapLayer")),
      FPopup(new TQuarvoPopupMenu(this)) {
    SetAlignClient(true);
    ControlBar->setFixedHeight(33);
    FToolBarForButtons->setObjectName(QStringLiteral("FToolBarForButtons"));
    FToolBarForShapeProp->setObjectName(QStringLiteral("FToolBarForShapeProp"));
    const auto check = TToolButtonStyle::tbsCheck;
    FBtnDelete = FToolBarForButtons->AddToolButton(
        TagDelete, 93, 1717, [this](QWidget*) { BtnDeleteClick(); }, check);
    FBtnModify = FToolBarForButtons->AddToolButton(
        TagModify, 574, 2138, [this](QWidget*) { BtnModifyClick(); }, check);
    FbtnZeichnen = FToolBarForButtons->AddToolButton(
        TagDraw, 14, 1179, [this](QWidget*) { BtnDrawClick(); }, check);
    FGeoTypeButton = FToolBarForButtons->AddToolButton(
        TagGeometryType, -1, 3784, [](QWidget*) {}, TToolButtonStyle::tbsDropDown);
    FPopup->setObjectName(QStringLiteral("FPopup"));
    FPopup->SetImages(FToolBarForButtons->Images());
    FGeoTypeButton->setMenu(FPopup);
    FToolBarForButtons->setGeometry(0, 0, 160, ControlBar->height());

    FBtnShapeProperties = FToolBarForShapeProp->AddToolButton(
        TagShapeProperties, 70, 1342, [this](QWidget*) { BtnShapePropertiesClick(); }, check);
    Ungroup(FBtnShapeProperties);
    FSnappingButton = FToolBarForShapeProp->AddToolButton(
        TagSnapping, 620, 10810, [this](QWidget*) { BtnSnappingClick(); }, check);
    Ungroup(FSnappingButton);
    FToolBarForShapeProp->move(FToolBarForButtons->x() + FToolBarForButtons->width() + 4, 0);

    LB_HelpText->setText(GetText(10396));
    LB_HelpText->setWordWrap(true);
    Group_Snap->setTitle(GetText(10388));
    LB_SnapLayer->setText(GetTextColon(3834));
    Cbx_SnapLayer->setToolTip(GetText(10809));
    auto* snap = new QGridLayout(Group_Snap);
    snap->addWidget(LB_SnapLayer, 0, 0);
    snap->addWidget(Cbx_SnapLayer, 0, 1);
    snap->setColumnStretch(1, 1);
    auto* main = new QVBoxLayout(Panel_Main);
    main->addWidget(Animated1, 0, Qt::AlignHCenter);
    main->addWidget(LB_HelpText);
    main->addWidget(Group_Snap);
    main->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ControlBar);
    column->addWidget(Panel_Main, 1);

    connect(Cbx_SnapLayer, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { Cbx_SnapLayerChange(); });
    });
}

TQClass_VYRA_AssistentStep_Geometrie* TQFRM_VYRA_AssistentStep_Geometrie::Step() const {
    return dynamic_cast<TQClass_VYRA_AssistentStep_Geometrie*>(FPropQuarvo);
}

void TQFRM_VYRA_AssistentStep_Geometrie::SetupEdits() {
    TQClass_VYRA_AssistentStep_Geometrie* step = Step();
    if (!step) return;
    InSetup(FInSetup, [&] {
        // the captions are shown; the viewer knows each layer by its GUID, which the item carries
        Cbx_SnapLayer->clear();
        if (const TQClass_VYRA_Map* map = step->QuarvoMap())
            for (const TQClass_VYRA_LayerElementarVector* layer : map->VYRA_Layers()->VectorLayers())
                if (layer->Active()) Cbx_SnapLayer->addItem(layer->DisplayName(), layer->GUID());
        // a step of before named its layer by the caption
        const int stored = Cbx_SnapLayer->findData(step->SnapLayer());
        if (stored >= 0)
            Cbx_SnapLayer->setCurrentIndex(stored);
        else
            Cbx_SnapLayer->SetTextExt(step->SnapLayer(), false);

        const TGeometryEditorSessionVariables* session = step->EditorSession();
        const TSupportedGeometries supported = session ? session->SupportedGeometries : TSupportedGeometries();
        FPopup->clear();
        for (const TGeometryTypeItem& type : GeometryTypeItems) {
            if (!supported.Contains(type.Mode)) continue;
            ::QAction* item = FPopup->AddPopupItem(
                GetText(type.Text), false, true,
                [this](::QAction* AItem) { GuardedCall([&] { GeometryTypeItemClick(AItem); }); }, type.Tag,
                THandleGeometryMode::GetImageIndex(type.Mode));
            item->setCheckable(true);
            item->setChecked(type.Mode == step->LastUsedGeometryType());
        }
        if (!FPopup->HasCheckedItems() && !FPopup->actions().isEmpty()) {
            ::QAction* first = FPopup->actions().first();
            first->setChecked(true);
            step->SetLastUsedGeometryType(THandleGeometryMode::GetGeometryModeByTagID(GetTag(first)));
        }
        // the editor draws the checked type; what is drawn stays
        step->ClearLayerAndSetNewMode(true, step->LastUsedGeometryType());
        ShowGeometryTypeImage(step->LastUsedGeometryType());
        FbtnZeichnen->setChecked(true);
        step->SetEditMode(TEditMode::emNew);
    });
}

void TQFRM_VYRA_AssistentStep_Geometrie::ShowGeometryTypeImage(TGeometryMode AMode) {
    const int index = THandleGeometryMode::GetImageIndex(AMode);
    const QList<QIcon>* images = FToolBarForButtons->Images();
    if (images && index >= 0 && index < images->size()) FGeoTypeButton->setIcon(images->at(index));
    FGeoTypeButton->setProperty("ImageIndex", index);
}

void TQFRM_VYRA_AssistentStep_Geometrie::CheckStoredTypeItem() {
    const TQClass_VYRA_AssistentStep_Geometrie* step = Step();
    THandleGeometryMode::SetMenuItemsUnchecked(FPopup);
    if (!step) return;
    for (::QAction* item : FPopup->actions())
        if (THandleGeometryMode::GetGeometryModeByTagID(GetTag(item)) == step->LastUsedGeometryType())
            item->setChecked(true);
}

void TQFRM_VYRA_AssistentStep_Geometrie::GeometryTypeItemClick(::QAction* AItem) {
    TQClass_VYRA_AssistentStep_Geometrie* step = Step();
    if (FInSetup || !step || !AItem) return;
    const TGeometryMode mode = THandleGeometryMode::GetGeometryModeByTagID(GetTag(AItem));
    // the checked item names the stored type: choosing it again changes nothing (a click toggled it)
    if (mode == step->LastUsedGeometryType() || !THandleGeometryMode::QueryDeleteYes(10800)) {
        CheckStoredTypeItem();
        return;
    }
    THandleGeometryMode::SetMenuItemsUnchecked(FPopup);
    step->ClearLayerAndSetNewMode(false, mode);
    // stored only now: a declined change keeps the type of the drawn geometry
    step->SetLastUsedGeometryType(mode);
    ShowGeometryTypeImage(mode);
    AItem->setChecked(true);
    BtnSnappingClick();
    PropertyChange(316);
}

void TQFRM_VYRA_AssistentStep_Geometrie::BtnDeleteClick() {
    TQClass_VYRA_AssistentStep_Geometrie* step = Step();
    if (!step || !THandleGeometryMode::QueryDeleteYes(10801)) return;
    if (FBtnDelete->isChecked()) {
        step->ClearLayer();
        step->SetEditMode(TEditMode::emEmpty);
    }
    PropertyChange(316);
}

void TQFRM_VYRA_AssistentStep_Geometrie::BtnModifyClick() {
    if (TQClass_VYRA_AssistentStep_Geometrie* step = Step(); step && FBtnModify->isChecked())
        step->SetEditMode(TEditMode::emModify);
}

void TQFRM_VYRA_AssistentStep_Geometrie::BtnDrawClick() {
    if (TQClass_VYRA_AssistentStep_Geometrie* step = Step(); step && FbtnZeichnen->isChecked())
        step->SetEditMode(TEditMode::emNew);
}

void TQFRM_VYRA_AssistentStep_Geometrie::BtnShapePropertiesClick() {
    TQClass_VYRA_AssistentStep_Geometrie* step = Step();
    TQClass_GeoEditor_Behavior* behavior = step ? step->EditorBehavior() : nullptr;
    if (behavior)
        ExecutePropertiesDialog(behavior, behavior->GetUserClassName(), nullptr, QCursor::pos(),
                                TEW_PosType::ewpt_TopLeft, TPropertyEditOptions::FromUInt64(ShapePropertiesEditOptions),
                                500, 400, 200, step->MessageHandler(), QClassPropertyChangeMessage());
    FBtnShapeProperties->setChecked(false);
}

void TQFRM_VYRA_AssistentStep_Geometrie::BtnSnappingClick() {
    if (TQClass_VYRA_AssistentStep_Geometrie* step = Step())
        step->SetSnapping(FSnappingButton->isChecked(), Cbx_SnapLayer->currentData().toString());
}

void TQFRM_VYRA_AssistentStep_Geometrie::Cbx_SnapLayerChange() {
    TQClass_VYRA_AssistentStep_Geometrie* step = Step();
    if (!step) return;
    step->SetSnapLayer(Cbx_SnapLayer->currentData().toString());
    // snapping that is on follows the chosen layer
    if (FSnappingButton->isChecked()) BtnSnappingClick();
    PropertyChange(316);
}

} // namespace quarvo
