/*
 * Turns the loaded depth and value records of a data-sequence column into pictures, which are
 * depth intervals with a value, and derives value range, stacking, colours and text widths from
 * them. A series owns run-time data holding, for each object, a loaded table, a linked table and a
 * picture list; the first object is the master. The tables have to be filled before CalcSONPic
 * builds the pictures, and cutting, stacking and colouring then change those pictures. The list of
 * series combines the results of its members for the whole column.
 */
#include "logs/TQClass_DataSeqSeries.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/QuarvoFontDrawing.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>
#include <limits>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DataSeqSerie)
QUARVO_CLASS_IMPL(TQClass_DataSeqSeries)

namespace {

// Start values for a running minimum and maximum: the minimum starts huge and the maximum hugely
// negative, so the first real value replaces both. A search that finds nothing leaves the minimum
// above the maximum.
constexpr double NoMinimum = 1.7e38;
constexpr double NoMaximum = -1.7e38;
// A skipped stretch of a data sequence ends this far above the next copied depth; a cut curve likewise.
constexpr double GapOffset = 0.001;
// Largest 24-bit colour value, used both as the fallback colour and as the upper limit in
// LegendColor.
constexpr quint32 White = 0xFFFFFF;

// The one test for equal depths. Range limits, repeated depths and the lookup of linked values all
// depend on it, so a change here shifts which records are paired.
bool SameDepth(double a, double b) {
    return CompareFloatNaN(a, b, 0) == 0;
}

// A missing record counts as depth 0, not as an error.
double DepthOf(const TQClass_Record* ARecord) {
    return ARecord ? ARecord->GetValueReal(dslf_Depth) : 0;
}

QString ValueOf(const TQClass_Record* ARecord, int AField) {
    return ARecord ? ARecord->GetValue(AField) : QString();
}

// The value text without a leading "<" or ">", as a number; an empty text or one that is no number is no value.
double LoadedValue(const QString& AText, bool& AValid) {
    QString text = AText.trimmed();
    // Only one sign is dropped, so "<0.5" counts as 0.5. The shown text keeps its sign because
    // CalcSONPic takes it from the record and not from here.
    if (text.startsWith(QLatin1Char('<')) || text.startsWith(QLatin1Char('>'))) text.remove(0, 1);
    AValid = false;
    if (text.trimmed().isEmpty()) return 0;
    const double value = TryTextToFloat(text, AValid);
    return AValid ? value : 0;
}

// A legend colour text as a colour: rounded and held to 0..0xFFFFFF; white for a text that is no finite number.
qint32 LegendColor(const QString& AText) {
    bool ok = false;
    const double value = TryTextToFloat(AText.trimmed(), ok);
    if (!ok || !std::isfinite(value)) return qint32(White);
    // Rounding comes before the clamp: "254.6" gives 255, "-3" gives 0 and "16777216" gives
    // 16777215.
    return qint32(std::clamp(std::round(value), 0.0, double(White)));
}

// Gives null for an index outside the table, including the -1 that RecordCount() - 1 yields for an
// empty table; AddValuesFromSndTable relies on that.
TQClass_Record* RecordAt(const TQClass_Table* ATable, int AIndex) {
    return ATable && AIndex >= 0 && AIndex < ATable->RecordCount() ? ATable->GetRecord(AIndex) : nullptr;
}

// The value of the AOccurrence-th linked record at the depth (counting from 1); 0 and not found without one.
double LinkedValue(const TQClass_Table* ALinked, double ADepth, int AOccurrence, bool& AFound) {
    AFound = false;
    int seen = 0;
    for (int j = 0; ALinked && j < ALinked->RecordCount(); ++j) {
        const TQClass_Record* record = ALinked->GetRecord(j);
        // The counter stands last in the condition so that only records at the wanted depth are
        // counted. For occurrence 2 the first match makes seen 1 and is passed over, the second
        // makes it 2 and is used.
        if (!record || !SameDepth(DepthOf(record), ADepth) || ++seen < AOccurrence) continue;
        // The search ends at this record even if its text is no number; AFound is then false and
        // the result 0.
        return LoadedValue(ValueOf(record, 1), AFound);
    }
    return 0;
}

} // namespace

// Builds the empty table used for both the loaded and the linked values of an object. The other
// code addresses its fields by number, so the order of the AddField calls has to stay in step with
// the dslf_ constants and with the field 1 that LinkedValue reads.
std::unique_ptr<TQClass_Table> CreateDataSeqLoadedTable() {
    auto table = CreateRoot<TQClass_Table>();
    if (TQClass_FieldDefs* fields = table->TableStructure() ? table->TableStructure()->GetFieldDefs() : nullptr) {
        fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 12, 4);
        fields->AddField(QStringLiteral("VALUE"), QStringLiteral("C"), 255, 0);
        fields->AddField(QStringLiteral("MACRO"), QStringLiteral("C"), 255, 0);
        fields->AddField(QStringLiteral("ANGLE"), QStringLiteral("N"), 12, 4);
    }
    return table;
}

// ---- one loaded object ----

TDataSequenceObjectData::TDataSequenceObjectData(const QString& AINVID, double AElevation)
    : INVID(AINVID), LoadedData(CreateDataSeqLoadedTable()), LinkedData(CreateDataSeqLoadedTable()),
      Elevation(AElevation) {}

TDataSequenceObjectData::~TDataSequenceObjectData() = default;

// Null without pictures. With the list in depth order this is the deepest picture, which is what
// GetMasterSerie compares.
TSVO_DataSeqPic* TDataSequenceObjectData::GetLastPic() const {
    return SONPics.Count() > 0 ? SONPics.Last() : nullptr;
}

// Stretches a value that holds for the whole object down to ADepth by adding a second record with
// the first one's content. With a first record at depth 0 and ADepth 12.5, CalcSONPic then gets an
// interval from 0 to 12.5 with that value. An empty table stays empty, and each further call adds
// another record.
void TDataSequenceObjectData::SetGeneralDataMaxDepth(double ADepth) {
    const TQClass_Record* first = RecordAt(LoadedData.get(), 0);
    if (!first) return;
    TQClass_Record* copy = LoadedData->AddRecord(first);
    if (copy) copy->SetValueReal(dslf_Depth, ADepth, 4);
}

// Finds the last value at or above the start of a page, so that a curve can be continued from
// there. AInfo is both input and output: its BeforeRangeDepth must be set by the caller, since
// only pictures at or below that depth are taken.
void TDataSequenceObjectData::GetBeforePageRangeInfo(double APageStart, TSVO_DataSeqRangeInfo& AInfo) const {
    for (int i = 0; i < SONPics.Count(); ++i) {
        const TSVO_DataSeqPic* pic = SONPics.At(i);
        // Ending the loop here relies on pictures sorted by depth. With lower ends 2, 5 and 9 and
        // a page start of 6, the loop stops at 9 and leaves depth 5 with index 1.
        if (pic->LG > APageStart) break;
        // With >= the last of several pictures at the same depth wins; CalcSONPic uses the same
        // rule for its own value before the range.
        if (pic->LG >= AInfo.BeforeRangeDepth) {
            AInfo.BeforeRangeDepth = pic->LG;
            AInfo.BeforeRangeValue = pic->Wert;
            AInfo.BeforeRangeFnd = pic->WertOK;
            AInfo.BeforeRangeSecValue = pic->SecWert;
            AInfo.BeforeRangeSecFnd = pic->SecWertOK;
            AInfo.BeforeBegPicture = i;
        }
    }
    const TSVO_DataSeqRangeInfo& built = SONPics.RangeInfo;
    // No picture ends at or above the page start, so the value that CalcSONPic noted before its
    // range is used. It exists only for a given range, as an automatic range notes none.
    if ((SONPics.Count() == 0 || SONPics.First()->LG > APageStart) && !built.AutoRange) {
        AInfo.BeforeRangeDepth = built.BeforeRangeDepth;
        AInfo.BeforeRangeValue = built.BeforeRangeValue;
        AInfo.BeforeRangeFnd = built.BeforeRangeFnd;
        AInfo.BeforeRangeSecValue = built.BeforeRangeSecValue;
        AInfo.BeforeRangeSecFnd = built.BeforeRangeSecFnd;
        // The value comes from a record without a picture, so there is no index to give.
        AInfo.BeforeBegPicture = -1;
    }
}

// Copies one picture's data to the caller. For an index outside the list it returns false and
// leaves the outputs as they were.
bool TDataSequenceObjectData::GetSonYWert(int AIndex, double& ADepth, double& AValue, double& ASecValue, bool& AValid,
                                          bool& ASecValid, bool& ADepthCalculated, QString& AText,
                                          qint32& AColor) const {
    if (AIndex < 0 || AIndex >= SONPics.Count()) return false;
    const TSVO_DataSeqPic* pic = SONPics.At(AIndex);
    ADepth = pic->LG;
    AValue = pic->Wert;
    ASecValue = pic->SecWert;
    AValid = pic->WertOK;
    ASecValid = pic->SecWertOK;
    ADepthCalculated = pic->LGCalculated;
    AText = pic->TheText;
    AColor = pic->PicColor;
    return true;
}

bool TDataSequenceObjectData::GetSonAngle(int AIndex, double& AAngle) const {
    if (AIndex < 0 || AIndex >= SONPics.Count()) return false;
    AAngle = SONPics.At(AIndex)->Angle;
    return true;
}

// ---- the run-time data of a series ----

TDataSequenceSeriesData::TDataSequenceSeriesData() : StapelPics(std::make_unique<TSVO_DataSeqPics>()) {}

TDataSequenceSeriesData::~TDataSequenceSeriesData() = default;

// The first object added becomes the master, so the order of the calls matters. The returned
// pointer stays valid while more objects are added, because the vector holds owning pointers and
// not the objects themselves; ClearPictures ends its life.
TDataSequenceObjectData* TDataSequenceSeriesData::AddObjectData(const QString& AINVID, double AElevation) {
    ObjectData.push_back(std::make_unique<TDataSequenceObjectData>(AINVID, AElevation));
    return ObjectData.back().get();
}

TDataSequenceObjectData* TDataSequenceSeriesData::GetMasterObjectData() const {
    return ObjectData.empty() ? nullptr : ObjectData.front().get();
}

// An empty picture list is reported as null, so callers need to test only the pointer. The list
// still belongs to the object data.
TSVO_DataSeqPics* TDataSequenceSeriesData::GetMasterSONPics() const {
    TDataSequenceObjectData* master = GetMasterObjectData();
    return master && master->SONPics.Count() > 0 ? &master->SONPics : nullptr;
}

TQClass_Table* TDataSequenceSeriesData::GetParamValueTab(int AIndex) const {
    return AIndex >= 0 && AIndex < int(ObjectData.size()) ? ObjectData[AIndex]->LoadedData.get() : nullptr;
}

// Widens the caller's minimum and maximum instead of setting them, so one pair can run through
// several series; the caller must seed it first. The series' own MinValue and MaxValue start
// afresh at each call and stay infinite if no object has pictures.
bool TDataSequenceSeriesData::GetMinMaxData(double& AMinimum, double& AMaximum) {
    MinValue = std::numeric_limits<double>::infinity();
    MaxValue = -std::numeric_limits<double>::infinity();
    bool found = false;
    for (const auto& data : ObjectData) {
        if (data->SONPics.Count() == 0) continue;
        found = true;
        MinValue = std::min(MinValue, data->MinValue);
        MaxValue = std::max(MaxValue, data->MaxValue);
        AMinimum = std::min(AMinimum, data->MinValue);
        AMaximum = std::max(AMaximum, data->MaxValue);
    }
    return found;
}

// Replaces the master's pictures by the stacked ones. Pictures that CalcStapel left behind,
// because some series had none at their depth, are deleted here.
void TDataSequenceSeriesData::StapelToSONPics() {
    TDataSequenceObjectData* master = GetMasterObjectData();
    if (master) {
        // The old pictures and the range info go first; the stacked ones are then taken from the
        // front one by one, which keeps their order. AtDelete hands over the picture, and the new
        // owner has to hold it.
        master->SONPics.FreeAll();
        while (StapelPics->Count() > 0) master->SONPics.Add(std::unique_ptr<TSVO_DataSeqPic>(StapelPics->AtDelete(0)));
        master->SONPics.ResetRange();
    }
    StapelPics = std::make_unique<TSVO_DataSeqPics>();
}

void TDataSequenceSeriesData::ClearPictures() {
    // This removes whole objects with their loaded and linked tables, not just the pictures, so
    // the data has to be loaded again before CalcSONPic can run.
    ObjectData.clear();
    StapelPics = std::make_unique<TSVO_DataSeqPics>();
}

// ---- one series ----

void TQClass_DataSeqSerie::InitProperties() {
    inherited::InitProperties();
    // The numbers are the property positions under which the accessors below fetch the same
    // objects; number and class have to match in both places.
    InitQuarvoClass(TQClass_DataSeqParam::Class(), 1);
    InitQuarvoClass(TQClass_DataSeqGraphic::Class(), 2);
    InitQuarvoClass(TQClass_ValueAxisParams::Class(), 3);
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QString());
    InitQuarvoClass(TQClass_LegendMacros::Class(), 5);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 9);
}

// The run-time data exists only between InitRuntime and DoneRuntime, which is why the other
// methods test FSeriesData or SeriesData() before use.
void TQClass_DataSeqSerie::InitRuntime() {
    inherited::InitRuntime();
    FSeriesData = std::make_unique<TDataSequenceSeriesData>();
}

void TQClass_DataSeqSerie::DoneRuntime() {
    FSeriesData.reset();
    inherited::DoneRuntime();
}

void TQClass_DataSeqSerie::AfterInitProperties() {
    inherited::AfterInitProperties();
    SeedTranslatedPropertyText(*this, 4, UserCaption_LocalizeStrings());
}

void TQClass_DataSeqSerie::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1424);
    if (TQClass_DataSeqParam* param = ParamDef()) {
        param->SetHelpClassID(1426);
        if (TQ_Quarvo* selection = param->PreSelection()) selection->SetHelpClassID(4282);
    }
    if (TQ_Quarvo* macros = LegendMacros()) macros->SetHelpClassID(4271);
}

// Builds for example "Lead (North)" from the parameter name and the caption. Without a parameter
// name, text 1038 in brackets stands in.
QString TQClass_DataSeqSerie::GetUserClassName() const {
    const TQClass_DataSeqParam* param = ParamDef();
    QString name = param && !param->ParamName().isEmpty() ? param->ParamName()
                                                          : QLatin1Char('(') + GetText(1038) + QLatin1Char(')');
    const QString caption = UserCaption();
    if (!caption.isEmpty()) name += QStringLiteral(" (") + caption + QLatin1Char(')');
    return name;
}

int TQClass_DataSeqSerie::GetImageIndex() const {
    const TQClass_DataSeqGraphic* graphic = Graphic();
    if (!graphic) return 9;
    switch (graphic->DrawType()) {
    case TDataSeqDrawType::dsqdt_Curve:
        return 65;
    case TDataSeqDrawType::dsqdt_bar:
        return 315;
    case TDataSeqDrawType::dsqdt_table:
        return 64;
    case TDataSeqDrawType::dsqdt_symbols:
        return 314;
    case TDataSeqDrawType::dsqdt_CurveSymbols:
        return 312;
    }
    // Reached when the stored byte matches none of the listed drawing types, since DrawType()
    // casts it without a check.
    return 9;
}

void TQClass_DataSeqSerie::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(UserCaption_LocalizeStrings());
    const auto* root = GetParentClass<TQClass_DataSeq>();
    if (!root) return;
    TreeViewUI_AddChildClass(ParamDef());
    const TQClass_ValueAxis* axis = root->ParameterAchse();
    // With a master scale the series has no axis settings of its own to edit, as they are copied
    // from that scale; its node is therefore left out.
    if (!axis || !axis->UseMasterSkala()) TreeViewUI_AddChildClass(ParamAxisSerie());
    TreeViewUI_AddChildClass(Graphic());
    TreeViewUI_AddChildClass(LegendMacros());
}

void TQClass_DataSeqSerie::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    const auto* root = GetParentClass<TQClass_DataSeq>();
    const TQClass_ValueAxis* axis = root ? root->ParameterAchse() : nullptr;
    // A new series under a master scale takes over that scale at once. ParamAxisChange does the
    // same for the existing series when the master is passed to it.
    if (axis && axis->UseMasterSkala() && axis->Skala() && ParamAxisSerie())
        ParamAxisSerie()->AssignClass(axis->Skala());
}

TQClass_DataSeqParam* TQClass_DataSeqSerie::ParamDef() const {
    return GetObjectAs<TQClass_DataSeqParam>(1);
}

TQClass_DataSeqGraphic* TQClass_DataSeqSerie::Graphic() const {
    return GetObjectAs<TQClass_DataSeqGraphic>(2);
}

TQClass_ValueAxisParams* TQClass_DataSeqSerie::ParamAxisSerie() const {
    return GetObjectAs<TQClass_ValueAxisParams>(3);
}

TQClass_LegendMacros* TQClass_DataSeqSerie::LegendMacros() const {
    return GetObjectAs<TQClass_LegendMacros>(5);
}

TQClass_LocalizeStrings* TQClass_DataSeqSerie::UserCaption_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(9);
}

QString TQClass_DataSeqSerie::UserCaption() const {
    return TranslatedPropertyText(*this, 4, UserCaption_LocalizeStrings());
}

void TQClass_DataSeqSerie::SetUserCaption(const QString& Value) {
    SetTranslatedPropertyText(*this, 4, UserCaption_LocalizeStrings(), Value);
}

quint16 TQClass_DataSeqSerie::MFrameObjIndex() const {
    // The fallback 0 is also the value for all frame objects, so a series without a parameter
    // counts as such.
    return ParamDef() ? ParamDef()->MFrameObjIndex() : 0;
}

// Resolves the stored name against an object: a blank name becomes the object's first data
// sequence, a name starting with "$" is translated by the object, and others stay as they are.
// Without an object a blank name gives an empty text and a "$" name is returned untranslated.
QString TQClass_DataSeqSerie::GetFinalParamName(const QString& AParamName, TQClass_QuarvoObject* AObject) const {
    if (AParamName.trimmed().isEmpty()) return AObject ? AObject->DATASEQ_GetFirstName() : QString();
    if (AParamName.startsWith(QLatin1Char('$')) && AObject)
        return AObject->TRANSLATE_GeneralData(AParamName, GlobalTranslationLanguage, CurrentUnitSystem, {});
    return AParamName;
}

QString TQClass_DataSeqSerie::GetFinalFirstParamName(TQClass_QuarvoObject* AObject) const {
    return GetFinalParamName(ParamDef() ? ParamDef()->ParamName() : QString(), AObject);
}

QString TQClass_DataSeqSerie::GetFinalSecondParamName(TQClass_QuarvoObject* AObject) const {
    const TQClass_DataSeqLink* link = Graphic() ? Graphic()->Link() : nullptr;
    const TQClass_DataSeqParam* param = link ? link->ParamDef() : nullptr;
    return GetFinalParamName(param ? param->ParamName() : QString(), AObject);
}

// A user caption goes before everything else. Otherwise the resolved name is used, shortened only
// if it has a source tag and a colon: "-|  SOIL:Water" becomes "Water". An untagged name keeps its
// colon.
QString TQClass_DataSeqSerie::GetCaptionParamName(TQClass_QuarvoObject* AObject) const {
    const QString caption = UserCaption();
    if (!caption.isEmpty()) return caption;
    const QString name = GetFinalFirstParamName(AObject);
    for (const QString* tag : {&DataSeqTagSamples, &DataSeqTagGeneralData, &DataSeqTagMESFilters, &DataSeqTagMESObject,
                               &DataSeqTagLayers, &DataSeqTagMESSamples})
        if (name.startsWith(*tag) && name.contains(QLatin1Char(':')))
            return name.section(QLatin1Char(':'), 1).trimmed();
    return name;
}

// Expects a name that starts with the layer tag, because the tag's length is cut off without a
// test. "-|  SOIL:Water" gives "SOIL"; without a colon the result is empty.
QString TQClass_DataSeqSerie::GetLayerTabName(const QString& AFinalParamName) {
    const QString rest = AFinalParamName.mid(DataSeqTagLayers.size());
    const int colon = rest.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : rest.left(colon).trimmed();
}

// Looks up display name and unit for the unit system and stores them in the parameter. Without an
// object, without a types holder or for a "$" name, both keep their earlier values.
void TQClass_DataSeqSerie::PrepareParamDefUnit(const QString& AUnitSystem, TQClass_QuarvoObject* AObject) {
    TQClass_DataSeqParam* param = ParamDef();
    if (!param || !AObject) return;
    QString name = param->ParamName();
    if (name.startsWith(QLatin1Char('$'))) return;
    for (const char* prefix : {"_GDS", "_DPLE:", "_DPHE:", "_DPBE:"}) {
        if (!name.startsWith(QLatin1String(prefix))) continue;
        // The text up to the first colon is cut, not just the prefix, since "_GDS" may be followed
        // by more characters before the colon: "_GDS2:Lead" becomes "Lead". Without a colon the
        // name stays whole.
        const int colon = name.indexOf(QLatin1Char(':'));
        if (colon >= 0) name = name.mid(colon + 1);
        break;
    }
    TQClass_DataSequenceTypesHolder* holder = AObject->DATASEQ_TypesHolder();
    if (!holder) return;
    QString displayName;
    QString unit;
    holder->PrepareDataSeqInfo(AUnitSystem, AObject->DATASEQ_GetTypeGUID(name), name, displayName, unit);
    param->SetParamNameDisplayName(displayName);
    param->SetParamUnit(unit);
}

namespace {

// Tables and pure symbols are excluded; legend colours and the cutting of long intervals apply to
// the other types only.
bool DrawsCurveOrBars(const TQClass_DataSeqGraphic* AGraphic) {
    if (!AGraphic) return false;
    const TDataSeqDrawType type = AGraphic->DrawType();
    return type == TDataSeqDrawType::dsqdt_Curve || type == TDataSeqDrawType::dsqdt_bar ||
           type == TDataSeqDrawType::dsqdt_CurveSymbols;
}

const TQClass_DataSeqCurveLegend* CurveLegendOf(const TQClass_DataSeqGraphic* AGraphic) {
    return AGraphic && AGraphic->Curve() ? AGraphic->Curve()->CurveLegend() : nullptr;
}

} // namespace

// True only if the legend is switched on, of the chart type and has a chart name, and the drawing
// type has a curve or bars to colour. IsLinkedTo relies on a true result to mean that the curve
// legend exists.
bool TQClass_DataSeqSerie::UseChartLegend() const {
    const TQClass_DataSeqCurveLegend* legend = CurveLegendOf(Graphic());
    return legend && legend->UseLegend() && legend->ColorLegendType() == TColorLegendType::tclt_chart &&
           !legend->ChartName().isEmpty() && DrawsCurveOrBars(Graphic());
}

bool TQClass_DataSeqSerie::UseSeriesLegend() const {
    const TQClass_DataSeqCurveLegend* legend = CurveLegendOf(Graphic());
    return legend && legend->UseLegend() && legend->ColorLegendType() == TColorLegendType::tclt_serie &&
           !legend->DataSequenceParam().isEmpty() && DrawsCurveOrBars(Graphic());
}

bool TQClass_DataSeqSerie::IsBasedOnGeneralData() const {
    // Tests the stored name, so a blank or "$" name that would resolve to general data does not
    // count.
    return ParamDef() && ParamDef()->ParamName().startsWith(DataSeqTagGeneralData);
}

// Index 0 means all objects only inside a multi-object frame; elsewhere the result is false
// whatever the index.
bool TQClass_DataSeqSerie::ShowAllMFrameObjects() const {
    return HasAsParent(MultiObjectFrameClassID) && MFrameObjIndex() == 0;
}

bool TQClass_DataSeqSerie::DrawSeparateParamAxis() const {
    return Graphic() && Graphic()->DrawType() != TDataSeqDrawType::dsqdt_table && ParamAxisSerie() &&
           ParamAxisSerie()->DrawAxis();
}

bool TQClass_DataSeqSerie::ShouldUseOptionalMacro() const {
    const TQClass_DataSeqTable* table = Graphic() ? Graphic()->Tabelle() : nullptr;
    return table && !table->OptionalMacro().isEmpty();
}

bool TQClass_DataSeqSerie::IsEmptySerie() const {
    if (!FSeriesData) return true;
    // One object with pictures is enough, even if the master has none.
    for (const auto& data : FSeriesData->ObjectData)
        if (data->SONPics.Count() > 0) return false;
    return true;
}

// Estimates the widths needed for the value texts and the peak values. It measures a row of eights
// as long as the longest text of the master's pictures, so one measurement per font replaces one
// per picture. Both widths stay 0 without pictures or texts.
void TQClass_DataSeqSerie::GetMaxTxtLen(const TWO_System* AWorld, int& ASingleValueWidth, int& APeakValueWidth) const {
    ASingleValueWidth = APeakValueWidth = 0;
    const TSVO_DataSeqPics* pictures = FSeriesData ? FSeriesData->GetMasterSONPics() : nullptr;
    const TQClass_DataSeqGraphic* graphic = Graphic();
    if (!pictures || !graphic) return;
    qsizetype longest = 0;
    for (const TSVO_DataSeqPic* pic : *pictures) longest = std::max(longest, pic->TheText.size());
    if (longest == 0) return;
    const QString eights(longest, QLatin1Char('8'));
    int height = 0;
    if (TQClass_Font* font = graphic->Tabelle() ? graphic->Tabelle()->Schriftart() : nullptr)
        GetTextExtend(*font, AWorld, eights, ASingleValueWidth, height);
    // A table has no peak values beside it, so their width stays 0.
    if (graphic->DrawType() == TDataSeqDrawType::dsqdt_table) return;
    if (TQClass_Font* font = graphic->Ausreisser() ? graphic->Ausreisser()->Schriftart() : nullptr)
        GetTextExtend(*font, AWorld, eights, APeakValueWidth, height);
}

// Colours the master's pictures from another data sequence of the object, matched by the lower end
// of each picture. It does not test whether the series legend is in use; UseSeriesLegend answers
// that.
void TQClass_DataSeqSerie::CalculateSeriesLegend(TQClass_QuarvoObject* AObject) {
    if (!AObject || !FSeriesData) return;
    const TQClass_DataSeqCurveLegend* legend = CurveLegendOf(Graphic());
    const TQClass_Table* table = legend ? AObject->DATASEQ_FindTableByName(legend->DataSequenceParam()) : nullptr;
    TSVO_DataSeqPics* pictures = FSeriesData->GetMasterSONPics();
    if (!table || !pictures) return;
    for (TSVO_DataSeqPic* pic : *pictures) {
        AppProcessMessages();
        // AppProcessMessages lets pending events run, so a cancel request can arrive during the
        // loop. The remaining pictures then keep their previous colour.
        if (ProgressCancelled) return;
        // White is set first so that a depth without a record, or one with an empty field 4, does
        // not keep an older colour.
        pic->PicColor = qint32(White);
        const TQClass_Record* record = TQClass_QuarvoObject::DATASEQ_GetRecordByLG(table, pic->LG);
        const QString text = ValueOf(record, 4);
        if (!text.isEmpty()) pic->PicColor = LegendColor(text);
    }
}

// Appends the source values whose depth passes the selection and marks each rejected stretch that
// has an accepted depth below it. Without the marks CalcSONPic would draw the next accepted value
// right across the stretch, since a picture reaches up to the record before it.
void TQClass_DataSeqSerie::AddValuesFromSndTable(TQClass_Table* ADest, const TQClass_QuarvoObject* AObject,
                                                 const TQClass_Table* ASource,
                                                 const TQClass_PreSelection* APreSelection) const {
    if (!ADest || !AObject || !ASource) return;
    const int valueField = ASource->FindFieldIndex(QStringLiteral("SNDVALUE"));
    if (valueField < 0) return;
    constexpr int SourceDepthField = 3;
    bool skipped = false;
    for (int i = 0; i < ASource->RecordCount(); ++i) {
        const TQClass_Record* source = ASource->GetRecord(i);
        if (!source) continue;
        const double depth = source->GetValueReal(SourceDepthField);
        if (!AObject->LAYERS_CheckDepthSelection(APreSelection, depth)) {
            skipped = true;
            continue;
        }
        if (skipped) {
            // Depths 1, 2 and 3 with 2 rejected give records at 1, 2.999 without a value, and 3.
            // The picture from 1 to 2.999 is then empty and the value at 3 covers only the last
            // 0.001.
            TQClass_Record* gap = RecordAt(ADest, ADest->RecordCount() - 1);
            // A last record that already has no value is moved down to the new depth, so two empty
            // records don't follow each other.
            if (!gap || !gap->GetValue(dslf_Value).isEmpty()) gap = ADest->AppendRecord();
            if (gap) gap->SetValueReal(dslf_Depth, depth - GapOffset, 4);
            skipped = false;
        }
        TQClass_Record* record = ADest->AppendRecord();
        if (!record) continue;
        // A depth of 0 is stored as 0.0001, the smallest step with four decimals. CalcSONPic
        // starts at 0, so this gives the first interval a small height instead of equal ends.
        record->SetValueReal(dslf_Depth, depth == 0 ? 0.0001 : depth, 4);
        record->SetValue(dslf_Value, source->GetValue(valueField));
    }
}

// Rebuilds an object's pictures from its loaded records; earlier pictures are deleted. Each record
// covers the interval from the previous record's depth, 0 at first, down to its own. In automatic
// mode all intervals are taken; otherwise they are held to AFrom..ATo, and the nearest values
// outside are noted in RangeInfo. Returns whether there are pictures, even if none has a valid
// value.
bool TQClass_DataSeqSerie::CalcSONPic(TDataSequenceObjectData& AData, double AFrom, double ATo, bool AAutomatic) const {
    AData.MinValue = NoMinimum;
    AData.MaxValue = NoMaximum;
    AData.SONPics.FreeAll();
    AData.SONPics.ResetRange();
    TSVO_DataSeqRangeInfo& range = AData.SONPics.RangeInfo;
    range.AutoRange = AAutomatic;
    // An empty linked table is treated like none, so the second values are not looked up at all.
    const TQClass_Table* linked =
        AData.LinkedData && AData.LinkedData->RecordCount() > 0 ? AData.LinkedData.get() : nullptr;
    const bool useMacro = ShouldUseOptionalMacro();
    const bool withAngle = Graphic() && Graphic()->DrawType() == TDataSeqDrawType::dsqdt_symbols;
    const TQClass_Table* loaded = AData.LoadedData.get();
    const int count = loaded ? loaded->RecordCount() : 0;

    bool anyValid = false;
    double previous = 0;
    int repetition = 0;
    for (int i = 0; i < count; ++i) {
        const TQClass_Record* record = loaded->GetRecord(i);
        if (!record) continue;
        const double depth = DepthOf(record);
        // Counts records with the same depth in a row, so that each is paired with its own linked
        // record: depths 1, 2, 2 give 1, 1, 2, and the third record takes the second linked value
        // at depth 2.
        repetition = i > 0 && SameDepth(depth, previous) ? repetition + 1 : 1;
        double top = previous, bottom = depth;
        bool picture = true;
        if (!AAutomatic) {
            // A record exactly at the start of the range would only touch it with its lower end,
            // so it gets a picture without height and its value is kept.
            if (SameDepth(depth, AFrom)) {
                top = bottom = depth;
            } else {
                // If the range is a single depth, only records exactly at that depth get a
                // picture. Otherwise the interval is cut to the range: 2 to 5 with a range of 3 to
                // 4 leaves 3 to 4.
                picture = !SameDepth(AFrom, ATo) && IntersectRanges(previous, depth, AFrom, ATo, top, bottom);
            }
            // Together with >=, this keeps the deepest record above the range, and among equal
            // depths the last one.
            if (depth < AFrom && depth >= range.BeforeRangeDepth) {
                range.BeforeRangeDepth = depth;
                range.BeforeRangeValue = LoadedValue(ValueOf(record, dslf_Value), range.BeforeRangeFnd);
                range.BeforeRangeSecValue = LinkedValue(linked, depth, 1, range.BeforeRangeSecFnd);
            }
            // The strict comparison keeps the shallowest record below the range, and among equal
            // depths the first one.
            if (depth > ATo && depth < range.AfterRangeDepth) {
                range.AfterRangeDepth = depth;
                range.AfterRangeValue = LoadedValue(ValueOf(record, dslf_Value), range.AfterRangeFnd);
                range.AfterRangeSecValue = LinkedValue(linked, depth, 1, range.AfterRangeSecFnd);
            }
        }
        if (picture) {
            const QString valueText = ValueOf(record, dslf_Value);
            bool valid = false;
            const double value = LoadedValue(valueText, valid);
            // Only valid values enter the minimum and maximum. The picture is created all the
            // same, so the stretch remains in the list as one without a value.
            if (valid) {
                anyValid = true;
                AData.MinValue = std::min(AData.MinValue, value);
                AData.MaxValue = std::max(AData.MaxValue, value);
            }
            auto pic = std::make_unique<TSVO_DataSeqPic>(top, bottom, value, valid,
                                                         useMacro ? ValueOf(record, dslf_Macro) : valueText, 0);
            // The two flags tell that an end was set by the range and is not the depth of a
            // record.
            pic->HGCalculated = !SameDepth(top, previous);
            pic->LGCalculated = !SameDepth(bottom, depth);
            if (withAngle) pic->Angle = record->GetValueReal(dslf_Angle);
            if (linked) pic->SecWert = LinkedValue(linked, depth, repetition, pic->SecWertOK);
            // loaded values mostly come in depth order: a picture that sorts last is appended without a search
            if (AData.SONPics.Count() == 0 || CompareFloatNaN(AData.SONPics.Last()->HG, pic->HG, 0) <= 0)
                AData.SONPics.Add(std::move(pic));
            else
                AData.SONPics.Insert(std::move(pic));
        }
        // Set for records without a picture as well, because the next interval starts at the
        // previous record even if that one lies outside the range.
        previous = depth;
    }
    // Replaces the start values, so that 1.7e38 and -1.7e38 do not reach the scale.
    if (!anyValid) AData.MinValue = AData.MaxValue = 0;
    return AData.SONPics.Count() > 0;
}

// Opens long intervals so that a curve or bar does not run across a stretch without measurements.
// With ACutAll the given distance applies and the curve's settings are ignored; otherwise CutCurve
// must be on and its own distance replaces ADistance.
void TQClass_DataSeqSerie::SchneideLeerStellen(TSVO_DataSeqPics& APictures, bool ACutAll, double ADistance) const {
    if (!DrawsCurveOrBars(Graphic())) return;
    if (!ACutAll) {
        const TQClass_DataSeqCurve* curve = Graphic()->Curve();
        if (!curve || !curve->CutCurve()) return;
        ADistance = curve->CutCurveDistance();
    }
    // The gaps are collected apart from the list, as adding to APictures while the loop runs over
    // it would disturb the loop.
    std::vector<std::unique_ptr<TSVO_DataSeqPic>> gaps;
    for (TSVO_DataSeqPic* pic : APictures) {
        if (pic->LG - pic->HG < ADistance) continue;
        // With a distance of 1 an interval from 2 to 5 becomes an empty picture from 2 to 4.999
        // and a valued one from 4.999 to 5. The gap has to be made first, because it needs the old
        // upper end that the next line overwrites.
        gaps.push_back(std::make_unique<TSVO_DataSeqPic>(pic->HG, pic->LG - GapOffset, 0, false, QString(), 0));
        pic->HG = pic->LG - GapOffset;
    }
    if (gaps.empty()) return;
    for (auto& gap : gaps) APictures.Add(std::move(gap));
    // The gaps were added at the end, while other methods expect the pictures in depth order.
    APictures.Sort();
}

void TQClass_DataSeqSerie::ClearPictures() {
    if (FSeriesData) FSeriesData->ClearPictures();
}

// ---- the series ----

void TQClass_DataSeqSeries::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DataSeqSerie::Class());
}

void TQClass_DataSeqSeries::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The list keeps at least one series, as MinItemCount also demands in the editor; an empty one
    // gets a default series before the sort positions are set.
    if (Count() == 0) AddClassToCollection<TQClass_DataSeqSerie>();
    SetSortIDsByOrder();
}

void TQClass_DataSeqSeries::InitRuntime() {
    inherited::InitRuntime();
    MinSonValue = MaxSonValue = 0;
}

QString TQClass_DataSeqSeries::GetUserClassName() const {
    return GetText(3175);
}

void TQClass_DataSeqSeries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DataSeqSerie::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3101;
    CollectionOptions.MinItemCount = 1;
}

bool TQClass_DataSeqSeries::ListViewUI_AddFirst() const {
    const TQClass_DataSeqSeriesOptions* options = DataSeqSeriesOptionsOf(this);
    return options && options->DrawStapel();
}

// Null for an index outside the list or an item of another class, so the loops over the series
// test each result.
TQClass_DataSeqSerie* TQClass_DataSeqSeries::Serie(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_DataSeqSerie*>(CollectionItemClass(AIndex)) : nullptr;
}

void TQClass_DataSeqSeries::ParamAxisChange(const TQClass_ValueAxisParams* AMaster) {
    if (!AMaster) return;
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_DataSeqSerie* serie = Serie(i); serie && serie->ParamAxisSerie())
            serie->ParamAxisSerie()->AssignClass(AMaster);
}

// The master is the series whose last picture reaches deepest; AMasterPics gets that object's
// list. Depths have to be above 0, and on a tie the earlier one stays. If none is found, the
// result is null and AMasterPics is left unchanged, so callers should set it beforehand.
TQClass_DataSeqSerie* TQClass_DataSeqSeries::GetMasterSerie(TSVO_DataSeqPics*& AMasterPics) const {
    TQClass_DataSeqSerie* master = nullptr;
    double best = 0;
    for (int i = 0; i < SerieCount(); ++i) {
        TQClass_DataSeqSerie* serie = Serie(i);
        if (!serie || !serie->SeriesData()) continue;
        for (const auto& data : serie->SeriesData()->ObjectData) {
            const TSVO_DataSeqPic* last = data->GetLastPic();
            if (last && last->LG > best) {
                best = last->LG;
                AMasterPics = &data->SONPics;
                master = serie;
            }
        }
    }
    return master;
}

TQClass_DataSeqSerie* TQClass_DataSeqSeries::GetMasterSerie() const {
    TSVO_DataSeqPics* pictures = nullptr;
    return GetMasterSerie(pictures);
}

void TQClass_DataSeqSeries::CalcMinMaxValues() {
    MinSonValue = NoMinimum;
    // GetMinMaxData only widens the pair, so both ends need their start values before the loop.
    MaxSonValue = NoMaximum;
    bool any = false;
    // The call stands before "|| any" on purpose: the other way round, it would be skipped after
    // the first hit and later series would not widen the range.
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_DataSeqSerie* serie = Serie(i); serie && serie->SeriesData())
            any = serie->SeriesData()->GetMinMaxData(MinSonValue, MaxSonValue) || any;
    if (!any) MinSonValue = MaxSonValue = 0;
}

double TQClass_DataSeqSeries::FirstSeriesElevation() const {
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_DataSeqSerie* serie = Serie(i);
            serie && serie->SeriesData() && serie->SeriesData()->GetMasterObjectData())
            return serie->SeriesData()->GetMasterObjectData()->Elevation;
    return 0;
}

// Shifts each object's pictures by its distance below the highest elevation. With a maximum of 100
// an object at 95 gets an offset of 5 and the highest one 0.
void TQClass_DataSeqSeries::CalcElevations(double AMaxElevation) {
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_DataSeqSerie* serie = Serie(i); serie && serie->SeriesData())
            for (const auto& data : serie->SeriesData()->ObjectData)
                if (data->SONPics.Count() > 0) data->SONPics.RecalcElevation(AMaxElevation - data->Elevation);
}

// Stacks the master pictures of the series depth by depth. The first series with pictures gets the
// whole sum and each following one the sum less the shares before it, so the values fall from
// series to series and can be drawn over each other. With AStapel100 the sum is scaled to 100.
// Depths that are missing in one of the series are dropped.
void TQClass_DataSeqSeries::CalcStapel(bool AStapel100) {
    if (SerieCount() < 2) return;
    // the master pictures and stacking lists of the series that have master pictures, the master first; the
    // pictures move out of the lists while the depths are stacked
    struct TStacked {
        TDataSequenceSeriesData* Data;
        TSVO_DataSeqPics* Pictures;
    };
    std::vector<TStacked> series;
    for (int i = 0; i < SerieCount(); ++i) {
        TQClass_DataSeqSerie* serie = Serie(i);
        if (!serie || !serie->SeriesData()) continue;
        // Leftovers of an earlier run have to go, because StapelToSONPics takes over whatever the
        // stacking lists hold.
        serie->SeriesData()->StapelPics->FreeAll();
        if (TSVO_DataSeqPics* pictures = serie->SeriesData()->GetMasterSONPics())
            series.push_back({serie->SeriesData(), pictures});
    }
    if (series.empty()) return;
    // These references point to the lists themselves and not to the vector's entry, so they
    // survive the removal of the first entry, which leaves just the other series for the loops
    // below.
    TSVO_DataSeqPics& masterPics = *series.front().Pictures;
    TSVO_DataSeqPics& masterStack = *series.front().Data->StapelPics;
    series.erase(series.begin());
    // A copy of the pointers, because stacked pictures leave masterPics during the loop.
    const std::vector<TSVO_DataSeqPic*> masterList(masterPics.begin(), masterPics.end());
    for (TSVO_DataSeqPic* m : masterList) {
        bool valid = false;
        const double v = m->GetCalulationValue(valid);
        double total = v;
        std::vector<TSVO_DataSeqPic*> others;
        bool complete = true;
        for (const TStacked& other : series) {
            // Stacked pictures have left the list, so a second master picture at the same depth
            // finds the next picture there and not the same one again.
            TSVO_DataSeqPic* p = other.Pictures->GetByLG(m->LG);
            if (!p) {
                complete = false;
                break;
            }
            others.push_back(p);
            bool ok = false;
            const double value = p->GetCalulationValue(ok);
            // Values of 0 or less add nothing to the sum, and the loop below leaves such values
            // unchanged unless the sum is 0.
            if (value > 0) total += value;
        }
        // The pictures of this depth stay in their old lists, which StapelToSONPics empties at the
        // end.
        if (!complete) continue;
        const double full = AStapel100 ? 100 : total;
        double sum = 0;
        if (valid) {
            // With a sum of 0 there are no shares to work out; the values become 0 and the
            // division is avoided.
            if (total == 0) {
                m->SetNewValue(0);
            } else {
                // Values 10, 15 and 25 with AStapel100 have the total 50. The first picture gets
                // 100 and sum becomes 20; the second gets 80 and sum becomes 50; the third gets
                // 50.
                sum = full * v / total;
                m->SetNewValue(full);
            }
        }
        // The picture passes from one list to the other without being copied, so m stays valid.
        // The lists must not both own it, hence AtDelete before Insert.
        masterStack.Insert(std::unique_ptr<TSVO_DataSeqPic>(masterPics.AtDelete(masterPics.IndexOf(m))));
        for (std::size_t k = 0; k < series.size(); ++k) {
            TSVO_DataSeqPic* p = others[k];
            bool ok = false;
            const double old = p->GetCalulationValue(ok);
            if (ok) {
                if (total == 0) {
                    p->SetNewValue(0);
                } else if (old > 0) {
                    // The value is set before the series' own share is added to sum; in the
                    // opposite order each series would lose its own part.
                    p->SetNewValue(full - sum);
                    sum += full * old / total;
                }
            }
            TSVO_DataSeqPics& pictures = *series[k].Pictures;
            series[k].Data->StapelPics->Insert(
                std::unique_ptr<TSVO_DataSeqPic>(pictures.AtDelete(pictures.IndexOf(p))));
        }
    }
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_DataSeqSerie* serie = Serie(i); serie && serie->SeriesData())
            serie->SeriesData()->StapelToSONPics();
}

bool TQClass_DataSeqSeries::IsLinkedTo(const QString& AChartName) const {
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = Serie(i);
        if (!serie || !serie->UseChartLegend()) continue;
        // The legend is not tested for null because UseChartLegend was true. Chart names are
        // compared without regard to case.
        if (CurveLegendOf(serie->Graphic())->ChartName().compare(AChartName, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

void TQClass_DataSeqSeries::ClearSeriesPictures() {
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_DataSeqSerie* serie = Serie(i)) serie->ClearPictures();
}

bool TQClass_DataSeqSeries::AllSeriesAsTabelle() const {
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = Serie(i);
        // A series without drawing settings counts as no table. A list without usable series gives
        // true.
        if (serie && (!serie->Graphic() || serie->Graphic()->DrawType() != TDataSeqDrawType::dsqdt_table)) return false;
    }
    return true;
}

bool TQClass_DataSeqSeries::HasGraphWithTab() const {
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_DataSeqSerie* serie = Serie(i);
            serie && serie->Graphic() && serie->Graphic()->DrawMiniTable())
            return true;
    return false;
}

bool TQClass_DataSeqSeries::HasQVSelectors(TStringList* AList) const {
    bool found = false;
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = Serie(i);
        const TQClass_PreSelection* selection =
            serie && serie->ParamDef() ? serie->ParamDef()->PreSelection() : nullptr;
        if (selection && selection->HasQVSelectors(AList)) {
            found = true;
            // Without a list the first hit answers the question; with one, the loop goes on so
            // that the selectors of all series are collected.
            if (!AList) return true;
        }
    }
    return found;
}

bool TQClass_DataSeqSeries::HasChangedQVSelectors(const QString& ASelectorName, const QString& ASelectorParam) {
    bool changed = false;
    for (int i = 0; i < SerieCount(); ++i) {
        TQClass_DataSeqSerie* serie = Serie(i);
        TQClass_PreSelection* selection = serie && serie->ParamDef() ? serie->ParamDef()->PreSelection() : nullptr;
        // There is no early return: each selection is given the changed selector, even after one
        // has reported a change.
        if (selection && selection->HasChangedQVSelectors(ASelectorName, ASelectorParam)) changed = true;
    }
    return changed;
}

// Works on the loaded tables of the first object of each series, so it needs no pictures and can
// run before CalcSONPic. Without any depth the minimum stays above the maximum, which is how a
// caller can tell.
void TQClass_DataSeqSeries::CalculateMinMaxDepth(double& AMinimum, double& AMaximum) const {
    AMinimum = NoMinimum;
    AMaximum = NoMaximum;
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = Serie(i);
        const TQClass_Table* table = serie && serie->SeriesData() ? serie->SeriesData()->GetParamValueTab(0) : nullptr;
        for (int r = 0; table && r < table->RecordCount(); ++r) {
            const TQClass_Record* record = table->GetRecord(r);
            // A record without a depth text is left out, so that it does not enter the range as a
            // depth of its own.
            if (!record || record->GetValue(dslf_Depth).trimmed().isEmpty()) continue;
            const double depth = DepthOf(record);
            AMinimum = std::min(AMinimum, depth);
            AMaximum = std::max(AMaximum, depth);
        }
    }
}

void TQClass_DataSeqSeries::GetMaxTxtLen(const TWO_System* AWorld, int& ASingleValueWidth, int& APeakValueWidth) const {
    ASingleValueWidth = APeakValueWidth = 0;
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = Serie(i);
        if (!serie) continue;
        // The series' method overwrites its outputs, so it needs variables of its own; passing the
        // totals would lose the maximum so far.
        int single = 0, peak = 0;
        serie->GetMaxTxtLen(AWorld, single, peak);
        ASingleValueWidth = std::max(ASingleValueWidth, single);
        APeakValueWidth = std::max(APeakValueWidth, peak);
    }
}

bool TQClass_DataSeqSeries::HasMeasurementSerie() const {
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_DataSeqSerie* serie = Serie(i);
            serie && serie->ParamDef() && serie->ParamDef()->ParamFromMeasurement())
            return true;
    return false;
}

bool TQClass_DataSeqSeries::HasAllMFrameSeries() const {
    // Looks at the index alone and not at whether the series stands in a multi-object frame;
    // ShowAllMFrameObjects tests both.
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_DataSeqSerie* serie = Serie(i); serie && serie->MFrameObjIndex() == 0) return true;
    return false;
}

} // namespace quarvo
