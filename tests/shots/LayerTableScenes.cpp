// The layer view of the object data editor, with the layer preview under the layer mask, and the layer table choice
// open over it (tool TBtn_SelectTable).
#include "ShotScenes.h"

#include "definitions/TQClass_InputMaskRegistration.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/StringList.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"

#include <QDialog>

#include <stdexcept>

namespace quarvo::shots {

TBAS_EDITOR& OpenDemoLayerView(TQuarvoOM& AWindow) {
    TBAS_EDITOR& Editor = OpenEditorOnFirstDemoBorehole(AWindow);
    if (!Editor.QuarvoObject()) throw std::runtime_error("no object");
    // the first layer mask of the object's layer table, chosen before the view asks for one
    const QString Table = Editor.QuarvoObject()->LAYERS_FindTableDesc(QString());
    TStringList Masks;
    QuarvoInputMaskRegistration->GetMaskNames(Table, TQuarvoMaskType::qmaskt_LayerData, QString(), Masks);
    if (Masks.Count() == 0) throw std::runtime_error("no layer mask");
    const QString Entry = Masks.Strings(0);
    const qsizetype Open = Entry.lastIndexOf(QLatin1Char('['));
    QuarvoInputMaskRegistration->TryLoadQuarvoMask(TQuarvoMaskType::qmaskt_LayerData,
                                                   Entry.mid(Open + 1, Entry.size() - Open - 2));
    Editor.ChangeEditorType(TObjectEditorType::Layer_Editor);
    Settle();
    if (Editor.ReadyEditorType() != TObjectEditorType::Layer_Editor) throw std::runtime_error("no layer view");
    return Editor;
}

QImage EditorLayerTableChoiceScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TBAS_EDITOR& Editor = OpenDemoLayerView(Window);
    const QImage Image = PictureOfModal([&] { Editor.Action_SelectTable(); });
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    Settle();
    return Image;
}

} // namespace quarvo::shots
