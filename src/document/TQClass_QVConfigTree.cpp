/*
 * Builds the tree of quick-view configuration classes under a graphic document and translates
 * between its check boxes and the classes that document offers. A group supplies a table of
 * members, and the shared InitProperties of the group class creates them through the class
 * registry. SetCheckState walks the finished tree and derives the states from the offered classes
 * and the document's handlers, while TreeViewUI_ToggleNodeState goes the other way and adds or
 * removes an offered class. A StateIndex of -1 marks a node without a check box, which both
 * directions leave unchanged.
 */
#include "document/TQClass_QVConfigTree.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QVC_Coordinates)
QUARVO_CLASS_IMPL(TQClass_QVC_MapRotation)
QUARVO_CLASS_IMPL(TQClass_QVC_Layers)
QUARVO_CLASS_IMPL(TQClass_QVC_Group)
QUARVO_CLASS_IMPL(TQClass_QVC_Layout)
QUARVO_CLASS_IMPL(TQClass_QVC_Scales)
QUARVO_CLASS_IMPL(TQClass_QVC_Texts)
QUARVO_CLASS_IMPL(TQClass_QVC_DataSeq)
QUARVO_CLASS_IMPL(TQClass_QVC_Reports)
QUARVO_CLASS_IMPL(TQClass_QVC_TimeLines)
QUARVO_CLASS_IMPL(TQClass_QVC_Selections)
QUARVO_CLASS_IMPL(TQClass_QVC_XYChart)
QUARVO_CLASS_IMPL(TQClass_QVC_SchoellerChart)
QUARVO_CLASS_IMPL(TQClass_QVC_Siteplan)
QUARVO_CLASS_IMPL(TQClass_QVC_VYRA)
QUARVO_CLASS_IMPL(TQClass_QVConfigTree)

// ---- the configuration classes of the document ----

void TQClass_QVC_Coordinates::InitProperties() {
    inherited::InitProperties();
    // The start value is written only when InitProperty reports true, so calling this does not by
    // itself reset a coordinate.
    if (InitProperty<TQ_PropertyReal>(1)) SetX(0);
    if (InitProperty<TQ_PropertyReal>(2)) SetY(0);
}

void TQClass_QVC_Coordinates::InitRuntime() {
    inherited::InitRuntime();
    // Any value other than -1 gives the node a check box. The 0 is only a start value, which
    // SetCheckStateOf replaces with 1 to 4.
    StateIndex = 0;
}

QString TQClass_QVC_Coordinates::GetUserClassName() const {
    return GetText(2753);
}

int TQClass_QVC_Coordinates::GetPortalParameterInfo(TStringList* AList) {
    // A caller that needs only the number of parameters may pass null. The order of the lines must
    // match the indexes that AssignPortalParams reads.
    if (AList) {
        const QString type = QStringLiteral(" (") + GetText(3444) + QStringLiteral(")");
        AList->Add(GetText(3849) + type);
        AList->Add(GetText(3850) + type);
    }
    return 2;
}

void TQClass_QVC_Coordinates::AssignPortalParams(const TStringList& Params) {
    double value = 0;
    // The two parameters are independent, and value is used only after a successful conversion.
    // With "12" and "abc", X becomes 12 and Y keeps its old number; a list with one entry leaves Y
    // alone as well.
    if (Params.Count() > 0 && TryStrToFloat(Params.Strings(0), value)) SetX(value);
    if (Params.Count() > 1 && TryStrToFloat(Params.Strings(1), value)) SetY(value);
}

void TQClass_QVC_MapRotation::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetAngle(0);
}

void TQClass_QVC_MapRotation::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

QString TQClass_QVC_MapRotation::GetUserClassName() const {
    return GetText(10215);
}

void TQClass_QVC_Layers::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

void TQClass_QVC_Layers::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8775);
}

QString TQClass_QVC_Layers::GetUserClassName() const {
    return GetText(1083);
}

// ---- the groups ----

void TQClass_QVC_Group::InitProperties() {
    inherited::InitProperties();
    const TQ_ClassRegistry& registry = QuarvoClassRegistry();
    // Members is virtual, so this must run after the concrete group has been constructed. The
    // lookup yields null for an unknown class name and that member is skipped; the others keep
    // their own numbers and positions, because both come from the table and not from a running
    // count.
    for (const TQVCGroupMember& member : Members())
        if (const TQ_ClassRegistryEntry* entry = registry.RegistryByName.value(QString::fromLatin1(member.ClassName)))
            InitQuarvoClass(entry->QuarvoClass, member.Ident, member.Position);
}

void TQClass_QVC_Group::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(Appearance().HelpID);
}

void TQClass_QVC_Group::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Overwriting with a default-constructed value clears whatever the caller had put into the
    // structure.
    ClipboardInfo = TTG_ClipboardInfo();
}

QString TQClass_QVC_Group::GetUserClassName() const {
    return GetText(Appearance().NameID);
}

TQClass_QVC_Group::TAppearance TQClass_QVC_Layout::Appearance() const {
    return {3032, 59, 8774};
}

std::vector<TQVCGroupMember> TQClass_QVC_Layout::Members() const {
    return {{1, "TQClass_QVC_Layers", 1}};
}

TQClass_QVC_Group::TAppearance TQClass_QVC_Scales::Appearance() const {
    return {3862, 5, 3651};
}

std::vector<TQVCGroupMember> TQClass_QVC_Scales::Members() const {
    return {{1, "TQClass_QVC_ScaleParamsVerScale", 1},
            {2, "TQClass_QVC_ScaleParamsHorScale", 2},
            {3, "TQClass_QVC_MFrameStartElevation", 3}};
}

TQClass_QVC_Group::TAppearance TQClass_QVC_Texts::Appearance() const {
    return {3463, 50, 3662};
}

std::vector<TQVCGroupMember> TQClass_QVC_Texts::Members() const {
    return {{1, "TQClass_QVC_TextSelElement", 1}, {2, "TQClass_QVC_PrintPageStartNumber", 2}};
}

TQClass_QVC_Group::TAppearance TQClass_QVC_DataSeq::Appearance() const {
    return {1066, 57, 3673};
}

std::vector<TQVCGroupMember> TQClass_QVC_DataSeq::Members() const {
    return {{1, "TQClass_QVC_DataSeqRangeSelElement", 1}};
}

TQClass_QVC_Group::TAppearance TQClass_QVC_Reports::Appearance() const {
    return {2699, 71, 3684};
}

std::vector<TQVCGroupMember> TQClass_QVC_Reports::Members() const {
    return {{1, "TQClass_QVC_ListComparison", 1}, {2, "TQClass_QVC_MesProgram", 2}};
}

TQClass_QVC_Group::TAppearance TQClass_QVC_TimeLines::Appearance() const {
    return {6209, 134, 3692};
}

std::vector<TQVCGroupMember> TQClass_QVC_TimeLines::Members() const {
    // QuarvoConfig and its special functions may both be absent, which counts as the function
    // being off.
    const bool wizard = QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions() &&
                        QuarvoConfig->GetConfigSpecialFunctions()->NetworkKolven;
    // The child number and the tree position are separate, so the table order is not the display
    // order. By position the tree shows children 1, 4, 8, 2, 6, 3, 7 and, with the special
    // function, 5 last. Without it child 5 is still declared, but with position 0.
    return {{1, "TQClass_QVC_TimeLineStartRelative", 1},         {2, "TQClass_QVC_TimeLineLeftAxisParam", 4},
            {3, "TQClass_QVC_TimeLineRightAxisParam", 6},        {4, "TQClass_QVC_TimeLineAxisRange", 2},
            {5, "TQClass_QVC_TimeLine_Wizzard", wizard ? 8 : 0}, {6, "TQClass_QVC_TimeLineYAxisScaleLeft", 5},
            {7, "TQClass_QVC_TimeLineYAxisScaleRight", 7},       {8, "TQClass_QVC_TimeLineTimeAxisScale", 3}};
}

TQClass_QVC_Group::TAppearance TQClass_QVC_Selections::Appearance() const {
    return {7550, 121, 4275};
}

std::vector<TQVCGroupMember> TQClass_QVC_Selections::Members() const {
    return {{1, "TQClass_QVC_SelectionSelElement", 1}};
}

TQClass_QVC_Group::TAppearance TQClass_QVC_XYChart::Appearance() const {
    return {7548, 123, 4325};
}

std::vector<TQVCGroupMember> TQClass_QVC_XYChart::Members() const {
    return {{1, "TQClass_QVC_XAxisParam", 1}, {2, "TQClass_QVC_XAxisRange", 2}, {3, "TQClass_QVC_YAxisParam", 4},
            {4, "TQClass_QVC_YAxisRange", 5}, {5, "TQClass_QVC_XAxisScale", 3}, {6, "TQClass_QVC_YAxisScale", 6}};
}

TQClass_QVC_Group::TAppearance TQClass_QVC_SchoellerChart::Appearance() const {
    return {5610, 355, 4325};
}

std::vector<TQVCGroupMember> TQClass_QVC_SchoellerChart::Members() const {
    // The XY chart group declares these same two classes. Offers are looked up by class name, so
    // the nodes in both groups depend on one and the same offered entry.
    return {{1, "TQClass_QVC_YAxisRange", 1}, {2, "TQClass_QVC_YAxisScale", 2}};
}

TQClass_QVC_Group::TAppearance TQClass_QVC_Siteplan::Appearance() const {
    return {2397, 94, -1};
}

std::vector<TQVCGroupMember> TQClass_QVC_Siteplan::Members() const {
    return {{1, "TQClass_QVC_SiteplanScale", 1}, {2, "TQClass_QVC_Coordinates", 2}};
}

void TQClass_QVC_Siteplan::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    // The document is not the direct parent of this group, so it is searched for up the parent
    // chain. Without a document the geothermal function counts as off.
    const TQClass_Graphic* document = GetParentClass<TQClass_Graphic>();
    const bool geothermal = document && document->AdHocSpecialFunctionWESKGeothermic();
    for (TQ_Object* item : Items()) {
        auto* member = dynamic_cast<TQ_Quarvo*>(item);
        if (!member || member->SortID == 0) continue;
        // Only the tree node is left out. The coordinates object remains a child of the group, so
        // SetCheckStateOf still reaches it through Items.
        if (Is<TQClass_QVC_Coordinates>(member) && !geothermal) continue;
        TreeViewUI_AddChildClass(member);
    }
}

TQClass_QVC_Group::TAppearance TQClass_QVC_VYRA::Appearance() const {
    return {4958, 166, -1};
}

std::vector<TQVCGroupMember> TQClass_QVC_VYRA::Members() const {
    return {{1, "TQClass_QVC_MapRotation", 1}};
}

// ---- the tree ----

void TQClass_QVConfigTree::InitProperties() {
    inherited::InitProperties();
    // The second argument is the child number and the third the position in the tree. The layout
    // group, for example, is child 10 but stands first, and the selections are child 6 but stand
    // ninth. A new group needs a number and a position that are not yet taken.
    InitQuarvoClass(TQClass_QVC_Layout::Class(), 10, 1);
    InitQuarvoClass(TQClass_QVC_Scales::Class(), 1, 2);
    InitQuarvoClass(TQClass_QVC_Texts::Class(), 2, 3);
    InitQuarvoClass(TQClass_QVC_DataSeq::Class(), 3, 4);
    InitQuarvoClass(TQClass_QVC_Reports::Class(), 4, 5);
    InitQuarvoClass(TQClass_QVC_TimeLines::Class(), 5, 6);
    InitQuarvoClass(TQClass_QVC_XYChart::Class(), 7, 7);
    InitQuarvoClass(TQClass_QVC_SchoellerChart::Class(), 8, 8);
    InitQuarvoClass(TQClass_QVC_Selections::Class(), 6, 9);
    InitQuarvoClass(TQClass_QVC_Siteplan::Class(), 9, 10);
    InitQuarvoClass(TQClass_QVC_VYRA::Class(), 11, 11);
}

void TQClass_QVConfigTree::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2896);
}

void TQClass_QVConfigTree::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

QString TQClass_QVConfigTree::GetUserClassName() const {
    return GetText(3512);
}

TQClass_Graphic* TQClass_QVConfigTree::Document() const {
    // Looks at the direct parent only. A tree without a parent, or under an object of another
    // class, yields null, and the callers then do nothing.
    return dynamic_cast<TQClass_Graphic*>(ParentQuarvo);
}

void TQClass_QVConfigTree::SetCheckState() {
    if (TQClass_Graphic* document = Document()) SetCheckStateOf(*document, *this);
}

void TQClass_QVConfigTree::SetCheckStateOf(TQClass_Graphic& ADocument, TQ_Quarvo& ANode) {
    if (ANode.StateIndex != -1) {
        const TQClass_GraphicQVConfig* config = ADocument.QVConfig();
        // A document without a quick-view configuration offers nothing, so its nodes can only get
        // state 2 or 4.
        const bool offered = config && config->GraphicQVClasses()->FindQVClass(ANode.ClassName());
        const bool handled = ADocument.QView_HasQVClassHandler(&ANode);
        // A class that is offered but has no handler gives 3; once the document has a handler for
        // it, the next pass gives 1. If the offer is then withdrawn, the result is 2.
        const int state = offered ? (handled ? 1 : 3) : (handled ? 2 : 4);
        ANode.StateIndex = state;
        // The state is kept in the object and also passed on to the tree display.
        ANode.TreeViewUI_SetStateIndex(state);
    }
    // The descent stands outside the check above, because groups have no check box themselves but
    // their members do. Moved inside, it would stop at the root and no member would get a state.
    for (TQ_Object* item : ANode.Items())
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) SetCheckStateOf(ADocument, *child);
}

void TQClass_QVConfigTree::TreeViewUI_ToggleNodeState(TQ_Quarvo* NodeClass, int Idx) {
    TQClass_Graphic* document = Document();
    TQClass_GraphicQVConfig* config = document ? document->QVConfig() : nullptr;
    // groups and the root have no check box
    if (!NodeClass || !config || NodeClass->StateIndex == -1) return;
    // The new state is stored before the offer is looked at, so state 3 is remembered too although
    // it matches neither branch below.
    NodeClass->StateIndex = Idx;
    TQClass_GraphicQVClasses* classes = config->GraphicQVClasses();
    TQClass_GraphicQVClass* offered = classes->FindQVClass(NodeClass->ClassName());
    if (Idx == 1) {
        // The entry is added by the class's registry GUID but found by its class name. Testing for
        // an existing one first keeps a repeated tick from adding a second entry.
        if (!offered) classes->AddQVClass(NodeClass->QuarvoClassRegGUID());
    } else if (Idx == 2 || Idx == 4) {
        // Withdrawing a class that is not offered does nothing. The pointer must not be used after
        // this call, which frees the entry.
        if (offered) classes->FreeObject(offered);
    }
}

} // namespace quarvo
