#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_MainDataMask.h"

#include "base/EQuarvoError.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QPointer>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_AssistentStep_MainDataMask)

TQFRM_VYRA_AssistentStep_MainDataMask::TQFRM_VYRA_AssistentStep_MainDataMask(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel", true)) {
    SetAlignClient(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(FramePanel, 1);
}

TQClass_VYRA_AssistentStep_MainDataMask* TQFRM_VYRA_AssistentStep_MainDataMask::Step() const {
    return dynamic_cast<TQClass_VYRA_AssistentStep_MainDataMask*>(FPropQuarvo);
}

void TQFRM_VYRA_AssistentStep_MainDataMask::SetupEdits() {
    TQClass_VYRA_AssistentStep_MainDataMask* step = Step();
    if (!step) return;
    const ScopedValue inSetup(FInSetup, true);
    if (!step->Mask) step->Mask = step->GetMask();
    if (!step->Mask) throw EQuarvoError::CreateRes(10389);
    TGeometryEditorSessionVariables* session = step->EditorSession();
    TQClass_TableStructure* structure = session ? session->GeneralDataTableStructure() : nullptr;
    TQClass_Record* record = session ? session->QuarvoObjectSerialize().GENDATA_Record() : nullptr;
    const QString descriptor =
        structure && structure->GetDescription() ? structure->GetDescription()->Tab_Desc() : QString();
    delete FEditNote;
    FEditNote = TQuarvoMaskEditor::CreateQuarvoPanelDS(FramePanel, structure, record, descriptor, step->Mask,
                                                       ShowEnabled(), false);
    if (FEditNote) FramePanel->layout()->addWidget(FEditNote);
    QPointer<TQFRM_VYRA_AssistentStep_MainDataMask> page(this);
    step->OnFinalGetMaskData = [page](TObject*) {
        if (page) page->FinalGetMaskData();
    };
}

void TQFRM_VYRA_AssistentStep_MainDataMask::FinalGetMaskData() {
    TQClass_VYRA_AssistentStep_MainDataMask* step = Step();
    TGeometryEditorSessionVariables* session = step ? step->EditorSession() : nullptr;
    if (TQClass_QuarvoObject* object = session ? session->QuarvoObjectSerialize().QuarvoObject() : nullptr) {
        object->LocRegOptions |= 1 << CreatedOnMapOption;
        // the options live in the object's registry row, which a save writes only when told to
        object->LocRegUpdate = true;
    }
    if (FEditNote) FEditNote->PostDataEdit();
}

} // namespace quarvo
