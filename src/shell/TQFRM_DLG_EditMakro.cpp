#include "shell/TQFRM_DLG_EditMakro.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/richtext/TQFRM_BasicRTF.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSplitter>

namespace quarvo {

namespace {

constexpr int ParameterColumn = 0;
constexpr int MacroNameColumn = 1;
// The image of parameters that a formula names in dollars.
constexpr int FormulaParameterImage = 110;
// The class number of measurement data types, below which the object's own help applies.
constexpr quint16 MeasurementDataTypeClass = 578;

QString WithColon(quint16 ATextID) {
    return GetText(ATextID) + QLatin1Char(':');
}

// The text inside the last "$" pair; the whole text when it holds no pair.
QString DollarContent(const QString& AMacro) {
    return AMacro.count(QLatin1Char('$')) >= 2 ? LastBracketContent(AMacro, QLatin1Char('$'), QLatin1Char('$'))
                                                : AMacro;
}

TQuarvoPanel* NewPanel(QWidget* Parent, const char* Name) {
    auto* panel = new TQuarvoPanel(Parent);
    panel->setObjectName(QLatin1String(Name));
    return panel;
}

TQuarvoButton* NewButton(QWidget* Parent, const char* Name, quint16 Caption, int Left) {
    auto* button = new TQuarvoButton(Parent);
    button->setObjectName(QLatin1String(Name));
    button->setText(GetText(Caption));
    button->setGeometry(Left, 5, 80, 25);
    return button;
}

} // namespace

TQFRM_DLG_EditMakro::TQFRM_DLG_EditMakro(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    FInSetup = true;
    setObjectName(QStringLiteral("QFRM_DLG_EditMakro"));
    resize(EditMakroWidth, EditMakroHeight);
    setMinimumSize(EditMakroWidth, EditMakroHeight);

    ButtonPanel = NewPanel(this, "ButtonPanel");
    ButtonPanel->AlignMarginsHeight(TAlign::alBottom, 0, 0, 0, 0, 34);
    LBSearch = new TQuarvoLabel(ButtonPanel);
    LBSearch->setObjectName(QStringLiteral("LBSearch"));
    LBSearch->SetCaption(WithColon(5002));
    LBSearch->move(10, 10);
    LBSearch->adjustSize();
    EDSearch = new TQuarvoEdit(ButtonPanel);
    EDSearch->setObjectName(QStringLiteral("EDSearch"));
    EDSearch->setGeometry(LBSearch->x() + LBSearch->width() + 5, 6, 160, 21);
    BTRight = NewPanel(ButtonPanel, "BTRight");
    BTRight->setFixedWidth(270);
    // The search at the left where it is placed, the buttons at the right edge.
    QHBoxLayout* ButtonRow = NewRowLayout(ButtonPanel);
    ButtonRow->addStretch(1);
    ButtonRow->addWidget(BTRight);
    ButtonHelp = NewButton(BTRight, "ButtonHelp", 2684, 5);
    ButtonOK = NewButton(BTRight, "ButtonOK", 1651, 95);
    ButtonOK->setDefault(true);
    ButtonCancel = NewButton(BTRight, "ButtonCancel", 1652, 185);

    PNWork = NewPanel(this, "PNWork");
    DockControl(PNWork, TAlign::alClient);
    VerSplitter = new QSplitter(Qt::Vertical, PNWork);
    VerSplitter->setObjectName(QStringLiteral("VerSplitter"));
    VerSplitter->setChildrenCollapsible(false);
    FillParent(PNWork, VerSplitter);
    MemoPanel = NewPanel(VerSplitter, "MemoPanel");
    Makro = new TQuarvoMemo(MemoPanel);
    Makro->setObjectName(QStringLiteral("Makro"));
    Makro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FillParent(MemoPanel, Makro);
    RTFPanel = NewPanel(VerSplitter, "RTFPanel");
    FieldPanel = NewPanel(VerSplitter, "FieldPanel");
    FieldPanel->setMinimumHeight(100);
    FieldCaptionPanel = NewPanel(FieldPanel, "FieldCaptionPanel");
    FieldCaptionPanel->AlignMarginsHeight(TAlign::alTop, 0, 0, 0, 0, 49);
    LBFields = new TQuarvoLabel(FieldCaptionPanel);
    LBFields->setObjectName(QStringLiteral("LBFields"));
    LBFields->SetCaption(WithColon(1143));
    LBFields->move(10, 6);
    LBInfo = new TQuarvoLabel(FieldCaptionPanel);
    LBInfo->setObjectName(QStringLiteral("LBInfo"));
    LBInfo->setWordWrap(true);
    LBInfo->setGeometry(10, 24, EditMakroWidth - 20, 22);
    // The caption stays at its place; the information under it spans the width but for 10 pixels each side.
    FillParent(FieldCaptionPanel, LBInfo, QMargins(10, 24, 10, 3));

    ParameterList = new TQuarvoCxTreeList(FieldPanel);
    ParameterList->setObjectName(QStringLiteral("ParameterList"));
    DockControl(ParameterList, TAlign::alClient, QMargins(10, 3, 10, 3));
    ParameterList->AddColumn(quint16(3050), 50);
    ParameterList->AddColumn(quint16(2236), 20);
    ParameterList->AddColumn(quint16(6317), 10);
    ParameterList->SimpleView();
    ParameterList->header()->setSectionResizeMode(QHeaderView::Stretch);

    SubFrameRTF = static_cast<TQFRM_BasicRTF*>(
        CreateSubFrame(TQFRM_BasicRTF::Class(), RTFPanel, QStringLiteral("SubFrameRTF"), 0, 0));
    FillParent(RTFPanel, SubFrameRTF);

    connect(ParameterList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([this] { CheckStatus(); }); });
    connect(ParameterList, &QTreeView::doubleClicked, this,
            [this] { GuardedCall([this] { ParameterListDblClick(); }); });
    connect(EDSearch, &QLineEdit::textChanged, this, [this] { GuardedCall([this] { EDSearchChange(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([this] { done(mrCancel); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([this] { CallHelp(); }); });
}

TQFRM_DLG_EditMakro::~TQFRM_DLG_EditMakro() = default;

void TQFRM_DLG_EditMakro::Prepare(TQ_Quarvo* AObject, int APropID, const QString& ACaption,
                                  const QString& AInfoText, TEditMacroType AMacroType, TEditMacroOptions AOptions,
                                  const QString& AMacro) {
    FPropQuarvo = AObject;
    FPropID = APropID;
    setWindowTitle(ACaption);
    LBFields->SetCaption(AInfoText);
    FMacroType = AMacroType;
    FOptions = AOptions;
    FMacro = AMacro;
    FCASColumn = -1;
    ButtonHelp->setVisible(!IsPicking());
}

bool TQFRM_DLG_EditMakro::IsPicking() const {
    using enum TEditMacroType;
    return FMacroType != tedmt_formel && FMacroType != tedmt_selection && FMacroType != tedmt_makro;
}

void TQFRM_DLG_EditMakro::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    if (FActivated) return;
    FActivated = true;
    GuardedCall([this] {
        using enum TEditMacroType;
        FInSetup = true;
        const int total = VerSplitter->height();
        if (FMacroType == tedmt_formel || FMacroType == tedmt_selection) {
            RTFPanel->hide();
            VerSplitter->setSizes({70, 0, total - 70});
            Makro->setPlainText(FMacro);
        } else if (FMacroType == tedmt_makro) {
            if (FOptions.Contains(TEditMacroOption::tedmo_rtf)) {
                MemoPanel->hide();
                VerSplitter->setSizes({10, 180, total - 190});
                SubFrameRTF->SetContentFromDialog(FMacro);
            } else {
                RTFPanel->hide();
                VerSplitter->setSizes({150, 0, total - 150});
                Makro->setPlainText(FMacro);
            }
        } else {
            MemoPanel->hide();
            RTFPanel->hide();
        }
        FInSetup = false;
        BuildParameterTree();
        if (IsPicking()) {
            if (TQuarvoCxTreeListNode* node = FindMacroNode()) {
                for (TQuarvoCxTreeListNode* p = node->Parent(); p && p != ParameterList->Root(); p = p->Parent())
                    p->SetExpanded(true);
                node->SetSelected(true);
                ParameterList->scrollTo(ParameterList->IndexOfNode(node));
            }
        }
        ParameterList->setFocus();
        CheckStatus();
        if (MemoPanel->isHidden()) EDSearch->setFocus();
    });
}

void TQFRM_DLG_EditMakro::BuildParameterTree() {
    if (!FPropQuarvo) return;
    TQuarvoTreeBuildOptions options{TQuarvoTreeBuildOption::gtbo_NameDescriptor};
    if (FPropQuarvo->ParameterTreeWithCAS()) {
        FCASColumn = ParameterList->IndexOfColumnName(QStringLiteral("CAS"));
        if (FCASColumn < 0) FCASColumn = ParameterList->AddColumn(QStringLiteral("CAS"), 20);
        options.Include(TQuarvoTreeBuildOption::gtbo_CASNumber);
    }
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    QString info;
    bool built = FPropQuarvo->BuildParameterTree(FPropQuarvo, FPropID, tree.get(), info);
    if (!built)
        if (auto* handler = dynamic_cast<TQ_Quarvo*>(FPropQuarvo->GetFrameInfoHandler()); handler && handler != FPropQuarvo)
            built = handler->BuildParameterTree(FPropQuarvo, FPropID, tree.get(), info);
    if (!built) return;
    ParameterList->BuildFromQuarvoTree(tree.get(), options);
    LBInfo->SetCaption(info);
}

TQuarvoCxTreeListNode* TQFRM_DLG_EditMakro::FindMacroNode() const {
    using enum TEditMacroType;
    const auto find = [this](const QString& Text, int Column) {
        return ParameterList->FindNode(Text, Column, TStringSearchType::stst_IgnoreCase);
    };
    switch (FMacroType) {
    case tedmt_sndparam:
        if (StartsWithListMarker(FMacro) || FMacro.startsWith(QStringLiteral("-> ")))
            return find(FMacro, MacroNameColumn);
        return find(FMacro, ParameterColumn);
    case tedmt_formelparam:
    case tedmt_simpleparam:
        return find(DollarContent(FMacro), MacroNameColumn);
    case tedmt_paramdesc:
        return find(LastBracketContent(FMacro, QLatin1Char('['), QLatin1Char(']')), MacroNameColumn);
    default:
        return nullptr;
    }
}

void TQFRM_DLG_EditMakro::CheckStatus() {
    if (!IsPicking()) return;
    const TQuarvoCxTreeListNode* node = ParameterList->Selected();
    ButtonOK->setEnabled(node && !node->HasChildren());
}

void TQFRM_DLG_EditMakro::ParameterListDblClick() {
    const TQuarvoCxTreeListNode* node = ParameterList->Selected();
    if (!node || node->HasChildren()) return;
    if (IsPicking()) {
        if (ButtonOK->isEnabled()) ButtonOKClick();
        return;
    }
    const QString text = QLatin1Char('$') + node->Texts(MacroNameColumn) + QLatin1Char('$');
    if (FOptions.Contains(TEditMacroOption::tedmo_rtf)) {
        SubFrameRTF->InsertText(text);
        SubFrameRTF->cxRichEdit1->setFocus();
    } else {
        Makro->insertPlainText(text);
        Makro->setFocus();
    }
}

void TQFRM_DLG_EditMakro::ButtonOKClick() {
    using enum TEditMacroType;
    FSelLongName.clear();
    FSelShortName.clear();
    FParentShortName.clear();
    FParentLongName.clear();
    const TQuarvoCxTreeListNode* node = ParameterList->Selected();
    if (node) {
        FSelLongName = node->Texts(ParameterColumn);
        FSelShortName = node->Texts(MacroNameColumn);
        const TQuarvoCxTreeListNode* parent = node->Parent() ? node->Parent()->Parent() : nullptr;
        if (parent && parent != ParameterList->Root()) {
            FParentLongName = parent->Texts(ParameterColumn);
            FParentShortName = parent->Texts(MacroNameColumn);
        }
    }
    switch (FMacroType) {
    case tedmt_formel:
    case tedmt_selection:
        FMacro = TrimRight(Makro->toPlainText());
        break;
    case tedmt_makro:
        FMacro = FOptions.Contains(TEditMacroOption::tedmo_rtf) ? SubFrameRTF->GetContentFromDialog()
                                                                 : TrimRight(Makro->toPlainText());
        break;
    case tedmt_sndparam:
        FMacro = FSelLongName;
        break;
    case tedmt_formelparam:
        FMacro = node && node->ImageIndex() == FormulaParameterImage ? EncloseInDollars(FSelShortName)
                                                                     : FSelShortName;
        break;
    case tedmt_paramdesc:
        FMacro = EncloseInSquareBrackets(FSelShortName);
        break;
    default:
        FMacro = FSelShortName;
        break;
    }
    done(mrOk);
}

void TQFRM_DLG_EditMakro::EDSearchChange() {
    const QString term = Trim(EDSearch->text());
    ParameterList->BeginUpdate();
    try {
        for (TQuarvoCxTreeListNode* node : ParameterList->AllNodes()) {
            bool visible = node->HasChildren() || term.isEmpty();
            if (!visible) {
                visible = ContainsTextIgnoreCase(term, node->Texts(ParameterColumn)) ||
                          ContainsTextIgnoreCase(term, node->Texts(MacroNameColumn)) ||
                          (FCASColumn >= 0 && ContainsTextIgnoreCase(term, node->Texts(FCASColumn)));
            }
            node->SetVisible(visible);
        }
        if (!term.isEmpty()) ParameterList->RemoveUselessParents();
    } catch (...) {
        ParameterList->EndUpdate();
        throw;
    }
    ParameterList->EndUpdate();
    if (!term.isEmpty()) ParameterList->expandAll();
}

void TQFRM_DLG_EditMakro::CallHelp() {
    using enum TEditMacroType;
    if (FPropQuarvo) {
        for (const TQ_Quarvo* p = FPropQuarvo->ParentQuarvo; p; p = p->ParentQuarvo) {
            if (p->IsClassType(MeasurementDataTypeClass)) {
                PostClassHelpRequest(FPropQuarvo->GetHelpClassID(nullptr));
                return;
            }
        }
    }
    PostClassHelpRequest(FMacroType == tedmt_formel ? 2573 : FMacroType == tedmt_selection ? 2623 : 2529);
}

bool TQFRM_DLG_EditMakro::FormKeyDown(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        done(mrCancel);
        return true;
    }
    return TQuarvoDlgForm::FormKeyDown(Event);
}

void TQFRM_DLG_EditMakro::done(int Result) {
    EditMakroWidth = width();
    EditMakroHeight = height();
    TQuarvoDlgForm::done(Result);
}

// ---- entry functions ----

namespace {

// Shows the dialog centred on the point; true on OK, with the dialog's values still readable.
bool RunEditMakro(TQFRM_DLG_EditMakro& ADialog, const QPoint& APoint) {
    ADialog.MoveToPosition(APoint, TEW_PosType::ewpt_Center);
    return ExecModal(ADialog) == mrOk;
}

} // namespace

bool ExecuteMacroDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, const QString& AInfoText,
                        TEditMacroType AMacroType, TEditMacroOptions AOptions, QString& AMacro, QString& ASelLongName,
                        QString& ASelShortName, QString& AParentShortName, QString& AParentLongName,
                        const QPoint& APoint) {
    TQFRM_DLG_EditMakro dialog;
    dialog.Prepare(AObject, APropID, ACaption, AInfoText, AMacroType, AOptions, AMacro);
    if (!RunEditMakro(dialog, APoint)) return false;
    AMacro = dialog.Macro();
    ASelLongName = dialog.SelLongName();
    ASelShortName = dialog.SelShortName();
    AParentShortName = dialog.ParentShortName();
    AParentLongName = dialog.ParentLongName();
    return true;
}

bool ExecuteMacroDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, TEditMacroType AMacroType,
                        TEditMacroOptions AOptions, QString& AMacro, const QPoint& APoint) {
    QString longName, shortName, parentShort, parentLong;
    return ExecuteMacroDialog(AObject, APropID, ACaption, WithColon(1143), AMacroType, AOptions, AMacro, longName,
                              shortName, parentShort, parentLong, APoint);
}

bool ExecuteMacroDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, TEditMacroType AMacroType,
                        QString& AMacro, const QPoint& APoint) {
    return ExecuteMacroDialog(AObject, APropID, ACaption, AMacroType, {}, AMacro, APoint);
}

bool ExecuteMacroDialogCaption(TQ_Quarvo* AObject, int APropID, const QString& ACaption, const QString& AInfoText,
                               TEditMacroType AMacroType, QString& AMacro, const QPoint& APoint) {
    QString longName, shortName, parentShort, parentLong;
    return ExecuteMacroDialog(AObject, APropID, ACaption, AInfoText, AMacroType, {}, AMacro, longName, shortName,
                              parentShort, parentLong, APoint);
}

QString ExecuteSimpleParameterDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption,
                                     const QPoint& APoint) {
    QString macro, longName, shortName, parentShort, parentLong;
    if (!ExecuteMacroDialog(AObject, APropID, ACaption, WithColon(1143), TEditMacroType::tedmt_simpleparam, {},
                            macro, longName, shortName, parentShort, parentLong, APoint))
        return QString();
    return shortName;
}

bool ExecuteParameterDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, QString& AValue,
                            const QPoint& APoint) {
    QString macro = AValue, longName, shortName, parentShort, parentLong;
    if (!ExecuteMacroDialog(AObject, APropID, ACaption, WithColon(1143), TEditMacroType::tedmt_sndparam, {}, macro,
                            longName, shortName, parentShort, parentLong, APoint))
        return false;
    if (shortName.isEmpty() || StartsWithListMarker(shortName) || shortName.startsWith(QStringLiteral("-> ")))
        AValue = shortName;
    else
        AValue = Trim(longName);
    return true;
}

bool ExecuteBracketMacroDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, QString& AValue,
                               const QPoint& APoint) {
    QString macro = LastBracketContent(AValue, QLatin1Char('['), QLatin1Char(']')).remove(QLatin1Char(' '));
    QString longName, shortName, parentShort, parentLong;
    if (!ExecuteMacroDialog(AObject, APropID, ACaption, WithColon(1143), TEditMacroType::tedmt_simpleparam, {},
                            macro, longName, shortName, parentShort, parentLong, APoint))
        return false;
    AValue = AppendInfoInBrackets(longName, shortName);
    return true;
}

bool ExecuteMesParameterDialog(TQ_Quarvo* AMesDesc, int APropID, const QString& ACaption, QString& AValue,
                               const QPoint& APoint) {
    QString macro = AValue, longName, shortName, parentShort, parentLong;
    if (!ExecuteMacroDialog(AMesDesc, APropID, ACaption, WithColon(1143), TEditMacroType::tedmt_simpleparam, {},
                            macro, longName, shortName, parentShort, parentLong, APoint))
        return false;
    AValue = parentShort + QLatin1Char(':') + shortName;
    return true;
}

} // namespace quarvo
