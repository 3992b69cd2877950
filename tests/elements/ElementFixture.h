// The fixture of the element tests: a document with the visible layers 1 and 2, draw options of the screen, a
// picture of 100 by 100 pixels at one pixel a page unit, and a recording device for comparing drawing calls.
#pragma once

#include "document/DocumentTestClasses.h"
#include "document/TQ_GraphicBasic.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {

class ElementTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Document.VisibleLayers = {1, 2};
        InitDrawOptions(1, Options);
        Options.ClipRect = {0, 0, 1000, 1000};
        Image.fill(Qt::white);
    }

    template <class T>
    T* Add(TQ_Quarvo* AParent = nullptr) {
        return AddTestChild<T>(AParent ? AParent : &Document);
    }

    // Runs the drawing on the picture.
    template <class Draw>
    void Paint(Draw ADraw) {
        QPainter painter(&Image);
        TQuarvoDC dc(&painter);
        ADraw(dc);
    }

    // The recorded calls of the drawing.
    template <class Draw>
    QStringList Record(Draw ADraw) {
        TRecordingPaintDevice device;
        {
            QPainter painter(&device);
            TQuarvoDC dc(&painter);
            ADraw(dc);
        }
        return device.Lines();
    }

    static QStringList Starting(const QStringList& ALines, const QString& AWord) {
        QStringList result;
        for (const QString& line : ALines)
            if (line.startsWith(AWord + QLatin1Char(' '))) result << line;
        return result;
    }

    QColor At(int X, int Y) const { return Image.pixelColor(X, Y); }

    std::unique_ptr<TFakeGraphicDocument> DocumentRoot = CreateRoot<TFakeGraphicDocument>();
    TFakeGraphicDocument& Document = *DocumentRoot;
    TWO_System World = TWO_System::CreatePage(100, 100);
    TQL_DrawOptions Options;
    QImage Image{100, 100, QImage::Format_RGB32};
};

} // namespace quarvo::test
