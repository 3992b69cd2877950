// A CSV file of code pairs as the code-transformer frames import it: the bytes read as a text file, then as the
// code list of a table transformer (";") and as the rules of a layer-description transformer ("§", with and
// without quoting). Reading never fails; a list written and read back must write the same lines again. The rules
// read are then applied to each line as parts and to the first lines as phrases, where only a pattern that does not
// compile, or rules that make the text too long, may raise.
#include "FuzzInit.h"

#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <cstdlib>

using namespace quarvo;

namespace {

QStringList Texts(const TStringList& AList) {
    QStringList Result;
    for (int i = 0; i < AList.Count(); ++i) Result << AList.Strings(i);
    return Result;
}

template <class Read> void CheckStable(Read&& ARead, const TStringList& AInput) {
    TStringList First;
    ARead(AInput, First);
    TStringList Second;
    ARead(First, Second);
    if (Texts(First) != Texts(Second)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    TStringList Lines;
    try {
        Lines.LoadFromFile(fuzz::WriteInputFile(QStringLiteral("codes.csv"), fuzz::Bytes(Data, Size)));
    } catch (const Exception&) {
        return 0;
    }
    CheckStable(
        [](const TStringList& AIn, TStringList& AOut) {
            auto Items = CreateRoot<TQClass_DictCodeTransformItems>();
            Items->AddFromCsv(AIn);
            if (Items->Count() != AIn.Count()) std::abort();
            Items->SetToCsv(AOut);
        },
        Lines);
    CheckStable(
        [](const TStringList& AIn, TStringList& AOut) {
            auto Items = CreateRoot<TQClass_SvzCodeTransformItems>();
            Items->AddFromCsv(AIn, false);
            Items->SetToCsv(AOut);
        },
        Lines);
    auto Quoted = CreateRoot<TQClass_SvzCodeTransformItems>();
    Quoted->AddFromCsv(Lines, true);

    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    auto* Dict =
        Transformer->SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
    Dict->SvzCodeTransformItems()->AddFromCsv(Lines, false);
    // Every rule is applied to the whole text, and a text may grow to 65,536 characters with an action line per
    // match: phrases are applied with up to eight rules to the first two lines, which bounds that work well below
    // the time limit, so that only a search that grows faster than the text is a finding.
    const bool Phrases = Dict->SvzCodeTransformItems()->Count() <= 8;
    for (int i = 0; i < Lines.Count() && i < 16; ++i) {
        Dict->ConvertCodeParts(Lines.Strings(i));
        if (!Phrases || i >= 2) continue;
        TStringList Actions;
        try {
            Dict->ReplacePhrase(Lines.Strings(i), Actions);
        } catch (const Exception&) {
        }
    }
    return 0;
}
