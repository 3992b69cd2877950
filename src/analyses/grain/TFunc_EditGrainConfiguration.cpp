#include "analyses/grain/TFunc_EditGrainConfiguration.h"

#include "analyses/grain/TQFRM_GrainConfPages.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace quarvo {

namespace {

QString GrainConfFileName() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->GrainConfFile() : QString();
}

bool SystemObjectsChangeable() {
    return QuarvoConfig && QuarvoConfig->GetConfigSystem()->SystemEdit;
}

void WriteGrainConfiguration(TQClass_GrainConfiguration& AConfiguration) {
    const QString File = GrainConfFileName();
    ForceFileFolder(File);
    AConfiguration.SaveQuarvoClassToFile(File);
}

} // namespace

bool TFunc_EditGrainConfiguration::PrepareNode() {
    return dynamic_cast<TQOMSY_GrainConfiguration*>(QOMClass()) != nullptr;
}

void TFunc_EditGrainConfiguration::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    TQClass_GrainConfiguration* Configuration = QuarvoGrainConfiguration;
    if (!Configuration || !Configuration->LoadedFromFile)
        throw EQuarvoError::CreateResFmt(5811, {GrainConfFileName()});
    const QString Caption = SystemObjectsChangeable() ? GetText(4885) : GetTextColon(4886);
    if (!ExecutePropertiesDialog(Configuration, Caption, nullptr, mapToGlobal(QPoint(0, 0)), TEW_PosType::ewpt_TopLeft,
                                 TPropertyEditOptions{TPropertyEditOption::trpop_EffectDesign}, 800, 700, 200, nullptr,
                                 QEvent::None))
        return;
    WriteGrainConfiguration(*Configuration);
}

void MergeGrainConfiguration(TQClass_GrainConfiguration& ATarget, const TQClass_GrainConfiguration& ASource) {
    const std::pair<TQ_Quarvo*, const TQ_Quarvo*> Pairs[] = {
        {ATarget.GetFilterSets(), ASource.GetFilterSets()},
        {ATarget.GetAreometers(), ASource.GetAreometers()},
        {ATarget.GetDispersions(), ASource.GetDispersions()},
        {ATarget.GetIdents(), ASource.GetIdents()},
        {ATarget.GetCurvesAreas(), ASource.GetCurvesAreas()},
        {ATarget.GetKoehnSets(), ASource.GetKoehnSets()},
        {ATarget.GetAreometerDefaultTimesSets(), ASource.GetAreometerDefaultTimesSets()},
    };
    for (const auto& [Target, Source] : Pairs)
        if (Target && Source) Target->AddCollectionClassItemsNoDuplicateByProperty(Source, 1);
}

TGrainConfigurationImport::TGrainConfigurationImport(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("GrainConfigurationImport"));
    resize(480, 300);
    const QString Caption = GetText(5775) + QStringLiteral(" - ") + GetText(2303);
    setWindowTitle(Caption);
    TracingCaption->setText(Caption);
    SetMethodPicture(115);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(5390));
    auto* Row = new QHBoxLayout;
    Btn_QXC = new QToolButton(this);
    Btn_QXC->setObjectName(QStringLiteral("Btn_QXC"));
    Btn_QXC->setText(QStringLiteral("..."));
    Row->addWidget(Btn_QXC);
    lbl_QXC = AddLabel(QStringLiteral("lbl_QXC"), GetText(5437), Row);
    Row->addStretch(1);
    Body->addLayout(Row);
    lbl_Status = AddLabel(QStringLiteral("lbl_Status"), QString());
    Body->addStretch(1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1659,
                  false, [this] { ButtonOKClick(); });
    ButtonOK->setEnabled(false);
    if (ButtonHelp) {
        ButtonHelp->setText(GetText(2684));
        ButtonHelp->setVisible(true);
    }
    connect(Btn_QXC, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_QXCClick(); }); });
}

void TGrainConfigurationImport::CreateHintsAndTags() {
    Btn_QXC->setToolTip(GetText(5381).section(QLatin1Char('|'), 0, 0));
}

void TGrainConfigurationImport::ShowStatus(quint16 AText, int AColor) {
    QPalette Colors = lbl_Status->palette();
    Colors.setColor(QPalette::WindowText, TColorToQColor(TColor(AColor)));
    lbl_Status->setPalette(Colors);
    lbl_Status->setText(AText ? GetText(AText) : QString());
}

void TGrainConfigurationImport::Btn_QXCClick() {
    QString Chosen = FileName;
    if (!ExecuteOpenDialog(GetText(5381), Chosen, QString())) return;
    ChooseFile(Chosen);
}

void TGrainConfigurationImport::ChooseFile(const QString& AFileName) {
    FileName = AFileName;
    lbl_QXC->setText(FileName);
    ShowStatus(0, 0);
    bool Loaded = false;
    try {
        auto Probe = CreateRoot<TQClass_GrainConfiguration>();
        Probe->LoadQuarvoClassFromFile(FileName, false);
        Loaded = true;
    } catch (const std::exception&) {
        // any reason: the file is no configuration of this kind
    }
    ButtonOK->setEnabled(Loaded);
    if (!Loaded) ShowStatus(5455, 255);
}

void TGrainConfigurationImport::ButtonOKClick() {
    if (!QuarvoGrainConfiguration || FileName.isEmpty()) return;
    auto Source = CreateRoot<TQClass_GrainConfiguration>();
    Source->LoadQuarvoClassFromFile(FileName, false);
    MergeGrainConfiguration(*QuarvoGrainConfiguration, *Source);
    WriteGrainConfiguration(*QuarvoGrainConfiguration);
    ShowStatus(1043, 0);
}

void RegisterGrainConfigurationCommands() {
    RegisterMethodWindowClass(
        QStringLiteral("TFunc_EditGrainConfiguration"),
        [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditGrainConfiguration(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TGrainConfigurationImport"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TGrainConfigurationImport(AOwner); });
    RegisterGrainConfPages();
}

} // namespace quarvo
