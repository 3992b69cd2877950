// The map-sheet import of external boreholes (command 9, network switch NetworkWESKB): started on the archive
// database's node, it takes every ready borehole ("PUSNSTV1", "PUSNSTV2") of a project of another open database,
// adds it under a new number and with new GUIDs to the archive project of its map sheet ("MB" and the sheet's
// number as four digits) and deletes it from its project. A borehole that is not ready stays and gets one protocol
// line that tells why; an error in loading, adding or deleting ends the run, and a borehole whose add failed is never
// deleted. The run protocol is shown at the end and the window stays open.
#pragma once

#include "shell/Q3BForm.h"

#include <QList>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;

namespace quarvo {

class TPTO_Protokoll;
class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_DBData_Object;
class TQOMDB_Database;
class TQuarvoListBox;

// The archive project id of a map sheet: "MB" and the trimmed sheet number padded with zeros to four digits. A sheet
// that is no number of at most four digits names no project: AIsSheet false, and the id is "MB" with the trimmed
// text (for the protocol).
QString PUSN_TargetProjectID(const QString& ATK25, bool& AIsSheet);
// The protocol prefix of a borehole: long name, " [", the number with four digits, "][", the type, "]: ".
QString PUSN_LinePrefix(const QString& ALongName, int AObjectID, const QString& AObjectType);

class TPUSN_ImpExt : public TQuarvoMethodForm {
public:
    explicit TPUSN_ImpExt(QWidget* AOwner = nullptr);
    ~TPUSN_ImpExt() override;

    void CreateHintsAndTags() override;
    // Icon, no destination, ButtonOK disabled, the object data layer.
    void InitMethodForm() override;
    // The projects detached from the lines, the object data layer freed.
    void DoneMethodForm() override;
    // Only a database node: it becomes the destination, and PrjList lists every opened project of every other
    // database of the application (databases in list order, projects in cache order), none selected.
    bool PrepareNode() override;
    // Enables ButtonOK when a line is selected; never disables it.
    void PrjListClick();
    // The import of the selected project's boreholes; nothing without a destination or when the selected project is
    // no longer opened in its database.
    void ButtonOKClick();

    // The project of a line with its database (not owned).
    struct TProjectLine {
        TQClass_Database* Database = nullptr;
        TQClass_DatabaseProject* Project = nullptr;
    };

    TQOMDB_Database* FDestination = nullptr;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;
    // One entry per line of PrjList.
    QList<TProjectLine> FLines;

    QLabel* Image1 = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDB = nullptr;
    TQuarvoListBox* PrjList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    // The run over the source project's objects into the destination; the protocol filled.
    void ImportProject(TQClass_Database& ASource, TQClass_DatabaseProject& AProject, TPTO_Protokoll& AProtocol);
};

// The command's window class.
void RegisterPUSNImportCommand();

} // namespace quarvo
