// The inclination page of TQFRM_ScaleParamsAngle.h.
#include "pages/scale/TQFRM_ScaleParamsAngle.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicElementar.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "pages/sections/SectionPageWidgets.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace quarvo {

using namespace sectionpages;

// Edits the angle settings of a TQClass_ScaleParams: the field that supplies the angle, the
// direction that counts as 0° and whether the angle is used in the graphic. SetPropertyClassObject
// finds the params and the current object and must run before SetupEdits, which fills the controls
// from them. From then on each user edit is written straight to the params and reported with
// PropertyChange(207). FInSetup keeps the filling itself from being taken for an edit.
QUARVO_FRAME_CLASS_IMPL(TQFRM_ScaleParamsAngle)

TQFRM_ScaleParamsAngle::TQFRM_ScaleParamsAngle(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(330, 150);
    auto* page = new QVBoxLayout(this);
    LBAngle = Label(this, "LBAngle", GetTextColon(5821));
    CBAngle = Named<QComboBox>(this, "CBAngle");
    CBAngle->setEditable(true);
    // Typed text is accepted as a field name but not added to the list on Enter.
    CBAngle->setInsertPolicy(QComboBox::NoInsert);
    const QString zero = QStringLiteral("0° = ");
    RBVer = Radio(this, "RBVer", zero + GetText(5980));
    RBHor = Radio(this, "RBHor", zero + GetText(5981));
    CBUseAngle = Check(this, "CBUseAngle", 5827);
    for (QWidget* w : std::initializer_list<QWidget*>{LBAngle, CBAngle, RBVer, RBHor, CBUseAngle}) page->addWidget(w);
    page->addStretch(1);

    // Fires on each keystroke as well as on a list choice, so partly typed names are stored too.
    connect(CBAngle, &QComboBox::editTextChanged, this, [this](const QString& AText) {
        if (FInSetup || !ScaleParams) return;
        GuardedCall([&] {
            ScaleParams->SetAngleField(Trim(AText));
            PropertyChange(207);
        });
    });
    for (TQuarvoRadioButton* button : {RBVer, RBHor})
        connect(button, &QRadioButton::toggled, this, [this, button](bool AOn) {
            // A switch toggles both buttons; ignoring the one going off gives one write. From
            // RBVer to RBHor, only RBHor passes and stores true.
            if (!AOn || FInSetup || !ScaleParams) return;
            GuardedCall([&] {
                ScaleParams->SetAngleNullHorizontal(button == RBHor);
                PropertyChange(207);
            });
        });
    // The params are fetched through a lambda because ScaleParams is still unset while the
    // constructor runs.
    OnCheck<TQClass_ScaleParams>(
        this, FInSetup, CBUseAngle, [this] { return ScaleParams; },
        [](TQClass_ScaleParams& S, bool AOn) { S.SetUseAngleInGraphic(AOn); }, 207);
}

void TQFRM_ScaleParamsAngle::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ScaleParams = AProperty ? AProperty->GetParentClass<TQClass_ScaleParams>() : nullptr;
    // A missing property, params or element ends in a null CurrentObject, and SetupEdits then
    // loads no field names.
    auto* element = ScaleParams ? dynamic_cast<TQClass_GraphicElementar*>(ScaleParams->GetParentGraphicElementar())
                                : nullptr;
    CurrentObject = element ? element->DATA_GetObject() : nullptr;
}

void TQFRM_ScaleParamsAngle::SetupEdits() {
    if (!ScaleParams) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        if (CurrentObject) {
            CBAngle->clear();
            if (const TQClass_ObjectTypeDefinitions* definitions = CurrentObject->QuarvoObjectDefinitions()) {
                TStringList names;
                definitions->GetFieldNamesExt(
                    CurrentObject->ObjectDescriptor(), TLTO_TabSet{1}, names,
                    {TLTO_BuildFieldListOption::lbtvo_FieldNames, TLTO_BuildFieldListOption::lbtvo_FieldNamesDollar},
                    -1);
                // Both name forms are sorted as one list, ignoring case: "alpha" comes before
                // "Beta".
                QStringList sorted = names.ToQStringList();
                sorted.sort(Qt::CaseInsensitive);
                CBAngle->addItems(sorted);
            }
        }
        // Must follow the list filling, which changes the edit text; the stored field shows even
        // if the list lacks it.
        CBAngle->setEditText(ScaleParams->AngleField());
        CBUseAngle->setChecked(ScaleParams->UseAngleInGraphic());
        (ScaleParams->AngleNullHorizontal() ? RBHor : RBVer)->setChecked(true);
    }
    // Whatever the flag was on entry, the handlers write again from here.
    FInSetup = false;
}

void RegisterScaleAnglePage() {
    RegisterPropertyFrameClass(TQFRM_ScaleParamsAngle::Class());
}

} // namespace quarvo
