/*
 * Reads older input masks and the older mask registry from a stream into objects, and builds the
 * same objects in memory through the Create methods. A mask reads its version first, then its
 * pages, which read their entries, which read their validators; pages and entries choose their
 * fields by that shared version. Old data is lifted on the way up: an entry fills in fields its
 * version lacks, a page turns text entries into static ones, and the mask scales all places last.
 * The registry is a separate root with its own version.
 */
#include "core/legacy/LegacyMasks.h"

#include "platform/ScopedValue.h"

#include <cmath>

namespace quarvo {

// Each class named here appears again in RegisterClasses_LegacyMasks; a class added to this unit
// needs both lines.
QUARVO_CLASS_IMPL(TVAL_RangeValid)
QUARVO_CLASS_IMPL(TVAL_RealValid)
QUARVO_CLASS_IMPL(TVAL_PictureValid)
QUARVO_CLASS_IMPL(TVAL_LookUpValid)
QUARVO_CLASS_IMPL(TVAL_DictValid)
QUARVO_CLASS_IMPL(TMEntry)
QUARVO_CLASS_IMPL(TMaske)
QUARVO_CLASS_IMPL(TMasken)
QUARVO_CLASS_IMPL(TLTO_GenericDes)
QUARVO_CLASS_IMPL(TLTO_MaskList)
QUARVO_CLASS_IMPL(TLTO_MaskReg)

namespace {

// Holds the right value only once TMasken::Load has read the version, so pages and entries depend
// on being read inside a mask.
quint8 MaskMajor() {
    return LoadedMajor(TStreamIdentifier::stmid_MASK);
}

// Used both for entries built in memory and for entries of files below major 2, so that the two
// get the same border.
quint8 DefaultBorder(TMaskEType AEType) {
    return AEType == TMaskEType::MEStatic || AEType == TMaskEType::MEFrame ? 1 : 0;
}

// The product rounded half to even (the default rounding direction), as 16-bit.
qint16 Scaled(qint16 AValue, double AFactor) {
    // With factor 0.8, 33 gives 26.4 and becomes 26, while 17 gives 13.6 and becomes 14. A tie
    // goes to the even number: 5 times 0.5 is 2.5 and becomes 2. A factor from 0 to 1 cannot take
    // the result out of the 16-bit range.
    return qint16(std::nearbyint(AValue * AFactor));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Validators

std::unique_ptr<TVAL_RangeValid> TVAL_RangeValid::Create(qint32 AMin, qint32 AMax) {
    auto valid = NewOlderObject<TVAL_RangeValid>();
    valid->Min = AMin;
    valid->Max = AMax;
    return valid;
}

void TVAL_RangeValid::Load(TSReader& R) {
    Min = R.ReadInt32();
    Max = R.ReadInt32();
}

std::unique_ptr<TVAL_RealValid> TVAL_RealValid::Create(quint8 AVorMin, quint8 AVorMax, quint8 ANachMin, quint8 ANachMax,
                                                       bool ASigned) {
    auto valid = NewOlderObject<TVAL_RealValid>();
    valid->VorMin = AVorMin;
    valid->VorMax = AVorMax;
    valid->NachMin = ANachMin;
    valid->NachMax = ANachMax;
    valid->Signed = ASigned;
    return valid;
}

void TVAL_RealValid::Load(TSReader& R) {
    VorMin = R.ReadByte();
    VorMax = R.ReadByte();
    NachMin = R.ReadByte();
    NachMax = R.ReadByte();
    Signed = R.ReadBoolean();
}

std::unique_ptr<TVAL_PictureValid> TVAL_PictureValid::Create(const QString& APicture) {
    auto valid = NewOlderObject<TVAL_PictureValid>();
    valid->Picture = APicture;
    return valid;
}

std::unique_ptr<TVAL_LookUpValid> TVAL_LookUpValid::Create() {
    auto valid = NewOlderObject<TVAL_LookUpValid>();
    valid->LookUpStr = std::make_unique<TStringList>();
    valid->LookUpStr->SetSorted(true);
    return valid;
}

std::unique_ptr<TVAL_DictValid> TVAL_DictValid::Create(qint32 AOptions) {
    auto valid = NewOlderObject<TVAL_DictValid>();
    valid->Options = AOptions;
    return valid;
}

TVAL_InpFldType TVAL_DictValid::GetDictionaryInputType() const {
    const auto bit = [this](int n) { return (Options & (1 << n)) != 0; };
    // Has to come before the bit tests: -1 has every bit set and would otherwise end as
    // TVKK_NoEditC.
    if (Options == -1) return TVAL_InpFldType::TV_NoDict;
    // Bit 1 outranks bit 3. Options 8 gives TVQK_Single, but 10 (bits 1 and 3) gives TVKK_NoEditK
    // and 11 gives TVKK_EditK.
    if (bit(1)) {
        if (bit(2)) return TVAL_InpFldType::TVKK_NoEditC;
        return bit(0) ? TVAL_InpFldType::TVKK_EditK : TVAL_InpFldType::TVKK_NoEditK;
    }
    // Bit 0 outranks bit 4 here: 24 gives TVQK_SingleNorm, 25 gives TVQK_Multi. Bit 2 has no
    // effect unless bit 1 is set.
    if (bit(3)) {
        if (bit(0)) return TVAL_InpFldType::TVQK_Multi;
        return bit(4) ? TVAL_InpFldType::TVQK_SingleNorm : TVAL_InpFldType::TVQK_Single;
    }
    return bit(0) ? TVAL_InpFldType::TVQC_Multi : TVAL_InpFldType::TVQC_Single;
}

// ---------------------------------------------------------------------------------------------------------------
// Entries, pages, masks

std::unique_ptr<TMEntry> TMEntry::Create(TMaskEType AEType, const QString& AEText, qint16 ALeft, qint16 ATop,
                                         qint16 AWidth, qint16 AHeight, const QString& ADataFld, TVAL_VType AVType) {
    auto entry = NewOlderObject<TMEntry>();
    entry->Params.EType = AEType;
    entry->Params.EText = AEText;
    entry->Params.DataFld = ADataFld;
    entry->Params.VType = AVType;
    entry->Left = ALeft;
    entry->Top = ATop;
    entry->Width = AWidth;
    entry->Height = AHeight;
    entry->Align = 1;
    entry->Border = DefaultBorder(AEType);
    return entry;
}

void TMEntry::Load(TSReader& R) {
    Left = R.ReadInt16();
    Top = R.ReadInt16();
    Width = R.ReadInt16();
    Height = R.ReadInt16();
    Params.EType = TMaskEType(R.ReadByte());
    Params.EText = R.ReadString();
    Params.DataFld = R.ReadString();
    Params.VType = TVAL_VType(R.ReadByte());
    const quint8 vtype = quint8(Params.VType);
    // The stream holds a validator only for these types. Reading one for another type would
    // consume the bytes of the help texts and shift every later field.
    if (vtype >= 1 && vtype <= 6) {
        Params.VObj = R.Get();
        // The added bit moves the dictionary into the TVKK group of GetDictionaryInputType, so
        // stored Options 1 become 3 and give TVKK_EditK. Options of -1 stay -1 and still mean
        // TV_NoDict.
        if (Params.VType == TVAL_VType::VDictComboV)
            if (auto* dict = dynamic_cast<TVAL_DictValid*>(Params.VObj.get())) dict->Options |= 2;
    }
    Params.ShortHlp = R.ReadString();
    Params.LongHlp = R.ReadString();
    Params.Pflicht = R.ReadBoolean();
    Params.Disabled = R.ReadBoolean();
    const quint8 major = MaskMajor();
    if (major > 1) Params.CharCase = R.ReadByte();
    // These two fields lie between CharCase and Align in the stream, so the two blocks for major
    // above 1 cannot be joined.
    if (major > 3) {
        Params.AsMemo = R.ReadBoolean();
        Params.JoinFields = R.ReadBoolean();
    }
    if (major > 1) {
        Align = R.ReadByte();
        Border = R.ReadByte();
        Color = R.ReadUInt32();
    } else {
        Align = 1;
        Border = DefaultBorder(Params.EType);
        Color = 0;
    }
}

std::unique_ptr<TMaske> TMaske::Create(const QString& AName) {
    auto page = NewOlderObject<TMaske>();
    page->Name = AName;
    page->MaskItems = NewOlderObject<TColl>();
    return page;
}

void TMaske::Load(TSReader& R) {
    Name = R.ReadString();
    DummyIntB16 = R.ReadInt16();
    MaskItems = GetListOrEmpty(R);
    // Lower versions go on to the upgrade below; from major 2 on, METext entries stay as stored.
    if (MaskMajor() >= 2) return;
    for (int i = 0; i < MaskItems->Count(); ++i) {
        const auto* entry = MaskItems->AtAs<TMEntry>(i);
        if (!entry || entry->Params.EType != TMaskEType::METext) continue;
        // Only text and place are carried over; data field, validator, help texts and flags of the
        // old entry are dropped. The place is still unscaled here, because TMasken::Load scales
        // after all pages are read.
        auto replacement = TMEntry::Create(TMaskEType::MEStatic, entry->Params.EText, entry->Left, entry->Top,
                                           entry->Width, entry->Height, QString(), TVAL_VType::VNoV);
        // Create gives a static entry border 1, whereas the text entry it replaces was loaded with
        // 0.
        replacement->Border = 0;
        MaskItems->AtPut(i, std::move(replacement));
    }
}

int TMaske::CountEntryType(TMaskEType AEType) const {
    // A page made without Create or Load has no list yet and counts as having no entries.
    if (!MaskItems) return 0;
    int count = 0;
    for (TSObject* item : MaskItems->Items())
        if (auto* entry = dynamic_cast<TMEntry*>(item); entry && entry->Params.EType == AEType) ++count;
    return count;
}

std::unique_ptr<TMasken> TMasken::Create(const QString& ADescriptor, const QString& ADisplayName, qint32 AOptions,
                                         const QString& ACaption) {
    auto mask = NewOlderObject<TMasken>();
    mask->Descriptor = ADescriptor;
    mask->DisplayName = ADisplayName;
    mask->MaskOptions = AOptions;
    mask->Caption = ACaption;
    mask->MaskPages = NewOlderObject<TColl>();
    mask->Width = 506;
    mask->Height = 281;
    mask->IsScaled = true;
    mask->MaskLanguage = -1;
    return mask;
}

void TMasken::Load(TSReader& R) {
    // Must stay the first read: it sets the version that MaskMajor returns for the rest of this
    // method and for the nested pages and entries.
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_MASK, TOlderIdentifierForm::Text);
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    MaskOptions = R.ReadInt32();
    if (MaskMajor() > 2) {
        Width = R.ReadInt32();
        Height = R.ReadInt32();
        IsScaled = R.ReadBoolean();
    } else {
        Width = 506;
        Height = 281;
        IsScaled = false;
    }
    Caption = R.ReadString();
    MaskPages = GetListOrEmpty(R);
    // Needs the pages in place, so it runs last. It applies to files below major 3 and also to
    // later ones that store the flag as false. An entry at Left 100 with Width 55 ends at 80 and
    // 44.
    if (!IsScaled) {
        ScaleMaskEntries(0.8);
        IsScaled = true;
    }
}

// Neither tests nor sets IsScaled, so the caller must guard against repetition: a second call with
// 0.8 would take 100 to 80 and then to 64.
void TMasken::ScaleMaskEntries(double AFactor) {
    if (!MaskPages) return;
    for (TSObject* pageObject : MaskPages->Items()) {
        auto* page = dynamic_cast<TMaske*>(pageObject);
        if (!page || !page->MaskItems) continue;
        for (TSObject* item : page->MaskItems->Items()) {
            auto* entry = dynamic_cast<TMEntry*>(item);
            if (!entry) continue;
            switch (entry->Params.EType) {
            // A frame of 10, 20, 100 by 50 becomes 8, 16, 80 by 40 at factor 0.8; an edit entry
            // with the same numbers keeps its height of 50.
            case TMaskEType::MEFrame:
                entry->Height = Scaled(entry->Height, AFactor);
                [[fallthrough]];
            case TMaskEType::METext:
            case TMaskEType::MEStatic:
            case TMaskEType::MEEdit:
            case TMaskEType::MEVarText:
            case TMaskEType::MERadio:
                entry->Left = Scaled(entry->Left, AFactor);
                entry->Top = Scaled(entry->Top, AFactor);
                entry->Width = Scaled(entry->Width, AFactor);
                break;
            // Besides buttons, this catches kind bytes outside the enumeration, which
            // TMEntry::Load keeps as read.
            default:
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Mask registry

std::unique_ptr<TLTO_GenericDes> TLTO_GenericDes::Create(const QString& ADescriptor, const QString& ADisplayName,
                                                         qint32 AOptions) {
    auto description = NewOlderObject<TLTO_GenericDes>();
    description->Descriptor = ADescriptor;
    description->DisplayName = ADisplayName;
    description->LT_Options = AOptions;
    return description;
}

void TLTO_GenericDes::Load(TSReader& R) {
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    LT_Options = R.ReadInt32();
}

void TLTO_MaskList::Load(TSReader& R) {
    Gen_Desc = R.ReadDescriptor();
    Masken = R.ReadStrColl();
}

void TLTO_MaskReg::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_MSKREG, TOlderIdentifierForm::Ansi);
    {
        // The mode holds for the type list alone. The block ends before the mask list is read,
        // which puts the former mode back, also when the read throws.
        ScopedValue mode(StreamStringMode, quint8(2));
        LTP_MaskTypes = GetAs<TColl>(R);
    }
    LTP_MaskList = GetAs<TColl>(R);
}

// Has to run before a mask or registry is read, since nested objects are created from the stream
// by their registered class.
void RegisterClasses_LegacyMasks() {
    RegisterOlderClass(TVAL_PictureValid::Class());
    RegisterOlderClass(TVAL_RealValid::Class());
    RegisterOlderClass(TVAL_RangeValid::Class());
    RegisterOlderClass(TVAL_LookUpValid::Class());
    RegisterOlderClass(TVAL_DictValid::Class());
    RegisterOlderClass(TMEntry::Class());
    RegisterOlderClass(TMaske::Class());
    RegisterOlderClass(TMasken::Class());
    RegisterOlderClass(TLTO_GenericDes::Class());
    RegisterOlderClass(TLTO_MaskList::Class());
    RegisterOlderClass(TLTO_MaskReg::Class());
}

} // namespace quarvo
