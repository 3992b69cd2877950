// The new-object window (command 36): the user picks an object type among those the system library offers for new
// objects, and the window writes a new object of that type with its type's defaults into the project of the start
// node, selects its node in the tree and has the object data editor open on it (code 8 of the command message).
//
// Digitising mode: a caller hands the command start parameters (the text of an INI file, see
// ReadCreateObjectStartParams) with coordinates, a name, a target project, an object type and general-data values;
// the window then offers the projects of the database and writes the given values into the new object, and with a
// known type and a fixed project it creates the object without showing itself. The mode also makes information
// objects (type "YOVAUSKT"), whose name is a running number of a year and a map-sheet key
// (FormatInformationNumber).
//
// Failures: a project that takes no new objects, or any failure of the write, is raised by the object writer (2011,
// the line 2013) with nothing of the object left; the window then stays open with OK enabled. A cancelled link or
// template choice abandons without a message. Errors while the standard measurement programs are made are ignored:
// the object stays.
#pragma once

#include "editors/management/ManagementForm.h"
#include "platform/ClassInfo.h"
#include "platform/StringList.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quarvo {

class TQ_Quarvo;
class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_DBData_Object;
class TQOMDB_Database;
class TQOMDB_Object;
class TQOMDB_ObjectQuery;
class TQuarvoListView;
class TQuarvoTreeNode;

// The object type of information objects and the marker that stands for it in the start parameters.
inline const QString InformationObjectType = QStringLiteral("YOVAUSKT");
inline const QString InformationObjectMarker = QStringLiteral("Auskunft Kolven Berlin");
// The project descriptor whose information numbers carry no map-sheet key.
inline const QString InformationProjectAll = QStringLiteral("ALLAUS");
// The first year of the year list of information objects (the last is the current year).
inline constexpr int InformationFirstYear = 1990;

// The values a digitising caller hands over, and what the window made of them for an information object.
class TDigitizeData : public TObject {
public:
    double DigXM = 0;
    double DigYM = 0;
    // Six characters, or several ids separated by commas.
    QString DigPRJID;
    QString DigName;
    // The object type to preselect, or InformationObjectMarker.
    QString ObjectTypeDescriptor;
    // Lines NAME=VALUE of general-data values.
    TStringList FieldValues;
    QString Invid;
    QString AuskunftKennung;
    // "A" or "B".
    QString Typ;
    // Called, when set, after an information object was created.
    TNotifyEvent OnDigitizeReady;
};

// Reads the start parameters from the INI text into AData: section "Params", key "ApplyFieldValues" ("1" or "True"
// in any case switches digitising on; any other value reads nothing more and answers false), "XCOORD" and "YCOORD"
// read strictly (a text that is no number raises EConvertError), "PRJID", "Name", "ObjectType"; every line of the
// section "FieldValues" into FieldValues as it stands. Whether digitising is on.
bool ReadCreateObjectStartParams(const QString& AIniText, TDigitizeData& AData);

// The information number: for the project descriptor "ALLAUS" "A-" + year + "-" + running number (four digits);
// for any other the descriptor without its first two characters, "-9-", the map-sheet number (four digits), "-",
// the year, "-" and the running number (four digits).
QString FormatInformationNumber(const QString& AProject, const QString& AYear, int AMapSheetNumber, int ARunningNumber);

// The general-data lines a digitised object receives, in this order: LONGNAME (the name), XCOORD and YCOORD (general
// notation with "."), SHORTNAME, ZCOORDB and ZCOORDE from the field values, then every field value line (so that a
// field value wins over the lines before it).
void CreateObjectReplaceLines(const TDigitizeData& AData, const QString& AName, double AX, double AY,
                              TStringList& ALines);

class TMethLocationCreate : public TManagementMethodForm {
public:
    explicit TMethLocationCreate(QWidget* AOwner = nullptr);
    ~TMethLocationCreate() override;

    int GetHelpID() override { return 143; }
    // A property text with the start parameters (ReadCreateObjectStartParams); any other object is ignored.
    void AssignStartParams(TQ_Quarvo* Params) override;
    // False without a database at the node, and outside digitising mode without a project or an object-query node
    // (an objects node gives its all-objects query node). Fills the type list with the type created last selected.
    bool PrepareNode() override;
    // Creates the object without the window: with the special switch NetworkDOLK and exactly one offered type, or in
    // digitising mode with a known type and one project id given. A failure is reported and the window shows.
    bool ExecuteWithoutShow() override;
    // With the new object's node found: code 8 to the main window and no tree focus.
    void ExecuteModalOK(bool& TreeFocus) override;
    void SetHelpCtrlClassMode() override;

    // The OK step: creates the object of the selected type; false when nothing was created (no type, a cancelled
    // choice, no project in digitising mode). Errors of the write pass on.
    bool CreateObject();
    // The information number of the selected year and project into FieldValues, Typ, AuskunftKennung and EDName;
    // empty when the database has no structure "YOVAUSST". Reads the next free numbers of the information table.
    QString BuildInformationNumber();
    // The selected type's descriptor; empty without selection.
    QString SelectedObjectType() const;

    TQOMDB_Database* DBNode = nullptr;
    TQClass_DatabaseProject* PrjObj = nullptr;
    TQClass_Database* Database = nullptr;
    int CreatedLocID = -1;
    QString UsedPrjID;
    TQOMDB_ObjectQuery* FQueryNode = nullptr;
    TQOMDB_Object* NewObjectNode = nullptr;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;
    bool VYRADigitize = false;
    std::unique_ptr<TDigitizeData> DigitizeData;

    QLabel* LBHelp = nullptr;
    QGroupBox* GBTypes = nullptr;
    TQuarvoListView* DescView = nullptr;
    QWidget* PNMesProg = nullptr;
    QLabel* MesProgIcon = nullptr;
    QLabel* LBMesProgTitle = nullptr;
    QLabel* LBMesProgHelp = nullptr;
    QCheckBox* CBMessProg = nullptr;
    QLabel* LBMPE = nullptr;
    QWidget* PNDigitize = nullptr;
    QGroupBox* GBDest = nullptr;
    TQuarvoListView* PrjView = nullptr;
    QWidget* PNInfo = nullptr;
    QLabel* LBDestInfo = nullptr;
    QGroupBox* GBObject = nullptr;
    QLineEdit* EDName = nullptr;
    QComboBox* CBD_Year = nullptr;
    QDoubleSpinBox* Spin_X = nullptr;
    QDoubleSpinBox* Spin_Y = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    bool PrepareInteractive(TQOM_Elementar* ANode);
    bool PrepareDigitizing(TQOM_Elementar* ANode);
    void FillTypeList();
    // The type row with exactly that descriptor; none when there is none.
    TQuarvoTreeNode* TypeRow(const QString& ADescriptor) const;
    void DescViewSelectItem();
    void UpdateMesProgInfo(const QString& AType);
    void CBD_YearChange();
    void PrjViewClickAuskunft();
    void ButtonOKClick();
    bool CreateInteractive(const QString& AType);
    bool CreateDigitized(const QString& AType);
    // The query refreshed and the new object's node selected and marked as just created.
    void SelectNewObject();
    bool IsInformationMarker() const;
    // The user chooses the project in the project list (no single project id was given).
    bool FChooseProject = false;
    // Reads the two running numbers and makes the number (the body of BuildInformationNumber).
    QString MakeInformationNumber(const QString& AYear, const QString& AProject);
};

} // namespace quarvo
