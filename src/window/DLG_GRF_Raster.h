// The fill-pattern dialog: picks a pattern of the brush-style palette with its foreground and background colours
// and shows a sample of the fill. Cancel leaves the caller's values as they were.
#pragma once

#include "platform/Types.h"
#include "shell/Q3BForm.h"

#include <QPoint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TSignBox;

class TDlgRaster : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Client area 386 by 365, caption 1561.
    explicit TDlgRaster(QWidget* AOwner = nullptr);

    // The pattern box selects SignIndex, the colour box the index of the foreground colour.
    void FormActivate();
    void SignBoxChange();
    void SColorBoxChange();
    // "Foreground" or "Background": the colour box shows that colour.
    void RBFCClick();
    // The colour dialog edits the selected one of the two colours.
    void SBtnMoreClick();
    // The sample: white, and 8 pixels inside a rectangle with a thin black outline in the fill.
    void MonBoxPaint(QPainter& APainter);

    bool IFillMod = false;
    qint32 SignIndex = 0;
    TColor SignColor = 0;
    TColor BackColor = 0xFFFFFF;

    QGroupBox* GBSignatur = nullptr;
    TSignBox* SignBox = nullptr;
    TSignBox* SColorBox = nullptr;
    QLabel* LBColor = nullptr;
    QPushButton* SBtnMore = nullptr;
    QRadioButton* RBFCSign = nullptr;
    QRadioButton* RBFCBack = nullptr;
    QGroupBox* GBMonitor = nullptr;
    QWidget* MonBox = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void SelectColorIndex(TColor AColor);
    bool FActivated = false;
};

// The dialog centred on APosition; on OK the pattern index and the two colours take the chosen values and the
// result is true.
bool ExecuteRasterDlg(qint32& ASignIndex, TColor& ASignColor, TColor& ABackColor, const QPoint& APosition);
// The rectangle filled with the brush style of the brush-style palette in the two colours and outlined with the
// painter's pen; nothing without the palette.
void DrawBrushStyleSample(QPainter& APainter, const QRect& ARect, int ABrushStyle, TColor ABackColor,
                          TColor ASignColor);

} // namespace quarvo
