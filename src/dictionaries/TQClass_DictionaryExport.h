// The export of a code dictionary into plain database tables that other programs can read: a code table named by
// the dictionary's descriptor (the dictionary table of Dictionary_BuildTable, not in its editing form) and a sign
// table named by the descriptor + "_SIGN" with the graphic attributes of every code in the older packed layout, one
// block of nine columns per description standard ("L" + standard + "_OPT1", "_OPT2", "_OPT3", "_REPL", "_SNO",
// "_FCOL", "_BCOL", "_PROZ", "_FORMEL"), the dictionary's own standard first, then the other standards of its codes.
//
// Each table is created when missing and given the columns it lacks when it exists; then its rows are replaced in
// one transaction (unless the caller has one open), so that exporting twice leaves no duplicates and a failed
// insert leaves the rows that were there. The caller opens and closes the database and runs the progress window.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QtGlobal>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_DictionaryCode;
class TQClass_DictionaryCodeDef;
class TQClass_Table;
class TQDOBASDatabase;

// Class 815, no stored properties.
class TQClass_DictionaryExport : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryExport, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 815;

    // Writes both tables into the open database. A descriptor that is no plain table name raises the database
    // layer's name error before anything is written. When the progress window was cancelled after the code table,
    // the sign table is left untouched. Database errors pass on; a table written before stays written.
    void ExportDictionaryToDatabase(const TQClass_Dictionary& ADictionary, TQDOBASDatabase& ADatabase) const;

    // The sign table in memory: its columns, one row per code and one per parameter.
    static void BuildSignTable(TQClass_Table& ATable, const TQClass_Dictionary& ADictionary);
    // Option word 1 of a code's definition: layout A, or for the own standard of a code whose symbol-log group is
    // not 0 layout B (the bytes of layout A reversed, the lowest one the group + 15).
    static qint32 SignOption1(const TQClass_DictionaryCode& ACode, const TQClass_DictionaryCodeDef& ADef,
                              bool AOwnStandard);
    // Option word 2: graphic type, draw order, text alignment, line style and symbol number.
    static qint32 SignOption2(const TQClass_DictionaryCodeDef& ADef);
};

} // namespace quarvo
