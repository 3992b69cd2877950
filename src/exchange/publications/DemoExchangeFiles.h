// The exchange files of the demo installation, written into the configuration folder of a new installation when
// the demo project is made (demo-project hooks); a file that already exists is kept unchanged.
//   - The XML export template "Boreholes": one file per borehole with its name, its coordinates, its drilling dates
//     and one element per layer (depth, soil, description).
//   - The publication "Borehole list" (Demo.QPC), offered at object queries and objects: one element of each kind,
//     selecting the boreholes' names and depths, saving them as delimited text in a file the user chooses,
//     exporting the ground descriptions, unpacking the data sequences and closing the database; the last three
//     inactive, so that a run writes the list only (the database is closed after the run all the same, as for
//     every publication with a close-database element).
//   - The AGS export configuration "AGSExport.AED" (DemoAGSConfiguration.cpp): the layout list whose report
//     "AGSExport" holds one layout per group beside the export's own TRAN: PROJ, LOCA, GEOL, DETL (whose rows the
//     export writes), SAMP, ABBR, UNIT and TYPE, for the demo's boreholes and borehole logs.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_Database;

// The name under which the demo's template is offered.
QString DemoXMLTemplateName();
// Writes the demo's template configuration unless the configuration file exists.
void AddDemoXMLTemplate(TQClass_Database& ADatabase, const QString& AProjectID);

// The name of the demo's publication, and its file in the configuration folder.
QString DemoPublicationName();
QString DemoPublicationFile();
// Writes the demo's publication unless its file exists.
void AddDemoPublication(TQClass_Database& ADatabase, const QString& AProjectID);

// The demo's AGS export configuration in the configuration folder, the file the AGS export offers first.
QString DemoAGSConfigurationFile();
// Writes it unless the file exists.
void AddDemoAGSConfiguration(TQClass_Database& ADatabase, const QString& AProjectID);

} // namespace quarvo
