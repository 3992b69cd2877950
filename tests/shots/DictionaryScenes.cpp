// The scenes of the dictionaries: the SEP3 syntax and tree dialogs over the small SEP3 test dictionaries, and the
// export of all dictionaries into a database of the application.
#include "ShotScenes.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/ui/TMeth_DictionaryCommands.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TDLG_Sep3Quarvo.h"
#include "shell/TQuarvoOM.h"

#include <QTemporaryDir>

#include <functional>

namespace quarvo::shots {

namespace {

// The picture of the modal dialog that AShow opens while the SEP3 test dictionaries are the program's.
QImage WithSEP3Dictionaries(TShotSession& Session, const std::function<void(TQClass_DictionaryRegistration&)>& AShow) {
    Session.MainWindow();
    QTemporaryDir folder;
    auto registration = CreateRoot<TQClass_DictionaryRegistration>();
    const ScopedValue useRegistration(QuarvoDictionaryRegistration, registration.get());
    const ScopedValue keepFolder(QuarvoConfig->GetConfigSystem()->SyslibFolder,
                                 QuarvoConfig->GetConfigSystem()->SyslibFolder);
    test::LoadSEP3Dictionaries(*registration, folder.path());
    return PictureOfModal([&] { AShow(*registration); });
}

} // namespace

// A layer description whose third code is no main component: the tree with the failing code selected, the
// explanation and the main components a description may go on with.
QImage Sep3SyntaxDialogScene(TShotSession& Session) {
    return WithSEP3Dictionaries(Session, [](TQClass_DictionaryRegistration&) {
        TTQ_ValidInfo info;
        info.InFieldDictionary = QStringLiteral("S3PETRO");
        info.InFieldLongName = QStringLiteral("Petrography");
        info.InFieldMaxLen = 254;
        info.InLayerFieldData = QStringLiteral("fS,mS(u,t),t");
        ExecuteSep3SyntaxErrorDialog(info);
    });
}

// The tree that F6 in the input mask and the editor's tree button show: a fine sand, silty and clayey, with its
// structure nodes, the codes below them and the clear text.
QImage Sep3TreeDialogScene(TShotSession& Session) {
    return WithSEP3Dictionaries(Session, [](TQClass_DictionaryRegistration& ARegistration) {
        if (const TQClass_Dictionary* dictionary = ARegistration.GetDictionaryByDescriptor(QStringLiteral("S3PETRO")))
            ExecuteSep3TreeDialog(*dictionary, QStringLiteral("fS,u,t"));
    });
}

// The databases of the demo installation listed, the demo database chosen: OK is enabled.
QImage ExportAllDictionariesScene(TShotSession& Session) {
    DemoProject(Session.MainWindow());
    TMeth_ExportAllDictionaries Form;
    Form.PrepareNode();
    Form.DBListView->SelectItemByCaption(QStringLiteral("Demo"));
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
