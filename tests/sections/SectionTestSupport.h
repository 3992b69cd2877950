// The fixture of the cross-section and site-plan tests: the editor fixture (the real main window over the database
// "Site" with the default system library's QVBORE and the project "TST001") whose three boreholes "BH 1" to "BH 3"
// are given, through the site object, coordinates about 50 m apart in EPSG 25832, ground levels, end depths and
// four to six layer descriptions each, plus a fourth borehole "BH 0" with both coordinates 0.
//
// BH 1 and BH 3 lie on one east-west line, 100 m apart; BH 2 lies 10 m north of its middle. SectionTest runs on
// SQLite; SectionServerTest on the system of its parameter ("SQLite", "PG": a schema of its own on the PostgreSQL
// test server, skipped without one).
#pragma once

#include "editors/ServerEditorTestSupport.h"

#include "definitions/QuarvoEPSGCodes.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "tables/TQClass_Record.h"

#include <QFile>
#include <QPointF>

#include <vector>

namespace quarvo::test {

struct TSectionTestLayer {
    double Depth;
    const char* Description;
};

struct TSectionTestBorehole {
    const char* Name;
    double X;
    double Y;
    // Ground level (top elevation) and end depth in metres.
    double Top;
    double EndDepth;
    std::vector<TSectionTestLayer> Layers;
};

inline constexpr int SectionTestEPSG = 25832;

// BH 1 to BH 3, in object-number order.
inline const std::vector<TSectionTestBorehole>& SectionTestBoreholes() {
    static const std::vector<TSectionTestBorehole> boreholes{
        {"BH 1",
         500000.0,
         5700000.0,
         52.40,
         9.0,
         {{0.4, "Topsoil"}, {1.8, "Silt, sandy"}, {4.5, "Fine sand"}, {9.0, "Boulder clay"}}},
        {"BH 2",
         500050.0,
         5700010.0,
         51.75,
         12.0,
         {{0.3, "Topsoil"}, {1.2, "Made ground"}, {3.9, "Silt, sandy"}, {6.0, "Fine sand"}, {12.0, "Boulder clay"}}},
        {"BH 3",
         500100.0,
         5700000.0,
         50.90,
         10.5,
         {{0.5, "Topsoil"},
          {1.5, "Peat"},
          {2.7, "Silt, sandy"},
          {5.0, "Fine sand"},
          {8.0, "Gravel"},
          {10.5, "Boulder clay"}}},
    };
    return boreholes;
}

// Gives the object its location and layers in the general data and its layer table.
inline void SetSectionTestBorehole(TQClass_QuarvoObject& AObject, const TSectionTestBorehole& ABorehole) {
    const auto number = [](double AValue) { return QString::number(AValue, 'f', 3); };
    AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QString::fromLatin1(ABorehole.Name), true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("XCOORD"), number(ABorehole.X), true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("YCOORD"), number(ABorehole.Y), true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("ZCOORDB"), number(ABorehole.Top), true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), number(ABorehole.EndDepth), true);
    AObject.GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), SectionTestEPSG, true);
    if (ABorehole.Layers.empty()) return;
    const QString table = QStringLiteral("QVBLAYER");
    if (!AObject.LAYERS_RecordNeeded(table, int(ABorehole.Layers.size()) - 1, -1, false))
        throw Exception(QStringLiteral("no layer table"));
    for (size_t i = 0; i < ABorehole.Layers.size(); ++i) {
        TQClass_Record* record = AObject.TABLES_GetRecord(table, int(i), -1);
        record->SetValue(QStringLiteral("DEPTH"), number(ABorehole.Layers[i].Depth));
        record->SetValue(QStringLiteral("SOILDESC"), QString::fromLatin1(ABorehole.Layers[i].Description));
    }
}

// The object of the section with that long name; none.
inline TQClass_SectionObject* FindSectionObject(const TQClass_Section& ASection, const QString& AName) {
    TQClass_SectionObjects* objects = ASection.GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (objects->Object(i)->LongName() == AName) return objects->Object(i);
    return nullptr;
}

class SectionServerTest : public ServerEditorTest {
protected:
    void SetUp() override {
        ServerEditorTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const std::vector<TSectionTestBorehole>& boreholes = SectionTestBoreholes();
        for (size_t i = 0; i < boreholes.size(); ++i) UpdateObject(int(i) + 1, boreholes[i]);
        ZeroBorehole = AddBorehole(QStringLiteral("BH 0"));
    }
    // Loads the object, gives it the borehole's data and saves it through the site object.
    void UpdateObject(int ANumber, const TSectionTestBorehole& ABorehole) {
        auto Writer = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        Writer->OBJECT_LoadData(Database(), *Object, EditorProjectID, ANumber);
        SetSectionTestBorehole(*Object, ABorehole);
        Writer->OBJECT_SaveData(Database(), *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    // The borehole ANumber (1 to 3) at its place, but stored in Web Mercator (EPSG 3857) through the site object;
    // its coordinates there.
    QPointF PlaceInWebMercator(int ANumber) {
        const TSectionTestBorehole& borehole = SectionTestBoreholes().at(size_t(ANumber - 1));
        double x = 0;
        double y = 0;
        if (!ConvertCoordinate2D(SectionTestEPSG, 3857, borehole.X, borehole.Y, x, y))
            throw Exception(QStringLiteral("no Web Mercator"));
        auto Writer = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        Writer->OBJECT_LoadData(Database(), *Object, EditorProjectID, ANumber);
        Object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QString::number(x, 'f', 3), true);
        Object->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QString::number(y, 'f', 3), true);
        Object->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), 3857, true);
        Writer->OBJECT_SaveData(Database(), *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        return {x, y};
    }
    // The executed borehole query of the project with its result.
    TQClass_QQQuery& BoreholeQuery() {
        TQClass_QQQuery* Executed = Query().ExecutedObjectQueryNeeded();
        if (!Executed) throw Exception(QStringLiteral("no executed borehole query"));
        return *Executed;
    }

    // Every object of the borehole query's result offered to the section; the objects it took.
    int AddBoreholeResults(TQClass_Section& ASection) {
        TQClass_QQQuery& query = BoreholeQuery();
        int added = 0;
        for (int i = 0; i < query.QueryResult()->Objects()->Count(); ++i)
            if (ASection.AddQueryResult(query, *query.QueryResult()->Objects()->ResultObject(i))) ++added;
        return added;
    }
    // The line through BH 1 and BH 3 as an ungenerate line file written by hand.
    QString WriteBoreholeLine() const {
        const QString path = FTempFolder.path() + QStringLiteral("/Line.lin");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("no line file"));
        file.write("1\r\n500000.00000 5700000.00000\r\n500100.00000 5700000.00000\r\nEND\r\nEND\r\n");
        return path;
    }

    // The object number of "BH 0".
    int ZeroBorehole = 0;
};

class SectionTest : public SectionServerTest {
protected:
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
};

} // namespace quarvo::test
