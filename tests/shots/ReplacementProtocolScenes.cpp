// The replacement protocol of a report from a text template, as the report run shows it before the file is
// written: one error, one warning and three successful replacements.
#include "ShotScenes.h"

#include "core/TQ_Quarvo.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "platform/Exceptions.h"

namespace quarvo::shots {

QImage ReplacementProtocolScene(TShotSession& Session) {
    Session.MainWindow();
    auto Protocols = CreateRoot<TQClass_ODTChangeProtocols>();
    using enum TODTMakroType;
    using enum TODTMessageType;
    Protocols->AddEntry(odtmt_ProduceText, odtmet_success, QStringLiteral("$PROJECT$"),
                        QStringLiteral("Riverside ground investigation"));
    Protocols->AddEntry(odtmt_ProduceText, odtmet_success, QStringLiteral("$CLIENT$"),
                        QStringLiteral("City of Riverside, civil works department"));
    Protocols->AddEntry(odtmt_ImageFormat, odtmet_warning, QStringLiteral("$SITEPLAN$"),
                        QStringLiteral("Image size not given: the picture keeps its own size"));
    Protocols->AddEntry(odtmt_ProduceImage, odtmet_error, QStringLiteral("$LOG_BH12$"),
                        QStringLiteral("The borehole BH 12 has no log layout"));
    Protocols->AddEntry(odtmt_ProduceMakro, odtmet_success, QStringLiteral("$DEPTH_MAX$"), QStringLiteral("18.40 m"));
    return PictureOfModal([&] {
        if (!ShowODTChangeProtocol) throw Exception(QStringLiteral("the protocol dialog is not registered"));
        ShowODTChangeProtocol(*Protocols);
    });
}

} // namespace quarvo::shots
