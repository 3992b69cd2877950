/*
 * Edits the drawing parameters of a map layer through a fixed table of key and control pairs.
 * Prepare fills the controls from the parameter list and then records the text each one shows;
 * Apply reads the texts again and writes back just those that differ. The recorded text is the
 * reference, so Prepare has to run before Apply. Both read through ControlText, which hides
 * whether a value sits in a combo box or an edit.
 */
#include "map/ui/TQuarvoLayerStyleDialog.h"

#include "base/QuarvoTexts.h"
#include "map/kernel/TGIS_Layer.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// These texts are both shown and stored in the parameter list as they are, so translating them
// would change the stored values. The first entry is the one shown for an unknown style.
constexpr const char* MarkerStyles[] = {"Circle", "Box", "Cross", "Triangle"};

// Read-only, so the text comes only from Prepare or PickColor, in the form that ColorText gives;
// Apply stores it as it stands.
TQuarvoButtonEdit* ColorEdit(QWidget* AParent, const char* AName) {
    auto* edit = new TQuarvoButtonEdit(AParent);
    edit->setObjectName(QLatin1String(AName));
    edit->setReadOnly(true);
    edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    return edit;
}

TQuarvoSpinEdit* SizeEdit(QWidget* AParent, const char* AName) {
    auto* edit = new TQuarvoSpinEdit(AParent);
    edit->setObjectName(QLatin1String(AName));
    edit->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    edit->SetMinValue(0);
    edit->SetMaxValue(10000);
    edit->SetIncrement(10);
    return edit;
}

QLabel* GroupLabel(QWidget* AParent, int ATextNumber) {
    auto* label = new TQuarvoLabel(AParent);
    label->setText(GetText(ATextNumber));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TQuarvoLayerStyleDialog::TQuarvoLayerStyleDialog(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), ED_AreaColor(ColorEdit(this, "ED_AreaColor")),
      ED_AreaOutlineColor(ColorEdit(this, "ED_AreaOutlineColor")),
      SP_AreaOutlineWidth(SizeEdit(this, "SP_AreaOutlineWidth")), ED_LineColor(ColorEdit(this, "ED_LineColor")),
      SP_LineWidth(SizeEdit(this, "SP_LineWidth")), CB_MarkerStyle(new TQuarvoCBDropDownList(this)),
      SP_MarkerSize(SizeEdit(this, "SP_MarkerSize")), ED_MarkerColor(ColorEdit(this, "ED_MarkerColor")),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("QuarvoLayerStyleDialog"));
    setWindowTitle(GetText(4874));
    CB_MarkerStyle->setObjectName(QStringLiteral("CB_MarkerStyle"));
    for (const char* style : MarkerStyles) CB_MarkerStyle->addItem(QLatin1String(style));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonOK->setDefault(true);

    // Apply works from this table alone, so a control missing here would take input that does not
    // reach the list. The empty third member is filled at the end of Prepare.
    FValues = {{TGIS_ParamsList::AreaColor, ED_AreaColor, {}},
               {TGIS_ParamsList::AreaOutlineColor, ED_AreaOutlineColor, {}},
               {TGIS_ParamsList::AreaOutlineWidth, SP_AreaOutlineWidth, {}},
               {TGIS_ParamsList::LineColor, ED_LineColor, {}},
               {TGIS_ParamsList::LineWidth, SP_LineWidth, {}},
               {TGIS_ParamsList::MarkerStyle, CB_MarkerStyle, {}},
               {TGIS_ParamsList::MarkerSize, SP_MarkerSize, {}},
               {TGIS_ParamsList::MarkerColor, ED_MarkerColor, {}}};

    auto* grid = new QGridLayout;
    int row = 0;
    auto add = [&](int ATextNumber, QWidget* AControl) {
        auto* label = new TQuarvoLabel(this);
        label->setText(GetTextColon(ATextNumber));
        grid->addWidget(label, row, 0);
        grid->addWidget(AControl, row++, 1);
    };
    grid->addWidget(GroupLabel(this, 3977), row++, 0, 1, 2);
    add(1075, ED_AreaColor);
    add(1030, ED_AreaOutlineColor);
    add(1050, SP_AreaOutlineWidth);
    grid->addWidget(GroupLabel(this, 1027), row++, 0, 1, 2);
    add(1024, ED_LineColor);
    add(1050, SP_LineWidth);
    grid->addWidget(GroupLabel(this, 3978), row++, 0, 1, 2);
    add(3300, CB_MarkerStyle);
    add(1257, SP_MarkerSize);
    add(1024, ED_MarkerColor);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(320, 330);

    // The edit is captured by value, because the loop variable is gone by the time a button is
    // clicked.
    for (TQuarvoButtonEdit* edit : {ED_AreaColor, ED_AreaOutlineColor, ED_LineColor, ED_MarkerColor})
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this, [this, edit] { GuardedCall([&] { PickColor(edit); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// A control that is neither a combo box nor a line edit gives an empty text at both readings and
// so would not count as changed; a new kind of control needs a branch here.
QString TQuarvoLayerStyleDialog::ControlText(const QWidget* AControl) const {
    if (const auto* combo = qobject_cast<const QComboBox*>(AControl)) return combo->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(AControl)) return edit->text();
    return {};
}

void TQuarvoLayerStyleDialog::Prepare(const TGIS_ParamsList& AParams) {
    ED_AreaColor->setText(
        TGIS_ParamsList::ColorText(AParams.ColorValue(TGIS_ParamsList::AreaColor, QColor(0xCC, 0xE0, 0xCC))));
    ED_AreaOutlineColor->setText(
        TGIS_ParamsList::ColorText(AParams.ColorValue(TGIS_ParamsList::AreaOutlineColor, Qt::black)));
    SP_AreaOutlineWidth->SetIntValue(AParams.IntValue(TGIS_ParamsList::AreaOutlineWidth, 1));
    ED_LineColor->setText(TGIS_ParamsList::ColorText(AParams.ColorValue(TGIS_ParamsList::LineColor, Qt::black)));
    SP_LineWidth->SetIntValue(AParams.IntValue(TGIS_ParamsList::LineWidth, 1));
    const QString style = AParams.Value(TGIS_ParamsList::MarkerStyle, QStringLiteral("Circle"));
    // MatchFixedString ignores case, so a stored BOX finds Box at index 1. A style outside the
    // list gives -1 and shows Circle, while the stored text stays until the user picks another
    // style.
    const int index = CB_MarkerStyle->findText(style, Qt::MatchFixedString);
    CB_MarkerStyle->setCurrentIndex(index >= 0 ? index : 0);
    SP_MarkerSize->SetIntValue(AParams.IntValue(TGIS_ParamsList::MarkerSize, 120));
    ED_MarkerColor->setText(
        TGIS_ParamsList::ColorText(AParams.ColorValue(TGIS_ParamsList::MarkerColor, QColor(0x33, 0x66, 0xCC))));
    // Taken from the controls once all of them are set, not from the list, so a default or a
    // reformatted value does not look like a change. With no line width stored, the edit shows 1
    // and 1 is recorded: typing 3 makes Apply write 3, leaving it at 1 writes nothing and the key
    // stays absent.
    for (TStyleValue& value : FValues) value.Shown = ControlText(value.Control);
}

void TQuarvoLayerStyleDialog::Apply(TGIS_ParamsList& AParams) const {
    for (const TStyleValue& value : FValues) {
        const QString text = ControlText(value.Control);
        if (text != value.Shown) AParams.SetValue(QLatin1String(value.Key), text);
    }
}

void TQuarvoLayerStyleDialog::PickColor(TQuarvoButtonEdit* AEdit) {
    TGIS_ParamsList current;
    // A throwaway list turns the text into a colour, so it is read by the same rules as the
    // layer's own values.
    current.SetValue(QStringLiteral("C"), AEdit->text());
    QColorDialog dialog(current.ColorValue(QStringLiteral("C"), Qt::black), this);
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    if (ExecModal(dialog) != QDialog::Accepted) return;
    AEdit->setText(TGIS_ParamsList::ColorText(dialog.currentColor()));
}

// True says that OK was pressed, even if no value was changed.
bool ExecuteLayerStyleDialog(QWidget* AOwner, TGIS_Layer& ALayer) {
    TQuarvoLayerStyleDialog dialog(AOwner);
    dialog.Prepare(ALayer.Params());
    if (ExecModal(dialog) != mrOk) return false;
    dialog.Apply(ALayer.Params());
    return true;
}

} // namespace quarvo
