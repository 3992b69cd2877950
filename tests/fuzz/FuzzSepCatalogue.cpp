// The cutting of an SEP catalogue into its objects' blocks: the input as the catalogue's text in the ANSI code page.
// Every block must end with a record line, the blocks must be the input's lines in order without gaps between them
// (only the lines after the last record line may be left over), and a stop after the first block must be obeyed.
#include "FuzzInit.h"

#include "exchange/import/TMethImport_SEP1.h"
#include "platform/CodePages.h"
#include "platform/StringList.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    TStringList Lines;
    Lines.SetText(DecodeAnsi(fuzz::Bytes(Data, Size), 1252));
    int Next = 0;
    int Blocks = 0;
    CutSEPCatalogue(Lines, [&](const TStringList& ABlock) {
        if (ABlock.Count() == 0 || !IsSEPCatalogueRecordLine(ABlock[ABlock.Count() - 1])) std::abort();
        for (int i = 0; i < ABlock.Count(); ++i)
            if (Next >= Lines.Count() || ABlock[i] != Lines[Next++]) std::abort();
        ++Blocks;
        return true;
    });
    for (int i = Next; i < Lines.Count(); ++i)
        if (IsSEPCatalogueRecordLine(Lines[i])) std::abort();
    int Stopped = 0;
    CutSEPCatalogue(Lines, [&](const TStringList&) { return ++Stopped, false; });
    if (Stopped != (Blocks > 0 ? 1 : 0)) std::abort();
    return 0;
}
