// The template of a single query: the text after FROM, the destination fields through which each result row names
// its project, object, coordinates and geometry, and the restriction fields through which a statement is limited
// to the object or project it runs under; and the alternative SQL command with the field mapping of its result.
// Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// The FROM text (class 426): 1 From (one table, or tables with their joins, on one line).
class TQClass_QQTemplateJoin : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTemplateJoin, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 125; }
    quint16 GetClassChangeMsg() const override { return 306; }
    void InitHelp() override { SetHelpClassID(6976); }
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
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    quint16 GetClassChangeMsg() const override { return 306; }
    void InitHelp() override { SetHelpClassID(6977); }
    // Inside a graphic frame the key of the layout's page (TQFrame_GISQueryTemplateDestFields).
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    QString DestPRJIDField() const { return GetPVString(1); }
    void SetDestPRJIDField(const QString& Value) { SetPVString(1, Value); }
    QString DestLOCIDField() const { return GetPVString(2); }
    void SetDestLOCIDField(const QString& Value) { SetPVString(2, Value); }
    QString DestINVIDField() const { return GetPVString(3); }
    void SetDestINVIDField(const QString& Value) { SetPVString(3, Value); }
    QString DestXCOORDField() const { return GetPVString(4); }
    void SetDestXCOORDField(const QString& Value) { SetPVString(4, Value); }
    QString DestYCOORDField() const { return GetPVString(5); }
    void SetDestYCOORDField(const QString& Value) { SetPVString(5, Value); }
    QString DestOIDField() const { return GetPVString(6); }
    void SetDestOIDField(const QString& Value) { SetPVString(6, Value); }
    QString DestEPSGField() const { return GetPVString(7); }
    void SetDestEPSGField(const QString& Value) { SetPVString(7, Value); }
    QString DestWKTField() const { return GetPVString(8); }
    void SetDestWKTField(const QString& Value) { SetPVString(8, Value); }
};

// The restriction fields (class 428): 1 WherePRJIDField, 2 WhereLOCIDField, 3 WhereINVIDField,
// 4 WhereProjectGUIDField, all empty.
class TQClass_QQTemplateWhereFields : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTemplateWhereFields, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    quint16 GetClassChangeMsg() const override { return 306; }
    void InitHelp() override { SetHelpClassID(6978); }
    QString WherePRJIDField() const { return GetPVString(1); }
    void SetWherePRJIDField(const QString& Value) { SetPVString(1, Value); }
    QString WhereLOCIDField() const { return GetPVString(2); }
    void SetWhereLOCIDField(const QString& Value) { SetPVString(2, Value); }
    QString WhereINVIDField() const { return GetPVString(3); }
    void SetWhereINVIDField(const QString& Value) { SetPVString(3, Value); }
    QString WhereProjectGUIDField() const { return GetPVString(4); }
    void SetWhereProjectGUIDField(const QString& Value) { SetPVString(4, Value); }
};

// The template (class 424): 1 TemplateJoin, 2 TemplateDestFields, 3 TemplateWhereFields, 4 QOMDistinct (byte
// Boolean, true), 5 IgnoreSQLError (byte Boolean, false).
class TQClass_QQTemplateDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQTemplateDef, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 306; }
    void InitHelp() override { SetHelpClassID(6898); }
    // Inside a graphic frame the key of the hint page (TQFrame_QQTemplateDefGraphic).
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // The join, the destination fields and, outside a graphic frame, the restriction fields.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_QQTemplateJoin* TemplateJoin() const;
    TQClass_QQTemplateDestFields* TemplateDestFields() const;
    TQClass_QQTemplateWhereFields* TemplateWhereFields() const;
    bool QOMDistinct() const { return GetPVBoolean(4); }
    void SetQOMDistinct(bool Value) { SetPVBoolean(4, Value); }
    bool IgnoreSQLError() const { return GetPVBoolean(5); }
    void SetIgnoreSQLError(bool Value) { SetPVBoolean(5, Value); }

    // An ancestor of class 520 (the query list of an object frame).
    bool IsInGraphic() const;
    // DestPRJIDField and DestLOCIDField both set.
    bool Dest_PRJIDLOCID_Defined() const;
    bool Dest_INVID_Defined() const;
    // Either of the two.
    bool Dest_Fields_Defined() const;
};

// The field mapping of an alternative command's result (class 1434): 1 FieldMapping, lines "result field=source"
// (the source is descriptor, point, field name).
class TQClass_UserSQLFieldMapping : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserSQLFieldMapping, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 71; }
    quint16 GetClassChangeMsg() const override { return 306; }
    QString FieldMapping() const { return GetPVString(1); }
    void SetFieldMapping(const QString& Value) { SetPVString(1, Value); }
};

// The alternative SQL command (class 429): 1 SQL, 2 UserSQLFieldMapping.
class TQClass_QQUserSQL : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQUserSQL, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 163; }
    quint16 GetClassChangeMsg() const override { return 306; }
    void InitHelp() override { SetHelpClassID(11505); }
    QString SQL() const { return GetPVString(1); }
    void SetSQL(const QString& Value) { SetPVString(1, Value); }
    TQClass_UserSQLFieldMapping* UserSQLFieldMapping() const;
};

// Frame keys without members of their own: the hint page of a template inside a graphic frame and the layout's
// page of its destination fields.
class TQFrame_QQTemplateDefGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QQTemplateDefGraphic, TQ_Quarvo)
};
class TQFrame_GISQueryTemplateDestFields : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_GISQueryTemplateDestFields, TQ_Quarvo)
};

} // namespace quarvo
