// Refreshes the names of a group's objects: each object of the query's result takes the long name that the object
// register of its database holds now. Objects the register no longer lists, and measuring points, keep their names.
#pragma once

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;

class TQClass_QueryMethod_RefeshGroupObjectNames {
public:
    // The number of names that changed. Errors of reading the register pass on.
    static int Execute(TQClass_Database& ADatabase, TQClass_QQQuery& AQuery);
};

} // namespace quarvo
