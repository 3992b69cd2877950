// The program's own system library is authored as readable sources and written by the program's classes.
//
// Sources. The folder "objecttypes" below the source folder holds one JSON file per object type (read in file-name
// order):
//   { "descriptor": "...", "options": [option bits], "names": {"en": "...", "de": "..."},
//     "tables": [ { "descriptor": "...", "type": table type, "options": [option bits], "investigationType": "...",
//                   "names": {"en": "...", "de": "..."},
//                   "fields": [ {"name", "type" (letter), "length", "decimals", "options" (Field_Opt),
//                                "en", "de" (long names), "unit", "format" (Field_Fmt)}, ... ] }, ... ] }
// The tables become the object type's core structures in this order; the fields are numbered 1, 2, 3 .... The
// sources are in unit-system form, so that the unit conversion of a load changes nothing: a numeric field with a
// unit is N(20,4) and gives its display format. The definitions get their run-time variables before they are
// written, as a load adds them, so the page and date variables kept through a save are in the file.
//
// The output is the same bytes from run to run: nothing in it depends on the time, the machine or the run.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_ObjectTypeDefinitions;

// Adds the object types of the sources, with their core structures, to the definitions. A source that cannot be
// read, or a field that fails the basic checks of a field definition, raises an error naming the file.
void AddObjectTypesFromSources(TQClass_ObjectTypeDefinitions& ADefinitions, const QString& ASourceFolder);
// Builds the definitions from the sources and writes LTPDEF.SYS into ADestinationFolder (created when missing;
// with or without a trailing delimiter).
void GenerateSystemLibrary(const QString& ASourceFolder, const QString& ADestinationFolder);

} // namespace quarvo
