/*
 * Edits the colours, the raster pattern and the outline of a sign through four pages that work
 * directly on the object. Each page casts FPropQuarvo on every access, shows the values in
 * SetupEdits and writes a control's value back as soon as it changes, followed by a posted change.
 * FInSetup blocks those handlers while code fills the controls. The last page has no edits of its
 * own: it splits its object into fill, colours and outline and gives each to a subpage.
 */
#include "pages/legends/TQFRM_SignColors.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "pages/legends/LegendPageSupport.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TSGN_SgnReg.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace dictionaryframes;
using namespace legendpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_SignColors)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SimpleSignColors)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SimpleRaster)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SymbolSignOutLine)

namespace {

// The sample colours of help mode: 84C4FF behind, black in front.
constexpr TColor HelpBackColor = 8701183;

// The three controls both colour pages share, wired to the colours: each change stores and posts 201.
void WireColorControls(TQ3PropertyFrame* APage, const bool& AInSetup, TQuarvoGDIComboBox* ABack,
                       TQuarvoGDIComboBox* AFront, TQuarvoCheckBox* ATrans,
                       const std::function<TQClass_SignColors*()>& AColors) {
    // AInSetup is held by reference, so it has to be a member of the page; with APage as the
    // context object the connection ends together with it. AColors is copied and asked at each
    // change, because the page can be given another object after wiring. When it returns null,
    // nothing is stored or posted.
    const auto onChange = [APage, &AInSetup](TQuarvoGDIComboBox* ABox, std::function<void()> AStore) {
        QObject::connect(ABox, &TQuarvoGDIComboBox::Change, APage, [&AInSetup, AStore] {
            if (!AInSetup) GuardedCall([&] { AStore(); });
        });
    };
    onChange(ABack, [APage, ABack, AColors] {
        if (TQClass_SignColors* colors = AColors()) {
            colors->SetBackColor(quint32(ABack->GDIColor()));
            APage->PropertyChange(201);
        }
    });
    onChange(AFront, [APage, AFront, AColors] {
        if (TQClass_SignColors* colors = AColors()) {
            colors->SetSignColor(quint32(AFront->GDIColor()));
            APage->PropertyChange(201);
        }
    });
    // The check box goes through the same setup guard, so showing a stored transparency does not
    // write it again.
    OnClick(APage, ATrans, AInSetup, [APage, ATrans, AColors] {
        if (TQClass_SignColors* colors = AColors()) {
            colors->SetTransparent(ATrans->isChecked());
            APage->PropertyChange(201);
        }
    });
}

} // namespace

// The stored width is one less than the shown one: 1 becomes 0 and 50 becomes 49. Clamping comes
// before the subtraction, so an input of 0 also gives 0 instead of wrapping round in the unsigned
// byte. In the default rounding mode halves go to the even number, so 2.5 becomes 2 and is stored
// as 1.
quint8 StoredPenWidth(double AWidth) {
    return quint8(std::nearbyint(std::clamp(AWidth, 1.0, 50.0)) - 1);
}

// ---- colours ----

TQFRM_SignColors::TQFRM_SignColors(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBDefault(Named<TQuarvoRadioButton>(this, "RBDefault")),
      RBUser(Named<TQuarvoRadioButton>(this, "RBUser")), LBBack(Named<TQuarvoLabel>(this, "LBBack")),
      BackColBox(Named<TQuarvoGDIComboBox>(this, "BackColBox")), LBFront(Named<TQuarvoLabel>(this, "LBFront")),
      SignColBox(Named<TQuarvoGDIComboBox>(this, "SignColBox")), CBTrans(Named<TQuarvoCheckBox>(this, "CBTrans")),
      WithLabel(Named<TQuarvoLabel>(this, "WithLabel")), EdWidth(Named<TQuarvoSpinEdit>(this, "EdWidth")),
      LBDruck(Named<TQuarvoLabel>(this, "LBDruck")) {
    RBDefault->setText(GetText(3088));
    RBUser->setText(GetText(1219));
    LBBack->setText(GetTextColon(3089));
    BackColBox->SetGDIStyle(TSignStyle::sbsUniqueColor);
    LBFront->setText(GetTextColon(3090));
    // The front box gets its colour table once here; that of the back box depends on the sign's
    // library and is set in SetupEdits.
    SignColBox->SetGDIStyle(TSignStyle::sbsColor);
    SignColBox->SetColTab(QString());
    CBTrans->setText(GetText(3091));
    WithLabel->setText(GetTextColon(1512));
    // The range matches the limits in StoredPenWidth; widening one without the other would cut the
    // entered widths.
    chartpages::SetupIntSpin(EdWidth, 1, 50);
    EdWidth->setMaxLength(2);
    LBDruck->setText(GetText(3092));
    auto* grid = new QGridLayout;
    grid->addWidget(RBDefault, 0, 0, 1, 3);
    grid->addWidget(RBUser, 1, 0, 1, 3);
    grid->addWidget(LBBack, 2, 0);
    grid->addWidget(BackColBox, 2, 1, 1, 2);
    grid->addWidget(LBFront, 3, 0);
    grid->addWidget(SignColBox, 3, 1, 1, 2);
    grid->addWidget(CBTrans, 4, 0, 1, 3);
    grid->addWidget(WithLabel, 5, 0);
    grid->addWidget(EdWidth, 5, 1);
    grid->addWidget(LBDruck, 5, 2);
    grid->setColumnStretch(2, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addLayout(grid);
    column->addStretch(1);
    for (auto* spin : findChildren<TQuarvoSpinEdit*>()) KeepSpinHeight(spin);
    FitHeight(this);

    OnClick(this, RBDefault, FInSetup, [this] { DefaultClick(); });
    // Switching to user colours keeps the stored colours as the starting point, so the boxes are
    // merely enabled and no change is posted.
    OnClick(this, RBUser, FInSetup, [this] {
        if (!SignColors()) return;
        SignColors()->SetUserDefined(true);
        ApplyEnableRules();
    });
    WireColorControls(this, FInSetup, BackColBox, SignColBox, CBTrans, [this] { return SignColors(); });
    OnText(this, EdWidth, FInSetup, [this] {
        if (!SignColors()) return;
        SignColors()->SetPenWidth(StoredPenWidth(EdWidth->Value()));
        PropertyChange(293);
    });
}

TQClass_SignColors* TQFRM_SignColors::SignColors() const {
    return dynamic_cast<TQClass_SignColors*>(FPropQuarvo);
}

// The colours can be shown outside a graphic sign, so callers have to expect null.
TQClass_GraphicSign* TQFRM_SignColors::GraphicSign() const {
    return chartpages::EnclosingOf<TQClass_GraphicSign>(SignColors());
}

void TQFRM_SignColors::SetupEdits() {
    const TQClass_SignColors* colors = SignColors();
    if (!colors) return;
    InSetup(FInSetup, [&] {
        (colors->UserDefined() ? RBUser : RBDefault)->setChecked(true);
        const TQClass_GraphicSign* sign = GraphicSign();
        // A missing graphic sign or missing sign definitions count as not vector here, and the
        // back colours are then offered without a library table.
        const bool vector = sign && sign->SignDefs() && sign->SignDefs()->SignType() != TQLBT_FillType::FTQL_Brush;
        BackColBox->SetColTab(vector ? sign->SignDefs()->SignTab() : QString());
        ApplyEnableRules();
        BackColBox->SetGDIColor(TColor(colors->BackColor()));
        SignColBox->SetGDIColor(TColor(colors->SignColor()));
        CBTrans->setChecked(colors->Transparent());
        // Undoes the shift of StoredPenWidth: a stored 0 is shown as 1.
        EdWidth->SetIntValue(colors->PenWidth() + 1);
    });
}

void TQFRM_SignColors::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for help mode; the guard keeps them from being stored in an object the page
    // may hold.
    InSetup(FInSetup, [&] {
        RBUser->setChecked(true);
        BackColBox->SetGDIColor(HelpBackColor);
        SignColBox->SetGDIColor(0);
    });
}

// The colour boxes follow the user flag and are disabled without an object. The line width follows
// the kind of the sign instead, as it is offered for vector signs and not for raster patterns. The
// transparency check box is left alone and works with default colours too.
void TQFRM_SignColors::ApplyEnableRules() {
    const bool user = SignColors() && SignColors()->UserDefined();
    for (QWidget* control : std::initializer_list<QWidget*>{LBBack, BackColBox, LBFront, SignColBox})
        control->setEnabled(user);
    // without a graphic sign the line width keeps its state
    if (const TQClass_GraphicSign* sign = GraphicSign(); sign && sign->SignDefs()) {
        const bool vector = sign->SignDefs()->SignType() != TQLBT_FillType::FTQL_Brush;
        for (QWidget* control : std::initializer_list<QWidget*>{WithLabel, EdWidth, LBDruck})
            control->setEnabled(vector);
    }
}

// Clears the user flag, then copies the registry's default colours into the object, so the object
// holds real values and not just the flag. Without a graphic sign or a registry the previous
// colours stay stored, but the flag is cleared and 201 is posted all the same.
void TQFRM_SignColors::DefaultClick() {
    TQClass_SignColors* colors = SignColors();
    if (!colors) return;
    colors->SetUserDefined(false);
    const TQClass_GraphicSign* sign = GraphicSign();
    if (const TSGN_SgnReg* registry = SignRegistry(); sign && registry) {
        TColor back = 0xFFFFFF;
        TColor front = 0;
        registry->GetDefaultSignColors(*sign, back, front);
        colors->SetBackColor(quint32(back));
        colors->SetSignColor(quint32(front));
        // Both colours are already stored, so the guard stops the boxes from storing them and
        // posting 201 again.
        const ScopedValue<bool> guard(FInSetup, true);
        BackColBox->SetGDIColor(back);
        SignColBox->SetGDIColor(front);
    }
    ApplyEnableRules();
    PropertyChange(201);
}

// ---- simple colours ----

TQFRM_SimpleSignColors::TQFRM_SimpleSignColors(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBBack(Named<TQuarvoLabel>(this, "LBBack")),
      BackColBox(Named<TQuarvoGDIComboBox>(this, "BackColBox")), LBFront(Named<TQuarvoLabel>(this, "LBFront")),
      SignColBox(Named<TQuarvoGDIComboBox>(this, "SignColBox")), CBTrans(Named<TQuarvoCheckBox>(this, "CBTrans")) {
    LBBack->setText(GetText(3089) + QLatin1Char(':'));
    LBFront->setText(GetText(3090) + QLatin1Char(':'));
    // Both boxes use the same style and table here, unlike on the full page. This page neither
    // reads nor changes the user flag and the pen width.
    for (TQuarvoGDIComboBox* box : {BackColBox, SignColBox}) {
        box->SetGDIStyle(TSignStyle::sbsColor);
        box->SetColTab(QString());
    }
    CBTrans->setText(GetText(3091));
    auto* grid = new QGridLayout;
    grid->addWidget(LBBack, 0, 0);
    grid->addWidget(BackColBox, 0, 1);
    grid->addWidget(LBFront, 1, 0);
    grid->addWidget(SignColBox, 1, 1);
    grid->addWidget(CBTrans, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addLayout(grid);
    column->addStretch(1);
    FitHeight(this);
    // Uses the same wiring as the full page, so a change to WireColorControls affects both.
    WireColorControls(this, FInSetup, BackColBox, SignColBox, CBTrans, [this] { return SignColors(); });
}

TQClass_SignColors* TQFRM_SimpleSignColors::SignColors() const {
    return dynamic_cast<TQClass_SignColors*>(FPropQuarvo);
}

void TQFRM_SimpleSignColors::SetupEdits() {
    const TQClass_SignColors* colors = SignColors();
    if (!colors) return;
    InSetup(FInSetup, [&] {
        BackColBox->SetGDIColor(TColor(colors->BackColor()));
        SignColBox->SetGDIColor(TColor(colors->SignColor()));
        CBTrans->setChecked(colors->Transparent());
    });
}

void TQFRM_SimpleSignColors::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        BackColBox->SetGDIColor(HelpBackColor);
        SignColBox->SetGDIColor(0);
        CBTrans->setChecked(true);
    });
}

// ---- raster pattern ----

TQFRM_SimpleRaster::TQFRM_SimpleRaster(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), TheSignBox(Named<TSignBox>(this, "TheSignBox")) {
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetShowNames(true);
    // the picker lays its grid out in the height it is given
    TheSignBox->setMinimumHeight(120);
    TheSignBox->SetSgnStyle(TSignStyle::sbsBitMap);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(TheSignBox);
    FitHeight(this);
    // The picked position goes straight into main sign 1, without the work arrays and the
    // repacking of TQFRM_MergedSign; the other main signs and the intensities are not touched.
    // Setup and a missing object are ruled out before the guarded call.
    connect(TheSignBox, &TSignBox::SgnChange, this, [this] {
        if (FInSetup || !MergedSign()) return;
        GuardedCall([this] {
            MergedSign()->MainSign(1)->SetIndex(quint16(TheSignBox->SgnIndex()));
            PropertyChange(201);
        });
    });
}

TQClass_MergedSign* TQFRM_SimpleRaster::MergedSign() const {
    return dynamic_cast<TQClass_MergedSign*>(FPropQuarvo);
}

void TQFRM_SimpleRaster::SetupEdits() {
    if (const TQClass_MergedSign* sign = MergedSign())
        InSetup(FInSetup, [&] { TheSignBox->SetSgnIndex(sign->MainSign(1)->Index()); });
}

// ---- fill and outline ----

TQFRM_SymbolSignOutLine::TQFRM_SymbolSignOutLine(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner),
      SubFrameSign(CreateSubFrame(TQFRM_SimpleRaster::Class(), this, QStringLiteral("SubFrameSign"), 0, 5)),
      SubFrameColors(CreateSubFrame(TQFRM_SimpleSignColors::Class(), this, QStringLiteral("SubFrameColors"), 0,
                                    SubFrameSign->BottomEnd())),
      Bevel(Named<TQuarvoBevel>(this, "Bevel")), LBOutline(Named<TQuarvoLabel>(this, "LBOutline")),
      SubFrameLine(nullptr) {
    // The colour subpage was created at the bottom end of the pattern subpage, so SubFrameSign has
    // to be declared before SubFrameColors in the class.
    LBOutline->setText(GetText(3103) + QLatin1Char(':'));
    Bevel->setFrameShape(QFrame::HLine);
    Bevel->setFixedHeight(2);
    // top to bottom at the left edge: 5 pixels, the pattern, its colours, the bevel, the label 9 pixels below the
    // bevel's top, the outline
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 5, 0, 0);
    column->setSpacing(0);
    column->addWidget(SubFrameSign);
    column->addWidget(SubFrameColors);
    column->addWidget(Bevel);
    // The bevel is 2 pixels high, so 7 pixels of spacing put the label 9 below its top.
    column->addSpacing(9 - Bevel->height());
    auto* label = new QHBoxLayout;
    label->setContentsMargins(6, 0, 0, 0);
    label->addWidget(LBOutline);
    column->addLayout(label);
    // The outline page is looked up by name and may not be registered. SubFrameLine then stays
    // null and the page shows fill and colours alone, which is why later uses test the pointer.
    if (const TQ3PropertyFrameClass line = FindPropertyFrameClass(QStringLiteral("TQFRM_BasicLineHorz"))) {
        SubFrameLine = CreateSubFrame(line, this, QStringLiteral("SubFrameLine"), 0, 0);
        column->addWidget(SubFrameLine);
    }
    column->addStretch(1);
    // Runs after the subpages exist, because findChildren searches the whole tree and has to reach
    // their spin edits as well.
    for (auto* spin : findChildren<TQuarvoSpinEdit*>()) KeepSpinHeight(spin);
    FitHeight(this);
}

TQClass_SignOutLine* TQFRM_SymbolSignOutLine::SignOutLine() const {
    return dynamic_cast<TQClass_SignOutLine*>(FPropQuarvo);
}

// Hands fill, colours and outline of the pair to the subpages. When the object is of another type
// or has no sign, the subpages receive null, which clears their link to an earlier object;
// otherwise their edits would still change that one. SetupEdits relies on this having run first.
void TQFRM_SymbolSignOutLine::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_SignOutLine* pair = SignOutLine();
    TQClass_GraphicSign* sign = pair ? pair->Sign() : nullptr;
    SubFrameSign->SetPropertyClassObject(sign ? sign->SignDefs() : nullptr, AParentFrameHandler);
    SubFrameColors->SetPropertyClassObject(sign ? sign->Colors() : nullptr, AParentFrameHandler);
    if (SubFrameLine)
        SubFrameLine->SetPropertyClassObject(pair ? pair->OutLine() : nullptr, AParentFrameHandler);
}

// No setup guard is taken here, since each subpage handles its own while it fills its controls.
void TQFRM_SymbolSignOutLine::SetupEdits() {
    SubFrameSign->SetupEdits();
    SubFrameColors->SetupEdits();
    if (SubFrameLine) SubFrameLine->SetupEdits();
}

// Registers the four page classes of this unit. The combined page creates its pattern and colour
// subpages through Class() and does not need them registered.
void RegisterSignColorPages() {
    for (TQ3PropertyFrameClass page : {TQFRM_SignColors::Class(), TQFRM_SimpleSignColors::Class(),
                                       TQFRM_SimpleRaster::Class(), TQFRM_SymbolSignOutLine::Class()})
        RegisterPropertyFrameClass(page);
}

} // namespace quarvo
