// The move into the archive of the TARV network (command 35): started on an object or an object query of a working
// database, it moves each borehole with an archive number into the archive project of its TK25 map sheet ("TK" +
// the sheet number) of a chosen archive database and deletes it from the working database. A borehole whose
// project has no sheet number, whose coordinates lie on another sheet, whose sheet has no archive project, or whose
// archive number the target project holds already, stays where it is. The window closes after its one run.
#pragma once

#include "plugins/customer/ArchiveMethodForm.h"

#include <QStringList>

namespace quarvo {

class TPTO_Protokoll;
class TQClass_Database;
class TQClass_QuarvoObject;
class TQOMDB_Database;
class TQOMDB_Object;
class TQOMDB_ObjectQuery;

// The TK25 sheet number of a project id: the first of the four-character pieces at the first, second and third
// character that reads as a non-zero integer; 0 when none does.
int TK25SheetOfProjectID(const QString& AProjectID);
// The TK25 sheet number of a Gauss-Krueger position (Bessel ellipsoid, zone from the easting).
int TK25SheetOfPosition(double AEasting, double ANorthing);
// The archive project id of a sheet: "TK" followed by the number.
QString TK25ProjectID(int ASheet);

class TMeth_TARV_MoveToArchive : public TArchiveMethodForm {
public:
    explicit TMeth_TARV_MoveToArchive(QWidget* AOwner = nullptr);

    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    // As the archive import, and the node must have an object-query node (itself or the one above it).
    bool PrepareNode() override;
    // The query node is selected and the tree gets the focus.
    void ExecuteModalOK(bool& TreeFocus) override;

    void DBListViewClick() override;
    void ButtonOKClick() override;
    // Moves the loaded borehole into its archive project; its nodes leave the tree of the working database. True
    // when it was moved (added to the archive and deleted here).
    bool MoveObjectToArchive(TQClass_QuarvoObject& ASource);

    TQOMDB_ObjectQuery* TheQueryNode = nullptr;
    TQOMDB_Database* DestDB = nullptr;
    TQClass_Database* SourceDB = nullptr;

private:
    // the project ids touched by the run, sorted, each once
    QStringList FTouchedProjects;
};

void RegisterTARVMoveToArchiveClass();

} // namespace quarvo
