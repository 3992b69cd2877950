/*
 * Edits a chart's text option and the font that belongs to it. The option page stores the draw
 * switch itself and passes the one font object to its sub-pages, which each edit a part of it.
 * SetPropertyClassObject chooses, shows and binds the sub-pages and must come before SetupEdits,
 * which fills the alignment, angle and background pages only where they are not hidden. The
 * vertical alignment page stands on its own as such a sub-page and maps its three buttons to the
 * values 0 to 2 by their position.
 */
#include "pages/elements/TQFRM_TextDrawOption.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "definitions/TQClass_Font.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontVertAlign)
QUARVO_FRAME_CLASS_IMPL(TQFRM_TextDrawOption)

// ---- vertical alignment

TQFRM_FontVertAlign::TQFRM_FontVertAlign(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBAlign(new TQuarvoGroupBox(this)), RBTop(new QRadioButton(GBAlign)),
      RBCentre(new QRadioButton(GBAlign)), RBBottom(new QRadioButton(GBAlign)) {
    GBAlign->setObjectName(QStringLiteral("GBAlign"));
    GBAlign->setTitle(GetText(1818));
    // The position here is the stored value, so this order, the object names in the loop and the
    // array in SetupEdits must agree: RBBottom at index 2 stores 2.
    const std::array<std::pair<QRadioButton*, quint16>, 3> buttons = {
        std::pair{RBTop, quint16(1020)}, std::pair{RBCentre, quint16(1018)}, std::pair{RBBottom, quint16(1021)}};
    auto* box = new QVBoxLayout(GBAlign);
    for (quint8 i = 0; i < 3; ++i) {
        QRadioButton* button = buttons[i].first;
        button->setObjectName(QString::fromLatin1(std::array{"RBTop", "RBCentre", "RBBottom"}[i]));
        button->setText(GetText(buttons[i].second));
        box->addWidget(button);
        // The index is captured by value, as the loop variable is gone when a click comes. Only
        // clicked is connected, and setChecked does not emit it, so buttons set by code store
        // nothing.
        connect(button, &QRadioButton::clicked, this, [this, i] {
            if (FInSetup || !Font()) return;
            GuardedCall([&] {
                Font()->SetSpecialVerAlign(i);
                PropertyChange(201);
            });
        });
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(GBAlign);
    FInSetup = false;
}

// Null without a bound font; the click handler and SetupEdits both stop then.
TQClass_Font* TQFRM_FontVertAlign::Font() const {
    return dynamic_cast<TQClass_Font*>(FPropQuarvo);
}

void TQFRM_FontVertAlign::SetupEdits() {
    const TQClass_Font* font = Font();
    if (!font) return;
    FInSetup = true;
    const quint8 value = font->SpecialVerAlign();
    const std::array<QRadioButton*, 3> buttons = {RBTop, RBCentre, RBBottom};
    for (quint8 i = 0; i < 3; ++i) {
        // Qt refuses to uncheck the checked button of an exclusive set, so each button leaves the
        // set while it is changed. A stored 3 matches no index and leaves all three unchecked,
        // even if RBTop was checked before.
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(i == value);
        buttons[i]->setAutoExclusive(true);
    }
    FInSetup = false;
}

void TQFRM_FontVertAlign::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Shows a sample state only; setChecked emits no clicked, so no font is changed.
    if (HelpCtrlClassMode) RBTop->setChecked(true);
}

// ---- text option

TQFRM_TextDrawOption::TQFRM_TextDrawOption(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDoDraw(new TQuarvoCheckBox(this)), Bevel1(new TQuarvoBevel(this)),
      LBFont(new TQuarvoLabel(this)) {
    CBDoDraw->setObjectName(QStringLiteral("CBDoDraw"));
    CBDoDraw->setText(GetText(1276));
    LBFont->setObjectName(QStringLiteral("LBFont"));
    LBFont->setText(GetTextColon(1022));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(2);
    column->addWidget(CBDoDraw);
    column->addWidget(Bevel1);
    column->addWidget(LBFont);
    // each sub-page at the left edge below the one before it
    SubFrameFont = CreateSubFrame(TQFRM_FontBasic::Class(), this, QStringLiteral("SubFrameFont"), 0, 0);
    SubFrameAlign = CreateSubFrame(TQFRM_FontVertAlign::Class(), this, QStringLiteral("SubFrameAlign"), 0, 0);
    SubFrameAngle = CreateSubFrame(TQFRM_FontAngleHorAlign::Class(), this, QStringLiteral("SubFrameAngle"), 0, 0);
    SubFrameOpaque = CreateSubFrame(TQFRM_FontOpaque::Class(), this, QStringLiteral("SubFrameOpaque"), 0, 0);
    for (TQ3PropertyFrame* sub : {SubFrameFont, SubFrameAlign, SubFrameAngle, SubFrameOpaque}) column->addWidget(sub);
    // The optional sub-pages stay hidden until a bound option asks for them; only the font page is
    // shown from the start.
    for (TQ3PropertyFrame* sub : {SubFrameAlign, SubFrameAngle, SubFrameOpaque}) sub->hide();
    connect(CBDoDraw, &QAbstractButton::clicked, this, [this] {
        if (FInSetup || !Option()) return;
        GuardedCall([&] {
            Option()->SetDoDraw(CBDoDraw->isChecked());
            PropertyChange(202);
        });
    });
}

TQClass_TextDrawOption* TQFRM_TextDrawOption::Option() const {
    return dynamic_cast<TQClass_TextDrawOption*>(FPropQuarvo);
}

// Without an option the font is null and both conditions are false, so just the font page remains,
// bound to nothing.
void TQFRM_TextDrawOption::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_TextDrawOption* option = Option();
    TQClass_Font* font = option ? option->Font() : nullptr;
    const bool vertical = option && option->ShowVertAlignFrame();
    const bool angle = option && option->ShowHorAlignOpaqueFrame();
    SubFrameFont->SetPropertyClassObject(font, AParentFrameHandler);
    // The visibility has to be settled before the size hint is taken below, because a Qt layout
    // leaves hidden widgets out of it.
    SubFrameAlign->setVisible(vertical);
    SubFrameAngle->setVisible(angle);
    SubFrameOpaque->setVisible(angle);
    if (vertical) SubFrameAlign->SetPropertyClassObject(font, AParentFrameHandler);
    // One condition governs both the angle page and the background page, so SetupEdits needs to
    // test just one of them.
    if (angle) {
        SubFrameAngle->SetPropertyClassObject(font, AParentFrameHandler);
        SubFrameOpaque->SetPropertyClassObject(font, AParentFrameHandler);
    }
    // the panel ends at the last shown sub-page
    const int height = sizeHint().height();
    // The height follows the shown sub-pages both ways: binding an option with fewer of them
    // lowers the minimum again, and the page shrinks.
    setMinimumHeight(height);
    resize(width(), height);
}

void TQFRM_TextDrawOption::SetupEdits() {
    const TQClass_TextDrawOption* option = Option();
    if (!option) return;
    FInSetup = true;
    CBDoDraw->setChecked(option->DoDraw());
    FInSetup = false;
    SubFrameFont->SetupEdits();
    // isHidden tells only whether the sub-page itself was hidden; isVisible would also be false
    // while the whole page is not yet on the screen, and the sub-page would stay unfilled.
    if (!SubFrameAlign->isHidden()) SubFrameAlign->SetupEdits();
    if (!SubFrameAngle->isHidden()) {
        SubFrameAngle->SetupEdits();
        SubFrameOpaque->SetupEdits();
    }
}

void TQFRM_TextDrawOption::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample state for the help; the handler listens to clicked and is not reached.
    if (HelpCtrlClassMode) CBDoDraw->setChecked(true);
}

} // namespace quarvo
