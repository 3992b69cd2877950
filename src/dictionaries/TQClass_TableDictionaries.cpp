/*
 * Converts between tables and code dictionaries in both directions. Filling and refreshing walk
 * the records once, with hash sets and maps beside the dictionary's code list that detect repeated
 * codes and long texts without searching it. Both write as they go and undo nothing, so an error
 * leaves the records handled before it in the dictionary; the refresh prepares the run-time data
 * on either way out. Building the edit table only reads the dictionary and addresses fields by
 * position, so the order in which fields are added and the indices used for the records must
 * change together.
 */
#include "dictionaries/TQClass_TableDictionaries.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>
#include <QSet>

namespace quarvo {

namespace {

// An empty name while GlobalTranslationTypes is not set, so field captions and error texts still
// work without it.
QString StandardName(quint16 AStandard) {
    return GlobalTranslationTypes ? GlobalTranslationTypes->GetTypeName(AStandard) : QString();
}

// The edit table shows a trailing blank by an apostrophe after it.
QString MarkTrailingBlank(const QString& AText) {
    // "AB " becomes "AB '"; a text without a trailing blank, also an empty one, stays as it is.
    return AText.endsWith(QLatin1Char(' ')) ? AText + QLatin1Char('\'') : AText;
}

// The categories of a text: blanks removed, split at ",", empty parts dropped.
QStringList SplitCategories(const QString& AText) {
    // Blanks inside a name go too: "A 1, B,,C" gives A1, B, C.
    QString text = AText;
    text.remove(QLatin1Char(' '));
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

void DICTIONARY_FillFromTable(const TQClass_Table& ATable, TQClass_Dictionary& ADictionary, bool AReadNorm) {
    // Both sets start empty, so repeats are judged among this table's records only, by the texts
    // trimmed on the right and with case.
    TQClass_DictionaryCodes& codes = *ADictionary.Codes();
    QSet<QString> seenCodes;
    QSet<QString> seenLongs;
    seenCodes.reserve(ATable.RecordCount());
    seenLongs.reserve(ATable.RecordCount());
    codes.ReserveCodes(ATable.RecordCount());
    for (int row = 0; row < ATable.RecordCount(); ++row) {
        const TQClass_Record& record = *ATable.GetRecord(row);
        const QString code = TrimRight(record.GetValue(0));
        QString longText = TrimRight(record.GetValue(1));
        const QString norm = AReadNorm ? TrimRight(record.GetValue(2)) : QString();
        // Tested before the code is remembered: a code whose row lacks a long text may still
        // appear in a later row.
        if (code.isEmpty() || longText.isEmpty()) continue;
        if (seenCodes.contains(code)) throw EQuarvoError::CreateResFmt(1740, {code});
        seenCodes.insert(code);
        // With A "Blue" and B "Blue", B gets "Blue [B]". The second test catches an earlier row
        // that already had exactly "Blue [B]" as its text.
        if (seenLongs.contains(longText)) {
            longText += QStringLiteral(" [") + code + QLatin1Char(']');
            if (seenLongs.contains(longText))
                throw EQuarvoError::CreateResFmt(
                    1742, {StandardName(ADictionary.Description()->DefaultStandard()), longText});
        }
        seenLongs.insert(longText);
        codes.CODE_Add(code, longText, norm);
    }
}

void Dictionary_RefreshCodes(const TQClass_Table& ATable, TQClass_Dictionary& ADictionary, int ACodeTextIdx,
                             int ALongTextIdx, int ANormTextIdx, int ACategoriesIdx, quint32 ADefaultCodeBaseOptions,
                             const QString& AInputCategoriesCodes, bool ASEP3HOX, TStringList* AErrors) {
    TQClass_DictionaryCodes& codes = *ADictionary.Codes();
    const TQClass_DictionaryDescription& description = *ADictionary.Description();
    // The entries are compared as split, blanks included, whereas the categories tested against
    // them have lost their blanks; the list must therefore come without blanks.
    const QSet<QString> validCategories = [&] {
        const QStringList parts = AInputCategoriesCodes.split(QLatin1Char(','));
        return QSet<QString>(parts.begin(), parts.end());
    }();
    const bool appendNorm = description.Descriptor().compare(QLatin1String("BL30192"), Qt::CaseInsensitive) == 0 ||
                            description.Descriptor().compare(QLatin1String("RP30192"), Qt::CaseInsensitive) == 0;

    // The dictionary's codes and how many codes carry each default long text, kept up to date while the records
    // change them, so that every look-up is one hash access.
    QHash<QString, TQClass_DictionaryCode*> codeByText;
    QHash<QString, int> longCount;
    // Runs backwards so that, of several codes with the same text, the first one in the list ends
    // up in codeByText, as insert replaces an earlier entry.
    for (int i = codes.Count() - 1; i >= 0; --i) {
        TQClass_DictionaryCode* code = codes.Code(i);
        codeByText.insert(code->Code(), code);
        ++longCount[code->DefaultLong()];
    }
    // Long texts must change only through this helper, otherwise longCount no longer matches the
    // codes. The old text is counted down before it is overwritten.
    const auto setLong = [&](TQClass_DictionaryCode& ACode, const QString& ALong) {
        if (--longCount[ACode.DefaultLong()] <= 0) longCount.remove(ACode.DefaultLong());
        ACode.SetDefaultLong(ALong);
        ++longCount[ALong];
    };

    QSet<QString> listed;
    try {
        for (int row = 0; row < ATable.RecordCount(); ++row) {
            const TQClass_Record& record = *ATable.GetRecord(row);
            const QString codeText = record.GetValue(ACodeTextIdx);
            // With ASEP3HOX, skipped records do not enter the listed codes, so a dictionary code
            // found only in such records is removed at the end. A repeated code is processed
            // again, and its later record decides the long and norm text.
            if (ASEP3HOX) {
                if (codeText.isEmpty() || codeText.contains(QLatin1Char('.'))) continue;
                if (description.IsSEP3() && record.GetValue(4).isEmpty()) continue;
            } else if (listed.contains(codeText)) {
                throw EQuarvoError::CreateResFmt(1740, {codeText});
            }
            listed.insert(codeText);

            QString longText = record.GetValue(ALongTextIdx);
            const QString norm = ANormTextIdx == -1 ? QString() : record.GetValue(ANormTextIdx);
            // Raised before the code is looked up or added, so a record without long text creates
            // no new code.
            if (longText.isEmpty()) throw EQuarvoError::CreateResFmt(1737, {description.Descriptor()});

            TQClass_DictionaryCode* code = codeByText.value(codeText, nullptr);
            if (!code) {
                code = codes.CODE_Add(codeText, QString(), QString());
                code->SetCodeBaseOptions(ADefaultCodeBaseOptions);
                codeByText.insert(codeText, code);
                // Counts the new code's empty long text, so that the first setLong has an entry to
                // count down.
                ++longCount[QString()];
            }
            if (appendNorm && !norm.isEmpty()) longText += QStringLiteral(" (") + norm + QLatin1Char(')');
            // A code that already has the wanted text keeps it without a suffix. Otherwise texts
            // of codes not yet handled, or due for removal, count as taken: with A "X" and B "Y",
            // a list giving A "Y" and B "X" yields "Y [A]" and "X". Repeating a refresh is stable:
            // B with "Blue [B]" and the record text "Blue" gets "Blue [B]" again while A carries
            // "Blue".
            if (code->DefaultLong() != longText) {
                setLong(*code, QString());
                if (longCount.value(longText) > 0)
                    longText += QStringLiteral(" [") + (norm.isEmpty() ? codeText : norm) + QLatin1Char(']');
            }
            setLong(*code, longText);
            // Without a norm field this empties the code's norm text.
            code->SetDefaultNormText(norm);

            if (ACategoriesIdx == -1) continue;
            // "A,B" in the code and "B, C" in the record give "A,B,C".
            QStringList categories = SplitCategories(code->CodeCategories());
            for (const QString& category : SplitCategories(record.GetValue(ACategoriesIdx)))
                if (!categories.contains(category)) categories << category;
            code->SetCodeCategories(categories.join(QLatin1Char(',')));
            if (!AErrors) continue;
            // Covers the merged list, so unknown categories the code had before are reported as
            // well.
            for (const QString& category : categories) {
                if (validCategories.contains(category)) continue;
                const QString message = GetTextFmt(9319, {category});
                if (AErrors->IndexOf(message) < 0) AErrors->Add(message);
            }
        }
        // Reached only after all records went through, so an error removes no code. Backwards,
        // because freeing an entry shifts those behind it. A table without records empties the
        // code list.
        for (int i = codes.Count() - 1; i >= 0; --i)
            if (!listed.contains(codes.Code(i)->Code())) codes.AtFree(i);
    } catch (...) {
        // The codes may already be changed here, so their run-time data must be prepared before
        // the error goes on.
        ADictionary.REFRESH_CodesRuntimes();
        throw;
    }
    ADictionary.REFRESH_CodesRuntimes();
}

void Dictionary_BuildTable(TQClass_Table& ATable, const TQClass_Dictionary& ADictionary, bool AForDictionaryEdit) {
    const TQClass_DictionaryCodes& codes = *ADictionary.Codes();
    const TQClass_DictionaryParams& params = *ADictionary.Params();
    const TQClass_DictionaryTypeParams& typeParams = *ADictionary.TypeParams();
    const quint16 defaultStandard = ADictionary.Description()->DefaultStandard();
    QVector<quint16> otherStandards;
    for (quint16 standard : codes.Languages)
        if (standard != defaultStandard) otherStandards << standard;
    // Decides both whether the type fields exist and whether putTypes writes, so no record is
    // given a value for a missing field.
    const bool withTypes = !AForDictionaryEdit && typeParams.Count() > 0;

    TQClass_FieldDefs& fields = *ATable.TableStructure()->GetFieldDefs();
    TQClass_FieldDef* field = fields.AddField(QStringLiteral("CODE_INP"), QStringLiteral("C"), 80, 0, 0, 0, quint16(1778));
    field->SetIsRequired(true);
    field->SetField_Fmt(QStringLiteral("30"));
    fields.AddField(QStringLiteral("CODE_DB"), QStringLiteral("C"), 80, 0, 0, 0, quint16(1779));
    fields.AddField(QStringLiteral("CODE_OPT"), QStringLiteral("N"), 10, 0, 0, 0, quint16(1367));
    field = fields.AddField(QStringLiteral("CODE_L") + QString::number(defaultStandard), QStringLiteral("C"), 254, 0,
                            0, 0, StandardName(defaultStandard));
    field->SetIsRequired(true);
    field->SetField_Dic(QStringLiteral("@BTN3DOTS"));
    for (quint16 standard : otherStandards)
        fields.AddField(QStringLiteral("CODE_L") + QString::number(standard), QStringLiteral("C"), 254, 0, 0, 0,
                        StandardName(standard))
            ->SetField_Dic(QStringLiteral("@BTN3DOTS"));
    // Fields 0 to 3 are fixed and the other standards follow from 4; with two of them the type
    // fields are 6, 7 and 8.
    const int typeField = 4 + int(otherStandards.size());
    if (withTypes)
        for (int k = 1; k <= 3; ++k)
            fields.AddField(QStringLiteral("CODE_TYP") + QString::number(k), QStringLiteral("C"), 254, 0, 0, 0,
                            QString());
    const auto putTypes = [&](TQClass_Record& ARecord, const TQClass_DictionaryCodeTypes& ATypes) {
        if (!withTypes) return;
        ARecord.SetValue(typeField, ADictionary.TYPES_GetTypeNames(*ATypes.Types()));
        ARecord.SetValue(typeField + 1, ADictionary.TYPES_GetTypeNames(*ATypes.Transitions()));
        ARecord.SetValue(typeField + 2, ADictionary.TYPES_GetTypeNames(*ATypes.Attributes()));
    };

    for (int i = 0; i < codes.Count(); ++i) {
        const TQClass_DictionaryCode& code = *codes.Code(i);
        TQClass_Record& record = *ATable.AppendRecord();
        record.SetValue(0, code.Code());
        // The categories have no field of their own; they travel as the comment on the code's
        // value in field 0, which gets an extension only when there are some.
        if (!code.CodeCategories().isEmpty())
            record.MEMValues()->RecordValueNeeded(0)->MesValueExtensionNeed()->SetMesComment(code.CodeCategories());
        record.SetValue(1, code.CodeDB());
        record.SetValueInt(2, int(code.GetObjectCodeOpt()));
        record.SetValue(3, code.DefaultLong());
        // A standard for which the code has no definition leaves its field unset.
        for (int s = 0; s < otherStandards.size(); ++s)
            if (const TQClass_DictionaryCodeDef* def = code.CodeDefs()->FindCodeDef(otherStandards[s]))
                record.SetValue(4 + s, def->Long());
        putTypes(record, *code.CodeTypes());
    }
    for (int i = 0; i < params.Count(); ++i) {
        const TQClass_DictionaryParam& param = *params.Param(i);
        TQClass_Record& record = *ATable.AppendRecord();
        record.SetValue(0, param.ParamName());
        // A parameter with IsTRNUMBVar keeps its default content unmarked, in field 3 for the
        // dictionary editor and in CODE_OPT otherwise. Its contents in other standards are still
        // marked below.
        if (!param.IsTRNUMBVar())
            record.SetValue(3, MarkTrailingBlank(param.DefaultContent()));
        else
            record.SetValue(AForDictionaryEdit ? 3 : 2, param.DefaultContent());
        for (int s = 0; s < otherStandards.size(); ++s)
            if (const TQClass_DictionaryParamDef* def = param.ParamDefs()->FindParamDef(otherStandards[s]))
                record.SetValue(4 + s, MarkTrailingBlank(def->Content()));
    }
    for (int i = 0; i < typeParams.Count(); ++i) {
        const TQClass_DictionaryTypeParam& typeParam = *typeParams.TypeParam(i);
        TQClass_Record& record = *ATable.AppendRecord();
        // The prefix marks the record as a type parameter: TypeID 3 gives "$TYP3". These records
        // are written for the dictionary editor too, there without type names.
        record.SetValue(0, QStringLiteral("$TYP") + QString::number(typeParam.TypeID()));
        record.SetValue(2, QString::number(typeParam.TypeOption()));
        record.SetValue(3, typeParam.TypeName());
        putTypes(record, *typeParam.TypeTypes());
    }
}

} // namespace quarvo
