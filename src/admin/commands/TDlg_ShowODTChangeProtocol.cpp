#include "admin/commands/TDlg_ShowODTChangeProtocol.h"

#include "admin/AdminPageKit.h"
#include "admin/commands/AdminFormParts.h"
#include "base/QuarvoTexts.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQAction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

using adminpages::Named;

namespace {

constexpr int MethodIconIndex = 138;
constexpr int SuccessImage = 364;
constexpr int WarningImage = 420;
constexpr int ErrorImage = 93;

// The picture of the shared small images, empty when the images are not loaded.
void ShowSmallImage(QLabel* ALabel, int AIndex) {
    ALabel->setFixedSize(PropertyImageSize, PropertyImageSize);
    if (PropertyImages && AIndex < PropertyImages->size())
        ALabel->setPixmap(PropertyImages->at(AIndex).pixmap(PropertyImageSize, PropertyImageSize));
}

int ImageOfMessageType(TODTMessageType AType) {
    switch (AType) {
    case TODTMessageType::odtmet_success:
        return SuccessImage;
    case TODTMessageType::odtmet_warning:
        return WarningImage;
    case TODTMessageType::odtmet_error:
        return ErrorImage;
    }
    return -1;
}

QString CountText(int AText, int ACount) {
    return GetText(AText) + QStringLiteral(": ") + QString::number(ACount);
}

// A message on one line: each CR LF, and then each CR or LF left alone, becomes one blank.
QString JoinedLines(QString AText) {
    AText.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    AText.replace(QLatin1Char('\r'), QLatin1Char(' '));
    AText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return AText;
}

} // namespace

TDlg_ShowODTChangeProtocol::TDlg_ShowODTChangeProtocol(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("Dlg_ShowODTChangeProtocol"));
    setWindowTitle(GetText(8393));
    resize(640, 480);
    auto* Main = new QVBoxLayout(this);

    auto* Top = new QHBoxLayout;
    MethodIcon = Named(new QLabel(this), "MethodIcon");
    MethodIcon->setFixedSize(MethodImageSize, MethodImageSize);
    if (MethodImages48 && MethodIconIndex < MethodImages48->size())
        MethodIcon->setPixmap(MethodImages48->at(MethodIconIndex).pixmap(MethodImageSize, MethodImageSize));
    LBHelp = Named(new QLabel(this), "LBHelp");
    LBHelp->setWordWrap(true);
    LBHelp->setText(GetText(8395));
    Top->addWidget(MethodIcon, 0, Qt::AlignTop);
    Top->addWidget(LBHelp, 1);
    Main->addLayout(Top);

    LV = new TQuarvoListView(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->SetColumnCount(3);
    LV->SetHeaderTexts({GetText(8394), GetText(5935), GetText(5768)});
    LV->SetColumnAlignment(0, Qt::AlignCenter);
    LV->setColumnWidth(0, 90);
    LV->setColumnWidth(1, 180);
    LV->SetImages(PropertyImages);
    LV->setRootIsDecorated(false);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV->header()->setSectionsClickable(false);
    LV->setSortingEnabled(false);
    ShowGridLines(LV, 0);
    Main->addWidget(LV, 1);

    auto* Counts = new QGridLayout;
    const struct {
        QLabel*& Image;
        QLabel*& Label;
        const char* ImageName;
        const char* LabelName;
        int ImageIndex;
    } Rows[] = {{LIm1, L1, "LIm1", "L1", SuccessImage},
                {LIm2, L2, "LIm2", "L2", WarningImage},
                {LIm3, L3, "LIm3", "L3", ErrorImage}};
    int Row = 0;
    for (const auto& R : Rows) {
        R.Image = Named(new QLabel(this), R.ImageName);
        ShowSmallImage(R.Image, R.ImageIndex);
        R.Label = Named(new QLabel(this), R.LabelName);
        Counts->addWidget(R.Image, Row, 0);
        Counts->addWidget(R.Label, Row, 1);
        ++Row;
    }
    Counts->setColumnStretch(1, 1);
    Main->addLayout(Counts);

    auto* Buttons = new QHBoxLayout;
    ButtonSave = new QPushButton(GetText(8442), this);
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    ButtonSave->setAutoDefault(false);
    ButtonOK = new QPushButton(GetText(3526), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(GetText(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setAutoDefault(false);
    Buttons->addWidget(ButtonSave);
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    Main->addLayout(Buttons);

    // an abort asked for in the busy window leaves only Cancel: the report is not written
    ButtonOK->setEnabled(!ProgressCancelled);

    connect(ButtonSave, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonSaveClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    FillListView();
}

void TDlg_ShowODTChangeProtocol::SetProtocols(TQClass_ODTChangeProtocols* AProtocols) {
    FProtocols = AProtocols;
    FillListView();
}

void TDlg_ShowODTChangeProtocol::FillListView() {
    FSuccessCount = 0;
    FWarningCount = 0;
    FErrorCount = 0;
    LV->Clear();
    for (int i = 0; FProtocols && i < FProtocols->Count(); ++i) {
        const TQClass_ODTChangeProtocol* Entry = FProtocols->Entry(i);
        if (!Entry) continue;
        switch (Entry->MessageType()) {
        case TODTMessageType::odtmet_success:
            ++FSuccessCount;
            break;
        case TODTMessageType::odtmet_warning:
            ++FWarningCount;
            break;
        case TODTMessageType::odtmet_error:
            ++FErrorCount;
            break;
        }
        TQuarvoTreeNode* Item = LV->AddSimpleItem(QString());
        Item->SetImageIndex(ImageOfMessageType(Entry->MessageType()));
        Item->SetTexts(1, Entry->MakroText());
        Item->SetTexts(2, Entry->ProtocolText());
    }
    L1->setText(CountText(8396, FSuccessCount));
    L2->setText(CountText(8397, FWarningCount));
    L3->setText(CountText(8398, FErrorCount));
}

void TDlg_ShowODTChangeProtocol::ButtonOKClick() {
    done(mrOk);
}

TStringList TDlg_ShowODTChangeProtocol::ProtocolLines() {
    TStringList Lines;
    for (int i = 0; FProtocols && i < FProtocols->Count(); ++i) {
        TQClass_ODTChangeProtocol* Entry = FProtocols->Entry(i);
        if (!Entry) continue;
        const QString Message = JoinedLines(Entry->ProtocolText());
        Entry->SetProtocolText(Message);
        Lines.Add(Message + FormatSettings.ListSeparator + Entry->MakroText());
    }
    return Lines;
}

void TDlg_ShowODTChangeProtocol::ButtonSaveClick() {
    QString FileName;
    if (!ExecuteSaveDialogFilter(GetText(4690), FileName, QString(), false)) return;
    SaveLinesAnsi(ProtocolLines(), FileName);
}

bool ExecuteShowODTChangeProtocol(TQClass_ODTChangeProtocols& AProtocols) {
    TDlg_ShowODTChangeProtocol Dialog;
    Dialog.MoveToParentCenter();
    // errors first, then warnings, then successes, in the caller's own list
    AProtocols.SortDown(false);
    Dialog.SetProtocols(&AProtocols);
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
