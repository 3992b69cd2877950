/*
 * Lets the user choose between the full extent and a fixed centre and scale as a map's start view.
 * The two radio buttons share one handler that stores the type and then enables or disables the
 * group with the coordinates. The spin edits write their values to the model as they change, and
 * the button that takes over the current view only fills these edits, leaving the storing to their
 * handlers. SetupEdits and the help sample fill the same controls with FInSetup raised and finish
 * with RefreshEnabled, because the state of the group depends on the radio buttons just set.
 */
#include "map/ui/frames/TQFRM_VYRA_MapStartView.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapStartView)

TQFRM_VYRA_MapStartView::TQFRM_VYRA_MapStartView(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CB_FullScreen(NamedWidget<TQuarvoRadioButton>(this, "CB_FullScreen")),
      CB_UserDefined(NamedWidget<TQuarvoRadioButton>(this, "CB_UserDefined")),
      Group1(NamedWidget<TQuarvoGroupBox>(this, "Group1")),
      LB_MapCenter(NamedWidget<TQuarvoLabel>(Group1, "LB_MapCenter")), LB_X(NamedWidget<TQuarvoLabel>(Group1, "LB_X")),
      Spin_X(NamedWidget<TQuarvoSpinEdit>(Group1, "Spin_X")), LB_Y(NamedWidget<TQuarvoLabel>(Group1, "LB_Y")),
      Spin_Y(NamedWidget<TQuarvoSpinEdit>(Group1, "Spin_Y")), LB_Scale(NamedWidget<TQuarvoLabel>(Group1, "LB_Scale")),
      LB_ScalePrefix(NamedWidget<TQuarvoLabel>(Group1, "LB_ScalePrefix")),
      Spin_Scale(NamedWidget<TQuarvoSpinEdit>(Group1, "Spin_Scale")),
      Btn_TakeFromMap(NamedWidget<TQuarvoButton>(Group1, "Btn_TakeFromMap")) {
    SetAlignClient(true);
    CB_FullScreen->setText(GetText(4855));
    CB_UserDefined->setText(GetText(4721));
    LB_MapCenter->setText(GetTextColon(8174));
    LB_X->setText(QStringLiteral("X:"));
    LB_Y->setText(QStringLiteral("Y:"));
    LB_Scale->setText(GetTextColon(1120));
    LB_ScalePrefix->setText(QStringLiteral("1:"));
    // Coordinates are fractional; how many decimals they show is set later, in SetupEdits, from
    // the map's settings. The scale denominator is a whole number.
    for (TQuarvoSpinEdit* spin : {Spin_X, Spin_Y}) spin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    Spin_Scale->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    Btn_TakeFromMap->setText(GetText(5051));

    auto* grid = new QGridLayout(Group1);
    grid->addWidget(LB_MapCenter, 0, 0, 1, 3);
    grid->addWidget(LB_X, 1, 0);
    grid->addWidget(Spin_X, 1, 1, 1, 2);
    grid->addWidget(LB_Y, 2, 0);
    grid->addWidget(Spin_Y, 2, 1, 1, 2);
    grid->addWidget(LB_Scale, 3, 0);
    grid->addWidget(LB_ScalePrefix, 3, 1);
    grid->addWidget(Spin_Scale, 3, 2);
    grid->addWidget(Btn_TakeFromMap, 4, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CB_FullScreen);
    outer->addWidget(CB_UserDefined);
    outer->addWidget(Group1);
    outer->addStretch(1);

    // Both buttons lead to the same handler, which reads the resulting state instead of relying on
    // which one was clicked.
    OnClick(this, CB_FullScreen, FInSetup, [this] { StartViewTypeClick(); });
    OnClick(this, CB_UserDefined, FInSetup, [this] { StartViewTypeClick(); });
    OnText(this, Spin_X, FInSetup, [this] {
        if (StartView()) StartView()->SetCenterX(Spin_X->Value());
    });
    OnText(this, Spin_Y, FInSetup, [this] {
        if (StartView()) StartView()->SetCenterY(Spin_Y->Value());
    });
    OnText(this, Spin_Scale, FInSetup, [this] {
        if (StartView()) StartView()->SetScaleValue(Spin_Scale->IntValue());
    });
    OnClick(this, Btn_TakeFromMap, FInSetup, [this] { Btn_TakeFromMapClick(); });
}

TQClass_VYRA_MapStartView* TQFRM_VYRA_MapStartView::StartView() const {
    return dynamic_cast<TQClass_VYRA_MapStartView*>(FPropQuarvo);
}

TQClass_VYRA_Map* TQFRM_VYRA_MapStartView::Map() const {
    // The map is needed for the decimals and the current view only; a start view without a map can
    // still be edited, so callers treat null as a normal case.
    return FPropQuarvo ? dynamic_cast<TQClass_VYRA_Map*>(FPropQuarvo->GetParentClass(TQClass_VYRA_Map::Class()))
                       : nullptr;
}

void TQFRM_VYRA_MapStartView::SetupEdits() {
    const TQClass_VYRA_MapStartView* view = StartView();
    if (!view) return;
    InSetup(FInSetup, [&] {
        // Whatever type is not user-defined is shown as full extent, so exactly one of the two
        // buttons is asked to be checked.
        const bool custom = view->StartViewType() == TStartViewType::svt_Userdefined;
        CB_UserDefined->setChecked(custom);
        CB_FullScreen->setChecked(!custom);
        // The decimals come before the values, so that the coordinates are entered with the
        // precision already in place. Without a map or its settings the edits keep the decimals
        // they have.
        if (const TQClass_VYRA_Map* map = Map(); map && map->MapSettings()) {
            const quint8 decimals = map->MapSettings()->CoordDisplayDecimals();
            Spin_X->SetFloatDecimals(decimals);
            Spin_Y->SetFloatDecimals(decimals);
        }
        Spin_X->SetValue(view->CenterX());
        Spin_Y->SetValue(view->CenterY());
        Spin_Scale->SetIntValue(view->ScaleValue());
        // Called explicitly because the click handler that would otherwise do it is not meant to
        // act during set-up.
        RefreshEnabled();
    });
}

void TQFRM_VYRA_MapStartView::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CB_UserDefined->setChecked(true);
        // Three decimals are needed to show the sample coordinates below in full.
        for (TQuarvoSpinEdit* spin : {Spin_X, Spin_Y}) spin->SetFloatDecimals(3);
        Spin_X->SetValue(123.456);
        Spin_Y->SetValue(654.321);
        Spin_Scale->SetIntValue(25000);
        RefreshEnabled();
    });
}

void TQFRM_VYRA_MapStartView::StartViewTypeClick() {
    // The model is written only when a start view is present, but the enabled state is refreshed
    // in either case, so the group follows the buttons even without one.
    if (TQClass_VYRA_MapStartView* view = StartView())
        view->SetStartViewType(CB_FullScreen->isChecked() ? TStartViewType::svt_FullExtent
                                                          : TStartViewType::svt_Userdefined);
    RefreshEnabled();
}

void TQFRM_VYRA_MapStartView::RefreshEnabled() {
    Group1->setEnabled(CB_UserDefined->isChecked());
    const TQClass_VYRA_Map* map = Map();
    // The tests run from left to right and stop at the first failure, so the viewer is asked
    // whether it is empty only once map and viewer are known to exist.
    Btn_TakeFromMap->setEnabled(map && map->GISView() && !map->GISView()->IsEmpty());
}

void TQFRM_VYRA_MapStartView::Btn_TakeFromMapClick() {
    const TQClass_VYRA_Map* map = Map();
    const IGIS_Viewer* viewer = map ? map->GISView() : nullptr;
    if (FInSetup || !viewer) return;
    // FInSetup is deliberately not raised here: the change handlers of the edits must run, as they
    // are what stores the new values.
    Spin_X->SetValue(viewer->Center().x());
    Spin_Y->SetValue(viewer->Center().y());
    const QString scale = viewer->ScaleAsText();
    // For "1:25000" the colon is at 1, the rest from index 2 is "25000" and the denominator
    // becomes 25000. Blanks around the number are trimmed, so "1 : 500" gives 500.
    const int colon = scale.indexOf(QLatin1Char(':'));
    bool ok = false;
    const int denominator = colon >= 0 ? scale.mid(colon + 1).trimmed().toInt(&ok) : 0;
    // A text without a colon, or with a rest that is not an integer, leaves ok false; the scale
    // edit then keeps its number while the centre has already been taken over.
    if (ok) Spin_Scale->SetIntValue(denominator);
}

} // namespace quarvo
