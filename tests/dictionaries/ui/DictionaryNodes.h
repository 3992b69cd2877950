// The dictionary nodes of the system tree of a started main window.
#pragma once

#include "definitions/TQClass_DictionaryRegistration.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"

namespace quarvo::test {

// The node of the dictionary with that descriptor below the expanded dictionaries node; none when it is not listed.
inline TQOMSY_Dictionary* FindDictionaryNode(TQuarvoOM& AWindow, const QString& ADescriptor) {
    AWindow.SystemTree()->TopLevelNode(0)->SetExpanded(true);
    auto* Dictionaries =
        dynamic_cast<TQOMSY_Dictionaries*>(AWindow.SystemRoot()->GetSystemClass(TQOMSY_Dictionaries::Class()));
    if (!Dictionaries) return nullptr;
    Dictionaries->TreeViewUI_ExpandNode(false);
    for (int i = 0; i < Dictionaries->Count(); ++i) {
        auto* Node = dynamic_cast<TQOMSY_Dictionary*>(Dictionaries->At(i));
        if (Node && Node->RegistrationItem && Node->RegistrationItem->Descriptor() == ADescriptor) return Node;
    }
    return nullptr;
}

} // namespace quarvo::test
