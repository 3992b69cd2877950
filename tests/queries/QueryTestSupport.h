// A query database without definitions on a closed connection of the default kind: field types are not found
// (text), nothing is hidden, no statement is sent.
#pragma once

#include "core/TQ_Quarvo.h"
#include "database/TQDOBASDatabase.h"
#include "queries/sql/IQuarvoQueryDatabase.h"

#include <memory>

namespace quarvo::test {

class ClosedQueryDatabase : public TQ_Quarvo, public IQuarvoQueryDatabase {
    QUARVO_CLASS(ClosedQueryDatabase, TQ_Quarvo)
public:
    TQDOBASDatabase& QueryConnection() const override { return *FConnection; }
    QString QueryDatabaseName() const override { return QStringLiteral("MYDB"); }
    const TQClass_ObjectTypeDefinitions* QueryObjectTypeDefinitions() const override { return nullptr; }
    const TQClass_MeasurementDescription* QueryMeasurementDescription() const override { return nullptr; }
    const TQClass_TableStructure* QueryOwnStructure(const QString&) const override { return nullptr; }
    bool QueryIsHiddenProject(const QString&) const override { return false; }
    QString QueryProjectGUID(const QString&) const override { return {}; }
    void QueryLoadDictionaries(TStringList&, TDictionaryLoadOptions) override {}
    bool QueryCheckConfigConditions(const TQClass_StringList&) const override { return true; }

private:
    std::unique_ptr<TQDOBASDatabase> FConnection =
        std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
};
inline QUARVO_CLASS_IMPL(ClosedQueryDatabase)

} // namespace quarvo::test
