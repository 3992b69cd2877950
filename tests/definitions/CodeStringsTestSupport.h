// Small dictionaries for the tests of code strings, shared with the fuzz target of code strings.
#pragma once

#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/StringList.h"

#include <initializer_list>

namespace quarvo::test {

// A dictionary in the registration's cache: codes as "code\tlong\tnorm", the delimiters and option bits.
inline TQClass_Dictionary* AddCodeDictionary(TQClass_DictionaryRegistration& ARegistration, const QString& ADescriptor,
                                             std::initializer_list<const char*> ACodes, const QString& ADelimiters,
                                             quint32 AOptions = 0) {
    TStringList items;
    for (const char* line : ACodes) items.Add(QString::fromUtf8(line));
    TQClass_Dictionary* dictionary = ARegistration.CreateInMemDic(ADescriptor, ADescriptor, 5, items);
    dictionary->Description()->SetOptions(AOptions);
    dictionary->Description()->SetDelimiters(ADelimiters);
    // the codes ending in a digit, listed with option bit 5 as after loading
    dictionary->REFRESH_CodesRuntimes();
    return dictionary;
}

// Adds the parameters "$TRNUMB" + n for n from ALow to AHigh: the intensity bounds of the dictionary.
inline void AddIntensityParameters(TQClass_Dictionary& ADictionary, int ALow, int AHigh) {
    auto* params = ADictionary.GetObjectAs<TQClass_DictionaryParams>(3);
    for (int n = ALow; n <= AHigh; ++n)
        params->AddClassToCollection<TQClass_DictionaryParam>()->SetPVString(1, QStringLiteral("$TRNUMB%1").arg(n));
    ADictionary.PARAMS_PrepareAllowedNumbers();
}

// The dictionaries of the code-string tests: SOIL (delimiters ",;()-", plain texts, trailing digits evaluated,
// intensities 1 to 5; sa, gs, fs, "gw" demanding a depth, "k" demanding a number after ":", "u2" a code ending in a
// digit), the main-divider dictionary MAIN (";" main, ","), and SGSTRAT and SGGENES for the SEP commands.
inline void AddCodeStringDictionaries(TQClass_DictionaryRegistration& ARegistration) {
    TQClass_Dictionary* soil =
        AddCodeDictionary(ARegistration, QStringLiteral("SOIL"),
                          {"sa\tSand\tS", "gs\tGravel\tG", "fs\tFine sand\tfS", "gw\tGroundwater\tGW",
                           "k\tCore\tK", "u2\tSilt two\tU2", "T?\tClay perhaps\tT?"},
                          QStringLiteral(",;()-"), 1u << 5);
    AddIntensityParameters(*soil, 1, 5);
    soil->Codes()->FindCode(QStringLiteral("gw"), false)->SetSyntaxOptionParenthesis(true);
    soil->Codes()->FindCode(QStringLiteral("k"), false)->SetSyntaxOptionColon(true);
    AddCodeDictionary(ARegistration, QStringLiteral("MAIN"), {"sa\tSand", "gs\tGravel"}, QStringLiteral(";,"),
                      1u << 8);
    AddCodeDictionary(ARegistration, QStringLiteral("SGSTRAT"), {"U\tLower", "T\tTertiary"}, QStringLiteral(",-"));
    AddCodeDictionary(ARegistration, QStringLiteral("SGGENES"), {"a\tAlluvial"}, QStringLiteral(",-"));
}

} // namespace quarvo::test
