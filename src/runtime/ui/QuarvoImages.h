// Small shared pieces of the desktop user interface: the image module that every form and control draws its icons
// from, the six window transition effects of the main window, and helpers for the desktop's programs, processes,
// menus, colours and memory figures.
//
// Image lists are QList<QIcon>; their indexes are data (CPR_PropertiesImages, CDB_MethodImages in
// runtime/Q3_TCIdentifiers.h), so counts and order never change. The icon table resources/icons/icon-names.tsv
// gives each index its icon of the icon theme "quarvo": the program's own field icons (resources/icons/quarvo/)
// over the Breeze theme. An index that the table does not name, and an icon that cannot be drawn, show a drawn
// placeholder of the stated size with the index.
#pragma once

#include "platform/Types.h"

#include <QIcon>
#include <QList>
#include <QPicture>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QImage;
class QStackedWidget;
class QWidget;

namespace quarvo {

// ---- the image module ----

inline constexpr int ClassicImageCount = 687;      // "000F" ... "686F"
inline constexpr int ClassicDisabledCount = 686;   // the disabled renderings of the first 686
inline constexpr int StateImageCount = 5;          // "001F" ... "005F"
inline constexpr int ModernIconCount = 620;
inline constexpr int MethodIconCount = 170;
inline constexpr int MethodStripCounts[3] = {80, 80, 10};   // "METHODIMAGES01" ... "METHODIMAGES03"
inline constexpr int Images32Count = 4;                     // "IMAGES32"
inline constexpr int PropertyImageSize = 16;
inline constexpr int MethodImageSize = 48;
inline constexpr int Image32Size = 32;

// Named pictures in name order.
struct TQuarvoImageCollection {
    QStringList Names;
    QList<QIcon> Images;
    int Count() const { return int(Images.size()); }
    // The position of the name (exact), -1 when absent.
    int IndexOf(const QString& Name) const { return int(Names.indexOf(Name)); }
};

// The lists of the icon table: the command images (CDB_MethodImages), the property and tree images
// (CPR_PropertiesImages), the five check-state images and the four 32-pixel images.
enum class TImageList : quint8 { il_Methods, il_Properties, il_States, il_Images32 };

// What the icon table gives an image: the theme icon's name (empty when the table names none) and whether the
// picture is the icon's disabled rendering.
struct TImageIcon {
    QString IconName;
    bool Disabled = false;
};
TImageIcon ImageIcon(TImageList List, int Index);
// Every named index of the four lists that the icon table gives no icon, as "MI_Cancel"; empty when all have one.
QStringList UnmappedImageIndexes();
// The faults of the icon table, one line each ("line 12: no image index MI_Cancle"); empty for a sound table.
QStringList ImageIconTableErrors();
// The icon names the table uses, each once.
QStringList ImageIconTableIconNames();
// Makes the icon theme of the program the current one: its own icons embedded as ":/icons/quarvo", over the Breeze
// theme of the system's icon folders. The image module does it when it is created.
void InstallIconTheme();
// The icon of the theme with that name, drawn once at Size to check it; a null icon when the theme has no such icon
// or its file cannot be drawn, and then the name is written to the program's log (once per name).
QIcon CheckedThemeIcon(const QString& Name, int Size);

// The image module: created first at start-up (GLOBAL_Images), freed at shut-down.
class TGLOBAL_Images {
public:
    // Fills the stored lists and creates the run-time lists, then points the program-wide references at them.
    TGLOBAL_Images();
    // Frees everything and sets the program-wide references back to none.
    ~TGLOBAL_Images();
    TGLOBAL_Images(const TGLOBAL_Images&) = delete;
    TGLOBAL_Images& operator=(const TGLOBAL_Images&) = delete;

    TQuarvoImageCollection ImageCollection_ClassicIcons;   // 687 pictures of 16 x 16
    QList<QIcon> VIL_PropertyImages_Classic;               // all 687: the program-wide property image list
    QList<QIcon> VIL_PropertyImages_Classic_Disabled;      // QIcon::Disabled renderings of the first 686
    QList<QIcon> VIL_PropertyImages_Combined;              // 1,372: image n at 2n, its disabled rendering at 2n + 1
    TQuarvoImageCollection ImageCollection_States;         // 5 state pictures
    QList<QIcon> VIL_Quarvo_CheckStateImageList;           // the check states of the tree and list views
    TQuarvoImageCollection ImageCollection_NewIcons;       // 620 SVG icons
    QList<QIcon> VIL_PropertyImages_Modern;                // over the SVG icons, drawn at any size
    QList<QIcon> VIL_PropertyImages_Modern_Disabled;       // the same, always drawn disabled
    TQuarvoImageCollection ImageCollection_Methods;        // 170 SVG command icons
    QList<QIcon> VIL_MethodsModern;                        // over the command icons, 48 pixels, drawn at any size

    // The picture drawn for a missing picture file (the resource "MissingFile").
    const QPicture& MissingFileImage() const { return FMissingFileImage; }

private:
    QList<QIcon> FMethodImages48;
    QList<QIcon> FMethodImages48Masked;
    QList<QIcon> FExtraImages48;
    QList<QIcon> FImages32;
    QPicture FMissingFileImage;
};

inline TGLOBAL_Images* GLOBAL_Images = nullptr;

// The run-time lists of the module (none while it does not exist).
inline QList<QIcon>* MethodImages48 = nullptr;         // 170 command pictures of 48 x 48, unmasked
inline QList<QIcon>* MethodImages48Masked = nullptr;   // the same with white as the transparent colour
inline QList<QIcon>* ExtraImages48 = nullptr;          // empty; filled by the commands that use it
inline QList<QIcon>* Images32 = nullptr;               // 4 pictures of 32 x 32
// References to the stored lists.
inline QList<QIcon>* PropertyImages = nullptr;
inline QList<QIcon>* PropertyImagesDisabled = nullptr;
inline QList<QIcon>* CheckStateImages = nullptr;

// An icon of that size (0: drawn at any size) whose picture Make gives when it is first drawn or rendered; until
// then a known size answers the icon's measure without making the picture.
QIcon LazyIcon(int Size, std::function<QIcon()> Make);

// The PNG stored as the raw-data resource of that name, as a new image. A missing resource raises EResNotFound.
QImage LoadPNGResourceBitmap(const QString& ResourceName);
// The picture stored as the raw-data resource of that name; a null picture when it cannot be read.
QPicture LoadMetafileResource(const QString& ResourceName);
// The first icon of a program file drawn into a new image. Programs on Linux carry no icon resource, so the
// result is always a null image ("the file has no icon").
QImage ExtractProgramIconBitmap(const QString& ProgramFile, int Width, int Height);

// ---- transition effects ----

enum class TTransitionKind : quint8 { tk_Slide, tk_Wipe };
enum class TTransitionDirection : quint8 { td_Left, td_Right, td_Inward };

// One effect: shows a page of a stacked widget with a short animation, only while the user-interface-effects
// switch is on.
class TQuarvoTransitionEffect {
public:
    TQuarvoTransitionEffect(TTransitionKind Kind, TTransitionDirection Direction, int Duration, bool SlideOut,
                            int SmoothBandWidth);

    TTransitionKind Kind() const { return FKind; }
    TTransitionDirection Direction() const { return FDirection; }
    // The main window sets left or right before each use of the scrolling wipe.
    void SetDirection(TTransitionDirection Value) { FDirection = Value; }
    // Milliseconds.
    int Duration() const { return FDuration; }
    // Slides: false = the new page slides in over the old one, true = the old page slides out and uncovers it.
    bool SlideOut() const { return FSlideOut; }
    // Wipes: the width in pixels of the soft edge between old and new page; 0 for a hard edge.
    int SmoothBandWidth() const { return FSmoothBandWidth; }
    // QuarvoUserInterfaceEffects().
    bool Enabled() const;
    // Makes Page the current page of Stack: at once, or animated when the effect is enabled and the stack is
    // visible.
    void Execute(QStackedWidget* Stack, QWidget* Page) const;

private:
    TTransitionKind FKind;
    TTransitionDirection FDirection;
    int FDuration;
    bool FSlideOut;
    int FSmoothBandWidth;
};

// The six effects, numbered 1 to 6 as the main window uses them (index 0 is effect 1); none outside the life of
// the main window.
inline std::array<TQuarvoTransitionEffect*, 6> TransitionEffects{};
// Effect Number (1..6), none when not created or out of range.
TQuarvoTransitionEffect* TransitionEffect(int Number);
// Creates the six effects (the main window's creation); frees them first when they exist.
void CreateTransitionEffects();
// Frees the six effects (the main window's destruction).
void FreeTransitionEffects();
// The main window's form container; set by the main window.
inline QStackedWidget* MainFormContainer = nullptr;
// The form currently shown in the main window's form container; none when there is no container.
QWidget* GetContainerForm();

// ---- the desktop's programs and processes ----

// Asks the desktop to open a file or an address with its program. False when the desktop has nothing that could
// take the request (no opener); true says only that the request was handed over, not that a program opened it.
bool ShellOpenFile(const QString& FileName);
// Starts the command line as a new process, split into program and arguments as a shell would quote them but
// without any shell: ";", "$(...)" and the like reach the program unchanged. ShowWindow has no meaning here. A
// program that cannot start raises EQuarvoError with the command line, a line feed and the system's reason. With
// Wait, waits without limit for the process to end.
void RunProgram(const QString& CommandLine, int ShowWindow, bool Wait);
// True when the desktop has a program registered for the file type of the extension (with or without its dot), or
// for a broader type that it belongs to (DesktopPrograms.h); false for an unknown or empty extension.
bool HasFileAssociation(const QString& Extension);
// The description of the file type of the extension (with or without its dot): empty for an empty or unknown
// extension; when the type has no description, the extension without its dot, "-" and the text 2523 ("File").
QString GetFileTypeDescription(const QString& Extension);

// ---- menus, colours ----

// "Caption|sShortcut": the part before "|s" becomes the caption and the part after it, read as a shortcut name
// ("Ctrl+S"), the shortcut; without "|s" the whole text is the caption and the shortcut is cleared; an empty text
// changes nothing.
void SetMenuItemCaptionShortCut(::QAction* Item, const QString& Text);
void SetMenuItemCaptionShortCutRes(::QAction* Item, quint16 Ident);

inline quint8 ColorRed(quint32 Color) { return quint8(Color & 0xFF); }
inline quint8 ColorGreen(quint32 Color) { return quint8((Color >> 8) & 0xFF); }
inline quint8 ColorBlue(quint32 Color) { return quint8((Color >> 16) & 0xFF); }

// ---- memory figures ----

// The start-up baseline of GetFreeAddressSpace, stored once by the main window; 1 until then, so that the
// percentage never divides by zero.
inline quint32 MemoryBaseline = 1;
// The bytes the heap has handed out (an approximation, see the source), at most 0xFFFFFFFF.
quint32 GetAllocatedMemory();
// The unreserved part of the lowest 4 GB of address space (an approximation, see the source).
quint32 GetFreeAddressSpace();
// MemoryBaseline minus GetAllocatedMemory (negative when more is allocated than the baseline).
qint64 GetMemoryReserve();
// GetAllocatedMemory / MemoryBaseline x 100, rounded to the nearest integer.
qint64 GetMemoryUsagePercent();

// ---- help ----

// Posts the command message "Quarvo-MQ3" with code 83 and the class number to the main window, which then shows
// the help of that class; nothing without a main window.
void PostClassHelpRequest(int ClassNumber);

} // namespace quarvo
