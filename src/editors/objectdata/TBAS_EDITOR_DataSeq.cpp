// The data-sequence kind of the object data editor (TBAS_EDITOR.h): the list of the object's data sequences beside
// the grid of the selected sequence's values, and its commands. Every command that changes the list releases the
// grid first and ends with a rebuilt list and a newly shown sequence; all changes stay in the object until it is
// saved, only the CSV export and the import filters write files.
#include "editors/objectdata/TBAS_EDITOR.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DataseqCalculations.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TDlgDSCalc.h"
#include "editors/objectdata/TDlgDizeBL.h"
#include "editors/objectdata/TDlgImpSon.h"
#include "editors/objectdata/TDlg_BaseEdit_SndDSType.h"
#include "editors/objectdata/TDlg_DesignProfile.h"
#include "editors/objectdata/TDlg_MaskEdit.h"
#include "editors/objectdata/TDlg_SndProfileName.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TDlgGetName.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxViewSettingsController.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <vector>

namespace quarvo {

// Gives the depth text for the next record, the last depth plus the step. Fifteen significant
// digits drop the rounding noise of binary doubles: 0.1 + 0.2 is held as 0.30000000000000004 and
// comes out as "0.3". The decimal sign is a point whatever the locale.
QString DataSeqAutoDepth(double ADepthTo, double AInterval) {
    return QString::number(ADepthTo + AInterval, 'g', 15);
}

namespace {

using enum TSVO_SndListType;

// The columns of the list.
constexpr int ColDisplay = 0;
constexpr int ColName = 1;
constexpr int ColDesc = 2;
constexpr int ColUnit = 3;

const QColor SelectedCellColor(216, 220, 237);

// The data-sequence types of the shown object, as the object reads them (the system's definitions of its type: the
// definitions of an open database hold holders that nothing loads); none without types.
const TQClass_DataSequenceTypesHolder* DataSeqTypes(const TQClass_QuarvoObject* AObject) {
    const TQClass_DataSequenceTypesHolder* holder = AObject ? AObject->DATASEQ_TypesHolder() : nullptr;
    // A holder without types counts as no holder, so callers test one pointer. The answer decides
    // whether the unit column shows and which name dialogs open.
    return holder && holder->CountTypes() > 0 ? holder : nullptr;
}

// Stops the progress window on every exit.
class TDataSeqProgress {
public:
    // The progress window is optional: without the global QAction object nothing is started here
    // or stopped in the destructor, and the command runs the same.
    TDataSeqProgress(quint16 ACaption, int AMax) {
        if (QAction) QAction->Start(ACaption, AMax);
    }
    // A destructor is noexcept by default, so an error leaving it would end the program. Commands
    // create this object inside their try block, so the window is stopped before the catch handler
    // or the code after the block rebuilds the list.
    ~TDataSeqProgress() {
        try {
            if (QAction) QAction->Stop();
        } catch (...) {
            // the error of the command is the one to pass on
        }
    }
};

// The cells of the data-sequence list: selected ones on RGB 216, 220, 237, others on white, black text or grey
// for a read-only sequence.
class TDataSeqNamesDelegate : public QStyledItemDelegate {
public:
    // An empty function is allowed and means that no row is drawn as read-only.
    TDataSeqNamesDelegate(QObject* AParent, std::function<bool(int)> AReadOnly)
        : QStyledItemDelegate(AParent), FReadOnly(std::move(AReadOnly)) {}
    // Draws the whole cell itself without calling the base class, so icons, check marks and the
    // focus frame of the style do not appear.
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        QStyleOptionViewItem option(AOption);
        // Fills in the text and font of the cell from the model; the option as passed in does not
        // carry the text yet.
        initStyleOption(&option, AIndex);
        const bool selected = option.state & QStyle::State_Selected;
        APainter->fillRect(option.rect, selected ? SelectedCellColor : QColor(Qt::white));
        // The row number is used as the position in the list. This holds because the list is flat,
        // with every node directly under the root.
        const bool readOnly = FReadOnly && FReadOnly(AIndex.row());
        APainter->setPen(readOnly ? option.palette.color(QPalette::Disabled, QPalette::Text) : QColor(Qt::black));
        APainter->setFont(option.font);
        // The text keeps 2 pixels free on the left and right, so it is elided to the width minus
        // 4: a cell 100 pixels wide leaves 96 for the text.
        APainter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                           option.fontMetrics.elidedText(option.text, Qt::ElideRight, option.rect.width() - 4));
    }

private:
    // Asked again on every paint, so a changed read-only state shows at the next repaint without a
    // rebuilt list.
    std::function<bool(int)> FReadOnly;
};

} // namespace

// Lets other code use the delegate while its class stays local to this unit. AParent must own the
// result, since a Qt view does not take ownership of a delegate set on it.
QAbstractItemDelegate* NewDataSeqNamesDelegate(QObject* AParent, std::function<bool(int)> AReadOnly) {
    return new TDataSeqNamesDelegate(AParent, std::move(AReadOnly));
}

namespace {

QWidget* NewSNDPanel(QWidget* AParent, const char* AName) {
    auto* panel = new QWidget(AParent);
    panel->setObjectName(QLatin1String(AName));
    return panel;
}

} // namespace

// ---- the panel

void TBAS_EDITOR::BuildDataSeqPanel() {
    // Creates the controls once and wires them, but puts none of the part panels into this column.
    // Which panels show, and in what order, depends on the object type and is left to
    // DataSeq_ArrangePanels at the end.
    auto* column = new QVBoxLayout(FSNDPanel);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(10);

    FSNDPanelCaption = NewSNDPanel(FSNDPanel, "SNDPanelCaption");
    auto* caption = new QVBoxLayout(FSNDPanelCaption);
    caption->setContentsMargins(0, 0, 0, 0);
    auto* captionLabel = new QLabel(FSNDPanelCaption);
    captionLabel->setObjectName(QStringLiteral("SNDLBCaption"));
    caption->addWidget(captionLabel);

    FSNDPanelChoose = NewSNDPanel(FSNDPanel, "SNDPanelChoose");
    auto* choose = new QVBoxLayout(FSNDPanelChoose);
    choose->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(FSNDPanelChoose);
    FSNDRB_PCPT = new QRadioButton(FSNDPanelChoose);
    FSNDRB_PCPT->setObjectName(QStringLiteral("SNDRB_PCPT"));
    FSNDRB_DP = new QRadioButton(FSNDPanelChoose);
    FSNDRB_DP->setObjectName(QStringLiteral("SNDRB_DP"));
    FSNDRB_USER = new QRadioButton(FSNDPanelChoose);
    FSNDRB_USER->setObjectName(QStringLiteral("SNDRB_USER"));
    for (QRadioButton* button : {FSNDRB_PCPT, FSNDRB_DP, FSNDRB_USER}) {
        group->addButton(button);
        choose->addWidget(button);
        // The clicked signal answers to the user only. The setChecked below therefore does not
        // start a reload while the panel is still being built.
        connect(button, &QRadioButton::clicked, this, [this] { GuardedCall([&] { DataSeq_OnChooseType(); }); });
    }
    FSNDRB_PCPT->setChecked(true);

    auto* names = NewSNDPanel(FSNDPanel, "SNDPanelSndNames");
    FSNDPanelSndNames = names;
    auto* namesLayout = new QVBoxLayout(names);
    namesLayout->setContentsMargins(0, 0, 0, 0);
    FDataSequenceTreeList = new TQuarvoCxTreeList(names);
    FDataSequenceTreeList->setObjectName(QStringLiteral("DataSequenceTreeList"));
    FDataSequenceTreeList->SimpleView();
    FDataSequenceTreeList->SetImages(nullptr);
    FDataSequenceTreeList->AddColumn(QStringLiteral("Display"));
    FDataSequenceTreeList->AddColumn(QStringLiteral("Name"));
    FDataSequenceTreeList->AddColumn(QStringLiteral("Desc"));
    FDataSequenceTreeList->AddColumn(QStringLiteral("Unit"), 30);
    FDataSequenceTreeList->setHeaderHidden(true);
    FDataSequenceTreeList->setRootIsDecorated(false);
    FDataSequenceTreeList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FDataSequenceTreeList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The name and descriptor columns are hidden but needed: they hold the keys with which the
    // commands find a sequence in the object, while the user sees the display name.
    FDataSequenceTreeList->setColumnHidden(ColName, true);
    FDataSequenceTreeList->setColumnHidden(ColDesc, true);
    FDataSequenceTreeList->header()->setStretchLastSection(false);
    FDataSequenceTreeList->header()->setSectionResizeMode(ColDisplay, QHeaderView::Stretch);
    FDataSequenceTreeList->setItemDelegate(
        NewDataSeqNamesDelegate(FDataSequenceTreeList, [this](int ARow) { return DataSeq_EntryReadOnly(ARow); }));
    // This signal also comes when code changes the selection. Code that fills the list or moves
    // the selection sets FInSetupDataSeqNames first, so that the handler ignores these steps.
    connect(FDataSequenceTreeList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { DataSeq_OnNamesSelectionChanged(); }); });
    connect(FDataSequenceTreeList, &QAbstractItemView::doubleClicked, this,
            [this] { GuardedCall([&] { DataSeq_OnNamesDblClick(); }); });
    namesLayout->addWidget(FDataSequenceTreeList);

    // Makes a command button and enters it in FToolButtons under its tag. The tag ties three
    // places together: the button here, its caption in DataSeq_SetButtonTexts and its command in
    // DataSeq_ToolClick. A new button needs all three.
    const auto NewButton = [this](QWidget* AParent, const char* AName, int ATag) {
        auto* button = new TQuarvoToolButton(AParent);
        button->setObjectName(QLatin1String(AName));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        SetTag(button, ATag);
        connect(button, &QToolButton::clicked, this, [this, button] { GuardedCall([&] { Event_ToolButtonClick(button); }); });
        FToolButtons.insert(ATag, button);
        return button;
    };
    auto* mainButtons = NewSNDPanel(FSNDPanel, "SNDPanelMainButtons");
    FSNDPanelMainButtons = mainButtons;
    auto* mainGrid = new QGridLayout(mainButtons);
    mainGrid->setContentsMargins(0, 0, 0, 0);
    mainGrid->addWidget(NewButton(mainButtons, "BT_SND1", 129), 0, 0);
    mainGrid->addWidget(NewButton(mainButtons, "BT_SND2", 130), 0, 1);
    mainGrid->addWidget(NewButton(mainButtons, "BT_SND3", 131), 1, 0);
    mainGrid->addWidget(NewButton(mainButtons, "BT_SND4", 132), 1, 1);
    // The export button takes the third row of the grid and spans both columns.
    mainGrid->addWidget(NewButton(mainButtons, "btn_SNDExport", 244), 2, 0, 1, 2);
    FSNDPanelExtendedButtons = NewSNDPanel(FSNDPanel, "SNDPanelExtendedButtons");
    auto* extended = new QVBoxLayout(FSNDPanelExtendedButtons);
    extended->setContentsMargins(0, 0, 0, 0);
    extended->addWidget(NewButton(FSNDPanelExtendedButtons, "BT_StmSond", 133));
    extended->addWidget(NewButton(FSNDPanelExtendedButtons, "BT_DSCalc", 134));

    auto* autoDepth = NewSNDPanel(FSNDPanel, "SNDPanelAutoDepth");
    FSNDPanelAutoDepth = autoDepth;
    auto* depth = new QHBoxLayout(autoDepth);
    depth->setContentsMargins(0, 0, 0, 0);
    FCBAutoTiefe = new QCheckBox(autoDepth);
    FCBAutoTiefe->setObjectName(QStringLiteral("CBAutoTiefe"));
    connect(FCBAutoTiefe, &QCheckBox::clicked, this, [this] { GuardedCall([&] { DataSeq_CBAutoTiefeClick(); }); });
    FRETiefe = new TQuarvoSpinEdit(autoDepth);
    FRETiefe->setObjectName(QStringLiteral("RETiefe"));
    FRETiefe->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    FRETiefe->SetFloatDecimals(1);
    FRETiefe->SetIncrement(0.1);
    // The depth step runs from 0 to 1000 with one decimal and starts at 0.1. DataSeq_BeforeInsert
    // adds it to the depth of the current record.
    FRETiefe->SetMinValue(0);
    FRETiefe->SetMaxValue(1000);
    FRETiefe->SetValue(0.1);
    FLBAutoTiefe = new QLabel(autoDepth);
    FLBAutoTiefe->setObjectName(QStringLiteral("LBAutoTiefe"));
    depth->addWidget(FCBAutoTiefe);
    depth->addWidget(FRETiefe);
    depth->addWidget(FLBAutoTiefe);
    depth->addStretch();

    // Has to come last: it moves all the panels and sets the captions through ToolButton, so every
    // panel and every registered button must exist by then.
    DataSeq_ArrangePanels();
}

// Rebuilds the order of the panels for the current object type. It can run any number of times,
// because it takes all six panels out of the column before adding them again. Q1BORLOG gets the
// three radio buttons instead of the caption and the extended buttons.
void TBAS_EDITOR::DataSeq_ArrangePanels() {
    // The cast relies on BuildDataSeqPanel having given FSNDPanel a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(FSNDPanel->layout());
    const bool q1 = CurrentObjectType().compare(QLatin1String("Q1BORLOG"), Qt::CaseInsensitive) == 0;
    const std::vector<QWidget*> shown =
        q1 ? std::vector<QWidget*>{FSNDPanelChoose, FSNDPanelSndNames, FSNDPanelMainButtons, FSNDPanelAutoDepth}
           : std::vector<QWidget*>{FSNDPanelCaption, FSNDPanelSndNames, FSNDPanelAutoDepth, FSNDPanelMainButtons,
                                   FSNDPanelExtendedButtons};
    const std::vector<QWidget*> hidden =
        q1 ? std::vector<QWidget*>{FSNDPanelCaption, FSNDPanelExtendedButtons} : std::vector<QWidget*>{FSNDPanelChoose};
    for (QWidget* panel : {FSNDPanelChoose, FSNDPanelCaption, FSNDPanelSndNames, FSNDPanelMainButtons,
                           FSNDPanelAutoDepth, FSNDPanelExtendedButtons})
        column->removeWidget(panel);
    for (QWidget* panel : shown) {
        // Only the list of names gets a stretch factor, so it takes the spare height while the
        // other panels keep their own.
        column->addWidget(panel, panel == FSNDPanelSndNames ? 1 : 0);
        panel->setVisible(true);
    }
    // Hidden panels go back into the column too, behind the shown ones, where they take no space.
    // Taking a widget out of a layout does not hide it, so the visibility is set here.
    for (QWidget* panel : hidden) {
        column->addWidget(panel);
        panel->setVisible(false);
    }
    // The captions depend on the list kind, which may have changed with the object type.
    DataSeq_SetButtonTexts();
}

// Derives the kind of list on each call from the object type and the radio buttons, so no stored
// copy can go stale. Outside Q1BORLOG the radio buttons do not count, whatever their state. Within
// it, sndlt_pcpt is the answer when neither of the other two is checked.
TSVO_SndListType TBAS_EDITOR::DataSeq_ListType() const {
    if (CurrentObjectType().compare(QLatin1String("Q1BORLOG"), Qt::CaseInsensitive) != 0) return sndlt_all;
    if (FSNDRB_DP->isChecked()) return sndlt_dp;
    if (FSNDRB_USER->isChecked()) return sndlt_gds;
    return sndlt_pcpt;
}

// Buttons 129, 130 and 132 run different commands depending on the list kind, so the conditions
// here must match those in DataSeq_ToolClick. For example, 132 gets text 3353 for sndlt_pcpt and
// sndlt_dp, where it removes all sequences, and 2303 otherwise, where it imports.
void TBAS_EDITOR::DataSeq_SetButtonTexts() {
    const TSVO_SndListType type = DataSeq_ListType();
    const bool pcpt = type == sndlt_pcpt;
    FSNDPanelCaption->findChild<QLabel*>(QStringLiteral("SNDLBCaption"))->setText(GetTextColon(2201));
    FSNDRB_PCPT->setText(GetText(3348));
    FSNDRB_DP->setText(GetText(3349));
    FSNDRB_USER->setText(GetText(3350));
    ToolButton(129)->setText(GetText(pcpt ? 3351 : 2202));
    ToolButton(130)->setText(GetText(pcpt ? 3352 : 2203));
    ToolButton(131)->setText(GetText(2204));
    ToolButton(132)->setText(GetText(pcpt || type == sndlt_dp ? 3353 : 2303));
    ToolButton(244)->setText(GetText(2438) + QStringLiteral(" (.CSV)"));
    ToolButton(133)->setText(GetText(2310));
    ToolButton(134)->setText(GetText(3525));
    FCBAutoTiefe->setText(GetText(2199));
}

// Entry into this editor kind. The panels come first because the list kind is read from them, then
// the sequences are loaded into the object, and only then can the list be filled from it.
void TBAS_EDITOR::BuildDataSeqEditorView() {
    if (!FQuarvoObject) return;
    DataSeq_ArrangePanels();
    FDataSeqTypeDP = DataSeq_ListType() == sndlt_dp;
    FDataSeqTypePCPT = DataSeq_ListType() == sndlt_pcpt;
    FSNDPanel->show();
    if (FDatabase && FDBData_Object) FDBData_Object->OBJECT_CheckLoadDataSeqData(*FDatabase, *FQuarvoObject);
    DataSeq_SetupNames();
    // DataSeq_SelectByText returns without showing a grid when the list is empty, so that case
    // shows the table for an empty descriptor directly.
    if (FDataSequenceTreeList->Root()->Count() == 0) {
        FDataSeq_LastDescriptor.clear();
        DataSeq_ShowTable();
    } else {
        // Returns to the sequence shown last if its descriptor is still in the list, otherwise to
        // the first row.
        DataSeq_SelectByText(FDataSeq_LastDescriptor, true);
    }
}

// ---- the list

void TBAS_EDITOR::DataSeq_SetupNames() {
    // Rebuilds the rows from the object without selecting one or touching the grid; callers follow
    // with DataSeq_SelectByText or DataSeq_ShowTable. Without an object no lines are read, so the
    // loop below never uses the null pointer.
    const bool unitVisible = DataSeqTypes(FQuarvoObject.get()) != nullptr;
    FDataSequenceTreeList->setColumnHidden(ColUnit, !unitVisible);
    const TSVO_SndListType type = DataSeq_ListType();
    TStringList lines;
    if (FQuarvoObject) FQuarvoObject->DATASEQ_AddNames(lines, true, false, true, type);
    lines.SetSorted(true);
    // Clearing the list can change the selection; without this flag the handler would post and
    // show sequences while the rows are being replaced.
    const ScopedValue setup(FInSetupDataSeqNames, true);
    FDataSequenceTreeList->BeginUpdate();
    FDataSequenceTreeList->Clear();
    for (int i = 0; i < lines.Count(); ++i) {
        // A line is the name, a tab and a rest with the descriptor in square brackets. For "CPT1",
        // a tab and "[D01]" the tab is at 4, the brackets in the rest are at 0 and 4, and mid(1,
        // 3) gives "D01". Without a tab the whole line is the name.
        const QString line = lines.Strings(i);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString name = tab < 0 ? line : line.left(tab);
        const QString rest = tab < 0 ? QString() : line.mid(tab + 1);
        const qsizetype open = rest.indexOf(QLatin1Char('['));
        const qsizetype close = rest.indexOf(QLatin1Char(']'), open + 1);
        // A missing bracket gives an empty descriptor instead of an error. Blanks inside the
        // brackets are trimmed, since the descriptor is later compared exactly.
        const QString desc = open < 0 || close < 0 ? QString() : rest.mid(open + 1, close - open - 1).trimmed();
        TQuarvoCxTreeListNode* node = FDataSequenceTreeList->AddItem();
        node->SetTexts(ColDisplay, FQuarvoObject->DATASEQ_FindDataSequenceTypeDisplayName(type, name));
        node->SetTexts(ColName, name);
        node->SetTexts(ColDesc, desc);
        if (unitVisible) node->SetTexts(ColUnit, FQuarvoObject->DATASEQ_GetSystemValueFieldUnit(desc, CurrentUnitSystem));
    }
    FDataSequenceTreeList->EndUpdate();
}

// Makes one row the only selected one and shows its sequence. AByDesc compares descriptors,
// otherwise names, both exactly and with the first match winning. Without a match the first row is
// taken, which is how callers passing an empty text get to the top of the list.
void TBAS_EDITOR::DataSeq_SelectByText(const QString& AText, bool AByDesc) {
    TQuarvoCxTreeListNode* found = nullptr;
    {
        // Clearing, selecting and setting the current row each can raise a selection change. The
        // flag mutes them and ends with this block, so that the one call after it is not muted and
        // the grid is built only once.
        const ScopedValue setup(FInSetupDataSeqNames, true);
        FDataSequenceTreeList->clearSelection();
        const TQuarvoCxTreeListNode* root = FDataSequenceTreeList->Root();
        for (int i = 0; i < root->Count() && !found; ++i)
            if (root->Items(i)->Texts(AByDesc ? ColDesc : ColName) == AText) found = root->Items(i);
        if (!found && root->Count() > 0) found = root->Items(0);
        if (!found) {
            // With an empty list no sequence is current. The grid is left alone, so a caller that
            // expects an empty list must deal with it itself.
            FDataSeq_LastDescriptor.clear();
            return;
        }
        found->SetSelected(true);
        FDataSequenceTreeList->setCurrentIndex(FDataSequenceTreeList->IndexOfNode(found));
    }
    DataSeq_OnNamesSelectionChanged();
}

// The order matters: posting stores the values under FDataSeq_LastDescriptor, which still names
// the sequence being left. DataSeq_ShowSelected then releases that grid and sets the descriptor to
// the new one.
void TBAS_EDITOR::DataSeq_OnNamesSelectionChanged() {
    if (FInSetupDataSeqNames) return;
    DataSeq_PostCurrent(false);
    DataSeq_ShowSelected();
}

// Brings the open cell edit into the table and lets the object take over the table under the
// current descriptor. Outside edit mode or without a grid there is nothing to post. It must run
// before the grid is released or the descriptor changes.
void TBAS_EDITOR::DataSeq_PostCurrent(bool AUpdateSummary) {
    if (!FInEditMode || !FObjectGrid || !FQuarvoObject) return;
    FObjectGrid->PostDataEdit();
    FQuarvoObject->Edit_CheckDataSequenceUpdate(FObjectGrid->QuarvoRootLevelView()->QuarvoTable(),
                                                FDataSeq_LastDescriptor);
    if (AUpdateSummary) FQuarvoObject->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_DataSequence);
}

// Replaces the grid with one for the selected sequence. The old grid goes first, because the table
// it shows may be created anew below.
void TBAS_EDITOR::DataSeq_ShowSelected() {
    ReleaseObjectGrid();
    const TQuarvoCxTreeListNode* selected = FDataSequenceTreeList->Selected();
    if (!selected) {
        // Selected may give no node although rows are selected; the first selected row is then the
        // one shown.
        const std::vector<TQuarvoCxTreeListNode*> nodes = FDataSequenceTreeList->SelectedNodes();
        selected = nodes.empty() ? nullptr : nodes.front();
    }
    FDataSeq_LastDescriptor = selected ? selected->Texts(ColDesc) : QString();
    // A descriptor that is not empty can only come from a node, so selected is not null in this
    // call.
    if (!FDataSeq_LastDescriptor.isEmpty() && FQuarvoObject)
        FQuarvoObject->Edit_CreateDataSequenceTable(DataSeq_ListType(), FDataSeq_LastDescriptor,
                                                    selected->Texts(ColName));
    DataSeq_ShowTable();
    SetControlStatus();
    SetControlText();
}

// Builds the grid on the table the object prepares for FDataSeq_LastDescriptor, which callers must
// set or clear beforehand. If the object gives no table, no grid is created.
void TBAS_EDITOR::DataSeq_ShowTable() {
    if (!FQuarvoObject) return;
    TQClass_Table* table = FQuarvoObject->Edit_PrepareDataSequenceTable(DataSeq_ListType(), FDataSeq_LastDescriptor);
    if (!table) return;
    CreateObjectGrid(table, FScrollWinComponentBorder);
    // Set on each new grid, since the handler belongs to the grid and not to the editor. It always
    // allows the insertion and uses the moment before it to set the depth default.
    FObjectGrid->QGrid_OnBeforeInsertRecord = [this](TObject*, TQClass_Table* ATable, TQClass_Record* ACurrent,
                                                     bool& AAllow) {
        AAllow = true;
        DataSeq_BeforeInsert(ATable, ACurrent);
    };
    FObjectGridViewSettings->show();
    // Comes after CreateObjectGrid because the check needs the grid and its table. Read-only
    // sequences and the placeholder for an empty list stay closed to editing.
    if (DataSeq_SelectedEditable()) FObjectGrid->BeginDataEdit();
}

// Used after a change to the set of sequences. It does not keep the earlier selection but goes to
// the first row; callers that want another row select it afterwards. With an empty list it carries
// out the steps of DataSeq_ShowSelected itself.
void TBAS_EDITOR::DataSeq_Refresh() {
    DataSeq_SetupNames();
    if (FDataSequenceTreeList->Root()->Count() > 0) {
        DataSeq_SelectByText(QString(), true);
        return;
    }
    FDataSeq_LastDescriptor.clear();
    ReleaseObjectGrid();
    DataSeq_ShowTable();
    SetControlStatus();
    SetControlText();
}

// The radio button has already switched when this runs, so DataSeq_ListType gives the new kind.
// The open edit is still posted to the right sequence, because that goes by the descriptor, and it
// must happen before the grid is released.
void TBAS_EDITOR::DataSeq_OnChooseType() {
    if (FInSetupDataSeqNames) return;
    DataSeq_PostCurrent(false);
    ReleaseObjectGrid();
    FDataSeqTypeDP = DataSeq_ListType() == sndlt_dp;
    FDataSeqTypePCPT = DataSeq_ListType() == sndlt_pcpt;
    DataSeq_SetButtonTexts();
    DataSeq_Refresh();
}

void TBAS_EDITOR::DataSeq_OnNamesDblClick() {
    // In the sndlt_pcpt list button 130 removes everything and imports again, so a double click
    // must not stand for it there. Elsewhere the double click follows the enabled state of the
    // button and needs exactly one selected row.
    if (DataSeq_ListType() != sndlt_pcpt && ToolButton(130)->isEnabled() && DataSeq_SelectedCount() == 1)
        DataSeq_Rename();
}

void TBAS_EDITOR::DataSeq_CBAutoTiefeClick() {
    if (FCBAutoTiefe->isChecked() && FObjectGrid) FObjectGrid->RestoreDefaultViewSettings();
}

// Prepares the DEPTH default that the coming record will take. With the box checked it is the
// depth-to value of the current record plus the step: 1.5 and 0.5 give "2". Tables without a DEPTH
// field are left as they are.
void TBAS_EDITOR::DataSeq_BeforeInsert(TQClass_Table* ATable, const TQClass_Record* ACurrent) {
    const TQClass_TableStructure* structure = ATable ? ATable->TableStructure() : nullptr;
    const TQClass_FieldDef* depth =
        structure ? structure->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH")) : nullptr;
    // An automatic depth is the new record's first value: the focus stays in the column the user works in.
    if (FObjectGrid) FObjectGrid->QGrid_FocusFirstCellOnInsert = !depth || !FCBAutoTiefe->isChecked();
    if (!depth) return;
    // The default goes into the table's own structure: a structure it shares is the object type's, which every
    // object of the type and the database use.
    const auto SetDefault = [ATable, depth](const QString& AValue) {
        // An equal default is left alone, which also avoids giving the table its own structure for
        // nothing.
        if (depth->Field_Def() == AValue) return;
        // The field is looked up again because depth points into the structure in use so far,
        // which may be the shared one.
        ATable->OwnTableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Def(AValue);
    };
    if (!FCBAutoTiefe->isChecked()) {
        // Removes a default left by an earlier automatic insertion, so that new records start
        // without a depth once the box is unchecked.
        SetDefault(QString());
        return;
    }
    if (!ACurrent) return;
    const int depthTo = structure->GetDepthToFldNr();
    bool ok = false;
    // Without a depth-to field, ok stays false and the default is not changed; the same holds if
    // the value is not a number.
    const double from = depthTo >= 0 ? ACurrent->GetValue(depthTo).toDouble(&ok) : 0;
    if (ok) SetDefault(DataSeqAutoDepth(from, FRETiefe->CheckedValue()));
}

int TBAS_EDITOR::DataSeq_SelectedCount() const {
    return int(FDataSequenceTreeList->SelectedNodes().size());
}

// Rows outside the list and a missing object count as not read-only. A false result therefore does
// not prove that the row exists, and DataSeq_RemoveEntry checks the range itself.
bool TBAS_EDITOR::DataSeq_EntryReadOnly(int AIndex) const {
    const TQuarvoCxTreeListNode* root = FDataSequenceTreeList->Root();
    if (!FQuarvoObject || AIndex < 0 || AIndex >= root->Count()) return false;
    return FQuarvoObject->DATASEQ_IsReadOnly(root->Items(AIndex)->Texts(ColDesc));
}

// Counts the selected rows that may be changed: three selected rows with one read-only among them
// give 2.
int TBAS_EDITOR::DataSeq_WritableSelectedCount() const {
    int count = 0;
    for (const TQuarvoCxTreeListNode* node : FDataSequenceTreeList->SelectedNodes())
        if (!DataSeq_EntryReadOnly(node->Index())) ++count;
    return count;
}

// Editing needs a visible editor in edit mode, a selected row and a grid, so this can only be true
// after the grid has been created.
bool TBAS_EDITOR::DataSeq_SelectedEditable() const {
    const TQuarvoCxTreeListNode* selected = FDataSequenceTreeList->Selected();
    if (!isVisible() || !FInEditMode || !selected || !FObjectGrid || !FQuarvoObject) return false;
    // The table shown when there is no sequence is recognised by its address. It belongs to no
    // sequence, so values must not be typed into it.
    if (FObjectGrid->QuarvoRootLevelView()->QuarvoTable() == FQuarvoObject->EditEmptyDataSequence()) return false;
    return !FQuarvoObject->DATASEQ_IsReadOnly(selected->Texts(ColDesc));
}

// ---- commands

void TBAS_EDITOR::DataSeq_ToolClick(int ATag) {
    // Runs the command behind a tag. The list kind is read once at the start, because 129, 130 and
    // 132 mean different commands in different lists. Unknown tags do nothing apart from the
    // refresh of the controls at the end.
    const TSVO_SndListType type = DataSeq_ListType();
    switch (ATag) {
    case 129:
        if (type == sndlt_pcpt)
            DataSeq_PCPTImport();
        else
            DataSeq_New();
        break;
    case 130:
        if (type == sndlt_pcpt) {
            // Replaces the whole list: the import starts only if the removal was confirmed.
            if (DataSeq_RemoveAll()) DataSeq_PCPTImport();
        } else {
            DataSeq_Rename();
        }
        break;
    case 131:
        DataSeq_Remove();
        break;
    case 132:
        if (type == sndlt_pcpt || type == sndlt_dp)
            DataSeq_RemoveAll();
        else
            DataSeq_Import();
        break;
    case 133:
        DataSeq_RegisterRecord();
        break;
    case 134:
        DataSeq_Calculate();
        break;
    case 244:
        DataSeq_Export();
        break;
    default:
        break;
    }
    // Runs after cancelled commands too, but not when a command throws.
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::DataSeq_New() {
    // The commands repeat this check since they work on the list and grid of this editor kind,
    // which must be the current one.
    if (FCurrentEditorType != TObjectEditorType::DataSeq_Editor || !FQuarvoObject) return;
    const TSVO_SndListType type = DataSeq_ListType();
    const TQClass_DataSequenceTypesHolder* holder = DataSeqTypes(FQuarvoObject.get());
    const QString dictionary = FQuarvoObject->DATASEQ_GetNamesDictionary();
    TStringList used;
    // The names already in this list go to the dialogs, so that they can compare a new name with
    // them.
    FQuarvoObject->DATASEQ_AddNames(used, false, true, true, type);
    QString name;
    TSVO_DesignProfilType profile = TSVO_DesignProfilType::dpt_user;
    bool ok = false;
    if (type == sndlt_dp) {
        if (holder) {
            ok = ExecuteSndDSTypeDlg(used, 8705, holder, name, 2, profile);
        } else {
            int kind = 0;
            ok = ExecuteDesignProfileDlg(used, false, name, kind);
            // The dialog returns the kind as a plain number; clamping it to 0 to 3 keeps the cast
            // within that range, so 7 would become 3.
            profile = TSVO_DesignProfilType(qBound(0, kind, 3));
        }
        if (!ok) return;
        // Nothing is posted or released until the dialog is confirmed, so a cancel leaves the grid
        // as it was. After that the edit must be posted while its grid still exists.
        DataSeq_PostCurrent(false);
        ReleaseObjectGrid();
        FQuarvoObject->DATASEQ_CreateDesignProfile(name, profile);
        DataSeq_SetupNames();
        // Only the name of the new design profile is known here, so the row is looked up by name.
        DataSeq_SelectByText(name, false);
        return;
    }
    // The name source is chosen in this order: the type definitions, then the names dictionary,
    // which sndlt_gds uses even when it is empty, and last a free text limited to the length of
    // the name field.
    if (holder)
        ok = ExecuteSndDSTypeDlg(used, 8707, holder, name, type == sndlt_gds ? 3 : 0, profile);
    else if (!dictionary.isEmpty() || type == sndlt_gds)
        ok = ExecuteSndProfileNameDlg(used, 2202, dictionary, name);
    else {
        bool changed = false;
        ok = ExecuteInputNameDialog(2174, name, &used, true, true, FQuarvoObject->DATASEQ_GetStrucSNDNAMELength(),
                                    changed);
    }
    if (!ok || name.isEmpty()) return;
    DataSeq_PostCurrent(false);
    ReleaseObjectGrid();
    // The descriptor is made before the table and serves as its key. The new row is then found by
    // it, which works whatever form the list gives the name.
    const QString desc = FQuarvoObject->CATTABS_GetNewVersionDescriptor(TCategorieTableType::CatT_DataSequence);
    FQuarvoObject->Edit_CreateDataSequenceTable(type, desc, name);
    DataSeq_SetupNames();
    DataSeq_SelectByText(desc, true);
}

void TBAS_EDITOR::DataSeq_Rename() {
    if (FCurrentEditorType != TObjectEditorType::DataSeq_Editor || !FQuarvoObject) return;
    const TQuarvoCxTreeListNode* selected = FDataSequenceTreeList->Selected();
    if (!selected) return;
    const TSVO_SndListType type = DataSeq_ListType();
    const QString desc = selected->Texts(ColDesc);
    const QString oldName = selected->Texts(ColName);
    QString name = oldName;
    TStringList others;
    FQuarvoObject->DATASEQ_AddNames(others, false, true, true, type);
    // The sequence's own name is taken out of the list of used names, otherwise it would clash
    // with itself.
    if (const int own = others.IndexOf(oldName); own >= 0) others.Delete(own);
    const QString dictionary = FQuarvoObject->DATASEQ_GetNamesDictionary();
    if (type == sndlt_all || type == sndlt_pcpt) {
        bool ok = false;
        if (!dictionary.isEmpty()) {
            ok = ExecuteSndProfileNameDlg(others, 2174, dictionary, name);
        } else {
            bool changed = false;
            // A confirmed but unchanged name counts as a cancel here, so nothing is renamed and
            // the list is not rebuilt.
            ok = ExecuteInputNameDialog(2174, name, &others, true, false, FQuarvoObject->DATASEQ_GetStrucSNDNAMELength(),
                                        changed) &&
                 changed;
        }
        if (!ok) return;
        FQuarvoObject->DATASEQ_RenameSndTable(desc, name);
        DataSeq_SetupNames();
        // The rename changes the name but not the descriptor, so the descriptor still finds the
        // row.
        DataSeq_SelectByText(desc, true);
        return;
    }
    const TQClass_DataSequenceTypesHolder* holder = DataSeqTypes(FQuarvoObject.get());
    TSVO_DesignProfilType profile = TSVO_DesignProfilType::dpt_rename;
    const bool ok = holder ? ExecuteSndDSTypeDlg(others, type == sndlt_dp ? 8711 : 8712, holder, name,
                                                 type == sndlt_dp ? 2 : 3, profile)
                           : ExecuteSndProfileNameDlg(others, 2203, dictionary, name);
    if (!ok) return;
    if (type == sndlt_dp) {
        // Design profiles are keyed by name. The table is prepared under the old name for the
        // rename to work on, and prepared again under the new name afterwards; the grid is
        // released first because it may show this table.
        ReleaseObjectGrid();
        FQuarvoObject->DATASEQ_PrepareDesignProfileTable(oldName);
        FQuarvoObject->DATASEQ_RenameDesignProfile(name);
        FQuarvoObject->DATASEQ_PrepareDesignProfileTable(name);
    } else {
        // Names of the sndlt_gds list are stored with this prefix, the same one
        // DataSeq_ImportWithFilter gives to imported series: "A1" is stored as "_GDS:A1".
        FQuarvoObject->DATASEQ_RenameSndTable(desc, QStringLiteral("_GDS:") + name);
    }
    DataSeq_SetupNames();
    DataSeq_SelectByText(name, false);
}

// A single row is confirmed with its display name in the question; several rows go to
// DataSeq_RemoveSelected, which asks once for all of them.
void TBAS_EDITOR::DataSeq_Remove() {
    const std::vector<TQuarvoCxTreeListNode*> selected = FDataSequenceTreeList->SelectedNodes();
    if (selected.size() > 1) {
        DataSeq_RemoveSelected();
        return;
    }
    if (selected.empty()) return;
    // No is the default button, and any answer other than Yes leaves the sequence and the grid
    // untouched.
    if (MsgDlgButtons(GetTextFmt(2175, {selected.front()->Texts(ColDisplay)}), GetText(2176),
                      TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    ReleaseObjectGrid();
    DataSeq_RemoveEntry(selected.front()->Index());
    DataSeq_Refresh();
}

// Deletes one sequence from the object but leaves its row in the list, so the other row numbers
// stay valid until the caller refreshes. A read-only or missing row is skipped without a message.
// The caller releases the grid beforehand.
void TBAS_EDITOR::DataSeq_RemoveEntry(int AIndex) {
    if (FCurrentEditorType != TObjectEditorType::DataSeq_Editor || !FQuarvoObject) return;
    const TQuarvoCxTreeListNode* root = FDataSequenceTreeList->Root();
    if (AIndex < 0 || AIndex >= root->Count() || DataSeq_EntryReadOnly(AIndex)) return;
    const TQuarvoCxTreeListNode* node = root->Items(AIndex);
    // Design profiles are deleted by name, after their table has been prepared; all other
    // sequences are deleted by descriptor.
    if (DataSeq_ListType() == sndlt_dp) {
        FQuarvoObject->DATASEQ_PrepareDesignProfileTable(node->Texts(ColName));
        FQuarvoObject->DATASEQ_DeleteDesignProfile(node->Texts(ColName));
    } else {
        FQuarvoObject->DATASEQ_DeleteSndTable(node->Texts(ColDesc));
    }
    // The descriptor may name the sequence just deleted, so it must not be used for posting or
    // selecting again.
    FDataSeq_LastDescriptor.clear();
}

// The result tells whether the user confirmed, not whether everything went: read-only sequences
// among the selected ones stay and the result is still true.
bool TBAS_EDITOR::DataSeq_RemoveSelected() {
    if (MsgDlgButtons(GetText(2738), GetText(2176), TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return false;
    ReleaseObjectGrid();
    std::vector<int> rows;
    for (const TQuarvoCxTreeListNode* node : FDataSequenceTreeList->SelectedNodes()) rows.push_back(node->Index());
    std::sort(rows.begin(), rows.end());
    // Removing from the top down works because the rows stay in place during the loop: with rows 1
    // and 3 selected, row 3 is still row 3 after the first removal.
    for (int row : rows) DataSeq_RemoveEntry(row);
    DataSeq_Refresh();
    return true;
}

// Selects every row and leaves the question and the deletion to DataSeq_RemoveSelected. The flag
// keeps the selection from loading a sequence that is about to go.
bool TBAS_EDITOR::DataSeq_RemoveAll() {
    {
        const ScopedValue setup(FInSetupDataSeqNames, true);
        FDataSequenceTreeList->selectAll();
    }
    if (DataSeq_RemoveSelected()) return true;
    // After a refusal all rows would stay selected, so the selection returns to a single row and
    // its sequence is shown again.
    if (FDataSequenceTreeList->Root()->Count() > 0) DataSeq_SelectByText(QString(), true);
    return false;
}

// Common end of both imports. The list is rebuilt on failure as well, because the grid is already
// released and some sequences may have been added before the error; the error is then passed on.
void TBAS_EDITOR::DataSeq_ImportWithFilter(TQClass_DataSeqImportFilter& AFilter) {
    ReleaseObjectGrid();
    try {
        TDataSeqProgress progress(2078, 1);
        // Set on every import, also to the empty text, so that a prefix already in the filter
        // cannot carry over into another kind of list.
        AFilter.SeriesNamePrefix = DataSeq_ListType() == sndlt_gds ? QStringLiteral("_GDS:") : QString();
        FQuarvoObject->DATASEQ_Import(&AFilter);
    } catch (...) {
        DataSeq_Refresh();
        throw;
    }
    DataSeq_Refresh();
}

void TBAS_EDITOR::DataSeq_PCPTImport() {
    if (FCurrentEditorType != TObjectEditorType::DataSeq_Editor || !FQuarvoObject) return;
    // The open edit is settled before the file dialog; if that fails, the command ends here.
    if (!Action_EditPostSave(3)) return;
    QString fileName;
    if (!ExecuteOpenDialog(GetText(2206), fileName, QString())) return;
    DataSeq_PCPTImportFile(fileName);
}

// Picks the import filter from the content of the file, not from its extension. A line with "TABLE
// DESCRIPTION" in upper or lower case selects DUNIPLOT; a file read to its end without one gets
// QUARVO02.
void TBAS_EDITOR::DataSeq_PCPTImportFile(const QString& AFileName) {
    QFile file(ResolveFileCase(AFileName));
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1686, {AFileName});
    bool described = false;
    while (!described && !file.atEnd())
        described = QString::fromUtf8(file.readLine()).contains(QLatin1String("TABLE DESCRIPTION"), Qt::CaseInsensitive);
    file.close();
    const QString descriptor = described ? QStringLiteral("DUNIPLOT") : QStringLiteral("QUARVO02");
    if (!QuarvoDataSeqImportFilters) throw EQuarvoError::CreateResFmt(3354, {descriptor});
    TQClass_DataSeqImportFilter* stored = QuarvoDataSeqImportFilters->NeedFilter(descriptor);
    // Works on a copy, because the stored filter is shared: the file name and prefix of this
    // import must not remain in the definitions.
    auto filter = CreateRoot<TQClass_DataSeqImportFilter>();
    filter->AssignClass(stored);
    filter->ImportFileName = AFileName;
    DataSeq_ImportWithFilter(*filter);
}

void TBAS_EDITOR::DataSeq_Import() {
    if (FCurrentEditorType != TObjectEditorType::DataSeq_Editor || !FQuarvoObject) return;
    const TQuarvoCxTreeListNode* selected = FDataSequenceTreeList->Selected();
    // Descriptor and name are copied as strings now, because the nodes do not survive the rebuild
    // of the list and the descriptor is needed again after the import.
    const QString desc = selected ? selected->Texts(ColDesc) : QString();
    const QString name = selected ? selected->Texts(ColName) : QString();
    if (!Action_EditPostSave(3)) return;
    QString filterDesc = DataSeqFilterFree;
    std::unique_ptr<TQClass_DataSeqImportFilter> filter;
    if (!ExecuteSoundingImportDialog(filterDesc, name, filter) || !filter) return;
    const bool update = filter->ImportDataSeqMode == TImportDataSeqMode::idsqm_UpdateCurrent;
    // In update mode the values go to the sequence selected when the command began.
    if (update) filter->ImportCurrentDesc = desc;
    // This filter needs a base line as well. The dialog starts at 0.5, and cancelling it ends the
    // whole import before the grid is released.
    if (filter->Descriptor().compare(DataSeqFilterFluorescenceSounding, Qt::CaseInsensitive) == 0) {
        filter->DizeBaseLine = 0.5;
        if (!ExecuteDizeBaseLineDialog(filter->DizeBaseLine, GetCenterPos())) return;
    }
    DataSeq_ImportWithFilter(*filter);
    // The import ends on the first row, so the updated sequence is selected again.
    if (update) DataSeq_SelectByText(desc, true);
}

void TBAS_EDITOR::DataSeq_Export() {
    if (FCurrentEditorType != TObjectEditorType::DataSeq_Editor || !FQuarvoObject) return;
    const std::vector<TQuarvoCxTreeListNode*> selected = FDataSequenceTreeList->SelectedNodes();
    if (selected.empty()) return;
    if (selected.size() == 1 && !Action_EditPostSave(3)) return;
    QString folder;
    if (!SelectFolderDlg(GetTextColon(3515), folder, QStringLiteral("ExportDataSequences"), 1)) return;
    struct TEntry {
        QString Desc;
        QString Display;
    };
    std::vector<TEntry> entries;
    // The keys and names are copied before the loop, so the export does not depend on the nodes or
    // the selection.
    for (const TQuarvoCxTreeListNode* node : selected) entries.push_back({node->Texts(ColDesc), node->Texts(ColDisplay)});
    // Kept so that the same sequence can be shown again after the export, whether it succeeds or
    // fails.
    const QString shown = FDataSeq_LastDescriptor;
    ReleaseObjectGrid();
    try {
        TDataSeqProgress progress(2438, int(entries.size()));
        for (const TEntry& entry : entries) {
            if (QAction) QAction->SetActionTxtInc(entry.Display);
            // The loop stops at the first error; files written before it remain, and the closing
            // message does not appear.
            FQuarvoObject->DATASEQ_ExportCsv(DataSeq_ListType(), entry.Desc, entry.Display,
                                             IncludeTrailingPathDelimiter(folder));
        }
    } catch (...) {
        DataSeq_SelectByText(shown, true);
        throw;
    }
    DataSeq_SelectByText(shown, true);
    MsgDlg(GetText(7321), GetText(6446), TMsgDlgType::mtInformation);
}

void TBAS_EDITOR::DataSeq_RegisterRecord() {
    if (FCurrentEditorType != TObjectEditorType::DataSeq_Editor || !FQuarvoObject) return;
    // The record is not opened while the views still have validation messages.
    if (ViewsHaveValidationMessages(true)) return;
    TQClass_TableStructure* structure = nullptr;
    if (!FQuarvoObject->Edit_CanEditDataSequenceRegisterRecord(structure) || !structure) return;
    TQClass_Record* stored = FQuarvoObject->DATASEQ_ReturnSndRegRecord(FDataSeq_LastDescriptor);
    if (!stored) return;
    // The dialog edits a copy. The stored record is written only after the dialog is confirmed, so
    // a cancel needs no undo.
    auto copy = CreateRoot<TQClass_Record>();
    copy->AssignClass(stored);
    // Outside edit mode or for a read-only sequence the dialog still opens, but only to look at
    // the values.
    const bool editable = FInEditMode && !FQuarvoObject->DATASEQ_IsReadOnly(FDataSeq_LastDescriptor);
    if (!ExecuteMaskEditDialog(structure->GetDescription()->DisplayNameIPLocalized(), structure->StructureDescriptor(), structure,
                               *copy, editable))
        return;
    stored->AssignValues(copy.get());
}

// The dialog result picks the work: 1 runs the chosen calculation, 2 applies the new base line,
// and anything else changes nothing.
void TBAS_EDITOR::DataSeq_Calculate() {
    if (FCurrentEditorType != TObjectEditorType::DataSeq_Editor || !FQuarvoObject) return;
    if (!Action_EditPostSave(3)) return;
    double baseLine = 0.5;
    TQClass_DataseqCalculation* calculation = nullptr;
    const int result =
        ExecuteDataseqCalculationDialog(FQuarvoObject->DATASEQ_CanChangeKeluBasis(), baseLine, calculation);
    if (result == 1 && calculation) {
        // Checked while the grid is still there, so a layout calculation without its hook fails
        // without disturbing the view.
        if (calculation->CalculationType() == TDataseqCalculationType::tdsct_layout && !DataSeqLayoutCalculationHook)
            throw EQuarvoError::CreateResFmt(1686, {calculation->Name()});
        ReleaseObjectGrid();
        try {
            TDataSeqProgress progress(3525, 3);
            if (calculation->CalculationType() == TDataseqCalculationType::tdsct_formula) {
                if (QAction) QAction->SetActionRes(3525);
                FQuarvoObject->DATASEQ_CalculateFormula(calculation->Name());
            } else {
                if (QAction) QAction->SetActionRes(1078);
                // Layout calculations run through a hook set elsewhere. An empty database name
                // tells it that no database is open.
                DataSeqLayoutCalculationHook(calculation->Name(), FDatabase ? FDatabase->DatabaseName() : QString(),
                                             *FQuarvoObject);
            }
        } catch (...) {
            // The calculation may have changed sequences before it failed, and the grid is already
            // released, so the list is rebuilt before the error is passed on.
            DataSeq_Refresh();
            throw;
        }
        DataSeq_Refresh();
    } else if (result == 2) {
        ReleaseObjectGrid();
        FQuarvoObject->DATASEQ_ChangeKeluBasis(baseLine);
        DataSeq_Refresh();
    }
}

} // namespace quarvo
