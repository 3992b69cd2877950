// The folder operations of the tree-node base, which the system tree's query folders use.
#include "shell/TQOM_Elementar.h"

#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "shell/tree/TQOMSY_System.h"

namespace quarvo {

void TQOM_Elementar::AddFolders() {
    const QString Folder = GetFolderName();
    if (Folder.isEmpty()) return;
    TStringList SubFolders;
    GetFolderFileList(Folder, SubFolders, false, false);
    for (int i = 0; i < SubFolders.Count(); ++i) {
        auto* Node = AddClassToCollection<TQOMSY_Folder>();
        Node->FolderName = IncludeTrailingPathDelimiter(SubFolders.Strings(i));
        TreeViewUI_AddChildNode(Node, nullptr);
        Node->AddFolders();
    }
}

TQOM_Elementar* TQOM_Elementar::FindFolder(const QString& AFolderName) {
    if (SameText(GetFolderName(), AFolderName)) return this;
    for (TQ_Object* Item : Items()) {
        auto* Node = dynamic_cast<TQOM_Elementar*>(Item);
        if (!Node) continue;
        if (auto* Folder = dynamic_cast<TQOMSY_Folder*>(Node); Folder && SameText(Folder->FolderName, AFolderName))
            return Folder;
        if (TQOM_Elementar* Found = Node->FindFolder(AFolderName); Found && Found != Node) return Found;
    }
    return nullptr;
}

} // namespace quarvo
