// The portal functions of a map layout (class 1242): its object links (class 1239), at least none. The item class
// is the one registered under 1239; while none is, the list keeps the items it reads of any registered class.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_VYRA_MapObjectLinks : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapObjectLinks, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1242;
    static constexpr quint16 ItemClassNumber = 1239;
    void InitProperties() override;
    // Text 10082 "Portal functions".
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

} // namespace quarvo
