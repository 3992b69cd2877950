// The registry of layer queries: the search path (the query-definition folder of the configuration and the user's
// own folders, remembered in the registry under "ChildWindows\QLQEDIT", section "SearchPath", values "P0", "P1",
// ...), the files "*.QLQ" found there, the queries loaded from them (each file once, kept until unloaded) and the
// syntax classes "<object type>.QLS" of the system library. It runs a query on one layer record for the record
// validation, the text macros, the geothermal legends and the preview.
//
// A missing file gives none, or raises 3692 where AWithRaise asks for it; a failing folder search raises with the
// added text 4401; load errors of a damaged or foreign file propagate (nothing is added then), except in the
// preview, which answers false.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "platform/StringList.h"

#include <QString>
#include <functional>

namespace quarvo {

class TLTO_CalculatedLocTypeVars;
struct TLayerSign;
class TQClass_ObjectTypeDefinitions;
class TQClass_Record;
class TQClass_SVQ_Geothermic;
class TQClass_SVQ_LayerQuery;
class TQClass_Table;
class TQClass_TableStructure;
enum class TSVQ_Operation : quint8;
enum class TSVQ_CalculationBasis : quint8;

// A record translated by a text macro: the site object's TRANSLATE_RecordData (macro, language, unit system,
// record, structure, calculated variables, value kind, predefined inventory id, options).
using TQuarvoObjectTranslateRecordData =
    std::function<QString(const QString& AMacro, int ALanguage, const QString& AUnitSystem, TQClass_Record* ARecord,
                          TQClass_TableStructure* AStructure, const TLTO_CalculatedLocTypeVars* AVars,
                          int& AValueKind, const QString& APredefinedINVID, TSVO_TransOpts AOptions)>;

// What the layer-query engine needs of one site object.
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
    // Reads the user's folders of the search path.
    TSVQ_LayerQueries();
    ~TSVQ_LayerQueries();
    TSVQ_LayerQueries(const TSVQ_LayerQueries&) = delete;
    TSVQ_LayerQueries& operator=(const TSVQ_LayerQueries&) = delete;

    // The query-definition folder of the configuration; empty without a configuration.
    static QString GetSystemFolder();
    // The folders searched, separated by ";": the system folder, then the user's folders (at most 100, up to the
    // first empty one).
    const QString& SearchFolders() const { return FSearchFolders; }
    // When DoNewSearch is set (it stays set), FileNames is rebuilt: every "*.QLQ" file of each folder of the search
    // path (no sub-folders; a missing folder is skipped), full paths sorted without regard to case, each once. A
    // failing search raises the program's error with the added text 4401 naming the search path, and FileNames
    // stays empty.
    const TStringList& GetFileNames();
    const TStringList& GetLayerQueries() { return GetFileNames(); }
    const TStringList& FileNames() const { return FFileNames; }

    // The loaded query of that file (compared without regard to case); none when it is not loaded.
    TQClass_SVQ_LayerQuery* GetLayerQuery(const QString& FileName) const;
    // The loaded query of the file, loading it first when needed; none for a missing file without AWithRaise.
    TQClass_SVQ_LayerQuery* LoadLayerQuery(const QString& AFileName, bool AWithRaise);
    // Frees the loaded query; none is ignored.
    void UnLoadLayerQuery(TQClass_SVQ_LayerQuery* LayerQuery);
    // Loads "<descriptor>.QLS" of the system library for every object type that allows objects, as syntax class.
    void LoadSyntaxClasses(const TQClass_ObjectTypeDefinitions& OTD);
    // The first syntax class of the object type (ignoring case); none when there is none.
    TQClass_SVQ_LayerQuery* GetSyntaxClass(const QString& ObjectTypeDesc) const;
    // The classification of the syntax class named exactly LayerTabDesc; -1 without syntax class or classification.
    int GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& LayerTabDesc) const;
    // The syntax check of one layer record: the name of the first layer classification of the syntax class that
    // holds for the record (a field name in square brackets marks the field concerned); empty when none holds or
    // the object type or table has no syntax.
    QString SVQMain_CheckSchichtSyntaxQLS(const TQuarvoObjectLayerQueryInfo& QuarvoObjectLayerQueryInfo,
                                          const TQClass_Table& TheTab, TQClass_Record& TheRecord);

    // Appends "name [i]" for every file i of FileNames (after a refresh).
    void GetLayerQueriesList(TStringList& List);
    // Replaces List by the operations of that kind of the query whose line Auswahl ends in "[i]" (loaded first);
    // empty for a line that names no file.
    void GetOperations(const QString& Auswahl, TSVQ_Operation QLQOp, TStringList& List,
                       TSVQ_CalculationBasis CalculationBasis);
    // The file of such a line; empty when it names none.
    QString GetIndexFileName(const QString& Auswahl) const;
    // The search path: NewPaths joined by ";" (empty ones left out); the user's part (without the system folder)
    // is written to the registry.
    void SetSearchPath(const TStringList& NewPaths);
    // Appends the folder unless the search path holds it (ignoring case).
    void AddSearchPath(const QString& NewPath);

    // The mean geothermal value of the record by the query's geothermal evaluation OperationID; empty for another
    // kind of operation than 5, an unsuccessful run or no positive mean. Raises 3692 for a missing query file.
    QString SVQMain_LOCVAR_Macro(const QString& QLQName, int QLQOp, int OperationID,
                                 const TQuarvoObjectLayerQueryInfo& QuarvoObjectLayerQueryInfo,
                                 const TQClass_Table& LayerTable, TQClass_Record& LayerRecord);
    // Makes the in-memory dictionary InMemDicDescriptor with default standard 1 (first, whatever follows), then fills
    // it with one code per legend range of the query's geothermal evaluation OperationID (code and long text: the
    // range's sort number; the range's sign as main sign). The evaluation; none when the file or the evaluation is
    // missing.
    TQClass_SVQ_Geothermic* GeothermicLegendToDictionary(const QString& FileName, const QString& InMemDicDescriptor,
                                                         int OperationID);
    // The classification of one layer record for the preview: the sign of the main layer and the text blocks of the
    // main layer and its sub-layers. False (nothing appended) when the file cannot be loaded, the classification is
    // unknown or the record gives no entry.
    bool SVQMain_LayerQueryPreview(const QString& AQLQFileName, int AClassificationID,
                                   const TQuarvoObjectLayerQueryInfo& QuarvoObjectLayerQueryInfo,
                                   const TQClass_Table& ALayerTable, TQClass_Record& ALayerRecord,
                                   QString& AResultSignDesc, TLayerSign& AResultLayerSign, TStringList& AResultText);

    // Set from creation on; the object manager sets it again before it shows the files anew.
    bool DoNewSearch = true;

private:
    QString FSearchFolders;
    TStringList FFileNames;
    TQuarvoObjectCollectionBase<TQClass_SVQ_LayerQuery> FQueries;
};

// The layer-query file and the classification number that previews and the layer queries work with; empty and -1
// until the user chooses them.
inline QString CurrentLayerQueryFileName;
inline int CurrentLayerQueryClassNumber = -1;

// The program's layer-query registry; null until the system library's loader makes it.
inline TSVQ_LayerQueries* QuarvoLayerQueries = nullptr;

} // namespace quarvo
