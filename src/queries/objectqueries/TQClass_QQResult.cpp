/*
 * Holds what an object query found as a list of objects with structured ids, plus the parameters
 * of the projects they belong to, and finds an object by id without walking the list. New objects
 * go through one private method, which appends or, between BeginRefill and EndRefill, overwrites
 * the next object of the earlier run. The look-ups are hash tables from id to list index, stamped
 * with two version counters of the list; when a stamp no longer matches, the next find rebuilds
 * them. Methods that keep the tables right while changing the list take over the new counters
 * afterwards, so the order of reading, writing and stamping matters. Projects are matched to
 * objects by the first six characters of the id.
 */
#include "queries/objectqueries/TQClass_QQResult.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <typeinfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQResultObject)
QUARVO_CLASS_IMPL(TQClass_QQResultObjects)
QUARVO_CLASS_IMPL(TQClass_QQResult)

// ---------------------------------------------------------------------------------------------------------------
// One result object

void TQClass_QQResultObject::InitProperties() {
    // The numbers and kinds must match the accessors of the class, which read property 1 as a byte
    // and properties 2 and 3 as strings.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetObjectType(TQQResultObjectType::tmofot_location);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

void TQClass_QQResultObject::InitRuntime() {
    inherited::InitRuntime();
    ExtendedInfo.clear();
    KeepSequence = false;
    SingleQueryIndex = -1;
}

// KeepSequence and SingleQueryIndex keep the target's values: the index is a position in the list
// of the query that owns the source, and means nothing in another result.
void TQClass_QQResultObject::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_QQResultObject*>(Source)) ExtendedInfo = source->ExtendedInfo;
}

int TQClass_QQResultObject::GetImageIndex() const {
    return ObjectType() == TQQResultObjectType::tmofot_mespoint ? 98 : 97;
}

int TQClass_QQResultObject::LocationID() const {
    // Kept in a local variable because the view below points into its characters; a view on the
    // returned temporary would outlive it.
    const QString Ident = ObjectIdent();
    // The usual key holds four decimal digits there; anything else takes the general conversion.
    const QStringView Part = QStringView(Ident).mid(6, 4);
    int Value = 0;
    bool Digits = Part.size() == 4;
    for (qsizetype i = 0; Digits && i < Part.size(); ++i) {
        Digits = Part[i] >= QLatin1Char('0') && Part[i] <= QLatin1Char('9');
        // Also runs for the character that fails the test, but the value is then discarded, as
        // Digits is false.
        Value = Value * 10 + (Part[i].unicode() - '0');
    }
    return Digits ? Value : StrToInt(Part.toString());
}

// ---------------------------------------------------------------------------------------------------------------
// The result objects

void TQClass_QQResultObjects::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQResultObject::Class());
}

void TQClass_QQResultObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QQResultObject::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(2);
}

TQClass_QQResultObject* TQClass_QQResultObjects::ResultObject(int AIndex) const {
    // The list holds result objects of exactly this class: they are known without a dynamic_cast, which a walk
    // over a result of many objects would pay for each.
    TQ_Quarvo* item = CollectionItemClass(AIndex);
    // The null test has to come first: typeid on a dereferenced null pointer of a polymorphic
    // class throws std::bad_typeid. An object of a derived class takes the dynamic_cast.
    if (item && typeid(*item) == typeid(TQClass_QQResultObject)) return static_cast<TQClass_QQResultObject*>(item);
    return dynamic_cast<TQClass_QQResultObject*>(item);
}

bool TQClass_QQResultObjects::IndexCurrent() const {
    // Two counters are needed because the tables go stale in two ways: the list gains or loses
    // objects, or an object in it gets another kind or id.
    return FIndexValid && FIndexItemsVersion == ItemsVersion() && FIndexChildrenVersion == ChildrenVersion();
}

// Called before every look-up. It writes mutable members, so even a find on a const list may
// rebuild the tables; two threads must not search the same list at once without a lock.
void TQClass_QQResultObjects::CheckIndex() const {
    if (IndexCurrent()) return;
    // the first object of each key wins: filled from the end, so that the earliest index is kept
    for (auto& index : FIdentIndex) index.clear();
    FLocationIndex.clear();
    // While refilling, objects from FRefillPos on still carry ids of the earlier run and must not
    // be found. The minimum keeps the walk inside the list if it has become shorter than that
    // position. With one id at 2 and 5, the insert for 2 replaces the one for 5.
    for (int i = std::min(IndexedCount(), Count()) - 1; i >= 0; --i) {
        const TQClass_QQResultObject* object = ResultObject(i);
        if (!object) continue;
        const int kind = int(object->ObjectType());
        // The kind is used as an index into an array of two tables, so any other value is left
        // out, here as in the find and reserve methods.
        if (kind != 0 && kind != 1) continue;
        FIdentIndex[kind].insert(object->ObjectIdent(), i);
        if (kind == int(TQQResultObjectType::tmofot_location)) FLocationIndex.insert(object->SVObjectID(), i);
    }
    FIndexItemsVersion = ItemsVersion();
    FIndexChildrenVersion = ChildrenVersion();
    FIndexValid = true;
}

TQClass_QQResultObject* TQClass_QQResultObjects::FindObject(TQQResultObjectType AKind, const QString& AId) const {
    const int kind = int(AKind);
    if (kind != 0 && kind != 1) return nullptr;
    CheckIndex();
    const auto found = FIdentIndex[kind].constFind(AId);
    return found == FIdentIndex[kind].cend() ? nullptr : ResultObject(found.value());
}

namespace {

// The project id and the number with four digits: the first ten characters of an object's id. A number outside
// 0..9999 is written whole, so that it names no object.
QString LocationKey(const QString& AProjectID, int AObjectID) {
    if (AObjectID < 0 || AObjectID > 9999) return AProjectID + QString::number(AObjectID);
    // Created uninitialised, so the project id and exactly four digits have to fill it; that is
    // why larger numbers are dealt with before.
    QString key(AProjectID.size() + 4, Qt::Uninitialized);
    QChar* out = std::copy(AProjectID.cbegin(), AProjectID.cend(), key.data());
    // For 42 the divisors 1000, 100, 10 and 1 give 0, 0, 4 and 2: "ABC123" becomes "ABC1230042".
    for (int divisor = 1000; divisor > 0; divisor /= 10) *out++ = QChar(u'0' + (AObjectID / divisor) % 10);
    return key;
}

} // namespace

// Compares only ten characters, so an object of the location kind is found whatever its last six
// characters are; FindObject needs the whole id.
TQClass_QQResultObject* TQClass_QQResultObjects::FindLocationObject(const QString& AProjectID, int AObjectID) const {
    const QString key = LocationKey(AProjectID, AObjectID);
    CheckIndex();
    const auto found = FLocationIndex.constFind(key);
    return found == FLocationIndex.cend() ? nullptr : ResultObject(found.value());
}

TQClass_QQResultObject* TQClass_QQResultObjects::FindMesPointObject(const QString& AId) const {
    return FindObject(TQQResultObjectType::tmofot_mespoint, AId);
}

// Outside a refill FRefillPos is -1 and every call appends. In a refill over three objects, five
// calls reuse the indexes 0, 1 and 2, then append 3 and 4, and leave FRefillPos at 5. Duplicates
// are not looked for.
TQClass_QQResultObject* TQClass_QQResultObjects::Add(TQQResultObjectType AKind, const QString& AId,
                                                      const QString& AVisName) {
    // a run finds and adds row by row: an index that is current stays so, without a new walk over the list
    const bool indexCurrent = IndexCurrent();
    TQClass_QQResultObject* object = FRefillPos >= 0 && FRefillPos < Count() ? ResultObject(FRefillPos) : nullptr;
    int index = FRefillPos;
    if (object) {
        // a run again mostly finds the rows of the run before: a value that is there already is not written
        object->ExtendedInfo.clear();
        object->KeepSequence = false;
        object->SingleQueryIndex = -1;
    } else {
        object = AddClassToCollection<TQClass_QQResultObject>();
        index = Count() - 1;
    }
    if (FRefillPos >= 0) FRefillPos = index + 1;
    if (object->ObjectType() != AKind) object->SetObjectType(AKind);
    if (object->ObjectIdent() != AId) object->SetObjectIdent(AId);
    if (object->VisName() != AVisName) object->SetVisName(AVisName);
    if (indexCurrent && (AKind == TQQResultObjectType::tmofot_location || AKind == TQQResultObjectType::tmofot_mespoint)) {
        QHash<QString, int>& ident = FIdentIndex[int(AKind)];
        // The first index of an id is kept, as in CheckIndex, so a find gives the same object
        // whether the tables were extended or rebuilt.
        if (!ident.contains(AId)) ident.insert(AId, index);
        if (AKind == TQQResultObjectType::tmofot_location) {
            // Must be the same ten characters as SVObjectID, which CheckIndex uses for this table.
            const QString key = AId.left(10);
            if (!FLocationIndex.contains(key)) FLocationIndex.insert(key, index);
        }
        // The tables now cover the new object, so they take over the counters its writes moved.
        // Without this, a run that finds and adds in turn would walk the whole list for each row.
        // Tables that were stale on entry stay so until the next find.
        FIndexItemsVersion = ItemsVersion();
        FIndexChildrenVersion = ChildrenVersion();
    }
    return object;
}

namespace {

// Project id + the number with four digits + "???000". A number that does not fit four digits would shift every
// later part of the id: refused with 5931 and the id it would make.
QString LocationObjectID(const QString& AProjectID, int AObjectID) {
    if (AObjectID < 0 || AObjectID > 9999)
        throw EQuarvoError::CreateResFmt(
            5931, {AProjectID + QStringLiteral("%1").arg(AObjectID, 4, 10, QLatin1Char('0')) + QStringLiteral("???000")});
    // The usual key is written in one piece: a result of many objects makes one per row.
    QString Id(AProjectID.size() + 10, Qt::Uninitialized);
    QChar* Out = std::copy(AProjectID.cbegin(), AProjectID.cend(), Id.data());
    for (int Divisor = 1000; Divisor > 0; Divisor /= 10) *Out++ = QChar(u'0' + (AObjectID / Divisor) % 10);
    for (const char C : {'?', '?', '?', '0', '0', '0'}) *Out++ = QLatin1Char(C);
    return Id;
}

// AId is the id LocationObjectID gives for the project id and number; read in place, without making that id.
bool IsLocationObjectID(const QString& AId, const QString& AProjectID, int AObjectID) {
    if (AObjectID < 0 || AObjectID > 9999) return false;
    // The length test makes the reads below possible without further checks: after the project id
    // exactly four digits and six more characters remain.
    if (AId.size() != AProjectID.size() + 10 || !AId.startsWith(AProjectID)) return false;
    const QChar* In = AId.cbegin() + AProjectID.size();
    for (int Divisor = 1000; Divisor > 0; Divisor /= 10)
        if (*In++ != QChar(u'0' + (AObjectID / Divisor) % 10)) return false;
    return QStringView(In, 6) == QLatin1String("???000");
}

} // namespace

TQClass_QQResultObject* TQClass_QQResultObjects::AddLocationObject(const QString& AProjectID, int AObjectID,
                                                                   const QString& AVisName) {
    // The id is made before anything is added, so a number that is refused leaves the list as it
    // was.
    return AddLocationObject(LocationObjectID(AProjectID, AObjectID), AVisName);
}

// The caller counts the rows itself, without BeginRefill: with five objects and three rows it sets
// 0, 1 and 2 and then calls FreeFrom(3). For a reused object the look-ups are not extended here as
// in Add; changed values make them stale and the next find rebuilds them.
TQClass_QQResultObject* TQClass_QQResultObjects::SetLocationObjectAt(int AIndex, const QString& AProjectID,
                                                                     int AObjectID, const QString& AVisName) {
    TQClass_QQResultObject* object = AIndex < Count() ? ResultObject(AIndex) : nullptr;
    if (!object) return AddLocationObject(AProjectID, AObjectID, AVisName);
    if (object->ObjectType() != TQQResultObjectType::tmofot_location)
        object->SetObjectType(TQQResultObjectType::tmofot_location);
    // A query run again mostly finds the rows of the run before: a value that is there already is not written.
    if (!IsLocationObjectID(object->ObjectIdent(), AProjectID, AObjectID))
        object->SetObjectIdent(LocationObjectID(AProjectID, AObjectID));
    if (object->VisName() != AVisName) object->SetVisName(AVisName);
    object->ExtendedInfo.clear();
    object->KeepSequence = false;
    object->SingleQueryIndex = -1;
    return object;
}

void TQClass_QQResultObjects::ReserveLookups(TQQResultObjectType AKind, int ACount) {
    const int kind = int(AKind);
    if ((kind != 0 && kind != 1) || ACount <= 0) return;
    // The tables are brought up to date before the room is reserved: Add extends only current
    // tables, and a later rebuild would begin with clear, which gives the memory back.
    CheckIndex();
    FIdentIndex[kind].reserve(ACount);
    if (AKind == TQQResultObjectType::tmofot_location) FLocationIndex.reserve(ACount);
}

void TQClass_QQResultObjects::FreeFrom(int AIndex) {
    // Goes from the end so that the indexes still to be freed do not shift. A negative index frees
    // everything, one at or past the count nothing.
    for (int i = Count() - 1; i >= qMax(AIndex, 0); --i) AtFree(i);
}

// Leaves the objects in the list and only resets the position and the look-ups. Room is reserved
// for as many ids as the list holds now, the size of the earlier content.
void TQClass_QQResultObjects::BeginRefill() {
    FRefillPos = 0;
    for (auto& index : FIdentIndex) {
        index.clear();
        index.reserve(Count());
    }
    FLocationIndex.clear();
    FLocationIndex.reserve(Count());
    // Empty tables are correct at this point, as no object counts as added yet. Stamping them as
    // current lets Add extend them from the first object on.
    FIndexItemsVersion = ItemsVersion();
    FIndexChildrenVersion = ChildrenVersion();
    FIndexValid = true;
}

void TQClass_QQResultObjects::EndRefill() {
    // Without an open refill there is nothing to end, so a second call does not free anything.
    if (FRefillPos < 0) return;
    const int filled = FRefillPos;
    FRefillPos = -1;
    // the look-ups hold exactly the objects that stay
    const bool current = IndexCurrent();
    // Whether the tables are current had to be read before this, as freeing moves the counters.
    // With ten objects and seven added, 9, 8 and 7 go; the entries for 0 to 6 keep their indexes,
    // so the tables need only the new stamp.
    FreeFrom(filled);
    if (current) {
        FIndexItemsVersion = ItemsVersion();
        FIndexChildrenVersion = ChildrenVersion();
    }
}

TQClass_QQResultObject* TQClass_QQResultObjects::AddLocationObject(const QString& AId, const QString& AVisName) {
    return Add(TQQResultObjectType::tmofot_location, AId, AVisName);
}

TQClass_QQResultObject* TQClass_QQResultObjects::AddMesPointObject(const QString& AId, const QString& AVisName) {
    return Add(TQQResultObjectType::tmofot_mespoint, AId, AVisName);
}

bool TQClass_QQResultObjects::UseThisProject(const QString& AProjectID) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQResultObject* object = ResultObject(i); object && object->PRJID() == AProjectID)
            return true;
    return false;
}

bool TQClass_QQResultObjects::OnlyLocations() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQResultObject* object = ResultObject(i);
            object && object->ObjectType() == TQQResultObjectType::tmofot_mespoint)
            return false;
    return true;
}

bool TQClass_QQResultObjects::OnlyMesPoints() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQResultObject* object = ResultObject(i);
            object && object->ObjectType() == TQQResultObjectType::tmofot_location)
            return false;
    return true;
}

void TQClass_QQResultObjects::GetObjectIDs(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQResultObject* object = ResultObject(i)) AList.Add(object->ObjectIdent());
}

void TQClass_QQResultObjects::GetObjectIDs(TStringList& AIds, TStringList* ANames, const QString& AINVType) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_QQResultObject* object = ResultObject(i);
        if (!object || (!AINVType.isEmpty() && !SameText(object->INVTYPE(), AINVType))) continue;
        // The ids are added to whatever the list holds. Each object adds to both lists in the same
        // step, and its name line repeats the id, so it can be read on its own.
        AIds.Add(object->ObjectIdent());
        if (ANames) ANames->Add(object->ObjectIdent() + QLatin1Char('\t') + object->VisName());
    }
}

void TQClass_QQResultObjects::GetObjectIDsDictionary(TStringList& ANames) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQResultObject* object = ResultObject(i))
            ANames.Add(object->ObjectIdent() + QLatin1Char('\t') + object->VisName());
}

void TQClass_QQResultObjects::GetObjectINVTypes(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQResultObject* object = ResultObject(i); object && AList.IndexOf(object->INVTYPE()) < 0)
            AList.Add(object->INVTYPE());
}

void TQClass_QQResultObjects::RemoveUnkeepedSequenceObjects() {
    // Walks backwards because freeing an object moves those behind it, which have been visited
    // already.
    for (int i = Count() - 1; i >= 0; --i)
        if (TQClass_QQResultObject* object = ResultObject(i); object && !object->KeepSequence) FreeCollectionItem(object);
    ResetKeepSequence();
}

void TQClass_QQResultObjects::ResetKeepSequence() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QQResultObject* object = ResultObject(i)) object->KeepSequence = false;
}

// ---------------------------------------------------------------------------------------------------------------
// The result

void TQClass_QQResult::InitProperties() {
    inherited::InitProperties();
    // The numbers 1 and 2 are the places Objects and Projects read from.
    InitQuarvoClass(TQClass_QQResultObjects::Class(), 1);
    InitQuarvoClass(TQClass_ProjectList::Class(), 2);
}

TQClass_QQResultObjects* TQClass_QQResult::Objects() const {
    return GetObjectAs<TQClass_QQResultObjects>(1);
}

TQClass_ProjectList* TQClass_QQResult::Projects() const {
    return GetObjectAs<TQClass_ProjectList>(2);
}

// An id that is already there keeps its stored parameters; the ones passed in are not merged into
// them. A new project is appended last, so its index is the count less one.
int TQClass_QQResult::CheckAddProject(const TQClass_ProjectParams& AProjectParams) {
    TQClass_ProjectList& projects = *Projects();
    if (const TQClass_ProjectParams* found = projects.FindProjectParams(AProjectParams.PrjID()))
        return found->CollectionIndex();
    projects.AddClassCopyToCollection(&AProjectParams);
    return projects.Count() - 1;
}

void TQClass_QQResult::Clear() {
    Objects()->FreeAll();
    Projects()->FreeAll();
}

// Meant for when the objects are final: a project whose objects are added only later would be
// freed. Each project walks the object list up to its first hit, and the projects go backwards so
// that freeing one does not shift those still to be tested.
void TQClass_QQResult::DeleteUnUsedProjects() {
    TQClass_ProjectList& projects = *Projects();
    for (int i = projects.Count() - 1; i >= 0; --i)
        if (TQClass_ProjectParams* project = projects.Project(i);
            project && !Objects()->UseThisProject(project->PrjID()))
            projects.FreeCollectionItem(project);
}

} // namespace quarvo
