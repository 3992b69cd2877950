// The proxies between a grid table view's data source and its item views: the sort-and-filter proxy (sorting by
// several columns in their sort order, each cell converted once per sort; filtering by the view's criteria and the
// host's row event) and the detail proxy (one spanned row under each expanded master row, which holds the detail
// level's view, and the group rows when the view is grouped).
//
// Grouping: the rows of the sort proxy, sorted by the group columns first, fall into groups of equal display texts
// of the first group column, each of those into groups of the second, and so on. A group row stands before the rows
// of its group and shows "caption : text" in its first column; a collapsed group hides its rows and the groups in
// it. Groups start collapsed; a group keeps its state while its texts stay (after sorting, filtering or edits).
#pragma once

#include <QAbstractProxyModel>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>

#include <functional>
#include <vector>

namespace quarvo {

class TQuarvoCxDataSource;

class TQuarvoCxSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    struct TSortKey {
        int Column = -1;
        Qt::SortOrder Order = Qt::AscendingOrder;
    };

    explicit TQuarvoCxSortFilterProxy(QObject* Parent = nullptr);

    // The data source the proxy sorts and filters; also its source model.
    void SetDataSource(TQuarvoCxDataSource* ADataSource);
    TQuarvoCxDataSource* DataSource() const { return FDataSource; }

    // The columns to sort by, first key first; empty: the records' own order.
    void SetSortKeys(const std::vector<TSortKey>& AKeys);
    const std::vector<TSortKey>& SortKeys() const { return FSortKeys; }
    // Sorts again by the keys (after the data changed).
    void ApplySort();
    // The group columns, outermost first: the rows are sorted by them before the sort keys.
    void SetGroupColumns(const std::vector<int>& AColumns);
    const std::vector<int>& GroupColumns() const { return FGroupColumns; }

    // Asked for every source row while filtering; none accepts every row.
    std::function<bool(int SourceRow)> RowFilter;
    // The filter is applied again.
    void RefreshFilter() { invalidateFilter(); }

    // The source row of a row of the proxy (mapToSource without model indexes); -1 outside. The rows are listed
    // once after each change of the proxy's rows (sorting, filtering, rows coming or going, a reset).
    int SourceRowOf(int ProxyRow) const;
    // rowCount() from the same list.
    int ListedRowCount() const;

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    // One converted cell: kind 0 empty, 1 number (dates too), 2 text folded to lower case.
    struct TSortCell {
        quint8 Kind = 0;
        double Number = 0;
        QString Text;
    };
    TQuarvoCxDataSource* FDataSource = nullptr;
    std::vector<TSortKey> FSortKeys;
    std::vector<int> FGroupColumns;
    std::vector<TSortKey> FActiveKeys;   // the group columns, then the sort keys: what the last sort used
    std::vector<std::vector<TSortCell>> FSortCache;   // per key, per source row; filled only during a sort
    void ListSourceRows() const;
    void ForgetSourceRows();
    mutable std::vector<int> FSourceRows;   // the source row of each proxy row, while FSourceRowsListed
    mutable bool FSourceRowsListed = false;
};

class TQuarvoCxDetailProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit TQuarvoCxDetailProxy(QObject* Parent = nullptr);

    void setSourceModel(QAbstractItemModel* SourceModel) override;
    QModelIndex mapToSource(const QModelIndex& ProxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& SourceIndex) const override;
    QModelIndex index(int Row, int Column, const QModelIndex& Parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& Child) const override;
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& ProxyIndex, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

    // ---- grouping
    // The columns to group by, outermost first; empty: no groups. Details close.
    void SetGroupColumns(const std::vector<int>& AColumns);
    const std::vector<int>& GroupColumns() const { return FGroupColumns; }
    // The group whose row this proxy row is; -1 for a data or detail row.
    int GroupOfRow(int ProxyRow) const;
    int GroupCount() const { return int(FGroups.size()); }
    // The proxy row of a group; -1 when a collapsed group above hides it or there is no such group.
    int RowOfGroup(int AGroup) const;
    // The level (0 outermost), the display text, the source rows (first, last) of a group; the group containing it
    // one level up (-1 at level 0).
    int GroupLevel(int AGroup) const;
    QString GroupText(int AGroup) const;
    // What the group row shows: the group column's caption, " : ", the text; '' for an unknown group.
    QString GroupCaption(int AGroup) const;
    int GroupFirstRow(int AGroup) const;
    int GroupLastRow(int AGroup) const;
    int GroupParent(int AGroup) const;
    bool IsGroupExpanded(int AGroup) const;
    // Opens or closes a group (with AAll every group); nothing for an unknown group.
    void SetGroupExpanded(int AGroup, bool AExpanded);
    void SetAllGroupsExpanded(bool AExpanded);

    // Source rows (of the sort proxy) with a detail row below them, ascending.
    const std::vector<int>& ExpandedRows() const { return FExpanded; }
    bool IsExpanded(int SourceRow) const;
    // Adds or removes the detail row below the source row; the proxy row of the detail row, or -1.
    int SetExpanded(int SourceRow, bool AExpanded);
    // The proxy row of the detail row of an expanded source row; -1 when it is not expanded.
    int DetailRowOf(int SourceRow) const;
    // The expanded source row whose detail row this proxy row is; -1 for a data row.
    int MasterOfDetailRow(int ProxyRow) const;

signals:
    // Every detail row went away (the rows of the source changed).
    void DetailsCollapsed();

private:
    // Data row: the source row; detail row: -1 with the master in AMaster.
    int SourceRowOf(int ProxyRow, int& AMaster) const;
    // The grid's own sort proxy as source: cells are read from its data source directly (the same values its
    // data() would give, without building its model indexes). None for any other source model.
    TQuarvoCxSortFilterProxy* FSortProxy = nullptr;
    void CollapseAllForReset();
    bool Grouped() const { return !FGroupColumns.empty(); }
    // The groups read again from the source rows (their open state kept by key), then the rows.
    void RebuildGroups();
    void RebuildRows();
    // The key of a group: the column and the text (without case) of it and of each group above it.
    QString GroupKey(int AGroup) const;
    // The open state of every group goes into FExpandedGroupKeys.
    void RememberOpenGroups();

    struct TGroup {
        int Level = 0;
        int Parent = -1;
        int FirstRow = 0;
        int LastRow = 0;
        QString Text;
        bool Expanded = false;
    };
    // One row while grouped: a data row (the source row), a group row (the group) or a detail row (its master).
    struct TRowEntry {
        quint8 Kind = 0;   // 0 data, 1 group, 2 detail
        int Index = 0;
    };
    std::vector<int> FExpanded;
    bool FInReset = false;
    std::vector<int> FGroupColumns;
    std::vector<TGroup> FGroups;
    std::vector<TRowEntry> FRows;                 // only while grouped
    std::vector<int> FRowOfSource;                // the proxy row of each source row while grouped; -1 hidden
    QSet<QString> FExpandedGroupKeys;
};

} // namespace quarvo
