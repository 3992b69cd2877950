#include "admin/frames/TQFRM_MaskItem_Edit.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QSet>
#include <QVBoxLayout>

namespace quarvo {

using namespace adminpages;
using enum TVAL_VType;
using enum TQuarvoFieldType;

QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_Edit)

namespace {

TQuarvoCheckBox* NewCheckBox(QWidget* AParent, const char* AName, quint16 ACaption) {
    auto* box = Named(new TQuarvoCheckBox(AParent), AName);
    box->setText(GetText(ACaption));
    return box;
}

TQuarvoRadioButton* NewKindButton(QWidget* AParent, const char* AName, quint16 ACaption) {
    auto* button = Named(new TQuarvoRadioButton(AParent), AName);
    button->setText(GetText(ACaption));
    return button;
}

} // namespace

TQFRM_MaskItem_Edit::TQFRM_MaskItem_Edit(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    PNField = Named(new TQuarvoPanel(this), "PNField");
    LBField = NewLabel(PNField, "LBField", GetText(5896));
    LBField->move(6, 4);
    FieldList = Named(new TQuarvoCxTreeList(PNField), "FieldList");
    FieldList->AlignMargins(PNField, 6, 23, 6, 0);
    FieldList->AddColumn(3050, -1, TQuarvoColumnSortOrder::cso_Ascending);
    FieldList->AddColumn(3470, 60);
    FieldList->setRootIsDecorated(false);
    FieldList->header()->setStretchLastSection(true);
    FieldList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FieldList->SetImages(nullptr);
    FieldList->SimpleView();

    CBRequired = NewCheckBox(this, "CBRequired", 7792);
    CBDisabled = NewCheckBox(this, "CBDisabled", 1751);
    CBMultiline = NewCheckBox(this, "CBMultiline", 1767);
    CBJoinFields = NewCheckBox(this, "CBJoinFields", 1773);
    LBCharCase = NewLabel(this, "LBCharCase", GetText(1808));
    CBCharCase = Named(new TQuarvoCBDropDownList(this), "CBCharCase");
    CBCharCase->addItems({GetText(1810), GetText(1815), GetText(1860)});
    LBValid = NewLabel(this, "LBValid", GetText(1635));
    RBVNo = NewKindButton(this, "RBVNo", 1810);
    RBVRange = NewKindButton(this, "RBVRange", 2266);
    RBVFloat = NewKindButton(this, "RBVFloat", 5184);
    RBVFormat = NewKindButton(this, "RBVFormat", 3376);
    RBVLookup = NewKindButton(this, "RBVLookup", 4216);
    RBVDict = NewKindButton(this, "RBVDict", 5832);
    RBVDate = NewKindButton(this, "RBVDate", 5185);
    RBVTimestamp = NewKindButton(this, "RBVTimestamp", 8163);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(PNField, 1);
    auto* flags = new QGridLayout;
    flags->setContentsMargins(6, 0, 6, 0);
    flags->addWidget(CBRequired, 0, 0);
    flags->addWidget(CBDisabled, 0, 1);
    flags->addWidget(CBMultiline, 1, 0);
    flags->addWidget(CBJoinFields, 1, 1);
    flags->addWidget(LBCharCase, 2, 0);
    flags->addWidget(CBCharCase, 2, 1);
    flags->addWidget(LBValid, 3, 0, 1, 2);
    TQuarvoRadioButton* const kinds[] = {RBVNo,     RBVRange, RBVFloat, RBVFormat,
                                         RBVLookup, RBVDict,  RBVDate,  RBVTimestamp};
    for (int i = 0; i < 8; ++i) flags->addWidget(kinds[i], 4 + i / 2, i % 2);
    flags->setColumnStretch(1, 1);
    layout->addLayout(flags);
    PNField->setMinimumHeight(160);

    connect(FieldList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            WhenEditing(FInSetup, [this] { FieldListSelectionChanged(); }));
    connect(CBRequired, &QCheckBox::toggled, this, WhenEditing(FInSetup, [this] { CBRequiredClick(); }));
    connect(CBDisabled, &QCheckBox::toggled, this, WhenEditing(FInSetup, [this] { CBDisabledClick(); }));
    connect(CBMultiline, &QCheckBox::toggled, this, WhenEditing(FInSetup, [this] { CBMultilineClick(); }));
    connect(CBJoinFields, &QCheckBox::toggled, this, WhenEditing(FInSetup, [this] { CBJoinFieldsClick(); }));
    connect(CBCharCase, &QComboBox::currentIndexChanged, this, WhenEditing(FInSetup, [this] { CBCharCaseChange(); }));
    for (TQuarvoRadioButton* button : kinds)
        connect(button, &QRadioButton::toggled, this, [this](bool AOn) {
            // the button that was left reports too
            if (AOn && !FInSetup) GuardedCall([this] { ValidationButtonClick(); });
        });
    SetAlignClient(true);
}

TQClass_MaskItem_Edit* TQFRM_MaskItem_Edit::EditItem() const {
    return dynamic_cast<TQClass_MaskItem_Edit*>(FPropQuarvo);
}

TQClass_FieldDef* TQFRM_MaskItem_Edit::SelectedFieldDef() const {
    const TQuarvoCxTreeListNode* node = FieldList->Selected();
    return node ? dynamic_cast<TQClass_FieldDef*>(node->Data()) : nullptr;
}

void TQFRM_MaskItem_Edit::SetupEdits() {
    TQClass_MaskItem_Edit* item = EditItem();
    if (!item) return;
    TFrameSetupScope setup(FInSetup);
    FillFieldList();
    for (TQuarvoCxTreeListNode* node : FieldList->AllNodes())
        if (SameText(node->Texts(1), item->FieldName())) {
            FieldList->setCurrentIndex(FieldList->IndexOfNode(node));
            FieldList->scrollTo(FieldList->IndexOfNode(node));
            // a freshly loaded item knows its field only by name; its parameter nodes want the definition
            if (!item->EditFieldDef) item->EditFieldDef = dynamic_cast<TQClass_FieldDef*>(node->Data());
            break;
        }
    CBRequired->setChecked(item->Required());
    CBDisabled->setChecked(!item->Enabled());
    CBMultiline->setChecked(item->Multiline());
    CBJoinFields->setChecked(item->JoinFields());
    switch (item->CharCase()) {
    case TMaskItem_Edit_CharCase::miechc_Uppercase:
        CBCharCase->setCurrentIndex(1);
        break;
    case TMaskItem_Edit_CharCase::miechc_Lowercase:
        CBCharCase->setCurrentIndex(2);
        break;
    default:
        CBCharCase->setCurrentIndex(0);
        break;
    }
    ShowValidationType();
    UpdateValidationControls();
}

void TQFRM_MaskItem_Edit::FillFieldList() {
    FieldList->BeginUpdate();
    FieldList->Clear();
    if (const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions) {
        QSet<QPair<QString, QString>> listed;
        const TQClass_ObjectTypes* objectTypes = definitions->ObjectTypes();
        for (int i = 0; objectTypes && i < objectTypes->Count(); ++i) {
            const TQClass_ObjectType* objectType = objectTypes->ObjectType(i);
            if (!objectType) continue;
            for (TQClass_TableStructure* structure :
                 definitions->ObjectTypeCoreStructures(objectType->Descriptor(), 1)) {
                const TQClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
                for (int f = 0; fields && f < fields->Count(); ++f) {
                    TQClass_FieldDef* field = fields->FieldDef(f);
                    if (!field) continue;
                    const QPair<QString, QString> key(field->Field_Long(), field->Field_Name());
                    if (listed.contains(key)) continue;
                    listed.insert(key);
                    TQuarvoCxTreeListNode* node = FieldList->Root()->AddChild();
                    node->SetTexts(0, key.first);
                    node->SetTexts(1, key.second);
                    node->SetData(field);
                }
            }
        }
    }
    FieldList->EndUpdate();
}

void TQFRM_MaskItem_Edit::ShowValidationType() {
    const TQClass_MaskItem_Edit* item = EditItem();
    if (!item) return;
    ScopedValue guard(FInSetup, true);
    const TQClass_FieldDef* field = SelectedFieldDef();
    switch (item->ValidationType()) {
    case VPxPV:
        if (field && field->IsDateField())
            RBVDate->setChecked(true);
        else if (field && field->IsTimeStampField())
            RBVTimestamp->setChecked(true);
        else
            RBVFormat->setChecked(true);
        break;
    case VRangeV:
        RBVRange->setChecked(true);
        break;
    case VStrLV:
        RBVLookup->setChecked(true);
        break;
    case VRealV:
        RBVFloat->setChecked(true);
        break;
    case VDictV:
    case VDictComboV:
        RBVDict->setChecked(true);
        break;
    default:
        RBVNo->setChecked(true);
        break;
    }
}

void TQFRM_MaskItem_Edit::UpdateValidationControls() {
    const TQClass_MaskItem_Edit* item = EditItem();
    const TQClass_FieldDef* field = SelectedFieldDef();
    if (!item || !field) {
        LBValid->SetCaption(GetTextColon(1635));
        return;
    }
    LBValid->SetCaption(
        GetTextColon(1635) + QStringLiteral(" (") + field->Field_TypeC() + QLatin1Char(',') +
        QString::number(field->Field_Len()) + QLatin1Char(',') +
        QString::number(field->GetNumericDisplayDecimals(TFieldUnitType::FieldUnitSystemUnit, QString())) + ")");
    const TQuarvoFieldType type = field->FieldTypeType();
    const bool text = type == quarft_Text;
    const bool plain = !field->IsDicField();
    CBMultiline->setEnabled(text || type == quarft_Memo);
    CBJoinFields->setEnabled(text && item->Multiline());
    RBVNo->setEnabled(text && plain);
    RBVRange->setEnabled((text || type == quarft_Int || type == quarft_Double) && plain);
    RBVFloat->setEnabled((text || type == quarft_Double) && plain);
    RBVFormat->setEnabled((text || type == quarft_Int || type == quarft_Double) && plain);
    RBVLookup->setEnabled((text || type == quarft_Int) && plain);
    RBVDict->setEnabled(text);
    RBVDate->setEnabled(type == quarft_Date);
    RBVTimestamp->setEnabled(type == quarft_TimeStamp);
}

void TQFRM_MaskItem_Edit::SetValidationType(TVAL_VType AType) {
    TQClass_MaskItem_Edit* item = EditItem();
    if (!item) return;
    item->SetValidationType(AType);
    ShowValidationType();
    item->TreeViewUI_RefreshChildNodes(false);
}

void TQFRM_MaskItem_Edit::AdaptToField() {
    TQClass_MaskItem_Edit* item = EditItem();
    const TQClass_FieldDef* field = SelectedFieldDef();
    if (!item || !field) return;
    ScopedValue guard(FInSetup, true);
    const TQuarvoFieldType type = field->FieldTypeType();
    if (type != quarft_Text && type != quarft_Memo) {
        CBMultiline->setChecked(false);
        item->SetMultiline(false);
    }
    if (type != quarft_Text || !item->Multiline()) {
        CBJoinFields->setChecked(false);
        item->SetJoinFields(false);
    }
    if (item->Multiline()) SetValidationType(VNoV);
    switch (type) {
    case quarft_Text:
        if (field->IsDicField())
            SetValidationType(VDictV);
        else if (RBVDate->isChecked() || RBVTimestamp->isChecked())
            SetValidationType(VNoV);
        break;
    case quarft_Int:
        if (!RBVFormat->isChecked() && !RBVRange->isChecked() && !RBVLookup->isChecked()) SetValidationType(VRangeV);
        break;
    case quarft_Double:
        if (!RBVFormat->isChecked() && !RBVRange->isChecked() && !RBVFloat->isChecked()) SetValidationType(VRealV);
        break;
    case quarft_Date:
    case quarft_TimeStamp:
        SetValidationType(VPxPV);
        break;
    case quarft_Memo:
        SetValidationType(VNoV);
        break;
    default:
        break;
    }
}

TVAL_VType TQFRM_MaskItem_Edit::CheckedValidationType() const {
    if (RBVRange->isChecked()) return VRangeV;
    if (RBVFloat->isChecked()) return VRealV;
    if (RBVFormat->isChecked()) return VPxPV;
    if (RBVLookup->isChecked()) return VStrLV;
    if (RBVDict->isChecked()) return VDictV;
    if (RBVDate->isChecked() || RBVTimestamp->isChecked()) return VPxPV;
    return VNoV;
}

void TQFRM_MaskItem_Edit::FieldListSelectionChanged() {
    TQClass_MaskItem_Edit* item = EditItem();
    TQClass_FieldDef* field = SelectedFieldDef();
    if (!item || !field) return;
    item->SetFieldName(field->Field_Name());
    item->EditFieldDef = field;
    AdaptToField();
    UpdateValidationControls();
    PropertyChange(201);
}

void TQFRM_MaskItem_Edit::CBRequiredClick() {
    if (TQClass_MaskItem_Edit* item = EditItem()) {
        item->SetRequired(CBRequired->isChecked());
        PropertyChange(201);
    }
}

void TQFRM_MaskItem_Edit::CBDisabledClick() {
    if (TQClass_MaskItem_Edit* item = EditItem()) {
        item->SetEnabled(!CBDisabled->isChecked());
        PropertyChange(201);
    }
}

void TQFRM_MaskItem_Edit::CBMultilineClick() {
    if (TQClass_MaskItem_Edit* item = EditItem()) {
        item->SetMultiline(CBMultiline->isChecked());
        AdaptToField();
        UpdateValidationControls();
        PropertyChange(201);
    }
}

void TQFRM_MaskItem_Edit::CBJoinFieldsClick() {
    if (TQClass_MaskItem_Edit* item = EditItem()) {
        item->SetJoinFields(CBJoinFields->isChecked());
        PropertyChange(201);
    }
}

void TQFRM_MaskItem_Edit::CBCharCaseChange() {
    if (TQClass_MaskItem_Edit* item = EditItem()) {
        switch (CBCharCase->currentIndex()) {
        case 1:
            item->SetCharCase(TMaskItem_Edit_CharCase::miechc_Uppercase);
            break;
        case 2:
            item->SetCharCase(TMaskItem_Edit_CharCase::miechc_Lowercase);
            break;
        default:
            item->SetCharCase(TMaskItem_Edit_CharCase::miechc_Normal);
            break;
        }
        PropertyChange(201);
    }
}

void TQFRM_MaskItem_Edit::ValidationButtonClick() {
    if (TQClass_MaskItem_Edit* item = EditItem()) {
        item->SetValidationType(CheckedValidationType());
        item->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(201);
    }
}

} // namespace quarvo
