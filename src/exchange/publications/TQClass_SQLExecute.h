// The SQL of a publication: one statement per database system with named parameters, the tables the statements
// use, and the parameter definitions of a publication and of its SQL elements.
//
// Failure behaviour: nothing here raises. FindCommand gives none when the list has neither a statement for the system
// nor one for all databases; a parameter list outside a run is valid.
#pragma once

#include "base/Q3_TC.h"
#include "config/QDO_ConnectionKinds.h"
#include "core/TQ_Quarvo.h"

#include <QString>

#include <vector>

namespace quarvo {

class TQClass_QQTables;
class TQClass_SQLParam;

// One statement (class 1190): 1 ProviderType (byte, ProviderType_Unknown: all databases), 2 SQL (with parameter
// names and the placeholders "$PRJID$", "$LOCID$", "$INVID$"). Image 163, help 10614.
class TQClass_SQLCommand : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SQLCommand, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 2381 "All databases" for ProviderType_Unknown, else the system's display name.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 163; }
    void InitHelp() override { SetHelpClassID(10614); }
    // Invalid (text 2654) when another statement of the same list is for the same system.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    TQDO_ProviderType ProviderType() const { return static_cast<TQDO_ProviderType>(GetPVByte(1)); }
    void SetProviderType(TQDO_ProviderType Value) { SetPVByte(1, quint8(Value)); }
    QString SQL() const { return GetPVString(2); }
    void SetSQL(const QString& Value) { SetPVString(2, Value); }
};

// The statements (class 1191), an owning list: text 2312 "SQL commands", image 163, help 10614, no work button,
// hint 3256.
class TQClass_SQLCommands : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SQLCommands, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 163; }
    void InitHelp() override { SetHelpClassID(10614); }
    TQClass_SQLCommand* Command(int AIndex) const;
    TQClass_SQLCommand* AddCommand(TQDO_ProviderType AProviderType, const QString& ASQL);
    // The first statement for the system, else the first for all databases, else none.
    TQClass_SQLCommand* FindCommand(TQDO_ProviderType AProviderType) const;
};

// The parameters (class 1444), an owning list: text 5911 "Query parameter", image 132, help 10918, all buttons,
// hint 3256, no minimum.
class TQClass_SQLParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SQLParams, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void InitHelp() override { SetHelpClassID(10918); }
    TQClass_SQLParam* Param(int AIndex) const;
    TQClass_SQLParam* AddParam(TSQLParamType AType, const QString& AParamExt);
};

// A parameter definition (class 1445): 1 SQLParams.
class TQClass_SQLParamsDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SQLParamsDef, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_SQLParams* SQLParams() const;
    // The parameters with a name extension, in list order.
    std::vector<TQClass_SQLParam*> NamedParams() const;
    // ValidInputValue of every parameter with a name extension, in list order; the first failure gives false.
    bool ValidateSQLParams(TTQ_ValidInfo& ValidInfo) const;
    // The check belongs to the run: handed to the nearest enclosing user-configured method (class 1189) with this
    // definition as AClass; valid without one (a stored publication being edited).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
};

// The SQL of an SQL element (class 1192): 1 Description, 2 TableNames (TQClass_QQTables), 3 SQLCommands,
// 4 IgnoreSQLError (Boolean byte, false), 5 SQLParamsDef (the element's own parameters). Help 10614.
class TQClass_SQLExecute : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SQLExecute, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10614); }
    QString Description() const { return GetPVString(1); }
    void SetDescription(const QString& Value) { SetPVString(1, Value); }
    TQClass_QQTables* TableNames() const;
    TQClass_SQLCommands* SQLCommands() const;
    bool IgnoreSQLError() const { return GetPVBoolean(4); }
    void SetIgnoreSQLError(bool Value) { SetPVBoolean(4, Value); }
    TQClass_SQLParamsDef* SQLParamsDef() const;
};

} // namespace quarvo
