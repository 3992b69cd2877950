// TQFDQuery: a query read whole into memory for the windows and checks that work on a database result directly
// rather than on in-memory tables. Its record numbers count from 0; its rows are offered as a table model, through
// which edit controls are bound to its fields (AddComponentLink) and code look-ups offer a dictionary's long texts
// for a field (AddLookupComponentLink).
//
// The bindings are made by the binder of the user-interface kit, which registers itself at start-up
// (QFDQueryBinder); without it a binding raises. The binder makes one binding source per query (BindSourceDB, the
// object that keeps the bound controls on the current record), owned by the query, and one dictionary helper per
// look-up control: a memory table of the dictionary's codes and long texts with a model over it.
#pragma once

#include "database/QDO_SQLClause.h"
#include "database/QuarvoMemTable.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace quarvo {

class TQClass_Dictionary;
class TQDODatabase;
class TQFDQuery;

// A table model over a memory table: one row per record, one column per field; values are edited in place.
class TQuarvoMemTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TQuarvoMemTableModel(TQuarvoMemTable& ATable, QObject* AParent = nullptr);

    TQuarvoMemTable& Table() const { return *FTable; }
    // After the table's content changed as a whole.
    void Reload();

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole = Qt::DisplayRole) const override;

protected:
    // For a model whose table is made by the derived class (SetTable in its constructor).
    explicit TQuarvoMemTableModel(QObject* AParent) : QAbstractTableModel(AParent) {}
    void SetTable(TQuarvoMemTable& ATable) { FTable = &ATable; }

private:
    TQuarvoMemTable* FTable = nullptr;
};

// The codes of a dictionary for one look-up control: the memory table (code, "DisplayName") and the model the
// control reads.
class TQuarvoDictionaryHelper {
public:
    TQuarvoDictionaryHelper();
    ~TQuarvoDictionaryHelper();

    TQuarvoMemTable& BindingTable() const { return *FDictionaryTable; }
    TQuarvoMemTableModel& BindSourceDB() const { return *FBindSourceDB; }

private:
    std::unique_ptr<TQuarvoMemTable> FDictionaryTable;
    std::unique_ptr<TQuarvoMemTableModel> FBindSourceDB;
};

// What the user-interface kit registers to bind controls (ui/TQFDQueryBinder).
struct TQFDQueryBinder {
    void (*AddComponentLink)(TQFDQuery& AQuery, QWidget* AComponent, const QString& ABindingFieldName) = nullptr;
    void (*AddLookupComponentLink)(TQFDQuery& AQuery, QWidget* AComponent, const QString& ABindingFieldName,
                                   TQClass_Dictionary* AQuarvoDictionary) = nullptr;
};
// Set once by the kit's registration; empty without it.
inline TQFDQueryBinder QFDQueryBinder;

class TQFDQuery : public TQuarvoMemTableModel {
    Q_OBJECT
public:
    explicit TQFDQuery(QObject* AOwner = nullptr);
    ~TQFDQuery() override;

    // Runs the statement (values bound) and holds its whole result; the first record becomes current.
    void Open(const TQDO_SQLClause& AStatement, TQDODatabase& ADatabase);
    // The records, fields and values.
    TQuarvoMemTable& Rows() const { return *FRows; }
    int RecordCount() const { return FRows->RecordCount(); }
    // The current record from 0; -1 without records. Setting it outside the records raises EListError.
    int RecNo() const { return FRows->RecNo(); }
    void SetRecNo(int Value);
    // The value of the field of the current record as text; "" for a field the query does not have.
    QString FieldByNameStr(const QString& AFieldName) const;

    // Binds the control to the field (the binder's work; raises without a binder).
    void AddComponentLink(QWidget* AComponent, const QString& ABindingFieldName);
    // Binds a look-up control to the field: it lists the dictionary's long texts and writes the chosen code.
    void AddLookupComponentLink(QWidget* AComponent, const QString& ABindingFieldName,
                                TQClass_Dictionary* AQuarvoDictionary);

    // The binding source: none before the first binding; owned by the query.
    QObject* BindSourceDB() const { return FBindSourceDB; }
    void SetBindSourceDB(QObject* Value) { FBindSourceDB = Value; }
    // The look-up helpers, one per look-up control.
    const std::vector<std::unique_ptr<TQuarvoDictionaryHelper>>& DictionaryList() const { return FQuarvoDictionaryList; }
    TQuarvoDictionaryHelper& AddDictionaryHelper();

signals:
    // The current record changed.
    void CurrentRecordChanged(int ARecNo);

private:
    std::unique_ptr<TQuarvoMemTable> FRows;
    QPointer<QObject> FBindSourceDB;
    std::vector<std::unique_ptr<TQuarvoDictionaryHelper>> FQuarvoDictionaryList;
};

} // namespace quarvo
