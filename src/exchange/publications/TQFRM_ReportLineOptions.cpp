/*
 * Shows and edits the line options of a report data source. The page is bound to an options
 * object, but the values belong to the data source that encloses it, so reading and writing both
 * go through DataSource(). SetupEdits copies the settings into the controls while FInSetup is set;
 * a change by the user runs Changed, which writes the whole page back and then reports it.
 */
#include "exchange/publications/TQFRM_ReportLineOptions.h"

#include "base/QuarvoTexts.h"
#include "elements/TQClass_ReportDataSource.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "runtime/ui/QuarvoControls.h"

#include <QGridLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportLineOptions)

using namespace publicationframes;

namespace {

constexpr quint16 LineOptionsChangeKind = 203;

} // namespace

TQFRM_ReportLineOptions::TQFRM_ReportLineOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      CBCheckEmpty(Named(new TQuarvoCheckBox(FramePanel), "CBCheckEmpty")),
      LBEmpty(Named(new TQuarvoLabel(FramePanel), "LBEmpty")), EDCheckCol(Named(new QSpinBox(FramePanel), "EDCheckCol")),
      CBRemIL(Named(new TQuarvoCheckBox(FramePanel), "CBRemIL")),
      cbx_RemoveLinesDistinct(Named(new TQuarvoCheckBox(FramePanel), "cbx_RemoveLinesDistinct")),
      CBRemWMes(Named(new TQuarvoCheckBox(FramePanel), "CBRemWMes")),
      GBSampleGD(Named(new TQuarvoGroupBox(FramePanel), "GBSampleGD")),
      RBTop(Named(new TQuarvoRadioButton(GBSampleGD), "RBTop")),
      RBAll(Named(new TQuarvoRadioButton(GBSampleGD), "RBAll")) {
    CBCheckEmpty->setText(GetText(2725));
    LBEmpty->SetCaption(GetText(2726));
    // The page's columns 1 to 255 become 0 to 254 when stored, which fits the quint8 that Changed
    // writes.
    EDCheckCol->setRange(1, 255);
    CBRemIL->setText(GetText(1033));
    cbx_RemoveLinesDistinct->setText(GetText(10578));
    CBRemWMes->setText(GetText(1910));
    GBSampleGD->setTitle(GetText(4603));
    RBTop->setText(GetText(4604));
    RBAll->setText(GetText(4605));

    // Both radio buttons have the group box as parent, so Qt keeps them exclusive and RBTop alone
    // tells the choice.
    auto* group = new QVBoxLayout(GBSampleGD);
    group->addWidget(RBTop);
    group->addWidget(RBAll);
    auto* layout = new QGridLayout(FramePanel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(CBCheckEmpty, 0, 0, 1, 2);
    layout->addWidget(LBEmpty, 1, 0);
    layout->addWidget(EDCheckCol, 1, 1);
    layout->addWidget(CBRemIL, 2, 0, 1, 2);
    layout->addWidget(cbx_RemoveLinesDistinct, 3, 0, 1, 2);
    layout->addWidget(CBRemWMes, 4, 0, 1, 2);
    layout->addWidget(GBSampleGD, 5, 0, 1, 2);
    // The empty row 6 and column 2 take the spare space and keep the controls at the top left.
    layout->setRowStretch(6, 1);
    layout->setColumnStretch(2, 1);

    // One handler serves the whole page. setChecked does not raise clicked, but setValue raises
    // valueChanged, so the spin box is what needs the FInSetup guard while SetupEdits runs.
    const auto changed = Guarded(FInSetup, [this] { Changed(); });
    for (TQuarvoCheckBox* box : {CBCheckEmpty, CBRemIL, cbx_RemoveLinesDistinct, CBRemWMes})
        connect(box, &QCheckBox::clicked, this, changed);
    for (TQuarvoRadioButton* button : {RBTop, RBAll}) connect(button, &QRadioButton::clicked, this, changed);
    connect(EDCheckCol, QOverload<int>::of(&QSpinBox::valueChanged), this, changed);
    resize(360, 230);
}

TQClass_ReportDataSource* TQFRM_ReportLineOptions::DataSource() const {
    return FPropQuarvo ? dynamic_cast<TQClass_ReportDataSource*>(FPropQuarvo->ParentQuarvo) : nullptr;
}

void TQFRM_ReportLineOptions::SetupEdits() {
    const TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    FInSetup = true;
    CBCheckEmpty->setChecked(source->RemoveEmptyLines());
    EDCheckCol->setValue(int(source->EmptyCheckCol()) + 1);
    EDCheckCol->setEnabled(source->RemoveEmptyLines());
    LBEmpty->setEnabled(source->RemoveEmptyLines());
    CBRemIL->setChecked(source->RemoveDuplicateLines());
    cbx_RemoveLinesDistinct->setChecked(source->RemoveLinesDistinct());
    CBRemWMes->setChecked(source->RemoveEmptyMeasurementLines());
    RBTop->setChecked(source->SampleGDConnect() == TSampleGDConnect::sgdc_top);
    // Any value other than sgdc_top shows as RBAll, so a fill leaves no group without a choice.
    RBAll->setChecked(source->SampleGDConnect() != TSampleGDConnect::sgdc_top);
    FInSetup = false;
}

void TQFRM_ReportLineOptions::Changed() {
    TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    source->SetRemoveEmptyLines(CBCheckEmpty->isChecked());
    // Back to counting from 0: column 3 on the page is stored as 2. It is written even while the
    // empty-line check is off, so the number is kept.
    source->SetEmptyCheckCol(quint8(EDCheckCol->value() - 1));
    source->SetRemoveDuplicateLines(CBRemIL->isChecked());
    source->SetRemoveLinesDistinct(cbx_RemoveLinesDistinct->isChecked());
    source->SetRemoveEmptyMeasurementLines(CBRemWMes->isChecked());
    source->SetSampleGDConnect(RBTop->isChecked() ? TSampleGDConnect::sgdc_top : TSampleGDConnect::sgdc_all);
    EDCheckCol->setEnabled(CBCheckEmpty->isChecked());
    LBEmpty->setEnabled(CBCheckEmpty->isChecked());
    // Reported last, when the source already holds all the new values.
    PropertyChange(LineOptionsChangeKind);
}

} // namespace quarvo
