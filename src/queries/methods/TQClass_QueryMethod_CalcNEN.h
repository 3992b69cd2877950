// Classifies the layers of the Dutch layer table "NLGCLAAG" of every result object after NEN 5104 (progress 2265;
// layer data and versioned layer tables loaded): from the shares, grain-size and descriptive fields of each record
// the soil group, the main code and ten coded additions, written back into the same record. Each object is saved
// (its changed tables). An object that may not be changed (its own bit 0, the database or its project
// write-protected) is passed over untouched; load and save errors end the run.
//
// Fields are found by name; a field the structure lacks reads as 0 or an empty text and is never written. Integer
// fields read strictly ("12.5" and "" read 0); K_WAARDE reads an empty or invalid text as no value.
#pragma once

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;
class TQClass_Record;

class TQClass_QueryMethod_CalcNEN {
public:
    static void Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery);
    // Classifies one record of a table of the layer structure: GRSOORT, TOEVOEG and BIJMENG rebuilt, GROEP (empty
    // for a record of no group), KODE and the ten addition fields written, state trst_update.
    static void ClassifyRecord(TQClass_Record& ARecord);
};

} // namespace quarvo
