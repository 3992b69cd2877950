// The result of an object query: the objects or measuring points its last run found, and the parameters of every
// project they belong to. For a group the result is the group's stored content.
//
// A result object is known by its 16-character id: the project id (1-6), the object number with four digits
// (7-10), the measuring-point type (11-13, "???" for an object) and the measuring-point counter (14-16, "000" for an
// object). Ids compare as exact texts.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QHash>
#include <QString>

namespace quarvo {

class TQClass_ProjectList;
class TQClass_ProjectParams;
class TStringList;

// One object or measuring point (class 322): 1 ObjectType, 2 ObjectIdent, 3 VisName.
class TQClass_QQResultObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQResultObject, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // ExtendedInfo comes along.
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override { return VisName(); }
    // 98 for a measuring point, 97 otherwise.
    int GetImageIndex() const override;
    QVariant GetSortValue() const override { return VisName(); }

    TQQResultObjectType ObjectType() const { return static_cast<TQQResultObjectType>(GetPVByte(1)); }
    void SetObjectType(TQQResultObjectType Value) { SetPVByte(1, quint8(Value)); }
    QString ObjectIdent() const { return GetPVString(2); }
    void SetObjectIdent(const QString& Value) { SetPVString(2, Value); }
    QString VisName() const { return GetPVString(3); }
    void SetVisName(const QString& Value) { SetPVString(3, Value); }

    // Characters 1-6.
    QString PRJID() const { return ObjectIdent().left(6); }
    // Characters 7-10 as an integer; a part that is no number raises EConvertError.
    int LocationID() const;
    // Characters 1-10.
    QString SVObjectID() const { return ObjectIdent().left(10); }
    QString INVID() const { return ObjectIdent(); }
    // Characters 11-13.
    QString INVTYPE() const { return ObjectIdent().mid(10, 3); }
    bool FullLocationIDCalulated() const { return INVTYPE() != QStringLiteral("???"); }

    // Run-time only. SingleQueryIndex: the position of the single query that found the object in the list that the
    // run of the query whose result this is ran (its sequence queries for a sequence, else its single queries;
    // TQClass_QQQuery::ResultSingleQuery); -1 when none did. A copy into another result does not take it along.
    QString ExtendedInfo;
    bool KeepSequence = false;
    int SingleQueryIndex = -1;
};

// The result objects (class 323), an owning list of TQClass_QQResultObject.
class TQClass_QQResultObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQResultObjects, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_QQResultObject* ResultObject(int AIndex) const;
    TQClass_QQResultObject* FindObject(TQQResultObjectType AKind, const QString& AId) const;
    // The first object (not measuring point) whose first ten characters are the project id and the number with four
    // digits.
    TQClass_QQResultObject* FindLocationObject(const QString& AProjectID, int AObjectID) const;
    TQClass_QQResultObject* FindMesPointObject(const QString& AId) const;
    // Appended without a look for duplicates: the id project id + four-digit number + "???000", or the id given.
    // A number outside 0..9999 does not fit the id and raises 5931 with the id it would make.
    TQClass_QQResultObject* AddLocationObject(const QString& AProjectID, int AObjectID, const QString& AVisName);
    TQClass_QQResultObject* AddLocationObject(const QString& AId, const QString& AVisName);
    TQClass_QQResultObject* AddMesPointObject(const QString& AId, const QString& AVisName);
    // Refilling the list in place, as a query run again does: the object at AIndex becomes the object (not
    // measuring point) of the project id and number with that name, as AddLocationObject makes it; with AIndex the
    // count it is appended, else the object there is reused with its run-time fields reset. FreeFrom then frees the
    // objects from that index on. Objects are not freed and made again for every run; whoever held an object of the
    // earlier run must not take it for the same object any more.
    TQClass_QQResultObject* SetLocationObjectAt(int AIndex, const QString& AProjectID, int AObjectID,
                                                const QString& AVisName);
    void FreeFrom(int AIndex);
    // Room in the look-ups by id for ACount objects of the kind in all, so that adding them one by one does not
    // grow the look-ups again and again; nothing else changes.
    void ReserveLookups(TQQResultObjectType AKind, int ACount);
    // Refilling by adding, as a query run does: after BeginRefill the objects of the list are a supply, and each
    // object added (AddLocationObject, AddMesPointObject) is the next one of the supply with the new kind, id and
    // name and its run-time fields reset, or a new one when the supply is used up. Until EndRefill the look-ups by
    // id see only the objects added since BeginRefill; EndRefill frees what is left of the supply. A caller that
    // stops half-way calls EndRefill too, and keeps the objects added so far. Whoever held an object of the earlier
    // content must not take it for the same object any more.
    void BeginRefill();
    void EndRefill();
    // Some result object belongs to the project id.
    bool UseThisProject(const QString& AProjectID) const;
    // No measuring point / no object (both true for an empty list).
    bool OnlyLocations() const;
    bool OnlyMesPoints() const;
    void GetObjectIDs(TStringList& AList) const;
    // The ids (and with a name list the lines id + TAB + name) of the result objects of the measuring-point type
    // (without regard to case; every object for an empty type).
    void GetObjectIDs(TStringList& AIds, TStringList* ANames, const QString& AINVType) const;
    void GetObjectIDsDictionary(TStringList& ANames) const;
    // Every measuring-point type the list does not hold yet.
    void GetObjectINVTypes(TStringList& AList) const;
    // Frees every result object not marked KeepSequence, then clears the marks.
    void RemoveUnkeepedSequenceObjects();
    void ResetKeepSequence();

private:
    TQClass_QQResultObject* Add(TQQResultObjectType AKind, const QString& AId, const QString& AVisName);
    // The look-ups by id, made again when the list or one of its objects changed: the first index of each kind and
    // id, and of each object's first ten characters; while refilling, over the objects added since BeginRefill.
    void CheckIndex() const;
    bool IndexCurrent() const;
    // The objects the look-ups see: the refilled ones while refilling, else all.
    int IndexedCount() const { return FRefillPos >= 0 ? FRefillPos : Count(); }
    // While refilling: the index of the next object of the supply; -1 else.
    int FRefillPos = -1;
    mutable QHash<QString, int> FIdentIndex[2];
    mutable QHash<QString, int> FLocationIndex;
    mutable quint32 FIndexItemsVersion = 0;
    mutable quint32 FIndexChildrenVersion = 0;
    mutable bool FIndexValid = false;
};

// The result (class 324): 1 Objects, 2 Projects.
class TQClass_QQResult : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQResult, TQ_Quarvo)
public:
    void InitProperties() override;

    TQClass_QQResultObjects* Objects() const;
    TQClass_ProjectList* Projects() const;
    // The index of the project with the parameters' id; a copy of the parameters is appended first when there is
    // none.
    int CheckAddProject(const TQClass_ProjectParams& AProjectParams);
    // Frees all result objects and all projects.
    void Clear();
    // Frees every project that no result object uses.
    void DeleteUnUsedProjects();
};

} // namespace quarvo
