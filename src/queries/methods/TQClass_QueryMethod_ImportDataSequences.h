// Imports data-sequence files: as one new object per file into a project (progress 2586 "Import data sequences"), or
// into the existing objects of a query whose general-data link field names the file (progress 4143 "Import general
// data"). A cancel passes over the remaining files or objects; objects imported before stay. Errors of adding an
// object (2013, its own transaction rolled back) or of the import end the run.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_DataSeqImportFilter;
class TQClass_QQQuery;
class TStringList;

class TQClass_QueryMethod_ImportDataSequences {
public:
    // One new object of the type per file, named by the first 40 characters of the file name without folder and
    // extension (LONGNAME and SHORTNAME), its sequences read with the filter; each added to the group. Without a
    // project id the database structure is prepared and the first object's project id is used for the others.
    static void ExecuteImportNewObjects(TQClass_Database& ADatabase, TQClass_QQQuery& AGroup,
                                        const TStringList& AFiles, const QString& AProjectID,
                                        const QString& AObjectTypeDesc, TQClass_DataSeqImportFilter& AFilter);
    // Each object of the query gets the first file (in list order) whose name without folder and extension equals
    // the value of its link field, ignoring case. With a filter the file is imported and the object saved; without
    // one only the assignment is worked out. The protocol lists the objects with a file, those without, and the
    // files no object took. Objects that may not be changed are listed but not imported into.
    static void ExecuteUpdateObjects(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery,
                                     const TStringList& AFiles, TQClass_DataSeqImportFilter* AFilter,
                                     TStringList& AProtocol, const QString& ALinkField);
    // The file name without folder and extension, at most 40 characters.
    static QString ObjectNameOfFile(const QString& AFile);
};

} // namespace quarvo
