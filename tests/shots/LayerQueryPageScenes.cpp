// The property pages of a layer query in the frame dialog: a clause with its codes, the layer search of a
// classification and a packet sequence.
#include "ShotScenes.h"

#include "queries/layerqueries/LayerQueryTestData.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/QuarvoFrameDialogs.h"

namespace quarvo::shots {

namespace {

// Registers the property frames on each call, so that every page scene can run alone and in any
// order. AObject is only borrowed: the caller keeps the query that owns it until the picture is
// returned.
QImage LayerQueryPage(TQ_Quarvo* AObject, const QString& ACaption) {
    RegisterProgramPropertyFrames();
    return PictureOfModal(
        [&] { ExecuteFrameDialog(AObject, QPoint(40, 40), 500, {TPropertyDlgEditOption::pdeop_ShowHint}, ACaption); });
}

} // namespace

QImage LayerQueryClausePageScene(TShotSession&) {
    auto query = test::FullLayerQuery();
    // A reference into the query, so both settings below show up on the page without being written
    // back.
    TQClass_SVQ_Clausel& clause = *query->Definitions()->Clausels()->Clausel(0);
    clause.ClauselDef()->SetSingleDef(QStringLiteral("S%, G"));
    clause.ClauselDef()->SetSingleFZ(QStringLiteral("!"));
    return LayerQueryPage(&clause, QStringLiteral("Clause"));
}

QImage LayerQuerySearchPageScene(TShotSession&) {
    auto query = test::FullLayerQuery();
    // Index 1 is the second layer; the test query has to supply at least two, because the result
    // is used directly.
    auto* layer = dynamic_cast<TQClass_SVQ_Layer*>(query->Definitions()->Layers()->At(1));
    return LayerQueryPage(layer->LayerSearch(), QStringLiteral("Layer search"));
}

QImage LayerQuerySequencePageScene(TShotSession&) {
    auto query = test::FullLayerQuery();
    // The packet is added before the sequence is filled, as the list "1,0,2" below ends with the 2
    // passed here.
    test::AddPacket(*query, QStringLiteral("Base"), QStringLiteral("2"));
    auto* sequence = dynamic_cast<TQClass_SVQ_Folge*>(query->Definitions()->Folgen()->At(0));
    sequence->PaketList()->SetSeparatedIDs(QStringLiteral("1,0,2"), u',', false, false);
    return LayerQueryPage(sequence, QStringLiteral("Packet sequence"));
}

} // namespace quarvo::shots
