// The horizontal-scale page of TQFRM_SectionHorScaleGraphic.h.
#include "sections/tools/TQFRM_SectionHorScaleGraphic.h"

#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// One code serves all settings of this page, so a receiver cannot tell from it which one changed.
constexpr quint16 ChangeCode = 234;

QString Capitalised(const QString& AText) {
    // Only the first character changes: "above" becomes "Above", and capitals further on are kept.
    return AText.isEmpty() ? AText : AText.left(1).toUpper() + AText.mid(1);
}

QString MillimetreText() {
    return QStringLiteral("mm");
}

// The picture of a scale style: a line with ticks, or a bar of alternating filled and empty rectangles.
QIcon StylePicture(TSectionHorScaleStyle AStyle) {
    QPixmap picture(48, 14);
    // A new pixmap has undefined content, so it is cleared before drawing; transparent lets the
    // page's background show through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Width 0 is Qt's cosmetic pen, always one pixel wide.
    painter.setPen(QPen(Qt::black, 0));
    if (AStyle == TSectionHorScaleStyle::shscales_simple) {
        painter.drawLine(1, 10, 46, 10);
        // Ticks stand at x = 1, 16, 31 and 46, which marks three equal sections ending exactly
        // where the line ends.
        for (int x = 1; x <= 46; x += 15) painter.drawLine(x, 4, x, 10);
    } else {
        for (int i = 0; i < 3; ++i) {
            // The three parts start at x = 1, 16 and 31. An outline drawn with a one-pixel pen
            // reaches one pixel past the rectangle's width, so neighbours share an edge and the
            // last one ends at 46, as in the line picture. Parts 0 and 2 are filled.
            const QRect part(1 + i * 15, 4, 15, 6);
            if (i % 2 == 0) painter.fillRect(part, Qt::black);
            painter.drawRect(part);
        }
    }
    return QIcon(picture);
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionHorScaleGraphic)

TQFRM_SectionHorScaleGraphic::TQFRM_SectionHorScaleGraphic(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(330, 330);
    auto* page = new QVBoxLayout(this);
    // Each box joins the page as it is created, so the order of these calls is the order on
    // screen. The boxes also parent their radio buttons, which keeps a choice in one group from
    // clearing the choice in another.
    const auto group = [this, page](quint16 AText) {
        auto* box = new QGroupBox(GetText(AText), this);
        page->addWidget(box);
        return box;
    };
    GBDiv = group(4706);
    auto* divisions = new QHBoxLayout(GBDiv);
    RBDiv1 = new TQuarvoRadioButton(GBDiv);
    RBDiv2 = new TQuarvoRadioButton(GBDiv);
    RBDiv4 = new TQuarvoRadioButton(GBDiv);
    for (auto [button, text] : {std::pair{RBDiv1, "1"}, std::pair{RBDiv2, "2"}, std::pair{RBDiv4, "4"}}) {
        button->setText(QString::fromLatin1(text));
        divisions->addWidget(button);
    }
    divisions->addStretch(1);

    GBStyle = group(3300);
    auto* style = new QGridLayout(GBStyle);
    RBStyleSimple = new TQuarvoRadioButton(GBStyle);
    RBStyleRectangles = new TQuarvoRadioButton(GBStyle);
    RBStyleSimple->setIcon(StylePicture(TSectionHorScaleStyle::shscales_simple));
    RBStyleRectangles->setIcon(StylePicture(TSectionHorScaleStyle::shscales_rectangles));
    // The same size as the pixmap in StylePicture, so the pictures are shown unscaled; change both
    // together.
    for (TQuarvoRadioButton* button : {RBStyleSimple, RBStyleRectangles}) button->setIconSize(QSize(48, 14));
    // One decimal and a step of 0.1 match the stored unit, a tenth of a millimetre.
    EDRectH = SectionPageSpin(GBStyle, 1, 0, 5, 0.1);
    auto* rectUnit = new TQuarvoLabel(GBStyle);
    rectUnit->SetCaption(MillimetreText());
    style->addWidget(RBStyleSimple, 0, 0);
    style->addWidget(RBStyleRectangles, 1, 0);
    style->addWidget(EDRectH, 1, 1);
    style->addWidget(rectUnit, 1, 2);
    style->setColumnStretch(3, 1);

    GBLPos = group(6380);
    auto* labels = new QGridLayout(GBLPos);
    RBLTop = new TQuarvoRadioButton(GBLPos);
    RBLTop->setText(Capitalised(GetText(1020)));
    RBLBot = new TQuarvoRadioButton(GBLPos);
    RBLBot->setText(Capitalised(GetText(1021)));
    LBTickL = new TQuarvoLabel(GBLPos);
    LBTickL->SetCaption(GetTextColon(1167));
    EDTickL = SectionPageSpin(GBLPos, 1, 0, 5, 0.1);
    auto* tickUnit = new TQuarvoLabel(GBLPos);
    tickUnit->SetCaption(MillimetreText());
    labels->addWidget(RBLTop, 0, 0);
    labels->addWidget(RBLBot, 0, 1);
    labels->addWidget(LBTickL, 1, 0);
    labels->addWidget(EDTickL, 1, 1);
    labels->addWidget(tickUnit, 1, 2);
    labels->setColumnStretch(3, 1);

    GBUnit = group(6968);
    auto* unit = new QGridLayout(GBUnit);
    RBUnitAuto = new TQuarvoRadioButton(GBUnit);
    RBUnitAuto->setText(GetText(1038));
    RBUnitMan = new TQuarvoRadioButton(GBUnit);
    RBUnitMan->setText(Capitalised(GetText(7497)));
    EDUnit = new TQuarvoEdit(GBUnit);
    LBAuto = new TQuarvoLabel(GBUnit);
    unit->addWidget(RBUnitAuto, 0, 0);
    unit->addWidget(LBAuto, 0, 1);
    unit->addWidget(RBUnitMan, 1, 0);
    unit->addWidget(EDUnit, 1, 1);
    unit->setColumnStretch(1, 1);
    page->addStretch(1);

    using G = TQClass_SectionHorScaleGraphic;
    // The writers are lambdas of different types, so std::function lets one helper take them all;
    // each connection keeps its own copy.
    const auto onToggle = [this](TQuarvoRadioButton* AButton, std::function<void(G&)> AWrite) {
        connect(AButton, &QRadioButton::toggled, this, [this, AWrite](bool AOn) {
            // Changing a choice emits toggled twice, once for the button going off and once for
            // the one going on. Only the second is used, so going from RBDiv1 to RBDiv2 writes 2
            // once and reports once.
            if (AOn && !FInSetup) GuardedCall([&] { Changed(AWrite); });
        });
    };
    onToggle(RBDiv1, [](G& g) { g.SetDivisions(1); });
    onToggle(RBDiv2, [](G& g) { g.SetDivisions(2); });
    onToggle(RBDiv4, [](G& g) { g.SetDivisions(4); });
    onToggle(RBStyleSimple, [](G& g) { g.SetScaleStyle(TSectionHorScaleStyle::shscales_simple); });
    onToggle(RBStyleRectangles, [](G& g) { g.SetScaleStyle(TSectionHorScaleStyle::shscales_rectangles); });
    onToggle(RBLTop, [](G& g) { g.SetLabelPos(TSectionHorScaleLabelPos::shscalel_top); });
    onToggle(RBLBot, [](G& g) { g.SetLabelPos(TSectionHorScaleLabelPos::shscalel_bottom); });
    onToggle(RBUnitAuto, [](G& g) { g.SetUnitType(TSectionHorScaleUnitType::shscalelu_auto); });
    onToggle(RBUnitMan, [](G& g) { g.SetUnitType(TSectionHorScaleUnitType::shscalelu_manual); });
    const auto onText = [this](QLineEdit* AEdit, std::function<void(G&)> AWrite) {
        connect(AEdit, &QLineEdit::textChanged, this, [this, AWrite] {
            if (!FInSetup) GuardedCall([&] { Changed(AWrite); });
        });
    };
    // The edit shows millimetres and the graphic stores whole tenths: 2.5 becomes 25. The edit's
    // upper limit of 5 gives 50, far inside the range of qint16. SetupEdits divides by 10 to go
    // back.
    onText(EDRectH, [this](G& g) { g.SetRectangleHeight(qint16(ScaledRound(EDRectH->CheckedValue(), 10))); });
    onText(EDTickL, [this](G& g) { g.SetTickLength(qint16(ScaledRound(EDTickL->CheckedValue(), 10))); });
    // An empty text is passed on as an empty symbol.
    onText(EDUnit, [this](G& g) { g.SetUnitSymbol(EDUnit->text().trimmed()); });
}

// Null when the page has no object or one of another class; SetupEdits and Changed then do
// nothing.
TQClass_SectionHorScaleGraphic* TQFRM_SectionHorScaleGraphic::Graphic() const {
    return dynamic_cast<TQClass_SectionHorScaleGraphic*>(GetPropertyClassObject());
}

// Call this only while FInSetup is set, as both callers do: checking a button emits toggled, which
// would otherwise write the unit type and report a change.
void TQFRM_SectionHorScaleGraphic::ShowUnitState(bool AAutomatic, const QString& AEPSGLine) {
    (AAutomatic ? RBUnitAuto : RBUnitMan)->setChecked(true);
    // Only the button that is already checked stays enabled, and clicking a checked radio button
    // changes nothing, so the user cannot switch the type here.
    RBUnitAuto->setEnabled(AAutomatic);
    RBUnitMan->setEnabled(!AAutomatic);
    EDUnit->setEnabled(!AAutomatic);
    LBAuto->SetCaption(AEPSGLine);
}

void TQFRM_SectionHorScaleGraphic::SetupEdits() {
    const TQClass_SectionHorScaleGraphic* graphic = Graphic();
    if (!graphic) return;
    {
        // With the flag set, the buttons and edits below only display. Any number of divisions
        // other than 1 or 2 is shown on the button for 4, and the stored number stays untouched.
        const ScopedValue<bool> setup(FInSetup, true);
        (graphic->Divisions() == 1 ? RBDiv1 : graphic->Divisions() == 2 ? RBDiv2 : RBDiv4)->setChecked(true);
        (graphic->ScaleStyle() == TSectionHorScaleStyle::shscales_simple ? RBStyleSimple : RBStyleRectangles)
            ->setChecked(true);
        // The divisor is a floating-point number on purpose: 25 shows as 2.5, where dividing by a
        // whole 10 would give 2.
        EDRectH->SetValue(graphic->RectangleHeight() / 10.0);
        (graphic->LabelPos() == TSectionHorScaleLabelPos::shscalel_top ? RBLTop : RBLBot)->setChecked(true);
        EDTickL->SetValue(graphic->TickLength() / 10.0);
        EDUnit->setText(graphic->UnitSymbol());
        const bool automatic = graphic->UnitType() == TSectionHorScaleUnitType::shscalelu_auto;
        // The code is shown as a plain number, so 25832 reads "EPSG: 25832".
        ShowUnitState(automatic, automatic ? QStringLiteral("EPSG: ") + QString::number(graphic->SectionEPSG)
                                           : QStringLiteral("EPSG: -"));
    }
    // The page takes edits from here on, whatever value the flag had on entry.
    FInSetup = false;
}

void TQFRM_SectionHorScaleGraphic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample values below are set without reading a graphic. The flag keeps them from being
    // written into one that the page may already hold.
    const ScopedValue<bool> setup(FInSetup, true);
    RBDiv1->setChecked(true);
    RBStyleRectangles->setChecked(true);
    RBLTop->setChecked(true);
    EDUnit->setText(QStringLiteral("m"));
    ShowUnitState(false, QString());
}

// Shared end of all handlers of this page. The graphic is looked up at the time of the change, so
// the writers never hold on to an old one.
void TQFRM_SectionHorScaleGraphic::Changed(const std::function<void(TQClass_SectionHorScaleGraphic&)>& AWrite) {
    TQClass_SectionHorScaleGraphic* graphic = Graphic();
    if (!graphic) return;
    // The value is written before the report, so whoever reacts to code 234 finds it in place. If
    // the write throws, the report is not sent.
    AWrite(*graphic);
    PropertyChange(ChangeCode);
}

} // namespace quarvo
