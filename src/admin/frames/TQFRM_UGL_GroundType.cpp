#include "admin/frames/TQFRM_UGL_GroundType.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_QuarvoCompare.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/grounddescription/IUGLGroundDescriptionObject.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_GroundType)

namespace {

constexpr quint16 ChangeCode = 296;
constexpr int FirstPassLabelWidth = 150;

} // namespace

TQFRM_UGL_GroundType::TQFRM_UGL_GroundType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), TopPanel(new TQuarvoCaptionPanel(this)), LB1(new TQuarvoLabel(TopPanel)),
      CB1(new TQuarvoCBDropDownList(TopPanel)), MaskPanel(new TQuarvoPanel(this)),
      MaskScrollbox(new TQuarvoScrollBox(MaskPanel)) {
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    LB1->setObjectName(QStringLiteral("LB1"));
    CB1->setObjectName(QStringLiteral("CB1"));
    MaskPanel->setObjectName(QStringLiteral("MaskPanel"));
    MaskScrollbox->setObjectName(QStringLiteral("MaskScrollbox"));
    MaskScrollbox->setFrameShape(QFrame::NoFrame);
    CB1->setMaxVisibleItems(15);
    LB1->SetCaption(GetText(3949) + QLatin1Char(':'));
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(TopPanel);
    frameLayout->addWidget(MaskPanel, 1);
    auto* top = new QHBoxLayout(TopPanel);
    top->addWidget(LB1);
    top->addWidget(CB1, 1);
    auto* mask = new QVBoxLayout(MaskPanel);
    mask->setContentsMargins(0, 0, 0, 0);
    mask->addWidget(MaskScrollbox);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("MaskContent"));
    MaskScrollbox->setWidget(content);
    connect(CB1, &QComboBox::activated, this, [this] {
        if (!FInSetup) GuardedCall([this] { CB1Change(); });
    });
    SetAlignClient(true);
}

TQFRM_UGL_GroundType::~TQFRM_UGL_GroundType() { FreeMask(); }

TQClass_UGL_GroundType* TQFRM_UGL_GroundType::GroundType() const {
    return dynamic_cast<TQClass_UGL_GroundType*>(GetPropertyClassObject());
}

void TQFRM_UGL_GroundType::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentBorehole = AProperty ? AProperty->GetParentClass<TQClass_UGL_Borehole>() : nullptr;
}

void TQFRM_UGL_GroundType::FreeMask() {
    delete EditNote;
    EditNote = nullptr;
    GroundTypeStructure.reset();
    LayerDataRecord.reset();
    UsedMask.reset();
}

void TQFRM_UGL_GroundType::SetupEdits() {
    TFrameSetupScope setup(FInSetup);
    CB1->clear();
    FEntries.clear();
    TQClass_UGL_GroundType* groundType = GroundType();
    if (!groundType) return;
    if (const TQClass_UGL_Conf_GroundTypes* configured = groundType->UGL_Conf_GroundTypes()) {
        TStringList names;
        configured->AddIPItemNames(names);
        for (int i = 0; i < names.Count(); ++i) {
            FEntries.push_back(dynamic_cast<TQClass_UGL_Conf_GroundType*>(names.Objects(i)));
            CB1->addItem(names[i]);
        }
    }
    CB1->setCurrentIndex(-1);
    if (groundType->FindConfGroundType(groundType->GroundTypeID())) {
        SelectGroundType(groundType->GroundTypeID());
        BuildMask();
    } else {
        FreeMask();
    }
}

void TQFRM_UGL_GroundType::SelectGroundType(quint16 AGroundTypeID) {
    for (int i = 0; i < int(FEntries.size()); ++i)
        if (FEntries[std::size_t(i)] && FEntries[std::size_t(i)]->GroundTypeID() == AGroundTypeID) {
            CB1->setCurrentIndex(i);
            return;
        }
}

void TQFRM_UGL_GroundType::BuildMask() {
    FreeMask();
    TQClass_UGL_GroundType* groundType = GroundType();
    if (!groundType) return;
    GroundTypeStructure = groundType->GroundTypeTableStructureNeeded();
    if (!GroundTypeStructure) return;
    LayerDataRecord = groundType->CreateRuntimeStructureRecord(*GroundTypeStructure);
    if (!LayerDataRecord) return;
    const bool forSubLayer = groundType->GetParentClass<TQClass_UGL_SubLayer>() != nullptr;
    // first pass: measure the property labels of the first page (header labels do not count)
    std::unique_ptr<TQClass_Mask> firstPass = groundType->InputMaskNeeded(forSubLayer, FirstPassLabelWidth);
    if (!firstPass) return;
    const QFontMetrics metrics(MaskPanel->font());
    int widest = 0;
    if (const TQClass_MaskPage* page = firstPass->MaskPages()->Page(0))
        for (int i = 0; i < page->MaskItems()->Count(); ++i)
            if (const auto* label = dynamic_cast<const TQClass_MaskItem_Label*>(page->MaskItem(i));
                label && !label->IsGroundDescriptionHeader)
                widest = std::max(
                    widest, metrics.horizontalAdvance(label->LabelLocalizeStrings()->GetLocalizeString(
                                TBuildLocalizeStringType::BuildLocalizeDataInputString, DataInputLanguage)));
    firstPass.reset();
    MaskLabelWidth = widest + 5;
    UsedMask = groundType->InputMaskNeeded(forSubLayer, MaskLabelWidth);
    if (!UsedMask) return;
    MarkCompareDifferences();

    EditNote = TQuarvoMaskEditor::CreateQuarvoPanelDS(
        MaskScrollbox->widget(), GroundTypeStructure.get(), LayerDataRecord.get(),
        GroundTypeStructure->GetDescription()->Tab_Desc(), UsedMask.get(), ShowEnabled(), false);
    EditNote->setObjectName(QStringLiteral("EditNote"));
    EditNote->EdType = TTITEdType::MSKEdGroundDescription;
    EditNote->UGLClassData = groundType->UGLClassData();
    if (ParentBorehole)
        EditNote->QuarvoObject = dynamic_cast<TQClass_QuarvoObject*>(ParentBorehole->GroundDescriptionObject());
    EditNote->OnLayerPreview = [this](TQClass_Table* ATable, TQClass_Record* ARecord, int AIndex) {
        GuardedCall([&] { RecordChange(ATable, ARecord, AIndex); });
    };
    EditNote->move(6, 0);
    const int maskWidth = UsedMask->DisplayWidth();
    const int maskHeight = UsedMask->DisplayHeight();
    EditNote->resize(maskWidth, maskHeight);
    MaskScrollbox->widget()->resize(maskWidth + 6, maskHeight);
    EditNote->show();
    resize(maskWidth + 15, TopPanel->sizeHint().height() + maskHeight + 15);
}

namespace {

const TQClass_UGL_Property* PropertyByNumber(const TQClass_UGL_GroundType& AType, const QString& ANumber) {
    const TQClass_UGL_Properties* properties = AType.UGL_Properties();
    for (int i = 0; properties && i < properties->Count(); ++i)
        if (const TQClass_UGL_Property* property = properties->Property(i);
            property && QString::number(property->PropertyGUID()) == ANumber)
            return property;
    return nullptr;
}

} // namespace

void TQFRM_UGL_GroundType::MarkCompareDifferences() {
    const TQClass_UGL_GroundType* groundType = GroundType();
    if (!groundType || !UsedMask || !ShowCompareFrame()) return;
    const auto* other = dynamic_cast<const TQClass_UGL_GroundType*>(groundType->Compare_CompareInfo()->FCompareResultClass);
    const TQClass_MaskPage* page = other ? UsedMask->MaskPages()->Page(0) : nullptr;
    for (int i = 0; page && i < page->MaskItems()->Count(); ++i) {
        const auto* label = dynamic_cast<const TQClass_MaskItem_Label*>(page->MaskItem(i));
        if (!label || label->UGLPropertyGUID.isEmpty()) continue;
        const TQClass_UGL_Property* mine = PropertyByNumber(*groundType, label->UGLPropertyGUID);
        const TQClass_UGL_Property* theirs = PropertyByNumber(*other, label->UGLPropertyGUID);
        if (mine && theirs && mine->PropValue() != theirs->PropValue()) label->Font()->SetFontColor(TColor(255));
    }
}

void TQFRM_UGL_GroundType::CopyRecordToProperties() {
    if (TQClass_UGL_GroundType* groundType = GroundType(); groundType && GroundTypeStructure && LayerDataRecord)
        groundType->FromRuntimeStructureRecord(*GroundTypeStructure, *LayerDataRecord);
}

void TQFRM_UGL_GroundType::CB1Change() {
    TQClass_UGL_GroundType* groundType = GroundType();
    const int index = CB1->currentIndex();
    if (FInSetup || !groundType || index < 0 || index >= int(FEntries.size()) || !FEntries[std::size_t(index)])
        return;
    TFrameSetupScope setup(FInSetup);
    const quint16 newID = FEntries[std::size_t(index)]->GroundTypeID();
    if (EditNote && LayerDataRecord) {
        EditNote->PostDataEdit();
        CopyRecordToProperties();
    }
    if (QString names; groundType->CheckLooseProperties(newID, names)) {
        const QString list = QStringLiteral("\r\n\r\n") + names + QStringLiteral("\r\n");
        if (MsgDlgButtons(GetText(3961).replace(QStringLiteral("%s"), list), GetText(1732),
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                          TMsgDlgType::mtConfirmation) != mrYes) {
            CB1->setCurrentIndex(-1);
            SelectGroundType(groundType->GroundTypeID());
            return;
        }
    }
    groundType->PrepareNeededProperties(newID, true);
    groundType->SetGroundTypeID(newID);
    BuildMask();
    RefreshClassName();
    PropertyChange(ChangeCode);
    groundType->CheckCalcDescription();
}

void TQFRM_UGL_GroundType::RecordChange(TQClass_Table*, TQClass_Record* ARecord, int) {
    TQClass_UGL_GroundType* groundType = GroundType();
    if (!groundType || !GroundTypeStructure) return;
    struct TPreview {
        TQClass_UGL_GroundType& G;
        explicit TPreview(TQClass_UGL_GroundType& AG) : G(AG) { G.SetIsOnLayerPreview(true); }
        ~TPreview() { G.SetIsOnLayerPreview(false); }
        TPreview(const TPreview&) = delete;
        TPreview& operator=(const TPreview&) = delete;
    } preview(*groundType);
    TQClass_Record* record = ARecord ? ARecord : LayerDataRecord.get();
    if (!record) return;
    groundType->FromRuntimeStructureRecord(*GroundTypeStructure, *record);
    groundType->CreateClassNameDescriptionRecord(record);
    RefreshClassName();
    groundType->CheckCalcDescription();
    PropertyChange(ChangeCode);
}

bool TQFRM_UGL_GroundType::FrameIsValid(bool ShowErrorMessage) {
    if (!EditNote || !LayerDataRecord) return true;
    if (EditNote->HasSyntaxMsg()) {
        if (ShowErrorMessage) EditNote->ShowErrorFieldAndMsg();
        return false;
    }
    EditNote->PostDataEdit();
    CopyRecordToProperties();
    return true;
}

void TQFRM_UGL_GroundType::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    if (EditNote) EditNote->SetEditMode(EditMode);
}

} // namespace quarvo
