/*
 * Edits a chart series, its point labels, its connecting line and its own XY formulas, one
 * property page for each. SetupEdits copies the selected object's values into the controls while
 * FInSetup is set, and the handlers wired in the constructors write a user's change to the object
 * before they call PropertyChange. The flag keeps a fill from being taken for user input.
 * Accessors such as Serie() cast FPropQuarvo anew on each call, so a page without a matching
 * object does nothing.
 */
#include "pages/charts/TQFRM_QDChartSerie.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartSerie)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartPointLabel)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartLineConnection)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartXYSeriesParameters)

// ---- the series ----

TQFRM_QDChartSerie::TQFRM_QDChartSerie(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), CBLegend(NamedWidget<TQuarvoCheckBox>(this, "CBLegend")) {
    LBName->setText(GetTextColon(7761));
    CBLegend->setText(GetText(1811));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBName);
    outer->addWidget(EDName);
    outer->addWidget(CBLegend);
    outer->addStretch(1);
    FitHeight(this);
    OnText(this, EDName, FInSetup, [this] {
        if (!Serie()) return;
        // Only the stored name loses its trailing blanks. The edit keeps them, so a user can type
        // "North " and go on with a second word. RefreshClassName comes after the setter because
        // the node has to pick up the new name.
        Serie()->SetUserCaption(TrimRight(EDName->text()));
        RefreshClassName();
        PropertyChange(202);
    });
    OnClick(this, CBLegend, FInSetup, [this] {
        if (!Serie()) return;
        Serie()->SetPVBoolean(9, CBLegend->isChecked());
        PropertyChange(203);
    });
}

// Null when nothing is selected or the object is of another class, as dynamic_cast gives it;
// callers test for that before they touch the object.
TQClass_QDChartSerie* TQFRM_QDChartSerie::Serie() const {
    return dynamic_cast<TQClass_QDChartSerie*>(FPropQuarvo);
}

void TQFRM_QDChartSerie::SetupEdits() {
    const TQClass_QDChartSerie* serie = Serie();
    if (!serie) return;
    InSetup(FInSetup, [&] {
        EDName->setText(serie->UserCaption());
        CBLegend->setChecked(serie->ShowInLegend());
    });
}

// ---- the point labels ----

TQFRM_QDChartPointLabel::TQFRM_QDChartPointLabel(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawLabel(NamedWidget<TQuarvoCheckBox>(this, "CBDrawLabel")),
      TextMemo(NamedWidget<TQuarvoMemo>(this, "TextMemo")), BTCreate(NamedWidget<QPushButton>(this, "BTCreate")) {
    CBDrawLabel->setText(GetText(1276));
    BTCreate->setText(GetTextEllipsis(3138));
    TextMemo->setFixedHeight(90);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawLabel);
    outer->addWidget(TextMemo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BTCreate);
    outer->addLayout(buttons);
    outer->addStretch(1);
    FitHeight(this);
    OnClick(this, CBDrawLabel, FInSetup, [this] {
        if (!Label()) return;
        Label()->SetDrawLabel(CBDrawLabel->isChecked());
        PropertyChange(201);
    });
    // QPlainTextEdit sends textChanged for setPlainText in SetupEdits as well, so this handler
    // tests FInSetup itself. The cleaned text is not written back to the memo, so the cursor stays
    // put and blanks at the end remain visible while the user types.
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !Label()) return;
        GuardedCall([this] {
            Label()->SetTextMacro(MemoTextStored(TextMemo->toPlainText()));
            PropertyChange(203);
        });
    });
    connect(BTCreate, &QPushButton::clicked, this, [this] {
        if (FInSetup || !Label()) return;
        GuardedCall([this] {
            QString text = TextMemo->toPlainText();
            // The dialog works on a local copy, so a false result leaves memo and label alone. On
            // acceptance setPlainText fires the textChanged handler above, which stores the text
            // and posts the change; storing it here too would do both twice.
            if (ExecuteMacroDialog(Label(), 2, GetText(1941), TEditMacroType::tedmt_formel, text, GetCenterPos()))
                TextMemo->setPlainText(text);
        });
    });
}

TQClass_QDChartPointLabel* TQFRM_QDChartPointLabel::Label() const {
    return dynamic_cast<TQClass_QDChartPointLabel*>(FPropQuarvo);
}

void TQFRM_QDChartPointLabel::SetupEdits() {
    const TQClass_QDChartPointLabel* label = Label();
    if (!label) return;
    InSetup(FInSetup, [&] {
        CBDrawLabel->setChecked(label->DrawLabel());
        TextMemo->setPlainText(MemoTextShown(label->TextMacro()));
    });
}

// ---- the connecting line ----

TQFRM_QDChartLineConnection::TQFRM_QDChartLineConnection(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawConnection(NamedWidget<TQuarvoCheckBox>(this, "CBDrawConnection")),
      CB_Legend(NamedWidget<TQuarvoCheckBox>(this, "CB_Legend")),
      LBSortField(NamedWidget<TQuarvoLabel>(this, "LBSortField")),
      EDSortField(NamedWidget<TQuarvoButtonEdit>(this, "EDSortField")) {
    CBDrawConnection->setText(GetText(1179));
    CB_Legend->setText(GetText(1811));
    LBSortField->setText(GetTextColon(2042));
    EDSortField->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawConnection);
    outer->addWidget(CB_Legend);
    outer->addWidget(LBSortField);
    outer->addWidget(EDSortField);
    outer->addStretch(1);
    FitHeight(this);
    OnClick(this, CBDrawConnection, FInSetup, [this] {
        if (!Connection()) return;
        Connection()->SetDrawConnection(CBDrawConnection->isChecked());
        // Read back after the setter, so the legend switch follows what was stored. This handler
        // leaves its check mark alone and changes only whether it can be clicked.
        CB_Legend->setEnabled(Connection()->DrawConnection());
        PropertyChange(201);
    });
    OnClick(this, CB_Legend, FInSetup, [this] {
        if (!Connection()) return;
        Connection()->SetShowInLegend(CB_Legend->isChecked());
        PropertyChange(203);
    });
    OnText(this, EDSortField, FInSetup, [this] {
        if (!Connection()) return;
        // "Depth [DEPTH]" stores DEPTH, and "[A] [B]" stores B; text outside the last brackets is
        // for display only.
        Connection()->SetSortField(Trim(LastBracketContent(EDSortField->text(), QLatin1Char('['), QLatin1Char(']'))));
        PropertyChange(203);
    });
    connect(EDSortField, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (FInSetup || !Connection()) return;
        GuardedCall([this] {
            QString value = EDSortField->text();
            // An accepted text is only put into the edit; the text handler above then picks out
            // the bracketed name and stores it.
            if (ExecuteBracketMacroDialog(Connection(), 2, GetText(3050), value, GetCenterPos()))
                EDSortField->setText(value);
        });
    });
}

TQClass_QDChartLineConnection* TQFRM_QDChartLineConnection::Connection() const {
    return dynamic_cast<TQClass_QDChartLineConnection*>(FPropQuarvo);
}

void TQFRM_QDChartLineConnection::SetupEdits() {
    const TQClass_QDChartLineConnection* connection = Connection();
    if (!connection) return;
    InSetup(FInSetup, [&] {
        CBDrawConnection->setChecked(connection->DrawConnection());
        CB_Legend->setChecked(connection->ShowInLegend());
        // Repeats the dependency set in the click handler, which does not act during a fill.
        CB_Legend->setEnabled(connection->DrawConnection());
        EDSortField->setText(connection->GetUISortFieldName());
    });
}

// ---- own XY formulas ----

TQFRM_QDChartXYSeriesParameters::TQFRM_QDChartXYSeriesParameters(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBFormulas(NamedWidget<TQuarvoLabel>(this, "LBFormulas")),
      LBX(NamedWidget<TQuarvoLabel>(this, "LBX")), EDXAxis(NamedWidget<TQuarvoButtonEdit>(this, "EDXAxis")),
      LBY(NamedWidget<TQuarvoLabel>(this, "LBY")), EDYAxis(NamedWidget<TQuarvoButtonEdit>(this, "EDYAxis")) {
    LBFormulas->setText(GetText(8874));
    LBFormulas->SetWordWrap(true);
    LBX->setText(GetTextColon(1279));
    LBY->setText(GetTextColon(1275));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBFormulas);
    auto* grid = new QGridLayout;
    grid->addWidget(LBX, 0, 0);
    grid->addWidget(EDXAxis, 0, 1);
    grid->addWidget(LBY, 1, 0);
    grid->addWidget(EDYAxis, 1, 1);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);
    // The lambdas copy prop under its own name because C++17 cannot capture a structured binding
    // directly, and because the pairs are gone after the loop while the handlers live on.
    for (const auto& [edit, prop] : {std::pair{EDXAxis, 1}, std::pair{EDYAxis, 2}}) {
        edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
        edit->setReadOnly(true);
        OnFocusEnter(this, edit, FInSetup, [this, prop = prop] { EditFormula(prop); });
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this, [this, prop = prop] {
            if (!FInSetup) GuardedCall([&] { EditFormula(prop); });
        });
    }
}

TQClass_QDChartXYSeriesParameters* TQFRM_QDChartXYSeriesParameters::Parameters() const {
    return dynamic_cast<TQClass_QDChartXYSeriesParameters*>(FPropQuarvo);
}

void TQFRM_QDChartXYSeriesParameters::SetupEdits() {
    const TQClass_QDChartXYSeriesParameters* parameters = Parameters();
    if (!parameters) return;
    InSetup(FInSetup, [&] {
        EDXAxis->setText(parameters->XFormula());
        EDYAxis->setText(parameters->YFormula());
    });
}

// Starts the dialog from the stored formula, not from the edit's text. For the edit and the
// caption, an APropID other than 1 counts as y, yet the number goes unchanged to GetPVString and
// SetPVString, so pass only 1 or 2.
void TQFRM_QDChartXYSeriesParameters::EditFormula(int APropID) {
    TQClass_QDChartXYSeriesParameters* parameters = Parameters();
    if (!parameters) return;
    TQuarvoButtonEdit* edit = APropID == 1 ? EDXAxis : EDYAxis;
    QString formula = parameters->GetPVString(APropID);
    const QString caption = GetTextColon(3050) + QLatin1Char(' ') + GetText(APropID == 1 ? 1279 : 1275);
    if (ExecuteMacroDialog(parameters, APropID, caption, TEditMacroType::tedmt_formel, formula, GetCenterPos())) {
        {
            // The inner block ends the guard before PropertyChange, so the notification runs with
            // FInSetup back at its earlier value. Storing edit->text() keeps the object equal to
            // what the page shows.
            const ScopedValue<bool> guard(FInSetup, true);
            edit->setText(formula);
            parameters->SetPVString(APropID, edit->text());
        }
        PropertyChange(203);
    }
    // Entering an edit opens the dialog, so the focus has to leave it. If it stayed, a later click
    // into the same edit would not count as entering and would open nothing.
    SetFocusToTreeView();
}

} // namespace quarvo
