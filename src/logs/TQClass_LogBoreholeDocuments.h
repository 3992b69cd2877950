// The settings of a picture log, the log of the object's archived borehole pictures: how each picture is cut and
// placed in the page image, the header strip and the frame of the picture column.
#pragma once

#include "core/TQ_Quarvo.h"
#include "graphics/TWO_System.h"
#include "platform/Types.h"

namespace quarvo {

class TQClass_SignOutLine;

// Class 728. 1 DrawHeader (false), 2 RepeatHeader (true), 3 UserSelection (false), 4 PosTop, 5 PosBottom (32-bit
// signed, 0). Node text 5355 "Header"; no change reaction of its own. Pixel (run-time) is the height of the header
// strip last used.
class TQClass_LogBoreholeDocumentsHeader : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogBoreholeDocumentsHeader, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override;
    bool DrawHeader() const { return GetPVBoolean(1); }
    void SetDrawHeader(bool Value) { SetPVBoolean(1, Value); }
    bool RepeatHeader() const { return GetPVBoolean(2); }
    bool UserSelection() const { return GetPVBoolean(3); }
    qint32 PosTop() const { return GetPVInt32(4); }
    qint32 PosBottom() const { return GetPVInt32(5); }

    qint32 Pixel = 0;
};

// Class 729. 1 MaxWidthScale, 2 DisplayStatic (false), 3 PosLeft, 4 PosRight (32-bit signed, 0),
// 5 LogBoreholeDocumentsHeader (sort id 1), 6 CutLeft (32-bit signed, 0), 7 Align (FitType, LeftLower),
// 8 SignOutLine (sort id 2), 9 AlignFull (false). Node text 5309 "Document settings"; no change reaction of its own.
class TQClass_LogBoreholeDocuments : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogBoreholeDocuments, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override;
    bool MaxWidthScale() const { return GetPVBoolean(1); }
    bool DisplayStatic() const { return GetPVBoolean(2); }
    qint32 PosLeft() const { return GetPVInt32(3); }
    qint32 PosRight() const { return GetPVInt32(4); }
    TQClass_LogBoreholeDocumentsHeader* LogBoreholeDocumentsHeader() const;
    qint32 CutLeft() const { return GetPVInt32(6); }
    FitType Align() const { return static_cast<FitType>(GetPVByte(7)); }
    void SetAlign(FitType Value) { SetPVByte(7, static_cast<quint8>(Value)); }
    TQClass_SignOutLine* SignOutLine() const;
    bool AlignFull() const { return GetPVBoolean(9); }

    // Written by the log element while it draws.
    TRect PageRect;
    TRect FrameRect;
    qint32 DisplayWidth = 0;
    qint32 NewLeft = 0;
    // The largest useful CutLeft.
    qint32 MaxCutLeft = 0;
};

} // namespace quarvo
