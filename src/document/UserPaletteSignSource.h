// The style pickers' entries and cells with the user palettes: the user-palette styles answer from the active
// palette, every other style from the source registered before; every cell is drawn by the palette registry.
#pragma once

namespace quarvo {

// Wraps the registered sign-entry source and binds the cell drawing; called by RegisterClassIds_document.
void RegisterUserPaletteSignSource();

} // namespace quarvo
