// The join-layers dialog of the section tool: when a layer of one log column has been joined to a layer of another,
// it decides the fill of the polygon between them. It shows the left and the right layer's fill and the result, and
// lets the user take either layer's fill, a fill or a colour of the active user palette, or edit the result in the
// property dialog. The left layer is the section tool's first item, the right one its last.
#pragma once

#include "shell/Q3BForm.h"

class QGroupBox;
class QPainter;
class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Graphic;
class TQClass_SignOutLine;
class TQO_SectionToolItem;
class TSignBox;

class TDlgSectionTool : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Client area 506 by 394.
    explicit TDlgSectionTool(QWidget* AOwner = nullptr);

    // The document whose section tool holds the joined layers, and the result sign (neither owned).
    void SetGraphic(TQClass_Graphic* AGraphic);
    void SetResultSign(TQClass_SignOutLine* AResSign);
    // The first and the last item of the section tool; none without items.
    TQO_SectionToolItem* LeftItem() const;
    TQO_SectionToolItem* RightItem() const;

    // Draws the item's layer fill into the box over a world of 200 by 200, as a log column draws the layer; without
    // an item the result.
    void ShowSign(QWidget* ABox, QPainter& APainter, TQO_SectionToolItem* AItem);
    // The layer's fill becomes the result: a vector fill of the item's sign table.
    void GetSignFromMon(TQO_SectionToolItem* AItem);
    // The palette's selected fill, as for a drawn polyline, or its colour (background of a vector result, sign
    // colour of a brush result) becomes the result's.
    void SignBoxChange();
    void ColorBoxChange();
    // The result in the property dialog (560 by 580, panel 280).
    void EditResult();
    void CallHelp();

    QWidget* LeftSign;
    QWidget* RightSign;
    QWidget* ResSign;
    QLabel* LB1;
    QLabel* LB2;
    QGroupBox* GBPalette;
    QLabel* LBSign;
    QLabel* LBColor;
    TSignBox* SignBox;
    TSignBox* ColorBox;
    QPushButton* BTEdit;
    QPushButton* BTOK;
    QPushButton* BTCancel;
    QPushButton* BTHelp;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TQClass_Graphic* FGraphic = nullptr;
    TQClass_SignOutLine* FResSign = nullptr;
};

// The dialog centred on its parent; true when it was closed with OK.
bool ExecuteSectionToolDlg(TQClass_Graphic* AGraphic, TQClass_SignOutLine* AResSign);

} // namespace quarvo
