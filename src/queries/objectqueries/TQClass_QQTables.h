// The four lists of a single query that name what its statement touches: the tables it reads, the display columns
// that name each result object (and may sort the result), the sort columns of its ORDER BY and the result fields a
// template delivers. Field names are written TABLE.FIELD; the table part is the text before the first point (empty
// without one). Names looked up in a given list use the list's own comparison (without regard to case).
//
// Nothing here raises but AddDBOwnerNames, which refuses an owner that is no plain name.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TStringList;

// One table (class 417): 1 TableName.
class TQClass_QQTable : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTable, TQ_Quarvo)
public:
    void InitProperties() override;
    // TableName, or text 3469 "not defined"; renaming the node sets TableName.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetTableName(AName); }
    int GetImageIndex() const override { return 71; }
    quint16 GetClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(QString& ID) const override;
    // 6894; 10614 for a table of a publication's SQL element (an ancestor of class 1193).
    void InitHelp() override;
    QString TableName() const { return GetPVString(1); }
    void SetTableName(const QString& Value) { SetPVString(1, Value); }
};

// The tables (class 418), an owning list of TQClass_QQTable; their order does not matter.
class TQClass_QQTables : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTables, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 146; }
    quint16 GetClassChangeMsg() const override { return 306; }
    TQClass_QQTable* Table(int AIndex) const;
    TQClass_QQTable* AddTable(const QString& ATableName);
    // One table per line, in order.
    void AddTables(const TStringList& AList);
    // Every TableName in list order appended.
    void GetTableNames(TStringList& AList) const;
    // The name is in the list, without regard to case.
    bool HasTable(const QString& ATableName) const;
    // Every table name with ".*", joined by "," without blanks ("A.*,B.*"); empty for no table.
    QString TablesSelectAll() const;
    // The first table named prefix + "_MES_" + the descriptor (without regard to case) + "TAB01", "VAL01", "TXT01"
    // or "DAT01" (without regard to case); the prefix itself is compared exactly. Empty when none is.
    QString GetFullMESTableName(const QString& ATableSetPrefix, const QString& ADataTypeDescriptor) const;
    // Every occurrence (found without regard to case) of a table name in the text gets the owner in front; of the
    // names that begin with another, only the shortest is looked for. The text unchanged for an empty owner. The
    // owner is a plain name followed by its point ("OWN."): any other raises before the text is touched.
    QString AddDBOwnerNames(const QString& AOwner, const QString& ASQL) const;
    // The table names that AddDBOwnerNames looks for: of the names that begin with another, only the shortest.
    QStringList OwnerTableNames() const;
};

// The sort of a display column.
enum class TQQ_VisualSort : quint8 { qqvs_NoSort, qqvs_AscSort, qqvs_DescSort };
QUARVO_ENUM_RANGE(TQQ_VisualSort, qqvs_NoSort, qqvs_DescSort)

// The sort of a sort column.
enum class TQQ_OrderSort : quint8 { qqvo_AscSort, qqvo_DescSort };
QUARVO_ENUM_RANGE(TQQ_OrderSort, qqvo_AscSort, qqvo_DescSort)

// One display column (class 419): 1 FieldName, 2 ExtendText (appended after the field's value in a display name),
// 3 SortType (byte, qqvs_AscSort).
class TQClass_QQVisual : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQVisual, TQ_Quarvo)
public:
    void InitProperties() override;
    // FieldName directly followed by ExtendText, or text 3469 without a field name.
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(QString& ID) const override;
    void InitHelp() override { SetHelpClassID(10756); }
    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& Value) { SetPVString(1, Value); }
    QString ExtendText() const { return GetPVString(2); }
    void SetExtendText(const QString& Value) { SetPVString(2, Value); }
    TQQ_VisualSort SortType() const { return static_cast<TQQ_VisualSort>(GetPVByte(3)); }
    void SetSortType(TQQ_VisualSort Value) { SetPVByte(3, quint8(Value)); }
};

// The display columns (class 420), an owning list of TQClass_QQVisual.
class TQClass_QQVisuals : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQVisuals, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 153; }
    quint16 GetClassChangeMsg() const override { return 306; }
    void InitHelp() override { SetHelpClassID(6934); }
    TQClass_QQVisual* Visual(int AIndex) const;
    TQClass_QQVisual* AddVisual();
    TQClass_QQVisual* AddVisual(const QString& AFieldName);
    TQClass_QQVisual* AddVisual(const QString& AFieldName, const QString& AExtendText);
    TQClass_QQVisual* AddVisual(const QString& AFieldName, const QString& AExtendText, TQQ_VisualSort ASortType);
    // The table part of some FieldName equals the name, without regard to case.
    bool HasTable(const QString& ATableName) const;
    // The non-empty field names joined by ", ", repetitions kept.
    QString GetFieldList() const;
    // Appends every non-empty field name, repetitions included.
    void AddToSelectList(TStringList& AList) const;
    // The terms of the sorted columns with a field name ("FIELD" or "FIELD DESC"), joined by ", "; the second form
    // only of the columns whose field name the list holds.
    QString GetOrderBy() const;
    QString GetOrderBy(const TStringList& AFieldList) const;

private:
    QString OrderBy(const TStringList* AFieldList) const;
};

// One sort column (class 483): 1 FieldName, 2 SortType (byte, qqvo_AscSort), 3 UseQOM (byte Boolean, true: used in
// the object manager), 4 UseDB (byte Boolean, true: used where a query obtains data).
class TQClass_QQOrder : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQOrder, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(QString& ID) const override;
    void InitHelp() override { SetHelpClassID(6951); }
    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& Value) { SetPVString(1, Value); }
    TQQ_OrderSort SortType() const { return static_cast<TQQ_OrderSort>(GetPVByte(2)); }
    void SetSortType(TQQ_OrderSort Value) { SetPVByte(2, quint8(Value)); }
    bool UseQOM() const { return GetPVBoolean(3); }
    void SetUseQOM(bool Value) { SetPVBoolean(3, Value); }
    bool UseDB() const { return GetPVBoolean(4); }
    void SetUseDB(bool Value) { SetPVBoolean(4, Value); }
    // UseQOM for the object manager, UseDB otherwise.
    bool UsedFor(bool ForQOM) const { return ForQOM ? UseQOM() : UseDB(); }
};

// The sort columns (class 484), an owning list of TQClass_QQOrder.
class TQClass_QQOrders : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQOrders, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 184; }
    quint16 GetClassChangeMsg() const override { return 306; }
    TQClass_QQOrder* Order(int AIndex) const;
    TQClass_QQOrder* AddOrder();
    TQClass_QQOrder* AddOrder(const QString& AFieldName);
    bool HasTable(const QString& ATableName) const;
    // The terms of the columns with a field name that are used for ForQOM, joined by ", "; the second form only of
    // the columns whose field name the list holds.
    QString GetOrderBy(bool ForQOM) const;
    QString GetOrderBy(bool ForQOM, const TStringList& AFieldList) const;
    // Appends the field name of every column used for ForQOM that the list does not hold yet.
    void AddToSelectList(bool ForQOM, TStringList& AList) const;

private:
    QString OrderBy(bool ForQOM, const TStringList* AFieldList) const;
};

// One result field (class 574): 1 FieldName.
class TQClass_QQResultField : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQResultField, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(QString& ID) const override;
    void InitHelp() override { SetHelpClassID(6958); }
    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& Value) { SetPVString(1, Value); }
};

// The result fields (class 575), an owning list of TQClass_QQResultField.
class TQClass_QQResultFields : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQResultFields, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 3036 "Result fields"; outside a graphic frame (no ancestor of class 520) followed by a blank and text
    // 5830 "Export" in parentheses.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 71; }
    quint16 GetClassChangeMsg() const override { return 306; }
    TQClass_QQResultField* ResultField(int AIndex) const;
    TQClass_QQResultField* AddResultField(const QString& AFieldName);
    bool HasTable(const QString& ATableName) const;
    // Appends each field name that the list does not hold yet.
    void AddToSelectList(TStringList& AList) const;
};

} // namespace quarvo
