// The SEP1-to-SEP3 conversion of a database (command 121, docked, on an open database node while the switch
// DBSep3Convert is on): the projects of a source database, dropped from the database tree onto the source field,
// are copied project by project into the database whose node started the window, and on the way the layer
// description of every object is converted from the network's SEP1 object type to "ABDBSEP3".
//
// Per project a protocol file (project id + ".txt") and per failed object an error file (project id + "_" +
// position + ".txt") are written into the folder of the chosen project-list file, UTF-8 with CR LF. A project id
// becomes part of those names with every character that a file name may not hold replaced by "_".
//
// Failure behaviour: the window is not made when the conversion configuration cannot be loaded (6100 over the
// cause) or has no conversion for the network's object type (6097). During a run an object whose conversion or add
// fails gets its error file and the run goes on (the add rolled back); any other error ends the run, closes the open
// destination project, writes no protocol for it and passes on to the error dialog. Projects present in the
// destination are passed over.
#pragma once

#include "editors/management/ManagementForm.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_DBData_Object;
class TQClass_DictCodeTransformer;
class TQClass_ObjectConversion;
class TQClass_ObjectConvertConfig;
class TQClass_ObjectConvertOptions;
class TQClass_ProjectList;
class TQClass_QuarvoObject;
class TQClass_SvzCodeTransformer;
class TQOMDB_Database;
class TQOMDB_Project;

class TImportQueriesDlg : public TManagementMethodForm {
public:
    // Loads the standard conversion configuration and takes the conversion of the network's object type; raises
    // 6100 over the load error, or 6097 with the object type.
    explicit TImportQueriesDlg(QWidget* AOwner = nullptr);
    ~TImportQueriesDlg() override;

    int GetHelpID() override { return -1; }
    void SetHelpCtrlClassMode() override {}
    // Only database nodes; the first one becomes the destination for the window's life.
    bool PrepareNode() override;

    // The SEP1 object type of the user network that the switches of SpecialFunctions choose.
    static QString NetworkObjectType();

    // A drag from an object-manager tree whose selected node offers this command.
    bool Edt_SrcDatabaseDragOver(QObject* ASource) const;
    void Edt_SrcDatabaseDragDrop(QObject* ASource);
    // The open dialog for the project-list file; cancelled: nothing changes.
    void Btn_DBClick();
    // The project-list file: its lines become the project ids, the report folder its folder.
    void SetQueryFile(const QString& AFileName);
    void Btn_OKClick();
    void Btn_EndClick();
    void SetControls();

    // The run over the source node's projects.
    void ConvertProjects();

    // The names of the report files; the project id with the characters a file name may not hold replaced.
    static QString ProtocolFileName(const QString& AProjectID);
    static QString ErrorFileName(const QString& AProjectID, int APosition);
    // A bound text: its integer, or -1 for an empty or non-integer text.
    static int BoundOf(const QString& AText);

    TQOMDB_Database* FDstDBNode = nullptr;
    TQClass_Database* FDstDatabase = nullptr;
    TQOMDB_Database* FSrcDBNode = nullptr;
    TQClass_Database* FSrcDatabase = nullptr;
    QString FQueryFile;
    QString FListPath;
    TStringList FPrjIdList;
    QString FAskTab;
    QString FAskCol;
    QString FUsedLoctype;
    std::unique_ptr<TQClass_ObjectConvertConfig> FObjectConvertConfig;
    TQClass_ObjectConversion* FObjectConversion = nullptr;
    TQClass_ObjectConvertOptions* FObjectConvertOptions = nullptr;
    TQClass_DictCodeTransformer* FDictTransformer = nullptr;
    TQClass_SvzCodeTransformer* FSvzTransformer = nullptr;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;
    TDateTime FStart = 0;
    TLayerStatistic FStatistic;
    // The conversion's lines of the current project.
    TStringList FConvLines;

    QLineEdit* Edt_SrcDatabase = nullptr;
    QGroupBox* GBWhat = nullptr;
    QPushButton* Btn_DB = nullptr;
    QLabel* Lab_Auswahl = nullptr;
    QLabel* Lab_Selected = nullptr;
    QLineEdit* Edt_Praefix = nullptr;
    QLineEdit* Edt_Projekt = nullptr;
    QLineEdit* Edt_ProjektExclude = nullptr;
    QLineEdit* Edt_LocidStart = nullptr;
    QLineEdit* Edt_LocidEnd = nullptr;
    QPlainTextEdit* Mem_Excludes = nullptr;
    QPlainTextEdit* Mem_ExcludePrj = nullptr;
    QCheckBox* CBx_Casing = nullptr;
    QCheckBox* CBx_Sampling = nullptr;
    QCheckBox* CBx_DataSequences = nullptr;
    QGroupBox* GpBCopyOptions = nullptr;
    QCheckBox* CBxMES = nullptr;
    QCheckBox* CBxADC = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_End = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // The fixed and numbered texts of the controls (also on a language change).
    void CreateHintsAndTags() override;
    // The conversion, its options and transformers made current.
    void UseConversion(TQClass_ObjectConversion* AConversion);
    // P1 to P9 for one child of the source node.
    void ConvertProject(TQOMDB_Project& ANode, const TQClass_ProjectList& ADstProjects, int AStartBound, int AEndBound,
                        bool& AStop);
    // O1 to O8 for one object of the list; false when it was passed over before the conversion.
    bool ConvertObject(TQClass_DatabaseProject& ANewProject, const QString& AProjectID, int APosition, int AObjectID,
                       const QString& AObjectType, const QString& ALongName, int AStartBound, int AEndBound);
    void WriteErrorFile(const QString& AProjectID, int APosition, TStringList& AErrLines, const std::exception& E);
};

void RegisterImportQueriesClass();

} // namespace quarvo
