/*
 * Shows three on/off switches of a grid object and writes a click straight back to it. The
 * constructor builds captions, layout and click handlers from one table, and SetupEdits carries
 * the stored values the other way into the boxes. Both reach the object through Grid(), and both
 * pass FInSetup, which marks the time in which the page fills itself.
 */
#include "pages/charts/TQFRM_DataSeqGrid.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqParams.h"
#include "runtime/ui/QuarvoControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqGrid)

TQFRM_DataSeqGrid::TQFRM_DataSeqGrid(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBEndtiefe(NamedWidget<TQuarvoCheckBox>(this, "CBEndtiefe")),
      CBVordergrund(NamedWidget<TQuarvoCheckBox>(this, "CBVordergrund")),
      CBDrawWithOutData(NamedWidget<TQuarvoCheckBox>(this, "CBDrawWithOutData")) {
    struct Row {
        TQuarvoCheckBox* Box;
        quint16 Text;
        void (TQClass_DataSeqGrid::*Setter)(bool);
        quint16 Code;
    };
    const Row rows[] = {{CBEndtiefe, 1585, &TQClass_DataSeqGrid::SetBisEndtiefe, 201},
                        {CBVordergrund, 1285, &TQClass_DataSeqGrid::SetVordergrund, 201},
                        {CBDrawWithOutData, 3365, &TQClass_DataSeqGrid::SetDrawWithOutData, 202}};
    auto* outer = new QVBoxLayout(this);
    for (const Row& row : rows) {
        row.Box->setText(GetText(row.Text));
        outer->addWidget(row.Box);
        // The row is captured by value because the table ends with the constructor while the
        // handler lives on. A click on CBDrawWithOutData runs SetDrawWithOutData with the new
        // check state, then posts 202.
        OnClick(this, row.Box, FInSetup, [this, row] {
            if (!Grid()) return;
            (Grid()->*row.Setter)(row.Box->isChecked());
            PropertyChange(row.Code);
        });
    }
    outer->addStretch(1);
    FitHeight(this);
}

// Null without a connected object or with one of another class, so callers test the result.
TQClass_DataSeqGrid* TQFRM_DataSeqGrid::Grid() const {
    return dynamic_cast<TQClass_DataSeqGrid*>(FPropQuarvo);
}

void TQFRM_DataSeqGrid::SetupEdits() {
    const TQClass_DataSeqGrid* grid = Grid();
    if (!grid) return;
    InSetup(FInSetup, [&] {
        CBEndtiefe->setChecked(grid->BisEndtiefe());
        CBVordergrund->setChecked(grid->Vordergrund());
        CBDrawWithOutData->setChecked(grid->DrawWithOutData());
    });
}

} // namespace quarvo
