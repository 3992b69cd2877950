/*
 * Enters the primitives into the program's shared tables: classes under their numbers, frame
 * classes as keys, and functions for the system libraries as hooks and generators. The default
 * palettes and the registries are not built here; only the addresses of their create and free
 * functions are stored, for whoever runs the hooks. Hook slots are set by key, so a repeated call
 * writes the same value again, while the lists that grow by push_back are each guarded by a static
 * flag.
 */
#include "primitives/RegisterClassIds_primitives.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_ACADColors.h"
#include "primitives/QuarvoSignLibrarySources.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"
#include "primitives/ui/QuarvoColorDialog.h"
#include "shell/QuarvoInstallation.h"

namespace quarvo {

void RegisterClassIds_primitives() {
    // A static initialiser runs on the first call only, so later calls do not append the hook
    // again. Were the append to throw, the flag would stay unset and the next call would try
    // again.
    static const bool added = [] {
        // The options are read when the hook runs, not during registration.
        FirstActivationHooks().push_back([] { ReadEditorOptions(); });
        return true;
    }();
    (void)added;
    // No number is used twice in this routine, and they do not rise in order: 165 comes after 986.
    // Look through the whole routine before adding one.
    RegisterQuarvoClass(TQClass_Line::Class(), 104);
    RegisterQuarvoClass(TQClass_GrfExpPoint::Class(), 149);
    RegisterQuarvoClass(TQClass_GrfExpPoints::Class(), 150);
    RegisterQuarvoClass(TQClass_GrfExpBaseInfo::Class(), 151);
    RegisterQuarvoClass(TQClass_GrfExpOutLine::Class(), 152);
    RegisterQuarvoClass(TQClass_GrfExpElements::Class(), 153);
    RegisterQuarvoClass(TQClass_GrfExpGroup::Class(), 154);
    RegisterQuarvoClass(TQClass_GrfExpElement::Class(), 155);
    RegisterQuarvoClass(TQClass_GrfExpHatch::Class(), 160);
    RegisterQuarvoClass(TQClass_GrfExpText::Class(), 167);
    RegisterQuarvoClass(TQClass_NamedColor::Class(), 286);
    RegisterQuarvoClass(TQClass_ColorPalette::Class(), 287);
    RegisterQuarvoClass(TQClass_UserPenStyleItem::Class(), 979);
    RegisterQuarvoClass(TQClass_UserPenStyleItems::Class(), 980);
    RegisterQuarvoClass(TQClass_NamedPenStyle::Class(), 981);
    RegisterQuarvoClass(TQClass_PenStylePalette::Class(), 982);
    RegisterQuarvoClass(TQClass_NamedBrushStyle::Class(), 983);
    RegisterQuarvoClass(TQClass_BrushStylePalette::Class(), 984);

    // It has to be a reference: with a copy the assignments below would be lost on return.
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    hooks[TSystemLibraryHook::slh_CreateDefaultColorPalette] = &CreateDefaultColorPalette;
    hooks[TSystemLibraryHook::slh_CreateDefaultPenStyles] = &CreateDefaultPenStyles;
    hooks[TSystemLibraryHook::slh_CreateDefaultBrushStyles] = &CreateDefaultBrushStyles;
    // The three free functions match the three create functions above; a new kind of default needs
    // both slots.
    hooks[TSystemLibraryHook::slh_FreeDefaultColorPalette] = &FreeDefaultColorPalette;
    hooks[TSystemLibraryHook::slh_FreeDefaultPenStyles] = &FreeDefaultPenStyles;
    hooks[TSystemLibraryHook::slh_FreeDefaultBrushStyles] = &FreeDefaultBrushStyles;
    // Runs at once, unlike the functions stored in the hooks around it.
    RegisterPaletteEntrySource();
    RegisterQuarvoClass(TQClass_ACADColor::Class(), 985);
    RegisterQuarvoClass(TQClass_ACADColors::Class(), 986);
    hooks[TSystemLibraryHook::slh_StartACADColors] = &CreateDefaultACADColors;
    hooks[TSystemLibraryHook::slh_FreeACADColors] = &FreeACADColors;
    RegisterQuarvoClass(TQClass_TextParams::Class(), 165);
    RegisterQuarvoClass(TQClass_TextOut::Class(), 191);
    RegisterQuarvoClass(TQClass_TextFrame::Class(), 727);
    // Frame classes are entered by class alone and take no number.
    for (TQ_QuarvoClass key :
         {TQFrame_VarTextMacro::Class(), TQFrame_RTFVarTextMacro::Class(), TQFrame_RTFSimpleText::Class()})
        RegisterFrameKeyClass(key);

    // filled shapes with outline, point lists and curves
    RegisterQuarvoClass(TQClass_SignOutLine::Class(), 106);
    RegisterQuarvoClass(TQClass_PolyPoint::Class(), 113);
    RegisterQuarvoClass(TQClass_PolyPoints::Class(), 114);
    RegisterQuarvoClass(TQClass_UserPolyLine::Class(), 403);
    RegisterQuarvoClass(TQClass_PolyCurve::Class(), 647);
    RegisterFrameKeyClass(TQFrame_SymbolSignOutLine::Class());
    RegisterFrameKeyClass(TQFrame_PolyPointAbs::Class());

    // the vector signs and symbols, the sign libraries and the sign registry
    RegisterQuarvoClass(TQClass_IntPoint2D::Class(), 784);
    RegisterQuarvoClass(TQClass_IntPoints2D::Class(), 785);
    RegisterQuarvoClass(TQClass_BasicDrawCommand::Class(), 947);
    RegisterQuarvoClass(TQClass_BasicDrawCommands::Class(), 948);
    RegisterQuarvoClass(TQClass_BasicSymbol::Class(), 949);
    RegisterQuarvoClass(TQClass_BasicSymbols::Class(), 950);
    RegisterQuarvoClass(TQClass_BasicDrawCommandsSet::Class(), 972);
    RegisterQuarvoClass(TQClass_BasicSign::Class(), 973);
    RegisterQuarvoClass(TQClass_IntRectangle::Class(), 974);
    RegisterQuarvoClass(TQClass_BasicSigns::Class(), 975);
    RegisterQuarvoClass(TQClass_SignLib::Class(), 976);
    // The start hook has to be called before CreateSignRegistry runs; here only the two addresses
    // are stored.
    hooks[TSystemLibraryHook::slh_StartSignLibraries] = &CreateSignRegistry;
    hooks[TSystemLibraryHook::slh_FreeSignLibraries] = &FreeSignRegistry;
    // The generator list grows with each push_back, so this append needs a flag too; without it a
    // second call would list the same generator twice.
    static const bool signGenerator = [] {
        SystemLibraryGenerators().push_back(&GenerateSignLibraries);
        return true;
    }();
    (void)signGenerator;

    // the symbol libraries, the symbols of the elements and the symbol registry
    RegisterQuarvoClass(TQClass_SingleSymbol::Class(), 143);
    RegisterQuarvoClass(TQClass_GraphicSymbol::Class(), 144);
    RegisterQuarvoClass(TQClass_SymbolLib::Class(), 971);
    hooks[TSystemLibraryHook::slh_StartSymbolLibraries] = &CreateSymbolRegistry;
    hooks[TSystemLibraryHook::slh_FreeSymbolLibraries] = &FreeSymbolRegistry;
    // This needs a flag separate from the sign generator's, as each flag covers one append. On the
    // first call the symbol generator lands behind the sign generator in the list.
    static const bool symbolGenerator = [] {
        SystemLibraryGenerators().push_back(&GenerateSymbolLibraries);
        return true;
    }();
    (void)symbolGenerator;
}

} // namespace quarvo
