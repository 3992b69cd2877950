// What the two dictionary comparisons share: a dictionary of the system library loaded from its own file (not the
// registration's cached copy), written back to the same file, and the cached copy dropped so that the next use loads
// the new file.
#pragma once

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_Table;

// The columns of a SEP3 dictionary view, by position: 0 "Dictionary", then these; 7 is a further column of type names
// that a view may have.
inline constexpr int SEP3ColGroupKey = 1;
inline constexpr int SEP3ColCode = 2;
inline constexpr int SEP3ColLongText = 3;
inline constexpr int SEP3ColTypes = 4;
inline constexpr int SEP3ColAttributes = 5;
inline constexpr int SEP3ColTransitions = 6;
inline constexpr int SEP3ColMoreTypes = 7;
// The columns of the rows of an agency code table: "BID,KURZ,LANG,VATER,FOLGE".
inline constexpr int AgencyColBID = 0;
inline constexpr int AgencyColKURZ = 1;
inline constexpr int AgencyColLANG = 2;
inline constexpr int AgencyColVATER = 3;

// The dictionary of the descriptor from the system-library folder + descriptor + ".QSD" (class XML when its
// registration item says so). With a registration item the description takes the item's delimiters. A descriptor
// that names no file, and a file that cannot be read, raise EQuarvoError 1745 with the descriptor over the cause.
std::unique_ptr<TQClass_Dictionary> LoadComparedDictionary(const QString& ADescriptor);
// Writes the dictionary to the file it was loaded from and drops the registration's cached copy. A file that cannot
// be written raises EQuarvoError 1868 with the display name over the cause; the cached copy then stays.
void SaveComparedDictionary(TQClass_Dictionary& ADictionary);
// The code reads as a number greater than 0, with "," or "." as the decimal separator.
bool IsPositiveNumberCode(const QString& ACode);
// The field of the record by position; empty for a position the table does not have.
QString TableField(const TQClass_Table& ATable, int ARecord, int AField);

// ---- the steps of the SEP3 comparison on the tables read from the master. Each raises the program's error with the
// message of the check it stands for; the dictionary is then half changed and must not be written.
// The dictionary's type parameters: one per record of the types table (TypeID 1000 + position, TypeName its column
// 1, TypeOption 0), then the nine fixed types with their code-type lists.
void SEP3_BuildTypeParams(const TQClass_Table& ATypes, TQClass_Dictionary& ADictionary);
// For each record whose code the dictionary holds (not empty, no number above 0, no "."): its types (column 4 and 7),
// transitions (6) and attributes (5) as ids of the dictionary's type names, and the translate-number type from the
// "Quant_" attributes. A name without a type raises "Kürzel <code> -> <kind>der Eintrag "<name>" ist ungültig!".
void SEP3_ApplyCodeTypes(const TQClass_Table& AView, TQClass_Dictionary& ADictionary);
// The class tree from the group keys (column 1), in record order: a key "a.b" under the node of the key "a"; a
// missing one raises "ParentNode mit der ID: a für ID: a.b nicht gefunden!". The node data are cleared afterwards.
void SEP3_BuildDictionaryTree(const TQClass_Table& AView, TQClass_Dictionary& ADictionary);
// "$TRCODE1F" to "$TRCODE5F" with their default contents, each only when no parameter of the name exists (without
// regard to case).
void SEP3_AddNumberWordParams(TQClass_Dictionary& ADictionary);
// The class tree of the agency comparison: a code node per row in row order, under the root when VATER is empty,
// else under the node of the code VATER; a missing one raises the parent-node message.
void AGENCY_BuildDictionaryTree(const TQClass_Table& ARows, TQClass_Dictionary& ADictionary);

} // namespace quarvo
