#include "pages/charts/AxisPageSupport.h"

#include "base/QuarvoTexts.h"

#include <QButtonGroup>
#include <QGridLayout>

namespace quarvo::chartpages {

void AddDivisionRows(QWidget* APage, QGridLayout* AGrid, int ARow, const TAxisDivisions& ADivisions,
                     QWidget* AUnit) {
    ADivisions.RBMain->setText(GetTextColon(1220));
    ADivisions.LBOder->setText(GetText(3190));
    ADivisions.RBAnzahl->setText(GetTextColon(3191));
    ADivisions.LBHelp->setText(GetText(1227));
    auto* group = new QButtonGroup(APage);
    group->addButton(ADivisions.RBMain);
    group->addButton(ADivisions.RBAnzahl);
    AGrid->addWidget(ADivisions.RBMain, ARow, 0);
    AGrid->addWidget(ADivisions.Width, ARow, 1);
    if (AUnit) AGrid->addWidget(AUnit, ARow, 2);
    AGrid->addWidget(ADivisions.LBOder, ARow + 1, 0, 1, 3);
    AGrid->addWidget(ADivisions.RBAnzahl, ARow + 2, 0);
    AGrid->addWidget(ADivisions.Count, ARow + 2, 1);
    AGrid->addWidget(ADivisions.LBHelp, ARow + 3, 0);
    AGrid->addWidget(ADivisions.Help, ARow + 3, 1);
}

} // namespace quarvo::chartpages
