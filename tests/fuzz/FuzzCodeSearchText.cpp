// Dictionary code search texts as a user types them into a layer condition: the input (UTF-8) is split into its
// patterns and searched in a small coded dictionary with a code tree. Every pattern is trimmed and not empty, and
// every code found matches one of the plain patterns or lies in the tree.
#include "FuzzInit.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoStringLists.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "pages/logs/TDlgQueryCode.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static TQClass_Dictionary* dictionary = [] {
        auto* made = CreateRoot<TQClass_Dictionary>().release();
        for (const char* code : {"A", "AB", "ABC", "a1", "T", "T1", "TX3", "S", "S1", "%", "_", "(T"})
            made->Codes()->CODE_Add(QLatin1String(code), QStringLiteral("text ") + QLatin1String(code), QString());
        made->REFRESH_CodesRuntimes();
        TQClass_DictionaryTreeNodes& top = *made->DictionaryTree()->RootNode()->ChildNodes();
        TQClass_DictionaryTreeNode* t = top.AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("T"));
        t->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("T1"));
        top.AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("S"));
        return made;
    }();
    const QString text = QString::fromUtf8(fuzz::Bytes(Data, Size));

    TStringList patterns;
    SplitCodeSearchText(text, patterns);
    TStringList plain;
    for (const QString& pattern : patterns) {
        // trimmed as the program trims: characters up to the blank, not every Unicode space
        if (pattern.isEmpty() || pattern != Trim(pattern)) std::abort();
        if (!pattern.toUpper().startsWith(QStringLiteral("INTREE"))) plain.Add(pattern);
    }
    for (const TQClass_DictionaryCode* code : TDlgQueryCode::FindCodes(*dictionary, text)) {
        if (!code) std::abort();
        bool matched = false;
        for (const QString& pattern : plain)
            matched = matched || MatchWildcard(code->Code(), pattern, QLatin1Char('%'), QLatin1Char('_'), true);
        // the codes below a tree node are found by a group, not by a pattern
        if (!matched && code->Code() != QStringLiteral("T") && code->Code() != QStringLiteral("T1") &&
            code->Code() != QStringLiteral("S"))
            std::abort();
    }
    return 0;
}
