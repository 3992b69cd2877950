// What the rich-text frame reads from the element whose text it edits: the face, size, style and alignment of its
// font, the text colour and the background. The text element implements it; the frame never needs more of it.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/Types.h"

#include <QString>

namespace quarvo {

class IQuarvoRichTextFormat {
public:
    QUARVO_INTERFACE(IQuarvoRichTextFormat, "{8D0F4C2B-6A1E-4F7D-9B35-2E7C91A4D6F0}")
    virtual QString RichTextFontName() const = 0;
    virtual int RichTextFontSize() const = 0;
    virtual bool RichTextBold() const = 0;
    virtual bool RichTextItalic() const = 0;
    virtual bool RichTextUnderline() const = 0;
    virtual bool RichTextStrikeOut() const = 0;
    // The alignment flags of the font: right 2, centre 6.
    virtual quint16 RichTextAlign() const = 0;
    virtual TColor RichTextFontColor() const = 0;
    virtual TColor RichTextBackColor() const = 0;
    virtual bool RichTextTransparent() const = 0;

protected:
    ~IQuarvoRichTextFormat() = default;
};

} // namespace quarvo
