#include "admin/TQClass_DatabaseActions.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_StoredDefinitions.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QBuffer>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DatabaseAction)
QUARVO_CLASS_IMPL(TQClass_DatabaseActions)
QUARVO_CLASS_IMPL(TQClass_DatabaseAction_ADC_Optimize)
QUARVO_CLASS_IMPL(TQClass_DatabaseAction_QueryGroupRestrictionView)
QUARVO_CLASS_IMPL(TQClass_DatabaseSettingsList)

// ---- the action and its list ----

QString TQClass_DatabaseAction::GetExecuteCaption() const {
    return GetText(3526);
}

TQClass_Database* TQClass_DatabaseAction::GetDatabase() const {
    const auto* Actions = GetParentClass<TQClass_DatabaseActions>();
    return Actions ? Actions->FDatabase : nullptr;
}

QString TQClass_DatabaseActions::GetUserClassName() const {
    return GetText(8221);
}

void TQClass_DatabaseActions::SetupActions(TQClass_Database* ADatabase) {
    FDatabase = ADatabase;
    AddClassToCollection(quint16(1674));
}

QString TQClass_DatabaseAction_ADC_Optimize::GetUserClassName() const {
    return GetText(11030);
}

// ---- the permissions of the stored queries and groups ----

QString TQClass_DatabaseAction_QueryGroupRestrictionView::GetUserClassName() const {
    return GetText(11074);
}

void TQClass_DatabaseAction_QueryGroupRestrictionView::BeforeCreateUI() {
    FMemTable.Clear();
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    TQDOBASDatabase& Connection = Database->Connection();
    FTableName_PRJDEFS = QDO_StoredDefinitionsTable(Connection);
    QDO_ReadStoredDefinitions(Connection, FMemTable);
}

void TQClass_DatabaseAction_QueryGroupRestrictionView::BuildList(TQuarvoCxTreeList& ATreeList) {
    ATreeList.Clear();
    FQueries.clear();
    const int IdField = FMemTable.FieldIndex(QStringLiteral("OBJ_ID"));
    const int KindField = FMemTable.FieldIndex(QStringLiteral("OBJ_DESC"));
    const int NameField = FMemTable.FieldIndex(QStringLiteral("OBJ_NAME"));
    const int ProjectField = FMemTable.FieldIndex(QStringLiteral("PRJ_NAME"));
    const int DataField = FMemTable.FieldIndex(QStringLiteral("OBJ_DATA"));
    if (IdField < 0) return;
    const auto Text = [](const QVariant& AValue) { return VariantIsBlank(AValue) ? QString() : AValue.toString(); };
    for (int i = 0; i < FMemTable.RecordCount(); ++i) {
        FMemTable.SetRecNo(i);
        TQuarvoCxTreeListNode* Node = ATreeList.AddItem();
        Node->SetTexts(0, QString::number(FMemTable.FieldValue(IdField).toLongLong()));
        const QString Kind = Text(FMemTable.FieldValue(KindField)).trimmed().toUpper();
        if (Kind == QLatin1String("MESQUERY") || Kind == QLatin1String("LOCQUERY"))
            Node->SetImageIndex(90);
        else if (Kind == QLatin1String("LOCGROUP") || Kind == QLatin1String("MESGROUP"))
            Node->SetImageIndex(193);
        Node->SetTexts(1, Text(FMemTable.FieldValue(NameField)));
        Node->SetTexts(2, Text(FMemTable.FieldValue(ProjectField)));
        auto Query = CreateRoot<TQClass_QQQuery>();
        TQClass_QQQuery& Loaded = *Query;
        FQueries.push_back(std::move(Query));
        FMemTable.RecordValueToQuarvoClass(DataField, Loaded);
        Node->SetData(&Loaded);
        Node->SetTexts(3, PermissionsText(Loaded));
    }
}

QString TQClass_DatabaseAction_QueryGroupRestrictionView::PermissionsText(const TQClass_QQQuery& AQuery) {
    const TQClass_UserRestrictions* Restrictions = AQuery.UserRestrictions();
    return Restrictions && Restrictions->RestrictionsEnabled() ? Restrictions->GetUserGroupNamesCommaSeparated()
                                                               : GetText(11077);
}

QByteArray TQClass_DatabaseAction_QueryGroupRestrictionView::QueryData(TQClass_QQQuery& AQuery) {
    QBuffer Data;
    Data.open(QIODevice::ReadWrite);
    AQuery.SaveQuarvoClassToStream(Data);
    return Data.data();
}

void TQClass_DatabaseAction_QueryGroupRestrictionView::UpdateQuery(int AObjID, TQClass_QQQuery& AQuery) {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    QByteArray Bytes = QueryData(AQuery);
    QBuffer Data(&Bytes);
    Data.open(QIODevice::ReadOnly);
    QDO_WriteStoredDefinitionData(Database->Connection(), AObjID, Data);
}

void TQClass_DatabaseAction_QueryGroupRestrictionView::DeleteQuery(int AObjID) {
    if (TQClass_Database* Database = GetDatabase()) QDO_DeleteStoredDefinition(Database->Connection(), AObjID);
}

// ---- the list of database settings ----

void TQClass_DatabaseSettingsList::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DatabaseSettings::Class());
}

void TQClass_DatabaseSettingsList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_onlymovedeletebuttons};
    CollectionOptions.CollectionClass = TQClass_DatabaseSettings::Class();
}

} // namespace quarvo
