/*
 * Draws test shapes and graphic files on a page-shaped canvas, and writes an empty metafile. The
 * picture lives in the image FCanvas, which the area widget copies to the screen, while FWorld
 * maps page coordinates to its pixels. SetupArea makes both for the current width and has to run
 * before anything can be drawn; showing the window and changing its width lead there. The drawing
 * commands go through DrawOnCanvas, which opens a painter on the image, runs the given function
 * and asks the area to repaint.
 */
#include "window/TMethGraphicWindow10.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "document/TQClass_Graphic.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/QuarvoEmfWriter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// Shows the window's canvas; a new width is reported to the window.
class TGraphicWindow10Area : public QWidget {
public:
    TGraphicWindow10Area(QWidget* AParent, const QImage& ACanvas, std::function<void()> AOnNewWidth)
        : QWidget(AParent), FCanvas(ACanvas), FOnNewWidth(std::move(AOnNewWidth)) {
        setObjectName(QStringLiteral("PaintArea"));
        // The layout decides the width alone; SetupArea derives the height from it and fixes it.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumSize(105, 149);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The image is drawn unscaled from the top left corner, so it fills the area because
        // SetupArea gives both the same size.
        if (!FCanvas.isNull()) painter.drawImage(0, 0, FCanvas);
    }
    void resizeEvent(QResizeEvent* AEvent) override {
        QWidget::resizeEvent(AEvent);
        // SetupArea itself changes the height, and reacting to the width alone keeps that from
        // calling it again. Before the window is visible the width is not final, so the first
        // setup is left to showEvent.
        if (AEvent->size().width() != AEvent->oldSize().width() && isVisible() && FOnNewWidth) FOnNewWidth();
    }

private:
    // A reference to the window's own image: when SetupArea replaces the picture, the next paint
    // shows the new one without being told.
    const QImage& FCanvas;
    std::function<void()> FOnNewWidth;
};

QPushButton* NewButton(QWidget* AOwner, const char* AName, quint16 AText) {
    auto* button = new QPushButton(GetText(AText), AOwner);
    button->setObjectName(QLatin1String(AName));
    return button;
}

} // namespace

TMethGraphicWindow10::TMethGraphicWindow10(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethGraphicWindow10"));
    setWindowTitle(QStringLiteral("TestMethod Graphic"));
    LBRenderer = new QLabel(QStringLiteral("GDI / GDI+ / Skia"), this);
    LBRenderer->setObjectName(QStringLiteral("LBRenderer"));
    LBLineWidth = new QLabel(GetTextColon(1050), this);
    LBLineWidth->setObjectName(QStringLiteral("LBLineWidth"));
    EdLineWidth = new TQuarvoSpinEdit(this);
    EdLineWidth->setObjectName(QStringLiteral("EdLineWidth"));
    EdLineWidth->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    EdLineWidth->SetMinValue(1);
    EdLineWidth->SetMaxValue(100);
    EdLineWidth->SetIncrement(1);
    EdLineWidth->SetValue(10);
    LBLineWidth->setBuddy(EdLineWidth);
    BtnRectangle = NewButton(this, "BtnRectangle", 1004);
    BtnCircle = NewButton(this, "BtnCircle", 1007);
    BtnGraphic = NewButton(this, "BtnGraphic", 1078);
    BtnMetafile = NewButton(this, "BtnMetafile", 2903);
    BtnHelp = NewButton(this, "BtnHelp", 2684);
    BtnClose = NewButton(this, "BtnClose", 2730);
    PaintArea = new TGraphicWindow10Area(this, FCanvas, [this] { SetupArea(); });

    auto* tools = new QVBoxLayout;
    tools->addWidget(LBRenderer);
    tools->addWidget(LBLineWidth);
    tools->addWidget(EdLineWidth);
    for (QPushButton* button : {BtnRectangle, BtnCircle, BtnGraphic, BtnMetafile}) tools->addWidget(button);
    tools->addStretch(1);
    tools->addWidget(BtnHelp);
    tools->addWidget(BtnClose);
    auto* area = new QVBoxLayout;
    area->addWidget(PaintArea);
    area->addStretch(1);
    auto* main = new QHBoxLayout(this);
    main->addLayout(tools);
    main->addLayout(area, 1);

    connect(BtnRectangle, &QPushButton::clicked, this, [this] { GuardedCall([&] { DrawRectangle(); }); });
    connect(BtnCircle, &QPushButton::clicked, this, [this] { GuardedCall([&] { DrawCircle(); }); });
    connect(BtnGraphic, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnGraphicClick(); }); });
    connect(BtnMetafile, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnMetafileClick(); }); });
    connect(BtnHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { done(mrCancel); });
    resize(640, 760);
}

TMethGraphicWindow10::~TMethGraphicWindow10() = default;

bool TMethGraphicWindow10::PrepareNode() {
    // A window without a node is refused as well, since dynamic_cast of a null pointer gives null.
    return dynamic_cast<TQOMDB_Project*>(QOMClass()) != nullptr;
}

void TMethGraphicWindow10::InitAfterShow() {
    if (isVisible()) SetupArea();
}

void TMethGraphicWindow10::showEvent(QShowEvent* Event) {
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored, and needs no new setup.
    TQuarvoMethodForm::showEvent(Event);
    // the layout has given the area its width by now
    if (!Event->spontaneous()) SetupArea();
}

// Cheap to call repeatedly: showEvent, InitAfterShow and the area's resize may all ask for the
// same width, and the calls after the first return early.
void TMethGraphicWindow10::SetupArea() {
    const int width = PaintArea->width();
    // The height follows from the width in the proportions of the page, rounded to whole pixels.
    const int height = int(std::lround(width * double(PageHeight) / PageWidth));
    if (FWorld && FCanvas.width() == width) return;
    if (PaintArea->height() != height) PaintArea->setFixedHeight(height);
    // what was drawn before keeps its place on the page
    if (FCanvas.isNull()) {
        FCanvas = QImage(width, height, QImage::Format_RGB32);
        FCanvas.fill(Qt::white);
    } else {
        // The finished pixels are scaled, not the shapes drawn again, so detail lost at a small
        // width does not return at a larger one. The aspect ratio is ignored because the rounded
        // height may differ slightly from the exact one, and the image must fill the area.
        FCanvas = FCanvas.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Built anew together with the canvas, as it holds the pixel size of the canvas. The device y
    // values are passed from height to 0, against the downward direction of image rows.
    FWorld = std::make_unique<TWO_System>(0, 0, PageWidth, PageHeight, 0, height, width, 0, false, FitType::UnFit);
    PaintArea->update();
}

void TMethGraphicWindow10::DrawOnCanvas(const std::function<void(TQuarvoDC&, const TWO_System&)>& ADraw) {
    // Before the first setup there is neither a mapping nor an image, and the drawing is dropped.
    if (!FWorld || FCanvas.isNull()) return;
    {
        // The inner block ends the painter before the repaint is requested. The device context is
        // declared after the painter it uses and so goes first, also when ADraw throws.
        QPainter painter(&FCanvas);
        TQuarvoDC dc(&painter);
        ADraw(dc, *FWorld);
    }
    PaintArea->update();
}

namespace {

// A solid black line whose width is ATenths tenths of a millimetre in the world.
std::unique_ptr<TQClass_Line> WorldLine(int ATenths) {
    auto line = CreateRoot<TQClass_Line>();
    line->SetStyle(1);
    line->SetColor(0);
    line->SetExtendedPen(true);
    // Tenths become hundredths of a millimetre: the default 10 gives 100, which is 1 mm. The spin
    // edit's limit of 100 gives 1000, well within 16 bits.
    line->SetWidthHMM(quint16(ATenths * 10));
    return line;
}

} // namespace

void TMethGraphicWindow10::DrawRectangle() {
    // The width is read before the canvas is touched. The shape is added to what is already there,
    // as neither this method nor DrawCircle clears the page.
    const auto line = WorldLine(EdLineWidth->CheckedIntValue());
    DrawOnCanvas([&](TQuarvoDC& ADC, const TWO_System& AWorld) {
        // The variable keeps the brush that SelectBrush returns, and it is selected again after
        // the shape. The shape itself is drawn without a fill, so that the earlier drawing shows
        // through its inside.
        const QBrush none = ADC.SelectBrush(Qt::NoBrush);
        line->DrawRectangle(ADC, AWorld, 200, 200, PageWidth - 200, PageHeight - 200);
        ADC.SelectBrush(none);
    });
}

void TMethGraphicWindow10::DrawCircle() {
    const auto line = WorldLine(EdLineWidth->CheckedIntValue());
    DrawOnCanvas([&](TQuarvoDC& ADC, const TWO_System& AWorld) {
        const QBrush none = ADC.SelectBrush(Qt::NoBrush);
        // Dividing by 2.0 keeps the half unit that integer division would lose for an odd page
        // size.
        line->DrawCircle(ADC, AWorld, PageWidth / 2.0, PageHeight / 2.0, 800);
        ADC.SelectBrush(none);
    });
}

void TMethGraphicWindow10::BtnGraphicClick() {
    QString fileName;
    if (ExecuteOpenDialog(GetText(1564) + QLatin1Char('\n') + GetText(1407), fileName, QStringLiteral("GraphicWindow10")))
        DrawGraphicFile(fileName);
}

// Loading and calculating come before the canvas is opened, so an exception from either leaves the
// earlier picture in place. The graphic lives until the end of the method, which covers the
// drawing function that refers to it.
void TMethGraphicWindow10::DrawGraphicFile(const QString& AFileName) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileExt(AFileName);
    graphic->CalcAllDraw();
    DrawOnCanvas([&](TQuarvoDC& ADC, const TWO_System&) {
        // Unlike the two shapes, a graphic replaces the picture, so the canvas is cleared first.
        ADC.Painter()->fillRect(FCanvas.rect(), Qt::white);
        TQL_DrawOptions options;
        InitDrawOptions(graphic->LAYER_ActLayer(), options);
        // The target is the whole canvas in pixels; the page mapping is not used here.
        graphic->StretchDraw(ADC, options, TRect{0, 0, FCanvas.width(), FCanvas.height()}, true);
    });
}

void TMethGraphicWindow10::BtnMetafileClick() {
    QString fileName;
    if (ExecuteSaveDialogFilter(GetText(2904), fileName, QStringLiteral("GraphicWindow10"), false))
        WriteEmptyMetafile(fileName);
}

void TMethGraphicWindow10::WriteEmptyMetafile(const QString& AFileName) {
    TQuarvoEmfWriter emf(AFileName, QSize(PageWidth, PageHeight));
    QPainter painter;
    if (!painter.begin(&emf)) throw EQuarvoError::CreateResFmt(1686, {AFileName});
    // Called explicitly because the painter's destructor would end the painting too, but lose the
    // result. A failure at the end is thus reported with the same text and file name as one at the
    // start.
    if (!painter.end()) throw EQuarvoError::CreateResFmt(1686, {AFileName});
}

// Ties the class name to a function that makes the window, so this must run before the window is
// requested by that name.
void RegisterGraphicWindow10Class() {
    RegisterMethodWindowClass(QStringLiteral("TMethGraphicWindow10"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethGraphicWindow10(AOwner); });
}

} // namespace quarvo
