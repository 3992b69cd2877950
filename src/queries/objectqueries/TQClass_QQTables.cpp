#include "queries/objectqueries/TQClass_QQTables.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQTable)
QUARVO_CLASS_IMPL(TQClass_QQTables)
QUARVO_CLASS_IMPL(TQClass_QQVisual)
QUARVO_CLASS_IMPL(TQClass_QQVisuals)
QUARVO_CLASS_IMPL(TQClass_QQOrder)
QUARVO_CLASS_IMPL(TQClass_QQOrders)
QUARVO_CLASS_IMPL(TQClass_QQResultField)
QUARVO_CLASS_IMPL(TQClass_QQResultFields)

namespace {

// Class numbers of the ancestors that change captions and help: the query list of an object frame and the SQL
// element of a publication.
constexpr quint16 GraphicFrameQueries = 520;
constexpr quint16 PublicationSQL = 1193;

// The caption of an item named by a field: the name, or text 3469 "not defined" without one.
QString NamedCaption(const QString& AName) {
    return AName.isEmpty() ? GetText(3469) : AName;
}

// The table part of a field name: the text before its first point, empty without one.
QString TablePart(const QString& AFieldName) {
    const qsizetype point = AFieldName.indexOf(QLatin1Char('.'));
    return point < 0 ? QString() : AFieldName.left(point);
}

// Some item of the list has a field name (property 1) whose table part is the name.
bool AnyFieldOfTable(const TQ_Quarvo& AList, const QString& ATableName) {
    for (int i = 0; i < AList.Count(); ++i)
        if (const TQ_Quarvo* item = AList.CollectionItemClass(i);
            item && SameText(TablePart(item->GetPVString(1)), ATableName))
            return true;
    return false;
}

// The collection description of the four lists.
void ListClassInfo(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass) {
    AOptions.CollectionClass = AItemClass;
    AOptions.PropsMsg = 306;
    AOptions.HintRes = 3256;
}

QString SortTerm(const QString& AFieldName, bool ADescending) {
    return ADescending ? AFieldName + QStringLiteral(" DESC") : AFieldName;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Tables

void TQClass_QQTable::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_QQTable::GetUserClassName() const {
    return NamedCaption(TableName());
}

bool TQClass_QQTable::CollectionCompareItemID(QString& ID) const {
    ID = TableName();
    return true;
}

void TQClass_QQTable::InitHelp() {
    SetHelpClassID(HasAsParent(PublicationSQL) ? 10614 : 6894);
}

void TQClass_QQTables::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQTable::Class());
}

void TQClass_QQTables::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListClassInfo(CollectionOptions, TQClass_QQTable::Class());
    CollectionOptions.OrderImportant = false;
}

QString TQClass_QQTables::GetUserClassName() const {
    return GetText(1137);
}

TQClass_QQTable* TQClass_QQTables::Table(int AIndex) const {
    return dynamic_cast<TQClass_QQTable*>(CollectionItemClass(AIndex));
}

TQClass_QQTable* TQClass_QQTables::AddTable(const QString& ATableName) {
    auto* table = AddClassToCollection<TQClass_QQTable>();
    table->SetTableName(ATableName);
    return table;
}

void TQClass_QQTables::AddTables(const TStringList& AList) {
    for (int i = 0; i < AList.Count(); ++i) AddTable(AList[i]);
}

void TQClass_QQTables::GetTableNames(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQTable* table = Table(i)) AList.Add(table->TableName());
}

bool TQClass_QQTables::HasTable(const QString& ATableName) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQTable* table = Table(i); table && SameText(table->TableName(), ATableName)) return true;
    return false;
}

QString TQClass_QQTables::TablesSelectAll() const {
    QStringList parts;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQTable* table = Table(i)) parts << table->TableName() + QStringLiteral(".*");
    return parts.join(QLatin1Char(','));
}

QString TQClass_QQTables::GetFullMESTableName(const QString& ATableSetPrefix,
                                              const QString& ADataTypeDescriptor) const {
    static const QStringList tableCodes = {QStringLiteral("TAB01"), QStringLiteral("VAL01"), QStringLiteral("TXT01"),
                                           QStringLiteral("DAT01")};
    const QString prefix = ATableSetPrefix + QStringLiteral("_MES_");
    for (int i = 0; i < Count(); ++i) {
        const TQClass_QQTable* table = Table(i);
        if (!table || !table->TableName().startsWith(prefix)) continue;
        const QString rest = table->TableName().mid(prefix.size());
        if (!tableCodes.contains(rest.mid(3, 5), Qt::CaseInsensitive)) continue;
        if (SameText(rest.left(3), ADataTypeDescriptor)) return table->TableName();
    }
    return QString();
}

QString TQClass_QQTables::AddDBOwnerNames(const QString& AOwner, const QString& ASQL) const {
    if (AOwner.isEmpty()) return ASQL;
    CheckPlainSQLName(AOwner.endsWith(QLatin1Char('.')) ? AOwner.chopped(1) : AOwner);
    QString sql = ASQL;
    for (const QString& name : OwnerTableNames()) sql.replace(name, AOwner + name, Qt::CaseInsensitive);
    return sql;
}

QStringList TQClass_QQTables::OwnerTableNames() const {
    TStringList names;
    names.SetSorted(true);
    names.SetDuplicates(TDuplicates::dupIgnore);
    GetTableNames(names);
    // Of the names that share a beginning only the shortest stays.
    QStringList kept;
    for (int i = 0; i < names.Count(); ++i) {
        bool longer = false;
        for (int k = 0; k < names.Count() && !longer; ++k)
            longer = k != i && names[i].size() > names[k].size() && names[i].startsWith(names[k], Qt::CaseInsensitive);
        if (!longer && !names[i].isEmpty()) kept << names[i];
    }
    return kept;
}

// ---------------------------------------------------------------------------------------------------------------
// Display columns

void TQClass_QQVisual::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetSortType(TQQ_VisualSort::qqvs_AscSort);
}

QString TQClass_QQVisual::GetUserClassName() const {
    return FieldName().isEmpty() ? GetText(3469) : FieldName() + ExtendText();
}

int TQClass_QQVisual::GetImageIndex() const {
    switch (SortType()) {
    case TQQ_VisualSort::qqvs_AscSort:
        return 254;
    case TQQ_VisualSort::qqvs_DescSort:
        return 255;
    default:
        return 155;
    }
}

bool TQClass_QQVisual::CollectionCompareItemID(QString& ID) const {
    ID = FieldName();
    return true;
}

void TQClass_QQVisuals::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQVisual::Class());
}

void TQClass_QQVisuals::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListClassInfo(CollectionOptions, TQClass_QQVisual::Class());
}

QString TQClass_QQVisuals::GetUserClassName() const {
    return GetText(1950);
}

TQClass_QQVisual* TQClass_QQVisuals::Visual(int AIndex) const {
    return dynamic_cast<TQClass_QQVisual*>(CollectionItemClass(AIndex));
}

TQClass_QQVisual* TQClass_QQVisuals::AddVisual() {
    return AddClassToCollection<TQClass_QQVisual>();
}

TQClass_QQVisual* TQClass_QQVisuals::AddVisual(const QString& AFieldName) {
    TQClass_QQVisual* visual = AddVisual();
    visual->SetFieldName(AFieldName);
    return visual;
}

TQClass_QQVisual* TQClass_QQVisuals::AddVisual(const QString& AFieldName, const QString& AExtendText) {
    TQClass_QQVisual* visual = AddVisual(AFieldName);
    visual->SetExtendText(AExtendText);
    return visual;
}

TQClass_QQVisual* TQClass_QQVisuals::AddVisual(const QString& AFieldName, const QString& AExtendText,
                                               TQQ_VisualSort ASortType) {
    TQClass_QQVisual* visual = AddVisual(AFieldName, AExtendText);
    visual->SetSortType(ASortType);
    return visual;
}

bool TQClass_QQVisuals::HasTable(const QString& ATableName) const {
    return AnyFieldOfTable(*this, ATableName);
}

QString TQClass_QQVisuals::GetFieldList() const {
    QStringList fields;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQVisual* visual = Visual(i); visual && !visual->FieldName().isEmpty())
            fields << visual->FieldName();
    return fields.join(QStringLiteral(", "));
}

void TQClass_QQVisuals::AddToSelectList(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQVisual* visual = Visual(i); visual && !visual->FieldName().isEmpty())
            AList.Add(visual->FieldName());
}

QString TQClass_QQVisuals::OrderBy(const TStringList* AFieldList) const {
    QStringList terms;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_QQVisual* visual = Visual(i);
        if (!visual || visual->FieldName().isEmpty() || visual->SortType() == TQQ_VisualSort::qqvs_NoSort) continue;
        if (AFieldList && AFieldList->IndexOf(visual->FieldName()) < 0) continue;
        terms << SortTerm(visual->FieldName(), visual->SortType() == TQQ_VisualSort::qqvs_DescSort);
    }
    return terms.join(QStringLiteral(", "));
}

QString TQClass_QQVisuals::GetOrderBy() const {
    return OrderBy(nullptr);
}

QString TQClass_QQVisuals::GetOrderBy(const TStringList& AFieldList) const {
    return OrderBy(&AFieldList);
}

// ---------------------------------------------------------------------------------------------------------------
// Sort columns

void TQClass_QQOrder::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetSortType(TQQ_OrderSort::qqvo_AscSort);
    if (InitProperty<TQ_PropertyByte>(3)) SetUseQOM(true);
    if (InitProperty<TQ_PropertyByte>(4)) SetUseDB(true);
}

QString TQClass_QQOrder::GetUserClassName() const {
    return NamedCaption(FieldName());
}

int TQClass_QQOrder::GetImageIndex() const {
    return SortType() == TQQ_OrderSort::qqvo_DescSort ? 255 : 254;
}

bool TQClass_QQOrder::CollectionCompareItemID(QString& ID) const {
    ID = FieldName();
    return true;
}

void TQClass_QQOrders::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQOrder::Class());
}

void TQClass_QQOrders::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListClassInfo(CollectionOptions, TQClass_QQOrder::Class());
}

QString TQClass_QQOrders::GetUserClassName() const {
    return GetText(3584);
}

TQClass_QQOrder* TQClass_QQOrders::Order(int AIndex) const {
    return dynamic_cast<TQClass_QQOrder*>(CollectionItemClass(AIndex));
}

TQClass_QQOrder* TQClass_QQOrders::AddOrder() {
    return AddClassToCollection<TQClass_QQOrder>();
}

TQClass_QQOrder* TQClass_QQOrders::AddOrder(const QString& AFieldName) {
    TQClass_QQOrder* order = AddOrder();
    order->SetFieldName(AFieldName);
    return order;
}

bool TQClass_QQOrders::HasTable(const QString& ATableName) const {
    return AnyFieldOfTable(*this, ATableName);
}

QString TQClass_QQOrders::OrderBy(bool ForQOM, const TStringList* AFieldList) const {
    QStringList terms;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_QQOrder* order = Order(i);
        if (!order || order->FieldName().isEmpty() || !order->UsedFor(ForQOM)) continue;
        if (AFieldList && AFieldList->IndexOf(order->FieldName()) < 0) continue;
        terms << SortTerm(order->FieldName(), order->SortType() == TQQ_OrderSort::qqvo_DescSort);
    }
    return terms.join(QStringLiteral(", "));
}

QString TQClass_QQOrders::GetOrderBy(bool ForQOM) const {
    return OrderBy(ForQOM, nullptr);
}

QString TQClass_QQOrders::GetOrderBy(bool ForQOM, const TStringList& AFieldList) const {
    return OrderBy(ForQOM, &AFieldList);
}

void TQClass_QQOrders::AddToSelectList(bool ForQOM, TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQOrder* order = Order(i);
            order && order->UsedFor(ForQOM) && AList.IndexOf(order->FieldName()) < 0)
            AList.Add(order->FieldName());
}

// ---------------------------------------------------------------------------------------------------------------
// Result fields

void TQClass_QQResultField::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_QQResultField::GetUserClassName() const {
    return NamedCaption(FieldName());
}

bool TQClass_QQResultField::CollectionCompareItemID(QString& ID) const {
    ID = FieldName();
    return true;
}

void TQClass_QQResultFields::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQResultField::Class());
}

void TQClass_QQResultFields::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListClassInfo(CollectionOptions, TQClass_QQResultField::Class());
}

QString TQClass_QQResultFields::GetUserClassName() const {
    if (HasAsParent(GraphicFrameQueries)) return GetText(3036);
    return GetText(3036) + QStringLiteral(" (") + GetText(5830) + QLatin1Char(')');
}

TQClass_QQResultField* TQClass_QQResultFields::ResultField(int AIndex) const {
    return dynamic_cast<TQClass_QQResultField*>(CollectionItemClass(AIndex));
}

TQClass_QQResultField* TQClass_QQResultFields::AddResultField(const QString& AFieldName) {
    auto* field = AddClassToCollection<TQClass_QQResultField>();
    field->SetFieldName(AFieldName);
    return field;
}

bool TQClass_QQResultFields::HasTable(const QString& ATableName) const {
    return AnyFieldOfTable(*this, ATableName);
}

void TQClass_QQResultFields::AddToSelectList(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQResultField* field = ResultField(i); field && AList.IndexOf(field->FieldName()) < 0)
            AList.Add(field->FieldName());
}

} // namespace quarvo
