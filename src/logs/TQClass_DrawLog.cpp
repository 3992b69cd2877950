/*
 * Builds and lays out the depth column of one object, or its table form, from layer records, from
 * a layer query, or as an image log over another log. CreateElementPictures fills picture and text
 * lists from the object and the settings; the layout methods then read those lists to find widths,
 * heights and positions. Display settings are resolved before pictures are calculated, and the
 * text list is brought into step with the picture list, so index i means the same layer in both. A
 * missing list stands for nothing to draw, and GetProblemInfo turns that state or a stored query
 * error into text numbers for the user.
 */
#include "logs/TQClass_DrawLog.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/QuarvoDepthColumns.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "logs/TQClass_LogLayers.h"
#include "logs/TQClass_LogText.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQ_RenderCanvas.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_CalculatedLayers.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "tables/QuarvoStandardObjectTypes.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QScopeGuard>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawLog)

namespace {

constexpr quint16 TextBoreholeLog = 1064;
constexpr quint16 TextBoreholeTable = 1081;
constexpr quint16 ProblemEmptyLayerTable = 1186;
constexpr quint16 ProblemThickestLayer = 1187;
constexpr quint16 RemedyThickestLayer = 1188;
constexpr quint16 ProblemNoImages = 2880;
constexpr quint16 RemedyNoImages = 2882;
constexpr quint16 ProblemImageLogNeedsLog = 2910;
constexpr quint16 TextContains = 4433;
// The text whose width the depth texts take beside the column.
const QString DepthTextSample = QStringLiteral("888.00");

// Rounds by the current floating-point mode, which by default takes halves to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4.
qint32 RoundToInt(double AValue) {
    return qint32(std::nearbyint(AValue));
}

// The adapter steps of the component pictures by object type.
enum class TComponentOperation : quint8 { TARV_Z1, Q1 };
// One row ties a group of object types to the settings block that holds their sign levels and to
// the routine that builds their pictures. Field is handed on for TARV_Z1 rows; the Q1 branch does
// not read it, so it may be null there.
struct TComponentRow {
    std::initializer_list<const char*> Codes;
    TQClass_SubLayersAreas* (*Areas)(const TQClass_SubLayers&);
    TComponentOperation Operation;
    const char* Field;
};

TQClass_SubLayersAreas* TarvAreas(const TQClass_SubLayers& S) {
    return S.SubLayersTARV()->SubLayersTARVLayers();
}
TQClass_SubLayersAreas* Z1Areas(const TQClass_SubLayers& S) {
    return S.SubLayersZ1()->SubLayersZ1Layers();
}
TQClass_SubLayersAreas* Q1Areas(const TQClass_SubLayers& S) {
    return S.SubLayersQ1()->SubLayersQ1Layers();
}
TQClass_SubLayersAreas* Q3Areas(const TQClass_SubLayers& S) {
    return S.SubLayersQ3()->SubLayersQ3Layers();
}
TQClass_SubLayersAreas* R1Areas(const TQClass_SubLayers& S) {
    return S.SubLayersR1()->SubLayersR1Layers();
}

// The search runs from top to bottom and stops at the first match, so a code entered in two rows
// would take effect in the upper one only. A new TARV_Z1 row needs a field name, because that
// routine receives it.
const TComponentRow ComponentRows[] = {
    {{"ABDBTARV", "AWEKRLP"}, &TarvAreas, TComponentOperation::TARV_Z1, "EGART"},
    {{"Z1BORLOG"}, &Z1Areas, TComponentOperation::TARV_Z1, "LAYERTYPE"},
    {{"KEVNHA", "ABDBSEP3"}, &Z1Areas, TComponentOperation::TARV_Z1, "SART"},
    {{"YEMENOBJ", "ENISOBOR", "ENISO002", "OENB4400"}, &Z1Areas, TComponentOperation::TARV_Z1, "SUBLAYTP"},
    {{"Q1BORLOG", "GTBORLOG", "UGBORLOG"}, &Q1Areas, TComponentOperation::Q1, nullptr},
    {{"Q3BORLOG", "MEBORLOG"}, &Q3Areas, TComponentOperation::Q1, nullptr},
    {{"R1BORLOG"}, &R1Areas, TComponentOperation::Q1, nullptr},
};

// The result points into the constant table and must not be deleted. Null means that the object
// type has no component pictures, which the caller treats as a normal case.
const TComponentRow* FindComponentRow(const QString& AObjectType) {
    for (const TComponentRow& row : ComponentRows)
        for (const char* code : row.Codes)
            if (AObjectType.compare(QLatin1String(code), Qt::CaseInsensitive) == 0) return &row;
    return nullptr;
}

bool IsAnyOf(const QString& AObjectType, std::initializer_list<const char*> ACodes) {
    for (const char* code : ACodes)
        if (AObjectType.compare(QLatin1String(code), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The sign levels of a level object into the settings of a picture list.
void SetLevelSettings(TSVO_PictureSettings& ASettings, const TQClass_LayerSignLevel& ALevel) {
    ASettings.MergeLevel = ALevel.MergedLevel();
    ASettings.BackColorLevel = ALevel.BackColorLevel();
    ASettings.SignLevel = ALevel.SignLevel();
    // A level type other than dlogsl_merge switches merging off, although MergeLevel is still
    // copied.
    ASettings.DoMerge = ALevel.LevelType() == TSignLevelType::dlogsl_merge;
}

} // namespace

// Defaulted here, below the includes of the picture and text types, since destroying a list
// through its smart pointer needs the complete type.
TQClass_DrawLog::~TQClass_DrawLog() = default;

// ---- life cycle and identity ----

void TQClass_DrawLog::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    // LogParams fetches the child by the number 2, so the number here and the one there have to
    // change together.
    InitQuarvoClass(TQClass_Log::Class(), 2, 2);
}

void TQClass_DrawLog::InitRuntime() {
    inherited::InitRuntime();
    TRCBSWide = DefaultColumnWidth;
    FLayerPics.reset();
    FWellPics.reset();
    FComponentPics.reset();
    FSubLayerTexts.reset();
    FLayerTexts.reset();
    // The legend list is created once per runtime phase, while the picture and text lists start
    // out null and are built on demand by CreateElementPictures.
    FLegendItems = CreateRoot<TQClass_LegendItems>();
    FGraphicADCs.reset();
}

// Releases the object's own lists before the base class ends its runtime, the reverse of the order
// in InitRuntime.
void TQClass_DrawLog::DoneRuntime() {
    FLayerPics.reset();
    FWellPics.reset();
    FComponentPics.reset();
    FLayerTexts.reset();
    FSubLayerTexts.reset();
    FLegendItems.reset();
    FGraphicADCs.reset();
    inherited::DoneRuntime();
}

void TQClass_DrawLog::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Runs after the properties are set up, because GetBasic needs the child that InitProperties
    // registers.
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawLog);
}

void TQClass_DrawLog::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2454);
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetHelpClassID(2456);
}

QString TQClass_DrawLog::GetUserClassName() const {
    return ColumnUserClassName(*this, GetText(TextBoreholeLog), IsMaster);
}

void TQClass_DrawLog::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawLog::TreeViewUI_DefaultClass() const {
    return FindParentClassChild(TQClass_ScaleParams::Class());
}

// The source is added in brackets when an object is assigned; without one the name ends after the
// type and the master suffix. The cast is needed because the data access methods are not const.
QString TQClass_DrawLog::GetObjName() const {
    QString name = WithMasterSuffix(GetText(IsTableType() ? TextBoreholeTable : TextBoreholeLog), IsMaster);
    auto* self = const_cast<TQClass_DrawLog*>(this);
    if (self->LogObject()) name += QStringLiteral(" [") + self->GetDataSourceDesc() + QLatin1Char(']');
    return name;
}

TQ_Quarvo* TQClass_DrawLog::GraphicProperties() const {
    return LogParams();
}

void TQClass_DrawLog::LoadSgnSymTabs(const QString&) {
    if (TQClass_Log* log = LogParams()) log->LoadSgnSymTabs();
}

TQClass_Log* TQClass_DrawLog::LogParams() const {
    return GetObjectAs<TQClass_Log>(2);
}

// Missing log parameters count as a column, not as a table. The answer selects other widths,
// margins and comparison rules throughout the layout.
bool TQClass_DrawLog::IsTableType() const {
    const TQClass_Log* log = LogParams();
    return log && log->LogGraphic()->DrawType() == TLogDrawType::dlogdt_table;
}

bool TQClass_DrawLog::BuildFromDocuments() const {
    const TQClass_Log* log = LogParams();
    return log && log->LogDataSource()->BuildFromDocuments();
}

bool TQClass_DrawLog::IsQueryLog() const {
    const TQClass_Log* log = LogParams();
    return log && log->LogDataSource()->SignSourceType() == TSignSourceType::dlogsst_query;
}

// True for the three operation kinds whose texts come from the query result. For other logs
// CreateLayerTexts evaluates the text macro on the object's layers instead.
bool TQClass_DrawLog::IsQueryOperationLog() const {
    if (!IsQueryLog()) return false;
    const TQClass_LogLayerQuery* query = LogParams()->LogDataSource()->LayerQuery();
    if (query->LayerQueryType() != TLayerQueryType::dloglqt_operation) return false;
    const TLayerQueryOperationType kind = query->LayerQueryOperation()->OperationType();
    return kind == TLayerQueryOperationType::dloglct_generalisation ||
           kind == TLayerQueryOperationType::dloglct_profiletype ||
           kind == TLayerQueryOperationType::dloglct_geothermic;
}

TQClass_Font* TQClass_DrawLog::LogFont() const {
    const TQClass_Log* log = LogParams();
    return log ? log->LogText()->Schriftart() : nullptr;
}

// ---- data access ----

TQClass_LoadedQuarvoObject* TQClass_DrawLog::DATA_GetObject(int) {
    const TQClass_Log* log = LogParams();
    const int index = log ? int(log->LogDataSource()->MFrameObjIndex()) : 0;
    // 0 is no object; counted from 1
    if (index < 1) return nullptr;
    // The caller's argument is ignored and the stored index decides: a setting of 3 asks the base
    // class for entry 2. That is why LogObject can pass 0 and still receive the configured object.
    return inherited::DATA_GetObject(index - 1);
}

void TQClass_DrawLog::MFrameGetUsedObjects(TStringList& IDList) {
    if (!INFO_IsPartOfMFrame()) return;
    const QString index = QString::number(LogParams()->LogDataSource()->MFrameObjIndex());
    // The index is added as text, in its stored form counted from 1, and once only even if several
    // logs of the frame use the same object.
    if (IDList.IndexOf(index) < 0) IDList.Add(index);
}

// Null when no object is configured or nothing is loaded for it. Nearly all calculations test this
// first and then leave their results empty.
TQClass_QuarvoObject* TQClass_DrawLog::LogObject() {
    const TQClass_LoadedQuarvoObject* entry = DATA_GetObject(0);
    return entry ? entry->LoadedObject : nullptr;
}

QString TQClass_DrawLog::GetDataSourceDesc() {
    return GetFinalLogDataSourceDesc(LogParams()->LogDataSource()->DataSource());
}

QString TQClass_DrawLog::GetTableDesc() {
    return GetFinalLogDataTableDesc(LogParams()->LogDataSource()->DataSource());
}

// Looked up anew on each call, so it follows a changed object or data source without any cache to
// clear.
TQClass_TableStructure* TQClass_DrawLog::LayerTableStructure() {
    TQClass_QuarvoObject* object = LogObject();
    return object ? object->TABLES_FindDataStructure(GetTableDesc()) : nullptr;
}

// The symbol comes from the bottom-depth field of the layer table. Each missing link, whether
// object, structure, field or symbol, ends in "m", so CalculateBasePY gets a usable unit for its
// scale.
QString TQClass_DrawLog::INFO_GetDepthUnitSymbol() const {
    auto* self = const_cast<TQClass_DrawLog*>(this);
    const TQClass_TableStructure* structure = self->LayerTableStructure();
    const TQClass_FieldDef* depthTo = structure ? structure->GetDepthToFld() : nullptr;
    const QString symbol =
        depthTo ? depthTo->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, INFO_UnitSystem()) : QString();
    return symbol.isEmpty() ? QStringLiteral("m") : symbol;
}

// The largest depth found in the object's table, regardless of the drawn range. GetMaxTiefe gives
// the counterpart from the pictures, and DepthRangeCut compares the two.
double TQClass_DrawLog::GetMaxTiefeParams() const {
    auto* self = const_cast<TQClass_DrawLog*>(this);
    const TQClass_QuarvoObject* object = self->LogObject();
    return object ? object->TABLES_GetMaxTableDepth(self->GetTableDesc()) : 0;
}

QString TQClass_DrawLog::GetDefaultTextMacro() {
    const TQClass_QuarvoObject* object = LogObject();
    if (!object) return QString();
    const TQClass_LogText* text = LogParams()->LogText();
    const QString source = GetDataSourceDesc();
    return object->LAYERS_GetDefaultMacro(source, source, text->LogTextOptions()->TextTRC(),
                                          text->LogTextMacro()->TextType());
}

QString TQClass_DrawLog::GetBoreholeVersionName() {
    const TQClass_QuarvoObject* object = LogObject();
    return object ? object->LAYERS_GetVersionNameBySVDesc(GetDataSourceDesc()) : QString();
}

// An index outside the list, or a list that was not built, gives an empty text, so callers may
// pass a picture number without checking it.
QString TQClass_DrawLog::GetLayerText(int Index) const {
    if (!FLayerTexts || Index < 0 || Index >= FLayerTexts->Count()) return QString();
    return FLayerTexts->At(Index)->TheText;
}

bool TQClass_DrawLog::UseAbsoluteTiefenText() const {
    return LogParams()->LogText()->LogTextOptions()->AbsoluteDepth();
}

bool TQClass_DrawLog::UseAngleTiefenText() const {
    return LogParams()->LogText()->LogTextOptions()->UseObjectAngle();
}

// ---- display settings ----

quint8 TQClass_DrawLog::GetObjectStandard() {
    // a ground-description borehole answers the language of its configured standard
    if (const TQClass_QuarvoObject* object = LogObject())
        if (const auto* borehole =
                dynamic_cast<const TQClass_UGL_Borehole*>(object->TABLES_FindLayerDataClass(GetDataSourceDesc())))
            if (const TQClass_UGL_Conf_Standard* standard = borehole->UGL_Config_Standard())
                return quint8(standard->ClassLanguage() & 0xFF);
    // Other objects answer with the language of their layer table. The mask keeps the low byte, so
    // 263 (0x107) becomes 7; 0 is returned when there is no table description.
    const TQClass_TableStructure* structure = LayerTableStructure();
    const TQClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
    return description ? quint8(description->Tab_Language() & 0xFF) : 0;
}

// Derives the working values in a fixed order of preference: an explicit setting, then the
// standard of the object, then a constant. Without an object or a table structure it stops after
// the first three defaults, and the other values keep what they held before.
void TQClass_DrawLog::ResolveDisplaySettings() {
    FNullBased = false;
    FDepthDecimals = 2;
    TRCBSWide = DefaultColumnWidth;
    TQClass_QuarvoObject* object = LogObject();
    const TQClass_TableStructure* structure = LayerTableStructure();
    if (!object || !structure) return;
    TQClass_Log* log = LogParams();
    const TQClass_LogLayers* layers = log->LogGraphic()->LogBorhole()->LogLayers();
    const TQClass_TranslationTypes* standards = GlobalTranslationTypes;
    const quint8 objectStandard = GetObjectStandard();
    // A stored 0 means automatic: with an object standard of 7, a setting of 0 gives 7 and a
    // setting of 12 gives 12. The automatic merge type and column width below look up this value,
    // so it has to be set first.
    FSignTRC = layers->LogTRC() != 0 ? layers->LogTRC() : objectStandard;
    FSignMergeTRC = layers->MainLayers()->LayerSign()->SignType();
    // The automatic value must be replaced by a real type here, because the picture settings and
    // the comparison in ReduceLayers both use the resolved one.
    if (FSignMergeTRC == TLayerSignType::dlogst_auto)
        FSignMergeTRC = standards ? standards->GetSignMergeType(FSignTRC) : TLayerSignType::dlogst_merge;
    if (layers->LogWidthAuto())
        TRCBSWide = standards ? standards->GetBoreholeLogWide(FSignTRC) : DefaultColumnWidth;
    else
        TRCBSWide = layers->LogWidth();
    TQClass_LogText* text = log->LogText();
    const TQClass_LogTextOptions* options = text->LogTextOptions();
    FTextTRC = options->TextTRC() != 0 ? options->TextTRC() : objectStandard;
    FTextAlignTC = options->TextAlignTRC();
    // The default alignment follows the object's own standard, even when another text language was
    // chosen in the options. Without the table of standards it is 3.
    if (FTextAlignTC == 0) FTextAlignTC = quint8(standards ? standards->GetBoreholeTextAlign(objectStandard) : 3);
    TQClass_LogTextMacro* macro = text->LogTextMacro();
    // A macro that is not user-defined is overwritten with the default for the current table,
    // source and language. This needs the final FTextTRC and must happen before CreateLayerTexts
    // reads the macro; a user-defined macro is left untouched.
    if (macro->TextType() != TWB_WhatText::UserDef)
        macro->SetTextMacro(
            object->LAYERS_GetDefaultMacro(GetTableDesc(), GetDataSourceDesc(), FTextTRC, macro->TextType()));
    FNullBased = structure->GetDescription() && structure->GetDescription()->NullBasedLayers();
    // Decimals set by the user win over those of the bottom-depth field. If neither is available,
    // the 2 assigned at the start of the method remains.
    if (options->SetDecimals()) {
        FDepthDecimals = options->Decimals();
    } else if (const TQClass_FieldDef* depthTo = structure->GetDepthToFld()) {
        FDepthDecimals = depthTo->GetNumericDisplayDecimals(TFieldUnitType::FieldUnitSystemUnit, INFO_UnitSystem());
    }
}

// ---- pictures ----

void TQClass_DrawLog::ClearElementPictures() {
    FLayerPics.reset();
    FWellPics.reset();
    FComponentPics.reset();
    FLayerTexts.reset();
    FSubLayerTexts.reset();
}

// Rebuilds everything from scratch. Texts follow pictures because they are aligned to them, and
// reducing needs both lists. The base offset comes last, since it depends on the top depth of the
// first picture, which the depth corrections can still change.
void TQClass_DrawLog::CreateElementPictures() {
    ClearElementPictures();
    if (BuildFromDocuments()) {
        CreatePictureLogImages();
    } else {
        // The inner call runs first, and its result tells the text step whether the display
        // settings are still valid or have to be resolved again.
        CreateLayerTexts(CreateLayerPictures());
        ReduceLayers();
    }
    LEGEND_FinalCalculation();
    ApplyDepthCorrections();
    CorrectBasePY(nullptr);
}

// Applies the same corrections to all five lists, so that layers, components, wells and both kinds
// of text stay at matching depths. A list left out here would be drawn shifted against the others.
void TQClass_DrawLog::ApplyDepthCorrections() {
    const auto recalcAngle = [this](double AFactor) {
        if (FLayerPics) FLayerPics->RecalcBoreholeAngle(AFactor);
        if (FComponentPics) FComponentPics->RecalcBoreholeAngle(AFactor);
        if (FWellPics) FWellPics->RecalcBoreholeAngle(AFactor);
        if (FSubLayerTexts) FSubLayerTexts->RecalcBoreholeAngle(AFactor);
        if (FLayerTexts) FLayerTexts->RecalcBoreholeAngle(AFactor);
    };
    // The angle and depth factors are applied before the elevation offset; in the other order the
    // offset itself would be changed by the factors.
    if (UseAngleInGraphic()) recalcAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic()) recalcAngle(GetDepthFactorFromFrame());
    double maxElevation = 0;
    if (!DATA_MFrameUseElevation(maxElevation)) return;
    // The offset is the distance below the highest object in the frame. With a maximum elevation
    // of 120 and an own elevation of 112.5 the log moves by 7.5, and the highest object moves by
    // 0.
    const double offset = maxElevation - DATA_GetElevation();
    // The count is taken before the shift, because a larger count afterwards is the sign that a
    // picture was inserted at the front.
    const int pictureCount = FLayerPics ? FLayerPics->Count() : 0;
    if (FLayerPics) FLayerPics->RecalcElevation(offset);
    if (FComponentPics) FComponentPics->RecalcElevation(offset);
    if (FWellPics) FWellPics->RecalcElevation(offset);
    if (FSubLayerTexts) FSubLayerTexts->RecalcElevation(offset);
    if (FLayerTexts) {
        FLayerTexts->RecalcElevation(offset);
        // the blank picture put in front keeps an empty text, so that texts stay parallel to pictures
        if (FLayerPics && FLayerPics->Count() > pictureCount)
            FLayerTexts->AtInsert(0, std::make_unique<TSVO_LayerText>(offset, nullptr));
    }
}

// Returns true when the settings resolved here can be reused for the texts. Query logs return
// false, and so do the early exits, which leave before anything is resolved.
bool TQClass_DrawLog::CreateLayerPictures() {
    TQClass_QuarvoObject* object = LogObject();
    if (!CALC_GetQuarvoObjectGraphics() || !INFO_GetScaleParams() || !object) return false;
    if (!object->TABLES_FindLayerDataClass(GetDataSourceDesc())) return false;
    ResolveDisplaySettings();
    FLayerPics = std::make_unique<TSVO_LayerPics>();
    // Cleared before each run, so that GetProblemInfo cannot report the error of an earlier query.
    FClassError = TSVQ_ClassError::qlqce_OK;
    const bool query = IsQueryLog();
    if (query)
        CalculateQueryPictures();
    else
        CalculateLayerPictures();
    // Component and filter pictures are calculated for query logs as well. They need FSignTRC and
    // the other resolved settings, hence their place after ResolveDisplaySettings.
    CalculateComponentPictures();
    CalculateFilterPictures();
    // the pictures of layers read the object and the settings only; a layer query's calculation may prepare more
    return !query;
}

// Copies the resolved settings and the depth range into the picture list, then lets the object
// graphics fill it. The list must already exist; CreateLayerPictures creates it.
void TQClass_DrawLog::CalculateLayerPictures() {
    TQClass_QuarvoObject* object = LogObject();
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    TQClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    if (!object || !scale || !graphics || !FLayerPics) return;
    const TQClass_LogLayers* layers = LogParams()->LogGraphic()->LogBorhole()->LogLayers();
    TSVO_PictureSettings& settings = FLayerPics->Settings;
    settings.ATRCDrv = FSignTRC;
    settings.TextTrc = FTextTRC;
    settings.BSDrawTrc = FSignMergeTRC;
    SetLevelSettings(settings, *layers->MainLayers()->LayerSignLevel());
    settings.Von = scale->RangeFinalFrom();
    settings.Bis = scale->RangeFinalTo();
    settings.AutoRange = scale->AutoRange();
    FLayerPics->BreakProz = LayerBreakPercent;
    const QString objectType = object->ObjectDescriptor();
    const TQClass_SubLayers* subLayers = layers->SubLayers();
    // These object types carry their own limits for interbedded layers. For other types the limits
    // stay as the new list set them.
    if (IsAnyOf(objectType, {"BOVELTAN"})) {
        const TQClass_SubLayersVELTANParams* params = subLayers->SubLayersVELTAN()->SubLayersVELTANParams();
        FLayerPics->MaxInterCount = params->MaxAnzahl();
        FLayerPics->MinInterPercent = params->MinProzent();
    } else if (IsAnyOf(objectType, {"Q1BORLOG", "GTBORLOG", "UGBORLOG"})) {
        FLayerPics->MaxInterCount =
            subLayers->SubLayersQ1()->SubLayersQ1Interbedding()->SubLayersQ1InterbeddingParams()->MaxAnzahl();
    }
    // On failure the list is dropped and not kept empty, because a null list is what HasPict and
    // GetProblemInfo test.
    if (!graphics->LAYERS_CalculateMergedTablePictures(*object, GetTableDesc(), *FLayerPics)) FLayerPics.reset();
}

void TQClass_DrawLog::CalculateQueryPictures() {
    TQClass_QuarvoObject* object = LogObject();
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!object || !scale) return;
    // The guard runs on each later way out, including the early returns, so an empty result
    // becomes null just as in CalculateLayerPictures.
    const auto dropEmpty = qScopeGuard([this] {
        if (FLayerPics && FLayerPics->Count() == 0) FLayerPics.reset();
    });
    // Object types without a layer description cannot be queried; the stored error lets
    // GetProblemInfo explain why nothing is drawn.
    if (!IsLayerDescriptionObjectType(object->ObjectDescriptor())) {
        FClassError = TSVQ_ClassError::qlqce_loctype;
        return;
    }
    // a ground description is queried through a layer table made from its borehole's layers
    const TQClass_Table* table = object->TABLES_FindTable(GetTableDesc());
    // Owns the temporary table until the method ends. The plain pointer above may be redirected to
    // it, so it has to outlive the query run at the bottom.
    std::unique_ptr<TQClass_Table> prepared;
    const TQClass_TableStructure* structure = LayerTableStructure();
    if (structure && structure->GetDescription() && structure->GetDescription()->IsObjectGroundDescription()) {
        prepared = CreateRoot<TQClass_Table>();
        object->SVQ_GroundDescriptionPrepareTable(GetDataSourceDesc(), *prepared);
        // A ground description without layers ends here with no error code, and the user is told
        // that the layer table is empty.
        if (prepared->RecordCount() == 0) return;
        table = prepared.get();
    }
    if (!table) return;
    const TQClass_LogLayerQuery* settings = LogParams()->LogDataSource()->LayerQuery();
    std::unique_ptr<TQClass_SVQ_LayerQuery> singleQuery;
    TQClass_SVQ_LayerQuery* query = nullptr;
    TSVQ_Operation run = TSVQ_Operation::qlqo_class;
    // The starting values for run, operation number and parameters are those of a single query;
    // the operation branch replaces them.
    quint16 operationID = 1;
    const TQ_Quarvo* operationParams = nullptr;
    TQClass_LogLayerQueryGeothermic* geothermic = nullptr;
    if (settings->LayerQueryType() == TLayerQueryType::dloglqt_singlequery) {
        const TQClass_LogLayerSingleQuery* single = settings->LayerSingleQuery();
        const TQClass_GraphicSign* sign = single->QuerySign();
        // Drops the table part of a qualified field name: everything after the first dot is kept,
        // so "A.B.C" becomes "B.C", and a name without a dot is used unchanged.
        const QString field = single->QueryField().contains(QLatin1Char('.'))
                                  ? single->QueryField().section(QLatin1Char('.'), 1)
                                  : single->QueryField();
        // the field and the definition stay values of the query's own evaluation
        const QString name = field + QLatin1Char(' ') + GetText(TextContains) + QStringLiteral(" '") +
                             single->QueryDefinition() + QLatin1Char('\'');
        // The single query is built for this call and owned by singleQuery. In the other branch
        // the pointer comes from the global query list, and this method does not delete it.
        singleQuery = CreateRoot<TQClass_SVQ_LayerQuery>();
        query = singleQuery.get();
        const TQClass_SingleSign* mainSign = sign->SignDefs()->MainSign(1);
        query->MakeSingleClausel(object->ObjectDescriptor(), sign->SignDefs()->SignTab(), field, name,
                                 single->QueryDefinition(), mainSign ? mainSign->Index() : 0,
                                 sign->Colors()->SignColor(), sign->Colors()->BackColor());
    } else {
        TQClass_LogLayerQueryOperation* operation = settings->LayerQueryOperation();
        // An exception while loading and a null result are treated alike: both are reported as a
        // problem with the class file.
        try {
            if (QuarvoLayerQueries) query = QuarvoLayerQueries->LoadLayerQuery(operation->OperationFileName(), true);
        } catch (const std::exception&) {
            query = nullptr;
        }
        if (!query) {
            FClassError = TSVQ_ClassError::qlqce_classfile;
            return;
        }
        // Has to run before OperationParams is read a few lines below, since the prepared
        // parameters are what the calculation receives.
        operation->PrepareOperationParams();
        run = TQClass_LogLayerQueryOperation::RunKind(operation->OperationType());
        operationID = quint16(operation->OperationID());
        operationParams = operation->OperationParams();
        geothermic = operation->GeothermicOptions();
    }
    try {
        // The query is first set up with the object's table information and then run on the chosen
        // table. An exception from either step is recorded as a calculation error and does not
        // leave this method.
        query->SVQMain_InitLayerQueryExecute(object->SVQ_GetLayerQueryInfo(GetTableDesc()));
        FClassError = query->SVQMain_CalcClassificationSign(run, *table, scale->RangeFinalFrom(), scale->RangeFinalTo(),
                                                            scale->AutoRange(), operationID, operationParams,
                                                            geothermic, FLayerPics.get());
    } catch (const std::exception&) {
        FClassError = TSVQ_ClassError::qlqce_calc;
    }
}

// Builds the second set of pictures for the sub-layers, if they are switched on and the object
// type has a row in ComponentRows. Leaving early is safe for later steps in the sense that
// FComponentPics stays null and they check for that.
void TQClass_DrawLog::CalculateComponentPictures() {
    TQClass_QuarvoObject* object = LogObject();
    TQClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    const TQClass_SubLayers* subLayers = LogParams()->LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
    if (!object || !graphics || !scale || !subLayers->DrawSubLayers()) return;
    const TComponentRow* row = FindComponentRow(object->ObjectDescriptor());
    if (!row) return;
    FComponentPics = std::make_unique<TSVO_ComponentPics>();
    TSVO_PictureSettings& settings = FComponentPics->Settings;
    settings.ATRCDrv = FSignTRC;
    settings.TextTrc = FTextTRC;
    settings.BSDrawTrc = FSignMergeTRC;
    // The sign levels come from the area of this component type, not from the main layers, so both
    // can merge and colour at different levels.
    SetLevelSettings(settings, *row->Areas(*subLayers)->LayerSignLevel());
    settings.Von = scale->RangeFinalFrom();
    settings.Bis = scale->RangeFinalTo();
    settings.AutoRange = scale->AutoRange();
    const bool built =
        row->Operation == TComponentOperation::Q1
            ? graphics->LAYERS_ComponentsQ1(*object, GetTableDesc(), *FComponentPics)
            : graphics->LAYERS_ComponentsTARV_Z1(*object, GetTableDesc(), QLatin1String(row->Field), *FComponentPics);
    if (!built) FComponentPics.reset();
}

// The filter pictures take the sign standard but no depth range. If nothing can be calculated the
// list is null again.
void TQClass_DrawLog::CalculateFilterPictures() {
    TQClass_QuarvoObject* object = LogObject();
    TQClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    if (!object || !graphics) return;
    FWellPics = std::make_unique<TSVO_WellPics>();
    if (!graphics->WELL_CalcFILPics(*object, 1, FSignTRC, *FWellPics)) FWellPics.reset();
}

// Calculates one text per layer and then fits the list to the pictures. ASettingsResolved saves a
// second resolving when CreateLayerPictures has just done it; otherwise language and macro must be
// refreshed before use.
void TQClass_DrawLog::CreateLayerTexts(bool ASettingsResolved) {
    FLayerTexts.reset();
    FSubLayerTexts.reset();
    TQClass_QuarvoObject* object = LogObject();
    TQClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !object || !graphics) return;
    TQClass_LogText* text = LogParams()->LogText();
    const TQClass_LogTextMacro* macro = text->LogTextMacro();
    if (IsQueryOperationLog()) {
        FLayerTexts = std::make_unique<TSVO_LayerTexts>();
        if (!object->SVQ_CalcQLQTexte(macro->TextMacro(), FLayerPics.get(), *FLayerTexts)) FLayerTexts.reset();
    } else {
        if (!ASettingsResolved) ResolveDisplaySettings();
        FLayerTexts = std::make_unique<TSVO_LayerTexts>();
        // Separate component texts are built on request. Otherwise the pointer is null and the
        // macro calculation gets no list to put them in.
        if (text->LogTextOptions()->DepthRelatedComponents()) FSubLayerTexts = std::make_unique<TSVO_SubLayerTexts>();
        TSVO_TransOpts options{TSVO_TransOpt::to_UseChar13};
        if (macro->IgnoreBackSlashInDBFields()) options.Include(TSVO_TransOpt::to_DBBackSlashTag);
        if (macro->IgnoreUnknownFields()) options.Include(TSVO_TransOpt::to_IgnoreUnknownFields);
        graphics->LAYERS_CalculateMacro(*object, nullptr, GetDataSourceDesc(), FTextTRC, INFO_UnitSystem(),
                                        scale->RangeFinalFrom(), scale->RangeFinalTo(), scale->AutoRange(), options,
                                        macro->TextMacro(), scale->AngleFactor, *FLayerTexts, FSubLayerTexts.get());
    }
    // Equal counts are taken to mean that the lists already match one to one, and the texts stay
    // as they are. Regrouping is done only when merging has changed the number of pictures.
    if (!FLayerTexts || !FLayerPics || FLayerTexts->Count() == FLayerPics->Count()) return;
    // Merged pictures can hold several layers: each text goes to the picture that holds its bottom depth (texts of
    // one picture joined by line breaks), and a picture without text gets an empty one.
    auto aligned = std::make_unique<TSVO_LayerTexts>();
    for (int i = 0; i < FLayerPics->Count(); ++i)
        aligned->Add(std::make_unique<TSVO_LayerText>(FLayerPics->At(i)->LG, nullptr));
    // The picture index only moves forward, so both lists must be sorted by depth. With pictures
    // ending at 2, 5 and 9 and texts ending at 1, 2, 4, 5 and 9, the first two texts go to the
    // first picture, the next two to the second and the last to the third.
    int pic = 0;
    for (int i = 0; i < FLayerTexts->Count(); ++i) {
        const TSVO_LayerText* source = FLayerTexts->At(i);
        // The search stops at the last picture, which therefore also takes texts that end below
        // it. The second condition keeps a text in place when CompareFloatNaN finds both depths
        // equal.
        while (pic < FLayerPics->Count() - 1 && FLayerPics->At(pic)->LG < source->LG &&
               CompareFloatNaN(FLayerPics->At(pic)->LG, source->LG, 0) != 0)
            ++pic;
        // Reached when the picture list is empty and there is no entry to receive a text.
        if (pic >= aligned->Count()) break;
        TSVO_LayerText* target = aligned->At(pic);
        // The first layer of a merged picture supplies its record. This comes before the test for
        // an empty text, so a layer without text can still provide it.
        if (!target->LayerRecord) target->LayerRecord = source->LayerRecord;
        if (source->TheText.isEmpty()) continue;
        if (!target->TheText.isEmpty()) target->TheText += QLatin1Char('\r');
        target->TheText += source->TheText;
    }
    FLayerTexts = std::move(aligned);
}

// Joins neighbouring entries that would look the same. A table compares the texts alone; a column
// compares the signs, the plasticity if it is drawn, and the texts if they are drawn.
void TQClass_DrawLog::ReduceLayers() {
    const TQClass_Log* log = LogParams();
    if (!log->LogText()->LogTextMacro()->Reduce() || !FLayerPics || !FLayerTexts) return;
    const bool table = IsTableType();
    const bool plasticity = log->LogGraphic()->LogSpecialElements()->LogPlasticity()->DrawPlasticity();
    const bool texts = log->LogText()->LogTextOptions()->DrawData();
    const auto alike = [&](int A, int B) {
        const TSVO_LayerPic* p = FLayerPics->At(A);
        const TSVO_LayerPic* q = FLayerPics->At(B);
        const bool sameText = FLayerTexts->At(A)->TheText == FLayerTexts->At(B)->TheText;
        if (table) return sameText;
        if (!p->FillSign.EqualWith(q->FillSign, FLayerPics->BreakProz, FSignMergeTRC)) return false;
        if (plasticity && !ConsistencyRefsEqual(p->Konsistenz, q->Konsistenz)) return false;
        return !texts || sameText;
    };
    // Each entry is compared with its predecessor. After a join the index stays, so the next entry
    // meets the enlarged one: alike layers 0 to 2, 2 to 5 and 5 to 6 become one layer 0 to 6.
    int i = 1;
    while (i < FLayerTexts->Count() && i < FLayerPics->Count()) {
        if (!alike(i - 1, i)) {
            ++i;
            continue;
        }
        // The bottom depth must be taken over before the entry is freed. Both lists then lose the
        // same index, which keeps pictures and texts parallel.
        FLayerPics->At(i - 1)->LG = FLayerPics->At(i)->LG;
        FLayerPics->AtFree(i);
        FLayerTexts->AtFree(i);
    }
}

// An image log counts its documents, while other logs are satisfied by an existing layer list,
// since the calculations turn a failed or empty result into null.
bool TQClass_DrawLog::HasPict() const {
    if (BuildFromDocuments()) {
        const TQClass_DocumentItems* documents = FGraphicADCs ? FGraphicADCs->Documents() : nullptr;
        return documents && documents->Count() > 0;
    }
    return FLayerPics != nullptr;
}

// Zero for a missing list, so the depth queries and loops built on this count need no null test of
// their own.
int TQClass_DrawLog::PictCount() const {
    return FLayerPics ? FLayerPics->Count() : 0;
}

double TQClass_DrawLog::PictHG(int Nr) const {
    return Nr >= 0 && Nr < PictCount() ? FLayerPics->At(Nr)->HG : 0;
}

double TQClass_DrawLog::PictLG(int Nr) const {
    return Nr >= 0 && Nr < PictCount() ? FLayerPics->At(Nr)->LG : 0;
}

double TQClass_DrawLog::GetMinTiefe() const {
    return PictCount() > 0 ? FLayerPics->First()->HG : 0;
}

// Takes the bottom of the last picture and so relies on the list being sorted by depth; without
// pictures the result is 0.
double TQClass_DrawLog::GetMaxTiefe() const {
    return PictCount() > 0 ? FLayerPics->Last()->LG : 0;
}

// Returns the summed and the largest thickness. Layers 0 to 2 and 2 to 5 give a sum of 5 and a
// maximum of 3; without pictures both are 0.
void TQClass_DrawLog::GetSumAndMae(double& SumM, double& Maecht) const {
    SumM = 0;
    Maecht = 0;
    for (int i = 0; i < PictCount(); ++i) {
        const double thickness = FLayerPics->At(i)->LG - FLayerPics->At(i)->HG;
        SumM += thickness;
        Maecht = std::max(Maecht, thickness);
    }
}

bool TQClass_DrawLog::DepthRangeCut() {
    // an exact comparison: any cut of the range counts
    return LogObject() && GetMaxTiefe() != GetMaxTiefeParams();
}

// ---- calculation ----

void TQClass_DrawLog::CalcDraw(TQuarvoDC* CalcDC) {
    // Registers the area occupied so far before the new layout replaces it, so that the old
    // drawing is refreshed too.
    AddRectToUpdNew(ScreenRefreshRectangle);
    TQClass_GraphicBasic* basic = GetBasic();
    if (BuildFromDocuments()) {
        // the image log has no pages of its own: it draws over the master's
        if (FGraphicADCs) FGraphicADCs->ClearPictureLogPages();
        basic->SetMinXWide(10);
        // An image log skips DoCalculation. It counts as calculated when it has documents and a
        // master log to draw over.
        CalcOK = HasPict() && CALC_GetMaster() != nullptr;
    } else {
        basic->SetMinXWide(IsTableType() ? 30 : 400);
        DoCalculation(CalcDC, FNullBased);
    }
    CalcWorldCoord();
    inherited::CalcDraw();
    FrameCALC_ChildUpdated(IsMaster ? TQL_PUType::QLPU_Master : TQL_PUType::QLPU_NoMaster);
}

// Refreshes the settings and the inner right edge before texts are placed. A caller without a
// coordinate system keeps the present base position.
quint8 TQClass_DrawLog::PrepareCalculation(TWO_System* World) {
    if (!LogObject()) return 0;
    ResolveDisplaySettings();
    if (World) CorrectBasePX(World);
    // Read after the base position has been corrected, because a column ends at base plus width:
    // 110 and 60 give 170. A table uses its full width less 20, so 400 gives 380.
    InnerRight = IsTableType() ? GetBasic()->XWide() - 20 : GetBasic()->BasePX() + TRCBSWide;
    return 0;
}

// The space left of the column is the widest depth text plus 50, so a text width of 60 gives 110.
// Tables, and logs without a font, use a fixed 50.
int TQClass_DrawLog::CalculateBasePX(TWO_System* World) {
    if (IsTableType()) return 50;
    TQClass_Font* font = LogFont();
    int width = 0;
    int height = 0;
    if (!font) return 50;
    GetTextExtend(*font, World, DepthTextSample, width, height);
    if (FLayerPics && LogParams()->LogText()->LogTextOptions()->DrawDepth()) {
        // the texts as the text pass writes them: more decimals, large or absolute depths may be wider
        const double elevation = DATA_GetElevation();
        double largest = 0;
        // The same offset that ApplyDepthCorrections added to the pictures. The text function
        // receives it together with the shifted depth, and it is 0 when the frame does not use
        // elevations.
        const double offset = DATA_MFrameUseElevation(largest) ? largest - elevation : 0;
        for (int i = 0; i < FLayerPics->Count(); ++i)
            for (double depth : {FLayerPics->At(i)->HG, FLayerPics->At(i)->LG})
                GetMaxTextExtend(*font, World, GetAngleTiefenText(depth, elevation, offset, FDepthDecimals), width,
                                 height);
    }
    return width + 50;
}

// Converts the top depth of the first picture into page units. In automatic range a top of 1.5 at
// a factor of 0.01 gives 150. With a fixed range a positive top gives 0, while a top of -2 at the
// same factor gives 200.
int TQClass_DrawLog::CalculateBasePY(TWO_System*) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return 0;
    const double factor = scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol());
    const double first = PictHG(0);
    // Written as a negation so that a NaN factor is rejected together with zero and negative ones
    // before the division.
    if (!(factor > 0)) return 0;
    if (scale->AutoRange() || !(first > 0)) return RoundToInt(std::fabs(first) / factor);
    return 0;
}

int TQClass_DrawLog::CALC_GetYBaseOffset() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    return basic ? basic->BasePY() : 0;
}

// With layer texts switched off the text is empty, but it is still passed on, because the depth
// text alone can determine the height of the block.
bool TQClass_DrawLog::CalculatePlace(TQuarvoDC* CalcDC, TWO_System* World, int PictNr, double, QString& TheText) {
    TheText.clear();
    if (FLayerTexts && LogParams()->LogText()->LogTextOptions()->DrawData()) TheText = GetLayerText(PictNr);
    return PlaceLayerText(CalcDC, World, TheText);
}

// Measures one layer's text block and stores its width, height and aligned top in members. The
// result is false when the text does not fit the available width.
bool TQClass_DrawLog::PlaceLayerText(TQuarvoDC* CalcDC, TWO_System* World, const QString& AText) {
    bool result = true;
    RealMLineTextXWide = 0;
    int layerTextHigh = 0;
    int depthTextHigh = 0;
    const TQClass_LogTextOptions* options = LogParams()->LogText()->LogTextOptions();
    TQClass_Font* font = LogFont();
    const bool depthTexts = options->DrawDepth() && !IsTableType();
    // A device context is created when the caller has none. It is declared before the font
    // selection, so the selection is destroyed first, while the context still exists.
    std::unique_ptr<TQuarvoDC> ownDC;
    if (!CalcDC) {
        ownDC = std::make_unique<TQuarvoDC>(GetRenderCanvas(this));
        CalcDC = ownDC.get();
    }
    std::unique_ptr<TQFontSelection> selection;
    if (font && (!AText.isEmpty() || depthTexts))
        selection = std::make_unique<TQFontSelection>(*font, World, *CalcDC, false, false);
    // Word wrapping is measured for unrotated fonts only. With a rotated font the width stays 0,
    // so the width test below cannot fail.
    if (!AText.isEmpty() && font && font->FontAngle() == 0) {
        auto measure = CreateRoot<TQClass_DrawText>();
        measure->PrepareSimpleText(this, GetBasic()->Layer(), font);
        int wide = 0;
        measure->CalcTextExtentionWordBreak(CalcDC, World, AText, WideForText(), wide, layerTextHigh);
        RealMLineTextXWide = wide;
    }
    if (options->DrawDepth() && font) {
        int wide = 0;
        GetDCTextExtend(*font, World, *CalcDC, DepthTextSample, wide, depthTextHigh);
    }
    // The block must hold the wrapped text and the depth text side by side, so the taller one
    // counts: 120 and 40 give 120. The alignment below uses this height.
    ScreenTextBlockHigh = std::max(layerTextHigh, depthTextHigh);
    // The text was already wrapped to this width, so a larger result means that it could not be
    // broken any further, for instance at one long word.
    if (RealMLineTextXWide > 0 && RealMLineTextXWide > WideForText()) result = false;
    CheckTextAlign(FTextAlignTC, false, ScreenTextBlockHigh, ScreenTextBlockHigh, AlignedTextBlockTop);
    return result;
}

// The room to the right of the column: a width of 1000 and an inner right edge of 200 leave 680. A
// table of the same width has 960. InnerRight must be up to date, which PrepareCalculation sees
// to.
int TQClass_DrawLog::WideForText() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const int xWide = basic ? basic->XWide() : 0;
    return IsTableType() ? xWide - 40 : xWide - InnerRight - 120;
}

void TQClass_DrawLog::CalcWorldCoord() {
    inherited::CalcWorldCoord();
    if (IsTableType()) return;
    TQClass_GraphicBasic* basic = GetBasic();
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (!basic) return;
    if (!page) {
        basic->SetRXPos(0);
        basic->SetRYPos(0);
        return;
    }
    // The horizontal world position is the middle of the column, not the edge of the element, so
    // half the column width is added before converting. Tables keep the values of the base class.
    basic->SetRXPos(page->GetWX(basic->BeginPX() + TRCBSWide / 2));
    basic->SetRYPos(page->GetWY(basic->BeginPY()));
}

// Proposes a size for the element: -1 as the user width stands for the default of 800. Depths are
// cut to whole numbers, so 12.9 becomes 12. Without pictures the result is false, although the
// width has already been set.
bool TQClass_DrawLog::GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return false;
    ObjXWide = AUserWide == -1 ? 800 : AUserWide;
    if (!FLayerPics) return false;
    if (scale->AutoRange()) {
        ObjYBeg = 0;
        ObjYEnd = int(GetMaxTiefe());
    } else {
        ObjYBeg = int(scale->RangeFrom());
        ObjYEnd = int(scale->RangeTo());
    }
    return true;
}

// Applies a changed column width without a full recalculation and returns false if nothing
// changed.
bool TQClass_DrawLog::SetNewBSWide() {
    const qint32 width = LogParams()->LogGraphic()->LogBorhole()->LogLayers()->LogWidth();
    if (width == TRCBSWide) return false;
    TQClass_GraphicBasic* basic = GetBasic();
    const qint32 d = width - TRCBSWide;
    AddRectToUpdNew(ScreenRefreshRectangle);
    // Going from 60 to 80 gives d = 20: the element starts 20 further left and is 20 wider, so its
    // right edge stays. The base grows by 10, which lets the column widen evenly about its centre.
    basic->SetXPos(basic->XPos() - d);
    basic->SetXWide(basic->XWide() + d);
    basic->SetBasePX(basic->BasePX() + d - d / 2);
    // Uses the base position just changed, so this line has to follow it. The refresh area is
    // registered before and after the change to cover both the old and the new outline.
    InnerRight = width + basic->BasePX();
    SetExtention();
    AddRectToUpdNew(ScreenRefreshRectangle);
    TRCBSWide = width;
    FrameCALC_ChildUpdated(TQL_PUType::QLPU_Move);
    return true;
}

// Adjusts the element to the base that the new drawing type needs while position plus width stays
// constant. Going from a base of 110 to 50 moves the start by -60 and adds 60 to the width. The
// base itself is not set here.
void TQClass_DrawLog::SwitchDrawType() {
    TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
    TQClass_GraphicBasic* basic = GetBasic();
    const int p = CalculateBasePX(&world);
    basic->SetXPos(basic->XPos() + p - basic->BasePX());
    basic->SetXWide(basic->XWide() + basic->BasePX() - p);
}

TRect TQClass_DrawLog::CalculateScreenRefreshRectangle() {
    TRect rect = inherited::CalculateScreenRefreshRectangle();
    // An image log draws over its parent, so the refresh area is extended to begin at the parent's
    // top position.
    if (BuildFromDocuments())
        if (const auto* parent =
                dynamic_cast<TQClass_GraphicElementar*>(GetParentClass(TQClass_GraphicElementar::Class())))
            if (const TQClass_GraphicBasic* basic = parent->GetBasic()) rect.Top = basic->YPos();
    return rect;
}

// Collects the problems of the frame's objects first. The log adds its own only when it has an
// object and its calculation failed; the first matching cause wins, from query error to page size.
void TQClass_DrawLog::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    GetProblemInfoFrameObjects(ProblemInfo);
    if (!LogObject() || CalcOK) return;
    if (IsQueryLog() && FClassError != TSVQ_ClassError::qlqce_OK) {
        // The lookup takes int references while the fields are narrower, hence the copies and the
        // conversion back. Starting from the present values keeps them if the lookup sets nothing.
        int problem = ProblemInfo.TheProblem;
        int remedy = ProblemInfo.TheLoesung;
        GetCalculatedLayerTextIDs(int(FClassError),
                                  LogParams()->LogDataSource()->LayerQuery()->LayerQueryType() ==
                                      TLayerQueryType::dloglqt_singlequery,
                                  problem, remedy);
        ProblemInfo.TheProblem = quint16(problem);
        ProblemInfo.TheLoesung = quint16(remedy);
    } else if (BuildFromDocuments()) {
        if (CALC_GetMaster()) {
            ProblemInfo.TheProblem = ProblemNoImages;
            ProblemInfo.TheLoesung = RemedyNoImages;
        } else {
            ProblemInfo.TheProblem = ProblemImageLogNeedsLog;
            ProblemInfo.TheLoesung = 0;
        }
    } else if (!FLayerPics) {
        ProblemInfo.TheProblem = ProblemEmptyLayerTable;
        ProblemInfo.TheLoesung = 0;
    } else if (CalcError == CalcErrorNoPageMode) {
        ProblemInfo.TheProblem = ProblemThickestLayer;
        ProblemInfo.TheLoesung = RemedyThickestLayer;
    }
}

// Ownership stays with the log, and the pointer becomes invalid when DoneRuntime releases the
// list.
TQClass_LegendItems* TQClass_DrawLog::LEGEND_GetItems() {
    return FLegendItems.get();
}

} // namespace quarvo
