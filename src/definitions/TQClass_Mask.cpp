#include "definitions/TQClass_Mask.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_Font.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MaskItem_Position)
QUARVO_CLASS_IMPL(TQClass_MaskItem_Basic)
QUARVO_CLASS_IMPL(TQClass_MaskItem_Label)
QUARVO_CLASS_IMPL(TQClass_MaskItem_Bevel)
QUARVO_CLASS_IMPL(TQClass_MaskItem_EditValidRange)
QUARVO_CLASS_IMPL(TQClass_MaskItem_EditValidFloat)
QUARVO_CLASS_IMPL(TQClass_MaskItem_EditValidFormat)
QUARVO_CLASS_IMPL(TQClass_MaskItem_EditValidLookup)
QUARVO_CLASS_IMPL(TQClass_MaskItem_EditValidDictionary)
QUARVO_CLASS_IMPL(TQClass_MaskItem_Edit)
QUARVO_CLASS_IMPL(TQClass_MaskItem_Radio)
QUARVO_CLASS_IMPL(TQClass_MaskItem_Button)
QUARVO_CLASS_IMPL(TQClass_MaskItems)
QUARVO_CLASS_IMPL(TQClass_MaskPage)
QUARVO_CLASS_IMPL(TQClass_MaskPages)
QUARVO_CLASS_IMPL(TQClass_Mask)

namespace {

// The class number of the input-mask registration, the mask's enclosing catalogue.
constexpr quint16 InputMaskRegistrationClass = 936;
// The enlarged-mask factor.
constexpr double EnlargedMaskFactor = 1.25;
// The stored major version up to which a mask is one of the older generation.
constexpr int LastLegacyMaskMajor = 4;

const QString ReadOnlyAfterCreate = QStringLiteral("$%ReadOnlyAfterCreate");

int ScaleValue(int AValue, double AFactor) {
    return int(DelphiRound(AValue * AFactor));
}

bool Invalid(TTQ_ValidInfo& ValidInfo, quint16 Ident) {
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = Ident;
    ValidInfo.ErrorMessage = GetText(Ident);
    return false;
}

// Never bound to a table field: the keys of the record.
bool IsKeyField(const QString& AFieldName) {
    return SameText(AFieldName, QStringLiteral("LOCID")) || SameText(AFieldName, QStringLiteral("RECID"));
}

// The first item of class T on any page, pages and items in order, that meets the condition.
template <class T, class Condition> T* FindMaskItem(const TQClass_Mask& AMask, Condition ACondition) {
    const TQClass_MaskPages* pages = AMask.MaskPages();
    for (int p = 0; pages && p < pages->Count(); ++p) {
        const TQClass_MaskPage* page = pages->Page(p);
        const TQClass_MaskItems* items = page ? page->MaskItems() : nullptr;
        for (int i = 0; items && i < items->Count(); ++i)
            if (auto* item = dynamic_cast<T*>(items->At(i)); item && ACondition(*item)) return item;
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Position

void TQClass_MaskItem_Position::InitProperties() {
    inherited::InitProperties();
    for (int ident = 1; ident <= 4; ++ident)
        if (InitProperty<TQ_PropertyInt16>(ident)) SetPVInt16(ident, 0);
}

QString TQClass_MaskItem_Position::GetUserClassName() const {
    return GetText(1256);
}

void TQClass_MaskItem_Position::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_MaskItem_Position::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    SetLeft(qint16(ALeft));
    SetTop(qint16(ATop));
    SetWidth(qint16(AWidth));
    SetHeight(qint16(AHeight));
}

TRect TQClass_MaskItem_Position::UnscaledBounds() const {
    return TRect{Left(), Top(), Width(), Height()};
}

void TQClass_MaskItem_Position::CheckScaleBounds(TRect& ARect, bool AScaled) {
    const auto scale = [&ARect](double AFactor) {
        ARect.Left = ScaleValue(ARect.Left, AFactor);
        ARect.Top = ScaleValue(ARect.Top, AFactor);
        ARect.Right = ScaleValue(ARect.Right, AFactor);
        ARect.Bottom = ScaleValue(ARect.Bottom, AFactor);
    };
    if (AScaled) scale(EnlargedMaskFactor);
    if (MaskDisplayFactor != 1.0) scale(MaskDisplayFactor);
}

TRect TQClass_MaskItem_Position::Bounds(bool AScaled) const {
    TRect bounds = UnscaledBounds();
    CheckScaleBounds(bounds, AScaled);
    return bounds;
}

TRect TQClass_MaskItem_Position::BoundsRect() const {
    return TRect{Left(), Top(), Left() + Width(), Top() + Height()};
}

// ---------------------------------------------------------------------------------------------------------------
// The items

void TQClass_MaskItem_Basic::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_MaskItem_Position::Class(), 1);
}

void TQClass_MaskItem_Basic::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    if (InsertOption != int(TClipInsertOption::tclpo_PasteClass) || !PasteClass) {
        inherited::ExecutePasteFromClipboard(PasteClass, InsertOption);
        return;
    }
    const TRect kept = Position() ? Position()->UnscaledBounds() : TRect();
    inherited::ExecutePasteFromClipboard(PasteClass, InsertOption);
    if (TQClass_MaskItem_Position* position = Position())
        position->SetBounds(kept.Left, kept.Top, kept.Right, kept.Bottom);
}

void TQClass_MaskItem_Basic::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(Position());
}

TQClass_MaskItem_Position* TQClass_MaskItem_Basic::Position() const {
    return GetObjectAs<TQClass_MaskItem_Position>(1);
}

void TQClass_MaskItem_Label::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 2);
    if (InitQuarvoClass(TQClass_Font::Class(), 3))
        if (TQClass_Font* font = Font()) font->SetFontName(QStringLiteral("Tahoma"));
    if (InitProperty<TQ_PropertyByte>(4)) SetBorder(1);
    if (InitProperty<TQ_PropertyByte>(5)) SetIsVarText(false);
    InitProperty<TQ_PropertyString>(6);
}

void TQClass_MaskItem_Label::InitRuntime() {
    inherited::InitRuntime();
    LabelComponent = nullptr;
    IsGroundDescriptionHeader = false;
    UGLPropertyGUID.clear();
}

QString TQClass_MaskItem_Label::GetUserClassName() const {
    return GetText(1008);
}

TQClass_LocalizeStrings* TQClass_MaskItem_Label::LabelLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(2);
}

TQClass_Font* TQClass_MaskItem_Label::Font() const {
    return GetObjectAs<TQClass_Font>(3);
}

QString TQClass_MaskItem_Bevel::GetUserClassName() const {
    return GetText(7412);
}

void TQClass_MaskItem_Bevel::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_MaskItem_EditValidRange::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetMin(0);
    if (InitProperty<TQ_PropertyInt32>(2)) SetMax(0);
}

QString TQClass_MaskItem_EditValidRange::GetUserClassName() const {
    return GetText(2266);
}

bool TQClass_MaskItem_EditValidRange::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (Max() < Min()) return Invalid(ValidInfo, 7326);
    return true;
}

void TQClass_MaskItem_EditValidFloat::InitProperties() {
    inherited::InitProperties();
    for (int ident = 1; ident <= 5; ++ident)
        if (InitProperty<TQ_PropertyByte>(ident)) SetPVByte(ident, 0);
}

QString TQClass_MaskItem_EditValidFloat::GetUserClassName() const {
    return GetText(5184);
}

bool TQClass_MaskItem_EditValidFloat::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (MaxPreDecimals() < MinPreDecimals() || MaxDecimals() < MinDecimals()) return Invalid(ValidInfo, 7326);
    return true;
}

void TQClass_MaskItem_EditValidFormat::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_MaskItem_EditValidFormat::GetUserClassName() const {
    return GetText(3376);
}

void TQClass_MaskItem_EditValidLookup::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_StringList::Class(), 1);
}

QString TQClass_MaskItem_EditValidLookup::GetUserClassName() const {
    return GetText(4216);
}

TQClass_StringList* TQClass_MaskItem_EditValidLookup::Strings() const {
    return GetObjectAs<TQClass_StringList>(1);
}

void TQClass_MaskItem_EditValidDictionary::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDictionaryInputType(TVAL_InpFldType::TV_NoDict);
}

QString TQClass_MaskItem_EditValidDictionary::GetUserClassName() const {
    return GetText(5832);
}

void TQClass_MaskItem_Edit::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetRequired(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetEnabled(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetMultiline(false);
    if (InitProperty<TQ_PropertyByte>(6)) SetJoinFields(false);
    if (InitProperty<TQ_PropertyByte>(7)) SetCharCase(TMaskItem_Edit_CharCase::miechc_Normal);
    if (InitProperty<TQ_PropertyByte>(8)) SetValidationType(TVAL_VType::VNoV);
    InitQuarvoClass(TQClass_MaskItem_EditValidRange::Class(), 9);
    InitQuarvoClass(TQClass_MaskItem_EditValidFloat::Class(), 10);
    InitQuarvoClass(TQClass_MaskItem_EditValidFormat::Class(), 11);
    InitQuarvoClass(TQClass_MaskItem_EditValidLookup::Class(), 12);
    InitQuarvoClass(TQClass_MaskItem_EditValidDictionary::Class(), 13);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 14);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 15);
}

void TQClass_MaskItem_Edit::InitRuntime() {
    inherited::InitRuntime();
    EditFieldDef = nullptr;
    EditComponent = nullptr;
    DictionaryError.clear();
    SEPDictionary = false;
    MaskEditTabOrder = 0;
}

void TQClass_MaskItem_Edit::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_MaskItem_Edit*>(Source)) EditFieldDef = source->EditFieldDef;
}

QString TQClass_MaskItem_Edit::GetUserClassName() const {
    return GetText(1744);
}

void TQClass_MaskItem_Edit::TreeViewUI_CreateChildNodes() {
    using enum TVAL_VType;
    switch (ValidationType()) {
    case VPxPV:
        if (!EditFieldDef || (!EditFieldDef->IsDateField() && !EditFieldDef->IsTimeStampField()))
            TreeViewUI_AddChildClass(EditValidFormat());
        break;
    case VRangeV: TreeViewUI_AddChildClass(EditValidRange()); break;
    case VStrLV: TreeViewUI_AddChildClass(EditValidLookup()); break;
    case VRealV: TreeViewUI_AddChildClass(EditValidFloat()); break;
    case VDictV:
    case VDictComboV: TreeViewUI_AddChildClass(EditValidDictionary()); break;
    default: break;
    }
    TreeViewUI_AddChildClass(Position());
    TreeViewUI_AddChildClass(ShortHelpLocalizeStrings());
    TreeViewUI_AddChildClass(LongHelpLocalizeStrings());
}

TQClass_MaskItem_EditValidRange* TQClass_MaskItem_Edit::EditValidRange() const {
    return GetObjectAs<TQClass_MaskItem_EditValidRange>(9);
}

TQClass_MaskItem_EditValidFloat* TQClass_MaskItem_Edit::EditValidFloat() const {
    return GetObjectAs<TQClass_MaskItem_EditValidFloat>(10);
}

TQClass_MaskItem_EditValidFormat* TQClass_MaskItem_Edit::EditValidFormat() const {
    return GetObjectAs<TQClass_MaskItem_EditValidFormat>(11);
}

TQClass_MaskItem_EditValidLookup* TQClass_MaskItem_Edit::EditValidLookup() const {
    return GetObjectAs<TQClass_MaskItem_EditValidLookup>(12);
}

TQClass_MaskItem_EditValidDictionary* TQClass_MaskItem_Edit::EditValidDictionary() const {
    return GetObjectAs<TQClass_MaskItem_EditValidDictionary>(13);
}

TQClass_LocalizeStrings* TQClass_MaskItem_Edit::ShortHelpLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(14);
}

TQClass_LocalizeStrings* TQClass_MaskItem_Edit::LongHelpLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(15);
}

void TQClass_MaskItem_Radio::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetRadioID(0);
    if (InitProperty<TQ_PropertyByte>(4)) SetChecked(false);
}

QString TQClass_MaskItem_Radio::GetUserClassName() const {
    return GetText(1739);
}

TQClass_LocalizeStrings* TQClass_MaskItem_Radio::LabelLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(2);
}

void TQClass_MaskItem_Button::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetButtonID(0);
}

QString TQClass_MaskItem_Button::GetUserClassName() const {
    return GetText(1743);
}

TQClass_LocalizeStrings* TQClass_MaskItem_Button::LabelLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(2);
}

void TQClass_MaskItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQ_Quarvo::Class());
}

// ---------------------------------------------------------------------------------------------------------------
// Pages

bool TMaskItem_Edit_Enumerator::MoveNext() {
    const TQClass_MaskItems* items = FPage ? FPage->MaskItems() : nullptr;
    if (!items) return false;
    while (++FIndex < items->Count()) {
        const auto* edit = dynamic_cast<const TQClass_MaskItem_Edit*>(items->At(FIndex));
        if (edit && edit->EditFieldDef) return true;
    }
    return false;
}

TQClass_MaskItem_Edit* TMaskItem_Edit_Enumerator::GetCurrent() const {
    return dynamic_cast<TQClass_MaskItem_Edit*>(FPage->MaskItem(FIndex));
}

void TQClass_MaskPage::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 1);
    InitQuarvoClass(TQClass_MaskItems::Class(), 2);
}

void TQClass_MaskPage::InitRuntime() {
    inherited::InitRuntime();
    MaskPageAvail = true;
}

QString TQClass_MaskPage::GetUserClassName() const {
    const TQClass_LocalizeStrings* caption = CaptionLocalizeStrings();
    return caption ? caption->GetUIString(CurrentUILanguage) : QString();
}

void TQClass_MaskPage::TreeViewUI_CreateChildNodes() {
    if (const TQClass_MaskItems* items = MaskItems())
        for (TQ_Object* item : items->Items())
            if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) TreeViewUI_AddChildClass(child);
}

void TQClass_MaskPage::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_LocalizeStrings* TQClass_MaskPage::CaptionLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(1);
}

TQClass_MaskItems* TQClass_MaskPage::MaskItems() const {
    return GetObjectAs<TQClass_MaskItems>(2);
}

TQ_Quarvo* TQClass_MaskPage::MaskItem(int AIndex) const {
    const TQClass_MaskItems* items = MaskItems();
    if (!items || AIndex < 0 || AIndex >= items->Count()) return nullptr;
    return dynamic_cast<TQ_Quarvo*>(items->At(AIndex));
}

void TQClass_MaskPage::CreateEditInfo(TQClass_TableStructure* AStructure) {
    const TQClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : nullptr;
    int enabledCount = 0;
    const TQClass_MaskItems* items = MaskItems();
    for (int i = 0; items && i < items->Count(); ++i) {
        auto* edit = dynamic_cast<TQClass_MaskItem_Edit*>(items->At(i));
        if (!edit) continue;
        edit->EditFieldDef = nullptr;
        edit->DictionaryError.clear();
        edit->SEPDictionary = false;
        if (IsKeyField(edit->FieldName())) continue;
        TQClass_FieldDef* field = fields ? fields->FindFieldDef(edit->FieldName()) : nullptr;
        edit->EditFieldDef = field;
        if (!field) continue;
        const QString dictionary = field->Field_Dic();
        if (edit->Enabled()) {
            if (!dictionary.isEmpty() &&
                !(QuarvoDictionaryRegistration && QuarvoDictionaryRegistration->CanUseDictionary(dictionary))) {
                if (edit->ValidationType() == TVAL_VType::VDictV)
                    edit->DictionaryError = QuarvoDictionaryRegistration
                                                ? QuarvoDictionaryRegistration->DatabaseLoadError(dictionary)
                                                : QString();
                else
                    edit->SetEnabled(false);
            }
            if (field->Field_Def() == ReadOnlyAfterCreate) edit->SetEnabled(false);
        }
        edit->SEPDictionary = !dictionary.isEmpty() && QuarvoDictionaryRegistration &&
                              QuarvoDictionaryRegistration->IsSEP3Dictionary(dictionary);
        if (edit->Enabled()) ++enabledCount;
    }
    MaskPageAvail = enabledCount > 0;
}

void TQClass_MaskPage::PrepareValidationOptions(TQClass_TableStructure* AStructure, TQClass_MaskItem_Edit* AEdit) {
    using enum TVAL_VType;
    TQClass_FieldDef* field = AEdit ? AEdit->EditFieldDef : nullptr;
    if (!field || !AStructure) return;
    if (field->ValidateOptions() && !AEdit->Enabled()) return;
    field->SetIsRequired(AEdit->Required());
    const TVAL_VType type = AEdit->ValidationType();
    if ((type == VDictV || type == VDictComboV) && AEdit->EditValidDictionary())
        field->SetDictionaryInputType(AEdit->EditValidDictionary()->DictionaryInputType());
    AStructure->PrepareFieldValidationOptions(field);
    TQClass_FieldValidate* options = field->ValidateOptions();
    if (!options) return;
    switch (type) {
    case VNoV: options->SetValidateJoinedMemoInput(AEdit->JoinFields()); break;
    case VPxPV:
        if (field->IsDateField() || field->IsTimeStampField()) break;
        options->SetValidateType(VPxPV);
        options->SetValidatePicture(AEdit->EditValidFormat()->Format() + QStringLiteral(";1; "));
        break;
    case VRangeV:
        options->SetValidateType(VRangeV);
        options->SetValidateRangeMin(AEdit->EditValidRange()->Min());
        options->SetValidateRangeMax(AEdit->EditValidRange()->Max());
        break;
    case VStrLV: {
        options->SetValidateType(VStrLV);
        TStringList values;
        if (const TQClass_StringList* strings = AEdit->EditValidLookup()->Strings()) strings->GetItems(values, false);
        options->SetDictionaryLongItems(values);
        break;
    }
    case VRealV: {
        options->SetValidateType(VRealV);
        if (!CurrentUnitSystem.isEmpty() && field->EditFullDecimals()) break;
        const TQClass_MaskItem_EditValidFloat* limits = AEdit->EditValidFloat();
        options->SetValidateFloatMinPre(limits->MinPreDecimals());
        options->SetValidateFloatMaxPre(limits->MaxPreDecimals());
        options->SetValidateFloatMinDec(limits->MinDecimals());
        options->SetValidateFloatMaxDec(limits->MaxDecimals());
        options->SetValidateFloatSigned(limits->Signed());
        break;
    }
    case VDictV:
        if (!AEdit->DictionaryError.isEmpty()) options->SetValidateDictionaryMissing(true);
        break;
    default: break;
    }
    options->SetInputCharCase(AEdit->CharCase());
}

bool TQClass_MaskPage::HasEditField(const QString& AFieldName) const {
    TMaskItem_Edit_Enumerator edits = GetEnumerator();
    while (edits.MoveNext())
        if (SameText(edits.Current()->FieldName(), AFieldName)) return true;
    return false;
}

int TQClass_MaskPage::EditFieldCount() const {
    const TQClass_MaskItems* items = MaskItems();
    if (!items) return 0;
    int count = 0;
    for (const TQ_Object* item : items->Items())
        if (dynamic_cast<const TQClass_MaskItem_Edit*>(item)) ++count;
    return count;
}

void TQClass_MaskPages::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MaskPage::Class());
}

TQClass_MaskPage* TQClass_MaskPages::Page(int AIndex) const {
    return dynamic_cast<TQClass_MaskPage*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// The mask

void TQClass_Mask::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 3);
    if (InitProperty<TQ_PropertyInt16>(4)) SetWidth(0);
    if (InitProperty<TQ_PropertyInt16>(5)) SetHeight(0);
    InitQuarvoClass(TQClass_MaskPages::Class(), 6);
    InitProperty<TQ_PropertyString>(7);
}

void TQClass_Mask::InitRuntime() {
    inherited::InitRuntime();
    MaskType = TQuarvoMaskType::qmaskt_GeneralData;
}

void TQClass_Mask::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_Mask*>(Source)) MaskType = source->MaskType;
}

int TQClass_Mask::GetLanguageID() const {
    if (const TQ_Quarvo* registration = GetParentClass(InputMaskRegistrationClass))
        return registration->GetChildClassLanguageID(const_cast<TQClass_Mask*>(this));
    return -1;
}

void TQClass_Mask::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    if ((version & 0xFF) > LastLegacyMaskMajor)
        inherited::LoadQuarvoClassFromStream(S);
    else
        LoadLegacyMask(S);
}

void TQClass_Mask::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TSTMIdf TQClass_Mask::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_MASK, OldStreamClassID);
}

void TQClass_Mask::TreeViewUI_CreateChildNodes() {
    if (const TQClass_MaskPages* pages = MaskPages())
        for (int i = 0; i < pages->Count(); ++i)
            if (TQClass_MaskPage* page = pages->Page(i)) TreeViewUI_AddChildClass(page);
}

TQClass_LocalizeStrings* TQClass_Mask::CaptionLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(3);
}

TQClass_MaskPages* TQClass_Mask::MaskPages() const {
    return GetObjectAs<TQClass_MaskPages>(6);
}

bool TQClass_Mask::CanScale() const {
    return quint8(MaskType) <= quint8(TQuarvoMaskType::qmaskt_FilterData);
}

bool TQClass_Mask::ShouldScale() const {
    return CanScale() && EditDimension == 1;
}

int TQClass_Mask::DisplayWidth() const {
    return ShouldScale() ? ScaleValue(Width(), EnlargedMaskFactor) : Width();
}

int TQClass_Mask::DisplayHeight() const {
    return ShouldScale() ? ScaleValue(Height(), EnlargedMaskFactor) : Height();
}

TQClass_MaskItem_Edit* TQClass_Mask::FindItem_Edit(const QString& AFieldName) const {
    return FindMaskItem<TQClass_MaskItem_Edit>(
        *this, [&AFieldName](const TQClass_MaskItem_Edit& AEdit) { return SameText(AEdit.FieldName(), AFieldName); });
}

TQClass_MaskItem_Radio* TQClass_Mask::FindItem_Radio(quint8 ARadioID) const {
    return FindMaskItem<TQClass_MaskItem_Radio>(
        *this, [ARadioID](const TQClass_MaskItem_Radio& ARadio) { return ARadio.RadioID() == ARadioID; });
}

TQClass_MaskItem_Edit* TQClass_Mask::FindFirstItem_Edit() const {
    return FindMaskItem<TQClass_MaskItem_Edit>(*this, [](const TQClass_MaskItem_Edit&) { return true; });
}

bool TQClass_Mask::HasInputCategory(const QString& ACategory) const {
    const QStringList categories = MaskCategories().split(QLatin1Char(','));
    for (const QString& category : categories)
        if (SameText(category, ACategory)) return true;
    return false;
}

void TQClass_Mask::PrepareGeneralDataGrid(TQClass_TableStructure* AStructure, TIntegerList& AFieldIndexes) {
    const TQClass_MaskPages* pages = MaskPages();
    const TQClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : nullptr;
    if (!pages || !fields) return;
    for (int p = 0; p < pages->Count(); ++p) {
        TQClass_MaskPage* page = pages->Page(p);
        if (!page) continue;
        page->CreateEditInfo(AStructure);
        TMaskItem_Edit_Enumerator edits = page->GetEnumerator();
        while (edits.MoveNext()) {
            TQClass_MaskItem_Edit* edit = edits.Current();
            const int index = fields->FindFieldIndex(edit->FieldName());
            if (index < 0 || AFieldIndexes.HasID(index)) continue;
            edit->EditFieldDef->SetIsReadOnly(!edit->Enabled());
            page->PrepareValidationOptions(AStructure, edit);
            AFieldIndexes.Add(index);
        }
    }
}

} // namespace quarvo
