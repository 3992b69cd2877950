// The proxies between a grid table view's data source and its item views: the sort-and-filter proxy (sorting by
// several columns in their sort order, each cell converted once per sort; filtering by the view's criteria and the
// host's row event) and the detail proxy (one spanned row under each expanded master row, which holds the detail
// level's view).
#pragma once

#include <QAbstractProxyModel>
#include <QSortFilterProxyModel>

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

    // Asked for every source row while filtering; none accepts every row.
    std::function<bool(int SourceRow)> RowFilter;
    // The filter is applied again.
    void RefreshFilter() { invalidateFilter(); }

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
    std::vector<std::vector<TSortCell>> FSortCache;   // per key, per source row; filled only during a sort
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
    void CollapseAllForReset();

    std::vector<int> FExpanded;
    bool FInReset = false;
};

} // namespace quarvo
