// The contour labels of surface computations: spacing, font and frequencies, with the text of the frequencies the
// interpolation program's contour command takes.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_InterpolSrfVariogram;

// Class 1487: 1 Name, 2 CurveTolerance, 3 LabelLabelDist, 4 LabelEdgeDist (integers), 5 OrientLabelsUphill (byte),
// 6 LabelFontFace, 7 LabelFontSize, 8 LabelFreqFirst, 9 LabelFreqSet, 10 LabelFreqSkip (integers),
// 11 InterpolSrfVariogram (owned, created).
class TQClass_InterpolSrfLabel : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfLabel, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1487;
    void InitProperties() override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& AValue) { SetPVString(1, AValue); }
    qint32 CurveTolerance() const { return GetPVInt32(2); }
    void SetCurveTolerance(qint32 AValue) { SetPVInt32(2, AValue); }
    qint32 LabelLabelDist() const { return GetPVInt32(3); }
    void SetLabelLabelDist(qint32 AValue) { SetPVInt32(3, AValue); }
    qint32 LabelEdgeDist() const { return GetPVInt32(4); }
    void SetLabelEdgeDist(qint32 AValue) { SetPVInt32(4, AValue); }
    quint8 OrientLabelsUphill() const { return GetPVByte(5); }
    void SetOrientLabelsUphill(quint8 AValue) { SetPVByte(5, AValue); }
    QString LabelFontFace() const { return GetPVString(6); }
    void SetLabelFontFace(const QString& AValue) { SetPVString(6, AValue); }
    qint32 LabelFontSize() const { return GetPVInt32(7); }
    void SetLabelFontSize(qint32 AValue) { SetPVInt32(7, AValue); }
    qint32 LabelFreqFirst() const { return GetPVInt32(8); }
    void SetLabelFreqFirst(qint32 AValue) { SetPVInt32(8, AValue); }
    qint32 LabelFreqSet() const { return GetPVInt32(9); }
    void SetLabelFreqSet(qint32 AValue) { SetPVInt32(9, AValue); }
    qint32 LabelFreqSkip() const { return GetPVInt32(10); }
    void SetLabelFreqSkip(qint32 AValue) { SetPVInt32(10, AValue); }
    TQClass_InterpolSrfVariogram* InterpolSrfVariogram() const;

    // All three frequencies are 0 or more.
    bool HasFrequencies() const;
    // "FirstIndex:=" first ",NumberToSet:=" set ",NumberToSkip:=" skip.
    QString GetFrequencies() const;
};

// Class 1488: the labels.
class TQClass_InterpolSrfLabels : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfLabels, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1488;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The first label whose Name equals the text without regard to case; null when none does.
    TQClass_InterpolSrfLabel* FindLabel(const QString& AName) const;
};

} // namespace quarvo
