// The start parameters that another program hands to the measurement editor: an INI-style text of any content.
// Reading never raises; dropping the password leaves no trace of it and keeps the rest readable as before.
#include "FuzzInit.h"

#include "editors/measurement/TDataLoader.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    TDataLoader Loader;
    Loader.SetText(Text);
    const QString Database = Loader.DBName;
    const int Objects = Loader.ObjIDs.Count();
    Loader.ClearPassword();
    if (!Loader.Password.isEmpty()) std::abort();
    TDataLoader Again;
    Again.SetText(Loader.Text());
    if (!Again.Password.isEmpty() || Again.DBName != Database || Again.ObjIDs.Count() != Objects) std::abort();
    return 0;
}
