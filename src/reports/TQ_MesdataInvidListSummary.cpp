// Summary tables: the loaded records of several data types of one investigation joined side by side, with the
// object's own data and, for samples, the matching ground-description layer (MakeSummaryTable).
#include "reports/TQ_MesdataInvidList.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "base/QuarvoLanguages.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QSet>

#include <functional>
#include <vector>

namespace quarvo {

namespace {

// Value of StateIndex for a part whose records describe a state or defaults. JoinInvidRecords
// copies such a record into each row it fits and does not take it, so one record can serve many
// rows. Other parts carry their position in DTListMain there.
constexpr int StateOrDefaultsIndex = 999;
// Name of the field that follows the data type blocks and holds the depth of a row. The sorting
// and the search for ground-description layers both read it through Linker.MESCBEGPOFF.
const QString BegPlusOffset = QStringLiteral("___:%BEG+OFF");

// Decides whether a summary gets the %GEOLDESC fields; upper and lower case count as equal.
bool IsSampleStructure(const QString& ADescriptor) {
    return SameText(ADescriptor, QStringLiteral("Q1SAMPLE")) || SameText(ADescriptor, QStringLiteral("GTSAMPLE")) ||
           SameText(ADescriptor, QStringLiteral("UGSAMPLE"));
}

// 8 becomes 31 for an object type with well-design versions.
int ResolveINVIDType(const TQClass_QuarvoObject* AObject, int AINVIDType) {
    // Without an object the type stays as it is, so 8 remains 8.
    return AINVIDType == 8 && AObject && AObject->WELL_HasVersions() ? 31 : AINVIDType;
}

// Returns the copy that now stands in ATarget, so a caller can rename it without changing ASource,
// as PrepareSummaryStructure does for the depth field.
TQClass_FieldDef* AppendCopy(TQClass_FieldDefs& ATarget, const TQClass_FieldDef& ASource) {
    return static_cast<TQClass_FieldDef*>(ATarget.AddClassCopyToCollection(&ASource));
}

// The selectors of the pre-selection that are not tied to another data type, when one is tied to this one or to
// any object; none otherwise.
std::vector<const TQClass_Selector*> RelatedSelectors(const TQClass_PreSelection* APreSelection,
                                                      const QString& ADescriptor) {
    std::vector<const TQClass_Selector*> selectors;
    // An empty result matters to JoinInvidRecords: it then reads the loaded table directly and
    // makes no filtered copy.
    if (!APreSelection || !APreSelection->HasRelatedSelection(ADescriptor)) return selectors;
    const TQClass_Selectors* list = APreSelection->Selectors();
    for (int i = 0; list && i < list->Count(); ++i)
        if (const TQClass_Selector* selector = list->Selector(i))
            if (selector->UndefinedObject() || SameText(selector->SelectionObject().trimmed(), ADescriptor))
                selectors.push_back(selector);
    return selectors;
}

// Which records of the table pass every selector not tied to another data type; an error while testing counts as
// passed.
std::vector<bool> PassingRecords(TQClass_Table& ATable, const TQClass_PreSelection* APreSelection,
                                 const QString& ADescriptor) {
    // Each record starts as passing and a selector can only turn its flag to false, so several
    // selectors combine as "and". Without a pre-selection everything passes.
    std::vector<bool> passing(size_t(ATable.RecordCount()), true);
    if (!APreSelection) return passing;
    const TQClass_Selectors* list = APreSelection->Selectors();
    for (int i = 0; list && i < list->Count(); ++i) {
        const TQClass_Selector* selector = list->Selector(i);
        if (!selector || !(selector->UndefinedObject() || SameText(selector->SelectionObject().trimmed(), ADescriptor)))
            continue;
        // the selected copies name their records by sample id
        auto selected = CreateRoot<TQClass_Table>();
        // The selection goes into a separate table, so ATable keeps its records and the positions
        // in the result match its record indexes.
        try {
            ATable.GetSelection(selector->Expression(), selected.get(), QLatin1Char('%'), QLatin1Char('_'));
        } catch (const Exception&) {
            // A selector that fails leaves the flags as the earlier selectors set them.
            continue;
        }
        QSet<QString> ids;
        for (int r = 0; r < selected->RecordCount(); ++r) ids.insert(selected->GetRecord(r)->GetValue(2));
        // The comparison goes by id, not by record: records that share an id pass or fail
        // together.
        for (size_t r = 0; r < passing.size(); ++r)
            if (!ids.contains(ATable.GetRecord(int(r))->GetValue(2))) passing[r] = false;
    }
    return passing;
}

// The date of a link value read as day.month.year; 0 when it is none.
TDateTime LinkDate(const QString& AValue) {
    // Cutting at ten characters drops a time after the date: "05.03.2021 14:30" becomes
    // "05.03.2021" and gives the parts 5, 3 and 2021. Text without exactly two dots in that range
    // counts as no date.
    const QStringList parts = AValue.trimmed().left(10).split(QLatin1Char('.'));
    if (parts.size() != 3) return 0;
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].toInt(&okDay);
    const int month = parts[1].toInt(&okMonth);
    const int year = parts[2].toInt(&okYear);
    if (!okDay || !okMonth || !okYear) return 0;
    TDateTime date = 0;
    // Three numbers that form no calendar date, such as 31.02.2021, also end as 0, which the date
    // join treats as "no date".
    return TryEncodeDate(quint16(year), quint16(month), quint16(day), date) ? date : 0;
}

// The values of the fields 0 .. ACount - 1 of ASource written into ARow from AStart on (with their value extensions
// when asked), where ARow holds no value yet: only the values the record holds are visited.
void CopyBlock(TQClass_Record& ARow, const TQClass_Record& ASource, int ACount, int AStart, bool AExtensions) {
    // Field indexes shift by AStart: with AStart 10, field 4 of the source lands in field 14 of
    // the row. The ACount limit keeps a source record with more fields from writing into the block
    // of the next data type.
    for (int v = 0; v < ASource.ValueCount(); ++v) {
        const TMEMClass_RecordValue* value = ASource.GetRecordValueAt(v);
        if (!value || int(value->FieldIndex) >= ACount || value->Value.isEmpty()) continue;
        TMEMClass_RecordValue* target = ARow.ValueNeeded(AStart + value->FieldIndex);
        target->Value = value->Value;
        if (AExtensions && value->MesValExt) target->AssignMesValExt(value->MesValExt.get());
    }
}

} // namespace

// Single-investigation form of MakeSummaryTable, without a data source description or an extra
// sort field. ResultTable is rebuilt, so its earlier fields and records are lost.
void TQClass_MesdataInvidList::MakeInvidSummaryTable(TQClass_QuarvoObject* QuarvoObject, quint8 INVIDType,
                                                     const QString& INVID, const TStringList& DATTYPESList,
                                                     TQClass_PreSelection* PreSelection,
                                                     const QString& TableSelectionString,
                                                     TSVO_InterpretationTypes Options, TQClass_Table& ResultTable) {
    TStringList ids;
    ids.Add(INVID);
    MakeSummaryTable(QuarvoObject, INVIDType, ids, DATTYPESList, PreSelection, TableSelectionString, Options,
                     ResultTable, QString(), QString(), true);
}

// Builds the joined structure once, then fills a table of its own for each investigation and moves
// the rows over in the order of INVIDList. The selections and the interpretation run at the end on
// the collected rows. Rows are sorted within an investigation, not across investigations.
void TQClass_MesdataInvidList::MakeSummaryTable(TQClass_QuarvoObject* QuarvoObject, quint8 INVIDType,
                                                const TStringList& INVIDList, const TStringList& DATTYPESList,
                                                TQClass_PreSelection* PreSelection,
                                                const QString& TableSelectionString,
                                                TSVO_InterpretationTypes Options, TQClass_Table& ResultTable,
                                                const QString& ADatasourceDesc, const QString& AAddSortField,
                                                bool ASortFieldSortUp) {
    using enum TSVO_InterpretationType;
    // Clearing comes before the check of the list, so an empty INVIDList yields a table without
    // fields and records instead of leftovers from an earlier call.
    ResultTable.ClearRecords();
    ResultTable.TableStructure()->GetFieldDefs()->Clear();
    if (INVIDList.Count() == 0) return;
    TIDO_Linker linker;
    // A table type that cannot be joined, or a structure that ends up without fields, leaves the
    // result empty; the clearing removes whatever was added up to then.
    if (!PrepareSummaryStructure(QuarvoObject, INVIDType, DATTYPESList, Options, linker, ResultTable)) {
        ResultTable.TableStructure()->GetFieldDefs()->Clear();
        return;
    }
    // The index refers to the joined fields, so it can be looked up only after
    // PrepareSummaryStructure has built them. -1 stands for no extra sorting.
    linker.AddSortFieldIndex = AAddSortField.isEmpty() ? -1 : ResultTable.FindFieldIndex(AAddSortField);
    linker.AddSortFieldSortUp = ASortFieldSortUp;
    for (int i = 0; i < INVIDList.Count(); ++i) {
        // AppendInvidRecords writes the object's values into each row of the table it gets and
        // sorts that table. With a shared table it would do this to the rows of the preceding
        // investigations as well, hence one table per investigation.
        auto part = CreateRoot<TQClass_Table>();
        part->TableStructure()->AssignClass(ResultTable.TableStructure());
        AppendInvidRecords(QuarvoObject, linker, INVIDList.Strings(i), PreSelection, Options, *part, ADatasourceDesc);
        TQClass_TableData& rows = *part->TableData();
        // The row pointers are collected before the list is emptied. This relies on DeleteAll
        // letting go of the rows without freeing them, because each pointer is handed to a
        // unique_ptr right afterwards and ownership passes on to the result table.
        std::vector<TQ_Object*> moved;
        for (int r = 0; r < rows.Count(); ++r) moved.push_back(rows.At(r));
        rows.DeleteAll();
        for (TQ_Object* row : moved) MoveRecordTo(std::unique_ptr<TQ_Object>(row), *ResultTable.TableData());
    }
    // The depth selection tests the end-depth field that SAMPLES_GetBestZEndField picks, which
    // depends on whether any data type is linked by offsets.
    if (Options.Contains(tsvo_MakeLayerSelection))
        CheckDepthSelection(ResultTable.TableStructure()->GetFieldDefs()->SAMPLES_GetBestZEndField(linker.LinkOffsets),
                            PreSelection, QuarvoObject, ResultTable);
    // This selection sees the joined rows, so its expression can combine fields of several data
    // types with those of the object.
    if (!TableSelectionString.isEmpty())
        ResultTable.TryMakeSelection(TableSelectionString, QLatin1Char('%'), QLatin1Char('_'));
    // Interpretation comes last, after both selections have reduced the rows, since it may change
    // the values they test.
    if (Options.Contains(tsvo_DoInterpret)) ResultTable.MakeInterpretation(int(Options.ToUInt64()));
}

// Lays out the joined fields and records their positions in Linker: first one block per data type,
// then the depth field, then the object's fields and, for samples, the ground-description fields.
// With two data types of 10 and 8 fields the blocks start at 0 and 10, the depth field is 18 and
// GenDataStart is 19. The filling methods rely on these positions, so a change of order here must
// be followed there.
bool TQClass_MesdataInvidList::PrepareSummaryStructure(TQClass_QuarvoObject* QuarvoObject, int INVIDType,
                                                       const TStringList& DATTYPESList,
                                                       TSVO_InterpretationTypes Options, TIDO_Linker& Linker,
                                                       TQClass_Table& ResultTable) {
    const int tableType = ResolveINVIDType(QuarvoObject, INVIDType);
    TQClass_TableStructure& structure = *ResultTable.TableStructure();
    structure.GetDescription()->SetTab_Type(tableType);
    TQClass_FieldDefs& fields = *structure.GetFieldDefs();
    fields.Clear();
    // Types 1, 8 and 31 join their records by date, type 9 by sample name. Any other type has no
    // link rule and ends the preparation.
    switch (tableType) {
    case 1:
    case 8:
    case 31: Linker.LinkType = TIDO_LinkType::tidolt_smpdate; break;
    case 9: Linker.LinkType = TIDO_LinkType::tidolt_smpname; break;
    default: return false;
    }
    Linker.INVIDType = tableType;
    // The loop below walks DTListMain as filled here, not the caller's list; a name without a data
    // type definition is skipped.
    FMesDescription->COMPLEX_PrepareJoin(DATTYPESList, Linker.DTListMain);
    for (int i = 0; i < Linker.DTListMain.Count(); ++i) {
        TQClass_MeasurementDataType* root = FMesDescription->DATATYPE_ROOT_FindDataType(Linker.DTListMain.Strings(i));
        if (!root) continue;
        auto part = std::make_unique<TIDO_LinkPart>();
        part->DatTypeDesc = root->Descriptor();
        part->RootDatType = root;
        const TComplexDataTypeJoin* join = root->ComplexDataTypeJoin();
        auto block = CreateRoot<TQClass_FieldDefs>();
        // A data type with selected sub types brings the ready structure of its complex join. A
        // plain one gets its descriptor as a prefix, so that equal field names of two data types
        // stay apart: field X of type ABC becomes "ABC:X".
        if (join && join->HasSelectedSubs && join->ComplexStructure) {
            block->AddCollectionClassItems(join->ComplexStructure->GetFieldDefs());
        } else {
            root->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *block);
            block->AddFieldNamePrefix(root->Descriptor() + QLatin1Char(':'));
        }
        // Must be read before the block is appended, when the count of fields still equals the
        // index of the block's first field.
        part->SumStrStart = fields.Count();
        part->PartFieldCnt = block->Count();
        for (int f = 0; f < block->Count(); ++f) {
            const TQClass_FieldDef& definition = *block->FieldDef(f);
            AppendCopy(fields, definition);
            // DepthFields holds positions in the joined table, while OffsetField below counts
            // within the block. For a block that starts at 10, its field 3 is stored as 13 here
            // and as 3 there.
            if (definition.IsDEPTHField()) Linker.DepthFields.append(fields.Count() - 1);
            // The first offset field of a block is the one used. A single data type with such a
            // field switches LinkOffsets on for the whole join, which then leaves out parts
            // without an offset field when it looks for partners.
            if (part->OffsetField < 0 && definition.IsMesParamOffset()) {
                part->OffsetField = f;
                Linker.LinkOffsets = true;
            }
        }
        part->StateIndex = root->Option_DescribeStateOrDefaults() ? StateOrDefaultsIndex : i;
        // Position of the join value within the part's own records: the offset field when there is
        // one, otherwise field 4 for a link by date and field 3 for a link by sample name.
        part->LinkField = part->OffsetField >= 0                                    ? part->OffsetField
                          : Linker.LinkType == TIDO_LinkType::tidolt_smpdate ? 4
                                                                             : 3;
        Linker.Insert(std::move(part));
    }
    bool success = false;
    if (fields.Count() > 0) {
        // The depth field copies the definition of the first depth field found, so it keeps that
        // field's properties apart from the two names. Without a depth field it is a plain number
        // field.
        if (!Linker.DepthFields.isEmpty()) {
            TQClass_FieldDef* depth = AppendCopy(fields, *fields.FieldDef(Linker.DepthFields.first()));
            depth->SetField_Name(BegPlusOffset);
            depth->SetField_Long(BegPlusOffset);
        } else {
            fields.AddDoubleFieldDef(BegPlusOffset, BegPlusOffset);
        }
        Linker.MESCBEGPOFF = fields.Count() - 1;
        success = true;
    }
    // Without an object, or without a structure of this type, the data type fields alone decide:
    // the result is usable if at least one was added.
    if (!QuarvoObject) return success;
    const TQClass_TableStructure* objectStructure = QuarvoObject->TABLES_FindDataStructure(tableType);
    if (!objectStructure) return success;
    Linker.GenDataStart = fields.Count();
    if (tableType == 1) {
        // The object's location data: every structure of table type 1, one after the other. The structures of the
        // other types (layers, samples, filters) hold many rows per object: their first row would stand in every
        // location row, and a sample's INVZEND would become the field of the depth selection.
        for (TQClass_TableStructure* general :
             QuarvoObject->QuarvoObjectDefinitions()->ObjectTypeDataStructures(QuarvoObject->ObjectDescriptor(), 1))
            fields.AddCollectionClassItems(general->GetFieldDefs());
        // The start depth comes from ZCOORDB for type 1 and from INVZBEG for the other types.
        Linker.ZBegField = fields.FindFieldIndex(QStringLiteral("ZCOORDB"));
        return true;
    }
    fields.AddCollectionClassItems(objectStructure->GetFieldDefs());
    Linker.ZBegField = fields.FindFieldIndex(QStringLiteral("INVZBEG"));
    // Only sample structures get these fields. AddGroundDescriptionValues returns early when
    // MESCGEOLDESC is negative, so the index also tells whether they exist.
    if (IsSampleStructure(objectStructure->GetStructureDescriptor())) {
        fields.AddMemoFieldDef(QStringLiteral("%GEOLDESC"), QStringLiteral("%GEOLDESC"));
        Linker.MESCGEOLDESC = fields.Count() - 1;
        fields.AddDoubleFieldDef(QStringLiteral("%GEOLDESC_FROM"), QStringLiteral("%GEOLDESC_FROM"));
        Linker.SMPGEOLDESC_FROM = fields.Count() - 1;
        fields.AddDoubleFieldDef(QStringLiteral("%GEOLDESC_TO"), QStringLiteral("%GEOLDESC_TO"));
        Linker.SMPGEOLDESC_TO = fields.Count() - 1;
        fields.AddTextFieldDef(QStringLiteral("%GEOLDESC_GROUNDUNIT"), 50, QStringLiteral("%GEOLDESC_GROUNDUNIT"));
        Linker.SMPGROUNDUNIT = fields.Count() - 1;
        // These extra fields have to be part of the structure before rows are filled, because
        // TranslateSpecialStyles writes its results into a row by this structure.
        if (Options.Contains(TSVO_InterpretationType::tsvo_TranslateSpecialStyleSheets)) {
            const TQClass_ObjectTypeDefinitions& definitions = *QuarvoObject->QuarvoObjectDefinitions();
            definitions.GroundDescription_AddSpecialTranslationStyleFields(
                definitions.GroundDescription_GetObjectStructureDescriptor(), fields);
        }
    }
    return true;
}

// Fills Table with the rows of one investigation: joined measurements first, then the object's
// values, then the ground description for samples, and the sorting at the end. Returns false
// without adding rows when the object has no record for the investigation or the join has nothing
// to work on.
bool TQClass_MesdataInvidList::AppendInvidRecords(TQClass_QuarvoObject* QuarvoObject, TIDO_Linker& Linker,
                                                  const QString& INVID, TQClass_PreSelection* PreSelection,
                                                  TSVO_InterpretationTypes Options, TQClass_Table& Table,
                                                  const QString& ADatasourceDesc) {
    // Without an object the rows consist of measurement values alone and stay in the order of the
    // join.
    if (!QuarvoObject) return JoinInvidRecords(Linker, INVID, PreSelection, Options, Table);
    const TQClass_Table* objectTable = QuarvoObject->TABLES_FindTableByType(Linker.INVIDType);
    if (!objectTable || objectTable->RecordCount() == 0) return false;
    // For type 1 the object's first record is used whatever INVID says; the other types look the
    // investigation up.
    const TQClass_Record* source =
        Linker.INVIDType == 1 ? objectTable->GetRecord(0) : objectTable->FindRecordByINVID(INVID);
    if (!source) return false;
    if (!JoinInvidRecords(Linker, INVID, PreSelection, Options, Table)) return false;
    bool addedEmpty = false;
    // Keeps an investigation in the table when its join succeeded but produced no row. The row
    // then carries the object's values and no measurements.
    if (Table.RecordCount() == 0 && Options.Contains(TSVO_InterpretationType::tsvo_AddEmptyMesDS)) {
        Table.AppendRecord();
        addedEmpty = true;
    }
    if (Table.RecordCount() > 0 && Linker.GenDataStart >= 0) {
        // the object's values that every row takes, found once: its record, their count and their first field
        struct TObjectValues {
            const TQClass_Record* Record;
            int Count;
            int Start;
        };
        std::vector<TObjectValues> values;
        if (Linker.INVIDType == 1) {
            // Walks the structures in the same order as PrepareSummaryStructure, because the start
            // positions are counted again here and not stored.
            int start = Linker.GenDataStart;
            for (TQClass_TableStructure* general : QuarvoObject->QuarvoObjectDefinitions()->ObjectTypeDataStructures(
                     QuarvoObject->ObjectDescriptor(), 1)) {
                const int count = general->GetFieldDefs()->Count();
                const TQClass_Table* table = QuarvoObject->TABLES_FindTable(general->GetStructureDescriptor());
                if (table && table->RecordCount() > 0) values.push_back({table->GetRecord(0), count, start});
                // The start moves on even when a structure has no record, since its fields take up
                // space in the layout. With GenDataStart 19 and structures of 12 and 7 fields, the
                // second block begins at 31 whether or not the first one is filled.
                start += count;
            }
        } else {
            values.push_back({source, objectTable->TableStructure()->GetFieldDefs()->Count(), Linker.GenDataStart});
        }
        for (int r = 0; r < Table.RecordCount(); ++r) {
            TQClass_Record* row = Table.GetRecord(r);
            for (const TObjectValues& value : values) row->AddValues(value.Record, value.Count, value.Start, false);
        }
        // The added row has no measured depth, so it takes the start depth of the object. That
        // value is read from the row itself, which works only after the object's values have been
        // written.
        if (addedEmpty && Linker.MESCBEGPOFF >= 0 && Linker.ZBegField >= 0)
            Table.GetRecord(0)->SetValue(Linker.MESCBEGPOFF, Table.GetRecord(0)->GetValue(Linker.ZBegField));
    }
    if (Linker.INVIDType == 9)
        AddGroundDescriptionValues(*QuarvoObject, Linker, INVID, *source, Options, Table, ADatasourceDesc);
    // Sorting follows the ground description, which may append rows that need their place by
    // depth. With offsets the depth leads, ascending, and the extra field orders equal depths;
    // without offsets only the extra field sorts. If neither applies, the order of the join
    // remains.
    if (Linker.LinkOffsets && Linker.MESCBEGPOFF >= 0)
        Table.SortByField(Linker.MESCBEGPOFF, Linker.AddSortFieldIndex, false, !Linker.AddSortFieldSortUp);
    else if (Linker.AddSortFieldIndex >= 0)
        Table.SortByField(Linker.AddSortFieldIndex, -1, !Linker.AddSortFieldSortUp, false);
    return true;
}

// Gives each part the records of this investigation, then builds rows until no part has records
// left to lead with. Returns false, with Table unchanged, when there are no parts or no
// measurements; true can still mean that no row was added.
bool TQClass_MesdataInvidList::JoinInvidRecords(TIDO_Linker& Linker, const QString& INVID,
                                                TQClass_PreSelection* PreSelection, TSVO_InterpretationTypes Options,
                                                TQClass_Table& Table) {
    TQClass_DBData_Measurements* measurements = GetInvidMesdataData(INVID);
    if (Linker.Count() == 0 || !measurements) return false;
    const bool extensions = Options.Contains(TSVO_InterpretationType::tsvo_AppendExtMesData);
    for (TIDO_LinkPart* part : Linker) {
        // The same linker serves one investigation after the other, so the data of the previous
        // one must go. A data type without an entry here then simply has no data in the join.
        part->ClearPartData();
        TQClass_DBData_DataType* entry = measurements->DBData_DataTypes()->FindMesdataDataType(part->DatTypeDesc);
        if (!entry) continue;
        const TComplexDataTypeJoin* join = part->RootDatType->ComplexDataTypeJoin();
        if (join && join->HasSelectedSubs) {
            // The selectors already take effect while the complex table is calculated, so this
            // branch needs no filtering of its own.
            CalcComplexTable(*part->RootDatType, *measurements, PreSelection, Options);
            // The flag lets RemoveTakenRecords remove the used records from the calculated table.
            // That table is rebuilt on each calculation, unlike the loaded one, which is borrowed
            // with false.
            part->SetBorrowedPartData(entry->CalculatedComplexTable(), true);
            continue;
        }
        const std::vector<const TQClass_Selector*> selectors = RelatedSelectors(PreSelection, part->DatTypeDesc);
        if (selectors.empty()) {
            // the join only reads the records and marks the ones it takes: no copy is needed
            part->SetBorrowedPartData(entry->LoadedDataTypeTable(), false);
            continue;
        }
        // Selecting reduces the table it runs on, so it works on a copy owned by the part and the
        // loaded records stay complete for later calls.
        auto copy = CreateRoot<TQClass_Table>();
        copy->AssignClass(entry->LoadedDataTypeTable());
        part->RootDatType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                                  *copy->TableStructure()->GetFieldDefs());
        for (const TQClass_Selector* selector : selectors)
            copy->TryMakeSelection(selector->Expression(), QLatin1Char('%'), QLatin1Char('_'));
        part->SetPartData(std::move(copy));
    }
    // Each round takes one record as the start of a new row and looks for partners in the other
    // parts. A record that found no partner gets a row when its own part leads: links 1 and 2 in
    // one part and 2 and 3 in another give three rows, of which only the one for 2 holds values of
    // both.
    while (TIDO_LinkPart* leading = Linker.SearchPartWithData()) {
        TQClass_Record* row = Table.AppendRecord();
        const TQClass_Record* first = leading->TakeFirstRecord();
        CopyBlock(*row, *first, leading->PartFieldCnt, leading->SumStrStart, extensions);
        const QString link = first->GetValue(leading->LinkField);
        // With an offset field the link value is itself the depth of the row; a filled depth field
        // can still replace it after the join.
        if (leading->OffsetField >= 0 && Linker.MESCBEGPOFF >= 0) row->SetValue(Linker.MESCBEGPOFF, link);
        // An empty link would match the empty links of unrelated records, so such a row stays
        // without partners.
        if (Linker.Count() == 1 || link.isEmpty()) continue;
        for (TIDO_LinkPart* part : Linker) {
            if (part == leading || !part->PartData()) continue;
            // Once offsets link the parts, a date or a sample name cannot be compared with them; a
            // part without an offset field is passed over here.
            if (Linker.LinkOffsets && part->OffsetField < 0) continue;
            TQClass_Table& data = *part->PartData();
            if (part->StateIndex == StateOrDefaultsIndex) {
                const TQClass_Record* match = nullptr;
                if (Linker.LinkType == TIDO_LinkType::tidolt_smpdate) {
                    // Takes the last record in table order whose date is not after the date of the
                    // row, which is the most recent one if the records stand in date order. With
                    // records of 01.01.2020 and 01.06.2020, a row of 15.03.2020 gets the first.
                    const TDateTime date = LinkDate(link);
                    for (int r = 0; r < data.RecordCount(); ++r) {
                        const TDateTime recordDate = LinkDate(data.GetRecord(r)->GetValue(part->LinkField));
                        if (recordDate != 0 && recordDate <= date) match = data.GetRecord(r);
                    }
                } else {
                    // For links by sample name the first record with exactly the same text is
                    // used.
                    for (int r = 0; r < data.RecordCount() && !match; ++r)
                        if (data.GetRecord(r)->GetValue(part->LinkField) == link) match = data.GetRecord(r);
                }
                if (match) CopyBlock(*row, *match, part->PartFieldCnt, part->SumStrStart, extensions);
                continue;
            }
            // Taking marks the record as used, so it fills one row; several records with the same
            // link spread over several rows.
            if (const TQClass_Record* match = part->TakeRecordByLink(link))
                CopyBlock(*row, *match, part->PartFieldCnt, part->SumStrStart, extensions);
        }
    }
    // the borrowed complex tables give up the records the join took; the loaded records stay
    for (TIDO_LinkPart* part : Linker) part->RemoveTakenRecords();
    // Has to follow the removal of the taken records, which still needs the tables of the parts.
    Linker.ClearPartData();
    // The first filled depth field, in field order, sets the depth of the row and replaces a link
    // value stored before. This waits for the end of the join because the depth may come from any
    // of the joined parts.
    if (Linker.MESCBEGPOFF >= 0)
        for (int r = 0; r < Table.RecordCount(); ++r) {
            TQClass_Record* row = Table.GetRecord(r);
            for (int depthField : Linker.DepthFields) {
                const QString depth = row->GetValue(depthField);
                if (depth.isEmpty()) continue;
                row->SetValue(Linker.MESCBEGPOFF, depth);
                break;
            }
        }
    return true;
}

// Rebuilds the calculated table of the root data type, with one row for each path from a root
// record down to its deepest joined sub record. Sub data types of the same parent are not
// multiplied with each other: a root record with 2 records in one sub type and 3 in another gives
// 5 rows, not 6.
void TQClass_MesdataInvidList::CalcComplexTable(const TQClass_MeasurementDataType& RootDataType,
                                                TQClass_DBData_Measurements& Measurements,
                                                TQClass_PreSelection* PreSelection,
                                                TSVO_InterpretationTypes Options) {
    TQClass_DBData_DataTypes& entries = *Measurements.DBData_DataTypes();
    TQClass_DBData_DataType* rootEntry = entries.FindMesdataDataType(RootDataType.Descriptor());
    const TComplexDataTypeJoin* rootJoin = RootDataType.ComplexDataTypeJoin();
    if (!rootEntry || !rootJoin || !rootJoin->ComplexStructure) return;
    TQClass_Table& result = *rootEntry->CalculatedComplexTable();
    result.ClearRecords();
    result.TableStructure()->AssignClass(rootJoin->ComplexStructure.get());
    const bool extensions = Options.Contains(TSVO_InterpretationType::tsvo_AppendExtMesData);
    // Scratch table with the complex structure; it holds the path record of one root record at a
    // time and is emptied after each.
    auto fresh = CreateRoot<TQClass_Table>();
    fresh->TableStructure()->AssignClass(rootJoin->ComplexStructure.get());

    // joins the record into the path record and walks down to the selected sub data types
    std::function<void(const TQClass_MeasurementDataType&, const TQClass_Record&, TQClass_Record&)> join =
        [&](const TQClass_MeasurementDataType& AType, const TQClass_Record& ARecord, TQClass_Record& APath) {
            // Used without a null check: the root is tested at the top of the method and a sub
            // type before the recursive call.
            const TComplexDataTypeJoin* own = AType.ComplexDataTypeJoin();
            // Both ends of the range belong to the block. With DataTypeStart 10 and DataTypeEnd
            // 17, field 12 of the path takes value 2 of the record.
            for (int f = own->DataTypeStart; f <= own->DataTypeEnd; ++f) {
                if (extensions)
                    APath.CopyValue(&ARecord, f - own->DataTypeStart, f);
                else
                    APath.SetValue(f, ARecord.GetValue(f - own->DataTypeStart));
            }
            // Stays false when no sub record joins; the path then becomes a row itself, so a
            // record without sub records is kept.
            bool extended = false;
            if (own->DataTypeSMPID >= 0) {
                const int ownSMPID = APath.GetValue(own->DataTypeSMPID).toInt();
                const TQClass_MeasurementDataTypeGroups* groups = AType.MeasurementDataTypeGroups();
                for (int g = 0; groups && g < groups->Count(); ++g) {
                    const TQClass_MeasurementDataTypeGroup* group = groups->Group(g);
                    const TQClass_MeasurementDataTypes* subs = group ? group->MeasurementDataTypes() : nullptr;
                    for (int s = 0; subs && s < subs->Count(); ++s) {
                        const TQClass_MeasurementDataType* sub = subs->DataType(s);
                        const TComplexDataTypeJoin* subJoin = sub ? sub->ComplexDataTypeJoin() : nullptr;
                        // Sub types that were not selected, or that have no column for the id of
                        // their parent, are left out together with everything below them.
                        if (!subJoin || !subJoin->Selected || subJoin->DataTypeParentSMPID < 0) continue;
                        const TQClass_DBData_DataType* subEntry = entries.FindMesdataDataType(sub->Descriptor());
                        if (!subEntry) continue;
                        TQClass_Table& subTable = *subEntry->LoadedDataTypeTable();
                        const std::vector<bool> passing = PassingRecords(subTable, PreSelection, sub->Descriptor());
                        for (int r = 0; r < subTable.RecordCount(); ++r) {
                            const TQClass_Record& subRecord = *subTable.GetRecord(r);
                            // Field 6 of a sub record names the sample id of its parent. The ids
                            // are compared as numbers, so text that is not a number counts as 0.
                            if (!passing[size_t(r)] || subRecord.GetValue(6).toInt() != ownSMPID) continue;
                            // Each sub record continues on its own copy of the path, so values of
                            // one branch do not show up in its siblings.
                            auto branch = CreateRoot<TQClass_Record>();
                            branch->AssignValues(&APath);
                            // Fields behind the current block are emptied, so the branch starts
                            // with the values up to its parent and nothing from a deeper level.
                            for (int f = own->DataTypeEnd + 1; f < fresh->TableStructure()->GetFieldDefs()->Count(); ++f)
                                branch->SetValue(f, QString());
                            join(*sub, subRecord, *branch);
                            extended = true;
                        }
                    }
                }
            }
            if (!extended) result.AddRecord(&APath);
        };
    TQClass_Table& rootTable = *rootEntry->LoadedDataTypeTable();
    // A root record that fails the selection drops out with its whole branch; its sub records are
    // not visited.
    const std::vector<bool> passing = PassingRecords(rootTable, PreSelection, RootDataType.Descriptor());
    for (int r = 0; r < rootTable.RecordCount(); ++r) {
        if (!passing[size_t(r)]) continue;
        TQClass_Record& path = *fresh->AppendRecord();
        join(RootDataType, *rootTable.GetRecord(r), path);
        // Ends the life of the path record, so the reference must not be used past this point.
        fresh->ClearRecords();
    }
}

// Looks up the ground description for each row by its depth and, if empty rows are wanted, appends
// a row for each sample layer that no row has shown. Both passes share the lambda fill, whose mark
// on the layer connects them.
void TQClass_MesdataInvidList::AddGroundDescriptionValues(TQClass_QuarvoObject& QuarvoObject, TIDO_Linker& Linker,
                                                          const QString& INVID, const TQClass_Record& SourceRow,
                                                          TSVO_InterpretationTypes Options, TQClass_Table& Table,
                                                          const QString& ADatasourceDesc) {
    if (Linker.MESCBEGPOFF < 0 || Linker.MESCGEOLDESC < 0) return;
    QString source = QuarvoObject.QuarvoObjectDefinitions()->GroundDescription_GetObjectStructureDescriptor();
    // What follows the first colon is added to the descriptor: "->SMPREP:ABC" with a descriptor
    // DESC gives the source "DESC:ABC".
    if (ADatasourceDesc.startsWith(QLatin1String("->SMPREP:"), Qt::CaseInsensitive))
        source += QLatin1Char(':') + ADatasourceDesc.mid(ADatasourceDesc.indexOf(QLatin1Char(':')) + 1);
    auto* borehole = dynamic_cast<TQClass_UGL_Borehole*>(QuarvoObject.TABLES_FindLayerDataClass(source));
    if (!borehole) return;
    TQClass_UGL_SampleData* samples = borehole->SampleData();
    // Marks left by an earlier run would make the second pass skip layers that are not in this
    // table.
    if (samples) samples->ResetWasAddedToReportFlag();
    const bool atTop = Options.Contains(TSVO_InterpretationType::tsvo_SampleGroundDescriptionAtTop);
    const bool translateStyles = Options.Contains(TSVO_InterpretationType::tsvo_TranslateSpecialStyleSheets);
    const auto fill = [&](TQClass_Record& ARow, double ADepth) {
        if (Linker.ZBegField >= 0 && Linker.SMPGROUNDUNIT >= 0 && borehole->LayerData()) {
            bool ok = false;
            const double begin = ARow.GetValue(Linker.ZBegField).toDouble(&ok);
            // At the exact start of the sample the lookup goes 0.01 further, so a depth of 2.00 is
            // searched as 2.01 and does not sit right on a layer boundary.
            const double at = ok && begin == ADepth ? ADepth + 0.01 : ADepth;
            if (const TQClass_UGL_Layer* main = borehole->LayerData()->FindMainLayerByDepth(at))
                ARow.SetValue(Linker.SMPGROUNDUNIT, main->GetPVString(6));
        }
        TQClass_UGL_Layer* layer = samples ? samples->FindLayerByFromDepth(INVID, ADepth, atTop) : nullptr;
        // The ground unit comes from the main layers and may already be set here, even if the
        // sample has no layer at this depth.
        if (!layer) return;
        ARow.SetValue(Linker.MESCGEOLDESC, layer->GetPVString(4));
        if (Linker.SMPGEOLDESC_FROM >= 0)
            ARow.SetValue(Linker.SMPGEOLDESC_FROM, QString::number(layer->TopSampleLayer(), 'f', 2));
        if (Linker.SMPGEOLDESC_TO >= 0)
            ARow.SetValue(Linker.SMPGEOLDESC_TO, QString::number(layer->BottomSampleLayer(), 'f', 2));
        if (translateStyles) borehole->TranslateSpecialStyles(layer, *Table.TableStructure(), ARow);
        // Tells the second pass that the layer already stands in a row.
        layer->WasAddedToReport = true;
    };
    for (int r = 0; r < Table.RecordCount(); ++r) {
        TQClass_Record& row = *Table.GetRecord(r);
        bool ok = false;
        const double depth = row.GetValue(Linker.MESCBEGPOFF).toDouble(&ok);
        // A row whose depth is empty or not a number gets no ground description.
        if (ok) fill(row, depth);
    }
    if (!Options.Contains(TSVO_InterpretationType::tsvo_AddEmptyMesDS) || !samples || !samples->UGL_Samples()) return;
    const TQClass_UGL_Samples& list = *samples->UGL_Samples();
    // Number of object fields to copy into an appended row; 0 when the source record belongs to no
    // table.
    const int sourceCount = SourceRow.ParentTable() ? SourceRow.ParentTable()->TableStructure()->GetFieldDefs()->Count() : 0;
    for (int s = 0; s < list.Count(); ++s) {
        const TQClass_UGL_Sample* sample = list.Sample(s);
        if (!sample || !SameText(sample->INVID(), INVID) || !sample->LayerData()) continue;
        for (int l = 0; l < sample->LayerData()->LayerCount(); ++l) {
            const TQClass_UGL_Layer* layer = sample->LayerData()->Layer(l);
            if (!layer || layer->WasAddedToReport) continue;
            TQClass_Record& row = *Table.AppendRecord();
            // The object's values come first because fill compares the depth with the start depth
            // it reads from the row.
            if (Linker.GenDataStart >= 0) row.AddValues(&SourceRow, sourceCount, Linker.GenDataStart, false);
            // The row shows the depth with two decimals, while the search below uses the unrounded
            // value.
            row.SetValue(Linker.MESCBEGPOFF, QString::number(layer->TopSampleLayer(), 'f', 2));
            fill(row, layer->TopSampleLayer());
        }
    }
}

// Removes rows whose depth lies outside the depth selection. Nothing happens without the field,
// the object or such a selection.
void TQClass_MesdataInvidList::CheckDepthSelection(int ADepthToField, TQClass_PreSelection* APreSelection,
                                                   TQClass_QuarvoObject* AQuarvoObject, TQClass_Table& AResultTable) {
    if (ADepthToField < 0 || !AQuarvoObject || !AQuarvoObject->LAYERS_HasDepthSelection(APreSelection)) return;
    // Runs backwards, so deleting a row does not shift the ones still to be tested.
    for (int r = AResultTable.RecordCount() - 1; r >= 0; --r) {
        bool ok = false;
        const double depth = AResultTable.GetRecord(r)->GetValue(ADepthToField).toDouble(&ok);
        // An empty or non-numeric depth is tested as 0 and can therefore be removed or kept like
        // any other.
        if (!AQuarvoObject->LAYERS_CheckDepthSelection(APreSelection, ok ? depth : 0)) AResultTable.DeleteRecord(r);
    }
}

namespace {

// The axis-field macros of one axis replaced by the field's long name, short name (after its ":") and unit.
void ReplaceAxisMacros(QString& AText, const TQClass_Table& ATable, const QString& AField,
                       std::initializer_list<const char*> ALong, std::initializer_list<const char*> AShort,
                       std::initializer_list<const char*> AUnit) {
    QString name, prefix, suffix, format, condition;
    bool percent = false;
    // A field text that cannot be split, or a name not found in the table below, leaves AText with
    // its macros unreplaced.
    if (!SplitMacro(AField, name, prefix, suffix, format, condition, percent)) return;
    // the field of the whole name, its "%" included ("%MESVALUE" of the report tables)
    const TQClass_FieldDefs& fields = *ATable.TableStructure()->GetFieldDefs();
    const TQClass_FieldDef* field = percent ? fields.FindFieldDef(QLatin1Char('%') + name) : nullptr;
    if (!field) field = fields.FindFieldDef(name);
    if (!field) return;
    const QString fieldName = field->Field_Name();
    // Undoes the prefix of the summary fields: "ABC:X" has the short name X. A name without a
    // colon is used whole.
    const qsizetype colon = fieldName.indexOf(QLatin1Char(':'));
    const QString shortName = colon < 0 ? fieldName : fieldName.mid(colon + 1);
    // Macros are written between dollar signs in the text; each occurrence is replaced, whatever
    // its case.
    const auto replace = [&](std::initializer_list<const char*> AMacros, const QString& AValue) {
        for (const char* macro : AMacros)
            AText = StringReplace(AText, QLatin1Char('$') + QLatin1String(macro) + QLatin1Char('$'), AValue,
                                  {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase});
    };
    replace(ALong, field->Field_Long());
    replace(AShort, shortName);
    replace(AUnit, field->Field_Unit());
}

} // namespace

// Writes the legend text of the macros in both lists: axis names and units are replaced first,
// then the remaining text is translated against the first record of ATable. Either list may be
// null. ATable can be filled here as a side effect.
void TQClass_MesdataInvidList::FillLegendMacros(TQClass_QuarvoObject* QuarvoObject, const QString& AUnitSystem,
                                                TQClass_QQSingleQuery* SourceSingleQuery, quint8 INVIDType,
                                                const QString& INVID, const TStringList* DATTYPESList,
                                                TQClass_PreSelection* PreSelection, const QString& AXField,
                                                const QString& AYField, TQClass_LegendMacros* LegendMacros,
                                                TQClass_LegendMacros* SpecialMacros, TQClass_Table& ATable) {
    if (!QuarvoObject) return;
    for (TQClass_LegendMacros* macros : {LegendMacros, SpecialMacros}) {
        for (int i = 0; macros && i < macros->Count(); ++i) {
            TQClass_LegendMacro* macro = macros->LegendMacro(i);
            if (!macro) continue;
            // A macro without a language of its own uses the global one.
            const int language = macro->Translation() != 0 ? macro->Translation() : GlobalTranslationLanguage;
            // The result goes to LegendText and the macro itself is left as it is, so the texts
            // can be filled again with other data.
            QString text = macro->Macro();
            // The X field answers both the general %MESPARAM names and the %XAXIS names.
            ReplaceAxisMacros(text, ATable, AXField, {"%MESPARAMLONG", "%XAXISPARAMLONG"},
                              {"%MESPARAMSHORT", "%XAXISPARAMSHORT"}, {"%MESPARAMUNIT", "%XAXISPARAMUNIT"});
            ReplaceAxisMacros(text, ATable, AYField, {"%YAXISPARAMLONG"}, {"%YAXISPARAMSHORT"}, {"%YAXISPARAMUNIT"});
            // The table is built only if the caller gave no records and no single query, and later
            // macros reuse its rows. The option for empty rows lets the object's values be
            // available even when the join gives no measurement row.
            if (ATable.RecordCount() == 0 && !SourceSingleQuery && DATTYPESList && DATTYPESList->Count() > 0)
                MakeInvidSummaryTable(QuarvoObject, INVIDType, INVID, *DATTYPESList, PreSelection, QString(),
                                      {TSVO_InterpretationType::tsvo_AddEmptyMesDS}, ATable);
            // Without a record the legend keeps the text with only the axis macros replaced.
            if (ATable.RecordCount() > 0)
                text = QuarvoObject->TRANSLATE_RecordData(text, language, AUnitSystem, ATable.GetRecord(0),
                                                          ATable.TableStructure(), {TSVO_TransOpt::to_UseChar13});
            macro->LegendText = text;
        }
    }
}

} // namespace quarvo
