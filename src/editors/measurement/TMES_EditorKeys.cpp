// The keys of the measurement editor (F4 the value-extension panel, F5 the preview, F8 a bar-code record, Ctrl or
// Alt with a letter the page of that shortcut), the property changes of the value-extension frame and the
// editor's answers to the shell's tree events.
#include "editors/measurement/TMES_Editor.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_Record.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QKeyEvent>

namespace quarvo {

namespace {

constexpr quint8 ObjectDataEditorSender = 41;

} // namespace

bool TMES_Editor::FormKeyDown(QKeyEvent* Event) {
    if (!HasEditor()) return TQuarvoMethodForm::FormKeyDown(Event);
    const Qt::KeyboardModifiers Shift = Event->modifiers();
    const bool Ctrl = Shift.testFlag(Qt::ControlModifier);
    const bool Alt = Shift.testFlag(Qt::AltModifier);
    const int Key = Event->key();
    if (!Ctrl && !Alt && FEditGrid) {
        TMES_EditorPage* ThePage = ActivePage();
        if (Key == Qt::Key_F4 && ThePage) {
            ThePage->ShowExtParams->toggle();
            return true;
        }
        if (Key == Qt::Key_F5 && ThePage) {
            ThePage->ShowGraphics->toggle();
            return true;
        }
        if (Key == Qt::Key_F8) {
            if (TQuarvoToolButton* Button = FToolButtons.value(190); Button && Button->isVisible() && Button->isEnabled())
                ExecuteToolButtonClick(Button);
            return true;
        }
    }
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z && (Ctrl || Alt)) {
        auto ShortCut = CreateRoot<TQClass_ShortCut>();
        ShortCut->SetCtrl(Ctrl);
        ShortCut->SetShift(Shift.testFlag(Qt::ShiftModifier));
        ShortCut->SetAlt(Alt);
        ShortCut->SetLetter(QChar(QLatin1Char(char('A' + (Key - Qt::Key_A)))));
        const int Found = FindPageIndexByShortCut(*ShortCut);
        if (Found < 0 || Found == FEditorPages->currentIndex()) return TQuarvoMethodForm::FormKeyDown(Event);
        if (!CheckAndPostEdits(true, true)) return TQuarvoMethodForm::FormKeyDown(Event);
        DeactivatePage(FEditorPages->currentIndex());
        {
            ScopedValue Guard(FInSettingsChange, true);
            FEditorPages->setCurrentIndex(Found);
        }
        // the page was released already: the change handler only activates the new one
        FLastPageIndex = -1;
        EditorPagesChange(Found);
        return true;
    }
    return TQuarvoMethodForm::FormKeyDown(Event);
}

bool TMES_Editor::event(QEvent* Event) {
    const bool Result = TQuarvoMethodForm::event(Event);
    if (Event->type() != QClassPropertyChangeMessage() || !HasEditor()) return Result;
    const auto* Message = static_cast<const QuarvoMessageEvent*>(Event);
    if (Message->WParam != 100 || (Message->LParam != 302 && Message->LParam != 303)) return Result;
    GuardedCall([&] {
        if (!FEditGrid || !FToolButtons.value(102)->isChecked()) return;
        TMES_EditorPage* ThePage = ActivePage();
        TQClass_Record* Record = ThePage && ThePage->ExtFrame ? ThePage->ExtFrame->CurrentRecord() : nullptr;
        if (!Record) return;
        Record->SetRecordState(TRecordState::trst_update);
        // a changed value character (a detection-limit sign) counts in the record's formulas and in those of its
        // detail and master records
        if (Message->LParam == 303)
            RecalcFocusedRecord(Record);
        else
            FEditGrid->State_SetEditModified();
    });
    return true;
}

void TMES_Editor::QOMEvent_PostDataEdit() {
    CheckAndPostEdits(true, true);
}

void TMES_Editor::HandleObjDataChange(quint8 SenderType) {
    if (SenderType != ObjectDataEditorSender || !HasEditor() || IsNodeChanging) return;
    if (!dynamic_cast<TQOMDB_Object*>(FCurrentKnoten) && !dynamic_cast<TQOMDB_MesPoint*>(FCurrentKnoten)) return;
    ClearMethod();
    FQuarvoObject.reset();
    BuildEditorPages();
}

} // namespace quarvo
