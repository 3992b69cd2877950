/*
 * Lays out five stacked edits for a data source and fills them from the object. The base frame
 * supplies the grid, the change handler and the write-back, so the constructor adds the edits
 * first and names the stored one last.
 */
#include "map/ui/interpolation/TQFRM_InterpolSrfDatasource.h"

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "map/ui/interpolation/TQ_InterpolSrfDatasource.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InterpolSrfDatasource)

TQFRM_InterpolSrfDatasource::TQFRM_InterpolSrfDatasource(QWidget* AOwner) : TQFRM_InterpolSrfEdits(AOwner) {
    Edt_Name = AddEdit("Edt_Name");
    Edt_ObjectType = AddEdit("Edt_ObjectType");
    Edt_MespointTab = AddEdit("Edt_MespointTab");
    Edt_DataParameter = AddEdit("Edt_DataParameter");
    Edt_MespointIdentField = AddEdit("Edt_MespointIdentField");
    SetStoredEdit(Edt_Name, 1);
}

void TQFRM_InterpolSrfDatasource::SetupEdits() {
    // Without an object, or with one of another class, the edits keep their text.
    const auto* source = dynamic_cast<const TQClass_InterpolSrfDatasource*>(FPropQuarvo);
    if (!source) return;
    // EditChange returns while FInSetup is set, so filling stores nothing back.
    dictionaryframes::InSetup(FInSetup, [&] {
        Edt_Name->setText(source->Name());
        Edt_ObjectType->setText(source->ObjectType());
        Edt_MespointTab->setText(source->MespointTab());
        Edt_DataParameter->setText(source->DataParameter());
        Edt_MespointIdentField->setText(source->MespointIdentField());
    });
}

} // namespace quarvo
