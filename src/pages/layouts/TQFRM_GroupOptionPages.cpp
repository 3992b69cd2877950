/*
 * Builds six small property pages and connects them to the object they edit. A constructor creates
 * the controls, lays them out, hooks up the handlers and clears FInSetup as its last step.
 * SetPropertyClassObject hands a page its object, and SetupEdits then copies the values into the
 * controls under InSetup, so that filling them does not count as input. In the other direction a
 * handler writes to the object first and then posts a code through PropertyChange. The group
 * position page has no edits of its own and passes both calls on to its two sub frames.
 */
#include "pages/layouts/TQFRM_GroupOptionPages.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/objectdata/TDlg_MaskEdit.h"
#include "elements/TQClass_QReportCells.h"
#include "pages/graphic/TQFRM_BasicRectPos.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_SimpleGroupOptions)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SimpleGroupPos)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MultiAnchorsGroup)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GraphicElementAttributes)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectFrameLinkOptions)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LegendMacroAsText)

namespace {

// The index into both tables is the anchor type itself: 0 is left top, 4 the centre, 8 right
// bottom. The tables must keep the same order, or a button would show one anchor and set another.
constexpr std::array<int, 9> AnchorImages = {408, 655, 411, 653, 415, 654, 410, 656, 413};
constexpr std::array<const char*, 9> AnchorNames = {"SB_LeftTop",  "SB_Left",   "SB_LeftBottom",
                                                    "SB_Top",      "SB_Center", "SB_Bottom",
                                                    "SB_RightTop", "SB_Right",  "SB_RightBottom"};

} // namespace

// ---- group buttons

TQFRM_SimpleGroupOptions::TQFRM_SimpleGroupOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), BTDGroup(NamedWidget<TQuarvoSpeedButton>(this, "BTDGroup")),
      LB2(NamedWidget<TQuarvoLabel>(this, "LB2")), BTSperre(NamedWidget<TQuarvoSpeedButton>(this, "BTSperre")),
      LB3(NamedWidget<TQuarvoLabel>(this, "LB3")), BTEntSperre(NamedWidget<TQuarvoSpeedButton>(this, "BTEntSperre")),
      LB4(NamedWidget<TQuarvoLabel>(this, "LB4")) {
    auto* Grid = new QGridLayout(this);
    // A row holds the button, its label, the text id, the image index and the code its click
    // posts.
    const std::array<std::tuple<TQuarvoSpeedButton*, TQuarvoLabel*, quint16, int, quint16>, 3> Rows{{
        {BTDGroup, LB2, 1530, 667, 261},
        {BTSperre, LB3, 1531, 668, 264},
        {BTEntSperre, LB4, 1532, 669, 265},
    }};
    int Row = 0;
    for (const auto& [Button, Label, Text, Image, Code] : Rows) {
        Button->SetImageIndex(Image);
        Label->setText(GetText(Text));
        Grid->addWidget(Button, Row, 0);
        Grid->addWidget(Label, Row, 1);
        ++Row;
        // Code names an entry of the local table, so the init-capture copies its value; the click
        // comes long after Rows is gone.
        OnClick(this, Button, FInSetup, [this, Code = Code] { PropertyChange(Code); });
    }
    Grid->setColumnStretch(1, 1);
    FitHeight(this);
    FInSetup = false;
}

// ---- group position

TQFRM_SimpleGroupPos::TQFRM_SimpleGroupPos(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), SubFramePos(nullptr), BV1(NamedWidget<TQuarvoBevel>(this, "BV1")),
      SubFrameGrp(nullptr) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(0, 0, 0, 0);
    // The cast is unchecked and relies on CreateSubFrame returning an instance of the class passed
    // to it. Both sub frames need this page as parent, so they are made here in the body and start
    // as null in the initializer list.
    SubFramePos = static_cast<TQFRM_BasicRectPos*>(
        CreateSubFrame(TQFRM_BasicRectPos::Class(), this, QStringLiteral("SubFramePos"), 0, 0));
    SubFramePos->RemovePNAxis();
    Column->addWidget(SubFramePos);
    BV1->setFrameShape(QFrame::HLine);
    Column->addWidget(BV1);
    Column->addSpacing(10);
    SubFrameGrp = static_cast<TQFRM_SimpleGroupOptions*>(
        CreateSubFrame(TQFRM_SimpleGroupOptions::Class(), this, QStringLiteral("SubFrameGrp"), 0, 0));
    Column->addWidget(SubFrameGrp);
    Column->addStretch(1);
    FInSetup = false;
}

// Both sub frames work on the same object as this page and get the same handler, not this page, as
// their parent handler. They must have the object before SetupEdits runs.
void TQFRM_SimpleGroupPos::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFramePos->SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameGrp->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TQFRM_SimpleGroupPos::SetupEdits() {
    SubFramePos->SetupEdits();
    SubFrameGrp->SetupEdits();
}

// ---- anchors of the selection

TQFRM_MultiAnchorsGroup::TQFRM_MultiAnchorsGroup(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBAnchors(NamedWidget<TQuarvoGroupBox>(this, "GBAnchors")),
      cbx_dynamic(NamedWidget<TQuarvoCheckBox>(this, "cbx_dynamic")) {
    GBAnchors->setTitle(GetText(8678));
    auto* Grid = new QGridLayout(GBAnchors);
    // Row and column follow from the index: button 5 goes to row 5 % 3 = 2 and column 5 / 3 = 1,
    // the bottom of the centre column.
    for (int i = 0; i < 9; ++i) {
        auto* B = NamedWidget<TQuarvoSpeedButton>(GBAnchors, AnchorNames[size_t(i)]);
        B->SetImageIndex(AnchorImages[size_t(i)]);
        B->SetGroupIndex(1);
        AnchorButtons[size_t(i)] = B;
        // down each column: left (top, middle, bottom), centre, right
        Grid->addWidget(B, i % 3, i / 3);
        // The index is captured by value and arrives in AnchorClick as the anchor type.
        OnClick(this, B, FInSetup, [this, i] { AnchorClick(i); });
    }
    cbx_dynamic->setText(GetText(8693));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(GBAnchors);
    Layout->addWidget(cbx_dynamic);
    FitHeight(this);
    OnClick(this, cbx_dynamic, FInSetup, [this] { cbx_dynamicClick(); });
    FInSetup = false;
}

// The property can be a part of the selection, so the selection is looked up among its parents.
// The result is null without a property, and the callers test for that.
TQClass_MultiSelectedObjects* TQFRM_MultiAnchorsGroup::Selection() const {
    return FPropQuarvo ? FPropQuarvo->GetParentClass<TQClass_MultiSelectedObjects>() : nullptr;
}

// Shows the anchor of the first selected element only; the others may differ. With nothing
// selected, or without a basic part in the first element, the controls keep their state.
void TQFRM_MultiAnchorsGroup::SetupEdits() {
    const TQClass_MultiSelectedObjects* S = Selection();
    const TQClass_GraphicBasic* First = S && S->Count() > 0 && S->Element(0) ? S->Element(0)->GetBasic() : nullptr;
    if (!First) return;
    InSetup(FInSetup, [&] {
        cbx_dynamic->setChecked(First->AnchorDynamic());
        // The anchor type serves as array index without a range check, so it must lie between 0
        // and 8.
        AnchorButtons[size_t(First->AnchorType())]->setChecked(true);
    });
}

// Sets the type together with the present state of the dynamic box, so a click on an anchor button
// also hands that state to the selection.
void TQFRM_MultiAnchorsGroup::AnchorClick(int AType) {
    TQClass_MultiSelectedObjects* S = Selection();
    if (!S) return;
    S->SetAnchorType(static_cast<TGraphicAnchorType>(AType), cbx_dynamic->isChecked());
    PropertyChange(254);
}

// The type comes from the first element, not from the pressed button. In a mixed selection the box
// therefore evens out the types as well: if the first element has type 0 and another type 4, type
// 0 is passed on for the whole selection.
void TQFRM_MultiAnchorsGroup::cbx_dynamicClick() {
    TQClass_MultiSelectedObjects* S = Selection();
    const TQClass_GraphicBasic* First = S && S->Count() > 0 && S->Element(0) ? S->Element(0)->GetBasic() : nullptr;
    if (!First) return;
    S->SetAnchorType(First->AnchorType(), cbx_dynamic->isChecked());
    PropertyChange(254);
}

// ---- attributes of an element

TQFRM_GraphicElementAttributes::TQFRM_GraphicElementAttributes(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), BTAttr(NamedWidget<TQuarvoButton>(this, "BTAttr")) {
    BTAttr->setText(GetText(2745));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(BTAttr, 0, Qt::AlignLeft);
    FitHeight(this);
    OnClick(this, BTAttr, FInSetup, [this] { BTAttrClick(); });
    FInSetup = false;
}

// The element is looked up once here and kept for CanAttribute and the click. A null property
// clears it, so the page does not hold on to the element of an earlier object.
void TQFRM_GraphicElementAttributes::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    Element = AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
}

// True only for an element with defined attributes and a definition to describe them. BTAttrClick
// relies on this test when it uses the definition without checking it again.
bool TQFRM_GraphicElementAttributes::CanAttribute() const {
    return Element && Element->ATTRIBUTES_Defined() && Element->ATTRIBUTES_GraphicAttributes();
}

void TQFRM_GraphicElementAttributes::SetupEdits() {
    BTAttr->setEnabled(CanAttribute());
}

// Repeats the test behind the enabled state, since the element may have changed after SetupEdits.
// After that it picks the structure, loads the dictionaries and opens the mask, in this order.
void TQFRM_GraphicElementAttributes::BTAttrClick() {
    TQClass_GraphicElementAttributes* Attributes = Element ? Element->GetAttributes() : nullptr;
    if (!CanAttribute() || !Attributes) return;
    // Must run before the type is read below, because the type decides which structure describes
    // the record.
    Element->ATTRIBUTES_CheckType();
    const TQClass_GraphicAttributes* Definition = Element->ATTRIBUTES_GraphicAttributes();
    // Type 1 takes the polyline structure, and every other type takes the line structure. A
    // definition without the chosen structure ends the click without a dialog.
    TQClass_TableStructure* Structure =
        Element->ATTRIBUTES_GetType() == 1 ? Definition->PolylineAttributes() : Definition->LineAttributes();
    if (!Structure) return;
    const QString ObjectType =
        Definition->ObjectTypeDescription() ? Definition->ObjectTypeDescription()->Descriptor() : QString();
    // The dictionaries of the object type are requested before the mask opens. Without a database
    // or an object type this step is left out and the mask still opens.
    if (TQClass_Database* Database = Element->GetDATA_Database(); Database && !ObjectType.isEmpty())
        Database->DICTIONARY_LoadObjectTypeDictionaries(ObjectType, {}, nullptr, nullptr);
    if (ExecuteMaskEditDialog(GetText(2745), Structure->GetDescriptor(), Structure, *Attributes->AttributeRecord(),
                              true))
        PropertyChange(293);
}

// ---- data source of an object frame

TQFRM_ObjectFrameLinkOptions::TQFRM_ObjectFrameLinkOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBC(NamedWidget<TQuarvoLabel>(this, "LBC")),
      CBDB(NamedWidget<TQuarvoCheckBox>(this, "CBDB")), CBPRJ(NamedWidget<TQuarvoCheckBox>(this, "CBPRJ")) {
    LBC->setText(GetTextColon(8878));
    CBDB->setText(GetText(2324));
    CBPRJ->setText(GetText(2084));
    auto* Layout = new QVBoxLayout(this);
    for (QWidget* W : std::initializer_list<QWidget*>{LBC, CBDB, CBPRJ}) Layout->addWidget(W);
    FitHeight(this);
    // A box writes straight into the options object and posts 293 afterwards. The cast also covers
    // a page without an object, where a click does nothing.
    OnClick(this, CBDB, FInSetup, [this] {
        if (auto* O = dynamic_cast<TQClass_ObjectFrameLinkOptions*>(FPropQuarvo)) {
            O->SetLinkDatabase(CBDB->isChecked());
            PropertyChange(293);
        }
    });
    OnClick(this, CBPRJ, FInSetup, [this] {
        if (auto* O = dynamic_cast<TQClass_ObjectFrameLinkOptions*>(FPropQuarvo)) {
            O->SetLinkProject(CBPRJ->isChecked());
            PropertyChange(293);
        }
    });
    FInSetup = false;
}

// Ticking the boxes runs under InSetup, as it would otherwise look like clicks and write the
// values back.
void TQFRM_ObjectFrameLinkOptions::SetupEdits() {
    if (const auto* O = dynamic_cast<TQClass_ObjectFrameLinkOptions*>(FPropQuarvo))
        InSetup(FInSetup, [&] {
            CBDB->setChecked(O->LinkDatabase());
            CBPRJ->setChecked(O->LinkProject());
        });
}

// ---- legend label as text

TQFRM_LegendMacroAsText::TQFRM_LegendMacroAsText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBLegend(NamedWidget<TQuarvoLabel>(this, "LBLegend")),
      EDLegend(NamedWidget<TQuarvoEdit>(this, "EDLegend")) {
    LBLegend->setText(GetText(3597) + QLatin1Char(':'));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LBLegend);
    Layout->addWidget(EDLegend);
    FitHeight(this);
    // The macro is stored before 202 is posted, so whoever handles the code finds the new text in
    // the object.
    OnText(this, EDLegend, FInSetup, [this] {
        if (auto* M = dynamic_cast<TQClass_LegendMacro*>(FPropQuarvo)) {
            M->SetMacro(EDLegend->text());
            PropertyChange(202);
        }
    });
    FInSetup = false;
}

// Without a legend macro the field keeps its earlier text.
void TQFRM_LegendMacroAsText::SetupEdits() {
    if (const auto* M = dynamic_cast<TQClass_LegendMacro*>(FPropQuarvo))
        InSetup(FInSetup, [&] { EDLegend->setText(M->Macro()); });
}

// A frame class added to this file must join this list, as nothing else here registers it.
void RegisterGroupOptionPages() {
    for (TQ3PropertyFrameClass Frame : {TQFRM_SimpleGroupOptions::Class(), TQFRM_SimpleGroupPos::Class(),
                                        TQFRM_MultiAnchorsGroup::Class(), TQFRM_GraphicElementAttributes::Class(),
                                        TQFRM_ObjectFrameLinkOptions::Class(), TQFRM_LegendMacroAsText::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
