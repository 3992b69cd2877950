/*
 * Runs a wizard as a list of steps with one current index. Steps are added with RegisterStep, and
 * Start sets the index and announces the first step; DoStep then moves on or back, reporting each
 * move through OnStepEvent and the end through OnFinish. The assistant owns the session, and the
 * steps reach it, the map and the message handler through their parent assistant. Session and
 * message lists exist only between InitRuntime and DoneRuntime.
 */
#include "map/editor/wizard/TQClass_Assistent.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_AssistentStepBase)
QUARVO_CLASS_IMPL(TQClass_AssistentStepElementar)
QUARVO_CLASS_IMPL(TQClass_AssistentSteps)
QUARVO_CLASS_IMPL(TQClass_Assistent)

// ---- steps ----

void TQClass_AssistentStepBase::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

TQClass_AssistentStepElementar::~TQClass_AssistentStepElementar() = default;

void TQClass_AssistentStepElementar::InitProperties() {
    inherited::InitProperties();
    // AssistentStepBase() reads this child back by the same number 1, so the two must change
    // together.
    InitQuarvoClass(TQClass_AssistentStepBase::Class(), 1);
}

void TQClass_AssistentStepElementar::InitRuntime() {
    inherited::InitRuntime();
    // StepValid uses the list without a null check, so it may be called only after this and before
    // DoneRuntime.
    FMessages = std::make_unique<TStringList>();
}

void TQClass_AssistentStepElementar::DoneRuntime() {
    FMessages.reset();
    inherited::DoneRuntime();
}

TQClass_AssistentStepBase* TQClass_AssistentStepElementar::AssistentStepBase() const {
    return GetObjectAs<TQClass_AssistentStepBase>(1);
}

bool TQClass_AssistentStepElementar::StepValid() {
    // Messages of the previous check go first. CanStepNext calls StepValid, so merely asking
    // whether the wizard can go on empties the list as well.
    FMessages->Clear();
    return true;
}

QObject* TQClass_AssistentStepElementar::MessageHandler() const {
    const auto* assistent = GetParentClass<TQClass_Assistent>();
    // Null for a step that does not sit inside an assistant; EditorSession and QuarvoMap answer in
    // the same way.
    return assistent ? assistent->MessageHandler : nullptr;
}

TGeometryEditorSessionVariables* TQClass_AssistentStepElementar::EditorSession() const {
    const auto* assistent = GetParentClass<TQClass_Assistent>();
    return assistent ? assistent->EditorSession() : nullptr;
}

TQClass_VYRA_Map* TQClass_AssistentStepElementar::QuarvoMap() const {
    const TGeometryEditorSessionVariables* session = EditorSession();
    return session ? session->QuarvoMap() : nullptr;
}

QString TQClass_AssistentStepElementar::StepCaption(int AStepNumber, quint16 ATitle) {
    return GetTextFmt(11005, {AStepNumber, 4, GetText(ATitle)});
}

// ---- the list of steps ----

void TQClass_AssistentSteps::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQ_Quarvo::Class());
}

// ---- the assistant ----

TQClass_Assistent::~TQClass_Assistent() = default;

void TQClass_Assistent::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_AssistentSteps::Class(), 1);
}

void TQClass_Assistent::InitRuntime() {
    inherited::InitRuntime();
    // -1 means not started: CanStepNext and CanStepPrev both refuse until Start sets an index.
    StepIndex = -1;
    FEditorSession = std::make_unique<TGeometryEditorSessionVariables>();
}

void TQClass_Assistent::DoneRuntime() {
    FEditorSession.reset();
    inherited::DoneRuntime();
}

TQClass_AssistentSteps* TQClass_Assistent::AssistentSteps() const {
    return GetObjectAs<TQClass_AssistentSteps>(1);
}

int TQClass_Assistent::StepCount() const {
    const TQClass_AssistentSteps* steps = AssistentSteps();
    return steps ? steps->Count() : 0;
}

TQClass_AssistentStepElementar* TQClass_Assistent::Step(int AIndex) const {
    // StepCount is 0 without a step list, so this check also covers the access to AssistentSteps()
    // below.
    if (AIndex < 0 || AIndex >= StepCount()) return nullptr;
    return dynamic_cast<TQClass_AssistentStepElementar*>(AssistentSteps()->At(AIndex));
}

TQ_Quarvo* TQClass_Assistent::RegisterStep(quint16 AClassNumber) {
    TQClass_AssistentSteps* steps = AssistentSteps();
    // A class number that is not registered gives null and adds no step.
    if (!steps || !GetQuarvoClass(AClassNumber)) return nullptr;
    return steps->AddClassToCollection(AClassNumber);
}

void TQClass_Assistent::Start(int AIndex) {
    StepIndex = AIndex;
    // The old index -1 tells the receiver that no step came before. Without steps the index is
    // still set, but no event follows.
    if (StepCount() > 0 && OnStepEvent) OnStepEvent(-1, AIndex, TStepDirection::tsd_next);
}

bool TQClass_Assistent::CanStepNext() const {
    if (StepIndex == -1 || StepIndex >= StepCount()) return false;
    TQClass_AssistentStepElementar* step = CurrentStep();
    return step && step->StepValid();
}

bool TQClass_Assistent::CanStepPrev() const {
    // With four steps, going back is possible from index 1 to 3; from index 0 there is nothing
    // before.
    return StepIndex >= 1 && StepIndex <= StepCount() - 1 && StepIndex <= 255;
}

void TQClass_Assistent::DoStep(TStepDirection ADirection) {
    const int old = StepIndex;
    if (ADirection == TStepDirection::tsd_prev) {
        // Going back does not call StepValid, so a half-filled step can be left this way.
        if (!CanStepPrev()) return;
        StepIndex = StepIndex - 1;
        if (OnStepEvent) OnStepEvent(old, StepIndex, TStepDirection::tsd_prev);
        return;
    }
    if (!CanStepNext()) return;
    // The step does its work before the index moves, so it is still the current step meanwhile; if
    // it raises, the wizard stays on it.
    CurrentStep()->DoStep();
    // On the last step the index stays where it is and OnFinish takes the place of OnStepEvent.
    if (!IsLastStep()) {
        StepIndex = StepIndex + 1;
        if (OnStepEvent) OnStepEvent(old, StepIndex, TStepDirection::tsd_next);
    } else if (OnFinish) {
        OnFinish(this);
    }
}

bool TQClass_Assistent::IsLastStep() const {
    // Also true for an assistant not started and without steps (-1 + 1 == 0); DoStep does not get
    // that far, because CanStepNext refuses first.
    return StepIndex + 1 == StepCount();
}

} // namespace quarvo
