#include "shell/TGRF_Language.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_TranslationTypes.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

namespace {

constexpr int FormWidth = 315;
constexpr int FormHeight = 367;
constexpr int ViewHeight = 220;
constexpr int ChoicePanelHeight = 48;

QString LanguageName(TResourceLanguage ALanguage) {
    return GetText(quint16(TQClass_StringResources::GetLanguageNameResourceID(ALanguage)));
}

// The number in the entry's last square brackets; 0 for the automatic entry.
int StandardOfEntry(const QString& AEntry) {
    return qMax(0, LastBracketInteger(AEntry, QLatin1Char('['), QLatin1Char(']')));
}

TQuarvoPanel* ChoicePanel(QWidget* AParent, const char* AName, int ATop, TQuarvoLabel*& ALabel,
                          TQuarvoCBDropDownList*& AList, const QString& ACaption) {
    auto* panel = new TQuarvoPanel(AParent);
    panel->setObjectName(QLatin1String(AName));
    panel->setGeometry(4, ATop, FormWidth - 8, ChoicePanelHeight);
    ALabel = new TQuarvoLabel(panel);
    ALabel->SetCaption(ACaption);
    ALabel->move(8, 2);
    AList = new TQuarvoCBDropDownList(panel);
    AList->setGeometry(8, 20, FormWidth - 24, 21);
    return panel;
}

} // namespace

TGRF_Language::TGRF_Language(QWidget* AOwner) : TQuarvoValueDlgForm(AOwner, FormWidth, FormHeight) {
    setObjectName(QStringLiteral("GRF_Language"));
    PNView = new TQuarvoPanel(PanelBack);
    PNView->setObjectName(QStringLiteral("PNView"));
    PNView->setGeometry(4, 20, FormWidth - 8, ViewHeight);
    LanguagesList = new TQuarvoCxTreeList(PNView);
    LanguagesList->setObjectName(QStringLiteral("LanguagesList"));
    LanguagesList->setGeometry(8, 8, 150, ViewHeight - 16);
    LanguagesList->AddColumn(quint16(1988));
    LanguagesList->setRootIsDecorated(false);
    LanguagesList->SimpleView();
    LBHint = new TQuarvoLabel(PNView);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setWordWrap(true);
    LBHint->setGeometry(166, 8, FormWidth - 8 - 166 - 8, ViewHeight - 16);
    LBHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBHint->setText(Format(GetText(1989), {GetText(1038)}) + QStringLiteral("\n\n") + GetText(1991));
    int top = 20 + ViewHeight;
    PNStandard = ChoicePanel(PanelBack, "PNStandard", top, LBStandard, CBL_TRC,
                             GetText(4982) + QStringLiteral(" - ") + GetText(1203) + QLatin1Char(':'));
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    top += ChoicePanelHeight;
    PNCategory = ChoicePanel(PanelBack, "PNCategory", top, LBCategory, CBL_Category,
                             GetText(2995) + QLatin1Char(':'));
    CBL_Category->setObjectName(QStringLiteral("CBL_Category"));
    TStringList standards;
    if (GlobalTranslationTypes)
        GlobalTranslationTypes->GetTypeNamesAuto(standards);
    else
        standards.Add(GetAutoEntryText());
    for (int i = 0; i < standards.Count(); ++i) CBL_TRC->addItem(standards.Strings(i));
    connect(LanguagesList, &QTreeView::doubleClicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
}

void TGRF_Language::Prepare(bool AShowStandard, TQClass_ObjectType* AObjectType) {
    int lost = 0;
    if (!AShowStandard) {
        PNStandard->hide();
        lost += ChoicePanelHeight;
        PNCategory->move(PNCategory->x(), PNCategory->y() - ChoicePanelHeight);
    }
    TQClass_ObjectTypeInputCategories* categories = AObjectType ? AObjectType->InputCategories() : nullptr;
    if (categories && categories->Count() > 0) {
        TStringList names;
        categories->GetCategoriesNamesDefault(names);
        int current = 0;
        for (int i = 0; i < names.Count(); ++i) {
            const auto* category = dynamic_cast<const TQClass_ObjectTypeInputCategory*>(names.Objects(i));
            const QString code = category ? category->CategoryCode() : QString();
            CBL_Category->addItem(names.Strings(i), code);
            if (code == AObjectType->CurrentInputCategory) current = i;
        }
        CBL_Category->setCurrentIndex(current);
        CBL_Category->setEnabled(!AObjectType->SystemInputCategory);
        ChosenCategory = AObjectType->CurrentInputCategory;
    } else {
        PNCategory->hide();
        lost += ChoicePanelHeight;
    }
    if (lost > 0) {
        setFixedSize(width(), height() - lost);
        PanelBack->resize(width(), height());
        OkCancelPanel->move(0, height() - OkCancelPanel->height());
    }
}

void TGRF_Language::showEvent(QShowEvent* Event) {
    GuardedCall([&] {
        TQuarvoValueDlgForm::showEvent(Event);
        if (FShown) return;
        FShown = true;
        LanguagesList->BeginUpdate();
        for (int l = int(TResourceLanguage::gstr_automatic); l <= int(TResourceLanguage::gstr_lithuanian); ++l) {
            const auto language = static_cast<TResourceLanguage>(l);
            TQuarvoCxTreeListNode* node = LanguagesList->AddItem();
            node->SetTexts(0, LanguageName(language));
            node->SetImageIndex(TQClass_StringResources::GetLanguageImageIndex(language));
        }
        LanguagesList->EndUpdate();
        // The current row too: the arrows and a typed first letter go on from the language shown as chosen.
        if (TQuarvoCxTreeListNode* node = LanguagesList->Root()->Items(int(DataInputLanguage)))
            LanguagesList->setCurrentIndex(LanguagesList->IndexOfNode(node));
        for (int i = 0; i < CBL_TRC->count(); ++i)
            if (StandardOfEntry(CBL_TRC->itemText(i)) == DataPreviewTranslationType) CBL_TRC->setCurrentIndex(i);
    });
}

bool TGRF_Language::CheckOK() {
    const TQuarvoCxTreeListNode* node = LanguagesList->Selected();
    if (!node) return false;
    for (int l = int(TResourceLanguage::gstr_automatic); l <= int(TResourceLanguage::gstr_lithuanian); ++l)
        if (LanguageName(static_cast<TResourceLanguage>(l)) == node->Texts(0))
            ChosenLanguage = static_cast<TResourceLanguage>(l);
    ChosenStandard = StandardOfEntry(CBL_TRC->currentText());
    if (PNCategory->isVisibleTo(this)) ChosenCategory = CBL_Category->currentData().toString();
    return true;
}

bool ExecuteDataInputLanguageDialog(const QPoint& APoint, bool AShowStandard, const QString& AObjectTypeDesc) {
    TQClass_ObjectType* objectType =
        QuarvoObjectTypeDefinitions && !AObjectTypeDesc.isEmpty()
            ? QuarvoObjectTypeDefinitions->FindObjectType(AObjectTypeDesc, false)
            : nullptr;
    TGRF_Language form;
    form.Prepare(AShowStandard, objectType);
    form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    if (ExecModal(form) != mrOk) return false;
    const bool categoryChanged = objectType && form.ChosenCategory != objectType->CurrentInputCategory;
    if (form.ChosenLanguage == DataInputLanguage && form.ChosenStandard == DataPreviewTranslationType &&
        !categoryChanged)
        return false;
    DataInputLanguage = form.ChosenLanguage;
    DataPreviewTranslationType = form.ChosenStandard;
    UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("UserDataInputLId"),
                        int(DataInputLanguage));
    UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("UserDataPreviewLId"),
                        DataPreviewTranslationType);
    if (categoryChanged) {
        objectType->CurrentInputCategory = form.ChosenCategory;
        UserRegWriteString(QString(), QStringLiteral("InputCategories"), objectType->Descriptor(),
                           form.ChosenCategory);
    }
    return true;
}

} // namespace quarvo
