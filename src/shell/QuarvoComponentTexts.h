// The texts of the program's grid, filter and editor kit and of Qt's own controls in the interface language.
//
// LocalizeComponentTexts puts the program's texts in place of 191 English defaults of the kit (one table: kit
// default → text number and decoration), rebuilds the kit's smart-date words with the five extra words after the
// end-of-month word, installs ResolveSmartDateWord as the kit's hook for those words and installs a translator on
// the application that gives Qt's own controls the same texts ("&Copy", "&OK", …). A text number without wording in
// the current language keeps the kit's own default; a text with a shortcut after a tab is taken up to the tab.
// The start-up calls it after the interface language was set, and every language change again.
#pragma once

#include "platform/DateTime.h"
#include "ui/QuarvoKitTexts.h"

#include <QString>
#include <QTranslator>

#include <vector>

namespace quarvo {

// How a program text is decorated for the kit.
enum class TComponentTextDecoration : quint8 {
    tcd_None,
    tcd_AngleBrackets,           // "<" text ">"
    tcd_Parentheses,             // "(" text ")"
    tcd_Ellipsis,                // text "..."
    tcd_EllipsisInParentheses,   // "(" text "...)"
};

struct TComponentTextMapping {
    TKitTextArea Area;
    const char16_t* Default;
    quint16 Ident;
    TComponentTextDecoration Decoration;
};

// The 191 mappings in their order.
const std::vector<TComponentTextMapping>& ComponentTextMappings();
// The program text of a mapping in the current language, taken up to a tab and decorated; empty when the text
// number has no wording.
QString ComponentProgramText(const TComponentTextMapping& AMapping);

void LocalizeComponentTexts();

// The extra words of the date edits, compared without case and not translated: "Ostern" (Easter Sunday of the
// year of AToday), "Himmelfahrt" (39 days later), "Pfingsten" (49 days later), "Quarvo" (the build date-time),
// "jd" (3 January of this year while AToday is on or before it, else of the next year). False for any other text.
bool ResolveSmartDateWord(const QString& AText, TDateTime& ADate, TDateTime AToday);
// The same with today's date.
bool ResolveSmartDateWord(const QString& AText, TDateTime& ADate);

// Qt's own controls in the interface language: a source text that is a kit default of the table gets the program
// text of its first mapping; any other text, or a text number without wording, is left to Qt (empty answer).
class TQuarvoQtTranslator : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;
    QString translate(const char* Context, const char* SourceText, const char* Disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// The translator that LocalizeComponentTexts installed on the application (owned by it); none before.
inline TQuarvoQtTranslator* QuarvoQtTranslator = nullptr;

} // namespace quarvo
