// The site of the map tests (MapSiteTest): the editor fixture's database "Site" (the default system library's
// QVBORE, the project "TST001", the real main window) on the system of the test parameter ("SQLite", "PG", "MySQL",
// "FB"), whose boreholes "BH 1" to "BH 3" are given the positions of MapTestSupport.h's boreholes through the site
// object, plus the object type "TESTBORE" of objects/SiteObjectFixture.h with one object "TB 1" whose map geometry
// table (kind 34) holds one polygon.
#pragma once

#include "editors/ServerEditorTestSupport.h"
#include "map/MapTestSupport.h"
#include "objects/SiteObjectFixture.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QSqlError>
#include <QSqlQuery>

namespace quarvo::test {

struct TMapTestBorehole {
    const char* Name;
    double X;
    double Y;
    int EPSG;
};

// BH 1 to BH 3, in object-number order.
inline constexpr TMapTestBorehole MapTestBoreholes[] = {
    {"BH 1", 9, 50, 4326}, {"BH 2", 8, 49, 4326}, {"BH 3", 3480000, 5500000, 31467}};
// The first two in Gauss-Krüger zone 3 (EPSG 31467).
inline const QPointF MapTestBoreholesIn31467[] = {{3500074.9206, 5540407.2395}, {3426904.2774, 5429669.7726}};

// The polygon of "TB 1", in EPSG 31467.
inline const QString MapTestPolygon =
    QStringLiteral("POLYGON ((3480000 5500000,3480100 5500000,3480100 5500100,3480000 5500000))");

class MapSiteTest : public ServerEditorTest {
protected:
    void SetUp() override {
        ServerEditorTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int i = 0; i < 3; ++i) SetPosition(i + 1, MapTestBoreholes[i]);
        // the fixture's object type with its tables, from the fixture's definitions
        SiteObjectFixture fixture;
        AdjustTestBore(fixture);
        Database().OBJECT_PrepareLinkedObjectTypes(QLatin1String(SiteObjectFixture::ObjectType), &fixture.Definitions(),
                                                   EditorProjectID, {}, nullptr, nullptr);
        TestBore = WriteNewObject(
            Database(), EditorProjectID, QLatin1String(SiteObjectFixture::ObjectType),
            [](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("TB 1"), true);
                AObject.GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), 31467, true);
                TQClass_Table* geometry = AObject.TABLES_TableNeeded(QStringLiteral("GEOMETRY"));
                if (!geometry) throw Exception(QStringLiteral("no geometry table"));
                // a new object has its first row already
                TQClass_Record* record =
                    geometry->RecordCount() > 0 ? geometry->GetRecord(0) : geometry->TableData()->AppendRecord(1, true);
                record->SetValue(QStringLiteral("GEOWKT"), MapTestPolygon);
                geometry->TableData()->RecordIDs_SetAllRecordsAsUpdated();
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }

    // Changes the fixture's definitions of "TESTBORE" before the type is stored in the database.
    virtual void AdjustTestBore(SiteObjectFixture& AFixture) {}

    // The general data of "TESTBORE" keep the object's EPSG code: the field in the definitions and the column in the
    // table (a load registers the type again as the database stores it, without the field).
    void AddEPSGToTestBore() {
        TQClass_TableStructure* general = Database().ObjectTypeDefinitions()->FindObjectTypeDataStructure(
            QLatin1String(SiteObjectFixture::ObjectType), 1, false, -1);
        ASSERT_NE(general, nullptr);
        DefinitionsBuilder::Field(general, QStringLiteral("EPSG"), "N", 10, 0)
            ->SetPhysicalDataType(TQDO_FieldDataType::qdoft_Integer);
        QSqlQuery alter(Database().Connection().QDO_SqlDatabase());
        ASSERT_TRUE(alter.exec(QStringLiteral("ALTER TABLE ") +
                               Database().Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_GENMAIN")) +
                               QStringLiteral(" ADD EPSG INTEGER")))
            << alter.lastError().text().toStdString();
    }

    // Loads the borehole, gives it the position and saves it through the site object.
    void SetPosition(int ANumber, const TMapTestBorehole& ABorehole) {
        auto writer = CreateRoot<TQClass_DBData_Object>();
        auto object = TQClass_QuarvoObject::Database_Create(&Database());
        writer->OBJECT_LoadData(Database(), *object, EditorProjectID, ANumber);
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), ABorehole.X, true);
        object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), ABorehole.Y, true);
        object->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), ABorehole.EPSG, true);
        writer->OBJECT_SaveData(Database(), *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }

    // A map in the system on the site's database, drawn into a viewer of 400 × 300 pixels.
    std::unique_ptr<TQClass_VYRA_Map> SiteMap(quint32 AEPSG) {
        auto map = CreateRoot<TQClass_VYRA_Map>();
        map->CurrentDB = &Database();
        map->MapSettings()->SetEPSGCode(AEPSG);
        View->SetSize(QSize(400, 300));
        map->RenderMap(View, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        return map;
    }

    // The object number of "TB 1".
    int TestBore = 0;
    std::shared_ptr<TGIS_ViewerBmp> View = std::make_shared<TGIS_ViewerBmp>();
};

} // namespace quarvo::test
