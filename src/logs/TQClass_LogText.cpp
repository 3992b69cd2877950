/*
 * Sets up the numbered properties of the texts beside a log column and resolves which macro text
 * applies. The text object holds options, macro and font as child objects and reaches them by slot
 * number, so the numbers in InitProperties and in the getters belong together. The macro lives in
 * two places, a plain stored string and a set of localised strings; reading prefers the localised
 * ones and writing updates both. The AfterInitProperties steps adjust macro text once the
 * properties exist.
 */
#include "logs/TQClass_LogText.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "primitives/TQClass_Line.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "base/QuarvoLanguages.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LogTextOptions)
QUARVO_CLASS_IMPL(TQClass_LogTextMacro)
QUARVO_CLASS_IMPL(TQClass_LogText)

// ---- the options ----

void TQClass_LogTextOptions::InitProperties() {
    // A default is written only where InitProperty answers true; otherwise the value already held
    // stays. Slots 1 and 6 get no explicit default here.
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, true);
    if (InitProperty<TQ_PropertyByte>(5)) SetPVBoolean(5, false);
    InitProperty<TQ_PropertyByte>(6);
    InitQuarvoClass(TQClass_Line::Class(), 7);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVBoolean(9, false);
    if (InitProperty<TQ_PropertyByte>(10)) SetPVBoolean(10, false);
    if (InitProperty<TQ_PropertyByte>(11)) SetPVByte(11, 2);
}

TQClass_Line* TQClass_LogTextOptions::TextTicks() const {
    return GetObjectAs<TQClass_Line>(7);
}

// ---- the text macro ----

void TQClass_LogTextMacro::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetTextType(TWB_WhatText::Klartext);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
    if (InitProperty<TQ_PropertyByte>(5)) SetPVBoolean(5, false);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 6, 1);
}

void TQClass_LogTextMacro::AfterInitProperties() {
    inherited::AfterInitProperties();
    const QString stored = GetPVString(2);
    TQClass_LocalizeStrings* strings = TextMacro_LocalizeStrings();
    // Stored text is carried over only into an empty set: with Count 0 it becomes the
    // interface-language entry, with Count 2 both existing entries stay as they are.
    if (!stored.isEmpty() && strings && strings->Count() == 0) strings->SetUIString(stored);
}

QString TQClass_LogTextMacro::GetUserClassName() const {
    return GetText(1142);
}

TObject* TQClass_LogTextMacro::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

QString TQClass_LogTextMacro::TextMacro() const {
    const TQClass_LocalizeStrings* strings = TextMacro_LocalizeStrings();
    // One entry in any language is enough to take this branch, so the stored macro is then passed
    // over and GetUIString alone decides the result.
    if (strings && strings->Count() > 0) return strings->GetUIString(CurrentUILanguage);
    return GetPVString(2);
}

void TQClass_LogTextMacro::SetTextMacro(const QString& Value) {
    // Writing slot 2 alone would not change what TextMacro returns once the strings hold an entry;
    // slot 2 remains the fallback.
    SetPVString(2, Value);
    if (TQClass_LocalizeStrings* strings = TextMacro_LocalizeStrings()) strings->SetUIString(Value);
}

TQClass_LocalizeStrings* TQClass_LogTextMacro::TextMacro_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(6);
}

// ---- the texts ----

void TQClass_LogText::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LogTextOptions::Class(), 1);
    InitQuarvoClass(TQClass_LogTextMacro::Class(), 2, 1);
    InitQuarvoClass(TQClass_Font::Class(), 3, 2);
}

void TQClass_LogText::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The 2 is the slot of the stored text inside the macro object, not a slot of this class.
    if (const TQClass_Font* font = Schriftart()) font->CheckCyrillicProperty(LogTextMacro(), 2);
}

QString TQClass_LogText::GetUserClassName() const {
    return GetText(1118);
}

void TQClass_LogText::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(LogTextMacro());
    TreeViewUI_AddChildClass(Schriftart());
    TreeViewUI_AddChildClass(LogTextOptions()->TextTicks());
}

TQClass_LogTextOptions* TQClass_LogText::LogTextOptions() const {
    return GetObjectAs<TQClass_LogTextOptions>(1);
}

TQClass_LogTextMacro* TQClass_LogText::LogTextMacro() const {
    return GetObjectAs<TQClass_LogTextMacro>(2);
}

TQClass_Font* TQClass_LogText::Schriftart() const {
    return GetObjectAs<TQClass_Font>(3);
}

} // namespace quarvo
