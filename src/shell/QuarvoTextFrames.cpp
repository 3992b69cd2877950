// The text frames of QuarvoTextFrames.h.
#include "shell/QuarvoTextFrames.h"

#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_LocalizeString)
QUARVO_FRAME_CLASS_IMPL(TQFRM_StringResourceEntry)

namespace {

TQuarvoPanel* MakeFramePanel(QWidget* AFrame, int AWidth, int AHeight) {
    AFrame->resize(AWidth, AHeight);
    auto* panel = new TQuarvoPanel(AFrame);
    panel->setObjectName(QStringLiteral("FramePanel"));
    panel->setGeometry(0, 0, AWidth, AHeight);
    panel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    return panel;
}

} // namespace

// ---- one text in one language

TQFRM_LocalizeString::TQFRM_LocalizeString(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this, 400, 60)), LBLegend(new TQuarvoLabel(FramePanel)),
      tbx_LocalizeString(new TQuarvoEdit(FramePanel)) {
    LBLegend->setObjectName(QStringLiteral("LBLegend"));
    LBLegend->move(8, 8);
    tbx_LocalizeString->setObjectName(QStringLiteral("tbx_LocalizeString"));
    tbx_LocalizeString->setGeometry(8, 26, 384, 21);
    connect(tbx_LocalizeString, &QLineEdit::textChanged, this,
            [this] { GuardedCall([this] { tbx_LocalizeStringChange(); }); });
}

void TQFRM_LocalizeString::SetupEdits() {
    FInSetup = true;
    TQ_Quarvo* object = GetPropertyClassObject();
    LBLegend->SetCaption(object ? object->GetUserClassName() : QString());
    tbx_LocalizeString->setText(object ? object->GetPVString(2) : QString());
    FInSetup = false;
}

void TQFRM_LocalizeString::tbx_LocalizeStringChange() {
    if (FInSetup || !GetPropertyClassObject()) return;
    GetPropertyClassObject()->SetPVString(2, tbx_LocalizeString->text().trimmed());
}

// ---- a numbered text with its translations

TQFRM_StringResourceEntry::TQFRM_StringResourceEntry(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this, 400, 150)) {
    struct TFieldEntry {
        const char* Name;
        quint16 Caption;
        int PropertyIdent;
        TQuarvoEdit** Edit;
    };
    const TFieldEntry entries[] = {{"EDDEU", 4315, 2, &EDDEU},
                          {"EDENG", 4316, 3, &EDENG},
                          {"EDFRA", 4317, 5, &EDFRA},
                          {"EDRUS", 4318, 6, &EDRUS},
                          {"EDITA", 4575, 7, &EDITA}};
    int top = 8;
    for (const TFieldEntry& entry : entries) {
        auto* label = new TQuarvoLabel(FramePanel);
        label->setObjectName(QStringLiteral("LB") + QLatin1String(entry.Name + 2));
        label->SetCaption(GetText(entry.Caption) + QLatin1Char(':'));
        label->move(8, top + 3);
        auto* edit = new TQuarvoEdit(FramePanel);
        edit->setObjectName(QLatin1String(entry.Name));
        edit->setGeometry(90, top, 302, 21);
        *entry.Edit = edit;
        FFields.push_back({edit, entry.PropertyIdent});
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit, ident = entry.PropertyIdent] { GuardedCall([&] { EditChange(edit, ident); }); });
        top += 27;
    }
}

void TQFRM_StringResourceEntry::SetupEdits() {
    FInSetup = true;
    TQ_Quarvo* object = GetPropertyClassObject();
    for (const Field& field : FFields) field.Edit->setText(object ? object->GetPVString(field.PropertyIdent) : QString());
    FInSetup = false;
}

void TQFRM_StringResourceEntry::EditChange(TQuarvoEdit* AEdit, int APropertyIdent) {
    if (FInSetup || !GetPropertyClassObject()) return;
    GetPropertyClassObject()->SetPVString(APropertyIdent, TrimRight(AEdit->text()));
}

} // namespace quarvo
