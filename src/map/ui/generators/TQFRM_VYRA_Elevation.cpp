/*
 * Carries the folder between the edit and the generator in both directions. SetupEdits fills the
 * edit from the generator with FInSetup set, so that the filling does not come back as a user's
 * change. Typing and the folder dialog both end in BtnEdit_SRTMCacheChange, which completes the
 * text, stores it, refreshes the hint and reports the change.
 */
#include "map/ui/generators/TQFRM_VYRA_Elevation.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/TQClass_VYRA_Elevation.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_Elevation)

TQFRM_VYRA_Elevation::TQFRM_VYRA_Elevation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_SRTMChacheFolder(NamedWidget<TQuarvoLabel>(this, "LB_SRTMChacheFolder")),
      BtnEdit_SRTMCache(NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_SRTMCache")) {
    LB_SRTMChacheFolder->setText(GetTextColon(10313));
    BtnEdit_SRTMCache->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    BtnEdit_SRTMCache->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FolderName);
    LabelEditGrid(this, {{LB_SRTMChacheFolder, BtnEdit_SRTMCache}});
    FitHeight(this);

    OnText(this, BtnEdit_SRTMCache, FInSetup, [this] { BtnEdit_SRTMCacheChange(); });
    connect(BtnEdit_SRTMCache, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { BtnEdit_SRTMCacheButtonClick(); }); });
}

// Null when no object is set or it is of another class; the callers return early on that.
TQClass_VYRA_Elevation* TQFRM_VYRA_Elevation::Generator() const {
    return dynamic_cast<TQClass_VYRA_Elevation*>(FPropQuarvo);
}

void TQFRM_VYRA_Elevation::SetupEdits() {
    const TQClass_VYRA_Elevation* generator = Generator();
    if (!generator) return;
    InSetup(FInSetup, [&] {
        BtnEdit_SRTMCache->setText(generator->SRTMCacheFolder());
        BtnEdit_SRTMCache->setToolTip(generator->SRTMCacheFolderHint());
    });
}

void TQFRM_VYRA_Elevation::BtnEdit_SRTMCacheButtonClick() {
    QString folder = BtnEdit_SRTMCache->text();
    // A cancelled dialog leaves edit and generator as they are. An accepted folder is set outside
    // FInSetup, so that the change handler stores it.
    if (SelectFolderDlg(GetText(8427), folder, QStringLiteral("SRTMCacheFolder"), 1))
        BtnEdit_SRTMCache->setText(folder);
}

void TQFRM_VYRA_Elevation::BtnEdit_SRTMCacheChange() {
    TQClass_VYRA_Elevation* generator = Generator();
    if (!generator) return;
    QString folder = BtnEdit_SRTMCache->text();
    // an empty edit stays empty: a lone delimiter would name the file system's root
    if (!folder.isEmpty() && IncludeTrailingPathDelimiter(folder) != folder) {
        folder = IncludeTrailingPathDelimiter(folder);
        // the caret stays where the user types, before the appended delimiter
        const int caret = BtnEdit_SRTMCache->cursorPosition();
        // Setting the text would call this handler again, storing and reporting twice. The flag
        // falls back at the end of this block, before the folder is stored. With "/" as delimiter,
        // a typed "a" becomes "a/" with the caret at 1, and a following "b" gives "ab/", which
        // needs no completion.
        const ScopedValue inSetup(FInSetup, true);
        BtnEdit_SRTMCache->setText(folder);
        BtnEdit_SRTMCache->setCursorPosition(caret);
    }
    generator->SetSRTMCacheFolder(folder);
    // Read after the store, because the hint describes the stored folder and not the edit's text.
    BtnEdit_SRTMCache->setToolTip(generator->SRTMCacheFolderHint());
    PropertyChange(315);
}

} // namespace quarvo
