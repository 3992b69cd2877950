// The tag producer of the text translation: it scans a text for transparent tags "<#Name param=value ...>", hands
// each tag with its parameters to its tag event and puts the answer in the tag's place. A tag that no one answers
// (no event, or an event that leaves the answer empty) becomes empty; a "<#" without a closing ">" stays as it is.
#pragma once

#include "platform/EnumSet.h"
#include "platform/StringList.h"

#include <QString>
#include <functional>
#include <memory>

namespace quarvo {

class TQClass_TableStructure;
class TQuarvoTranslateCOREProducer;

// What a producer answers: the property of a measurement field ("ParamExt") or the unit of a field ("MesUnit").
enum class TProducerType : quint8 { transpt_ParamExt, transpt_MesUnit };
QUARVO_ENUM_RANGE(TProducerType, transpt_ParamExt, transpt_MesUnit)

// The tag event: the producer, the tag name, its parameters (name=value, quotes removed) and the answer.
using TQuarvoProducerTagEvent = std::function<void(TQuarvoTranslateCOREProducer& Sender, const QString& TagString,
                                                   const TStringList& TagParams, QString& ReplaceText)>;

class TQuarvoTranslateCOREProducer {
public:
    static std::unique_ptr<TQuarvoTranslateCOREProducer>
    CreateCustomQTCProducer(const TQClass_TableStructure* ATableStructure, int ATranslateLanguage,
                            const QString& AUnitSystem, TProducerType AProducerType, TQuarvoProducerTagEvent AOnTag);
    static std::unique_ptr<TQuarvoTranslateCOREProducer>
    CreateCustomQTCProducer(const QString& AFieldName, TProducerType AProducerType, TQuarvoProducerTagEvent AOnTag);

    // The text with every tag replaced by the answer of the tag event.
    QString ContentFromString(const QString& AText);

    const TQClass_TableStructure* FTableStructure = nullptr;
    int FTranslateLanguage = 0;
    QString FUnitSystem;
    QString FFieldName;
    TProducerType FProducerType = TProducerType::transpt_MesUnit;
    TQuarvoProducerTagEvent OnHTMLTag;
};

} // namespace quarvo
