// The data-sequence column's part of the quick view: the value range of its parameter axis or of a series' own axis
// (TQClass_QVC_DataSeqRangeSelElement, bound to the column through its run-time reference) and the quick-view
// selectors of its series.
#include "document/TQClass_QVC_Elements.h"
#include "document/TQ_GraphicBasic.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "logs/TQ_QVC_DataSeqRangeSelElement.h"

namespace quarvo {

// The class of Config picks the condition: a range element needs a parameter axis that allows
// quick configuration, a selector element needs a series that reports selectors. The null list
// asks for the yes or no alone, while QView_HasQVSelectors hands over the caller's list.
TQClass_GraphicElementar* TQClass_DrawDataSequence::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    const TQClass_DataSeq* params = SOParams();
    const TQClass_ValueAxis* axis = params ? params->ParameterAchse() : nullptr;
    if (Is<TQClass_QVC_DataSeqRangeSelElement>(Config)) return axis && axis->AllowQuickConfig() ? this : nullptr;
    if (Is<TQClass_QVC_SelectionSelElement>(Config)) {
        return Series() && Series()->HasQVSelectors(nullptr) ? this : nullptr;
    }
    return nullptr;
}

void TQClass_DrawDataSequence::QView_AddElementReferences(TQ_Quarvo* Config, const TQL_OTypes& ElementTypes,
                                                          TQ_Quarvo* QVC_ElementReferences) {
    auto* references = dynamic_cast<TQClass_QVC_ElementReferences*>(QVC_ElementReferences);
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!references || !basic || !ElementTypes.Contains(basic->GetIdent()) || !ElementInVisibleLayer()) return;
    if (!QView_IAmQVClassHandler(Config)) return;
    const TQClass_ValueAxis* axis = SOParams()->ParameterAchse();
    // Under the master scale one range serves the whole column, so a single reference without
    // detail is enough. Otherwise each series that draws its own axis gets a reference with the
    // series as its detail, which QView_RangeAxis later finds again.
    if (axis->UseMasterSkala()) {
        references->AddReference(GetUserClassName(), this, nullptr);
        return;
    }
    const TQClass_DataSeqSeries* series = Series();
    for (int i = 0; series && i < series->SerieCount(); ++i)
        if (TQClass_DataSeqSerie* serie = series->Serie(i); serie && serie->DrawSeparateParamAxis())
            references->AddReference(GetUserClassName() + QStringLiteral(" - ") + serie->GetUserClassName(), this,
                                     serie);
}

TQClass_ValueAxisParams* TQClass_DrawDataSequence::QView_RangeAxis(TQ_Quarvo* Config) const {
    const auto* range = dynamic_cast<const TQClass_QVC_DataSeqRangeSelElement*>(Config);
    const TQClass_DataSeq* params = SOParams();
    if (!range || !params || !params->ParameterAchse()) return nullptr;
    const TQClass_QVC_ElementReference* reference = range->QVC_ElementReference();
    // A reference to another element yields null, so both QView_PrepareConfigClass and
    // QView_DoPropChange leave a foreign config untouched.
    if (!reference || reference->ElementarReference() != this) return nullptr;
    TQClass_ValueAxisParams* master = params->ParameterAchse()->Skala();
    const TQ_Quarvo* detail = reference->DetailReference();
    const TQClass_DataSeqSeries* series = Series();
    // The detail is compared with the current series by address and is not dereferenced. A null
    // detail, a detail that matches no series or a series without its own axis all end at the
    // master axis below.
    for (int i = 0; detail && series && i < series->SerieCount(); ++i)
        if (TQClass_DataSeqSerie* serie = series->Serie(i); serie == detail && serie->ParamAxisSerie())
            return serie->ParamAxisSerie();
    return master;
}

bool TQClass_DrawDataSequence::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    auto* range = dynamic_cast<TQClass_QVC_DataSeqRangeSelElement*>(Config);
    const TQClass_ValueAxisParams* axis = QView_RangeAxis(Config);
    if (!range || !axis) return false;
    range->SetUserFrom(axis->UserVon());
    range->SetUserTo(axis->UserBis());
    return true;
}

void TQClass_DrawDataSequence::QView_DoPropChange(TQ_Quarvo* Config, int) {
    const auto* range = dynamic_cast<const TQClass_QVC_DataSeqRangeSelElement*>(Config);
    TQClass_ValueAxisParams* axis = QView_RangeAxis(Config);
    if (!range || !axis) return;
    // The user range has to be switched on, because ValueToX reads UserVon only while UserRange is
    // set and otherwise starts at the data minimum. The axis values are written before
    // ParamAxisChange and CalcDrawCanvas, so that both run with the new range.
    axis->SetUserRange(true);
    axis->SetUserVon(range->UserFrom());
    axis->SetUserBis(range->UserTo());
    ParamAxisChange();
    CalcDrawCanvas();
}

bool TQClass_DrawDataSequence::QView_HasQVSelectors(TStringList& List) {
    return Series() && Series()->HasQVSelectors(&List);
}

bool TQClass_DrawDataSequence::QView_SelectorParamChange(const QString& SelectorName, const QString& SelectorParam) {
    // The result is false without series, as in QView_HasQVSelectors.
    return Series() && Series()->HasChangedQVSelectors(SelectorName, SelectorParam);
}

} // namespace quarvo
