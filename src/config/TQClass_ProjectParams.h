// The projects of a project database: the parameters of one project (its row in the project-manager table LOCPRMGR),
// the list of the projects of a database and the list of the opened projects.
//
// A project id has six characters and is compared without regard to case. The objects of a project may be stored
// under further project ids (a project copied in from another database keeps its objects' ids): PrjIDs holds every
// id under which the project's objects are found, PrjID among them, and HasPrjID answers for all of them.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_StringList;

// Bits of PrjOptions.
inline constexpr quint32 PrjOpt_IsReadOnly = 1u << 0;
inline constexpr quint32 PrjOpt_NoObjectInsert = 1u << 1;
inline constexpr quint32 PrjOpt_NoObjectDelete = 1u << 2;
inline constexpr quint32 PrjOpt_NoObjectExport = 1u << 3;
inline constexpr quint32 PrjOpt_QueryReadOnly = 1u << 4;
inline constexpr quint32 PrjOpt_ProjectIsHidden = 1u << 5;
inline constexpr quint32 PrjOpt_NoProjectDelete = 1u << 7;

// One project (class 139): 1 PrjID, 2 PrjName, 3 PrjAlias, 4 PrjOptions (unsigned 32-bit), 5 PrjAuthor,
// 6 PrjCreateDate (date-time), 7 PrjDatabaseName, 8 EnhancedProjectParams (further project values), 9 PrjGUID,
// 10 PrjIDs.
class TQClass_ProjectParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ProjectParams, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override { return PrjName(); }
    int GetImageIndex() const override { return 99; }
    QString GetDescriptor() const override { return PrjID(); }

    // The id becomes Value; when it differs from the old one without regard to case, the old id leaves PrjIDs
    // (exact text) and Value joins it.
    void SetPrjID(const QString& Value);
    // PrjID or one of PrjIDs equals APrjID without regard to case.
    bool HasPrjID(const QString& APrjID) const;
    // Empty id (SetPrjID), name, alias, author and database name; options and creation date 0; no further values.
    // PrjGUID and the further ids stay.
    void ClearProperties();

    QString PrjID() const { return GetPVString(1); }
    QString PrjName() const { return GetPVString(2); }
    void SetPrjName(const QString& Value) { SetPVString(2, Value); }
    QString PrjAlias() const { return GetPVString(3); }
    void SetPrjAlias(const QString& Value) { SetPVString(3, Value); }
    quint32 PrjOptions() const { return GetPVWord32(4); }
    void SetPrjOptions(quint32 Value) { SetPVWord32(4, Value); }
    QString PrjAuthor() const { return GetPVString(5); }
    void SetPrjAuthor(const QString& Value) { SetPVString(5, Value); }
    double PrjCreateDate() const { return GetPVTDateTime(6); }
    void SetPrjCreateDate(double Value) { SetPVTDateTime(6, Value); }
    QString PrjDatabaseName() const { return GetPVString(7); }
    void SetPrjDatabaseName(const QString& Value) { SetPVString(7, Value); }
    TQClass_StringList* EnhancedProjectParams() const;
    QString PrjGUID() const { return GetPVString(9); }
    void SetPrjGUID(const QString& Value) { SetPVString(9, Value); }
    TQClass_StringList* PrjIDs() const;

    bool IsReadOnly() const { return PrjOptions() & PrjOpt_IsReadOnly; }
    bool NoObjectInsert() const { return PrjOptions() & PrjOpt_NoObjectInsert; }
    bool NoObjectDelete() const { return PrjOptions() & PrjOpt_NoObjectDelete; }
    bool NoObjectExport() const { return PrjOptions() & PrjOpt_NoObjectExport; }
    bool QueryReadOnly() const { return PrjOptions() & PrjOpt_QueryReadOnly; }
    bool ProjectIsHidden() const { return PrjOptions() & PrjOpt_ProjectIsHidden; }
    bool NoProjectDelete() const { return PrjOptions() & PrjOpt_NoProjectDelete; }
    bool CanDelete() const { return !IsReadOnly() && !NoProjectDelete(); }

    // The user renamed the database of the project (not stored).
    bool DatabaseNameChanged = false;
};

// The projects of a database (class 215), an owning list of TQClass_ProjectParams.
class TQClass_ProjectList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ProjectList, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_ProjectParams* Project(int AIndex) const;
    // The first project (in list order) that has the id (HasPrjID); none when there is none.
    TQClass_ProjectParams* FindProjectParams(const QString& APrjID) const;
    // The first project whose PrjGUID equals the GUID exactly; none when there is none.
    TQClass_ProjectParams* FindProjectParamsByGUID(const QString& AProjectGUID) const;
    // PrjGUID of FindProjectParams; empty when there is none.
    QString FindProjectGUID(const QString& APrjID) const;
    // Appends a copy unless a project with its id is listed.
    void CheckAddProjectParams(const TQClass_ProjectParams& AProjectParams);
    // Frees the project FindProjectParams finds.
    void RemoveProjectParams(const QString& APrjID);
    // PrjDatabaseName of every project.
    void ChangeDatabaseName(const QString& ADatabaseName);
};

// The opened projects of a database (class 1072), an owning list of TQClass_ProjectParams.
class TQClass_DatabaseProjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DatabaseProjects, TQ_Quarvo)
public:
    void InitProperties() override;
    // The first project whose PrjID equals APrjID without regard to case; none when there is none.
    TQClass_ProjectParams* FindProjectParams(const QString& APrjID) const;
};

} // namespace quarvo
