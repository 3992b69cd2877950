#include "admin/frames/TQFRM_Update.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_Updates.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_Update)
QUARVO_FRAME_CLASS_IMPL(TQFRM_BuildUpdate)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UpdateAction)

using namespace adminpages;

namespace {

// The frames' width when the hosting panel creates them.
constexpr int DesignedWidth = 400;
constexpr int BuildTimeDecimals = 10;

TQuarvoLabel* Caption(QWidget* AOwner, const char* AName, const QString& ACaption) {
    auto* Label = Named(new TQuarvoLabel(AOwner), AName);
    Label->SetCaption(ACaption);
    return Label;
}

// The whole part of the value kept in a byte as the stored list keeps it: the low eight bits (300 gives 44, -1 255).
quint8 TruncatedToByte(double AValue) {
    if (!std::isfinite(AValue)) return 0;
    return quint8(qint64(std::fmod(std::trunc(AValue), 256.0)));
}

} // namespace

// ---- a major version

TQFRM_Update::TQFRM_Update(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_Version(Caption(this, "lbl_Version", GetText(9203))),
      tbx_Version(Named(new TQuarvoSpinEdit(this), "tbx_Version")) {
    setObjectName(QStringLiteral("TQFRM_Update"));
    tbx_Version->SetIncrement(1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lbl_Version);
    Layout->addWidget(tbx_Version);
    Layout->addStretch(1);
    connect(tbx_Version, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { tbx_VersionChange(); }));
    resize(QSize(DesignedWidth, sizeHint().height()));
}

TQClass_Update* TQFRM_Update::Update() const {
    return dynamic_cast<TQClass_Update*>(GetPropertyClassObject());
}

void TQFRM_Update::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    const TQClass_Update* Item = Update();
    tbx_Version->SetIntValue(Item ? Item->MajorVersion() : 0);
}

void TQFRM_Update::tbx_VersionChange() {
    TQClass_Update* Item = Update();
    if (!Item) return;
    Item->SetMajorVersion(TruncatedToByte(tbx_Version->Value()));
    RefreshClassName();
    PropertyChange(208);
}

// ---- a build

TQFRM_BuildUpdate::TQFRM_BuildUpdate(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_Version(Caption(this, "lbl_Version", GetText(9204))),
      tbx_Version(Named(new TQuarvoEdit(this), "tbx_Version")),
      lbl_BuildNr(Caption(this, "lbl_BuildNr", QStringLiteral("lbl_BuildNr"))),
      tbx_BuildNr(Named(new TQuarvoEdit(this), "tbx_BuildNr")),
      // the same text in every interface language
      lbl_Hint(Caption(this, "lbl_Hint",
                       QStringLiteral("Dieses BuildUpdate wird als Vorlage benutzt. Die BuilTime wird bei jedem "
                                      "Buildprozess neu generiert"))),
      lbl_Time(Caption(this, "lbl_Time", QStringLiteral("lbl_Time"))),
      tbx_time(Named(new TQuarvoSpinEdit(this), "tbx_time")),
      lbl_TimeFormat(Named(new TQuarvoLabel(this), "lbl_TimeFormat")) {
    setObjectName(QStringLiteral("TQFRM_BuildUpdate"));
    lbl_Hint->setWordWrap(true);
    tbx_time->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    tbx_time->SetFloatDecimals(BuildTimeDecimals);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lbl_Version);
    Layout->addWidget(tbx_Version);
    Layout->addWidget(lbl_BuildNr);
    Layout->addWidget(tbx_BuildNr);
    Layout->addWidget(lbl_Hint);
    Layout->addWidget(lbl_Time);
    Layout->addWidget(tbx_time);
    Layout->addWidget(lbl_TimeFormat);
    Layout->addStretch(1);
    connect(tbx_Version, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { tbx_VersionChange(); }));
    connect(tbx_BuildNr, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { tbx_BuildNrChange(); }));
    resize(QSize(DesignedWidth, sizeHint().height()));
}

TQClass_BuildUpdate* TQFRM_BuildUpdate::BuildUpdate() const {
    return dynamic_cast<TQClass_BuildUpdate*>(GetPropertyClassObject());
}

void TQFRM_BuildUpdate::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    const TQClass_BuildUpdate* Item = BuildUpdate();
    tbx_Version->setText(Item ? Item->Version() : QString());
    tbx_BuildNr->setText(Item ? Item->BuildNr() : QString());
    const TDateTime Time = Item ? Item->BuildTime() : 0;
    tbx_time->SetValue(Time);
    lbl_TimeFormat->SetCaption(DateTimeToStr(Time));
}

void TQFRM_BuildUpdate::tbx_VersionChange() {
    if (TQClass_BuildUpdate* Item = BuildUpdate()) Item->SetVersion(tbx_Version->text());
}

void TQFRM_BuildUpdate::tbx_BuildNrChange() {
    TQClass_BuildUpdate* Item = BuildUpdate();
    if (!Item) return;
    Item->SetBuildNr(tbx_BuildNr->text());
    RefreshClassName();
    PropertyChange(208);
}

// ---- a file of a build

TQFRM_UpdateAction::TQFRM_UpdateAction(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_NameGerman(Caption(this, "lbl_NameGerman", GetText(9205))),
      tbx_NameGerman(Named(new TQuarvoEdit(this), "tbx_NameGerman")),
      lbl_NameEnglish(Caption(this, "lbl_NameEnglish", GetText(9206))),
      tbx_NameEnglish(Named(new TQuarvoEdit(this), "tbx_NameEnglish")),
      lbl_FileName(Caption(this, "lbl_FileName", GetText(6464))),
      tbx_FileName(Named(new TQuarvoEdit(this), "tbx_FileName")),
      lbl_UpdateMode(Caption(this, "lbl_UpdateMode", GetText(5652))),
      ddl_Overwrite(Named(new TQuarvoCBDropDownList(this), "ddl_Overwrite")) {
    setObjectName(QStringLiteral("TQFRM_UpdateAction"));
    // the position of an item is the value of the copy rule
    ddl_Overwrite->addItems({GetText(5656), GetText(7950), GetText(5658), GetText(5657)});
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lbl_NameGerman);
    Layout->addWidget(tbx_NameGerman);
    Layout->addWidget(lbl_NameEnglish);
    Layout->addWidget(tbx_NameEnglish);
    Layout->addWidget(lbl_FileName);
    Layout->addWidget(tbx_FileName);
    Layout->addWidget(lbl_UpdateMode);
    Layout->addWidget(ddl_Overwrite);
    Layout->addStretch(1);
    connect(tbx_NameGerman, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { tbx_NameGermanChange(); }));
    connect(tbx_NameEnglish, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { tbx_NameEnglishChange(); }));
    connect(tbx_FileName, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { tbx_FileNameChange(); }));
    connect(ddl_Overwrite, &QComboBox::currentIndexChanged, this,
            WhenEditing(FInSetup, [this] { ddl_OverwriteChange(); }));
    resize(QSize(DesignedWidth, sizeHint().height()));
}

TQClass_UpdateAction* TQFRM_UpdateAction::UpdateAction() const {
    return dynamic_cast<TQClass_UpdateAction*>(GetPropertyClassObject());
}

void TQFRM_UpdateAction::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    const TQClass_UpdateAction* Item = UpdateAction();
    tbx_NameGerman->setText(Item ? Item->NameGerman() : QString());
    tbx_NameEnglish->setText(Item ? Item->NameEnglish() : QString());
    tbx_FileName->setText(Item ? Item->FileName() : QString());
    // a rule past the last item selects none
    ddl_Overwrite->setCurrentIndex(Item && Item->Updatemode() < ddl_Overwrite->count() ? Item->Updatemode() : -1);
}

void TQFRM_UpdateAction::tbx_NameGermanChange() {
    TQClass_UpdateAction* Item = UpdateAction();
    if (!Item) return;
    Item->SetNameGerman(tbx_NameGerman->text());
    RefreshClassName();
    PropertyChange(208);
}

void TQFRM_UpdateAction::tbx_NameEnglishChange() {
    if (TQClass_UpdateAction* Item = UpdateAction()) Item->SetNameEnglish(tbx_NameEnglish->text());
}

void TQFRM_UpdateAction::tbx_FileNameChange() {
    if (TQClass_UpdateAction* Item = UpdateAction()) Item->SetFileName(tbx_FileName->text());
}

void TQFRM_UpdateAction::ddl_OverwriteChange() {
    TQClass_UpdateAction* Item = UpdateAction();
    const int Position = ddl_Overwrite->currentIndex();
    if (Item && Position >= 0) Item->SetUpdatemode(quint8(Position));
}

} // namespace quarvo
