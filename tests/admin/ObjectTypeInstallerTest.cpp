// The object-type installer through the real main window on a fresh copy of the program's system library: the
// package QVTESTPK from a folder, from a ZIP archive and from the update server's catalogue (a local HTTPS server),
// in install mode on the object-types node and in update mode on its own node.
#include "admin/commands/TLTManager.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TObjectTypeEntries.h"
#include "definitions/TQClass_ObjectType.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/LoopbackHttpsServer.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Opens the installer window on a node of the system tree and lets each test drive it through a
// lambda while it is open. Packages are generated from source definitions into the test's own
// folder and then offered as a folder, as an archive or over HTTPS. What the window lists is
// checked inside the lambda; what was installed is checked afterwards in the program's definitions
// and in the tree. The catalogue tests add a server whose archives must be published before the
// checksum list that names them.
const QString Package = QStringLiteral("QVTESTPK");

class ObjectTypeInstallerTest : public SystemTreeCommandTest {
protected:
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        // The closing slash matters, as package names are appended directly and the installer is
        // expected to store the path in exactly this form.
        Packages = Folder.filePath(QStringLiteral("PACKAGES/"));
        GenerateSystemLibrary(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/packages/QVTESTPK"),
                              Packages + Package + QLatin1Char('/'));
    }

    TQOM_Elementar& ObjectTypesNode() const { return SystemNode(TQOMSY_ObjectTypes::Class()); }
    // Searches the tree on each call, so a node that appears through an installation is found
    // without any stored pointer. The result is null when the type is not listed.
    TQOMSY_ObjectType* ObjectTypeNode(const QString& ADescriptor) const {
        for (TQ_Object* Item : ObjectTypesNode().Items())
            if (auto* Node = dynamic_cast<TQOMSY_ObjectType*>(Item); Node && Node->ObjectTypeDesc == ADescriptor)
                return Node;
        return nullptr;
    }
    // The descriptors of the leaf rows, with "+" for a checked and "-" for a disabled row.
    static QStringList Rows(const TLTManager& AForm) {
        // Nodes whose data is no object-type entry, such as grouping rows, are passed over. A
        // checked and enabled QVTESTPK comes out as "QVTESTPK+", so one string comparison covers
        // the presence, the check mark and the state of a row.
        QStringList List;
        for (const TQuarvoCxTreeListNode* Node : AForm.FObjectTypeTree->AllNodes())
            if (const auto* Entry = dynamic_cast<const TObjectTypeEntry*>(Node->Data()))
                List << Entry->LTPDesc + (Node->Checked() ? QStringLiteral("+") : QString()) +
                            (Node->Enabled() ? QString() : QStringLiteral("-"));
        return List;
    }
    static TQuarvoCxTreeListNode* Row(const TLTManager& AForm, const QString& ADescriptor) {
        for (TQuarvoCxTreeListNode* Node : AForm.FObjectTypeTree->AllNodes())
            if (const auto* Entry = dynamic_cast<const TObjectTypeEntry*>(Node->Data());
                Entry && Entry->LTPDesc == ADescriptor)
                return Node;
        return nullptr;
    }
    // Runs the window on the node with the handler; the window is gone afterwards.
    void Run(TQOM_Elementar& ANode, const std::function<void(TLTManager&)>& AHandler) {
        // Guards against a window that never opens: the handler and all its expectations would
        // then be skipped and the test would pass without having checked anything.
        bool Shown = false;
        // The lambda refers to locals of this call, so it is good only until Run returns; each Run
        // sets it anew.
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TLTManager*>(&AForm);
            EXPECT_NE(Form, nullptr);
            if (Form) {
                Shown = true;
                AHandler(*Form);
            }
            // The window always ends with cancel. Installing happens inside the handler, when it
            // clicks the OK button, and does not depend on this result.
            return int(mrCancel);
        };
        StartOn(ANode, TMethodIdent::CWT_ManagLT);
        // Destroys the closed window now, so that callers can check what its end has cleaned up,
        // such as the temporary folders.
        FreeReleasedForms();
        EXPECT_TRUE(Shown);
    }

    QString Packages;
};

TEST_F(ObjectTypeInstallerTest, AFolderIsListedAndItsCheckedTypeInstalledThenItsNodeOpensInUpdateMode) {
    // The library must not know the package beforehand, or finding it after the installation would
    // prove nothing.
    ASSERT_EQ(ObjectTypeNode(Package), nullptr);
    Run(ObjectTypesNode(), [&](TLTManager& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetText(2488));
        EXPECT_EQ(AForm.ButtonOK->text(), GetText(1718));
        EXPECT_EQ(AForm.GetHelpID(), 2980);
        EXPECT_TRUE(AForm.cbx_Layout->isChecked());
        // a missing folder leaves the list alone
        AForm.BtnEdit_SelDir->setText(Folder.filePath(QStringLiteral("NOWHERE")));
        AForm.UseSourceFolder();
        EXPECT_TRUE(Rows(AForm).isEmpty());
        AForm.BtnEdit_SelDir->setText(Packages);
        AForm.UseSourceFolder();
        // In install mode the type is listed without a check mark, so the user has to choose. That
        // is also why the OK button is still disabled a few lines below.
        EXPECT_EQ(Rows(AForm), QStringList{Package});
        EXPECT_EQ(UserRegReadString(QStringLiteral("UserSettings\\"), QStringLiteral("LoctypeInstall"),
                                    QStringLiteral("LoctypeInstallPath"), QString()),
                  Packages);
        EXPECT_FALSE(AForm.ButtonOK->isEnabled());
        Row(AForm, Package)->SetChecked(true);
        // Setting the check mark and announcing it are two steps here, and the button is expected
        // to be enabled after the announcement.
        emit AForm.FObjectTypeTree->NodeCheckChanged(Row(AForm, Package));
        EXPECT_TRUE(AForm.ButtonOK->isEnabled());
        AForm.ButtonOK->click();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(Messages.contains(GetText(8669))) << Messages.join(QLatin1Char('\n')).toStdString();
    });
    ASSERT_NE(QuarvoObjectTypeDefinitions->FindObjectType(Package, false), nullptr);
    // Looked up only now, as the node comes into being with the installation. Run takes it by
    // reference, hence the null check before it.
    TQOMSY_ObjectType* Installed = ObjectTypeNode(Package);
    ASSERT_NE(Installed, nullptr) << "the object-types node lists it";

    Run(*Installed, [&](TLTManager& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetText(2492));
        EXPECT_EQ(AForm.ButtonOK->text(), GetText(1735));
        EXPECT_EQ(AForm.GetHelpID(), 2194);
        AForm.BtnEdit_SelDir->setText(Packages);
        AForm.UseSourceFolder();
        // In update mode the type of the node is checked from the start, so the OK button is
        // enabled without any action by the user.
        EXPECT_EQ(Rows(AForm), QStringList{Package + QLatin1Char('+')});
        EXPECT_TRUE(AForm.ButtonOK->isEnabled());
    });
}

TEST_F(ObjectTypeInstallerTest, AZipArchiveListsTheSameAndItsTemporaryFolderGoesWithTheWindow) {
    const QString Zip = Folder.filePath(QStringLiteral("types.zip"));
    TStringList Folders;
    Folders.Add(Packages + Package);
    ZipFolders(Folders, nullptr, Packages, Zip, 0);
    // Declared outside the lambda because the folders have to be looked for once more when the
    // window is gone.
    QStringList Unpacked;
    Run(ObjectTypesNode(), [&](TLTManager& AForm) {
        // a file that is no ZIP archive is passed over
        AForm.BtnEdit_SelZip->setText(Packages + Package + QStringLiteral("/LTPDEF.SYS"));
        AForm.UseSourceZip();
        EXPECT_TRUE(Rows(AForm).isEmpty());
        AForm.BtnEdit_SelZip->setText(Zip);
        AForm.UseSourceZip();
        EXPECT_EQ(Rows(AForm), QStringList{Package});
        // After an archive the folder box shows a fixed text in place of a path, so the temporary
        // folder is not offered as a source of the user's own.
        EXPECT_EQ(AForm.BtnEdit_SelDir->text(), GetText(2491));
        Unpacked = AForm.m_DelList;
        ASSERT_EQ(Unpacked.size(), 1);
        EXPECT_TRUE(QFileInfo(Unpacked[0]).isDir());
    });
    // Asked again because a failed assertion inside the lambda leaves only the lambda. Without
    // this line the access to the first entry could run into an empty list.
    ASSERT_EQ(Unpacked.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(Unpacked[0]));
}

// A source without LTPDEF.SYS lists nothing and leaves the install button disabled.
TEST_F(ObjectTypeInstallerTest, AFolderWithoutDefinitionsGivesAnEmptyList) {
    // The folder exists and even has a subfolder, so the search does take place and finds nothing,
    // unlike the missing folder in the first test.
    QDir().mkpath(Folder.filePath(QStringLiteral("EMPTY/SUB")));
    Run(ObjectTypesNode(), [&](TLTManager& AForm) {
        AForm.BtnEdit_SelDir->setText(Folder.filePath(QStringLiteral("EMPTY")));
        AForm.UseSourceFolder();
        EXPECT_TRUE(Rows(AForm).isEmpty());
        EXPECT_FALSE(AForm.ButtonOK->isEnabled());
    });
}

class ObjectTypeInstallerCatalogueTest : public ObjectTypeInstallerTest {
protected:
    void SetUp() override {
        ObjectTypeInstallerTest::SetUp();
        // An assertion that fails in the base SetUp returns only from there, so this method has to
        // stop by itself before it builds on missing packages.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Server.Start());
        // Set after the start, so that the address is asked of a server that is already running.
        QuarvoConfig->GetConfigSystem()->UpdateServer =
            TQClass_QuarvoConfigSystem::CheckedUpdateServer(Server.Address());
        // one catalogue folder with two installable object types: QVTESTPK and a copy QVTESTP2
        const QString Sources = Folder.filePath(QStringLiteral("SOURCES/"));
        CopyTree(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/packages/QVTESTPK"), Sources);
        QFile Original(Sources + QStringLiteral("objecttypes/QVTESTPK.json"));
        ASSERT_TRUE(Original.open(QIODevice::ReadOnly));
        QByteArray Copy = Original.readAll();
        // The second name is changed as well, so that the two types differ in more than their
        // descriptor and can be generated into one library.
        Copy.replace("QVTESTPK", "QVTESTP2").replace("QVTHEAD", "QVT2HEAD");
        QFile Second(Sources + QStringLiteral("objecttypes/QVTESTP2.json"));
        ASSERT_TRUE(Second.open(QIODevice::WriteOnly));
        Second.write(Copy);
        Second.close();
        const QString Catalogue = Folder.filePath(QStringLiteral("CATALOGUE/"));
        GenerateSystemLibrary(Sources, Catalogue + Package + QLatin1Char('/'));
        auto Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
        Definitions->LoadQuarvoClassFromFile(Catalogue + Package + QStringLiteral("/LTPDEF.SYS"), true);
        // Marks both types as installable. This has to be saved before the folder is zipped, since
        // the window sees only what is in the archive.
        for (const QString& Descriptor : {Package, QStringLiteral("QVTESTP2")})
            if (TQClass_ObjectType* Type = Definitions->FindObjectType(Descriptor, false)) Type->SetCanInstall(true);
        Definitions->SaveUpdates(Catalogue + Package + QLatin1Char('/'));
        TStringList Folders;
        Folders.Add(Catalogue + Package);
        ZipFolders(Folders, nullptr, Catalogue, Folder.filePath(QStringLiteral("cat.zip")), 0);
        QFile Zip(Folder.filePath(QStringLiteral("cat.zip")));
        ASSERT_TRUE(Zip.open(QIODevice::ReadOnly));
        const QByteArray Bytes = Zip.readAll();
        // The same bytes serve two purposes: one name is the whole catalogue, the other the single
        // package that is fetched for installing.
        Publish(QStringLiteral("ObjectTypesAll.zip"), Bytes);
        Publish(Package + QStringLiteral(".zip"), Bytes);
        QByteArray List;
        // Writes one line per published file with checksum, size and name, the name without the
        // prefix: "/objecttypes/10.1/QVTESTPK.zip" becomes "QVTESTPK.zip". The list is published
        // last, so it does not name itself; an archive published later would be missing from it.
        for (const auto& [Path, Body] : Server.Files)
            List += QCryptographicHash::hash(Body, QCryptographicHash::Sha256).toHex() + ' ' +
                    QByteArray::number(Body.size()) + ' ' + Path.mid(Prefix.size()).toUtf8() + '\n';
        Publish(QStringLiteral("ObjectTypes.sha256"), List);
    }
    void Publish(const QString& AName, const QByteArray& ABytes) { Server.Files[Prefix + AName] = ABytes; }
    // The target must end with a slash, because names are appended directly. Leaving out the dot
    // entries keeps the recursion from running in circles.
    static void CopyTree(const QString& ASource, const QString& ATarget) {
        QDir Source(ASource);
        QDir().mkpath(ATarget);
        for (const QFileInfo& Info : Source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (Info.isDir())
                CopyTree(Info.filePath(), ATarget + Info.fileName() + QLatin1Char('/'));
            else
                QFile::copy(Info.filePath(), ATarget + Info.fileName());
        }
    }

    const QString Prefix = QStringLiteral("/objecttypes/10.1/");
    TLoopbackHttpsServer Server{Folder.path()};
};

TEST_F(ObjectTypeInstallerCatalogueTest, TwoCheckedTypesOfOneFolderDownloadItsPackageOnce) {
    QStringList WorkFolders;
    Run(ObjectTypesNode(), [&](TLTManager& AForm) {
        AForm.BtnEdit_WebButton->click();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(AForm.m_Http);
        const QStringList Listed = Rows(AForm);
        ASSERT_EQ(Listed.size(), 2) << Listed.join(QLatin1Char(',')).toStdString();
        for (const QString& Descriptor : {Package, QStringLiteral("QVTESTP2")})
            Row(AForm, Descriptor)->SetChecked(true);
        // Called directly, as the check marks were set without the signal that normally goes with
        // them.
        AForm.UpdateInstallButton();
        EXPECT_EQ(AForm.CheckedPackages(), QStringList{Package + QStringLiteral(".zip")});
        // Forgets the requests made for loading the catalogue, so the list below holds only what
        // the installation fetches: one archive, although two types are checked.
        Server.Requests.clear();
        AForm.ButtonOK->click();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Server.Requests.filter(QStringLiteral(".zip")),
                  QStringList{Prefix + Package + QStringLiteral(".zip")});
        EXPECT_TRUE(Messages.contains(GetText(8669)));
        WorkFolders = AForm.m_DelList;
    });
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(Package, false), nullptr);
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTP2"), false), nullptr);
    for (const QString& Work : WorkFolders) EXPECT_FALSE(QFileInfo::exists(Work)) << Work.toStdString();
}

// Stopping the package's download (the busy window's cancel) installs nothing and reports no installation; the
// list stays.
TEST_F(ObjectTypeInstallerCatalogueTest, AStoppedPackageDownloadInstallsNothing) {
    Run(ObjectTypesNode(), [&](TLTManager& AForm) {
        AForm.BtnEdit_WebButton->click();
        ASSERT_EQ(Rows(AForm).size(), 2);
        Row(AForm, Package)->SetChecked(true);
        AForm.UpdateInstallButton();
        // Set only after the catalogue has been loaded, and limited to the package's archive, so
        // that the stop hits the installation and not the listing.
        Server.OnRequest = [&](const QString& APath) {
            if (APath.endsWith(Package + QStringLiteral(".zip"))) QuarvoHTTP->Abort();
        };
        AForm.ButtonOK->click();
        Server.OnRequest = nullptr;
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        // One archive request comes from loading the catalogue and one from the stopped package. A
        // third would mean that the download had been tried again after the stop.
        EXPECT_EQ(Server.Requests.filter(QStringLiteral(".zip")).size(), 2);
        EXPECT_FALSE(Messages.contains(GetText(8669)));
        EXPECT_EQ(Rows(AForm).size(), 2);
    });
    EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(Package, false), nullptr);
}

} // namespace
