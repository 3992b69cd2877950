/*
 * Lets the user pick one of five drawing kinds for a series by radio button, each with a picture
 * below it. SetupEdits turns the stored kind into a checked button, and RBClick turns the checked
 * button back into a kind. The two mappings have to agree, so a new kind needs a change in both as
 * well as a cell in the constructor. Storing a kind also rebuilds the nodes below the drawing.
 */
#include "pages/charts/TQFRM_DataSeqGraphic.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqGraphic)

TQFRM_DataSeqGraphic::TQFRM_DataSeqGraphic(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBKurve(NamedWidget<TQuarvoRadioButton>(this, "RBKurve")),
      RBBalken(NamedWidget<TQuarvoRadioButton>(this, "RBBalken")),
      RBSymbole(NamedWidget<TQuarvoRadioButton>(this, "RBSymbole")),
      RBTabelle(NamedWidget<TQuarvoRadioButton>(this, "RBTabelle")),
      RBCurveSymbols(NamedWidget<TQuarvoRadioButton>(this, "RBCurveSymbols")) {
    RBKurve->setText(GetText(1289));
    RBBalken->setText(GetText(1290));
    RBSymbole->setText(GetText(2557));
    RBTabelle->setText(GetText(1173));
    // The label is put together from the texts of the two kinds it combines, so it needs no text
    // number of its own.
    RBCurveSymbols->setText(GetText(1289) + QLatin1Char('+') + GetText(2557));
    // each button with the node picture of its kind below it: curve, bars, symbols, table
    struct Cell {
        TQuarvoRadioButton* Button;
        int Image, Row, Column;
    };
    // Rows go up in twos because each picture takes the row under its button: RBSymbole in row 2
    // has its picture in row 3. The combined kind uses picture 65, the same as the plain curve.
    const Cell cells[] = {{RBKurve, 65, 0, 0},
                          {RBBalken, 315, 0, 1},
                          {RBSymbole, 314, 2, 0},
                          {RBTabelle, 64, 2, 1},
                          {RBCurveSymbols, 65, 4, 0}};
    auto* grid = new QGridLayout;
    for (const Cell& cell : cells) {
        grid->addWidget(cell.Button, cell.Row, cell.Column);
        auto* picture = new TQuarvoImage(this);
        // Without the image list the picture stays empty but still takes its place in the grid.
        if (PropertyImages) picture->SetImageFromImageList(*PropertyImages, cell.Image);
        grid->addWidget(picture, cell.Row + 1, cell.Column);
        OnClick(this, cell.Button, FInSetup, [this] { RBClick(); });
    }
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);
}

TQClass_DataSeqGraphic* TQFRM_DataSeqGraphic::Graphic() const {
    return dynamic_cast<TQClass_DataSeqGraphic*>(FPropQuarvo);
}

void TQFRM_DataSeqGraphic::SetupEdits() {
    const TQClass_DataSeqGraphic* graphic = Graphic();
    if (!graphic) return;
    InSetup(FInSetup, [&] {
        // The numbers follow the stored kind, not the order on the page: 2 is the table and 3 the
        // symbols. Any value above 3 selects the curve with symbols.
        switch (quint8(graphic->DrawType())) {
        case 0:
            RBKurve->setChecked(true);
            break;
        case 1:
            RBBalken->setChecked(true);
            break;
        case 2:
            RBTabelle->setChecked(true);
            break;
        case 3:
            RBSymbole->setChecked(true);
            break;
        default:
            RBCurveSymbols->setChecked(true);
            break;
        }
    });
}

void TQFRM_DataSeqGraphic::RBClick() {
    TQClass_DataSeqGraphic* graphic = Graphic();
    if (!graphic) return;
    // Serves as the fallback: RBCurveSymbols is never asked, and its kind results when none of the
    // other four buttons is checked.
    TDataSeqDrawType kind = TDataSeqDrawType::dsqdt_CurveSymbols;
    if (RBKurve->isChecked())
        kind = TDataSeqDrawType::dsqdt_Curve;
    else if (RBBalken->isChecked())
        kind = TDataSeqDrawType::dsqdt_bar;
    else if (RBTabelle->isChecked())
        kind = TDataSeqDrawType::dsqdt_table;
    else if (RBSymbole->isChecked())
        kind = TDataSeqDrawType::dsqdt_symbols;
    // The kind must be stored before the refresh, since the nodes below depend on it.
    graphic->SetDrawType(kind);
    graphic->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
}

void TQFRM_DataSeqGraphic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Checks the curve button for display only; under FInSetup this does not run RBClick, so no
    // kind is stored.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBKurve->setChecked(true); });
}

} // namespace quarvo
