// The scenes of the dictionary editor: the editor on the soil dictionary of the system library, docked in the main
// window, and its settings dialog.
#include "ShotScenes.h"

#include "base/QuarvoRootPath.h"
#include "dictionaries/ui/TMeth_EditDictionary.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"

#include <QFile>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The sign library file that the dictionary's standard needs; the generated system library has none, so the default
// library stands in for it. Removed again when the scene is done.
class TSignLibraryFile {
public:
    TSignLibraryFile() : FFile(QuarvoSyslibFolder() + QStringLiteral("INTENG.SGN")) {
        FCreated = !QFile::exists(FFile);
        if (FCreated) QFile::copy(QuarvoSyslibFolder() + QStringLiteral("QUARDEF.SGN"), FFile);
    }
    ~TSignLibraryFile() {
        if (FCreated) QFile::remove(FFile);
    }

private:
    QString FFile;
    bool FCreated = false;
};

TMeth_EditDictionary& OpenDictionaryEditor(TQuarvoOM& AWindow, const QString& ADescriptor) {
    AWindow.SystemTree()->TopLevelNode(0)->SetExpanded(true);
    auto* dictionaries =
        dynamic_cast<TQOMSY_Dictionaries*>(AWindow.SystemRoot()->GetSystemClass(TQOMSY_Dictionaries::Class()));
    if (!dictionaries) throw std::runtime_error("no dictionaries node");
    dictionaries->TreeViewUI_ExpandNode(false);
    TQOMSY_Dictionary* node = nullptr;
    for (int i = 0; i < dictionaries->Count() && !node; ++i)
        if (auto* item = dynamic_cast<TQOMSY_Dictionary*>(dictionaries->At(i));
            item && item->RegistrationItem && item->RegistrationItem->Descriptor() == ADescriptor)
            node = item;
    if (!node) throw std::runtime_error("no dictionary node");
    node->TreeViewUI_SelectNode();
    AWindow.QOM_StartMethod(TMethodIdent::CWT_EditDic, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    auto* editor = qobject_cast<TMeth_EditDictionary*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_EditDic));
    if (!editor || !editor->EditGrid()) throw std::runtime_error("the dictionary editor shows no codes");
    return *editor;
}

} // namespace

QImage DictionaryEditorScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    const TSignLibraryFile library;
    OpenDictionaryEditor(window, QStringLiteral("QSOIL"));
    const QImage image = Picture(window);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_EditDic);
    Settle();
    return image;
}

QImage DictionarySettingsScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    const TSignLibraryFile library;
    TMeth_EditDictionary& editor = OpenDictionaryEditor(window, QStringLiteral("QSOIL"));
    const QImage image = PictureOfModal([&] { editor.SB_SettingsClick(); });
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_EditDic);
    Settle();
    return image;
}

} // namespace quarvo::shots
