// The text output pages of TQFRM_TextFontPages.h.
#include "pages/textfont/TQFRM_TextFontPages.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoFrameKeys.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_GraphicElementar.h"
#include "pages/sections/SectionPageWidgets.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_TextOut.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

using namespace sectionpages;

// The shown value limited to its range, times the factor, rounded (halves to even).
qint32 LimitedScaled(double AValue, double AMin, double AMax, double AFactor) {
    // The clamp comes before the scaling, so the result cannot leave AMin * AFactor to AMax *
    // AFactor, and the quint16 casts below rely on that. With 1, 50 and 100, an entry of 2.5 gives
    // 250 and an entry of 60 is held at 50 and gives 5000.
    return ScaledRound(std::clamp(AValue, AMin, AMax), AFactor);
}

} // namespace

// A class apart from the page TQFRM_FontBasicAngle further down, despite the similar name: this
// one goes to RegisterFrameKeyClass, the page to RegisterPropertyFrameClass.
QUARVO_CLASS_IMPL(TQFrame_FontBasicAngle)

// --- the simple text

QUARVO_FRAME_CLASS_IMPL(TQFRM_SimpleText)

TQFRM_SimpleText::TQFRM_SimpleText(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(330, 260);
    auto* page = new QVBoxLayout(this);
    TextMemo = Named<TQuarvoMemo>(this, "TextMemo");
    TextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextMemo->setMinimumHeight(120);
    page->addWidget(TextMemo);
    CBWordBreak = Check(this, "CBWordBreak", 3055);
    page->addWidget(CBWordBreak);
    auto* breakRow = new QHBoxLayout;
    LBBy = Label(this, "LBBy", GetTextColon(3126));
    EdBreakBy = Spin(this, "EdBreakBy", 2, 1, 50, 1);
    LBCm = Label(this, "LBCm", QStringLiteral("cm"));
    breakRow->addWidget(LBBy);
    breakRow->addWidget(EdBreakBy);
    breakRow->addWidget(LBCm);
    breakRow->addStretch(1);
    page->addLayout(breakRow);
    CBAllowQV = Check(this, "CBAllowQV", 3623);
    page->addWidget(CBAllowQV);
    page->addStretch(1);

    // The handlers are connected before any object is bound, so each one first checks
    // TextParams(). FInSetup stops the changes that SetupEdits makes itself from being written
    // back to the object.
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !TextParams()) return;
        GuardedCall([&] {
            // Only the stored text is trimmed at its right end. The memo is not rewritten, so a
            // blank typed at the end stays visible and the cursor does not jump while the user
            // goes on typing.
            TextParams()->SetText(TrimRight(MemoTextStored(TextMemo->toPlainText())));
            PropertyChange(202);
        });
    });
    connect(CBWordBreak, &QCheckBox::toggled, this, [this] {
        if (FInSetup || !TextParams()) return;
        GuardedCall([&] { CBWordBreakClick(); });
    });
    connect(EdBreakBy, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !TextParams()) return;
        GuardedCall([&] {
            // The edit shows centimetres and the object keeps hundredths of them: 2.5 is stored as
            // 250, and the limits 1 and 50 become 100 and 5000. SetupEdits divides by 100 again.
            TextParams()->SetWordBreakBy(LimitedScaled(EdBreakBy->Value(), 1, 50, 100));
            PropertyChange(202);
        });
    });
    // The object is passed as a function and not as a pointer, because none is bound yet while the
    // constructor runs and another one may be bound later.
    OnCheck<TQClass_TextParams>(
        this, FInSetup, CBAllowQV, [this] { return TextParams(); },
        [](TQClass_TextParams& T, bool AOn) { T.SetAllowQuickConfig(AOn); }, 293);
}

TQClass_TextParams* TQFRM_SimpleText::TextParams() const {
    return dynamic_cast<TQClass_TextParams*>(GetPropertyClassObject());
}

// Keeps the flag in the text parameters and style 8 of the graphic element in step. It uses
// TextParams() without a check, so the caller must have made sure that there is an object, as the
// toggled handler does.
void TQFRM_SimpleText::CBWordBreakClick() {
    TQClass_TextParams* params = TextParams();
    const bool on = CBWordBreak->isChecked();
    params->SetWordBreak(on);
    // With no parent element, or one of another class, the cast gives null; then just the flag in
    // the parameters changes.
    if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(params->GetParentGraphicElementar())) {
        if (on)
            element->AddStyle(8);
        else
            element->RemoveStyle(8);
    }
    SetStatus();
    // Reported last, when flag, style and enabling already agree, so that whoever reacts to the
    // change finds the finished state.
    PropertyChange(202);
}

void TQFRM_SimpleText::SetStatus() {
    const bool on = CBWordBreak->isChecked();
    // The list type is spelled out because labels and a spin edit are mixed, and a bare braced
    // list of different pointer types would not compile here.
    for (QWidget* control : std::initializer_list<QWidget*>{LBBy, EdBreakBy, LBCm}) control->setEnabled(on);
}

void TQFRM_SimpleText::SetupEdits() {
    const TQClass_TextParams* params = TextParams();
    if (!params) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        // The line ends are cut down to a plain line feed, the form in which QPlainTextEdit hands
        // its text back.
        TextMemo->setPlainText(MemoTextShown(params->Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        CBWordBreak->setChecked(params->WordBreak());
        EdBreakBy->SetValue(params->WordBreakBy() / 100.0);
        CBAllowQV->setChecked(params->AllowQuickConfig());
        // Called directly because the toggled handler returns early during setup, and toggled is
        // not sent at all when the check state stays the same. Without this call the width
        // controls could keep the enabling of the object shown before.
        SetStatus();
    }
    // Clears the flag whatever it was before the call, so the change handlers work from here on.
    FInSetup = false;
}

// Fills the page with sample content, text 1008 and a width of 5. FInSetup is set meanwhile so
// that the samples are not stored in an object that may be bound.
void TQFRM_SimpleText::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const ScopedValue<bool> setup(FInSetup, true);
    TextMemo->setPlainText(GetText(1008));
    EdBreakBy->SetValue(5);
    for (QWidget* control : std::initializer_list<QWidget*>{LBBy, EdBreakBy, LBCm}) control->setEnabled(false);
}

// --- the text frame

QUARVO_FRAME_CLASS_IMPL(TQFRM_TextFrame)

TQFRM_TextFrame::TQFRM_TextFrame(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(330, 330);
    auto* page = new QVBoxLayout(this);
    // the intermediate lines with the 10 pixels below them, so that hiding them leaves no gap
    TextLinePart = new QWidget(this);
    auto* textLine = new QVBoxLayout(TextLinePart);
    textLine->setContentsMargins(0, 0, 0, 10);
    textLine->setSpacing(0);
    LBTL = Label(TextLinePart, "LBTL", GetTextColon(3060));
    textLine->addWidget(LBTL);
    TextLineFrame = AddSubFrame(TextLinePart, textLine, "TQFRM_BasicLineHorz", "SubFrameTextLine", 0);
    page->setSpacing(0);
    page->addWidget(TextLinePart);
    LBTB = Label(this, "LBTB", GetTextColon(1030));
    page->addWidget(LBTB);
    TextBorderFrame = AddSubFrame(this, page, "TQFRM_BasicLineHorz", "SubFrameTextBorder", 0);
    page->addSpacing(10);

    MarginPanel = Named<TQuarvoPanel>(this, "MarginPanel");
    auto* margins = new QGridLayout(MarginPanel);
    margins->setContentsMargins(0, 0, 0, 0);
    LBMargin = Label(MarginPanel, "LBMargin", GetText(2735) + QStringLiteral(" (mm):"));
    margins->addWidget(LBMargin, 0, 0, 1, 4);
    // One row per margin: the field to fill, the names, the caption, the setter and the grid place
    // of the label. The edit goes one column to the right of its label, which is why the columns
    // are 0 and 2.
    const struct {
        TQuarvoSpinEdit** Edit;
        const char* Name;
        const char* LabelName;
        quint16 Text;
        void (TQClass_TextFrame::*Setter)(quint16);
        int Row;
        int Column;
    } edits[] = {{&EDTop, "EDTop", "LBTop", 1020, &TQClass_TextFrame::SetTopMargin, 1, 0},
                 {&EDBottom, "EDBottom", "LBBottom", 1021, &TQClass_TextFrame::SetBottomMargin, 1, 2},
                 {&EDLeft, "EDLeft", "LBLeft", 1017, &TQClass_TextFrame::SetLeftMargin, 2, 0},
                 {&EDRight, "EDRight", "LBRight", 1019, &TQClass_TextFrame::SetRightMargin, 2, 2}};
    for (const auto& e : edits) {
        TQuarvoSpinEdit* edit = Spin(MarginPanel, e.Name, 0, 0, 1000, 1);
        *e.Edit = edit;
        margins->addWidget(Label(MarginPanel, e.LabelName, GetTextColon(e.Text)), e.Row, e.Column);
        margins->addWidget(edit, e.Row, e.Column + 1);
        // The setter is copied into the lambda, since e refers to the local table, which is gone
        // once the constructor returns. Margins are kept in tenths of a millimetre: 2.5 is stored
        // as 25, and the upper limit 1000 as 10000, which fits 16 bits.
        connect(edit, &QLineEdit::textChanged, this, [this, edit, setter = e.Setter] {
            if (FInSetup || !TextFrame()) return;
            GuardedCall([&] {
                (TextFrame()->*setter)(quint16(LimitedScaled(edit->Value(), 0, 1000, 10)));
                PropertyChange(201);
            });
        });
    }
    page->addWidget(MarginPanel);
    page->addStretch(1);
}

TQClass_TextFrame* TQFRM_TextFrame::TextFrame() const {
    return dynamic_cast<TQClass_TextFrame*>(GetPropertyClassObject());
}

// The base call comes first because TextFrame() reads the bound object. Without a text frame both
// sub-frames are bound to null and the intermediate lines stay shown.
void TQFRM_TextFrame::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_TextFrame* frame = TextFrame();
    BindSubFrame(TextLineFrame, frame ? frame->TextLine() : nullptr, AParentFrameHandler);
    BindSubFrame(TextBorderFrame, frame ? frame->TextBorder() : nullptr, AParentFrameHandler);
    const auto* textOut = frame ? frame->GetParentClass<TQClass_TextOut>() : nullptr;
    // Each link up to the text parameters may be absent; the text then counts as not rich. For a
    // rich text the part with the intermediate lines is hidden.
    const bool rich = textOut && textOut->TextParams() && textOut->TextParams()->AsRTF();
    TextLinePart->setVisible(!rich);
}

void TQFRM_TextFrame::SetupEdits() {
    const TQClass_TextFrame* frame = TextFrame();
    if (!frame) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        EDTop->SetValue(frame->TopMargin() / 10.0);
        EDBottom->SetValue(frame->BottomMargin() / 10.0);
        EDLeft->SetValue(frame->LeftMargin() / 10.0);
        EDRight->SetValue(frame->RightMargin() / 10.0);
        SetupSubFrame(TextLineFrame);
        SetupSubFrame(TextBorderFrame);
    }
    FInSetup = false;
}

void TQFRM_TextFrame::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const ScopedValue<bool> setup(FInSetup, true);
    for (TQuarvoSpinEdit* edit : {EDTop, EDBottom, EDLeft, EDRight}) edit->SetValue(2);
}

// --- the options of a rich text's font

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontRTFOptions)

TQFRM_FontRTFOptions::TQFRM_FontRTFOptions(QWidget* AOwner) : TQFRM_FontPart(AOwner) {
    SetAlignClient(true);
    resize(330, 170);
    auto* page = new QVBoxLayout(this);
    auto* group = Named<QGroupBox>(this, "GBOptions");
    auto* options = new QVBoxLayout(group);
    LBAlign = Label(group, "LBAlign", GetTextColon(1168));
    RB4 = Radio(group, "RB4", GetText(1020));
    RB5 = Radio(group, "RB5", GetText(1021));
    LBBack = Label(group, "LBBack", GetTextColon(1009));
    CBOpaque = Check(group, "CBOpaque", 1012);
    for (QWidget* w : std::initializer_list<QWidget*>{LBAlign, RB4, RB5, LBBack, CBOpaque}) options->addWidget(w);
    page->addWidget(group);
    page->addStretch(1);
    // a click replaces the whole alignment word, also on the button already checked
    for (auto [button, align] : {std::pair{RB4, quint16(0)}, std::pair{RB5, quint16(8)}})
        connect(button, &QRadioButton::clicked, this, [this, align = align] {
            // The clicked signal is not sent by setChecked, so a button set by the program does
            // not come through here.
            if (FInSetup || !Font()) return;
            GuardedCall([&] {
                Font()->SetTextAlign(align);
                PropertyChange(202);
            });
        });
    // The box is the reverse of the stored flag: checked stores Transparent as false. SetupEdits
    // turns it round in the same way.
    OnCheck<TQClass_Font>(
        this, FInSetup, CBOpaque, [this] { return Font(); },
        [](TQClass_Font& F, bool AOn) { F.SetTransparent(!AOn); }, 201);
}

// An alignment that is not top is shown as RB5, whatever its exact value, and the stored word
// stays as it is until a button is clicked.
void TQFRM_FontRTFOptions::SetupEdits() {
    const TQClass_Font* font = Font();
    if (!font) return;
    const ScopedValue<bool> setup(FInSetup, true);
    (font->TextAlignTop() ? RB4 : RB5)->setChecked(true);
    CBOpaque->setChecked(!font->Transparent());
}

void TQFRM_FontRTFOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQFRM_FontPart::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const ScopedValue<bool> setup(FInSetup, true);
    RB4->setChecked(true);
}

// --- the angle

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontAngle)

TQFRM_FontAngle::TQFRM_FontAngle(QWidget* AOwner) : TQFRM_FontPart(AOwner) {
    resize(330, 40);
    auto* row = new QHBoxLayout(this);
    LBAngle = Label(this, "LBAngle", GetTextColon(1202));
    EdAngle = Spin(this, "EdAngle", 0, 0, 359, 5);
    EdAngle->setMaxLength(3);
    row->addWidget(LBAngle);
    row->addWidget(EdAngle);
    row->addStretch(1);
    connect(EdAngle, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !Font()) return;
        GuardedCall([&] {
            // Whole degrees are stored as tenths: 45 becomes 450, and the largest entry, 359,
            // becomes 3590.
            Font()->SetFontAngle(quint16(LimitedScaled(EdAngle->Value(), 0, 359, 10)));
            PropertyChange(202);
        });
    });
}

void TQFRM_FontAngle::SetupEdits() {
    const TQClass_Font* font = Font();
    if (!font) return;
    const ScopedValue<bool> setup(FInSetup, true);
    // The division drops tenths of a degree, so 455 is shown as 45. Under FInSetup this is not
    // written back, and the object keeps 455 until the user edits the angle.
    EdAngle->SetIntValue(font->FontAngle() / 10);
}

// --- the font with its angle

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontBasicAngle)

TQFRM_FontBasicAngle::TQFRM_FontBasicAngle(QWidget* AOwner) : TQFRM_FontComposite(AOwner) {
    // The static_cast checks nothing at run time, so the class passed here must stay
    // TQFRM_FontAngle or one derived from it.
    AngleFrame = static_cast<TQFRM_FontAngle*>(AddSecondPart(TQFRM_FontAngle::Class(), QStringLiteral("SubFrameAngle")));
}

// A new page of this file has to be added to the list below, while key classes are registered by
// the separate call before it.
void RegisterTextFontPages() {
    RegisterFrameKeyClass(TQFrame_FontBasicAngle::Class());
    for (TQ3PropertyFrameClass Frame : {TQFRM_SimpleText::Class(), TQFRM_TextFrame::Class(),
                                        TQFRM_FontRTFOptions::Class(), TQFRM_FontAngle::Class(),
                                        TQFRM_FontBasicAngle::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
