// The data-sequence import dialog of TDlgImpSon.h.
#include "editors/objectdata/TDlgImpSon.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "editors/objectdata/TDlgImpFilt.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIODevice>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Bounds what SetImportFile reads, so that choosing a huge file costs no more than its first
// lines.
constexpr int PreviewLines = 100;

// Decides three things: the file dialog's filter text, the locking of all parameter edits, and the
// refusal to update an existing data sequence.
bool IsFluorescenceFilter(const TQClass_DataSeqImportFilter& AFilter) {
    return AFilter.Descriptor().compare(DataSeqFilterFluorescenceSounding, Qt::CaseInsensitive) == 0;
}

// Without a configuration, or without its system part, editing is allowed; only a loaded
// configuration with SystemEdit off forbids it.
bool SystemEditAllowed() {
    return !QuarvoConfig || !QuarvoConfig->GetConfigSystem() || QuarvoConfig->GetConfigSystem()->SystemEdit;
}

// The caller owns the copy. Selecting a filter and editing a stored one both start here, so
// neither writes into the stored object directly.
std::unique_ptr<TQClass_DataSeqImportFilter> CopyFilter(const TQClass_DataSeqImportFilter& AFilter) {
    auto copy = CreateRoot<TQClass_DataSeqImportFilter>();
    copy->AssignClass(&AFilter);
    return copy;
}

// Without the program's image list the button keeps its tooltip and merely has no icon.
TQuarvoSpeedButton* NewImageButton(QWidget* AParent, const char* AName, int AImage, quint16 AHint) {
    auto* button = new TQuarvoSpeedButton(AParent);
    button->setObjectName(QLatin1String(AName));
    button->setToolTip(GetText(AHint));
    if (GLOBAL_Images) button->setIcon(GLOBAL_Images->VIL_PropertyImages_Classic.value(AImage));
    return button;
}

} // namespace

// Reads byte by byte so that a file with CR alone as line end also splits. A CR ends the line at
// once, and pendingCR then swallows an LF directly after it: the bytes a CR LF b CR c LF give a, b
// and c, without an empty line between a and b. Two LF in a row do give an empty line.
QStringList ReadFirstTextLines(QIODevice& ADevice, int AMaxLines) {
    QStringList lines;
    QByteArray line;
    bool pendingCR = false;
    char c = 0;
    while (lines.size() < AMaxLines && ADevice.getChar(&c)) {
        if (pendingCR) {
            pendingCR = false;
            if (c == '\n') continue;
        }
        if (c == '\r' || c == '\n') {
            // Decoding waits for the whole line, so a UTF-8 character of several bytes is never
            // cut; CR and LF bytes do not occur inside one.
            lines.append(QString::fromUtf8(line));
            line.clear();
            pendingCR = c == '\r';
            continue;
        }
        line.append(c);
    }
    // Keeps a last line that has no line end. A file ending in a line end leaves nothing here, so
    // no empty line is added.
    if (lines.size() < AMaxLines && !line.isEmpty()) lines.append(QString::fromUtf8(line));
    return lines;
}

// Only builds and connects the controls. The filter list and the parameters stay empty until
// FillFilters runs.
TDlgImpSon::TDlgImpSon(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), BTFile(new TQuarvoButton(this)), LBImpFName(new TQuarvoLabel(this)),
      MemoFile(new TQuarvoMemo(this)), LBIF(new TQuarvoLabel(this)), DescView(new TQuarvoListView(this)),
      Btn_Work(NewImageButton(this, "Btn_Work", 33, 2427)), Btn_Delete(NewImageButton(this, "Btn_Delete", 93, 1717)),
      Btn_New(NewImageButton(this, "Btn_New", 609, 1084)), RG1(new TQuarvoGroupBox(this)), RG1Items{},
      RETiefe(NewImportIntegerEdit(this, "RETiefe", 1, 255)), REColNums(NewImportIntegerEdit(this, "REColNums", 0, 128)),
      EdChar(new TQuarvoEdit(this)), REBegData(NewImportIntegerEdit(this, "REBegData", 1, 255)),
      REDecV(NewImportIntegerEdit(this, "REDecV", 0, 9)), REReduk(NewImportIntegerEdit(this, "REReduk", 1, 500)),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)), ButtonHelp(new TQuarvoButton(this)),
      FRadio(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("DlgImpSon"));
    setWindowTitle(GetText(2238));
    BTFile->setObjectName(QStringLiteral("BTFile"));
    BTFile->setText(GetText(1705));
    LBImpFName->setObjectName(QStringLiteral("LBImpFName"));
    MemoFile->setObjectName(QStringLiteral("MemoFile"));
    MemoFile->setReadOnly(true);
    MemoFile->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LBIF->setText(GetText(2581));
    DescView->setObjectName(QStringLiteral("DescView"));
    DescView->SetColumnCount(2);
    DescView->setRootIsDecorated(false);
    DescView->setHeaderHidden(true);
    DescView->setColumnWidth(0, 290);
    DescView->setColumnWidth(1, 85);
    DescView->setSortingEnabled(true);
    DescView->sortByColumn(0, Qt::AscendingOrder);
    DescView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RG1->setObjectName(QStringLiteral("RG1"));
    auto* radios = new QVBoxLayout(RG1);
    for (int i = 0; i < 2; ++i) {
        RG1Items[i] = new TQuarvoRadioButton(RG1);
        // The button's id is its index, so idClicked hands RG1Click the same 0 or 1 that
        // RadioIndex returns.
        FRadio->addButton(RG1Items[i], i);
        radios->addWidget(RG1Items[i]);
    }
    RG1Items[0]->setText(GetText(2732));
    RG1Items[1]->hide();
    EdChar->setObjectName(QStringLiteral("EdChar"));
    EdChar->setMaxLength(1);
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
    ButtonOK->setDefault(true);

    auto* file = new QHBoxLayout;
    file->addWidget(BTFile);
    file->addWidget(LBImpFName, 1);
    auto* filterButtons = new QVBoxLayout;
    filterButtons->addWidget(Btn_Work);
    filterButtons->addWidget(Btn_Delete);
    filterButtons->addWidget(Btn_New);
    filterButtons->addStretch();
    auto* filters = new QHBoxLayout;
    filters->addWidget(DescView, 1);
    filters->addLayout(filterButtons);
    auto* grid = new QGridLayout;
    AddImportParameterRows(this, grid, 0, RETiefe, REBegData, REColNums, REDecV, EdChar, REReduk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addWidget(MemoFile, 1);
    layout->addWidget(LBIF);
    layout->addLayout(filters, 1);
    layout->addWidget(RG1);
    layout->addLayout(grid);
    layout->addLayout(NewRightAlignedRow({ButtonOK, ButtonCancel, ButtonHelp}));
    resize(473, 466);

    connect(BTFile, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTFileClick(); }); });
    // FillFilters clears and refills the list with FFilling set. Acting on the selection changes
    // in between could select nothing, which would drop the working copy and with it the chosen
    // file.
    connect(DescView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        GuardedCall([&] {
            if (!FFilling) SelectFilter(DescView->SelectedDesc());
        });
    });
    // idClicked reports clicks but not setChecked, so FillFilters can set the radio entry without
    // running RG1Click.
    connect(FRadio, &QButtonGroup::idClicked, this, [this](int AIndex) { GuardedCall([&] { RG1Click(AIndex); }); });
    connect(Btn_Work, &QToolButton::clicked, this, [this] { GuardedCall([&] { BtnWorkClick(); }); });
    connect(Btn_Delete, &QToolButton::clicked, this, [this] { GuardedCall([&] { BtnDeleteClick(); }); });
    connect(Btn_New, &QToolButton::clicked, this, [this] { GuardedCall([&] { BtnNewClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([this] { CallHelp(); }); });
}

TDlgImpSon::~TDlgImpSon() = default;

// An empty name hides the update entry, and RadioIndex then counts it as not chosen even if it is
// still checked.
void TDlgImpSon::SetDataSequenceName(const QString& AName) {
    RG1Items[1]->setVisible(!AName.isEmpty());
    RG1Items[1]->setText(AName.isEmpty() ? QString() : GetTextFmt(2731, {AName}));
}

// Rebuilds the list, then calls SelectFilter once itself, since the list's signal is ignored
// meanwhile. DlgFltDesc must hold the wanted descriptor before the call; afterwards it holds the
// one really selected.
void TDlgImpSon::FillFilters() {
    const QString wanted = DlgFltDesc;
    {
        ScopedValue filling(FFilling, true);
        DescView->Clear();
        if (QuarvoDataSeqImportFilters) {
            TStringList names;
            QuarvoDataSeqImportFilters->GetFilterNames(names, true);
            DescView->AddDescItems(names);
        }
        // the passed filter is preselected when it exists, else the first one
        DescView->TrySelectItemByDesc(wanted);
    }
    SelectFilter(DescView->SelectedDesc());
    // SelectFilter took the mode from the radio entries, and this line sets them from the mode. At
    // the first call no entry is checked, so RadioIndex gives 0 and entry 0 becomes checked; in a
    // later refill a chosen entry 1 stays.
    RG1Items[FFilter && FFilter->ImportDataSeqMode == TImportDataSeqMode::idsqm_UpdateCurrent ? 1 : 0]->setChecked(true);
}

void TDlgImpSon::SelectFilter(const QString& ADescriptor) {
    // Read before FFilter is replaced, because the old copy is the only holder of the chosen
    // file's name besides the label.
    const QString fileName = FFilter ? FFilter->ImportFileName : QString();
    const TQClass_DataSeqImportFilter* stored =
        QuarvoDataSeqImportFilters && !ADescriptor.isEmpty() ? QuarvoDataSeqImportFilters->GetFilterByDescriptor(ADescriptor)
                                                             : nullptr;
    FFilter = stored ? CopyFilter(*stored) : nullptr;
    // An empty or unknown descriptor leaves no filter and an empty DlgFltDesc; ShowParameters then
    // disables the edits that belong to a filter.
    DlgFltDesc = stored ? stored->Descriptor() : QString();
    if (FFilter) {
        FFilter->ImportFileName = fileName;
        FFilter->ImportDataSeqMode =
            RadioIndex() == 1 ? TImportDataSeqMode::idsqm_UpdateCurrent : TImportDataSeqMode::idsqm_ErrorWhenExisting;
        // Updating an existing data sequence takes one column, so the free filter's copy is cut to
        // one, as RG1Click does when the user picks that entry.
        if (FFilter->ImportDataSeqMode == TImportDataSeqMode::idsqm_UpdateCurrent && FFilter->IsFreeFilter())
            FFilter->SetSeriesCount(1);
    }
    ShowParameters();
}

// isVisibleTo asks whether the entry would show once the dialog does. isVisible would be false
// while FillFilters runs before the dialog is shown, and the update entry would be lost.
int TDlgImpSon::RadioIndex() const {
    return RG1Items[1]->isVisibleTo(const_cast<TDlgImpSon*>(this)) && RG1Items[1]->isChecked() ? 1 : 0;
}

void TDlgImpSon::ShowParameters() {
    // The edits that describe the file's format, open only for the free filter. REReduk is left
    // out because the reduction can be chosen for each import with a stored filter too.
    QWidget* userControls[] = {RETiefe, REColNums, EdChar, REBegData, REDecV};
    const bool systemEdit = SystemEditAllowed();
    Btn_New->setEnabled(systemEdit);
    if (!FFilter) {
        for (QWidget* control : userControls) control->setEnabled(false);
        Btn_Work->setEnabled(false);
        Btn_Delete->setEnabled(false);
        return;
    }
    const TQClass_DataSeqImportFilter& filter = *FFilter;
    RETiefe->SetIntValue(filter.DepthColumn());
    REColNums->SetIntValue(filter.SeriesCount());
    EdChar->setText(filter.DecimalDelimiter().left(1));
    REBegData->SetIntValue(filter.DataStart());
    // Shows the first series' decimals for all of them, or 2 when the filter has no series.
    REDecV->SetIntValue(filter.SeriesCount() > 0 ? filter.GetSeriesDecimals(0) : 2);
    // without a reduction of its own the filter leaves what the user set once a file is chosen
    if (filter.Reduction() > 0)
        REReduk->SetIntValue(filter.Reduction());
    else if (filter.ImportFileName.isEmpty())
        REReduk->SetIntValue(1);
    const bool user = filter.IsFreeFilter();
    const bool fixed = IsFluorescenceFilter(filter);
    for (QWidget* control : userControls) control->setEnabled(user);
    RG1->setEnabled(user);
    // Only an ordinary stored filter can be edited or deleted: not the free filter, the
    // fluorescence filter or a UniPlot one, and only with system editing allowed. Choosing it for
    // an import stays possible either way.
    const bool managed = !user && !fixed && !filter.IsUniPlot() && systemEdit;
    Btn_Work->setEnabled(managed);
    Btn_Delete->setEnabled(managed);
    REReduk->setEnabled(!fixed);
    // Has to follow the loop above, which would enable the edit again. The count stays at 1 in
    // update mode.
    if (REColNums->isEnabled() && filter.ImportDataSeqMode == TImportDataSeqMode::idsqm_UpdateCurrent)
        REColNums->setEnabled(false);
}

// Going back to entry 0 opens REColNums again but leaves the count at 1; the earlier number is not
// restored.
void TDlgImpSon::RG1Click(int AIndex) {
    if (!FFilter) return;
    FFilter->ImportDataSeqMode =
        AIndex == 1 ? TImportDataSeqMode::idsqm_UpdateCurrent : TImportDataSeqMode::idsqm_ErrorWhenExisting;
    // the working copy only: the stored filter keeps its columns
    if (AIndex == 1) FFilter->SetSeriesCount(1);
    ShowParameters();
}

void TDlgImpSon::BTFileClick() {
    if (!FFilter) return;
    const QString filter = IsFluorescenceFilter(*FFilter) ? GetText(9091) : GetText(2206);
    // The dialog starts from the file chosen before; cancelling keeps that file and its preview.
    QString fileName = FFilter->ImportFileName;
    if (!ExecuteOpenDialog(filter, fileName, QStringLiteral("ImportDataSequences"))) return;
    SetImportFile(fileName);
}

void TDlgImpSon::SetImportFile(const QString& AFileName) {
    if (!FFilter) return;
    FFilter->ImportFileName = AFileName;
    LBImpFName->setText(AFileName);
    MemoFile->clear();
    // The resolved name serves only to open the file; the filter and the label keep the name as it
    // was given.
    QFile file(ResolveFileCase(AFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        // With the name cleared, ButtonOKClick cannot go on with a file that did not open. The
        // preview was emptied before the attempt, so no lines of an earlier file remain.
        FFilter->ImportFileName.clear();
        LBImpFName->clear();
        throw EQuarvoError::CreateResFmt(1686, {AFileName});
    }
    MemoFile->setPlainText(ReadFirstTextLines(file, PreviewLines).join(QLatin1Char('\n')));
}

// Everything is checked before the working copy changes. Without a chosen file OK does nothing and
// the dialog stays open.
void TDlgImpSon::ButtonOKClick() {
    // without filters there is nothing to import with: say which filter is missing
    if (!FFilter) throw EQuarvoError::CreateResFmt(3354, {DlgFltDesc});
    if (FFilter->ImportFileName.isEmpty()) return;
    if (EdChar->text().isEmpty()) {
        MsgDlg(GetText(1637), GetText(2238), TMsgDlgType::mtError);
        EdChar->setFocus();
        return;
    }
    const int entry = RadioIndex();
    // The update mode fills one existing data sequence, so a filter with 3 series is refused here
    // with text 2733, as are UniPlot and fluorescence filters whatever their count.
    if (entry == 1 && (FFilter->IsUniPlot() || IsFluorescenceFilter(*FFilter) || REColNums->CheckedIntValue() > 1)) {
        MsgDlg(GetText(2733), GetText(2238), TMsgDlgType::mtError);
        return;
    }
    FFilter->ImportDataSeqMode =
        entry == 1 ? TImportDataSeqMode::idsqm_UpdateCurrent : TImportDataSeqMode::idsqm_ErrorWhenExisting;
    // Goes into a field of its own, so the filter's own reduction stays as defined.
    FFilter->UsedReduction = qint16(REReduk->CheckedIntValue());
    // Other filters keep their own columns. Their edits show only part of the definition: with
    // decimals 2 and 0 REDecV shows 2, and writing it back to all series would make both 2.
    if (FFilter->IsFreeFilter()) {
        FFilter->SetDepthColumn(qint16(RETiefe->CheckedIntValue()));
        FFilter->SetDataStart(qint16(REBegData->CheckedIntValue()));
        FFilter->SetSeriesCount(REColNums->CheckedIntValue());
        FFilter->SetAllSeriesDecimals(quint8(REDecV->CheckedIntValue()));
        FFilter->SetDecimalDelimiter(EdChar->text().left(1));
    }
    done(mrOk);
}

// Called after the program's filters have changed in memory. The list is therefore refilled even
// when saving fails, so that it matches them, and the exception goes on to the caller afterwards.
void TDlgImpSon::StoreFilters(const QString& ASelectDescriptor) {
    const auto refill = [&] {
        // FillFilters takes its preselection from DlgFltDesc, so this has to be set first.
        DlgFltDesc = ASelectDescriptor;
        FillFilters();
    };
    try {
        if (QuarvoDataSeqImportFilters) QuarvoDataSeqImportFilters->SaveImportFilterDefs(DataSeqImportFiltersFileName());
    } catch (...) {
        refill();
        throw;
    }
    refill();
}

void TDlgImpSon::BtnDeleteClick() {
    if (!FFilter || !QuarvoDataSeqImportFilters) return;
    if (MsgDlgButtons(GetText(2580), GetText(2238), TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // Looks up the stored filter, since FFilter is a separate copy. That copy outlives the
    // deletion, and SelectFilter carries its file name over to the filter selected next.
    if (TQClass_DataSeqImportFilter* stored = QuarvoDataSeqImportFilters->GetFilterByDescriptor(DlgFltDesc))
        QuarvoDataSeqImportFilters->Filters()->FreeCollectionItem(stored);
    StoreFilters(QString());
}

void TDlgImpSon::BtnNewClick() {
    if (!QuarvoDataSeqImportFilters) return;
    auto filter = CreateRoot<TQClass_DataSeqImportFilter>();
    filter->SetDescriptor(QuarvoDataSeqImportFilters->GetNewDescriptor());
    filter->SetDisplayName(GetText(2584));
    // Gives the editor a series to show, as it opens on column 1, which is series 0.
    filter->SetSeriesCount(1);
    if (!ExecuteImportFilterDialog(*filter)) return;
    // The collection takes a copy, so the local filter may end with this method; its descriptor
    // finds the new entry again. A cancelled editor never gets here and adds nothing.
    QuarvoDataSeqImportFilters->Filters()->AddClassCopyToCollection(filter.get());
    StoreFilters(filter->Descriptor());
}

void TDlgImpSon::BtnWorkClick() {
    if (!FFilter || !QuarvoDataSeqImportFilters) return;
    TQClass_DataSeqImportFilter* stored = QuarvoDataSeqImportFilters->GetFilterByDescriptor(DlgFltDesc);
    if (!stored) return;
    // Copies the stored filter, not FFilter, which may carry this import's mode and column count.
    // The editor writes into its filter before OK too, so cancelling just drops this copy.
    std::unique_ptr<TQClass_DataSeqImportFilter> copy = CopyFilter(*stored);
    if (!ExecuteImportFilterDialog(*copy)) return;
    // Overwrites the stored object in place, so it keeps its position in the collection and the
    // pointer stays valid for the next line.
    stored->AssignClass(copy.get());
    StoreFilters(stored->Descriptor());
}

// Leaves the dialog without a filter, so DlgImpFilter gives null from then on; meant to be called
// once, after OK.
std::unique_ptr<TQClass_DataSeqImportFilter> TDlgImpSon::TakeFilter() {
    return std::move(FFilter);
}

// The descriptor and the data sequence's name must be set before FillFilters, which uses both.
// Cancelling leaves AFilterDesc and AFilter untouched, but filters added, edited or deleted
// meanwhile stay changed, because those buttons store at once.
bool ExecuteSoundingImportDialog(QString& AFilterDesc, const QString& ADataSeqName,
                                 std::unique_ptr<TQClass_DataSeqImportFilter>& AFilter) {
    TDlgImpSon dialog(nullptr);
    dialog.DlgFltDesc = AFilterDesc;
    dialog.SetDataSequenceName(ADataSeqName);
    dialog.FillFilters();
    dialog.MoveToParentCenter();
    if (ExecModal(dialog) != mrOk) return false;
    AFilterDesc = dialog.DlgFltDesc;
    AFilter = dialog.TakeFilter();
    return AFilter != nullptr;
}

} // namespace quarvo
