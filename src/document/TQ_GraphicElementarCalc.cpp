// Recalculation of elements, the reactions to property changes, the problem information and the depth calculation
// of the depth-related elements of an object frame.
#include "document/TQ_GraphicElementar.h"

#include "base/NumericHelpers.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TQuarvoDC.h"
#include "platform/LeastForm.h"
#include "primitives/TQ_RenderCanvas.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// The problem and remedy texts of the calculation errors that have a row.
struct TCalcErrorProblem {
    quint8 Error;
    quint16 Problem;
    quint16 Remedy;
};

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

} // namespace

// ---- recalculation ----

void TQClass_GraphicElementar::CalcDraw(TQuarvoDC*) {
    CalcDraw();
}

void TQClass_GraphicElementar::CalcDraw() {
    ClearScreenBuffer();
    ElementarCalcDraw();
}

void TQClass_GraphicElementar::ElementarCalcDraw() {
    SetExtention();
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TQClass_GraphicElementar::CalcDrawCanvas() {
    QPainter* canvas = GetRenderCanvas(this);
    if (!canvas) return;
    TQuarvoDC dc(canvas);
    CalcDraw(&dc);
}

void TQClass_GraphicElementar::CalcDrawThroughMaster(TQuarvoDC* CalcDC) {
    TQClass_GraphicElementar* master = CALC_SetMaster();
    if (!master || master == this)
        CalcDraw(CalcDC);
    else
        master->CalcDraw(CalcDC);
}

void TQClass_GraphicElementar::CreateElementPicturesCalcDrawDC() {
    CreateElementPictures();
    CalcDrawCanvas();
    QUARVO_LEAST_FORM("the links refresh the elements that depend on this one (Link_RefreshDependingElements)");
}

// ---- property-change reactions ----

void TQClass_GraphicElementar::PropertyChangeRedraw(TQ_Quarvo*) {
    AddRectToUpdNew(ScreenRefreshRectangle);
    ClearScreenBuffer();
    LEGEND_FinalCalculation();
    QUARVO_LEAST_FORM("the links refresh the elements that depend on this one (Link_RefreshDependingElements)");
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TQClass_GraphicElementar::PropertyChangeCalcDraw(TQuarvoDC* CalcDC, TQ_Quarvo*) {
    AddRectToUpdNew(ScreenRefreshRectangle);
    LEGEND_FinalCalculation();
    QUARVO_LEAST_FORM("the links refresh the elements that depend on this one (Link_RefreshDependingElements)");
    CalcDraw(CalcDC);
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TQClass_GraphicElementar::PropertyChangeCalcDrawPict(TQuarvoDC* CalcDC) {
    AddRectToUpdNew(ScreenRefreshRectangle);
    ClearElementPictures();
    CreateElementPictures();
    const TQClass_GraphicBasic* basic = GetBasic();
    if (basic && DepthRelatedKinds().Contains(basic->GetIdent()))
        CalcDrawThroughMaster(CalcDC);
    else
        CalcDraw(CalcDC);
    QUARVO_LEAST_FORM("the links refresh the elements that depend on this one (Link_RefreshDependingElements)");
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TQClass_GraphicElementar::PropertyChangeCalcDrawPictDC() {
    QPainter* canvas = GetRenderCanvas(this);
    if (!canvas) return;
    TQuarvoDC dc(canvas);
    PropertyChangeCalcDrawPict(&dc);
}

void TQClass_GraphicElementar::PropertyChangeRange(TQuarvoDC* CalcDC) {
    CALC_CheckScaleField();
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
    ProblemInfo = TQL_ProblemInfo();
    ProblemInfo.TheProblem = ProblemNone;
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
    if (INFO_GetScaleParams()) {
        QUARVO_LEAST_FORM("the scale parameters of the frame give their paper unit symbol (10415/10416)");
    }
    GetProblemInfo(ProblemInfo);
}

// ---- the depth calculation ----

void TQClass_GraphicElementar::DoCalculation(TQuarvoDC*, bool) {
    CalcOK = false;
    CalcError = 0;
    if (!INFO_GetScaleParams()) return;
    QUARVO_LEAST_FORM("the scale parameters of the frame drive the master and the following elements' pages");
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    // The element falls back to its plain rectangle.
    basic->SetYPos(basic->YPos() + basic->BasePY());
    basic->SetYWide(basic->YWide() - basic->BasePY());
    basic->SetBasePY(0);
    InnerBottom = basic->YWide();
}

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

double TQClass_GraphicElementar::PageBreakStep(double Span) {
    static constexpr std::array<double, 9> Steps{0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};
    for (double step : Steps)
        if (step > Span / 20) return step;
    return 100;
}

qint64 TQClass_GraphicElementar::UserBreakPageCount(double Range, double Interval) {
    if (!(Interval > 0) || !std::isfinite(Range) || Range <= 0) return 0;
    const double quotient = Range / Interval;
    if (quotient >= 9.0e18) return std::numeric_limits<qint64>::max();
    const qint64 whole = qint64(std::trunc(quotient));
    return std::fmod(Range, Interval) != 0 ? whole + 1 : whole;
}

bool TQClass_GraphicElementar::ClipLayerToPage(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                                               double& NewLayerStart, double& NewLayerEnd) {
    // An undefined value sorts below every number (CompareFloatNaN).
    auto less = [](double A, double B) { return CompareFloatNaN(A, B, 0) < 0; };
    auto lessOrEqual = [&](double A, double B) { return !less(B, A); };
    if (!less(PageStart, PageEnd) && !less(PageEnd, PageStart)) return false;
    const bool startOnPage = lessOrEqual(PageStart, LayerStart) && less(LayerStart, PageEnd);
    const bool endOnPage = less(PageStart, LayerEnd) && lessOrEqual(LayerEnd, PageEnd);
    const bool coversPage = lessOrEqual(LayerStart, PageStart) && lessOrEqual(PageEnd, LayerEnd);
    if (!startOnPage && !endOnPage && !coversPage) return false;
    NewLayerStart = less(LayerStart, PageStart) ? PageStart : LayerStart;
    NewLayerEnd = less(PageEnd, LayerEnd) ? PageEnd : LayerEnd;
    return true;
}

void TQClass_GraphicElementar::CheckTextAlign(int TheAlign, bool AllowHoles, int ScreenNettoHigh,
                                              int ScreenTextBlockHigh, int& AlignedTextBlockTop) {
    if (AllowHoles) {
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
        AlignedTextBlockTop = nextFree - ScreenTextBlockHigh;
        break;
    default:
        break;
    }
    ScreenActTextBegin = nextFree;
}

int TQClass_GraphicElementar::GetNullBaseLine() {
    const TQClass_GraphicBasic* basic = GetBasic();
    const int yPos = basic ? basic->YPos() : 0;
    if (!CalcOK) return yPos;
    const TQClass_GraphicElementar* master = IsMaster ? this : CALC_GetMaster();
    const TQClass_GraphicBasic* masterBasic = master ? master->GetBasic() : nullptr;
    return masterBasic ? masterBasic->BeginPY() : yPos;
}

double TQClass_GraphicElementar::GetOutScaleFromFrame() {
    if (!INFO_GetScaleParams()) return 1;
    QUARVO_LEAST_FORM("the scale parameters give the output scale of the depth unit (GetGraphicOutScaleUCS)");
    return 1;
}

double TQClass_GraphicElementar::GetPageMeter() {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return 0;
    return (basic->YWide() - basic->BasePY()) * GetOutScaleFromFrame();
}

double TQClass_GraphicElementar::GetPageBeg(int) {
    if (!INFO_GetScaleParams() || !CalcOKAndHasPict()) return 0;
    QUARVO_LEAST_FORM("the scale parameters and the frame's flex pages give the page's top depth");
    return 0;
}

double TQClass_GraphicElementar::GetPageEnd(int) {
    if (!INFO_GetScaleParams() || !CalcOKAndHasPict()) return 0;
    QUARVO_LEAST_FORM("the scale parameters and the frame's flex pages give the page's bottom depth");
    return 0;
}

// ---- the frame and its master ----

int TQClass_GraphicElementar::CALC_GetPageCount() {
    const TFlexPages* pages = CALC_GetFlexPages();
    return pages ? pages->PageCount : 1;
}

bool TQClass_GraphicElementar::DRAW_IsOnPage(int APageNumber) {
    TQClass_GraphicElementar* master = IsMaster ? this : CALC_GetMaster();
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
    return QuarvoUnitSystem->Convert(masterUnit, AElementUnitSymbol, ADepthValue, converted) ? converted : ADepthValue;
}

// ---- depth texts ----

bool TQClass_GraphicElementar::UseAngleInGraphic() {
    if (!INFO_GetScaleParams()) return false;
    QUARVO_LEAST_FORM("the scale parameters tell whether the frame draws with the borehole angle (property 12)");
    return false;
}

double TQClass_GraphicElementar::GetAngleFactorFromFrame() {
    if (!INFO_GetScaleParams()) return 1;
    QUARVO_LEAST_FORM("the scale parameters hold the angle factor at run time");
    return 1;
}

bool TQClass_GraphicElementar::UseDepthFactorInGraphic() {
    if (!INFO_GetScaleParams()) return false;
    QUARVO_LEAST_FORM("the scale parameters tell whether the depth factor is used (UseFactor)");
    return false;
}

double TQClass_GraphicElementar::GetDepthFactorFromFrame() {
    if (!INFO_GetScaleParams()) return 1;
    QUARVO_LEAST_FORM("the scale parameters give the depth factor (ScaleFactor, property 16)");
    return 1;
}

QString TQClass_GraphicElementar::GetAngleTiefenText(double ATiefe, double NNHoehe, double ElevationOffset,
                                                     int Decimals) {
    double depth = ATiefe - ElevationOffset;
    if (!UseAngleInGraphic() && UseAngleTiefenText()) depth *= GetAngleFactorFromFrame();
    const QLocale locale;
    auto number = [&](double AValue) { return locale.toString(AValue, 'f', std::max(Decimals, 0)); };
    if (UseDepthAndAbsoluteText())
        return number(depth) + QStringLiteral(" (") + number(NNHoehe - depth) + QLatin1Char(')');
    if (UseAbsoluteTiefenText()) return number(NNHoehe - depth);
    return number(depth);
}

} // namespace quarvo
