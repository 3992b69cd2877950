// A dictionary that a database table defines, built from the rows of that table and kept in the program's
// dictionary registration. A free function of this folder, beside the registration it loads into.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_Table;

// The dictionary that the table (the rows of a database dictionary's table) defines: the loaded one of the
// descriptor when the program's registration has one (the table is not read); none without a registration item
// that is a database dictionary. Otherwise a new dictionary with the item's description, filled from the item's
// code, long-text and (optional) norm columns (nothing when the code or long column is not a field), its codes
// sorted and added to the registration's loaded dictionaries. Only the records that the item's condition tree
// selects count (its clause as a record condition, field names between "$"; a record for which it cannot be
// evaluated does not count); without conditions every record does. Errors of the filling pass on, and the
// dictionary is then not kept.
TQClass_Dictionary* DICTIONARY_LoadDatabaseDictionary(const TQClass_Table& ATable,
                                                      const QString& ADictionaryDescriptor);

} // namespace quarvo
