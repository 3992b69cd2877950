// The scenes of the online update window: a check against a local HTTPS update server that offers a newer build,
// and the window with the object-type updates it found.
#include "ShotScenes.h"

#include "admin/update/TMethOnlineUpdate.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_Updates.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "definitions/TQClass_OnlineObjectTypeVersions.h"
#include "platform/ScopedValue.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"
#include "support/LoopbackHttpsServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QToolButton>

namespace quarvo::shots {

// Prepares the files of a local update server, directs the configured server address to it, and
// then runs a real check in the modal window before the picture is taken. All files are registered
// before the check button is clicked, since the check asks for them from then on.
QImage OnlineUpdateNewVersionScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    // The folder is declared before the server that uses it, so it is removed only after the
    // server is destroyed.
    test::TLoopbackHttpsServer Server(Folder.path());
    if (!Server.Start()) throw Exception(QStringLiteral("no local update server"));
    // the server's list with a newer build of three files
    auto List = CreateRoot<TQClass_Updates>();
    auto* Update = List->AddClassToCollection<TQClass_Update>();
    Update->SetMajorVersion(10);
    auto* Build = Update->GetBuildUpdates()->AddClassToCollection<TQClass_BuildUpdate>();
    Build->SetVersion(QStringLiteral("10.2"));
    Build->SetBuildNr(QStringLiteral("Q2690523"));
    Build->SetBuildTime(EncodeDate(2025, 5, 23) + EncodeTime(9, 30, 0, 0));
    // Each name becomes one update action of the build; the doubled backslash is a single one in
    // the stored name.
    for (const char* File : {"BIN\\ferrix.exe", "BIN\\helper.txt", "README.TXT"})
        Build->GetUpdateActions()->AddClassToCollection<TQClass_UpdateAction>()->SetFileName(QLatin1String(File));
    TQuarvoStream ListStream;
    List->SaveQuarvoClassToStream(ListStream);
    Server.Files[QStringLiteral("/onlineupdate/100/buildsshuttle.qol")] = ListStream.Bytes();
    // no object type newer online
    auto Versions = CreateRoot<TQClass_OnlineObjectTypeVersionsHolder>();
    // The holder is saved without entries, so the check still receives a well-formed list, only an
    // empty one.
    TQuarvoStream VersionStream;
    Versions->SaveQuarvoClassToStream(VersionStream);
    // Zipping replaces the stream's content, so the bytes served and hashed below have to be taken
    // after this call.
    ZipStreamInPlace(VersionStream, QStringLiteral("ObjectTypeVersions.sys"));
    const QByteArray Zipped = VersionStream.Bytes();
    Server.Files[QStringLiteral("/objecttypes/10.1/ObjectTypeVersions.zip")] = Zipped;
    // The line holds the hash as 64 hex digits, the archive's size in bytes and its file name,
    // separated by spaces; an archive of 300 bytes gives "<hash> 300 ObjectTypeVersions.zip". Hash
    // and size are computed from the very bytes that are served, so they cannot drift apart.
    Server.Files[QStringLiteral("/objecttypes/10.1/ObjectTypes.sha256")] =
        QCryptographicHash::hash(Zipped, QCryptographicHash::Sha256).toHex() + ' ' + QByteArray::number(Zipped.size()) +
        " ObjectTypeVersions.zip\n";

    // A reference is needed here: the scoped value has to change the configuration's own field,
    // not a copy of it. The local address applies until the scene ends, and the form, declared
    // later, is gone by then.
    QString& UpdateServer = QuarvoConfig->GetConfigSystem()->UpdateServer;
    ScopedValue<QString> Address(UpdateServer, TQClass_QuarvoConfigSystem::CheckedUpdateServer(Server.Address()));
    TMethOnlineUpdate Form(&Window);
    Form.InitAfterShow();
    return PictureOfModal([&] { ExecModal(Form); },
                          [&](QDialog&) {
                              Form.Btn_DLCheckVersion->click();
                              QElapsedTimer Timer;
                              Timer.start();
                              // The check needs the event loop to go on, so events are processed
                              // in slices of up to 20 ms until it is no longer in progress. After
                              // 20 seconds the waiting ends in either case, so a check that hangs
                              // cannot block the run.
                              while (Form.FInProgress && Timer.elapsed() < 20000)
                                  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                          });
}

// Shows the window with a found object-type update but without a server: the update is entered in
// the program's shared list and the form's own handlers are called directly, in the order a check
// would use.
QImage OnlineUpdateObjectTypesScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQClass_ObjectTypeUpdates& Updates = *QuarvoObjectTypeUpdates;
    const TQClass_ObjectType* Installed = QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVBORE"), false);
    if (!Installed) throw Exception(QStringLiteral("no object type QVBORE"));
    // The offered type is a copy of the installed one with a version set 9.1.0 added, so the
    // installed definition stays as it is.
    auto Online = CreateRoot<TQClass_ObjectType>();
    Online->AssignClass(Installed);
    auto* Set = Online->ObjectTypeVersionOptionSets()->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    Set->SetVersionStr(QStringLiteral("9.1.0"));
    Set->VersionMessage()->SetString(TResourceLanguage::gstr_automatic, QStringLiteral("New layer fields"));
    Updates.AddUpdate(*Installed, *Online);
    // Empties the shared list on leaving the scene, also after an exception, so later scenes do
    // not find this update. Locals are destroyed in reverse order: first the form, then this, and
    // the offered type last, so the list is cleared while that type still exists.
    struct TEmpty {
        TQClass_ObjectTypeUpdates& List;
        ~TEmpty() { List.Clear(); }
    } Empty{Updates};
    TMethOnlineUpdate Form(&Window);
    Form.InitAfterShow();
    // as the check reports the object type it compared, and then ends
    Form.OnObjectUpdates_AddDownloadUpdate(&Updates);
    // Called after the update was reported, because it marks the end of the check.
    Form.ObjectTypeCheckDone();
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
