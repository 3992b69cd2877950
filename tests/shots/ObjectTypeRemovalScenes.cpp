// The scenes of the object-type removal and of the forced object-type update: the removal window over the system
// library with one object type checked, and the pending update of a critical object type, locked, in the properties
// dialog of the start-up step.
#include "ShotScenes.h"

#include "admin/commands/TFunc_OnlineObjectTypeUpdateForce.h"
#include "admin/commands/TLTsDelete.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TObjectTypeEntries.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/Q3BForm.h"
#include "shell/TQuarvoOM.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScopeGuard>

namespace quarvo::shots {

QImage DeinstallObjectTypesScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TLTsDelete Form(&Window);
    Form.InitAfterShow();
    for (TQuarvoCxTreeListNode* Node : Form.TV->AllNodes())
        if (const auto* Entry = dynamic_cast<const TObjectTypeEntry*>(Node->Data());
            Entry && Entry->LTPDesc == QLatin1String("QVBORE"))
            Node->SetChecked(true);
    Form.SetButtonState();
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage ForcedObjectTypeUpdateScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    const TQClass_ObjectType* Installed = QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVBORE"), false);
    if (!Installed || !QuarvoObjectTypeUpdates) throw Exception(QStringLiteral("no object type QVBORE"));
    auto Offered = Installed->CreateCopy<TQClass_ObjectType>();
    Offered->PrepareVersionStrFromDB(QStringLiteral("2.0.0"));
    QuarvoObjectTypeUpdates->AddUpdate(*Installed, *Offered);
    // the scene's dialog is cancelled, which asks the main window to close: that request is dropped here
    struct TDropClose : QObject {
        bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
            return AEvent->type() == QuarvoMQ3Message() || QObject::eventFilter(AWatched, AEvent);
        }
    } DropClose;
    Window.installEventFilter(&DropClose);
    const auto CleanUp = qScopeGuard([&] {
        QCoreApplication::sendPostedEvents(&Window, QuarvoMQ3Message());
        Window.removeEventFilter(&DropClose);
        QuarvoObjectTypeUpdates->Clear();
    });
    TFunc_OnlineObjectTypeUpdateForce Command(&Window);
    return PictureOfModal([&] {
        bool TreeFocus = false;
        Command.ExecuteModalOK(TreeFocus);
    });
}

} // namespace quarvo::shots
