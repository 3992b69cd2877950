// What the measurement configuration frames share: borderless panels named as the frames' designs name them, and
// the two switches of the configuration they follow.
#pragma once

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace quarvo {

// A borderless panel of that name; with a layout without margins that its children fill from top to bottom.
inline TQuarvoPanel* NamedPanel(QWidget* AParent, const char* AName, bool AWithLayout = false) {
    auto* Panel = new TQuarvoPanel(AParent);
    Panel->setObjectName(QLatin1String(AName));
    Panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    if (AWithLayout) {
        auto* Layout = new QVBoxLayout(Panel);
        Layout->setContentsMargins(0, 0, 0, 0);
    }
    return Panel;
}

// A control of that class and name.
template <class W> W* NamedWidget(QWidget* AParent, const char* AName) {
    auto* Widget = new W(AParent);
    Widget->setObjectName(QLatin1String(AName));
    return Widget;
}

// Typed letters are shown in upper case at once (the cursor stays where it was); a text set by code stays as set.
inline void ShowTypedInUpperCase(QLineEdit* AEdit) {
    QObject::connect(AEdit, &QLineEdit::textEdited, AEdit, [AEdit](const QString& AText) {
        const QString Upper = AText.toUpper();
        if (Upper == AText) return;
        const int Cursor = AEdit->cursorPosition();
        AEdit->setText(Upper);
        AEdit->setCursorPosition(Cursor);
    });
}

// The font of the control red where a compared object differs; its own colours again where not.
inline void MarkCompareDifference(QWidget* AControl, bool ADiffers) {
    // a palette without set roles inherits the parent's again
    QPalette P;
    if (ADiffers) {
        P = AControl->palette();
        P.setColor(QPalette::WindowText, Qt::red);
    }
    AControl->setPalette(P);
}

// The layout of a frame that shows a list below an import and an export button: the buttons (texts 6510 and 6446,
// enabled with SystemObjectsMayChange, see below) side by side in the top panel, the list filling the bottom
// panel, which takes the rest of the frame.
void LayOutImportExportList(QWidget* AFrame, TQuarvoPanel* ATop, QPushButton* AImport, QPushButton* AExport,
                            TQuarvoPanel* ABottom, QWidget* AList);

// An event filter that runs the action on F2 (renaming in a list) and consumes the key; the action's errors are
// reported like those of any handler.
class TF2KeyAction : public QObject {
public:
    TF2KeyAction(QObject* AParent, std::function<void()> AOnF2) : QObject(AParent), FOnF2(std::move(AOnF2)) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_F2) {
            GuardedCall([&] { FOnF2(); });
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FOnF2;
};

// The configuration allows changing system objects (SysObjChange); false without a configuration.
inline bool SystemObjectsMayChange() {
    return QuarvoConfig && QuarvoConfig->GetConfigSystem()->SystemEdit;
}

// The special function VozivOzeviror: laboratory status and laboratory properties of measurement parameters.
inline bool LaboratorySwitchOn() {
    return QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions()->VozivOzeviror;
}

inline void LayOutImportExportList(QWidget* AFrame, TQuarvoPanel* ATop, QPushButton* AImport, QPushButton* AExport,
                                   TQuarvoPanel* ABottom, QWidget* AList) {
    AImport->setText(GetText(6510));
    AExport->setText(GetText(6446));
    const bool SystemEdit = SystemObjectsMayChange();
    AImport->setEnabled(SystemEdit);
    AExport->setEnabled(SystemEdit);
    auto* TopLayout = new QHBoxLayout(ATop);
    TopLayout->addWidget(AImport);
    TopLayout->addWidget(AExport);
    TopLayout->addStretch(1);
    ABottom->layout()->addWidget(AList);
    auto* Layout = new QVBoxLayout(AFrame);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(ATop);
    Layout->addWidget(ABottom, 1);
}

} // namespace quarvo
