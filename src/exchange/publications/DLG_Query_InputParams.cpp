// The query parameter dialog of DLG_Query_InputParams.h.
#include "exchange/publications/DLG_Query_InputParams.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "database/QuarvoQuerySQL.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_QQWhere.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlgSearchCode.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// Asks for the operators and values of one single query's parameter conditions and writes them
// back into those conditions. ExecuteInputQueryParams sets SingleQuery and ActDB, has BuildRows
// create the controls from the condition tree, runs the dialog and then checks the finished
// conditions. AddParamRow fills several vectors in step, so that a parameter row has one index in
// all of them, and WriteRow reads the row back through that index on OK. Numbers with a unit are
// shown in the current unit system and kept in the basic unit, so the conversions in AddParamRow
// and WriteRow have to mirror each other.
constexpr int OperatorWidth = 50;
// The widths fit the column offsets in BuildRows: a wide editor at w + 90 ends at w + 340, and so
// does the spin edit at w + 260 with its width of 80. A narrow editor ends at w + 220 and leaves
// room for the "+ -" label at w + 230.
constexpr int WideEditorWidth = 250;
constexpr int NarrowEditorWidth = 130;
constexpr int SpinWidth = 80;

// These kinds get a combo box filled with the dictionary's long texts; the other dictionary kinds
// get an edit with a search button.
bool IsDropDownKind(TVAL_InpFldType AKind) {
    using enum TVAL_InpFldType;
    return AKind == TVKK_NoEditC || AKind == TVKK_NoEditK || AKind == TVKK_EditK;
}

// Kinds whose long text the dialog replaces by its code.
bool TakesCodeForLong(TVAL_InpFldType AKind) {
    using enum TVAL_InpFldType;
    return AKind == TVQK_Single || AKind == TVQK_SingleNorm || AKind == TVKK_NoEditC;
}

// A floating-point field whose values show in a unit.
bool HasUnit(const TQClass_FieldDef& AField, const QString& AUnitSystem) {
    // The unit in the label and the conversions in both directions hang on this one test, so a
    // change here affects all three.
    return AField.IsDouble() && !AField.GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem).isEmpty();
}

// Reads line edits and combo boxes alike; a null pointer or another widget type gives an empty
// text.
QString EditorText(const QWidget* AEditor) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(AEditor)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(AEditor)) return combo->currentText();
    return {};
}

// Case and inner blanks do not matter: " not   in " is simplified to "NOT IN" and counts as a list
// operator.
bool IsListOperator(const QString& AOperator) {
    const QString op = AOperator.simplified().toUpper();
    return op == QLatin1String("IN") || op == QLatin1String("NOT IN");
}

void SetLabelColor(QWidget* ALabel, const QColor& AColor) {
    QPalette palette = ALabel->palette();
    palette.setColor(QPalette::WindowText, AColor);
    ALabel->setPalette(palette);
}

} // namespace

// Builds the fixed frame alone. The parameter rows need SingleQuery and ActDB, which are set after
// construction, so BuildRows adds them later.
TDlgGetQueryPars::TDlgGetQueryPars(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LCap(new TQuarvoLabel(this)), LBR(new TQuarvoLabel(this)), LBB(new TQuarvoLabel(this)),
      LBHint(new TQuarvoLabel(this)), ParamBox(new TQuarvoScrollBox(this)), FRowHost(new QWidget) {
    setObjectName(QStringLiteral("DlgGetQueryPars"));
    setWindowTitle(GetText(2512));
    LCap->setObjectName(QStringLiteral("LCap"));
    LCap->setWordWrap(true);
    LBR->setObjectName(QStringLiteral("LBR"));
    LBB->setObjectName(QStringLiteral("LBB"));
    LBHint->setObjectName(QStringLiteral("LBHint"));
    ParamBox->setObjectName(QStringLiteral("ParamBox"));
    LBR->setText(GetText(5926));
    LBB->setText(GetText(5927));
    // The legend uses the same red and blue that AddParamRow gives to the labels of required and
    // optional parameters.
    SetLabelColor(LBR, Qt::red);
    SetLabelColor(LBB, Qt::blue);
    LBHint->setText(GetTextColon(1923) + QStringLiteral("    <     <=      =      >=     >     <>    like"));

    FRowHost->setObjectName(QStringLiteral("ParamRows"));
    // A child widget does not paint its palette's window colour by itself; without this flag the
    // colour set below would not show.
    FRowHost->setAutoFillBackground(true);
    QPalette box = FRowHost->palette();
    box.setColor(QPalette::Window, QColor(255, 231, 181));
    FRowHost->setPalette(box);
    // The row host was created without a parent; from here on the scroll box owns it.
    ParamBox->setWidget(FRowHost);
    // The rows are placed by coordinates without a layout, so BuildRows sizes the host itself. A
    // resizable widget would be fitted to the viewport and the lower rows could not be scrolled
    // to.
    ParamBox->setWidgetResizable(false);

    auto* ok = new TQuarvoButton(this);
    auto* cancel = new TQuarvoButton(this);
    auto* help = new TQuarvoButton(this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    help->setObjectName(QStringLiteral("ButtonHelp"));
    ok->setText(GetText(1651));
    cancel->setText(GetText(1652));
    help->setText(GetText(2684));
    // Without auto-default no button becomes the dialog's target for Enter, which leaves that key
    // to keyPressEvent.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    help->setAutoDefault(false);
    // The handlers run inside GuardedCall because WriteRow reports bad input by exceptions, which
    // must not travel through Qt's event dispatch.
    connect(ok, &QPushButton::clicked, this, [this] { GuardedCall([this] { ButtonOKClick(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { GuardedCall([this] { done(mrCancel); }); });
    connect(help, &QPushButton::clicked, this, [this] { GuardedCall([this] { CallHelp(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LCap);
    layout->addWidget(ParamBox, 1);
    layout->addWidget(LBR);
    layout->addWidget(LBB);
    layout->addWidget(LBHint);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(620, 400);
}

// Defined here because the header only forward declares TQClass_FieldDef, and destroying the
// vector of unique pointers needs the complete type.
TDlgGetQueryPars::~TDlgGetQueryPars() = default;

// Null when ActDB is null or does not implement the query interface. Callers test for it and then
// go on without field definitions and connection literals.
IQuarvoQueryDatabase* TDlgGetQueryPars::QueryDatabase() const {
    return dynamic_cast<IQuarvoQueryDatabase*>(ActDB);
}

// Covers a dialog that is shown directly; after ExecuteInputQueryParams the rows exist already and
// BuildRows returns at once.
void TDlgGetQueryPars::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    GuardedCall([this] { BuildRows(); });
}

// Shared key handling: a false result tells the caller to pass the event on to its base class.
bool QueryDialogKeyPress(QDialog& ADialog, QKeyEvent* AEvent, const std::function<void()>& AOnOK) {
    if (AEvent->key() == Qt::Key_Escape) {
        ADialog.done(mrCancel);
        return true;
    }
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        GuardedCall(AOnOK);
        return true;
    }
    return false;
}

void TDlgGetQueryPars::keyPressEvent(QKeyEvent* Event) {
    if (!QueryDialogKeyPress(*this, Event, [this] { ButtonOKClick(); })) TQuarvoDlgForm::keyPressEvent(Event);
}

// FLabelCount is both the number in the object name and the row position, so each call moves
// everything that follows one row down.
TQuarvoLabel* TDlgGetQueryPars::AddRowLabel(const QString& AText, int AX, const QColor& AColor) {
    auto* label = new TQuarvoLabel(FRowHost);
    label->setObjectName(QStringLiteral("L%1").arg(FLabelCount));
    label->setText(AText);
    SetLabelColor(label, AColor.isValid() ? AColor : QColor(Qt::black));
    label->adjustSize();
    // With a row pitch of 22, label 3 sits at y = 3 * 22 + 5 = 71.
    label->move(AX, FLabelCount * FRowPitch + 5);
    ++FLabelCount;
    return label;
}

// Walks the terms of the condition tree and the conditions inside each term. Joining words and
// plain conditions become labels, parameter conditions become rows with controls, and the columns
// are aligned at the end, when the widest label is known.
void TDlgGetQueryPars::BuildRows() {
    if (!FFirstActivate) return;
    // The flag falls before SingleQuery is tested, so a first call without a query uses up the one
    // build. SingleQuery and ActDB must be set before.
    FFirstActivate = false;
    if (!SingleQuery) return;
    IQuarvoQueryDatabase* database = QueryDatabase();
    // Has to be set before the first AddRowLabel, which multiplies it into the position; a font
    // height of 16 gives a pitch of 22.
    FRowPitch = std::abs(QFontMetrics(FRowHost->font()).height()) + 6;
    const QString unitSystem = GetQuarvoCurrentUnitSystem();
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    auto helper = CreateRoot<TQClass_QQQueryHelper>();
    TQClass_QQWhere& where = *SingleQuery->Where();
    // In an and-tree the terms are joined by text 2402 and the conditions within a term by text
    // 2401; otherwise the two texts change places. The first term gets text 2400 instead.
    const bool andTree = SingleQuery->AndTree();
    for (int t = 0; t < where.Count(); ++t) {
        TQClass_QQOr& term = *where.Or(t);
        AddRowLabel(GetText(t == 0 ? 2400 : (andTree ? 2402 : 2401)), 5, QColor());
        TQClass_QQAnds& ands = *term.Ands();
        for (int c = 0; c < ands.Count(); ++c) {
            TQClass_QQAnd& condition = *ands.And(c);
            if (c > 0) AddRowLabel(GetText(andTree ? 2401 : 2402), 15, QColor());
            auto field = CreateRoot<TQClass_FieldDef>();
            // Without a database, or when the helper does not know the field, found stays false
            // and the row is handled as plain text without a unit.
            const bool found =
                database && helper->FieldDefNeeded(*database, *SingleQuery, condition.FieldName(), *field);
            QString display;
            QString descriptor;
            if (found) {
                display = field->Field_Long().isEmpty() ? field->Field_Name() : field->Field_Long();
                if (HasUnit(*field, unitSystem))
                    display += QStringLiteral(" [") +
                               field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, unitSystem) +
                               QLatin1Char(']');
                descriptor = field->Field_Dic();
            } else {
                // An unresolved project column gets a readable text; any other unresolved field is
                // shown under its name from the condition.
                display = condition.FieldName().contains(QLatin1String(".PRJ_ID"), Qt::CaseInsensitive)
                              ? GetText(2126)
                              : condition.FieldName();
            }
            // The kind leaves TV_NoDict only if the field names a dictionary and the registration
            // allows its use.
            TVAL_InpFldType kind = TVAL_InpFldType::TV_NoDict;
            if (!descriptor.isEmpty()) {
                TStringList dictionaries;
                dictionaries.Add(descriptor);
                // Loaded before the registration is asked about it; a failing load is ignored
                // here, and the registration's answer decides.
                if (database) database->QueryLoadDictionaries(dictionaries, {TDictionaryLoadOption::dilopt_IgnoreException});
                if (registration && registration->CanUseDictionary(descriptor)) kind = field->DictionaryInputType();
                // Kind and descriptor go together: a row without a usable dictionary carries no
                // descriptor either.
                if (kind == TVAL_InpFldType::TV_NoDict) descriptor.clear();
            }
            // A condition without a parameter takes up a row for reading, but gets no controls and
            // does not count in EC.
            if (!condition.IsParam()) {
                AddRowLabel(display + QStringLiteral("  ") + condition.Condition(), 15, QColor());
                continue;
            }
            const TQuarvoFieldType type = found ? field->FieldTypeType() : TQuarvoFieldType::quarft_Text;
            // Must come before AddParamRow, which takes the start value and operator from the
            // condition.
            if (database) helper->AssignDefaultParamValue(*database, condition, type, condition.DefaultValue());
            // The field definition moves into the row holder, so field must not be used after this
            // call.
            AddParamRow(condition, std::move(field), found, display, kind, descriptor);
        }
    }
    // The columns follow the widest parameter label.
    const int w = FMaxLabelWidth;
    for (size_t i = 0; i < FOperatorHolder.size(); ++i) {
        FOperatorHolder[i]->move(w + 20, FOperatorHolder[i]->y());
        FEditHolder[i]->move(w + 90, FEditHolder[i]->y());
    }
    // These two holders have entries for interval rows alone, so their index is not the row index
    // and they need loops of their own.
    for (TQuarvoLabel* label : FPlusMinusHolder) label->move(w + 230, label->y());
    for (TQuarvoSpinEdit* spin : FSpinEditHolder) spin->move(w + 260, spin->y());
    int right = 0;
    for (QWidget* child : FRowHost->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        right = std::max(right, child->geometry().right());
    // At least as large as the viewport, so that the coloured background fills the box when there
    // are few rows; larger content makes it scroll.
    FRowHost->resize(std::max(right + 10, ParamBox->viewport()->width()),
                     std::max(FLabelCount * FRowPitch + 10, ParamBox->viewport()->height()));
    if (!FEditHolder.empty()) FEditHolder.front()->setFocus();
}

// Creates the controls of one parameter row at x = 0, leaving the horizontal placement to
// BuildRows. The field's type comes first in the choice of editor: dates get a date edit even with
// a dictionary, then the dictionary kind decides, and a plain edit is the rest.
void TDlgGetQueryPars::AddParamRow(TQClass_QQAnd& ACondition, std::unique_ptr<TQClass_FieldDef> AFieldDef,
                                   bool AFieldFound, const QString& ADisplayName, TVAL_InpFldType AInputType,
                                   const QString& ADescriptor) {
    const QString unitSystem = GetQuarvoCurrentUnitSystem();
    const TQClass_FieldDef& field = *AFieldDef;
    QString start = ACondition.RuntimeParam;
    // RuntimeParam holds the basic unit for such fields; WriteRow converts the shown number back.
    if (AFieldFound && HasUnit(field, unitSystem) && !start.isEmpty())
        start = field.UnitConvertFromBasic(start, TFieldUnitType::FieldUnitSystemUnit, unitSystem, false);
    // An operator from an earlier run wins. Otherwise it is the condition text before the marker:
    // ">= :?" gives ">= ", whose blank WriteRow trims. Without a marker the whole condition text
    // is offered.
    const QString op = ACondition.FinalOperator.isEmpty()
                           ? (ACondition.Condition().contains(QLatin1String(":?"))
                                  ? ACondition.Condition().left(ACondition.Condition().indexOf(QLatin1String(":?")))
                                  : ACondition.Condition())
                           : ACondition.FinalOperator;
    const bool required = ACondition.ParamRequired();
    const bool interval = ACondition.AddDistanceValue();
    // Taken before AddRowLabel, which advances FLabelCount; afterwards the controls would land one
    // row below their label.
    const int rowTop = FLabelCount * FRowPitch;
    TQuarvoLabel* label = AddRowLabel(ADisplayName + QStringLiteral("  "), 15, required ? Qt::red : Qt::blue);
    FParamLabels.push_back(label);
    FMaxLabelWidth = std::max(FMaxLabelWidth, label->x() + label->width());
    const int editTop = rowTop + 2;
    const int editHeight = std::max(FRowPitch - 2, 18);

    auto* opEdit = new TQuarvoEdit(FRowHost);
    opEdit->setObjectName(QStringLiteral("O%1").arg(EC));
    opEdit->setMaxLength(15);
    opEdit->setGeometry(0, editTop, OperatorWidth, editHeight);
    // An interval is a value plus or minus a distance, so the operator is fixed to "=" and cannot
    // be edited.
    if (interval) {
        opEdit->setText(QStringLiteral("="));
        opEdit->setEnabled(false);
    } else {
        opEdit->setText(op);
    }
    // Rows past the table's size get their editor but no entry, so their search button does
    // nothing and WriteRow leaves their text as typed.
    if (EC < QueryParamDictionaryRows) FECFld[size_t(EC)] = {AInputType, ADescriptor};

    QWidget* editor = nullptr;
    const TQuarvoFieldType type = AFieldFound ? field.FieldTypeType() : TQuarvoFieldType::quarft_Text;
    if (type == TQuarvoFieldType::quarft_Date || type == TQuarvoFieldType::quarft_TimeStamp) {
        auto* date = new TQuarvoCxDateEdit(FRowHost);
        if (type == TQuarvoFieldType::quarft_TimeStamp) date->AsDateTime();
        // Zero stands for no date: an optional row stays empty, while a required one starts with
        // today.
        double value = start.isEmpty() ? 0 : TextToValueOrDate(start);
        if (value <= 0 && required) value = Date();
        date->SetQuarvoDate(value);
        date->setGeometry(0, editTop, NarrowEditorWidth, editHeight);
        editor = date;
    } else if (AInputType != TVAL_InpFldType::TV_NoDict && IsDropDownKind(AInputType)) {
        auto* combo = new TQuarvoCBDropDown(FRowHost);
        if (combo->lineEdit()) combo->lineEdit()->setMaxLength(255);
        if (IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration()) {
            TStringList longs;
            registration->GetDefaultLongs(ADescriptor, longs, false);
            for (int i = 0; i < longs.Count(); ++i) combo->addItem(longs.Strings(i));
        }
        // Filling an empty combo box makes its first item current. The index is reset and the text
        // set afterwards, so that the row shows its start value and not the first dictionary
        // entry.
        combo->setCurrentIndex(-1);
        combo->setEditText(start);
        combo->setGeometry(0, editTop, WideEditorWidth, editHeight);
        editor = combo;
    } else if (AInputType != TVAL_InpFldType::TV_NoDict) {
        auto* edit = new TQuarvoButtonEdit(FRowHost);
        edit->setMaxLength(255);
        // For this kind the text can change through the dictionary search alone, not by typing.
        edit->setReadOnly(AInputType == TVAL_InpFldType::TVQK_Multi);
        edit->setText(start);
        edit->setGeometry(0, editTop, WideEditorWidth, editHeight);
        // Copied because EC has moved on by the time the button is clicked.
        const int row = EC;
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this,
                [this, row] { GuardedCall([this, row] { DictionaryButtonClick(row); }); });
        editor = edit;
    } else {
        auto* edit = new TQuarvoEdit(FRowHost);
        edit->setMaxLength(255);
        edit->setText(start);
        edit->setGeometry(0, editTop, interval ? NarrowEditorWidth : WideEditorWidth, editHeight);
        editor = edit;
    }
    editor->setObjectName(QStringLiteral("E%1").arg(EC));

    TQuarvoSpinEdit* spin = nullptr;
    // An interval on a dictionary field gets no distance edit; its row keeps a null entry in
    // FRowSpin.
    if (interval && AInputType == TVAL_InpFldType::TV_NoDict) {
        auto* plusMinus = new TQuarvoLabel(FRowHost);
        plusMinus->setObjectName(QStringLiteral("LDis%1").arg(EC));
        plusMinus->setText(QStringLiteral("+ -"));
        plusMinus->adjustSize();
        plusMinus->move(0, rowTop + 5);
        FPlusMinusHolder.push_back(plusMinus);
        spin = new TQuarvoSpinEdit(FRowHost);
        spin->setObjectName(QStringLiteral("EDist%1").arg(EC));
        spin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        spin->SetFloatDecimals(2);
        spin->SetIncrement(100);
        spin->SetMinValue(0);
        spin->SetMaxValue(10000000);
        spin->SetValue(ACondition.DistanceValue());
        spin->setGeometry(0, editTop, SpinWidth, std::max(editHeight, spin->GetMinHeight()));
        FSpinEditHolder.push_back(spin);
        // The condition outlives the dialog that owns this spin edit, so ExecuteInputQueryParams
        // resets the pointer before the dialog is destroyed.
        ACondition.DistanceEdit = spin;
    }
    // The per-row vectors grow together, with a null spin edit where there is none, and EC follows
    // last. Skipping one of them would shift the following rows in WriteRow.
    FFldHolder.push_back(std::move(AFieldDef));
    FFieldFound.push_back(AFieldFound);
    FAndHolder.push_back(&ACondition);
    FOperatorHolder.push_back(opEdit);
    FEditHolder.push_back(editor);
    FRowSpin.push_back(spin);
    ++EC;
}

// Runs the dictionary search on the text and selection of one row; the helper carries both in and,
// if the search is confirmed, the new ones out.
void TDlgGetQueryPars::DictionaryButtonClick(int ARow) {
    if (ARow < 0 || ARow >= QueryParamDictionaryRows || ARow >= EC) return;
    auto* edit = qobject_cast<TQuarvoButtonEdit*>(FEditHolder[size_t(ARow)]);
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    const TParamDictionary& entry = FECFld[size_t(ARow)];
    auto* dictionary = registration ? dynamic_cast<TQClass_Dictionary*>(
                                          registration->GetDictionaryByDescriptor(entry.Descriptor))
                                    : nullptr;
    if (!edit || !dictionary) return;
    TDictionaryQueryHelper helper;
    helper.EditText = edit->text();
    // selectionStart is -1 without a selection, so the cursor position is passed instead.
    helper.EditSelStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    helper.EditSelLength = int(edit->selectedText().length());
    helper.InpFldType = entry.InputType;
    if (!ExecuteSearchDicCode(dictionary, helper)) return;
    edit->setText(helper.EditText);
    edit->setSelection(helper.EditSelStart, helper.EditSelLength);
}

// Checks one row, turns its text into the stored value and the typed value to bind, and hands both
// to the condition. The field's type letter selects the branch: D and S for dates, N for numbers,
// anything else for text.
bool TDlgGetQueryPars::WriteRow(int ARow) {
    const size_t row = size_t(ARow);
    TQClass_QQAnd& condition = *FAndHolder[row];
    QLineEdit* opEdit = FOperatorHolder[row];
    QWidget* editor = FEditHolder[row];
    const TQClass_FieldDef& field = *FFldHolder[row];
    const bool found = FFieldFound[row];
    const bool required = condition.ParamRequired();
    // Checked before the condition is touched, so a required row refused here keeps its former
    // value.
    if (required) {
        if (opEdit->text().trimmed().isEmpty()) {
            opEdit->setFocus();
            throw EQuarvoError::CreateRes(7992);
        }
        if (EditorText(editor).trimmed().isEmpty()) {
            editor->setFocus();
            throw EQuarvoError::CreateRes(7993);
        }
    }
    const QString op = opEdit->text().trimmed();
    const QChar letter = found ? field.Field_TypeC().toUpper() : QLatin1Char('C');
    const TQuarvoFieldType type = found ? field.FieldTypeType() : TQuarvoFieldType::quarft_Text;
    const QString unitSystem = GetQuarvoCurrentUnitSystem();
    // The number text below has its comma replaced by a point, so it is parsed with a point
    // whatever the user's locale: "2,5" becomes "2.5" and reads as 2.5.
    TFormatSettings point = FormatSettings;
    point.DecimalSeparator = QLatin1Char('.');

    // The value as the condition keeps it, and typed as it is bound.
    QString value;
    // a text as the row shows it, kept for the next dialog, where its dictionary code is only searched
    QString rowText;
    QVariant typed;
    TQuarvoFieldType literalType = type;
    if (letter == QLatin1Char('D') || letter == QLatin1Char('S')) {
        auto* date = qobject_cast<TQuarvoCxDateEdit*>(editor);
        if (date && !date->IsValid()) {
            date->setFocus();
            return false;
        }
        const TDateTime when = date ? date->QuarvoDate() : 0;
        const bool stamp = letter == QLatin1Char('S');
        // A date of 0 gives an empty value and leaves typed null, which counts below as no value.
        value = when > 0 ? (stamp ? DateTimeToDMYHMS(when) : DateToDMY(when)) : QString();
        if (!value.isEmpty())
            typed = stamp ? QVariant(ToQDateTime(when)) : QVariant(ToQDateTime(when).date());
    } else if (letter == QLatin1Char('N')) {
        value = EditorText(editor);
        // A value list stays as typed: converting it as one number would lose it.
        if (found && HasUnit(field, unitSystem) && !IsListOperator(op)) {
            // The point form comes first, then the conversion to the basic unit, so typed is
            // parsed from the converted number.
            value = value.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
            if (!value.isEmpty())
                value = field.UnitConvertToBasic(value, TFieldUnitType::FieldUnitSystemUnit, unitSystem);
        }
        if (!IsListOperator(op) && !value.trimmed().isEmpty()) {
            const QString number = value.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
            // A required number that does not read raises before the condition is changed; an
            // optional one is bound as text instead.
            if (required) {
                typed = StrToFloat(number, point);
            } else {
                bool ok = false;
                const double parsed = number.toDouble(&ok);
                typed = ok ? QVariant(parsed) : QVariant(value);
            }
        }
    } else {
        value = EditorText(editor);
        rowText = value;
        // The text branch formats its literal as text, whatever type the field definition reports.
        literalType = TQuarvoFieldType::quarft_Text;
        const TParamDictionary* entry = ARow < QueryParamDictionaryRows ? &FECFld[row] : nullptr;
        IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
        if (entry && TakesCodeForLong(entry->InputType) && registration && !value.isEmpty())
            if (IQuarvoDictionary* dictionary = registration->GetDictionaryByDescriptor(entry->Descriptor)) {
                TStringList longs;
                registration->GetDefaultLongs(entry->Descriptor, longs, false);
                // Only a text found among the dictionary's long texts is exchanged for its code.
                // Free text, or a long text without a code, stays as typed.
                if (longs.IndexOf(value) >= 0) {
                    const QString code = dictionary->SEARCH_CodeStringByInputLong(value);
                    if (!code.isEmpty()) value = code;
                }
            }
        if (!value.isEmpty()) typed = value;
    }
    // rowText is null after the date and number branches, so those keep the value itself, a number
    // with a unit in its basic unit.
    condition.RuntimeParam = rowText.isNull() ? value : rowText;
    condition.SetLastParamValue(condition.RuntimeParam);

    const bool like = op.compare(QLatin1String("LIKE"), Qt::CaseInsensitive) == 0;
    // The operator was trimmed above, so LIKE gets exactly one trailing blank back.
    condition.SetFinalOperatorParam(like ? op + QLatin1Char(' ') : op);
    // An empty value clears the final condition left from an earlier run; ExecuteInputQueryParams
    // looks for empty parameters once the dialog is closed.
    if (value.isEmpty()) {
        condition.SetFinalConditionParam(QString(), QVariant());
    } else if (IsListOperator(op)) {
        // A value list: each entry bound; a list that does not read is refused.
        QString listOperator;
        QVariant list;
        // The prefix is "IN " for NOT IN as well, since only the parsed list is used here; the
        // real operator has been set above.
        QDO_SplitQueryCondition(QStringLiteral("IN ") + value, listOperator, list);
        condition.SetFinalConditionParam(value, list);
    } else {
        IQuarvoQueryDatabase* database = QueryDatabase();
        QString shown;
        // The literal is the readable form of the condition, while typed carries the value for
        // binding. Without a database the text form is made without a connection.
        const QString literal =
            database ? database->QueryConnection().QDO_FormatPortalParameter(value, literalType, shown)
                     : TQClass_QQAnd::TextCondition(QString(), value);
        condition.SetFinalConditionParam(literal, typed);
    }
    // Rows without a spin edit leave the stored distance as it is.
    if (condition.AddDistanceValue())
        if (TQuarvoSpinEdit* spin = FRowSpin[row]) condition.SetDistanceValue(spin->CheckedValue());
    return true;
}

void TDlgGetQueryPars::ButtonOKClick() {
    // Rows are written from top to bottom, and done is reached only when each of them succeeded.
    for (int i = 0; i < EC; ++i)
        if (!WriteRow(i)) return;
    done(mrOk);
}

bool ExecuteInputQueryParams(TQ_Quarvo* ADatabase, TQClass_QQSingleQuery* ASingleQuery) {
    if (!ASingleQuery) return true;
    TQClass_QQQuery* query = ParentQueryOf(*ASingleQuery);
    if (!query) return true;
    TDlgGetQueryPars dialog(nullptr);
    dialog.LCap->setText(GetTextFmt(2513, {ASingleQuery->QueryName(), query->QueryName()}));
    dialog.SingleQuery = ASingleQuery;
    dialog.ActDB = ADatabase;
    dialog.MoveToParentCenter();
    // Built before the dialog is shown; the call in showEvent then finds the work done.
    dialog.BuildRows();
    const bool accepted = ExecModal(dialog) == mrOk;
    // The dialog's interval edits go with it.
    for (TQClass_QQAnd* condition : dialog.AndHolder()) condition->DistanceEdit = nullptr;
    if (!accepted) return false;
    TQClass_QQWhere& where = *ASingleQuery->Where();
    // Reached after OK alone. The exception goes to the caller, and Btn_AddClick of the sequence
    // dialog relies on it to drop its new entry.
    if (where.HasEmptyParams()) throw EQuarvoError::CreateRes(2511);
    if (where.HasParams() &&
        where.GetWhereClausel({TQQ_QueryBuildSQLOption::qbusqlo_Execute}, false).trimmed().isEmpty())
        return MsgDlgButtonsRes(1913, 2370, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                TMsgDlgType::mtConfirmation) == mrYes;
    return true;
}

} // namespace quarvo
