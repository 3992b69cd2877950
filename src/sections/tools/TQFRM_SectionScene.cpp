// The scene page of TQFRM_SectionScene.h.
#include "sections/tools/TQFRM_SectionScene.h"

#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Edits one TQClass_SectionScene and restricts the controls to what the scene's kind of drawing
// can use. SetPropertyClassObject decides which groups are visible, SetupEdits fills the controls
// and ApplyKindRules enables or disables them. User changes return through slots that share one
// guard, which requires a scene and a clear FInSetup before anything is stored and reported. The
// choice between automatic and own width goes through WidthModeChange, because it alters the
// enabling as well as the value.
TQuarvoLabel* UnitLabel(QWidget* AParent, const QString& AText) {
    auto* label = new TQuarvoLabel(AParent);
    label->SetCaption(AText);
    return label;
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionScene)

TQFRM_SectionScene::TQFRM_SectionScene(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(330, 420);
    auto* page = new QVBoxLayout(this);
    GBName = new QGroupBox(GetText(2051), this);
    auto* name = new QVBoxLayout(GBName);
    EDName = new TQuarvoEdit(GBName);
    CBVisible = new TQuarvoCheckBox(GBName);
    CBVisible->setText(GetText(5938));
    name->addWidget(EDName);
    name->addWidget(CBVisible);
    page->addWidget(GBName);

    GBWide = new QGroupBox(GetText(4627), this);
    auto* wide = new QGridLayout(GBWide);
    RBWideAuto = new TQuarvoRadioButton(GBWide);
    RBWideAuto->setText(GetText(1356));
    RBWideUser = new TQuarvoRadioButton(GBWide);
    RBWideUser->setText(GetText(1357));
    LBWide = UnitLabel(GBWide, GetTextColon(1242));
    EDWideUser = SectionPageSpin(GBWide, 1, 1, 10000, 1);
    LBHeight = UnitLabel(GBWide, GetTextColon(1243));
    EDHeightUser = SectionPageSpin(GBWide, 1, 1, 10000, 1);
    wide->addWidget(RBWideAuto, 0, 0, 1, 3);
    wide->addWidget(RBWideUser, 1, 0, 1, 3);
    wide->addWidget(LBWide, 2, 0);
    wide->addWidget(EDWideUser, 2, 1);
    wide->addWidget(UnitLabel(GBWide, QStringLiteral("mm")), 2, 2);
    wide->addWidget(LBHeight, 3, 0);
    wide->addWidget(EDHeightUser, 3, 1);
    wide->addWidget(UnitLabel(GBWide, QStringLiteral("mm")), 3, 2);
    wide->setColumnStretch(3, 1);
    page->addWidget(GBWide);

    GBOffset = new QGroupBox(GetText(1358), this);
    auto* offset = new QGridLayout(GBOffset);
    EdOX = SectionPageSpin(GBOffset, 1, -10000, 10000, 1);
    EdOY = SectionPageSpin(GBOffset, 1, -10000, 10000, 1);
    offset->addWidget(UnitLabel(GBOffset, QStringLiteral("X:")), 0, 0);
    offset->addWidget(EdOX, 0, 1);
    offset->addWidget(UnitLabel(GBOffset, QStringLiteral("mm")), 0, 2);
    offset->addWidget(UnitLabel(GBOffset, QStringLiteral("Y:")), 1, 0);
    offset->addWidget(EdOY, 1, 1);
    offset->addWidget(UnitLabel(GBOffset, QStringLiteral("mm")), 1, 2);
    offset->setColumnStretch(3, 1);
    page->addWidget(GBOffset);

    GBObjects = new QGroupBox(GetText(4304), this);
    auto* objects = new QVBoxLayout(GBObjects);
    RBObjectsUser = new TQuarvoRadioButton(GBObjects);
    RBObjectsUser->setText(GetText(4307));
    RBObjectsLeft = new TQuarvoRadioButton(GBObjects);
    RBObjectsLeft->setText(GetText(4305));
    RBObjectsRight = new TQuarvoRadioButton(GBObjects);
    RBObjectsRight->setText(GetText(4306));
    for (TQuarvoRadioButton* button : {RBObjectsUser, RBObjectsLeft, RBObjectsRight}) objects->addWidget(button);
    page->addWidget(GBObjects);
    page->addStretch(1);

    // Common guard for the slots below. A handler receives the scene as a reference and needs no
    // null test of its own. AHandler is captured by value because the slot outlives this
    // constructor.
    const auto guarded = [this](auto AHandler) {
        return [this, AHandler] {
            if (FInSetup || !Scene()) return;
            GuardedCall([&] { AHandler(*Scene()); });
        };
    };
    connect(EDName, &QLineEdit::textChanged, this, guarded([this](TQClass_SectionScene& s) {
                // Trailing blanks are dropped from the stored name, leading ones are kept. The
                // name is stored before RefreshClassName and the report, so both run with the new
                // name in place.
                s.SetSceneName(TrimRight(EDName->text()));
                RefreshClassName();
                PropertyChange(293);
            }));
    connect(CBVisible, &QCheckBox::toggled, this, guarded([this](TQClass_SectionScene& s) {
                s.SetSceneVisible(CBVisible->isChecked());
                PropertyChange(227);
            }));
    // A switch between the two width buttons emits toggled twice, once for the button going off
    // and once for the one coming on. Acting only on the checked button gives one WidthModeChange
    // per switch.
    connect(RBWideAuto, &QRadioButton::toggled, this, guarded([this](TQClass_SectionScene&) {
                if (RBWideAuto->isChecked()) WidthModeChange();
            }));
    connect(RBWideUser, &QRadioButton::toggled, this, guarded([this](TQClass_SectionScene&) {
                if (RBWideUser->isChecked()) WidthModeChange();
            }));
    connect(EDWideUser, &QLineEdit::textChanged, this, guarded([this](TQClass_SectionScene& s) {
                s.SetUserWide(qint16(ScaledRound(EDWideUser->CheckedValue(), 10)));
                PropertyChange(228);
            }));
    connect(EDHeightUser, &QLineEdit::textChanged, this, guarded([this](TQClass_SectionScene& s) {
                s.SetUserHeight(qint16(ScaledRound(EDHeightUser->CheckedValue(), 10)));
                PropertyChange(228);
            }));
    connect(EdOX, &QLineEdit::textChanged, this, guarded([this](TQClass_SectionScene& s) {
                s.SetOffsetX(qint16(ScaledRound(EdOX->CheckedValue(), 10)));
                PropertyChange(228);
            }));
    connect(EdOY, &QLineEdit::textChanged, this, guarded([this](TQClass_SectionScene& s) {
                s.SetOffsetY(qint16(ScaledRound(EdOY->CheckedValue(), 10)));
                PropertyChange(228);
            }));
    // Connects one button to one use type. The button that goes off also emits toggled and returns
    // at once, so a switch stores and reports once. The type is stored before the child nodes are
    // refreshed, so the refresh meets the new use.
    const auto use = [this, guarded](TQuarvoRadioButton* AButton, TSectionSceneObjectsType AType) {
        connect(AButton, &QRadioButton::toggled, this, guarded([this, AButton, AType](TQClass_SectionScene& s) {
                    if (!AButton->isChecked()) return;
                    s.SetSceneObjectsType(AType);
                    s.TreeViewUI_RefreshChildNodes(false);
                    PropertyChange(227);
                }));
    };
    use(RBObjectsUser, TSectionSceneObjectsType::ssot_user);
    use(RBObjectsLeft, TSectionSceneObjectsType::ssot_left);
    use(RBObjectsRight, TSectionSceneObjectsType::ssot_right);
}

TQClass_SectionScene* TQFRM_SectionScene::Scene() const {
    return dynamic_cast<TQClass_SectionScene*>(GetPropertyClassObject());
}

void TQFRM_SectionScene::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base class goes first, so that Scene() below looks at the new object and not at the
    // previous one.
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_SectionScene* scene = Scene();
    // A null object, or one that is not a scene, counts as no polyline and leaves the three groups
    // visible.
    const bool polyline = scene && scene->SceneObjectType() == TQL_OType::QLOT_DrawPolyLine;
    for (QGroupBox* box : {GBWide, GBOffset, GBObjects}) box->setVisible(!polyline);
    if (polyline) {
        // Hiding groups only marks the layout for a later update. Activating it now gives GBName
        // its final place before its geometry is read.
        layout()->activate();
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1 before the gap
        // of 5. A group from row 9 with height 80 has bottom 88, and the frame becomes 94 high.
        setFixedHeight(GBName->geometry().bottom() + 1 + 5);
    }
}

void TQFRM_SectionScene::SetupEdits() {
    const TQClass_SectionScene* scene = Scene();
    if (!scene) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        EDName->setText(scene->SceneName());
        CBVisible->setChecked(scene->SceneVisible());
        // A stored width of -1 means automatic and is no measure. The edit then shows the scene's
        // default width instead.
        const bool automatic = scene->UserWide() == -1;
        (automatic ? RBWideAuto : RBWideUser)->setChecked(true);
        // Sizes and offsets are stored in tenths of a millimetre: 300 shows as 30.0. The change
        // slots multiply by 10 again.
        EDWideUser->SetValue((automatic ? scene->DefaultUserWide : scene->UserWide()) / 10.0);
        EDHeightUser->SetValue(scene->UserHeight() / 10.0);
        EdOX->SetValue(scene->OffsetX() / 10.0);
        EdOY->SetValue(scene->OffsetY() / 10.0);
        // A use other than left or right falls to RBObjectsUser, so one of the three buttons ends
        // up checked.
        const TSectionSceneObjectsType use = scene->SceneObjectsType();
        (use == TSectionSceneObjectsType::ssot_left    ? RBObjectsLeft
         : use == TSectionSceneObjectsType::ssot_right ? RBObjectsRight
                                                       : RBObjectsUser)
            ->setChecked(true);
        // Called last, after the values are shown. It reads the scene, not the controls, so the
        // scene has to be up to date before any call.
        ApplyKindRules();
    }
    FInSetup = false;
}

void TQFRM_SectionScene::ApplyKindRules() {
    const TQClass_SectionScene* scene = Scene();
    if (!scene) return;
    const TQL_OType kind = scene->SceneObjectType();
    const bool userWide = scene->UserWide() != -1;
    using K = TQL_OType;
    // A report allows automatic width only. The width edit stays closed even if the scene holds a
    // width of its own.
    if (kind == K::QLOT_DrawReport) {
        RBWideAuto->setEnabled(true);
        RBWideUser->setEnabled(false);
        EDWideUser->setEnabled(false);
    } else {
        // Symbols and QD charts have no automatic width. Other kinds offer both, and the number
        // can be typed only while an own width is stored: with -1 the edit is closed, with 300 it
        // is open.
        RBWideAuto->setEnabled(kind != K::QLOT_DrawSymbol && kind != K::QLOT_DrawQDChart);
        RBWideUser->setEnabled(true);
        EDWideUser->setEnabled(userWide);
    }
    LBWide->setEnabled(EDWideUser->isEnabled());
    const bool height =
        kind == K::QLOT_DrawSymbol || kind == K::QLOT_DrawQDChart || kind == K::QLOT_DrawSectionObjectInfo;
    LBHeight->setEnabled(height);
    EDHeightUser->setEnabled(height);
    // Only the vertical offset depends on the kind; EdOX is not touched here and stays usable for
    // all of them.
    EdOY->setEnabled(kind == K::QLOT_DrawVarText || kind == K::QLOT_DrawSymbol || kind == K::QLOT_DrawQDChart ||
                     kind == K::QLOT_DrawReport);
}

void TQFRM_SectionScene::WidthModeChange() {
    // Used without a null test because both callers are guarded slots that have just checked the
    // scene. A new caller must make the same check.
    TQClass_SectionScene* scene = Scene();
    if (RBWideAuto->isChecked()) {
        // The marker has to be stored before ApplyKindRules, which reads it to close the width
        // edit. The number in the edit stays as it was.
        scene->SetUserWide(-1);
        const ScopedValue<bool> setup(FInSetup, true);
        ApplyKindRules();
    } else {
        // An own width starts from the scene's default, not from the number last typed. SetupEdits
        // then shows that number and opens the edit, and leaves FInSetup false.
        scene->SetUserWide(qint16(scene->DefaultUserWide));
        SetupEdits();
    }
    PropertyChange(228);
}

void TQFRM_SectionScene::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Stops the sample from renaming or resizing a scene that may be attached.
    const ScopedValue<bool> setup(FInSetup, true);
    EDName->setText(GetText(1064));
    CBVisible->setChecked(true);
    RBWideAuto->setChecked(true);
    EDWideUser->SetValue(30);
    RBObjectsUser->setChecked(true);
}

} // namespace quarvo
