// The plain run-time objects of a graphic document and its elements, none of them stored: the undo steps, the page
// ranges of elements that print over several pages, the section tool that joins layers of neighbouring borehole
// logs into one area, the history of link jumps, the data of a portal request, the pages of a picture log and the
// documents shown in a graphic; and three functions of the graphics window (the default layout list and the list of
// recently used graphics).
//
// Nothing here raises for missing data: page numbers out of range give 0, a page no list has none, an empty history
// answers false and none. Storing an undo step that fails leaves the stack as it was. A portal request's password
// is never written to a log, protocol or message.
#pragma once

#include "base/Q3_TC.h"
#include "base/Q3_TCGraphics.h"
#include "core/QuarvoCollections.h"
#include "platform/StringList.h"
#include "runtime/QuarvoLayerSigns.h"

#include <QString>
#include <memory>
#include <vector>

namespace quarvo {

class TExtMemIniFile;
class TQClass_DocumentItems;
class TQClass_GraphicPage;
class TQClass_SignOutLine;
class TQ_Quarvo;
class TQuarvoStream;
class TSJPGImage;

// ---- undo ----

// One undo step: the whole document as a class stream, and the name it is offered under.
class TQLO_BackStep : public TObject {
public:
    TQLO_BackStep();
    ~TQLO_BackStep() override;
    std::unique_ptr<TQuarvoStream> TheStream;
    QString StepName;
    // The document written into TheStream; what storing raises passes on.
    void StoreDocument(TQ_Quarvo& ADocument);
};

// The undo steps of a document, oldest first. ActStep is the 1-based step of the document's current state, 0 while
// none is stored.
class TQLO_BackSteps : public TObject {
public:
    TQuarvoObjectCollection TheSteps;
    qint32 ActStep = 0;

    int Count() const { return TheSteps.Count(); }
    TQLO_BackStep* Step(int Index) const { return dynamic_cast<TQLO_BackStep*>(TheSteps.At(Index)); }
    // Bytes of all steps (WithLast) or of all but the newest, in 64 bits.
    qint64 Memory(bool WithLast) const;
    // Frees the oldest steps down to UndoStepCount − 1 (WithLast) or UndoStepCount, then while the steps take more
    // than UndoStepMemory; ActStep follows and is at least 1.
    void Freeze(bool WithLast);
    // Stores the document as a new step: the steps after ActStep go, Freeze (true), the step is appended and
    // becomes ActStep. A failure while writing the document leaves the stack as it was.
    void StoreStep(TQ_Quarvo& ADocument, const QString& AStepName);
};

// AName, a blank and the text: "Line 1 draw" (1518), "Line 1 change" (1520).
QString BackStepName(const QString& AName, quint16 AText);
// Text 1667 "&Undo\tCtrl+Z" with ": " and the step name before the tab, also for an empty name; a caption
// without a tab stays as it is.
QString UndoMenuText(const QString& AStepName);
QString UndoMenuText(const QString& AStepName, QString ACaption);

// ---- page ranges ----

struct TPagePictRange : TObject {
    qint32 BeginPic = 0;
    qint32 EndPic = 0;
};

struct TPageDepthRange : TObject {
    double BeginDepth = 0;
    double EndDepth = 0;
};

// Entry k − 1 of a list describes page k.
class TFlexPages : public TObject {
public:
    TQuarvoObjectCollection PagePictures;
    TQuarvoObjectCollection PageDepths;
    qint32 PageCount = 1;

    void Clear();
    void AddPictRange(qint32 ABeginPic, qint32 AEndPic);
    void AddDepthRange(double ABeginDepth, double AEndDepth);
    // 0 for a page below 1 or beyond the list asked.
    qint32 BeginPic(qint32 OnPage) const;
    qint32 EndPic(qint32 OnPage) const;
    double BeginDepth(qint32 OnPage) const;
    double EndDepth(qint32 OnPage) const;

private:
    const TPagePictRange* PictRange(qint32 OnPage) const;
    const TPageDepthRange* DepthRange(qint32 OnPage) const;
};

// ---- the section tool ----

class TQO_SectionToolItem : public TObject {
public:
    TQ_Quarvo* GraphicElement = nullptr;   // the log element, not owned
    TQL_RightInfo RightInfo;
    TLayerSign LayerSign;
    QString SignTab;
    TLayerSignType SignMergeTRC{};
    qint32 BreakProz = 0;

    // The layer's pattern as the log column draws it: the main signs with the sub sign put in.
    TDrawSign LayerDrawSign() const;
};

// A point of a polygon: page coordinates and the page's world coordinates.
struct TQO_PolyPoint {
    qint32 X = 0;
    qint32 Y = 0;
    double WX = 0;
    double WY = 0;
};

// The items sorted by the left side of their RightRect, ascending; a new item goes after those with an equal key.
class TQO_SectionToolItems : public TObject {
public:
    int Count() const { return FItems.Count(); }
    TQO_SectionToolItem* Item(int Index) const { return static_cast<TQO_SectionToolItem*>(FItems.At(Index)); }
    TQO_SectionToolItem* Insert(std::unique_ptr<TQO_SectionToolItem> AItem);
    void FreeAll() { FItems.FreeAll(); }
    // Removes and frees the item.
    void FreeItem(TQO_SectionToolItem* AItem) { FItems.FreeItem(AItem); }

private:
    TQuarvoObjectCollection FItems;
};

class TQO_SectionTool : public TObject {
public:
    TQO_SectionToolItems SectionToolItems;
    bool ToolStarted = false;
    bool AutoFillOK = false;

    void Reset();
    // Appends the outline of the joined layers, left to right along the tops and back along the bottoms, as the
    // editor option SectionToolConnectionBorder (1 to 4; other values as 4) chooses.
    void FillPolyPoints(const TQClass_GraphicPage& GraphicPage, std::vector<TQO_PolyPoint>& PolyPoints) const;
    // The editor option SectionToolAutoConnect2 is on and exactly two items exist.
    bool CheckAutoConnect2() const;
    // The fill sign of the joining area from the first and the last item: a vector fill of the first item's sign
    // table and layer pattern; of one sign table and alike, AutoFillOK follows the editor option
    // SectionToolAutoFillSign, of one main sign each it mixes the two. False with fewer than two items, without a
    // sign, or when the sign work fails (the sign may then be partly set).
    bool PrepareConnection(TQClass_SignOutLine* ResSign);
};

// ---- link jumps ----

class TQO_LinkJumpItem : public TObject {
public:
    quint8 LinkType = 0;   // the kind of portal link; 0: none
    QString URL;
    TStringList RequestParams;
    QString Hint;
    qint32 ClientJumpPageNumber = 0;
};

class TQO_LinkJumpHistory : public TObject {
public:
    qint32 ActJump = -1;

    int Count() const { return FItems.Count(); }
    TQO_LinkJumpItem* Item(int Index) const { return static_cast<TQO_LinkJumpItem*>(FItems.At(Index)); }
    // Cuts the entries after ActJump and appends a copy of the jump (without its page number).
    void AddJump(const TQO_LinkJumpItem& AJump);
    bool CanGoPrev(QString& Hint) const;
    bool CanGoNext(QString& Hint) const;
    // The entry before (after) the current one, which becomes current; none when there is none.
    TQO_LinkJumpItem* GoPrev();
    TQO_LinkJumpItem* GoNext();
    void Clear();

private:
    TQuarvoObjectCollection FItems;
};

// ---- portal requests ----

class TQO_PortalQuery : public TObject {
public:
    QString QueryName;
    TStringList QueryParams;
};

class TQO_PortalData : public TObject {
public:
    QString DataBase;
    QString UserName;
    QString Password;   // the login password in clear: never logged or shown
    QString ReportName;
    QString DocumentName;
    qint32 Scale = 0;
    TQuarvoObjectCollection PortalQueries;
    TStringList ObjectIDs;
    TStringList QLConfigs;
    bool ClientCall = false;

    int QueryCount() const { return PortalQueries.Count(); }
    TQO_PortalQuery* Query(int Index) const { return static_cast<TQO_PortalQuery*>(PortalQueries.At(Index)); }
    // Sections "Database" (Name, Username, Password), "Objects" (ObjectID*), "QueryParams" (Query*: split at "~"
    // when present, else at "+"), "QLConfigs" (QLConfig*), "Params" (Scale), "DOCUMENT" (Name).
    void InitFromParams(const TExtMemIniFile& Params);
    // The request's lines as an INI text through InitFromParams.
    void InitFromRequestString(const QString& Request);
    // The request's first object id is "SelectedQOMObject" (without regard to case).
    bool ObjectIsSelectedQOMObject(const QString& Request);
    // Database, user, password, copies of the queries and the scale; object ids and configurations are appended.
    void AssignPortalData(const TQO_PortalData& SourceData);
};

// ---- picture logs and documents ----

class TADCPictureLogPage : public TObject {
public:
    TADCPictureLogPage();
    ~TADCPictureLogPage() override;
    qint32 Page = 0;
    double BegPage = 0;
    double EndPage = 0;
    std::unique_ptr<TSJPGImage> PageImage;
};

class TADCPictureLogHeader : public TObject {
public:
    TADCPictureLogHeader();
    ~TADCPictureLogHeader() override;
    std::unique_ptr<TSJPGImage> HeaderImage;
};

class TADCPictureLogPages : public TObject {
public:
    TADCPictureLogPages();
    ~TADCPictureLogPages() override;
    std::unique_ptr<TADCPictureLogHeader> Header;

    int Count() const { return FItems.Count(); }
    TADCPictureLogPage* Item(int Index) const { return static_cast<TADCPictureLogPage*>(FItems.At(Index)); }
    // The first page of that number whose depths compare equal (tolerantly); none otherwise.
    TADCPictureLogPage* FindPage(qint32 Page, double BegPage, double EndPage) const;
    TADCPictureLogPage* AddPage(qint32 Page, double BegPage, double EndPage);
    // Every page and the header.
    void Clear();
    void FreePages() { FItems.FreeAll(); }

private:
    TQuarvoObjectCollection FItems;
};

class TADCGraphicADCs : public TObject {
public:
    TADCGraphicADCs();
    ~TADCGraphicADCs() override;
    QString ActProblem;
    quint16 ActProblemMsgID = 0;
    QString LastLoadedFile;
    QString ADCObjectsPRJID;
    QString ADCObjectsINVID;
    std::unique_ptr<TQ_Quarvo> ADCList;   // a TQClass_DocumentItems
    TStringList ForeignADCIDs;
    TADCPictureLogPages PictureLogPages;

    TQClass_DocumentItems* Documents() const;
    // The texts, the problem, the documents, the foreign ids and the picture-log pages (the header stays).
    void Clear();
    // The picture-log pages with their header.
    void ClearPictureLogPages();
    // Frees every document that is no picture (JPEG, JPG, BMP, PNG, TIFF, ICO, PCX, TIF).
    void KeepImagesOnly();
    // Frees every document whose prepared content is no picture, or a picture of width or height 0.
    void RemoveEmptyPictures();
    // Turns every prepared picture by its picture-log angle.
    void RotateImages();
};

// ---- functions of the graphics window ----

// The value "Default" of the per-user key "ChildWindows\GRFMAIN\LayoutList"; empty when there is none.
QString GetDefaultLayoutListName();
// The canonical form of a file name that file names are compared in, exactly: the existing spelling
// (ResolveFileCase) as an absolute, cleaned path. Two files whose names differ only in case stay two names; one
// file named in another case than it has is the same file.
QString CanonicalGraphicFileName(const QString& AFileName);
// FileName is the stored default layout list (canonical file names compared).
bool IsDefaultLayoutList(const QString& FileName);
// Puts FileName at the top of the configuration's recently used graphics, at most 10 of them; a file already
// listed (canonical file names compared) moves to the top.
void AddToGraphicHistory(const QString& FileName);

} // namespace quarvo
