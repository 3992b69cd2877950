// Computes data-sequence series of every result object from a calculation template (progress 3525 "Calculating
// sequences"; all tables loaded): a formula over data sequences, or a graphic layout file whose series the graphic
// document computes (through the query hook table; while it is empty the run raises 3208 for the document class).
// The object's data-sequence summary table is brought up to date and the object saved when something changed.
// An object that may not be changed (its own bit 0, the database or its project write-protected) is passed over;
// errors end the run.
#pragma once

namespace quarvo {

class TQClass_Database;
class TQClass_DataseqCalculation;
class TQClass_QQQuery;

class TQClass_QueryMethod_CalcDataSequences {
public:
    static void Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery,
                        const TQClass_DataseqCalculation& ATemplate);
};

} // namespace quarvo
