// Checks the syntax of the layer tables of every result object of a query (progress 1635 "Input control"; the
// general data, layer data and versioned layer tables loaded, nothing saved): each layer table (table type 2) of the
// object type that the object holds, and, when the type has versioned layer data (type 19), each of its
// layer-description category tables once for every such structure. An object with a finding is copied into the
// destination group's result and counted (also when the group holds it already). Load errors end the run.
#pragma once

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;
class TStringList;

class TQClass_QueryMethod_ValidateLayerData {
public:
    // The number of objects found with errors. AErrorLog (may be none) is handed to every check.
    static int Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery, TQClass_QQQuery& ADestination,
                       TStringList* AErrorLog);
};

} // namespace quarvo
