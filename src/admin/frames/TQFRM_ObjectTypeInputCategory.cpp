/*
 * Shows the code and the name of one input category and writes each keystroke straight into the
 * category object. SetupEdits carries the values from the object to the edits; the change handlers
 * carry them back and then have the caption refreshed. FInSetup separates the two directions.
 */
#include "admin/frames/TQFRM_ObjectTypeInputCategory.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QGridLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectTypeInputCategory)

TQFRM_ObjectTypeInputCategory::TQFRM_ObjectTypeInputCategory(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBCode(new TQuarvoLabel(this)), EDCode(new TQuarvoEdit(this)),
      LBName(new TQuarvoLabel(this)), EDName(new TQuarvoEdit(this)) {
    LBCode->setObjectName(QStringLiteral("LBCode"));
    EDCode->setObjectName(QStringLiteral("EDCode"));
    LBName->setObjectName(QStringLiteral("LBName"));
    EDName->setObjectName(QStringLiteral("EDName"));
    LBCode->SetCaption(GetTextColon(1778));
    LBName->SetCaption(GetTextColon(1087));
    auto* layout = new QGridLayout(this);
    layout->addWidget(LBCode, 0, 0);
    layout->addWidget(EDCode, 0, 1);
    layout->addWidget(LBName, 1, 0);
    layout->addWidget(EDName, 1, 1);
    layout->setColumnStretch(1, 1);
    // Row 2 holds nothing and takes the spare height, which keeps both edits at the top.
    layout->setRowStretch(2, 1);
    connect(EDCode, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDCodeChange(); });
    });
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDNameChange(); });
    });
    SetAlignClient(true);
}

TQClass_ObjectTypeInputCategory* TQFRM_ObjectTypeInputCategory::Category() const {
    // Gives null without an object or with one of another class; the callers then do nothing.
    return dynamic_cast<TQClass_ObjectTypeInputCategory*>(FPropQuarvo);
}

void TQFRM_ObjectTypeInputCategory::SetupEdits() {
    const TQClass_ObjectTypeInputCategory* category = Category();
    if (!category) return;
    // setText emits textChanged, so the flag must be held while loading, or the handlers would
    // write the values back.
    const TFrameSetupScope Setup(FInSetup);
    EDCode->setText(category->CategoryCode());
    EDName->setText(category->CategoryName());
}

void TQFRM_ObjectTypeInputCategory::EDCodeChange() {
    if (TQClass_ObjectTypeInputCategory* category = Category()) {
        // The edit keeps its blanks while the object gets the trimmed text, so "a b" can be typed:
        // after "a " the object holds "a", then "a b".
        category->SetCategoryCode(EDCode->text().trimmed());
        RefreshClassName();
    }
}

void TQFRM_ObjectTypeInputCategory::EDNameChange() {
    if (TQClass_ObjectTypeInputCategory* category = Category()) {
        category->SetCategoryName(EDName->text().trimmed());
        RefreshClassName();
    }
}

} // namespace quarvo
