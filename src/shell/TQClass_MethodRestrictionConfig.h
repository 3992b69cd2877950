// The restrictions of commands to groups and users. Every place that offers a command asks MethodAvailable; the tree
// nodes leave unavailable commands out of their command lists.
//
// The global configuration is made by the system library after the users and groups and read from
// MethodRestrictions.set in the configuration folder; without the global configuration, or without an entry for a
// command, every command is available.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <functional>
#include <span>

namespace quarvo {

class TQClass_UserRestrictions;

// One restricted command: 1 MethodID (unsigned 32 bits, all bits set: no command), 2 UserRestrictions.
class TQClass_MethodRestriction : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MethodRestriction, TQ_Quarvo)
public:
    void InitProperties() override;
    // The text of the command's row in RestrictableMethods; empty for any other command.
    QString GetUserClassName() const override;
    // The registered command's class image, -1 without a registered command.
    int GetImageIndex() const override;
    // The registered command's method image, -1 without a registered command.
    int GetMethodImageIndex() const;
    quint32 GetMethodIdent() const { return GetPVWord32(1); }
    void SetMethodIdent(quint32 Value) { SetPVWord32(1, Value); }
    TQClass_UserRestrictions* GetUserRestrictions() const;
};

// The restriction entries (property 0).
class TQClass_MethodRestrictions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MethodRestrictions, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_MethodRestriction* Item(int Index) const { return static_cast<TQClass_MethodRestriction*>(At(Index)); }
};

// A command that can be restricted: its number and the text number of its name.
struct TRestrictableMethod {
    int MethodIdent;
    quint16 TextID;
};
// The commands an administrator can restrict, in their order.
std::span<const TRestrictableMethod> RestrictableMethods();
// The row of that command; null when it cannot be restricted.
const TRestrictableMethod* FindRestrictableMethod(int AMethodIdent);
// The pairs (command, command whose restriction judges it), in their order.
std::span<const std::pair<int, int>> MethodAliases();

// Child 1 MethodRestrictions. Header "Quarvo Method Restriction Config".
class TQClass_MethodRestrictionConfig : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_MethodRestrictionConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 11078 "Restricted methods".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    TQClass_MethodRestrictions* GetMethodRestrictions() const;

    // The configuration folder + "MethodRestrictions.set"; empty without a program configuration.
    static QString ConfigFileName();
    // Reads the file into the global configuration when both exist; another kind of file (1633) or a newer version
    // (1627) raises and leaves the configuration as it was.
    static void LoadConfigFile();
    // Writes the global configuration to the file, creating or replacing it.
    static void SaveConfigFile();

    // Whether the user of that desktop login may use the command: the command is first replaced by the one whose
    // restriction judges it (one step of the alias table), then the first entry of that number decides when its
    // user restrictions are switched on (an entry that names no group and no user allows nobody). True without
    // an entry or with the restrictions switched off.
    bool MethodAvailable(int AMethodIdent, const QString& ALogin) const;
    // The same for the user logged on to the operating system.
    bool MethodAvailable(int AMethodIdent) const;
    // MethodAvailable for the logged-on user; a refused command that can be restricted is reported once to
    // OnRestrictionMessageEvent, when one is set, with the command's name.
    bool MethodAvailableFeedbackMessage(int AMethodIdent) const;

    // Not stored.
    std::function<void(const QString&)> OnRestrictionMessageEvent;

private:
    const TQClass_MethodRestriction* FindRestriction(int AMethodIdent) const;
};

// The restrictions of the system configuration, which the command lists of the tree nodes ask; null while none are
// loaded, and then every command is available.
inline TQClass_MethodRestrictionConfig* QuarvoMethodRestrictions = nullptr;

// Binds the system library's steps that make the global configuration, read its file and free it.
void BindSystemLibraryHooks_MethodRestrictions();

} // namespace quarvo
