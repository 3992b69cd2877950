/*
 * Holds the stored settings of a log's layer query as numbered property slots, which the typed
 * getters read back by the same numbers. The query object keeps an operation and a single
 * condition side by side and shows one of them in the tree according to its type. For a geothermal
 * operation, building the child nodes first refreshes the input values from the evaluation in the
 * layer-query file. Storing goes the other way: before writing, an operation of another kind drops
 * its input values.
 */
#include "logs/TQClass_LogLayerQuery.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_GraphicSign.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LogLayerQueryOperation)
QUARVO_CLASS_IMPL(TQClass_LogLayerSingleQuery)
QUARVO_CLASS_IMPL(TQClass_LogLayerQuery)

void TQClass_LogLayerQueryOperation::InitProperties() {
    inherited::InitProperties();
    // The default is written only when InitProperty returns true. Slots 2 and 3 get no explicit
    // default here. The numbers are shared with the accessors in the header, so a slot and its
    // accessors have to change together.
    if (InitProperty<TQ_PropertyByte>(1)) SetOperationType(TLayerQueryOperationType::dloglct_classification);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyInt16>(3);
    InitQuarvoClass(TQClass_InputPropertiesValues::Class(), 4);
    InitQuarvoClass(TQClass_LogLayerQueryGeothermic::Class(), 5);
}

QString TQClass_LogLayerQueryOperation::GetUserClassName() const {
    return GetText(3145);
}

TQClass_LogLayerQueryGeothermic* TQClass_LogLayerQueryOperation::GeothermicOptions() const {
    return GetObjectAs<TQClass_LogLayerQueryGeothermic>(5);
}

QString TQClass_LogLayerQueryOperation::OperationFileName() const {
    // The stored text keeps its macro; only the returned copy is expanded.
    return ExpandQuarvoRootPath(OperationFile());
}

TSVQ_Operation TQClass_LogLayerQueryOperation::RunKind(TLayerQueryOperationType AType) {
    switch (AType) {
    case TLayerQueryOperationType::dloglct_generalisation:
        return TSVQ_Operation::qlqo_general;
    case TLayerQueryOperationType::dloglct_profiletype:
        return TSVQ_Operation::qlqo_abfolge;
    case TLayerQueryOperationType::dloglct_geothermic:
        return TSVQ_Operation::qlqo_geothermic;
    // Classification lands here, and so does a value outside the enum: OperationType casts the
    // stored byte without a range check, so a stored 7 would run as qlqo_class.
    default:
        return TSVQ_Operation::qlqo_class;
    }
}

TQClass_InputPropertiesValues* TQClass_LogLayerQueryOperation::OperationParams() const {
    return GetObjectAs<TQClass_InputPropertiesValues>(4);
}

void TQClass_LogLayerQueryOperation::PrepareOperationParams() {
    if (OperationType() != TLayerQueryOperationType::dloglct_geothermic) return;
    TQClass_SVQ_LayerQuery* query = nullptr;
    try {
        // a query already loaded from the same file is reused by the registry
        if (QuarvoLayerQueries) query = QuarvoLayerQueries->LoadLayerQuery(OperationFileName(), true);
    } catch (const std::exception&) {
        // An exception derived from std::exception ends up on the same path as an absent registry:
        // query is null and the method returns without touching the parameters.
        query = nullptr;
    }
    // without a file or an evaluation there is nothing to rebuild from: the values entered stay as they are
    const TQClass_SVQ_Geothermic* geothermic = query ? query->FindGeothermic(OperationID()) : nullptr;
    if (!geothermic) return;
    // The cast gives null if the evaluation's input properties are of another class.
    // PrepareFromConfig then receives the same arguments as in BeforeTQStore, the call that leaves
    // no values.
    const auto* inputs = dynamic_cast<const TQClass_InputProperties*>(geothermic->InputProperties());
    if (TQClass_InputPropertiesValues* params = OperationParams())
        params->PrepareFromConfig(inputs, nullptr, QString(), {TIpvPrepareOption::tipvpo_RemoveNotUsed});
}

void TQClass_LogLayerQueryOperation::BeforeTQStore() {
    inherited::BeforeTQStore();
    // SetOperationType changes only the type byte, so values entered for a geothermal operation
    // survive a switch to another kind until this point. Switching back before storing finds them
    // still in slot 4.
    if (OperationType() == TLayerQueryOperationType::dloglct_geothermic) return;
    // rebuilt from no configuration: no values remain
    if (TQClass_InputPropertiesValues* params = OperationParams())
        params->PrepareFromConfig(nullptr, nullptr, QString(), {TIpvPrepareOption::tipvpo_RemoveNotUsed});
}

void TQClass_LogLayerQueryOperation::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection() || OperationType() != TLayerQueryOperationType::dloglct_geothermic) return;
    // The refresh has to come before the node is added, so that the node is built from the current
    // input definitions. It also means that building the tree can load a file and change
    // OperationParams.
    PrepareOperationParams();
    if (TQ_Quarvo* params = OperationParams()) TreeViewUI_AddChildClass(params);
    TreeViewUI_AddChildClass(GeothermicOptions());
}

void TQClass_LogLayerSingleQuery::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_GraphicSign::Class(), 3, 1);
}

QString TQClass_LogLayerSingleQuery::GetUserClassName() const {
    return GetText(4567);
}

TQClass_GraphicSign* TQClass_LogLayerSingleQuery::QuerySign() const {
    return GetObjectAs<TQClass_GraphicSign>(3);
}

void TQClass_LogLayerQuery::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetLayerQueryType(TLayerQueryType::dloglqt_operation);
    InitQuarvoClass(TQClass_LogLayerQueryOperation::Class(), 2);
    InitQuarvoClass(TQClass_LogLayerSingleQuery::Class(), 3);
}

QString TQClass_LogLayerQuery::GetUserClassName() const {
    return GetText(2789);
}

TQClass_LogLayerQueryOperation* TQClass_LogLayerQuery::LayerQueryOperation() const {
    return GetObjectAs<TQClass_LogLayerQueryOperation>(2);
}

TQClass_LogLayerSingleQuery* TQClass_LogLayerQuery::LayerSingleQuery() const {
    return GetObjectAs<TQClass_LogLayerSingleQuery>(3);
}

void TQClass_LogLayerQuery::TreeViewUI_CreateChildNodes() {
    // Only dloglqt_singlequery is tested, so any other stored value shows the operation.
    if (LayerQueryType() == TLayerQueryType::dloglqt_singlequery) {
        // the single condition's own subtree holds its sign
        TreeViewUI_AddChildClass(LayerSingleQuery());
    } else {
        TreeViewUI_AddChildClass(LayerQueryOperation());
    }
}

} // namespace quarvo
