// The frame of the older-generation class library: files of earlier program generations are read, never written,
// through these classes and converted by the current classes.
//
// One object in a stream is [u16 class number][body]; number 0 is none and has no body. The body is what the class's
// Load reads, with no length, padding or end marker. TSReader::Get makes the instance bare (every field at its member
// initialiser, no other constructor) and calls Load; a failure frees the object and adds the line 1631 at every
// enclosing Get, so a caller never receives a half-read object. Counts stored in a file are checked against the bytes
// left before anything is allocated for them: a damaged file ends in EReadError or EQuarvoError, never in a crash.
//
// A root object (the first object of a file) begins its body with the stream identifier and the file's major and
// minor version, which ReadOlderFileVersion puts into the load version (STM_LVHi, STM_LVLo) of the identifier's
// record; the Load of nested classes tests that version. The record keeps it until the next file is read.
//
// Class numbers: OlderGenerationClassNumbers is the one table of the numbers and class names of the library.
// RegisterOlderClass registers a class under the number that the table gives its name; each unit of core/legacy/
// registers its classes through its own function, and RegisterOlderGenerationClasses (RegisterOlderGenerationClasses.h)
// calls them all once at start-up.
//
// Lists. TColl owns its entries (a none entry is allowed). Items come in as std::unique_ptr; the Delete operations
// (AtDelete, Delete, DeleteAll) only remove and hand the raw pointers to the caller, who owns them from then on; the
// Free operations and the destructor free them. An index outside the list raises EListError "List index out of bounds
// (%d)" and changes nothing. TSortedColl and TSortedByStringColl keep their entries ordered by KeyOf/Compare, which
// their subclasses override; reading keeps the stored order (no sort), so Search assumes what the file holds.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/QuarvoStreams.h"

#include <QString>
#include <array>
#include <memory>
#include <variant>
#include <vector>

namespace quarvo {

class TStringList;

// ---- class numbers

struct TOlderClassNumber {
    quint16 Number;
    const char* ClassName;
};

// The 206 class numbers of the older-generation library with the names of their classes, by number.
extern const std::array<TOlderClassNumber, 206> OlderGenerationClassNumbers;

// The number of a class name of the table; 0 when the table has no such name.
quint16 OlderGenerationClassNumber(const QString& AClassName);
// Registers the class in the program's registry under the number that the table gives its name. A name the table
// lacks raises Exception; a number registered twice EQuarvoError 3209.
void RegisterOlderClass(TSObjectClass AClass);

// ---- process-wide reading state

// The code-page data-type list: data-type descriptors (sorted, case-sensitive, no repetitions) whose data types are
// read in StreamStringMode 1. It exists only while a TCodePageDataTypesScope lives; nil otherwise, and the readers
// then skip every step that adds to it or asks it.
inline TStringList* CodePageDataTypes = nullptr;

// Creates the empty code-page data-type list for its lifetime and frees it on every exit. Scopes do not nest: a
// scope opened while a list exists raises Exception.
class TCodePageDataTypesScope {
public:
    TCodePageDataTypesScope();
    ~TCodePageDataTypesScope();
    TCodePageDataTypesScope(const TCodePageDataTypesScope&) = delete;
    TCodePageDataTypesScope& operator=(const TCodePageDataTypesScope&) = delete;
};

// True while an old section or site-plan scene file is read: the scene lists then lend their loaded version to
// "Quarvo20-CADGRF" for their nested reads. False at start; set only for the time of a read:
// `ScopedValue guard(SceneVersionSwitch, true);`.
inline bool SceneVersionSwitch = false;

// ---- reading helpers

// How a root stores its stream identifier: Ansi [u16 n][n bytes] whatever the string mode; Text as ReadString in the
// current StreamStringMode.
enum class TOlderIdentifierForm : quint8 { Ansi, Text };

// The start of a root's body (also of the three classes that carry their own version when nested): the identifier
// (read and dropped), then the major and minor version bytes into STM_LVHi and STM_LVLo of the row's record.
void ReadOlderFileVersion(TSReader& R, TStreamIdentifier ARow, TOlderIdentifierForm AForm);
// The load version of a row's record.
quint8 LoadedMajor(TStreamIdentifier ARow);
quint8 LoadedMinor(TStreamIdentifier ARow);

// One nested object that must be of class T or none. An object of another class is freed and gives nullptr, as a
// none would: a damaged file cannot put a foreign object where the reader works on its fields.
template <class T> std::unique_ptr<T> GetAs(TSReader& R) {
    std::unique_ptr<TSObject> object = R.Get();
    if (auto* typed = dynamic_cast<T*>(object.get())) {
        object.release();
        return std::unique_ptr<T>(typed);
    }
    return nullptr;
}

class TColl;
// A nested list (TColl or a subclass) for a field whose entries the reader goes on to work on: none, or an object
// of another class, gives a new empty TColl.
std::unique_ptr<TColl> GetListOrEmpty(TSReader& R);

// A new object of an older-generation class with its fields at their member initialisers, for code that builds
// such objects in memory (the constructors with arguments are static factories on top of it).
template <class T> std::unique_ptr<T> NewOlderObject() {
    return std::unique_ptr<T>(static_cast<T*>(T::Class()->NewBare()));
}

// ---- collections

// An owning list of older-generation objects. Body: [u32 n], then n nested objects in list order.
class TColl : public TSObject {
    QUARVO_CLASS(TColl, TSObject)
public:
    ~TColl() override;

    // A new empty list, then [u32 n] and n times GetItem and Insert. A count above what the bytes left can hold
    // raises EReadError before anything is read.
    void Load(TSReader& R) override;
    // Empties the list, freeing the entries (for subclasses whose body puts other fields before the items).
    void PrepareLoad() { FreeAll(); }
    // Reads one nested object.
    virtual std::unique_ptr<TSObject> GetItem(TSReader& R) { return R.Get(); }

    int Count() const { return int(FItems.size()); }
    TSObject* At(int Index) const;
    // The entry as T, nullptr when it is none or of another class.
    template <class T> T* AtAs(int Index) const { return dynamic_cast<T*>(At(Index)); }
    const std::vector<TSObject*>& Items() const { return FItems; }

    // 0 <= Index <= Count. The list owns the item from then on (also when the index is refused: then it is freed).
    void AtInsert(int Index, std::unique_ptr<TSObject> Item);
    // Frees the entry at the index and stores the item there.
    void AtPut(int Index, std::unique_ptr<TSObject> Item);
    // Removes the entry without freeing it; the caller owns the result.
    TSObject* AtDelete(int Index);
    // Removes the entry and frees it.
    void AtFree(int Index);
    // Removes the first entry that is this very object, without freeing it; returns it, or nullptr when absent.
    TSObject* Delete(const TSObject* Item);
    // Removes every entry without freeing; the caller owns the result's objects.
    std::vector<TSObject*> DeleteAll();
    // Frees the item (nothing for none).
    static void FreeItem(TSObject* Item) { delete Item; }
    // Frees the entry that is this very object, when the list holds it.
    void FreeI(const TSObject* Item);
    // Frees every entry, then empties the list.
    void FreeAll();
    // The position of the first entry that is this very object; -1 when absent.
    virtual int IndexOf(const TSObject* Item) const;
    // Appends and returns true: the list takes the item and Item is empty afterwards. A subclass may refuse an item:
    // it then returns false and leaves Item with the caller.
    virtual bool Insert(std::unique_ptr<TSObject>& Item);
    void Exchange(int Index1, int Index2);
    // Frees entries from the end until at most ACount remain.
    void Truncate(int ACount);
    // Takes the source's entries in their order: what this list held is freed, and the source is left empty.
    void AssignColl(TColl& Source);

protected:
    void CheckIndex(int Index, int ACount) const;
    // Reads [u32 n] and checks that the bytes left can hold n entries plus ATrailingBytes.
    static quint32 ReadCount(TSReader& R, qint64 ATrailingBytes);

    std::vector<TSObject*> FItems;
};

// The key of a sorted list: a number (integer or float, as the subclass chooses), a text, or the item itself.
using TSortKey = std::variant<qint64, double, QString, const TSObject*>;

// The shared operations of the two sorted bases. Body: [u32 n], n nested objects kept in stored order (none entries
// too), then [byte FDuplicates].
class TSortedCollBase : public TColl {
    QUARVO_CLASS(TSortedCollBase, TColl)
public:
    void Load(TSReader& R) override;
    bool AllowDups() const { return FDuplicates; }
    void SetAllowDups(bool Value) { FDuplicates = Value; }

    // Binary search for the key. Found: with duplicates the index of the first equal entry, without them the equal
    // entry's position; not found: the position where the key belongs.
    bool Search(const TSortKey& Key, int& Index) const;
    // Inserts at the key's position and returns true; an equal key without duplicates is refused: false, and Item
    // stays with the caller.
    bool Insert(std::unique_ptr<TSObject>& Item) override;
    // With duplicates: the position of this very object behind its equal keys; without: the position of the equal
    // key. -1 when the key is absent (or, with duplicates, the object is not behind it).
    int IndexOf(const TSObject* Item) const override;

    virtual TSortKey KeyOf(const TSObject* Item) const { return Item; }
    // Negative, 0 or positive; the bases answer 0.
    virtual int Compare(const TSortKey& Key1, const TSortKey& Key2) const { return 0; }

protected:
    bool FDuplicates = false;
};

// Sorted by a key that the subclass gives (KeyOf returns the item itself in the base).
class TSortedColl : public TSortedCollBase {
    QUARVO_CLASS(TSortedColl, TSortedCollBase)
public:
    static std::unique_ptr<TSortedColl> Create(bool AllowDuplicates);
};

// Sorted by a text key (KeyOf returns an empty text in the base).
class TSortedByStringColl : public TSortedCollBase {
    QUARVO_CLASS(TSortedByStringColl, TSortedCollBase)
public:
    static std::unique_ptr<TSortedByStringColl> Create(bool AllowDuplicates);
    TSortKey KeyOf(const TSObject* Item) const override { return QString(); }
};

// ---- small objects

// A 16-bit integer in a list (layout groups, layout reports). Body: `Wert` i16.
class TInt16Obj : public TSObject {
    QUARVO_CLASS(TInt16Obj, TSObject)
public:
    void Load(TSReader& R) override { Wert = R.ReadInt16(); }
    qint16 Wert = 0;
};

// ---- files

// The root object of an older-generation file, owned by the caller. Errors (EQuarvoError lines, oldest first):
//   missing file             1626, 1686 with the file name
//   header (CheckStream)     its line (1633, or 1627 for a newer file), 1629 with the file name, 1686
//   body (TQuarvoStream::Get) the reader's lines, AReadErrorText, 1686
// The identifier's record gets the file's version as its load version.
std::unique_ptr<TSObject> LoadStreamObjectFromFile(const TSTMIdf& AIdf, const QString& AFileName,
                                                   quint16 AReadErrorText);

// Registers the classes of this unit: TColl (50) and TInt16Obj (71).
void RegisterClasses_QL3_SClasses();

} // namespace quarvo
