/*
 * Stores the objects of a cross-section as numbered properties and answers questions about them:
 * nearest hit, range, neighbours along the section, use per scene. The InitProperties methods
 * create the property slots, and the accessors read them by the same numbers, so both must change
 * together. Whether an object lies on the line follows from its PositionType, which the counting
 * and neighbour searches test through IsOnLine. The checks for construction also need ObjectFrame,
 * a run-time pointer that is not stored. Lookups walk the collection from its start, so with
 * several matches the lowest index wins, except in the backward search for a previous object.
 */
#include "sections/TQClass_SectionObject.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_SObjectFrame.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "tables/TQClass_Record.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SectionObjectScenePosition)
QUARVO_CLASS_IMPL(TQClass_SectionObjectScenePositions)
QUARVO_CLASS_IMPL(TQClass_SectionObject)
QUARVO_CLASS_IMPL(TQClass_SectionObjects)
QUARVO_CLASS_IMPL(TQClass_SectionElevationOptions)
QUARVO_CLASS_IMPL(TQClass_World3DObject)
QUARVO_CLASS_IMPL(TQClass_World3DObjects)

namespace {

// Within 0.009 of the point in X and in Y, strictly: a line point belongs to the object.
constexpr double SnapDistance = 0.009;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Scene positions

void TQClass_SectionObjectScenePosition::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord32>(1);
    InitProperty<TQ_PropertyInt32>(2);
    InitProperty<TQ_PropertyInt32>(3);
}

void TQClass_SectionObjectScenePositions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SectionObjectScenePosition::Class());
}

// The dynamic_cast gives null for an item of another class, which is why the loops over the
// collection test each item before use.
TQClass_SectionObjectScenePosition* TQClass_SectionObjectScenePositions::Position(int Index) const {
    return dynamic_cast<TQClass_SectionObjectScenePosition*>(CollectionItemClass(Index));
}

TQClass_SectionObjectScenePosition* TQClass_SectionObjectScenePositions::FindPosition(quint32 ASceneID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SectionObjectScenePosition* position = Position(i); position && position->SceneID() == ASceneID)
            return position;
    return nullptr;
}

// Searching before adding is what keeps one entry per identifier. Entries added by another route
// would need the same check, because FindPosition and DeletePosition only reach the first match.
TQClass_SectionObjectScenePosition* TQClass_SectionObjectScenePositions::PositionNeed(quint32 ASceneID) {
    if (TQClass_SectionObjectScenePosition* found = FindPosition(ASceneID)) return found;
    auto* position = AddClassToCollection<TQClass_SectionObjectScenePosition>();
    position->SetSceneID(ASceneID);
    return position;
}

// A stored offset of (0, 0) and a missing entry give the same result here; use FindPosition where
// the difference matters.
void TQClass_SectionObjectScenePositions::GetPosition(quint32 ASceneID, qint32& X, qint32& Y) const {
    const TQClass_SectionObjectScenePosition* position = FindPosition(ASceneID);
    X = position ? position->X() : 0;
    Y = position ? position->Y() : 0;
}

void TQClass_SectionObjectScenePositions::DeletePosition(quint32 ASceneID) {
    if (TQClass_SectionObjectScenePosition* position = FindPosition(ASceneID)) FreeI(position);
}

// ---------------------------------------------------------------------------------------------------------------
// One object

void TQClass_SectionObject::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyInt16>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
    // Numbers 5 to 12 are the eight coordinates, all reals, from XCoord to YIntersectCoord.
    for (int number = 5; number <= 12; ++number) InitProperty<TQ_PropertyReal>(number);
    // The default is written only when InitProperty returns true. LineSection needs -1 because 0
    // is a value of its own.
    if (InitProperty<TQ_PropertyInt16>(13)) SetLineSection(-1);
    if (InitProperty<TQ_PropertyByte>(14)) SetPositionType(TSectionPositionType::spt_none);
    InitQuarvoClass(TQClass_IDList::Class(), 15);
    InitProperty<TQ_PropertyInt16>(16);
    InitQuarvoClass(TQClass_SectionObjectScenePositions::Class(), 17);
    InitProperty<TQ_PropertyWord32>(18);
}

void TQClass_SectionObject::InitRuntime() {
    inherited::InitRuntime();
    ObjectFrame = nullptr;
}

void TQClass_SectionObject::DoneRuntime() {
    // The pointer is cleared and not deleted, since the frame belongs to the document. This
    // happens before the inherited teardown, so nothing there can reach the frame through this
    // object.
    ObjectFrame = nullptr;
    inherited::DoneRuntime();
}

// The slot number and the class must match the InitQuarvoClass call in InitProperties; the same
// holds for GetScenePositions and slot 17.
TQClass_IDList* TQClass_SectionObject::GetSceneIDs() const {
    return GetObjectAs<TQClass_IDList>(15);
}

TQClass_SectionObjectScenePositions* TQClass_SectionObject::GetScenePositions() const {
    return GetObjectAs<TQClass_SectionObjectScenePositions>(17);
}

// The order matters: the frame is tested before it is asked for its first object.
// HasObjectsWithTableClassData relies on this result and then uses both pointers without testing
// them again.
bool TQClass_SectionObject::CanUsedForConstruction() const {
    return IsOnLine() && ObjectFrame && ObjectFrame->GetDATA_FirstObject();
}

// Uses the two calculated coordinates only, so elevations do not count: points (0, 0) and (3, 4)
// are 5 apart.
double TQClass_SectionObject::CalcDistanceBetween(const TQClass_SectionObject& AOther) const {
    return std::hypot(XCalcCoord() - AOther.XCalcCoord(), YCalcCoord() - AOther.YCalcCoord());
}

// The intersect coordinates are read only for a projected object; for spt_direct and spt_none the
// result is 0 whatever they hold.
double TQClass_SectionObject::ProjectionDistance() const {
    if (PositionType() != TSectionPositionType::spt_projection) return 0;
    return std::hypot(XCalcCoord() - XIntersectCoord(), YCalcCoord() - YIntersectCoord());
}

// ---------------------------------------------------------------------------------------------------------------
// The objects

void TQClass_SectionObjects::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SectionObject::Class());
}

void TQClass_SectionObjects::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Counted after the inherited step. The value is a snapshot that does not follow later changes
    // of PositionType; call SchnittBrgC for the current number.
    LoadedUsedObjectCount = SchnittBrgC();
}

void TQClass_SectionObjects::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7396);
}

QString TQClass_SectionObjects::GetUserClassName() const {
    return GetText(1408);
}

void TQClass_SectionObjects::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Replaces whatever the caller passed in with a default-constructed value, for every clipboard
    // class.
    ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_SectionObject* TQClass_SectionObjects::Object(int Index) const {
    return dynamic_cast<TQClass_SectionObject*>(CollectionItemClass(Index));
}

bool TQClass_SectionObjects::CalcMinMax(double& MinR, double& MinH, double& MaxR, double& MaxH) const {
    // The start values lie far outside on the opposite side, so the first coordinate read replaces
    // both the minimum and the maximum.
    MinR = MinH = 1e27;
    MaxR = MaxH = -1e27;
    if (Count() == 0) return false;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_SectionObject* object = Object(i);
        if (!object) continue;
        MinR = std::min(MinR, object->XCalcCoord());
        MaxR = std::max(MaxR, object->XCalcCoord());
        MinH = std::min(MinH, object->YCalcCoord());
        MaxH = std::max(MaxH, object->YCalcCoord());
    }
    // Only an extent of exactly 0 is widened. One object at 200 gives 150 to 250, while objects at
    // 200 and 201 keep their extent of 1. Each axis is treated on its own, so objects in a
    // vertical row widen only R.
    const auto widen = [](double& Min, double& Max) {
        if (Max - Min != 0) return;
        Min -= 50;
        Max += 50;
    };
    widen(MinR, MaxR);
    widen(MinH, MaxH);
    return true;
}

// The square includes its lower edges and excludes its upper ones. With MapPapX 100 and AWide 5, X
// from 95 to 104 hits and 105 does not; AWide 0 hits nothing.
TQClass_SectionObject* TQClass_SectionObjects::FirstInRect(const TPoint& APoint, int AWide) const {
    for (int i = 0; i < Count(); ++i) {
        TQClass_SectionObject* object = Object(i);
        if (object && object->MapPapX - AWide <= APoint.X && APoint.X < object->MapPapX + AWide &&
            object->MapPapY - AWide <= APoint.Y && APoint.Y < object->MapPapY + AWide)
            return object;
    }
    return nullptr;
}

// Both parts must match. LocationID is a 16-bit value, so a number such as 40000 finds nothing.
TQClass_SectionObject* TQClass_SectionObjects::ReturnBrg(const QString& AProjectID, int ALocationID) const {
    for (int i = 0; i < Count(); ++i) {
        TQClass_SectionObject* object = Object(i);
        if (object && object->ProjectID() == AProjectID && object->LocationID() == ALocationID) return object;
    }
    return nullptr;
}

// The tolerance is a square, not a circle: offsets of 0.008 in X and in Y match although the
// distance is about 0.0113.
TQClass_SectionObject* TQClass_SectionObjects::FirstOnPnt(double RX, double RY) const {
    for (int i = 0; i < Count(); ++i) {
        TQClass_SectionObject* object = Object(i);
        if (object && std::abs(object->XCalcCoord() - RX) < SnapDistance &&
            std::abs(object->YCalcCoord() - RY) < SnapDistance)
            return object;
    }
    return nullptr;
}

int TQClass_SectionObjects::SchnittBrgC() const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SectionObject* object = Object(i); object && object->IsOnLine()) ++count;
    return count;
}

void TQClass_SectionObjects::ResetSceneIDs() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SectionObject* object = Object(i)) {
            // Identifiers and offsets are emptied together, so no offset outlives the scene it was
            // set for.
            object->GetSceneIDs()->FreeAll();
            object->GetScenePositions()->FreeAll();
        }
}

// Adds the identifier only. GetPosition answers (0, 0) for the new scene until PositionNeed makes
// an entry.
void TQClass_SectionObjects::AddSceneID(quint32 ASceneID) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SectionObject* object = Object(i)) object->GetSceneIDs()->AddNotExistingID(quint8(ASceneID));
}

void TQClass_SectionObjects::DeleteSceneID(quint32 ASceneID) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SectionObject* object = Object(i)) {
            // The call in the condition does the work and is repeated until DeleteID returns
            // false, hence the empty body.
            while (object->GetSceneIDs()->DeleteID(quint8(ASceneID))) {
            }
            object->GetScenePositions()->DeletePosition(quint8(ASceneID));
        }
}

bool TQClass_SectionObjects::HasObjectsWithTableClassData() const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_SectionObject* object = Object(i);
        if (!object || !object->CanUsedForConstruction()) continue;
        const TQClass_LoadedQuarvoObject* loaded = object->ObjectFrame->GetDATA_FirstObject();
        // CanUsedForConstruction does not cover LoadedObject, so it is tested here.
        if (loaded->LoadedObject && loaded->LoadedObject->TABLES_HasStructuresWithTableClassData()) return true;
    }
    return false;
}

// A projected object without a loaded frame does not count.
bool TQClass_SectionObjects::HasProjectedObjects() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SectionObject* object = Object(i);
            object && object->CanUsedForConstruction() &&
            object->PositionType() == TSectionPositionType::spt_projection)
            return true;
    return false;
}

// An object off the line is passed over even if it carries the layer.
TQClass_SectionObject* TQClass_SectionObjects::FindSectionObjectByLayer(int ALayer) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SectionObject* object = Object(i);
            object && object->IsOnLine() && object->GraphicLayerID() == ALayer)
            return object;
    return nullptr;
}

TQClass_SectionObject* TQClass_SectionObjects::FindPreviousObjectInSection(int AIndex) const {
    // The object at AIndex itself is excluded. An index past the end is cut back: with 4 objects,
    // 10 starts at 3. An index of 0 or less leaves nothing to search. Neighbours follow collection
    // order; StartDistance is not compared.
    for (int i = std::min(AIndex, Count()) - 1; i >= 0; --i)
        if (TQClass_SectionObject* object = Object(i); object && object->IsOnLine()) return object;
    return nullptr;
}

TQClass_SectionObject* TQClass_SectionObjects::FindNextObjectInSection(int AIndex) const {
    // Starts after AIndex, so -1 searches from the first object; lower values are raised to 0 as
    // well.
    for (int i = std::max(AIndex + 1, 0); i < Count(); ++i)
        if (TQClass_SectionObject* object = Object(i); object && object->IsOnLine()) return object;
    return nullptr;
}

// First and last mean collection order, not smallest and largest PapX. With PapX 120, an object
// off the line and then 480, the result is 120 and 480; a single object on the line gives its PapX
// twice.
void TQClass_SectionObjects::GetObjectsStartEnd(int& PapXStart, int& PapXEnd) const {
    PapXStart = PapXEnd = 0;
    bool first = true;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_SectionObject* object = Object(i);
        if (!object || !object->IsOnLine()) continue;
        if (first) PapXStart = object->PapX;
        first = false;
        PapXEnd = object->PapX;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The elevation options node

void TQClass_SectionElevationOptions::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7402);
}

QString TQClass_SectionElevationOptions::GetUserClassName() const {
    return GetText(4297) + QStringLiteral(" / ") + GetText(5821);
}

void TQClass_SectionElevationOptions::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

// ---------------------------------------------------------------------------------------------------------------
// 3-D objects

void TQClass_World3DObject::InitProperties() {
    // Slots 2 and 3 hold sub-objects, which the two getters below fetch by the same number and
    // class.
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    InitQuarvoClass(TQClass_WorldPoints3D::Class(), 2);
    InitQuarvoClass(TQClass_Record::Class(), 3);
}

TQClass_WorldPoints3D* TQClass_World3DObject::GetWorldPoints3D() const {
    return GetObjectAs<TQClass_WorldPoints3D>(2);
}

TQClass_Record* TQClass_World3DObject::GetAttributeRecord() const {
    return GetObjectAs<TQClass_Record>(3);
}

void TQClass_World3DObjects::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_World3DObject::Class());
}

TQClass_World3DObject* TQClass_World3DObjects::Object(int Index) const {
    return dynamic_cast<TQClass_World3DObject*>(CollectionItemClass(Index));
}

} // namespace quarvo
