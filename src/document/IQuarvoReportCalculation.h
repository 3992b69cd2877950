// What the document needs of a report element to compute a report by call: the columns from a list of macros and
// the computed content, as separated lines or as a table. The report element implements it beside
// IQuarvoReportTable, which gives its data source.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/StringList.h"

#include <QChar>

namespace quarvo {

class TQClass_Table;

class IQuarvoReportCalculation {
public:
    QUARVO_INTERFACE(IQuarvoReportCalculation, "{4B9852AD-286A-49AA-9F87-748C3121D00B}")
    // One column per macro, in list order.
    virtual void DATA_DefineCols(const TStringList& AMacroCollection) = 0;
    // Appends one line per computed line, the cell texts joined by ADelimiter; with ARemoveLineFeeds the line
    // breaks inside a line become blanks.
    virtual void GetContentSeparated(TStringList& AList, QChar ADelimiter, bool ARemoveLineFeeds) = 0;
    // The computed rows into the table.
    virtual void GetContentTable(TQClass_Table& ATable) = 0;

protected:
    ~IQuarvoReportCalculation() = default;
};

} // namespace quarvo
