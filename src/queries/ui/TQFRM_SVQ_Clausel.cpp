/*
 * Builds four property pages for a clause of a layer query and keeps each in step with the object
 * it edits. SetPropertyClassObject caches the enclosing objects, SetupEdits copies the object into
 * the widgets, and the change handlers write user input back and then call PropertyChange.
 * FInSetup separates the two directions: filling code holds it through TSetupScope, and the
 * handlers are wrapped by TQueryPageGuard on the same flag. The transition and attribute pages
 * share TSVQCodeConditions, which reaches its page's current object through callbacks. Option
 * indexes are cast directly to and from enum values, so button order and enumerator order must
 * agree.
 */
#include "queries/ui/TQFRM_SVQ_Clausel.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QSize>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_Clausel)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_ClauselTreePos)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_ClauselTransition)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_ClauselAttributes)

bool IsTreeSyntaxObjectType(const QString& AObjectTypeDesc) {
    // The whole name has to match, ignoring case: "snuisag" gives true, while "SNUISAG2" or an
    // empty name gives false.
    for (const char* type : {"ABDBTARV", "AWEKRLP", "SNUISAG"})
        if (AObjectTypeDesc.compare(QLatin1String(type), Qt::CaseInsensitive) == 0) return true;
    return false;
}

namespace {

const QString SeveralCodesText = QStringLiteral(
    "Several codes can be entered separated by commas. The search is successful, if minimum one code is found.");

// Gives each button of the group a row of its own, in index order. The stretch of 1 lets the
// button take the width left after the indent.
void AddOptions(QVBoxLayout* ALayout, const TSVQOptionGroup& AGroup, int AIndent = 0) {
    for (TQuarvoRadioButton* button : AGroup.Buttons()) {
        auto* row = new QHBoxLayout;
        row->addSpacing(AIndent);
        row->addWidget(button, 1);
        ALayout->addLayout(row);
    }
}

// The example description of the tree-position page, painted with its labels.
class TSVQTreePosPicture : public QWidget {
public:
    // The size is fixed because the outlines laid over the picture use absolute pixel positions.
    // Changing it, the row pitch or the label width means adjusting the rectangles in the
    // tree-position page's constructor too.
    explicit TSVQTreePosPicture(QWidget* AParent) : QWidget(AParent) { setFixedSize(360, 92); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const int labelWidth = 110;
        const QString lines[][2] = {{GetText(4041), QStringLiteral("Sand, gravelly, silty")},
                                    {GetText(4044), QStringLiteral("gravelly")},
                                    {GetText(4044), QStringLiteral("silty")}};
        // Rows start at y = 8, 34 and 60 and are 24 high, so the last ends at 84 within the height
        // of 92. The second column starts at x = 8 + 110 + 8 = 126, just inside the outlines that
        // begin at x = 118.
        for (int i = 0; i < 3; ++i) {
            const QRect row(8, 8 + i * 26, width() - 16, 24);
            painter.drawText(row.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, lines[i][0]);
            painter.drawText(row.adjusted(labelWidth + 8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, lines[i][1]);
        }
    }
};

// Creates a border to lie over the picture. As a child widget it is drawn after the parent's own
// painting, so the transparent background is what keeps the text below visible. The parent deletes
// it.
QFrame* NewOutline(QWidget* AParent, const QRect& AGeometry, const char* AName) {
    auto* frame = new QFrame(AParent);
    frame->setObjectName(QLatin1String(AName));
    frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid navy; background: transparent; }"));
    // Lets mouse events pass through to the widget below.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(AGeometry);
    return frame;
}

} // namespace

// ---- TQFRM_SVQ_Clausel

TQFRM_SVQ_Clausel::TQFRM_SVQ_Clausel(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBName(new TQuarvoLabel(FramePanel)),
      EDName(new TQuarvoEdit(FramePanel)), LBField(NewCaption(FramePanel, GetText(4094))),
      CBField(new TQuarvoCBDropDownList(FramePanel)), LBCodes(NewCaption(FramePanel, QString())),
      MECodes(new TQuarvoMemo(FramePanel)), LBQuant(NewCaption(FramePanel, QString())),
      EDQuant(new TQuarvoEdit(FramePanel)), LBFZ(NewCaption(FramePanel, QString())), EDFZ(new TQuarvoEdit(FramePanel)) {
    // FramePanel is the parent of all the other widgets, so it must stay declared before them in
    // the class: members are initialised in declaration order, not in the order of the initialiser
    // list.
    SetAlignClient(true);
    SetAutoClassValid(true);
    const std::pair<QWidget*, const char*> names[] = {{EDName, "EDName"},   {CBField, "CBField"}, {LBCodes, "LBCodes"},
                                                      {MECodes, "MECodes"}, {LBQuant, "LBQuant"}, {EDQuant, "EDQuant"},
                                                      {LBFZ, "LBFZ"},       {EDFZ, "EDFZ"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
    // The dictionary is looked up through a callback because neither the query nor the clause is
    // known yet at construction; both arrive later with SetPropertyClassObject.
    CodeButtons = std::make_unique<TSVQCodeButtons>(FramePanel, MECodes, FInSetup,
                                                    [this] { return ClauselDictionary(ParentQuery, Clausel()); });
    LBName->SetCaption(GetTextColon(2051));
    // This is the caption for the ordinary code syntax; SetPropertyClassObject replaces it for
    // tree-syntax object types.
    LBCodes->SetCaption(GetText(4086) + QLatin1Char('\n') + SeveralCodesText + QLatin1Char(' ') + GetText(4096));
    LBQuant->SetCaption(GetText(4087) + QLatin1Char('\n') +
                        QStringLiteral("An empty statement allows any quantificators, a list (example: 1,2) allows "
                                       "only the used quantificators."));
    LBFZ->SetCaption(GetText(4095) + QLatin1Char('\n') +
                     QStringLiteral("An empty specification ignores the added symbols ! or ?. By entering ! or ? or "
                                    "!,? the search can be confined to the codes, that contain these symbols."));
    MECodes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MECodes->setFixedHeight(60);

    auto* layout = new QVBoxLayout(FramePanel);
    auto* name = new QHBoxLayout;
    name->addWidget(LBName);
    name->addWidget(EDName, 1);
    layout->addLayout(name);
    layout->addWidget(LBField);
    layout->addWidget(CBField);
    layout->addWidget(LBCodes);
    auto* codes = new QHBoxLayout;
    codes->addWidget(MECodes, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CodeButtons->DictButton);
    buttons->addWidget(CodeButtons->WildButton);
    buttons->addStretch(1);
    codes->addLayout(buttons);
    layout->addLayout(codes);
    // The casts give the braced list one element type; labels and edits mixed would not let the
    // compiler deduce it.
    for (QWidget* w : {static_cast<QWidget*>(LBQuant), static_cast<QWidget*>(EDQuant), static_cast<QWidget*>(LBFZ),
                       static_cast<QWidget*>(EDFZ)})
        layout->addWidget(w);
    layout->addStretch(1);

    // textChanged and currentIndexChanged also fire when code sets a value, not just when the user
    // types. Without the guard, SetupEdits would write half-filled widgets back into the object
    // and report changes nobody made.
    const TQueryPageGuard guarded(FInSetup);
    connect(EDName, &QLineEdit::textChanged, this, guarded([this] { EDNameChange(); }));
    connect(CBField, &QComboBox::currentIndexChanged, this, guarded([this] { CBFieldChange(); }));
    connect(MECodes, &QPlainTextEdit::textChanged, this, guarded([this] { MECodesChange(); }));
    connect(EDQuant, &QLineEdit::textChanged, this, guarded([this] { EDQuantChange(); }));
    connect(EDFZ, &QLineEdit::textChanged, this, guarded([this] { EDFZChange(); }));
    // Makes the panel at least 480 wide and leaves the height to the layout: a hint of 430 x 300
    // becomes 480 x 300.
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(480, 0)));
}

// Gives null when no object is set or when it has another type, so callers test the result before
// use.
TQClass_SVQ_Clausel* TQFRM_SVQ_Clausel::Clausel() const {
    return dynamic_cast<TQClass_SVQ_Clausel*>(GetPropertyClassObject());
}

// Runs before SetupEdits can fill the field list, since that list depends on ParentQuery. A null
// property clears ParentQuery and counts as ordinary syntax, which leaves the quantifier and mark
// fields visible.
void TQFRM_SVQ_Clausel::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
    const bool treeSyntax = ParentQuery && IsTreeSyntaxObjectType(ParentQuery->ObjectTypeDesc());
    for (QWidget* w : {static_cast<QWidget*>(LBQuant), static_cast<QWidget*>(EDQuant), static_cast<QWidget*>(LBFZ),
                       static_cast<QWidget*>(EDFZ)})
        w->setVisible(!treeSyntax);
    if (treeSyntax) LBCodes->SetCaption(GetText(4086) + QLatin1Char(' ') + GetText(9113));
}

// Copies the clause into the widgets. Without a clause it returns early and leaves the widgets as
// they are.
void TQFRM_SVQ_Clausel::SetupEdits() {
    TQClass_SVQ_Clausel* clausel = Clausel();
    if (!clausel) return;
    // Must be in force before the first widget is touched, because each setter below can emit a
    // change signal.
    const TSetupScope scope(FInSetup);
    EDName->setText(clausel->ClauselName());
    CBField->clear();
    // Without a query or the global type definitions the list stays empty, and no field is
    // selected.
    if (ParentQuery && QuarvoObjectTypeDefinitions) {
        TStringList fields;
        QuarvoObjectTypeDefinitions->SetupSVQClauselFieldNames(
            QuarvoObjectTypeDefinitions->GetLayerQueryTableDescriptor(ParentQuery->ObjectTypeDesc()), fields);
        for (int i = 0; i < fields.Count(); ++i) CBField->addItem(fields[i]);
    }
    // A combo box selects its first item by itself when an item is added to an empty list.
    // Resetting to -1 keeps a stored field that is not listed from appearing as the first entry.
    CBField->setCurrentIndex(-1);
    // Compares the bracketed part of each item with the stored field, using the same extraction as
    // CBFieldChange, so a field stored from an item finds that item again. With duplicates the
    // first match wins; with no match the index stays at -1.
    for (int i = 0; i < CBField->count(); ++i)
        if (LastBracketContent(CBField->itemText(i), u'[', u']') == clausel->ClauselField()) {
            CBField->setCurrentIndex(i);
            break;
        }
    // A clause without a search definition shows three empty fields, and the matching handlers
    // then write nothing.
    const TQClass_SVQ_SearchDef* def = clausel->ClauselDef();
    MECodes->setPlainText(def ? def->SingleDef() : QString());
    EDQuant->setText(def ? def->SingleQuant() : QString());
    EDFZ->setText(def ? def->SingleFZ() : QString());
}

void TQFRM_SVQ_Clausel::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Keeps the sample values out of any clause that is set, as the setters below emit the same
    // signals as typing.
    const TSetupScope scope(FInSetup);
    EDName->setText(QStringLiteral("Sand"));
    CBField->SetQuarvoHelpText(QStringLiteral("Petro"));
    MECodes->setPlainText(QStringLiteral("S%"));
}

// Stores the name before refreshing the displayed class name and reporting the change, so both
// work with the new value. The edit itself is not rewritten, which leaves the user's text and
// cursor alone while typing.
void TQFRM_SVQ_Clausel::EDNameChange() {
    if (TQClass_SVQ_Clausel* clausel = Clausel()) {
        clausel->SetClauselName(TrimmedName(EDName->text()));
        RefreshClassName();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_Clausel::CBFieldChange() {
    TQClass_SVQ_Clausel* clausel = Clausel();
    // Index -1 means that nothing is selected. Leaving here keeps the stored field instead of
    // replacing it with an empty one.
    if (!clausel || CBField->currentIndex() < 0) return;
    clausel->SetClauselField(LastBracketContent(CBField->currentText(), u'[', u']'));
    PropertyChange(LayerQueryPageChangeCode);
}

// Trims just the ends of the whole text: " S%, G " is stored as "S%, G", while blanks and line
// breaks between codes stay.
void TQFRM_SVQ_Clausel::MECodesChange() {
    TQClass_SVQ_Clausel* clausel = Clausel();
    if (!clausel || !clausel->ClauselDef()) return;
    clausel->ClauselDef()->SetSingleDef(MECodes->toPlainText().trimmed());
    PropertyChange(LayerQueryPageChangeCode);
}

// An emptied field is stored as an empty string, which the caption explains as allowing any
// quantifier; " 1,2 " is stored as "1,2".
void TQFRM_SVQ_Clausel::EDQuantChange() {
    TQClass_SVQ_Clausel* clausel = Clausel();
    if (!clausel || !clausel->ClauselDef()) return;
    clausel->ClauselDef()->SetSingleQuant(EDQuant->text().trimmed());
    PropertyChange(LayerQueryPageChangeCode);
}

// Works like EDQuantChange for the added symbols: " !,? " becomes "!,?", and an empty text means
// that the symbols are ignored.
void TQFRM_SVQ_Clausel::EDFZChange() {
    TQClass_SVQ_Clausel* clausel = Clausel();
    if (!clausel || !clausel->ClauselDef()) return;
    clausel->ClauselDef()->SetSingleFZ(EDFZ->text().trimmed());
    PropertyChange(LayerQueryPageChangeCode);
}

// ---- TQFRM_SVQ_ClauselTreePos

TQFRM_SVQ_ClauselTreePos::TQFRM_SVQ_ClauselTreePos(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBCaption(NewCaption(FramePanel, GetText(4097))),
      Options(FramePanel, {GetText(4098), GetText(4099), GetText(4100)}), Picture(new TSVQTreePosPicture(FramePanel)) {
    Picture->setObjectName(QStringLiteral("Picture"));
    // the whole description, the main level, the attributes
    Frames << NewOutline(Picture, QRect(4, 4, 352, 84), "FrameAll")
           << NewOutline(Picture, QRect(118, 6, 150, 28), "FrameMain")
           << NewOutline(Picture, QRect(118, 32, 150, 56), "FrameAttr");
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBCaption);
    AddOptions(layout, Options);
    layout->addWidget(Picture);
    layout->addStretch(1);
    const TQueryPageGuard guarded(FInSetup);
    // clicked comes from user action and not from selecting a button in code, so SetupEdits has to
    // call ShowFrame itself.
    for (TQuarvoRadioButton* button : Options.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { OptionClick(); }));
    // Until an object is set, this leaves one outline visible; otherwise all three would lie over
    // each other.
    ShowFrame(0);
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SVQ_ClauselTreePos* TQFRM_SVQ_ClauselTreePos::TreePos() const {
    return dynamic_cast<TQClass_SVQ_ClauselTreePos*>(GetPropertyClassObject());
}

// Frames and option buttons share one index: 0 outlines the whole description, 1 the main level
// and 2 the attributes. An index outside the list hides all of them.
void TQFRM_SVQ_ClauselTreePos::ShowFrame(int AIndex) {
    for (int i = 0; i < Frames.size(); ++i) Frames[i]->setVisible(i == AIndex);
}

void TQFRM_SVQ_ClauselTreePos::SetupEdits() {
    TQClass_SVQ_ClauselTreePos* pos = TreePos();
    if (!pos) return;
    const TSetupScope scope(FInSetup);
    // The stored enum value serves as both button index and frame index. A new position therefore
    // needs an enumerator, an option text and an outline at the same place in each order.
    Options.Select(int(pos->ClauselTreePosition()));
    ShowFrame(int(pos->ClauselTreePosition()));
}

void TQFRM_SVQ_ClauselTreePos::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    Options.Select(0);
    ShowFrame(0);
}

// Writes the chosen position, then moves the outline to match, and reports last so that listeners
// find the object already updated.
void TQFRM_SVQ_ClauselTreePos::OptionClick() {
    if (TQClass_SVQ_ClauselTreePos* pos = TreePos()) {
        pos->SetClauselTreePosition(TSVQ_CodePosTree(Options.Selected()));
        ShowFrame(Options.Selected());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// ---- TSVQCodeConditions

TSVQCodeConditions::TSVQCodeConditions(QWidget* AParent, const bool& AInSetup, int AConfineText,
                                       std::function<TQClass_Dictionary*()> ADictionary, std::function<bool()> AActs,
                                       std::function<TQClass_SVQ_SearchDef*()> AMust,
                                       std::function<TQClass_SVQ_SearchDef*()> AOEDef,
                                       std::function<void(TSVQ_CodePosOnlyExcl)> AWriteOE,
                                       std::function<void()> AChanged)
    : LBMust(NewCaption(AParent, GetText(4102))),
      MustEdits(new TSVQSearchDefEdits(AParent, AInSetup, ADictionary, std::move(AMust), AChanged)),
      LBOE(NewCaption(AParent, GetText(AConfineText))), OEOptions(AParent, {GetText(4116), GetText(4117)}),
      OEEdits(new TSVQSearchDefEdits(AParent, AInSetup, ADictionary, std::move(AOEDef), AChanged)) {
    MustEdits->setObjectName(QStringLiteral("MustEdits"));
    OEEdits->setObjectName(QStringLiteral("OEEdits"));
    // Both groups of buttons get the same condition for acting, which the pages tie to having an
    // enclosing clause.
    for (TSVQSearchDefEdits* edits : {MustEdits, OEEdits}) edits->Buttons.Acts = AActs;
    // AInSetup is a reference to the page's own flag, not a snapshot, so the page must outlive
    // these connections.
    const TQueryPageGuard guarded(AInSetup);
    // The handler captures this, so the object must stay at the address where it was built; as a
    // direct member of its page it does. Copying or moving it would leave the handler pointing at
    // the old one.
    for (TQuarvoRadioButton* button : OEOptions.Buttons())
        QObject::connect(button, &QRadioButton::clicked, AParent, guarded([this, AWriteOE, AChanged] {
                             // The value is written before the change is reported; in the other
                             // order a listener would still read the old choice.
                             AWriteOE(TSVQ_CodePosOnlyExcl(OEOptions.Selected()));
                             AChanged();
                         }));
}

// Kept apart from the constructor so that a page can place its own options above these widgets.
// The order of the calls is the order from top to bottom.
void TSVQCodeConditions::AddTo(QVBoxLayout* ALayout) {
    ALayout->addWidget(LBMust);
    ALayout->addWidget(MustEdits);
    ALayout->addWidget(LBOE);
    AddOptions(ALayout, OEOptions);
    ALayout->addWidget(OEEdits);
}

// Takes no setup scope of its own: the caller must already hold one, as SetupEdits does on both
// pages.
void TSVQCodeConditions::Setup(const TQClass_SVQ_SearchDef* AMust, TSVQ_CodePosOnlyExcl AOE,
                               const TQClass_SVQ_SearchDef* AOEDef) {
    MustEdits->Setup(AMust);
    OEOptions.Select(int(AOE));
    OEEdits->Setup(AOEDef);
}

// Switches both halves together. Whether they apply is decided by the EnableEdits of the page,
// which knows its own options.
void TSVQCodeConditions::SetEnabled(bool AEnabled) {
    LBMust->setEnabled(AEnabled);
    MustEdits->SetFieldsEnabled(AEnabled);
    LBOE->setEnabled(AEnabled);
    OEOptions.SetEnabled(AEnabled);
    OEEdits->SetFieldsEnabled(AEnabled);
}

// ---- TQFRM_SVQ_ClauselTransition

TQFRM_SVQ_ClauselTransition::TQFRM_SVQ_ClauselTransition(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBCaption(NewCaption(FramePanel, GetText(4101))),
      Options(FramePanel, {GetText(4098), GetText(4103), GetText(4104), GetText(4112)}),
      CBTransition(new TQuarvoCheckBox(FramePanel)), LBAndOr(new TQuarvoLabel(FramePanel)),
      CBSequence(new TQuarvoCheckBox(FramePanel)),
      Conditions(
          FramePanel, FInSetup, 4107, [this] { return ClauselDictionary(ParentQuery, ParentClausel); },
          [this] { return ParentClausel != nullptr; },
          [this] { return Transition() ? Transition()->ClauselMainMust() : nullptr; },
          [this] { return Transition() ? Transition()->ClauselMainOEDef() : nullptr; },
          [this](TSVQ_CodePosOnlyExcl AValue) {
              // Transition() is evaluated at each call, so the choice goes to the object set at
              // that moment, and is dropped when there is none.
              if (Transition()) Transition()->SetClauselMainOE(AValue);
          },
          [this] { PropertyChange(LayerQueryPageChangeCode); }) {
    SetAutoClassValid(true);
    CBTransition->setObjectName(QStringLiteral("CBTransition"));
    CBSequence->setObjectName(QStringLiteral("CBSequence"));
    CBTransition->setText(GetText(4105));
    LBAndOr->SetCaption(GetText(4121));
    CBSequence->setText(GetText(4106));

    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBCaption);
    AddOptions(layout, Options);
    auto* boxes = new QHBoxLayout;
    // Indents the two boxes by 20 pixels to set them off from the option rows above.
    boxes->addSpacing(20);
    boxes->addWidget(CBTransition);
    boxes->addWidget(LBAndOr);
    boxes->addWidget(CBSequence);
    boxes->addStretch(1);
    layout->addLayout(boxes);
    Conditions.AddTo(layout);
    layout->addStretch(1);

    const TQueryPageGuard guarded(FInSetup);
    for (TQuarvoRadioButton* button : Options.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { OptionClick(); }));
    // Both boxes share one handler, which reads the state of both.
    for (TQuarvoCheckBox* box : {CBTransition, CBSequence})
        connect(box, &QCheckBox::clicked, this, guarded([this] { CheckBoxClick(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(480, 0)));
}

TQClass_SVQ_ClauselTransition* TQFRM_SVQ_ClauselTransition::Transition() const {
    return dynamic_cast<TQClass_SVQ_ClauselTransition*>(GetPropertyClassObject());
}

// Refreshes the two cached parents that the callbacks given to Conditions read later. With a null
// property both become null, so the code buttons no longer act.
void TQFRM_SVQ_ClauselTransition::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
    ParentClausel = AProperty ? AProperty->GetParentClass<TQClass_SVQ_Clausel>() : nullptr;
}

void TQFRM_SVQ_ClauselTransition::SetupEdits() {
    TQClass_SVQ_ClauselTransition* transition = Transition();
    if (!transition) return;
    const TSetupScope scope(FInSetup);
    Options.Select(int(transition->ClauselTransition()));
    CBTransition->setChecked(transition->AllowTransition());
    CBSequence->setChecked(transition->AllowSequence());
    Conditions.Setup(transition->ClauselMainMust(), transition->ClauselMainOE(), transition->ClauselMainOEDef());
    // Has to come last, because EnableEdits reads the option and the boxes from the widgets, not
    // from the object.
    EnableEdits();
}

void TQFRM_SVQ_ClauselTransition::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    // This option together with ticked boxes is a state in which EnableEdits enables everything,
    // so the help sample shows the whole page as usable.
    Options.Select(int(TSVQ_CodePosMain::qcpm_can));
    CBTransition->setChecked(true);
    CBSequence->setChecked(true);
    Conditions.OEOptions.Select(int(TSVQ_CodePosOnlyExcl::qcp_only));
    Conditions.MustEdits->SetHelpSample(QStringLiteral("S,G"));
    EnableEdits();
}

// With "Codes may" and both boxes clear, the boxes are usable but the code parts are not; ticking
// either one enables them. Switching to the first option disables all of it, yet the ticks remain
// and count again when the user returns.
void TQFRM_SVQ_ClauselTransition::EnableEdits() {
    const int option = Options.Selected();
    const bool boxes = option == int(TSVQ_CodePosMain::qcpm_can) || option == int(TSVQ_CodePosMain::qcpm_must);
    CBTransition->setEnabled(boxes);
    LBAndOr->setEnabled(boxes);
    CBSequence->setEnabled(boxes);
    Conditions.SetEnabled(boxes && (CBTransition->isChecked() || CBSequence->isChecked()));
}

void TQFRM_SVQ_ClauselTransition::OptionClick() {
    if (TQClass_SVQ_ClauselTransition* transition = Transition()) {
        // The button index is cast straight to the enum, so the option texts in the constructor
        // must keep the order of TSVQ_CodePosMain.
        transition->SetClauselTransition(TSVQ_CodePosMain(Options.Selected()));
        EnableEdits();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// Writes both flags whichever box was clicked. The other one already agrees with the object, since
// SetupEdits filled it from there.
void TQFRM_SVQ_ClauselTransition::CheckBoxClick() {
    if (TQClass_SVQ_ClauselTransition* transition = Transition()) {
        transition->SetAllowTransition(CBTransition->isChecked());
        transition->SetAllowSequence(CBSequence->isChecked());
        // A click can tick the first box or clear the last one, which switches the code parts on
        // or off.
        EnableEdits();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

// ---- TQFRM_SVQ_ClauselAttributes

TQFRM_SVQ_ClauselAttributes::TQFRM_SVQ_ClauselAttributes(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBCaption(NewCaption(FramePanel, GetText(4108))),
      Options(FramePanel, {GetText(4098), GetText(4110), GetText(4111), GetText(4113)}),
      Conditions(
          FramePanel, FInSetup, 4119, [this] { return ClauselDictionary(ParentQuery, ParentClausel); },
          [this] { return ParentClausel != nullptr; },
          [this] { return Attributes() ? Attributes()->ClauselAttrMust() : nullptr; },
          [this] { return Attributes() ? Attributes()->ClauselAttrOEDef() : nullptr; },
          [this](TSVQ_CodePosOnlyExcl AValue) {
              // Looks up the current object at each call, as on the transition page, and writes
              // nothing when there is none.
              if (Attributes()) Attributes()->SetClauselAttrOE(AValue);
          },
          [this] { PropertyChange(LayerQueryPageChangeCode); }) {
    SetAutoClassValid(true);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBCaption);
    AddOptions(layout, Options);
    Conditions.AddTo(layout);
    layout->addStretch(1);
    const TQueryPageGuard guarded(FInSetup);
    for (TQuarvoRadioButton* button : Options.Buttons())
        connect(button, &QRadioButton::clicked, this, guarded([this] { OptionClick(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(480, 0)));
}

TQClass_SVQ_ClauselAttributes* TQFRM_SVQ_ClauselAttributes::Attributes() const {
    return dynamic_cast<TQClass_SVQ_ClauselAttributes*>(GetPropertyClassObject());
}

// The inherited call sets the object first; the parents are then read from AProperty itself, so
// they belong to the same object that Attributes() returns when the types match.
void TQFRM_SVQ_ClauselAttributes::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
    ParentClausel = AProperty ? AProperty->GetParentClass<TQClass_SVQ_Clausel>() : nullptr;
}

void TQFRM_SVQ_ClauselAttributes::SetupEdits() {
    TQClass_SVQ_ClauselAttributes* attributes = Attributes();
    if (!attributes) return;
    const TSetupScope scope(FInSetup);
    Options.Select(int(attributes->ClauselAttributes()));
    Conditions.Setup(attributes->ClauselAttrMust(), attributes->ClauselAttrOE(), attributes->ClauselAttrOEDef());
    // Follows the option's selection, since the enabled state is derived from the selected button.
    EnableEdits();
}

void TQFRM_SVQ_ClauselAttributes::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TSetupScope scope(FInSetup);
    // Chosen before EnableEdits so that the code parts appear enabled in the help sample.
    Options.Select(int(TSVQ_CodePosAttr::qcpa_can));
    Conditions.OEOptions.Select(int(TSVQ_CodePosOnlyExcl::qcp_only));
    EnableEdits();
}

// Depends on the option alone, as this page has no boxes: either of the two values enables all
// code parts, and the remaining options disable them.
void TQFRM_SVQ_ClauselAttributes::EnableEdits() {
    const int option = Options.Selected();
    Conditions.SetEnabled(option == int(TSVQ_CodePosAttr::qcpa_can) || option == int(TSVQ_CodePosAttr::qcpa_must));
}

// Stores the option, adapts the enabled parts and then reports. The cast relies on the option
// texts following the order of TSVQ_CodePosAttr.
void TQFRM_SVQ_ClauselAttributes::OptionClick() {
    if (TQClass_SVQ_ClauselAttributes* attributes = Attributes()) {
        attributes->SetClauselAttributes(TSVQ_CodePosAttr(Options.Selected()));
        EnableEdits();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

} // namespace quarvo
