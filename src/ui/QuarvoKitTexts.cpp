/*
 * Keeps one process-wide set of replacement texts, smart date words and an optional resolver,
 * which the functions here read and change. Texts are looked up by their default wording, so a
 * text without a replacement comes back as it was passed in.
 */
#include "ui/QuarvoKitTexts.h"

#include <QHash>

namespace quarvo {

namespace {

struct TKitTexts {
    // The area is part of the key, so one default text can have different replacements in
    // different areas.
    QHash<QPair<quint8, QString>, QString> Replacements;
    QStringList SmartDateWords = KitDefaultSmartDateWords();
    TSmartDateWordResolver Resolver;
};

TKitTexts& KitTexts() {
    // Built at the first call, so it is ready even when used during static initialization
    // elsewhere.
    static TKitTexts Texts;
    return Texts;
}

} // namespace

QString KitText(TKitTextArea AArea, const QString& ADefault) {
    return KitTexts().Replacements.value({quint8(AArea), ADefault}, ADefault);
}

void SetKitText(TKitTextArea AArea, const QString& ADefault, const QString& AText) {
    // An empty text restores the default; a blank replacement cannot be stored.
    if (AText.isEmpty()) {
        KitTexts().Replacements.remove({quint8(AArea), ADefault});
    } else {
        KitTexts().Replacements.insert({quint8(AArea), ADefault}, AText);
    }
}

void ClearKitTexts() {
    // The resolver is left in place; only texts and words are reset.
    KitTexts().Replacements.clear();
    KitTexts().SmartDateWords = KitDefaultSmartDateWords();
}

QStringList KitDefaultSmartDateWords() {
    return {QStringLiteral("today"),    QStringLiteral("yesterday"), QStringLiteral("tomorrow"),
            QStringLiteral("Monday"),   QStringLiteral("Tuesday"),   QStringLiteral("Wednesday"),
            QStringLiteral("Thursday"), QStringLiteral("Friday"),    QStringLiteral("Saturday"),
            QStringLiteral("Sunday"),   QStringLiteral("first"),     QStringLiteral("second"),
            QStringLiteral("third"),    QStringLiteral("fourth"),    QStringLiteral("fifth"),
            QStringLiteral("sixth"),    QStringLiteral("seventh"),   QStringLiteral("bom"),
            QStringLiteral("eom"),      QStringLiteral("now")};
}

QStringList KitSmartDateWords() {
    return KitTexts().SmartDateWords;
}

void SetKitSmartDateWords(const QStringList& AWords) {
    KitTexts().SmartDateWords = AWords;
}

void SetSmartDateWordResolver(const TSmartDateWordResolver& AResolver) {
    KitTexts().Resolver = AResolver;
}

bool ResolveExtraSmartDateWord(const QString& AText, TDateTime& ADate) {
    const auto& Resolver = KitTexts().Resolver;
    // Without a resolver this gives false and leaves ADate unchanged.
    return Resolver && Resolver(AText, ADate);
}

} // namespace quarvo
