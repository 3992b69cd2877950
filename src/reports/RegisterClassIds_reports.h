#pragma once

namespace quarvo {

class IQuarvoMesDataLoader;
class TQClass_MesdataInvidList;

// The loader of a frame's measurement-data list, as start-up binds it to MesDataLoaderOf.
IQuarvoMesDataLoader* MesDataListLoader(TQClass_MesdataInvidList* AMesData);

// The reports' share of start-up: the object frames get their measurement-data lists from here.
void RegisterClassIds_reports();

} // namespace quarvo
