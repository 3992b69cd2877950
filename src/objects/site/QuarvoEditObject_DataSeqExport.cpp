// The site object under edit: one data sequence written as a delimited text file.
#include "objects/site/TQClass_QuarvoEditObject.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "objects/site/QuarvoDataSequenceFields.h"
#include "platform/CodePages.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFiles.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

using namespace dataseq;

namespace {

// The field's unit symbol in the unit system, as the interface shows it, in square brackets after a blank; empty
// for a field without unit.
QString UnitSuffix(const TQClass_FieldDef* AField, const QString& AUnitSystem) {
    if (!AField || AField->Field_Unit().isEmpty()) return QString();
    return QLatin1String(" [") +
           AField->GetFieldUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem,
                                      TBuildLocalizeStringType::BuildLocalizeUIString,
                                      TResourceLanguage::gstr_automatic) +
           QLatin1Char(']');
}

// A number in general notation with the program's decimal separator; a text that is no number as it stands.
QString NumberText(const QString& AValue) {
    bool ok = false;
    const double number = TryTextToFloat(AValue, ok);
    return ok ? FloatToStrGeneralLocal(number) : AValue;
}

// A cell of the file: one holding the separator, a double quote or a line break goes in double quotes with its
// quotes doubled, so that a reader finds the same columns; every other cell as it stands.
QString CsvCell(const QString& AText, const QString& ASeparator) {
    if (!AText.contains(ASeparator) && !AText.contains(QLatin1Char('"')) && !AText.contains(QLatin1Char('\n')) &&
        !AText.contains(QLatin1Char('\r')))
        return AText;
    QString quoted = AText;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

void TQClass_QuarvoEditObject::DATASEQ_ExportCsv(TSVO_SndListType ASndListType, const QString& ADataSeqDesc,
                                                 const QString& ADataSeqName, const QString& AFolderName) {
    const TQClass_Table* source = Edit_FindDataSequenceTable(ASndListType, ADataSeqDesc);
    if (!source) return;
    // a copy in the editing structure and the user's units; the object's own table stays as it is
    auto table = CreateRoot<TQClass_Table>();
    table->AssignClass(source);
    DATASEQ_PrepareEditStructure(*table, ADataSeqDesc);
    const QString unitSystem = GetQuarvoCurrentUnitSystem();
    table->UNITSYSTEM_ConvertValues(unitSystem, {});

    const QString sep(FormatSettings.ListSeparator);
    const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    QString text;
    const auto addLine = [&text](const QString& ALine) { text += ALine + QLatin1String("\r\n"); };
    addLine(QLatin1String("LONGNAME") + sep + CsvCell(GENDATA_GetLongName(), sep));
    addLine(QLatin1String("SNDNAME") + sep + CsvCell(ADataSeqName, sep));
    QString header = CsvCell(QLatin1String("DEPTH") + UnitSuffix(fields->FieldDef(FieldDEPTH), unitSystem), sep);
    for (int f = FieldSNDVALUE; f < fields->Count(); ++f)
        header += sep + CsvCell(fields->FieldDef(f)->Field_Long() + UnitSuffix(fields->FieldDef(f), unitSystem), sep);
    addLine(header);
    for (int r = 0; r < table->RecordCount(); ++r) {
        const TQClass_Record* record = table->GetRecord(r);
        QString line = CsvCell(NumberText(record->GetValue(FieldDEPTH)), sep);
        for (int f = FieldSNDVALUE; f < fields->Count(); ++f) {
            const QString value = record->GetValue(f);
            line += sep + CsvCell(fields->FieldDef(f)->IsDouble() ? NumberText(value) : value, sep);
        }
        addLine(line);
    }
    // in the system's ANSI code page, every line break of a value a CR LF as well
    TStringList lines;
    lines.SetText(text);
    SaveFileReplacing(AFolderName + ValidFileName(GENDATA_GetLongName() + QLatin1Char('_') + ADataSeqName) +
                          QLatin1String(".CSV"),
                      EncodeAnsi(lines.Text(), SystemAnsiCodePage()));
}

} // namespace quarvo
