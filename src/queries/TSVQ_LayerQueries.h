// The registry of layer-query files: the search path (the query-definition folder of the configuration and the
// user's own folders, remembered in the registry under "ChildWindows\QLQEDIT", section "SearchPath", values "P0",
// "P1", ...) and the files "*.QLQ" found there. The layer queries themselves are not loaded here yet: this version
// of the registry lists files only, and it holds no layer-query syntax, so no object type has a syntax operation.
#pragma once

#include "base/Q3_TC.h"
#include "platform/StringList.h"

#include <QString>
#include <functional>

namespace quarvo {

class TLTO_CalculatedLocTypeVars;
struct TLayerSign;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;

// A record translated by a text macro: the site object's TRANSLATE_RecordData (macro, language, unit system,
// record, structure, calculated variables, value kind, predefined inventory id, options).
using TQuarvoObjectTranslateRecordData =
    std::function<QString(const QString& AMacro, int ALanguage, const QString& AUnitSystem, TQClass_Record* ARecord,
                          TQClass_TableStructure* AStructure, const TLTO_CalculatedLocTypeVars* AVars,
                          int& AValueKind, const QString& APredefinedINVID, TSVO_TransOpts AOptions)>;

// What the layer-query engine needs of one site object.
// The kinds of operations of a layer query that GetOperations lists.
enum class TLayerQueryOperationKind : quint8 { glqo_class };

struct TQuarvoObjectLayerQueryInfo {
    int ObjectID = 0;
    QString ObjectDescriptor;
    double GroundWaterLevel = 0;
    bool HasGroundWaterLevel = false;
    double BoreholeElevation = 0;
    TQuarvoObjectTranslateRecordData OnTranslateRecordData;
};

class TSVQ_LayerQueries {
public:
    // The query-definition folder of the configuration; empty without a configuration.
    static QString GetSystemFolder();
    // The folders searched, separated by ";": the system folder, then the user's folders (at most 100, up to the
    // first empty one). The user's folders are read from the registry when first needed.
    QString SearchFolders() const;
    // When DoNewSearch is set (it stays set), FileNames is rebuilt: every "*.QLQ" file of each folder of the search
    // path (no sub-folders; a missing folder is skipped), full paths sorted without regard to case, each once. A
    // failing search raises the program's error with the added text 4401 naming the search path, and FileNames
    // stays empty.
    const TStringList& GetFileNames();
    const TStringList& FileNames() const { return FFileNames; }

    // The layer-query syntax operation of the layer table of the object type; -1 when the syntax has none (always,
    // while no syntax is loaded).
    int GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& LayerTabDesc) const;
    // The syntax check of one layer record: an error text naming the offending field between "[" and "]", empty
    // when the record is valid or the table has no syntax operation.
    QString SVQMain_CheckSchichtSyntaxQLS(const TQuarvoObjectLayerQueryInfo& QuarvoObjectLayerQueryInfo,
                                          const TQClass_Table& TheTab, const TQClass_Record& TheRecord) const;

    // The loaded layer queries, each ending with its position in FileNames in square brackets. Empty while no
    // layer query is loaded (always, in this version of the registry).
    void GetLayerQueriesList(TStringList& AList) const;
    // The operations of the kind of the query at the position in FileNames (AAll: every entry, else only the
    // active ones), each ending with its number in square brackets; AList is cleared first and stays empty for an
    // unknown query.
    void GetOperations(int AQueryIndex, TLayerQueryOperationKind AKind, TStringList& AList, bool AAll) const;
    // The result of the query file's classification for one layer record: AResult gets the result lines, AFillSign
    // and ASignTable the fill sign of the result and its sign table. False (result cleared) when the record could
    // not be classified: no loaded query, an unknown classification or a failing query.
    bool SVQMain_LayerQueryPreview(const QString& AQueryFile, int AClassNumber,
                                   const TQuarvoObjectLayerQueryInfo& AInfo, const TQClass_Table& ATable,
                                   const TQClass_Record& ARecord, TStringList& AResult, TLayerSign& AFillSign,
                                   QString& ASignTable) const;

    // Set from creation on; the object manager sets it again before it shows the files anew.
    bool DoNewSearch = true;

private:
    TStringList FFileNames;
    mutable QString FSearchFolders;
    mutable bool FSearchFoldersRead = false;
};

// The layer-query file and the classification number that previews and the layer queries work with; empty and -1
// until the user chooses them.
inline QString CurrentLayerQueryFileName;
inline int CurrentLayerQueryClassNumber = -1;

// The program's layer-query registry; null until the system library's loader makes it.
inline TSVQ_LayerQueries* QuarvoLayerQueries = nullptr;

} // namespace quarvo
