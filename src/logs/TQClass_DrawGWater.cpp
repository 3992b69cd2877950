/*
 * Loads and measures the groundwater marks of one object in a log frame, and holds the settings
 * that govern their texts and look. CreateElementPictures has the object build the pictures from
 * the chosen data source and adapts them to the frame's angle, depth factor and elevation.
 * CalcDraw depends on its result: without GWPics it leaves CalcOK false, otherwise it measures
 * texts and symbols and may widen the element. The settings form a tree under TQClass_GWater whose
 * parts are reached by item number, so the numbers in InitProperties and in the accessors must
 * agree.
 */
#include "logs/TQClass_DrawGWater.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TWO_System.h"
#include "logs/QuarvoDepthColumns.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_Line.h"
#include "tables/TQClass_FieldDef.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GWaterSource)
QUARVO_CLASS_IMPL(TQClass_GWaterTextOptions)
QUARVO_CLASS_IMPL(TQClass_GWaterGraphicOptions)
QUARVO_CLASS_IMPL(TQClass_GWater)
QUARVO_CLASS_IMPL(TQClass_DrawGWater)

namespace {

constexpr quint16 TextGroundwater = 1231;
constexpr quint16 ProblemNoGroundwater = 1239;
constexpr quint16 TextFont = 1022;

// The first line of a description (its lines are separated by carriage returns; a leading one starts line 2).
QString FirstLine(const QString& AText) {
    return AText.section(QLatin1Char('\r'), 0, 0);
}

} // namespace

// ---- the data source ----

void TQClass_GWaterSource::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // Frame objects are counted from 1 here; DATA_GetObject takes one off. Like the other
    // defaults, the value is set only when InitProperty returns true.
    if (InitProperty<TQ_PropertyWord16>(2)) SetMFrameObjIndex(1);
}

QString TQClass_GWaterSource::GetUserClassName() const {
    return GetText(3141);
}

// ---- the texts ----

void TQClass_GWaterTextOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawDepth(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetAbsoluteDepth(false);
    if (InitProperty<TQ_PropertyByte>(3)) SetDecimals(2);
    if (InitProperty<TQ_PropertyByte>(4)) SetDrawData(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetDrawDataExt(false);
    InitQuarvoClass(TQClass_Font::Class(), 6);
    if (InitProperty<TQ_PropertyByte>(7)) SetUseObjectAngle(false);
    if (InitProperty<TQ_PropertyByte>(8)) SetDepthAndAbsolute(false);
}

QString TQClass_GWaterTextOptions::GetUserClassName() const {
    return GetText(1118);
}

void TQClass_GWaterTextOptions::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                 TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
    if (ClipboardClass && ClipboardClass->InheritsFrom(TQClass_Font::Class())) {
        ClipboardInfo.ClipboardInfo.Include(TClipInsertOption::tclpo_PasteClass);
        ClipboardInfo.ItemClassName = GetText(TextFont);
    }
}

void TQClass_GWaterTextOptions::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    if (InsertOption != int(TClipInsertOption::tclpo_PasteClass) || !ClipClass || ClipClass == this) return;
    if (auto* font = dynamic_cast<TQClass_Font*>(ClipClass)) {
        // The content is copied into the existing font, so item 6 stays the same object. The
        // return below keeps a font from reaching the whole-object copy even when there is no own
        // font to receive it.
        if (TQClass_Font* own = Schriftart()) {
            own->AssignClass(font);
            own->ResetSimpleFontParams();
        }
        return;
    }
    // Only text options of this class: the copy takes the source's whole item list, so another class would leave
    // these options without their font and with foreign values (the clipboard info offers no such paste either).
    if (dynamic_cast<TQClass_GWaterTextOptions*>(ClipClass)) AssignClass(ClipClass);
}

TQClass_Font* TQClass_GWaterTextOptions::Schriftart() const {
    return GetObjectAs<TQClass_Font>(6);
}

// ---- the graphic options ----

void TQClass_GWaterGraphicOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawTicks(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetAutoXWide(true);
    InitQuarvoClass(TQClass_Line::Class(), 3, 1);
    InitQuarvoClass(TQClass_Line::Class(), 4, 2);
    if (InitProperty<TQ_PropertyByte>(5)) SetDrawSymbol(true);
    if (InitProperty<TQ_PropertyByte>(6)) SetDrawToLeft(true);
    if (InitProperty<TQ_PropertyByte>(7)) SetSymbolColorFromDictionary(false);
    if (InitProperty<TQ_PropertyByte>(8)) SetTickColorFromDictionary(false);
    if (InitProperty<TQ_PropertyByte>(9)) SetTextColorFromDictionary(false);
    InitProperty<TQ_PropertyByte>(10);
    if (InitProperty<TQ_PropertyByte>(11)) SetShowInLegend(true);
}

QString TQClass_GWaterGraphicOptions::GetUserClassName() const {
    return GetText(3240);
}

TQClass_Line* TQClass_GWaterGraphicOptions::Symbols() const {
    return GetObjectAs<TQClass_Line>(3);
}

TQClass_Line* TQClass_GWaterGraphicOptions::Ticks() const {
    return GetObjectAs<TQClass_Line>(4);
}

// ---- the settings ----

void TQClass_GWater::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GWaterSource::Class(), 1, 1);
    InitQuarvoClass(TQClass_GWaterTextOptions::Class(), 2, 2);
    InitQuarvoClass(TQClass_GWaterGraphicOptions::Class(), 3, 3);
}

QString TQClass_GWater::GetUserClassName() const {
    return GetText(2494);
}

TQClass_GWaterSource* TQClass_GWater::GWaterDataSource() const {
    return GetObjectAs<TQClass_GWaterSource>(1);
}

TQClass_GWaterTextOptions* TQClass_GWater::TextOptions() const {
    return GetObjectAs<TQClass_GWaterTextOptions>(2);
}

TQClass_GWaterGraphicOptions* TQClass_GWater::GraphicOptions() const {
    return GetObjectAs<TQClass_GWaterGraphicOptions>(3);
}

// ---- the element: life cycle and identity ----

TQClass_DrawGWater::~TQClass_DrawGWater() = default;

void TQClass_DrawGWater::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_GWater::Class(), 2, 2);
}

void TQClass_DrawGWater::InitRuntime() {
    inherited::InitRuntime();
    GWPics.reset();
    NNHoehe = 0;
}

void TQClass_DrawGWater::DoneRuntime() {
    GWPics.reset();
    inherited::DoneRuntime();
}

void TQClass_DrawGWater::AfterInitProperties() {
    inherited::AfterInitProperties();
    // GetBasic is used unchecked, so InitProperties must have created item 1 before this runs.
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawGWater);
}

QString TQClass_DrawGWater::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    // A name given to the element wins; GetObjName, by contrast, returns the fixed text whatever
    // the element is called.
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetText(TextGroundwater) : name;
}

void TQClass_DrawGWater::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

QString TQClass_DrawGWater::GetObjName() const {
    return GetText(TextGroundwater);
}

TQ_Quarvo* TQClass_DrawGWater::TreeViewUI_DefaultClass() const {
    return GWaterParams()->TextOptions();
}

TQ_Quarvo* TQClass_DrawGWater::GraphicProperties() const {
    return GWaterParams();
}

TQClass_GWater* TQClass_DrawGWater::GWaterParams() const {
    return GetObjectAs<TQClass_GWater>(2);
}

void TQClass_DrawGWater::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    GetProblemInfoFrameObjects(ProblemInfo);
    // The frame's problems are entered first and replaced only when there is an object but neither
    // a calculation nor a picture. If pictures exist and only the master failed, the frame's entry
    // stays.
    if (DATA_GetObject(0) && !CalcOK && !HasPict()) {
        ProblemInfo.TheProblem = ProblemNoGroundwater;
        ProblemInfo.TheLoesung = 0;
    }
}

// ---- data access ----

TQClass_LoadedQuarvoObject* TQClass_DrawGWater::DATA_GetObject(int) {
    // The argument is ignored: callers get the object chosen in the data source. Index 3 asks the
    // base class for 2, and index 0 gives null.
    const int index = int(GWaterParams()->GWaterDataSource()->MFrameObjIndex());
    if (index < 1) return nullptr;
    return inherited::DATA_GetObject(index - 1);
}

void TQClass_DrawGWater::MFrameGetUsedObjects(TStringList& IDList) {
    if (!INFO_IsPartOfMFrame()) return;
    // The index goes in as text, still counted from 1, and is skipped if the list already holds
    // it.
    const QString index = QString::number(GWaterParams()->GWaterDataSource()->MFrameObjIndex());
    if (IDList.IndexOf(index) < 0) IDList.Add(index);
}

QString TQClass_DrawGWater::INFO_GetDepthUnitSymbol() const {
    // The unit of the field behind the first picture stands for all of them. No pictures, no field
    // or an empty symbol lead to "m".
    const TQClass_FieldDef* field = GWPics && GWPics->Count() > 0 ? GWPics->At(0)->DBFieldDef : nullptr;
    const QString symbol =
        field ? field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, INFO_UnitSystem()) : QString();
    return symbol.isEmpty() ? QStringLiteral("m") : symbol;
}

bool TQClass_DrawGWater::UseAbsoluteTiefenText() const {
    return GWaterParams()->TextOptions()->AbsoluteDepth();
}

bool TQClass_DrawGWater::UseDepthAndAbsoluteText() const {
    return GWaterParams()->TextOptions()->DepthAndAbsolute();
}

bool TQClass_DrawGWater::UseAngleTiefenText() const {
    return GWaterParams()->TextOptions()->UseObjectAngle();
}

// ---- pictures ----

void TQClass_DrawGWater::CreateElementPictures() {
    // Dropped before anything can fail, so an early return leaves no marks of a former object
    // behind.
    GWPics.reset();
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    if (!object) return;
    NNHoehe = DATA_GetElevation();
    const QString source = GetFinalLogDataSourceDesc(GWaterParams()->GWaterDataSource()->DataSource());
    // Built in a local list and handed to GWPics only on success, so a table that fails halfway
    // leaves no partial set of marks.
    auto pictures = std::make_unique<TSVO_GWaterPics>();
    int detected = 0;
    bool built = false;
    try {
        built = object->GWATER_CalculatePictures(source, *pictures, detected, CWB_GWSet());
    } catch (const std::exception&) {
        built = false; // a broken groundwater table gives no pictures
    }
    if (built) GWPics = std::move(pictures);
    // The language set in the options comes first, then the one detected while building, then the
    // object's own; 0 means not set. DrawTRC is set even when no pictures came out, and CalcDraw
    // takes the symbol size from it.
    const quint8 language = GWaterParams()->GraphicOptions()->Language();
    if (language != 0)
        DrawTRC = language;
    else if (detected != 0)
        DrawTRC = detected;
    else
        DrawTRC = object->GetLanguageID();
    if (!GWPics) return;
    if (UseAngleInGraphic()) GWPics->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    // The depth factor goes through the same recalculation as the angle, so both are applied one
    // after the other when both are in use.
    if (UseDepthFactorInGraphic()) GWPics->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    double frameElevation = 0;
    // The shift is the difference of the two elevations: a frame at 105 and an object at 102.5
    // pass 2.5. NNHoehe must therefore be set before this point.
    if (DATA_MFrameUseElevation(frameElevation)) GWPics->RecalcElevation(frameElevation - NNHoehe);
}

// ---- calculation ----

int TQClass_DrawGWater::LongestTextChars() const {
    if (!GWPics) return 0;
    const TQClass_GWaterTextOptions* options = GWaterParams()->TextOptions();
    // The longest depth and the longest text are kept apart and added at the end, even if they
    // belong to different marks. Before the cap, the sum is thus enough for any single mark.
    int depthChars = 0;
    int textChars = 0;
    for (int i = 0; i < GWPics->Count(); ++i) {
        const TSVO_GWaterPic& picture = *GWPics->At(i);
        if (options->DrawDepth()) {
            // With NNHoehe 102.5, LG 3.2 and 2 decimals, the absolute value 99.30 takes 5
            // characters and the depth 3.20 takes 4.
            const double value = options->AbsoluteDepth() ? NNHoehe - picture.LG : picture.LG;
            depthChars = std::max(depthChars, int(FloatToStrFixedPoint(value, options->Decimals()).size()));
        }
        if (options->DrawData() && !picture.Txt.isEmpty())
            textChars = std::max(textChars, int(FirstLine(picture.Txt).size()));
    }
    // When both values are shown, the second is not measured: the length found is doubled and 3 is
    // added, so 5 becomes 13.
    if (options->DrawDepth() && options->DepthAndAbsolute()) depthChars = std::max(depthChars, 2 * depthChars + 3);
    return std::min(depthChars + textChars, MaxTextChars);
}

void TQClass_DrawGWater::CalcDraw(TQuarvoDC*) {
    AddRectToUpdNew(ScreenRefreshRectangle);
    // Stays false unless pictures and a calculated master are both there. Without pictures
    // CalcError is not touched, and GetProblemInfo can report the missing groundwater instead.
    CalcOK = false;
    if (GWPics) {
        const TQClass_GraphicElementar* master = CALC_GetMaster();
        if (!master || !master->CalcOK) {
            CalcError = master ? CalcErrorMasterNotCalculated : CalcErrorNoFrameMaster;
        } else {
            CalcError = 0;
            int w = 0;
            int h = 0;
            if (TQClass_Font* font = GWaterParams()->TextOptions()->Schriftart()) {
                const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
                GetTextExtend(*font, &world, QString(LongestTextChars(), QLatin1Char('8')), w, h);
            }
            ATextHigh = h;
            const int s = SignHalfWidth(DrawTRC);
            TQClass_GraphicBasic* basic = GetBasic();
            // The automatic width only grows. With s 20 and w 150 the element needs 2 * 20 + 150 +
            // 65 = 255, so a width of 200 becomes 255 while 300 stays.
            if (GWaterParams()->GraphicOptions()->AutoXWide() && basic->XWide() < 2 * s + w + 65)
                basic->SetXWide(2 * s + w + 65);
            CalcOK = true;
            // The height has to hold the symbol as well: a text of 30 beside a symbol of 35 gives
            // 45.
            ATextHigh = std::max(ATextHigh, SignHeight(DrawTRC) + 10);
        }
    }
    // Follows the width change so that the coordinates are worked out from the final width, and
    // runs after a failed calculation too.
    CalcWorldCoord();
    inherited::CalcDraw();
}

void TQClass_DrawGWater::CheckStyle() {
    RemoveVerticalStyles(*this);
}

bool TQClass_DrawGWater::GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    // The sizes are requested in any case; only the result depends on whether there are pictures.
    DepthColumnMinWidth(AUserWide, ObjXWide, ObjYBeg, ObjYEnd);
    return HasPict();
}

} // namespace quarvo
