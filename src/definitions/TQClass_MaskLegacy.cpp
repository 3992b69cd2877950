// Input masks of the older program generation ("Quarvo20-MASK" of major version 4 or lower): read with the
// older-generation library (core/legacy/) and taken over into the current mask classes.
#include "definitions/TQClass_Mask.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyMasks.h"
#include "definitions/TQClass_Font.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

namespace {

// The language whose texts the older masks hold in the single-byte form of code page 1251.
constexpr int CyrillicMaskLanguage = 22;

// The text alignment of an older label: 0 left stays 0, 1 centred becomes 6, any other (right) becomes 2.
quint16 LabelTextAlign(quint8 AAlign) {
    switch (AAlign) {
    case 0: return 0;
    case 1: return 6;
    default: return 2;
    }
}

// Appends the entries of one older page to one item list, in the order of the Add calls. It keeps
// a reference to the list, so the list has to outlive the writer. Each text is stored under the
// single language given here, because an older entry holds only one text.
class TLegacyMaskItemWriter {
public:
    TLegacyMaskItemWriter(TQClass_MaskItems& AItems, TResourceLanguage ALanguage)
        : FItems(AItems), FLanguage(ALanguage) {}

    void Add(const TMEntry& AEntry) {
        using enum TMaskEType;
        switch (AEntry.Params.EType) {
        case MEStatic:
        case MEVarText: AddLabel(AEntry); break;
        case MEFrame: Place(*FItems.AddClassToCollection<TQClass_MaskItem_Bevel>(), AEntry); break;
        case MEEdit: AddEdit(AEntry); break;
        case MERadio: {
            // the older entry keeps the radio's identifier in its alignment byte and its state in its border byte
            auto* radio = FItems.AddClassToCollection<TQClass_MaskItem_Radio>();
            Place(*radio, AEntry);
            SetText(radio->LabelLocalizeStrings(), AEntry.Params.EText);
            radio->SetRadioID(AEntry.Align);
            // Only a border value of exactly 1 checks the radio button; 0 or 2 leaves it
            // unchecked.
            radio->SetChecked(AEntry.Border == 1);
            break;
        }
        case MEButton: {
            auto* button = FItems.AddClassToCollection<TQClass_MaskItem_Button>();
            Place(*button, AEntry);
            SetText(button->LabelLocalizeStrings(), AEntry.Params.EText);
            button->SetButtonID(AEntry.Align);
            break;
        }
        // An entry of another kind adds no item, so the new list can be shorter than the older
        // one.
        default: break;
        }
    }

private:
    static void Place(TQClass_MaskItem_Basic& AItem, const TMEntry& AEntry) {
        if (TQClass_MaskItem_Position* position = AItem.Position())
            position->SetBounds(AEntry.Left, AEntry.Top, AEntry.Width, AEntry.Height);
    }

    void SetText(TQClass_LocalizeStrings* AStrings, const QString& AText) const {
        if (AStrings) AStrings->SetString(FLanguage, AText);
    }

    void AddLabel(const TMEntry& AEntry) {
        auto* label = FItems.AddClassToCollection<TQClass_MaskItem_Label>();
        Place(*label, AEntry);
        SetText(label->LabelLocalizeStrings(), AEntry.Params.EText);
        // The colour is taken over as it stands, while the alignment goes through LabelTextAlign:
        // an older 1 (centred) is stored as 6.
        if (TQClass_Font* font = label->Font()) {
            font->SetFontColor(AEntry.Color);
            font->SetTextAlign(LabelTextAlign(AEntry.Align));
        }
        label->SetBorder(AEntry.Border);
        label->SetIsVarText(AEntry.Params.EType == TMaskEType::MEVarText);
    }

    void AddEdit(const TMEntry& AEntry) {
        const TMEntryParams& params = AEntry.Params;
        auto* edit = FItems.AddClassToCollection<TQClass_MaskItem_Edit>();
        Place(*edit, AEntry);
        edit->SetFieldName(params.DataFld);
        SetText(edit->ShortHelpLocalizeStrings(), params.ShortHlp);
        SetText(edit->LongHelpLocalizeStrings(), params.LongHlp);
        edit->SetEnabled(!params.Disabled);
        edit->SetRequired(params.Pflicht);
        edit->SetMultiline(params.AsMemo);
        edit->SetJoinFields(params.JoinFields);
        // The stored number is kept and only its type changes, so both enumerations have to agree
        // on their values.
        edit->SetCharCase(static_cast<TMaskItem_Edit_CharCase>(params.CharCase));
        // The type is set before the validation object is examined. If that object is missing or
        // of another class, the field keeps its ValidationType and the matching validation child
        // stays as it was created.
        edit->SetValidationType(params.VType);
        switch (quint8(params.VType)) {
        case 1:
            if (const auto* picture = dynamic_cast<const TVAL_PictureValid*>(params.VObj.get()))
                edit->EditValidFormat()->SetFormat(picture->Picture);
            break;
        case 2:
            if (const auto* range = dynamic_cast<const TVAL_RangeValid*>(params.VObj.get())) {
                edit->EditValidRange()->SetMin(range->Min);
                edit->EditValidRange()->SetMax(range->Max);
            }
            break;
        case 3:
            // Both the look-up object and its string list may be absent; without either of them
            // the value list is left untouched.
            if (const auto* lookup = dynamic_cast<const TVAL_LookUpValid*>(params.VObj.get());
                lookup && lookup->LookUpStr)
                edit->EditValidLookup()->Strings()->SetItems(*lookup->LookUpStr);
            break;
        case 4:
            if (const auto* real = dynamic_cast<const TVAL_RealValid*>(params.VObj.get())) {
                TQClass_MaskItem_EditValidFloat* limits = edit->EditValidFloat();
                limits->SetMinPreDecimals(real->VorMin);
                limits->SetMaxPreDecimals(real->VorMax);
                limits->SetMinDecimals(real->NachMin);
                limits->SetMaxDecimals(real->NachMax);
                limits->SetSigned(real->Signed);
            }
            break;
        // Types 5 and 6 share one dictionary object, so they differ afterwards only in
        // ValidationType.
        case 5:
        case 6:
            if (const auto* dictionary = dynamic_cast<const TVAL_DictValid*>(params.VObj.get()))
                edit->EditValidDictionary()->SetDictionaryInputType(dictionary->GetDictionaryInputType());
            break;
        default: break;
        }
    }

    TQClass_MaskItems& FItems;
    TResourceLanguage FLanguage;
};

} // namespace

void TQClass_Mask::LoadLegacyMask(TQuarvoStream& S) {
    // the file starts with the older root's class number: the root reads the stream header again as its start
    S.SetPosition(0);
    // The mode has to be in force before the reader is built, since it decides how single-byte
    // texts are decoded. Language 22 gives 1; any other language, including the -1 of a mask
    // without a registration, gives 0.
    ScopedValue mode(StreamStringMode, quint8(GetLanguageID() == CyrillicMaskLanguage ? 1 : 0));
    TSReader reader(S);
    // The older mask is owned here and freed on return, so the conversion must copy what it keeps.
    // A null result raises text 1631 before this mask has been changed.
    const std::unique_ptr<TMasken> legacy = GetAs<TMasken>(reader);
    if (!legacy) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    AssignFromLegacyMask(*legacy);
}

// Overwrites the descriptor, name, size and caption, then rebuilds the pages. All texts go under
// the one resource language of this mask, read once at the start.
void TQClass_Mask::AssignFromLegacyMask(const TMasken& ALegacy) {
    const TResourceLanguage language = GetResourceLanguage();
    SetDescriptor(ALegacy.Descriptor);
    SetName(ALegacy.DisplayName);
    SetWidth(qint16(ALegacy.Width));
    SetHeight(qint16(ALegacy.Height));
    if (TQClass_LocalizeStrings* caption = CaptionLocalizeStrings()) caption->SetString(language, ALegacy.Caption);
    TQClass_MaskPages* pages = MaskPages();
    // Existing pages go first, so a second call does not pile pages up. Since this happens before
    // the test for an older page list, a mask without one ends with no pages.
    pages->FreeAll();
    if (!ALegacy.MaskPages) return;
    for (TSObject* item : ALegacy.MaskPages->Items()) {
        const auto* legacyPage = dynamic_cast<const TMaske*>(item);
        // An item that is not a page is passed over, so later pages move up by one index.
        if (!legacyPage) continue;
        auto* page = pages->AddClassToCollection<TQClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(language, legacyPage->Name);
        // The page has already been added with its caption, so an older page without items
        // survives as an empty page.
        if (!legacyPage->MaskItems) continue;
        TLegacyMaskItemWriter writer(*page->MaskItems(), language);
        for (TSObject* entry : legacyPage->MaskItems->Items())
            if (const auto* legacyEntry = dynamic_cast<const TMEntry*>(entry)) writer.Add(*legacyEntry);
    }
}

} // namespace quarvo
