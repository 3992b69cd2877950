// The format converter's tables, layers and files: tables into point and geometry layers, GIS files into tables,
// exports of map layers (read back by ogrinfo), values of GIS files at a point and the hooks of the geothermal
// evaluation.
#include "map/GisKernelFixture.h"
#include "map/convert/TVYRAFormatConverter.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "map/convert/RegisterMapConvertHooks.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "objects/graphics/QuarvoGeothermicLookups.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "queries/QuarvoQueryHooks.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

// Runs the map format converter on small inputs and checks the results with outside tools such as
// ogrinfo and sqlite3 or by opening them again as layers. Two helpers feed the export tests: one
// builds a table of three boreholes, the other turns it into a point layer through the converter's
// callbacks, so column order and the shape ids 1 to 3 matter in the tests that use them. The
// geometry, GIS file and DXF tests build their own input. The last two tests register the hooks
// before they look up values at points. Files live in a temporary folder per test, so no test
// needs another one's output.
class FormatConverterTest : public QuarvoTest {};

using gisfixture::Output;

// XCOORD, YCOORD, EPSG, NAME, DATE: three boreholes in WGS 84 with a name that needs UTF-8.
std::unique_ptr<TQClass_Table> Boreholes() {
    // The order in which the fields are added fixes the column numbers 0 to 4, by which the loop
    // below and the callbacks of BoreholeLayer address the values.
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddDoubleFieldDef(QStringLiteral("XCOORD"), QString());
    defs->AddDoubleFieldDef(QStringLiteral("YCOORD"), QString());
    defs->AddIntFieldDef(QStringLiteral("EPSG"), QString());
    defs->AddTextFieldDef(QStringLiteral("NAME"), 30, QString());
    defs->AddDateFieldDef(QStringLiteral("DATE"), QString());
    for (int i = 0; i < 3; ++i) {
        TQClass_Record* record = table->AppendRecord();
        // The first borehole lies at exactly 9 degrees east, the central meridian of UTM zone 32,
        // so its easting must come out as the false easting 500000. The second is at 9.01 and
        // 50.01, the third at 9.02 and 50.02.
        record->SetValueReal(0, 9 + i * 0.01);
        record->SetValueReal(1, 50 + i * 0.01);
        record->SetValueInt(2, 4326);
        record->SetValue(3, QStringLiteral("Bohrung ä %1").arg(i + 1));
        // The days run from 1 to 3 December 2026, so a date found in an export tells which
        // borehole it belongs to.
        record->SetValueDate(4, FromQDateTime(QDateTime(QDate(2026, 12, 1 + i), QTime(0, 0))));
    }
    return table;
}

// The boreholes as points in ETRS89 / UTM zone 32N, with their fields.
std::unique_ptr<TGIS_LayerVector> BoreholeLayer(TVYRAFormatConverter& AConverter, TQClass_Table& ATable) {
    // The order matters: the layer gets its system and its fields first, then the converter gets
    // both callbacks, and AddPointsToLayer comes last because it is the call that runs them. The
    // callbacks stay set on the converter after this function returns.
    auto layer = std::make_unique<TGIS_LayerVector>();
    layer->SetCaption(QStringLiteral("Boreholes"));
    layer->SetEPSG(25832);
    AConverter.CreateStructureFromTable(ATable, *layer);
    // The source system comes from the EPSG column of the record, here 4326. X and Y serve as
    // input and as result, so the point is replaced in place by its UTM coordinates.
    AConverter.OnShapeTransformCoordinate = [&](double& X, double& Y, int ASourceEPSG) {
        AConverter.CoordConvert2D(ASourceEPSG, 25832, X, Y, X, Y);
    };
    // Name and date are taken from columns 3 and 4 by number. The date is handed over as a date
    // value and not as text, so that an export can write it as a date field.
    AConverter.OnShapeAdded = [](TQClass_Record& ARecord, TGIS_Shape& AShape) {
        AShape.SetField(QStringLiteral("NAME"), ARecord.GetValue(3));
        AShape.SetField(QStringLiteral("DATE"), ToQDateTime(ARecord.GetValueDate(4)));
    };
    AConverter.AddPointsToLayer(ATable, *layer, QStringLiteral("XCOORD"), QStringLiteral("YCOORD"),
                                QStringLiteral("EPSG"));
    return layer;
}

// A file that cannot be opened gives an empty array. A SHA-256 digest has 32 bytes, so a file that
// disappears after its first hash was taken does not compare equal.
QByteArray FileHash(const QString& AFileName) {
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST_F(FormatConverterTest, PointsOfATableExportToShapeFilesAndGeoJSONThatOgrinfoReads) {
    QTemporaryDir folder;
    TVYRAFormatConverter converter;
    const auto table = Boreholes();
    const auto layer = BoreholeLayer(converter, *table);
    // Shape ids start at 1 while field numbers start at 0, hence GetShape(1) beside FieldInfo(0)
    // below.
    ASSERT_EQ(layer->ShapeCount(), 3);
    EXPECT_EQ(layer->FieldInfo(0).Name, QStringLiteral("XCOORD"));
    // Field 3 is NAME, whose width of 30 must carry over from the table's definition.
    EXPECT_EQ(layer->FieldInfo(3).Width, 30);
    EXPECT_EQ(layer->FieldInfo(4).FieldType, TGIS_FieldType::Date);
    EXPECT_NEAR(layer->GetShape(1)->Centroid().x(), 500000, 0.001);
    EXPECT_NEAR(layer->GetShape(1)->Centroid().y(), 5538630.7027, 0.001);

    // One row per export: the code that selects the format, the file name, and a text that must
    // occur in the system ogrinfo reports for the written file.
    struct TExport {
        int Code;
        const char* Name;
        const char* System; // as ogrinfo names it
    };
    // KML is always longitude and latitude of WGS 84
    const TExport exports[] = {{1152, "wells.shp", "ETRS89 / UTM zone 32N"},
                               {1156, "wells.json", "ETRS89 / UTM zone 32N"},
                               {1153, "wells.gml", "ETRS89 / UTM zone 32N"},
                               {1154, "wells.mif", "European Terrestrial Reference System 1989"},
                               {1105, "wells.kml", "WGS 84"}};
    for (const TExport& e : exports) {
        SCOPED_TRACE(e.Name);
        QString file = folder.filePath(QLatin1String(e.Name));
        // A side file with the ending .fld is put beside the target beforehand. The check after
        // the export shows that it has been removed.
        ASSERT_TRUE(gisfixture::WriteText(file + QStringLiteral(".fld"), "side"));
        // The last argument is the target system. With 0 the points stay in the layer's EPSG
        // 25832, apart from KML; the call with 4326 further down converts them.
        ASSERT_TRUE(ExportMapLayer(*layer, e.Code, file, 0));
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".fld")));
        // With -al and -q ogrinfo prints the features of all layers, each under a line with
        // "OGRFeature(", so counting that text counts the features.
        const QString info = Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), file});
        EXPECT_EQ(info.count(QStringLiteral("OGRFeature(")), 3) << info.toStdString();
        // the name of a placemark is no field when KML is read back: the file holds it
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QString text = e.Code == 1105 ? QString::fromUtf8(written.readAll()) : info;
        EXPECT_TRUE(text.contains(QStringLiteral("Bohrung ä 2"))) << text.toStdString();
        // This name must not turn up among the exported attributes.
        EXPECT_FALSE(info.contains(QStringLiteral("GIS_Selected"))) << info.toStdString();
        // The quiet output above leaves out the layer's description. The second call with -so
        // prints the summary, which holds the coordinate system.
        const QString system = Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-so"), file});
        EXPECT_TRUE(system.contains(QLatin1String(e.System))) << system.toStdString();
        // The exact field line and the date are compared for the shape file and GeoJSON alone.
        // 2026/12/03 belongs to the third borehole, so the last record is covered as well.
        if (e.Code == 1152 || e.Code == 1156) {
            EXPECT_TRUE(info.contains(QStringLiteral("NAME (String) = Bohrung ä 2"))) << info.toStdString();
            EXPECT_TRUE(info.contains(QStringLiteral("2026/12/03"))) << info.toStdString();
        }
    }
    // The .cpg file beside a shape file names the encoding of its attributes. Without it a reader
    // would have to guess how the bytes of "ä" are meant.
    QFile cpg(folder.filePath(QStringLiteral("wells.cpg")));
    ASSERT_TRUE(cpg.open(QIODevice::ReadOnly));
    EXPECT_EQ(cpg.readAll().trimmed(), QByteArray("UTF-8"));
    // A layer in a Windows code page is written in it: the attribute files hold "ä" as the one byte 0xE4.
    layer->SetCodePage(1252);
    // A file that cannot be opened gives an empty array. That is why the checks below pair each
    // "must not contain" with a "must contain": the second one fails when the file is missing.
    auto bytes = [&](const char* AName) {
        QFile file(folder.filePath(QLatin1String(AName)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const char* name : {"latin.shp", "latin.mif"}) {
        QString file = folder.filePath(QLatin1String(name));
        // The format code follows from the ending: latin.shp gives 1152 and latin.mif gives 1154.
        // The attributes then land in latin.dbf and latin.mid, which are read below.
        ASSERT_TRUE(ExportMapLayer(*layer, QByteArray(name).endsWith("shp") ? 1152 : 1154, file, 0)) << name;
    }
    EXPECT_EQ(bytes("latin.cpg").trimmed(), QByteArray("1252"));
    for (const char* name : {"latin.dbf", "latin.mid"}) {
        // 0xE4 is "ä" in code page 1252, while UTF-8 needs the two bytes 0xC3 0xA4. The space
        // after the escape also ends it: a hex digit directly behind it would be read as part of
        // the number.
        EXPECT_TRUE(bytes(name).contains("Bohrung \xE4 2")) << name;
        EXPECT_FALSE(bytes(name).contains("Bohrung \xC3\xA4 2")) << name;
    }
    EXPECT_TRUE(bytes("latin.mif").contains("Charset \"WindowsLatin1\"")) << bytes("latin.mif").left(200).toStdString();
    // into WGS 84 on the way out
    QString wgs = folder.filePath(QStringLiteral("wgs.json"));
    ASSERT_TRUE(ExportMapLayer(*layer, 1156, wgs, 4326));
    const auto back = TGIS_LayerVector::OpenFile(wgs);
    EXPECT_EQ(back->EPSG(), 4326);
    // The point has gone from degrees to metres in BoreholeLayer and back to degrees here. At this
    // latitude 1e-8 degrees east are less than a millimetre.
    EXPECT_NEAR(back->GetShape(1)->Centroid().x(), 9, 1e-8);
}

TEST_F(FormatConverterTest, DoConvertionWritesTheRecordsAsPointsWithTheirValuesInTheirOwnKinds) {
    QTemporaryDir folder;
    const auto table = Boreholes();
    // numbers and dates do not pass through texts of the user's locale
    const ScopedValue comma(FormatSettings.DecimalSeparator, QChar(QLatin1Char(',')));
    TVYRAFormatConverter converter;
    const QString file = folder.filePath(QStringLiteral("boreholes.shp"));
    // The call names no EPSG column and sets no callbacks, so the coordinates reach the file as
    // they stand in the table: the second point is (9.01 50.01).
    converter.DoConvertion(*table, TFormatDestination::fd_PointShape, QStringLiteral("XCOORD"),
                           QStringLiteral("YCOORD"), file);
    const QString info = Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), file});
    EXPECT_EQ(info.count(QStringLiteral("OGRFeature(")), 3) << info.toStdString();
    // The expected texts describe the second record. "EPSG (Integer" is left open at the end, so a
    // 32 bit and a 64 bit integer field both match.
    for (const char* line : {"XCOORD (Real) = 9.01", "EPSG (Integer", "NAME (String) = Bohrung ä 2",
                             "DATE (Date) = 2026/12/02", "POINT (9.01 50.01)"})
        EXPECT_TRUE(info.contains(QString::fromUtf8(line))) << line << "\n" << info.toStdString();

    // the memory destination and a missing field write nothing
    const QString other = folder.filePath(QStringLiteral("other.shp"));
    converter.DoConvertion(*table, TFormatDestination::fd_MemoryVector, QStringLiteral("XCOORD"),
                           QStringLiteral("YCOORD"), other);
    // The table has no column EAST. The error has to come before the target is created, as the
    // listing below finds no file of that name.
    EXPECT_THROW(converter.DoConvertion(*table, TFormatDestination::fd_PointShape, QStringLiteral("EAST"),
                                        QStringLiteral("YCOORD"), other),
                 EQuarvoError);
    // The pattern other.* also covers side files such as .dbf or .prj that a half-finished export
    // could leave behind.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("other.*")}, QDir::Files), QStringList());
}

TEST_F(FormatConverterTest, AFailingExportLeavesThePreviousShapeFileSetAsItWas) {
    QTemporaryDir folder;
    TVYRAFormatConverter converter;
    const auto table = Boreholes();
    const auto layer = BoreholeLayer(converter, *table);
    QString file = folder.filePath(QStringLiteral("wells.shp"));
    ASSERT_TRUE(ExportMapLayer(*layer, 1152, file, 0));
    // These five files form one shape file set. They are compared together, because replacing just
    // some of them would leave geometry and attributes that do not match.
    const QStringList set{QStringLiteral("shp"), QStringLiteral("shx"), QStringLiteral("dbf"), QStringLiteral("prj"),
                          QStringLiteral("cpg")};
    QList<QByteArray> before;
    // The hashes are kept in the order of the list, so the loop after the failed export can
    // compare them by index.
    for (const QString& ext : set) before.append(FileHash(folder.filePath(QStringLiteral("wells.") + ext)));
    // a polygon after the points: a shape file holds one kind, so the writer refuses it half-way
    layer->AddShapeFromText(QStringLiteral("POLYGON((500000 5540000,500100 5540000,500100 5540100,500000 5540000))"));
    EXPECT_THROW(ExportMapLayer(*layer, 1152, file, 0), EQuarvoError);
    for (int i = 0; i < set.size(); ++i)
        EXPECT_EQ(FileHash(folder.filePath(QStringLiteral("wells.") + set[i])), before[i]) << set[i].toStdString();
    // Hidden entries and folders are counted too. Five entries therefore mean that the failed
    // export left no temporary file or folder beside the set.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 5);

    // no file name and a code without a filter: nothing is asked and nothing written
    QString none;
    EXPECT_FALSE(ExportMapLayer(*layer, 1, none, 0));
    EXPECT_EQ(ExportMapLayerFilter(1152), QStringLiteral("Shape (*.shp;)|*.shp"));
    EXPECT_EQ(ExportMapLayerFilter(1145), QStringLiteral("Tagged Image File (TIF)|*.tif"));
    // a vector layer is no picture
    QString tif = folder.filePath(QStringLiteral("wells.tif"));
    // A known format that does not fit the layer raises an error, whereas the call with an empty
    // file name above just returns false.
    EXPECT_THROW(ExportMapLayer(*layer, 1145, tif, 0), EQuarvoError);
    EXPECT_FALSE(QFile::exists(tif));
}

TEST_F(FormatConverterTest, GeometryTextsOfATableBecomeShapesInTheMapsSystem) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddTextFieldDef(QStringLiteral("GEOWKT"), 200, QString());
    defs->AddIntFieldDef(QStringLiteral("EPSG"), QString());
    defs->AddTextFieldDef(QStringLiteral("NAME"), 20, QString());
    defs->AddTextFieldDef(QStringLiteral("OTHER"), 20, QString());
    // Four rows for four cases: a point to be converted, a row without geometry, a text that
    // breaks off, and a line already in the target system. The two in the middle are passed over
    // without an error, which leaves two shapes.
    const char* rows[][3] = {{"POINT (9 50)", "4326", "A"},
                             {"", "4326", "empty"},
                             {"POLYGON((1", "4326", "broken"},
                             {"LINESTRING (500000 5538630.7027,500100 5538630.7027)", "25832", "B"}};
    for (const auto& row : rows) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QString::fromUtf8(row[0]));
        record->SetValue(1, QString::fromUtf8(row[1]));
        record->SetValue(2, QString::fromUtf8(row[2]));
        // The layer has no field OTHER. The value must be passed over and must not stop the
        // import.
        record->SetValue(3, QStringLiteral("not in the layer"));
    }
    TGIS_LayerVector layer;
    layer.SetCaption(QStringLiteral("Sites"));
    layer.AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 20);
    TVYRAFormatConverter converter;
    // The geometry is given by its column number 0, the source system by the name of its column.
    // Each row is converted from its own system to 25832, which also becomes the system of the
    // layer.
    converter.AddObjectsToLayer(*table, layer, 0, QStringLiteral("EPSG"), QString(), 25832);
    EXPECT_EQ(layer.EPSG(), 25832);
    ASSERT_EQ(layer.ShapeCount(), 2);
    // The ids count the shapes that were added, not the rows: row 0 becomes shape 1 and row 3
    // becomes shape 2.
    const auto first = layer.GetShape(1);
    EXPECT_NEAR(first->Centroid().x(), 500000, 0.001);
    // This is the northing of 50 degrees north on the central meridian, the same value as for the
    // first borehole.
    EXPECT_NEAR(first->Centroid().y(), 5538630.7027, 0.001);
    EXPECT_EQ(first->GetField(QStringLiteral("NAME")), QVariant(QStringLiteral("A")));
    EXPECT_EQ(layer.GetShape(2)->ShapeType(), TGIS_ShapeType::Arc);
    EXPECT_EQ(layer.GetShape(2)->GetField(QStringLiteral("NAME")), QVariant(QStringLiteral("B")));

    // Record 1 had an empty text before. A geometry of an unknown kind is treated differently from
    // the broken polygon above: it raises an error and ends the import.
    table->GetRecord(1)->SetValue(0, QStringLiteral("CIRCLE(1 2)"));
    try {
        converter.AddObjectsToLayer(*table, layer, 0, QStringLiteral("EPSG"), QString(), 25832);
        // Without this line the test would pass if the call returned normally, since the checks
        // sit in the handler.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        // The message counts records from 0, so "dataset 1" is the second row of the table. It
        // also names the layer by its caption and quotes the text.
        EXPECT_EQ(E.Message,
                  QStringLiteral("The layer Sites contains an unsupported geometry in the dataset 1. \nCIRCLE(1 2)"));
    }
    // the free forms and the geometry conversion
    EXPECT_EQ(ConvertGeometryWKT(QStringLiteral("POINT (9 50)"), 4326, 0), QStringLiteral("POINT (9 50)"));
    // A target of 0 or one equal to the source gives the text back unchanged. A source of 0 or an
    // unreadable geometry gives an empty string when a conversion is asked for.
    EXPECT_EQ(ConvertGeometryWKT(QStringLiteral("POINT (9 50)"), 4326, 4326), QStringLiteral("POINT (9 50)"));
    EXPECT_EQ(ConvertGeometryWKT(QStringLiteral("POINT (9 50)"), 0, 25832), QString());
    EXPECT_EQ(ConvertGeometryWKT(QStringLiteral("CIRCLE (9 50)"), 4326, 25832), QString());
    const QPointF converted = WKTPointToPointF(ConvertGeometryWKT(QStringLiteral("POINT (9 50)"), 4326, 25832));
    // A single precision number near 5.5 million has steps of 0.5, near 500000 steps of about
    // 0.03. That is why the northing below needs a wider tolerance than the easting.
    EXPECT_NEAR(converted.x(), 500000, 0.1); // single precision
    EXPECT_NEAR(converted.y(), 5538630.7027, 0.5);
    // A text that cannot be read as a point is reported by NaN and not by an error, so callers
    // have to test for it.
    EXPECT_TRUE(std::isnan(WKTPointToPointF(QStringLiteral("POINT (9")).x()));
    // The table has no column X. Unlike a row with an empty geometry, a missing coordinate column
    // is an error.
    EXPECT_THROW(converter.AddPointsToLayer(*table, layer, QStringLiteral("X"), QStringLiteral("NAME"), {}),
                 EQuarvoError);
}

TEST_F(FormatConverterTest, AGISFileBecomesATableWithTheCentroidFirstAndBooleansAsNumbers) {
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("sites.csv"));
    // The geometry texts are quoted because they contain commas, which would otherwise split them
    // into several columns.
    ASSERT_TRUE(gisfixture::WriteText(csv, "WKT,LOC.PRJ.NAME,DEPTH,DRY,COUNT\n"
                                           "\"POLYGON((0 0,4 0,4 2,0 2,0 0))\",Brunnen ü,12.5,true,3\n"
                                           "\"POINT(7 8)\",B,1,false,4\n"));
    // The .csvt file with the same base name gives the column types to ogr2ogr. Without it the
    // columns would be read as plain text by default, and DRY would not become a boolean.
    ASSERT_TRUE(gisfixture::WriteText(folder.filePath(QStringLiteral("sites.csvt")),
                                      "String,String,Real,Integer(Boolean),Integer\n"));
    const QString json = folder.filePath(QStringLiteral("sites.geojson"));
    // ogr2ogr takes the geometry from the WKT column and drops that column from the attributes, so
    // just four attributes remain. The run counts as successful when it returns an empty text.
    ASSERT_EQ(
        gisfixture::Run(QStringLiteral("ogr2ogr"), {QStringLiteral("-f"), QStringLiteral("GeoJSON"), json, csv,
                                                    QStringLiteral("-oo"), QStringLiteral("GEOM_POSSIBLE_NAMES=WKT"),
                                                    QStringLiteral("-oo"), QStringLiteral("KEEP_GEOM_COLUMNS=NO")}),
        QString());
    TVYRAFormatConverter converter;
    auto table = CreateRoot<TQClass_Table>();
    converter.GISFileToTable(json, *table);
    const TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    // Two coordinate columns come first, then the four attributes in the order of the file: 2 + 4
    // = 6. The dots in LOC.PRJ.NAME are kept in the table.
    ASSERT_EQ(defs->Count(), 6);
    const char* names[] = {"XCOORD", "YCOORD", "LOC.PRJ.NAME", "DEPTH", "DRY", "COUNT"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(defs->GetFieldName(i), QLatin1String(names[i]));
    EXPECT_EQ(defs->FieldDef(3)->FieldTypeType(), TQuarvoFieldType::quarft_Double);
    EXPECT_EQ(defs->FieldDef(4)->FieldTypeType(), TQuarvoFieldType::quarft_Int);
    ASSERT_EQ(table->RecordCount(), 2);
    const TQClass_Record* first = table->GetRecord(0);
    // The polygon spans 0 to 4 east and 0 to 2 north, so its centroid is (2, 1).
    EXPECT_EQ(first->GetValueReal(0), 2);
    EXPECT_EQ(first->GetValueReal(1), 1);
    EXPECT_EQ(first->GetValue(2), QStringLiteral("Brunnen ü"));
    EXPECT_EQ(first->GetValueReal(3), 12.5);
    // The boolean true is stored as 1 in an integer column, and false in the second record as 0.
    EXPECT_EQ(first->GetValue(4), QStringLiteral("1"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(4), QStringLiteral("0"));
    EXPECT_EQ(table->GetRecord(1)->GetValueInt(5), 4);

    auto layer = TGIS_LayerVector::OpenFile(json);
    // LOC.PRJ.NAME is shortened to the part after its last dot, while DEPTH has no prefix and
    // stays. The values have to remain reachable under the new name. Field 0 is the name here,
    // because a layer has no coordinate columns.
    StripFieldNamePrefixes(*layer);
    EXPECT_EQ(layer->FieldInfo(0).Name, QStringLiteral("NAME"));
    EXPECT_EQ(layer->FieldInfo(1).Name, QStringLiteral("DEPTH"));
    EXPECT_EQ(layer->GetShape(1)->GetField(QStringLiteral("NAME")), QVariant(QStringLiteral("Brunnen ü")));

    const QString missing = folder.filePath(QStringLiteral("none.shp"));
    auto empty = CreateRoot<TQClass_Table>();
    try {
        converter.GISFileToTable(missing, *empty);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("The file %1 does not exist.").arg(missing));
    }
    // A grid has no shapes: the table stays without fields and records.
    ASSERT_EQ(gisfixture::WriteFixture(folder.path()), QString());
    auto grid = CreateRoot<TQClass_Table>();
    EXPECT_NO_THROW(converter.GISFileToTable(folder.filePath(QStringLiteral("fixture.tif")), *grid));
    EXPECT_EQ(grid->TableStructure()->GetFieldDefs()->Count(), 0);
    EXPECT_EQ(grid->RecordCount(), 0);
}

TEST_F(FormatConverterTest, ADXFDrawingBecomesAShapeFileOfOneKindWithItsPolygonsAsLines) {
    QTemporaryDir folder;
    const QString json = folder.filePath(QStringLiteral("drawing.geojson"));
    // The drawing holds one polygon, one line and one point, so that the choice of a single kind
    // can be seen in the number of features.
    ASSERT_TRUE(gisfixture::WriteText(
        json, "{\"type\":\"FeatureCollection\",\"features\":["
              "{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":"
              "[[[0,0],[10,0],[10,10],[0,10],[0,0]]]}},"
              "{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":\"LineString\",\"coordinates\":"
              "[[0,0],[5,5]]}},"
              "{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":\"Point\",\"coordinates\":[1,1]}}]}"));
    const QString dxf = folder.filePath(QStringLiteral("drawing.dxf"));
    ASSERT_EQ(gisfixture::Run(QStringLiteral("ogr2ogr"), {QStringLiteral("-f"), QStringLiteral("DXF"), dxf, json}),
              QString());
    TVYRAFormatConverter converter;
    const QString lines = folder.filePath(QStringLiteral("lines.shp"));
    // With the last argument true the polygon is written as a line beside the real line, which
    // makes two features. The point does not fit the kind Arc and is left out.
    converter.DXF2SHP(dxf, lines, TGIS_ShapeType::Arc, true);
    const QString info = Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), lines});
    EXPECT_EQ(info.count(QStringLiteral("OGRFeature(")), 2) << info.toStdString();
    // The ring becomes a line that ends where it starts, so its closing edge is not lost.
    EXPECT_TRUE(info.contains(QStringLiteral("LINESTRING (0 0,10 0,10 10,0 10,0 0)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("LINESTRING (0 0,5 5)"))) << info.toStdString();
    // Field names in a .dbf file hold at most ten characters, so the drawing's EntityHandle
    // appears cut off.
    EXPECT_TRUE(info.contains(QStringLiteral("EntityHand"))) << info.toStdString();
    // without the conversion only the drawing's own lines
    const QString only = folder.filePath(QStringLiteral("only.shp"));
    converter.DXF2SHP(dxf, only, TGIS_ShapeType::Arc, false);
    EXPECT_EQ(Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), only})
                  .count(QStringLiteral("OGRFeature(")),
              1);
}

TEST_F(FormatConverterTest, ALayerWrittenIntoTheSQLiteCacheReadsBackWithItsShapesFieldsAndSystem) {
    QTemporaryDir folder;
    TVYRAFormatConverter converter;
    const auto table = Boreholes();
    const auto layer = BoreholeLayer(converter, *table);
    const QString file = folder.filePath(QStringLiteral("cache.sqlite"));
    // The start value -1 cannot be a number of shapes, so the 3 checked below must come from the
    // progress callback.
    qint64 busy = -1;
    // The number 7 becomes part of the table names, as in L_7_GEO. One file can therefore hold
    // several layers, and the same number is needed to open the layer again.
    ASSERT_TRUE(ExportLayerToSQLite(7, *layer, file, [&](qint64 ACount) { busy = ACount; }));
    EXPECT_EQ(busy, 3);
    // beside the R*Tree's own shadow tables
    const QStringList tables = Output(QStringLiteral("sqlite3"), {file, QStringLiteral(".tables")})
                                   .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const char* name : {"L_7_FEA", "L_7_GEO", "L_7_IDX", "ttkGISLayerSQL"})
        EXPECT_TRUE(tables.contains(QLatin1String(name))) << name << " " << tables.join(' ').toStdString();
    // the R*Tree finds the first borehole by its box
    EXPECT_EQ(Output(QStringLiteral("sqlite3"),
                     {file, QStringLiteral("SELECT UID FROM L_7_IDX WHERE XMIN <= 500000.5 AND XMAX >= 499999.5")})
                  .trimmed(),
              QStringLiteral("1"));
    const QString definition = SQLiteLayerDefinition(7, file);
    EXPECT_EQ(definition, QStringLiteral("LAYER=L_7\nSTORAGE=native\nDIALECT=SQLITE\nSQLITE=%1\nLogging=FALSE\n"
                                         "ENGINEOPTIONS=16")
                              .arg(file));
    const auto back = OpenSQLiteLayer(definition);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->EPSG(), 25832);
    ASSERT_EQ(back->ShapeCount(), 3);
    ASSERT_EQ(back->FieldCount(), layer->FieldCount());
    for (qint64 uid = 1; uid <= 3; ++uid) {
        // The texts are compared without a tolerance, so the cache must keep the coordinates as
        // exactly as the layer's own text form shows them.
        EXPECT_EQ(back->GetShape(uid)->ExportToWKT(), layer->GetShape(uid)->ExportToWKT());
        EXPECT_EQ(back->GetShape(uid)->GetField(QStringLiteral("NAME")),
                  layer->GetShape(uid)->GetField(QStringLiteral("NAME")));
        EXPECT_EQ(back->GetShape(uid)->GetField(QStringLiteral("DATE")),
                  layer->GetShape(uid)->GetField(QStringLiteral("DATE")));
    }
    // written again: the layer is replaced, not doubled; the shapes keep their ids
    ASSERT_TRUE(layer->DeleteShape(2));
    ASSERT_TRUE(ExportLayerToSQLite(7, *layer, file));
    const auto again = OpenSQLiteLayer(definition);
    EXPECT_EQ(again->ShapeCount(), 2);
    EXPECT_FALSE(again->GetShape(2));
    ASSERT_TRUE(again->GetShape(3));
    EXPECT_EQ(again->GetShape(3)->GetField(QStringLiteral("NAME")), QVariant(QStringLiteral("Bohrung ä 3")));
    // The next id follows the highest one in use, 3 + 1 = 4. Counting the two shapes instead would
    // give 3, which is taken.
    EXPECT_EQ(again->AddShape({})->Uid(), 4) << "a shape added later takes the next id";
    // Layer 8 was not written to this file. Opening it gives an empty result, not an error.
    EXPECT_FALSE(OpenSQLiteLayer(SQLiteLayerDefinition(8, file)));
    QTemporaryDir grids;
    ASSERT_EQ(gisfixture::WriteFixture(grids.path()), QString());
    // A grid has no shapes to store, which the export reports by returning false.
    EXPECT_FALSE(
        ExportLayerToSQLite(9, *TGIS_LayerPixel::OpenFile(grids.filePath(QStringLiteral("fixture.tif"))), file));
}

// The polygon shape file AName.shp with the field POS (APosition over 500000…500500 east) in EPSG 25832.
void WritePositionFile(const QString& AFolder, const QString& AName, int APosition) {
    const QDir dir(AFolder);
    const QString source = dir.filePath(AName + QStringLiteral(".geojson"));
    // The ASSERT macros leave a function by a plain return, so a helper that uses them must return
    // void.
    ASSERT_TRUE(gisfixture::WriteText(
        source, "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{\"POS\":" +
                    QByteArray::number(APosition) +
                    "},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[500000,5540000],[500500,5540000],"
                    "[500500,5541000],[500000,5541000],[500000,5540000]]]}}]}"));
    // -a_srs assigns the system without converting anything: the coordinates in the source text
    // are already metres in EPSG 25832.
    ASSERT_EQ(gisfixture::Run(QStringLiteral("ogr2ogr"), {QStringLiteral("-a_srs"), QStringLiteral("EPSG:25832"),
                                                          dir.filePath(AName + QStringLiteral(".shp")), source}),
              QString());
}

// pos.shp with POS 7 and a terrain model of 10 m cells whose value is the row from the top, both in EPSG 25832.
void WriteGeothermicFiles(const QString& AFolder) {
    WritePositionFile(AFolder, QStringLiteral("pos"), 7);
    ASSERT_EQ(gisfixture::WriteFixture(AFolder), QString()); // fixture.tif
}

TEST_F(FormatConverterTest, TheAttributeLookUpKeepsItsFileUntilTheFileChanges) {
    // The hooks are empty until they are registered, so this has to come before the first call
    // through them.
    RegisterMapConvertHooks();
    const TGISFieldValueAtPoint& field = QuarvoQueryHooks().GISFieldValueAtPoint;
    QTemporaryDir folder;
    WritePositionFile(folder.path(), QStringLiteral("pos"), 7);
    const QString shp = folder.filePath(QStringLiteral("pos.shp"));
    const QString dbf = folder.filePath(QStringLiteral("pos.dbf"));
    QVariant value;
    // The point lies inside the polygon, 100 m from its western and southern edges. A system of 0
    // means that the coordinates are in the file's own system.
    ASSERT_TRUE(field(500100, 5540100, shp, QStringLiteral("POS"), 0, value));
    EXPECT_EQ(value.toInt(), 7);

    // the same attributes with POS 8 (only the .dbf differs), of the same size
    WritePositionFile(folder.path(), QStringLiteral("new"), 8);
    const QFileInfo before(dbf);
    const QString newDbf = folder.filePath(QStringLiteral("new.dbf"));
    // POS 7 and POS 8 both take one digit, so the two files have the same size. The time stamp is
    // then what can give the change away.
    ASSERT_EQ(QFileInfo(newDbf).size(), before.size());
    const auto replaceDbf = [&](const QDateTime& AModified) {
        // QFile::copy does not overwrite an existing file, so the old one is removed first. The
        // time can be set on an open file only, and ReadWrite opens it without cutting off its
        // content.
        QFile::remove(dbf);
        ASSERT_TRUE(QFile::copy(newDbf, dbf));
        QFile file(dbf);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(AModified, QFileDevice::FileModificationTime));
    };
    // with the time stamp it had, the kept layer answers: the file is not read again
    replaceDbf(before.lastModified());
    ASSERT_TRUE(field(500100, 5540100, shp, QStringLiteral("POS"), 0, value));
    // The file on disk already holds 8 at this point. The 7 shows that the answer came from the
    // layer in memory.
    EXPECT_EQ(value.toInt(), 7);
    // an edit of the attributes alone is seen
    replaceDbf(before.lastModified().addSecs(10));
    ASSERT_TRUE(field(500100, 5540100, shp, QStringLiteral("POS"), 0, value));
    EXPECT_EQ(value.toInt(), 8);

    // a kept file that is gone raises as an unknown one does
    for (const char* ext : {"shp", "shx", "dbf", "prj"}) QFile::remove(folder.filePath(QStringLiteral("pos.") + ext));
    EXPECT_TRUE(test::ErrorText([&] {
                    field(500100, 5540100, shp, QStringLiteral("POS"), 0, value);
                }).startsWith(GetTextFmt(3692, {shp})));
}

TEST_F(FormatConverterTest, TheHooksReadAShapeFilesFieldAndATerrainHeightAtAPointAndFailOutside) {
    QTemporaryDir folder;
    WriteGeothermicFiles(folder.path());
    const QString shp = folder.filePath(QStringLiteral("pos.shp"));
    const QString tif = folder.filePath(QStringLiteral("fixture.tif"));
    RegisterMapConvertHooks();
    const TGISFieldValueAtPoint& field = QuarvoQueryHooks().GISFieldValueAtPoint;
    // A hook that is not set must end the test here, before the calls below go through it.
    ASSERT_TRUE(field);
    ASSERT_TRUE(TerrainElevationAtPoint);
    QVariant value;
    EXPECT_TRUE(field(500100, 5540100, shp, QStringLiteral("POS"), 0, value));
    EXPECT_EQ(value.toInt(), 7);
    // in WGS 84: the same place
    double lon = 0, lat = 0;
    TVYRAFormatConverter converter;
    ASSERT_TRUE(converter.CoordConvert2D(25832, 4326, 500100, 5540100, lon, lat));
    // The value is cleared so that the 7 of the previous call cannot pass for the result of this
    // one.
    value = {};
    EXPECT_TRUE(field(lon, lat, shp, QStringLiteral("POS"), 4326, value));
    EXPECT_EQ(value.toInt(), 7);
    // The polygon ends at 500500 east, so 500900 lies outside. The hook reports this by returning
    // false.
    EXPECT_FALSE(field(500900, 5540100, shp, QStringLiteral("POS"), 0, value));

    double height = -5;
    EXPECT_TRUE(TerrainElevationAtPoint(500105, 5540995, tif, height));
    // The start value -5 tells a height of 0 that was read from one that was not set. The second
    // point lies 990 m further south, which is 99 cells of 10 m, so the row number rises from 0 to
    // 99.
    EXPECT_EQ(height, 0);
    EXPECT_TRUE(TerrainElevationAtPoint(500105, 5540005, tif, height));
    EXPECT_EQ(height, 99);
    height = -5;
    EXPECT_FALSE(TerrainElevationAtPoint(400000, 5540005, tif, height));
    // Outside the grid the caller's variable must stay untouched, so a default set beforehand
    // survives a failed look-up.
    EXPECT_EQ(height, -5);
    // a point beside the grid gives no value
    const auto grid = TGIS_LayerPixel::OpenFile(tif);
    EXPECT_FALSE(converter.GetFieldValueFromLayer(600000, 5540005, *grid, QStringLiteral("1"), value, 0));
    // A file that does not exist raises an error, unlike a point outside the shapes, which returns
    // false. Callers can thus tell a wrong path from a place without a value.
    EXPECT_THROW(field(0, 0, folder.filePath(QStringLiteral("none.shp")), QStringLiteral("POS"), 0, value),
                 EQuarvoError);
}

} // namespace
