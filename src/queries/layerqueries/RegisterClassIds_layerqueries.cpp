/*
 * Ties each layer query class to a fixed number in the class registry and adds the layer query
 * generator to those of the system library. The registrations run on every call, while the
 * generator is added on the first call only. Nothing is generated here: GenerateLayerQueries is
 * merely stored as a function pointer, to be called later with a source and a destination folder.
 */
#include "queries/layerqueries/RegisterClassIds_layerqueries.h"

#include "definitions/QuarvoSystemLibrarySources.h"
#include "queries/layerqueries/LayerQuerySources.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "core/TQ_ClassRegistry.h"

namespace quarvo {

void RegisterClassIds_layerqueries() {
    // The numbers are written out and not derived from the order of the lines, so a class can be
    // added or moved without changing the others. As they belong to persisted classes, a number
    // already in use has to stay with its class. Gaps such as 749 to 752 have no effect here.
    RegisterQuarvoClass(TQClass_SVQ_SearchDef::Class(), 747);
    RegisterQuarvoClass(TQClass_SVQ_Clausel::Class(), 748);
    RegisterQuarvoClass(TQClass_SVQ_ClauselTreePos::Class(), 753);
    RegisterQuarvoClass(TQClass_SVQ_ClauselTransition::Class(), 754);
    RegisterQuarvoClass(TQClass_SVQ_ClauselAttributes::Class(), 755);
    RegisterQuarvoClass(TQClass_SVQ_Clausels::Class(), 756);
    RegisterQuarvoClass(TQClass_SVQ_Layer::Class(), 757);
    RegisterQuarvoClass(TQClass_SVQ_LayerSearch::Class(), 758);
    RegisterQuarvoClass(TQClass_SVQ_GroundWater::Class(), 759);
    RegisterQuarvoClass(TQClass_SVQ_ResultParams::Class(), 760);
    RegisterQuarvoClass(TQClass_SVQ_Layers::Class(), 761);
    RegisterQuarvoClass(TQClass_SVQ_Paket::Class(), 762);
    RegisterQuarvoClass(TQClass_SVQ_PaketThickness::Class(), 763);
    RegisterQuarvoClass(TQClass_SVQ_PaketGeneral::Class(), 764);
    RegisterQuarvoClass(TQClass_SVQ_Stockwerk::Class(), 765);
    RegisterQuarvoClass(TQClass_SVQ_Pakete::Class(), 766);
    RegisterQuarvoClass(TQClass_SVQ_FolgeDepth::Class(), 767);
    RegisterQuarvoClass(TQClass_SVQ_Folge::Class(), 768);
    RegisterQuarvoClass(TQClass_SVQ_Folgen::Class(), 769);
    RegisterQuarvoClass(TQClass_SVQ_Calculation::Class(), 851);
    RegisterQuarvoClass(TQClass_SVQ_Calculations::Class(), 852);
    RegisterQuarvoClass(TQClass_SVQ_Operation::Class(), 853);
    RegisterQuarvoClass(TQClass_SVQ_Classifications::Class(), 854);
    RegisterQuarvoClass(TQClass_SVQ_Definitions::Class(), 855);
    RegisterQuarvoClass(TQClass_SVQ_Execute::Class(), 856);
    RegisterQuarvoClass(TQClass_SVQ_LayerQuery::Class(), 857);
    RegisterQuarvoClass(TQClass_SVQ_Generalisations::Class(), 858);
    RegisterQuarvoClass(TQClass_SVQ_ProfileTypes::Class(), 859);
    RegisterQuarvoClass(TQClass_SVQ_Geothermic::Class(), 860);
    RegisterQuarvoClass(TQClass_SVQ_Geothermics::Class(), 861);
    RegisterQuarvoClass(TQClass_RangeLegendItem::Class(), 870);
    RegisterQuarvoClass(TQClass_RangeLegendItems::Class(), 871);
    // the layer queries of the program's own system library, written from their sources
    static const bool generator = [] {
        // The initialiser of a function-local static runs once, even with several threads, so a
        // second call of this function does not add the generator again and the queries are not
        // written twice.
        SystemLibraryGenerators().push_back(&GenerateLayerQueries);
        return true;
    }();
    (void)generator;
}

} // namespace quarvo
