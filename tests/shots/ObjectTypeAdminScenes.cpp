// The scenes of the object-type administration: the installer listing a package folder, the database structure
// window with its pending update, the install question of a missing object type, the object-type page and the
// data-sequence types of an object type.
#include "ShotScenes.h"

#include "admin/commands/TLTManager.h"
#include "admin/commands/TMeth_ObjectTypeUpdatesDB.h"
#include "admin/dialogs/TDlg_Sys_ObjectTypeWeb.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QLineEdit>
#include <QTemporaryDir>

namespace quarvo::shots {

// Generates a package from the test fixtures into a temporary folder, points the installer at it
// and checks the packages, all before the window runs modally for the picture. The folder is
// declared before the form, so it is removed only after the form is gone.
QImage ObjectTypeInstallerScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    const QString Packages = Folder.path() + QStringLiteral("/PACKAGES/");
    // The package gets a subfolder of its own, since the installer is given the parent folder
    // PACKAGES as its source.
    GenerateSystemLibrary(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/packages/QVTESTPK"),
                          Packages + QStringLiteral("QVTESTPK/"));
    TLTManager Form(&Window);
    // UseSourceFolder takes no argument, so the path has to be in the edit field before the call.
    Form.BtnEdit_SelDir->setText(Packages);
    Form.UseSourceFolder();
    // Only nodes without children are checked here; the group nodes above them are not touched by
    // this loop.
    for (TQuarvoCxTreeListNode* Node : Form.FObjectTypeTree->AllNodes())
        if (!Node->HasChildren()) Node->SetChecked(true);
    // The checks were set from code, so the button is brought into line with them explicitly.
    Form.UpdateInstallButton();
    return PictureOfModal([&] { ExecModal(Form); });
}

// The title and help mode are set on the form directly, before it runs; the database name Demo is
// only text in the caption.
QImage DatabaseStructureUpdateScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TMeth_ObjectTypeUpdatesDB Form(&Window);
    Form.setWindowTitle(GetText(8799) + QStringLiteral(": Demo"));
    Form.SetHelpCtrlClassMode();
    return PictureOfModal([&] { ExecModal(Form); });
}

// Prepare receives the object type's code and its display text before the dialog runs, so the
// question is complete when the picture is taken.
QImage InstallObjectTypeDialogScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TDlg_Sys_ObjectTypeWeb Dialog(&Window);
    Dialog.Prepare(QStringLiteral("QVTESTPK"), QStringLiteral("Test probe [QVTESTPK]"));
    return PictureOfModal([&] { ExecModal(Dialog); });
}

// The dialog is opened on the object type found in the program's own definitions, not on a copy. A
// missing type ends the scene with an exception instead of a picture of an empty page.
QImage ObjectTypeSystemPageScene(TShotSession& Session) {
    Session.MainWindow();
    TQClass_ObjectType* Type = QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVBORE"), false);
    if (!Type) throw Exception(QStringLiteral("no object type QVBORE"));
    return FrameDialogPicture(Type);
}

// Fills a holder of its own with sample types, so the definitions of the program are not changed.
// The holder must live until the picture is taken, because the dialog works on a plain pointer to
// it.
QImage DataSequenceTypesScene(TShotSession& Session) {
    Session.MainWindow();
    auto Holder = CreateRoot<TQClass_DataSequenceTypesHolder>();
    Holder->ObjectTypeDesc = QStringLiteral("QVBORE");
    // Adds one type to the group and, below it, one name object per pair: the first text is the
    // sequence's name, the second its display name. The new objects belong to their collections,
    // so nothing is deleted here.
    const auto AddType = [](TQClass_DataSequenceTypes* AGroup, const QString& AName,
                            std::initializer_list<std::pair<const char*, const char*>> ANames) {
        auto* Type = AGroup->AddClassToCollection<TQClass_DataSequenceType>();
        Type->SetName(AName);
        for (const auto& [Name, Display] : ANames) {
            auto* N = Type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>();
            N->SetSNDName(QLatin1String(Name));
            N->SetDisplayName(QLatin1String(Display));
        }
    };
    // The CPT group ends up with two types, of three names and one name, and the GD group with one
    // type of a single name.
    AddType(Holder->DataSequenceTypesCPT(), QStringLiteral("Cone penetration"),
            {{"CPT_QC", "Cone resistance"}, {"CPT_FS", "Sleeve friction"}, {"CPT_U2", "Pore pressure"}});
    AddType(Holder->DataSequenceTypesCPT(), QStringLiteral("Dynamic probing"), {{"DPH_N10", "Blows per 10 cm"}});
    AddType(Holder->DataSequenceTypesGD(), QStringLiteral("Borehole logs"), {{"GAMMA", "Natural gamma"}});
    return FrameDialogPicture(Holder.get());
}

} // namespace quarvo::shots
