// The edit-unit dialog of TDlgSelectUserEditUnit.h.
#include "shell/TDlgSelectUserEditUnit.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// These indexes have to follow the order of the AddColumn calls in the constructor, because cells
// are written and read by number. The kind travels as text in the hidden last column, where the
// delegate, SelectionChanged and ButtonOKClick read it back.
constexpr int ColName = 0;
constexpr int ColSymbol = 1;
constexpr int ColDecimals = 2;
constexpr int ColKind = 3;

// Fills each cell of a row that is not selected with the colour of its unit's kind before the text is drawn.
class TUnitKindDelegate : public QStyledItemDelegate {
public:
    // The list is also the QObject parent, so it deletes the delegate, and FList cannot outlive
    // the list it points to.
    TUnitKindDelegate(TQuarvoCxTreeList* AList) : QStyledItemDelegate(AList), FList(AList) {}
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        const TQuarvoCxTreeListNode* node = FList->NodeOfIndex(AIndex);
        // A selected row is left to the base class, so its highlight is not painted over. A node
        // without data gets no fill either; FillUnits sets the unit as data on each row it adds.
        if (node && node->Data() && !(AOption.state & QStyle::State_Selected)) {
            const QString kind = node->Texts(ColKind);
            // A further unit has an empty kind and falls through to the row test: row 3 gets the
            // light grey, row 4 stays white. The database and configured kinds keep their colour
            // on odd and even rows alike.
            QColor colour = Qt::white;
            if (kind == UserEditUnitKindDatabase)
                colour = UserEditUnitColorDatabase;
            else if (kind == UserEditUnitKindConfigured)
                colour = UserEditUnitColorConfigured;
            else if (AIndex.row() % 2 == 1)
                colour = UserEditUnitColorOther;
            // The fill has to come before the base call, which draws the text on top of it; the
            // other way round the text would be covered.
            APainter->fillRect(AOption.rect, colour);
        }
        QStyledItemDelegate::paint(APainter, AOption, AIndex);
    }

private:
    TQuarvoCxTreeList* FList;
};

QLabel* Swatch(QWidget* AParent, const QColor& AColour) {
    auto* swatch = new QLabel(AParent);
    swatch->setFixedSize(24, 16);
    // Without this flag a label does not paint its background, and the Window colour set in the
    // palette below would not show.
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, AColour);
    swatch->setPalette(palette);
    swatch->setFrameShape(QFrame::Box);
    return swatch;
}

// The symbol of the unit the field is shown in now: the user's edit unit, else the view of the current unit
// system, else the field's unit.
QString ShownUnitSymbol(const TQClass_FieldDef& AFieldDef) {
    // The order of the tests is the order of precedence. With a stored edit unit "cm" the result
    // is "cm", even when the current unit system has a view in "in" and the field itself is in
    // "mm". ButtonOKClick relies on this order when it decides whether a choice must be stored.
    if (!AFieldDef.UserEditUnitSymbol.isEmpty()) return AFieldDef.UserEditUnitSymbol;
    if (!CurrentUnitSystem.isEmpty())
        if (const TQClass_ParameterView* view = AFieldDef.Field_ParameterViews()->GetByUnitSystemGUID(CurrentUnitSystem))
            return view->UnitSymbol();
    return AFieldDef.Field_Unit();
}

} // namespace

// The panels are created before the widgets that take them as parent: PNTree before UnitList,
// PNExecuteLegend before the swatches and their labels. Members are initialised in the order of
// their declaration in the class, so moving a declaration there can hand a child an unset parent.
TDlgSelectUserEditUnit::TDlgSelectUserEditUnit(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LBHint(new QLabel(this)), PNTree(new QWidget(this)), UnitList(new TQuarvoCxTreeList(PNTree)),
      PNExecuteLegend(new QWidget(this)), PNEL_DB(Swatch(PNExecuteLegend, UserEditUnitColorDatabase)),
      PNEL_Config(Swatch(PNExecuteLegend, UserEditUnitColorConfigured)),
      PNEL_Other(Swatch(PNExecuteLegend, UserEditUnitColorOther)), LBEL_DB(new QLabel(PNExecuteLegend)),
      LBEL_Config(new QLabel(PNExecuteLegend)), LBEL_Other(new QLabel(PNExecuteLegend)), ED_Dec(new TQuarvoSpinEdit(this)),
      LB_Dec(new QLabel(this)), ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelectUserEditUnit"));
    resize(541, 445);
    PNTree->setFixedHeight(266);
    UnitList->AlignMargins(PNTree, 0, 0, 0, 0);
    // The four columns are added in the order of the Col constants: long name, symbol, decimals,
    // kind. The list is sorted ascending by the long name.
    UnitList->AddColumn(quint16(7090), -1, TQuarvoColumnSortOrder::cso_Ascending);
    UnitList->AddColumn(quint16(8370), 75);
    UnitList->AddColumn(quint16(7086), 75);
    UnitList->AddColumn(QString(), 5);
    // The column is hidden rather than left out, since the kind of a row is stored nowhere else.
    UnitList->setColumnHidden(ColKind, true);
    UnitList->setRootIsDecorated(false);
    UnitList->SimpleView();
    UnitList->SetImages(nullptr);
    UnitList->setItemDelegate(new TUnitKindDelegate(UnitList));

    auto* legend = new QGridLayout(PNExecuteLegend);
    const std::pair<QLabel*, QLabel*> rows[] = {{PNEL_DB, LBEL_DB}, {PNEL_Config, LBEL_Config}, {PNEL_Other, LBEL_Other}};
    int row = 0;
    for (const auto& [swatch, label] : rows) {
        legend->addWidget(swatch, row, 0);
        legend->addWidget(label, row++, 1);
    }
    legend->setColumnStretch(1, 1);
    PNExecuteLegend->setFixedHeight(90);

    // The spin edit takes 0 to 15 decimals.
    ED_Dec->SetMinValue(0);
    ED_Dec->SetMaxValue(15);
    ED_Dec->SetIncrement(1);
    auto* decimals = new QHBoxLayout;
    decimals->addWidget(LB_Dec);
    decimals->addWidget(ED_Dec);
    decimals->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBHint);
    layout->addWidget(PNTree);
    layout->addWidget(PNExecuteLegend);
    layout->addLayout(decimals);
    layout->addStretch(1);
    layout->addLayout(buttons);

    setWindowTitle(GetText(6317));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonOK->setDefault(true);
    // OK stays disabled until SelectionChanged sees a selected row. The decimals start disabled
    // too and open up only for a further unit.
    ButtonOK->setEnabled(false);
    LB_Dec->setText(GetText(6019));
    ED_Dec->setEnabled(false);
    LB_Dec->setEnabled(false);
    LBEL_DB->setText(GetText(8628));
    LBEL_Config->setText(GetText(6011));
    LBEL_Other->setText(GetText(6012));

    connect(UnitList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { SelectionChanged(); }); });
    // A double click takes the same path as OK. It can also arrive while no row is selected, which
    // ButtonOKClick answers by doing nothing.
    connect(UnitList, &QTreeView::doubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The title and the plain hint are set first, so they stand even when the unit is unknown and the
// method leaves early with an empty list. FFieldDef is what makes ButtonOKClick write into the
// field definition.
void TDlgSelectUserEditUnit::FillForField(TQClass_FieldDef* AFieldDef) {
    FFieldDef = AFieldDef;
    setWindowTitle(GetText(6317) + QStringLiteral("  -  ") + GetText(5896) + QStringLiteral(": ") +
                   AFieldDef->Field_LocalizedLong());
    LBHint->setText(GetText(6010) + QLatin1Char(':'));
    const QString fieldUnit = AFieldDef->Field_Unit();
    if (!QuarvoUnitSystem || !QuarvoUnitSystem->FindUnit(fieldUnit)) return;
    // The hint names the unit in use now, which may differ from the field's own unit, while the
    // list below is built from the field's own unit.
    const QString shown = ShownUnitSymbol(*AFieldDef);
    LBHint->setText(GetText(6014) + QStringLiteral(": ") +
                    QuarvoUnitSystem->GetUnitSymbolLongname(shown, TBuildLocalizeStringType::BuildLocalizeUIString,
                                                            CurrentUILanguage) +
                    QStringLiteral(" [") + shown + QStringLiteral("]\n") + GetText(6010) + QLatin1Char(':'));

    FillUnits(fieldUnit, AFieldDef->Field_Dec(), AFieldDef->Field_ParameterViews());
}

// Works like FillForField, but the hint shows the field's own unit directly: neither a user edit
// unit nor the current unit system is consulted here. Setting FCompListField switches
// ButtonOKClick to its first branch.
void TDlgSelectUserEditUnit::FillForCompListField(TQClass_CompListField* AField) {
    FCompListField = AField;
    setWindowTitle(GetText(6317) + QStringLiteral("  -  ") + GetText(5896) + QStringLiteral(": ") + AField->FieldLong());
    LBHint->setText(GetText(6010) + QLatin1Char(':'));
    const QString fieldUnit = AField->FieldUnitSymbol();
    const TQClass_QUnitSystem_Unit* unit = QuarvoUnitSystem ? QuarvoUnitSystem->FindUnit(fieldUnit) : nullptr;
    if (!unit) return;
    LBHint->setText(GetText(6014) + QStringLiteral(": ") +
                    unit->UnitLongName(TBuildLocalizeStringType::BuildLocalizeUIString, CurrentUILanguage) +
                    QStringLiteral(" [") + unit->UnitShortName() + QStringLiteral("]\n") + GetText(6010) +
                    QLatin1Char(':'));
    // With no views passed, a row is either the database unit or a further unit, never a
    // configured one.
    FillUnits(fieldUnit, AField->Decimals(), nullptr);
}

// Uses QuarvoUnitSystem without a test; both callers return before this call when it is null or
// does not know the unit.
void TDlgSelectUserEditUnit::FillUnits(const QString& AFieldUnit, int AFieldDecimals,
                                       const TQClass_ParameterViews* AViews) {
    TStringList units;
    QuarvoUnitSystem->GetConvertibleUnits(units, AFieldUnit, TBuildLocalizeStringType::BuildLocalizeUIString,
                                          CurrentUILanguage);
    UnitList->BeginUpdate();
    for (int i = 0; i < units.Count(); ++i) {
        // The list carries its units as objects; an entry whose object is not a unit gets no row.
        auto* unit = dynamic_cast<TQClass_QUnitSystem_Unit*>(units.Objects(i));
        if (!unit) continue;
        const QString symbol = unit->UnitShortName();
        int decimals = AFieldDecimals;
        QString kind;
        // The field's own unit is tested before the views, so it stays the database unit with the
        // field's decimals even if a view names the same symbol.
        if (symbol == AFieldUnit) {
            kind = UserEditUnitKindDatabase;
        } else {
            const TQClass_ParameterView* match = nullptr;
            // The first view with the symbol wins and ends the loop. A null AViews skips the loop,
            // and a null view is passed over.
            for (int v = 0; AViews && v < AViews->Count() && !match; ++v)
                if (const TQClass_ParameterView* view = AViews->View(v); view && view->UnitSymbol() == symbol)
                    match = view;
            if (match) {
                kind = UserEditUnitKindConfigured;
                decimals = match->ViewDecimals();
            } else {
                // No view gives decimals for this unit, so they are derived from the field's
                // decimals and the pair of units. The kind stays empty, which marks a further
                // unit.
                decimals = QuarvoUnitSystem->GetDestinationDecimals(AFieldUnit, symbol, AFieldDecimals);
            }
        }
        TQuarvoCxTreeListNode* node = UnitList->AddItem();
        node->SetTexts(ColName, unit->UnitLongName(TBuildLocalizeStringType::BuildLocalizeUIString, CurrentUILanguage));
        node->SetTexts(ColSymbol, symbol);
        // The decimals are kept as cell text; SelectionChanged turns them back into a number when
        // the row is selected.
        node->SetTexts(ColDecimals, QString::number(decimals));
        node->SetTexts(ColKind, kind);
        node->SetData(unit);
    }
    UnitList->EndUpdate();
    UnitList->expandAll();
}

void TDlgSelectUserEditUnit::SelectionChanged() {
    const TQuarvoCxTreeListNode* node = UnitList->Selected();
    if (!node) {
        ButtonOK->setEnabled(false);
        return;
    }
    // The value is loaded for each kind of unit, also where the edit is disabled, because
    // ButtonOKClick takes the decimals from the edit and not from the row. A configured unit with
    // 2 decimals therefore hands back 2.
    ED_Dec->SetValue(node->Texts(ColDecimals).toInt());
    const QString kind = node->Texts(ColKind);
    // Further units are recognised by being neither of the two named kinds.
    const bool further = kind != UserEditUnitKindDatabase && kind != UserEditUnitKindConfigured;
    ED_Dec->setEnabled(further);
    LB_Dec->setEnabled(further);
    ButtonOK->setEnabled(true);
}

void TDlgSelectUserEditUnit::ButtonOKClick() {
    const TQuarvoCxTreeListNode* node = UnitList->Selected();
    if (!node) return;
    // The comparison-list field takes symbol and decimals as they are, also for its own unit;
    // there is no cleared state as in the field definition below.
    if (FCompListField) {
        FCompListField->SetFieldUnitSymbol(node->Texts(ColSymbol));
        FCompListField->SetDecimals(ED_Dec->CheckedIntValue());
        done(mrOk);
        return;
    }
    if (!FFieldDef) return;
    // The database unit may be stored as "no edit unit" only while no unit system is current. With
    // one, an empty symbol would make ShownUnitSymbol fall back to that system's view: for a field
    // in "mm" with a view in "in", choosing "mm" must store "mm", or "in" would be shown again.
    if (node->Texts(ColKind) != UserEditUnitKindDatabase || !CurrentUnitSystem.isEmpty()) {
        FFieldDef->UserEditUnitSymbol = node->Texts(ColSymbol);
        FFieldDef->UserEditUnitDecimals = ED_Dec->CheckedIntValue();
    } else {
        // An empty symbol means that the user has no edit unit for this field; the decimals are
        // reset with it.
        FFieldDef->UserEditUnitSymbol.clear();
        FFieldDef->UserEditUnitDecimals = 0;
    }
    done(mrOk);
}

// The field is written inside ButtonOKClick before the dialog closes, so on true the caller finds
// the choice already in the field, and on false nothing was written.
bool ExecuteSelectUserEditUnit(TQClass_FieldDef* AFieldDef) {
    TDlgSelectUserEditUnit dialog;
    dialog.MoveToParentCenter();
    dialog.FillForField(AFieldDef);
    return ExecModal(dialog) == mrOk;
}

bool ExecuteSelectUserEditUnit(TQClass_CompListField* AField) {
    TDlgSelectUserEditUnit dialog;
    dialog.MoveToParentCenter();
    dialog.FillForCompListField(AField);
    return ExecModal(dialog) == mrOk;
}

} // namespace quarvo
