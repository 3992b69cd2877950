// A stack of message lines that a sender collects until a receiver has taken them. Taking them (setting
// Transmitted) empties the stack; a new line marks it as not transmitted again.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_StringList;
class TStringList;

// Class 1232. 1 Messages (child string list). Transmitted is a run-time flag, false when created, not stored.
class TQClass_MessageStack : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MessageStack, TQ_Quarvo)
public:
    void InitProperties() override;

    TQClass_StringList* GetMessages() const;
    // Appends one line / every line of AList; the stack is then not transmitted.
    void AddString(const QString& AMessage);
    void AddItems(const TStringList& AList);

    bool Transmitted() const { return FTransmitted; }
    // True removes every message line; false only clears the flag.
    void SetTransmitted(bool Value);

private:
    bool FTransmitted = false;
};

} // namespace quarvo
