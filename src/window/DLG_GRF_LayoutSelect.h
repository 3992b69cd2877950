// The layout selection of a layout-list page: a modal dialog with the tree of the list's reports, groups and layouts
// on the left and, on the right, the thumbnails of the selected folder or a live preview of the selected layout. The
// preview is TQL_GraphicPaintBox, a small control that draws one graphic document fitted into its area.
#pragma once

#include "base/Q3_TCGraphics.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/Q3BForm.h"

#include <QPoint>

#include <functional>
#include <memory>

class QPushButton;
class QLabel;
class QSplitter;

namespace quarvo {

class TQClass_Graphic;
class TQuarvoDC;
class TWO_System;
class TQClass_LayoutList;
class TQClass_QVLayout;
class TQClass_QVLayouts;
class TQClass_QVLayoutsConfig;
class TQ_Quarvo;
class TQV_ThumbView;

// A panel that draws QuarvoGraphic (not owned) fitted into its area with a 10-pixel inset; without a document the
// area stays white (nothing is drawn with TransparentDrawing). A double click anywhere on it runs OnDblClick.
class TQL_GraphicPaintBox : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQL_GraphicPaintBox(QWidget* AOwner = nullptr);

    bool ShowWorldPage() const { return FShowWorldPage; }
    void SetShowWorldPage(bool Value);
    bool TransparentDrawing() const { return FTransparentDrawing; }
    void SetTransparentDrawing(bool Value);
    // The paint event of the inner paint box: the area of its client rectangle.
    void GraphicPaintBoxPaint(QPainter& APainter);

    QWidget* PaintBox = nullptr;
    TQClass_Graphic* QuarvoGraphic = nullptr;
    // The screen defaults for layer 0, then data placeholders on the screen only and no group outlines.
    TQL_DrawOptions DrawOpt;
    std::function<void()> OnDblClick;
    // Draws over the document with the page's system (page units to the area's pixels); not without a document.
    std::function<void(TQuarvoDC& ADC, TWO_System& AWorld)> OnDrawOver;

private:
    bool FShowWorldPage = true;
    bool FTransparentDrawing = false;
};

class TDlg_Grf_SelectLayoutFromLayoutList : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Client area 928 by 588, at least 300 by 300; caption 1423.
    explicit TDlg_Grf_SelectLayoutFromLayoutList(QWidget* AOwner = nullptr);
    ~TDlg_Grf_SelectLayoutFromLayoutList() override;

    // Help topic 1907, for F1 and the help button.
    int GetHelpID() override;
    // The first activation: the caption label, the single-list settings, the tree of the list with the last shown
    // layout (or the list's folder) selected.
    void FormActivate();
    // OK is enabled only on a layout: the preview shows it; a folder shows its thumbnails.
    void LLTVChange();
    // Nothing unless a layout is selected; else it is remembered as the last layout, ActLListID and ReportIdx take
    // its id and its report's index (-1 outside a report) and the dialog closes with OK.
    void ButtonOKClick();
    // Selects the tree node of the thumbnail's object and accepts when that is a layout.
    void ThumbsDblClick();
    void GraphicBoxDblClick() { ButtonOKClick(); }
    // The thumbnail view shows the entries of that object (a folder); none empties it.
    void SetThumbsObject(TQ_Quarvo* AObject);
    TQ_Quarvo* ThumbsObject() const;
    // The quick-view layout of the selected tree node; none.
    TQClass_QVLayout* SelectedLayout() const;

    QWidget* TopPanel = nullptr;
    QLabel* LBC = nullptr;
    QWidget* LeftPanel = nullptr;
    TQuarvoTreeView* LLTV = nullptr;
    QSplitter* HorSplitter = nullptr;
    QWidget* RightPanel = nullptr;
    QWidget* QVThumbsBorder = nullptr;
    QWidget* BottomPanel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    // The thumbnail view of the quick view, with cells of 240 pixels.
    TQV_ThumbView* QVThumbView = nullptr;
    TQL_GraphicPaintBox* GraphicBox = nullptr;

    std::unique_ptr<TQClass_QVLayouts> QVLayouts;
    std::unique_ptr<TQClass_QVLayoutsConfig> QVConfig;
    bool FirstActivate = true;
    TQClass_LayoutList* LayoutList = nullptr; // not owned
    int ActLListID = -1;
    int ReportIdx = -1;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TQ_Quarvo* FListAllFolder = nullptr;
};

// The dialog with its top-left corner at APosition (the screen origin when that lies on no screen), for the list
// with the layout id and report index; on OK both take the chosen values and the result is true, otherwise they
// stay as they were.
bool SelectLayoutFromLayoutList(TQClass_LayoutList& ALayoutList, int& ALayoutID, int& AReportIdx,
                                const QPoint& APosition);

} // namespace quarvo
