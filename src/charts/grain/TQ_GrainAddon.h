// The add-on values of a sample's grain-size analysis: sampling, Dg, Fg, the consistency limits and the soil group
// after DIN 18196. No operation raises for missing data; outside a sample the computations change nothing.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_GrainMain;

// Class 909: text 5674, image 379, help 11433. 1 Bohrverfahren, 2 Entnahmewerkzeug, 3 Dg, 4 Fg, 5 Ds, 6 Korngrp,
// 7 Flow (liquid limit in %), 8 Roll (plastic limit in %), 9 DIN18196.
class TQClass_GrainAddon : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainAddon, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 909;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 379; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    QString Bohrverfahren() const { return GetPVString(1); }
    void SetBohrverfahren(const QString& Value) { SetPVString(1, Value); }
    QString Entnahmewerkzeug() const { return GetPVString(2); }
    void SetEntnahmewerkzeug(const QString& Value) { SetPVString(2, Value); }
    double Dg() const { return GetPVReal(3); }
    void SetDg(double Value) { SetPVReal(3, Value); }
    double Fg() const { return GetPVReal(4); }
    void SetFg(double Value) { SetPVReal(4, Value); }
    double Ds() const { return GetPVReal(5); }
    void SetDs(double Value) { SetPVReal(5, Value); }
    QString Korngrp() const { return GetPVString(6); }
    void SetKorngrp(const QString& Value) { SetPVString(6, Value); }
    double Flow() const { return GetPVReal(7); }
    void SetFlow(double Value) { SetPVReal(7, Value); }
    double Roll() const { return GetPVReal(8); }
    void SetRoll(double Value) { SetPVReal(8, Value); }
    QString DIN18196() const { return GetPVString(9); }
    void SetDIN18196(const QString& Value) { SetPVString(9, Value); }

    // Dg of the sample's sieve analysis, kept when it is above 0.
    void CalcDg();
    // Fg of the sample's cumulative curve with the chart setup's quality and interpolation.
    void CalcFg();
    // The soil group of the sample's cumulative curve with Flow and Roll.
    void CalcDIN18196();

private:
    TQClass_GrainMain* Sample() const;
};

} // namespace quarvo
