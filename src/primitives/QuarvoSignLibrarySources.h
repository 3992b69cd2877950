// The sign libraries of the program's own system library are authored as readable sources: the folder "signs"
// below the source folder holds one JSON file per library (read in file-name order):
//   { "descriptor": "..." (1 to 8 characters), "displayName": "...",
//     "signs": [ { "number": 0-65535, "name": "...", "type": "Sgn4" (a TSgnDrawType name),
//                  "width": 100, "height": 100 (the cell), "back": "#RRGGBB", "sign": "#RRGGBB",
//                  "extent": [left, top, right, bottom] (the part of the cell drawn; default the whole cell),
//                  "commands": [ "<keyword> <integers>", ... ] }, ... ] }
// A command is a draw-command keyword ("FullCircle", "Line", ...; DrawCommandKeywordIndex) and its integers: two
// corners (x1 y1 x2 y2) for ellipses, rectangles and lines, the centre and radius (x y r) for circles, the points
// (x y ...) for polylines, the box and the start and end points (eight values) for arcs, chords and pies. A "Full"
// keyword puts the command into list 0 of the fill set, any other into list 0 of the empty set; "list": 1 or 2 on
// a sign puts its commands into that list instead. Each library becomes "<descriptor>.SGN", written through the
// sign registry (StoreSignLib). A sign number met twice, an unknown keyword or type, or the wrong count of integers
// raises an error naming the file.
//
// The symbol libraries likewise: the folder "symbols" holds one JSON file per library
//   { "descriptor": "...", "displayName": "...",
//     "symbols": [ { "number": 0-65535, "name": "...", "commands": [ "<keyword> <integers>", ... ] }, ... ] }
// in the symbol box of 0 to 100 in X and Y (Y downwards); a "Full" keyword puts the command into the fill list, any
// other into the empty list. Each library becomes "<descriptor>.SYM", written through the symbol registry
// (StoreSymbolLib), with the same errors.
#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_SignLib;
class TQClass_SymbolLib;

// The library of one source object.
std::unique_ptr<TQClass_SignLib> SignLibFromSource(const QJsonObject& ASource);
// Writes every library of ASourceFolder/signs into ADestinationFolder; nothing when there is no such folder. The
// standard ("standard") of each dictionary source in ASourceFolder/dictionaries whose sign table no library source
// gives gets the default library (QUARDEF, when a source gives it) under that table's name.
void GenerateSignLibraries(const QString& ASourceFolder, const QString& ADestinationFolder);

std::unique_ptr<TQClass_SymbolLib> SymbolLibFromSource(const QJsonObject& ASource);
// Writes every library of ASourceFolder/symbols into ADestinationFolder; nothing when there is no such folder.
void GenerateSymbolLibraries(const QString& ASourceFolder, const QString& ADestinationFolder);

} // namespace quarvo
