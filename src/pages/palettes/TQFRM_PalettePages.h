// The pages of a user palette and of its named colours, fonts and lines. Each names its object in EDName (trailing
// blanks and control characters dropped, tree caption renewed, code 208). The palette's three switches take effect
// the next time an entry is applied and post nothing; the colour posts 201; the font and line sub-frames report
// their own changes.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QGroupBox;
class QVBoxLayout;

namespace quarvo {

class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGDIComboBox;
class TQuarvoLabel;

// The name row every palette page starts with.
class TQFRM_PaletteNamePage : public TQ3PropertyFrame {
public:
    explicit TQFRM_PaletteNamePage(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* LBName = nullptr;
    TQuarvoEdit* EDName = nullptr;

protected:
    virtual QString ShownName() const = 0;
    virtual void StoreName(const QString& AName) = 0;
    virtual void SetupOwnEdits() {}
    QVBoxLayout* FPage = nullptr;
};

class TQFRM_UserPalette : public TQFRM_PaletteNamePage {
    QUARVO_FRAME_CLASS(TQFRM_UserPalette, TQFRM_PaletteNamePage)
public:
    explicit TQFRM_UserPalette(QWidget* AOwner);

    QGroupBox* GB1 = nullptr;
    TQuarvoCheckBox* CBBackColor = nullptr;
    TQuarvoCheckBox* CBSignColor = nullptr;
    QGroupBox* GB2 = nullptr;
    TQuarvoCheckBox* CBSignOutLine = nullptr;

protected:
    QString ShownName() const override;
    void StoreName(const QString& AName) override;
    void SetupOwnEdits() override;
};

// The name through the colour's user name: an empty name is stored as "untitled" and shown as "Color".
class TQFRM_NamedColor : public TQFRM_PaletteNamePage {
    QUARVO_FRAME_CLASS(TQFRM_NamedColor, TQFRM_PaletteNamePage)
public:
    explicit TQFRM_NamedColor(QWidget* AOwner);

    TQuarvoGDIComboBox* ColorBox = nullptr;

protected:
    QString ShownName() const override;
    void StoreName(const QString& AName) override;
    void SetupOwnEdits() override;
};

// The entry name and a sub-frame for the owned font or line.
class TQFRM_NamedEntrySubFramePage : public TQFRM_PaletteNamePage {
public:
    TQFRM_NamedEntrySubFramePage(QWidget* AOwner, const char* ASubFrameClass, const char* ASubFrameName);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;

protected:
    QString ShownName() const override;
    void StoreName(const QString& AName) override;
    void SetupOwnEdits() override;
    // The object the sub-frame edits.
    virtual TQ_Quarvo* SubFrameObject() const = 0;
    TQ3PropertyFrame* FSubFrame = nullptr;
};

class TQFRM_NamedFont : public TQFRM_NamedEntrySubFramePage {
    QUARVO_FRAME_CLASS(TQFRM_NamedFont, TQFRM_NamedEntrySubFramePage)
public:
    explicit TQFRM_NamedFont(QWidget* AOwner);
    TQ3PropertyFrame* FontFrame = nullptr;

protected:
    TQ_Quarvo* SubFrameObject() const override;
};

class TQFRM_NamedLine : public TQFRM_NamedEntrySubFramePage {
    QUARVO_FRAME_CLASS(TQFRM_NamedLine, TQFRM_NamedEntrySubFramePage)
public:
    explicit TQFRM_NamedLine(QWidget* AOwner);
    TQ3PropertyFrame* LineFrame = nullptr;

protected:
    TQ_Quarvo* SubFrameObject() const override;
};

void RegisterPalettePages();

} // namespace quarvo
