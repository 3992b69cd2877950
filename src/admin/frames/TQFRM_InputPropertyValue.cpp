/*
 * Edits one input property value in a row: a caption, a button for the variation kind and
 * whichever input field fits the value, with an optional grid below. Binding an object picks the
 * field through ShowInputControls, and SetupEdits loads the contents. User edits are written to
 * the bound object at once and reported through NotifyValueChange. FInSetup is the shared switch
 * that keeps programmatic changes of the controls from being written back. The grids work on
 * tables the frame builds itself, whose columns are copied into the profile or the group members
 * after a fill or an edit.
 */
#include "admin/frames/TQFRM_InputPropertyValue.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TFRM_Dlg_PropertyValueEnumeration.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QFocusEvent>
#include <QScopeGuard>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InputPropertyValue)

namespace {

using enum TInputPropertyVariationType;
using enum TPropertyValueInputType;

// A row is 32 pixels high; a row laid out with the profile grid under it comes to 32 + 95 = 127.
constexpr int RowHeight = 32;
constexpr int ProfileGridHeight = 95;
constexpr int RowInputWidth = 370;
constexpr int GIDWidth = 60;
// NotifyValueChange sends both codes for a change, 203 before 296.
constexpr quint16 PropertyChangedCode = 203;
constexpr quint16 HolderDataChangedCode = 296;

// The parent owns the new widget and deletes it unless it goes earlier, as the grids do in the
// destructor. The object name makes the widget reachable for findChild and style sheets.
template <class W> W* Named(QWidget* AParent, const char* AName) {
    auto* Widget = new W(AParent);
    Widget->setObjectName(QLatin1String(AName));
    return Widget;
}

// A borderless row panel of 32 pixels holding its controls side by side.
TQuarvoPanel* RowPanel(QWidget* AParent, const char* AName, std::initializer_list<QWidget*> AControls = {}) {
    auto* Panel = Named<TQuarvoPanel>(AParent, AName);
    Panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    Panel->setFixedHeight(RowHeight);
    // A panel without controls gets no layout; the constructor places the caption label in
    // PNIPVLabel by hand.
    if (AControls.size() > 0) {
        auto* Layout = new QHBoxLayout(Panel);
        Layout->setContentsMargins(0, 1, 4, 1);
        for (QWidget* Control : AControls) {
            // The controls were created as children of the frame. The row panel takes them over,
            // so hiding the panel hides its controls as well.
            Control->setParent(Panel);
            // a spin edit places its button only at its least height
            if (auto* Spin = dynamic_cast<TQuarvoSpinEdit*>(Control)) Spin->setMinimumHeight(Spin->GetMinHeight());
            // A label keeps its own width, and the other controls share the rest with equal
            // stretch. In the Min/Max/Inc row the three spin edits divide what the three labels
            // leave.
            if (Control->inherits("QLabel"))
                Layout->addWidget(Control, 0, Qt::AlignVCenter);
            else
                Layout->addWidget(Control, 1);
        }
    }
    return Panel;
}

// The width of the widest text in the label's font, + 20.
int SplitButtonWidth(const QFont& AFont, const QStringList& ATexts) {
    // Text widths of 40, 65 and 52 pixels give 85. Measuring all possible captions keeps the
    // button's width fixed when its caption changes, so the columns that
    // HorAlignInputPropertyValue derives from it stay put.
    const QFontMetrics Metrics(AFont);
    int Widest = 0;
    for (const QString& Text : ATexts) Widest = std::max(Widest, Metrics.horizontalAdvance(Text));
    return Widest + 20;
}

// Tests the widget's own hidden state. isVisible would be false for every row while the frame
// itself is not on screen, and the layout could not be computed before the frame is shown.
bool Shown(const QWidget* AWidget) {
    return AWidget && !AWidget->isHidden();
}

int RightEdge(const QWidget* AWidget) {
    return AWidget->x() + AWidget->width();
}

// Splitting an empty text would give one empty entry, so it is handled apart: an empty list has no
// entries, "A,B" has two.
QStringList ListEntries(const QString& AList) {
    return AList.isEmpty() ? QStringList() : AList.split(u',');
}

// The field's background: clBtnFace for a field left open, clWindow for an editable one.
void SetColor(QWidget* AField, TColor AColor) {
    QPalette Palette = AField->palette();
    Palette.setColor(QPalette::Base, TColorToQColor(AColor));
    AField->setPalette(Palette);
}

// The number of the cell, 0 for a cell that holds none.
double CellReal(const TQClass_Record* ARecord, int AField) {
    // NaN would spread through every later calculation, so a cell without a number counts as 0
    // when a constant or a range is stored.
    const double Value = TextToFloatOrNaN(ARecord->GetValue(AField));
    return std::isnan(Value) ? 0.0 : Value;
}

} // namespace

TQFRM_InputPropertyValue::TQFRM_InputPropertyValue(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PossibleItems(CreateRoot<TQClass_QuarvoCollection>()) {
    SetAutoClassValid(true);
    FramePanel = Named<TQuarvoPanel>(this, "FramePanel");
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    FillParent(this, FramePanel);

    PNIPVLabel = RowPanel(FramePanel, "PNIPVLabel");
    IPVLabel = Named<TQuarvoLabel>(PNIPVLabel, "IPVLabel");
    IPVLabel->move(5, 4);
    IPVInputNumericValue = Named<TQuarvoSpinEdit>(this, "IPVInputNumericValue");
    PNIPVNumericValue = RowPanel(FramePanel, "PNIPVNumericValue", {IPVInputNumericValue});
    IPVPickupValue = Named<TQuarvoCBDropDownList>(this, "IPVPickupValue");
    PNIPVPickupValue = RowPanel(FramePanel, "PNIPVPickupValue", {IPVPickupValue});
    IPVInputNumericList = Named<TQuarvoEdit>(this, "IPVInputNumericList");
    PNIPVEditNumericList = RowPanel(FramePanel, "PNIPVEditNumericList", {IPVInputNumericList});
    IPVInputEditText = Named<TQuarvoEdit>(this, "IPVInputEditText");
    PNIPVEditText = RowPanel(FramePanel, "PNIPVEditText", {IPVInputEditText});
    IPVInputPickupList = Named<TQuarvoButtonEdit>(this, "IPVInputPickupList");
    // The text cannot be typed; it changes through the dialog, which opens from the button or when
    // the user enters the field.
    IPVInputPickupList->setReadOnly(true);
    IPVInputPickupList->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    PNIPVPickupList = RowPanel(FramePanel, "PNIPVPickupList", {IPVInputPickupList});
    IPVFilename = Named<TQuarvoButtonEdit>(this, "IPVFilename");
    IPVFilename->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    PNIPVFilename = RowPanel(FramePanel, "PNIPVFilename", {IPVFilename});
    ParamGroupValues = Named<TQuarvoSpinEdit>(this, "ParamGroupValues");
    // A parameter group can have 0 to 50 values; 0 is what FillParameterGroupGrid shows for the
    // no-value and automatic kinds.
    ParamGroupValues->SetMinValue(0);
    ParamGroupValues->SetMaxValue(50);
    PNIPVParameterGroup = RowPanel(FramePanel, "PNIPVParameterGroup", {ParamGroupValues});
    IPVIncFrom = Named<TQuarvoSpinEdit>(this, "IPVIncFrom");
    IPVIncTo = Named<TQuarvoSpinEdit>(this, "IPVIncTo");
    IPVInc = Named<TQuarvoSpinEdit>(this, "IPVInc");
    auto RangeLabel = [this](const char* AText) {
        auto* L = new TQuarvoLabel(this);
        L->SetCaption(QLatin1String(AText));
        return L;
    };
    PNIPVIncrement = RowPanel(FramePanel, "PNIPVIncrement",
                              {RangeLabel("Min"), IPVIncFrom, RangeLabel("Max"), IPVIncTo, RangeLabel("Inc"), IPVInc});

    btn_Variation = Named<QToolButton>(this, "btn_Variation");
    // MenuButtonPopup splits the button into a face and an arrow that opens the menu. The clicked
    // handler further down opens the menu from the face too.
    btn_Variation->setPopupMode(QToolButton::MenuButtonPopup);
    PopupVariation = new QMenu(btn_Variation);
    PopupVariation->setObjectName(QStringLiteral("PopupVariation"));
    auto Item = [this](const char* AName, quint16 AText, TInputPropertyVariationType AType) {
        QAction* Action = PopupVariation->addAction(GetText(AText));
        Action->setObjectName(QLatin1String(AName));
        // The action captures its kind by value. Choosing the kind that is already set has no
        // effect, because ChooseVariation returns early.
        connect(Action, &QAction::triggered, this, [this, AType] { GuardedCall([&] { ChooseVariation(AType); }); });
        return Action;
    };
    PU_Value = Item("PU_Value", 4215, ipnt_constant);
    PU_Increment = Item("PU_Increment", 4217, ipnt_increment);
    PU_List = Item("PU_List", 4216, ipnt_list);
    PU_Statistic = Item("PU_Statistic", 6687, ipnt_statistic);
    PU_NoValue = Item("PU_NoValue", 4588, ipnt_novalue);
    PU_Auto = Item("PU_Auto", 1038, ipnt_auto);
    btn_Variation->setMenu(PopupVariation);
    PNVariation = RowPanel(FramePanel, "PNVariation", {btn_Variation});
    btn_Unit = Named<QToolButton>(this, "btn_Unit");
    btn_Unit->setPopupMode(QToolButton::MenuButtonPopup);
    PopupUnit = new QMenu(btn_Unit);
    PopupUnit->setObjectName(QStringLiteral("PopupUnit"));
    btn_Unit->setMenu(PopupUnit);
    PNUnit = RowPanel(FramePanel, "PNUnit", {btn_Unit});
    CBGID = Named<TQuarvoCheckBox>(this, "CBGID");
    CBGID->setText(QStringLiteral("GID"));
    PNGID = RowPanel(FramePanel, "PNGID", {CBGID});
    CBAuto = Named<TQuarvoCheckBox>(this, "CBAuto");
    CBAuto->setText(QStringLiteral("Auto"));
    PNAuto = RowPanel(FramePanel, "PNAuto", {CBAuto});
    PNProfileGrid = Named<TQuarvoPanel>(FramePanel, "PNProfileGrid");
    PNProfileGrid->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    PNProfileGrid->setFixedHeight(ProfileGridHeight);
    new QVBoxLayout(PNProfileGrid);
    PNProfileGrid->layout()->setContentsMargins(6, 0, 6, 10);

    // The panels are stacked in the order of the list below, and hidden ones take no space.
    // HorAlignInputPropertyValue later replaces this stack by a single line.
    FRows = new QVBoxLayout(FramePanel);
    FRows->setContentsMargins(0, 0, 0, 0);
    FRows->setSpacing(0);
    for (QWidget* Panel : std::initializer_list<QWidget*>{
             PNIPVLabel, PNIPVNumericValue, PNIPVPickupValue, PNIPVEditNumericList, PNIPVEditText, PNIPVPickupList,
             PNIPVFilename, PNIPVParameterGroup, PNIPVIncrement, PNVariation, PNUnit, PNGID, PNAuto, PNProfileGrid})
        FRows->addWidget(Panel);
    // The stretch takes up leftover height, so the rows stay together at the top.
    FRows->addStretch(1);
    // The input panels start hidden, since the fitting one is known only when ShowInputControls
    // has an object to ask.
    for (QWidget* Panel : InputPanels()) Panel->hide();
    for (QWidget* Panel : std::initializer_list<QWidget*>{PNIPVParameterGroup, PNGID, PNAuto, PNProfileGrid})
        Panel->hide();

    // captions and widths
    IPVLabel->SetCaption(GetText(2230));
    CBGID->setToolTip(GetText(4234));
    btn_Variation->setText(GetText(4215));
    btn_Variation->setFixedWidth(SplitButtonWidth(
        IPVLabel->font(), {GetText(4588), GetText(1038), GetText(4215), GetText(4216), GetText(4217), GetText(6687)}));
    QStringList UnitTexts;
    if (const TQClass_Ostrel_UnitConfig* Config = OstrelUnitConfig(OstrelConfigRoot()))
        for (int i = 0; i < Config->OstrelUnits()->Count(); ++i)
            if (const TQClass_Ostrel_Unit* Unit = Config->OstrelUnits()->Unit(i))
                UnitTexts << u'[' + Unit->ShortName() + u']';
    // The button is as wide as the widest bracketed abbreviation of the configured units, or 20
    // pixels when there is no configuration or no unit.
    btn_Unit->setFixedWidth(UnitTexts.isEmpty() ? 20 : SplitButtonWidth(IPVLabel->font(), UnitTexts));
    SetFrameHeight(2 * RowHeight);

    // the edits
    auto Edit = [this](auto AWrite) {
        // Wraps a write in the common checks of the field handlers. The object is looked up when
        // the signal arrives, not when it is connected, so the handlers keep working after another
        // object is bound. While FInSetup is raised nothing is written, which lets the loading
        // code set the controls freely.
        return [this, AWrite] {
            TQClass_InputPropertyValue* Value = InputPropertyValue();
            if (FInSetup || !Value) return;
            GuardedCall([&] { AWrite(*Value); });
        };
    };
    connect(btn_Variation, &QToolButton::clicked, this, [this] { btn_Variation->showMenu(); });
    connect(IPVInputNumericValue, &QLineEdit::textChanged, this, Edit([this](TQClass_InputPropertyValue& V) {
                V.SetRealValue(IPVInputNumericValue->CheckedValue());
                // Raised after the value is stored and before the notice, so that receivers find
                // both in place.
                V.CheckWarning = true;
                NotifyValueChange();
            }));
    // The range fields differ in the setter they call and in whether they raise CheckWarning:
    // start and end do, the step does not.
    const struct {
        TQuarvoSpinEdit* Spin;
        void (TQClass_InputPropertyValue::*Set)(double);
        bool Warn;
    } Ranges[] = {{IPVIncFrom, &TQClass_InputPropertyValue::SetIncrementStart, true},
                  {IPVIncTo, &TQClass_InputPropertyValue::SetIncrementEnd, true},
                  {IPVInc, &TQClass_InputPropertyValue::SetIncrement, false}};
    for (const auto& R : Ranges)
        connect(R.Spin, &QLineEdit::textChanged, this, Edit([this, R](TQClass_InputPropertyValue& V) {
                    (V.*R.Set)(R.Spin->CheckedValue());
                    if (R.Warn) V.CheckWarning = true;
                    // The profile table is built from this value, so a changed range refills it
                    // before the listeners are told.
                    FillProfileGrid();
                    NotifyValueChange();
                }));
    connect(IPVPickupValue, &QComboBox::currentIndexChanged, this, Edit([this](TQClass_InputPropertyValue& V) {
                // The object receives the text alone. For a pick-up of objects, NotifyValueChange
                // takes the chosen object from the entry's data.
                V.SetInputValue(IPVPickupValue->currentText());
                NotifyValueChange();
            }));
    for (QLineEdit* Text : std::initializer_list<QLineEdit*>{IPVInputEditText, IPVFilename})
        connect(Text, &QLineEdit::textChanged, this, Edit([this, Text](TQClass_InputPropertyValue& V) {
                    V.SetInputValue(Text->text());
                    NotifyValueChange();
                }));
    connect(IPVInputNumericList, &QLineEdit::textChanged, this, Edit([this](TQClass_InputPropertyValue& V) {
                // The rounded list is stored while the field keeps what was typed. Replacing the
                // text here would move the cursor to the end at each key; the event filter shows
                // the stored list when the field loses focus.
                V.SetInputValueList(V.RoundNumericValueList(IPVInputNumericList->text()));
                V.CheckWarning = true;
                FillProfileGrid();
                NotifyValueChange();
            }));
    IPVInputNumericList->installEventFilter(this);
    IPVInputPickupList->installEventFilter(this);
    connect(CBGID, &QCheckBox::toggled, this, Edit([this](TQClass_InputPropertyValue& V) {
                // Flag 8 is the one UseInAnalysisName reads back. VariationChanged sets the same
                // flag by itself when the kind changes.
                V.SetPVBoolean(8, CBGID->isChecked());
                NotifyValueChange();
            }));
    connect(CBAuto, &QCheckBox::toggled, this, Edit([this](TQClass_InputPropertyValue& V) {
                // After the flag is stored, the input field is chosen again and then all controls
                // are reloaded. SetupEdits sets this check box too, but with FInSetup raised, so
                // the handler does not run into itself.
                V.SetAutomaticValue(CBAuto->isChecked());
                VariationChanged();
                SetupEdits();
            }));
    connect(IPVFilename, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { FilenameButtonClick(); }); });
    connect(IPVInputPickupList, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { PickupListButtonClick(); }); });
    // Connected without the Edit wrapper, because ParamGroupValuesChange looks up and tests the
    // object itself.
    connect(ParamGroupValues, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { ParamGroupValuesChange(); });
    });
}

TQFRM_InputPropertyValue::~TQFRM_InputPropertyValue() {
    // The grids must go before the tables they show. The tables are members and are destroyed
    // right after this body, whereas Qt would delete the grids, as child widgets, only later in
    // the base class. Either grid is null if it was never needed.
    for (TQuarvoCxGrid* Grid : {ProfileInputGrid, ParameterGroupInputGrid})
        if (Grid) {
            Grid->ReleaseViews();
            delete Grid;
        }
}

TQClass_InputPropertyValue* TQFRM_InputPropertyValue::InputPropertyValue() const {
    // Null when nothing is bound or the bound object has another class, so the result has to be
    // tested before use.
    return dynamic_cast<TQClass_InputPropertyValue*>(FPropQuarvo);
}

// These seven panels are alternatives for the same place and are hidden together before one is
// shown. The parameter-group panel is not among them; HorAlignInputPropertyValue adds it for
// placing.
std::vector<TQuarvoPanel*> TQFRM_InputPropertyValue::InputPanels() const {
    return {PNIPVNumericValue, PNIPVIncrement, PNIPVPickupValue, PNIPVEditText,
            PNIPVPickupList,   PNIPVEditNumericList, PNIPVFilename};
}

// The vertical layout is activated only as long as HorAlignInputPropertyValue has not placed the
// rows by hand.
void TQFRM_InputPropertyValue::SetFrameHeight(int AHeight) {
    FramePanel->setFixedHeight(AHeight);
    setFixedHeight(AHeight);
    // the rows are placed now, as a shown frame would place them
    if (!FRowLayout) FRows->activate();
}

bool TQFRM_InputPropertyValue::Horizontal() const {
    // A value outside any set counts as horizontal, so its variation and unit menus are built.
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    const TQClass_InputPropertiesValues* Set = Value ? Value->ValueSet() : nullptr;
    return !Set || Set->HorizontalInputProperties();
}

// ---- binding and loading

void TQFRM_InputPropertyValue::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The guard gives FInSetup its former value back. A frame whose edits were never loaded
    // therefore stays in its setup state until SetupEdits lowers the flag.
    ScopedValue Guard(FInSetup, true);
    RefreshLabel();
    SetIPVLabelLength(IPVLabel->width());
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    // The items of the former object are freed and collected anew before ShowInputControls runs,
    // because it fills the pick-up field from them.
    PossibleItems->FreeAll();
    if (Value) Value->GetPossiblePickupItems(PossibleItems.get(), ipnt_constant);
    ShowInputControls();
    if (Value) Value->CheckAllowVariation();
    BuildVariationAndUnitMenus();
    RefreshVariationCaption();
    RefreshUnitCaption();
    // Height is kept for two rows, 64 pixels, and for the profile grid when it is shown: 64 + 95 =
    // 159.
    SetFrameHeight(2 * PNIPVLabel->height() + (Shown(PNProfileGrid) ? PNProfileGrid->height() : 0));
}

void TQFRM_InputPropertyValue::RefreshLabel() {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value) return;
    const TQClass_InputProperty* Definition = Value->PropertyDefinitions();
    // A parameter group is headed by a text of its definition, a single value by its own display
    // name. Without a definition the tooltip stays as it was.
    if (Definition && Definition->EditParameterGroup())
        IPVLabel->SetCaption(Definition->GetPVString(12) + u':');
    else
        IPVLabel->SetCaption(Value->GetDisplayName() + u':');
    if (Definition) IPVLabel->setToolTip(Definition->GetPVString(14));
}

void TQFRM_InputPropertyValue::BuildVariationAndUnitMenus() {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    const TQClass_InputProperty* Definition = Value ? Value->PropertyDefinitions() : nullptr;
    // Without a definition, or in a set that is not laid out horizontally, both buttons disappear
    // and their menus are left as they are.
    if (!Definition || !Horizontal()) {
        PNVariation->hide();
        PNUnit->hide();
        return;
    }
    // Counts the permitted kinds. With one or none there is nothing to choose, so the button is
    // enabled from two on. A text that allows a constant and a list gives 2; a property that is
    // neither numeric nor text gives 0.
    int Kinds = 0;
    auto Allow = [&](QAction* AItem, bool AAllowed) {
        if (AAllowed)
            ++Kinds;
        else
            AItem->setVisible(false);
    };
    switch (Definition->PropertyType()) {
    case TInputPropertyType::iptp_numeric: {
        const TQClass_InputPropertyNumeric* Numeric = Definition->NumericDefinitions();
        Allow(PU_NoValue, Numeric->GetPVBoolean(21));
        Allow(PU_Auto, Numeric->GetPVBoolean(24));
        Allow(PU_Value, Numeric->GetPVBoolean(11));
        Allow(PU_List, Numeric->GetPVBoolean(12));
        Allow(PU_Increment, Numeric->GetPVBoolean(13));
        Allow(PU_Statistic, Numeric->GetPVBoolean(14));
        break;
    }
    case TInputPropertyType::iptp_text: {
        const TQClass_InputPropertyString* Text = Definition->StringDefinitions();
        Allow(PU_NoValue, Text->GetPVBoolean(9));
        Allow(PU_Auto, Text->GetPVBoolean(10));
        Allow(PU_Value, Text->GetPVBoolean(7));
        Allow(PU_List, Text->GetPVBoolean(8));
        // A range and a statistic need numbers, so a text property does not offer them, whatever
        // its definition says.
        PU_Increment->setVisible(false);
        PU_Statistic->setVisible(false);
        break;
    }
    default: break;
    }
    btn_Variation->setEnabled(Kinds >= 2);

    // Clearing deletes the actions the menu owns along with their connections. Repeated calls,
    // such as those from SetFrameEditMode, therefore do not pile up entries.
    PopupUnit->clear();
    if (Definition->PropertyType() != TInputPropertyType::iptp_numeric) return;
    const TQClass_Ostrel_UnitConfig* Config = OstrelUnitConfig(OstrelConfigRoot());
    if (!Config) return;
    // The main numeric definition comes first, followed by the additional ones. PerUnit may be
    // null, which leaves the main definition alone in the list.
    std::vector<const TQClass_InputPropertyNumeric*> Numerics{Definition->NumericDefinitions()};
    const TQClass_InputPropertyNumerics* PerUnit = Definition->NumericsDefinitions();
    for (int i = 0; PerUnit && i < PerUnit->Count(); ++i)
        if (const auto* Numeric = dynamic_cast<const TQClass_InputPropertyNumeric*>(PerUnit->At(i)))
            Numerics.push_back(Numeric);
    int Running = 0;
    for (const TQClass_InputPropertyNumeric* Numeric : Numerics) {
        const TQClass_Ostrel_Unit* Unit = Config->OstrelUnits()->FindUnit(Numeric->PropertyUnitGUID());
        // A definition whose unit is not configured gets no entry and uses up no number: with
        // three definitions and the second unit unknown, the actions are PMU1 and PMU2.
        if (!Unit) continue;
        QAction* Action = PopupUnit->addAction(Unit->ShortName());
        Action->setObjectName(QStringLiteral("PMU") + QString::number(++Running));
        // The action keeps a plain pointer to the configuration's unit, so the menu entry must not
        // outlive that unit.
        connect(Action, &QAction::triggered, this, [this, Unit] { GuardedCall([&] { UnitMenuItemClick(Unit); }); });
    }
}

void TQFRM_InputPropertyValue::RefreshVariationCaption() {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value) return;
    switch (Value->VariationType()) {
    case ipnt_constant: btn_Variation->setText(GetText(4215)); break;
    case ipnt_list: btn_Variation->setText(GetText(4216)); break;
    case ipnt_increment: btn_Variation->setText(GetText(4217)); break;
    case ipnt_statistic: btn_Variation->setText(GetText(6687)); break;
    case ipnt_novalue: btn_Variation->setText(GetText(4588)); break;
    case ipnt_auto: btn_Variation->setText(GetText(1038)); break;
    // A kind without a caption of its own leaves the button's text unchanged.
    default: break;
    }
}

void TQFRM_InputPropertyValue::RefreshUnitCaption() {
    if (const TQClass_InputPropertyValue* Value = InputPropertyValue())
        btn_Unit->setText(Value->GetCurrentUnitAbbreviationInBrackets());
}

void TQFRM_InputPropertyValue::SetupNumericSpin(TQuarvoSpinEdit* ASpin, double AStep, bool AWithLimits) const {
    // The object is used unchecked here, so the caller must have one bound; ShowInputControls has
    // already returned if there is none.
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    const int Decimals = Value->UnitDependedDecimals();
    ASpin->SetSpinValueType(Decimals < 1 ? TQuarvoSpinValueType::vtInteger : TQuarvoSpinValueType::vtFloat);
    // The number of decimals is raised to at least 0 before the cast, since -1 would turn into 255
    // as a quint8.
    ASpin->SetFloatDecimals(quint8(std::max(0, Decimals)));
    ASpin->SetIncrement(AStep);
    // Limits are passed on only if the caller asks for them and the value has UseMinMaxAutoCorrect
    // set; otherwise both ends are 0.
    const bool Limited = AWithLimits && Value->UseMinMaxAutoCorrect;
    ASpin->SetMinValue(Limited ? Value->UnitDependedMinValue() : 0.0);
    ASpin->SetMaxValue(Limited ? Value->UnitDependedMaxValue() : 0.0);
}

// Chooses and configures the input field from the object's state. The conditions are tested in a
// fixed order: a value that cannot be edited, a kind without an entry, a parameter group, and last
// the input type. The contents come mainly from SetupEdits, which repeats the first two tests for
// the text field.
void TQFRM_InputPropertyValue::ShowInputControls() {
    for (QWidget* Panel : InputPanels()) Panel->hide();
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value) return;
    ScopedValue Guard(FInSetup, true);
    if (!Value->AllowEdit) {
        // The text field serves as a plain display here; SetupEdits puts the object's DisplayValue
        // into it.
        IPVInputEditText->setReadOnly(true);
        PNIPVEditText->show();
        ShowProfileGrid(true);
        return;
    }
    if (Value->HasNoValueAutoAllVariation()) {
        // With this kind nothing is entered. The raised flag keeps the clearing from being written
        // to the object as an empty value.
        IPVInputEditText->clear();
        IPVInputEditText->setEnabled(false);
        SetColor(IPVInputEditText, clBtnFace);
        PNIPVEditText->show();
        ShowProfileGrid(true);
        return;
    }
    // Undoes what the branch above did on an earlier call, because the same text field is used
    // again for other kinds.
    IPVInputEditText->setEnabled(true);
    SetColor(IPVInputEditText, clWindow);
    const TQClass_InputProperty* Definition = Value->PropertyDefinitions();
    if (!Definition) return;
    if (Definition->EditParameterGroup()) {
        PNIPVParameterGroup->show();
        // The grid has to exist before it is filled, since FillParameterGroupGrid does nothing
        // without one. The panel is shown last, with its contents in place.
        CreateParameterGroupGrid();
        FillParameterGroupGrid();
        PNProfileGrid->show();
    } else {
        switch (Value->PropertyValueInputType()) {
        case ipft_numericValue:
            SetupNumericSpin(IPVInputNumericValue, Value->UnitDependedSpinIncrement(), true);
            PNIPVNumericValue->show();
            break;
        case ipft_numericList: PNIPVEditNumericList->show(); break;
        case ipft_numericIncrement: {
            SetupNumericSpin(IPVIncFrom, Value->UnitDependedSpinIncrement(), true);
            SetupNumericSpin(IPVIncTo, Value->UnitDependedSpinIncrement(), true);
            SetupNumericSpin(IPVInc, 1.0, false);
            // The step may be at most as wide as the whole range: limits of 10 and 50 give a step
            // from 0 to 40. These calls replace the 0 and 0 that SetupNumericSpin set because it
            // was asked for no limits.
            IPVInc->SetMinValue(0);
            IPVInc->SetMaxValue(Value->UnitDependedMaxValue() - Value->UnitDependedMinValue());
            PNIPVIncrement->show();
            break;
        }
        case ipft_numericStatistic: break;
        case ipft_numericPickup: {
            // Clearing and refilling move the current index. FInSetup is raised, so these moves
            // are not stored as choices of the user.
            IPVPickupValue->clear();
            TStringList Entries;
            if (const TQClass_InputPropertyNumeric* Numeric = Value->UnitNumeric()) Numeric->HasEnumerations(&Entries);
            for (int i = 0; i < Entries.Count(); ++i) IPVPickupValue->addItem(Entries[i]);
            // A result that is not among the entries gives index -1, which leaves the field
            // without a selection instead of showing a wrong entry.
            IPVPickupValue->setCurrentIndex(IPVPickupValue->findText(Value->ResultValue()));
            PNIPVPickupValue->show();
            break;
        }
        case ipft_numericPickupList:
        case ipft_stringPickupList: PNIPVPickupList->show(); break;
        case ipft_stringValue:
            IPVInputEditText->setReadOnly(false);
            // A maximum length of 0 would make the field refuse every character, so at least one
            // is allowed.
            IPVInputEditText->setMaxLength(std::max(1, Definition->StringDefinitions()->GetPVInt32(3)));
            PNIPVEditText->show();
            break;
        case ipft_stringPickup: {
            IPVPickupValue->clear();
            // Each entry carries its object as a void pointer made from a TQ_Quarvo pointer, and
            // NotifyValueChange has to cast it back to that same type. PossibleItems must keep the
            // objects alive as long as the entries are in use.
            for (int i = 0; i < PossibleItems->Count(); ++i)
                if (auto* Item = dynamic_cast<TQ_Quarvo*>(PossibleItems->At(i)))
                    IPVPickupValue->addItem(Item->GetUserClassName(), QVariant::fromValue<void*>(Item));
            IPVPickupValue->setCurrentIndex(IPVPickupValue->findText(Value->ResultValue()));
            PNIPVPickupValue->show();
            break;
        }
        case ipft_stringFileName: PNIPVFilename->show(); break;
        default: break;
        }
    }
    ShowProfileGrid(false);
}

void TQFRM_InputPropertyValue::SetupEdits() {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value) return;
    // the frame leaves its setup state here, also the first time
    FInSetup = true;
    // Lowers the flag on every way out, an exception included. It is set to false outright and not
    // restored, which ends the setup state that binding may have left in place.
    const auto EndSetup = qScopeGuard([this] { FInSetup = false; });
    const QString Result = Value->ResultValue();
    // a pick-list value's text (norm or object names) is no number: the integer spin could not show it
    if (const double Real = Value->RealValue(); Result.isEmpty() || std::isnan(Real))
        IPVInputNumericValue->clear();
    else
        IPVInputNumericValue->SetValue(Real);
    // Each of these calls can fire a change signal. Without the raised flag the first one would
    // already store and notify while the other two fields still show the former range.
    IPVIncFrom->SetValue(Value->IncrementStart());
    IPVIncTo->SetValue(Value->IncrementEnd());
    IPVInc->SetValue(Value->Increment());
    IPVPickupValue->setCurrentIndex(IPVPickupValue->findText(Result));
    // The two conditions and their order match ShowInputControls, which prepares the same field; a
    // change in one place needs the same change in the other.
    if (!Value->AllowEdit)
        IPVInputEditText->setText(Value->DisplayValue());
    else if (Value->HasNoValueAutoAllVariation())
        IPVInputEditText->clear();
    else
        IPVInputEditText->setText(Result);
    IPVInputPickupList->setText(Value->InputValueList());
    IPVInputNumericList->setText(Value->InputValueList());
    IPVFilename->setText(Result);
    CBGID->setChecked(Value->UseInAnalysisName());
    CBAuto->setChecked(Value->AutomaticValue());
    RefreshUnitCaption();
    RefreshLabel();
    // Filling a grid also stores the rounded table columns in the profile or the group members, so
    // loading the frame writes to those objects too. Both calls do nothing while their grid does
    // not exist.
    FillProfileGrid();
    FillParameterGroupGrid();
    RefreshProfileHeaders();
    RefreshParameterGroupHeaders();
}

// ---- variation kinds, units and changes

void TQFRM_InputPropertyValue::ChooseVariation(TInputPropertyVariationType AType) {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (FInSetup || !Value || Value->VariationType() == AType) return;
    switch (AType) {
    case ipnt_novalue:
    case ipnt_auto:
        Value->SetVariationType(AType);
        // Neither kind has an entry, so the stored input value is emptied.
        Value->SetInputValue(QString());
        break;
    case ipnt_constant: {
        // The first entry must be read before the kind changes, because the test for a list asks
        // the object's current kind. The list "A,B,C" gives "A"; an empty list gives an empty
        // text, which is not taken over below.
        const QString First =
            Value->VariationType() == ipnt_list ? ListEntries(Value->InputValueList()).value(0) : QString();
        Value->SetVariationType(ipnt_constant);
        // A number is taken from the numeric field, which keeps its contents while it is hidden. A
        // text without a first entry keeps the value the object has.
        const TQClass_InputProperty* Definition = Value->PropertyDefinitions();
        if (Definition && Definition->PropertyType() == TInputPropertyType::iptp_numeric)
            Value->SetRealValue(IPVInputNumericValue->CheckedValue());
        else if (Definition && Definition->PropertyType() == TInputPropertyType::iptp_text && !First.isEmpty())
            Value->SetInputValue(First);
        break;
    }
    default: Value->SetVariationType(AType); break;
    }
    VariationChanged();
}

// Brings the frame in line with a new kind: first the caption and the input field, then the GID
// flag, then the notice. Listeners are told when the object is complete; only the texts of two
// fields are renewed after that.
void TQFRM_InputPropertyValue::VariationChanged() {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value) return;
    RefreshVariationCaption();
    ShowInputControls();
    if (Shown(PNGID)) {
        // The flag is written directly, and the guard keeps the check box from writing and
        // notifying a second time.
        ScopedValue Guard(FInSetup, true);
        const TInputPropertyVariationType Type = Value->VariationType();
        // A list or a range switches the flag on, unless a numeric definition says its variations
        // are not counted; the other kinds switch it off. Going from constant to list ticks the
        // box, going back clears it.
        if (Type == ipnt_list || Type == ipnt_increment) {
            const TQClass_InputPropertyNumeric* Numeric = Value->UnitNumeric();
            const bool IsNumeric = Value->PropertyDefinitions() &&
                                   Value->PropertyDefinitions()->PropertyType() == TInputPropertyType::iptp_numeric;
            const bool DoNotCount = IsNumeric && Numeric && Numeric->DoNotCountVariations();
            if (!Value->UseInAnalysisName() && !DoNotCount) {
                Value->SetPVBoolean(8, true);
                CBGID->setChecked(true);
            }
        } else if (Value->UseInAnalysisName()) {
            Value->SetPVBoolean(8, false);
            CBGID->setChecked(false);
        }
    }
    NotifyValueChange();
    // The notice above ran without this guard. It is raised now so that the texts set here are not
    // written back.
    ScopedValue Guard(FInSetup, true);
    IPVInputPickupList->setText(Value->InputValueList());
    // the text field shows the entry the new kind took (a text's "Constant" takes the list's first entry)
    if (Value->AllowEdit && !Value->HasNoValueAutoAllVariation()) IPVInputEditText->setText(Value->ResultValue());
}

void TQFRM_InputPropertyValue::UnitMenuItemClick(const TQClass_Ostrel_Unit* AUnit) {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (FInSetup || !Value || !AUnit) return;
    Value->SetOstrelUnitGUID(AUnit->GUID());
    IPVLabel->SetCaption(Value->GetDisplayNameWithoutUnit() + u':');
    RefreshUnitCaption();
    // The fields need the new unit's decimals, step and limits before SetupEdits puts the values
    // in. Listeners are told last, when object and frame agree.
    ShowInputControls();
    SetupEdits();
    NotifyValueChange();
}

// Must be called after the object holds its new value, because the tree node's name is renewed
// here and the callback receives the object itself. The frame's own callback comes last.
void TQFRM_InputPropertyValue::NotifyValueChange() {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value) return;
    PropertyChange(PropertyChangedCode);
    PropertyChange(HolderDataChangedCode);
    Value->TreeViewUI_RefreshNodeName();
    if (Value->OnPropertyValueChange) {
        TQ_Quarvo* Selected = nullptr;
        // Object pointers are stored with the entries of this input type only. With no entry
        // selected the data is empty and Selected becomes null.
        if (Value->PropertyValueInputType() == ipft_stringPickup)
            Selected = static_cast<TQ_Quarvo*>(IPVPickupValue->currentData().value<void*>());
        Value->OnPropertyValueChange(Value, Selected);
    }
    if (FValueChangeNotify) FValueChangeNotify(this);
}

void TQFRM_InputPropertyValue::FilenameButtonClick() {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (FInSetup || !Value || !Value->PropertyDefinitions()) return;
    const TQClass_InputPropertyFileName* Definition = Value->PropertyDefinitions()->FileNameDefinitions();
    QString Filter = Definition->GetPVString(2);
    // A definition without a filter offers all files.
    if (Filter.isEmpty()) Filter = QStringLiteral("*.*");
    QString FileName;
    // An output file may not exist yet, so it is chosen in the save dialog; other file types are
    // chosen in the open dialog.
    const bool Confirmed = Definition->FileType() == TInputPropertyFileType::ipfnt_Out
                               ? ExecuteSaveDialogFilter(Filter, FileName, QString(), false)
                               : ExecuteOpenDialog(Filter, FileName, QString());
    // Setting the text outside the setup state fires the field's change handler, which stores the
    // name and sends the notice. A cancelled dialog changes nothing.
    if (Confirmed) IPVFilename->setText(FileName);
}

void TQFRM_InputPropertyValue::PickupListButtonClick() {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (FInSetup || !Value) return;
    // The dialog works on two temporary collections that go away with this method, so a cancelled
    // dialog leaves the stored list as it was.
    auto Possible = CreateRoot<TQClass_QuarvoCollection>();
    auto Current = CreateRoot<TQClass_QuarvoCollection>();
    Value->GetPossiblePickupItems(Possible.get(), ipnt_list);
    Value->GetCurrentPickupItems(Current.get());
    // The lower left corner of the field in screen coordinates, which is where the dialog is to
    // open.
    const QPoint Below = IPVInputPickupList->mapToGlobal(QPoint(0, IPVInputPickupList->height()));
    if (!ExecutePropertyValueEnumerationDialog(Value, Current.get(), Possible.get(), Below,
                                               IPVInputPickupList->width()))
        return;
    Value->SetCurrentPickupItems(Current.get());
    {
        ScopedValue Guard(FInSetup, true);
        IPVInputPickupList->setText(Value->InputValueList());
    }
    NotifyValueChange();
}

bool TQFRM_InputPropertyValue::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == IPVInputNumericList && AEvent->type() == QEvent::FocusOut)
        if (const TQClass_InputPropertyValue* Value = InputPropertyValue()) {
            // On leaving the field the user sees the list as it was stored, after rounding. The
            // guard keeps the change handler from storing and reporting it again.
            ScopedValue Guard(FInSetup, true);
            IPVInputNumericList->setText(Value->InputValueList());
        }
    // Entering the pick-up list by the user opens the dialog as its button does.
    if (AWatched == IPVInputPickupList && AEvent->type() == QEvent::FocusIn && !FInSetup &&
        IPVInputPickupList->isEnabled()) {
        // When the dialog closes, its window activation can give the field the focus back for
        // another reason. Without the test for mouse and Tab the dialog would then open again at
        // once.
        const Qt::FocusReason Reason = static_cast<QFocusEvent*>(AEvent)->reason();
        // The call is queued so that the focus change is finished before the dialog opens. Qt
        // drops the call if the frame is destroyed in the meantime.
        if (Reason == Qt::MouseFocusReason || Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason)
            QMetaObject::invokeMethod(this, [this] { GuardedCall([&] { PickupListButtonClick(); }); },
                                      Qt::QueuedConnection);
    }
    return inherited::eventFilter(AWatched, AEvent);
}

// ---- layout, edit mode, validation

int TQFRM_InputPropertyValue::HorAlignInputPropertyValue(int MaxLength) {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    // From here on the panels are placed by hand, side by side. The vertical layout is switched
    // off so that it does not stack them again at the next resize.
    FRowLayout = true;
    FRows->setEnabled(false);
    // With MaxLength 150 the caption panel ends at 160. A variation button of 80 pixels takes 85
    // more, so the inputs run from 245 to 615, and a shown GID panel brings the width to 675.
    // Without variations the inputs start at 160.
    SetIPVLabelLength(MaxLength);
    PNIPVLabel->setGeometry(0, 0, MaxLength + 10, RowHeight);
    IPVLabel->move(IPVLabel->x(), 4);
    PNUnit->setGeometry(PNIPVLabel->width(), 0, btn_Unit->width() + 5, RowHeight);
    // The variation button takes the place of the unit button; the unit panel is hidden in both
    // branches below.
    PNVariation->setGeometry(PNUnit->x(), 0, btn_Variation->width() + 5, RowHeight);
    const int AutoWidth = CBAuto->sizeHint().width() + 5;
    const bool ShowAutomatic = Value && Value->ShowAutomaticType;
    PNAuto->setGeometry(ShowAutomatic ? RightEdge(PNVariation) : PNAuto->x(), 0, AutoWidth, RowHeight);
    if (!Value || Value->ShowVariations) {
        // A hidden panel keeps its geometry, so the field for a file name still starts in the same
        // column as in rows that show the button.
        PNVariation->setVisible(!Shown(PNIPVFilename));
        PNUnit->hide();
        PNAuto->setVisible(ShowAutomatic);
        // The panel stays visible when its check box is hidden. Its space is kept, and the input
        // column does not move.
        CBAuto->setVisible(Value && Value->CurrentAutomaticType != TPropAutomaticType::prautot_without);
        SetIPVInputStartLeft(Shown(PNAuto) ? RightEdge(PNAuto) : RightEdge(PNVariation));
    } else {
        PNVariation->hide();
        PNUnit->hide();
        PNAuto->hide();
        SetIPVInputStartLeft(RightEdge(PNIPVLabel));
    }
    const int InputLeft = IPVInputStartLeft();
    std::vector<TQuarvoPanel*> Inputs = InputPanels();
    // The parameter group's field shares the place of the input panels but is not in their list,
    // so it is added here to be placed with them.
    Inputs.push_back(PNIPVParameterGroup);
    for (TQuarvoPanel* Panel : Inputs) Panel->setGeometry(InputLeft, 0, RowInputWidth, RowHeight);
    PNGID->setGeometry(InputLeft + RowInputWidth, 0, GIDWidth, RowHeight);
    PNGID->setVisible(Value && Value->ShowUseInAnalysisName && !Shown(PNProfileGrid) && !Shown(PNIPVFilename));
    int Height = PNIPVLabel->height();
    if (Shown(PNProfileGrid)) {
        // The table of a parameter group has a column for each member and takes the whole width
        // from the left edge; a profile sits under its input field.
        if (Shown(PNIPVParameterGroup))
            PNProfileGrid->setGeometry(0, RowHeight, InputLeft + RowInputWidth, ProfileGridHeight);
        else
            PNProfileGrid->setGeometry(InputLeft, RowHeight, RowInputWidth, ProfileGridHeight);
        RefreshProfileHeaders();
        Height += PNProfileGrid->height();
    }
    const int Width = InputLeft + RowInputWidth + (Shown(PNGID) ? PNGID->width() : 0);
    SetFrameHeight(Height);
    setFixedWidth(Width);
    return Width;
}

void TQFRM_InputPropertyValue::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    BuildVariationAndUnitMenus();
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    const bool Open = Value && Value->HasNoValueAutoAllVariation();
    // Edit mode alone is not enough: the field must stay disabled for a kind without an entry, as
    // ShowInputControls left it.
    IPVInputEditText->setEnabled(EditMode && !Open);
    SetColor(IPVInputEditText, Open ? clBtnFace : clWindow);
    const bool Varying =
        Value && (Value->VariationType() == ipnt_list || Value->VariationType() == ipnt_increment);
    // The number of values can be chosen for a list or a range. FillParameterGroupGrid applies the
    // same rule and fixes the count at 1 for a constant and 0 for no value or automatic.
    ParamGroupValues->setEnabled(EditMode && Varying);
    if (ProfileInputGrid) ProfileInputGrid->WithoutRecordOperation();
}

bool TQFRM_InputPropertyValue::FrameIsValid(bool ShowErrorMessage) {
    for (TQuarvoCxGrid* Grid : {ProfileInputGrid, ParameterGroupInputGrid}) {
        // A grid that was never created has nothing to check. The first grid that fails ends the
        // check, before its edit is posted and without asking the base class.
        if (!Grid) continue;
        if (!Grid->ViewValidMessage({})) return false;
        Grid->PostDataEdit();
    }
    return inherited::FrameIsValid(ShowErrorMessage);
}

// ---- the profile grid

TQuarvoCxGrid* TQFRM_InputPropertyValue::NewGrid(const char* AName, TQClass_Table* ATable) {
    auto* Grid = Named<TQuarvoCxGrid>(PNProfileGrid, AName);
    // The profile grid and the parameter-group grid share this one panel and its layout.
    PNProfileGrid->layout()->addWidget(Grid);
    Grid->WithoutCustomization();
    Grid->WithoutRecordOperation();
    TQuarvoCxTableView* View = Grid->QuarvoRootLevelView();
    View->Initialize(ATable, false);
    if (QTableView* Table = View->MainView()) {
        // Records are read by position elsewhere, for example start, end and step as records 0, 1
        // and 2, so a click on a header must not reorder them.
        Table->setSortingEnabled(false);
        Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    return Grid;
}

void TQFRM_InputPropertyValue::ShowProfileGrid(bool AReadOnly) {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    // A property without profile input gets no grid, so callers need not test for it.
    if (!Value || !Value->PropertyDefinitions() || !Value->PropertyDefinitions()->ProfileInput()) return;
    CreateProfileGrid(AReadOnly);
    FillProfileGrid();
    PNProfileGrid->show();
}

void TQFRM_InputPropertyValue::CreateProfileGrid(bool AReadOnly) {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value) return;
    // Table and grid are each built on first use and then kept. Contents and headings are renewed
    // separately by FillProfileGrid and RefreshProfileHeaders.
    if (!ProfileInputTable) {
        const TQClass_InputPropertyValue* Profile = Value->GetProfileValue();
        ProfileInputTable = CreateRoot<TQClass_Table>();
        TQClass_TableStructure* Structure = ProfileInputTable->TableStructure();
        Structure->GetDescription()->SetAllowDeleteRecord(false);
        Structure->GetDescription()->SetAllowInsertRecord(false);
        TQClass_FieldDefs* Fields = Structure->GetFieldDefs();
        // Field 0 belongs to the main value and cannot be edited; field 1 holds the profile's
        // entries and is the one read back. Other methods address the fields by index, so this
        // order must stay.
        Fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 2, Value->GetDisplayName())
            ->SetIsReadOnly(true);
        Fields->AddField(QStringLiteral("DEPTHV"), QStringLiteral("N"), 20,
                         Profile ? Profile->UnitDependedDecimals() : 2,
                         Profile ? Profile->GetDisplayName() : QString())
            ->SetIsReadOnly(AReadOnly);
    }
    if (!ProfileInputGrid) {
        ProfileInputGrid = NewGrid("ProfileInputGrid", ProfileInputTable.get());
        ProfileInputGrid->QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int,
                                                               TQClass_IDList&, TQClass_IDList&, QString&) {
            if (!FInSetup) GuardedCall([&] { ProfileGrid_OnFieldContentChanged(); });
        };
    }
}

void TQFRM_InputPropertyValue::FillProfileGrid() {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    TQClass_InputPropertyValue* Profile = Value ? Value->GetProfileValue() : nullptr;
    if (!ProfileInputGrid || !Profile) return;
    ScopedValue Guard(FInSetup, true);
    // The profile shares the no-value and automatic kinds with the main value and is a list in
    // every other case. Its entries are thus stored as a list even when the main value is a
    // constant or a range.
    if (Value->VariationType() == ipnt_novalue)
        Profile->SetVariationType(ipnt_novalue);
    else if (Value->VariationType() == ipnt_auto)
        Profile->SetVariationType(ipnt_auto);
    else
        Profile->SetVariationType(ipnt_list);
    ProfileInputGrid->BeginUpdate();
    // The table is built from the objects first; then column 1 is rounded to the profile's
    // decimals and stored, so the profile holds its list in rounded form even before a cell is
    // edited.
    Value->BuildProfileInputTable(ProfileInputTable.get());
    Profile->SetInputValueList(Profile->RoundNumericValueList(
        ProfileInputTable->TableData()->GetRealContentList(1, Profile->UnitDependedDecimals())));
    ProfileInputGrid->DataChanged();
    ProfileInputGrid->EndUpdate();
    if (ShowEnabled()) ProfileInputGrid->BeginDataEdit();
}

void TQFRM_InputPropertyValue::ProfileGrid_OnFieldContentChanged() {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value) return;
    // The whole column is stored again, not just the changed cell, because the profile keeps its
    // entries as one list.
    if (TQClass_InputPropertyValue* Profile = Value->GetProfileValue())
        Profile->SetInputValueList(Profile->RoundNumericValueList(
            ProfileInputTable->TableData()->GetRealContentList(1, Profile->UnitDependedDecimals())));
    NotifyValueChange();
}

void TQFRM_InputPropertyValue::RefreshProfileHeaders() {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!ProfileInputTable || !Value) return;
    TQClass_FieldDefs* Fields = ProfileInputTable->TableStructure()->GetFieldDefs();
    // The headings are display names, which can change with the unit, so they are renewed on each
    // load instead of being fixed when the table is built.
    Fields->FieldDef(0)->SetField_Long(Value->GetDisplayName());
    if (const TQClass_InputPropertyValue* Profile = Value->GetProfileValue())
        Fields->FieldDef(1)->SetField_Long(Profile->GetDisplayName());
    if (ProfileInputGrid) ProfileInputGrid->RefreshHeaderNames();
}

// ---- the parameter-group grid

void TQFRM_InputPropertyValue::CreateParameterGroupGrid() {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value) return;
    if (!ParameterGroupInputTable) {
        ParameterGroupInputTable = CreateRoot<TQClass_Table>();
        TQClass_TableStructure* Structure = ParameterGroupInputTable->TableStructure();
        Structure->GetDescription()->SetAllowDeleteRecord(false);
        Structure->GetDescription()->SetAllowInsertRecord(false);
        TQClass_FieldDefs* Fields = Structure->GetFieldDefs();
        Fields->AddField(QStringLiteral("V"), QStringLiteral("C"), 5, 0, QString())->SetIsReadOnly(true);
        // The value itself is the first member, and member n has field n + 1 because field 0 holds
        // the row's name. With two further members the fields are V, P1, P2 and P3. Storing and
        // the headings rely on this order.
        std::vector<TQClass_InputPropertyValue*> Members{Value};
        Value->GetParameterGroupValues(Members);
        for (size_t n = 0; n < Members.size(); ++n)
            Fields->AddField(QStringLiteral("P") + QString::number(n + 1), QStringLiteral("N"), 20,
                             Members[n]->UnitDependedDecimals(), Members[n]->GetDisplayName());
    }
    if (!ParameterGroupInputGrid) {
        ParameterGroupInputGrid = NewGrid("ParameterGroupInputGrid", ParameterGroupInputTable.get());
        ParameterGroupInputGrid->QGrid_OnFieldContentChanged =
            [this](TObject*, TQClass_Table*, TQClass_Record* Record, int, TQClass_IDList&, TQClass_IDList&,
                   QString&) {
                if (!FInSetup) GuardedCall([&] { ParameterGroup_OnFieldContentChanged(Record); });
            };
    }
}

void TQFRM_InputPropertyValue::FillParameterGroupGrid() {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!ParameterGroupInputGrid || !Value) return;
    ScopedValue Guard(FInSetup, true);
    switch (Value->VariationType()) {
    case ipnt_constant:
        // A constant means one value per member, so the count is fixed.
        ParamGroupValues->SetIntValue(1);
        ParamGroupValues->setEnabled(false);
        break;
    case ipnt_list:
    case ipnt_increment:
        // While the user is changing the count, ParamGroupValuesChange raises this flag and the
        // field is left as typed; writing to it would disturb the input.
        if (!FInParamGroupChange)
            ParamGroupValues->SetIntValue(Value->VariationType() == ipnt_list ? Value->InputValueListCount()
                                                                              : Value->VariationCount());
        ParamGroupValues->setEnabled(!ShowDisabled());
        break;
    case ipnt_novalue:
    case ipnt_auto:
        ParamGroupValues->SetIntValue(0);
        ParamGroupValues->setEnabled(false);
        break;
    default: break;
    }
    ParameterGroupInputGrid->BeginUpdate();
    Value->BuildParameterGroupInputTable(ParameterGroupInputTable.get());
    // Stored back right away, so the members take on the table's rounded values before any cell is
    // edited.
    StoreParameterGroupTable();
    ParameterGroupInputGrid->DataChanged();
    ParameterGroupInputGrid->EndUpdate();
    if (ShowEnabled()) ParameterGroupInputGrid->BeginDataEdit();
}

void TQFRM_InputPropertyValue::StoreParameterGroupTable() {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value || !ParameterGroupInputTable) return;
    std::vector<TQClass_InputPropertyValue*> Members{Value};
    Value->GetParameterGroupValues(Members);
    const int Fields = ParameterGroupInputTable->TableStructure()->GetFieldDefs()->Count();
    const TQClass_Table& Table = *ParameterGroupInputTable;
    // The loop ends with the members or with the value columns, whichever are fewer, so no field
    // past the last one is read. Three members and four fields give n = 0, 1 and 2.
    for (int n = 0; n < int(Members.size()) && n + 1 < Fields; ++n) {
        TQClass_InputPropertyValue* Member = Members[size_t(n)];
        const int Decimals = Member->UnitDependedDecimals();
        // Rounds by way of the fixed-point text, so the number is stored with the member's
        // decimals: 1.23456 with two decimals becomes 1.23.
        auto Rounded = [Decimals](double AValue) { return TextToFloatOrNaN(FloatToStrFixedPoint(AValue, Decimals)); };
        // The kind of the main value decides for all members; their own kind is not asked.
        switch (Value->VariationType()) {
        case ipnt_constant:
            if (Table.RecordCount() > 0) Member->SetRealValue(CellReal(Table.GetRecord(0), n + 1));
            break;
        case ipnt_list:
            Member->SetInputValueList(
                Member->RoundNumericValueList(Table.TableData()->GetRealContentList(n + 1, Decimals)));
            break;
        case ipnt_increment:
            // A range takes three records, read as start, end and step. With fewer, nothing is
            // stored instead of half a range.
            if (Table.RecordCount() < 3) break;
            Member->SetIncrementStart(Rounded(CellReal(Table.GetRecord(0), n + 1)));
            Member->SetIncrementEnd(Rounded(CellReal(Table.GetRecord(1), n + 1)));
            Member->SetIncrement(Rounded(CellReal(Table.GetRecord(2), n + 1)));
            break;
        default: break;
        }
    }
}

void TQFRM_InputPropertyValue::ParameterGroup_OnFieldContentChanged(const TQClass_Record* ARecord) {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!Value || !ParameterGroupInputTable) return;
    // The edited cell must reach the objects first, because the adjustments below work on the
    // members and not on the table.
    StoreParameterGroupTable();
    if (Value->VariationType() == ipnt_increment && ARecord) {
        const int Count = ParamGroupValues->IntValue();
        const QString Row = ARecord->GetValue(0);
        std::vector<TQClass_InputPropertyValue*> Members{Value};
        Value->GetParameterGroupValues(Members);
        const TQClass_Table& Table = *ParameterGroupInputTable;
        // The writes to the table below could call this handler again; the raised flag stops that.
        ScopedValue Guard(FInSetup, true);
        for (int n = 0; n < int(Members.size()) && Table.RecordCount() >= 3; ++n) {
            TQClass_InputPropertyValue* Member = Members[size_t(n)];
            // The number of values is kept: a new start or end adjusts the step, a new step
            // adjusts the end, and the adjusted number is written back to its record. All members
            // are adjusted, not only the edited one. The names must match those in column 0,
            // otherwise nothing is adjusted.
            if (Row == QLatin1String("Min") || Row == QLatin1String("Max")) {
                Member->AdjustParameterIncrement(Count);
                Table.GetRecord(2)->SetValueReal(n + 1, Member->Increment());
            } else if (Row == QLatin1String("Inc")) {
                Member->AdjustParameterIncrementEnd(Count);
                Table.GetRecord(1)->SetValueReal(n + 1, Member->IncrementEnd());
            }
        }
        if (ParameterGroupInputGrid) ParameterGroupInputGrid->DataChanged();
    }
    NotifyValueChange();
}

void TQFRM_InputPropertyValue::ParamGroupValuesChange() {
    TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (FInSetup || !Value) return;
    const int Count = ParamGroupValues->CheckedIntValue();
    // The count field is open to the user for a list or a range, so whatever is not a list is
    // adjusted as a range.
    if (Value->VariationType() == ipnt_list)
        Value->AdjustParameterGroupValueCount(Count);
    else
        Value->AdjustParameterGroupIncrement(Count);
    NotifyValueChange();
    // Raised before the refill, so that the rows are rebuilt without touching the count field that
    // caused the change.
    ScopedValue Guard(FInParamGroupChange, true);
    FillParameterGroupGrid();
}

void TQFRM_InputPropertyValue::RefreshParameterGroupHeaders() {
    const TQClass_InputPropertyValue* Value = InputPropertyValue();
    if (!ParameterGroupInputTable || !Value) return;
    // The vector holds pointers that are not const, hence the cast; here the members only supply
    // their display names.
    std::vector<TQClass_InputPropertyValue*> Members{const_cast<TQClass_InputPropertyValue*>(Value)};
    Value->GetParameterGroupValues(Members);
    TQClass_FieldDefs* Fields = ParameterGroupInputTable->TableStructure()->GetFieldDefs();
    // Field 0, the row's name, keeps its empty heading. The bounds match those in
    // StoreParameterGroupTable.
    for (int n = 0; n < int(Members.size()) && n + 1 < Fields->Count(); ++n)
        Fields->FieldDef(n + 1)->SetField_Long(Members[size_t(n)]->GetDisplayName());
    if (ParameterGroupInputGrid) ParameterGroupInputGrid->RefreshHeaderNames();
}

} // namespace quarvo
