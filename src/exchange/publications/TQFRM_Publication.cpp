/*
 * Builds the property frames with which a publication, its elements and its methods are edited,
 * and the frame that gathers the settings a user makes before running one. A frame gets its object
 * through SetPropertyClassObject, then SetupEdits copies the object's values into the controls,
 * and from there the signal handlers write a change straight back to the object. FInSetup ties the
 * two directions together: it is raised while code fills the controls and is passed to the Guarded
 * handlers, so that loading is not taken for user input. TQFRM_PublicationMethodUserConfig
 * contains no settings of its own but stacks sub-frames that it looks up by class. That lookup
 * depends on RegisterPublicationFrameClasses having run first.
 */
#include "exchange/publications/TQFRM_Publication.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "exchange/publications/TFrmSelectAccessDB.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "exchange/publications/TQFRM_SQLCommand.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QBuffer>
#include <QGridLayout>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

// The ten frame classes implemented below have one line here and one entry in
// RegisterPublicationFrameClasses at the end. A frame class added later follows the same pattern
// in both places.
QUARVO_FRAME_CLASS_IMPL(TQFRM_Publication)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationConfig)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationElementSQLExecute)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationElementSaveData)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationElementExportGroundDesc)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationElementUnzipDataSequences)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationElementCloseDatabase)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethods)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethodUserConfig)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationElementSaveData_Options)

namespace {

using namespace publicationframes;

// Raises only the first character and leaves the rest as it is, so "name" becomes "Name" and "aBC"
// becomes "ABC". An empty text comes back unchanged. It serves captions put together from several
// texts, where the first text may start with a small letter.
QString Capitalized(const QString& AText) {
    return AText.isEmpty() ? AText : AText.left(1).toUpper() + AText.mid(1);
}

// The translations of a text of the object, opened 5 pixels right of the box's left edge and below its bottom.
bool EditTranslations(QWidget* ABox, const QString& ATitle, TQClass_LocalizeStrings* AStrings) {
    // The point is computed in the box's own coordinates and then mapped to the screen. A box 24
    // pixels high gives (5, 29) before the mapping. A true result tells the callers that the
    // strings may have changed and that the controls have to be loaded again.
    const QPoint at = ABox->mapToGlobal(QPoint(5, ABox->height() + 5));
    return ExecuteLocalizeStringsDialog(ATitle, AStrings, at);
}

// Used for the multi-line memos: trailing blanks are dropped, while spaces at the start of the
// text stay. The single-line edits use Trim instead, which cuts both ends.
QString TrimRightText(const QString& AText) {
    return TrimRight(AText);
}

// The display names of the formats and headings, by value.
QString FormatName(TExportFileFormat AFormat) {
    // The names are added to the combo boxes in the order of the enumeration's values, so an
    // entry's index is the value itself. The user-defined format has no case of its own and takes
    // its name from the default branch, as would a value added to the enumeration without a case
    // here.
    switch (AFormat) {
    case TExportFileFormat::meff_Excel: return GetText(3611);
    case TExportFileFormat::meff_Access: return GetText(10100);
    case TExportFileFormat::meff_CSV: return GetText(5698);
    default: return GetText(1219);
    }
}
QString HeaderName(TExportHeaderType AHeader) {
    // The two variants with a unit are built from the plain variant's text plus a shared unit
    // text, so a changed translation shows up in both entries. As with the formats, the
    // user-defined heading is named by the default branch.
    switch (AHeader) {
    case TExportHeaderType::meh_None: return GetText(3721);
    case TExportHeaderType::meh_Shortname: return GetText(6312);
    case TExportHeaderType::meh_ShortWithUnit: return GetText(6312) + QStringLiteral(" - ") + GetText(5290);
    case TExportHeaderType::meh_Longname: return GetText(6301);
    case TExportHeaderType::meh_LongWithUnit: return GetText(6301) + QStringLiteral(" - ") + GetText(5290);
    default: return GetText(1219);
    }
}

// The panel is created as a child of AParent, which therefore owns it. Word wrap makes the height
// that is needed depend on the width, so a caller that fits the panel to its text has to set the
// width first.
TQuarvoCaptionPanel* MakeCaptionPanel(QWidget* AParent, const QString& AText) {
    auto* panel = Named(new TQuarvoCaptionPanel(AParent), "CaptionPanel");
    // Left and top, so that the panel can be fitted to its text.
    panel->SetHAlignment(TAlignment::taLeftJustify);
    panel->SetVAlignment(TAlignment::taLeftJustify);
    panel->SetHTextOffset(4);
    panel->SetVTextOffset(4);
    panel->SetWordWrap(true);
    panel->SetCaption(AText);
    return panel;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The publication

TQFRM_Publication::TQFRM_Publication(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      LBQOMName(Named(new TQuarvoLabel(FramePanel), "LBQOMName")),
      EDQOMName(Named(new TQuarvoButtonEdit(FramePanel), "EDQOMName")),
      LBQOMSymbol(Named(new TQuarvoLabel(FramePanel), "LBQOMSymbol")),
      MethodImage(Named(new TQuarvoImage(FramePanel), "MethodImage")),
      BTLoadSymbol(Named(new QPushButton(FramePanel), "BTLoadSymbol")),
      BTRemSymbol(Named(new QPushButton(FramePanel), "BTRemSymbol")),
      LBHint(Named(new TQuarvoLabel(FramePanel), "LBHint")), MemoHint(Named(new TQuarvoMemo(FramePanel), "MemoHint")),
      BTHintLocalize(Named(new QPushButton(FramePanel), "BTHintLocalize")) {
    // The controls were created in the initialiser list as children of FramePanel. C++ initialises
    // members in the order in which the class declares them, not in the order of that list, so
    // FramePanel has to stay declared ahead of the controls.
    auto* grid = new QGridLayout(FramePanel);
    grid->addWidget(LBQOMName, 0, 0, 1, 3);
    grid->addWidget(EDQOMName, 1, 0, 1, 3);
    grid->addWidget(LBQOMSymbol, 2, 0, 1, 3);
    // The image spans rows 3 and 4, which puts the load button and the remove button beside it,
    // one in each row.
    grid->addWidget(MethodImage, 3, 0, 2, 1);
    grid->addWidget(BTLoadSymbol, 3, 1);
    grid->addWidget(BTRemSymbol, 4, 1);
    grid->addWidget(LBHint, 5, 0, 1, 3);
    grid->addWidget(MemoHint, 6, 0, 1, 3);
    grid->addWidget(BTHintLocalize, 7, 2);
    // Column 2 takes up the spare width, so the image and its two buttons stay together on the
    // left when the frame is widened.
    grid->setColumnStretch(2, 1);
    // The same 48 by 48 pixels that LoadSymbolFromFile demands, so an icon loaded there is shown
    // unscaled. A change of the size has to be made in both places.
    MethodImage->setFixedSize(48, 48);
    LBQOMName->SetCaption(WithColon(7457));
    LBQOMSymbol->SetCaption(WithColon(2255));
    BTLoadSymbol->setText(GetText(2256));
    BTRemSymbol->setText(GetText(2276));
    LBHint->SetCaption(WithColon(5293));
    BTHintLocalize->setText(GetText(1880));
    EDQOMName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);

    // Only the text of the current interface language is written; other translations are reached
    // through the button. The trimmed text goes to the publication but not back into the box, so a
    // space typed at the end stays visible while the user goes on writing.
    connect(EDQOMName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (TQClass_Publication* publication = Publication()) {
                    publication->QOMNameLocalizeStrings()->SetString(CurrentUILanguage, Trim(EDQOMName->text()));
                    RefreshClassName();
                }
            }));
    // The dialog works on the publication's own strings and may have changed the text of the
    // current language, hence the reload. SetupEdits raises FInSetup, which keeps the textChanged
    // handler above from doing its work, so RefreshClassName has to be called here as well.
    connect(EDQOMName, &TQuarvoButtonEdit::ButtonClick, this, Guarded(FInSetup, [this] {
                if (TQClass_Publication* publication = Publication();
                    publication && EditTranslations(EDQOMName, LBQOMName->Caption(), publication->QOMNameLocalizeStrings())) {
                    SetupEdits();
                    RefreshClassName();
                }
            }));
    connect(MemoHint, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (TQClass_Publication* publication = Publication())
                    publication->MethodHintLocalizeStrings()->SetString(CurrentUILanguage,
                                                                        TrimRightText(MemoHint->toPlainText()));
            }));
    // The hint's translations follow the same path as those of the name, but RefreshClassName is
    // not called because the hint is not part of the name.
    connect(BTHintLocalize, &QPushButton::clicked, this, Guarded(FInSetup, [this] {
                if (TQClass_Publication* publication = Publication();
                    publication && EditTranslations(MemoHint, LBHint->Caption(), publication->MethodHintLocalizeStrings()))
                    SetupEdits();
            }));
    connect(BTLoadSymbol, &QPushButton::clicked, this, Guarded(FInSetup, [this] { BTLoadSymbolClick(); }));
    connect(BTRemSymbol, &QPushButton::clicked, this, Guarded(FInSetup, [this] { BTRemSymbolClick(); }));
    // Done last, because the size hint depends on the captions and the layout set above. The width
    // is at least 400 and the height is taken from the hint: a hint of 320 by 210 gives 400 by
    // 210, and one of 450 by 210 stays as it is.
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

// The base class holds the object under its general type. The cast gives null when there is no
// object or one of another class, so callers test the result before using it. The similar
// accessors of the other frames work the same way.
TQClass_Publication* TQFRM_Publication::Publication() const {
    return dynamic_cast<TQClass_Publication*>(GetPropertyClassObject());
}

// Setting the texts emits the same textChanged signals as typing does. Without the raised flag,
// loading would write the values back into the publication and refresh the class name. With no
// publication the controls keep what they show.
void TQFRM_Publication::SetupEdits() {
    TQClass_Publication* publication = Publication();
    if (!publication) return;
    FInSetup = true;
    EDQOMName->setText(publication->QOMNameLocalizeStrings()->GetString(CurrentUILanguage));
    MemoHint->setPlainText(publication->MethodHintLocalizeStrings()->GetString(CurrentUILanguage));
    RefreshSymbol();
    FInSetup = false;
}

// The picture is read from the publication and not from the file just loaded, so the same method
// serves loading, removing and the first display. It shows whatever GetMethodIconImage delivers
// once the icon data has been cleared.
void TQFRM_Publication::RefreshSymbol() {
    if (TQClass_Publication* publication = Publication()) {
        QImage icon;
        publication->GetMethodIconImage(icon);
        MethodImage->setPixmap(QPixmap::fromImage(icon));
    }
}

void TQFRM_Publication::BTLoadSymbolClick() {
    QString fileName;
    if (!ExecuteOpenDialog(GetText(4908), fileName, QString())) return;
    LoadSymbolFromFile(fileName);
}

// There are three outcomes. A file that cannot be read as PNG throws with the reader's message, a
// picture of another size gives a message box and false, and a stored icon gives true. Both checks
// come before the old icon is cleared, so a refused file leaves the publication as it was.
bool TQFRM_Publication::LoadSymbolFromFile(const QString& AFileName) {
    TQClass_Publication* publication = Publication();
    if (!publication) return false;
    // an icon is a PNG image: a picture of another format is refused whatever the file's name
    QImageReader reader(AFileName, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) throw Exception(reader.errorString());
    // The size must match exactly and nothing is scaled: 48 by 48 passes, while 64 by 64 or 48 by
    // 47 is turned down.
    if (image.width() != 48 || image.height() != 48) {
        MsgDlg(GetText(2271), GetText(2256), TMsgDlgType::mtInformation);
        return false;
    }
    // The old data is cleared before the stream is requested, so that the new bytes go into the
    // stream the publication holds from now on.
    publication->MethodIconImageClear();
    TQuarvoStream* stream = publication->MethodIconDataNeeded();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The decoded image is encoded afresh, so the publication stores PNG data written by Qt and
    // not a copy of the file's bytes.
    image.save(&buffer, "PNG");
    stream->SetBytes(bytes);
    // Back to the start, so that whoever reads the stream next, beginning with the refresh below,
    // finds the whole image from its first byte.
    stream->SetPosition(0);
    RefreshSymbol();
    return true;
}

void TQFRM_Publication::BTRemSymbolClick() {
    if (TQClass_Publication* publication = Publication()) {
        publication->MethodIconImageClear();
        RefreshSymbol();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Availability

TQFRM_PublicationConfig::TQFRM_PublicationConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      LBQOMClasses(Named(new TQuarvoLabel(FramePanel), "LBQOMClasses")),
      CBDatabase(Named(new TQuarvoCheckBox(FramePanel), "CBDatabase")),
      CBProject(Named(new TQuarvoCheckBox(FramePanel), "CBProject")),
      CBObjectQuery(Named(new TQuarvoCheckBox(FramePanel), "CBObjectQuery")),
      CBObject(Named(new TQuarvoCheckBox(FramePanel), "CBObject")),
      CBMespointQuery(Named(new TQuarvoCheckBox(FramePanel), "CBMespointQuery")),
      CBMesPoint(Named(new TQuarvoCheckBox(FramePanel), "CBMesPoint")),
      LBConditions(Named(new TQuarvoLabel(FramePanel), "LBConditions")),
      MemoConditions(Named(new TQuarvoMemo(FramePanel), "MemoConditions")) {
    // Pairs each check box with the class number it stands for in the configuration's QOMClassIDs.
    // The constructor's handlers and SetupEdits both work from this table, so a further class
    // needs one more pair here and one more caption below.
    FClassBoxes = {{CBDatabase, 1108},  {CBProject, 1109},       {CBObjectQuery, 1112},
                   {CBObject, 1113},    {CBMespointQuery, 1114}, {CBMesPoint, 1115}};
    // Runs parallel to FClassBoxes and is read with the same index, so order and length must
    // agree. Index 3, for example, gives CBObject the class number 1113 and the caption text 2385.
    const quint16 captions[] = {2324, 2084, 2390, 2385, 2396, 6681};
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBQOMClasses);
    LBQOMClasses->SetCaption(WithColon(2389));
    for (size_t i = 0; i < FClassBoxes.size(); ++i) {
        // plain copies: a lambda cannot capture the names of a structured binding on every compiler we build with
        TQuarvoCheckBox* const box = FClassBoxes[i].first;
        const auto number = FClassBoxes[i].second;
        box->setText(GetText(captions[i]));
        layout->addWidget(box);
        // The state of the box is carried over to the ID list: ticking CBProject adds 1109 and
        // clearing it deletes 1109. The configuration is fetched when the signal arrives and is
        // not captured, so the handler follows the frame when it is given another object.
        connect(box, &QCheckBox::toggled, this, Guarded(FInSetup, [this, box, number] {
                    TQClass_PublicationConfig* config = Config();
                    if (!config) return;
                    if (box->isChecked())
                        config->QOMClassIDs()->AddNotExistingID(number);
                    else
                        config->QOMClassIDs()->DeleteID(number);
                }));
    }
    LBConditions->SetCaption(GetText(3478) + QStringLiteral(" / ") + WithColon(2147));
    layout->addWidget(LBConditions);
    layout->addWidget(MemoConditions, 1);
    // The conditions are stored while the user types, without the blanks and line breaks around
    // them. They are handled here as plain text and are not checked.
    connect(MemoConditions, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (TQClass_PublicationConfig* config = Config())
                    config->SetDatabaseConditions(Trim(MemoConditions->toPlainText()));
            }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_PublicationConfig* TQFRM_PublicationConfig::Config() const {
    return dynamic_cast<TQClass_PublicationConfig*>(GetPropertyClassObject());
}

// The boxes are set from the ID list while FInSetup is raised; otherwise setChecked would run the
// toggled handlers and edit the very list that is being read. An ID in the list that has no box
// here is not shown and stays in the list.
void TQFRM_PublicationConfig::SetupEdits() {
    TQClass_PublicationConfig* config = Config();
    if (!config) return;
    FInSetup = true;
    for (auto [box, number] : FClassBoxes) box->setChecked(config->QOMClassIDs()->HasID(number));
    MemoConditions->setPlainText(config->DatabaseConditions());
    FInSetup = false;
}

// Puts a sample condition into the memo for the help display. The flag keeps the sample from being
// stored in a configuration the frame may be holding.
void TQFRM_PublicationConfig::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    MemoConditions->setPlainText(QStringLiteral("LOCTYPE=ENISOBOR"));
    FInSetup = false;
}

// ---------------------------------------------------------------------------------------------------------------
// SQL element

TQFRM_PublicationElementSQLExecute::TQFRM_PublicationElementSQLExecute(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)), LBName(Named(new TQuarvoLabel(FramePanel), "LBName")),
      EDName(Named(new TQuarvoEdit(FramePanel), "EDName")),
      LBDescription(Named(new TQuarvoLabel(FramePanel), "LBDescription")),
      MemoDescription(Named(new TQuarvoMemo(FramePanel), "MemoDescription")),
      GB_Options(Named(new TQuarvoGroupBox(FramePanel), "GB_Options")),
      CBActive(Named(new TQuarvoCheckBox(GB_Options), "CBActive")),
      CBIgnoreSQLE(Named(new TQuarvoCheckBox(GB_Options), "CBIgnoreSQLE")),
      CBChilds(Named(new TQuarvoCheckBox(GB_Options), "CBChilds")),
      CBSelectData(Named(new TQuarvoCheckBox(GB_Options), "CBSelectData")) {
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBName);
    layout->addWidget(EDName);
    layout->addWidget(LBDescription);
    layout->addWidget(MemoDescription);
    layout->addWidget(GB_Options);
    // The four check boxes are children of GB_Options, not of FramePanel, so GB_Options must be
    // declared before them in the class to exist when they are created.
    auto* options = new QVBoxLayout(GB_Options);
    for (QCheckBox* box : {static_cast<QCheckBox*>(CBActive), static_cast<QCheckBox*>(CBIgnoreSQLE),
                           static_cast<QCheckBox*>(CBChilds), static_cast<QCheckBox*>(CBSelectData)})
        options->addWidget(box);
    LBName->SetCaption(WithColon(1087));
    LBDescription->SetCaption(WithColon(8590));
    GB_Options->setTitle(GetText(1367));
    CBActive->setText(GetText(4357));
    CBIgnoreSQLE->setText(GetText(3600));
    CBChilds->setText(GetText(6039));
    CBSelectData->setText(GetText(6040));

    // Connects a control to a function that stores its value, and adds what all the handlers here
    // share: fetching the element, doing nothing without one, and reporting the change through
    // PropertyChange once the value is stored. AStore is captured by value because the connection
    // outlives this call and the constructor.
    const auto onChange = [this](auto* ASender, auto ASignal, std::function<void(TQClass_PublicationElementSQLExecute&)> AStore) {
        connect(ASender, ASignal, this, Guarded(FInSetup, [this, AStore] {
                    if (TQClass_PublicationElementSQLExecute* element = Element()) {
                        AStore(*element);
                        PropertyChange(SQLElementChangeKind);
                    }
                }));
    };
    // The name is stored before RefreshClassName is called, so the refresh already finds the new
    // name in the element.
    onChange(EDName, &QLineEdit::textChanged, [this](TQClass_PublicationElementSQLExecute& E) {
        E.SetName(Trim(EDName->text()));
        RefreshClassName();
    });
    // The description and the flag for ignoring SQL errors belong to the element's SQLExecute
    // object, while name, active state and the other two options belong to the element itself.
    // SetupEdits reads them from the same two places.
    onChange(MemoDescription, &QPlainTextEdit::textChanged, [this](TQClass_PublicationElementSQLExecute& E) {
        E.SQLExecute()->SetDescription(TrimRightText(MemoDescription->toPlainText()));
    });
    onChange(CBActive, &QCheckBox::toggled, [this](TQClass_PublicationElementSQLExecute& E) { E.SetActive(CBActive->isChecked()); });
    onChange(CBIgnoreSQLE, &QCheckBox::toggled,
             [this](TQClass_PublicationElementSQLExecute& E) { E.SQLExecute()->SetIgnoreSQLError(CBIgnoreSQLE->isChecked()); });
    onChange(CBChilds, &QCheckBox::toggled,
             [this](TQClass_PublicationElementSQLExecute& E) { E.SetProceedChilds(CBChilds->isChecked()); });
    onChange(CBSelectData, &QCheckBox::toggled,
             [this](TQClass_PublicationElementSQLExecute& E) { E.SetSelectData(CBSelectData->isChecked()); });
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_PublicationElementSQLExecute* TQFRM_PublicationElementSQLExecute::Element() const {
    return dynamic_cast<TQClass_PublicationElementSQLExecute*>(GetPropertyClassObject());
}

// Reads back the same values that the constructor's handlers store. A new option needs a line in
// both, or it would be saved without being shown, or shown without being saved. The raised flag
// also prevents PropertyChange from being reported for a mere display.
void TQFRM_PublicationElementSQLExecute::SetupEdits() {
    TQClass_PublicationElementSQLExecute* element = Element();
    if (!element) return;
    FInSetup = true;
    EDName->setText(element->Name());
    MemoDescription->setPlainText(element->SQLExecute()->Description());
    CBActive->setChecked(element->Active());
    CBIgnoreSQLE->setChecked(element->SQLExecute()->IgnoreSQLError());
    CBChilds->setChecked(element->ProceedChilds());
    CBSelectData->setChecked(element->SelectData());
    FInSetup = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Save-data element

TQFRM_PublicationElementSaveData::TQFRM_PublicationElementSaveData(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      GB_Name(Named(new TQuarvoGroupBox(FramePanel), "GB_Name")), EDName(Named(new TQuarvoEdit(GB_Name), "EDName")),
      GB_Format(Named(new TQuarvoGroupBox(FramePanel), "GB_Format")),
      CBFormat(Named(new TQuarvoCBDropDownList(GB_Format), "CBFormat")),
      GB_Header(Named(new TQuarvoGroupBox(FramePanel), "GB_Header")),
      CBHeaderType(Named(new TQuarvoCBDropDownList(GB_Header), "CBHeaderType")),
      GB_FileName(Named(new TQuarvoGroupBox(FramePanel), "GB_FileName")),
      LBFileName(Named(new TQuarvoLabel(GB_FileName), "LBFileName")),
      EDFileName(Named(new TQuarvoButtonEdit(GB_FileName), "EDFileName")),
      LBFileNameEnh(Named(new TQuarvoLabel(GB_FileName), "LBFileNameEnh")),
      CBFileNameEnh(Named(new TQuarvoCBDropDownList(GB_FileName), "CBFileNameEnh")),
      GB_Excel(Named(new TQuarvoGroupBox(FramePanel), "GB_Excel")),
      LBExcelWSName(Named(new TQuarvoLabel(GB_Excel), "LBExcelWSName")),
      EDExcelWSName(Named(new TQuarvoButtonEdit(GB_Excel), "EDExcelWSName")),
      LBWSIndex(Named(new TQuarvoLabel(GB_Excel), "LBWSIndex")), EDWSIndex(Named(new TQuarvoSpinEdit(GB_Excel), "EDWSIndex")),
      CBExcelAppend(Named(new TQuarvoCheckBox(GB_Excel), "CBExcelAppend")) {
    auto* layout = new QVBoxLayout(FramePanel);
    for (QWidget* group : {GB_Name, GB_Format, GB_Header, GB_FileName, GB_Excel}) layout->addWidget(group);
    layout->addStretch(1);
    (new QVBoxLayout(GB_Name))->addWidget(EDName);
    (new QVBoxLayout(GB_Format))->addWidget(CBFormat);
    (new QVBoxLayout(GB_Header))->addWidget(CBHeaderType);
    auto* file = new QVBoxLayout(GB_FileName);
    // The element type is spelled out because these controls have different classes, from which a
    // plain braced list could not deduce a common type. The list of group boxes above does without
    // it, as they share one class.
    for (QWidget* w : std::initializer_list<QWidget*>{LBFileName, EDFileName, LBFileNameEnh, CBFileNameEnh}) file->addWidget(w);
    auto* excel = new QVBoxLayout(GB_Excel);
    for (QWidget* w : std::initializer_list<QWidget*>{LBExcelWSName, EDExcelWSName, LBWSIndex, EDWSIndex, CBExcelAppend})
        excel->addWidget(w);

    GB_Name->setTitle(GetText(1087));
    GB_Format->setTitle(GetText(3676));
    GB_Header->setTitle(GetText(3590));
    GB_FileName->setTitle(GetText(10099));
    LBFileName->SetCaption(WithColon(6114));
    LBFileNameEnh->SetCaption(WithColon(6058));
    GB_Excel->setTitle(GetText(3611));
    LBExcelWSName->SetCaption(Capitalized(GetText(1087)) + QLatin1Char(' ') + WithColon(6076));
    LBWSIndex->SetCaption(Capitalized(GetText(7829)) + QLatin1Char(' ') + WithColon(6076));
    CBExcelAppend->setText(GetText(6080));
    EDFileName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    EDExcelWSName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // Users count worksheets from 1, while the element counts from 0. The handler subtracts 1 and
    // SetupEdits adds it again: a shown 1 is stored as 0, and the highest value, 100, as 99.
    EDWSIndex->SetMinValue(1);
    EDWSIndex->SetMaxValue(100);
    EDWSIndex->SetIncrement(1);
    // The loop includes the user-defined entry, with which the choice is left to the person who
    // runs the publication. Adding the entries from 0 upwards makes the index equal to the
    // enumeration value, which the handlers and SetupEdits rely on when they cast between the two.
    for (int i = 0; i <= int(TExportFileFormat::meff_UserDefined); ++i) CBFormat->addItem(FormatName(TExportFileFormat(i)));
    for (int i = 0; i <= int(TExportHeaderType::meh_UserDefined); ++i) CBHeaderType->addItem(HeaderName(TExportHeaderType(i)));
    // These three entries are cast to TExportFileNameEnhancement by their index, so their order
    // must follow that enumeration.
    CBFileNameEnh->addItems({GetText(3721), GetText(2053), GetText(2053) + QStringLiteral(" + ") + GetText(6167)});

    // The counterpart of the helper in the SQL frame, but without the PropertyChange call: a
    // stored value is not reported from here.
    const auto onChange = [this](auto* ASender, auto ASignal, std::function<void(TQClass_PublicationElementSaveData&)> AStore) {
        connect(ASender, ASignal, this, Guarded(FInSetup, [this, AStore] {
                    if (TQClass_PublicationElementSaveData* element = Element()) AStore(*element);
                }));
    };
    onChange(EDName, &QLineEdit::textChanged, [this](TQClass_PublicationElementSaveData& E) {
        E.SetName(Trim(EDName->text()));
        RefreshClassName();
        CheckEnabled();
    });
    onChange(CBFormat, &QComboBox::currentIndexChanged, [this](TQClass_PublicationElementSaveData& E) {
        // An index of -1 means that nothing is selected. It is passed over, so that clearing the
        // selection does not cast -1 to a format and store it.
        if (CBFormat->currentIndex() >= 0) E.SetExportFormat(TExportFileFormat(CBFormat->currentIndex()));
        CheckEnabled();
    });
    onChange(CBHeaderType, &QComboBox::currentIndexChanged, [this](TQClass_PublicationElementSaveData& E) {
        if (CBHeaderType->currentIndex() >= 0) E.SetExportHeaderType(TExportHeaderType(CBHeaderType->currentIndex()));
    });
    // The text becomes the file name for the current interface language. CheckEnabled has to
    // follow because the choice of a file name addition depends on whether there is a name at all.
    onChange(EDFileName, &QLineEdit::textChanged, [this](TQClass_PublicationElementSaveData& E) {
        E.ExportFileNameLocalizeStrings()->SetString(CurrentUILanguage, Trim(EDFileName->text()));
        CheckEnabled();
    });
    // After the dialog the whole frame is loaded again, which shows the text of the current
    // language and also brings the enabled state up to date through SetupEdits.
    onChange(EDFileName, &TQuarvoButtonEdit::ButtonClick, [this](TQClass_PublicationElementSaveData& E) {
        if (EditTranslations(EDFileName, WithColon(1087), E.ExportFileNameLocalizeStrings())) SetupEdits();
    });
    onChange(CBFileNameEnh, &QComboBox::currentIndexChanged, [this](TQClass_PublicationElementSaveData& E) {
        if (CBFileNameEnh->currentIndex() >= 0)
            E.SetExportFileNameEnhancement(TExportFileNameEnhancement(CBFileNameEnh->currentIndex()));
    });
    onChange(EDExcelWSName, &QLineEdit::textChanged, [this](TQClass_PublicationElementSaveData& E) {
        E.ExportWorksheetNameLocalizeStrings()->SetString(CurrentUILanguage, Trim(EDExcelWSName->text()));
    });
    onChange(EDExcelWSName, &TQuarvoButtonEdit::ButtonClick, [this](TQClass_PublicationElementSaveData& E) {
        if (EditTranslations(EDExcelWSName, WithColon(6076), E.ExportWorksheetNameLocalizeStrings())) SetupEdits();
    });
    onChange(EDWSIndex, &QLineEdit::textChanged,
             [this](TQClass_PublicationElementSaveData& E) { E.SetExportWorksheetIndex(EDWSIndex->CheckedIntValue() - 1); });
    onChange(CBExcelAppend, &QCheckBox::toggled,
             [this](TQClass_PublicationElementSaveData& E) { E.SetExcelAppend(CBExcelAppend->isChecked()); });
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_PublicationElementSaveData* TQFRM_PublicationElementSaveData::Element() const {
    return dynamic_cast<TQClass_PublicationElementSaveData*>(GetPropertyClassObject());
}

void TQFRM_PublicationElementSaveData::SetupEdits() {
    TQClass_PublicationElementSaveData* element = Element();
    if (!element) return;
    FInSetup = true;
    EDName->setText(element->Name());
    // A stored value that has no entry in the list selects nothing instead of a wrong entry. The
    // same guard follows for the heading and the file name addition: with three additions in the
    // list, value 2 selects the last one and value 3 gives -1. The element keeps its value until
    // the user makes a choice.
    CBFormat->setCurrentIndex(int(element->ExportFormat()) < CBFormat->count() ? int(element->ExportFormat()) : -1);
    CBHeaderType->setCurrentIndex(int(element->ExportHeaderType()) < CBHeaderType->count() ? int(element->ExportHeaderType()) : -1);
    EDFileName->setText(element->ExportFileName());
    const int enhancement = int(element->ExportFileNameEnhancement());
    CBFileNameEnh->setCurrentIndex(enhancement < CBFileNameEnh->count() ? enhancement : -1);
    EDExcelWSName->setText(element->ExportWorksheetName());
    EDWSIndex->SetIntValue(element->ExportWorksheetIndex() + 1);
    CBExcelAppend->setChecked(element->ExcelAppend());
    // Called explicitly because the handlers that would otherwise do it are held back while
    // FInSetup is raised.
    CheckEnabled();
    FInSetup = false;
}

// An addition to the file name can be chosen only when the element has a file name of its own.
// Without an element the box is disabled as well.
void TQFRM_PublicationElementSaveData::CheckEnabled() {
    const TQClass_PublicationElementSaveData* element = Element();
    CBFileNameEnh->setEnabled(element && !element->ExportFileName().isEmpty());
}

// Fills in a sample name, the first format and the third heading for the help display. FInSetup is
// raised so that none of this reaches an element.
void TQFRM_PublicationElementSaveData::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    EDName->setText(GetText(2438));
    CBFormat->setCurrentIndex(0);
    CBHeaderType->setCurrentIndex(2);
    FInSetup = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Ground descriptions, data sequences, closing the database

TQFRM_PublicationElementExportGroundDesc::TQFRM_PublicationElementExportGroundDesc(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      CaptionPanel(MakeCaptionPanel(FramePanel, GetText(4295))),
      lbl_DescriptionType(Named(new TQuarvoLabel(FramePanel), "lbl_DescriptionType")),
      ddl_DescriptionTypes(Named(new TQuarvoCBDropDownList(FramePanel), "ddl_DescriptionTypes")) {
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(CaptionPanel);
    layout->addWidget(lbl_DescriptionType);
    layout->addWidget(ddl_DescriptionTypes);
    layout->addStretch(1);
    CaptionPanel->setMinimumHeight(60);
    lbl_DescriptionType->SetCaption(WithColon(3946));
    // Entry 0 stands for no particular type and stores an empty macro, as does an index of -1. For
    // the other entries the item data holds the address of the type object, and its property 3 is
    // stored as the macro. SetupEdits compares the same property, so the number must be the same
    // in both.
    connect(ddl_DescriptionTypes, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                TQClass_PublicationElementExportGroundDesc* element = Element();
                if (!element) return;
                const auto* type = ddl_DescriptionTypes->currentIndex() > 0
                                       ? static_cast<const TQ_Quarvo*>(ddl_DescriptionTypes->currentData().value<void*>())
                                       : nullptr;
                element->SetDescriptionTypeMacro(type ? type->GetPVString(3) : QString());
            }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_PublicationElementExportGroundDesc* TQFRM_PublicationElementExportGroundDesc::Element() const {
    return dynamic_cast<TQClass_PublicationElementExportGroundDesc*>(GetPropertyClassObject());
}

// The list of types is built here, when the frame receives its object, and SetupEdits then only
// selects from it. SetupEdits therefore has to run after this method, and the selection made
// before is lost with each rebuild.
void TQFRM_PublicationElementExportGroundDesc::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Clearing the box and adding its first entry both change the current index. Without the flag
    // the handler would run with index -1 or 0 and replace the element's macro with an empty text.
    FInSetup = true;
    ddl_DescriptionTypes->clear();
    ddl_DescriptionTypes->addItem(GetText(2665));
    // If one of the two global objects is absent, or no matching configuration is found, the list
    // consists of the first entry alone.
    if (QuarvoUGLConfigs && QuarvoObjectTypeDefinitions)
        if (const TQClass_UGL_Conf* standard =
                QuarvoUGLConfigs->FindUGL(QuarvoObjectTypeDefinitions->GroundDescription_GetObjectStructureDescriptor())) {
            // The string list itself is temporary. The combo box takes over the names as text but
            // only the addresses of the type objects, so these objects must live as long as the
            // entries do.
            TStringList names;
            standard->AddDescriptionTypesNames(names, false);
            for (int i = 0; i < names.Count(); ++i)
                ddl_DescriptionTypes->addItem(names.Strings(i), QVariant::fromValue(static_cast<void*>(names.Objects(i))));
        }
    FInSetup = false;
}

void TQFRM_PublicationElementExportGroundDesc::SetupEdits() {
    TQClass_PublicationElementExportGroundDesc* element = Element();
    if (!element) return;
    FInSetup = true;
    // The search starts at 1 because entry 0 carries no object, and it ends at the first match. An
    // empty or unknown macro leaves entry 0 selected; with the flag raised this is display only,
    // and an unknown macro stays stored until the user picks another entry.
    int selected = 0;
    if (!element->DescriptionTypeMacro().isEmpty())
        for (int i = 1; i < ddl_DescriptionTypes->count(); ++i) {
            const auto* type = static_cast<const TQ_Quarvo*>(ddl_DescriptionTypes->itemData(i).value<void*>());
            if (type && SameText(type->GetPVString(3), element->DescriptionTypeMacro())) {
                selected = i;
                break;
            }
        }
    ddl_DescriptionTypes->setCurrentIndex(selected);
    FInSetup = false;
}

TQFRM_PublicationElementUnzipDataSequences::TQFRM_PublicationElementUnzipDataSequences(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      CaptionPanel(MakeCaptionPanel(FramePanel, GetText(2797) + QStringLiteral("\n\n") + GetText(2858))) {
    (new QVBoxLayout(FramePanel))->addWidget(CaptionPanel);
    // This element and the one for closing the database have nothing to set. Their frames show two
    // texts separated by an empty line, and need neither handlers nor SetupEdits.
    SetAlignClient(true);
    FramePanel->resize(400, 160);
}

TQFRM_PublicationElementCloseDatabase::TQFRM_PublicationElementCloseDatabase(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      CaptionPanel(MakeCaptionPanel(FramePanel, GetText(2608) + QStringLiteral("\n\n") + GetText(2620))) {
    (new QVBoxLayout(FramePanel))->addWidget(CaptionPanel);
    SetAlignClient(true);
    FramePanel->resize(400, 160);
}

// ---------------------------------------------------------------------------------------------------------------
// The publication window's frames

TQFRM_PublicationMethods::TQFRM_PublicationMethods(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)), LBHint(Named(new TQuarvoLabel(FramePanel), "LBHint")) {
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBHint);
    layout->addStretch(1);
    LBHint->setWordWrap(true);
    FramePanel->resize(400, 60);
}

// There is no early return here, so the label gets a text in any case. Text 2278 appears when the
// list holds at least one method, and text 2458 when it is empty or when the object is not a
// method list.
void TQFRM_PublicationMethods::SetupEdits() {
    const auto* methods = dynamic_cast<const TQClass_PublicationMethods*>(GetPropertyClassObject());
    LBHint->SetCaption(GetText(methods && methods->Count() > 0 ? 2278 : 2458));
}

TQFRM_PublicationMethodUserConfig::TQFRM_PublicationMethodUserConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)), HintPanel(MakeCaptionPanel(FramePanel, QString())) {
    HintPanel->setObjectName(QStringLiteral("HintPanel"));
    auto* layout = new QVBoxLayout(FramePanel);
    // Margins and spacing are zero because SetPropertyClassObject adds up the bare heights of the
    // parts. Any gap would make the content higher than the height fixed there.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(HintPanel);
    layout->addStretch(1);
    FramePanel->resize(400, 40);
}

TQClass_PublicationMethodUserConfig* TQFRM_PublicationMethodUserConfig::Method() const {
    return dynamic_cast<TQClass_PublicationMethodUserConfig*>(GetPropertyClassObject());
}

// Rebuilds the frame for a method: the hint on top, then the SQL parameters if there are any, then
// one section for each active element that offers settings. The heights are added up on the way
// and give the frame its final height.
void TQFRM_PublicationMethodUserConfig::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The frame can be given another object, so the sections of the previous one are deleted
    // first, even if the new object turns out not to be a method. Deleting a widget also takes it
    // out of its parent and its layout. The list is cleared at once because SetupEdits goes
    // through it.
    for (TQ3PropertyFrame* frame : FSubFrames) delete frame;
    FSubFrames.clear();
    TQClass_PublicationMethodUserConfig* method = Method();
    if (!method) return;
    HintPanel->SetCaption(method->MethodHint());
    const int panelWidth = parentWidget() ? parentWidget()->width() : width();
    // The order matters here: the width decides where the text wraps, AdjustPanelHeight then works
    // with that width, and the result is fixed so that the layout cannot stretch or squeeze the
    // panel.
    HintPanel->resize(panelWidth, HintPanel->height());
    HintPanel->AdjustPanelHeight();
    HintPanel->setFixedHeight(HintPanel->height());
    auto* layout = static_cast<QVBoxLayout*>(FramePanel->layout());
    int height = HintPanel->height();
    // Creates one section below those already present. With a hint 40 high and sections of 60 and
    // 120, the sections start at 40 and 100, and the total is 220.
    const auto addSubFrame = [&](TQ3PropertyFrameClass AFrameClass, const QString& AName, TQ_Quarvo* AObject) {
        TQ3PropertyFrame* frame = CreateLinkedSubFrame(AFrameClass, FramePanel, AName, 0, height, this);
        // The object is set before the height is read, because a frame may change with its object.
        // TQFRM_PublicationElementSaveData_Options, for one, decides in this call which of its
        // groups are visible.
        frame->SetPropertyClassObject(AObject, AParentFrameHandler);
        // The last item of the layout is the stretch, and the new section goes in just before it.
        // The first section is inserted at index 1, between the hint and the stretch, and the next
        // one at index 2.
        layout->insertWidget(layout->count() - 1, frame);
        FSubFrames.push_back(frame);
        height += frame->height();
    };
    TQClass_Publication* publication = method->PublicationConfig();
    if (!publication) return;
    TQClass_SQLParamsDef* params = publication->SQLParamsDef();
    // Parameters get a section only if at least one is defined. They come ahead of the elements
    // and use the name SubFrame0, which no element can take since the names of the elements begin
    // at 1.
    if (params && params->SQLParams() && params->SQLParams()->Count() > 0)
        if (TQ3PropertyFrameClass frameClass = QuarvoFrameClasses().FindClassType(TQClass_SQLParamsDef::Class()))
            addSubFrame(frameClass, QStringLiteral("SubFrame0"), params);
    const TQClass_PublicationElements* elements = publication->Elements();
    for (int i = 0; elements && i < elements->Count(); ++i) {
        TQClass_PublicationElement* element = elements->Element(i);
        // Inactive elements are left out. The number in a section's name still comes from the
        // position in the list, so if the first two elements are skipped, the third is named
        // SubFrame3.
        if (!element || !element->Active()) continue;
        // The lookup uses the class that the element names for its run-time settings, not the
        // class of the element, which belongs to the editing frame. An element without such a
        // class, or with one for which no frame is registered, gets no section.
        const TQ_QuarvoClass key = element->GetExecuteOptionsClass();
        if (TQ3PropertyFrameClass frameClass = key ? QuarvoFrameClasses().FindClassType(key) : nullptr)
            addSubFrame(frameClass, QStringLiteral("SubFrame%1").arg(i + 1), element);
    }
    FramePanel->setFixedHeight(height);
    resize(this->width(), height);
}

// Besides loading the sections, this connects the method to the user interface: progress display,
// cancelling and the closing message. The callbacks capture the method and not the frame, so they
// do not depend on the frame still being open when they are called.
void TQFRM_PublicationMethodUserConfig::SetupEdits() {
    TQClass_PublicationMethodUserConfig* method = Method();
    if (!method) return;
    FInSetup = true;
    method->FExportProgressBegin = [method](int AMaxCount) {
        // QAction is here a global pointer to the progress object and not Qt's class of that name.
        // It may be null, in which case the export runs without a progress display.
        if (QAction) QAction->Start(method->QOMName(), AMaxCount, {TQDActionOption::qdaOpt_AllowCancel});
    };
    method->FExportProgressEvent = [method](int, int, const QString& AProgressText) {
        if (!QAction) return;
        QAction->SetActionTxtInc(AProgressText);
        // ProgressCancelled is handed to the method whenever progress is reported, and
        // FAfterExecute later reads Cancel() to choose its message. Without a progress object this
        // line is not reached.
        method->SetCancel(ProgressCancelled);
    };
    method->FExportProgressEnd = [](TObject*) {
        if (QAction) QAction->Stop();
    };
    method->FAfterExecute = [method](TObject*) {
        // A cancelled run is reported with text 2411. Otherwise text 2410 is shown, followed after
        // an empty line by text 2607 if the publication closes the database when it is done. A
        // cancelled run does not get that addition.
        QString text;
        if (method->Cancel()) {
            text = GetText(2411);
        } else {
            text = GetText(2410);
            if (const TQClass_Publication* publication = method->PublicationConfig();
                publication && publication->CloseDatabaseAfterExecute())
                text += QStringLiteral("\n\n") + GetText(2607);
        }
        MsgDlg(text, method->QOMName(), TMsgDlgType::mtInformation);
    };
    // The sections have to exist by now, so SetPropertyClassObject must have run before. They are
    // frames of their own and load their own values.
    for (TQ3PropertyFrame* frame : FSubFrames) frame->SetupEdits();
    FInSetup = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Run-time settings of a save-data element

TQFRM_PublicationElementSaveData_Options::TQFRM_PublicationElementSaveData_Options(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      GB_Format(Named(new TQuarvoGroupBox(FramePanel), "GB_Format")),
      CBFormat(Named(new TQuarvoCBDropDownList(GB_Format), "CBFormat")),
      GB_Header(Named(new TQuarvoGroupBox(FramePanel), "GB_Header")),
      CBHeaderType(Named(new TQuarvoCBDropDownList(GB_Header), "CBHeaderType")),
      GB_File(Named(new TQuarvoGroupBox(FramePanel), "GB_File")), EDFile(Named(new TQuarvoButtonEdit(GB_File), "EDFile")) {
    auto* layout = new QVBoxLayout(FramePanel);
    for (QWidget* group : {GB_Format, GB_Header, GB_File}) layout->addWidget(group);
    (new QVBoxLayout(GB_Format))->addWidget(CBFormat);
    (new QVBoxLayout(GB_Header))->addWidget(CBHeaderType);
    (new QVBoxLayout(GB_File))->addWidget(EDFile);
    GB_Format->setTitle(GetText(3676));
    GB_Header->setTitle(GetText(3590));
    GB_File->setTitle(GetText(10099));
    EDFile->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // Unlike the lists in the editing frame, these two stop short of the user-defined entry: at
    // run time a real format and heading have to be chosen. The indexes still equal the
    // enumeration values.
    for (int i = 0; i < int(TExportFileFormat::meff_UserDefined); ++i) CBFormat->addItem(FormatName(TExportFileFormat(i)));
    for (int i = 0; i < int(TExportHeaderType::meh_UserDefined); ++i) CBHeaderType->addItem(HeaderName(TExportHeaderType(i)));
    connect(CBFormat, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                TQClass_PublicationElementSaveData* element = Element();
                if (!element || CBFormat->currentIndex() < 0) return;
                element->SetUserFormat(TExportFileFormat(CBFormat->currentIndex()));
                // The new format is set first, then the element prepares its settings again, and
                // only then is the file name read back, so that the box shows what the element now
                // holds. The flag is raised around setText so that this name is not stored as if
                // the user had typed it.
                element->BeforeCreateUserUI();
                FInSetup = true;
                EDFile->setText(element->UserFileName());
                FInSetup = false;
                // The format decides whether a heading can be chosen, so the enabled state is
                // worked out again.
                CheckEnabled();
            }));
    connect(CBHeaderType, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                if (TQClass_PublicationElementSaveData* element = Element(); element && CBHeaderType->currentIndex() >= 0)
                    element->SetUserHeaderType(TExportHeaderType(CBHeaderType->currentIndex()));
            }));
    // A typed name counts only if the element's definition contains no file name. Otherwise the
    // box merely displays a name, and CheckEnabled disables it.
    connect(EDFile, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (TQClass_PublicationElementSaveData* element = Element(); element && element->ExportFileName().isEmpty())
                    element->SetUserFileName(EDFile->text());
            }));
    connect(EDFile, &TQuarvoButtonEdit::ButtonClick, this, Guarded(FInSetup, [this] { EDFileButtonClick(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_PublicationElementSaveData* TQFRM_PublicationElementSaveData_Options::Element() const {
    return dynamic_cast<TQClass_PublicationElementSaveData*>(GetPropertyClassObject());
}

// Only what the definition leaves open is offered: the format and the heading if they are set to
// user-defined, and the file if the element asks for it. The panel is then fitted to the groups
// that remain, which has to happen here because the enclosing frame reads the height right after
// this call.
void TQFRM_PublicationElementSaveData_Options::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_PublicationElementSaveData* element = Element();
    if (!element) return;
    GB_Format->setVisible(element->ExportFormat() == TExportFileFormat::meff_UserDefined);
    GB_Header->setVisible(element->ExportHeaderType() == TExportHeaderType::meh_UserDefined);
    GB_File->setVisible(element->ShowExportFileName());
    publicationframes::FitPanelToShownGroups(this, FramePanel, {GB_Format, GB_Header, GB_File});
}

void TQFRM_PublicationElementSaveData_Options::SetupEdits() {
    TQClass_PublicationElementSaveData* element = Element();
    if (!element) return;
    FInSetup = true;
    // The list has as many entries as the value of meff_UserDefined, so a user format that is
    // still user-defined equals the count and selects nothing. The heading is treated in the same
    // way.
    CBFormat->setCurrentIndex(int(element->UserFormat()) < CBFormat->count() ? int(element->UserFormat()) : -1);
    CBHeaderType->setCurrentIndex(int(element->UserHeaderType()) < CBHeaderType->count() ? int(element->UserHeaderType()) : -1);
    EDFile->setText(element->UserFileName());
    CheckEnabled();
    FInSetup = false;
}

void TQFRM_PublicationElementSaveData_Options::CheckEnabled() {
    const TQClass_PublicationElementSaveData* element = Element();
    if (!element) return;
    // The final format is asked for and not the combo box, which is hidden when the definition
    // fixes the format. Headings can be chosen for Excel and CSV, and not for Access.
    const TExportFileFormat format = element->FinalFormat();
    CBHeaderType->setEnabled(format == TExportFileFormat::meff_Excel || format == TExportFileFormat::meff_CSV);
    EDFile->setEnabled(element->ExportFileName().isEmpty());
}

// Picks the dialog that suits the final format and starts it from the present file name. If the
// user cancels, the name stays as it was.
void TQFRM_PublicationElementSaveData_Options::EDFileButtonClick() {
    TQClass_PublicationElementSaveData* element = Element();
    if (!element) return;
    QString target = element->UserFileName();
    bool chosen = false;
    switch (element->FinalFormat()) {
    case TExportFileFormat::meff_Access:
        chosen = SelectAccessDB(7559, true, target);
        break;
    case TExportFileFormat::meff_CSV:
        chosen = ExecuteSaveDialogFilter(GetText(4690), target, QString(), false);
        break;
    default:
        // This branch takes Excel and any format not named above. Appending needs a workbook that
        // already exists, hence the dialog for opening a file; otherwise a file to be written is
        // chosen with the save dialog.
        chosen = element->ExcelAppend() ? ExecuteOpenDialog(GetText(8844), target, QString())
                                        : ExecuteSaveDialogFilter(GetText(8844), target, QString(), false);
        break;
    }
    // The name is not stored here. Setting the text triggers the textChanged handler, which passes
    // it to the element, so typed and chosen names take the same path.
    if (chosen) EDFile->setText(target);
}

// ---------------------------------------------------------------------------------------------------------------

void RegisterPublicationFrameClasses() {
    // These three are key classes, not frames: they are what an element or parameter names when it
    // wants its run-time settings shown, so that its editing frame and its run-time frame can be
    // kept apart.
    RegisterFrameKeyClass(TQFrame_PublicationElementSaveData_Options::Class());
    RegisterFrameKeyClass(TQFrame_PublicationElementSQLExecute_Options::Class());
    RegisterFrameKeyClass(TQFrame_SQLParamValue::Class());
    // Has to run before the first lookup through QuarvoFrameClasses(). A frame missing from this
    // list causes no error in TQFRM_PublicationMethodUserConfig: the lookup finds nothing and the
    // section is silently left out.
    for (TQ3PropertyFrameClass frame :
         {TQFRM_Publication::Class(), TQFRM_PublicationConfig::Class(), TQFRM_PublicationElementSQLExecute::Class(),
          TQFRM_PublicationElementSaveData::Class(), TQFRM_PublicationElementExportGroundDesc::Class(),
          TQFRM_PublicationElementUnzipDataSequences::Class(), TQFRM_PublicationElementCloseDatabase::Class(),
          TQFRM_PublicationMethods::Class(), TQFRM_PublicationMethodUserConfig::Class(),
          TQFRM_PublicationElementSaveData_Options::Class(), TQFRM_SQLCommand::Class(),
          TQFRM_SQLParamsDefValues::Class(), TQFRM_SQLParamValue::Class(), TQFRM_SQLParamEnumerationValue::Class()})
        RegisterPropertyFrameClass(frame);
}

} // namespace quarvo
