// The test window of the drawing primitives (command 177, modal, database tree), captioned "TestMethod Graphic".
// It accepts only a project node. Once shown, its drawing area takes the proportion of an upright A4 page (height =
// width x 2970 / 2100, rounded) and a world system of 2100 by 2970 units (tenths of a millimetre, the origin at the
// lower left). Its buttons draw a rectangle and a circle with the line width of the spin edit (tenths of a
// millimetre), draw a graphic or layout file chosen in the open dialog into the area (kept in proportion), or write
// an empty A4 page to an EMF file chosen in the save dialog. Help topic 2997.
//
// Failure behaviour: a cancelled dialog changes nothing; a file that cannot be read or written raises the program's
// error (the window stays open, the area as it was).
#pragma once

#include "shell/Q3BForm.h"

#include <QImage>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace quarvo {

class TQuarvoDC;
class TQuarvoSpinEdit;
class TWO_System;

class TMethGraphicWindow10 : public TQuarvoMethodForm {
public:
    // The page of the world system, tenths of a millimetre.
    static constexpr int PageWidth = 2100;
    static constexpr int PageHeight = 2970;

    explicit TMethGraphicWindow10(QWidget* AOwner = nullptr);
    ~TMethGraphicWindow10() override;

    int GetHelpID() override { return 2997; }
    // Only a project node of the database tree.
    bool PrepareNode() override;
    // The area in its proportion and the world system, when the window has its size already.
    void InitAfterShow() override;

    // The rectangle 200 units inside the page, the circle of radius 800 about its centre, each in black with the
    // width of the spin edit.
    void DrawRectangle();
    void DrawCircle();
    // Asks for the file; the chosen one is drawn.
    void BtnGraphicClick();
    void DrawGraphicFile(const QString& AFileName);
    // Asks for the file; the empty page is written to the chosen one.
    void BtnMetafileClick();
    void WriteEmptyMetafile(const QString& AFileName);

    // The picture of the area and its world system; none before the window was shown.
    const QImage& Canvas() const { return FCanvas; }
    const TWO_System* World() const { return FWorld.get(); }

    QLabel* LBRenderer = nullptr;
    QLabel* LBLineWidth = nullptr;
    TQuarvoSpinEdit* EdLineWidth = nullptr;
    QPushButton* BtnRectangle = nullptr;
    QPushButton* BtnCircle = nullptr;
    QPushButton* BtnGraphic = nullptr;
    QPushButton* BtnMetafile = nullptr;
    QPushButton* BtnHelp = nullptr;
    QPushButton* BtnClose = nullptr;
    QWidget* PaintArea = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The area's height for its width, the canvas of the area's size (white at first, else the earlier drawing
    // scaled) and its world system; again whenever the area gets another width.
    void SetupArea();
    // Draws on the canvas with the world system and shows it; nothing before the area was set up.
    void DrawOnCanvas(const std::function<void(TQuarvoDC&, const TWO_System&)>& ADraw);

    QImage FCanvas;
    std::unique_ptr<TWO_System> FWorld;
};

// Registers the window class of command 177.
void RegisterGraphicWindow10Class();

} // namespace quarvo
