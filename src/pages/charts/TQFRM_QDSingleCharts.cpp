/*
 * Switches a chart between bar and pie with two radio buttons. SetupEdits shows the stored type; a
 * click stores the new one, posts the change and then has the tree renew the node. The buttons are
 * not exclusive, so the click handler itself keeps exactly one of them checked.
 */
#include "pages/charts/TQFRM_QDSingleCharts.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "tables/TQClass_Table.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDSingleCharts)

TQFRM_QDSingleCharts::TQFRM_QDSingleCharts(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBChartTypes(NamedWidget<TQuarvoGroupBox>(this, "GBChartTypes")),
      RdB_Bar(NamedWidget<TQuarvoRadioButton>(GBChartTypes, "RdB_Bar")),
      RdB_Pie(NamedWidget<TQuarvoRadioButton>(GBChartTypes, "RdB_Pie")),
      ImageBar(NamedWidget<TQuarvoImage>(GBChartTypes, "ImageBar")),
      ImagePie(NamedWidget<TQuarvoImage>(GBChartTypes, "ImagePie")) {
    // GBChartTypes has to stay declared ahead of the buttons and images in the class: members are
    // initialised in declaration order, and these take it as their parent.
    RdB_Bar->setText(GetText(1290));
    RdB_Pie->setText(GetText(1007));
    ImageBar->setFixedSize(16, 16);
    ImagePie->setFixedSize(16, 16);
    // Without the image list the two images stay empty but keep their 16 by 16 space, so the
    // layout does not shift.
    if (PropertyImages) {
        ImageBar->SetImageFromImageList(*PropertyImages, int(CPR_PropertiesImages::PR_BarChart));
        ImagePie->SetImageFromImageList(*PropertyImages, int(CPR_PropertiesImages::PR_PieChart));
    }
    // neither button is checked for a kind outside the two
    auto* group = new QButtonGroup(this);
    // In an exclusive group Qt ignores setChecked(false) on the checked button, so SetupEdits
    // could not clear both once one had been set.
    group->setExclusive(false);
    group->addButton(RdB_Bar);
    group->addButton(RdB_Pie);
    RdB_Bar->setAutoExclusive(false);
    RdB_Pie->setAutoExclusive(false);
    auto* grid = new QGridLayout(GBChartTypes);
    grid->addWidget(ImageBar, 0, 0);
    grid->addWidget(RdB_Bar, 0, 1);
    grid->addWidget(ImagePie, 1, 0);
    grid->addWidget(RdB_Pie, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBChartTypes);
    outer->addStretch(1);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RdB_Bar, RdB_Pie})
        OnClick(this, button, FInSetup, [this, button] {
            TQClass_QDSingleCharts* charts = Charts();
            if (!charts) return;
            // a click always leaves the clicked button alone checked
            button->setChecked(true);
            (button == RdB_Bar ? RdB_Pie : RdB_Bar)->setChecked(false);
            // Exactly one button is checked by now, so testing RdB_Bar alone decides the type. The
            // tree calls below come last because they have to see the stored type.
            charts->SetChartType(RdB_Bar->isChecked() ? TQDChartType::gdbar : TQDChartType::gdpie);
            PropertyChange(201);
            charts->TreeViewUI_RefreshChildNodes(false);
            charts->TreeViewUI_RefreshImage();
        });
}

TQClass_QDSingleCharts* TQFRM_QDSingleCharts::Charts() const {
    return dynamic_cast<TQClass_QDSingleCharts*>(FPropQuarvo);
}

void TQFRM_QDSingleCharts::SetupEdits() {
    const TQClass_QDSingleCharts* charts = Charts();
    if (!charts) return;
    InSetup(FInSetup, [&] {
        RdB_Bar->setChecked(charts->ChartType() == TQDChartType::gdbar);
        RdB_Pie->setChecked(charts->ChartType() == TQDChartType::gdpie);
    });
}

// Puts a sample state with pie chosen on the page, under FInSetup so that the chart is not
// changed. Switching the mode off only reaches the base class.
void TQFRM_QDSingleCharts::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        RdB_Bar->setChecked(false);
        RdB_Pie->setChecked(true);
    });
}

} // namespace quarvo
