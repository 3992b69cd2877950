#include "logs/TQClass_DataSeqSerieParams.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_LegendItems.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_ValueAxis.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DataSeqParam)
QUARVO_CLASS_IMPL(TQFrame_DataSeqSingleValues)
QUARVO_CLASS_IMPL(TQClass_DataSeqParams)
QUARVO_CLASS_IMPL(TQClass_DataSeqCurveLegend)
QUARVO_CLASS_IMPL(TQClass_DataSeqCurve)
QUARVO_CLASS_IMPL(TQClass_DataSeqTable)
QUARVO_CLASS_IMPL(TQClass_DataSeqPeakValues)
QUARVO_CLASS_IMPL(TQClass_DataSeqLink)
QUARVO_CLASS_IMPL(TQClass_DataSeqGraphic)

namespace {

constexpr quint16 DataSeqSerieClassID = 131;
// A new curve fill: brush sign 17 in yellow.
constexpr quint16 CurveFillSign = 17;
constexpr quint32 CurveFillColor = 0xFFFF;

// The drawing settings of the series that holds AObject; none outside a series.
const TQClass_DataSeqGraphic* SerieGraphicOf(const TQ_Quarvo& AObject) {
    const TQ_Quarvo* serie = AObject.GetParentClass(DataSeqSerieClassID);
    return serie ? serie->GetObjectAs<TQClass_DataSeqGraphic>(2) : nullptr;
}

bool SerieDrawnAsSymbols(const TQ_Quarvo& AObject) {
    const TQClass_DataSeqGraphic* graphic = SerieGraphicOf(AObject);
    return graphic && graphic->IsSymbolType();
}

struct TSourceTag {
    const QString& Tag;
    TSV_DataSequenceSource Source;
};

// In the order of testing.
const TSourceTag SourceTags[] = {
    {DataSeqTagSamples, TSV_DataSequenceSource::dsqsource_Samples},
    {DataSeqTagLayers, TSV_DataSequenceSource::dsqsource_Layers},
    {DataSeqTagGeneralData, TSV_DataSequenceSource::dsqsource_GeneralData},
    {DataSeqTagMESSamples, TSV_DataSequenceSource::dsqsource_MESSamples},
    {DataSeqTagMESFilters, TSV_DataSequenceSource::dsqsource_MESFilters},
    {DataSeqTagMESObject, TSV_DataSequenceSource::dsqsource_MESObject},
};

} // namespace

// ---- the parameter ----

void TQClass_DataSeqParam::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetParamName(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetProbenarten(QString());
    if (InitProperty<TQ_PropertyByte>(3)) SetProbenartenExl(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetPunktDarstellung(0);
    if (InitProperty<TQ_PropertyString>(5)) SetProbenartenField(QString());
    InitQuarvoClass(TQClass_PreSelection::Class(), 6, 1);
    if (InitProperty<TQ_PropertyWord16>(7)) SetMFrameObjIndex(1);
    if (InitProperty<TQ_PropertyString>(8)) SetFormel(QString());
    if (InitProperty<TQ_PropertyString>(9)) SetQueryName(QString());
    if (InitProperty<TQ_PropertyString>(10)) SetDepthFieldName(QString());
    if (InitProperty<TQ_PropertyString>(11)) SetParamNameDisplayName(QString());
    if (InitProperty<TQ_PropertyString>(12)) SetParamUnit(QString());
    if (InitProperty<TQ_PropertyString>(13)) SetINVZBEGFieldName(QString());
}

QString TQClass_DataSeqParam::GetUserClassName() const {
    return GetText(3050);
}

TQClass_PreSelection* TQClass_DataSeqParam::PreSelection() const {
    return GetObjectAs<TQClass_PreSelection>(6);
}

TSV_DataSequenceSource TQClass_DataSeqParam::DataSequenceSource(const QString& AName) const {
    if (!QueryName().isEmpty()) return TSV_DataSequenceSource::dsqsource_Query;
    for (const TSourceTag& tag : SourceTags)
        if (AName.startsWith(tag.Tag)) return tag.Source;
    return TSV_DataSequenceSource::dsqsource_DataSequence;
}

int TQClass_DataSeqParam::DataSequenceSourceImage() const {
    switch (DataSequenceSource()) {
    case TSV_DataSequenceSource::dsqsource_Query:
        return 90;
    case TSV_DataSequenceSource::dsqsource_Samples:
        return 77;
    case TSV_DataSequenceSource::dsqsource_Layers:
        return 28;
    case TSV_DataSequenceSource::dsqsource_GeneralData:
        return 34;
    case TSV_DataSequenceSource::dsqsource_MESSamples:
    case TSV_DataSequenceSource::dsqsource_MESFilters:
    case TSV_DataSequenceSource::dsqsource_MESObject:
        return 98;
    case TSV_DataSequenceSource::dsqsource_DataSequence:
        break;
    }
    return 9;
}

bool TQClass_DataSeqParam::ParamFromMeasurement() const {
    const TSV_DataSequenceSource source = DataSequenceSource();
    return source == TSV_DataSequenceSource::dsqsource_MESSamples ||
           source == TSV_DataSequenceSource::dsqsource_MESObject ||
           source == TSV_DataSequenceSource::dsqsource_MESFilters;
}

QString TQClass_DataSeqParam::RemoveKennung(const QString& AFieldName) {
    for (const TSourceTag& tag : SourceTags)
        if (AFieldName.startsWith(tag.Tag)) return AFieldName.mid(tag.Tag.size());
    return AFieldName;
}

// ---- the parameter list

void TQClass_DataSeqParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DataSeqParam::Class());
}

void TQClass_DataSeqParams::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (Count() == 0) AddClassToCollection<TQClass_DataSeqParam>();
    SetSortIDsByOrder();
}

QString TQClass_DataSeqParams::GetUserClassName() const {
    return GetText(3700);
}

void TQClass_DataSeqParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DataSeqParam::Class();
    CollectionOptions.MinItemCount = 1;
}

TQClass_DataSeqParam* TQClass_DataSeqParams::Param(int AIndex) const {
    return dynamic_cast<TQClass_DataSeqParam*>(CollectionItemClass(AIndex));
}

// ---- curves and bars ----

void TQClass_DataSeqCurveLegend::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetUseLegend(false);
    if (InitProperty<TQ_PropertyString>(2)) SetChartName(QString());
    if (InitProperty<TQ_PropertyWord16>(3)) SetChartSerie(1);
    if (InitProperty<TQ_PropertyByte>(4)) SetColorLegendType(TColorLegendType::tclt_chart);
    if (InitProperty<TQ_PropertyString>(5)) SetDataSequenceParam(QString());
}

void TQClass_DataSeqCurve::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetCloseToAxis(true);
    if (InitQuarvoClass(TQClass_SignOutLine::Class(), 2))
        if (TQClass_GraphicSign* sign = SignOutLine() ? SignOutLine()->Sign() : nullptr) {
            if (TQClass_MergedSign* defs = sign->SignDefs()) {
                defs->SetSignType(TQLBT_FillType::FTQL_Brush);
                if (TQClass_SingleSign* main = defs->MainSign(1)) main->SetIndex(CurveFillSign);
            }
            if (TQClass_SignColors* colors = sign->Colors()) {
                colors->SetUserDefined(true);
                colors->SetSignColor(CurveFillColor);
            }
        }
    if (InitProperty<TQ_PropertyByte>(3)) SetCutCurve(false);
    if (InitProperty<TQ_PropertyReal>(4)) SetCutCurveDistance(1);
    InitQuarvoClass(TQClass_DataSeqCurveLegend::Class(), 5);
}

void TQClass_DataSeqCurve::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1476);
    if (TQClass_SignOutLine* fill = SignOutLine()) {
        if (TQClass_GraphicSign* sign = fill->Sign()) {
            sign->SetHelpClassID(1460);
            if (TQ_Quarvo* defs = sign->SignDefs()) defs->SetHelpClassID(1462);
            if (TQ_Quarvo* colors = sign->Colors()) colors->SetHelpClassID(1464);
        }
        if (TQClass_Line* outline = fill->OutLine()) outline->SetHelpClassID(1466);
    }
}

QString TQClass_DataSeqCurve::GetUserClassName() const {
    return GetText(1289);
}

int TQClass_DataSeqCurve::GetImageIndex() const {
    const TQClass_DataSeqGraphic* graphic = SerieGraphicOf(*this);
    return graphic && graphic->DrawType() == TDataSeqDrawType::dsqdt_bar ? 315 : 65;
}

void TQClass_DataSeqCurve::TreeViewUI_CreateChildNodes() {
    TQClass_SignOutLine* fill = SignOutLine();
    if (!fill) return;
    if (!CurveLegend() || !CurveLegend()->UseLegend()) TreeViewUI_AddChildClass(fill->Sign());
    TreeViewUI_AddChildClass(fill->OutLine());
}

TQClass_SignOutLine* TQClass_DataSeqCurve::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(2);
}

TQClass_DataSeqCurveLegend* TQClass_DataSeqCurve::CurveLegend() const {
    return GetObjectAs<TQClass_DataSeqCurveLegend>(5);
}

// ---- value texts ----

void TQClass_DataSeqTable::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawValues(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetUseNullValues(false);
    if (InitProperty<TQ_PropertyByte>(3)) SetInterpretValues(false);
    InitQuarvoClass(TQClass_Font::Class(), 4);
    InitQuarvoClass(TQClass_Line::Class(), 5);
    if (InitProperty<TQ_PropertyInt16>(6)) SetTextOffsetX(0);
    if (InitProperty<TQ_PropertyInt16>(7)) SetTextOffsetY(0);
    if (InitProperty<TQ_PropertyByte>(8)) SetVerticalTextAlign(0);
    if (InitProperty<TQ_PropertyByte>(9)) SetUseDecimals(false);
    if (InitProperty<TQ_PropertyByte>(10)) SetDecimals(2);
    if (InitProperty<TQ_PropertyString>(11)) SetOptionalMacro(QString());
}

void TQClass_DataSeqTable::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1601);
}

int TQClass_DataSeqTable::GetHelpClassID(TQ_Quarvo* ReferenzType) const {
    const TQClass_DataSeqGraphic* graphic = SerieGraphicOf(*this);
    return graphic && graphic->DrawType() == TDataSeqDrawType::dsqdt_symbols ? 4127
                                                                             : inherited::GetHelpClassID(ReferenzType);
}

QString TQClass_DataSeqTable::GetUserClassName() const {
    return GetText(SerieDrawnAsSymbols(*this) ? 1292 : 1173);
}

int TQClass_DataSeqTable::GetImageIndex() const {
    return SerieDrawnAsSymbols(*this) ? 21 : 64;
}

TQ_QuarvoClass TQClass_DataSeqTable::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    return SerieDrawnAsSymbols(*this) ? TQFrame_DataSeqSingleValues::Class() : inherited::GetFrameClass(ReferenzType);
}

TQClass_Font* TQClass_DataSeqTable::Schriftart() const {
    return GetObjectAs<TQClass_Font>(4);
}

TQClass_Line* TQClass_DataSeqTable::Zwischenlinie() const {
    return GetObjectAs<TQClass_Line>(5);
}

bool TQClass_DataSeqTable::OptionalMacroAllowed() const {
    const TQ_Quarvo* serie = GetParentClass(DataSeqSerieClassID);
    const auto* param = serie ? serie->GetObjectAs<TQClass_DataSeqParam>(1) : nullptr;
    return param && (param->ParamFromMeasurement() || param->ParamFromQuery());
}

// ---- peak values ----

void TQClass_DataSeqPeakValues::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawValues(false);
    InitQuarvoClass(TQClass_Font::Class(), 2);
    InitQuarvoClass(TQClass_Line::Class(), 3);
}

void TQClass_DataSeqPeakValues::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1603);
}

QString TQClass_DataSeqPeakValues::GetUserClassName() const {
    return GetText(3062);
}

void TQClass_DataSeqPeakValues::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                 TTG_ClipboardInfo& ClipboardInfo) const {
    if (!GetFontPasteClipboardInfo(*this, ClipboardClass, ClipboardInfo))
        inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

void TQClass_DataSeqPeakValues::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    if (!PasteFontFromClipboard(ClipClass, InsertOption, Schriftart(), true))
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

TQClass_Font* TQClass_DataSeqPeakValues::Schriftart() const {
    return GetObjectAs<TQClass_Font>(2);
}

TQClass_Line* TQClass_DataSeqPeakValues::Anstrich() const {
    return GetObjectAs<TQClass_Line>(3);
}

// ---- the link ----

void TQClass_DataSeqLink::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetUseLink(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetDrawValues(true);
    InitQuarvoClass(TQClass_DataSeqParam::Class(), 3);
    InitQuarvoClass(TQClass_Line::Class(), 4);
    InitQuarvoClass(TQClass_Font::Class(), 5);
    if (InitProperty<TQ_PropertyByte>(6)) SetAnzahlKomma(0);
}

void TQClass_DataSeqLink::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1605);
    if (TQ_Quarvo* param = ParamDef()) param->SetHelpClassID(4130);
    if (TQ_Quarvo* line = Line()) line->SetHelpClassID(4132);
    if (TQ_Quarvo* font = Schriftart()) font->SetHelpClassID(4134);
}

QString TQClass_DataSeqLink::GetUserClassName() const {
    return GetText(SerieDrawnAsSymbols(*this) ? 2604 : 4576);
}

int TQClass_DataSeqLink::GetImageIndex() const {
    return SerieDrawnAsSymbols(*this) ? 67 : 384;
}

void TQClass_DataSeqLink::TreeViewUI_CreateChildNodes() {
    if (!UseLink()) return;
    TreeViewUI_AddChildClass(ParamDef());
    const TQClass_DataSeqGraphic* graphic = SerieGraphicOf(*this);
    if (graphic && graphic->LinkAsBand()) return;
    TreeViewUI_AddChildClass(Line());
    if (DrawValues()) TreeViewUI_AddChildClass(Schriftart());
}

TQClass_DataSeqParam* TQClass_DataSeqLink::ParamDef() const {
    return GetObjectAs<TQClass_DataSeqParam>(3);
}

TQClass_Line* TQClass_DataSeqLink::Line() const {
    return GetObjectAs<TQClass_Line>(4);
}

TQClass_Font* TQClass_DataSeqLink::Schriftart() const {
    return GetObjectAs<TQClass_Font>(5);
}

bool TQClass_DataSeqLink::HasUseFullLink() const {
    return UseLink() && ParamDef() && !ParamDef()->ParamName().trimmed().isEmpty();
}

// ---- the drawing settings ----

void TQClass_DataSeqGraphic::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawType(TDataSeqDrawType::dsqdt_bar);
    InitQuarvoClass(TQClass_DataSeqCurve::Class(), 2);
    InitQuarvoClass(TQClass_DataSeqTable::Class(), 3);
    InitQuarvoClass(TQClass_DataSeqSymbol::Class(), 4);
    InitQuarvoClass(TQClass_DataSeqPeakValues::Class(), 5);
    InitQuarvoClass(TQClass_DataSeqLink::Class(), 6);
    if (InitQuarvoClass(TQClass_AngleParam::Class(), 7))
        if (TQClass_AngleParam* angle = AngleParam()) {
            angle->SetZeroPosition(0);
            angle->SetDirection(TRotationDir::rot_positiv);
        }
}

void TQClass_DataSeqGraphic::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1428);
}

QString TQClass_DataSeqGraphic::GetUserClassName() const {
    return GetText(1152);
}

void TQClass_DataSeqGraphic::TreeViewUI_CreateChildNodes() {
    switch (DrawType()) {
    case TDataSeqDrawType::dsqdt_table:
        TreeViewUI_AddChildClass(Tabelle());
        return;
    case TDataSeqDrawType::dsqdt_symbols:
        for (TQ_Quarvo* child : {static_cast<TQ_Quarvo*>(Symbol()), static_cast<TQ_Quarvo*>(Tabelle()),
                                 static_cast<TQ_Quarvo*>(Ausreisser()), static_cast<TQ_Quarvo*>(Link()),
                                 static_cast<TQ_Quarvo*>(AngleParam())})
            TreeViewUI_AddChildClass(child);
        return;
    case TDataSeqDrawType::dsqdt_CurveSymbols:
        for (TQ_Quarvo* child : {static_cast<TQ_Quarvo*>(Curve()), static_cast<TQ_Quarvo*>(Symbol()),
                                 static_cast<TQ_Quarvo*>(Tabelle()), static_cast<TQ_Quarvo*>(Ausreisser()),
                                 static_cast<TQ_Quarvo*>(Link()), static_cast<TQ_Quarvo*>(AngleParam())})
            TreeViewUI_AddChildClass(child);
        return;
    case TDataSeqDrawType::dsqdt_Curve:
    case TDataSeqDrawType::dsqdt_bar:
        break;
    }
    for (TQ_Quarvo* child : {static_cast<TQ_Quarvo*>(Curve()), static_cast<TQ_Quarvo*>(Tabelle()),
                             static_cast<TQ_Quarvo*>(Ausreisser()), static_cast<TQ_Quarvo*>(Link())})
        TreeViewUI_AddChildClass(child);
}

TQClass_DataSeqCurve* TQClass_DataSeqGraphic::Curve() const {
    return GetObjectAs<TQClass_DataSeqCurve>(2);
}

TQClass_DataSeqTable* TQClass_DataSeqGraphic::Tabelle() const {
    return GetObjectAs<TQClass_DataSeqTable>(3);
}

TQClass_DataSeqSymbol* TQClass_DataSeqGraphic::Symbol() const {
    return GetObjectAs<TQClass_DataSeqSymbol>(4);
}

TQClass_DataSeqPeakValues* TQClass_DataSeqGraphic::Ausreisser() const {
    return GetObjectAs<TQClass_DataSeqPeakValues>(5);
}

TQClass_DataSeqLink* TQClass_DataSeqGraphic::Link() const {
    return GetObjectAs<TQClass_DataSeqLink>(6);
}

TQClass_AngleParam* TQClass_DataSeqGraphic::AngleParam() const {
    return GetObjectAs<TQClass_AngleParam>(7);
}

bool TQClass_DataSeqGraphic::LinkAsBand() const {
    return DrawType() == TDataSeqDrawType::dsqdt_Curve || DrawType() == TDataSeqDrawType::dsqdt_bar;
}

bool TQClass_DataSeqGraphic::DrawMiniTable() const {
    return LinkAsBand() && Tabelle() && Tabelle()->DrawValues();
}

bool TQClass_DataSeqGraphic::IsSymbolType() const {
    return DrawType() == TDataSeqDrawType::dsqdt_symbols || DrawType() == TDataSeqDrawType::dsqdt_CurveSymbols;
}

} // namespace quarvo
