// The scenes of the dictionaries: the SEP3 syntax dialog over the small SEP3 test dictionaries.
#include "ShotScenes.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "platform/ScopedValue.h"
#include "shell/TDLG_Sep3Quarvo.h"
#include "shell/TQuarvoOM.h"

#include <QTemporaryDir>

namespace quarvo::shots {

// A layer description whose third code is no main component: the tree with the failing code selected, the
// explanation and the main components a description may go on with.
QImage Sep3SyntaxDialogScene(TShotSession& Session) {
    Session.MainWindow();
    QTemporaryDir folder;
    auto registration = CreateRoot<TQClass_DictionaryRegistration>();
    const ScopedValue useRegistration(QuarvoDictionaryRegistration, registration.get());
    const ScopedValue keepFolder(QuarvoConfig->GetConfigSystem()->SyslibFolder,
                                 QuarvoConfig->GetConfigSystem()->SyslibFolder);
    test::LoadSEP3Dictionaries(*registration, folder.path());
    TTQ_ValidInfo info;
    info.InFieldDictionary = QStringLiteral("S3PETRO");
    info.InFieldLongName = QStringLiteral("Petrography");
    info.InFieldMaxLen = 254;
    info.InLayerFieldData = QStringLiteral("fS,mS(u,t),t");
    return PictureOfModal([&] { ExecuteSep3SyntaxErrorDialog(info); });
}

} // namespace quarvo::shots
