// Spell-check marks: the parts of an edit control's text that a check found wrong or doubtful, drawn as a line
// under the text.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace quarvo {

class TObject;

enum class TSpellErrorType : quint8 { mispct_Error, mispct_InputCategoryWarning };

class TSpellElement {
public:
    TSpellElement(int AErrorPosition, TSpellErrorType AErrorType, const QString& AErrorString)
        : ErrorPosition(AErrorPosition), ErrorType(AErrorType), ErrorString(AErrorString) {}
    int ErrorPosition;           // characters of the content before the marked part
    TSpellErrorType ErrorType;
    QString ErrorString;         // the marked part
};

class TQuarvoEditSpellChecker {
public:
    QString Content() const { return FContent; }
    void SetContent(const QString& Value) { FContent = Value; }
    int CursorPos() const { return FCursorPos; }
    void SetCursorPos(int Value) { FCursorPos = Value; }
    std::vector<std::unique_ptr<TSpellElement>>& SpellElements() { return FSpellElements; }

    // Draws each mark as a one-pixel line at Top + 1 under its part of the text, in the painter's current font,
    // cut at the rectangle's right edge; the painter's pen is restored.
    void DrawSpellElements(QPainter& ACanvas, const TRect& TextUnderlineBounds) const;

private:
    QString FContent;
    int FCursorPos = 0;
    std::vector<std::unique_ptr<TSpellElement>> FSpellElements;
};

// Asks the owner of an edit control to fill the checker.
using TQ_EditSpellCheck = std::function<void(TObject* Sender, TQuarvoEditSpellChecker& SpellChecker)>;

} // namespace quarvo
