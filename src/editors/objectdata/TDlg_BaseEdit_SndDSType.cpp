// The data-sequence type and name of TDlg_BaseEdit_SndDSType.h.
#include "editors/objectdata/TDlg_BaseEdit_SndDSType.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// A design profile's field holds at most 150 characters less the table prefix "_DPLE:".
constexpr int TypedNameLength = 144;
// The ASNDType value for which Setup offers the depth boundaries.
constexpr int DesignProfileKind = 2;

} // namespace

// Builds the controls and wires them so that choosing a type fills dd_Names, and choosing a name
// there fills EDName, the one field ButtonOKClick reads. GBDepthB is declared before the radio
// buttons in the class and so exists when they take it as parent; keep that order. The handlers
// for index changes and radio buttons do nothing while FInFormShow is set, because Refresh and
// ChooseType change the same controls themselves.
TDlg_BaseEdit_SndDSType::TDlg_BaseEdit_SndDSType(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), Names(this, TypedNameLength), lbl_DisplayName(new TQuarvoLabel(this)),
      dd_Names(new TQuarvoCBDropDownList(this)), cbx_User(new TQuarvoCheckBox(this)),
      GBDepthB(new TQuarvoGroupBox(this)), RBSingleLayer(new TQuarvoRadioButton(GBDepthB)),
      RBDoubleLayer(new TQuarvoRadioButton(GBDepthB)), RBUser(new TQuarvoRadioButton(GBDepthB)),
      DataSequenceTypes(CreateRoot<TQClass_DataSequenceTypes>()) {
    setObjectName(QStringLiteral("Dlg_BaseEdit_SndDSType"));
    Names.LBParam->setText(GetTextColon(8697));
    Names.LBName->setText(GetTextColon(8702));
    lbl_DisplayName->setText(GetTextColon(5519));
    cbx_User->setText(GetText(1219));
    cbx_User->setToolTip(GetText(8703));
    GBDepthB->setTitle(GetText(3357));
    RBSingleLayer->setText(GetText(3358));
    RBDoubleLayer->setText(GetText(3360));
    RBUser->setText(GetText(1280));
    auto* name = new TQuarvoGroupBox(this);
    name->setTitle(GetText(1087));
    auto* grid = new QGridLayout(name);
    grid->addWidget(Names.LBParam, 0, 0);
    grid->addWidget(Names.EDF_Names, 0, 1);
    grid->addWidget(lbl_DisplayName, 1, 0);
    grid->addWidget(dd_Names, 1, 1);
    grid->addWidget(Names.LBName, 2, 0);
    grid->addWidget(Names.EDName, 2, 1);
    grid->addWidget(cbx_User, 3, 1);
    auto* depth = new QVBoxLayout(GBDepthB);
    for (TQuarvoRadioButton* button : {RBSingleLayer, RBDoubleLayer, RBUser}) depth->addWidget(button);
    QHBoxLayout* buttons = NewNameDialogButtons(this, [this] { ButtonOKClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(GBDepthB);
    layout->addLayout(buttons);
    // the proposals of this dialog are the types: choosing one is handled here
    Names.EDF_Names->disconnect(Names.EDName);
    connect(Names.EDF_Names, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        GuardedCall([&] {
            if (!FInFormShow) ChooseType(AIndex);
        });
    });
    // The item's data, not its visible text, goes into the name field, as the two differ when a
    // display name is configured. Index -1, sent when the list is emptied, is ignored.
    connect(dd_Names, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        GuardedCall([&] {
            if (!FInFormShow && !cbx_User->isChecked() && AIndex >= 0)
                Names.EDName->setText(dd_Names->itemData(AIndex).toString());
        });
    });
    // Uses clicked rather than toggled, so the setChecked calls in Setup do not replace the start
    // name with text 1219.
    connect(cbx_User, &QCheckBox::clicked, this, [this](bool AChecked) {
        GuardedCall([&] {
            if (AChecked) Names.EDName->setText(GetText(1219));
            Refresh();
        });
    });
    const std::pair<TQuarvoRadioButton*, TSVO_DesignProfilType> kinds[] = {
        {RBUser, TSVO_DesignProfilType::dpt_user},
        {RBSingleLayer, TSVO_DesignProfilType::dpt_singleLayer},
        {RBDoubleLayer, TSVO_DesignProfilType::dpt_doubleLayer}};
    for (const auto& Entry : kinds) {
        // A copy per pass, since the handler outlives the loop entry and captures it by value.
        const TSVO_DesignProfilType Kind = Entry.second;
        connect(Entry.first, &QRadioButton::toggled, this, [this, Kind](bool AOn) {
            GuardedCall([&] {
                // A switch fires toggled for the button going off as well; only the one going on
                // counts. The FInFormShow test also protects a rename: Refresh checks RBUser for
                // dpt_rename, which would otherwise turn DPType into dpt_user.
                if (AOn && !FInFormShow) DPType = Kind;
            });
        });
    }
}

TDlg_BaseEdit_SndDSType::~TDlg_BaseEdit_SndDSType() = default;

// Must run before the dialog is shown, as it supplies the types and ends with the first Refresh.
// Unless the user-defined box is checked, that Refresh selects the first type, and its first name,
// if it has one, replaces AName in the field.
void TDlg_BaseEdit_SndDSType::Setup(const TQClass_DataSequenceTypesHolder* AHolder, int ASNDType, const QString& AName,
                                    TSVO_DesignProfilType ADPType) {
    OldName = AName;
    Names.EDName->setText(AName);
    DPType = ADPType;
    // Without a holder the list stays empty, which leads to the fixed user-defined choice below.
    if (AHolder) AHolder->GetListBySNDType(ASNDType, DataSequenceTypes.get());
    if (DataSequenceTypes->Count() == 0) {
        cbx_User->setChecked(true);
        cbx_User->setEnabled(false);
    }
    const bool rename = ADPType == TSVO_DesignProfilType::dpt_rename;
    GBDepthB->setVisible(ASNDType == DesignProfileKind && !rename);
    // A rename works on the free name only, so the box is checked even when types exist, and
    // Refresh then leaves both drop-downs empty and disabled.
    if (rename) {
        cbx_User->setChecked(true);
        Names.EDName->setText(AName);
    }
    adjustSize();
    Refresh();
}

void TDlg_BaseEdit_SndDSType::Refresh() {
    // Clearing and filling the combo boxes changes their current index; with the flag set, those
    // signals do not reach ChooseType or overwrite the name.
    ScopedValue<bool> inShow(FInFormShow, true);
    Names.EDF_Names->clear();
    dd_Names->clear();
    const bool user = cbx_User->isChecked();
    if (!user) {
        const QString unitSystem = GetQuarvoCurrentUnitSystem();
        // Each type adds exactly one item in list order, because ChooseType uses the combo box
        // index directly as the type index. Skipping or sorting items would pick the wrong type.
        for (int i = 0; i < DataSequenceTypes->Count(); ++i) {
            const TQClass_DataSequenceType* type = DataSequenceTypes->DataSequenceType(i);
            QString text = type->Name();
            if (const TQClass_FieldDef* field = type->FieldDef()) {
                const QString symbol = field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, unitSystem);
                // A type named "Pressure" whose field has the symbol "MPa" is listed as "Pressure
                // [MPa]"; without a field or symbol the plain name stands.
                if (!symbol.isEmpty()) text += QStringLiteral(" [") + symbol + QLatin1Char(']');
            }
            Names.EDF_Names->addItem(text);
        }
        // Name is filled only by an accepted OK, so unchecking the user-defined box in the open
        // dialog starts again with the first type.
        if (Name.isEmpty() && Names.EDF_Names->count() > 0) {
            Names.EDF_Names->setCurrentIndex(0);
            // Called directly because the index handler is muted by FInFormShow.
            ChooseType(0);
        }
    }
    Names.EDName->setEnabled(user);
    Names.EDF_Names->setEnabled(!user);
    dd_Names->setEnabled(!user);
    // A rename has no button of its own and shows as user-defined, while DPType keeps dpt_rename.
    RBUser->setChecked(DPType == TSVO_DesignProfilType::dpt_user || DPType == TSVO_DesignProfilType::dpt_rename);
    RBSingleLayer->setChecked(DPType == TSVO_DesignProfilType::dpt_singleLayer);
    RBDoubleLayer->setChecked(DPType == TSVO_DesignProfilType::dpt_doubleLayer);
}

void TDlg_BaseEdit_SndDSType::ChooseType(int AIndex) {
    ScopedValue<bool> inShow(FInFormShow, true);
    dd_Names->clear();
    // The old names are already cleared at this point, so an index outside the types, such as -1,
    // leaves dd_Names empty and the name field unchanged.
    if (AIndex < 0 || AIndex >= DataSequenceTypes->Count()) return;
    const TQClass_DataSequenceNameObjs* names = DataSequenceTypes->DataSequenceType(AIndex)->DataSequenceNameObjs();
    // A type without a name list is valid: the loop does not run and the name field keeps its
    // text.
    for (int i = 0; names && i < names->Count(); ++i) {
        const TQClass_DataSequenceNameObj* name = names->NameObj(i);
        // The visible text falls back to SNDName when there is no display name; the data is
        // SNDName in both cases.
        dd_Names->addItem(name->DisplayName().isEmpty() ? name->SNDName() : name->DisplayName(), name->SNDName());
    }
    if (dd_Names->count() > 0) {
        dd_Names->setCurrentIndex(0);
        // Set by hand, since the handler of dd_Names is muted during this call.
        Names.EDName->setText(dd_Names->itemData(0).toString());
    }
}

void TDlg_BaseEdit_SndDSType::ButtonOKClick() {
    const QString name = Names.EDName->text().trimmed();
    // Tested before the check for names in use, as the compare list may contain the old name
    // itself. Ending as cancelled also means that a changed depth kind alone is not handed back.
    if (!name.isEmpty() && name == OldName) {
        done(mrCancel);
        return;
    }
    // A failed check leaves the dialog open with Name untouched. A missing compare list counts as
    // empty.
    if (!CheckNewDataSequenceName(name, CompareNameList ? *CompareNameList : TStringList())) return;
    Name = name;
    done(mrOk);
}

bool ExecuteSndDSTypeDlg(const TStringList& ACompareNameList, int ACaption,
                         const TQClass_DataSequenceTypesHolder* AHolder, QString& AName, int ASNDType,
                         TSVO_DesignProfilType& ADPType) {
    TDlg_BaseEdit_SndDSType dialog(nullptr);
    dialog.setWindowTitle(GetText(quint16(ACaption)));
    dialog.CompareNameList = &ACompareNameList;
    dialog.Setup(AHolder, ASNDType, AName, ADPType);
    dialog.MoveToParentCenter();
    // On this path AName and ADPType both keep the caller's values.
    if (ExecModal(dialog) != mrOk || dialog.Name == AName) return false;
    AName = dialog.Name;
    ADPType = dialog.DPType;
    return true;
}

} // namespace quarvo
