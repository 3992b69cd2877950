/*
 * Finds the object that serves a quick-view configuration through the parent chain, and answers
 * what a configuration class offers to the portal by asking a short-lived instance of it.
 */
#include "document/TQClass_QVC_Elementar.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_Interfaces.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QVC_Elementar)

TObject* TQClass_QVC_Elementar::GetFrameInfoHandler() {
    IQuarvoGraphic* document = nullptr;
    if (!ParentSupports(document)) return nullptr;
    return document->QView_GetQVClassHandler(this);
}

void TQClass_QVC_Elementar::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

int QVC_GetClassPortalInfo(quint16 ClassNumber, QString& UserClassName, int& ImageIndex, TStringList* AList) {
    // Both outputs get their fallback before the first check, so the two early returns below leave
    // them defined.
    UserClassName = GetText(2893);
    ImageIndex = -1;
    const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(ClassNumber);
    if (!cls) return -1;
    // The instance is owned here and destroyed on return, so its name and image index are read
    // while it still lives.
    const std::unique_ptr<TQ_Quarvo> instance = CreateRoot(cls);
    auto* config = dynamic_cast<TQClass_QVC_Elementar*>(instance.get());
    if (!config) return -1;
    const int result = config->GetPortalParameterInfo(AList);
    UserClassName = config->GetUserClassName();
    ImageIndex = config->GetImageIndex();
    return result;
}

} // namespace quarvo
