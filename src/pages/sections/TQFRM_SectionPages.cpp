// The cross-section pages of TQFRM_SectionPages.h.
#include "pages/sections/TQFRM_SectionPages.h"

#include "base/QuarvoTexts.h"
#include "document/TQ_LegendItems.h"
#include "pages/sections/SectionPageWidgets.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace quarvo {

namespace {

using sectionpages::Label;
using sectionpages::Named;

// Turns edits of a cross-section's name, position and lengths into setter calls on the bound
// scene, followed by a numbered change message. The base constructor builds the shared controls,
// and the constructors of the scene pages then add their own rows to GBWide. Filling runs the
// other way: SetPropertyClassObject looks up the settings object, and SetupEdits copies the stored
// values into the controls while FInSetup is true, so that the handlers stay quiet. Binding must
// come before SetupEdits, because SetupOwnEdits reads the pointers that binding left. Lengths pass
// through ShowTenths on the way to the screen and through StoredTenths on the way back.
TQuarvoLabel* Unit(QWidget* AParent, const QString& AText) {
    auto* label = new TQuarvoLabel(AParent);
    label->SetCaption(AText);
    return label;
}

// Raises the first letter and leaves the rest as it is: "left" becomes "Left", and an empty text
// stays empty. The captions at both ends of the horizontal scale's slider come through here.
QString FirstUpper(const QString& AText) {
    return AText.isEmpty() ? AText : AText.left(1).toUpper() + AText.mid(1);
}

// AMin and AMax are in millimetres, the unit shown, not in the stored tenths. One decimal is
// exactly what a tenth needs, so a stored value can be shown without loss. The limits do not bound
// what is stored; StoredTenths does that.
TQuarvoSpinEdit* LengthSpin(QWidget* AParent, const char* AName, double AMin, double AMax) {
    TQuarvoSpinEdit* spin = SectionPageSpin(AParent, 1, AMin, AMax, 1);
    spin->setObjectName(QLatin1String(AName));
    return spin;
}

// Shows tenths in millimetres without running the edit's handler as a change (the caller holds the set-up flag).
void ShowTenths(TQuarvoSpinEdit* AEdit, int ATenths) {
    // The divisor must be a floating-point number: 125 tenths show as 12.5, while an integer
    // division would show 12 and lose the half millimetre.
    AEdit->SetValue(ATenths / 10.0);
}

// The settings edits of a scene of another kind (the caller holds the set-up flag).
void ClearEdits(std::initializer_list<TQuarvoSpinEdit*> AEdits) {
    // Clearing a filled edit emits textChanged like typing does. Without the set-up flag the
    // length handler would run on the empty text, which reads as the edit's minimum and not as "no
    // value".
    for (TQuarvoSpinEdit* edit : AEdits) edit->clear();
}

} // namespace

// --- the objects and points pages

TQFRM_SectionToolButtonPage::TQFRM_SectionToolButtonPage(QWidget* AOwner, quint16 AOwnerText, quint16 AToolText)
    : TQ3PropertyFrame(AOwner) {
    // The two pages derived from this class differ in nothing but the text numbers they pass, so
    // layout and click handling are kept here once.
    SetAlignClient(true);
    resize(330, 60);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 12, 6, 0);
    BTS = Named<TQuarvoButton>(this, "BTS");
    BTS->setText(GetTextColon(AOwnerText) + QLatin1Char(' ') + GetText(AToolText));
    page->addWidget(BTS);
    page->addStretch(1);
    connect(BTS, &QPushButton::clicked, this, [this] {
        // a click is always the user's: the page has no filling of its own
        if (GetPropertyClassObject()) PostTVChangeMsg();
    });
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionObjects)

TQFRM_SectionObjects::TQFRM_SectionObjects(QWidget* AOwner) : TQFRM_SectionToolButtonPage(AOwner, 2382, 1408) {}

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionPoints)

TQFRM_SectionPoints::TQFRM_SectionPoints(QWidget* AOwner) : TQFRM_SectionToolButtonPage(AOwner, 2382, 2776) {}

// --- the shared scene controls

TQFRM_SectionSceneBasic::TQFRM_SectionSceneBasic(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    // Builds the name and position groups completely but leaves GBWide with an empty grid. The
    // derived constructors run after this one and append their rows there, so the grid must exist
    // by the time this constructor ends.
    SetAlignClient(true);
    resize(330, 360);
    auto* page = new QVBoxLayout(this);
    GBName = Named<QGroupBox>(this, "GBName");
    GBName->setTitle(GetText(2051));
    auto* name = new QVBoxLayout(GBName);
    EDName = Named<TQuarvoEdit>(GBName, "EDName");
    CBVisible = Named<TQuarvoCheckBox>(GBName, "CBVisible");
    CBVisible->setText(GetText(5938));
    name->addWidget(EDName);
    name->addWidget(CBVisible);
    page->addWidget(GBName);

    GBPos = Named<QGroupBox>(this, "GBPos");
    GBPos->setTitle(GetText(1256));
    auto* pos = new QGridLayout(GBPos);
    RBTop = Named<TQuarvoRadioButton>(GBPos, "RBTop");
    RBTop->setText(GetText(1020));
    RBBottom = Named<TQuarvoRadioButton>(GBPos, "RBBottom");
    RBBottom->setText(GetText(1021));
    LBOffset = Label(GBPos, "LBOffset", GetTextColon(1358));
    EdOY = LengthSpin(GBPos, "EdOY", -10000, 10000);
    pos->addWidget(RBTop, 0, 0, 1, 3);
    pos->addWidget(RBBottom, 1, 0, 1, 3);
    pos->addWidget(LBOffset, 2, 0, 1, 3);
    pos->addWidget(Unit(GBPos, QStringLiteral("Y:")), 3, 0);
    pos->addWidget(EdOY, 3, 1);
    pos->addWidget(Unit(GBPos, QStringLiteral("mm")), 3, 2);
    pos->setColumnStretch(3, 1);
    page->addWidget(GBPos);

    GBWide = Named<QGroupBox>(this, "GBWide");
    // AddLength and AddCaption cast GBWide's layout to QGridLayout without a check, so it has to
    // stay a grid. Columns 0 to 2 take caption, edit and unit; the stretch on column 3 keeps them
    // together at the left.
    auto* wide = new QGridLayout(GBWide);
    wide->setColumnStretch(3, 1);
    page->addWidget(GBWide);
    page->addStretch(1);

    // Wraps a handler so that it runs only for a user's change on a bound scene. Scene() is asked
    // at the time of the signal, not when connecting, so the connections made here stay right when
    // the page is bound to another scene.
    const auto guarded = [this](auto AHandler) {
        return [this, AHandler] {
            if (FInSetup || !Scene()) return;
            GuardedCall([&] { AHandler(*Scene()); });
        };
    };
    connect(EDName, &QLineEdit::textChanged, this, guarded([this](TQClass_SectionScene& s) {
                // Trailing blanks are cut from the stored name but not from the edit. Someone
                // typing two words can thus pause after the blank: the edit still shows it while
                // the scene holds the first word alone.
                s.SetSceneName(TrimRight(EDName->text()));
                RefreshClassName();
                PropertyChange(293);
            }));
    connect(CBVisible, &QCheckBox::toggled, this, guarded([this](TQClass_SectionScene& s) {
                s.SetSceneVisible(CBVisible->isChecked());
                PropertyChange(227);
            }));
    // Switching from one radio button to the other emits toggled twice, once for the button going
    // off and once for the one going on. The handler leaves on the first kind, so one choice gives
    // one store and one message.
    for (TQuarvoRadioButton* button : {RBTop, RBBottom})
        connect(button, &QRadioButton::toggled, this, guarded([this, button](TQClass_SectionScene& s) {
                    if (!button->isChecked()) return;
                    s.SetSectionSceneYPosition(RBTop->isChecked() ? TSectionSceneYPosition::ssyp_top
                                                                  : TSectionSceneYPosition::ssyp_bottom);
                    PropertyChange(228);
                }));
    OnLength(
        EdOY,
        [this](qint16 AValue) {
            // Scene() needs no test here, because OnLength has already left when there is no
            // scene.
            Scene()->SetOffsetY(AValue);
            return true;
        },
        228);
}

// Gives null both when nothing is bound and when the bound object is of another class, so one test
// in the callers covers both cases.
TQClass_SectionScene* TQFRM_SectionSceneBasic::Scene() const {
    return dynamic_cast<TQClass_SectionScene*>(GetPropertyClassObject());
}

qint16 TQFRM_SectionSceneBasic::StoredTenths(const TQuarvoSpinEdit* AEdit) {
    // The limit is applied while the value is still 32 bits wide, since narrowing first would wrap
    // it. 12.3 mm becomes 123; 4000 mm would be 40000 and is held at 32767, which shows as 3276.7
    // when the page is filled again.
    return qint16(std::clamp<qint32>(ScaledRound(AEdit->Value(), 10), std::numeric_limits<qint16>::min(),
                                     std::numeric_limits<qint16>::max()));
}

TQuarvoSpinEdit* TQFRM_SectionSceneBasic::AddLength(const char* AName, const char* ALabelName, quint16 AText,
                                                    double AMin, double AMax, TQuarvoLabel** ALabel) {
    // FRow is the next free row, shared with AddCaption and with the slider row of the horizontal
    // scale. The order of the calls is therefore the order on the page: the object-information
    // page gets its height in row 0, a caption in row 1 and its two offsets in rows 2 and 3.
    auto* grid = static_cast<QGridLayout*>(GBWide->layout());
    TQuarvoLabel* label = Label(GBWide, ALabelName, GetTextColon(AText));
    TQuarvoSpinEdit* edit = LengthSpin(GBWide, AName, AMin, AMax);
    grid->addWidget(label, FRow, 0);
    grid->addWidget(edit, FRow, 1);
    grid->addWidget(Unit(GBWide, QStringLiteral("mm")), FRow, 2);
    ++FRow;
    if (ALabel) *ALabel = label;
    return edit;
}

TQuarvoLabel* TQFRM_SectionSceneBasic::AddCaption(const char* AName, quint16 AText) {
    auto* grid = static_cast<QGridLayout*>(GBWide->layout());
    TQuarvoLabel* label = Label(GBWide, AName, GetTextColon(AText));
    // The caption spans the three columns that AddLength fills, so a long text does not widen the
    // column of the edits' labels.
    grid->addWidget(label, FRow++, 0, 1, 3);
    return label;
}

void TQFRM_SectionSceneBasic::OnLength(TQuarvoSpinEdit* AEdit, std::function<bool(qint16)> AStore, quint16 ACode) {
    // AStore decides whether anything changed: when it returns false, because the settings object
    // is missing, no message goes out. It is moved into the connection and lives as long as that,
    // so it must not refer to locals of the constructor that passed it.
    connect(AEdit, &QLineEdit::textChanged, this, [this, AEdit, AStore = std::move(AStore), ACode] {
        if (FInSetup || !Scene()) return;
        GuardedCall([&] {
            if (AStore(StoredTenths(AEdit))) PropertyChange(ACode);
        });
    });
}

void TQFRM_SectionSceneBasic::SetupEdits() {
    const TQClass_SectionScene* scene = Scene();
    if (!scene) return;
    {
        // The setters below emit the same signals as a user's change. Without the flag, filling
        // the page would write the values back into the scene and post messages for them.
        const ScopedValue<bool> setup(FInSetup, true);
        EDName->setText(scene->SceneName());
        CBVisible->setChecked(scene->SceneVisible());
        // Descendants may use Scene() without a test in SetupOwnEdits, because it is called from
        // here, after the null test and under the flag.
        SetupOwnEdits();
        (scene->SectionSceneYPosition() == TSectionSceneYPosition::ssyp_bottom ? RBBottom : RBTop)->setChecked(true);
        ShowTenths(EdOY, scene->OffsetY());
    }
    // The scope above puts back whatever value the flag had before. Setting it to false makes sure
    // that the handlers answer the user from here on, even if it was true on entry.
    FInSetup = false;
}

void TQFRM_SectionSceneBasic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample values are for display; the flag keeps them from being stored in a scene that
    // happens to be bound.
    const ScopedValue<bool> setup(FInSetup, true);
    EDName->setText(GetText(8837));
    CBVisible->setChecked(true);
}

// --- the object-information ruler

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionSceneObjectInfo)

TQFRM_SectionSceneObjectInfo::TQFRM_SectionSceneObjectInfo(QWidget* AOwner) : TQFRM_SectionSceneBasic(AOwner) {
    GBWide->setTitle(GetText(4627));
    EDHeightUser = AddLength("EDHeightUser", "LBHeight", 1243, 1, 10000, &LBHeight);
    LBAlign = AddCaption("LBAlign", 1168);
    EDStartX = AddLength("EDStartX", "LBStartX", 8839, -10000, 10000);
    EDEndX = AddLength("EDEndX", "LBEndX", 8842, -10000, 10000);
    OnLength(
        EDHeightUser,
        [this](qint16 AValue) {
            // The height belongs to the scene itself, so it is stored even when the ruler options
            // are missing. The two offsets below need the options and report false without them.
            Scene()->SetUserHeight(AValue);
            return true;
        },
        228);
    OnLength(
        EDStartX,
        [this](qint16 AValue) {
            if (!FSectionObjectInfoOptions) return false;
            FSectionObjectInfoOptions->SetTextLineStartOffsetX(AValue);
            return true;
        },
        233);
    OnLength(
        EDEndX,
        [this](qint16 AValue) {
            if (!FSectionObjectInfoOptions) return false;
            FSectionObjectInfoOptions->SetTextLineEndOffsetX(AValue);
            return true;
        },
        233);
}

void TQFRM_SectionSceneObjectInfo::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base call comes first because Scene() reads the bound object. The pointer is then set in
    // every case, to null for another kind, so that nothing is written to the options of the scene
    // bound before.
    TQFRM_SectionSceneBasic::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_SectionScene* scene = Scene();
    auto* info = scene ? dynamic_cast<TQClass_SectionObjectInfo*>(scene->SceneObject()) : nullptr;
    FSectionObjectInfoOptions = info ? info->SectionObjectInfoOptions() : nullptr;
}

void TQFRM_SectionSceneObjectInfo::SetupOwnEdits() {
    ShowTenths(EDHeightUser, Scene()->UserHeight());
    if (!FSectionObjectInfoOptions) return ClearEdits({EDStartX, EDEndX});
    ShowTenths(EDStartX, FSectionObjectInfoOptions->TextLineStartOffsetX());
    ShowTenths(EDEndX, FSectionObjectInfoOptions->TextLineEndOffsetX());
}

void TQFRM_SectionSceneObjectInfo::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQFRM_SectionSceneBasic::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The base method's own scope has ended by now, so the flag has to be raised again for the
    // height.
    const ScopedValue<bool> setup(FInSetup, true);
    EDHeightUser->SetValue(5);
}

// --- the horizontal scale

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionSceneHorScale)

namespace {
// A setter of the scale position the page points to, which SetPropertyClassObject sets later. It is built outside
// the page's own lambdas: the sanitizer's type check misreads a page pointer captured by a lambda inside a lambda as
// the inner closure's own address.
std::function<bool(qint16)> PositionStore(TQClass_SectionHorScalePosition* const* ASlot,
                                          void (TQClass_SectionHorScalePosition::*ASetter)(qint16)) {
    // The slot's address is captured, not its content: at construction the slot still holds null,
    // and each later binding changes it. The slot is a member of the page that owns the
    // connection, so the address stays valid as long as the handler can run.
    return [ASlot, ASetter](qint16 AValue) {
        if (!*ASlot) return false;
        ((*ASlot)->*ASetter)(AValue);
        return true;
    };
}
} // namespace

TQFRM_SectionSceneHorScale::TQFRM_SectionSceneHorScale(QWidget* AOwner) : TQFRM_SectionSceneBasic(AOwner) {
    GBWide->setTitle(GetText(4627));
    LBVAlign = AddCaption("LBVAlign", 5377);
    EDMinWidth = AddLength("EDMinWidth", "LBMinWidth", 3246, 5, 1000);
    EDStartX = AddLength("EDStartX", "LBStartX", 3286, -10000, 10000);
    EDEndX = AddLength("EDEndX", "LBEndX", 3298, -10000, 10000);
    LBHAlign = AddCaption("LBHAlign", 5483);
    auto* grid = static_cast<QGridLayout*>(GBWide->layout());
    auto* row = new QHBoxLayout;
    LBLeft = Label(GBWide, "LBLeft", FirstUpper(GetText(1017)));
    TBRelX = Named<QSlider>(GBWide, "TBRelX");
    TBRelX->setOrientation(Qt::Horizontal);
    // The slider works in whole steps from 0 to 100 and its value is stored as it is, without the
    // factor of ten used for lengths.
    TBRelX->setRange(0, 100);
    TBRelX->setTickPosition(QSlider::TicksBelow);
    TBRelX->setTickInterval(25);
    TBRelX->setPageStep(25);
    LBRight = Label(GBWide, "LBRight", FirstUpper(GetText(1019)));
    row->addWidget(LBLeft);
    row->addWidget(TBRelX, 1);
    row->addWidget(LBRight);
    grid->addLayout(row, FRow++, 0, 1, 4);
    OnLength(EDMinWidth, PositionStore(&FSectionHorScalePosition, &TQClass_SectionHorScalePosition::SetMinWidth), 234);
    OnLength(EDStartX, PositionStore(&FSectionHorScalePosition, &TQClass_SectionHorScalePosition::SetStartOffsetX),
             234);
    OnLength(EDEndX, PositionStore(&FSectionHorScalePosition, &TQClass_SectionHorScalePosition::SetEndOffsetX), 234);
    connect(TBRelX, &QSlider::valueChanged, this, [this](int AValue) {
        if (FInSetup || !Scene() || !FSectionHorScalePosition) return;
        GuardedCall([&] {
            FSectionHorScalePosition->SetRelativeHorPosition(qint16(AValue));
            PropertyChange(234);
        });
    });
}

void TQFRM_SectionSceneHorScale::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQFRM_SectionSceneBasic::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_SectionScene* scene = Scene();
    auto* scale = scene ? dynamic_cast<TQClass_SectionHorScale*>(scene->SceneObject()) : nullptr;
    FSectionHorScalePosition = scale ? scale->SectionHorScalePosition() : nullptr;
}

void TQFRM_SectionSceneHorScale::SetupOwnEdits() {
    if (!FSectionHorScalePosition) return ClearEdits({EDMinWidth, EDStartX, EDEndX});
    ShowTenths(EDMinWidth, FSectionHorScalePosition->MinWidth());
    ShowTenths(EDStartX, FSectionHorScalePosition->StartOffsetX());
    ShowTenths(EDEndX, FSectionHorScalePosition->EndOffsetX());
    TBRelX->setValue(FSectionHorScalePosition->RelativeHorPosition());
}

// --- the legend

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionSceneLegend)

TQFRM_SectionSceneLegend::TQFRM_SectionSceneLegend(QWidget* AOwner) : TQFRM_SectionSceneBasic(AOwner) {
    GBWide->setTitle(GetText(4627));
    LBAlign = AddCaption("LBAlign", 1168);
    EDStartX = AddLength("EDStartX", "LBStartX", 2663, -10000, 10000);
    EDEndX = AddLength("EDEndX", "LBEndX", 2664, -10000, 10000);
    // the legend's offsets are properties 4 and 5; the change is posted also without a legend
    for (auto [edit, property] : {std::pair{EDStartX, 4}, std::pair{EDEndX, 5}})
        OnLength(
            edit,
            [this, property = property](qint16 AValue) {
                // The setter is skipped without a legend, yet true is returned, so unlike on the
                // other two scene pages the message does not depend on the settings object.
                if (TQClass_GraphicLegend* legend = Legend()) legend->SetPVInt16(property, AValue);
                return true;
            },
            227);
}

// Looked up anew on each call instead of being kept at binding, which is why this page needs no
// SetPropertyClassObject of its own.
TQClass_GraphicLegend* TQFRM_SectionSceneLegend::Legend() const {
    const TQClass_SectionScene* scene = Scene();
    return scene ? dynamic_cast<TQClass_GraphicLegend*>(scene->SceneObject()) : nullptr;
}

void TQFRM_SectionSceneLegend::SetupOwnEdits() {
    const TQClass_GraphicLegend* legend = Legend();
    if (!legend) return ClearEdits({EDStartX, EDEndX});
    ShowTenths(EDStartX, legend->LegendStartOffsetX());
    ShowTenths(EDEndX, legend->LegendEndOffsetX());
}

void RegisterSectionPages() {
    // Frames are found by class name through this registration. The two shared base classes are
    // left out, as they serve only to be derived from.
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_SectionObjects::Class(), TQFRM_SectionPoints::Class(), TQFRM_SectionSceneObjectInfo::Class(),
          TQFRM_SectionSceneHorScale::Class(), TQFRM_SectionSceneLegend::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
