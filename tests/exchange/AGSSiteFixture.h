// The editor fixture with a ground description: the default system library's QVBORE gains the ground-description
// table "QVBGD" (table type 2, class data) whose configuration has the standard 2 "DIN" with the description type
// $FIELD$, and BH 1 to BH 3 each get a field borehole of one layer to 3 m with two sub-layers: "BH n, sand" at
// 1.0 and "BH n, clay" from 1.5 to 2.5 (BH 1's first text holds a double quote and a comma).
#pragma once

#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "editors/EditorTestSupport.h"
#include "editors/SystemLibraryOverlay.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace quarvo::test {

inline const QString AGSGroundTable = QStringLiteral("QVBGD");

// The bytes of the file; empty when it cannot be read.
inline QByteArray FileBytes(const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// BH 1 to BH 3 placed 100 m apart in Gauss-Krüger zone 3, saved through the site object.
inline void PlaceFixtureBoreholes(TQClass_Database& ADatabase) {
    for (int i = 1; i <= 3; ++i) {
        auto writer = CreateRoot<TQClass_DBData_Object>();
        auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        writer->OBJECT_LoadData(ADatabase, *object, EditorProjectID, i);
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), 3480000 + 100 * i, true);
        object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), 5500000 + 50 * i, true);
        object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("31467"), true);
        writer->OBJECT_SaveData(ADatabase, *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
}

class AGSSiteTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        QuarvoUGLConfigs->CheckLoadUGL(SyslibFolder, AGSGroundTable);
        ASSERT_NE(QuarvoUGLConfigs->FindUGL(AGSGroundTable), nullptr);
        for (int i = 1; i <= 3; ++i) AddGroundDescription(i);
    }

    QString SystemLibrarySources() override {
        WriteSystemLibrarySources(FSources.path(), {});
        const QString typeFile = FSources.filePath(QStringLiteral("objecttypes/QVBORE.json"));
        QFile file(typeFile);
        if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("no QVBORE.json"));
        QJsonObject type = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        const auto field = [](const char* AName, const char* AType, int ALength, int ADecimals, int AOptions) {
            return QJsonObject{{"name", AName}, {"type", AType}, {"length", ALength}, {"decimals", ADecimals},
                               {"options", AOptions}, {"en", AName}, {"de", AName}, {"unit", ""}};
        };
        QJsonArray tables = type.value(QLatin1String("tables")).toArray();
        // the depth fields of the layer table, then the depth-to field of a ground description
        QJsonArray fields;
        for (const QJsonValue& table : tables)
            if (table.toObject().value(QLatin1String("descriptor")).toString() == QLatin1String("QVBLAYER"))
                for (int i = 0; i < 3; ++i) fields.append(table.toObject().value(QLatin1String("fields")).toArray()[i]);
        fields.append(field("DEPTHTO", "N", 20, 2, 0));
        tables.append(QJsonObject{{"descriptor", AGSGroundTable},
                                  {"type", 2},
                                  {"options", QJsonArray{10}},
                                  {"investigationType", ""},
                                  {"names", QJsonObject{{"en", "Ground description"}, {"de", "Bodenansprache"}}},
                                  {"fields", fields}});
        type.insert(QLatin1String("tables"), tables);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception(QStringLiteral("QVBORE.json"));
        file.write(QJsonDocument(type).toJson());
        file.close();
        GenerateSystemLibrary(FSources.path(), SyslibFolder);
        auto conf = CreateRoot<TQClass_UGL_Conf>();
        AddDescriptionType(*AddStandard(*conf, 2, "DIN", 1), "Field", "$FIELD$");
        QFile ugl(SyslibFolder + AGSGroundTable + QStringLiteral(".UGL"));
        if (!ugl.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("no UGL file"));
        ugl.write(StoredBytes(*conf));
        return FSources.path();
    }

    // The field borehole of the object (see above), saved through the site object.
    void AddGroundDescription(int ANumber) {
        auto writer = CreateRoot<TQClass_DBData_Object>();
        auto object = TQClass_QuarvoObject::Database_Create(&Database());
        writer->OBJECT_LoadData(Database(), *object, EditorProjectID, ANumber);
        TQClass_Table* table = object->TABLES_TableNeeded(AGSGroundTable);
        if (!table) throw Exception(QStringLiteral("no ground-description table"));
        auto* data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
        if (!data) throw Exception(QStringLiteral("no ground description"));
        auto* borehole = data->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        borehole->SetDescriptionTypeMacro(QStringLiteral("$FIELD$"));
        borehole->SetStandardID(2);
        auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
        layer->SetBottom(3.0);
        const QString name = QStringLiteral("BH %1").arg(ANumber);
        auto* at = layer->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
        at->SetTop(1.0);
        at->SetTopDefined(true);
        at->SetBottom(1.0);
        at->SetDescription(ANumber == 1 ? QStringLiteral("BH 1, \"dense\" sand") : name + QStringLiteral(", sand"));
        auto* range = layer->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
        range->SetAtDefined(false);
        range->SetTop(1.5);
        range->SetTopDefined(true);
        range->SetBottom(2.5);
        range->SetBottomDefined(true);
        range->SetDescription(name + QStringLiteral(", clay"));
        table->TableData()->WasUpdateC = true;
        writer->OBJECT_SaveData(Database(), *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }

    QTemporaryDir FSources;
};

} // namespace quarvo::test
