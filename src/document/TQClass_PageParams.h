// The paper of a graphic document: paper sizes in centimetres and their lists (the built-in system sizes, the
// user's sizes of the system paper-size file, the sizes a graphic carries), and the page parameters, whose page
// size in tenths of a millimetre is exactly the paper (no margins).
//
// Nothing here raises for missing data: an identifier of fewer than 9 characters or one no item has gives -1, a
// size no item has none, a format index outside 0 to 5 changes nothing. Centimetres go to page units by × 100 to
// the nearest integer (halves to even), saturated to the 32-bit range.
#pragma once

#include "core/TQ_Quarvo.h"
#include "document/TQuarvoPrinter.h"

namespace quarvo {

// Class 1051. 1 Name (text 4721 "Custom"), 2 Width, 3 Height (cm, 5), 4 GUnit ("cm"), 5 IsUserDefined,
// 6 IsInGraphic (Booleans, false; a stored IsInGraphic is not kept). IsGraphicOnly is run-time only: the size came
// only from a graphic and is in no system list.
class TQClass_PaperSize : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PaperSize, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    void InitHelp() override;
    // Name, or text 1046 "Format" when it is empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 60; }
    // Name in upper case.
    QVariant GetSortValue() const override;
    // Invalid with 8676 unless width and height are both greater than zero.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    double Width() const { return GetPVReal(2); }
    void SetWidth(double Value) { SetPVReal(2, Value); }
    double Height() const { return GetPVReal(3); }
    void SetHeight(double Value) { SetPVReal(3, Value); }
    QString GUnit() const { return GetPVString(4); }
    bool IsUserDefined() const { return GetPVBoolean(5); }
    void SetIsUserDefined(bool Value) { SetPVBoolean(5, Value); }
    bool IsInGraphic() const { return GetPVBoolean(6); }
    void SetIsInGraphic(bool Value) { SetPVBoolean(6, Value); }
    bool IsGraphicOnly = false;

    // The smaller and the larger side × 1000 (halves to even) joined by "+": "21000+29700" for A4 either way up.
    QString Ident() const;
    bool IsLandscape() const { return Width() > Height(); }
    // Swaps width and height when the paper is not in the asked orientation; true when it swapped.
    bool SetPageAlign(bool ALandscape);
};

// Class 1052: an owning list of paper sizes. IsQVC is run-time only: the list is edited as part of a quick-view
// configuration.
class TQClass_PaperSizes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PaperSizes, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // Text 8673 "Paper formats".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 443; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // 8754 below page parameters, else 8750.
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // Below page parameters the quick-view or the graphic list's frame selector, else the inherited choice.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    TQClass_PaperSize* PaperSizeAt(int Index) const { return dynamic_cast<TQClass_PaperSize*>(At(Index)); }
    TQClass_PaperSize* AddPaperSize(const QString& AName, double AWidth, double AHeight);
    // The 22 built-in sizes A0 to "4 x 6 Card", appended without a check for duplicates.
    void AddSystemPaperSizes();
    int GetIndexByIdent(const QString& AIdent) const;
    // Exact width and height, not turned.
    TQClass_PaperSize* Find(double AWidth, double AHeight) const;
    bool HasGraphicOnlyPaperSize() const;
    // Marks sizes of AList that the list has as IsInGraphic and appends copies of the others as graphic-only.
    void AddGraphicPaperSizes(const TQClass_PaperSizes* AList);
    // The same for one size (only one whose identifier has more than 8 characters); a new one is added as
    // graphic-only and user-defined, named 4721 "Custom" when it has no name.
    void AddGraphicPaperSize(TQClass_PaperSize* APaperSize);
    // The choice list of the page parameters, built on a copy of the user's list: the system sizes, the graphic's
    // list and its paper, sorted by upper-case name.
    void PrepareForQVC(const TQClass_PaperSizes* AGraphicList, TQClass_PaperSize* AGraphicPaperSize);

    bool IsQVC = false;
};

// The frame selectors of the two paper-size lists below page parameters: never instantiated.
class TQFrame_QVC_PaperSizes : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QVC_PaperSizes, TQ_Quarvo)
};
class TQFrame_Graphic_PaperSizes : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_Graphic_PaperSizes, TQ_Quarvo)
};

// Class 168. 1 OldPageFormat (byte, 1), 2 OldPageLandscape (Boolean), 3 PrevPageSizeX (2100), 4 PrevPageSizeY
// (2970), 5 PaperSize (child; created anew from 3 and 4 / 100), 6 AllowQuickConfig (Boolean), 7 PaperSizes (child,
// empty), 8 QVC_AllowOrientationChange (Boolean, true). 1 to 4 are rewritten before every store for older readers.
class TQClass_PageParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PageParams, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override;
    // Text 1045 "Page layout".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 60; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void BeforeTQStore() override;

    TQClass_PaperSize* PaperSize() const { return GetObjectAs<TQClass_PaperSize>(5); }
    TQClass_PaperSizes* PaperSizes() const { return GetObjectAs<TQClass_PaperSizes>(7); }
    bool AllowQuickConfig() const { return GetPVBoolean(6); }
    void SetAllowQuickConfig(bool Value) { SetPVBoolean(6, Value); }
    bool QVC_AllowOrientationChange() const { return GetPVBoolean(8); }
    quint8 OldPageFormat() const { return GetPVByte(1); }
    bool OldPageLandscape() const { return GetPVBoolean(2); }

    // Tenths of a millimetre: the paper's width and height × 100; writing stores value / 100.
    qint32 PageSizeX() const;
    qint32 PageSizeY() const;
    void SetPageSizeX(qint32 Value);
    void SetPageSizeY(qint32 Value);
    void SetPageSize(qint32 AX, qint32 AY);
    // The printer paper code of the page size, -1 when no row of the paper-format table matches.
    qint32 DefaultPageFormat() const;
    // Row 0 to 5 of the paper-format table (A5 to A0), turned with Landscape; other indexes change nothing.
    void SetDefaultPageSizes(int AFormatIndex, bool Landscape);
    // Copies the paper into OldPaperSize.
    void SetOldPaperSize();
    TQClass_PaperSize* OldPaperSize() const { return static_cast<TQClass_PaperSize*>(FOldPaperSize.get()); }

    qint32 OldPageSizeX = 0;
    qint32 OldPageSizeY = 0;

private:
    std::unique_ptr<TQ_Quarvo> FOldPaperSize;
};

} // namespace quarvo
