#include "definitions/QuarvoEPSGCodes.h"

#include "config/TQClass_QuarvoConfig.h"
#include "map/kernel/QuarvoGisCoordinateProj.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace quarvo {

namespace {

// A *.PRJ file larger than this holds no projection: it is skipped unread.
constexpr qint64 MaxPRJFileSize = 1024 * 1024;

// The systems of the type with their names, by ascending code. Called under the PROJ lock.
QList<TEPSGSystemName> SystemsOfType(PJ_CONTEXT* AContext, PJ_TYPE AType) {
    const TProjFunctions& F = Proj();
    std::unique_ptr<PROJ_CRS_LIST_PARAMETERS, void (*)(PROJ_CRS_LIST_PARAMETERS*)> parameters(
        F.get_crs_list_parameters_create(), F.get_crs_list_parameters_destroy);
    if (!parameters) RaiseProjError(AContext);
    parameters->types = &AType;
    parameters->typesCount = 1;
    int count = 0;
    std::unique_ptr<PROJ_CRS_INFO*, void (*)(PROJ_CRS_INFO**)> list(
        F.get_crs_info_list_from_database(AContext, "EPSG", parameters.get(), &count), F.crs_info_list_destroy);
    if (!list) RaiseProjError(AContext);
    QList<TEPSGSystemName> systems;
    systems.reserve(count);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const int code = QString::fromUtf8(list.get()[i]->code).toInt(&ok);
        if (ok)
            systems.append({code, QString::fromUtf8(list.get()[i]->name),
                            AType == PJ_TYPE_PROJECTED_CRS ? TEPSGSystemKind::Projected : TEPSGSystemKind::Geographic});
    }
    std::sort(systems.begin(), systems.end(),
              [](const TEPSGSystemName& A, const TEPSGSystemName& B) { return A.EPSGCode < B.EPSGCode; });
    return systems;
}

// The systems of the *.PRJ files of one configuration folder, by file name, read once per folder.
class TPRJSystems {
public:
    QList<std::shared_ptr<const TGisCoordinateSystem>> Of(const QString& AFolder) {
        const std::lock_guard<std::mutex> lock(FLock);
        auto found = FFolders.find(AFolder);
        if (found == FFolders.end()) found = FFolders.emplace(AFolder, Read(AFolder)).first;
        return found->second;
    }
    void Forget() {
        const std::lock_guard<std::mutex> lock(FLock);
        FFolders.clear();
    }

private:
    static QList<std::shared_ptr<const TGisCoordinateSystem>> Read(const QString& AFolder) {
        QList<std::shared_ptr<const TGisCoordinateSystem>> systems;
        const QDir folder(AFolder);
        // the name filter of QDir ignores case unless told otherwise: "x.prj" and "X.PRJ" both count
        const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.prj")}, QDir::Files | QDir::Readable,
                                                         QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& info : files) {
            if (info.size() > MaxPRJFileSize) continue;
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly)) continue;
            if (auto system = TGisCoordinateSystem::FromWKT(QString::fromUtf8(file.readAll())))
                systems.append(std::move(system));
        }
        return systems;
    }

    std::mutex FLock;
    std::map<QString, QList<std::shared_ptr<const TGisCoordinateSystem>>> FFolders;
};

TPRJSystems& PRJSystems() {
    static TPRJSystems* systems = new TPRJSystems;
    return *systems;
}

// The *.PRJ systems of the configuration folder; none without a configuration.
QList<std::shared_ptr<const TGisCoordinateSystem>> ConfigFolderPRJSystems() {
    if (!QuarvoConfig) return {};
    const QString folder = ResolveFileCase(QuarvoConfig->GetConfigSystem()->ConfigFolder());
    if (!QFileInfo(folder).isDir()) return {};
    return PRJSystems().Of(folder);
}

struct TExtent {
    bool Has = false;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};

// The extent of the system in its own coordinates, worked out once per system.
TExtent ExtentOf(const TGisCoordinateSystem& ASystem) {
    static std::mutex lock;
    static auto* extents = new std::map<quint64, TExtent>;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (const auto found = extents->find(ASystem.Id()); found != extents->end()) return found->second;
    }
    TExtent extent;
    extent.Has = ASystem.Extent(extent.XMin, extent.YMin, extent.XMax, extent.YMax);
    const std::lock_guard<std::mutex> guard(lock);
    extents->emplace(ASystem.Id(), extent);
    return extent;
}

TCoordinateSystem Describe(int AEPSGCode, const std::shared_ptr<const TGisCoordinateSystem>& ASystem) {
    TCoordinateSystem system;
    system.EPSGCode = AEPSGCode;
    system.System = ASystem;
    system.Name = ASystem->FriendlyName();
    system.UnitSymbol = ASystem->UnitSymbol();
    const TExtent extent = ExtentOf(*ASystem);
    system.HasExtent = extent.Has;
    if (extent.Has) {
        system.XMin = extent.XMin;
        system.YMin = extent.YMin;
        system.XMax = extent.XMax;
        system.YMax = extent.YMax;
    }
    return system;
}

} // namespace

std::shared_ptr<const TGisCoordinateSystem> GetGisCoordinateSystemByEPSG(int AEPSGCode) {
    if (AEPSGCode == 0) return nullptr;
    if (auto system = TGisCoordinateSystem::FromEPSG(AEPSGCode)) return system;
    for (const auto& system : ConfigFolderPRJSystems())
        if (system->EPSGCode() == AEPSGCode) return system;
    return nullptr;
}

bool ConvertCoordinate2D(int ASourceEPSG, int ADestEPSG, double AX, double AY, double& AOutX, double& AOutY) {
    if (ASourceEPSG == ADestEPSG) {
        AOutX = AX;
        AOutY = AY;
        return true;
    }
    if (ASourceEPSG == 0 || ADestEPSG == 0) return false;
    const auto source = GetGisCoordinateSystemByEPSG(ASourceEPSG);
    const auto dest = source ? GetGisCoordinateSystemByEPSG(ADestEPSG) : nullptr;
    if (!dest) return false;
    const auto transformation = TGisCoordinateTransformation::Between(*source, *dest);
    if (!transformation || !transformation->Transform(AX, AY)) return false;
    AOutX = AX;
    AOutY = AY;
    return true;
}

std::unique_ptr<TCoordinateSystem> GetCoordinateSystemByEPSG(int AEPSGCode) {
    if (AEPSGCode == 0) return nullptr;
    if (const auto system = GetGisCoordinateSystemByEPSG(AEPSGCode))
        return std::make_unique<TCoordinateSystem>(Describe(AEPSGCode, system));
    auto unknown = std::make_unique<TCoordinateSystem>();
    unknown->EPSGCode = AEPSGCode;
    unknown->Unknown = true;
    unknown->Name = QStringLiteral("EPSG:") + QString::number(AEPSGCode);
    return unknown;
}

void ListPRJCoordinateSystems(QList<TCoordinateSystem>& AList) {
    for (const auto& system : ConfigFolderPRJSystems()) AList.append(Describe(system->EPSGCode(), system));
}

QString GetCoordinateSystemUnitSymbol(int AEPSGCode) {
    const auto system = GetGisCoordinateSystemByEPSG(AEPSGCode);
    return system ? system->UnitSymbol() : QString();
}

bool CoordinateSystemsDiffer(int AEPSGCodeA, int AEPSGCodeB) {
    return AEPSGCodeA != 0 && AEPSGCodeB != 0 && AEPSGCodeA != AEPSGCodeB;
}

void ForgetPRJCoordinateSystems() {
    PRJSystems().Forget();
}

void ListEPSGSystems(QList<TEPSGSystemName>& ASystems) {
    // The PROJ database does not change while the program runs: its list is read on first use and kept. A read
    // that fails keeps nothing, so the next call tries again.
    static QList<TEPSGSystemName> known;
    static bool read = false;
    Proj();
    const std::lock_guard<std::mutex> lock(ProjLock());
    if (!read) {
        PJ_CONTEXT* context = ProjContext();
        QList<TEPSGSystemName> systems;
        for (PJ_TYPE type : {PJ_TYPE_GEOGRAPHIC_2D_CRS, PJ_TYPE_GEOGRAPHIC_3D_CRS, PJ_TYPE_PROJECTED_CRS})
            systems.append(SystemsOfType(context, type));
        known = std::move(systems);
        read = true;
    }
    ASystems.append(known);
}

void ListEPSGCodes(QList<int>& ACodes) {
    QList<TEPSGSystemName> systems;
    ListEPSGSystems(systems);
    ACodes.reserve(ACodes.size() + systems.size());
    for (const TEPSGSystemName& system : systems) ACodes.append(system.EPSGCode);
}

} // namespace quarvo
