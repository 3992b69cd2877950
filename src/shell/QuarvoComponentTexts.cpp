/*
 * Replaces the English default texts of the control kit and of Qt's own controls with program
 * texts. One table pairs each default with a text identifier: LocalizeComponentTexts pushes its
 * rows into the kit, while the translator looks up single texts when Qt asks. Both take the final
 * wording from ComponentProgramText. LocalizeComponentTexts also sets the smart-date words and
 * registers the resolver for the five extra ones. The kit is handed finished strings, so the
 * program texts must be in the new language before that call, and a later language change needs
 * another call.
 */
#include "shell/QuarvoComponentTexts.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"
#include "shell/QuarvoBuild.h"

#include <QCoreApplication>
#include <QHash>

namespace quarvo {

namespace {

using A = TKitTextArea;
using D = TComponentTextDecoration;

// Area and default together address a kit text, so a default may stand in several areas with
// different identifiers: "And" is 4742 among the logical words and 5094 in the filter builder. A
// default repeated within one area carries the same identifier each time, so setting it twice
// changes nothing. Row order matters for the Qt lookup, which ignores the area and takes the first
// row of a default. The decoration names the characters that ComponentProgramText adds around the
// program text.
const std::vector<TComponentTextMapping> Mappings = {
    // Grid panels, filter row and new-item row
    {A::kta_GridPanels, u"<No data to display>", 4717, D::tcd_AngleBrackets},
    {A::kta_GridPanels, u"Click here to define a filter", 4750, D::tcd_None},
    {A::kta_GridPanels, u"Click here to add a new row", 4751, D::tcd_None},
    {A::kta_GridPanels, u"<Filter is Empty>", 4752, D::tcd_AngleBrackets},
    {A::kta_GridPanels, u"Customization", 4753, D::tcd_None},
    {A::kta_GridPanels, u"Columns", 6890, D::tcd_None},
    {A::kta_GridPanels, u"Drag a column header here to group by that column", 4718, D::tcd_None},
    {A::kta_GridPanels, u"Apply Filter", 4754, D::tcd_None},
    {A::kta_GridPanels, u"Customize...", 4722, D::tcd_Ellipsis},
    {A::kta_GridPanels, u"Click here to show/hide/move columns", 4723, D::tcd_None},
    {A::kta_GridPanels, u"Rows", 4755, D::tcd_None},
    {A::kta_GridPanels, u"Import error", 4756, D::tcd_None},
    // Date ranges of the filter drop-downs
    {A::kta_DateRanges, u"Yesterday", 4758, D::tcd_None},
    {A::kta_DateRanges, u"Today", 4759, D::tcd_None},
    {A::kta_DateRanges, u"Tomorrow", 4760, D::tcd_None},
    {A::kta_DateRanges, u"Last 30 days", 4761, D::tcd_None},
    {A::kta_DateRanges, u"Last 14 days", 4762, D::tcd_None},
    {A::kta_DateRanges, u"Last 7 days", 4763, D::tcd_None},
    {A::kta_DateRanges, u"Next 30 days", 4764, D::tcd_None},
    {A::kta_DateRanges, u"Next 14 days", 4765, D::tcd_None},
    {A::kta_DateRanges, u"Next 7 days", 4766, D::tcd_None},
    {A::kta_DateRanges, u"Last two weeks", 4767, D::tcd_None},
    {A::kta_DateRanges, u"Next two weeks", 4768, D::tcd_None},
    {A::kta_DateRanges, u"Last week", 4769, D::tcd_None},
    {A::kta_DateRanges, u"This week", 4770, D::tcd_None},
    {A::kta_DateRanges, u"Next week", 4771, D::tcd_None},
    {A::kta_DateRanges, u"Last month", 4772, D::tcd_None},
    {A::kta_DateRanges, u"This month", 4773, D::tcd_None},
    {A::kta_DateRanges, u"Next month", 4774, D::tcd_None},
    {A::kta_DateRanges, u"Last year", 4775, D::tcd_None},
    {A::kta_DateRanges, u"This year", 4776, D::tcd_None},
    {A::kta_DateRanges, u"Next year", 4777, D::tcd_None},
    {A::kta_DateRanges, u"Past", 4778, D::tcd_None},
    {A::kta_DateRanges, u"Future", 4779, D::tcd_None},
    // Comparison operators
    {A::kta_Comparison, u"Equals", 4724, D::tcd_None},
    {A::kta_Comparison, u"Does not equal", 4725, D::tcd_None},
    {A::kta_Comparison, u"Is less than", 4726, D::tcd_None},
    {A::kta_Comparison, u"Is less than or equal to", 4727, D::tcd_None},
    {A::kta_Comparison, u"Is greater than", 4728, D::tcd_None},
    {A::kta_Comparison, u"Is greater than or equal to", 4729, D::tcd_None},
    {A::kta_Comparison, u"Is like", 4730, D::tcd_None},
    {A::kta_Comparison, u"Is not like", 4731, D::tcd_None},
    {A::kta_Comparison, u"Is between", 4732, D::tcd_None},
    {A::kta_Comparison, u"Is not between", 4733, D::tcd_None},
    {A::kta_Comparison, u"Is any of", 4734, D::tcd_None},
    {A::kta_Comparison, u"Is none of", 4735, D::tcd_None},
    // Date operators
    {A::kta_DateOperators, u"Is yesterday", 4780, D::tcd_None},
    {A::kta_DateOperators, u"Is today", 4781, D::tcd_None},
    {A::kta_DateOperators, u"Is tomorrow", 4782, D::tcd_None},
    {A::kta_DateOperators, u"Is last 7 days", 4783, D::tcd_None},
    {A::kta_DateOperators, u"Is last week", 4784, D::tcd_None},
    {A::kta_DateOperators, u"Is last 14 days", 4785, D::tcd_None},
    {A::kta_DateOperators, u"Is last two weeks", 4786, D::tcd_None},
    {A::kta_DateOperators, u"Is last 30 days", 4787, D::tcd_None},
    {A::kta_DateOperators, u"Is last month", 4788, D::tcd_None},
    {A::kta_DateOperators, u"Is last year", 4789, D::tcd_None},
    {A::kta_DateOperators, u"Is past", 4790, D::tcd_None},
    {A::kta_DateOperators, u"Is this week", 4791, D::tcd_None},
    {A::kta_DateOperators, u"Is this month", 4792, D::tcd_None},
    {A::kta_DateOperators, u"Is this year", 4793, D::tcd_None},
    {A::kta_DateOperators, u"Is next 7 days", 4794, D::tcd_None},
    {A::kta_DateOperators, u"Is next week", 4795, D::tcd_None},
    {A::kta_DateOperators, u"Is next 14 days", 4796, D::tcd_None},
    {A::kta_DateOperators, u"Is next two weeks", 4797, D::tcd_None},
    {A::kta_DateOperators, u"Is next 30 days", 4798, D::tcd_None},
    {A::kta_DateOperators, u"Is next month", 4799, D::tcd_None},
    {A::kta_DateOperators, u"Is next year", 5086, D::tcd_None},
    {A::kta_DateOperators, u"Is future", 5087, D::tcd_None},
    // Logical words and blank tests
    {A::kta_Logical, u"And", 4742, D::tcd_None},
    {A::kta_Logical, u"Or", 4743, D::tcd_None},
    {A::kta_Logical, u"Not", 4744, D::tcd_None},
    {A::kta_Logical, u"Blank", 4745, D::tcd_None},
    {A::kta_Logical, u"Is blank", 4740, D::tcd_None},
    {A::kta_Logical, u"Is not blank", 4741, D::tcd_None},
    {A::kta_Logical, u"Begins with", 5088, D::tcd_None},
    {A::kta_Logical, u"Does not begin with", 5089, D::tcd_None},
    {A::kta_Logical, u"Ends with", 5090, D::tcd_None},
    {A::kta_Logical, u"Does not end with", 5091, D::tcd_None},
    {A::kta_Logical, u"Contains", 5092, D::tcd_None},
    {A::kta_Logical, u"Does not contain", 5093, D::tcd_None},
    // Special filter values
    {A::kta_FilterValues, u"(All)", 1733, D::tcd_Parentheses},
    {A::kta_FilterValues, u"(Custom...)", 4721, D::tcd_EllipsisInParentheses},
    {A::kta_FilterValues, u"(Blanks)", 4719, D::tcd_Parentheses},
    {A::kta_FilterValues, u"(NonBlanks)", 4720, D::tcd_Parentheses},
    // The filter builder and its dialog
    {A::kta_FilterBuilder, u"And", 5094, D::tcd_None},
    {A::kta_FilterBuilder, u"Or", 5095, D::tcd_None},
    {A::kta_FilterBuilder, u"Not And", 5096, D::tcd_None},
    {A::kta_FilterBuilder, u"Not Or", 5097, D::tcd_None},
    {A::kta_FilterBuilder, u"Filter", 5098, D::tcd_None},
    {A::kta_FilterBuilder, u"Add &Condition", 5099, D::tcd_None},
    {A::kta_FilterBuilder, u"Add &Group", 5100, D::tcd_None},
    {A::kta_FilterBuilder, u"&Remove Row", 5101, D::tcd_None},
    {A::kta_FilterBuilder, u"Clear &All", 5102, D::tcd_None},
    {A::kta_FilterBuilder, u"press the button to add a new condition", 5103, D::tcd_None},
    {A::kta_FilterBuilder, u"applies to the following conditions", 5104, D::tcd_None},
    {A::kta_FilterBuilder, u"<root>", 5105, D::tcd_AngleBrackets},
    {A::kta_FilterBuilder, u"<empty>", 5106, D::tcd_AngleBrackets},
    {A::kta_FilterBuilder, u"Can't build filter from source", 5107, D::tcd_None},
    {A::kta_FilterBuilder, u"Custom Filter", 5108, D::tcd_None},
    {A::kta_FilterBuilder, u"Invalid value", 5109, D::tcd_None},
    {A::kta_FilterBuilder, u"Use", 5110, D::tcd_None},
    {A::kta_FilterBuilder, u"to represent any single character", 5111, D::tcd_None},
    {A::kta_FilterBuilder, u"to represent any series of characters", 5112, D::tcd_None},
    {A::kta_FilterBuilder, u"AND", 5094, D::tcd_None},
    {A::kta_FilterBuilder, u"OR", 5095, D::tcd_None},
    {A::kta_FilterBuilder, u"Show rows where:", 5113, D::tcd_None},
    {A::kta_FilterBuilder, u"Filter builder", 5114, D::tcd_None},
    {A::kta_FilterBuilder, u"untitled.flt", 5115, D::tcd_None},
    {A::kta_FilterBuilder, u"Open an existing filter", 5116, D::tcd_None},
    {A::kta_FilterBuilder, u"Save the active filter to file", 5117, D::tcd_None},
    {A::kta_FilterBuilder, u"&Save As...", 1675, D::tcd_None},
    {A::kta_FilterBuilder, u"&Open...", 5118, D::tcd_Ellipsis},
    {A::kta_FilterBuilder, u"&Apply", 5119, D::tcd_None},
    {A::kta_FilterBuilder, u"OK", 1651, D::tcd_None},
    {A::kta_FilterBuilder, u"Cancel", 1652, D::tcd_None},
    {A::kta_FilterBuilder, u"Filters (*.flt)|*.flt", 5120, D::tcd_None},
    {A::kta_FilterBuilder, u"Cancel", 1652, D::tcd_None},
    {A::kta_FilterBuilder, u"OK", 1651, D::tcd_None},
    // Edit validation and Boolean values
    {A::kta_EditValidation, u"Could not convert to date", 5121, D::tcd_None},
    {A::kta_EditValidation, u"Could not convert to numeric value", 5122, D::tcd_None},
    {A::kta_EditValidation, u"Could not convert to time", 5123, D::tcd_None},
    {A::kta_EditValidation, u"Invalid input value. Use escape key to abandon changes", 5124, D::tcd_None},
    {A::kta_EditValidation, u"Value out of bounds", 5125, D::tcd_None},
    {A::kta_EditValidation, u"True", 5126, D::tcd_None},
    {A::kta_EditValidation, u"True", 5126, D::tcd_None},
    {A::kta_EditValidation, u"False", 5127, D::tcd_None},
    {A::kta_EditValidation, u"False", 5127, D::tcd_None},
    // Standard buttons and the edit menu
    {A::kta_StandardButtons, u"&OK", 1651, D::tcd_None},
    {A::kta_StandardButtons, u"&Cancel", 1652, D::tcd_None},
    {A::kta_StandardButtons, u"&Close", 3195, D::tcd_None},
    {A::kta_StandardButtons, u"Cu&t", 1668, D::tcd_None},
    {A::kta_StandardButtons, u"&Copy", 1669, D::tcd_None},
    {A::kta_StandardButtons, u"&Paste", 1670, D::tcd_None},
    {A::kta_StandardButtons, u"&Delete", 1671, D::tcd_None},
    {A::kta_StandardButtons, u"&Load...", 6024, D::tcd_Ellipsis},
    {A::kta_StandardButtons, u"Save &As...", 1675, D::tcd_None},
    // The date edit and its pop-up
    {A::kta_DateEdit, u"Clear", 5128, D::tcd_None},
    {A::kta_DateEdit, u"Now", 5129, D::tcd_None},
    {A::kta_DateEdit, u"OK", 1651, D::tcd_None},
    {A::kta_DateEdit, u"Today", 4759, D::tcd_None},
    {A::kta_DateEdit, u"Invalid Date", 5130, D::tcd_None},
    {A::kta_DateEdit, u"Error", 5131, D::tcd_None},
    {A::kta_DateEdit, u"Invalid characters in the text", 5243, D::tcd_None},
    {A::kta_DateEdit, u"Invalid text format", 5823, D::tcd_None},
    // Words of the smart date input
    {A::kta_SmartDateWords, u"today", 4759, D::tcd_None},
    {A::kta_SmartDateWords, u"yesterday", 4758, D::tcd_None},
    {A::kta_SmartDateWords, u"tomorrow", 4760, D::tcd_None},
    {A::kta_SmartDateWords, u"Monday", 1517, D::tcd_None},
    {A::kta_SmartDateWords, u"Tuesday", 1551, D::tcd_None},
    {A::kta_SmartDateWords, u"Wednesday", 1593, D::tcd_None},
    {A::kta_SmartDateWords, u"Thursday", 1594, D::tcd_None},
    {A::kta_SmartDateWords, u"Friday", 1596, D::tcd_None},
    {A::kta_SmartDateWords, u"Saturday", 1598, D::tcd_None},
    {A::kta_SmartDateWords, u"Sunday", 1603, D::tcd_None},
    {A::kta_SmartDateWords, u"first", 1604, D::tcd_None},
    {A::kta_SmartDateWords, u"second", 1606, D::tcd_None},
    {A::kta_SmartDateWords, u"third", 1624, D::tcd_None},
    {A::kta_SmartDateWords, u"fourth", 1628, D::tcd_None},
    {A::kta_SmartDateWords, u"fifth", 1649, D::tcd_None},
    {A::kta_SmartDateWords, u"sixth", 1678, D::tcd_None},
    {A::kta_SmartDateWords, u"seventh", 1690, D::tcd_None},
    {A::kta_SmartDateWords, u"bom", 1691, D::tcd_None},
    {A::kta_SmartDateWords, u"eom", 1698, D::tcd_None},
    {A::kta_SmartDateWords, u"now", 5129, D::tcd_None},
    // Grid pop-up menus, footers and summaries
    {A::kta_GridMenus, u"None", 5132, D::tcd_None},
    {A::kta_GridMenus, u"Sort Ascending", 5133, D::tcd_None},
    {A::kta_GridMenus, u"Sort Descending", 5134, D::tcd_None},
    {A::kta_GridMenus, u"Clear Sorting", 5135, D::tcd_None},
    {A::kta_GridMenus, u"Group By This Field", 5136, D::tcd_None},
    {A::kta_GridMenus, u"Remove from grouping", 5137, D::tcd_None},
    {A::kta_GridMenus, u"Group By Box", 5138, D::tcd_None},
    {A::kta_GridMenus, u"Alignment", 1168, D::tcd_None},
    {A::kta_GridMenus, u"Align Left", 5802, D::tcd_None},
    {A::kta_GridMenus, u"Align Right", 5804, D::tcd_None},
    {A::kta_GridMenus, u"Align Center", 5803, D::tcd_None},
    {A::kta_GridMenus, u"Remove This Column", 5139, D::tcd_None},
    {A::kta_GridMenus, u"Field Chooser", 5140, D::tcd_None},
    {A::kta_GridMenus, u"Best Fit", 5141, D::tcd_None},
    {A::kta_GridMenus, u"Best Fit (all columns)", 5142, D::tcd_None},
    {A::kta_GridMenus, u"Footer", 5143, D::tcd_None},
    {A::kta_GridMenus, u"Group Footers", 5144, D::tcd_None},
    {A::kta_GridMenus, u"None", 5132, D::tcd_None},
    {A::kta_GridMenus, u"Sum", 5145, D::tcd_None},
    {A::kta_GridMenus, u"Min", 3501, D::tcd_None},
    {A::kta_GridMenus, u"Max", 3502, D::tcd_None},
    {A::kta_GridMenus, u"Count", 3940, D::tcd_None},
    {A::kta_GridMenus, u"Average", 5146, D::tcd_None},
    {A::kta_GridMenus, u"Full Expand", 2878, D::tcd_None},
    {A::kta_GridMenus, u"Full Collapse", 2946, D::tcd_None},
    {A::kta_GridMenus, u"Clear Grouping", 6020, D::tcd_None},
    {A::kta_GridMenus, u"Hide Group By Box", 6023, D::tcd_None},
};

// The extra words follow the end-of-month word of the kit's list.
constexpr int EndOfMonthWordIndex = 18;

// The first mapping of each kit default.
const QHash<QString, const TComponentTextMapping*>& MappingsByDefault() {
    // Built on the first call and then kept. It holds no program texts, only pointers to rows, so
    // a language change does not make it stale.
    static const QHash<QString, const TComponentTextMapping*> Index = [] {
        QHash<QString, const TComponentTextMapping*> Result;
        // The loop variable must stay a reference: its address goes into the index, and the
        // address of a copy would dangle. The pointers hold because the table is constant and
        // never grows.
        for (const TComponentTextMapping& Mapping : Mappings) {
            const QString Default = QString::fromUtf16(Mapping.Default);
            // Without this test a later row would replace an earlier one. As it stands, "And"
            // leads to 4742, not to 5094. The key is case-sensitive, so "AND" has an entry of its
            // own with 5094.
            if (!Result.contains(Default)) Result.insert(Default, &Mapping);
        }
        return Result;
    }();
    return Index;
}

} // namespace

// Hands out the table itself, with repeated defaults left in and in the order on which the Qt
// lookup depends.
const std::vector<TComponentTextMapping>& ComponentTextMappings() {
    return Mappings;
}

// Builds the text that stands in for one default: fetches the program text in its current wording,
// drops what follows a tab, then adds the decoration of the row. Nothing is cached, so each call
// reflects the texts as they are at that moment.
QString ComponentProgramText(const TComponentTextMapping& AMapping) {
    QString Text = GetText(AMapping.Ident);
    // Cuts at the first tab, so that a text such as "Copy", tab, "Ctrl+C" gives just "Copy". A tab
    // at the very start leaves an empty text, which the next test catches.
    if (const qsizetype Tab = Text.indexOf(u'\t'); Tab >= 0) Text.truncate(Tab);
    // Has to come before the decoration; otherwise a missing text would turn into bare characters
    // such as "<>" or "(...)".
    if (Text.isEmpty()) return Text;
    switch (AMapping.Decoration) {
    case D::tcd_AngleBrackets:
        return QLatin1Char('<') + Text + QLatin1Char('>');
    case D::tcd_Parentheses:
        return QLatin1Char('(') + Text + QLatin1Char(')');
    case D::tcd_Ellipsis:
        return Text + QStringLiteral("...");
    // The dots go inside the closing parenthesis: "Custom" becomes "(Custom...)".
    case D::tcd_EllipsisInParentheses:
        return QLatin1Char('(') + Text + QStringLiteral("...)");
    case D::tcd_None:
    // A decoration value without a case of its own leaves the text undecorated.
    default:
        return Text;
    }
}

// Can be run repeatedly: kit texts are set anew, the word list is rebuilt from the kit defaults,
// and the translator object is reused.
void LocalizeComponentTexts() {
    // Must run before the word list is built below, because that list reads the smart-date texts
    // back from the kit.
    for (const TComponentTextMapping& Mapping : Mappings)
        SetKitText(Mapping.Area, QString::fromUtf16(Mapping.Default), ComponentProgramText(Mapping));

    // The smart-date words in their current texts, the extra words after the end-of-month word.
    const QStringList Defaults = KitDefaultSmartDateWords();
    // Starts from the kit's default words and not from the list set last time, so the extra words
    // do not pile up from call to call.
    QStringList Words;
    for (const QString& Word : Defaults) Words << KitText(TKitTextArea::kta_SmartDateWords, Word);
    // Fetched the same way as the words in the list, so both sides of the search are in the same
    // language. The index must lie within the default list, which therefore needs at least 19
    // words.
    const QString EndOfMonth = KitText(TKitTextArea::kta_SmartDateWords, Defaults[EndOfMonthWordIndex]);
    // Searches by text, not by index: if an earlier word has the same text, the extra words follow
    // that one.
    if (const qsizetype At = Words.indexOf(EndOfMonth); At >= 0) {
        // These words are the same in every language, and ResolveSmartDateWord compares with the
        // same literals. A word added here needs a branch there too, or it resolves to no date.
        const QStringList Extra = {QStringLiteral("Ostern"), QStringLiteral("Himmelfahrt"), QStringLiteral("Pfingsten"),
                                   QStringLiteral("Quarvo"), QStringLiteral("jd")};
        // Counting up from the position after the found word keeps the order of Extra. With the
        // end-of-month word at 18, "Ostern" lands at 19 and "jd" at 23, and a word formerly at 19
        // moves to 24.
        for (qsizetype i = 0; i < Extra.size(); ++i) Words.insert(At + 1 + i, Extra[i]);
    }
    SetKitSmartDateWords(Words);
    // The lambda picks the overload with two parameters, which takes today's date at the time of
    // each call.
    SetSmartDateWordResolver([](const QString& AText, TDateTime& ADate) { return ResolveSmartDateWord(AText, ADate); });

    // Installing again makes Qt's controls read their texts anew.
    if (QCoreApplication* App = QCoreApplication::instance()) {
        // Created once, on the first call that finds an application object. Without one, the kit
        // texts and date words are still set and only the Qt part is left out.
        if (!QuarvoQtTranslator) QuarvoQtTranslator = new TQuarvoQtTranslator(App);
        // Removing comes first because Qt does not check whether a translator is already
        // installed: repeated calls would otherwise enter it several times. On the first call
        // there is nothing to remove and this has no effect.
        QCoreApplication::removeTranslator(QuarvoQtTranslator);
        // Qt asks the translator installed last first, so the program's texts take precedence over
        // those of translators installed earlier.
        QCoreApplication::installTranslator(QuarvoQtTranslator);
    }
}

// Resolves one of the five extra words relative to AToday, which is passed in so that the result
// does not depend on the clock. True when the word is known; otherwise false, with ADate left as
// it was.
bool ResolveSmartDateWord(const QString& AText, TDateTime& ADate, TDateTime AToday) {
    quint16 Year = 0, Month = 0, Day = 0;
    // Only the year is used below; month and day are filled because the call delivers all three.
    DecodeDate(AToday, Year, Month, Day);
    if (SameText(AText, QStringLiteral("Ostern"))) {
        // The holidays are those of the current year even when they are already past; unlike "jd",
        // they do not move on to the next year.
        ADate = EasterSunday(Year);
    } else if (SameText(AText, QStringLiteral("Himmelfahrt"))) {
        // Ascension Day is the 39th day after Easter Sunday: Easter on 31 March 2024 gives 9 May.
        ADate = EasterSunday(Year) + 39;
    } else if (SameText(AText, QStringLiteral("Pfingsten"))) {
        // Whit Sunday is seven weeks after Easter Sunday: 31 March 2024 gives 19 May.
        ADate = EasterSunday(Year) + 49;
    } else if (SameText(AText, QStringLiteral("Quarvo"))) {
        // Carries the time of the build as well as its date, and does not depend on AToday.
        ADate = QuarvoBuildDateTime();
    } else if (SameText(AText, QStringLiteral("jd"))) {
        const TDateTime ThisYear = EncodeDate(Year, 1, 3);
        // The next 3 January, counting today. DateOf drops the time of day, so the whole of that
        // day still counts: 2 and 3 January 2025 give 3 January 2025, while 4 January 2025 gives 3
        // January 2026. The cast is needed because Year + 1 is computed as int.
        ADate = DateOf(AToday) <= ThisYear ? ThisYear : EncodeDate(quint16(Year + 1), 1, 3);
    } else {
        return false;
    }
    return true;
}

// Reads the date on every call, so a program left running past midnight or into a new year
// resolves against the new day.
bool ResolveSmartDateWord(const QString& AText, TDateTime& ADate) {
    return ResolveSmartDateWord(AText, ADate, Date());
}

// Called by Qt for each text it wants translated. The match is on the exact source text, including
// case and ampersand: "&OK" and "OK" are found through separate rows.
QString TQuarvoQtTranslator::translate(const char* Context, const char* SourceText, const char* Disambiguation,
                                       int n) const {
    // Ignoring the context gives a source text the same translation in whichever Qt class asks for
    // it; it also means that application texts equal to a default are translated here. The count
    // does not select a plural form.
    Q_UNUSED(Context);
    Q_UNUSED(Disambiguation);
    Q_UNUSED(n);
    // A null string, unlike a translated one, tells Qt that this translator has no entry.
    if (!SourceText) return QString();
    // A text without a row yields a null pointer, the default value of the hash's pointer type.
    const auto* Mapping = MappingsByDefault().value(QString::fromUtf8(SourceText));
    // For an unknown text, the null string lets Qt go on to the other translators and finally to
    // the source text itself.
    return Mapping ? ComponentProgramText(*Mapping) : QString();
}

} // namespace quarvo
