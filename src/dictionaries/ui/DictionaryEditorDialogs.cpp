/*
 * Builds the modal dialogs for editing a dictionary: its settings, its standards, the type lists
 * of its codes, its tree structure, a sign's parameters and the places that use the dictionary.
 * Most of them are reached through the Execute functions near the end, which create the dialog on
 * the stack, position it, run it with ExecModal and turn the outcome into a return value. Some
 * dialogs collect input in a working copy that reaches the caller after OK, while others act on
 * the dictionary's own objects as soon as a button is clicked. Click handlers that do real work
 * mostly run inside GuardedCall. The standards dialog is a class used directly instead, and its
 * SetupEdits has to run before the dialog is shown.
 */
#include "dictionaries/ui/DictionaryEditorDialogs.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/StringList.h"
#include "base/QuarvoRootPath.h"
#include "platform/Paths.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/QuarvoShellDialogs.h"
#include "shell/TDlg_TGProp.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/SignBox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

// OK and Cancel at the bottom right of a dialog's column layout.
std::pair<QPushButton*, QPushButton*> AddOkCancel(QDialog& ADialog, QBoxLayout& ALayout) {
    auto* ok = new QPushButton(GetText(1651), &ADialog);
    ok->setObjectName(QStringLiteral("BtnOK"));
    auto* cancel = new QPushButton(GetText(1652), &ADialog);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    ALayout.addLayout(NewRightAlignedRow({ok, cancel}));
    // Only Cancel is wired here. The OK button is returned without a handler, because the dialogs
    // differ in what they check and store before they close, so a caller has to connect it itself.
    QObject::connect(cancel, &QPushButton::clicked, &ADialog, [&ADialog] { ADialog.done(mrCancel); });
    return {ok, cancel};
}

// The button belongs to AParent, which deletes it. AHint is a text number that GetText resolves,
// and the text appears only as a tool tip, since the button itself carries just the image.
QPushButton* ImageButton(QWidget* AParent, const char* AName, int AImage, quint16 AHint) {
    auto* button = new TQuarvoButton(AParent);
    button->setObjectName(QLatin1String(AName));
    button->SetQuarvoImage(AImage);
    button->setToolTip(GetText(AHint));
    return button;
}

// Gives an empty string both when no translation type table is loaded and when the table has no
// row for AStandard, so callers can use the result without testing the table first.
QString StandardName(quint16 AStandard) {
    const TQClass_TranslationType* row = GlobalTranslationTypes ? GlobalTranslationTypes->GetTranslationType(AStandard)
                                                                : nullptr;
    return row ? row->TranslationName() : QString();
}

// ---------------------------------------------------------------------------------------------------------------
// Dictionary settings

class TDlgSelDicSettings : public TQuarvoDlgForm {
public:
    // AItem is kept by pointer and has to outlive the dialog, and OkClick writes to it directly.
    // ADicOpt is copied into FDicOpt, so the caller's value stays as it was until
    // ExecuteDicSettingsDlg copies the result back. With AEdit false the same form serves as a
    // viewer with disabled fields and a single closing button.
    TDlgSelDicSettings(TQClass_DictionaryRegistrationItem& AItem, quint32 ADicOpt, bool AEdit, QWidget* AOwner)
        : TQuarvoDlgForm(AOwner), DicRegItem(&AItem), FDicOpt(ADicOpt) {
        setObjectName(QStringLiteral("TDlgSelDicSettings"));
        setWindowTitle(GetText(1869));
        auto* layout = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        auto* lName = new QLabel(GetTextColon(1087), this);
        lName->setObjectName(QStringLiteral("LName"));
        EDName = new QLineEdit(AItem.DisplayNameCLDefault(), this);
        EDName->setObjectName(QStringLiteral("EDName"));
        auto* lCut = new QLabel(GetTextColon(1791), this);
        lCut->setObjectName(QStringLiteral("LBCutChars"));
        EdCutChars = new QLineEdit(AItem.Delimiters(), this);
        EdCutChars->setObjectName(QStringLiteral("EdCutChars"));
        grid->addWidget(lName, 0, 0);
        grid->addWidget(EDName, 0, 1);
        grid->addWidget(lCut, 1, 0);
        grid->addWidget(EdCutChars, 1, 1);
        layout->addLayout(grid);
        // The order of this table fixes the option bits: entry i stands for bit 5 + i of FDicOpt.
        // A new or moved entry therefore shifts the meaning of the stored options, and the count
        // of five is repeated in both loops and in the size of FBoxes.
        const std::pair<const char*, quint16> boxes[] = {{"Cbx_NumbAsQuantity", 1763},
                                                         {"Cbx_KeyCombine", 1764},
                                                         {"Cbx_DecodeOnInput", 1765},
                                                         {"Cbx_FirstSeparator", 1766},
                                                         {"Cbx_KlartextNotAllowed", 2617}};
        // OptionClick reads the complete FBoxes array, whose later entries are still null while
        // this loop runs. The flag makes it return at once if it is reached before the array is
        // filled.
        FInSetup = true;
        for (int i = 0; i < 5; ++i) {
            auto* box = new QCheckBox(GetText(boxes[i].second), this);
            box->setObjectName(QLatin1String(boxes[i].first));
            // Entry 0 tests 1 << 5 = 32 and entry 4 tests 1 << 9 = 512. With FDicOpt = 288, that
            // is 256 + 32, the boxes for i = 0 and i = 3 start checked. The state is set before
            // the signal is connected, so this call does not reach OptionClick.
            box->setChecked(FDicOpt & (1u << (5 + i)));
            box->setEnabled(AEdit);
            connect(box, &QCheckBox::toggled, this, [this] { OptionClick(); });
            layout->addWidget(box);
            FBoxes[i] = box;
        }
        FInSetup = false;
        EdCutChars->setEnabled(AEdit);
        const bool used = QuarvoMeasurementDescription && QuarvoMeasurementDescription->DICT_DictionaryUsed(AItem, true);
        // The name can be edited only while the measurement description does not report the
        // dictionary as used. Without a loaded measurement description it counts as unused.
        // OkClick relies on this enabled state to decide whether the name is checked and stored at
        // all.
        EDName->setEnabled(AEdit && !used);
        auto [ok, cancel] = AddOkCancel(*this, *layout);
        if (!AEdit) {
            cancel->setText(GetText(3195));
            ok->hide();
        }
        connect(ok, &QPushButton::clicked, this, [this] { GuardedCall([&] { OkClick(); }); });
    }

    // Rewrites all five bits from the boxes, whichever box was clicked. The bits outside 5 to 9
    // pass through unchanged, so options this dialog does not show survive the edit. Unchecking
    // entry 1 in FDicOpt = 97 (64 + 32 + 1) leaves 33.
    void OptionClick() {
        if (FInSetup) return;
        for (int i = 0; i < 5; ++i) {
            if (FBoxes[i]->isChecked())
                FDicOpt |= 1u << (5 + i);
            else
                FDicOpt &= ~(1u << (5 + i));
        }
    }

    // Another registered dictionary shows the name already: its automatic name or its name in the interface
    // language, compared without regard to case. The node's own copy of an item stands in no collection, so the
    // program's registration is asked then; the item of the same descriptor is the item itself.
    bool NameTaken(const QString& AName) const {
        const TQ_Quarvo* collection = DicRegItem->ParentQuarvo;
        // The fallback applies only to an item without a parent collection. If neither source
        // gives a collection there is nothing to compare with, and the name counts as free.
        if (!collection && QuarvoDictionaryRegistration) collection = QuarvoDictionaryRegistration->RegistrationItems();
        if (!collection) return false;
        for (int i = 0; i < collection->Count(); ++i) {
            const auto* other = dynamic_cast<const TQClass_DictionaryRegistrationItem*>(collection->At(i));
            if (!other || other == DicRegItem ||
                other->Descriptor().compare(DicRegItem->Descriptor(), Qt::CaseInsensitive) == 0)
                continue;
            const TQClass_LocalizeStrings* names = other->DisplayName_LocalizeStrings();
            // An item without localized strings yields an empty name here. The test below skips an
            // empty one, so that a missing translation is not treated as a name of its own.
            const QString shown = names ? names->GetString(CurrentUILanguage) : QString();
            if (other->DisplayNameCLDefault().compare(AName, Qt::CaseInsensitive) == 0 ||
                (!shown.isEmpty() && shown.compare(AName, Qt::CaseInsensitive) == 0))
                return true;
        }
        return false;
    }

    // Checks first and writes afterwards: an empty or taken name shows a message, puts the focus
    // back into the field and leaves the dialog open with neither name nor delimiters stored. A
    // disabled name field skips both the checks and the renaming, so a dictionary in use keeps its
    // name while its delimiters can still be changed.
    void OkClick() {
        if (EDName->isEnabled()) {
            const QString name = EDName->text().trimmed();
            if (name.isEmpty()) {
                MsgDlgRes(1643, 1635, TMsgDlgType::mtError);
                EDName->setFocus();
                return;
            }
            if (NameTaken(name)) {
                MsgDlgResFmt(4171, {name}, 1635, TMsgDlgType::mtError);
                EDName->setFocus();
                return;
            }
            // Where the item has localized strings, the new name goes in as the string of the user
            // interface and the other way of naming is not touched. SetDisplayName is used only
            // for an item without such strings.
            if (TQClass_LocalizeStrings* names = DicRegItem->DisplayName_LocalizeStrings())
                names->SetUIString(name);
            else
                DicRegItem->SetDisplayName(name);
        }
        // The delimiters are trimmed, so blanks at either end of the field are not stored.
        DicRegItem->SetDelimiters(EdCutChars->text().trimmed());
        done(mrOk);
    }

    TQClass_DictionaryRegistrationItem* DicRegItem;
    // Working copy of the option bits, kept current by OptionClick and read by
    // ExecuteDicSettingsDlg after the dialog has closed with OK.
    quint32 FDicOpt;
    bool FInSetup = false;
    QLineEdit* EDName = nullptr;
    QLineEdit* EdCutChars = nullptr;
    QCheckBox* FBoxes[5] = {};
};

// ---------------------------------------------------------------------------------------------------------------
// Code types

class TDLG_DicEdit_CodeTypes : public TQuarvoDlgForm {
public:
    // Shows three identifier lists of ATypes side by side. The lists are used by pointer and not
    // copied, so Plus and Minus work on the lists of ATypes themselves, and both ADic and ATypes
    // have to outlive the dialog.
    TDLG_DicEdit_CodeTypes(TQClass_Dictionary& ADic, const QString& ASuffix, TQClass_DictionaryCodeTypes& ATypes)
        : Dic(&ADic), CTypes(&ATypes) {
        setObjectName(QStringLiteral("TDLG_DicEdit_CodeTypes"));
        setWindowTitle(GetText(2675) + QStringLiteral(" : ") + ASuffix);
        auto* layout = new QVBoxLayout(this);
        auto* page = new QGroupBox(GetText(2675), this);
        page->setObjectName(QStringLiteral("Typen"));
        auto* grid = new QGridLayout(page);
        // Each row holds the object names of the list and its two buttons, the text number of the
        // heading and the identifier list shown below it. The first heading appears without a
        // colon, the other two with one.
        const std::tuple<const char*, const char*, const char*, quint16, TQClass_IDList*> lists[] = {
            {"ViewTyp", "BtTypPlus", "BtTypMin", 2811, ATypes.Types()},
            {"ViewUeb", "BtUebPlus", "BtUebMin", 2813, ATypes.Transitions()},
            {"ViewAtt", "BtAttPlus", "BtAttMin", 2814, ATypes.Attributes()}};
        int column = 0;
        for (const auto& [view, plus, minus, text, ids] : lists) {
            // Every list takes two grid columns, so that its plus and minus buttons fit side by
            // side beneath it. The three lists start at columns 0, 2 and 4, and the buttons of the
            // second one stand in columns 2 and 3.
            grid->addWidget(new QLabel(text == 2811 ? GetText(text) : GetTextColon(text), page), 0, column, 1, 2);
            auto* list = new QListWidget(page);
            list->setObjectName(QLatin1String(view));
            grid->addWidget(list, 1, column, 1, 2);
            QPushButton* plusButton = ImageButton(page, plus, 154, 2811);
            QPushButton* minusButton = ImageButton(page, minus, 93, 2811);
            grid->addWidget(plusButton, 2, column);
            grid->addWidget(minusButton, 2, column + 1);
            plusButton->setEnabled(ADic.Description()->AllowCodeChange());
            minusButton->setEnabled(ADic.Description()->AllowCodeChange());
            // A plain local copy of the pointer, because ids is a structured binding and C++17
            // does not let a lambda capture one.
            TQClass_IDList* target = ids;
            connect(plusButton, &QPushButton::clicked, this, [this, list, target] { GuardedCall([&] { Plus(*list, *target); }); });
            connect(minusButton, &QPushButton::clicked, this, [this, list, target] { GuardedCall([&] { Minus(*list, *target); }); });
            // RefillAll walks these pairs, so it can only run once the loop has registered all
            // three views.
            FViews.emplace_back(list, target);
            column += 2;
        }
        layout->addWidget(page);
        auto [ok, cancel] = AddOkCancel(*this, *layout);
        connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
        RefillAll();
    }

    // Each identifier with the name the dictionary lists for it: its type's name, or the identifier again when no
    // type parameter has it.
    void Refill(QListWidget& AView, const TQClass_IDList& AIds) {
        AView.clear();
        TStringList names;
        // The names come back in a separate list and are matched to the identifiers by position.
        // The loop below stops at the shorter of the two lists, so it never reads past either end.
        Dic->TYPES_GetTypeList(AIds, names, false);
        for (int i = 0; i < AIds.Count() && i < names.Count(); ++i) {
            const quint32 id = AIds.GetID(i);
            auto* item = new QListWidgetItem(names.Strings(i) + QStringLiteral("  ") + QString::number(id));
            // The identifier is stored with the row because the visible text mixes it with the
            // name. Minus reads it from here and has no need to take the text apart.
            item->setData(Qt::UserRole, id);
            AView.addItem(item);
        }
    }
    void RefillAll() {
        for (auto& [view, ids] : FViews) Refill(*view, *ids);
    }

    // Adds one identifier chosen from the type parameters of the dictionary. Cancelling the
    // choice, a result that is not a number and an identifier already in the list all leave the
    // list and CTypesChange as they were; only the duplicate brings up a message.
    void Plus(QListWidget& AView, TQClass_IDList& AIds) {
        TStringList choices;
        const TQClass_DictionaryTypeParams& params = *Dic->TypeParams();
        for (int i = 0; i < params.Count(); ++i)
            choices.Add(params.TypeParam(i)->TypeName() + QStringLiteral(" [") +
                        QString::number(params.TypeParam(i)->TypeID()) + QLatin1Char(']'));
        QString chosen;
        if (!ExecuteSelectDescDialog(choices, 2811, chosen)) return;
        bool ok = false;
        // The result has to be the bare number: toUInt accepts "12" but fails for a text such as
        // "Name [12]", and then nothing is added.
        const quint32 id = chosen.toUInt(&ok);
        if (!ok) return;
        if (AIds.HasID(id)) {
            MsgDlgRes(2812, 2811, TMsgDlgType::mtWarning);
            return;
        }
        AIds.AddID(id);
        CTypesChange = true;
        Refill(AView, AIds);
    }

    void Minus(QListWidget& AView, TQClass_IDList& AIds) {
        QListWidgetItem* item = AView.currentItem();
        // The order of the tests matters: without a current row there is no item to read the
        // identifier from. When DeleteID reports that nothing was removed, the dialog does not
        // count as changed.
        if (!item || !AIds.DeleteID(item->data(Qt::UserRole).toUInt())) return;
        CTypesChange = true;
        Refill(AView, AIds);
    }

    TQClass_Dictionary* Dic;
    TQClass_DictionaryCodeTypes* CTypes;
    // Set by the first successful Plus or Minus and never reset, so adding an identifier and
    // removing it again still counts as a change.
    bool CTypesChange = false;
    std::vector<std::pair<QListWidget*, TQClass_IDList*>> FViews;
};

// ---------------------------------------------------------------------------------------------------------------
// Tree structure

// The cells of the tree structure: the first column bold, classes in dark blue unless selected.
class TDicTreeDelegate : public QStyledItemDelegate {
public:
    TDicTreeDelegate(TQuarvoCxTreeList* AView) : QStyledItemDelegate(AView), FView(AView) {}

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
        // The base class fills the option from the model first. The bold font and the colour have
        // to be set after it, or they would be overwritten.
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        // Leaving here for the other columns keeps both the bold font and the class colour to the
        // first column.
        if (AIndex.column() != 0) return;
        AOption->font.setBold(true);
        const TQuarvoCxTreeListNode* node = FView->NodeOfIndex(AIndex);
        // The cast gives null for a node whose data is of another kind, and such a row is bold but
        // keeps the usual text colour.
        const auto* treeNode = node ? dynamic_cast<const TQClass_DictionaryTreeNode*>(node->Data()) : nullptr;
        // TColor holds blue in its highest colour byte, so 0x800000 means blue 128 with red and
        // green 0. A selected row is left out so that it keeps the colours of the selection.
        if (treeNode && treeNode->IsClassNode() && !(AOption->state & QStyle::State_Selected))
            AOption->palette.setColor(QPalette::Text, TColorToQColor(0x800000));
    }

private:
    TQuarvoCxTreeList* FView;
};

// Shows the structure of a dictionary and opens the properties dialog on its root node. The rows
// come from a separate QuarvoTree that Build generates from the dictionary, so a change in the
// dictionary becomes visible only after another Build.
class TShowDicTree : public TQuarvoDlgForm {
public:
    explicit TShowDicTree(TQClass_Dictionary& ADictionary) : Dictionary(&ADictionary) {
        setObjectName(QStringLiteral("TShowDicTree"));
        setWindowTitle(GetText(2802));
        resize(500, 500);
        // The tree has to exist before the call of Build at the end of the constructor, which
        // empties and refills it.
        QuarvoTree = CreateRoot<TQClass_QuarvoTree>();
        auto* layout = new QVBoxLayout(this);
        auto* panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("TVPanel"));
        DictionaryView = new TQuarvoCxTreeList(panel);
        DictionaryView->setObjectName(QStringLiteral("DictionaryView"));
        DictionaryView->AlignMargins(panel, 0, 0, 0, 0);
        DictionaryView->AddColumn(quint16(1778), 50);
        DictionaryView->AddColumn(quint16(1798), 50);
        DictionaryView->SimpleView();
        DictionaryView->SetImages(nullptr);
        DictionaryView->setItemDelegate(new TDicTreeDelegate(DictionaryView));
        layout->addWidget(panel, 1);
        BTEdit = new QPushButton(GetText(5851) + QStringLiteral("..."), this);
        BTEdit->setObjectName(QStringLiteral("BTEdit"));
        auto* close = new QPushButton(GetText(2730), this);
        close->setObjectName(QStringLiteral("BtnOK"));
        layout->addLayout(NewRightAlignedRow({BTEdit, close}));
        connect(close, &QPushButton::clicked, this, [this] { done(mrOk); });
        connect(BTEdit, &QPushButton::clicked, this, [this] { GuardedCall([&] { EditClick(); }); });
        Build();
    }

    // Regenerates everything instead of updating single rows. Both the intermediate tree and the
    // view are emptied first, because this also runs after each visit to the properties dialog and
    // would otherwise add the nodes a second time.
    void Build() {
        QuarvoTree->Items()->FreeAll();
        TDictionaryQueryHelper helper;
        Dictionary->TREE_GenTree(*QuarvoTree, helper, CurrentUILanguage);
        DictionaryView->Clear();
        DictionaryView->BuildFromQuarvoTree(QuarvoTree.get(), {TQuarvoTreeBuildOption::gtbo_NameDescriptor,
                                                               TQuarvoTreeBuildOption::gtbo_DescTab});
        // Editing needs a loaded configuration with SystemEdit set and a dictionary whose
        // description allows changes. If one of these is missing, the dialog only displays the
        // tree.
        BTEdit->setEnabled(QuarvoConfig && QuarvoConfig->GetConfigSystem()->SystemEdit && Dictionary->Description()->AllowCodeChange());
    }

    void EditClick() {
        TQClass_DictionaryTreeNode* root = Dictionary->DictionaryTree()->RootNode();
        if (ExecutePropertiesDialog(root, Dictionary->Description()->DisplayName(), nullptr, GetCenterPos(),
                                    TEW_PosType::ewpt_Center, {}, 700, 640, 350, nullptr, QEvent::None))
            DicChanged = true;
        Build();
    }

    TQClass_Dictionary* Dictionary;
    TQuarvoCxTreeList* DictionaryView = nullptr;
    QPushButton* BTEdit = nullptr;
    std::unique_ptr<TQClass_QuarvoTree> QuarvoTree;
    bool DicChanged = false;
};

// ---------------------------------------------------------------------------------------------------------------
// Sign parameters

class TSignParamPreview : public QWidget {
public:
    // Keeps a reference to the sign and no copy. Whoever changes the sign just calls update(), and
    // the next paint shows the new state; the sign has to exist for as long as the widget can be
    // painted.
    TSignParamPreview(QWidget* AParent, const TCodeEditSign& ASign) : QWidget(AParent), FSign(ASign) {}

protected:
    void paintEvent(QPaintEvent*) override {
        GuardedPaintCall([&] {
            QPainter painter(this);
            // The whole area is painted white before the sign is drawn, so nothing of the previous
            // sign shows through.
            painter.fillRect(rect(), Qt::white);
            ShowCodeEditSign(painter, rect(), FSign, 200);
        });
    }

private:
    const TCodeEditSign& FSign;
};

class TDlgWbSigParam : public TQuarvoDlgForm {
public:
    // All editing happens in WorkDP, a copy of ASign, so cancelling leaves the caller's sign
    // alone. The controls are created and connected first and Activate runs last, because it sets
    // the state of nearly all of them.
    TDlgWbSigParam(const TCodeEditSign& ASign, const QString& ACaption, bool AShowTabs, bool AAllowSelect, bool AShowHelp)
        : ShowTabs(AShowTabs), AllowSelect(AAllowSelect), WorkDP(ASign) {
        setObjectName(QStringLiteral("TDlgWbSigParam"));
        setWindowTitle(ACaption);
        auto* layout = new QVBoxLayout(this);
        auto* signs = new QGroupBox(GetText(1070), this);
        signs->setObjectName(QStringLiteral("GBSignatur"));
        auto* signLayout = new QVBoxLayout(signs);
        // Radio buttons exclude each other among those with the same parent. The two sign buttons
        // belong to this group box and the three colour buttons to the next one, so a choice in
        // one group leaves the other alone.
        RBSign1 = new QRadioButton(QStringLiteral("1"), signs);
        RBSign1->setObjectName(QStringLiteral("RBSign1"));
        RBSign2 = new QRadioButton(QStringLiteral("2"), signs);
        RBSign2->setObjectName(QStringLiteral("RBSign2"));
        signLayout->addLayout(NewRightAlignedRow({RBSign1, RBSign2}));
        SignBox = new TSignBox(signs);
        SignBox->setObjectName(QStringLiteral("SignBox"));
        SignBox->SetSgnStyle(TSignStyle::sbsVector);
        // the picker of the form: three signs a row, four rows in view
        SignBox->SetColRowCnt(3, 4);
        SignBox->setMinimumSize(202, 176);
        // The table has to be set before an index is selected, because the indexes passed to
        // SetSgnIndex are looked up in this very table.
        SignBox->SetSignTable(WorkDP.SignTab);
        signLayout->addWidget(SignBox);
        layout->addWidget(signs);

        auto* colours = new QGroupBox(GetText(1075), this);
        colours->setObjectName(QStringLiteral("GBFillColor"));
        auto* colourLayout = new QGridLayout(colours);
        RBFCSign = new QRadioButton(GetText(1076), colours);
        RBFCSign->setObjectName(QStringLiteral("RBFCSign"));
        RBFCBack = new QRadioButton(GetText(1009), colours);
        RBFCBack->setObjectName(QStringLiteral("RBFCBack"));
        RBFCDef = new QRadioButton(GetText(1077), colours);
        RBFCDef->setObjectName(QStringLiteral("RBFCDef"));
        colourLayout->addWidget(RBFCSign, 0, 0);
        colourLayout->addWidget(RBFCBack, 0, 1);
        colourLayout->addWidget(RBFCDef, 0, 2);
        colourLayout->addWidget(new QLabel(GetTextColon(1024), colours), 1, 0);
        SColorBox = new TQuarvoGDIComboBox(colours);
        SColorBox->setObjectName(QStringLiteral("SColorBox"));
        SColorBox->SetGDIStyle(TSignStyle::sbsColor);
        colourLayout->addWidget(SColorBox, 1, 1);
        SBtnMore = new QPushButton(GetText(1013), colours);
        SBtnMore->setObjectName(QStringLiteral("SBtnMore"));
        colourLayout->addWidget(SBtnMore, 1, 2);
        layout->addWidget(colours);

        auto* monitor = new QGroupBox(GetText(1028), this);
        monitor->setObjectName(QStringLiteral("GBMonitor"));
        auto* monitorLayout = new QVBoxLayout(monitor);
        // The preview gets WorkDP, the member that the handlers change, and not the parameter
        // ASign, which would keep showing the sign as it was at the start.
        MonBox = new TSignParamPreview(monitor, WorkDP);
        MonBox->setObjectName(QStringLiteral("MonBox"));
        MonBox->setFixedSize(111, 87);
        monitorLayout->addWidget(MonBox);
        cbx_Transparent = new QCheckBox(GetText(1011), monitor);
        cbx_Transparent->setObjectName(QStringLiteral("cbx_Transparent"));
        monitorLayout->addWidget(cbx_Transparent);
        layout->addWidget(monitor);

        auto* ok = new QPushButton(GetText(1559), this);
        ok->setObjectName(QStringLiteral("BtnOK"));
        BtnOK = ok;
        auto* cancel = new QPushButton(GetText(1560), this);
        cancel->setObjectName(QStringLiteral("BtnCancel"));
        auto* help = new QPushButton(GetText(2684), this);
        help->setObjectName(QStringLiteral("BtnHelp"));
        help->setVisible(AShowHelp);
        layout->addLayout(NewRightAlignedRow({help, ok, cancel}));
        connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
        connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
        connect(help, &QPushButton::clicked, this, [] { GuardedCall([] { PostClassHelpRequest(3061); }); });
        // The radio buttons use clicked, which setChecked does not raise, so Activate can set them
        // without running these handlers. When the handler runs, the button is already checked, so
        // a SgnChange that follows from the new index is applied to the sign just chosen.
        connect(RBSign1, &QRadioButton::clicked, this, [this] { SignBox->SetSgnIndex(GetSignIndexByNumber(WorkDP.SignTab, WorkDP.SignNr1)); });
        connect(RBSign2, &QRadioButton::clicked, this, [this] { SignBox->SetSgnIndex(GetSignIndexByNumber(WorkDP.SignTab, WorkDP.SignNr2)); });
        connect(SignBox, &TSignBox::SgnChange, this, [this] { GuardedCall([&] { SignChosen(SignBox->SgnIndex()); }); });
        connect(RBFCSign, &QRadioButton::clicked, this, [this] { ApplyColourMode(); });
        connect(RBFCBack, &QRadioButton::clicked, this, [this] { ApplyColourMode(); });
        connect(RBFCDef, &QRadioButton::clicked, this, [this] { ApplyColourMode(); });
        connect(SColorBox, &TQuarvoGDIComboBox::Change, this, [this] { GuardedCall([&] { ColourChosen(SColorBox->GDIIndex()); }); });
        connect(SBtnMore, &QPushButton::clicked, this, [this] { GuardedCall([&] { MoreClick(); }); });
        // Unlike clicked, toggled also fires when Activate sets the box from WorkDP.Transparent.
        // That merely writes the same value back.
        connect(cbx_Transparent, &QCheckBox::toggled, this, [this](bool AOn) { WorkDP.Transparent = AOn; });
        Activate();
    }

    // Brings the controls in line with WorkDP. The first sign's radio button is checked before the
    // picker gets its index, because SignChosen decides by the radio buttons which sign a
    // selection belongs to.
    void Activate() {
        RBSign1->setChecked(true);
        SignBox->SetSgnIndex(GetSignIndexByNumber(WorkDP.SignTab, WorkDP.SignNr1));
        TColor back = 0;
        TColor pen = 0;
        // The default mode is preselected only if both the background and the pen colour equal the
        // defaults of the first sign. If just one of them differs, or the sign has no default
        // colours, the dialog starts in background mode and the colours stay as they are.
        if (GetSignDefaultColors(WorkDP.SignTab, WorkDP.SignNr1, back, pen) && back == WorkDP.BackCol && pen == WorkDP.PenCol)
            RBFCDef->setChecked(true);
        else
            RBFCBack->setChecked(true);
        ApplyColourMode();
        cbx_Transparent->setChecked(WorkDP.Transparent);
        CheckSecondSign();
        MonBox->update();
    }

    // A first sign of one of the two additional types cannot be combined with a second one, so
    // SignNr2 is cleared and its button disabled. Choosing another kind of first sign later
    // enables the button again, but the cleared number does not come back. Both callers run this
    // while RBSign1 is checked, so the disabled button is never the active one.
    void CheckSecondSign() {
        const int type = SignTypeByNumber(WorkDP.SignTab, WorkDP.SignNr1);
        const bool additional = type == int(TSgnDrawType::SgnAddA) || type == int(TSgnDrawType::SgnAddB);
        if (additional) WorkDP.SignNr2 = 0;
        RBSign2->setEnabled(!additional);
    }

    void SignChosen(int AIndex) {
        const int number = GetSignNumberByIndex(WorkDP.SignTab, AIndex);
        if (RBSign1->isChecked()) {
            WorkDP.SignNr1 = number;
            CheckSecondSign();
            // The default colours belong to the first sign, so in default mode a new first sign
            // brings new colours with it. The second sign has no influence on them.
            if (RBFCDef->isChecked()) ApplyColourMode();
        } else if (RBSign2->isChecked()) {
            WorkDP.SignNr2 = number;
        }
        MonBox->update();
    }

    // Fits the colour box to the chosen mode: the pen colour, the background colour from the
    // sign's own table, or the defaults of the first sign. In the first two modes it only displays
    // what WorkDP holds, while the default mode overwrites both colours.
    void ApplyColourMode() {
        // Changing the table or the index may make the box report a change. While the guard is
        // set, ColourChosen ignores it; otherwise a mere refill could overwrite a colour in
        // WorkDP.
        const ScopedValue<bool> guard(IFillMod, true);
        if (RBFCSign->isChecked()) {
            // The table is set before the index here and in the other branches, because the index
            // counts entries of that table and means another colour in a different one.
            SColorBox->SetColTab(QString());
            SColorBox->SetGDIIndex(GetColorIndexByColor(QString(), WorkDP.PenCol));
        } else if (RBFCBack->isChecked()) {
            SColorBox->SetColTab(WorkDP.SignTab);
            SColorBox->SetGDIIndex(GetColorIndexByColor(WorkDP.SignTab, WorkDP.BackCol));
        } else {
            SColorBox->SetColTab(WorkDP.SignTab);
            TColor back = 0;
            TColor pen = 0;
            // If the sign has no default colours, WorkDP keeps its present ones.
            if (GetSignDefaultColors(WorkDP.SignTab, WorkDP.SignNr1, back, pen)) {
                WorkDP.BackCol = back;
                WorkDP.PenCol = pen;
            }
            // the colour table holds each sign's colour at the sign's index: the entry of this sign, not the first
            // one of its colour
            SColorBox->SetGDIIndex(GetSignIndexByNumber(WorkDP.SignTab, WorkDP.SignNr1));
        }
        // In default mode the colours follow from the sign, so neither the box nor the button for
        // more colours can be used.
        const bool free = !RBFCDef->isChecked();
        SColorBox->setEnabled(free);
        SBtnMore->setEnabled(free);
        MonBox->update();
    }

    // Turns the index back into a colour with the same table that ApplyColourMode gave the box, so
    // the two functions have to agree on the table for each mode. The last branch means the
    // background, since the box is disabled in default mode.
    void ColourChosen(int AIndex) {
        if (IFillMod) return;
        if (RBFCSign->isChecked())
            WorkDP.PenCol = GetColorByIndex(QString(), AIndex);
        else
            WorkDP.BackCol = GetColorByIndex(WorkDP.SignTab, AIndex);
        MonBox->update();
    }

    void MoreClick() {
        if (!SignEntrySource) return;
        const bool foreground = RBFCSign->isChecked();
        // The colour dialog works on this local copy, and WorkDP takes it over only after
        // confirmation.
        TColor colour = foreground ? WorkDP.PenCol : WorkDP.BackCol;
        if (!SignEntrySource->ExecuteColorDialog(this, colour, foreground ? QString() : WorkDP.SignTab)) return;
        (foreground ? WorkDP.PenCol : WorkDP.BackCol) = colour;
        // Looks up the index of the new colour for the box and repaints the preview.
        ApplyColourMode();
        BtnOK->setFocus();
    }

    void OkClick() {
        // A second sign is not kept without a first one: numbers 0 and 5 leave the dialog as 0 and
        // 0.
        if (WorkDP.SignNr1 == 0) WorkDP.SignNr2 = 0;
        done(mrOk);
    }

    // True while ApplyColourMode fills the colour box, so that ColourChosen can tell this from a
    // choice by the user.
    bool IFillMod = false;
    bool ShowTabs;
    bool AllowSelect;
    // The sign being edited. The preview refers to it directly, and ExecuteSignParamDlg copies it
    // to the caller after OK.
    TCodeEditSign WorkDP;
    QRadioButton* RBSign1 = nullptr;
    QRadioButton* RBSign2 = nullptr;
    TSignBox* SignBox = nullptr;
    QRadioButton* RBFCSign = nullptr;
    QRadioButton* RBFCBack = nullptr;
    QRadioButton* RBFCDef = nullptr;
    TQuarvoGDIComboBox* SColorBox = nullptr;
    QPushButton* SBtnMore = nullptr;
    QCheckBox* cbx_Transparent = nullptr;
    QWidget* MonBox = nullptr;
    QPushButton* BtnOK = nullptr;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------

bool ExecuteDicSettingsDlg(TQClass_DictionaryRegistrationItem& ADicRegItem, quint32& ADicOpt, bool AEdit,
                           const QPoint& APos) {
    TDlgSelDicSettings dialog(ADicRegItem, ADicOpt, AEdit, nullptr);
    dialog.MoveToPosition(APos, TEW_PosType::ewpt_TopLeft);
    if (ExecModal(dialog) != mrOk) return false;
    // Only the option bits need copying back, since OkClick has already written the name and the
    // delimiters to the registration item.
    ADicOpt = dialog.FDicOpt;
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Standards of a dictionary

TDlgSelDicLang::TDlgSelDicLang(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), FAddedIds(CreateRoot<TQClass_IDList>()), FDeletedIDs(CreateRoot<TQClass_IDList>()) {
    setObjectName(QStringLiteral("TDlgSelDicLang"));
    setWindowTitle(GetText(10012));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(GetTextColon(10013), this);
    label->setObjectName(QStringLiteral("LB_AvailableDicLang"));
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    Lbx_DicLanguages = new QListWidget(this);
    Lbx_DicLanguages->setObjectName(QStringLiteral("Lbx_DicLanguages"));
    row->addWidget(Lbx_DicLanguages, 1);
    auto* buttons = new QVBoxLayout;
    Btn_Add = ImageButton(this, "Btn_Add", 154, 5728);
    Btn_Delete = ImageButton(this, "Btn_Delete", 93, 10014);
    Btn_Copy = ImageButton(this, "Btn_Copy", 600, 2259);
    Btn_SetDefault = ImageButton(this, "Btn_SetDefault", 644, 5585);
    Btn_CopyCodeDefLong = ImageButton(this, "Btn_CopyCodeDefLong", 369, 9366);
    for (QPushButton* button : {Btn_Add, Btn_Delete, Btn_Copy, Btn_SetDefault, Btn_CopyCodeDefLong}) {
        buttons->addWidget(button);
        // Except for adding, the buttons act on a selected standard, so they stay disabled until
        // SelectionChanged finds one.
        if (button != Btn_Add) button->setEnabled(false);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row);
    auto [ok, cancel] = AddOkCancel(*this, *layout);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(Btn_Add, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_AddClick(); }); });
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteClick(); }); });
    connect(Btn_Copy, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_CopyClick(); }); });
    connect(Btn_SetDefault, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_SetDefaultClick(); }); });
    connect(Btn_CopyCodeDefLong, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_CopyCodeDefLongClick(); }); });
    connect(Lbx_DicLanguages, &QListWidget::currentRowChanged, this, [this] { GuardedCall([&] { SelectionChanged(); }); });
}

TDlgSelDicLang::~TDlgSelDicLang() = default;

// Has to be called before the dialog is shown, since the constructor leaves it without a
// dictionary. With a null dictionary or no translation type table the list stays empty.
void TDlgSelDicLang::SetupEdits(TQClass_Dictionary* ADictionary, const QPoint& APos, bool AEdit) {
    // Stored before the list is touched, because SelectionChanged reads it whenever the current
    // row changes.
    FDictionary = ADictionary;
    MoveToPosition(APos, TEW_PosType::ewpt_TopLeft);
    Btn_Add->setEnabled(AEdit);
    Lbx_DicLanguages->clear();
    if (!FDictionary || !GlobalTranslationTypes) return;
    for (quint16 standard : FDictionary->Codes()->Languages)
        if (GlobalTranslationTypes->GetTranslationType(standard)) AppendStandard(standard);
}

void TDlgSelDicLang::AppendStandard(quint16 AStandard) {
    auto* item = new QListWidgetItem(StandardName(AStandard));
    // The number is kept with the row, since the name is only for display. SelectedStandard reads
    // it from here.
    item->setData(Qt::UserRole, int(AStandard));
    Lbx_DicLanguages->addItem(item);
}

// Returns int instead of quint16, so that -1 for no selection lies outside the range 0 to 65535 of
// real standards.
int TDlgSelDicLang::SelectedStandard() const {
    const QListWidgetItem* item = Lbx_DicLanguages->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TDlgSelDicLang::SelectionChanged() {
    const int standard = SelectedStandard();
    if (standard < 0 || !FDictionary) {
        Btn_Delete->setEnabled(false);
        return;
    }
    // The default standard can neither be deleted nor made the default again, so both buttons
    // depend on the same test. Btn_SetDefaultClick calls this function itself, because changing
    // the default does not move the current row.
    const bool isDefault = standard == FDictionary->Description()->DefaultStandard();
    Btn_Delete->setEnabled(!isDefault);
    Btn_SetDefault->setEnabled(!isDefault);
    Btn_Copy->setEnabled(true);
    Btn_CopyCodeDefLong->setEnabled(FDictionary->Codes()->Count() > 0 &&
                                    FDictionary->HasDifferentResourceLanguage(quint16(standard)));
}

// Lists the standards that can still be added, sorted by name without regard to case. Btn_AddClick
// and Btn_CopyClick both choose from it.
QList<std::pair<QString, quint16>> TDlgSelDicLang::Candidates() const {
    QList<std::pair<QString, quint16>> result;
    if (!FDictionary || !GlobalTranslationTypes) return result;
    const QString folder = QuarvoSyslibFolder();
    for (int i = 0; i < GlobalTranslationTypes->Count(); ++i) {
        const auto* row = dynamic_cast<const TQClass_TranslationType*>(GlobalTranslationTypes->At(i));
        if (!row) continue;
        const quint16 id = row->TranslationID();
        // Both places have to be checked, because Btn_AddClick records a new standard in FAddedIds
        // and does not enter it in the dictionary. A deleted standard that the dictionary contains
        // is still in Languages and is therefore not offered again.
        if (FDictionary->Codes()->Languages.contains(id) || FAddedIds->HasID(id)) continue;
        // A standard is offered only if its sign table exists as a file. The empty name is tested
        // first, as it would otherwise lead to a path ending in just ".SGN".
        if (row->TranslationSignTable().isEmpty() ||
            !QFileInfo(ResolveFileCase(folder + row->TranslationSignTable() + QStringLiteral(".SGN"))).isFile())
            continue;
        result.append({row->TranslationName(), id});
    }
    // The stable sort keeps standards with equal names in the order of the translation type table.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& A, const auto& B) { return A.first.compare(B.first, Qt::CaseInsensitive) < 0; });
    return result;
}

namespace {

// The choose-a-name dialog over the candidates; the chosen standard, or -1.
int ChooseStandard(const QList<std::pair<QString, quint16>>& ACandidates, quint16 ACaption, const QPoint& APoint,
                   QWidget* AOwner) {
    // With nothing to choose from, no dialog appears, and the caller sees the same -1 as after a
    // cancelled choice.
    if (ACandidates.isEmpty()) return -1;
    QStringList names;
    // The names keep the order of the candidates, so the index chosen in the dialog also finds the
    // matching number.
    for (const auto& [name, id] : ACandidates) names << name;
    int index = 0;
    if (!ExecuteChooseNameDlg(ACaption, names, index, APoint, AOwner) || index < 0 || index >= ACandidates.size())
        return -1;
    return ACandidates[index].second;
}

} // namespace

void TDlgSelDicLang::Btn_AddClick() {
    const int chosen = ChooseStandard(Candidates(), 5728, Btn_Add->mapToGlobal(QPoint(0, 0)), this);
    if (chosen < 0) return;
    // Only recorded: the dictionary itself is not changed by this click. AddNotExistingID keeps
    // the list free of duplicates.
    FAddedIds->AddNotExistingID(quint32(chosen));
    AppendStandard(quint16(chosen));
    // The new row is the last one. Making it current raises currentRowChanged, and
    // SelectionChanged then sets the buttons for it.
    Lbx_DicLanguages->setCurrentRow(Lbx_DicLanguages->count() - 1);
}

void TDlgSelDicLang::Btn_DeleteClick() {
    const int standard = SelectedStandard();
    // The default standard is refused here as well, so the rule does not depend on the state of
    // the button alone.
    if (standard < 0 || !FDictionary || standard == FDictionary->Description()->DefaultStandard()) return;
    if (MsgDlgButtonsResFmt(2559, {QLatin1Char('"') + StandardName(quint16(standard)) + QLatin1Char('"')}, 10014,
                            TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                            TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // Deleting is recorded like adding, without touching the dictionary. The standard is also
    // taken out of FAddedIds, so one that was added in this dialog no longer counts as added and
    // can be offered by Candidates again.
    FDeletedIDs->AddNotExistingID(quint32(standard));
    FAddedIds->DeleteID(quint32(standard));
    // takeItem removes the row from the list and hands over its ownership, so it has to be deleted
    // here.
    delete Lbx_DicLanguages->takeItem(Lbx_DicLanguages->currentRow());
}

void TDlgSelDicLang::Btn_CopyClick() {
    const int standard = SelectedStandard();
    if (standard < 0 || !FDictionary) return;
    const int chosen = ChooseStandard(Candidates(), 5728, Btn_Copy->mapToGlobal(QPoint(0, 0)), this);
    if (chosen < 0) return;
    // Unlike Btn_AddClick, which only records a number, this acts on the dictionary at once. The
    // selected standard is the source, and the target comes from the standards not yet present.
    FDictionary->CopyLanguage(quint16(standard), quint16(chosen));
    AppendStandard(quint16(chosen));
    Lbx_DicLanguages->setCurrentRow(Lbx_DicLanguages->count() - 1);
}

void TDlgSelDicLang::Btn_SetDefaultClick() {
    const int standard = SelectedStandard();
    if (standard < 0 || !FDictionary || standard == FDictionary->Description()->DefaultStandard()) return;
    FDictionary->ChangeDefaultLanguage(quint16(standard));
    SelectionChanged();
}

void TDlgSelDicLang::Btn_CopyCodeDefLongClick() {
    const int standard = SelectedStandard();
    if (standard < 0 || !FDictionary) return;
    std::vector<TQClass_DictionaryCodeDef*> defs;
    // The choice consists of the standards of the code definitions the dictionary reports for the
    // selected one. They are offered in that order, unsorted, and with an empty list no dialog
    // opens.
    FDictionary->GetDifferentResourceLanguageList(quint16(standard), defs);
    if (defs.empty()) return;
    QList<std::pair<QString, quint16>> targets;
    for (const TQClass_DictionaryCodeDef* def : defs) targets.append({StandardName(def->CodeStandard()), def->CodeStandard()});
    // The button's geometry is relative to the dialog, its parent, so it is the dialog that maps
    // it to the screen. The offset places the choice 11 pixels to the right of and 13 below the
    // lower left corner of the button.
    const QPoint below = mapToGlobal(Btn_CopyCodeDefLong->geometry().bottomLeft() + QPoint(11, 13));
    const int chosen = ChooseStandard(targets, 7977, below, this);
    if (chosen < 0) return;
    FDictionary->CopyResLanguage(quint16(standard), quint16(chosen));
    MsgDlgRes(1043, 9366, TMsgDlgType::mtInformation);
}

// ---------------------------------------------------------------------------------------------------------------

bool ExecuteCodeTypesDlg(TQClass_Dictionary& ADic, const QString& ACaptionSuffix, TQClass_DictionaryCodeTypes& ACTypes) {
    TDLG_DicEdit_CodeTypes dialog(ADic, ACaptionSuffix, ACTypes);
    dialog.MoveToParentCenter();
    // True needs both OK and at least one identifier added or removed, so confirming an untouched
    // dialog reports no change.
    return ExecModal(dialog) == mrOk && dialog.CTypesChange;
}

bool ExecuteShowDicTreeDlg(TQClass_Dictionary& ADictionary, const QPoint& APos) {
    TShowDicTree dialog(ADictionary);
    dialog.MoveToPosition(APos, TEW_PosType::ewpt_TopLeft);
    ExecModal(dialog);
    // The modal result is ignored on purpose of the logic above: edits were made in the properties
    // dialog and are not undone by the way this window closes, so only DicChanged counts.
    return dialog.DicChanged;
}

bool ExecuteSignParamDlg(TCodeEditSign& ASign, const QPoint& APos, const QString& ACaption, bool AShowTabs,
                         bool AAllowSelect, bool AShowHelp) {
    TDlgWbSigParam dialog(ASign, ACaption, AShowTabs, AAllowSelect, AShowHelp);
    QPoint topLeft;
    // The dialog is moved only if a fitting position was found; otherwise topLeft holds nothing
    // useful and the dialog stays where it would open by itself.
    if (FitPointToMonitor(APos, 2, dialog.width(), dialog.height(), topLeft)) dialog.move(topLeft);
    if (ExecModal(dialog) != mrOk) return false;
    // The caller's sign is replaced as a whole and only after OK, so it never holds a
    // half-finished edit.
    ASign = dialog.WorkDP;
    return true;
}

void ExecuteDictionaryUsageDlg(const TQClass_DictionaryRegistrationItem& ADicRegItem) {
    TQuarvoDlgForm dialog;
    dialog.setObjectName(QStringLiteral("TDlgShowDictionaryUsage"));
    dialog.setWindowTitle(GetText(4129));
    dialog.resize(500, 400);
    auto* layout = new QVBoxLayout(&dialog);
    auto* name = new QLabel(GetTextColonSpace(5832) + ADicRegItem.DisplayNameCLDefault(), &dialog);
    name->setObjectName(QStringLiteral("LBName"));
    layout->addWidget(name);
    auto* panel = new QWidget(&dialog);
    panel->setObjectName(QStringLiteral("PNTree"));
    auto* usageTree = new TQuarvoCxTreeList(panel);
    usageTree->setObjectName(QStringLiteral("UsageTree"));
    usageTree->AlignMargins(panel, 0, 0, 0, 0);
    usageTree->AddColumn(quint16(8724));
    usageTree->AddColumn(quint16(3669), 30);
    usageTree->SimpleView();
    layout->addWidget(panel, 1);
    auto* close = new QPushButton(GetText(3195), &dialog);
    close->setObjectName(QStringLiteral("BtnCancel"));
    layout->addLayout(NewRightAlignedRow({close}));
    QObject::connect(close, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(mrCancel); });
    // The tree is a local of this function and lives until ExecModal has returned, since the nodes
    // of the view can refer to data in it while the dialog is open.
    const std::unique_ptr<TQClass_QuarvoTree> tree = CreateRoot<TQClass_QuarvoTree>();
    // Without a loaded measurement description the tree stays empty, and the dialog opens with
    // just the name of the dictionary.
    if (QuarvoMeasurementDescription) QuarvoMeasurementDescription->DICT_DictionaryUsageTree(ADicRegItem, tree.get(), false);
    usageTree->BuildFromQuarvoTree(tree.get(), {TQuarvoTreeBuildOption::gtbo_NameDescriptor});
    // Expanding comes after the build, because it affects only nodes that are already there.
    usageTree->expandAll();
    dialog.MoveToParentCenter();
    ExecModal(dialog);
}

} // namespace quarvo
