// The data-source text file of a surface computation: seven header lines, then one measuring point per line. A
// short file raises the list's index error and changes nothing; what is read is written and read again to the same
// header and points.
#include "FuzzInit.h"

#include "map/ui/interpolation/TQ_InterpolSrfDatasource.h"

#include <cstdlib>
#include <exception>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("quellen.txt"), fuzz::Bytes(Data, Size));
    auto source = CreateRoot<TQClass_InterpolSrfDatasource>();
    source->SetFileName(file);
    try {
        source->ReadDatasource();
    } catch (const std::exception&) {
        if (source->MespointList()->Count() != 0 || !source->Name().isEmpty()) std::abort();
        return 0;
    }
    const QString copy = file + QStringLiteral(".copy");
    source->SetFileName(copy);
    source->WriteTextFile();
    auto back = CreateRoot<TQClass_InterpolSrfDatasource>();
    back->SetFileName(copy);
    back->ReadDatasource();
    const TQClass_InterpolSrfMespointList* points = source->MespointList();
    const TQClass_InterpolSrfMespointList* pointsBack = back->MespointList();
    for (int ident = 1; ident <= 7; ++ident)
        if (back->GetPVString(ident) != source->GetPVString(ident)) std::abort();
    if (pointsBack->Count() != points->Count()) std::abort();
    for (int i = 0; i < points->Count(); ++i)
        if (pointsBack->Mespoint(i)->Name() != points->Mespoint(i)->Name() ||
            pointsBack->Mespoint(i)->Invid() != points->Mespoint(i)->Invid())
            std::abort();
    return 0;
}
