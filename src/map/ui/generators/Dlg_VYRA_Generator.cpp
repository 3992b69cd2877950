#include "map/ui/generators/Dlg_VYRA_Generator.h"

#include "base/QuarvoTexts.h"
#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/MapDialogButtons.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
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
    auto* sourceRow = new QHBoxLayout;
    LB_Source = new TQuarvoLabel(this);
    LB_Source->setObjectName(QStringLiteral("LB_Source"));
    CB_Source = new TQuarvoCBDropDownList(this);
    CB_Source->setObjectName(QStringLiteral("CB_Source"));
    sourceRow->addWidget(LB_Source);
    sourceRow->addWidget(CB_Source, 1);
    outer->addLayout(sourceRow);
    LB_Source->setVisible(false);
    CB_Source->setVisible(false);
    connect(CB_Source, &QComboBox::currentIndexChanged, this,
            [this](int AIndex) { GuardedCall([&] { ChooseSource(AIndex); }); });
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
    LB_Source->setText(GetTextColon(3834));
    if (FGenerator) setWindowTitle(FGenerator->GetUserClassName());
}

void TDlgVYRAGenerator::Setup(std::unique_ptr<TQClass_VYRA_GeneratorAbstract> AGenerator,
                              TQClass_VYRA_LayerElementar* ASourceLayer,
                              const QList<TQClass_VYRA_LayerElementar*>& ASources) {
    FGenerator = std::move(AGenerator);
    TQClass_VYRA_GeneratorAbstract& generator = *FGenerator;
    generator.SetPreviewGIS(PreviewGIS);
    generator.OnDone = [this](TObject*) {
        FFinished = FGenerator->GetFinishedMessage();
        UpdateGeneratorControls();
    };
    generator.OnUpdateUIControls = [this](TObject*) { UpdateGeneratorControls(); };
    PreviewGIS->Viewer()->SetSize(PreviewGIS->size());
    FSource = ASourceLayer;
    FSources = ASources;
    {
        const QSignalBlocker quiet(CB_Source);
        CB_Source->clear();
        for (const TQClass_VYRA_LayerElementar* layer : FSources) CB_Source->addItem(layer->DisplayName());
        CB_Source->setCurrentIndex(int(FSources.indexOf(FSource)));
    }
    LB_Source->setVisible(!FSources.isEmpty());
    CB_Source->setVisible(!FSources.isEmpty());
    BindSource();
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

void TDlgVYRAGenerator::BindSource() {
    FGenerator->MapPreview_InitByLayer(FSource);
    FGenerator->MapPreview_UpdateSources();
}

void TDlgVYRAGenerator::ChooseSource(int AIndex) {
    TQClass_VYRA_LayerElementar* layer = FSources.value(AIndex);
    if (!FGenerator || !layer || layer == FSource) return;
    FGenerator->DoCancel();
    FGenerator->ReleaseTask();
    PreviewGIS->Viewer()->Clear();
    FSource = layer;
    FFinished.clear();
    BindSource();
    if (FSettingsFrame) FSettingsFrame->SetupEdits();
    UpdateGeneratorControls();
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
    if (OnResultSaved) OnResultSaved(save.FileName, FGenerator->GetDisplaySettings());
}

} // namespace quarvo
