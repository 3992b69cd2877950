/*
 * Edits a peak-values object with one switch of its own and two embedded sub-pages for its font
 * and its line. The constructor creates the sub-pages as far as they are available,
 * SetPropertyClassObject hands each its part of the object, and SetupEdits fills this page and
 * then passes the call on. Either sub-page pointer can be null, so each use is tested.
 */
#include "pages/charts/TQFRM_DataSeqPeakValues.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqPeakValues)

TQFRM_DataSeqPeakValues::TQFRM_DataSeqPeakValues(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawValues(NamedWidget<TQuarvoCheckBox>(this, "CBDrawValues")),
      Bevel1(NamedWidget<TQuarvoBevel>(this, "Bevel1")), LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")),
      Bevel2(NamedWidget<TQuarvoBevel>(this, "Bevel2")), LBLine(NamedWidget<TQuarvoLabel>(this, "LBLine")) {
    CBDrawValues->setText(GetText(1298));
    LBFont->setText(GetText(1022) + QLatin1Char(':'));
    LBLine->setText(GetText(1167) + QLatin1Char(':'));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawValues);
    outer->addWidget(Bevel1);
    SubFrameFont =
        AddLabelledSubFrame(this, outer, LBFont, QStringLiteral("TQFRM_FontBasic"), QStringLiteral("SubFrameFont"));
    // the panel ends at the font when the sub-pages are not there
    Bevel2->setVisible(SubFrameFont != nullptr);
    LBLine->setVisible(SubFrameFont != nullptr);
    // The line page is tried after the font page has been created, so a missing font page also
    // means no line page. The reverse can occur: the font page may stand alone.
    if (SubFrameFont) {
        outer->addWidget(Bevel2);
        outer->addSpacing(12);
        SubFrameLine = AddLabelledSubFrame(this, outer, LBLine, QStringLiteral("TQFRM_BasicLineHorz"),
                                           QStringLiteral("SubFrameLine"));
    }
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBDrawValues, FInSetup, [this] {
        if (!PeakValues()) return;
        PeakValues()->SetDrawValues(CBDrawValues->isChecked());
        PropertyChange(202);
    });
}

TQClass_DataSeqPeakValues* TQFRM_DataSeqPeakValues::PeakValues() const {
    return dynamic_cast<TQClass_DataSeqPeakValues*>(FPropQuarvo);
}

void TQFRM_DataSeqPeakValues::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The common connection comes first, because PeakValues() reads the connected object. If that
    // is null or of another class, the sub-pages receive null as well and do not keep parts of the
    // former object.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_DataSeqPeakValues* peaks = PeakValues();
    if (SubFrameFont) SubFrameFont->SetPropertyClassObject(peaks ? peaks->Schriftart() : nullptr, AParentFrameHandler);
    if (SubFrameLine) SubFrameLine->SetPropertyClassObject(peaks ? peaks->Anstrich() : nullptr, AParentFrameHandler);
}

void TQFRM_DataSeqPeakValues::SetupEdits() {
    const TQClass_DataSeqPeakValues* peaks = PeakValues();
    if (!peaks) return;
    InSetup(FInSetup, [&] { CBDrawValues->setChecked(peaks->DrawValues()); });
    // The sub-pages are filled after this page's own InSetup block has ended. Without a
    // peak-values object the early return above skips them too.
    for (TQ3PropertyFrame* sub : {SubFrameFont, SubFrameLine})
        if (sub) sub->SetupEdits();
}

} // namespace quarvo
