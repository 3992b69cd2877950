// The property page of one version option set of an object type: the version with its change notes, its error
// type, and the rule (action, the version up to which it applies, its message) for databases whose copy of the type
// is older. The two messages are localised texts edited in the translation editor, which opens when a memo is
// entered; the memos are not typed into.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_ObjectTypeVersionOptionSet;

class TQFRM_ObjectTypeVersionOptionSet : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ObjectTypeVersionOptionSet, TQ3PropertyFrame)
public:
    explicit TQFRM_ObjectTypeVersionOptionSet(QWidget* AOwner);

    void SetupEdits() override;
    TQClass_ObjectTypeVersionOptionSet* VersionSet() const;

    void ddl_ActionTypeChange();
    void ddl_ErrortypeChange();
    void tbx_VersionStrChange();
    void tbx_ValidVersionStrChange();
    // The translation editor for the memo's text, below the memo; then the page shows the result.
    void EditMessage(QPlainTextEdit* AMemo);

    QLineEdit* tbx_VersionStr = nullptr;
    QPlainTextEdit* mem_VersionMessage = nullptr;
    QComboBox* ddl_Errortype = nullptr;
    QComboBox* ddl_ActionType = nullptr;
    QLineEdit* tbx_ValidVersionStr = nullptr;
    QPlainTextEdit* mem_ValidVersionMessage = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    TQClass_LocalizeStrings* MessageOf(const QPlainTextEdit* AMemo) const;
    bool FInMessageEdit = false;
};

} // namespace quarvo
