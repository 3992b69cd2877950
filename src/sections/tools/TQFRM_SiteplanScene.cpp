// The site-plan scene page of TQFRM_SiteplanScene.h.
#include "sections/tools/TQFRM_SiteplanScene.h"

#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace quarvo {

// Edits the name, visibility and offset of the scene bound to the page. SetupEdits copies the
// scene into the controls with FInSetup up; afterwards a control's signal goes to the handler for
// its group, which writes to the scene and then reports a change code. The handlers ask Scene anew
// on each call, and without a scene they return before writing or reporting.
QUARVO_FRAME_CLASS_IMPL(TQFRM_SiteplanScene)

TQFRM_SiteplanScene::TQFRM_SiteplanScene(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(360, 200);
    auto* page = new QVBoxLayout(this);
    GBName = new QGroupBox(GetText(2051), this);
    auto* name = new QVBoxLayout(GBName);
    EDName = new TQuarvoEdit(GBName);
    name->addWidget(EDName);
    page->addWidget(GBName);
    CBVisible = new TQuarvoCheckBox(this);
    CBVisible->setText(GetText(5938));
    page->addWidget(CBVisible);
    GBOffset = new QGroupBox(GetText(1358), this);
    auto* offset = new QGridLayout(GBOffset);
    EdOX = SectionPageSpin(GBOffset, 1, -10000, 10000, 1);
    EdOY = SectionPageSpin(GBOffset, 1, -10000, 10000, 1);
    const char* captions[] = {"X:", "mm", "Y:", "mm"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new TQuarvoLabel(GBOffset);
        label->SetCaption(QString::fromLatin1(captions[i]));
        // Index 0 to 3 gives rows 0, 0, 1, 1 and columns 0, 2, 0, 2: the letter stands left and
        // the unit right, with column 1 left free for the spin edits.
        offset->addWidget(label, i / 2, i % 2 == 0 ? 0 : 2);
    }
    offset->addWidget(EdOX, 0, 1);
    offset->addWidget(EdOY, 1, 1);
    page->addWidget(GBOffset);
    page->addStretch(1);

    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { NameChange(); });
    });
    connect(CBVisible, &QCheckBox::toggled, this, [this] {
        if (!FInSetup) GuardedCall([&] { VisibleChange(); });
    });
    for (TQuarvoSpinEdit* edit : {EdOX, EdOY})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!FInSetup) GuardedCall([&] { OffsetChange(); });
        });
}

TQClass_SitePlanScene* TQFRM_SiteplanScene::Scene() const {
    // Null for an unbound page and also for a bound object of another class.
    return dynamic_cast<TQClass_SitePlanScene*>(GetPropertyClassObject());
}

void TQFRM_SiteplanScene::SetupEdits() {
    const TQClass_SitePlanScene* scene = Scene();
    if (!scene) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        EDName->setText(scene->SceneName());
        CBVisible->setChecked(scene->Visible());
        // Offsets are stored in tenths of a millimetre: a stored 125 is shown as 12.5, and
        // OffsetChange multiplies by 10 again.
        EdOX->SetValue(scene->OffsetX() / 10.0);
        EdOY->SetValue(scene->OffsetY() / 10.0);
        const bool line = scene->SceneType() == TQL_OType::QLOT_DrawLine;
        EdOX->setEnabled(!line);
        EdOY->setEnabled(!line);
    }
    FInSetup = false;
}

void TQFRM_SiteplanScene::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Keeps the sample values from reaching NameChange and VisibleChange.
    const ScopedValue<bool> setup(FInSetup, true);
    EDName->setText(GetText(1360));
    CBVisible->setChecked(true);
}

void TQFRM_SiteplanScene::NameChange() {
    TQClass_SitePlanScene* scene = Scene();
    if (!scene) return;
    // Trailing blanks are dropped from the stored name but stay in the edit, so that a blank
    // between two words can be typed. The calls below need the new name in place.
    scene->SetSceneName(TrimRight(EDName->text()));
    RefreshClassName();
    scene->CheckSceneLayer();
    PropertyChange(293);
}

void TQFRM_SiteplanScene::VisibleChange() {
    TQClass_SitePlanScene* scene = Scene();
    if (!scene) return;
    scene->SetVisible(CBVisible->isChecked());
    PropertyChange(241);
}

void TQFRM_SiteplanScene::OffsetChange() {
    TQClass_SitePlanScene* scene = Scene();
    if (!scene) return;
    // Both axes are written even when one edit changed, so the other must already show its stored
    // value.
    scene->SetOffsetX(qint16(ScaledRound(EdOX->CheckedValue(), 10)));
    scene->SetOffsetY(qint16(ScaledRound(EdOY->CheckedValue(), 10)));
    PropertyChange(scene->SceneType() == TQL_OType::QLOT_DrawRectangle ? 239 : 240);
}

} // namespace quarvo
