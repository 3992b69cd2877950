#include "queries/ui/LayerQueryPageSupport.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/ui/QueryWindowHooks.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlgSearchCode.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quarvo {

TQuarvoLabel* NewCaption(QWidget* AParent, const QString& AText) {
    auto* label = new TQuarvoLabel(AParent);
    label->SetWordWrap(true);
    label->SetCaption(AText);
    return label;
}

// ---- option groups

TSVQOptionGroup::TSVQOptionGroup(QWidget* AParent, const QStringList& ACaptions) : FGroup(new QButtonGroup(AParent)) {
    for (const QString& caption : ACaptions) {
        auto* button = new TQuarvoRadioButton(AParent);
        button->setText(caption);
        FGroup->addButton(button, int(FButtons.size()));
        FButtons << button;
    }
}

int TSVQOptionGroup::Selected() const {
    for (int i = 0; i + 1 < FButtons.size(); ++i)
        if (FButtons[i]->isChecked()) return i;
    return int(FButtons.size()) - 1;
}

void TSVQOptionGroup::Select(int AIndex) {
    if (TQuarvoRadioButton* button = Button(AIndex)) button->setChecked(true);
}

void TSVQOptionGroup::SetEnabled(bool AEnabled) {
    for (TQuarvoRadioButton* button : FButtons) button->setEnabled(AEnabled);
}

// ---- texts and ids

QString TrimmedName(const QString& AText) {
    QString name = AText;
    while (name.endsWith(u' ')) name.chop(1);
    return name;
}

void SetIDsFromText(TQClass_IDList& AList, const QString& AText) {
    AList.SetSeparatedIDs(AText, u',', false, false);
}

QString IDsText(const TQClass_IDList& AList) {
    return AList.GetSeparatedIDs(u',');
}

// ---- the query's items

TSVQItems CollectionItems(const TQ_Quarvo* ACollection) {
    TSVQItems items;
    for (int i = 0; ACollection && i < ACollection->Count(); ++i)
        if (const auto* item = dynamic_cast<const TQ_Quarvo*>(ACollection->At(i)))
            items.push_back({item->GetUserClassName(), int(item->GetPVWord16(1))});
    return items;
}

TSVQItems QueryLayers(const TQClass_SVQ_LayerQuery* AQuery) {
    return CollectionItems(AQuery && AQuery->Definitions() ? AQuery->Definitions()->Layers() : nullptr);
}

TSVQItems QueryPakete(const TQClass_SVQ_LayerQuery* AQuery) {
    return CollectionItems(AQuery && AQuery->Definitions() ? AQuery->Definitions()->Pakete() : nullptr);
}

TSVQItems QueryClassifications(const TQClass_SVQ_LayerQuery* AQuery) {
    return CollectionItems(AQuery && AQuery->Execute() ? AQuery->Execute()->Classifications() : nullptr);
}

TSVQItems QueryGeneralisations(const TQClass_SVQ_LayerQuery* AQuery) {
    return CollectionItems(AQuery && AQuery->Execute() ? AQuery->Execute()->Generalisations() : nullptr);
}

TSVQItems QueryGeothermics(const TQClass_SVQ_LayerQuery* AQuery) {
    return CollectionItems(AQuery && AQuery->Execute() ? AQuery->Execute()->Geothermics() : nullptr);
}

QString ItemLine(const TSVQItem& AItem) {
    return AItem.Name + QStringLiteral(" [") + QString::number(AItem.ID) + QLatin1Char(']');
}

void FillItemList(QComboBox* AList, const TSVQItems& AItems) {
    AList->clear();
    QStringList lines;
    for (const TSVQItem& item : AItems) lines << ItemLine(item);
    std::sort(lines.begin(), lines.end(),
              [](const QString& A, const QString& B) { return QString::localeAwareCompare(A, B) < 0; });
    AList->addItems(lines);
    AList->setCurrentIndex(-1);
}

void SelectItemID(QComboBox* AList, int AID) {
    TStringList lines;
    for (int i = 0; i < AList->count(); ++i) lines.Add(AList->itemText(i));
    AList->setCurrentIndex(IndexOfBracketNumber(lines, AID));
}

int SelectedItemID(const QComboBox* AList) {
    if (AList->currentIndex() < 0) return -1;
    return LastBracketInteger(AList->currentText(), u'[', u']');
}

void SetupIDListView(TQuarvoListView* AView, const QString& AName) {
    AView->SetColumnCount(2);
    AView->SetHeaderTexts({AName, QStringLiteral("ID")});
    AView->setRootIsDecorated(false);
    AView->header()->setSectionsClickable(true);
    QObject::connect(AView->header(), &QHeaderView::sectionClicked, AView,
                     [AView](int AColumn) { AView->ExecuteCompareID(AColumn); });
}

void FillIDListView(TQuarvoListView* AView, const TSVQItems& AItems) {
    AView->Clear();
    for (const TSVQItem& item : AItems) AView->AddSimpleItem(item.Name)->SetTexts(1, QString::number(item.ID));
}

// ---- code fields

TQClass_Dictionary* ClauselDictionary(const TQClass_SVQ_LayerQuery* AQuery, const TQClass_SVQ_Clausel* AClausel) {
    if (!AQuery || !AClausel || !QuarvoObjectTypeDefinitions) return nullptr;
    return QuarvoObjectTypeDefinitions->GetSVQClauselFieldDictionary(
        QuarvoObjectTypeDefinitions->GetLayerQueryTableDescriptor(AQuery->ObjectTypeDesc()), AClausel->ClauselField());
}

namespace {

// F2 in a code field clicks its dictionary button, F3 its result-list button (when enabled).
class TSVQCodeKeys : public QObject {
public:
    TSVQCodeKeys(QObject* AParent, QPushButton* ADict, QPushButton* AWild)
        : QObject(AParent), FDict(ADict), FWild(AWild) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(AEvent)->key();
            QPushButton* button = key == Qt::Key_F2 ? FDict : key == Qt::Key_F3 ? FWild : nullptr;
            if (button) {
                if (button->isEnabled()) button->click();
                return true;
            }
        }
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    QPushButton* FDict;
    QPushButton* FWild;
};

} // namespace

TSVQCodeButtons::TSVQCodeButtons(QWidget* AParent, QWidget* AField, const bool& AInSetup,
                                 std::function<TQClass_Dictionary*()> ADictionary)
    : DictButton(new TQuarvoButton(AParent)), WildButton(new TQuarvoButton(AParent)), FField(AField),
      FInSetup(AInSetup), FDictionary(std::move(ADictionary)) {
    DictButton->setObjectName(AField->objectName() + QStringLiteral("Dict"));
    WildButton->setObjectName(AField->objectName() + QStringLiteral("Wild"));
    DictButton->setIcon(PropertyImage(197));
    WildButton->setIcon(PropertyImage(652));
    DictButton->setToolTip(GetText(1747));
    WildButton->setToolTip(GetText(5932));
    for (TQuarvoButton* button : {DictButton, WildButton}) button->setFixedSize(24, 22);
    const TQueryPageGuard guarded(FInSetup);
    QObject::connect(DictButton, &QPushButton::clicked, AField, guarded([this] { DictClick(); }));
    QObject::connect(WildButton, &QPushButton::clicked, AField, guarded([this] { WildClick(); }));
    AField->installEventFilter(new TSVQCodeKeys(AField, DictButton, WildButton));
    SetEnabled(true);
}

QString TSVQCodeButtons::FieldText() const {
    if (auto* edit = qobject_cast<QLineEdit*>(FField)) return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(FField)) return memo->toPlainText();
    return {};
}

void TSVQCodeButtons::SetFieldText(const QString& AText) {
    if (auto* edit = qobject_cast<QLineEdit*>(FField))
        edit->setText(AText);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(FField))
        memo->setPlainText(AText);
}

void TSVQCodeButtons::DictClick() {
    if (Acts && !Acts()) return;
    TQClass_Dictionary* dictionary = FDictionary ? FDictionary() : nullptr;
    if (!dictionary) {
        MsgDlgRes(2737, 4084, TMsgDlgType::mtInformation);
        return;
    }
    QString result;
    if (!SearchDictionaryCode(dictionary, FieldText(), TSIDOptions(), result)) return;
    const QString text = FieldText();
    SetFieldText(text.isEmpty() ? result : text + QLatin1Char(',') + result);
}

void TSVQCodeButtons::WildClick() {
    if (Acts && !Acts()) return;
    const TQueryShowDictionaryCodes& show = QueryWindowHooks().ShowDictionaryCodes;
    if (!show) return;
    TQClass_Dictionary* dictionary = FDictionary ? FDictionary() : nullptr;
    if (!dictionary) {
        MsgDlgRes(2737, 4084, TMsgDlgType::mtInformation);
        return;
    }
    show(*dictionary, FieldText());
}

void TSVQCodeButtons::SetEnabled(bool AEnabled) {
    DictButton->setEnabled(AEnabled);
    WildButton->setEnabled(AEnabled && bool(QueryWindowHooks().ShowDictionaryCodes));
}

TSVQSearchDefEdits::TSVQSearchDefEdits(QWidget* AParent, const bool& AInSetup,
                                       std::function<TQClass_Dictionary*()> ADictionary,
                                       std::function<TQClass_SVQ_SearchDef*()> ADef, std::function<void()> AChanged)
    : QWidget(AParent), EDCodes(new TQuarvoEdit(this)), EDQuant(new TQuarvoEdit(this)), LBQuant(new TQuarvoLabel(this)),
      EDFZ(new TQuarvoEdit(this)), LBFZ(new TQuarvoLabel(this)),
      Buttons(this, EDCodes, AInSetup, std::move(ADictionary)) {
    EDCodes->setObjectName(QStringLiteral("EDCodes"));
    EDQuant->setObjectName(QStringLiteral("EDQuant"));
    EDFZ->setObjectName(QStringLiteral("EDFZ"));
    LBQuant->SetCaption(QStringLiteral("(1,2...)"));
    LBFZ->SetCaption(QStringLiteral("(!,?)"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(EDCodes, 3);
    row->addWidget(Buttons.DictButton);
    row->addWidget(Buttons.WildButton);
    row->addWidget(EDQuant, 1);
    row->addWidget(LBQuant);
    row->addWidget(EDFZ, 1);
    row->addWidget(LBFZ);
    const TQueryPageGuard guarded(AInSetup);
    auto write = [ADef, AChanged](void (TQClass_SVQ_SearchDef::*ASetter)(const QString&), QLineEdit* AEdit) {
        if (TQClass_SVQ_SearchDef* def = ADef()) {
            (def->*ASetter)(AEdit->text().trimmed());
            AChanged();
        }
    };
    connect(EDCodes, &QLineEdit::textChanged, this,
            guarded([write, this] { write(&TQClass_SVQ_SearchDef::SetSingleDef, EDCodes); }));
    connect(EDQuant, &QLineEdit::textChanged, this,
            guarded([write, this] { write(&TQClass_SVQ_SearchDef::SetSingleQuant, EDQuant); }));
    connect(EDFZ, &QLineEdit::textChanged, this,
            guarded([write, this] { write(&TQClass_SVQ_SearchDef::SetSingleFZ, EDFZ); }));
}

void TSVQSearchDefEdits::Setup(const TQClass_SVQ_SearchDef* ADef) {
    EDCodes->setText(ADef ? ADef->SingleDef() : QString());
    EDQuant->setText(ADef ? ADef->SingleQuant() : QString());
    EDFZ->setText(ADef ? ADef->SingleFZ() : QString());
}

void TSVQSearchDefEdits::SetHelpSample(const QString& ACodes) {
    EDCodes->setText(ACodes);
}

void TSVQSearchDefEdits::SetFieldsEnabled(bool AEnabled) {
    for (QWidget* w : {static_cast<QWidget*>(EDCodes), static_cast<QWidget*>(EDQuant), static_cast<QWidget*>(LBQuant),
                       static_cast<QWidget*>(EDFZ), static_cast<QWidget*>(LBFZ)})
        w->setEnabled(AEnabled);
    Buttons.SetEnabled(AEnabled);
}

} // namespace quarvo
