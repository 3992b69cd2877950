/*
 * Opens database objects on connections of their own, writes one site object through the member
 * Database and loads it back through others, then renders an object as text lines that can be
 * compared. OpenDatabase serves each call of LoadFresh; NewSiteObject instead needs Database to be
 * open already. Databases opened by LoadFresh collect in Fresh, so objects loaded earlier keep
 * theirs until TearDown.
 */
#include "SiteObjectDatabaseTestSupport.h"

#include "database/TQDOBASDatabase.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo::test {

QUARVO_CLASS_IMPL(FixtureProjectDatabase)

QString FixtureProjectDatabase::GetProjectGUID(const QString& APrjID) const {
    return APrjID == QLatin1String("P00001") ? QStringLiteral("{G1}") : QString();
}

std::unique_ptr<FixtureProjectDatabase> SiteObjectDatabaseTest::OpenDatabase() const {
    auto database = CreateRoot<FixtureProjectDatabase>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    OpenSecondConnection(database->Connection(), SecondConnectionString());
    database->STRUCTURE_PrepareDatabase();
    database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(SiteObjectFixture::ObjectType), nullptr, Project, {}, {},
                                              {});
    return database;
}

std::unique_ptr<TQClass_QuarvoObject> SiteObjectDatabaseTest::NewSiteObject() {
    auto object = TQClass_QuarvoObject::Database_Create(Database.get());
    object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, ObjectID,
                                               Database->ObjectTypeDefinitions(),
                                               QLatin1String(SiteObjectFixture::ObjectType));
    object->RUNTIME_PrepareAfterCreate();
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Borehole seven"), true);
    Saver->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
    return object;
}

std::unique_ptr<TQClass_QuarvoObject> SiteObjectDatabaseTest::LoadFresh(const QString& AUnitSystem) {
    // The database goes into Fresh before the object takes its raw pointer. When the vector grows
    // it moves the unique_ptrs, not the databases, so pointers held by earlier objects stay valid.
    Fresh.push_back(OpenDatabase());
    auto object = TQClass_QuarvoObject::Database_Create(Fresh.back().get());
    Loader->OBJECT_LoadData(*Fresh.back(), *object, Project, ObjectID, {}, {}, {}, AUnitSystem);
    return object;
}

QStringList DescribeObject(const TQClass_QuarvoObject& AObject) {
    QStringList lines;
    for (const TQClass_Table* table : AObject.ObjectDataTables()) {
        if (!table) continue;
        lines << QStringLiteral("table %1 (%2 fields)")
                     .arg(table->TableDescriptor())
                     .arg(table->TableStructure()->GetFieldDefs()->Count());
        for (int r = 0; r < table->RecordCount(); ++r) {
            const TQClass_Record* record = table->GetRecord(r);
            QStringList values;
            for (int f = 0; f < table->TableStructure()->GetFieldDefs()->Count(); ++f) values << record->GetValue(f);
            // The values go in with the last arg, so a "%1" inside a value is not taken for a
            // placeholder.
            lines << QStringLiteral("  %1: %2").arg(record->RecordID).arg(values.join(QLatin1Char('|')));
        }
    }
    QStringList types;
    // Probing the numbers 0 to 63 in order gives an ascending list whatever the loading order:
    // types 1 and 4 give "types 1,4", with " with values" after it when data-sequence values were
    // loaded.
    for (int type = 0; type < 64; ++type)
        if (AObject.LoadedTableTypes.Contains(quint8(type))) types << QString::number(type);
    lines << QStringLiteral("types ") + types.join(QLatin1Char(',')) +
                 (AObject.DataSeqDataLoaded ? QStringLiteral(" with values") : QString());
    return lines;
}

} // namespace quarvo::test
