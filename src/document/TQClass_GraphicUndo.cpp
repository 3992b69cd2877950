// The undo history of the graphic document: each step is a snapshot of the whole document in the class stream,
// taken after an editing action and bounded by the editor options UndoStepCount and UndoStepMemory. The graphics
// window carries out undo and redo against it.
#include "document/TQClass_Graphic.h"

#include "base/QuarvoTexts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/TQAction.h"

#include <QScopeGuard>

namespace quarvo {

namespace {

// A snapshot of a larger document shows the busy window.
constexpr qint32 BusyWindowSnapshotSize = 1024000;

} // namespace

void TQClass_Graphic::InitialisizeBackSteps() {
    BackSteps = std::make_unique<TQLO_BackSteps>();
}

void TQClass_Graphic::ResetBackStream() {
    if (!BackSteps) return;
    BackSteps->TheSteps.FreeAll();
    BackSteps->ActStep = 0;
    StoreToBackStream(QString(), 0, false);
    BackSteps->ActStep = 1;
}

void TQClass_Graphic::PrepareBackFunction() {
    InitialisizeBackSteps();
    ResetBackStream();
}

void TQClass_Graphic::StoreToBackStream(const QString& ATPref, quint16 AText, bool DisableGauge) {
    SIG_Change();
    if (!BackSteps || UndoStepCount <= 1) return;
    // a document beyond the budget is not kept while no older step could give way
    if (BackSteps->Memory(true) + TheSize > UndoStepMemory && BackSteps->Count() <= 1) return;
    try {
        const bool wasLayout = (GraphicOptions() & (1u << OptionLayout)) != 0;
        const bool busyWindow = !DisableGauge && TheSize > BusyWindowSnapshotSize && QAction;
        const auto cleanUp = qScopeGuard([&] {
            GraphicStates.Exclude(TGraphicState::gsta_InBackStepStore);
            if (busyWindow) QAction->Stop();
            SetGraphicOption(OptionLayout, wasLayout);
        });
        SetGraphicOption(OptionLayout, false);
        if (busyWindow) {
            QAction->Start(quint16(1547), 2);
            QAction->SetActionRes(3252);
        }
        GraphicStates.Include(TGraphicState::gsta_InBackStepStore);
        BackSteps->StoreStep(*this, ATPref + (AText == 0 ? QString() : GetText(AText)));
    } catch (...) {
        // an undo step that cannot be taken is left out; the document is as it was
    }
}

void TQClass_Graphic::FreezeBackStream() {
    if (BackSteps) BackSteps->Freeze(false);
}

int TQClass_Graphic::GetActBackStep() const {
    return BackSteps ? BackSteps->ActStep : 0;
}

int TQClass_Graphic::GetBackStepCount() const {
    return BackSteps ? BackSteps->Count() : 0;
}

qint64 TQClass_Graphic::GetBackStepMemory() const {
    return BackSteps ? BackSteps->Memory(false) : 0;
}

bool TQClass_Graphic::AllowBack() const {
    const int act = GetActBackStep();
    return CanEdit() && (act > 1 || (act > 0 && BackStepInProps()));
}

bool TQClass_Graphic::AllowRecall() const {
    return CanEdit() && GetActBackStep() < GetBackStepCount();
}

bool TQClass_Graphic::BackStepInProps() const {
    return IsChangedGraph && Q4_SelectedElement;
}

QString TQClass_Graphic::GetBackStepMenuName() const {
    if (!BackSteps) return GetText(1667);
    QString stepName;
    if (BackStepInProps()) {
        stepName = BackStepName(Q4_SelectedElement->GetObjName(), 1520);
    } else if (const TQLO_BackStep* step = BackSteps->ActStep >= 1 && BackSteps->ActStep <= BackSteps->Count()
                                               ? BackSteps->Step(BackSteps->ActStep - 1)
                                               : nullptr) {
        stepName = step->StepName;
    }
    return UndoMenuText(stepName);
}

} // namespace quarvo
