// The template of a single query: the text after FROM, the destination fields through which each result row names
// its project, object and coordinates, and the restriction fields through which a statement is limited to the
// object or project it runs under. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// The FROM text (class 426): 1 From (one table, or tables with their joins, on one line).
class TQClass_QQTemplateJoin : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTemplateJoin, TQ_Quarvo)
public:
    void InitProperties() override;
    QString From() const { return GetPVString(1); }
    void SetFrom(const QString& Value) { SetPVString(1, Value); }
};

// The destination fields (class 427): 1 DestPRJIDField, 2 DestLOCIDField, 3 DestINVIDField (empty),
// 4 DestXCOORDField "XCOORD", 5 DestYCOORDField "YCOORD", 6 DestOIDField "INVID", 7 DestEPSGField "EPSG",
// 8 DestWKTField (empty).
class TQClass_QQTemplateDestFields : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTemplateDestFields, TQ_Quarvo)
public:
    void InitProperties() override;
    QString DestPRJIDField() const { return GetPVString(1); }
    void SetDestPRJIDField(const QString& Value) { SetPVString(1, Value); }
    QString DestLOCIDField() const { return GetPVString(2); }
    void SetDestLOCIDField(const QString& Value) { SetPVString(2, Value); }
    QString DestINVIDField() const { return GetPVString(3); }
    void SetDestINVIDField(const QString& Value) { SetPVString(3, Value); }
    QString DestEPSGField() const { return GetPVString(7); }
};

// The restriction fields (class 428): 1 WherePRJIDField, 2 WhereLOCIDField, 3 WhereINVIDField,
// 4 WhereProjectGUIDField, all empty.
class TQClass_QQTemplateWhereFields : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTemplateWhereFields, TQ_Quarvo)
public:
    void InitProperties() override;
};

// The template (class 424): 1 TemplateJoin, 2 TemplateDestFields, 3 TemplateWhereFields, 4 QOMDistinct (byte
// Boolean, true), 5 IgnoreSQLError (byte Boolean, false).
class TQClass_QQTemplateDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTemplateDef, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_QQTemplateJoin* TemplateJoin() const;
    TQClass_QQTemplateDestFields* TemplateDestFields() const;
    TQClass_QQTemplateWhereFields* TemplateWhereFields() const;
    bool QOMDistinct() const { return GetPVBoolean(4); }
    bool IgnoreSQLError() const { return GetPVBoolean(5); }
};

} // namespace quarvo
