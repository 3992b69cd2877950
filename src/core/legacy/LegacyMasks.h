// Older input masks (stream "Quarvo20-MASK", files of the mask folder), their validators and the older mask registry
// (stream "Quarvo20-MSKREG", MSKREG.SYS). Read only; the current mask classes convert them. The frame (object
// encoding, versions, text modes, lists) is QL3_SClasses.h. "MASK major" below is the load version STM_LVHi of
// "Quarvo20-MASK", set by TMasken.
//
// Steps that work on objects just read (the dictionary bit of a VType 6 entry, the page upgrade, the scaling) pass
// over entries that are none or of another class; a stored none page or entry list reads as an empty list.
#pragma once

#include "base/Q3_TC.h"
#include "core/legacy/QL3_SClasses.h"
#include "platform/StringList.h"
#include "platform/Types.h"

namespace quarvo {

// The kind of a mask entry, stored as one byte.
enum class TMaskEType : quint8 { METext, MEStatic, MEFrame, MEEdit, MEVarText, MERadio, MEButton };

// Integer range check. Body: `Min` i32, `Max` i32.
class TVAL_RangeValid : public TSObject {
    QUARVO_CLASS(TVAL_RangeValid, TSObject)
public:
    static std::unique_ptr<TVAL_RangeValid> Create(qint32 AMin, qint32 AMax);
    void Load(TSReader& R) override;
    qint32 Min = 0;
    qint32 Max = 0;
};

// Decimal number check: digits before and after the point, sign. Body: the five fields, a byte each, in order.
class TVAL_RealValid : public TSObject {
    QUARVO_CLASS(TVAL_RealValid, TSObject)
public:
    static std::unique_ptr<TVAL_RealValid> Create(quint8 AVorMin, quint8 AVorMax, quint8 ANachMin, quint8 ANachMax,
                                                  bool ASigned);
    void Load(TSReader& R) override;
    quint8 VorMin = 0;
    quint8 VorMax = 0;
    quint8 NachMin = 0;
    quint8 NachMax = 0;
    bool Signed = false;
};

// Input picture check. Body: `Picture` text.
class TVAL_PictureValid : public TSObject {
    QUARVO_CLASS(TVAL_PictureValid, TSObject)
public:
    static std::unique_ptr<TVAL_PictureValid> Create(const QString& APicture);
    void Load(TSReader& R) override { Picture = R.ReadString(); }
    QString Picture;
};

// List of allowed values. Body: `LookUpStr` strlist (sorted, no repetitions).
class TVAL_LookUpValid : public TSObject {
    QUARVO_CLASS(TVAL_LookUpValid, TSObject)
public:
    // An empty sorted list.
    static std::unique_ptr<TVAL_LookUpValid> Create();
    void Load(TSReader& R) override { LookUpStr = R.ReadStrColl(); }
    std::unique_ptr<TStringList> LookUpStr;
};

// Dictionary check. Body: `Options` i32 (bit set).
class TVAL_DictValid : public TSObject {
    QUARVO_CLASS(TVAL_DictValid, TSObject)
public:
    static std::unique_ptr<TVAL_DictValid> Create(qint32 AOptions);
    void Load(TSReader& R) override { Options = R.ReadInt32(); }
    // The input type of the current mask model (bit n: Options & 2^n):
    //   Options -1: TV_NoDict;
    //   bit 1: bit 2 TVKK_NoEditC, else bit 0 TVKK_EditK, else TVKK_NoEditK;
    //   bit 3: bit 0 TVQK_Multi, else bit 4 TVQK_SingleNorm, else TVQK_Single;
    //   otherwise: bit 0 TVQC_Multi, else TVQC_Single.
    TVAL_InpFldType GetDictionaryInputType() const;
    qint32 Options = 0;
};

// The parameters of a mask entry.
struct TMEntryParams {
    TMaskEType EType = TMaskEType::METext;
    QString EText;
    QString DataFld;
    TVAL_VType VType = TVAL_VType::VNoV;
    std::unique_ptr<TSObject> VObj; // the validator, none unless VType is 1 to 6
    QString ShortHlp;
    QString LongHlp;
    bool Pflicht = false;
    bool Disabled = false;
    quint8 CharCase = 0;
    bool AsMemo = false;
    bool JoinFields = false;
};

// One mask entry. Body: `Left`, `Top`, `Width`, `Height` i16 (width before height); `EType` byte, `EText` text,
// `DataFld` text, `VType` byte; the validator obj only for VType 1-6 (VType 6 then sets bit 1 of a TVAL_DictValid's
// Options); `ShortHlp` text, `LongHlp` text, `Pflicht` byte, `Disabled` byte; from MASK major 2 `CharCase` byte,
// from major 4 `AsMemo` and `JoinFields` bytes; from major 2 `Align` byte, `Border` byte, `Color` u32, below it
// `Align` 1, `Border` 1 for MEStatic and MEFrame (else 0) and `Color` 0.
class TMEntry : public TSObject {
    QUARVO_CLASS(TMEntry, TSObject)
public:
    // An entry built in memory: no help texts, false Booleans, `Align` 1, `Border` 1 for MEStatic/MEFrame else 0.
    static std::unique_ptr<TMEntry> Create(TMaskEType AEType, const QString& AEText, qint16 ALeft, qint16 ATop,
                                           qint16 AWidth, qint16 AHeight, const QString& ADataFld, TVAL_VType AVType);
    void Load(TSReader& R) override;
    TMEntryParams Params;
    qint16 Left = 0;
    qint16 Top = 0;
    qint16 Height = 0;
    qint16 Width = 0;
    quint8 Align = 0;
    quint8 Border = 0;
    TColor Color = 0;
    qint16 MEdReiF = 0; // not stored
};

// One mask page. Body: `Name` text, `DummyIntB16` i16, `MaskItems` obj (TColl of TMEntry); then, below MASK major 2,
// every METext entry becomes a new MEStatic entry with its text and place, `Align` 1 and `Border` 0.
class TMaske : public TSObject {
    QUARVO_CLASS(TMaske, TSObject)
public:
    // A page built in memory, with an empty entry list.
    static std::unique_ptr<TMaske> Create(const QString& AName);
    void Load(TSReader& R) override;
    // The entries of that kind.
    int CountEntryType(TMaskEType AEType) const;
    QString Name;
    std::unique_ptr<TColl> MaskItems;
    qint16 DummyIntB16 = 0;
};

// A whole mask, root of "Quarvo20-MASK". Body: identifier text (dropped), MASK major and minor bytes, `Descriptor`
// desc9, `DisplayName` text, `MaskOptions` i32; from major 3 `Width` i32, `Height` i32, `IsScaled` bool, below it
// 506 x 281 and not scaled; `Caption` text, `MaskPages` obj (TColl of TMaske). A mask not scaled is then scaled by
// 0.8 and marked scaled.
class TMasken : public TSObject {
    QUARVO_CLASS(TMasken, TSObject)
public:
    // A mask built in memory: empty page list, 506 x 281, scaled, MaskLanguage -1.
    static std::unique_ptr<TMasken> Create(const QString& ADescriptor, const QString& ADisplayName, qint32 AOptions,
                                           const QString& ACaption);
    void Load(TSReader& R) override;
    // Multiplies the places and sizes of every entry of every page by AFactor, rounded half to even, as 16-bit:
    // Left, Top and Width of METext, MEStatic, MEEdit, MEVarText and MERadio entries, and Height too for MEFrame;
    // MEButton entries keep theirs. The mask's own Width and Height stay.
    void ScaleMaskEntries(double AFactor);
    QString Descriptor;
    QString DisplayName;
    qint32 MaskOptions = 0;
    QString Caption;
    std::unique_ptr<TColl> MaskPages;
    qint32 Width = 0;
    qint32 Height = 0;
    bool IsScaled = false;
    qint32 MaskLanguage = 0; // not stored
};

// The generic description of an object type. Body: `Descriptor` desc9, `DisplayName` text, `LT_Options` i32.
class TLTO_GenericDes : public TSObject {
    QUARVO_CLASS(TLTO_GenericDes, TSObject)
public:
    static std::unique_ptr<TLTO_GenericDes> Create(const QString& ADescriptor, const QString& ADisplayName,
                                                   qint32 AOptions);
    void Load(TSReader& R) override;
    QString Descriptor;
    QString DisplayName;
    qint32 LT_Options = 0;
};

// The masks of one object type. Body: `Gen_Desc` desc9, `Masken` strlist of mask descriptors.
class TLTO_MaskList : public TSObject {
    QUARVO_CLASS(TLTO_MaskList, TSObject)
public:
    void Load(TSReader& R) override;
    QString Gen_Desc;
    std::unique_ptr<TStringList> Masken;
};

// The mask registry, root of "Quarvo20-MSKREG". Body: identifier ansi (dropped), major and minor bytes,
// `LTP_MaskTypes` obj (TColl of TLTO_GenericDes) read in StreamStringMode 2, `LTP_MaskList` obj (TColl of
// TLTO_MaskList) in the mode found.
class TLTO_MaskReg : public TSObject {
    QUARVO_CLASS(TLTO_MaskReg, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> LTP_MaskTypes;
    std::unique_ptr<TColl> LTP_MaskList;
};

// Registers the classes of this unit: 1554-1558, 2020-2022, 2073, 2082, 2083.
void RegisterClasses_LegacyMasks();

} // namespace quarvo
