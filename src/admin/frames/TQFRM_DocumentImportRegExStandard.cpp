#include "admin/frames/TQFRM_DocumentImportRegExStandard.h"

#include "admin/frames/TQFRM_XML_PageLayout.h"
#include "exchange/import/TQClass_DocImportDepths.h"
#include "exchange/import/TQClass_DocumentImportRegExStandards.h"
#include "platform/StringList.h"
#include "shell/TDlg_TGProp.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>

namespace quarvo {

using namespace xmlpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DocumentImportRegExStandard)

TQFRM_DocumentImportRegExStandard::TQFRM_DocumentImportRegExStandard(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    tbx_Name = AddCaptioned<TQuarvoEdit>(column, lbl_Name, "lbl_Name", GetTextColon(1087), "tbx_Name");
    dd_Type = AddCaptioned<TQuarvoCBDropDownList>(column, lbl_Type, "lbl_Type", GetText(2854), "dd_Type");
    mem_RegEx = AddCaptioned<TQuarvoMemo>(column, lbl_RegEx, "lbl_RegEx", GetText(5546), "mem_RegEx");
    lbl_RegEx->setWordWrap(true);
    tbx_Example = AddCaptioned<TQuarvoEdit>(column, lbl_Example, "lbl_Example", GetTextColon(5584), "tbx_Example");
    cbx_Default = AddControl<TQuarvoCheckBox>(column, "cbx_Default");
    cbx_Default->setText(GetText(5585));
    auto* test = new QHBoxLayout;
    Btn_Info = Named(new TQuarvoButton(FramePanel), "Btn_Info");
    Btn_Info->SetQuarvoImage(343);
    lbl_ShowInfo = Named(new TQuarvoLabel(FramePanel), "lbl_ShowInfo");
    lbl_ShowInfo->SetCaption(GetText(5588));
    test->addWidget(Btn_Info);
    test->addWidget(lbl_ShowInfo, 1);
    column->addLayout(test);
    column->addStretch(1);
    // leaving the page tests the rule's groups
    SetAutoClassValid(true);

    connect(tbx_Name, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Rule()) return;
                Rule()->SetName(tbx_Name->text());
                RefreshClassName();
            }));
    connect(dd_Type, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                if (Rule() && dd_Type->currentIndex() >= 0) Rule()->SetDIRSType(TDIRSType(dd_Type->currentIndex()));
            }));
    connect(mem_RegEx, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (Rule()) Rule()->SetRegEx(mem_RegEx->toPlainText());
            }));
    connect(tbx_Example, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (Rule()) Rule()->SetExample(tbx_Example->text());
            }));
    connect(cbx_Default, &QCheckBox::clicked, this, Guarded(FInSetup, [this] { cbx_DefaultClick(); }));
    connect(Btn_Info, &QPushButton::clicked, this, [this] { GuardedCall([this] { Btn_InfoClick(); }); });
    FInSetup = false;
}

TQClass_DocumentImportRegExStandard* TQFRM_DocumentImportRegExStandard::Rule() const {
    return dynamic_cast<TQClass_DocumentImportRegExStandard*>(GetPropertyClassObject());
}

void TQFRM_DocumentImportRegExStandard::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TSetupScope setup(FInSetup);
    dd_Type->clear();
    dd_Type->addItem(GetText(8734));
    dd_Type->addItem(GetText(8735));
}

void TQFRM_DocumentImportRegExStandard::SetupEdits() {
    TQClass_DocumentImportRegExStandard* rule = Rule();
    if (!rule) return;
    TSetupScope setup(FInSetup);
    tbx_Name->setText(rule->Name());
    const int type = int(rule->DIRSType());
    dd_Type->setCurrentIndex(type < dd_Type->count() ? type : -1);
    mem_RegEx->setPlainText(rule->RegEx());
    tbx_Example->setText(rule->Example());
    cbx_Default->setChecked(rule->IsDefault());
}

void TQFRM_DocumentImportRegExStandard::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    if (dd_Type->count() == 0) {
        dd_Type->addItem(GetText(8734));
        dd_Type->addItem(GetText(8735));
    }
    dd_Type->setCurrentIndex(0);
    tbx_Name->setText(QStringLiteral("Tiefenorientierte Dokumente"));
    mem_RegEx->setPlainText(QStringLiteral(R"(^(?<ObjectName>[^_]+)_(?<DepthFrom>\d+\.\d+)-(?<DepthTo>\d+\.*\d*)$)"));
    tbx_Example->setText(QStringLiteral("Bohrung 1_00.00-2.00"));
}

void TQFRM_DocumentImportRegExStandard::cbx_DefaultClick() {
    TQClass_DocumentImportRegExStandard* rule = Rule();
    if (!rule) return;
    if (cbx_Default->isChecked())
        if (auto* rules = dynamic_cast<TQClass_DocumentImportRegExStandards*>(rule->ParentQuarvo)) {
            rules->RemoveDefault();
            rule->SetIsDefault(true);
        }
    SetupEdits();
}

std::unique_ptr<TQClass_DocImportDepths> TQFRM_DocumentImportRegExStandard::TestResults() const {
    auto results = CreateRoot<TQClass_DocImportDepths>();
    if (const TQClass_DocumentImportRegExStandard* rule = Rule()) {
        TStringList files;
        files.Add(rule->Example());
        results->ProcessExpression(files, rule);
    }
    return results;
}

void TQFRM_DocumentImportRegExStandard::Btn_InfoClick() {
    if (!Rule()) return;
    std::unique_ptr<TQClass_DocImportDepths> results = TestResults();
    ExecutePropertiesDialog(results.get(), GetText(7976), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center, {}, 730,
                            480, 250, nullptr, QEvent::None);
}

} // namespace quarvo
