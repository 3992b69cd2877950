// The sign parts of a layer: one part per component with its norm abbreviation, intensity, percentage, bar and
// hatch signs, kept in descending order of the intensity number written in the layer description. The layer-sign
// calculation of site objects and the share calculation of SEP3 descriptions fill them; the log drawing reads them.
#pragma once

#include "core/QuarvoCollections.h"
#include "runtime/QuarvoLayerSigns.h"

#include <QString>
#include <memory>

namespace quarvo {

// One sign part of a layer.
class TWBO_GA : public TObject {
public:
    QString SignCode;  // the code as cut from the field content
    QString SignRepl;  // the norm abbreviation
    QString SignDExt;  // the norm extension; "%MACRON" draws an overline
    QString SignLong;  // the long text without comment
    int Intensity = 0; // 10 and above: a main component
    bool UseCommaSeparator = false;
    quint8 OriZahl = 0;  // the intensity number written behind the code, else Intensity
    quint8 SignProz = 0; // the percentage
    quint8 RelWide = 0;  // relative width of the bar, 0-100
    quint8 RelStart = 0; // relative start of the bar, 0-100
    int SignNo1 = 0;
    int SignNo2 = 0;
    quint32 SignC = 0; // sign colour
    quint32 BackC = 0; // background colour

    // The legend entry of the part: both sign numbers, its colours and its long text.
    void ToLegendSign(TLegendSign& ALegendSign) const;
    // The part as a sub sign: its first sign number, its percentage as share, its colours and its bar.
    void ToSubSign(TCodeSignRef& ASubSign) const;
};

// The sign parts of a layer (owning).
class TWBO_GAnteile : public TObject {
public:
    // Takes the part unless its intensity is 0, or 10 without sign numbers, with sign colour 0 and background
    // colour 0xFFFFFF. A part with the code and both sign numbers of an existing one is merged into it: a higher
    // OriZahl replaces the existing OriZahl and SignProz. Any other part is inserted behind the parts whose OriZahl
    // is greater or equal.
    void AddAnteil(std::unique_ptr<TWBO_GA> AItem);
    int Count() const { return Anteile.Count(); }
    TWBO_GA* At(int AIndex) const { return Anteile.At(AIndex); }

    TQuarvoObjectCollectionBase<TWBO_GA> Anteile;
};

} // namespace quarvo
