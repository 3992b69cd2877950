// Input masks: the form layout for entering the records of one table. A mask has pages, and each page positioned
// items: labels, frames, input fields, radio buttons and buttons. Input fields bind to the fields of a table by name
// and add their own validation (range, decimal limits, picture, value list, dictionary input) to the field's.
//
// A mask is a class file of the system library ("Quarvo20-MASK" 6.0, named by its descriptor with the extension
// ".QBM"); the input-mask registration loads it on first use and owns it. Masks of the older program generation
// (major version 4 or lower) are read with the older-generation library and converted (TQClass_MaskLegacy.cpp).
//
// Positions are stored in unscaled mask pixels (96 pixels per inch). An enlarged mask (edit dimension 1) scales them
// by 1.25, and the display factor (MaskDisplayFactor) scales them again; both round halves to the even neighbour.
//
// Look-ups answer none, false or -1 for what the mask does not hold; nothing here raises but the stream reader and
// the validity checks of the configuration frames.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

#include <QObject>
#include <QString>

namespace quarvo {

class TMasken;
class TQClass_FieldDef;
class TQClass_Font;
class TQClass_LocalizeStrings;
class TQClass_StringList;
class TQClass_TableStructure;

// The kinds of masks (TQuarvoMaskType) are declared in base/Q3_TC.h.

// The factor between the main window's pixels per inch and 96. Qt scales the screen itself, so it is 1; it stays a
// value so that layouts can be checked with another.
inline double MaskDisplayFactor = 1.0;

// Class 1173: the place of an item, in unscaled mask pixels. Items 1 Left, 2 Top, 3 Width, 4 Height (16 bits).
class TQClass_MaskItem_Position : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskItem_Position, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1256 "Position".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 24; }
    // Nothing to the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    qint16 Left() const { return GetPVInt16(1); }
    void SetLeft(qint16 Value) { SetPVInt16(1, Value); }
    qint16 Top() const { return GetPVInt16(2); }
    void SetTop(qint16 Value) { SetPVInt16(2, Value); }
    qint16 Width() const { return GetPVInt16(3); }
    void SetWidth(qint16 Value) { SetPVInt16(3, Value); }
    qint16 Height() const { return GetPVInt16(4); }
    void SetHeight(qint16 Value) { SetPVInt16(4, Value); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // Left, Top, Width and Height in the record's four places (Width and Height, not Right and Bottom).
    TRect UnscaledBounds() const;
    // With AScaled each of the four numbers times 1.25; then, when MaskDisplayFactor is not 1, each times that
    // factor; each step rounds halves to the even neighbour.
    static void CheckScaleBounds(TRect& ARect, bool AScaled);
    // UnscaledBounds through CheckScaleBounds.
    TRect Bounds(bool AScaled) const;
    // Left, Top, Left + Width, Top + Height.
    TRect BoundsRect() const;
};

// Class 1170: the base of the items; item 1 Position.
class TQClass_MaskItem_Basic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskItem_Basic, TQ_Quarvo)
public:
    void InitProperties() override;
    // Pasting another item (tclpo_PasteClass) takes its properties but keeps this item's position.
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    // In the configuration tree: the position.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_MaskItem_Position* Position() const;
};

// Class 634: a text. Items 2 LabelLocalizeStrings, 3 Font ("Tahoma" when new), 4 Border (byte, 1), 5 IsVarText,
// 6 Field_Name.
class TQClass_MaskItem_Label : public TQClass_MaskItem_Basic {
    QUARVO_CLASS(TQClass_MaskItem_Label, TQClass_MaskItem_Basic)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // Text 1008 "Text".
    QString GetUserClassName() const override;
    // 50 for a variable text, else 21.
    int GetImageIndex() const override { return IsVarText() ? 50 : 21; }
    quint16 GetClassChangeMsg() const override { return 201; }

    TQClass_LocalizeStrings* LabelLocalizeStrings() const;
    TQClass_Font* Font() const;
    quint8 Border() const { return GetPVByte(4); }
    void SetBorder(quint8 Value) { SetPVByte(4, Value); }
    bool IsVarText() const { return GetPVBoolean(5); }
    void SetIsVarText(bool Value) { SetPVBoolean(5, Value); }
    QString Field_Name() const { return GetPVString(6); }
    void SetField_Name(const QString& Value) { SetPVString(6, Value); }

    // Run-time: the control built for the label (not owned), whether it heads a ground description, and the
    // identifier of its ground-description property.
    QObject* LabelComponent = nullptr;
    bool IsGroundDescriptionHeader = false;
    QString UGLPropertyGUID;
};

// Class 633: a frame; only its position.
class TQClass_MaskItem_Bevel : public TQClass_MaskItem_Basic {
    QUARVO_CLASS(TQClass_MaskItem_Bevel, TQClass_MaskItem_Basic)
public:
    // Text 7412 "Frame".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 204; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
};

// Class 638: the integer range of an input field; items 1 Min, 2 Max (32 bits).
class TQClass_MaskItem_EditValidRange : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskItem_EditValidRange, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 2266 "Value range".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    // Fails with text 7326 when Max is below Min; equal values pass.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    qint32 Min() const { return GetPVInt32(1); }
    void SetMin(qint32 Value) { SetPVInt32(1, Value); }
    qint32 Max() const { return GetPVInt32(2); }
    void SetMax(qint32 Value) { SetPVInt32(2, Value); }
};

// Class 639: the decimal limits of an input field; items 1 MinPreDecimals, 2 MaxPreDecimals, 3 MinDecimals,
// 4 MaxDecimals (bytes), 5 Signed.
class TQClass_MaskItem_EditValidFloat : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskItem_EditValidFloat, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 5184 "Double".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    // Fails with text 7326 when a maximum is below its minimum; equal values pass (exactly two decimals need
    // equal decimal limits).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    quint8 MinPreDecimals() const { return GetPVByte(1); }
    void SetMinPreDecimals(quint8 Value) { SetPVByte(1, Value); }
    quint8 MaxPreDecimals() const { return GetPVByte(2); }
    void SetMaxPreDecimals(quint8 Value) { SetPVByte(2, Value); }
    quint8 MinDecimals() const { return GetPVByte(3); }
    void SetMinDecimals(quint8 Value) { SetPVByte(3, Value); }
    quint8 MaxDecimals() const { return GetPVByte(4); }
    void SetMaxDecimals(quint8 Value) { SetPVByte(4, Value); }
    bool Signed() const { return GetPVBoolean(5); }
    void SetSigned(bool Value) { SetPVBoolean(5, Value); }
};

// Class 640: the picture (edit mask) of an input field; item 1 Format.
class TQClass_MaskItem_EditValidFormat : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskItem_EditValidFormat, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 3376 "Format".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }

    QString Format() const { return GetPVString(1); }
    void SetFormat(const QString& Value) { SetPVString(1, Value); }
};

// Class 641: the allowed values of an input field; item 1 Strings.
class TQClass_MaskItem_EditValidLookup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskItem_EditValidLookup, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 4216 "Values".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 64; }

    TQClass_StringList* Strings() const;
};

// Class 570: the dictionary input of an input field; item 1 DictionaryInputType (byte, TV_NoDict).
class TQClass_MaskItem_EditValidDictionary : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskItem_EditValidDictionary, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 5832 "Dictionary".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 169; }

    TVAL_InpFldType DictionaryInputType() const { return static_cast<TVAL_InpFldType>(GetPVByte(1)); }
    void SetDictionaryInputType(TVAL_InpFldType Value) { SetPVByte(1, quint8(Value)); }
};

// Class 637: an input field. Items 2 FieldName, 3 Required (false), 4 Enabled (true), 5 Multiline, 6 JoinFields,
// 7 CharCase (byte, miechc_Normal), 8 ValidationType (byte, VNoV), 9 EditValidRange, 10 EditValidFloat,
// 11 EditValidFormat, 12 EditValidLookup, 13 EditValidDictionary, 14 ShortHelpLocalizeStrings,
// 15 LongHelpLocalizeStrings.
class TQClass_MaskItem_Edit : public TQClass_MaskItem_Basic {
    QUARVO_CLASS(TQClass_MaskItem_Edit, TQClass_MaskItem_Basic)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // Copies EditFieldDef.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Text 1744 "Input field".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 38; }
    quint16 GetClassChangeMsg() const override { return 201; }
    // The validation child that ValidationType uses (for VPxPV not when bound to a date or time-stamp field), then
    // the position and the short and long help.
    void TreeViewUI_CreateChildNodes() override;

    QString FieldName() const { return GetPVString(2); }
    void SetFieldName(const QString& Value) { SetPVString(2, Value); }
    bool Required() const { return GetPVBoolean(3); }
    void SetRequired(bool Value) { SetPVBoolean(3, Value); }
    bool Enabled() const { return GetPVBoolean(4); }
    void SetEnabled(bool Value) { SetPVBoolean(4, Value); }
    bool Multiline() const { return GetPVBoolean(5); }
    void SetMultiline(bool Value) { SetPVBoolean(5, Value); }
    bool JoinFields() const { return GetPVBoolean(6); }
    void SetJoinFields(bool Value) { SetPVBoolean(6, Value); }
    TMaskItem_Edit_CharCase CharCase() const { return static_cast<TMaskItem_Edit_CharCase>(GetPVByte(7)); }
    void SetCharCase(TMaskItem_Edit_CharCase Value) { SetPVByte(7, quint8(Value)); }
    TVAL_VType ValidationType() const { return static_cast<TVAL_VType>(GetPVByte(8)); }
    void SetValidationType(TVAL_VType Value) { SetPVByte(8, quint8(Value)); }
    // VNoV with Multiline.
    bool IsMemoEdit() const { return ValidationType() == TVAL_VType::VNoV && Multiline(); }

    TQClass_MaskItem_EditValidRange* EditValidRange() const;
    TQClass_MaskItem_EditValidFloat* EditValidFloat() const;
    TQClass_MaskItem_EditValidFormat* EditValidFormat() const;
    TQClass_MaskItem_EditValidLookup* EditValidLookup() const;
    TQClass_MaskItem_EditValidDictionary* EditValidDictionary() const;
    TQClass_LocalizeStrings* ShortHelpLocalizeStrings() const;
    TQClass_LocalizeStrings* LongHelpLocalizeStrings() const;

    // Run-time, renewed by every CreateEditInfo: the bound field of the current table (not owned), the control
    // (not owned), the load error of an unusable dictionary, whether the dictionary is an SEP3 one, the tab order.
    TQClass_FieldDef* EditFieldDef = nullptr;
    QObject* EditComponent = nullptr;
    QString DictionaryError;
    bool SEPDictionary = false;
    int MaskEditTabOrder = 0;
};

// Class 635: a radio button. Items 2 LabelLocalizeStrings, 3 RadioID (byte), 4 Checked (false).
class TQClass_MaskItem_Radio : public TQClass_MaskItem_Basic {
    QUARVO_CLASS(TQClass_MaskItem_Radio, TQClass_MaskItem_Basic)
public:
    void InitProperties() override;
    // Text 1739 "Radiobutton".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 201; }

    TQClass_LocalizeStrings* LabelLocalizeStrings() const;
    quint8 RadioID() const { return GetPVByte(3); }
    void SetRadioID(quint8 Value) { SetPVByte(3, Value); }
    bool Checked() const { return GetPVBoolean(4); }
    void SetChecked(bool Value) { SetPVBoolean(4, Value); }

    // Run-time: the control built for the item (not owned).
    QObject* RadioComponent = nullptr;
};

// Class 636: a button. Items 2 LabelLocalizeStrings, 3 ButtonID (byte).
class TQClass_MaskItem_Button : public TQClass_MaskItem_Basic {
    QUARVO_CLASS(TQClass_MaskItem_Button, TQClass_MaskItem_Basic)
public:
    void InitProperties() override;
    // Text 1743 "Button".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 15; }
    quint16 GetClassChangeMsg() const override { return 201; }

    TQClass_LocalizeStrings* LabelLocalizeStrings() const;
    quint8 ButtonID() const { return GetPVByte(3); }
    void SetButtonID(quint8 Value) { SetPVByte(3, Value); }

    // Run-time: the control built for the item (not owned).
    QObject* ButtonComponent = nullptr;
};

// Class 642: the items of a page, of any persisted class, in stored order.
class TQClass_MaskItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskItems, TQ_Quarvo)
public:
    void InitProperties() override;
};

class TQClass_MaskPage;

// Walks the input fields of a page that are bound to a field (EditFieldDef), in item order.
class TMaskItem_Edit_Enumerator {
public:
    explicit TMaskItem_Edit_Enumerator(const TQClass_MaskPage* APage) : FPage(APage) {}
    bool MoveNext();
    TQClass_MaskItem_Edit* GetCurrent() const;
    TQClass_MaskItem_Edit* Current() const { return GetCurrent(); }

private:
    const TQClass_MaskPage* FPage;
    int FIndex = -1;
};

// Class 643: one page. Items 1 CaptionLocalizeStrings, 2 MaskItems.
class TQClass_MaskPage : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskPage, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // The caption in the interface language.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 107; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    // In the configuration tree: the items in their order.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_LocalizeStrings* CaptionLocalizeStrings() const;
    TQClass_MaskItems* MaskItems() const;
    // The item at the index of MaskItems; none outside.
    TQ_Quarvo* MaskItem(int AIndex) const;

    // Binds every input field to AStructure's field of its FieldName (LOCID and RECID never); an unbound field is
    // passed over. An enabled field whose dictionary the dictionary registration cannot use is disabled, unless it
    // validates as VDictV, which takes the dictionary's load error as its DictionaryError; a field whose default
    // is exactly "$%ReadOnlyAfterCreate" is disabled. MaskPageAvail: at least one bound field stays enabled.
    void CreateEditInfo(TQClass_TableStructure* AStructure);
    // The validation of the bound field of AEdit: the field's own and the table's first (unless it has them
    // already and AEdit is disabled), then what AEdit adds by its ValidationType, and its CharCase. Nothing for an
    // unbound input field.
    void PrepareValidationOptions(TQClass_TableStructure* AStructure, TQClass_MaskItem_Edit* AEdit);
    TMaskItem_Edit_Enumerator GetEnumerator() const { return TMaskItem_Edit_Enumerator(this); }
    // A bound input field has the name (without regard to case).
    bool HasEditField(const QString& AFieldName) const;
    // The input fields of the page, bound or not.
    int EditFieldCount() const;

    // Run-time: true at creation; after CreateEditInfo whether an enabled bound input field exists.
    bool MaskPageAvail = true;
};

// Class 644: the pages in order.
class TQClass_MaskPages : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MaskPages, TQ_Quarvo)
public:
    void InitProperties() override;

    TQClass_MaskPage* Page(int AIndex) const;
};

// Class 645: a mask. Items 1 Descriptor, 2 Name, 3 CaptionLocalizeStrings, 4 Width, 5 Height (16 bits),
// 6 MaskPages, 7 MaskCategories (input categories separated by ",").
class TQClass_Mask : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_Mask, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // Copies MaskType.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // The Name.
    QString GetUserClassName() const override { return Name(); }
    int GetImageIndex() const override { return 107; }
    // The language the enclosing input-mask registration gives the mask; -1 without one.
    int GetLanguageID() const override;
    // "Quarvo20-MASK" 6.0; a stored major version of 4 or lower is a mask of the older generation, read with the
    // single-byte text mode (1, code page 1251, for language 22, else 0; 3 again afterwards) and converted.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // "Quarvo20-MASK" 6.0, old class number 2022.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // In the configuration tree: the pages in their order.
    void TreeViewUI_CreateChildNodes() override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    TQClass_LocalizeStrings* CaptionLocalizeStrings() const;
    qint16 Width() const { return GetPVInt16(4); }
    void SetWidth(qint16 Value) { SetPVInt16(4, Value); }
    qint16 Height() const { return GetPVInt16(5); }
    void SetHeight(qint16 Value) { SetPVInt16(5, Value); }
    TQClass_MaskPages* MaskPages() const;
    QString MaskCategories() const { return GetPVString(7); }
    void SetMaskCategories(const QString& Value) { SetPVString(7, Value); }

    // The first eight kinds (general data and its variants, layer, sub-layer and filter data) scale; grid,
    // graphic-attribute, document and search-and-replace masks do not.
    bool CanScale() const;
    // CanScale and the edit dimension is 1 (enlarged masks).
    bool ShouldScale() const;
    // Width and Height, times 1.25 rounded half to even when ShouldScale.
    int DisplayWidth() const;
    int DisplayHeight() const;
    // 10 when ShouldScale, else 8.
    int MaskFontSize() const { return ShouldScale() ? 10 : 8; }

    // The first input field (pages and items in order) whose FieldName equals the name without regard to case.
    TQClass_MaskItem_Edit* FindItem_Edit(const QString& AFieldName) const;
    TQClass_MaskItem_Radio* FindItem_Radio(quint8 ARadioID) const;
    TQClass_MaskItem_Edit* FindFirstItem_Edit() const;
    // The category is one of MaskCategories (without regard to case).
    bool HasInputCategory(const QString& ACategory) const;
    // For each page: CreateEditInfo, then each bound input field whose field index is not in AFieldIndexes yet
    // makes its field read only when disabled (and not read only otherwise), prepares its validation and adds the
    // index. The first input field of a name wins across pages.
    void PrepareGeneralDataGrid(TQClass_TableStructure* AStructure, TIntegerList& AFieldIndexes);

    // Run-time: the kind of the mask, set by the registration from its item; copied with run-time data.
    TQuarvoMaskType MaskType = TQuarvoMaskType::qmaskt_GeneralData;

    // Takes over a mask of the older generation (TQClass_MaskLegacy.cpp).
    void AssignFromLegacyMask(const TMasken& ALegacy);

private:
    void LoadLegacyMask(TQuarvoStream& S);
};

} // namespace quarvo
