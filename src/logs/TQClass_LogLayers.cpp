/*
 * Holds the settings for drawing a log's layers: main layers, and sub-layers whose options depend
 * on the drilling standard. InitProperties fills numbered slots and their defaults from the top
 * object down, and the getters read the same slots. Sub-layers keep a settings object for each
 * standard at once, and the configuration type, found from an object-type code through one table,
 * selects which is active. Drawing queries go through ActiveAreas and ActiveSymbols, which turn
 * that type into the matching object or null. The tree methods follow the same type and the draw
 * switches to decide which nodes appear.
 */
#include "logs/TQClass_LogLayers.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <array>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LayerSign)
QUARVO_CLASS_IMPL(TQClass_LayerSignLevel)
QUARVO_CLASS_IMPL(TQClass_LayerBorders)
QUARVO_CLASS_IMPL(TQClass_MainLayers)
QUARVO_CLASS_IMPL(TQClass_SubLayersAreas)
QUARVO_CLASS_IMPL(TQClass_SubLayersTARVLayers)
QUARVO_CLASS_IMPL(TQClass_SubLayersQ1Layers)
QUARVO_CLASS_IMPL(TQClass_SubLayersQ3Layers)
QUARVO_CLASS_IMPL(TQClass_SubLayersR1Layers)
QUARVO_CLASS_IMPL(TQClass_SubLayersZ1Layers)
QUARVO_CLASS_IMPL(TQClass_SubLayersSymbols)
QUARVO_CLASS_IMPL(TQClass_SubLayersTARVSymbols)
QUARVO_CLASS_IMPL(TQClass_SubLayersZ1Symbols)
QUARVO_CLASS_IMPL(TQClass_SubLayersTARV)
QUARVO_CLASS_IMPL(TQClass_SubLayersVELTANParams)
QUARVO_CLASS_IMPL(TQClass_SubLayersVELTANLines)
QUARVO_CLASS_IMPL(TQClass_SubLayersVELTAN)
QUARVO_CLASS_IMPL(TQClass_SubLayersQ1InterbeddingParams)
QUARVO_CLASS_IMPL(TQClass_SubLayersQ1InterbeddingLines)
QUARVO_CLASS_IMPL(TQClass_SubLayersQ1Interbedding)
QUARVO_CLASS_IMPL(TQClass_SubLayersQ1)
QUARVO_CLASS_IMPL(TQClass_SubLayersQ3)
QUARVO_CLASS_IMPL(TQClass_SubLayersR1)
QUARVO_CLASS_IMPL(TQClass_SubLayersZ1)
QUARVO_CLASS_IMPL(TQClass_SubLayers)
QUARVO_CLASS_IMPL(TQClass_LogLayers)

namespace {

using enum TSubLayerConfigType;

// These two numbers are the initial styles handed to TQClass_Line::SetStyle for the interbedding
// lines below.
constexpr quint8 NoLineStyle = 0;
constexpr quint8 DottedStyle = 3;

// The object-type codes in the order of the configuration list, with their configurations.
struct TConfigTypeCode {
    // Compared through SameText, so letter case does not matter.
    const char* Code;
    TSubLayerConfigType ConfigType;
    // False keeps a code out of GetConfigTypeList while ConfigTypeOfDesc still resolves it.
    // GTBORLOG and UGBORLOG both give slcft_q1, yet only Q1BORLOG is offered for selection.
    bool Listed;
};

// The row order is the order of the selection list. Several codes may share a type, so a type
// cannot be turned back into one code: slcft_tarv stands for two rows and slcft_q1 for three. The
// size 16 has to follow the rows, because a larger size would leave trailing entries with a null
// Code.
constexpr std::array<TConfigTypeCode, 16> ConfigTypeCodes{{
    {"ABDBTARV", slcft_tarv, true},     {"AWEKRLP", slcft_tarv, true},      {"BOVELTAN", slcft_veltan, true},
    {"Q1BORLOG", slcft_q1, true},       {"GTBORLOG", slcft_q1, false},      {"UGBORLOG", slcft_q1, false},
    {"Q3BORLOG", slcft_q3, true},       {"MEBORLOG", slcft_me, true},       {"R1BORLOG", slcft_r1, true},
    {"Z1BORLOG", slcft_z1, true},       {"YEMENOBJ", slcft_jemen, true},    {"ENISOBOR", slcft_ENISO, true},
    {"ENISO002", slcft_ENISO002, true}, {"OENB4400", slcft_OENB4400, true}, {"KEVNHA", slcft_sep3, true},
    {"ABDBSEP3", slcft_sep3, true},
}};

// Names the types that share the settings object in slot 8. The tree, ActiveAreas and
// ActiveSymbols all ask this function, so a further type using those settings needs to be added
// only here. A type that is neither here nor in their own cases gets no nodes and null objects.
bool IsZ1Group(TSubLayerConfigType AType) {
    switch (AType) {
    case slcft_z1:
    case slcft_jemen:
    case slcft_ENISO:
    case slcft_sep3:
    case slcft_OENB4400:
    case slcft_ENISO002:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- main layers ----

void TQClass_LayerSign::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetSignType(TLayerSignType::dlogst_auto);
}

QString TQClass_LayerSign::GetUserClassName() const {
    return GetText(3133);
}

void TQClass_LayerSignLevel::InitProperties() {
    inherited::InitProperties();
    // Only the level type gets an explicit default; slots 2 to 4 are left as InitProperty sets
    // them up.
    if (InitProperty<TQ_PropertyByte>(1)) SetLevelType(TSignLevelType::dlogsl_unique);
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyByte>(4);
}

QString TQClass_LayerSignLevel::GetUserClassName() const {
    return GetText(3140);
}

void TQClass_LayerBorders::InitProperties() {
    inherited::InitProperties();
    // Both slots hold the same class, so only the number tells boundaries from sides. Swapping the
    // numbers would compile and exchange the two lines' settings.
    InitQuarvoClass(TQClass_Line::Class(), 1);
    InitQuarvoClass(TQClass_Line::Class(), 2);
}

QString TQClass_LayerBorders::GetUserClassName() const {
    return GetText(1030);
}

TQClass_Line* TQClass_LayerBorders::Boundaries() const {
    return GetObjectAs<TQClass_Line>(1);
}

TQClass_Line* TQClass_LayerBorders::Sides() const {
    return GetObjectAs<TQClass_Line>(2);
}

void TQClass_MainLayers::InitProperties() {
    inherited::InitProperties();
    // Slots 1 and 2 start as true and slot 3 as false, while slot 4 has no explicit default. The
    // booleans live in byte properties.
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawMainLayers(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    InitProperty<TQ_PropertyByte>(4);
    InitQuarvoClass(TQClass_LayerSign::Class(), 5);
    InitQuarvoClass(TQClass_LayerSignLevel::Class(), 6);
    InitQuarvoClass(TQClass_LayerBorders::Class(), 7);
}

QString TQClass_MainLayers::GetUserClassName() const {
    return GetText(3131);
}

void TQClass_MainLayers::TreeViewUI_CreateChildNodes() {
    // Only the nodes are left out. The objects in slots 5 to 7 keep their settings and appear
    // again once drawing is switched on.
    if (!DrawMainLayers()) return;
    TreeViewUI_AddChildClass(LayerSign());
    TreeViewUI_AddChildClass(LayerSignLevel());
    TreeViewUI_AddChildClass(LayerBorders());
}

TQClass_LayerSign* TQClass_MainLayers::LayerSign() const {
    return GetObjectAs<TQClass_LayerSign>(5);
}

TQClass_LayerSignLevel* TQClass_MainLayers::LayerSignLevel() const {
    return GetObjectAs<TQClass_LayerSignLevel>(6);
}

TQClass_LayerBorders* TQClass_MainLayers::LayerBorders() const {
    return GetObjectAs<TQClass_LayerBorders>(7);
}

// ---- component areas and symbols ----

void TQClass_SubLayersAreas::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawLayers(true);
    InitQuarvoClass(TQClass_LayerSignLevel::Class(), 2, 1);
    // The style calls reach through slot 3 into its two lines, so they must follow
    // InitQuarvoClass. They run only when it returns true, and the styles come from
    // BoundariesStyle and SidesStyle rather than from constants here.
    if (InitQuarvoClass(TQClass_LayerBorders::Class(), 3, 2)) {
        LayerBorders()->Boundaries()->SetStyle(BoundariesStyle());
        LayerBorders()->Sides()->SetStyle(SidesStyle());
    }
    InitProperty<TQ_PropertyInt16>(4);
}

QString TQClass_SubLayersAreas::GetUserClassName() const {
    return GetText(3194);
}

TQClass_LayerSignLevel* TQClass_SubLayersAreas::LayerSignLevel() const {
    return GetObjectAs<TQClass_LayerSignLevel>(2);
}

TQClass_LayerBorders* TQClass_SubLayersAreas::LayerBorders() const {
    return GetObjectAs<TQClass_LayerBorders>(3);
}

void TQClass_SubLayersSymbols::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawSymbols(true);
    // The outline is prepared only when InitQuarvoClass returns true, and only after slot 2 can be
    // read through SymbolSignOutLine.
    if (InitQuarvoClass(TQClass_SignOutLine::Class(), 2)) SymbolSignOutLine()->PrepareSymbolSignOutLine();
    if (InitProperty<TQ_PropertyInt16>(3)) SetPVInt16(3, 40);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, 40);
    // Unlike the fixed 40 in slots 3 and 4, this default is asked from DefaultXOffset.
    if (InitProperty<TQ_PropertyInt16>(5)) SetPVInt16(5, DefaultXOffset());
}

QString TQClass_SubLayersSymbols::GetUserClassName() const {
    return GetText(3193);
}

void TQClass_SubLayersSymbols::TreeViewUI_CreateChildNodes() {
    // The outline node is added without testing DrawSymbols, so it stays reachable while the
    // symbols are switched off. Contrast TQClass_MainLayers, which hides its children.
    TreeViewUI_AddChildClass(SymbolSignOutLine());
}

TQClass_SignOutLine* TQClass_SubLayersSymbols::SymbolSignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(2);
}

// ---- the settings of each standard ----

void TQClass_SubLayersTARV::InitProperties() {
    inherited::InitProperties();
    // Symbols come before areas, in the third argument as well as in the order in which
    // TQClass_SubLayers adds the two nodes.
    InitQuarvoClass(TQClass_SubLayersTARVSymbols::Class(), 1, 1);
    InitQuarvoClass(TQClass_SubLayersTARVLayers::Class(), 2, 2);
}

TQClass_SubLayersTARVSymbols* TQClass_SubLayersTARV::SubLayersTARVSymbols() const {
    return GetObjectAs<TQClass_SubLayersTARVSymbols>(1);
}

TQClass_SubLayersTARVLayers* TQClass_SubLayersTARV::SubLayersTARVLayers() const {
    return GetObjectAs<TQClass_SubLayersTARVLayers>(2);
}

void TQClass_SubLayersVELTANParams::InitProperties() {
    inherited::InitProperties();
    // The first two values are bytes and end at 255; the third is a 16-bit word. The Q1
    // counterpart has no slot for the 10, so its 200 sits in slot 2 instead of 3.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, 3);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, 10);
    if (InitProperty<TQ_PropertyWord16>(3)) SetPVWord16(3, 200);
}

QString TQClass_SubLayersVELTANParams::GetUserClassName() const {
    return GetText(3219);
}

void TQClass_SubLayersVELTANLines::InitProperties() {
    inherited::InitProperties();
    // Two of the three lines start dotted and Abfolge starts with style 0. Each style is set right
    // after its own slot is initialised, because the getter reads that slot.
    if (InitQuarvoClass(TQClass_Line::Class(), 1)) Wechselfolge()->SetStyle(DottedStyle);
    if (InitQuarvoClass(TQClass_Line::Class(), 2)) Abfolge()->SetStyle(NoLineStyle);
    if (InitQuarvoClass(TQClass_Line::Class(), 3)) Mischgestein()->SetStyle(DottedStyle);
}

QString TQClass_SubLayersVELTANLines::GetUserClassName() const {
    return GetText(1164);
}

TQClass_Line* TQClass_SubLayersVELTANLines::Wechselfolge() const {
    return GetObjectAs<TQClass_Line>(1);
}

TQClass_Line* TQClass_SubLayersVELTANLines::Abfolge() const {
    return GetObjectAs<TQClass_Line>(2);
}

TQClass_Line* TQClass_SubLayersVELTANLines::Mischgestein() const {
    return GetObjectAs<TQClass_Line>(3);
}

void TQClass_SubLayersVELTAN::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SubLayersVELTANParams::Class(), 1);
    InitQuarvoClass(TQClass_SubLayersVELTANLines::Class(), 2, 1);
}

QString TQClass_SubLayersVELTAN::GetUserClassName() const {
    // The parameter object below uses the same text number, so both carry the same caption.
    return GetText(3219);
}

TQClass_SubLayersVELTANParams* TQClass_SubLayersVELTAN::SubLayersVELTANParams() const {
    return GetObjectAs<TQClass_SubLayersVELTANParams>(1);
}

TQClass_SubLayersVELTANLines* TQClass_SubLayersVELTAN::SubLayersVELTANLines() const {
    return GetObjectAs<TQClass_SubLayersVELTANLines>(2);
}

void TQClass_SubLayersQ1InterbeddingParams::InitProperties() {
    inherited::InitProperties();
    // Here the word property is slot 2; accessors copied from the VELTAN parameters would address
    // the wrong slot.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, 3);
    if (InitProperty<TQ_PropertyWord16>(2)) SetPVWord16(2, 200);
}

QString TQClass_SubLayersQ1InterbeddingParams::GetUserClassName() const {
    return GetText(5866);
}

void TQClass_SubLayersQ1InterbeddingLines::InitProperties() {
    inherited::InitProperties();
    if (InitQuarvoClass(TQClass_Line::Class(), 1)) Wechselfolge()->SetStyle(DottedStyle);
}

QString TQClass_SubLayersQ1InterbeddingLines::GetUserClassName() const {
    return GetText(1164);
}

TQClass_Line* TQClass_SubLayersQ1InterbeddingLines::Wechselfolge() const {
    return GetObjectAs<TQClass_Line>(1);
}

void TQClass_SubLayersQ1Interbedding::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SubLayersQ1InterbeddingParams::Class(), 1);
    InitQuarvoClass(TQClass_SubLayersQ1InterbeddingLines::Class(), 2, 1);
}

QString TQClass_SubLayersQ1Interbedding::GetUserClassName() const {
    return GetText(5866);
}

TQClass_SubLayersQ1InterbeddingParams* TQClass_SubLayersQ1Interbedding::SubLayersQ1InterbeddingParams() const {
    return GetObjectAs<TQClass_SubLayersQ1InterbeddingParams>(1);
}

TQClass_SubLayersQ1InterbeddingLines* TQClass_SubLayersQ1Interbedding::SubLayersQ1InterbeddingLines() const {
    return GetObjectAs<TQClass_SubLayersQ1InterbeddingLines>(2);
}

void TQClass_SubLayersQ1::InitProperties() {
    inherited::InitProperties();
    // This container gets no node of its own: TQClass_SubLayers adds its two parts directly, and
    // under different conditions.
    InitQuarvoClass(TQClass_SubLayersQ1Layers::Class(), 1);
    InitQuarvoClass(TQClass_SubLayersQ1Interbedding::Class(), 2);
}

TQClass_SubLayersQ1Layers* TQClass_SubLayersQ1::SubLayersQ1Layers() const {
    return GetObjectAs<TQClass_SubLayersQ1Layers>(1);
}

TQClass_SubLayersQ1Interbedding* TQClass_SubLayersQ1::SubLayersQ1Interbedding() const {
    return GetObjectAs<TQClass_SubLayersQ1Interbedding>(2);
}

void TQClass_SubLayersQ3::InitProperties() {
    inherited::InitProperties();
    // The types slcft_q3 and slcft_me both use this object, so a change made under one is also
    // seen under the other.
    InitQuarvoClass(TQClass_SubLayersQ3Layers::Class(), 1, 1);
}

TQClass_SubLayersQ3Layers* TQClass_SubLayersQ3::SubLayersQ3Layers() const {
    return GetObjectAs<TQClass_SubLayersQ3Layers>(1);
}

void TQClass_SubLayersR1::InitProperties() {
    inherited::InitProperties();
    // There are areas but no symbols here, which is why ActiveSymbols returns null for slcft_r1.
    InitQuarvoClass(TQClass_SubLayersR1Layers::Class(), 1);
}

TQClass_SubLayersR1Layers* TQClass_SubLayersR1::SubLayersR1Layers() const {
    return GetObjectAs<TQClass_SubLayersR1Layers>(1);
}

void TQClass_SubLayersZ1::InitProperties() {
    inherited::InitProperties();
    // One object serves all six types of IsZ1Group, so switching between, say, slcft_z1 and
    // slcft_sep3 keeps the same symbol and area settings.
    InitQuarvoClass(TQClass_SubLayersZ1Symbols::Class(), 1, 1);
    InitQuarvoClass(TQClass_SubLayersZ1Layers::Class(), 2, 2);
}

TQClass_SubLayersZ1Symbols* TQClass_SubLayersZ1::SubLayersZ1Symbols() const {
    return GetObjectAs<TQClass_SubLayersZ1Symbols>(1);
}

TQClass_SubLayersZ1Layers* TQClass_SubLayersZ1::SubLayersZ1Layers() const {
    return GetObjectAs<TQClass_SubLayersZ1Layers>(2);
}

// ---- the sub-layers ----

void TQClass_SubLayers::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawSubLayers(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetConfigType(slcft_empty);
    // The objects of all standards are set up whatever the type is. The code below relies on this
    // when it dereferences SubLayersTARV() and its siblings without a null test, and it lets a
    // change of type leave the other standards' settings alone.
    InitQuarvoClass(TQClass_SubLayersTARV::Class(), 3);
    InitQuarvoClass(TQClass_SubLayersVELTAN::Class(), 4);
    InitQuarvoClass(TQClass_SubLayersQ1::Class(), 5);
    InitQuarvoClass(TQClass_SubLayersQ3::Class(), 6);
    InitQuarvoClass(TQClass_SubLayersR1::Class(), 7);
    InitQuarvoClass(TQClass_SubLayersZ1::Class(), 8);
}

QString TQClass_SubLayers::GetUserClassName() const {
    // Text 5866 is also the caption of the Q1 interbedding node; here it is joined with a second
    // text.
    return GetText(5866) + QStringLiteral(" / ") + GetText(3150);
}

void TQClass_SubLayers::TreeViewUI_CreateChildNodes() {
    const TSubLayerConfigType type = ConfigType();
    // This stands before the DrawSubLayers exit on purpose of order: for slcft_q1 the interbedding
    // node appears even with sub-layers switched off. With them on, two nodes appear, interbedding
    // first and then the areas.
    if (type == slcft_q1) TreeViewUI_AddChildClass(SubLayersQ1()->SubLayersQ1Interbedding());
    if (!DrawSubLayers()) return;
    switch (type) {
    case slcft_tarv:
        TreeViewUI_AddChildClass(SubLayersTARV()->SubLayersTARVSymbols());
        TreeViewUI_AddChildClass(SubLayersTARV()->SubLayersTARVLayers());
        break;
    case slcft_veltan:
        // Here the container itself becomes the node, whereas the other cases add the parts of
        // their container.
        TreeViewUI_AddChildClass(SubLayersVELTAN());
        break;
    case slcft_q1:
        TreeViewUI_AddChildClass(SubLayersQ1()->SubLayersQ1Layers());
        break;
    case slcft_q3:
    case slcft_me:
        TreeViewUI_AddChildClass(SubLayersQ3()->SubLayersQ3Layers());
        break;
    case slcft_r1:
        TreeViewUI_AddChildClass(SubLayersR1()->SubLayersR1Layers());
        break;
    default:
        // The group is tested by function instead of by six more case labels. For slcft_empty the
        // test fails and no node is added.
        if (IsZ1Group(type)) {
            TreeViewUI_AddChildClass(SubLayersZ1()->SubLayersZ1Symbols());
            TreeViewUI_AddChildClass(SubLayersZ1()->SubLayersZ1Layers());
        }
        break;
    }
}

TQClass_SubLayersTARV* TQClass_SubLayers::SubLayersTARV() const {
    return GetObjectAs<TQClass_SubLayersTARV>(3);
}

TQClass_SubLayersVELTAN* TQClass_SubLayers::SubLayersVELTAN() const {
    return GetObjectAs<TQClass_SubLayersVELTAN>(4);
}

TQClass_SubLayersQ1* TQClass_SubLayers::SubLayersQ1() const {
    return GetObjectAs<TQClass_SubLayersQ1>(5);
}

TQClass_SubLayersQ3* TQClass_SubLayers::SubLayersQ3() const {
    return GetObjectAs<TQClass_SubLayersQ3>(6);
}

TQClass_SubLayersR1* TQClass_SubLayers::SubLayersR1() const {
    return GetObjectAs<TQClass_SubLayersR1>(7);
}

TQClass_SubLayersZ1* TQClass_SubLayers::SubLayersZ1() const {
    return GetObjectAs<TQClass_SubLayersZ1>(8);
}

TSubLayerConfigType TQClass_SubLayers::ConfigTypeOfDesc(const QString& AObjectTypeDesc) {
    // The first matching row wins. "gtborlog" passes four rows, matches the fifth and gives
    // slcft_q1. An empty or unknown text matches no row and ends in slcft_empty.
    for (const TConfigTypeCode& code : ConfigTypeCodes)
        if (SameText(AObjectTypeDesc, QLatin1String(code.Code))) return code.ConfigType;
    return slcft_empty;
}

void TQClass_SubLayers::SetConfigTypeByDesc(const QString& AObjectTypeDesc) {
    // An unknown code does not keep the previous type: it stores slcft_empty, after which
    // ActiveAreas and ActiveSymbols return null.
    SetConfigType(ConfigTypeOfDesc(AObjectTypeDesc));
}

TSubLayerConfigType TQClass_SubLayers::GetConfigTypeByDesc(const QString& AObjectTypeDesc) {
    // This getter writes: it stores the type found before returning it. Use ConfigTypeOfDesc to
    // look up a code without changing the settings.
    SetConfigTypeByDesc(AObjectTypeDesc);
    return ConfigType();
}

int TQClass_SubLayers::GetConfigTypeList(TStringList& AList) const {
    AList.BeginUpdate();
    int result = 0;
    // The blank line stands for no configuration. AList is not cleared here, so the starting
    // result 0 points at this line only if the list comes in empty.
    AList.Add(QString());
    for (const TConfigTypeCode& code : ConfigTypeCodes) {
        // Without the object-type definitions each row is skipped, leaving just the blank line and
        // result 0.
        if (!code.Listed || !QuarvoObjectTypeDefinitions) continue;
        const TQClass_ObjectType* type =
            QuarvoObjectTypeDefinitions->FindObjectType(QLatin1String(code.Code), false);
        // Codes without a definition are left out, so list positions need not match table
        // positions; the index has to be taken from Add.
        if (!type) continue;
        const int index =
            AList.Add(type->DisplayNameCLDefault() + QStringLiteral(" [") + type->Descriptor() + QLatin1Char(']'));
        // A later match replaces an earlier one. With all listed codes defined and an empty,
        // unsorted list, slcft_sep3 matches KEVNHA at 13 and then ABDBSEP3 at 14, so 14 is
        // returned.
        if (code.ConfigType == ConfigType()) result = index;
    }
    // Closes the BeginUpdate above. The loop leaves rows only by continue, so this is reached
    // after it; an early return added there would have to end the update too.
    AList.EndUpdate();
    return result;
}

// Picks the area settings that belong to the stored type, so the area queries below need no
// knowledge of the standards. The result is null for slcft_veltan and slcft_empty, and callers
// must test it. A new type with areas needs its case both here and in TreeViewUI_CreateChildNodes.
TQClass_SubLayersAreas* TQClass_SubLayers::ActiveAreas() const {
    const TSubLayerConfigType type = ConfigType();
    switch (type) {
    case slcft_tarv:
        return SubLayersTARV()->SubLayersTARVLayers();
    case slcft_q1:
        return SubLayersQ1()->SubLayersQ1Layers();
    case slcft_q3:
    case slcft_me:
        return SubLayersQ3()->SubLayersQ3Layers();
    case slcft_r1:
        return SubLayersR1()->SubLayersR1Layers();
    default:
        return IsZ1Group(type) ? static_cast<TQClass_SubLayersAreas*>(SubLayersZ1()->SubLayersZ1Layers()) : nullptr;
    }
}

TQClass_SubLayersSymbols* TQClass_SubLayers::ActiveSymbols() const {
    const TSubLayerConfigType type = ConfigType();
    // Only slcft_tarv and the Z1 group have symbols; the remaining types give null even where
    // ActiveAreas finds an object.
    if (type == slcft_tarv) return SubLayersTARV()->SubLayersTARVSymbols();
    return IsZ1Group(type) ? static_cast<TQClass_SubLayersSymbols*>(SubLayersZ1()->SubLayersZ1Symbols()) : nullptr;
}

bool TQClass_SubLayers::DrawAreaComponents() const {
    const TQClass_SubLayersAreas* areas = ActiveAreas();
    // Answers from the areas' own switch and gives false when the type has none. DrawSubLayers is
    // a separate setting and is not consulted here.
    return areas && areas->DrawLayers();
}

int TQClass_SubLayers::AreaXOffset() const {
    const TQClass_SubLayersAreas* areas = ActiveAreas();
    // A type without areas gives 0, which looks the same as a configured offset of 0.
    // DrawAreaComponents tells whether areas are to be drawn at all.
    return areas ? areas->XOffset() : 0;
}

TQClass_LayerBorders* TQClass_SubLayers::AreaLayerBorders() const {
    const TQClass_SubLayersAreas* areas = ActiveAreas();
    // Null means that the active type has no areas, so test the result before reading its lines.
    return areas ? areas->LayerBorders() : nullptr;
}

bool TQClass_SubLayers::DrawSymbolComponents() const {
    const TQClass_SubLayersSymbols* symbols = ActiveSymbols();
    // As with the areas, a type without symbols reads as switched off.
    return symbols && symbols->DrawSymbols();
}

TQClass_SignOutLine* TQClass_SubLayers::SymbolSignOutLine() const {
    const TQClass_SubLayersSymbols* symbols = ActiveSymbols();
    // Null for types without symbols, for example slcft_q1 or slcft_r1.
    return symbols ? symbols->SymbolSignOutLine() : nullptr;
}

int TQClass_SubLayers::SymbolXOffset() const {
    const TQClass_SubLayersSymbols* symbols = ActiveSymbols();
    return symbols ? symbols->XOffset() : 0;
}

int TQClass_SubLayers::SymbolXWide() const {
    const TQClass_SubLayersSymbols* symbols = ActiveSymbols();
    // A width of 0 is the answer for a type without symbols; code dividing by it or scaling with
    // it should ask DrawSymbolComponents first.
    return symbols ? symbols->XWide() : 0;
}

int TQClass_SubLayers::SymbolYWide() const {
    const TQClass_SubLayersSymbols* symbols = ActiveSymbols();
    return symbols ? symbols->YWide() : 0;
}

// ---- the layer display ----

void TQClass_LogLayers::InitProperties() {
    inherited::InitProperties();
    // Drawing starts switched on, slot 3 starts as true and slot 4 as 100; slot 2 gets no explicit
    // default. Sub-layers have their own switch, which starts off, so at first only the main
    // layers are enabled.
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawLayers(true);
    InitProperty<TQ_PropertyByte>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, true);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, 100);
    InitQuarvoClass(TQClass_MainLayers::Class(), 5);
    InitQuarvoClass(TQClass_SubLayers::Class(), 6);
}

QString TQClass_LogLayers::GetUserClassName() const {
    return GetText(3130);
}

void TQClass_LogLayers::TreeViewUI_CreateChildNodes() {
    // The outermost of the nested switches: when off, neither branch gets a node, whatever
    // DrawMainLayers and DrawSubLayers say. When on, both branches are added and each decides
    // about its own children.
    if (!DrawLayers()) return;
    TreeViewUI_AddChildClass(MainLayers());
    TreeViewUI_AddChildClass(SubLayers());
}

TQClass_MainLayers* TQClass_LogLayers::MainLayers() const {
    return GetObjectAs<TQClass_MainLayers>(5);
}

TQClass_SubLayers* TQClass_LogLayers::SubLayers() const {
    return GetObjectAs<TQClass_SubLayers>(6);
}

} // namespace quarvo
