/*
 * Small helpers for the log pages, without state of their own: finding the shown object, setting
 * pictures, sizing spin edits and reading numbers out of list entries.
 */
#include "pages/logs/LogPageSupport.h"

#include "base/QuarvoStrings.h"
#include "document/TQ_GraphicElementar.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QPixmap>

namespace quarvo::logpages {

TQClass_QuarvoObject* CurrentObject(const TQ_Quarvo* AObject) {
    // Each link of the chain may be missing, and a null at one step carries through to a null
    // result.
    auto* element = AObject ? dynamic_cast<TQClass_GraphicElementar*>(AObject->GetParentGraphicElementar()) : nullptr;
    const TQClass_LoadedQuarvoObject* loaded = element ? element->DATA_GetObject() : nullptr;
    return loaded ? loaded->LoadedObject : nullptr;
}

void SetFixedPicture(TQuarvoImage* AImage, TFixedPicture APicture) {
    // Indexed by TFixedPicture, so the names must stay in the order of the enum.
    static const char* const aliases[] = {"LogGraphic", "LogTable",      "LogSignMerge",     "LogSignPercent",
                                          "LogSignMainColumns", "LogSignHistograms", "LogSignPercentages"};
    const QPixmap picture(QStringLiteral(":/bitmaps/") + QLatin1String(aliases[int(APicture)]));
    AImage->setPixmap(picture);
    if (!picture.isNull()) AImage->setFixedSize(picture.size());
}

void KeepSpinHeights(QWidget* APage) {
    for (TQuarvoSpinEdit* spin : APage->findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
}

// "Clay [12]" gives 12; "Clay [x]" and "Clay" give AFailed.
int BracketNumber(const QString& AEntry, int AFailed) {
    const QString content = LastBracketContent(AEntry, QLatin1Char('['), QLatin1Char(']'));
    bool ok = false;
    const int number = content.toInt(&ok);
    return ok ? number : AFailed;
}

} // namespace quarvo::logpages
