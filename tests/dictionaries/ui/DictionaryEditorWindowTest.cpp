// The dictionary editor started from the real main window on the dictionary node of the system tree.
#include "editors/EditorTestSupport.h"
#include "dictionaries/ui/DictionaryNodes.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/ui/TMeth_EditDictionary.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TSGN_SgnReg.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QFile>
#include <QScopeGuard>

namespace quarvo::test {

// The tests reach the editor in one order: look up the tree node, start the method at it, then
// fetch the form with DictionaryEditor(), which finds a form once the start has made one. Shown
// goes into the failure texts because a message raised during the start usually names the cause.
class DictionaryEditorWindowTest : public EditorTest {
protected:
    TQOMSY_Dictionary* DictionaryNode(const QString& ADescriptor) { return FindDictionaryNode(*Window, ADescriptor); }
    // Null when no form of this method is open, and also when the open form is of another class,
    // since qobject_cast passes null through. Callers check the result before they use it.
    TMeth_EditDictionary* DictionaryEditor() const {
        return qobject_cast<TMeth_EditDictionary*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_EditDic));
    }
    // The editor on QSOIL made a dictionary of the kind whose codes have fills, and the definition of its focused
    // code in the current standard with a brush-style fill (graphic type 7) of that style and colours.
    TQClass_DictionaryCodeDef* BrushStyleCode(quint16 AStyle, TColor ASignColor, TColor ABackColor) {
        TQOMSY_Dictionary* node = DictionaryNode(QStringLiteral("QSOIL"));
        if (!node) return nullptr;
        StartAt(*node, TMethodIdent::CWT_EditDic);
        TMeth_EditDictionary* editor = DictionaryEditor();
        if (!editor || !editor->DicRegItem() || !editor->FocusedCode()) return nullptr;
        // The low three bits hold one value, so they are cleared together before 1 is put in; the
        // higher option bits stay. Options 0x2E become 0x28 and then 0x29.
        editor->DicRegItem()->SetOptions((editor->DicRegItem()->Options() & ~7u) | 1);
        // The definition is taken for the editor's current language, so that it is the one the
        // editor's fill button and preview work on in the tests below.
        TQClass_DictionaryCodeDef* def =
            editor->FocusedCode()->CodeDefs()->LanguageCodeDefNeeded(quint16(editor->CurrentLanguage()));
        def->Graphic()->SetGraphicType(7);
        def->Sign()->SetSign1(AStyle);
        def->Sign()->SetSignColor(ASignColor);
        def->Sign()->SetBackColor(ABackColor);
        return def;
    }
};

TEST_F(DictionaryEditorWindowTest, TheDictionaryNodeOpensTheEditorOnItsCodes) {
    // the default library brings the sign library of the dictionary's standard
    ASSERT_TRUE(QFile::exists(QuarvoSyslibFolder() + QStringLiteral("INTENG.SGN")));
    TQOMSY_Dictionary* node = DictionaryNode(QStringLiteral("QSOIL"));
    ASSERT_NE(node, nullptr);
    StartAt(*node, TMethodIdent::CWT_EditDic);
    TMeth_EditDictionary* editor = DictionaryEditor();
    ASSERT_NE(editor, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(editor->windowTitle(), GetText(1870));
    ASSERT_NE(editor->CurrentDic(), nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(editor->GridTable(), nullptr);
    // The first row stands for the whole load: column 0 carries the code and column 3 its long
    // text.
    const TQClass_Record* first = editor->GridTable()->GetRecord(0);
    EXPECT_EQ(first->GetValue(0), QStringLiteral("BLD"));
    EXPECT_EQ(first->GetValue(3), QStringLiteral("boulders"));
    EXPECT_TRUE(editor->CaptionPanel()->Caption().contains(QStringLiteral("[QSOIL]")));

    // without editing rights the same node shows the viewer
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    // The form stays open while the right is withdrawn. Going to the same node again makes it take
    // up the changed flag, which the other title and the disabled save button show.
    editor->TreeViewChange(node);
    EXPECT_EQ(editor->windowTitle(), GetText(1874));
    EXPECT_FALSE(editor->findChild<QWidget*>(QStringLiteral("SB_Save"))->isEnabled());
    // The viewer must not hold the user on the node.
    EXPECT_TRUE(editor->CanChangeNode(true));
}

TEST_F(DictionaryEditorWindowTest, ABrushStyleFillIsEditedInTheFillPatternDialogAndCancelKeepsIt) {
    TQClass_DictionaryCodeDef* def = BrushStyleCode(2, 0x000080, 0xFFFFFF);
    ASSERT_NE(def, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TMeth_EditDictionary* editor = DictionaryEditor();

    // The dialog is a replaceable global function. The guard puts it back on each way out, a
    // failed assertion included; otherwise a later test would call a lambda whose captured locals
    // are gone.
    const auto saved = DictionaryRasterDialog;
    const auto restore = qScopeGuard([&] { DictionaryRasterDialog = saved; });
    QList<qint32> offered;
    DictionaryRasterDialog = [&](qint32& AIndex, TColor& ASign, TColor& ABack, const QPoint&) {
        offered << AIndex << qint32(ASign) << qint32(ABack);
        AIndex = 5;
        ASign = 0x00FF00;
        ABack = 0x101010;
        return false;
    };
    editor->BTSigDlgClick();
    EXPECT_EQ(offered, QList<qint32>({2, 0x000080, 0xFFFFFF})) << "the code's fill goes in";
    EXPECT_EQ(def->Sign()->Sign1(), 2) << "Cancel keeps the fill";
    EXPECT_EQ(def->Sign()->SignColor(), 0x000080u);

    // The same values come back as before, now with true, so the answer alone decides whether they
    // are stored.
    DictionaryRasterDialog = [](qint32& AIndex, TColor& ASign, TColor& ABack, const QPoint&) {
        AIndex = 5;
        ASign = 0x00FF00;
        ABack = 0x101010;
        return true;
    };
    editor->BTSigDlgClick();
    EXPECT_EQ(def->Sign()->Sign1(), 5);
    EXPECT_EQ(def->Sign()->SignColor(), 0x00FF00u);
    EXPECT_EQ(def->Sign()->BackColor(), 0x101010u);
}

TEST_F(DictionaryEditorWindowTest, ABrushStyleFillIsPreviewedWithTheBrushOfThePalette) {
    // A TColor keeps red in its lowest byte, so the sign colour 0x0000FF is the Qt::red expected
    // in the middle of the preview.
    ASSERT_NE(BrushStyleCode(1, 0x0000FF, 0xFFFFFF), nullptr) << Shown.join(QLatin1Char('\n')).toStdString(); // solid
    TMeth_EditDictionary* editor = DictionaryEditor();
    // The palette is global and may already exist from an earlier test in the same process, so it
    // is made only when it is null.
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles(); // as at the program's start
    const QImage preview = editor->MonBox()->grab().toImage();
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(QColor(preview.pixel(preview.width() / 2, preview.height() / 2)), QColor(Qt::red)) << "the fill";
    // A solid fill paints in the sign colour, so a white pixel this close to the corner shows that
    // the fill stops short of the border.
    EXPECT_EQ(QColor(preview.pixel(3, 3)), QColor(Qt::white)) << "the margin";
}

TEST_F(DictionaryEditorWindowTest, AMissingSignLibraryLeavesTheWindowEmpty) {
    // the library of the dictionary's standard gone from the folder and from the loaded libraries
    ASSERT_TRUE(QFile::remove(QuarvoSyslibFolder() + QStringLiteral("INTENG.SGN")));
    // The global is used through its concrete class here, because the test needs UnLoadSignLib. A
    // registry of another class gives null and ends the test at the next line.
    auto* signs = dynamic_cast<TSGN_SgnReg*>(QuarvoSignRegistry);
    ASSERT_NE(signs, nullptr);
    signs->UnLoadSignLib(QStringLiteral("INTENG"));
    TQOMSY_Dictionary* node = DictionaryNode(QStringLiteral("QSOIL"));
    ASSERT_NE(node, nullptr);
    try {
        StartAt(*node, TMethodIdent::CWT_EditDic);
        // Reached only when the start returns without raising, which would otherwise pass
        // unnoticed.
        ADD_FAILURE() << "the start raises the missing library";
    } catch (const Exception& E) {
        // the sign registry reports the table with the cause
        const QString message = QString::fromUtf8(E.what());
        // The message has two parts: text 1614 with the sign table comes first, and the cause,
        // text 3692 with the full path of the file, follows somewhere after it.
        EXPECT_TRUE(message.startsWith(GetTextFmt(1614, {QStringLiteral("INTENG")}))) << message.toStdString();
        EXPECT_TRUE(message.contains(GetTextFmt(3692, {QuarvoSyslibFolder() + QStringLiteral("INTENG.SGN")})))
            << message.toStdString();
    }
    // Whether the failed start leaves a form behind is left open. If there is one, it must hold no
    // dictionary, grid or registration item.
    if (TMeth_EditDictionary* editor = DictionaryEditor()) {
        EXPECT_EQ(editor->CurrentDic(), nullptr);
        EXPECT_EQ(editor->EditGrid(), nullptr);
        EXPECT_EQ(editor->DicRegItem(), nullptr);
    }
}

} // namespace quarvo::test
