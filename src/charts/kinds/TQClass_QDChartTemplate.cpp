/*
 * Sets up the default settings of a chart's layout, its point labels and its connection line, and
 * gives typed access to their parts. InitProperties creates the numbered properties and child
 * objects that are absent and gives defaults to those it has just created; the getters look the
 * children up again by the same numbers, so both sides must agree. The template and its text
 * options also depend on their surroundings: they climb the parent chain to learn the chart kind,
 * which decides the tree nodes and the alignment frames. Point labels take a second step,
 * AfterInitProperties, that prepares the stored macro for translation.
 */
#include "charts/kinds/TQClass_QDChartTemplate.h"

#include "base/QuarvoTexts.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_TickLine.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_TextDrawOption)
QUARVO_CLASS_IMPL(TQClass_QDChartTemplate)
QUARVO_CLASS_IMPL(TQClass_QDChartPointLabel)
QUARVO_CLASS_IMPL(TQClass_QDChartLineConnection)

// ---------------------------------------------------------------------------------------------------------------
// Text options

void TQClass_TextDrawOption::InitProperties() {
    inherited::InitProperties();
    // InitProperty returns true when it had to create the property, so a stored false is not
    // overwritten by the default.
    if (InitProperty<TQ_PropertyByte>(1)) SetDoDraw(true);
    InitQuarvoClass(TQClass_Font::Class(), 2);
}

namespace {

// The kind of the chart whose parameters hold the object; unknown outside a chart.
TCTO_DiagrammTyp ChartKindOf(const TQ_Quarvo& AObject) {
    // The climb starts at the parent, so AObject itself is not tested. The nearest chart
    // parameters decide: if they have no chart, the result is unknown and outer levels are not
    // tried.
    for (const TQ_Quarvo* P = AObject.ParentQuarvo; P; P = P->ParentQuarvo)
        if (const auto* Params = dynamic_cast<const TQClass_QDChartParams*>(P))
            return Params->QDChart() ? Params->QDChart()->GetChartType() : TCTO_DiagrammTyp::gdtUnknown;
    return TCTO_DiagrammTyp::gdtUnknown;
}

} // namespace

bool TQClass_TextDrawOption::ShowVertAlignFrame() const {
    using enum TCTO_DiagrammTyp;
    // The template keeps its axis labels under id 1 and its parameter labels under id 2. The
    // parent test excludes a text option that has id 1 in some other owner.
    if (Ident() != 1 || !dynamic_cast<const TQClass_QDChartTemplate*>(ParentQuarvo)) return false;
    const TCTO_DiagrammTyp Kind = ChartKindOf(*this);
    return Kind == gdtXY || Kind == gdtTimeLine || Kind == gdtGrain || Kind == gdtSchoeller;
}

// The kind tested here is not among those of ShowVertAlignFrame, so at most one of the two is
// true. For an unknown kind both are false.
bool TQClass_TextDrawOption::ShowHorAlignOpaqueFrame() const {
    return Ident() == 1 && dynamic_cast<const TQClass_QDChartTemplate*>(ParentQuarvo) &&
           ChartKindOf(*this) == TCTO_DiagrammTyp::gdtCircle;
}

QString TQClass_TextDrawOption::GetUserClassName() const {
    // Goes by the id alone, without the parent test of the two Show methods, so a text option in
    // another owner is named as well.
    return GetText(Ident() == 1 ? 3313 : 3314);
}

TQClass_Font* TQClass_TextDrawOption::Font() const {
    return GetObjectAs<TQClass_Font>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// Template

void TQClass_QDChartTemplate::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TextDrawOption::Class(), 1, 1);
    // The bold size 9 font is set inside the creation branch, so a loaded template keeps the font
    // it was given.
    if (InitQuarvoClass(TQClass_TextDrawOption::Class(), 2, 2))
        if (TQClass_Font* font = Parameters()->Font()) {
            font->SetFontBold(true);
            font->SetFontSize(9);
        }
    // The contour has to be created ahead of properties 7 and 8, whose defaults are copied from
    // it.
    InitQuarvoClass(TQClass_Line::Class(), 3, 3);
    if (InitQuarvoClass(TQClass_Line::Class(), 4, 4)) MainDivisions()->SetColor(DivisionColor);
    // The last argument is the sort id. Property 5 sorts as 6 to leave place 5 for the main outer
    // line, which then follows the main divisions.
    if (InitQuarvoClass(TQClass_Line::Class(), 5, 6)) {
        HelpDivisions()->SetStyle(3);
        HelpDivisions()->SetColor(DivisionColor);
    }
    if (InitProperty<TQ_PropertyByte>(6)) SetBackGroundOpaque(false);
    // The copy is made once, at creation; changing the contour later does not change the two outer
    // lines through this code.
    if (InitQuarvoClass(TQClass_Line::Class(), 7, 5)) MainOuterLine()->AssignClass(Contour());
    if (InitQuarvoClass(TQClass_Line::Class(), 8, 7)) HelpOuterLine()->AssignClass(Contour());
}

QString TQClass_QDChartTemplate::GetUserClassName() const {
    return GetText(3312);
}

TQClass_TextDrawOption* TQClass_QDChartTemplate::Labels() const {
    return GetObjectAs<TQClass_TextDrawOption>(1);
}

TQClass_TextDrawOption* TQClass_QDChartTemplate::Parameters() const {
    return GetObjectAs<TQClass_TextDrawOption>(2);
}

TQClass_Line* TQClass_QDChartTemplate::Contour() const {
    return GetObjectAs<TQClass_Line>(3);
}

TQClass_Line* TQClass_QDChartTemplate::MainDivisions() const {
    return GetObjectAs<TQClass_Line>(4);
}

TQClass_Line* TQClass_QDChartTemplate::HelpDivisions() const {
    return GetObjectAs<TQClass_Line>(5);
}

void TQClass_QDChartTemplate::TreeViewUI_CreateChildNodes() {
    using enum TCTO_DiagrammTyp;
    // An XY chart gets properties 1, 2, 3, 4, 7, 5, 8 in this order, a rose 2, 3, 4, 5 and a
    // circle chart 1, 3, 4, 5. The tests are exclusions, so an unknown kind shows the full set.
    const TCTO_DiagrammTyp Kind = ChartKindOf(*this);
    if (Kind != gdtRose) TreeViewUI_AddChildClass(Labels());
    if (Kind != gdtCircle) TreeViewUI_AddChildClass(Parameters());
    // in the order of their sort ids
    const bool OuterLines = Kind != gdtRose && Kind != gdtCircle;
    TreeViewUI_AddChildClass(Contour());
    TreeViewUI_AddChildClass(MainDivisions());
    if (OuterLines) TreeViewUI_AddChildClass(MainOuterLine());
    TreeViewUI_AddChildClass(HelpDivisions());
    if (OuterLines) TreeViewUI_AddChildClass(HelpOuterLine());
}

TQClass_Line* TQClass_QDChartTemplate::MainOuterLine() const {
    return GetObjectAs<TQClass_Line>(7);
}

TQClass_Line* TQClass_QDChartTemplate::HelpOuterLine() const {
    return GetObjectAs<TQClass_Line>(8);
}

// ---------------------------------------------------------------------------------------------------------------
// Point labels

void TQClass_QDChartPointLabel::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawLabel(false);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitQuarvoClass(TQClass_Font::Class(), 3, 2)) Font()->SetFontSize(6);
    InitQuarvoClass(TQClass_TickLine::Class(), 4, 3);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 5, 1);
}

void TQClass_QDChartPointLabel::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The Cyrillic check works on property 2 and must run before the seeding below, so that the
    // translation is seeded from the converted macro and not from the raw one.
    if (const TQClass_Font* font = Font()) font->CheckCyrillicProperty(this, 2);
    SeedTranslatedPropertyText(*this, 2, TextMacro_LocalizeStrings());
    // Set outside the creation branches, so a loaded label gets this length as well as a new one.
    if (TQClass_TickLine* tick = TickLine()) tick->DefaultLength = 10;
}

QString TQClass_QDChartPointLabel::GetUserClassName() const {
    return GetText(3315);
}

QString TQClass_QDChartPointLabel::TextMacro() const {
    // Reads property 2 together with the translations in child 5, the same pair that SetTextMacro
    // writes. Access to property 2 alone would bypass the translations.
    return TranslatedPropertyText(*this, 2, TextMacro_LocalizeStrings());
}

void TQClass_QDChartPointLabel::SetTextMacro(const QString& Value) {
    SetTranslatedPropertyText(*this, 2, TextMacro_LocalizeStrings(), Value);
}

TQClass_Font* TQClass_QDChartPointLabel::Font() const {
    return GetObjectAs<TQClass_Font>(3);
}

TQClass_TickLine* TQClass_QDChartPointLabel::TickLine() const {
    return GetObjectAs<TQClass_TickLine>(4);
}

TQClass_LocalizeStrings* TQClass_QDChartPointLabel::TextMacro_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(5);
}

void TQClass_QDChartPointLabel::GetUsedDatTypes(TStringList& AList) const {
    // Scans the macro as TextMacro() resolves it, not the raw property. The GetUsedDatTypes of the
    // ternary and XY charts clear their list, so calling one of them afterwards with the same list
    // loses what was added here.
    ExtractMacroPrefixes(TextMacro(), AList);
}

// ---------------------------------------------------------------------------------------------------------------
// Connection line

void TQClass_QDChartLineConnection::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawConnection(false);
    if (InitProperty<TQ_PropertyString>(2)) SetSortField(QString());
    if (InitProperty<TQ_PropertyByte>(3)) SetLineConnectionType(TQDChartLineConnectionType::gdc_lct_direct);
    InitQuarvoClass(TQClass_Line::Class(), 4, 1);
    InitQuarvoClass(TQClass_PolyCurve::Class(), 5, 2);
    if (InitProperty<TQ_PropertyByte>(6)) SetShowInLegend(false);
}

void TQClass_QDChartLineConnection::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(4779);
    // Taking the base class lets one null-tested helper serve both the line and the curve.
    const auto Help = [](TQ_Quarvo* APart, int AID) {
        if (APart) APart->SetHelpClassID(AID);
    };
    Help(Line(), 4781);
    Help(PolyCurve(), 6320);
}

QString TQClass_QDChartLineConnection::GetUserClassName() const {
    return GetText(5840);
}

TQClass_Line* TQClass_QDChartLineConnection::Line() const {
    return GetObjectAs<TQClass_Line>(4);
}

TQClass_PolyCurve* TQClass_QDChartLineConnection::PolyCurve() const {
    return GetObjectAs<TQClass_PolyCurve>(5);
}

QString TQClass_QDChartLineConnection::GetUISortFieldName() const {
    IQuarvoGraphicElementar* element = nullptr;
    // The result is meant for display; SortField() remains the stored name, so this text should
    // not be written back through SetSortField.
    if (ParentSupports(element)) return element->GetUIGraphicParamName(SortField());
    return SortField();
}

} // namespace quarvo
