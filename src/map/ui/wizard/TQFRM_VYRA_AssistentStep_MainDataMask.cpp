#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_MainDataMask.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_Mask.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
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

QList<QPair<QString, QString>> TQFRM_VYRA_AssistentStep_MainDataMask::MaskFieldValues() const {
    QList<QPair<QString, QString>> values;
    const TQClass_Record* record = FEditNote ? FEditNote->CurrentRecord() : nullptr;
    const TQClass_Mask* mask = FEditNote ? FEditNote->InputMask() : nullptr;
    const TQClass_TableStructure* structure = FEditNote ? FEditNote->EditTableStructure() : nullptr;
    if (!record || !mask || !structure) return values;
    for (int p = 0; p < mask->MaskPages()->Count(); ++p)
        for (TMaskItem_Edit_Enumerator it = mask->MaskPages()->Page(p)->GetEnumerator(); it.MoveNext();) {
            const QString name = it.Current()->FieldName();
            const TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(name);
            if (field && !field->IsIDField()) values.append({name, record->GetValue(name)});
        }
    return values;
}

void TQFRM_VYRA_AssistentStep_MainDataMask::SetMaskFieldValues(const QList<QPair<QString, QString>>& AValues) {
    if (!FEditNote) return;
    for (const auto& [name, value] : AValues) FEditNote->SetFieldContent(name, value);
}

} // namespace quarvo
