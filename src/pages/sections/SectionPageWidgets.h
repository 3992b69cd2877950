// What the cross-section, site-plan, text, palette, picture-effect and scale pages share: named controls and
// captions, and line or font sub-frames made by their registered class name.
#pragma once

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLatin1String>
#include <QString>
#include <QWidget>

#include <functional>

namespace quarvo::sectionpages {

// A new control of the parent, found by its name.
template <class W> W* Named(QWidget* AParent, const char* AName) {
    auto* widget = new W(AParent);
    widget->setObjectName(QLatin1String(AName));
    return widget;
}

inline TQuarvoLabel* Label(QWidget* AParent, const char* AName, const QString& AText) {
    auto* label = Named<TQuarvoLabel>(AParent, AName);
    label->SetCaption(AText);
    return label;
}

inline TQuarvoCheckBox* Check(QWidget* AParent, const char* AName, quint16 AText) {
    auto* box = Named<TQuarvoCheckBox>(AParent, AName);
    box->setText(GetText(AText));
    return box;
}

inline TQuarvoRadioButton* Radio(QWidget* AParent, const char* AName, const QString& AText) {
    auto* button = Named<TQuarvoRadioButton>(AParent, AName);
    button->setText(AText);
    return button;
}

inline TQuarvoSpinEdit* Spin(QWidget* AParent, const char* AName, int ADecimals, double AMin, double AMax,
                             double AIncrement) {
    TQuarvoSpinEdit* spin = SectionPageSpin(AParent, ADecimals, AMin, AMax, AIncrement);
    spin->setObjectName(QLatin1String(AName));
    return spin;
}

// A line or font sub-frame of the registered class, named, added to the layout after ASpacing pixels; none while
// the class is not registered.
inline TQ3PropertyFrame* AddSubFrame(QWidget* AOwner, QBoxLayout* ALayout, const char* AClass, const char* AName,
                                     int ASpacing) {
    const TQ3PropertyFrameClass cls = FindPropertyFrameClass(QLatin1String(AClass));
    if (!cls) return nullptr;
    TQ3PropertyFrame* frame = CreateSubFrame(cls, AOwner, QLatin1String(AName), 0, 0);
    ALayout->addSpacing(ASpacing);
    ALayout->addWidget(frame);
    return frame;
}

inline void BindSubFrame(TQ3PropertyFrame* AFrame, TQ_Quarvo* AObject, TObject* AHandler) {
    if (AFrame) AFrame->SetPropertyClassObject(AObject, AHandler);
}

inline void SetupSubFrame(TQ3PropertyFrame* AFrame) {
    if (AFrame && AFrame->GetPropertyClassObject()) AFrame->SetupEdits();
}

// Connects a check box: unless setting up or without object, AStore runs with the new state, then ACode is posted
// (none for 0).
template <class T>
void OnCheck(TQ3PropertyFrame* APage, const bool& AInSetup, QCheckBox* ABox, std::function<T*()> AObject,
             std::function<void(T&, bool)> AStore, quint16 ACode) {
    QObject::connect(ABox, &QCheckBox::toggled, APage, [APage, &AInSetup, AObject, AStore, ACode](bool AOn) {
        T* object = AInSetup ? nullptr : AObject();
        if (!object) return;
        GuardedCall([&] {
            AStore(*object, AOn);
            if (ACode) APage->PropertyChange(ACode);
        });
    });
}

} // namespace quarvo::sectionpages
