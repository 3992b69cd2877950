// The picture and text records of the log drawing: the sign parts of a layer (one part per component with its norm
// abbreviation, intensity, percentage, bar and hatch signs, kept in descending order of the intensity number
// written in the layer description) and the texts of layers and of their components or sub-layers.
#pragma once

#include "core/QuarvoCollections.h"

#include <QString>
#include <memory>

namespace quarvo {

class TQClass_Record;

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

// The text of one layer at its bottom depth.
class TSVO_LayerText : public TObject {
public:
    TSVO_LayerText(double ALG, TQClass_Record* ALayerRecord) : LG(ALG), LayerRecord(ALayerRecord) {}
    int FSortID = 0;
    QString TheText;
    double LG = 0;
    TQClass_Record* LayerRecord = nullptr; // the layer's record, not owned; none for a ground description
};

// The layer texts (owning), in the order they were added until SortUp.
class TSVO_LayerTexts : public TQuarvoObjectCollectionBase<TSVO_LayerText> {
public:
    // By LG ascending, equal LG in their order before the sort.
    void SortUp();
    // No text holds anything.
    bool IsEmptyText() const;
};

// The text of a component or sub-layer: its range, the depth it stands at and the depth it is sorted by.
class TSVO_SubLayerText : public TObject {
public:
    double HG = 0;
    double LG = 0;
    double BeiTiefe = 0;
    double SortTiefe = 0;
    QString TheText;
};

// The component texts (owning), kept by SortTiefe ascending, equal depths in insertion order.
class TSVO_SubLayerTexts : public TQuarvoObjectSortedCollection<TSVO_SubLayerText> {
public:
    TSVO_SubLayerTexts();
};

} // namespace quarvo
