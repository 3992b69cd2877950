// Replaces field values in one table of every result object of a query (progress 1692 "Search and replace"; the
// caller's table types loaded). An object that may not be changed (its own bit 0, or the database or its project
// write-protected) is skipped and counted as write-protected, and so is one whose table does not allow editing or
// whose field is write-protected. An object with replacements is saved (only its changed tables, with history) when
// its tables report a change, and gets the protocol line "(nnnn)  VisName" with the count in four digits.
// A missing table or field gives 0 replacements, never an error; load and save errors end the run.
#pragma once

#include "base/Q3_TC.h"

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;
class TStringList;

class TQClass_QueryMethod_SearchAndReplace {
public:
    // The total number of replaced values. ATabDesc may be the ground-description table's descriptor, a colon and a
    // description type. AWriteProtected receives the number of objects not changed for write protection.
    static int Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery, const QString& ATabDesc,
                       const QString& AFieldName, const QString& ASearch, const QString& AReplace,
                       const TLTO_TabSet& ALoadTabs, TStringList& AProtocol, int& AWriteProtected,
                       bool AWithWildCard);
    // "(" + the count in four digits + ")  " + the name.
    static QString ProtocolLine(int ACount, const QString& AVisName);
};

} // namespace quarvo
