// The well-design takeover of the object data editor: the user picks an open database, one of its projects and an
// object of that project whose well design the edited object may take (the same object type, or a type that
// exchanges well data with it); OK loads that object, without its sounding data, into the source object. The
// editor then copies the well design over.
//
// The entry refuses before the dialog when the edited object's well design has measuring points with measurements
// (6131) and asks before replacing any other well design (3285, No the default). A chosen object without well
// design shows 3284 and is cleared again; the dialog stays open. Nothing here writes to a database.
#pragma once

#include "shell/Q3BForm.h"

#include <QList>
#include <QPair>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_DBData_Object;
class TQClass_QuarvoEditObject;
class TQOMDB_Database;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoListView;

// The caption of the database and the name of the project chosen last in the dialog, for the whole program run.
inline QString GetAusbauLastDatabase;
inline QString GetAusbauLastProject;

class TDlgGetAusbau : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgGetAusbau(QWidget* AOwner = nullptr);
    ~TDlgGetAusbau() override;

    void SetControlText() override;
    // Lists the open databases and selects the one chosen last (handled as clicked).
    void ListDatabases();
    // The database's projects listed and the one chosen last selected (handled as clicked); nothing for none.
    void DatabaseClick(TQOMDB_Database* ANode);
    // The selected project opened and its objects listed; nothing without a selected project.
    void ProjectClick();
    // The objects that can give well design to the destination, without the destination itself; OK enabled when
    // there is one.
    void FillObjectList();
    // The selected object loaded into SourceObject: with well design the dialog ends with OK, else the source is
    // cleared and 3284 shown. Nothing without a selection.
    void ButtonOKClick();

    TQuarvoLabel* LB1;
    TQuarvoLabel* LBDB;
    TQuarvoLabel* LBPrj;
    TQuarvoLabel* LBObj;
    TQuarvoListView* DBListView;
    TQuarvoListView* PrjListView;
    TQuarvoListView* LocListView;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonHelp;

    TQOMDB_Database* SourceDB = nullptr;
    TQClass_Database* SourceDatabase = nullptr;
    TQClass_DatabaseProject* SourcePrj = nullptr;
    TQClass_QuarvoEditObject* SourceObject = nullptr;
    TQClass_QuarvoEditObject* DestinationObject = nullptr;

private:
    // Project id and object number of each row of LocListView, in row order.
    QList<QPair<QString, int>> FObjects;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;
};

// Takes the well design over: ASourceObject (an empty edit object) is filled from the object the user chooses for
// ADestinationObject. True only when the dialog ended with OK and ASourceObject holds well design.
bool ExecuteGetAusbauDialog(TQClass_QuarvoEditObject& ASourceObject, TQClass_QuarvoEditObject& ADestinationObject);

} // namespace quarvo
