/*
 * Edits one user-drawn polygon directly in its object, with no separate apply step.
 * SetPropertyClassObject takes the object and looks up the chart around it, SetupEdits copies the
 * object's values into the controls, and the handlers made in the constructor write user input
 * back. Filling the controls runs under FInSetup, which the handlers are given too, so that
 * loading a polygon is not taken for user input. The handlers and SetupEdits reach the object
 * through Polyline() and do nothing when it yields null.
 */
#include "pages/charts/TQFRM_UserPolyline.h"

#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_UserPolyline)

TQFRM_UserPolyline::TQFRM_UserPolyline(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), LBFormula(NamedWidget<TQuarvoLabel>(this, "LBFormula")),
      EDFormula(NamedWidget<TQuarvoEdit>(this, "EDFormula")), LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")),
      EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")),
      CBAbsoluteCoords(NamedWidget<TQuarvoCheckBox>(this, "CBAbsoluteCoords")),
      CBClipPoly(NamedWidget<TQuarvoCheckBox>(this, "CBClipPoly")) {
    LBName->setText(GetTextColon(2051));
    LBFormula->setText(GetTextColon(6476));
    LBKomma->setText(GetTextColon(1226));
    // The upper limit of 5 keeps the value to one digit, which the length limit below relies on.
    // It also means the cast to quint8 in the handler loses nothing.
    chartpages::SetupIntSpin(EdKomma, 0, 5);
    EdKomma->setMaxLength(1);
    // a row lower than the edit needs would leave its spin button unplaced
    EdKomma->setMinimumHeight(EdKomma->GetMinHeight());
    CBAbsoluteCoords->setText(GetText(4640));
    CBClipPoly->setText(GetText(4641));

    auto* grid = new QGridLayout;
    grid->addWidget(LBName, 0, 0);
    grid->addWidget(EDName, 0, 1);
    grid->addWidget(LBFormula, 1, 0);
    grid->addWidget(EDFormula, 1, 1);
    grid->addWidget(LBKomma, 2, 0);
    grid->addWidget(EdKomma, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addWidget(CBAbsoluteCoords);
    outer->addWidget(CBClipPoly);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, EDName, FInSetup, [this] {
        if (!Polyline()) return;
        // Trailing blanks are dropped before storing. The name is set before RefreshClassName and
        // the change notice, so that both find the new one.
        Polyline()->SetName(TrimRight(EDName->text()));
        RefreshClassName();
        PropertyChange(208);
    });
    OnText(this, EDFormula, FInSetup, [this] {
        if (Polyline()) Polyline()->SetFormula(TrimRight(EDFormula->text()));
    });
    OnText(this, EdKomma, FInSetup, [this] {
        if (Polyline()) Polyline()->SetDecimals(quint8(EdKomma->CheckedIntValue()));
    });
    OnClick(this, CBAbsoluteCoords, FInSetup, [this] {
        TQClass_UserPolyLine* polyline = Polyline();
        if (!polyline) return;
        const bool absolute = CBAbsoluteCoords->isChecked();
        polyline->SetAbsoluteCoords(absolute);
        // The points are converted before their own flag changes, while they still carry the flag
        // of the coordinates they are in. Ticking the box turns normalised points into axis values
        // through ReNormierePolyPoints, and clearing it goes back through NormierePolyPoints.
        // Without a chart or its parameters only the flags change and the numbers stay as they
        // are.
        if (TQClass_PolyPoints* points = polyline->PolyPoints()) {
            if (const TQClass_QDChartParams* params = FChart ? FChart->QDChartParams() : nullptr) {
                if (absolute)
                    params->ReNormierePolyPoints(points);
                else
                    params->NormierePolyPoints(points);
            }
            points->SetAbsoluteCoords(absolute);
        }
        // Comes after the conversion so that the refreshed child nodes are built on the final
        // points.
        polyline->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(201);
    });
    OnClick(this, CBClipPoly, FInSetup, [this] {
        if (!Polyline()) return;
        Polyline()->SetClipPoly(CBClipPoly->isChecked());
        PropertyChange(201);
    });
}

TQClass_UserPolyLine* TQFRM_UserPolyline::Polyline() const {
    // Gives null both when no object is set and when the object is of another class, so callers
    // need just one test.
    return dynamic_cast<TQClass_UserPolyLine*>(FPropQuarvo);
}

void TQFRM_UserPolyline::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The search starts from Polyline(), which reads FPropQuarvo, so the inherited call has to
    // come first. FChart is looked up anew for each object and may be null; the switch is then
    // disabled.
    FChart = chartpages::EnclosingOf<TQClass_DrawQDChart>(Polyline());
    const TQClass_QDChartParams* params = FChart ? FChart->QDChartParams() : nullptr;
    CBAbsoluteCoords->setEnabled(params && params->AllowAbsoluteDesigns());
}

void TQFRM_UserPolyline::SetupEdits() {
    const TQClass_UserPolyLine* polyline = Polyline();
    if (!polyline) return;
    InSetup(FInSetup, [&] {
        EDName->setText(polyline->Name());
        CBClipPoly->setChecked(polyline->ClipPoly());
        EDFormula->setText(polyline->Formula());
        EdKomma->SetIntValue(polyline->Decimals());
        CBAbsoluteCoords->setChecked(polyline->AbsoluteCoords());
    });
}

void TQFRM_UserPolyline::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Fills in sample values for the help display. They go only into the controls, under FInSetup,
    // and the polygon is not touched.
    InSetup(FInSetup, [&] {
        EDName->setText(QStringLiteral("rf 0,5 : Alpha = 6"));
        EDFormula->setText(QStringLiteral("$YVALUE$ * 6"));
        EdKomma->SetIntValue(0);
    });
}

} // namespace quarvo
