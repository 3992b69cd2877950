// The page of the DDL keywords of a database connection: eleven edits for the keywords the program writes in table
// definitions, each with the database system's keyword as its hint, used only when "Custom" is checked. The edits
// and the button that fills them with the database system's keywords are enabled exactly while "Custom" is checked;
// checking it warns (text 11045). Every edit goes into the object at once through the frame's bindings.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <array>

namespace quarvo {

class TQClass_DatabaseSettingsDDL;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;

class TQFRM_DatabaseSettingsDDL : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DatabaseSettingsDDL, TQ3PropertyFrame)
public:
    static constexpr int KeywordCount = 11;

    explicit TQFRM_DatabaseSettingsDDL(QWidget* AOwner);
    // Stores the object, then binds the edits (scope "DDL") to the keyword properties and the check box to
    // UserDefined.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // The hints "Default: <keyword of the database system>", the object's values and the enabled states.
    void SetupEdits() override;
    // Read-only (false) keeps every control disabled, whatever "Custom" says.
    void SetFrameEditMode(bool EditMode) override;
    TQClass_DatabaseSettingsDDL* DDL() const;

    // The keyword of the connection's database system for the edit of that index (0 to 10), or its fallback.
    QString ProviderKeyword(int AIndex) const;

    // The warning when the box becomes checked by the user; then the enabled states.
    void CBUserDefinedClick();
    // Every edit gets the database system's keyword; nothing while the page sets itself up.
    void BtnAutoFillClick();

    std::array<TQuarvoLabel*, KeywordCount> Labels{};
    std::array<TQuarvoEdit*, KeywordCount> Edits{};
    TQuarvoCheckBox* CBUserDefined = nullptr;
    TQuarvoButton* BtnAutoFill = nullptr;

private:
    void SetEnabledStates();
    bool FEditMode = true;
};

} // namespace quarvo
