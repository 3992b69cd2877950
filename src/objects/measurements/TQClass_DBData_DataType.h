// The loaded records of measurement data types. A data type keeps one register row per record ("sample") in
// MES_MESREG and its values in its own tables: the small data model (SDM) one row per record in MES_<D>TAB01 with the
// value extensions in MES_<D>TAB02, the large data model (LDM) one row per record and parameter in MES_<D>VAL01,
// TXT01 and DAT01 (PARAM_DESC: the descriptor and the parameter id in five digits). A load reads the records of
// one data type for a list of objects (inventory ids, or one id with wildcards) or of samples into one table of
// the data type's complete field list: 0 INVID, 1 INVTYPE, 2 SMPID, 3 SMPNAME, 4 SMPDATE, 5 SMPTIME, 6 PARSMPID,
// 7 QUARVOGUID, then the parameters; an SDM column at position p > 5 is loaded at p + 2.
//
// Ids go to the database in batches of 100, their values bound. A load appends to the loaded table: callers
// unload before a fresh load. Long loads drive the progress window and stop at the next test of its cancel flag;
// a cancelled load clears the loaded records and unloads the entry. Database errors pass on as the database
// layer raises them; the progress window is stopped on every path. User-interface thread only.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "queries/macros/IQuarvoMacroObject.h"

#include <QHash>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_MeasurementDataType;
class TQClass_MesdataDataTypeInfo;
class TQClass_MesdataDataTypeInfoLoader;
class TQClass_QuarvoObjectsCache;
class TQClass_Selectors;
class TQClass_Table;
class TStringList;

// The progress texts of a load that the text table has no number for.
namespace MesLoadTexts {
inline const QString Object = QStringLiteral("Object:");
inline const QString ReadData = QStringLiteral("Read data");
inline const QString Sort = QStringLiteral("Sort");
} // namespace MesLoadTexts

// The loaded records of one data type.
class TQClass_DBData_DataType : public TQ_Quarvo, public IQuarvoMacroDataTypeData {
    QUARVO_CLASS(TQClass_DBData_DataType, TQ_Quarvo)
public:
    ~TQClass_DBData_DataType() override;
    // Both tables and both lists, not loaded, no statistics loader.
    void InitRuntime() override;
    // The source's descriptor, loaded state, lists and two tables are assigned into this entry's own; the
    // statistics loader stays with the source.
    void AssignRuntime(TQ_Quarvo* Source) override;

    QString DataTypeDesc() const override { return FDataTypeDesc; }
    // The records are loaded.
    bool StateLoaded = false;
    // The loaded records; its description carries the data type's display name, Tab_Desc = the descriptor and
    // Tab_Type = 17.
    TQClass_Table* LoadedDataTypeTable() const override { return FLoadedDataTypeTable.get(); }
    // The joined records of a complex data type, filled by the report and chart data lists.
    TQClass_Table* CalculatedComplexTable() const { return FCalculatedComplexTable.get(); }
    // Sorted, repetitions ignored: the search conditions and the ids that the measurement import has handled.
    TStringList* SearchConditions() const { return FSearchConditions.get(); }
    TStringList* LoadedIDs() const { return FLoadedIDs.get(); }

    // The statistics loader of the measurement editor's time-line ruler; none unless InitDataTypeInfoLoader made
    // one. While one is attached its statistics are the range settings of every load, which records its times
    // and memory figures there.
    TQClass_MesdataDataTypeInfoLoader* DataTypeInfoLoader() const { return FDataTypeInfoLoader.get(); }
    // Only when none is attached: a loader for the data type and database, with the data type's time-stamp flag
    // and the ids; the system's definition of the data type gives its initial record count and frequency flag.
    void InitDataTypeInfoLoader(const TQClass_MeasurementDataType& DataType, TQClass_Database& Database,
                                const TStringList& IDs);
    // A statistics loader is attached.
    bool ShowMesEditTimeLineRuler() const { return FDataTypeInfoLoader != nullptr; }

    // Stores the descriptor; with AssignTableStructures the loaded table gets the data type's complete field list.
    void InitializeDataType(const TQClass_MeasurementDataType& DataType, bool AssignTableStructures);

    // Loads the records of the ids (inventory ids, one of them with wildcards, or with mlopt_LoadSMPIds sample ids)
    // and appends them to the loaded table. With range settings in the load mode dtlm_timerange only the records
    // of the range [LoadMinDate, LoadMaxDate) load. True when loaded (also with no record; an empty id list loads
    // nothing); false when the user cancelled: the records are then cleared and the entry unloaded, and the
    // statistics loader removed unless the options hold mlopt_IntervalChanged.
    // After the records: every selector whose selection object is empty or the descriptor (ignoring case) keeps
    // the records its expression selects (a faulty expression raises as TQClass_Table::MakeSelection does); a
    // data type with an offset parameter gets depths from offsets (CalculateOffsetDepths); a non-empty unit system
    // converts the values into it; mlopt_InterpreteNumeric applies the table's measurement load interpretation;
    // mlopt_SortByDepth, with an offset parameter and a depth field, sorts by the depth ascending.
    // Several ids with a wildcard in the first raise "Internal Error: 515A/150212" before anything is read.
    bool LoadDataType(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                      const TStringList& AIDs, TMESLoadOptions AMESLoadOptions,
                      const TQClass_MesdataDataTypeInfo* ARangeSettings = nullptr,
                      const TQClass_Selectors* ASelectors = nullptr, const QString& AUnitSystem = QString());
    bool LoadDataType(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                      const QString& AInvid, TMESLoadOptions AMESLoadOptions,
                      const TQClass_MesdataDataTypeInfo* ARangeSettings = nullptr,
                      const TQClass_Selectors* ASelectors = nullptr, const QString& AUnitSystem = QString());

    // Depths from offsets, for a data type with an offset parameter, a depth field (DEPTH, else GDEPTH) and INVID:
    // each record's site object comes by its INVID through the cache (only its sample table, type 9, is loaded),
    // and the depth becomes INVZBEG of the sample record of the same INVID plus the offset / 100. Records without
    // object (also one that cannot be opened), sample table or sample record keep their depth. A load runs it with
    // a cache of its own.
    void CalculateOffsetDepths(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                               TQClass_QuarvoObjectsCache& ACache);

    // The register step alone: appends a record per register row of the ids and enters its SMPID with the
    // record's position into IDColl. Nothing without a registered MESREG structure. False when cancelled (the
    // loaded records are then cleared).
    bool LoadMESREG(TQClass_Database& Database, const TQClass_MeasurementDataType& DataType, const TStringList& IDs,
                    QHash<int, int>& IDColl, TMESLoadOptions MESLoadOptions,
                    const TQClass_MesdataDataTypeInfo* DataTypeInfo);
    // The same for one inventory id.
    bool LoadMESREG(TQClass_Database& Database, const TQClass_MeasurementDataType& DataType, const QString& INVID,
                    QHash<int, int>& IDColl, TMESLoadOptions MESLoadOptions,
                    const TQClass_MesdataDataTypeInfo* DataTypeInfo);

    // Re-reads the records of the sample ids: the loaded records of those ids are deleted, and the ids load into a
    // data-type entry of its own (the options plus mlopt_LoadSMPIds) whose records are appended. False when that
    // load was cancelled (the records of the ids are then gone).
    bool RefreshSMPIds(TQClass_Database& Database, const TQClass_MeasurementDataType& DataType,
                       const TStringList& SMPIDs, TMESLoadOptions MESLoadOptions);

    // When records are loaded and the first record's field is not empty, the object is loaded from that text as
    // class XML (which raises for a faulty text); otherwise nothing happens.
    void QuarvoClassNeeded(TQ_Quarvo& AQuarvoClass, int AFieldIndex) const;

    // The sample ids of the records of the data type whose PARSMPID is the parent, appended to SMPIds.
    static void GetChildSMPIDs(TQClass_Database& Database, const QString& DataTypeDesc, int ParentSMPID,
                               TStringList& SMPIds);

    // Frees every loaded record, with RemoveInfoLoader also the statistics loader; StateLoaded false.
    void UnLoadMesdataDataType(bool RemoveInfoLoader);
    // The distinct INVID values of the loaded records, in record order.
    void GetLoadedInvidList(TStringList& InvIdList) const;
    // Deletes every record whose time stamp (date field 4 with time field 5) is before RangeStart or not before
    // RangeEnd.
    void ReduceToRange(TDateTime RangeStart, TDateTime RangeEnd);

private:
    // The records of the ids; false when cancelled.
    bool LoadRecords(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType, const TStringList& AIDs,
                     TMESLoadOptions AMESLoadOptions, const TQClass_MesdataDataTypeInfo* ARangeSettings);
    // The data tables of the ids merged into the registered records; false when cancelled.
    bool ReadDataTables(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                        const QStringList& AIDs, const QHash<int, int>& AIDColl, TMESLoadOptions AMESLoadOptions,
                        const TQClass_MesdataDataTypeInfo* ARangeSettings);
    // The data type's sort order, then the records regrouped in the order of the ids; false when cancelled.
    bool ApplyFinalOrder(const TQClass_MeasurementDataType& ADataType, const QStringList& AIDs,
                         TMESLoadOptions AMESLoadOptions);
    void PrepareLoadedTable(const TQClass_MeasurementDataType& ADataType);

    QString FDataTypeDesc;
    std::unique_ptr<TQClass_Table> FLoadedDataTypeTable;
    std::unique_ptr<TQClass_Table> FCalculatedComplexTable;
    std::unique_ptr<TStringList> FSearchConditions;
    std::unique_ptr<TStringList> FLoadedIDs;
    std::unique_ptr<TQClass_MesdataDataTypeInfoLoader> FDataTypeInfoLoader;
};

// The loaded data types of one owner, at most one entry per descriptor (child collection).
class TQClass_DBData_DataTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DBData_DataTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_DBData_DataType* DataType(int AIndex) const;
    // The entry of the descriptor (ignoring case); none when missing.
    TQClass_DBData_DataType* FindMesdataDataType(const QString& DatTypeDesc) const;
    // The entry of the data type's descriptor, appended and initialised when missing.
    TQClass_DBData_DataType* NeedMesdataDataType(const TQClass_MeasurementDataType& DataType,
                                                 bool AssignTableStructures);
    bool HasLoadedMesdataDataType(const QString& DatTypeDesc) const;
    // The entry when it is loaded; none when missing or not loaded.
    TQClass_DBData_DataType* FindLoadedMesdataDataType(const QString& DatTypeDesc) const;
    void UnloadMesdataDataTypes();
};

} // namespace quarvo
