#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_SelectObjectType.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/editor/ui/TDlgShowFieldsMatching.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_AssistentStep_SelectObjectType)

TQFRM_VYRA_AssistentStep_SelectObjectType::TQFRM_VYRA_AssistentStep_SelectObjectType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_ObjectType(NamedWidget<TQuarvoLabel>(this, "LB_ObjectType")),
      CB_ObjectTypes(NamedWidget<TQuarvoCBDropDownList>(this, "CB_ObjectTypes")),
      GroupProjectAssign(NamedWidget<TQuarvoGroupBox>(this, "GroupProjectAssign")),
      RB_Manuel(NamedWidget<TQuarvoRadioButton>(GroupProjectAssign, "RB_Manuel")),
      RB_FromMap(NamedWidget<TQuarvoRadioButton>(GroupProjectAssign, "RB_FromMap")),
      ProjectList(NamedWidget<TQuarvoListView>(GroupProjectAssign, "ProjectList")),
      Edit_PrjMapSource(NamedWidget<TQuarvoButtonEdit>(GroupProjectAssign, "Edit_PrjMapSource")) {
    SetAlignClient(true);
    LB_ObjectType->setText(GetTextColon(5724));
    GroupProjectAssign->setTitle(GetText(10395));
    RB_Manuel->setText(CapitalizeFirst(GetText(7497)));
    RB_Manuel->setChecked(true);
    RB_FromMap->setText(GetText(5051));
    ProjectList->SetColumnCount(2);
    ProjectList->setRootIsDecorated(false);
    ProjectList->setHeaderHidden(true);
    ProjectList->setColumnWidth(0, 260);
    ProjectList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProjectList->setSelectionMode(QAbstractItemView::SingleSelection);
    Edit_PrjMapSource->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);

    auto* column = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(LB_ObjectType, 0, 0);
    top->addWidget(CB_ObjectTypes, 0, 1);
    top->setColumnStretch(1, 1);
    column->addLayout(top);
    auto* group = new QGridLayout(GroupProjectAssign);
    group->addWidget(RB_Manuel, 0, 0);
    group->addWidget(ProjectList, 1, 0);
    group->addWidget(RB_FromMap, 2, 0);
    group->addWidget(Edit_PrjMapSource, 3, 0);
    group->setRowStretch(1, 1);
    column->addWidget(GroupProjectAssign, 1);

    connect(CB_ObjectTypes, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CB_ObjectTypesChange(); });
    });
    OnClick(this, RB_Manuel, FInSetup, [this] { RB_ProjectAssignmentClick(); });
    OnClick(this, RB_FromMap, FInSetup, [this] { RB_ProjectAssignmentClick(); });
    connect(ProjectList, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { ProjectListSelectItem(); });
    });
    // the field edit writes its text also while the set-up fills it
    connect(Edit_PrjMapSource, &QLineEdit::textChanged, this,
            [this] { GuardedCall([&] { Edit_PrjMapSourceChange(); }); });
    connect(Edit_PrjMapSource, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { Edit_PrjMapSourceButtonClick(); }); });
}

TQClass_VYRA_AssistentStep_SelectObjectType* TQFRM_VYRA_AssistentStep_SelectObjectType::Step() const {
    return dynamic_cast<TQClass_VYRA_AssistentStep_SelectObjectType*>(FPropQuarvo);
}

void TQFRM_VYRA_AssistentStep_SelectObjectType::SetupEdits() {
    TQClass_VYRA_AssistentStep_SelectObjectType* step = Step();
    if (!step) return;
    InSetup(FInSetup, [&] {
        TQClass_VYRA_Map* map = step->QuarvoMap();
        TQClass_Database* database = map ? map->Database() : nullptr;
        const TQClass_ObjectTypeDefinitions* definitions = database ? database->ObjectTypeDefinitions() : nullptr;
        TStringList types;
        if (definitions) definitions->GetObjectTypesWithGeometryTable(types);
        CB_ObjectTypes->clear();
        for (int i = 0; i < types.Count(); ++i) CB_ObjectTypes->addItem(types[i]);
        CB_ObjectTypes->setCurrentIndex(-1);
        if (!step->Descriptor().isEmpty()) {
            for (int i = 0; i < CB_ObjectTypes->count(); ++i)
                if (LastBracketContent(CB_ObjectTypes->itemText(i)).compare(step->Descriptor(), Qt::CaseInsensitive) ==
                    0) {
                    CB_ObjectTypes->setCurrentIndex(i);
                    break;
                }
            if (CB_ObjectTypes->currentIndex() < 0) step->SetDescriptor(QString());
        } else if (CB_ObjectTypes->count() == 1) {
            CB_ObjectTypes->setCurrentIndex(0);
            step->SetDescriptor(LastBracketContent(CB_ObjectTypes->itemText(0)));
        }
        RB_Manuel->setChecked(step->ProjectAssignment() == TProjectAssignment::pa_Manuel);
        RB_FromMap->setChecked(step->ProjectAssignment() == TProjectAssignment::pa_FromMap);
        ProjectList->Clear();
        if (database) {
            database->PRJMAN_FillProjectListView(ProjectList->ListViewHandler());
            ProjectList->ExecuteCompareID(0);
            // the project chosen before is shown chosen
            if (!step->AssignedPRJID().isEmpty())
                if (TQuarvoTreeNode* item = ProjectList->FindItemByDesc(step->AssignedPRJID()))
                    ProjectList->SetCurrentNode(item);
        }
        Edit_PrjMapSource->setText(step->PRJIDFieldInMap());
    });
    UpdateEnabledStates();
}

void TQFRM_VYRA_AssistentStep_SelectObjectType::UpdateEnabledStates() {
    ProjectList->setEnabled(RB_Manuel->isChecked());
    Edit_PrjMapSource->setEnabled(RB_FromMap->isChecked());
}

void TQFRM_VYRA_AssistentStep_SelectObjectType::CB_ObjectTypesChange() {
    TQClass_VYRA_AssistentStep_SelectObjectType* step = Step();
    if (!step) return;
    step->SetDescriptor(LastBracketContent(CB_ObjectTypes->currentText()));
    PropertyChange(316);
}

void TQFRM_VYRA_AssistentStep_SelectObjectType::RB_ProjectAssignmentClick() {
    TQClass_VYRA_AssistentStep_SelectObjectType* step = Step();
    if (!step) return;
    if (RB_Manuel->isChecked())
        step->SetProjectAssignment(TProjectAssignment::pa_Manuel);
    else if (RB_FromMap->isChecked())
        step->SetProjectAssignment(TProjectAssignment::pa_FromMap);
    PropertyChange(316);
    UpdateEnabledStates();
}

void TQFRM_VYRA_AssistentStep_SelectObjectType::ProjectListSelectItem() {
    TQClass_VYRA_AssistentStep_SelectObjectType* step = Step();
    if (!step) return;
    step->SetAssignedPRJID(ProjectList->SelectedDesc());
    PropertyChange(316);
}

void TQFRM_VYRA_AssistentStep_SelectObjectType::Edit_PrjMapSourceChange() {
    TQClass_VYRA_AssistentStep_SelectObjectType* step = Step();
    if (!step) return;
    step->SetPRJIDFieldInMap(Edit_PrjMapSource->text());
    PropertyChange(316);
    UpdateEnabledStates();
}

void TQFRM_VYRA_AssistentStep_SelectObjectType::Edit_PrjMapSourceButtonClick() {
    TQClass_VYRA_AssistentStep_SelectObjectType* step = Step();
    if (!step) return;
    auto field = CreateRoot<TQClass_FieldDef>();
    field->SetField_Type(QStringLiteral("C"));
    Edit_PrjMapSource->setText(ShowFieldsMatching(this, step->QuarvoMap(), field.get()));
}

} // namespace quarvo
