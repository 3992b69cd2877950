// The restrictions of commands to groups and users. Every place that offers a command asks MethodAvailable; the tree
// nodes leave unavailable commands out of their command lists.
//
// The global configuration exists once the system library has made it and holds the entries the system
// administration gives it; without the global configuration, or without an entry for a command, every command is
// available. Reading and writing MethodRestrictions.set come with the system administration.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_UserRestrictions;

// One restricted command: 1 MethodID (unsigned 32 bits, all bits set: no command), 2 UserRestrictions.
class TQClass_MethodRestriction : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MethodRestriction, TQ_Quarvo)
public:
    void InitProperties() override;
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

// Child 1 MethodRestrictions.
class TQClass_MethodRestrictionConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MethodRestrictionConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MethodRestrictions* GetMethodRestrictions() const;

    // Whether the user of that desktop login may use the command: the command is first replaced by the one whose
    // restriction judges it (one step of the alias table), then the first entry of that number decides when its
    // user restrictions are switched on (an entry that names no group and no user allows nobody). True without
    // an entry or with the restrictions switched off.
    bool MethodAvailable(int AMethodIdent, const QString& ALogin) const;
    // The same for the user logged on to the operating system.
    bool MethodAvailable(int AMethodIdent) const;

private:
    const TQClass_MethodRestriction* FindRestriction(int AMethodIdent) const;
};

// The restrictions of the system configuration, which the command lists of the tree nodes ask; null while none are
// loaded, and then every command is available.
inline TQClass_MethodRestrictionConfig* QuarvoMethodRestrictions = nullptr;

} // namespace quarvo
