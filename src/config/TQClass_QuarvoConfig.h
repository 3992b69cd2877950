// The global configuration of the desktop program: the folder layout of the installation and every setting of its
// INI file QUARVO.INI, read once at start-up (InitQuarvoConfig) and held until shut-down in QuarvoConfig.
//
// Folders. Every folder held here ends with "/". Folder and file values of the INI file may be written in Windows
// form ("\" delimiters, the path macro "$%QUARVOROOT$" for the program-data folder); they are turned into local
// paths (ToLocalPath) as they are read.
//
// Reading. A section is read as a list of name=value lines; names are found without regard to case, and an empty
// value counts as a missing one. Booleans are read strictly ("true" or "1" is true, any other value false) or
// leniently ("false" or "0" is false, any other value true), as each key is documented below; a missing key keeps
// the default. The configuration never writes its INI file by itself; WriteString and SaveQuarvoIniFile are the
// only writes. A missing or unreadable INI file raises nothing: every setting keeps its default.
//
// Secrets. SystemPassword is kept in the scrambled form in which it is stored and is never unscrambled here.
// GoogleAPIKey and MERAX_WFM_FireDACConnection are held in clear: they must never reach a log, a message or a
// listing.
#pragma once

#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DataseqCalculations.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace quarvo {

// Section "System".
class TQClass_QuarvoConfigSystem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoConfigSystem, TQ_Quarvo)
public:
    // The program-data folder (key "ProgramData"); ApplicationFolder while it is empty. The setter appends "/".
    QString ProgramDataFolder() const;
    void SetProgramDataFolder(const QString& Value);
    // The folder above the folder of the program file. The setter appends "/".
    QString ApplicationFolder() const { return FApplicationFolder; }
    void SetApplicationFolder(const QString& Value);

    QString SyslibFolder;             // SysPath: the system library; default ProgramDataFolder + "SYSLIB/"
    bool SystemEdit = true;           // SysObjChange (lenient): system objects may be changed
    QString SystemPassword;           // SysPassword, scrambled as stored; never unscrambled here
    bool SystemPasswordOK = false;    // set by FreeLookSysObjects
    QString ExecuteFolder;            // ExecutePath: made current at the first activation if it exists
    QString SystemLayoutList;         // SysQLL: the installation's system layout list file
    bool ComServerPlugins = false;    // ComServerPlugins (strict)
    bool ChangeUGLGUID = false;       // ChangeUGLGUID (strict)
    bool EditOstrelConfig = false;    // EditOstrelConfig (strict): the calculation-kernel configuration
    quint16 LongHelpShortCut = 112;   // LongHelpShortCut "F1" ... "F12": the key code 111 + n (VK_F1 = 112)
    bool UseOnlineUpdate = false;     // UseOnlineUpdate (strict)
    QString InstallSource;            // InstallSource: the installation source folder
    bool UserInterfaceEffects = true; // UserInterfaceEffects (lenient)
    QString GoogleAPIKey;             // GoogleAPIKey: a secret, see the head of this file
    QString UpdateServer;             // UpdateServer: the base address of the update server, "https://host[:port][/path]"
                                      // without user, query or fragment and without a trailing "/"; any other
                                      // value is taken as empty, and empty means no connection at all
    QString ReleaseNotesServer;       // ReleaseNotesServer: the base address of the release notes, read as
                                      // UpdateServer is
    QString SupportMail;              // SupportMail: the address error reports are mailed to; empty for none
    QString WebAddress;               // WebAddress: the program's web address, printed under help topics

    // Folders and files below the program-data folder (PD) and the configuration folder (CF).
    QString LayoutFolder() const;            // PD + "LAYOUTS/"
    QString QueryDefFolder() const;          // PD + "QUERYDEF/"
    QString SourceFolder() const;            // PD + "SOURCE/"
    QString CGMLibFolder() const;            // PD + "CGMLIB/"
    QString ConfigFolder() const;            // PD + "CONFIG/"
    QString PluginFolder() const;            // PD + "PLUGIN/"
    QString PortalFolder() const;            // PD + "PORTAL/"
    QString WebSitesFolder() const;          // PortalFolder + "WEBSITES/"
    QString WebTemplatesFolder() const;      // PortalFolder + "TEMPLATES/"
    QString SRTMCacheFolder() const;         // PD + "VYRA/SRTMCACHE/"
    QString VYRALayoutFolder() const;        // PD + "VYRA/LAYOUTS/"
    QString UpdateFolder() const;            // PD + "UPDATE/"
    QString UpdateShuttleFolder() const;     // PD + "UPDATESHUTTLE/"
    QString ShuttleFolder() const;           // PD + "SHUTTLE/"
    QString XMLTemplateFile() const;         // CF + "XMLTemplates.qxc"
    QString GrainConfFile() const;           // CF + "GrainConf.qxc"
    QString QuarvoGrainConfFile() const;     // the same file as GrainConfFile
    QString OstrelConfFile() const;          // CF + "OstrelConfig.set"
    QString UsersAndGroupsConfFile() const;  // CF + "UsersAndGroups.set"
    QString MethodRestrictionConfig() const; // CF + "MethodRestrictions.set"
    QString SEP3ConvConf() const;            // CF + "ABDBSEP3.CNV"
    QString SurferTemplateFile() const;      // CF + "InterpolationTemplates.set"

    // Reads section "System" in the order of its keys: ProgramData (when not empty, the new program-data folder),
    // SysPath (the macro replaced by the program-data folder, all trailing delimiters replaced by one "/"),
    // SysObjChange, SysPassword, ExecutePath, SysQLL, ComServerPlugins, ChangeUGLGUID, EditOstrelConfig,
    // InstallSource ("/" appended when not empty), LongHelpShortCut (only an upper-case "F" followed by a number
    // 1 to 12, read from at most two characters, changes the key), UseOnlineUpdate, UserInterfaceEffects,
    // GoogleAPIKey, UpdateServer, ReleaseNotesServer, SupportMail, WebAddress.
    void ReadFromQuarvoIni(const TExtIniFile& IniFile);
    // The address as UpdateServer takes it: the text without trailing "/" when it is an HTTPS address with a host
    // and without user, password, query or fragment; else empty.
    static QString CheckedUpdateServer(const QString& AAddress);
    // False for an empty name; else whether FileName is SystemLayoutList, compared without regard to case.
    bool FileIsSystemLayoutList(const QString& FileName) const;
    // System objects may be changed for the rest of the run (after the system password was confirmed).
    void FreeLookSysObjects();

private:
    QString FProgramDataFolder;
    QString FApplicationFolder;
};

// Section "Database".
class TQClass_QuarvoConfigDatabase : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoConfigDatabase, TQ_Quarvo)
public:
    QString DefaultDatabase;                  // DefaultDB: selected when the database tree's root is expanded
    bool IgnoreDefaultDatabase = false;       // not read: set by the create-connection command
    bool AutoSave = true;                     // AutoSave (lenient)
    bool AutoCalcTK25 = false;                // AutoCalcTK25 (strict)
    bool AutoCalcTK25SetFalse = false;        // AutoCalcTK25 is present with "false" or "0"
    bool CheckLastLayerDepth = false;         // CheckLastLayerDepth (strict)
    bool UserDatabases = true;                // UserADODatabases (lenient)
    bool GeotechnicalProjectDialog = false;   // GeotechnicalProjectDialog (strict)
    bool GroundDescriptionUnitSymbol = false; // GroundDescriptionUnitSymbol (strict)
    bool UseG78 = true;                       // UseG78 (lenient)
    qint32 QueryMesEditCount = 0;             // QueryMesEditCount; a value that is no integer gives 0

    void ReadFromQuarvoIni(const TExtIniFile& IniFile);
};

struct TKolvenSettings {
    QString URL_MAPKioskStreetList;
    QString URL_MAPKioskAdressList;
    QString XTR_XML2DS_Streets;
    QString XTR_DS2XML_Streets;
    QString XTR_XML2DS_Adress;
    QString XTR_DS2XML_Adress;
};

// Sections "SpecialFunctions" and "MERAX_WFM": the switches of the user networks. Booleans are strict.
class TQClass_QuarvoConfigSpecialFunctions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoConfigSpecialFunctions, TQ_Quarvo)
public:
    bool NetworkHOX = false;
    bool NetworkKolven = false;
    bool NetworkMIRT = false;
    bool NetworkDOLK = false;
    bool NetworkWESKB = false;
    bool NetworkPEKO = false;
    bool NetworkWUSK = false;
    bool NetworkWEKRLP = false;
    bool NetworkTARV = false;
    bool Lindquell = false;
    bool NetworkPelkana = false;
    bool NetworkKQ = false;
    bool NetworkKUBHH = false;
    bool ConvertSep2Vuke = false;
    bool VozivOzeviror = false;
    bool DBSep3Convert = false;
    bool ObjectCompare = false;
    bool SF_FormulaExceptions = false; // key FormulaExceptions
    QString ROTEXGetHoehe;
    QString ROTEXGetGemarkung;
    // Key KolvenImportDatabases: the names of the databases (comma-separated, compared in upper case) that offer the
    // measurement-data import of the Kolven network.
    QString KolvenImportDatabases;
    QString MERAX_WFM_FireDACConnection; // MERAX_WFM FireDACConnection: a secret, see the head of this file
    QString MERAX_WFM_Procedure;         // MERAX_WFM QuarvoProjectInfoProcedure
    TKolvenSettings KolvenSettings;

    bool ShowMethod_MIRTDOLKImportExtData() const { return NetworkMIRT || NetworkDOLK || NetworkWESKB; }

    // Reads "SpecialFunctions", then "MERAX_WFM".
    void ReadFromQuarvoIni(const TExtIniFile& IniFile);
    // The six KolvenSettings from "SpecialFunctions"; the four XTR_ files with the path macro expanded.
    void ReadKolvenSettings(const TExtIniFile& IniFile);
};

// Section "DictionaryEdit": lines descriptor=user,user,...
class TQClass_QuarvoConfigDictionaryEdit : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoConfigDictionaryEdit, TQ_Quarvo)
public:
    // The descriptors of the dictionaries that the operating-system user of the program may edit.
    TStringList Dictionaries;

    // Dictionaries := the descriptors whose list of user names holds the current user (GetWindowsUserName,
    // compared without regard to case).
    void ReadFromQuarvoIni(const TExtIniFile& IniFile);
    // Desc is in Dictionaries (without regard to case).
    bool CanEditDictionary(const QString& Desc) const;
};

// Section "InputCategories": lines object-type descriptor=input category.
class TQClass_QuarvoConfigInputCategories : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoConfigInputCategories, TQ_Quarvo)
public:
    TStringList Categories;

    void ReadFromQuarvoIni(const TExtIniFile& IniFile);
    // The category of the object type; "" when it has none.
    QString ObjectTypeInputCategory(const QString& ObjectTypeDesc) const;
};

class TQClass_QuarvoConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoConfig, TQ_Quarvo)
public:
    // The five parts, children 1 to 5.
    void InitProperties() override;
    void InitRuntime() override;

    TQClass_QuarvoConfigSystem* GetConfigSystem() const;
    TQClass_QuarvoConfigDatabase* GetConfigDatabase() const;
    TQClass_QuarvoConfigSpecialFunctions* GetConfigSpecialFunctions() const;
    TQClass_QuarvoConfigDictionaryEdit* GetConfigDictionaryEdit() const;
    TQClass_QuarvoConfigInputCategories* GetConfigInputCategories() const;

    // The full path of QUARVO.INI, fixed by InitIniFileName.
    const QString& QuarvoIniFileName() const { return FQuarvoIniFileName; }
    // The folder of the program file, with a trailing "/".
    QString ExecuteFolder() const;
    // ConfigFolder + "SystemConfig.sys".
    QString SystemConfigFile() const;
    // The system databases: for every file "*.CON" in ConfigFolder (no sub-folders, in file-name order), its name
    // up to the first ".". Read afresh on every call.
    const TStringList& SystemDataBases();

    // Start-up: InitFolders, then the INI file name. Arguments are the command-line arguments after the program.
    void InitIniFileName(const QStringList& Arguments);
    // ApplicationFolder := the folder above the program's folder; a "-af" folder of the command line becomes the
    // program-data folder.
    void InitFolders(const QStringList& Arguments);
    // Opens QUARVO.INI (kept open for the run) and reads every section.
    void ReadIniFile();
    // SystemDatabasesGroups := the values of section "SystemDataBasesGroups", read afresh (not sorted).
    void RefreshSystemDatabases();

    // SystemEdit, else the dictionary-edit rights.
    bool CanEditDictionary(const QString& Desc) const;
    // Writes one value into QUARVO.INI at once.
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    // Writes what is pending to QuarvoIniFileName; AFileName selects no other file.
    void SaveQuarvoIniFile(const QString& AFileName);

    TStringList SystemDatabasesGroups; // SystemDataBasesGroups: group names (values, sorted; repetitions kept)
    TStringList DBHiddenList;          // DBHiddenList: databases the object manager does not show (values)
    TStringList DatTypesOrder;         // DatTypesOrder: investigation type=data types, comma-separated (lines)
    TStringList TextMacros;            // TextMacros: macro name=macro text (lines)
    TStringList PelloxCommands;        // Pellox: command name=command line (lines)
    TStringList SystemLayoutLists;     // LayoutLists: layout-list files offered to every user (values)
    TStringList SystemLayoutFolders;   // LayoutFolders: layout folders offered to every user (values)
    TStringList ProjectHistoryList;    // recently used projects (filled by the main window)
    TStringList GraphicHistoryList;    // recently used graphic files (filled by the graphics window)
    TStringList LayoutTypesList;       // favoured layout per object type (filled by the main window)
    TStringList MaskTypesList;         // mask types of the object data editor, name=value (filled by the main window)
    std::unique_ptr<TQClass_DataseqCalculations> DataseqCalculations; // DataSequenceCalculation
    QString LocalRTFFolder;                                           // Help LocalRTF: the local help files
    QString OstrelDefaultUnitSystem;                                  // Ostrel DefaultUnitSystem

private:
    void ReadDataseqCalculations();

    std::unique_ptr<TExtIniFile> FIniFile;
    QString FQuarvoIniFileName;
    TStringList FSystemDataBases;
};

// The one configuration of the program; nil before InitQuarvoConfig and after DoneQuarvoConfig.
inline TQClass_QuarvoConfig* QuarvoConfig = nullptr;

// Start-up: creates the configuration (an earlier one is freed) and stores it in QuarvoConfig, fixes the folders
// and the INI file name from the command-line arguments (those after the program file), reads the INI file, and
// makes the locale's day, month and year order (LocaleDateFormatText) the program-wide short date format.
void InitQuarvoConfig(const QStringList& Arguments);
// The same with the program's own command line.
void InitQuarvoConfig();
// Frees the configuration.
void DoneQuarvoConfig();

} // namespace quarvo
