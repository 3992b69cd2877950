// The version history of an object type: one set per version, with what the version requires of a database that
// uses an older version (an action when the database is opened, and whether missing the version is an error or a
// warning) and the version's change-log text.
//
// Versions are texts of three numbers separated by points ("10.0.0" is above "2.1.0"); a text that cannot be read
// is neither lower nor higher than another.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_LocalizeStrings;
class TStringList;

// The version that a set describes unless it says otherwise.
inline constexpr QStringView DefaultObjectTypeVersion = u"1.0.0";

// One version (class 1392): 1 ActionType (byte, at_None), 2 ErrorType (byte, et_Error), 3 ValidVersionMessage,
// 4 ValidVersion, 5 VersionStr ("1.0.0"), 6 VersionMessage.
class TQClass_ObjectTypeVersionOptionSet : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeVersionOptionSet, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // VersionStr; text 8763 "Version option" when it is empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 529; }
    // VersionStr.
    bool CollectionCompareItemID(QString& ID) const override;

    // When the set applies: at_OnOpenDB when a database is opened, at_None never by itself.
    TActionType ActionType() const { return static_cast<TActionType>(GetPVByte(1)); }
    void SetActionType(TActionType Value) { SetPVByte(1, quint8(Value)); }
    // et_Error: a database without this version cannot be used; et_Warning: it can.
    TErrorType ErrorType() const { return static_cast<TErrorType>(GetPVByte(2)); }
    void SetErrorType(TErrorType Value) { SetPVByte(2, quint8(Value)); }
    // Shown when a database does not have the version.
    TQClass_LocalizeStrings* ValidVersionMessage() const;
    // The version a database must have reached; a set without it is not checked.
    QString ValidVersion() const { return GetPVString(4); }
    void SetValidVersion(const QString& Value) { SetPVString(4, Value); }
    QString VersionStr() const { return GetPVString(5); }
    void SetVersionStr(const QString& Value) { SetPVString(5, Value); }
    // The change-log text of the version.
    TQClass_LocalizeStrings* VersionMessage() const;

    // Run-time texts of a set copied into a result list: the object type's display name, the version found in the
    // database and the version of the system library.
    QString OTLongName() const { return FOTLongName; }
    void SetOTLongName(const QString& Value) { FOTLongName = Value; }
    QString DBVersionStr() const { return FDBVersionStr; }
    void SetDBVersionStr(const QString& Value) { FDBVersionStr = Value; }
    QString SysVersionStr() const { return FSysVersionStr; }
    void SetSysVersionStr(const QString& Value) { FSysVersionStr = Value; }

private:
    QString FOTLongName;
    QString FDBVersionStr;
    QString FSysVersionStr;
};

// The versions of an object type (class 1393), kept newest first: sorted when the run-time data are set up (after
// a stored list was read) and again before the list is written. Sets whose versions compare equal or cannot be
// compared keep their order.
class TQClass_ObjectTypeVersionOptionSets : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeVersionOptionSets, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void BeforeTQStore() override;
    // Text 8760 "Version options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 528; }
    // Item class TQClass_ObjectTypeVersionOptionSet, frame options {tcfb_allbuttons}, no minimum, order not
    // important.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_ObjectTypeVersionOptionSet* VersionSet(int Index) const;
    // Newest first.
    void SortByVersion();

    // The highest VersionStr; "1.0.0" when there is no set or none is higher.
    QString GetLastVersionStr() const;
    // Inserts a set at the front whose VersionStr is the text ("1.0.0" for an empty text).
    void PrepareVersionStrFromDB(const QString& AVersionStr);
    // A set is an error.
    bool HasError() const;
    // Walks the sets from the front while the version is lower than the set's: true at the first error among
    // them; false when the walk reaches a set that is not higher (or cannot be compared) or the end.
    bool HasError(const QString& AVersionStr) const;
    // Appends to AVersionSets a copy of every set of the action type that names a ValidVersion, unless a database
    // version is given that has reached that ValidVersion (equal or higher; an unreadable version has not); the
    // copies carry the three run-time texts.
    void GetObjectTypeValidVersionMessage(const QString& AObjectTypeVersionStrDB,
                                          const QString& AObjectTypeVersionStrSys, const QString& AOTLongName,
                                          TActionType AActionType, TQClass_ObjectTypeVersionOptionSets* AVersionSets);
    // Text 8797 with the database name, then per error set CR LF, its OTLongName, ": ", its ValidVersionMessage in
    // the interface language and "; ".
    QString GetErrorTexts(const QString& ADatabaseName) const;
    // Clears the list and adds, newest first, for every set whose VersionStr is higher than the start version (for
    // every set when the start version cannot be read): "version: " + the automatic entry of its VersionMessage,
    // then an empty line.
    void GetChangeLog(const QString& AStartVersionStr, TStringList& AList) const;
    // Appends the set "<version>.0.0" as an error, with the German version message text 6085 (with "10.1"), CR LF
    // and text 1067.
    void AddDBVersion(int AVersion);
};

} // namespace quarvo
