// The site-plan parameters page of TQFRM_SitePlanParams.h.
#include "sections/tools/TQFRM_SitePlanParams.h"

#include "base/QuarvoTexts.h"
#include "document/TQuarvoPrinter.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/tools/SectionPageSupport.h"
#include "sections/tools/TQFRM_SectionParams.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// Edits the size, scale, position and page layout of a site plan, whose lengths are whole tenths
// of millimetres while the page shows centimetres: 2970 is shown as 29.7, and an entered 29.7 is
// stored as 2970. Edits go to the parameters bound to the page, while the computed sizes and the
// paper display are read from ParentSitePlan, which is looked up once at binding. In size mode a
// change first has the plan recalculate its scale and then refreshes the labels, because they show
// the result. FInSetup keeps values set by the program from coming back as edits.
QString Centimetres(double ATenthsOfMillimetres, int ADecimals) {
    return FloatToStrF(ATenthsOfMillimetres / 100, TFloatFormat::ffFixed, 15, ADecimals);
}

// Rounds for display only: a scale of 24999.6 reads "25000" while the parameters keep the exact
// value.
QString ScaleText(double AScale) {
    return QString::number(std::llround(AScale));
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlanParams)

QString SitePlanPaperSizeText(qint32 AX, qint32 AY, qint32 APlanWidth, qint32 APlanHeight) {
    // The sum is formed in 64 bits because position plus plan can exceed 32 bits, and is clamped
    // before it is narrowed. With AX 500 and a width of 2470 the paper must hold 2970; with AX
    // -500 and a width of 300 the sum -200 becomes 0.
    const qint32 width = qint32(std::clamp<qint64>(qint64(AX) + APlanWidth, 0, std::numeric_limits<qint32>::max()));
    const qint32 height = qint32(std::clamp<qint64>(qint64(AY) + APlanHeight, 0, std::numeric_limits<qint32>::max()));
    qint32 index = 0;
    bool turned = false;
    FindDINPaperFormat(width, height, index, turned);
    // beyond A0 the plan's own size is shown
    if (index == DINPaperFormatRows - 1)
        return QStringLiteral(">A0 ( ") + Centimetres(APlanWidth, 1) + QStringLiteral(" x ") +
               Centimetres(APlanHeight, 1) + QStringLiteral(" cm )");
    // This text is made from position plus plan, unlike the ">A0" line above, which leaves the
    // position out.
    return SectionPaperSizeText(width, height);
}

TQFRM_SitePlanParams::TQFRM_SitePlanParams(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(360, 360);
    auto* page = new QVBoxLayout(this);
    GBSize = new QGroupBox(GetText(3045), this);
    auto* modes = new QHBoxLayout(GBSize);
    RBSizeScale = new TQuarvoRadioButton(GBSize);
    RBSizeScale->setText(GetText(4702));
    RBSizePaper = new TQuarvoRadioButton(GBSize);
    RBSizePaper->setText(GetText(4703));
    modes->addWidget(RBSizeScale);
    modes->addWidget(RBSizePaper);
    page->addWidget(GBSize);

    GBS = new QGroupBox(GetText(4702), this);
    auto* sizes = new QVBoxLayout(GBS);
    PanelScale = new TQuarvoPanel(GBS);
    auto* scale = new QGridLayout(PanelScale);
    auto* one = new TQuarvoLabel(PanelScale);
    one->SetCaption(QStringLiteral("1:"));
    EdMapScale = SectionPageSpin(PanelScale, 0, 1, 100000000, 100);
    EdMapScale->SetUseAutoSpinIncrement(true);
    LBX = new TQuarvoLabel(PanelScale);
    LBX->SetCaption(GetText(1050));
    ST4LBSLC = new TQuarvoLabel(PanelScale);
    LBY = new TQuarvoLabel(PanelScale);
    LBY->SetCaption(GetText(1051));
    ST4LBSHC = new TQuarvoLabel(PanelScale);
    scale->addWidget(one, 0, 0);
    scale->addWidget(EdMapScale, 0, 1);
    scale->addWidget(LBX, 1, 0);
    scale->addWidget(ST4LBSLC, 1, 1);
    scale->addWidget(LBY, 2, 0);
    scale->addWidget(ST4LBSHC, 2, 1);
    PanelSize = new TQuarvoPanel(GBS);
    auto* size = new QGridLayout(PanelSize);
    auto* widthLabel = new TQuarvoLabel(PanelSize);
    widthLabel->SetCaption(GetTextColon(1050));
    EDWidth = SectionPageSpin(PanelSize, 2, 1, 100000, 1);
    auto* heightLabel = new TQuarvoLabel(PanelSize);
    heightLabel->SetCaption(GetTextColon(1051));
    EDHeight = SectionPageSpin(PanelSize, 2, 1, 100000, 1);
    auto* scaleLabel = new TQuarvoLabel(PanelSize);
    scaleLabel->SetCaption(GetTextColon(1120));
    LBSizeScale = new TQuarvoLabel(PanelSize);
    auto* constrainsLabel = new TQuarvoLabel(PanelSize);
    constrainsLabel->SetCaption(GetTextColon(4705));
    EDSConstrains = new TQuarvoEdit(PanelSize);
    size->addWidget(widthLabel, 0, 0);
    size->addWidget(EDWidth, 0, 1);
    size->addWidget(heightLabel, 1, 0);
    size->addWidget(EDHeight, 1, 1);
    size->addWidget(scaleLabel, 2, 0);
    size->addWidget(LBSizeScale, 2, 1);
    size->addWidget(constrainsLabel, 3, 0);
    size->addWidget(EDSConstrains, 3, 1);
    sizes->addWidget(PanelScale);
    sizes->addWidget(PanelSize);
    page->addWidget(GBS);

    GBPosScale = new QGroupBox(GetText(1256), this);
    auto* position = new QGridLayout(GBPosScale);
    ST4REPosX = SectionPageSpin(GBPosScale, 2, -100000, 100000, 1);
    ST4REPosY = SectionPageSpin(GBPosScale, 2, -100000, 100000, 1);
    const auto label = [this](const QString& AText) {
        auto* l = new TQuarvoLabel(GBPosScale);
        l->SetCaption(AText);
        return l;
    };
    position->addWidget(label(QStringLiteral("X:")), 0, 0);
    position->addWidget(ST4REPosX, 0, 1);
    position->addWidget(label(QStringLiteral("cm")), 0, 2);
    position->addWidget(label(QStringLiteral("Y:")), 1, 0);
    position->addWidget(ST4REPosY, 1, 1);
    position->addWidget(label(QStringLiteral("cm")), 1, 2);
    page->addWidget(GBPosScale);

    // Has to come before the connections below, since CBKPage gets its check box from this call.
    AddPaperGroup(this, page, GBPage, CBKPage, ST4Min, ST4LBMinT);

    // Wraps a handler without arguments into a slot that tests FInSetup at the moment the signal
    // fires. The slot captures this and the member pointer by value because it outlives the
    // constructor. It takes no parameters, so Qt drops the signal's text or state and the handlers
    // read the controls themselves.
    const auto unlessSetup = [this](void (TQFRM_SitePlanParams::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(EdMapScale, &QLineEdit::textChanged, this, unlessSetup(&TQFRM_SitePlanParams::ScaleChange));
    connect(EDWidth, &QLineEdit::textChanged, this, unlessSetup(&TQFRM_SitePlanParams::SizeChange));
    connect(EDHeight, &QLineEdit::textChanged, this, unlessSetup(&TQFRM_SitePlanParams::SizeChange));
    connect(EDSConstrains, &QLineEdit::textChanged, this, unlessSetup(&TQFRM_SitePlanParams::ConstrainsChange));
    connect(CBKPage, &QCheckBox::toggled, this, unlessSetup(&TQFRM_SitePlanParams::PageChange));
    // The position handler needs to know which axis changed, so these two slots are written out
    // instead of using unlessSetup.
    connect(ST4REPosX, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { PositionChange(true); });
    });
    connect(ST4REPosY, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { PositionChange(false); });
    });
    // clicked does not fire on setChecked, so SetupEdits can select a mode without running
    // SizeModeChange. It does fire on a press of the button already selected, which then takes
    // over the plan's current size once more.
    connect(RBSizeScale, &QRadioButton::clicked, this, [this] { GuardedCall([&] { SizeModeChange(false); }); });
    connect(RBSizePaper, &QRadioButton::clicked, this, [this] { GuardedCall([&] { SizeModeChange(true); }); });
    // Only one of the two panels may show, also before the first SetupEdits.
    ShowSizeMode(false);
}

TQClass_SitePlanParams* TQFRM_SitePlanParams::Params() const {
    return dynamic_cast<TQClass_SitePlanParams*>(GetPropertyClassObject());
}

void TQFRM_SitePlanParams::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The pointer is not owned and is renewed only here. Binding null clears it, which turns
    // RefreshSizeDisplay and SizeModeChange into no-ops.
    ParentSitePlan = AProperty ? AProperty->GetParentClass<TQClass_SitePlan>() : nullptr;
}

void TQFRM_SitePlanParams::SetupEdits() {
    const TQClass_SitePlanParams* params = Params();
    if (!params) return;
    {
        // Without the flag, setting the width would run SizeChange while the height field still
        // holds its old value, and that value would be written over the plan's height.
        const ScopedValue<bool> setup(FInSetup, true);
        (params->DefineMapSize() ? RBSizePaper : RBSizeScale)->setChecked(true);
        EdMapScale->setText(ScaleText(params->MapScale()));
        EDWidth->SetValue(params->MapSizeX() / 100.0);
        EDHeight->SetValue(params->MapSizeY() / 100.0);
        EDSConstrains->setText(params->MapScaleConstrains());
        ST4REPosX->SetValue(params->XPosition() / 100.0);
        ST4REPosY->SetValue(params->YPosition() / 100.0);
        CBKPage->setChecked(params->KonfigurePage());
        ShowSizeMode(params->DefineMapSize());
        // Comes last within setup, as it fills the labels that are derived from the plan rather
        // than stored in the parameters.
        RefreshSizeDisplay();
    }
    FInSetup = false;
}

void TQFRM_SitePlanParams::RefreshPropertyFrameData(int Param) {
    // Code 9 renews only captions and enabled states, so a text being typed in one of the fields
    // is left alone.
    if (Param == 9)
        RefreshSizeDisplay();
    else
        TQ3PropertyFrame::RefreshPropertyFrameData(Param);
}

void TQFRM_SitePlanParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample values below are meant for display. The flag keeps them from being written to
    // parameters that may be bound.
    const ScopedValue<bool> setup(FInSetup, true);
    RBSizeScale->setChecked(true);
    EdMapScale->setText(QStringLiteral("25000"));
    ST4REPosX->SetValue(5);
    ST4REPosY->SetValue(10);
    CBKPage->setChecked(true);
    ShowSizeMode(false);
}

void TQFRM_SitePlanParams::RefreshSizeDisplay() {
    if (!ParentSitePlan) return;
    // Taken from the plan and not from Params(), so that scale, position and size in the display
    // all belong to the same plan.
    const TQClass_SitePlanParams* params = ParentSitePlan->GetSitePlanParams();
    ST4LBSLC->SetCaption(QStringLiteral(" = ") + Centimetres(ParentSitePlan->PlanLCMM, 1) + QStringLiteral(" cm"));
    ST4LBSHC->SetCaption(QStringLiteral(" = ") + Centimetres(ParentSitePlan->PlanHCMM, 1) + QStringLiteral(" cm"));
    LBSizeScale->SetCaption(QStringLiteral("1: ") + ScaleText(params->MapScale()));
    ST4LBMinT->SetCaption(SitePlanPaperSizeText(params->XPosition(), params->YPosition(), ParentSitePlan->PlanLCMM,
                                                ParentSitePlan->PlanHCMM));
    // The page controls follow the plan's permission on every refresh, not just when the page is
    // filled.
    const bool page = ParentSitePlan->AllowPreparePage();
    for (QWidget* w : std::initializer_list<QWidget*>{CBKPage, ST4Min, ST4LBMinT}) w->setEnabled(page);
}

void TQFRM_SitePlanParams::ShowSizeMode(bool ADefineSize) {
    // Both panels share this group box, so its title changes with the mode.
    GBS->setTitle(GetText(ADefineSize ? 4703 : 4702));
    PanelScale->setVisible(!ADefineSize);
    PanelSize->setVisible(ADefineSize);
}

void TQFRM_SitePlanParams::SizeModeChange(bool ADefineSize) {
    TQClass_SitePlanParams* params = Params();
    if (!params || !ParentSitePlan) return;
    {
        // The fields are filled from the parameters below. Unguarded, each of them would start its
        // own change handler and report 235 in addition to the single report at the end.
        const ScopedValue<bool> setup(FInSetup, true);
        params->SetDefineMapSize(ADefineSize);
        if (ADefineSize) {
            // the plan keeps its size, so the scale does not jump
            params->SetMapSizeX(ParentSitePlan->PlanLCMM);
            params->SetMapSizeY(ParentSitePlan->PlanHCMM);
            EDWidth->SetValue(params->MapSizeX() / 100.0);
            EDHeight->SetValue(params->MapSizeY() / 100.0);
            // Needs both sizes in place, and must run before RefreshSizeDisplay, which shows the
            // resulting scale.
            ParentSitePlan->CalculateAutoScale();
        } else {
            // The scale may have been recalculated while width and height ruled, so the field is
            // brought up to date. Thanks to the flag, the rounded text does not replace the exact
            // scale: 24999.6 stays stored behind "25000".
            EdMapScale->setText(ScaleText(params->MapScale()));
        }
        RefreshSizeDisplay();
    }
    PropertyChange(235);
    ShowSizeMode(ADefineSize);
}

void TQFRM_SitePlanParams::ScaleChange() {
    if (TQClass_SitePlanParams* params = Params()) {
        // The size labels are not renewed here; a refresh with code 9 does that.
        params->SetMapScale(EdMapScale->CheckedValue());
        PropertyChange(235);
    }
}

void TQFRM_SitePlanParams::SizeChange() {
    TQClass_SitePlanParams* params = Params();
    if (!params) return;
    // Both sizes are written whichever field changed. A width of 21.05 becomes 2105; rounding is
    // needed because such a product need not be a whole number in floating point.
    params->SetMapSizeX(ScaledRound(EDWidth->CheckedValue(), 100));
    params->SetMapSizeY(ScaledRound(EDHeight->CheckedValue(), 100));
    if (ParentSitePlan) ParentSitePlan->CalculateAutoScale();
    RefreshSizeDisplay();
    PropertyChange(235);
}

void TQFRM_SitePlanParams::ConstrainsChange() {
    TQClass_SitePlanParams* params = Params();
    if (!params) return;
    params->SetMapScaleConstrains(Trim(EDSConstrains->text()));
    // The constraints bear on the scale, so it is recalculated before the labels are refreshed.
    if (ParentSitePlan) ParentSitePlan->CalculateAutoScale();
    RefreshSizeDisplay();
    PropertyChange(235);
}

void TQFRM_SitePlanParams::PositionChange(bool AX) {
    TQClass_SitePlanParams* params = Params();
    if (!params) return;
    // Only the axis that was edited is read from its field; the other keeps its stored value.
    // Entering 5.25 for X gives x = 525 and leaves y exactly as it was.
    const qint32 x = AX ? ScaledRound(ST4REPosX->Value(), 100) : params->XPosition();
    const qint32 y = AX ? params->YPosition() : ScaledRound(ST4REPosY->Value(), 100);
    // With a plan above, the position is set through the plan; otherwise it goes straight into the
    // parameters, so the edit is kept either way.
    if (ParentSitePlan)
        ParentSitePlan->SetSitePlanPosition(x, y);
    else {
        params->SetXPosition(x);
        params->SetYPosition(y);
    }
    PropertyChange(293);
}

void TQFRM_SitePlanParams::PageChange() {
    TQClass_SitePlanParams* params = Params();
    if (!params) return;
    params->SetKonfigurePage(CBKPage->isChecked());
    // The box alone decides the code here; the number of objects is not asked, unlike on the site
    // plan's own page.
    PropertyChange(CBKPage->isChecked() ? 235 : 293);
}

} // namespace quarvo
