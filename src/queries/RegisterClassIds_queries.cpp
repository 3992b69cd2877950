/*
 * Registers the classes of the query and macro code under their numeric ids and hands the system
 * library the callbacks that manage two global lists. Registration happens at once, while the
 * callbacks are only stored and run when the system library calls them. They share the raw
 * pointers QuarvoSystemQueries and QuarvoLayerQueries, which own their lists. The system queries
 * are created, loaded and freed by three separate callbacks, the layer queries are created and
 * loaded by one and freed by another.
 */
#include "queries/RegisterClassIds_queries.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQQueryDefs.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "queries/layerqueries/RegisterClassIds_layerqueries.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/sql/TQClass_QQGISQuery.h"
#include "queries/sql/TQClass_QQQueryHelper.h"

namespace quarvo {

void RegisterClassIds_queries() {
    // The ids are not in ascending order, so look through the whole list before adding one; each
    // number stands here for a single class.
    RegisterQuarvoClass(TQClass_QQResultObject::Class(), 322);
    RegisterQuarvoClass(TQClass_QQResultObjects::Class(), 323);
    RegisterQuarvoClass(TQClass_QQResult::Class(), 324);
    RegisterQuarvoClass(TQClass_QQSingleQuery::Class(), 413);
    RegisterQuarvoClass(TQClass_QQSingleQueries::Class(), 414);
    RegisterQuarvoClass(TQClass_QQQueries::Class(), 415);
    RegisterQuarvoClass(TQClass_QQQuery::Class(), 416);
    // Registered by its frame key and without a number, unlike its neighbours.
    RegisterFrameKeyClass(TQFrame_QuerySimple::Class());
    RegisterQuarvoClass(TQClass_QQTable::Class(), 417);
    RegisterQuarvoClass(TQClass_QQTables::Class(), 418);
    RegisterQuarvoClass(TQClass_QQVisual::Class(), 419);
    RegisterQuarvoClass(TQClass_QQVisuals::Class(), 420);
    RegisterQuarvoClass(TQClass_QQTemplateDef::Class(), 424);
    RegisterQuarvoClass(TQClass_QQTemplateJoin::Class(), 426);
    RegisterQuarvoClass(TQClass_QQTemplateDestFields::Class(), 427);
    RegisterQuarvoClass(TQClass_QQTemplateWhereFields::Class(), 428);
    RegisterQuarvoClass(TQClass_QQUserSQL::Class(), 429);
    RegisterQuarvoClass(TQClass_QQOrder::Class(), 483);
    RegisterQuarvoClass(TQClass_QQOrders::Class(), 484);
    RegisterQuarvoClass(TQClass_QQResultField::Class(), 574);
    RegisterQuarvoClass(TQClass_QQResultFields::Class(), 575);
    RegisterQuarvoClass(TQClass_UserSQLFieldMapping::Class(), 1434);
    RegisterQuarvoClass(TQClass_MacroParameter::Class(), 1095);
    RegisterQuarvoClass(TQClass_MacroParameters::Class(), 1096);
    RegisterQuarvoClass(TQClass_Macro::Class(), 1097);
    RegisterQuarvoClass(TQClass_Macros::Class(), 1098);
    RegisterQuarvoClass(TQClass_MacroParser::Class(), 1099);
    RegisterQuarvoClass(TQClass_QQConfig::Class(), 423);
    RegisterQuarvoClass(TQClass_QQConfigSysExecute::Class(), 430);
    RegisterQuarvoClass(TQClass_QQConfigQOM::Class(), 571);
    RegisterQuarvoClass(TQClass_PreSelections::Class(), 425);
    RegisterQuarvoClass(TQClass_FavouredLayout::Class(), 630);
    RegisterQuarvoClass(TQClass_FavouredLayouts::Class(), 631);
    RegisterQuarvoClass(TQClass_FavouredQueryLayouts::Class(), 632);
    RegisterQuarvoClass(TQClass_QQSystemQuery::Class(), 1254);
    RegisterQuarvoClass(TQClass_QQSystemQueries::Class(), 1255);
    RegisterQuarvoClass(TQClass_QQQueryDef::Class(), 1077);
    RegisterQuarvoClass(TQClass_QQQueryDefs::Class(), 1078);
    RegisterQuarvoClass(TQClass_TableRelation::Class(), 1245);
    RegisterQuarvoClass(TQClass_TableRelations::Class(), 1246);
    RegisterQuarvoClass(TQClass_QueryParameterInfo::Class(), 1695);
    RegisterQuarvoClass(TQClass_QueryParameterInfos::Class(), 1696);
    // the SQL builders of the object-manager and map queries
    RegisterQuarvoClass(TQClass_QQQueryHelper::Class(), 1330);
    RegisterQuarvoClass(TQClass_QQQOMQuery::Class(), 1331);
    RegisterQuarvoClass(TQClass_QQGISQuery::Class(), 1333);
    // The layer-query classes have a registration routine of their own; only the geothermic one is
    // added here, under 869.
    RegisterClassIds_layerqueries();
    RegisterQuarvoClass(TQClass_LogLayerQueryGeothermic::Class(), 869);

    // The system queries and the layer-query registry are lists of the system library.
    TSystemLibraryHooks& Hooks = SystemLibraryHooks();
    // The callbacks capture nothing and work on the globals alone, so they stay usable after this
    // function has returned. Deleting first lets a repeated create replace the old list without
    // leaking it; on the first run the delete of a null pointer does nothing. release() passes
    // ownership from the smart pointer to the global.
    Hooks[TSystemLibraryHook::slh_CreateSystemQueries] = [] {
        delete QuarvoSystemQueries;
        QuarvoSystemQueries = CreateRoot<TQClass_QQSystemQueries>().release();
    };
    // Uses the list without a null check, so the create callback must have run before, with no
    // free in between.
    Hooks[TSystemLibraryHook::slh_LoadSystemQueries] = [] { QuarvoSystemQueries->LoadSysQueries(QString()); };
    Hooks[TSystemLibraryHook::slh_FreeSystemQueries] = [] {
        delete QuarvoSystemQueries;
        // Resetting to null keeps a second free, or a create after a free, from deleting the same
        // list twice.
        QuarvoSystemQueries = nullptr;
    };
    // Creates and fills in one step, so each call starts from a new registry and pointers into the
    // previous one become invalid.
    Hooks[TSystemLibraryHook::slh_LoadLayerQueries] = [] {
        delete QuarvoLayerQueries;
        QuarvoLayerQueries = new TSVQ_LayerQueries;
        // The object type definitions must exist by now for the syntax classes to be loaded;
        // without them the registry is still created, but this step is skipped and only another
        // run of the callback makes up for it.
        if (QuarvoObjectTypeDefinitions) QuarvoLayerQueries->LoadSyntaxClasses(*QuarvoObjectTypeDefinitions);
    };
    Hooks[TSystemLibraryHook::slh_FreeLayerQueries] = [] {
        delete QuarvoLayerQueries;
        // As with the system queries, null marks the registry as gone, so the load callback can
        // run again afterwards.
        QuarvoLayerQueries = nullptr;
    };
}

} // namespace quarvo
