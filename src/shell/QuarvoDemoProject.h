// The demo project of a new installation: boreholes, a well and the groundwater levels of its filter, read from a
// readable source (resources/demo/demo.json) and written through the program's own classes, as a user's own data
// is: the system library's object types and measurement data types made known to the database, the project
// created by the project manager, each object created, loaded, filled and saved as a site object, and the
// measurements written by the measurement writer.
//
// The source:
//   { "project": {"id" (six characters: capitals A-Z and digits), "name", "author", "client", "title"},
//     "defaults": [ {"objectType", "tables": { "<general-data table>": [ {"<field>": value, ...} ] } }, ... ],
//     "objects": [ {"name", "objectType",
//                   "tables": { "<table descriptor>": [ {"<field>": value, ...}, ... ], ... } }, ... ],
//     "measurements": [ {"object" (an object's name), "table" (its filter or sample table), "measuringPoint" (the
//                        INVNAME of the record there), "dataType", "time" ("hh:mm"),
//                        "fields": [parameter names], "values": [ ["yyyy-mm-dd", value, ...], ... ] }, ... ],
//     "grainAnalyses": [ {"object", "table", "measuringPoint" (a sample, as above), "date" ("yyyy-mm-dd"), "person",
//                         "sieves": [ [mesh in mm, mass retained in g], ... ] (from the coarsest sieve down to the
//                         pan, mesh 0) }, ... ] }
// The rows of a ground-description table (table type 2 with class data) are its boreholes:
//   {"standard" (its id), "descriptionType" (the macro),
//    "layers": [ {"bottom", "groundUnit", "groundType" (its id), "properties": {"<property id>": "value", ...}, "description",
//                 "subLayers": [ {"at", "description"} or {"from", "to", "description"}, ... ]}, ... ]}
// The layer queries of the demo, each written into a layer-query file of the installation, in the source form of the
// layer queries (queries/layerqueries/LayerQuerySources.h):
//   "layerQueries": [ {"file", "objectType", "signs", "field", "classification", "layers": [...]}, ... ]
// Values are JSON numbers, or texts; a date field takes a text "yyyy-mm-dd". The first table of the general data
// fills the object's general data; a record of a sample or filter table (table types 8 and 9) gets a new
// inventory id of the object. A sieve analysis is written as the sample's grain-size record: the analysis of the
// whole mass, and its soil group after DIN 18196 computed from the curve. The defaults of an object type, general
// data only, are stored as the project's defaults of the type, which the object data editor edits: every object the
// project gets later takes them (the demo's coordinate system, EPSG 25832, among them).
#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

namespace quarvo {

class TQClass_Database;

// A sieve analysis of the source as the sample's grain-size record holds it: the analysis's class text and the soil
// group computed from its curve.
struct TDemoGrainAnalysis {
    QString ClassText;
    QString SoilGroup;
};
// Makes it from one entry of "grainAnalyses" (the source file named in its errors); set at start-up by the folder
// that holds the analysis classes. A source with analyses and no maker fails.
using TDemoGrainAnalysisMaker = std::function<TDemoGrainAnalysis(const QString& ASourceFile, const QJsonObject& AAnalysis)>;
TDemoGrainAnalysisMaker& DemoGrainAnalysisMaker();

// Creates the demo project of the source in the open database, in one transaction: a failure rolls every row of it
// back and raises the error with the line 1990 (project id and name); the tables of the object types and data
// types that a database without transactional table changes made stay. Needs the system library loaded (the
// object types and data types come from it). Returns the project id.
QString CreateDemoProject(TQClass_Database& ADatabase, const QString& ASourceFile);

// Writes the layer queries of the source into AFolder (created when missing), each unless its file exists or the
// system library lacks its object type. Needs the system library loaded.
void WriteDemoLayerQueries(const QString& ASourceFile, const QString& AFolder);

} // namespace quarvo
