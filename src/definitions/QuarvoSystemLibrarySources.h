// The program's own system library is authored as readable sources and written by the program's classes.
//
// Sources. The folder "objecttypes" below the source folder holds one JSON file per object type (read in file-name
// order):
//   { "descriptor": "...", "options": [option bits], "names": {"en": "...", "de": "..."},
//     "dictionaries": [descriptors of the object type's own dictionaries],
//     "tables": [ { "descriptor": "...", "type": table type, "options": [option bits], "investigationType": "...",
//                   "names": {"en": "...", "de": "..."},
//                   "fields": [ {"name", "type" (letter), "length", "decimals", "options" (Field_Opt),
//                                "en", "de" (long names), "unit", "format" (Field_Fmt),
//                                "views": [ {"unit", "format", "unitSystems": [unit-system GUIDs]}, ... ]}, ... ] },
//                 ... ] }
// The tables become the object type's core structures in this order; the fields are numbered 1, 2, 3 .... The
// sources are in unit-system form, so that the unit conversion of a load changes nothing: a numeric field with a
// unit is N(20,4) and gives its display format. The definitions get their run-time variables before they are
// written, as a load adds them, so the page and date variables kept through a save are in the file.
//
// The file "importfilters.json" holds the fixed-column import filters of IMEXFLTR.SYS, in file order:
//   { "filters": [ { "header": "...", "entries": [ [line, first column, length, decimals, position], ... ] } ] }
// IMEXFLTR.SYS is a file of the older-generation class library ("Quarvo20-IXFLTS" 0.1, root class 2006), which has
// no writer: WriteImportExportFilters writes its one layout itself.
//
// The folder "measurements" holds "investigationtypes.json" and one JSON file per measurement data type (read in
// file-name order):
//   { "investigationTypes": [ { "descriptor", "register" (1 object, 2 filter, 3 sample register),
//                               "names": {"en", "de"}, "dataTypes": ["...", ...] }, ... ] }
//   { "descriptor": "...", "guid": "{...}", "options": [option bits], "names": {"en", "de"},
//     "groups": [ { "descriptor", "options": [option bits], "names": {"en", "de"},
//                   "parameters": [ field rows as above ] }, ... ],
//     "programs": [ { "name", "standard" (true for the standard program), "fields": [parameter names] }, ... ],
//     "dataTypeGroups": [ { "guid": "{...}", "name": "...", "dataTypes": [ sub data types as this object ] }, ... ] }
// They become INVDEF.SYS, with the parameter identities numbered as the loader's repair numbers them.
//
// The folder "dictionaries" holds one JSON file per code dictionary (read in file-name order):
//   { "descriptor": "..." (1 to 8 characters), "names": {"en": "...", "de": "..."}, "standard": translation type,
//     "delimiters": "...", "options": [option bits], "codes": [ {"code", "en", "de" (long texts),
//                                                               "sign": {...}, "graphic": {...}}, ... ] }
// Each becomes a registration item of DICREG.SYS and the dictionary file descriptor + ".QSD"; the long texts belong
// to the definition of the dictionary's standard. A field row may name its dictionary ("dictionary"). A code may
// give its fill, "sign": {"sign1", "sign2" (sign numbers), "sign", "back" ("#RRGGBB"), "intensity", "transparent"},
// and its drawing in well columns, "graphic": {"type" (graphic type), "symbol", "lineStyle", "order" (drawing pass),
// "textAlign"}; what a row leaves out keeps the definition's default, and a number outside its item's range raises.
//
// The output is the same bytes from run to run: nothing in it depends on the time, the machine or the run.
#pragma once

#include "platform/Types.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <vector>

namespace quarvo {

class TQClass_MeasurementDescription;
class TQClass_ObjectTypeDefinitions;

// Adds the object types of the sources, with their core structures, to the definitions. A source that cannot be
// read, or a field that fails the basic checks of a field definition, raises an error naming the file.
void AddObjectTypesFromSources(TQClass_ObjectTypeDefinitions& ADefinitions, const QString& ASourceFolder);
// The bytes of IMEXFLTR.SYS from the import filters of the sources. A source that cannot be read, a header longer
// than 9 characters or an entry that is not five numbers 0-255 raises an error naming the file.
QByteArray ImportExportFiltersFromSources(const QString& ASourceFolder);
// "#RRGGBB" of a source as 0x00BBGGRR; ADefault when the value is absent. Any other text raises.
TColor SourceColor(const QJsonValue& AValue, TColor ADefault);
// The JSON object of a source file; a file that cannot be read or holds no object raises an error naming it.
QJsonObject ReadJsonSource(const QString& AFileName);
// Adds the investigation types and measurement data types of the sources to the description. A source that cannot
// be read, or a parameter that fails the basic checks of a field definition, raises an error naming the file.
void AddMeasurementsFromSources(TQClass_MeasurementDescription& ADescription, const QString& ASourceFolder);
// Writes DICREG.SYS and the dictionary files of the sources into ADestinationFolder (which must exist). A source
// that cannot be read or a descriptor that is empty or longer than 8 characters raises an error naming the file.
void GenerateDictionaries(const QString& ASourceFolder, const QString& ADestinationFolder);
// Writers of the parts of the system library that higher folders own (the sign libraries), run by
// GenerateSystemLibrary after its own files with the source and the destination folder (with a trailing "/"); a
// writer whose sources are absent writes nothing. Registered once by the owning folder's Register function.
using TSystemLibraryGenerator = std::function<void(const QString& ASourceFolder, const QString& ADestinationFolder)>;
std::vector<TSystemLibraryGenerator>& SystemLibraryGenerators();
// Builds the definitions from the sources and writes LTPDEF.SYS, INVDEF.SYS, the input masks with MSKREG.SYS,
// IMEXFLTR.SYS, DICREG.SYS and the dictionary files into ADestinationFolder (created when missing; with or without
// a trailing delimiter), then runs the registered SystemLibraryGenerators.
void GenerateSystemLibrary(const QString& ASourceFolder, const QString& ADestinationFolder);

} // namespace quarvo
