/*
 * Keeps one foundation's type, parameter values, section sets and analyses, writes them as XML and
 * draws a spudcan preview. The foundation type is not held as a pointer but looked up in the
 * configuration by GUID, and most operations depend on that lookup and on whether the foundation
 * is a generator. For a generator, the chosen analyses supply norms, the norms list the parameters
 * for the foundation type, and these fill the value lists; other foundations take their lists from
 * the configuration's input properties. Loading and creation therefore settle the type and
 * analyses before the lists are prepared.
 */
#include "analyses/TQClass_OstrelO_Foundation.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/OstrelNormReferences.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "base/QuarvoTexts.h"
#include "core/TTG_ClassPreviewOptions.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/XmlTree.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_OstrelO_Foundation)
QUARVO_CLASS_IMPL(TQClass_OstrelO_Foundations)

// ---- foundation

void TQClass_OstrelO_Foundation::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitGUIDProperty(*this, 2);
    InitQuarvoClass(TQClass_InputPropertiesValues::Class(), 3);
    InitQuarvoClass(TQClass_InputPropertiesValuesCollection::Class(), 4);
    for (int Ident : {5, 6, 7}) InitProperty<TQ_PropertyString>(Ident);
    // The result is kept because PrepareOldSpudcans runs later, after loading, and adds its
    // analysis only when this call returned true.
    AnalysesAdded = InitQuarvoClass(TQClass_OstrelO_Analyses::Class(), 8);
    // The default is written only when InitProperty returns true, so that initialising again does
    // not reset a unit system chosen earlier.
    if (InitProperty<TQ_PropertyString>(9)) SetPVString(9, OstrelDefaultUnitSystemGUID);
    InitBooleanProperty(*this, 10, false);
    for (int Ident : {11, 12, 13}) InitProperty<TQ_PropertyString>(Ident);
}

// A generator goes by its Name, with text 1042 when that is empty. Other foundations prefer the
// tree name and fall back to Name, which may itself be empty.
QString TQClass_OstrelO_Foundation::GetUserClassName() const {
    if (!IsGenerator()) return TreeName().isEmpty() ? Name() : TreeName();
    return Name().isEmpty() ? GetText(1042) : Name();
}

void TQClass_OstrelO_Foundation::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

TQClass_InputPropertiesValues* TQClass_OstrelO_Foundation::InputPropertiesValues() const {
    return GetObjectAs<TQClass_InputPropertiesValues>(3);
}

TQClass_InputPropertiesValuesCollection* TQClass_OstrelO_Foundation::SubInputPropertyValues() const {
    return GetObjectAs<TQClass_InputPropertiesValuesCollection>(4);
}

TQClass_OstrelO_Analyses* TQClass_OstrelO_Foundation::OstrelO_Analyses() const {
    return GetObjectAs<TQClass_OstrelO_Analyses>(8);
}

// Resolved anew on every call, so a changed type GUID takes effect at once. The result is null
// without a configuration or its foundation classes, and callers have to test for it.
TQClass_Ostrel_FoundationType* TQClass_OstrelO_Foundation::FoundationType() const {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    const TQClass_Ostrel_FoundationClasses* Classes = Config ? Config->Ostrel_FoundationClasses() : nullptr;
    return Classes ? Classes->FoundFoundationType(FoundationTypeGUID()) : nullptr;
}

// True in two cases: the foundation lies below a foundation type, or its owning object has 1 in
// OBJECTOPT. With neither parent it is false, and PrepareProperties then takes the result branch.
bool TQClass_OstrelO_Foundation::IsGenerator() const {
    if (HasAsParent(TQClass_Ostrel_FoundationType::Class())) return true;
    auto* Owner = GetParentClass<TQClass_QuarvoObject>();
    return Owner && Owner->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 1;
}

QString TQClass_OstrelO_Foundation::ClassBaseEditTitle() const {
    const TQClass_Ostrel_FoundationType* Type = FoundationType();
    return Type ? Type->Name() : QString();
}

bool TQClass_OstrelO_Foundation::TypeHasSections() const {
    const TQClass_Ostrel_FoundationType* Type = FoundationType();
    return Type && Type->HasSections();
}

// The GUID is replaced on every call, so an added or copied foundation does not share its source's
// identity. Below a foundation type, that type's GUID has to be set before PrepareProperties,
// which looks the type up through it.
void TQClass_OstrelO_Foundation::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SetPVString(2, NewGUIDText());
    if (auto* Type = dynamic_cast<TQClass_Ostrel_FoundationType*>(GetParentClass(TQClass_Ostrel_FoundationType::Class()))) {
        SetFoundationTypeGUID(Type->GUID());
        PrepareProperties();
    }
}

void TQClass_OstrelO_Foundation::TreeViewUI_CreateChildNodes() {
    if (IsGenerator() && OstrelO_Analyses()) TreeViewUI_AddChildClass(OstrelO_Analyses());
    if (TypeHasSections() && SubInputPropertyValues()) TreeViewUI_AddChildClass(SubInputPropertyValues());
}

void TQClass_OstrelO_Foundation::AfterInitEditor() {
    TreeViewUI_ExpandNode(false);
}

// Rebuilds the value lists in one of two ways. Outside a generator, the main set and all section
// sets follow the configuration's input properties, whatever the type. In a generator, the current
// norms of the chosen analyses decide, and without a known type the lists stay as they are.
void TQClass_OstrelO_Foundation::PrepareProperties() {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    const TQClass_InputProperties* ConfigProperties = Config ? Config->InputProperties() : nullptr;
    TQClass_InputPropertiesValuesCollection* Sections = SubInputPropertyValues();
    if (!IsGenerator()) {
        if (InputPropertiesValues()) InputPropertiesValues()->PrepareOstrelResultValues(ConfigProperties);
        for (int i = 0; Sections && i < Sections->Count(); ++i)
            if (TQClass_InputPropertiesValues* Set = Sections->Values(i)) Set->PrepareOstrelResultValues(ConfigProperties);
        return;
    }
    const TQClass_Ostrel_FoundationType* Type = FoundationType();
    if (!Type) return;
    const QString TypeGUID = Type->GUID();
    // This pointer owns the norms while the pickers collect bare pointers to entries inside them,
    // so it must live until the last PrepareValuesFromNorms call.
    const std::unique_ptr<TQ_Quarvo> Norms = CurrentNormsOf(OstrelO_Analyses());
    // Builds the callback that picks a norm's references for this foundation type, either for the
    // foundation or for its sections. Every matching entry is added, not just the first. The
    // callback holds TypeGUID by reference and so must not outlive this method; ASections is
    // copied because it ends with the outer call.
    auto Picker = [&TypeGUID](bool ASections) {
        return [&TypeGUID, ASections](const TQClass_Ostrel_Analyse_Norm& Norm,
                                      std::vector<const TQClass_InputPropertyRefs*>& Refs) {
            const TQClass_Ostrel_Analyse_FD* Entries = Norm.Foundations();
            for (int i = 0; Entries && i < Entries->Count(); ++i)
                if (const TQClass_Ostrel_Analyse_FD_Type* Entry = Entries->FDType(i);
                    Entry && Entry->FoundationTypeGUID() == TypeGUID)
                    Refs.push_back(ASections ? Entry->FoundationSectionPropertyRefs() : Entry->FoundationPropertyRefs());
        };
    };
    PrepareValuesFromNorms(InputPropertiesValues(), *Norms, Picker(false), this, UnitSystemGUID());
    if (!Type->HasSections()) return;
    for (int i = 0; Sections && i < Sections->Count(); ++i)
        PrepareValuesFromNorms(Sections->Values(i), *Norms, Picker(true), this, UnitSystemGUID());
}

// Gives a foundation of the old spudcan type its analysis when the analyses list was just added by
// InitProperties. The same GUID constant names both the foundation type and the analysis.
void TQClass_OstrelO_Foundation::PrepareOldSpudcans() {
    TQClass_OstrelO_Analyses* Analyses = OstrelO_Analyses();
    if (FoundationTypeGUID() != OstrelOldSpudcanGUID || !AnalysesAdded || !Analyses) return;
    auto* Analyse = Analyses->AddClassToCollection<TQClass_OstrelO_Analyse>();
    if (!Analyse) return;
    // The GUID comes first because the analysis finds its configuration, and with it the models
    // and their norms, through that GUID.
    Analyse->SetGUID(OstrelOldSpudcanGUID);
    Analyse->PrepareModelNorms(true);
}

// Writes one object element holding the type as an enum parameter, then the foundation's values,
// then one child element per section set. Nothing is written when the type is unknown.
void TQClass_OstrelO_Foundation::OstrelXML(TXmlNode* ParentNode, bool UseActionInAnalysisName,
                                           bool WriteAnalysisResult) const {
    const TQClass_Ostrel_FoundationType* Type = FoundationType();
    if (!ParentNode || !Type) return;
    TXmlNode* Node = AddOstrelObjectElement(ParentNode, QStringLiteral("Action"), WriteAnalysisResult,
                                            UseActionInAnalysisName,
                                            {VariationName(), TreeName(), FullName(), Name(), GUID()});
    TXmlNode* TypeNode = Node->AddChild(QStringLiteral("parameter"));
    TypeNode->SetAttribute(QStringLiteral("guid"), Type->GUID());
    TypeNode->SetAttribute(QStringLiteral("name"), Type->XMLParameterName());
    TypeNode->SetAttribute(QStringLiteral("type"), QStringLiteral("enum"));
    TypeNode->SetAttribute(QStringLiteral("value"), Type->XMLName());
    if (InputPropertiesValues()) InputPropertiesValues()->OstrelXML(Node);
    if (!Type->HasSections()) return;
    // The section name becomes an XML element name, which may not contain spaces. "Leg Section
    // Generator" becomes "LegSectionGenerator", and "LegSection" when results are written.
    QString SectionName = Type->SectionsName();
    SectionName.remove(u' ');
    if (WriteAnalysisResult) SectionName.remove(QStringLiteral("Generator"));
    const TQClass_InputPropertiesValuesCollection* Sections = SubInputPropertyValues();
    for (int i = 0; Sections && i < Sections->Count(); ++i)
        if (const TQClass_InputPropertiesValues* Set = Sections->Values(i)) Set->OstrelXML(Node->AddChild(SectionName));
}

// The variations of the foundation and of its sections combine freely, so the counts multiply: 4
// and 3 give 12. A missing value set counts as 1, and sections are ignored when the type has none.
int TQClass_OstrelO_Foundation::VariationCount() const {
    int Result = InputPropertiesValues() ? InputPropertiesValues()->VariationCount() : 1;
    if (TypeHasSections() && SubInputPropertyValues()) Result *= SubInputPropertyValues()->VariationCount();
    return Result;
}

void TQClass_OstrelO_Foundation::SetupUnitSystem() {
    if (InputPropertiesValues()) InputPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
    const TQClass_InputPropertiesValuesCollection* Sections = SubInputPropertyValues();
    for (int i = 0; Sections && i < Sections->Count(); ++i)
        if (TQClass_InputPropertiesValues* Set = Sections->Values(i)) Set->SetupUnitSystem(UnitSystemGUID());
}

// Converts the values to the unit system passed in, while SetupUnitSystem uses the foundation's
// own. The foundation's UnitSystemGUID is not changed here.
void TQClass_OstrelO_Foundation::UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem) {
    if (InputPropertiesValues()) InputPropertiesValues()->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
    const TQClass_InputPropertiesValuesCollection* Sections = SubInputPropertyValues();
    for (int i = 0; Sections && i < Sections->Count(); ++i)
        if (TQClass_InputPropertiesValues* Set = Sections->Values(i)) Set->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
}

void TQClass_OstrelO_Foundation::RefreshFieldContentOnSVObject() {
    auto* Owner = GetParentClass<TQClass_QuarvoObject>();
    if (!Owner) return;
    const QString Shown = GetUserClassName();
    Owner->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Shown, true);
    Owner->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Shown, true);
    Owner->GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), TreeName(), true);
}

QString TQClass_OstrelO_Foundation::SectionsName() const {
    const TQClass_Ostrel_FoundationType* Type = FoundationType();
    return Type ? Type->SectionsName() : QString();
}

void TQClass_OstrelO_Foundation::QObjectClassData_AfterLoad() {
    if (auto* Owner = GetParentClass<TQClass_QuarvoObject>()) {
        const QString Shown = GetUserClassName();
        Owner->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Shown, true);
        Owner->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Shown, true);
    }
    // This has to come before PrepareProperties, which reads the norms of the analyses; in the
    // other order the added spudcan analysis would not contribute any parameters.
    PrepareOldSpudcans();
    PrepareProperties();
}

void TQClass_OstrelO_Foundation::QObjectClassData_AfterCreate(bool CreateCopy) {
    if (!CreateCopy) {
        // Without a chosen template a new foundation starts from its defaults.
        TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
        // A missing template, or one of another class, gives null here, and the assignment is
        // skipped.
        if (const auto* Template = Config ? dynamic_cast<const TQClass_OstrelO_Foundation*>(Config->FoundationTemplate.get())
                                          : nullptr) {
            AssignClass(Template);
            if (auto* Owner = GetParentClass<TQClass_QuarvoObject>())
                Owner->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Template->Name(), true);
            // Comes after AssignClass so that the configuration's default unit system, if there is
            // one, overrides the unit system taken from a custom template.
            if (Template->IsConfigCustom() && !Config->DefaultUnitSystemGUID.isEmpty())
                SetUnitSystemGUID(Config->DefaultUnitSystemGUID);
        }
        PrepareProperties();
    }
    // Runs for copies as well and after the template was assigned, so the new GUID is the one that
    // stays. OBJECTGUID below must be written after it, or the object would record the old GUID.
    AfterAddCollectionItem();
    if (auto* Owner = GetParentClass<TQClass_QuarvoObject>()) {
        Owner->GENDATA_SetFieldContent(QStringLiteral("OBJECTGUID"), GUID(), true);
        Owner->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 1, true);
    }
}

void TQClass_OstrelO_Foundation::QObjectClassData_SetVersion() {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    SetPVString(13, Config ? Config->ConfigFileVersion() : QString());
}

// ---- the spudcan preview

namespace {

// The value of the parameter in the set; none.
const TQClass_InputPropertyValue* ValueOf(const TQClass_InputPropertiesValues* ASet, const QString& AGUID) {
    return ASet ? ASet->GetPropertyValueByGUID(AGUID) : nullptr;
}

} // namespace

// Draws the spudcan's side view and, for the edit preview, its plan below. A first pass over the
// sections finds the size, since the world's scale must be known before any line is drawn; a
// second pass draws them.
void TQClass_OstrelO_Foundation::DrawClassEditPreview(QPainter* DrawDC, const TRect& DestinationRectangle,
                                                      const TTG_ClassPreviewOptions& ClassPreviewOptions) {
    const TQClass_Ostrel_FoundationType* Type = FoundationType();
    if (!DrawDC || !Type || Type->DrawType() != TOstrelFoundationDrawType::ostrfddt_spudcan) return;
    const TQClass_InputPropertiesValuesCollection* Sections = SubInputPropertyValues();
    double D = 0;
    // Starts at 1 because the outline above the sections occupies y = 0 to 1.
    double H = 1;
    for (int i = 0; Sections && i < Sections->Count(); ++i) {
        const TQClass_InputPropertiesValues* Set = Sections->Values(i);
        const TQClass_InputPropertyValue* Width = ValueOf(Set, OstrelSectionWidthGUID);
        // A set without a width adds no height either.
        if (!Width) continue;
        D = std::max(D, Width->RealValue());
        if (const TQClass_InputPropertyValue* Height = ValueOf(Set, OstrelSectionHeightGUID)) H += Height->RealValue();
    }
    // Without a positive width, 3 stands in, so that the world keeps a width and the outline can
    // still be drawn.
    if (D == 0) D = 3;
    // Side margin, edge inset and centre line follow from the width. Sections 6 wide and 2 high,
    // then 10 wide and 1.5 high, give D = 10, H = 4.5, m = 2 and x0 = 7 in a world 14 wide.
    const double m = D / 5;
    const double c = D / 3;
    const double x0 = D / 2 + m;

    const bool WithPlan = ClassPreviewOptions.Contains(TTG_ClassPreviewOption::tgcpro_EditPreview);
    QString Shape;
    double P = 0, K = 0, E = 0;
    if (WithPlan) {
        const TQClass_InputPropertyValue* ShapeValue = ValueOf(InputPropertiesValues(), OstrelPlanShapeGUID);
        Shape = ShapeValue ? ShapeValue->InputValue().toLower() : QStringLiteral("unknown");
        double Ratio = 1;
        // The ratio is a divisor below, so zero and NaN leave it at 1. With D = 10 and a ratio of
        // 2, P is 5.
        if (ShapeValue)
            if (const TQClass_InputPropertyValue* RatioValue = ValueOf(InputPropertiesValues(), OstrelPlanRatioGUID);
                RatioValue && RatioValue->RealValue() != 0 && !std::isnan(RatioValue->RealValue()))
                Ratio = RatioValue->RealValue();
        if (Shape == u"circular" || Shape == u"square")
            P = D;
        else if (Shape == u"triangular" || Shape == u"rectangular")
            P = D / Ratio;
        // The gap and the plan's height are reserved even for an unknown shape, which then leaves
        // that area empty.
        K = D / 10;
        E = D;
    }

    // y grows downwards: the world's top (y = 0) is the device's top. The rectangle's right and bottom edges lie
    // outside it, so the drawing ends one pixel before them.
    const TRect& R = DestinationRectangle;
    TWO_System World(0, H + K + E, D + 2 * m, 0, R.Left, R.Bottom - 1, R.Right - 1, R.Top, true, FitType::Center);
    TQuarvoDC DC(DrawDC);
    auto Line = [&](double X1, double Y1, double X2, double Y2) { World.Line(DC, X1, Y1, X2, Y2); };
    Line(m + c, 0, D + m - c, 0);
    Line(m + c, 0, m, 0.7);
    Line(m, 0.7, m, 1);
    Line(D + m - c, 0, D + m, 0.7);
    Line(D + m, 0.7, D + m, 1);
    Line(0, 1, D + 2 * m, 1);

    // Sections are drawn from the tip upwards in list order, the first starting at a point because
    // r is 0. In the example its sides run from (7, 4.5) to x = 4 and 10 at y = 2.5; the second
    // continues from there to x = 2 and 12 at y = 1, meeting the outline.
    double y = H;
    double r = 0;
    for (int i = 0; Sections && i < Sections->Count(); ++i) {
        const TQClass_InputPropertiesValues* Set = Sections->Values(i);
        // Width and height are read by position here but by GUID in the first pass. The drawing
        // fits its world only while value 0 is the width and value 1 the height.
        if (!Set || Set->Count() < 2) continue;
        const double w = Set->Value(0) ? Set->Value(0)->RealValue() : 0;
        const double h = Set->Value(1) ? Set->Value(1)->RealValue() : 0;
        Line(x0 - r, y, x0 - w / 2, y - h);
        Line(x0 + r, y, x0 + w / 2, y - h);
        r = w / 2;
        y -= h;
    }

    if (!WithPlan) return;
    const double y1 = H + K;
    if (Shape == u"circular") {
        World.Circle(DC, x0, y1 + D / 2, D / 2);
    } else if (Shape == u"square") {
        World.Rectangle(DC, x0 - D / 2, y1, x0 + D / 2, y1 + D);
    } else if (Shape == u"rectangular") {
        World.Rectangle(DC, x0 - D / 2, y1, x0 + D / 2, y1 + P);
    } else if (Shape == u"triangular") {
        // A right-angled triangle with the right angle at the lower left. For D = 10, P = 5 and y1
        // = 5.5 its corners are (2, 5.5), (2, 10.5) and (12, 10.5).
        Line(x0 - D / 2, y1, x0 - D / 2, y1 + P);
        Line(x0 - D / 2, y1 + P, x0 + D / 2, y1 + P);
        Line(x0 + D / 2, y1 + P, x0 - D / 2, y1);
    }
}

// ---- foundations

void TQClass_OstrelO_Foundations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_OstrelO_Foundation::Class());
}

QString TQClass_OstrelO_Foundations::GetUserClassName() const {
    return GetText(4354);
}

void TQClass_OstrelO_Foundations::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_OstrelO_Foundations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CatalogueCollectionOptions(CollectionOptions, TQClass_OstrelO_Foundation::Class(), 2);
}

// An index out of range, or an item of another class, gives null instead of failing.
TQClass_OstrelO_Foundation* TQClass_OstrelO_Foundations::Foundation(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_OstrelO_Foundation*>(At(AIndex)) : nullptr;
}

} // namespace quarvo
