// What the query builder and the object-manager engine read of an open project database. The database object
// (database/object/TQClass_Database.h), which lies above the queries, answers it; the engine never sees more of it.
//
// No operation raises for missing data: a database without definitions answers nullptr, an unknown project an
// empty GUID and "not hidden".
#pragma once

#include "base/Q3_TC.h"
#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

class TQClass_MeasurementDescription;
class TQClass_ObjectTypeDefinitions;
class TQClass_StringList;
class TQClass_TableStructure;
class TQDOBASDatabase;
class TStringList;

class IQuarvoQueryDatabase {
public:
    QUARVO_INTERFACE(IQuarvoQueryDatabase, "{22E68ACE-3016-4A7E-9672-FE70B49CFAB9}")
    // The open connection.
    virtual TQDOBASDatabase& QueryConnection() const = 0;
    virtual QString QueryDatabaseName() const = 0;
    virtual const TQClass_ObjectTypeDefinitions* QueryObjectTypeDefinitions() const = 0;
    virtual const TQClass_MeasurementDescription* QueryMeasurementDescription() const = 0;
    // The database's own structure with the descriptor (SYS_ tables); none when unknown.
    virtual const TQClass_TableStructure* QueryOwnStructure(const QString& ADescriptor) const = 0;
    // The project is hidden for the current user.
    virtual bool QueryIsHiddenProject(const QString& APrjID) const = 0;
    // The project list's GUID of the project; empty when it is not listed.
    virtual QString QueryProjectGUID(const QString& APrjID) const = 0;
    // Loads the dictionaries of the list (see TQClass_Database::DICTIONARY_LoadDictionaries).
    virtual void QueryLoadDictionaries(TStringList& AList, TDictionaryLoadOptions AOptions) = 0;
    // Configured "type=value" conditions hold for this database.
    virtual bool QueryCheckConfigConditions(const TQClass_StringList& AConditions) const = 0;

protected:
    ~IQuarvoQueryDatabase() = default;
};

} // namespace quarvo
