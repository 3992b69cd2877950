/*
 * Holds one object query with its settings, single queries and result, apart from running it,
 * which the engine does. The Init… methods build structured templates or a user statement and
 * append a single query to the list; the engine then fills the result child, and the remaining
 * methods read, sort, filter or rename what is there. Settings and children hang on numbered
 * idents, while Executed, ObjectDescriptor, RecCnt and the template collection are runtime state
 * that InitRuntime resets. A group query differs throughout: its stored result is its content, so
 * it counts as executed and keeps that result when it is stored. Many questions about the query as
 * a whole are answered from the first single query alone.
 */
#include "queries/objectqueries/TQClass_QQQuery.h"

#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_KeptQuarvoNode.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "definitions/TQClass_QQWhere.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "core/legacy/LegacyQueries.h"
#include "database/QuarvoQuerySQL.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QSet>

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_QuerySimple)
QUARVO_CLASS_IMPL(TQClass_QQQuery)

TQClass_QQQuery::~TQClass_QQQuery() {
    // In a destructor this call reaches the DoneRuntime of this class, never one of a derived
    // class. A second call does no harm to the template collection, because resetting an empty
    // pointer does nothing.
    DoneRuntime();
}

// The deletion stands here because the element class is fully included in this file; a delete
// needs the complete type to run the right destructors.
void TQClass_QQQuery::TTemplatesDeleter::operator()(TQuarvoObjectCollectionBase<TQClass_QQSingleQuery>* ATemplates) const {
    delete ATemplates;
}

// The numbers are the idents under which the children are found again: the accessors below ask for
// 5 to 9, 11 and 15, and BeforeTQStore looks for 7. A number changed here must change there too. A
// default is set only when InitProperty returns true for its ident.
void TQClass_QQQuery::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetQueryName(GetText(1955));
    if (InitProperty<TQ_PropertyByte>(2)) SetQueryType(TQQ_QueryType::qqqqt_User);
    if (InitProperty<TQ_PropertyByte>(3)) SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
    if (InitProperty<TQ_PropertyByte>(4)) SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    InitQuarvoClass(TQClass_QQConfig::Class(), 5, 1);
    InitQuarvoClass(TQClass_QQQueries::Class(), 6);
    InitQuarvoClass(TQClass_QQResult::Class(), 7);
    InitQuarvoClass(TQClass_PreSelections::Class(), 8);
    InitQuarvoClass(TQClass_FavouredQueryLayouts::Class(), 9);
    if (InitProperty<TQ_PropertyByte>(10)) SetAllowForeignObjects(false);
    // The map layer configuration is a class of the map layers, known here by its number only.
    if (TQ_QuarvoClass layerConfig = QuarvoClassRegistry().GetQuarvoClass(QueryLayerConfigClassID))
        InitQuarvoClass(layerConfig, 11);
    else
        TQClass_KeptQuarvoNode::TakeLoadedChild(*this, 11);
    if (InitProperty<TQ_PropertyByte>(13)) SetReplaceDefaultQuarvoQuery(false);
    InitProperty<TQ_PropertyString>(14);
    InitQuarvoClass(TQClass_UserRestrictions::Class(), 15);
}

void TQClass_QQQuery::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11458);
    if (TQClass_QQConfig* config = GetQueryConfig()) {
        config->SetHelpClassID(11463);
        if (TQ_Quarvo* part = config->ConfigSysExecute()) part->SetHelpClassID(11467);
        if (TQ_Quarvo* part = config->ConfigQOM()) part->SetHelpClassID(11469);
    }
    if (TQClass_QQQueries* queries = Queries())
        if (TQ_Quarvo* singles = queries->SingleQueries()) singles->SetHelpClassID(11472);
    // The child is fetched directly and not by VYRA_LayerConfig, so the test for the kept node has
    // to be repeated here.
    if (auto* layerConfig = dynamic_cast<TQ_Quarvo*>(GetObject(11));
        layerConfig && !dynamic_cast<TQClass_KeptQuarvoNode*>(layerConfig))
        layerConfig->SetHelpClassID(11483);
}

QString TQClass_QQQuery::GetUserClassName() const {
    return GetText(2384);
}

// Takes the result out of the children for the time of the store, so that the objects found are
// not written with the query. A group keeps its result, because that is its content. Between this
// call and AfterTQStore the result child is not in its place, so methods that read QueryResult
// must not be called in between.
void TQClass_QQQuery::BeforeTQStore() {
    inherited::BeforeTQStore();
    FSavedResultsIndex = -1;
    if (QueryExecuteType() == TQQ_QueryExecuteType::qqqet_group) return;
    const int index = IndexOfIdent(7);
    if (index < 0) return;
    // SavedResults owns the detached result until AfterTQStore moves it back. The index is noted
    // only after that, so -1 still means that nothing was detached: a group, or a query without a
    // result child.
    SavedResults.reset(AtDelete(index));
    FSavedResultsIndex = index;
}

void TQClass_QQQuery::AfterTQStore() {
    // back to its own place, so that the query compares and copies as before the store
    if (FSavedResultsIndex >= 0 && SavedResults)
        AtInsert(std::min(FSavedResultsIndex, Count()), std::move(SavedResults));
    FSavedResultsIndex = -1;
    inherited::AfterTQStore();
}

// Starts the runtime state afresh, as for a query that has not run. FindObjectDataQueryTemplate
// uses the template collection without a check, so it may be called only after this method and
// before DoneRuntime.
void TQClass_QQQuery::InitRuntime() {
    inherited::InitRuntime();
    ObjectDescriptor.clear();
    TemplateObjID.clear();
    Executed = false;
    GetNewParams = false;
    FQueryWizzardActive = false;
    RecCnt = 0;
    FAllTemplates.reset(new TQuarvoObjectCollectionBase<TQClass_QQSingleQuery>);
}

void TQClass_QQQuery::DoneRuntime() {
    FAllTemplates.reset();
    inherited::DoneRuntime();
}

// Chooses one of three views. In the wizard only the attachments are shown (layouts, layer
// configuration, restrictions). A query whose configuration has a SortID other than 0 shows the
// configuration, its single queries and, unless it carries compare information, the attachments.
// Any other query shows just its first single query.
void TQClass_QQQuery::TreeViewUI_CreateChildNodes() {
    const auto addIf = [this](TQ_Quarvo* AChild) {
        if (AChild) TreeViewUI_AddChildClass(AChild);
    };
    const auto addAttachments = [&] {
        addIf(FavouredQueryLayouts());
        addIf(VYRA_LayerConfig());
        addIf(UserRestrictions());
    };
    if (FQueryWizzardActive) {
        addAttachments();
        return;
    }
    TQClass_QQConfig* config = GetQueryConfig();
    if (config && config->SortID != 0) {
        addIf(config);
        addIf(Queries()->SingleQueries());
        if (!Compare_HasCompareInfo()) addAttachments();
        return;
    }
    addIf(FirstSingleQuery());
}

TQ_QuarvoClass TQClass_QQQuery::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (FQueryWizzardActive) return TQFrame_QuerySimple::Class();
    return inherited::GetFrameClass(ReferenzType);
}

// Returns the first template whose object descriptor and data type number both match, so the order
// of the collection decides between several. An empty table descriptor accepts any table.
// Descriptors compare without regard to case; null means that no template fits.
TQClass_QQSingleQuery* TQClass_QQQuery::FindObjectDataQueryTemplate(const QString& AObjectDescriptor,
                                                                    const QString& ATableDescriptor,
                                                                    int ADataTypeNumber) const {
    for (int i = 0; i < FAllTemplates->Count(); ++i) {
        TQClass_QQSingleQuery* single = FAllTemplates->At(i);
        if (SameText(single->TempTemplateLocType, AObjectDescriptor) && single->TempTemplateTabType == ADataTypeNumber &&
            (ATableDescriptor.isEmpty() || SameText(single->TempTemplateTabDesc, ATableDescriptor)))
            return single;
    }
    return nullptr;
}

// Copies only the descriptor and the template id. Executed, RecCnt and the template collection
// stay as they are in the target, so a copy does not count as executed merely because its source
// was. A source of another class adds nothing here.
void TQClass_QQQuery::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_QQQuery*>(Source)) {
        TemplateObjID = source->TemplateObjID;
        ObjectDescriptor = source->ObjectDescriptor;
    }
}

TSTMIdf TQClass_QQQuery::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_LOCMESQUERY, OldStreamClassID);
}

// The low byte of the version selects the format: 0x0103, for example, gives 3. Below 3 the stream
// holds the older object tree, which is read whole and converted; 3 has today's structure but is
// read with StreamStringMode 0; higher values are read as they are.
void TQClass_QQQuery::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    const int high = version & 0xFF;
    if (high < 3) {
        // the older root reads the stream header again as its start
        S.SetPosition(0);
        std::unique_ptr<TQQ_ObjQuery> older;
        {
            // The string mode is global state, so it is changed only inside this block and is back
            // to its former value before AssignFromOlderQuery runs.
            ScopedValue<quint8> singleByte(StreamStringMode, 0);
            TSReader reader(S);
            older = GetAs<TQQ_ObjQuery>(reader);
        }
        // A stream that does not hold an older query as its root ends with text 1631 before
        // anything is assigned to this query.
        if (!older) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
        AssignFromOlderQuery(*older);
        return;
    }
    if (high == 3) {
        ScopedValue<quint8> singleByte(StreamStringMode, 0);
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    inherited::LoadQuarvoClassFromStream(S);
}

namespace {

// A structured template on one table T: FROM T, the destination fields T.PRJ_ID and T.LOCID.
TQClass_QQSingleQuery* AddTableTemplate(TQClass_QQQuery& AQuery, const QString& ATableName) {
    AQuery.SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    AQuery.SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
    TQClass_QQSingleQuery* single = AQuery.Queries()->SingleQueries()->AddSingleQuery();
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    single->Tables()->AddTable(ATableName);
    TQClass_QQTemplateDef& templateDef = *single->TemplateDef();
    templateDef.TemplateJoin()->SetFrom(ATableName);
    templateDef.TemplateDestFields()->SetDestPRJIDField(ATableName + QStringLiteral(".PRJ_ID"));
    templateDef.TemplateDestFields()->SetDestLOCIDField(ATableName + QStringLiteral(".LOCID"));
    return single;
}

} // namespace

// Replaces all single queries by one. The condition field is used as given, so it must carry its
// table name, as in "T.LOCTYPE"; an empty one leaves the query without a condition and it finds
// the whole table. Objects of an earlier run stay in the result until the next run clears them.
void TQClass_QQQuery::InitSimpleLocQuery(const QString& ATableName, const QString& AConditionField,
                                         const QString& ACondition, bool AAddDisplay) {
    Queries()->SingleQueries()->FreeAll();
    // A new question: the next run runs it.
    Executed = false;
    TQClass_QQSingleQuery* single = AddTableTemplate(*this, ATableName);
    if (!AConditionField.isEmpty()) single->Where()->AddOr()->AddAnd(AConditionField, ACondition, true);
    if (AAddDisplay) single->Visuals()->AddVisual(ATableName + QStringLiteral(".LONGNAME"));
}

// Joins the condition to the first group, so it narrows what that group already selects; further
// groups joined by OR are not narrowed. Call it before the run: Executed is not reset here, and a
// query that counts as executed is not run again. Without a single query nothing happens.
void TQClass_QQQuery::AddCondition(const QString& AConditionField, const QString& ACondition) {
    TQClass_QQSingleQuery* single = FirstSingleQuery();
    if (!single) return;
    TQClass_QQWhere& where = *single->Where();
    TQClass_QQOr* group = where.Count() > 0 ? where.Or(0) : where.AddOr();
    group->AddAnd(AConditionField, ACondition, true);
}

// The day is fixed as text when this method is called, for example 20240131 for 31 January 2024,
// so a query kept overnight still asks for the day on which it was built. Unlike
// InitSimpleLocQuery, it keeps the single queries already in the list.
void TQClass_QQQuery::InitCreateLocNowQuery(const QString& ATableName) {
    TQClass_QQSingleQuery* single = AddTableTemplate(*this, ATableName);
    single->Where()->AddOr()->AddAnd(ATableName + QStringLiteral(".PHYSFILE"),
                                     TQClass_QQAnd::TextCondition(QStringLiteral("="),
                                                                  FormatDateTime(QStringLiteral("yyyymmdd"), Date())),
                                     true);
    single->Visuals()->AddVisual(ATableName + QStringLiteral(".LONGNAME"));
}

// Both lists number their entries from 0, so an index has a meaning only together with the list
// that was run. ExecuteSequence must therefore not change between the run and this look-up. Null
// for an index outside the list, such as a negative one.
TQClass_QQSingleQuery* TQClass_QQQuery::ResultSingleQuery(const TQClass_QQResultObject& AResultObject) const {
    // A run sets the index to the position of the single query in the list it ran.
    const TQClass_QQQueries& queries = *Queries();
    const TQClass_QQSingleQueries& singles =
        queries.ExecuteSequence() ? *queries.SequenceQueries() : *queries.SingleQueries();
    const int index = AResultObject.SingleQueryIndex;
    return index >= 0 && index < singles.Count() ? singles.SingleQuery(index) : nullptr;
}

// Rebuilds the display name of a result object from the changed object's data instead of running
// the query again. A macro, when set, decides alone; otherwise the name is put together from the
// display columns in their order. AFound tells the caller whether any value was found; when it
// stays false, the text may consist of the columns' extension texts only.
QString TQClass_QQQuery::GetChangedObjectName(const TQClass_QQResultObject& AResultObject, IQQChangedObject& AObject,
                                              bool& AFound) const {
    AFound = false;
    const TQClass_QQSingleQuery* single = ResultSingleQuery(AResultObject);
    if (!single) return {};
    if (!single->VisualUpdateMacro().isEmpty()) {
        AFound = true;
        return AObject.ChangedObject_TranslateGeneralData(single->VisualUpdateMacro(), AResultObject.ObjectIdent());
    }
    QString result;
    const TQClass_QQVisuals& visuals = *single->Visuals();
    for (int i = 0; i < visuals.Count(); ++i) {
        const TQClass_QQVisual* visual = visuals.Visual(i);
        if (!visual || visual->FieldName().isEmpty()) continue;
        const QString& fieldName = visual->FieldName();
        const int point = fieldName.indexOf(QLatin1Char('.'));
        // Only the part after the first point counts: "T.LOCID" gives "LOCID". A column without a
        // point gives an empty field name and so matches neither LOCID nor PRJ_ID, which are
        // compared with exact case.
        const QString field = point < 0 ? QString() : fieldName.mid(point + 1);
        bool inRegisterTable = false;
        if (field == QStringLiteral("LOCID")) {
            result += QString::number(AResultObject.LocationID());
            AFound = true;
        } else if (field == QStringLiteral("PRJ_ID")) {
            result += AResultObject.PRJID();
            AFound = true;
        } else if (AObject.ChangedObject_HasGeneralDataField(field, inRegisterTable)) {
            const QString upper = UpperCase(field);
            // A long or short name from the register table replaces the text collected so far,
            // where other fields are appended. With the columns T.LOCID (extension " - ") and
            // T.LONGNAME, object 12 first gives "12 - ", and the long name "B1" then makes the
            // result "B1". A null value leaves the collected text alone.
            if (inRegisterTable && (upper == QStringLiteral("LONGNAME") || upper == QStringLiteral("SHORTNAME"))) {
                if (const QVariant value = AObject.ChangedObject_RegisterValue(field);
                    value.isValid() && !value.isNull()) {
                    result = value.toString();
                    AFound = !result.isEmpty();
                }
            } else {
                AFound = true;
                result += AObject.ChangedObject_FieldContent(field);
            }
        }
        // The extension text follows also when the column gave no value, so separators keep their
        // places.
        result += visual->ExtendText();
    }
    return result;
}

namespace {

// The location-project join of two tables.
QString LocationProjectJoin(const QString& ALeft, const QString& ARight) {
    return Trim(QStringLiteral("%1 INNER JOIN %2 ON (%3.LOCID = %4.LOCID) AND (%5.PRJ_ID = %6.PRJ_ID)")
                    .arg(ALeft, ARight, ALeft, ARight, ALeft, ARight));
}

// The destination fields of a measuring-point result: project, number, coordinates and system of the location
// register L, the measuring-point id AIdField (also as the object id).
void SetLocationDestFields(TQClass_QQTemplateDestFields& ADest, const QString& ALocReg, const QString& AIdField) {
    ADest.SetDestPRJIDField(ALocReg + QStringLiteral(".PRJ_ID"));
    ADest.SetDestLOCIDField(ALocReg + QStringLiteral(".LOCID"));
    ADest.SetDestXCOORDField(ALocReg + QStringLiteral(".XCOORD"));
    ADest.SetDestYCOORDField(ALocReg + QStringLiteral(".YCOORD"));
    ADest.SetDestINVIDField(AIdField);
    ADest.SetDestOIDField(AIdField);
    ADest.SetDestEPSGField(ALocReg + QStringLiteral(".EPSG"));
}

} // namespace

// Appends a template on the location register of the table set: the prefix "QUARVO" gives
// QUARVO_LOC_LOCREG. An empty type descriptor adds no condition, so locations of every type are
// found.
void TQClass_QQQuery::InitLocTypeQuery(const QString& AObjectTypeDescriptor, const QString& ATableSetPrefix) {
    SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
    const QString reg = ATableSetPrefix + QStringLiteral("_LOC_LOCREG");
    TQClass_QQSingleQuery* single = Queries()->SingleQueries()->AddSingleQuery();
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    single->Tables()->AddTable(reg);
    single->TemplateDef()->TemplateJoin()->SetFrom(reg);
    single->SetDefaultTemplateFieldsToTable(reg, TWhatFields::templateFields_Where);
    single->SetDefaultTemplateFieldsToTable(reg, TWhatFields::templateFields_Dest);
    if (!AObjectTypeDescriptor.isEmpty())
        single->Where()->AddOr()->AddAnd(reg + QStringLiteral(".LOCTYPE"),
                                         TQClass_QQAnd::TextCondition(QStringLiteral("="), AObjectTypeDescriptor), true);
    single->Visuals()->AddVisual(reg + QStringLiteral(".LONGNAME"));
    single->ResultFields()->AddResultField(reg + QStringLiteral(".LONGNAME"));
}

// The register type decides where the measuring-point id is read. For the location register it is
// that table itself, without a join; for the two other registers their table is joined to the
// location register, which goes on supplying project, number and coordinates.
void TQClass_QQQuery::InitInvTypeQuery(const QString& AInvTypeDescriptor, TMesPointRegType ARegType,
                                       const QString& ATableSetPrefix) {
    SetQueryResultType(TQQ_QueryResultType::qqqrt_mes);
    SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
    const QString loc = ATableSetPrefix + QStringLiteral("_LOC_LOCREG");
    TQClass_QQSingleQuery* single = Queries()->SingleQueries()->AddSingleQuery();
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    TQClass_QQTemplateDef& templateDef = *single->TemplateDef();
    QString reg;
    switch (ARegType) {
    case TMesPointRegType::mprt_LocReg:
        reg = loc;
        single->Visuals()->AddVisual(loc + QStringLiteral(".LONGNAME"));
        single->ResultFields()->AddResultField(loc + QStringLiteral(".LONGNAME"));
        templateDef.TemplateJoin()->SetFrom(loc);
        break;
    case TMesPointRegType::mprt_FilReg:
    case TMesPointRegType::mprt_PrbReg: {
        const QString name = ARegType == TMesPointRegType::mprt_FilReg ? QStringLiteral("FILREG")
                                                                        : QStringLiteral("PRBREG");
        reg = ATableSetPrefix + QStringLiteral("_LOC_") + name;
        single->Tables()->AddTable(reg);
        // The same four fields go into the display columns and the result fields, so the macro
        // below finds each field it names among the columns read.
        for (const QString& field : {loc + QStringLiteral(".SHORTNAME"), reg + QStringLiteral(".INVNAME"),
                                     reg + QStringLiteral(".INVZBEG"), reg + QStringLiteral(".INVZEND")}) {
            single->Visuals()->AddVisual(field);
            single->ResultFields()->AddResultField(field);
        }
        // In "INVZEND$$" the first sign closes one placeholder and the second opens the next, so
        // the ending value and its "~US" part follow each other without a space. The table names
        // are written in full here, since the macro works on the columns of the result.
        single->SetVisualMacro(QStringLiteral("$") + loc + QStringLiteral(".SHORTNAME$ : $") + reg +
                               QStringLiteral(".INVNAME$ ($") + reg + QStringLiteral(".INVZBEG$ - $") + reg +
                               QStringLiteral(".INVZEND$$") + reg + QStringLiteral(".INVZEND~US$)"));
        // The counterpart for GetChangedObjectName, which hands it to the changed object. It names
        // the register without the table set prefix, as in "$FILREG(%INVID).INVNAME$", so a change
        // to the display above has to be made in both macros.
        single->SetVisualUpdateMacro(QStringLiteral("$SHORTNAME$ : $") + name + QStringLiteral("(%INVID).INVNAME$ ($") +
                                     name + QStringLiteral("(%INVID).INVZBEG$ - $") + name +
                                     QStringLiteral("(%INVID).INVZEND$$") + name +
                                     QStringLiteral("(%INVID).INVZEND~US$)"));
        templateDef.TemplateJoin()->SetFrom(LocationProjectJoin(loc, reg));
        break;
    }
    default:
        break;
    }
    // The location register is added for every register type, after the joined table if there is
    // one, because the destination fields below read from it in each case.
    single->Tables()->AddTable(loc);
    single->SetDefaultTemplateFieldsToTable(loc, TWhatFields::templateFields_Where);
    const QString regPrefix = reg.isEmpty() ? QString() : reg + QLatin1Char('.');
    SetLocationDestFields(*templateDef.TemplateDestFields(), loc, regPrefix + QStringLiteral("INVID"));
    // The pattern places the descriptor at positions 10 to 12 of the id, counted from 0: "ABC"
    // gives ten "_", then "ABC", then three "_". Each "_" stands for exactly one character, so a
    // descriptor must have three characters to match an id of 16.
    if (!AInvTypeDescriptor.isEmpty())
        single->Where()->AddOr()->AddAnd(
            regPrefix + QStringLiteral("INVID"),
            TQClass_QQAnd::TextCondition(QStringLiteral(" LIKE "), QString(10, QLatin1Char('_')) + AInvTypeDescriptor +
                                                                       QString(3, QLatin1Char('_'))),
            true);
}

// Joins the locations to the layer table and keeps those with the given number; 7 gives the
// condition "=7". Both conditions go into one group, so with AWithResult the same layer row must
// meet them both. A location with several matching layers comes back in several rows, which the
// engine's check for duplicates reduces to one object. The result and execute types are left as
// they are.
void TQClass_QQQuery::InitQLQQuery(quint16 ANumber, bool AWithResult) {
    const QString loc = QStringLiteral("QUARVO_LOC_LOCREG");
    const QString layer = QStringLiteral("QUARVO_QLQ_LAYER");
    TQClass_QQSingleQuery* single = Queries()->SingleQueries()->AddSingleQuery();
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    single->Tables()->AddTable(loc);
    single->Tables()->AddTable(layer);
    TQClass_QQTemplateDef& templateDef = *single->TemplateDef();
    templateDef.TemplateWhereFields()->SetWherePRJIDField(loc + QStringLiteral(".PRJ_ID"));
    templateDef.TemplateWhereFields()->SetWhereLOCIDField(loc + QStringLiteral(".LOCID"));
    SetLocationDestFields(*templateDef.TemplateDestFields(), loc, loc + QStringLiteral(".INVID"));
    single->Visuals()->AddVisual(loc + QStringLiteral(".LONGNAME"));
    for (const char* field : {".PRJ_ID", ".LOCID", ".INVID", ".LONGNAME", ".SHORTNAME"})
        single->ResultFields()->AddResultField(loc + QLatin1String(field));
    templateDef.TemplateJoin()->SetFrom(LocationProjectJoin(loc, layer));
    TQClass_QQOr* group = single->Where()->AddOr();
    group->AddAnd(layer + QStringLiteral(".QLQ_ID"), QStringLiteral("=") + QString::number(ANumber), true);
    if (AWithResult) group->AddAnd(layer + QStringLiteral(".RES_ID"), QStringLiteral("<>0"), true);
}

// The only builder here that stores a finished statement instead of a template. The query type set
// with it makes CanDuplicateLoc and CanCreateLoc answer false for this query.
void TQClass_QQQuery::InitDUMTProjectQuery(int AProjectNumber, const QString& ATableSetPrefix,
                                           const QString& ADisplayField) {
    SetQueryType(TQQ_QueryType::qqqqt_VirtualProjekt);
    const QString table = ATableSetPrefix + QStringLiteral("_DUMT_PRJLOC");
    TQClass_QQSingleQuery* single = Queries()->SingleQueries()->AddSingleQuery();
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserSQL);
    single->UserSQL()->SetSQL(QDO_VirtualProjectQuerySQL(table, ADisplayField, AProjectNumber));
    single->Visuals()->AddVisual(table + ADisplayField);
}

// Meant for a result that holds one project: only the first project entry changes, but the project
// part of every object id is replaced. With the new id "NEW002", "OLD0010000012000" becomes
// "NEW0020000012000". The new id must have six characters, or the object ids change their length.
// Without a project entry the objects stay unchanged as well.
void TQClass_QQQuery::ChangeGroupProjectParams(const QString& ANewDatabaseName, const QString& ANewProjectID) {
    TQClass_QQResult& result = *QueryResult();
    TQClass_ProjectList& projects = *result.Projects();
    if (projects.Count() == 0) return;
    TQClass_ProjectParams* first = projects.Project(0);
    if (!first) return;
    first->SetPrjDatabaseName(ANewDatabaseName);
    first->SetPrjID(ANewProjectID);
    if (ChangeProjectParamsHook) ChangeProjectParamsHook(ANewDatabaseName, ANewProjectID, *first);
    TQClass_QQResultObjects& objects = *result.Objects();
    for (int i = 0; i < objects.Count(); ++i)
        if (TQClass_QQResultObject* object = objects.ResultObject(i))
            object->SetObjectIdent(ANewProjectID + object->ObjectIdent().mid(6));
}

// The sequence queries are a list of their own and must follow too, or a sequence run would still
// ask for the old project. That list may be missing, which the loop condition allows for.
void TQClass_QQQuery::ChangeQueryPrjID(const QString& AOldProjectID, const QString& ANewProjectID) {
    for (TQClass_QQSingleQueries* list : {Queries()->SingleQueries(), Queries()->SequenceQueries()})
        for (int i = 0; list && i < list->Count(); ++i)
            if (TQClass_QQSingleQuery* single = list->SingleQuery(i))
                single->ChangeQueryPrjID(AOldProjectID, ANewProjectID);
}

// Makes a result without running a statement. The last three characters of the id decide:
// "ABC1230000012000" ends in "000" and is a location, "ABC1230000012001" is a measuring point. The
// id itself serves as the display name. With AClear the old result is already gone when a bad id
// raises text 5931.
void TQClass_QQQuery::MakeResultFromObjectID(const QString& ADatabaseName, const QString& AObjectID, bool AClear) {
    if (AClear) ClearResult();
    if (AObjectID.size() != 16 || AObjectID.contains(QLatin1Char('$')))
        throw EQuarvoError::CreateResFmt(5931, {AObjectID});
    TQClass_QQResult& result = *QueryResult();
    if (AObjectID.mid(13, 3) != QStringLiteral("000")) {
        result.Objects()->AddMesPointObject(AObjectID, AObjectID);
        SetQueryResultType(TQQ_QueryResultType::qqqrt_mes);
    } else {
        result.Objects()->AddLocationObject(AObjectID, AObjectID);
        SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    }
    const QString projectID = AObjectID.left(6);
    // The project is added once, however many ids share it; its database name is the one given
    // with the first of them.
    if (!result.Projects()->FindProjectParams(projectID)) {
        auto params = CreateRoot<TQClass_ProjectParams>();
        params->SetPrjID(projectID);
        params->SetPrjDatabaseName(ADatabaseName);
        result.CheckAddProject(*params);
    }
    // Keeps the engine from running the query, which would clear the result made here.
    Executed = true;
}

// The result type of the query is that of the last id, since each call sets it again. A bad id
// raises and ends the loop, with the objects before it already in the result. An empty list leaves
// a cleared result and does not touch Executed.
void TQClass_QQQuery::MakeResultFromObjectIDs(const QString& ADatabaseName, const TStringList& AObjectIDs) {
    ClearResult();
    for (int i = 0; i < AObjectIDs.Count(); ++i) MakeResultFromObjectID(ADatabaseName, AObjectIDs.Strings(i), false);
}

TQClass_QQResultObject* TQClass_QQQuery::ObjectAt(int AIndex) const {
    return QueryResult()->Objects()->ResultObject(AIndex);
}

// Every sort type other than none and ascending sorts downwards.
void TQClass_QQQuery::ReSortResultObjects() {
    TQClass_QQResultObjects& objects = *QueryResult()->Objects();
    if (objects.Count() == 0) return;
    switch (Queries()->SortType()) {
    case TQQ_SingleQueriesSort::qqsqs_NoSort:
        return;
    case TQQ_SingleQueriesSort::qqsqs_AscSort:
        objects.SortUp(false);
        return;
    default:
        objects.SortDown(false);
        return;
    }
}

// Appends to the list without clearing it. A location is written as project and number, for
// example "ABC123,12", a measuring point as its whole id; for other result types nothing is added.
// The type asked for sets the form only, the objects are not filtered by it.
void TQClass_QQQuery::GetObjectList(TQQ_QueryResultType AResultType, TStringList& AList) const {
    const TQClass_QQResultObjects& objects = *QueryResult()->Objects();
    for (int i = 0; i < objects.Count(); ++i) {
        const TQClass_QQResultObject* object = objects.ResultObject(i);
        if (!object) continue;
        if (AResultType == TQQ_QueryResultType::qqqrt_loc)
            AList.Add(object->PRJID() + QLatin1Char(',') + QString::number(object->LocationID()));
        else if (AResultType == TQQ_QueryResultType::qqqrt_mes)
            AList.Add(object->ObjectIdent());
    }
}

QString TQClass_QQQuery::GetQueryLabelMacro(bool AWithTableNames) const {
    if (QueryExecuteType() == TQQ_QueryExecuteType::qqqet_group) return QStringLiteral("{SHORTNAME}");
    const TQClass_QQSingleQuery* single = FirstSingleQuery();
    if (!single) return {};
    QString result;
    const TQClass_QQVisuals& visuals = *single->Visuals();
    for (int i = 0; i < visuals.Count(); ++i) {
        const TQClass_QQVisual* visual = visuals.Visual(i);
        if (!visual) continue;
        QString field = visual->FieldName();
        if (!AWithTableNames) {
            const int point = field.indexOf(QLatin1Char('.'));
            if (point >= 0) field = field.mid(point + 1);
        }
        result += QLatin1Char('{') + field + QLatin1Char('}') + visual->ExtendText();
    }
    return result;
}

// Changes every project entry, where ChangeGroupProjectParams changes the first one only. Other
// queries get their project entries from a run and are left alone.
void TQClass_QQQuery::HandleGroupDBName(const QString& ADatabaseName) {
    if (QueryExecuteType() != TQQ_QueryExecuteType::qqqet_group) return;
    TQClass_ProjectList& projects = *QueryResult()->Projects();
    for (int i = 0; i < projects.Count(); ++i)
        if (TQClass_ProjectParams* project = projects.Project(i)) project->SetPrjDatabaseName(ADatabaseName);
}

// A run skips the rows of hidden projects itself; a group is not run, so its stored objects are
// filtered here. The project ids are compared with exact case, and the project entries stay in the
// result.
void TQClass_QQQuery::RemoveObjectsFromHiddenProjects(const TStringList& AHiddenProjects) {
    if (QueryExecuteType() != TQQ_QueryExecuteType::qqqet_group || AHiddenProjects.Count() == 0) return;
    // A set, not the list's binary search: the list of hidden projects need not be sorted.
    QSet<QString> hidden;
    hidden.reserve(AHiddenProjects.Count());
    for (int i = 0; i < AHiddenProjects.Count(); ++i) hidden.insert(AHiddenProjects.Strings(i));
    TQClass_QQResultObjects& objects = *QueryResult()->Objects();
    // Backwards, because removing an entry moves the later ones down; a forward loop would skip
    // the object after each one removed.
    for (int i = objects.Count() - 1; i >= 0; --i)
        if (TQClass_QQResultObject* object = objects.ResultObject(i); object && hidden.contains(object->PRJID()))
            objects.AtFree(i);
}

bool TQClass_QQQuery::ObjectsHasFILPRBRegType(const TQClass_MeasurementDescription& ADescription) const {
    const TQClass_QQResultObjects& objects = *QueryResult()->Objects();
    for (int i = 0; i < objects.Count(); ++i) {
        const TQClass_QQResultObject* object = objects.ResultObject(i);
        if (!object) continue;
        const TMesPointRegType regType = ADescription.GetRegType(object->INVTYPE());
        if (regType == TMesPointRegType::mprt_FilReg || regType == TMesPointRegType::mprt_PrbReg) return true;
    }
    return false;
}

// Like the two methods after it, this looks at the first single query of the plain list, whichever
// single query ran last.
bool TQClass_QQQuery::LastSQuerySysTemplate() const {
    const TQClass_QQSingleQuery* single = FirstSingleQuery();
    return single && single->QueryType() == TQQ_SingleQueryType::qqsqt_UserTemplate;
}

QString TQClass_QQQuery::LastSQueryExecuteSQL() const {
    const TQClass_QQSingleQuery* single = FirstSingleQuery();
    return single ? single->LastExecuteSQL : QString();
}

// Gives a section with one parameter per line and an empty line at its end: one parameter "A=1"
// gives "[Query]", "A=1" and an empty line, each closed by CR LF. Without a single query the text
// is empty and has no section header either.
QString TQClass_QQQuery::LastSQueryPluginParams(const QString& ADatabaseUser) const {
    TQClass_QQSingleQuery* single = FirstSingleQuery();
    if (!single) return {};
    TStringList params;
    single->GetTemplateSQLParams(ADatabaseUser, params);
    QString result = QStringLiteral("[Query]\r\n");
    for (int i = 0; i < params.Count(); ++i) result += params.Strings(i) + QStringLiteral("\r\n");
    return result + QStringLiteral("\r\n");
}

// True for the templates of InitInvTypeQuery and InitQLQQuery, whose destination fields include
// the coordinate system; AddTableTemplate sets only project and number.
bool TQClass_QQQuery::HasEPSGField() const {
    const TQClass_QQSingleQuery* single = FirstSingleQuery();
    return single && !single->TemplateDef()->TemplateDestFields()->DestEPSGField().isEmpty();
}

bool TQClass_QQQuery::CanDuplicateLoc() const {
    if (QueryExecuteType() != TQQ_QueryExecuteType::qqqet_sqlselect) return false;
    switch (QueryType()) {
    case TQQ_QueryType::qqqqt_AllObjects:
    case TQQ_QueryType::qqqqt_LocTypes:
    case TQQ_QueryType::qqqqt_User:
    case TQQ_QueryType::qqqqt_UserSys:
    case TQQ_QueryType::qqqqt_SysExecute:
    case TQQ_QueryType::qqqqt_AllObjectsReplace:
        return true;
    default:
        return false;
    }
}

// Only queries by object type are limited. Their type must have an export filter, and ABDBSEP3 is
// refused before the filters are asked; while no filter list is set, the answer is false.
bool TQClass_QQQuery::CanSEPExport() const {
    if (QueryType() != TQQ_QueryType::qqqqt_LocTypes) return true;
    if (SameText(ObjectDescriptor, QStringLiteral("ABDBSEP3"))) return false;
    return QuarvoImportExportFilters && QuarvoImportExportFilters->GetFltr(ObjectDescriptor) != nullptr;
}

bool TQClass_QQQuery::HasGroundDescription(const TQClass_ObjectTypeDefinitions& ADefinitions) const {
    return QueryType() == TQQ_QueryType::qqqqt_LocTypes && ADefinitions.GroundDescription_Exists(ObjectDescriptor);
}

bool TQClass_QQQuery::CanLocTypeExport(const QString& AObjectTypeDescriptor) const {
    return QueryType() == TQQ_QueryType::qqqqt_LocTypes && SameText(ObjectDescriptor, AObjectTypeDescriptor);
}

// Access is open by default: a query without the restrictions child, or with restrictions switched
// off, is allowed for everyone. The current user is looked up only when restrictions are on.
bool TQClass_QQQuery::CheckUserRestrictions() const {
    const TQClass_UserRestrictions* restrictions = UserRestrictions();
    return !restrictions || !restrictions->RestrictionsEnabled() || restrictions->GetCurrentUserAllowed();
}

TQClass_FavouredQueryLayouts* TQClass_QQQuery::FavouredQueryLayouts() const {
    return GetObjectAs<TQClass_FavouredQueryLayouts>(9);
}

// Null also when the child is only a kept node, so a caller can take any pointer it gets as a real
// configuration.
TQ_Quarvo* TQClass_QQQuery::VYRA_LayerConfig() const {
    auto* child = GetObjectAs<TQ_Quarvo>(11);
    return dynamic_cast<TQClass_KeptQuarvoNode*>(child) ? nullptr : child;
}

TQClass_UserRestrictions* TQClass_QQQuery::UserRestrictions() const {
    return GetObjectAs<TQClass_UserRestrictions>(15);
}

// For a query by object type the descriptor must name a known type. ObjectDescriptor is runtime
// state that InitRuntime empties, so it has to be filled before this question has a useful answer.
bool TQClass_QQQuery::CanCreateLoc(const TQClass_ObjectTypeDefinitions& ADefinitions) const {
    switch (QueryType()) {
    case TQQ_QueryType::qqqqt_AllObjects:
    case TQQ_QueryType::qqqqt_AllObjectsReplace:
        return true;
    case TQQ_QueryType::qqqqt_LocTypes:
        return ADefinitions.FindObjectType(ObjectDescriptor, false) != nullptr;
    default:
        return false;
    }
}

// An object number of -1 removes all objects of the project. The loop runs backwards because each
// removal moves the later entries down, and the projects are tidied only afterwards, when it is
// known which of them still have objects.
bool TQClass_QQQuery::DeleteResultObj(const QString& AProjectID, int AObjectID) {
    TQClass_QQResultObjects& Objects = *QueryResult()->Objects();
    bool removed = false;
    for (int i = Objects.Count() - 1; i >= 0; --i)
        if (TQClass_QQResultObject* Object = Objects.ResultObject(i);
            Object->PRJID() == AProjectID && (AObjectID == -1 || Object->LocationID() == AObjectID)) {
            Objects.AtFree(i);
            removed = true;
        }
    QueryResult()->DeleteUnUsedProjects();
    return removed;
}

TQClass_QQResult* TQClass_QQQuery::QueryResult() const {
    return GetObjectAs<TQClass_QQResult>(7);
}

TQClass_QQQueries* TQClass_QQQuery::Queries() const {
    return GetObjectAs<TQClass_QQQueries>(6);
}

TQClass_PreSelections* TQClass_QQQuery::QuerySelections() const {
    return GetObjectAs<TQClass_PreSelections>(8);
}

// Reads the plain list even for a sequence query, whose own list is reached by SequenceQueries.
TQClass_QQSingleQuery* TQClass_QQQuery::FirstSingleQuery() const {
    const TQClass_QQSingleQueries& singles = *Queries()->SingleQueries();
    return singles.Count() > 0 ? singles.SingleQuery(0) : nullptr;
}

bool TQClass_QQQuery::HasParams() const {
    return QueryExecuteType() != TQQ_QueryExecuteType::qqqet_group && Queries()->SingleQueries()->HasParams();
}

// A group always counts as executed, whatever the flag says, because its result comes with it and
// there is nothing to run.
bool TQClass_QQQuery::IsExecuted() const {
    return QueryExecuteType() == TQQ_QueryExecuteType::qqqet_group || Executed;
}

// Leaves Executed as it is. A caller that wants the query to run again must reset the flag as
// well, as InitSimpleLocQuery does.
void TQClass_QQQuery::ClearResult() {
    QueryResult()->Clear();
    RecCnt = 0;
}

TQClass_QQConfig* TQClass_QQQuery::GetQueryConfig() const {
    return GetObjectAs<TQClass_QQConfig>(5);
}

int TQClass_QQQuery::ObjectCount() const {
    return QueryResult()->Objects()->Count();
}

// Copies one object of this query into another result. Null means that nothing was added: the
// project is not in this query's own result, the target already holds the object, or the object is
// neither a location nor a measuring point. Locations are compared by project and number,
// measuring points by their whole id.
TQClass_QQResultObject* TQClass_QQQuery::AddResultObject(TQClass_QQResult& AResult,
                                                         const TQClass_QQResultObject& AObject) const {
    const TQClass_ProjectParams* project = QueryResult()->Projects()->FindProjectParams(AObject.PRJID());
    if (!project) return nullptr;
    TQClass_QQResultObjects& Objects = *AResult.Objects();
    switch (AObject.ObjectType()) {
    case TQQResultObjectType::tmofot_location:
        if (Objects.FindLocationObject(AObject.PRJID(), AObject.LocationID())) return nullptr;
        break;
    case TQQResultObjectType::tmofot_mespoint:
        if (Objects.FindMesPointObject(AObject.ObjectIdent())) return nullptr;
        break;
    default:
        return nullptr;
    }
    // The project is added only after the checks above, so a refused object leaves no project
    // entry without objects behind.
    AResult.CheckAddProject(*project);
    // The entry starts as a location object even for a measuring point; AssignClass then assigns
    // the source object to it, so the two calls belong together.
    auto* copy = Objects.AddLocationObject(AObject.ObjectIdent(), AObject.VisName());
    copy->AssignClass(&AObject);
    return copy;
}

} // namespace quarvo
