// Writing Settings: the Beat Writer's type, zoom, smart punctuation, gap
// capture and sensory warning, and the open project's own fonts.

export { setPageProjectFonts, projectWritingFont, type ProjectFontsPort } from "./projectFonts";
export { storeWritingChange } from "./writingChange";
