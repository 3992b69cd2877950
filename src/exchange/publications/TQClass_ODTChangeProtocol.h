// The change protocol of a report run from an OpenDocument text template: one entry per placeholder (or image file)
// the run handled, with its message, the kind of work and whether it succeeded. The protocol dialog that the user
// reviews before the report is saved is reached through ShowODTChangeProtocol.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

#include <functional>

namespace quarvo {

enum class TODTMakroType : quint8 { odtmt_ImageFormat, odtmt_ProduceImage, odtmt_ProduceText, odtmt_ProduceMakro };
enum class TODTMessageType : quint8 { odtmet_success, odtmet_warning, odtmet_error };

// Class 1046: 1 MakroText, 2 ProtocolText, 3 MakroType, 4 MessageType. Sorted by MessageType.
class TQClass_ODTChangeProtocol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ODTChangeProtocol, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1046;
    void InitProperties() override;
    QString GetUserClassName() const override { return MakroText(); }
    QVariant GetSortValue() const override { return int(MessageType()); }

    QString MakroText() const { return GetPVString(1); }
    void SetMakroText(const QString& Value) { SetPVString(1, Value); }
    QString ProtocolText() const { return GetPVString(2); }
    void SetProtocolText(const QString& Value) { SetPVString(2, Value); }
    TODTMakroType MakroType() const { return TODTMakroType(GetPVByte(3)); }
    void SetMakroType(TODTMakroType Value) { SetPVByte(3, quint8(Value)); }
    TODTMessageType MessageType() const { return TODTMessageType(GetPVByte(4)); }
    void SetMessageType(TODTMessageType Value) { SetPVByte(4, quint8(Value)); }
};

// Class 1045: the entries; edited as a list with the hint text 6634 "Protocol" and no minimum number of entries.
class TQClass_ODTChangeProtocols : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ODTChangeProtocols, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1045;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;

    TQClass_ODTChangeProtocol* Entry(int AIndex) const;
    TQClass_ODTChangeProtocol* AddEntry(TODTMakroType AMakroType, TODTMessageType AMessageType,
                                        const QString& AMakroText, const QString& AProtocolText);
    // The number of entries of the message type.
    int CountOf(TODTMessageType AMessageType) const;
};

// The protocol dialog: shows the run's protocol (sorted by message type, highest first) and answers whether the
// user confirmed it. Filled by the administration's registration; while it is empty the run goes on as confirmed.
inline std::function<bool(TQClass_ODTChangeProtocols& AProtocols)> ShowODTChangeProtocol;

} // namespace quarvo
