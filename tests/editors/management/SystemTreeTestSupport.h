// The main window over a fresh copy of the program's own system library, for the commands of the system tree that
// change the library: every file dialog chooses Archive, and the errors that reach the error dialog are collected
// in Errors.
#pragma once

#include "editors/management/ManagementTestSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/tree/TQOMSY_System.h"

#include <QFileDialog>

namespace quarvo::test {

class SystemTreeCommandTest : public ManagementTest {
protected:
    void SetUp() override {
        ManagementTest::SetUp();
        FreeSystemLibrary();
        Syslib = Folder.filePath(QStringLiteral("SYSLIB/"));
        GenerateDefaultSystemLibrary(Syslib);
        UseSystemLibraryFolder(Syslib);
        LoadSystemLibrary(false);
        const TExecModalHandler Base = ExecModalHandler;
        ExecModalHandler = [this, Base](QDialog& ADialog) -> int {
            if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
                Files->selectFile(Archive);
                return int(QDialog::Accepted);
            }
            return Base(ADialog);
        };
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) {
            Errors << QString::fromUtf8(E.what());
        };
        Archive = Folder.filePath(QStringLiteral("types.zip"));
        MakeDatabase(0);
        OpenWindow();
    }

    // The system tree's node of that class, expanded.
    TQOM_Elementar& SystemNode(TQ_QuarvoClass ANodeClass) const {
        Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
        TQOM_Elementar* Node = Window->SystemRoot()->GetSystemClass(ANodeClass);
        if (!Node) throw Exception(QStringLiteral("no system node ") + ANodeClass->Name);
        Node->TreeViewUI_ExpandNode(false);
        return *Node;
    }

    QString Syslib;
    QString Archive;
    QStringList Errors;
};

} // namespace quarvo::test
