// The symbology of one map layer: the fill, outline and line colours and widths and the marker's style, size and
// colour that the kernel's renderer reads from the layer's parameter list. Colours are picked in the colour dialog
// (their button); widths are pixels, the marker size is twips. OK writes only the values the user changed into the
// list, so every other line of the list stays as it was; Cancel writes nothing.
#pragma once

#include "shell/Q3BForm.h"

#include <vector>

namespace quarvo {

class TGIS_Layer;
class TGIS_ParamsList;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoSpinEdit;

class TQuarvoLayerStyleDialog : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TQuarvoLayerStyleDialog(QWidget* AOwner = nullptr);

    // Shows the values of the list; a key the list lacks shows the renderer's default.
    void Prepare(const TGIS_ParamsList& AParams);
    // Writes the changed values into the list.
    void Apply(TGIS_ParamsList& AParams) const;
    // The colour dialog for the edit; on OK the edit shows the chosen colour.
    void PickColor(TQuarvoButtonEdit* AEdit);

    TQuarvoButtonEdit* ED_AreaColor;
    TQuarvoButtonEdit* ED_AreaOutlineColor;
    TQuarvoSpinEdit* SP_AreaOutlineWidth;
    TQuarvoButtonEdit* ED_LineColor;
    TQuarvoSpinEdit* SP_LineWidth;
    TQuarvoCBDropDownList* CB_MarkerStyle;
    TQuarvoSpinEdit* SP_MarkerSize;
    TQuarvoButtonEdit* ED_MarkerColor;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

private:
    // One value of the list and the control that shows it, with the text shown at the start.
    struct TStyleValue {
        const char* Key;
        QWidget* Control;
        QString Shown;
    };
    QString ControlText(const QWidget* AControl) const;
    std::vector<TStyleValue> FValues;
};

// Runs the dialog over the layer's parameter list; true when confirmed (the changes then stand in the list).
bool ExecuteLayerStyleDialog(QWidget* AOwner, TGIS_Layer& ALayer);

} // namespace quarvo
