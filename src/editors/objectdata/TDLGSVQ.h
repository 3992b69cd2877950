// The layer-query preview: steps through the layers of a layer table and shows, for each layer, the result lines of
// the current layer query's classification and the fill sign it gives; "To layer" returns the layer to the editor.
//
// Failure behaviour: errors while the query lists are filled are swallowed (the lists stay empty); a missing layer
// record or table shows an empty result and an empty preview.
#pragma once

#include "runtime/QuarvoLayerSigns.h"
#include "shell/Q3BForm.h"

class QPaintEvent;

namespace quarvo {

class TQClass_QuarvoObject;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoLabel;
class TQuarvoListBox;

// The number in the last square brackets of the text; -1 when there is none.
int LastBracketNumber(const QString& AText);

// The paint box of the preview: the fill sign over a world of 300 by 200 units fitted into the box less 5 pixels on
// every side, while the preview succeeded.
class TSVQPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit TSVQPreviewBox(QWidget* AParent);
    bool Calculated = false;
    QString SgnTabDesc;
    TLayerSign LayerSign;
    // The world rectangle in the box's pixels.
    QRect WorldRect() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TDLGSVQ : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDLGSVQ(QWidget* AOwner = nullptr);

    // The query list and the classifications of the current query file.
    void FillQueries();
    void FillClassifications();
    // The current layer: buttons, result lines and the preview.
    void ShowLayer();
    void ButtonPrevClick();
    void ButtonNextClick();
    void COB_VUV1Change();
    void COB_VUV2Change();

    TQClass_QuarvoObject* QuarvoObject = nullptr;
    QString DLGDesc;
    int DLGActDS = 0;
    int DLGActLayerID = -1;
    bool SchichtCalc = false;

    TQuarvoLabel* LB_VUV1;
    TQuarvoCBDropDownList* COB_VUV1;
    TQuarvoLabel* LB_VUV2;
    TQuarvoCBDropDownList* COB_VUV2;
    TQuarvoLabel* LB_Sig;
    TSVQPreviewBox* PrevBox1;
    TQuarvoLabel* LB_Erg;
    TQuarvoListBox* ListBox1;
    TQuarvoButton* ButtonPrev;
    TQuarvoButton* ButtonNext;
    TQuarvoButton* ButtonSchicht;
    TQuarvoButton* ButtonCancel;

private:
    bool FFilling = false;
};

// The preview on the object's layer table ADesc from layer AIndex (in and out) of the layer id (-1 main layers).
// True when "To layer" was pressed, with the shown layer in AIndex.
bool ExecuteLayerQueryPreview(TQClass_QuarvoObject& AObject, const QString& ADesc, int& AIndex, int ALayerID);

} // namespace quarvo
