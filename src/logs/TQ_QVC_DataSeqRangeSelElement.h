// The quick-view configuration that sets the value range of a data-sequence column's parameter axis, or of the own
// axis of one of its series (class 492). The quick view binds its run-time reference to the column and, for a
// series axis, to the series; the column fills and applies it (TQClass_DrawDataSequence::QView_*).
#pragma once

#include "document/TQClass_QVC_Elements.h"

#include <memory>

namespace quarvo {

// 1 ElementName, 2 UserFrom (real, 0), 3 UserTo (real, 100), 4 FrameHTML. Name text 1066 " - " text 1148, image 55,
// change message 213, help 3674.
class TQClass_QVC_DataSeqRangeSelElement : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_DataSeqRangeSelElement, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 492;
    ~TQClass_QVC_DataSeqRangeSelElement() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 55; }
    quint16 GetClassChangeMsg() const override { return 213; }
    QString GetPortalFrameHTML() override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& AValue) override { SetFrameHTML(AValue); }

    QString ElementName() const { return GetPVString(1); }
    void SetElementName(const QString& Value) { SetPVString(1, Value); }
    double UserFrom() const { return GetPVReal(2); }
    void SetUserFrom(double Value) { SetPVReal(2, Value); }
    double UserTo() const { return GetPVReal(3); }
    void SetUserTo(double Value) { SetPVReal(3, Value); }
    QString FrameHTML() const { return GetPVString(4); }
    void SetFrameHTML(const QString& Value) { SetPVString(4, Value); }

    // None before InitRuntime.
    TQClass_QVC_ElementReference* QVC_ElementReference() const { return FQVC_ElementReference.get(); }

private:
    std::unique_ptr<TQClass_QVC_ElementReference> FQVC_ElementReference;
};

} // namespace quarvo
