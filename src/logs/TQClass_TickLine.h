// The tick of an axis or a scale: its pen, its length and anchor. Shared by the data-sequence axes, the depth scale
// and the point labels of the charts. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Line;

// Class 105. 1 Line (line), 2 TickLength (byte, 10), 3 AutoLength (true), 4 TickAnchor (byte, 6). Node text
// 1467 "Tag line" (3056 "Main help tags" as child 4 and 3057 "Minor help tags" otherwise under a depth-scale graphic),
// image 87, change 202.
class TQClass_TickLine : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TickLine, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 87; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TQClass_Line* Line() const;
    quint8 TickLength() const { return GetPVByte(2); }
    void SetTickLength(quint8 Value) { SetPVByte(2, Value); }
    bool AutoLength() const { return GetPVBoolean(3); }
    void SetAutoLength(bool Value) { SetPVBoolean(3, Value); }
    quint8 TickAnchor() const { return GetPVByte(4); }
    void SetTickAnchor(quint8 Value) { SetPVByte(4, Value); }

    // The length an automatic tick takes; 10 when the run-time part is created.
    quint8 DefaultLength = 10;
};

} // namespace quarvo
