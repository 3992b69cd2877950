// The norm text of a layer's sign parts (the consistency references come with the layer signs).
#pragma once

#include "runtime/QuarvoLayerSigns.h"

#include <QString>

namespace quarvo {

class TWBO_GAnteile;

// The norm text of sign parts in list order: parts with an intensity above 14 or without abbreviation are left out,
// with AMainComponentsOnly also the minor ones (intensity below 10). The text of a part is its long text (ALongText)
// or its abbreviation with the extension ("%MACRON": U+0304 behind a single character, else U+035E behind every
// character but the last); a text already written is left out. Separators: "," before a minor part, else "," or
// "+" as the part written before asks (UseCommaSeparator); then a blank after punctuation.
QString NormTextOfSignParts(const TWBO_GAnteile& AParts, bool AMainComponentsOnly, bool ALongText);

} // namespace quarvo
