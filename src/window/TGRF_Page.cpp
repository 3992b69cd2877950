/*
 * Ties each tab sheet to the drawing surface that lives on it and keeps the page list and the tab
 * widget in step. A page answers questions about its name, its file and closing by asking the
 * surface, which it holds through a QPointer, so the pointer can turn null before the page goes.
 * Adding and deleting change the list first and the tab second, so a signal from the tab widget
 * finds the list up to date. Lookup by file compares canonical names, and playing passes the
 * selected element to a media player of the window.
 */
#include "window/TGRF_Page.h"

#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "runtime/ui/QuarvoControls.h"
#include "window/TGRF_MAIN.h"
#include "window/TGraphMPlay.h"
#include "window/TQGPaintForm.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace quarvo {

// ---- TGRF_Page ----

TGRF_Page::TGRF_Page(QWidget* ATabSheet) {
    GRFWin = new TQGPaintForm(ATabSheet);
    FillParent(ATabSheet, GRFWin);
    GRFWin->show();
    // the surface keeps undo steps of its documents, the first one already
    GRFWin->EnableBackSteps();
}

// If Qt has already freed the tab sheet, GRFWin is null here and BeforeDestroy does nothing.
TGRF_Page::~TGRF_Page() {
    BeforeDestroy();
}

QString TGRF_Page::GetShortName() const {
    if (ADCObject) return ADCObject->ADC_NAME();
    return GRFWin ? GRFWin->GetShortPageName() : QString();
}

QString TGRF_Page::TabCaption() const {
    const QString Name = GetShortName();
    return Name.isEmpty() && GRFWin ? GRFWin->GetGraphicShortFileName() : Name;
}

void TGRF_Page::Play(TGRF_MAIN& AWindow) {
    if (!GRFWin || !GRFWin->DOCUMENTS_CanPlaySelectedElement()) return;
    TGraphMPlay* Player = AWindow.NewGraphMPlay();
    const QRect Rect = ToQRect(GRFWin->DOCUMENTS_GetSelectedObjectScreenRect());
    Player->setGeometry(QRect(GRFWin->viewport()->mapToGlobal(Rect.topLeft()), Rect.size()));
    // the player tells the window when it closes (code 18), so the window frees it
    const QPointer<TGraphMPlay> Guard(Player);
    GRFWin->DOCUMENTS_PlaySelectedElement([&AWindow, Guard](const QString& AFileName, bool AMustDelete) {
        if (!Guard || !Guard->PlayDocument(AFileName, AMustDelete, &AWindow)) return false;
        Guard->show();
        // Gives the new window a chance to paint before the medium starts. The events handled here
        // can also free the player, hence the second test of Guard.
        QCoreApplication::processEvents();
        if (Guard) Guard->CallPlay();
        return true;
    });
    // Frees the player when it never became visible, but only if the window still holds this same
    // one; a player made in the meantime stays.
    if (Guard && !Guard->isVisible() && AWindow.GraphMPlay() == Guard) AWindow.GraphMPlayFree();
}

TQClass_Graphic* TGRF_Page::Graphic() const {
    return GRFWin ? GRFWin->ShownGraphic : nullptr;
}

bool TGRF_Page::CanClosePage() const {
    return !GRFWin || GRFWin->CanClosePage();
}

void TGRF_Page::BeforeDestroy() {
    if (GRFWin) GRFWin->BeforeDestroy();
}

QString TGRF_Page::CanonicalFileName() const {
    if (GRFWin && GRFWin->IsLayoutListPage()) return CanonicalGraphicFileName(GRFWin->GetGraphicFullFileName());
    const TQClass_Graphic* Shown = Graphic();
    // A non-null document implies a surface, so GRFWin needs no further test below.
    if (!Shown || Shown->IsNewGraph) return QString();
    return CanonicalGraphicFileName(GRFWin->GetGraphicFullFileName());
}

// ---- TGRF_Pages ----

TGRF_Pages::TGRF_Pages() = default;
TGRF_Pages::~TGRF_Pages() = default;

TGRF_Page* TGRF_Pages::Page(int Index) const {
    return Index >= 0 && Index < Count() ? FPages[size_t(Index)].get() : nullptr;
}

int TGRF_Pages::IndexOf(const TGRF_Page* APage) const {
    for (int i = 0; i < Count(); ++i)
        if (FPages[size_t(i)].get() == APage) return i;
    return -1;
}

TGRF_Page* TGRF_Pages::AddGRFPage(int AtIdx, TGRF_MAIN* AWindow, QTabWidget* APageControl) {
    Q_UNUSED(AWindow);
    // With 3 pages, an index of 7 becomes 3 and appends, and -1 becomes 0.
    AtIdx = qBound(0, AtIdx, Count());
    auto* Sheet = new QWidget;
    Sheet->setObjectName(QStringLiteral("GRFPage"));
    auto Page = std::make_unique<TGRF_Page>(Sheet);
    TGRF_Page* Result = Page.get();
    FPages.insert(FPages.begin() + AtIdx, std::move(Page));
    // Inserting may already make the new tab the current one and report it: the page is in the list before.
    APageControl->insertTab(AtIdx, Sheet, Result->TabCaption());
    APageControl->setCurrentIndex(AtIdx);
    return Result;
}

void TGRF_Pages::DeleteGRFPage(int Index, QTabWidget* APageControl) {
    if (!Page(Index)) return;
    // Deleting page 2 activates page 1. Deleting page 0 activates the new page 0, which was page 1
    // before.
    const int Neighbour = Index > 0 ? Index - 1 : 0;
    QWidget* Sheet = APageControl->widget(Index);
    // The page first, then its tab: while the tab goes, the page control may report a new current tab.
    FPages.erase(FPages.begin() + Index);
    APageControl->removeTab(Index);
    // removeTab takes the sheet out of the widget without deleting it, so it has to be freed here.
    if (Sheet) Sheet->deleteLater();
    // After the last page has gone the count is 0 and no tab is activated.
    if (APageControl->currentIndex() != Neighbour && Neighbour < APageControl->count())
        APageControl->setCurrentIndex(Neighbour);
}

int TGRF_Pages::GetGRFPage(const QString& AFileName) const {
    const QString Wanted = CanonicalGraphicFileName(AFileName);
    // Without this test an empty name would match the first page with a new document, whose
    // canonical name is empty too.
    if (Wanted.isEmpty()) return -1;
    for (int i = 0; i < Count(); ++i)
        if (FPages[size_t(i)]->CanonicalFileName() == Wanted) return i;
    return -1;
}

void TGRF_Pages::SetMsgWinHandle(QObject* AMsgWinHandle) {
    for (const auto& Page : FPages)
        if (Page->GRFWin) Page->GRFWin->SetMsgWinHandle(AMsgWinHandle);
}

void TGRF_Pages::LanguageChanged() {
    for (const auto& Page : FPages)
        if (Page->GRFWin) Page->GRFWin->LanguageChanged();
}

} // namespace quarvo
