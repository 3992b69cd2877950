// Refreshes the names of a group's objects: each result object takes the display name that the database holds for
// it now (progress 4626 "Refresh object names", with cancel). A location keeps the inventory id of its registry
// entry; a measuring point is read in the register of its inventory type. Objects whose name is current, or for
// which the database gives no name, keep theirs. A result object of any other kind raises "IERR:WZ20200830"; errors
// of the reads pass on. Storing the group is the caller's task.
#pragma once

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;

class TQClass_QueryMethod_RefeshGroupObjectNames {
public:
    // Whether a name changed. False at once for a query that is no group or has no result objects.
    static bool Execute(TQClass_Database& ADatabase, TQClass_QQQuery& AQuery);
};

} // namespace quarvo
