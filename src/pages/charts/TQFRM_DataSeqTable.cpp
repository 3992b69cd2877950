/*
 * Edits the value table of a series: three switches, a vertical alignment, the decimals, and two
 * sub-pages for the font and the line between entries. Connecting and filling are separate steps.
 * SetPropertyClassObject must run first to give the page and its sub-pages their objects, and
 * SetupEdits then shows the values. Handlers look the table up at the time of the click, store the
 * new value and post a code. Either sub-page pointer can be null, and the methods test for that.
 */
#include "pages/charts/TQFRM_DataSeqTable.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqTable)

TQFRM_DataSeqTable::TQFRM_DataSeqTable(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawValues(NamedWidget<TQuarvoCheckBox>(this, "CBDrawValues")),
      RBTop(NamedWidget<TQuarvoRadioButton>(this, "RBTop")),
      RBCenter(NamedWidget<TQuarvoRadioButton>(this, "RBCenter")),
      RBBottom(NamedWidget<TQuarvoRadioButton>(this, "RBBottom")),
      CBUseNullValues(NamedWidget<TQuarvoCheckBox>(this, "CBUseNullValues")),
      CBInterpretValues(NamedWidget<TQuarvoCheckBox>(this, "CBInterpretValues")),
      CBUseDecimals(NamedWidget<TQuarvoCheckBox>(this, "CBUseDecimals")),
      EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")), Bevel1(NamedWidget<TQuarvoBevel>(this, "Bevel1")),
      LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")), Bevel2(NamedWidget<TQuarvoBevel>(this, "Bevel2")),
      LBLine1(NamedWidget<TQuarvoLabel>(this, "LBLine1")) {
    CBDrawValues->setText(GetText(1295));
    RBTop->setText(GetText(1020));
    RBCenter->setText(GetText(1018));
    RBBottom->setText(GetText(1021));
    CBUseNullValues->setText(GetText(1296));
    CBInterpretValues->setText(GetText(1297));
    LBFont->setText(GetTextColon(1022));
    LBLine1->setText(GetTextColon(3060));

    auto* align = new QHBoxLayout;
    // The three buttons have the same parent, and Qt makes such radio buttons exclude one another
    // unless that is switched off, so no button group is set up here.
    for (QWidget* button : {RBTop, RBCenter, RBBottom}) align->addWidget(button);
    align->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawValues);
    outer->addLayout(align);
    outer->addWidget(CBUseNullValues);
    outer->addWidget(CBInterpretValues);
    // The decimals row gets its controls and the flag in one call, so no handler for CBUseDecimals
    // or EdKomma appears further down.
    outer->addLayout(chartpages::AddTableDecimals(this, CBUseDecimals, EdKomma, FInSetup));
    outer->addWidget(Bevel1);
    SubFrameFont = AddLabelledSubFrame(this, outer, LBFont, QStringLiteral("TQFRM_FontBasicOpaque"),
                                       QStringLiteral("SubFrameFont"));
    // the panel ends at the font when the sub-pages are not there
    Bevel2->setVisible(SubFrameFont != nullptr);
    LBLine1->setVisible(SubFrameFont != nullptr);
    // The line sub-page is tried only when the font sub-page was made. Without the font part
    // SubFrameLine keeps its initial null, and the divider and label hidden above are not put into
    // the layout.
    if (SubFrameFont) {
        outer->addWidget(Bevel2);
        outer->addSpacing(9);
        SubFrameLine = AddLabelledSubFrame(this, outer, LBLine1, QStringLiteral("TQFRM_BasicLineHorz"),
                                           QStringLiteral("SubFrameLine"));
    }
    outer->addStretch(1);
    FitHeight(this);

    // Connects one check box to one bool setter of the table, since the three switches differ in
    // nothing else. A new switch with the same change code needs only one more call below.
    const auto check = [this](TQuarvoCheckBox* ABox, void (TQClass_DataSeqTable::*ASetter)(bool)) {
        // The box and the setter are captured by value because they are parameters of the outer
        // lambda and are gone by the time a click arrives.
        OnClick(this, ABox, FInSetup, [this, ABox, ASetter] {
            if (!Table()) return;
            (Table()->*ASetter)(ABox->isChecked());
            PropertyChange(202);
        });
    };
    check(CBDrawValues, &TQClass_DataSeqTable::SetDrawValues);
    check(CBUseNullValues, &TQClass_DataSeqTable::SetUseNullValues);
    check(CBInterpretValues, &TQClass_DataSeqTable::SetInterpretValues);
    for (TQuarvoRadioButton* button : {RBTop, RBCenter, RBBottom})
        OnClick(this, button, FInSetup, [this] {
            if (!Table()) return;
            // Stored codes are 1 for top, 2 for bottom and 0 for centre. With RBBottom checked the
            // first test fails, the second holds and 2 is stored. SetupEdits has to use the same
            // codes.
            Table()->SetVerticalTextAlign(RBTop->isChecked() ? 1 : RBBottom->isChecked() ? 2 : 0);
            PropertyChange(201);
        });
}

TQClass_DataSeqTable* TQFRM_DataSeqTable::Table() const {
    return dynamic_cast<TQClass_DataSeqTable*>(FPropQuarvo);
}

void TQFRM_DataSeqTable::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up after the inherited call, which has to connect the object first. Without a table
    // both sub-pages are handed null and let go of the previous font and line.
    const TQClass_DataSeqTable* table = Table();
    if (SubFrameFont) SubFrameFont->SetPropertyClassObject(table ? table->Schriftart() : nullptr, AParentFrameHandler);
    if (SubFrameLine)
        SubFrameLine->SetPropertyClassObject(table ? table->Zwischenlinie() : nullptr, AParentFrameHandler);
}

void TQFRM_DataSeqTable::SetupEdits() {
    const TQClass_DataSeqTable* table = Table();
    if (!table) return;
    InSetup(FInSetup, [&] {
        CBDrawValues->setChecked(table->DrawValues());
        CBUseNullValues->setChecked(table->UseNullValues());
        CBInterpretValues->setChecked(table->InterpretValues());
        chartpages::ShowTableDecimals(*table, CBUseDecimals, EdKomma);
        // Values other than 1 and 2 show as centred, so 0 checks RBCenter and so would an
        // unexpected 3. Showing does not write back, so the stored value stays as it is.
        const quint8 align = table->VerticalTextAlign();
        (align == 1 ? RBTop : align == 2 ? RBBottom : RBCenter)->setChecked(true);
    });
    // The sub-pages fill themselves from the objects handed over in SetPropertyClassObject, so
    // that call has to come before this one.
    for (TQ3PropertyFrame* sub : {SubFrameFont, SubFrameLine})
        if (sub) sub->SetupEdits();
}

} // namespace quarvo
