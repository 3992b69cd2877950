// The AGS export of "Publish and export": the objects of an object query, or one object, written as AGS 4 transfer
// files. The method writes the TRAN group (from its one-row table) and the DETL group (the sub-layers of the ground
// description) itself; every other group comes from a layout of the export configuration's report "AGSExport".
//
// Failure behaviour: a missing report raises 3304, a configuration that cannot be loaded raises its loading error;
// files of earlier passes stay written. A missing legend query or a failing legend calculation is only a warning
// (text 1792, two line breaks and the reason), and the DETL rows are written all the same. A written file that
// lacks a group every AGS 4 file holds, or the LOCA row of a row of another group, is written all the same and named
// in the warning after the run with what it lacks (AGSFileProblems). The current description type is cleared when
// an export ends, also after an error.
#pragma once

#include "exchange/publications/TQClass_PublicationMethod.h"
#include "platform/StringList.h"

#include <memory>

namespace quarvo {

class TQClass_QQQuery;
class TQClass_QQResult;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_Table;

// The lines written as a text file in the system's ANSI code page, each ended by CR LF, replacing the file only
// when complete (EFCreateError or EWriteError otherwise).
void SaveLinesAnsi(const TStringList& ALines, const QString& AFileName);
// One quoted AGS field: the value in double quotes, a double quote inside it doubled.
QString AGSQuoted(const QString& AValue);
// A line of quoted fields joined by commas.
QString AGSLine(const QStringList& AFields);
// A depth with two decimals, rounded half away from zero; "NAN" for no number.
QString AGSDepth(double AValue);
// The fields of a line of quoted fields (a doubled double quote inside a field is one); a text outside quotes is
// taken as it stands up to the next comma.
QStringList AGSFields(const QString& ALine);
// What a receiver of the file's lines would refuse: the groups PROJ, TRAN, UNIT and TYPE that every AGS 4 file
// holds, and the LOCA rows that the rows of other groups name by LOCA_ID. One line per finding, naming the groups
// or the group and location; none for a complete file. The lines are English: no numbered text says this.
QStringList AGSFileProblems(const TStringList& ALines);

// Class 1273.
class TQClass_PublicationMethodExportAGS : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodExportAGS, TQClass_PublicationMethod)
public:
    static constexpr quint16 ClassNumber = 1273;
    ~TQClass_PublicationMethodExportAGS() override;
    void InitRuntime() override;
    // The TRAN table and its record, the edition from the configuration's name, the dictionary "%IMDAEV".
    void AfterInitProperties() override;
    void InitHelp() override { SetHelpClassID(56); }
    // Text 5416 "Export to AGS-format".
    QString GetUserClassName() const override;
    void InitMethod() override;
    void Execute() override;
    // The configuration file exists and a description type is chosen.
    bool GetExecuteEnabled() const override;
    int MethodVUID() const override { return 73; }

    // "4.1" into TRAN_AGS when the name contains "AGSExport_4-1" (case-sensitive), else "4.0".
    void SetAGSVersion(const QString& AFileName);
    // GEOL, DETL, TRAN and every group a layout of the configuration's report names (without leading "**").
    void PrepareBlockList();
    bool IsGroupEnabled(const QString& AName) const;
    void DoExport(const QString& AFileName);
    // Writes the files; the first legend warning and the problems of the written files, or an empty text.
    QString ExportToFiles(TQClass_QQQuery& AQuery, const QString& AProjectID, int AObjectID);
    void AddGroupTRAN(TStringList& ALines) const;
    // The DETL block of the objects of the result; the first legend warning or an empty text.
    QString AddGroupDETL(TStringList& ALines, const TQClass_QQResult& AResult);
    // The DATA lines of the object's sub-layers; the legend warning or an empty text.
    QString AddDETLRows(TStringList& ALines, TQClass_QuarvoObject& AObject, const QString& ADescriptionType);
    QString CalcLegendUnits(TQClass_QuarvoObject& AObject, const QString& ADescriptionType);

    TQClass_Table* TRANTable() const { return FTRANTable.get(); }
    TQClass_Record* TRANRecord() const { return FTRAN_TABLE_Record_Intf; }
    TStringList* BlockList() const { return FBlockList.get(); }

    QString FUsedConfigFile;
    bool FUseSingleFiles = false;
    bool FUseBlockList = false;
    int FDescriptionItemIndex = -1;
    QString FDescriptionTypeDesc;
    TExportMode FExportMode = TExportMode::em_Query;
    QString FExportFileName;

private:
    std::unique_ptr<TQClass_Table> FTRANTable;
    TQClass_Record* FTRAN_TABLE_Record_Intf = nullptr;
    std::unique_ptr<TStringList> FBlockList;
};

} // namespace quarvo
