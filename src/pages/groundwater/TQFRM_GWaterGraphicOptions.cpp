/*
 * Ties the graphic options of a groundwater element to a page of check boxes and one drop-down
 * list. The constructor builds the controls and connects them to setters of the options object,
 * SetupEdits carries the stored values back into the controls, and both directions reach the
 * object through Options(). FInSetup keeps them apart: while it is raised, a changed control is
 * only a display update and stores nothing. A user's change is written at once and then announced
 * through PropertyChange.
 */
#include "pages/groundwater/TQFRM_GWaterGraphicOptions.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawGWater.h"
#include "pages/groundwater/TQFRM_GWaterDataSource.h"
#include "pages/groundwater/TQFRM_GWaterText.h"
#include "pages/logs/LogPageSupport.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GWaterGraphicOptions)

TQFRM_GWaterGraphicOptions::TQFRM_GWaterGraphicOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBNorm(NamedWidget<TQuarvoLabel>(this, "LBNorm")),
      CBL_TRC(NamedWidget<TQuarvoCBDropDownList>(this, "CBL_TRC")),
      CBLegend(NamedWidget<TQuarvoCheckBox>(this, "CBLegend")), GBSymb(NamedWidget<TQuarvoGroupBox>(this, "GBSymb")),
      CBSymbol(NamedWidget<TQuarvoCheckBox>(GBSymb, "CBSymbol")),
      CBSymDic(NamedWidget<TQuarvoCheckBox>(GBSymb, "CBSymDic")),
      GBTicks(NamedWidget<TQuarvoGroupBox>(this, "GBTicks")), CBTicks(NamedWidget<TQuarvoCheckBox>(GBTicks, "CBTicks")),
      CBTicksDic(NamedWidget<TQuarvoCheckBox>(GBTicks, "CBTicksDic")),
      cbx_DrawToLeft(NamedWidget<TQuarvoCheckBox>(GBTicks, "cbx_DrawToLeft")),
      GBTxt(NamedWidget<TQuarvoGroupBox>(this, "GBTxt")), CBTxtDic(NamedWidget<TQuarvoCheckBox>(GBTxt, "CBTxtDic")),
      CBAutoXWide(NamedWidget<TQuarvoCheckBox>(this, "CBAutoXWide")) {
    LBNorm->setText(GetTextColon(1127));
    CBLegend->setText(GetText(1811));
    GBSymb->setTitle(GetText(1061));
    CBSymbol->setText(GetText(4696));
    CBSymDic->setText(GetText(1185));
    GBTicks->setTitle(GetText(1167));
    CBTicks->setText(GetText(1207));
    CBTicksDic->setText(GetText(1185));
    cbx_DrawToLeft->setText(GetText(5315));
    GBTxt->setTitle(GetText(1118));
    CBTxtDic->setText(GetText(1185));
    CBAutoXWide->setText(GetText(1402));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBNorm);
    outer->addWidget(CBL_TRC);
    outer->addWidget(CBLegend);
    // The groups appear in the order of these calls, so the calls must stay between the legend box
    // above and CBAutoXWide below them.
    const auto group = [outer](TQuarvoGroupBox* AGroup, std::initializer_list<QWidget*> AControls) {
        auto* inner = new QVBoxLayout(AGroup);
        for (QWidget* control : AControls) inner->addWidget(control);
        outer->addWidget(AGroup);
    };
    group(GBSymb, {CBSymbol, CBSymDic});
    group(GBTicks, {CBTicks, CBTicksDic, cbx_DrawToLeft});
    group(GBTxt, {CBTxtDic});
    outer->addWidget(CBAutoXWide);
    outer->addStretch(1);
    FitHeight(this);

    // The handlers run long after the constructor has returned, so the inner lambda copies the
    // button, code and setter. Options() is asked at each click, which lets one connection serve
    // whatever object the page shows by then; with none, nothing is stored or posted. The setter
    // runs before PropertyChange, so whoever reacts to the post already reads the new value.
    const auto store = [this](QAbstractButton* AButton, quint16 ACode,
                              void (TQClass_GWaterGraphicOptions::*ASet)(bool)) {
        OnClick(this, AButton, FInSetup, [this, AButton, ACode, ASet] {
            if (!Options()) return;
            (Options()->*ASet)(AButton->isChecked());
            PropertyChange(ACode);
        });
    };
    store(CBLegend, 201, &TQClass_GWaterGraphicOptions::SetShowInLegend);
    store(CBSymbol, 201, &TQClass_GWaterGraphicOptions::SetDrawSymbol);
    store(CBSymDic, 201, &TQClass_GWaterGraphicOptions::SetSymbolColorFromDictionary);
    store(CBTicks, 201, &TQClass_GWaterGraphicOptions::SetDrawTicks);
    store(CBTicksDic, 201, &TQClass_GWaterGraphicOptions::SetTickColorFromDictionary);
    store(cbx_DrawToLeft, 203, &TQClass_GWaterGraphicOptions::SetDrawToLeft);
    store(CBTxtDic, 201, &TQClass_GWaterGraphicOptions::SetTextColorFromDictionary);
    store(CBAutoXWide, 203, &TQClass_GWaterGraphicOptions::SetAutoXWide);
    // Clearing, filling and positioning the list in SetupEdits also emit this signal. Without the
    // flag test a mere refill would overwrite the stored language with that of a passing entry.
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            if (!Options()) return;
            // The language is the number in the entry's text, not its position, because sorting
            // moves the entries. SetupEdits finds the entry with the same BracketNumber call, so
            // both places must read the text alike. The cast keeps 0 to 255; a larger number would
            // wrap.
            Options()->SetLanguage(quint8(logpages::BracketNumber(CBL_TRC->currentText(), 0)));
            PropertyChange(203);
        });
    });
}

// Null when no object is set or it is of another type, so callers test the result before using it.
TQClass_GWaterGraphicOptions* TQFRM_GWaterGraphicOptions::Options() const {
    return dynamic_cast<TQClass_GWaterGraphicOptions*>(FPropQuarvo);
}

void TQFRM_GWaterGraphicOptions::SetupEdits() {
    const TQClass_GWaterGraphicOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        CBL_TRC->clear();
        TStringList entries;
        if (GlobalTranslationTypes) GlobalTranslationTypes->GetTypeNamesAuto(entries);
        // The size test keeps begin() + 1 inside the list when no names came back. Auto, b, A
        // becomes Auto, A, b.
        QStringList names = entries.ToQStringList();
        // the automatic entry stays first, the standards sorted below it
        if (names.size() > 1)
            std::sort(names.begin() + 1, names.end(), [](const QString& A, const QString& B) {
                return QString::compare(A, B, Qt::CaseInsensitive) < 0;
            });
        CBL_TRC->addItems(names);
        // Position 0 is the fallback when no entry carries the stored language. That changes only
        // what is shown: the flag is raised, so the stored value stays until the user picks an
        // entry.
        int index = 0;
        for (int i = 0; i < CBL_TRC->count(); ++i)
            if (logpages::BracketNumber(CBL_TRC->itemText(i), 0) == options->Language()) {
                index = i;
                break;
            }
        CBL_TRC->setCurrentIndex(index);
        CBLegend->setChecked(options->ShowInLegend());
        CBSymbol->setChecked(options->DrawSymbol());
        CBSymDic->setChecked(options->SymbolColorFromDictionary());
        CBTicks->setChecked(options->DrawTicks());
        CBTicksDic->setChecked(options->TickColorFromDictionary());
        cbx_DrawToLeft->setChecked(options->DrawToLeft());
        CBTxtDic->setChecked(options->TextColorFromDictionary());
        CBAutoXWide->setChecked(options->AutoXWide());
    });
}

// Help mode ticks two boxes as a sample display. The raised flag keeps these ticks out of the
// options object, and switching the mode off restores nothing here; SetupEdits brings the stored
// values back.
void TQFRM_GWaterGraphicOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CBTicks->setChecked(true);
        CBAutoXWide->setChecked(true);
    });
}

void RegisterGroundwaterPages() {
    RegisterPropertyFrameClass(TQFRM_GWaterGraphicOptions::Class());
    RegisterPropertyFrameClass(TQFRM_GWaterDataSource::Class());
    RegisterPropertyFrameClass(TQFRM_GWaterText::Class());
}

} // namespace quarvo
