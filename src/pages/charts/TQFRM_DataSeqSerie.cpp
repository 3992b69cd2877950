/*
 * Edits the user's own title of a series. Typing stores the title, refreshes the shown class name
 * and posts 202, in that order, and SetupEdits loads the stored title under InSetup. The two radio
 * buttons are created and labelled but have no handlers.
 */
#include "pages/charts/TQFRM_DataSeqSerie.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqSerie)

TQFRM_DataSeqSerie::TQFRM_DataSeqSerie(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), Group1(NamedWidget<TQuarvoGroupBox>(this, "Group1")),
      RBOriginal(NamedWidget<TQuarvoRadioButton>(Group1, "RBOriginal")),
      RBStatistic(NamedWidget<TQuarvoRadioButton>(Group1, "RBStatistic")) {
    LBName->setText(GetTextColon(3234));
    Group1->setTitle(GetTextColon(4898));
    RBOriginal->setText(GetText(4896));
    RBStatistic->setText(GetText(4897));
    auto* kinds = new QVBoxLayout(Group1);
    kinds->addWidget(RBOriginal);
    kinds->addWidget(RBStatistic);
    // The group is hidden and is not added to the outer layout, so it takes no space when the
    // height is fitted.
    Group1->hide();
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBName);
    outer->addWidget(EDName);
    outer->addStretch(1);
    // the title edit is all the page shows, as high as its label and edit need
    FitHeight(this);

    OnText(this, EDName, FInSetup, [this] {
        if (!Serie()) return;
        // Blanks at the end are cut from the stored title, while leading ones stay. The edit is
        // not rewritten, so a blank typed between two words is not taken away while typing.
        Serie()->SetUserCaption(TrimRight(EDName->text()));
        RefreshClassName();
        PropertyChange(202);
    });
}

TQClass_DataSeqSerie* TQFRM_DataSeqSerie::Serie() const {
    return dynamic_cast<TQClass_DataSeqSerie*>(FPropQuarvo);
}

void TQFRM_DataSeqSerie::SetupEdits() {
    const TQClass_DataSeqSerie* serie = Serie();
    // Without a series the edit keeps its present text.
    if (!serie) return;
    InSetup(FInSetup, [&] { EDName->setText(serie->UserCaption()); });
}

} // namespace quarvo
