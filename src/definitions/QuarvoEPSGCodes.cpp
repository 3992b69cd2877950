#include "definitions/QuarvoEPSGCodes.h"

#include "platform/Exceptions.h"

#include <QLibrary>
#include <QString>

#include <proj.h>

#include <algorithm>
#include <memory>

namespace quarvo {

namespace {

// The functions of PROJ that the code list needs. PROJ (and what it links: the network, TLS, Kerberos, LDAP and
// image libraries) is opened when the codes are first listed, not at every start of a program of the library.
struct TProjFunctions {
    decltype(&proj_context_create) context_create = nullptr;
    decltype(&proj_context_destroy) context_destroy = nullptr;
    decltype(&proj_context_errno) context_errno = nullptr;
    decltype(&proj_context_errno_string) context_errno_string = nullptr;
    decltype(&proj_get_crs_list_parameters_create) get_crs_list_parameters_create = nullptr;
    decltype(&proj_get_crs_list_parameters_destroy) get_crs_list_parameters_destroy = nullptr;
    decltype(&proj_get_crs_info_list_from_database) get_crs_info_list_from_database = nullptr;
    decltype(&proj_crs_info_list_destroy) crs_info_list_destroy = nullptr;
    QString LoadError; // empty once every function was found
};

template <typename TFunction>
void Resolve(QLibrary& ALibrary, const char* AName, TFunction& AFunction, QString& AError) {
    AFunction = reinterpret_cast<TFunction>(ALibrary.resolve(AName));
    if (!AFunction && AError.isEmpty()) AError = ALibrary.errorString();
}

const TProjFunctions& Proj() {
    static const TProjFunctions Functions = [] {
        TProjFunctions F;
        // The library stays loaded for the rest of the process: the QLibrary object does not unload it.
        QLibrary Library(QStringLiteral(QUARVO_PROJ_LIBRARY));
        if (!Library.load()) {
            F.LoadError = Library.errorString();
            return F;
        }
        Resolve(Library, "proj_context_create", F.context_create, F.LoadError);
        Resolve(Library, "proj_context_destroy", F.context_destroy, F.LoadError);
        Resolve(Library, "proj_context_errno", F.context_errno, F.LoadError);
        Resolve(Library, "proj_context_errno_string", F.context_errno_string, F.LoadError);
        Resolve(Library, "proj_get_crs_list_parameters_create", F.get_crs_list_parameters_create, F.LoadError);
        Resolve(Library, "proj_get_crs_list_parameters_destroy", F.get_crs_list_parameters_destroy, F.LoadError);
        Resolve(Library, "proj_get_crs_info_list_from_database", F.get_crs_info_list_from_database, F.LoadError);
        Resolve(Library, "proj_crs_info_list_destroy", F.crs_info_list_destroy, F.LoadError);
        return F;
    }();
    if (!Functions.LoadError.isEmpty())
        throw Exception(QStringLiteral("IERR:PROJDATABASE ") + Functions.LoadError);
    return Functions;
}

[[noreturn]] void RaiseProjError(PJ_CONTEXT* AContext) {
    const char* reason =
        AContext ? Proj().context_errno_string(AContext, Proj().context_errno(AContext)) : nullptr;
    throw Exception(QStringLiteral("IERR:PROJDATABASE ") + QString::fromUtf8(reason ? reason : "no context"));
}

// The codes of one system type, ascending.
QList<int> CodesOfType(PJ_CONTEXT* AContext, PJ_TYPE AType) {
    std::unique_ptr<PROJ_CRS_LIST_PARAMETERS, void (*)(PROJ_CRS_LIST_PARAMETERS*)> parameters(
        Proj().get_crs_list_parameters_create(), Proj().get_crs_list_parameters_destroy);
    if (!parameters) RaiseProjError(AContext);
    parameters->types = &AType;
    parameters->typesCount = 1;
    int count = 0;
    std::unique_ptr<PROJ_CRS_INFO*, void (*)(PROJ_CRS_INFO**)> list(
        Proj().get_crs_info_list_from_database(AContext, "EPSG", parameters.get(), &count),
        Proj().crs_info_list_destroy);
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
    const TProjFunctions& Functions = Proj();
    const auto destroy = [&Functions](PJ_CONTEXT* AContext) { Functions.context_destroy(AContext); };
    std::unique_ptr<PJ_CONTEXT, decltype(destroy)> context(Functions.context_create(), destroy);
    if (!context) RaiseProjError(nullptr);
    for (PJ_TYPE type : {PJ_TYPE_GEOGRAPHIC_2D_CRS, PJ_TYPE_GEOGRAPHIC_3D_CRS, PJ_TYPE_PROJECTED_CRS})
        ACodes.append(CodesOfType(context.get(), type));
}

} // namespace quarvo
