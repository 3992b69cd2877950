// The settings records of the older log-like elements, variable pictures, charts and reports, written into the
// settings objects of the current elements. Each converter writes only the properties it names and leaves every
// other at the value it had (the defaults of a new element). Nothing raises.
#pragma once

#include "base/Q3_TC.h"

#include <memory>

namespace quarvo {

class TQLO_EBasis;
class TQLO_SScene;
class TQClass_GraphicElementar;
class TQ_Quarvo;

// The older object is of the class that the settings kind stores (log, well, depth scale, groundwater, samples, data
// sequence, symbol log, variable picture, chart, report). False for any other kind.
bool OlderElementSettingsFit(const TQLO_EBasis& AOlder, TQL_OType AKind);
// The settings record of the older element into the element; other kinds do nothing.
void ConvertOlderElementSettings(const TQLO_EBasis& AOlder, TQClass_GraphicElementar& AElement);
// Fills the settings object of a section scene of the current kind (log, well, depth scale, groundwater, samples,
// text, data sequence, symbol log) from the matching record of the older scene. An object of another class than the
// kind expects, none, or any other kind is left as it is.
void ConvertOlderSectionSceneObject(const TQLO_SScene& AOlder, TQL_OType AKind, TQ_Quarvo* AObject);

} // namespace quarvo
