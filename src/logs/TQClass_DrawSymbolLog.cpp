/*
 * Builds, places and draws the symbols of one site object's layer table as a log column.
 * CreateElementPictures comes first: it reads the settings, picks FLanguageID and keeps the
 * finished set in FSymbolLogPictures, or leaves that null. CalcDraw then turns pictures plus a
 * calculated master into CalcOK. DrawToDevice draws symbols in that state, with page bounds and
 * depth unit taken from the master, and otherwise may show an error frame. The legend needs the
 * pictures but not CalcOK, and uses the same sign tables, chosen by FLanguageID.
 */
#include "logs/TQClass_DrawSymbolLog.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TQ_Property.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_LegendItems.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/QuarvoDepthColumns.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SymbolLogDataSource)
QUARVO_CLASS_IMPL(TQClass_SymbolLog)
QUARVO_CLASS_IMPL(TQClass_DrawSymbolLog)

namespace {

constexpr quint16 TextSpecialSymbol = 1507;
constexpr quint16 ProblemNoExtraInformation = 1508;

// The error frames (colour values with red in the low byte).
constexpr TColor ErrorColorNoObject = 0xFF0000;
// Red: the object has pictures, but the element is not calculated or has no master.
constexpr TColor ErrorColorWithPictures = 0x0000FF;
// Red and blue together: the object is there, but FSymbolLogPictures is null.
constexpr TColor ErrorColorNoPictures = 0xFF00FF;

} // namespace

// ---- the settings ----

void TQClass_SymbolLogDataSource::InitProperties() {
    inherited::InitProperties();
    // The slot numbers must match those in the getters and setters of the class. A default is
    // written only when InitProperty returns true. Slots 1 and 6 get no explicit default, and
    // CreateElementPictures treats a 0 in slot 6 as "use the language of the table".
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyInt16>(2)) SetGroupCode(16);
    if (InitProperty<TQ_PropertyWord16>(3)) SetMFrameObjIndex(1);
    if (InitProperty<TQ_PropertyByte>(4)) SetUseComponentData(false);
    if (InitProperty<TQ_PropertyByte>(5)) SetShowInLegend(true);
    InitProperty<TQ_PropertyInt32>(6);
}

QString TQClass_SymbolLogDataSource::GetUserClassName() const {
    return GetText(3141);
}

void TQClass_SymbolLog::InitProperties() {
    inherited::InitProperties();
    // SymbolLogDataSource() and LineType() fetch these children by the same numbers, 1 and 2, so a
    // change here must be made there too.
    InitQuarvoClass(TQClass_SymbolLogDataSource::Class(), 1, 1);
    InitQuarvoClass(TQClass_Line::Class(), 2, 2);
}

QString TQClass_SymbolLog::GetUserClassName() const {
    return GetText(2494);
}

TQClass_SymbolLogDataSource* TQClass_SymbolLog::SymbolLogDataSource() const {
    return GetObjectAs<TQClass_SymbolLogDataSource>(1);
}

TQClass_Line* TQClass_SymbolLog::LineType() const {
    return GetObjectAs<TQClass_Line>(2);
}

// ---- the element: life cycle and identity ----

TQClass_DrawSymbolLog::~TQClass_DrawSymbolLog() = default;

void TQClass_DrawSymbolLog::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_SymbolLog::Class(), 2, 2);
}

void TQClass_DrawSymbolLog::InitRuntime() {
    inherited::InitRuntime();
    FLanguageID = 0;
    FSymbolLogPictures.reset();
}

void TQClass_DrawSymbolLog::DoneRuntime() {
    // The pictures go before the inherited teardown, the reverse of InitRuntime, where the base is
    // set up first.
    FSymbolLogPictures.reset();
    inherited::DoneRuntime();
}

void TQClass_DrawSymbolLog::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawSymbolLog);
}

QString TQClass_DrawSymbolLog::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    // A missing position object and an empty element name both lead to the general text.
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetText(TextSpecialSymbol) : name;
}

void TQClass_DrawSymbolLog::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawSymbolLog::TreeViewUI_DefaultClass() const {
    return SymbolLogParams()->SymbolLogDataSource();
}

void TQClass_DrawSymbolLog::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    GetProblemInfoFrameObjects(ProblemInfo);
    // Runs after the check of the frame objects and replaces what that check reported. One of
    // CalcOK or pictures is enough to suppress this problem.
    if (DATA_GetObject(0) && !CalcOK && !HasPict()) {
        ProblemInfo.TheProblem = ProblemNoExtraInformation;
        ProblemInfo.TheLoesung = 0;
    }
}

QString TQClass_DrawSymbolLog::GetObjName() const {
    return GetText(TextSpecialSymbol);
}

TQ_Quarvo* TQClass_DrawSymbolLog::GraphicProperties() const {
    return SymbolLogParams();
}

TQClass_SymbolLog* TQClass_DrawSymbolLog::SymbolLogParams() const {
    return GetObjectAs<TQClass_SymbolLog>(2);
}

// ---- data access ----

TQClass_LoadedQuarvoObject* TQClass_DrawSymbolLog::DATA_GetObject(int) {
    // The setting counts from 1 and the inherited lookup from 0: a stored 3 asks for object 2.
    // Callers in this class pass 0 simply because a value is required.
    const int index = int(SymbolLogParams()->SymbolLogDataSource()->MFrameObjIndex());
    if (index < 1) return nullptr;
    return inherited::DATA_GetObject(index - 1);
}

void TQClass_DrawSymbolLog::MFrameGetUsedObjects(TStringList& IDList) {
    if (!INFO_IsPartOfMFrame()) return;
    const QString index = QString::number(SymbolLogParams()->SymbolLogDataSource()->MFrameObjIndex());
    // The list gets the stored number as text, still counted from 1, unlike the index in
    // DATA_GetObject. The search keeps an object that several columns share from being entered
    // twice.
    if (IDList.IndexOf(index) < 0) IDList.Add(index);
}

// ---- pictures ----

void TQClass_DrawSymbolLog::ClearElementPictures() {
    FSymbolLogPictures.reset();
}

bool TQClass_DrawSymbolLog::CalculatePictures(TQClass_QuarvoObject& AObject, const QString& ADataSourceDesc,
                                              TQOG_SymbolLogPictures& APictures) {
    // The adapter gets FLanguageID as it stands, so the caller has to set it first. Exceptions are
    // left to CreateElementPictures, which catches them.
    TQClass_QuarvoObjectGraphics* adapter = CALC_GetQuarvoObjectGraphics();
    const TQClass_SymbolLogDataSource* source = SymbolLogParams()->SymbolLogDataSource();
    return adapter && adapter->LAYERS_CalcSymbolLogPictures(AObject, ADataSourceDesc, source->GroupCode(),
                                                            source->UseComponentData(), APictures, FLanguageID);
}

void TQClass_DrawSymbolLog::CreateElementPictures() {
    // The old set is dropped before anything can fail, so every early return below leaves the
    // element without pictures instead of with those of an earlier object.
    FSymbolLogPictures.reset();
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    if (!object) return;
    const TQClass_SymbolLogDataSource* source = SymbolLogParams()->SymbolLogDataSource();
    // The same final descriptor finds the table structure here and is handed to the adapter below,
    // so the language and the pictures come from one table.
    const QString descriptor = GetFinalLogDataSourceDesc(source->DataSource());
    const TQClass_TableStructure* structure = object->TABLES_FindDataStructure(descriptor);
    if (!structure) return;
    const TQClass_TableDescription* description = structure->GetDescription();
    // An explicit SymbolLogTRC wins, then the language of the table's description, then 0. It is
    // set before the calculation because CalculatePictures passes it on, and SignSymbolTables
    // later reads it to choose matching sign tables.
    FLanguageID =
        source->SymbolLogTRC() != 0 ? source->SymbolLogTRC() : (description ? qint32(description->Tab_Language()) : 0);
    // Filled as a local and moved into the member only on success, so a set left half built by an
    // exception is never seen by HasPict or the drawing.
    auto pictures = std::make_unique<TQOG_SymbolLogPictures>();
    bool built = false;
    try {
        // without the object's graphics adapter there are no pictures
        built = CalculatePictures(*object, descriptor, *pictures);
    } catch (const std::exception&) {
        built = false; // a broken layer table gives no pictures
    }
    if (!built) return;
    FSymbolLogPictures = std::move(pictures);
    // The angle and depth corrections both go through RecalcBoreholeAngle, one after the other, so
    // with both switched on their effects add up on the same pictures.
    if (UseAngleInGraphic()) FSymbolLogPictures->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic()) FSymbolLogPictures->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    // The shift is the frame's elevation less the object's: a frame at 120 and an object at 115
    // give 5. It follows the factor corrections, so the shift itself is not scaled by them.
    double frameElevation = 0;
    if (DATA_MFrameUseElevation(frameElevation))
        FSymbolLogPictures->RecalcElevation(frameElevation - DATA_GetElevation());
}

// ---- calculation ----

void TQClass_DrawSymbolLog::CalcDraw(TQuarvoDC*) {
    // Registered before the calculation changes any coordinates, so the rectangle passed is the
    // one from before this run.
    AddRectToUpdNew(ScreenRefreshRectangle);
    CalcOK = false;
    if (FSymbolLogPictures) {
        // The column has no pages of its own and depends on the master's, so the master must have
        // been calculated earlier in the same pass.
        const TQClass_GraphicElementar* master = CALC_GetMaster();
        if (master && master->CalcOK) {
            CalcOK = true;
            CalcError = 0;
        } else {
            CalcError = master ? CalcErrorMasterNotCalculated : CalcErrorNoFrameMaster;
        }
    }
    // Done on failure as well, because the error frame also needs a current position.
    CalcWorldCoord();
    inherited::CalcDraw();
}

void TQClass_DrawSymbolLog::CheckStyle() {
    RemoveVerticalStyles(*this);
}

bool TQClass_DrawSymbolLog::GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    // A width of -1 or 12 gives 20, and 35 stays 35. The return value tells whether there is
    // anything to show, but the three results are set either way.
    ObjXWide = std::max(AUserWide == -1 ? MinWidth : AUserWide, MinWidth);
    ObjYBeg = 0;
    ObjYEnd = 0;
    return HasPict();
}

// ---- drawing ----

void TQClass_DrawSymbolLog::SignSymbolTables(QString& SignTable, QString& SymbolTable) const {
    // Both results are cleared first, so a missing GlobalTranslationTypes also ends at the
    // default. The two fallbacks are separate: a standard that names one table keeps it and gets
    // the default for the other.
    SignTable.clear();
    SymbolTable.clear();
    if (GlobalTranslationTypes) GlobalTranslationTypes->GetSignSymbTables(quint16(FLanguageID), SignTable, SymbolTable);
    if (SignTable.isEmpty()) SignTable = DefaultSignLibDescriptor;
    if (SymbolTable.isEmpty()) SymbolTable = DefaultSignLibDescriptor;
}

bool TQClass_DrawSymbolLog::PictureOnPage(double APageStart, double APageEnd, double AOutScale, double ATop,
                                          double ABottom, int AFirstDrawType, int& TopY, int& BottomY) {
    // TopY and BottomY are set by CalculateLayerY. For a point symbol with the depths 9.8 to 10.4
    // and pages 0 to 10 and 10 to 20, the first page is refused because 10.4 lies past its end,
    // and the symbol appears once, on the second.
    if (!CalculateLayerY(APageStart, APageEnd, ATop, ABottom, AOutScale, TopY, BottomY)) return false;
    if (AFirstDrawType != PointSymbolDrawType) return true;
    // a point symbol belongs to the page on which its picture ends
    return CompareFloatNaN(ABottom, APageStart, 0) >= 0 && CompareFloatNaN(ABottom, APageEnd, 0) <= 0;
}

void TQClass_DrawSymbolLog::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                         TQL_DrawOptions DrawOpt) {
    if (!DrawDC || !World) return;
    TQClass_GraphicElementar* master = CALC_GetMaster();
    if (master && CalcOK) {
        const TQClass_ScaleParams* scale = INFO_GetScaleParams();
        // Inside this branch a missing scale, picture set or registry ends the drawing silently.
        // The error frames below are for a column without a master or a valid calculation.
        if (!scale || !FSymbolLogPictures) return;
        const TSGN_SgnReg* registry = SignRegistry();
        if (!registry) return;
        // The master's depth unit is used because the page bounds are the master's too; the scale
        // and the bounds have to agree.
        const double outScale = scale->GetGraphicOutScaleUCS(master->INFO_GetDepthUnitSymbol());
        QString signTable;
        QString symbolTable;
        SignSymbolTables(signTable, symbolTable);
        const int page = GetGraphActPage();
        const double pageStart = master->GetPageBeg(page);
        const double pageEnd = master->GetPageEnd(page);
        const TQClass_GraphicBasic* basic = GetBasic();
        const int x = EntryX(basic->XPos(), basic->XWide());
        const int width = EntryWidth(basic->XWide());
        TQClass_GrfExpGroup* group = ParentClass ? CheckExportBlock(ParentClass, QString()) : nullptr;
        const bool bitmapFill = DrawOpt.OutDest == TQL_DestType::QLDT_Screen;
        const TQClass_Line& line = *SymbolLogParams()->LineType();
        // The draw type of the first entry decides for the whole picture, so the entries side by
        // side are shown or skipped together.
        for (int i = 0; i < FSymbolLogPictures->Count(); ++i) {
            const TQOG_SymbolLogPicture& picture = *FSymbolLogPictures->At(i);
            int top = 0;
            int bottom = 0;
            if (!PictureOnPage(pageStart, pageEnd, outScale, picture.PictureTop, picture.PictureBottom,
                               picture.ConsistencyRefs[0].DrawType, top, bottom))
                continue;
            registry->DrawKons(*DrawDC, group, *World, basic->Layer(), QString::fromLatin1(BlockName), bitmapFill, x,
                               top, bottom, width, width, picture.ConsistencyRefs, symbolTable, signTable, line);
        }
        // Returns even when no picture touched this page: an empty page of a calculated column is
        // not an error.
        return;
    }
    if (!DrawOptionsNeedErrorFrame(DrawOpt)) return;
    // The order matters: a missing object is reported ahead of the section layer test, which in
    // turn suppresses the frames for an object that is present.
    if (!DATA_GetObject(0)) {
        DrawErrorFaks(DrawDC, World, ErrorColorNoObject);
    } else if (ElementInSectionObjectLayer()) {
        return;
    } else if (HasPict()) {
        DrawErrorFaks(DrawDC, World, ErrorColorWithPictures);
    } else {
        DrawErrorFaks(DrawDC, World, ErrorColorNoPictures);
    }
}

void TQClass_DrawSymbolLog::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                                     int ByY) {
    // Corner 0 draws the column's own outline, and other corners use the inherited one.
    if (ActCorner != 0) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!FaksDC || !World || !basic) return;
    const TRect r = DraggedExtent(*basic, ByX, ByY);
    // Integer division: a height of 100 gives 33, so the ellipse runs from 33 to 66 below the top.
    const int third = basic->YWide() / 3;
    World->Line(*FaksDC, r.Left, r.Top, r.Right, r.Top);
    World->Line(*FaksDC, r.Left, r.Bottom, r.Right, r.Bottom);
    World->Ellipse(*FaksDC, r.Left, r.Top + third, r.Right, r.Top + 2 * third);
}

void TQClass_DrawSymbolLog::LEGEND_AddItems(int ItemTypes, TQClass_LegendItems* DestinationItems) {
    const TQClass_SymbolLog* params = SymbolLogParams();
    // The bit test works on a set: bit 3 has the value 8, so 8 and 12 pass and 4 does not. CalcOK
    // is not asked, so symbols enter the legend even when the column itself could not be placed.
    if (!(ItemTypes & LegendConsistencyBit) || !FSymbolLogPictures || !params->SymbolLogDataSource()->ShowInLegend() ||
        !DestinationItems)
        return;
    QString signTable;
    QString symbolTable;
    SignSymbolTables(signTable, symbolTable);
    // Goes through all pictures, not just those of the current page.
    for (int i = 0; i < FSymbolLogPictures->Count(); ++i)
        DestinationItems->AddConsistencyLegendSymbol(FSymbolLogPictures->At(i)->ConsistencyRefs, signTable,
                                                     params->LineType());
}

} // namespace quarvo
