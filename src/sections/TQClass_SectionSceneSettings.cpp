/*
 * Provides the settings objects of cross-section scenes: symbol, ground-level line, distance ruler
 * and horizontal scale. The larger ones are small trees: InitProperties creates numbered child
 * objects, and typed accessors fetch them by the same numbers. Defaults are written where the
 * stored data had no value. Steps that reach into children, such as setting help ids, loading
 * libraries or computing the drawing scale, depend on InitProperties having run. Library loading
 * is a separate call that absorbs standard exceptions, so a scene can go on without the library.
 */
#include "sections/TQClass_SectionSceneSettings.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SectionSceneObjects)
QUARVO_CLASS_IMPL(TQClass_SectionSymbol)
QUARVO_CLASS_IMPL(TQClass_SectionGroundLevel)
QUARVO_CLASS_IMPL(TQClass_SectionObjectText)
QUARVO_CLASS_IMPL(TQClass_SectionObjectTexts)
QUARVO_CLASS_IMPL(TQClass_SectionObjectInfoOptions)
QUARVO_CLASS_IMPL(TQClass_SectionObjectInfo)
QUARVO_CLASS_IMPL(TQClass_SectionHorScalePosition)
QUARVO_CLASS_IMPL(TQClass_SectionHorScaleGraphic)
QUARVO_CLASS_IMPL(TQClass_SectionHorScale)

// ---- objects node

void TQClass_SectionSceneObjects::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7410);
}

QString TQClass_SectionSceneObjects::GetUserClassName() const {
    return GetText(3513);
}

// ---- symbol

void TQClass_SectionSymbol::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicSymbol::Class(), 1);
}

void TQClass_SectionSymbol::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Runs after loading, so the flag ends up off even if the stored symbol had it on. The symbol
    // or its definition may be absent, hence the two tests.
    if (TQClass_GraphicSymbol* symbol = GraphicSymbol(); symbol && symbol->SymbolDefs())
        symbol->SymbolDefs()->SetScaleRotatedSymbol(false);
}

QString TQClass_SectionSymbol::GetUserClassName() const {
    return GetText(1061);
}

TQClass_GraphicSymbol* TQClass_SectionSymbol::GraphicSymbol() const {
    // The number and the class must be the ones InitProperties used for this child; the other
    // accessors in these classes follow the same rule.
    return GetObjectAs<TQClass_GraphicSymbol>(1);
}

void TQClass_SectionSymbol::LoadSgnSymTabs() {
    const TQClass_GraphicSymbol* symbol = GraphicSymbol();
    // An empty table name means there is no library to ask for, so the loader is not called.
    if (!symbol || !symbol->SymbolDefs() || symbol->SymbolDefs()->SymbTab().isEmpty()) return;
    // Absorbs exceptions derived from std::exception; anything else still reaches the caller.
    try {
        LoadSymbolLib(symbol->SymbolDefs()->SymbTab(), true);
    } catch (const std::exception&) {
        // a missing library only leaves the symbol undrawn
    }
}

// ---- ground level

void TQClass_SectionGroundLevel::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    InitQuarvoClass(TQClass_Line::Class(), 2);
    InitQuarvoClass(TQClass_PolyCurve::Class(), 3);
}

QString TQClass_SectionGroundLevel::GetUserClassName() const {
    return GetText(4692);
}

TQClass_Line* TQClass_SectionGroundLevel::LineStyle() const {
    return GetObjectAs<TQClass_Line>(2);
}

TQClass_PolyCurve* TQClass_SectionGroundLevel::PolyCurve() const {
    return GetObjectAs<TQClass_PolyCurve>(3);
}

// ---- distance ruler

void TQClass_SectionObjectText::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_SectionObjectTexts::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SectionObjectText::Class());
}

TQClass_SectionObjectText* TQClass_SectionObjectTexts::Text(int AIndex) const {
    return dynamic_cast<TQClass_SectionObjectText*>(CollectionItemClass(AIndex));
}

TQClass_SectionObjectText* TQClass_SectionObjectTexts::AddText(qint32 APosition, const QString& AText) {
    // Texts are added in the order of the calls; positions are neither sorted nor checked for
    // duplicates here.
    auto* text = AddClassToCollection<TQClass_SectionObjectText>();
    text->SetObjectPosition(APosition);
    text->SetObjectText(AText);
    return text;
}

void TQClass_SectionObjectInfoOptions::InitProperties() {
    inherited::InitProperties();
    // The caption is stored as finished text and not as a text number, so a later change in the
    // text table does not reach a stored caption.
    if (InitProperty<TQ_PropertyString>(1)) SetTextCaption(GetText(8838) + QLatin1Char(':'));
    if (InitProperty<TQ_PropertyInt16>(2)) SetTextLineStartOffsetX(-200);
    if (InitProperty<TQ_PropertyInt16>(3)) SetTextLineEndOffsetX(200);
    if (InitProperty<TQ_PropertyString>(4)) SetTextMacro(QStringLiteral("$%Distance@.2$"));
    InitProperty<TQ_PropertyByte>(5);
    // spoitp_BetweenObjects has the value 1, so it has to be set explicitly; TranslateTRC above
    // starts at 0 and needs no setter.
    if (InitProperty<TQ_PropertyByte>(6)) SetTextPositionType(TSectionObjectInfoTextPosition::spoitp_BetweenObjects);
}

void TQClass_SectionObjectInfoOptions::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10726);
}

TObject* TQClass_SectionObjectInfoOptions::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

QString TQClass_SectionObjectInfoOptions::GetUserClassName() const {
    return GetText(3463);
}

void TQClass_SectionObjectInfo::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SectionObjectTexts::Class(), 1);
    InitQuarvoClass(TQClass_SectionObjectInfoOptions::Class(), 2);
    InitQuarvoClass(TQClass_Font::Class(), 3);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 4);
}

void TQClass_SectionObjectInfo::InitHelp() {
    inherited::InitHelp();
    // The font and frame classes are not specific to the ruler, so the ruler gives its own parts
    // their help id from outside. The labelling options are left out because they set 10726 in
    // their own InitHelp. Each level is tested before the next is reached, since a part may be
    // absent.
    if (TQClass_Font* font = ObjectsFont()) font->SetHelpClassID(10724);
    if (TQClass_SignOutLine* frame = FrameStyle()) {
        frame->SetHelpClassID(10724);
        if (TQClass_GraphicSign* sign = frame->Sign()) {
            sign->SetHelpClassID(10724);
            if (sign->SignDefs()) sign->SignDefs()->SetHelpClassID(10724);
            if (sign->Colors()) sign->Colors()->SetHelpClassID(10724);
        }
        if (frame->OutLine()) frame->OutLine()->SetHelpClassID(10724);
    }
}

QString TQClass_SectionObjectInfo::GetUserClassName() const {
    return GetText(8837);
}

TQClass_SectionObjectTexts* TQClass_SectionObjectInfo::SectionObjectTexts() const {
    return GetObjectAs<TQClass_SectionObjectTexts>(1);
}

TQClass_SectionObjectInfoOptions* TQClass_SectionObjectInfo::SectionObjectInfoOptions() const {
    return GetObjectAs<TQClass_SectionObjectInfoOptions>(2);
}

TQClass_Font* TQClass_SectionObjectInfo::ObjectsFont() const {
    return GetObjectAs<TQClass_Font>(3);
}

TQClass_SignOutLine* TQClass_SectionObjectInfo::FrameStyle() const {
    return GetObjectAs<TQClass_SignOutLine>(4);
}

void TQClass_SectionObjectInfo::LoadSgnSymTabs() {
    const TQClass_SignOutLine* frame = FrameStyle();
    // Goes from frame to sign to definition and ends with null if a link is absent; the test below
    // then covers that case and an empty table name together.
    const TQClass_MergedSign* defs = frame && frame->Sign() ? frame->Sign()->SignDefs() : nullptr;
    if (!defs || defs->SignTab().isEmpty()) return;
    try {
        LoadSignLib(defs->SignTab(), true);
    } catch (const std::exception&) {
        // a missing library only leaves the frame unfilled
    }
}

// ---- horizontal scale

void TQClass_SectionHorScalePosition::InitProperties() {
    inherited::InitProperties();
    // SectionHorScale gets no default and starts at 0, which makes DrawScale return 0 until a
    // scale is set.
    InitProperty<TQ_PropertyReal>(1);
    if (InitProperty<TQ_PropertyInt16>(2)) SetStartOffsetX(-200);
    if (InitProperty<TQ_PropertyInt16>(3)) SetEndOffsetX(200);
    if (InitProperty<TQ_PropertyInt16>(4)) SetMinWidth(500);
    if (InitProperty<TQ_PropertyInt16>(5)) SetRelativeHorPosition(100);
}

void TQClass_SectionHorScaleGraphic::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt16>(1)) SetDivisions(2);
    if (InitProperty<TQ_PropertyInt16>(2)) SetTickLength(20);
    // shscales_rectangles has the value 1 and needs setting; LabelPos and UnitType below start at
    // 0, which is shscalel_top and shscalelu_auto.
    if (InitProperty<TQ_PropertyByte>(3)) SetScaleStyle(TSectionHorScaleStyle::shscales_rectangles);
    if (InitProperty<TQ_PropertyInt16>(4)) SetRectangleHeight(10);
    InitProperty<TQ_PropertyByte>(5);
    InitProperty<TQ_PropertyByte>(6);
    if (InitProperty<TQ_PropertyString>(7)) SetUnitSymbol(QStringLiteral("m"));
    InitQuarvoClass(TQClass_Line::Class(), 8, 1);
    InitQuarvoClass(TQClass_Font::Class(), 9, 2);
}

void TQClass_SectionHorScaleGraphic::InitRuntime() {
    inherited::InitRuntime();
    // Not a stored property, so it has to be supplied again after InitRuntime; a value set earlier
    // is lost.
    SectionEPSG = 0;
}

QString TQClass_SectionHorScaleGraphic::GetUserClassName() const {
    return GetText(1117);
}

TQClass_Line* TQClass_SectionHorScaleGraphic::Line() const {
    return GetObjectAs<TQClass_Line>(8);
}

TQClass_Font* TQClass_SectionHorScaleGraphic::Font() const {
    return GetObjectAs<TQClass_Font>(9);
}

void TQClass_SectionHorScale::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SectionHorScalePosition::Class(), 1);
    InitQuarvoClass(TQClass_SectionHorScaleGraphic::Class(), 2);
}

void TQClass_SectionHorScale::InitHelp() {
    inherited::InitHelp();
    if (TQClass_SectionHorScaleGraphic* graphic = SectionHorScaleGraphic()) {
        // Line and font get the same id as the graphic settings, so help opened on either leads to
        // the same topic.
        graphic->SetHelpClassID(10730);
        if (graphic->Line()) graphic->Line()->SetHelpClassID(10730);
        if (graphic->Font()) graphic->Font()->SetHelpClassID(10730);
    }
}

QString TQClass_SectionHorScale::GetUserClassName() const {
    return GetText(3239);
}

TQClass_SectionHorScalePosition* TQClass_SectionHorScale::SectionHorScalePosition() const {
    return GetObjectAs<TQClass_SectionHorScalePosition>(1);
}

TQClass_SectionHorScaleGraphic* TQClass_SectionHorScale::SectionHorScaleGraphic() const {
    return GetObjectAs<TQClass_SectionHorScaleGraphic>(2);
}

double TQClass_SectionHorScale::DrawScale() const {
    // A SectionHorScale of 5000 gives 0.5, so 200 page units span 100 metres. The position child
    // is used directly, so InitProperties must have created it first.
    return SectionHorScalePosition()->SectionHorScale() / 10000.0;
}

} // namespace quarvo
