/*
 * Fills in and labels a small tree of map behaviour settings, held as numbered properties of one
 * parent object and five child objects. Each InitProperties registers the numbers of its class and
 * writes a default where InitProperty returns true; the inline getters and setters in the header
 * then address the same numbers. The parent creates its children under fixed numbers, finds them
 * again through GetObjectAs, and offers them to the tree view in a separate display order. One
 * switch in the global configuration decides whether the object-map settings are validated and
 * shown.
 */
#include "map/analysis/TQClass_VYRA_Behavior.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "primitives/TQL_EditorOptions.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_BehaviorSelection)
QUARVO_CLASS_IMPL(TQClass_VYRA_BehaviorSearchMarker)
QUARVO_CLASS_IMPL(TQClass_VYRA_BehaviorQuickSearch)
QUARVO_CLASS_IMPL(TQClass_VYRA_BehaviorSenSubMap)
QUARVO_CLASS_IMPL(TQClass_VYRA_BehaviorScaleOptions)
QUARVO_CLASS_IMPL(TQClass_VYRA_Behavior)

namespace {

// The position in this array is the value of TTargetModeEnum: 4998 stands at 0 for tm_AllLayers,
// 4997 at 1 for tm_ActiveOnly, 4872 at 2 for tm_TopMost. The methods below cast between index and
// enum value, so both orders must change together.
constexpr quint16 TargetModeTexts[] = {4998, 4997, 4872};

} // namespace

bool VYRA_NetworkKolvenEnabled() {
    // Without a configuration object, or without its special functions, the switch counts as off.
    const TQClass_QuarvoConfigSpecialFunctions* special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    return special && special->NetworkKolven;
}

// ---- selection

void TQClass_VYRA_BehaviorSelection::InitProperties() {
    inherited::InitProperties();
    // Numbers 1 and 3 are registered without a default of their own; the others get one only when
    // InitProperty returns true, so a value that is already there is not overwritten.
    InitProperty<TQ_PropertyByte>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetTargetMode(TTargetModeEnum::tm_AllLayers);
    InitProperty<TQ_PropertyByte>(3);
    if (InitProperty<TQ_PropertyInt32>(4)) SetColor(FixedSelectionColor);
    if (InitProperty<TQ_PropertyByte>(5)) SetPVBoolean(5, false);
}

void TQClass_VYRA_BehaviorSelection::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7484);
}

QString TQClass_VYRA_BehaviorSelection::GetUserClassName() const {
    return GetText(5077);
}

void TQClass_VYRA_BehaviorSelection::FillSelectionTargets(TStringList& AList) {
    AList.Clear();
    for (const quint16 text : TargetModeTexts) AList.Add(GetText(text));
}

TTargetModeEnum TQClass_VYRA_BehaviorSelection::GetTargetModeEnumByName(const QString& AName) {
    // Compares with the same texts that FillSelectionTargets hands out, so a name picked from that
    // list comes back as its mode: a match on text 4997 at index 1 gives tm_ActiveOnly.
    for (int i = 0; i < int(std::size(TargetModeTexts)); ++i)
        if (GetText(TargetModeTexts[i]).compare(AName, Qt::CaseInsensitive) == 0) return TTargetModeEnum(i);
    return TTargetModeEnum::tm_AllLayers;
}

int TQClass_VYRA_BehaviorSelection::GetCurrentTargetModeIndex() const {
    // The stored byte can hold up to 255 and is not checked on writing. A stored 2 gives index 2,
    // a stored 3 gives -1, so a list box is not sent to an entry it lacks.
    const int mode = int(TargetMode());
    return mode < int(std::size(TargetModeTexts)) ? mode : -1;
}

// ---- search marker

void TQClass_VYRA_BehaviorSearchMarker::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetPVInt32(1, 255);
}

QString TQClass_VYRA_BehaviorSearchMarker::GetUserClassName() const {
    return GetText(10061);
}

// ---- quick search

void TQClass_VYRA_BehaviorQuickSearch::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, true);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, true);
    // A percentage in one byte; ZoomFactor turns 75 into 0.75.
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, 75);
}

void TQClass_VYRA_BehaviorQuickSearch::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7485);
}

QString TQClass_VYRA_BehaviorQuickSearch::GetUserClassName() const {
    return GetText(8164);
}

// ---- object maps

void TQClass_VYRA_BehaviorSenSubMap::InitProperties() {
    inherited::InitProperties();
    // Registers the folder, the mapping file and the mapping field as strings, with no default
    // written.
    for (quint8 i = 1; i <= 3; ++i) InitProperty<TQ_PropertyString>(i);
}

QString TQClass_VYRA_BehaviorSenSubMap::GetUserClassName() const {
    return GetText(8211);
}

// Reads only this object's own properties; the class argument is ignored. On success ValidInfo is
// left as it came in, so the caller must have set it up beforehand.
bool TQClass_VYRA_BehaviorSenSubMap::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (!VYRA_NetworkKolvenEnabled()) return true;
    // Fills the whole error record and returns false, so that each check can report and leave in
    // one statement. InvalidClass points to this object as the source of the error.
    const auto fail = [&](int ANumber, const QString& AMessage) {
        ValidInfo.IsValid = false;
        ValidInfo.ErrorNumber = ANumber;
        ValidInfo.ErrorMessage = AMessage;
        ValidInfo.InvalidClass = this;
        return false;
    };
    if (!QFileInfo(SourceFolder()).isDir()) return fail(8212, GetTextFmt(8212, {SourceFolder()}));
    // Paths are tested on disk at the moment of the call, so the same settings can pass now and
    // fail once the file has moved. A relative path is resolved against the working directory.
    if (!QFileInfo(MappingShape()).isFile()) return fail(3692, GetTextFmt(3692, {MappingShape()}));
    if (MappingField().isEmpty()) return fail(8213, GetText(8213));
    return true;
}

// ---- distances

void TQClass_VYRA_BehaviorScaleOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetScaleUnitOption(TScaleUnitOptionEnum::suo_UseMapUnitsystem);
}

QString TQClass_VYRA_BehaviorScaleOptions::GetUserClassName() const {
    return GetText(10231);
}

// ---- behaviour

void TQClass_VYRA_Behavior::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, true);
    // The second argument is the number under which the accessors below look the child up.
    // Children and plain values share one numbering, here 2 to 4, 7 and 8 beside 1, 5, 6 and 9, so
    // a number must not be used twice.
    InitQuarvoClass(TQClass_VYRA_BehaviorSelection::Class(), 2, 0);
    InitQuarvoClass(TQClass_VYRA_BehaviorSearchMarker::Class(), 3, 0);
    InitQuarvoClass(TQClass_VYRA_BehaviorQuickSearch::Class(), 4, 0);
    if (InitProperty<TQ_PropertyByte>(5)) SetPVBoolean(5, false);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVBoolean(6, true);
    InitQuarvoClass(TQClass_VYRA_BehaviorSenSubMap::Class(), 7, 0);
    InitQuarvoClass(TQClass_VYRA_BehaviorScaleOptions::Class(), 8, 0);
    if (InitProperty<TQ_PropertyByte>(9)) SetInvertMouseWheel(false);
}

void TQClass_VYRA_Behavior::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7479);
}

QString TQClass_VYRA_Behavior::GetUserClassName() const {
    return GetText(1545);
}

TQClass_VYRA_BehaviorSelection* TQClass_VYRA_Behavior::VYRA_BehaviorSelection() const {
    return GetObjectAs<TQClass_VYRA_BehaviorSelection>(2);
}
TQClass_VYRA_BehaviorSearchMarker* TQClass_VYRA_Behavior::VYRA_BehaviorSeachMarker() const {
    return GetObjectAs<TQClass_VYRA_BehaviorSearchMarker>(3);
}
TQClass_VYRA_BehaviorQuickSearch* TQClass_VYRA_Behavior::VYRA_BehaviorQuickSearch() const {
    return GetObjectAs<TQClass_VYRA_BehaviorQuickSearch>(4);
}
TQClass_VYRA_BehaviorSenSubMap* TQClass_VYRA_Behavior::VYRA_BehaviorSenSubMap() const {
    return GetObjectAs<TQClass_VYRA_BehaviorSenSubMap>(7);
}
TQClass_VYRA_BehaviorScaleOptions* TQClass_VYRA_Behavior::VYRA_BehaviorScaleOptions() const {
    return GetObjectAs<TQClass_VYRA_BehaviorScaleOptions>(8);
}

std::vector<TQ_Quarvo*> TQClass_VYRA_Behavior::TreeChildren() const {
    // Display order, independent of the property numbers: 8, 2, 4, 3 and then, if enabled, 7. An
    // entry can be null when the child is absent, so callers have to test it as
    // TreeViewUI_CreateChildNodes does.
    std::vector<TQ_Quarvo*> children = {VYRA_BehaviorScaleOptions(), VYRA_BehaviorSelection(),
                                        VYRA_BehaviorQuickSearch(), VYRA_BehaviorSeachMarker()};
    if (VYRA_NetworkKolvenEnabled()) children.push_back(VYRA_BehaviorSenSubMap());
    return children;
}

void TQClass_VYRA_Behavior::TreeViewUI_CreateChildNodes() {
    // With no tree view connected there is nothing to add nodes to.
    if (!TreeViewUI_HasConnection()) return;
    for (TQ_Quarvo* child : TreeChildren())
        if (child) TreeViewUI_AddChildClass(child);
}

} // namespace quarvo
