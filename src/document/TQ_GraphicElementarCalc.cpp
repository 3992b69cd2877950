// Recalculation of elements, the reactions to property changes, the problem information and the depth calculation
// of the depth-related elements of an object frame.
#include "document/TQ_GraphicElementar.h"

#include "base/NumericHelpers.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQuarvoPrinter.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQ_RenderCanvas.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QLocale>
#include <QScopeGuard>
#include <array>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// The problem and remedy texts of the calculation errors that have a row.
struct TCalcErrorProblem {
    // The row is picked by comparing this with CalcError, and the first match wins, so an error
    // code should stand in one row only.
    quint8 Error;
    quint16 Problem;
    quint16 Remedy;
};

// The array size has to match the number of rows. A larger size would add zero-filled rows, and
// their Error of 0 would match the CalcError of an element that has no error. A code without a row
// is allowed and leaves ProblemNone in place.
constexpr std::array<TCalcErrorProblem, 7> CalcErrorProblems{{
    {TQClass_GraphicElementar::CalcErrorMasterNotCalculated, 1194, 1195},
    {TQClass_GraphicElementar::CalcErrorTextDoesNotFit, 1189, 1190},
    {TQClass_GraphicElementar::CalcErrorTooManyPages, 1191, 1188},
    {TQClass_GraphicElementar::CalcErrorTooNarrow, 1192, 1190},
    {TQClass_GraphicElementar::CalcErrorNoMaster, 1235, 1236},
    {TQClass_GraphicElementar::CalcErrorNoFrameMaster, 1312, 1313},
    {TQClass_GraphicElementar::CalcErrorNoElevation, 1588, 1589},
}};

constexpr quint16 ProblemNone = 1180;
constexpr quint16 ProblemNoDatabase = 1184;
constexpr quint16 RemedyNoDatabase = 3253;
constexpr quint16 ProblemScalePaperUnit = 10415;
constexpr quint16 RemedyScalePaperUnit = 10416;

} // namespace

// ---- recalculation ----

void TQClass_GraphicElementar::CalcDraw(TQuarvoDC*) {
    // The device context is not used here; the plain overload does all the work.
    CalcDraw();
}

void TQClass_GraphicElementar::CalcDraw() {
    // The screen buffer is dropped before the new extent is worked out, so no picture buffered
    // under the old state outlives the recalculation.
    ClearScreenBuffer();
    ElementarCalcDraw();
}

void TQClass_GraphicElementar::ElementarCalcDraw() {
    SetExtention();
    // Handed over after SetExtention, so the rectangle is the one that holds once the extent has
    // been set.
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TQClass_GraphicElementar::CalcDrawCanvas() {
    // The canvas comes from the render environment of this element. Without one the method returns
    // silently and the element keeps its previous calculation.
    QPainter* canvas = GetRenderCanvas(this);
    if (!canvas) return;
    TQuarvoDC dc(canvas);
    CalcDraw(&dc);
}

void TQClass_GraphicElementar::CalcDrawThroughMaster(TQuarvoDC* CalcDC) {
    // The master is determined afresh through CALC_SetMaster instead of being read with
    // CALC_GetMaster. When another element is the master, its CalcDraw is started in place of this
    // element's own.
    TQClass_GraphicElementar* master = CALC_SetMaster();
    if (!master || master == this)
        CalcDraw(CalcDC);
    else
        master->CalcDraw(CalcDC);
}

void TQClass_GraphicElementar::CreateElementPicturesCalcDrawDC() {
    // The pictures must exist before the calculation, which reads their depths, and the dependent
    // elements are refreshed last, when the new result is there.
    CreateElementPictures();
    CalcDrawCanvas();
    Link_RefreshDependingElements();
}

// ---- property-change reactions ----

void TQClass_GraphicElementar::PropertyChangeRedraw(TQ_Quarvo*) {
    // The refresh rectangle is handed over before and after the change. If the steps between alter
    // it, both the area left behind and the area newly covered get repainted.
    AddRectToUpdNew(ScreenRefreshRectangle);
    ClearScreenBuffer();
    LEGEND_FinalCalculation();
    Link_RefreshDependingElements();
    AddRectToUpdNew(ScreenRefreshRectangle);
}

// Copies the palette's current selection into the matching part of this element and returns
// whether something was assigned. UserPaletteSelection.Style decides which part is meant. If the
// palette, the target or the chosen template is missing, the method returns false before it
// changes the element.
bool TQClass_GraphicElementar::AssignPropsFromPalette() {
    const TGRF_UserPalettesREG* registry = UserPalettesREG();
    const TQClass_UserPalette* palette = registry ? registry->ActivePalette() : nullptr;
    if (!palette) return false;
    bool result = false;
    switch (UserPaletteSelection.Style) {
    case TSignStyle::sbsUsrFill: {
        const TQClass_SignOutLine* signOutLine = GetSignOutLine();
        const TQClass_GraphicBasic* basic = GetBasic();
        // Both are needed: the sign is the target of the assignment, and the ident of the basic
        // object tells the palette what kind of element asks.
        if (!signOutLine || !basic) return false;
        result = palette->SelectedGraphicSignToSign(signOutLine->Sign(), basic->GetIdent());
        break;
    }
    case TSignStyle::sbsUsrLine: {
        TQClass_Line* line = GetOutLine();
        const TQClass_Line* chosen = palette->SelectedLine();
        if (!line || !chosen) return false;
        line->AssignClass(chosen);
        result = true;
        break;
    }
    case TSignStyle::sbsUsrFont: {
        TQClass_Font* font = GetFont();
        const TQClass_Font* chosen = palette->SelectedFont();
        if (!font || !chosen) return false;
        // The font is taken over property by property and not as a whole object, so a font
        // property that is not listed here keeps the value the element had.
        font->SetFontName(chosen->FontName());
        font->SetFontSize(chosen->FontSize());
        font->SetFontBold(chosen->FontBold());
        font->SetFontItalic(chosen->FontItalic());
        font->SetFontUnderline(chosen->FontUnderline());
        font->SetFontStrikeOut(chosen->FontStrikeOut());
        font->SetFontColor(chosen->FontColor());
        // Font name and size can change the room the text needs. The old rectangle is therefore
        // handed over first, then the element is recalculated, and the common end of the method
        // hands over the new rectangle.
        AddRectToUpdNew(ScreenRefreshRectangle);
        CalcDrawCanvas();
        result = true;
        break;
    }
    case TSignStyle::sbsUsrSymb: {
        TQClass_GraphicSymbol* symbol = GetSymbol();
        const TQClass_GraphicSymbol* chosen = palette->SelectedSymbol();
        // All four objects are checked before the first assignment, so a symbol is never left with
        // only a part of the template.
        if (!symbol || !chosen || !symbol->SymbolDefs() || !chosen->SymbolDefs()) return false;
        symbol->SymbolDefs()->AssignClass(chosen->SymbolDefs());
        // The outline follows only when the palette asks for it and both symbols have one.
        // Otherwise just the symbol definition changes, which still counts as success.
        if (palette->AssignSymbolOutLine() && symbol->SignOutLine() && chosen->SignOutLine())
            symbol->SignOutLine()->AssignClass(chosen->SignOutLine());
        result = true;
        break;
    }
    case TSignStyle::sbsUsrColor: {
        const TColor color = palette->SelectedColor();
        // The colour goes to the first part the element has, in the order sign, line, font. An
        // element with a sign outline but no sign colours ends with false and does not go on to
        // its line or font.
        const TQClass_SignOutLine* signOutLine = GetSignOutLine();
        if (signOutLine) {
            const TQClass_GraphicSign* sign = signOutLine->Sign();
            TQClass_SignColors* colors = sign ? sign->Colors() : nullptr;
            if (!colors) return false;
            const TQClass_MergedSign* defs = sign->SignDefs();
            // With a brush fill the chosen colour becomes the sign colour; with other fill types,
            // or without a definition, it becomes the background colour.
            if (defs && defs->SignType() == TQLBT_FillType::FTQL_Brush)
                colors->SetSignColor(color);
            else
                colors->SetBackColor(color);
            // Marks the colours as set by the user, in addition to the colour value itself.
            colors->SetUserDefined(true);
        } else if (TQClass_Line* line = GetOutLine()) {
            line->SetColor(color);
        } else if (TQClass_Font* font = GetFont()) {
            font->SetFontColor(color);
        } else {
            return false;
        }
        result = true;
        break;
    }
    default:
        return false;
    }
    if (result) AddRectToUpdNew(ScreenRefreshRectangle);
    return result;
}

void TQClass_GraphicElementar::PropertyChangeCalcDraw(TQuarvoDC* CalcDC, TQ_Quarvo*) {
    AddRectToUpdNew(ScreenRefreshRectangle);
    LEGEND_FinalCalculation();
    // Unlike PropertyChangeCalcDrawPict, this refreshes the dependent elements before the
    // calculation and leaves the element's pictures as they are.
    Link_RefreshDependingElements();
    CalcDraw(CalcDC);
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TQClass_GraphicElementar::PropertyChangeCalcDrawPict(TQuarvoDC* CalcDC) {
    AddRectToUpdNew(ScreenRefreshRectangle);
    // The pictures are cleared and built anew before the calculation, because the page breaks and
    // text places are derived from their depths.
    ClearElementPictures();
    CreateElementPictures();
    const TQClass_GraphicBasic* basic = GetBasic();
    // Depth-related elements share the page breaks of their master, so a change to one of them
    // starts the calculation at the master. Other kinds are calculated on their own.
    if (basic && DepthRelatedKinds().Contains(basic->GetIdent()))
        CalcDrawThroughMaster(CalcDC);
    else
        CalcDraw(CalcDC);
    Link_RefreshDependingElements();
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TQClass_GraphicElementar::PropertyChangeCalcDrawPictDC() {
    // Without a canvas the whole reaction is skipped, including the rebuilding of the pictures.
    QPainter* canvas = GetRenderCanvas(this);
    if (!canvas) return;
    TQuarvoDC dc(canvas);
    PropertyChangeCalcDrawPict(&dc);
}

// A changed depth range alters which pictures exist, so they are all created again before the
// master is calculated. PropertyChangeScale takes the same path without this step, since a scale
// only changes how existing pictures are laid out.
void TQClass_GraphicElementar::PropertyChangeRange(TQuarvoDC* CalcDC) {
    CALC_CheckScaleField();
    // Cleared before the calculation, so the rectangles gathered from here on come from the new
    // layout.
    ClearRectUpdNew();
    CALC_CreateAllPictures();
    CalcDrawThroughMaster(CalcDC);
}

void TQClass_GraphicElementar::PropertyChangeScale(TQuarvoDC* CalcDC) {
    CALC_CheckScaleField();
    ClearRectUpdNew();
    CalcDrawThroughMaster(CalcDC);
}

// ---- problem information ----

void TQClass_GraphicElementar::GetProblemInfoFrameObjects(TQL_ProblemInfo& ProblemInfo) {
    // The result is reset first, so nothing from an earlier query stays in the fields that are not
    // set below.
    ProblemInfo = TQL_ProblemInfo();
    ProblemInfo.TheProblem = ProblemNone;
    // The missing database takes precedence: while there is none, CalcError is not looked at.
    if (!GetDATA_Database()) {
        ProblemInfo.TheProblem = ProblemNoDatabase;
        ProblemInfo.TheLoesung = RemedyNoDatabase;
        return;
    }
    for (const TCalcErrorProblem& row : CalcErrorProblems)
        if (row.Error == CalcError) {
            ProblemInfo.TheProblem = row.Problem;
            ProblemInfo.TheLoesung = row.Remedy;
            return;
        }
}

void TQClass_GraphicElementar::HandleProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    if (const TQClass_ScaleParams* scale = INFO_GetScaleParams(); scale && scale->ScalePaperUnitSymbol().isEmpty()) {
        ProblemInfo.TheProblem = ProblemScalePaperUnit;
        ProblemInfo.TheLoesung = RemedyScalePaperUnit;
    }
    GetProblemInfo(ProblemInfo);
}

// ---- the depth calculation ----

void TQClass_GraphicElementar::DoCalculation(TQuarvoDC* CalcDC, bool NullBased) {
    // Both results are cleared at the start. The steps below read CalcOK as false until their own
    // success sets it, and GetNullBaseLine answers with the plain YPos during that time. A return
    // before the fallback at the end leaves the rectangle untouched.
    CalcOK = false;
    CalcError = 0;
    if (!INFO_GetScaleParams()) return;
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    if (HasPict()) {
        // World converts layout coordinates to device coordinates. The Screen members are in
        // device units, while the values of the basic object stay in layout units.
        TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        CalcError = PrepareCalculation(&world);
        if (CalcError == 0) {
            // The base height must be settled before the layout, because the usable page height is
            // YWide less BasePY. For a master it is corrected once more after CalculateMaster.
            CorrectBasePY(&world);
            if (IsMaster) {
                CalculateMaster(CalcDC, &world);
                CorrectBasePY(&world);
            } else if (TQClass_GraphicElementar* master = CALC_GetMaster(); !master || !master->GetBasic()) {
                CalcError = CalcErrorNoMaster;
            } else if (!master->CalcOK) {
                // The page limits of an uncalculated master would read as 0 through GetPageBeg and
                // GetPageEnd, so the master has to be calculated before the elements that follow
                // it.
                CalcError = CalcErrorMasterNotCalculated;
            } else {
                // the element takes the master's height
                const TQClass_GraphicBasic* masterBasic = master->GetBasic();
                // The part below the base gets the same height as in the master. With a master of
                // YWide 300 and BasePY 40 and an own BasePY of 25, YWide becomes 285, and both
                // have 260 below the base.
                basic->SetYWide(masterBasic->YWide() + basic->BasePY() - masterBasic->BasePY());
                CalculateNoMaster(CalcDC, &world, master, NullBased);
            }
        }
        // Runs for every result of PrepareCalculation, also when that reported an error, so the
        // two calls stay paired.
        ReleaseCalculation();
    }
    if (CalcOK) return;
    // The element falls back to its plain rectangle.
    basic->SetYPos(basic->YPos() + basic->BasePY());
    // The base area is cut off at the top while the lower edge stays where it is. YPos 100, BasePY
    // 20 and YWide 200 become 120, 0 and 180, with the lower edge at 300 both times. BasePY is set
    // to 0 last, as the two lines before still need it.
    basic->SetYWide(basic->YWide() - basic->BasePY());
    basic->SetBasePY(0);
    InnerBottom = basic->YWide();
}

// Tells whether pages break at a fixed depth interval set by the user. AInterval is written even
// when the answer is false, so the return value has to be checked before the number is relied on.
// An interval of 0 or less counts as no user break.
bool TQClass_GraphicElementar::UserBreakInterval(double& AInterval) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    AInterval = scale ? scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) : 0;
    return scale && scale->UserBreak() && AInterval > 0;
}

// Determines the pages of the whole frame in one of three ways: by the user's interval, by depth
// (PagesByDepth) or by whole pictures (PagesByPictures). Success shows in CalcOK; on failure
// CalcError says why, except when one of the needed objects is missing.
void TQClass_GraphicElementar::CalculateMaster(TQuarvoDC* CalcDC, TWO_System* World) {
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    TFlexPages* pages = CALC_GetFlexPages();
    TQClass_GraphicBasic* basic = GetBasic();
    if (!scale || !pages || !basic || !World) return;
    pages->Clear();
    double interval = 0;
    if (UserBreakInterval(interval)) {
        const double range = scale->AutoRange() ? GetMaxTiefe() : scale->RangeFinalTo() - scale->RangeFinalFrom();
        const qint64 count = UserBreakPageCount(range, interval);
        // Compared in 64 bits before the count is narrowed to qint32, so a tiny interval over a
        // long range ends in the error and not in a wrapped count.
        if (count > MaxCalcPages) {
            CalcError = CalcErrorTooManyPages;
            return;
        }
        // A range that gives no page still yields one. No depth ranges are stored in this mode,
        // because GetPageBeg and GetPageEnd compute them from the interval.
        pages->PageCount = qint32(std::max<qint64>(count, 1));
        InnerBottom = basic->YWide();
        CalcOK = true;
        return;
    }
    // CheckAutoScaling may change the scale, so it must run before the output scale is read below.
    // With automatic breaks it is not called at all.
    if (!scale->AutoBreak() && !CheckAutoScaling()) {
        CalcError = CalcErrorNoPageMode;
        return;
    }
    const double outScale = scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol());
    // a scale of 0 lays nothing out
    if (!IsUsableOutScale(outScale)) {
        CalcError = CalcErrorNoPageMode;
        return;
    }
    const qint32 oldBase = basic->BasePY();
    // The layout shifts BasePY while it runs. The guard puts the old value back on every way out,
    // also when a page cannot be laid out.
    const auto restoreBase = qScopeGuard([&] { basic->SetBasePY(oldBase); });
    // The moved null base adds its offset on the first page only; StartNewPage sets the base back
    // to the value without it.
    basic->SetBasePY(oldBase + (scale->MoveNullBase() ? CALC_GetMaxYBaseOffset() : 0));
    ScreenActTextBegin = World->ConWY(basic->BeginPY());
    const int bottomLimit = World->ConWY(basic->YPos() + basic->YWide());
    pages->PageCount = 1;
    if (scale->AutoBreak())
        PagesByDepth(CalcDC, World, *pages, outScale, bottomLimit, oldBase);
    else
        PagesByPictures(CalcDC, World, *pages, outScale, bottomLimit, oldBase);
    // Relies on DoCalculation having reset CalcError. A master whose PictCount is 0 also ends here
    // successfully, with one page.
    CalcOK = CalcError == 0;
}

bool TQClass_GraphicElementar::StartNewPage(TWO_System* World, TFlexPages& APages, qint32 ABaseWithoutOffset) {
    // The limit also ends a layout that makes no progress from page to page. After a false return
    // the callers must stop at once.
    if (++APages.PageCount > MaxCalcPages) {
        CalcError = CalcErrorTooManyPages;
        return false;
    }
    TQClass_GraphicBasic* basic = GetBasic();
    basic->SetBasePY(ABaseWithoutOffset);
    // Read after the base has been reset, so the texts of the new page start at its own top and
    // not below the last text of the previous page.
    ScreenActTextBegin = World->ConWY(basic->BeginPY());
    return true;
}

// Fills each page with whole pictures. A picture is placed first and tested against the lower
// limit afterwards; if the picture or its text runs over, the page is closed before it and the
// same picture is placed again on a new page.
void TQClass_GraphicElementar::PagesByPictures(TQuarvoDC* CalcDC, TWO_System* World, TFlexPages& APages,
                                               double AOutScale, int ABottomLimit, qint32 ABaseWithoutOffset) {
    const int count = PictCount();
    if (count <= 0) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    int first = 0;
    int brokenAt = -1;
    int lastOfFirstPage = -1;
    double pageTop = PictHG(0);
    // The element's top only moves when a page starts (StartNewPage), so it is read once a page and not for
    // every picture.
    qint32 beginY = basic->BeginPY();
    // Depths count from the top of the current page. With beginY 100, pageTop 24 and a scale of
    // 0.1, depth 30 lies at 100 + 60 = 160 in layout units. The lambda captures by reference, so
    // new values of beginY and pageTop take effect at once.
    auto deviceY = [&](double ADepth) { return World->ConWY(beginY + RoundToInt32((ADepth - pageTop) / AOutScale)); };
    for (int n = 0; n < count;) {
        // These two members are the input of CalculatePlace and must be set before it is called.
        ScreenRealPictureBegin = deviceY(PictHG(n));
        ScreenActTextEnd = deviceY(PictLG(n));
        QString text;
        if (!CalculatePlace(CalcDC, World, n, PictLG(n) - PictHG(n), text)) {
            CalcError = CalcErrorTextDoesNotFit;
            return;
        }
        if (ABottomLimit < ScreenActTextBegin || ABottomLimit < ScreenActTextEnd) {
            // a picture that does not fit on an empty page either
            if (brokenAt == n) {
                CalcError = CalcErrorTextDoesNotFit;
                return;
            }
            // If picture 2 is the first to run over, the page gets 0 to 1, the next page starts
            // with first = 2, and n is not advanced, so picture 2 is placed again against the new
            // page top.
            APages.AddPictRange(first, n - 1);
            if (lastOfFirstPage < 0) lastOfFirstPage = n - 1;
            if (!StartNewPage(World, APages, ABaseWithoutOffset)) return;
            beginY = basic->BeginPY();
            first = n;
            // Remembers which picture opened the page. If the same one runs over again, the loop
            // ends with an error and does not open page after page.
            brokenAt = n;
            pageTop = PictHG(n);
            continue;
        }
        ++n;
    }
    APages.AddPictRange(first, count - 1);
    if (lastOfFirstPage < 0) lastOfFirstPage = count - 1;
    InnerBottom = RoundToInt32(PictLG(std::max(lastOfFirstPage, 0)) / AOutScale);
}

// Breaks the pages at depths, so a picture may be divided between pages. A break falls on the
// lower edge of a picture if that is near the page end, otherwise on a rounded depth.
void TQClass_GraphicElementar::PagesByDepth(TQuarvoDC* CalcDC, TWO_System* World, TFlexPages& APages, double AOutScale,
                                            int ABottomLimit, qint32 ABaseWithoutOffset) {
    const int count = PictCount();
    if (count <= 0) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    // The depth that fits on one page. A usable height of 250 at a scale of 0.1 gives a span of
    // 25, for which PageBreakStep returns a step of 2.
    const double span = (basic->YWide() - basic->BasePY()) * AOutScale;
    const double step = PageBreakStep(span);
    const double firstBegin = PictHG(0);
    double pageBegin = firstBegin;
    // The element's top only moves when a page starts (StartNewPage), so it is read once a page and not for
    // every picture.
    qint32 beginY = basic->BeginPY();
    auto deviceY = [&](double ADepth) { return World->ConWY(beginY + RoundToInt32((ADepth - pageBegin) / AOutScale)); };
    // The pictures mostly follow one another: the top of one is the bottom of the one before, whose place on the
    // device is known while the page stays.
    double previousBottom = std::numeric_limits<double>::quiet_NaN();
    int previousBottomY = 0;
    // Closes the current page at ABegin and opens the next one at the same depth, so the ranges
    // join without a gap. The remembered lower edge is dropped because it belongs to the old page.
    // A false result means that the page limit was exceeded.
    auto newPage = [&](double ABegin) {
        APages.AddDepthRange(pageBegin, ABegin);
        pageBegin = ABegin;
        previousBottom = std::numeric_limits<double>::quiet_NaN();
        const bool started = StartNewPage(World, APages, ABaseWithoutOffset);
        beginY = basic->BeginPY();
        return started;
    };
    for (int n = 0; n < count;) {
        // A picture divided by a break continues at the top of the page, so only its remaining
        // part is measured.
        const double top = std::max(PictHG(n), pageBegin);
        const double bottom = PictLG(n);
        const int bottomY = deviceY(bottom);
        if (bottomY > ABottomLimit && n > 0) {
            // a clean break at the bottom of the picture before, when that lies in the last tenth of the page
            const double previous = PictLG(n - 1);
            // With a page begin of 0 and a span of 25, a lower edge from 22.5 to 25 qualifies.
            // After such a break the edge equals the new page begin and no longer meets the test,
            // so the same picture is not broken here twice.
            if (previous >= pageBegin + span - span / 10 && previous <= pageBegin + span) {
                if (!newPage(previous)) return;
                continue;
            }
        }
        ScreenRealPictureBegin = top == previousBottom ? previousBottomY : deviceY(top);
        ScreenActTextEnd = bottomY;
        QString text;
        if (!CalculatePlace(CalcDC, World, n, bottom - top, text)) {
            CalcError = CalcErrorTextDoesNotFit;
            return;
        }
        previousBottom = bottom;
        previousBottomY = bottomY;
        if (ABottomLimit < ScreenActTextBegin || ABottomLimit < ScreenActTextEnd || ABottomLimit < bottomY) {
            if (ABottomLimit < bottomY) {
                // the picture runs over the page: a rounded break, and the picture again
                if (!newPage(std::trunc(pageBegin / step) * step + std::trunc(span / step) * step)) return;
                continue;
            }
            // only its text runs over
            if (!newPage(bottom)) return;
        }
        ++n;
    }
    APages.AddDepthRange(pageBegin, PictLG(count - 1));
    InnerBottom = RoundToInt32(APages.BeginDepth(1) / AOutScale);
}

// Besides checking, this may set a new scale in the shared scale parameters. The result tells
// whether the value in maecht, laid out at the final scale, fits into the height of the element.
bool TQClass_GraphicElementar::CheckAutoScaling() {
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!scale || !basic) return false;
    double sumM = 0;
    double maecht = 0;
    GetSumAndMae(sumM, maecht);
    const QString unit = INFO_GetDepthUnitSymbol();
    if (unit != QLatin1String("m") && QuarvoUnitSystem) {
        // Both values are brought to metres, because the scale formulas below and the final test
        // work with metres.
        QuarvoUnitSystem->Convert(unit, QStringLiteral("m"), sumM, sumM);
        QuarvoUnitSystem->Convert(unit, QStringLiteral("m"), maecht, maecht);
    }
    const double height = basic->YWide() - CALC_GetYBaseOffset();
    // a candidate outside the 16-bit scales, or of no finite value, is taken as the largest or replaces nothing
    auto candidate = [](double AValue) -> quint32 {
        if (!std::isfinite(AValue) || AValue < 0) return 0;
        return quint32(std::min(std::trunc(AValue), 65534.0)) + 1;
    };
    const quint32 current = scale->Scale() & 0xFFFF;
    if (scale->FitToPage()) {
        // Fitting to the page may raise or lower the scale. With sumM 100 and a height of 1150 the
        // candidate is 1001, rounded up to 1500. A height of 150 or less gives no candidate for a
        // positive sumM, and the scale stays.
        if (const quint32 c = candidate(sumM / (height - 150) * 10000); c > 0) scale->SetScale(RoundedAutoScale(c));
    } else if (scale->AutoScale()) {
        const quint32 c = std::max(candidate(maecht / height * 10000), candidate(sumM / 3));
        // Automatic scaling only ever raises the scale. With maecht 5, height 1000 and sumM 300
        // the candidates are 51 and 101; the larger one becomes 125 and replaces a current scale
        // of 100.
        if (c > current) scale->SetScale(RoundedAutoScale(c));
    }
    const double outScale = scale->Scale() / 10000.0;
    if (!IsUsableOutScale(outScale)) return false;
    return std::nearbyint(maecht / outScale) <= height;
}

// Places the texts of an element that follows a master. The pages are the master's and are not
// changed here: every picture is clipped to each of them, and its text is placed for the part that
// remains.
void TQClass_GraphicElementar::CalculateNoMaster(TQuarvoDC* CalcDC, TWO_System* World,
                                                 TQClass_GraphicElementar* MasterEl, bool NullBased) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic || !MasterEl || !World) return;
    double interval = 0;
    // With a user interval no texts are placed in advance; the element just takes its full height.
    if (UserBreakInterval(interval)) {
        InnerBottom = basic->YWide();
        CalcOK = true;
        return;
    }
    const double outScale = GetOutScaleFromFrame();
    if (!IsUsableOutScale(outScale)) {
        CalcError = CalcErrorNoPageMode;
        return;
    }
    const int pageCount = MasterEl->CALC_GetPageCount();
    for (int page = 1; page <= pageCount; ++page) {
        // Every page starts with free room at its top, so texts do not push each other across a
        // page break.
        ScreenActTextBegin = World->ConWY(basic->BeginPY());
        const double pageStart = MasterEl->GetPageBeg(page);
        const double pageEnd = MasterEl->GetPageEnd(page);
        int last = -1;
        bool cut = false;
        for (int j = 0; j < PictCount(); ++j) {
            double top = 0;
            double bottom = 0;
            int topY = 0;
            int bottomY = 0;
            if (!CalculateLayerY(pageStart, pageEnd, PictHG(j), PictLG(j), outScale, top, bottom, topY, bottomY, World))
                continue;
            QString text;
            if (!CalculatePlace(CalcDC, World, j, bottom - top, text)) {
                CalcError = CalcErrorTextDoesNotFit;
                return;
            }
            last = j;
            // True when the page ends inside the last picture that was placed, which then
            // continues on the next page.
            cut = bottom < PictLG(j);
        }
        QString text;
        // For null-based elements the value at the end of a divided picture also needs a place on
        // this page, so the following index is placed with a height of 0.
        if (NullBased && last >= 0 && cut && !CalculatePlace(CalcDC, World, last + 1, 0, text)) {
            CalcError = CalcErrorTextDoesNotFit;
            return;
        }
    }
    CalcOK = true;
    InnerBottom = basic->YWide();
}

// Clips a layer to a page and turns its depths into layout positions. The other overloads lead
// here. On false the output values are not written, so callers must not use them.
bool TQClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                                               double OutScale, double& NewLayerStart, double& NewLayerEnd, int& TopY,
                                               int& BottomY) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !IsUsableOutScale(OutScale)) return false;
    if (!ClipLayerToPage(PageStart, PageEnd, LayerStart, LayerEnd, NewLayerStart, NewLayerEnd)) return false;
    const double rangeBase = scale->AutoRange() ? 0 : scale->RangeFrom();
    int baseLine = GetNullBaseLine();
    double origin = PageStart;
    if (GetGraphActPage() == 1) {
        if (scale->MoveNullBase()) baseLine += CALC_GetMaxYBaseOffset();
        // The first page counts from the start of the depth range, later pages from their own
        // start. With a base line of 100, a scale of 0.1 and a second page from 24, a layer from
        // 30 to 40 lies between 160 and 260.
        origin = rangeBase;
    }
    TopY = baseLine + RoundToInt32((NewLayerStart - origin) / OutScale);
    BottomY = baseLine + RoundToInt32((NewLayerEnd - origin) / OutScale);
    return true;
}

bool TQClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                                               double OutScale, double& NewLayerStart, double& NewLayerEnd,
                                               TRect& LayerRect) {
    const TQClass_GraphicBasic* basic = GetBasic();
    int top = 0;
    int bottom = 0;
    if (!basic ||
        !CalculateLayerY(PageStart, PageEnd, LayerStart, LayerEnd, OutScale, NewLayerStart, NewLayerEnd, top, bottom))
        return false;
    // Only the vertical edges come from the depths; left and right are those of the whole element.
    LayerRect.Left = basic->XPos();
    LayerRect.Right = basic->XPos() + basic->XWide();
    LayerRect.Top = top;
    LayerRect.Bottom = bottom;
    return true;
}

bool TQClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                                               double OutScale, double& NewLayerStart, double& NewLayerEnd, int& TopY,
                                               int& BottomY, TWO_System* World) {
    if (!World ||
        !CalculateLayerY(PageStart, PageEnd, LayerStart, LayerEnd, OutScale, NewLayerStart, NewLayerEnd, TopY, BottomY))
        return false;
    // This overload also changes state: it sets the device positions that CalculatePlace works
    // with. The overloads without World leave the Screen members alone.
    ScreenRealPictureBegin = World->ConWY(TopY);
    ScreenActTextEnd = World->ConWY(BottomY);
    return true;
}

bool TQClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                                               double OutScale, int& TopY, int& BottomY) {
    double start = 0;
    double end = 0;
    return CalculateLayerY(PageStart, PageEnd, LayerStart, LayerEnd, OutScale, start, end, TopY, BottomY);
}

bool TQClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                                               double OutScale, int& TopY) {
    int bottom = 0;
    return CalculateLayerY(PageStart, PageEnd, LayerStart, LayerEnd, OutScale, TopY, bottom);
}

bool TQClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double Depth, double OutScale,
                                               int& Y) {
    int bottom = 0;
    // A single depth is treated as a layer without thickness. It is accepted at both edges of a
    // page, so a value exactly on a page break is found on both neighbouring pages.
    return CalculateLayerY(PageStart, PageEnd, Depth, Depth, OutScale, Y, bottom);
}

double TQClass_GraphicElementar::GetDrawVonUserBreakD() {
    double interval = 0;
    if (!UserBreakInterval(interval)) return 0;
    // The first page starts at a multiple of the interval, at or before a positive range start: a
    // range from 23 with an interval of 10 starts at 20. Callers get 0 when there is no user
    // break.
    return std::trunc(INFO_GetScaleParams()->RangeFinalFrom() / interval) * interval;
}

double TQClass_GraphicElementar::GetDrawVonUserBreak(int OnPage) {
    double interval = 0;
    UserBreakInterval(interval);
    // Pages count from 1. With a first start of 20 and an interval of 10, page 2 begins at 30,
    // which is also what GetDrawBisUserBreak returns as the end of page 1.
    return GetDrawVonUserBreakD() + (OnPage - 1) * interval;
}

double TQClass_GraphicElementar::GetDrawBisUserBreak(int OnPage) {
    double interval = 0;
    UserBreakInterval(interval);
    return GetDrawVonUserBreakD() + OnPage * interval;
}

// Adapts the base height and moves the upper edge with it, so the depth area keeps its place. If
// the base grows from 10 to 30, YPos goes from 100 to 80 and YWide from 200 to 220; the base line
// stays at 110 and the lower edge at 300.
void TQClass_GraphicElementar::CorrectBasePY(TWO_System* World) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    const qint32 oldBase = basic->BasePY();
    const qint32 newBase = CalculateBasePY(World);
    if (newBase != oldBase) {
        basic->SetBasePY(newBase);
        basic->SetYPos(basic->YPos() + (oldBase - newBase));
        basic->SetYWide(basic->YWide() + (newBase - oldBase));
    }
    InnerBottom = basic->YWide();
}

// Does the same horizontally: the left edge moves, while the right edge and the inner left line
// stay in place.
void TQClass_GraphicElementar::CorrectBasePX(TWO_System* World) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    const qint32 oldBase = basic->BasePX();
    const qint32 newBase = CalculateBasePX(World);
    if (newBase != oldBase) {
        basic->SetBasePX(newBase);
        basic->SetXPos(basic->XPos() + (oldBase - newBase));
        basic->SetXWide(basic->XWide() + (newBase - oldBase));
    }
    InnerRight = basic->XWide();
}

// Rounds a scale up to the next multiple of a step that grows with its size. 101 becomes 125,
// while 100 stays 100 because the step is added to (Candidate - 1) / step. 0 stays 0, and the
// clamp keeps the result within 16 bits.
quint32 TQClass_GraphicElementar::RoundedAutoScale(quint32 Candidate) {
    if (Candidate == 0) return 0;
    quint32 step = 1000;
    if (Candidate <= 19)
        step = 5;
    else if (Candidate <= 99)
        step = 10;
    else if (Candidate <= 199)
        step = 25;
    else if (Candidate <= 499)
        step = 50;
    else if (Candidate <= 999)
        step = 100;
    else if (Candidate <= 9999)
        step = 500;
    // 64 bits, so that a candidate near the top of 32 bits cannot wrap before the clamp.
    const quint64 rounded = step + quint64((Candidate - 1) / step) * step;
    return quint32(std::min<quint64>(rounded, 65535));
}

// Picks the first step above a twentieth of the span: 25 gives 1.25 and so 2. The comparison is
// strict, so a span of 20 also takes 2 and not 1. From a span of 1000 on the step is 100.
double TQClass_GraphicElementar::PageBreakStep(double Span) {
    static constexpr std::array<double, 9> Steps{0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};
    for (double step : Steps)
        if (step > Span / 20) return step;
    return 100;
}

qint64 TQClass_GraphicElementar::UserBreakPageCount(double Range, double Interval) {
    // Written as a negated comparison so that a NaN interval is caught as well. 0 stands for no
    // usable count, and CalculateMaster makes one page of it.
    if (!(Interval > 0) || !std::isfinite(Range) || Range <= 0) return 0;
    const double quotient = Range / Interval;
    // Converting a larger double to qint64 would be undefined, so the largest value is returned,
    // which exceeds any page limit.
    if (quotient >= 9.0e18) return std::numeric_limits<qint64>::max();
    const qint64 whole = qint64(std::trunc(quotient));
    // A remainder needs one page more: a range of 25 at an interval of 10 gives 3 pages, a range
    // of 20 gives 2.
    return std::fmod(Range, Interval) != 0 ? whole + 1 : whole;
}

bool TQClass_GraphicElementar::ClipLayerToPage(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                                               double& NewLayerStart, double& NewLayerEnd) {
    // An undefined value sorts below every number (CompareFloatNaN).
    auto less = [](double A, double B) { return CompareFloatNaN(A, B, 0) < 0; };
    auto lessOrEqual = [&](double A, double B) { return !less(B, A); };
    // A page without depth, such as an unused one with equal limits, takes no layer.
    if (!less(PageStart, PageEnd) && !less(PageEnd, PageStart)) return false;
    const bool startOnPage = lessOrEqual(PageStart, LayerStart) && less(LayerStart, PageEnd);
    // The half-open tests keep a layer that merely touches a page off it. For a page from 24 to
    // 48, a layer from 10 to 24 is rejected, and one from 10 to 30 is accepted and cut to 24 to
    // 30.
    const bool endOnPage = less(PageStart, LayerEnd) && lessOrEqual(LayerEnd, PageEnd);
    const bool coversPage = lessOrEqual(LayerStart, PageStart) && lessOrEqual(PageEnd, LayerEnd);
    if (!startOnPage && !endOnPage && !coversPage) return false;
    NewLayerStart = less(LayerStart, PageStart) ? PageStart : LayerStart;
    NewLayerEnd = less(PageEnd, LayerEnd) ? PageEnd : LayerEnd;
    return true;
}

// Finds the top of a text block for a picture and moves ScreenActTextBegin to the first free
// position below it. That member carries the result from one picture to the next, so pictures must
// be handled from top to bottom. All values are device units.
void TQClass_GraphicElementar::CheckTextAlign(int TheAlign, bool AllowHoles, int ScreenNettoHigh,
                                              int ScreenTextBlockHigh, int& AlignedTextBlockTop) {
    if (AllowHoles) {
        // Free room above may be used, but no more than needed. With free room from 100, a picture
        // from 150 to 180 and a text height of 50, the text starts at 130 and ends with the
        // picture; without holes it would start at 150 and reach 200.
        if (ScreenActTextBegin < ScreenRealPictureBegin && ScreenActTextBegin < ScreenActTextEnd - ScreenNettoHigh)
            ScreenActTextBegin = std::min(ScreenRealPictureBegin, ScreenActTextEnd - ScreenNettoHigh);
    } else {
        ScreenActTextBegin = std::max(ScreenActTextBegin, ScreenRealPictureBegin);
    }
    int nextFree = ScreenActTextBegin;
    switch (TheAlign) {
    case 1:
        AlignedTextBlockTop = ScreenActTextBegin;
        nextFree = std::max(ScreenActTextEnd, ScreenActTextBegin + ScreenNettoHigh);
        break;
    case 2:
        // If the room is too small, the block is centred in its own net height and pushes the next
        // text down: begin 150, end 180, net 50 and block 40 give a top of 155 and the next free
        // position 200. Otherwise it is centred in the room that is there.
        if (ScreenActTextEnd - ScreenActTextBegin < ScreenNettoHigh) {
            AlignedTextBlockTop = ScreenActTextBegin + (ScreenNettoHigh - ScreenTextBlockHigh) / 2;
            nextFree = ScreenActTextBegin + ScreenNettoHigh;
        } else {
            AlignedTextBlockTop =
                ScreenActTextBegin + (ScreenActTextEnd - ScreenActTextBegin - ScreenTextBlockHigh) / 2;
            nextFree = ScreenActTextEnd;
        }
        break;
    case 3:
        nextFree = std::max(ScreenActTextEnd, ScreenActTextBegin + ScreenNettoHigh);
        // The block ends at the next free position, which is the picture end or, for a text that
        // is too high, the end of its net height.
        AlignedTextBlockTop = nextFree - ScreenTextBlockHigh;
        break;
    // For other values AlignedTextBlockTop keeps what the caller put in, so it should be
    // initialised before the call.
    default:
        break;
    }
    ScreenActTextBegin = nextFree;
}

int TQClass_GraphicElementar::GetNullBaseLine() {
    const TQClass_GraphicBasic* basic = GetBasic();
    const int yPos = basic ? basic->YPos() : 0;
    // While a calculation is running or after one has failed, the element's own upper edge serves.
    // Only a finished calculation refers to the base line of the master.
    if (!CalcOK) return yPos;
    const TQClass_GraphicElementar* master = IsMaster ? this : CALC_GetMaster();
    const TQClass_GraphicBasic* masterBasic = master ? master->GetBasic() : nullptr;
    return masterBasic ? masterBasic->BeginPY() : yPos;
}

double TQClass_GraphicElementar::GetOutScaleFromFrame() {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol()) : 1;
}

double TQClass_GraphicElementar::GetPageMeter() {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return 0;
    double interval = 0;
    // The user's interval is the page depth by definition, whatever the scale is. Otherwise the
    // depth follows from the usable height times the scale.
    if (UserBreakInterval(interval)) return interval;
    return (basic->YWide() - basic->BasePY()) * GetOutScaleFromFrame();
}

double TQClass_GraphicElementar::GetPageBeg(int OnPage) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    // 0 is also a valid depth, so callers cannot tell from the result whether the element was
    // calculated.
    if (!scale || !CalcOKAndHasPict()) return 0;
    double interval = 0;
    double begin = 0;
    if (UserBreakInterval(interval)) {
        begin = GetDrawVonUserBreak(OnPage);
    } else if (!IsMaster) {
        TQClass_GraphicElementar* master = CALC_GetMaster();
        // The comparison with this prevents endless recursion when an element is entered as its
        // own master without having IsMaster set.
        begin = master && master != this ? master->GetPageBeg(OnPage) : 0;
    } else {
        const TFlexPages* pages = CALC_GetFlexPages();
        if (!pages || OnPage < 1 || OnPage > pages->PageCount) return 0;
        // The page table holds depths with automatic breaks and picture indexes otherwise, so the
        // mode must be the same as when the table was filled.
        return scale->AutoBreak() ? pages->BeginDepth(OnPage) : PictHG(pages->BeginPic(OnPage));
    }
    const TQClass_GraphicBasic* basic = GetBasic();
    // On the first page of an automatic range, an element with a base area starts no later than
    // its own first picture. If the master's page begins at 0 and that picture at -2, the result
    // is -2.
    if (OnPage == 1 && scale->AutoRange() && basic && basic->BasePY() > 0) begin = std::min(begin, PictHG(0));
    return begin;
}

double TQClass_GraphicElementar::GetPageEnd(int OnPage) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !CalcOKAndHasPict()) return 0;
    double interval = 0;
    if (UserBreakInterval(interval)) return GetDrawBisUserBreak(OnPage);
    if (!IsMaster) {
        TQClass_GraphicElementar* master = CALC_GetMaster();
        return master && master != this ? master->GetPageEnd(OnPage) : 0;
    }
    const TFlexPages* pages = CALC_GetFlexPages();
    if (!pages || OnPage < 1 || OnPage > pages->PageCount) return 0;
    // The same two kinds of page table as in GetPageBeg: a stored depth, or the lower edge of the
    // last picture on the page.
    return scale->AutoBreak() ? pages->EndDepth(OnPage) : PictLG(pages->EndPic(OnPage));
}

// ---- the frame and its master ----

int TQClass_GraphicElementar::CALC_GetPageCount() {
    const TFlexPages* pages = CALC_GetFlexPages();
    // Without a page table the element counts as one page.
    return pages ? pages->PageCount : 1;
}

bool TQClass_GraphicElementar::DRAW_IsOnPage(int APageNumber) {
    TQClass_GraphicElementar* master = IsMaster ? this : CALC_GetMaster();
    // The master's page count decides for the elements that follow it; an element without a master
    // uses its own.
    return APageNumber <= (master ? master->CALC_GetPageCount() : CALC_GetPageCount());
}

double TQClass_GraphicElementar::CALC_GetMasterPageStartDepth(int APageNumber) {
    TQClass_GraphicElementar* master = CALC_GetMaster();
    return master ? master->GetPageBeg(APageNumber) : 0;
}

double TQClass_GraphicElementar::CALC_GetMasterPageEndDepth(int APageNumber) {
    TQClass_GraphicElementar* master = CALC_GetMaster();
    return master ? master->GetPageEnd(APageNumber) : 0;
}

int TQClass_GraphicElementar::CALC_GetMasterPageCount() {
    TQClass_GraphicElementar* master = CALC_GetMaster();
    // 0 means that there is no master, in contrast to CALC_GetPageCount, which returns at least 1
    // when no table exists.
    return master ? master->CALC_GetPageCount() : 0;
}

QString TQClass_GraphicElementar::CALC_GetMasterDepthUnitSymbol() const {
    const TQClass_GraphicElementar* master = CALC_GetMaster();
    return master ? master->INFO_GetDepthUnitSymbol() : QStringLiteral("m");
}

double TQClass_GraphicElementar::CALC_GetMasterDepthValue(const QString& AElementUnitSymbol, double ADepthValue) const {
    const QString masterUnit = CALC_GetMasterDepthUnitSymbol();
    if (masterUnit == AElementUnitSymbol || !QuarvoUnitSystem) return ADepthValue;
    double converted = ADepthValue;
    // If the conversion fails, the value is returned unconverted, so the caller always gets a
    // number but cannot see the failure.
    return QuarvoUnitSystem->Convert(masterUnit, AElementUnitSymbol, ADepthValue, converted) ? converted : ADepthValue;
}

// ---- depth texts ----

bool TQClass_GraphicElementar::UseAngleInGraphic() {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale && scale->UseAngleInGraphic();
}

double TQClass_GraphicElementar::GetAngleFactorFromFrame() {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    // Without scale parameters the neutral factor 1 is returned, so the depth stays as it is.
    return scale ? scale->AngleFactor : 1;
}

bool TQClass_GraphicElementar::UseDepthFactorInGraphic() {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale && scale->UseFactor();
}

double TQClass_GraphicElementar::GetDepthFactorFromFrame() {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? scale->ScaleFactor() : 1;
}

QString TQClass_GraphicElementar::GetAngleTiefenText(double ATiefe, double NNHoehe, double ElevationOffset,
                                                     int Decimals) {
    double depth = ATiefe - ElevationOffset;
    // The factor is applied to the text only when the graphic does not already use the angle, so
    // it does not count twice.
    if (!UseAngleInGraphic() && UseAngleTiefenText()) depth *= GetAngleFactorFromFrame();
    const QLocale locale;
    // Formats in the default locale. A negative number of decimals is raised to 0, because QLocale
    // gives negative precisions a meaning of their own.
    auto number = [&](double AValue) { return locale.toString(AValue, 'f', std::max(Decimals, 0)); };
    // The absolute value is taken from the corrected depth. With a depth of 12, an offset of 2, a
    // factor of 0.5, a height of 100 and one decimal, the text is 5.0 (95.0) in a locale with a
    // decimal point. This combined form takes precedence over the absolute value alone.
    if (UseDepthAndAbsoluteText())
        return number(depth) + QStringLiteral(" (") + number(NNHoehe - depth) + QLatin1Char(')');
    if (UseAbsoluteTiefenText()) return number(NNHoehe - depth);
    return number(depth);
}

} // namespace quarvo
