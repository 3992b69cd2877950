// Layer queries authored as readable sources, in the one classification form that the demo's layer queries and the
// system library's queries share:
//   { "file" (the file name without ".QLQ"), "objectType", "signs" (the sign library), "field" (the layer field the
//     conditions read), "classification" (its name),
//     "layers": [ {"id" (optional, 1 to 65535; else the layer's position from 1), "name", "codes" (the condition
//                  on the field)}, ... ] }
// Each layer is one condition of that name and id on the field and one layer of that id, whose definition is the
// condition; the classification (number 1) takes them all in source order. The folder "layerqueries" below the
// system library's sources holds one such file per layer query of the library (read in file-name order), written as
// file + ".QLQ" into the library.
//
// A layer id outside 1 to 65535 or given twice, or a source without file name or layers, raises an error naming the
// file.
#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_SVQ_LayerQuery;

// The layer query of one source object; AFileName names the source in its errors.
std::unique_ptr<TQClass_SVQ_LayerQuery> LayerQueryFromSource(const QJsonObject& ASource, const QString& AFileName);
// Writes the query of every source of ASourceFolder/layerqueries into ADestinationFolder; nothing when there is no
// such folder.
void GenerateLayerQueries(const QString& ASourceFolder, const QString& ADestinationFolder);

} // namespace quarvo
