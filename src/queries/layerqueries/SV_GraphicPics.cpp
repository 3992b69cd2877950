/*
 * Shifts, clips, orders and searches the records from which a log is drawn. The lists pass each
 * recalculation on to their elements through two shared templates, and the elements change their
 * own depths in place; no list is sorted again afterwards. Depths grow downwards from 0, so a
 * negative depth lies above the start of the log. The borehole angle scales about depth 0 and
 * therefore belongs before the elevation offset: depth 5 with factor 0.5 and offset 3 gives 5.5,
 * but 4 the other way round.
 */
#include "queries/layerqueries/SV_GraphicPics.h"

#include "base/NumericHelpers.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_Record.h"

#include <algorithm>

namespace quarvo {

namespace {

// Depths and diameters compare with the tolerance of CompareFloatNaN.
int CompareDepth(double L, double R) {
    return CompareFloatNaN(L, R, 0);
}

// True for -0.5, false for 0 and for 2; a depth that compares equal to 0 within the tolerance
// counts as lying at the start.
bool AboveStart(double ADepth) {
    return CompareDepth(ADepth, 0) < 0;
}

// Works for any list of pointers whose elements have the method, so each record type decides for
// itself which of its depths move.
template <class TList>
void RecalcAngleOfEach(const TList& AList, double AFactor) {
    for (auto* pic : AList) pic->RecalcBoreholeAngle(AFactor);
}

template <class TList>
void RecalcElevationOfEach(const TList& AList, double AOffset) {
    for (auto* pic : AList) pic->RecalcElevation(AOffset);
}

// An interval moved to start above 0: it starts at 0 when it still ends below 0, else it lies at 0 undrawn.
void ClipIntervalAtStart(double& ATop, double& ABottom, TSVO_WellPicDrawType& ADrawType) {
    // With an offset already applied, -3 to 2 becomes 0 to 2, while -3 to -1 becomes an undrawn 0
    // to 0. A bottom at exactly 0 also counts as undrawn. Nothing here sets the draw type back, so
    // a later positive offset moves the interval but does not make it visible again.
    if (!AboveStart(ATop)) return;
    if (CompareDepth(ABottom, 0) > 0) {
        ATop = 0;
    } else {
        ADrawType = TSVO_WellPicDrawType::svowpdt_nodraw;
        ATop = 0;
        ABottom = 0;
    }
}

} // namespace

void TSVO_LayerTexts::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_LayerTexts::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

// SortTiefe stays as it is, so the place of the text in its sorted list does not depend on the
// recalculation.
void TSVO_SubLayerText::RecalcBoreholeAngle(double AFactor) {
    HG *= AFactor;
    LG *= AFactor;
    BeiTiefe *= AFactor;
}

void TSVO_SubLayerText::RecalcElevation(double AOffset) {
    HG += AOffset;
    LG += AOffset;
    BeiTiefe += AOffset;
}

void TSVO_SubLayerTexts::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_SubLayerTexts::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

void TSVO_LayerTexts::SortUp() {
    // The positions are noted first because they break ties in the comparison, which makes the
    // result independent of whether Sort is stable. Two texts at depth 4 noted as 1 and 2 compare
    // as -1 and keep their order.
    for (int i = 0; i < Count(); ++i) At(i)->FSortID = i;
    Sort([](TSVO_LayerText* L, TSVO_LayerText* R) {
        const int byDepth = CompareDepth(L->LG, R->LG);
        return byDepth != 0 ? byDepth : L->FSortID - R->FSortID;
    });
}

// True for a list without elements as well; a text of blanks counts as text.
bool TSVO_LayerTexts::IsEmptyText() const {
    for (const TSVO_LayerText* text : *this)
        if (!text->TheText.isEmpty()) return false;
    return true;
}

TSVO_SubLayerTexts::TSVO_SubLayerTexts()
    : TQuarvoObjectSortedCollection<TSVO_SubLayerText>(
          [](TSVO_SubLayerText* L, TSVO_SubLayerText* R) { return CompareDepth(L->SortTiefe, R->SortTiefe); }) {}

// ---- layer and component pictures

void TSVO_ComponentPic::BuildLegendTextFromFillSign() {
    // Without a main legend entry the previous LegendText is kept, not cleared.
    if (FillSign.MainLegendSignsC > 0) LegendText = FillSign.MainLegendSigns[0].LegendText;
}

void TSVO_ComponentPic::RecalcBoreholeAngle(double AFactor) {
    HG *= AFactor;
    LG *= AFactor;
    Mitte *= AFactor;
}

void TSVO_ComponentPic::RecalcElevation(double AOffset) {
    HG += AOffset;
    LG += AOffset;
    Mitte += AOffset;
}

int TComponentPicsOrder::operator()(const TSVO_ComponentPic* L, const TSVO_ComponentPic* R) const {
    return CompareDepth(L->Folge, R->Folge);
}

void TSVO_ComponentPics::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_ComponentPics::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

void TSVO_ComponentPicsWeight::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_ComponentPicsWeight::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

// The subtraction is reversed to put the largest share first. A share of -1 (not given) thereby
// falls behind every known share, including 0.
TSVO_ComponentPicsWeight::TSVO_ComponentPicsWeight()
    : TQuarvoObjectSortedCollection<TSVO_ComponentPic>(
          [](TSVO_ComponentPic* L, TSVO_ComponentPic* R) { return R->Anteil - L->Anteil; }) {}

int TSVO_ComponentPicsWeight::EntferneAnteile(int AMinimum) {
    // Runs backwards because AtFree closes the gap and would make a forward loop skip the next
    // element. With a minimum of 10, the shares 40, 8 and -1 leave 40 and -1, and 2 is returned.
    for (int i = Count() - 1; i >= 0; --i)
        if (At(i)->Anteil != -1 && At(i)->Anteil < AMinimum) AtFree(i);
    return Count();
}

void TSVO_ComponentPicsWeight::NormiereZu100() {
    if (Count() == 0) return;
    // Shares of 60, 30 and -1 give an unknown share of 33.33 and a sum of 123.33, and so become
    // 49, 24 and 27. Each share is rounded on its own, so the total can miss 100 slightly: three
    // unknown shares become 33 each, 99 in all.
    const double unknown = 100.0 / Count();
    double sum = 0;
    for (const TSVO_ComponentPic* pic : *this) sum += pic->Anteil == -1 ? unknown : pic->Anteil;
    // When all the shares are 0 they stay unchanged, since there is nothing to scale and the
    // division below would be by zero.
    if (sum <= 0) return;
    for (TSVO_ComponentPic* pic : *this)
        pic->Anteil = int(DelphiRound((pic->Anteil == -1 ? unknown : pic->Anteil) * 100.0 / sum));
}

// Defined here and not in the header because QLQParams owns a TQClass_Record, which the header
// only declares; deleting it needs the full type included above.
TSVO_LayerPic::~TSVO_LayerPic() = default;

// Only this method creates the list. The recalculations test SubPics for null instead of calling
// it, so a layer without components stays without a list.
TSVO_ComponentPicsWeight& TSVO_LayerPic::SubPicsNeeded() {
    if (!SubPics) SubPics = std::make_unique<TSVO_ComponentPicsWeight>();
    return *SubPics;
}

void TSVO_LayerPic::RecalcBoreholeAngle(double AFactor) {
    HG *= AFactor;
    LG *= AFactor;
    if (SubPics) SubPics->RecalcBoreholeAngle(AFactor);
}

void TSVO_LayerPic::RecalcElevation(double AOffset) {
    HG += AOffset;
    LG += AOffset;
    if (SubPics) SubPics->RecalcElevation(AOffset);
}

void TSVO_LayerPics::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_LayerPics::RecalcElevation(double AOffset) {
    // An offset within the tolerance of 0 ends here, so the gap picture below is not inserted for
    // mere rounding noise.
    if (CompareDepth(AOffset, 0) == 0) return;
    for (TSVO_LayerPic* pic : *this) {
        pic->RecalcElevation(AOffset);
        // Clipping changes only the layer's own HG and LG: -1 to 2 becomes 0 to 2, and -4 to -1
        // becomes an undrawn 0 to 0. The sub-pictures keep the depths they were shifted to.
        if (!AboveStart(pic->HG)) continue;
        if (CompareDepth(pic->LG, 0) > 0) {
            pic->HG = 0;
        } else {
            pic->DrawType = TSVO_LayerDrawType::svoldt_nodraw;
            pic->HG = 0;
            pic->LG = 0;
        }
    }
    // Inserted after the loop so that it is not shifted itself. Layers 0 to 2 and 2 to 5 with
    // offset 3 become 3 to 5 and 5 to 8 behind a gap from 0 to 3. The gap also gives AdjustHG a
    // bottom of 3 to continue from; without it the first layer would be stretched up to 0.
    if (AOffset > 0) {
        auto gap = std::make_unique<TSVO_LayerPic>(0, AOffset);
        gap->DrawType = TSVO_LayerDrawType::svoldt_nodraw;
        AtInsert(0, std::move(gap));
    }
}

void TSVO_LayerPics::SortUp() {
    for (int i = 0; i < Count(); ++i) At(i)->FSortID = i;
    Sort([](TSVO_LayerPic* L, TSVO_LayerPic* R) {
        const int byDepth = CompareDepth(L->LG, R->LG);
        return byDepth != 0 ? byDepth : L->FSortID - R->FSortID;
    });
}

// Needs the pictures in ascending LG, so SortUp belongs before it; otherwise a top could land
// below its own bottom. Bottoms at 2, 5 and 9 give 0 to 2, 2 to 5 and 5 to 9, which closes gaps
// and removes overlaps.
void TSVO_LayerPics::AdjustHG() {
    double top = 0;
    for (TSVO_LayerPic* pic : *this) {
        pic->HG = top;
        top = pic->LG;
    }
}

void TSVO_LayerPics::AssignProperties(const TSVO_LayerPics& ASource) {
    Settings = ASource.Settings;
    BreakProz = ASource.BreakProz;
    MaxInterCount = ASource.MaxInterCount;
    MinInterPercent = ASource.MinInterPercent;
}

void TQOG_SymbolLogPicture::RecalcBoreholeAngle(double AFactor) {
    PictureTop *= AFactor;
    PictureBottom *= AFactor;
}

void TQOG_SymbolLogPicture::RecalcElevation(double AOffset) {
    PictureTop += AOffset;
    PictureBottom += AOffset;
}

void TQOG_SymbolLogPictures::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TQOG_SymbolLogPictures::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

TQOG_SymbolLogPictures::TQOG_SymbolLogPictures()
    : TQuarvoObjectSortedCollection<TQOG_SymbolLogPicture>([](TQOG_SymbolLogPicture* L, TQOG_SymbolLogPicture* R) {
          return CompareDepth(L->PictureBottom, R->PictureBottom);
      }) {}

// ---- data-sequence pictures

double TSVO_DataSeqPic::GetCalulationValue(bool& AValid) const {
    AValid = WertOK;
    return WertOK ? Wert : 0;
}

void TSVO_DataSeqPic::SetNewValue(double AValue) {
    Wert = AValue;
    WertOK = true;
}

void TSVO_DataSeqPic::RecalcBoreholeAngle(double AFactor) {
    HG *= AFactor;
    LG *= AFactor;
}

void TSVO_DataSeqPic::RecalcElevation(double AOffset) {
    // A value that starts at 0 keeps its top and only grows or shrinks at the bottom: with offset
    // 3, 0 to 2 becomes 0 to 5, while 2 to 4 becomes 5 to 7.
    if (CompareDepth(HG, 0) > 0) HG += AOffset;
    LG += AOffset;
}

// The constructor and ResetRange both rely on this, so a field added to the class has to be reset
// here too, or it would keep the value of the previous range.
void TSVO_DataSeqRangeInfo::Reset() {
    AutoRange = true;
    BeforeRangeDepth = 0;
    BeforeRangeValue = 0;
    BeforeRangeFnd = false;
    BeforeRangeSecValue = 0;
    BeforeRangeSecFnd = false;
    BeforeBegPicture = -1;
    AfterRangeDepth = 1.7e38;
    AfterRangeValue = 0;
    AfterRangeFnd = false;
    AfterRangeSecValue = 0;
    AfterRangeSecFnd = false;
}

TSVO_DataSeqPics::TSVO_DataSeqPics()
    : TQuarvoObjectSortedCollection<TSVO_DataSeqPic>(
          [](TSVO_DataSeqPic* L, TSVO_DataSeqPic* R) { return CompareDepth(L->HG, R->HG); }) {}

TSVO_DataSeqPic* TSVO_DataSeqPics::GetByLG(double ADepth) const {
    // The list is ordered by HG, so LG has to be searched from the front. The comparison is exact,
    // without the tolerance used elsewhere: a depth that was calculated another way can miss its
    // value by the last digit.
    for (TSVO_DataSeqPic* pic : *this)
        if (pic->LG == ADepth) return pic;
    return nullptr;
}

void TSVO_DataSeqPics::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_DataSeqPics::RecalcElevation(double AOffset) {
    if (CompareDepth(AOffset, 0) == 0) return;
    RecalcElevationOfEach(*this, AOffset);
}

// ---- groundwater pictures

TSVO_GWaterPics::TSVO_GWaterPics()
    : TQuarvoObjectSortedCollection<TSVO_GWaterPic>(
          [](TSVO_GWaterPic* L, TSVO_GWaterPic* R) { return CompareDepth(L->LG, R->LG); }) {}

// The search runs in ascending LG, so for the kinds 2, 11 and 12 the first shallower level is the
// shallowest one, not the nearest: for a level at 5 with others at 1 and 3, the one at 1 is taken.
// For kind 3 the first deeper level is also the nearest.
TSVO_GWaterPic* TSVO_GWaterPics::FindSecondGW(const TSVO_GWaterPic* ALevel) const {
    if (!ALevel) return nullptr;
    const quint8 kind = ALevel->GWType;
    for (TSVO_GWaterPic* other : *this) {
        if (other == ALevel || other->SNumb != ALevel->SNumb) continue;
        const int byDepth = CompareDepth(ALevel->LG, other->LG);
        // Each continue inside the switch moves on to the next level of the loop; only a break
        // reaches the kind test below it. A level at an equal depth is passed over for the kinds
        // 2, 3, 11 and 12.
        switch (kind) {
        case 2:
        case 11:
        case 12:
            if (byDepth <= 0) continue;
            break;
        case 3:
            if (byDepth >= 0) continue;
            break;
        case 7:
        case 13:
        case 14:
            return other;
        default:
            continue;
        }
        // The first level that passes the depth test decides. If it is of another kind the result
        // is null at once, without looking at further levels or at the neighbours below.
        return other->GWType == 1 || other->GWType == 4 ? other : nullptr;
    }
    // Reached only when no level of the same measurement qualified by depth. The neighbours are
    // taken from the sorted list whatever their SNumb.
    const int index = IndexOf(ALevel);
    TSVO_GWaterPic* neighbour = nullptr;
    if (kind == 2 && index > 0) neighbour = At(index - 1);
    // The test for index >= 0 matters: an index of -1 plus 1 would otherwise pick the first
    // picture as the neighbour.
    if (kind == 3 && index >= 0 && index + 1 < Count()) neighbour = At(index + 1);
    return neighbour && neighbour->GWType == 1 ? neighbour : nullptr;
}

void TSVO_GWaterPics::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_GWaterPics::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

// ---- well and sample pictures

void TSVO_BackFillPic::RecalcBoreholeAngle(double AFactor) {
    DepthFrom *= AFactor;
    DepthTo *= AFactor;
}

void TSVO_BackFillPic::RecalcElevation(double AOffset) {
    DepthFrom += AOffset;
    DepthTo += AOffset;
    ClipIntervalAtStart(DepthFrom, DepthTo, DrawElType);
}

void TSVO_BackFillPics::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_BackFillPics::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

void TSVO_BackFillPicsDepth::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_BackFillPicsDepth::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

TSVO_BackFillPicsDepth::TSVO_BackFillPicsDepth()
    : TQuarvoObjectSortedCollection<TSVO_BackFillPic>(
          [](TSVO_BackFillPic* L, TSVO_BackFillPic* R) { return CompareDepth(L->DepthFrom, R->DepthFrom); }) {}

int TBackFillPicWideComparer::operator()(const TSVO_BackFillPic* L, const TSVO_BackFillPic* R) const {
    // The swapped arguments give the descending order: 300 against 200 compares 200 with 300,
    // which is negative and puts 300 first.
    return CompareDepth(R->Diameter, L->Diameter);
}

// Guarantees that LG is not above HG: 5 and 3 become a part of zero length at 5.
TSVO_WellPic::TSVO_WellPic(quint8 AFolge, double AHG, double ALG, double ADum, double AHGBLDum, double AWs,
                           const TDrawSign& AFillSign, quint8 ADrawType, quint8 ADrawOrder, quint8 ALineType,
                           quint8 ASymbolNr)
    : Folge(AFolge), HG(AHG), LG(AHG > ALG ? AHG : ALG), Dum(ADum), HGBLDum(AHGBLDum), Ws(AWs), FillSign(AFillSign),
      DrawType(ADrawType), DrawOrder(ADrawOrder), LineType(ALineType), SymbolNr(ASymbolNr) {}

// Top and bottom are the same depth, so once an offset moves the part above 0, its bottom is above
// 0 too and RecalcElevation leaves it undrawn.
std::unique_ptr<TSVO_WellPic> TSVO_WellPic::CreateGW(quint8 AFolge, double ADepth, double AHGBLDum) {
    TDrawSign empty;
    empty.Reset();
    return std::make_unique<TSVO_WellPic>(AFolge, ADepth, ADepth, 0, AHGBLDum, 0, empty, 4, 7, 0, 0);
}

void TSVO_WellPic::RecalcBoreholeAngle(double AFactor) {
    HG *= AFactor;
    LG *= AFactor;
}

void TSVO_WellPic::RecalcElevation(double AOffset) {
    HG += AOffset;
    LG += AOffset;
    ClipIntervalAtStart(HG, LG, DrawElType);
}

double TSVO_WellPics::GetRohrFolgenLen(quint8 AFolge) const {
    bool found = false;
    double top = 0;
    double bottom = 0;
    for (const TSVO_WellPic* pic : *this) {
        if (pic->Folge != AFolge) continue;
        // The first matching part sets both ends, because starting from 0 would count the stretch
        // above the pipe. Parts at 10 to 15 and 20 to 30 give 20; the gap between them is
        // included.
        top = found ? std::min(top, pic->HG) : pic->HG;
        bottom = found ? std::max(bottom, pic->LG) : pic->LG;
        found = true;
    }
    const double length = bottom - top;
    return found && length <= 1.7e37 ? length : 0;
}

void TSVO_WellPics::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_WellPics::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

TSVO_WellPics::TSVO_WellPics()
    : TQuarvoObjectSortedCollection<TSVO_WellPic>([](TSVO_WellPic* L, TSVO_WellPic* R) {
          if (L->Folge != R->Folge) return L->Folge < R->Folge ? -1 : 1;
          if (const int byTop = CompareDepth(L->HG, R->HG); byTop != 0) return byTop;
          // Swapped so that at the same top the wider part comes first: 200 before 125.
          return CompareDepth(R->Dum, L->Dum);
      }) {}

TSVO_WellTextPics::TSVO_WellTextPics()
    : TQuarvoObjectSortedCollection<TSVO_WellTextPic>(
          [](TSVO_WellTextPic* L, TSVO_WellTextPic* R) { return CompareDepth(L->Teufe, R->Teufe); }) {}

void TSVO_WellTextPic::RecalcElevation(double AOffset) {
    Teufe += AOffset;
    // A text moved to exactly 0 is still drawn; only one above 0 is hidden.
    if (!AboveStart(Teufe)) return;
    Teufe = 0;
    DrawElType = TSVO_WellPicDrawType::svowpdt_nodraw;
}

void TSVO_WellTextPics::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_WellTextPics::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

void TSVO_WellDepthPics::RecalcBoreholeAngle(double AFactor) {
    for (double& depth : FDepths) depth *= AFactor;
}

void TSVO_WellDepthPics::RecalcElevation(double AOffset) {
    for (double& depth : FDepths) {
        depth += AOffset;
        // The entry stays in the list, so Count is unchanged and readers have to skip the marker.
        // Scaling by the angle afterwards would alter the marker as if it were a depth.
        if (AboveStart(depth)) depth = -9999.0;
    }
}

// Add only appends, so the order holds only after this call. Markers of -9999.0 set before it come
// first.
void TSVO_WellDepthPics::Sort() {
    std::stable_sort(FDepths.begin(), FDepths.end(), [](double L, double R) { return CompareDepth(L, R) < 0; });
}

TSVO_SamplePics::TSVO_SamplePics()
    : TQuarvoObjectSortedCollection<TSVO_SamplePic>(
          [](TSVO_SamplePic* L, TSVO_SamplePic* R) { return CompareDepth(L->LG, R->LG); }) {}

void TSVO_SamplePic::RecalcBoreholeAngle(double AFactor) {
    HG *= AFactor;
    LG *= AFactor;
}

// Nothing is clipped here: a sample at 1 to 2 with offset -3 ends at -2 to -1.
void TSVO_SamplePic::RecalcElevation(double AOffset) {
    HG += AOffset;
    LG += AOffset;
}

void TSVO_SamplePics::RecalcBoreholeAngle(double AFactor) {
    RecalcAngleOfEach(*this, AFactor);
}

void TSVO_SamplePics::RecalcElevation(double AOffset) {
    RecalcElevationOfEach(*this, AOffset);
}

} // namespace quarvo
