/*
 * Turns the records of a data source into the rows a grid shows, through two proxy models stacked
 * on each other. The lower one filters the records and sorts them by cells converted beforehand.
 * The upper one weaves in rows that have no record of their own: group captions, and a detail row
 * below each expanded record. A row number therefore means something different at each stage, and
 * the two SourceRowOf methods step down one stage each. Grouping needs the lower model to have
 * sorted by the same columns first, because groups are made from neighbouring rows with equal
 * texts. Changes below pass upwards as signals, and where extra rows are in play the upper model
 * answers with a full reset.
 */
#include "ui/grid/QuarvoCxGridModels.h"

#include "base/Q3_TC.h"
#include "platform/Variants.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "ui/grid/TQuarvoCxDataSource.h"

#include <algorithm>

namespace quarvo {

// ---------------------------------------------------------------------------------------------------------------
// Sorting and filtering

TQuarvoCxSortFilterProxy::TQuarvoCxSortFilterProxy(QObject* Parent) : QSortFilterProxyModel(Parent) {
    // Sorting happens only on request: a changed cell does not move its row while the user edits it.
    setDynamicSortFilter(false);
    // Connected before any model above this one: the list is forgotten before they hear of the change. It goes
    // when a change is announced too: the source rows have already moved when rows come in, and a model above
    // reads the rows as they stand before the change.
    const auto forget = &TQuarvoCxSortFilterProxy::ForgetSourceRows;
    connect(this, &QAbstractItemModel::rowsAboutToBeInserted, this, forget);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    connect(this, &QAbstractItemModel::rowsInserted, this, forget);
    connect(this, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(this, &QAbstractItemModel::rowsMoved, this, forget);
    connect(this, &QAbstractItemModel::layoutChanged, this, forget);
    connect(this, &QAbstractItemModel::modelReset, this, forget);
}

// Only marks the list as stale. The next reader fills it again, so several signals in a row cost
// one listing at most.
void TQuarvoCxSortFilterProxy::ForgetSourceRows() {
    FSourceRowsListed = false;
    FSourceRows.clear();
}

// Runs from const readers and fills the list in one pass, so later lookups are plain array reads
// instead of a mapToSource call for each cell.
void TQuarvoCxSortFilterProxy::ListSourceRows() const {
    const int rows = rowCount();
    FSourceRows.resize(size_t(rows));
    for (int row = 0; row < rows; ++row) FSourceRows[size_t(row)] = mapToSource(index(row, 0)).row();
    FSourceRowsListed = true;
}

// Takes a row of this proxy and gives the row in the data source, or -1 when the row is outside
// the list.
int TQuarvoCxSortFilterProxy::SourceRowOf(int ProxyRow) const {
    if (!FSourceRowsListed) ListSourceRows();
    return ProxyRow >= 0 && ProxyRow < int(FSourceRows.size()) ? FSourceRows[size_t(ProxyRow)] : -1;
}

int TQuarvoCxSortFilterProxy::ListedRowCount() const {
    if (!FSourceRowsListed) ListSourceRows();
    return int(FSourceRows.size());
}

void TQuarvoCxSortFilterProxy::SetDataSource(TQuarvoCxDataSource* ADataSource) {
    if (FDataSource) disconnect(FDataSource, &QAbstractItemModel::rowsRemoved, this, nullptr);
    FDataSource = ADataSource;
    // The base class connects its own slots to the new source here. Qt calls slots in the order
    // they were connected, so the rowsRemoved connection made further down runs after the base
    // class has renumbered its rows.
    setSourceModel(ADataSource);
    ForgetSourceRows();
    // This proxy takes its removed rows away before the source removes them and only renumbers the rows after them
    // once they are gone, without a signal of its own: the list is listed again from then on.
    if (FDataSource)
        connect(FDataSource, &QAbstractItemModel::rowsRemoved, this, &TQuarvoCxSortFilterProxy::ForgetSourceRows);
}

void TQuarvoCxSortFilterProxy::SetSortKeys(const std::vector<TSortKey>& AKeys) {
    FSortKeys = AKeys;
    ApplySort();
}

void TQuarvoCxSortFilterProxy::SetGroupColumns(const std::vector<int>& AColumns) {
    FGroupColumns = AColumns;
    ApplySort();
}

// Builds the full key list, converts the cells it needs and sorts once. With group column 2 and
// sort keys 0 descending, 2 descending, the active keys become 2 descending, 0 descending: the
// group column moves to the front, keeps its own direction and is not repeated.
void TQuarvoCxSortFilterProxy::ApplySort() {
    // The group columns come first (in their sort order when they have one, else ascending), then the sort keys.
    FActiveKeys.clear();
    for (const int column : FGroupColumns) {
        const auto key = std::find_if(FSortKeys.begin(), FSortKeys.end(),
                                      [column](const TSortKey& k) { return k.Column == column; });
        FActiveKeys.push_back({column, key == FSortKeys.end() ? Qt::AscendingOrder : key->Order});
    }
    for (const TSortKey& key : FSortKeys)
        if (std::find(FGroupColumns.begin(), FGroupColumns.end(), key.Column) == FGroupColumns.end())
            FActiveKeys.push_back(key);
    if (!FDataSource || FActiveKeys.empty()) {
        // Column -1 makes Qt restore the order of the source.
        sort(-1);
        return;
    }
    // Each cell of the sort columns is read and converted once; the comparisons use the converted cells.
    const int rows = FDataSource->rowCount();
    // Addressed as FSortCache[key][source row]. It covers all rows of the data source, including
    // those the filter hides, because lessThan looks cells up by source row.
    FSortCache.assign(FActiveKeys.size(), {});
    for (size_t k = 0; k < FActiveKeys.size(); ++k) {
        // Sort keys hold grid columns, while values are read by field, so the column is translated
        // first.
        const int field = FDataSource->GetItemHandle(FActiveKeys[k].Column);
        const TQClass_FieldDef* def = FDataSource->FieldDefOf(field);
        const TQClass_FieldValidate* options = def ? def->ValidateOptions() : nullptr;
        const TVAL_VType type = options ? options->ValidateType() : TVAL_VType::VNoV;
        // These types compare as numbers. Compared as text, 10 would come before 9.
        const bool numeric = type == TVAL_VType::VRangeV || type == TVAL_VType::VRealV || type == TVAL_VType::VPxDate ||
                             type == TVAL_VType::VPxDateTime || type == TVAL_VType::VPxTime;
        // Coded fields sort by the text they show, not by the stored code.
        const bool shown = type == TVAL_VType::VDictV || type == TVAL_VType::VDictComboV || type == TVAL_VType::VUserBtn;
        std::vector<TSortCell>& cells = FSortCache[k];
        cells.resize(size_t(rows));
        for (int row = 0; row < rows; ++row) {
            const TQClass_Record* record = FDataSource->GetRecordHandle(row);
            const QVariant value = FDataSource->GetValue(record, field);
            TSortCell& cell = cells[size_t(row)];
            // An empty cell keeps the Kind of a fresh TSortCell, which lessThan ranks by Kind
            // before it looks at any value.
            if (VarIsClear(value)) continue;
            if (numeric) {
                cell.Kind = 1;
                cell.Number = VarAsDouble(value);
            } else {
                cell.Kind = 2;
                // Case is folded once here, so lessThan can use a plain compare and texts that
                // differ only in case count as equal.
                cell.Text = (shown ? FDataSource->GetDisplayText(record, field) : VarAsString(value)).toCaseFolded();
            }
        }
    }
    // Column and order are placeholders: lessThan ignores the column and applies the direction of
    // each key itself. Ascending must stay, since descending would turn every key round. With
    // dynamic sorting off, Qt sorts again even when the same arguments are repeated.
    sort(0, Qt::AscendingOrder);
    // The cells are a snapshot for this one sort. With the cache empty, lessThan finds no key and
    // treats all rows as equal.
    FSortCache.clear();
}

// Goes through the keys until one tells the rows apart. Both indexes belong to the data source, so
// their rows address the cache directly.
bool TQuarvoCxSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const {
    const size_t l = size_t(Left.row());
    const size_t r = size_t(Right.row());
    for (size_t k = 0; k < FSortCache.size(); ++k) {
        const TSortCell& a = FSortCache[k][l];
        const TSortCell& b = FSortCache[k][r];
        int c = 0;
        if (a.Kind != b.Kind)
            c = a.Kind < b.Kind ? -1 : 1;
        else if (a.Kind == 1)
            c = a.Number < b.Number ? -1 : (a.Number > b.Number ? 1 : 0);
        else if (a.Kind == 2)
            c = a.Text.compare(b.Text);
        // A descending key turns the result round for that key alone: with 5 on the left and 3 on
        // the right, c is 1 and the answer is true, so 5 comes first.
        if (c != 0) return FActiveKeys[k].Order == Qt::AscendingOrder ? c < 0 : c > 0;
    }
    return false;
}

// SourceRow counts in the data source, not in the sorted order. Without a RowFilter all rows are
// accepted.
bool TQuarvoCxSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const {
    return !RowFilter || RowFilter(SourceRow);
}

// ---------------------------------------------------------------------------------------------------------------
// Detail rows

TQuarvoCxDetailProxy::TQuarvoCxDetailProxy(QObject* Parent) : QAbstractProxyModel(Parent) {}

// Clears the list without any signal, so it must be called between beginResetModel and
// endResetModel.
void TQuarvoCxDetailProxy::CollapseAllForReset() {
    FExpanded.clear();
}

void TQuarvoCxDetailProxy::setSourceModel(QAbstractItemModel* SourceModel) {
    beginResetModel();
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    FExpanded.clear();
    // Stays null when the source is some other kind of model. The methods below then go through
    // the general model interface.
    FSortProxy = qobject_cast<TQuarvoCxSortFilterProxy*>(SourceModel);
    QAbstractProxyModel::setSourceModel(SourceModel);
    if (SourceModel) {
        const auto beginReset = [this] {
            // Source changes can be announced inside one another. The flag lets the first
            // announcement open the reset and the first end signal close it, so beginResetModel
            // and endResetModel stay paired.
            if (FInReset) return;
            FInReset = true;
            beginResetModel();
        };
        const auto endReset = [this] {
            if (!FInReset) return;
            // FExpanded holds source row numbers, which may mean other records after the change,
            // so the details close. That happens before RebuildGroups, which reads FExpanded when
            // it lays out the rows. DetailsCollapsed follows after the reset, when listeners can
            // already read the new rows.
            const bool hadDetails = !FExpanded.empty();
            CollapseAllForReset();
            RebuildGroups();
            endResetModel();
            FInReset = false;
            if (hadDetails) emit DetailsCollapsed();
        };
        connect(SourceModel, &QAbstractItemModel::modelAboutToBeReset, this, beginReset);
        connect(SourceModel, &QAbstractItemModel::modelReset, this, endReset);
        connect(SourceModel, &QAbstractItemModel::layoutAboutToBeChanged, this, beginReset);
        connect(SourceModel, &QAbstractItemModel::layoutChanged, this, endReset);
        connect(SourceModel, &QAbstractItemModel::columnsAboutToBeInserted, this, beginReset);
        connect(SourceModel, &QAbstractItemModel::columnsInserted, this, endReset);
        connect(SourceModel, &QAbstractItemModel::columnsAboutToBeRemoved, this, beginReset);
        connect(SourceModel, &QAbstractItemModel::columnsRemoved, this, endReset);
        // Rows move 1:1 while nothing is expanded; otherwise the details close.
        connect(SourceModel, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this, beginReset](const QModelIndex&, int First, int Last) {
                    // With no detail or group rows, the rows here have the same numbers as in the
                    // source, so First and Last can be passed on as they are.
                    if (FExpanded.empty() && !Grouped())
                        beginInsertRows(QModelIndex(), First, Last);
                    else
                        beginReset();
                });
        connect(SourceModel, &QAbstractItemModel::rowsInserted, this, [this, endReset] {
            // FInReset tells which way the announcement went, so the matching end call is made.
            if (FInReset)
                endReset();
            else
                endInsertRows();
        });
        connect(SourceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, beginReset](const QModelIndex&, int First, int Last) {
                    if (FExpanded.empty() && !Grouped())
                        beginRemoveRows(QModelIndex(), First, Last);
                    else
                        beginReset();
                });
        connect(SourceModel, &QAbstractItemModel::rowsRemoved, this, [this, endReset] {
            if (FInReset)
                endReset();
            else
                endRemoveRows();
        });
        connect(SourceModel, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& TopLeft, const QModelIndex& BottomRight, const QList<int>& Roles) {
                    // Ungrouped, one range is enough, and detail rows between its ends are simply
                    // covered by it. With row 2 expanded, a change of source rows 1 to 4 is
                    // reported as rows 1 to 5.
                    if (!Grouped()) {
                        emit dataChanged(mapFromSource(TopLeft), mapFromSource(BottomRight), Roles);
                        return;
                    }
                    // Grouped, the rows of the range need not be shown one after the other.
                    for (int row = TopLeft.row(); row <= BottomRight.row(); ++row) {
                        // Rows inside a collapsed group have -1 here and are not reported.
                        const int proxyRow = row < int(FRowOfSource.size()) ? FRowOfSource[size_t(row)] : -1;
                        if (proxyRow >= 0)
                            emit dataChanged(index(proxyRow, TopLeft.column()), index(proxyRow, BottomRight.column()),
                                             Roles);
                    }
                });
        connect(SourceModel, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    }
    endResetModel();
}

// Gives the source row of a data row. For a detail row it returns -1 and sets AMaster to the
// expanded source row; for a group row both are -1. With rows 1 and 3 expanded, the detail rows
// are 2 and 5: row 4 has one detail above it and gives source row 3, while row 5 gives -1 with
// AMaster 3.
int TQuarvoCxDetailProxy::SourceRowOf(int ProxyRow, int& AMaster) const {
    AMaster = -1;
    if (Grouped()) {
        if (ProxyRow < 0 || ProxyRow >= int(FRows.size())) return -1;
        const TRowEntry& entry = FRows[size_t(ProxyRow)];
        if (entry.Kind == 2) AMaster = entry.Index;
        // Kind 0 is a data row, 1 a group row and 2 a detail row. Index is a group number for Kind
        // 1 and a source row for the other two.
        return entry.Kind == 0 ? entry.Index : -1;
    }
    int k = 0;
    for (const int expanded : FExpanded) {
        const int detailRow = expanded + k + 1;
        if (detailRow == ProxyRow) {
            AMaster = expanded;
            return -1;
        }
        if (detailRow > ProxyRow) break;
        ++k;
    }
    return ProxyRow - k;
}

// Group and detail rows have no counterpart in the source and give an invalid index.
QModelIndex TQuarvoCxDetailProxy::mapToSource(const QModelIndex& ProxyIndex) const {
    if (!ProxyIndex.isValid() || !sourceModel()) return QModelIndex();
    int master = -1;
    const int row = SourceRowOf(ProxyIndex.row(), master);
    return row < 0 ? QModelIndex() : sourceModel()->index(row, ProxyIndex.column());
}

QModelIndex TQuarvoCxDetailProxy::mapFromSource(const QModelIndex& SourceIndex) const {
    if (!SourceIndex.isValid()) return QModelIndex();
    if (Grouped()) {
        const int row = SourceIndex.row();
        const int proxyRow = row < int(FRowOfSource.size()) ? FRowOfSource[size_t(row)] : -1;
        return proxyRow < 0 ? QModelIndex() : createIndex(proxyRow, SourceIndex.column());
    }
    // Counts the expanded rows strictly above this one, since a row's own detail lies below it.
    // With rows 1 and 3 expanded, source row 3 gets before = 1 and becomes row 4, the reverse of
    // SourceRowOf.
    const int before = int(std::lower_bound(FExpanded.begin(), FExpanded.end(), SourceIndex.row()) - FExpanded.begin());
    return createIndex(SourceIndex.row() + before, SourceIndex.column());
}

QModelIndex TQuarvoCxDetailProxy::index(int Row, int Column, const QModelIndex& Parent) const {
    if (Parent.isValid() || Row < 0 || Column < 0) return QModelIndex();
    // Over the grid's sort proxy the counts come from its row list and its data source.
    if (FSortProxy && FSortProxy->DataSource()) {
        const int rows = Grouped() ? int(FRows.size()) : FSortProxy->ListedRowCount() + int(FExpanded.size());
        if (Row >= rows || Column >= FSortProxy->DataSource()->columnCount()) return QModelIndex();
        return createIndex(Row, Column);
    }
    if (Row >= rowCount() || Column >= columnCount()) return QModelIndex();
    return createIndex(Row, Column);
}

// Groups are rows of a flat list, not parents in the model's sense, so no index has a parent.
QModelIndex TQuarvoCxDetailProxy::parent(const QModelIndex&) const {
    return QModelIndex();
}

int TQuarvoCxDetailProxy::rowCount(const QModelIndex& Parent) const {
    if (Parent.isValid() || !sourceModel()) return 0;
    // FRows already contains the group, data and detail rows that are shown.
    if (Grouped()) return int(FRows.size());
    const int sourceRows = FSortProxy ? FSortProxy->ListedRowCount() : sourceModel()->rowCount();
    return sourceRows + int(FExpanded.size());
}

int TQuarvoCxDetailProxy::columnCount(const QModelIndex& Parent) const {
    if (Parent.isValid() || !sourceModel()) return 0;
    // The sort proxy takes every column of its data source.
    if (FSortProxy && FSortProxy->DataSource()) return FSortProxy->DataSource()->columnCount();
    return sourceModel()->columnCount();
}

QVariant TQuarvoCxDetailProxy::data(const QModelIndex& ProxyIndex, int Role) const {
    if (!ProxyIndex.isValid()) return QVariant();
    // Group rows are answered first because they map to no source cell. The caption appears in
    // column 0 alone.
    if (const int group = GroupOfRow(ProxyIndex.row()); group >= 0) {
        if (Role != Qt::DisplayRole || ProxyIndex.column() != 0) return QVariant();
        return GroupCaption(group);
    }
    // Walks from the row here to the sorted row and on to the data source row, then reads the cell
    // directly without building an index at each model. Detail rows end up at -1 and give no data.
    if (FSortProxy && FSortProxy->DataSource()) {
        int master = -1;
        const int row = SourceRowOf(ProxyIndex.row(), master);
        const int sourceRow = row < 0 ? -1 : FSortProxy->SourceRowOf(row);
        return sourceRow < 0 ? QVariant() : FSortProxy->DataSource()->CellData(sourceRow, ProxyIndex.column(), Role);
    }
    const QModelIndex source = mapToSource(ProxyIndex);
    return source.isValid() ? source.data(Role) : QVariant();
}

QVariant TQuarvoCxDetailProxy::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (!sourceModel()) return QVariant();
    if (Orientation == Qt::Horizontal) return sourceModel()->headerData(Section, Orientation, Role);
    return QVariant();
}

Qt::ItemFlags TQuarvoCxDetailProxy::flags(const QModelIndex& Index) const {
    // The root is no item: nothing can be selected or edited there.
    if (!Index.isValid()) return Qt::NoItemFlags;
    const QModelIndex source = mapToSource(Index);
    if (source.isValid()) return sourceModel()->flags(source);
    // A selected group row stands for the records of its group.
    if (GroupOfRow(Index.row()) >= 0) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A detail row is enabled but cannot be selected.
    return Qt::ItemIsEnabled;
}

// FExpanded is kept sorted and without duplicates. The binary searches in this class depend on
// that.
bool TQuarvoCxDetailProxy::IsExpanded(int SourceRow) const {
    return std::binary_search(FExpanded.begin(), FExpanded.end(), SourceRow);
}

// Gives the row of an open detail, or -1 when the record is not expanded or is hidden by a
// collapsed group.
int TQuarvoCxDetailProxy::DetailRowOf(int SourceRow) const {
    if (Grouped()) {
        if (!IsExpanded(SourceRow) || SourceRow >= int(FRowOfSource.size())) return -1;
        const int row = FRowOfSource[size_t(SourceRow)];
        return row < 0 ? -1 : row + 1;
    }
    const auto it = std::lower_bound(FExpanded.begin(), FExpanded.end(), SourceRow);
    if (it == FExpanded.end() || *it != SourceRow) return -1;
    return SourceRow + int(it - FExpanded.begin()) + 1;
}

int TQuarvoCxDetailProxy::MasterOfDetailRow(int ProxyRow) const {
    int master = -1;
    SourceRowOf(ProxyRow, master);
    return master;
}

// SourceRow counts in the source model, so it is a sorted row over the sort proxy. Returns the row
// of the detail when it is open afterwards, otherwise -1.
int TQuarvoCxDetailProxy::SetExpanded(int SourceRow, bool AExpanded) {
    if (!sourceModel() || SourceRow < 0 || SourceRow >= sourceModel()->rowCount()) return -1;
    if (IsExpanded(SourceRow) == AExpanded) return AExpanded ? DetailRowOf(SourceRow) : -1;
    const auto it = std::lower_bound(FExpanded.begin(), FExpanded.end(), SourceRow);
    if (Grouped()) {
        // A row hidden in a collapsed group opens no detail row.
        const int dataRow = SourceRow < int(FRowOfSource.size()) ? FRowOfSource[size_t(SourceRow)] : -1;
        if (dataRow < 0) return -1;
        if (AExpanded) {
            beginInsertRows(QModelIndex(), dataRow + 1, dataRow + 1);
            FExpanded.insert(it, SourceRow);
            // The row tables must match the new state before endInsertRows, because views read the
            // model again as soon as it signals.
            RebuildRows();
            endInsertRows();
            return dataRow + 1;
        }
        beginRemoveRows(QModelIndex(), dataRow + 1, dataRow + 1);
        FExpanded.erase(it);
        RebuildRows();
        endRemoveRows();
        return -1;
    }
    // Serves both directions: the iterator is either the place to insert or the entry to erase,
    // and the entries before it are the same. With row 1 open, row 3 has its detail at 3 + 1 + 1 =
    // 5.
    const int detailRow = SourceRow + int(it - FExpanded.begin()) + 1;
    if (AExpanded) {
        beginInsertRows(QModelIndex(), detailRow, detailRow);
        FExpanded.insert(it, SourceRow);
        endInsertRows();
        return detailRow;
    }
    beginRemoveRows(QModelIndex(), detailRow, detailRow);
    FExpanded.erase(it);
    endRemoveRows();
    return -1;
}

// ---------------------------------------------------------------------------------------------------------------
// Group rows

void TQuarvoCxDetailProxy::SetGroupColumns(const std::vector<int>& AColumns) {
    const bool hadDetails = !FExpanded.empty();
    beginResetModel();
    FExpanded.clear();
    // Groups that stay (the same columns and texts above them) keep their state.
    RememberOpenGroups();
    // Cleared before the columns change: GroupKey reads FGroupColumns, and RebuildGroups remembers
    // the open groups once more. Old groups still present then would be stored under keys of the
    // new columns.
    FGroups.clear();
    FGroupColumns = AColumns;
    RebuildGroups();
    endResetModel();
    if (hadDetails) emit DetailsCollapsed();
}

// Climbs from the group to its outermost parent and puts each level in front, so equal texts under
// different parents get different keys. For columns 4 and 2 with the texts Nord and Kiel, the key
// holds 4, nord, 2, kiel. The control characters keep column 1 with text 2x apart from column 12
// with text x.
QString TQuarvoCxDetailProxy::GroupKey(int AGroup) const {
    QString key;
    for (int g = AGroup; g >= 0; g = FGroups[size_t(g)].Parent) {
        const TGroup& group = FGroups[size_t(g)];
        key.prepend(QString::number(FGroupColumns[size_t(group.Level)]) + QChar(0x1E) + group.Text.toCaseFolded() +
                    QChar(0x1F));
    }
    return key;
}

// Touches the keys of the present groups only. The key of a group that has disappeared, for
// example through a filter, stays, so the group comes back in the state it had.
void TQuarvoCxDetailProxy::RememberOpenGroups() {
    for (int g = 0; g < int(FGroups.size()); ++g)
        if (FGroups[size_t(g)].Expanded)
            FExpandedGroupKeys.insert(GroupKey(g));
        else
            FExpandedGroupKeys.remove(GroupKey(g));
}

// Makes the groups in one pass over the source rows. A text that changes at one level starts new
// groups there and at every deeper level. For the rows (A, x), (A, y), (a, y), (B, y) the groups
// are A with rows 0 to 2, x with 0, y with 1 to 2, B with 3 and a second y with 3 under B. If
// equal texts were not next to each other, each run would become its own group.
void TQuarvoCxDetailProxy::RebuildGroups() {
    // The open groups are known by key across the rebuild.
    RememberOpenGroups();
    FGroups.clear();
    FRows.clear();
    FRowOfSource.clear();
    if (!Grouped() || !sourceModel()) return;
    const int rows = sourceModel()->rowCount();
    const int levels = int(FGroupColumns.size());
    std::vector<QString> previous(static_cast<size_t>(levels));
    std::vector<int> current(static_cast<size_t>(levels), -1);
    for (int row = 0; row < rows; ++row) {
        std::vector<QString> texts(static_cast<size_t>(levels));
        // Row 0 has no predecessor and opens a group at every level. Without this, an empty first
        // text would equal the empty start value and current would stay at -1.
        int first = row == 0 ? 0 : levels;
        for (int level = 0; level < levels; ++level) {
            texts[size_t(level)] = sourceModel()->index(row, FGroupColumns[size_t(level)]).data().toString();
            // Texts that differ only in case are one group, as the sort sees them.
            if (first == levels && texts[size_t(level)].compare(previous[size_t(level)], Qt::CaseInsensitive) != 0)
                first = level;
        }
        for (int level = first; level < levels; ++level) {
            TGroup group;
            group.Level = level;
            group.Parent = level == 0 ? -1 : current[size_t(level - 1)];
            group.FirstRow = row;
            group.LastRow = row;
            group.Text = texts[size_t(level)];
            current[size_t(level)] = int(FGroups.size());
            FGroups.push_back(group);
            // The group must already be in FGroups, as GroupKey looks it up by number. A key not
            // remembered as open leaves the group collapsed.
            FGroups.back().Expanded = FExpandedGroupKeys.contains(GroupKey(current[size_t(level)]));
        }
        // The row belongs to one group on each level, so all of them are extended to it.
        for (int level = 0; level < levels; ++level) FGroups[size_t(current[size_t(level)])].LastRow = row;
        previous = std::move(texts);
    }
    RebuildRows();
}

// Derives the shown rows and the reverse table FRowOfSource from the groups, their Expanded flags
// and FExpanded. It does not look at the texts, so the groups must still fit the rows of the
// source. In the example at RebuildGroups, with A and the first y open and the others closed, the
// rows are A, x, y, source rows 1 and 2, B.
void TQuarvoCxDetailProxy::RebuildRows() {
    FRows.clear();
    FRowOfSource.assign(size_t(sourceModel() ? sourceModel()->rowCount() : 0), -1);
    // The groups come in the order of their rows, each after the group that contains it.
    std::vector<bool> shown(FGroups.size(), false);
    size_t next = 0;
    for (int row = 0; row < int(FRowOfSource.size()); ++row) {
        int innermost = -1;
        while (next < FGroups.size() && FGroups[next].FirstRow == row) {
            const TGroup& group = FGroups[next];
            // A group is shown when its parent is shown and open. The parent has a lower number,
            // so its entry is already settled. A collapsed group keeps its own row and hides what
            // lies below it.
            shown[next] = group.Parent < 0 || (shown[size_t(group.Parent)] && FGroups[size_t(group.Parent)].Expanded);
            if (shown[next]) FRows.push_back({1, int(next)});
            innermost = int(next);
            ++next;
        }
        if (innermost < 0) {
            // Still inside the innermost group of an earlier row: the last group of the deepest level.
            for (int g = int(next) - 1; g >= 0; --g)
                if (FGroups[size_t(g)].Level == int(FGroupColumns.size()) - 1) {
                    innermost = g;
                    break;
                }
        }
        if (innermost < 0 || !shown[size_t(innermost)] || !FGroups[size_t(innermost)].Expanded) continue;
        // Taken before the push, so it is the position the row is about to get.
        FRowOfSource[size_t(row)] = int(FRows.size());
        FRows.push_back({0, row});
        // The detail follows its record directly; DetailRowOf and SetExpanded count on this when
        // they add 1.
        if (IsExpanded(row)) FRows.push_back({2, row});
    }
}

int TQuarvoCxDetailProxy::GroupOfRow(int ProxyRow) const {
    if (!Grouped() || ProxyRow < 0 || ProxyRow >= int(FRows.size())) return -1;
    const TRowEntry& entry = FRows[size_t(ProxyRow)];
    return entry.Kind == 1 ? entry.Index : -1;
}

// Searches all shown rows. A group inside a collapsed parent has no row and gives -1.
int TQuarvoCxDetailProxy::RowOfGroup(int AGroup) const {
    for (int row = 0; row < int(FRows.size()); ++row)
        if (FRows[size_t(row)].Kind == 1 && FRows[size_t(row)].Index == AGroup) return row;
    return -1;
}

// Joins the header of the group's column and the group's text, as in "City : Kiel".
QString TQuarvoCxDetailProxy::GroupCaption(int AGroup) const {
    if (AGroup < 0 || AGroup >= GroupCount() || !sourceModel()) return QString();
    const int column = FGroupColumns[size_t(FGroups[size_t(AGroup)].Level)];
    return sourceModel()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() + QStringLiteral(" : ") +
           FGroups[size_t(AGroup)].Text;
}

int TQuarvoCxDetailProxy::GroupLevel(int AGroup) const {
    return AGroup >= 0 && AGroup < GroupCount() ? FGroups[size_t(AGroup)].Level : -1;
}

QString TQuarvoCxDetailProxy::GroupText(int AGroup) const {
    return AGroup >= 0 && AGroup < GroupCount() ? FGroups[size_t(AGroup)].Text : QString();
}

// First and last row count in the source model, not among the rows shown here, so they stay valid
// when groups open or close.
int TQuarvoCxDetailProxy::GroupFirstRow(int AGroup) const {
    return AGroup >= 0 && AGroup < GroupCount() ? FGroups[size_t(AGroup)].FirstRow : -1;
}

int TQuarvoCxDetailProxy::GroupLastRow(int AGroup) const {
    return AGroup >= 0 && AGroup < GroupCount() ? FGroups[size_t(AGroup)].LastRow : -1;
}

// Gives -1 for a top-level group as well as for a number out of range.
int TQuarvoCxDetailProxy::GroupParent(int AGroup) const {
    return AGroup >= 0 && AGroup < GroupCount() ? FGroups[size_t(AGroup)].Parent : -1;
}

// Tells the group's own state. It can be true while a collapsed parent hides the group.
bool TQuarvoCxDetailProxy::IsGroupExpanded(int AGroup) const {
    return AGroup >= 0 && AGroup < GroupCount() && FGroups[size_t(AGroup)].Expanded;
}

// Changes this group alone. The groups inside keep their flags, so they reappear as they were when
// the parent opens again. FExpandedGroupKeys catches up at the next rebuild through
// RememberOpenGroups.
void TQuarvoCxDetailProxy::SetGroupExpanded(int AGroup, bool AExpanded) {
    if (AGroup < 0 || AGroup >= GroupCount() || FGroups[size_t(AGroup)].Expanded == AExpanded) return;
    // The rows change in many places at once (details of hidden rows close): the model is laid out again.
    const bool hadDetails = !FExpanded.empty();
    beginResetModel();
    // Details close before RebuildRows, which would otherwise add their rows again.
    FExpanded.clear();
    FGroups[size_t(AGroup)].Expanded = AExpanded;
    RebuildRows();
    endResetModel();
    if (hadDetails) emit DetailsCollapsed();
}

void TQuarvoCxDetailProxy::SetAllGroupsExpanded(bool AExpanded) {
    const bool hadDetails = !FExpanded.empty();
    beginResetModel();
    FExpanded.clear();
    // Changes every level, so opening shows all records and closing leaves just the top-level
    // captions.
    for (TGroup& group : FGroups) group.Expanded = AExpanded;
    RebuildRows();
    endResetModel();
    if (hadDetails) emit DetailsCollapsed();
}

} // namespace quarvo
