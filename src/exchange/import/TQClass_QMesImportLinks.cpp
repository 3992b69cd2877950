/*
 * Keeps two kinds of link tables for an import: one pairs measuring points with values from a
 * source column, the other pairs database parameters with source columns, units and factors. The
 * pairs live as records in a table whose cells are reached by fixed column positions, so the
 * columns must exist in that order before a link is added. Known targets (dictionary codes or
 * field definitions) and source items are held beside the table; automatic linking matches the
 * two, and validation looks up both halves of a link there. Both sides therefore have to be loaded
 * before invalid links are deleted, because an empty side makes every link invalid. GetINVID and
 * GetDatabaseFieldInfo then translate a source value or column into its target.
 */
#include "exchange/import/TQClass_QMesImportLinks.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "tables/QuarvoUnitAlgebra.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo {

namespace {

// The link columns of the measuring-point link.
constexpr int MesPointField = 0;
// Both positions depend on the order in which AfterInitProperties adds the columns: the point
// first, then its source value.
constexpr int MesPointSourceField = 1;
// The link columns of the parameter link.
constexpr int ParameterLongField = 0;
// This is the key for looking up a parameter; the long text before it is only for display and is
// refreshed from the field definition by CheckLinks.
constexpr int ParameterNameField = 1;
constexpr int ParameterSourceField = 2;
constexpr int ParameterUnitField = 3;
// Held as text. GetDatabaseFieldInfo reads it as a multiplier only when the two unit columns
// cannot be converted into each other.
constexpr int ParameterFactorField = 4;
constexpr int ParameterSourceUnitField = 5;

// The two display columns of the measuring-point link share this width.
constexpr int MesPointColumnsWidth = 75;
constexpr int MesPointColumnMinWidth = 37;

// The text without one leading and one trailing single quote (each only when present).
QString WithoutQuotes(QString AText) {
    // Strips a single pair at most: 'P1' becomes P1, while a lone quote becomes empty because the
    // second test then sees no text. ImportLinks drops links whose value ends up empty.
    if (AText.startsWith(QLatin1Char('\''))) AText.remove(0, 1);
    if (AText.endsWith(QLatin1Char('\''))) AText.chop(1);
    return AText;
}

// Deletes every record the predicate rejects; whether one was deleted.
template <class Valid>
bool DeleteRecordsThatAreNot(TQClass_Table& ATable, Valid AIsValid) {
    bool Deleted = false;
    int i = 0;
    // The count is read again on each pass because deletions shrink the table.
    while (i < ATable.RecordCount()) {
        if (AIsValid(ATable.GetRecord(i))) {
            ++i;
        } else {
            // The index stays put here, since the next record moves into the freed position;
            // advancing would skip it. With records A, B, C and B rejected at 1, C is tested at 1
            // next.
            ATable.DeleteRecord(i);
            Deleted = true;
        }
    }
    return Deleted;
}

// The first record whose value in the field equals the text (without regard to case when asked); none when none.
TQClass_Record* FindLinkRecord(const TQClass_Table* ATable, int AField, const QString& AText, bool AIgnoreCase) {
    // Scans from the top, so with duplicate values the earliest record wins. A missing table
    // counts as one without a match.
    if (!ATable) return nullptr;
    for (int i = 0; i < ATable->RecordCount(); ++i) {
        TQClass_Record* Record = ATable->GetRecord(i);
        const QString Value = Record->GetValue(AField);
        if (AIgnoreCase ? SameText(Value, AText) : Value == AText) return Record;
    }
    return nullptr;
}

} // namespace

// Writes up to 12 significant digits with fixed, locale-independent settings, so the stored text
// does not change with the user's decimal separator. One third becomes 0.333333333333. The
// settings are built once, on the first call.
QString LinkFactorText(double AValue) {
    static const TFormatSettings Settings = InvariantFormatSettings();
    return FloatToStrF(AValue, TFloatFormat::ffGeneral, 12, 0, Settings);
}

QUARVO_CLASS_IMPL_EX(TQClass_QMesImportMesPointLink,
                     {{1, "LinkField", "TQ_PropertyString"},
                      {2, "LinkItems", "TQClass_Table"},
                      {3, "GenDataField", "TQ_PropertyString"}})
QUARVO_CLASS_IMPL_EX(TQClass_QMesImportParameterLink,
                     {{1, "DataObjectTypeDesc", "TQ_PropertyString"}, {2, "LinkItems", "TQClass_Table"}})

// ---------------------------------------------------------------------------------------------------------------
// Measuring-point link

TQClass_QMesImportMesPointLink::~TQClass_QMesImportMesPointLink() = default;

// The numbers are the property numbers declared in the class registration above and must stay in
// step with it; LinkItems reads its table back by number 2. The default for GenDataField is set
// only when InitProperty returns true for it.
void TQClass_QMesImportMesPointLink::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_Table::Class(), 2);
    if (InitProperty<TQ_PropertyString>(3)) SetGenDataField(QStringLiteral("LONGNAME"));
}

void TQClass_QMesImportMesPointLink::InitRuntime() {
    inherited::InitRuntime();
    FDataSourceItems.Clear();
    // Sorting is needed for dupIgnore to work, as a string list checks for duplicates only while
    // sorted. Together with ignoring case this keeps one entry for a value that occurs in many
    // rows, so "p1" after "P1" is not added again.
    FDataSourceItems.SetCaseSensitive(false);
    FDataSourceItems.SetDuplicates(TDuplicates::dupIgnore);
    FDataSourceItems.SetSorted(true);
    FINVIDs.Clear();
}

void TQClass_QMesImportMesPointLink::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_Table* Items = LinkItems();
    if (!Items) return;
    TQClass_FieldDefs& Fields = *Items->TableStructure()->FieldDefs();
    // Old columns are dropped first, so running this again rebuilds the same two columns instead
    // of adding more. Their order must match MesPointField and MesPointSourceField.
    Fields.FreeAll();
    TQClass_FieldDef* Point = Fields.AddField(QStringLiteral("$%MESPOINTLINK"), QStringLiteral("C"), 50, 0, 1, 0, 6681);
    Point->SetField_Dic(ImportMesPointDictionaryDesc);
    // one code of the measuring points' dictionary, stored as its code and shown by its long text: the name
    Point->SetDictionaryInputType(TVAL_InpFldType::TVQK_Single);
    TQClass_FieldDef* Source =
        Fields.AddField(QStringLiteral("$%MESPOINTLINKSOURCE"), QStringLiteral("C"), 250, 0, 2, 0, 3141);
    Source->SetField_Fmt(QStringLiteral("50"));
}

QString TQClass_QMesImportMesPointLink::GetUserClassName() const {
    return GetText(6509);
}

TQClass_Table* TQClass_QMesImportMesPointLink::LinkItems() const {
    return GetObjectAs<TQClass_Table>(2);
}

TQClass_Dictionary* TQClass_QMesImportMesPointLink::MesPointDictionary() {
    return QuarvoDictionaryRegistration
               ? QuarvoDictionaryRegistration->GetDictionaryByDescriptor(ImportMesPointDictionaryDesc)
               : nullptr;
}

// Each line is a code, a tab and a name. The part before the tab goes to FINVIDs and the whole
// line goes to the dictionary; a line without a tab is taken entirely as the code. An empty list
// changes nothing, so earlier points stay in place.
void TQClass_QMesImportMesPointLink::SetupMesPoints(const TStringList& MesPointNames) {
    if (MesPointNames.Count() == 0) return;
    FINVIDs.Clear();
    for (int i = 0; i < MesPointNames.Count(); ++i) {
        const QString Line = MesPointNames.Strings(i);
        const qsizetype Tab = Line.indexOf(QLatin1Char('\t'));
        FINVIDs.Add(Tab < 0 ? Line : Line.left(Tab));
    }
    if (QuarvoDictionaryRegistration)
        QuarvoDictionaryRegistration->CreateInMemDic(ImportMesPointDictionaryDesc, ImportMesPointDictionaryDesc, 0,
                                                     MesPointNames);
    // Has to follow the creation of the dictionary, because the widths are measured from its long
    // texts.
    SetupColumnWidths();
}

// Fits the point column to the longest name in the dictionary and gives the rest of the shared
// width to the source column. Without a dictionary, a table or a non-empty name the formats stay
// as they were.
void TQClass_QMesImportMesPointLink::SetupColumnWidths() {
    const TQClass_Dictionary* Dictionary = MesPointDictionary();
    TQClass_Table* Items = LinkItems();
    if (!Dictionary || !Items) return;
    int Longest = 0;
    const TQClass_DictionaryCodes& Codes = *Dictionary->Codes();
    for (int i = 0; i < Codes.Count(); ++i) Longest = std::max(Longest, int(Codes.Code(i)->DefaultLong().size()));
    if (Longest <= 0) return;
    // The names get their full width only if the source column keeps its minimum. A longest name
    // of 20 gives 20 and 55, and 38 gives 38 and 37; at 39 only 36 would remain, so both columns
    // get 37.
    const bool Shared = MesPointColumnsWidth - Longest >= MesPointColumnMinWidth;
    TQClass_FieldDefs& Fields = *Items->TableStructure()->FieldDefs();
    if (TQClass_FieldDef* Point = Fields.FieldDef(MesPointField))
        Point->SetField_Fmt(QString::number(Shared ? Longest : MesPointColumnMinWidth));
    if (TQClass_FieldDef* Source = Fields.FieldDef(MesPointSourceField))
        Source->SetField_Fmt(QString::number(Shared ? MesPointColumnsWidth - Longest : MesPointColumnMinWidth));
}

// Collects the distinct, non-empty values of the column named by LinkField, so that property must
// be set beforehand. The old list is cleared first: without data or a matching column it stays
// empty, and IsValidLink then rejects every link.
void TQClass_QMesImportMesPointLink::SetupDataSourceItems(const TQClass_Table* ImportData) {
    FDataSourceItems.Clear();
    if (!ImportData) return;
    const int Column = ImportData->FindFieldIndex(LinkField());
    if (Column < 0) return;
    for (int i = 0; i < ImportData->RecordCount(); ++i) {
        // GetINVID trims its argument in the same way, so padding in the data does not prevent a
        // match.
        const QString Value = Trim(ImportData->GetRecord(i)->GetValue(Column));
        if (!Value.isEmpty()) FDataSourceItems.Add(Value);
    }
}

// Appends without checking for duplicates; AutoLink makes that check itself before calling.
void TQClass_QMesImportMesPointLink::AddLink(const QString& MesPointQuarvo, const QString& MesPointDataSource) {
    TQClass_Record* Record = LinkItems()->AppendRecord();
    Record->SetValue(MesPointField, MesPointQuarvo);
    Record->SetValue(MesPointSourceField, MesPointDataSource);
}

// Replaces all links with those read from "left=right" lines; QuarvoLeft tells which side holds
// the point. With it set, P1='Hole 1' links point P1 to Hole 1. The result is the text before the
// equals sign of the first line, whichever side the points are on, or empty if there is none.
QString TQClass_QMesImportMesPointLink::ImportLinks(const TStringList& Links, bool QuarvoLeft) {
    QString Result;
    if (Links.Count() > 0) {
        const QString First = Links.Strings(0);
        const qsizetype Equal = First.indexOf(QLatin1Char('='));
        if (Equal >= 0) Result = First.left(Equal);
    }
    LinkItems()->ClearRecords();
    for (int i = 0; i < Links.Count(); ++i) {
        const QString Line = Links.Strings(i);
        // Only the first equals sign separates the sides, so the right side may contain more of
        // them. Lines without one are skipped.
        const qsizetype Equal = Line.indexOf(QLatin1Char('='));
        if (Equal < 0) continue;
        const QString Left = Line.left(Equal);
        const QString Right = Line.mid(Equal + 1);
        const QString Point = QuarvoLeft ? Left : Right;
        const QString Value = WithoutQuotes(QuarvoLeft ? Right : Left);
        // A first line such as "NAME=" therefore yields NAME as the result but adds no link,
        // because one of its sides is empty.
        if (!Point.isEmpty() && !Value.isEmpty()) AddLink(Point, Value);
    }
    return Result;
}

// Both halves must be known: the point as a dictionary code and the value among the source items,
// where case is ignored. Without a dictionary no link is valid, so DeleteInvalid would then empty
// the table.
bool TQClass_QMesImportMesPointLink::IsValidLink(const TQClass_Record* GRecord) const {
    const TQClass_Dictionary* Dictionary = MesPointDictionary();
    if (!Dictionary || !GRecord) return false;
    return Dictionary->FindCodeByCode(GRecord->GetValue(MesPointField)) &&
           FDataSourceItems.IndexOf(GRecord->GetValue(MesPointSourceField)) >= 0;
}

bool TQClass_QMesImportMesPointLink::DeleteInvalid() {
    return DeleteRecordsThatAreNot(*LinkItems(), [this](const TQClass_Record* R) { return IsValidLink(R); });
}

bool TQClass_QMesImportMesPointLink::HasMesPointQuarvo(const QString& MesPointQuarvo) const {
    return FindMesPointRecord(MesPointQuarvo) != nullptr;
}

bool TQClass_QMesImportMesPointLink::HasMesPointDataSource(const QString& MesPointDataSource) const {
    return FindLinkRecord(LinkItems(), MesPointSourceField, MesPointDataSource, true) != nullptr;
}

// Point codes are compared exactly, unlike source values, so "p1" does not find a link for "P1".
TQClass_Record* TQClass_QMesImportMesPointLink::FindMesPointRecord(const QString& MesPointQuarvo) const {
    return FindLinkRecord(LinkItems(), MesPointField, MesPointQuarvo, false);
}

// Finds the point code linked to a source value, ignoring case and surrounding blanks. If several
// records hold the value, the first decides.
QString TQClass_QMesImportMesPointLink::GetINVID(const QString& MesPointDataSource) const {
    const TQClass_Dictionary* Dictionary = MesPointDictionary();
    if (!Dictionary) return QString();
    const TQClass_Record* Record = FindLinkRecord(LinkItems(), MesPointSourceField, Trim(MesPointDataSource), true);
    if (!Record) return QString();
    const QString Code = Record->GetValue(MesPointField);
    // A link can outlast its point when the dictionary is replaced, so the code is returned only
    // while the dictionary still contains it.
    return Dictionary->FindCodeByCode(Code) ? Code : QString();
}

// Gives each point without a link the first unused source value that equals its code or its long
// text, ignoring case. A point with code P1 and long text "Hole 1" is matched by "p1" as well as
// by "HOLE 1". Existing links are kept, and the result tells whether any were added.
bool TQClass_QMesImportMesPointLink::AutoLink() {
    const TQClass_Dictionary* Dictionary = MesPointDictionary();
    if (!Dictionary) return false;
    // A working copy, so that used values can be removed without changing the source items that
    // IsValidLink needs.
    TStringList Free;
    for (int i = 0; i < FDataSourceItems.Count(); ++i) Free.Add(FDataSourceItems.Strings(i));
    bool Added = false;
    const TQClass_DictionaryCodes& Codes = *Dictionary->Codes();
    for (int c = 0; c < Codes.Count(); ++c) {
        const TQClass_DictionaryCode& Code = *Codes.Code(c);
        if (HasMesPointQuarvo(Code.Code())) continue;
        for (int i = 0; i < Free.Count(); ++i) {
            const QString Value = Free.Strings(i);
            if (HasMesPointDataSource(Value)) continue;
            if (SameText(Value, Code.Code()) || SameText(Value, Code.DefaultLong())) {
                AddLink(Code.Code(), Value);
                // Leaving the loop straight after the deletion keeps the shifted index from being
                // used again, and limits the point to one value.
                Free.Delete(i);
                Added = true;
                break;
            }
        }
    }
    return Added;
}

// Makes links already in the table pass IsValidLink without import data: their codes become the
// dictionary and their values join the source items. Call it after the links have been added; with
// an empty table the dictionary is left alone.
void TQClass_QMesImportMesPointLink::PrepareAddedLinks(const QString& ALinkField) {
    SetLinkField(ALinkField);
    TStringList Points;
    const TQClass_Table& Items = *LinkItems();
    for (int i = 0; i < Items.RecordCount(); ++i) {
        const TQClass_Record& Record = *Items.GetRecord(i);
        const QString Code = Record.GetValue(MesPointField);
        // The code serves as its own name, as the link records hold no long text.
        Points.Add(Code + QLatin1Char('\t') + Code);
        FDataSourceItems.Add(Record.GetValue(MesPointSourceField));
    }
    SetupMesPoints(Points);
}

// ---------------------------------------------------------------------------------------------------------------
// Parameter link

TQClass_QMesImportParameterLink::~TQClass_QMesImportParameterLink() = default;

void TQClass_QMesImportParameterLink::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_Table::Class(), 2);
}

void TQClass_QMesImportParameterLink::InitRuntime() {
    inherited::InitRuntime();
    FDataSourceItems.Clear();
    // Unlike the list of the measuring-point link, this one is not sorted, so columns keep the
    // order in which they are added. AutoLink tries them in that order.
    FDataSourceItems.SetCaseSensitive(false);
    // Created here because the setup, check and link methods use it without testing for null.
    FDataObjectTypeFields = CreateRuntime<TQClass_FieldDefs>();
}

void TQClass_QMesImportParameterLink::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_Table* Items = LinkItems();
    if (!Items) return;
    TQClass_FieldDefs& Fields = *Items->TableStructure()->FieldDefs();
    Fields.FreeAll();
    // The built-in structure supplies the columns, so its field order must agree with the
    // Parameter constants. If it is not found, the table is left without columns.
    if (const TQClass_TableStructure* BuiltIn = GetSystemStructure(QStringLiteral("MESIMPORTPARAMETERLINK")))
        Fields.AppendFields(*BuiltIn->GetFieldDefs());
}

QString TQClass_QMesImportParameterLink::GetUserClassName() const {
    return GetText(8888);
}

TQClass_Table* TQClass_QMesImportParameterLink::LinkItems() const {
    return GetObjectAs<TQClass_Table>(2);
}

// Rebuilds the list of linkable target fields from a data type, optionally extended by fields of
// its value table. Without a data type the list ends up empty. Links already in the table are not
// refreshed here.
void TQClass_QMesImportParameterLink::SetupDataTypeFields(const TQClass_MeasurementDataType* DataType,
                                                          bool AddExtMesParamFields) {
    FDataObjectTypeFields->FreeAll();
    if (!DataType) return;
    DataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_UserParameters,
                                                     *FDataObjectTypeFields);
    if (!AddExtMesParamFields) return;
    auto Values = CreateRuntime<TQClass_FieldDefs>();
    DataType->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_val, *Values);
    static const QStringList Skipped = {QStringLiteral("INVID"),      QStringLiteral("SMPID"),
                                        QStringLiteral("PARAM_DESC"), QStringLiteral("MESVALUE"),
                                        QStringLiteral("PARSMPID"),   QStringLiteral("QUARVOGUID")};
    for (int i = 0; i < Values->Count(); ++i) {
        const TQClass_FieldDef* Field = Values->FieldDef(i);
        // A copy is needed because the temporary list ends with this method. The skipped names are
        // compared without regard to case.
        if (!Skipped.contains(Field->Field_Name(), Qt::CaseInsensitive)) FDataObjectTypeFields->AddClassCopyToCollection(Field);
    }
}

// Adds sample fields to the target list without clearing it, so it belongs after
// SetupDataTypeFields, which empties the list.
void TQClass_QMesImportParameterLink::AddSampleTableFields(const TQClass_TableStructure* SampleTableStructure,
                                                           const TStringList& SupportedSmpFields) {
    if (!SampleTableStructure) return;
    static const QStringList Skipped = {QStringLiteral("INVID"), QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"),
                                        QStringLiteral("RECID")};
    const TQClass_FieldDefs& Fields = *SampleTableStructure->GetFieldDefs();
    for (int i = 0; i < Fields.Count(); ++i) {
        const TQClass_FieldDef* Field = Fields.FieldDef(i);
        const QString Name = Field->Field_Name();
        // The supported list carries names with the "#" prefix: a field DEPTH is accepted only if
        // "#DEPTH" is listed.
        if (Skipped.contains(Name, Qt::CaseInsensitive) || SupportedSmpFields.IndexOf(QLatin1Char('#') + Name) < 0)
            continue;
        auto* Copy = static_cast<TQClass_FieldDef*>(FDataObjectTypeFields->AddClassCopyToCollection(Field));
        // The prefix keeps a sample field apart from a parameter of the same name. Only the copy
        // is renamed; the sample table's own definition keeps its name.
        Copy->SetField_Name(QLatin1Char('#') + Name);
    }
}

// Takes the target fields from an object type's general data, leaving out QUARVOGUID, and then
// brings existing links up to date. Without definitions the target list is empty, but the refresh
// still runs.
void TQClass_QMesImportParameterLink::SetupObjectTypeFields(const TQClass_ObjectTypeDefinitions* AObjectTypeDefinitions,
                                                            const QString& AObjectTypeDesc) {
    FDataObjectTypeFields->FreeAll();
    if (AObjectTypeDefinitions) {
        auto Structure = CreateRuntime<TQClass_TableStructure>();
        AObjectTypeDefinitions->GeneralDataBuildTableStructure(AObjectTypeDesc, Structure.get());
        const TQClass_FieldDefs& Fields = *Structure->GetFieldDefs();
        for (int i = 0; i < Fields.Count(); ++i)
            if (!SameText(Fields.FieldDef(i)->Field_Name(), QStringLiteral("QUARVOGUID")))
                FDataObjectTypeFields->AddClassCopyToCollection(Fields.FieldDef(i));
    }
    // Must come before the unit check: it writes the target units that CheckDataSourceUnits
    // compares with the source units.
    CheckLinks();
    CheckDataSourceUnits();
}

bool TQClass_QMesImportParameterLink::HasDatabaseParameter(const QString& AParameter) const {
    return FindLinkRecord(LinkItems(), ParameterNameField, AParameter, true) != nullptr;
}

bool TQClass_QMesImportParameterLink::HasParameterDataSource(const QString& ParameterDataSource) const {
    return FindLinkRecord(LinkItems(), ParameterSourceField, ParameterDataSource, true) != nullptr;
}

QString TQClass_QMesImportParameterLink::GetDatabaseFieldName(const QString& ParameterDataSource) const {
    const TQClass_Record* Record = FindLinkRecord(LinkItems(), ParameterSourceField, ParameterDataSource, true);
    return Record ? Record->GetValue(ParameterNameField) : QString();
}

QString TQClass_QMesImportParameterLink::GetDataSourceFieldName(const QString& ADatabaseParameter) const {
    const TQClass_Record* Record = FindLinkRecord(LinkItems(), ParameterNameField, ADatabaseParameter, true);
    return Record ? Record->GetValue(ParameterSourceField) : QString();
}

// Returns the database field linked to a source column, or an empty text if there is no link, and
// supplies the converter for its values. Convertible units take precedence over the factor column.
QString TQClass_QMesImportParameterLink::GetDatabaseFieldInfo(const QString& ParameterDataSource,
                                                              std::unique_ptr<TAffineConstant>& AConverter) const {
    const TQClass_Record* Record = FindLinkRecord(LinkItems(), ParameterSourceField, ParameterDataSource, true);
    if (!Record) return QString();
    std::unique_ptr<TAffineConstant> Conversion;
    if (ParameterUCSConvertable(Record, Conversion)) {
        // Units that convert without changing the value, such as equal ones, need no converter, so
        // the caller gets null.
        if (Conversion && Conversion->HasTransformation()) AConverter = std::move(Conversion);
        else AConverter.reset();
    } else {
        const double Factor = TextToFloatOrNaN(Record->GetValue(ParameterFactorField));
        // Unreadable factors and a factor of 1 create no converter. A factor of 1000 creates one
        // with offset 0 and factor 1000.
        if (!std::isnan(Factor) && CompareFloatNaN(Factor, 1.0, 0) != 0)
            AConverter = std::make_unique<TAffineConstant>(0.0, Factor);
    }
    return Record->GetValue(ParameterNameField);
}

bool TQClass_QMesImportParameterLink::ParameterUCSConvertable(const TQClass_Record* ARecord,
                                                              std::unique_ptr<TAffineConstant>& AffineConstant) const {
    // Cleared first, so a failed call leaves null instead of an earlier conversion. Without a unit
    // system nothing is convertible and GetDatabaseFieldInfo falls back to the factor.
    AffineConstant.reset();
    if (!ARecord || !QuarvoUnitSystem) return false;
    return QuarvoUnitSystem->IsConvertable(ARecord->GetValue(ParameterSourceUnitField),
                                           ARecord->GetValue(ParameterUnitField), AffineConstant);
}

bool TQClass_QMesImportParameterLink::ParameterUCSConvertable(const TQClass_Record* ARecord) const {
    std::unique_ptr<TAffineConstant> Freed;
    return ParameterUCSConvertable(ARecord, Freed);
}

// Refreshes the source unit of a link and, when the units convert, the text in its factor column.
// The target unit must already be in the record.
void TQClass_QMesImportParameterLink::CheckUnits(TQClass_Record& ARecord) const {
    const int Item = FDataSourceItems.IndexOf(ARecord.GetValue(ParameterSourceField));
    // The unit comes from the field definition attached to the source item. An unknown column, or
    // an item with no field definition attached, gives an empty unit.
    const auto* Column = Item < 0 ? nullptr : dynamic_cast<const TQClass_FieldDef*>(FDataSourceItems.Objects(Item));
    ARecord.SetValue(ParameterSourceUnitField, Column ? Column->Field_Unit() : QString());
    std::unique_ptr<TAffineConstant> Conversion;
    // The source unit has to be stored before this call, which reads both units from the record.
    // If no conversion results, the factor already entered stays.
    if (!ParameterUCSConvertable(&ARecord, Conversion) || !Conversion) return;
    ARecord.SetValue(ParameterFactorField, LinkFactorText(CompareFloatNaN(Conversion->Offset, 0.0, 0) != 0
                                                          ? Conversion->Offset
                                                          : Conversion->Factor));
}

void TQClass_QMesImportParameterLink::CheckDataSourceUnits() {
    TQClass_Table& Items = *LinkItems();
    for (int i = 0; i < Items.RecordCount(); ++i) CheckUnits(*Items.GetRecord(i));
}

// Links a known field and takes name, long text and unit from its definition. A numeric field
// without a factor gets "1"; for other fields the given factor is ignored. The unit check comes
// last because it reads the values set here.
void TQClass_QMesImportParameterLink::AddLink(const TQClass_FieldDef* DataTypeField, const QString& ParameterDataSource,
                                              const QString& Factor) {
    if (!DataTypeField) return;
    TQClass_Record& Record = *LinkItems()->AppendRecord();
    Record.SetValue(ParameterLongField, DataTypeField->Field_Long());
    Record.SetValue(ParameterNameField, DataTypeField->Field_Name());
    Record.SetValue(ParameterSourceField, ParameterDataSource);
    Record.SetValue(ParameterUnitField, DataTypeField->Field_Unit());
    if (DataTypeField->IsNumeric())
        Record.SetValue(ParameterFactorField, Factor.isEmpty() ? QStringLiteral("1") : Factor);
    CheckUnits(Record);
}

// Used for destinations with no field definition: the name doubles as long text and no target unit
// is set. CheckLinks fills in both once a field of that name is in the target list.
void TQClass_QMesImportParameterLink::AddLink(const QString& ParameterDestination, const QString& ParameterDataSource,
                                              const QString& Factor) {
    TQClass_Record& Record = *LinkItems()->AppendRecord();
    Record.SetValue(ParameterLongField, ParameterDestination);
    Record.SetValue(ParameterNameField, ParameterDestination);
    Record.SetValue(ParameterSourceField, ParameterDataSource);
    Record.SetValue(ParameterFactorField, Factor);
    CheckUnits(Record);
}

// Updates long text and unit from the current target fields. Links whose field is not in the list
// are left unchanged; removing them is up to DeleteInvalid.
void TQClass_QMesImportParameterLink::CheckLinks() {
    TQClass_Table& Items = *LinkItems();
    for (int i = 0; i < Items.RecordCount(); ++i) {
        TQClass_Record& Record = *Items.GetRecord(i);
        if (const TQClass_FieldDef* Field = FDataObjectTypeFields->FindFieldDef(Record.GetValue(ParameterNameField))) {
            Record.SetValue(ParameterLongField, Field->Field_Long());
            Record.SetValue(ParameterUnitField, Field->Field_Unit());
        }
    }
}

// Replaces all links with those read from "destination=factor*column" lines. DEPTH=2.5*COL1 gives
// destination DEPTH, factor 2.5 and column COL1, while DEPTH=COL1 has no factor. The target fields
// should be loaded first, since they decide which AddLink is used and thus whether unit and
// default factor are filled in.
void TQClass_QMesImportParameterLink::ImportLinks(const TStringList& Links) {
    LinkItems()->ClearRecords();
    for (int i = 0; i < Links.Count(); ++i) {
        const QString Line = Links.Strings(i);
        const qsizetype Equal = Line.indexOf(QLatin1Char('='));
        const QString Destination = Equal < 0 ? QString() : Line.left(Equal);
        const QString Right = Line.mid(Equal + 1);
        const qsizetype Star = Right.indexOf(QLatin1Char('*'));
        QString Factor = Star < 0 ? QString() : Right.left(Star);
        // Text before the star that is not a number is dropped, so "abc*COL1" still links COL1,
        // but without a factor.
        if (std::isnan(TextToFloatOrNaN(Factor))) Factor.clear();
        const QString Column = Star < 0 ? Right : Right.mid(Star + 1);
        if (const TQClass_FieldDef* Field = FDataObjectTypeFields->FindFieldDef(Destination))
            AddLink(Field, Column, Factor);
        else
            AddLink(Destination, Column, Factor);
    }
}

bool TQClass_QMesImportParameterLink::IsValidLink(const TQClass_Record* GRecord) const {
    return GRecord && FDataObjectTypeFields->FindFieldDef(GRecord->GetValue(ParameterNameField)) &&
           FDataSourceItems.IndexOf(GRecord->GetValue(ParameterSourceField)) >= 0;
}

// Links each target field that has no link yet to the first unused column that matches its name or
// long text, ignoring case. Existing links are kept, and the result tells whether any were added.
bool TQClass_QMesImportParameterLink::AutoLink() {
    bool Added = false;
    for (int f = 0; f < FDataObjectTypeFields->Count(); ++f) {
        const TQClass_FieldDef* Field = FDataObjectTypeFields->FieldDef(f);
        const QString Name = Field->Field_Name();
        if (HasDatabaseParameter(Name)) continue;
        for (int i = 0; i < FDataSourceItems.Count(); ++i) {
            const QString Column = FDataSourceItems.Strings(i);
            // Also sees links added earlier in this run, so one column is never given to two
            // fields here.
            if (HasParameterDataSource(Column)) continue;
            // The second comparison lets a plain column DEPTH match the sample field "#DEPTH" made
            // by AddSampleTableFields.
            if (SameText(Column, Name) || SameText(QLatin1Char('#') + Column, Name) ||
                SameText(Column, Field->Field_Long())) {
                AddLink(Field, Column, QStringLiteral("1"));
                Added = true;
                break;
            }
        }
    }
    return Added;
}

bool TQClass_QMesImportParameterLink::DeleteInvalid() {
    return DeleteRecordsThatAreNot(*LinkItems(), [this](const TQClass_Record* R) { return IsValidLink(R); });
}

// Links every user parameter of a data type to a source column of the same name with factor 1. The
// links are appended to those already in the table, and the additional value table fields are left
// out.
void TQClass_QMesImportParameterLink::PrepareDataTypeLinks(const TQClass_MeasurementDataType* DataType) {
    if (!DataType) return;
    SetDataObjectTypeDesc(DataType->Descriptor());
    SetupDataTypeFields(DataType, false);
    for (int f = 0; f < FDataObjectTypeFields->Count(); ++f) {
        const TQClass_FieldDef* Field = FDataObjectTypeFields->FieldDef(f);
        AddLink(Field, Field->Field_Name(), QStringLiteral("1"));
    }
}

} // namespace quarvo
