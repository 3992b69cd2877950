// The property frame of the import's value checks and completions (TQClass_QMesImportOptionsValidation): cutting
// overlong texts, ignoring plausibility, a date and a sample name for rows that lack them, and the record change
// protocol. Every edit writes its property and then tells the options' OnOptionsValidationChanged; nothing is written
// while the frame loads the values. The sample name is entered in the one-line text dialog (at most 40 characters).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QMesImportOptionsValidation;
class TQuarvoCheckBox;
class TQuarvoDateEdit;
class TQuarvoEdit;

class TQFRM_QMesImportOptionsValidation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QMesImportOptionsValidation, TQ3PropertyFrame)
public:
    explicit TQFRM_QMesImportOptionsValidation(QWidget* AOwner);

    void SetupEdits() override;
    // The record-changes box is enabled exactly when the options allow the change protocol.
    void SetState();
    // The import window's form: while its protocol shows only the record-changes box may be enabled; the date and
    // the name follow whether the data type records them.
    void SetState(bool AProtocolShows, bool AWithDateTime, bool AWithName, bool ARecordChangeProtocol);
    TQClass_QMesImportOptionsValidation* Options() const;

    TQuarvoCheckBox* CBOptionsCutText;
    TQuarvoCheckBox* CBOptionsIgnorePlausi;
    TQuarvoCheckBox* CBOptionsAutoDate;
    TQuarvoDateEdit* EdAutoDate;
    TQuarvoCheckBox* CBOptionsAutoName;
    TQuarvoEdit* EDAutoName;
    TQuarvoCheckBox* CBOptionsCalcRecordChanges;

    // The name dialog in place of typing; the focus then moves to CBOptionsAutoName.
    void EDAutoNameEnter();

private:
    void Changed();
};

void RegisterMesImportValidationFrameClass();

} // namespace quarvo
