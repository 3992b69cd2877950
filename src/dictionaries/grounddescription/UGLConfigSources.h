// The ground-description configurations of the program's own system library are authored as readable sources: the
// folder "grounddescription" below the source folder holds one JSON file per ground-description table (read in
// file-name order):
//   { "descriptor": "..." (the table's structure descriptor, a plain file name),
//     "standards": [ { "id", "name", "classLanguage" (the translation standard of its texts),
//                      "properties": [ {"id", "names": {"en", "de"}, "dictionary" (optional), "delimiters"
//                                       (optional)}, ... ],
//                      "groundTypes": [ {"id", "code", "names": {"en", "de"}, "properties": [property ids]}, ... ],
//                      "mainLayerXSL", "subLayerXSL" (the style sheets that write a layer's and a sub-layer's text),
//                      "descriptionTypes": [ {"name", "styleSheet", "macro"}, ... ] }, ... ] }
// Each becomes the configuration file descriptor + ".UGL", written by the configuration's own class; the output is
// the same bytes from run to run. A descriptor that names no plain file, a property or ground type without its id,
// a link to a property the standard lacks, or a description type without name or macro raises an error naming the
// file.
#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_UGL_Conf;

// The configuration of one source object.
std::unique_ptr<TQClass_UGL_Conf> UGLConfFromSource(const QJsonObject& ASource);
// Writes the configuration of every source of ASourceFolder/grounddescription into ADestinationFolder; nothing
// when there is no such folder.
void GenerateUGLConfigs(const QString& ASourceFolder, const QString& ADestinationFolder);

} // namespace quarvo
