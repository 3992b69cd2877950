/*
 * Edits a small layout drawn at map objects: its file, placement corner, overlap, transparency and
 * frame line. Controls write to the model immediately, but what follows depends on the setting.
 * Those that alter the pictures go through PicturesChanged, which drops the overlay cache and
 * reports 311, whereas the corner and the transparency keep that cache and report 307. The two
 * sliders store each value at once and leave the costly refresh to a timer that is restarted on
 * every move. UpdatePlacementButtons brings the corner marks and the frame line's controls in line
 * with the model after set-up and after clicks that affect them.
 */
#include "map/ui/frames/TQFRM_VYRA_MiniLayout.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "primitives/TQClass_Line.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MiniLayout)

namespace {

// Reported when the existing pictures can still be used, after a new corner or new transparency.
constexpr quint16 MiniLayoutChange = 307;
// Reported by PicturesChanged, after the cached pictures have been dropped.
constexpr quint16 MiniLayoutCacheChange = 311;

// Widget name and image number of one placement button; its index in the table below carries the
// meaning, as it is cast to the corner.
struct TPlacementButton {
    const char* Name;
    int Image;
};

// In the order of TPlacementCorner.
constexpr TPlacementButton PlacementButtonTable[9] = {
    {"Btn_TopLeft", 408},    {"Btn_TopCenter", 409},    {"Btn_TopRight", 410},
    {"Btn_CenterLeft", 414}, {"Btn_CenterCenter", 527}, {"Btn_CenterRight", 416},
    {"Btn_BottomLeft", 411}, {"Btn_BottomCenter", 412}, {"Btn_BottomRight", 413},
};

// The lower end is fixed at 0. Callers pass an upper end of at most 255, since the slider values
// are stored as quint8.
QSlider* Slider(QWidget* AParent, const char* AName, int AMax) {
    auto* slider = NamedWidget<QSlider>(AParent, AName);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, AMax);
    slider->setTickPosition(QSlider::NoTicks);
    return slider;
}

// The timer is neither started nor single-shot: Restart sets it going, and its timeout handler has
// to stop it or it would fire again at each interval.
QTimer* FrameTimer(QObject* AOwner, int AInterval) {
    auto* timer = new QTimer(AOwner);
    timer->setInterval(AInterval);
    return timer;
}

// Starts the waiting time afresh. With an interval of 1000 ms and slider moves at 0, 400 and 900
// ms, the timeout comes once, at about 1900 ms.
void Restart(QTimer* ATimer) {
    ATimer->stop();
    ATimer->start();
}

} // namespace

TQFRM_VYRA_MiniLayout::TQFRM_VYRA_MiniLayout(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CB_Active(NamedWidget<TQuarvoCheckBox>(this, "CB_Active")),
      LB_LayoutFile(NamedWidget<TQuarvoLabel>(this, "LB_LayoutFile")),
      BtnEdit_LayoutFile(NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_LayoutFile")),
      Group_Align(NamedWidget<QGroupBox>(this, "Group_Align")),
      LB_Align(NamedWidget<TQuarvoLabel>(Group_Align, "LB_Align")), Group2(NamedWidget<QGroupBox>(this, "Group2")),
      LB_Overlapping(NamedWidget<TQuarvoLabel>(Group2, "LB_Overlapping")),
      TrackBar_Overlapping(Slider(Group2, "TrackBar_Overlapping", 100)),
      LB_Transparacy(NamedWidget<TQuarvoLabel>(Group2, "LB_Transparacy")),
      TrackBar_Transparacy(Slider(Group2, "TrackBar_Transparacy", 255)),
      Check_RemoveWhite(NamedWidget<TQuarvoCheckBox>(Group2, "Check_RemoveWhite")),
      Group3(NamedWidget<QGroupBox>(this, "Group3")), ColorBox(NamedWidget<TQuarvoGDIComboBox>(Group3, "ColorBox")),
      EdWidthPixel(NamedWidget<TQuarvoSpinEdit>(Group3, "EdWidthPixel")),
      Check_DrawBorder(NamedWidget<TQuarvoCheckBox>(Group3, "Check_DrawBorder")),
      Timer_RefreshOverlapping(FrameTimer(this, 1000)), Timer_RefreshTransparacy(FrameTimer(this, 250)) {
    SetAlignClient(true);
    CB_Active->setText(GetText(4357));
    LB_LayoutFile->setText(GetTextColon(3032));
    BtnEdit_LayoutFile->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    BtnEdit_LayoutFile->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FileName);
    LB_Align->setText(GetText(1168));
    LB_Overlapping->setText(GetText(10213));
    LB_Transparacy->setText(GetText(4916));
    Check_RemoveWhite->setText(GetText(10220));
    ColorBox->SetColTab(QString());
    ColorBox->SetCustomColorStyle(true);
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    EdWidthPixel->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    // The edit shows the stored width plus one, so 1 to 50 here stands for 0 to 49 in the model.
    EdWidthPixel->SetMinValue(1);
    EdWidthPixel->SetMaxValue(50);
    EdWidthPixel->SetIncrement(1);
    EdWidthPixel->setMaxLength(2);
    EdWidthPixel->setMinimumHeight(EdWidthPixel->GetMinHeight());
    Check_DrawBorder->setText(GetText(1477));

    auto* corners = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        auto* button = NamedWidget<TQuarvoButton>(Group_Align, PlacementButtonTable[i].Name);
        button->SetQuarvoImage(PlacementButtonTable[i].Image);
        button->setFixedSize(28, 28);
        // The default state is used to mark the chosen corner. With auto-default off, a button
        // does not take that mark merely by getting the focus.
        button->setAutoDefault(false);
        PlacementButtons[size_t(i)] = button;
        // Row and column follow from the table index: entry 5, Btn_CenterRight, lands in row 5 / 3
        // = 1 and column 5 % 3 = 2.
        corners->addWidget(button, i / 3, i % 3);
        // The button is captured by value because the loop variable is gone by the time of the
        // click; SB_PlacementClick finds the corner again from the pointer.
        OnClick(this, button, FInSetup, [this, button] { SB_PlacementClick(button); });
    }
    auto* align = new QHBoxLayout(Group_Align);
    align->addWidget(LB_Align, 0, Qt::AlignTop);
    align->addLayout(corners);
    align->addStretch(1);

    auto* sliders = new QVBoxLayout(Group2);
    for (QWidget* widget : std::initializer_list<QWidget*>{LB_Overlapping, TrackBar_Overlapping, LB_Transparacy,
                                                           TrackBar_Transparacy, Check_RemoveWhite})
        sliders->addWidget(widget);

    auto* line = new QGridLayout(Group3);
    line->addWidget(Check_DrawBorder, 0, 0, 1, 2);
    line->addWidget(ColorBox, 1, 0);
    line->addWidget(EdWidthPixel, 1, 1);
    line->setColumnStretch(0, 1);

    auto* file = new QHBoxLayout;
    file->addWidget(LB_LayoutFile);
    file->addWidget(BtnEdit_LayoutFile, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CB_Active);
    outer->addLayout(file);
    outer->addWidget(Group_Align);
    outer->addWidget(Group2);
    outer->addWidget(Group3);
    outer->addStretch(1);

    OnClick(this, CB_Active, FInSetup, [this] {
        TQClass_VYRA_MiniLayout* mini = MiniLayout();
        if (!mini) return;
        mini->SetActive(CB_Active->isChecked());
        PicturesChanged();
    });
    OnText(this, BtnEdit_LayoutFile, FInSetup, [this] { BtnEdit_LayoutFileChange(); });
    connect(BtnEdit_LayoutFile, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { BtnEdit_LayoutFileButtonClick(); }); });
    // The tooltip follows the slider during set-up as well, so it is right from the start; only
    // the write to the model is held back by FInSetup.
    connect(TrackBar_Overlapping, &QSlider::valueChanged, this, [this] {
        TrackBar_Overlapping->setToolTip(QString::number(TrackBar_Overlapping->value()));
        if (!FInSetup) GuardedCall([&] { TrackBar_OverlappingChange(); });
    });
    connect(TrackBar_Transparacy, &QSlider::valueChanged, this, [this] {
        TrackBar_Transparacy->setToolTip(QString::number(TrackBar_Transparacy->value()));
        if (!FInSetup) GuardedCall([&] { TrackBar_TransparacyChange(); });
    });
    connect(Timer_RefreshOverlapping, &QTimer::timeout, this,
            [this] { GuardedCall([&] { Timer_RefreshOverlappingTimer(); }); });
    connect(Timer_RefreshTransparacy, &QTimer::timeout, this,
            [this] { GuardedCall([&] { Timer_RefreshTransparacyTimer(); }); });
    OnClick(this, Check_RemoveWhite, FInSetup, [this] {
        TQClass_VYRA_MiniLayout* mini = MiniLayout();
        if (!mini) return;
        mini->SetRemoveWhite(Check_RemoveWhite->isChecked());
        UpdatePlacementButtons();
        PicturesChanged();
    });
    // the frame line is drawn into the pictures: each of its settings makes them anew
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this, [this] {
        if (FInSetup || !MiniLayout()) return;
        GuardedCall([&] {
            MiniLayout()->OutLine()->SetColor(ColorBox->GDIColor());
            PicturesChanged();
        });
    });
    OnText(this, EdWidthPixel, FInSetup, [this] {
        if (!MiniLayout()) return;
        // Undoes the plus one of SetupEdits: 3 in the edit is stored as 2 and shown as 3 again.
        // Both places have to change together.
        MiniLayout()->OutLine()->SetWidth(quint8(EdWidthPixel->CheckedIntValue() - 1));
        PicturesChanged();
    });
    OnClick(this, Check_DrawBorder, FInSetup, [this] {
        TQClass_VYRA_MiniLayout* mini = MiniLayout();
        if (!mini) return;
        // The flag is stored first, since UpdatePlacementButtons reads it from the model to enable
        // or disable colour and width.
        mini->SetDrawOutLine(Check_DrawBorder->isChecked());
        UpdatePlacementButtons();
        PicturesChanged();
    });
}

TQClass_VYRA_MiniLayout* TQFRM_VYRA_MiniLayout::MiniLayout() const {
    return dynamic_cast<TQClass_VYRA_MiniLayout*>(FPropQuarvo);
}

void TQFRM_VYRA_MiniLayout::SetupEdits() {
    const TQClass_VYRA_MiniLayout* mini = MiniLayout();
    if (!mini) return;
    InSetup(FInSetup, [&] {
        CB_Active->setChecked(mini->Active());
        BtnEdit_LayoutFile->setText(mini->FileName());
        BtnEdit_LayoutFile->setToolTip(mini->FileNameHint());
        // Setting a slider emits valueChanged as usual; with FInSetup raised the handler stops
        // after the tooltip, so no timer is started by merely showing the object.
        TrackBar_Overlapping->setValue(mini->OverlapValue());
        TrackBar_Transparacy->setValue(mini->Alpha());
        Check_RemoveWhite->setChecked(mini->RemoveWhite());
        Check_DrawBorder->setChecked(mini->DrawOutLine());
        ColorBox->SetGDIColor(mini->OutLine()->Color());
        EdWidthPixel->SetIntValue(mini->OutLine()->Width() + 1);
        UpdatePlacementButtons();
    });
}

void TQFRM_VYRA_MiniLayout::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        BtnEdit_LayoutFile->setText(QStringLiteral("Borehole.qlo"));
        CB_Active->setChecked(true);
        // Marks the first corner directly on the buttons, because UpdatePlacementButtons would
        // take the corner from the model, not from the sample.
        for (TQuarvoButton* button : PlacementButtons) button->setDefault(button == PlacementButtons[0]);
        TrackBar_Transparacy->setValue(200);
        TrackBar_Overlapping->setValue(25);
    });
}

void TQFRM_VYRA_MiniLayout::BtnEdit_LayoutFileChange() {
    TQClass_VYRA_MiniLayout* mini = MiniLayout();
    if (!mini) return;
    // A text equal to the stored name apart from case counts as unchanged, so "Plan.qlo" typed
    // over "plan.qlo" is not stored and the pictures are kept.
    if (BtnEdit_LayoutFile->text().compare(mini->FileName(), Qt::CaseInsensitive) == 0) return;
    mini->SetFileName(BtnEdit_LayoutFile->text());
    // The hint and the class name are refreshed after the new name is stored, so that they can
    // reflect it.
    BtnEdit_LayoutFile->setToolTip(mini->FileNameHint());
    RefreshClassName();
    PicturesChanged();
}

void TQFRM_VYRA_MiniLayout::PicturesChanged() {
    // The cache is emptied before the change is reported, so that a redraw caused by the report
    // cannot pick up the old pictures.
    if (TQClass_VYRA_MiniLayout* mini = MiniLayout()) mini->ClearOverlayCache();
    PropertyChange(MiniLayoutCacheChange);
}

void TQFRM_VYRA_MiniLayout::BtnEdit_LayoutFileButtonClick() {
    QString fileName = BtnEdit_LayoutFile->text();
    // Setting the text triggers the edit's change handler, which stores the name and renews the
    // pictures; a cancelled dialog leaves the text alone.
    if (ExecuteOpenDialog(GetText(1407), fileName, QString())) BtnEdit_LayoutFile->setText(fileName);
}

void TQFRM_VYRA_MiniLayout::SB_PlacementClick(TQuarvoButton* AButton) {
    TQClass_VYRA_MiniLayout* mini = MiniLayout();
    if (!mini) return;
    // The position in PlacementButtons is the corner's numeric value, so the table's order must
    // match TPlacementCorner. The last button, index 8, gives TPlacementCorner(8).
    for (size_t i = 0; i < PlacementButtons.size(); ++i)
        if (PlacementButtons[i] == AButton) mini->SetPlacementCorner(TPlacementCorner(i));
    UpdatePlacementButtons();
    PropertyChange(MiniLayoutChange);
}

void TQFRM_VYRA_MiniLayout::UpdatePlacementButtons() {
    const TQClass_VYRA_MiniLayout* mini = MiniLayout();
    if (!mini) return;
    const size_t corner = size_t(mini->PlacementCorner());
    // Setting every button, not just the chosen one, also clears the previous mark, so no more
    // than one corner is marked.
    for (size_t i = 0; i < PlacementButtons.size(); ++i) PlacementButtons[i]->setDefault(i == corner);
    ColorBox->setEnabled(mini->DrawOutLine());
    EdWidthPixel->setEnabled(mini->DrawOutLine());
}

void TQFRM_VYRA_MiniLayout::TrackBar_OverlappingChange() {
    TQClass_VYRA_MiniLayout* mini = MiniLayout();
    // A value the model already holds causes no write and does not prolong a refresh that is
    // pending.
    if (!mini || TrackBar_Overlapping->value() == mini->OverlapValue()) return;
    mini->SetOverlapValue(quint8(TrackBar_Overlapping->value()));
    // The model has the new overlap at once; only the renewal of the pictures waits until the
    // slider has rested for a second.
    Restart(Timer_RefreshOverlapping);
}

void TQFRM_VYRA_MiniLayout::TrackBar_TransparacyChange() {
    TQClass_VYRA_MiniLayout* mini = MiniLayout();
    if (!mini || TrackBar_Transparacy->value() == mini->Alpha()) return;
    mini->SetAlpha(quint8(TrackBar_Transparacy->value()));
    // This wait is just 250 ms, as the refresh behind it updates the alpha images without emptying
    // the overlay cache.
    Restart(Timer_RefreshTransparacy);
}

void TQFRM_VYRA_MiniLayout::Timer_RefreshOverlappingTimer() {
    // Stopped before the work, so the repeating timer yields one refresh per pause and cannot fire
    // again if that refresh takes long.
    Timer_RefreshOverlapping->stop();
    PicturesChanged();
}

void TQFRM_VYRA_MiniLayout::Timer_RefreshTransparacyTimer() {
    Timer_RefreshTransparacy->stop();
    // The images are brought to the new alpha before 307 is reported, so that a redraw following
    // the report finds them ready.
    if (TQClass_VYRA_MiniLayout* mini = MiniLayout()) mini->RefreshAllAlphaImages();
    PropertyChange(MiniLayoutChange);
}

} // namespace quarvo
