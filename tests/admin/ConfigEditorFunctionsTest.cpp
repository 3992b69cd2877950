// The configuration editors of the system tree, started from the main window on a fresh copy of the program's own
// system library: the properties dialog they open (caption, read-only while the edit lock is closed), what OK writes
// and what stays unwritten, and their refusals.
#include "admin/commands/ConfigEditorFunctions.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "editors/management/TDlgCbxLink.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ConfigEditorFunctionsTest : public SystemTreeCommandTest {
protected:
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        const TExecModalHandler Base = ExecModalHandler;
        ExecModalHandler = [this, Base](QDialog& ADialog) -> int {
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                Form->show();
                QCoreApplication::processEvents();
                Dialogs << Form->windowTitle();
                const int Result = OnProperties ? OnProperties(*Form) : int(mrCancel);
                Form->hide();
                return Result;
            }
            if (auto* Link = qobject_cast<TDlgCbxLink*>(&ADialog)) {
                Messages << Link->windowTitle();
                return OnLinkDialog ? OnLinkDialog(*Link) : int(mrCancel);
            }
            return Base(ADialog);
        };
    }
    static void SetLock(bool AOpen) { QuarvoConfig->GetConfigSystem()->SystemEdit = AOpen; }
    static QString ConfigFile(const QString& AName) { return QuarvoConfig->GetConfigSystem()->ConfigFolder() + AName; }
    TQOMSY_ObjectType& ObjectTypeNode(const QString& ADescriptor) const {
        for (TQ_Object* Item : SystemNode(TQOMSY_ObjectTypes::Class()).Items())
            if (auto* Node = dynamic_cast<TQOMSY_ObjectType*>(Item); Node && Node->ObjectTypeDesc == ADescriptor)
                return *Node;
        throw Exception(QStringLiteral("no node ") + ADescriptor);
    }
    static QByteArray Bytes(const QString& AFile) {
        QFile File(AFile);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    // Confirms the dialog as its OK button does; a dialog without a visible OK button is answered OK all the same,
    // as a caller that ignored the read-only state would.
    static int ConfirmOK(TDlg_TGProp& AForm) {
        if (AForm.ButtonOK->isHidden()) return int(mrOk);
        AForm.ButtonOK->click();
        return AForm.result();
    }

    std::function<int(TDlg_TGProp&)> OnProperties;
    std::function<int(TDlgCbxLink&)> OnLinkDialog;
    QStringList Dialogs;
};

} // namespace

// Each member opens its dialog with its caption; the lock-dependent ones are read-only while the lock is closed and
// write nothing even when answered OK; with the lock open OK writes the member's file and Cancel nothing.
TEST_F(ConfigEditorFunctionsTest, EachEditorWritesItsFileOnlyOnOKAndTheLockedOnesOnlyWhileTheLockIsOpen) {
    struct Case {
        TMethodIdent Command;
        std::function<TQOM_Elementar&()> Node;
        QString File;
        QString OpenCaption;
        QString LockedCaption;
        bool LockDependent;
    };
    const Case Cases[] = {
        {TMethodIdent::CWT_UnitSystemsConfig, [&]() -> TQOM_Elementar& { return *Window->SystemRoot(); },
         Syslib + QStringLiteral("QUARVOUNITSSYSTEMS.SYS"), GetText(8385), GetText(8385), true},
        {TMethodIdent::CWT_QuarvoUsersConfig, [&]() -> TQOM_Elementar& { return *Window->SystemRoot(); },
         ConfigFile(QStringLiteral("UsersAndGroups.set")), GetText(4207), GetText(4207), true},
        {TMethodIdent::CWT_PaperSizes, [&]() -> TQOM_Elementar& { return SystemNode(TQOMSY_PaperSizes::Class()); },
         Syslib + QStringLiteral("PAPERSIZES.SYS"), GetText(8673), GetText(8673), true},
        {TMethodIdent::CWT_XMLConfig, [&]() -> TQOM_Elementar& { return SystemNode(TQOMSY_XMLConfiguration::Class()); },
         ConfigFile(QStringLiteral("XMLTemplates.qxc")), QStringLiteral("Configure XML"),
         QStringLiteral("View XML configuration:"), false},
        {TMethodIdent::CWT_ObjConvertConfig, [&]() -> TQOM_Elementar& { return ObjectTypeNode(BoreholeType); },
         ConfigFile(BoreholeType + QStringLiteral(".CNV")), GetText(6110), GetText(6110), false},
        {TMethodIdent::CWT_DataSequenceTypes, [&]() -> TQOM_Elementar& { return ObjectTypeNode(BoreholeType); },
         Syslib + BoreholeType + QStringLiteral("_SNDTYPES.SYS"), GetText(8696), GetText(8696), false},
    };
    for (const Case& C : Cases) {
        const std::string Name = C.File.toStdString();
        QFile::remove(C.File);
        Dialogs.clear();

        // the lock closed: read-only ("Close") for the lock-dependent ones, and nothing written on OK
        SetLock(false);
        bool ReadOnly = false;
        OnProperties = [&](TDlg_TGProp& AForm) {
            ReadOnly = AForm.ButtonOK->isHidden() && AForm.ButtonCancel->text() == GetText(2730);
            return C.LockDependent ? ConfirmOK(AForm) : int(mrCancel);
        };
        StartOn(C.Node(), C.Command);
        EXPECT_EQ(Dialogs, QStringList{C.LockedCaption}) << Name;
        EXPECT_EQ(ReadOnly, C.LockDependent) << Name;
        EXPECT_FALSE(QFileInfo::exists(C.File)) << Name;

        // the lock open: Cancel writes nothing, OK writes the file
        SetLock(true);
        Dialogs.clear();
        OnProperties = [&](TDlg_TGProp& AForm) {
            EXPECT_FALSE(AForm.ButtonOK->isHidden()) << Name;
            return int(mrCancel);
        };
        StartOn(C.Node(), C.Command);
        EXPECT_EQ(Dialogs, QStringList{C.OpenCaption}) << Name;
        EXPECT_FALSE(QFileInfo::exists(C.File)) << Name;
        OnProperties = ConfirmOK;
        StartOn(C.Node(), C.Command);
        EXPECT_TRUE(QFileInfo::exists(C.File)) << Name;
        EXPECT_TRUE(Errors.isEmpty()) << Name << " " << Errors.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(ConfigEditorFunctionsTest, TheUsersEditorIsRefusedWhileAnotherCommandWindowIsOpen) {
    TMethSystemEditUGLConfig Other;
    StartOn(*Window->SystemRoot(), TMethodIdent::CWT_QuarvoUsersConfig);
    EXPECT_TRUE(Dialogs.isEmpty());
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(QStringLiteral("Before using this function"))) << Messages[0].toStdString();
}

// The object-type properties show read-only with OK kept; only a changed creation flag is taken over and written,
// and nothing while the lock is closed.
TEST_F(ConfigEditorFunctionsTest, ObjectTypePropertiesTakeOverOnlyTheCreationFlagsWhileTheLockIsOpen) {
    TQClass_ObjectType* Defined = QuarvoObjectTypeDefinitions->FindObjectType(BoreholeType, false);
    ASSERT_NE(Defined, nullptr);
    const bool CanCreate = Defined->CanCreate();
    const QString Definitions = Syslib + QStringLiteral("LTPDEF.SYS");
    const QByteArray Before = Bytes(Definitions);
    ASSERT_FALSE(Before.isEmpty());
    // the copy changed in a creation flag and in its descriptor, which is never taken over
    OnProperties = [&](TDlg_TGProp& AForm) {
        EXPECT_FALSE(AForm.ButtonOK->isHidden());
        EXPECT_TRUE(AForm.TopPanel->isHidden());
        auto* Copy = dynamic_cast<TQClass_ObjectType*>(AForm.WorkParams);
        EXPECT_NE(Copy, Defined);
        if (!Copy) return int(mrCancel);
        Copy->SetCanCreate(!Copy->CanCreate());
        Copy->SetDescriptor(QStringLiteral("QVOTHER"));
        return int(mrOk);
    };
    SetLock(false);
    StartOn(ObjectTypeNode(BoreholeType), TMethodIdent::CWT_LTProp);
    EXPECT_EQ(Dialogs, QStringList{GetText(2494)});
    EXPECT_EQ(Defined->CanCreate(), CanCreate);
    EXPECT_EQ(Bytes(Definitions), Before);

    SetLock(true);
    StartOn(ObjectTypeNode(BoreholeType), TMethodIdent::CWT_LTProp);
    EXPECT_EQ(Defined->CanCreate(), !CanCreate);
    EXPECT_EQ(Defined->Descriptor(), BoreholeType);
    EXPECT_NE(Bytes(Definitions), Before);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();

    // unchanged flags write nothing
    QFile::remove(Definitions);
    OnProperties = [](TDlg_TGProp&) { return int(mrOk); };
    StartOn(ObjectTypeNode(BoreholeType), TMethodIdent::CWT_LTProp);
    EXPECT_FALSE(QFileInfo::exists(Definitions));
}

TEST_F(ConfigEditorFunctionsTest, TheMeasurementUnitsEditorIsRefusedWhileADatabaseIsOpen) {
    ASSERT_TRUE(QuarvoObjectTypeDefinitions->CanHaveUnits(BoreholeType));
    StartOn(ObjectTypeNode(BoreholeType), TMethodIdent::CWT_ObjectTypeUnits);
    EXPECT_EQ(Dialogs, QStringList{GetText(4583)});
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();

    Dialogs.clear();
    Site().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Site().DatabaseIsOpen());
    StartOn(ObjectTypeNode(BoreholeType), TMethodIdent::CWT_ObjectTypeUnits);
    EXPECT_TRUE(Dialogs.isEmpty());
    EXPECT_EQ(Messages, QStringList{GetText(8783)});
}

// Only the ".dril" of the item whose local options changed is written, and only that item takes them over.
TEST_F(ConfigEditorFunctionsTest, EditingAllLocalDictionaryOptionsWritesOnlyTheChangedItems) {
    TQClass_DictionaryRegistrationItems* Items = QuarvoDictionaryRegistration->RegistrationItems();
    ASSERT_GE(Items->Count(), 2);
    const QString Changed = Items->Item(1)->Descriptor();
    OnProperties = [&](TDlg_TGProp& AForm) {
        auto* Locals = dynamic_cast<TQClass_DictionaryRegistrationItemLocals*>(AForm.WorkParams);
        if (!Locals || Locals->Count() < 2) return int(mrCancel);
        Locals->Entry(1)->DRIL_LinkInfo()->SetLinkInfoBaseURL(QStringLiteral("https://codes.example/"));
        return ConfirmOK(AForm);
    };
    StartOn(SystemNode(TQOMSY_Dictionaries::Class()), TMethodIdent::CWT_DRIL_Edit);
    EXPECT_EQ(Dialogs, QStringList{GetText(10547)});
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QDir(Syslib).entryList({QStringLiteral("*.dril")}), QStringList{Changed + QStringLiteral(".dril")});
    EXPECT_EQ(Items->Item(1)->DictionaryRegistrationItemLocal()->DRIL_LinkInfo()->LinkInfoBaseURL(),
              QStringLiteral("https://codes.example/"));
    EXPECT_TRUE(Items->Item(0)->DictionaryRegistrationItemLocal()->DRIL_LinkInfo()->LinkInfoBaseURL().isEmpty());
}

// The options of one dictionary are edited on its node's copy and taken over into the program's item of that
// descriptor, whose ".dril" alone is written.
TEST_F(ConfigEditorFunctionsTest, EditingTheLocalOptionsOfOneDictionaryWritesOnlyItsFile) {
    TQOMSY_Dictionary* Node = nullptr;
    for (TQ_Object* Item : SystemNode(TQOMSY_Dictionaries::Class()).Items())
        if ((Node = dynamic_cast<TQOMSY_Dictionary*>(Item))) break;
    ASSERT_NE(Node, nullptr);
    ASSERT_NE(Node->RegistrationItem, nullptr);
    const QString Descriptor = Node->RegistrationItem->Descriptor();
    OnProperties = [&](TDlg_TGProp& AForm) {
        auto* Local = dynamic_cast<TQClass_DictionaryRegistrationItemLocal*>(AForm.WorkParams);
        if (!Local) return int(mrCancel);
        Local->DRIL_LinkInfo()->SetUseLinkInfo(true);
        return ConfirmOK(AForm);
    };
    StartOn(*Node, TMethodIdent::CWT_DRIL_EditSingle);
    EXPECT_EQ(Dialogs, QStringList{GetText(10547)});
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QDir(Syslib).entryList({QStringLiteral("*.dril")}), QStringList{Descriptor + QStringLiteral(".dril")});
    const TQClass_DictionaryRegistrationItem* Global =
        QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(Descriptor);
    ASSERT_NE(Global, nullptr);
    EXPECT_TRUE(Global->DictionaryRegistrationItemLocal()->DRIL_LinkInfo()->UseLinkInfo());

    // unchanged options write nothing
    QFile::remove(Syslib + Descriptor + QStringLiteral(".dril"));
    StartOn(*Node, TMethodIdent::CWT_DRIL_EditSingle);
    EXPECT_TRUE(QDir(Syslib).entryList({QStringLiteral("*.dril")}).isEmpty());
}

// With one loaded configuration the list is skipped: the copy opens at once and read-only (its frames show what
// they hold, "Close" in place of OK), so no edit can be made that would not be kept; nothing is saved.
TEST_F(ConfigEditorFunctionsTest, TheGroundDescriptionViewerWithOneConfigurationOpensItDirectlyReadOnly) {
    ASSERT_NE(QuarvoUGLConfigs, nullptr);
    // in place of the default library's own configuration (the borehole log's)
    QuarvoUGLConfigs->FreeAll();
    auto Conf = CreateRoot<TQClass_UGL_Conf>();
    Conf->SaveQuarvoClassToFile(Syslib + QStringLiteral("QVLAYER.UGL"));
    QuarvoUGLConfigs->CheckLoadUGL(Syslib, QStringLiteral("QVLAYER"));
    ASSERT_EQ(QuarvoUGLConfigs->Count(), 1);
    const QByteArray Stored = Bytes(Syslib + QStringLiteral("QVLAYER.UGL"));
    int ListsShown = 0;
    OnWindow = [&](TQuarvoMethodForm&) {
        ++ListsShown;
        return int(mrCancel);
    };
    OnProperties = [&](TDlg_TGProp& AForm) {
        EXPECT_NE(AForm.WorkParams, QuarvoUGLConfigs->FindUGL(QStringLiteral("QVLAYER")));
        EXPECT_TRUE(AForm.TopPanel->isVisible());
        EXPECT_TRUE(AForm.ClassEditPanel->FrameHandler()->ShowDisabled());
        EXPECT_TRUE(AForm.ButtonOK->isHidden());
        EXPECT_EQ(AForm.ButtonCancel->text(), GetText(2730));
        return ConfirmOK(AForm);
    };
    StartOn(*Window->SystemRoot(), TMethodIdent::CWT_EditUGLConfig);
    EXPECT_EQ(ListsShown, 0);
    EXPECT_EQ(Dialogs, QStringList{QStringLiteral("Read only: QVLAYER")});
    EXPECT_EQ(Bytes(Syslib + QStringLiteral("QVLAYER.UGL")), Stored);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// A missing standard conversion file is offered for download: left unticked, nothing is fetched and no editor
// opens; ticked, the download from the update server is tried (and fails here: nothing listens).
TEST_F(ConfigEditorFunctionsTest, TheSep3EditorWithAMissingFileDownloadsOnlyWhenTheBoxIsTicked) {
    QuarvoConfig->GetConfigSystem()->UpdateServer = QStringLiteral("https://127.0.0.1:9");
    const QString Standard = ConfigFile(QStringLiteral("ABDBSEP3.CNV"));
    ASSERT_FALSE(QFileInfo::exists(Standard));
    QString Label;
    OnLinkDialog = [&](TDlgCbxLink& ADialog) {
        Label = ADialog.Lbl->text();
        EXPECT_FALSE(ADialog.cbx->isChecked());
        ADialog.ButtonOK->click();
        return ADialog.result();
    };
    StartOn(SystemNode(TQOMSY_ObjectTypes::Class()), TMethodIdent::CWT_Sep3ConvertConfig);
    EXPECT_EQ(Messages, QStringList{GetText(6077)});
    EXPECT_TRUE(Label.contains(Standard)) << Label.toStdString();
    EXPECT_TRUE(Dialogs.isEmpty());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();

    OnLinkDialog = [](TDlgCbxLink& ADialog) {
        ADialog.cbx->setChecked(true);
        ADialog.ButtonOK->click();
        return ADialog.result();
    };
    // started as the tree starts commands: the error reaches the error dialog
    GuardedCall([&] { StartOn(SystemNode(TQOMSY_ObjectTypes::Class()), TMethodIdent::CWT_Sep3ConvertConfig); });
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("/objecttypes/Convert/ABDBSEP3.ZIP"))) << Errors[0].toStdString();
    EXPECT_TRUE(Dialogs.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Standard));
}
