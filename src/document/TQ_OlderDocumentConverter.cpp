/*
 * Keeps one program-wide converter pointer, which the setter replaces and each conversion reads
 * afresh.
 */
#include "document/TQ_OlderDocumentConverter.h"

#include "base/EQuarvoError.h"

namespace quarvo {

namespace {

// A function-local static is initialised on first use, so setting the hook works even during
// another source file's static initialisation.
TOlderDocumentConverter& Converter() {
    static TOlderDocumentConverter converter = nullptr;
    return converter;
}

} // namespace

void SetOlderDocumentConverter(TOlderDocumentConverter AConverter) {
    Converter() = AConverter;
}

void ConvertOlderDocument(TQuarvoStream& S, TQ_Quarvo& ATarget) {
    // Tested before the stream is touched; calling through a null pointer would be undefined
    // behaviour.
    if (!Converter()) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    Converter()(S, ATarget);
}

} // namespace quarvo
