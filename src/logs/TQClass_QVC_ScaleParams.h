// The quick-view scale configurations: the vertical scale of the object frames that hold depth-related elements
// (class 447) and the horizontal scale of the well-construction drawings (class 467). Each holds only the value
// (1:Scale) and the HTML of its web-portal frame; the frames and drawings that serve it fill and apply it.
//
// The portal hands the scale in as text: only an integer from 1 to 30000 (the range of a scale field) is taken;
// any other text raises the conversion error "'%s' is not a valid integer value" and leaves Scale as it was, so no
// scale of 0 or beyond the paper ever reaches the depth elements.
#pragma once

#include "document/TQClass_QVC_Elementar.h"

namespace quarvo {

// The shared part: 1 Scale (32-bit unsigned, 100), 2 FrameHTML; change message 206; one portal parameter.
class TQClass_QVC_ScaleParams : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_ScaleParams, TQClass_QVC_Elementar)
public:
    static constexpr quint32 MinPortalScale = 1;
    static constexpr quint32 MaxPortalScale = 30000;

    void InitProperties() override;
    void InitRuntime() override;
    quint16 GetClassChangeMsg() const override { return 206; }
    // The display name added to AList (when given); 1.
    int GetPortalParameterInfo(TStringList* AList) override;
    QString GetPortalName() override { return GetUserClassName(); }
    // The first text as the new Scale (see above); an empty list changes nothing, further texts are ignored.
    void AssignPortalParams(const TStringList& Params) override;
    QString GetPortalFrameHTML() override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& AValue) override { SetFrameHTML(AValue); }

    quint32 Scale() const { return GetPVWord32(1); }
    void SetScale(quint32 Value) { SetPVWord32(1, Value); }
    QString FrameHTML() const { return GetPVString(2); }
    void SetFrameHTML(const QString& Value) { SetPVString(2, Value); }
};

// Class 447: text 3573 "Vertical scale", image 5, help 3653.
class TQClass_QVC_ScaleParamsVerScale : public TQClass_QVC_ScaleParams {
    QUARVO_CLASS(TQClass_QVC_ScaleParamsVerScale, TQClass_QVC_ScaleParams)
public:
    static constexpr quint16 ClassNumber = 447;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 5; }
};

// Class 467: text 3239 "Horizontal scale", image 80, help 3656.
class TQClass_QVC_ScaleParamsHorScale : public TQClass_QVC_ScaleParams {
    QUARVO_CLASS(TQClass_QVC_ScaleParamsHorScale, TQClass_QVC_ScaleParams)
public:
    static constexpr quint16 ClassNumber = 467;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 80; }
};

} // namespace quarvo
