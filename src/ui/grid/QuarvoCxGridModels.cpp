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
}

void TQuarvoCxSortFilterProxy::SetDataSource(TQuarvoCxDataSource* ADataSource) {
    FDataSource = ADataSource;
    setSourceModel(ADataSource);
}

void TQuarvoCxSortFilterProxy::SetSortKeys(const std::vector<TSortKey>& AKeys) {
    FSortKeys = AKeys;
    ApplySort();
}

void TQuarvoCxSortFilterProxy::ApplySort() {
    if (!FDataSource || FSortKeys.empty()) {
        sort(-1);
        return;
    }
    // Each cell of the sort columns is read and converted once; the comparisons use the converted cells.
    const int rows = FDataSource->rowCount();
    FSortCache.assign(FSortKeys.size(), {});
    for (size_t k = 0; k < FSortKeys.size(); ++k) {
        const int field = FDataSource->GetItemHandle(FSortKeys[k].Column);
        const TQClass_FieldDef* def = FDataSource->FieldDefOf(field);
        const TQClass_FieldValidate* options = def ? def->ValidateOptions() : nullptr;
        const TVAL_VType type = options ? options->ValidateType() : TVAL_VType::VNoV;
        const bool numeric = type == TVAL_VType::VRangeV || type == TVAL_VType::VRealV || type == TVAL_VType::VPxDate ||
                             type == TVAL_VType::VPxDateTime || type == TVAL_VType::VPxTime;
        std::vector<TSortCell>& cells = FSortCache[k];
        cells.resize(size_t(rows));
        for (int row = 0; row < rows; ++row) {
            const QVariant value = FDataSource->GetValue(FDataSource->GetRecordHandle(row), field);
            TSortCell& cell = cells[size_t(row)];
            if (VarIsClear(value)) continue;
            if (numeric) {
                cell.Kind = 1;
                cell.Number = VarAsDouble(value);
            } else {
                cell.Kind = 2;
                cell.Text = VarAsString(value).toCaseFolded();
            }
        }
    }
    sort(0, Qt::AscendingOrder);
    FSortCache.clear();
}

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
        if (c != 0) return FSortKeys[k].Order == Qt::AscendingOrder ? c < 0 : c > 0;
    }
    return false;
}

bool TQuarvoCxSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const {
    return !RowFilter || RowFilter(SourceRow);
}

// ---------------------------------------------------------------------------------------------------------------
// Detail rows

TQuarvoCxDetailProxy::TQuarvoCxDetailProxy(QObject* Parent) : QAbstractProxyModel(Parent) {}

void TQuarvoCxDetailProxy::CollapseAllForReset() {
    FExpanded.clear();
}

void TQuarvoCxDetailProxy::setSourceModel(QAbstractItemModel* SourceModel) {
    beginResetModel();
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    FExpanded.clear();
    QAbstractProxyModel::setSourceModel(SourceModel);
    if (SourceModel) {
        const auto beginReset = [this] {
            if (FInReset) return;
            FInReset = true;
            beginResetModel();
        };
        const auto endReset = [this] {
            if (!FInReset) return;
            const bool hadDetails = !FExpanded.empty();
            CollapseAllForReset();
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
                    if (FExpanded.empty())
                        beginInsertRows(QModelIndex(), First, Last);
                    else
                        beginReset();
                });
        connect(SourceModel, &QAbstractItemModel::rowsInserted, this, [this, endReset] {
            if (FInReset)
                endReset();
            else
                endInsertRows();
        });
        connect(SourceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, beginReset](const QModelIndex&, int First, int Last) {
                    if (FExpanded.empty())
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
                    emit dataChanged(mapFromSource(TopLeft), mapFromSource(BottomRight), Roles);
                });
        connect(SourceModel, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    }
    endResetModel();
}

int TQuarvoCxDetailProxy::SourceRowOf(int ProxyRow, int& AMaster) const {
    AMaster = -1;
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

QModelIndex TQuarvoCxDetailProxy::mapToSource(const QModelIndex& ProxyIndex) const {
    if (!ProxyIndex.isValid() || !sourceModel()) return QModelIndex();
    int master = -1;
    const int row = SourceRowOf(ProxyIndex.row(), master);
    return row < 0 ? QModelIndex() : sourceModel()->index(row, ProxyIndex.column());
}

QModelIndex TQuarvoCxDetailProxy::mapFromSource(const QModelIndex& SourceIndex) const {
    if (!SourceIndex.isValid()) return QModelIndex();
    const int before = int(std::lower_bound(FExpanded.begin(), FExpanded.end(), SourceIndex.row()) - FExpanded.begin());
    return createIndex(SourceIndex.row() + before, SourceIndex.column());
}

QModelIndex TQuarvoCxDetailProxy::index(int Row, int Column, const QModelIndex& Parent) const {
    if (Parent.isValid() || Row < 0 || Column < 0 || Row >= rowCount() || Column >= columnCount())
        return QModelIndex();
    return createIndex(Row, Column);
}

QModelIndex TQuarvoCxDetailProxy::parent(const QModelIndex&) const {
    return QModelIndex();
}

int TQuarvoCxDetailProxy::rowCount(const QModelIndex& Parent) const {
    if (Parent.isValid() || !sourceModel()) return 0;
    return sourceModel()->rowCount() + int(FExpanded.size());
}

int TQuarvoCxDetailProxy::columnCount(const QModelIndex& Parent) const {
    if (Parent.isValid() || !sourceModel()) return 0;
    return sourceModel()->columnCount();
}

QVariant TQuarvoCxDetailProxy::data(const QModelIndex& ProxyIndex, int Role) const {
    const QModelIndex source = mapToSource(ProxyIndex);
    return source.isValid() ? source.data(Role) : QVariant();
}

QVariant TQuarvoCxDetailProxy::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (!sourceModel()) return QVariant();
    if (Orientation == Qt::Horizontal) return sourceModel()->headerData(Section, Orientation, Role);
    return QVariant();
}

Qt::ItemFlags TQuarvoCxDetailProxy::flags(const QModelIndex& Index) const {
    const QModelIndex source = mapToSource(Index);
    return source.isValid() ? sourceModel()->flags(source) : Qt::ItemIsEnabled;
}

bool TQuarvoCxDetailProxy::IsExpanded(int SourceRow) const {
    return std::binary_search(FExpanded.begin(), FExpanded.end(), SourceRow);
}

int TQuarvoCxDetailProxy::DetailRowOf(int SourceRow) const {
    const auto it = std::lower_bound(FExpanded.begin(), FExpanded.end(), SourceRow);
    if (it == FExpanded.end() || *it != SourceRow) return -1;
    return SourceRow + int(it - FExpanded.begin()) + 1;
}

int TQuarvoCxDetailProxy::MasterOfDetailRow(int ProxyRow) const {
    int master = -1;
    SourceRowOf(ProxyRow, master);
    return master;
}

int TQuarvoCxDetailProxy::SetExpanded(int SourceRow, bool AExpanded) {
    if (!sourceModel() || SourceRow < 0 || SourceRow >= sourceModel()->rowCount()) return -1;
    if (IsExpanded(SourceRow) == AExpanded) return AExpanded ? DetailRowOf(SourceRow) : -1;
    const auto it = std::lower_bound(FExpanded.begin(), FExpanded.end(), SourceRow);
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

} // namespace quarvo
