// The built-in table structures of the program: the system tables of a project database (registries of objects,
// monitoring points and samples, measurement registries, the document archive, dictionary and sign tables, object
// types and table types, project tables) and the fixed in-memory tables (layer-query results, grain-size working
// tables, parameter and object links, ...). Code that reads, creates or writes one of these tables asks for its
// structure by logical name; the physical table name in a database is the logical name with the database's prefix.
//
// The structures are built once per instance from the constant lists of tables/QuarvoSystemSchemaData.h and not
// changed afterwards. A start asks for a few of the tables only: each structure is made with its description, and its
// fields are added when the structure is first asked for (or when TableStructures hands out the whole list). The
// tables whose name ends in "SYSEXTSTR" are no tables of their own: they hold the extension fields that
// GetSystemStructureWithExt appends to the table of the name without the suffix.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

#include <mutex>

namespace quarvo {

class TQClass_TableStructure;
class TQClass_TableStructures;

// Class 953: 1 TableStructures, the built-in structures in the order of the table list.
class TQClass_SystemStructures : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SystemStructures, TQ_Quarvo)
public:
    // Declares 1 and builds the structures into it. Loaded structures are replaced: the built-in schema is the
    // program's, never data.
    void InitProperties() override;
    // A stored or compared instance holds every structure with its fields.
    void BeforeTQStore() override;
    void BeforeCompare() override;

    // Every structure with its fields.
    TQClass_TableStructures* TableStructures() const;
    // The first structure whose descriptor equals ATAB_Desc without regard to case, with its fields; none when there
    // is none. The result belongs to this object: callers copy it. Safe to call from several threads at once.
    TQClass_TableStructure* GetSystemStructure(const QString& ATAB_Desc) const;
    // AStructure becomes a copy of the structure ATAB_Desc (unchanged when there is none); then the fields of the
    // structure ATAB_Desc + "SYSEXTSTR", when there is one, are appended to its field definitions.
    void GetSystemStructureWithExt(const QString& ATAB_Desc, TQClass_TableStructure* AStructure) const;

private:
    void BuildSystemStructures();
    // Adds the fields of a structure whose fields are not in yet; FLock is held.
    static void CompleteStructure(TQClass_TableStructure& AStructure);

    // Guards the look-up and the adding of fields.
    mutable std::mutex FLock;
};

// The program's system structures: made with the global roots at start-up (CreateSystemStructures), freed with
// them at shut-down (FreeSystemStructures); nil outside.
inline TQClass_SystemStructures* QuarvoSystemStructures = nullptr;
// A new instance in QuarvoSystemStructures; one that exists already is freed after the new one is built.
void CreateSystemStructures();
void FreeSystemStructures();
// GetSystemStructure of QuarvoSystemStructures; none while it does not exist.
TQClass_TableStructure* GetSystemStructure(const QString& ATAB_Desc);

} // namespace quarvo
