// The per-user registry of the program: the key "SOFTWARE\Quarvo-System\" of the current user, kept in one INI file
// (QuarvoRegistryFile()) and reached through QSettings.
//
// Every function opens the file afresh, does one operation and, after a change, writes the file at once: nothing is
// kept between calls or between program instances.
//
// Addressing. A value is named by SubKey, Section and Ident. The key path is SubKey + "\" + Section, split at "\"
// and "/" with empty parts dropped ("ChildWindows\GRFMAIN" + "UserPalOpt" and "ChildWindows/GRFMAIN/" +
// "\UserPalOpt" are the same key); keys become QSettings groups. Each part and the value name are matched without
// regard to case against the keys and values that exist: an existing spelling is kept, a new key or value takes the
// spelling given. The value name is never split; "\" stands in it as an ordinary character ("UserSettings\").
//
// Value names in the file. QSettings separates groups by "/", so a value name is stored with "%" written as "%25"
// and "/" as "%2F" ("a/b" is stored as "a%2Fb", "50%" as "50%25"); the unnamed value (Ident "") is stored as "%".
// The enumerations return the names as given.
//
// Value kinds. The file keeps no type tag. A text is a string value; an integer is written as a number and read from
// a number or a text (by StrToInt's rules: leading blanks, a sign, "$" hexadecimal; any other text gives the
// default); a Boolean is the integer 1 or 0, and reading gives true for 1, false for 0 and the default for anything
// else or a missing value; binary values hold bytes. Read as text, an integer gives its decimal digits and binary
// bytes two upper-case hexadecimal digits each.
//
// Keys. A key exists while it holds a value or a key below it: creating an empty key is not possible, and
// UserRegClearSection leaves the value "Empty" behind so that the key stays. The root (empty SubKey and Section)
// always exists and is never erased: erasing it does nothing, and the functions that erase their key first write
// into the root without erasing. Enumerations list names in alphabetical order without regard to case.
//
// Errors. Reads never raise: a missing key or value, or a value of another kind, gives the default, an empty list
// or 0 bytes. A change that cannot be written to the file (read-only file, folder that cannot be written) raises
// ERegistryException, and the value stays as it was.
#pragma once

#include "platform/Exceptions.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <memory>

class QSettings;

namespace quarvo {

class TQuarvoStream;
class TStringList;

QUARVO_DECLARE_EXCEPTION(ERegistryException, Exception, "Registry error")

// A batch of changes: while an object of this class lives, the changes of all functions are made in one copy of the
// file, which the functions read as well, and the file is written once, at Commit or when the batch ends (on the
// user-interface thread only). Another process sees the changes only then. A batch opened inside another joins it.
// When the file cannot be written, the changes since the batch opened (or last wrote) are taken back: Commit raises
// ERegistryException, the end of the batch only reports it on the log.
class TRegistryWriteBatch {
public:
    TRegistryWriteBatch();
    ~TRegistryWriteBatch();
    TRegistryWriteBatch(const TRegistryWriteBatch&) = delete;
    TRegistryWriteBatch& operator=(const TRegistryWriteBatch&) = delete;
    // Writes the changes made so far; the batch stays open. Nothing for a batch that joined another.
    void Commit();

private:
    std::unique_ptr<QSettings> FSettings;
    // The file's values when the batch opened or last wrote them.
    QMap<QString, QVariant> FBefore;
};

// The registry file: $QUARVO_REGISTRY_FILE when set, else the user's configuration folder +
// "/Quarvo-System/registry.ini".
QString QuarvoRegistryFile();

// Single values.
QString UserRegReadString(const QString& SubKey, const QString& Section, const QString& Ident, const QString& Default);
void UserRegWriteString(const QString& SubKey, const QString& Section, const QString& Ident, const QString& Value);
int UserRegReadInteger(const QString& SubKey, const QString& Section, const QString& Ident, int Default);
void UserRegWriteInteger(const QString& SubKey, const QString& Section, const QString& Ident, int Value);
bool UserRegReadBool(const QString& SubKey, const QString& Section, const QString& Ident, bool Default);
void UserRegWriteBool(const QString& SubKey, const QString& Section, const QString& Ident, bool Value);

// Binary values. Writing stores the whole stream and leaves its position alone. Reading replaces the stream's
// content by the value's bytes, sets the position to 0 and returns the number of bytes; a missing value (or one
// that is not binary) returns 0 and leaves the stream unchanged.
void UserRegWriteBinaryStream(const QString& SubKey, const QString& Section, const QString& Ident,
                              TQuarvoStream& Stream);
quint32 UserRegReadBinaryStream(const QString& SubKey, const QString& Section, const QString& Ident,
                                TQuarvoStream& Stream);

// Whole keys. The readers clear Strings first.
// One line "name=value" (the value as text) per value of the key.
void UserRegReadSectionValues(const QString& SubKey, const QString& Section, TStringList& Strings);
// Erases the key, then writes every line: a line with "=" is split at its first "=" into value name and text, a
// line without "=" becomes a value of that name with an empty text.
void UserRegWriteSectionValues(const QString& SubKey, const QString& Section, const TStringList& Strings);
// The names of the keys directly below SubKey.
void UserRegReadSections(const QString& SubKey, TStringList& Strings);
// The value names of the key.
void UserRegReadSection(const QString& SubKey, const QString& Section, TStringList& Strings);
// Reads the values Prefix + "0", Prefix + "1", ... (decimal, no leading zeros) up to MaxCount values, stopping at
// the first missing one; an empty value is read as an empty line.
void UserRegReadStringList(const QString& SubKey, const QString& Section, const QString& Prefix, TStringList& Strings,
                           quint8 MaxCount);
// Erases the key, then writes line i as the value Prefix + i, i from 0. An empty list leaves the key erased.
void UserRegWriteStringList(const QString& SubKey, const QString& Section, const QString& Prefix,
                            const TStringList& Strings);
// Erases the key with its values and the keys below it.
void UserRegEraseSection(const QString& SubKey, const QString& Section);
// Erases the key, then writes the value "Empty" with an empty text into it, so that the key exists without data.
void UserRegClearSection(const QString& SubKey, const QString& Section);
bool UserRegSectionExists(const QString& SubKey, const QString& Section);

// The hand-over values between program instances (key "System"): the same root and rules as the user functions.
QString SysRegReadString(const QString& SubKey, const QString& Section, const QString& Ident, const QString& Default);
void SysRegWriteString(const QString& SubKey, const QString& Section, const QString& Ident, const QString& Value);
int SysRegReadInteger(const QString& SubKey, const QString& Section, const QString& Ident, int Default);
void SysRegWriteInteger(const QString& SubKey, const QString& Section, const QString& Ident, int Value);

// The directory-service user name: the value "ActiveDSUserName" of the key "System"; "ActiveDS not available" when
// it is missing.
QString GetActiveDSUserName();

} // namespace quarvo
