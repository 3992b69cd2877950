#include "SiteObjectDatabaseTestSupport.h"

#include "database/TQDOBASDatabase.h"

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
    Fresh.push_back(OpenDatabase());
    auto object = TQClass_QuarvoObject::Database_Create(Fresh.back().get());
    Loader->OBJECT_LoadData(*Fresh.back(), *object, Project, ObjectID, {}, {}, {}, AUnitSystem);
    return object;
}

} // namespace quarvo::test
