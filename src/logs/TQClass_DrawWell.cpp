/*
 * Calculates the layout of a well design column: its pictures, width, depth range and pages.
 * CreateElementPictures fills FWellElements from the site object, and CalcDraw then works out the
 * offsets and width and either divides the depth into pages as master or follows the master's
 * height. The outcome is held in CalcOK, CalcError, FPageCount, YWideForUse and InnerRight.
 * GetPageBeg and GetPageEnd read that state and answer 0 until a calculation has succeeded. A
 * change of the horizontal scale goes through SetNewHorScale, which moves the element so that the
 * well axis keeps its place.
 */
#include "logs/TQClass_DrawWell.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TWO_System.h"
#include "logs/QuarvoDepthColumns.h"
#include "logs/TQClass_QVC_ScaleParams.h"
#include "logs/TQClass_WellParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawWell)

namespace {

constexpr quint16 TextWellDesign = 1065;
constexpr quint16 HintNoObject = 2715;
constexpr quint16 ProblemNoWellDesign = 1197;
constexpr int BoreholeTableType = 4;
constexpr int BoreholeVersionTableType = 27;
// PageMaster accepts exactly 1000 pages and reports CalcErrorTooManyPages above that, which stops
// a tiny break interval or scale from producing a huge layout.
constexpr int MaxPages = 1000;
// Measured in CalculateBasePX to reserve room for the depth labels, so the reserved width does not
// depend on the depths really shown.
const QString DepthLabelSample = QStringLiteral("888.00");

// The rounded value is narrowed to 32 bits, so callers must pass values that fit.
qint32 RoundToInt(double AValue) {
    return qint32(DelphiRound(AValue));
}

} // namespace

TQClass_DrawWell::~TQClass_DrawWell() = default;

// ---- life cycle and identity ----

void TQClass_DrawWell::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_Well::Class(), 2, 2);
}

void TQClass_DrawWell::InitRuntime() {
    inherited::InitRuntime();
    // Most methods use FWellElements without a null test, so the element must have passed through
    // here before pictures are built or calculated.
    FWellElements = std::make_unique<TSVO_DrawWellElements>();
    NNHoehe = 0;
}

void TQClass_DrawWell::DoneRuntime() {
    FWellElements.reset();
    inherited::DoneRuntime();
}

void TQClass_DrawWell::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawWell);
}

void TQClass_DrawWell::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1327);
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetHelpClassID(1328);
}

QString TQClass_DrawWell::GetUserClassName() const {
    return ColumnUserClassName(*this, GetText(TextWellDesign), IsMaster);
}

QString TQClass_DrawWell::GetObjName() const {
    return WithMasterSuffix(GetText(TextWellDesign), IsMaster);
}

void TQClass_DrawWell::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawWell::TreeViewUI_DefaultClass() const {
    return FindParentClassChild(TQClass_ScaleParams::Class());
}

TQ_Quarvo* TQClass_DrawWell::GraphicProperties() const {
    return WellParams();
}

TQClass_Well* TQClass_DrawWell::WellParams() const {
    return GetObjectAs<TQClass_Well>(2);
}

void TQClass_DrawWell::LoadSgnSymTabs(const QString&) {
    if (TQClass_Well* well = WellParams()) well->LoadSgnSymTabs();
}

bool TQClass_DrawWell::BuildParameterTree(TQ_Quarvo* PropQuarvo, int, TQClass_QuarvoTree* Tree, QString& InfoHint) {
    // The hint is set ahead of the checks and the result is true on both paths. Without a table
    // text, object or tree, the tree is left as it was.
    InfoHint = GetText(HintNoObject);
    auto* text = dynamic_cast<TQClass_WellTableText*>(PropQuarvo);
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    if (!text || !object || !Tree) return true;
    object->TRANSLATE_BuildParameters(object->TABLES_FindDataStructureDesc(text->TabType()), Tree, nullptr, true);
    return true;
}

void TQClass_DrawWell::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    GetProblemInfoFrameObjects(ProblemInfo);
    // Overrides the result of the frame check when an object exists but produced neither a
    // calculation nor pictures.
    if (DATA_GetObject(0) && !CalcOK && !HasPict()) {
        ProblemInfo.TheProblem = ProblemNoWellDesign;
        ProblemInfo.TheLoesung = 0;
    }
}

// ---- data access ----

TQClass_LoadedQuarvoObject* TQClass_DrawWell::DATA_GetObject(int) {
    // The index asked for is ignored: the column belongs to the one object named in its source
    // options. The setting counts from 1, so 3 asks the inherited lookup for object 2, and 0 means
    // no object.
    const int index = int(WellParams()->WellSourceOptions()->MFrameObjIndex());
    if (index < 1) return nullptr;
    return inherited::DATA_GetObject(index - 1);
}

void TQClass_DrawWell::MFrameGetUsedObjects(TStringList& IDList) {
    if (!INFO_IsPartOfMFrame()) return;
    const QString index = QString::number(WellParams()->WellSourceOptions()->MFrameObjIndex());
    // The number is entered as stored, counted from 1, and only once even if several columns use
    // the same object.
    if (IDList.IndexOf(index) < 0) IDList.Add(index);
}

namespace {

// The structure of the borehole table: type 4, else its versioned type 27.
const TQClass_TableStructure* BoreholeStructure(const TQClass_QuarvoObject* AObject) {
    // Null is passed through, so the unit methods can hand over the object of a missing entry
    // without a test of their own.
    if (!AObject) return nullptr;
    const TQClass_Table* table = AObject->TABLES_FindWellTableByType(BoreholeTableType);
    if (!table) table = AObject->TABLES_FindWellTableByType(BoreholeVersionTableType);
    return table ? table->TableStructure() : nullptr;
}

} // namespace

QString TQClass_DrawWell::INFO_GetDepthUnitSymbol() const {
    // DATA_GetObject is not const, hence the cast; this method changes nothing itself.
    auto* self = const_cast<TQClass_DrawWell*>(this);
    TQClass_LoadedQuarvoObject* entry = self->DATA_GetObject(0);
    const TQClass_TableStructure* structure = BoreholeStructure(entry ? entry->LoadedObject : nullptr);
    const TQClass_FieldDef* field = structure ? structure->GetDepthToFld() : nullptr;
    const QString symbol =
        field ? field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, INFO_UnitSystem()) : QString();
    // Scale conversions and page breaks are asked for with this symbol, so there has to be one
    // even without an object, table or depth field.
    return symbol.isEmpty() ? QStringLiteral("m") : symbol;
}

QString TQClass_DrawWell::INFO_GetWidthUnitSymbol() const {
    auto* self = const_cast<TQClass_DrawWell*>(this);
    TQClass_LoadedQuarvoObject* entry = self->DATA_GetObject(0);
    const TQClass_TableStructure* structure = BoreholeStructure(entry ? entry->LoadedObject : nullptr);
    const TQClass_FieldDef* field = structure ? structure->GetWidthFld() : nullptr;
    const QString symbol =
        field ? field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, INFO_UnitSystem()) : QString();
    // The horizontal scale is converted with this unit, and metres as the fallback would not suit
    // a diameter.
    return symbol.isEmpty() ? QStringLiteral("mm") : symbol;
}

bool TQClass_DrawWell::UseAbsoluteTiefenText() const {
    return WellParams()->WellText()->WellTextOptions()->AbsoluteDepth();
}

bool TQClass_DrawWell::UseAngleTiefenText() const {
    return WellParams()->WellText()->WellTextOptions()->UseObjectAngle();
}

QString TQClass_DrawWell::GetWellVersionName() {
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    return object ? object->WELL_GetVersionNameByDesc(WellParams()->WellSourceOptions()->WellSource_VersionName())
                  : QString();
}

void TQClass_DrawWell::INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) {
    if (!CalcVars) return;
    // A variable whose ID is already in the list keeps its value, so entries made earlier by
    // others take precedence over the ones added here.
    const auto add = [CalcVars](int AID, const QString& AValue) {
        for (int i = 0; i < CalcVars->Count(); ++i)
            if (CalcVars->At(i)->ID == AID) return;
        auto variable = std::make_unique<TLTO_CalculatedLocTypeVar>();
        variable->ID = AID;
        variable->Value = AValue;
        CalcVars->Add(std::move(variable));
    };
    const TQClass_WellHorScale* scale = WellParams()->WellHorScale();
    add(4, QStringLiteral("1:%1").arg(scale->Scale()));
    add(5, QString::number(scale->BoreHolePercent()));
    add(6, QString::number(scale->GetBlFactor(), 'f', 2));
    // The nine casing lengths take the IDs 24 to 32: n = 1 gives 24 and n = 9 gives 32. Each is
    // written with two decimals.
    for (int n = 1; n <= 9; ++n)
        add(23 + n, QString::number(FWellElements->CasingElements.GetRohrFolgenLen(quint8(n)), 'f', 2));
}

// ---- pictures ----

void TQClass_DrawWell::ClearElementPictures() {
    // Unlike the calculation methods this one tolerates a missing FWellElements, so it may be
    // called before InitRuntime or after DoneRuntime.
    if (FWellElements) FWellElements->Clear();
}

void TQClass_DrawWell::SetDefaultTextMacro(TQClass_WellTableText* AText) {
    if (!AText) return;
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    TQClass_QuarvoObjectGraphics* adapter = CALC_GetQuarvoObjectGraphics();
    // The macro is created for the standard in TextTRC, so that member must be current, as
    // GetCalculateParams makes sure. Without an object or adapter the macro is emptied, so none
    // from a previous object remains.
    if (object && adapter)
        adapter->WELL_CreateDefaultTranslations(*object, TextTRC, *AText);
    else
        AText->SetTextMacro(QString());
}

void TQClass_DrawWell::GetCalculateParams(TQClass_QuarvoObject* AObject) {
    if (!AObject) return;
    TQClass_Well* params = WellParams();
    const quint8 objectStandard = AObject->TRC_GetASBDrvNumb();
    // A standard of 0 in the settings means "take the object's own", so with 0 stored and an
    // object standard of 5 the signs use 5. Signs and texts are resolved separately and may
    // differ.
    SignTRC = params->WellGraphicOptions()->WellTRC();
    if (SignTRC == 0) SignTRC = objectStandard;
    TQClass_WellText* text = params->WellText();
    TextTRC = text->WellTextOptions()->TextTRC();
    if (TextTRC == 0) TextTRC = objectStandard;
    // Has to follow the choice of TextTRC, which SetDefaultTextMacro uses. Columns of another text
    // type are skipped, so a text set by the user is not overwritten.
    for (TQClass_WellTableText* column :
         {text->TextBorehole(), text->TextBackfill(), text->TextWellDesign(), text->TextSpecial(), text->TextFilter()})
        if (column && column->TextType() == TWellTextMacroType::wtmt_default) SetDefaultTextMacro(column);
}

void TQClass_DrawWell::CalculatePictures(TQClass_QuarvoObject& AObject, int AVersion) {
    TQClass_QuarvoObjectGraphics* adapter = CALC_GetQuarvoObjectGraphics();
    const TQClass_Well* params = WellParams();
    if (!adapter) return;
    adapter->WELL_CalcPictures(AObject, AVersion, *FWellElements, params->Piezometers(), *params->WellText(),
                               GetAngleFactorFromFrame(), INFO_UnitSystem());
}

void TQClass_DrawWell::CreateElementPictures() {
    // Cleared before the checks, so a missing adapter, scale or object leaves no elements from an
    // earlier run.
    FWellElements->Clear();
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    if (!CALC_GetQuarvoObjectGraphics() || !INFO_GetScaleParams() || !object) return;
    // Sets SignTRC and TextTRC and refreshes the default text macros, which the calculation below
    // takes from the settings, so it cannot be moved behind it.
    GetCalculateParams(object);
    TQClass_Well* params = WellParams();
    // An object without versions is calculated with version 0; the version setting is consulted
    // only when there is a choice.
    const int version = object->WELL_HasVersions() ? params->WellSourceOptions()->DrawnVersion(*object) : 0;
    // The elements get their options, standards and percentage before the pictures are calculated,
    // because CalculatePictures passes only the piezometers and texts separately.
    FWellElements->WellGraphicOptions->AssignClass(params->WellGraphicOptions());
    FWellElements->WellTextOptions->AssignClass(params->WellText()->WellTextOptions());
    FWellElements->SignLanguageID = SignTRC;
    FWellElements->TextLanguageID = TextTRC;
    FWellElements->BoreHolePercent = params->WellHorScale()->BoreHolePercent();
    try {
        CalculatePictures(*object, version);
    } catch (const std::exception&) {
        FWellElements->Clear(); // broken well tables give nothing to draw
    }
    // Scaling by angle and depth factor comes before the elevation shift, so the shift is not
    // scaled. After a failed calculation these steps run on the emptied elements.
    if (UseAngleInGraphic()) FWellElements->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic()) FWellElements->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    double frameElevation = 0;
    if (DATA_MFrameUseElevation(frameElevation)) FWellElements->RecalcElevation(frameElevation - DATA_GetElevation());
    // Comes last because the offset depends on MinDepth, which the corrections above can move.
    // CalculateBasePY does not use its argument, so null is enough.
    CorrectBasePY(nullptr);
}

double TQClass_DrawWell::VerticalFactor() const {
    auto* self = const_cast<TQClass_DrawWell*>(this);
    const TQClass_ScaleParams* scale = self->INFO_GetScaleParams();
    // The result is depth per drawing unit: with 0.01, a depth of 12 takes 12 / 0.01 = 1200 units,
    // and 1000 units cover a depth of 10. Without a scale it is 0, so code that divides by it
    // tests for a positive value first.
    return scale ? scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol()) : 0;
}

double TQClass_DrawWell::GetMinTiefe() const {
    auto* self = const_cast<TQClass_DrawWell*>(this);
    const TQClass_ScaleParams* scale = self->INFO_GetScaleParams();
    if (!HasPict() || !scale) return 0;
    if (scale->AutoRange()) return FWellElements->MinDepth;
    // With a fixed range the later start counts: elements from 0.5 and a range from 2 give 2. No
    // pictures or no scale give 0.
    return std::max(FWellElements->MinDepth, scale->RangeFinalFrom());
}

double TQClass_DrawWell::GetMaxTiefe() const {
    auto* self = const_cast<TQClass_DrawWell*>(this);
    const TQClass_ScaleParams* scale = self->INFO_GetScaleParams();
    if (!HasPict() || !scale) return 0;
    if (scale->AutoRange()) return FWellElements->MaxDepth;
    // The earlier end counts: elements down to 30 give 20 for a range to 20, and 30 for a range to
    // 50.
    return std::min(FWellElements->MaxDepth, scale->RangeFinalTo());
}

void TQClass_DrawWell::GetSumAndMae(double& SumM, double& Maecht) const {
    SumM = GetMaxTiefe() - GetMinTiefe();
    Maecht = 0;
}

double TQClass_DrawWell::GetPageBeg(int OnPage) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !CalcOK) return 0;
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!IsMaster) {
        // A follower normally takes the master's page start. On page 1 with automatic range it
        // starts at its own MinDepth if its zero line lies below the top of the page area. Later
        // pages go to the master.
        if (OnPage == 1 && scale->AutoRange() && basic->YPos() + basic->BasePY() > 0) return FWellElements->MinDepth;
        // The comparison with this prevents endless recursion should the element be returned as
        // its own master.
        TQClass_GraphicElementar* master = CALC_GetMaster();
        return master && master != this ? master->GetPageBeg(OnPage) : 0;
    }
    // The first page begins at MinDepth, which may be negative. Later pages count from zero, and
    // the part above zero is covered by the base offset instead.
    if (OnPage <= 1) return scale->AutoRange() ? FWellElements->MinDepth : scale->RangeFinalFrom();
    if (scale->UserBreak() && scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) > 0)
        return GetDrawVonUserBreak(OnPage);
    // When the zero line is moved, the largest offset among the columns takes height from the
    // page, so each page covers less depth. GetPageEnd must use the same formula or pages would
    // overlap or leave gaps.
    const int m = scale->MoveNullBase() ? CALC_GetMaxYBaseOffset() : 0;
    const double span = (YWideForUse - m) * VerticalFactor();
    // With 1000 usable units, no offset and a factor of 0.01, a page spans 10, so page 3 begins at
    // 20. With a fixed range starting at 5 it begins at 25.
    if (scale->AutoRange()) return span * (OnPage - 1);
    return std::max(scale->RangeFinalFrom() + span * (OnPage - 1), scale->RangeFinalFrom());
}

double TQClass_DrawWell::GetPageEnd(int OnPage) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !CalcOK) return 0;
    if (!IsMaster) {
        TQClass_GraphicElementar* master = CALC_GetMaster();
        return master && master != this ? master->GetPageEnd(OnPage) : 0;
    }
    // FPageCount is set by PageMaster, so a page past the last one ends at 0.
    if (OnPage > FPageCount) return 0;
    double end = 0;
    if (scale->UserBreak() && scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) > 0) {
        end = GetDrawBisUserBreak(OnPage);
    } else {
        const int m = scale->MoveNullBase() ? CALC_GetMaxYBaseOffset() : 0;
        const double span = (YWideForUse - m) * VerticalFactor();
        end = scale->AutoRange() ? span * OnPage : scale->RangeFinalFrom() + span * OnPage;
    }
    // The last page is cut to the real depth: with a span of 10 and a MaxDepth of 23.5, page 3
    // ends at 23.5 instead of 30. A fixed range can shorten it further.
    end = std::min(end, FWellElements->MaxDepth);
    if (!scale->AutoRange()) end = std::min(end, scale->RangeFinalTo());
    return end;
}

// ---- calculation ----

void TQClass_DrawWell::CalcDraw(TQuarvoDC*) {
    AddRectToUpdNew(ScreenRefreshRectangle);
    // CalcOK stays false unless PageMaster or the follower branch below sets it, so each failure
    // simply leaves it alone and fills CalcError where there is something to report.
    CalcOK = false;
    CalcError = 0;
    NNHoehe = 0;
    if (!INFO_GetScaleParams()) return;
    TQClass_GraphicBasic* basic = GetBasic();
    TQClass_WellHorScale* horScale = WellParams()->WellHorScale();
    if (DATA_GetObject(0) && HasPict()) {
        // The replacement is written into FWellElements itself, so the width calculations further
        // down see 100 as well.
        if (horScale->UseConstantWide() && FWellElements->MaxWellDiameter == 0) FWellElements->MaxWellDiameter = 100;
        NNHoehe = DATA_GetElevation();
        TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        // Sets InnerRight, which CalcWorldCoord needs for the axis. The error code is assigned
        // here first so that the later branches can overwrite it.
        CalcError = PrepareCalculation(&world);
        CorrectBasePY(&world);
        if (IsMaster) {
            PageMaster();
        } else if (TQClass_GraphicElementar* master = CALC_GetMaster(); !master || !master->GetBasic()) {
            CalcError = CalcErrorNoMaster;
        } else if (!master->CalcOK) {
            CalcError = CalcErrorMasterNotCalculated;
        } else {
            const TQClass_GraphicBasic* m = master->GetBasic();
            // The part below the zero line must be at least as tall as the master's. A master with
            // height 1000 and offset 100 needs 900; an own offset of 50 then raises a height of
            // 800 to 950. A taller element is not shortened.
            if (basic->YWide() - basic->BasePY() < m->YWide() - m->BasePY())
                basic->SetYWide(m->YWide() - m->BasePY() + basic->BasePY());
            CalcOK = true;
        }
    }
    if (CalcOK) {
        const int width = horScale->CalculateCurrentWidth(RoundToInt(FWellElements->MaxWellDiameter));
        // Half the change in width is taken off the left position to hold the axis. From 100 to
        // 140, d is 20: XPos falls by 20 and XWide grows by 20, so the right edge also stays. A
        // last width of -1 means none has been recorded yet, and nothing moves.
        if (horScale->UseCenterAxis() && horScale->LastGraphicWidth() != -1 && width != horScale->LastGraphicWidth()) {
            const int d = (width - horScale->LastGraphicWidth()) / 2;
            basic->SetXPos(basic->XPos() - d);
            basic->SetXWide(basic->XWide() + d);
        }
        horScale->SetLastGraphicWidth(qint16(width));
    } else {
        // A failed calculation gives the offset back: position 100, height 500 and offset 40
        // become 140, 460 and 0. The bottom edge stays at 600, and repeating the failure changes
        // nothing more because the offset is then 0.
        basic->SetYPos(basic->YPos() + basic->BasePY());
        basic->SetYWide(basic->YWide() - basic->BasePY());
        basic->SetBasePY(0);
        InnerRight = DefaultBasePX;
    }
    // Read after both branches, since either may have changed the height.
    InnerBottom = basic->YWide();
    CalcWorldCoord();
    inherited::CalcDraw();
    // The frame is told last, when position, size and pages are final, and learns whether a master
    // or a follower changed.
    FrameCALC_ChildUpdated(IsMaster ? TQL_PUType::QLPU_Master : TQL_PUType::QLPU_NoMaster);
}

void TQClass_DrawWell::PageMaster() {
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    TFlexPages* pages = CALC_GetFlexPages();
    TQClass_GraphicBasic* basic = GetBasic();
    // Reset before the first return, so a failed run leaves no page count from an earlier one.
    // CalcOK is set at the very end for the same reason.
    FPageCount = 0;
    if (!scale || !pages) return;
    pages->Clear();
    qint64 count = 0;
    const double interval = scale->UserBreak() ? scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) : 0;
    // User breaks fix the depth of a page, so the count does not depend on the scale. An interval
    // of 0 falls through to the layout by height.
    if (scale->UserBreak() && interval > 0) {
        const double maxDepth = GetMaxTiefe();
        double span = maxDepth;
        if (!scale->AutoRange())
            span = scale->RangeFinalTo() > maxDepth ? maxDepth - scale->RangeFinalFrom()
                                                    : scale->RangeFinalTo() - scale->RangeFinalFrom();
        // Rounds up: a span of 25 with an interval of 10 gives 2.5 and so 3 pages, while 20 gives
        // exactly 2.
        const double quotient = span / interval;
        count = qint64(std::trunc(quotient));
        if (quotient > double(count)) ++count;
        YWideForUse = basic->YWide() - basic->BasePY() - PageBottomReserve;
    } else {
        // Automatic scaling runs first, because the base offset, the usable height and the factor
        // are all derived from the scale.
        CheckAutoScaling();
        TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        CorrectBasePY(&world);
        YWideForUse = basic->YWide() - basic->BasePY() - PageBottomReserve;
        const double factor = VerticalFactor();
        // no usable height, or no usable scale: no page can be laid out
        if (YWideForUse <= 1 || !(factor > 0)) {
            CalcError = CalcErrorTooManyPages;
            return;
        }
        // With a fixed range, the part to lay out ends at the range or at the deepest element,
        // whichever comes first, and starts at the range's beginning.
        double depth = FWellElements->MaxDepth;
        if (!scale->AutoRange())
            depth = scale->RangeFinalTo() > GetMaxTiefe() ? GetMaxTiefe() - scale->RangeFinalFrom()
                                                          : scale->RangeFinalTo() - scale->RangeFinalFrom();
        // A depth of 25 with a factor of 0.01 is 2500 units; with a usable height of 1000 this
        // gives 2500 / 999 + 1 = 3 pages. The check above keeps the divisor at 1 or more, and 64
        // bits leave room for large quotients before the page limit is tested.
        const qint64 d = DelphiRound(depth / factor);
        count = d / (YWideForUse - 1) + 1;
    }
    if (count > MaxPages) {
        CalcError = CalcErrorTooManyPages;
        return;
    }
    // A zero or negative span still gets one page, so the column can be shown and followed.
    FPageCount = int(std::max<qint64>(count, 1));
    pages->PageCount = FPageCount;
    CalcOK = true;
}

quint8 TQClass_DrawWell::PrepareCalculation(TWO_System* World) {
    // The left offset has to be settled first, because InnerRight is measured from it in all the
    // cases below.
    if (World) CorrectBasePX(World);
    const TQClass_WellHorScale* horScale = WellParams()->WellHorScale();
    const int basePX = GetBasic()->BasePX();
    if (horScale->UseConstantWide()) {
        InnerRight = basePX + horScale->ConstantWide();
        return 0;
    }
    try {
        // A diameter of 300 with a widening factor of 1.5 and a converted scale of 2 gives 300 *
        // 1.5 / 2 = 225 units.
        const double hs = horScale->GetOutHorScaleUCS(INFO_GetWidthUnitSymbol());
        InnerRight = basePX + RoundToInt(FWellElements->MaxWellDiameter * horScale->GetBlFactor() / hs);
    } catch (const EMathError&) {
        // a horizontal scale of 0 has no width; the drawing reports it
        InnerRight = basePX + horScale->CalculateCurrentWidth(RoundToInt(FWellElements->MaxWellDiameter));
    }
    return 0;
}

int TQClass_DrawWell::CalculateBasePX(TWO_System* World) {
    TQClass_WellText* text = WellParams()->WellText();
    // Room for labels is reserved only if depths or data texts are drawn. On this path ALineHigh
    // keeps its earlier value.
    if (!text->WellTextOptions()->DrawDepth() && !text->DataTextOn()) return DefaultBasePX;
    int width = 0;
    int height = 0;
    // Without a font the measured size stays 0, which leaves the margin of 50 and a line height of
    // 0.
    if (TQClass_Font* font = text->Schriftart()) GetTextExtend(*font, World, DepthLabelSample, width, height);
    ALineHigh = height;
    return width + 50;
}

int TQClass_DrawWell::CalculateBasePY(TWO_System*) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    const double factor = VerticalFactor();
    if (!scale || !(factor > 0)) return 0;
    // Only depths above zero need room over the zero line: a MinDepth of -0.5 with a factor of
    // 0.01 gives -50 and so an offset of 50, while a positive start gives 0. A fixed range uses
    // its own start instead of MinDepth.
    qint64 s = 0;
    if (scale->AutoRange())
        s = DelphiRound(FWellElements->MinDepth / factor);
    else if (scale->RangeFinalFrom() < 0)
        s = DelphiRound(scale->RangeFinalFrom() / factor);
    return s < 0 ? int(-s) : 0;
}

int TQClass_DrawWell::CALC_GetYBaseOffset() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    return basic ? basic->BasePY() : 0;
}

void TQClass_DrawWell::CalcWorldCoord() {
    inherited::CalcWorldCoord();
    TQClass_GraphicBasic* basic = GetBasic();
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (!basic) return;
    if (!page) {
        basic->SetRXPos(0);
        basic->SetRYPos(0);
        return;
    }
    // The reference point is the well axis at the zero line, not the corner of the element. With
    // XPos 100, BasePX 60 and InnerRight 160, the axis lies at 100 + 60 + 50 = 210.
    const int basePX = basic->BasePX();
    basic->SetRXPos(page->GetWX(basic->XPos() + basePX + (InnerRight - basePX) / 2));
    basic->SetRYPos(page->GetWY(basic->YPos() + basic->BasePY()));
}

void TQClass_DrawWell::SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) {
    // The inherited method has to set the point first, since the shift to axis and zero line is
    // added to it. The world coordinates are then recomputed from the shifted values.
    inherited::SetPosPoint(AMode, ActCorner, ByX, ByY);
    TQClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    TQL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjPointX1 += basic->BasePX() + (InnerRight - basic->BasePX()) / 2;
    p.ObjPointY1 += basic->BasePY();
    p.ObjPointWX1 = page->GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page->GetWY(p.ObjPointY1);
}

bool TQClass_DrawWell::GetMinElWide(int, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !HasPict()) return false;
    const TQClass_Well* params = WellParams();
    // A drawn width of 100 gives 250, which is raised to 400; with data texts it becomes 750. The
    // user's width is not considered.
    int width = params->WellHorScale()->CalculateCurrentWidth(RoundToInt(FWellElements->MaxWellDiameter)) + 150;
    if (params->WellText()->DataTextOn()) width += 500;
    ObjXWide = std::max(width, 400);
    if (scale->AutoRange()) {
        ObjYBeg = 0;
        ObjYEnd = int(FWellElements->MaxDepth);
    } else {
        ObjYBeg = int(scale->RangeFrom());
        ObjYEnd = int(scale->RangeTo());
    }
    // The part above zero lengthens the extent. Like the other depths here it is cut to a whole
    // number, so a MinDepth of -2.5 adds 2.
    if (FWellElements->MinDepth < 0) ObjYEnd += int(-FWellElements->MinDepth);
    return true;
}

void TQClass_DrawWell::GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) {
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    if (CalcOK) RightInfo.RightIParam = 1;
}

bool TQClass_DrawWell::SetNewHorScale(TRect& UpdateRect) {
    TQClass_WellHorScale* horScale = WellParams()->WellHorScale();
    // Without a valid calculation there is no axis to hold, and unchanged parameters need no move.
    // UpdateRect is left untouched in both cases.
    if (!CalcOK || !horScale->ParamsChanged()) return false;
    // Keeps the area from before the move; after SetExtention it is widened to take in the new
    // area, so the old drawing is repainted too.
    UpdateRect = ExtR;
    const int d0 = RoundToInt(FWellElements->MaxWellDiameter);
    // Both widths come from the same diameter, one with the saved parameters and one with the
    // current ones, so the difference is due to the settings alone. Growing from 80 to 120 moves
    // the element 20 to the left.
    const int previous = horScale->CalculatePreviousWidth(d0);
    const int current = horScale->CalculateCurrentWidth(d0);
    const int d = (current - previous) / 2;
    TQClass_GraphicBasic* basic = GetBasic();
    basic->SetXPos(basic->XPos() - d);
    basic->SetXWide(basic->XWide() + d);
    SetExtention();
    UpdateRect = {std::min(UpdateRect.Left, ExtR.Left), std::min(UpdateRect.Top, ExtR.Top),
                  std::max(UpdateRect.Right, ExtR.Right), std::max(UpdateRect.Bottom, ExtR.Bottom)};
    // Recording the new width keeps CalcDraw from moving the element a second time for the same
    // change. Saving the parameters then makes them the previous ones for the next call.
    horScale->SetLastGraphicWidth(qint16(current));
    horScale->SaveParams();
    return true;
}

bool TQClass_DrawWell::SetNewHorScale() {
    TRect ignored;
    return SetNewHorScale(ignored);
}

// ---- the quick view's horizontal scale ----

TQClass_GraphicElementar* TQClass_DrawWell::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    // Answers only for the horizontal scale configuration, and null tells the caller that this
    // element does not handle the given one.
    return Is<TQClass_QVC_ScaleParamsHorScale>(Config) && WellParams() ? this : nullptr;
}

bool TQClass_DrawWell::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    auto* config = dynamic_cast<TQClass_QVC_ScaleParamsHorScale*>(Config);
    if (!config || !WellParams()) return false;
    // Loads the current scale into the configuration, the counterpart of QView_DoPropChange, which
    // writes it back.
    config->SetScale(WellParams()->WellHorScale()->Scale());
    return true;
}

void TQClass_DrawWell::QView_DoPropChange(TQ_Quarvo* Config, int) {
    const auto* config = dynamic_cast<const TQClass_QVC_ScaleParamsHorScale*>(Config);
    if (!config || !WellParams()) return;
    TQClass_WellHorScale* horScale = WellParams()->WellHorScale();
    // A constant width does not depend on the scale, so the setting is left as it is. Otherwise
    // the new value is capped before it is narrowed: 70000 is stored as 65535 instead of wrapping
    // round to 4464.
    if (horScale->UseConstantWide()) return;
    // All four values, not only the scale, become the previous ones: the drawing on the page has the current
    // widening and width mode, and a previous width from values never recorded (zero after loading) would move
    // its axis.
    horScale->SaveParams();
    // the stored horizontal scale has 16 bits
    horScale->SetScale(quint16(std::min<quint32>(config->Scale(), 0xFFFF)));
    // The element is moved while FWellElements still holds the diameter of the present drawing;
    // the pictures are rebuilt afterwards.
    SetNewHorScale();
    CreateElementPicturesCalcDrawDC();
}

} // namespace quarvo
