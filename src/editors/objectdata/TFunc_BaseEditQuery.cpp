/*
 * Accepts a node that is a TQOMDB_ObjectQuery but not a TQOMDB_MesQuery, and passes it with a
 * start parameter to the method handler, which opens the editor.
 */
#include "editors/objectdata/TFunc_BaseEditQuery.h"

#include "core/TQClass_StringList.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

namespace quarvo {

bool TFunc_BaseEditQuery::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    return Node && !dynamic_cast<TQOMDB_MesQuery*>(Node);
}

void TFunc_BaseEditQuery::ExecuteModalOK(bool& TreeFocus) {
    Q_UNUSED(TreeFocus);
    // Without a registered handler the command ends quietly.
    if (!QuarvoMethodHandler) return;
    // The string property travels as a one-string object, which the command-window protocol can carry.
    auto Params = CreateRoot<TQClass_String>();
    Params->SetStringValue(QStringLiteral("BaseEditQuery"));
    // Params keeps the ownership; the handler gets a plain pointer.
    QuarvoMethodHandler->ShowQuarvoMethod(TMethodIdent::CWT_BASEditor, -1, GetCenterPos(), TEW_PosType::ewpt_Center,
                                          QOMClass(), {}, Params.get());
}

} // namespace quarvo
