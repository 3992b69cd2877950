// What the fuzz targets of the layer converter share: the conversion test dictionaries loaded once per process
// into a folder of their own, and transform rules added to a code transformer.
#pragma once

#include "FuzzInit.h"

#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"

#include <QDir>

namespace quarvo::fuzz {

inline void LoadConversionDictionaries(const QString& AFolderName) {
    static const bool loaded = [&] {
        const QString folder = HomeFolder() + QLatin1Char('/') + AFolderName;
        QDir().mkpath(folder);
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        test::LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, folder, test::MakeSEP3ConversionDictionaries());
        return true;
    }();
    (void)loaded;
}

// A transform dictionary of the kind AIn with its rules (source, target) for the dictionary ATable.
inline void AddRules(TQClass_SvzCodeTransformer& ATransformer, const char* AIn, const char* ATable,
                     std::initializer_list<std::pair<const char*, const char*>> ARules) {
    auto* Dict =
        ATransformer.SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
    Dict->SetInputFieldName(QLatin1String(AIn));
    Dict->SetOutputFieldName(QStringLiteral("CODE"));
    Dict->SetDictionaryName(QLatin1String(ATable));
    for (const auto& [Source, Target] : ARules) {
        auto* Rule = Dict->SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>();
        Rule->SetInputCode(QString::fromUtf8(Source));
        Rule->SetOutputCode(QString::fromUtf8(Target));
    }
}

} // namespace quarvo::fuzz
