// The palette pages of TQFRM_PalettePages.h.
#include "pages/palettes/TQFRM_PalettePages.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"
#include "pages/sections/SectionPageWidgets.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace quarvo {

using namespace sectionpages;

// --- the name

TQFRM_PaletteNamePage::TQFRM_PaletteNamePage(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    // The layout stays open for derived pages: their constructors run after this one, so their
    // rows land below the name, and each of them closes the column with a stretch.
    FPage = new QVBoxLayout(this);
    LBName = Label(this, "LBName", GetTextColon(2051));
    EDName = Named<TQuarvoEdit>(this, "EDName");
    FPage->addWidget(LBName);
    FPage->addWidget(EDName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        // Text set by SetupEdits is not stored again, and without an object there is nothing to
        // name.
        if (FInSetup || !GetPropertyClassObject()) return;
        GuardedCall([&] {
            // The name is stored first because the caption is renewed from the object, and the
            // code is posted last, when both are up to date. Only the stored text is trimmed:
            // typing "Clay " stores "Clay" while the edit keeps its blank, so the user can go on
            // to "Clay 2".
            StoreName(TrimRight(EDName->text()));
            RefreshClassName();
            PropertyChange(208);
        });
    });
}

void TQFRM_PaletteNamePage::SetupEdits() {
    // ShownName of the user palette and of the named colour use the object without a null test and
    // rely on this one.
    if (!GetPropertyClassObject()) return;
    {
        // One guard covers the name and the derived page's controls, so none of their change
        // handlers writes back what is just being loaded.
        const ScopedValue<bool> setup(FInSetup, true);
        EDName->setText(ShownName());
        SetupOwnEdits();
    }
    // The guard puts back the value it found, which may have been true. Clearing the flag here
    // makes the page accept input after a load in any case; the early return above leaves the flag
    // as it was.
    FInSetup = false;
}

// --- the user palette

QUARVO_FRAME_CLASS_IMPL(TQFRM_UserPalette)

TQFRM_UserPalette::TQFRM_UserPalette(QWidget* AOwner) : TQFRM_PaletteNamePage(AOwner) {
    resize(330, 200);
    GB1 = Named<QGroupBox>(this, "GB1");
    GB1->setTitle(GetText(3258));
    auto* fills = new QVBoxLayout(GB1);
    CBBackColor = Check(GB1, "CBBackColor", 3259);
    CBSignColor = Check(GB1, "CBSignColor", 3260);
    fills->addWidget(CBBackColor);
    fills->addWidget(CBSignColor);
    GB2 = Named<QGroupBox>(this, "GB2");
    GB2->setTitle(GetText(3262));
    auto* symbols = new QVBoxLayout(GB2);
    CBSignOutLine = Check(GB2, "CBSignOutLine", 3263);
    symbols->addWidget(CBSignOutLine);
    FPage->addWidget(GB1);
    FPage->addWidget(GB2);
    FPage->addStretch(1);
    // the switches take effect when an entry is applied next: no change code
    const auto palette = [this] { return dynamic_cast<TQClass_UserPalette*>(GetPropertyClassObject()); };
    OnCheck<TQClass_UserPalette>(
        this, FInSetup, CBBackColor, palette, [](TQClass_UserPalette& P, bool AOn) { P.SetAssignBackColor(AOn); },
        0);
    OnCheck<TQClass_UserPalette>(
        this, FInSetup, CBSignColor, palette, [](TQClass_UserPalette& P, bool AOn) { P.SetAssignSignColor(AOn); },
        0);
    OnCheck<TQClass_UserPalette>(
        this, FInSetup, CBSignOutLine, palette,
        [](TQClass_UserPalette& P, bool AOn) { P.SetAssignSymbolOutLine(AOn); }, 0);
}

QString TQFRM_UserPalette::ShownName() const {
    // An unchecked cast: the bound object must exist and be a user palette. SetupEdits ensures the
    // first before it calls this.
    return static_cast<const TQClass_UserPalette*>(GetPropertyClassObject())->PaletteName();
}

void TQFRM_UserPalette::StoreName(const QString& AName) {
    if (auto* palette = dynamic_cast<TQClass_UserPalette*>(GetPropertyClassObject())) palette->SetPaletteName(AName);
}

void TQFRM_UserPalette::SetupOwnEdits() {
    const auto* palette = dynamic_cast<const TQClass_UserPalette*>(GetPropertyClassObject());
    // With an object of another class the switches keep their last state.
    if (!palette) return;
    CBBackColor->setChecked(palette->AssignBackColor());
    CBSignColor->setChecked(palette->AssignSignColor());
    CBSignOutLine->setChecked(palette->AssignSymbolOutLine());
}

// --- the named colour

QUARVO_FRAME_CLASS_IMPL(TQFRM_NamedColor)

TQFRM_NamedColor::TQFRM_NamedColor(QWidget* AOwner) : TQFRM_PaletteNamePage(AOwner) {
    resize(330, 110);
    ColorBox = Named<TQuarvoGDIComboBox>(this, "ColorBox");
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    FPage->addSpacing(8);
    FPage->addWidget(ColorBox);
    FPage->addStretch(1);
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this, [this] {
        auto* colour = dynamic_cast<TQClass_NamedColor*>(GetPropertyClassObject());
        // Filling the box from SetupOwnEdits happens under FInSetup and so posts no change.
        if (FInSetup || !colour) return;
        GuardedCall([&] {
            // Stored before the code is posted, so that whoever reacts to 201 reads the new
            // colour.
            colour->SetColor(ColorBox->GDIColor());
            PropertyChange(201);
        });
    });
}

QString TQFRM_NamedColor::ShownName() const {
    // Name and user class name are one and the same here, with no entry name as for fonts and
    // lines. The object must not be null; SetupEdits tests it before calling.
    return GetPropertyClassObject()->GetUserClassName();
}

void TQFRM_NamedColor::StoreName(const QString& AName) {
    // Called from the name handler, which has tested the object already.
    GetPropertyClassObject()->SetUserClassName(AName);
}

void TQFRM_NamedColor::SetupOwnEdits() {
    if (const auto* colour = dynamic_cast<const TQClass_NamedColor*>(GetPropertyClassObject()))
        ColorBox->SetGDIColor(colour->Color());
}

// --- the named font and line

TQFRM_NamedEntrySubFramePage::TQFRM_NamedEntrySubFramePage(QWidget* AOwner, const char* ASubFrameClass,
                                                           const char* ASubFrameName)
    : TQFRM_PaletteNamePage(AOwner) {
    // The sub-frame takes its place below the name row; the stretch after it keeps both at the top
    // of the page.
    FSubFrame = AddSubFrame(this, FPage, ASubFrameClass, ASubFrameName, 8);
    FPage->addStretch(1);
}

void TQFRM_NamedEntrySubFramePage::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base call has to come first: SubFrameObject reads the object bound to this page, and in
    // the other order the sub-frame would be bound to the font or line of the previous entry.
    TQFRM_PaletteNamePage::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Unbinding the page passes null on, so the sub-frame does not hold on to an object of the
    // entry just left.
    BindSubFrame(FSubFrame, GetPropertyClassObject() ? SubFrameObject() : nullptr, AParentFrameHandler);
}

QString TQFRM_NamedEntrySubFramePage::ShownName() const {
    const auto* entry = dynamic_cast<const TQClass_NamedPaletteEntry*>(GetPropertyClassObject());
    // An object that is no palette entry shows an empty name, and StoreName leaves such an object
    // alone.
    return entry ? entry->EntryName() : QString();
}

void TQFRM_NamedEntrySubFramePage::StoreName(const QString& AName) {
    if (auto* entry = dynamic_cast<TQClass_NamedPaletteEntry*>(GetPropertyClassObject())) entry->SetEntryName(AName);
}

void TQFRM_NamedEntrySubFramePage::SetupOwnEdits() {
    // Runs inside the setup guard of this page, after the name has been filled in.
    SetupSubFrame(FSubFrame);
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_NamedFont)

TQFRM_NamedFont::TQFRM_NamedFont(QWidget* AOwner)
    : TQFRM_NamedEntrySubFramePage(AOwner, "TQFRM_FontBasic", "SubFrameFont") {
    resize(330, 260);
    // A second pointer to the same sub-frame, not a frame of its own. It can be set only here,
    // since the base constructor creates the sub-frame.
    FontFrame = FSubFrame;
}

TQ_Quarvo* TQFRM_NamedFont::SubFrameObject() const {
    const auto* entry = dynamic_cast<const TQClass_NamedFont*>(GetPropertyClassObject());
    // The sub-frame works on the entry's own font, so its edits change the entry directly. Null
    // for any object that is not a named font.
    return entry ? static_cast<TQ_Quarvo*>(entry->Font()) : nullptr;
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_NamedLine)

TQFRM_NamedLine::TQFRM_NamedLine(QWidget* AOwner)
    : TQFRM_NamedEntrySubFramePage(AOwner, "TQFRM_BasicLineHorz", "SubFrameLine") {
    resize(330, 200);
    // The same sub-frame as FSubFrame under a second name, as with the font page.
    LineFrame = FSubFrame;
}

TQ_Quarvo* TQFRM_NamedLine::SubFrameObject() const {
    const auto* entry = dynamic_cast<const TQClass_NamedLine*>(GetPropertyClassObject());
    // The line counterpart of the font page: the entry's own line, or null for another kind of
    // object.
    return entry ? static_cast<TQ_Quarvo*>(entry->Line()) : nullptr;
}

void RegisterPalettePages() {
    // Only the four concrete pages are listed. The name page and the sub-frame page are abstract
    // bases and cannot be created themselves; a new concrete page has to be added here.
    for (TQ3PropertyFrameClass Frame : {TQFRM_UserPalette::Class(), TQFRM_NamedColor::Class(),
                                        TQFRM_NamedFont::Class(), TQFRM_NamedLine::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
