// The scene of the archive update of layer-description versions: the comparison of the working objects' versions
// with their archived twins' (one to exchange, one to add, one of the archive only).
#include "ShotScenes.h"

#include "plugins/customer/Meth_BORV_UpdateArchive.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

#include <QPushButton>

namespace quarvo::shots {

QImage BorvUpdateArchiveScene(TShotSession& Session) {
    TMeth_BORV_UpdateArchive Form(&Session.MainWindow());
    const auto Add = [&](const char* ACode, const char* ALong, TLayerVersionAction AAction) {
        auto Version = std::make_unique<TLayerVersion>();
        Version->VersionCode = QLatin1String(ACode);
        Version->VersionLong = QString::fromUtf8(ALong);
        Version->VersionAction = AAction;
        Form.LayerVersions.push_back(std::move(Version));
    };
    Add("ERST", "Erstaufnahme", TLayerVersionAction::lvaction_update);
    Add("GEOL", "Geologische Bearbeitung", TLayerVersionAction::lvaction_append);
    Add("ARCH", "Archivfassung", TLayerVersionAction::lvaction_none);
    Form.ShowUpdateOptions();
    Form.ShowLayerVersions();
    Form.BtnOptOk->setEnabled(true);
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
