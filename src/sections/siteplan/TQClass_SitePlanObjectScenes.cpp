// What a scene makes of one plan object: its symbol (fixed or from the object's data), its label texts and its
// tag line.
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawSymbol.h"
#include "elements/TQClass_DrawText.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TSGN_SgnReg.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "tables/TQClass_QUnitSystem.h"

#include <algorithm>

namespace quarvo {

// Resolves number, colour and size in turn, each either fixed or read from the object's data, and
// writes them into AElement before CalcDraw runs at the end. A scene object of another class
// leaves the element untouched. Without a data object the fixed number and colour stay, but a
// data-driven size does not fall back to SizeX and SizeY.
void TQClass_SitePlanObject::CheckSymbolScene(TQClass_DrawSymbol& AElement, TQClass_SitePlanScene& AScene,
                                              TQuarvoDC* ACalcDC) {
    const auto* symbol = dynamic_cast<const TQClass_SitePlanSymbol*>(AScene.GetSceneObject());
    if (!symbol) return;
    const TQClass_SitePlanSymbolType* type = symbol->SymbolType();
    const TQClass_SitePlanColorType* colorType = symbol->ColorType();
    const TQClass_SitePlanSizeType* sizeType = symbol->SizeType();
    TQClass_GraphicSymbol* graphicSymbol = AElement.GetSymbol();
    TQClass_SingleSymbol* definition = graphicSymbol->SymbolDefs();
    // 1. the symbol definition
    definition->SetSymbTab(type->SymbTab());
    definition->SetSymbolAngle(type->SymbolAngle());
    definition->SetScaleRotatedSymbol(false);
    // 2. the symbol number; a number that no symbol of 16 bits can have keeps the fixed one
    int number = type->Index();
    if (type->MustReadFromData() && FQuarvoObject) {
        QString description;
        int order = 0;
        // The number stays an int until the range test has passed; narrowed earlier, 65536 would
        // turn into 0 and look valid.
        const int read = FQuarvoObject->GENDATA_GetSitePlanSymbol(type->DataSource(), description, order);
        if (read >= 0 && read <= 0xFFFF) {
            number = read;
            // Both legend lists use the symbol number as text for their key, so a description and
            // its order can be matched up again. A fixed number enters neither list here.
            const QString key = QString::number(number);
            AScene.SymbolLegendDescriptions.SetValues(key, description);
            AScene.SymbolLegendOrders.SetValues(key, QString::number(order));
        }
    }
    definition->SetIndex(quint16(number));
    // 3. the fill colour; an index outside the registry's colour table keeps the fixed colour
    TColor color = colorType->Color();
    if (colorType->MustReadFromData() && FQuarvoObject) {
        bool ok = false;
        // Field values count from 1 and the table from 0: "3" gives index 2, while "0" gives -1
        // and is refused below. Text that is no whole number clears ok.
        const int index = FQuarvoObject->GENDATA_GetFieldContent(colorType->DataSource()).trimmed().toInt(&ok) - 1;
        // the registry's general colour table
        const TSGN_SgnReg* registry = SignRegistry();
        if (ok && registry && index >= 0 && index < registry->GetColorCount(QString()))
            color = registry->GetColorByIndex(QString(), index);
    }
    TQClass_SignOutLine* fill = graphicSymbol->SignOutLine();
    TQClass_SignColors* colors = fill->Sign()->Colors();
    colors->SetUserDefined(true);
    colors->SetSignColor(color);
    colors->SetTransparent(colorType->Transparent());
    // 4. the outline
    TQClass_Line* outline = fill->OutLine();
    // The pen is taken over first and coloured second, so the symbol colour replaces the pen's
    // own. It is the resolved colour, including one read from data.
    outline->AssignClass(symbol->SymbolParams()->Line());
    if (symbol->SymbolParams()->LineColorFromSymbol()) outline->SetColor(color);
    // 5. the size
    int w = sizeType->SizeX();
    int h = sizeType->SizeY();
    if (sizeType->MustReadFromData()) {
        // A missing object gives an empty text, which SizeFromData turns into 20. A field of "4"
        // gives 40 for both width and height, so a size from data always has equal sides.
        const QString text = FQuarvoObject ? FQuarvoObject->GENDATA_GetFieldContent(sizeType->DataSource()) : QString();
        w = h = TQClass_SitePlanSizeType::SizeFromData(text);
    }
    // 6. the object's symbol extent around the scene offset
    const int ox = AScene.OffsetX();
    const int oy = AScene.OffsetY();
    // The extent only grows here, so it covers the symbols of several scenes. With w 40 and ox 10
    // it reaches at least from -10 to 30.
    SymbolDimension.Left = std::min(SymbolDimension.Left, ox - w / 2);
    SymbolDimension.Top = std::min(SymbolDimension.Top, oy - h / 2);
    SymbolDimension.Right = std::max(SymbolDimension.Right, ox + w / 2);
    SymbolDimension.Bottom = std::max(SymbolDimension.Bottom, oy + h / 2);
    // 7. the element
    AElement.SitePlanSceneOffsetX = ox;
    AElement.SitePlanSceneOffsetY = oy;
    AElement.GetBasic()->SetXWide(w);
    AElement.GetBasic()->SetYWide(h);
    if (ACalcDC)
        AElement.CalcDraw(ACalcDC);
    else
        AElement.CalcDraw();
}

// Translates the scene's macro for this object, puts the result into the element's own text and
// measures it to widen the running text extent. An empty macro or a missing object still passes
// through, with an empty text.
void TQClass_SitePlanObject::CheckTextScene(TQClass_DrawText& AElement, const TQClass_SitePlanScene& AScene,
                                            TQuarvoDC* ACalcDC) {
    const auto* textOut = dynamic_cast<const TQClass_TextOut*>(AScene.GetSceneObject());
    if (!textOut) return;
    QString text;
    const QString macro = textOut->TextParams() ? textOut->TextParams()->Text() : QString();
    if (!macro.isEmpty() && FQuarvoObject) {
        // the text's own translation standard (else the object's language) and options, in the user's unit system
        quint8 language = 0;
        TSVO_TransOpts options;
        textOut->TextParams()->PrepareTranslationParams(quint8(GlobalTranslationLanguage), language, options);
        text = FQuarvoObject->TRANSLATE_GeneralData(macro, language, GetQuarvoCurrentUnitSystem(), options);
        // Takes off a single trailing backslash; a text ending in two keeps one.
        if (text.endsWith(QLatin1Char('\\'))) text.chop(1);
    }
    TQClass_TextOut* own = AElement.GetTextOut();
    // The font is assigned to the element's own font object, as the scene object is const here. If
    // either font is missing, the element keeps what it has.
    if (own->Font() && textOut->Font()) own->Font()->AssignClass(textOut->Font());
    own->TextParams()->SetText(text);
    if (ACalcDC)
        AElement.CalcDraw(ACalcDC);
    else
        AElement.CalcDraw();
    AElement.SitePlanSceneOffsetX = AScene.OffsetX();
    AElement.SitePlanSceneOffsetY = AScene.OffsetY();
    // Read after CalcDraw, so that the extent belongs to the new text and font. A width of 120 at
    // offset 30 raises a CurrentTextW of 100 to 150; a smaller sum changes nothing.
    CurrentTextW = std::max(CurrentTextW, AElement.GetBasic()->XWide() + AScene.OffsetX());
    CurrentTextH = std::max(CurrentTextH, AElement.GetBasic()->YWide() + AScene.OffsetY());
}

// Takes over the pen only: no CalcDraw is called and neither extent changes. A scene object that
// is no line leaves the element as it was.
void TQClass_SitePlanObject::CheckLineScene(TQClass_DrawLine& AElement, const TQClass_SitePlanScene& AScene) {
    if (const auto* line = dynamic_cast<const TQClass_Line*>(AScene.GetSceneObject()))
        AElement.GetOutLine()->AssignClass(line);
}

} // namespace quarvo
