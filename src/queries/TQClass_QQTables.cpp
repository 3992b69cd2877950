/*
 * Keeps two lists for a single query, the tables it reads and the columns it displays. Both follow
 * one pattern: the Add method creates an item in the list and then fills it, and the index
 * accessor casts an item back to its type or gives null. The methods that read table names use
 * that accessor and skip null items.
 */
#include "queries/TQClass_QQTables.h"

#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQTable)
QUARVO_CLASS_IMPL(TQClass_QQTables)
QUARVO_CLASS_IMPL(TQClass_QQVisual)
QUARVO_CLASS_IMPL(TQClass_QQVisuals)

void TQClass_QQTable::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

void TQClass_QQTables::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQTable::Class());
}

void TQClass_QQTables::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QQTable::Class();
    CollectionOptions.PropsMsg = 306;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.OrderImportant = false;
}

TQClass_QQTable* TQClass_QQTables::Table(int AIndex) const {
    return dynamic_cast<TQClass_QQTable*>(CollectionItemClass(AIndex));
}

TQClass_QQTable* TQClass_QQTables::AddTable(const QString& ATableName) {
    // Nothing checks for a name already present, so adding the same table twice makes two entries;
    // HasTable can be asked first. The list owns the returned item.
    auto* table = AddClassToCollection<TQClass_QQTable>();
    table->SetTableName(ATableName);
    return table;
}

void TQClass_QQTables::GetTableNames(TStringList& AList) const {
    // AList is not cleared, so the names of several lists can be gathered in one.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQTable* table = Table(i)) AList.Add(table->TableName());
}

bool TQClass_QQTables::HasTable(const QString& ATableName) const {
    // Whole names are compared: "Site" matches "SITE", but "SITE.NAME" does not, so a field name
    // must be cut at its point first.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQTable* table = Table(i); table && SameText(table->TableName(), ATableName)) return true;
    return false;
}

void TQClass_QQVisual::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    // Ascending has the value 1, while zero means no sort. AddVisual does not set the sort, so its
    // columns keep this default.
    if (InitProperty<TQ_PropertyByte>(3)) SetSortType(TQQ_VisualSort::qqvs_AscSort);
}

void TQClass_QQVisuals::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQVisual::Class());
}

void TQClass_QQVisuals::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // Unlike in the tables, OrderImportant is not changed here, so the inherited setting stays.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QQVisual::Class();
    CollectionOptions.PropsMsg = 306;
    CollectionOptions.HintRes = 3256;
}

TQClass_QQVisual* TQClass_QQVisuals::Visual(int AIndex) const {
    return dynamic_cast<TQClass_QQVisual*>(CollectionItemClass(AIndex));
}

TQClass_QQVisual* TQClass_QQVisuals::AddVisual(const QString& AFieldName, const QString& AExtendText) {
    auto* visual = AddClassToCollection<TQClass_QQVisual>();
    visual->SetFieldName(AFieldName);
    visual->SetExtendText(AExtendText);
    return visual;
}

} // namespace quarvo
