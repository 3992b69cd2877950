// The texts of the program's grid, filter and editor kit. Every text a kit control shows is written in the kit as
// its English default and read through KitText, so that the shell can put the interface language's text in its
// place (LocalizeComponentTexts). A text without a replacement stays the default.
//
// The same unit keeps the kit's smart-date words, the words a date edit turns into a date ("today", "eom", …), and
// the hook through which the date edits ask about words the kit does not know itself.
#pragma once

#include "platform/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace quarvo {

// The areas of the kit. One English default may stand for different texts in different areas ("And" of the filter
// row and of the filter builder).
enum class TKitTextArea : quint8 {
    kta_GridPanels,        // grid panels, filter row and new-item row
    kta_DateRanges,        // date ranges of the filter drop-downs
    kta_Comparison,        // comparison operators
    kta_DateOperators,     // date operators
    kta_Logical,           // logical words and blank tests
    kta_FilterValues,      // special filter values
    kta_FilterBuilder,     // the filter builder and its dialog
    kta_EditValidation,    // edit validation and Boolean values
    kta_StandardButtons,   // standard buttons and the edit menu
    kta_DateEdit,          // the date edit and its pop-up
    kta_SmartDateWords,    // words of the smart date input
    kta_GridMenus,         // grid pop-up menus, footers and summaries
};

// The text of the kit for its English default in the area: the replacement when one is set, else the default.
QString KitText(TKitTextArea AArea, const QString& ADefault);
// Replaces the kit's text; an empty text removes the replacement.
void SetKitText(TKitTextArea AArea, const QString& ADefault, const QString& AText);
// Removes every replacement.
void ClearKitTexts();

// The kit's own smart-date words in their order: "today", "yesterday", "tomorrow", the weekdays "Monday" to
// "Sunday", the ordinals "first" to "seventh", "bom" (beginning of month), "eom" (end of month), "now".
QStringList KitDefaultSmartDateWords();
// The words the date edits accept, in their current texts; the defaults until SetKitSmartDateWords.
QStringList KitSmartDateWords();
void SetKitSmartDateWords(const QStringList& AWords);

// Resolves a word that the kit does not know itself: true and the date when the hook knows it.
using TSmartDateWordResolver = std::function<bool(const QString& AText, TDateTime& ADate)>;
void SetSmartDateWordResolver(const TSmartDateWordResolver& AResolver);
// The hook's answer; false without a hook.
bool ResolveExtraSmartDateWord(const QString& AText, TDateTime& ADate);

} // namespace quarvo
