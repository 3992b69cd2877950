#include "dictionaries/TQClass_Dictionary.h"

#include "database/QuarvoMemTable.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_DictionaryCode.h"

#include <QSqlField>
#include <QSqlRecord>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Dictionary)

int TQClass_Dictionary::PARAMS_GetBreakProzent() const {
    return 60;
}

IQuarvoDictionaryCode* TQClass_Dictionary::FindCodeByCode(const QString& ACode) const {
    return SEARCH_SearchCode(ACode, true);
}

TQClass_DictionaryCode* TQClass_Dictionary::AddCode(std::unique_ptr<TQClass_DictionaryCode> ACode) {
    FCodes.push_back(std::move(ACode));
    return FCodes.back().get();
}

TQClass_DictionaryCode* TQClass_Dictionary::SEARCH_SearchCode(const QString& ACode, bool IgnoreCase) const {
    for (const auto& code : FCodes)
        if (code->Code().compare(ACode, IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) return code.get();
    return nullptr;
}

TQClass_DictionaryCode* TQClass_Dictionary::SEARCH_SearchCodeByDefaultNormText(const QString& ANormText) const {
    if (ANormText.isEmpty()) return nullptr;
    for (const auto& code : FCodes)
        if (code->GetDefaultNormText() == ANormText) return code.get();
    return nullptr;
}

QString TQClass_Dictionary::SEARCH_CodeStringByInputLong(const QString& AInputLong) const {
    if (AInputLong.isEmpty()) return QString();
    for (const auto& code : FCodes)
        if (code->GetDefaultLong() == AInputLong) return code->Code();
    for (const auto& code : FCodes)
        if (code->TranslationInputLong() == AInputLong) return code->Code();
    return QString();
}

void TQClass_Dictionary::SEARCH_FillQueryHelper(TDictionaryQueryHelper& AQueryHelper) const {
    AQueryHelper.Clear();
    const QString startsWith = AQueryHelper.Restriction.CodeStartsWith;
    for (const auto& code : FCodes) {
        if (!startsWith.isEmpty() && !code->Code().startsWith(startsWith)) continue;
        AQueryHelper.ShortCodes.AddObject(code->Code(), code.get());
        QString longText = code->TranslationInputLong();
        int existing = -1;
        if (AQueryHelper.LongCodes.Find(longText, existing))
            longText += QStringLiteral(" [") + code->Code() + QLatin1Char(']');
        AQueryHelper.LongCodes.AddObject(longText, code.get());
        const QString norm = code->GetDefaultNormText();
        if (norm.isEmpty()) continue;
        if (AQueryHelper.DINCodes.IndexOf(norm) >= 0)
            AQueryHelper.DuplDinCodes = true;
        else
            AQueryHelper.DINCodes.AddObject(norm, code.get());
    }
}

void TQClass_Dictionary::GetDictionaryAsTable(const QString& ACodeField, const QString& ADisplayField,
                                              TQuarvoMemTable& ATable) const {
    QSqlRecord fields;
    for (const QString& name : {ACodeField, ADisplayField}) {
        QSqlField field(name, QMetaType(QMetaType::QString));
        field.setLength(255);
        fields.append(field);
    }
    ATable.SetFields(fields);
}

} // namespace quarvo
