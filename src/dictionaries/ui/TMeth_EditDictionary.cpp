/*
 * Builds and runs the window in which one code dictionary is edited: it creates the controls,
 * loads the dictionary for the selected tree node and moves values between the focused grid record
 * and the panels below the grid. Data flows in two directions: ShowCodeOptions reads the focused
 * code, parameter or type parameter into the controls, and EditChange writes a changed control
 * straight back into the same dictionary object. InEditSet separates the two, so that filling the
 * controls is not taken for a user's edit. Most per-standard settings depend on CurrentLanguage,
 * the standard of the focused grid column, which is -1 without a grid. PrepareNode has to succeed
 * before edits have any effect, because FDicRegItem and FCurrentDic are null until then. Writes to
 * the dictionary object only set FDicChanged here; nothing in these methods saves a file.
 */
#include "dictionaries/ui/TMeth_EditDictionary.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The paint box of the sign preview: its owner draws it.
class TDictionarySignPreview : public QWidget {
public:
    // Keeps a plain pointer to the editor. The editor is an ancestor of this widget, so Qt
    // destroys the preview together with it.
    TDictionarySignPreview(QWidget* AParent, TMeth_EditDictionary* AEditor) : QWidget(AParent), FEditor(AEditor) {}

protected:
    // The painter lives inside the guarded lambda, so painting on the widget has ended before
    // GuardedPaintCall returns, even when MonBoxPaint raises.
    void paintEvent(QPaintEvent*) override {
        GuardedPaintCall([&] {
            QPainter painter(this);
            FEditor->MonBoxPaint(painter, rect());
        });
    }

private:
    TMeth_EditDictionary* FEditor;
};

// A negative standard means that no column is focused and gives an empty name. Without that test
// the cast would turn -1 into 65535 and ask for a standard of that number.
QString SignTableOf(int AStandard) {
    return GlobalTranslationTypes && AStandard >= 0 ? GlobalTranslationTypes->GetSignTable(quint16(AStandard)) : QString();
}

// Follows the same rule as SignTableOf: an empty name for a negative standard or while
// GlobalTranslationTypes is not set.
QString SymbolTableOf(int AStandard) {
    return GlobalTranslationTypes && AStandard >= 0 ? GlobalTranslationTypes->GetSymbTable(quint16(AStandard)) : QString();
}

// Replaces the texts of a list but keeps the selected position, so a language change does not move
// the selection. With entry 3 selected, entry 3 is selected again afterwards in the new language;
// a list that had no selection (-1) starts at entry 0.
void FillList(QComboBox* ABox, std::initializer_list<quint16> ATexts) {
    const int index = ABox->currentIndex();
    // Clearing and refilling would emit currentIndexChanged, which is connected to EditChange; the
    // blocker keeps a mere change of texts from being stored in the dictionary.
    const QSignalBlocker blocker(ABox);
    ABox->clear();
    for (quint16 text : ATexts) ABox->addItem(GetText(text));
    ABox->setCurrentIndex(index < 0 ? 0 : index);
}

// Guards against stored numbers that have no entry: in a list of 7 entries the indexes 0 to 6 are
// selected as they are, while 7 or -1 selects entry 0.
void SelectOrFirst(QComboBox* ABox, int AIndex) {
    ABox->setCurrentIndex(AIndex >= 0 && AIndex < ABox->count() ? AIndex : 0);
}

} // namespace

// BuildForm has to come first, because the later steps use the controls it creates without testing
// for null. The overridden methods called here run in this class's own version, as the object is
// still under construction.
TMeth_EditDictionary::TMeth_EditDictionary(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    BuildForm();
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
    SetControlText();
}

// The grid is freed in the destructor body, while the members and the child widgets it works with
// still exist.
TMeth_EditDictionary::~TMeth_EditDictionary() {
    FreeGrid();
    DoneMethodForm();
}

// Buttons appear in the order of the calls, since each is appended to the layout of PN_Tools; that
// layout must exist before the first call. The click handler is passed as a member pointer and
// runs inside GuardedCall.
TQuarvoSpeedButton* TMeth_EditDictionary::AddToolButton(const char* AName, int AImage, quint16 AHint,
                                                          void (TMeth_EditDictionary::*AClick)()) {
    auto* button = new TQuarvoSpeedButton(PN_Tools);
    button->setObjectName(QLatin1String(AName));
    button->QuarvoSetup(0, 0, 0, 0, AHint, AImage, [this, AClick](QWidget*) { GuardedCall([&] { (this->*AClick)(); }); });
    PN_Tools->layout()->addWidget(button);
    return button;
}

void TMeth_EditDictionary::BuildForm() {
    setWindowFlags(Qt::Widget);
    resize(900, 700);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    FCaptionPanel = NewCaptionLine(this, main);

    PN_Tools = new QWidget(this);
    PN_Tools->setObjectName(QStringLiteral("PN_Tools"));
    auto* tools = new QHBoxLayout(PN_Tools);
    tools->setContentsMargins(4, 2, 4, 2);
    tools->setSpacing(2);
    SB_Save = AddToolButton("SB_Save", 447, 1374, &TMeth_EditDictionary::SB_SaveClick);
    SB_InsertCode = AddToolButton("SB_InsertCode", 154, 1799, &TMeth_EditDictionary::SB_InsertCodeClick);
    SB_DeleteCode = AddToolButton("SB_DeleteCode", 93, 4114, &TMeth_EditDictionary::SB_DeleteCodeClick);
    SB_Settings = AddToolButton("SB_Settings", 70, 1869, &TMeth_EditDictionary::SB_SettingsClick);
    SB_Languages = AddToolButton("SB_Languages", 369, 10012, &TMeth_EditDictionary::SB_LanguagesClick);
    SB_Tree = AddToolButton("SB_Tree", 127, 2802, &TMeth_EditDictionary::SB_TreeClick);
    SB_Dependencies = AddToolButton("SB_Dependencies", 406, 4129, &TMeth_EditDictionary::SB_DependenciesClick);
    SB_Help = AddToolButton("SB_Help", 197, 3005, &TMeth_EditDictionary::SB_HelpClick);
    tools->addSpacing(12);
    LBFilter = new QLabel(PN_Tools);
    LBFilter->setObjectName(QStringLiteral("LBFilter"));
    tools->addWidget(LBFilter);
    EDFilter = new QLineEdit(PN_Tools);
    EDFilter->setObjectName(QStringLiteral("EDFilter"));
    EDFilter->setFixedWidth(200);
    tools->addWidget(EDFilter);
    tools->addStretch(1);
    // textChanged also fires when the program changes the text, not only when the user types.
    // PrepareNode therefore blocks the signal while it clears the filter.
    connect(EDFilter, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDFilterChange(); }); });
    main->addWidget(PN_Tools);

    LBHint = new QLabel(this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setContentsMargins(10, 2, 10, 2);
    main->addWidget(LBHint);

    PNGrid = new QWidget(this);
    PNGrid->setObjectName(QStringLiteral("PNGrid"));
    NewColumnLayout(PNGrid);
    // The stretch of 1 gives the grid all spare height; the option panel below it has a fixed
    // height.
    main->addWidget(PNGrid, 1);

    PNCodeOptions = new QWidget(this);
    PNCodeOptions->setObjectName(QStringLiteral("PNCodeOptions"));
    PNCodeOptions->setFixedHeight(335);
    auto* bottom = new QHBoxLayout(PNCodeOptions);
    bottom->setContentsMargins(10, 4, 10, 4);
    PNCodeOpt = BuildCodeOptionsPanel(PNCodeOptions);
    PNCodeOpt->setFixedWidth(335);
    bottom->addWidget(PNCodeOpt);
    PNCodeSign = BuildCodeSignPanel(PNCodeOptions);
    bottom->addWidget(PNCodeSign, 1);
    main->addWidget(PNCodeOptions);
}

// Builds the left panel, whose controls hold the settings of the code itself, the same for every
// standard. Their order in the layout is the order of the combo and check calls below.
QWidget* TMeth_EditDictionary::BuildCodeOptionsPanel(QWidget* AParent) {
    auto* panel = new QWidget(AParent);
    panel->setObjectName(QStringLiteral("PNCodeOpt"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    // Creates a label with its list and hands the label back through the reference, so that it
    // lands in the member. The connected lambda passes the list itself as the sender, by which
    // EditChange finds out what to store.
    const auto combo = [&](const char* AName, QLabel*& ALabel) {
        ALabel = new QLabel(panel);
        layout->addWidget(ALabel);
        auto* box = new QComboBox(panel);
        box->setObjectName(QLatin1String(AName));
        // The buddy link is needed later too: ShowCodeOptions copies the enabled state of the
        // buddy to the label and does not test these labels' buddies for null.
        ALabel->setBuddy(box);
        layout->addWidget(box);
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { GuardedCall([&] { EditChange(box); }); });
        return box;
    };
    const auto check = [&](const char* AName) {
        auto* box = new QCheckBox(panel);
        box->setObjectName(QLatin1String(AName));
        layout->addWidget(box);
        // toggled also fires on setChecked, so filling the panel reaches EditChange as well; there
        // InEditSet stops it.
        connect(box, &QCheckBox::toggled, this, [this, box] { GuardedCall([&] { EditChange(box); }); });
        return box;
    };
    CBBTrNType = combo("CBBTrNType", LBBTrNType);
    CBSyntaxOptionColon = check("CBSyntaxOptionColon");
    CBSyntaxOptionParenthesis = check("CBSyntaxOptionParenthesis");
    CBGraphicOptionRemoveSign = check("CBGraphicOptionRemoveSign");
    CBTranslateOptionRemoveSeparator = check("CBTranslateOptionRemoveSeparator");
    CBTranslateOptionUseCommaSeparator = check("CBTranslateOptionUseCommaSeparator");
    CBSyntaxOptionMeasurementPoint = check("CBSyntaxOptionMeasurementPoint");
    CBSyntaxOptionWellDesignPoint = check("CBSyntaxOptionWellDesignPoint");
    CBTranslateOptionTopDepthOnly = check("CBTranslateOptionTopDepthOnly");
    CBGroup = combo("CBGroup", LBGroup);
    CBSpezGraphic = combo("CBSpezGraphic", LBSpezGraphic);
    layout->addStretch(1);
    BTCodeTypes = new QPushButton(panel);
    BTCodeTypes->setObjectName(QStringLiteral("BTCodeTypes"));
    connect(BTCodeTypes, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTCodeTypesClick(); }); });
    layout->addWidget(BTCodeTypes, 0, Qt::AlignLeft);
    return panel;
}

// Builds the right panel as a grid with labels in column 0, editors in column 1 and the sign
// button with its preview in column 2. Apart from the categories, its editors hold values of the
// focused code for the standard of the focused column.
QWidget* TMeth_EditDictionary::BuildCodeSignPanel(QWidget* AParent) {
    auto* panel = new QWidget(AParent);
    panel->setObjectName(QStringLiteral("PNCodeSign"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(10, 0, 0, 0);
    grid->setVerticalSpacing(3);
    // Shared by the lambdas below: label places its text in the current row without moving on, and
    // the editor placed next to it advances the row.
    int row = 0;
    const auto label = [&](quint16 AText) {
        auto* lb = new QLabel(panel);
        // Remembers the label with its text number, so that SetControlText can write the text
        // again in another language.
        FSignLabels.emplace_back(lb, AText);
        grid->addWidget(lb, row, 0);
        return lb;
    };
    // AMax limits what can be typed, and with it what EditChange has to cast: the fields stored as
    // quint8 go up to 255 at most, those stored as quint16 up to 32000. A stored value above the
    // limit is shown as the limit, for instance 25 as 20 in EdInt, but is not written back by
    // being shown.
    const auto spin = [&](const char* AName, quint16 AText, int AMax) {
        label(AText);
        QLabel* lb = FSignLabels.back().first;
        auto* box = new QSpinBox(panel);
        box->setObjectName(QLatin1String(AName));
        box->setRange(0, AMax);
        lb->setBuddy(box);
        grid->addWidget(box, row++, 1);
        connect(box, &QSpinBox::valueChanged, this, [this, box] { GuardedCall([&] { EditChange(box); }); });
        return box;
    };
    const auto edit = [&](const char* AName, quint16 AText) {
        QLabel* lb = label(AText);
        auto* box = new QLineEdit(panel);
        box->setObjectName(QLatin1String(AName));
        lb->setBuddy(box);
        grid->addWidget(box, row++, 1);
        // textEdited reports only what the user types, unlike valueChanged of the spin boxes, so
        // setText never reaches EditChange.
        connect(box, &QLineEdit::textEdited, this, [this, box] { GuardedCall([&] { EditChange(box); }); });
        return std::pair{box, lb};
    };
    EdInt = spin("EdInt", 1832, 20);
    // The label of this field is kept in a member because ShowCodeOptions and DisableCodeOptions
    // enable it by name, apart from the other labels.
    std::tie(EdNormText, LBNormText) = edit("EdNormText", 1833);
    REGrafikTyp = spin("REGrafikTyp", 1814, 32000);
    REGrfSymb = spin("REGrfSymb", 1867, 32000);
    RELineType = spin("RELineType", 1819, 255);
    REDrawOrder = spin("REDrawOrder", 1817, 255);
    RETextAlign = spin("RETextAlign", 1818, 10);
    REProzentWert = spin("REProzentWert", 2988, 100);
    EdFormel = edit("EdFormel", 3207).first;
    EDCat = edit("EDCat", 2995).first;
    QLabel* grammarLabel = label(4185);
    DDGram = new QComboBox(panel);
    DDGram->setObjectName(QStringLiteral("DDGram"));
    grammarLabel->setBuddy(DDGram);
    grid->addWidget(DDGram, row++, 1);
    connect(DDGram, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { EditChange(DDGram); }); });
    CBUseGram = new QCheckBox(panel);
    CBUseGram->setObjectName(QStringLiteral("CBUseGram"));
    grid->addWidget(CBUseGram, row++, 1);
    connect(CBUseGram, &QCheckBox::toggled, this, [this] { GuardedCall([&] { EditChange(CBUseGram); }); });

    BTSigDlg = new QPushButton(panel);
    BTSigDlg->setObjectName(QStringLiteral("BTSigDlg"));
    connect(BTSigDlg, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTSigDlgClick(); }); });
    grid->addWidget(BTSigDlg, 0, 2, Qt::AlignLeft);
    FMonBox = new TDictionarySignPreview(panel, this);
    FMonBox->setObjectName(QStringLiteral("MonBox"));
    FMonBox->setFixedSize(111, 87);
    // The preview spans rows 1 to 4 beside the editors, so its height does not stretch the first
    // row, where the button stands.
    grid->addWidget(FMonBox, 1, 2, 4, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->setColumnStretch(3, 1);
    // After the last editor, row is 12, an empty row; it takes up the spare height and keeps the
    // rows above close together. The empty column 3 does the same for the width.
    grid->setRowStretch(row, 1);
    return panel;
}

// ---- protocol

void TMeth_EditDictionary::InitMethodForm() {
    // The pointers are only dropped, not deleted: the dictionary belongs to the cache of the
    // registration and may be in use elsewhere.
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    FCodeBefore.clear();
    FDicChanged = false;
    FDicRegChanged = false;
    InEditSet = false;
}

void TMeth_EditDictionary::CreateHintsAndTags() {
    const std::pair<TQuarvoSpeedButton*, quint16> hints[] = {
        {SB_Save, 1374},     {SB_InsertCode, 1799},  {SB_DeleteCode, 4114},   {SB_Settings, 1869},
        {SB_Languages, 10012}, {SB_Tree, 2802},      {SB_Dependencies, 4129}, {SB_Help, 3005}};
    for (const auto& [button, text] : hints) button->setToolTip(GetText(text));
}

// Writes all texts anew and so serves both the first display and a change of language. The caption
// depends on the loaded dictionary and is empty without one.
void TMeth_EditDictionary::SetControlText() {
    // The window title tells the two modes apart: text 1870 when the dictionary may be edited,
    // text 1874 when it may only be viewed.
    setWindowTitle(GetText(CanEditCurrentDictionary() ? 1870 : 1874));
    if (FCurrentDic && FDicRegItem) {
        FCaptionPanel->SetCaption(QStringLiteral("  ") + FDicRegItem->DisplayNameCLDefault() + QStringLiteral("  [") +
                                  FCurrentDic->Description()->Descriptor() + QStringLiteral("]  -  ") + GetText(1778) +
                                  QStringLiteral(": ") + QString::number(FCurrentDic->Codes()->Count()));
        LBHint->setVisible(true);
    } else {
        FCaptionPanel->SetCaption(QString());
        LBHint->setVisible(false);
    }
    LBHint->setText(GetText(2551));
    LBFilter->setText(GetTextColon(3338));
    BTCodeTypes->setText(GetText(2675));
    BTSigDlg->setText(GetText(1561));
    LBBTrNType->setText(GetTextColon(4708));
    LBGroup->setText(GetTextColon(1816));
    LBSpezGraphic->setText(GetTextColon(1809));
    const std::pair<QCheckBox*, quint16> checks[] = {
        {CBSyntaxOptionColon, 1756},           {CBSyntaxOptionParenthesis, 1757},
        {CBGraphicOptionRemoveSign, 1774},     {CBTranslateOptionRemoveSeparator, 1752},
        {CBTranslateOptionUseCommaSeparator, 1805}, {CBSyntaxOptionMeasurementPoint, 1758},
        {CBSyntaxOptionWellDesignPoint, 1806}, {CBTranslateOptionTopDepthOnly, 1759},
        {CBUseGram, 4186}};
    for (const auto& [box, text] : checks) box->setText(GetText(text));
    // Text 2988 gets its range appended in place of a plain colon; the range matches the limit of
    // 100 set for REProzentWert in BuildCodeSignPanel.
    for (const auto& [label, text] : FSignLabels)
        label->setText(text == 2988 ? GetText(2988) + QStringLiteral(" (0-100):") : GetTextColon(text));
    // The position in these lists is the stored value: ShowCodeOptions selects by number and
    // EditChange stores the index. Inserting or reordering entries would therefore change the
    // meaning of values already held in dictionaries; new ones belong at the end, together with
    // the range checks such as 1 to 6 for this list.
    FillList(CBBTrNType, {4187, 1754, 1755, 1753, 1877, 1878, 4637});
    FillList(CBGroup, {4187, 1820, 1821, 1822, 1823, 1824, 1825});
    FillList(CBSpezGraphic,
             {1810, 1826, 1812, 1827, 1828, 1829, 1830, 1831, 1835, 1836, 1837, 1838, 1839, 1840, 1841, 1842});
    FillList(DDGram, {4187, 4188, 4189, 4190, 4191});
}

void TMeth_EditDictionary::LanguageChanged() {
    TQuarvoMethodForm::LanguageChanged();
    // The grid is built again only while a dictionary is loaded; without one there is nothing to
    // show in it.
    if (FCurrentDic) RebuildGrid();
}

bool TMeth_EditDictionary::CanEditCurrentDictionary() const {
    return FDicRegItem && QuarvoConfig && QuarvoConfig->CanEditDictionary(FDicRegItem->Descriptor());
}

bool TMeth_EditDictionary::CanChangeCodes() const {
    return FCurrentDic && FCurrentDic->Description()->AllowCodeChange();
}

// Derives the state of the tool bar from the registration item, the focused column and the two
// editing rights. Save needs only the right to edit, while inserting and deleting also need the
// description to allow a change of codes.
void TMeth_EditDictionary::SetControlStatus() {
    // CurrentLanguage is -1 without a grid, so the tools stay disabled until a grid has been
    // built.
    const bool active = FDicRegItem && CurrentLanguage() != -1;
    for (QWidget* control : std::initializer_list<QWidget*>{SB_Languages, SB_Settings, SB_Tree, SB_Dependencies,
                                                            LBFilter, EDFilter})
        control->setEnabled(active);
    SB_Save->setEnabled(active && CanEditCurrentDictionary());
    ShowCodeOptions();
    LBHint->setVisible(CanEditCurrentDictionary() && CanChangeCodes());
    // The hint's visibility carries the combined right to the two buttons. isVisibleTo is used
    // because isVisible would be false as long as the window itself is not yet shown, and the
    // buttons would then be disabled for that reason alone.
    SB_InsertCode->setEnabled(LBHint->isVisibleTo(this));
    SB_DeleteCode->setEnabled(LBHint->isVisibleTo(this));
}

// Switches the window to the dictionary of the current node. Answers false when the node is no
// dictionary, has no registration item, belongs to a database dictionary or no registration
// exists; both pointers are then null. Errors in loading are passed on after everything has been
// taken back.
bool TMeth_EditDictionary::PrepareNode() {
    // The grid goes first, since its records are linked to objects of the dictionary whose pointer
    // is dropped next.
    FreeGrid();
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    {
        // Clearing the filter would otherwise call EDFilterChange at a moment when there is
        // neither grid nor dictionary.
        const QSignalBlocker blocker(EDFilter);
        EDFilter->clear();
    }
    auto* node = dynamic_cast<TQOMSY_Dictionary*>(QOMClass());
    if (!node) {
        SetControlText();
        return false;
    }
    TQClass_DictionaryRegistrationItem* item = node->RegistrationItem.get();
    if (!item || item->IsDatabaseDictionary() || !QuarvoDictionaryRegistration) return false;
    FDicRegItem = item;
    try {
        FCurrentDic = QuarvoDictionaryRegistration->LoadStreamDictionary(item->Descriptor());
        // The libraries are loaded before the grid is built, so a missing sign library of the
        // default standard ends the preparation before any grid exists.
        PrepareDic();
        BuildGrid();
    } catch (...) {
        // Leaves no half-prepared state: with both pointers null EditChange ignores input and the
        // preview stays white. The error is then raised again for the caller to show.
        FreeGrid();
        FDicRegItem = nullptr;
        FCurrentDic = nullptr;
        throw;
    }
    // Reset after the grid is built, so that anything which set the flags during loading does not
    // count as an unsaved edit.
    FDicChanged = false;
    FDicRegChanged = false;
    SetControlText();
    return true;
}

void TMeth_EditDictionary::PrepareDic() {
    if (!FDicRegItem) return;
    // When called without a current dictionary, takes the instance already loaded under the same
    // descriptor; if there is none, nothing is done.
    if (!FCurrentDic) FCurrentDic = FindLoadedDictionary(FDicRegItem->Descriptor());
    if (!FCurrentDic) return;
    const int standard = FCurrentDic->Description()->DefaultStandard();
    // These two calls stand outside the try block on purpose: a failure for the default standard
    // reaches the caller, while one for a further standard does not.
    LoadSignLib(SignTableOf(standard), false);
    LoadSymbolLib(SymbolTableOf(standard), true);
    for (quint16 other : FCurrentDic->Codes()->Languages) {
        // The try block stands inside the loop, so a failure costs only its own standard and the
        // next ones are still loaded. If the sign library raises, the symbol library of that
        // standard is skipped too.
        try {
            LoadSignLib(SignTableOf(other), false);
            LoadSymbolLib(SymbolTableOf(other), true);
        } catch (...) {
            // A further standard's library may be missing: its signs then stay undrawn.
        }
    }
}

void TMeth_EditDictionary::ClearMethod() {
    // The grid is freed and the pointers are dropped before the base class does its part, so
    // nothing called from there can find the old dictionary through this window.
    FreeGrid();
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    TQuarvoMethodForm::ClearMethod();
}

void TMeth_EditDictionary::QOMEvent_RemoveObject() {
    // The same order as in ClearMethod: the window must hold no reference to the removed object's
    // dictionary when the base class handles the event.
    FreeGrid();
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    TQuarvoMethodForm::QOMEvent_RemoveObject();
}

// ---- the panels

void TMeth_EditDictionary::ShowCodeOptions() {
    // Set while the controls are filled, because setValue, setChecked and setCurrentIndex emit the
    // same signals as the user's input. Without it, moving the focus would write the cleared
    // values into the newly focused code and mark the dictionary as changed.
    const ScopedValue<bool> guard(InEditSet, true);
    const QList<QCheckBox*> checks = PNCodeOptions->findChildren<QCheckBox*>();
    // Everything is reset first, since the branches below fill only what they have. A code without
    // a definition for the focused standard therefore shows zeros and empty texts and not the
    // values of the record focused before.
    for (QCheckBox* box : checks) box->setChecked(false);
    for (QSpinBox* box : PNCodeOptions->findChildren<QSpinBox*>()) box->setValue(0);
    EdNormText->clear();
    EdFormel->clear();
    EDCat->clear();
    DDGram->setCurrentIndex(0);

    const bool changeCodes = CanChangeCodes();
    if (TQClass_DictionaryCode* code = FocusedCode()) {
        const int number = int(code->TranslateNumberType());
        // Only the numbers 1 to 6 have an entry of their own; 0 or an unexpected number such as 9
        // shows entry 0. The stored value stays as it is until the user selects something.
        CBBTrNType->setCurrentIndex(number >= 1 && number <= 6 ? number : 0);
        CBSyntaxOptionColon->setChecked(code->SyntaxOptionColon());
        CBSyntaxOptionParenthesis->setChecked(code->SyntaxOptionParenthesis());
        CBGraphicOptionRemoveSign->setChecked(code->GraphicOptionRemoveSign());
        CBTranslateOptionRemoveSeparator->setChecked(code->TranslateOptionRemoveSeparator());
        CBTranslateOptionUseCommaSeparator->setChecked(code->TranslateOptionUseCommaSeparator());
        CBSyntaxOptionMeasurementPoint->setChecked(code->SyntaxOptionMeasurementPoint());
        CBSyntaxOptionWellDesignPoint->setChecked(code->SyntaxOptionWellDesignPoint());
        CBTranslateOptionTopDepthOnly->setChecked(code->TranslateOptionTopDepthOnly());
        SelectOrFirst(CBGroup, code->CodeGroupOptionType());
        SelectOrFirst(CBSpezGraphic, code->SymbolLogGroup());
        EDCat->setText(code->CodeCategories());
        const int standard = CurrentLanguage();
        // A code may have no definition for this standard, and the lookup is skipped when no
        // column is focused (-1). In both cases the fields keep their reset state.
        if (const TQClass_DictionaryCodeDef* def =
                standard < 0 ? nullptr : code->CodeDefs()->FindCodeDef(quint16(standard))) {
            EdInt->setValue(def->Sign()->Intensity());
            EdNormText->setText(def->Norm());
            REGrafikTyp->setValue(def->Graphic()->GraphicType());
            REGrfSymb->setValue(def->Graphic()->SymbolNumber());
            RELineType->setValue(def->Graphic()->LineStyle());
            REDrawOrder->setValue(def->Graphic()->DrawOrder());
            RETextAlign->setValue(def->Graphic()->TextAlign());
            REProzentWert->setValue(def->Sign()->BarWide());
            EdFormel->setText(def->Sign()->PercentFormula());
            const int grammar = int(def->Grammar()->GrammarType());
            DDGram->setCurrentIndex(grammar >= 1 && grammar <= 4 ? grammar : 0);
            CBUseGram->setChecked(def->Grammar()->UseGrammar());
        }
        // Controls are enabled explicitly because DisableCodeOptions may have disabled them for
        // the record focused before. These need only the right to edit, which is tested at the
        // end; the groups that follow have further conditions.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 EdInt, REGrafikTyp, REGrfSymb, RELineType, REDrawOrder, RETextAlign, REProzentWert, EdFormel,
                 CBSpezGraphic, LBSpezGraphic, CBGroup, LBGroup, BTSigDlg, CBGraphicOptionRemoveSign,
                 CBTranslateOptionRemoveSeparator, CBTranslateOptionUseCommaSeparator})
            control->setEnabled(true);
        for (QWidget* control : std::initializer_list<QWidget*>{EdNormText, LBNormText, EDCat, CBBTrNType, LBBTrNType,
                                                                CBSyntaxOptionColon, CBSyntaxOptionParenthesis})
            control->setEnabled(changeCodes);
        const bool grammar = FDicRegItem && FDicRegItem->Dic_UGLDict();
        for (QWidget* control : std::initializer_list<QWidget*>{DDGram, CBUseGram}) control->setEnabled(grammar);
        const quint32 options = FDicRegItem ? FDicRegItem->Options() : 0;
        // Only the lowest three bits are compared, the higher ones do not matter: options 9 gives
        // 9 & 7 = 1 and enables the three boxes, options 10 gives 2 and disables them.
        const bool layerDictionary = (options & 7) == 1;
        for (QWidget* control : std::initializer_list<QWidget*>{CBSyntaxOptionMeasurementPoint,
                                                                CBSyntaxOptionWellDesignPoint,
                                                                CBTranslateOptionTopDepthOnly})
            control->setEnabled(layerDictionary);
        BTCodeTypes->setVisible(FCurrentDic && FCurrentDic->TypeParams()->Count() > 0);
    } else {
        CBBTrNType->setCurrentIndex(0);
        CBGroup->setCurrentIndex(0);
        CBSpezGraphic->setCurrentIndex(0);
        if (TQClass_DictionaryParam* param = FocusedParam()) {
            const int standard = CurrentLanguage();
            // A parameter has nothing but a norm to show here, and only when it has a definition
            // for the focused standard.
            if (const TQClass_DictionaryParamDef* def =
                    standard < 0 ? nullptr : param->ParamDefs()->FindParamDef(quint16(standard)))
                EdNormText->setText(def->Norm());
            DisableCodeOptions(true);
        } else if (TQClass_DictionaryTypeParam* typeParam = FocusedTypeParam()) {
            // For a type parameter the norm field serves to show and edit its option number;
            // EditChange converts the text back into a number.
            EdNormText->setText(QString::number(typeParam->TypeOption()));
            DisableCodeOptions(true);
            // Has to follow DisableCodeOptions, which hides the button.
            BTCodeTypes->setVisible(FCurrentDic->TypeParams()->Count() > 0);
        } else {
            DisableCodeOptions(false);
        }
    }
    // Comes after all branches so that it overrides whatever they enabled: without the right to
    // edit, the values stay visible but no control accepts input, and the types button is hidden.
    if (!CanEditCurrentDictionary()) DisableCodeOptions(false);
    // a label shows the state of the control it names
    for (const auto& [label, text] : FSignLabels)
        if (label->buddy() && label != LBNormText) label->setEnabled(label->buddy()->isEnabled());
    // These three labels belong to the options panel and are not in FSignLabels, so the loop above
    // does not reach them.
    for (QLabel* label : {LBBTrNType, LBGroup, LBSpezGraphic}) label->setEnabled(label->buddy()->isEnabled());
    // Only requests a repaint; MonBoxPaint then reads the focused code itself, so no sign has to
    // be handed over.
    FMonBox->update();
}

// Disables both panels as a whole and then decides about the norm field alone: ANormEnabled is
// true for parameters and type parameters, whose single editable value stands there.
void TMeth_EditDictionary::DisableCodeOptions(bool ANormEnabled) {
    // The Types button stands in the options panel but is none of its controls: it is only hidden here and never
    // disabled, so that it opens the types dialog wherever it is shown.
    for (QWidget* panel : {PNCodeOpt, PNCodeSign})
        for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != FMonBox && control != BTCodeTypes) control->setEnabled(false);
    // Set after the loop, which has just disabled the field along with the others.
    EdNormText->setEnabled(ANormEnabled);
    LBNormText->setEnabled(ANormEnabled);
    BTCodeTypes->setVisible(false);
}

// Stores the value of one control, told apart by the sender's address. Settings of the code are
// tried first, then the norm field, which also serves parameters and type parameters, and last the
// values that need both a code and a standard.
void TMeth_EditDictionary::EditChange(QObject* ASender) {
    // Leaves when the controls are being filled by ShowCodeOptions or when no dictionary is
    // loaded.
    if (InEditSet || !FDicRegItem || !FCurrentDic) return;
    TQClass_DictionaryCode* code = FocusedCode();
    const int standard = CurrentLanguage();
    const auto checked = [&](QCheckBox* ABox) { return ASender == ABox; };
    if (code) {
        bool stored = true;
        // currentIndex is -1 when a list has no selection; qMax turns this into 0, so no negative
        // number is cast into the stored type.
        if (ASender == CBBTrNType)
            code->SetTranslateNumberType(static_cast<TDictCodeTranslateNumberType>(qMax(0, CBBTrNType->currentIndex())));
        else if (ASender == CBSpezGraphic)
            code->SetSymbolLogGroup(quint8(qMax(0, CBSpezGraphic->currentIndex())));
        else if (ASender == CBGroup)
            code->SetCodeGroupOptionType(qMax(0, CBGroup->currentIndex()));
        else if (checked(CBSyntaxOptionColon))
            code->SetSyntaxOptionColon(CBSyntaxOptionColon->isChecked());
        else if (checked(CBSyntaxOptionParenthesis))
            code->SetSyntaxOptionParenthesis(CBSyntaxOptionParenthesis->isChecked());
        else if (checked(CBGraphicOptionRemoveSign))
            code->SetGraphicOptionRemoveSign(CBGraphicOptionRemoveSign->isChecked());
        else if (checked(CBTranslateOptionRemoveSeparator))
            code->SetTranslateOptionRemoveSeparator(CBTranslateOptionRemoveSeparator->isChecked());
        else if (checked(CBTranslateOptionUseCommaSeparator))
            code->SetTranslateOptionUseCommaSeparator(CBTranslateOptionUseCommaSeparator->isChecked());
        else if (checked(CBSyntaxOptionMeasurementPoint))
            code->SetSyntaxOptionMeasurementPoint(CBSyntaxOptionMeasurementPoint->isChecked());
        else if (checked(CBSyntaxOptionWellDesignPoint))
            code->SetSyntaxOptionWellDesignPoint(CBSyntaxOptionWellDesignPoint->isChecked());
        else if (checked(CBTranslateOptionTopDepthOnly))
            code->SetTranslateOptionTopDepthOnly(CBTranslateOptionTopDepthOnly->isChecked());
        else
            stored = false;
        // stored is false when the sender is none of the controls above; the change then goes on
        // to the parts for the norm and the single standard.
        if (stored) {
            FDicChanged = true;
            return;
        }
    }
    if (ASender == EdNormText) {
        if (code && standard >= 0) {
            // Only trailing spaces are removed, leading ones are kept: "  A 1 " is stored as "  A
            // 1". The field itself is not rewritten, so the user can go on typing after a space.
            QString text = EdNormText->text();
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
            code->CodeDefs()->LanguageCodeDefNeeded(quint16(standard))->SetNorm(text);
        } else if (TQClass_DictionaryParam* param = FocusedParam()) {
            if (TQClass_DictionaryParamDef* def =
                    standard < 0 ? nullptr : param->ParamDefs()->FindParamDef(quint16(standard)))
                def->SetNorm(EdNormText->text());
        } else if (TQClass_DictionaryTypeParam* typeParam = FocusedTypeParam()) {
            typeParam->SetTypeOption(quint32(StrToInt(EdNormText->text())));
        } else {
            return;
        }
        FDicChanged = true;
        return;
    }
    // Everything below belongs to a code and needs a focused column; for parameters and type
    // parameters the norm was the only value to store.
    if (!code || standard < 0) return;
    if (ASender == EDCat) {
        const QString categories = EDCat->text().trimmed();
        code->SetCodeCategories(categories);
        // The categories are also kept as the comment of the record's first value, so the grid's
        // record has to be updated together with the code or the two would differ until the grid
        // is built again.
        if (TQClass_Record* record = FEditGrid ? FEditGrid->FocusedQuarvoRecord() : nullptr)
            record->MEMValues()->RecordValueNeeded(0)->MesValueExtensionNeed()->SetMesComment(categories);
        FDicChanged = true;
        return;
    }
    // Asks for a definition of the focused standard even if the code had none when it was shown,
    // so that a first value can be entered for a standard.
    TQClass_DictionaryCodeDef* def = code->CodeDefs()->LanguageCodeDefNeeded(quint16(standard));
    // The narrowing casts in this chain lose nothing, because the spin boxes limit their values to
    // the ranges set in BuildCodeSignPanel.
    if (ASender == EdInt) def->Sign()->SetIntensity(quint8(EdInt->value()));
    else if (ASender == REGrafikTyp) def->Graphic()->SetGraphicType(quint16(REGrafikTyp->value()));
    else if (ASender == REGrfSymb) def->Graphic()->SetSymbolNumber(quint16(REGrfSymb->value()));
    else if (ASender == RELineType) def->Graphic()->SetLineStyle(quint8(RELineType->value()));
    else if (ASender == REDrawOrder) def->Graphic()->SetDrawOrder(quint8(REDrawOrder->value()));
    else if (ASender == RETextAlign) def->Graphic()->SetTextAlign(quint8(RETextAlign->value()));
    else if (ASender == REProzentWert) def->Sign()->SetBarWide(quint8(REProzentWert->value()));
    else if (ASender == EdFormel) def->Sign()->SetPercentFormula(EdFormel->text().trimmed());
    else if (ASender == DDGram) {
        const int index = DDGram->currentIndex();
        // Entry 0 and a missing selection are both stored as unknown; entries 1 to 4 are stored
        // under their own number, the counterpart of the check in ShowCodeOptions.
        def->Grammar()->SetGrammarType(index >= 1 && index <= 4 ? static_cast<TCWB_GrammatikType>(index)
                                                                : TCWB_GrammatikType::gcgrat_unknown);
    } else if (ASender == CBUseGram) def->Grammar()->SetUseGrammar(CBUseGram->isChecked());
    FDicChanged = true;
}

// Draws the sample for the focused code and standard: a brush-style fill for graphic type 7 when
// the dictionary's option bits equal 1, otherwise the code's sign. It reads the dictionary
// directly, so it shows edits made since the last fill of the panels.
void TMeth_EditDictionary::MonBoxPaint(QPainter& APainter, const QRect& AClientRect) {
    // Painted before any test, so the box is plain white when no code or no column is focused.
    APainter.fillRect(AClientRect, Qt::white);
    const int standard = CurrentLanguage();
    TQClass_DictionaryCode* code = FocusedCode();
    if (!FDicRegItem || standard < 0 || !code) return;
    const TQClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(quint16(standard));
    if ((FDicRegItem->Options() & 7) == 1 && def && def->Graphic()->GraphicType() == 7) {
        // Leaves a margin of 8 pixels on each side: the box of 111 by 87 gives a sample of 95 by
        // 71.
        const QRect inner = AClientRect.adjusted(8, 8, -8, -8);
        if (DictionaryBrushStyleSample) {
            DictionaryBrushStyleSample(APainter, inner, def->Sign()->Sign1(), def->Sign()->BackColor(),
                                       def->Sign()->SignColor());
        } else {
            // While the slot is empty only the outline is drawn. drawRect with a one-pixel pen
            // covers one pixel more than the given width and height, so the rectangle is made 94
            // by 70 to cover exactly the 95 by 71 of the sample.
            APainter.setBrush(Qt::NoBrush);
            APainter.drawRect(inner.adjusted(0, 0, -1, -1));
        }
        return;
    }
    TCodeEditSign sign;
    sign.SignTab = SignTableOf(standard);
    // White is the background for a code without a definition in this standard; a definition
    // replaces it with its own colour below.
    sign.BackCol = 0xFFFFFF;
    if (def) {
        sign.SignNr1 = def->Sign()->Sign1();
        sign.SignNr2 = def->Sign()->Sign2();
        sign.BackCol = def->Sign()->BackColor();
        sign.PenCol = def->Sign()->SignColor();
    }
    ShowCodeEditSign(APainter, AClientRect, sign, 200);
}

} // namespace quarvo
