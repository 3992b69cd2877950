#include "definitions/QuarvoRuntimeCalculatedParams.h"

namespace quarvo {

std::span<const TLTO_RuntimeCalculatedParam> StatisticsRuntimeCalculatedParams() {
    static const TLTO_RuntimeCalculatedParam Params[] = {
        {QStringLiteral("%MESPARAMLONG"), QLatin1Char('C'), 80, 0, 3712},
        {QStringLiteral("%MESPARAMSHORT"), QLatin1Char('C'), 80, 0, 3713},
        {QStringLiteral("%MESPARAMUNIT"), QLatin1Char('C'), 80, 0, 7090},
        {QStringLiteral("%MESPARAMCOUNT"), QLatin1Char('N'), 20, 0, 4843},
        {QStringLiteral("%MESPARAMMID"), QLatin1Char('N'), 20, 4, 6149},
        {QStringLiteral("%MESPARAMMAX"), QLatin1Char('N'), 20, 4, 6148},
        {QStringLiteral("%MESPARAMMIN"), QLatin1Char('N'), 20, 4, 6152},
        {QStringLiteral("%MESPARAMYEAR"), QLatin1Char('C'), 20, 0, 3724},
        {QStringLiteral("%MESPARAMMONTH"), QLatin1Char('C'), 20, 0, 6585},
        {QStringLiteral("%MESPARAMCOUNTNN"), QLatin1Char('N'), 20, 0, 3725},
        {QStringLiteral("%MESPARAMCOUNTNB"), QLatin1Char('N'), 20, 0, 3726},
        {QStringLiteral("%MESPARAMCOUNTUN"), QLatin1Char('N'), 20, 0, 3727},
        {QStringLiteral("%MESPARAMMEDIAN"), QLatin1Char('N'), 20, 4, 6150},
        {QStringLiteral("%MESPARAMSTDDEV"), QLatin1Char('N'), 20, 4, 3728},
        {QStringLiteral("%MESPARAMVARIANCE"), QLatin1Char('N'), 20, 4, 6164},
        {QStringLiteral("%MESPARAMSUM"), QLatin1Char('N'), 20, 4, 6695},
        {QStringLiteral("%MESPARAMFIRST"), QLatin1Char('N'), 20, 4, 7415},
        {QStringLiteral("%MESPARAMFIRSTDATE"), QLatin1Char('D'), 10, 0, 3529},
        {QStringLiteral("%MESPARAMLAST"), QLatin1Char('N'), 20, 4, 7416},
        {QStringLiteral("%MESPARAMLASTDATE"), QLatin1Char('D'), 10, 0, 3530},
        {QStringLiteral("%MESPARAMMINIMUMDATE"), QLatin1Char('D'), 10, 0, 3531},
        {QStringLiteral("%MESPARAMMAXIMUMDATE"), QLatin1Char('D'), 10, 0, 3532},
        {QStringLiteral("%MESPARAMCOUNTALL"), QLatin1Char('N'), 20, 0, 4844},
        {QStringLiteral("%MESPARAMWEIGHTEDAVERAGE"), QLatin1Char('N'), 20, 4, 4849},
    };
    return Params;
}

std::span<const TLTO_RuntimeCalculatedParam> GrainSieveRuntimeCalculatedParams() {
    static const TLTO_RuntimeCalculatedParam Params[] = {
        {QStringLiteral("%GRAINWetMassF"), QLatin1Char('C'), 50, 0, 5313},
        {QStringLiteral("%GRAINWaterPercent"), QLatin1Char('C'), 50, 0, 5314},
        {QStringLiteral("%GRAINSampleMassF"), QLatin1Char('C'), 50, 0, 4801},
        {QStringLiteral("%GRAINDryMassF"), QLatin1Char('C'), 50, 0, 5798},
        {QStringLiteral("%GRAINRemainderF"), QLatin1Char('C'), 50, 0, 4803},
        {QStringLiteral("%GRAINLossF"), QLatin1Char('C'), 50, 0, 4804},
        {QStringLiteral("%GRAINLargestGrainFPre"), QLatin1Char('C'), 50, 0, 4805},
    };
    return Params;
}

// The second sieve table has the same rows as the first.
std::span<const TLTO_RuntimeCalculatedParam> GrainSieveRuntimeCalculatedParams2() {
    return GrainSieveRuntimeCalculatedParams();
}

std::span<const TLTO_RuntimeCalculatedParam> GrainAreometerRuntimeCalculatedParams() {
    static const TLTO_RuntimeCalculatedParam Params[] = {
        {QStringLiteral("%GRAINAreometerName"), QLatin1Char('C'), 50, 0, 5780},
        {QStringLiteral("%GRAINAreometerVolume"), QLatin1Char('C'), 50, 0, 5787},
        {QStringLiteral("%GRAINAreometerSquare"), QLatin1Char('C'), 50, 0, 5789},
        {QStringLiteral("%GRAINAreometerLengthBody"), QLatin1Char('C'), 50, 0, 5790},
        {QStringLiteral("%GRAINAreometerLengthScale"), QLatin1Char('C'), 50, 0, 5786},
        {QStringLiteral("%GRAINAreometerDiffBodyScale"), QLatin1Char('C'), 50, 0, 5307},
        {QStringLiteral("%GRAINAreometerConst"), QLatin1Char('C'), 50, 0, 5783},
        {QStringLiteral("%GRAINDispersion"), QLatin1Char('C'), 50, 0, 5797},
        {QStringLiteral("%GRAINDryMassA"), QLatin1Char('C'), 50, 0, 4813},
        {QStringLiteral("%GRAINMuA"), QLatin1Char('C'), 50, 0, 5470},
        {QStringLiteral("%GRAINDensity"), QLatin1Char('C'), 50, 0, 4817},
    };
    return Params;
}

std::span<const TLTO_RuntimeCalculatedParam> GrainResultRuntimeCalculatedParams() {
    static const TLTO_RuntimeCalculatedParam Params[] = {
        {QStringLiteral("%GRAININDICATORS"), QLatin1Char('C'), 50, 0, 5404},
        {QStringLiteral("%GRAINKeyName"), QLatin1Char('C'), 50, 0, 5412},
        {QStringLiteral("%GRAIN_U"), QLatin1Char('C'), 50, 0, 5405},
        {QStringLiteral("%GRAIN_C"), QLatin1Char('C'), 50, 0, 5411},
        {QStringLiteral("%GRAINKf_Beyer"), QLatin1Char('C'), 50, 0, 5406},
        {QStringLiteral("%GRAINKf_BeyerLagerung"), QLatin1Char('C'), 50, 0, 8378},
        {QStringLiteral("%GRAINKf_Hazen"), QLatin1Char('C'), 50, 0, 5407},
        {QStringLiteral("%GRAINKf_Seelheim"), QLatin1Char('C'), 50, 0, 5409},
        {QStringLiteral("%GRAINKf_USBR"), QLatin1Char('C'), 50, 0, 5408},
        {QStringLiteral("%GRAINExNr"), QLatin1Char('C'), 50, 0, 5319},
        {QStringLiteral("%GRAINExType"), QLatin1Char('C'), 50, 0, 5321},
        {QStringLiteral("%GRAINExPerson"), QLatin1Char('C'), 50, 0, 5322},
        {QStringLiteral("%GRAINAccDate"), QLatin1Char('C'), 50, 0, 5323},
        {QStringLiteral("%GRAINExDate"), QLatin1Char('C'), 50, 0, 5324},
        {QStringLiteral("%GRAINComment"), QLatin1Char('C'), 50, 0, 1825},
        {QStringLiteral("%GRAINSoilType"), QLatin1Char('C'), 50, 0, 1822},
        {QStringLiteral("%GRAINd10"), QLatin1Char('C'), 50, 0, 5391},
        {QStringLiteral("%GRAINd30"), QLatin1Char('C'), 50, 0, 5392},
        {QStringLiteral("%GRAINd50"), QLatin1Char('C'), 50, 0, 5602},
        {QStringLiteral("%GRAINd60"), QLatin1Char('C'), 50, 0, 5393},
        {QStringLiteral("%GRAINd90"), QLatin1Char('C'), 50, 0, 5603},
    };
    return Params;
}

std::span<const TLTO_RuntimeCalculatedParam> GrainFilterRuntimeCalculatedParams() {
    static const TLTO_RuntimeCalculatedParam Params[] = {
        {QStringLiteral("%GRAINDg"), QLatin1Char('C'), 50, 0, 5678},
        {QStringLiteral("%GRAINFg"), QLatin1Char('C'), 50, 0, 5679},
        {QStringLiteral("%GRAINDs"), QLatin1Char('C'), 50, 0, 5680},
        {QStringLiteral("%GRAINKorngrp"), QLatin1Char('C'), 50, 0, 5681},
        {QStringLiteral("%GRAINDIN18196"), QLatin1Char('C'), 50, 0, 9245},
    };
    return Params;
}

} // namespace quarvo
