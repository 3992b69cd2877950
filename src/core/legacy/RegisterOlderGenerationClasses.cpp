/*
 * Fills the program's class registry with the older-generation classes, one unit after another, so
 * that class numbers in old streams can be resolved.
 */
#include "core/legacy/RegisterOlderGenerationClasses.h"

#include "core/legacy/LegacyCharts.h"
#include "core/legacy/LegacyDictionaries.h"
#include "core/legacy/LegacyGraphicElements.h"
#include "core/legacy/LegacyGraphicRecords.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/legacy/LegacyMasks.h"
#include "core/legacy/LegacyMeasurement.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "core/legacy/LegacyQueries.h"
#include "core/legacy/LegacySignLibraries.h"
#include "core/legacy/QL3_SClasses.h"

namespace quarvo {

// Nothing is caught or undone here: an exception from one unit leaves the earlier units registered
// and the later ones not.
void RegisterOlderGenerationClasses() {
    // A repeated call already fails in this unit, whose numbers 50 and 71 are then taken.
    RegisterClasses_QL3_SClasses();
    RegisterClasses_LegacyMasks();
    RegisterClasses_LegacyMeasurement();
    RegisterClasses_LegacyCharts();
    RegisterClasses_LegacyObjectTypes();
    RegisterClasses_LegacyGraphicRecords();
    RegisterClasses_LegacyGraphicElements();
    RegisterClasses_LegacyLayouts();
    RegisterClasses_LegacySignLibraries();
    RegisterClasses_LegacyQueries();
    RegisterClasses_LegacyDictionaries();
}

} // namespace quarvo
