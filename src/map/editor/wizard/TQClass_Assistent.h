// The assistant framework: an assistant (class 1549) with an ordered list of steps (1548), the current step and the
// rules for moving forward and back, and the base classes of every step (1546, 1547). The assistant owns the wizard
// state (TGeometryEditorSessionVariables) for its run time; the steps find it, the message handler and the map on
// the first parent of class TQClass_Assistent.
//
// Validation never raises: a step's StepValid reports only through the lines of its Messages. Without an assistant
// parent the operations that need it do nothing or give none.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"

#include <QObject>

#include <functional>
#include <memory>

namespace quarvo {

class TGeometryEditorSessionVariables;
class TQClass_AssistentStepElementar;
class TQClass_VYRA_Map;

enum class TStepDirection : quint8 { tsd_next, tsd_prev };

using TOnStepEvent = std::function<void(int AOldStepIndex, int ANewStepIndex, TStepDirection AStepDirection)>;

// Class 1546: 1 StepName.
class TQClass_AssistentStepBase : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_AssistentStepBase, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1546;
    void InitProperties() override;

    QString StepName() const { return GetPVString(1); }
    void SetStepName(const QString& AValue) { SetPVString(1, AValue); }
};

// Class 1547, the base of every step: child 1 AssistentStepBase; the lines of the last validation in Messages.
class TQClass_AssistentStepElementar : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_AssistentStepElementar, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1547;
    ~TQClass_AssistentStepElementar() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    TQClass_AssistentStepBase* AssistentStepBase() const;

    // The host calls these when the step's page is entered and when it is left forward.
    void Fire_BeforeStep() { BeforeStep(); }
    void Fire_AfterStep() { AfterStep(); }

    virtual void BeforeStep() {}
    virtual void AfterStep() {}
    virtual void DoStep() {}
    // Clears Messages; valid.
    virtual bool StepValid();

    TStringList& Messages() const { return *FMessages; }
    // Found on the first assistant among the parents; none without one.
    QObject* MessageHandler() const;
    TGeometryEditorSessionVariables* EditorSession() const;
    TQClass_VYRA_Map* QuarvoMap() const;

protected:
    // The caption of a page: text 11005 "Step %d of %d: %s" with the step's number of the four and its title.
    static QString StepCaption(int AStepNumber, quint16 ATitle);

private:
    std::unique_ptr<TStringList> FMessages;
};

// Class 1548: an owning collection of steps; any persisted class may be an item.
class TQClass_AssistentSteps : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_AssistentSteps, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1548;
    void InitProperties() override;
};

// Class 1549: child 1 AssistentSteps. Image 100.
class TQClass_Assistent : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Assistent, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1549;
    ~TQClass_Assistent() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    int GetImageIndex() const override { return 100; }

    TQClass_AssistentSteps* AssistentSteps() const;
    int StepCount() const;
    // The step at the index; none outside the list or for an item that is no step.
    TQClass_AssistentStepElementar* Step(int AIndex) const;
    TQClass_AssistentStepElementar* CurrentStep() const { return Step(StepIndex); }

    // A new object of the class registered under the number, appended to the steps; none (nothing added) when the
    // number is unknown.
    TQ_Quarvo* RegisterStep(quint16 AClassNumber);
    // StepIndex := AIndex; with at least one step OnStepEvent (-1, AIndex, tsd_next).
    void Start(int AIndex);
    bool CanStepNext() const;
    bool CanStepPrev() const;
    // Back: to the step before (the current step's DoStep is not called). Forward on a valid step: its DoStep, then
    // the next step, or OnFinish on the last one.
    void DoStep(TStepDirection ADirection);
    bool IsLastStep() const;

    TGeometryEditorSessionVariables* EditorSession() const { return FEditorSession.get(); }

    int StepIndex = -1;
    QObject* MessageHandler = nullptr;
    TOnStepEvent OnStepEvent;
    std::function<void(TObject* Sender)> OnFinish;

private:
    std::unique_ptr<TGeometryEditorSessionVariables> FEditorSession;
};

} // namespace quarvo
