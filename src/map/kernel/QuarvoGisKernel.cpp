#include "map/kernel/QuarvoGisKernel.h"

#include "base/EQuarvoError.h"
#include "platform/StringList.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"
#include "runtime/io/TQuarvoHTTP.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <geos_c.h>

#include <mutex>

namespace quarvo {

namespace {

// The messages of this thread's failing GDAL calls, oldest first; kept to a few hundred so that a loop of failing
// calls that nobody reads cannot grow it without end.
thread_local QStringList GisErrors;
constexpr int MaxGisErrors = 200;

void CPL_STDCALL CollectGisError(CPLErr AClass, CPLErrorNum, const char* AMessage) {
    if (AClass != CE_Failure && AClass != CE_Fatal) return;
    if (GisErrors.size() >= MaxGisErrors) GisErrors.removeFirst();
    GisErrors.append(QString::fromUtf8(AMessage ? AMessage : "").trimmed());
}

// GDAL's HTTP settings from the user's proxy configuration: server and port, the user name and password when
// there is a user name, and the program's transfer timeout.
void SetHttpOptions() {
    const auto Proxy = CreateRoot<TQClass_HTTP_ProxyConfig>();
    Proxy->REGRestore();
    if (Proxy->UseProxy() && !Proxy->ProxyServer().isEmpty()) {
        const QString Server = Proxy->ProxyServer() + QLatin1Char(':') + QString::number(Proxy->ProxyPort());
        CPLSetConfigOption("GDAL_HTTP_PROXY", Server.toUtf8().constData());
        if (!Proxy->ProxyUserName().isEmpty()) {
            const QString User = Proxy->ProxyUserName() + QLatin1Char(':') + Proxy->GetDecodedProxyPassword();
            CPLSetConfigOption("GDAL_HTTP_PROXYUSERPWD", User.toUtf8().constData());
        }
    }
    const QByteArray Seconds = QByteArray::number(TQuarvoHTTPHelper::DefaultTransferTimeout / 1000);
    CPLSetConfigOption("GDAL_HTTP_TIMEOUT", Seconds.constData());
}

class TGeosThreadContext {
public:
    TGeosThreadContext() : FHandle(GEOS_init_r()) {}
    ~TGeosThreadContext() {
        if (FHandle) GEOS_finish_r(FHandle);
    }
    TGeosThreadContext(const TGeosThreadContext&) = delete;
    TGeosThreadContext& operator=(const TGeosThreadContext&) = delete;
    GEOSContextHandle_t Handle() const { return FHandle; }

private:
    GEOSContextHandle_t FHandle;
};

} // namespace

void GisKernelStart() {
    static std::once_flag Started;
    std::call_once(Started, [] {
        CPLSetErrorHandler(CollectGisError);
        CPLSetConfigOption("PROJ_NETWORK", "OFF");
        CPLSetConfigOption("CPL_DEBUG", "OFF");
        SetHttpOptions();
        GDALAllRegister();
    });
}

QStringList TakeGisErrors() {
    QStringList Result;
    Result.swap(GisErrors);
    return Result;
}

bool GisErrorsPending() {
    return !GisErrors.isEmpty();
}

void ClearGisErrors() {
    GisErrors.clear();
}

void RaiseGisError(const QString& AFirstLine) {
    TStringList Lines;
    Lines.Add(AFirstLine);
    for (const QString& Line : TakeGisErrors())
        if (!Line.isEmpty()) Lines.Add(Line);
    EQuarvoError Error = EQuarvoError::CreateStr(AFirstLine);
    Error.SetErrors(Lines);
    throw Error;
}

GEOSContextHandle_t GisGeosContext() {
    thread_local TGeosThreadContext Context;
    return Context.Handle();
}

} // namespace quarvo
