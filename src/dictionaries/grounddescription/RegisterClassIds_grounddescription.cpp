/*
 * Ties the classes of the ground-description model to fixed class numbers, binds the module's
 * hooks and queues the generator of the built-in configurations. Other code finds objects by these
 * numbers as well as by C++ type, so a number is part of the contract of its class and not just a
 * position in this list. Registration and hook binding run on each call, while the generator is
 * queued only once per process.
 */
#include "dictionaries/grounddescription/RegisterClassIds_grounddescription.h"

#include "core/TQ_ClassRegistry.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TQClass_UGL_Property.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "dictionaries/grounddescription/UGLConfigSources.h"

namespace quarvo {

// The numbers are neither consecutive nor sorted: 1328 and 1329 stand before 1313.
// TQClass_UGL_Conf.cpp repeats 548, 563 and 880 as constants for its parent lookups, so changing
// one of them here without the constant there makes those lookups miss.
void RegisterClassIds_grounddescription() {
    RegisterQuarvoClass(TQClass_UGL_Borehole::Class(), 539);
    RegisterQuarvoClass(TQClass_UGL_Sample::Class(), 540);
    RegisterQuarvoClass(TQClass_UGL_Conf_Property::Class(), 547);
    RegisterQuarvoClass(TQClass_UGL_Conf_Properties::Class(), 548);
    RegisterQuarvoClass(TQClass_UGL_Conf_GroundType::Class(), 549);
    RegisterQuarvoClass(TQClass_UGL_Conf_GroundTypes::Class(), 550);
    RegisterQuarvoClass(TQClass_UGL_Conf_Standard::Class(), 551);
    RegisterQuarvoClass(TQClass_UGL_Property::Class(), 552);
    RegisterQuarvoClass(TQClass_UGL_Properties::Class(), 553);
    RegisterQuarvoClass(TQClass_UGL_GroundType::Class(), 554);
    RegisterQuarvoClass(TQClass_UGL_GroundTypes::Class(), 555);
    RegisterQuarvoClass(TQClass_UGL_Description::Class(), 556);
    RegisterQuarvoClass(TQClass_UGL_SubLayer::Class(), 557);
    RegisterQuarvoClass(TQClass_UGL_SubLayers::Class(), 558);
    RegisterQuarvoClass(TQClass_UGL_Layer::Class(), 559);
    RegisterQuarvoClass(TQClass_UGL_Layers::Class(), 560);
    RegisterQuarvoClass(TQClass_UGL_LayerData::Class(), 561);
    RegisterQuarvoClass(TQClass_UGL_Conf_Standards::Class(), 562);
    RegisterQuarvoClass(TQClass_UGL_Conf::Class(), 563);
    RegisterQuarvoClass(TQClass_UGL_Conf_PropertyLink::Class(), 589);
    RegisterQuarvoClass(TQClass_UGL_Conf_PropertyLinks::Class(), 590);
    RegisterQuarvoClass(TQClass_UGL_Conf_TransStyleSheet::Class(), 596);
    RegisterQuarvoClass(TQClass_UGL_Conf_TransStyleSheets::Class(), 597);
    RegisterQuarvoClass(TQClass_UGL_Samples::Class(), 613);
    RegisterQuarvoClass(TQClass_UGL_SampleData::Class(), 614);
    RegisterQuarvoClass(TQClass_UGL_Conf_Samples::Class(), 622);
    RegisterQuarvoClass(TQClass_UGL_Conf_ExtendedTransStyleSheets::Class(), 880);
    RegisterQuarvoClass(TQClass_UGL_Conf_DescriptionType::Class(), 1267);
    RegisterQuarvoClass(TQClass_UGL_Conf_DescriptionTypes::Class(), 1268);
    RegisterQuarvoClass(TQClass_UGL_Boreholes::Class(), 1269);
    RegisterQuarvoClass(TQClass_UGL_ObjectGroundDescription::Class(), 1270);
    RegisterQuarvoClass(TQClass_UGL_Conf_DefaultMacro::Class(), 1328);
    RegisterQuarvoClass(TQClass_UGL_Conf_DefaultMacros::Class(), 1329);
    RegisterQuarvoClass(TQClass_UGL_Conf_MaskHeader::Class(), 1313);
    RegisterQuarvoClass(TQClass_UGL_Conf_MaskHeaders::Class(), 1314);
    RegisterQuarvoClass(TQClass_HistoryItem::Class(), 1661);
    RegisterQuarvoClass(TQClass_HistoryItems::Class(), 1662);
    RegisterQuarvoClass(TQClass_VersionHistory::Class(), 1663);
    BindGroundDescriptionHooks();
    // the configurations of the program's own system library, written from their sources
    static const bool generator = [] {
        // A function-local static is initialized once, on the first pass through its declaration,
        // so calling the function again does not queue the generator twice. Only the function's
        // address is stored here; GenerateUGLConfigs does not run at this point. The bool exists
        // just to give the initializer a result.
        SystemLibraryGenerators().push_back(&GenerateUGLConfigs);
        return true;
    }();
    (void)generator;
}

} // namespace quarvo
