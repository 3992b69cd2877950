// The tables of a single query and its display columns: the tables its statement reads and the fields that name
// each result object. Field names are written TABLE.FIELD; the table part is the text before the first point.
// Nothing here raises.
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
    QString TableName() const { return GetPVString(1); }
    void SetTableName(const QString& Value) { SetPVString(1, Value); }
};

// The tables (class 418), an owning list of TQClass_QQTable; their order does not matter.
class TQClass_QQTables : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTables, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QQTable* Table(int AIndex) const;
    TQClass_QQTable* AddTable(const QString& ATableName);
    // Every TableName in list order appended.
    void GetTableNames(TStringList& AList) const;
    // The name is in the list, without regard to case.
    bool HasTable(const QString& ATableName) const;
};

// The sort of a display column.
enum class TQQ_VisualSort : quint8 { qqvs_NoSort, qqvs_AscSort, qqvs_DescSort };
QUARVO_ENUM_RANGE(TQQ_VisualSort, qqvs_NoSort, qqvs_DescSort)

// One display column (class 419): 1 FieldName, 2 ExtendText (appended after the field's value in a display name),
// 3 SortType (byte, qqvs_AscSort).
class TQClass_QQVisual : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQVisual, TQ_Quarvo)
public:
    void InitProperties() override;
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
    TQClass_QQVisual* Visual(int AIndex) const;
    TQClass_QQVisual* AddVisual(const QString& AFieldName, const QString& AExtendText = QString());
};

} // namespace quarvo
