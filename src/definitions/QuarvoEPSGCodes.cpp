#include "definitions/QuarvoEPSGCodes.h"

#include "platform/Exceptions.h"

#include <QString>

#include <proj.h>

#include <algorithm>
#include <memory>

namespace quarvo {

namespace {

[[noreturn]] void RaiseProjError(PJ_CONTEXT* AContext) {
    const char* reason = AContext ? proj_context_errno_string(AContext, proj_context_errno(AContext)) : nullptr;
    throw Exception(QStringLiteral("IERR:PROJDATABASE ") + QString::fromUtf8(reason ? reason : "no context"));
}

// The codes of one system type, ascending.
QList<int> CodesOfType(PJ_CONTEXT* AContext, PJ_TYPE AType) {
    std::unique_ptr<PROJ_CRS_LIST_PARAMETERS, void (*)(PROJ_CRS_LIST_PARAMETERS*)> parameters(
        proj_get_crs_list_parameters_create(), proj_get_crs_list_parameters_destroy);
    if (!parameters) RaiseProjError(AContext);
    parameters->types = &AType;
    parameters->typesCount = 1;
    int count = 0;
    std::unique_ptr<PROJ_CRS_INFO*, void (*)(PROJ_CRS_INFO**)> list(
        proj_get_crs_info_list_from_database(AContext, "EPSG", parameters.get(), &count), proj_crs_info_list_destroy);
    if (!list) RaiseProjError(AContext);
    QList<int> codes;
    codes.reserve(count);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const int code = QString::fromUtf8(list.get()[i]->code).toInt(&ok);
        if (ok) codes.append(code);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace

void ListEPSGCodes(QList<int>& ACodes) {
    const auto destroy = [](PJ_CONTEXT* AContext) { proj_context_destroy(AContext); };
    std::unique_ptr<PJ_CONTEXT, decltype(destroy)> context(proj_context_create(), destroy);
    if (!context) RaiseProjError(nullptr);
    for (PJ_TYPE type : {PJ_TYPE_GEOGRAPHIC_2D_CRS, PJ_TYPE_GEOGRAPHIC_3D_CRS, PJ_TYPE_PROJECTED_CRS})
        ACodes.append(CodesOfType(context.get(), type));
}

} // namespace quarvo
