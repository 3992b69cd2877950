// The preview of the measurement import: ImportData built from the import table in the data-type modes, with the
// import state of every record, the per-field states, the state columns and the counters. Nothing is written.
#include "exchange/import/TQClass_QMesImport.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "exchange/import/TQClass_StringSearchIDs.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "base/QuarvoSystemHelpers.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "tables/QuarvoUnitAlgebra.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

using namespace MeasurementRecordLayout;

// The descriptor of the empty data type of sample imports without measurement values.
const QString SampleImportDataType = QStringLiteral("$SI");
// The display width of SMPNAME in the preview.
const QString SampleNameDisplayWidth = QStringLiteral("20");

// Null when the record carries no class data or class data of another type. The callers treat such
// a record as one that is not imported.
TQClass_QMesImportRecordInfo* InfoOf(const TQClass_Record& ARecord) {
    return dynamic_cast<TQClass_QMesImportRecordInfo*>(ARecord.RecordClassData());
}

// Two values of the field stand for the same content: numbers as numbers, time stamps as points in time, every
// other type as text.
bool SameContent(const TQClass_FieldDef& AField, const QString& A, const QString& B) {
    if (A == B) return true;
    if (AField.FieldTypeNumeric()) {
        // Both texts must be readable as numbers: 1.0 and 1.00 count as the same content, while a
        // number and a word differ.
        double X = 0;
        double Y = 0;
        return TryTextToFloatValue(A, X) && TryTextToFloatValue(B, Y) && X == Y;
    }
    if (AField.IsTimeStampField()) {
        try {
            return DMYTextToDateOrZero(A) == DMYTextToDateOrZero(B);
        } catch (const Exception&) {
            // A text that cannot be read as a date counts as different, so TransferValue goes on
            // to handle the import value instead of dropping it as unchanged.
            return false;
        }
    }
    return false;
}

// The destination field of every column of the import table in ImportData (-1 for none) and the conversion of its
// numbers, computed once per build; the names of the destinations, empty for columns without one.
struct TDestinationInfos {
    std::vector<int> FieldIndexes;
    std::vector<std::unique_ptr<TAffineConstant>> Converters;
    QStringList Names;
};

// The three lists run parallel to the columns of the import table. A column can have a name in
// Names and still -1 in FieldIndexes, when it is linked to a destination that the preview table
// does not have; TransferRecordValues then skips it. A null converter means that numbers are taken
// unchanged.
TDestinationInfos DestinationInfos(const TQClass_QMesImportParameterLink& ALinks, const TQClass_Table& AImportTable,
                                   const TQClass_Table& AImportData) {
    TDestinationInfos Infos;
    const TQClass_FieldDefs& SourceFields = *AImportTable.TableStructure()->GetFieldDefs();
    const int ColumnCount = SourceFields.Count();
    Infos.FieldIndexes.assign(size_t(ColumnCount), -1);
    Infos.Converters.resize(size_t(ColumnCount));
    for (int c = 0; c < ColumnCount; ++c) {
        const QString Destination = ALinks.GetDatabaseFieldInfo(SourceFields.FieldDef(c)->Field_Name(), Infos.Converters[size_t(c)]);
        Infos.Names << Destination;
        if (!Destination.isEmpty()) Infos.FieldIndexes[size_t(c)] = AImportData.FindFieldIndex(Destination);
    }
    return Infos;
}

// A new preview record of the import record: unchanged, with a fresh record info as its class data and the import
// record as its tag.
TQClass_QMesImportRecordInfo& AppendPreviewRecord(TQClass_Table& AImportData, TQClass_Record& AImport, TQClass_Record*& APreview) {
    APreview = AImportData.AppendRecord();
    APreview->SetRecordState(TRecordState::trst_read);
    auto NewInfo = CreateRoot<TQClass_QMesImportRecordInfo>();
    // The reference is taken before the move, because NewInfo is empty afterwards. The record
    // holds the info from then on. The tag below is a plain pointer, so the import record must
    // stay in place for as long as the tag is used.
    TQClass_QMesImportRecordInfo& Info = *NewInfo;
    APreview->SetRecordClassData(std::move(NewInfo));
    APreview->QuarvoTag = &AImport;
    return Info;
}

} // namespace

// The numbers in the second column follow the scales used in SetRecordStateColumns. For the write
// state these are 1 new, 2 updated, 3 unchanged and 4 not imported; for the valid state 1 invalid
// and 2 invalid because empty; for the update state 1 replaced and 2 not replaced. A change to one
// side needs the same change on the other.
const TQMesImportRecStateFilter QMesImportRecStateFilters[9] = {
    {"", 0, 5195},
    {"MIMPRECWRISTATE", 1, 8926},
    {"MIMPRECWRISTATE", 2, 8927},
    {"MIMPRECWRISTATE", 3, 8928},
    {"MIMPRECWRISTATE", 4, 8925},
    {"MIMPRECVALSTATE", 1, 8921},
    {"MIMPRECVALSTATE", 2, 8922},
    {"MIMPRECUPDSTATE", 1, 8920},
    {"MIMPRECUPDSTATE", 2, 8924},
};

// Runs the data-type preview from the empty table to the finished state columns. The order
// matters: the structure must exist before records are appended, the records must hold their
// values before they are checked and calculated, and the state fields come last because
// AddStateFields renames a field that earlier steps find by name.
void TQClass_QMesImport::BuildDataTypeImportData(TQClass_Database* ADatabase, TQClass_Table* AImportTable) {
    // 1. to 3. a fresh preview, the data type and the link column
    FDatabase = ADatabase;
    CountNewRecords = CountUpdateRecords = CountKeepRecords = CountNoImportRecords = 0;
    // The old preview is replaced before the preconditions are tested, so an early return leaves
    // an empty table and zero counters instead of the results of an earlier build.
    FImportData = CreateRoot<TQClass_Table>();
    if (!AImportTable || !FDatabase || !FDatabase->MeasurementDescription()) return;
    const TQClass_MeasurementDataType* DataType =
        FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(ParameterLink()->DataObjectTypeDesc());
    if (!DataType) return;
    int LinkColumn = -1;
    // With a fixed destination measuring point, the rows all go to that point and LinkColumn may
    // stay -1. Otherwise the column that names the measuring point must exist, or no row could be
    // assigned.
    if (DestinationMesPoint().isEmpty()) {
        const QString LinkField = MesPointLink()->LinkField();
        LinkColumn = LinkField.isEmpty() ? -1 : AImportTable->FindFieldIndex(LinkField);
        if (LinkColumn < 0) return;
    }
    // 4. to 12.
    if (!SameText(DataType->Descriptor(), SampleImportDataType)) FDatabase->MEASUREMENTS_CheckDataTypeStructures(*DataType);
    PrepareDataTypeStructure(*DataType);
    // A sample import skips loading and searching stored records; its check against existing
    // samples follows after the records are built.
    if (!FSampleTableStructure) LoadExistingRecords(*DataType, *AImportTable, LinkColumn);
    BuildDataTypeRecords(*DataType, *AImportTable, LinkColumn);
    FSearchIndex->Clear();
    if (FSampleTableStructure) CheckExistingSamples();
    if (!Options()->Validation()->IgnorePlausibilityErrors()) ValidateRecordConditions(*DataType);
    ValidateImportValues(*DataType);
    CalculateRecordFormulas(*DataType);
    WriteChangeProtocol(*DataType);
    AddStateFields();
    SetRecordStateColumns();
}

// Sets up the fields of the preview table and then remembers the positions of the special ones.
// Renaming and appending must be finished before the positions are looked up at the end, as the
// record steps work with these indexes and not with names.
void TQClass_QMesImport::PrepareDataTypeStructure(const TQClass_MeasurementDataType& ADataType) {
    TQClass_TableStructure& Structure = *FImportData->TableStructure();
    TQClass_FieldDefs& Fields = *Structure.GetFieldDefs();
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, Fields);
    // the layout of the loaded records, which existing records are copied from
    if (ADataType.INFO_UseTimeStamp()) Fields.MES_ChangeSMPDateField(true);
    if (FSampleTableStructure) {
        Fields.RenameField(QStringLiteral("INVID"), QStringLiteral("INVIDMI"));
        const TQClass_FieldDefs& Samples = *FSampleTableStructure->GetFieldDefs();
        // Sample fields 0 and 1 are left out, field 2 keeps its name, and from field 3 on the name
        // gets a '#' in front so that it cannot collide with a data type field. A sample field
        // INVZBEG at position 5, for example, becomes #INVZBEG, which is the name looked up
        // further down.
        for (int i = 2; i < Samples.Count(); ++i) {
            auto* Copy = static_cast<TQClass_FieldDef*>(Fields.AddClassCopyToCollection(Samples.FieldDef(i)));
            if (i > 2) Copy->SetField_Name(QLatin1Char('#') + Samples.FieldDef(i)->Field_Name());
        }
    }
    // ValueCount serves as a flag here: 1 for a field that some import column is linked to, 0 for
    // the others. INVID is set to 1 further down even without such a link, since the import fills
    // it itself.
    for (int i = 0; i < Fields.Count(); ++i)
        Fields.FieldDef(i)->ValueCount = ParameterLink()->HasDatabaseParameter(Fields.FieldDef(i)->Field_Name()) ? 1 : 0;
    ADataType.EDIT_PrepareINVIDField(Structure, ImportMesPointDictionaryDesc, false);
    if (TQClass_FieldDef* INVID = Fields.FindFieldDef(QStringLiteral("INVID"))) {
        const quint16 Caption = FSampleTableStructure ? 2385 : 6681;
        INVID->SetField_Long(GetText(Caption));
        if (TQClass_LocalizeStrings* Names = INVID->Field_LongLocalizeStrings()) Names->SetupFromResource(Caption);
        INVID->ValueCount = 1;
    }
    if (TQClass_FieldDef* Name = Fields.FindFieldDef(QStringLiteral("SMPNAME"))) Name->SetField_Fmt(SampleNameDisplayWidth);
    Fields.RemoveFixedColFlags();
    const auto Index = [&](const char* AName) { return Fields.FindFieldIndex(QLatin1String(AName)); };
    // Gives -1 for a field that is not listed in FSupportedSmpFields, even if the structure has
    // it. BuildDataTypeRecords then does not demand a value for it.
    const auto Supported = [&](const char* AName) {
        return FSupportedSmpFields.IndexOf(QLatin1String(AName)) >= 0 ? Index(AName) : -1;
    };
    FINVIDField = Index("INVID");
    FINVIDMIField = Index("INVIDMI");
    FINVTYPEField = Index("INVTYPE");
    FSMPIDField = Index("SMPID");
    FPARSMPIDField = Index("PARSMPID");
    FSMPNAMEField = Index("SMPNAME");
    FSMPDATEField = Index("SMPDATE");
    FSMPTIMEField = Index("SMPTIME");
    FINVZBEGField = Supported("#INVZBEG");
    FINVZENDField = Supported("#INVZEND");
    FINVNAMEField = Supported("#INVNAME");
}

// Makes one preview record per non-empty import row. For each row it finds the measuring point,
// looks for a stored record, settles the record state, transfers the values, fills in date and
// name, and at the end takes rows without usable data out of the import.
void TQClass_QMesImport::BuildDataTypeRecords(const TQClass_MeasurementDataType& ADataType,
                                              TQClass_Table& AImportTable, int ALinkColumnIndex) {
    // 1. the search index
    TQClass_DBData_DataType* Entry = nullptr;
    // Entry is filled by BuildSearchIndex and dereferenced in the loop solely when Searchable is
    // true. For sample imports the index is not built at all.
    const bool Searchable = !FSampleTableStructure && BuildSearchIndex(ADataType, AImportTable, Entry);

    // 2. the destination of every column and whether any feeds a parameter or a sample field
    auto Parameters = CreateRoot<TQClass_FieldDefs>();
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *Parameters);
    const TDestinationInfos Infos = DestinationInfos(*ParameterLink(), AImportTable, *FImportData);
    const std::vector<TQMesImportExtensionItem> Extensions = MesImportExtensionItems(*ParameterLink(), AImportTable);
    // A link counts if it leads to a parameter of the data type or, in a sample import, to a
    // sample field. For the destination #INVNAME the part after the '#', INVNAME, is looked up in
    // the sample structure. Links to other fields do not make a row worth importing by themselves.
    bool HasParameterLink = false;
    for (const QString& Destination : Infos.Names) {
        if (Destination.isEmpty()) continue;
        if (Parameters->FindFieldIndex(Destination) >= 0) HasParameterLink = true;
        if (FSampleTableStructure && Destination.contains(QLatin1Char('#')) &&
            FSampleTableStructure->GetFieldDefs()->FindFieldIndex(Destination.mid(Destination.indexOf(QLatin1Char('#')) + 1)) >= 0)
            HasParameterLink = true;
    }

    // 4. the records
    const TQClass_QMesImportOptionsRecords& Records = *Options()->Records();
    const TQClass_QMesImportOptionsValidation& Validation = *Options()->Validation();
    const QString Destination = DestinationMesPoint();
    const QString SampleInvType =
        FSampleTableStructure && FSampleTableStructure->GetDescription() ? FSampleTableStructure->GetDescription()->Tab_InvestigationType() : QString();
    const int Count = AImportTable.RecordCount();
    for (int i = 0; i < Count; ++i) {
        if (OnPreviewProgress) OnPreviewProgress(i + 1, Count);
        // Cancelling ends the loop but not the build: the records made so far stay in the preview
        // and pass through the later steps.
        if (ProgressCancelled) break;
        TQClass_Record& Import = *AImportTable.GetRecord(i);
        // Skipped rows get no preview record, so positions in the two tables can differ. The way
        // back from a preview record to its row is QuarvoTag.
        if (Import.IsEmpty()) continue;
        const QString INVID = !Destination.isEmpty() ? Destination : MesPointLink()->GetINVID(Import.GetValue(ALinkColumnIndex));
        TQClass_Record* Existing = Searchable && !INVID.isEmpty() ? FindExistingRecord(ADataType, *Entry, INVID, Import) : nullptr;
        TQClass_Record* NewPreview = nullptr;
        TQClass_QMesImportRecordInfo& Info = AppendPreviewRecord(*FImportData, Import, NewPreview);
        TQClass_Record& Preview = *NewPreview;
        if (Existing) {
            Preview.AssignValues(Existing);
        } else {
            Preview.SetValue(FINVIDField, INVID);
            // The type is read from characters 11 to 13 of the INVID: ABCDEFGHIJXYZ01 gives XYZ.
            // An INVID of ten or fewer characters gives an empty type.
            Preview.SetValue(FINVTYPEField, FSampleTableStructure ? SampleInvType : INVID.mid(10, 3));
        }
        // the copy of a found record is read as it was stored
        Preview.SetRecordState(TRecordState::trst_read);

        // The first matching case wins, so a missing parameter link is reported before a missing
        // measuring point, and both before the question whether the record exists. The state must
        // be settled here, because TransferValue decides by it whether a stored value may be
        // replaced and how the record is marked.
        if (!HasParameterLink) {
            Info.SetRecordState(TQMesImportRecordState::qmirs_WithoutMesParamLink);
        } else if (INVID.isEmpty()) {
            Info.SetRecordState(TQMesImportRecordState::qmirs_WithoutMesPointLink);
        } else if (Existing) {
            if (Records.UpdateType() == TQMesImportRecordUpdateType::qmirup_Ignore) {
                Info.SetRecordState(TQMesImportRecordState::qmirs_UpdateIgnore);
            } else {
                Info.SetRecordState(TQMesImportRecordState::qmirs_UpdateImport);
                // The fields of a found record start out as kept, and TransferValue reports
                // another state for those that the row changes. The loop begins at INVID, so with
                // FINVIDField at 2 the fields 0 and 1 get no entry; without an INVID field it
                // begins at 0.
                for (int f = FINVIDField < 0 ? 0 : FINVIDField; f < FImportData->TableStructure()->GetFieldDefs()->Count(); ++f)
                    Info.ValueInfos()->AddUpdateInfo(f, TQMesImportValueUpdateState::qmius_Keep);
            }
        } else {
            Info.SetRecordState(Records.AddRecords() ? TQMesImportRecordState::qmirs_NewImport
                                                     : TQMesImportRecordState::qmirs_NewIgnore);
        }

        // An ignored update shows the stored values untouched. Rows in the other states get their
        // import values even when they will not be imported, so the preview shows what they
        // contain.
        if (Info.RecordState() != TQMesImportRecordState::qmirs_UpdateIgnore) {
            if (HasParameterLink)
                TransferRecordValues(Import, Preview, Info, AImportTable, Infos.Converters, Infos.FieldIndexes, &Extensions);
            if (PARSMPID != 0 && FPARSMPIDField >= 0) Preview.SetValueInt(FPARSMPIDField, PARSMPID);
            if (FSMPDATEField >= 0) {
                const bool Stamp = FImportData->TableStructure()->GetFieldDefs()->FieldDef(FSMPDATEField)->IsTimeStampField();
                const auto SetDate = [&](TDateTime AValue) {
                    if (Stamp) Preview.SetValueTimeStamp(FSMPDATEField, AValue);
                    else Preview.SetValueDate(FSMPDATEField, AValue);
                };
                // A data type without date and time gets the current moment. Otherwise the
                // automatic date fills in for an empty field alone, so a date from the row or from
                // the stored record has priority.
                if (!ADataType.Option_WithDateTime()) SetDate(Now());
                else if (Validation.UseAutoDate() && Preview.GetValueEmpty(FSMPDATEField)) SetDate(Validation.AutoDate());
            }
            // The automatic name follows the same rule as the date: it needs a data type that
            // records names and does not replace a name that is already there.
            if (FSMPNAMEField >= 0 && ADataType.Option_WithName() && Validation.UseAutoName() &&
                Preview.GetValueEmpty(FSMPNAMEField))
                Preview.SetValue(FSMPNAMEField, Validation.AutoName());
        }

        // The checks below can just take a record out of the import, so a record that is already
        // out keeps its first reason.
        if (!Info.IsImporting()) continue;
        if (FSampleTableStructure) {
            Info.SetNeedINVZBEG(FINVZBEGField >= 0);
            Info.SetNeedINVZEND(FINVZENDField >= 0);
            Info.SetNeedINVZNAME(FINVNAMEField >= 0);
            // A supported sample field must not be empty, and the first empty one is enough to
            // reject the row. The record state goes back to read because storing values may have
            // marked the record as new.
            for (int Field : {FINVZBEGField, FINVZENDField, FINVNAMEField})
                if (Field >= 0 && Preview.GetValueEmpty(Field)) {
                    Info.SetRecordState(TQMesImportRecordState::qmirs_WithoutSampleData);
                    Preview.SetRecordState(TRecordState::trst_read);
                    break;
                }
        } else if (!Preview.MES_HasData(RecFirstParameter)) {
            // A row that has its links but no measured value is not imported; the mark set while
            // its other fields were stored is taken back as well.
            Info.SetRecordState(TQMesImportRecordState::qmirs_WithoutData);
            Preview.SetRecordState(TRecordState::trst_read);
        }
    }
}

// Walks the columns of one row and hands each linked, non-empty value to TransferValue.
// AConverters and AFieldIndexes must both have one entry per column, as built by DestinationInfos.
void TQClass_QMesImport::TransferRecordValues(TQClass_Record& AImportRecord, TQClass_Record& APreviewRecord,
                                              TQClass_QMesImportRecordInfo& AInfo, const TQClass_Table& AImportTable,
                                              const std::vector<std::unique_ptr<TAffineConstant>>& AConverters,
                                              const std::vector<int>& AFieldIndexes,
                                              const std::vector<TQMesImportExtensionItem>* AExtensionItems) {
    const TQClass_FieldDefs& SourceFields = *AImportTable.TableStructure()->GetFieldDefs();
    const TQClass_FieldDefs& Fields = *FImportData->TableStructure()->GetFieldDefs();
    for (int c = 0; c < int(AFieldIndexes.size()); ++c) {
        const QString Value = AImportRecord.GetValue(c);
        const QString Trimmed = TrimRight(Value);
        // Trailing blanks are also removed in the import table itself, so the row behind the
        // preview record holds the same text that is transferred.
        if (Trimmed != Value) AImportRecord.SetValue(c, Trimmed);
        const int FieldIndex = AFieldIndexes[size_t(c)];
        // An empty cell leaves the destination as it is and so cannot erase a stored value. When
        // two columns of a new record lead to the same field, the later non-empty one wins.
        if (Trimmed.isEmpty() || FieldIndex < 0) continue;
        TransferValue(Trimmed, APreviewRecord, FieldIndex, AInfo, AConverters[size_t(c)].get(), *Fields.FieldDef(FieldIndex),
                      SourceFields.FieldDef(c));
        // The object import passes null here and so transfers plain values without extensions.
        if (!AExtensionItems) continue;
        if (const TMEMClass_MesValueExtension* Extension = AImportRecord.GetValueExtRead(c))
            TransferValueExtension(*Extension, APreviewRecord, FieldIndex, AInfo, *AExtensionItems);
    }
}

// Takes over the additional data of a value in one of two ways. With linked extension items and a
// comment, the comment is split into single entries by ReadMesImportExtensionItems; otherwise the
// extension is copied as a whole. In both cases a found record keeps its stored data unless the
// update type is Replace.
void TQClass_QMesImport::TransferValueExtension(const TMEMClass_MesValueExtension& AExtension, TQClass_Record& APreviewRecord,
                                                int AFieldIndex, const TQClass_QMesImportRecordInfo& AInfo,
                                                const std::vector<TQMesImportExtensionItem>& AItems) const {
    // a found record keeps what it has stored, unless the import replaces
    const bool KeepStored = AInfo.RecordState() == TQMesImportRecordState::qmirs_UpdateImport &&
                            Options()->Records()->UpdateType() != TQMesImportRecordUpdateType::qmirup_Replace;
    const QString Comment = AExtension.GetMesComment();
    if (AItems.empty() || Comment.isEmpty()) {
        // the extension as a whole (comment, condition, dates)
        if (!AExtension.HasData()) return;
        const TMEMClass_MesValueExtension* Stored = APreviewRecord.GetValueExtRead(AFieldIndex);
        // Here the stored extension is kept or replaced as a unit. In the branch with items below,
        // the decision is made for each entry, so gaps in stored data can still be filled.
        if (KeepStored && Stored && Stored->HasData()) return;
        if (TMEMClass_MesValueExtension* Target = APreviewRecord.GetValueExtWrite(AFieldIndex)) Target->Assign(AExtension);
        return;
    }
    TMEMClass_MesValueExtension* Target = APreviewRecord.GetValueExtWrite(AFieldIndex);
    if (!Target) return;
    ReadMesImportExtensionItems(Comment, AItems, DataSource()->DateFormat(), KeepStored, *Target);
    // If no item delivered anything and nothing was stored before, the extension requested for
    // writing is removed again, so that the value does not keep an empty one.
    if (!Target->HasData()) APreviewRecord.ValueExtClear(AFieldIndex);
}

std::vector<TQMesImportExtensionItem> MesImportExtensionItems(const TQClass_QMesImportParameterLink& ALinks,
                                                              const TQClass_Table& AImportTable) {
    std::vector<TQMesImportExtensionItem> Items;
    // The table may carry the definitions of the extension sources as its class data. Without them
    // the list stays empty and TransferValueExtension copies whole extensions.
    const auto* Sources = dynamic_cast<const TQClass_FieldDefs*>(AImportTable.TableClassData());
    if (!Sources) return Items;
    for (int i = 0; i < Sources->Count(); ++i) {
        const QString Destination = ALinks.GetDatabaseFieldName(Sources->FieldDef(i)->Field_Name());
        if (Destination.isEmpty()) continue;
        for (const TMesValueExtensionType& Type : MesValueExtensionTypes())
            if (Destination.compare(Type.MVExt_Type, Qt::CaseInsensitive) == 0) {
                // The position i is kept because it is also the line number, counted from 0, of
                // this source in the comment text that ReadMesImportExtensionItems splits.
                // Reordering the definitions after the comments were built would assign the lines
                // to the wrong entries.
                Items.push_back({Type.MVExt_Value, Type.MVExt_Read, i});
                break;
            }
    }
    return Items;
}

void ReadMesImportExtensionItems(const QString& AComment, const std::vector<TQMesImportExtensionItem>& AItems,
                                 const QString& ADateFormat, bool AKeepStored, TMEMClass_MesValueExtension& ATarget) {
    // The comment holds one line per source field, with the value after the first colon. For an
    // item with SourceIndex 1, the second line "Start:10:30" gives "10:30", because later colons
    // belong to the value.
    const QStringList Lines = AComment.split(QStringLiteral("\r\n"));
    for (const TQMesImportExtensionItem& Item : AItems) {
        // A comment can have fewer lines than there are source fields; items beyond its end are
        // passed over.
        if (Item.SourceIndex < 0 || Item.SourceIndex >= Lines.size()) continue;
        const QString& Line = Lines[Item.SourceIndex];
        const qsizetype Colon = Line.indexOf(QLatin1Char(':'));
        const QString Text = Colon < 0 ? QString() : Line.mid(Colon + 1);
        if (Text.isEmpty()) continue;
        // Checked for each entry: a stored one stays, while an empty one next to it can still be
        // filled.
        if (AKeepStored && !ATarget.GetExtensionValue(Item.ExtIndex).isEmpty()) continue;
        switch (Item.Kind) {
        case TMesValueExtensionReadType::mvert_float: {
            double Number = 0;
            // A text that is not a number leaves the entry as it was. A readable one is stored in
            // a uniform form with a decimal point, whatever its spelling in the import.
            if (TryTextToFloatValue(Text, Number)) ATarget.SetExtensionValue(Item.ExtIndex, FloatToStrGeneralPoint(Number));
            break;
        }
        case TMesValueExtensionReadType::mvert_integer: {
            int Number = 0;
            if (TryStrToInt(Text.trimmed(), Number)) ATarget.SetExtensionValue(Item.ExtIndex, QString::number(Number));
            break;
        }
        case TMesValueExtensionReadType::mvert_string:
            ATarget.SetExtensionValue(Item.ExtIndex, Text);
            break;
        case TMesValueExtensionReadType::mvert_date:
        case TMesValueExtensionReadType::mvert_datetime: {
            const QString Date = Item.Kind == TMesValueExtensionReadType::mvert_datetime
                                     ? DateTimeTextByFormatToDMY(Text, ADateFormat, true)
                                     : ConvertDateTextToDMY(Text, ADateFormat);
            // an empty format leaves the text unchanged: only a valid day.month.year date is taken
            if (!Date.isEmpty() && IsValidDateText(Date.left(10))) ATarget.SetExtensionValue(Item.ExtIndex, Date);
            break;
        }
        }
    }
}

// Converts one import text to the form of its destination field and then decides whether it may
// enter the record. The first half computes New from the field type; the second half compares it
// with the stored value according to the record state and the update type, and notes the outcome
// for the field.
void TQClass_QMesImport::TransferValue(const QString& ASource, TQClass_Record& APreviewRecord, int AFieldIndex,
                                       TQClass_QMesImportRecordInfo& AInfo, const TAffineConstant* AConverter,
                                       const TQClass_FieldDef& ADestination, const TQClass_FieldDef* ASourceField) {
    const QString Old = APreviewRecord.GetValue(AFieldIndex);
    QString New;
    // A text longer than its field that is not cut: the table writer would refuse it, so it is shown invalid and
    // written empty.
    bool TooLong = false;
    switch (ADestination.FieldTypeType()) {
    case TQuarvoFieldType::quarft_Text:
        New = ASource;
        // The time of day is cut to hours and minutes regardless of the CutText option: 10:30:45
        // becomes 10:30.
        if (ADestination.Field_Name() == QLatin1String("SMPTIME")) {
            New = New.left(5);
        } else if (New.size() > ADestination.Field_Len()) {
            // With a field length of 20 and a text of 25 characters, CutText stores the first 20.
            // Without it the full text is kept for display and Store marks the field invalid.
            if (Options()->Validation()->CutText()) New = New.left(ADestination.Field_Len());
            else TooLong = true;
        }
        break;
    case TQuarvoFieldType::quarft_Memo:
        New = ASource;
        break;
    case TQuarvoFieldType::quarft_Int:
    case TQuarvoFieldType::quarft_Double: {
        // The two fixed texts 6771 and 6773 are replaced by fixed codes. They leave the switch
        // before the unit conversion, which would otherwise change the codes.
        if (ASource == GetText(6771)) {
            New = QStringLiteral("-88");
            break;
        }
        if (ASource == GetText(6773)) {
            New = QStringLiteral("-99");
            break;
        }
        QString Number = ASource;
        const bool Below = Number.startsWith(QLatin1Char('<'));
        if (Below) {
            // Removes leading '<' signs and blanks in any mix, so "<0.5" and "< 0.5" both leave
            // 0.5. The sign is put back below as a negative number, here -0.5.
            int Start = 0;
            while (Start < Number.size() && (Number[Start] == QLatin1Char('<') || Number[Start] == QLatin1Char(' '))) ++Start;
            Number = Number.mid(Start);
        }
        double Value = 0;
        if (!TryTextToFloatValue(Number, Value)) {
            // A text that is no number is kept unchanged, so that it stays visible in the preview
            // and the later value check can judge it.
            New = ASource;
            break;
        }
        if (Below) Value = -Value;
        // The offset is added before the factor is applied: 20 with offset 5 and factor 2 gives
        // 50, not 45.
        if (AConverter) Value = (Value + AConverter->Offset) * AConverter->Factor;
        New = FloatToStrGeneralPoint(Value);
        break;
    }
    case TQuarvoFieldType::quarft_Date:
    case TQuarvoFieldType::quarft_TimeStamp: {
        // A source column that is itself a date or time stamp field is not converted again,
        // because the user's date format applies to plain text columns.
        if (ASourceField && (ASourceField->IsDateField() || ASourceField->IsTimeStampField())) {
            New = ASource;
            break;
        }
        const QString DateFormat = DataSource()->DateFormat();
        New = ADestination.IsTimeStampField() ? DateTimeTextByFormatToDMY(ASource, DateFormat, true)
                                              : ConvertDateTextToDMY(ASource, DateFormat);
        // a text that is no date stays as it is, so that the value check shows it
        if (New.isEmpty()) New = ASource;
        break;
    }
    default:
        return;
    }

    const TQMesImportRecordState State = AInfo.RecordState();
    // Writes the value and marks the record as updated or new. For states that are not imported
    // the value is written for display alone and the record keeps its read mark.
    const auto Store = [&] {
        APreviewRecord.SetValue(AFieldIndex, New);
        if (State == TQMesImportRecordState::qmirs_UpdateImport) APreviewRecord.SetRecordState(TRecordState::trst_update);
        else if (State == TQMesImportRecordState::qmirs_NewImport) APreviewRecord.SetRecordState(TRecordState::trst_new);
        if (TooLong)
            AInfo.ValueInfos()->AddValidInfo(AFieldIndex, TQMesImportValueValidState::qmivs_IsInValid,
                                             ADestination.Field_Long() + QStringLiteral(": ") +
                                                 GetTextFmt(8894, {int(ADestination.Field_Len())}));
    };
    // Numbers are held with a decimal point internally; texts meant for the user get the local
    // decimal separator.
    const auto Display = [&](const QString& AValue) {
        return ADestination.FieldTypeNumeric() ? PointToDecimalSeparator(AValue) : AValue;
    };
    // Without a stored record there is nothing to protect, so the value goes in directly and no
    // update state is noted.
    if (State != TQMesImportRecordState::qmirs_UpdateImport) {
        Store();
        return;
    }
    if (New.isEmpty() || SameContent(ADestination, New, Old)) return;
    // A stored empty field is filled under each update type that gets here. If 5 is stored and the
    // import brings 7, Replace writes 7 and notes 5, while the other types keep 5 and note 7. The
    // text passed to SetOldValue is thus the one that is not in the record, and not necessarily
    // the older one.
    if (Old.isEmpty()) {
        Store();
        AInfo.ValueInfos()->AddUpdateInfo(AFieldIndex, TQMesImportValueUpdateState::qmius_New);
    } else if (Options()->Records()->UpdateType() != TQMesImportRecordUpdateType::qmirup_Replace) {
        AInfo.ValueInfos()->AddUpdateInfo(AFieldIndex, TQMesImportValueUpdateState::qmius_NoUpdate)->SetOldValue(Display(New));
    } else {
        Store();
        AInfo.ValueInfos()->AddUpdateInfo(AFieldIndex, TQMesImportValueUpdateState::qmius_Update)->SetOldValue(Display(Old));
    }
}

// Checks the records against the conditions of the data type and takes implausible ones out of the
// import. If the data type has no conditions, the loop is skipped.
void TQClass_QMesImport::ValidateRecordConditions(const TQClass_MeasurementDataType& ADataType) {
    if (!FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_HasValidationConditions(ADataType.Descriptor())) return;
    for (int i = 0; i < FImportData->RecordCount(); ++i) {
        TQClass_Record& Record = *FImportData->GetRecord(i);
        TQClass_QMesImportRecordInfo* Info = InfoOf(Record);
        if (!Info || !Info->IsImporting()) continue;
        TTQ_ValidInfo Valid;
        FDBData_Measurements->ValidateRecordContent(*FDatabase, ADataType, Record, Valid);
        if (Valid.IsValid) continue;
        // The new state overrides the earlier import state; SetRecordStateColumns later shows such
        // a record with write state 4 and valid state 1.
        Info->SetRecordState(TQMesImportRecordState::qmirs_NotPlausible);
        // Empty lines between the parts of the message are removed so that it stays compact.
        Info->SetPlausiMessage(QString(Valid.ErrorMessage).replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n")));
    }
}

// Checks the cell values of the preview, leaving out key fields that the import fills itself and
// the name, date and time fields that the data type does not use. The ignore list holds column
// positions, so it must be made while the fields still have their original names, before
// AddStateFields.
void TQClass_QMesImport::ValidateImportValues(const TQClass_MeasurementDataType& ADataType) {
    auto Ignore = CreateRoot<TQClass_IDList>();
    QStringList Names{QStringLiteral("INVID"), QStringLiteral("INVIDMI"), QStringLiteral("INVTYPE"), QStringLiteral("SMPID")};
    if (ADataType.Option_WithoutName()) Names << QStringLiteral("SMPNAME");
    if (!ADataType.Option_WithDateTime()) Names << QStringLiteral("SMPDATE") << QStringLiteral("SMPTIME");
    if (ADataType.Option_WithoutTime()) Names << QStringLiteral("SMPTIME");
    for (const QString& Name : Names)
        if (const int Index = FImportData->FindFieldIndex(Name); Index >= 0) Ignore->AddID(quint32(Index));
    FImportData->EDIT_ValidateImportData(*Ignore);
}

// Calculates the formulas of the data type for the records that are to be imported. It runs after
// the values are in place and before the change protocol, so the protocol sees calculated values
// too.
void TQClass_QMesImport::CalculateRecordFormulas(const TQClass_MeasurementDataType& ADataType) {
    if (!FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_HasActiveFormulas(ADataType.Descriptor())) return;
    for (int i = 0; i < FImportData->RecordCount(); ++i) {
        TQClass_Record& Record = *FImportData->GetRecord(i);
        if (!Record.QMesImportStateImport()) continue;
        // Must be set for each record before the calculation starts, since it names the measuring
        // point of the record in work.
        FCurrentFormulaRecINVID = Record.GetValue(FINVIDField);
        const TRecordState State = Record.RecordState();
        try {
            FDBData_Measurements->COMPLEX_CalculateSingleRecord(*FDatabase, ADataType, Record, -1,
                                                                TDataTypeFormulasType::DataTypeFormulas_DataType, false, false);
        } catch (...) {
            // The record state is put back on failure as well as on success. Calculated results
            // alone must not turn an unchanged record into an update, as the counters and the
            // write state depend on this mark.
            Record.SetRecordState(State);
            throw;
        }
        Record.SetRecordState(State);
    }
}

// Needs both the user's option and a data type that has a change protocol. The protocol is made
// against the original record, under the owner name from the connection or, if that is empty, the
// Windows user name.
void TQClass_QMesImport::WriteChangeProtocol(const TQClass_MeasurementDataType& ADataType) {
    if (!Options()->Validation()->CalcRecordChanges() || !ADataType.Option_RecordChangeProtocol()) return;
    QString User = FDatabase->Connection().QDO_GetObjOwner();
    if (User.isEmpty()) User = GetWindowsUserName();
    for (int i = 0; i < FImportData->RecordCount(); ++i) {
        TQClass_Record& Record = *FImportData->GetRecord(i);
        if (Record.QMesImportStateImport()) Record.MES_ChangeProtocol(GetOriginalRecord(&Record), User);
    }
}

// Prepares the finished table for display. After the renaming, SMPTIME can no longer be found by
// name and FSMPTIMEField is the remaining way to it, so this must follow the steps that search for
// the field.
void TQClass_QMesImport::AddStateFields() {
    TQClass_FieldDefs& Fields = *FImportData->TableStructure()->GetFieldDefs();
    if (Fields.FindFieldIndex(QStringLiteral("SMPTIME")) >= 0) Fields.RenameField(QStringLiteral("SMPTIME"), QStringLiteral("_SMPTIME"));
    Fields.SetDateFieldDefToString();
    for (const QString& Name : {MesImportValidStateField, MesImportUpdateStateField, MesImportWriteStateField})
        Fields.AddTextFieldDef(Name, 5, GetText(5990));
}

// Turns the internal states into the numbers of the three state columns and counts the records.
// Each record raises exactly one of the four counters, so their sum is the number of preview
// records; the counters must be zero at the start, which both build methods see to.
void TQClass_QMesImport::SetRecordStateColumns() {
    const int Valid = FImportData->FindFieldIndex(MesImportValidStateField);
    const int Update = FImportData->FindFieldIndex(MesImportUpdateStateField);
    const int Write = FImportData->FindFieldIndex(MesImportWriteStateField);
    for (int i = 0; i < FImportData->RecordCount(); ++i) {
        TQClass_Record& Record = *FImportData->GetRecord(i);
        const TQClass_QMesImportRecordInfo* Info = InfoOf(Record);
        if (!Info || !Info->IsImporting()) {
            Record.SetValueInt(Write, 4);
            ++CountNoImportRecords;
            // Implausible records are the one group of non-imported records that also gets a valid
            // state, so that they can be found as invalid.
            if (Info && Info->RecordState() == TQMesImportRecordState::qmirs_NotPlausible) Record.SetValueInt(Valid, 1);
            continue;
        }
        switch (Record.RecordState()) {
        case TRecordState::trst_new:
            Record.SetValueInt(Write, 1);
            ++CountNewRecords;
            break;
        case TRecordState::trst_update:
            Record.SetValueInt(Write, 2);
            ++CountUpdateRecords;
            break;
        default:
            Record.SetValueInt(Write, 3);
            ++CountKeepRecords;
            // This continue belongs to the loop and not to the switch: a record without changes
            // gets no valid or update state, while the two cases above go on to the code below.
            continue;
        }
        const TQClass_QMesImportRecordValueInfos& Infos = *Info->ValueInfos();
        // An invalid value outranks an invalid empty one: a record with both gets 1, and 0 means
        // that neither was found.
        Record.SetValueInt(Valid, Infos.HasValidState(TQMesImportValueValidState::qmivs_IsInValid)         ? 1
                                  : Infos.HasValidState(TQMesImportValueValidState::qmivs_IsInValidEmpty) ? 2
                                                                                                         : 0);
        // A replaced value outranks one that was held back. A record with both shows 1, and one
        // with neither leaves the column unset.
        if (Infos.HasUpdateState(TQMesImportValueUpdateState::qmius_Update)) Record.SetValueInt(Update, 1);
        else if (Infos.HasUpdateState(TQMesImportValueUpdateState::qmius_NoUpdate)) Record.SetValueInt(Update, 2);
    }
}

// Finds the definitions that know the object type of the import. It reads FDatabase, so callers
// must assign that member first; null means that the type is unknown and nothing can be built.
const TQClass_ObjectTypeDefinitions* TQClass_QMesImport::GetImportObjectTypeDefinitions() const {
    if (!FDatabase) return nullptr;
    const QString ObjectType = ParameterLink()->DataObjectTypeDesc();
    const auto Knows = [&](const TQClass_ObjectTypeDefinitions* ADefinitions) {
        return ADefinitions && ADefinitions->FindObjectType(ObjectType, false);
    };
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase->ObjectTypeDefinitions();
    // The database's own definitions come first, as its version of a type may differ from the one
    // in the system library.
    if (Knows(Definitions)) return Definitions;
    // new objects may be of a type that the database does not have yet: the execution installs it from the system
    // library's definitions
    if (FImportMode == TQMesImportMode::QMesImportGenData_NewObjects && Knows(QuarvoObjectTypeDefinitions))
        return QuarvoObjectTypeDefinitions;
    return nullptr;
}

// Builds the preview for new or updated objects in place of measurement records. It shares the
// value transfer, the value check and the state columns with the data-type preview, but has its
// own structure and record loop.
void TQClass_QMesImport::BuildObjectTypeImportData(TQClass_Database* ADatabase, TQClass_Table* AImportTable) {
    FDatabase = ADatabase;
    CountNewRecords = CountUpdateRecords = CountKeepRecords = CountNoImportRecords = 0;
    FImportData = CreateRoot<TQClass_Table>();
    if (!AImportTable) return;
    const TQClass_ObjectTypeDefinitions* Definitions = GetImportObjectTypeDefinitions();
    if (!Definitions) return;
    // An update needs the stored objects to compare with, so CheckBuildQueryContent has to run
    // before this method; otherwise the preview stays empty.
    if (FImportMode == TQMesImportMode::QMesImportGenData_UpdateObjects && !FQueryContent) return;
    Definitions->GeneralDataBuildTableStructure(ParameterLink()->DataObjectTypeDesc(), FImportData->TableStructure());
    TQClass_FieldDefs& Fields = *FImportData->TableStructure()->GetFieldDefs();
    for (int i = 0; i < Fields.Count(); ++i)
        Fields.FieldDef(i)->ValueCount = ParameterLink()->HasDatabaseParameter(Fields.FieldDef(i)->Field_Name()) ? 1 : 0;
    Fields.RemoveFixedColFlags();
    // The measurement fields do not exist in this table. Positions left from an earlier data-type
    // build would point to unrelated columns.
    FINVIDField = FINVIDMIField = FINVTYPEField = FSMPIDField = FPARSMPIDField = -1;
    FSMPNAMEField = FSMPDATEField = FSMPTIMEField = FINVZBEGField = FINVZENDField = FINVNAMEField = -1;
    BuildObjectTypeRecords(*AImportTable, *Definitions);
    // The ignore list stays empty, so no column is exempt from the value check.
    auto Ignore = CreateRoot<TQClass_IDList>();
    FImportData->EDIT_ValidateImportData(*Ignore);
    AddStateFields();
    SetRecordStateColumns();
}

// Makes one preview record per non-empty row with the help of a temporary object, which supplies
// defaults, formulas and plausibility checks. New objects start from their defaults, updates from
// the matching record in FQueryContent.
void TQClass_QMesImport::BuildObjectTypeRecords(TQClass_Table& AImportTable, const TQClass_ObjectTypeDefinitions& ADefinitions) {
    // 1. the columns and their destinations
    const QString ObjectType = ParameterLink()->DataObjectTypeDesc();
    const bool Update = FImportMode == TQMesImportMode::QMesImportGenData_UpdateObjects;
    const QString LinkField = MesPointLink()->LinkField();
    const int LinkColumn = LinkField.isEmpty() ? -1 : AImportTable.FindFieldIndex(LinkField);
    const QString GenDataField = MesPointLink()->GenDataField();
    const int GenDataColumn = FQueryContent && !GenDataField.isEmpty() ? FQueryContent->FindFieldIndex(GenDataField) : -1;
    const TDestinationInfos Infos = DestinationInfos(*ParameterLink(), AImportTable, *FImportData);
    const bool AnyLink = std::any_of(Infos.Names.begin(), Infos.Names.end(), [](const QString& AName) { return !AName.isEmpty(); });
    const QString ProjectGUID = FDatabase->GetProjectGUID(FCurrentProjectID);
    // a new object takes the defaults of the import's project, not those of the project made current before
    if (!Update) CreateRoot<TQClass_DBData_Object>()->LOCDEF_NeedDefaults(*FDatabase, ObjectType, FCurrentProjectID);

    // 2. the records
    const int Count = AImportTable.RecordCount();
    for (int i = 0; i < Count; ++i) {
        if (OnPreviewProgress) OnPreviewProgress(i + 1, Count);
        if (ProgressCancelled) break;
        TQClass_Record& Import = *AImportTable.GetRecord(i);
        if (Import.IsEmpty()) continue;
        TQClass_Record* NewPreview = nullptr;
        TQClass_QMesImportRecordInfo& Info = AppendPreviewRecord(*FImportData, Import, NewPreview);
        TQClass_Record& Preview = *NewPreview;
        if (!AnyLink) {
            Info.SetRecordState(TQMesImportRecordState::qmirs_WithoutMesParamLink);
            continue;
        }
        // A fresh object for each row keeps the values and formula results of one row out of the
        // next.
        auto Object = CreateRuntime<TQClass_QuarvoEditObject>(FDatabase);
        Object->RUNTIME_InitialisationNewInProject(ProjectGUID, FCurrentProjectID, quint32(-1), &ADefinitions, ObjectType);
        const TQClass_Record* Match = nullptr;
        if (!Update) {
            Object->RUNTIME_PrepareAfterCreate();
            Object->GENDATA_BuildRecord(FImportData.get(), &Preview);
            // Filling in defaults does not count as import. The record turns to new when
            // TransferValue stores a value; a row that delivers none stays at read and is later
            // counted as kept.
            Preview.SetRecordState(TRecordState::trst_read);
            Info.SetRecordState(TQMesImportRecordState::qmirs_NewImport);
        } else {
            const QString Value = LinkColumn < 0 ? QString() : Import.GetValue(LinkColumn);
            // Compares the exact text and stops at the first match. Several rows with the same
            // link value therefore find the same object, and an empty value matches nothing.
            for (int q = 0; !Value.isEmpty() && GenDataColumn >= 0 && q < FQueryContent->RecordCount() && !Match; ++q)
                if (FQueryContent->GetRecord(q)->GetValue(GenDataColumn) == Value) Match = FQueryContent->GetRecord(q);
            if (Match) {
                Preview.AssignValues(Match);
                Info.SetRecordState(TQMesImportRecordState::qmirs_UpdateImport);
                for (int f = 0; f < FImportData->TableStructure()->GetFieldDefs()->Count(); ++f)
                    Info.ValueInfos()->AddUpdateInfo(f, TQMesImportValueUpdateState::qmius_Keep);
            } else {
                Info.SetRecordState(TQMesImportRecordState::qmirs_WithoutMesPointLink);
            }
        }
        // Also runs for rows without a match, so that the preview can show their values; they
        // leave the loop body right after it.
        TransferRecordValues(Import, Preview, Info, AImportTable, Infos.Converters, Infos.FieldIndexes, nullptr);
        if (!Info.IsImporting()) continue;
        // the object's formulas on the values, and the record rebuilt from its general data
        const TRecordState State = Preview.RecordState();
        // The values go into the object, its formulas run there, and the record is built again
        // from the result. Without the last step the calculated values would stay in the temporary
        // object. The state saved before is restored afterwards, so that rebuilding does not
        // change how the record is counted.
        Object->GENDATA_UpdateRecord(FImportData.get(), &Preview, true);
        Object->TABLES_CalculateObjectFormulas({TFormulaCalculationOption::trecfcopt_ObjectTable, TFormulaCalculationOption::trecfcopt_ObjectEdit});
        Object->GENDATA_BuildRecord(FImportData.get(), &Preview);
        Preview.SetRecordState(State);
        // The temporary object was set up in the current project and is not the stored object, so
        // the rebuilt record needs the project and object number of the match to lead back to it.
        if (Match) {
            Preview.SetValue(ProjectIdValueIndex, Match->GetValue(ProjectIdValueIndex));
            Preview.SetValue(ObjectNumberValueIndex, Match->GetValue(ObjectNumberValueIndex));
        }
        // The check is made inside the loop because it needs the object, which ends with this
        // pass. It comes after the formulas, so calculated values are judged too.
        if (!Options()->Validation()->IgnorePlausibilityErrors()) {
            TTQ_ValidInfo Valid;
            Object->Edit_ValidateRecordPlausibilities(FImportData.get(), &Preview, Valid, TPlausiType::pt_Error);
            if (!Valid.IsValid) {
                Info.SetRecordState(TQMesImportRecordState::qmirs_NotPlausible);
                Info.SetPlausiMessage(QString(Valid.ErrorMessage).replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n")));
            }
        }
    }
}

// Loads the objects of a query into a table with the same structure as the preview, for matching
// and for copying stored values.
void TQClass_QMesImport::CheckBuildQueryContent(TQClass_Database* ADatabase, const TQClass_QQQuery& AGQQuery) {
    FDatabase = ADatabase;
    // The table is built once and then reused. A call with another query has no effect while
    // FQueryContent is set.
    if (FQueryContent) return;
    const TQClass_ObjectTypeDefinitions* Definitions = GetImportObjectTypeDefinitions();
    if (!Definitions) return;
    const QString ObjectType = ParameterLink()->DataObjectTypeDesc();
    FQueryContent = CreateRoot<TQClass_Table>();
    Definitions->GeneralDataBuildTableStructure(ObjectType, FQueryContent->TableStructure());
    const int Count = AGQQuery.ObjectCount();
    if (QAction) QAction->Start(MethodCaptionID(), Count + 1, {TQDActionOption::qdaOpt_AllowCancel});
    try {
        auto Loader = CreateRoot<TQClass_DBData_Object>();
        for (int i = 0; i < Count; ++i) {
            const TQClass_QQResultObject* Result = AGQQuery.ObjectAt(i);
            if (!Result) continue;
            if (QAction) QAction->SetActionTxtInc(Result->VisName());
            if (ProgressCancelled) break;
            const QString Project = Result->PRJID();
            const int Number = Result->LocationID();
            // The type is tested before the data is loaded, so objects of other types cost no full
            // load.
            if (!SameText(FDatabase->OBJECT_GetObjectTypeDesc(Project, Number), ObjectType)) continue;
            std::unique_ptr<TQClass_QuarvoObject> Object = TQClass_QuarvoObject::Database_Create(FDatabase);
            Loader->OBJECT_LoadData(*FDatabase, *Object, Project, Number);
            // Objects with read-only general data are left out and so cannot be found as targets
            // of an update.
            if (Object->GENDATA_ObjectReadOnly()) continue;
            TQClass_Record& Record = *FQueryContent->AppendRecord();
            Object->GENDATA_BuildRecord(FQueryContent.get(), &Record);
            // The identity is written explicitly, because BuildObjectTypeRecords copies the values
            // at these two positions into the preview record.
            Record.SetValue(ProjectIdValueIndex, Project);
            Record.SetValueInt(ObjectNumberValueIndex, Number);
        }
    } catch (...) {
        // The progress display is stopped on the error path as well, before the exception goes on
        // to the caller.
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
}

// Shows for the first 20 import rows which object each link value finds. The old link items are
// cleared first, so missing tables or columns leave an empty list instead of outdated links.
void TQClass_QMesImport::BuildObjectTypeLinkPreview(const TQClass_Table* AImportTable) {
    constexpr int PreviewRecords = 20;
    TQClass_QMesImportMesPointLink& Links = *MesPointLink();
    Links.LinkItems()->ClearRecords();
    if (!AImportTable || !FQueryContent) return;
    const int LinkColumn = AImportTable->FindFieldIndex(Links.LinkField());
    const int GenDataColumn = FQueryContent->FindFieldIndex(Links.GenDataField());
    if (Links.LinkField().isEmpty() || LinkColumn < 0 || Links.GenDataField().isEmpty() || GenDataColumn < 0) return;
    // An object is linked once at most. With the values A, A, B and one object each for A and B,
    // the first A and B get their objects and the second A is shown without one.
    std::vector<bool> Used(size_t(FQueryContent->RecordCount()), false);
    for (int i = 0; i < std::min(PreviewRecords, AImportTable->RecordCount()); ++i) {
        const QString Value = AImportTable->GetRecord(i)->GetValue(LinkColumn);
        if (Value.isEmpty()) continue;
        QString Object;
        for (int q = 0; q < FQueryContent->RecordCount(); ++q) {
            if (Used[size_t(q)] || FQueryContent->GetRecord(q)->GetValue(GenDataColumn) != Value) continue;
            Used[size_t(q)] = true;
            Object = Value;
            break;
        }
        // A value without a free object is added too, with an empty object text, so that the
        // missing partner is visible.
        Links.AddLink(Object, Value);
    }
}

// Tells whether two rows carry the same link value and would thus lead to the same object. It
// looks at the whole table and not just at the preview rows, and stops at the first repetition.
bool TQClass_QMesImport::HasDuplicateObjectTypeLinkItems(const TQClass_Table* AImportTable) const {
    if (!AImportTable) return false;
    const QString LinkField = MesPointLink()->LinkField();
    const int LinkColumn = LinkField.isEmpty() ? -1 : AImportTable->FindFieldIndex(LinkField);
    if (LinkColumn < 0) return false;
    QSet<QString> Seen;
    for (int i = 0; i < AImportTable->RecordCount(); ++i) {
        const QString Value = AImportTable->GetRecord(i)->GetValue(LinkColumn);
        // Empty values match no object, so several of them are not duplicates.
        if (Value.isEmpty()) continue;
        if (Seen.contains(Value)) return true;
        Seen.insert(Value);
    }
    return false;
}

} // namespace quarvo
