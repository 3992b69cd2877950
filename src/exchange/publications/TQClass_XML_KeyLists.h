// Key lists of the XML templates: a key pair (class 670), a key list (671) and the connection of a template to its
// key-list database (1025).
//
// A key-list database is a file with one table of key pairs grouped by a list name. A ".mdb" or ".accdb" file is
// read through the read-only Access source: the whole key table is read and the rows of the list name are taken in
// memory, so no SQL is formed. Any other file is opened as an SQLite database (read-only) and read with the list
// name bound. Table and field names are checked as plain names before anything is read.
//
// Failure behaviour: loading a list raises only with DoRaiseExceptions (3692 for a missing file, 8288 for a missing
// setting, the read's own error with 8289 added); without it the list stays empty and nothing is shown. An empty
// DBFileName gives empty lists silently in every case. Lookups never raise: a key that is not found gives an empty
// text.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQDOBASDatabase;

// Class 670: 1 SourceKey, 2 DestKey. Sort value: SourceKey.
class TQClass_XML_TransformNode : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_TransformNode, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 670;
    void InitProperties() override;
    QVariant GetSortValue() const override { return QVariant(SourceKey()); }
    // SourceKey + " --> " + DestKey; text 1042 when both are empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }

    QString SourceKey() const { return GetPVString(1); }
    void SetSourceKey(const QString& Value) { SetPVString(1, Value); }
    QString DestKey() const { return GetPVString(2); }
    void SetDestKey(const QString& Value) { SetPVString(2, Value); }
};

// Class 671 ("Code list", 3998): the key pairs in order.
class TQClass_XML_TransformNodes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_TransformNodes, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 671;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    // All buttons and a search panel; no buttons for the list of a code transformation read from the database.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_XML_TransformNode* Node(int AIndex) const;
    void AddTransformNode(const QString& ASourceKey, const QString& ADestKey);
    // Only when the list lies inside a template document and is empty: the document's key-list configuration loads
    // the named list into it. A list that holds pairs is left alone.
    void InitNodesFromDB(const QString& AListName, bool DoRaiseExceptions);
    // The DestKey of the first pair in list order whose SourceKey equals the key exactly; empty when there is none.
    QString TryTransform(const QString& AKey) const;
    // Binary search of an exactly equal SourceKey in the list, which must be sorted ascending (SortUp, case-
    // sensitive); the first of equal keys. None when there is none.
    const TQClass_XML_TransformNode* FindSorted(const QString& AKey) const;
};

// Class 1025 ("Code list database", 8284; help 8494): 1 DBFileName (may hold the program-data path macro),
// 2 KeyTableName, 3 Fld_SourceKey, 4 Fld_DestKey, 5 Fld_ListDescriptor.
class TQClass_XML_KeyListConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_KeyListConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1025;
    ~TQClass_XML_KeyListConfig() override;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }

    QString DBFileName() const { return GetPVString(1); }
    void SetDBFileName(const QString& Value) { SetPVString(1, Value); }
    QString KeyTableName() const { return GetPVString(2); }
    void SetKeyTableName(const QString& Value) { SetPVString(2, Value); }
    QString Fld_SourceKey() const { return GetPVString(3); }
    void SetFld_SourceKey(const QString& Value) { SetPVString(3, Value); }
    QString Fld_DestKey() const { return GetPVString(4); }
    void SetFld_DestKey(const QString& Value) { SetPVString(4, Value); }
    QString Fld_ListDescriptor() const { return GetPVString(5); }
    void SetFld_ListDescriptor(const QString& Value) { SetPVString(5, Value); }

    // With AReloadDatabase the cached table names are read anew from the file (none when it does not exist; a file
    // that cannot be read raises); then the list is cleared and receives the cached names.
    void GetTableNames(TStringList& AList, bool AReloadDatabase);
    // Empties the key list, then loads the pairs of the list name into it, sorted by SourceKey.
    void PrepareRuntimeNodes(TQClass_XML_TransformNodes& AKeyList, const QString& AListName, bool DoRaiseExceptions);
    // Whether the connection "KeyListDB" is open (it opens at the first list loaded and stays open).
    bool KeyListDatabaseOpen() const;

private:
    void ReadKeyPairs(TQClass_XML_TransformNodes& AKeyList, const QString& AListName);

    struct TKeyListDBDeleter {
        void operator()(TQDOBASDatabase* ADatabase) const;
    };
    TStringList FTableNames;
    std::unique_ptr<TQDOBASDatabase, TKeyListDBDeleter> FKeyListDB;
};

// The name of the connection a key-list configuration opens.
inline const QString KeyListConnectionName = QStringLiteral("KeyListDB");

} // namespace quarvo
