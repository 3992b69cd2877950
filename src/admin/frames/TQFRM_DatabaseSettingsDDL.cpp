#include "admin/frames/TQFRM_DatabaseSettingsDDL.h"

#include "admin/frames/AdminPageControls.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_DatabaseSettingsDDL)

namespace {

// Per edit: its name, its label (the keyword it stands for), the bound property, the property number, the key of
// the database system's keyword and its fallback.
struct TDDLEditRow {
    const char* EditName;
    const char* Caption;
    const char* Property;
    int PropertyIdent;
    const char* Key;
    const char* Fallback;
};
constexpr TDDLEditRow DDLEditRows[TQFRM_DatabaseSettingsDDL::KeywordCount] = {
    {"ED_SMALLINT", "SMALLINT", "UserDDLSmallInt", 1, "DDL_SMALLINT", "SMALLINT"},
    {"ED_INTEGER", "INTEGER", "UserDDLINTEGER", 2, "DDL_INTEGER", "INTEGER"},
    {"ED_FLOAT", "FLOAT", "UserDDLFLOAT", 3, "DDL_FLOAT", "FLOAT"},
    {"ED_VARCHAR", "VARCHAR", "UserDDLVARCHAR", 4, "DDL_VARCHAR", "VARCHAR"},
    {"ED_BLOB", "BLOB", "UserDDLBLOB", 5, "DDL_BLOB", "BLOB"},
    {"ED_DATE", "DATE", "UserDDLDATE", 6, "DDL_DATE", "DATE"},
    {"ED_DATETIME", "DATETIME", "UserDDLTIMESTAMP", 7, "DDL_DATETIME", "DATETIME"},
    {"ED_MEMO", "MEMO", "UserDDLMEMO", 8, "DDL_MEMO", "MEMO"},
    {"ED_ADDCOLUMN", "ADD COLUMN", "UserDDLADDCOLUMN", 9, "DDL_ADDCOLUMN", "ADD COLUMN"},
    {"ED_ALTERCOLUMN", "ALTER COLUMN", "UserDDLALTERCOLUMN", 10, "DDL_ALTERCOLUMN", "ALTER COLUMN"},
    {"ED_DROPCOLUMN", "DROP COLUMN", "UserDDLDROPCOLUMN", 11, "DDL_DROPCOLUMN", "DROP COLUMN"},
};

// The warning's text with its two line breaks as real line breaks.
QString DDLChangeWarning() {
    return GetText(11045).replace(QStringLiteral("\\r\\n"), QStringLiteral("\n"));
}

} // namespace

TQFRM_DatabaseSettingsDDL::TQFRM_DatabaseSettingsDDL(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    CBUserDefined = new TQuarvoCheckBox(this);
    CBUserDefined->setObjectName(QStringLiteral("CBUserDefined"));
    CBUserDefined->setText(GetText(4721));
    Layout->addWidget(CBUserDefined);
    auto* Grid = new QGridLayout;
    for (int i = 0; i < KeywordCount; ++i) {
        const TDDLEditRow& Row = DDLEditRows[i];
        Labels[size_t(i)] = NewPageLabel(this, Row.EditName, QLatin1String(Row.Caption));
        Labels[size_t(i)]->setObjectName(QLatin1String("LB") + QLatin1String(Row.EditName).mid(2));
        Edits[size_t(i)] = NewPageEdit(this, Row.EditName);
        Grid->addWidget(Labels[size_t(i)], i, 0);
        Grid->addWidget(Edits[size_t(i)], i, 1);
    }
    Grid->setColumnStretch(1, 1);
    Layout->addLayout(Grid);
    BtnAutoFill = new TQuarvoButton(this);
    BtnAutoFill->setObjectName(QStringLiteral("BtnAutoFill"));
    BtnAutoFill->setText(GetText(11073));
    BtnAutoFill->setAutoDefault(false);
    Layout->addWidget(BtnAutoFill, 0, Qt::AlignLeft);
    Layout->addStretch(1);
    connect(CBUserDefined, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { CBUserDefinedClick(); });
    });
    connect(BtnAutoFill, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnAutoFillClick(); }); });
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_DatabaseSettingsDDL* TQFRM_DatabaseSettingsDDL::DDL() const {
    return dynamic_cast<TQClass_DatabaseSettingsDDL*>(GetPropertyClassObject());
}

void TQFRM_DatabaseSettingsDDL::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_DatabaseSettingsDDL* Object = DDL();
    if (!Object) return;
    const QString Scope = QStringLiteral("DDL");
    for (int i = 0; i < KeywordCount; ++i)
        QuarvoManagedBinding(Edits[size_t(i)], Object, Scope, QLatin1String(DDLEditRows[i].Property));
    QuarvoManagedBinding(CBUserDefined, Object, Scope, QStringLiteral("UserDefined"));
}

QString TQFRM_DatabaseSettingsDDL::ProviderKeyword(int AIndex) const {
    const TDDLEditRow& Row = DDLEditRows[AIndex];
    const TQClass_DatabaseSettingsDDL* Object = DDL();
    const QString Fallback = QLatin1String(Row.Fallback);
    return Object ? Object->GetProviderSecificDDL(QLatin1String(Row.Key), Fallback) : Fallback;
}

void TQFRM_DatabaseSettingsDDL::SetupEdits() {
    TQClass_DatabaseSettingsDDL* Object = DDL();
    if (!Object) return;
    const TFrameSetupScope Setup(FInSetup);
    for (int i = 0; i < KeywordCount; ++i) {
        Edits[size_t(i)]->setToolTip(GetTextColonSpace(5585) + ProviderKeyword(i));
        Edits[size_t(i)]->setText(Object->GetPVString(DDLEditRows[i].PropertyIdent));
    }
    CBUserDefined->setChecked(Object->UserDefined());
    SetEnabledStates();
}

void TQFRM_DatabaseSettingsDDL::SetFrameEditMode(bool EditMode) {
    FEditMode = EditMode;
    inherited::SetFrameEditMode(EditMode);
    SetEnabledStates();
}

void TQFRM_DatabaseSettingsDDL::SetEnabledStates() {
    const bool Custom = FEditMode && CBUserDefined->isChecked();
    for (TQuarvoEdit* Edit : Edits) Edit->setEnabled(Custom);
    BtnAutoFill->setEnabled(Custom);
}

void TQFRM_DatabaseSettingsDDL::CBUserDefinedClick() {
    if (CBUserDefined->isChecked()) MsgDlg(DDLChangeWarning(), GetText(5950), TMsgDlgType::mtWarning);
    SetEnabledStates();
}

void TQFRM_DatabaseSettingsDDL::BtnAutoFillClick() {
    if (FInSetup) return;
    for (int i = 0; i < KeywordCount; ++i) Edits[size_t(i)]->setText(ProviderKeyword(i));
}

} // namespace quarvo
