/*
 * Builds the controls that tool pages have in common: number fields, numbered step labels, the
 * paper group and a drawing-order frame. Each function creates its widgets under a Qt parent,
 * which frees them, and hands back plain pointers as result or through reference parameters. All
 * but SectionPageSpin also add them to the caller's layout, so the order of the calls is the order
 * on the page.
 */
#include "sections/tools/SectionPageSupport.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

// ADecimals of 0 gives a whole-number field; it must stay within 0 to 255 because of the cast.
TQuarvoSpinEdit* SectionPageSpin(QWidget* AParent, int ADecimals, double AMin, double AMax, double AIncrement) {
    auto* edit = new TQuarvoSpinEdit(AParent);
    edit->SetSpinValueType(ADecimals > 0 ? TQuarvoSpinValueType::vtFloat : TQuarvoSpinValueType::vtInteger);
    edit->SetFloatDecimals(quint8(ADecimals));
    edit->SetMinValue(AMin);
    edit->SetMaxValue(AMax);
    edit->SetIncrement(AIncrement);
    edit->setMinimumWidth(90);
    // below its least height the edit would not place its buttons
    edit->setMinimumHeight(edit->GetMinHeight());
    return edit;
}

void AddStepLabels(QWidget* AParent, QBoxLayout* ALayout, const quint16 (&ATexts)[4], TQuarvoLabel* (&AStepLabels)[4]) {
    for (int i = 0; i < 4; ++i) {
        auto* label = new TQuarvoLabel(AParent);
        label->SetAutoSize(false);
        label->SetWordWrap(true);
        // The numbering starts at 1, so ATexts[0] appears after "1) ".
        label->SetCaption(QString::number(i + 1) + QStringLiteral(") ") + GetText(ATexts[i]));
        ALayout->addWidget(label);
        AStepLabels[i] = label;
    }
}

void AddPaperGroup(QWidget* AParent, QBoxLayout* ALayout, QGroupBox*& AGroup, TQuarvoCheckBox*& AFitPage,
                   TQuarvoLabel*& AMinCaption, TQuarvoLabel*& AMinValue) {
    AGroup = new QGroupBox(GetText(1047), AParent);
    auto* paper = new QGridLayout(AGroup);
    AFitPage = new TQuarvoCheckBox(AGroup);
    AFitPage->setText(GetText(1368));
    AMinCaption = new TQuarvoLabel(AGroup);
    AMinCaption->SetCaption(GetText(1364));
    // Gets no caption here; the caller fills in the value.
    AMinValue = new TQuarvoLabel(AGroup);
    paper->addWidget(AFitPage, 0, 0, 1, 2);
    paper->addWidget(AMinCaption, 1, 0);
    paper->addWidget(AMinValue, 1, 1);
    paper->setColumnStretch(1, 1);
    ALayout->addWidget(AGroup);
    // The stretch takes the free height, so anything added to this layout later stands below the
    // gap.
    ALayout->addStretch(1);
}

TQ3PropertyFrame* AddDrawingOrderFrame(QWidget* AParent, QBoxLayout* ALayout) {
    // the drawing order comes from the graphic-element pages when they are there
    TQ3PropertyFrameClass order = FindPropertyFrameClass(QStringLiteral("TQFRM_ZReihenfolge"));
    // Callers have to expect null; the layout is then unchanged.
    if (!order) return nullptr;
    TQ3PropertyFrame* frame = order->Create(AParent);
    frame->setObjectName(QStringLiteral("SubFrameZReihe"));
    ALayout->addWidget(frame);
    return frame;
}

} // namespace quarvo
