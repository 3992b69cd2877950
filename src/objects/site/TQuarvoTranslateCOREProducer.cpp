/*
 * Replaces the tags of a text in one pass from left to right: ContentFromString finds a tag,
 * ParseTag splits it into name and parameters, and OnHTMLTag supplies the text that takes its
 * place. The fields set by the two factories are not read during the scan; the event reaches them
 * through the producer it receives as Sender.
 */
#include "objects/site/TQuarvoTranslateCOREProducer.h"

namespace quarvo {

std::unique_ptr<TQuarvoTranslateCOREProducer>
TQuarvoTranslateCOREProducer::CreateCustomQTCProducer(const TQClass_TableStructure* ATableStructure,
                                                      int ATranslateLanguage, const QString& AUnitSystem,
                                                      TProducerType AProducerType, TQuarvoProducerTagEvent AOnTag) {
    auto producer = std::make_unique<TQuarvoTranslateCOREProducer>();
    producer->FTableStructure = ATableStructure;
    producer->FTranslateLanguage = ATranslateLanguage;
    producer->FUnitSystem = AUnitSystem;
    producer->FProducerType = AProducerType;
    producer->OnHTMLTag = std::move(AOnTag);
    return producer;
}

std::unique_ptr<TQuarvoTranslateCOREProducer>
TQuarvoTranslateCOREProducer::CreateCustomQTCProducer(const QString& AFieldName, TProducerType AProducerType,
                                                      TQuarvoProducerTagEvent AOnTag) {
    // This form leaves the table structure null and the language 0, so an event that serves both
    // forms must check them before use.
    auto producer = std::make_unique<TQuarvoTranslateCOREProducer>();
    producer->FFieldName = AFieldName;
    producer->FProducerType = AProducerType;
    producer->OnHTMLTag = std::move(AOnTag);
    return producer;
}

namespace {

// Name and parameters of the inner text of a tag: words separated by blanks, a parameter as name=value with an
// optional pair of double quotes around the value (a quoted value may hold blanks).
void ParseTag(const QString& AInner, QString& AName, TStringList& AParams) {
    qsizetype i = 0;
    const qsizetype n = AInner.size();
    auto skipBlanks = [&] {
        while (i < n && AInner[i].isSpace()) ++i;
    };
    skipBlanks();
    while (i < n && !AInner[i].isSpace()) AName += AInner[i++];
    // Each round reads one parameter: Unit field="a b" x gives the name Unit and the parameters
    // "field=a b" and "x=". A word without an equals sign still gets one, with an empty value.
    for (;;) {
        skipBlanks();
        if (i >= n) break;
        QString name;
        while (i < n && !AInner[i].isSpace() && AInner[i] != QLatin1Char('=')) name += AInner[i++];
        QString value;
        if (i < n && AInner[i] == QLatin1Char('=')) {
            ++i;
            if (i < n && AInner[i] == QLatin1Char('"')) {
                ++i;
                while (i < n && AInner[i] != QLatin1Char('"')) value += AInner[i++];
                // Steps over the closing quote; a value whose quote is never closed runs to the
                // end of the tag.
                if (i < n) ++i;
            } else {
                while (i < n && !AInner[i].isSpace()) value += AInner[i++];
            }
        }
        AParams.Add(name + QLatin1Char('=') + value);
    }
}

} // namespace

QString TQuarvoTranslateCOREProducer::ContentFromString(const QString& AText) {
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = AText.indexOf(QLatin1String("<#"), from);
        // The first > after the marker ends the tag, even between quotes. In "ab<#N x=1>c" open is
        // 2 and close is 9, so the five characters "N x=1" go to ParseTag.
        const qsizetype close = open < 0 ? -1 : AText.indexOf(QLatin1Char('>'), open + 2);
        if (close < 0) break;
        result += AText.mid(from, open - from);
        QString name;
        TStringList params;
        ParseTag(AText.mid(open + 2, close - open - 2), name, params);
        QString answer;
        if (OnHTMLTag) OnHTMLTag(*this, name, params, answer);
        result += answer;
        // Scanning goes on behind the tag in the source text, so tags inside an answer are not
        // expanded.
        from = close + 1;
    }
    return result + AText.mid(from);
}

} // namespace quarvo
