/*
 * Arranges seven edits for an output theme in five rows and fills them from the object. Storing is
 * left to the base frame, which writes the name alone.
 */
#include "map/ui/interpolation/TQFRM_InterpolSrfTheme.h"

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "map/ui/interpolation/TQ_InterpolSrfTheme.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InterpolSrfTheme)

TQFRM_InterpolSrfTheme::TQFRM_InterpolSrfTheme(QWidget* AOwner) : TQFRM_InterpolSrfEdits(AOwner) {
    Edt_Name = AddEdit("Edt_Name");
    Edt_Typ = AddEdit("Edt_Typ");
    Edt_LVL = AddEdit("Edt_LVL");
    Edt_GTL = AddEdit("Edt_GTL");
    // GTL opens row 3 and GTL2 joins it there; DatName and LabelTyp share row 4 in the same way.
    // Each pair depends on the order of these calls.
    Edt_GTL2 = AddEdit("Edt_GTL2", true);
    Edt_DatName = AddEdit("Edt_DatName");
    Edt_LabelTyp = AddEdit("Edt_LabelTyp", true);
    // The name goes into property 2, whereas the data source and computation frames store theirs
    // into 1.
    SetStoredEdit(Edt_Name, 2);
}

void TQFRM_InterpolSrfTheme::SetupEdits() {
    const auto* theme = dynamic_cast<const TQClass_InterpolSrfTheme*>(FPropQuarvo);
    if (!theme) return;
    dictionaryframes::InSetup(FInSetup, [&] {
        Edt_Name->setText(theme->Name());
        Edt_Typ->setText(theme->Typ());
        Edt_LVL->setText(theme->LVL());
        Edt_GTL->setText(theme->GTL());
        Edt_GTL2->setText(theme->GTL2());
        Edt_DatName->setText(theme->DatName());
        Edt_LabelTyp->setText(theme->LabelTyp());
    });
}

} // namespace quarvo
