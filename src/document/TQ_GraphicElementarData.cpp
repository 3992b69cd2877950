// The element's data access through its object frame, its names and links, legends, the quick view, archived
// documents and the portal output. Everything here asks the parent chain anew on every call and answers
// neutrally without the frame, group or document it needs.
#include "document/TQ_GraphicElementar.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_QuarvoTree.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/IQuarvoMesDataLoader.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQClass_QQFrameQuery.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_LegendItems.h"
#include "graphics/TWO_System.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "runtime/io/QuarvoFiles.h"
#include "tables/TQClass_Table.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

constexpr quint16 DrawLogClassNumber = 178;
constexpr quint16 SObjectFrameClassNumber = 137;
constexpr quint16 MObjectFrameClassNumber = 321;

TQClass_GraphicElementar* ParentElement(const TQ_Quarvo& AElement) {
    return dynamic_cast<TQClass_GraphicElementar*>(AElement.GetParentClass(TQClass_GraphicElementar::Class()));
}

bool KindIs(const TQClass_GraphicElementar& AElement, std::initializer_list<TQL_OType> AKinds) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    if (!basic) return false;
    for (const TQL_OType kind : AKinds)
        if (basic->GetIdent() == kind) return true;
    return false;
}

bool KindIn(const TQClass_GraphicElementar& AElement, const TQL_OTypes& AKinds) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    return basic && AKinds.Contains(basic->GetIdent());
}

// The elements of the group the element lies in, in list order; none without a group.
std::vector<TQClass_GraphicElementar*> GroupElements(const TQClass_GraphicElementar& AElement) {
    std::vector<TQClass_GraphicElementar*> result;
    IQuarvoGraphicGroup* group = nullptr;
    if (!AElement.GetGraphicGroupInterface(group)) return result;
    const TQ_Quarvo* list = group->GetGroupObjects();
    if (!list) return result;
    for (TQ_Object* item : *list)
        if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(item)) result.push_back(element);
    return result;
}

} // namespace

// ---- data through the object frame ----

QString TQClass_GraphicElementar::GetDATA_DatabaseName() {
    const TQClass_Database* database = GetDATA_Database();
    return database ? database->DatabaseName() : QString();
}

TQClass_MesdataInvidList* TQClass_GraphicElementar::GetDATA_MesData() {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->GetDATA_MesData() : nullptr;
}

QString TQClass_GraphicElementar::GetDATA_ProjectID() {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->GetDATA_ProjectID() : QString();
}

TQClass_Database* TQClass_GraphicElementar::GetDATA_Database() {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->GetDATA_Database() : nullptr;
}

TQClass_LoadedQuarvoObject* TQClass_GraphicElementar::GetDATA_FirstObject() {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->GetDATA_FirstObject() : nullptr;
}

QString TQClass_GraphicElementar::GetDATA_FirstObjectINVID() {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->GetDATA_FirstObjectINVID() : QString();
}

int TQClass_GraphicElementar::GetDATA_ObjectCount() {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->GetDATA_ObjectCount() : 0;
}

QString TQClass_GraphicElementar::GetDATA_SelectedObjectINVID() {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->GetDATA_SelectedObjectINVID() : QString();
}

void TQClass_GraphicElementar::DATA_GetObjectINVIDs(int ObjectIndex, QString& ObjectType, QString& ObjectID,
                                                    QString& MesPointID) {
    IQuarvoObjectFrame* frame = nullptr;
    if (GetObjectFrameInterface(frame)) {
        frame->DATA_GetObjectINVIDs(ObjectIndex, ObjectType, ObjectID, MesPointID);
        return;
    }
    ObjectType.clear();
    ObjectID.clear();
    MesPointID.clear();
}

void TQClass_GraphicElementar::DATA_GetObjectIDList(TStringList& List) {
    IQuarvoObjectFrame* frame = nullptr;
    if (GetObjectFrameInterface(frame)) frame->DATA_GetObjectIDList(List);
}

QString TQClass_GraphicElementar::DATA_GetObjectName(int ObjectIndex) {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->DATA_GetObjectName(ObjectIndex) : QString();
}

QString TQClass_GraphicElementar::DATA_GetMessPointNameHint(int DataSourceType, int ObjectIndex, int MesPointIndex) {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->DATA_GetMessPointNameHint(DataSourceType, ObjectIndex, MesPointIndex)
                                          : QString();
}

TQClass_LoadedQuarvoObject* TQClass_GraphicElementar::DATA_GetObject(int ObjectIndex) {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->DATA_GetObject(ObjectIndex) : nullptr;
}

TQClass_LoadedQuarvoObject* TQClass_GraphicElementar::DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->DATA_TryLoadLocation(PRJID, LOCID) : nullptr;
}

TQClass_LoadedQuarvoObject* TQClass_GraphicElementar::DATA_GetDBQuarvoObject() {
    // the database's object only where the element has a database
    IQuarvoObjectFrame* frame = nullptr;
    return GetDATA_Database() && GetObjectFrameInterface(frame) ? frame->DATA_GetDBQuarvoObject() : nullptr;
}

void TQClass_GraphicElementar::DATA_AddQueryDataSources(TStringList& List) {
    IQuarvoObjectFrame* frame = nullptr;
    if (GetObjectFrameInterface(frame)) frame->DATA_AddQueryDataSources(List);
}

TQ_Quarvo* TQClass_GraphicElementar::DATA_GetSourceQuery(const QString& SourceName) {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->DATA_GetSourceQuery(SourceName) : nullptr;
}

// ---- IQuarvoGraphicElementar ----

TQClass_Picture* TQClass_GraphicElementar::GetLayoutListPictureByName(const QString& PictureName) {
    const auto* list = dynamic_cast<const TQClass_LayoutList*>(INFO_GetPictureLayoutList());
    return list ? list->GetPictureByName(PictureName) : nullptr;
}

bool TQClass_GraphicElementar::PORTAL_GetGraphicPageInfo(TPageInformation& PageInformation) {
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (!page) return false;
    PageInformation = page->PageInformation;
    return true;
}

// ---- derived data operations ----

TQClass_QQFrameQuery* TQClass_GraphicElementar::GetDATA_FrameQuery() {
    IQuarvoObjectFrame* frame = nullptr;
    return GetObjectFrameInterface(frame) ? frame->GetDATA_QueryHelper() : nullptr;
}

TLoadedSingleQueryResult* TQClass_GraphicElementar::DATA_FrameQueryResultNeeded(TQClass_QQSingleQuery& QQSingleQuery,
                                                                                TQQResultObjectType ActFrameObjectType,
                                                                                const QString& ActFrameObjectID,
                                                                                const TStringList* AOptionalFieldList,
                                                                                bool UseDistinct) {
    TQClass_Database* database = GetDATA_Database();
    TQClass_QQFrameQuery* frameQuery = GetDATA_FrameQuery();
    if (!database || !frameQuery) return nullptr;
    try {
        return frameQuery->CurrentFrameResultNeeded(*database, QQSingleQuery, ActFrameObjectType, ActFrameObjectID,
                                                    AOptionalFieldList, UseDistinct, INFO_UnitSystem(), {});
    } catch (const Exception& E) {
        INFO_AddGraphicException(E);
        return nullptr;
    }
}

TLoadedSingleQueryResult* TQClass_GraphicElementar::DATA_SourceQueryResultNeeded(const QString& DataSourceQueryName,
                                                                                 int ObjectIndex) {
    auto* query = dynamic_cast<TQClass_QQSingleQuery*>(DATA_GetSourceQuery(DataSourceQueryName));
    if (!query || !GetDATA_Database()) return nullptr;
    QString objectType;
    QString objectID;
    QString mesPointID;
    DATA_GetObjectINVIDs(ObjectIndex, objectType, objectID, mesPointID);
    // a frame object with a measuring-point id is that measuring point
    const TQQResultObjectType kind =
        mesPointID.isEmpty() ? TQQResultObjectType::tmofot_location : TQQResultObjectType::tmofot_mespoint;
    TLoadedSingleQueryResult* result = DATA_FrameQueryResultNeeded(*query, kind, objectID, nullptr, false);
    return result && result->ResultTable ? result : nullptr;
}

bool TQClass_GraphicElementar::DATA_FrameQueryFirstRecord(const QString& DataSourceQueryName, int ObjectIndex,
                                                          TQClass_Record*& ARecord,
                                                          TQClass_TableStructure*& AStructure) {
    ARecord = nullptr;
    AStructure = nullptr;
    TLoadedSingleQueryResult* result = DATA_SourceQueryResultNeeded(DataSourceQueryName, ObjectIndex);
    if (!result) return false;
    TQClass_Table& table = *result->ResultTable;
    AStructure = table.TableStructure();
    if (table.RecordCount() > 0) ARecord = table.GetRecord(0);
    return true;
}

TQClass_LoadedQuarvoObject* TQClass_GraphicElementar::DATA_NeedObject(int ObjectIndex) {
    if (TQClass_LoadedQuarvoObject* object = DATA_GetObject(ObjectIndex)) return object;
    return DATA_GetDBQuarvoObject();
}

TQClass_LoadedQuarvoObject* TQClass_GraphicElementar::DATA_GetElementOrDBQuarvoObject() {
    return DATA_NeedObject(0);
}

void TQClass_GraphicElementar::DATA_GetObjectINVID(int Index, QString& ObjectType, QString& ObjectID) {
    QString mesPoint;
    DATA_GetObjectINVIDs(Index, ObjectType, ObjectID, mesPoint);
}

QString TQClass_GraphicElementar::DATA_GetMesPointINVID(int ObjectIndex) {
    QString objectType;
    QString objectID;
    QString mesPoint;
    DATA_GetObjectINVIDs(ObjectIndex, objectType, objectID, mesPoint);
    return mesPoint;
}

void TQClass_GraphicElementar::DATA_GetINVIDList(int ObjectIndex, int INVIDType, TStringList& INVIDList,
                                                 const QString& INVArten, const QString& INVArtenField,
                                                 bool INVArtenExcl) {
    INVIDList.Clear();
    TQClass_LoadedQuarvoObject* object = DATA_GetObject(ObjectIndex);
    if (!object || !object->LoadedObject) return;
    // a measuring point restricts the ids to its own; a location gives all ids of the table
    object->LoadedObject->INVID_PrepareINVIDs(INVIDType, DATA_GetMesPointINVID(ObjectIndex), INVArten, INVArtenField,
                                              INVArtenExcl, QString(), INVIDList);
}

void TQClass_GraphicElementar::DATA_GetINVIDList(int ObjectIndex, int INVIDType, TStringList& INVIDList) {
    DATA_GetINVIDList(ObjectIndex, INVIDType, INVIDList, QString(), QString(), true);
}

TQClass_ObjectTypeDefinitions* TQClass_GraphicElementar::DATA_GetObjectTypeDefinitions() {
    if (const TQClass_LoadedQuarvoObject* object = DATA_GetObject()) return object->QuarvoObjectDefinitions();
    const TQClass_Database* database = GetDATA_Database();
    return database ? database->ObjectTypeDefinitions() : nullptr;
}

namespace {

IQuarvoMesDataLoader* MesDataLoader(TQClass_GraphicElementar& AElement) {
    if (!MesDataLoaderOf) return nullptr;
    TQClass_MesdataInvidList* mesData = AElement.GetDATA_MesData();
    return mesData ? MesDataLoaderOf(mesData) : nullptr;
}

} // namespace

TQClass_MeasurementDescription* TQClass_GraphicElementar::DATA_GetMeasurementDescription() {
    IQuarvoMesDataLoader* loader = MesDataLoader(*this);
    return loader ? loader->GetMeasurementDescription() : nullptr;
}

void TQClass_GraphicElementar::DATA_LoadMessData(const TStringList& AInvidList, const TStringList& ADatTypList) {
    constexpr int GraphicLoadMode = 3;
    if (IQuarvoMesDataLoader* loader = MesDataLoader(*this))
        loader->LoadDataGraphic(AInvidList, ADatTypList, GetDATA_DatabaseName(), GraphicLoadMode, INFO_UnitSystem());
}

void TQClass_GraphicElementar::DATA_LoadMessData(const QString& AInvid, const TStringList& ADatTypList) {
    TStringList ids;
    ids.Add(AInvid);
    DATA_LoadMessData(ids, ADatTypList);
}

QString TQClass_GraphicElementar::DATA_GetFrameObjectNameHint(int ObjectIndex) {
    return GetTextCapitalizedColon(3134) + QLatin1Char(' ') + DATA_GetObjectName(ObjectIndex);
}

void TQClass_GraphicElementar::SetWellDataTabName(IQuarvoChoiceList& ABox, const QString& AVersionText) {
    QStringList lines{QLatin1Char('(') + GetText(1038) + QLatin1Char(')')};
    const TQClass_LoadedQuarvoObject* loaded = DATA_GetObject(0);
    if (loaded && loaded->LoadedObject) {
        TStringList versions;
        loaded->LoadedObject->WELL_AddVersionNames(versions);
        QStringList sorted = versions.ToQStringList();
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) < 0; });
        lines += sorted;
    }
    // the version of that number, else the automatic choice
    int selected = 0;
    for (int i = 1; i < lines.size() && selected == 0; ++i) {
        const qsizetype open = lines[i].lastIndexOf(QLatin1Char('['));
        const qsizetype close = lines[i].lastIndexOf(QLatin1Char(']'));
        if (open >= 0 && close > open && lines[i].mid(open + 1, close - open - 1).trimmed() == AVersionText.trimmed())
            selected = int(i);
    }
    ABox.SetChoiceLines(lines);
    ABox.SetChoiceIndex(selected);
}

void TQClass_GraphicElementar::SetLogDataTabName(IQuarvoChoiceList& ABox, const QString& DataSourceName,
                                                 bool AAddUGLDescriptionTypes, bool AAddGWaterCalculations) {
    QStringList lines{QLatin1Char('(') + GetText(1038) + QLatin1Char(')')};
    const TQClass_LoadedQuarvoObject* loaded = DATA_GetObject(0);
    if (const TQClass_QuarvoObject* object = loaded ? loaded->LoadedObject : nullptr) {
        TStringList tables;
        if (!AAddGWaterCalculations || object->GWATER_FindAutoCalculation() < 0)
            object->LAYERS_AddTableNames(tables, AAddUGLDescriptionTypes);
        if (AAddGWaterCalculations) object->GWATER_AddTableNames(tables);
        QStringList sorted = tables.ToQStringList();
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) < 0; });
        lines += sorted;
    }
    int selected = DataSourceName.isEmpty() ? 0 : -1;
    for (int i = 1; i < lines.size() && selected < 0; ++i)
        if (LastBracketContent(lines[i], QLatin1Char('['), QLatin1Char(']')) == DataSourceName) selected = int(i);
    if (selected < 0) {
        lines << QLatin1Char('[') + DataSourceName + QLatin1Char(']');
        selected = int(lines.size()) - 1;
    }
    ABox.SetChoiceLines(lines);
    ABox.SetChoiceIndex(selected);
}

QString TQClass_GraphicElementar::GetLogDataTabName(const QStringList& ALines, const QString& AText,
                                                    const QString& DataSourceName) {
    const TQClass_LoadedQuarvoObject* loaded = DATA_GetObject(0);
    if (!loaded || !loaded->LoadedObject) return GetText(3142);
    if (!DataSourceName.isEmpty()) return AText;
    const QString table = GetFinalLogDataSourceDesc(DataSourceName);
    for (int i = 1; i < ALines.size(); ++i)
        if (!table.isEmpty() &&
            LastBracketContent(ALines[i], QLatin1Char('['), QLatin1Char(']')).compare(table, Qt::CaseInsensitive) == 0)
            return ALines[i];
    return QString();
}

double TQClass_GraphicElementar::DATA_GetElevation() {
    const TQClass_LoadedQuarvoObject* object = DATA_GetObject();
    const double elevation = object ? object->Elevation() : 0;
    return std::isfinite(elevation) ? elevation : 0;
}

bool TQClass_GraphicElementar::DATA_MFrameUseElevation(double& AMaxElevation) {
    AMaxElevation = 0;
    if (!INFO_IsPartOfMFrame()) return false;
    IQuarvoObjectFrame* frame = nullptr;
    if (!GetObjectFrameInterface(frame)) return false;
    const bool uses = frame->DATA_FrameUseElevation(AMaxElevation);
    if (!std::isfinite(AMaxElevation)) AMaxElevation = 0;
    return uses;
}

double TQClass_GraphicElementar::DATA_GetOverAllElevation() {
    double common = 0;
    return DATA_MFrameUseElevation(common) ? common : DATA_GetElevation();
}

void TQClass_GraphicElementar::DATA_TryOpenDataConnection(TQClass_ProjectParams& ProjectParams) {
    if (!QuarvoApplication) return;
    TQClass_Databases* databases = QuarvoApplication->GetDatabases();
    if (!databases) return;
    try {
        // Both paths open only a database that the application lists: DataBaseNeed refuses any other name.
        if (!ProjectParams.PrjID().isEmpty()) {
            const QString before = ProjectParams.PrjDatabaseName();
            databases->DatabaseProjectNeeded(ProjectParams,
                                             TProjectNeedOptions{TProjectNeedOption::prnop_AllowChooseDB});
            if (ProjectParams.PrjDatabaseName().compare(before, Qt::CaseInsensitive) != 0) SetGraphBad();
        } else {
            if (databases->CheckChooseDatabaseName(ProjectParams)) SetGraphBad();
            databases->DataBaseNeed(ProjectParams.PrjDatabaseName());
        }
    } catch (const Exception& E) {
        INFO_AddGraphicException(E);
    }
}

QString TQClass_GraphicElementar::INFO_GetLTPDesc() {
    const TQClass_LoadedQuarvoObject* object = DATA_GetObject();
    return object ? object->ObjectDescriptor() : QString();
}

QString TQClass_GraphicElementar::GetLocationShortName() {
    const TQClass_LoadedQuarvoObject* object = DATA_GetObject();
    if (!object || !object->LoadedObject) return QStringLiteral("???");
    return object->LoadedObject->GENDATA_GetShortName();
}

// ---- names and links ----

void TQClass_GraphicElementar::FindElementsByName(const QString& AName, TQ_Quarvo* Collection) {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (Collection && basic && basic->ElementName().compare(AName, Qt::CaseInsensitive) == 0)
        Collection->AddToCollector(this);
}

QString TQClass_GraphicElementar::GetLink_CompareName() const {
    using enum TQL_OType;
    if (KindIs(*this, {QLOT_SObjectFrame, QLOT_MObjectFrame})) return QStringLiteral("%ObjectFrameLegend");
    const TQClass_GraphicBasic* basic = GetBasic();
    QString name = basic ? basic->ElementName() : QString();
    int sceneID = 0;
    IQuarvoGraphic* graphic = nullptr;
    if (TryStrToInt(name, sceneID) && GetGraphicInterface(graphic))
        graphic->GetSectionSceneName(basic->Layer(), sceneID, name);
    return name;
}

void TQClass_GraphicElementar::Link_GetLinkToList(TStringList& Items, const TQL_OTypes& ElementTypes) {
    TStringList targets;
    if (const TQClass_GraphicElementar* parent = ParentElement(*this); parent && KindIn(*parent, ElementTypes))
        targets.Add(GetText(1032));
    for (const TQClass_GraphicElementar* element : GroupElements(*this)) {
        const TQClass_GraphicBasic* basic = element->GetBasic();
        if (KindIn(*element, ElementTypes) && !basic->ElementName().isEmpty())
            targets.Add(element->GetLink_CompareName());
    }
    IQuarvoGraphic* graphic = nullptr;
    if (ElementTypes.Contains(TQL_OType::QLOT_SitePlan) && GetGraphicInterface(graphic))
        graphic->SITEPLAN_AddNames(targets);
    targets.Sort();
    Items.AddStrings(targets);
}

TQ_Quarvo* TQClass_GraphicElementar::Link_GetLinkTo() {
    IQuarvoGraphic* graphic = nullptr;
    // a legend on a section object's layer shows the entries of the section that owns the layer
    if (KindIs(*this, {TQL_OType::QLOT_DrawGraphicLegend}) && ElementInSectionObjectLayer() &&
        GetGraphicInterface(graphic))
        return graphic->SECTION_LinkTargetByLayer(GetBasic()->Layer());
    const QString name = GetLink_LinkToName();
    if (name.isEmpty()) return nullptr;
    if (TQClass_GraphicElementar* parent = ParentElement(*this);
        parent && parent->GetLink_CompareName().compare(name, Qt::CaseInsensitive) == 0)
        return parent;
    for (TQClass_GraphicElementar* element : GroupElements(*this))
        if (element->GetLink_CompareName().compare(name, Qt::CaseInsensitive) == 0) return element;
    return GetGraphicInterface(graphic) ? graphic->SITEPLAN_LinkTargetByName(name) : nullptr;
}

TQClass_GraphicElementar* TQClass_GraphicElementar::Link_GetLinkToElementar() {
    return dynamic_cast<TQClass_GraphicElementar*>(Link_GetLinkTo());
}

bool TQClass_GraphicElementar::Link_HasDependingElements(std::vector<TQClass_GraphicElementar*>* ElementList) {
    const QString compareName = GetLink_CompareName();
    const std::vector<TQClass_GraphicElementar*> elements = GroupElements(*this);
    bool found = false;
    for (TQClass_GraphicElementar* element : elements) {
        if (element == this || !element->Link_IsLinkedTo(compareName)) continue;
        if (!ElementList) return true;
        ElementList->push_back(element);
        found = true;
    }
    if (!ElementList) return false;
    using enum TQL_OType;
    const auto isLogKind = [](const TQClass_GraphicElementar* e) {
        return KindIs(*e, {QLOT_DrawLog, QLOT_DrawGWater, QLOT_DrawSamples, QLOT_DrawSymbolLog});
    };
    if (std::none_of(elements.begin(), elements.end(), isLogKind)) return found;
    // The legends that show a log or a frame of the group.
    bool legends = false;
    for (TQClass_GraphicElementar* element : elements) {
        if (!KindIs(*element, {QLOT_DrawGraphicLegend})) continue;
        const TQ_Quarvo* target = element->Link_GetLinkTo();
        if (!target || !(target->IsClassType(DrawLogClassNumber) || target->IsClassType(SObjectFrameClassNumber) ||
                         target->IsClassType(MObjectFrameClassNumber)))
            continue;
        if (std::find(ElementList->begin(), ElementList->end(), element) == ElementList->end())
            ElementList->push_back(element);
        legends = true;
    }
    if (!legends) return found;
    for (TQClass_GraphicElementar* element : elements)
        if (KindIs(*element, {QLOT_DrawLog})) element->LEGEND_FinalCalculation();
    if (TQClass_GraphicElementar* parent = ParentElement(*this)) parent->LEGEND_FinalCalculation();
    return true;
}

void TQClass_GraphicElementar::Link_RefreshDependingElements() {
    // Elements may link to each other in a ring (a data sequence linked to another that links back): an element
    // whose refresh is under way is not refreshed again by the elements it refreshes.
    static thread_local std::vector<const TQClass_GraphicElementar*> refreshing;
    if (std::find(refreshing.begin(), refreshing.end(), this) != refreshing.end()) return;
    std::vector<TQClass_GraphicElementar*> depending;
    if (!Link_HasDependingElements(&depending)) return;
    refreshing.push_back(this);
    const auto done = qScopeGuard([this] { std::erase(refreshing, this); });
    using enum TQL_OType;
    for (TQClass_GraphicElementar* element : depending) {
        if (KindIs(*element, {QLOT_DrawDataSequence}))
            element->PropertyChangeCalcDrawPictDC();
        else if (KindIs(*element, {QLOT_DrawGraphicLegend}))
            element->CalcDrawCanvas();
        AddRectToUpdNew(element->ScreenRefreshRectangle);
    }
}

// ---- legends and attributes ----

void TQClass_GraphicElementar::LEGEND_CollectItems(TLegendItemTypes ItemTypes, TQClass_LegendItems* DestinationItems) {
    if (const TQClass_LegendItems* own = LEGEND_GetItems()) {
        if (!DestinationItems) return;
        for (int i = 0; i < own->Count(); ++i) {
            const TQClass_LegendItem* item = own->Item(i);
            if (item && quint8(item->ItemType()) <= quint8(TLegendItemType::legit_MeasurementPoint) &&
                ItemTypes.Contains(item->ItemType()))
                DestinationItems->AddClassCopyToCollection(item);
        }
        return;
    }
    LEGEND_AddItems(int(ItemTypes.ToUInt64()), DestinationItems);
}

TQClass_GraphicAttributes* TQClass_GraphicElementar::ATTRIBUTES_GraphicAttributes() const {
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) ? graphic->GetGraphicAttributes() : nullptr;
}

bool TQClass_GraphicElementar::ATTRIBUTES_Defined() const {
    const TQClass_GraphicAttributes* attributes = ATTRIBUTES_GraphicAttributes();
    return attributes && attributes->Defined();
}

void TQClass_GraphicElementar::ATTRIBUTES_CheckType() {
    if (TQClass_GraphicElementAttributes* attributes = GetAttributes()) attributes->CheckType(ATTRIBUTES_GetType());
}

// ---- quick view ----

QString TQClass_GraphicElementar::QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText) {
    HasSelectorContent = false;
    IQuarvoGraphic* graphic = nullptr;
    if (!GetGraphicInterface(graphic)) return TranslatedText;
    return graphic->QView_ParseQVSelectors(TranslatedText, UseRTFText, HasSelectorContent);
}

TQ_Quarvo* TQClass_GraphicElementar::QView_FindSelectorInstance(const QString& SelectorName) const {
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) ? graphic->QView_FindSelectorInstance(SelectorName) : nullptr;
}

// ---- archived documents ----

TQClass_DocumentsOfObjects* TQClass_GraphicElementar::DOCUMENTS_GetADCObjectsCache() const {
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) ? graphic->DOCUMENTS_GetADCObjectsCache() : nullptr;
}

void TQClass_GraphicElementar::DOCUMENTS_ClearDocumentsCache() const {
    if (TQClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache()) cache->FreeAll();
}

void TQClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(TGraphPictureADCLink ALinkType, const QString& BasicINVID,
                                                        const QString& MesINVID, QString& PRJID, QString& INVID) {
    PRJID = BasicINVID.left(6);
    switch (ALinkType) {
    case TGraphPictureADCLink::gpadcl_database:
        PRJID = QStringLiteral("DBDEF");
        INVID = QStringLiteral("DATABASE");
        break;
    case TGraphPictureADCLink::gpadcl_project:
        INVID = QStringLiteral("PROJECT");
        break;
    case TGraphPictureADCLink::gpadcl_location:
        INVID = BasicINVID;
        break;
    case TGraphPictureADCLink::gpadcl_invid:
        INVID = MesINVID.isEmpty() ? BasicINVID : MesINVID;
        break;
    }
}

bool TQClass_GraphicElementar::DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink ALinkType,
                                                           TADCGraphicADCs& GraphicADCs) {
    TQClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache();
    TQClass_Database* database = GetDATA_Database();
    if (!cache || !database) {
        GraphicADCs.ActProblemMsgID = 2954;
        GraphicADCs.ActProblem = GetText(2954);
        return false;
    }
    if (!database->HasDocumentTables()) {
        GraphicADCs.ActProblemMsgID = 2955;
        GraphicADCs.ActProblem = GetText(2955);
        return false;
    }
    QString objectType;
    QString objectID;
    QString mesPoint;
    DATA_GetObjectINVIDs(0, objectType, objectID, mesPoint);
    if (objectID.isEmpty()) objectID = GetDATA_ProjectID();
    DOCUMENTS_GetADCLinkInfo(ALinkType, objectID, mesPoint, GraphicADCs.ADCObjectsPRJID, GraphicADCs.ADCObjectsINVID);
    if (TQClass_DocumentsOfObject* added =
            cache->AddDistinctADCObjects(GraphicADCs.ADCObjectsPRJID, GraphicADCs.ADCObjectsINVID))
        database->DOCUMENTS_ReadDocumentsOfObject(*added);
    return true;
}

void TQClass_GraphicElementar::DOCUMENTS_PrepareADCList(const QString& ADCSourceName, TADCGraphicADCs& GraphicADCs) {
    const TQClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache();
    const TQClass_DocumentsOfObject* set =
        cache ? cache->FindADCObjects(GraphicADCs.ADCObjectsPRJID, GraphicADCs.ADCObjectsINVID) : nullptr;
    if (!set) return;
    TQClass_DocumentItems* list = GraphicADCs.Documents();
    const auto copy = [list](const TQClass_DocumentItem* AItem) {
        if (AItem && list) list->AddClassCopyToCollection(AItem);
    };
    if (ADCSourceName.startsWith(QStringLiteral("\\\\"))) {
        const TQClass_DocumentStructure* structure = set->GetDocumentStructure();
        const QStringList parts = ADCSourceName.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        const TQClass_DocumentStructureNode* folder =
            structure && !parts.isEmpty() ? structure->FindFolder(parts.last()) : nullptr;
        TStringList ids;
        if (folder && folder->GetFolderDocumentsList(&ids, false))
            for (int i = 0; i < ids.Count(); ++i) copy(set->FindADCObjectByID(StrToIntDef(ids[i], 0)));
        return;
    }
    if (ADCSourceName.toUpper().startsWith(QStringLiteral("%ADC_ID"))) {
        const int equals = ADCSourceName.indexOf(QLatin1Char('='));
        if (equals < 0) return;
        const int id = StrToIntDef(ADCSourceName.mid(equals + 1).trimmed(), 0);
        if (id == 0) return;
        if (const TQClass_DocumentItem* item = set->FindADCObjectByID(id))
            copy(item);
        else
            GraphicADCs.ForeignADCIDs.Add(QString::number(id));
        return;
    }
    copy(set->FindFirstDokumentByName(ADCSourceName));
}

// ---- portal ----

void TQClass_GraphicElementar::PORTAL_CalculateLink(const QString& DataSourceQueryName, int MFrameObjIndex,
                                                    TQClass_QLConditionLinks* ConditionLinks,
                                                    const QString& ConditionText,
                                                    std::unique_ptr<TQ_Quarvo>& QLLinkParams,
                                                    TColor& ConditionFontColor) {
    if (!PortalEnabled()) return;
    QLLinkParams.reset();
    if (!ConditionLinks) return;
    QString objectType;
    QString objectID;
    QString mesPointID;
    DATA_GetObjectINVIDs(MFrameObjIndex - 1, objectType, objectID, mesPointID);
    TQClass_LoadedQuarvoObject* loaded = DATA_GetObject(MFrameObjIndex - 1);
    if (!loaded) loaded = DATA_GetDBQuarvoObject();
    TQClass_Record* record = nullptr;
    TQClass_TableStructure* structure = nullptr;
    DATA_FrameQueryFirstRecord(DataSourceQueryName, MFrameObjIndex - 1, record, structure);
    TQClass_QLConditionLink* condition =
        ConditionLinks->FindTrueCondition(ConditionText, record, structure, GetDATA_ObjectCount());
    if (!condition || !condition->QLLink()) return;
    ConditionFontColor = TColor(condition->FontColor());
    auto params = CreateRuntime<TQClass_QLLinkParams>(this);
    if (condition->QLLink()->GetLinkParams(*params, objectID, loaded ? loaded->LoadedObject : nullptr, record,
                                           structure))
        QLLinkParams = std::move(params);
}

void TQClass_GraphicElementar::PORTAL_BasicLinkMap(TQClass_QLConditionLinks* ConditionLinks, const QString& HintText,
                                                   TWO_System* World, TQ_Quarvo* LinkMapItems,
                                                   std::unique_ptr<TQ_Quarvo>& QLLinkParams,
                                                   TColor& ConditionFontColor) {
    if (!PortalEnabled()) return;
    QString objectType;
    QString objectID;
    QString mesPointID;
    DATA_GetObjectINVIDs(0, objectType, objectID, mesPointID);
    TQClass_LoadedQuarvoObject* loaded = DATA_GetElementOrDBQuarvoObject();
    for (int i = 0; ConditionLinks && i < ConditionLinks->Count(); ++i) {
        const TQClass_QLConditionLink* condition = ConditionLinks->ConditionLink(i);
        TQClass_QLLink* link = condition ? condition->QLLink() : nullptr;
        if (!link || link->LinkType() != TQLinkType::qlinkt_GoToPage) continue;
        if (!condition->CheckCanGoToPage()) {
            QLLinkParams.reset();
            if (const TQClass_Font* font = GetFont()) ConditionFontColor = font->FontColor();
            continue;
        }
        if (!dynamic_cast<TQClass_QLLinkParams*>(QLLinkParams.get()))
            QLLinkParams = CreateRuntime<TQClass_QLLinkParams>(this);
        auto& params = static_cast<TQClass_QLLinkParams&>(*QLLinkParams);
        if (link->GetLinkParams(params, objectID, loaded ? loaded->LoadedObject : nullptr, nullptr, nullptr))
            ConditionFontColor = TColor(condition->FontColor());
        else
            QLLinkParams.reset();
    }
    const auto* params = dynamic_cast<const TQClass_QLLinkParams*>(QLLinkParams.get());
    auto* items = dynamic_cast<TQClass_LinkMapItems*>(LinkMapItems);
    if (!params || !items || !World) return;
    const TRect device = World->ConWRect(ExtR);
    TQClass_LinkMapItem* item = items->AddItem();
    item->SetRectangle(std::min(device.Left, device.Right), std::min(device.Top, device.Bottom),
                       std::max(device.Left, device.Right), std::max(device.Top, device.Bottom));
    item->SetQuarvoServiceAction(params->QuarvoServiceAction());
    item->SetURLParams(params->URLParams());
    item->SetHREFMacro(params->HREFMacro());
    item->SetHintText(HintText);
    item->SetClientJumpPageNumber(quint16(params->ClientJumpPageNumber));
}

void TQClass_GraphicElementar::PORTAL_AddPortalInformation(TQClass_QuarvoTree* Tree, int What) {
    const QString source = GetGraphSourceFileName();
    if (!Tree || source.isEmpty() || (What != 1 && What != 2)) return;
    const QString folder = ExtractFilePath(source);
    TStringList files;
    TStringList names;
    TQClass_QuarvoTreeNode* root = nullptr;
    if (What == 1) {
        root = Tree->AddNameDescriptorNode(nullptr, quint16(3511), QString(), 145, nullptr);
        // the layouts of the enclosing layout collection, else the layout files beside the source
        if (const auto* collection =
                dynamic_cast<const TQClass_LayoutCollection*>(GetParentClass(TQClass_LayoutCollection::ClassNumber))) {
            for (int i = 0; i < collection->Count(); ++i)
                if (const TQ_Quarvo* layout = collection->CollectionItemClass(i)) names.Add(layout->GetUserClassName());
        } else {
            FindFilesByMasks(folder, QStringLiteral("*.QLO"), files, false);
        }
    } else {
        root = Tree->AddNameDescriptorNode(nullptr, quint16(5930), QString(), 144, nullptr);
        FindFilesByMasks(folder, QStringLiteral("*.QLL;*.QLC"), files, false);
    }
    for (int i = 0; i < files.Count(); ++i) names.Add(FileNameWithoutExt(files[i]));
    names.Sort();
    for (int i = 0; i < names.Count(); ++i) Tree->AddNameNode(root, names[i], 145, nullptr);
}

void TQClass_GraphicElementar::PORTAL_AddLayoutQueryNames(TQ_Quarvo* DestinationLayout,
                                                          TQClass_QuarvoTree* Tree) const {
    IQuarvoGraphic* graphic = nullptr;
    if (GetGraphicInterface(graphic)) graphic->PORTAL_AddLayoutQueryNames(DestinationLayout, Tree);
}

void TQClass_GraphicElementar::PORTAL_AddLayoutQVCNames(TQ_Quarvo* DestinationLayout, TStringList& List) const {
    IQuarvoGraphic* graphic = nullptr;
    if (GetGraphicInterface(graphic)) graphic->PORTAL_AddLayoutQVCNames(DestinationLayout, List);
}

void TQClass_GraphicElementar::PORTAL_BuildLinkParameters(const TQClass_LoadedQuarvoObject* CurrentObject,
                                                          const QString& DataSourceQueryName, TQ_Quarvo* PropQuarvo,
                                                          int PropID, TQClass_QuarvoTree* Tree) {
    if (!Tree || !PropQuarvo) return;
    using enum TLTO_BuildFieldListOption;
    // the object type's parameters of the current object: its tables of the given kind with the options
    auto objectParameters = [&](int ATableSelector, TLTO_BuildFieldListOptions AOptions) {
        const TQClass_ObjectTypeDefinitions* definitions =
            CurrentObject ? CurrentObject->QuarvoObjectDefinitions() : nullptr;
        if (definitions)
            definitions->BuildObjectTypeParameters(Tree, nullptr, CurrentObject->ObjectDescriptor(), QString(),
                                                   ATableSelector, -1, AOptions, QString());
    };
    if (const auto* condition = dynamic_cast<const TQClass_QLConditionLink*>(PropQuarvo)) {
        if (condition->ConditionLinkType() == Tcltype::tcl_recordcondition)
            AddDataSourceQueryParams(DataSourceQueryName, Tree);
        else
            condition->BuildCellTextParameters(Tree);
    } else if (Is<TQClass_QLGetPortalPage>(PropQuarvo) || Is<TQClass_QLGetPortalData>(PropQuarvo)) {
        AddDataSourceQueryParams(DataSourceQueryName, Tree);
        PORTAL_AddPortalInformation(Tree, 1);
    } else if (const auto* report = dynamic_cast<const TQClass_QLGetPortalReport*>(PropQuarvo)) {
        AddDataSourceQueryParams(DataSourceQueryName, Tree);
        if (PropID == 1)
            PORTAL_AddPortalInformation(Tree, 2);
        else
            report->AddReportNames(Tree);
    } else if (Is<TQClass_QLObjectID>(PropQuarvo)) {
        objectParameters(3, {lbtvo_locvars});
        AddDataSourceQueryParams(DataSourceQueryName, Tree);
    } else if (Is<TQClass_QLQueryParam>(PropQuarvo) || Is<TQClass_QLQLSettingParam>(PropQuarvo) ||
               Is<TQClass_QLGoToURL>(PropQuarvo) || Is<TQClass_QLShowDocument>(PropQuarvo) ||
               Is<TQClass_QLLink>(PropQuarvo)) {
        objectParameters(-1, {lbtvo_addallheadtables});
        AddDataSourceQueryParams(DataSourceQueryName, Tree);
        objectParameters(3, {lbtvo_locvars});
    } else if (Is<TQClass_QLQuery>(PropQuarvo)) {
        PORTAL_AddLayoutQueryNames(PropQuarvo->GetParentClass<TQClass_QLLink>(), Tree);
    }
}

// ---- parameter trees ----

void TQClass_GraphicElementar::AddMesParam(TQClass_QuarvoTree* Tree) {
    if (!Tree) return;
    TQClass_QuarvoTreeNode* node =
        Tree->AddNameDescriptorNode(nullptr, quint16(3598), QStringLiteral("CALCPARS"), 125, nullptr);
    Tree->AddNameDescriptorNode(node, quint16(3712), QStringLiteral("%MESPARAMLONG"), 110, nullptr);
    Tree->AddNameDescriptorNode(node, quint16(3713), QStringLiteral("%MESPARAMSHORT"), 110, nullptr);
    Tree->AddNameDescriptorNode(node, quint16(7090), QStringLiteral("%MESPARAMUNIT"), 110, nullptr);
}

void TQClass_GraphicElementar::BuildInvTypeParameters(TQClass_QuarvoTree* Tree, int ActINVType, int BuildOptions) {
    const TQClass_LoadedQuarvoObject* object = DATA_GetObject();
    const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    const TQClass_ObjectTypeDefinitions* definitions = DATA_GetObjectTypeDefinitions();
    if (!Tree || !object || !description || !definitions) return;
    const QString invType = definitions->BuildInvTypeParameters(
        Tree, object->ObjectDescriptor(), ActINVType, TLTO_BuildFieldListOptions::FromUInt64(quint32(BuildOptions)));
    if (invType.isEmpty() || !(BuildOptions & 0x80)) return;
    const quint32 complexOptions = (BuildOptions & 0x100) ? 0x4100 : 0x4000;
    description->GUI_COMPLEX_BuildParameters(Tree, nullptr, invType, QString(),
                                             TLTO_BuildFieldListOptions::FromUInt64(complexOptions));
}

void TQClass_GraphicElementar::AddQueryTemplateStructures(const QString& SourceName, TQClass_QuarvoTree* Tree,
                                                          int TVOptions) {
    TQClass_Database* database = GetDATA_Database();
    if (!database || !Tree) return;
    const auto* query = dynamic_cast<const TQClass_QQSingleQuery*>(DATA_GetSourceQuery(SourceName));
    if (!query) return;
    auto helper = CreateRoot<TQClass_QQQueryHelper>();
    helper->BuildTableParameters(*database, *query, *Tree, TLTO_BuildFieldListOptions::FromUInt64(quint32(TVOptions)),
                                 INFO_UnitSystem());
}

void TQClass_GraphicElementar::AddDataSourceQueryParams(const QString& DataSourceQueryName, TQClass_QuarvoTree* Tree) {
    AddQueryTemplateStructures(DataSourceQueryName, Tree, 0x4800);
}

// ---- data tables of logs ----

QString TQClass_GraphicElementar::GetFinalLogDataSourceDesc(const QString& DataSourceName) {
    const TQClass_LoadedQuarvoObject* entry = DATA_GetObject();
    const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
    if (!object) return QString();
    QString result;
    if (!DataSourceName.isEmpty()) {
        result = object->TABLES_GetDataTableDescriptorFromDisplayDataSource(DataSourceName);
    } else if (SameText(object->ObjectDescriptor(), QStringLiteral("ABDBSEP3"))) {
        const QString source = QStringLiteral("SV_VERST");
        result = object->TABLES_GetDataTableDescriptorFromDisplayDataSource(source);
        if (SameText(result, source)) result.clear();
    }
    if (result.isEmpty()) result = object->LAYERS_AutoFindTable();
    return result;
}

QString TQClass_GraphicElementar::GetFinalLogDataTableDesc(const QString& DataSourceName) {
    return GetFinalLogDataSourceDesc(DataSourceName).section(QLatin1Char(':'), 0, 0);
}

QString TQClass_GraphicElementar::GetSignLevelFieldNames(const QString& DataSource, quint8 Level) {
    const TQClass_LoadedQuarvoObject* entry = DATA_GetObject();
    return entry && entry->LoadedObject ? entry->LoadedObject->LAYERS_GetSignLevelFieldNames(DataSource, Level)
                                        : QString();
}

} // namespace quarvo
