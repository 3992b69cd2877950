// The steps of a publication: the element base with its name, its active switch and the operations that a run calls,
// the ordered element list, and the five kinds of element (an SQL statement, saving the collected data, exporting
// ground descriptions, unpacking data sequences, closing the database) with their stored settings.
//
// Failure behaviour: ParseIDs raises EQuarvoError 2005 for a node whose project id is no project id and 5931 for a
// measuring-point id that is no object id, when the text names them; nothing else here raises while the elements are
// loaded, stored and edited. A run passes on what its statements, files and database writes raise, unless an SQL
// element ignores its SQL errors; PrepareForWebExecute raises 10335 without a statement for the database system.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_LocalizeStrings;
class TQClass_SQLExecute;
class TQClass_UserRestrictions;

// The key classes that name the run-time settings frames of an element (no properties, no class numbers).
class TQFrame_PublicationElementSaveData_Options : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_PublicationElementSaveData_Options, TQ_Quarvo)
};
class TQFrame_PublicationElementSQLExecute_Options : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_PublicationElementSQLExecute_Options, TQ_Quarvo)
};

// The base of every element (class 1181, abstract): 1 Name, 2 Active (Boolean byte, true).
class TQClass_PublicationElement : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PublicationElement, TQ_Quarvo)
public:
    void InitProperties() override;
    // Name, or the kind's default name when it is empty.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetName(AName); }

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    bool Active() const { return GetPVBoolean(2); }
    void SetActive(bool Value) { SetPVBoolean(2, Value); }

    // The key class of the element's settings in the publication window; none in the base.
    virtual TQ_QuarvoClass GetExecuteOptionsClass() const { return nullptr; }
    // Runs the step for the node of the database; false ends the run.
    virtual bool Execute(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) = 0;
    // The publication's method was selected in the window / left.
    virtual void BeforeCreateUserUI() {}
    virtual void AfterDestroyUserUI() {}

    // The element belongs to the copy that a run uses (an ancestor of class 1189), not to a stored publication.
    bool InExecuteMode() const;
    // For a tree node: every "$PRJID$", "$LOCID$" and "$INVID$" (any case) replaced by the node's project id, object
    // number (decimal) and measuring-point id. An id goes into the text only when it passes the id check of the
    // queries (else 2005 or 5931); an empty id gives an empty text. S unchanged for anything but a tree node.
    static QString ParseIDs(TQ_Quarvo* AQOMClass, const QString& S);
    // ParseIDs of the element's name.
    QString ParsedName(TQ_Quarvo* AQOMClass) const;

protected:
    // The name a kind shows while Name is empty.
    virtual QString DefaultName() const { return QString(); }
};

// The element list (class 1182): text 2211 "Publication Items", image 58, help 10612.
class TQClass_PublicationElements : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PublicationElements, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    void InitHelp() override { SetHelpClassID(10612); }
    // Text 1084 "New"; offers SQL execute, save data, export ground descriptions, unpack data sequences and close
    // database, in this order.
    QString ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) override;
    TQClass_PublicationElement* Element(int AIndex) const;
};

// An SQL statement per database system (class 1193): 6 SQLExecute, 7 ProceedChilds (false), 8 SelectData (false),
// 9 UserRestrictions, 10 WebConfig. Default name text 2287, image 163, help 10614.
class TQClass_PublicationElementSQLExecute : public TQClass_PublicationElement {
    QUARVO_CLASS(TQClass_PublicationElementSQLExecute, TQClass_PublicationElement)
public:
    void InitProperties() override;
    int GetImageIndex() const override { return 163; }
    void InitHelp() override { SetHelpClassID(10614); }
    // The table list of its SQL, its statements and its parameter list.
    void TreeViewUI_CreateChildNodes() override;
    // The parameter-values frame while the element has parameters; else none.
    TQ_QuarvoClass GetExecuteOptionsClass() const override;
    // The statement for the database's system (else the one for all databases; with none nothing is done), run
    // once for the node or, with ProceedChilds, once per child node (false when the busy window was cancelled
    // after a child). It runs only inside a publication's run: the table names and the statement get the node's
    // ids, the owner in front of the listed tables and the run's parameter values; with SelectData the rows are
    // added to the run's collected data, else the statement is executed. An error passes on unless IgnoreSQLError.
    bool Execute(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) override;
    // The statement for the database's system with the owner in front of the listed tables and the ids left as
    // placeholders; 10335 with the element's name without one.
    QString PrepareForWebExecute(TQClass_Database& ADatabase) const;

    TQClass_SQLExecute* SQLExecute() const;
    bool ProceedChilds() const { return GetPVBoolean(7); }
    void SetProceedChilds(bool Value) { SetPVBoolean(7, Value); }
    bool SelectData() const { return GetPVBoolean(8); }
    void SetSelectData(bool Value) { SetPVBoolean(8, Value); }
    TQClass_UserRestrictions* UserRestrictions() const;

protected:
    QString DefaultName() const override;
};

// Saving the collected data (class 1442): 6 ExportFormat (byte, meff_UserDefined), 7 ExportHeaderType (byte,
// meh_UserDefined), 8 ExportFileNameLocalizeStrings, 9 ExportFileNameEnhancement (byte, mefne_Without),
// 10 ExportWorksheetNameLocalizeStrings, 11 ExportWorksheetIndex (signed 32 bits, 0), 12 ExcelAppend (false).
// Default name text 2438, image 447, help 10913.
class TQClass_PublicationElementSaveData : public TQClass_PublicationElement {
    QUARVO_CLASS(TQClass_PublicationElementSaveData, TQClass_PublicationElement)
public:
    void InitProperties() override;
    int GetImageIndex() const override { return 447; }
    void InitHelp() override { SetHelpClassID(10913); }
    TQ_QuarvoClass GetExecuteOptionsClass() const override;
    // Inside a publication's run with collected data: writes them by the final format (an Excel workbook, a new one
    // or, with ExcelAppend, the target's or the previous element's; the table of a database file, asking 7650
    // before it replaces one, any answer but Yes keeping the data and skipping the save; a CSV file), then frees
    // them. True (file and database errors raise).
    bool Execute(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) override;
    // In a run: an active element without target that does not append is invalid (6049). While the stored
    // publication is edited: a configured file name without folder is invalid (10099, ": ", 6114, "!").
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // The parts of a database target "file|table": before the first "|" and after it.
    QString AccessDatabaseName() const { return FUserFileName.section(QLatin1Char('|'), 0, 0); }
    QString AccessTableName() const { return FUserFileName.section(QLatin1Char('|'), 1); }

    TExportFileFormat ExportFormat() const { return static_cast<TExportFileFormat>(GetPVByte(6)); }
    void SetExportFormat(TExportFileFormat Value) { SetPVByte(6, quint8(Value)); }
    TExportHeaderType ExportHeaderType() const { return static_cast<TExportHeaderType>(GetPVByte(7)); }
    void SetExportHeaderType(TExportHeaderType Value) { SetPVByte(7, quint8(Value)); }
    TQClass_LocalizeStrings* ExportFileNameLocalizeStrings() const;
    TExportFileNameEnhancement ExportFileNameEnhancement() const {
        return static_cast<TExportFileNameEnhancement>(GetPVByte(9));
    }
    void SetExportFileNameEnhancement(TExportFileNameEnhancement Value) { SetPVByte(9, quint8(Value)); }
    TQClass_LocalizeStrings* ExportWorksheetNameLocalizeStrings() const;
    int ExportWorksheetIndex() const { return GetPVInt32(11); }
    void SetExportWorksheetIndex(int Value) { SetPVInt32(11, Value); }
    bool ExcelAppend() const { return GetPVBoolean(12); }
    void SetExcelAppend(bool Value) { SetPVBoolean(12, Value); }

    // The target chosen for the run (run-time; empty after creation).
    QString UserFileName() const { return FUserFileName; }
    void SetUserFileName(const QString& Value) { FUserFileName = Value; }
    // The format and headings chosen for the run where the configuration leaves them to the user (run-time;
    // Excel and long names with units after creation).
    TExportFileFormat UserFormat() const { return FUserFormat; }
    void SetUserFormat(TExportFileFormat Value) { FUserFormat = Value; }
    TExportHeaderType UserHeaderType() const { return FUserHeaderType; }
    void SetUserHeaderType(TExportHeaderType Value) { FUserHeaderType = Value; }
    // The configured value, or the user's when the configuration leaves it to the user.
    TExportFileFormat FinalFormat() const;
    TExportHeaderType FinalHeaderType() const;
    // The configured file name / worksheet name in the interface language.
    QString ExportFileName() const;
    QString ExportWorksheetName() const;
    // The run-time settings show a file box, unless the element appends to the workbook of an earlier active
    // save-data element of its run (ExcelAppend, no configured file name, not the first export).
    bool ShowExportFileName() const;
    // A configured file name gives the run's target: the name without its extension, the date ("_YYYYMMDD") or
    // date and time ("_YYYYMMDDhhnnss") as configured, and the final format's extension (".xlsx", ".mdb",
    // ".csv"); without a configured name the target is emptied.
    void BeforeCreateUserUI() override;
    // A configured target is emptied; a file the user chose is kept.
    void AfterDestroyUserUI() override;

protected:
    QString DefaultName() const override;

private:
    QString FUserFileName;
    TExportFileFormat FUserFormat = TExportFileFormat::meff_Excel;
    TExportHeaderType FUserHeaderType = TExportHeaderType::meh_LongWithUnit;
};

// Exporting the ground descriptions of the node's objects (class 1310): 6 DescriptionTypeMacro. Default name text
// 4294, image 28, help 10615.
class TQClass_PublicationElementExportGroundDesc : public TQClass_PublicationElement {
    QUARVO_CLASS(TQClass_PublicationElementExportGroundDesc, TQClass_PublicationElement)
public:
    void InitProperties() override;
    int GetImageIndex() const override { return 28; }
    void InitHelp() override { SetHelpClassID(10615); }
    // For a node that gives an object query: the query run and its objects' ground descriptions exported (the
    // database's ground-description descriptor, with ":" and DescriptionTypeMacro when set); false when the busy
    // window was cancelled. True for any other node.
    bool Execute(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) override;
    QString DescriptionTypeMacro() const { return GetPVString(6); }
    void SetDescriptionTypeMacro(const QString& Value) { SetPVString(6, Value); }

protected:
    QString DefaultName() const override;
};

// Unpacking the data sequences of the node's objects (class 1311). Default name text 2796, image 9, help 10616.
class TQClass_PublicationElementUnzipDataSequences : public TQClass_PublicationElement {
    QUARVO_CLASS(TQClass_PublicationElementUnzipDataSequences, TQClass_PublicationElement)
public:
    int GetImageIndex() const override { return 9; }
    void InitHelp() override { SetHelpClassID(10616); }
    // The same with the unpacking of data sequences.
    bool Execute(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) override;

protected:
    QString DefaultName() const override;
};

// Closing the database after the run (class 1315). Always named text 2326 "Close database"; image 25, help 10642.
class TQClass_PublicationElementCloseDatabase : public TQClass_PublicationElement {
    QUARVO_CLASS(TQClass_PublicationElementCloseDatabase, TQClass_PublicationElement)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    void InitHelp() override { SetHelpClassID(10642); }
    // Queues the closing of the database (start-up entry 81, 0), which the main window posts when the publication
    // window has closed. True.
    bool Execute(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) override;

protected:
    QString DefaultName() const override;
};

} // namespace quarvo
