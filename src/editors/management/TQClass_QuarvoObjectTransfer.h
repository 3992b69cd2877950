// The object transfer of the windows that add objects to a project or to a database (class 1339, a run-time object
// that is never stored): the objects to transfer (a group query whose result objects the window lists), the one
// source database, the destination, the options tree (copy or move, measurement values, documents, the
// layer-description versions to keep, the conversion of this installation), the preparation of the destination and
// the run with its protocol.
//
// Errors: the finders and AddQOMClass answer false or null for what they cannot use. PrepareTransfer rolls the
// destination's transaction of a failing step back and raises it again with 10579 (measurement values) or 10580
// (conversion), a failed load of the standard conversion file first gaining 6100. TransferObjects writes a
// protocol line for an object it passes over, also for one whose texts the layer transformer's phrase rules fail on
// (IsPhraseRuleError: a pattern that does not compile, a text grown too long); an error while adding an object, or
// any other error of a conversion, ends the run (the objects before it
// stay, the failing one is rolled back by the writer). A move within one database adds and deletes each object in
// one transaction (OBJECT_MoveInDatabase): a refused or failing deletion leaves it in its own project only; a move
// into another database is refused with 2618 before the add when the source would refuse the deletion.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/io/TPTO_Protokoll.h"

#include <QSet>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_Dictionary;
class TQClass_QQResultObject;
class TQClass_QQResultObjects;
class TQClass_QuarvoObject;
class TQOM_Elementar;
class TQOMDB_Database;
class TQOMDB_Object;
class TQOMDB_Project;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;

// The picture of a listed object that the destination database holds already.
inline constexpr int TransferObjectExistsImage = 420;

enum class TObjectTransferMode : quint8 { ObjectTransferMode_Copy, ObjectTransferMode_Move };

// The destination object type of a conversion kind ("ABDBSEP3", "VUKEGEOA"; empty for tcvNoConversion) and whether
// an object type is one of the kind's source types (without regard to case).
QString ConversionDestinationType(TConversionType AType);
bool IsConversionSourceType(TConversionType AType, const QString& AObjectType);

// Class 1339. Items: 1 ObjectTransferMode (byte, copy), 2 CopyDocuments (true), 3 CopyMeasurements (true),
// 4 SettingConversionType (byte, tcvNoConversion), 5 ConversionType (byte, tcvNoConversion).
class TQClass_QuarvoObjectTransfer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoObjectTransfer, TQ_Quarvo)
public:
    ~TQClass_QuarvoObjectTransfer() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    // ---- items
    TObjectTransferMode ObjectTransferMode() const { return TObjectTransferMode(GetPVByte(1)); }
    void SetObjectTransferMode(TObjectTransferMode Value) { SetPVByte(1, quint8(Value)); }
    bool CopyDocuments() const { return GetPVBoolean(2); }
    void SetCopyDocuments(bool Value) { SetPVBoolean(2, Value); }
    bool CopyMeasurements() const { return GetPVBoolean(3); }
    void SetCopyMeasurements(bool Value) { SetPVBoolean(3, Value); }
    TConversionType SettingConversionType() const { return TConversionType(GetPVByte(4)); }
    void SetSettingConversionType(TConversionType Value) { SetPVByte(4, quint8(Value)); }
    TConversionType ConversionType() const { return TConversionType(GetPVByte(5)); }
    void SetConversionType(TConversionType Value) { SetPVByte(5, quint8(Value)); }
    bool IsMove() const { return ObjectTransferMode() == TObjectTransferMode::ObjectTransferMode_Move; }
    // The listed objects have documents and they are copied (or moved).
    bool NeedCopyDocuments() const { return FSourceObjectsHasDocuments && (CopyDocuments() || IsMove()); }
    bool NeedCopyMeasurements() const { return CopyMeasurements() || IsMove(); }

    // ---- source and destination (the windows set the destination)
    TQClass_Database* SourceDatabase = nullptr;
    TQOMDB_Database* SourceQOMDBDatabase = nullptr;
    TQClass_Database* DestinationDatabase = nullptr;
    TQOMDB_Project* DestinationProjectNode = nullptr;
    // The destination project's id; empty for a database destination.
    QString DestinationProjectID() const;

    // The object types of the listed objects, their layer-description versions and the versions left out.
    TStringList FSourceObjectTypes;
    TStringList FVersionCodes;
    TStringList FRemoveLayerVersions;
    bool FSourceObjectsHasDocuments = false;
    TAddObjectOptions FAddObjectOptions;
    TLayerStatistic FLayerStatistic;
    // The VUKE code lists, read by the preparation.
    TStringList FVuke_PetroConvList;
    TStringList FVuke_GeneseConvList;
    TStringList FVuke_StratConvList;

    // Settings of the installation for a missing standard conversion file: the manual download address (on the
    // program's web address) and the help article about the manual installation.
    QString ManualDownloadPath = QStringLiteral("/quarvo/Dateien/ABDBSEP3.CNV");
    QString HelpArticlePath = QStringLiteral("/support/conversion-configuration");
    // The archive of the standard conversion file on the update server.
    QString ConversionArchivePath = QStringLiteral("/objecttypes/Convert/ABDBSEP3.ZIP");

    // The long name of a layer-description version (dictionary "S3INTGRP"); the code itself without one.
    QString GetVersionLong(const QString& ACode) const;
    // The installation's conversion kind from the special functions: PEKO, WUSK, DOLK, VUKE, else SEP1 -> SEP3.
    void InitializeSettingsConversionType();
    void LanguageChanged();

    // ---- the listed objects
    TQClass_QQQuery& Objects() const { return *FObjectCollection; }
    TQClass_QQResultObjects& ListedObjects() const;
    // The GUIDs of every object of the destination database, against which added objects are marked as present.
    void SetGUIDList();
    // Never an object of the destination project itself; never an object listed already.
    bool CanAddToDestinationProject(const TQOMDB_Object* ANode) const;
    // Adds an object node, or each object of an executed object-query node; whether anything was added. Objects of a
    // second source database are refused with 5161.
    bool AddQOMClass(TQOM_Elementar* ANode);
    // The listed objects at these indexes leave the list; an empty list forgets the source database.
    void RemoveObjects(const QList<int>& AIndexes);
    // A source is known, the list holds an object and none is present in the destination already.
    bool CanStartTransfer() const;
    // The picture of a listed object: 420 when the destination holds it already, else by its data.
    int ListedImage(int AIndex) const;

    // ---- options tree (AMode other than 0: with the "Method" group of the project destination)
    void BuildOptionsTree(TQuarvoCxTreeList& ATree, int AMode);
    void SetOptionsState();
    TQuarvoCxTreeListNode* FOptionNodeMethod = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeCopy = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeMove = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeData = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeMES = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeADC = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeVersions = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeConverter = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeConversion = nullptr;

    // ---- the run
    bool PrepareTransfer();
    void TransferObjects();
    TPTO_Protokoll& Protocol() const { return *FProtokoll; }

    // The check-change event of the options tree: the method group chooses one, move takes every data along.
    void OptionsTreeCheckChanged(TQuarvoCxTreeListNode* ANode);

private:
    bool AddObjectNode(TQOMDB_Object& ANode, bool& AOtherDatabase);
    bool AddListedObject(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID, const QString& AName,
                         const QString& AObjectType, int AImage);
    bool AnySourceTypeOf(TConversionType AType) const;
    bool PrepareMeasurements();
    bool PrepareConversion();
    bool PrepareSEP3Conversion();
    bool PrepareVukeConversion();
    bool TransferObject(const TQClass_QQResultObject& AItem, bool& ASkipped);
    bool ConfiguredConversion(TQClass_QuarvoObject& ALoaded, TQClass_QuarvoObjectConverter& ATarget);
    bool RotexChecks(TQClass_QuarvoObject& ALoaded, TQClass_QuarvoObjectConverter& ATarget);
    void AddToDestination(TQClass_QuarvoObject& ALoaded, TQClass_QuarvoObject& ATarget, const QString& AProjectID,
                          int AObjectID);

    std::unique_ptr<TQClass_QQQuery> FObjectCollection;
    std::unique_ptr<TPTO_Protokoll> FProtokoll;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;
    std::unique_ptr<TQClass_ObjectConvertConfig> FObjectConvertConfig;
    QSet<QString> FDestinationGUIDList;
    // Per listed object (its key): present in the destination; its picture.
    QSet<QString> FPresent;
    QHash<QString, int> FImages;
    TQuarvoCxTreeList* FOptionsTreeList = nullptr;
    bool FInSetup = false;
};

} // namespace quarvo
