/*
 * Builds the property pages for the parts of a ground-description configuration and writes each
 * edit straight into the bound object. The pages share one pattern: the constructor creates the
 * controls, connects the handlers and ends the setup state; binding sets the object; SetupEdits
 * copies its values into the controls. FInSetup separates the two directions, since filling a
 * control fires the same signals as typing does. Helpers in the unnamed namespace supply the
 * common controls, input rules and standard list, and CreateUGLDictionary serves the create
 * buttons of the standard and property pages.
 */
#include "admin/frames/TQFRM_UGL_Conf_Pages.h"

#include "admin/frames/TQFRM_MaskItem_Label.h"
#include "admin/frames/TQFRM_XML_PageLayout.h"
#include "base/QuarvoRootPath.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace xmlpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_Standard)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_Property)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_GroundType)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_PropertyLink)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_DescriptionType)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_TransStyleSheets)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_TransStyleSheet)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_DefaultMacro)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_Samples)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Conf_MaskHeader)

namespace {

// Also the maximum length of the delimiters edit of a property, so a new value changes both
// limits.
constexpr int DictionaryLength = 8;

// Typed letters become upper case; at most 8 characters besides the blanks around them.
class TDictionaryValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The input is rewritten in place and the line edit takes over the result, so typing "brst"
    // shows "BRST". Eight letters with blanks around them pass, while a ninth letter makes the
    // text Invalid and the keystroke is refused.
    State validate(QString& AInput, int& /*APos*/) const override {
        AInput = AInput.toUpper();
        return AInput.trimmed().size() <= DictionaryLength ? Acceptable : Invalid;
    }
};

// Typed letters become upper case.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Refuses nothing; it serves edits whose length is free but whose letters must be upper case.
    State validate(QString& AInput, int& /*APos*/) const override {
        AInput = AInput.toUpper();
        return Acceptable;
    }
};

// The identifier spin edit "EDGUID" from 0 to 100 under its caption.
TQuarvoSpinEdit* AddIdentifier(QVBoxLayout* AColumn, TQuarvoLabel*& ALabel, const char* ALabelName,
                               const QString& ACaption) {
    // ALabel is a reference to the caller's label member, which is set here along with the
    // returned edit.
    auto* edit = AddCaptioned<TQuarvoSpinEdit>(AColumn, ALabel, ALabelName, ACaption, "EDGUID");
    edit->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    // The limits match the clamping in IdentifierValue; change both together.
    edit->SetMinValue(0);
    edit->SetMaxValue(100);
    edit->SetIncrement(1);
    return edit;
}

// The spin edit's value rounded and clamped to 0..100.
quint16 IdentifierValue(const TQuarvoSpinEdit& AEdit) {
    const double value = AEdit.Value();
    // lround has no defined result for NaN or infinity, so these become 0 first. Otherwise 12.5
    // gives 13, 250 gives 100 and -3 gives 0.
    if (!std::isfinite(value)) return 0;
    return quint16(std::clamp(std::lround(value), 0L, 100L));
}

void UseDictionaryRules(TQuarvoEdit* AEdit) {
    // A QLineEdit does not own its validator; the edit is therefore made its parent, which deletes
    // it along with the edit.
    AEdit->setValidator(new TDictionaryValidator(AEdit));
}

// Blanks at the start stay. Line breaks and tabs count as space too, so empty lines at the end of
// a memo are dropped; a text of blanks only becomes empty.
QString TrimmedRight(const QString& AText) {
    qsizetype end = AText.size();
    while (end > 0 && AText.at(end - 1).isSpace()) --end;
    return AText.left(end);
}

// The translations of the name in the modal dialog, 5 pixels right of the edit's left edge and below its bottom.
void EditTranslations(QWidget* AEdit, TQClass_LocalizeStrings* ANames) {
    if (!ANames) return;
    // The position is turned into screen coordinates, because the dialog is a window of its own
    // and not a child placed inside the frame.
    ExecuteLocalizeStringsDialog(GetText(1880), ANames, AEdit->mapToGlobal(QPoint(5, AEdit->height() + 5)));
}

TQuarvoButton* AddCreateButton(QVBoxLayout* AColumn, const char* AName) {
    auto* button = AddControl<TQuarvoButton>(AColumn, AName);
    button->setText(GetText(1722));
    return button;
}

// The macro name of a standard's default style-sheet set.
const QString DefaultStyleSheetMacro = QStringLiteral("$GEOLDESC$");

// A memo under its caption, with its vertical scroll bar always shown.
TQuarvoMemo* AddMemo(QVBoxLayout* AColumn, TQuarvoLabel*& ALabel, const char* ALabelName, const QString& ACaption,
                     const char* AName, int AMinimumHeight) {
    auto* memo = AddCaptioned<TQuarvoMemo>(AColumn, ALabel, ALabelName, ACaption, AName);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setMinimumHeight(AMinimumHeight);
    // Takes effect only once the memo is in the column. Frames with such a memo add no stretch at
    // the end, so the memo gets the spare height.
    AColumn->setStretchFactor(memo, 1);
    return memo;
}

// The frame and its panel as high as the controls need, at least 400 pixels wide: the frame handler takes the
// panel's height as the page's.
void FitFramePanel(QWidget& AFrame, QWidget& APanel) {
    // Call this after the last control has been added, because the size hint covers only what the
    // layout holds by then.
    const QSize size(std::max(AFrame.width(), 400), APanel.sizeHint().height());
    AFrame.resize(size);
    APanel.setGeometry(QRect(QPoint(0, 0), size));
}

// The standard list: "(Automatic)" first, then the installed translation types sorted by their lines. A line's
// number is the content of its last square brackets; the automatic line has none and stands for 0.
void FillStandardList(TQuarvoCBDropDownList& AList) {
    AList.clear();
    TStringList names;
    // Without the global types the automatic line is still offered, so the value 0 can be
    // selected.
    if (GlobalTranslationTypes)
        GlobalTranslationTypes->GetTypeNamesAuto(names);
    else
        names.Add(GetAutoEntryText());
    QStringList lines = names.ToQStringList();
    // Sorting starts at the second line to keep the automatic one on top, and the size test keeps
    // begin() + 1 within the list. "(Automatic)", "b [2]", "A [5]" becomes "(Automatic)", "A [5]",
    // "b [2]". The number moves with its line, so the order carries no meaning.
    if (lines.size() > 1)
        std::stable_sort(lines.begin() + 1, lines.end(),
                         [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    AList.addItems(lines);
}

} // namespace

// The descriptor becomes part of a file name, so anything that would be read as a path is refused:
// "A/B" and "..X" fail, while "A.B" passes. An empty one fails too, since only the extension would
// be left as the name.
bool IsPlainDictionaryDescriptor(const QString& ADescriptor) {
    return !ADescriptor.isEmpty() && !ADescriptor.contains(QLatin1Char('\\')) &&
           !ADescriptor.contains(QLatin1Char('/')) && !ADescriptor.contains(QStringLiteral(".."));
}

// Returns false for an unusable descriptor, a missing registration or a declined overwrite, in
// each case before anything is created. The standard contributes only its language; descriptor,
// name and delimiters come from the caller.
bool CreateUGLDictionary(int AKind, const TQClass_UGL_Conf_Standard& AStandard, const QString& ADescriptor,
                         const QString& AName, const QString& ADelimiters) {
    if (!IsPlainDictionaryDescriptor(ADescriptor) || !QuarvoDictionaryRegistration) return false;
    // Nothing is put between folder and descriptor, so the folder text has to end with its
    // separator. The descriptor BRSTPSTY gives BRSTPSTY.QSD in that folder.
    const QString fileName = QuarvoSyslibFolder() + ADescriptor + QStringLiteral(".QSD");
    // Asked only when the file is already there, with No as the default button, because going on
    // creates the dictionary under the same file name.
    if (QFileInfo::exists(fileName) &&
        MsgDlgButtonsResFmt(2996, {fileName}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                            TMsgDlgType::mtConfirmation) != mrYes)
        return false;
    QuarvoDictionaryRegistration->UGL_CreateDictionary(AKind, fileName, ADescriptor, AName, ADelimiters,
                                                       quint16(AStandard.ClassLanguage()));
    MsgDlgResFmt(5854, {fileName}, 5855, TMsgDlgType::mtInformation);
    return true;
}

// ---- the standard

TQFRM_UGL_Conf_Standard::TQFRM_UGL_Conf_Standard(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    EDGUID = AddIdentifier(column, LBGUID, "LBGUID", QStringLiteral("ID:"));
    EDName = AddCaptioned<TQuarvoEdit>(column, LBName, "LBName", LabelText(2051), "EDName");
    const auto dictionaryCaption = [](quint16 AKind) {
        return ColonAdded(GetTextColon(5832) + QStringLiteral(" (") + GetText(AKind) + QLatin1Char(')'));
    };
    EDDictIB = AddCaptioned<TQuarvoEdit>(column, LBDictIB, "LBDictIB", dictionaryCaption(5833), "EDDictIB");
    BTCreateIB = AddCreateButton(column, "BTCreateIB");
    EDDictUS = AddCaptioned<TQuarvoEdit>(column, LBDictUS, "LBDictUS", dictionaryCaption(2073), "EDDictUS");
    BTCreateUS = AddCreateButton(column, "BTCreateUS");
    ddl_Language =
        AddCaptioned<TQuarvoCBDropDown>(column, lbl_DictLanguage, "lbl_DictLanguage", LabelText(10013), "ddl_Language");
    column->addStretch(1);
    UseDictionaryRules(EDDictIB);
    UseDictionaryRules(EDDictUS);
    if (GlobalTranslationTypes) {
        TStringList names;
        GlobalTranslationTypes->GetTypeNames(names);
        // Each line carries its translation type as an untyped pointer. The box does not own the
        // object, which must live as long as the line.
        for (int i = 0; i < names.Count(); ++i)
            ddl_Language->addItem(names[i], QVariant::fromValue(static_cast<void*>(names.Objects(i))));
    }
    // Filling the box has selected its first line; -1 shows no language until SetupEdits finds the
    // one of the bound standard.
    ddl_Language->setCurrentIndex(-1);

    connect(EDGUID, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Standard()) return;
                Standard()->SetStandardID(IdentifierValue(*EDGUID));
                RefreshClassName();
            }));
    connect(EDName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Standard()) return;
                // This runs at every keystroke, and only the stored name is trimmed, not the text
                // in the edit. While "BS 5930" is being typed, "BS " is stored as "BS" but the
                // blank stays in the box for the next character.
                Standard()->SetName(TrimmedRight(EDName->text()));
                RefreshClassName();
            }));
    connect(EDDictIB, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                // Upper case is applied here as well, so the stored descriptor does not depend on
                // the validator having run.
                if (Standard()) Standard()->SetInterbeddedDictionary(TrimmedRight(EDDictIB->text().toUpper()));
            }));
    connect(EDDictUS, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (Standard()) Standard()->SetUnitSymbolDictionary(TrimmedRight(EDDictUS->text().toUpper()));
            }));
    connect(BTCreateIB, &QPushButton::clicked, this, [this] {
        GuardedCall([this] {
            // The descriptor is read from the object and not from the edit: the edit's handler has
            // already stored it, trimmed at the right and in upper case.
            if (const TQClass_UGL_Conf_Standard* standard = Standard())
                CreateUGLDictionary(UGLStandardDictionaryKind, *standard, standard->InterbeddedDictionary(),
                                    standard->Name(), QString());
        });
    });
    connect(BTCreateUS, &QPushButton::clicked, this, [this] {
        GuardedCall([this] {
            if (const TQClass_UGL_Conf_Standard* standard = Standard())
                CreateUGLDictionary(UGLStandardDictionaryKind, *standard, standard->UnitSymbolDictionary(),
                                    standard->Name(), QString());
        });
    });
    // activated comes only from a choice by the user, so setting the index in code does not reach
    // the handler.
    connect(ddl_Language, &QComboBox::activated, this, Guarded(FInSetup, [this] { ddl_LanguageChange(); }));
    // From here on the handlers may write into the object. Each constructor ends this way, after
    // its last control has been created and connected.
    FInSetup = false;
}

// Null when nothing is bound or the bound object is of another class. The accessors of the other
// pages work alike, and their handlers and SetupEdits test the result before use.
TQClass_UGL_Conf_Standard* TQFRM_UGL_Conf_Standard::Standard() const {
    return dynamic_cast<TQClass_UGL_Conf_Standard*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_Standard::SetupEdits() {
    TQClass_UGL_Conf_Standard* standard = Standard();
    if (!standard) return;
    // setText fires textChanged. Without this scope merely showing a standard would run the
    // handlers and write the trimmed and upper-cased texts back into it.
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(standard->StandardID());
    EDName->setText(standard->Name());
    EDDictIB->setText(standard->InterbeddedDictionary());
    EDDictUS->setText(standard->UnitSymbolDictionary());
    // The first line with the standard's language wins and ends the loop. If none has it, line
    // stays -1 and the box shows no selection, while the stored language is kept.
    int line = -1;
    for (int i = 0; i < ddl_Language->count() && line < 0; ++i) {
        // The stored pointer is untyped, so it is first turned back into the base class; only then
        // can dynamic_cast check for a translation type.
        const auto* type = static_cast<TQ_Object*>(ddl_Language->itemData(i).value<void*>());
        const auto* translation = dynamic_cast<const TQClass_TranslationType*>(type);
        if (translation && qint32(translation->TranslationID()) == standard->ClassLanguage()) line = i;
    }
    ddl_Language->setCurrentIndex(line);
}

void TQFRM_UGL_Conf_Standard::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample values are meant for the controls only; the scope keeps the handlers from storing
    // them in a bound standard.
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(1);
    EDName->setText(QStringLiteral("BS 5930"));
    EDDictIB->setText(QStringLiteral("BRSTINTB"));
}

void TQFRM_UGL_Conf_Standard::ddl_LanguageChange() {
    TQClass_UGL_Conf_Standard* standard = Standard();
    const int line = ddl_Language->currentIndex();
    // Without a selected line there is no item data to read, and the stored language stays.
    if (!standard || line < 0) return;
    const auto* type = static_cast<TQ_Object*>(ddl_Language->itemData(line).value<void*>());
    if (const auto* translation = dynamic_cast<const TQClass_TranslationType*>(type))
        standard->SetClassLanguage(translation->TranslationID());
}

// ---- a property

TQFRM_UGL_Conf_Property::TQFRM_UGL_Conf_Property(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    EDGUID = AddIdentifier(column, LBGUID, "LBGUID", QStringLiteral("GUID:"));
    EDName = AddCaptioned<TQuarvoButtonEdit>(column, LBName, "LBName", LabelText(2051), "EDName");
    EDName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    EDDictionary = AddCaptioned<TQuarvoEdit>(column, LB2, "LB2", LabelText(5832), "EDDictionary");
    UseDictionaryRules(EDDictionary);
    EDDelis = AddCaptioned<TQuarvoEdit>(column, LBDelis, "LBDelis", LabelText(1791), "EDDelis");
    EDDelis->setMaxLength(DictionaryLength);
    BTCreate = AddCreateButton(column, "BTCreate");
    column->addStretch(1);

    connect(EDGUID, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Property()) return;
                Property()->SetPropertyID(IdentifierValue(*EDGUID));
                RefreshClassName();
            }));
    connect(EDName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Property()) return;
                // Typing changes only the text of the interface language; the other translations
                // are reached through the edit's button.
                Property()->Name_LocalizeStrings()->SetUIString(EDName->text());
                RefreshClassName();
            }));
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        GuardedCall([this] {
            if (!Property()) return;
            EditTranslations(EDName, Property()->Name_LocalizeStrings());
            // The dialog may have changed the text shown here, so the controls are loaded again.
            // SetupEdits silences the name handler, which is why RefreshClassName has to be called
            // separately afterwards.
            SetupEdits();
            RefreshClassName();
        });
    });
    connect(EDDictionary, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (Property()) Property()->SetDictionary(EDDictionary->text().trimmed().toUpper());
            }));
    connect(EDDelis, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                // Blanks at either end are dropped, so a blank counts as a delimiter only between
                // others: " ,-" is stored as ",-", while ", -" keeps its blank.
                if (Property()) Property()->SetDelimiters(EDDelis->text().trimmed());
            }));
    connect(BTCreate, &QPushButton::clicked, this, [this] { GuardedCall([this] { BTCreateClick(); }); });
    FInSetup = false;
}

TQClass_UGL_Conf_Property* TQFRM_UGL_Conf_Property::Property() const {
    return dynamic_cast<TQClass_UGL_Conf_Property*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_Property::SetupEdits() {
    TQClass_UGL_Conf_Property* property = Property();
    if (!property) return;
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(property->PropertyID());
    EDName->setText(property->Name());
    EDDictionary->setText(property->Dictionary());
    EDDelis->setText(property->Delimiters());
}

void TQFRM_UGL_Conf_Property::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(1);
    EDName->setText(QStringLiteral("Principal Soil Type"));
    EDDictionary->setText(QStringLiteral("BRSTPSTY"));
    EDDelis->setText(QStringLiteral(",-()+"));
}

// Differs from the buttons of the standard page in passing the property's own delimiters and the
// dictionary kind for properties.
void TQFRM_UGL_Conf_Property::BTCreateClick() {
    const TQClass_UGL_Conf_Property* property = Property();
    if (!property) return;
    // The language of the new dictionary comes from the enclosing standard; a property outside a
    // standard creates nothing.
    const auto* standard = property->GetParentClass<TQClass_UGL_Conf_Standard>();
    if (!standard) return;
    CreateUGLDictionary(UGLPropertyDictionaryKind, *standard, property->Dictionary(), property->Name(),
                        property->Delimiters());
}

// ---- a ground type

TQFRM_UGL_Conf_GroundType::TQFRM_UGL_Conf_GroundType(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    EDGUID = AddIdentifier(column, LBGUID, "LBGUID", QStringLiteral("GUID:"));
    EDName = AddCaptioned<TQuarvoButtonEdit>(column, LBName, "LBName", LabelText(2051), "EDName");
    EDName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    EDCode = AddCaptioned<TQuarvoEdit>(column, LBCode, "LBCode", LabelText(1778), "EDCode");
    EDMacro = AddCaptioned<TQuarvoEdit>(column, LBMacro, "LBMacro", LabelText(1142), "EDMacro");
    // Only upper case is forced here. The dictionary rules would also limit the macro to eight
    // characters.
    EDMacro->setValidator(new TUpperCaseValidator(EDMacro));
    column->addStretch(1);

    connect(EDGUID, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!GroundType()) return;
                GroundType()->SetGroundTypeID(IdentifierValue(*EDGUID));
                RefreshClassName();
            }));
    connect(EDName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!GroundType()) return;
                GroundType()->Name_LocalizeStrings()->SetUIString(EDName->text());
                RefreshClassName();
            }));
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        GuardedCall([this] {
            if (!GroundType()) return;
            EditTranslations(EDName, GroundType()->Name_LocalizeStrings());
            SetupEdits();
            RefreshClassName();
        });
    });
    connect(EDCode, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                // Stored exactly as typed, neither trimmed nor changed in case, unlike the macro
                // below.
                if (GroundType()) GroundType()->SetCode(EDCode->text());
            }));
    connect(EDMacro, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (GroundType()) GroundType()->SetClassNameDescriptionMacro(EDMacro->text().trimmed().toUpper());
            }));
    FInSetup = false;
}

TQClass_UGL_Conf_GroundType* TQFRM_UGL_Conf_GroundType::GroundType() const {
    return dynamic_cast<TQClass_UGL_Conf_GroundType*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_GroundType::SetupEdits() {
    TQClass_UGL_Conf_GroundType* type = GroundType();
    if (!type) return;
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(type->GroundTypeID());
    EDName->setText(type->Name());
    EDCode->setText(type->Code());
    EDMacro->setText(type->ClassNameDescriptionMacro());
}

void TQFRM_UGL_Conf_GroundType::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(1);
    EDName->setText(QStringLiteral("Fine Grained Cohesive Soil"));
    EDCode->setText(QStringLiteral("cm"));
    EDMacro->setText(QStringLiteral("$1$"));
}

// ---- a ground type's use of a property

TQFRM_UGL_Conf_PropertyLink::TQFRM_UGL_Conf_PropertyLink(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    EDGUID = AddIdentifier(column, LBGUID, "LBGUID", QStringLiteral("GUID:"));
    const auto caption = [](quint16 AWhat, quint16 ALayer) {
        return GetText(AWhat) + QStringLiteral(" (") + GetText(ALayer) + QLatin1Char(')');
    };
    // The table holds the addresses of the members, because the boxes do not exist yet; the loop
    // creates each one and stores it there. The order of the rows is the order on the page.
    const std::pair<TQuarvoCheckBox**, std::pair<const char*, QString>> boxes[] = {
        {&CBMainVis, {"CBMainVis", caption(5938, 2659)}},
        {&CBMainReq, {"CBMainReq", caption(5877, 2659)}},
        {&CBSubVis, {"CBSubVis", caption(5938, 2660)}},
        {&CBSubReq, {"CBSubReq", caption(5877, 2660)}},
    };
    for (const auto& [box, nameAndCaption] : boxes) {
        *box = AddControl<TQuarvoCheckBox>(column, nameAndCaption.first);
        (*box)->setText(nameAndCaption.second);
    }
    column->addStretch(1);

    connect(EDGUID, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Link()) return;
                Link()->SetPropertyID(IdentifierValue(*EDGUID));
                RefreshClassName();
            }));
    // Copies the pointers, so it has to follow the loop that creates the boxes. The numbers are
    // the property numbers that SetPVBoolean expects; SetupEdits reads the same four values
    // through named getters, so a wrong number here would show up as another box changing after a
    // reload.
    const std::pair<TQuarvoCheckBox*, int> bindings[] = {{CBMainVis, 4}, {CBMainReq, 2}, {CBSubVis, 5}, {CBSubReq, 3}};
    for (const auto& [box, property] : bindings)
        connect(box, &QCheckBox::clicked, this, Guarded(FInSetup, [this, Box = box, Property = property] {
                    // Box and Property are copied into the lambda under new names, since the
                    // structured bindings last only for one pass of the loop. clicked comes from
                    // the user only, so setChecked in SetupEdits does not lead here.
                    if (Link()) Link()->SetPVBoolean(Property, Box->isChecked());
                }));
    FInSetup = false;
}

TQClass_UGL_Conf_PropertyLink* TQFRM_UGL_Conf_PropertyLink::Link() const {
    return dynamic_cast<TQClass_UGL_Conf_PropertyLink*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_PropertyLink::SetupEdits() {
    TQClass_UGL_Conf_PropertyLink* link = Link();
    if (!link) return;
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(link->PropertyID());
    CBMainVis->setChecked(link->MainVisible());
    CBMainReq->setChecked(link->MainRequired());
    CBSubVis->setChecked(link->SubVisible());
    CBSubReq->setChecked(link->SubRequired());
}

void TQFRM_UGL_Conf_PropertyLink::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(1);
    // Only the two boxes for the main case are set; the other two keep the state they have.
    CBMainVis->setChecked(true);
    CBMainReq->setChecked(true);
}

// ---- a description type

TQFRM_UGL_Conf_DescriptionType::TQFRM_UGL_Conf_DescriptionType(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    tbx_Name = AddCaptioned<TQuarvoEdit>(column, lbl_Name, "lbl_Name", LabelText(1087), "tbx_Name");
    CB_Stylesheet =
        AddCaptioned<TQuarvoCBDropDown>(column, lbl_Stylesheet, "lbl_Stylesheet", LabelText(5600), "CB_Stylesheet");
    // typed text that is no line stays in the box only
    CB_Stylesheet->setInsertPolicy(QComboBox::NoInsert);
    CBL_TRC = AddCaptioned<TQuarvoCBDropDownList>(column, lbl_TRC, "lbl_TRC", LabelText(1128), "CBL_TRC");
    tbx_Macro = AddCaptioned<TQuarvoEdit>(column, lbl_Macro, "lbl_Macro", LabelText(3165), "tbx_Macro");
    EDMacro = AddMemo(column, LBMacro, "LBMacro", LabelText(1142), "EDMacro", 120);
    // Comes last, as the height is taken from all controls in the column, including the memo's
    // minimum of 120 pixels.
    FitFramePanel(*this, *FramePanel);

    connect(tbx_Name, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!DescriptionType()) return;
                DescriptionType()->SetDescriptionTypeName(tbx_Name->text());
                RefreshClassName();
            }));
    // Unlike activated, this signal also comes when code fills the box or sets its index, so each
    // such place needs a setup scope.
    connect(CB_Stylesheet, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] { CB_StylesheetChange(); }));
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                if (DescriptionType()) DescriptionType()->SetTranslateTRC(qint16(CBL_TRC->SelectedNumericDescriptor()));
            }));
    connect(tbx_Macro, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (DescriptionType()) DescriptionType()->SetDescriptionTypeDataSourceMacro(tbx_Macro->text());
            }));
    connect(EDMacro, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                // Line breaks and blanks at the end of the memo are not stored, but they stay
                // visible while the user types on.
                if (DescriptionType())
                    DescriptionType()->SetBoreholeFullTextMacro(TrimmedRight(EDMacro->toPlainText()));
            }));
    FInSetup = false;
}

TQClass_UGL_Conf_DescriptionType* TQFRM_UGL_Conf_DescriptionType::DescriptionType() const {
    return dynamic_cast<TQClass_UGL_Conf_DescriptionType*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_DescriptionType::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The new object is already bound here. Adding lines to an empty box selects the first one and
    // fires currentIndexChanged, so without the scope that first line would overwrite the style
    // sheet and standard of the object just bound.
    TSetupScope setup(FInSetup);
    CB_Stylesheet->clear();
    CBL_TRC->clear();
    const TQClass_UGL_Conf_DescriptionType* type = DescriptionType();
    const auto* standard = type ? type->GetParentClass<TQClass_UGL_Conf_Standard>() : nullptr;
    // Without an enclosing standard both lists stay empty, which SetupEdits allows for by testing
    // the count of the standard list.
    if (!standard) return;
    TStringList sheets;
    standard->GetTranslationStyleNames(sheets);
    // The lists are filled once per binding; SetupEdits only selects in them and therefore needs
    // this call first.
    CB_Stylesheet->addItems(sheets.ToQStringList());
    FillStandardList(*CBL_TRC);
}

void TQFRM_UGL_Conf_DescriptionType::SetupEdits() {
    const TQClass_UGL_Conf_DescriptionType* type = DescriptionType();
    if (!type) return;
    TSetupScope setup(FInSetup);
    tbx_Name->setText(type->DescriptionTypeName());
    tbx_Macro->setText(type->DescriptionTypeDataSourceMacro());
    EDMacro->setPlainText(type->BoreholeFullTextMacro());
    // The brackets belong to the key so that only a whole macro name matches: for DESC the key
    // "[DESC]" finds "Soil [DESC]" but not "Soil [DESC2]".
    const QString key = QLatin1Char('[') + type->DescriptionTypeStylesheetRef() + QLatin1Char(']');
    int line = -1;
    for (int i = 0; i < CB_Stylesheet->count() && line < 0; ++i)
        if (CB_Stylesheet->itemText(i).contains(key, Qt::CaseSensitive)) line = i;
    // Without a match this is -1 and no line is selected, but the reference stored in the object
    // stays as it is.
    CB_Stylesheet->setCurrentIndex(line);
    if (CBL_TRC->count() > 0) CBL_TRC->SetSelectedNumericDescriptor(type->TranslateTRC());
}

void TQFRM_UGL_Conf_DescriptionType::CB_StylesheetChange() {
    TQClass_UGL_Conf_DescriptionType* type = DescriptionType();
    const int line = CB_Stylesheet->currentIndex();
    // -1 stands for typed text that is no line of the list; it leaves the stored reference alone.
    if (!type || line < 0) return;
    // The macro is the last part in square brackets, so a name with brackets of its own does no
    // harm: "Soil [A] [DESC]" gives DESC. A line without any such part changes nothing.
    const QString macro = LastBracketContent(CB_Stylesheet->itemText(line));
    if (!macro.isEmpty()) type->SetDescriptionTypeStylesheetRef(macro);
}

// ---- a translation style-sheet set

TQFRM_UGL_Conf_TransStyleSheets::TQFRM_UGL_Conf_TransStyleSheets(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    EDName = AddCaptioned<TQuarvoEdit>(column, LBName, "LBName", LabelText(2051), "EDName");
    EDMacro = AddCaptioned<TQuarvoEdit>(column, LBMacro, "LBMacro", LabelText(5935), "EDMacro");
    UseDictionaryRules(EDMacro);
    CBL_TRC = AddCaptioned<TQuarvoCBDropDownList>(column, LBNorm, "LBNorm", LabelText(1128), "CBL_TRC");
    column->addStretch(1);
    FitFramePanel(*this, *FramePanel);

    connect(EDName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!StyleSheets()) return;
                StyleSheets()->SetName(EDName->text());
                RefreshClassName();
            }));
    connect(EDMacro, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (StyleSheets()) StyleSheets()->SetMacroName(Trim(EDMacro->text()));
            }));
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                if (StyleSheets()) StyleSheets()->SetTranslateTRC(quint8(CBL_TRC->SelectedNumericDescriptor()));
            }));
    FInSetup = false;
}

TQClass_UGL_Conf_TransStyleSheets* TQFRM_UGL_Conf_TransStyleSheets::StyleSheets() const {
    return dynamic_cast<TQClass_UGL_Conf_TransStyleSheets*>(GetPropertyClassObject());
}

// Whether a set is an additional one depends on its place in the tree: it needs an ancestor of
// class number 880. Any other set is shown as the standard's default set, with fixed name and
// macro. SetupEdits and FrameIsValid both rely on this.
bool TQFRM_UGL_Conf_TransStyleSheets::IsExtended() const {
    const TQClass_UGL_Conf_TransStyleSheets* sheets = StyleSheets();
    return sheets && sheets->GetParentClass(quint16(880)) != nullptr;
}

void TQFRM_UGL_Conf_TransStyleSheets::SetupEdits() {
    const TQClass_UGL_Conf_TransStyleSheets* sheets = StyleSheets();
    if (!sheets) return;
    // Needed here above all for the default set, whose fixed name and macro would otherwise be
    // written into the object through the handlers.
    TSetupScope setup(FInSetup);
    const bool extended = IsExtended();
    EDName->setText(extended ? sheets->Name() : GetText(5887));
    // The default macro has ten characters, more than the validator lets a user type. It can still
    // be shown, because setText does not validate, and the edit is disabled for that set.
    EDMacro->setText(extended ? sheets->MacroName() : DefaultStyleSheetMacro);
    // a read-only host keeps both disabled
    EDName->setEnabled(extended && ShowEnabled());
    EDMacro->setEnabled(extended && ShowEnabled());
    // Filled anew at each load and before the selection, since clearing the list also loses the
    // selected line.
    FillStandardList(*CBL_TRC);
    CBL_TRC->SetSelectedNumericDescriptor(sheets->TranslateTRC());
}

void TQFRM_UGL_Conf_TransStyleSheets::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    EDName->setText(QStringLiteral("Special translation"));
    EDMacro->setText(QStringLiteral("SPECTRANS"));
}

bool TQFRM_UGL_Conf_TransStyleSheets::FrameIsValid(bool ShowErrorMessage) {
    const TQClass_UGL_Conf_TransStyleSheets* sheets = StyleSheets();
    // The default set counts as valid whatever it stores, because its name and macro cannot be
    // entered on this page.
    if (!sheets || !IsExtended()) return true;
    // Tests the object and not the edits, which is the same after typing because each keystroke is
    // stored. A name of blanks only counts as missing.
    if (!Trim(sheets->Name()).isEmpty() && !Trim(sheets->MacroName()).isEmpty()) return true;
    if (ShowErrorMessage) MsgDlg(GetText(1035), GetText(1635), TMsgDlgType::mtError);
    return false;
}

// ---- one style sheet of a set

TQFRM_UGL_Conf_TransStyleSheet::TQFRM_UGL_Conf_TransStyleSheet(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    // The top margin of 25 pixels leaves room for the label, which is placed by hand at height 7
    // and would otherwise be covered by the memo.
    column->setContentsMargins(6, 25, 7, 7);
    // the label stands in the top margin, outside the layout
    LBXSL = Named(new TQuarvoLabel(FramePanel), "LBXSL");
    LBXSL->SetCaption(QStringLiteral("XSLT:"));
    LBXSL->move(6, 7);
    MemoXSL = AddControl<TQuarvoMemo>(column, "MemoXSL");
    MemoXSL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The frame gets its size first, because the panel then takes over its rectangle.
    resize(400, 300);
    FramePanel->setGeometry(rect());
    SetAlignClient(true);

    connect(MemoXSL, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                // The text is stored untrimmed, unlike the text macros, which lose blanks and line
                // breaks at their end.
                if (StyleSheet()) StyleSheet()->SetContent(MemoXSL->toPlainText());
            }));
    FInSetup = false;
}

TQClass_UGL_Conf_TransStyleSheet* TQFRM_UGL_Conf_TransStyleSheet::StyleSheet() const {
    return dynamic_cast<TQClass_UGL_Conf_TransStyleSheet*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_TransStyleSheet::SetupEdits() {
    const TQClass_UGL_Conf_TransStyleSheet* sheet = StyleSheet();
    if (!sheet) return;
    // The memo returns line ends as a single line feed. Without the scope, showing a sheet with
    // carriage returns would already store it in changed form.
    TSetupScope setup(FInSetup);
    MemoXSL->setPlainText(sheet->Content());
}

// ---- a default text macro

TQFRM_UGL_Conf_DefaultMacro::TQFRM_UGL_Conf_DefaultMacro(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    CBL_TRC = AddCaptioned<TQuarvoCBDropDownList>(column, LBNorm, "LBNorm", LabelText(1128), "CBL_TRC");
    EDMacro = AddMemo(column, LBMacro, "LBMacro", LabelText(5935), "EDMacro", 160);
    FitFramePanel(*this, *FramePanel);

    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                if (!DefaultMacro()) return;
                // The automatic line has no number and stores 0. The name in the tree is refreshed
                // after a change of the language, but not after a change of the macro text.
                DefaultMacro()->SetTranslateLanguage(qint16(CBL_TRC->SelectedNumericDescriptor()));
                RefreshClassName();
            }));
    connect(EDMacro, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (DefaultMacro()) DefaultMacro()->SetFullTextMacro(TrimmedRight(EDMacro->toPlainText()));
            }));
    FInSetup = false;
}

TQClass_UGL_Conf_DefaultMacro* TQFRM_UGL_Conf_DefaultMacro::DefaultMacro() const {
    return dynamic_cast<TQClass_UGL_Conf_DefaultMacro*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_DefaultMacro::SetupEdits() {
    const TQClass_UGL_Conf_DefaultMacro* macro = DefaultMacro();
    if (!macro) return;
    // Covers the refilling of the list as well: clearing and filling move the current line, and
    // the handler would store each intermediate language.
    TSetupScope setup(FInSetup);
    FillStandardList(*CBL_TRC);
    CBL_TRC->SetSelectedNumericDescriptor(macro->TranslateLanguage());
    EDMacro->setPlainText(macro->FullTextMacro());
}

// ---- the sample settings

TQFRM_UGL_Conf_Samples::TQFRM_UGL_Conf_Samples(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    MemoTypes = AddMemo(column, LBTypes, "LBTypes", LabelText(1026), "MemoTypes", 160);
    FitFramePanel(*this, *FramePanel);

    connect(MemoTypes, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                // The whole text goes into the object as it stands, including empty lines at the
                // end.
                if (Samples()) Samples()->SetSampleTypes(MemoTypes->toPlainText());
            }));
    FInSetup = false;
}

TQClass_UGL_Conf_Samples* TQFRM_UGL_Conf_Samples::Samples() const {
    return dynamic_cast<TQClass_UGL_Conf_Samples*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_Samples::SetupEdits() {
    const TQClass_UGL_Conf_Samples* samples = Samples();
    if (!samples) return;
    TSetupScope setup(FInSetup);
    MemoTypes->setPlainText(samples->SampleTypes());
}

// ---- a mask header

TQFRM_UGL_Conf_MaskHeader::TQFRM_UGL_Conf_MaskHeader(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* stack = MakeColumn(this, FramePanel);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(5);
    PNTop = Named(new TQuarvoPanel(FramePanel), "PNTop");
    PNTop->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    stack->addWidget(PNTop);
    auto* top = new QVBoxLayout(PNTop);
    top->setContentsMargins(8, 8, 8, 0);
    top->setSpacing(3);
    EDGUID = AddIdentifier(top, LBID, "LBID", LabelText(2585));
    // Has to come after the number has been added and before the text item's frame is created,
    // because that frame's position is computed from this height: with 60 pixels here it starts at
    // 65.
    PNTop->setFixedHeight(PNTop->sizeHint().height());
    // the text item's frame 5 pixels below the number, as high as its controls; the panel ends with it
    LabelFrame = static_cast<TQFRM_MaskItem_Label*>(CreateSubFrame(
        TQFRM_MaskItem_Label::Class(), FramePanel, QStringLiteral("SubFrameLabel"), 0, PNTop->height() + 5));
    // The fixed height lets FitFramePanel, called last, count the embedded frame in full when it
    // takes the size hint.
    LabelFrame->setFixedHeight(LabelFrame->sizeHint().height());
    stack->addWidget(LabelFrame, 0, Qt::AlignTop);
    FitFramePanel(*this, *FramePanel);

    connect(EDGUID, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!MaskHeader()) return;
                MaskHeader()->SetGUID(IdentifierValue(*EDGUID));
                RefreshClassName();
            }));
    FInSetup = false;
}

TQClass_UGL_Conf_MaskHeader* TQFRM_UGL_Conf_MaskHeader::MaskHeader() const {
    return dynamic_cast<TQClass_UGL_Conf_MaskHeader*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_MaskHeader::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_UGL_Conf_MaskHeader* header = MaskHeader();
    // The embedded frame edits the header's own text item. Without a header it is bound to null,
    // so it does not keep the item of the header shown before.
    LabelFrame->SetPropertyClassObject(header ? header->MaskItem_Label() : nullptr, AParentFrameHandler);
}

void TQFRM_UGL_Conf_MaskHeader::SetupEdits() {
    const TQClass_UGL_Conf_MaskHeader* header = MaskHeader();
    if (!header) return;
    {
        // The scope ends with this block and protects only the number. The embedded frame then
        // loads its own controls through its own SetupEdits.
        TSetupScope setup(FInSetup);
        EDGUID->SetIntValue(header->GUID());
    }
    LabelFrame->SetupEdits();
}

// Covers each frame class implemented above. A new page needs a line here as well as its
// QUARVO_FRAME_CLASS_IMPL entry.
void RegisterUGLConfPages() {
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_Standard::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_Property::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_GroundType::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_PropertyLink::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_DescriptionType::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_TransStyleSheets::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_TransStyleSheet::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_DefaultMacro::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_Samples::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_MaskHeader::Class());
}

} // namespace quarvo
