#include "map/ui/generators/Dlg_VYRA_Generator.h"

#include "base/QuarvoTexts.h"
#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/MapDialogButtons.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The registry place of the folder last used for a generator's result.
const QString ResultFolderKey = QStringLiteral("VYRAGeneratorResult");

} // namespace

TDlgVYRAGenerator::TDlgVYRAGenerator(QWidget* AOwner) : TQuarvoToolDlg(AOwner) {
    setObjectName(QStringLiteral("DlgVYRAGenerator"));
    setSizeGripEnabled(true);
    resize(900, 560);
    auto* outer = new QVBoxLayout(this);
    FBody = new QHBoxLayout;
    outer->addLayout(FBody, 1);
    PreviewGIS = new TQuarvo_GisViewerWnd(this);
    PreviewGIS->setObjectName(QStringLiteral("PreviewGIS"));
    PreviewGIS->setMinimumSize(420, 380);
    FBody->addWidget(PreviewGIS, 1);
    LB_State = new TQuarvoLabel(this);
    LB_State->setObjectName(QStringLiteral("LB_State"));
    LB_State->setWordWrap(true);
    outer->addWidget(LB_State);
    QHBoxLayout* buttons = AddDialogButtonRow(outer);
    Btn_Execute = AddDialogButton(this, buttons, "Btn_Execute", [this] { Btn_ExecuteClick(); });
    Btn_Save = AddDialogButton(this, buttons, "Btn_Save", [this] { Btn_SaveClick(); });
    Btn_Close = AddDialogButton(this, buttons, "Btn_Close", [this] { reject(); });
    // the settings frames report to no handler here: the state is read again while the dialog is open
    FStateTimer = new QTimer(this);
    FStateTimer->setInterval(300);
    connect(FStateTimer, &QTimer::timeout, this, [this] { GuardedCall([&] { UpdateGeneratorControls(); }); });
    CreateHintsAndTags();
}

TDlgVYRAGenerator::~TDlgVYRAGenerator() {
    FStateTimer->stop();
    // the frame reads the generator, and the generator's layers live in the preview: frame, generator, preview
    delete FSettingsFrame;
    FSettingsFrame = nullptr;
    if (FGenerator) {
        FGenerator->DoCancel();
        FGenerator->OnDone = nullptr;
        FGenerator->OnUpdateUIControls = nullptr;
    }
    FGenerator.reset();
}

void TDlgVYRAGenerator::CreateHintsAndTags() {
    if (!Btn_Execute) return;
    Btn_Execute->setText(GetText(3526));
    Btn_Save->setText(GetText(1374));
    Btn_Close->setText(GetText(2730));
    if (FGenerator) setWindowTitle(FGenerator->GetUserClassName());
}

void TDlgVYRAGenerator::Setup(std::unique_ptr<TQClass_VYRA_GeneratorAbstract> AGenerator,
                              TQClass_VYRA_LayerElementar* ASourceLayer) {
    FGenerator = std::move(AGenerator);
    TQClass_VYRA_GeneratorAbstract& generator = *FGenerator;
    generator.SetPreviewGIS(PreviewGIS);
    generator.OnDone = [this](TObject*) {
        FFinished = FGenerator->GetFinishedMessage();
        UpdateGeneratorControls();
    };
    generator.OnUpdateUIControls = [this](TObject*) { UpdateGeneratorControls(); };
    PreviewGIS->Viewer()->SetSize(PreviewGIS->size());
    generator.MapPreview_InitByLayer(ASourceLayer);
    generator.MapPreview_UpdateSources();
    if (const TQ3PropertyFrameClass frameClass = QuarvoFrameClasses().FindClass(&generator, nullptr)) {
        FSettingsFrame = CreateSubFrame(frameClass, this, QStringLiteral("SettingsFrame"), 0, 0);
        FSettingsFrame->SetPropertyClassObject(&generator, nullptr);
        FSettingsFrame->SetupEdits();
        FBody->insertWidget(0, FSettingsFrame);
    }
    CreateHintsAndTags();
    UpdateGeneratorControls();
    FStateTimer->start();
}

QString TDlgVYRAGenerator::StateText() const {
    return LB_State->text();
}

void TDlgVYRAGenerator::UpdateGeneratorControls() {
    if (!FGenerator) return;
    const QString hint = FGenerator->CanExecuteHint();
    Btn_Execute->setEnabled(hint.isEmpty());
    Btn_Save->setEnabled(!FGenerator->Running() && FGenerator->CanSaveData());
    LB_State->setText(!FFinished.isEmpty() && (hint.isEmpty() || FGenerator->CanSaveData()) ? FFinished : hint);
}

void TDlgVYRAGenerator::Btn_ExecuteClick() {
    if (!FGenerator) return;
    FFinished.clear();
    if (FGenerator->CanExecute()) FGenerator->Execute();
    UpdateGeneratorControls();
}

void TDlgVYRAGenerator::Btn_SaveClick() {
    if (!FGenerator || !FGenerator->CanSaveData()) return;
    TFileSuggestions suggestions;
    FGenerator->GetSuggestionSaveFileNames(suggestions);
    TEIO_SaveName save;
    save.QuarvoRegKey = ResultFolderKey;
    if (!suggestions.empty()) {
        save.Filters.Add(suggestions.front()->FileFilter);
        save.UpdateDefaultExt();
        save.FileName = suggestions.front()->FileName;
        if (!save.DefaultExt().isEmpty()) save.FileName += QLatin1Char('.') + save.DefaultExt();
    }
    if (!save.Execute(this)) return;
    FGenerator->SaveData(save.FileName);
}

} // namespace quarvo
