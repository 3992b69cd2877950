// The system queries of the program: queries loaded from the query files of the system library, offered in every
// database where their configuration places them. The list is empty until the system library loads the files.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_QQQuery;

// One system query: its query (a child) and the file it was loaded from.
class TQClass_QQSystemQuery : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQSystemQuery, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_QQQuery* GetQQQuery() const;
    TQClass_QQQuery* QQQuery() const { return GetQQQuery(); }

    QString FileName;
};

// The list of system queries (an owning list).
class TQClass_QQSystemQueries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQSystemQueries, TQ_Quarvo)
public:
    TQClass_QQSystemQuery* SystemQuery(int AIndex) const;
    // Replaces the list with the system queries of the folder (the configuration's query-definition folder when
    // empty): one entry per "*.QSQ" file of the folder and its sub-folders, in sorted order, its query read from
    // the file. A file that cannot be read keeps its entry, with an empty query; an error while listing the folder
    // ends the load without an error.
    void LoadSysQueries(const QString& AFolder);
    // The folder of the last load, with a trailing delimiter.
    QString FFolder;
    // The system query loaded from that file (without regard to case); none when there is none.
    TQClass_QQSystemQuery* FindSystemQueryByFileName(const QString& AFileName) const;
};

// The program's system queries; null until the system library made the list.
inline TQClass_QQSystemQueries* QuarvoSystemQueries = nullptr;

} // namespace quarvo
