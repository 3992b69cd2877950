// Input masks built by hand for the tests of masks and of the input-mask registration.
#pragma once

#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_Mask.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <memory>

namespace quarvo::test {

// A new page of the mask with its caption.
inline TQClass_MaskPage* AddMaskPage(TQClass_Mask& AMask, const QString& ACaption) {
    auto* page = AMask.MaskPages()->AddClassToCollection<TQClass_MaskPage>();
    page->CaptionLocalizeStrings()->SetupNew(ACaption);
    return page;
}

// A new input field of the page for the field name.
inline TQClass_MaskItem_Edit* AddMaskEdit(TQClass_MaskPage& APage, const QString& AFieldName,
                                          TVAL_VType AType = TVAL_VType::VNoV) {
    auto* edit = APage.MaskItems()->AddClassToCollection<TQClass_MaskItem_Edit>();
    edit->SetFieldName(AFieldName);
    edit->SetValidationType(AType);
    return edit;
}

// A mask of the descriptor with one page holding an input field per name.
inline std::unique_ptr<TQClass_Mask> SimpleMask(const QString& ADescriptor, const QStringList& AFieldNames,
                                                const QString& ACategories = QString()) {
    auto mask = CreateRoot<TQClass_Mask>();
    mask->SetDescriptor(ADescriptor);
    mask->SetName(QStringLiteral("Mask ") + ADescriptor);
    mask->SetWidth(600);
    mask->SetHeight(400);
    mask->SetMaskCategories(ACategories);
    TQClass_MaskPage* page = AddMaskPage(*mask, QStringLiteral("Page"));
    for (const QString& name : AFieldNames) AddMaskEdit(*page, name);
    return mask;
}

} // namespace quarvo::test
