/*
 * Builds the property trees behind a well's text table and its piezometers, and answers the
 * drawing's questions about what is shown. Each InitProperties calls its base class first and then
 * creates its own properties under fixed numbers; the accessors read by the same numbers, so both
 * sides have to change together. The property number is also an object's identity: a text column
 * takes its caption and kind from Ident(), a piezometer its displayed number.
 */
#include "objects/graphics/TQClass_WellText.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "queries/objectqueries/TQClass_KeptQuarvoNode.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_WellTableText)
QUARVO_CLASS_IMPL(TQClass_WellText)
QUARVO_CLASS_IMPL(TQClass_Piezometer)
QUARVO_CLASS_IMPL(TQClass_Piezometers)

// ---- TQClass_WellTableText

void TQClass_WellTableText::InitProperties() {
    inherited::InitProperties();
    // The default is set only when InitProperty returns true; the other three properties get no
    // default here.
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawText(true);
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyByte>(4);
}

QString TQClass_WellTableText::GetUserClassName() const {
    switch (Ident()) {
    case 3: return GetText(1132);
    case 4: return GetText(1133);
    case 5: return GetText(1134);
    case 6: return GetText(1135);
    default: return GetText(1136);
    }
}

TObject* TQClass_WellTableText::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

int TQClass_WellTableText::TabType() const {
    return Ident() >= 3 && Ident() <= 7 ? Ident() + 1 : 0;
}

// ---- TQClass_WellText

void TQClass_WellText::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_WellTextOptions::Class(), 1);
    InitQuarvoClass(TQClass_Font::Class(), 2);
    // the five columns and the tick line are the tree's nodes 1 to 6
    for (quint8 column = 3; column <= 7; ++column) InitQuarvoClass(TQClass_WellTableText::Class(), column, column - 2);
    // The columns take the nodes 1 to 5 (column - 2, so column 7 is node 5); the line follows as
    // node 6 although its property number is 8.
    if (const TQ_QuarvoClass line = QuarvoClassRegistry().GetQuarvoClass(TQClass_WellGraphicLines::LineClassID))
        InitQuarvoClass(line, 8, 6);
    else
        TQClass_KeptQuarvoNode::TakeLoadedChild(*this, 8);
}

void TQClass_WellText::AfterInitProperties() {
    inherited::AfterInitProperties();
    const TQClass_Font* font = Schriftart();
    if (!font) return;
    // The 3 handed to the check is the property number of the macro inside each column, not a
    // column number.
    for (int column = 3; column <= 7; ++column) font->CheckCyrillicProperty(GetObjectAs<TQClass_WellTableText>(column), 3);
}

QString TQClass_WellText::GetUserClassName() const {
    return GetText(1118);
}

TQClass_WellTextOptions* TQClass_WellText::WellTextOptions() const {
    return GetObjectAs<TQClass_WellTextOptions>(1);
}

TQClass_Font* TQClass_WellText::Schriftart() const {
    return GetObjectAs<TQClass_Font>(2);
}

bool TQClass_WellText::DataTextOn() const {
    // The options' switch overrules the columns: while it is off, no column is asked.
    if (!WellTextOptions()->DrawData()) return false;
    for (int column = 3; column <= 7; ++column)
        if (GetObjectAs<TQClass_WellTableText>(column)->DrawText()) return true;
    return false;
}

// ---- TQClass_Piezometer(s)

void TQClass_Piezometer::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawPiezometer(true);
    InitProperty<TQ_PropertyInt16>(2);
}

void TQClass_Piezometer::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1359);
}

QString TQClass_Piezometer::GetUserClassName() const {
    // Property 1 of the parent is AutoOffsets, so the piezometers start at 2: Ident() 2 is shown
    // as number 1, Ident() 10 as number 9.
    return GetText(3248) + QLatin1Char(' ') + QString::number(Ident() - 1);
}

void TQClass_Piezometers::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetAutoOffsets(true);
    // piezometers 1 to 9 are the tree's nodes 1 to 9
    for (quint8 number = 2; number <= 10; ++number) InitQuarvoClass(TQClass_Piezometer::Class(), number, number - 1);
}

QString TQClass_Piezometers::GetUserClassName() const {
    return GetText(1569);
}

TQClass_Piezometer* TQClass_Piezometers::Piezometer(int AIndex) const {
    // Index 3 reads property 4, while 9 and 12 both read property 10, which is piezometer 9.
    return GetObjectAs<TQClass_Piezometer>(AIndex >= 1 && AIndex <= 8 ? AIndex + 1 : 10);
}

bool TQClass_Piezometers::HidePiezometer(int AIndex) const {
    // The bound is tested first because Piezometer() would answer for piezometer 9 beyond it:
    // index 12 is not hidden even when piezometer 9 is.
    return AIndex <= 9 && !Piezometer(AIndex)->DrawPiezometer();
}

} // namespace quarvo
