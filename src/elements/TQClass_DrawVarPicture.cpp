/*
 * Resolves the macro of a picture element into a file, layout, bar code or documents, and operates
 * the map layout when the current document is a VYRA map. CreateElementPictures drives the
 * resolving: it clears the old result, evaluates the macro once or for each record of a query, and
 * collects the outcome in the data source and in GraphicADCs. Failures become text in
 * GraphicADCs->ActProblem, which GetProblemInfo passes on. The map methods reach the map through
 * ShownMapInfo and its settings through GetVYRAMapLayout; both may be null, and callers then skip
 * the map work.
 */
#include "elements/TQClass_DrawVarPicture.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/object/IQuarvoVYRAMapObjectLink.h"
#include "database/object/TADC_VYRAMapInfo.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicPanState.h"
#include "document/TQ_Interfaces.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/LeastForm.h"
#include "platform/SysUtils.h"
#include "primitives/TQ_RenderCanvas.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawVarPicture)

namespace {

// These numbers identify classes in IsClassType, in parent searches and in class creation, so they
// have to agree with the numbers the classes are registered under.
constexpr quint16 PictureSourceClassNumber = 203;
constexpr quint16 MapLayoutExtentClassNumber = 782;
constexpr quint16 PortalSettingClassNumber = 524;
constexpr quint16 PortalObjectIDClassNumber = 610;
constexpr quint16 ConditionLinkClassNumber = 572;
constexpr quint16 MapObjectLinkClassNumber = 1239;
// A message id, unlike the class numbers around it. GetProblemInfo compares it with
// ActProblemMsgID to choose the remedy text.
constexpr quint16 NoPreviewMessage = 2861;
constexpr quint16 MapClassNumber = 684;
const QString ObjectManagerQuery = QStringLiteral("->UTQREP");

// The map's portal link that holds an object id or a condition link; none for other objects.
IQuarvoVYRAMapObjectLink* EnclosingMapObjectLink(const TQ_Quarvo* PropQuarvo) {
    // The type test comes before the parent search, so another property below the same link is not
    // taken for an object id or condition. If no such parent is found, the cast of the null
    // pointer yields null as well.
    if (!PropQuarvo ||
        (!PropQuarvo->IsClassType(PortalObjectIDClassNumber) && !PropQuarvo->IsClassType(ConditionLinkClassNumber)))
        return nullptr;
    return dynamic_cast<IQuarvoVYRAMapObjectLink*>(PropQuarvo->GetParentClass(MapObjectLinkClassNumber));
}

} // namespace

void TQClass_DrawVarPicture::InitProperties() {
    inherited::InitProperties();
    // Item 4 holds the map layout, and GetVYRAMapLayout reads the same index. The two numbers must
    // be changed together.
    InitQuarvoClassByNumber(*this, MapLayoutClassNumber, 4, 0);
}

void TQClass_DrawVarPicture::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawVarPicture);
}

void TQClass_DrawVarPicture::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1295);
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetHelpClassID(1297);
    TQClass_Picture* picture = GetPicture();
    // The remaining help ids belong to parts of the picture, so there is nothing left to do
    // without one.
    if (!picture) return;
    picture->SetHelpClassID(1298);
    if (TQClass_PictureDataSource* source = picture->PictureDataSource()) source->SetHelpClassID(1293);
    if (TQClass_PictureDrawOptions* options = picture->PictureDrawOptions()) options->SetHelpClassID(1301);
    if (TQ_Quarvo* barCode = picture->PictureBarCodeOptions()) barCode->SetHelpClassID(10881);
}

// Takes the resolved picture bytes out of the element for the time of storing, so that they are
// not written with it. AfterTQStore puts them back. The two calls must come in pairs: a second
// call in between would save the already emptied data over the first copy.
void TQClass_DrawVarPicture::BeforeTQStore() {
    inherited::BeforeTQStore();
    TQClass_PictureDataSource* source = GetDataSource();
    if (!source) return;
    FStoreSaved = true;
    FStoredPictureType = source->PictureType();
    TQuarvoStream* data = source->PictureData();
    // The bytes have to be taken before Clear empties the stream. A source without a stream is
    // remembered as an empty array.
    FStoredPictureData = data ? data->Bytes() : QByteArray();
    if (data) data->Clear();
}

void TQClass_DrawVarPicture::AfterTQStore() {
    // The flag keeps a call without a preceding BeforeTQStore from overwriting the picture with
    // empty data. Releasing the saved bytes afterwards avoids holding the picture twice.
    if (FStoreSaved) {
        FStoreSaved = false;
        if (TQClass_PictureDataSource* source = GetDataSource()) {
            source->SetPictureType(FStoredPictureType);
            if (TQuarvoStream* data = source->PictureData()) data->SetBytes(FStoredPictureData);
        }
        FStoredPictureData.clear();
    }
    inherited::AfterTQStore();
}

QString TQClass_DrawVarPicture::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetText(1511) : name;
}

QString TQClass_DrawVarPicture::GetObjName() const {
    return GetText(1511);
}

QString TQClass_DrawVarPicture::TabList_GetInfoHint(int) const {
    return GetText(2715);
}

// The class of the property decides the list: portal settings get the layout names of their link,
// picture sources get the data sources, and the rest goes to the inherited method.
void TQClass_DrawVarPicture::TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) {
    if (PropQuarvo && PropQuarvo->IsClassType(PortalSettingClassNumber)) {
        PORTAL_AddLayoutQVCNames(PropQuarvo->GetParentClass<TQClass_QLLink>(), List);
        return;
    }
    if (!PropQuarvo || !PropQuarvo->IsClassType(PictureSourceClassNumber)) {
        inherited::TabList_AddListItems(PropQuarvo, PropID, List);
        return;
    }
    // The integers stored with the entries, 34 and 90 here, travel with the text in the list.
    List.AddObjectInt(QStringLiteral("(") + GetText(1038) + QStringLiteral(")"), 34);
    List.AddObjectInt(GetText(5884) + QStringLiteral(" [") + ObjectManagerQuery + QStringLiteral("]"), 90);
    DATA_AddQueryDataSources(List);
    // Table entries depend on a loaded object; without one the list ends with the query data
    // sources.
    if (TQClass_LoadedQuarvoObject* object = DATA_GetObject(); object && object->LoadedObject)
        object->LoadedObject->TABLES_AddQuarvoDrawClasses(List);
}

// Fills the tree with the parameters that can be used in the given property. The cases are tested
// from the most specific to the most general: a map's portal link, other portal properties, then
// the element's own source. It returns true in all cases, even when the tree stays empty.
bool TQClass_DrawVarPicture::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                                QString& InfoHint) {
    InfoHint = GetText(2715);
    const TQClass_PictureDataSource* source = GetDataSource();
    if (!Tree || !source) return true;
    const TQClass_LoadedQuarvoObject* object = GetDATA_FirstObject();
    // the object ids and conditions of a map's portal link name the fields of the linked layer's shapes
    if (IQuarvoVYRAMapObjectLink* link = ShownMapInfo() ? EnclosingMapObjectLink(PropQuarvo) : nullptr) {
        if (const TQClass_TableStructure* structure = link->MapObjectLink_SourceLayerTabStruct())
            structure->AddFieldDefsParams(Tree, true);
        return true;
    }
    // A null property also lands here and is treated as part of a portal link. Only the picture
    // source and the map extent go on to the parameters of the element's own data.
    if (!PropQuarvo ||
        (!PropQuarvo->IsClassType(PictureSourceClassNumber) && !PropQuarvo->IsClassType(MapLayoutExtentClassNumber))) {
        PORTAL_BuildLinkParameters(object, source->MacroDataSource(), PropQuarvo, PropID, Tree);
        return true;
    }
    const TQClass_ObjectTypeDefinitions* definitions = object ? object->QuarvoObjectDefinitions() : nullptr;
    // A data source supplies its own query parameters. Past this point definitions is set, which
    // implies that object is set too, so object is used below without another test.
    if (!source->MacroDataSource().isEmpty() || !definitions) {
        AddDataSourceQueryParams(source->MacroDataSource(), Tree);
        return true;
    }
    using enum TLTO_BuildFieldListOption;
    definitions->BuildObjectTypeParameters(Tree, nullptr, object->ObjectDescriptor(), QString(), 3, -1,
                                           {lbtvo_addallheadtables, lbtvo_locvars}, QString());
    return true;
}

void TQClass_DrawVarPicture::PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) {
    if (PortalEnabled()) inherited::PORTAL_GetLinkMap(World, LinkMapItems);
}

TQ_Quarvo* TQClass_DrawVarPicture::GetVYRAMapLayout() const {
    return GetObjectAs<TQ_Quarvo>(4);
}

void TQClass_DrawVarPicture::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    TQClass_GraphicElementar::GetProblemInfo(ProblemInfo);
    // A problem text is reported only while the element has a database.
    if (!GraphicADCs || GraphicADCs->ActProblem.isEmpty() || !GetDATA_Database()) return;
    ProblemInfo.TheProblem = 1;
    ProblemInfo.TheProblemStr = GraphicADCs->ActProblem;
    // The remedy depends on the message id: NoPreviewMessage leads to text 3254, any other problem
    // to text 3164.
    ProblemInfo.TheLoesung = GraphicADCs->ActProblemMsgID == NoPreviewMessage ? 3254 : 3164;
    ProblemInfo.TheLoesungStr = GetText(ProblemInfo.TheLoesung);
}

// ---- resolving the source ----

void TQClass_DrawVarPicture::ClearElementPictures() {
    if (TQClass_PictureDataSource* source = GetDataSource()) {
        // the type stays: it tells what the source resolves to, also while nothing is resolved
        const TGraphPictureType kind = source->PictureType();
        source->ClearPicture();
        source->SetPictureType(kind);
    }
    if (GraphicADCs) GraphicADCs->Clear();
}

// A language set at the source wins. Zero means none is set, and the language of the first object
// is used; without an object the result stays 0. The const_cast is needed because the object
// getter is not const.
int TQClass_DrawVarPicture::MacroLanguage() const {
    const TQClass_PictureDataSource* source = GetDataSource();
    const int language = source ? source->MacroTRC() : 0;
    if (language != 0) return language;
    auto* self = const_cast<TQClass_DrawVarPicture*>(this);
    const TQClass_LoadedQuarvoObject* object = self->GetDATA_FirstObject();
    return object ? object->GetLanguageID() : 0;
}

// Adds the document or documents for one evaluated name. DOCUMENTS_AddRecordDocuments calls it
// once per record, so it must not clear what earlier calls collected in GraphicADCs.
void TQClass_DrawVarPicture::AddSourceDocument(const QString& AName) {
    TQClass_PictureDataSource* source = GetDataSource();
    TQClass_DocumentItems* documents = GraphicADCs ? GraphicADCs->Documents() : nullptr;
    if (!source || !documents) return;
    switch (source->VarPictureSource()) {
    case TGraphVarPictureSource::gvps_file:
        break;
    case TGraphVarPictureSource::gvps_layoutlist:
        source->SetPictureType(TGraphPictureType::gpt_Layoutlist);
        break;
    case TGraphVarPictureSource::gvps_adc:
        source->SetPictureType(TGraphPictureType::gpt_adc);
        source->ClearADCObject();
        DOCUMENTS_PrepareADCList(AName, *GraphicADCs);
        // The list call has already dealt with the name. Returning here keeps the shared last line
        // from adding a second item for it.
        return;
    case TGraphVarPictureSource::gvps_BarCode:
        source->SetPictureType(TGraphPictureType::gpt_BarCode);
        break;
    default:
        return;
    }
    documents->AddItem()->SetADC_NAME(AName);
}

// Without a loaded object there is nothing to evaluate against, and the macro text itself is
// returned. The kind variable only satisfies the call; its value is not used.
QString TQClass_DrawVarPicture::EvaluateMacro(const QString& AMacro, int ALanguage) {
    TQClass_LoadedQuarvoObject* object = GetDATA_FirstObject();
    if (!object || !object->LoadedObject) return AMacro;
    TLTO_CalculatedLocTypeVars vars;
    INFO_AppendMacroParameters(&vars);
    int kind = 0;
    return object->LoadedObject->TRANSLATE_GeneralData(AMacro, ALanguage, INFO_UnitSystem(), &vars, kind,
                                                       GetDATA_FirstObjectINVID(), TSVO_TransOpts());
}

// Handles a macro without a data source, which is evaluated once against the first object.
// CreateElementPictures has already checked the source and GraphicADCs, so they are used here
// without a test.
void TQClass_DrawVarPicture::ResolveSinglePicture(const QString& AMacro) {
    TQClass_PictureDataSource* source = GetDataSource();
    const QString name = EvaluateMacro(AMacro, MacroLanguage());
    switch (source->VarPictureSource()) {
    case TGraphVarPictureSource::gvps_file:
        CheckLoadGraphDisplayFile(name);
        break;
    case TGraphVarPictureSource::gvps_layoutlist:
        source->SetDataSourceName(name);
        source->SetPictureType(TGraphPictureType::gpt_Layoutlist);
        break;
    case TGraphVarPictureSource::gvps_adc:
        source->SetPictureType(TGraphPictureType::gpt_adc);
        // If the linked objects cannot be prepared, the method ends without the inherited step,
        // and the evaluated name is not looked up.
        if (!DOCUMENTS_PrepareADCObjects(source->PictureADCLink(), *GraphicADCs)) return;
        // The message is entered before the lookup, so that later steps can still replace it. It
        // contains the evaluated name, not the macro.
        GraphicADCs->ActProblem = GetTextFmt(2956, {name});
        source->ClearADCObject();
        DOCUMENTS_PrepareADCList(name, *GraphicADCs);
        break;
    case TGraphVarPictureSource::gvps_BarCode:
        source->SetDataSourceName(name);
        source->SetPictureType(TGraphPictureType::gpt_BarCode);
        break;
    default:
        break;
    }
    // The inherited method works from the type and name set above, so it runs last.
    inherited::CreateElementPictures();
}

// Evaluates the macro once per record with that record's fields: three records lead to three calls
// of AddSourceDocument, and equal names are not filtered out. Without a loaded object the plain
// macro is used for each record.
void TQClass_DrawVarPicture::DOCUMENTS_AddRecordDocuments(TQClass_Table& AResult) {
    const TQClass_PictureDataSource* source = GetDataSource();
    if (!source || !GraphicADCs) return;
    const QString macro = source->PictureSourceMacro();
    TQClass_LoadedQuarvoObject* object = GetDATA_FirstObject();
    for (int i = 0; i < AResult.RecordCount(); ++i) {
        QString name = macro;
        if (object && object->LoadedObject) {
            // The variables are created anew for each record, so values calculated for one record
            // do not reach the next.
            TLTO_CalculatedLocTypeVars vars;
            int kind = 0;
            name = object->LoadedObject->TRANSLATE_RecordData(macro, MacroLanguage(), INFO_UnitSystem(),
                                                              AResult.GetRecord(i), AResult.TableStructure(), &vars,
                                                              kind, GetDATA_FirstObjectINVID(), TSVO_TransOpts());
        }
        AddSourceDocument(name);
    }
}

// The macro argument is unnamed because DOCUMENTS_AddRecordDocuments reads the macro from the
// source itself. Without a database the element stays cleared.
void TQClass_DrawVarPicture::ResolveDataSourcePictures(const QString&) {
    TQClass_PictureDataSource* source = GetDataSource();
    TQClass_Database* database = GetDATA_Database();
    if (!database) return;
    if (source->VarPictureSource() == TGraphVarPictureSource::gvps_adc &&
        !DOCUMENTS_PrepareADCObjects(source->PictureADCLink(), *GraphicADCs))
        return;
    // Only a single query delivers the one result table whose records are walked below; other
    // kinds of data source leave the element without pictures.
    if (!dynamic_cast<const TQClass_QQSingleQuery*>(DATA_GetSourceQuery(source->MacroDataSource()))) return;
    // the query runs for the frame's current object, or its kept result is taken
    TLoadedSingleQueryResult* result = DATA_SourceQueryResultNeeded(source->MacroDataSource(), 0);
    // The message is set in advance and removed only when at least one record arrives. A null
    // result and an empty table therefore end with the same text.
    GraphicADCs->ActProblem = GetText(1662);
    if (result && result->ResultTable->RecordCount() > 0) {
        GraphicADCs->ActProblem.clear();
        DOCUMENTS_AddRecordDocuments(*result->ResultTable);
    }
    // documents named by an id that the object does not hold are read from the database
    if (GraphicADCs->ForeignADCIDs.Count() > 0 && GraphicADCs->Documents()) {
        // Entries that are not whole numbers are skipped. From "12", "x" and "7" the ids 12 and 7
        // are read.
        QList<int> ids;
        for (int i = 0; i < GraphicADCs->ForeignADCIDs.Count(); ++i)
            if (int id = 0; TryStrToInt(GraphicADCs->ForeignADCIDs[i], id)) ids.append(id);
        database->DOCUMENTS_ReadDocumentItems(ids, *GraphicADCs->Documents());
    }
    inherited::CreateElementPictures();
}

// Rebuilds the pictures from scratch and may be called repeatedly, for example after changed
// documents or a new map rotation. Clearing comes first, so an element whose macro has become
// empty loses its old pictures too.
void TQClass_DrawVarPicture::CreateElementPictures() {
    ClearElementPictures();
    TQClass_PictureDataSource* source = GetDataSource();
    if (!source || !GraphicADCs) return;
    // Class data needs no documents; setting the type is enough, and only when a data source is
    // named.
    if (source->VarPictureSource() == TGraphVarPictureSource::gvps_classdata) {
        if (!source->MacroDataSource().isEmpty()) source->SetPictureType(TGraphPictureType::gpt_classdata);
        return;
    }
    const QString macro = source->PictureSourceMacro();
    if (macro.isEmpty()) return;
    try {
        if (source->MacroDataSource().isEmpty())
            ResolveSinglePicture(macro);
        else
            ResolveDataSourcePictures(macro);
    } catch (const std::exception& error) {
        // the element stays without pictures and tells why
        GraphicADCs->ActProblem = ExceptionMessage(error);
    }
}

int TQClass_DrawVarPicture::CALC_GetPageCount() {
    const TQClass_DocumentItems* documents = GraphicADCs ? GraphicADCs->Documents() : nullptr;
    // One page per document, and at least one: no documents give 1, three documents give 3.
    return documents ? std::max(1, documents->Count()) : 1;
}

bool TQClass_DrawVarPicture::DOCUMENTS_ADCDataChanged(TQClass_Database* DataBase) {
    const TQClass_PictureDataSource* source = GetDataSource();
    // The picture type survives ClearElementPictures, so an element that found no document last
    // time still reacts to a change. Changes in another database are ignored.
    if (!source || source->PictureType() != TGraphPictureType::gpt_adc || !DataBase || GetDATA_Database() != DataBase)
        return false;
    CreateElementPictures();
    return true;
}

// ---- maps ----

TQClass_DocumentItem* TQClass_DrawVarPicture::CurrentDocument() const {
    const TQClass_PictureDataSource* source = GetDataSource();
    return source ? dynamic_cast<TQClass_DocumentItem*>(source->CurrentADCObject) : nullptr;
}

// Null unless the current document is a map whose info has been created by BeforeADCPrepare. The
// document owns the info, so the pointer must not be kept beyond the release of that info.
TADC_VYRAMapInfo* TQClass_DrawVarPicture::ShownMapInfo() const {
    TQClass_DocumentItem* document = CurrentDocument();
    return document && document->IsVYRAMap() ? document->ADC_VYRAMapInfo.get() : nullptr;
}

// The part getters below go through this cast. They return null when there is no layout or when it
// does not implement the interface, so their callers have to test the result.
IQuarvoVYRAMapLayout* TQClass_DrawVarPicture::MapLayoutInterface() const {
    return dynamic_cast<IQuarvoVYRAMapLayout*>(GetVYRAMapLayout());
}

TQClass_VYRA_MapLayoutExtent* TQClass_DrawVarPicture::VYRA_MapLayoutExtent() const {
    IQuarvoVYRAMapLayout* layout = MapLayoutInterface();
    return layout ? layout->MapLayout_Extent() : nullptr;
}

TMapRuntimeInformation* TQClass_DrawVarPicture::VYRA_MapLayoutRuntime() const {
    IQuarvoVYRAMapLayout* layout = MapLayoutInterface();
    return layout ? layout->MapLayout_RuntimeInformation() : nullptr;
}

TQClass_SitePlanFrames* TQClass_DrawVarPicture::VYRA_SitePlanFrames() const {
    IQuarvoVYRAMapLayout* layout = MapLayoutInterface();
    return layout ? layout->MapLayout_SitePlanFrames() : nullptr;
}

TQClass_VYRA_MapNorthArrow* TQClass_DrawVarPicture::VYRA_NorthArrow() const {
    IQuarvoVYRAMapLayout* layout = MapLayoutInterface();
    return layout ? layout->MapLayout_NorthArrow() : nullptr;
}

TQClass_VYRA_MapScaleBar* TQClass_DrawVarPicture::VYRA_MapScaleBar() const {
    IQuarvoVYRAMapLayout* layout = MapLayoutInterface();
    return layout ? layout->MapLayout_ScaleBar() : nullptr;
}

TQClass_VYRA_MapLegend* TQClass_DrawVarPicture::VYRA_MapLegend() const {
    IQuarvoVYRAMapLayout* layout = MapLayoutInterface();
    return layout ? layout->MapLayout_Legend() : nullptr;
}

TQClass_VYRA_OverlayManager* TQClass_DrawVarPicture::VYRA_OverlayManager() const {
    IQuarvoVYRAMapLayout* layout = MapLayoutInterface();
    return layout ? layout->MapLayout_OverlayManager() : nullptr;
}

// Reads a part of the layout by its item index as a plain class, for code that accesses the part
// through property ids.
TQ_Quarvo* TQClass_DrawVarPicture::MapLayoutPart(int AItem) const {
    const TQ_Quarvo* layout = GetVYRAMapLayout();
    return layout ? layout->GetObjectAs<TQ_Quarvo>(AItem) : nullptr;
}

bool TQClass_DrawVarPicture::INFO_NeedPrintReCalc() const {
    // Only the kind of document counts here, so the answer is true even before the map info
    // exists.
    const TQClass_DocumentItem* document = CurrentDocument();
    return document && document->IsVYRAMap();
}

TObject* TQClass_DrawVarPicture::VYRA_GetMapInfo() {
    return ShownMapInfo();
}

// Gives a map document its info object and connects it to this element's layout. An existing info
// is kept and only connected again. Other documents are left alone.
void TQClass_DrawVarPicture::BeforeADCPrepare() {
    TQClass_DocumentItem* document = CurrentDocument();
    if (!document || !document->IsVYRAMap()) return;
    if (!document->ADC_VYRAMapInfo) document->ADC_VYRAMapInfo = std::make_unique<TADC_VYRAMapInfo>();
    document->ADC_VYRAMapInfo->ConnectLayout(GetVYRAMapLayout());
}

// Draws the picture and, for a map, the features and overlays on top of it. The map rectangle is
// brought up to date first because the drawing depends on it. Without a map info only the
// inherited drawing takes place.
void TQClass_DrawVarPicture::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                          TQL_DrawOptions DrawOpt) {
    TADC_VYRAMapInfo* info = ShownMapInfo();
    if (info) {
        info->RecalcMapLayoutRect(ExtR);
        // During a pan the areas are only collected. The first one replaces the empty rectangle,
        // which would otherwise pull the union towards the origin; later ones extend it. Areas
        // 10,10,100,100 and 50,50,200,80 give 10,10,200,100.
        if (PanInProgress) {
            // the surface draws the map once the pan ends
            DeferredMapRect =
                DeferredMapRect.Width() < 1 && DeferredMapRect.Height() < 1
                    ? ExtR
                    : TRect{std::min(DeferredMapRect.Left, ExtR.Left), std::min(DeferredMapRect.Top, ExtR.Top),
                            std::max(DeferredMapRect.Right, ExtR.Right), std::max(DeferredMapRect.Bottom, ExtR.Bottom)};
            return;
        }
        // The screen buffer is used when no render context is available or when it renders for
        // display, and not for other outputs. The short-circuit keeps the pointer from being used
        // before ParentSupports has filled it.
        IQuarvoRenderContext* context = nullptr;
        info->UseScreenBuffer =
            !ParentSupports(context) || context->GetRenderContext() == TQuarvoRenderContext::RC_Display;
    }
    inherited::DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
    IQuarvoGraphic* graphic = nullptr;
    TQ_Quarvo* layout = GetVYRAMapLayout();
    // Features and overlays are left out if the map itself was not drawn, so they do not appear
    // without their background.
    if (!info || !LastDrawOK || !layout || !ParentSupports(graphic)) return;
    auto* document = dynamic_cast<TQ_Quarvo*>(graphic);
    if (!document) return;
    if (VYRA_MapFeaturesHook) {
        // The feature elements live in a temporary list that is destroyed after drawing, so they
        // do not become part of the document.
        std::unique_ptr<TQClass_GraphicObjects> list = document->CreateRuntimeClass<TQClass_GraphicObjects>();
        VYRA_MapFeaturesHook(*layout, *list, GetBasic() ? GetBasic()->Layer() : 0, *info, ExtR);
        list->DrawAll(DrawDC, ParentClass, World, DrawOpt);
    }
    // the overlay pictures are elements of the document: new ones are drawn at once, the document's pass draws
    // the others in their turn
    if (VYRA_MapOverlaysHook) VYRA_MapOverlaysHook(*layout, *document, ExtR, DrawDC, ParentClass, World, DrawOpt);
}

// Binds an element that still carries the general map macro to one particular map document. All
// conditions are tested before anything is changed, so a false result leaves the source as it was.
bool TQClass_DrawVarPicture::VYRA_AssignMap(TQ_Quarvo* MapADC, int MapLinkType) {
    TQClass_PictureDataSource* source = GetDataSource();
    const auto* document = dynamic_cast<const TQClass_DocumentItem*>(MapADC);
    if (!source || !document || source->PictureType() != TGraphPictureType::gpt_adc ||
        source->VarPictureSource() != TGraphVarPictureSource::gvps_adc ||
        !SameText(source->PictureSourceMacro(), MapMacro))
        return false;
    // The link type selects where the document is attached: 4 to the project, 5 to the location, 6
    // to the invid, and other values to the database.
    switch (MapLinkType) {
    case 4:
        source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_project);
        break;
    case 5:
        source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_location);
        break;
    case 6:
        source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_invid);
        break;
    default:
        source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_database);
        break;
    }
    // The general macro is replaced by the id prefix and the number; id 42 gives the prefix
    // followed by 42. A further call then returns false because the macro no longer equals
    // MapMacro.
    source->SetPictureSourceMacro(ADCIDMacro + QString::number(document->ADC_ID()));
    return true;
}

bool TQClass_DrawVarPicture::VYRA_ContainsMap(int MapADCID) const {
    const TQClass_PictureDataSource* source = GetDataSource();
    const auto* document = source ? dynamic_cast<const TQClass_DocumentItem*>(source->CurrentADCObject) : nullptr;
    return document && document->ADC_ID() == MapADCID;
}

// Replaces the shown map with the given one, either by sharing the instance or by copying it. It
// returns false without changes if this element shows another document or Map is null.
bool TQClass_DrawVarPicture::VYRA_RefreshMap(TQ_Quarvo* Map, int MapADCID, bool UseMapInstance) {
    if (!VYRA_ContainsMap(MapADCID) || !Map) return false;
    // Not null here, because VYRA_ContainsMap has just made the same cast successfully.
    TQClass_DocumentItem* document = CurrentDocument();
    // The old data goes first, then BeforeADCPrepare makes sure that an info connected to the
    // layout exists before the new map is prepared.
    document->ReleasePreparedData();
    BeforeADCPrepare();
    try {
        TQ_Quarvo* shown = Map;
        // the map window's own map is only watched: once it is freed the document has no map
        if (!UseMapInstance || !document->ShowSharedPreparedData(Map)) {
            std::unique_ptr<TQ_Quarvo> copy = CreateQuarvoClassByGUID(MapClassNumber);
            copy->AssignClass(Map);
            // The raw pointer is taken before the move. The document owns the copy afterwards, and
            // the object stays at the same address.
            shown = copy.get();
            document->ADC_PRDATA = std::move(copy);
        }
        shown->PrepareDrawQuarvoClass(document);
        TADC_VYRAMapInfo* info = document->ADC_VYRAMapInfo.get();
        if (TQ_Quarvo* layout = GetVYRAMapLayout();
            layout && info && info->UseUserCenter() && VYRA_MapLayoutOperations.AdjustUserCenter)
            VYRA_MapLayoutOperations.AdjustUserCenter(*layout, info->PRINT_MapExtent());
    } catch (...) {
        // A map that failed halfway is dropped before the exception goes on to the caller, so the
        // document keeps no partly prepared data.
        document->ReleasePreparedData();
        throw;
    }
    return true;
}

// Changes the element's size so that the displayed extent appears at the wanted scale, keeping its
// position. The result is 1.0 when there is no map to scale.
double TQClass_DrawVarPicture::VYRA_ScaleMap(double NewScale) {
    TADC_VYRAMapInfo* info = ShownMapInfo();
    TQClass_GraphicBasic* basic = GetBasic();
    if (!info || !basic) return 1.0;
    // the element takes the size the displayed extent has at the scale; the map fills it
    int width = basic->XWide();
    int height = basic->YWide();
    info->CalculateScaleSize(NewScale, width, height);
    SetElementPosition(basic->XPos(), basic->YPos(), width, height);
    // The map rectangle must follow the new element size before the scale is read. The returned
    // value is thus the one the map really has, which can differ from NewScale.
    info->RecalcMapLayoutRect(ExtR);
    const double scale = info->MapScale();
    EDIT_Explose(300);
    return scale;
}

void TQClass_DrawVarPicture::VYRA_RefreshMapInfo() {
    if (TADC_VYRAMapInfo* info = ShownMapInfo()) info->RecalcMapLayoutRect(ExtR);
}

// Parses the three texts of a user centre. Decimal commas are accepted whatever the system's
// settings: "8,55" is read as 8.55. A text with both separators, such as "1.234,5", becomes
// "1.234.5" and is rejected.
bool TQClass_DrawVarPicture::VYRA_ReadUserCenter(const QString& AX, const QString& AY, const QString& AEPSG, double& X,
                                                 double& Y, int& EPSG) {
    const TFormatSettings dot = InvariantFormatSettings();
    double x = 0;
    double y = 0;
    int epsg = 0;
    if (!TryStrToFloat(Trim(AX).replace(QLatin1Char(','), QLatin1Char('.')), x, dot) ||
        !TryStrToFloat(Trim(AY).replace(QLatin1Char(','), QLatin1Char('.')), y, dot) ||
        !TryStrToInt(Trim(AEPSG), epsg) || !std::isfinite(x) || !std::isfinite(y))
        return false;
    // The results are written only after all three values have passed, so a failed call leaves the
    // caller's variables unchanged. Infinite and not-a-number values count as failures.
    X = x;
    Y = y;
    EPSG = epsg;
    return true;
}

// Evaluates the coordinate macros of the layout's extent and moves the map centre there. It does
// nothing unless the extent asks for a user centre and an object is loaded. Unreadable coordinates
// leave the centre as it is.
void TQClass_DrawVarPicture::VYRA_CheckUserCenterCoordinates() {
    const TQ_Quarvo* extent = MapLayoutPart(MapLayoutExtentItem);
    TQClass_LoadedQuarvoObject* object = GetDATA_FirstObject();
    if (!extent || !extent->GetPVBoolean(ExtentUseUserCenter) || !object || !object->LoadedObject) return;
    const int language = object->GetLanguageID();
    double x = 0;
    double y = 0;
    int epsg = 0;
    if (!VYRA_ReadUserCenter(EvaluateMacro(extent->GetPVString(ExtentXCoordMacro), language),
                             EvaluateMacro(extent->GetPVString(ExtentYCoordMacro), language),
                             EvaluateMacro(extent->GetPVString(ExtentEPSGMacro), language), x, y, epsg))
        return;
    TADC_VYRAMapInfo* info = ShownMapInfo();
    // The layout is dereferenced without a test because the extent found above is one of its
    // parts, which proves that it exists.
    if (info && info->Map() && VYRA_MapLayoutOperations.SetUserCenterPoint)
        VYRA_MapLayoutOperations.SetUserCenterPoint(*GetVYRAMapLayout(), *info, epsg, x, y);
}

void TQClass_DrawVarPicture::VYRA_AddSingleFrame() {
    if (TQ_Quarvo* layout = GetVYRAMapLayout(); layout && VYRA_MapLayoutOperations.AddSingleFrame)
        VYRA_MapLayoutOperations.AddSingleFrame(*layout);
}

// The order matters: the inherited calculation comes first, then the map rectangle is derived from
// ExtR, and the user centre is applied to the refreshed map.
void TQClass_DrawVarPicture::CalcDraw() {
    inherited::CalcDraw();
    VYRA_RefreshMapInfo();
    try {
        VYRA_CheckUserCenterCoordinates();
    } catch (const std::exception& error) {
        // a macro that cannot be evaluated leaves the centre where it was, and tells why
        if (GraphicADCs) GraphicADCs->ActProblem = ExceptionMessage(error);
    }
}

// Returns the area to repaint, including a legend that sticks out of the element, with a margin of
// 100 on each side. An element 0,0,1000,800 whose legend starts at 900, is 300 wide and has its
// top at -50 grows to 0,-50,1200,800 and yields -100,-150,1300,900.
TRect TQClass_DrawVarPicture::CalculateScreenRefreshRectangle() {
    TRect rect = inherited::CalculateScreenRefreshRectangle();
    if (const TADC_VYRAMapInfo* info = ShownMapInfo(); info && info->DrawLegend()) {
        const int left = info->LegendXPos();
        const int right = left + info->LegendXWide();
        const int top = info->LegendYPos();
        // the rectangle only grows: a legend inside the element leaves the element's edge
        if (left < info->MapLayoutRect.Left)
            rect.Left = std::min(rect.Left, left);
        else if (right > rect.Right)
            rect.Right = right;
        if (top < rect.Top) rect.Top = top;
    }
    ScreenRefreshRectangle = TRect{rect.Left - 100, rect.Top - 100, rect.Right + 100, rect.Bottom + 100};
    return ScreenRefreshRectangle;
}

void TQClass_DrawVarPicture::CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY,
                                        int World2) {
    // The inherited move changes the size first; only then does the displayed extent match the new
    // shape to which the user centre is adjusted.
    inherited::CornerMove(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
    TADC_VYRAMapInfo* info = ShownMapInfo();
    if (TQ_Quarvo* layout = GetVYRAMapLayout();
        info && layout && info->UseUserCenter() && VYRA_MapLayoutOperations.AdjustUserCenter)
        VYRA_MapLayoutOperations.AdjustUserCenter(*layout, info->DisplayExtent());
}

void TQClass_DrawVarPicture::GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt,
                                          TQL_RightInfo& RightInfo) {
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    const TQClass_PictureDataSource* source = GetDataSource();
    const TQClass_DocumentItem* document = CurrentDocument();
    // The flag is set only for a document source whose prepared data really is a TADCInfo. If
    // nothing is prepared, the cast of a null pointer fails and the flag stays as the inherited
    // method left it.
    if (source && source->VarPictureSource() == TGraphVarPictureSource::gvps_adc && document && !document->IsNULL() &&
        dynamic_cast<const TADCInfo*>(document->PreparedData()))
        RightInfo.RightIParam = 1;
}

TQ_Quarvo* TQClass_DrawVarPicture::TreeViewUI_PictureOptions(const TQClass_Picture& APicture,
                                                             const TQClass_PictureDataSource& ASource) const {
    // For a shown map the tree offers the map layout in place of the usual picture options.
    if (ShownMapInfo()) return GetVYRAMapLayout();
    return inherited::TreeViewUI_PictureOptions(APicture, ASource);
}

// ---- the map rotation of the quick view ----

TQClass_GraphicElementar* TQClass_DrawVarPicture::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    // Claims the rotation setting for this element, so that its preparation and changes arrive in
    // the two methods below; other settings go the inherited way.
    if (Is<TQClass_QVC_MapRotation>(Config)) return this;
    return inherited::QView_IAmQVClassHandler(Config);
}

bool TQClass_DrawVarPicture::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    auto* rotation = dynamic_cast<TQClass_QVC_MapRotation*>(Config);
    if (!rotation) return inherited::QView_PrepareConfigClass(Config);
    const TQ_Quarvo* arrow = MapLayoutPart(MapLayoutNorthArrowItem);
    // Without a north arrow there is no angle to edit, and false tells the caller that the setting
    // could not be prepared.
    if (!arrow) return false;
    rotation->SetAngle(quint16(arrow->GetPVInt32(NorthArrowAngle)));
    return true;
}

void TQClass_DrawVarPicture::QView_DoPropChange(TQ_Quarvo* Config, int TheAction) {
    const auto* rotation = dynamic_cast<const TQClass_QVC_MapRotation*>(Config);
    if (!rotation) {
        inherited::QView_DoPropChange(Config, TheAction);
        return;
    }
    TQ_Quarvo* arrow = MapLayoutPart(MapLayoutNorthArrowItem);
    if (!arrow) return;
    // The north arrow's angle is the stored form of the rotation, the same value
    // QView_PrepareConfigClass reads. It is written before the pictures are rebuilt, so that the
    // rebuilt map and the final redraw use the new angle. The action code makes no difference
    // here.
    arrow->SetPVInt32(NorthArrowAngle, rotation->Angle());
    CreateElementPictures();
    CalcDrawCanvas();
}

} // namespace quarvo
