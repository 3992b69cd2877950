/*
 * Turns a dictionary held in memory into two tables in an open database.
 * ExportDictionaryToDatabase runs the whole path: it settles both table names, builds and writes
 * the code table, then does the same for the sign table. BuildSignTable fills the second table
 * from the codes and parameters and takes its packed numbers from SignOption1 and SignOption2.
 * Both tables go through WriteTable, which brings the columns of the database table in line before
 * it replaces the rows. The column blocks of the sign table follow one list of standards, and the
 * position in that list fixes where a block starts.
 */
#include "dictionaries/TQClass_DictionaryExport.h"

#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/TQClass_TableDictionaries.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QVector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DictionaryExport)

namespace {

// The columns of one standard's block: name ending, type, length.
struct TSignColumn {
    const char* Ending;
    const char* Type;
    int Length;
};
// The order is binding: BuildSignTable creates the columns from this list but writes the values by
// fixed offsets 0 to 8 within the block. A column that is moved or inserted here needs the same
// change there and in ReplColumn.
constexpr TSignColumn SignColumns[] = {
    {"_OPT1", "N", 10}, {"_OPT2", "N", 10}, {"_OPT3", "N", 10}, {"_REPL", "C", 80},   {"_SNO", "N", 10},
    {"_FCOL", "N", 10}, {"_BCOL", "N", 10}, {"_PROZ", "N", 3},  {"_FORMEL", "C", 80},
};
constexpr int BlockSize = int(std::size(SignColumns));
constexpr int ReplColumn = 3;

// The dictionary's own standard, then the other standards of its codes in the order of their list.
QVector<quint16> ExportStandards(const TQClass_Dictionary& ADictionary) {
    const quint16 own = ADictionary.Description()->DefaultStandard();
    // The own standard has to come first, because BuildSignTable takes position 0 as the own one.
    // With own standard 3 and the list 1, 3, 5 the result is 3, 1, 5.
    QVector<quint16> standards{own};
    for (quint16 standard : ADictionary.Codes()->Languages)
        if (!standards.contains(standard)) standards << standard;
    return standards;
}

QString WithMarkedTrailingBlank(const QString& AText) {
    // The apostrophe keeps the blank from being the last character: "ab " becomes "ab '". Text
    // without a trailing blank, empty text included, passes unchanged.
    return AText.endsWith(QLatin1Char(' ')) ? AText + QLatin1Char('\'') : AText;
}

// The table exists afterwards with every column of the definitions: created when missing, the missing columns
// added when it exists. The definitions then carry the physical types of the table's columns.
void CheckExtendOrCreate(TQDOBASDatabase& ADatabase, const QString& ATableName, TQClass_FieldDefs& AFields) {
    if (ADatabase.QDO_TableExists(ATableName)) {
        for (int i = 0; i < AFields.Count(); ++i) {
            // Columns are looked up by name and added singly, so a dictionary that gained one
            // standard since the last export gets the nine columns of that block and keeps the
            // rest.
            const TQClass_FieldDef& field = *AFields.FieldDef(i);
            if (!ADatabase.QDO_FieldExists(ATableName, field.Field_Name()))
                ADatabase.AlterTableAddField(ATableName, field);
        }
        // Added columns need not stand where the definitions have them, so the check has to accept
        // another column order.
        ADatabase.CheckTableInDB(ATableName, TDDLAction::tddl_Check, AFields,
                                 {TCheckTableOption::ctopt_AllowAlternateOrder}, QString());
    } else {
        ADatabase.CheckTableInDB(ATableName, TDDLAction::tddl_CheckOrCreate, AFields, {}, QString());
    }
}

// The rows of the table replace those of the database table, as one unit unless the caller's transaction is open.
void ReplaceRows(TQDOBASDatabase& ADatabase, const QString& ATableName, TQClass_Table& ATable) {
    // With a transaction already open, commit and rollback are left to the caller; an error here
    // is then just passed on.
    const bool own = !ADatabase.QDO_InTransaction();
    if (own) ADatabase.QDO_BeginTransaction();
    try {
        ADatabase.DeleteTableData(ATableName, TQDO_SQLClause());
        ADatabase.InsertTableData(ATableName, ATable, true);
        // The commit stands inside the try block, so a commit that throws also leads to the
        // rollback.
        if (own) ADatabase.QDO_CommitTransaction();
    } catch (...) {
        if (own) ADatabase.QDO_RollbackTransaction();
        throw;
    }
}

void WriteTable(TQDOBASDatabase& ADatabase, const QString& ATableName, TQClass_Table& ATable) {
    // The columns come first, since the insert relies on them and on the physical types that the
    // check puts into the definitions. This runs before ReplaceRows opens its own transaction, so
    // rolling back the rows there does not take back added columns.
    CheckExtendOrCreate(ADatabase, ATableName, *ATable.TableStructure()->GetFieldDefs());
    ReplaceRows(ADatabase, ATableName, ATable);
}

} // namespace

// Example for layout A: intensity 3, the first and third flag set (5) and grammar type 2 in use
// (0x12) give 0x00120503. With symbol-log group 2 in the own standard the same values give
// 0x03051211, where the lowest byte 0x11 is 17 = 2 + 15.
qint32 TQClass_DictionaryExport::SignOption1(const TQClass_DictionaryCode& ACode, const TQClass_DictionaryCodeDef& ADef,
                                             bool AOwnStandard) {
    const TQClass_DictionaryCodeSign* sign = ADef.Sign();
    const TQClass_DictionaryCodeGrammar* grammar = ADef.Grammar();
    // An intensity of 16 or more is written as 0. In layout A it would otherwise look like a
    // symbol-log group, because a lowest byte from 16 upwards marks layout B.
    const quint32 intensity = sign && sign->Intensity() < 16 ? sign->Intensity() : 0;
    quint32 flags = 0;
    // The four flags belong to the code as a whole, not to one definition, so they go into the
    // block of the own standard and stay 0 in the others.
    if (AOwnStandard)
        flags = quint32(ACode.SyntaxOptionMeasurementPoint()) | quint32(ACode.SyntaxOptionWellDesignPoint()) << 1 |
                quint32(ACode.TranslateOptionUseCommaSeparator()) << 2 |
                quint32(ACode.TranslateOptionTopDepthOnly()) << 3;
    const quint32 grammarType = grammar ? quint32(grammar->GrammarType()) : 0;
    // The type takes the low three bits and the use flag adds 16; a type above 7 is written as 0
    // so that it cannot run into the flag.
    const quint32 grammarByte =
        (grammarType < 8 ? grammarType : 0) | (grammar && grammar->UseGrammar() ? quint32(1) << 4 : 0);
    if (AOwnStandard && ACode.SymbolLogGroup() != 0)
        return qint32(quint32(quint8(ACode.SymbolLogGroup() + 15)) | grammarByte << 8 | flags << 16 | intensity << 24);
    return qint32(intensity | flags << 8 | grammarByte << 16);
}

// Example: graphic type 3, draw order 2, alignment 1, line style 4 and symbol 5 give 0x05040A03.
// The second byte holds draw order and alignment together: 2 + 1 * 8 = 10. A definition without a
// graphic gives 0.
qint32 TQClass_DictionaryExport::SignOption2(const TQClass_DictionaryCodeDef& ADef) {
    const TQClass_DictionaryCodeGraphic* graphic = ADef.Graphic();
    if (!graphic) return 0;
    const quint32 drawOrder = graphic->DrawOrder() < 8 ? graphic->DrawOrder() : 0;
    const quint32 textAlign = graphic->TextAlign() < 8 ? graphic->TextAlign() : 0;
    // Type and symbol number keep their low byte, so symbol 300 is written as 44. A symbol byte of
    // 128 or more sets the top bit and the stored number is negative, with the same bits.
    return qint32((graphic->GraphicType() & 0xFFu) | drawOrder << 8 | textAlign << 11 |
                  quint32(graphic->LineStyle()) << 16 | (graphic->SymbolNumber() & 0xFFu) << 24);
}

void TQClass_DictionaryExport::BuildSignTable(TQClass_Table& ATable, const TQClass_Dictionary& ADictionary) {
    const QVector<quint16> standards = ExportStandards(ADictionary);
    TQClass_FieldDefs& fields = *ATable.TableStructure()->GetFieldDefs();
    // SIGNCODE is column 0, which is why the blocks below start at 1. It holds code names and
    // parameter names alike.
    fields.AddField(QStringLiteral("SIGNCODE"), QStringLiteral("C"), 80, 0);
    for (quint16 standard : standards)
        for (const TSignColumn& column : SignColumns)
            fields.AddField(QLatin1Char('L') + QString::number(standard) + QLatin1String(column.Ending),
                            QLatin1String(column.Type), column.Length, 0);

    const TQClass_DictionaryCodes& codes = *ADictionary.Codes();
    for (int i = 0; i < codes.Count(); ++i) {
        const TQClass_DictionaryCode& code = *codes.Code(i);
        TQClass_Record& record = *ATable.AppendRecord();
        record.SetValue(0, code.Code());
        for (int s = 0; s < standards.size(); ++s) {
            const TQClass_DictionaryCodeDef* def = code.CodeDefs()->FindCodeDef(standards[s]);
            // A code without a definition for this standard leaves the nine columns of the block
            // unset.
            if (!def) continue;
            const bool own = s == 0;
            // The second standard (s = 1) starts at column 10 and has its _REPL text in column 13.
            const int base = 1 + s * BlockSize;
            const TQClass_DictionaryCodeSign* sign = def->Sign();
            record.SetValueInt(base, SignOption1(code, *def, own));
            record.SetValueInt(base + 1, SignOption2(*def));
            record.SetValueInt(base + 2, own ? qint32(code.CodeGroupOptions()) : 0);
            record.SetValue(base + ReplColumn, def->Norm());
            // Two sign numbers share one column: Sign2 = 2 and Sign1 = 5 give 2 * 65536 + 5 =
            // 131077. The sum is taken unsigned so that a large Sign2 does not overflow a signed
            // number.
            record.SetValueInt(base + 4, sign ? qint32(quint32(sign->Sign2()) * 65536u + sign->Sign1()) : 0);
            record.SetValueInt(base + 5, sign ? qint32(sign->SignColor()) : 0);
            record.SetValueInt(base + 6, sign ? qint32(sign->BackColor()) : 0);
            record.SetValueInt(base + 7, sign ? sign->BarWide() : 0);
            record.SetValue(base + 8, sign ? sign->PercentFormula() : QString());
        }
    }
    // Parameters follow the codes in the same table and fill just the name and the _REPL column of
    // the standards they are defined for. Their norm text gets the blank marked, while that of a
    // code is written as it is.
    const TQClass_DictionaryParams& params = *ADictionary.Params();
    for (int i = 0; i < params.Count(); ++i) {
        const TQClass_DictionaryParam& param = *params.Param(i);
        TQClass_Record& record = *ATable.AppendRecord();
        record.SetValue(0, param.ParamName());
        for (int s = 0; s < standards.size(); ++s)
            if (const TQClass_DictionaryParamDef* def = param.ParamDefs()->FindParamDef(standards[s]))
                record.SetValue(1 + s * BlockSize + ReplColumn, WithMarkedTrailingBlank(def->Norm()));
    }
}

void TQClass_DictionaryExport::ExportDictionaryToDatabase(const TQClass_Dictionary& ADictionary,
                                                          TQDOBASDatabase& ADatabase) const {
    const TQClass_DictionaryDescription& description = *ADictionary.Description();
    // the descriptor becomes two table names: refused before anything is written when it is no plain name
    const QString codeTable = QDO_SQLTableName(description.Descriptor());
    // Both names are formed before the first write, so a name error in either leaves the database
    // untouched.
    const QString signTable = QDO_SQLTableName(codeTable + QStringLiteral("_SIGN"));

    auto codes = CreateRoot<TQClass_Table>();
    Dictionary_BuildTable(*codes, ADictionary, false);
    WriteTable(ADatabase, codeTable, *codes);

    auto signs = CreateRoot<TQClass_Table>();
    BuildSignTable(*signs, ADictionary);
    if (QAction) QAction->SetActionTxt(description.DisplayName());
    // This is the one point where a cancel is looked at: the code table is complete by now and the
    // sign table has not been started.
    if (ProgressCancelled) return;
    WriteTable(ADatabase, signTable, *signs);
}

} // namespace quarvo
