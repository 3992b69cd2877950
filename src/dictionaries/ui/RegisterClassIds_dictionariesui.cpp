/*
 * Fills the shell's registries with the windows and frames of the dictionary editors, so that they
 * can be looked up by name or class without the shell including their headers. Method windows go
 * in as a name with a factory that builds the window for a given owner; property frames go in
 * through their static Class() value. Nothing is created here: a window comes into being when its
 * factory is called.
 */
#include "dictionaries/ui/RegisterClassIds_dictionariesui.h"

#include "dictionaries/ui/TImportPatterns.h"
#include "dictionaries/ui/TMethEditSignAndSymb.h"
#include "dictionaries/ui/TMeth_DictionaryCommands.h"
#include "dictionaries/ui/TMeth_EditDictionary.h"
#include "dictionaries/ui/TMeth_ExportCGMSymbols.h"
#include "dictionaries/ui/TQFRM_CodeTransformFrames.h"
#include "dictionaries/ui/TQFRM_DictionaryFrames.h"
#include "dictionaries/ui/TQFRM_DictionaryRegistrationItem.h"
#include "shell/TQuarvoMethodHandler.h"

namespace quarvo {

// A new method window or property frame of this folder needs its own call here in addition to its
// include above.
void RegisterClassIds_dictionariesui() {
    // The name is a plain string that the compiler does not compare with the class, so renaming
    // the class leaves the registered name as it was. The written return type gives all the
    // factories one signature although each creates a different class.
    RegisterMethodWindowClass(QStringLiteral("TMeth_EditDictionary"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_EditDictionary(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_ExportDictionary"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_ExportDictionary(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TMeth_ExportAllDictionaries"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_ExportAllDictionaries(AOwner);
    });
    RegisterMethodWindowClass(QStringLiteral("TExtDicProp"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TExtDicProp(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TMeth_Dictionary_Delete"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_Dictionary_Delete(AOwner);
    });
    RegisterMethodWindowClass(QStringLiteral("TMethEditSignAndSymb"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethEditSignAndSymb(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TImportPatterns"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TImportPatterns(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TMeth_ExportCGMSymbols"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_ExportCGMSymbols(AOwner); });
    // Frames need no name string or factory here, since what Class() returns is all that is handed
    // over.
    RegisterPropertyFrameClass(TQFRM_DictionaryTreeNode::Class());
    RegisterPropertyFrameClass(TQFRM_DictionaryDescription::Class());
    RegisterPropertyFrameClass(TQFRM_DictionaryCode::Class());
    RegisterPropertyFrameClass(TQFRM_DictionaryCodeDef::Class());
    RegisterPropertyFrameClass(TQFRM_DictionaryCodeSign::Class());
    RegisterPropertyFrameClass(TQFRM_DictionaryRegistrationItem::Class());
    RegisterPropertyFrameClass(TQFRM_DictionaryRegistrationItems::Class());
    RegisterPropertyFrameClass(TQFRM_DictCodeTransformer::Class());
    RegisterPropertyFrameClass(TQFRM_DictCodeTransformDictionary::Class());
    RegisterPropertyFrameClass(TQFRM_DictCodeTransformItem::Class());
    RegisterPropertyFrameClass(TQFRM_SvzCodeTransformDictionary::Class());
    RegisterPropertyFrameClass(TQFRM_SvzCodeTransformItem::Class());
}

} // namespace quarvo
