// What the cross-section property pages share: their numeric edits, step captions, paper group and drawing-order
// frame.
#pragma once

#include <QtGlobal>

class QBoxLayout;
class QGroupBox;
class QWidget;

namespace quarvo {

class TQ3PropertyFrame;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// A spin edit with ADecimals decimals (0: whole numbers), limited to AMin .. AMax when they differ, stepped by
// AIncrement.
TQuarvoSpinEdit* SectionPageSpin(QWidget* AParent, int ADecimals, double AMin, double AMax, double AIncrement);
// The four word-wrapped step captions "1) " ... "4) " with the texts, added to the layout; AStepLabels receives them.
void AddStepLabels(QWidget* AParent, QBoxLayout* ALayout, const quint16 (&ATexts)[4], TQuarvoLabel* (&AStepLabels)[4]);
// The paper group (1047) with the page-fit switch (1368) and the minimum paper size (1364 and its value label),
// added to the layout, then the layout's stretch.
void AddPaperGroup(QWidget* AParent, QBoxLayout* ALayout, QGroupBox*& AGroup, TQuarvoCheckBox*& AFitPage,
                   TQuarvoLabel*& AMinCaption, TQuarvoLabel*& AMinValue);
// The drawing-order frame "SubFrameZReihe" added to the layout when its class is registered; none until then.
TQ3PropertyFrame* AddDrawingOrderFrame(QWidget* AParent, QBoxLayout* ALayout);

} // namespace quarvo
