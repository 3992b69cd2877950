/*
 * Builds four property pages for the layer column of a log: its drawing standard and width, the
 * main layers, the fill sign and the sign levels. As on other property pages, SetupEdits loads the
 * connected object into the controls under FInSetup, and the handlers store user changes and post
 * them with a code for the kind of change. Two pages resolve an automatic setting through
 * CurrentObject, whose language ID names the standard in GlobalTranslationTypes, and show the
 * result in a label. Labels, widths and enabled states are worked out from the stored object, so
 * handlers store first and update the page afterwards.
 */
#include "pages/logs/TQFRM_LogLayers.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayers.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LogLayers)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogMainLayers)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogSign)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogSignLevel)

namespace {

// "current:  " before an entry or a sign type.
QString CurrentPrefix() {
    return GetText(3134) + QStringLiteral(":  ");
}

// The standard that applies when a property leaves its own at 0 (automatic); without an object it
// is 0 too.
int ObjectStandard(const TQClass_QuarvoObject* AObject) {
    return AObject ? AObject->GetLanguageID() : 0;
}

// Automatic, then level 1, 2 and 3: the index is the stored level.
void FillLevels(TQuarvoCBDropDownList* AList) {
    AList->addItem(GetText(1038));
    for (int level = 1; level <= 3; ++level)
        AList->addItem(GetText(1515) + QLatin1Char(' ') + QString::number(level));
}

} // namespace

// ---- layer column ----

TQFRM_LogLayers::TQFRM_LogLayers(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawLayers(NamedWidget<TQuarvoCheckBox>(this, "CBDrawLayers")),
      LBNorm(NamedWidget<TQuarvoLabel>(this, "LBNorm")), CBL_TRC(NamedWidget<TQuarvoCBDropDownList>(this, "CBL_TRC")),
      LBSelNorm(NamedWidget<TQuarvoLabel>(this, "LBSelNorm")), LBWidth(NamedWidget<TQuarvoLabel>(this, "LBWidth")),
      RBAutoWidth(NamedWidget<TQuarvoRadioButton>(this, "RBAutoWidth")),
      RBUserWidth(NamedWidget<TQuarvoRadioButton>(this, "RBUserWidth")),
      EdWidth(NamedWidget<TQuarvoSpinEdit>(this, "EdWidth")), LBmm(NamedWidget<TQuarvoLabel>(this, "LBmm")) {
    CBDrawLayers->setText(GetText(3132));
    LBNorm->setText(GetTextColon(1127));
    LBWidth->setText(GetTextColon(3135));
    RBAutoWidth->setText(GetText(1954));
    RBUserWidth->setText(GetText(3136));
    // The page shows whole millimetres while the object keeps tenths: the upper limit of 200 here
    // is 2000 in the object.
    chartpages::SetupIntSpin(EdWidth, 0, 200);
    LBmm->setText(QStringLiteral("mm"));
    auto* outer = new QVBoxLayout(this);
    for (QWidget* control : std::initializer_list<QWidget*>{CBDrawLayers, LBNorm, CBL_TRC, LBSelNorm, LBWidth})
        outer->addWidget(control);
    auto* width = new QGridLayout;
    width->addWidget(RBAutoWidth, 0, 0);
    width->addWidget(RBUserWidth, 1, 0);
    width->addWidget(EdWidth, 1, 1);
    width->addWidget(LBmm, 1, 2);
    width->setColumnStretch(3, 1);
    outer->addLayout(width);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // Switching the layers on or off also rebuilds the child nodes, after the new state is stored.
    OnClick(this, CBDrawLayers, FInSetup, [this] {
        TQClass_LogLayers* layers = Layers();
        if (!layers) return;
        layers->SetDrawLayers(CBDrawLayers->isChecked());
        layers->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(201);
    });
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { StandardChange(); });
    });
    for (TQuarvoRadioButton* button : {RBAutoWidth, RBUserWidth})
        OnClick(this, button, FInSetup, [this] { WidthModeClick(); });
    OnText(this, EdWidth, FInSetup, [this] {
        TQClass_LogLayers* layers = Layers();
        if (!layers) return;
        // Converts back to tenths, so a typed 25 is stored as 250. The edit is disabled in
        // automatic mode, where AutoWidth sets the value instead.
        layers->SetLogWidth(chartpages::StoredTenths(EdWidth));
        PropertyChange(210);
    });
}

TQClass_LogLayers* TQFRM_LogLayers::Layers() const {
    return dynamic_cast<TQClass_LogLayers*>(FPropQuarvo);
}

// CurrentObject supplies the standard whenever the column's own is 0. It is not owned and may be
// null; the methods that use it check for that.
void TQFRM_LogLayers::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CurrentObject = logpages::CurrentObject(AProperty);
}

void TQFRM_LogLayers::FillStandards() {
    CBL_TRC->clear();
    TStringList entries;
    if (GlobalTranslationTypes) GlobalTranslationTypes->GetInstalledTypeNames(entries);
    // Sorted by the visible text without regard to case, so a row says nothing about the
    // identifier; that is read from the entry's brackets.
    QStringList sorted = entries.ToQStringList();
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) < 0; });
    // Added apart from the sorted names to stay in row 0, which SelectStandard and the error path
    // of StandardChange rely on. Without GlobalTranslationTypes it is the only entry.
    CBL_TRC->addItem(QLatin1Char('(') + GetText(1038) + QLatin1Char(')'));
    CBL_TRC->addItems(sorted);
}

void TQFRM_LogLayers::SelectStandard(int AIdentifier) {
    // Row 0 is the answer both for identifier 0 and for a standard that is not installed. If "[7]"
    // stands in row 3, identifier 7 selects row 3.
    int index = 0;
    for (int i = 1; AIdentifier != 0 && i < CBL_TRC->count(); ++i)
        if (logpages::BracketNumber(CBL_TRC->itemText(i), -1) == AIdentifier) {
            index = i;
            break;
        }
    CBL_TRC->setCurrentIndex(index);
}

int TQFRM_LogLayers::SelectedStandard() const {
    // The automatic entry carries no number, so the default 0 is returned, which is also the
    // stored value for automatic.
    return logpages::BracketNumber(CBL_TRC->currentText(), 0);
}

void TQFRM_LogLayers::SetCurrentLabel() {
    const TQClass_LogLayers* layers = Layers();
    QString label;
    // The label names the standard in effect only while the choice is automatic. With a fixed
    // standard, no object or a standard that is not listed, it is set to an empty text, which
    // removes an earlier one.
    if (layers && layers->LogTRC() == 0 && CurrentObject) {
        const int standard = ObjectStandard(CurrentObject);
        // Starts at row 1 to skip the automatic entry.
        for (int i = 1; i < CBL_TRC->count(); ++i)
            if (logpages::BracketNumber(CBL_TRC->itemText(i), -1) == standard) {
                label = CurrentPrefix() + CBL_TRC->itemText(i);
                break;
            }
    }
    LBSelNorm->setText(label);
}

// Brings the edit and the stored width in line with the width mode. In automatic mode the width of
// the effective standard is stored without posting; AutoWidthPosted adds the post. SetupEdits
// calls this too, so merely showing the page can update the stored width.
void TQFRM_LogLayers::AutoWidth() {
    TQClass_LogLayers* layers = Layers();
    if (!layers) return;
    // In manual mode the width stays as it is, and the user gets access to the edit.
    if (!layers->LogWidthAuto()) {
        EdWidth->setEnabled(true);
        return;
    }
    EdWidth->setEnabled(false);
    // The column's own standard goes first and the object's steps in for 0, the same rule as in
    // SetCurrentLabel.
    int standard = layers->LogTRC();
    if (standard == 0 && CurrentObject) standard = ObjectStandard(CurrentObject);
    // In tenths of a millimetre; without GlobalTranslationTypes the width is 100, shown as 10 mm.
    const int width = GlobalTranslationTypes ? GlobalTranslationTypes->GetBoreholeLogWide(quint16(standard)) : 100;
    {
        // Keeps the edit's handler quiet, as it would store the rounded display value: a width of
        // 125 is shown as 12, which would come back as 120. The exact 125 is stored below instead.
        const ScopedValue<bool> guard(FInSetup, true);
        EdWidth->SetIntValue(width / 10);
    }
    layers->SetLogWidth(qint16(width));
}

void TQFRM_LogLayers::AutoWidthPosted() {
    TQClass_LogLayers* layers = Layers();
    if (!layers) return;
    // Remembered first because AutoWidth overwrites it; the comparison then tells whether anything
    // needs redrawing. Going from 100 to 125 posts 210, while an equal width or a switch to manual
    // mode posts nothing here.
    const qint16 before = layers->LogWidth();
    AutoWidth();
    if (layers->LogWidthAuto() && layers->LogWidth() != before) PropertyChange(210);
}

void TQFRM_LogLayers::SetupEdits() {
    const TQClass_LogLayers* layers = Layers();
    if (!layers) return;
    InSetup(FInSetup, [&] {
        CBDrawLayers->setChecked(layers->DrawLayers());
        // The list must be filled before SelectStandard and SetCurrentLabel, since both search its
        // entries.
        FillStandards();
        SelectStandard(layers->LogTRC());
        SetCurrentLabel();
        if (layers->LogWidthAuto())
            RBAutoWidth->setChecked(true);
        else
            RBUserWidth->setChecked(true);
        // This is the value that stays in manual mode; in automatic mode AutoWidth replaces it
        // right after.
        EdWidth->SetIntValue(layers->LogWidth() / 10);
        AutoWidth();
    });
}

void TQFRM_LogLayers::StandardChange() {
    TQClass_LogLayers* layers = Layers();
    if (!layers) return;
    const int standard = SelectedStandard();
    // The automatic choice loads no library here and goes straight on to being stored.
    if (standard != 0) {
        // The libraries are loaded before the standard is stored, so a failure leaves LogTRC at
        // its former value.
        try {
            QString signs, symbols;
            if (GlobalTranslationTypes) {
                signs = GlobalTranslationTypes->GetSignTable(quint16(standard));
                symbols = GlobalTranslationTypes->GetSymbTable(quint16(standard));
            }
            // an empty table names no library
            if (!signs.isEmpty()) LoadSignLib(signs, false);
            if (!symbols.isEmpty()) LoadSymbolLib(symbols, false);
        } catch (...) {
            // the standard cannot be drawn: the list goes back to its first entry, nothing stored
            const ScopedValue<bool> guard(FInSetup, true);
            CBL_TRC->setCurrentIndex(0);
            // Passed on to the GuardedCall around the signal handler, after the guard has been
            // undone by leaving the block.
            throw;
        }
    }
    layers->SetLogTRC(quint8(standard));
    // The label and the width both read LogTRC, so they come after it is stored. If the automatic
    // width changes, 210 is posted ahead of the 203 below.
    SetCurrentLabel();
    AutoWidthPosted();
    PropertyChange(203);
}

void TQFRM_LogLayers::WidthModeClick() {
    TQClass_LogLayers* layers = Layers();
    if (!layers) return;
    // AutoWidthPosted works by the stored mode, so that is set first. Back in automatic mode, the
    // width of the standard replaces the one typed by the user.
    layers->SetLogWidthAuto(RBAutoWidth->isChecked());
    AutoWidthPosted();
}

void TQFRM_LogLayers::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // A sample for the help display: automatic standard and a locked width of 10 mm. Nothing is
    // stored, and no connected object is needed.
    InSetup(FInSetup, [&] {
        CBDrawLayers->setChecked(true);
        CBL_TRC->SetQuarvoHelpText(GetText(1038));
        LBSelNorm->hide();
        RBAutoWidth->setChecked(true);
        EdWidth->SetIntValue(10);
        EdWidth->setEnabled(false);
    });
}

// ---- main layers ----

TQFRM_LogMainLayers::TQFRM_LogMainLayers(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawMainLayers(NamedWidget<TQuarvoCheckBox>(this, "CBDrawMainLayers")),
      CBDrawColors(NamedWidget<TQuarvoCheckBox>(this, "CBDrawColors")),
      CBTransparent(NamedWidget<TQuarvoCheckBox>(this, "CBTransparent")),
      WithLabel(NamedWidget<TQuarvoLabel>(this, "WithLabel")), EdWidth(NamedWidget<TQuarvoSpinEdit>(this, "EdWidth")),
      LBDruck(NamedWidget<TQuarvoLabel>(this, "LBDruck")) {
    CBDrawMainLayers->setText(GetText(3157));
    CBDrawColors->setText(GetText(1125));
    CBTransparent->setText(GetText(3158));
    WithLabel->setText(GetText(1512) + QLatin1Char(':'));
    // The pen width is shown from 1 to 50 but stored from 0 to 49.
    chartpages::SetupIntSpin(EdWidth, 1, 50);
    EdWidth->setMaxLength(2);
    LBDruck->setText(GetText(3092));
    auto* outer = new QVBoxLayout(this);
    for (QWidget* control : std::initializer_list<QWidget*>{CBDrawMainLayers, CBDrawColors, CBTransparent, WithLabel})
        outer->addWidget(control);
    auto* pen = new QHBoxLayout;
    pen->addWidget(EdWidth);
    pen->addWidget(LBDruck, 1);
    outer->addLayout(pen);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    OnClick(this, CBDrawMainLayers, FInSetup, [this] {
        TQClass_MainLayers* main = MainLayers();
        if (!main) return;
        main->SetDrawMainLayers(CBDrawMainLayers->isChecked());
        main->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(201);
    });
    const std::pair<TQuarvoCheckBox*, int> switches[] = {{CBDrawColors, 2}, {CBTransparent, 3}};
    // The boxes differ only in the property number they write. Their values are copied into the
    // handler because the table and the loop variables are gone by the time of a click.
    for (const auto& [box, property] : switches)
        OnClick(this, box, FInSetup, [this, box = box, property = property] {
            TQClass_MainLayers* main = MainLayers();
            if (!main) return;
            main->SetPVBoolean(property, box->isChecked());
            PropertyChange(201);
        });
    OnText(this, EdWidth, FInSetup, [this] {
        TQClass_MainLayers* main = MainLayers();
        if (!main) return;
        // Shown 1 is stored as 0 and shown 50 as 49. The lower limit of 1 matters: a 0 would
        // become -1 and wrap to 255 in the byte.
        main->SetPVByte(4, quint8(ScaledRound(EdWidth->CheckedValue(), 1) - 1));
        PropertyChange(293);
    });
}

TQClass_MainLayers* TQFRM_LogMainLayers::MainLayers() const {
    return dynamic_cast<TQClass_MainLayers*>(FPropQuarvo);
}

void TQFRM_LogMainLayers::SetupEdits() {
    const TQClass_MainLayers* main = MainLayers();
    if (!main) return;
    InSetup(FInSetup, [&] {
        CBDrawMainLayers->setChecked(main->DrawMainLayers());
        CBDrawColors->setChecked(main->DrawColors());
        CBTransparent->setChecked(main->Transparent());
        // Adds the 1 that the edit handler takes off, so loading and storing agree.
        EdWidth->SetIntValue(main->SignPenWidth() + 1);
    });
}

void TQFRM_LogMainLayers::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CBDrawMainLayers->setChecked(true);
        CBDrawColors->setChecked(true);
        CBTransparent->setChecked(false);
        EdWidth->SetIntValue(1);
    });
}

// ---- fill sign ----

TQFRM_LogSign::TQFRM_LogSign(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBAuto(NamedWidget<TQuarvoRadioButton>(this, "RBAuto")),
      LB1(NamedWidget<TQuarvoLabel>(this, "LB1")), RBMerge(NamedWidget<TQuarvoRadioButton>(this, "RBMerge")),
      RBProzent(NamedWidget<TQuarvoRadioButton>(this, "RBProzent")),
      RBProzentMain(NamedWidget<TQuarvoRadioButton>(this, "RBProzentMain")),
      RBKopf(NamedWidget<TQuarvoRadioButton>(this, "RBKopf")), RBEcht(NamedWidget<TQuarvoRadioButton>(this, "RBEcht")) {
    RBAuto->setText(GetText(1038));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(RBAuto);
    outer->addWidget(LB1);
    outer->addWidget(new TQuarvoBevel(this));
    // The order is fixed: it follows sign types 1 to 5 and also the order of the pictures.
    const std::pair<TQuarvoRadioButton*, int> kinds[] = {
        {RBMerge, 1156}, {RBProzent, 1157}, {RBProzentMain, 1586}, {RBKopf, 2989}, {RBEcht, 2990}};
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [button, text] : kinds) {
        button->setText(GetText(quint16(text)));
        auto* picture = new TQuarvoImage(this);
        // The picture is counted on from SignMerge by the row, so the five values in TFixedPicture
        // must be consecutive: row 2 shows the third picture, next to RBProzentMain.
        logpages::SetFixedPicture(picture, logpages::TFixedPicture(int(logpages::TFixedPicture::SignMerge) + row));
        grid->addWidget(picture, row, 0);
        grid->addWidget(button, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    // The layouts leave all six buttons children of the page, so they form one exclusive group
    // even though RBAuto stands outside the grid.
    for (TQuarvoRadioButton* button : {RBAuto, RBMerge, RBProzent, RBProzentMain, RBKopf, RBEcht})
        OnClick(this, button, FInSetup, [this] { RBClick(); });
}

TQClass_LayerSign* TQFRM_LogSign::Sign() const {
    return dynamic_cast<TQClass_LayerSign*>(FPropQuarvo);
}

void TQFRM_LogSign::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CurrentObject = logpages::CurrentObject(AProperty);
}

// Shows which sign type the object's standard yields, and only while the stored type is automatic;
// otherwise the label is emptied.
void TQFRM_LogSign::SetCurrentLabel() {
    const TQClass_LayerSign* sign = Sign();
    QString label;
    if (sign && sign->SignType() == TLayerSignType::dlogst_auto && CurrentObject && GlobalTranslationTypes) {
        // The same text numbers as on the buttons, in the same order, so that the label names the
        // matching button.
        static const quint16 texts[] = {1156, 1157, 1586, 2989, 2990};
        const int type = int(GlobalTranslationTypes->GetSignMergeType(quint16(ObjectStandard(CurrentObject))));
        // Types start at 1 and the table at 0: type 3 takes texts[2], which is 1586, the text of
        // RBProzentMain. A type outside 1 to 5 leaves the label empty.
        if (type >= 1 && type <= 5) label = CurrentPrefix() + GetText(texts[type - 1]);
    }
    LB1->setText(label);
}

void TQFRM_LogSign::SetupEdits() {
    const TQClass_LayerSign* sign = Sign();
    if (!sign) return;
    InSetup(FInSetup, [&] {
        // The position is the stored sign type, with automatic at 0; RBClick relies on the same
        // order.
        TQuarvoRadioButton* const buttons[] = {RBAuto, RBMerge, RBProzent, RBProzentMain, RBKopf, RBEcht};
        const int type = int(sign->SignType());
        // A value outside the table checks no button, and the buttons keep their previous state.
        if (type >= 0 && type < 6) buttons[type]->setChecked(true);
        SetCurrentLabel();
    });
}

void TQFRM_LogSign::RBClick() {
    TQClass_LayerSign* sign = Sign();
    if (!sign) return;
    TQuarvoRadioButton* const buttons[] = {RBAuto, RBMerge, RBProzent, RBProzentMain, RBKopf};
    // Type 5 belongs to RBEcht, which is left out of the array and is assumed when none of the
    // first five is checked. RBProzent, at position 2, gives type 2.
    int type = 5;
    for (int i = 0; i < 5; ++i)
        if (buttons[i]->isChecked()) {
            type = i;
            break;
        }
    sign->SetSignType(TLayerSignType(type));
    // Follows SetSignType because the label depends on the stored type: it appears for automatic
    // and disappears for the others.
    SetCurrentLabel();
    PropertyChange(203);
}

void TQFRM_LogSign::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        // The label is written directly, since SetCurrentLabel would leave it empty without a
        // connected sign.
        LB1->setText(CurrentPrefix() + GetText(1156));
        RBAuto->setChecked(true);
    });
}

// ---- sign levels ----

TQFRM_LogSignLevel::TQFRM_LogSignLevel(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBMerge(NamedWidget<TQuarvoRadioButton>(this, "RBMerge")),
      CBMergeLevel(NamedWidget<TQuarvoCBDropDownList>(this, "CBMergeLevel")),
      RBDiff(NamedWidget<TQuarvoRadioButton>(this, "RBDiff")),
      LBBackColor(NamedWidget<TQuarvoLabel>(this, "LBBackColor")),
      CBBackColor(NamedWidget<TQuarvoCBDropDownList>(this, "CBBackColor")),
      LBSign(NamedWidget<TQuarvoLabel>(this, "LBSign")), CBSign(NamedWidget<TQuarvoCBDropDownList>(this, "CBSign")) {
    RBMerge->setText(GetText(3159));
    RBDiff->setText(GetText(3160));
    LBBackColor->setText(GetText(3161) + QLatin1Char(':'));
    LBSign->setText(GetText(1561) + QLatin1Char(':'));
    auto* grid = new QGridLayout(this);
    grid->addWidget(RBMerge, 0, 0, 1, 2);
    grid->addWidget(CBMergeLevel, 1, 1);
    grid->addWidget(RBDiff, 2, 0, 1, 2);
    grid->addWidget(LBBackColor, 3, 0);
    grid->addWidget(CBBackColor, 3, 1);
    grid->addWidget(LBSign, 4, 0);
    grid->addWidget(CBSign, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    for (TQuarvoRadioButton* button : {RBMerge, RBDiff})
        OnClick(this, button, FInSetup, [this] {
            TQClass_LayerSignLevel* level = SignLevel();
            if (!level) return;
            // Mind the names: RBMerge stands for dlogsl_unique and RBDiff for dlogsl_merge.
            // SetupEdits and SetStatus use the same pairing, so a change has to be made in all
            // three places.
            level->SetLevelType(RBMerge->isChecked() ? TSignLevelType::dlogsl_unique : TSignLevelType::dlogsl_merge);
            SetStatus();
            PropertyChange(203);
        });
    // Pairs each list with the number of the property that it writes.
    const std::pair<TQuarvoCBDropDownList*, int> lists[] = {{CBMergeLevel, 2}, {CBBackColor, 3}, {CBSign, 4}};
    for (const auto& [list, property] : lists)
        connect(list, &QComboBox::currentIndexChanged, this, [this, list = list, property = property] {
            if (FInSetup) return;
            GuardedCall([&] {
                TQClass_LayerSignLevel* level = SignLevel();
                if (!level) return;
                // The row is the level itself, so row 2 stores 2. With no selection the index is
                // -1, which is raised to 0, automatic, and does not wrap to 255.
                level->SetPVByte(property, quint8(std::max(0, list->currentIndex())));
                // Needed here for the tooltips, which name the fields of the level just stored.
                SetStatus();
                PropertyChange(203);
            });
        });
}

TQClass_LayerSignLevel* TQFRM_LogSignLevel::SignLevel() const {
    return dynamic_cast<TQClass_LayerSignLevel*>(FPropQuarvo);
}

// Both values looked up here serve only the tooltips in SetStatus. Without a graphic parent the
// pointer is null, and without a log or its data source the name is empty.
void TQFRM_LogSignLevel::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
    const auto* log = chartpages::EnclosingOf<TQClass_Log>(AProperty);
    LogDataSource = log && log->LogDataSource() ? log->LogDataSource()->DataSource() : QString();
}

void TQFRM_LogSignLevel::SetupEdits() {
    const TQClass_LayerSignLevel* level = SignLevel();
    if (!level) return;
    InSetup(FInSetup, [&] {
        if (level->LevelType() == TSignLevelType::dlogsl_merge)
            RBDiff->setChecked(true);
        else
            RBMerge->setChecked(true);
        const std::pair<TQuarvoCBDropDownList*, quint8> lists[] = {
            {CBMergeLevel, level->MergedLevel()}, {CBBackColor, level->BackColorLevel()}, {CBSign, level->SignLevel()}};
        for (const auto& [list, stored] : lists) {
            // FillLevels only appends, so without clearing first the levels would pile up with
            // each setup.
            list->clear();
            FillLevels(list);
            // The list has rows 0 to 3; a larger stored level, such as 7, is shown as no
            // selection.
            list->setCurrentIndex(stored < 4 ? stored : -1);
        }
        SetStatus();
    });
}

void TQFRM_LogSignLevel::SetStatus() {
    const TQClass_LayerSignLevel* level = SignLevel();
    if (!level) return;
    // One level for both, or separate levels for background colour and sign: exactly one of the
    // two sets of controls is enabled.
    const bool separate = level->LevelType() == TSignLevelType::dlogsl_merge;
    CBMergeLevel->setEnabled(!separate);
    for (QWidget* control : std::initializer_list<QWidget*>{CBBackColor, CBSign, LBBackColor, LBSign})
        control->setEnabled(separate);
    const std::pair<TQuarvoCBDropDownList*, quint8> lists[] = {
        {CBMergeLevel, level->MergedLevel()}, {CBBackColor, level->BackColorLevel()}, {CBSign, level->SignLevel()}};
    // Tooltips are set for disabled lists as well, so they are already right after the mode is
    // switched. Without a graphic parent they are cleared.
    for (const auto& [list, stored] : lists)
        list->setToolTip(GraphicElementar ? GraphicElementar->GetSignLevelFieldNames(LogDataSource, stored) : QString());
}

void TQFRM_LogSignLevel::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        RBMerge->setChecked(true);
        for (TQuarvoCBDropDownList* list : {CBMergeLevel, CBBackColor, CBSign}) list->SetQuarvoHelpText(GetText(1038));
        // The controls are disabled directly because SetStatus returns early when no sign level is
        // connected.
        for (QWidget* control : std::initializer_list<QWidget*>{CBBackColor, CBSign, LBBackColor, LBSign})
            control->setEnabled(false);
    });
}

} // namespace quarvo
