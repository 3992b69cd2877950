#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_FieldMapping.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/editor/ui/TDlgShowFieldsMatching.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoValueListEditor.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_AssistentStep_FieldMapping)

namespace {

const QString MappingRegKey = QStringLiteral("ExportFieldMapping");

// Resizes of the control bar reach the frame.
class TResizeWatcher : public QObject {
public:
    TResizeWatcher(QObject* AParent, std::function<void()> AOnResize)
        : QObject(AParent), FOnResize(std::move(AOnResize)) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Resize) GuardedCall(FOnResize);
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    std::function<void()> FOnResize;
};

} // namespace

TQFRM_VYRA_AssistentStep_FieldMapping::TQFRM_VYRA_AssistentStep_FieldMapping(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), ControlBar(NamedPanel(this, "ControlBar")), FToolbar(new TQuarvoToolbar(ControlBar)),
      Panel_Main(NamedPanel(this, "Panel_Main", true)), FVLEditor(new TQuarvoValueListEditor(Panel_Main)) {
    SetAlignClient(true);
    ControlBar->setFixedHeight(24);
    FToolbar->setObjectName(QStringLiteral("FToolbar"));
    FToolbar->AddToolButton(
        2020, 129, 10391, [this](QWidget*) { LoadFieldMappingClick(); }, TToolButtonStyle::tbsCheck);
    FToolbar->AddToolButton(
        2021, 447, 10392, [this](QWidget*) { SaveFieldMappingClick(); }, TToolButtonStyle::tbsCheck);

    FVLEditor->setObjectName(QStringLiteral("FVLEditor"));
    FVLEditor->setShowGrid(true);
    FVLEditor->SetColSizing(true);
    FVLEditor->setSelectionBehavior(QAbstractItemView::SelectRows);
    FVLEditor->horizontalHeader()->setSectionsMovable(false);
    FVLEditor->setHorizontalHeaderLabels({GetText(2142), GetText(10390)});
    FVLEditor->setColumnWidth(0, 220);
    Panel_Main->layout()->addWidget(FVLEditor);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ControlBar);
    column->addWidget(Panel_Main, 1);

    connect(FVLEditor, &TQuarvoValueListEditor::EditorButtonClick, this,
            [this](int ARow) { GuardedCall([&] { FVLEditorEditButtonClick(ARow); }); });
    connect(FVLEditor, &TQuarvoValueListEditor::StringsChange, this, [this] {
        if (!FInSetup) GuardedCall([&] { FVLEditorStringsChange(); });
    });
    ControlBar->installEventFilter(new TResizeWatcher(this, [this] { ControlBarResize(); }));
    FInCreate = false;
}

TQClass_VYRA_AssistentStep_FieldMapping* TQFRM_VYRA_AssistentStep_FieldMapping::Step() const {
    return dynamic_cast<TQClass_VYRA_AssistentStep_FieldMapping*>(FPropQuarvo);
}

void TQFRM_VYRA_AssistentStep_FieldMapping::SetupEdits() {
    TQClass_VYRA_AssistentStep_FieldMapping* step = Step();
    if (!step) return;
    InSetup(FInSetup, [&] {
        FToolbar->resize(ControlBar->width(), ControlBar->height());
        TStringList names;
        step->GetFieldNames(names);
        QStringList rows;
        for (int i = 0; i < names.Count(); ++i) rows << names[i] + QLatin1Char('=');
        FVLEditor->SetStrings(rows);
        FVLEditor->setHorizontalHeaderLabels({GetText(2142), GetText(10390)});
        FVLEditor->SetShowButtons(true);
        FVLEditor->SetShowDeleteImages(true);
        TGeometryEditorSessionVariables* session = step->EditorSession();
        if (!session) return;
        if (session->FieldMappings.Count() == 0) session->InitFieldMappingsFromRegistry();
        ApplyMappings(session->FieldMappings);
    });
}

void TQFRM_VYRA_AssistentStep_FieldMapping::ApplyMappings(const TStringList& AMappings) {
    for (int row = 1; row < FVLEditor->RowCount(); ++row)
        FVLEditor->SetValues(row, AMappings.Values(FVLEditor->Keys(row)));
}

void TQFRM_VYRA_AssistentStep_FieldMapping::FVLEditorEditButtonClick(int ARow) {
    TQClass_VYRA_AssistentStep_FieldMapping* step = Step();
    if (!step) return;
    const QString descriptor = LastBracketContent(FVLEditor->Keys(ARow));
    const TQClass_FieldDef* field = descriptor.isEmpty() ? nullptr : step->GetQuarvoFieldDef(descriptor);
    if (!field) return;
    const QString source = ShowFieldsMatching(this, step->QuarvoMap(), field);
    // a cancelled dialog gives no source and keeps the row's
    if (source.isEmpty()) return;
    FVLEditor->SetValues(ARow, source);
    PropertyChange(316);
}

void TQFRM_VYRA_AssistentStep_FieldMapping::FVLEditorStringsChange() {
    TQClass_VYRA_AssistentStep_FieldMapping* step = Step();
    if (!step) return;
    step->SaveCurrentMappingToSession(TStringList::FromQStringList(FVLEditor->Strings()));
    PropertyChange(316);
}

void TQFRM_VYRA_AssistentStep_FieldMapping::LoadFieldMappingClick() {
    QString fileName;
    if (ExecuteOpenDialog(GetText(10394), fileName, MappingRegKey)) LoadFieldMapping(fileName);
}

void TQFRM_VYRA_AssistentStep_FieldMapping::LoadFieldMapping(const QString& AFileName) {
    TStringList lines;
    lines.LoadFromFile(AFileName);
    {
        const ScopedValue inSetup(FInSetup, true);
        ApplyMappings(lines);
    }
    if (TQClass_VYRA_AssistentStep_FieldMapping* step = Step())
        step->SaveCurrentMappingToSession(TStringList::FromQStringList(FVLEditor->Strings()));
    PropertyChange(316);
}

void TQFRM_VYRA_AssistentStep_FieldMapping::SaveFieldMappingClick() {
    const TQClass_VYRA_AssistentStep_FieldMapping* step = Step();
    const TGeometryEditorSessionVariables* session = step ? step->EditorSession() : nullptr;
    QString fileName = QStringLiteral("Mapping_") + (session ? session->OTDescriptor() : QString());
    TStringList filters;
    filters.SetText(GetText(10394));
    if (ExecuteSaveDialog(filters, fileName, MappingRegKey, false)) SaveFieldMapping(fileName);
}

void TQFRM_VYRA_AssistentStep_FieldMapping::SaveFieldMapping(const QString& AFileName) const {
    QStringList lines;
    for (int row = 1; row < FVLEditor->RowCount(); ++row)
        lines << FVLEditor->Keys(row) + QLatin1Char('=') + FVLEditor->Values(row);
    TStringList::FromQStringList(lines).SaveToFile(AFileName);
}

void TQFRM_VYRA_AssistentStep_FieldMapping::ControlBarResize() {
    if (FInCreate) return;
    FToolbar->resize(ControlBar->width(), FToolbar->height());
}

} // namespace quarvo
