// The data-input language dialog: the language in which multilingual data texts are entered and shown, the
// layer-description standard of the preview and, for an object type with input categories, its data collection
// category. A borderless pop-up at a screen point; Esc cancels, Enter or a double click on a language confirms.
//
// After a confirmed change the choices are kept for the user: UserDataInputLId and UserDataPreviewLId under
// "System", the category under "InputCategories" named by the object type's descriptor. Nothing is written when
// nothing changed.
#pragma once

#include "base/QuarvoLanguages.h"
#include "shell/QuarvoValueDialogs.h"

namespace quarvo {

class TQClass_ObjectType;
class TQuarvoCBDropDownList;
class TQuarvoCxTreeList;

class TGRF_Language : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TGRF_Language(QWidget* AOwner = nullptr);

    // The standard panel shows only with AShowStandard; the category panel only for an object type with input
    // categories. A hidden panel takes its height from the form.
    void Prepare(bool AShowStandard, TQClass_ObjectType* AObjectType);
    int GetHelpID() override { return 144; }

    TQuarvoPanel* PNView;
    TQuarvoCxTreeList* LanguagesList;
    TQuarvoLabel* LBHint;
    TQuarvoPanel* PNStandard;
    TQuarvoLabel* LBStandard;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoPanel* PNCategory;
    TQuarvoLabel* LBCategory;
    TQuarvoCBDropDownList* CBL_Category;

    // The choices taken by OK.
    TResourceLanguage ChosenLanguage = TResourceLanguage::gstr_automatic;
    int ChosenStandard = 0;
    QString ChosenCategory;

protected:
    void showEvent(QShowEvent* Event) override;
    // Without a selected language nothing; else the language of the node's text and the selected standard.
    bool CheckOK() override;

private:
    bool FShown = false;
};

// True only after OK with a changed language, standard or category; then the choices are applied and written.
bool ExecuteDataInputLanguageDialog(const QPoint& APoint, bool AShowStandard, const QString& AObjectTypeDesc);

} // namespace quarvo
