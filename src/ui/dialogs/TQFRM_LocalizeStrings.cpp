#include "ui/dialogs/TQFRM_LocalizeStrings.h"

#include "base/QuarvoTexts.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QHeaderView>
#include <QTableView>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_LocalizeStrings)

namespace {

constexpr quint32 LocalizeFieldOption = 16384;
constexpr int LangField = 0;
constexpr int TextField = 1;
constexpr int LangIDField = 2;
// The change code of an edited text.
constexpr quint16 LocalizeStringsChangeCode = 201;

} // namespace

TQFRM_LocalizeStrings::TQFRM_LocalizeStrings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(new TQuarvoPanel(this)), FEditTable(CreateRoot<TQClass_Table>()) {
    resize(400, 300);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    FillParent(this, FramePanel);
    TQClass_FieldDefs* defs = FEditTable->TableStructure()->GetFieldDefs();
    defs->AddField(QStringLiteral("LANG"), QStringLiteral("C"), 40, 0, 0, LocalizeFieldOption, quint16(4319));
    defs->AddField(QStringLiteral("TEXT"), QStringLiteral("C"), 255, 0, 0, 0, quint16(1008));
    defs->AddField(QStringLiteral("LANGID"), QStringLiteral("N"), 4, 0, 0, LocalizeFieldOption, QStringLiteral("ID"));
}

TQFRM_LocalizeStrings::~TQFRM_LocalizeStrings() {
    if (EditGrid) EditGrid->ReleaseViews();
}

void TQFRM_LocalizeStrings::SetupEdits() {
    FInSetup = true;
    try {
        if (EditGrid) {
            EditGrid->ReleaseViews();
            delete EditGrid;
            EditGrid = nullptr;
        }
        FEditTable->ClearRecords();
        auto* strings = dynamic_cast<TQClass_LocalizeStrings*>(FPropQuarvo);
        TQClass_FieldDef* text = FEditTable->TableStructure()->GetFieldDefs()->FieldDef(TextField);
        const bool memo = strings && strings->MemoContent();
        text->SetField_Type(memo ? QStringLiteral("M") : QStringLiteral("C"));
        text->SetField_Len(memo ? 0 : 255);
        FEditTable->TableStructure()->PrepareValidationOptions();
        if (TQClass_FieldValidate* validate = text->ValidateOptions()) validate->SetValidateImmediateChangeEvent(true);

        TResourceLanguages languages;
        if (strings) strings->GetEditResourceLanguages(nullptr, languages);
        for (int l = int(TResourceLanguage::gstr_german); l <= int(TResourceLanguage::gstr_lithuanian); ++l) {
            const auto language = static_cast<TResourceLanguage>(l);
            if (!languages.IsEmpty() && !languages.Contains(language)) continue;
            TQClass_Record* record = FEditTable->AppendRecord();
            record->SetValue(LangField, GetText(quint16(TQClass_StringResources::GetLanguageNameResourceID(language))));
            record->SetValue(TextField, strings ? strings->GetString(language) : QString());
            record->SetValue(LangIDField, QString::number(l));
        }

        EditGrid = new TQuarvoCxGrid(FramePanel);
        EditGrid->setObjectName(QStringLiteral("EditGrid"));
        EditGrid->AlignClientMargins(6, 6, 6, 6);
        EditGrid->WithoutCustomization();
        EditGrid->QGrid_OnBeforeInsertRecord = [](TObject*, TQClass_Table*, TQClass_Record*, bool& Allow) {
            Allow = false;
        };
        EditGrid->QGrid_OnBeforeDeleteRecord = [](TObject*, TQClass_Table*, TQClass_Record*, bool& Allow) {
            Allow = false;
        };
        EditGrid->QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table*, TQClass_Record* Record, int,
                                                       TQClass_IDList&, TQClass_IDList&, QString&) {
            auto* object = dynamic_cast<TQClass_LocalizeStrings*>(FPropQuarvo);
            if (FInSetup || !object || !Record) return;
            object->SetString(static_cast<TResourceLanguage>(Record->GetValue(LangIDField).toInt()),
                              Record->GetValue(TextField));
            PropertyChange(LocalizeStringsChangeCode);
        };
        TQuarvoCxTableView* view = EditGrid->QuarvoRootLevelView();
        view->Initialize(FEditTable.get(), false);
        view->SetColumnVisible(QStringLiteral("LANGID"), false);
        QHeaderView* header = view->MainView()->horizontalHeader();
        header->setSectionResizeMode(view->ColumnByFieldName(QStringLiteral("LANG")), QHeaderView::ResizeToContents);
        header->setSectionResizeMode(view->ColumnByFieldName(QStringLiteral("TEXT")), QHeaderView::Stretch);
        EditGrid->show();
        EditGrid->BeginDataEdit();
    } catch (...) {
        FInSetup = false;
        throw;
    }
    FInSetup = false;
}

void TQFRM_LocalizeStrings::FocusText(TResourceLanguage ALanguage) {
    if (!EditGrid) return;
    TQuarvoCxTableView* view = EditGrid->QuarvoRootLevelView();
    for (int i = 0; i < FEditTable->RecordCount(); ++i)
        if (FEditTable->GetRecord(i)->GetValue(LangIDField).toInt() == int(ALanguage)) view->SetFocusedQuarvoRecordIndex(i);
    view->SetFocusedFieldIndex(TextField);
    view->MainView()->setFocus(Qt::OtherFocusReason);
}

bool TQFRM_LocalizeStrings::PostText() {
    if (!EditGrid) return true;
    if (!EditGrid->ViewValidMessage(TQuarvoCxValidationOptions())) return false;
    EditGrid->PostDataEdit();
    return true;
}

} // namespace quarvo
