// The options of the measurement data editor as a whole, kept per user in the registry (key "ChildWindows",
// section "MesEdit"): the data type and investigation type shown last, the height of the graphics area, how the
// ends of the time-range controller are edited, and whether the time range the user set stays when the editor
// switches to another data type.
//
// Reading never raises and shows no message: a missing or malformed value gives the default listed below.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// The registry key and section of the editor-wide options; the options of each data type lie in the key
// MesEditRegistryKey + "\" + MesEditRegistrySection, one section per data-type descriptor.
inline const QString MesEditRegistryKey = QStringLiteral("ChildWindows");
inline const QString MesEditRegistrySection = QStringLiteral("MesEdit");

// Class 1334. Items, with their default at creation and (registry value, default when missing):
// 1 LastDataType (string, empty; LastDataType, empty), 2 LastInvType (string, empty; LastInvType, empty),
// 3 LastSampleType (16 bits signed, 0; LastSampleType, 0), 4 GraphicHeight (16 bits signed, 0; GraphicHeight, 120),
// 5 RulerRangeEditType (TMesEditRulerRangeEditType as a byte, tlre_buttoncalendar; ControllerEditType 1 for
// tlre_buttonedit, 2 for tlre_edit, any other for tlre_buttoncalendar), 6 SaveRulerRangeBetweenDataType (Boolean as
// a byte, false; SaveControllerRange 1/0, anything else false).
class TQClass_MesEdit_Options : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesEdit_Options, TQ_Quarvo)
public:
    void InitProperties() override;

    // Items 1 to 6 from the registry, with the defaults when missing.
    void ReadFromRegistry();
    // Items 1 to 6 into the registry, all or none: a registry file that cannot be written raises
    // ERegistryException.
    void WriteToRegistry() const;

    QString LastDataType() const { return GetPVString(1); }
    void SetLastDataType(const QString& Value) { SetPVString(1, Value); }
    QString LastInvType() const { return GetPVString(2); }
    void SetLastInvType(const QString& Value) { SetPVString(2, Value); }
    qint16 LastSampleType() const { return GetPVInt16(3); }
    void SetLastSampleType(qint16 Value) { SetPVInt16(3, Value); }
    qint16 GraphicHeight() const { return GetPVInt16(4); }
    void SetGraphicHeight(qint16 Value) { SetPVInt16(4, Value); }
    // A stored byte past the last member reads as it stands; callers that switch over it keep a default branch.
    TMesEditRulerRangeEditType RulerRangeEditType() const {
        return static_cast<TMesEditRulerRangeEditType>(GetPVByte(5));
    }
    void SetRulerRangeEditType(TMesEditRulerRangeEditType Value) { SetPVByte(5, quint8(Value)); }
    bool SaveRulerRangeBetweenDataType() const { return GetPVBoolean(6); }
    void SetSaveRulerRangeBetweenDataType(bool Value) { SetPVBoolean(6, Value); }
};

} // namespace quarvo
