// The selector-content macros of layout texts over any text (the input as UTF-8): the first byte chooses plain or
// rich text, the rest is the text, replaced with three selectors (with and without a parameter, one whose value
// holds a macro again). Every text must come back without an escaping exception, a crash or an endless loop.
#include "FuzzInit.h"

#include "document/TQClass_Graphic.h"
#include "platform/StringList.h"
#include "tables/TQClass_Selectors.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size == 0) return 0;
    const bool rich = (Data[0] & 1) != 0;
    const QString text = QString::fromUtf8(fuzz::Bytes(Data + 1, Size - 1));
    std::unique_ptr<TQClass_Selector> selectors[3];
    const char* definitions[3][3] = {{"Depth", "DEPTH > %NUMERICPARAM", "12.5"},
                                     {"Soil", "SOIL HAS %STRINGPARAM", "G"},
                                     {"Loop", "$%SELECTORCONTENT:Loop$", ""}};
    TStringList names;
    for (int i = 0; i < 3; ++i) {
        selectors[i] = CreateRoot<TQClass_Selector>();
        selectors[i]->SetSelectorName(QString::fromLatin1(definitions[i][0]));
        selectors[i]->SetExpressionMacro(QString::fromLatin1(definitions[i][1]));
        selectors[i]->SetSelectorDefaultParam(QString::fromLatin1(definitions[i][2]));
        names.AddObject(selectors[i]->SelectorName(), selectors[i].get());
    }
    bool changed = false;
    TQClass_Graphic::ReplaceSelectorContentMacros(text, rich, names, changed);
    return 0;
}
