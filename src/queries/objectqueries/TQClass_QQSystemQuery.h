// The system queries of the program: queries loaded from the query files of the system library, offered in every
// database where their configuration places them. The list is empty until the system library loads the files.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_QQQuery;

class TStringList;

// One system query (class 1254): its query (child 1, sort number 1) and the file it was loaded from. Named by the
// file name without folder and extension; image 203.
class TQClass_QQSystemQuery : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQSystemQuery, TQ_Quarvo)
public:
    void InitProperties() override;
    // A copy takes the file name.
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override { return CompareName(); }
    int GetImageIndex() const override { return 203; }
    QVariant GetSortValue() const override { return CompareName(); }
    // The upper-cased CompareName pairs entries when two lists are compared.
    bool CollectionCompareItemID(QString& ID) const override;
    QString CompareName() const;
    TQClass_QQQuery* GetQQQuery() const;
    TQClass_QQQuery* QQQuery() const { return GetQQQuery(); }

    QString FileName;
};

// The list of system queries (class 1255, an owning list). Text 4601 "System queries", image 192, help 11496.
class TQClass_QQSystemQueries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQSystemQueries, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 192; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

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
    // Writes the query of each listed file's entry to its file, replacing it; the file's folder is made first (2759
    // "The directory '%s' could not be created." when it cannot be). A name without an entry writes nothing.
    void SaveSysQueries(const TStringList& AFileNames);
    // The entry of the file (without regard to case) becomes a copy of the query; nothing without one.
    void SysQueryChanged(const TQClass_QQQuery& AQuery, const QString& AFileName);
    // The files whose entry is new or not identical against the older list, in list order.
    void GetChangedQueryFiles(TStringList& AFileNames, const TQClass_QQSystemQueries& AOlder) const;
};

// The program's system queries; null until the system library made the list.
inline TQClass_QQSystemQueries* QuarvoSystemQueries = nullptr;

} // namespace quarvo
