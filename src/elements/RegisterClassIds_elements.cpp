/*
 * Makes the element classes known to the class registry and installs the functions through which
 * other code creates elements and computes ion balances. RegisterClassIds_elements does it all in
 * one call: it registers the classes, fills the builder record by way of RegisterElementBuilders
 * and sets two hooks by way of RegisterIonBalanceHooks. The builders and hooks are lambdas without
 * captures, so they hold no state of their own and do their work only when they are called later.
 */
#include "elements/RegisterClassIds_elements.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementBuilders.h"
#include "document/TQ_LegendItems.h"
#include "editors/measurement/TMES_PreviewPages.h"
#include "elements/TQClass_DiagParams.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawEllipse.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawSymbol.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "elements/TQClass_DrawVarText.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_PDF_Settings.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQClass_ReportStatParams.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "queries/QuarvoQueryHooks.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// The element of the class appended to the list.
template <class T> T* AppendElement(TQClass_GraphicObjects* ElementList) {
    // The raw pointer is taken before the move, because Element is empty afterwards. The list owns
    // the new element; the returned pointer is borrowed and must not be deleted by the caller.
    auto Element = CreateRuntime<T>(ElementList);
    T* Raw = Element.get();
    ElementList->Insert(std::move(Element));
    return Raw;
}

void RegisterElementBuilders() {
    // The record is held by reference, so the assignments below change the shared builders
    // themselves. A second call just assigns the same functions again.
    TQuarvoElementBuilders& Builders = QuarvoElementBuilders();
    Builders.AddRectangle = [](TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int AXWide, int AYWide,
                               int ALayer, const TQClass_SignOutLine* ASignOutLine) -> TQClass_GraphicElementar* {
        auto* Rectangle = AppendElement<TQClass_DrawRectangle>(ElementList);
        Rectangle->SetElementPosition(AXPos, AYPos, AXWide, AYWide);
        // The layer is narrowed to 8 bits, here and in the other builders: 255 is kept, while 256
        // would become 0. Layer numbers therefore have to stay within 0..255.
        Rectangle->GetBasic()->SetLayer(quint8(ALayer));
        // Without a given SignOutLine the rectangle keeps the parts it was created with; the line
        // and symbol builders treat their optional argument in the same way.
        if (ASignOutLine) Rectangle->GetSignOutLine()->AssignClass(ASignOutLine);
        // Comes last, so that it works on the final position and parts. Further changes to the
        // element belong above this call.
        Rectangle->SetExtention();
        return Rectangle;
    };
    Builders.AddLine = [](TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int AXWide, int AYWide, int ALayer,
                          const TQClass_Line* ALine) -> TQClass_GraphicElementar* {
        // AXWide and AYWide travel in the Right and Bottom fields of the rectangle as lengths, not
        // as coordinates. A line from (10, 20) that goes 5 to the left and 30 down is passed as
        // {10, 20, -5, 30}, so the values must not be sorted or made positive here.
        auto* Line = AppendElement<TQClass_DrawLine>(ElementList);
        Line->GetBasic()->SetLayer(quint8(ALayer));
        if (ALine) Line->GetOutLine()->AssignClass(ALine);
        // the signed vector from the start point; the element normalises it and sets its extent
        Line->SetElementRectangle(TRect{AXPos, AYPos, AXWide, AYWide});
        return Line;
    };
    Builders.AddText = [](TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int ALayer, const QString& AText,
                          quint16 AAlign, const TQClass_Font* AFont) {
        auto* Text = AppendElement<TQClass_DrawText>(ElementList);
        // Position, layer, text, alignment and font go in with a single call, so there are no
        // separate steps to keep in order as in the other builders. AFont is handed on as it
        // comes, without a null check here.
        Text->SetProperties(AXPos, AYPos, quint8(ALayer), AText, AAlign, AFont, nullptr);
        return Text;
    };
    Builders.AddSymbol = [](TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int AXWide, int AYWide,
                            int ALayer, const TQClass_GraphicSymbol* AGraphicSymbol) -> TQClass_GraphicElementar* {
        // Follows the same order as the rectangle: append, position, layer, optional symbol, then
        // the extent.
        auto* Symbol = AppendElement<TQClass_DrawSymbol>(ElementList);
        Symbol->SetElementPosition(AXPos, AYPos, AXWide, AYWide);
        Symbol->GetBasic()->SetLayer(quint8(ALayer));
        if (AGraphicSymbol) Symbol->GetSymbol()->AssignClass(AGraphicSymbol);
        Symbol->SetExtention();
        return Symbol;
    };
}

} // namespace

// An element class that the document has to create by call needs two entries, its registration
// here and a builder in RegisterElementBuilders.
void RegisterClassIds_elements() {
    RegisterQuarvoClass(TQClass_DrawRectangle::Class(), TQClass_DrawRectangle::ClassNumber);
    // stored only as class XML: known by its name, for its property frame
    RegisterFrameKeyClass(TQClass_PDF_Settings::Class());

    // legend entries, their symbols and the legend settings
    RegisterQuarvoClass(TQClass_DataSeqSymbol::Class(), 231);
    // The legend classes get their numbers as literals on these lines, while most classes below
    // bring theirs as ClassNumber. Whoever looks for a free number has to check both places.
    RegisterQuarvoClass(TQClass_LegendItemStructure::Class(), 470);
    RegisterQuarvoClass(TQClass_LegendOptions::Class(), 471);
    RegisterQuarvoClass(TQClass_GraphicLegend::Class(), 472);
    RegisterQuarvoClass(TQClass_LegendSymbols::Class(), 473);
    RegisterQuarvoClass(TQClass_LegendItem::Class(), 474);
    RegisterQuarvoClass(TQClass_LegendItems::Class(), 475);
    RegisterQuarvoClass(TQClass_SymbolText::Class(), 1266);

    // the text element, its portal options and the graphic legend; the document builds rectangles, lines, texts
    // and symbols by call through their builders
    RegisterQuarvoClass(TQClass_DrawText::Class(), TQClass_DrawText::ClassNumber);
    // With ClassNumber the number is kept in the class itself, so a change there takes effect here
    // without an edit.
    RegisterQuarvoClass(TQClass_DrawVarText::Class(), TQClass_DrawVarText::ClassNumber);
    RegisterQuarvoClass(TQClass_GraphicObjectLink::Class(), TQClass_GraphicObjectLink::ClassNumber);
    RegisterQuarvoClass(TQClass_QLTextRenderOptions::Class(), TQClass_QLTextRenderOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawGraphicLegend::Class(), TQClass_DrawGraphicLegend::ClassNumber);
    // The builders can be installed before the line and symbol classes are registered further
    // down, since installing them creates no element.
    RegisterElementBuilders();
    // lines, polylines, circles and ellipses, and the attribute record of lines and polylines
    RegisterQuarvoClass(TQClass_DrawLine::Class(), TQClass_DrawLine::ClassNumber);
    RegisterQuarvoClass(TQClass_OutLine::Class(), TQClass_OutLine::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawPolyLine::Class(), TQClass_DrawPolyLine::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawEllipse::Class(), TQClass_DrawEllipse::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawCircle::Class(), TQClass_DrawCircle::ClassNumber);
    RegisterQuarvoClass(TQClass_GraphicElementAttributes::Class(), TQClass_GraphicElementAttributes::ClassNumber);
    // hydrochemistry: the diagram parameters and the ion-balance check of a record (measurement editor, %IONB)
    RegisterQuarvoClass(TQClass_DiagParam::Class(), 360);
    // The list and its single entry are classes of their own with a number each; the same holds
    // for pairs such as TQClass_ReportStatParam and TQClass_ReportStatParams below.
    RegisterQuarvoClass(TQClass_DiagParams::Class(), 361);
    // Placed after the two diagram classes because both hooks create a TQClass_DiagParams when
    // they run.
    RegisterIonBalanceHooks();

    // the symbol element, built by call through its builder above
    RegisterQuarvoClass(TQClass_DrawSymbol::Class(), TQClass_DrawSymbol::ClassNumber);

    // the picture element
    RegisterQuarvoClass(TQClass_DrawPicture::Class(), TQClass_DrawPicture::ClassNumber);
    // the variable picture
    RegisterQuarvoClass(TQClass_DrawVarPicture::Class(), TQClass_DrawVarPicture::ClassNumber);

    // report statistics: the parameters, their list and the blank-value options
    RegisterQuarvoClass(TQClass_ReportStatParam::Class(), TQClass_ReportStatParam::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportStatParams::Class(), TQClass_ReportStatParams::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportStatBlankDataOption::Class(), TQClass_ReportStatBlankDataOption::ClassNumber);
    // report data source, line options and table selection
    RegisterQuarvoClass(TQClass_ReportDataSource::Class(), TQClass_ReportDataSource::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportLineOptions::Class(), TQClass_ReportLineOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_TableSelection::Class(), TQClass_TableSelection::ClassNumber);
    // report columns, their parameters, header and legend texts, and the report layout
    RegisterQuarvoClass(TQClass_ReportColParams::Class(), TQClass_ReportColParams::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportCol::Class(), TQClass_ReportCol::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportCols::Class(), TQClass_ReportCols::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportLayout::Class(), TQClass_ReportLayout::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportColHeaderText::Class(), TQClass_ReportColHeaderText::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportColContentOptions::Class(), TQClass_ReportColContentOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportColLegendText::Class(), TQClass_ReportColLegendText::ClassNumber);
    // report cells, their conditional designs and the legend texts of series
    RegisterQuarvoClass(TQClass_QReportCellDesign::Class(), TQClass_QReportCellDesign::ClassNumber);
    RegisterQuarvoClass(TQClass_QReportCellDesigns::Class(), TQClass_QReportCellDesigns::ClassNumber);
    RegisterQuarvoClass(TQClass_GraphicCellDesign::Class(), TQClass_GraphicCellDesign::ClassNumber);
    RegisterQuarvoClass(TQClass_QReportCell::Class(), TQClass_QReportCell::ClassNumber);
    RegisterQuarvoClass(TQClass_LegendMacro::Class(), TQClass_LegendMacro::ClassNumber);
    RegisterQuarvoClass(TQClass_LegendMacros::Class(), TQClass_LegendMacros::ClassNumber);
    // world points
    RegisterQuarvoClass(TQClass_WorldPoint3D::Class(), TQClass_WorldPoint3D::ClassNumber);
    RegisterQuarvoClass(TQClass_WorldPoints3D::Class(), TQClass_WorldPoints3D::ClassNumber);
    // map geometry and tile-server layers
    RegisterQuarvoClass(TQClass_VYRA_Geometry::Class(), TQClass_VYRA_Geometry::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_TMSConfig::Class(), TQClass_VYRA_TMSConfig::ClassNumber);
    // map layer settings of object queries (the mini layouts have no class number)
    RegisterQuarvoClass(TQClass_VYRA_LayerConfig::Class(), TQClass_VYRA_LayerConfig::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_ObjectMethod::Class(), TQClass_VYRA_ObjectMethod::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_SingleObjectMethods::Class(), TQClass_VYRA_SingleObjectMethods::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_LayerExportOptions::Class(), TQClass_VYRA_LayerExportOptions::ClassNumber);
}

// Sets one hook for the measurement editor and one for queries. Both go through
// TQClass_DiagParams, so the editor and the queries share that class for the ion balance, but they
// differ in what they hand back: the first fills a protocol, the second returns a number.
void RegisterIonBalanceHooks() {
    MesEditIonBalanceCheck() = [](const TQClass_FieldDefs& AFieldDefs, const TQClass_Record& ARecord,
                                  TStringList& AProtocol) {
        // The parameter object is created anew for each call, so nothing carries over from one
        // record to the next. The outcome reaches the editor through AProtocol.
        CreateRoot<TQClass_DiagParams>()->PVR_CheckIonenBilanz(AFieldDefs, ARecord, &AProtocol);
    };
    // Returns true only when a value was found. On false AValue is left untouched, so the caller
    // has to look at the result before it uses the number.
    QuarvoQueryHooks().IonBalance = [](const TQClass_Table& ATable, const TQClass_Record& ARecord, double& AValue) {
        // A table without a structure, or a structure without field definitions, ends in false:
        // the fields of the record can't be told apart without them.
        const TQClass_FieldDefs* fieldDefs =
            ATable.TableStructure() ? ATable.TableStructure()->GetFieldDefs() : nullptr;
        if (!fieldDefs) return false;
        // -999 stands for no result. It is set beforehand, so a calculation that leaves value
        // alone also counts as none.
        double value = -999;
        // The null pointer takes the place of the protocol that the editor hook passes, as a query
        // wants the number alone.
        CreateRoot<TQClass_DiagParams>()->PVR_GetIonenBilanz(*fieldDefs, ARecord, nullptr, value, 1);
        // The exact comparison of doubles works because the marker is assigned and not calculated.
        // A result of -3.5 is passed on with true; a balance of exactly -999 would be reported as
        // missing.
        if (value == -999) return false;
        AValue = value;
        return true;
    };
}

} // namespace quarvo
