// What a layer-query run found for one layer: the clauses that held and, per evaluated layer classification, its
// truth, its error flags and the value of its result expression. Nothing here raises.
#pragma once

#include "core/QuarvoCollections.h"
#include "platform/ClassInfo.h"

#include <QtGlobal>

namespace quarvo {

// One evaluated layer classification of a layer.
class TSVQ_CalculatedSingleLayer : public TObject {
public:
    quint16 LayerID = 0;
    bool LayerErr = false;  // the tokens or the definition could not be evaluated
    bool LayerTrue = false; // the classification holds for the layer
    bool ExprErr = true;    // the result expression was not calculated or failed
    double ExprValue = 0;
};

// The evaluated classifications of one layer, in ascending id order, and the ids of the clauses that held (0 for
// every token that stands for "always true").
class TSVQ_CalculatedLayers : public TObject {
public:
    TQuarvoIntegerCollection TrueClausels;
    TQuarvoObjectCollectionBase<TSVQ_CalculatedSingleLayer> CalculatedLayers;

    // The first evaluated classification that holds; none when none does.
    TSVQ_CalculatedSingleLayer* FirstTrueLayer() const;
    // How many of them hold.
    int TrueCount() const;
};

// The text numbers of the problem and of its solution that an element shows for a classification error of kind
// Kind (1 damaged or missing file, 2 classification not in the file, 3 object without layer queries, 4 empty layer
// table, 5 syntax errors, 6 wrong display parameters). Kind 4 sets only the problem; a solution of 0 means none.
// Any other kind leaves both unchanged.
void GetCalculatedLayerTextIDs(int Kind, bool IsSingleQuery, int& ProblemText, int& SolutionText);

} // namespace quarvo
