/*
 * Gives a surface computation five edits, one to a row, and fills them from the object. The
 * difference frame inherits this constructor's layout and stored edit, so a change to the edits
 * here alters that frame too.
 */
#include "map/ui/interpolation/TQFRM_InterpolSrfProcess.h"

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "map/ui/interpolation/TQ_InterpolSrfProcess.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InterpolSrfProcess)

TQFRM_InterpolSrfProcess::TQFRM_InterpolSrfProcess(QWidget* AOwner) : TQFRM_InterpolSrfEdits(AOwner) {
    Edt_Name = AddEdit("Edt_Name");
    Edt_OfwFile = AddEdit("Edt_OfwFile");
    Edt_Typ = AddEdit("Edt_Typ");
    Edt_MNrFile = AddEdit("Edt_MNrFile");
    Edt_BlankFile = AddEdit("Edt_BlankFile");
    // Comes last because it fits the frame's height to the edits present at that moment.
    SetStoredEdit(Edt_Name, 1);
}

void TQFRM_InterpolSrfProcess::SetupEdits() {
    const auto* process = dynamic_cast<const TQClass_InterpolSrfProcess*>(FPropQuarvo);
    if (!process) return;
    dictionaryframes::InSetup(FInSetup, [&] {
        Edt_Name->setText(process->Name());
        Edt_OfwFile->setText(process->OfwFile());
        Edt_Typ->setText(process->Typ());
        Edt_MNrFile->setText(process->MNrFile());
        Edt_BlankFile->setText(process->BlankFile());
    });
}

} // namespace quarvo
