/*
 * Builds the layout pieces that axis pages have in common and leaves the data to the templates in
 * the header. AddDivisionRows places a page's controls, ConnectDivisions makes them write to the
 * page's object and ShowDivisions fills them from it. DecimalsRow hands back a row that the page
 * still has to insert, while AddFontPart closes the page.
 */
#include "pages/charts/AxisPageSupport.h"

#include "base/QuarvoTexts.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo::chartpages {

// Takes the grid rows ARow to ARow + 3, so with ARow 2 the next free row is 6.
void AddDivisionRows(QWidget* APage, QGridLayout* AGrid, int ARow, const TAxisDivisions& ADivisions, QWidget* AUnit) {
    ADivisions.RBMain->setText(GetTextColon(1220));
    ADivisions.LBOder->setText(GetText(3190));
    ADivisions.RBAnzahl->setText(GetTextColon(3191));
    ADivisions.LBHelp->setText(GetText(1227));
    // The group makes the two buttons exclude each other independently of further radio buttons on
    // the page; as a child of APage it is deleted with it.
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

QHBoxLayout* DecimalsRow(TQuarvoLabel* ALabel, TQuarvoSpinEdit* AEdit, int AMax) {
    ALabel->setText(GetTextColon(1226));
    SetupIntSpin(AEdit, 0, AMax);
    AEdit->setMaxLength(1);
    auto* row = new QHBoxLayout;
    row->addWidget(ALabel);
    row->addWidget(AEdit);
    row->addStretch(1);
    return row;
}

TQ3PropertyFrame* AddFontPart(TQ3PropertyFrame* APage, QVBoxLayout* AOuter, TQuarvoLabel* ALabel) {
    ALabel->setText(GetTextColon(1022));
    AOuter->addWidget(new TQuarvoBevel(APage));
    TQ3PropertyFrame* font =
        AddLabelledSubFrame(APage, AOuter, ALabel, QStringLiteral("TQFRM_FontBasic"), QStringLiteral("SubFrameFont"));
    AOuter->addStretch(1);
    // Comes last because the height follows from the controls already placed.
    dictionaryframes::FitHeight(APage);
    return font;
}

} // namespace quarvo::chartpages
