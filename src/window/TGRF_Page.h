// The pages of the graphics window: one TGRF_Page per tab of its page control, each with the drawing surface that
// shows its document, and TGRF_Pages, which owns them in tab order.
//
// Page i of TGRF_Pages is shown on tab i of the page control; every insertion and deletion changes both at the same
// index. A page's surface has the page's tab sheet as its Qt parent; surface and tab sheet are freed with
// deleteLater, so a surface never goes under an operation of its own that is still running. No operation here
// raises for an index out of range: it does nothing, answers nil or -1.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QObject;
class QTabWidget;
class QWidget;

namespace quarvo {

class TQClass_DocumentItem;
class TQClass_Graphic;
class TQGPaintForm;
class TGRF_MAIN;

class TGRF_Page {
public:
    // Makes the drawing surface on the tab sheet (its parent) and shows it; no archive item.
    explicit TGRF_Page(QWidget* ATabSheet);
    // Lets the surface prepare for its end (BeforeDestroy) and frees ADCObject; the surface goes with its tab sheet.
    ~TGRF_Page();
    TGRF_Page(const TGRF_Page&) = delete;
    TGRF_Page& operator=(const TGRF_Page&) = delete;

    // The archive document's name on an archive page, else the surface's short page name.
    QString GetShortName() const;
    // The tab's caption: the short name, the document's short file name ("untitled" for a new one) when that is
    // empty.
    QString TabCaption() const;
    bool IsADCPage() const { return ADCObject != nullptr; }
    // Plays the surface's selected document element in a new media player of the window, placed over the element;
    // nothing when the surface cannot play it. A document the player cannot open goes to the bridge's display
    // handler, and the player that did not show is freed again.
    void Play(TGRF_MAIN& AWindow);
    // The document the surface shows; nil without surface or document.
    TQClass_Graphic* Graphic() const;
    // The page may close without losing changes (the surface's CanClosePage).
    bool CanClosePage() const;
    // Before the page is freed: the surface's BeforeDestroy (the document's mark gsta_InRemoveFromUI is cleared, a
    // layout list freed).
    void BeforeDestroy();
    // The canonical form of the file the page shows, its layout list's file on a layout-list page (ResolveFileCase,
    // then the absolute clean path); empty for a new document.
    QString CanonicalFileName() const;

    QPointer<TQGPaintForm> GRFWin;
    std::unique_ptr<TQClass_DocumentItem> ADCObject;
    // Loads into the page are running (each one counts); the close paths of the window wait until it is 0.
    int InWork = 0;
};

class TGRF_Pages {
public:
    TGRF_Pages();
    ~TGRF_Pages();

    int Count() const { return int(FPages.size()); }
    // The page at the index; nil out of range.
    TGRF_Page* Page(int Index) const;
    int IndexOf(const TGRF_Page* APage) const;

    // Inserts a page and its tab at AtIdx (clamped to 0 .. Count), makes that tab the active one and gives the tab
    // the surface's short file name. The page.
    TGRF_Page* AddGRFPage(int AtIdx, TGRF_MAIN* AWindow, QTabWidget* APageControl);
    // Removes page and tab at the index and activates the neighbour: the index - 1, or 0 for index 0. The page's
    // tab sheet (and with it its surface) is freed later. Nothing for an index out of range.
    void DeleteGRFPage(int Index, QTabWidget* APageControl);
    // The index of the first page whose surface shows that file, the canonical names compared exactly; -1 for none
    // and for an empty name.
    int GetGRFPage(const QString& AFileName) const;

    // Forwarded to every page's surface in page order.
    void SetMsgWinHandle(QObject* AMsgWinHandle);
    void LanguageChanged();

private:
    std::vector<std::unique_ptr<TGRF_Page>> FPages;
};

} // namespace quarvo
