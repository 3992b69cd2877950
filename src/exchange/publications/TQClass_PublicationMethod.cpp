/*
 * Builds the list of publication methods offered for a tree node and runs the configured ones.
 * SetupMethods adds the built-in methods that the node supports, then one for each stored
 * publication whose conditions hold, with a list of icons in the same order. Run puts the before
 * and after handlers around Execute. A configured method works on its own copy of the publication:
 * BeforeCreateUserUI prepares the parameters' input fields, Execute runs the active elements in
 * list order, AssignSQLParams puts the entered values into a statement, and AfterDestroyUserUI
 * frees the fields. The rows collected during a run are shared through FSelectedData.
 */
#include "exchange/publications/TQClass_PublicationMethod.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TQOM_Elementar.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "shell/tree/TQOMDB_Documents.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_FieldValidate.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <functional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PublicationMethod)
QUARVO_CLASS_IMPL(TQClass_PublicationMethodUserConfig)
QUARVO_CLASS_IMPL(TQClass_PublicationMethods)

namespace {

// Which kind of node a built-in method is offered at besides its capability.
enum class TMethodNodes : quint8 { Any, ObjectOrMesQueries, Documents };

// One built-in method of the list, in the order the list adds them.
struct TBuiltInMethod {
    quint16 ClassNumber;
    // Holds a member function of the node class, so a call takes the node as its argument.
    std::function<bool(const TQOM_Elementar&)> Capability;
    TMethodNodes Nodes;
    quint16 NameText;
    quint16 HintText;
    int Icon;
};

const std::vector<TBuiltInMethod>& BuiltInMethods() {
    using E = TQOM_Elementar;
    // Class 1243 stands in two rows that differ in node kind, hint and icon. Both ask the same
    // capability, so the node kind decides whether hint 5755 with icon 80 or hint 8457 with icon
    // 103 is offered.
    static const std::vector<TBuiltInMethod> rows = {
        {1272, &E::Publication_CanSendData, TMethodNodes::Any, 10441, 8305, 163},
        {1249, &E::Publication_CanMesExport, TMethodNodes::Any, 7206, 7207, 51},
        {1188, &E::Publication_CanSEPExport, TMethodNodes::Any, 2374, 2376, 17},
        {1243, &E::Publication_CanSHPExport, TMethodNodes::ObjectOrMesQueries, 5754, 5755, 80},
        {1243, &E::Publication_CanSHPExport, TMethodNodes::Documents, 5754, 8457, 103},
        {1271, &E::Publication_CanCreateDatabaseReport, TMethodNodes::Any, 8386, 8303, 138},
        {1248, &E::Publication_CanXMLExport, TMethodNodes::Any, 5703, 5717, 102},
        {1273, &E::Publication_CanAGSExport, TMethodNodes::Any, 5416, 5418, 42},
        {1312, &E::Publication_CanUnzipDataSequences, TMethodNodes::Any, 2796, 2796, 152},
        {1275, &E::Publication_CanGroundDescriptionsExport, TMethodNodes::Any, 4294, 4294, 152},
    };
    return rows;
}

// The tests use dynamic_cast, so nodes of derived classes match too. For Any the capability alone
// decides.
bool NodeMatches(const TQOM_Elementar& ANode, TMethodNodes ANodes) {
    switch (ANodes) {
    case TMethodNodes::ObjectOrMesQueries:
        return dynamic_cast<const TQOMDB_ObjectQuery*>(&ANode) != nullptr;
    case TMethodNodes::Documents:
        return dynamic_cast<const TQOMDB_DocumentElement*>(&ANode) || dynamic_cast<const TQOMDB_Documents*>(&ANode);
    default:
        return true;
    }
}

// An icon of the method image list; an empty icon without the image module.
QIcon MethodIcon(int AIndex) {
    // A missing image list and an index past its end both lead to the empty icon. The caller can
    // still append that one, which keeps the icon positions in step with the methods.
    if (MethodImages48Masked && AIndex < MethodImages48Masked->size()) return (*MethodImages48Masked)[AIndex];
    return QIcon();
}

// A letter, digit or "_" continues a parameter name.
bool ContinuesName(QChar c) {
    // Tells AssignSQLParams whether a name it found really ends there. For a parameter "P1" the
    // text "P10" is no match because "0" follows, while "P1)" is one.
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The method base

void TQClass_PublicationMethod::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
}

void TQClass_PublicationMethod::InitRuntime() {
    inherited::InitRuntime();
    FDBData_Object = CreateRuntimeClass<TQClass_DBData_Object>();
}

QString TQClass_PublicationMethod::GetExecuteCaption() const {
    return GetText(3526);
}

void TQClass_PublicationMethod::Run() {
    bool CanExecute = true;
    // Without a handler CanExecute stays true and the run goes ahead. A handler that sets it to
    // false ends Run before Execute, and FAfterExecute is not called then.
    if (FBeforeExecute) FBeforeExecute(this, CanExecute);
    if (!CanExecute) return;
    Execute();
    // Reached only when Execute returns: an exception skips this handler, but a cancelled run,
    // which returns normally, still calls it.
    if (FAfterExecute) FAfterExecute(this);
}

QString TQClass_PublicationMethod::AutomationParams() const {
    // The parameters are kept in the list that holds the method; a method outside such a list gets
    // an empty text.
    const auto* methods = dynamic_cast<const TQClass_PublicationMethods*>(ParentQuarvo);
    return methods ? methods->FAutomationParams : QString();
}

// ---------------------------------------------------------------------------------------------------------------
// The run of a publication

void TQClass_PublicationMethodUserConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Publication::Class(), 6);
}

void TQClass_PublicationMethodUserConfig::InitRuntime() {
    inherited::InitRuntime();
    // Null stands for "nothing collected yet"; the table is created on demand by
    // PrepareSelectData.
    FSelectedData.reset();
    FQQQueryHelper = CreateRuntimeClass<TQClass_QQQueryHelper>();
}

TQClass_Publication* TQClass_PublicationMethodUserConfig::PublicationConfig() const {
    return GetObjectAs<TQClass_Publication>(6);
}

void TQClass_PublicationMethodUserConfig::PrepareSelectData() {
    // Creates the table on the first call only. Later calls keep it, so that several SQL elements
    // of a run can add their rows to the same table.
    if (!FSelectedData) FSelectedData = CreateRuntimeClass<TQClass_Table>();
}

// The pointers stay owned by the publication's element list. The result is built anew on each
// call, so a change of an Active switch shows at the next call.
std::vector<TQClass_PublicationElement*> TQClass_PublicationMethodUserConfig::ActiveElements() const {
    std::vector<TQClass_PublicationElement*> active;
    const TQClass_Publication* publication = PublicationConfig();
    const TQClass_PublicationElements* elements = publication ? publication->Elements() : nullptr;
    if (elements)
        for (int i = 0; i < elements->Count(); ++i)
            if (TQClass_PublicationElement* element = elements->Element(i); element && element->Active())
                active.push_back(element);
    return active;
}

std::vector<TQClass_SQLParamsDef*> TQClass_PublicationMethodUserConfig::CollectSQLParamsDefs() const {
    std::vector<TQClass_SQLParamsDef*> definitions;
    const TQClass_Publication* publication = PublicationConfig();
    // The publication's own definition comes first, then those of the active SQL elements in list
    // order. AssignSQLParams depends on this order: when two definitions use the same name, the
    // earlier one supplies the value.
    if (publication && publication->SQLParamsDef()) definitions.push_back(publication->SQLParamsDef());
    for (TQClass_PublicationElement* element : ActiveElements())
        if (const auto* sql = dynamic_cast<const TQClass_PublicationElementSQLExecute*>(element);
            sql && sql->SQLExecute() && sql->SQLExecute()->SQLParamsDef())
            definitions.push_back(sql->SQLExecute()->SQLParamsDef());
    return definitions;
}

void TQClass_PublicationMethodUserConfig::Execute() {
    const TQClass_Publication* publication = PublicationConfig();
    const TQClass_PublicationElements* elements = publication ? publication->Elements() : nullptr;
    const int count = elements ? elements->Count() : 0;
    // Inactive elements count as steps too, and one step is added on top: with three elements the
    // begin handler gets 4, and the events report 1, 2 and 3 of 3.
    if (FExportProgressBegin) FExportProgressBegin(count + 1);
    // Clears rows that an earlier run may have left, since a run that raises does not get to the
    // clearing at the end of the loop.
    RemoveSelectData();
    try {
        for (int i = 0; i < count; ++i) {
            TQClass_PublicationElement* element = elements->Element(i);
            if (FExportProgressEvent) FExportProgressEvent(i + 1, count, element ? element->ParsedName(QOMClass) : QString());
            // Tested after the progress event, so that a cancel set by its handler stops the run
            // before this element starts.
            if (FCancel) break;
            // An element that returns false ends the run like a cancel by the user; setting
            // FCancel lets the caller see it afterwards. Inactive elements are skipped after their
            // progress event.
            if (element && element->Active() && !element->Execute(Database, QOMClass)) {
                FCancel = true;
                break;
            }
        }
        RemoveSelectData();
    } catch (...) {
        // The end handler is called on this path as well, so that a progress display that was
        // begun is also ended; the exception then goes on to the caller.
        if (FExportProgressEnd) FExportProgressEnd(this);
        throw;
    }
    if (FExportProgressEnd) FExportProgressEnd(this);
}

void TQClass_PublicationMethodUserConfig::BeforeCreateUserUI() {
    for (TQClass_SQLParamsDef* definition : CollectSQLParamsDefs())
        for (TQClass_SQLParam* param : definition->NamedParams()) {
            // An existing field definition is reused. A new one takes its settings from the named
            // database field, if a name and a database are given.
            TQClass_FieldDef* field = param->InputFieldDef();
            if (!field) {
                field = param->CreateInputFieldDef();
                if (!param->QuarvoFieldName().isEmpty() && Database)
                    FQQQueryHelper->FieldDefNeeded(*Database, param->QuarvoFieldName(), {}, *field);
            }
            bool needsLongTexts = false;
            const TQClass_SQLParamEnumerationValues* values = param->EnumerationValues();
            // A missing list and an empty one are treated alike: the field then uses its own
            // dictionary, loaded from the database. AfterDestroyUserUI makes the same distinction
            // when it unloads.
            if (!values || values->Count() == 0) {
                if (!field->Field_Dic().isEmpty() && Database) Database->DICTIONARY_LoadDictionary(field->Field_Dic(), {});
                const TVAL_InpFldType kind = field->DictionaryInputType();
                needsLongTexts = kind == TVAL_InpFldType::TVKK_NoEditC || kind == TVAL_InpFldType::TVKK_NoEditK ||
                                 kind == TVAL_InpFldType::TVKK_EditK;
            } else {
                TStringList items;
                // Each value becomes one dictionary line, the value and its display text with a
                // tab between them: value "1" with text "Yes" gives "1", tab, "Yes".
                for (int i = 0; i < values->Count(); ++i)
                    if (const TQClass_SQLParamEnumerationValue* value = values->EnumerationValue(i))
                        items.Add(value->Value() + QLatin1Char('\t') + value->DisplayText());
                const QString descriptor = param->InputRuntimeDictionaryName();
                if (QuarvoDictionaryRegistration) {
                    // Unloaded first, so that a dictionary still registered under this descriptor
                    // does not stand in the way of the current values.
                    QuarvoDictionaryRegistration->UnLoadDictionary(descriptor);
                    QuarvoDictionaryRegistration->CreateInMemDic(descriptor, descriptor, 0, items);
                }
                field->SetField_Dic(descriptor);
                field->SetDictionaryInputType(TVAL_InpFldType::TVKK_NoEditC);
                needsLongTexts = true;
            }
            // Comes after the dictionary and the input type are set, and before ValidateOptions is
            // read below to receive the long texts.
            field->PrepareValidationOptions();
            if (needsLongTexts && QuarvoDictionaryRegistration && field->ValidateOptions() &&
                QuarvoDictionaryRegistration->GetDictionaryByDescriptor(field->Field_Dic())) {
                TStringList longs;
                QuarvoDictionaryRegistration->GetDefaultLongs(field->Field_Dic(), longs, false);
                field->ValidateOptions()->SetDictionaryLongItems(longs);
            }
            // Sets the input back to the default each time the window is prepared, so values
            // entered earlier are not carried over.
            param->SetInputValue(param->DefaultValue());
        }
    for (TQClass_PublicationElement* element : ActiveElements()) element->BeforeCreateUserUI();
}

// The counterpart of BeforeCreateUserUI. Both go through the active elements only, so the Active
// switches must not change between the two calls, or the fields of an element switched off
// meanwhile would stay.
void TQClass_PublicationMethodUserConfig::AfterDestroyUserUI() {
    for (TQClass_SQLParamsDef* definition : CollectSQLParamsDefs())
        for (TQClass_SQLParam* param : definition->NamedParams()) {
            const TQClass_SQLParamEnumerationValues* values = param->EnumerationValues();
            // Only the dictionaries built from enumeration values are unloaded; those loaded from
            // the database stay.
            if (values && values->Count() > 0 && QuarvoDictionaryRegistration)
                QuarvoDictionaryRegistration->UnLoadDictionary(param->InputRuntimeDictionaryName());
            param->FreeInputFieldDef();
        }
    for (TQClass_PublicationElement* element : ActiveElements()) element->AfterDestroyUserUI();
}

bool TQClass_PublicationMethodUserConfig::CloseMethodAfterExecute() const {
    const TQClass_Publication* publication = PublicationConfig();
    return publication && publication->CloseDatabaseAfterExecute();
}

bool TQClass_PublicationMethodUserConfig::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    if (const auto* definition = dynamic_cast<const TQClass_SQLParamsDef*>(AClass)) {
        // A definition without an owning element belongs to the publication itself and is checked
        // in any case; one that belongs to an inactive element is not, as its statement will not
        // run.
        const auto* owner = definition->GetParentClass<TQClass_PublicationElement>();
        if ((!owner || owner->Active()) && !definition->ValidateSQLParams(ValidInfo)) return false;
    }
    // The active elements are checked whatever AClass is. The first invalid one ends the check, so
    // ValidInfo describes that one.
    for (TQClass_PublicationElement* element : ActiveElements())
        if (!element->ClassIsValid(element, ValidInfo)) return false;
    return true;
}

QString TQClass_PublicationMethodUserConfig::AssignSQLParams(const QString& ASQL) const {
    // Uses the connection of the node's database and raises without one, because the values are
    // formatted by the connection.
    const TQDODatabase* connection = Database ? Database->QDODatabase() : nullptr;
    if (!connection) throw Exception(QStringLiteral("A publication's parameters need the node's database."));
    return AssignSQLParams(*connection, ASQL);
}

QString TQClass_PublicationMethodUserConfig::AssignSQLParams(const TQDODatabase& AConnection,
                                                             const QString& ASQL) const {
    struct TNamedValue {
        const TQClass_SQLParam* Param;
        QString Name;
        QString Value;
        bool Formatted = false;
    };
    std::vector<TNamedValue> params;
    for (const TQClass_SQLParamsDef* definition : CollectSQLParamsDefs())
        for (const TQClass_SQLParam* param : definition->NamedParams()) params.push_back({param, param->ParamName(), {}});
    // The longest name first, so that of two names where one begins the other the right one is found.
    std::stable_sort(params.begin(), params.end(),
                     [](const TNamedValue& a, const TNamedValue& b) { return a.Name.size() > b.Name.size(); });
    // Formats a value when its name is first found and keeps it for further finds; parameters that
    // the statement does not use are not formatted. The returned reference points into params,
    // which must not grow or be reordered from here on.
    const auto format = [&AConnection](TNamedValue& AParam) -> const QString& {
        if (AParam.Formatted) return AParam.Value;
        const QString entered = AParam.Param->InputValue();
        const TQuarvoFieldType type = AParam.Param->InputFieldType();
        if (type == TQuarvoFieldType::quarft_Unknown) {
            AParam.Value = entered;
        } else {
            QString condition;
            AParam.Value = AConnection.QDO_FormatPortalParameter(entered, type, condition);
        }
        AParam.Formatted = true;
        return AParam.Value;
    };
    QString result;
    result.reserve(ASQL.size());
    qsizetype i = 0;
    // One pass from left to right. With "P1" giving 5 and "P10" giving 7, "a=P10 and b=P1" becomes
    // "a=7 and b=5". Inserted values go to result and are not searched again, so a value that
    // contains a parameter's name stays as it is.
    while (i < ASQL.size()) {
        TNamedValue* found = nullptr;
        for (TNamedValue& param : params) {
            const qsizetype end = i + param.Name.size();
            // The length is checked first, so a name longer than the rest of the statement is
            // passed over. Upper and lower case are not distinguished.
            if (end > ASQL.size() || QStringView(ASQL).mid(i, param.Name.size()).compare(param.Name, Qt::CaseInsensitive) != 0)
                continue;
            if (end < ASQL.size() && ContinuesName(ASQL.at(end))) continue;
            found = &param;
            break;
        }
        if (!found) {
            result.append(ASQL.at(i));
            ++i;
            continue;
        }
        result.append(format(*found));
        // Continues behind the name in the source text. The step must be greater than zero for the
        // loop to end, so names must not be empty.
        i += found->Name.size();
    }
    return result;
}

bool TQClass_PublicationMethodUserConfig::IsFirstExport(
    const TQClass_PublicationElementSaveData* ACurrentElementSaveData) const {
    const TQClass_Publication* publication = PublicationConfig();
    const TQClass_PublicationElements* elements = publication ? publication->Elements() : nullptr;
    if (!elements) return true;
    for (int i = 0; i < elements->Count(); ++i) {
        const TQClass_PublicationElement* element = elements->Element(i);
        // The walk stops before the current element is looked at, so it does not count as its own
        // predecessor. The pointer must come from this method's copy of the publication; with any
        // other the whole list is searched.
        if (element == ACurrentElementSaveData) break;
        if (dynamic_cast<const TQClass_PublicationElementSaveData*>(element) && element->Active()) return false;
    }
    return true;
}

QString TQClass_PublicationMethodUserConfig::GetPreviousExportFileName(
    const TQClass_PublicationElementSaveData* ACurrentElementSaveData) const {
    const TQClass_Publication* publication = PublicationConfig();
    const TQClass_PublicationElements* elements = publication ? publication->Elements() : nullptr;
    QString previous;
    if (!elements) return previous;
    for (int i = 0; i < elements->Count(); ++i) {
        const TQClass_PublicationElement* element = elements->Element(i);
        if (element == ACurrentElementSaveData) break;
        // Later finds overwrite earlier ones, so the nearest preceding target wins. Elements
        // without a target are passed over: after one with "a.xlsx" and one that appends without a
        // name, a third still gets "a.xlsx".
        if (const auto* save = dynamic_cast<const TQClass_PublicationElementSaveData*>(element);
            save && save->Active() && !save->UserFileName().isEmpty())
            previous = save->UserFileName();
    }
    return previous;
}

// ---------------------------------------------------------------------------------------------------------------
// The method list

void TQClass_PublicationMethods::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQ_Quarvo::Class());
}

QString TQClass_PublicationMethods::GetUserClassName() const {
    return GetText(2277);
}

TQClass_PublicationMethod* TQClass_PublicationMethods::Method(int AIndex) const {
    return dynamic_cast<TQClass_PublicationMethod*>(CollectionItemClass(AIndex));
}

// Expects a list without methods, so that the icon at a position belongs to the method at the same
// position. Without a node the built-in methods are left out, but the publications are still asked
// for their conditions.
void TQClass_PublicationMethods::SetupMethods(TQClass_Database* ADatabase, TQOM_Elementar* AQOMClass) {
    FMethodImages.clear();
    if (AQOMClass)
        for (const TBuiltInMethod& row : BuiltInMethods()) {
            // A class number that is not registered is skipped before the node is asked.
            if (!GetQuarvoClass(row.ClassNumber) || !row.Capability(*AQOMClass) || !NodeMatches(*AQOMClass, row.Nodes))
                continue;
            auto* method = dynamic_cast<TQClass_PublicationMethod*>(AddClassToCollection(row.ClassNumber));
            if (!method) continue;
            method->SetQOMName(GetText(row.NameText));
            method->SetMethodHint(GetText(row.HintText));
            method->Database = ADatabase;
            method->QOMClass = AQOMClass;
            // Called after the database and the node are set, so that the method can use them in
            // its initialisation.
            method->InitMethod();
            FMethodImages.append(MethodIcon(row.Icon));
        }
    std::vector<TQClass_Publication*> offered;
    if (QuarvoPublications)
        for (int i = 0; i < QuarvoPublications->Count(); ++i)
            if (TQClass_Publication* publication = QuarvoPublications->Publication(i);
                publication && publication->CheckPublicationConditions(ADatabase, AQOMClass))
                offered.push_back(publication);
    // Sorts by the displayed name; the stable sort leaves publications with equal names in their
    // stored order. The built-in methods keep their places in front.
    std::stable_sort(offered.begin(), offered.end(), [](const TQClass_Publication* a, const TQClass_Publication* b) {
        return AnsiCompareText(a->GetUserClassName(), b->GetUserClassName()) < 0;
    });
    for (TQClass_Publication* publication : offered) {
        auto* method = AddClassToCollection<TQClass_PublicationMethodUserConfig>();
        method->SetQOMName(publication->GetUserClassName());
        method->SetMethodHint(publication->MethodHint());
        // The method gets its own copy, so that targets and parameter values set for a run do not
        // reach the stored publication.
        method->PublicationConfig()->AssignClass(publication);
        method->PublicationConfig()->FileName = publication->FileName;
        method->Database = ADatabase;
        method->QOMClass = AQOMClass;
        QImage icon;
        publication->GetMethodIconImage(icon);
        // Appended even when the publication supplies no image, since a skipped entry would shift
        // the icons of the methods after it. QPixmap needs a running QGuiApplication.
        FMethodImages.append(QIcon(QPixmap::fromImage(icon)));
    }
    // Passes the finished list on once, after both groups are in it.
    if (ExtraImages48) *ExtraImages48 = FMethodImages;
}

} // namespace quarvo
