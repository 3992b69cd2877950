// The grain-size analysis of a sample as stored in the field GRZRESULT: the text read as its class XML, then the
// measured values, the add-on values and a report text computed from whatever was read. A damaged text raises the
// reader's error; a hydrometer without scale interval raises its own. No value may become NaN in the curve.
#include "FuzzInit.h"

#include "charts/grain/TQ_GrainAddon.h"
#include "charts/grain/TQ_GrainCalcs.h"
#include "charts/grain/TQ_GrainMain.h"
#include "platform/Exceptions.h"

#include <cmath>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto sample = CreateRoot<TQClass_GrainMain>();
    try {
        sample->LoadFromClassXMLString(QString::fromUtf8(fuzz::Bytes(Data, Size)));
    } catch (const Exception&) {
        return 0;
    }
    try {
        sample->GetMessVals(nullptr, false);
        const TQClass_PolyPoints* points = sample->GetGrainCalcs()->Values();
        for (int i = 0; i < points->Count(); ++i)
            if (std::isnan(points->PointAt(i)->RX())) std::abort();
        sample->GetGrainAddon()->CalcFg();
        sample->GetGrainAddon()->CalcDIN18196();
        sample->CalculateReportValues(QStringLiteral("$%GRAININDICATORS$ $%GRAIN_U$ $%GRAINKf_Hazen$ $%GRAINAccDate$"));
    } catch (const Exception&) {
        // a hydrometer whose scale interval is empty stops the calculation
    }
    const QString back = sample->SaveToClassXMLString();
    auto again = CreateRoot<TQClass_GrainMain>();
    again->LoadFromClassXMLString(back);
    return 0;
}
