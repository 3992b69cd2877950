// Table contents for display, export and import: unit conversions, dictionary recoding, the joined sample time
// stamp, spreadsheet dates, delimited text, the Maxima matrix, data-sequence blobs, and the long-table and
// Octoware measurement files as one row per sample.
#include "tables/TQClass_Table.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/QuarvoUnitAlgebra.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TUnitValueConversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quarvo {

namespace {

// Ends each line that LinesAsBytes writes and separates the lines of the comment that
// TransformLDMTable attaches to a value.
const QLatin1String CRLF("\r\n");
// CreateASCII falls back to this width for a table without field definitions, so each record then
// gives 255 values with 254 delimiters between them, whatever it really holds.
constexpr int ColumnsWithoutFieldDefs = 255;

// A value that the no-value markers of a field leave alone.
bool KeepsMarker(const TQClass_FieldDef* AField, const QString& AValue) {
    // A field that allows negative values has no markers here, so its values are converted like
    // other numbers. The trimming serves the test alone; the stored text keeps its blanks.
    return !AField->MesParamNegativeAllowed() && IsNoValueMarkerText(AValue.trimmed());
}

// The names sorted without regard to case, each once (the first spelling wins).
QStringList SortedUniqueNames(const QStringList& ANames) {
    // Empty names are dropped. The list pH, Cl, PH gives Cl, pH: the upper-case form decides what
    // counts as a duplicate, while the result keeps the spelling met first.
    QStringList result;
    QSet<QString> seen;
    for (const QString& name : ANames)
        if (!name.isEmpty() && !seen.contains(name.toUpper())) {
            seen.insert(name.toUpper());
            result << name;
        }
    std::stable_sort(result.begin(), result.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return result;
}

// The bytes as a new file beside the target, renamed over it: an existing file or link at the name is replaced,
// never written through.
void WriteNewFileInPlace(const QString& AFileName, const QByteArray& ABytes) {
    // The temporary file lies in the target's own directory, so the rename stays within one file
    // system. Automatic removal is off because the file must outlive this object; the failure path
    // below removes it by hand.
    QTemporaryFile file(AFileName + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(AFileName, file.errorString()));
    const QString temporary = file.fileName();
    // A short write and a failed flush both count as failure, and the file is closed before the
    // rename. The target is touched only once all bytes have been handed over, so after a failure
    // it still has its former content.
    const bool written = file.write(ABytes) == ABytes.size() && file.flush();
    file.close();
    if (!written || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(AFileName).constData()) != 0) {
        QFile::remove(temporary);
        throw EWriteError();
    }
}

// The last line gets a line end too, and the bytes are UTF-8 without a byte order mark.
QByteArray LinesAsBytes(const TStringList& ALines) {
    QString text;
    for (int i = 0; i < ALines.Count(); ++i) text += ALines[i] + CRLF;
    return text.toUtf8();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Interpretation and units

void TQClass_Table::MakeInterpretation(int AWhatToDo) {
    const TQClass_FieldDefs* fields = FieldDefs();
    for (int r = 0; r < RecordCount(); ++r) GetRecord(r)->MakeInterpretation(fields, AWhatToDo);
}

void TQClass_Table::MakeMesLoadInterpretation() {
    const TQClass_FieldDefs* fields = FieldDefs();
    for (int r = 0; r < RecordCount(); ++r) GetRecord(r)->MakeMesLoadInterpretation(fields);
}

// The choice of fields and their decimals depends only on the definitions and the unit system, so
// it is made once here and then applied to any number of records. FFields keeps the original field
// index, because skipped fields would otherwise shift the values.
TUnitValueConversion::TUnitValueConversion(const TQClass_FieldDefs& AFields, const QString& AUnitSystem,
                                           TConvertValuesOptions AOptions)
    : FUnitSystem(AUnitSystem),
      FFormat(AOptions.Contains(TConvertValuesOption::usccvop_FormatValues)),
      FLocalize(AOptions.Contains(TConvertValuesOption::usccvop_LocalizeDecimalSeparator)) {
    for (int f = 0; f < AFields.Count(); ++f) {
        const TQClass_FieldDef* field = AFields.FieldDef(f);
        if (!field) continue;
        // Without a unit system nothing is converted: fields with a valid unit are taken for
        // formatting alone, and without FormatValues no field is taken at all. With a unit system
        // only the fields that must be converted from the basic unit are taken.
        if (AUnitSystem.isEmpty()) {
            if (!FFormat || !field->HasValidUnit()) continue;
        } else if (!field->NeedFromBasicUnitConvert(AUnitSystem)) {
            continue;
        }
        FFields.push_back({f, field, field->GetNumericDisplayDecimals(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem)});
    }
}

// False means that the stored value stays as it is: it is empty, a no-value marker or not a number
// after the conversion. AText is written only on success, so callers may reuse one buffer across
// fields and records.
bool TUnitValueConversion::Convert(const TField& AField, const QString& AValue, QString& AText) const {
    if (AValue.isEmpty() || KeepsMarker(AField.Field, AValue)) return false;
    const QString converted =
        FUnitSystem.isEmpty()
            ? AValue
            : AField.Field->UnitConvertFromBasic(AValue, TFieldUnitType::FieldUnitSystemUnit, FUnitSystem, false);
    bool ok = false;
    const double number = TryTextToFloat(converted, ok);
    if (!ok) return false;
    // LocalizeDecimalSeparator has an effect only together with FormatValues. Unformatted numbers
    // keep the decimal point, the form in which TryTextToFloat reads values here.
    AText = FFormat ? FloatToStrFixedPoint(number, AField.Decimals) : FloatToStrPoint(number);
    if (FFormat && FLocalize) AText = PointToDecimalSeparator(AText);
    return true;
}

void TUnitValueConversion::ConvertRecord(TQClass_Record& ARecord) const {
    QString text;
    for (const TField& item : FFields)
        if (Convert(item, ARecord.GetValue(item.Index), text)) ARecord.SetValue(item.Index, text);
}

// The same conversion for a plain array of values in field order. Fields at or beyond ACount are
// passed over, so an array shorter than the field list is allowed.
void TUnitValueConversion::ConvertValues(QString* AValues, int ACount) const {
    QString text;
    for (const TField& item : FFields)
        if (item.Index < ACount && Convert(item, AValues[item.Index], text)) AValues[item.Index] = text;
}

// The values are overwritten in place and are taken to be in the basic unit. With a unit system
// given, a second call would convert values that are already converted.
void TQClass_Table::UNITSYSTEM_ConvertValues(const QString& AUnitSystem, TConvertValuesOptions AConvertValuesOptions) {
    const TUnitValueConversion conversion(*FieldDefs(), AUnitSystem, AConvertValuesOptions);
    if (conversion.IsEmpty()) return;
    for (int r = 0; r < RecordCount(); ++r) conversion.ConvertRecord(*GetRecord(r));
}

// Brings the source's values into the units of this table's fields, so that they can be taken over
// afterwards. It changes the source's records but leaves the units in its field definitions alone,
// so it must run once per set of values; a repeat would apply the factor again.
void TQClass_Table::UNITSYSTEM_ConvertSourceValues(TQClass_Table* ASourceTable) const {
    if (!ASourceTable || !QuarvoUnitSystem) return;
    const TQClass_FieldDefs* sourceFields = ASourceTable->FieldDefs();
    for (int f = 0; f < sourceFields->Count(); ++f) {
        const TQClass_FieldDef* source = sourceFields->FieldDef(f);
        if (!source || !source->HasValidUnit()) continue;
        // Fields are paired by name, so the column order of the two tables may differ. The value
        // is read and written at the source's index f, never at the target's.
        const TQClass_FieldDef* target = FieldDefs()->FindFieldDef(source->Field_Name());
        if (!target || !target->HasValidUnit()) continue;
        std::unique_ptr<TAffineConstant> affine;
        // Fields whose units need no transformation, or for which no affine constant was
        // delivered, keep their text exactly, without a detour through a number that could change
        // its notation.
        if (!QuarvoUnitSystem->NeedTransformation(source->Field_Unit(), target->Field_Unit(), affine) || !affine)
            continue;
        for (int r = 0; r < ASourceTable->RecordCount(); ++r) {
            TQClass_Record* record = ASourceTable->GetRecord(r);
            const QString value = record->GetValue(f);
            if (value.isEmpty() || KeepsMarker(source, value)) continue;
            bool ok = false;
            const double number = TryTextToFloat(value, ok);
            if (ok) record->SetValue(f, FloatToStrPoint(affine->Transform(number)));
        }
    }
}

void TQClass_Table::RecodeInputCodes() {
    const TQClass_FieldDefs* fields = FieldDefs();
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    // Leaves before the record loop when no field has a recoding dictionary, which spares a
    // dictionary look-up per field and record.
    if (!fields->HasRecodeDictionaries() || !registration) return;
    const TQClass_TableStructure* structure = TableStructure();
    for (int r = 0; r < RecordCount(); ++r) {
        TQClass_Record* record = GetRecord(r);
        // Only records in the update state are recoded; the content of the others stays as it was
        // read.
        if (record->RecordState() != TRecordState::trst_update) continue;
        // The first two fields are left out, so a dictionary assigned to one of them has no effect
        // here.
        for (int f = 2; f < fields->Count(); ++f) {
            const TQClass_FieldDef* field = fields->FieldDef(f);
            const QString value = record->GetValue(f);
            if (!field || value.isEmpty() || field->Field_Dic().isEmpty()) continue;
            // a field of a dictionary without recoding keeps its content as entered
            const IQuarvoDictionary* dictionary = registration->GetDictionaryByDescriptor(field->Field_Dic());
            if (!dictionary || !dictionary->UseRecode()) continue;
            // The structure is asked with the table's own field index, so both field lists must
            // have the same order. In a type 2 layer table, for example, field 9 is passed on with
            // SEP position 6.
            record->SetValue(f, registration->EDIT_RecodeCodes(value, field->Field_Dic(),
                                                               structure->IsSEPCompatible(f),
                                                               structure->GetSEPDefWB(f)));
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Dates

void TQClass_Table::BuildSMPDATTIM() {
    TQClass_FieldDefs* fields = OwnFieldDefs();
    // The plain names are tried first, then those prefixed with a table name and a colon, as
    // joined tables have them. Date and time must be found under the same prefix; a date from one
    // table is not combined with a time from another.
    QStringList prefixes{QString()};
    TStringList tableNames;
    fields->GetTableNames(tableNames);
    for (int i = 0; i < tableNames.Count(); ++i) prefixes << tableNames[i] + QLatin1Char(':');
    int dateField = -1;
    int timeField = -1;
    QString prefix;
    for (const QString& candidate : prefixes) {
        dateField = fields->FindFieldIndex(candidate + QStringLiteral("SMPDATE"));
        timeField = fields->FindFieldIndex(candidate + QStringLiteral("SMPTIME"));
        if (dateField >= 0 && timeField >= 0) {
            prefix = candidate;
            break;
        }
    }
    // Without a complete pair the table is left unchanged. The indexes then come from the last
    // prefix tried, and at least one of them is negative.
    if (dateField < 0 || timeField < 0) return;

    // The stamp is appended at the end first, so that the indexes of the date and time fields stay
    // valid while the records are filled.
    fields->AddField(prefix + QStringLiteral("SMPDATTIM"), QStringLiteral("S"), 20, 10, GetText(5186));
    const int stampField = fields->Count() - 1;
    for (int r = 0; r < RecordCount(); ++r) {
        TQClass_Record* record = GetRecord(r);
        const TDateTime date = DMYTextToDate(record->GetValue(dateField));
        // A record without a date gets no stamp, even if it has a time.
        if (date == 0) continue;
        TDateTime time = 0;
        try {
            time = HHMMTextToTime(record->GetValue(timeField));
        } catch (const std::exception&) {
            time = 0;   // a time out of range joins as midnight
        }
        // The date counts whole days and the time is a fraction of a day, so the sum is the
        // moment: 06:00 adds 0.25.
        record->SetValueTimeStamp(stampField, date + time);
    }

    std::unique_ptr<TQ_Quarvo> copyOwner = fields->CreateCopy();
    auto* copy = static_cast<TQClass_FieldDefs*>(copyOwner.get());
    // The stamp takes the date's place. From ID, SMPDATE, SMPTIME, X and the appended stamp, the
    // exchange makes ID, stamp, SMPTIME, X, SMPDATE; freeing the time and then the last field
    // leaves ID, stamp, X.
    copy->Exchange(stampField, dateField);
    copy->AtFree(timeField);
    copy->AtFree(copy->Count() - 1);
    copy->RenumberFieldCnt();
    // The work is done on a copy because the table's own list must still describe the old column
    // positions while the records are mapped. Only afterwards is it emptied and filled from the
    // copy.
    MapToStructure(copy);
    fields->Clear();
    fields->AddCollectionClassItems(copy);
    fields->RenumberFieldCnt();
}

void TQClass_Table::ConvertXLSDates() {
    TQClass_FieldDefs* fields = OwnFieldDefs();
    for (int f = 0; f < fields->Count(); ++f) {
        TQClass_FieldDef* field = fields->FieldDef(f);
        if (!field) continue;
        const TQuarvoFieldType type = field->FieldTypeType();
        if (type == TQuarvoFieldType::quarft_TimeStamp) {
            for (int r = 0; r < RecordCount(); ++r) {
                TQClass_Record* record = GetRecord(r);
                TDateTime stamp = 0;
                try {
                    stamp = DMYTextToDateOrZero(record->GetValue(f));
                } catch (const std::exception&) {
                    continue;
                }
                // A whole number has no time of day, so such a stamp is rewritten as a plain date:
                // 45000 is, 45000.5 is not. Empty values and texts that cannot be read keep their
                // content.
                if (stamp != 0 && stamp == std::floor(stamp)) record->SetValue(f, DateToDMY(stamp));
            }
        }
        // This follows the record loop and applies even when no value was rewritten. From here on
        // the texts stand as they are and are no longer read as dates.
        if (type == TQuarvoFieldType::quarft_TimeStamp || type == TQuarvoFieldType::quarft_Date)
            field->SetField_Type(QStringLiteral("C"));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Delimited text

void TQClass_Table::ReadFromASCII(const TStringList& AASCIIData, QChar ADelimiter, bool AHasHeader) {
    // Records and fields are added without clearing, and values are set from index 0, so the table
    // should be empty beforehand.
    QStringList names;
    int columns = 0;
    TStringList parts;
    for (int i = 0; i < AASCIIData.Count(); ++i) {
        QString line = AASCIIData[i];
        if (ADelimiter == QLatin1Char(' ')) line.replace(QStringLiteral("  "), QStringLiteral(" "));
        SplitTextByChar(line, ADelimiter, parts, false, false);
        // Lines may differ in length; the longest one, header included, decides how many fields
        // are made. That is why the fields are added only after all lines are read.
        columns = std::max(columns, parts.Count());
        if (AHasHeader && i == 0) {
            for (int p = 0; p < parts.Count(); ++p) names << parts[p];
            continue;
        }
        TQClass_Record* record = AppendRecord();
        for (int p = 0; p < parts.Count(); ++p) record->SetValue(p, parts[p]);
    }
    TQClass_FieldDefs* fields = OwnFieldDefs();
    for (int c = 0; c < columns; ++c) {
        // A column beyond the header, or with an empty heading, is named by its position counted
        // from 1: the third becomes "Col 3".
        const QString name = c < names.size() && !names.at(c).isEmpty() ? names.at(c)
                                                                         : QStringLiteral("Col ") + QString::number(c + 1);
        fields->AddField(name, QStringLiteral("C"), 255, 0);
    }
}

void TQClass_Table::ReadFromASCII(const QString& AFileName, QChar ADelimiter, bool AHasHeader) {
    TStringList lines;
    lines.SetText(LoadTextFile(AFileName));
    ReadFromASCII(lines, ADelimiter, AHasHeader);
}

void TQClass_Table::CreateASCII(TStringList& ADestination, QChar ADelimiter, TExportHeaderType AHeaderType,
                                const QString& AUnitSystem) const {
    // Lines are appended to ADestination and earlier ones are kept; DebugTable relies on this to
    // put the descriptor first.
    const TQClass_FieldDefs* fields = FieldDefs();
    if (AHeaderType != TExportHeaderType::meh_None) {
        QStringList header;
        for (int f = 0; f < fields->Count(); ++f) {
            const TQClass_FieldDef* field = fields->FieldDef(f);
            const bool shortName = AHeaderType == TExportHeaderType::meh_Shortname ||
                                   AHeaderType == TExportHeaderType::meh_ShortWithUnit;
            QString name = shortName ? field->Field_Name() : field->Field_Long();
            if (AHeaderType == TExportHeaderType::meh_ShortWithUnit ||
                AHeaderType == TExportHeaderType::meh_LongWithUnit)
                name = field->CheckAddFieldUnit(name, TFieldUnitType::FieldUnitSystemUnit, AUnitSystem,
                                                TBuildLocalizeStringType::BuildLocalizeUIString,
                                                TResourceLanguage::gstr_automatic);
            header << name;
        }
        const QString line = header.join(ADelimiter);
        if (!line.isEmpty()) ADestination.Add(line);
    }
    const int columns = fields->Count() > 0 ? fields->Count() : ColumnsWithoutFieldDefs;
    // A semicolon as delimiter leaves the comma free for decimals, so the delimiter alone decides
    // the notation. With any other delimiter the values go out as stored.
    const bool commaDecimals = ADelimiter == QLatin1Char(';');
    QString line;
    for (int r = 0; r < RecordCount(); ++r) {
        const TQClass_Record* record = GetRecord(r);
        line.clear();
        for (int c = 0; c < columns; ++c) {
            if (c > 0) line += ADelimiter;
            QString value = record->GetValue(c);
            if (commaDecimals && value.size() >= 2 && value.contains(QLatin1Char('.'))) {
                bool ok = false;
                const double number = TryTextToFloat(value, ok);
                // A value that reads as zero keeps its point: "12.5" becomes "12,5", while "0.00"
                // stays "0.00".
                if (!(ok && number == 0)) value.replace(QLatin1Char('.'), QLatin1Char(','));
            }
            line += value;
        }
        ADestination.Add(line);
    }
}

void TQClass_Table::SaveToSimpleCSV(const QString& AFileName, TExportHeaderType AHeaderType,
                                    const QString& AUnitSystem) const {
    // Where the comma is the decimal separator, the semicolon is chosen, which also makes
    // CreateASCII write decimal commas; so the two do not collide.
    const QChar delimiter = FormatSettings.DecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    TStringList lines;
    CreateASCII(lines, delimiter, AHeaderType, AUnitSystem);
    SaveTextFileUTF8(AFileName, lines.Text());
}

void TQClass_Table::SaveMaximaMatrix(const QString& AFileName) const {
    TStringList rows;
    // The comma as delimiter keeps decimal points, as the matrix syntax needs. Rows 1,2 and 3,4
    // become "[1,2]," and "[3,4]"; the last row gets no comma.
    CreateASCII(rows, QLatin1Char(','), TExportHeaderType::meh_None, QString());
    TStringList lines;
    lines.Add(QStringLiteral("M : matrix("));
    for (int i = 0; i < rows.Count(); ++i)
        lines.Add(QLatin1Char('[') + rows[i] + QLatin1Char(']') + (i + 1 < rows.Count() ? QStringLiteral(",") : QString()));
    lines.Add(QStringLiteral(");"));
    WriteNewFileInPlace(ResolveFileCase(AFileName), LinesAsBytes(lines));
}

void TQClass_Table::DebugTable() const {
    TStringList lines;
    lines.Add(TableDescriptor());
    CreateASCII(lines, QLatin1Char(';'), TExportHeaderType::meh_Shortname, QString());
    // The name is fixed, so each call replaces the previous dump.
    WriteNewFileInPlace(QDir::tempPath() + QStringLiteral("/Table.txt"), LinesAsBytes(lines));
}

// ---------------------------------------------------------------------------------------------------------------
// Measurement files

void TQClass_Table::AddDataSequenceBlobString(int ASNDID, const QString& ABlobString) {
    if (ABlobString.isEmpty()) return;
    TStringList lines;
    lines.SetText(ABlobString);
    TStringList parts;
    for (int i = 0; i < lines.Count(); ++i) {
        SplitTextByChar(lines[i], QLatin1Char('\t'), parts, false, false);
        // A tab at the end of a line leaves an empty last part, which is dropped: "0", tab, "1.5",
        // tab counts as two values. A line with nothing left gives no record.
        if (parts.Count() > 0 && parts[parts.Count() - 1].isEmpty()) parts.Delete(parts.Count() - 1);
        if (parts.Count() == 0) continue;
        TQClass_Record* record = AppendRecord();
        // The number is the line's position in the text, skipped lines included: with an empty
        // second line the records get 1 and 3. Numbering starts again at 1 for each call.
        record->RecordID = i + 1;
        record->SetValue(2, QString::number(ASNDID));
        record->SetValue(3, parts[0]);
        if (parts.Count() > 1) record->SetValue(4, parts[1]);
    }
}

bool TQClass_Table::TransformLDMTable(const TQClass_Table* ASourceTable, const TQClass_QMesImportDataSourceLDM* AOptions) {
    TQClass_FieldDefs* fields = OwnFieldDefs();
    // The table is emptied before the arguments are checked, so it is empty after a false result.
    // The source must therefore be a different table.
    fields->Clear();
    ClearRecords();
    if (!ASourceTable || !AOptions) return false;
    const TQClass_FieldDefs* source = ASourceTable->FieldDefs();
    const TQClass_StringList* groupList = AOptions->GroupFields();
    QStringList groupNames;
    for (int i = 0; groupList && i < groupList->Count(); ++i) groupNames << groupList->GetString(i);
    const int parameterField = source->FindFieldIndex(AOptions->ParameterField());
    const int valueField = source->FindFieldIndex(AOptions->ValueField());
    if (groupNames.isEmpty() || parameterField < 0 || valueField < 0) return false;
    std::vector<int> groupFields;
    for (const QString& groupName : groupNames) {
        const int index = source->FindFieldIndex(groupName);
        if (index < 0) return false;
        groupFields.push_back(index);
    }

    // The group fields take the first columns and the parameters follow. Group fields WELL and DAY
    // with parameters pH and Cl give WELL, DAY, Cl, pH; a column index below groupCount is thus
    // never a parameter.
    for (int index : groupFields) fields->AddClassCopyToCollection(source->FieldDef(index));
    QStringList parameterNames;
    for (int r = 0; r < ASourceTable->RecordCount(); ++r)
        parameterNames << ASourceTable->GetRecord(r)->GetValue(parameterField).trimmed();
    const QStringList parameters = SortedUniqueNames(parameterNames);
    for (const QString& name : parameters) fields->AddField(name, QStringLiteral("C"), 255, 0);
    fields->RenumberFieldCnt();

    // Source fields that are neither group, parameter nor value field get no column. Their
    // definitions go to the table's class data, which takes ownership, and otherFields remembers
    // their source indexes for the comments below.
    auto others = CreateRuntime<TQClass_FieldDefs>();
    std::vector<int> otherFields;
    for (int f = 0; f < source->Count(); ++f) {
        const bool isGroup = std::any_of(groupNames.begin(), groupNames.end(), [&](const QString& name) {
            return name.compare(source->FieldDef(f)->Field_Name(), Qt::CaseInsensitive) == 0;
        });
        if (isGroup || f == parameterField || f == valueField) continue;
        others->AddClassCopyToCollection(source->FieldDef(f));
        otherFields.push_back(f);
    }
    SetTableClassData(std::move(others));

    QHash<QString, TQClass_Record*> rows;
    const int groupCount = int(groupFields.size());
    for (int r = 0; r < ASourceTable->RecordCount(); ++r) {
        const TQClass_Record* sourceRecord = ASourceTable->GetRecord(r);
        const QString parameter = sourceRecord->GetValue(parameterField).trimmed();
        const QString value = sourceRecord->GetValue(valueField).trimmed();
        const int column = parameter.isEmpty() ? -1 : fields->FindFieldIndex(parameter);
        // This drops samples without a value or parameter name, and also a parameter named like a
        // group field, whose look-up would find the group column and overwrite it.
        if (column < groupCount || value.isEmpty()) continue;
        QString key;
        for (int index : groupFields) key += sourceRecord->GetValue(index);
        // Samples whose group values agree without regard to case share one row. The reference
        // points into the hash, so nothing may be inserted into rows until the new record has been
        // stored through it.
        TQClass_Record*& row = rows[key.toUpper()];
        if (!row) {
            row = AppendRecord();
            for (int g = 0; g < groupCount; ++g) row->SetValue(g, sourceRecord->GetValue(groupFields[size_t(g)]));
        }
        // If a parameter occurs again for the same row, the later sample replaces the earlier
        // value and, where there are other fields, its comment.
        row->SetValue(column, value);
        if (!otherFields.empty()) {
            QStringList comment;
            for (int f : otherFields) comment << source->FieldDef(f)->Field_Name() + QLatin1Char(':') + sourceRecord->GetValue(f);
            row->ValueNeeded(column)->MesValueExtensionNeed()->SetMesComment(comment.join(CRLF));
        }
    }
    return RecordCount() > 0;
}

bool TQClass_Table::TransformOctowareTable(const QString& AFileName) {
    TQClass_FieldDefs* fields = OwnFieldDefs();
    fields->Clear();
    ClearRecords();
    auto file = CreateRoot<TQClass_Table>();
    file->ReadFromASCII(AFileName, QLatin1Char('\\'), false);

    // Cuts off everything up to the first ">". A text without one comes back whole, since the
    // index -1 plus 1 is 0.
    const auto afterMarker = [](const QString& AText) { return AText.mid(AText.indexOf(QLatin1Char('>')) + 1); };
    // The file is gone through twice: the parameter names are collected first, because their
    // columns must exist before values can be assigned.
    QStringList parameterNames;
    for (int r = 0; r < file->RecordCount(); ++r) {
        const QString first = file->GetRecord(r)->GetValue(0);
        if (first.startsWith(QLatin1String("PPA>"))) parameterNames << afterMarker(first).trimmed();
    }
    fields->AddField(QStringLiteral("ID"), QStringLiteral("C"), 255, 0);
    fields->AddField(GetText(6211), QStringLiteral("C"), 100, 0);
    fields->AddField(QStringLiteral("SMPNAME"), QStringLiteral("C"), 50, 0);
    fields->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
    fields->AddField(QStringLiteral("SMPTIME"), QStringLiteral("C"), 5, 0);
    for (const QString& name : SortedUniqueNames(parameterNames)) fields->AddField(name, QStringLiteral("C"), 255, 0);
    fields->RenumberFieldCnt();

    TQClass_Record* current = nullptr;
    for (int r = 0; r < file->RecordCount(); ++r) {
        const TQClass_Record* line = file->GetRecord(r);
        const QString first = line->GetValue(0);
        if (first.startsWith(QLatin1String("OCT>"))) {
            // An OCT line opens a record, and the EST and PPA lines after it fill that record
            // until the next OCT line. Those before the first OCT line are ignored.
            current = AppendRecord();
            current->SetValue(0, afterMarker(first));
            const QString moment = line->GetValue(1);
            // The part before the first blank goes to SMPDATE and the rest to SMPTIME; without a
            // blank the whole text is the date and the time stays empty.
            const qsizetype blank = moment.indexOf(QLatin1Char(' '));
            current->SetValue(3, blank < 0 ? moment : moment.left(blank));
            if (blank >= 0) current->SetValue(4, moment.mid(blank + 1));
            current->SetValue(2, line->GetValue(6));
        } else if (current && first.startsWith(QLatin1String("EST>"))) {
            current->SetValue(1, afterMarker(first));
        } else if (current && first.startsWith(QLatin1String("PPA>"))) {
            const QString name = afterMarker(first).trimmed();
            const int column = name.isEmpty() ? -1 : fields->FindFieldIndex(name);
            // Columns 0 to 4 are the fixed ones, so a parameter named like one of them, such as
            // SMPNAME, cannot overwrite it. The two parts are joined without a gap: "<" and "0.5"
            // give "<0.5".
            if (column >= 5) current->SetValue(column, line->GetValue(2).trimmed() + line->GetValue(3).trimmed());
        }
    }
    return RecordCount() > 0;
}

} // namespace quarvo
