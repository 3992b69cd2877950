// The picture-effect pages of TQFRM_PictureEffectPages.h.
#include "pages/effects/TQFRM_PictureEffectPages.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Picture.h"
#include "pages/sections/SectionPageWidgets.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

using namespace sectionpages;

template <class T> T* Edited(const TQ3PropertyFrame* APage) {
    return dynamic_cast<T*>(APage->GetPropertyClassObject());
}

template <class T> std::function<T*()> EditedOf(const TQ3PropertyFrame* APage) {
    return [APage] { return Edited<T>(APage); };
}

// A track bar with tick marks every 32.
QSlider* Track(QWidget* AParent, const char* AName, int AMin, int AMax) {
    auto* track = Named<QSlider>(AParent, AName);
    track->setOrientation(Qt::Horizontal);
    track->setRange(AMin, AMax);
    track->setTickPosition(QSlider::TicksBelow);
    track->setTickInterval(32);
    track->setPageStep(32);
    return track;
}

// Unless setting up or without object, AStore runs with the track bar's position, then ACode is posted.
template <class T>
void OnTrack(TQ3PropertyFrame* APage, const bool& AInSetup, QSlider* ATrack, std::function<void(T&, int)> AStore,
             quint16 ACode) {
    QObject::connect(ATrack, &QSlider::valueChanged, APage, [APage, &AInSetup, AStore, ACode](int AValue) {
        T* object = AInSetup ? nullptr : Edited<T>(APage);
        if (!object) return;
        GuardedCall([&] {
            AStore(*object, AValue);
            APage->PropertyChange(ACode);
        });
    });
}

QVBoxLayout* PageLayout(TQ3PropertyFrame* APage, int AHeight) {
    APage->SetAlignClient(true);
    APage->resize(330, AHeight);
    return new QVBoxLayout(APage);
}

} // namespace

QString EffectValueLabel(quint16 AText, int AValue) {
    return GetText(AText) + QStringLiteral(" (") + QString::number(AValue) + QStringLiteral("):");
}

// --- all effects

QUARVO_FRAME_CLASS_IMPL(TQFRM_PictureEffects)

TQFRM_PictureEffects::TQFRM_PictureEffects(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* page = PageLayout(this, 50);
    CBUseEffects = Check(this, "CBUseEffects", 8850);
    page->addWidget(CBUseEffects);
    page->addStretch(1);
    // the four effect nodes are shown only while the effects are used
    OnCheck<TQClass_PictureEffects>(this, FInSetup, CBUseEffects, EditedOf<TQClass_PictureEffects>(this),
                                    [](TQClass_PictureEffects& E, bool AOn) {
                                        E.SetUseEffects(AOn);
                                        E.TreeViewUI_RefreshChildNodes(true);
                                    },
                                    216);
}

void TQFRM_PictureEffects::SetupEdits() {
    const auto* effects = Edited<TQClass_PictureEffects>(this);
    if (!effects) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        CBUseEffects->setChecked(effects->UseEffects());
    }
    FInSetup = false;
}

// --- the shadow

QUARVO_FRAME_CLASS_IMPL(TQFRM_PictureEffectShadow)

TQFRM_PictureEffectShadow::TQFRM_PictureEffectShadow(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* page = PageLayout(this, 230);
    CBDrawShadow = Check(this, "CBDrawShadow", 8852);
    page->addWidget(CBDrawShadow);
    LBS = Label(this, "LBS", GetTextColon(2471));
    page->addWidget(LBS);
    auto* offsets = new QGridLayout;
    EDX = Spin(this, "EDX", 1, -500, 500, 1);
    EDY = Spin(this, "EDY", 1, -500, 500, 1);
    offsets->addWidget(Label(this, "LBX", QStringLiteral("X:")), 0, 0);
    offsets->addWidget(EDX, 0, 1);
    offsets->addWidget(Label(this, "LBXmm", QStringLiteral("mm")), 0, 2);
    offsets->addWidget(Label(this, "LBY", QStringLiteral("Y:")), 1, 0);
    offsets->addWidget(EDY, 1, 1);
    offsets->addWidget(Label(this, "LBYmm", QStringLiteral("mm")), 1, 2);
    offsets->setColumnStretch(3, 1);
    page->addLayout(offsets);
    LBT = Label(this, "LBT", GetTextColon(4916));
    TBAlpha = Track(this, "TBAlpha", 0, 255);
    LBC = Label(this, "LBC", GetTextColon(1024));
    ColorBox = Named<TQuarvoGDIComboBox>(this, "ColorBox");
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    for (QWidget* w : std::initializer_list<QWidget*>{LBT, TBAlpha, LBC, ColorBox}) page->addWidget(w);
    page->addStretch(1);

    OnCheck<TQClass_PictureEffectShadow>(this, FInSetup, CBDrawShadow, EditedOf<TQClass_PictureEffectShadow>(this),
                                         [](TQClass_PictureEffectShadow& S, bool AOn) { S.SetDrawShadow(AOn); },
                                         217);
    // the offsets change the size of the drawn picture: 202, not the shadow's own code
    for (auto [edit, setter] : {std::pair{EDX, &TQClass_PictureEffectShadow::SetXOffset},
                                std::pair{EDY, &TQClass_PictureEffectShadow::SetYOffset}})
        connect(edit, &QLineEdit::textChanged, this, [this, edit = edit, setter = setter] {
            auto* shadow = FInSetup ? nullptr : Edited<TQClass_PictureEffectShadow>(this);
            if (!shadow) return;
            GuardedCall([&] {
                (shadow->*setter)(qint16(ScaledRound(std::clamp(edit->Value(), -500.0, 500.0), 10)));
                PropertyChange(202);
            });
        });
    OnTrack<TQClass_PictureEffectShadow>(this, FInSetup, TBAlpha,
                                         [this](TQClass_PictureEffectShadow& S, int AValue) {
                                             S.SetGUIAlpha(quint8(AValue));
                                             ShowValueLabel();
                                         },
                                         201);
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this, [this] {
        auto* shadow = FInSetup ? nullptr : Edited<TQClass_PictureEffectShadow>(this);
        if (!shadow) return;
        GuardedCall([&] {
            shadow->SetColor(ColorBox->GDIColor());
            PropertyChange(217);
        });
    });
}

void TQFRM_PictureEffectShadow::ShowValueLabel() {
    if (const auto* shadow = Edited<TQClass_PictureEffectShadow>(this))
        LBT->SetCaption(EffectValueLabel(4916, shadow->GUIAlpha()));
}

void TQFRM_PictureEffectShadow::SetupEdits() {
    const auto* shadow = Edited<TQClass_PictureEffectShadow>(this);
    if (!shadow) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        CBDrawShadow->setChecked(shadow->DrawShadow());
        EDX->SetValue(shadow->XOffset() / 10.0);
        EDY->SetValue(shadow->YOffset() / 10.0);
        TBAlpha->setValue(shadow->GUIAlpha());
        ShowValueLabel();
        ColorBox->SetGDIColor(shadow->Color());
    }
    FInSetup = false;
}

// --- the colouring

QUARVO_FRAME_CLASS_IMPL(TQFRM_PictureEffectColoring)

TQFRM_PictureEffectColoring::TQFRM_PictureEffectColoring(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* page = PageLayout(this, 230);
    CBColoring = Check(this, "CBColoring", 8864);
    page->addWidget(CBColoring);
    LBHue = Label(this, "LBHue", GetTextColon(8865));
    TBHue = Track(this, "TBHue", 0, 239);
    LBSat = Label(this, "LBSat", GetTextColon(8866));
    TBSat = Track(this, "TBSat", 0, 239);
    LBBri = Label(this, "LBBri", GetTextColon(8867));
    TBBri = Track(this, "TBBri", -255, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{LBHue, TBHue, LBSat, TBSat, LBBri, TBBri}) page->addWidget(w);
    page->addStretch(1);

    OnCheck<TQClass_PictureEffectColoring>(this, FInSetup, CBColoring, EditedOf<TQClass_PictureEffectColoring>(this),
                                           [](TQClass_PictureEffectColoring& C, bool AOn) { C.SetColoring(AOn); },
                                           218);
    const auto store = [this](std::function<void(TQClass_PictureEffectColoring&, int)> ASetter) {
        return [this, ASetter](TQClass_PictureEffectColoring& C, int AValue) {
            ASetter(C, AValue);
            ShowValueLabels();
        };
    };
    OnTrack<TQClass_PictureEffectColoring>(
        this, FInSetup, TBHue, store([](TQClass_PictureEffectColoring& C, int V) { C.SetHue(quint8(V)); }), 218);
    OnTrack<TQClass_PictureEffectColoring>(
        this, FInSetup, TBSat, store([](TQClass_PictureEffectColoring& C, int V) { C.SetSaturation(quint8(V)); }),
        218);
    OnTrack<TQClass_PictureEffectColoring>(
        this, FInSetup, TBBri, store([](TQClass_PictureEffectColoring& C, int V) { C.SetBrightness(qint16(V)); }),
        218);
}

void TQFRM_PictureEffectColoring::ShowValueLabels() {
    const auto* coloring = Edited<TQClass_PictureEffectColoring>(this);
    if (!coloring) return;
    LBHue->SetCaption(EffectValueLabel(8865, coloring->Hue()));
    LBSat->SetCaption(EffectValueLabel(8866, coloring->Saturation()));
    LBBri->SetCaption(EffectValueLabel(8867, coloring->Brightness()));
}

void TQFRM_PictureEffectColoring::SetupEdits() {
    const auto* coloring = Edited<TQClass_PictureEffectColoring>(this);
    if (!coloring) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        CBColoring->setChecked(coloring->Coloring());
        TBHue->setValue(coloring->Hue());
        TBSat->setValue(coloring->Saturation());
        TBBri->setValue(coloring->Brightness());
        ShowValueLabels();
    }
    FInSetup = false;
}

// --- the vignette

QUARVO_FRAME_CLASS_IMPL(TQFRM_PictureEffectVignette)

TQFRM_PictureEffectVignette::TQFRM_PictureEffectVignette(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* page = PageLayout(this, 90);
    CBDrawVignette = Check(this, "CBDrawVignette", 8873);
    page->addWidget(CBDrawVignette);
    auto* row = new QHBoxLayout;
    LBD = Label(this, "LBD", GetTextColon(1050));
    EDD = Spin(this, "EDD", 0, 1, 500, 1);
    LBP = Label(this, "LBP", GetText(2639));
    row->addWidget(LBD);
    row->addWidget(EDD);
    row->addWidget(LBP);
    row->addStretch(1);
    page->addLayout(row);
    page->addStretch(1);
    OnCheck<TQClass_PictureEffectVignette>(this, FInSetup, CBDrawVignette,
                                           EditedOf<TQClass_PictureEffectVignette>(this),
                                           [](TQClass_PictureEffectVignette& V, bool AOn) { V.SetDrawVignette(AOn); },
                                           219);
    connect(EDD, &QLineEdit::textChanged, this, [this] {
        auto* vignette = FInSetup ? nullptr : Edited<TQClass_PictureEffectVignette>(this);
        if (!vignette) return;
        GuardedCall([&] {
            vignette->SetDimension(qint16(ScaledRound(std::clamp(EDD->Value(), 1.0, 500.0), 1)));
            PropertyChange(219);
        });
    });
}

void TQFRM_PictureEffectVignette::SetupEdits() {
    const auto* vignette = Edited<TQClass_PictureEffectVignette>(this);
    if (!vignette) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        CBDrawVignette->setChecked(vignette->DrawVignette());
        EDD->SetIntValue(vignette->Dimension());
    }
    FInSetup = false;
}

// --- the transparency

QUARVO_FRAME_CLASS_IMPL(TQFRM_PictureEffectTransparency)

TQFRM_PictureEffectTransparency::TQFRM_PictureEffectTransparency(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* page = PageLayout(this, 110);
    CBUseTransparency = Check(this, "CBUseTransparency", 8978);
    LBT = Label(this, "LBT", GetTextColon(4916));
    TBTransp = Track(this, "TBTransp", 0, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{CBUseTransparency, LBT, TBTransp}) page->addWidget(w);
    page->addStretch(1);
    OnCheck<TQClass_PictureEffectTransparency>(
        this, FInSetup, CBUseTransparency, EditedOf<TQClass_PictureEffectTransparency>(this),
        [](TQClass_PictureEffectTransparency& T, bool AOn) { T.SetUseTransparency(AOn); }, 220);
    OnTrack<TQClass_PictureEffectTransparency>(this, FInSetup, TBTransp,
                                               [this](TQClass_PictureEffectTransparency& T, int AValue) {
                                                   T.SetGUITransparency(quint8(AValue));
                                                   ShowValueLabel();
                                               },
                                               220);
}

void TQFRM_PictureEffectTransparency::ShowValueLabel() {
    if (const auto* transparency = Edited<TQClass_PictureEffectTransparency>(this))
        LBT->SetCaption(EffectValueLabel(4916, transparency->GUITransparency()));
}

void TQFRM_PictureEffectTransparency::SetupEdits() {
    const auto* transparency = Edited<TQClass_PictureEffectTransparency>(this);
    if (!transparency) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        CBUseTransparency->setChecked(transparency->UseTransparency());
        TBTransp->setValue(transparency->GUITransparency());
        ShowValueLabel();
    }
    FInSetup = false;
}

// --- the URL option

QUARVO_FRAME_CLASS_IMPL(TQFRM_PictureCreateFromURL)

TQFRM_PictureCreateFromURL::TQFRM_PictureCreateFromURL(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* page = PageLayout(this, 50);
    CBCreate = Named<TQuarvoCheckBox>(this, "CBCreate");
    // the caption is fixed, not a text of the tables
    CBCreate->setText(QStringLiteral("TODO"));
    page->addWidget(CBCreate);
    page->addStretch(1);
    OnCheck<TQClass_PictureCreateFromURL>(this, FInSetup, CBCreate, EditedOf<TQClass_PictureCreateFromURL>(this),
                                          [](TQClass_PictureCreateFromURL& U, bool AOn) { U.SetCreateFromURL(AOn); },
                                          203);
}

void TQFRM_PictureCreateFromURL::SetupEdits() {
    const auto* url = Edited<TQClass_PictureCreateFromURL>(this);
    if (!url) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        CBCreate->setChecked(url->CreateFromURL());
    }
    FInSetup = false;
}

void RegisterPictureEffectPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_PictureEffects::Class(), TQFRM_PictureEffectShadow::Class(), TQFRM_PictureEffectColoring::Class(),
          TQFRM_PictureEffectVignette::Class(), TQFRM_PictureEffectTransparency::Class(),
          TQFRM_PictureCreateFromURL::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
