// The page preview of the print preview dialog: a scroll area that shows the pages drawn on its canvas between
// BeginDoc and EndDoc, one page at a time, scaled to the zoom or fitted to the view, in colour or, on the screen
// only, in grey. Paper sizes are in hundredths of a millimetre; a page's canvas has one unit per hundredth of a
// millimetre from the paper's top left corner.
//
// Nothing here raises: Canvas is none outside BeginDoc/EndDoc; a zoom outside ZoomMin..ZoomMax is clamped.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPicture>

#include <memory>
#include <vector>

class QPainter;

namespace quarvo {

enum class TZoomState : quint8 { zsZoomToFit, zsZoomOther };

class TPrintPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPrintPreview(QWidget* AParent);
    ~TPrintPreview() override;

    int PaperWidth() const { return FPaperWidth; }
    int PaperHeight() const { return FPaperHeight; }
    void SetPaperWidth(int Value) { FPaperWidth = Value; }
    void SetPaperHeight(int Value) { FPaperHeight = Value; }
    // Forgets every page.
    void Clear();
    // The first page starts; NewPage ends it and starts the next; EndDoc ends the last and shows the first.
    void BeginDoc();
    void NewPage();
    void EndDoc();
    QPainter* Canvas() const { return FCanvas.get(); }
    int PageCount() const { return int(FPages.size()); }
    const QPicture& PagePicture(int AIndex) const { return FPages.at(size_t(AIndex)); }

    TZoomState ZoomState() const { return FZoomState; }
    void SetZoomState(TZoomState Value);
    // Percent; setting it switches to zsZoomOther. At zsZoomToFit the zoom at which the page fits the view.
    int Zoom() const;
    void SetZoom(int Value);
    int ZoomMin = 10;
    int ZoomMax = 1000;
    bool Grayscale() const { return FGrayscale; }
    void SetGrayscale(bool Value);
    // The shown page rendered at the current zoom, grey when Grayscale is on (what the screen shows).
    QImage RenderedPage() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FinishPage();
    void UpdateScrollBars();
    int FitZoom() const;

    int FPaperWidth = 21000;
    int FPaperHeight = 29700;
    std::vector<QPicture> FPages;
    std::unique_ptr<QPicture> FRecording;
    std::unique_ptr<QPainter> FCanvas;
    TZoomState FZoomState = TZoomState::zsZoomToFit;
    int FZoom = 100;
    bool FGrayscale = false;
};

} // namespace quarvo
