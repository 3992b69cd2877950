// What the axis pages share: the main divisions, a width (RBMain) or a number of main divisions (RBAnzahl), and the
// help ticks, laid out alike, each control writing one property of the page's object with its code, the choice
// enabling the width or the count; and the decimals row and the font part of their label pages.
#pragma once

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace quarvo::chartpages {

struct TAxisDivisions {
    TQuarvoRadioButton* RBMain;
    TQuarvoSpinEdit* Width;
    TQuarvoLabel* LBOder;
    TQuarvoRadioButton* RBAnzahl;
    TQuarvoSpinEdit* Count;
    TQuarvoLabel* LBHelp;
    TQuarvoSpinEdit* Help;
};

// The change codes of the choice, the width, the count and the help ticks.
struct TAxisDivisionCodes {
    quint16 Choice, Width, Count, Help;
};

// The captions (1220 and 3191 with a colon, 3190, 1227), the two buttons as one group, and four rows of AGrid from
// ARow: the width with AUnit beside it (none for no unit), "or", the count, the help ticks.
void AddDivisionRows(QWidget* APage, QGridLayout* AGrid, int ARow, const TAxisDivisions& ADivisions,
                     QWidget* AUnit = nullptr);

// The width and the count enabled by the choice.
inline void EnableDivisions(const TAxisDivisions& ADivisions, bool AByNumber) {
    ADivisions.Width->setEnabled(!AByNumber);
    ADivisions.Count->setEnabled(AByNumber);
}

// The handlers: UseAnzahlHaupt from the choice, Step the width's checked value, AnzahlHaupt and AnzahlTeil the
// counts' checked values, each into the page's object of class T, with its code; none while AInSetup is raised.
template <class T>
void ConnectDivisions(TQ3PropertyFrame* APage, const bool& AInSetup, const TAxisDivisions& ADivisions,
                      TAxisDivisionCodes ACodes) {
    const auto object = [APage] { return dynamic_cast<T*>(APage->GetPropertyClassObject()); };
    for (TQuarvoRadioButton* button : {ADivisions.RBMain, ADivisions.RBAnzahl})
        dictionaryframes::OnClick(APage, button, AInSetup, [=] {
            if (!object()) return;
            object()->SetUseAnzahlHaupt(ADivisions.RBAnzahl->isChecked());
            EnableDivisions(ADivisions, ADivisions.RBAnzahl->isChecked());
            APage->PropertyChange(ACodes.Choice);
        });
    dictionaryframes::OnText(APage, ADivisions.Width, AInSetup, [=] {
        if (!object()) return;
        object()->SetStep(ADivisions.Width->CheckedValue());
        APage->PropertyChange(ACodes.Width);
    });
    dictionaryframes::OnText(APage, ADivisions.Count, AInSetup, [=] {
        if (!object()) return;
        object()->SetAnzahlHaupt(quint8(ADivisions.Count->CheckedIntValue()));
        APage->PropertyChange(ACodes.Count);
    });
    dictionaryframes::OnText(APage, ADivisions.Help, AInSetup, [=] {
        if (!object()) return;
        object()->SetAnzahlTeil(quint8(ADivisions.Help->CheckedIntValue()));
        APage->PropertyChange(ACodes.Help);
    });
}

// The stored divisions shown: the choice, the width, the count and the help ticks, and the enabling.
template <class T> void ShowDivisions(const T& AObject, const TAxisDivisions& ADivisions) {
    (AObject.UseAnzahlHaupt() ? ADivisions.RBAnzahl : ADivisions.RBMain)->setChecked(true);
    ADivisions.Width->SetValue(AObject.Step());
    ADivisions.Count->SetIntValue(AObject.AnzahlHaupt());
    ADivisions.Help->SetIntValue(AObject.AnzahlTeil());
    EnableDivisions(ADivisions, AObject.UseAnzahlHaupt());
}

// The decimals of labels: ALabel (1226 with a colon) and AEdit (0 to AMax, one digit) in a row.
QHBoxLayout* DecimalsRow(TQuarvoLabel* ALabel, TQuarvoSpinEdit* AEdit, int AMax);

// The end of a label page: a bevel, ALabel (1022 with a colon) with the font sub-page "SubFrameFont" below it, and
// the page as high as its controls; the sub-page, or none when its class is not registered.
TQ3PropertyFrame* AddFontPart(TQ3PropertyFrame* APage, QVBoxLayout* AOuter, TQuarvoLabel* ALabel);

} // namespace quarvo::chartpages
