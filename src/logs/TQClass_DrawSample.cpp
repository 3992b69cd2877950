/*
 * Turns the samples of one selected site object into pictures, measures their texts and answers
 * the frame's questions about depth, paging and mouse hits. Data comes in through DATA_GetObject,
 * which maps the source setting to a loaded object; CreateElementPictures then resolves the
 * standards, asks the graphics adapter for pictures and keeps them in PRBPics only on success.
 * Most later steps read that shared pointer, so they depend on the pictures having been made
 * first. PrepareCalculation fixes InnerRight and possibly the element width, on which WideForText
 * and so CalculatePlace rely. PlaceSample repeats the placing per sample at drawing time and
 * leaves its result in the element's Screen and Aligned fields.
 */
#include "logs/TQClass_DrawSample.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_ReportDataSource.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/QuarvoDepthColumns.h"
#include "logs/TQClass_SampleParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQ_RenderCanvas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawSamples)

namespace {

constexpr quint16 TextSamples = 1069;
constexpr quint16 HintNoObject = 2715;
constexpr quint16 ProblemNoIntervals = 6227;
constexpr quint16 RemedyNoIntervals = 6228;
constexpr quint16 ProblemNoSamples = 1238;
constexpr quint16 ProblemLargestSample = 1237;
constexpr quint16 RemedyLargestSample = 1188;
// One table type serves the depth unit, the maximum depth, the parameter tree and the check before
// the pictures are made, so all of them refer to the same table of the object.
constexpr int SampleTableType = 9;

} // namespace

TQClass_DrawSamples::~TQClass_DrawSamples() = default;

// ---- life cycle and identity ----

void TQClass_DrawSamples::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    // SampleParams fetches the settings by this slot number 2, so the two numbers must change
    // together.
    InitQuarvoClass(TQClass_Samples::Class(), 2, 2);
}

void TQClass_DrawSamples::InitRuntime() {
    inherited::InitRuntime();
    PRBPics.reset();
    // Zero equals CalcResOK, so GetProblemInfo reports no picture problem before a first
    // calculation has stored a result.
    CalcRes = 0;
}

void TQClass_DrawSamples::DoneRuntime() {
    // The pictures are released while the base run-time state still exists; the base teardown
    // comes afterwards.
    PRBPics.reset();
    inherited::DoneRuntime();
}

void TQClass_DrawSamples::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawSamples);
}

void TQClass_DrawSamples::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1155);
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetHelpClassID(1157);
}

QString TQClass_DrawSamples::GetUserClassName() const {
    return ColumnUserClassName(*this, GetText(TextSamples), IsMaster);
}

QString TQClass_DrawSamples::GetObjName() const {
    return WithMasterSuffix(GetText(TextSamples), IsMaster);
}

void TQClass_DrawSamples::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawSamples::TreeViewUI_DefaultClass() const {
    return FindParentClassChild(TQClass_ScaleParams::Class());
}

TQ_Quarvo* TQClass_DrawSamples::GraphicProperties() const {
    return SampleParams();
}

TQClass_Samples* TQClass_DrawSamples::SampleParams() const {
    return GetObjectAs<TQClass_Samples>(2);
}

void TQClass_DrawSamples::LoadSgnSymTabs(const QString&) {
    if (TQClass_Samples* samples = SampleParams()) samples->LoadSgnSymTabs();
}

// The hint is set first and the result is true on both paths, so without an object or tree the
// caller still gets the hint text and an untouched tree.
bool TQClass_DrawSamples::BuildParameterTree(TQ_Quarvo* PropQuarvo, int, TQClass_QuarvoTree* Tree, QString& InfoHint) {
    InfoHint = GetText(HintNoObject);
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    if (!object || !Tree) return true;
    // Only a request that comes from the text macro gets the calculated variables. The cast also
    // accepts a null PropQuarvo and then gives false.
    const bool withVariables = dynamic_cast<TQClass_SampleTextMacro*>(PropQuarvo) != nullptr;
    object->TRANSLATE_BuildParameters(object->TABLES_FindDataStructureDesc(SampleTableType), Tree, nullptr,
                                      withVariables);
    return true;
}

void TQClass_DrawSamples::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    GetProblemInfoFrameObjects(ProblemInfo);
    // Without a selected object only the frame's own findings stay in ProblemInfo, and after a
    // successful calculation nothing is added to them.
    if (!DATA_GetObject(0) || CalcOK) return;
    // Missing pictures are explained by CalcRes, existing pictures that could not be laid out by
    // CalcError. The two cases must stay apart because CalcRes is CalcResOK as soon as PRBPics is
    // set.
    if (!PRBPics) {
        if (CalcRes == CalcResNoIntervals) {
            ProblemInfo.TheProblem = ProblemNoIntervals;
            ProblemInfo.TheLoesung = RemedyNoIntervals;
        } else if (CalcRes == CalcResNoSampleInRange) {
            ProblemInfo.TheProblem = ProblemNoSamples;
            ProblemInfo.TheLoesung = 0;
        }
    } else if (CalcError == CalcErrorNoPageMode) {
        ProblemInfo.TheProblem = ProblemLargestSample;
        ProblemInfo.TheLoesung = RemedyLargestSample;
    }
}

// ---- data access ----

TQClass_LoadedQuarvoObject* TQClass_DrawSamples::DATA_GetObject(int) {
    const int index = int(SampleParams()->SampleSourceOptions()->MFrameObjIndex());
    if (index < 1) return nullptr;
    return inherited::DATA_GetObject(index - 1);
}

// Adds the setting's own number, counted from 1, as text. The IndexOf test keeps an object used by
// several elements from being listed twice.
void TQClass_DrawSamples::MFrameGetUsedObjects(TStringList& IDList) {
    if (!INFO_IsPartOfMFrame()) return;
    const QString index = QString::number(SampleParams()->SampleSourceOptions()->MFrameObjIndex());
    if (IDList.IndexOf(index) < 0) IDList.Add(index);
}

// Falls back to metres as soon as one link of the chain object, table structure, depth field,
// symbol is missing. Callers feed the result into scale conversions, so it must not be empty. The
// const_cast is needed because DATA_GetObject is not const.
QString TQClass_DrawSamples::INFO_GetDepthUnitSymbol() const {
    auto* self = const_cast<TQClass_DrawSamples*>(this);
    TQClass_LoadedQuarvoObject* entry = self->DATA_GetObject(0);
    const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    const TQClass_TableStructure* structure = object ? object->TABLES_FindDataStructure(SampleTableType) : nullptr;
    const TQClass_FieldDef* depthTo = structure ? structure->GetDepthToFld() : nullptr;
    const QString symbol =
        depthTo ? depthTo->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, INFO_UnitSystem()) : QString();
    return symbol.isEmpty() ? QStringLiteral("m") : symbol;
}

// Reads the depth from the object's table and not from PRBPics, so it also has an answer while no
// pictures exist. Without an object it is 0.
double TQClass_DrawSamples::GetMaxTiefeParams() const {
    auto* self = const_cast<TQClass_DrawSamples*>(this);
    TQClass_LoadedQuarvoObject* entry = self->DATA_GetObject(0);
    const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    return object ? object->TABLES_GetMaxTableDepth(SampleTableType) : 0;
}

QString TQClass_DrawSamples::GetDefaultTextMacro() {
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    return object ? object->SAMPLES_CreateDefaultTranslation() : QString();
}

// ---- pictures ----

void TQClass_DrawSamples::ResolveStandards() {
    TQClass_Samples* params = SampleParams();
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    const quint8 objectStandard = object ? object->TRC_GetPRBDrvNumb() : 0;
    SignTRC = params->SampleDrawType()->SampleGraphicOptions()->SampleGraphic()->SampleTRC();
    // A setting of 0 means that the column has no standard of its own and takes the object's. With
    // a setting of 0 and an object standard of 4, SignTRC becomes 4; without an object it stays 0.
    // TextTRC follows the same rule independently.
    if (SignTRC == 0) SignTRC = objectStandard;
    TextTRC = params->SampleText()->SampleTextOptions()->TextTRC();
    if (TextTRC == 0) TextTRC = objectStandard;
    TQClass_SampleTextMacro* macro = params->SampleText()->SampleTextMacro();
    // Writes into the settings themselves: any macro that is not of the user type is replaced by
    // the object's default, so only the user type keeps an edited text.
    if (macro->TextType() != TSampleTextMacroType::dstmt_user) macro->SetTextMacro(GetDefaultTextMacro());
}

int TQClass_DrawSamples::CalculatePictures(TQClass_QuarvoObject& AObject, TSVO_SamplePics& APictures) {
    TQClass_QuarvoObjectGraphics* adapter = CALC_GetQuarvoObjectGraphics();
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    // Without an adapter or a scale the adapter call below has nothing to work with, so this
    // counts as a failed calculation and PRBPics stays empty.
    if (!adapter || !scale) return CalcResNoIntervals;
    const TQClass_Samples* params = SampleParams();
    const TQClass_SampleSourceOptions* source = params->SampleSourceOptions();
    const TQClass_TableSelection* selection = source->Selection();
    return adapter->SAMPLES_CalculatePictures(
        AObject, SignTRC, TextTRC, INFO_UnitSystem(), scale->RangeFinalFrom(), scale->RangeFinalTo(),
        GetAngleFactorFromFrame(), scale->AutoRange(),
        params->SampleDrawType()->SampleGraphicOptions()->SampleGraphic()->SymbolField(),
        params->SampleText()->SampleTextMacro()->TextMacro(), source->Probenarten(), source->ProbenartenField(),
        source->ProbenartenExl(), selection ? selection->ExpressionMacro() : QString(), APictures,
        source->SampleBeginField(), source->SampleEndField());
}

// Old pictures go first, so every early return leaves the column without pictures instead of
// showing those of an earlier object or setting.
void TQClass_DrawSamples::CreateElementPictures() {
    PRBPics.reset();
    if (!INFO_GetScaleParams() || !CALC_GetQuarvoObjectGraphics()) return;
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    if (!object || !object->TABLES_FindDataStructure(SampleTableType)) return;
    ResolveStandards();
    // The adapter fills a local list that is moved into PRBPics only after CalcResOK. A non-null
    // PRBPics therefore stands for a completed calculation, which HasPict and the drawing code
    // rely on.
    auto pictures = std::make_unique<TSVO_SamplePics>();
    try {
        CalcRes = CalculatePictures(*object, *pictures);
    } catch (const std::exception&) {
        CalcRes = CalcResNoIntervals; // a broken sample table gives no pictures
    }
    if (CalcRes != CalcResOK) return;
    PRBPics = std::move(pictures);
    // Angle and depth factor are applied one after the other through the same call, each only if
    // the frame asks for it, so both can take effect on one list.
    if (UseAngleInGraphic()) PRBPics->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic()) PRBPics->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    double frameElevation = 0;
    // The pictures receive the difference between frame and object: a frame elevation of 105 and
    // an object elevation of 100 give 5.
    if (DATA_MFrameUseElevation(frameElevation)) PRBPics->RecalcElevation(frameElevation - DATA_GetElevation());
}

// The first picture is special: it answers with the start of the column's range, 0 for an
// automatic range or a missing scale, and not with its own HG. Later pictures give their HG, and
// an index outside the list gives 0.
double TQClass_DrawSamples::PictHG(int Nr) const {
    if (Nr < 0 || Nr >= PictCount()) return 0;
    if (Nr > 0) return PRBPics->At(Nr)->HG;
    auto* self = const_cast<TQClass_DrawSamples*>(this);
    const TQClass_ScaleParams* scale = self->INFO_GetScaleParams();
    if (!scale || scale->AutoRange()) return 0;
    return scale->RangeFinalFrom();
}

double TQClass_DrawSamples::PictLG(int Nr) const {
    return Nr >= 0 && Nr < PictCount() ? PRBPics->At(Nr)->LG : 0;
}

double TQClass_DrawSamples::GetMaxTiefe() const {
    return PictCount() > 0 ? PRBPics->Last()->LG : 0;
}

// Two samples with HG 1, LG 2 and HG 5, LG 6 give SumM 6 - 1 = 5. Maecht becomes 2 at the first
// sample (2 - 0) and 5 at the second (6 - 1), because the distance from the previous sample's HG
// counts as well as the sample itself. Both results are 0 without pictures.
void TQClass_DrawSamples::GetSumAndMae(double& SumM, double& Maecht) const {
    SumM = 0;
    Maecht = 0;
    if (PictCount() == 0) return;
    double top = PRBPics->At(0)->HG;
    double bottom = PRBPics->At(0)->LG;
    double previousTop = 0;
    for (int i = 0; i < PictCount(); ++i) {
        const TSVO_SamplePic& sample = *PRBPics->At(i);
        top = std::min(top, sample.HG);
        bottom = std::max(bottom, sample.LG);
        Maecht = std::max(Maecht, sample.LG - sample.HG);
        // the first sample reaches from depth 0
        if (sample.LG - previousTop > 0) Maecht = std::max(Maecht, sample.LG - previousTop);
        previousTop = sample.HG;
    }
    SumM = bottom - top;
}

double TQClass_DrawSamples::GetPageEnd(int OnPage) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !CalcOK || !HasPict()) return 0;
    // User-defined page lengths and columns that are not the master follow the base paging; only a
    // master without such a length reads the flexible pages below.
    if ((scale->UserBreak() && scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) > 0) || !IsMaster)
        return inherited::GetPageEnd(OnPage);
    const TFlexPages* pages = CALC_GetFlexPages();
    if (!pages || OnPage < 1 || OnPage > pages->PageCount) return 0;
    // A page ends where the next one begins, so no gap arises between them. Of three pages, the
    // first two take the start of pages 2 and 3, and only the last uses its own end. With
    // automatic breaks these are depths, otherwise picture numbers that PictHG and PictLG turn
    // into depths.
    if (OnPage < pages->PageCount)
        return scale->AutoBreak() ? pages->BeginDepth(OnPage + 1) : PictHG(pages->BeginPic(OnPage + 1));
    return scale->AutoBreak() ? pages->EndDepth(OnPage) : PictLG(pages->EndPic(OnPage));
}

// ---- calculation ----

bool TQClass_DrawSamples::IsTableType() const {
    return SampleParams()->SampleDrawType()->IsTable();
}

bool TQClass_DrawSamples::TextsDrawn() const {
    return SampleParams()->SampleText()->SampleTextOptions()->DrawData();
}

TQClass_Font* TQClass_DrawSamples::SampleFont() const {
    return SampleParams()->SampleText()->Schriftart();
}

void TQClass_DrawSamples::CalcDraw(TQuarvoDC* CalcDC) {
    // The refresh rectangle is handed over before DoCalculation, so the area known so far is
    // recorded before the new layout is worked out.
    AddRectToUpdNew(ScreenRefreshRectangle);
    DoCalculation(CalcDC, false);
    CalcWorldCoord();
    inherited::CalcDraw();
    FrameCALC_ChildUpdated(IsMaster ? TQL_PUType::QLPU_Master : TQL_PUType::QLPU_NoMaster);
}

quint8 TQClass_DrawSamples::PrepareCalculation(TWO_System* World) {
    ResolveStandards();
    if (World) CorrectBasePX(World);
    TQClass_GraphicBasic* basic = GetBasic();
    const TQClass_SampleDrawType* drawType = SampleParams()->SampleDrawType();
    // InnerRight is the right edge of the symbol area in the graphic type. WideForText and the
    // drawing pass read it, so it has to be set before any text is wrapped.
    InnerRight =
        IsTableType() ? basic->XWide() - 20 : drawType->SampleGraphicOptions()->SampleGraphic()->RectangleWidth();
    // Automatic width needs finished pictures, since it measures their texts without word breaks
    // and takes the widest.
    if (drawType->AutoXWide() && TextsDrawn() && PictCount() > 0) {
        TQClass_Font* font = SampleFont();
        QPainter* canvas = GetRenderCanvas(this);
        if (font && canvas && World) {
            TQuarvoDC dc(canvas);
            TQFontSelection selection(*font, World, dc, false, false);
            auto measure = CreateRoot<TQClass_DrawText>();
            measure->PrepareSimpleText(this, basic->Layer(), font);
            int widest = 0;
            for (int i = 0; i < PictCount(); ++i) {
                int w = 100000;
                int h = 0;
                measure->CalcTextExtentionNoWordBreak(&dc, World, PRBPics->At(i)->TheText, w, h);
                widest = std::max(widest, w);
            }
            // Mirrors WideForText: a widest text of 150 and an InnerRight of 60 need 250, and
            // WideForText then gives back 250 - 60 - 40 = 150. Change both together. The element
            // is only widened here; a larger existing width is kept.
            const int needed = widest + 40 + (IsTableType() ? 0 : InnerRight);
            if (basic->XWide() < needed) basic->SetXWide(needed);
        }
    }
    return 0;
}

// The 40 are margins of 20 on either side of the text. At a width of 300 a table row leaves 260; a
// graphic column with InnerRight 60 leaves 200. Without texts no margin is taken off.
int TQClass_DrawSamples::WideForText() const {
    const int xWide = GetBasic()->XWide();
    if (IsTableType()) return xWide - 40;
    return TextsDrawn() ? xWide - InnerRight - 40 : xWide - InnerRight;
}

// Measures the wrapped text of one sample, derives the height the sample needs and lets
// CheckTextAlign set AlignedTextBlockTop. It returns false if a line stays wider than the wrap
// width even after wrapping. An invalid PictNr or texts switched off leave the text empty and its
// height 0, but the placing still happens.
bool TQClass_DrawSamples::CalculatePlace(TQuarvoDC* CalcDC, TWO_System* World, int PictNr, double PictHigh,
                                         QString& TheText) {
    bool result = true;
    ScreenTextBlockHigh = 0;
    RealMLineTextXWide = 0;
    TheText.clear();
    TQClass_Font* font = SampleFont();
    if (TextsDrawn() && font && PictNr >= 0 && PictNr < PictCount()) {
        // Declared outside the branch because CalcDC points to it until the measuring is done.
        std::unique_ptr<TQuarvoDC> ownDC;
        if (!CalcDC) {
            ownDC = std::make_unique<TQuarvoDC>(GetRenderCanvas(this));
            CalcDC = ownDC.get();
        }
        TQFontSelection selection(*font, World, *CalcDC, false, false);
        TheText = PRBPics->At(PictNr)->TheText;
        if (!TheText.isEmpty()) {
            auto measure = CreateRoot<TQClass_DrawText>();
            measure->PrepareSimpleText(this, GetBasic()->Layer(), font);
            int wide = 0;
            int high = 0;
            measure->CalcTextExtentionWordBreak(CalcDC, World, TheText, WideForText(), wide, high);
            ScreenTextBlockHigh = high;
            RealMLineTextXWide = wide;
        }
        if (RealMLineTextXWide > WideForText()) result = false;
    }
    const TQClass_SampleGraphic* graphic = SampleParams()->SampleDrawType()->SampleGraphicOptions()->SampleGraphic();
    int needed = ScreenTextBlockHigh;
    if (graphic->UseIntervallHeight()) {
        const TQClass_ScaleParams* scale = INFO_GetScaleParams();
        const double factor = scale ? scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol()) : 0;
        // The factor is depth per layout unit: 1.5 of depth at 0.01 per unit needs 150. A text
        // higher than that wins, and a factor of 0 is skipped to avoid the division.
        if (factor > 0) needed = std::max(needed, int(std::nearbyint(PictHigh / factor)));
    } else if (graphic->RectangleHeight() > ScreenTextBlockHigh) {
        // A symbol higher than the text gets 5 units of spacing: height 40 beside a text of 30
        // needs 45, while a text of 50 needs just 50.
        needed = graphic->RectangleHeight() + 5;
    }
    CheckTextAlign(SampleParams()->SampleText()->SampleTextOptions()->TextAlignTRC(), true, needed, ScreenTextBlockHigh,
                   AlignedTextBlockTop);
    return result;
}

void TQClass_DrawSamples::PlaceSample(TWO_System* World, int PictNr, double PictHigh, int BottomY) {
    QString text;
    CalculatePlace(nullptr, World, PictNr, PictHigh, text);
    if (!SampleParams()->SampleText()->SampleTextOptions()->AllowOverlapping()) return;
    ScreenActTextBegin = BottomY;
    // The block is pushed up until it ends at the sample's bottom: top 480 and height 50 with
    // BottomY 500 would reach 530, so the top becomes 450.
    if (AlignedTextBlockTop + ScreenTextBlockHigh > BottomY) AlignedTextBlockTop = BottomY - ScreenTextBlockHigh;
}

bool TQClass_DrawSamples::GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return false;
    // The width is set even when the method then returns false for lack of pictures. An input of
    // -1 gives 200, and 50 is raised to 100.
    ObjXWide = std::max(AUserWide == -1 ? 200 : AUserWide, 100);
    if (!HasPict()) return false;
    if (scale->AutoRange()) {
        ObjYBeg = 0;
        ObjYEnd = int(GetMaxTiefe());
    } else {
        ObjYBeg = int(scale->RangeFrom());
        ObjYEnd = int(scale->RangeTo());
    }
    return true;
}

// Rebuilds each sample's rectangle with the same page range and scale factor and stops at the
// first one under the mouse, so the earlier of two overlapping samples wins. Without a hit the
// values filled in by the base remain.
void TQClass_DrawSamples::GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) {
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!CalcOK || !scale || !ThePage || !HasPict()) return;
    const int page = GetGraphActPage();
    if (!DRAW_IsOnPage(page)) return;
    const double pageStart = GetPageBeg(page);
    const double pageEnd = GetPageEnd(page);
    const double factor = scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol());
    const TQClass_GraphicBasic* basic = GetBasic();
    for (int i = 0; i < PictCount(); ++i) {
        const TSVO_SamplePic& sample = *PRBPics->At(i);
        int top = 0;
        int bottom = 0;
        if (!CalculateLayerY(pageStart, pageEnd, sample.HG, sample.LG, factor, top, bottom)) continue;
        const TRect rect{basic->XPos(), top, basic->XPos() + basic->XWide(), bottom};
        if (MousePnt.X >= rect.Left && MousePnt.X <= rect.Right && MousePnt.Y >= std::min(rect.Top, rect.Bottom) &&
            MousePnt.Y <= std::max(rect.Top, rect.Bottom)) {
            // Counted from 1: the sample at index 0 is reported as 1.
            RightInfo.RightIParam = i + 1;
            RightInfo.RightRect = rect;
            return;
        }
    }
}

} // namespace quarvo
