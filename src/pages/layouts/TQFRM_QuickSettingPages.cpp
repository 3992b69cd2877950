#include "pages/layouts/TQFRM_QuickSettingPages.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/layouts/LayoutPageSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlg_TGProp.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace layoutpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GraphicQVConfig)
QUARVO_FRAME_CLASS_IMPL(TFRM_QVC_SaveSettings)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GraphicQVClasses)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVConfigTree)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_MFrameStartElevation)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_Coordinates)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_MapRotation)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_PaperSizes)

namespace {

constexpr double ElevationLimit = 100000;

void SetupSpin(TQuarvoSpinEdit* AEdit, TQuarvoSpinValueType AType, double AMin, double AMax, quint8 ADecimals,
               double AStep) {
    AEdit->SetSpinValueType(AType);
    AEdit->SetFloatDecimals(ADecimals);
    AEdit->SetMinValue(AMin);
    AEdit->SetMaxValue(AMax);
    AEdit->SetIncrement(AStep);
    AEdit->setMinimumHeight(AEdit->GetMinHeight());
}

} // namespace

// ---- the quick-view configuration of a document

TQFRM_GraphicQVConfig::TQFRM_GraphicQVConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBQVHint(NamedWidget<TQuarvoLabel>(this, "LBQVHint")),
      FramePanel(NamedWidget<TQuarvoPanel>(this, "FramePanel")) {
    LBQVHint->setText(GetText(3576));
    LBQVHint->setWordWrap(true);
    LBQVHint->setGeometry(8, 8, width() - 16, 40);
    FramePanel->setGeometry(0, 0, width(), 0);
    resize(width(), 56);
    FInSetup = false;
}

TQFRM_GraphicQVConfig::~TQFRM_GraphicQVConfig() {
    FreeQuickSettingFrames(SubFrames);
}

void TQFRM_GraphicQVConfig::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FreeQuickSettingFrames(SubFrames);
    RemoveQuickSettingSeparators(FramePanel);
    if (auto* Graphic = AProperty ? AProperty->GetParentClass<TQClass_Graphic>() : nullptr) {
        int Top = 0;
        FramePanel->resize(width(), 0);
        BuildQuickSettingFrames(*Graphic, FramePanel, AParentFrameHandler, SubFrames, Top);
    }
    LBQVHint->setVisible(SubFrames.empty());
    resize(width(), SubFrames.empty() ? LBQVHint->y() + LBQVHint->height() + 8 : FramePanel->height());
}

void TQFRM_GraphicQVConfig::SetupEdits() {
    for (TQ3PropertyFrame* Frame : SubFrames) Frame->SetupEdits();
}

void TQFRM_GraphicQVConfig::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    FramePanel->resize(width(), FramePanel->height());
    LBQVHint->resize(width() - 16, LBQVHint->height());
}

// ---- the save frame

TFRM_QVC_SaveSettings::TFRM_QVC_SaveSettings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), AHint(NamedWidget<TQuarvoCaptionPanel>(this, "AHint")),
      BTSave(NamedWidget<TQuarvoButton>(this, "BTSave")) {
    LeftTopCaption(AHint, GetText(3660));
    BTSave->setText(GetText(2274));
    BTSave->setEnabled(false);
    OnClick(this, BTSave, FInSetup, [this] { PropertyChange(284); });
    LayOut();
    FInSetup = false;
}

TQClass_Graphic* TFRM_QVC_SaveSettings::Graphic() const {
    const auto* Layout = dynamic_cast<TQClass_QVLayout*>(FPropQuarvo);
    return Layout ? Layout->Graphic() : nullptr;
}

void TFRM_QVC_SaveSettings::LayOut() {
    AHint->setGeometry(0, 0, width(), AHint->height());
    AHint->AdjustPanelHeight();
    BTSave->setGeometry(8, AHint->y() + AHint->height() + 4, 100, 25);
    if (height() != 0) resize(width(), BTSave->y() + BTSave->height() + 8);
}

void TFRM_QVC_SaveSettings::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (const TQClass_Graphic* G = Graphic(); G && G->QVConfig() && G->QVConfig()->SaveQVWriteProtect()) {
        setMinimumHeight(0);
        resize(width(), 0);
    }
}

void TFRM_QVC_SaveSettings::SetupEdits() {
    if (const TQClass_Graphic* G = Graphic()) BTSave->setEnabled(G->IsBadQVCGraph);
}

void TFRM_QVC_SaveSettings::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    AHint->setGeometry(0, 0, width(), AHint->height());
    AHint->AdjustPanelHeight();
    BTSave->move(8, AHint->y() + AHint->height() + 4);
}

// ---- the offered quick-setting classes

TQFRM_GraphicQVClasses::TQFRM_GraphicQVClasses(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PN2(NamedWidget<TQuarvoCaptionPanel>(this, "PN2")),
      SeriesView(NamedWidget<TQuarvoListView>(this, "SeriesView")), SB_Up(ListButton(this, "SB_Up", 3227, 597)),
      SB_Down(ListButton(this, "SB_Down", 3228, 162)), SB_Work(ListButton(this, "SB_Work", 2427, 33)),
      cbx_QickSettingsStandard(NamedWidget<TQuarvoCheckBox>(this, "cbx_QickSettingsStandard")) {
    SetAlignClient(true);
    LeftTopCaption(PN2, GetText(3575));
    PN2->AdjustPanelHeight();
    SeriesView->SetColumnCount(1);
    SeriesView->setHeaderHidden(true);
    SeriesView->header()->setStretchLastSection(true);
    SeriesView->setRootIsDecorated(false);
    SeriesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SeriesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SeriesView->SetImages(PropertyImages);
    AcceptDragsInside(SeriesView, [this](int ADropIndex) { DropAt(ADropIndex); });
    cbx_QickSettingsStandard->setText(GetText(8672));

    auto* Buttons = new QVBoxLayout;
    Buttons->setSpacing(4);
    for (TQuarvoSpeedButton* B : {SB_Up, SB_Down, SB_Work}) Buttons->addWidget(B);
    Buttons->addStretch(1);
    auto* List = new QHBoxLayout;
    List->addWidget(SeriesView, 1);
    List->addLayout(Buttons);
    auto* Outer = new QVBoxLayout(this);
    Outer->addWidget(PN2);
    Outer->addLayout(List, 1);
    Outer->addWidget(cbx_QickSettingsStandard);
    resize(width(), 260);

    OnClick(this, SB_Up, FInSetup, [this] { SB_UpClick(); });
    OnClick(this, SB_Down, FInSetup, [this] { SB_DownClick(); });
    OnClick(this, SB_Work, FInSetup, [this] { SB_WorkClick(); });
    OnClick(this, cbx_QickSettingsStandard, FInSetup, [this] {
        if (!TheGraphic || !TheGraphic->QVConfig()) return;
        TheGraphic->QVConfig()->SetSaveQVWriteProtect(!cbx_QickSettingsStandard->isChecked());
        PropertyChange(293);
    });
    connect(SeriesView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        if (!FInSetup) UpdateButtons();
    });
    FInSetup = false;
}

void TQFRM_GraphicQVClasses::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TheGraphic = AProperty ? AProperty->GetParentClass<TQClass_Graphic>() : nullptr;
}

void TQFRM_GraphicQVClasses::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    cbx_QickSettingsStandard->setChecked(TheGraphic && TheGraphic->QVConfig() &&
                                         !TheGraphic->QVConfig()->SaveQVWriteProtect());
    SeriesView->Clear();
    if (FPropQuarvo) FPropQuarvo->ListViewUI_Build(SeriesView->ListViewHandler());
    UpdateButtons();
}

void TQFRM_GraphicQVClasses::UpdateButtons() {
    const bool Movable = SeriesView->GetFirstSelectedIndex() >= 0 && SeriesView->ItemCount() > 1;
    SB_Up->setEnabled(Movable);
    SB_Down->setEnabled(Movable);
    SB_Work->setEnabled(true);
    SeriesView->setEnabled(true);
}

void TQFRM_GraphicQVClasses::Moved(bool AMoved) {
    UpdateButtons();
    if (!AMoved || !FPropQuarvo) return;
    if (TheGraphic) TheGraphic->QView_RefreshClasses();
    FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(293);
}

void TQFRM_GraphicQVClasses::SB_UpClick() {
    if (FPropQuarvo) Moved(FPropQuarvo->ListViewUI_UpItems(SeriesView->GetFirstSelectedIndex()));
}

void TQFRM_GraphicQVClasses::SB_DownClick() {
    if (FPropQuarvo) Moved(FPropQuarvo->ListViewUI_DownItems(SeriesView->GetItemsDownIndex()));
}

void TQFRM_GraphicQVClasses::SB_WorkClick() {
    if (!TheGraphic) return;
    const auto Focus = qScopeGuard([this] { SetFocusToTreeView(); });
    auto Tree = CreateRuntime<TQClass_QVConfigTree>(TheGraphic);
    Tree->SetCheckState();
    Tree->SetHelpClassID(2896);
    if (!ExecutePropertiesDialog(Tree.get(), QString(), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center,
                                 TPropertyEditOptions::FromUInt64(71), -1, -1, -1, nullptr, QEvent::None))
        return;
    TheGraphic->QView_RefreshClasses();
    SetupEdits();
    if (FPropQuarvo) FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(293);
}

void TQFRM_GraphicQVClasses::DropAt(int ADropIndex) {
    if (FPropQuarvo) Moved(FPropQuarvo->ListViewUI_DragItems(ADropIndex));
}

// ---- the hint of the class tree

TQFRM_QVConfigTree::TQFRM_QVConfigTree(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBHint(HintPage(this, GetText(3574) + QStringLiteral("\n\n") + GetText(3589))) {
    FInSetup = false;
}

// ---- the start elevation

TQFRM_QVC_MFrameStartElevation::TQFRM_QVC_MFrameStartElevation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBStart(NamedWidget<TQuarvoLabel>(this, "LBStart")),
      EDStart(NamedWidget<TQuarvoSpinEdit>(this, "EDStart")), LBUnit(NamedWidget<TQuarvoLabel>(this, "LBUnit")) {
    LBStart->setText(GetTextColon(4181));
    LBUnit->setText(QStringLiteral("m"));
    SetupSpin(EDStart, TQuarvoSpinValueType::vtFloat, -ElevationLimit, ElevationLimit, 2, 10);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LBStart);
    auto* Row = new QHBoxLayout;
    Row->addWidget(EDStart, 1);
    Row->addWidget(LBUnit);
    Layout->addLayout(Row);
    FitHeight(this);
    OnFocusEnter(this, EDStart, FInSetup, [this] { EDStartEnter(); });
    FInSetup = false;
}

void TQFRM_QVC_MFrameStartElevation::SetupEdits() {
    const auto* Item = dynamic_cast<TQClass_QVC_MFrameStartElevation*>(FPropQuarvo);
    if (!Item) return;
    InSetup(FInSetup, [&] { EDStart->SetValue(Item->StartElevation()); });
}

void TQFRM_QVC_MFrameStartElevation::EDStartEnter() {
    auto* Item = dynamic_cast<TQClass_QVC_MFrameStartElevation*>(FPropQuarvo);
    if (!Item || FInSetup) return;
    const auto Focus = qScopeGuard([this] { SetFocusToTreeView(); });
    double Value = Item->StartElevation();
    if (!ExecuteRealDialog(Value, GetTextColon(4181), QStringLiteral("[m] :"), -ElevationLimit, ElevationLimit, 2, 10,
                           EDStart->mapToGlobal(QPoint(0, 0))))
        return;
    Item->SetStartElevation(Value);
    InSetup(FInSetup, [&] { EDStart->SetValue(Item->StartElevation()); });
    PropertyChange(203);
}

void TQFRM_QVC_MFrameStartElevation::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { EDStart->SetValue(0); });
}

// ---- the coordinates

TQFRM_QVC_Coordinates::TQFRM_QVC_Coordinates(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBX(NamedWidget<TQuarvoLabel>(this, "LBX")),
      REX(NamedWidget<TQuarvoSpinEdit>(this, "REX")), LBY(NamedWidget<TQuarvoLabel>(this, "LBY")),
      REY(NamedWidget<TQuarvoSpinEdit>(this, "REY")) {
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    for (TQuarvoSpinEdit* E : {REX, REY}) {
        SetupSpin(E, TQuarvoSpinValueType::vtFloat, 0, 0, 3, 100);
        E->setMaxLength(20);
    }
    LabelEditGrid(this, {{LBX, REX}, {LBY, REY}});
    FitHeight(this);
    OnText(this, REX, FInSetup, [this] {
        if (auto* Item = dynamic_cast<TQClass_QVC_Coordinates*>(FPropQuarvo)) Item->SetX(REX->CheckedValue());
    });
    OnText(this, REY, FInSetup, [this] {
        if (auto* Item = dynamic_cast<TQClass_QVC_Coordinates*>(FPropQuarvo)) Item->SetY(REY->CheckedValue());
    });
    for (TQuarvoSpinEdit* E : {REX, REY})
        OnFocusEnter(this, E, FInSetup, [this] {
            if (!InDialog()) ExecuteAsDialog(321);
        });
    FInSetup = false;
}

void TQFRM_QVC_Coordinates::SetupEdits() {
    const auto* Item = dynamic_cast<TQClass_QVC_Coordinates*>(FPropQuarvo);
    if (!Item) return;
    InSetup(FInSetup, [&] {
        REX->SetValue(Item->X());
        REY->SetValue(Item->Y());
    });
}

void TQFRM_QVC_Coordinates::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        REX->SetValue(1000);
        REY->SetValue(2000);
    });
}

// ---- the map rotation

TQFRM_QVC_MapRotation::TQFRM_QVC_MapRotation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_Angle(NamedWidget<TQuarvoLabel>(this, "LB_Angle")),
      Spin_Angle(NamedWidget<TQuarvoSpinEdit>(this, "Spin_Angle")) {
    LB_Angle->setText(GetTextColon(10215));
    SetupSpin(Spin_Angle, TQuarvoSpinValueType::vtInteger, 0, 359, 0, 1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LB_Angle);
    Layout->addWidget(Spin_Angle);
    FitHeight(this);
    OnText(this, Spin_Angle, FInSetup, [this] {
        auto* Item = dynamic_cast<TQClass_QVC_MapRotation*>(FPropQuarvo);
        if (!Item) return;
        Item->SetAngle(quint16(Spin_Angle->CheckedIntValue()));
        PropertyChange(203);
    });
    FInSetup = false;
}

void TQFRM_QVC_MapRotation::SetupEdits() {
    const auto* Item = dynamic_cast<TQClass_QVC_MapRotation*>(FPropQuarvo);
    if (!Item) return;
    InSetup(FInSetup, [&] { Spin_Angle->SetIntValue(Item->Angle()); });
}

// ---- the paper size

TQFRM_QVC_PaperSizes::TQFRM_QVC_PaperSizes(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_PaperSizes(NamedWidget<TQuarvoLabel>(this, "lbl_PaperSizes")),
      ddl_PaperSizes(NamedWidget<TQuarvoCBDropDownList>(this, "ddl_PaperSizes")),
      GBAlign(NamedWidget<TQuarvoGroupBox>(this, "GBAlign")),
      rbt_AlignPortrait(NamedWidget<TQuarvoRadioButton>(GBAlign, "rbt_AlignPortrait")),
      rbt_AlignLandscape(NamedWidget<TQuarvoRadioButton>(GBAlign, "rbt_AlignLandscape")) {
    lbl_PaperSizes->setText(GetTextColon(1046));
    GBAlign->setTitle(GetText(1048));
    rbt_AlignPortrait->setText(GetText(1052));
    rbt_AlignLandscape->setText(GetText(1053));
    auto* Radios = new QHBoxLayout(GBAlign);
    Radios->addWidget(rbt_AlignPortrait);
    Radios->addWidget(rbt_AlignLandscape);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lbl_PaperSizes);
    Layout->addWidget(ddl_PaperSizes);
    Layout->addWidget(GBAlign);
    FitHeight(this);
    connect(ddl_PaperSizes, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!FInSetup) GuardedCall([this] { ddl_PaperSizesChange(); });
    });
    OnClick(this, rbt_AlignPortrait, FInSetup, [this] { AlignClick(false); });
    OnClick(this, rbt_AlignLandscape, FInSetup, [this] { AlignClick(true); });
    FInSetup = false;
}

TQFRM_QVC_PaperSizes::~TQFRM_QVC_PaperSizes() {
    if (TQClass_PaperSizes* L = List()) L->IsQVC = false;
}

TQClass_PaperSizes* TQFRM_QVC_PaperSizes::List() const {
    return dynamic_cast<TQClass_PaperSizes*>(FPropQuarvo);
}

void TQFRM_QVC_PaperSizes::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FParentPageParams = AProperty ? AProperty->GetParentClass<TQClass_PageParams>() : nullptr;
    if (!FParentPageParams || !List()) return;
    InSetup(FInSetup, [&] {
        ddl_PaperSizes->clear();
        for (int i = 0; i < List()->Count(); ++i)
            if (TQClass_PaperSize* Size = List()->PaperSizeAt(i)) ddl_PaperSizes->addItem(Size->Name());
    });
    FParentPageParams->OldPageSizeX = FParentPageParams->PageSizeX();
    FParentPageParams->OldPageSizeY = FParentPageParams->PageSizeY();
    FParentPageParams->SetOldPaperSize();
    if (!FParentPageParams->QVC_AllowOrientationChange() && !GBAlign->isHidden()) {
        const int Shorter = height() - GBAlign->height();
        GBAlign->hide();
        setMinimumHeight(Shorter);
        resize(width(), Shorter);
    }
}

void TQFRM_QVC_PaperSizes::SetupEdits() {
    if (!FParentPageParams || !List() || !FParentPageParams->PaperSize()) return;
    const TQClass_PaperSize* Current = FParentPageParams->PaperSize();
    InSetup(FInSetup, [&] {
        ddl_PaperSizes->setCurrentIndex(List()->GetIndexByIdent(Current->Ident()));
        (Current->IsLandscape() ? rbt_AlignLandscape : rbt_AlignPortrait)->setChecked(true);
    });
}

void TQFRM_QVC_PaperSizes::ddl_PaperSizesChange() {
    if (!FParentPageParams || !List()) return;
    TQClass_PaperSize* Chosen = List()->PaperSizeAt(ddl_PaperSizes->currentIndex());
    if (!Chosen) return;
    FParentPageParams->PaperSize()->AssignClass(Chosen);
    FParentPageParams->PaperSize()->SetPageAlign(rbt_AlignLandscape->isChecked());
    PropertyChange(263);
}

void TQFRM_QVC_PaperSizes::AlignClick(bool ALandscape) {
    if (!FParentPageParams || !FParentPageParams->PaperSize()) return;
    if (FParentPageParams->PaperSize()->SetPageAlign(ALandscape)) PropertyChange(263);
}

void RegisterQuickSettingPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_GraphicQVConfig::Class(), TFRM_QVC_SaveSettings::Class(), TQFRM_GraphicQVClasses::Class(),
          TQFRM_QVConfigTree::Class(), TQFRM_QVC_MFrameStartElevation::Class(), TQFRM_QVC_Coordinates::Class(),
          TQFRM_QVC_MapRotation::Class(), TQFRM_QVC_PaperSizes::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
