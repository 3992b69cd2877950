// TQFRM_LocalizeStrings: the property frame of a multilingual text (TQClass_LocalizeStrings). A data grid over an
// in-memory table with one row per language (German to Lithuanian, or the languages the object allows) shows the
// language and its text; an edited text is stored for the row's language at once and reported with change 201.
// Rows cannot be inserted or deleted.
#pragma once

#include "base/QuarvoLanguages.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

namespace quarvo {

class TQClass_Table;
class TQuarvoCxGrid;
class TQuarvoPanel;

class TQFRM_LocalizeStrings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LocalizeStrings, TQ3PropertyFrame)
public:
    // The table with its fields LANG (C 40, option 16384, text 4319), TEXT (C 255, text 1008) and LANGID (N 4,
    // option 16384, "ID").
    explicit TQFRM_LocalizeStrings(QWidget* AOwner);
    ~TQFRM_LocalizeStrings() override;

    // A new grid over the rows of the object's languages; TEXT becomes a memo field (M 0) for a memo text.
    void SetupEdits() override;
    // Puts the keyboard on the text of ALanguage's row (of the focused row when ALanguage has none), so that a
    // typed text replaces it.
    void FocusText(TResourceLanguage ALanguage);
    // Writes the text being typed into the object; false, with the grid's message shown, when its cell refuses it.
    bool PostText();

    TQuarvoPanel* FramePanel;
    TQuarvoCxGrid* EditGrid = nullptr;
    TQClass_Table* EditTable() const { return FEditTable.get(); }

private:
    std::unique_ptr<TQClass_Table> FEditTable;
};

} // namespace quarvo
