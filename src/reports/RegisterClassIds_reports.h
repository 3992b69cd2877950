// The reports' share of start-up: the persisted classes of the computed reports (the report grid and its column
// headings, the cell layout, the footer and header lines and the column definitions), and the measurement-data
// lists that the object frames get from here; called at start-up and by the shared test main.
#pragma once

namespace quarvo {

class IQuarvoMesDataLoader;
class TQClass_MesdataInvidList;

// The loader of a frame's measurement-data list, as start-up binds it to MesDataLoaderOf.
IQuarvoMesDataLoader* MesDataListLoader(TQClass_MesdataInvidList* AMesData);

void RegisterClassIds_reports();

} // namespace quarvo
