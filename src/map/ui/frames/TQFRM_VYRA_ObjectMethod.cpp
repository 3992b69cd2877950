/*
 * Offers the methods of the fixed table in a drop-down list and keeps the edited object's method
 * id in step with the chosen row. The list's rows and FMethodIDs are filled from the same table in
 * the same order, so a row number serves as an index into the ids. SetupEdits turns the stored id
 * into a row, CB1Change turns the row back into an id.
 */
#include "map/ui/frames/TQFRM_VYRA_ObjectMethod.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_ObjectMethod)

TQFRM_VYRA_ObjectMethod::TQFRM_VYRA_ObjectMethod(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      CB1(NamedWidget<TQuarvoCBDropDownList>(this, "CB1")), FMethodIDs(TQClass_VYRA_ObjectMethod::TableMethodIDs()) {
    LB1->setText(GetTextColon(3820));
    // the captions are the methods' own names
    auto method = CreateRoot<TQClass_VYRA_ObjectMethod>();
    // One scratch object takes each id in turn to supply its name. No entry may be sorted or
    // skipped here: row 2 must stay the method of FMethodIDs.at(2).
    for (const quint8 id : FMethodIDs) {
        method->SetMethodID(id);
        CB1->addItem(method->GetUserClassName());
    }
    CB1->setCurrentIndex(0);
    LabelEditGrid(this, {{LB1, CB1}});
    FitHeight(this);

    connect(CB1, &QComboBox::activated, this, [this] {
        if (!FInSetup) GuardedCall([&] { CB1Change(); });
    });
}

TQClass_VYRA_ObjectMethod* TQFRM_VYRA_ObjectMethod::ObjectMethod() const {
    return dynamic_cast<TQClass_VYRA_ObjectMethod*>(FPropQuarvo);
}

void TQFRM_VYRA_ObjectMethod::SetupEdits() {
    const TQClass_VYRA_ObjectMethod* method = ObjectMethod();
    if (!method) return;
    InSetup(FInSetup, [&] {
        // indexOf gives -1 for an id outside the table; the object keeps that id until the user
        // picks a row.
        const int row = int(FMethodIDs.indexOf(method->MethodID()));
        if (row >= 0) CB1->setCurrentIndex(row);
    });
}

void TQFRM_VYRA_ObjectMethod::CB1Change() {
    TQClass_VYRA_ObjectMethod* method = ObjectMethod();
    if (FInSetup || !method) return;
    const int row = CB1->currentIndex();
    if (row >= 0 && row < FMethodIDs.size()) method->SetMethodID(FMethodIDs.at(row));
    RefreshClassName();
}

} // namespace quarvo
