/*
 * Stores the footer and header settings of a report as three nested objects: the setting owns a
 * list, and the list holds the lines. Values live in numbered properties and child slots, so the
 * number used in InitProperties must match the one in the getters. A line's name is read and
 * written through property 1 together with the translations in slot 8. HasStatisticLines and Line
 * let a caller examine the list without handling indexes or foreign items itself.
 */
#include "reports/TQClass_ReportFooter.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "elements/TQClass_QReportCells.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

// ---------------------------------------------------------------------------------------------------------------
// One line

QUARVO_CLASS_IMPL(TQClass_ReportFooterLine)

void TQClass_ReportFooterLine::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    // A new line therefore starts as a statistic line, which makes HasStatisticLines true for its
    // list until the type is set to text.
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, quint8(TRepFooterLineType::trfoolt_count));
    if (InitProperty<TQ_PropertyByte>(3)) SetPVByte(3, 2);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, 1);
    InitQuarvoClass(TQClass_Font::Class(), 5, 2);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVBoolean(6, false);
    if (InitProperty<TQ_PropertyReal>(7)) SetPVReal(7, 0.95);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 8, 1);
}

void TQClass_ReportFooterLine::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (CurrentUILanguage == TResourceLanguage::gstr_russian) return;
    // The check gets property 1, the plain name, and runs after the inherited step; a line without
    // a font is left alone.
    if (const TQClass_Font* font = GetFont()) font->CheckCyrillicProperty(this, 1);
}

void TQClass_ReportFooterLine::InitHelp() {
    inherited::InitHelp();
    if (TQClass_Font* font = GetFont()) font->SetHelpClassID(7195);
}

QString TQClass_ReportFooterLine::GetUserClassName() const {
    // SortID 3 with the name Mean gives "3: Mean".
    return QString::number(SortID) + QStringLiteral(": ") + GetFooterLineName();
}

int TQClass_ReportFooterLine::GetImageIndex() const {
    return GetFooterLineType() == TRepFooterLineType::trfoolt_text ? 21 : 46;
}

QString TQClass_ReportFooterLine::GetFooterLineName() const {
    return TranslatedPropertyText(*this, 1, GetFooterLineName_LocalizeStrings());
}

void TQClass_ReportFooterLine::SetFooterLineName(const QString& Value) {
    // Uses the same property and translation slot as GetFooterLineName, so both methods must
    // change together.
    SetTranslatedPropertyText(*this, 1, GetFooterLineName_LocalizeStrings(), Value);
}

TQClass_Font* TQClass_ReportFooterLine::GetFont() const {
    return GetObjectAs<TQClass_Font>(5);
}

TQClass_LocalizeStrings* TQClass_ReportFooterLine::GetFooterLineName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(8);
}

// ---------------------------------------------------------------------------------------------------------------
// The lines

QUARVO_CLASS_IMPL(TQClass_ReportFooterLines)

void TQClass_ReportFooterLines::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ReportFooterLine::Class());
}

QString TQClass_ReportFooterLines::GetUserClassName() const {
    return GetText(3684);
}

void TQClass_ReportFooterLines::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_ReportFooterLine::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    // Zero permits a list without lines, for which HasStatisticLines returns false.
    CollectionOptions.MinItemCount = 0;
}

TQClass_ReportFooterLine* TQClass_ReportFooterLines::Line(int Index) const {
    // The range is checked before At is called, and the cast turns an item of another class into
    // null, so callers must test the result.
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_ReportFooterLine*>(At(Index)) : nullptr;
}

// Stops at the first line that is not a text line; null results of Line are skipped.
bool TQClass_ReportFooterLines::HasStatisticLines() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_ReportFooterLine* line = Line(i);
            line && line->GetFooterLineType() != TRepFooterLineType::trfoolt_text)
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// The footer

QUARVO_CLASS_IMPL(TQClass_ReportFooter)

void TQClass_ReportFooter::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ReportFooterLines::Class(), 1, 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    if (InitProperty<TQ_PropertyInt16>(3)) SetPVInt16(3, 0);
}

QString TQClass_ReportFooter::GetUserClassName() const {
    return GetText(Ident() == 16 ? 4164 : 4224);
}

TQClass_ReportFooterLines* TQClass_ReportFooter::GetFooterLines() const {
    return GetObjectAs<TQClass_ReportFooterLines>(1);
}

} // namespace quarvo
