// A child read from a class stream whose class is not registered in this program (a part of the model that another
// subsystem adds): its loaded node is kept as read and written back with its stored class number and items, so that
// a load and store leaves the stream unchanged. The object offers nothing but that.
#pragma once

#include "core/TQ_Quarvo.h"

#include <memory>

namespace quarvo {

class TQClass_KeptQuarvoNode : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_KeptQuarvoNode, TQ_Quarvo)
public:
    ~TQClass_KeptQuarvoNode() override;
    // Writes the kept node as it was read; nothing without one.
    void TQStore(TSWriter& W) override;
    // A copy holds a copy of the source's node.
    void AssignRuntime(TQ_Quarvo* Source) override;

    // The class number stored for the node; 0 without one.
    quint16 StoredClassID() const;
    const TQ_QuarvoLoaded* Node() const;

    // Takes the loaded node of child AIdent from the object's loaded node (inside InitProperties) into a new kept
    // child appended to the object; none when the loaded node holds no child with that number.
    static TQClass_KeptQuarvoNode* TakeLoadedChild(TQ_Quarvo& AOwner, quint8 AIdent);

private:
    // Always a TQ_QuarvoLoaded.
    std::unique_ptr<TQ_Object> FNode;
};

} // namespace quarvo
