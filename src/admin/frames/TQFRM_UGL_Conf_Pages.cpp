#include "admin/frames/TQFRM_UGL_Conf_Pages.h"

#include "admin/frames/TQFRM_XML_PageLayout.h"
#include "base/QuarvoRootPath.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "platform/StringList.h"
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

namespace {

constexpr int DictionaryLength = 8;

// Typed letters become upper case; at most 8 characters besides the blanks around them.
class TDictionaryValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& AInput, int& /*APos*/) const override {
        AInput = AInput.toUpper();
        return AInput.trimmed().size() <= DictionaryLength ? Acceptable : Invalid;
    }
};

// Typed letters become upper case.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& AInput, int& /*APos*/) const override {
        AInput = AInput.toUpper();
        return Acceptable;
    }
};

// The identifier spin edit from 0 to 100 under its fixed caption.
TQuarvoSpinEdit* AddIdentifier(QVBoxLayout* AColumn, TQuarvoLabel*& ALabel, const char* ACaption) {
    auto* edit = AddCaptioned<TQuarvoSpinEdit>(AColumn, ALabel, "LBGUID", QLatin1String(ACaption), "EDGUID");
    edit->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    edit->SetMinValue(0);
    edit->SetMaxValue(100);
    edit->SetIncrement(1);
    return edit;
}

// The spin edit's value rounded and clamped to 0..100.
quint16 IdentifierValue(const TQuarvoSpinEdit& AEdit) {
    const double value = AEdit.Value();
    if (!std::isfinite(value)) return 0;
    return quint16(std::clamp(std::lround(value), 0L, 100L));
}

void UseDictionaryRules(TQuarvoEdit* AEdit) {
    AEdit->setValidator(new TDictionaryValidator(AEdit));
}

QString TrimmedRight(const QString& AText) {
    qsizetype end = AText.size();
    while (end > 0 && AText.at(end - 1).isSpace()) --end;
    return AText.left(end);
}

// The translations of the name in the modal dialog, 5 pixels right of the edit's left edge and below its bottom.
void EditTranslations(QWidget* AEdit, TQClass_LocalizeStrings* ANames) {
    if (!ANames) return;
    ExecuteLocalizeStringsDialog(GetText(1880), ANames, AEdit->mapToGlobal(QPoint(5, AEdit->height() + 5)));
}

TQuarvoButton* AddCreateButton(QVBoxLayout* AColumn, const char* AName) {
    auto* button = AddControl<TQuarvoButton>(AColumn, AName);
    button->setText(GetText(1722));
    return button;
}

} // namespace

bool IsPlainDictionaryDescriptor(const QString& ADescriptor) {
    return !ADescriptor.isEmpty() && !ADescriptor.contains(QLatin1Char('\\')) &&
           !ADescriptor.contains(QLatin1Char('/')) && !ADescriptor.contains(QStringLiteral(".."));
}

bool CreateUGLDictionary(int AKind, const TQClass_UGL_Conf_Standard& AStandard, const QString& ADescriptor,
                         const QString& AName, const QString& ADelimiters) {
    if (!IsPlainDictionaryDescriptor(ADescriptor) || !QuarvoDictionaryRegistration) return false;
    const QString fileName = QuarvoSyslibFolder() + ADescriptor + QStringLiteral(".QSD");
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
    EDGUID = AddIdentifier(column, LBGUID, "ID:");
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
        for (int i = 0; i < names.Count(); ++i)
            ddl_Language->addItem(names[i], QVariant::fromValue(static_cast<void*>(names.Objects(i))));
    }
    ddl_Language->setCurrentIndex(-1);

    connect(EDGUID, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Standard()) return;
                Standard()->SetStandardID(IdentifierValue(*EDGUID));
                RefreshClassName();
            }));
    connect(EDName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Standard()) return;
                Standard()->SetName(TrimmedRight(EDName->text()));
                RefreshClassName();
            }));
    connect(EDDictIB, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (Standard()) Standard()->SetInterbeddedDictionary(TrimmedRight(EDDictIB->text().toUpper()));
            }));
    connect(EDDictUS, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (Standard()) Standard()->SetUnitSymbolDictionary(TrimmedRight(EDDictUS->text().toUpper()));
            }));
    connect(BTCreateIB, &QPushButton::clicked, this, [this] {
        GuardedCall([this] {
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
    connect(ddl_Language, &QComboBox::activated, this, Guarded(FInSetup, [this] { ddl_LanguageChange(); }));
    FInSetup = false;
}

TQClass_UGL_Conf_Standard* TQFRM_UGL_Conf_Standard::Standard() const {
    return dynamic_cast<TQClass_UGL_Conf_Standard*>(GetPropertyClassObject());
}

void TQFRM_UGL_Conf_Standard::SetupEdits() {
    TQClass_UGL_Conf_Standard* standard = Standard();
    if (!standard) return;
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(standard->StandardID());
    EDName->setText(standard->Name());
    EDDictIB->setText(standard->InterbeddedDictionary());
    EDDictUS->setText(standard->UnitSymbolDictionary());
    int line = -1;
    for (int i = 0; i < ddl_Language->count() && line < 0; ++i) {
        const auto* type = static_cast<TQ_Object*>(ddl_Language->itemData(i).value<void*>());
        const auto* translation = dynamic_cast<const TQClass_TranslationType*>(type);
        if (translation && qint32(translation->TranslationID()) == standard->ClassLanguage()) line = i;
    }
    ddl_Language->setCurrentIndex(line);
}

void TQFRM_UGL_Conf_Standard::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    EDGUID->SetIntValue(1);
    EDName->setText(QStringLiteral("BS 5930"));
    EDDictIB->setText(QStringLiteral("BRSTINTB"));
}

void TQFRM_UGL_Conf_Standard::ddl_LanguageChange() {
    TQClass_UGL_Conf_Standard* standard = Standard();
    const int line = ddl_Language->currentIndex();
    if (!standard || line < 0) return;
    const auto* type = static_cast<TQ_Object*>(ddl_Language->itemData(line).value<void*>());
    if (const auto* translation = dynamic_cast<const TQClass_TranslationType*>(type))
        standard->SetClassLanguage(translation->TranslationID());
}

// ---- a property

TQFRM_UGL_Conf_Property::TQFRM_UGL_Conf_Property(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    EDGUID = AddIdentifier(column, LBGUID, "GUID:");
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
                Property()->Name_LocalizeStrings()->SetUIString(EDName->text());
                RefreshClassName();
            }));
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        GuardedCall([this] {
            if (!Property()) return;
            EditTranslations(EDName, Property()->Name_LocalizeStrings());
            SetupEdits();
            RefreshClassName();
        });
    });
    connect(EDDictionary, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (Property()) Property()->SetDictionary(EDDictionary->text().trimmed().toUpper());
            }));
    connect(EDDelis, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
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

void TQFRM_UGL_Conf_Property::BTCreateClick() {
    const TQClass_UGL_Conf_Property* property = Property();
    if (!property) return;
    const auto* standard = property->GetParentClass<TQClass_UGL_Conf_Standard>();
    if (!standard) return;
    CreateUGLDictionary(UGLPropertyDictionaryKind, *standard, property->Dictionary(), property->Name(),
                        property->Delimiters());
}

// ---- a ground type

TQFRM_UGL_Conf_GroundType::TQFRM_UGL_Conf_GroundType(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    EDGUID = AddIdentifier(column, LBGUID, "GUID:");
    EDName = AddCaptioned<TQuarvoButtonEdit>(column, LBName, "LBName", LabelText(2051), "EDName");
    EDName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    EDCode = AddCaptioned<TQuarvoEdit>(column, LBCode, "LBCode", LabelText(1778), "EDCode");
    EDMacro = AddCaptioned<TQuarvoEdit>(column, LBMacro, "LBMacro", LabelText(1142), "EDMacro");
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
    EDGUID = AddIdentifier(column, LBGUID, "GUID:");
    const auto caption = [](quint16 AWhat, quint16 ALayer) {
        return GetText(AWhat) + QStringLiteral(" (") + GetText(ALayer) + QLatin1Char(')');
    };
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
    const std::pair<TQuarvoCheckBox*, int> bindings[] = {{CBMainVis, 4}, {CBMainReq, 2}, {CBSubVis, 5}, {CBSubReq, 3}};
    for (const auto& [box, property] : bindings)
        connect(box, &QCheckBox::clicked, this, Guarded(FInSetup, [this, Box = box, Property = property] {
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
    CBMainVis->setChecked(true);
    CBMainReq->setChecked(true);
}

void RegisterUGLConfPages() {
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_Standard::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_Property::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_GroundType::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Conf_PropertyLink::Class());
}

} // namespace quarvo
