// The host window of the new-object wizard on a map: the caption of the current step, its page (the step's property
// frame), the lines of its last check, and the buttons back, next (create on the last step) and cancel. The geometry
// step draws on the map window's viewer that the host is given (the map window stays usable beside the wizard and
// hands the step its viewer's mouse events); the map gives the wizard its database.
//
// Next on a step that its check refuses stays on the step and shows the check's lines (numbered texts such as 11000
// "First select the type of object to be created."). The last step stores the new object when it is entered; an
// object that the wizard does not finish goes again: on Cancel, the window's close button, the dialog's end with
// its map window, and a Create that fails. After a failed Create the page shows a new object with what was typed,
// so that Create may be tried again. A step that cannot be entered leaves the wizard on the step before.
// Errors of the steps pass on to the event boundary, which shows them once.
#pragma once

#include "shell/Q3BForm.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace quarvo {

class TQ3PropertyFrame;
class TQClass_Assistent;
class TQClass_VYRA_AssistentStep_Geometrie;
class TQClass_VYRA_Map;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoPanel;

class TDlgVYRAAssistent : public TQuarvoToolDlg {
    Q_OBJECT
public:
    explicit TDlgVYRAAssistent(QWidget* AOwner = nullptr);
    ~TDlgVYRAAssistent() override;

    // The wizard's four steps on the map (not owned; it must outlive the dialog) and the map window's viewer (a
    // TQuarvo_GisViewerWnd, not owned), started at the first step.
    void Setup(TQClass_VYRA_Map* AMap, QWidget* AParentGIS);

    void CreateHintsAndTags() override;

    void Btn_BackClick();
    void Btn_NextClick();
    void Btn_CancelClick();

    TQClass_Assistent* Assistent() const { return FAssistent.get(); }
    // The geometry step while it is the current step: the map window hands it the mouse events of its viewer.
    TQClass_VYRA_AssistentStep_Geometrie* DrawingStep() const;
    TQ3PropertyFrame* StepFrame() const { return FStepFrame; }

    TQuarvoLabel* LB_StepCaption = nullptr;
    TQuarvoPanel* Panel_Step = nullptr;
    TQuarvoLabel* LB_Messages = nullptr;
    TQuarvoButton* Btn_Back = nullptr;
    TQuarvoButton* Btn_Next = nullptr;
    TQuarvoButton* Btn_Cancel = nullptr;

protected:
    void reject() override;

private:
    // The page of the step entered: the step left forward finishes first, the new one prepares itself.
    void StepChanged(int AOldStepIndex, int ANewStepIndex, bool AForward);
    // The step prepares itself, then its page.
    void EnterStep(int AStepIndex);
    void ShowStepPage(int AStepIndex);
    // Create on the last step: the step stores the object, then the dialog closes.
    void CreateObject();
    // The object of the last step goes and the step makes a new one, which its page shows with the values typed
    // before. A failure to make it is raised with AReportFailure, else only logged.
    void RenewObject(bool AReportFailure);
    // RemoveObject, its failure only logged.
    void DropObjectQuietly();
    void UpdateStepControls();

    std::unique_ptr<TQClass_Assistent> FAssistent;
    TQ3PropertyFrame* FStepFrame = nullptr;
    bool FFinished = false;
    // What was typed on the last page while no page shows it (field name, value).
    QList<QPair<QString, QString>> FTypedValues;
};

} // namespace quarvo
