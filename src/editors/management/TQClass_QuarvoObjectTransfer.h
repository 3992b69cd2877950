// The object transfer of the copy and add-objects windows: the objects to copy (a group query whose result objects
// the add-objects window lists), the source and destination, the options (documents, measurement values), the
// object types and layer-description versions of the source, and the run protocol.
//
// It copies in copy mode only: each listed object is loaded from the source, its unchecked layer versions left out,
// and stored into the destination project (OBJECT_Add). A type that the destination's definitions lack goes into
// the protocol (1612) and its objects are skipped. Moving objects and converting them stay disabled.
//
// Nothing raises for a missing object, node or database: the finders answer false or null. PrepareTransfer raises
// 10579 / 10580 after the destination's transaction was rolled back; TransferObjects passes on what the writer
// raises for the object it was writing, the objects before it stay.
#pragma once

#include "base/Q3_TC.h"
#include "platform/StringList.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

namespace quarvo {

class TPTO_Protokoll;
class TQClass_Database;
class TQClass_Dictionary;
class TQClass_QQQuery;
class TQClass_QQResultObjects;
class TQOM_Elementar;
class TQOMDB_Object;
class TQOMDB_Project;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;

// The picture of a listed object that the destination database holds already.
inline constexpr int TransferObjectExistsImage = 420;

class TQClass_QuarvoObjectTransfer {
public:
    TQClass_QuarvoObjectTransfer();
    ~TQClass_QuarvoObjectTransfer();
    TQClass_QuarvoObjectTransfer(const TQClass_QuarvoObjectTransfer&) = delete;
    TQClass_QuarvoObjectTransfer& operator=(const TQClass_QuarvoObjectTransfer&) = delete;

    // ---- options
    bool OptionCopyDocuments = true;
    bool OptionCopyMeasurements = true;
    // The copy options word of these options: 448 with measurement values, + 4 with documents.
    quint16 OptionsWord() const;

    // ---- source and destination
    TQClass_Database* SourceDatabase = nullptr;
    TQClass_Database* DestinationDatabase = nullptr;
    TQOMDB_Project* DestinationProjectNode = nullptr;
    QString DestinationProjectID() const;
    // The object types of the source, the layer-description versions found and those left out, and whether the
    // source objects have documents.
    TStringList FSourceObjectTypes;
    TStringList FVersionCodes;
    TStringList FRemoveLayerVersions;
    bool FSourceHasDocuments = false;

    // The long name of a layer-description version (the version-group dictionary S3INTGRP); the code itself when the
    // dictionary lacks it.
    QString GetVersionLong(const QString& ACode) const;
    // Copy mode; the conversion settings stay off.
    void InitializeSettingsConversionType();
    void LanguageChanged();

    // ---- the listed objects (add-objects window)
    TQClass_QQQuery& Objects() const { return *FObjects; }
    TQClass_QQResultObjects& ListedObjects() const;
    // The GUIDs of every object of the destination database, against which additions are marked as present.
    void SetGUIDList();
    // An object node of another project, or of another database whose object the list does not hold yet.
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

    // ---- options tree of the add-objects window
    void BuildOptionsTree(TQuarvoCxTreeList& ATree, int AMode);
    void SetOptionsState();

    // ---- the run
    // The destination's measurement-value structure extended for the source's object types (its own transaction):
    // a failure is rolled back and raised with 10579. False when there is nothing to transfer.
    bool PrepareTransfer();
    void TransferObjects();
    TPTO_Protokoll& Protocol() const { return *FProtocol; }

private:
    bool AddObject(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID, const QString& AName);
    std::unique_ptr<TQClass_QQQuery> FObjects;
    std::unique_ptr<TPTO_Protokoll> FProtocol;
    QSet<QString> FDestinationGUIDs;
    // Per listed object id: present in the destination.
    QSet<QString> FPresent;
    QHash<QString, int> FImages;
    TQuarvoCxTreeList* FOptionsTree = nullptr;
    TQuarvoCxTreeListNode* FNodeMES = nullptr;
    TQuarvoCxTreeListNode* FNodeADC = nullptr;
};

// Whether the copy may go on with the data types of the object types: true for one database; otherwise the
// destination's measurement description is compared with the source's for the data types of the object types, and
// when they differ a question lists the differences (caption 4681): Yes keeps the options word, No cancels (false).
bool ConfirmDataTypeDiffs(TQClass_Database& ASource, TQClass_Database& ADestination, const TStringList& AObjectTypes,
                          quint16& AOptionsWord);

} // namespace quarvo
