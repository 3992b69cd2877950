/*
 * Keeps the settings of the grain-size reports, mainly fonts, column widths and caption texts, in
 * numbered properties. The two table classes address captions by a column number starting at 1,
 * which a lookup array converts into a property number. InitProperties fetches default captions as
 * finished texts and stores them, so the getters return plain strings without a lookup in the text
 * tables. Reading a caption outside the range gives an empty string, and writing one does nothing.
 * The parameter class has a free text and a width instead of captions.
 */
#include "reports/TQClass_ReportGrainConfig.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"

namespace quarvo {

namespace {

// The properties of Row1..Row5 and of Row1..Row8.
constexpr int SieveRowProperty[5] = {4, 5, 6, 7, 10};
// Contiguous here: column 1 is property 5 and column 8 is property 12. The order must follow the
// captions set in TQClass_ReportGrainConfigA::InitProperties.
constexpr int HydrometerRowProperty[8] = {5, 6, 7, 8, 9, 10, 11, 12};

// Two texts joined by a blank, in the interface language of the moment.
QString JoinedTexts(int AFirst, int ASecond) {
    return GetText(AFirst) + QLatin1Char(' ') + GetText(ASecond);
}

// ADefault is built by the caller before the property is tested, so the texts are looked up on
// every call even where nothing is written.
void InitCaption(TQ_Quarvo& AConfig, int AProperty, const QString& ADefault) {
    if (AConfig.InitProperty<TQ_PropertyString>(AProperty)) AConfig.SetPVString(AProperty, ADefault);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Sieve and presieve analysis

QUARVO_CLASS_IMPL(TQClass_ReportGrainConfigF)

void TQClass_ReportGrainConfigF::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Font::Class(), 1, 1);
    if (InitProperty<TQ_PropertyWord16>(2)) SetPVWord16(2, 190);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVByte(3, 1);
    InitCaption(*this, 4, JoinedTexts(5433, 5303));
    InitCaption(*this, 5, GetText(4831));
    InitCaption(*this, 6, GetText(5311));
    InitCaption(*this, 7, GetText(5312));
    InitQuarvoClass(TQClass_GraphicSign::Class(), 8, 2);
    InitQuarvoClass(TQClass_Font::Class(), 9, 3);
    // The fifth caption sits after the background and header font, which take 8 and 9; the lookup
    // array bridges this gap.
    InitCaption(*this, 10, GetText(4829));
}

QString TQClass_ReportGrainConfigF::GetUserClassName() const {
    return GetText(Ident() == 14 ? 5794 : 5695);
}

TQClass_Font* TQClass_ReportGrainConfigF::GetFont() const {
    return GetObjectAs<TQClass_Font>(1);
}

// Column 5 reads index 4 of the array and so property 10; columns 0 and 6 fail the test.
QString TQClass_ReportGrainConfigF::Row(int AColumn) const {
    return AColumn >= 1 && AColumn <= 5 ? GetPVString(SieveRowProperty[AColumn - 1]) : QString();
}

void TQClass_ReportGrainConfigF::SetRow(int AColumn, const QString& Value) {
    if (AColumn >= 1 && AColumn <= 5) SetPVString(SieveRowProperty[AColumn - 1], Value);
}

TQClass_GraphicSign* TQClass_ReportGrainConfigF::GetBackGround() const {
    return GetObjectAs<TQClass_GraphicSign>(8);
}

TQClass_Font* TQClass_ReportGrainConfigF::GetFontHeader() const {
    return GetObjectAs<TQClass_Font>(9);
}

// ---------------------------------------------------------------------------------------------------------------
// Hydrometer analysis

QUARVO_CLASS_IMPL(TQClass_ReportGrainConfigA)

void TQClass_ReportGrainConfigA::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Font::Class(), 1, 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, 2);
    // Numbers differ from the sieve class by one from here, because property 2 holds the decimals:
    // the width is 3 here and 2 there.
    if (InitProperty<TQ_PropertyWord16>(3)) SetPVWord16(3, 193);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, 1);
    InitCaption(*this, 5, GetText(5475));
    InitCaption(*this, 6, JoinedTexts(5476, 5310));
    InitCaption(*this, 7, JoinedTexts(5477, 5310));
    InitCaption(*this, 8, JoinedTexts(5433, 5303));
    InitCaption(*this, 9, GetText(4825));
    InitCaption(*this, 10, JoinedTexts(5478, 5310));
    InitCaption(*this, 11, JoinedTexts(5479, 5310));
    InitCaption(*this, 12, GetText(5312));
    InitQuarvoClass(TQClass_GraphicSign::Class(), 13, 2);
    InitQuarvoClass(TQClass_Font::Class(), 14, 3);
}

QString TQClass_ReportGrainConfigA::GetUserClassName() const {
    return GetText(5795);
}

TQClass_Font* TQClass_ReportGrainConfigA::GetFont() const {
    return GetObjectAs<TQClass_Font>(1);
}

QString TQClass_ReportGrainConfigA::Row(int AColumn) const {
    // Column 3 reads index 2 and so property 7. The test also keeps the index inside the eight
    // entries.
    return AColumn >= 1 && AColumn <= 8 ? GetPVString(HydrometerRowProperty[AColumn - 1]) : QString();
}

void TQClass_ReportGrainConfigA::SetRow(int AColumn, const QString& Value) {
    if (AColumn >= 1 && AColumn <= 8) SetPVString(HydrometerRowProperty[AColumn - 1], Value);
}

TQClass_GraphicSign* TQClass_ReportGrainConfigA::GetBackGround() const {
    return GetObjectAs<TQClass_GraphicSign>(13);
}

TQClass_Font* TQClass_ReportGrainConfigA::GetFontHeader() const {
    return GetObjectAs<TQClass_Font>(14);
}

// ---------------------------------------------------------------------------------------------------------------
// Grain-size parameters

QUARVO_CLASS_IMPL(TQClass_ReportGrainConfigMain)

void TQClass_ReportGrainConfigMain::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Font::Class(), 1, 1);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyWord32>(3)) SetPVWord32(3, 350);
}

QString TQClass_ReportGrainConfigMain::GetUserClassName() const {
    return GetText(5389);
}

TObject* TQClass_ReportGrainConfigMain::GetFrameInfoHandler() {
    // The frame information is taken from an enclosing element, not from this settings object.
    return GetParentGraphicElementar();
}

TQClass_Font* TQClass_ReportGrainConfigMain::GetFont() const {
    return GetObjectAs<TQClass_Font>(1);
}

} // namespace quarvo
