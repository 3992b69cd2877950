// The parameters page of TQFRM_SectionParams.h.
#include "sections/tools/TQFRM_SectionParams.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQuarvoPrinter.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// Shows and edits the scales, paper position and page switch of a TQClass_SectionParams, and words
// the paper size that fits its section. SetupEdits fills the controls under FInSetup. A user's
// edit passes the FInSetup test in its connection, reaches one of the private handlers, is stored
// in the parameters and is reported with PropertyChange. The size labels take another path:
// RefreshSizeDisplay reads them from the parent section, during SetupEdits and on refresh code 8,
// and the edit handlers do not call it themselves.
constexpr double MaxScale = 100000000;

// One centimetre is 100 units, so 2970 gives "29.7" and 0 gives "0.0".
QString Centimetres(double ATenthsOfMillimetres) {
    return FloatToStrF(ATenthsOfMillimetres / 100, TFloatFormat::ffFixed, 15, 1);
}

// Clicking the label toggles its check box.
class TToggleOnClick : public QObject {
public:
    TToggleOnClick(QCheckBox* ABox, QObject* AParent) : QObject(AParent), FBox(ABox) {}
    // Watches without consuming: the result of the base filter is returned, so the label still
    // receives the release. The toggle emits the box's toggled signal, and so has the same effect
    // as a click on the box itself.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonRelease && FBox->isEnabled()) FBox->toggle();
        return QObject::eventFilter(Watched, Event);
    }

private:
    // Borrowed, not owned. The box has to exist for as long as the watched label can receive
    // events; here both are children of the same group box.
    QCheckBox* FBox;
};

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionParams)

QString SectionPaperSizeText(qint32 ALength, qint32 AHeight) {
    qint32 index = 0;
    bool turned = false;
    FindDINPaperFormat(ALength, AHeight, index, turned);
    // An index past the table has no row, so this test must come before PaperFormat is asked for
    // one.
    if (index >= DINPaperFormatRows) return GetText(1371);
    const TPaperFormatRow& format = PaperFormat(index);
    // The last row stands for everything larger than the named formats, so the section's own
    // measures are printed instead of the row's.
    if (index == DINPaperFormatRows - 1)
        return QStringLiteral(">A0 ( ") + Centimetres(ALength) + QStringLiteral(" x ") + Centimetres(AHeight) +
               QStringLiteral(" cm )");
    // A turned sheet swaps its sides. For a row with Width 2100 and Height 2970 the text reads
    // "29.7 x 21.0" when turned and "21.0 x 29.7" when not. The measures are those of the sheet,
    // not of the section.
    const double a = turned ? format.Height : format.Width;
    const double b = turned ? format.Width : format.Height;
    return QString::fromLatin1(format.Name) + QLatin1Char(' ') + GetText(turned ? 1373 : 1372) + QStringLiteral(" ( ") +
           Centimetres(a) + QStringLiteral(" x ") + Centimetres(b) + QStringLiteral(" cm )");
}

TQFRM_SectionParams::TQFRM_SectionParams(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(360, 330);
    auto* page = new QVBoxLayout(this);
    GBS = new QGroupBox(GetText(3862), this);
    auto* scales = new QGridLayout(GBS);
    ST4LBHorscale = new TQuarvoLabel(GBS);
    ST4LBHorscale->SetCaption(GetText(1122));
    ST4REHorScale = SectionPageSpin(GBS, 0, 1, MaxScale, 100);
    ST4LBSLC = new TQuarvoLabel(GBS);
    ST4LBVerScale = new TQuarvoLabel(GBS);
    ST4LBVerScale->SetCaption(GetText(1121));
    ST4REVerScale = SectionPageSpin(GBS, 0, 1, MaxScale, 10);
    ST4LBSHC = new TQuarvoLabel(GBS);
    CBAltS = new TQuarvoCheckBox(GBS);
    LBAltS = new TQuarvoLabel(GBS);
    LBAltS->SetCaption(GetTextColon(2196));
    // The caption is a separate label beside a box without text, so the filter is what makes the
    // caption clickable. The label is the filter's parent and deletes it.
    LBAltS->installEventFilter(new TToggleOnClick(CBAltS, LBAltS));
    REScaleAlt = SectionPageSpin(GBS, 0, 1, MaxScale, 10);
    // Makes a new label at each call, because a widget can occupy just one place in a layout and
    // three rows need the prefix.
    const auto ratio = [this] {
        auto* label = new TQuarvoLabel(GBS);
        label->SetCaption(QStringLiteral("1:"));
        return label;
    };
    scales->addWidget(ST4LBHorscale, 0, 0, 1, 2);
    scales->addWidget(ratio(), 0, 2);
    scales->addWidget(ST4REHorScale, 0, 3);
    scales->addWidget(ST4LBSLC, 0, 4);
    scales->addWidget(ST4LBVerScale, 1, 0, 1, 2);
    scales->addWidget(ratio(), 1, 2);
    scales->addWidget(ST4REVerScale, 1, 3);
    scales->addWidget(ST4LBSHC, 1, 4);
    scales->addWidget(CBAltS, 2, 0);
    scales->addWidget(LBAltS, 2, 1, 1, 4);
    scales->addWidget(ratio(), 3, 2);
    scales->addWidget(REScaleAlt, 3, 3);
    scales->setColumnStretch(4, 1);
    page->addWidget(GBS);

    GBP = new QGroupBox(GetText(1256), this);
    auto* position = new QGridLayout(GBP);
    ST4REPosX = SectionPageSpin(GBP, 2, 0, 0, 1);
    ST4REPosY = SectionPageSpin(GBP, 2, 0, 0, 1);
    int row = 0;
    for (const auto& [caption, edit] : {std::pair{"X:", ST4REPosX}, std::pair{"Y:", ST4REPosY}}) {
        auto* label = new TQuarvoLabel(GBP);
        label->SetCaption(QString::fromLatin1(caption));
        auto* unit = new TQuarvoLabel(GBP);
        unit->SetCaption(QStringLiteral("cm"));
        position->addWidget(label, row, 0);
        position->addWidget(edit, row, 1);
        position->addWidget(unit, row, 2);
        ++row;
    }
    position->setColumnStretch(3, 1);
    page->addWidget(GBP);

    // CBKPage, ST4Min and ST4LBMinT are null until this call, and the connection to CBKPage below
    // needs the box, so the order matters.
    AddPaperGroup(this, page, GBPage, CBKPage, ST4Min, ST4LBMinT);

    // Tests FInSetup when the signal arrives, not when the connection is made. The handlers do not
    // test it themselves, so a direct call to one writes and reports even during setup.
    const auto onEdit = [this](TQuarvoSpinEdit* AEdit, void (TQFRM_SectionParams::*AHandler)()) {
        connect(AEdit, &QLineEdit::textChanged, this, [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        });
    };
    onEdit(ST4REHorScale, &TQFRM_SectionParams::HorScaleChange);
    onEdit(ST4REVerScale, &TQFRM_SectionParams::VerScaleChange);
    onEdit(REScaleAlt, &TQFRM_SectionParams::AltScaleChange);
    onEdit(ST4REPosX, &TQFRM_SectionParams::PositionChange);
    onEdit(ST4REPosY, &TQFRM_SectionParams::PositionChange);
    connect(CBAltS, &QCheckBox::toggled, this, [this] {
        if (!FInSetup) GuardedCall([&] { AltScaleCheck(); });
    });
    connect(CBKPage, &QCheckBox::toggled, this, [this] {
        if (!FInSetup) GuardedCall([&] { PageChange(); });
    });
}

TQClass_SectionParams* TQFRM_SectionParams::Params() const {
    return dynamic_cast<TQClass_SectionParams*>(GetPropertyClassObject());
}

TQClass_Section* TQFRM_SectionParams::Section() const {
    // The section is found upwards from the parameters. The result is null when there are no
    // parameters or no section above them, and callers have to allow for that.
    const TQClass_SectionParams* params = Params();
    return params ? params->GetParentClass<TQClass_Section>() : nullptr;
}

void TQFRM_SectionParams::SetupEdits() {
    TQClass_SectionParams* params = Params();
    if (!params) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        // Rounded for display only. A stored 24999.6 shows as 25000 and stays 24999.6 until the
        // user edits the field, because FInSetup blocks the write back.
        ST4REHorScale->SetValue(std::nearbyint(params->HorizontalScale()));
        ST4REVerScale->SetValue(params->GetScaleParams()->Scale());
        CBAltS->setChecked(params->UseGroundLevelScale());
        // While the ground-level scale is off, the disabled edit shows the vertical scale instead
        // of the stored ground-level value. VerScaleChange keeps that display in step.
        REScaleAlt->SetValue(params->UseGroundLevelScale() ? params->GroundLevelScale()
                                                           : params->GetScaleParams()->Scale());
        REScaleAlt->setEnabled(params->UseGroundLevelScale());
        // Positions are stored in hundredths of a centimetre: 450 shows as 4.5. PositionChange
        // multiplies by the same 100.
        ST4REPosX->SetValue(params->XPosition() / 100.0);
        ST4REPosY->SetValue(params->YPosition() / 100.0);
        CBKPage->setChecked(params->KonfigurePage());
        RefreshSizeDisplay();
    }
    // Edits count as the user's again from here on, whatever the flag was on entry.
    FInSetup = false;
}

void TQFRM_SectionParams::RefreshPropertyFrameData(int Param) {
    // Code 8 renews the labels alone. The edits are not refilled, so a number being typed is left
    // as it is.
    if (Param == 8)
        RefreshSizeDisplay();
    else
        TQ3PropertyFrame::RefreshPropertyFrameData(Param);
}

void TQFRM_SectionParams::RefreshSizeDisplay() {
    TQClass_Section* section = Section();
    // A missing section counts as 0 by 0, so the labels are still rewritten and show no sizes of
    // an earlier section.
    const qint32 length = section ? section->SchnittLCMM : 0;
    const qint32 height = section ? section->SchnittHCMM : 0;
    ST4LBSLC->SetCaption(QStringLiteral(" = ") + Centimetres(length) + QStringLiteral(" cm"));
    ST4LBSHC->SetCaption(QStringLiteral(" = ") + Centimetres(height) + QStringLiteral(" cm"));
    ST4LBMinT->SetCaption(SectionPaperSizeText(length, height));
    // The page box and the paper labels are usable only with a section that allows page
    // preparation. CBKPage keeps its check mark while disabled.
    const bool page = section && section->AllowPreparePage();
    for (QWidget* w : std::initializer_list<QWidget*>{CBKPage, ST4Min, ST4LBMinT}) w->setEnabled(page);
}

void TQFRM_SectionParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample numbers would otherwise run through the change handlers into attached parameters.
    const ScopedValue<bool> setup(FInSetup, true);
    ST4REHorScale->SetValue(25000);
    ST4REVerScale->SetValue(100);
    REScaleAlt->SetValue(100);
    REScaleAlt->setEnabled(false);
    ST4REPosX->SetValue(4);
    ST4REPosY->SetValue(5);
    CBKPage->setChecked(true);
    ST4LBMinT->SetCaption(QStringLiteral("A3"));
}

void TQFRM_SectionParams::HorScaleChange() {
    if (TQClass_SectionParams* params = Params()) {
        params->SetHorizontalScale(ST4REHorScale->CheckedValue());
        PropertyChange(228);
    }
}

void TQFRM_SectionParams::VerScaleChange() {
    TQClass_SectionParams* params = Params();
    if (!params) return;
    const quint32 scale = quint32(ST4REVerScale->CheckedIntValue());
    params->GetScaleParams()->SetScale(scale);
    // With the ground-level scale off, its edit mirrors the vertical one: typing 200 makes both
    // show 200. FInSetup is set for the copy so that AltScaleChange neither overwrites the stored
    // ground-level scale nor sends a second report.
    if (!params->UseGroundLevelScale()) {
        const ScopedValue<bool> setup(FInSetup, true);
        REScaleAlt->SetValue(scale);
    }
    PropertyChange(228);
}

void TQFRM_SectionParams::AltScaleCheck() {
    TQClass_SectionParams* params = Params();
    if (!params) return;
    params->SetUseGroundLevelScale(CBAltS->isChecked());
    REScaleAlt->setEnabled(CBAltS->isChecked());
    PropertyChange(228);
}

void TQFRM_SectionParams::AltScaleChange() {
    if (TQClass_SectionParams* params = Params()) {
        params->SetGroundLevelScale(quint32(REScaleAlt->CheckedIntValue()));
        PropertyChange(228);
    }
}

void TQFRM_SectionParams::PositionChange() {
    TQClass_SectionParams* params = Params();
    if (!params) return;
    // Both coordinates are written whichever edit changed, so one handler serves both. An entry of
    // 4.25 cm is stored as 425.
    params->SetXPosition(ScaledRound(ST4REPosX->Value(), 100));
    params->SetYPosition(ScaledRound(ST4REPosY->Value(), 100));
    PropertyChange(228);
}

void TQFRM_SectionParams::PageChange() {
    TQClass_SectionParams* params = Params();
    if (!params) return;
    // The toggled signal arrives after the box has changed, so isChecked() is already the new
    // state, both for the stored value and for the choice of code below.
    params->SetKonfigurePage(CBKPage->isChecked());
    PropertyChange(CBKPage->isChecked() ? 228 : 293);
}

} // namespace quarvo
