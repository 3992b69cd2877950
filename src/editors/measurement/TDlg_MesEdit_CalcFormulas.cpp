/*
 * Lets the user choose what to calculate: ticked system formulas, one formula typed in, or the
 * child formulas. The caller runs Prepare first, which stores the types and the two result lists,
 * then FormShow, which builds the tree and restores the last input, and then the modal loop. The
 * tree's rows point to the formulas of the system type, and these point back to their rows.
 * BtnOkClick checks the choice and sorts copies into the two lists: formulas to run in one, active
 * system formulas in the other. SetControlState brings the controls in line after changes.
 */
#include "editors/measurement/TDlg_MesEdit_CalcFormulas.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/StringList.h"
#include "queries/macros/TQClass_Macro.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

// The last single formula is kept under this key, with the descriptor of the data type as section,
// so each type remembers its own input.
const QString RegKey = QStringLiteral("ChildWindows\\MesEdit");
constexpr int HelpTopic = 3860;
constexpr int ColumnWidth = 180;
constexpr int ForbiddenImage = 420;

// An entry such as "Length [LEN]" stands for the field LEN. Comparing and storing use this
// bracketed name and not the display text.
QString BracketedName(const QString& AEntry) {
    return LastBracketContent(AEntry, QLatin1Char('['), QLatin1Char(']'));
}

// The first placeholder of the formula that names a field of the data type (its descriptor, a colon and the field
// name) which the data type does not have: the field name; empty when there is none.
QString UnknownFieldOfType(const QString& AFormula, const TQClass_MeasurementDataType* AType) {
    // Without a data type there is nothing to compare with, which counts as no unknown field.
    if (!AType) return {};
    auto Macro = CreateRoot<TQClass_Macro>();
    // The parameters are prepared from the macro's text, so the text has to be set before and the
    // parameters read after.
    Macro->SetMacro(AFormula);
    Macro->PrepareMacroParameters();
    const TQClass_MacroParameters& Parameters = *Macro->MacroParameters();
    const QString Prefix = AType->Descriptor() + QLatin1Char(':');
    for (int i = 0; i < Parameters.Count(); ++i) {
        const QString Name = Parameters.Parameter(i)->Parameter();
        // Placeholders without the prefix are passed over, not judged. Example: for the descriptor
        // ABC the prefix "ABC:" has four characters, so "abc:LEN" passes the test without regard
        // to case and leaves "LEN" as the field to look up.
        if (!Name.startsWith(Prefix, Qt::CaseInsensitive)) continue;
        const QString Field = Name.mid(Prefix.size());
        if (!AType->FIELDDEFS_DATTYPE_FindFieldDef(Field)) return Field;
    }
    return {};
}

} // namespace

// Shortens a formula for the tree: with the descriptor ABC, "$ABC:LEN$*2" first becomes "$LEN$*2"
// and then "LEN*2". The result is for display only, since the placeholder marks are lost;
// BTLadenClick therefore takes the formula's own text.
QString CalcFormulaDisplayText(const QString& AText, const QString& ADescriptor) {
    QString Text = AText;
    // With an empty descriptor the search text would be a bare colon, and each colon of the
    // formula would vanish.
    if (!ADescriptor.isEmpty()) Text.remove(ADescriptor + QLatin1Char(':'), Qt::CaseInsensitive);
    Text.remove(QLatin1Char('$'));
    return Text;
}

TDlg_MesEdit_CalcFormulas::TDlg_MesEdit_CalcFormulas(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), RBSysFormulas(new TQuarvoRadioButton(this)),
      RBSingleFormula(new TQuarvoRadioButton(this)), RBChildFormulas(new TQuarvoRadioButton(this)),
      GBSysFormulas(new TQuarvoGroupBox(this)), CBActive(new TQuarvoCheckBox(GBSysFormulas)),
      TLFormulas(new TQuarvoCxTreeList(GBSysFormulas)), ImgOverwrite(new TQuarvoImage(GBSysFormulas)),
      LabOverwrite(new TQuarvoLabel(GBSysFormulas)), GBSingleFormula(new TQuarvoGroupBox(this)),
      LabDest(new TQuarvoLabel(GBSingleFormula)), DDDest(new TQuarvoCBDropDownList(GBSingleFormula)),
      LabFormula(new TQuarvoLabel(GBSingleFormula)), EDFormula(new TQuarvoButtonEdit(GBSingleFormula)),
      LabCondition(new TQuarvoLabel(GBSingleFormula)), EDCondition(new TQuarvoEdit(GBSingleFormula)),
      CBx_OverWrite(new TQuarvoCheckBox(GBSingleFormula)), CBx_OnlyComplete(new TQuarvoCheckBox(GBSingleFormula)),
      Cbx_CalcText(new TQuarvoCheckBox(GBSingleFormula)), BTLaden(new TQuarvoButton(GBSingleFormula)),
      GBSelect(new TQuarvoGroupBox(this)), RBAll(new TQuarvoRadioButton(GBSelect)),
      RBSelected(new TQuarvoRadioButton(GBSelect)), BtnOk(new TQuarvoButton(this)), BtnCancel(new TQuarvoButton(this)),
      BtnHelp(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("Dlg_MesEdit_CalcFormulas"));
    const std::pair<QWidget*, const char*> Names[] = {{RBSysFormulas, "RBSysFormulas"},
                                                      {RBSingleFormula, "RBSingleFormula"},
                                                      {RBChildFormulas, "RBChildFormulas"},
                                                      {GBSysFormulas, "GBSysFormulas"},
                                                      {CBActive, "CBActive"},
                                                      {TLFormulas, "TLFormulas"},
                                                      {GBSingleFormula, "GBSingleFormula"},
                                                      {DDDest, "DDDest"},
                                                      {EDFormula, "EDFormula"},
                                                      {EDCondition, "EDCondition"},
                                                      {CBx_OverWrite, "CBx_OverWrite"},
                                                      {CBx_OnlyComplete, "CBx_OnlyComplete"},
                                                      {Cbx_CalcText, "Cbx_CalcText"},
                                                      {BTLaden, "BTLaden"},
                                                      {GBSelect, "GBSelect"},
                                                      {RBAll, "RBAll"},
                                                      {RBSelected, "RBSelected"},
                                                      {BtnOk, "BtnOk"},
                                                      {BtnCancel, "BtnCancel"},
                                                      {BtnHelp, "BtnHelp"}};
    for (const auto& [Control, Name] : Names) Control->setObjectName(QLatin1String(Name));
    resize(820, 590);
    setMinimumSize(820, 590);

    RBSysFormulas->setText(GetText(8720));
    RBSingleFormula->setText(GetTextCapitalized(7988));
    RBChildFormulas->setText(GetTextCapitalized(4473));
    RBSysFormulas->setChecked(true);
    GBSysFormulas->setTitle(GetTextCapitalized(7991));
    CBActive->setText(GetText(7990));
    TLFormulas->AddColumn(5050, ColumnWidth);
    TLFormulas->AddColumn(2051, ColumnWidth);
    TLFormulas->AddColumn(6948, ColumnWidth);
    TLFormulas->AddColumn(1948, ColumnWidth);
    TLFormulas->SimpleView();
    // The tree gives the same image 488 to formulas that overwrite, so this legend and
    // BuildFormulaTree have to change together. Without the image list the legend shows its text
    // alone.
    if (PropertyImages) ImgOverwrite->SetImageFromImageList(*PropertyImages, 488);
    LabOverwrite->SetCaption(QStringLiteral("= ") + GetText(6486));
    GBSingleFormula->setTitle(GetTextCapitalized(7988));
    LabDest->SetCaption(GetTextColon(5050));
    LabFormula->SetCaption(GetTextColon(6948));
    LabCondition->SetCaption(GetTextColon(1948));
    EDFormula->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Calc);
    CBx_OverWrite->setText(GetText(6486));
    CBx_OnlyComplete->setText(GetText(6485));
    Cbx_CalcText->setText(GetText(6187));
    BTLaden->setText(GetText(2086));
    GBSelect->setTitle(GetText(8823));
    RBAll->setText(GetText(8824));
    RBSelected->setText(GetText(8825));
    RBAll->setChecked(true);
    BtnOk->setText(GetText(1651));
    BtnCancel->setText(GetText(1652));
    BtnHelp->setText(GetText(2684));
    BtnOk->setDefault(true);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(RBSysFormulas);
    Layout->addWidget(RBSingleFormula);
    Layout->addWidget(RBChildFormulas);
    auto* SysLayout = new QVBoxLayout(GBSysFormulas);
    SysLayout->addWidget(CBActive);
    SysLayout->addWidget(TLFormulas, 1);
    auto* Legend = new QHBoxLayout;
    Legend->addWidget(ImgOverwrite);
    Legend->addWidget(LabOverwrite);
    Legend->addStretch(1);
    SysLayout->addLayout(Legend);
    Layout->addWidget(GBSysFormulas, 1);
    auto* Single = new QGridLayout(GBSingleFormula);
    Single->addWidget(LabDest, 0, 0);
    Single->addWidget(DDDest, 0, 1);
    Single->addWidget(LabFormula, 1, 0);
    Single->addWidget(EDFormula, 1, 1);
    Single->addWidget(LabCondition, 2, 0);
    Single->addWidget(EDCondition, 2, 1);
    auto* Boxes = new QHBoxLayout;
    Boxes->addWidget(CBx_OverWrite);
    Boxes->addWidget(CBx_OnlyComplete);
    Boxes->addWidget(Cbx_CalcText);
    Boxes->addStretch(1);
    Single->addLayout(Boxes, 3, 0, 1, 2);
    Single->addWidget(BTLaden, 4, 1, Qt::AlignRight);
    Single->setColumnMinimumWidth(2, 24);
    Layout->addWidget(GBSingleFormula);
    auto* Select = new QHBoxLayout(GBSelect);
    Select->addWidget(RBAll);
    Select->addWidget(RBSelected);
    Select->addStretch(1);
    Layout->addWidget(GBSelect);
    Layout->addLayout(NewRightAlignedRow({BtnOk, BtnCancel, BtnHelp}));

    DDDest->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& AText, int& AImageIndex, QString& AHint) {
            // The mark appears in single mode alone, because the other kinds do not use this
            // destination. Both branches set image and hint, so a mark from an earlier choice goes
            // away.
            if (RBSingleFormula->isChecked() && IsForbiddenDestination(BracketedName(AText))) {
                AImageIndex = ForbiddenImage;
                AHint = GetText(10429);
            } else {
                AImageIndex = -1;
                AHint.clear();
            }
        });
    for (TQuarvoRadioButton* Kind : {RBSysFormulas, RBSingleFormula, RBChildFormulas})
        connect(Kind, &QRadioButton::toggled, this, [this](bool AOn) {
            // A switch between two radio buttons toggles both, one off and one on; reacting to the
            // one going on gives a single rebuild. Until FormShow has set FShown, toggles are
            // ignored.
            if (!AOn || !FShown) return;
            GuardedCall([&] {
                BuildFormulaTree();
                SetControlState();
            });
        });
    // The clicked signal comes from the user's action and not from setChecked, so setting the box
    // in code does not rebuild the tree.
    connect(CBActive, &QCheckBox::clicked, this, [this] {
        GuardedCall([&] {
            BuildFormulaTree();
            SetControlState();
        });
    });
    connect(DDDest, &QComboBox::currentIndexChanged, this, [this] { SetControlState(); });
    connect(TLFormulas->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SetControlState(); });
    connect(BTLaden, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTLadenClick(); }); });
    connect(EDFormula, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EDFormulaButtonClick(); }); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnOkClick(); }); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(BtnHelp, &QPushButton::clicked, this, [] { PostClassHelpRequest(HelpTopic); });
}

void TDlg_MesEdit_CalcFormulas::Prepare(const TQClass_MeasurementDataType& AType, TQClass_CalcFormulas& AFormulas,
                                        TQClass_CalcFormulas& ASystemFormulas) {
    // Addresses are kept, not copies: the data type and both lists must live as long as the dialog
    // is in use.
    FType = &AType;
    FFormulas = &AFormulas;
    FSystemFormulas = &ASystemFormulas;
    // The system formulas come from the description's type with the same descriptor, which may be
    // another object than AType. If there is none, the tree stays empty and no destination is
    // forbidden.
    FSystemType = QuarvoMeasurementDescription
                      ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(AType.Descriptor())
                      : nullptr;
    setWindowTitle(GetTextColon(6295) + QLatin1Char(' ') + AType.DisplayNameCLDefault());
    RBChildFormulas->setVisible(AType.INFO_HasSubDataTypes());
    FForbidden.clear();
    const TQClass_CalcFormulas* System = FSystemType ? FSystemType->CalcFormulas() : nullptr;
    for (int i = 0; System && i < System->Count(); ++i) {
        const TQClass_CalcFormula& Formula = *System->CalcFormula(i);
        // A field that an active system formula calculates is closed to the single formula. Asking
        // the list built so far keeps repeated names out: active formulas for "LEN" and "len" give
        // one entry.
        if (Formula.Active() && !IsForbiddenDestination(Formula.Destination())) FForbidden << Formula.Destination();
    }
    std::sort(FForbidden.begin(), FForbidden.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
}

bool TDlg_MesEdit_CalcFormulas::IsForbiddenDestination(const QString& AFieldName) const {
    // An empty name is not forbidden. A missing destination is thus left to BtnOkClick, which has
    // a message of its own for it.
    return !AFieldName.isEmpty() && FForbidden.contains(AFieldName, Qt::CaseInsensitive);
}

// Call this after Prepare, since the tree, the field list and the section of the stored values
// depend on the types set there.
void TDlg_MesEdit_CalcFormulas::FormShow() {
    BuildFormulaTree();
    DDDest->clear();
    if (FType) {
        TStringList Fields;
        FType->FIELDDEFS_GetFieldNames(Fields, {TLTO_BuildFieldListOption::lbtvo_AddMesswerteHeader});
        for (int i = 0; i < Fields.Count(); ++i) DDDest->addItem(Fields.Strings(i));
        const QString Section = FType->Descriptor();
        EDFormula->setText(UserRegReadString(RegKey, Section, QStringLiteral("CalcFormula"), QString()));
        EDCondition->setText(UserRegReadString(RegKey, Section, QStringLiteral("CalcCondition"), QString()));
        // SelectDestination looks through the entries of the box, so it has to come after the loop
        // that adds them.
        SelectDestination(UserRegReadString(RegKey, Section, QStringLiteral("CalcDestination"), QString()));
        // Without stored values the formula does not overwrite, needs complete input and is not a
        // text exchange.
        CBx_OverWrite->setChecked(UserRegReadBool(RegKey, Section, QStringLiteral("CalcOverwrite"), false));
        CBx_OnlyComplete->setChecked(UserRegReadBool(RegKey, Section, QStringLiteral("CalcOnlyComplete"), true));
        Cbx_CalcText->setChecked(UserRegReadBool(RegKey, Section, QStringLiteral("CalcText"), false));
    }
    // From here on the radio buttons rebuild the tree. Setting the flag after the tree and the
    // input are ready avoids needless rebuilds on the way.
    FShown = true;
    SetControlState();
}

void TDlg_MesEdit_CalcFormulas::SelectDestination(const QString& AFieldName) {
    int Index = -1;
    // The loop ends at the first match. An empty name, or a stored field that the type no longer
    // has, leaves -1, which clears the selection.
    for (int i = 0; i < DDDest->count() && Index < 0 && !AFieldName.isEmpty(); ++i)
        if (BracketedName(DDDest->itemText(i)).compare(AFieldName, Qt::CaseInsensitive) == 0) Index = i;
    DDDest->setCurrentIndex(Index);
}

QString TDlg_MesEdit_CalcFormulas::SelectedDestination() const {
    return DDDest->currentIndex() < 0 ? QString() : BracketedName(DDDest->currentText());
}

void TDlg_MesEdit_CalcFormulas::BuildFormulaTree() {
    const TQClass_CalcFormulas* System = FSystemType ? FSystemType->CalcFormulas() : nullptr;
    // Clear removes the rows, so the formulas let go of theirs first. This covers formulas that
    // the filter below leaves out as well; they would otherwise keep a pointer to a row that is
    // gone.
    for (int i = 0; System && i < System->Count(); ++i) System->CalcFormula(i)->SetTreeNode(nullptr);
    TLFormulas->BeginUpdate();
    TLFormulas->Clear();
    int Listed = 0;
    if (FSystemType && FType) {
        TQuarvoCxTreeListNode* Top = TLFormulas->AddItem();
        Top->SetTexts(0, FType->DisplayNameCLDefault());
        Top->SetImageIndex(111);
        const QString Descriptor = FSystemType->Descriptor();
        for (int i = 0; System && i < System->Count(); ++i) {
            TQClass_CalcFormula& Formula = *System->CalcFormula(i);
            // Formulas with ExecuteOnDuplicate set are left out whatever the check box says;
            // inactive ones drop out while it is ticked. BtnOkClick treats formulas without a row
            // as not ticked.
            if (Formula.ExecuteOnDuplicate() || (CBActive->isChecked() && !Formula.Active())) continue;
            TQuarvoCxTreeListNode* Node = Top->AddChild();
            QString Target = Formula.Destination();
            // The row shows the long field name without its bracket part: "Length [mm]" is cut at
            // position 7 to "Length " and then loses the trailing blank. If the type lacks the
            // field, the destination name itself is shown.
            if (const TQClass_FieldDef* Field = FType->MESPARAM_DATTYPE_FindFieldDef(Formula.Destination())) {
                Target = Field->Field_Long();
                const int Bracket = Target.indexOf(QLatin1Char('['));
                if (Bracket >= 0) Target = Target.left(Bracket);
                while (!Target.isEmpty() && Target.back().isSpace()) Target.chop(1);
            }
            Node->SetTexts(0, Target);
            Node->SetTexts(1, Formula.Name());
            Node->SetTexts(2, CalcFormulaDisplayText(Formula.Formula(), Descriptor));
            Node->SetTexts(3, CalcFormulaDisplayText(Formula.Condition(), Descriptor));
            Node->SetImageIndex(Formula.Overwrite() ? 488 : 382);
            // FormulaNode finds the row again by this address, so the row must point to the system
            // type's formula and not to a copy.
            Node->SetData(&Formula);
            Formula.SetTreeNode(Node);
            ++Listed;
        }
        // Ticks make sense for system formulas only, and not when no formula is listed.
        Top->SetCheckGroup(RBSysFormulas->isChecked() && Listed > 0);
        Top->SetExpanded(true);
    }
    TLFormulas->EndUpdate();
    TLFormulas->expandAll();
}

// Compares addresses, so the argument has to be the system type's own formula. Null means that the
// filter of BuildFormulaTree left it out.
TQuarvoCxTreeListNode* TDlg_MesEdit_CalcFormulas::FormulaNode(const TQClass_CalcFormula& AFormula) const {
    for (TQuarvoCxTreeListNode* Node : TLFormulas->AllNodes())
        if (Node->Data() == &AFormula) return Node;
    return nullptr;
}

// Passes the present text on again so that the destination is judged anew. This is needed when the
// kind of calculation changes, because the same text may then be allowed or forbidden.
void TDlg_MesEdit_CalcFormulas::RefreshDestinationHint() {
    DDDest->Notify()->DoChange(DDDest->currentIndex() < 0 ? QString() : DDDest->currentText());
}

// Works out the state from the controls as they are and keeps nothing between calls, so it can
// follow any change once the controls exist.
void TDlg_MesEdit_CalcFormulas::SetControlState() {
    const bool Single = RBSingleFormula->isChecked();
    for (QWidget* Control : std::initializer_list<QWidget*>{LabDest, DDDest, LabFormula, EDFormula, LabCondition,
                                                            EDCondition, CBx_OverWrite, CBx_OnlyComplete, Cbx_CalcText})
        Control->setEnabled(Single);
    CBActive->setEnabled(RBSysFormulas->isChecked());
    const TQuarvoCxTreeListNode* Selected = TLFormulas->Selected();
    // The top row with the type's name has no data, so selecting it does not enable loading.
    BTLaden->setEnabled(Single && Selected && Selected->Data());
    // A forbidden destination blocks OK in single mode alone; a missing one does not, and is
    // reported on the click.
    BtnOk->setEnabled(!(Single && IsForbiddenDestination(SelectedDestination())));
    RefreshDestinationHint();
}

void TDlg_MesEdit_CalcFormulas::BTLadenClick() {
    const TQuarvoCxTreeListNode* Selected = TLFormulas->Selected();
    const auto* Formula = Selected ? dynamic_cast<const TQClass_CalcFormula*>(Selected->Data()) : nullptr;
    if (!Formula) return;
    // If the box has no entry for the formula's destination, the selection is cleared and the user
    // has to choose one.
    SelectDestination(Formula->Destination());
    EDCondition->setText(Formula->Condition());
    EDFormula->setText(Formula->Formula());
    CBx_OverWrite->setChecked(Formula->Overwrite());
    CBx_OnlyComplete->setChecked(Formula->OnlyComplete());
    Cbx_CalcText->setChecked(Formula->ProvideText());
    // Called directly because selecting the index that is already current emits no change signal.
    SetControlState();
}

void TDlg_MesEdit_CalcFormulas::EDFormulaButtonClick() {
    if (!FType) return;
    // The macro dialog gets a temporary formula made for the data type, holding the text typed so
    // far. The const_cast is there to pass the type on; this method does not change it.
    auto Formula = CreateRuntime<TQClass_CalcFormula>(const_cast<TQClass_MeasurementDataType*>(FType));
    Formula->SetFormula(EDFormula->text());
    // The macro dialog works on this copy, so the edit field keeps its text unless the dialog
    // confirms.
    QString Text = EDFormula->text();
    if (ExecuteMacroDialog(Formula.get(), 2, GetText(6948), TEditMacroType::tedmt_makro, Text,
                           mapToGlobal(rect().center())))
        EDFormula->setText(Text);
}

void TDlg_MesEdit_CalcFormulas::BtnOkClick() {
    if (!FFormulas || !FSystemFormulas) return;
    // Emptied at each OK, because a refused attempt leaves the dialog open and a second one would
    // otherwise add the same formulas again.
    FSystemFormulas->Clear();
    const TQClass_CalcFormulas* System = FSystemType ? FSystemType->CalcFormulas() : nullptr;
    const auto CopyActiveSystemFormulas = [&] {
        for (int i = 0; System && i < System->Count(); ++i)
            if (System->CalcFormula(i)->Active()) FSystemFormulas->AddClassCopyToCollection(System->CalcFormula(i));
    };
    // Child formulas are not collected here: the system list stays empty, and the caller learns
    // the choice from Kind, which gives 2.
    if (RBChildFormulas->isChecked()) {
        done(mrOk);
        return;
    }
    if (RBSysFormulas->isChecked()) {
        int Checked = 0;
        // Sorts the system formulas into two lists. Example: with A ticked, B active but unticked
        // and C inactive and unticked, A goes to FFormulas, B to FSystemFormulas and C to neither.
        for (int i = 0; System && i < System->Count(); ++i) {
            const TQClass_CalcFormula* Formula = System->CalcFormula(i);
            const TQuarvoCxTreeListNode* Node = FormulaNode(*Formula);
            if (Node && Node->Checked()) {
                // The copy is made active because the tick counts, even if the original is
                // inactive; the original keeps its flag.
                static_cast<TQClass_CalcFormula*>(FFormulas->AddClassCopyToCollection(Formula))->SetActive(true);
                ++Checked;
            } else if (Formula->Active()) {
                FSystemFormulas->AddClassCopyToCollection(Formula);
            }
        }
        // With nothing ticked both lists are emptied, so active formulas gathered in the loop do
        // not remain, and the dialog stays open.
        if (Checked == 0) {
            FFormulas->Clear();
            FSystemFormulas->Clear();
            MsgDlgRes(8822, 6295, TMsgDlgType::mtInformation);
            return;
        }
        done(mrOk);
        return;
    }
    // The checks of the single formula run from here on, each with its own message. Nothing is
    // added to FFormulas until they have passed, so a refused input leaves no half-filled formula
    // behind.
    const QString Destination = SelectedDestination();
    if (Destination.isEmpty()) {
        MsgDlgRes(8826, 6295, TMsgDlgType::mtInformation);
        return;
    }
    if (EDFormula->text().trimmed().isEmpty()) {
        MsgDlgRes(8827, 6295, TMsgDlgType::mtInformation);
        return;
    }
    // a formula that no record can calculate is refused before anything runs; a text exchange is no formula
    if (!Cbx_CalcText->isChecked()) {
        const QString Text = EDFormula->text().trimmed();
        if (!FormulaReadable(Text)) {
            MsgDlgResFmt(6016, {Text}, 6295, TMsgDlgType::mtError);
            return;
        }
        // Only the first unknown field is named; further ones show up at the next OK.
        if (const QString Unknown = UnknownFieldOfType(Text, FType); !Unknown.isEmpty()) {
            MsgDlgResFmt(10330, {Unknown}, 6295, TMsgDlgType::mtError);
            return;
        }
    }
    // the forbidden destination is refused also when OK is reached another way than through the button
    if (IsForbiddenDestination(Destination)) return;
    // The new formula is created right in the caller's list, and the setters below fill it there.
    // No check follows that could refuse it.
    auto* Formula = FFormulas->AddClassToCollection<TQClass_CalcFormula>();
    Formula->SetActive(true);
    Formula->SetFormula(EDFormula->text().trimmed());
    Formula->SetDestination(Destination);
    Formula->SetCondition(EDCondition->text().trimmed());
    Formula->SetOverwrite(CBx_OverWrite->isChecked());
    Formula->SetOnlyComplete(CBx_OnlyComplete->isChecked());
    Formula->SetProvideText(Cbx_CalcText->isChecked());
    // Stored after the checks, so refused input does not replace the last good one. The value
    // names have to match those that FormShow reads.
    if (FType) {
        const QString Section = FType->Descriptor();
        UserRegWriteString(RegKey, Section, QStringLiteral("CalcFormula"), Formula->Formula());
        UserRegWriteString(RegKey, Section, QStringLiteral("CalcCondition"), Formula->Condition());
        UserRegWriteString(RegKey, Section, QStringLiteral("CalcDestination"), Formula->Destination());
        UserRegWriteBool(RegKey, Section, QStringLiteral("CalcOverwrite"), Formula->Overwrite());
        UserRegWriteBool(RegKey, Section, QStringLiteral("CalcOnlyComplete"), Formula->OnlyComplete());
        UserRegWriteBool(RegKey, Section, QStringLiteral("CalcText"), Formula->ProvideText());
    }
    // In single mode no system formula can be ticked, so all active ones go into the second list.
    CopyActiveSystemFormulas();
    done(mrOk);
}

// Gives 2 for the selected records and 1 otherwise; 0 stays free for ExecuteMesEditCalcFormulasDlg
// to report Cancel.
int TDlg_MesEdit_CalcFormulas::Scope() const {
    return RBSelected->isChecked() ? 2 : 1;
}

// Gives 1 for the single formula, 2 for child formulas and 0 for system formulas, which is also
// the answer for the initial state.
int TDlg_MesEdit_CalcFormulas::Kind() const {
    if (RBSingleFormula->isChecked()) return 1;
    if (RBChildFormulas->isChecked()) return 2;
    return 0;
}

int ExecuteMesEditCalcFormulasDlg(const TQClass_MeasurementDataType& AType, TQClass_CalcFormulas& AFormulas,
                                  TQClass_CalcFormulas& ASystemFormulas, int& AKind) {
    TDlg_MesEdit_CalcFormulas Dialog(ApplicationMainForm);
    Dialog.MoveToParentCenter();
    Dialog.Prepare(AType, AFormulas, ASystemFormulas);
    Dialog.FormShow();
    const bool Ok = ExecModal(Dialog) == mrOk;
    // AKind is set after Cancel too, so the caller should look at the return value first: 0 means
    // that nothing was confirmed.
    AKind = Dialog.Kind();
    return Ok ? Dialog.Scope() : 0;
}

} // namespace quarvo
